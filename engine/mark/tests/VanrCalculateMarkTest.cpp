#include "engine/mark/VanrCalculateMark.h"

#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "engine/mark/MasterMark.h"
#include "engine/mark/tests/JoistModelFixture.h"
#include "engine/timber/ZAVU1720.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>

#include <cmath>

using namespace DesignCalc;

namespace {

QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

void expectRelative(double actual, double expected, double rel = 1e-6)
{
    EXPECT_NEAR(actual, expected, std::max(std::abs(expected) * rel, 1e-9));
}

// A joist model: a uniform load in every combination, headings Dead and
// Live, as the member library holds one.
void joistModel(TKelvracompData& K, double w)
{
    PutUniformJoistModel(K, QStringLiteral("J1"), QString::number(w));
    K.PutUserDefinedLoadCombHeading(2, QStringLiteral("Live"));
}

void joistMark(TDesignData& D, const char* spans, int depth, int width)
{
    D.InitDesignRecord();
    D.PutMark(QStringLiteral("J1"));
    D.PutSpanString(QString::fromLatin1(spans));
    D.PutSpacing(450);
    D.PutTimber(QStringLiteral("Seasoned Hardwood"));
    D.PutGrade(QStringLiteral("F17"));
    D.PutDepth(depth);
    D.PutWidth(width);
    D.PutNumberOf(1);
    D.PutDesignCapacity(100);
}

} // namespace

TEST(VanrCalculateMark, SimplySupportedJoistUnderAUniformLoad)
{
    const double w = 2.0;     // kN/m
    const double L = 3600.0;  // mm
    TDesignData D;
    joistMark(D, "3600", 190, 45);
    TKelvracompData K;
    joistModel(K, w);
    TKelvraCompCalcData calc;
    TTimberProp timber;
    VanrCalculateInputs in;
    in.SystemPath = shippedData();
    bool tooMany = true;
    ScriptedPrompts prompts;
    ASSERT_TRUE(VanrCalculateMark(in, D, K, &timber, &calc, tooMany)) << prompts.texts().join("|").toStdString();
    EXPECT_FALSE(tooMany);
    const TDesignRecord R = D.GetDesignDataRecord();
    EXPECT_TRUE(R.MemberCalculated);
    EXPECT_TRUE(D.GetDataChanged());

    // the shipped default: limit-state design, dead load alone, 1.35 G
    const TDynamicLoadData& loads = *calc.GetXDynamicLoadData();
    ASSERT_TRUE(K.GetDesignInLimitState(true));
    ASSERT_EQ(loads.GetNumOfCombinations(true, false), 1);
    bool err = false;
    const double strength = loads.GetCF(1, 1, "LS1", err);
    const double service = loads.GetCF(1, 1, "LS2", err);
    ASSERT_FALSE(err);
    EXPECT_DOUBLE_EQ(strength, 1.35);
    EXPECT_DOUBLE_EQ(service, 1.0);
    for (int support : {1, 2}) {
        expectRelative(R.Reaction1[support - 1][0], strength * w * L / 1000 / 2);
        expectRelative(R.ElasticReaction[support - 1][0], service * w * L / 1000 / 2);
    }
    EXPECT_EQ(R.Reaction1[2][0], 0.0);
    EXPECT_EQ(R.LCHeadingStr, "Dead,");
    // the combination loads other members: each support of the record
    EXPECT_EQ(R.AdditionalReactStr, "4.86 4.86 0.00 ,");

    // bending governs at mid-span: M* = 1.35 wL^2/8 over the capacity there
    const double Mstar = strength * w * std::pow(L / 1000, 2) / 8;
    const PointRec* mid = nullptr;
    for (const PointRec& P : *calc.GetXPNstartLoc_(0))
        if (P.dist == 1800)
            mid = &P;
    ASSERT_NE(mid, nullptr);
    const double capacity = ZAVU1720::wsAt(mid->AllowWS[1], 1);
    // the capacity is phi k1 k12 f'b Z of the shipped timber: below k1 f'b Z
    // the shipped timber file dresses 190 x 45 to 180 x 42
    const double Z = 42.0 * 180 * 180 / 6;
    expectRelative(timber.GetZxx(), Z);
    EXPECT_DOUBLE_EQ(timber.GetFb(), 42.0);
    EXPECT_LT(capacity, 0.57 * 42.0 * Z / 1e6);
    EXPECT_GT(capacity, 0.2 * 0.57 * 42.0 * Z / 1e6);
    // the moment's ratio there: overloaded, but with the capacity factor of
    // the shipped file (0.9, category 1) the deflection governs the member
    const double momentRatio = Mstar / capacity;
    EXPECT_GT(momentRatio, 1.0);
    EXPECT_EQ(R.FailActionType, Deflect);
    EXPECT_GT(R.StressRatio_, momentRatio);
    EXPECT_EQ(R.FailCaseNum, 1);
    EXPECT_FALSE(R.MemberOK);

    // deflection: 5wL^4/384EI, with the creep factor of a permanent load
    const double EI = timber.GetE() * timber.GetIxx();
    expectRelative(EI, 14000.0 * 42 * std::pow(180.0, 3) / 12);
    const double j2 = loads.GetJ2(1, 1, 15, err);
    EXPECT_DOUBLE_EQ(j2, 2.0);
    expectRelative(R.Deflection_[0], j2 * 5 * w * std::pow(L, 4) / (384 * EI));
    EXPECT_EQ(R.Deflection_[1], 0.0);

    // the same inputs again change nothing
    D.PutDataChanged(false);
    ASSERT_TRUE(VanrCalculateMark(in, D, K, &timber, &calc, tooMany));
    EXPECT_FALSE(D.GetDataChanged());
}

TEST(VanrCalculateMarkRules, WindSpeedsByMaterialCode)
{
    struct Row {
        MaterialCodeTypeSet mct;
        double ultimate, permissible, serviceability;
    };
    const Row rows[] = {{mct_NewZealand, 32, 0, 27}, {mct_NewZealand, 44, 0, 37}, {mct_NewZealand, 45, 0, 38},
                        {mct_NewZealand, 55, 0, 46}, {mct_NewZealand, 44.4, 0, 37}, {mct_Australia, 86, 70, 55},
                        {mct_Australia, 43, 35, 27.5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.mct << " " << r.ultimate);
        const WindSpeeds w = WindSpeedsFor(r.mct, r.ultimate);
        EXPECT_DOUBLE_EQ(w.Permissible, r.permissible);
        EXPECT_DOUBLE_EQ(w.Serviceability, r.serviceability);
    }
}

TEST(VanrCalculateMarkRules, CapacityRoundsHalvesToEven)
{
    EXPECT_FALSE(WithinDesignCapacity(0.875, 87));   // 87.5 -> 88
    EXPECT_TRUE(WithinDesignCapacity(0.625, 62));    // 62.5 -> 62
    EXPECT_TRUE(WithinDesignCapacity(1.0, 100));
    EXPECT_FALSE(WithinDesignCapacity(1.006, 100));
}

TEST(VanrCalculateMarkRules, SupportedAreaRaisesTheCategoryAbove25)
{
    EXPECT_EQ(StructuralCategoryFor(25.0, 1), 1);
    EXPECT_EQ(StructuralCategoryFor(25.1, 1), 2);
    EXPECT_EQ(StructuralCategoryFor(10.0, 3), 3);
    VariablesArray vars{};
    // the formula reads the total length in metres
    EXPECT_DOUBLE_EQ(SupportedArea(QStringLiteral("SPN*2"), vars, 12550), 25.1);
    EXPECT_DOUBLE_EQ(SupportedArea(QString(), vars, 12550), 0.0);
}

TEST(VanrCalculateMarkRules, ReversedSwapsSpansAndMirrorsHoleCentres)
{
    const ReversedMember r =
        ReverseMember(QStringLiteral("3000 4500"), QStringLiteral("50,1000,40,7000"), QStringLiteral("100,60,2000"));
    EXPECT_EQ(r.SpanText, "4500 3000");
    EXPECT_EQ(r.RoundHole, "50,6500,40,500,");
    EXPECT_EQ(r.SquareHole, "100,60,5500,");
    EXPECT_EQ(ReverseMember(QStringLiteral("3000 4500"), QString(), QString()).RoundHole, "");
    EXPECT_EQ(ModelLibraryName(mct_NewZealand, false), "ZODODORENZ");
    EXPECT_EQ(ModelLibraryName(mct_Australia, false), "ZODODORE");
    EXPECT_EQ(ModelLibraryName(mct_NewZealand, true), "ZODODOREFENNARA");
}

TEST(VanrCalculateMark, NoSpansCalculatesNothing)
{
    TDesignData D;
    joistMark(D, "", 190, 45);
    TKelvracompData K;
    joistModel(K, 2.0);
    VanrCalculateInputs in;
    in.SystemPath = shippedData();
    bool tooMany = true;
    EXPECT_FALSE(VanrCalculateMark(in, D, K, nullptr, nullptr, tooMany));
    EXPECT_FALSE(tooMany);
    EXPECT_FALSE(D.GetDesignDataRecord().MemberCalculated);
}

TEST(VanrCalculateMark, ReversedTwoSpansSwapTheEndReactions)
{
    // 3000 + 4500 under a uniform load: the end reactions of the reversed
    // calculation are those of the plain one, end for end
    auto run = [](bool reversed) {
        TDesignData D;
        joistMark(D, "3000 4500", 290, 45);
        TKelvracompData K;
        joistModel(K, 1.0);
        VanrCalculateInputs in;
        in.SystemPath = shippedData();
        in.Reversed = reversed;
        bool tooMany = false;
        ScriptedPrompts prompts;
        EXPECT_TRUE(VanrCalculateMark(in, D, K, nullptr, nullptr, tooMany));
        return D.GetDesignDataRecord();
    };
    const TDesignRecord plain = run(false);
    const TDesignRecord reversed = run(true);
    // statics of a two-span beam: the end reactions differ
    EXPECT_GT(std::abs(plain.Reaction1[0][0] - plain.Reaction1[2][0]), 0.1);
    for (int r : {0, 1, 2}) {
        expectRelative(reversed.Reaction1[r][0], plain.Reaction1[r][0]);
        expectRelative(reversed.ElasticReaction[r][0], plain.ElasticReaction[r][0]);
    }
    // and they hold the whole load
    expectRelative(plain.ElasticReaction[0][0] + plain.ElasticReaction[1][0] + plain.ElasticReaction[2][0], 7.5);
}

TEST(VanrCalculateMark, BearingInputs)
{
    struct Row {
        bool noBearing;
        int end, internal;
        const char* bearing;
    };
    const Row rows[] = {{true, 70, 0, "0 0"}, {false, 70, 0, "70 90"}, {false, 0, 120, "45 120"}, {false, 70, 120, "70 120"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.bearing);
        TDesignData D;
        joistMark(D, "3600", 190, 45);
        TKelvracompData K;
        joistModel(K, 2.0);
        K.PutBearing(QStringLiteral("45 90"));
        VanrCalculateInputs in;
        in.SystemPath = shippedData();
        in.NoBearing = r.noBearing;
        in.EndBearing = r.end;
        in.InternalBearing = r.internal;
        bool tooMany = false;
        ScriptedPrompts prompts;
        EXPECT_TRUE(VanrCalculateMark(in, D, K, nullptr, nullptr, tooMany));
        EXPECT_EQ(K.GetBearing(), r.bearing);
        // the mark takes the model's bearing when it has none
        EXPECT_EQ(D.GetDesignDataRecord().BearingString, "45 90");
    }
}

TEST(VanrCalculateMark, AppliedPointReactionOnASimpleSpan)
{
    // the joist carries its own uniform load and, at a, the reaction of
    // another mark: P factored 1.35 in the one combination "Dead"
    const double w = 1.0, L = 3600.0, a = 1200.0, P = 6.75;
    TDesignData D;
    joistMark(D, "3600", 240, 45);
    TKelvracompData K;
    PutUniformJoistModel(K, QStringLiteral("J1"), QString::number(w));
    TKelvraCompCalcData calc;
    VanrCalculateInputs in;
    in.SystemPath = shippedData();
    in.AdditionalReacts = QStringLiteral("1200,6.75,");
    in.AddLCHeadings = QStringLiteral("Dead,");
    in.AddLCFactors = QStringLiteral("1.35 1.50,");
    bool tooMany = true;
    ScriptedPrompts prompts;
    ASSERT_TRUE(VanrCalculateMark(in, D, K, nullptr, &calc, tooMany)) << prompts.texts().join("|").toStdString();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
    EXPECT_FALSE(tooMany);
    const TDesignRecord R = D.GetDesignDataRecord();
    EXPECT_TRUE(R.UnableToDesign);
    // the reaction came back unfactored (P / 1.35) and is factored again
    const double uniform = 1.35 * w * L / 1000 / 2;
    expectRelative(R.Reaction1[0][0], uniform + P * (L - a) / L);
    expectRelative(R.Reaction1[1][0], uniform + P * a / L);
    expectRelative(R.ElasticReaction[0][0], w * L / 1000 / 2 + P / 1.35 * (L - a) / L);
    // bending under the load, per base case: w a b / 2 of the member's
    // own load and (P / 1.35) a b / L of the applied one (kNm)
    ASSERT_EQ(calc.GetXDynamicLoadData()->GetNumOfBaseLoadCases(), 2);
    const double b = L - a;
    const PointRec* under = nullptr;
    for (const PointRec& p : *calc.GetXPNstartLoc_(0))
        if (std::abs(p.dist - a) < 0.5)
            under = &p;
    ASSERT_NE(under, nullptr);
    expectRelative(std::abs(under->IntAct[Moment].Values[1]), w * a * b / 2 / 1e6);
    expectRelative(std::abs(under->IntAct[Moment].Values[2]), P / 1.35 * a * b / L / 1000);

    // calculated again (the model's load data made afresh): the same
    D.PutDataChanged(false);
    ASSERT_TRUE(VanrCalculateMark(in, D, K, nullptr, &calc, tooMany));
    EXPECT_FALSE(D.GetDataChanged());

    // without the reaction the member is its own again
    in.AdditionalReacts.clear();
    ASSERT_TRUE(VanrCalculateMark(in, D, K, nullptr, &calc, tooMany));
    expectRelative(D.GetDesignDataRecord().Reaction1[0][0], uniform);
    EXPECT_FALSE(D.GetDesignDataRecord().UnableToDesign);
}

TEST(VanrCalculateMark, AppliedReactionWithANewCombination)
{
    // the member knows "Dead" alone; the other mark's "Live" combination
    // (1.2 G + 1.5 Q, 9.00 kN against 6.75 kN of 1.35 G) is added to it
    const double w = 1.0, L = 3600.0;
    TDesignData D;
    joistMark(D, "3600", 240, 45);
    TKelvracompData K;
    PutUniformJoistModel(K, QStringLiteral("J1"), QString::number(w));
    TKelvraCompCalcData calc;
    VanrCalculateInputs in;
    in.SystemPath = shippedData();
    in.AdditionalReacts = QStringLiteral("1800,6.75,9.00,");
    in.AddLCHeadings = QStringLiteral("Dead,Live,");
    in.AddLCFactors = QStringLiteral("1.35 0.00,1.20 1.50,");
    bool tooMany = true;
    ScriptedPrompts prompts;
    ASSERT_TRUE(VanrCalculateMark(in, D, K, nullptr, &calc, tooMany)) << prompts.texts().join("|").toStdString();
    EXPECT_FALSE(tooMany);
    const TDesignRecord R = D.GetDesignDataRecord();
    EXPECT_EQ(R.LCHeadingStr, "Dead,Live,");
    // the member's own combination keeps its factors
    EXPECT_EQ(R.LCFactStr, "1.35 1.50,1.20 1.50,");
    // a load at mid-span goes half to each support; the dead part 5 kN is
    // factored 1.2 in "Live", the live part (9 - 1.2 x 5) / 1.5 = 2 kN 1.5
    const double own1 = 1.35 * w * L / 1000 / 2;
    const double own2 = 1.2 * w * L / 1000 / 2;
    for (int s : {0, 1}) {
        expectRelative(R.Reaction1[s][0], own1 + 6.75 / 2);
        expectRelative(R.Reaction1[s][1], own2 + 9.00 / 2);
        expectRelative(R.ElasticReaction[s][1], w * L / 1000 / 2 + (5.0 + 2.0) / 2);
    }
    // both combinations load other members
    EXPECT_EQ(R.AddLCHeadingStr, "Dead,Live,");
    EXPECT_EQ(R.AdditionalReactStr, QStringLiteral("%1 %1 0.00 ,%2 %2 0.00 ,")
                                        .arg(own1 + 6.75 / 2, 0, 'f', 2)
                                        .arg(own2 + 9.00 / 2, 0, 'f', 2));

    // calculated again from the model, the added combination is not doubled
    ASSERT_TRUE(VanrCalculateMark(in, D, K, nullptr, &calc, tooMany));
    EXPECT_EQ(D.GetDesignDataRecord().LCHeadingStr, "Dead,Live,");
    expectRelative(D.GetDesignDataRecord().Reaction1[0][1], own2 + 9.00 / 2);
}

TEST(VanrCalculateMark, ReactionOfAnotherMarkInTheJob)
{
    // B1 (3600, 1 kN/m) rests at a = 900 on B2 (L = 3600): B2 carries
    // B1's reaction 2, 1.35 x 1.8 = 2.43 kN, a point load P at a
    TestFolder folder;
    ScriptedPrompts prompts;
    const QString job = QStringLiteral("JOB");
    {
        TDesignData B1;
        joistMark(B1, "3600", 240, 45);
        B1.PutMark(QStringLiteral("B1"));
        TKelvracompData K;
        PutUniformJoistModel(K, QStringLiteral("J1"), QStringLiteral("1"));
        VanrCalculateInputs in;
        in.SystemPath = shippedData();
        bool tooMany = false;
        ASSERT_TRUE(VanrCalculateMark(in, B1, K, nullptr, nullptr, tooMany));
        ASSERT_TRUE(B1.SaveMark(folder.path(), job, folder.path()));
    }
    TDesignData B2;
    joistMark(B2, "3600", 240, 45);
    B2.PutMark(QStringLiteral("B2"));
    TDesignRecord named = B2.GetDesignDataRecord();
    named.MarkToApplyString = QStringLiteral("P R B1 2 900,P R NOSUCH 1 900");
    B2.PutDesignDataRecord(named);
    TKelvracompData K;
    PutUniformJoistModel(K, QStringLiteral("J1"), QStringLiteral("0.5"));
    VanrCalculateInputs in;
    in.SystemPath = shippedData();
    in.FPath = folder.path();
    in.FName = job;
    bool tooMany = true;
    ASSERT_TRUE(VanrCalculateMark(in, B2, K, nullptr, nullptr, tooMany)) << prompts.texts().join("|").toStdString();
    EXPECT_FALSE(tooMany);
    const TDesignRecord R = B2.GetDesignDataRecord();
    const double L = 3600, a = 900, P = 2.43;
    const double own = 1.35 * 0.5 * L / 1000 / 2;
    expectRelative(R.Reaction1[0][0], own + P * (L - a) / L);
    expectRelative(R.Reaction1[1][0], own + P * a / L);
    EXPECT_TRUE(R.UnableToDesign);
}

TEST(VanrCalculateMark, AnIJoistFailingInItsStartCantileverIsReinforcedOnePlyAtATime)
{
    struct Row {
        const char* spans;
        double w;
        int layers;   // 0: not reinforced
        bool ok;
    };
    // a long cantilever fails at its tip's deflection: one layer mends a
    // light load, a heavy one stays failing with two and is not stepped
    // again; a short cantilever under a long back span fails at mid-span,
    // which no ply over the cantilever mends
    const Row rows[] = {{"-2400 3600", 0.5, 1, true}, {"-2400 3600", 2.0, 2, false}, {"-300 6000", 3.0, 0, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.spans << " " << r.w);
        TDesignData D;
        joistMark(D, r.spans, 240, 45);
        D.PutTimber(QStringLiteral("I-Joist"));
        D.PutGrade(QStringLiteral("240x45"));
        TKelvracompData K;
        PutUniformJoistModel(K, QStringLiteral("J1"), QString::number(r.w));
        // both flanges held by flooring and ceiling battens
        TRestraintData held = K.GetRestraintsXAxis();
        held.Top = QStringLiteral("450");
        held.Bottom = QStringLiteral("450");
        K.PutRestraintsXAxis(held);
        VanrCalculateInputs in;
        in.SystemPath = shippedData();
        in.ResetCantileverReinforcement = true;
        bool tooMany = false;
        ScriptedPrompts prompts;
        TKelvraCompCalcData calc;
        ASSERT_TRUE(VanrCalculateMark(in, D, K, nullptr, &calc, tooMany)) << prompts.texts().join("|").toStdString();
        const TDesignRecord R = D.GetDesignDataRecord();
        EXPECT_EQ(R.MemberOK, r.ok);
        EXPECT_EQ(R.CantileverReinForcement, r.layers > 0);
        EXPECT_EQ(K.GetTimberRecord().PoleShaved, r.layers > 0);
        if (r.layers > 0) {
            EXPECT_EQ(R.NumCantReinforcement, r.layers);
            EXPECT_EQ(K.GetTimberRecord().numCant, r.layers);
        }
        const CritRec* crit = calc.GetXTDes_CritResults();
        ASSERT_NE(crit, nullptr);
        const double C = std::abs(QString::fromLatin1(r.spans).split(u' ').first().toDouble());
        EXPECT_EQ(std::abs(double(crit->CriticalValues.location_)) <= C, r.layers > 0);
    }

    // sawn timber takes no ply: a flag left on the mark is cleared
    TDesignData D;
    joistMark(D, "-600 3600", 240, 45);
    TDesignRecord R = D.GetDesignDataRecord();
    R.CantileverReinForcement = true;
    D.PutDesignDataRecord(R);
    TKelvracompData K;
    PutUniformJoistModel(K, QStringLiteral("J1"), QStringLiteral("1"));
    VanrCalculateInputs in;
    in.SystemPath = shippedData();
    bool tooMany = false;
    ScriptedPrompts prompts;
    ASSERT_TRUE(VanrCalculateMark(in, D, K, nullptr, nullptr, tooMany));
    EXPECT_FALSE(D.GetDesignDataRecord().CantileverReinForcement);
    EXPECT_TRUE(D.GetDataChanged());
}

TEST(VanrCalculateMark, RibbonPlateMergesTheTwoTwoPlyPasses)
{
    // each pass alone: the mark at the given size, two plies
    auto twoPly = [](int depth, int width, TKelvraCompCalcData& calc) {
        TDesignData D;
        joistMark(D, "3600", depth, width);
        D.PutNumberOf(2);
        TKelvracompData K;
        PutUniformJoistModel(K, QStringLiteral("J1"), QStringLiteral("4"));
        VanrCalculateInputs in;
        in.SystemPath = shippedData();
        bool tooMany = false;
        ScriptedPrompts prompts;
        EXPECT_TRUE(VanrCalculateMark(in, D, K, nullptr, &calc, tooMany));
        return D.GetDesignDataRecord();
    };
    struct Row {
        int plateDepth, plateWidth;
    };
    // the plate as the member, then a thinner plate of the same timber
    for (const Row& r : {Row{190, 45}, Row{190, 35}}) {
        SCOPED_TRACE(r.plateWidth);
        TDesignData D;
        joistMark(D, "3600", 190, 45);
        TDesignRecord R = D.GetDesignDataRecord();
        R.AddRibbonPlate = true;
        R.RibbonPlateTimber = R.Timber;
        R.RibbonPlateGrade = R.Grade;
        R.RibbonPlateDepth = r.plateDepth;
        R.RibbonPlateWidth = r.plateWidth;
        D.PutDesignDataRecord(R);
        TKelvracompData K;
        PutUniformJoistModel(K, QStringLiteral("J1"), QStringLiteral("4"));
        TKelvraCompCalcData calc;
        VanrCalculateInputs in;
        in.SystemPath = shippedData();
        bool tooMany = false;
        ScriptedPrompts prompts;
        ASSERT_TRUE(VanrCalculateMark(in, D, K, nullptr, &calc, tooMany)) << prompts.texts().join("|").toStdString();
        const TDesignRecord merged = D.GetDesignDataRecord();
        // the mark keeps its own member
        EXPECT_EQ(merged.Depth, 190);
        EXPECT_EQ(merged.Width, 45);
        EXPECT_EQ(merged.NumberOf, 1);
        EXPECT_EQ(merged.Timber, "Seasoned Hardwood");
        EXPECT_TRUE(merged.MemberCalculated);

        TKelvraCompCalcData a, b;
        const TDesignRecord member = twoPly(190, 45, a);
        twoPly(r.plateDepth, r.plateWidth, b);
        // merged point by point: the mean strength ratio, the larger deflection
        double expected = 0;
        const PointList& pa = *a.GetXPNstartLoc_(0);
        const PointList& pb = *b.GetXPNstartLoc_(0);
        ASSERT_EQ(pa.size(), pb.size());
        for (std::size_t i = 0; i < pa.size(); ++i) {
            for (ActType act : {Shear, Moment})
                expected = std::max(expected, (pa[i].IntAct[act].Values[161] + pb[i].IntAct[act].Values[161]) / 2);
            for (int at : {81, 161})
                expected = std::max({expected, std::abs(pa[i].IntAct[Deflect].Values[at]),
                                     std::abs(pb[i].IntAct[Deflect].Values[at])});
        }
        expectRelative(merged.StressRatio_, expected, 1e-9);
        if (r.plateWidth == 45)
            expectRelative(merged.StressRatio_, member.StressRatio_, 1e-9);
        else
            EXPECT_GT(merged.StressRatio_, member.StressRatio_);
        expectRelative(merged.Reaction1[0][0], member.Reaction1[0][0]);
    }
}

TEST(VanrCalculateMark, StoredLoadCasesAndUpliftOfALibraryModel)
{
    // a library holding, beside the shipped models, a model U1 whose loads
    // are stored load cases: dead 0.5 kN/m, wind uplift 2 kN/m; "1.35G" and
    // "0.9G+Wu", the second on the span loop of 1200 mm
    TestFolder sys;
    const QDir shipped(shippedData());
    for (const QString& name : shipped.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), sys.file(name)));
    {
        TKelvracompData model;
        model.PutBM_Mark(QStringLiteral("U1"));
        model.Putmat(u'T');
        model.PutBM_lengthXAxis(QStringLiteral("3600 3600"));
        model.PutUseKelvraDLDLoadStructure(true);
        model.PutUserDefinedLoadCombHeading(1, QStringLiteral("1.35G"));
        model.PutUserDefinedLoadCombHeading(2, QStringLiteral("0.9G+Wu"));
        ScriptedPrompts prompts;
        model.SaveCurrentMark(mct_Australia, sys.path(), QStringLiteral("ZODODORE"), nullptr, nullptr);
        TDynamicLoadData g;
        g.PutBaseLoads(1, "U", "0.5", "0 SPN", "T", "2", "2", "0.5", true);
        g.PutBaseLoads(2, "U", "-2", "0 SPN", "T", "1", "1", "-2", true);
        g.PutNumOfBaseLoadCases(2);
        g.PutNumOfCombinedCases(2, "LS1");
        g.PutNumOfCombinedCases(2, "LS2");
        const char* factors[2][2] = {{"1.35", "0"}, {"0.9", "1"}};
        for (int k = 1; k <= 2; ++k)
            for (int B = 1; B <= 2; ++B) {
                g.PutCFstr(k, B, factors[k - 1][B - 1], "LS1");
                g.PutCFstr(k, B, B == 1 || k == 2 ? "1" : "0", "LS2");
            }
        g.PutUseLoopAsSpan(true);
        g.PutSpanLoopValue("1200");
        g.PutSpanLCCases("2");
        ASSERT_TRUE(g.Save(sys.path(), QStringLiteral("ZODODORE"), QStringLiteral("U1"), LA_Xaxis_))
            << g.lastError().toStdString();
    }
    TDesignData D;
    joistMark(D, "3600 3600", 240, 45);
    TKelvracompData K;
    ASSERT_TRUE(LoadMasterMark(mct_Australia, sys.path(), QStringLiteral("U1"), K, false, D));
    TKelvraCompCalcData calc;
    VanrCalculateInputs in;
    in.SystemPath = sys.path();
    bool tooMany = false;
    ScriptedPrompts prompts;
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(VanrCalculateMark(in, D, K, nullptr, &calc, tooMany)) << prompts.texts().join("|").toStdString();
        // the library's cases, made afresh each time
        EXPECT_EQ(calc.GetGravityDynamicLoadData_()->GetNumOfBaseLoadCases(), 2);
        const TDesignRecord R = D.GetDesignDataRecord();
        // two equal spans: 3/8 wL at the ends, 5/4 wL in the middle
        const double L = 3.6;
        const double w[] = {1.35 * 0.5, 0.9 * 0.5 - 2};
        for (int c = 0; c < 2; ++c) {
            expectRelative(R.Reaction1[0][c], 0.375 * w[c] * L);
            expectRelative(R.Reaction1[1][c], 1.25 * w[c] * L);
            expectRelative(R.Reaction1[2][c], 0.375 * w[c] * L);
        }
        EXPECT_EQ(R.UpLiftSpacing, 1200);
        expectRelative(R.MaxUplift, 1.25 * w[1] * L);
        EXPECT_EQ(R.LCHeadingStr, "1.35G,0.9G+Wu,");
    }

    // an applied reaction joins the stored cases, once per calculation
    in.AdditionalReacts = QStringLiteral("1800,1.35,");
    in.AddLCHeadings = QStringLiteral("1.35G,");
    in.AddLCFactors = QStringLiteral("1.35 0.00,");
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(VanrCalculateMark(in, D, K, nullptr, &calc, tooMany)) << prompts.texts().join("|").toStdString();
        EXPECT_EQ(calc.GetGravityDynamicLoadData_()->GetNumOfBaseLoadCases(), 3);
        // P = 1.35 at mid first span of two equal spans: R1 = 13/32 P
        expectRelative(D.GetDesignDataRecord().Reaction1[0][0], 0.375 * 0.675 * 3.6 + 13.0 / 32 * 1.35);
    }
}

TEST(VanrCalculateMark, ModelHeadingsFollowTheLibraryFileWhenItChanges)
{
    // a size search calculates a mark again and again: the headings of its
    // library model are those of the library as it is at each calculation
    TestFolder sys;
    const QDir shipped(shippedData());
    for (const QString& name : shipped.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), sys.file(name)));
    auto saveModel = [&](const char* first) {
        TKelvracompData model;
        PutUniformJoistModel(model, QStringLiteral("U1"), QStringLiteral("0.5"));
        model.PutUserDefinedLoadCombHeading(1, QString::fromLatin1(first));
        model.PutUserDefinedLoadCombHeading(2, QStringLiteral("Live"));
        ScriptedPrompts prompts;
        model.SaveCurrentMark(mct_Australia, sys.path(), QStringLiteral("ZODODORE"), nullptr, nullptr);
        // older than the file system's clock step, so its state is trusted
        QThread::msleep(150);
    };
    saveModel("Dead");
    VanrCalculateInputs in;
    in.SystemPath = sys.path();
    bool tooMany = false;
    ScriptedPrompts prompts;
    auto headingsOfACalculation = [&](const char* spans) {
        TDesignData D;
        joistMark(D, spans, 240, 45);
        TKelvracompData K;
        joistModel(K, 0.5);
        K.PutBM_Mark(QStringLiteral("U1"));
        EXPECT_TRUE(VanrCalculateMark(in, D, K, nullptr, nullptr, tooMany)) << prompts.texts().join("|").toStdString();
        return K.GetUserDefinedLoadCombHeading(1, false) + u',' + K.GetUserDefinedLoadCombHeading(2, false);
    };
    EXPECT_EQ(headingsOfACalculation("3600"), "Dead,Live");
    EXPECT_EQ(headingsOfACalculation("3600 3600"), "Dead,Live");
    saveModel("Permanent");
    EXPECT_EQ(headingsOfACalculation("3600"), "Permanent,Live");
    // a mark without a model in the library keeps its own headings
    TDesignData D;
    joistMark(D, "3600", 240, 45);
    TKelvracompData K;
    joistModel(K, 0.5);
    K.PutBM_Mark(QStringLiteral("NOSUCH"));
    K.PutUserDefinedLoadCombHeading(1, QStringLiteral("Own"));
    ASSERT_TRUE(VanrCalculateMark(in, D, K, nullptr, nullptr, tooMany));
    EXPECT_EQ(K.GetUserDefinedLoadCombHeading(1, false), "Own");
}

TEST(VanrCalculateMark, ModelHeadingsWindSpeedsAndPenetrationCheck)
{
    // the shipped floor joist; an applied reaction under a heading of its
    // own adds combination 3, which the next calculation drops again
    TDesignData D;
    joistMark(D, "3600", 190, 45);
    TKelvracompData K;
    ASSERT_TRUE(LoadMasterMark(mct_Australia, shippedData(), QStringLiteral("FJ1"), K, false, D));
    TDesignRecord R = D.GetDesignDataRecord();
    R.WindSpeedUltimate = 43;
    D.PutDesignDataRecord(R);
    VanrCalculateInputs in;
    in.SystemPath = shippedData();
    in.AdditionalReacts = QStringLiteral("1800,1.35,3.00,");
    in.AddLCHeadings = QStringLiteral("G,Roof,");
    in.AddLCFactors = QStringLiteral("1.35 0.00,1.20 1.50,");
    bool tooMany = false;
    ScriptedPrompts prompts;
    ASSERT_TRUE(VanrCalculateMark(in, D, K, nullptr, nullptr, tooMany)) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(D.GetDesignDataRecord().LCHeadingStr, "G,Q,Roof,");
    EXPECT_EQ(K.GetUserDefinedLoadCombHeading(3, false), "Roof");
    in.AdditionalReacts.clear();
    ASSERT_TRUE(VanrCalculateMark(in, D, K, nullptr, nullptr, tooMany));
    EXPECT_EQ(D.GetDesignDataRecord().LCHeadingStr, "G,Q,");
    EXPECT_EQ(K.GetUserDefinedLoadCombHeading(3, false), "");
    // the mark's ultimate wind speed with the Australian ones that go with it
    EXPECT_DOUBLE_EQ(K.GetWSU(), 43);
    EXPECT_DOUBLE_EQ(K.GetWSP(), 35);
    EXPECT_DOUBLE_EQ(K.GetWSS(), 27.5);

    // two web holes 100 mm apart on an I-joist: told unless the user
    // switched the location check off
    for (bool check : {true, false}) {
        SCOPED_TRACE(check);
        TDesignData J;
        joistMark(J, "3600", 240, 45);
        J.PutTimber(QStringLiteral("I-Joist"));
        J.PutGrade(QStringLiteral("240x45"));
        TDesignRecord JR = J.GetDesignDataRecord();
        JR.RoundHole = QStringLiteral("50,1800,50,1900,");
        J.PutDesignDataRecord(JR);
        TKelvracompData JK;
        PutUniformJoistModel(JK, QStringLiteral("J1"), QStringLiteral("0.5"));
        VanrCalculateInputs ji;
        ji.SystemPath = shippedData();
        ji.CheckPenetrationLocation = check;
        ScriptedPrompts told;
        VanrCalculateMark(ji, J, JK, nullptr, nullptr, tooMany);
        EXPECT_EQ(told.texts().isEmpty(), !check) << told.texts().join("|").toStdString();
    }
}

TEST(VanrCalculateMark, AppliedReactionsBeyondFifteenCombinationsOrWithAZeroFactor)
{
    auto run = [](const QString& reacts, const QString& headings, const QString& factors, bool& tooMany,
                  QStringList& told) {
        TDesignData D;
        joistMark(D, "3600", 190, 45);
        TKelvracompData K;
        // the model's defaults: its loads (dead 40 kg/m^2, live 1.5 kPa)
        // over the mark's spacing
        EXPECT_TRUE(LoadMasterMark(mct_Australia, shippedData(), QStringLiteral("FJ1"), K, true, D));
        D.PutSpacing(450);
        VanrCalculateInputs in;
        in.SystemPath = shippedData();
        in.AdditionalReacts = reacts;
        in.AddLCHeadings = headings;
        in.AddLCFactors = factors;
        ScriptedPrompts prompts;
        EXPECT_TRUE(VanrCalculateMark(in, D, K, nullptr, nullptr, tooMany));
        told = prompts.texts();
        return D.GetDesignDataRecord();
    };
    // the joist has two combinations; fourteen more headings fill it to
    // fifteen and the last is refused
    QString reacts = QStringLiteral("1800,1.35,"), headings = QStringLiteral("G,"),
            factors = QStringLiteral("1.35 0.00,");
    for (int h = 3; h <= 16; ++h) {
        reacts += QStringLiteral("3.00,");
        headings += QStringLiteral("H%1,").arg(h);
        factors += QStringLiteral("1.20 1.50,");
    }
    bool tooMany = false;
    QStringList told;
    TDesignRecord R = run(reacts, headings, factors, tooMany, told);
    EXPECT_TRUE(tooMany);
    EXPECT_EQ(R.LCHeadingStr.count(u','), 15);
    EXPECT_TRUE(R.MemberCalculated);

    // a second factor of 0 divides the live part: the group is left out
    // and the mark and heading named
    R = run(QStringLiteral("1800,1.35,3.00,"), QStringLiteral("G,Live,"), QStringLiteral("1.35 0.00,1.20 0.00,"),
            tooMany, told);
    EXPECT_FALSE(tooMany);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains(QStringLiteral("J1")) && told.first().contains(QStringLiteral("\"Live\"")))
        << told.first().toStdString();
    EXPECT_EQ(R.LCHeadingStr, "G,Q,");
    const double G = 40 * 9.8 / 1000 * 0.45, L = 3.6;
    expectRelative(R.Reaction1[0][0], 1.35 * G * L / 2);
}

// A floor joist whose model asks for the floor-dynamics check: the mark
// keeps the ratio of the natural frequency and impact velocity criterion,
// worked here from the joist's own E I and the flooring over it.
TEST(VanrCalculateMark, AFloorJoistAskingForTheDynamicsCheckKeepsItsRatio)
{
    TDesignData D;
    joistMark(D, "3600", 190, 45);
    TKelvracompData K;
    joistModel(K, 0.5);
    // words: check, use given f, mass value, floor width, given f, v coefficients 6 and 7,
    // v constant, frequency limit, criterion constants, static check
    K.PutNaturalFrequencyFactors(QStringLiteral("1 0 0.4 3 0 0.4 0.6 40 20 -0.0096 0.18 1.2 0"));
    // 19 mm flooring of E 8000 MPa over the joists
    K.PutCrossDepth(19);
    K.PutCrossWidth(1000);
    K.PutCrossSpacing(450);
    K.PutCrossLocation(1);
    K.PutCrossGrade(QStringLiteral("8000"));
    TKelvraCompCalcData calc;
    TTimberProp timber;
    VanrCalculateInputs in;
    in.SystemPath = shippedData();
    bool tooMany = false;
    ScriptedPrompts prompts;
    ASSERT_TRUE(VanrCalculateMark(in, D, K, &timber, &calc, tooMany)) << prompts.texts().join("|").toStdString();
    ASSERT_TRUE(D.GetMemberCalculated());

    // the shipped 190 x 45 F17 is dressed to 180 x 42, E 14000 MPa
    const double E = 14000, I = 42.0 * 180 * 180 * 180 / 12;
    expectRelative(timber.GetE() * timber.GetIxx(), E * I);
    const double s = 450, tc = 19, Ec = 8000;
    const double Ky = Ec * tc * tc * tc / 12, Kx = E * I / s;
    const double Lm = 3.6, mass = 98 * 0.4, B = 3, r = Lm / B;
    const double f1 = 1.570796327 * std::sqrt(Kx / (std::pow(Lm, 4) * mass) / 1000)
        * std::sqrt(Ky * (2 * r * r + std::pow(r, 4)) / Kx + 1);
    ASSERT_LT(f1, 20.0); // below the frequency limit: the impact velocity is checked
    const double t = 20 / f1, u = Ky / Kx;
    const double N = std::pow((t * t + u - 1) / u - 1, 0.25) * (B / Lm);
    const double v = 4000 * (0.4 + 0.6 * N) / (40 + Lm * mass * B);
    const double ratio = std::log10(v) / (f1 * 0.18 * 1.2 / 100 - 0.0096);
    ASSERT_GT(ratio, 0.0);
    expectRelative(D.GetDesignDataRecord().DynamicResponceRatio, ratio);
}
