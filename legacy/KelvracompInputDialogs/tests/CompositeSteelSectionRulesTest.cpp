/*
 * Checks the extra plates and steel sections of a composite member, from the text rows of the form
 * to the deflections of the calculation engine. Plate rows are tested against fixed numbers, and
 * rows are written to a member and read back. The last test works out stiffness and deflections
 * independently and compares them with the results. It saves the member's parts before any change,
 * so that the restore at the end can be compared with them.
 */
#include "legacy/KelvracompInputDialogs/CompositeSteelSectionRules.h"

#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace KelvracompInputDialogs::CompositeSteelSectionRules;

namespace {

// LUMORA_SOURCE_DIR has to be a string literal, since it is joined to the folder name at compile
// time.
const QString data = QStringLiteral(LUMORA_SOURCE_DIR "/data/");

TBeamLoads load(const char* comb, const char* type, const char* text)
{
    TBeamLoads l;
    l.LR_LCase = QString::fromLatin1(comb);
    l.LR_LType = QString::fromLatin1(type);
    l.LR_UDLVarible = QStringLiteral("NONE");
    l.LR_Magnitude = QString::fromLatin1(text);
    l.LR_Locs = QStringLiteral("0 SPN");
    l.LR_Calculate = true;
    return l;
}

// A 310UB40.4 of the shipped steel data over two spans, loaded in both of
// its combinations.
struct SteelBeam {
    // The calculation data and section properties are kept beside the member because
    // CalcDeflections fills them and the last test reads them afterwards.
    TKelvracompData comp;
    TKelvraCompCalcData calc;
    TSteelProp prop;
    explicit SteelBeam(const char* spans = "5000 6000")
    {
        comp.PutBM_Mark("S1");
        comp.Putmat(u'S');
        comp.PutBM_lengthXAxis(QString::fromLatin1(spans));
        comp.PutSpacing(600);
        comp.PutUserDefinedLoadCombHeading(1, QStringLiteral("Dead"));
        comp.PutUserDefinedLoadCombHeading(2, QStringLiteral("Live"));
        comp.PutXLoadArray(1, load("A", "U", "2"));
        comp.PutXLoadArray(2, load("B", "U", "3"));
        // Has to match the number of loads put above; the other axis carries none.
        comp.PutNumberOfLoadsX(2, false);
        comp.PutNumberOfLoadsY(0, false);
        // A reference into the member, so these assignments change the member itself.
        TSteelRecord& s = comp.GetSteelRecord();
        s.SectionName = QStringLiteral("Universal Beams");
        s.SectSize = QStringLiteral("310UB40.4");
        s.SectGrade = QStringLiteral("300PLUS");
        s.NumberOf = 1;
    }
};

} // namespace

TEST(CompositeSteelSectionRules, PlateRows)
{
    // Columns 2 and 3 are the plate's width and height. For 20 x 200 the area is 4000, and 20 *
    // 200^3 / 12 = 13333333 mm^4 is shown as 13.333 in units of 10^6. A blank width becomes "0",
    // while "abc" stays as typed but counts as zero.
    struct Case {
        QStringList row;
        const char* csa;
        const char* ixx;
        const char* b;
    };
    const Case cases[] = {
        {{"0", "0", "20", "200", "0"}, "4000", "13.333", "20"},
        {{"0", "0", "10", "100", "0"}, "1000", "0.833", "10"},
        {{"0", "0", " ", "100", "0"}, "0", "0", "0"},
        {{"0", "0", "abc", "100", "0"}, "0", "0", "abc"},
    };
    for (const Case& c : cases) {
        // CalcPlate changes the row in place and the cases are const, so each one is copied. The
        // rows start with five columns, and the results appear in columns 5 and 6.
        QStringList row = c.row;
        CalcPlate(row);
        EXPECT_EQ(row.value(5), QString::fromLatin1(c.csa)) << c.row.join(u',').toStdString();
        EXPECT_EQ(row.value(6), QString::fromLatin1(c.ixx));
        EXPECT_EQ(row.value(2), QString::fromLatin1(c.b));
    }
}

TEST(CompositeSteelSectionRules, RowsAndWriteBack)
{
    SteelBeam m;
    SectionRows rows = FromMember(m.comp);
    // Seven empty strings, the form of a row without a section.
    EXPECT_EQ(rows.Steel[0], QStringList(7));
    ChooseSection(rows.Steel[0], QStringLiteral("Universal Beams"), data);
    EXPECT_FALSE(rows.Steel[0][1].isEmpty());
    EXPECT_FALSE(rows.Steel[0][2].isEmpty());
    EXPECT_EQ(rows.Steel[0].mid(3), (QStringList{"0", "0", "False", "False"}));
    rows.Steel[0][6] = Toggle(rows.Steel[0][6]);
    // Rows count from 0 and the member's parts from 1, so this row is plate 2. In AdditionalSect
    // the field comes first and the plate second: 304 lands in [2][2], 150 in [3][2].
    rows.Plates[1] = {"10", "304", "150", "12", "7", "", ""};
    // Cleared first, so that finding it set further down proves that WriteBack set it.
    m.comp.PutDesignInfoChanged(false);
    WriteBack(rows, m.comp);
    const TSteelRecord& s = m.comp.GetSteelRecord();
    EXPECT_EQ(s.AdditionalSteelSect[1].SectionName, QStringLiteral("Universal Beams"));
    EXPECT_EQ(s.AdditionalSteelSect[1].RotateXAxis, 1);
    EXPECT_EQ(s.AdditionalSect[2][2], 304);
    EXPECT_EQ(s.AdditionalSect[3][2], 150);
    EXPECT_EQ(s.AdditionalSect[5][2], 7);
    EXPECT_TRUE(m.comp.GetDesignInfoChanged());
    EXPECT_EQ(FromMember(m.comp).Steel[0], rows.Steel[0]);

    // "All Clear" empties the row and stores an empty part
    ChooseSection(rows.Steel[0], AllClear, data);
    EXPECT_EQ(rows.Steel[0], QStringList(7));
    WriteBack(rows, m.comp);
    EXPECT_TRUE(m.comp.GetSteelRecord().AdditionalSteelSect[1].SectionName.isEmpty());
}

TEST(CompositeSteelSectionRules, DeflectionsOfTheCompositeAreTheEnginesOwn)
{
    SteelBeam m;
    // The bare section, loaded separately as the reference for the member with the plate.
    TSteelProp plain;
    ASSERT_TRUE(plain.Load(data, QStringLiteral("Universal Beams"), QStringLiteral("310UB40.4"),
                           QStringLiteral("300PLUS"), 1, false));
    const SECT_DATA ub = plain.GetSectProps();
    ASSERT_GT(ub.SD_depth, 0);

    const SavedParts saved = Save(m.comp);
    SectionRows rows = FromMember(m.comp);
    // Calculated before the plate is added, to give the deflections that the stiffened beam is
    // compared with.
    const DeflectionResults bare = CalcDeflections(rows, m.comp, m.calc, m.prop, data);
    // a 150 x 12 plate on the top flange
    rows.Plates[0] = {"0", QString::number(int(ub.SD_depth)), "150", "12", "0", "", ""};
    WriteBack(rows, m.comp);
    ScriptedPrompts prompts;
    const DeflectionResults r = CalcDeflections(rows, m.comp, m.calc, m.prop, data);
    ASSERT_FALSE(r.Halted) << prompts.texts().join(u'|').toStdString();
    // The plate's last two columns were left empty and are filled by now: 150 * 12 = 1800, and 150
    // * 12^3 / 12 = 21600 mm^4 is 0.022 in units of 10^6.
    EXPECT_EQ(rows.Plates[0][5], QStringLiteral("1800"));
    EXPECT_EQ(rows.Plates[0][6], QStringLiteral("0.022"));

    // the parallel-axis sum of the UB and the plate
    // the UB's centroid as its table gives it: I / Z above its base
    const double a1 = ub.SD_csa, i1 = ub.SD_Ixx * 1e6, y1 = i1 / (ub.SD_Zxx * 1e3);
    // The plate's centroid is half its thickness of 12 above the beam's depth, hence the 6. The
    // depth is cut to a whole number because the row was given it that way.
    const double a2 = 150.0 * 12, y2 = int(ub.SD_depth) + 6.0, i2 = 150.0 * 12 * 12 * 12 / 12;
    const double na = (a1 * y1 + a2 * y2) / (a1 + a2);
    const double ixx = i1 + a1 * (y1 - na) * (y1 - na) + i2 + a2 * (y2 - na) * (y2 - na);
    // GetSD_Ixx is in mm^4, while the SD_Ixx used above is in 10^6 mm^4. The tolerance is relative
    // to the size of the value.
    EXPECT_NEAR(m.prop.GetSD_Ixx(), ixx, ixx * 1e-9);
    EXPECT_EQ(r.IxxLabel, QString::number(ixx / 1e6, 'f', 2) + QStringLiteral("x10^6 mm^4"));
    EXPECT_GT(m.prop.GetSD_Ixx(), plain.GetSD_Ixx());

    // each combination's largest factored deflection over the spans'
    // points, summed here from the engine's base-case deflections
    TDynamicLoadData* loads = m.calc.GetXDynamicLoadData().get();
    ASSERT_NE(loads, nullptr);
    const QString des = m.calc.GetXPMDta()->DesStr2.toQString();
    const int n = loads->GetNumOfCombinations(false, false);
    ASSERT_GE(n, 1);
    // The results have only DeflectionColumns places, so further combinations are not compared.
    for (int c = 1; c <= std::min(n, DeflectionColumns); ++c) {
        double largest = 0;
        for (const PointRec& p : *m.calc.GetXPNstartLoc_(c)) {
            if (p.dist <= 0)
                continue;
            double total = 0;
            bool err = false;
            for (int j = 1; j <= loads->GetNumOfBaseLoadCases(); ++j)
                total += loads->GetCF(c, j, des, err) * p.IntAct[Deflect].Values[j];
            // Compared by size but kept with its sign, so an upward deflection can also be the
            // largest.
            if (std::abs(total) > std::abs(largest))
                largest = total;
        }
        // Guards against a beam that was never loaded, where two zeros would agree.
        EXPECT_NE(largest, 0.0) << c;
        EXPECT_EQ(r.Deflections[std::size_t(c - 1)], QString::number(largest, 'f', 2)) << c;
    }
    // the plate stiffens the member the engine designs
    EXPECT_LT(std::abs(r.Deflections[0].toDouble()), std::abs(bare.Deflections[0].toDouble()));
    // Under the same loads, deflection goes with 1 / I, so the ratio of the deflections is the
    // inverse ratio of the stiffnesses. The tolerance allows for results rounded to two decimals.
    EXPECT_NEAR(r.Deflections[0].toDouble() / bare.Deflections[0].toDouble(), plain.GetSD_Ixx() / ixx, 0.01);
    EXPECT_EQ(r.Headings[0], m.comp.GetUserDefinedLoadCombHeading(m.calc.XHeadingLabelNum[1], false));

    // Cancel puts the parts back exactly
    Restore(saved, m.comp);
    EXPECT_TRUE(m.comp.GetSteelRecord().AdditionalSect == saved.Plates);
    EXPECT_TRUE(m.comp.GetSteelRecord().AdditionalSteelSect == saved.Steel);
    // The width of the first plate, 150 while the plate was in place and zero before it.
    EXPECT_EQ(m.comp.GetSteelRecord().AdditionalSect[3][1], 0);
}
