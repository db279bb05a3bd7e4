#include "engine/timber/KelvraCompTimbIBeamModule.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/CombinationTotals.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"
#include "core/maths/RealToInt.h"
#include "model/materials/KelvraCompTimberClass.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace KelvraCompTimbIBeamModule {

namespace {

int roundInt(double v) { return RealToInt::roundHalfEvenToInt(v); }

// A negative length marks a cantilever, and a span number outside 1 to 9 gives 0, so callers may
// ask for a neighbour that does not exist.
double spanLength(const ContSpanRec& s, int n) { return n >= 1 && n <= 9 ? s.Cont_span[n] : 0.0; }

// Adds lengths without their sign: for spans -600 and 1000 the second span ends at 1600. A count
// of 0 gives 0, the left end.
double spanEnd(const ContSpanRec& s, int n)
{
    double at = 0.0;
    for (int i = 1; i <= std::min(n, 9); ++i)
        at += std::abs(s.Cont_span[i]);
    return at;
}

// The reinforced region of a cantilever: the cantilever itself and the
// back span next to it.
bool inReinforcedRegion(const TMemData& Mem, const ContSpanRec& s, int spanNo, double dist)
{
    if (!Mem.ReinForceCant)
        return false;
    const int n = s.NumSpans;
    if (spanLength(s, spanNo) < 0)
        return true;
    // Past the left support the reinforcement reaches one more cantilever length: with -600 and
    // 3000 it runs up to 1200 from the left end.
    if (spanNo == 2 && spanLength(s, 1) < 0 && std::abs(dist) - std::abs(spanLength(s, 1)) <= std::abs(spanLength(s, 1)))
        return true;
    return n > 1 && spanNo == n - 1 && spanLength(s, n) < 0;
}

int numNails(const ContSpanRec& s, int spanNo)
{
    // A left cantilever sets the length for spans 1 and 2; otherwise the last span does. A
    // cantilever of 600 gives (1200 - 56) / 100 = 11.44, rounded to 11, plus 1 = 12 nails.
    const double Lc = spanLength(s, 1) < 0 && (spanNo == 1 || spanNo == 2) ? spanLength(s, 1)
                                                                           : spanLength(s, s.NumSpans);
    return roundInt((2.0 * std::abs(Lc) - 56.0) / 100.0) + 1;
}

// Slots 161 and up of an action's Values hold the ratio for combination K. The slot is returned by
// reference so that callers can assign to it.
double& ratio(PointRec& P, ActType a, int K) { return P.IntAct[a].Values[160 + K]; }

QString holeName(const THoleEntry& e)
{
    return e.Kind == 1 ? QStringLiteral("The %1 diamter hole located at %2 mm from the LHE").arg(e.Width).arg(e.Centre)
                       : QStringLiteral("The rectangle %1x%2 located at %3 mm from the LHE").arg(e.Width).arg(e.Depth).arg(e.Centre);
}

double k1Applied(const ZAVU1720::TimberAxis& A, int K)
{
    bool err = false;
    return A.Loads->GetK1(K, A.strengthType(), err);
}

// The product may bring its own k1, looked up from the one the loads give. Beam shear and bearing
// use this value, while moment and the ply reinforcement use k1Applied.
double k1Own(const ZAVU1720::TimberAxis& A, int K, const TTimberProp& Prop)
{
    const double applied = k1Applied(A, K);
    return Prop.GetManUseK1() ? Prop.GetManK1(applied, A.Mem->UseLS_) : applied;
}

} // namespace

// Reads a position either as a plain distance or as span.percent. With spans 3000 and 4000, the
// text 2.5 means half way along span 2: 3000 + 2000 = 5000. Span 0 takes the percentage of the
// total length, and text that is no number counts as 0.
int SetLength(const QString& Text, const ContSpanRec& Spans)
{
    const QString t = Text.trimmed();
    const int point = t.indexOf(QLatin1Char('.'));
    if (point < 0)
        return t.toInt();
    const int S = t.left(point).toInt();
    const QString digits = t.mid(point + 1);
    int P = digits.toInt();
    // One digit stands for tens, so 2.5 is 50 percent while 2.05 is 5 percent.
    if (digits.size() == 1 && digits != u"0")
        P *= 10;
    if (S == 0)
        return roundInt(P * double(Spans.TotLength) / 100.0);
    // spans before S by their lengths: a cantilever is as long as it is
    return RealToInt::truncToInt(spanEnd(Spans, S - 1)) + roundInt(P * std::abs(spanLength(Spans, S)) / 100.0);
}

// Builds the opening table and, if asked, checks it. A product that is not manufactured returns
// false with Count and Table untouched, and too many openings return false with Count at 0 and
// Table untouched. When a later check fails the result is false too, but the table is already
// filled.
bool SetHolePosition(bool CheckEnds, bool CheckSpacing, double Pitch, const TTimberProp& Prop,
                     const QString& ThirdList, const QString& RectangleList, const QString& RoundList,
                     const QString& SpanText, int& Count, THoleTable& Table)
{
    if (!Prop.GetManufactured())
        return false;
    LoadEngineContext engine;
    ContSpanRec spans;
    VariablesArray vars;
    bool err = false;
    NewKelvraApld::disect_spans(engine, SpanText, spans, vars, err, Pitch, 1, false);
    std::vector<THoleEntry> holes;
    // Takes the words in groups of per and drops an incomplete group at the end. Round openings
    // are given as width, position and the others as depth, width, position; so 50,1000 in the
    // round list becomes an opening from 975 to 1025.
    auto read = [&](const QString& list, int per, int kind) {
        const QStringList words = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (int i = 0; i + per <= words.size(); i += per) {
            THoleEntry e;
            e.Kind = kind;
            if (per == 2) {
                e.Width = roundInt(words.at(i).trimmed().toDouble());
                e.Depth = e.Width;
            } else {
                e.Depth = roundInt(words.at(i).trimmed().toDouble());
                e.Width = roundInt(words.at(i + 1).trimmed().toDouble());
            }
            e.Centre = SetLength(words.at(i + per - 1), spans);
            e.Start = e.Centre - e.Width / 2;
            e.End = e.Centre + e.Width / 2;
            holes.push_back(e);
        }
    };
    read(RoundList, 2, 1);
    read(RectangleList, 3, 2);
    read(ThirdList, 3, 3);
    // Tested before anything is copied, because Table.Entries takes no more than MaxHoles.
    if (int(holes.size()) > MaxHoles) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("%1 openings are defined in the web of this I beam.\n"
                                                        "No more than %2 openings can be checked.")
                                             .arg(holes.size())
                                             .arg(MaxHoles));
        Count = 0;
        return false;
    }
    // The spacing check compares neighbours, which needs the openings in order of their start. The
    // order also fixes the numbers that SetHoleData gives them, and ties keep the order of the
    // lists.
    std::stable_sort(holes.begin(), holes.end(), [](const THoleEntry& a, const THoleEntry& b) { return a.Start < b.Start; });
    Table = THoleTable{};
    for (std::size_t i = 0; i < holes.size(); ++i)
        Table.Entries[i] = holes[i];
    Table.Count = int(holes.size());
    Count = Table.Count;
    bool ok = true;
    // Edges and spacing are checked when both flags are set; the depth check further down needs
    // CheckEnds alone. A failed check does not end the loop, so each problem gets its own message.
    if (CheckEnds && CheckSpacing) {
        for (const THoleEntry& e : holes) {
            const QString what = e.Kind == 1 ? QStringLiteral("The Hole") : QStringLiteral("The Rectangle");
            if (e.Start < 1) {
                newkelvrawerr::KELVRAShowMessage(what + QStringLiteral(" located at %1 mm from the LHE\n").arg(e.Centre)
                                                 + QStringLiteral("is too close to the LHE edge of the beam."));
                ok = false;
            }
            if (e.End >= spans.TotLength) {
                newkelvrawerr::KELVRAShowMessage(what + QStringLiteral(" located at %1 mm from the LHE\n").arg(e.Centre)
                                                 + QStringLiteral("is too close to the RHE edge of the beam."));
                ok = false;
            }
        }
        for (std::size_t i = 0; i + 1 < holes.size(); ++i) {
            const THoleEntry& a = holes[i];
            const THoleEntry& b = holes[i + 1];
            // The clear gap must be twice the wider opening: with widths 50 and 100 and the first
            // ending at 1025, the second may start no earlier than 1225.
            const int m = 2 * std::max(a.Width, b.Width);
            if (b.Start >= a.End + m)
                continue;
            ok = false;
            if (a.Centre == b.Centre) {
                const QString both = a.Kind == 1 && b.Kind == 1 ? QStringLiteral("Two Holes")
                    : (a.Kind == 2 && b.Kind == 2 ? QStringLiteral("Two Rectangles") : QStringLiteral("A Hole and a Rectangle"));
                newkelvrawerr::KELVRAShowMessage(both + QStringLiteral(" are locacted at the same positon (%1 mm from the LHE).").arg(a.Centre));
            } else {
                QString second = holeName(b);
                // holeName starts with a capital T, which is lowered because the name continues a
                // sentence here.
                second[0] = QLatin1Char('t');
                newkelvrawerr::KELVRAShowMessage(holeName(a) + QStringLiteral(" is too\nclose to ") + second
                                                 + QStringLiteral("\nThese two openings must be located at least %1 mm apart from edge to edge.").arg(m));
            }
        }
    }
    if (CheckEnds) {
        const int web = Prop.GetManWebDepth();
        for (const THoleEntry& e : holes) {
            // A round opening is measured by its width. One exactly as high as the web is already
            // too deep.
            const int size = e.Kind == 1 ? e.Width : e.Depth;
            if (size >= web) {
                newkelvrawerr::KELVRAShowMessage(holeName(e) + QStringLiteral(" is too\ndeep for the selected I beam."));
                ok = false;
            }
        }
    }
    return ok;
}

// Copies each opening onto the points it covers, both edges included, with the section values the
// stress check needs. Points outside are left as they are, and where openings overlap the later
// one in the table wins. Each covered point must already own its IBeamHoleData.
void SetHoleData(PointList& Points, bool& Halt, const TTimberProp& Prop, const THoleTable& Table)
{
    Q_UNUSED(Halt);
    const double hw = Prop.GetManWebDepth();
    const double t = Prop.GetWebThick();
    const double bf = Prop.GetManFlangeWidth();
    const double tf = Prop.GetFlangeDepth();
    const int n = std::max(1, Prop.GetNumberOf());
    for (int k = 0; k < Table.Count && k < MaxHoles; ++k) {
        const THoleEntry& e = Table.Entries[std::size_t(k)];
        for (PointRec& p : Points) {
            // The sign of dist marks supports, so positions are compared without it.
            const int x = std::abs(p.dist);
            if (x < e.Start || x > e.End)
                continue;
            TIBeamHoledata& h = *p.IBeamHoleData;
            h.HoleExists = true;
            // Kind 2 alone is treated as a rectangle and gets the values for bending around the
            // opening; the other kinds stop after the reduced area.
            h.RoundHole = e.Kind != 2;
            h.HoleCenterLocation = e.Centre;
            h.HoleCenter = x == e.Centre;
            h.HoleNum = k + 1;
            h.BasicVierendeelStress = Prop.GetManF_T_Web();
            if (e.Kind != 2) {
                h.Depth = e.Width;
                // The share of the web that is left: a 50 opening in a 200 web gives 0.75.
                h.ReducedAreaRatio = hw != 0.0 ? (hw - e.Width) / hw : 0.0;
                continue;
            }
            const double hh = e.Depth;
            h.Depth = e.Depth;
            h.Width = e.Width;
            h.ReducedAreaRatio = hw != 0.0 ? (hw - hh) / hw : 0.0;
            h.y_ = e.Depth / 2;
            const double E = Prop.GetManY_Mod();
            // the web taken out is t wide and hh high: t hh^3 / 12 each piece
            h.I_n = (E != 0.0 ? double(Prop.GetManEI(n)) / E * 1000.0 : 0.0) - n * t * hh * hh * hh / 12.0 / 1000000.0;
            // the tee above the opening: flange bf x tf over a web stub t x ht,
            // its centroid from the opening's edge by the areas
            const double ht = RealToInt::truncToInt(hw - hh) / 2;
            // With bf 50, tf 40, t 10 and ht 50 the area is 2000 + 500 = 2500 and the centroid
            // lies (2000 x 70 + 12500) / 2500 = 61 from the opening's edge.
            const double area = bf * tf + t * ht;
            h.yt_ = area != 0.0 ? (bf * tf * (tf / 2 + ht) + t * ht * ht / 2) / area : 0.0;
            const double own = bf * tf * tf * tf / 12 + t * ht * ht * ht / 12;
            // Parallel axis sum of flange and stub about that centroid, in millions: for the same
            // tee 162000 + 648000 + 370833 gives about 1.18.
            h.I_t = (bf * tf * std::pow(tf / 2 + ht - h.yt_, 2) + t * ht * std::pow(ht / 2 - h.yt_, 2) + own) / 1000000.0;
        }
    }
}

// Integrates the shear diagram of each base case along the beam, takes off the line between
// supports and adds the rest to the bending deflection. The shear part alone stays in slots 241
// and up. The addition is made in place, so a second run over the same points would count it
// twice.
void CalcShearDeflection(PointList& Points, bool& Halt, const TTimberProp& Prop, int BaseCases, int Pieces)
{
    if (Points.empty())
        return;
    double GA = Prop.GetManGAW(Pieces) * 1000000.0;
    // The adjustments to GA are read from the first point for combination 1 and hold for the whole
    // beam.
    const WorkStressRec& w = Points.front().AllowWS[1];
    if (ZAVU1720::wsAt(w, 7) != 0.0 && ZAVU1720::wsAt(w, 5) != 1.0)
        GA *= ZAVU1720::wsAt(w, 7);
    if (ZAVU1720::wsAt(w, 4) != 2.0)
        GA *= 1.2;
    if (GA == 0.0) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("GA of the web = 0 when calculating the shear deflection of the I Beam."));
        Halt = true;
        return;
    }
    for (int i = 1; i <= std::min(BaseCases, 80); ++i) {
        double running = 0.0;
        double previousV = 0.0;
        int previousX = 0;
        for (std::size_t k = 0; k < Points.size(); ++k) {
            PointRec& p = Points[k];
            const ActionBlock& s = p.IntAct[Shear];
            const double both = s.Values[i] + s.Values[80 + i];
            // At a point between supports slot 80 + i is left out when closing the interval on its
            // left and included when opening the next, so a jump in shear there acts to the right
            // of the point. At a support the sum serves both sides.
            const double v = p.dist <= 0 ? both : s.Values[i];
            const int x = std::abs(p.dist);
            // Mean shear times length over GA, with shear turned from kN to N: 10 and 6 kN over
            // 500 mm with GA 4000000 add 8000 x 500 / 4000000 = 1 mm.
            if (k > 0)
                running += (v + previousV) / 2.0 * 1000.0 * (x - previousX) / GA;
            p.IntAct[Deflect].Values[240 + i] = running;
            previousV = both;
            previousX = x;
        }
        // the chord between supports comes off
        std::size_t from = 0;
        // A stretch ends at a support, where dist is not positive, or at the last point.
        for (std::size_t k = 1; k < Points.size(); ++k) {
            if (Points[k].dist > 0 && k + 1 != Points.size())
                continue;
            const double x0 = std::abs(Points[from].dist);
            const double x1 = std::abs(Points[k].dist);
            const double d0 = Points[from].IntAct[Deflect].Values[240 + i];
            const double d1 = Points[k].IntAct[Deflect].Values[240 + i];
            // The end points are skipped because the next stretch still reads its start value from
            // point k. Between d0 = 0 and d1 = 4 a point half way loses 2.
            for (std::size_t j = from + 1; j < k; ++j) {
                const double x = std::abs(Points[j].dist);
                Points[j].IntAct[Deflect].Values[240 + i] -= x1 == x0 ? d0 : d0 + (d1 - d0) * (x - x0) / (x1 - x0);
            }
            from = k;
        }
        // Supports are zeroed after the stretches are done, since their running values were needed
        // there.
        for (PointRec& p : Points) {
            if (p.dist <= 0)
                p.IntAct[Deflect].Values[240 + i] = 0.0;
            p.IntAct[Deflect].Values[i] += p.IntAct[Deflect].Values[240 + i];
        }
    }
}

// Gives the extra shear capacity in kN from ply nailed to the web, the lesser of what the nails
// and the ply carry. Outside the reinforced region it is 0, and Mem keeps its earlier intermediate
// values.
double WebStiffShear(int SpanNo, double Dist, const ContSpanRec& Spans, bool& Halt, const TTimberProp& Prop,
                     TMemData& Mem, double K1)
{
    if (!inReinforcedRegion(Mem, Spans, SpanNo, Dist))
        return 0.0;
    const double web = Prop.GetManWebDepth();
    // These values end up as divisors below, web times G61 through SPly, so a zero stops the run.
    if (Mem.thickply == 0 || Mem.Eply == 0.0 || K1 == 0.0 || Mem.BasicFsply == 0.0 || web * Mem.G61 == 0.0) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Ply thickness, E Ply, K1 or F's of ply = 0 when calculating the "
                                                        "web stiffness for I Joist reinforcement."));
        Halt = true;
        return 0.0;
    }
    Mem.SPly = web * Mem.G61 / Mem.thickply;
    // Slender ply is reduced, with 1 as the ceiling. With Eply 9000, K1 1 and BasicFsply 5, an
    // SPly of 20 gives 0.3 + 0.5 = 0.8, while an SPly of 10 gives 1.7 and is cut to 1.
    Mem.K12Ply = std::min(Mem.Eply / (15.0 * K1 * Mem.BasicFsply * Mem.SPly * Mem.SPly) + 0.5, 1.0);
    Mem.Fsply = K1 * Mem.noofPly * Mem.PhiPly * Mem.K12Ply * Mem.K19Ply * Mem.G19 * Mem.BasicFsply * 0.4
        * Prop.GetManDepth() * Mem.thickply;
    Mem.NumNails = numNails(Spans, SpanNo);
    Mem.CapacityNail = K1 * Mem.PhiNail * Mem.K13Ply * Mem.K14Ply * Mem.K16Ply * Mem.K17Ply * Mem.QNail;
    Mem.TotalShearOfNails = Mem.noofPly * Mem.NumNails * Mem.CapacityNail;
    return std::min(Mem.TotalShearOfNails, Mem.Fsply) / 1000.0;
}

// Moment counterpart of WebStiffShear, in kNm. It overwrites CapacityNail and NumNails in Mem,
// with a nail capacity that leaves out K14Ply, so the shear results must be taken first.
double WebStiffMoment(const PointRec& P, const ContSpanRec& Spans, TMemData& Mem, const TTimberProp& Prop, double K1)
{
    if (!inReinforcedRegion(Mem, Spans, P.SN, P.dist))
        return 0.0;
    Mem.CapacityNail = K1 * Mem.PhiNail * Mem.K13Ply * Mem.K16Ply * Mem.K17Ply * Mem.QNail;
    Mem.NumNails = numNails(Spans, P.SN);
    // The nails work on the distance between flange centres: a depth of 300 with flanges of 40
    // gives an arm of 260.
    Mem.MNail = (Prop.GetManDepth() - Prop.GetFlangeDepth()) * Mem.noofPly * Mem.NumNails * Mem.CapacityNail / 1000000.0;
    Mem.MPly = K1 * Mem.noofPly * Mem.PhiPly * Mem.FbPly * Mem.ZxPly / 1000000.0;
    return std::min(Mem.MNail, Mem.MPly);
}

// Returns the number by which deflections are divided on a reinforced cantilever, or 0 when there
// is nothing to apply.
double GetModiffyCantDeflection(const PointRec& P, const ContSpanRec& Spans, TMemData& Mem, bool& Halt,
                                const TTimberProp& Prop, double K1)
{
    if (!inReinforcedRegion(Mem, Spans, P.SN, P.dist))
        return 0.0;
    // Called for MNail, which it leaves in Mem; the returned moment is not needed. With MNail 5
    // and a beam capacity of 20 the factor becomes 1.25.
    WebStiffMoment(P, Spans, Mem, Prop, K1);
    if (Mem.MNail == 0.0)
        return 0.0;
    const double capacity = Prop.GetManMomentMax(std::max(1, Mem.NumVertLams_));
    if (capacity == 0.0) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Maximium Moment = 0 when calculating I Beam cantilever deflection."));
        Halt = true;
        return 0.0;
    }
    return Mem.MNail / capacity + 1.0;
}

// Combines the base deflections of one point for combination K and stores two ratios: slot 80 + K
// against the absolute limit and slot 160 + K against the span ratio. Shear deflection must
// already be in the base values.
void CheckManufacturedDeflection(const ZAVU1720::TimberAxis& A, int K, std::size_t PointIndex, bool& Halt,
                                 const TTimberProp& Prop, double SpanRatioLimit, double AbsoluteLimit)
{
    TMemData& mem = *A.Mem;
    PointList& pts = *A.Points;
    PointRec& P = pts[PointIndex];
    const double k1 = k1Applied(A, K);
    // Zero means that no factor has been found yet, so the points are tried in turn until one
    // yields it. The base deflections are changed in place, and the stored factor keeps that from
    // happening again.
    if (mem.ModifyDef == 0.0) {
        mem.ModifyDef = GetModiffyCantDeflection(P, *A.Spans, mem, Halt, Prop, k1);
        if (Halt)
            return;
        if (mem.ModifyDef != 0.0) {
            for (PointRec& q : pts) {
                if (GetModiffyCantDeflection(q, *A.Spans, mem, Halt, Prop, k1) == 1.0)
                    continue;
                for (int i = 1; i <= std::min(A.BaseCases, 80); ++i)
                    q.IntAct[Deflect].Values[i] /= mem.ModifyDef;
            }
        }
    }
    const QString dtype = A.serviceType();
    const double span = spanLength(*A.Spans, P.SN);
    bool err = false;
    // Looked up once per combination, with the span of the first point that asks, and then kept. A
    // result of 0 becomes 1 because the totals are divided by it.
    if (mem.KsysD_[K] == 0.0) {
        int lc = 0;
        mem.KsysD_[K] = A.Loads->GetDFreal_(K, lc, dtype, roundInt(std::abs(span)), *A.Vars, err);
        if (mem.KsysD_[K] == 0.0)
            mem.KsysD_[K] = 1.0;
    }
    double total = 0.0;
    double longTerm = 0.0;
    for (int i = 1; i <= std::min(A.BaseCases, 80); ++i) {
        const double cf = A.Loads->GetCF(K, i, dtype, err);
        if (cf == 0.0)
            continue;
        const double e = cf * P.IntAct[Deflect].Values[i];
        const double j2 = A.Loads->GetJ2(i, K, mem.Moisture_, err);
        // Cases that creep, with j2 above 1, are also summed apart so that they can be taken off
        // again below.
        if (j2 > 1.0)
            longTerm += j2 * e;
        total += j2 * e;
    }
    total /= mem.KsysD_[K];
    longTerm /= mem.KsysD_[K];
    // For short loads with the live load option set, the creeping part is removed: a total of 12
    // with 8 long term leaves 4. If nothing is left, the long term part is checked instead.
    if (k1 > (mem.UseLS_ ? 0.57 : 1.0) && mem.LL_def_ONLY_) {
        const double rest = total - longTerm;
        total = rest == 0.0 ? longTerm : rest;
    }
    // Deflections up to 0.1 count as none, which also avoids a division by zero. A span of 4000
    // with a total of 10 gives 400, and against a limit of 300 the ratio is 0.75.
    const double spanRatio = std::abs(total) <= 0.1 ? 0.0 : std::abs(span / total);
    P.IntAct[Deflect].Values[80 + K] = AbsoluteLimit != 0.0 ? total / AbsoluteLimit : 0.0;
    P.IntAct[Deflect].Values[160 + K] = spanRatio == 0.0 ? 0.0 : SpanRatioLimit / spanRatio;
}

// Finds the bearing length, ratio and failure mark of each support for combination K. Spans plus
// one supports are expected, and the record list grows to fit. A support without a reaction record
// is skipped and keeps its earlier results.
void CalcBearing(const ZAVU1720::TimberAxis& A, int K, bool& Halt, const TTimberProp& Prop, CritRec& Crit)
{
    const TMemData& mem = *A.Mem;
    const ContSpanRec& s = *A.Spans;
    const int supports = s.NumSpans + 1;
    const int n = std::max(1, mem.NumVertLams_);
    if (int(A.Ctx->Bearings.size()) < supports)
        A.Ctx->Bearings.resize(std::size_t(supports));
    const double k1 = k1Own(A, K, Prop);
    bool err = false;
    BLC_array cf;
    for (int i = 1; i <= std::min(A.BaseCases, 80); ++i)
        cf[i] = A.Loads->GetCF(K, i, A.strengthType(), err);
    const double depth = Prop.GetManDepth();
    for (int sp = 1; sp <= supports; ++sp) {
        bool noRecord = false;
        if (!A.Engine || !NewKelvraApld::GetReactionPtr(*A.Engine, sp, false, false, noRecord, A.EngineAxis))
            continue;
        const double R = NewKelvraApld::Reaction(*A.Engine, sp, K, A.BaseCases, err, 0.0, false, false, true,
                                                 A.EngineAxis, cf, cf);
        const double bf = Prop.GetManFlangeWidth();
        if (bf == 0.0) {
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("I Beam flange width = 0 when calculating the bearing."));
            Halt = true;
            return;
        }
        const bool leftRoot = sp == 2 && spanLength(s, 1) < 0 && mem.ReinForceCant;
        const bool rightRoot = sp == s.NumSpans && spanLength(s, s.NumSpans) < 0 && mem.ReinForceCant;
        // At the root of a reinforced cantilever the ply widens the bearing: a flange of 50 with
        // two plies of 12 gives 74 / 50 = 1.48.
        const double c = leftRoot || rightRoot ? (bf + mem.noofPly * mem.thickply) / bf : 1.0;
        // A support beside an end span shorter than the beam depth counts as an end support and
        // uses the end reaction values.
        const bool nextToShortEnd = (sp == 2 && std::abs(spanLength(s, 1)) < depth)
            || (sp == s.NumSpans && std::abs(spanLength(s, s.NumSpans)) < depth);
        const bool internal = sp != 1 && sp != supports && !nextToShortEnd;
        const double Rmin = internal ? Prop.GetMinInternalReaction(n) : Prop.GetManEndReactMax(n);
        const double Rmax = internal ? Prop.GetMaxInternalReaction(n) : Prop.GetManShearMax(n);
        const int Lmin = internal ? Prop.GetInterBearLengthMin() : Prop.GetManEndReactLenghtMin();
        const int Lmax = internal ? Prop.GetInterBearLengthMax() : Prop.GetManEndReactLenghtMax();
        const double chi = Prop.GetManChiShear(mem.StructuralApplication);
        const double Cmin = chi * Rmin * c * k1;
        const double Cmax = chi * Rmax * c * k1;
        int L = Lmin;
        if (R > Cmax)
            L = Lmax;
        else if (R >= Cmin && Cmax != Cmin)
            L = Lmin + roundInt((Lmax - Lmin) * (R - Cmin) / (Cmax - Cmin));
        ZAVU1720::SupportBearing& rec = *A.Ctx->bearing(sp);
        rec.RequiredLength[K] = L;
        rec.Failed[K] = R > Cmax;
        rec.Reaction[K] = R;
        const double r = Cmax != 0.0 ? R / Cmax : 0.0;
        rec.Ratio[K] = r;
        // BearingStress holds the worst bearing so far; it takes over the overall critical entry
        // only if it also beats the other checks.
        if (r > Crit.BearingStress) {
            Crit.BearingStress = r;
            if (r > Crit.CriticalValues.StressFactor_) {
                Crit.CriticalValues.ldcase = quint8(K);
                Crit.CriticalValues.StressFactor_ = r;
                Crit.CriticalActionType = JntShear;
            }
        }
    }
}

// Checks one combination when Combination is above 0, otherwise all of them. The two preparing
// calls come first because the loop reads the opening data and the completed deflections. As shear
// deflection is added in place, each run needs freshly analysed points.
void CheckAgainstChart(const ZAVU1720::TimberAxis& A, bool& Halt, TTimberProp& Prop, CritRec& Crit,
                       const THoleTable& Holes, int Combination, const TLoadCombHeadArray* Headings)
{
    PointList& pts = *A.Points;
    TMemData& mem = *A.Mem;
    const int n = std::max(1, mem.NumVertLams_);
    SetHoleData(pts, Halt, Prop, Holes);
    CalcShearDeflection(pts, Halt, Prop, A.BaseCases, n);
    if (Halt)
        return;
    // The product's strength and modulus replace the basic values in a local copy, so the caller's
    // record stays unchanged. The axis copy points at this local and must not outlive the call.
    WorkStressRec basic = *A.Basic;
    basic.F_b = Prop.GetManF_B(mem.UseLS_);
    basic.F_c = 1.0;
    basic.Y_mod = Prop.GetManY_Mod();
    ZAVU1720::TimberAxis a = A;
    a.Basic = &basic;
    const int last = Combination > 0 ? Combination : A.Loads->GetNumOfCombinations(mem.UseLS_, false);
    const int first = Combination > 0 ? Combination : 1;
    const ContSpanRec& spans = *A.Spans;
    const double depth = Prop.GetManDepth();
    const double chiS = Prop.GetManChiShear(mem.StructuralApplication);
    const double chiB = Prop.GetManChiBending(mem.StructuralApplication);
    for (int B = first; B <= last && !Halt; ++B) {
        double cant = 0.0, ratioLimit = 0.0, absLimit = 0.0;
        CombinationTotals::SetDefLimits(B, 1, A.serviceType(), *A.Loads, cant, ratioLimit, absLimit);
        // Restraints are set on the whole list first, so a halt here ends the combination before
        // its ratios are written.
        for (PointRec& p : pts) {
            ZAVU1720::SetLateralRestraints(a, &p, Halt);
            if (Halt)
                return;
        }
        const double applied = k1Applied(A, B);
        const double k1 = k1Own(A, B, Prop);
        const bool patternLoad = Headings
            && ((*Headings)[B].contains(QStringLiteral("FPL")) || (*Headings)[B].contains(QStringLiteral("PLL")));
        for (std::size_t i = 0; i < pts.size(); ++i) {
            PointRec& P = pts[i];
            const bool cantSpan = spanLength(spans, P.SN) < 0;
            // On a cantilever the absolute limit does the work, with cant as its value, and the
            // span ratio limit is set to 1.
            const double f = cantSpan ? 1.0 : ratioLimit;
            const double g = cantSpan ? cant : absLimit;
            bool err = false;
            const double V = CombinationTotals::GetTotalAtPt(Shear, B, false, err, mem, mem.Moisture_, mem.UseLS_, P,
                                                             *A.Loads, A.BaseCases, 1);
            const double M = CombinationTotals::GetTotalAtPt(Moment, B, false, err, mem, mem.Moisture_, mem.UseLS_, P,
                                                             *A.Loads, A.BaseCases, 1);
            // k12: the maker's for sagging, the stability method for hogging
            mem.Complex_ = true;
            if (M >= 0) {
                mem.K12_[LA_bend_] = Prop.GetManK12(1);
            } else {
                // Hogging puts the bottom in compression, so its restraint spacing becomes the
                // compression one.
                P.Lcomp = P.LBbot_;
                P.Ltens = P.LBtop;
                P.LoadAppliedTensionFace = P.LBbot_ >= P.LBtop;
                ZAVU1720::SET_k12s(a, B, Halt, A.Res->BotRestCent_, i, M);
                if (Halt)
                    return;
                Prop.PutManRho(P.rho);
                P.K_12 = mem.K12_[LA_bend_];
            }
            // K12_ is shared by all points and divides the moment ratio below, so a zero is
            // replaced by no reduction.
            if (mem.K12_[LA_bend_] == 0.0)
                mem.K12_[LA_bend_] = 1.0;
            const double x = std::abs(P.dist);
            const bool internalSupport = P.dist < 0 && x != spans.TotLength;
            // Shear is not checked at an ordinary internal support, but it is where the end span
            // beyond is shorter than the depth: with depth 300 and a first span of 200, the
            // support at 200 is checked.
            const bool shortEnd = internalSupport
                && ((x == std::abs(spanLength(spans, 1)) && std::abs(spanLength(spans, 1)) < depth)
                    || (x == spanEnd(spans, spans.NumSpans - 1) && std::abs(spanLength(spans, spans.NumSpans)) < depth));
            const double webShear = WebStiffShear(P.SN, P.dist, spans, Halt, Prop, mem, applied);
            if (Halt)
                return;
            if ((!internalSupport || shortEnd) && V != 0.0) {
                // webShear already contains its k1 and is therefore added after the
                // multiplication.
                const double capacity = k1 * Prop.GetManShearMax(n) + webShear;
                ratio(P, Shear, B) = capacity != 0.0 && chiS != 0.0 ? std::abs(V / (chiS * capacity)) : 0.0;
            }
            const double webMoment = WebStiffMoment(P, spans, mem, Prop, applied);
            if (M != 0.0) {
                const double capacity = Prop.GetManMomentMax(n) + webMoment;
                const double den = applied * chiB * capacity * mem.K12_[LA_bend_];
                ratio(P, Moment, B) = den != 0.0 ? std::abs(M / den) : 0.0;
            }
            TIBeamHoledata& h = *P.IBeamHoleData;
            // Each combination owns six slots: combination 2 uses 7 to 12. In order they hold
            // shear and moment at the opening's centre, the largest shear across it, the shear
            // capacity, the bending stress and the allowed stress.
            const int base = (B - 1) * 6;
            if (h.HoleExists) {
                // A zero largest shear means the opening has not been gathered for this
                // combination. The first of its points collects over all points with the same
                // HoleNum and writes the result to each, so the others skip this.
                if (h.IBeamHoleStresses[base + 3] == 0.0) {
                    double largest = 0.0;
                    double Vc = -9999.0;
                    double Mc = 0.0;
                    for (PointRec& q : pts) {
                        if (q.IBeamHoleData->HoleNum != h.HoleNum || !q.IBeamHoleData->HoleExists)
                            continue;
                        const double v = std::abs(CombinationTotals::GetTotalAtPt(Shear, B, false, err, mem, mem.Moisture_,
                                                                                   mem.UseLS_, q, *A.Loads, A.BaseCases, 1));
                        largest = std::max(largest, v);
                        // Rectangles need a point exactly at the centre, from which shear and
                        // moment are taken.
                        if (!h.RoundHole && q.IBeamHoleData->HoleCenter) {
                            Vc = v;
                            Mc = CombinationTotals::GetTotalAtPt(Moment, B, false, err, mem, mem.Moisture_, mem.UseLS_, q,
                                                                 *A.Loads, A.BaseCases, 1);
                        }
                    }
                    for (PointRec& q : pts) {
                        if (q.IBeamHoleData->HoleNum != h.HoleNum || !q.IBeamHoleData->HoleExists)
                            continue;
                        if (!h.RoundHole) {
                            q.IBeamHoleData->IBeamHoleStresses[base + 1] = Vc;
                            q.IBeamHoleData->IBeamHoleStresses[base + 2] = Mc;
                        }
                        q.IBeamHoleData->IBeamHoleStresses[base + 3] = largest;
                    }
                }
                const double capHole = (k1 * Prop.GetManShearMax(n) + webShear) * h.ReducedAreaRatio;
                const double allowV = applied * h.BasicVierendeelStress;
                double vier = 0.0;
                if (!h.RoundHole && !patternLoad && h.I_t != 0.0 && h.I_n != 0.0) {
                    const double Vc = std::abs(h.IBeamHoleStresses[base + 1]);
                    const double Mc = h.IBeamHoleStresses[base + 2];
                    // Bending of the tee by the shear over half the width, plus bending of the
                    // whole section: 4 kN, width 200, yt_ 61 and I_t 1.18 give about 20.7, and 2
                    // kNm with y_ 50 and I_n 100 adds 1.
                    vier = Vc * 1000.0 * (h.Width / 2.0) * h.yt_ / (h.I_t * 1000000.0)
                        + Mc * 1000000.0 * h.y_ / (h.I_n * 1000000.0);
                }
                h.IBeamHoleStresses[base + 4] = capHole;
                h.IBeamHoleStresses[base + 5] = vier;
                h.IBeamHoleStresses[base + 6] = allowV;
                WorkStressRec& w = P.AllowWS[B];
                ZAVU1720::wsAt(w, 9) = capHole != 0.0 ? h.IBeamHoleStresses[base + 3] / capHole : 0.0;
                ZAVU1720::wsAt(w, 10) = allowV != 0.0 ? vier / allowV : 0.0;
                // Shear and stress are kept apart in slots 9 and 10, and the worse one stands for
                // the opening.
                const double r = std::max(ZAVU1720::wsAt(w, 9), ZAVU1720::wsAt(w, 10));
                ratio(P, Combined, B) = r;
                if (r > Crit.CriticalValues.StressFactor_) {
                    Crit.CriticalValues.StressFactor_ = r;
                    Crit.CriticalValues.ldcase = quint8(B);
                    Crit.CriticalActionType = Hole;
                }
            }
            CheckManufacturedDeflection(a, B, i, Halt, Prop, f, g);
            if (Halt)
                return;
            // Comes after the checks of this point because it is handed the ratios they have just
            // written.
            CombinationTotals::critsave(B, ActArray<double>{}, Crit, P);
        }
        // Reactions belong to supports, not points, so bearing runs once per combination.
        CalcBearing(a, B, Halt, Prop, Crit);
    }
}

} // namespace KelvraCompTimbIBeamModule
