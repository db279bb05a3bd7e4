/*
 * Sizes a round, square or rectangular pad footing by enlarging it in steps until the soil
 * pressure and, on request, the uplift are satisfied. CalculateFootings clears the old results,
 * reads the soil values, sums the member loads and hands over to Sizing, which works directly in
 * the caller's TFootingData. There the gravity check runs first, the uplift check starts from its
 * size, and a plan size enlarged for uplift goes through the gravity check again. Sizes are in
 * millimetres and become metres inside the formulas. A search that passes its bounds sets
 * NotDesigned.
 */
#include "legacy/KelvraCompOutput/ZudoroVodiCalculate.h"

#include "core/files/TKXIniFile.h"
#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "legacy/KelvraCompOutput/ZudoroVodiSystemDataClass.h"
#include "model/member/KELVRAcompconstants.h"
#include "model/member/KelvraCompMemberDataTransfer.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZudoroVodiCalculate {

using ZudoroVodiDataClass::MarkCount;
using ZudoroVodiDataClass::TDesignData;
using ZudoroVodiDataClass::TFootingInputRecord;

namespace {

constexpr double Pi = 3.14159265358979323846;
// Sizes past this (100 km) end a search as not designed.
constexpr qint64 MaxSize = 100000000;

bool isAdditional(const QString& mark)
{
    return mark == QLatin1String(ZudoroVodiDataClass::AdditionalLoadMark);
}

int storedSize(qint64 size)
{
    // Clamps, so a 64-bit size beyond the 32-bit range ends at the limit instead of wrapping
    // round.
    return static_cast<int>(std::clamp<qint64>(size, std::numeric_limits<qint32>::min(),
                                               std::numeric_limits<qint32>::max()));
}

// Loads a member from the file on each call; TFootingLoads::Read gets many marks in one pass. A
// member that fails to load gives a default TMemberLoads.
TMemberLoads loadsOfFile(const QString& dataPath, const QString& fileName, const QString& mark)
{
    auto member = KELVRAcompconstants::CreateBeamDetails();
    if (!KelvraCompMemberDataTransfer::LoadMemberData(mct_Australia, dataPath, fileName, {}, false, mark, *member))
        return TMemberLoads();
    return MemberLoadsOf(*member);
}

// The working state of one sizing: the sizes S1 (length or diameter) and
// S2 (width or diameter), the gravity load G, the footing weight Wf.
class Sizing {
public:
    // Shape codes are 1 round, 2 square and 3 rectangle, and any other code counts as 3. The
    // members in and d are references into data, so the search writes to the caller's record as it
    // goes, even when it ends not designed.
    Sizing(int shapeCode, TFootingData& data, const TFootingSystemDataClass& settings, const TFootingLoads& loads)
        : shape(shapeCode == 1 || shapeCode == 2 ? shapeCode : 3), data(data), in(data.FootingRecord.FootingInputRecord),
          d(data.FootingRecord.DesignData), settings(settings), loads(loads)
    {
        step = shape == 1 ? settings.GetDiameterIncrement()
                          : shape == 2 ? settings.GetSquareIncrement() : settings.GetRectangleIncrement();
        SFg = settings.GetSafteyFactorGravity();
        SFu = settings.GetSafteyFactorUpLift();
        SBP = in.SoilBearingPressure;
    }

    void run();

private:
    double area(qint64 a, qint64 b) const { return GetPadArea(shape, static_cast<double>(a), static_cast<double>(b)); }
    double footingWeight(qint64 a, qint64 b) const
    {
        // Area times the height of footing and upstand in metres. A 1000 by 1000 pad with depth
        // 300, no upstand and MassOfConcrete 24 gives 1 * 0.3 * 24 = 7.2.
        return in.IncludeWtFooting ? area(a, b) * (in.FootingDepth / 1000.0 + in.UpStand / 1000.0) * in.MassOfConcrete
                                   : 0.0;
    }
    bool tooLarge(qint64 a, qint64 b) const { return a > MaxSize || b > MaxSize; }
    void IncreasePadSize(qint64& a, qint64& b, int k) const;
    bool CheckGravityLoads();
    void CalculateSoilWeight();
    bool uplift();
    void eccentricPressures(qint64 a, qint64 b, double& s1, double& s2) const
    {
        AddEccentricityLoads(s1, s2, data, shape, storedSize(a), storedSize(b), loads);
    }
    // Returns false so that a search can record the failure and leave in one statement.
    bool stop()
    {
        data.NotDesigned = true;
        return false;
    }

    int shape;
    TFootingData& data;
    TFootingInputRecord& in;
    TDesignData& d;
    const TFootingSystemDataClass& settings;
    const TFootingLoads& loads;
    qint64 step = 0;
    double SFg = 1;
    double SFu = 1;
    double SBP = 0;
    qint64 S1 = 0;
    qint64 S2 = 0;
    double G = 0;
    double Wf = 0;
};

// Takes a size up by one grid, the grid being k steps. While BearingArea is still 0, a round or
// square pad is only fitted to the grid, so the first call may leave the size as it is and growth
// starts with the next.
void Sizing::IncreasePadSize(qint64& a, qint64& b, int k) const
{
    const qint64 grid = static_cast<qint64>(k) * step;
    switch (shape) {
    case 1:
        if (d.BearingArea != 0)
            a += grid;
        // Goes to the nearest multiple: on a grid of 100, 430 becomes 400 and 460 becomes 500. The
        // grid test keeps a zero step out of the division, and a failed conversion falls back to a
        // value past MaxSize.
        if (grid > 0 && a % grid != 0)
            a = RealToInt::truncToInt64(static_cast<double>(a) / grid + 0.5).value_or(MaxSize + 1) * grid;
        b = a;
        break;
    case 2:
        if (d.BearingArea != 0)
            a += grid;
        // Goes up to the next multiple, so 430 becomes 500, and never below MinimiumDiameter.
        if (grid > 0 && a % grid != 0)
            a = std::max<qint64>((a / grid + 1) * grid, in.MinimiumDiameter);
        b = a;
        break;
    default:
        // Only one side of a rectangle grows, with no fitting to the grid: LockDepth holds a and
        // lets b grow.
        if (in.LockDepth)
            b += grid;
        else
            a += grid;
        break;
    }
}

// False when a search reached its bound (the mark is then not designed).
bool Sizing::CheckGravityLoads()
{
    G = d.GravityLoad + in.AdditionalGravityLoad;
    Wf = footingWeight(S1, S2);

    // concentric: SFg (G + Wf) <= SBP A
    int rounds = 0;
    // The weight grows with the area, so it is worked out anew for each size. Take a square pad
    // from 1000 with step 100, G 150, SBP 100, SFg 1 and no footing weight: 1200 carries 144 and
    // fails, 1300 carries 169 and ends the loop.
    while (SFg * (G + Wf) > SBP * area(S1, S2)) {
        if (++rounds > MaxEnlargements || tooLarge(S1, S2))
            return stop();
        IncreasePadSize(S1, S2, 1);
        Wf = footingWeight(S1, S2);
        d.BearingArea = SFg * (G + Wf) / SBP;
    }

    // eccentric: SFg ((G + Wf)/A + s1 + s2) <= SBP, searched in 4, 2 and 1
    // steps, each pass from the last size that failed
    qint64 E1 = S1, E2 = S2;
    double s1 = 0, s2 = 0;
    eccentricPressures(E1, E2, s1, s2);
    double qe = 0;
    // Without eccentric load qe stays 0 and the concentric size stands.
    if (s1 != 0 || s2 != 0) {
        int k = 4;
        qint64 L1 = E1, L2 = E2;
        rounds = 0;
        for (;;) {
            qe = SFg * ((G + Wf) / area(E1, E2) + s1 + s2);
            while (qe > SBP) {
                if (++rounds > MaxEnlargements || tooLarge(E1, E2))
                    return stop();
                // Keeps the size that has just failed as the start of the next, finer pass. Take a
                // rectangle from 1000 with step 100 where 1600 is the first size to pass: 1400
                // fails and 1800 passes, two steps from 1400 reach 1600, then single steps try
                // 1500 and end at 1600.
                L1 = E1;
                L2 = E2;
                IncreasePadSize(E1, E2, k);
                Wf = footingWeight(E1, E2);
                d.BearingArea = SFg * (G + Wf) / SBP;
                eccentricPressures(E1, E2, s1, s2);
                qe = SFg * ((G + Wf) / area(E1, E2) + s1 + s2);
            }
            k = k == 1 ? 0 : k / 2;
            if (k == 0)
                break;
            E1 = L1;
            E2 = L2;
            // Weight and pressures still belong to the larger size that passed, so both are worked
            // out again for the size stepped back to.
            Wf = footingWeight(E1, E2);
            eccentricPressures(E1, E2, s1, s2);
        }
    }
    // Fitting to a grid can bring a round pad down, so the larger value is kept and neither side
    // falls below the concentric result.
    S1 = std::max(S1, E1);
    S2 = std::max(S2, E2);
    Wf = footingWeight(S1, S2);
    const double qg = SFg * (G + Wf) / area(S1, S2);
    d.WeightConc = Wf;
    if (shape == 1) {
        d.Diameter = storedSize(S1);
    } else {
        d.Edge = storedSize(S1);
        // The width found goes back into the input record, where uplift() picks it up.
        if (shape == 3)
            in.RectangleWidth = static_cast<double>(S2);
    }
    d.GravityBearingPressure = qg;
    d.EccentricityBearingPressure = qe;
    d.FinalBearingPressure_ = std::max(qe, qg);
    return true;
}

// The soil that lifts with the footing: a body widening upwards from the
// underside at the friction angle, less the footing's own prism of height H.
void Sizing::CalculateSoilWeight()
{
    const double H = std::max(in.FoundingDepth, d.UpFootingDepth) / 1000.0;
    const double phi = d.FrictionAngle;
    // no friction angle (or none below 90 degrees): no soil is taken
    const bool soil = phi > 0 && phi < 90;
    const double t = soil ? KelvraCompMath::DTan(phi) : 0.0;
    double V = 0;
    switch (shape) {
    case 1: {
        d.WeightConc = (in.UpStand / 1000.0 + d.UpFootingDepth / 1000.0) * GetPadArea(1, d.UpDiameter, 0)
                       * in.MassOfConcrete;
        if (soil) {
            // A cone cut off at the underside: R is its radius at the top and h0 the depth of its
            // tip below the underside. The full cone loses the prism and the tip. With D, H and t
            // all 1, R is 1.5, h0 is 0.5 and V is 3.534 - 0.785 - 0.131 = 2.618. The soil test is
            // needed because h0 divides by t.
            const double D = d.UpDiameter / 1000.0;
            const double R = D / 2 + H * t;
            const double h0 = (D / 2) / t;
            V = Pi * R * R * (H + h0) / 3 - (Pi * D * D / 4) * H - (Pi * D * D / 4) * h0 / 3;
        }
        break;
    }
    case 2: {
        const double B = d.UpEdge / 1000.0;
        // A cut pyramid with the prism B * B * H already cancelled out. With B, H and t all 1, V
        // is 2 + 1.333 = 3.333; with t 0 it is 0, so no soil test is needed.
        V = 2 * B * H * H * t + 4.0 / 3.0 * H * H * H * t * t;
        break;
    }
    default: {
        const double B = d.UpEdge / 1000.0;
        const double L = in.UpRectangleWidth / 1000.0;
        // Becomes the square formula when L equals B. B 1, L 2, H 1 and t 1 give 3 + 1.333 =
        // 4.333.
        V = (B + L) * H * H * t + 4.0 / 3.0 * H * H * H * t * t;
        break;
    }
    }
    d.WeightSoil = d.SoilMass * V;
}

// Copies the size from the gravity check into the Up fields and enlarges only those, so the
// gravity result stands while the search runs. The concrete counts here whether or not
// IncludeWtFooting is set.
bool Sizing::uplift()
{
    switch (shape) {
    case 1:
        d.UpDiameter = d.Diameter;
        break;
    case 2:
        d.UpEdge = d.Edge;
        break;
    default:
        in.UpRectangleWidth = RealToInt::truncToInt(in.RectangleWidth);
        d.UpEdge = d.Edge;
        break;
    }
    d.UpFootingDepth = in.FootingDepth;
    const double U = in.AdditionalUpliftLoad + d.UpLiftLoad;
    CalculateSoilWeight();
    double Wc = (d.UpFootingDepth + in.UpStand) / 1000.0 * area(S1, S2) * in.MassOfConcrete;
    int rounds = 0;
    // Equality is not enough: soil and concrete together must exceed SFu * U.
    while (d.WeightSoil + Wc <= SFu * U) {
        // The bound also ends the loop when step is 0 and no size can change.
        if (++rounds > MaxEnlargements)
            return stop();
        if (d.WeightSoil != 0) {
            // Stores the new size even when it is past MaxSize, and tells by its result whether
            // the search may go on.
            auto grow = [this](qint32& size) {
                const qint64 grown = static_cast<qint64>(size) + step;
                size = storedSize(grown);
                return grown <= MaxSize;
            };
            bool ok = true;
            double upArea = 0;
            if (in.ModifyFoundingDepth) {
                // Deepening adds concrete at once but soil only after UpFootingDepth passes
                // FoundingDepth, since CalculateSoilWeight takes the larger of the two.
                ok = grow(d.UpFootingDepth);
            } else if (shape == 1) {
                ok = grow(d.UpDiameter);
            } else if (shape == 2) {
                ok = grow(d.UpEdge);
            } else if (in.LockDepth) {
                // UpRectangleWidth is a floating-point field, so it cannot go through grow, which
                // takes a qint32. As in IncreasePadSize, LockDepth makes the width the side that
                // grows.
                const qint64 w = RealToInt::truncToInt(in.UpRectangleWidth) + step;
                in.UpRectangleWidth = static_cast<double>(w);
                ok = w <= MaxSize;
            } else {
                ok = grow(d.UpEdge);
            }
            if (!ok)
                return stop();
            if (shape == 1)
                upArea = GetPadArea(1, d.UpDiameter, 0);
            else if (shape == 2)
                upArea = GetPadArea(2, d.UpEdge, d.UpEdge);
            else
                upArea = GetPadArea(3, d.UpEdge, in.UpRectangleWidth);
            // Concrete follows the enlarged plan or depth here and soil in the call below, so the
            // loop test sees both for the same size.
            Wc = (d.UpFootingDepth + in.UpStand) / 1000.0 * upArea * in.MassOfConcrete;
        }
        CalculateSoilWeight();
    }
    d.WeightConc = Wc;
    // Kept apart from WeightConc, which CheckGravityLoads overwrites if it runs again below.
    data.UpliftWeightConc = Wc;
    if (in.ModifyFoundingDepth)
        return true;
    bool again = false;
    // Only a plan size that grew goes back to the gravity check, which starts from it and may
    // enlarge the pad further.
    if (shape == 1 && d.UpDiameter > d.Diameter) {
        S1 = S2 = d.UpDiameter;
        again = true;
    } else if (shape == 2 && d.UpEdge > d.Edge) {
        S1 = S2 = d.UpEdge;
        again = true;
    } else if (shape == 3 && (in.UpRectangleWidth > in.RectangleWidth || d.UpEdge > d.Edge)) {
        S1 = d.UpEdge;
        S2 = RealToInt::truncToInt(in.UpRectangleWidth);
        again = true;
    }
    return again ? CheckGravityLoads() : true;
}

void Sizing::run()
{
    // With any of these below 1 no search runs, and the start sizes set by CalculateFootings stay.
    // It also keeps a zero SoilBearingPressure from becoming a divisor.
    if (in.SoilBearingPressure < 1 || in.FoundingDepth < 1 || in.FootingDepth < 1)
        return;
    S1 = in.MinimiumDiameter;
    S2 = shape == 3 ? in.RectangleEdgeDistance1 : in.MinimiumDiameter;
    // A zero side would give a zero area, by which the pressures are divided, so 100 takes its
    // place.
    if (S1 == 0)
        S1 = 100;
    if (S2 == 0)
        S2 = 100;
    // Has to be 0 before the first check, as IncreasePadSize tells the first call by it.
    d.BearingArea = 0;
    if (!CheckGravityLoads())
        return;
    if (in.CheckForUpLift)
        uplift();
}

} // namespace

// The set drops duplicates while the list keeps the order in which marks were first seen.
QStringList FootingMemberMarks(const TFootingInputRecord& in)
{
    QSet<QString> seen;
    QStringList marks;
    auto add = [&](const QString& m) {
        if (!m.isEmpty() && !seen.contains(m)) {
            seen.insert(m);
            marks.append(m);
        }
    };
    // The design list ends at its first empty mark, whereas the eccentricity list may have gaps,
    // so each of its slots is looked at.
    for (int i = 1; i <= MarkCount && !in.MarkToDesign[i].Mark.isEmpty(); ++i)
        add(in.MarkToDesign[i].Mark);
    for (int i = 1; i <= MarkCount; ++i)
        if (!isAdditional(in.EccentricityRecord[i].Mark))
            add(in.EccentricityRecord[i].Mark);
    return marks;
}

// Takes the largest value in each direction, uplift as a positive number. Reactions of 12, -5 and
// 8 give gravity 12 and uplift 5; axial loads of -40 and 15 give gravity 40 and uplift 15.
TMemberLoads MemberLoadsOf(const TBeamDetails& member)
{
    TMemberLoads l;
    for (int r = 1; r <= 10; ++r) {
        for (int c = intlcFirst; c <= intlcLast; ++c) {
            const double v = member.GravityElasticReacts[r][c];
            if (v > l.ReactionGravity[r])
                l.ReactionGravity[r] = v;
            if (-v > l.ReactionUplift[r])
                l.ReactionUplift[r] = -v;
        }
    }
    for (int c = intlcFirst; c <= intlcLast; ++c) {
        const double v = member.ElasticAxialLoad[c];
        if (-v > l.AxialGravity)
            l.AxialGravity = -v; // compression is negative
        if (v > l.AxialUplift)
            l.AxialUplift = v;
    }
    return l;
}

// Replaces what was read before. Without marks the file is not walked at all; otherwise one pass
// collects every wanted mark, and the first member found for a mark wins over later ones.
void TFootingLoads::Read(const QString& dataPath, const QString& fileName, const QStringList& marks,
                         MaterialCodeTypeSet mct)
{
    m_loads.clear();
    if (marks.isEmpty())
        return;
    const QSet<QString> wanted(marks.begin(), marks.end());
    KelvraCompMemberDataTransfer::ForEachLiveMark(mct, dataPath, fileName, {}, [&](const TBeamDetails& member) {
        const QString mark = member.BM_Mark.toQString();
        if (wanted.contains(mark) && !m_loads.contains(mark))
            m_loads.insert(mark, MemberLoadsOf(member));
    });
}

// Reaction 0 asks for the axial load, 1 to 10 for a reaction. An unknown mark or any other number
// counts as no load, so a sum over marks can simply go on.
double TFootingLoads::Gravity(const QString& mark, int reaction) const
{
    const auto it = m_loads.constFind(mark);
    if (it == m_loads.constEnd() || reaction < 0 || reaction > 10)
        return 0.0;
    return reaction == 0 ? it->AxialGravity : it->ReactionGravity[reaction];
}

double TFootingLoads::Uplift(const QString& mark, int reaction) const
{
    const auto it = m_loads.constFind(mark);
    if (it == m_loads.constEnd() || reaction < 0 || reaction > 10)
        return 0.0;
    return reaction == 0 ? it->AxialUplift : it->ReactionUplift[reaction];
}

double GetReactionGravityLoadFromFile(const QString& DataPath, const QString& FileName, const QString& Mark,
                                      int Reaction)
{
    if (Reaction < 1 || Reaction > 10)
        return 0.0;
    return loadsOfFile(DataPath, FileName, Mark).ReactionGravity[Reaction];
}

double GetReactionUpLiftLoadFromFile(const QString& DataPath, const QString& FileName, const QString& Mark,
                                     int Reaction)
{
    if (Reaction < 1 || Reaction > 10)
        return 0.0;
    return loadsOfFile(DataPath, FileName, Mark).ReactionUplift[Reaction];
}

double GetAxialGravityLoadFromFile(const QString& DataPath, const QString& FileName, const QString& Mark)
{
    return loadsOfFile(DataPath, FileName, Mark).AxialGravity;
}

double GetAxialUpLiftLoadFromFile(const QString& DataPath, const QString& FileName, const QString& Mark)
{
    return loadsOfFile(DataPath, FileName, Mark).AxialUplift;
}

// Square metres from millimetres. A round pad uses A alone: 1200 gives 1.131, while 1200 by 1500
// as a rectangle gives 1.8.
double GetPadArea(int ShapeCode, double A, double B)
{
    if (ShapeCode == 1)
        return (A / 1000) * (A / 1000) * Pi / 4;
    return A * B / 1000000.0;
}

// Moment over section modulus, with the sign of the offset. Offset 200, Load 100 and Z 0.288, the
// modulus of a 1200 square, give 20 / 0.288 = 69.4.
double EccentricityBearingPressure(int Offset, double, double Load, double Z)
{
    if (Z == 0)
        return 0.0;
    return Offset * Load / 1000.0 / Z;
}

// From 0 measures from one edge, 2 from the opposite edge and other values from the centre. Size
// 1200 and Offset 200 give -400, 400 and 200 as distances from the centre, or 200, 1000 and 800 as
// distances from the first edge.
int DetermineOffSetDistance(int Offset, int From, int Size, bool FromCentre)
{
    const qint64 a = Offset;
    const qint64 half = Size / 2; // truncates towards zero
    qint64 r;
    if (FromCentre)
        r = From == 0 ? a - half : From == 2 ? half - a : a;
    else
        r = From == 0 ? a : From == 2 ? static_cast<qint64>(Size) - a : half + a;
    return storedSize(r);
}

// Sigma1 comes from offsets along S1 and Sigma2 from offsets along S2. An offset entered from an
// edge lies at a new distance from the centre when the size changes, so the search calls this
// again for each size it tries.
void AddEccentricityLoads(double& Sigma1, double& Sigma2, const TFootingData& Data, int ShapeCode, int S1, int S2,
                          const TFootingLoads& Loads)
{
    Sigma1 = 0;
    Sigma2 = 0;
    const TFootingInputRecord& in = Data.FootingRecord.FootingInputRecord;
    const double a = S1 / 1000.0, b = S2 / 1000.0;
    double Z1, Z2;
    if (ShapeCode == 1) {
        Z1 = Z2 = Pi * a * a * a / 32;
    } else if (ShapeCode == 2) {
        Z1 = Z2 = a * a * a / 6;
    } else {
        Z1 = a * a * b / 6;
        Z2 = b * b * a / 6;
    }
    const double A = GetPadArea(ShapeCode, S1, S2);
    for (int i = 1; i <= MarkCount; ++i) {
        const ZudoroVodiDataClass::TEccecRecord& e = in.EccentricityRecord[i];
        if (e.Mark.isEmpty())
            continue;
        double P = 0;
        if (isAdditional(e.Mark)) {
            P = in.AdditionalGravityLoad;
        } else {
            // only a load of the footing's own list, by mark and reaction
            bool counts = false;
            for (int m = 1; m <= MarkCount && !in.MarkToDesign[m].Mark.isEmpty(); ++m)
                if (in.MarkToDesign[m].Mark == e.Mark && in.MarkToDesign[m].Reaction == e.Reaction)
                    counts = true;
            if (!counts)
                continue;
            P = Loads.Gravity(e.Mark, e.Reaction);
        }
        const int ex = DetermineOffSetDistance(e.XOffSet, e.XFrom, S2, true);
        const int ey = DetermineOffSetDistance(e.YOffSet, e.YFrom, S1, true);
        // The sums are signed, so equal loads at +300 and -300 cancel. The sign is dropped only
        // after the loop.
        Sigma1 += EccentricityBearingPressure(ey, A, P, Z1);
        Sigma2 += EccentricityBearingPressure(ex, A, P, Z2);
    }
    Sigma1 = std::fabs(Sigma1);
    Sigma2 = std::fabs(Sigma2);
}

// Data must already hold the summed loads and the soil values, which CalculateFootings fills in
// before calling this.
void DetermineBearingPressure(int ShapeCode, TFootingData& Data, const TFootingSystemDataClass& Settings,
                              const TFootingLoads& Loads)
{
    Sizing(ShapeCode, Data, Settings, Loads).run();
}

void CalculateFootings(TFootingData& Data, const TFootingSystemDataClass& Settings, const QString& DataPath,
                       const QString& FileName, const QString& SoilFolder)
{
    TFootingLoads loads;
    loads.Read(DataPath, FileName, FootingMemberMarks(Data.FootingRecord.FootingInputRecord));
    CalculateFootings(Data, Settings, loads, SoilFolder);
}

// Suits a caller that has the loads at hand already. A mark that is not among them adds nothing to
// the sums.
void CalculateFootings(TFootingData& Data, const TFootingSystemDataClass& Settings, const TFootingLoads& loads,
                       const QString& SoilFolder)
{
    TFootingInputRecord& in = Data.FootingRecord.FootingInputRecord;
    TDesignData& d = Data.FootingRecord.DesignData;
    // The search sets this flag but does not clear it, so a result from an earlier run has to be
    // reset here.
    Data.NotDesigned = false;
    Data.UpliftWeightConc = 0;
    Data.MemberGravityLoads.fill(0);

    // Folder and file name are joined as they are, with no separator added. An absent entry falls
    // back to 18 for the mass and 30 for the angle.
    const TKXIniFile soils(SoilFolder + QLatin1String(SoilTypeFileName));
    d.SoilMass = KelvraCompString::Str_to_Real(soils.ReadString(in.SoilType, QStringLiteral("Soil Mass"),
                                                                QStringLiteral("18")));
    d.FrictionAngle = KelvraCompString::Str_to_Real(soils.ReadString(in.SoilType, QStringLiteral("Friction Angle"),
                                                                     QStringLiteral("30")));

    d.Diameter = d.Edge = d.UpDiameter = d.UpFootingDepth = d.UpEdge = 0;
    d.WeightConc = 0;
    // Puts the start size where the result will go, so a size is there even if the search does not
    // run.
    if (in.FootingShape == 0)
        d.Diameter = in.MinimiumDiameter;
    else
        d.Edge = in.MinimiumDiameter;

    double G0 = 0, U0 = 0;
    for (int i = 1; i <= MarkCount && !in.MarkToDesign[i].Mark.isEmpty(); ++i) {
        G0 += loads.Gravity(in.MarkToDesign[i].Mark, in.MarkToDesign[i].Reaction);
        U0 += loads.Uplift(in.MarkToDesign[i].Mark, in.MarkToDesign[i].Reaction);
        // Stored under the same index as MarkToDesign, counted from 1.
        Data.MemberGravityLoads[i] = loads.Gravity(in.MarkToDesign[i].Mark, in.MarkToDesign[i].Reaction);
    }
    d.GravityLoad = G0;
    // uplift() runs under this same flag and is what reads the sum.
    if (in.CheckForUpLift)
        d.UpLiftLoad = U0;
    // FootingShape counts from 0 and the shape codes from 1, so 0, 1 and 2 become round, square
    // and rectangle.
    DetermineBearingPressure(in.FootingShape + 1, Data, Settings, loads);
}

} // namespace ZudoroVodiCalculate
