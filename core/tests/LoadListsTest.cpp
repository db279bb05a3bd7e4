#include "core/load/LoadLists.h"
#include "core/load/TDynamicLoadData.h"

#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

TEST(LoadLists, WorkingRecordsFromBaseCases)
{
    struct Case {
        const char* typ;
        const char* mag;
        const char* expectedMag;
        bool notTaper;
        int bearLength;
        int bearWidth;
    };
    const Case cases[] = {
        {"U", "TAPERLOAD 1 2", "1 2", false, 0, 0},
        {"P", "PL1 [100 50]", "PL1 ", true, 100, 50},
        {"P", "PL1 [150]", "PL1 ", true, 150, 0},
        {"P", "PL1 []", "PL1 ", true, -999, 0},
        {"P", "PL1", "PL1", true, 0, 0},
        {"U", "2 [100 50]", "2 ", true, -999, 0},
        {"P", "[>2,3]", "3", true, 0, 0},
    };
    TDynamicLoadData loads;
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        loads.PutBaseLoads(n, QString::fromUtf8(c.typ), QString::fromUtf8(c.mag), QStringLiteral("[>1000,2000]"),
                           QStringLiteral("T"), QStringLiteral("2"), QString(), QStringLiteral("as typed"), true);
    }
    loads.PutNumOfBaseLoadCases(n);
    VariablesArray v;
    TCurLoadList first, second;
    bool err = false;
    LoadLists::SetUpDynamicLoads(&loads, nullptr, err, second, first, true, nullptr, v);
    ASSERT_FALSE(err);
    ASSERT_EQ(first.size(), std::size(cases));
    EXPECT_TRUE(second.empty());
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].mag);
        const TCurLoadRec& r = first[k];
        EXPECT_EQ(r.Mag, QString::fromUtf8(cases[k].expectedMag));
        EXPECT_EQ(r.NotTaper, cases[k].notTaper);
        EXPECT_EQ(r.BearLength, cases[k].bearLength);
        EXPECT_EQ(r.BearWidth, cases[k].bearWidth);
        EXPECT_EQ(r.Loc, QStringLiteral("2000"));
        EXPECT_EQ(r.J2, 2.0);
        EXPECT_TRUE(r.ImportFrame);
        EXPECT_EQ(r.MagnitudeText, QStringLiteral("as typed"));
    }
}

// A base case's texts are set up as they are at each set-up: a text
// changed since the last one is looked through again.
TEST(LoadLists, TextsChangedSinceTheLastSetUpAreReadAgain)
{
    struct Step {
        const char* mag;
        const char* loc;
        const char* expectedMag;
        const char* expectedLoc;
    };
    const Step steps[] = {
        {"2", "1000", "2", "1000"},
        {"2", "1000", "2", "1000"},
        {"[>2,3]", "[>1000,2000]", "3", "2000"},
        {"[>2,3]", "[>1000,2000]", "3", "2000"},
        {"4", "500", "4", "500"},
    };
    TDynamicLoadData loads;
    loads.PutNumOfBaseLoadCases(1);
    VariablesArray v;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.mag);
        loads.PutBaseLoads(1, QStringLiteral("P"), QString::fromUtf8(step.mag), QString::fromUtf8(step.loc),
                           QStringLiteral("T"), QStringLiteral("2"), QString(), QString(), true);
        TCurLoadList first, second;
        bool err = false;
        LoadLists::SetUpDynamicLoads(&loads, nullptr, err, second, first, false, nullptr, v);
        ASSERT_FALSE(err);
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(first[0].Mag, QString::fromUtf8(step.expectedMag));
        EXPECT_EQ(first[0].Loc, QString::fromUtf8(step.expectedLoc));
    }
}

TEST(LoadLists, DistributionFactorTable)
{
    TDynamicLoadData loads;
    loads.PutBaseLoads(1, QStringLiteral("P"), QStringLiteral("PL1*G42"), QString(), QString(), QString(), QString(), QString(), true);
    loads.PutBaseLoads(2, QStringLiteral("U"), QStringLiteral("FLL"), QString(), QString(), QString(), QString(), QString(), true);
    loads.PutNumOfBaseLoadCases(2);
    auto table = LoadLists::AddLoadReductFactors();
    EXPECT_EQ(table->G4_val[2][80], 1.0);
    EXPECT_EQ(table->G4_val[3][1], 1.0);
    VariablesArray v;
    TCurLoadList first, second;
    bool err = false;
    LoadLists::SetUpDynamicLoads(&loads, nullptr, err, second, first, false, table.get(), v);
    EXPECT_EQ(table->CurLoadPtr[1], &first[0]);
    EXPECT_EQ(table->CurLoadPtr[2], nullptr);
}

TEST(LoadLists, MoreBaseCasesThanTheTablesHoldIsAnError)
{
    ScriptedPrompts prompts;
    TDynamicLoadData loads;
    loads.PutNumOfBaseLoadCases(81);
    VariablesArray v;
    TCurLoadList first, second;
    first.emplace_back();
    bool err = false;
    LoadLists::SetUpDynamicLoads(&loads, nullptr, err, second, first, false, nullptr, v);
    EXPECT_TRUE(err);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked().at(0).caption, QStringLiteral("Error/Warning"));
}

TEST(LoadLists, PointLoadMagnitudeAndPosition)
{
    struct Case {
        const char* typ;
        const char* mag;
        double magnitude;
        double position;
    };
    const Case cases[] = {
        {"A", "5@1200", 5, 1.2},
        {"P", "5@1200", 5, 0},
        {"P", "2 3", 3, 0},
        {"P", "B1 3500", -1, 3.5},
        {"P", "B1 800", -1, 800},
        {"P", "V(2) 35)", -1, 0},
        {"P", "B1 nan", -1, 0},
        {"P", "L1,INF", -1, 0},
        {"P", "R1:-inf", -1, 0},
        {"P", "A(3) 2000", -1, 0},
        {"P", "1/0", -1, 0},
    };
    VariablesArray v;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mag);
        TCurLoadRec load;
        load.Typ = QString::fromUtf8(c.typ);
        load.Mag = QString::fromUtf8(c.mag);
        double magnitude = -1;
        double position = -1;
        LoadLists::GetPointLoad(magnitude, load, v, position);
        EXPECT_DOUBLE_EQ(magnitude, c.magnitude);
        EXPECT_DOUBLE_EQ(position, c.position);
    }
}

TEST(LoadLists, ListsKeepCreationOrder)
{
    TCurLoadList list;
    LoadLists::AddLoadData(list).Mag = QStringLiteral("first");
    LoadLists::AddLoadData(list).Mag = QStringLiteral("second");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Mag, QStringLiteral("first"));
    PointList points;
    EXPECT_TRUE(LoadLists::AddLocData(points, true).Pcomplex.has_value());
    EXPECT_FALSE(LoadLists::AddLocData(points, false).Pcomplex.has_value());
    EXPECT_TRUE(points[1].IntAct[Axial].PlotStep);
    LoadLists::DisposeLocData(points);
    LoadLists::DisposeLoadData(list);
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(list.empty());
}

TEST(LoadLists, PositionsOfCodedAndAxialLoads)
{
    struct Case {
        const char* typ;
        const char* mag;
        double magnitude;
        double position;
    };
    // SPN = 4800; magnitudes read lengths in metres, positions in millimetres
    const Case cases[] = {
        {"P", "L(1) 3500", -1, 3.5},
        {"P", "R1;2000", -1, 2},
        {"P", "V1@1500", -1, 1.5},
        {"P", "B2,1500 3200", -1, 3.2},
        {"P", "B1:12345", -1, 1.234},
        {"P", "B1 1000", -1, 1000},
        {"P", "B1 1001", -1, 1.001},
        {"P", "B1   3500  ", -1, 3.5},
        {"P", "A1 3500", -1, 0},
        {"P", "b1 3500", -1, 0},
        {"A", "SPN@SPN", 4.8, 4.8},
        {"A", "2@3@4000", 2, 4},
        {"A", "5@", 5, 0},
        {"A", "5@1/0", 5, 0},
        {"M", "5@1200", 5, 0},
        {"P", "1 2@3", 2, 0},
        {"P", "SPN/2", 2.4, 0},
    };
    VariablesArray v;
    v[spn] = 4800;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mag);
        TCurLoadRec load;
        load.Typ = QString::fromUtf8(c.typ);
        load.Mag = QString::fromUtf8(c.mag);
        double magnitude = -1;
        double position = -1;
        LoadLists::GetPointLoad(magnitude, load, v, position);
        EXPECT_NEAR(magnitude, c.magnitude, 1e-12);
        EXPECT_NEAR(position, c.position, 1e-12);
    }
}

TEST(LoadLists, BearingsFromTheBracketGroup)
{
    struct Case {
        const char* typ;
        const char* mag;
        int bearLength;
        int bearWidth;
    };
    // SPN = 4800, WID = 90; a real length is rounded, halves to even
    const Case cases[] = {
        {"P", "PL1 [2.5]", 2, 0},
        {"P", "PL1 [3.5 45.5]", 4, 46},
        {"p", "PL1 [120]", 120, 0},
        {"P", "PL1 [WID 100 7]", 90, 100},
        {"P", "PL1 [SPN]", 5, 0},
        {"P", "PL1 [SPN/10]", -999, 0},
        {"P", "PL1 [0 50]", -999, 50},
        {"P", "PL1 [X 50]", -999, 50},
        {"P", "PL1 [   ]", -999, 0},
        {"M", "5 [100]", -999, 0},
        {"A", "5 [100 50]", -999, 0},
        {"P", "TAPERLOAD PL1 [100]", 100, 0},
    };
    TDynamicLoadData loads;
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        loads.PutBaseLoads(n, QString::fromUtf8(c.typ), QString::fromUtf8(c.mag), QString(), QString(),
                           QString(), QString(), QString(), true);
    }
    loads.PutNumOfBaseLoadCases(n);
    VariablesArray v;
    v[spn] = 4800;
    v[wid] = 90;
    TCurLoadList first, second;
    bool err = false;
    LoadLists::SetUpDynamicLoads(&loads, nullptr, err, second, first, false, nullptr, v);
    ASSERT_EQ(first.size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].mag);
        EXPECT_EQ(first[k].BearLength, cases[k].bearLength);
        EXPECT_EQ(first[k].BearWidth, cases[k].bearWidth);
    }
    EXPECT_FALSE(first.back().NotTaper);
    EXPECT_EQ(first.back().Mag, QStringLiteral("PL1 "));
}

TEST(LoadLists, DistributionFactorsFollowTheLastBaseCaseOfEitherDirection)
{
    TDynamicLoadData down;
    down.PutBaseLoads(1, QStringLiteral("P"), QStringLiteral("PL1*G42"), QString(), QString(), QString(), QString(), QString(), true);
    down.PutBaseLoads(2, QStringLiteral("U"), QStringLiteral("G43*FLL"), QString(), QString(), QString(), QString(), QString(), false);
    down.PutBaseLoads(3, QStringLiteral("P"), QStringLiteral("PL1*G42"), QString(), QString(), QString(), QString(), QString(), false);
    down.PutBaseLoads(4, QStringLiteral("U"), QStringLiteral("[>G43*FLL,1]"), QString(), QString(), QString(), QString(), QString(), true);
    down.PutNumOfBaseLoadCases(4);
    TDynamicLoadData across;
    across.PutBaseLoads(1, QStringLiteral("U"), QStringLiteral("FLL"), QString(), QString(), QString(), QString(), QString(), true);
    across.PutNumOfBaseLoadCases(1);

    VariablesArray v;
    v[fll] = 1.5;
    TCurLoadList first, second;
    bool err = false;
    auto table = LoadLists::AddLoadReductFactors();
    // only the first direction
    LoadLists::SetUpDynamicLoads(&down, nullptr, err, second, first, false, table.get(), v);
    EXPECT_EQ(table->CurLoadPtr[1], &first[0]);
    EXPECT_EQ(table->CurLoadPtr[2], &first[1]); // G43 needs no Calculate
    EXPECT_EQ(table->CurLoadPtr[3], nullptr);   // G42 only when calculated
    EXPECT_EQ(table->CurLoadPtr[4], nullptr);   // the group chose 1, leaving no G43
    EXPECT_FALSE(table->Apply);

    // the second direction writes the same table after the first
    LoadLists::SetUpDynamicLoads(&down, &across, err, second, first, false, table.get(), v);
    EXPECT_EQ(table->CurLoadPtr[1], nullptr);
    EXPECT_EQ(table->CurLoadPtr[2], &first[1]);
    EXPECT_FALSE(table->Apply);
    ASSERT_EQ(second.size(), 1u);

    LoadLists::SetUpDynamicLoads(&across, &down, err, second, first, false, table.get(), v);
    EXPECT_EQ(table->CurLoadPtr[1], &second[0]);
    EXPECT_FALSE(table->Apply);
    EXPECT_FALSE(err);
}

TEST(LoadLists, FieldsReadFromTheBaseCaseAsTheReadersReadThem)
{
    struct Case {
        const char16_t* typ;
        const char16_t* pos;
        const char16_t* j2;
        const char16_t* expectedPos;
        double expectedJ2;
    };
    // the creep factor field holds six characters; the position four
    const Case cases[] = {
        {u"U", u"T", u"2", u"T", 2.0},
        {u"P", u"B", u"02", u"B", 2.0},
        {u"M", u"", u"", u"", 0.0},
        {u"S", u"TB", u" 2", u"TB", 2.0},
        {u"A", u"T", u"1.5", u"T", 1.5},
        {u"U", u"T", u"-2", u"T", -2.0},
        {u"U", u"T", u"999999", u"T", 999999.0},
        {u"U", u"T", u"1234567", u"T", 123456.0},
        {u"U", u"T", u"2a", u"T", 0.0},
        {u"U", u"T", u"--5", u"T", 5.0},
        {u"U", u"T", u".", u"T", 0.0},
        {u"U", u"T", u"\u0663", u"T", 0.0},
        {u"UX", u"ABCDEF", u"3", u"ABCD", 3.0},
    };
    TDynamicLoadData loads;
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        loads.PutBaseLoads(n, QString::fromUtf16(c.typ), QStringLiteral("1"), QStringLiteral("1200"),
                           QString::fromUtf16(c.pos), QString::fromUtf16(c.j2), QString(), QString(), false);
    }
    loads.PutNumOfBaseLoadCases(n);
    VariablesArray v;
    TCurLoadList first, second;
    bool err = false;
    LoadLists::SetUpDynamicLoads(&loads, nullptr, err, second, first, false, nullptr, v);
    ASSERT_EQ(first.size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(QString::fromUtf16(c.j2).toStdString());
        const TCurLoadRec& r = first[k];
        EXPECT_EQ(r.Typ.toQString(), loads.GetBaseTyp(static_cast<int>(k) + 1));
        EXPECT_EQ(r.Pos.toQString(), QString::fromUtf16(c.expectedPos));
        EXPECT_EQ(r.J2, c.expectedJ2);
        EXPECT_EQ(r.Mag, QStringLiteral("1"));
        EXPECT_EQ(r.Loc, QStringLiteral("1200"));
    }
}

TEST(LoadLists, APointLoadErrorQuotesTheMagnitudeBeforeItsPosition)
{
    struct Case {
        const char* mag;
        const char* error;
        double position;
    };
    // an axial load's position is read whether its magnitude reads or not
    const Case cases[] = {
        {"1/0@1200", "Maths Error --- Divide by 0.0 in 1/0", 1.2},
        {"1/0", "Maths Error --- Divide by 0.0 in 1/0", 0},
        {"2+@1200", "Maths Error --- Unrecognised OPERAND or SYNTAX in 2+", 1.2},
        {"SPN/2@1200", "", 1.2},
        {"SPN/2", "", 0},
    };
    VariablesArray v;
    v[spn] = 4800;
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.mag);
            TCurLoadRec load;
            load.Typ = QStringLiteral("A");
            load.Mag = QString::fromUtf8(c.mag);
            double magnitude = -1;
            double position = -1;
            QString error;
            LoadLists::GetPointLoad(magnitude, load, v, position, &error);
            EXPECT_EQ(error, QString::fromUtf8(c.error));
            EXPECT_DOUBLE_EQ(magnitude, error.isEmpty() ? 2.4 : -1);
            EXPECT_DOUBLE_EQ(position, c.position);
        }
    }
}
