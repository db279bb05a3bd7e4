#include "core/load/Kelvraatyp.h"
#include "core/load/KelvraProgramConstants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

TEST(BoundedArray, IndexesFromItsFirstValue)
{
    SysFactArray factors;
    factors[intlcFirst] = 1.5;
    factors[intlcLast] = 2.5;
    EXPECT_EQ(factors.items.front(), 1.5);
    EXPECT_EQ(factors.items.back(), 2.5);

    ExpandIntResult results;
    results[0] = 7;
    EXPECT_EQ(results.items.front(), 7);
    EXPECT_EQ(ExpandIntResult::size(), 21);

    struct Case { int index; bool valid; };
    const Case cases[] = {{0, false}, {1, true}, {15, true}, {16, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        if (c.valid)
            EXPECT_NO_THROW(factors.at(c.index));
        else
            EXPECT_THROW(factors.at(c.index), std::out_of_range);
    }
}

TEST(SharedRecords, StartEmptyWithTheDocumentedExceptions)
{
    const TVeroziZadiData loads;
    EXPECT_EQ(loads.NumberOfLoadsX, 0);
    EXPECT_TRUE(loads.XLoadArray[100].LR_LCase.isEmpty());
    EXPECT_FALSE(loads.YLoadArray[1].LR_Calculate);

    // The distribution factors g42 (row 2) and g43 (row 3) start at 1.
    const TCalcLoadReduct reduct;
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(row);
        const double expected = (row == 2 || row == 3) ? 1.0 : 0.0;
        EXPECT_EQ(reduct.G4_val[row][1], expected);
        EXPECT_EQ(reduct.G4_val[row][80], expected);
    }
    EXPECT_EQ(reduct.CurLoadPtr[80], nullptr);

    // Before any load is applied a point plots its axial actions as steps.
    const auto point = std::make_unique<PointRec>();
    EXPECT_TRUE(point->IntAct[Axial].PlotStep);
    EXPECT_FALSE(point->IntAct[Axial].PlotStepSet);
    EXPECT_EQ(point->IntAct[Hole].Values[320], 0.0);
    EXPECT_TRUE(point->PNotchData.empty());
    EXPECT_FALSE(point->SteelData4100.has_value());

    const ParseResultRec result;
    EXPECT_TRUE(result.NumType.isEmpty());
    EXPECT_EQ(ParsNumType::Capacity, 20);
}

TEST(SharedRecords, CalculationPointStartsTheSameWhateverItsMemoryHeld)
{
    // a field left to chance would keep the bytes the memory held before
    for (const unsigned char fill : {0x00, 0xA5, 0xFF}) {
        SCOPED_TRACE(int(fill));
        alignas(PointRec) unsigned char memory[sizeof(PointRec)];
        std::memset(memory, fill, sizeof memory);
        PointRec* p = new (memory) PointRec;
        EXPECT_TRUE(*p == PointRec{});
        EXPECT_EQ(p->IntAct[Moment].Values.used(), 0);
        EXPECT_EQ(p->AllowWS[intlcLast].F_b, 0.0);
        p->~PointRec();
    }
}

TEST(SharedRecords, LocationRange)
{
    EXPECT_TRUE(isValidLocation(-100000));
    EXPECT_TRUE(isValidLocation(100000));
    EXPECT_FALSE(isValidLocation(100000.5));
    EXPECT_FALSE(isValidLocation(-100001));
}

TEST(SharedRecords, TextTablesFollowTheirEnumerations)
{
    EXPECT_EQ(StateFilterCodes[ALL], u"ALL");
    EXPECT_EQ(StateFilterCodes[TAS], u"TAS");
    EXPECT_EQ(StateCodes.back(), u"ACT");
    EXPECT_EQ(MaterialCodeNames[mct_NewZealand], u"New Zealand NZS3603:1993");
    EXPECT_EQ(StressLabels[FjntShr], u"F'sj");
    EXPECT_TRUE(StressLabels[Fcpar].isEmpty());
    EXPECT_EQ(ContactRoleNames[1], u"Architect ");
    EXPECT_EQ(SpecialCharacterMarks[1], u"\"");
    EXPECT_EQ(&Kelvraatyp::FaceAlignmentNames, &FaceAlignmentNames);
}

TEST(TVantreeFontRec, RecordBytes)
{
    TVantreeFontRec font;
    font.FR_name = QStringLiteral("Arial");
    font.FR_size = 10;
    font.FR_style = fontStyleBit(fsBold) | fontStyleBit(fsUnderline);
    font.FR_Color = 0x0000FF;

    const QByteArray bytes = Kelvraatyp::fontRecToRecord(font);
    ASSERT_EQ(bytes.size(), 268);
    EXPECT_EQ(bytes.left(7), QByteArray("\x05" "Arial\0", 7));
    EXPECT_EQ(bytes.mid(256, 12), QByteArray("\x0A\0\0\0\x05\0\0\0\xFF\0\0\0", 12));

    TVantreeFontRec back;
    ASSERT_TRUE(Kelvraatyp::fontRecFromRecord(bytes, back));
    EXPECT_EQ(back, font);

    TVantreeFontRec untouched = font;
    EXPECT_FALSE(Kelvraatyp::fontRecFromRecord(bytes.left(267), untouched));
    EXPECT_EQ(untouched, font);
}
