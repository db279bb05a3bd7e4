/*
 * Checks timber members point by point and turns the actions of a load combination into ratios of
 * stress or action to what the section may carry. CHECKTimberMember caches the combination factors
 * and walks the points in position order through Check_at_pt, which sets restraint lengths, then
 * allowables, then the ratios; support bearings follow, as they read end forces left by the
 * points. Modification factors travel in the shared TMemData, so a setter has to run before the
 * product that reads its factor. The context carries the bending stability result through a run of
 * same-sign moments, which is why the point order matters.
 */
#include "engine/timber/ZAVU1720.h"

#include "engine/timber/ZAVU1684.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/CombinationTotals.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/RestraintSegments.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/newkelvrapars.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompTimber.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace ZAVU1720 {

namespace {

// Three times 22/7. With d * d / 16000 it gives three quarters of a circle's area in thousands of
// mm2, so force over this value is the peak shear stress of a round section. For d = 200 it is
// 23.57, and 0.75 x (22/7) x 100 x 100 / 1000 is the same.
constexpr double kRoundShearFactor = 66.0 / 7.0;   // 9.428571428571428572
// Larger than the 3.1415926 used in FindMcrForContinuousRestraint by about 0.04 percent;
// exchanging one for the other shifts slenderness results slightly.
constexpr double kPiSeventh = 22.0 / 7.0;           // 3.142857142857143

// Halves to even, as RealToInt, without its general checks on the common
// path; values outside the int range give 0.
inline int roundInt(double v)
{
    // The negated range test also sends NaN to 0, because NaN fails both comparisons. It has to
    // come before the cast, which is undefined for values a long long cannot hold.
    if (!(v > -2147483648.0 && v < 2147483647.0))
        return 0;
    long long i = static_cast<long long>(v);   // toward zero
    double diff = v - static_cast<double>(i);
    if (diff == 0.0)
        return static_cast<int>(i);
    // Negative input is moved to the integer below, so that diff is a positive fraction and one
    // rounding test serves both signs: -2.3 becomes i = -3, diff = 0.7, and is then raised to -2.
    if (diff < 0.0) {
        i -= 1;
        diff += 1.0;
    }
    // On an exact half only an odd i is raised: 2.5 stays 2, 3.5 becomes 4, and -2.5, held here as
    // -3 and 0.5, becomes -2.
    if (diff > 0.5 || (diff == 0.5 && (i & 1) != 0))
        ++i;
    return static_cast<int>(i);
}

// Property records are positional, counted from 1. A change in the column order of the data would
// load values into the wrong fields without an error here.
double word(const QString& line, int n)
{
    return KelvraCompString::Str_to_Real(KelvraCompString::ExtractWords(n, 1, line));
}

void info(const QString& text) { newkelvrawerr::KELVRAShowMessage(text); }

// k7 by bearing length (mm).
constexpr std::array<std::pair<int, double>, 6> kK7 = {
    {{12, 1.75}, {25, 1.40}, {50, 1.20}, {75, 1.15}, {125, 1.05}, {150, 1.00}}};
// g31 by the number of members acting together, 1..10.
constexpr std::array<double, 10> kG31 = {1.00, 1.14, 1.20, 1.24, 1.26, 1.28, 1.30, 1.31, 1.32, 1.33};
// k20 (and J9) by pole diameter: other species / radiata pine.
constexpr std::array<int, 8> kPoleDiameters = {75, 100, 125, 150, 175, 200, 225, 250};
// Lines up by index with kPoleDiameters. SetK20andJ9 interpolates between neighbouring entries, so
// the three arrays must keep the same length and order.
constexpr std::array<double, 8> kK20Other = {0.80, 0.90, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00};
constexpr std::array<double, 8> kK20Radiata = {0.70, 0.75, 0.80, 0.85, 0.90, 0.95, 1.00, 1.00};

// rho coefficients c, e1 (on E/F), e2 (on the load ratio): [limit state][unseasoned][compression]
constexpr double kRhoCoeff[2][2][2][3] = {
    {{{24.72, -0.4798, -0.061}, {17.72, -0.4083, -0.074}}, {{18.63, -0.4353, -0.11}, {13.82, -0.3669, -0.146}}},
    {{{14.71, -0.4798, -0.061}, {11.39, -0.4083, -0.074}}, {{11.63, -0.4353, -0.11}, {9.29, -0.3669, -0.146}}}};

// The position of a grade here is its column in kRhoTable. A grade not listed falls to the last
// column in S1Simple.
constexpr std::array<const char*, 12> kRhoGrades = {"F2", "F3", "F4", "F5", "F7", "F8", "F11", "F14", "F17", "F22",
                                                   "F27", "F34"};
// Rows 0 and 1 are the bending values at a moisture of 15 or less and of 25 or more; rows 2 and 3
// are the same pair for compression. S1Simple interpolates within a pair.
constexpr double kRhoTable[4][12] = {
    {0.78, 0.80, 0.84, 0.88, 0.91, 0.95, 1.00, 1.04, 1.08, 1.13, 1.18, 1.23},
    {0.87, 0.90, 0.93, 0.97, 1.01, 1.05, 1.09, 1.14, 1.17, 1.22, 1.27, 1.32},
    {0.85, 0.88, 0.91, 0.95, 0.98, 1.01, 1.06, 1.10, 1.13, 1.18, 1.22, 1.26},
    {1.01, 1.04, 1.07, 1.11, 1.15, 1.18, 1.22, 1.27, 1.30, 1.35, 1.39, 1.44}};

// G25 at beta = 1, 0.5, 0, -0.5, -1: without / with torsional restraint.
constexpr std::array<double, 5> kG25Beta = {1.0, 0.5, 0.0, -0.5, -1.0};
constexpr std::array<double, 5> kG25Free = {3.1, 4.1, 5.5, 7.3, 8.0};
// The last two entries are equal, which agrees with InterPolateG25 returning 14 directly for beta
// below -0.5 with torsional restraint.
constexpr std::array<double, 5> kG25Torsion = {6.3, 8.2, 11.1, 14.0, 14.0};

// Indexed by SpanCondition, 0 to 5, for the text of an error message. The order has to follow the
// condition numbers, since conditions 2 and 4 are also treated elsewhere as starting with a
// cantilever.
const QString kSpanConditionNames[6] = {
    QStringLiteral("Overhang Condition only"), QStringLiteral("Simple span condition"),
    QStringLiteral("LHE Cantilever - Simple Span"), QStringLiteral("Continuous Span Condition"),
    QStringLiteral("LHE Cantilever - Continuous Span"), QStringLiteral("User Defined Spans")};

// The sign is kept on purpose: a negative length marks a cantilever, and callers that need the
// size take the absolute value. A span number outside 1 to 9 gives 0, which callers treat as no
// span.
double spanLength(const ContSpanRec& s, int n)
{
    return n >= 1 && n <= 9 ? s.Cont_span[n] : 0.0;
}

// End of span n from the member start (mm).
double spanEnd(const ContSpanRec& s, int n)
{
    // Lengths are added without their sign, so a leading cantilever still moves the position
    // forward: spans of -1000 and 3000 put the end of span 2 at 4000. Span 0 gives 0, the member
    // start, which lets callers ask for the start of span n as the end of n - 1.
    double at = 0.0;
    for (int i = 1; i <= std::min(n, 9); ++i)
        at += std::abs(s.Cont_span[i]);
    return at;
}

bool isCantilever(const ContSpanRec& s, int n) { return spanLength(s, n) < 0; }

// The cached factors of combination K, or null outside a member check.
const CombinationCache* cached(const TimberAxis& A, int K)
{
    // Slots are indexed by the combination number itself, so slot 0 is unused and 15 combinations
    // need 16 slots. A null result is normal and tells the caller to ask the load data directly.
    if (!A.Ctx || K < 1 || std::size_t(K) >= A.Ctx->Combinations.size())
        return nullptr;
    const CombinationCache& c = A.Ctx->Combinations[std::size_t(K)];
    return c.Valid ? &c : nullptr;
}

// The numbers must follow the order of the acts array in fillCache; cachedMoments also reads slot
// 2 directly as the moment totals. Other actions give -1 and take the uncached route.
int cacheSlot(ActType act)
{
    switch (act) {
    case Axial: return 0;
    case Shear: return 1;
    case Moment: return 2;
    case Deflect: return 3;
    default: return -1;
    }
}

// Uses the combination totals prepared by fillCache when there are some and otherwise works them
// out from the load data. The point is passed as modifiable because the calculation leaves values
// on it that later steps read, such as the load ratios used for rho.
double totalAt(const TimberAxis& A, ActType act, int K, PointRec& P)
{
    const int slot = cacheSlot(act);
    if (const CombinationCache* c = cached(A, K); c && slot >= 0)
        return CombinationTotals::GetTotalAtPt(act, K, false, c->Totals[std::size_t(slot)], P);
    bool err = false;
    return CombinationTotals::GetTotalAtPt(act, K, false, err, *A.Mem, A.Mem->Moisture_, A.Mem->UseLS_, P,
                                           *A.Loads, A.BaseCases, 1);
}

double momentAtPoint(const TimberAxis& A, int K, PointRec& P)
{
    return totalAt(A, Moment, K, P);
}

// The index n is not checked here; callers keep it within 1 to 80, the range that fillCache
// writes.
double strengthFactor(const TimberAxis& A, int K, int n)
{
    if (const CombinationCache* c = cached(A, K))
        return c->Strength[n];
    bool err = false;
    return A.Loads->GetCF(K, n, A.strengthType(), err);
}

// Reads the factors of one combination once, so that the point loop does not ask the load data
// again for each point. Combinations outside 1 to 15 are left uncached and are served by the
// direct calls.
void fillCache(const TimberAxis& A, int K)
{
    if (!A.Ctx || K < 1 || K > 15)
        return;
    // Grown to full size on the first call, so that filling later combinations does not move slots
    // already filled.
    if (A.Ctx->Combinations.size() < 16)
        A.Ctx->Combinations.resize(16);
    CombinationCache& c = A.Ctx->Combinations[std::size_t(K)];
    const TMemData& mem = *A.Mem;
    bool err = false;
    c.K1 = A.Loads->GetK1(K, A.strengthType(), err);
    for (int n = 1; n <= std::min(A.BaseCases, 80); ++n) {
        c.Strength[n] = A.Loads->GetCF(K, n, A.strengthType(), err);
        c.Service[n] = A.Loads->GetCF(K, n, A.serviceType(), err);
        c.J2[n] = A.Loads->GetJ2(n, K, mem.Moisture_, err);
    }
    // The position in this array is the slot that cacheSlot returns; the two have to be changed
    // together.
    const ActType acts[4] = {Axial, Shear, Moment, Deflect};
    for (int i = 0; i < 4; ++i)
        c.Totals[std::size_t(i)] = CombinationTotals::CombinationFactors(acts[i], K, err, mem, mem.Moisture_, mem.UseLS_,
                                                                         *A.Loads, A.BaseCases, 1);
    // The moments along the member are worked out on first use by cachedMoments; clearing the flag
    // stops values of an earlier fill from being served.
    c.MomentsKnown = false;
    c.Valid = true;
}

// The moment of combination K at every point, from the cache (null
// outside a member check). Working them out leaves on each point what
// GetTotalAtPt leaves there.
const std::vector<double>* cachedMoments(const TimberAxis& A, int K)
{
    if (!cached(A, K) || !A.Points)
        return nullptr;
    CombinationCache& c = A.Ctx->Combinations[std::size_t(K)];
    // A changed number of points forces a new calculation, but changed values at the same count do
    // not. Actions of the base cases must therefore stay fixed while the cache is in use.
    if (!c.MomentsKnown || c.Moments.size() != A.Points->size()) {
        CombinationTotals::GetTotalsAtPoints(Moment, K, false, c.Totals[2], *A.Points, c.Moments);
        c.MomentsKnown = true;
    }
    return &c.Moments;
}

// The moment of combination K at a position, linear between points.
double momentAtPosition(const TimberAxis& A, int K, double pos)
{
    // Relies on the points being in ascending position. Positions are compared without sign
    // because a negative dist marks a support, not a place before the start.
    PointList& pts = *A.Points;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const double x = std::abs(pts[i].dist);
        // The first point at or beyond pos closes the interval. With 10 kNm at 1000 and 20 kNm at
        // 2000, a position of 1500 gives 15. At the first point there is no left neighbour, so its
        // own moment is returned.
        if (x >= pos) {
            const double m = momentAtPoint(A, K, pts[i]);
            if (x == pos || i == 0)
                return m;
            const double x0 = std::abs(pts[i - 1].dist);
            const double m0 = momentAtPoint(A, K, pts[i - 1]);
            return x == x0 ? m : m0 + (m - m0) * (pos - x0) / (x - x0);
        }
    }
    // A position past the last point takes that point's moment; an empty list gives 0.
    return pts.empty() ? 0.0 : momentAtPoint(A, K, pts.back());
}

// The restraint segment of one edge around P and the moments at its ends.
struct Segment {
    // m and o are the start and end of the segment in mm from the member start, Mm and Mo the
    // moments there. restraintSegment fills the struct by position, so the order of the fields
    // matters.
    double m = 0.0;
    double o = 0.0;
    double Mm = 0.0;
    double Mo = 0.0;
};

// Without needMoments the end moments are left 0 (the moment diagram is
// walked only when asked for, or when battens sit at contraflexure points).
Segment restraintSegment(const TimberAxis& A, int K, const PointRec& P, bool tensionEdge, bool topEdge,
                         bool centred, bool needMoments = true)
{
    // Battens placed at contraflexure points need the moment diagram to find their positions, so
    // in that case it is walked even when the caller does not want the end moments.
    const bool walk = needMoments || A.Res->PlaceBattensAtCFPoint;
    RestraintSegments::BattenInput in;
    in.Point = &P;
    in.Spans = *A.Spans;
    in.Member = *A.Mem;
    in.Loads = walk ? A.Loads : nullptr;
    in.BaseCaseCount = A.BaseCases;
    in.Combination = K;
    in.LimitState = A.Mem->UseLS_;
    in.Moisture = A.Mem->Moisture_;
    in.Points = walk ? A.Points : nullptr;
    // The position goes in without sign, while in.Point still carries the signed distance by which
    // a support is recognised.
    in.Position = std::abs(P.dist);
    in.TopFirst = topEdge;
    in.TensionFirst = tensionEdge;
    in.Centred = centred;
    in.Restraints = *A.Res;
    in.Moments = walk ? cachedMoments(A, K) : nullptr;
    bool err = false;   // an error inside the segment search is ignored
    TSegmentMoments second, first;
    TSegment secondSeg, firstSeg;
    // The search answers for two edges. The one asked for through TopFirst and TensionFirst comes
    // back in first and firstSeg; the other edge's result is not used.
    RestraintSegments::SetBattenLocations(in, err, second, first, secondSeg, firstSeg);
    return {double(firstSeg.Start), double(firstSeg.End), first.AtStart, first.AtEnd};
}

// The segment on the far side of the support P stands on, from the same
// search: spacings lay their grid through the support for a point there that
// is no span end (its segment then reaches past the support and is cut at
// it); discrete restraints give the stretch just beyond the support. None
// when P is no support or its own segment already runs across it.
std::optional<Segment> otherSideSegment(const TimberAxis& A, int K, const PointRec& P, const Segment& own,
                                        bool tensionEdge, bool topEdge, bool centred)
{
    const double x = std::abs(P.dist);
    // There is nothing to compare when the point is not a support, when its own segment already
    // reaches past it, or when no member lies beyond.
    if (P.dist >= 0 || own.o > x || x >= A.Spans->TotLength)
        return std::nullopt;
    PointRec beyond = P;
    // Dropping the minus sign makes the copy an ordinary point for the search, so it no longer
    // stops at the support. With discrete restraints a step of 1 mm is needed to land in the next
    // stretch.
    beyond.dist = A.Res->DiscreteLocations ? x + 1 : x;
    Segment seg = restraintSegment(A, K, beyond, tensionEdge, topEdge, centred);
    // Only the part beyond the support belongs to the other side. The start moment has to be taken
    // again at the cut, since the one found belongs to the old start.
    if (seg.m < x) {
        seg.m = x;
        seg.Mm = momentAtPosition(A, K, x);
    }
    return seg;
}

// Gives 1.0 for one member, about 1.24 for four and 1.325 for ten, after which it stays level. The
// argument must be above 0; callers use it from 1 upwards.
double g9(double x) { return 1.475 - 0.475 / std::sqrt(std::min(x, 10.0)); }

} // namespace

SupportBearing* TimberCalcContext::bearing(int support)
{
    // Supports are numbered from 1, one more than their index. The pointer refers into the vector,
    // so it must not be kept across a resize of Bearings.
    if (support < 1 || support > int(Bearings.size()))
        return nullptr;
    return &Bearings[std::size_t(support - 1)];
}

QString TimberAxis::strengthType() const
{
    // Working stress design uses the same load type for strength and for service; limit states use
    // a separate one for each. Without member data the working stress type is returned.
    return Mem && Mem->UseLS_ ? QStringLiteral("LS1") : QStringLiteral("PS1");
}

QString TimberAxis::serviceType() const
{
    return Mem && Mem->UseLS_ ? QStringLiteral("LS2") : QStringLiteral("PS1");
}


// Builds the basic stresses in steps that depend on their order: property record, user
// multipliers, size normalisation, then a test for zero. The caller has to look at Halted
// afterwards, since a zero value is reported but the function returns normally.
void SetBasicWorkingStresses(MaterialCodeTypeSet Mct, int StructuralApplication, const QString& Grade,
                             BasicStressParams& P)
{
    using namespace KelvraCompTimber;
    // the user file only for this call, whatever happens in it
    struct UserFileSwitch {
        // Taken from the current path before the constructor body switches files, so the
        // destructor can put back the state found on entry, also on the early return below.
        bool wasUser;
        explicit UserFileSwitch(bool on)
            : wasUser(timberFilePath(QString()).endsWith(QLatin1String(UserTimberFile)))
        {
            if (on)
                SetUserTimberFile();
        }
        ~UserFileSwitch()
        {
            if (wasUser)
                SetUserTimberFile();
            else
                ClearUserTimberFile();
        }
    } fileSwitch(P.UseUserFile);

    // These grade names are read from the in-grade data even when InGrade is off, and then under
    // the species name MGP instead of the caller's species.
    const bool mgp = Grade == u"MGP10" || Grade == u"MGP12" || Grade == u"MGP15";
    const QString species = mgp && !P.InGrade ? QStringLiteral("MGP") : P.Species;
    QString line;
    if (P.InGrade || mgp)
        line = ReadInGradeGradeProperties(Mct, P.DataPath, species, Grade, P.LimitState);
    else
        line = ReadFGradeProperties(Mct, P.DataPath, Grade, P.LimitState, P.SoftWood);
    WorkStressRec& b = P.Basic;
    b.F_b = word(line, 1);
    b.F_t = word(line, 2);
    b.F_s = word(line, 3);
    b.F_c = word(line, 4);
    b.Y_mod = word(line, 5);
    b.G_mod = word(line, 6);
    b.F_p = word(line, 7);
    b.F_sj = word(line, 8);
    // Applied before the size normalisation, so both act together, and before the test for zero,
    // so a multiplier of 0 is caught too. Shear, bearing and joint shear have no multiplier.
    if (P.UseMultipliers) {
        b.Y_mod *= P.MultE;
        b.F_b *= P.MultFb;
        b.F_c *= P.MultFc;
        b.F_t *= P.MultFt;
    }
    WorkStressRec& c = P.Capacity;
    if (P.LimitState) {
        // Goes by InGrade alone and uses the caller's species, unlike the property record above,
        // which also follows the MGP grade names.
        const QString f = P.InGrade ? ReadInGradeCapacityFactors(Mct, P.DataPath, P.Species, StructuralApplication)
                                    : ReadFGradeCapacityFactors(Mct, P.DataPath, P.Species, StructuralApplication);
        c.F_b = word(f, 1);
        c.F_t = word(f, 2);
        c.F_s = word(f, 3);
        c.F_c = word(f, 4);
        c.Y_mod = word(f, 5);
        c.G_mod = word(f, 6);
        c.F_p = word(f, 7);
        // The joint shear factor is word 9 here, while the stress itself is word 8 of its own
        // record; word 8 of this record is not read.
        c.F_sj = word(f, 9);
    } else {
        // Unit factors let shared formulas multiply by the capacity factor in both design methods;
        // CheckBearingStrength depends on this.
        c.F_b = c.F_t = c.F_s = c.F_c = c.F_p = c.F_sj = c.Y_mod = c.G_mod = 1.0;
    }
    P.Moisture = QString::number(GetTimberMoisture(Mct, P.DataPath, P.Species));
    P.Density = QString::number(GetTimberDensity(Mct, P.DataPath, P.Species));
    if (!P.FifthPropertyGrade.isEmpty())
        P.FifthProperty = SolveCrossingGrade(Mct, P.DataPath, P.FifthPropertyGrade, P.LimitState);
    if (P.InGrade || mgp) {
        // The size tables are looked up by a text key, so the dimension is first rounded to a
        // whole number.
        const QString depthKey = QString::number(roundInt(P.Depth));
        const QString widthKey = QString::number(roundInt(P.Width));
        const QString d = GetDepthNormalisation(Mct, P.DataPath, species, Grade, depthKey);
        const QString w = GetWidthNormalisation(Mct, P.DataPath, species, Grade, widthKey);
        // factor n multiplies the n-th value of the record in this order
        double* const fields[8] = {&b.F_b, &b.F_t, &b.F_s, &b.F_c, &b.F_p, &b.F_sj, &b.Y_mod, &b.G_mod};
        for (int i = 0; i < 8; ++i) {
            // A record with fewer words than fields leaves the remaining values unscaled, because
            // a missing word counts as 1.0. A 0 that is present in the record does pass through
            // and is caught by the test below.
            P.DepthNorm[std::size_t(i)] = KelvraCompString::WordCnt(d) > i ? word(d, i + 1) : 1.0;
            P.WidthNorm[std::size_t(i)] = KelvraCompString::WordCnt(w) > i ? word(w, i + 1) : 1.0;
            *fields[i] *= P.DepthNorm[std::size_t(i)] * P.WidthNorm[std::size_t(i)];
        }
    }
    const std::pair<double, const char*> tested[8] = {
        {b.F_b, "F'b"}, {b.F_t, "F't"}, {b.F_s, "F's"}, {b.F_c, "F'c"},
        {b.Y_mod, "E"}, {b.G_mod, "G"}, {b.F_p, "F'p"}, {b.F_sj, "F'sj"}};
    for (const auto& [value, name] : tested) {
        // The first zero ends the test, so one message appears even if several values are 0. The
        // values are later divided by or used as allowables, which is why the calculation is
        // halted here.
        if (value == 0.0) {
            info(QLatin1String(name) + QStringLiteral(" was calculated to be 0 for ") + Grade + QLatin1Char(' ')
                 + P.Species + QStringLiteral(".\nCheck this grade properties before continuing."));
            P.Halted = true;
            return;
        }
    }
}

// Chooses the moisture factor from the state of the timber at installation and in service. The
// branch order matters: the LVL and EMC branches are reached only for a moisture of 15 or less.
void SetK4(TMemData& Mem)
{
    const double a = std::min(Mem.Depth_, Mem.Width_);
    double& k4 = Mem.K_[4];
    if (Mem.Moisture_ > 15 && !Mem.TimberRemainsGreen) {
        // Timber that dries in service gains strength, less so in thick pieces. A least dimension
        // of 50 gives 1.15 - 0.04 = 1.11; at 100 the formula gives 0.99 and the lower limit of 1.0
        // takes over.
        k4 = a > 38 ? std::max(1.0, 1.15 - 0.000016 * a * a) : 1.15;
    } else if (Mem.Moisture_ > 15) {
        k4 = 1.0;
    } else if (Mem.IsLVL) {
        // LVL has its own factors, and this branch also sets j6 for stiffness and a milder factor
        // for tension and shear. At an EMC of 20 they are 0.85, 0.9 and 0.9; at 15 or below all
        // three are 1.0.
        k4 = std::min(1.0, std::max(0.7, 1.45 - 0.03 * Mem.EMC));
        Mem.j6 = std::min(1.0, std::max(0.8, 1.3 - 0.02 * Mem.EMC));
        Mem.K4_Tens_Shear = std::min(1.0, std::max(0.8, 1.3 - 0.02 * Mem.EMC));
    } else if (Mem.UseLS_ && Mem.EMC > 15) {
        // Falls from 1.0 at an EMC of 15 to the floor of 0.7 at 25; an EMC of 20 gives 0.85.
        k4 = std::max(0.7, 1.0 - 0.3 * (Mem.EMC - 15) / 10.0);
    } else {
        k4 = 1.0;
    }
}

void SetK5(TMemData& Mem)
{
    // In working stress design this factor carries the reduction for damp service that SetK4
    // carries in limit states, so the two do not reduce the same member twice. An EMC of 20 gives
    // about 0.82.
    if (!Mem.UseLS_ && Mem.Moisture_ <= 15 && Mem.EMC >= 16 && Mem.EMC <= 24)
        Mem.K_[5] = std::max(0.6410256410256411, 1.0 - 0.3589743589743589 * (Mem.EMC - 15) / 10.0);
    else
        Mem.K_[5] = 1.0;
}

void SetK6(TMemData& Mem)
{
    Mem.K_[6] = Mem.ApplyTemperatureKFactor ? 0.9 : 1.0;
}

// Longer bearings get less increase, and from 150 mm there is none. Between table entries the
// value is linear: 60 mm lies between 50 (1.20) and 75 (1.15) and gives 1.18.
double SetK7(int L)
{
    if (L >= 150)
        return 1.0;
    if (L <= 12)
        return 1.85;
    for (std::size_t i = 1; i < kK7.size(); ++i) {
        if (kK7[i].first >= L) {
            const auto [l0, k0] = kK7[i - 1];
            const auto [l1, k1] = kK7[i];
            return k0 + (k1 - k0) * double(L - l0) / double(l1 - l0);
        }
    }
    return 1.0;
}

void SetK9(TMemData& Mem, const PointRec& Point, const ContSpanRec& Spans, const TResData& Res,
           const VariablesArray& Vars)
{
    // Glued laminated members take no load sharing, and K_[8] keeps its earlier value on this
    // path.
    if (Mem.IsGLUELAM) {
        Mem.K_[9] = 1.0;
        return;
    }
    const double n = Vars[lams];
    // the g31 table ends at 1 and 10 members; beyond, the nearer end
    Mem.K_[8] = kG31[std::size_t(std::clamp(roundInt(n), 1, 10) - 1)];
    const double L = spanLength(Spans, Point.SN);
    double s = Vars[spc];
    // fewer than one member acting together shares nothing: g(1) = 1
    const double gn = n >= 1.0 ? g9(n) : 1.0;
    // Starts from the factor of the members acting together (gn) and moves toward that of the
    // whole system (gf) as the spacing becomes small against the span. With n = 2, five elements,
    // s = 600 and L = 3000: 1.139 + (1.325 - 1.139) x 0.6 = 1.25. A single element ends up at gn.
    if (L > 0) {
        const int m = Res.NumberofElements_;
        const double f = m < 2 ? 1.0 : n * m;
        if (f == 1.0)
            s = 0.0;
        // Limits the spacing to half the span, because beyond that the share 1 - 2s/L would turn
        // negative.
        if (L < 2 * s)
            s = roundInt(L / 2.0);
        const double gf = f >= 1.0 ? g9(f) : 1.0;
        Mem.K_[9] = std::max(gn + (gf - gn) * (1.0 - 2.0 * s / L), gn);
    } else if (L < 0 && s > 0) {
        // Cantilevers use their own overhang factors, reduced with the ratio of spacing to length
        // and never below 1.
        Mem.K_[9] = std::max(Mem.OHFactors[6] - s * Mem.OHFactors[7] / (2.0 * std::abs(L)), 1.0);
    } else {
        Mem.K_[9] = 1.0;
    }
}

void SetK11(TMemData& Mem)
{
    Mem.K_[11] = 1.0;
    Mem.K11_Tens = 1.0;
}

// Three bands that meet at their limits: 1.0 up to x = 10, a straight line down to 0.5 at 20, then
// 200 over x squared. x = 15 gives 0.75 and x = 25 gives 0.32. A slenderness of 0 means no
// buckling, so no reduction.
double SetK12(double rho, double S)
{
    if (S == 0.0)
        return 1.0;
    const double x = rho * S;
    double k = 1.0;
    if (x <= 10)
        k = 1.0;
    else if (x <= 20)
        k = 1.5 - 0.05 * x;
    else
        k = 200.0 / (x * x);
    // GetKfactorCombined halts the calculation on a factor of 0, so a result that has shrunk to
    // exactly 0 must not leave here.
    return k == 0.0 ? 1.0 : k;
}

// Interpolates on the pole diameter and stores the same value twice: K_[20] enters the strength
// product and J9_ the deflection sum. A radiata pole of 110 lies between 0.75 and 0.80 and gives
// 0.77.
void SetK20andJ9(TMemData& Mem)
{
    const auto& col = Mem.RadiataPine_ ? kK20Radiata : kK20Other;
    const int D = Mem.AvgDiameter_;
    double v = col[0];
    if (D <= 75) {
        v = col[0];
    } else if (D >= 250) {
        v = col[7];
    } else {
        std::size_t i = 1;
        // Stops at the first table diameter not below D. The two end cases are handled before, so
        // i - 1 and i are valid neighbours.
        while (i < 7 && D > kPoleDiameters[i])
            ++i;
        v = col[i - 1] + (col[i] - col[i - 1]) * double(D - kPoleDiameters[i - 1])
                / double(kPoleDiameters[i] - kPoleDiameters[i - 1]);
    }
    Mem.K_[20] = v;
    Mem.J9_ = v;
}

void SetK21(TMemData& Mem)
{
    // The factors stand for the loss from shaving, so an unshaved pole gets 1.0 throughout. They
    // have to be written in both cases, as values of an earlier member could remain.
    if (!Mem.PoleShaved_) {
        Mem.K21Axial = Mem.K21Shear = Mem.K21Moment = Mem.K21AxialT = 1.0;
        return;
    }
    const bool r = Mem.RadiataPine_;
    Mem.K21Axial = r ? 0.90 : 0.95;
    Mem.K21Shear = 1.0;
    Mem.K21Moment = r ? 0.75 : 0.85;
    Mem.K21AxialT = r ? 0.75 : 0.85;
}

// Needs rhoC on the point, so it runs after the bending stability step has set or copied it. The
// factors for the two axes go to K12_, where the compression allowables pick them up.
void SetAxialK12(PointRec& Point, const ContSpanRec& Spans, TMemData& Mem, bool& Halt)
{
    // At the member start and at the support ending the point's span there is no free column
    // length. A length of 0 makes SLENDERNESS return 1, which leads to a k12 of 1 unless rhoC
    // exceeds 10.
    if (Point.dist == 0 || (Point.dist < 0 && std::abs(Point.dist) == spanEnd(Spans, Point.SN))) {
        Point.LX = 0;
        Point.LY = 0;
    }
    Point.s2 = SLENDERNESS('X', Mem, Halt, Point.LX);
    if (Halt)
        return;
    Mem.K12_[LA_Xaxis_] = SetK12(Point.rhoC, Point.s2);
    Point.s3 = SLENDERNESS('Y', Mem, Halt, Point.LY);
    if (!Halt)
        Mem.K12_[LA_Yaxis_] = SetK12(Point.rhoC, Point.s3);
}

// Multiplies the factors that apply to one kind of stress. The return value includes stability,
// round timber and system factors, while Product holds just the factors numbered up to 11, which
// is what the axial allowable needs because its buckling factors are applied later per axis.
double GetKfactorCombined(int Kase, StressType Action, double& Product, bool& Halt, const TDynamicLoadData& Loads,
                          TMemData& Mem, bool NotchInMiddleThird)
{
    constexpr int k12X = 121;
    constexpr int k12Y = 122;
    static constexpr int bend[] = {1, 2, 4, 5, 6, 9, 12};
    static constexpr int tensionOrShear[] = {1, 2, 4, 5, 6};
    static constexpr int compression[] = {1, 2, 4, 5, 6, k12X, k12Y};
    static constexpr int bearing[] = {1, 2, 4, 5, 6, 7};
    static constexpr int joint[] = {1, 2, 4, 5, 6, 12};
    static constexpr int parallel[] = {1, 2, 6};
    std::span<const int> list;
    switch (Action) {
    case Fbend: list = bend; break;
    case Ftens:
    case Fshear: list = tensionOrShear; break;
    case Fcomp: list = compression; break;
    case FcPerp: list = bearing; break;
    case FjntShr: list = joint; break;
    case Fcpar:
        // With working stresses the list stays empty here and the factor product remains 1.0.
        if (Mem.UseLS_)
            list = parallel;
        break;
    default: break;
    }
    // a local product: the output may alias the member data
    double product = 1.0;
    Product = 1.0;
    double result = 1.0;
    double kx = 1.0;
    double ky = 1.0;
    for (int c : list) {
        double v = 0.0;
        if (c == k12X)
            v = kx = Mem.K12_[LA_Xaxis_];
        else if (c == k12Y)
            v = ky = Mem.K12_[LA_Yaxis_];
        else if (c == 4 && Mem.IsLVL && Mem.Moisture_ < 25 && Mem.EMC > 15 && (Action == Fshear || Action == Ftens))
            v = Mem.K4_Tens_Shear;
        else if (c == 11 && Action == Ftens)
            v = Mem.K11_Tens;
        else
            v = Mem.K_[c];
        // The bending stability factor counts for joint shear only where the notch lies in the
        // middle third of the span.
        if (c == 12 && Action == FjntShr && !NotchInMiddleThird)
            v = 1.0;
        // A zero factor would make an allowable 0 and the ratios meaningless, so it is named in a
        // message and the calculation stops. Product then keeps its 1.0, so the caller has to test
        // Halt before using either result.
        if (v == 0.0) {
            QString text;
            if (c == k12X)
                text = QStringLiteral("k12 about the X-Axis was calculated or entered as 0.\nCalculation process halted.");
            else if (c == k12Y)
                text = QStringLiteral("k12 about the Y-Axis was calculated or entered as 0.\nCalculation process halted.");
            else
                text = QStringLiteral("k%1 was calculated or entered as 0.\nCalculation process halted.").arg(c);
            newkelvrawerr::KELVRAMessageDlg(text, mtWarning, mbOK, 0);
            Halt = true;
            return 0.0;
        }
        result *= v;
        if (c <= 11)
            product *= v;
    }
    if (Mem.RoundTimber) {
        if (Action == Fbend)
            result *= Mem.K_[20] * Mem.K21Moment * Mem.K_[22];
        else if (Action == Ftens)
            result *= Mem.K_[20] * Mem.K21AxialT;
        else if (Action == Fshear)
            result *= Mem.K_[20] * Mem.K21Shear;
    }
    Product = product;
    if (Action == Fcomp)
        result = product * std::max(kx, ky);
    // The range test guards the index into KsysS_, which holds the system factors of combinations
    // 1 to 15.
    if (Loads.GetSFcheckLC_(Kase, Action) && Kase >= 1 && Kase <= 15)
        result *= Mem.KsysS_[Kase];
    return result;
}

void SetLastMoment(TimberCalcContext& Ctx, double MomentAtPoint)
{
    // Storing 0 makes the next point open a new moment region in SetAllowableTimberStresses.
    Ctx.LastMoment = MomentAtPoint;
}

namespace {

// Keeps the stability result of the point that governs a moment region, so the other points of the
// region can take it over. A field added here must be added to takeRegion as well.
void keepRegion(const TMemData& Mem, const PointRec& P, RegionValues& R)
{
    R.HasComplex = (Mem.Complex_ || Mem.UseInGrade_) && P.Pcomplex.has_value();
    if (R.HasComplex)
        R.Complex = *P.Pcomplex;
    R.LBtop = P.LBtop;
    R.LBbot_ = P.LBbot_;
    R.Ltens = P.Ltens;
    R.Lcomp = P.Lcomp;
    R.LX = P.LX;
    R.LY = P.LY;
    R.s1_Simple = P.s1_Simple;
    R.s1_Complex = P.s1_Complex;
    R.AdoptedS1 = P.AdoptedS1;
    R.s2 = P.s2;
    R.s3 = P.s3;
    R.rho = P.rho;
    R.rhoC = P.rhoC;
}

// Overwrites the lengths that SetLateralRestraints has just put on this point with those of the
// governing point. Existing complex data on the point stays when the region holds none.
void takeRegion(const TMemData& Mem, PointRec& P, const RegionValues& R)
{
    if ((Mem.Complex_ || Mem.UseInGrade_) && R.HasComplex)
        P.Pcomplex = R.Complex;
    P.LBtop = R.LBtop;
    P.LBbot_ = R.LBbot_;
    P.Ltens = R.Ltens;
    P.Lcomp = R.Lcomp;
    P.LX = R.LX;
    P.LY = R.LY;
    P.s1_Simple = R.s1_Simple;
    P.s1_Complex = R.s1_Complex;
    P.AdoptedS1 = R.AdoptedS1;
    P.s2 = R.s2;
    P.s3 = R.s3;
    P.rho = R.rho;
    P.rhoC = R.rhoC;
}

} // namespace

namespace {

// GetKfactorCombined of bending, shear, compression (its k1..k11 product),
// tension and joint shear in one pass, multiplied in the same order; false
// (nothing written) when a factor is 0, so that the caller reports it.
bool combinedFactorsAtOnce(int Kase, const TDynamicLoadData& Loads, const TMemData& Mem, bool NotchInMiddleThird,
                           ActArray<double>& Kprod)
{
    const double k1 = Mem.K_[1], k2 = Mem.K_[2], k4 = Mem.K_[4], k5 = Mem.K_[5], k6 = Mem.K_[6];
    const double k9 = Mem.K_[9], k12 = Mem.K_[12];
    const double kx = Mem.K12_[LA_Xaxis_], ky = Mem.K12_[LA_Yaxis_];
    const bool lvl = Mem.IsLVL && Mem.Moisture_ < 25 && Mem.EMC > 15;
    // LVL in damp service uses a separate moisture factor for tension and shear, under the same
    // conditions as in GetKfactorCombined; the two tests have to agree.
    const double k4ts = lvl ? Mem.K4_Tens_Shear : k4;
    // This tests more than a given action may need, for example k12 for a joint outside the middle
    // third. That is harmless, since a false result just sends the caller through the factor by
    // factor route, which decides what is really used.
    if (k1 == 0.0 || k2 == 0.0 || k4 == 0.0 || k5 == 0.0 || k6 == 0.0 || k9 == 0.0 || k12 == 0.0 || kx == 0.0
        || ky == 0.0 || k4ts == 0.0)
        return false;
    const double common = k1 * k2 * k4 * k5 * k6;
    const double ts = k1 * k2 * k4ts * k5 * k6;
    double bend = common * k9 * k12;
    double shear = ts;
    double tension = ts;
    double joint = NotchInMiddleThird ? common * k12 : common;
    if (Mem.RoundTimber) {
        bend *= Mem.K_[20] * Mem.K21Moment * Mem.K_[22];
        tension *= Mem.K_[20] * Mem.K21AxialT;
        shear *= Mem.K_[20] * Mem.K21Shear;
    }
    if (Kase >= 1 && Kase <= 15) {
        const double sys = Mem.KsysS_[Kase];
        if (Loads.GetSFcheckLC_(Kase, Fbend))
            bend *= sys;
        if (Loads.GetSFcheckLC_(Kase, Fshear))
            shear *= sys;
        if (Loads.GetSFcheckLC_(Kase, Ftens))
            tension *= sys;
        if (Loads.GetSFcheckLC_(Kase, FjntShr))
            joint *= sys;
    }
    // All results are stored together at the end. The axial entry has no buckling, round timber or
    // system factor, matching the Product output for compression in the slower route.
    Kprod[Moment] = bend;
    Kprod[Shear] = shear;
    Kprod[Axial] = common;
    Kprod[AxialT] = tension;
    Kprod[JntShear] = joint;
    return true;
}

} // namespace

// Finds the stability of the moment region the point lies in, sets the modification factors and
// fills AllowWS for the combination. SetLateralRestraints must have run for this point. Bending
// stability is worked out at the peak of a region and shared by its other points, so a fresh
// region is detected from the sign of the moment against LastMoment.
void SetAllowableTimberStresses(const TimberAxis& A, int Kase, bool& Halt, bool Search, double MomentAtPoint,
                                std::size_t PointIndex)
{
    TMemData& mem = *A.Mem;
    TimberCalcContext& ctx = *A.Ctx;
    PointList& pts = *A.Points;
    PointRec& P = pts[PointIndex];
    double M = MomentAtPoint;
    if (P.dist < 0) {
        // A support closes the region; with LastMoment at 0 the next point starts a new one.
        ctx.LastMoment = 0.0;
        if (!P.Pcomplex)
            LoadLists::AddComplexData(P);
    } else if ((M > 0 && ctx.LastMoment < 0) || (M < 0 && ctx.LastMoment > 0) || ctx.LastMoment == 0.0) {
        std::size_t e = PointIndex;
        // Looks ahead for the peak while the moment does not fall. Moments of 2, 5, 9 and 7 stop
        // at 7 and choose the point with 9; among equal values the last one is taken.
        if (Search) {
            double largest = std::abs(M);
            for (std::size_t i = PointIndex + 1; i < pts.size(); ++i) {
                const double m = std::abs(momentAtPoint(A, Kase, pts[i]));
                if (m < largest)
                    break;
                largest = m;
                e = i;
            }
            // The loop over the points has not reached the peak yet, so its restraint lengths are
            // not set for this combination and are lent by the present point. M then becomes the
            // signed moment at the peak.
            if (e != PointIndex) {
                PointRec& E = pts[e];
                E.LBtop = P.LBtop;
                E.LBbot_ = P.LBbot_;
                E.LX = P.LX;
                E.LY = P.LY;
                E.LoadRat = P.LoadRat;
                M = momentAtPoint(A, Kase, E);
            }
        }
        PointRec& E = pts[e];
        bool centred = false;
        // A positive moment compresses the top edge, so top and bottom restraint lengths change
        // roles with the sign. The load counts as applied at the tension face when that edge has
        // the closer restraints; with equal spacings this depends on the sign.
        if (M >= 0) {
            E.Lcomp = E.LBtop;
            E.Ltens = E.LBbot_;
            E.LoadAppliedTensionFace = E.LBbot_ < E.LBtop;
            centred = A.Res->TopRestCent_;
        } else {
            E.Lcomp = E.LBbot_;
            E.Ltens = E.LBtop;
            E.LoadAppliedTensionFace = E.LBbot_ >= E.LBtop;
            centred = A.Res->BotRestCent_;
        }
        momentAtPoint(A, Kase, E);   // refreshes the short-term share of the moment
        SET_k12s(A, Kase, Halt, centred, e, M);
        if (Halt)
            return;
        // The result is kept even when the point is its own peak, because the following points of
        // the same sign read it from the context.
        keepRegion(mem, E, ctx.Region);
        if (Search && e != PointIndex)
            takeRegion(mem, P, ctx.Region);
        ctx.LastMoment = M;
    } else {
        // Same sign as before: the point reuses the result of the region's peak without a new
        // search.
        takeRegion(mem, P, ctx.Region);
        ctx.LastMoment = M;
    }

    // Comes after both region branches, since it needs the rhoC and the lengths they leave on the
    // point.
    SetAxialK12(P, *A.Spans, mem, Halt);
    if (Halt)
        return;
    SetK9(mem, P, *A.Spans, *A.Res, *A.Vars);
    SetK4(mem);
    SetK5(mem);
    SetK6(mem);
    SetK11(mem);
    if (mem.RoundTimber) {
        SetK20andJ9(mem);
        SetK21(mem);
    }
    PtNrec* notch = P.PNotchData.empty() ? nullptr : &P.PNotchData.front();
    if (notch) {
        const int t = RealToInt::truncToInt(std::abs(spanLength(*A.Spans, P.SN))) / 3;
        notch->NotchInMiddleThird = t <= P.dist && P.dist <= 2 * t;
    }
    bool err = false;
    const CombinationCache* cache = cached(A, Kase);
    // The load duration factor belongs to the combination and is written last before the products
    // are formed.
    mem.K_[1] = cache ? cache->K1 : A.Loads->GetK1(Kase, A.strengthType(), err);
    double product = 1.0;
    const TDynamicLoadData& loads = *A.Loads;
    const bool middleThird = notch && notch->NotchInMiddleThird;
    // one pass when no factor is 0; else factor by factor, which reports the 0
    if (!combinedFactorsAtOnce(Kase, loads, mem, middleThird, P.Kprod)) {
        P.Kprod[Moment] = GetKfactorCombined(Kase, Fbend, product, Halt, loads, mem, false);
        if (Halt)
            return;
        P.Kprod[Shear] = GetKfactorCombined(Kase, Fshear, product, Halt, loads, mem, false);
        if (Halt)
            return;
        GetKfactorCombined(Kase, Fcomp, product, Halt, loads, mem, false);
        if (Halt)
            return;
        P.Kprod[Axial] = product;
        P.Kprod[AxialT] = GetKfactorCombined(Kase, Ftens, product, Halt, loads, mem, false);
        if (Halt)
            return;
        P.Kprod[JntShear] = GetKfactorCombined(Kase, FjntShr, product, Halt, loads, mem, middleThird);
        if (Halt)
            return;
    }
    // Reported without stopping: the allowables below are still computed. The clamp keeps an
    // unexpected span condition within the table of names.
    if (P.Kprod[Moment] <= 0.0) {
        const int sc = std::clamp(A.SpanCondition, 0, 5);
        newkelvrawerr::DesignCheckErr(
            nullptr, QStringLiteral("While determining the stiffness modifier, K was found to be 0 (zero)\n")
                         + QStringLiteral("The current Load type is ") + kSpanConditionNames[sc].toUpper()
                         + QStringLiteral(" and the Load Combination Case is ") + QString::number(Kase)
                         + QStringLiteral(".\nK vals = 0 in 1720.1440)"));
    }
    const WorkStressRec& b = *A.Basic;
    const WorkStressRec& cf = *A.Capacity;
    // Slots: 0 tension, 1 bending, 3 compression without buckling, 4 and 5 compression about X and
    // Y, 2 the smaller of those, 7 shear, 8 joint shear. With working stresses they hold stresses;
    // in limit states they hold forces in kN and moments in kNm, except slot 8, which stays a
    // stress.
    WorkStressRec& w = P.AllowWS[Kase];
    if (!mem.UseLS_) {
        wsAt(w, 0) = b.F_t * P.Kprod[AxialT];
        wsAt(w, 1) = b.F_b * P.Kprod[Moment];
        wsAt(w, 3) = b.F_c * P.Kprod[Axial];
        wsAt(w, 7) = b.F_s * P.Kprod[Shear];
        wsAt(w, 8) = b.F_sj * P.Kprod[JntShear];
    } else {
        // The section is chosen in the same order for each action that has options: the net
        // section at a notch, then the net wall stud section if requested, then the full section.
        const double At = notch ? notch->Narea_
            : (mem.IsWallstud && mem.NotchApplyNetXSectFt ? mem.NotchCSA_ : mem.CSA_);
        const double Ac = notch ? notch->Narea_
            : (mem.IsWallstud && mem.NotchApplyNetXSectFc ? mem.NotchCSA_ : mem.CSA_);
        const double Z = notch ? notch->NZxx
            : (mem.IsWallstud && mem.NotchApplyNetXSectFb ? mem.NotchZxx_ : (mem.RoundTimber ? P.ROundZxx : mem.Zxx_));
        const double As = notch ? notch->Narea_ : mem.CSA_;
        // Dividing by 1000 turns N into kN; for bending, N mm becomes kNm with 1000000.
        wsAt(w, 0) = cf.F_t * b.F_t * P.Kprod[AxialT] * At / 1000.0;
        wsAt(w, 3) = cf.F_c * b.F_c * P.Kprod[Axial] * Ac / 1000.0;
        wsAt(w, 1) = Z * cf.F_b * b.F_b * P.Kprod[Moment] / 1000000.0;
        if (mem.RoundTimber) {
            const double d = std::min(mem.Depth_, mem.Width_);
            wsAt(w, 7) = kRoundShearFactor * d * d / 16000.0 * cf.F_s * b.F_s * P.Kprod[Shear];
        } else {
            // 1500 combines the 1.5 of a rectangle's peak shear with the step from N to kN: 10000
            // mm2 at 3 MPa carries 20 kN.
            wsAt(w, 7) = cf.F_s * b.F_s * P.Kprod[Shear] * As / 1500.0;
        }
        wsAt(w, 8) = cf.F_sj * b.F_sj * P.Kprod[JntShear];
    }
    wsAt(w, 4) = wsAt(w, 3) * mem.K12_[LA_Xaxis_];
    wsAt(w, 5) = wsAt(w, 3) * mem.K12_[LA_Yaxis_];
    // The weaker axis governs pure compression, which CHECK_timb_STRESS compares with this slot.
    wsAt(w, 2) = wsAt(w, 4) >= wsAt(w, 5) ? wsAt(w, 5) : wsAt(w, 4);
}

// Stability

void SetLateralRestraints(const TimberAxis& A, PointRec* Point, bool& Halt)
{
    // Turns the restraint data into buckling lengths: LBtop and LBbot_ for bending, LX and LY for
    // column action. Without a point it just checks that the bending length factor is defined.
    const ContSpanRec& spans = *A.Spans;
    TResData& res = *A.Res;
    const TMemData& mem = *A.Mem;
    int n = 1;
    if (Point)
        n = Point->SN;
    else
        n = (A.SpanCondition == 2 || A.SpanCondition == 4) ? 2 : 1;   // condition 5: span 1
    const double Ls = std::abs(spanLength(spans, n));
    // An undefined factor is reported and replaced by 1.0 in the shared restraint data, so a later
    // call finds it set; Halt is what tells the caller of this one.
    if (res.G13_[1] <= 0) {
        Halt = true;
        res.G13_[1] = 1.0;
        newkelvrawerr::DesignCheckWarn(nullptr, QStringLiteral("G13 for Bending has NOT be defined\nSee restraints - geometry data"));
    }
    if (!Point)
        return;
    PointRec& P = *Point;
    const double span1 = std::abs(spanLength(spans, 1));
    const double span2 = spanLength(spans, 2);
    // At a support on the first span the longer neighbour governs. A cantilever in span 2 has a
    // negative length and so cannot win this comparison.
    const double Lr = P.dist < 0 && P.SN == 1 ? std::max(span1, span2) : Ls;
    // The entry has two meanings. From 1 to 9 it is a number of intermediate restraints, so 2 in a
    // span of 6000 gives 6000 / 3 = 2000. Other values are a spacing, limited to the span: 600
    // stays 600, and 0 gives 0.
    auto SetLb = [&](int count) -> double {
        if (count < 1 || count > 9)
            return std::min<double>(count, Lr);
        return roundInt(Lr / (count + 1));
    };
    const double g13b = res.G13_[1];
    P.LBtop = roundInt(SetLb(res.TopRest_) * g13b);
    P.LBbot_ = roundInt(SetLb(res.BotRest_) * g13b);
    double base = Ls;
    if (P.dist > 0) {
        // Round members take 1.15 times the entered restraint spacing, without the limit by the
        // span that sawn members get below.
        if (mem.RoundTimber) {
            P.LX = roundInt(1.15 * res.XAxisRest_);
            P.LY = roundInt(1.15 * res.YaxisRest_);
            return;
        }
        P.LX = std::min(roundInt(Ls * res.G13_[2]), res.XAxisRest_);
    } else {
        // Points at supports have no column length, except on the first and last span, where the
        // longer of spans 1 and 2 is used.
        P.LX = 0;
        P.LY = 0;
        if (P.SN != 1 && P.SN != spans.NumSpans)
            return;
        base = std::max(span1, span2);
        if (res.G13_[2] <= 0) {
            newkelvrawerr::DesignCheckWarn(nullptr, QStringLiteral("G13 for X-axis has NOT be defined\nSee restraints - geometry data"));
            Halt = true;
            res.G13_[2] = 1.0;
        }
        P.LX = std::min(roundInt(base * res.G13_[2]), res.XAxisRest_);
        if (res.G13_[3] <= 0) {
            newkelvrawerr::DesignCheckWarn(nullptr, QStringLiteral("G13 for Yaxis has NOT be defined\nSee restraints - geometry data"));
            Halt = true;
            res.G13_[3] = 1.0;
        }
    }
    P.LY = std::min(roundInt(base * res.G13_[3]), res.YaxisRest_);
    // A restraint set out from the middle halves a span that is longer than one spacing and
    // shorter than two: a spacing of 2000 in a span of 3000 gives 1500.
    if (res.YCentered_ && res.YaxisRest_ < Ls && Ls < 2.0 * res.YaxisRest_)
        P.LY = RealToInt::truncToInt(Ls) / 2;
}

// Ratio of buckling length to section size for bending ('B') or for column action about an axis
// ('X', 'Y'). A length of 0 gives 1, not 0. A zero section size sets Halt, so the result must not
// be used before testing it.
double SLENDERNESS(char Axis, const TMemData& Mem, bool& Halt, double Length)
{
    const double a = std::abs(Length);
    if (a == 0.0)
        return 1.0;
    const double d = Mem.Depth_;
    const double b = Mem.EffectiveWidth_;
    switch (Axis) {
    case 'B':
        // A section wider than deep does not buckle sideways in bending; the 0 makes SetK12 return
        // 1.
        if (b > d)
            return 0.0;
        if (b == 0.0) {
            info(QStringLiteral("Effectivewidth=0 when calculating Slenderness in 1720.\nCalculation Process Halted"));
            Halt = true;
            return 0.0;
        }
        // For d = 200, b = 50 and a length of 1200 with a lamination factor of 1 this is 1.25 x
        // sqrt(96) = 12.2, the same as S1Simple gives for load on the compression edge.
        return 1.25 * std::sqrt(d * a * Mem.LamFactor_ / (b * b));
    case 'X': {
        const double r = Mem.RoundTimber ? Mem.AvgDiameter_ : d;
        if (r == 0.0) {
            info(QStringLiteral("Depth=0 when calculating Slenderness in 1720.\nCalculation Process Halted"));
            Halt = true;
            return 0.0;
        }
        return a / r;
    }
    case 'Y': {
        const double r = Mem.RoundTimber ? Mem.AvgDiameter_ : b;
        if (r == 0.0) {
            info(QStringLiteral("Effectivewidth=0 when calculating Slenderness in 1720.\nCalculation Process Halted"));
            Halt = true;
            return 0.0;
        }
        double s = a / r;
        // Vertical laminations make the member less stiff about the weak axis, which enters as a
        // longer effective length.
        if (!Mem.RoundTimber && Mem.NumVertLams_ > 1)
            s *= Mem.LamFactor_;
        return s;
    }
    default: return 0.0;
    }
}

// Restraints count as continuous when their spacing over the depth is at most 64 (b / (rho d))
// squared. With b = 45, d = 190 and rho = 1 the limit is 3.59, or about 682 mm. A rho of 0 means
// the value could not be found and gives false.
bool CheckContinuousRest(bool LoadAtTensionFace, double Ltens, double Lcomp, double rho, double d, double b)
{
    if (rho * d == 0.0 || d == 0.0)
        return false;
    const double L = LoadAtTensionFace ? Ltens : Lcomp;
    const double r = b / (rho * d);
    return 64.0 * r * r >= L / d;
}

// Linear between the tabulated moment ratios, after limiting beta to -1 to 1. Without torsional
// restraint a beta of 0.25 lies between 4.1 and 5.5 and gives 4.8.
double InterPolateG25(double beta, bool SupportTorsion)
{
    const auto& col = SupportTorsion ? kG25Torsion : kG25Free;
    if (SupportTorsion && beta < -0.5)
        return 14.0;
    beta = std::clamp(beta, -1.0, 1.0);
    // Exact table values are returned first, because the interval test below leaves out both ends.
    for (std::size_t i = 0; i < kG25Beta.size(); ++i) {
        if (beta == kG25Beta[i])
            return col[i];
    }
    for (std::size_t i = 0; i + 1 < kG25Beta.size(); ++i) {
        const double x0 = kG25Beta[i];
        const double x1 = kG25Beta[i + 1];
        if (beta < x0 && beta > x1)
            return col[i] + (col[i + 1] - col[i]) * std::abs(x0 - beta) / 0.5;
    }
    return col[2];
}

namespace {

// The nested procedures of SET_k12s share the data of one call.
struct K12Call {
    const TimberAxis& A;
    int K;
    bool& Halt;
    bool Centred;
    PointRec& P;
    double Mp;   // moment at the point (kNm)
    // Set at the start of FindS1Complex to the complex record of the point. Set_Yh_Yo, GetMcr and
    // FindMcrForContinuousRestraint use it without a test, so they must be called from there.
    ComplexRec* B = nullptr;

    TMemData& mem() const { return *A.Mem; }
    double d() const { return A.Mem->Depth_; }
    double b() const { return A.Mem->EffectiveWidth_; }
    bool torsion() const { return A.Res->SupportTorsion_; }
    // With a positive moment the top is the compression edge, so asking for compression gives true
    // and for tension false; a negative moment turns both round.
    bool topEdgeOf(bool tension) const { return (Mp >= 0) != tension; }

    // Evaluates c0 (E/F)^c1 r^c2, with row 1 for seasoned and row 2 for unseasoned timber. E/F =
    // 500 and r = 1 give about 1.25 for seasoned bending with working stresses. Input of 0 or less
    // returns 0, since the powers would fail; SetK12 then makes no reduction.
    double SolveForRho(int row, bool compression) const
    {
        const WorkStressRec& w = *A.Basic;
        const auto& c = kRhoCoeff[mem().UseLS_ ? 1 : 0][row - 1][compression ? 1 : 0];
        const double F = compression ? w.F_c : w.F_b;
        // The load ratio is left on the point when the moment or axial total is formed, so that
        // calculation has to come first for this combination.
        const double r = P.LoadRat[std::clamp(K, 1, 15)][compression ? Axial : Moment];
        if (F <= 0.0 || w.Y_mod <= 0.0 || r <= 0.0)
            return 0.0;
        return c[0] * std::pow(w.Y_mod / F, c[1]) * std::pow(r, c[2]);
    }

    // The signs tell on which side of the centre the load and the restraint lie. For load at the
    // tension face 2 Yo + Yh is +d/2, otherwise -d/2, and the critical moment of the continuous
    // case takes this sign.
    void Set_Yh_Yo(double LD, double HD) const
    {
        B->Yo = d() / 2.0;
        B->Yh = d() / 2.0;
        if (P.LoadAppliedTensionFace)
            B->Yh = -B->Yh;
        else
            B->Yo = -B->Yo;
        B->Lao = std::max(LD, HD);
    }

    double GetMcr(double L, int side, double M)
    {
        // The ratio of the smaller to the larger moment, with sign, so it stays within -1 to 1: 10
        // kNm at the point and 5 at the end give 2, turned into 0.5. An end moment near 0 counts
        // as beta 0.
        double beta = std::abs(M) > 0.001 ? Mp / M : 0.0;
        if (std::abs(beta) > 1.0)
            beta = 1.0 / beta;
        const double g25 = InterPolateG25(beta, torsion());
        mem().G_[1] = g25;
        B->G25_[side] = g25;
        B->Beta[side] = beta;
        B->Lay = L;
        // A side of no length cannot buckle, so it gets a very large moment in place of a division
        // by zero. The g25 and beta of the side are already stored by then.
        if (L == 0.0)
            return 900000000000.0;
        if (mem().LamFactor_ == 0.0 || mem().EIyy_ * mem().GJxx_ < 0.0) {
            info(QStringLiteral("M,bta,D or LamFactor=0 when calculating GetMcr in 1720.\nCalculation Process Halted"));
            Halt = true;
            return 0.0;
        }
        return std::sqrt(mem().EIyy_ * mem().GJxx_) * g25 / (L * mem().LamFactor_);
    }

    double FindMcrForContinuousRestraint(double spanLen)
    {
        // With neither edge length known there is nothing to buckle: a huge critical moment is
        // recorded and the slenderness is 0.
        if (P.Ltens == 0 && P.Lcomp == 0) {
            B->LD = B->HD = 0;
            B->LM = B->HM = 0.0;
            B->Mcr[1] = 1e20;
            return 0.0;
        }
        Set_Yh_Yo(B->LD, B->HD);
        B->Lao = std::min(B->Lao, std::abs(spanLen));
        B->Lay = B->Lao;
        B->Ymax = d() / 2.0;
        const double den = 2.0 * B->Yo + B->Yh;
        if (den == 0.0 || B->Ymax == 0.0) {
            info(QStringLiteral("Mcr[1],NumVertLams,Yo,Yh,Loa or YMax=0 when calculating McrForContiousRest in "
                                "1720.\nCalculation Process Halted"));
            Halt = true;
            return 0.0;
        }
        if (B->Lao != 0.0) {
            const double k = 3.1415926 / B->Lao;
            B->Mcr[1] = (k * k * mem().EIyy_ * (d() * d() / 4.0 + B->Yo * B->Yo) + mem().GJxx_) / den;
        } else {
            B->Mcr[1] = 1e20;
        }
        double S1 = 0.0;
        // A critical moment that is negative or practically infinite means that buckling does not
        // govern. The slenderness stays 0 and the moment is marked with -1.
        if (B->Mcr[1] > 0.0 && B->Mcr[1] < 1e20)
            S1 = std::sqrt(std::abs(1.1 * B->EIxx / (B->Mcr[1] * B->Ymax)));
        else
            B->Mcr[1] = -1.0;
        B->S1complexC10 = S1;
        return S1;
    }

    // Finds the bending slenderness from a critical elastic moment, in one of three ways:
    // continuous restraint on a single span, restraint at the supports alone, or restraints within
    // the span. P.rho must be set before, as the test for continuous restraint uses it.
    double FindS1Complex()
    {
        if (!P.Pcomplex)
            LoadLists::AddComplexData(P);
        B = &*P.Pcomplex;
        const ContSpanRec& spans = *A.Spans;
        const double total = spans.TotLength;
        const double x = std::abs(P.dist);
        const bool tensionEdge = P.LoadAppliedTensionFace;
        Segment seg = restraintSegment(A, K, P, tensionEdge, topEdgeOf(tensionEdge), Centred);
        // With NoLam_ the laminations act separately, so the stiffnesses are shared out among
        // them.
        const double lams = mem().NoLam_ && mem().NumVertLams_ > 0 ? mem().NumVertLams_ : 1.0;
        B->EIyy = mem().EIyy_ / lams;
        B->EIxx = mem().EIxx_ / lams;
        B->GJxx = mem().GJxx_ / lams;
        const double spanLen = spanLength(spans, P.SN);
        // Splits the segment at the point into the lengths on both sides, in whole mm, with the
        // end moments. The far side is cut at the member end. It is a lambda because the segment
        // may be replaced later and these values must then be taken again.
        const auto takeSides = [&](const Segment& s) {
            B->LD = RealToInt::truncToInt(x - s.m < 0 ? x : x - s.m);
            B->HD = RealToInt::truncToInt(s.o - x);
            if (x + B->HD > total)
                B->HD = RealToInt::truncToInt(total - x);
            B->LM = s.Mm;
            B->HM = s.Mo;
        };
        takeSides(seg);
        P.ContinuousRest = CheckContinuousRest(P.LoadAppliedTensionFace, P.Ltens, P.Lcomp, P.rho, d(), b());
        if (!mem().UseHalfLay && P.ContinuousRest && spans.NumSpans == 1) {
            const double S1 = FindMcrForContinuousRestraint(spanLen);
            B->S1complexC5 = S1;
            return S1;
        }
        const double edge = P.LoadAppliedTensionFace ? P.Ltens : P.Lcomp;
        double Mcr = 0.0;
        // Edge restraints no closer than the span have no effect inside it, so the critical moment
        // is based on the distance between supports.
        if (edge >= std::abs(spanLen)) {
            double Lay = seg.o - seg.m;
            for (const PointRec& q : *A.Points) {
                if (q.dist >= 0)
                    continue;
                const double s = std::abs(q.dist);
                if (isCantilever(spans, P.SN)) {
                    if (s < x)
                        continue;
                    Lay = s;
                } else if (s == x) {
                    // At a support the longer neighbouring stretch counts: a support at 3000 in a
                    // segment from 0 to 7000 gives 4000.
                    Lay = std::max(seg.o - x, x - seg.m);
                } else if (seg.m <= x && x < s) {
                    Lay = s - seg.m;
                } else if (s < x && x <= seg.o) {
                    Lay = seg.o - s;
                }
                break;
            }
            if (Lay == 0.0) {
                Mcr = 100000000.0;
            } else {
                double g26 = 0.0;
                double g27 = 0.0;
                // The coefficients depend on the kind of span, and outside cantilevers also on
                // torsional restraint at the supports. g26 scales the critical moment; g27 weighs
                // the height at which the load acts.
                if (isCantilever(spans, P.SN)) {
                    g26 = 6.4;
                    g27 = 2.0;
                } else if (spans.NumSpans == 1) {
                    g26 = torsion() ? 6.1 : 3.6;
                    g27 = torsion() ? 1.8 : 1.4;
                } else {
                    g26 = torsion() ? 6.7 : 4.2;
                    g27 = torsion() ? 2.6 : 1.7;
                }
                mem().G_[2] = g26;
                mem().G_[3] = g27;
                B->G26 = g26;
                B->G27 = g27;
                B->Lay = Lay;
                (P.LoadAppliedTensionFace ? P.Ltens : P.Lcomp) = RealToInt::truncToInt(Lay);
                if (P.dist < 0)
                    B->Lay = std::max(seg.o - x, x - seg.m);
                Set_Yh_Yo(B->LD, B->HD);
                const double Lp = B->Lay * mem().LamFactor_;
                if (Lp != 0.0 && B->GJxx > 0.0 && B->EIyy >= 0.0) {
                    const double Mcr0 = g26 * std::sqrt(B->EIyy * B->GJxx) / Lp;
                    // A load above the centre (positive Yh) lowers the critical moment and one
                    // below raises it. If GJxx or EIyy is unusable, Mcr stays 0 and is reported
                    // further down.
                    Mcr = std::abs((1.0 - g27 * (B->Yh / Lp) * std::sqrt(B->EIyy / B->GJxx)) * Mcr0);
                } else if (Lp == 0.0) {
                    Mcr = 100000.0;
                }
                B->MLocCrit = Mcr / 1000000.0;
                B->S1complexC9 = -999.0;
                if (Lp != 0.0 && b() != 0.0) {
                    const double nn = 2.4 * g27 * B->Yh / Lp;
                    // The closed form has a positive denominator only for nn below 1; otherwise
                    // the -999 set before stays as the mark for no value.
                    if (nn < 1.0)
                        B->S1complexC9 = std::sqrt(4.8 * d() * Lp / (b() * b()) / ((1.0 - nn) * g26));
                }
            }
        } else {
            if (spans.NumSpans > 1) {
                // a support buckles over the longer of its two sides
                const auto other = otherSideSegment(A, K, P, seg, tensionEdge, topEdgeOf(tensionEdge), Centred);
                if (other && seg.o - seg.m < other->o - other->m) {
                    seg = *other;
                    // The lengths and end moments taken before belong to the replaced segment, so
                    // they are read again.
                    takeSides(seg);
                }
            }
            // With half laps over the middle support of two spans, and tension restraints close
            // enough to count as continuous, half the distance on each side is used: a segment
            // from 0 to 6000 about 3000 becomes 1500 to 4500.
            if (mem().UseHalfLay && spans.NumSpans == 2 && spans.Cont_span[1] > 0 && spans.Cont_span[2] > 0
                && x == spans.Cont_span[1] && d() != 0.0 && P.rho != 0.0) {
                const double r = b() / (P.rho * d());
                if (P.Ltens / d() <= 64.0 * r * r) {
                    seg.m = (seg.m + x) / 2.0;
                    seg.o = (seg.o + x) / 2.0;
                    B->LM = momentAtPosition(A, K, seg.m);
                    B->HM = momentAtPosition(A, K, seg.o);
                    B->LD = RealToInt::truncToInt(x - seg.m);
                    B->HD = RealToInt::truncToInt(seg.o - x);
                }
            }
            // Both sides are evaluated for their g25 and beta, which are stored per side. Each
            // call also overwrites B->Lay, which is why that is set afterwards from the longer
            // side.
            B->Mcr[1] = GetMcr(B->LD, 1, B->LM);
            if (Halt)
                return 0.0;
            B->Mcr[2] = GetMcr(B->HD, 2, B->HM);
            if (Halt)
                return 0.0;
            const double Lay = std::max(B->LD, B->HD);
            B->Lay = Lay * mem().LamFactor_;
            const double lamsDiv = mem().NoLam_ && mem().NumVertLams_ > 0 ? mem().NumVertLams_ : 1.0;
            Mcr = B->Lay != 0.0 ? std::max(B->G25_[1], B->G25_[2]) / B->Lay
                    * std::sqrt(std::max(0.0, mem().EIyy_ * mem().GJxx_)) / lamsDiv
                                : 0.0;
            (P.LoadAppliedTensionFace ? P.Ltens : P.Lcomp) = RealToInt::truncToInt(Lay);
            B->MLocCrit = Mcr / 1000000.0;
        }
        B->Ymax = d() / 2.0;
        double S1 = 0.0;
        // A critical moment of 0 is reported and the slenderness stays 0, which avoids the
        // division but makes no reduction in SetK12.
        if (Mcr == 0.0 || B->Ymax == 0.0) {
            info(QStringLiteral("Mcrit =") + QString::number(Mcr, 'f', 2) + QStringLiteral("\nYmax = ")
                 + QString::number(B->Ymax, 'f', 1) + QStringLiteral("\nin 1720.1172"));
        } else {
            S1 = std::sqrt(std::abs(1.1 * B->EIxx / (Mcr * B->Ymax)));
        }
        B->S1complexC5 = S1;
        // The closed form uses the lower g25, or the other one if a side has none. It is kept next
        // to the main result and does not alter the S1 that is returned.
        double g = std::min(B->G25_[1], B->G25_[2]);
        if (g == 0.0)
            g = std::max(B->G25_[1], B->G25_[2]);
        const double lf = mem().LamFactor_;
        if (B->Lay != 0.0 && g != 0.0 && b() != 0.0) {
            B->S1ComplexC7 = std::sqrt(std::abs(4.8 * d() * B->Lay * lf / (g * b() * b())));
        } else if (B->Lay != 0.0 && b() != 0.0 && B->G26 != 0.0) {
            const double den = b() * b() * (1.0 - 2.4 * B->G27 * (d() / 2.0) / B->Lay) * B->G26;
            B->S1ComplexC7 = den != 0.0 ? std::sqrt(std::abs(4.8 * d() * B->Lay * lf / den)) : 0.0;
        } else {
            B->S1ComplexC7 = 0.0;   // a segment of no length: nothing to print
        }
        return S1;
    }

    // Works out rho for seasoned and unseasoned timber and blends them between moistures of 15 and
    // 25; a moisture of 20 lies halfway. This has to happen before FindS1Complex, which reads
    // P.rho.
    double S1Complex()
    {
        const double M = mem().Moisture_;
        const double rho1 = SolveForRho(1, false);
        const double rho2 = SolveForRho(2, false);
        const double rhoC1 = SolveForRho(1, true);
        const double rhoC2 = SolveForRho(2, true);
        if (M <= 15) {
            P.rho = rho1;
            P.rhoC = rhoC1;
        } else if (M >= 25) {
            P.rho = rho2;
            P.rhoC = rhoC2;
        } else {
            P.rho = rho1 + (rho2 - rho1) * (M - 15) / 10.0;
            P.rhoC = rhoC1 + (rhoC2 - rhoC1) * (M - 15) / 10.0;
        }
        return FindS1Complex();
    }

    // Finds the slenderness from closed formulas that depend on which edge carries the load and
    // how closely it is restrained. With rhoTable set, the table values replace a rho that
    // S1Complex left on the point, and SET_k12s then uses the table values.
    double S1Simple(bool rhoTable)
    {
        if (rhoTable) {
            std::size_t col = kRhoGrades.size() - 1;
            for (std::size_t i = 0; i < kRhoGrades.size(); ++i) {
                if (mem().Grade_ == QLatin1String(kRhoGrades[i]))
                    col = i;
            }
            const double M = mem().Moisture_;
            // The share of the unseasoned row: 0 up to a moisture of 15 and 1 from 25. Grade F11
            // at 20 gives 1.00 + 0.09 x 0.5 = 1.045 for bending.
            const double t = M <= 15 ? 0.0 : (M >= 25 ? 1.0 : (M - 15) / 10.0);
            P.rho = kRhoTable[0][col] + (kRhoTable[1][col] - kRhoTable[0][col]) * t;
            P.rhoC = kRhoTable[2][col] + (kRhoTable[3][col] - kRhoTable[2][col]) * t;
        }
        const double dd = d();
        const double bb = b();
        P.ContinuousRest = CheckContinuousRest(P.LoadAppliedTensionFace, P.Ltens, P.Lcomp, P.rho, dd, bb);
        if (bb == 0.0 || dd == 0.0) {
            info(QStringLiteral("Effectivewidth=0 when calculating Slenderness in 1720.\nCalculation Process Halted"));
            Halt = true;
            return 0.0;
        }
        const double x = std::abs(P.dist);
        // At a support the shorter side is used, unless it is 0, as at a member end, where the
        // other side counts. A segment from 2000 to 5000 about 3000 gives 1000.
        auto atSupport = [&](const Segment& s) {
            const double a = std::min(s.o - x, x - s.m);
            return a == 0.0 ? std::max(s.o - x, x - s.m) : a;
        };
        if (!P.ContinuousRest) {
            if (P.Lcomp != 0 && !P.LoadAppliedTensionFace) {
                const Segment s = restraintSegment(A, K, P, false, topEdgeOf(false), Centred, false);
                double L = std::min<double>(s.o - s.m, P.Lcomp);
                if (P.dist < 0)
                    L = atSupport(s);
                P.Lcomp = RealToInt::truncToInt(L);
                // Load on the compression edge: d = 200, b = 50 and L = 1200 give 1.25 x 4 x
                // sqrt(6) = 12.2. The length kept on the point is cut to whole mm, while the
                // formula uses the full value.
                return 1.25 * (dd / bb) * std::sqrt(std::max(0.0, L) / dd);
            }
            if (P.Ltens == 0 || !P.LoadAppliedTensionFace)
                return 0.0;
            const Segment s = restraintSegment(A, K, P, true, topEdgeOf(true), Centred, false);
            double L = std::min<double>(s.o - s.m, P.Ltens);
            if (P.dist < 0)
                L = atSupport(s);
            P.Ltens = RealToInt::truncToInt(L);
            // Load on the tension edge is less severe: the same section and length give 4^1.35 x
            // 6^0.25 = 10.2.
            return std::pow(dd / bb, 1.35) * std::pow(std::max(0.0, L) / dd, 0.25);
        }
        // A compression edge held continuously cannot move sideways, so the slenderness is 0.
        if (!P.LoadAppliedTensionFace)
            return 0.0;
        const double span = std::abs(spanLength(*A.Spans, P.SN));
        // When the compression restraints also coincide with tension restraints, the tension edge
        // formula is eased: d = 200, b = 50 and Lcomp = 1200 give 7.3 in place of 9.0. The test
        // for a zero Ltens has to come before the remainder is taken.
        if (P.Ltens != 0 && P.Lcomp != 0 && span >= P.Lcomp && P.Lcomp % P.Ltens == 0) {
            const double k = kPiSeventh * dd / P.Lcomp;
            return 1.5 * (dd / bb) / std::sqrt(k * k + 0.4);
        }
        return 2.25 * dd / bb;
    }
};

} // namespace

// Puts the bending stability factor for one point into the member data. The complex method runs
// first and the simple one second, because the second writes its own rho on the point and that one
// is used for k12.
void SET_k12s(const TimberAxis& A, int Kase, bool& Halt, bool Centred, std::size_t PointIndex, double MomentAtPoint)
{
    PointRec& P = (*A.Points)[PointIndex];
    K12Call call{A, Kase, Halt, Centred, P, MomentAtPoint};
    TMemData& mem = *A.Mem;
    if (mem.Complex_ || mem.UseInGrade_) {
        P.s1_Complex = call.S1Complex();
        if (Halt)
            return;
    }
    // I-beams have no simple formula here, so the complex value stands for both and the minimum
    // below has no effect.
    if (mem.IsIBeam_) {
        P.s1_Simple = P.s1_Complex;
    } else {
        P.s1_Simple = call.S1Simple(true);
        if (Halt)
            return;
    }
    P.AdoptedS1 = std::min(P.s1_Simple, P.s1_Complex);
    mem.K12_[LA_bend_] = SetK12(P.rho, P.AdoptedS1);
    // GetKfactorCombined reads factors by number from K_, so the bending value is stored there as
    // well.
    mem.K_[12] = mem.K12_[LA_bend_];
}

// Load sharing

namespace {

bool warningsSuppressed(const TimberAxis& A)
{
    return A.Ctx && A.Ctx->Warnings && A.Ctx->Warnings->suppressed();
}

// Warnings that are not forced stay silent once the user has chosen to ignore one. A forced
// warning is shown regardless, and if it is not ignored it turns the others back on.
void warnSharing(const TimberAxis& A, const QString& text, bool always)
{
    if (!always && warningsSuppressed(A))
        return;
    const TModalResult r = newkelvrawerr::DesignCheckWarn(nullptr, text);
    if (A.Ctx && A.Ctx->Warnings) {
        if (r == mrIgnore)
            A.Ctx->Warnings->setSuppressed(true);
        else if (always)
            A.Ctx->Warnings->setSuppressed(false);
    }
}

NewKelvraApld::LocationArray loadLocations(const TimberAxis& A, const TCurLoadRec& Load, int pllSpacing,
                                           bool& Halt)
{
    NewKelvraApld::LocationArray locs;
    bool parsed = true;
    QString text = Load.Loc;
    NewKelvraApld::AddLoadLocations(locs, pllSpacing, nullptr, Halt, false, false, Load.Typ.toQString(), *A.Spans,
                                    *A.Vars, parsed, text);
    return locs;
}

} // namespace

// A position exactly on a support belongs to the span that ends there: with spans of 3000 and
// 4000, 3000 is in span 1 and 3001 in span 2. Beyond the end the last span is returned, and the
// result is at least 1.
int GetCurrentSpan(const ContSpanRec& Spans, double x)
{
    double at = 0.0;
    for (int n = 1; n <= Spans.NumSpans && n <= 9; ++n) {
        at += std::abs(Spans.Cont_span[n]);
        if (at >= x)
            return n;
    }
    return std::max<int>(1, Spans.NumSpans);
}

// Finds the part of a concentrated load that the member keeps when crossing members spread it to
// its neighbours. The result comes from the stiffness of the crossing members against that of the
// member and is then adjusted for position and limits. Errors set Halt and return the factor
// reached so far.
double CalcG42(const TimberAxis& A, TCalcLoadReduct& Record, const TCurLoadRec& Load, double& Stiffness, bool& Halt)
{
    TMemData& mem = *A.Mem;
    VariablesArray& vars = *A.Vars;
    const ContSpanRec& spans = *A.Spans;
    double g = 1.0;
    const auto locs = loadLocations(A, Load, 0, Halt);
    if (locs.Count > 1)
        warnSharing(A, QStringLiteral("More than one point load to be reduced when determining G42"), false);
    const double x0 = locs.Count > 0 ? std::abs(locs.Pos[0]) : 0.0;
    const int n = GetCurrentSpan(spans, x0);
    const double x = x0 - spanEnd(spans, n - 1);
    const double Ls = spanLength(spans, n);
    const double spcv = vars[spc];
    double kc = 1.0;
    double kb = 1.0;
    // The stiffnesses are needed only for the complex method or a cantilever; otherwise both stay
    // 1 for the call below.
    if (mem.Complex_ || Ls < 0) {
        double Ec = 1.0;
        double Ic = 1.0;
        if (Ls < 0) {
            if (mem.BMDepth_ != 0) {
                // A cantilever fixed to a deep supporting member is less stiff than its length
                // suggests; the reduction stops at 0.25. Besides the output argument, the value is
                // written to the shared stress record.
                Stiffness = std::max(0.25, 1.0 - mem.BMDepth_ * mem.OHFactors[5] / std::abs(Ls));
                A.Basic->_G47_ = Stiffness;
                A.Basic->Kbird_ = std::pow(vars[dep] / std::pow(double(mem.BMDepth_), 1.45), 1.3) * 1000000.0;
            } else {
                Stiffness = 1.0;
                A.Basic->_G47_ = 1.0;
                A.Basic->Kbird_ = 1.0;
            }
            // When the stiffness of the fascia is given as one EI value, it goes entirely into Ec
            // with Ic = 1, as the two matter here through their product. Otherwise Ic comes from
            // the dimensions.
            if (mem.FaciaEI != 0.0) {
                Ec = mem.FaciaEI * 1000000.0;
                Ic = 1.0;
            } else if (mem.FaciaDepth_ != 0) {
                Ec = mem.FaciaGrade_;
                Ic = std::pow(double(mem.FaciaDepth_), 3) * mem.FaciaWidth_ / 12.0;
            }
        } else {
            const double crossing = mem.CMSpace_ != 0 ? mem.CMSpace_ : mem.CMWidth_;
            if (crossing < 0) {
                newkelvrawerr::DesignCheckErr(nullptr, QStringLiteral("While determining the load sharing factor 'G42' the "
                                                                      "Spacing of the Crossing Members is <= 0"));
                Halt = true;
                return g;
            }
            Ic = std::pow(double(mem.CMDepth_), 3) / 12.0 * mem.CMWidth_;
            Ec = mem.CMYMod_;
        }
        if (spcv <= 0) {
            newkelvrawerr::DesignCheckErr(nullptr, QStringLiteral("While Determining 'G42', then spacing of the members "
                                                                  "was found to be <= 0"));
            Halt = true;
            return g;
        }
        bool h1 = false;
        bool h2 = false;
        // Crossing members span the distance between the beams, the beam spans its own length, so
        // the length argument differs while both use the same function.
        kc = ZAVU1684::GetKstiff(h1, spcv, Ic, Ec);
        kb = ZAVU1684::GetKstiff(h2, std::abs(Ls), mem.Ixx_ * Stiffness, A.Basic->Y_mod);
        if (h1 || h2) {
            newkelvrawerr::DesignCheckErr(nullptr, QStringLiteral("While Determining 'G42', kb or kc was found to be <= 0"));
            Halt = true;
            return g;
        }
    }
    ZAVU1684::DistCoefficients V;
    if (Ls < 1) {
        V[1] = mem.OHFactors[1];
        V[2] = mem.OHFactors[2];
    } else {
        for (int i = 1; i <= 5; ++i)
            V[i] = mem.CompFact_[i];
    }
    g = ZAVU1684::GetConcLoadDistFactor(Record, mem.Complex_, Ls, Halt, vars, V, mem.ConDistFactStr_, mem.CMSpace_,
                                        kc, kb, roundInt(spcv));
    if (Halt)
        return g;
    // For this position of the crossing members half the sharing is lost: 0.6 becomes 0.8.
    if (mem.CMLocation_ == 2)
        g = (g + 1.0) / 2.0;
    if (g < 1.0 && mem.Complex_) {
        if (Ls > 0) {
            // Near a support the neighbours deflect little and cannot take load, so within a
            // quarter span the factor runs up to 1 at the support. For g = 0.6 it is 0.8 at an
            // eighth of the span, and the full 0.6 applies from a quarter on.
            if (x < Ls / 4.0)
                g = 1.0 - 4.0 * (x / Ls) * (1.0 - g);
            else if (x > 3.0 * Ls / 4.0)
                g = 1.0 - 4.0 * ((Ls - x) / Ls) * (1.0 - g);
        }
        if (Ls < 0)
            g = std::clamp(g, mem.OHFactors[8], std::max(mem.OHFactors[8], mem.OHFactors[9]));
        else
            g = std::clamp(g, mem.CompFact_[4], std::max(mem.CompFact_[4], mem.CompFact_[5]));
    }
    vars[g42] = g;
    return g;
}

// Finds the sharing factor for a load over part of the member's length and, for magnitudes
// containing PLL, the pressure factor that depends on the loaded area. The variables pll and g43
// are written on the way. On an error it returns 1.0, meaning no sharing.
double CalcG43(const TimberAxis& A, TCalcLoadReduct& Record, const TCurLoadRec& Load, double& Stiffness, bool& Halt)
{
    Q_UNUSED(Stiffness);
    TMemData& mem = *A.Mem;
    VariablesArray& vars = *A.Vars;
    const ContSpanRec& spans = *A.Spans;
    const double spcv = vars[spc];
    const bool pllLoad = Load.Mag.contains(QStringLiteral("PLL"), Qt::CaseInsensitive);
    const auto locs = loadLocations(A, Load, pllLoad ? roundInt(spcv) : 0, Halt);
    if (locs.Count > 2)
        warnSharing(A, QStringLiteral("More than 2 points found while determining G43"), false);
    // A load without a location covers the whole member; a single location gives an extent of no
    // length. The ends are put in order, as they may be entered from right to left.
    double xs = 0.0;
    double xe = spans.TotLength;
    if (locs.Count >= 1) {
        xs = std::abs(locs.Pos[0]);
        xe = locs.Count >= 2 ? std::abs(locs.Pos[1]) : xs;
        if (xe < xs)
            std::swap(xs, xe);
    }
    const int ns = GetCurrentSpan(spans, xs);
    const int ne = GetCurrentSpan(spans, xe);
    int span = ns;
    bool compute = true;
    // A load across several spans is assigned to the span that holds its centre. With spans of
    // 3000 and 3000, a load from 1000 to 6000 has its centre at 3500, in span 2. One from 1000 to
    // 5000 is centred on the support, so a warning follows and no sharing is computed.
    if (ns != ne) {
        const double c = xs + roundInt(std::abs(xe - xs) / 2.0);
        int holder = 0;
        int atEnd = 0;
        for (int n = ns; n <= ne; ++n) {
            const double s = spanEnd(spans, n - 1);
            const double e = spanEnd(spans, n);
            if (c > s && c < e)
                holder = n;
            if (c == e)
                atEnd = n;
        }
        if (holder != 0 && atEnd == 0) {
            span = holder;
        } else {
            warnSharing(A, QStringLiteral("Centroid of Partial Load Area defined as over a support"), true);
            compute = false;
            span = atEnd != 0 ? atEnd : ns;
        }
    }
    const double start = spanEnd(spans, span - 1);
    const double w = std::abs(spanLength(spans, span));
    if (w == 0.0) {
        newkelvrawerr::DesignCheckErr(nullptr, QStringLiteral("The Span of the element was found to be 0 when determining G43"));
        return 1.0;
    }
    // The load's ends within the chosen span, with parts outside it cut off.
    const double ds = std::max(0.0, xs - start);
    double de = std::min(w, xe - start);
    if (de == 0.0)
        de = w;
    // Set before the checks that may return early, so that no value of an earlier load is left
    // behind.
    vars[pll] = 1.0;
    vars[g43] = 1.0;
    if (pllLoad) {
        ParseResultRec r;
        const int count = newkelvrapars::expand(Load.Mag, vars, r, false);
        if (count < 1) {
            newkelvrawerr::DesignCheckErr(nullptr, r.ParsErrMsg + QStringLiteral(" - ERROR in Partial Load Area Determination"));
            return 1.0;
        }
        if (count > 1) {
            newkelvrawerr::DesignCheckErr(nullptr, QStringLiteral("Only 1 constant width load area can be defined")
                                                       + QStringLiteral(" - IN PARTIAL LOAD AREA DETERMINATION"));
            return 1.0;
        }
        // The area in m2 is the loaded length times the member spacing. With 3000 and 600 it is
        // 1.8, and with fll = 1.5 the factor is 4 - 1.25 x 0.8 = 3.0. It runs from 4 at 1 m2 to
        // fll at 3 m2.
        const double area = (de - ds) * spcv / 1000000.0;
        double p = 1.0;
        if (mem.UsePll_) {
            const double f = vars[fll];
            if (area <= 1.0)
                p = 4.0;
            else if (area <= 3.0)
                p = 4.0 - std::abs((4.0 - f) / 2.0 * (area - 1.0));
            else
                p = f;
        }
        vars[pll] = p;
    }
    // Placed after the area factor, which is still wanted when the centre lies over a support.
    if (!compute)
        return 1.0;
    // without a fascia, or after a bad crossing spacing, a unit stiffness pair
    double Ec = 1.0;
    double Ic = 1.0;
    auto crossing = [&]() {
        const double s = mem.CMSpace_ != 0 ? mem.CMSpace_ : mem.CMWidth_;
        if (s < 0) {
            newkelvrawerr::DesignCheckErr(nullptr, QStringLiteral("While determining the Load sharing factor, G43, the "
                                                                  "Spacing of the Crossing Members is <= 0"));
            return false;
        }
        return true;
    };
    bool crossingOk = true;
    if (spanLength(spans, span) < 0) {
        double Ef = 1.0;
        double If = 1.0;
        if (mem.FaciaEI != 0.0) {
            Ef = mem.FaciaEI * 1000000.0;
            If = 0.0625;
        } else if (mem.FaciaDepth_ != 0) {
            Ef = A.Basic->Y_mod;
            If = std::pow(double(mem.FaciaDepth_), 3) * mem.FaciaWidth_ / 192.0;
        }
        crossingOk = crossing();
        const double Icm = std::pow(double(mem.CMDepth_), 3) / 12.0 * mem.CMWidth_;
        const double Ecm = mem.CMYMod_;
        Ic = crossingOk ? std::max(If, Icm) : If;
        Ec = crossingOk ? std::max(Ef, Ecm) : Ef;
    } else {
        crossingOk = crossing();
        if (crossingOk) {
            Ic = std::pow(double(mem.CMDepth_), 3) / 12.0 * mem.CMWidth_;
            Ec = mem.CMYMod_;
        }
    }
    if (!crossingOk)
        return 1.0;   // no crossing stiffness to share the load with
    const double kc = ZAVU1684::GetKstiff(Halt, spcv, Ic, Ec);
    if (Halt)
        return 1.0;
    const double kb = ZAVU1684::GetKstiff(Halt, w, mem.Ixx_, A.Basic->Y_mod);
    if (Halt)
        return 1.0;
    ZAVU1684::DistCoefficients V;
    // Partial loads use the second group of five coefficients; CalcG42 uses the first.
    for (int i = 1; i <= 5; ++i)
        V[i] = mem.CompFact_[i + 5];
    double h = ZAVU1684::GetPartialLoadDistFactor(Record, mem.Complex_, w, Halt, vars, V, mem.PartDistFactStr_,
                                                  mem.CMSpace_, kc, kb, roundInt(spcv));
    if (Halt)
        return h;
    // The position of the crossing members decides how much of the sharing works: none for 1, half
    // for 2, all for 3. Another value is an error and leaves g43 at 1.
    switch (mem.CMLocation_) {
    case 1: h = 1.0; break;
    case 2: h = (h + 1.0) / 2.0; break;
    case 3: break;
    default:
        newkelvrawerr::DesignCheckErr(nullptr, QStringLiteral("The location of the Crossing member has not been defined"));
        return 1.0;
    }
    if (h < 1.0) {
        // K is the middle of the load within the span. In the outer quarters the factor runs
        // toward 1 as for a point load: w = 4000, K = 500 and h = 0.6 give 0.8.
        const double K = RealToInt::truncToInt(ds + de) / 2;
        if (spanLength(spans, span) < 0) {
            if (K < w / 2.0)
                h = 1.0 - (K / w) * (1.0 - h);
        } else if (K < w / 4.0) {
            h = 1.0 - 4.0 * (K / w) * (1.0 - h);
        } else if (K > 3.0 * w / 4.0) {
            h = 1.0 - 4.0 * ((w - K) / w) * (1.0 - h);
        }
    }
    // A load without a location on a continuous member covers more than one span, and here half
    // the sharing is dropped.
    if (spans.NumSpans > 1 && Load.Loc.trimmed().isEmpty())
        h = (h + 1.0) / 2.0;
    h = std::clamp(h, mem.CompFact_[9], std::max(mem.CompFact_[9], mem.CompFact_[10]));
    vars[g43] = h;
    return h;
}

// Goes through the load slots and stores a factor by load type: A and P are concentrated loads in
// row 2, U is a distributed load in row 3. Other types keep what the record holds.
void SetLoadReductionFactors(const TimberAxis& A, TCalcLoadReduct& Record, bool& Halt)
{
    for (int i = 1; i <= 80; ++i) {
        const TCurLoadRec* load = Record.CurLoadPtr[i];
        if (!load)
            continue;
        double stiffness = 1.0;
        const QString t = load->Typ.toQString();
        if (t == u"A" || t == u"P") {
            Record.G4_val[2][i] = CalcG42(A, Record, *load, stiffness, Halt);
        } else if (t == u"U") {
            Record.G4_val[3][i] = CalcG43(A, Record, *load, stiffness, Halt);
            // Copied at once, because the next U load overwrites the variable.
            Record._PLL[i] = (*A.Vars)[pll];
            if (Halt)
                return;
        }
    }
}

// Checks

namespace {

// A result of combination K kept at `index` of a point's values. The first
// one written makes room for those of every combination at once, rather
// than growing the values again for later ones.
double& resultSlot(ActionBlock& block, int index)
{
    // Layout of a point's values: up to 80 for the base cases, from 81 a second block, and from
    // 161 the ratio of combination K at 160 + K. Room for 15 combinations gives 175.
    constexpr int lastResult = 160 + 15;
    if (block.Values.used() < index)
        block.Values.makeRoomTo(std::max(index, lastResult));
    return block.Values[index];
}

// The usual way to read or write a ratio. Reading can also make room in the block, so it needs a
// modifiable point.
double& ratio(PointRec& P, ActType a, int K) { return resultSlot(P.IntAct[a], 160 + K); }

// Only the first notch of a point takes part in the checks.
const PtNrec* notchOf(const PointRec& P) { return P.PNotchData.empty() ? nullptr : &P.PNotchData.front(); }

} // namespace

// In limit states the action itself is returned, because the allowables are then forces. With
// working stresses kN become N and are divided by the area: 20 kN on 9000 mm2 is 2.22 MPa. The
// sign is dropped; the caller chooses tension or compression.
double FaxialStress(const PointRec& P, const TMemData& Mem, double N)
{
    if (Mem.UseLS_)
        return std::abs(N);
    const PtNrec* n = notchOf(P);
    const double A = n ? n->Narea_
        : (Mem.IsWallstud && (Mem.NotchApplyNetXSectFt || Mem.NotchApplyNetXSectFc) ? Mem.NotchCSA_ : Mem.CSA_);
    return A != 0.0 ? std::abs(N) * 1000.0 / A : 0.0;
}

double FshearStressB(const PointRec& P, const TMemData& Mem, double V)
{
    if (Mem.UseLS_)
        return std::abs(V);
    if (Mem.RoundTimber) {
        const double d = std::min(Mem.Depth_, Mem.Width_);
        // The divisor is the same expression as in the round timber capacity, so both design
        // methods use the same shear area.
        return d != 0.0 ? std::abs(V) / (kRoundShearFactor * d * d / 16000.0) : 0.0;
    }
    const PtNrec* n = notchOf(P);
    const double A = n ? n->Narea_ : Mem.CSA_;
    // Peak shear stress of a rectangle, 1.5 V / A, with kN turned into N: 10 kN on 9000 mm2 gives
    // 1.67 MPa.
    return A != 0.0 ? std::abs(V) * 1500.0 / A : 0.0;
}

double FbendStress(const PointRec& P, const TMemData& Mem, double M)
{
    if (Mem.UseLS_)
        return std::abs(M);
    const PtNrec* n = notchOf(P);
    // The order notch, wall stud, round, full section must match the one used for the limit state
    // capacity.
    const double Z = n ? n->NZxx
        : (Mem.IsWallstud && Mem.NotchApplyNetXSectFb ? Mem.NotchZxx_ : (Mem.RoundTimber ? P.ROundZxx : Mem.Zxx_));
    return Z != 0.0 ? std::abs(M) * 1000000.0 / Z : 0.0;
}

// Compares the actions at one point with the allowables of the combination and stores single and
// combined ratios. SetAllowableTimberStresses must have filled AllowWS[K] for this point just
// before, since the notch part and the tension formula also read k12 factors from the member data,
// which the next point changes.
void CHECK_timb_STRESS(const TimberAxis& A, ActArray<double>& Actions, int K, bool ShearNearSupport, PointRec& P,
                       const QString& Name)
{
    const TMemData& mem = *A.Mem;
    WorkStressRec& w = P.AllowWS[K];
    const double N = Actions[Axial];
    const double V = Actions[Shear];
    const double M = Actions[Moment];
    const double fa = FaxialStress(P, mem, N);
    const double fs = FshearStressB(P, mem, V);
    const double fb = FbendStress(P, mem, M);
    auto div = [](double a, double b) { return b != 0.0 ? a / b : 0.0; };
    // Positive axial force is tension. Compression is measured against the smaller of the two
    // buckling capacities.
    if (N != 0.0)
        ratio(P, Axial, K) = N >= 0 ? div(fa, wsAt(w, 0)) : div(fa, wsAt(w, 2));
    ratio(P, Shear, K) = 0.0;
    bool checkShear = true;
    // Points nearer to a support than 1.5 times the depth are left out of the shear check if
    // requested. With a depth of 200 the zone is 300: a point at 250 is skipped and one at exactly
    // 300 is checked. Span 0 stands for the member start.
    if (ShearNearSupport) {
        const double near = roundInt(1.5 * (*A.Vars)[dep]);
        const double x = std::abs(P.dist);
        double at = 0.0;
        for (int s = 0; s <= A.Spans->NumSpans && checkShear; ++s) {
            if (s > 0)
                at += std::abs(A.Spans->Cont_span[s]);
            if (x - at > -near && x - at < near)
                checkShear = false;
        }
    }
    PtNrec* notch = P.PNotchData.empty() ? nullptr : &P.PNotchData.front();
    if (V != 0.0 && checkShear) {
        ratio(P, Shear, K) = div(fs, wsAt(w, 7));
        if (notch)
            notch->Fs_n = fs;
    }
    if (M != 0.0)
        ratio(P, Moment, K) = div(fb, wsAt(w, 1));
    double combined = 0.0;
    // Without bending the axial ratio is the combined one. In tension the two buckling slots are
    // set to the tension value, as buckling has no meaning there.
    if (std::abs(M) <= 0.0001) {
        if (N >= 0) {
            ratio(P, Axial, K) = div(fa, wsAt(w, 0));
            wsAt(w, 4) = wsAt(w, 0);
            wsAt(w, 5) = wsAt(w, 0);
        }
        combined = ratio(P, Axial, K);
    } else if (N > 0 && !mem.UseLS_) {
        // r turns a bending stress into an equivalent tension stress. Dividing it by the system
        // factor keeps the gain from load sharing in bending, although the sum is compared with
        // the tension allowable. The second formula covers the compression edge, which the tension
        // relieves.
        double r = div(A.Basic->F_t, A.Basic->F_b);
        if (A.Loads->GetSFcheckLC_(K, Fbend) && mem.KsysS_[K] != 0.0)
            r /= mem.KsysS_[K];
        const double c1 = div(r * fb + fa, wsAt(w, 0));
        const double c2 = div(fb - fa, wsAt(w, 1));
        combined = std::max(c1, c2);
    } else if (N > 0) {
        // Slot 1 already contains the bending stability factor; multiplying the moment by it
        // cancels the reduction for the tension edge.
        const double c1 = div(mem.K_[12] * std::abs(M), wsAt(w, 1)) + div(N, wsAt(w, 0));
        // the axial term in kNm: N (kN) x Z / A (dep / 6 mm) / 1000
        const double c2 = div(std::abs(M) - N * (*A.Vars)[dep] / 6.0 / 1000.0, wsAt(w, 1));
        combined = std::max(c1, c2);
    } else if (N == 0.0) {
        combined = ratio(P, Moment, K);
    } else {
        // Buckling about X combines linearly with bending, while for Y the bending part is
        // squared. With m = 0.6, 0.3 about X and 0.5 about Y the sums are 0.9 and 0.86, so 0.9
        // counts.
        const double m = mem.UseLS_ ? div(std::abs(M), wsAt(w, 1)) : div(fb, wsAt(w, 1));
        const double c1 = m + div(fa, wsAt(w, 4));
        const double c2 = m * m + div(fa, wsAt(w, 5));
        combined = std::max(c1, c2);
    }
    ratio(P, Combined, K) = combined;
    if (notch) {
        notch->K12min = mem.K12_[LA_Xaxis_];
        notch->Pb_n = M;
        notch->Pc_n = N;
        notch->Fc_n = fa;
        notch->Ps_n = V;
        notch->Fb_n = fb;
        // In limit states fs and fb are actions and not stresses, so the stresses at the net
        // section are worked out here for the comparison with the joint strength.
        if (mem.UseLS_) {
            notch->Fs_n = div(std::abs(V) * 1500.0, notch->Narea_);
            notch->Fb_n = div(std::abs(M) * 1000000.0, notch->NZxx);
        }
        notch->Fsj_ = A.Basic->F_sj;
        if (M <= 0)
            notch->Fb_n = 0.0;
        // A slender column bends as it nears buckling. With k12 = 0.3 and a compression value of 5
        // this adds |1 - 0.6| x 5 = 2, used if it exceeds the bending stress.
        if (N < 0 && notch->K12min < 0.5) {
            notch->Fbf = std::abs((1.0 - 2.0 * notch->K12min) * notch->Fc_n);
            notch->Fb_n = std::max(notch->Fb_n, notch->Fbf);
        }
        // Shear and bending act together at a notch, with shear weighted four times, and are
        // compared with the joint strength times the notch's g40.
        notch->Fb_Fs = 4.0 * notch->Fs_n + notch->Fb_n;
        const double v = notch->g40 * wsAt(w, 8);
        if (v == 0.0) {
            info(QStringLiteral("Notch check at ") + QString::number(P.dist) + QStringLiteral(" in ") + Name
                 + QStringLiteral("\nis returning G40 = ") + QString::number(notch->g40, 'f', 2));
            notch->f_F = 0.1;
        } else {
            notch->f_F = notch->Fb_Fs / v;
        }
        ratio(P, JntShear, K) = std::max(ratio(P, JntShear, K), notch->f_F);
    }
}

// Compares the pressure under a reaction with the bearing capacity. The length for k7 is separate
// from the length of the area, because supports at member ends get no k7 increase whatever their
// length. For example, 12 kN on 45 x 90 gives 2.96 MPa.
BearingResult CheckBearingStrength(const TimberAxis& A, int K, double Reaction, int K7Length, int Members,
                                   int BearingLength, int Width, bool& Halt)
{
    BearingResult r;
    const double area = double(Width) * Members * BearingLength;
    if (area <= 0.0) {
        info(QStringLiteral("Bearing area=0 when calculating the bearing stress in 1720.\nCalculation Process Halted"));
        Halt = true;
        return r;
    }
    r.Stress = Reaction * 1000.0 / area;
    TMemData& mem = *A.Mem;
    r.K7 = SetK7(K7Length);
    // Has to be stored before the product is formed, as the factor list for bearing reads K_[7].
    // This changes the shared member data for later readers.
    mem.K_[7] = r.K7;
    double product = 1.0;
    r.KProduct = GetKfactorCombined(K, FcPerp, product, Halt, *A.Loads, mem, false);
    if (Halt)
        return r;
    r.Capacity = r.KProduct * A.Basic->F_p * A.Capacity->F_p;
    if (r.Capacity == 0.0) {
        info(QStringLiteral("Bearing capacity=0 when calculating the bearing stress in 1720.\nCalculation Process Halted"));
        Halt = true;
        return r;
    }
    r.Ratio = r.Stress / r.Capacity;
    return r;
}

// Checks each support for the given combinations and, if requested, lengthens the bearing until it
// is sufficient. It reads the end forces that Check_at_pt stored, so the points have to be done
// first.
void CheckBearingStresses(const TimberAxis& A, int First, int Last, CritRec& Crit, QString& FailedBearing, bool& Halt)
{
    TMemData& mem = *A.Mem;
    TimberCalcContext& ctx = *A.Ctx;
    const ContSpanRec& spans = *A.Spans;
    const VariablesArray& vars = *A.Vars;
    const int width = roundInt(vars[wid]) - RealToInt::truncToInt(mem.WidthUS_);
    const int members = std::max(1, roundInt(vars[lams]));
    // The loop sets K_[1] for each combination in turn; the caller's value is put back at the end,
    // which is also reached after a halt because the loops are left with break.
    const double savedK1 = mem.K_[1];
    const int supports = spans.NumSpans + 1;
    // Done before the loops take references into the vector, which a resize could invalidate.
    if (int(ctx.Bearings.size()) < supports)
        ctx.Bearings.resize(std::size_t(supports));
    const QString dtype = A.strengthType();
    for (int K = First; K <= Last && !Halt; ++K) {
        bool err = false;
        BLC_array cf;
        for (int n = 1; n <= std::min(A.BaseCases, 80); ++n)
            cf[n] = A.Loads->GetCF(K, n, dtype, err);
        mem.K_[1] = A.Loads->GetK1(K, dtype, err);
        for (int s = 1; s <= supports && !Halt; ++s) {
            bool noRecord = false;
            if (A.Engine && !NewKelvraApld::GetReactionPtr(*A.Engine, s, false, false, noRecord, A.EngineAxis))
                continue;
            SupportBearing& rec = *ctx.bearing(s);
            double E = 0.0;
            if (A.Engine) {
                const bool byPitch = mem.ModifyByPitch[K];
                E = NewKelvraApld::Reaction(*A.Engine, s, K, A.BaseCases, err, mem.Pitch_, false, byPitch, true,
                                            A.EngineAxis, cf, cf);
            }
            rec.Reaction[K] = E;
            const bool end = s == 1 || s == supports;
            // The starting length is the larger of the support's own and that of its group, ends
            // or inner supports. With neither given there is nothing to check.
            int J = std::max(rec.Length, A.Res->BearLength_[end ? 1 : 2]);
            if (J == 0)
                continue;
            rec.Width = width;
            rec.Members = members;
            rec.Depth = roundInt(vars[dep]);
            // At 150 mm SetK7 returns 1.0, so this value switches the increase off for end
            // supports.
            rec.K7Length = end ? 150 : J;
            for (;;) {
                BearingResult b;
                // Uplift puts no pressure on the bearing, so the empty result is stored with its
                // starting values and the loop ends at once.
                if (E >= 0) {
                    b = CheckBearingStrength(A, K, E, end ? 150 : J, members, J, width, Halt);
                    if (Halt)
                        break;
                }
                rec.Stress[K] = b.Stress;
                rec.Capacity[K] = b.Capacity;
                rec.Ratio[K] = b.Ratio;
                rec.K7[K] = b.K7;
                rec.KProduct[K] = b.KProduct;
                // Grows the bearing by 5 mm and tries again; longer bearings lower the pressure
                // faster than k7 falls, so this ends. The text records where it happened as K x 10
                // + support: combination 3 at support 2 gives 32.
                if (mem.CalcBearing && b.Ratio > 1.0) {
                    FailedBearing = QString::number(K * 10 + s);
                    J += 5;
                    if (!end)
                        rec.K7Length = J;
                    continue;
                }
                if (b.Ratio > Crit.BearingStress) {
                    Crit.BearingStress = b.Ratio;
                    // A bearing ratio replaces the member's overall critical value only when it is
                    // higher than what the points have produced so far.
                    if (Crit.BearingStress > Crit.CriticalValues.StressFactor_) {
                        Crit.CriticalValues.ldcase = quint8(K);
                        Crit.CriticalValues.StressFactor_ = Crit.BearingStress;
                        Crit.CriticalActionType = LatBearing;
                    }
                }
                break;
            }
            if (Halt)
                break;
            // The length found is stored for the support and its group and is the start for the
            // next combination, so it can only grow.
            rec.Length = J;
            A.Res->BearLength_[end ? 1 : 2] = std::max(A.Res->BearLength_[end ? 1 : 2], J);
            if (!mem.SupportingMemberGrade.trimmed().isEmpty()) {
                rec.CheckSupportCrushing = rec.EndAxial[K] != 0.0 || E > 0;
                // The supporting member's properties are read once per support and then kept in
                // the record; 0 means not read yet.
                if (rec.SupportFp == 0.0) {
                    BasicStressParams p;
                    p.DataPath = A.DataPath;
                    p.LimitState = mem.UseLS_;
                    p.SoftWood = mem.SoftWood_;
                    SetBasicWorkingStresses(A.Mct, mem.StructuralApplication, mem.SupportingMemberGrade, p);
                    rec.SupportFp = p.Basic.F_p;
                    rec.SupportPhi = p.Capacity.F_p;
                    if (p.Halted) {
                        Halt = true;
                        break;
                    }
                }
                // the supporting member's own F'p and capacity factor
                WorkStressRec basic = *A.Basic;
                WorkStressRec cap = *A.Capacity;
                basic.F_p = rec.SupportFp;
                cap.F_p = rec.SupportPhi;
                // A copy of the axis with pointers to local stress records, valid only inside this
                // block. The member data is still shared, so K_[7] is overwritten by these checks.
                TimberAxis support = A;
                support.Basic = &basic;
                support.Capacity = &cap;
                // The end force of the member presses over its full depth, while the reaction
                // presses over the bearing length; the higher ratio counts.
                const BearingResult axial = CheckBearingStrength(support, K, std::abs(rec.EndAxial[K]), 150, members,
                                                                 roundInt(vars[dep]), width, Halt);
                if (Halt)
                    break;
                const BearingResult reaction = CheckBearingStrength(support, K, std::max(0.0, E), 150, members, J,
                                                                    width, Halt);
                if (Halt)
                    break;
                rec.SupportAxialStress[K] = axial.Stress;
                rec.SupportAxialAllow[K] = axial.Capacity;
                rec.SupportReactStress[K] = reaction.Stress;
                rec.SupportReactAllow[K] = reaction.Capacity;
                const double at = spanEnd(spans, s - 1);
                for (PointRec& q : *A.Points) {
                    // The ratio is stored at the point standing on the support, recognised by the
                    // negative distance or by the member start.
                    if (std::abs(q.dist) == at && (q.dist < 0 || at == 0)) {
                        ratio(q, SupportCrushing, K) = std::max(axial.Ratio, reaction.Ratio);
                        break;
                    }
                }
            }
        }
    }
    mem.K_[1] = savedK1;
}

// Height of a circular arc above the line between its ends, with the radius in metres and the
// result in mm. A span of 6000 and a radius of 300 give 15 mm at midspan and 0 at both ends. A
// radius of 0 means no camber.
double calc_precamb(const TMemData& Mem, double x, double Span)
{
    const double R = Mem.CamberRatio_;
    if (R == 0.0)
        return 0.0;
    const double a = std::abs(x) / 1000.0 - std::abs(Span) / 2000.0;
    const double h = std::abs(Span) / 2000.0;
    return 1000.0 * (std::sqrt(std::max(0.0, R * R - a * a)) - std::sqrt(std::max(0.0, R * R - h * h)));
}

// Adds up the deflections of the base cases with creep and stores two ratios: against an absolute
// limit at 80 + K and against a span ratio at 160 + K. The deflection itself is returned.
double Check_Deflection(const TimberAxis& A, int K, PointRec& P, bool& Halt, bool DivideByJ6, double SpanRatioLimit,
                        double AbsoluteLimit)
{
    Q_UNUSED(Halt);
    TMemData& mem = *A.Mem;
    ActionBlock& d = P.IntAct[Deflect];
    // A limit of 0 means that none applies; both ratios are then cleared so no old values remain.
    if (SpanRatioLimit == 0.0 || AbsoluteLimit == 0.0) {
        resultSlot(d, 80 + K) = 0.0;
        resultSlot(d, 160 + K) = 0.0;
        return 0.0;
    }
    const double span = spanLength(*A.Spans, P.SN);
    bool err = false;
    // The factor is fetched for the first point checked in a combination and kept in the member
    // data for the others. It is divided by later, so 0 is replaced by 1.
    if (mem.KsysD_[K] == 0.0) {
        int lc = 0;
        mem.KsysD_[K] = A.Loads->GetDFreal_(K, lc, A.serviceType(), roundInt(std::abs(span)), *A.Vars, err);
        if (mem.KsysD_[K] == 0.0)
            mem.KsysD_[K] = 1.0;
    }
    const bool timber = mem.Mat_.isEmpty() || mem.Mat_ == u"T";
    double total = 0.0;
    double longTerm = 0.0;
    const CombinationCache* cache = cached(A, K);
    for (int i = 1; i <= std::min(A.BaseCases, 80); ++i) {
        const double cf = cache ? cache->Service[i] : A.Loads->GetCF(K, i, A.serviceType(), err);
        if (cf == 0.0)
            continue;
        double di = d.Values[i];
        if (DivideByJ6 && mem.j6 != 0.0)
            di /= mem.j6;
        const double e = cf * di;
        double j2 = cache ? cache->J2[i] : A.Loads->GetJ2(i, K, mem.Moisture_, err);
        const double j9 = mem.RoundTimber ? mem.J9_ : 1.0;
        // A creep factor above 1 marks a long-term load. Other materials do not creep, but their
        // load still goes into the long-term part, which camber and the live load option treat
        // separately.
        if (j2 > 1.0) {
            if (!timber)
                j2 = 1.0;
            longTerm += e * j2 * j9;
        }
        total += e * j2 * j9;
    }
    total /= mem.KsysD_[K];
    longTerm /= mem.KsysD_[K];
    // Camber offsets only the long-term part, so that part is taken out, reduced and added again.
    // It is applied to single spans alone.
    if (longTerm != 0.0) {
        total -= longTerm;
        if (mem.ApplyPreCamber_ && A.Spans->NumSpans == 1 && mem.CamberRatio_ != 0.0)
            longTerm -= calc_precamb(mem, P.dist, spanLength(*A.Spans, 1));
        total += longTerm;
    }
    // With this option the short-term part alone is judged. If a combination has none, the
    // long-term part is used so that the result does not vanish.
    if (mem.LL_def_ONLY_ && K != 1) {
        const double k1 = cache ? cache->K1 : A.Loads->GetK1(K, A.strengthType(), err);
        if (!timber || k1 > (mem.UseLS_ ? 0.57 : 1.0)) {
            const double rest = total - longTerm;
            total = rest == 0.0 ? longTerm : rest;
        }
    }
    // Deflections up to 0.1 mm count as none, which also avoids a division by 0. A span of 3000
    // with 10 mm gives 300, and a limit of 250 then gives the ratio 0.83.
    const double spanRatio = std::abs(total) <= 0.1 ? 0.0 : std::abs(span / total);
    resultSlot(d, 80 + K) = total / AbsoluteLimit;
    resultSlot(d, 160 + K) = spanRatio == 0.0 ? 0.0 : SpanRatioLimit / spanRatio;
    return total;
}

// Checks one point for one combination. The order is fixed: actions first, as they leave load
// ratios on the point, then restraint lengths, allowables, stress ratios, point load bearing and
// deflection, and at the end the update of the critical values, which reads them all.
void Check_at_pt(const TimberAxis& A, int K, int OtherK, bool& Halt, const PointRec* OtherPoint,
                 const TDynamicLoadData* OtherLoads, CritRec& Crit, bool ShearNearSupport, const QString& Name,
                 std::size_t PointIndex, double SpanRatioLimit, double AbsoluteLimit, bool HasLimits)
{
    PointRec& P = (*A.Points)[PointIndex];
    TMemData& mem = *A.Mem;
    ActArray<double> act;
    act[Axial] = totalAt(A, Axial, K, P);
    act[Shear] = totalAt(A, Shear, K, P);
    act[Moment] = totalAt(A, Moment, K, P);
    act[Deflect] = totalAt(A, Deflect, K, P);
    // the concentrated load at the point: the step of the shear
    double concentrated = 0.0;
    // The shear block holds the jump of each base case at 80 + n. A downward load makes the shear
    // drop, so the sign is turned to get a positive load.
    if (P.dist > 0) {
        for (int n = 1; n <= std::min(A.BaseCases, 80); ++n) {
            const double step = P.IntAct[Shear].Values[80 + n];
            if (step != 0.0)
                concentrated -= strengthFactor(A, K, n) * step;
        }
    }
    // Axial force from the other set of loads is added only at the same position. A copy of the
    // point is used because forming the total writes on it.
    if (OtherPoint && OtherLoads && OtherK > 0 && OtherPoint->dist == P.dist) {
        bool err = false;
        PointRec copy = *OtherPoint;
        act[Axial] += CombinationTotals::GetTotalAtPt(Axial, OtherK, false, err, mem, mem.Moisture_, mem.UseLS_, copy,
                                                      *OtherLoads, OtherLoads->GetNumOfBaseLoadCases(), 1);
    }
    SetLateralRestraints(A, &P, Halt);
    if (Halt)
        return;
    SetAllowableTimberStresses(A, K, Halt, true, act[Moment], PointIndex);
    if (Halt)
        return;
    CHECK_timb_STRESS(A, act, K, ShearNearSupport, P, Name);
    // Only a load pressing on the member needs bearing, so uplift and points without a bearing
    // length are left out.
    if (concentrated > 0 && P.PtLoadBearingLength > 0 && P.dist > 0) {
        P.AppliedPointLoad[K] = concentrated;
        P.CheckPointLoadBuckling = true;
        const VariablesArray& vars = *A.Vars;
        const int full = roundInt(vars[wid] * vars[lams]);
        // Without a given width the load bears on the full width of all laminations, and a given
        // width cannot exceed it: two of 45 allow 90. The member count passed below is 1 because
        // this width already includes them.
        P.PtLoadBearingWidth = P.PtLoadBearingWidth <= 0 ? full : std::min(P.PtLoadBearingWidth, full);
        const BearingResult b = CheckBearingStrength(A, K, concentrated, P.PtLoadBearingLength, 1,
                                                     P.PtLoadBearingLength, P.PtLoadBearingWidth, Halt);
        if (Halt)
            return;
        P.AppliedBearingPressure[K] = b.Stress;
        P.AllowableBearingPressure[K] = b.Capacity;
        ratio(P, ShearPointLoad, K) = b.Ratio;
        P.K_7 = b.K7;
    } else {
        P.CheckPointLoadBuckling = false;
    }
    const ContSpanRec& spans = *A.Spans;
    const double x = std::abs(P.dist);
    // Compression at a member end is kept for the crushing check of the supporting member, which
    // runs after the points.
    if ((P.dist == 0 || x == spans.TotLength) && act[Axial] < 0) {
        if (A.Ctx) {
            const int supports = spans.NumSpans + 1;
            if (int(A.Ctx->Bearings.size()) < supports)
                A.Ctx->Bearings.resize(std::size_t(supports));
            A.Ctx->bearing(P.dist == 0 ? 1 : supports)->EndAxial[K] = act[Axial];
        }
    }
    // Supports have no deflection to check, but the free end of a cantilever has one although its
    // distance is 0 or negative, so the first and last spans are asked for it.
    const bool inSpan = P.dist > 0;
    const bool cantStart = P.dist == 0 && isCantilever(spans, 1);
    const bool cantEnd = P.dist < 0 && isCantilever(spans, spans.NumSpans);
    if (HasLimits && (inSpan || cantStart || cantEnd)) {
        const double def = Check_Deflection(A, K, P, Halt, true, SpanRatioLimit, AbsoluteLimit);
        CritVals& cv = Crit.CriticalValues;
        const double absRatio = P.IntAct[Deflect].Values[80 + K];
        const double spanRatioCheck = P.IntAct[Deflect].Values[160 + K];
        if (absRatio > cv.DeflectionStressFactor) {
            cv.MaxDeflection = def;
            cv.DeflectionStressFactor = absRatio;
        }
        if (spanRatioCheck > cv.DeflectionRatioStressFactor) {
            // Gets the span over deflection back from the stored ratio: a limit of 250 and a ratio
            // of 0.83 give about 300.
            cv.MaxDeflectionRatio = SpanRatioLimit / spanRatioCheck;
            cv.DeflectionRatioStressFactor = spanRatioCheck;
        }
    }
    CombinationTotals::critsave(K, act, Crit, P);
}

// Checks a whole member for one combination, or for all of them when Combination is 0 or less. A
// halt at a point ends the run, and the bearings are then not checked.
void CHECKTimberMember(const TimberAxis& A, int Combination, bool& Halt, const THeadLabelArray& OtherLabels,
                       const THeadLabelArray& Labels, const TDynamicLoadData* OtherLoads, CritRec& Crit,
                       bool ShearNearSupport, const QString& MarkName, PointList* OtherPoints,
                       QString& FailedBearing, const QString& SkipList)
{
    TMemData& mem = *A.Mem;
    const int n = A.Loads->GetNumOfCombinations(mem.UseLS_, false);
    const int first = Combination > 0 ? Combination : 1;
    const int last = Combination > 0 ? Combination : n;
    bool err = false;
    for (int K = 1; K <= 15; ++K) {
        // Prepared for all 15 slots even if a single combination is checked, since the factor
        // product reads them by number. Without system effects they must be 1, not 0.
        if (mem.SysFact_) {
            int lc = 0;
            mem.KsysS_[K] = A.Loads->GetSFreal(K, lc, A.strengthType(), roundInt(std::abs(spanLength(*A.Spans, 1))),
                                               *A.Vars, err);
        } else {
            mem.KsysS_[K] = 1.0;
        }
    }
    const QStringList skip = SkipList.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // the factors are read once per combination; dropped again on the way out
    struct CacheScope {
        // Clears the cache on each way out, including the early return. Factors left behind would
        // otherwise be used by later calls for other loads.
        TimberCalcContext& ctx;
        ~CacheScope() { ctx.Combinations.clear(); }
    } scope{*A.Ctx};
    A.Ctx->Combinations.clear();
    for (int K = first; K <= last; ++K)
        fillCache(A, K);
    // Conditions without a cantilever ask for the first kind of limits, the others for the second.
    const int kind = (A.SpanCondition == 1 || A.SpanCondition == 3 || A.SpanCondition == 5) ? 1 : 2;
    for (int K = first; K <= last; ++K) {
        if (skip.contains(QString::number(K)))
            continue;
        double cant = 0.0;
        double ratioLimit = 0.0;
        double absLimit = 0.0;
        const bool hasLimits = CombinationTotals::SetDefLimits(K, kind, A.serviceType(), *A.Loads, cant, ratioLimit,
                                                               absLimit);
        int otherK = 0;
        // The other axis may number its combinations differently, so they are matched by label.
        // Without a match otherK stays 0 and no axial force is added.
        if (OtherLoads) {
            for (int q = 1; q <= 15; ++q) {
                if (OtherLabels[q] == Labels[K]) {
                    otherK = q;
                    break;
                }
            }
        }
        // Moves through the other list in step with this one and is not set back within a
        // combination, so both lists must be in ascending position.
        std::size_t o = 0;
        // Each combination has its own moment diagram, so the region carried over from the
        // previous one must not be used.
        A.Ctx->LastMoment = 0.0;
        for (std::size_t i = 0; i < A.Points->size(); ++i) {
            const PointRec& P = (*A.Points)[i];
            const bool cantSpan = isCantilever(*A.Spans, P.SN);
            const double f = cantSpan ? 1.0 : ratioLimit;
            const double g = cantSpan ? cant : absLimit;
            const PointRec* other = nullptr;
            if (OtherPoints) {
                while (o < OtherPoints->size() && std::abs((*OtherPoints)[o].dist) < std::abs(P.dist))
                    ++o;
                if (o < OtherPoints->size())
                    other = &(*OtherPoints)[o];
            }
            Check_at_pt(A, K, otherK, Halt, other, OtherLoads, Crit, ShearNearSupport, MarkName, i, f, g, hasLimits);
            if (Halt)
                return;
        }
    }
    CheckBearingStresses(A, first, last, Crit, FailedBearing, Halt);
}

// Combines the bending ratios of both axes where they share a point. Both members must have been
// checked before, since their moment ratios and buckling capacities are read here.
void CheckTimberBiAxial(const TimberAxis& X, const TimberAxis& Y, bool& Halt, const THeadLabelArray& LabelsX,
                        const THeadLabelArray& LabelsY, CritRec& CritY, CritRec& CritX)
{
    Q_UNUSED(Halt);
    PointList& px = *X.Points;
    PointList& py = *Y.Points;
    std::size_t i = 0;
    std::size_t j = 0;
    const int nx = X.Loads->GetNumOfCombinations(X.Mem->UseLS_, false);
    while (i < px.size() && j < py.size()) {
        // Positions are compared as whole numbers. The two ordered lists are advanced like a
        // merge, and points found in one list alone are passed over.
        const int dx = std::abs(px[i].dist);
        const int dy = std::abs(py[j].dist);
        if (dx < dy) {
            ++i;
            continue;
        }
        if (dy < dx) {
            ++j;
            continue;
        }
        PointRec& P = px[i];
        PointRec& Q = py[j];
        for (int p = 1; p <= nx; ++p) {
            int q = 0;
            for (int k = 1; k <= 15; ++k) {
                if (LabelsY[k] == LabelsX[p]) {
                    q = k;
                    break;
                }
            }
            if (q == 0)
                continue;
            const double rx = ratio(P, Moment, p);
            const double ry = ratio(Q, Moment, q);
            // Without bending about both axes there is nothing to combine, and the single-axis
            // results stand.
            if (rx == 0.0 || ry == 0.0)
                continue;
            const double N = totalAt(X, Axial, p, P);
            double value = 0.0;
            // With tension or no axial force the two ratios are simply added. In compression each
            // axis is tried as the one with the squared bending term.
            if (N >= 0) {
                value = rx + ry;
            } else {
                const double c = FaxialStress(P, *X.Mem, N);
                const double ncx = wsAt(P.AllowWS[p], 4);
                const double ncy = wsAt(P.AllowWS[p], 5);
                const double tx = ncx != 0.0 ? c / ncx : 0.0;
                const double ty = ncy != 0.0 ? c / ncy : 0.0;
                // For rx = 0.5, ry = 0.4, tx = 0.2 and ty = 0.3 the sums are 0.16 + 0.5 + 0.2 =
                // 0.86 and 0.4 + 0.25 + 0.3 = 0.95, so 0.95 is kept.
                value = std::max(ry * ry + rx + tx, ry + rx * rx + ty);
            }
            // The same value goes to both members, each under its own combination number, and must
            // be stored before critsave looks for the critical ratio.
            ratio(Q, BiAxial, q) = value;
            ratio(P, BiAxial, p) = value;
            ActArray<double> ax;
            ax[Axial] = N;
            ax[Shear] = totalAt(X, Shear, p, P);
            ax[Moment] = totalAt(X, Moment, p, P);
            CombinationTotals::critsave(p, ax, CritX, P);
            ActArray<double> ay;
            ay[Axial] = totalAt(Y, Axial, q, Q);
            ay[Shear] = totalAt(Y, Shear, q, Q);
            ay[Moment] = totalAt(Y, Moment, q, Q);
            CombinationTotals::critsave(q, ay, CritY, Q);
        }
        ++i;
        ++j;
    }
}

} // namespace ZAVU1720
