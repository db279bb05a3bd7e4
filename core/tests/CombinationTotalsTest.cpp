/*
 * Checks how the factors of a load combination turn the per-case values of a point into one total,
 * and which share of it counts as not long-term. A test stores base cases and factor texts in a
 * TDynamicLoadData, fills the values of points and compares the results with hand-worked sums or
 * with a second way of reading the same data. Values are indexed by case: n is the left value and
 * 80 + n the right one, while 160 plus a combination number holds a ratio. Several tests compare
 * exact bits, so the order of adding and multiplying matters.
 */
#include "core/load/CombinationTotals.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"

#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <new>
#include <vector>

namespace {

// Base cases 1 and 2 are both calculated and both have factor 1 in combination 1 of the PS1 set.
// Case 1 alone has a creep text, 2, so a total that applies creep differs from a plain sum.
// Combination 2 gets no factors.
TDynamicLoadData givenTwoCases()
{
    TDynamicLoadData loads;
    loads.PutNumOfBaseLoadCases(2);
    for (int n = 1; n <= 2; ++n)
        loads.PutBaseLoads(n, QStringLiteral("U"), QStringLiteral("1"), QString(), QString(),
                           n == 1 ? QStringLiteral("2") : QString(), QString(), QString(), true);
    loads.PutCF(1, 1, QStringLiteral("PS1"), 1.0);
    loads.PutCF(1, 2, QStringLiteral("PS1"), 1.0);
    return loads;
}

} // namespace

TEST(CombinationTotals, FactoredSumsAndLoadShare)
{
    TDynamicLoadData loads = givenTwoCases();
    TMemData timber;
    timber.Mat_ = QStringLiteral("T");
    PointRec p;
    p.dist = 1000;
    p.IntAct[Deflect].Values[1] = 3.0; // dead load, creep factor 2
    p.IntAct[Deflect].Values[2] = 1.0;
    p.IntAct[Moment].Values[1] = 4.0;
    p.IntAct[Moment].Values[2] = 4.0;
    bool err = false;
    // Creep doubles the dead load: 3 x 2 + 1 = 7. Case 2 is the part that does not creep, 1 / 7 =
    // 0.14, and the share is held at its lower bound of 0.25.
    EXPECT_DOUBLE_EQ(CombinationTotals::GetTotalAtPt(Deflect, 1, false, err, timber, 12, false, p, loads, 2, 1), 7.0);
    EXPECT_DOUBLE_EQ(p.LoadRat[1][Deflect], 0.25);
    // A moment is not multiplied by creep, so the total is 4 + 4 = 8, yet the share still sorts
    // the cases by their creep factor: 4 / 8 = 0.5.
    EXPECT_DOUBLE_EQ(CombinationTotals::GetTotalAtPt(Moment, 1, false, err, timber, 12, false, p, loads, 2, 1), 8.0);
    EXPECT_DOUBLE_EQ(p.LoadRat[1][Moment], 0.5);

    TMemData steel;
    steel.Mat_ = QStringLiteral("S");
    EXPECT_DOUBLE_EQ(CombinationTotals::GetTotalAtPt(Deflect, 1, false, err, steel, 12, false, p, loads, 2, 1), 4.0);

    // all factors 0
    EXPECT_DOUBLE_EQ(CombinationTotals::GetTotalAtPt(Moment, 2, false, err, timber, 12, false, p, loads, 2, 1), 0.0);
    // With a total of 0 there is nothing to divide by, and the share is 1, as if no load were
    // long-term.
    EXPECT_DOUBLE_EQ(p.LoadRat[2][Moment], 1.0);
    EXPECT_FALSE(err);
}

TEST(CombinationTotals, RightHandValuesAtASteps)
{
    TDynamicLoadData loads = givenTwoCases();
    TMemData m;
    PointRec p;
    p.dist = 2000;
    p.IntAct[Shear].Values[1] = 5.0;
    // Index 81 is 80 + 1, the value right of a step for case 1. The third argument chooses the
    // side: true reads -10, false reads 5, and the two are not added.
    p.IntAct[Shear].Values[81] = -10.0;
    bool err = false;
    EXPECT_DOUBLE_EQ(CombinationTotals::GetTotalAtPt(Shear, 1, true, err, m, 12, false, p, loads, 1, 1), -10.0);
    EXPECT_DOUBLE_EQ(CombinationTotals::GetTotalAtPt(Shear, 1, false, err, m, 12, false, p, loads, 1, 1), 5.0);
}

TEST(CombinationTotals, CriticalResultsKeepTheLargerRatio)
{
    CritRec crit;
    ActArray<double> values;
    PointRec a;
    a.dist = 1000;
    // The ratio sits at 160 plus the number passed to critsave as its first argument, so 161 here
    // and 162 for the second point.
    a.IntAct[Moment].Values[161] = 0.5;
    values[Moment] = 10.0;
    CombinationTotals::critsave(1, values, crit, a);
    PointRec b;
    // A negative distance marks a span end; the stored location is its absolute value, 3000.
    b.dist = -3000;
    b.IntAct[Moment].Values[162] = 0.8;
    values[Moment] = 12.0;
    CombinationTotals::critsave(2, values, crit, b);
    PointRec c;
    // 0.6 is below the 0.8 already kept, so this call must leave the kept result alone although it
    // comes last.
    c.IntAct[Moment].Values[161] = 0.6;
    CombinationTotals::critsave(1, values, crit, c);
    EXPECT_EQ(crit.SV[Moment].ldcase, 2);
    EXPECT_EQ(crit.SV[Moment].location_, 3000);
    EXPECT_DOUBLE_EQ(crit.SV[Moment].StressFactor_, 0.8);
    EXPECT_DOUBLE_EQ(crit.SV[Moment].Max[1], 12.0);
    EXPECT_EQ(crit.CriticalActionType, Moment);
    EXPECT_DOUBLE_EQ(crit.CriticalValues.DesignValue, 12.0);
}

TEST(CombinationTotals, DefaultDeflectionLimits)
{
    TDynamicLoadData loads;
    double cant = -1, ratio = -1, max = -1;
    // Nothing is stored yet: LS2 falls back to 10 and 300, while LS1 gives 0 for both.
    EXPECT_TRUE(CombinationTotals::SetDefLimits(2, 1, QStringLiteral("LS2"), loads, cant, ratio, max));
    EXPECT_EQ(max, 10.0);
    EXPECT_EQ(ratio, 300.0);
    EXPECT_TRUE(CombinationTotals::SetDefLimits(2, 1, QStringLiteral("LS1"), loads, cant, ratio, max));
    EXPECT_EQ(max, 0.0);
    EXPECT_EQ(ratio, 0.0);
    // Limit number 3 of group 1 holds 15, 360 and 5. The text 3 points combination 2 at it, so the
    // lookup goes from combination to number to limit.
    loads.PutDeflectionLim(1, 3, 15, 360, 5);
    loads.PutDefNum(2, QStringLiteral("3"), QStringLiteral("PS1"));
    EXPECT_TRUE(CombinationTotals::SetDefLimits(2, 1, QStringLiteral("PS1"), loads, cant, ratio, max));
    EXPECT_EQ(max, 15.0);
    EXPECT_EQ(ratio, 360.0);
    EXPECT_EQ(cant, 5.0);
    loads.PutDefNum(4, QStringLiteral("0"), QStringLiteral("PS1"));
    EXPECT_FALSE(CombinationTotals::SetDefLimits(4, 1, QStringLiteral("PS1"), loads, cant, ratio, max));
}

TEST(CombinationTotals, PointTotalsForTheDrawing)
{
    PointRec p, partner;
    p.IntAct[Axial].Values[1] = 2.0;
    p.IntAct[Axial].Values[81] = 1.0;
    partner.IntAct[Axial].Values[1] = 5.0;
    p.IntAct[Deflect].Values[1] = 3.0;
    BLC_array creep, factors, partnerFactors;
    creep[1] = 2.0;
    factors[1] = 1.5;
    partnerFactors[1] = 1.0;
    double left = 0, right = 0;
    // Both positions are still the default, so the partner counts: 1.5 x 2 + 1.5 x 1 + 1 x 5 =
    // 9.5. Left and right values are added here, unlike in GetTotalAtPt.
    EXPECT_DOUBLE_EQ(CombinationTotals::TotalPntActions(left, right, Axial, &partner, p, creep, partnerFactors,
                                                        factors, 1, 1),
                     1.5 * 2 + 1.5 * 1 + 5);
    EXPECT_DOUBLE_EQ(CombinationTotals::TotalPntActions(left, right, Deflect, nullptr, p, creep, partnerFactors,
                                                        factors, 1, 1),
                     9.0);

    // a partner at another position adds nothing; a span end (negative) is the same position
    partner.dist = 1200;
    p.dist = 1000;
    EXPECT_DOUBLE_EQ(CombinationTotals::TotalPntActions(left, right, Axial, &partner, p, creep, partnerFactors,
                                                        factors, 1, 1),
                     1.5 * 2 + 1.5 * 1);
    partner.dist = -1000;
    EXPECT_DOUBLE_EQ(CombinationTotals::TotalPntActions(left, right, Axial, &partner, p, creep, partnerFactors,
                                                        factors, 1, 1),
                     1.5 * 2 + 1.5 * 1 + 5);
}

TEST(CombinationTotals, LimitStateReadsStrengthFactorsAndServiceabilityForDeflection)
{
    TDynamicLoadData loads;
    loads.PutNumOfBaseLoadCases(3);
    for (int n = 1; n <= 3; ++n)
        loads.PutBaseLoads(n, QStringLiteral("U"), QStringLiteral("1"), QString(), QString(), QStringLiteral("2"),
                           QStringLiteral("2"), QString(), n != 3);
    // The three sets hold different numbers for the same combination, so a total shows which set
    // was read. If the factor 9 of case 3 took part, it would add 9 x 30 = 270 to the moment.
    loads.PutCFstr(3, 1, QStringLiteral("1.2"), QStringLiteral("LS1"));
    loads.PutCFstr(3, 2, QStringLiteral("1.5"), QStringLiteral("LS1"));
    loads.PutCFstr(3, 3, QStringLiteral("9"), QStringLiteral("LS1"));   // case not calculated
    loads.PutCFstr(3, 1, QStringLiteral("1"), QStringLiteral("LS2"));
    loads.PutCFstr(3, 2, QStringLiteral("0.7"), QStringLiteral("LS2"));
    loads.PutCFstr(3, 1, QStringLiteral("5"), QStringLiteral("PS1"));
    PointRec p;
    p.dist = 500;
    for (int n = 1; n <= 3; ++n) {
        p.IntAct[Moment].Values[n] = 10.0 * n;
        p.IntAct[Deflect].Values[n] = 1.0 * n;
    }
    TMemData pole;
    // Both creep texts are 2, so the moisture content of 20 has no influence on j2.
    pole.Mat_ = QStringLiteral("T");
    pole.RoundTimber = true;
    pole.J9_ = 1.5;
    bool err = false;
    // strength: 1.2 x 10 + 1.5 x 20
    EXPECT_DOUBLE_EQ(CombinationTotals::GetTotalAtPt(Moment, 3, false, err, pole, 20, true, p, loads, 3, 1), 42.0);
    // serviceability with j2 = 2 and j9 = 1.5: (1 x 1 + 0.7 x 2) x 3
    EXPECT_DOUBLE_EQ(CombinationTotals::GetTotalAtPt(Deflect, 3, false, err, pole, 20, true, p, loads, 3, 1), 7.2);
    // permissible stress reads its own set; the first and last case bound the sum
    EXPECT_DOUBLE_EQ(CombinationTotals::GetTotalAtPt(Moment, 3, false, err, pole, 20, false, p, loads, 3, 1), 50.0);
    // The last two arguments are the last and the first case, in that order: 3, 2 leaves 1.5 x 20
    // = 30 and 1, 1 leaves 1.2 x 10 = 12.
    EXPECT_DOUBLE_EQ(CombinationTotals::GetTotalAtPt(Moment, 3, false, err, pole, 20, true, p, loads, 3, 2), 30.0);
    EXPECT_DOUBLE_EQ(CombinationTotals::GetTotalAtPt(Moment, 3, false, err, pole, 20, true, p, loads, 1, 1), 12.0);
    EXPECT_FALSE(err);
}

TEST(CombinationTotals, DeflectionLimitsOfEachDesignType)
{
    TDynamicLoadData loads;
    loads.PutDeflectionLim(2, 4, 20, 0, 0);     // a maximum without a ratio
    loads.PutDeflectionLim(2, 5, 0, 250, 0);    // a ratio without a maximum
    loads.PutDeflectionLim(2, 6, 25, 400, 40);
    loads.PutDefNum(1, QStringLiteral("4"), QStringLiteral("LS2"));
    loads.PutDefNum(2, QStringLiteral("5"), QStringLiteral("LS2"));
    loads.PutDefNum(3, QStringLiteral("6"), QStringLiteral("LS2"));
    loads.PutDefNum(1, QStringLiteral("6"), QStringLiteral("LS1")); // read by no operation
    struct Case {
        int combination;
        const char* dtype;
        double max;
        double ratio;
    };
    // For LS2 and PS1, a limit lacking its maximum or its ratio is replaced as a whole: limit 4
    // with 20 and 0 gives 10 and 300, not 20 and 300. LS1 passes the same limit through as 20 and
    // 0.
    const Case cases[] = {
        {1, "LS2", 10, 300}, {2, "LS2", 10, 300}, {3, "LS2", 25, 400},
        // "LS1" reads the serviceability deflection numbers and keeps zeros
        {1, "LS1", 20, 0}, {2, "LS1", 0, 250}, {3, "LS1", 25, 400},
        // "PS1" reads its own numbers: empty means the combination itself
        {4, "PS1", 10, 300}, {6, "PS1", 25, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.combination).arg(QLatin1String(c.dtype)).toStdString());
        double cant = -1, ratio = -1, max = -1;
        EXPECT_TRUE(CombinationTotals::SetDefLimits(c.combination, 2, QString::fromLatin1(c.dtype), loads, cant,
                                                    ratio, max));
        EXPECT_EQ(max, c.max);
        EXPECT_EQ(ratio, c.ratio);
    }
    double cant = -1, ratio = -1, max = -1;
    // The 0 is stored under LS2 and the question is asked for LS1, which follows the LS2 numbers.
    // On false the maximum and the ratio are written as 0, not left at -1.
    loads.PutDefNum(9, QStringLiteral("0"), QStringLiteral("LS2"));
    EXPECT_FALSE(CombinationTotals::SetDefLimits(9, 2, QStringLiteral("LS1"), loads, cant, ratio, max));
    EXPECT_EQ(max, 0.0);
    EXPECT_EQ(ratio, 0.0);
}

TEST(CombinationTotals, FactorsOfEachCaseReadFromTheirOwnTexts)
{
    // repeated, changed and damaged factor and creep texts from case to
    // case, some coming back after several others
    struct Case { const char* factor; const char* j2; };
    // Neighbours with equal texts, texts that come back later and a bad text between good ones
    // would expose a result remembered from another case. The bad text x stands at case 4 with j2
    // = 1 and at case 10 with j2 = 3.
    const Case cases[] = {{"1.2", "2"}, {"1.2", "2"}, {"1.5", "1"}, {"x", "1"}, {"1.5", "3"}, {"", "2"},
                          {"0.8", "1"}, {"0.6", "2"}, {"1.2", "2"}, {"x", "3"}, {"1.5", "2"}, {"0.8", "1"}};
    const int count = static_cast<int>(std::size(cases));
    TDynamicLoadData loads;
    loads.PutNumOfBaseLoadCases(count);
    for (int n = 1; n <= count; ++n) {
        const Case& c = cases[n - 1];
        loads.PutBaseLoads(n, QStringLiteral("U"), QStringLiteral("1"), QString(), QString(),
                           QString::fromLatin1(c.j2), QString::fromLatin1(c.j2), QString(), true);
        loads.PutCFstr(2, n, QString::fromLatin1(c.factor), QStringLiteral("PS1"));
    }
    TMemData member;
    member.Mat_ = QStringLiteral("T");
    bool err = false;
    const auto shear = CombinationTotals::CombinationFactors(Shear, 2, err, member, 12, false, loads, count, 1);
    EXPECT_TRUE(err); // "x" is no number
    // Cleared between the calls, since a flag left over from the first one would hide a missing
    // error in the second.
    err = false;
    const auto deflect = CombinationTotals::CombinationFactors(Deflect, 2, err, member, 12, false, loads, count, 1);
    EXPECT_TRUE(err);
    PointRec p;
    p.dist = 700;
    double crept = 0.0, creptLongTerm = 0.0;
    for (int n = 1; n <= count; ++n) {
        SCOPED_TRACE(n);
        const Case& c = cases[n - 1];
        bool ok = false;
        const double f = QString::fromLatin1(c.factor).toDouble(&ok);
        const double j2 = QString::fromLatin1(c.j2).toDouble();
        // A factor text that does not parse gives factor 0 and keeps the case out of the long-term
        // ones, even case 10, whose creep factor is 3.
        EXPECT_DOUBLE_EQ(shear.Factor[n], ok ? f : 0.0);
        EXPECT_DOUBLE_EQ(deflect.Factor[n], ok ? f * j2 : 0.0);
        EXPECT_EQ(shear.LongTerm[n], ok && j2 > 1.0);
        p.IntAct[Shear].Values[n] = n;
        p.IntAct[Deflect].Values[n] = n;
        if (ok) {
            // Adds up the expected deflection while the point is filled. Each value equals its
            // case number, so case 5 gives 1.5 x 3 x 5 = 22.5 and a factor applied to the wrong
            // case changes the sum.
            crept += f * j2 * n;
            if (j2 > 1.0)
                creptLongTerm += f * j2 * n;
        }
    }
    // the right-hand value held for the first case only
    p.IntAct[Shear].Values[81] = 4.0;
    EXPECT_DOUBLE_EQ(CombinationTotals::GetTotalAtPt(Shear, 2, true, shear, p), 1.2 * 4.0);
    // The parts come to 113.6 in total, of which 19.7 does not creep, from cases 3, 7 and 12. The
    // quotient is 0.17, so the lower bound of 0.25 decides the share checked next.
    EXPECT_DOUBLE_EQ(CombinationTotals::GetTotalAtPt(Deflect, 2, false, deflect, p), crept);
    // the share of load that does not creep
    EXPECT_DOUBLE_EQ(p.LoadRat[2][Deflect], std::max(0.25, (crept - creptLongTerm) / crept));

    // a text changed afterwards is read anew
    loads.PutCFstr(2, 2, QStringLiteral("0.9"), QStringLiteral("PS1"));
    err = false;
    // Cases 1 to 3 are asked for, so the bad text of case 4 lies outside the range and err stays
    // false.
    const auto again = CombinationTotals::CombinationFactors(Shear, 2, err, member, 12, false, loads, 3, 1);
    EXPECT_DOUBLE_EQ(again.Factor[1], 1.2);
    EXPECT_DOUBLE_EQ(again.Factor[2], 0.9);
    EXPECT_DOUBLE_EQ(again.Factor[3], 1.5);
    EXPECT_FALSE(err);
}

TEST(CombinationTotals, TotalsOfAListMatchEachPointBitForBit)
{
    // eleven base cases, some without a factor, and some, all or none of
    // them creeping; the sums mix magnitudes so that any other order of
    // adding would round apart
    enum class Creep { Some, All, None };
    auto givenLoads = [](Creep creep) {
        TDynamicLoadData loads;
        loads.PutNumOfBaseLoadCases(11);
        for (int n = 1; n <= 11; ++n) {
            const bool creeps = creep == Creep::All || (creep == Creep::Some && n % 3 == 0);
            loads.PutBaseLoads(n, QStringLiteral("U"), QStringLiteral("1"), QString(), QString(),
                               creeps ? QStringLiteral("2") : QString(), QString(), QString(), true);
            // Cases 4 and 8 get factor 0. The others get 1 / (n + 2), such as 1/3 for case 1, a
            // number with no exact binary form, so the products round.
            loads.PutCF(1, n, QStringLiteral("PS1"), n % 4 == 0 ? 0.0 : 1.0 / (n + 2.0));
        }
        return loads;
    };
    TMemData timber;
    timber.Mat_ = QStringLiteral("T");
    auto value = [](int p, int i) {
        // Where p + i is a multiple of 5 the value is scaled by 1e16. Adding a number near 1 to
        // one of that size loses its low digits, so the order of adding decides the last bits.
        const double big = (p + i) % 5 == 0 ? 1.0e16 : 1.0;
        return ((p * 7 + i * 13) % 17 - 8) * 0.1 * big + 1.0 / (i + p + 1.0);
    };
    // 21 points: whole blocks and a part-filled one; points holding every
    // value, only the left ones, only the first cases, none, and zeros
    // of either sign
    PointList points;
    for (int k = 0; k < 21; ++k) {
        PointRec& p = points.emplace_back();
        p.dist = k % 4 == 3 ? -(k * 100) : k * 100;
        // Point 5 has values for the first six cases and point 9 for none; below, point 7 gets
        // left values alone and point 12 gets zeros of opposite sign on its two sides.
        const int reach = k == 5 ? 6 : (k == 9 ? 0 : 11);
        for (ActType a : {Shear, Moment, Deflect, Axial}) {
            ActionBlock& b = p.IntAct[a];
            if (a == Axial && k % 2 == 0)
                continue;
            for (int i = 1; i <= reach; ++i) {
                b.Values[i] = k == 12 ? -0.0 : value(k, i);
                if (a != Deflect && k != 7)
                    b.Values[80 + i] = k == 12 ? 0.0 : value(i, k);
            }
        }
    }
    for (Creep creep : {Creep::Some, Creep::All, Creep::None}) {
        const TDynamicLoadData loads = givenLoads(creep);
        for (ActType a : {Shear, Moment, Deflect, Axial}) {
            for (bool rightOnly : {false, true}) {
                SCOPED_TRACE(testing::Message() << "creep " << int(creep) << " action " << int(a)
                                                << " right only " << rightOnly);
                bool err = false;
                const auto f = CombinationTotals::CombinationFactors(a, 1, err, timber, 12, false, loads, 11, 1);
                // Both ways write LoadRat into the points they are given, so each works on its own
                // copy.
                PointList each = points;
                PointList batch = points;
                std::vector<double> totals;
                CombinationTotals::GetTotalsAtPoints(a, 1, rightOnly, f, batch, totals);
                ASSERT_EQ(totals.size(), points.size());
                for (std::size_t i = 0; i < points.size(); ++i) {
                    SCOPED_TRACE(i);
                    const double one = CombinationTotals::GetTotalAtPt(a, 1, rightOnly, f, each[i]);
                    // The bytes are compared because == takes -0.0 and 0.0 as equal, and here the
                    // sign of a zero counts too.
                    EXPECT_EQ(std::memcmp(&one, &totals[i], sizeof one), 0) << one << " " << totals[i];
                    EXPECT_TRUE(each[i].LoadRat == batch[i].LoadRat);
                }
            }
        }
    }
}

TEST(CombinationTotals, FactorsWriteEveryValueWhateverTheMemoryHeld)
{
    // the result built over memory holding zeros and over memory holding
    // ones reads the same member for member: nothing is left as it was
    TDynamicLoadData loads;
    // Cases 7, 14, 21 and 28 are not calculated, and combination 1 has factor 0 for each third
    // case up to 24, so cases drop out for either reason. Its factors stop at case 25 and the
    // cases at 30, which leaves ranges past the end of both.
    for (int n = 1; n <= 30; ++n) {
        loads.PutBaseLoads(n, QStringLiteral("U"), QStringLiteral("1"), QString(), QString(),
                           n % 4 ? QStringLiteral("2") : QStringLiteral("1"), QStringLiteral("3"), QString(), n % 7 != 0);
    }
    for (int n = 1; n <= 25; ++n)
        loads.PutCF(1, n, QStringLiteral("PS1"), n % 3 == 0 ? 0.0 : 1.0 + 0.1 * n);
    for (int n = 1; n <= 80; ++n)
        loads.PutCF(2, n, QStringLiteral("PS1"), 1.5);
    TMemData round;
    round.Mat_ = QStringLiteral("T");
    round.RoundTimber = true;
    round.J9_ = 1.25;
    struct Case {
        ActType action;
        int combination;
        int first, last;
    };
    const Case cases[] = {
        {Deflect, 1, 1, 40},  // past the stored cases and factors
        {Shear, 1, 3, 20},    // within them
        {Deflect, 2, 1, 80},  // factors of every case, cases up to 30
        {Moment, 1, 10, 4},   // no case at all
        {Moment, 1, -5, 200}, // clamped to 1 .. 80
        {Shear, 0, 1, 40},    // no such combination
        {Shear, 3, 1, 40},    // a combination without factors
    };
    using Factors = CombinationTotals::TCombinationFactors;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " " << c.combination << " " << c.first << " " << c.last);
        // Raw storage aligned for the result type. Filling it beforehand makes a member that is
        // not written show up as 0x00 against 0xFF.
        alignas(Factors) unsigned char zeros[sizeof(Factors)];
        alignas(Factors) unsigned char ones[sizeof(Factors)];
        std::memset(zeros, 0, sizeof zeros);
        std::memset(ones, 0xFF, sizeof ones);
        bool errZeros = false, errOnes = false;
        // The returned value initialises the new object directly, without a temporary in between,
        // so it is built over the prepared memory. The last case is passed before the first.
        const Factors* a = new (zeros) Factors(CombinationTotals::CombinationFactors(
            c.action, c.combination, errZeros, round, 12, false, loads, c.last, c.first));
        const Factors* b = new (ones) Factors(CombinationTotals::CombinationFactors(
            c.action, c.combination, errOnes, round, 12, false, loads, c.last, c.first));
        EXPECT_FALSE(errZeros);
        EXPECT_FALSE(errOnes);
        EXPECT_EQ(a->First, b->First);
        EXPECT_EQ(a->Last, b->Last);
        EXPECT_EQ(a->Count, b->Count);
        // Compared member by member rather than as one block, since padding bytes between members
        // need not match.
        EXPECT_EQ(std::memcmp(&a->Factor, &b->Factor, sizeof a->Factor), 0);
        EXPECT_EQ(std::memcmp(&a->LongTerm, &b->LongTerm, sizeof a->LongTerm), 0);
        EXPECT_EQ(std::memcmp(&a->Case, &b->Case, sizeof a->Case), 0);
        EXPECT_EQ(std::memcmp(&a->CaseFactor, &b->CaseFactor, sizeof a->CaseFactor), 0);
        EXPECT_EQ(std::memcmp(&a->CaseLongTerm, &b->CaseLongTerm, sizeof a->CaseLongTerm), 0);
        // and reads as a result cleared beforehand: 0 past the cases taking part
        const Factors empty;
        for (int i = a->Count; i < 80; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_EQ(a->Case[k], 0);
            EXPECT_EQ(a->CaseFactor[k], 0.0);
            EXPECT_FALSE(a->CaseLongTerm[k]);
        }
        for (int n = 1; n <= 80; ++n) {
            // The first Count entries of Case list the numbers of the cases taking part. A number
            // not found there must have the factor of a default-built result and no long-term
            // mark.
            const bool part = std::find(a->Case.begin(), a->Case.begin() + a->Count, n) != a->Case.begin() + a->Count;
            if (!part) {
                EXPECT_EQ(std::memcmp(&a->Factor[n], &empty.Factor[n], sizeof(double)), 0) << n;
                EXPECT_FALSE(a->LongTerm[n]) << n;
            }
        }
        a->~Factors();
        b->~Factors();
    }
}

TEST(CombinationTotals, FactorAndCreepTextsDifferingLateAreReadApart)
{
    // factor texts that differ in their last character only, and creep
    // texts where only the unseasoned one differs from case to case: at
    // each moisture content every case has the factor its own texts give
    const char* factors[] = {"1.2341", "1.2342", "1.2341", "1.2343", "1.2342", "0.0001", "0.0002"};
    // The seasoned text is 2 for every case, so cases that look alike by that text differ by this
    // one. 2.0001 and 2.0002 differ in the last character, and 2 is the beginning of both.
    const char* unseasoned[] = {"2", "3", "2.0001", "2.0002", "3", "2", "1"};
    const int count = static_cast<int>(std::size(factors));
    TDynamicLoadData loads;
    for (int n = 1; n <= count; ++n) {
        loads.PutBaseLoads(n, QStringLiteral("U"), QStringLiteral("1"), QString(), QString(), QStringLiteral("2"),
                           QString::fromLatin1(unseasoned[n - 1]), QString(), true);
        loads.PutCFstr(1, n, QString::fromLatin1(factors[n - 1]), QStringLiteral("PS1"));
    }
    TMemData timber;
    timber.Mat_ = QStringLiteral("T");
    for (double moisture : {12.0, 15.0, 18.5, 25.0, 30.0}) {
        SCOPED_TRACE(moisture);
        bool err = false;
        const auto f = CombinationTotals::CombinationFactors(Deflect, 1, err, timber, moisture, false, loads, count, 1);
        EXPECT_FALSE(err);
        ASSERT_EQ(f.Count, count);
        for (int n = 1; n <= count; ++n) {
            SCOPED_TRACE(n);
            bool unused = false;
            // The expected value comes from the single getters, GetCF times GetJ2, asked for this
            // one case; the product must agree to the bit.
            const double j2 = loads.GetJ2(n, 1, moisture, unused);
            const double expected = loads.GetCF(1, n, QStringLiteral("PS1"), unused) * j2;
            EXPECT_EQ(std::memcmp(&f.Factor[n], &expected, sizeof expected), 0) << f.Factor[n] << " " << expected;
            EXPECT_EQ(f.LongTerm[n], j2 > 1.0);
        }
    }
}

TEST(CombinationTotals, TotalsAlongATableGiveWhatEachPointGivesWhateverItsValues)
{
    // a member laid out by the load application, its table values then
    // written through its points: steps at some points only, zeros of
    // either sign, totals that are their long-term sums, sums cancelling
    // to 0, values and factors that overflow, and NaN. The totals and
    // shares along the table are those of each point on its own (a copy
    // of the list holds its values itself), bit for bit.
    ScriptedPrompts prompts;
    const int cases = 5;
    enum class Creep { Some, All, None };
    auto givenLoads = [&](Creep creep, const char* const* factors) {
        TDynamicLoadData loads;
        for (int n = 1; n <= cases; ++n) {
            const bool creeps = creep == Creep::All || (creep == Creep::Some && n % 2 == 0);
            loads.PutBaseLoads(n, QStringLiteral("U"), QStringLiteral("1.5"), QString(), QStringLiteral("T"),
                               creeps ? QStringLiteral("2") : QStringLiteral("1"), QString(), QString(), true);
            loads.PutCFstr(1, n, QString::fromLatin1(factors[n - 1]), QStringLiteral("PS1"));
        }
        loads.PutNumOfBaseLoadCases(cases);
        loads.PutNumOfCombinations(QStringLiteral("PS1"), 1);
        return loads;
    };
    const char* finite[] = {"1.25", "0", "0.7", "1.1", "2"};
    // 1e300 times a value of 1e308 exceeds the range of a double and gives infinity; infinities of
    // opposite sign then add to NaN.
    const char* huge[] = {"1e300", "1.5", "1e300", "0", "3"};
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // the value of case c (left, or right of a step) at point k: 0 for most
    // right values
    auto valueAt = [&](int pattern, int k, int c, bool right) -> double {
        switch (pattern) {
        case 0: // as applied
            return 0.0;
        // At point 3, case 1 the left value is 3 x 0.5 + 1 = 2.5 and the right one is -2.5. Points
        // 0, 5 and 10 have -0.0 on the left, which shows whether the sign of a zero survives.
        case 1: // steps at every third point, one side cancelling the other
            if (right)
                return k % 3 == 0 ? -(k * 0.5 + c) : (k % 3 == 1 ? -0.0 : 0.0);
            return k % 5 == 0 ? -0.0 : k * 0.5 + c;
        case 2: // no steps, every left sum its long-term sum when all creep
            return right ? 0.0 : (k + 1) * 0.3 * (c % 2 ? 1.0 : -1.0);
        // Points 2 and 3 hold minus infinity and NaN on the left, points 6 and 4 infinity and NaN
        // on the right. 1e308 is close to the largest double, about 1.8e308, so adding two such
        // cases overflows.
        default: // overflow and NaN at a few points
            if (right)
                return k == 4 ? nan : (k == 6 ? inf : (k % 4 == 1 ? 1.0e308 : 0.0));
            return k == 2 ? -inf : (k == 3 ? nan : (k % 4 == 0 ? 1.0e308 : k - 4.5));
        }
    };
    TMemData timber;
    timber.Mat_ = QStringLiteral("T");
    // part of one block of sixteen points, and rows of two and three
    // blocks: the members, their divisions a span and the fewest and most
    // points laid out
    struct Laid {
        const char* members;
        int divisions;
        std::size_t fewest, most;
    };
    // The layouts give rows that fit one block, need two (25 to 32 points) and need three (33 to
    // 48). The bounds are asserted after the layout, so a change in how points are placed cannot
    // quietly move a row into another group.
    for (const Laid& layout : {Laid{"3000", 1, 2, 16}, Laid{"3000 4000", 4, 2, 16}, Laid{"3000 4000", 14, 25, 32},
                               Laid{"3000 4000 3500", 12, 33, 48}}) {
        LoadEngineContext ctx;
        ContSpanRec spans;
        VariablesArray vars;
        vars[spc] = 600;
        bool err = false;
        NewKelvraApld::disect_spans(ctx, QString::fromLatin1(layout.members), spans, vars, err, 0.0, 1, true);
        const TDynamicLoadData applied = givenLoads(Creep::Some, finite);
        TCurLoadList first, second;
        // second is handed over before first here, and it is first that the load application below
        // receives.
        LoadLists::SetUpDynamicLoads(&applied, nullptr, err, second, first, false, nullptr, vars);
        NewKelvraApld::ApplyAllLoadsInput in;
        for (int c = 1; c <= cases; ++c)
            in.BaseCaseList << QString::number(c);
        in.FirstLoads = &first;
        in.Spans = spans;
        in.Variables = vars;
        in.E = 10000;
        in.I = 1.0e8;
        in.Divisions = layout.divisions;
        PointList laid;
        NewKelvraApld::ApplyAllLoads(ctx, in, laid, err);
        ASSERT_FALSE(err);
        ASSERT_GE(laid.size(), layout.fewest);
        ASSERT_LE(laid.size(), layout.most);
        // A non-null column means the points read their values from the shared table, which is the
        // case this test is for.
        ASSERT_NE(laid.front().IntAct[Shear].Values.column(), nullptr);
        for (int pattern = 0; pattern < 4; ++pattern) {
            // Pattern 0 keeps the values of the load application. The others overwrite shear,
            // moment and deflection through the points, at 1 to 5 and, deflection apart, at 81 to
            // 85.
            if (pattern > 0) {
                int k = 0;
                for (PointRec& p : laid) {
                    for (ActType a : {Shear, Moment, Deflect}) {
                        for (int c = 1; c <= cases; ++c) {
                            // Multiplying by a + 1 gives each action its own numbers, so reading
                            // the column of another action would show.
                            p.IntAct[a].Values[c] = valueAt(pattern, k, c, false) * (a + 1);
                            if (a != Deflect)
                                p.IntAct[a].Values[80 + c] = valueAt(pattern, k, c, true) * (a + 1);
                        }
                    }
                    ++k;
                }
            }
            for (Creep creep : {Creep::Some, Creep::All, Creep::None}) {
                for (const char* const* factors : {finite, huge}) {
                    const TDynamicLoadData loads = givenLoads(creep, factors);
                    for (ActType a : {Shear, Moment, Deflect}) {
                        for (bool rightOnly : {false, true}) {
                            SCOPED_TRACE(testing::Message() << "points " << laid.size() << " pattern " << pattern
                                                            << " creep " << int(creep) << " huge " << (factors == huge)
                                                            << " action " << int(a) << " right only " << rightOnly);
                            const auto f = CombinationTotals::CombinationFactors(a, 1, err, timber, 12, false, loads,
                                                                                 cases, 1);
                            std::vector<double> totals;
                            CombinationTotals::GetTotalsAtPoints(a, 1, rightOnly, f, laid, totals);
                            // Copying detaches the values from the table, which the null column
                            // below confirms, so GetTotalAtPt reads values held by the point
                            // itself.
                            PointList each = laid;
                            ASSERT_EQ(each.front().IntAct[a].Values.column(), nullptr);
                            ASSERT_EQ(totals.size(), laid.size());
                            for (std::size_t i = 0; i < laid.size(); ++i) {
                                SCOPED_TRACE(i);
                                const double one = CombinationTotals::GetTotalAtPt(a, 1, rightOnly, f, each[i]);
                                EXPECT_EQ(std::memcmp(&one, &totals[i], sizeof one), 0) << one << " " << totals[i];
                                const double shareAlong = laid[i].LoadRat[1][a];
                                const double shareEach = each[i].LoadRat[1][a];
                                // Byte comparison also accepts two NaN values with the same bits,
                                // which == would call different.
                                EXPECT_EQ(std::memcmp(&shareAlong, &shareEach, sizeof shareEach), 0)
                                    << shareAlong << " " << shareEach;
                            }
                        }
                    }
                }
            }
        }
        EXPECT_FALSE(err);
    }
}

TEST(CombinationTotals, FactorsReadAgainFollowEveryChangeOfWhatTheyAreReadFrom)
{
    // The same call again and again, each time after one change to what
    // the factors are read from (or none): every result is the one the
    // texts give read one by one, error included.
    const int count = 12;
    TDynamicLoadData loads;
    for (int n = 1; n <= count; ++n) {
        loads.PutBaseLoads(n, QStringLiteral("U"), QStringLiteral("1"), QString(), QString(),
                           n % 3 ? QStringLiteral("2") : QStringLiteral("1"), QStringLiteral("3"), QString(), true);
        // Cases 4, 8 and 12 start with factor 0. The LS1 factors of the next line are there for
        // contrast: the calls below pass false for the limit state and must not pick up their 1.5.
        loads.PutCF(1, n, QStringLiteral("PS1"), n % 4 == 0 ? 0.0 : 1.0 + 0.1 * n);
        loads.PutCF(1, n, QStringLiteral("LS1"), 1.5);
    }
    TMemData member;
    member.Mat_ = QStringLiteral("T");
    member.RoundTimber = true;
    member.J9_ = 1.25;
    // The steps below change moisture, last, member and loads through references, so a step
    // affects the ones after it as well.
    double moisture = 12.0;
    int last = count;
    const QString ps1 = QStringLiteral("PS1");
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The order matters, as changes add up. The bad text x at case 7 is followed by a repeat
    // without change, then the case is switched off and on again before a good text is put back:
    // the error must come, stay, go, return and go again.
    const Change changes[] = {
        {"none", [] {}},
        {"a factor text", [&] { loads.PutCFstr(1, 5, QStringLiteral("1.7"), ps1); }},
        {"a factor text to 0", [&] { loads.PutCFstr(1, 6, QStringLiteral("0"), ps1); }},
        {"a factor text that is no number", [&] { loads.PutCFstr(1, 7, QStringLiteral("x"), ps1); }},
        {"none, with the error", [] {}},
        {"the case of that text no longer calculated", [&] { loads.PutBaseCalculate(7, false); }},
        {"that case calculated again", [&] { loads.PutBaseCalculate(7, true); }},
        {"the factor text back", [&] { loads.PutCFstr(1, 7, QStringLiteral("1.2"), ps1); }},
        {"a seasoned creep text", [&] { loads.PutBasej2S(2, QStringLiteral("2.5")); }},
        {"a creep text of a case without factor", [&] { loads.PutBasej2S(4, QStringLiteral("2.25")); }},
        {"a creep text that is no number", [&] { loads.PutBasej2S(3, QStringLiteral("?")); }},
        {"the creep text back", [&] { loads.PutBasej2S(3, QStringLiteral("1")); }},
        {"an unseasoned text, read at 20 %", [&] { loads.PutBasej2US(9, QStringLiteral("2.75")); moisture = 20.0; }},
        {"the moisture", [&] { moisture = 28.0; }},
        {"an unseasoned text, read at 28 %", [&] { loads.PutBasej2US(11, QStringLiteral("1.5")); }},
        {"a seasoned text, not read at 28 %", [&] { loads.PutBasej2S(11, QStringLiteral("2.5")); }},
        {"a case no longer calculated", [&] { loads.PutBaseCalculate(10, false); }},
        {"the case calculated again", [&] { loads.PutBaseCalculate(10, true); }},
        {"a case without factor no longer calculated", [&] { loads.PutBaseCalculate(4, false); }},
        {"a case without factor calculated again", [&] { loads.PutBaseCalculate(4, true); }},
        {"j9", [&] { member.J9_ = 1.5; }},
        {"not round", [&] { member.RoundTimber = false; }},
        {"not timber", [&] { member.Mat_ = QStringLiteral("S"); }},
        {"fewer cases", [&] { last = 8; }},
        {"a case more", [&] { last = 9; }},
        {"the last case no longer calculated", [&] { loads.PutBaseCalculate(9, false); }},
        {"none at the end", [] {}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        // Deflection and shear take turns, so a result kept from the preceding call belongs to the
        // other action.
        for (ActType a : {Deflect, Shear}) {
            SCOPED_TRACE(a);
            bool err = false;
            const auto f = CombinationTotals::CombinationFactors(a, 1, err, member, moisture, false, loads, last, 1);
            // Creep and j9 multiply a deflection alone, the first for timber and the second for
            // round timber. At the start case 1 gives 1.1 x 2 x 1.25 = 2.75 for deflection and 1.1
            // for shear.
            const bool crept = a == Deflect && member.Mat_ == u"T";
            const bool round = a == Deflect && member.RoundTimber;
            bool expectedError = false;
            int taking = 0;
            for (int n = 1; n <= 80; ++n) {
                SCOPED_TRACE(n);
                double expected = 0.0;
                bool longTerm = false;
                // A case past last or not calculated is not read at all, so a bad text there
                // raises no error.
                if (n <= last && loads.GetBaseCalculate(n)) {
                    const double factor = loads.GetCF(1, n, ps1, expectedError);
                    // j2 is read just for cases with a factor other than 0, which is why the creep
                    // text of case 4 plays no part. It is read for shear too: the value is not
                    // multiplied by it, but the long-term mark and a possible error come from it.
                    if (factor != 0.0) {
                        const double j2 = loads.GetJ2(n, 1, moisture, expectedError);
                        expected = factor;
                        if (crept)
                            expected *= j2;
                        if (round)
                            expected *= member.J9_;
                        longTerm = j2 > 1.0;
                        ASSERT_LT(taking, f.Count);
                        EXPECT_EQ(f.Case[static_cast<std::size_t>(taking)], n);
                        ++taking;
                    }
                }
                EXPECT_EQ(std::memcmp(&f.Factor[n], &expected, sizeof expected), 0) << f.Factor[n] << " " << expected;
                EXPECT_EQ(f.LongTerm[n], longTerm);
            }
            EXPECT_EQ(f.Count, taking);
            // The flag starts false for each call, so an unchanged repeat has to report the error
            // again.
            EXPECT_EQ(err, expectedError);
        }
    }
}
