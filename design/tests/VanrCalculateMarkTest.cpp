/*
 * Checks the design calculation of a mark against hand formulas for simple joists, using the
 * shipped timber data. The helpers fill a mark and a uniform load model, the calculation reads
 * both and writes results back into the mark, its bearing into the model, and its loads and point
 * results into the optional calculation data. The smaller tests call the rules on wind speed,
 * rounding, supported area and reversal directly, with no member set up.
 */
#include "design/calc/VanrCalculateMark.h"

#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "design/tests/JoistModelFixture.h"
#include "engine/timber/ZAVU1720.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace DesignCalc;

namespace {

QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

// The tolerance is relative with a floor of 1e-9, so an expected value of zero does not ask for
// exact equality. For 4.86 it is 4.86e-6.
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
    // A capacity of 100 percent lets a stress ratio up to 1.0 pass.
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
    // Starts as true so that the false expected below proves the call writes it.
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
        // 1.35 x 2 kN/m x 3.6 m / 2 = 4.86 kN at each end for strength, and 3.6 kN for service
        // with its factor of 1.0.
        expectRelative(R.Reaction1[support - 1][0], strength * w * L / 1000 / 2);
        expectRelative(R.ElasticReaction[support - 1][0], service * w * L / 1000 / 2);
    }
    // A single span has two supports, so the third slot of the record stays zero.
    EXPECT_EQ(R.Reaction1[2][0], 0.0);
    EXPECT_EQ(R.LCHeadingStr, "Dead,");
    // the combination loads other members: each support of the record
    EXPECT_EQ(R.AdditionalReactStr, "4.86 4.86 0.00 ,");

    // bending governs at mid-span: M* = 1.35 wL^2/8 over the capacity there
    const double Mstar = strength * w * std::pow(L / 1000, 2) / 8;
    // The point results are searched for a station at exactly half of 3600; the null check below
    // stops the test if there is none. M* there is 2.7 x 3.6^2 / 8 = 4.374 kNm.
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
    // 42 MPa x 226800 mm^3 x 0.57 is about 5.43 kNm. The capacity is held between a fifth of that
    // and the whole, because the stability factor is not worked out here.
    EXPECT_LT(capacity, 0.57 * 42.0 * Z / 1e6);
    EXPECT_GT(capacity, 0.2 * 0.57 * 42.0 * Z / 1e6);
    expectRelative(R.StressRatio_, Mstar / capacity);
    EXPECT_EQ(R.FailActionType, Moment);
    EXPECT_EQ(R.FailCaseNum, 1);
    EXPECT_FALSE(R.MemberOK);

    // deflection: 5wL^4/384EI, with the creep factor of a permanent load
    const double EI = timber.GetE() * timber.GetIxx();
    expectRelative(EI, 14000.0 * 42 * std::pow(180.0, 3) / 12);
    const double j2 = loads.GetJ2(1, 1, 15, err);
    EXPECT_DOUBLE_EQ(j2, 2.0);
    // A load in kN/m is the same number in N/mm, so w needs no conversion beside lengths in mm.
    // The elastic value is about 15.3 mm, and the factor of 2 makes it about 30.6 mm.
    expectRelative(R.Deflection_[0], j2 * 5 * w * std::pow(L, 4) / (384 * EI));
    EXPECT_EQ(R.Deflection_[1], 0.0);

    // the same inputs again change nothing
    D.PutDataChanged(false);
    // The flag was cleared just before, so it stays false only if recalculating stores the same
    // results without marking the data as changed.
    ASSERT_TRUE(VanrCalculateMark(in, D, K, &timber, &calc, tooMany));
    EXPECT_FALSE(D.GetDataChanged());
}

TEST(VanrCalculateMarkRules, WindSpeedsByMaterialCode)
{
    struct Row {
        MaterialCodeTypeSet mct;
        double ultimate, permissible, serviceability;
    };
    // The New Zealand rows expect a permissible speed of 0 and whole serviceability speeds, with
    // 44.4 giving the same 37 as 44. The Australian rows scale in proportion: 43 is half of 86 and
    // gives 35 and 27.5, left unrounded.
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
    // The ratio is turned into a whole percentage before it is compared. 0.875 and 0.625 are exact
    // in binary, so they land on true halves; 1.006 becomes 101 and fails against 100.
    EXPECT_FALSE(WithinDesignCapacity(0.875, 87));   // 87.5 -> 88
    EXPECT_TRUE(WithinDesignCapacity(0.625, 62));    // 62.5 -> 62
    EXPECT_TRUE(WithinDesignCapacity(1.0, 100));
    EXPECT_FALSE(WithinDesignCapacity(1.006, 100));
}

TEST(VanrCalculateMarkRules, SupportedAreaRaisesTheCategoryAbove25)
{
    // The limit itself does not raise the category: 25.0 keeps 1 and 25.1 gives 2. A category
    // already higher is kept, as 3 is for a small area.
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
    // Hole centres are mirrored about the total of 7500: 1000 becomes 6500, 7000 becomes 500 and
    // 2000 becomes 5500. The sizes before each centre stay, the holes keep their order, and each
    // value is followed by a comma.
    const ReversedMember r =
        ReverseMember(QStringLiteral("3000 4500"), QStringLiteral("50,1000,40,7000"), QStringLiteral("100,60,2000"));
    EXPECT_EQ(r.SpanText, "4500 3000");
    EXPECT_EQ(r.RoundHole, "50,6500,40,500,");
    EXPECT_EQ(r.SquareHole, "100,60,5500,");
    // No holes give an empty text, without a stray comma.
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
    // An empty span text is refused before the mark counts as calculated, and the flag is still
    // reset to false. Timber and calculation data are optional and passed as null here.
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
    // Support r is compared with support r, so the reversed run has to report in the mark's own
    // support order. The check above that the ends differ keeps a symmetric result from passing
    // unnoticed.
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
    // The two numbers are the end and the internal bearing, laid over the model's "45 90". A zero
    // input keeps the model's value, so 70 and 0 give "70 90", while the no-bearing flag wins over
    // an end bearing of 70 and gives "0 0".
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
