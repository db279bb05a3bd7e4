/*
 * Works out bending, shear and axial capacities of a steel member at each point and combination,
 * divides the actions by them and keeps the critical ratios. Check4100Steel makes one run cache
 * for the geometry and one cache per combination; CheckAtPoint then sums the actions, stores the
 * capacities in the point and writes the ratios, and a last pass takes the bearing at supports.
 * The ratio step reads what the capacity step left in the point, so their order is fixed.
 * Check4100SteelBiAxial needs two lists already checked this way. A failure shows a message and
 * sets Halted, which ends the point loop. Several statics are shared, so runs must not overlap.
 */
#include "engine/steel/KELVRA4100.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/RestraintSegments.h"
#include "core/load/TDynamicLoadData.h"
#include "core/maths/RealToInt.h"
#include "engine/steel/KELVRAsdes.h"
#include "engine/steel/SteelBiAxialPairs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace KELVRA4100 {

namespace {

constexpr double kPi = std::numbers::pi;
// E is fixed at 200000 in this product, so Foc and Ne, which are built on it, do not follow the
// section's own sd_ymod.
constexpr double kPi2E = 1973920.8802178717; // pi^2 x 200000

// The ratio of combination c shares the Values array with the base case actions, which are read
// from it by base case number; the offset of 160 keeps the two apart. Combination 3 is at
// Values[163]. A reference is returned, so the same call reads and writes, and c must already be
// in range.
double& ratio(PointRec& p, ActType a, int c) { return p.IntAct[a].Values[160 + c]; }

// TH is on this path for bending, shear, bearing and kt, but the axial and combined checks test
// for PR and LSB only, so there TH goes the way of the hot-rolled sections. Adding a type here
// does not add it to those tests.
bool isColdFormedPath(SteelType t) { return t == PR || t == LSB || t == TH; }

// Shows the divide-by-zero message of a block and halts.
void fail(const QString& what, bool& Halted, TKelvraApplication* app, const TKelvraScreen* screen,
          const QString& extra = QString())
{
    newkelvrawerr::KELVRAShowMessage(
        QStringLiteral("A divide by zero was encountered when calculating ") + what + QStringLiteral(" in ")
            + SteelCodeName() + extra,
        app, screen);
    // Nothing is thrown: the caller still has to return by itself after this, or it would go on to
    // the division it was guarding.
    Halted = true;
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int rnd(double v) { return RealToInt::roundHalfEvenToInt(v); }

// Words that are not numbers are dropped, so "3000 x 0 1200.4" gives 0, 1200, 3000. Duplicates
// stay. An empty text gives an empty list, which bendingCapacity tests for before it reads the
// ends.
std::vector<locrange> locationList(const QString& text)
{
    std::vector<locrange> list;
    for (const QString& w : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double v = w.toDouble(&ok);
        if (ok)
            list.push_back(rnd(v));
    }
    // bendingCapacity takes front() and back() as the first and last restraint along the member,
    // which holds only for a sorted list.
    std::sort(list.begin(), list.end());
    return list;
}

// AS4100 Table 5.2 limits as the program keeps them: (plasticity, yield)
// by element type s (1..5) and residual-stress column r (1..5).
constexpr int kTable52[6][6][2] = {
    {},
    {{}, {10, 16}, {9, 16}, {8, 15}, {8, 15}, {8, 14}},
    {{}, {10, 25}, {9, 25}, {8, 22}, {8, 22}, {8, 22}},
    {{}, {30, 45}, {30, 45}, {30, 40}, {30, 40}, {30, 35}},
    {{}, {82, 115}, {82, 115}, {82, 115}, {82, 115}, {82, 115}},
    {{}, {50, 120}, {50, 120}, {50, 120}, {42, 120}, {42, 120}},
};

// Scales a capacity in place, and only when the factor is switched on for this combination and
// kind of stress. It is applied to the AllowWS entries; the values in SteelData4100 stay
// unfactored for the interaction formulas.
void applyStrengthFactor(double& value, int c, StressType s, const TDynamicLoadData& LoadData,
                         const TMemData& MemData, const VariablesArray& DesignValues)
{
    if (!LoadData.GetSFcheck(c, s))
        return;
    int lc = c;
    bool err = false;
    // The cast is there because LoadData arrives const while the lookup is made on a non-const
    // object. lc and err are throwaway locals, so nothing the call does to them reaches the
    // caller.
    value *= const_cast<TDynamicLoadData&>(LoadData).GetSFreal(c, lc, MemData.DesStr1.toQString(),
                                                               rnd(DesignValues[spn]), DesignValues, err);
}

} // namespace

// One string for the whole process, set by SetAllowableStresses and read when a message is put
// together. It is empty until the first point has been through there.
QString& SteelCodeName()
{
    static QString name;
    return name;
}

QString codeNameFor(SteelType type)
{
    return isColdFormedPath(type) ? QStringLiteral("AS4600") : QStringLiteral("AS4100");
}

// Positions and Segments run parallel to Points by index, so the list must not be reordered or
// resized while the cache is in use. Ordered records whether the distances never fall; without it
// the searches by position would not work and the segment reuse is turned off.
TRunCache makeRunCache(const PointList& Points)
{
    TRunCache run;
    run.Positions.reserve(Points.size());
    run.Ordered = true;
    for (const PointRec& p : Points) {
        const double x = std::abs(p.dist);
        // Two points at one place still count as ordered: 0, 1000, 1000, 2000 passes, while 0,
        // 2000, 1000 does not.
        if (!run.Positions.empty() && x < run.Positions.back())
            run.Ordered = false;
        run.Positions.push_back(x);
    }
    run.Segments.resize(Points.size());
    return run;
}

namespace {

// The two ends and the quarter points in rising order: 1000 to 5000 gives 1000, 2000, 3000, 4000,
// 5000. SegmentStations and SegmentMoments both take them from here, so the values compared for
// equality are computed in exactly the same way. Start must not lie beyond End.
std::array<double, 5> stationsOf(const TSegment& Segment)
{
    const double a = Segment.Start;
    const double b = Segment.End;
    return {a, a + (b - a) / 4.0, (a + b) / 2.0, a + 3.0 * (b - a) / 4.0, b};
}

} // namespace

// For each of the five stations this keeps the index of the first position not below it, and then
// the half-open range of points strictly between the ends. With x = 0, 1000, 2000, 3000, 4000 and
// a segment from 1000 to 3000, At is 1, 2, 2, 3, 3 and the inside range is [2, 3), the point at
// 2000. x must be sorted. No moments are needed, so one result serves every combination.
TRunCache::Stations SegmentStations(const TSegment& Segment, const std::vector<double>& x)
{
    TRunCache::Stations s;
    const std::array<double, 5> t = stationsOf(Segment);
    const std::size_t n = x.size();
    // one walk along the segment, never back
    std::size_t i = std::size_t(std::lower_bound(x.begin(), x.end(), t[0]) - x.begin());
    const std::size_t first = i;
    for (int k = 0; k < 5; ++k) {
        // i carries on from the station before, which works because the stations rise. It can
        // reach n when the segment runs past the last point, and SegmentMoments handles that
        // index.
        while (i < n && x[i] < t[k])
            ++i;
        s.At[k] = i;
    }
    // the points passed that lie strictly inside: those at the start are not
    std::size_t from = first;
    // Several points may share the start position, so all of them are stepped over and not just
    // the first. If nothing is left, InsideFrom equals InsideTo and the range is empty.
    while (from < i && !(x[from] > t[0]))
        ++from;
    s.InsideFrom = from;
    s.InsideTo = from < i && x[i - 1] < t[4] ? i : from;
    return s;
}

// Reads the moments at the five stations by linear interpolation, then looks for a larger one
// among the points inside. s must have been made from this same segment and these same positions,
// since its indices are used without a further search.
TSegmentMoments SegmentMoments(const TSegment& Segment, const TRunCache::Stations& s, const std::vector<double>& x,
                               const std::vector<double>& m)
{
    TSegmentMoments r;
    // Without one moment for each position the indices mean nothing, so the default result goes
    // back.
    if (x.empty() || m.size() != x.size())
        return r;
    const std::array<double, 5> t = stationsOf(Segment);
    const std::size_t n = x.size();
    double values[5];
    for (int k = 0; k < 5; ++k) {
        const std::size_t i = s.At[k];
        // A station beyond the last point takes the last moment; nothing is extrapolated.
        if (i >= n) {
            values[k] = m.back();
        } else if (x[i] == t[k] || i == 0) {
            // A station on a point takes its moment directly. The test for i == 0 covers a segment
            // that starts before the first point, where there is no x[i - 1] to interpolate from.
            values[k] = m[i];
        } else {
            const double x0 = x[i - 1];
            // The position before i lies below the station and position i above it, so the divisor
            // is positive. With 10 at 1000 and 30 at 2000, a station at 1500 gets 10 + 20 x 500 /
            // 1000 = 20.
            values[k] = m[i - 1] + (m[i] - m[i - 1]) * (t[k] - x0) / (x[i] - x0);
        }
    }
    r.AtStart = values[0];
    r.AtQuarter = values[1];
    r.AtMiddle = values[2];
    r.AtThreeQuarters = values[3];
    r.AtEnd = values[4];
    // Chosen by magnitude but kept with its sign: ends of -40 and 30 give -40. On a tie the start
    // wins.
    r.Largest = std::abs(r.AtStart) >= std::abs(r.AtEnd) ? r.AtStart : r.AtEnd;
    // The five stations alone would miss a peak that lies between them, for instance under a point
    // load, so the points inside the segment are searched too.
    if (s.InsideFrom < s.InsideTo) {
        // the first inside point of the largest magnitude
        std::size_t best = s.InsideFrom;
        double bestAbs = std::abs(m[best]);
        for (std::size_t k = best + 1; k < s.InsideTo; ++k) {
            const double v = std::abs(m[k]);
            const bool larger = v > bestAbs;
            best = larger ? k : best;
            bestAbs = larger ? v : bestAbs;
        }
        // An inside point replaces the end value only when it is strictly larger in magnitude.
        if (bestAbs > std::abs(r.Largest))
            r.Largest = m[best];
    }
    return r;
}

// For a single use: finds the stations and reads the moments in one go. Code that meets the same
// segment again should keep the stations and call the other form.
TSegmentMoments SegmentMoments(const TSegment& Segment, const std::vector<double>& x, const std::vector<double>& m)
{
    return SegmentMoments(Segment, SegmentStations(Segment, x), x, m);
}

// Gathers what depends on the combination but not on the point: the factors of the four actions,
// the moment at every point and the deflection factors. The batten input holds the addresses of
// LoadData and Points, so the cache must not outlive them. Halted may be set on the way and has to
// be tested before the result is used. Run is left for the caller to set.
TCombinationCache makeCombinationCache(int Combination, int BaseCaseCount, const TDynamicLoadData& LoadData,
                                       const TMemData& MemData, PointList& Points, bool& Halted)
{
    TCombinationCache cache;
    cache.Combination = Combination;
    auto f = [&](ActType a) {
        return CombinationTotals::CombinationFactors(a, Combination, Halted, MemData, MemData.Moisture_,
                                                     MemData.UseLS_, LoadData, BaseCaseCount, 1);
    };
    cache.Axial = f(Axial);
    cache.Shear = f(Shear);
    cache.Moment = f(Moment);
    cache.Deflect = f(Deflect);
    cache.Moments.reserve(Points.size());
    // The moments keep the order of Points, because they are later read by the point's index.
    for (PointRec& p : Points)
        cache.Moments.push_back(CombinationTotals::GetTotalAtPt(Moment, Combination, false, cache.Moment, p));
    // The deflection arrays are filled from index 1 and for at most 80 base cases, so a larger
    // count is cut here and the cut count is stored with them.
    cache.BaseCaseCount = std::min(int(LoadData.GetNumOfBaseLoadCases()), 80);
    const QString des2 = MemData.DesStr2.toQString();
    for (int j = 1; j <= cache.BaseCaseCount; ++j) {
        cache.DeflectFactor[j] = LoadData.GetCF(Combination, j, des2, Halted);
        cache.DeflectLong[j] = LoadData.GetJ2(j, Combination, MemData.Moisture_, Halted) > 1;
    }
    // The part that is the same for all points. Spans and Restraints are not known here;
    // bendingCapacity adds them at the first point and marks the input ready.
    RestraintSegments::BattenInput& in = cache.Batten;
    in.Member = MemData;
    in.Loads = &LoadData;
    in.BaseCaseCount = BaseCaseCount;
    in.Combination = Combination;
    in.LimitState = MemData.UseLS_;
    in.Moisture = MemData.Moisture_;
    in.Points = &Points;
    return cache;
}

// The depth of the plate that carries the shear: for the Y axis the width takes the place of the
// depth. A UB 300 deep with 10 thick flanges gives 280 about X and its full width about Y. CHS
// gives its diameter for both, and a type not listed gives 0.
double ClearWebDepth(const TSteelData& sd, LoadAxis Axis)
{
    // Only the Y axis is told apart; any other value of Axis is treated as X.
    const bool x = Axis != LA_Yaxis_;
    const double D = sd.SD_depth, B = sd.SD_width, tf = sd.SD_Flange_thk, ri = sd.SD_Ro;
    switch (sd.SteelTypeMark) {
    case EA: case IT: case UA: return x ? D - tf : B;
    case UB: case UC: case CH: case RHS: case SHS: case TH: return x ? D - 2 * tf : B;
    case CHS: return D;
    case MSF: return x ? D : B;
    case PR: return x ? D - 2 * (tf + ri) : B - 2 * ri;
    case LSB: return x ? sd.SD_WebDepth : B - 2 * ri;
    default: return 0.0;
    }
}

// Finds the slenderness of flange and web, lets the one nearer its yield limit govern, and takes
// Ze from the compact, non-compact or slender rule. The slenderness values and limits go into sp
// for later use. The result is for one section; bendingCapacity multiplies it by the number of
// sections.
double CalcEffectiveSectionModulas(TSteelProperties4100& sp, const TSteelData& sd, bool& Halted,
                                   TKelvraApplication* app, const TKelvraScreen* screen)
{
    const SteelType t = sd.SteelTypeMark;
    const double fy = sd.SD_fyld, fyw = sd.SD_fyldweb, B = sd.SD_width, D = sd.SD_depth;
    const double tf = sd.SD_Flange_thk, tw = sd.SD_Web_thk;
    // The residual stress column: 3 for cold-formed, 5 when the section name contains "Weld" with
    // that exact capital, otherwise 2. Renaming a section can therefore change its limits.
    int r = sd.ColdFormed ? 3 : (sd.SD_name.toQString().contains(QStringLiteral("Weld")) ? 5 : 2);
    // Row 1 is for a flange held along one edge. The cases below change it where the shape needs
    // another row.
    int s = 1;
    // Slenderness is scaled to a yield stress of 250, with flange and web each using their own.
    const double kf = std::sqrt(fy / 250.0), kw = std::sqrt(fyw / 250.0);
    auto need = [&](double v) { return v != 0.0; };
    bool ok = true;
    switch (t) {
    case EA: case UA:
        ok = need(tf) && need(tw);
        if (ok) { sp.lamef = kf * (B - tw) / tf; sp.lamew = kw * (D - tf) / tw; }
        break;
    case UB: case UC: case CH:
        ok = need(tf) && need(tw);
        if (ok) { sp.lamef = kf * (B - tw) / (2 * tf); sp.lamew = kw * (D - 2 * tf) / tw; }
        break;
    case RHS: case SHS:
        s = 3;
        ok = need(tf) && need(tw);
        if (ok) { sp.lamef = kf * (B - 2 * tw) / tf; sp.lamew = kw * (D - 2 * tf) / tw; }
        break;
    case IT:
        ok = need(tf) && need(tw);
        if (ok) { sp.lamef = kf * (B - tw) / (2 * tf); sp.lamew = kw * (D - tf) / tw; }
        break;
    case CHS:
        s = 5;
        r = 3;
        ok = need(tw);
        // A tube scales with fy / 250 itself, not with its root. Both slenderness values are the
        // same, and the row stays 5 for both, so either branch of the comparison below gives the
        // same limits.
        if (ok) { sp.lamef = (D / tw) * (fy / 250.0); sp.lamew = sp.lamef; }
        break;
    case MSF:
        ok = need(D);
        if (ok) { sp.lamef = kf * B / D; sp.lamew = sp.lamef; }
        break;
    default:
        break;
    }
    if (!ok) {
        fail(QStringLiteral("lamef or lamew"), Halted, app, screen);
        return 0.0;
    }
    sp.PL1 = kTable52[s][r][0];
    sp.YL1 = kTable52[s][r][1];
    // The same variable now selects the row of the web: 2 for angles and tees, whose web has a
    // free edge, and 4 where both edges are held. CHS and MSF keep the row they had.
    if (t != CHS) {
        if (t == EA || t == IT || t == UA)
            s = 2;
        else if (t == UB || t == UC || t == CH || t == RHS || t == SHS)
            s = 4;
    }
    sp.Pl2 = kTable52[s][r][0];
    sp.YL2 = kTable52[s][r][1];
    // The elements are compared by how much of their yield limit they use, not by raw slenderness.
    // A flange of 8 against 16 uses 0.5 and a web of 92 against 115 uses 0.8, so the web governs.
    if (sp.lamef / sp.YL1 >= sp.lamew / sp.YL2) {
        sp.PL = sp.PL1; sp.YL = sp.YL1; sp.lams = sp.lamef;
    } else {
        sp.PL = sp.Pl2; sp.YL = sp.YL2; sp.lams = sp.lamew;
    }
    const double Zx = sd.SD_Zxx;
    // The plastic modulus counts for no more than 1.5 times the elastic one. A section without Sxx
    // is given that upper value.
    const double Zc = sd.SD_Sxx != 0.0 ? std::min(sd.SD_Sxx, 1.5 * Zx) : 1.5 * Zx;
    double Ze = 0.0;
    if (sp.lams <= sp.PL) {
        Ze = Zc;
    } else if (sp.lams <= sp.YL) {
        // A straight line from Zc at the plasticity limit to Zx at the yield limit. With limits 9
        // and 16, a slenderness of 12.5 is halfway and gives the mean of the two. This branch
        // implies YL above PL, so the divisor is not 0.
        Ze = Zx + ((sp.YL - sp.lams) / double(sp.YL - sp.PL)) * (Zc - Zx);
    } else if (t == CHS) {
        // Two reductions for a slender tube, the lower one holding. At twice the yield limit they
        // give 0.71 and 1.0 of Zx, so the root rules; at four times they give 0.5 and 0.25, so the
        // square does.
        const double q = 2.0 * sp.YL / sp.lams;
        Ze = std::min(std::sqrt(sp.YL / sp.lams) * Zx, q * q * Zx);
    } else {
        Ze = Zx * sp.YL / sp.lams;
    }
    sp.Ze = Ze;
    return Ze;
}

// Member compression by the AS 4100 column curve, with the intermediate values handed back through
// the references. For Le / r = 100, kf = 1, fy = 250 and alphaB = 0, lamn and lam are 100, eta is
// 0.282, xi is 1.019 and alphaC is 0.54, so the result is 0.54 Ns. The unit is that of Ns. The web
// bearing checks use it as well, with a strip of web as the column.
double CalculateAllowableAxialCompression(double& lamn, double& alphaA, double& lam, double& eta, double& xi,
                                          double& alphaC, double kf, double Ns, double alphaB, double r,
                                          double fy, double Le, int, SteelType, bool& Halted,
                                          TKelvraApplication* app, const TKelvraScreen* screen)
{
    if (r == 0.0) {
        fail(QStringLiteral("Lamnx, Bax, Xix or Bcx"), Halted, app, screen);
        return 0.0;
    }
    lamn = (Le / r) * std::sqrt(kf) * std::sqrt(fy / 250.0);
    alphaA = 2100.0 * (lamn - 13.5) / (lamn * lamn - 15.3 * lamn + 2050.0);
    lam = lamn + alphaA * alphaB;
    eta = std::max(0.0, 0.00326 * (lam - 13.5));
    const double q = lam / 90.0;
    // lam is 0 for a zero length with alphaB = 0, and xi would then divide by 0. A short member
    // with a positive alphaB can have a negative lam, which goes through, since xi uses only its
    // square.
    if (q == 0.0) {
        fail(QStringLiteral("Lamnx, Bax, Xix or Bcx"), Halted, app, screen);
        return 0.0;
    }
    xi = (q * q + 1.0 + eta) / (2.0 * q * q);
    const double w = 90.0 / (xi * lam);
    alphaC = xi * (1.0 - std::sqrt(std::max(0.0, 1.0 - w * w)));
    // For a stocky member alphaC can come out slightly over 1, so the section capacity is the
    // ceiling.
    return std::min(alphaC * Ns, Ns);
}

// Compression from the elastic buckling stress: an exponential curve up to Lamc = 1.5, and beyond
// it 0.877 of the elastic stress. Le / r = 100 gives Foc = 197.4; with Fy = 450, Lamc is 1.51 and
// fn is 450 x 0.877 / 2.28 = 173. Stresses are in N/mm2 and the result is in kN.
double CalculateAllowableAxialCompressionLSB(double& Foc, double& Lamc, double& fn, double Aeff, double r,
                                             double Fy, double Le, int, SteelType, bool& Halted,
                                             TKelvraApplication* app, const TKelvraScreen* screen)
{
    // Unlike the AS 4100 version, a zero length halts here, because the elastic stress divides by
    // the slenderness squared.
    if (r == 0.0 || Le == 0.0) {
        fail(QStringLiteral("Allowable Compression"), Halted, app, screen);
        return 0.0;
    }
    const double s = Le / r;
    Foc = kPi2E / (s * s);
    Lamc = std::sqrt(Fy / Foc);
    fn = Lamc <= 1.5 ? Fy * std::pow(0.658, Lamc * Lamc) : Fy * 0.877 / (Lamc * Lamc);
    return Aeff * fn / 1000.0;
}

// The lower of yielding on the full area and fracture on the net area, in kN. With Aeff = 1000, Fy
// = 450, Anet = 800, kt = 0.85 and fu = 490 the two are 450 and 333.2, so fracture governs. Both
// are kept in newtons in nt1 and nt2.
double CalculateAllowableAxialTensionLSB(double& nt1, double& nt2, int, double kt, double Aeff, double Anet,
                                         double Fy, double fu, SteelType, bool&, TKelvraApplication*,
                                         const TKelvraScreen*)
{
    nt1 = Aeff * Fy;
    nt2 = kt * Anet * fu;
    return std::min(nt1, nt2) / 1000.0;
}

double ElasticBuckingLoad(double I, double Le)
{
    return Le == 0.0 ? 0.0 : kPi2E * I / (Le * Le);
}

// The smaller root of x^2 - (a1 + a2)x + a3 = 0, scaled by E / A to a stress. A discriminant below
// 0 is taken as 0 so that the root stays real.
double FuncFod(double a1, double a2, double a3, double E, double A)
{
    const double s = a1 + a2;
    return std::abs((E / (2.0 * A)) * (s - std::sqrt(std::max(0.0, s * s - 4.0 * a3))));
}

// The elastic distortional buckling stress of the flange with its lip, found in two rounds. The
// first leaves out the turning stiffness that the web gives; that stress is then used to reduce
// the stiffness, and the second round includes it. Point.Lcomp and Point.Ltens must be set before,
// as bendingCapacity does.
double GetPRFod(const PointRec& Point, const TSteelData& sd)
{
    const double b = sd.SD_width, bw = sd.SD_depth, Dl = sd.sp1, t = sd.SD_Flange_thk, E = sd.sd_ymod;
    // Area, centroid and second moments here belong to the flange and lip alone, taken as an L of
    // legs b and Dl with thickness t, not to the whole section.
    const double A = (b + Dl) * t;
    const double xb = (b * b + 2 * b * Dl) / (2 * (b + Dl));
    const double yb = Dl * Dl / (2 * (b + Dl));
    const double Jp = (b + Dl) * t * t * t / 3.0;
    const double Ix = b * t * t * t / 12 + t * Dl * Dl * Dl / 12 + b * t * yb * yb
        + Dl * t * (Dl / 2 - yb) * (Dl / 2 - yb);
    const double Iy = t * b * b * b / 12 + Dl * t * t * t / 12 + Dl * t * (b - xb) * (b - xb)
        + b * t * (xb - b / 2) * (xb - b / 2);
    const double Ixy = Dl * t * (Dl / 2 - yb) * (b - xb) - b * t * yb * (b / 2 - xb);
    double lam = 4.8 * std::pow(Ix * b * b * bw / (2 * t * t * t), 0.25);
    // The natural buckle length is cut to the restraint spacing only when both edges have the same
    // spacing and it is the shorter one.
    if (Point.Lcomp == Point.Ltens && Point.Lcomp < lam)
        lam = Point.Lcomp;
    const double eta = (kPi / lam) * (kPi / lam);
    const double beta = xb * xb + (Ix + Iy) / A;
    double a1 = (eta / beta) * (Ix * b * b + 0.039 * Jp * lam * lam);
    const double a2 = eta * (Iy + 2 * yb * b * Ixy / beta);
    const double a3 = eta * (a1 * Iy - (eta / beta) * Ixy * Ixy * b * b);
    const double fod1 = FuncFod(a1, a2, a3, E, A);
    const double k0 = 2 * E * t * t * t / (5.46 * (bw + 0.06 * lam));
    const double bw4 = bw * bw * bw * bw, l2 = lam * lam;
    double kphi = k0 * (1 - (1.11 * fod1 / (E * t * t)) * (bw4 * l2 / (12.56 * l2 * l2 + 2.192 * bw4 + 13.39 * l2 * bw * bw)));
    // A high first-round stress can turn the reduced stiffness negative; the unreduced value is
    // used then.
    if (kphi < 0)
        kphi = k0;
    a1 += kphi / (beta * eta * E);
    return FuncFod(a1, a2, a3, E, A);
}

// The elastic moment for buckling by bending and twisting together, from the stresses foy and foz.
// L is a divisor, so it must not be 0; SolvePRMomentCapacity passes LSB_L, which lsbCommon keeps
// at 1 or more.
double GetMoZC(const TSteelData& sd, double L)
{
    // Fixed moduli, independent of the section's sd_ymod.
    constexpr double G = 80000.0, E = 200000.0;
    const double rx = sd.SD_Rxx, ry = sd.SD_ryy, xo = sd.SD_Cx, yo = sd.SD_cy, A = sd.SD_csa;
    const double J = sd.SD_Jxy, Iw = sd.SD_Iw;
    const double ro1 = std::sqrt(rx * rx + ry * ry + xo * xo + yo * yo);
    const double foz = (G * J / (A * ro1)) * (1 + kPi * kPi * E * Iw / (G * J * L * L)) / 1000.0;
    const double foy = kPi * kPi * E / ((L / ry) * (L / ry));
    return A * ro1 * std::sqrt(foy * foz) / 1000000.0;
}

namespace {

// Reduces the yield moment by slenderness in three ranges. For My = 100, a lamd of 0.5 gives 100,
// 1.0 gives 59 and 2.0 gives 25. The first two ranges meet at 0.59, where the factor is exactly 1.
double distortionalCapacity(double My, double lamd)
{
    if (lamd <= 0.59)
        return My;
    if (lamd < 1.7)
        return 0.59 * My / lamd;
    return My / (lamd * lamd);
}

// The start shared by both cold-formed solvers. sp.Le and sp.Ze must already be set. LSB_Mc begins
// as the yield moment, and that value stands for bending about Y, since both solvers reduce it
// only for the other axis.
void lsbCommon(PointRec& Point, TSteelProperties4100& sp, const TSteelData& sd)
{
    const int n = std::max(1, int(sd.NumberOf));
    // The solvers divide by the length, so 1 is the least it can be.
    sp.LSB_L = sp.Le <= 1.0 ? 1.0 : sp.Le;
    sp.LSB_My = sd.SD_fyld * sp.Ze / 1000000.0;
    sp.LSB_Mc = sp.LSB_My;
    Point.LSBAxialResultsRecord->M_lsb = Point.Mm / n;
    Point.LSBAxialResultsRecord->Mb_lsb = sp.LSB_My;
}

// Copies the result into the fields that the hot-rolled route fills, so that later steps need not
// know which route ran. On this path Moa holds the capacity and Os the slenderness, not an elastic
// moment and a reduction factor.
void lsbFinish(PointRec& Point, TSteelProperties4100& sp)
{
    sp.Ms = sp.LSB_Mc;
    Point.Mb = sp.LSB_Mc;
    sp.Moa = sp.LSB_Mc;
    sp.Os = sp.LSB_Lamba_d;
    sp.Mb_oh1 = Point.Mb;
}

} // namespace

// Lateral distortional buckling: a flexible web lowers the torsional stiffness, which gives the
// elastic moment, then the slenderness, then the capacity. It works on sp.Le and sp.Ze from
// bendingCapacity.
void SolveLSBMomentCapacity(PointRec& Point, const TSteelData& sd, const TMemData& MemData)
{
    TSteelProperties4100& sp = *Point.SteelData4100;
    lsbCommon(Point, sp, sd);
    if (MemData.Axis != LA_Yaxis_) {
        const double E = sd.sd_ymod, tw = sd.SD_Web_thk, L = sp.LSB_L;
        const double k1 = 2.0 * sd.SD_GJf;
        const double k2 = tw * tw * tw * E * L * L / (0.91 * kPi * kPi * sd.sd_d1);
        // Flange torsion and web bending act like springs in series, so the result is below the
        // smaller of the two. k2 grows with the length squared, and for a long member GJe
        // approaches k1.
        sp.LSB_GJe = k1 * k2 / (k1 + k2);
        const double t = kPi * kPi * E / (L * L);
        sp.LSB_Mod = std::sqrt(t * sd.SD_Iyy * (t * sd.SD_Iw + sp.LSB_GJe)) / 1000000.0;
        sp.LSB_Lamba_d = std::sqrt(sp.LSB_My / sp.LSB_Mod);
        sp.LSB_Mc = distortionalCapacity(sp.LSB_My, sp.LSB_Lamba_d);
    }
    sp.LSB_fc = sp.LSB_Mc * 1000000.0 / sp.Ze;
    sp.LSB_Zc = sp.LSB_Mc * 1000000.0 / sp.LSB_fc;
    lsbFinish(Point, sp);
}

// Takes the lower of the distortional moment from GetPRFod and the flexural-torsional one from
// GetMoZC as the elastic moment, then reduces the yield moment by the slenderness. It serves PR
// and TH.
void SolvePRMomentCapacity(PointRec& Point, TSteelData& sd, const TMemData& MemData)
{
    TSteelProperties4100& sp = *Point.SteelData4100;
    const double tf = sd.SD_Flange_thk;
    // This writes to the section itself, which is why sd is not const here. It has to come before
    // LSB_GJe is read from it.
    sd.SD_GJf = sd.SD_Jxy == 0.0 ? tf * tf * tf * (2 * sd.SD_width + sd.SD_depth + 30) * 80000.0
                                 : 80000.0 * sd.SD_Jxy;
    lsbCommon(Point, sp, sd);
    if (MemData.Axis != LA_Yaxis_) {
        sp.LSB_GJe = sd.SD_GJf;
        const double fod = GetPRFod(Point, sd);
        const double M1 = std::abs(sd.SD_Zxx * fod / 1000.0);
        const double M2 = GetMoZC(sd, sp.LSB_L);
        sp.LSB_Mod = M1 < M2 ? M1 : M2;
        sp.LSB_Lamba_d = std::sqrt(sp.LSB_My / sp.LSB_Mod);
        sp.LSB_Mc = distortionalCapacity(sp.LSB_My, sp.LSB_Lamba_d);
    }
    sp.LSB_fc = sp.LSB_Mc * 1000000.0 / sd.SD_Zxx * std::max(1, int(sd.NumberOf));
    sp.LSB_Zc = sp.LSB_Mc * 1000000.0 / sp.LSB_fc;
    lsbFinish(Point, sp);
}

namespace {

// Sets the fields that change from point to point. The input is shared by all points of a
// combination, so each of them has to be written again every time, the flags included. Lcomp and
// Ltens must be up to date before the call.
void setPointInput(RestraintSegments::BattenInput& in, const PointRec& P, bool topComp, bool centred)
{
    in.Point = &P;
    in.Position = std::abs(P.dist);
    in.TopFirst = topComp;
    in.TensionFirst = P.Ltens < P.Lcomp;
    in.ForceContraflexure = false;
    in.Centred = centred;
    in.SecondMoments = false; // only the segment's ends are read of the other edge
}

// The restraint segments around the point and the first one's moments.
// Within a run the segments of a point are found once for each edge in
// compression, and the moments are read from the run's block of positions
// rather than walked along the list.
void segmentsOfPoint(RestraintSegments::BattenInput& in, const PointRec& P, bool topComp, bool centred,
                     PointList& Points, const TCombinationCache& cache, bool& Halted, TSegmentMoments& second,
                     TSegmentMoments& first, TSegment& seg2, TSegment& seg1)
{
    setPointInput(in, P, topComp, centred);
    in.Points = &Points;
    TRunCache* run = cache.Run;
    const std::size_t at = cache.PointIndex;
    // The stored segments are used only if the point really is the one at the cache's index; the
    // address is compared because a caller could pass a point with an index that was never set for
    // it. If any condition fails, or PlaceBattensAtCFPoint is on, the full search with moments is
    // made instead.
    const bool indexed = run && run->Ordered && run->Positions.size() == Points.size() && at < Points.size()
        && &Points[at] == &P;
    if (!indexed || in.Restraints.PlaceBattensAtCFPoint) {
        RestraintSegments::SetBattenLocations(in, Halted, second, first, seg2, seg1);
        return;
    }
    // Slot 1 is for the top edge in compression and slot 0 for the bottom.
    TRunCache::Places& place = run->Segments[at][topComp ? 1 : 0];
    if (!place.Known) {
        // where the segments lie needs no moments
        in.Points = nullptr;
        RestraintSegments::SetBattenLocations(in, Halted, second, first, seg2, seg1);
        // The input belongs to the combination's cache and is used again, so the pointer is put
        // back before the halt is tested.
        in.Points = &Points;
        if (Halted)
            return;
        // Marked as known only after the halt test, so a failed search is never stored as a
        // result.
        place.Known = true;
        place.First = seg1;
        place.Second = seg2;
        place.FirstStations = SegmentStations(seg1, run->Positions);
    } else {
        seg1 = place.First;
        seg2 = place.Second;
    }
    // Only the moments change with the combination; the segment and its stations come from the
    // run. `second` may be left at its defaults on this path, and bendingCapacity reads none of
    // its moments, just the ends of seg2.
    first = SegmentMoments(seg1, place.FirstStations, run->Positions, cache.Moments);
}

// The section's effective modulus and slenderness values, the same at
// every point.
TRunCache::EffectiveModulus effectiveForCache(const TSteelProperties4100& sp, double Ze)
{
    // Ze is stored for a single section, before the number of sections is applied.
    TRunCache::EffectiveModulus e;
    e.Ready = true;
    e.Ze = Ze;
    e.lams = sp.lams; e.lamef = sp.lamef; e.lamew = sp.lamew;
    e.PL1 = sp.PL1; e.YL1 = sp.YL1; e.Pl2 = sp.Pl2; e.YL2 = sp.YL2; e.PL = sp.PL; e.YL = sp.YL;
    return e;
}

// Puts back the fields that CalcEffectiveSectionModulas would have written, so that a point served
// from the cache looks like one worked out in full. A new field has to be added here and in
// effectiveForCache alike.
double effectiveFromCache(TSteelProperties4100& sp, const TRunCache::EffectiveModulus& e)
{
    sp.lams = e.lams; sp.lamef = e.lamef; sp.lamew = e.lamew;
    sp.PL1 = e.PL1; sp.YL1 = e.YL1; sp.Pl2 = e.Pl2; sp.YL2 = e.YL2; sp.PL = e.PL; sp.YL = e.YL;
    sp.Ze = e.Ze;
    return e.Ze;
}

// Bending capacity of the point; false on a halt.
bool bendingCapacity(PointRec& P, PointList& Points, const ContSpanRec& Spans, const TResData& R, int c,
                     int BaseCaseCount, const TDynamicLoadData& LoadData, const TMemData& MD, TSteelData& sd,
                     const VariablesArray& DV, double Mstar, double d1w, bool& Halted, TKelvraApplication* app,
                     const TKelvraScreen* screen, const TCombinationCache* cache)
{
    TSteelProperties4100& sp = *P.SteelData4100;
    const SteelType t = sd.SteelTypeMark;
    const int n = std::max(1, int(sd.NumberOf));
    const double fy = sd.SD_fyld;
    P.LBtop = rnd(DV[lrtop]);
    P.LBbot_ = rnd(DV[lrBot]);
    // Cont_span is read at 1 to 9. A span can be stored as negative, which marks a cantilever, so
    // its length is the absolute value.
    const int sn = std::clamp(int(P.SN), 1, 9);
    const locrange span = std::abs(Spans.Cont_span[sn]);
    // A sagging moment compresses the top edge, a hogging one the bottom. Spacing, centring flag
    // and restraint text all follow from this choice. A spacing longer than the span is cut to it:
    // 6000 in a span of 4500 counts as 4500.
    const bool topComp = Mstar >= 0;
    bool centred;
    if (topComp) {
        P.Lcomp = std::min(P.LBtop, span);
        P.Ltens = std::min(P.LBbot_, span);
        centred = R.TopRestCent_;
    } else {
        P.Lcomp = std::min(P.LBbot_, span);
        P.Ltens = std::min(P.LBtop, span);
        centred = R.BotRestCent_;
    }

    // A cache made for another combination or another list would give wrong moments, so both are
    // compared first.
    const bool cached = cache && cache->Combination == c && cache->Moments.size() == Points.size();
    TRunCache* run = cache ? cache->Run : nullptr;
    TSegmentMoments second, first;
    TSegment seg2, seg1;
    if (cached) {
        RestraintSegments::BattenInput& in = cache->Batten;
        in.Moments = &cache->Moments;
        // Spans and restraints are copied once for the combination. This changes the batten input
        // inside a const cache, so one cache must not be used by two threads at the same time.
        if (!cache->BattenReady) {
            in.Spans = Spans;
            in.Restraints = R;
            cache->BattenReady = true;
        }
        segmentsOfPoint(in, P, topComp, centred, Points, *cache, Halted, second, first, seg2, seg1);
    } else {
        // Without a matching cache the whole input is built for this point alone. The fields have
        // to agree with those that makeCombinationCache sets.
        RestraintSegments::BattenInput in;
        in.Member = MD;
        in.Loads = &LoadData;
        in.BaseCaseCount = BaseCaseCount;
        in.Combination = c;
        in.LimitState = MD.UseLS_;
        in.Moisture = MD.Moisture_;
        in.Spans = Spans;
        in.Restraints = R;
        setPointInput(in, P, topComp, centred);
        in.Points = &Points;
        RestraintSegments::SetBattenLocations(in, Halted, second, first, seg2, seg1);
    }
    if (Halted)
        return false;
    // aL to aR is the segment that gives length and moments. sL and sR are the ends of the other
    // edge's segment and serve only to decide how the ends are held.
    const locrange aL = seg1.Start, aR = seg1.End, sL = seg2.Start, sR = seg2.End;
    // With restraints at listed places the length is the real distance between them, not the
    // nominal spacing. It must be set before the full restraint test and the effective length,
    // which both use it.
    if (R.DiscreteLocations)
        P.Lcomp = aR - aL;

    double Ze;
    const bool aboutY = MD.Axis == LA_Yaxis_;
    // The source of the modulus, in order: the given values of LSB and PR, a given Zexx, the value
    // already found in this run, and last the full calculation.
    if (t == LSB)
        Ze = aboutY ? std::min(sd.SD_ZeyL, sd.SD_ZeyR) : sd.SD_Zxx;
    else if (t == PR)
        Ze = aboutY ? std::min(sd.SD_ZeyL, sd.SD_ZeyR) : sd.SD_Zmax;
    else if (sd.SD_Zexx != 0.0)
        Ze = sd.SD_Zexx;
    else if (run && run->Effective.Ready)
        Ze = effectiveFromCache(sp, run->Effective);
    else {
        Ze = CalcEffectiveSectionModulas(sp, sd, Halted, app, screen);
        if (run && !Halted)
            run->Effective = effectiveForCache(sp, Ze);
    }
    // From here on sp.Ze is for all sections together; CalcEffectiveSectionModulas left the value
    // of one there.
    sp.Ze = n * Ze;

    // An override of 0 means none is given, and -0.8 is used. A lower value shortens the length
    // allowed as fully restrained.
    sp.Betam = sd.OverRideBM != 0.0 ? sd.OverRideBM : -0.8;
    // The radius is derived once and stored in the section, so later points and the axial check
    // find it there.
    if (sd.SD_ryy == 0.0 && sd.SD_csa != 0.0)
        sd.SD_ryy = std::sqrt(sd.SD_Iyy / sd.SD_csa);
    const double ry = sd.SD_ryy, B = sd.SD_width, D = sd.SD_depth, bm = sp.Betam;
    P.Mm = first.Largest;
    auto copyMoments = [&] {
        sp.Ml = first.AtStart;
        sp.Mr = first.AtEnd;
        sp.M2 = first.AtQuarter;
        sp.M3 = first.AtMiddle;
        sp.M4 = first.AtThreeQuarters;
    };
    copyMoments();

    const double L = P.Lcomp;
    // With Betam at -0.8 the bracketed factors below are 70 for angles, 40 for UB and UC, 28 for
    // channels and 600 for tubes. A UB with fy = 250 and ry = 40 is thus fully restrained up to 40
    // x 40 = 1600.
    bool flrFail = false;
    switch (t) {
    case EA: case UA:
        // The flag is set first and tested at the start of the next expression, so the divisions
        // there are not evaluated when a divisor is 0.
        flrFail = fy == 0.0 || std::max(B, D) == 0.0;
        sp.FLR = !flrFail && L <= std::sqrt((std::min(B, D) / std::max(B, D)) * (250.0 / fy)) * (210 + 175 * bm) * ry;
        break;
    case UB: case UC:
        flrFail = fy == 0.0;
        sp.FLR = !flrFail && L <= std::sqrt(250.0 / fy) * (80 + 50 * bm) * ry;
        break;
    case CH:
        flrFail = fy == 0.0;
        sp.FLR = !flrFail && L <= ry * std::sqrt(250.0 / fy) * (60 + 40 * bm);
        break;
    case RHS: case SHS:
        // B over the clear web depth: the width-to-depth ratio of the tube
        sp.bw = d1w;
        flrFail = fy == 0.0 || d1w == 0.0;
        sp.FLR = !flrFail && L <= (1800 + 1500 * bm) * (B / d1w) * (250.0 / fy) * ry;
        break;
    case CHS: case PR: case MSF: case LSB: case TH:
        // These types always go on to the member capacity, whatever their length.
        sp.FLR = false;
        break;
    default:
        // IT has no case above and lands here, so it gets the full section capacity.
        sp.FLR = true;
        break;
    }
    if (flrFail) {
        fail(QStringLiteral("FLR"), Halted, app, screen);
        return false;
    }

    // With stress in N/mm2 and modulus in mm3, the divisor gives kNm: 300 x 1,000,000 is 300 kNm.
    // The cold-formed solvers overwrite this later.
    sp.Ms = fy * sp.Ze / 1000000.0;
    if (sp.FLR) {
        P.Mb = sp.Ms;
    } else {
        copyMoments();
        sp.LBatLoc = aL;
        sp.RBatLoc = aR;
        sp.Om = 1.0;
        // It is 0 only when all three inside moments are 0, and then no moment factor can be
        // formed.
        const double den = std::sqrt(first.AtQuarter * first.AtQuarter + first.AtMiddle * first.AtMiddle
                                     + first.AtThreeQuarters * first.AtThreeQuarters);
        if (den == 0.0) {
            fail(QStringLiteral("Om"), Halted, app, screen);
            return false;
        }
        // the segment's largest moment by magnitude: a hogging segment has the same factor
        const double Mm = std::abs(first.Largest);
        // The moment factor grows as the moment is less even along the segment. A parabola with
        // quarter points at 0.75 of its peak gives 1.7 / 1.458 = 1.17, and a constant moment gives
        // 0.98. The limit is 2.5.
        sp.Om1 = std::min(1.7 * Mm / den, 2.5);

        // The left and right ends of the segment, one letter each. U is an end with no restraint
        // and P the starting value. The letters set kl and, for hot-rolled sections, kt.
        char16_t code[2] = {u'P', u'P'};
        if (R.DiscreteLocations) {
            const QString& text = topComp ? R.DiscreteLocationsTop : R.DiscreteLocationsBottom;
            std::vector<locrange> own;
            const std::vector<locrange>* list = &own;
            if (run) {
                // the same restraint text at every point of the run
                auto& known = run->Discrete[topComp ? 1 : 0];
                // Read once for each edge and kept for the run, so the restraint texts must not
                // change while a run is going on.
                if (!known)
                    known = locationList(text);
                list = &*known;
            } else {
                own = locationList(text);
            }
            if (!list->empty()) {
                const auto has = [list](locrange at) { return std::find(list->begin(), list->end(), at) != list->end(); };
                // Only an end of the member itself can be U. With restraints at 1500 and 3000 on a
                // member of 6000, the segment 0 to 1500 gets U on the left, as the list does not
                // start at 0, and F on the right, as 1500 is in the list. An end that matches
                // neither test stays P.
                if (aL == 0 && list->front() != 0)
                    code[0] = 'U';
                else if (has(aL))
                    code[0] = 'F';
                if (aR == Spans.TotLength && list->back() != Spans.TotLength)
                    code[1] = 'U';
                else if (has(aR))
                    code[1] = 'F';
            }
            if (code[0] == 'U' && code[1] == 'U') {
                newkelvrawerr::KELVRAShowMessage(
                    QStringLiteral("No restraints were found at either end of an element.  Check the restraint conditions."),
                    app, screen);
                Halted = true;
                return false;
            }
        } else {
            // Where the segments of both edges end at the same place the end counts as F. Where
            // they differ, it drops to P only if the tension edge has the closer spacing.
            const bool partial = P.Ltens < P.Lcomp;
            code[0] = aL == sL ? 'F' : (partial ? 'P' : 'F');
            code[1] = aR == sR ? 'F' : (partial ? 'P' : 'F');
        }
        sp.RestraintStr.assign(QStringView(code, 2));
        const bool hasU = code[0] == 'U' || code[1] == 'U';
        // 1.4 allows for the height of the load on the section and 2.0 for a segment with an
        // unrestrained end. An override other than 0 replaces either one.
        sp.Kl = sd.OverRideKl != 0.0 ? sd.OverRideKl : (hasU ? 2.0 : 1.4);
        sp.Kr = sd.OverRideKr != 0.0 ? sd.OverRideKr : 1.0;
        if (sd.OverRideKt != 0.0) {
            sp.Kt = sd.OverRideKt;
        } else if (isColdFormedPath(t)) {
            sp.Kt = 1.0;
        } else {
            const double tw = sd.SD_Web_thk;
            // Web thickness and segment length are both divisors in the twist term.
            if (tw == 0.0 || aR - aL == 0) {
                fail(QStringLiteral("kt"), Halted, app, screen);
                return false;
            }
            const double q = (t == MSF ? B : sd.SD_Flange_thk) / (2 * tw);
            // The twist of one partly held end. A flange of 12 on a web of 8 gives q = 0.75; with
            // a depth of 300 over 3000, x is 0.042, and P at both ends gives kt = 1.084.
            const double x = q * q * q * sd.SD_d / double(aR - aL);
            sp.Kt = code[0] == 'P' && code[1] == 'P' ? 1 + 2 * x : 1 + x;
        }
        // With kt and kr at 1.0 and kl at 1.4, a segment of 3000 counts as 4200.
        sp.Le = sp.Kt * sp.Kl * sp.Kr * P.Lcomp;

        if (t == LSB) {
            SolveLSBMomentCapacity(P, sd, MD);
        } else if (t == PR || t == TH) {
            SolvePRMomentCapacity(P, sd, MD);
        } else {
            const double GJ = 80000.0 * sd.SD_Jxy;
            if (hasU) {
                const double o = 1.7 * Mm / den;
                // An unrestrained end uses another moment factor, computed from the value without
                // the limit of 2.5. An o of 1.17 gives 0.44, so such a segment gains nothing from
                // its moment shape.
                sp.Om2 = 0.1431 * o * o + 0.8323 * o - 0.7255;
                sp.Om = sp.Om2;
            } else {
                sp.Om = sp.Om1;
            }
            TRunCache::Buckling* last = run ? &run->LastBuckling : nullptr;
            // Within a run the section does not change, so Moa and Os depend on Le and Ms alone.
            // Exact equality is enough, since neighbouring points of one segment arrive at
            // identical numbers.
            if (sp.Le > 0 && last && last->Known && last->Le == sp.Le && last->Ms == sp.Ms) {
                // the same effective length as the point before: the same moments
                sp.Moa = last->Moa;
                sp.Os = last->Os;
            } else if (sp.Le > 0) {
                // This uses 22/7 and not kPi. Its square is 9.878 against 9.870, so exchanging one
                // for the other would shift each Moa by less than 0.1 %.
                constexpr double p2 = (22.0 / 7.0) * (22.0 / 7.0);
                const double E = sd.sd_ymod, Le2 = sp.Le * sp.Le;
                sp.Moa = std::sqrt((p2 * E * sd.SD_Iyy / Le2) * (GJ + p2 * E * sd.SD_Iw / Le2)) / 1000000.0;
                if (sp.Moa == 0.0) {
                    fail(QStringLiteral("Moa or Os"), Halted, app, screen,
                         QStringLiteral("\nCheck the settings for Iw and Jxy for the current steel section."));
                    return false;
                }
                const double q = sp.Ms / sp.Moa;
                // The slenderness reduction. With Ms equal to Moa it is 0.6 x (2 - 1) = 0.6. For a
                // very stocky segment it approaches 1.04, one reason why the next step limits Mb
                // to Ms.
                sp.Os = 0.6 * (std::sqrt(q * q + 3) - q);
                if (last)
                    *last = {true, sp.Le, sp.Ms, sp.Moa, sp.Os};
            } else {
                // There is no length to buckle over, so there is no reduction. Moa is not computed
                // in this case.
                sp.Os = 1.0;
            }
            // A moment factor over 1 can make up for the buckling reduction but cannot lift the
            // member above its section: 1.17 x 0.6 gives 0.70 Ms, while 2.5 x 0.6 would give 1.5
            // Ms and is cut to Ms.
            P.Mb = std::min(sp.Os * sp.Om * sp.Ms, sp.Ms);
            sp.Mb_oh1 = P.Mb;
            // without an effective length there is no buckling moment to
            // reduce: the capacity of the main rule stands
            if (hasU && sp.Le > 0) {
                // The second way for an unrestrained end puts the moment factor into the elastic
                // moment before the reduction is taken, instead of multiplying afterwards. Both
                // capacities are kept in sp and the lower one becomes Mb.
                sp.Mob = sp.Moa * sp.Om1;
                if (sp.Mob == 0.0) {
                    fail(QStringLiteral("Moa or Os"), Halted, app, screen,
                         QStringLiteral("\nCheck the settings for Iw and Jxy for the current steel section."));
                    return false;
                }
                const double q = sp.Ms / sp.Mob;
                sp.Osoh = 0.6 * (std::sqrt(q * q + 3) - q);
                sp.Mb_oh2 = std::min(sp.Osoh * sp.Ms, sp.Ms);
                P.Mb = std::min(sp.Mb_oh2, sp.Mb_oh1);
            }
        }
    }
    // F_t holds the bending capacity of this combination. The strength factor changes this copy
    // alone; P.Mb stays unfactored for the interaction with shear and axial load.
    P.AllowWS[c].F_t = P.Mb;
    applyStrengthFactor(P.AllowWS[c].F_t, c, Fbend, LoadData, MD, DV);
    return true;
}

bool shearCapacity(PointRec& P, int c, const TDynamicLoadData& LoadData, const TMemData& MD,
                   const TSteelData& sd, const VariablesArray& DV, double d1w, bool& Halted,
                   TKelvraApplication* app, const TKelvraScreen* screen)
{
    TSteelProperties4100& sp = *P.SteelData4100;
    const SteelType t = sd.SteelTypeMark;
    const int n = std::max(1, int(sd.NumberOf));
    const double fy = sd.SD_fyld, tw = sd.SD_Web_thk, d1s = sd.SD_d;
    // The web thickness divides in the slenderness below, for all section types.
    if (tw == 0.0) {
        fail(QStringLiteral("d_t_t_ratio"), Halted, app, screen);
        return false;
    }
    sp.d_t_t_ratio = std::sqrt(fy / 250.0) * d1w / tw;
    if (t == CHS) {
        sp.Vw = 0.36 * fy * 2 * d1s * tw * n / 1000.0;
        sp.Vb = sp.Vw;
    } else if (t == RHS || t == SHS) {
        sp.Vw = 0.6 * fy * 2 * d1s * tw * n / 1000.0;
        sp.Vb = sp.Vw;
    } else if (isColdFormedPath(t)) {
        const double fyw = sd.SD_fyldweb, E = sd.sd_ymod, d1 = sd.sd_d1;
        if (fyw == 0.0 || d1 == 0.0) {
            fail(QStringLiteral("d_t_t_ratio"), Halted, app, screen);
            return false;
        }
        // The web slenderness up to which the web yields in shear. For E = 200000 and fyw = 450 it
        // is 48.7, and 1.415 times that is 68.9: a web of 40 yields, one of 60 buckles
        // inelastically and one of 80 elastically.
        sp.LSB_Ekv_fy = std::sqrt(5.34 * E / fyw);
        sp.LSB_D1_tw = d1w / tw;
        double v;
        if (sp.LSB_D1_tw <= sp.LSB_Ekv_fy)
            v = 0.64 * fyw * d1 * tw;
        else if (sp.LSB_D1_tw <= 1.415 * sp.LSB_Ekv_fy)
            v = 0.64 * std::sqrt(5.34 * E * fyw) * tw * tw;
        else
            v = tw * tw * tw * 0.905 * E * 5.34 / d1;
        if (t == LSB && MD.Axis == LA_Yaxis_)
            v *= 4;
        if (t == TH && MD.Axis != LA_Yaxis_)
            v *= 2;
        // The 0.9 is already in this value, while Vw is kept without it. The shear and bending
        // interaction uses this one directly; the plain shear ratio applies PhiShear to the other.
        sp.LSB_PhiVv = 0.9 * v * n / 1000.0;
        sp.Vw = n * v / 1000.0;
        sp.Vb = sp.Vw;
    } else {
        sp.Vw = 0.6 * fy * d1s * tw * n / 1000.0;
        // Above 82 the web buckles before it yields, and the capacity falls with the square: a
        // slenderness of 100 leaves 0.82 x 0.82 = 0.67 of Vw.
        if (sp.d_t_t_ratio > 82) {
            sp.Ov = (82 / sp.d_t_t_ratio) * (82 / sp.d_t_t_ratio);
            sp.Vb = sp.Ov * sp.Vw;
        } else {
            // 0 marks that no reduction was applied; it is not a capacity factor.
            sp.Ov = 0;
            sp.Vb = sp.Vw;
        }
        if (t == IT) {
            sp.Fvm = 0.45 * fy;
            if (d1s == 0.0) {
                fail(QStringLiteral("Fva or Vw"), Halted, app, screen);
                return false;
            }
            // The shear in a stem is uneven, so the capacity is lowered by the ratio of peak to
            // mean stress. When the limit of 0.37 fy holds, Fvm / Fva is 1.216 and the factor is 2
            // / 2.116 = 0.945.
            sp.Fva = std::min(592000.0 / (d1s / (tw * tw)), 0.37 * fy);
            if (sp.Fva == 0.0 || sp.Fvm / sp.Fva + 0.9 == 0.0) {
                fail(QStringLiteral("Fva or Vw"), Halted, app, screen);
                return false;
            }
            sp.Vw = std::min(2 * sp.Vb / (sp.Fvm / sp.Fva + 0.9), sp.Vb);
            sp.Vb = sp.Vw;
        }
    }
    // G_mod is the slot in which the shear capacity of a combination travels to
    // CheckSteelStresses.
    sp.Vv = std::min(sp.Vb, sp.Vw);
    P.AllowWS[c].G_mod = sp.Vv;
    applyStrengthFactor(P.AllowWS[c].G_mod, c, Fshear, LoadData, MD, DV);
    return true;
}

bool axialCapacity(PointRec& P, int c, const TDynamicLoadData& LoadData, const TMemData& MD,
                   const TSteelData& sd, const TResData& R, const VariablesArray& DV, double Nstar,
                   bool& Halted, TKelvraApplication* app, const TKelvraScreen* screen)
{
    TSteelProperties4100& sp = *P.SteelData4100;
    TLSBaxialResultsRecord& lr = *P.LSBAxialResultsRecord;
    const SteelType t = sd.SteelTypeMark;
    const int n = std::max(1, int(sd.NumberOf));
    const double fy = sd.SD_fyld, A = sd.SD_csa;
    const bool lsbPath = t == PR || t == LSB;
    // Negative is compression and positive is tension. The two fill different fields of sp but end
    // in the same F_c slot, so the reader has to pick the matching factor by the sign again.
    if (Nstar < 0) {
        // A kf of 0 in the section data means it was not given, and the whole area counts.
        sp.Kf = sd.SD_kf != 0.0 ? sd.SD_kf : 1.0;
        sp.Ns = sp.Kf * A * n * fy / 1000.0;
        // The constant that selects the column curve. A lower value gives a higher capacity: tubes
        // and cold-formed shapes get -0.5, UB and UC 0, and the rest 0.5, or 1.0 when part of the
        // section is not effective.
        if (t == CHS || t == PR || t == RHS || t == SHS || t == LSB)
            sp.Bb = -0.5;
        else if (t == UB || t == UC)
            sp.Bb = 0.0;
        else
            sp.Bb = sp.Kf < 1.0 ? 1.0 : 0.5;
        if (lsbPath) {
            lr.Fy = sd.SD_fyldweb;
            lr.Aeff = sd.SD_Ae;
            lr.Ns = lr.Fy * lr.Aeff / 1000.0;
            lr.Cm = 1.0;
            struct AxisData { LoadAxis a; double rest; double r; double I; double* Nc; };
            // Each row ties an axis to its restraint spacing, radius and second moment, and to the
            // place where its capacity goes, so one loop fills both Ncx and Ncy.
            const AxisData axes[2] = {{LA_Xaxis_, double(R.XAxisRest_), sd.SD_Rxx, sd.SD_Ixx, &sp.Ncx},
                                      {LA_Yaxis_, double(R.YaxisRest_), sd.SD_ryy, sd.SD_Iyy, &sp.Ncy}};
            for (const AxisData& ax : axes) {
                lr.Le[ax.a] = ax.rest * R.G13_[ax.a + 1]; // [1] is the bending factor, [2] and [3] about X and Y
                lr.r[ax.a] = ax.r;
                *ax.Nc = CalculateAllowableAxialCompressionLSB(lr.Foc[ax.a], lr.Lamc[ax.a], lr.fn[ax.a], lr.Aeff,
                                                               ax.r, lr.Fy, lr.Le[ax.a], n, t, Halted, app, screen);
                if (Halted)
                    return false;
                if (*ax.Nc == 0.0 || lr.Ns == 0.0) {
                    fail(QStringLiteral("Allowable Compression"), Halted, app, screen);
                    return false;
                }
                // These two use a fixed factor of 0.85, not MD.Phicomp. Check4600_Eqn351 reads
                // them later as finished ratios.
                lr.N_PhiN[ax.a] = std::abs(Nstar) / (0.85 * *ax.Nc);
                lr.N_PhiNs = std::abs(Nstar) / (0.85 * lr.Ns);
                // Takes over the moment capacity just found, which is one reason bending has to
                // run before the axial step.
                lr.Mb_lsb = P.Mb;
                lr.Ne[ax.a] = ElasticBuckingLoad(ax.I, lr.Le[ax.a]);
                // Ne is in newtons, N* in kN
                lr.Alpha_N[ax.a] = lr.Ne[ax.a] == 0.0 ? 0.0 : 1.0 - std::abs(Nstar) / (lr.Ne[ax.a] / 1000.0);
            }
        } else {
            sp.Ncx = CalculateAllowableAxialCompression(sp.lamnx, sp.Bax, sp.lamx, sp.etax, sp.Xix, sp.Bcx, sp.Kf,
                                                        sp.Ns, sp.Bb, sd.SD_Rxx, fy, R.XAxisRest_ * R.G13_[LA_Xaxis_ + 1],
                                                        n, t, Halted, app, screen);
            if (Halted)
                return false;
            sp.Ncy = CalculateAllowableAxialCompression(sp.lamny, sp.Bay, sp.Lamy, sp.etay, sp.Xiy, sp.Bcy, sp.Kf,
                                                        sp.Ns, sp.Bb, sd.SD_ryy, fy, R.YaxisRest_ * R.G13_[LA_Yaxis_ + 1],
                                                        n, t, Halted, app, screen);
            if (Halted)
                return false;
        }
        // The weaker axis governs the plain axial check. The interaction steps still use Ncx and
        // Ncy separately.
        sp.Nc = std::min(sp.Ncx, sp.Ncy);
        P.AllowWS[c].F_c = sp.Nc;
        applyStrengthFactor(P.AllowWS[c].F_c, c, Fcomp, LoadData, MD, DV);
    } else if (Nstar > 0) {
        if (lsbPath) {
            lr.Aeff = A;
            // The net area loses a strip 32 wide through the web, so a web of 2 takes off 64 mm2.
            // This width, fu and kt are constants here and do not come from the section.
            lr.Anet = A - 32 * sd.SD_Web_thk;
            lr.Fy = sd.SD_fyldweb;
            lr.fu = 490;
            lr.kt = 0.85;
            sp.Nt = CalculateAllowableAxialTensionLSB(lr.nt1, lr.nt2, n, lr.kt, lr.Aeff, lr.Anet, lr.Fy, lr.fu, t,
                                                      Halted, app, screen);
        } else {
            sp.Nt = A * fy / 1000.0;
        }
        P.AllowWS[c].F_c = sp.Nt;
        applyStrengthFactor(P.AllowWS[c].F_c, c, Ftens, LoadData, MD, DV);
    }
    return true;
}

} // namespace

// Fills the capacities of one point for one combination: bending, shear, axial, and then what
// shear and axial load leave for each other. A step runs only when its action is not 0; otherwise
// its fields keep what was there before. That is why the later parts test the actions and not the
// stored capacities. A step that halts ends the whole call.
void SetAllowableStresses(PointRec& P, PointList& Points, const ContSpanRec& Spans, const TResData& R,
                          int c, int BaseCaseCount, const TDynamicLoadData& LoadData, const TMemData& MD,
                          TSteelData& sd, const VariablesArray& DV, const ActArray<double>& Actions, bool& Halted,
                          TKelvraApplication* app, const TKelvraScreen* screen, const TCombinationCache* cache)
{
    // A combination outside the table is passed over without setting Halted. The capacity and
    // ratio slots are indexed by c without further tests.
    if (c < intlcFirst || c > intlcLast)
        return;
    if (!P.SteelData4100)
        P.SteelData4100.emplace();
    TSteelProperties4100& sp = *P.SteelData4100;
    const double d1w = ClearWebDepth(sd, MD.Axis);
    const SteelType t = sd.SteelTypeMark;
    // Set before any capacity is worked out, because the messages of the steps below name the
    // code.
    SteelCodeName() = codeNameFor(t);
    const double Nstar = Actions[Axial], Vstar = Actions[Shear], Mstar = Actions[Moment];
    const int n = std::max(1, int(sd.NumberOf));

    if (Mstar != 0.0 && !bendingCapacity(P, Points, Spans, R, c, BaseCaseCount, LoadData, MD, sd, DV, Mstar, d1w,
                                         Halted, app, screen, cache))
        return;
    if (Vstar != 0.0 && !shearCapacity(P, c, LoadData, MD, sd, DV, d1w, Halted, app, screen))
        return;
    if (Nstar != 0.0 && !axialCapacity(P, c, LoadData, MD, sd, R, DV, Nstar, Halted, app, screen))
        return;

    // The record outlives the combination, so the flag has to be cleared each time or an earlier
    // one would still switch the check on.
    sp.CheckShearBending = false;
    if (Mstar != 0.0 && Vstar != 0.0) {
        sp.CheckShearBending = true;
        if (t == PR || t == LSB) {
            if (sp.LSB_PhiVv == 0.0 || sp.LSB_Mc == 0.0) {
                fail(QStringLiteral("Vvm"), Halted, app, screen);
                return;
            }
            // For PR and LSB, Vvm is a finished ratio, the sum of two squares: 0.6 in shear and
            // 0.7 in bending give 0.36 + 0.49 = 0.85. In the other branch it is a reduced shear
            // capacity. CheckSteelStresses tells them apart by the section type.
            sp.LSB_V_oVs = Vstar / sp.LSB_PhiVv;
            const double x = Mstar / (0.9 * sp.LSB_Mc * n);
            // Kept for each combination because the bearing check reads it later, after other
            // combinations have been through this record.
            sp.LSB_M_oMs[c] = x;
            sp.Vvm = sp.LSB_V_oVs * sp.LSB_V_oVs + x * x;
            sp.LSB_MV_oMV = sp.Vvm;
        } else if (P.ShearOverSupport) {
            sp.Vvm = 0.0;
        } else {
            // the shear capacity reduced by a moment near the moment capacity
            const double phiMb = MD.PhiMoment * std::abs(P.Mb);
            if (phiMb == 0.0) {
                fail(QStringLiteral("Vvm"), Halted, app, screen);
                return;
            }
            // Up to 0.75 of the moment capacity the shear is not touched. The two rules meet
            // there, as 2.2 - 1.6 x 0.75 = 1, and at the full moment capacity 0.6 of the shear
            // capacity is left.
            sp.Vvm = std::abs(Mstar) >= 0.75 * phiMb ? sp.Vv * (2.2 - 1.6 * std::abs(Mstar) / phiMb) : sp.Vv;
        }
    }

    if (Mstar != 0.0 && Nstar != 0.0) {
        if (Nstar > 0) {
            if (MD.PhiTens * sp.Nt == 0.0) {
                fail(QStringLiteral("Mrx"), Halted, app, screen);
                return;
            }
            // AS 4100 8.3.2 and 8.4.4.2: tension lowers the section's
            // capacity and raises the member's out of plane, up to it
            const double q = std::abs(Nstar) / (MD.PhiTens * sp.Nt);
            // With q = 0.3, Ms = 100 and Mb = 60, the section keeps 70. The member would rise to
            // 78 and is held at 70 by the section.
            sp.Mrx = std::max(0.0, sp.Ms * (1 - q));
            // 0 marks a fully restrained segment, which has no out-of-plane check of its own.
            // Later code uses Mox only when it is above 0.
            sp.Mox = sp.FLR ? 0.0 : std::min(sp.Mrx, (1 + q) * P.Mb);
        } else {
            // Ncy is needed only for the out-of-plane capacity, so a fully restrained segment may
            // do without it.
            if (MD.Phicomp * sp.Ncx == 0.0 || (!sp.FLR && MD.Phicomp * sp.Ncy == 0.0)) {
                fail(QStringLiteral("Mrx"), Halted, app, screen);
                return;
            }
            // none left when the load reaches the compression capacity
            sp.Mrx = std::max(0.0, sp.Ms * (1 - std::abs(Nstar) / (MD.Phicomp * sp.Ncx)));
            sp.Mox = sp.FLR ? 0.0 : std::max(0.0, P.Mb * (1 - std::abs(Nstar) / (MD.Phicomp * sp.Ncy)));
        }
    }
}

// Turns the span text into support positions along the slope, starting at 0. "3000 -1200" at a
// pitch of 60 degrees gives 0, 6000, 8400: each length is divided by the cosine, and the sign that
// marks a cantilever is dropped. At most nine spans are read. The reference points to a shared
// store, which the next call with another text or pitch overwrites.
const std::vector<locrange>& SupportPositions(const QString& SpanText, double Pitch)
{
    // the same member text is asked for at every point: keep the last one
    static QString lastText;
    static double lastPitch = 0.0;
    static std::vector<locrange> last;
    // The emptiness test matters on the first call: an empty text with pitch 0 equals the starting
    // values and would otherwise return a list without even the 0 that callers count on.
    if (!last.empty() && Pitch == lastPitch && SpanText == lastText)
        return last;
    std::vector<locrange> pos{0};
    const double cosP = std::cos(Pitch * kPi / 180.0);
    const QStringList words = SpanText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int k = 0; k < std::min<int>(9, words.size()); ++k) {
        const double len = std::abs(words[k].toDouble());
        pos.push_back(pos.back() + (cosP == 0.0 ? 0 : rnd(len / cosP)));
    }
    lastText = SpanText;
    lastPitch = Pitch;
    last = std::move(pos);
    return last;
}

// Words count from 1, and a word that is not there gives 0. The text is split again only when it
// differs from the last one, so switching between two texts works but gains nothing.
int BearingWord(const QString& BearingText, int Word)
{
    // asked at every point for the same member text: keep the last one read
    static QString lastText;
    static std::vector<int> words;
    static bool read = false;
    if (!read || BearingText != lastText) {
        read = true;
        lastText = BearingText;
        words.clear();
        // A word that is not a number becomes 0 and keeps its place; dropping it would move the
        // later words to other supports.
        for (const QString& w : BearingText.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            words.push_back(RealToInt::truncToInt(w.toDouble()));
    }
    if (Word < 1 || Word > int(words.size()))
        return 0;
    return words[Word - 1];
}

// Finds the combination with the same label in the other axis's list. The first match wins, and 0
// means none, which CheckAtPoint takes as no partner.
int LabelPosition(const THeadLabelArray& Labels, LoadLabels Label, int Last)
{
    for (int k = intlcFirst; k <= std::min(Last, int(intlcLast)); ++k) {
        if (Labels[k] == Label)
            return k;
    }
    return 0;
}

// A number below 1 asks for all combinations. If there are none, Last ends below First and loops
// over the range do nothing.
void CombinationRange(int Combination, const TDynamicLoadData& LoadData, bool LimitState, int& First, int& Last)
{
    First = Combination;
    Last = Combination;
    if (Combination < 1) {
        First = 1;
        Last = LoadData.GetNumOfCombinations(LimitState, true);
    }
    Last = std::min(Last, int(intlcLast));
}

// Divides each action by its factored capacity and stores the ratios in the slots of combination
// c. SetAllowableStresses must have run for the same point and combination. The order inside
// matters too: the shear part sets ShearOverSupport, which the shear and bending part reads, and
// the cold-formed interaction reads the moment ratio.
void CheckSteelStresses(PointRec& P, const ActArray<double>& Actions, const TSteelData& sd, int c,
                        const TMemData& MD, const QString& BearingText, const QString& SpanText, bool& Halted,
                        TKelvraApplication* app, const TKelvraScreen* screen)
{
    const double Nstar = Actions[Axial], Vstar = Actions[Shear], Mstar = Actions[Moment];
    const WorkStressRec& A = P.AllowWS[c];
    const int n = std::max(1, int(sd.NumberOf));
    const SteelType t = sd.SteelTypeMark;
    TSteelProperties4100* sp = P.SteelData4100 ? &*P.SteelData4100 : nullptr;
    auto bad = [&] {
        newkelvrawerr::KELVRAShowMessage(
            QStringLiteral("A divide by zero was encountered when checking the steel stresses in ") + SteelCodeName(),
            app, screen);
        Halted = true;
    };
    if (Vstar != 0.0) {
        const auto& pos = SupportPositions(SpanText, MD.Pitch_);
        const int m = int(pos.size()) - 1;
        const int s = std::clamp(int(P.SN), 1, std::max(1, m));
        int left = 2, right = 2, extra = 0;
        // The bearing text holds the length at the end supports as word 1 and at the inner
        // supports as word 2. A single span has word 1 on both sides, the first span on its left
        // and the last on its right. `extra` is a margin of 2 at the far end of the member.
        if (s == 1 && m == 1) { left = 1; right = 1; extra = 2; }
        else if (s == m) { left = 2; right = 1; extra = 2; }
        else if (s == 1) { left = 1; right = 2; extra = 0; }
        // Half the bearing lies on each side of the support line. Integer division rounds down, so
        // 75 gives 37.
        const int hL = BearingWord(BearingText, left) / 2;
        const int hR = BearingWord(BearingText, right) / 2;
        const locrange a = m >= 1 ? std::abs(pos[s - 1]) : 0;
        const locrange b = m >= 1 ? std::abs(pos[s]) : 0;
        // Shear counts only between the faces of the bearings. For one span of 3000 with bearings
        // of 100, that is from 50 to 2948. Elsewhere the ratio is 0, and the flag turns off the
        // check with bending as well.
        if (P.dist > 0 && P.dist >= a + hL && P.dist <= b - hR - extra) {
            P.ShearOverSupport = false;
            if (MD.PhiShear * A.G_mod == 0.0)
                return bad();
            ratio(P, Shear, c) = std::abs(Vstar / (MD.PhiShear * A.G_mod));
        } else {
            P.ShearOverSupport = true;
            ratio(P, Shear, c) = 0.0;
        }
    }
    if (Mstar != 0.0) {
        if (MD.PhiMoment == 0.0 && A.F_t != 0.0)
            return bad();
        ratio(P, Moment, c) = A.F_t != 0.0 ? std::abs(Mstar / (MD.PhiMoment * A.F_t)) : 0.0;
    }
    if (Nstar != 0.0) {
        // F_c holds a compression or a tension capacity depending on the sign of the load, so the
        // factor must follow the same sign.
        const double phi = Nstar < 0 ? MD.Phicomp : MD.PhiTens;
        if (phi * A.F_c == 0.0)
            return bad();
        ratio(P, Axial, c) = std::abs(Nstar / (phi * A.F_c) / n);
    }
    if (sp && sp->CheckShearBending && !P.ShearOverSupport) {
        if (t == PR || t == LSB) {
            ratio(P, ShearandBending, c) = std::abs(sp->LSB_MV_oMV);
        } else {
            // shear against the capacity the moment leaves
            const double cap = MD.PhiShear * sp->Vvm;
            if (cap == 0.0)
                return bad();
            ratio(P, ShearandBending, c) = std::abs(Vstar) / cap;
        }
    }
    if (Nstar != 0.0 && Mstar != 0.0 && sp) {
        if (t == PR || t == LSB) {
            Check4600_Eqn351(P, nullptr, c, 0, std::abs(Mstar), 0.0, MD, P.LSBAxialResultsRecord->CombinedRec);
            ratio(P, Combined, c) = std::max(P.LSBAxialResultsRecord->CombinedRec[1], P.LSBAxialResultsRecord->CombinedRec[2]);
        } else {
            // the moment against the capacity the axial load leaves; an
            // axial load that leaves none takes the straight-line
            // interaction N*/phiN + M*/phiMs, which is over 1 there
            double r = 0.0;
            // The section capacity left by the axial load is tested first, and the member capacity
            // only if there is one. With PhiMoment = 0.9 and M* = 40, an Mrx of 60 gives 0.74 and
            // a Mox of 50 gives 0.89, which is kept.
            if (sp->Mrx > 0.0) {
                if (MD.PhiMoment == 0.0)
                    return bad();
                r = std::abs(Mstar / (MD.PhiMoment * sp->Mrx));
                if (sp->Mox > 0.0)
                    r = std::max(r, std::abs(Mstar / (MD.PhiMoment * sp->Mox)));
            } else {
                const double axialCapacity = Nstar > 0 ? MD.PhiTens * sp->Nt : MD.Phicomp * sp->Ncx;
                if (axialCapacity <= 0.0 || MD.PhiMoment * sp->Ms <= 0.0)
                    return bad();
                // Mrx is 0 only when the load has reached the axial capacity, so the first term is
                // at least 1 and the moment takes the sum above it. The ratio thus still grows
                // with the load instead of stopping at a fixed value.
                r = std::abs(Nstar) / axialCapacity + std::abs(Mstar) / (MD.PhiMoment * sp->Ms);
            }
            ratio(P, Combined, c) = r;
        }
    }
}

// Interaction of axial load and bending for cold-formed sections, with an optional second point
// for the other axis. Result[1] is the member check and Result[2] the section check; no other
// element is written. The axial ratios of P and the moment ratio of combination c must be there
// beforehand.
void Check4600_Eqn351(PointRec& P, PointRec* Q, int c, int c2, double M, double M2, const TMemData& MD,
                      LoadAxisArray& Result)
{
    TLSBaxialResultsRecord& pr = *P.LSBAxialResultsRecord;
    const double r = std::max(pr.N_PhiN[LA_Yaxis_], pr.N_PhiN[LA_Xaxis_]);
    // A small axial load is simply added to the moment ratio without amplification: 0.10 and 0.50
    // give 0.60 for both results.
    if (r <= 0.15) {
        Result[1] = r + std::abs(ratio(P, Moment, c));
        if (Q)
            Result[1] += std::abs(ratio(*Q, Moment, c2));
        Result[2] = Result[1];
        return;
    }
    const double den = MD.PhiMoment * pr.Mb_lsb * pr.Alpha_N[LA_Xaxis_];
    // The moment is amplified through Alpha_N. With Cm = 1, M = 30, a factor of 0.9, Mb = 60 and
    // Alpha_N = 0.75 the term is 30 / 40.5 = 0.74, where the plain ratio would be 0.56.
    const double b = den == 0.0 ? 0.0 : pr.Cm * M / den;
    pr.Cm_M = b;
    Result[1] = r + std::abs(b);
    Result[2] = std::abs(ratio(P, Moment, c)) + pr.N_PhiNs;
    if (Q) {
        TLSBaxialResultsRecord& qr = *Q->LSBAxialResultsRecord;
        // The second point bends about the other axis, so its term takes Alpha_N for Y while the
        // first takes X.
        const double den2 = MD.PhiMoment * qr.Mb_lsb * qr.Alpha_N[LA_Yaxis_];
        const double b2 = den2 == 0.0 ? 0.0 : qr.Cm * M2 / den2;
        qr.Cm_M = b2;
        Result[1] += std::abs(b2);
        Result[2] += std::abs(ratio(*Q, Moment, c2));
    }
}

// Bearing capacity of a cold-formed web as the lower of a web and a flange limit. It returns that
// value for one web in newtons, while Rb_ in the record holds the total in kN. The results always
// go to the point's own record; the caller copies them if a support needs them.
double CheckLSBSection(PointRec& P, const TSteelData& sd, const TMemData& MD, double b, bool AtEnd)
{
    if (!P.SteelData4100)
        P.SteelData4100.emplace();
    TWebStiffnerRecord& own = P.SteelData4100->WebStiffnerRecord;
    TLSBBearingResultRecord& L = own.LSBBearingResultrecord;
    const double tw = sd.SD_Web_thk, fy = sd.SD_fyld;
    double k = sd.SD_fyldweb / 228.0;
    L.m = tw / 1.905;
    double d, fywp, fyf, u, dp, nL, nW;
    L.ri = 2.0;
    // About Y the section lies on its side: depth is measured across the width, the main yield
    // stress replaces that of the web, and the result is counted four times.
    if (MD.Axis == LA_Yaxis_) {
        d = sd.SD_width - 2 * tw;
        k = fy / 228.0;
        fywp = fy; fyf = fy; u = tw; dp = 0; nL = 1; nW = 4;
    } else {
        d = sd.SteelTypeMark == TH ? sd.SD_depth : sd.SD_WebDepth;
        fywp = sd.SD_fyldweb; fyf = fy; u = sd.SD_Flange_thk; dp = sd.SD_Flange_thk - 2 * L.ri;
        nL = std::max(1, int(sd.NumberOf));
        nW = sd.SteelTypeMark == TH ? 2 : 1;
    }
    L.k = k;
    L.Lb = b;
    // The load spreads at 2.5 to 1 through the flange, on one side at a member end and on both
    // sides elsewhere. With b = 100 and u = 2 that is 105 or 110.
    L.Lbw = AtEnd ? b + 2.5 * u : b + 5 * u;
    own.Bbf = L.Lbw;
    own.Bb = L.Lb;
    L.t = tw;
    L.fyw = fywp;
    L.fyf = fyf;
    L.fy = fy;
    const double t = tw, ri = L.ri;
    L.C1 = 1.22 - 0.22 * k;
    L.c2 = std::min(1.0, 1.06 - 0.06 * ri / (2 * t));
    L.c3 = 1.33 - 0.33 * k;
    L.c4 = std::max(0.5, std::min(1.0, 1.15 - 0.15 * ri / (2 * t)));
    L.c5 = std::max(0.6, 1.49 - 0.53 * k);
    L.c6 = 0.88 + 0.12 * L.m;
    // The two forms meet at 150, where 1 + 150 / 750 is 1.2.
    L.c7 = dp / t <= 150 ? 1 + (dp / t) / 750 : 1.2;
    // The web is taken as upright; at 90 degrees Cthta is 1.
    L.Thta = 90;
    L.Cthta = 0.7 + 0.3 * (L.Thta / 90) * (L.Thta / 90);
    const double w = sd.SteelTypeMark == LSB ? 1.28 : 1.0;
    if (AtEnd) {
        L.Rbw = 10 * w * t * t * fywp * L.c3 * L.c4 * L.Cthta * (1 - 0.00183 * d / t) * (1 + 0.01 * L.Lbw / t);
        L.Rbf = (1 + 0.126 * std::sqrt(L.Lb / t)) * 10 * w * t * t * fyf * L.c7;
    } else {
        L.Rbw = 16.3 * w * t * t * fywp * L.C1 * L.c2 * L.Cthta * (1 - 0.00138 * d / t) * (1 + 0.007 * L.Lbw / t);
        L.Rbf = (1 + 0.217 * std::sqrt(L.Lb / t)) * 15 * w * t * t * fyf * L.c5 * L.c6;
    }
    const double Rn = std::min(L.Rbw, L.Rbf);
    L.Rb_ = nL * Rn * nW / 1000.0;
    return Rn;
}

// Checks the web under a bearing load and, for hot-rolled sections, sizes stiffeners if they are
// needed. The answer is in Ratio and in the record. The return value is true only for a
// cold-formed section over its capacity, so it does not tell whether a hot-rolled web failed.
// StiffRec chooses a support's record instead of the point's own.
bool DetermineWebBucklingCapacity(const TMemData& MD, const TSteelData& sd, bool IsReaction, bool AtEnd,
                                  int b, int c, int Support, PointRec& P, double Load, double& Ratio,
                                  bool& Halted, TKelvraApplication* app, const TKelvraScreen* screen,
                                  TWebStiffnerRecord* StiffRec, LoadEngineContext* Ctx)
{
    if (!P.SteelData4100)
        P.SteelData4100.emplace();
    const bool ownRecord = StiffRec == nullptr;
    TWebStiffnerRecord& R = ownRecord ? P.SteelData4100->WebStiffnerRecord : *StiffRec;
    R.IsReactionPt = IsReaction;
    P.LengthBearing = b;
    const SteelType t = sd.SteelTypeMark;
    const double tf = sd.SD_Flange_thk, tw = sd.SD_Web_thk, d1s = sd.SD_d, fy = sd.SD_fyld, D = sd.SD_depth;
    const int n = std::max(1, int(sd.NumberOf));
    // Bbf is the width at the edge of the web and Bb at its mid-depth, the load spreading further
    // at 1 to 1. With b = 100, tf = 10 and d = 200 they are 125 and 225 at an end, 150 and 350
    // elsewhere.
    if (AtEnd) {
        R.Bbf = 2.5 * tf + b;
        R.Bb = R.Bbf + d1s / 2;
    } else {
        R.Bbf = 5 * tf + b;
        R.Bb = R.Bbf + d1s;
    }
    if (isColdFormedPath(t)) {
        const double Rn = CheckLSBSection(P, sd, MD, b, AtEnd);
        // the values are worked in the point's record; a support keeps its own copy
        if (!ownRecord)
            R.LSBBearingResultrecord = P.SteelData4100->WebStiffnerRecord.LSBBearingResultrecord;
        TLSBBearingResultRecord& L = R.LSBBearingResultrecord;
        R.Rb = Rn / 1000.0 * n * MD.PhiBear;
        const double cap = L.Rb_ * MD.PhiBear;
        if (cap == 0.0) {
            fail(QStringLiteral("Rb"), Halted, app, screen);
            return false;
        }
        L.Rb_oRb = Load / cap;
        L.CBB = 0.0;
        // Bending and bearing together can govern when neither does alone: a moment ratio of 0.8
        // and a bearing ratio of 0.6 give (0.8 + 0.642) / 1.42 = 1.02. It needs the moment ratio
        // that SetAllowableStresses stored for this combination.
        if (c >= intlcFirst && c <= intlcLast && P.SteelData4100->LSB_M_oMs[c] != 0.0)
            L.CBB = (std::abs(P.SteelData4100->LSB_M_oMs[c]) + 1.07 * L.Rb_oRb) / 1.42;
        Ratio = std::max(L.Rb_oRb, L.CBB);
        R.WebStiffFailed = Ratio > 1;
        return Ratio > 1;
    }
    const double fyw = sd.SD_fyldweb;
    R.Rby = 1.25 * R.Bbf * tw * fyw / 1000.0;
    double d0, d1, d2, d3, d4, d5;
    // The web is treated as a column of width Bb. Passing tw as the radius and 2.5 times the depth
    // as the length gives a slenderness of 2.5 d / tw: 200 over 8 gives 62.5. The six locals only
    // take intermediate values that are not needed here.
    R.Rbb = CalculateAllowableAxialCompression(d0, d1, d2, d3, d4, d5, 1.0, tw * R.Bb * n * fy / 1000.0, 0.5, tw,
                                               fy, 2.5 * d1s, n, t, Halted, app, screen);
    R.Rb = std::min(R.Rby, R.Rbb);
    // This also catches a halt in the column calculation, since that returns 0.
    if (R.Rb * MD.PhiBear == 0.0) {
        Ratio = 0.0;
        return false;
    }
    Ratio = Load / (R.Rb * MD.PhiBear);
    // Stiffeners are tried when an I-section or channel is over capacity, or when the section data
    // ask for them and this is a support. Ratio is then replaced by that of the stiffened web.
    if ((Ratio > 1 && (t == UB || t == UC || t == CH)) || (sd.SD_UseWebStiffner && R.IsReactionPt)) {
        R.WebStiffnerNeeded = true;
        R.WebStiffFailed = false;
        if (R.WebStiffDepth == 0)
            R.WebStiffDepth = sd.SD_UseWebStiffner ? std::max(R.WebStiffDepth, sd.SD_WebDepth)
                                                   : KELVRAsdes::outstandWidth((sd.SD_width - tw) / 2);
        // The record keeps its size from earlier combinations and the thickness starts no lower
        // than that, so the size can only grow until it suits all loads seen so far.
        R.WebStifThick = std::max(R.WebStifThick, sd.SD_UseWebStiffner ? sd.SD_WebThick : 8);
        R.NumWebStiff = (t == UB || t == UC) ? 2 : 1;
        do {
            const double As = double(n) * R.NumWebStiff * R.WebStiffDepth * R.WebStifThick;
            R.Rsy = As * fy / 1000.0 + R.Rby;
            // The column is the stiffeners plus a strip of web. For tw = 8 and fy = 250 the strip
            // is 17.5 x 8 = 140 long and adds 1120 mm2.
            R.Aef = tw * (17.5 * tw / std::sqrt(fy / 250.0)) + As;
            const double w = double(n) * R.NumWebStiff * R.WebStiffDepth + tw;
            R.Ie = w * w * w * 16.0 / 12.0;
            R.Rj = std::sqrt(R.Ie / R.Aef);
            R.Le = D - 2 * tf;
            R.Rsb = CalculateAllowableAxialCompression(d0, d1, d2, d3, d4, d5, 1.0, n * R.Aef * fy / 1000.0, 0.5,
                                                       R.Rj, fy, R.Le, n, t, Halted, app, screen);
            R.Rs = std::min(R.Rsb, R.Rsy);
            // No capacity at all ends the search, or the division below would fail.
            if (R.Rs * MD.PhiMoment == 0.0) {
                R.WebStiffFailed = true;
                break;
            }
            Ratio = Load / (R.Rs * MD.PhiMoment);
            // Thickness climbs through 8, 10, 12, 16 and 20. After the last, a stiffener given by
            // the section data may be widened once to the full outstand and start again at its
            // given thickness; otherwise the search gives up. The widening needs a W above the
            // present depth, so it cannot repeat, and the loop comes to an end.
            if (Ratio > 1) {
                switch (R.WebStifThick) {
                case 8: R.WebStifThick = 10; break;
                case 10: R.WebStifThick = 12; break;
                case 12: R.WebStifThick = 16; break;
                case 16: R.WebStifThick = 20; break;
                default:
                    if (sd.SD_UseWebStiffner) {
                        const int W = KELVRAsdes::outstandWidth((sd.SD_width - tw) / 2);
                        if (W > R.WebStiffDepth) {
                            R.WebStiffDepth = W;
                            R.WebStifThick = sd.SD_WebThick;
                        } else {
                            R.WebStiffFailed = true;
                        }
                    } else {
                        R.WebStiffFailed = true;
                    }
                }
            }
        } while (Ratio > 1 && !R.WebStiffFailed);
    }
    // For a support the check is done a second time on the reaction's own record, whose stiffener
    // may already have grown for other combinations. Ratio then comes from that pass. StiffRec is
    // set in the inner call, so it goes no deeper. Cold-formed sections have returned before this.
    if (IsReaction && ownRecord && Ctx) {
        bool err = false;
        if (TReactionRec* rr = NewKelvraApld::GetReactionPtr(*Ctx, Support, false, false, err, MD.Axis))
            return DetermineWebBucklingCapacity(MD, sd, IsReaction, AtEnd, b, c, Support, P, Load, Ratio, Halted, app,
                                                screen, &rr->WebStiffner, Ctx);
    }
    return false;
}

// Works out the reaction and bearing ratio at each support for each combination, then raises the
// critical values if bearing governs. PR sections are left out. It must follow the point loop,
// since it reads the moment ratios stored there and compares with the highest factor found so far.
void CheckBearingStresses(int First, int Last, int BaseCaseCount, const ContSpanRec& Spans, const TMemData& MD,
                          const TSteelData& sd, const TDynamicLoadData& LoadData, const TResData& R, CritRec& Crit,
                          TKelvraApplication* app, const TKelvraScreen* screen, PointList& Points,
                          LoadEngineContext& Ctx)
{
    if (sd.SteelTypeMark == PR)
        return;
    bool err = false;
    const QString des = MD.DesStr1.toQString();
    BLC_array cf1, cfc;
    for (int j = 1; j <= std::min(BaseCaseCount, 80); ++j)
        cf1[j] = LoadData.GetCF(1, j, des, err);
    for (int c = std::max(First, 1); c <= std::min(Last, int(intlcLast)); ++c) {
        for (int j = 1; j <= std::min(BaseCaseCount, 80); ++j)
            cfc[j] = LoadData.GetCF(c, j, des, err);
        locrange at = 0;
        // There is one more support than there are spans. The position moves on before the record
        // is looked up, so a support without one does not shift those after it.
        for (int s = 1; s <= Spans.NumSpans + 1; ++s) {
            if (s > 1)
                at += std::abs(Spans.Cont_span[s - 1]);
            TReactionRec* rr = NewKelvraApld::GetReactionPtr(Ctx, s, false, false, err, MD.Axis);
            if (!rr)
                continue;
            PointRec* sp = nullptr;
            // The support check needs a point at exactly this distance. If there is none, no ratio
            // is worked out for the support here.
            for (PointRec& p : Points) {
                if (std::abs(p.dist) == at) {
                    sp = &p;
                    break;
                }
            }
            const bool end = s == 1 || s == Spans.NumSpans + 1;
            rr->Reaction[c] = NewKelvraApld::Reaction(Ctx, s, c, BaseCaseCount, err, MD.Pitch_, MD.ModifyByPitch[c],
                                                      MD.ModifyByPitch[1], true, MD.Axis, cf1, cfc);
            // Index 1 is for end supports and 2 for inner ones, as in the bearing text. A length
            // that is already larger is kept.
            rr->BearLength = std::max(rr->BearLength, R.BearLength_[end ? 1 : 2]);
            // A halt at one support stays local: its message is shown, and the remaining supports
            // are still checked.
            bool ownHalt = false;
            if (sp)
                DetermineWebBucklingCapacity(MD, sd, true, end, rr->BearLength, c, s, *sp, rr->Reaction[c],
                                             rr->BearingRatio[c], ownHalt, app, screen, nullptr, &Ctx);
            // Uplift or a missing bearing length gives nothing to bear on, so any ratio just
            // worked out is cleared again.
            if (rr->Reaction[c] <= 0 || rr->BearLength == 0) {
                rr->BearingRatio[c] = 0;
                rr->BearingFurther[c] = 0;
                rr->SavedBearingRatio[c] = 0;
            } else {
                rr->SavedBearingRatio[c] = rr->BearingRatio[c];
                const double x = rr->BearingRatio[c];
                // Two steps: the largest bearing ratio is tracked by itself, and only when it also
                // exceeds the factor of all other checks does it become the critical action with
                // its load case.
                if (x > Crit.BearingStress) {
                    Crit.BearingStress = std::max(Crit.BearingStress, x);
                    if (Crit.BearingStress > Crit.CriticalValues.StressFactor_) {
                        Crit.CriticalValues.ldcase = quint8(c);
                        Crit.CriticalValues.StressFactor_ = Crit.BearingStress;
                        Crit.CriticalActionType = LatBearing;
                    }
                }
            }
        }
    }
}

// Shared state between Check4100Steel, which sets it for each combination, and CheckAtPoint, which
// skips deflection while it is false. A direct caller of CheckAtPoint has to set it first.
bool& deflectionLimitsSet()
{
    static bool set = false;
    return set;
}

namespace {

// A point checked on its own: the combination's values are worked out for it.
void checkAtPointUncached(PointRec& P, PointRec* Other, PointList& Points, const ContSpanRec& Spans,
                          const TResData& R, int c, int c2, int BaseCaseCount, const TDynamicLoadData& LoadData,
                          const TDynamicLoadData* OtherLoadData, const TMemData& MD, TSteelData& sd,
                          const QString& BearingText, const QString& SpanText, CritRec& Crit,
                          const VariablesArray& DV, double MaxLimit, double RatioLimit, bool& Halted,
                          TKelvraApplication* app, const TKelvraScreen* screen)
{
    // The cache is made for exactly this combination, so the call back into CheckAtPoint does not
    // come here again. Moments are summed for all points to check just one, so a loop over points
    // should pass its own cache.
    const TCombinationCache own = makeCombinationCache(c, BaseCaseCount, LoadData, MD, Points, Halted);
    if (Halted)
        return;
    CheckAtPoint(P, Other, Points, Spans, R, c, c2, BaseCaseCount, LoadData, OtherLoadData, MD, sd, BearingText,
                 SpanText, Crit, DV, MaxLimit, RatioLimit, Halted, app, screen, &own);
}

} // namespace

// One point and one combination from start to end: actions, capacities, ratios, bearing under a
// point load, deflection, critical values. Each step relies on the one before, and a halt leaves
// the rest undone. Without a cache that fits the combination, one is made first.
void CheckAtPoint(PointRec& P, PointRec* Other, PointList& Points, const ContSpanRec& Spans, const TResData& R,
                  int c, int c2, int BaseCaseCount, const TDynamicLoadData& LoadData,
                  const TDynamicLoadData* OtherLoadData, const TMemData& MD, TSteelData& sd,
                  const QString& BearingText, const QString& SpanText, CritRec& Crit, const VariablesArray& DV,
                  double MaxLimit, double RatioLimit, bool& Halted, TKelvraApplication* app,
                  const TKelvraScreen* screen, const TCombinationCache* cache)
{
    if (c < intlcFirst || c > intlcLast)
        return;
    if (!cache || cache->Combination != c) {
        checkAtPointUncached(P, Other, Points, Spans, R, c, c2, BaseCaseCount, LoadData, OtherLoadData, MD, sd,
                             BearingText, SpanText, Crit, DV, MaxLimit, RatioLimit, Halted, app, screen);
        return;
    }
    ActArray<double> act;
    act[Axial] = CombinationTotals::GetTotalAtPt(Axial, c, false, cache->Axial, P);
    act[Shear] = CombinationTotals::GetTotalAtPt(Shear, c, false, cache->Shear, P);
    const std::size_t at = cache->PointIndex;
    // The stored moment is used only when the index really belongs to this point; otherwise it is
    // summed afresh from the same factors.
    const bool known = at < Points.size() && cache->Moments.size() == Points.size() && &Points[at] == &P;
    act[Moment] = known ? cache->Moments[at] : CombinationTotals::GetTotalAtPt(Moment, c, false, cache->Moment, P);
    act[Deflect] = CombinationTotals::GetTotalAtPt(Deflect, c, false, cache->Deflect, P);
    // the jump of the shear at the point is the load it carries there
    const double right = CombinationTotals::GetTotalAtPt(Shear, c, true, cache->Shear, P);
    double left = 0.0;
    for (int n = cache->Shear.First; n <= cache->Shear.Last; ++n)
        left += cache->Shear.Factor[n] * P.IntAct[Shear].Values[n];
    // Shear of 30 on the left and -20 on the right means a load of 50. A right-hand value of 0 is
    // taken as no load.
    const double Q = right != 0.0 ? std::abs(left - right) : 0.0;

    // The axial load of the other axis is added only where its point lies at the same distance and
    // a combination with the same label was found.
    if (Other && OtherLoadData && c2 != 0 && Other->dist == P.dist) {
        act[Axial] += CombinationTotals::GetTotalAtPt(Axial, c2, false, Halted, MD, MD.Moisture_, MD.UseLS_, *Other,
                                                      *OtherLoadData, OtherLoadData->GetNumOfBaseLoadCases(), 1);
        if (Halted)
            return;
    }
    SetAllowableStresses(P, Points, Spans, R, c, BaseCaseCount, LoadData, MD, sd, DV, act, Halted, app, screen, cache);
    if (Halted)
        return;
    CheckSteelStresses(P, act, sd, c, MD, BearingText, SpanText, Halted, app, screen);
    if (Halted)
        return;
    if (!P.SteelData4100)
        P.SteelData4100.emplace();
    P.SteelData4100->WebStiffnerRecord.PointLoadAtPoint = Q;
    // The bearing length doubles as a switch: negative turns the check off, 0 stands for the
    // default of 70, which is then stored in the point, and a positive value is used as given.
    if (Q != 0.0 && P.dist > 0 && P.PtLoadBearingLength >= 0) {
        P.CheckPointLoadBuckling = true;
        if (P.PtLoadBearingLength == 0)
            P.PtLoadBearingLength = 70;
        // With no stiffener record and no context the result stays in the point's own record, and
        // no reaction is looked up.
        DetermineWebBucklingCapacity(MD, sd, false, false, P.PtLoadBearingLength, c, 0, P, Q,
                                     ratio(P, ShearPointLoad, c), Halted, app, screen, nullptr, nullptr);
    } else {
        P.CheckPointLoadBuckling = false;
    }
    if (Halted)
        return;
    // The point at 0 normally sits on a support and cannot deflect. It is checked only in a span
    // stored as negative, a cantilever, where it can be the free end.
    if (deflectionLimitsSet() && (P.dist > 0 || Spans.Cont_span[std::clamp(int(P.SN), 1, 9)] < 0)) {
        KELVRAsdes::deflectionRatios(c, P, MaxLimit, RatioLimit, Spans, MD, cache->DeflectFactor, cache->DeflectLong,
                                     cache->BaseCaseCount);
        if (Halted)
            return;
        KELVRAsdes::saveDeflection(P, c, MaxLimit, RatioLimit, Crit);
    }
    ActArray<double> dv;
    dv[Axial] = act[Axial];
    dv[Shear] = act[Shear];
    dv[Moment] = act[Moment];
    dv[Deflect] = act[Deflect];
    CombinationTotals::critsave(c, dv, Crit, P);
}


// Checks a whole member. Critical values are reset at the start, so what a caller had in Crit is
// lost. After a halt the results stay partly filled and the bearing pass is not run.
void Check4100Steel(PointList& Points, PointList* OtherPoints, const ContSpanRec& Spans, const TMemData& MD,
                    const TResData& R, int Combination, CritRec& Crit, TSteelData& sd, const QString& BearingText,
                    const QString& SpanText, const TDynamicLoadData& LoadData, const TDynamicLoadData* OtherLoadData,
                    const THeadLabelArray& Labels, const THeadLabelArray& OtherLabels, const VariablesArray& DV,
                    bool& Halted, LoadEngineContext& Ctx, TKelvraApplication* app, const TKelvraScreen* screen)
{
    Crit = CritRec{};
    int first = 0, last = 0;
    CombinationRange(Combination, LoadData, MD.UseLS_, first, last);
    const int count = LoadData.GetNumOfBaseLoadCases();
    // Where points and segments lie does not change with the combination, so one run cache serves
    // the whole loop. Points must keep its size and order until the end.
    TRunCache run = makeRunCache(Points);
    for (int c = first; c <= last; ++c) {
        double cant = 0.0, ratioLimit = 0.0, maxLimit = 0.0;
        deflectionLimitsSet() = CombinationTotals::SetDefLimits(c, 1, MD.DesStr2.toQString(), LoadData, cant,
                                                                ratioLimit, maxLimit);
        TCombinationCache cache = makeCombinationCache(c, count, LoadData, MD, Points, Halted);
        if (Halted)
            return;
        // Only here does the combination's cache get access to the run's stored segments, modulus
        // and buckling values. Without this, bendingCapacity works them out at every point.
        cache.Run = &run;
        // Matched by label, because the two axes may number the same combination differently.
        const int c2 = LabelPosition(OtherLabels, Labels[c]);
        std::size_t cursor = 0;
        cache.PointIndex = 0;
        for (PointRec& P : Points) {
            const bool cantilever = Spans.Cont_span[std::clamp(int(P.SN), 1, 9)] < 0;
            // For a cantilever the ratio limit is set to 1.0 and the separate cantilever value
            // takes the place of the maximum.
            const double useRatio = cantilever ? 1.0 : ratioLimit;
            const double useMax = cantilever ? cant : maxLimit;
            PointRec* other = nullptr;
            if (OtherPoints && cursor < OtherPoints->size()) {
                if (std::abs((*OtherPoints)[cursor].dist) != std::abs(P.dist)) {
                    ++cursor;
                    while (cursor < OtherPoints->size() && std::abs((*OtherPoints)[cursor].dist) < std::abs(P.dist))
                        ++cursor;
                }
                // This point may lie at another distance; CheckAtPoint compares the two before it
                // uses it.
                if (cursor < OtherPoints->size())
                    other = &(*OtherPoints)[cursor];
            }
            CheckAtPoint(P, other, Points, Spans, R, c, c2, count, LoadData, OtherLoadData, MD, sd, BearingText,
                         SpanText, Crit, DV, useMax, useRatio, Halted, app, screen, &cache);
            if (Halted)
                return;
            // The index has to move with the loop. A path that skipped this would make the address
            // tests fail, and each later point would take the slow way.
            ++cache.PointIndex;
        }
    }
    CheckBearingStresses(first, last, count, Spans, MD, sd, LoadData, R, Crit, app, screen, Points, Ctx);
}

// Combines bending about both axes for pairs of points from the two lists. Both must have been
// through Check4100Steel, since moment ratios and capacities are read from the points and not
// worked out here. Without both lists nothing is done.
void Check4100SteelBiAxial(PointList* XPoints, PointList* YPoints, const TDynamicLoadData& XLoadData,
                           const TDynamicLoadData& YLoadData, const TMemData& MD, const TSteelData& sd,
                           const THeadLabelArray& XLabels, const THeadLabelArray& YLabels, CritRec& XCrit,
                           CritRec& YCrit, bool& Halted, TKelvraApplication* app, const TKelvraScreen* screen)
{
    if (!XPoints || !YPoints)
        return;
    // A pair needs a combination on each axis, so the shorter table sets the limit.
    const int L = std::min(XLoadData.GetNumOfCombinations(MD.UseLS_, false),
                           YLoadData.GetNumOfCombinations(MD.UseLS_, false));
    const int xCount = XLoadData.GetNumOfBaseLoadCases(), yCount = YLoadData.GetNumOfBaseLoadCases();
    const SteelType t = sd.SteelTypeMark;
    auto total = [&](ActType a, int c, PointRec& p, const TDynamicLoadData& ld, int count) {
        return CombinationTotals::GetTotalAtPt(a, c, false, Halted, MD, MD.Moisture_, MD.UseLS_, p, ld, count, 1);
    };
    auto saveCrit = [&](PointRec& p, int c, const TDynamicLoadData& ld, int count, CritRec& crit) {
        ActArray<double> a;
        for (ActType k : {Axial, Shear, Moment, Deflect})
            a[k] = total(k, c, p, ld, count);
        if (!Halted)
            CombinationTotals::critsave(c, a, crit, p);
    };
    SteelBiAxialPairs::forEachPair(*XPoints, *YPoints, XLabels, YLabels, L, [&](PointRec& X, PointRec& Y, int p, int q) {
        // Without bending about both axes there is nothing to combine. true moves on to the next
        // pair; false is returned only after a halt.
        if (ratio(X, Moment, p) == 0.0 || ratio(Y, Moment, q) == 0.0)
            return true;
        const double N = total(Axial, p, X, XLoadData, xCount);
        const double Mx = total(Moment, p, X, XLoadData, xCount);
        const double My = total(Moment, q, Y, YLoadData, yCount);
        if (Halted)
            return false;
        if (t == PR || t == LSB) {
            TLSBaxialResultsRecord& xr = *X.LSBAxialResultsRecord;
            Check4600_Eqn351(X, &Y, p, q, Mx, My, MD, xr.BiAxialRec);
            // Both points of the pair carry the same result, so each axis can be reported by
            // itself.
            Y.LSBAxialResultsRecord->BiAxialRec[1] = xr.BiAxialRec[1];
            Y.LSBAxialResultsRecord->BiAxialRec[2] = xr.BiAxialRec[2];
            ratio(Y, BiAxial, q) = std::max(xr.BiAxialRec[1], xr.BiAxialRec[2]);
        } else {
            if (!X.SteelData4100 || !Y.SteelData4100) {
                X.SteelData4100.emplace();
                Y.SteelData4100.emplace();
            }
            const TSteelProperties4100& xs = *X.SteelData4100;
            const TSteelProperties4100& ys = *Y.SteelData4100;
            const double pm = MD.PhiMoment;
            // a term of the interaction: the action over its capacity, 0
            // without the action; an action without a capacity sets `none`
            auto term = [](double action, double capacity, bool& none) {
                if (action == 0.0)
                    return 0.0;
                // Written as "not above 0" so that a value that is not a number is caught too.
                if (!(capacity > 0.0)) {
                    none = true;
                    return 0.0;
                }
                return std::abs(action) / capacity;
            };
            // AS 4100 8.3.4, section: N*/phiN + Mx*/phiMsx + My*/phiMsy; then
            // 8.4.5, member: (Mx*/phiMx)^1.4 + (My*/phiMy)^1.4 with the
            // capacities the axial load leaves (compression 8.4.5.1: Mcx the
            // lesser of Mix and Mox, Miy; tension 8.4.5.2: Mtx the lesser of
            // Mrx and Mox, Mry); without an axial load the member's own
            // moment capacity about x and the section's about y
            bool missing = false;   // a capacity of the section itself
            bool spent = false;     // the axial load leaves no moment capacity
            const double pc = MD.Phicomp, pt = MD.PhiTens;
            const double axial = N < 0 ? pc * xs.Ns : pt * xs.Nt;
            const double section =
                term(Mx, pm * xs.Ms, missing) + term(My, pm * ys.Ms, missing) + term(N, axial, missing);
            double member = 0.0;
            double straight = section;   // the member's straight-line form
            if (N != 0.0) {
                const double buckling = N < 0 ? pc * xs.Ncy : pt * xs.Nt;
                const double left = buckling > 0.0 ? 1 - std::abs(N) / buckling : 0.0;
                const double Mx_ = xs.Mox > 0.0 ? std::min(xs.Mrx, xs.Mox) : xs.Mrx;
                const double My_ = std::max(0.0, ys.Ms * left);
                // The exponent favours mixed bending: two terms of 0.5 give 0.38 each, 0.76 in
                // all, where a straight sum would be 1.0. A capacity used up by the axial load
                // sets `spent` and not `missing`, since that is a failed member and not missing
                // data.
                member = std::pow(term(Mx, pm * Mx_, spent), 1.4) + std::pow(term(My, pm * My_, spent), 1.4);
                if (N < 0)
                    straight = term(N, pc * std::min(xs.Ncx, xs.Ncy), missing) + term(Mx, pm * X.Mb, missing)
                               + term(My, pm * ys.Ms, missing);
            } else {
                member = std::pow(std::abs(ratio(X, Moment, p)), 1.4) + std::pow(term(My, pm * ys.Ms, missing), 1.4);
            }
            if (missing) {
                newkelvrawerr::KELVRAShowMessage(
                    QStringLiteral("A divide by zero was encountered when checking the Bi-Axial stresses in ")
                        + SteelCodeName(),
                    app, screen);
                Halted = true;
                return false;
            }
            // a section over its capacity fails on that; a member whose
            // axial load leaves no moment capacity on the straight line,
            // which is over 1 there
            double s = section;
            // Section terms of 0.3, 0.4 and 0.2 give 0.9, and the member value can still replace
            // that if it is higher. With the moment capacity spent, the result is never below 1,
            // whatever the straight line gives.
            if (section <= 1)
                s = spent ? std::max(1.0, straight) : std::max(section, member);
            ratio(Y, BiAxial, q) = s;
        }
        // Written to the X point as well before either critical record is saved, so both lists
        // hold the same ratio.
        ratio(X, BiAxial, p) = ratio(Y, BiAxial, q);
        saveCrit(X, p, XLoadData, xCount, XCrit);
        if (Halted)
            return false;
        saveCrit(Y, q, YLoadData, yCount, YCrit);
        if (Halted)
            return false;
        return true;
    });
}

} // namespace KELVRA4100
