/*
 * Works out allowable and actual stresses for the points of a steel member under each load
 * combination and stores them as use ratios, where more than 1 means overstressed. Check_Steel
 * drives one axis: it takes each combination and point through CheckAtPoint, which totals the
 * actions, sets the allowables and then compares stresses and deflections, and it ends with the
 * bearing at the supports. CheckSteelBiAxial adds the moment ratios of the two axes, so both axes
 * must be checked before it. Results travel in the PointRec and CritRec objects, and a true Halted
 * makes the point checks return early with partial results.
 */
#include "engine/steel/KELVRAsdes.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/CombinationTotals.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/RestraintSegments.h"
#include "core/load/TDynamicLoadData.h"
#include "engine/steel/KELVRA4100.h"
#include "engine/steel/SteelBiAxialPairs.h"

#include <algorithm>
#include <cmath>

namespace KELVRAsdes {

namespace {

constexpr double kP = 22.0 / 7.0; // the permissible-stress rules take pi as 22/7

// Values is used in blocks: base cases from index 1, then 80 + c and 160 + c for combination c.
// This is the last block, the use ratios. The index is not checked here, so c must already be in
// range.
double& ratio(PointRec& p, ActType a, int c) { return p.IntAct[a].Values[160 + c]; }

// Reports the problem and raises Halted, but does not leave the caller, which has to return by
// itself straight afterwards. Halted is not cleared anywhere in this code.
void fail(const QString& what, bool& Halted)
{
    newkelvrawerr::KELVRAShowMessage(QStringLiteral("A divide by zero was encountered when calculating ") + what
                                     + QStringLiteral(" in SDES."));
    Halted = true;
}

// The bending, axial and shear rules all take their yield stress from here, while the support
// bearing check reads SD_fyld instead.
double fyOf(const TSteelData& sd) { return sd.GradeValues; }

} // namespace

int outstandWidth(double w)
{
    // The tests run from the largest width down, so the first hit is the widest stock size that
    // fits: 80 gives 75, and 60 falls through to 50.
    if (w >= 100)
        return 100;
    if (w >= 90)
        return 90;
    if (w >= 75)
        return 75;
    if (w >= 65)
        return 65;
    return 50;
}

double perm_axial_stress(const TSteelData& sd, double& fco, bool& Halted, double LR)
{
    // On this exit fco is left as the caller had it, so the result may be used only after Halted
    // has been tested.
    if (LR == 0.0) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("A divide by zero was encountered when calculating fco or k in SDES."));
        Halted = true;
        return 0.0;
    }
    const double fy = fyOf(sd);
    // Worked case: fy = 250, modulus 200000 and LR = 100 give fco = 197.6, beta = (1.3 * 197.6 +
    // 250) / 2 = 253.4 and a result of 0.6 * (253.4 - 121.8) = 79.
    fco = kP * kP * sd.sd_ymod / (LR * LR);
    const double beta = ((1 + 0.00003 * LR * LR) * fco + fy) / 2;
    // The max with 0 keeps rounding from passing a tiny negative number to sqrt, which would give
    // NaN.
    return 0.6 * (beta - std::sqrt(std::max(0.0, beta * beta - fy * fco)));
}

// Computes the elastic buckling stress Fob_ from LR and the section shape, then turns it into an
// allowable stress by one of two formulas. Code returns the equation number plus the intermediate
// values in Point.SteelData, which is created here if absent. The number is an index into
// SteelEqnText.
double All_FB_steel(quint32& Code, PointRec& Point, const TSteelData& sd, double LR, double K1, double K2, double D,
                    double y, bool& Halted)
{
    if (!Point.SteelData)
        Point.SteelData.emplace();
    TSteelProperties& p = *Point.SteelData;
    const double fy = fyOf(sd), tf = sd.SD_Flange_thk, tw = sd.SD_Web_thk;
    // C1 becomes the smaller and C2 the larger distance from the neutral axis to an edge,
    // whichever side y was measured from. With D = 300, both y = 100 and y = 200 give C1 = 100 and
    // C2 = 200, which doubles Fob_.
    p.C1 = D / 2 >= y ? y : D - y;
    p.C2 = D - p.C1;
    p.K1 = K1;
    p.K2 = K2;
    // Set_Allow_steel_stresses passes exactly 1 where lateral buckling is not to count, so this
    // exit gives the full 0.66 fy. It comes before the zero tests, and B, A and Fob_ keep their
    // earlier values.
    if (LR <= 1) {
        Code = 3;
        return 0.66 * fy;
    }
    if (tf == 0.0 || D == 0.0 || p.C1 == 0.0) {
        newkelvrawerr::KELVRAShowMessage(
            QStringLiteral("A divide by zero was encountered when calculating K12B,B,A or Fob in SDES."));
        Halted = true;
        return 0.0;
    }
    p.B = 2650000.0 / (LR * LR);
    // LR = 100 gives B = 265. With D / tf = 30, q is 3.33 and A = sqrt(1.556) * 265 = 330.5. For
    // K1 = 1, K2 = 0 and equal edge distances, Fob_ is then also 330.5.
    const double q = LR / (D / tf);
    p.A = std::sqrt(1 + q * q / 20) * p.B;
    p.Fob_ = (p.K2 * p.B + p.A) * p.K1 * p.C2 / p.C1;
    if (sd.SteelTypeMark == UB || sd.SteelTypeMark == UC) {
        if (tw == 0.0 || fy <= 0.0) {
            newkelvrawerr::KELVRAShowMessage(
                QStringLiteral("A divide by zero was encountered when calculating K12B,B,A or Fob in SDES."));
            Halted = true;
            return 0.0;
        }
        // The 20% gain needs both a flange at most twice as thick as the web and a web that is not
        // too slender. For fy = 250 the web limit is 1344 / 15.81 = 85, so a clear web of 276 by
        // 7, a ratio of 39, qualifies.
        if (tf / tw <= 2 && (D - 2 * tf) / tw <= 1344 / std::sqrt(fy))
            p.Fob_ *= 1.2;
    }
    if (fy <= 0.0 || p.Fob_ <= 0.0) {
        newkelvrawerr::KELVRAShowMessage(
            QStringLiteral("A divide by zero was encountered when calculating All_Fb_Steel in SDES."));
        Halted = true;
        return 0.0;
    }
    // Both formulas give 0.45 fy where Fob_ equals fy, so the allowable does not jump at the
    // change. With fy = 250 and Fob_ = 330.5 the second one applies: (0.95 - 0.5 * 0.870) * 250 =
    // 129.
    if (fy >= p.Fob_) {
        Code = 8;
        return (0.55 - 0.1 * p.Fob_ / fy) * p.Fob_;
    }
    Code = 9;
    return (0.95 - 0.5 * std::sqrt(fy / p.Fob_)) * fy;
}

// Sets shear, axial and bending allowables for section type PR. SteelData must exist and
// restraint_centers must be set beforehand, as Set_Allow_steel_stresses does, because neither is
// checked here. F_b and F_c are left to that caller.
void CalculatePurlin(PointRec& P, int c, const TResData& R, const ContSpanRec& Spans, const ActArray<double>& Actions,
                     const TSteelData& sd, bool& Halted)
{
    TSteelProperties& p = *P.SteelData;
    WorkStressRec& w = P.AllowWS[c];
    const double fy = fyOf(sd), D = sd.SD_depth, tw = sd.SD_Web_thk;
    const double s = Spans.Cont_span[std::clamp(int(P.SN), 1, 9)];
    const double LB = R.BotRest_;
    int kase;
    // Sorts the span by how closely it is restrained: spacing of at least the span, at least half
    // of it, or less. A spacing of 0 is tested before the division and lands in case 3. For a span
    // of 6000, spacings of 6000, 3000 and 2000 give cases 1, 2 and 3.
    if (LB >= s)
        kase = 1;
    else if (LB != 0.0 && s / LB <= 2)
        kase = 2;
    else
        kase = 3;
    // Row 0 is a filler so that kase can index directly from 1. The first column is for zero or
    // positive moment, the second for negative.
    static constexpr double coeff[4][2] = {{}, {1.3, 0.52}, {0.84, 0.63}, {0.78, 0.68}};
    p.Cm = coeff[kase][Actions[Moment] >= 0 ? 0 : 1];

    const double d1 = D - 2 * tw;
    if (tw == 0.0 || d1 == 0.0 || fy <= 0.0) {
        fail(QStringLiteral("fp"), Halted);
        return;
    }
    const double lw = d1 / tw;
    // Stocky webs use a formula capped at 0.4 fy, slender ones a limit falling with the square of
    // lw. For fy = 450 the change is at lw = 67.7: lw = 50 gives 169.6, below the cap of 180, and
    // lw = 100 gives 57.1.
    if (lw <= 621 * std::sqrt(5.34 / fy)) {
        w.Y_mod = std::min(173 * std::sqrt(5.34 * fy) / lw, 0.4 * fy);
        p.EqnArray[6] = 0;
    } else {
        w.Y_mod = 571380.0 / (lw * lw);
        p.EqnArray[6] = 1;
    }

    const double L = p.restraint_centers;
    if (L > 0) {
        if (sd.SD_Rxx == 0.0) {
            fail(QStringLiteral("L-r, Fo or A"), Halted);
            return;
        }
        const double lr = L / sd.SD_Rxx;
        const double Fo = 722.0 / (lr * lr) * 1000.0;
        w.F_p = std::min(0.165 * sd.SD_Ve * 1000.0, Fo);
        w.F_sj = w.F_p;
        p.A = kP * kP * sd.sd_ymod * std::sqrt(sd.SD_Iyy * sd.SD_Iw);
        p.B = L * L;
        if (p.Cm * p.B * sd.SD_Zxx == 0.0) {
            fail(QStringLiteral("L-r, Fo or A"), Halted);
            return;
        }
        const double fbx = p.A / (p.Cm * p.B * sd.SD_Zxx);
        if (fbx <= 0.0) {
            fail(QStringLiteral("fbx"), Halted);
            return;
        }
        // These are the same two formulas as in All_FB_steel, with fbx in place of Fob_, but the
        // result is then capped at 0.6 fy and not 0.66 fy.
        w.F_t = fy >= fbx ? (0.55 - 0.1 * fbx / fy) * fbx : (0.95 - 0.5 * std::sqrt(fy / fbx)) * fy;
        w.F_t = std::min(w.F_t, 0.6 * fy);
    } else {
        // Without a positive restraint spacing there is no buckling length, so the three
        // allowables fall back to 0.6 fy and the divisions by L are avoided.
        w.F_p = w.F_sj = w.F_t = 0.6 * fy;
    }
}

// Fills AllowWS[c] for one point, and must run before Check_steel_stress, which divides by these
// values. By use, F_b holds the tension allowable, F_t the bending one, F_p and F_sj the axial
// ones about X and Y, F_c the buckling stress and Y_mod the shear allowable. An out-of-range
// combination changes nothing.
void Set_Allow_steel_stresses(int c, int BaseCaseCount, PointRec& P, PointList&, const TResData& R,
                              const ContSpanRec& Spans, const ActArray<double>& Actions, const TMemData& MD,
                              TSteelData& sd, bool& Halted, const TDynamicLoadData* LoadData)
{
    if (c < intlcFirst || c > intlcLast)
        return;
    if (!P.SteelData)
        P.SteelData.emplace();
    TSteelProperties& p = *P.SteelData;
    WorkStressRec& w = P.AllowWS[c];
    const SteelType t = sd.SteelTypeMark;
    const double fy = fyOf(sd);
    // This writes into the caller's section data, which is why sd is not const here or in the
    // functions above it in the call chain.
    if (t == EA)
        sd.SD_Zyy = sd.SD_Ve;
    p.Cm = 1.0;
    bool centred, topComp;
    // The sign of the moment picks the flange whose restraints govern: bottom for negative, top
    // for zero or positive. The spacing can therefore differ between combinations at the same
    // point.
    if (Actions[Moment] < 0) {
        p.restraint_centers = R.BotRest_;
        centred = R.BotRestCent_;
        topComp = false;
    } else {
        p.restraint_centers = R.TopRest_;
        centred = R.TopRestCent_;
        topComp = true;
    }
    if (R.DiscreteLocations) {
        RestraintSegments::BattenInput in;
        in.Point = &P;
        in.Spans = Spans;
        in.Member = MD;
        in.Loads = LoadData;
        in.BaseCaseCount = BaseCaseCount;
        in.Combination = c;
        in.LimitState = MD.UseLS_;
        in.Moisture = MD.Moisture_;
        in.Points = nullptr; // the moments are not used here
        in.Position = 0;
        in.TopFirst = topComp;
        in.TensionFirst = true;
        in.Centred = centred;
        in.Restraints = R;
        bool unused = false;
        TSegmentMoments m1, m2;
        TSegment s1, s2;
        RestraintSegments::SetBattenLocations(in, unused, m2, m1, s2, s1);
        // With individually placed restraints, the length of the segment that holds s1 replaces
        // the uniform spacing chosen above. s1 is the last argument of the call, after s2, so the
        // order of the arguments matters.
        p.restraint_centers = s1.End - s1.Start;
    }

    // slenderness about X, used by the purlin path for fco as well
    double rx = sd.SD_Rxx, ry = sd.SD_ryy;
    // An angle can buckle about an inclined axis, so the least radius replaces both radii wherever
    // it is smaller.
    if (t == EA) {
        rx = std::min(sd.SD_Rmin, rx);
        ry = std::min(sd.SD_Rmin, ry);
    }
    // A ratio is used only when the restraint length exceeds the radius; otherwise slenderness is
    // 1, which avoids the zero that perm_axial_stress rejects. With YaxisRest_ = 3000, ry = 30 and
    // restraint_centers = 1500, s3 is 100 and AdoptedS1 is 50.
    P.s2 = (rx != 0.0 && R.XAxisRest_ > rx) ? R.XAxisRest_ / rx : 1.0;
    if (ry != 0.0 && R.YaxisRest_ > ry) {
        P.s3 = R.YaxisRest_ / ry;
        P.AdoptedS1 = p.restraint_centers / ry;
    } else {
        P.s3 = 1.0;
        P.AdoptedS1 = 1.0;
    }
    // At zero or negative dist, buckling is left out altogether, and All_FB_steel then takes its
    // LR <= 1 exit.
    if (P.dist <= 0)
        P.AdoptedS1 = P.s2 = P.s3 = 1.0;

    if (t == PR) {
        // Ft and fco as every other section has them
        w.F_b = 0.6 * fy;
        p.EqnArray[0] = 4;
        double fco = 0.0;
        // Only fco is wanted from this call. The returned stress is dropped because
        // CalculatePurlin sets F_p by its own rule.
        perm_axial_stress(sd, fco, Halted, P.s2);
        if (Halted)
            return;
        w.F_c = fco;
        CalculatePurlin(P, c, R, Spans, Actions, sd, Halted);
        return;
    }

    double fco = 0.0;
    w.F_sj = perm_axial_stress(sd, fco, Halted, P.s3);
    p.EqnArray[5] = 2;
    if (Halted)
        return;
    // The X call has to follow the Y call: both write fco, and F_c must keep the value about X for
    // the moment amplification in Check_steel_stress.
    w.F_p = perm_axial_stress(sd, fco, Halted, P.s2);
    p.EqnArray[4] = 2;
    if (Halted)
        return;
    w.F_c = fco;
    // This is the final bending allowable for the types that reach the default branch of the
    // switch below and for CHS. The open sections replace it there.
    w.F_t = 0.66 * fy;
    p.EqnArray[1] = 3;
    w.F_b = 0.6 * fy;
    p.EqnArray[0] = 4;

    const double D = sd.SD_depth, tf = sd.SD_Flange_thk, tw = sd.SD_Web_thk;
    if (t == SP) {
        w.Y_mod = 0.45 * fy;
        p.EqnArray[6] = 5;
    } else {
        w.Y_mod = 0.37 * fy;
        p.EqnArray[6] = 6;
        if (tw == 0.0 || D - 2 * tf == 0.0) {
            fail(QStringLiteral("f"), Halted);
            return;
        }
        const double q = (D - 2 * tf) / tw;
        const double fvw = 592000.0 / (q * q);
        // For fy = 250 the basic value is 92.5, and web buckling takes over once q passes 80,
        // since 592000 / 6400 = 92.5. At q = 100 the allowable drops to 59.2.
        if (fvw < w.Y_mod) {
            w.Y_mod = fvw;
            p.EqnArray[6] = 7;
        }
    }

    switch (t) {
    case CHS:
        // Discards any web reduction made above, as a round tube has no flat web. The zero tests
        // have run for it too, so it still needs a nonzero tw and D - 2 tf.
        w.Y_mod = 0.37 * fy;
        p.EqnArray[6] = 6;
        return;
    case EA: case IT: case UB: case UC: case CH: {
        // With -1, Fob_ is built from A - B in place of A alone, which lowers the buckling stress
        // of these two types.
        const double K2 = (t == EA || t == IT) ? -1.0 : 0.0;
        quint32 code = 0;
        const double fb = All_FB_steel(code, P, sd, P.AdoptedS1, 1.0, K2, D, sd.SD_Cx, Halted);
        if (Halted)
            return;
        w.F_t = fb;
        p.EqnArray[1] = quint8(code);
        p.B1 = (sd.SD_width - tw) / 2;
        double Fbc = (0.72 - 0.00046875 * p.B1 * std::sqrt(fy)) * fy;
        Fbc = std::max(Fbc, 0.6 * fy);
        if (Fbc < w.F_t) {
            w.F_t = Fbc;
            p.EqnArray[1] = Fbc == 0.6 * fy ? 10 : 11;
        }
        // All_FB_steel approaches 0.95 fy as Fob_ grows, so this cap is what limits stocky
        // members. The equation code changes along with the value.
        if (0.66 * fy < w.F_t) {
            w.F_t = 0.66 * fy;
            p.EqnArray[1] = 3;
        }
        return;
    }
    default:
        return;
    }
}

// Turns the actions into stresses shared between n members and divides them by the allowables in
// AllowWS[c]. Negative axial force is compression and positive is tension. The factors 1000 and
// 1e6 convert kN and kNm to N and Nmm.
void Check_steel_stress(const ActArray<double>& Actions, const TResData& R, int c, PointRec& P, const TMemData& MD,
                        const TSteelData& sd, const QString& SpanText, const QString& BearingText, bool& Halted)
{
    if (c < intlcFirst || c > intlcLast)
        return;
    if (!P.SteelData)
        P.SteelData.emplace();
    TSteelProperties& p = *P.SteelData;
    WorkStressRec& w = P.AllowWS[c];
    const double fy = fyOf(sd), A = sd.SD_csa, Zx = sd.SD_Zxx;
    const int n = std::max(1, int(sd.NumberOf));
    const double N = Actions[Axial], V = Actions[Shear], M = Actions[Moment];
    auto bad = [&] {
        newkelvrawerr::KELVRAShowMessage(
            QStringLiteral("A divide by zero was encountered when checking the steel stresses in SDES."));
        Halted = true;
    };
    if (A == 0.0 || Zx == 0.0 || w.F_t == 0.0)
        return bad();
    const double fa = std::abs(N * 1000.0 / A / n);
    w.F_s = fa;
    const double fb = std::abs(M * 1e6 / Zx / n);
    const double Fb = w.F_t;
    if (N < 0) {
        if (P.dist <= 0) {
            if (fy <= 0.0)
                return bad();
            ratio(P, Axial, c) = fa / (0.6 * fy);
            ratio(P, Combined, c) = ratio(P, Axial, c) + fb / Fb;
            p.EqnArray[9] = 12;
        } else {
            // The weaker buckling axis governs. Up to a ratio of 0.15 the axial and bending ratios
            // are simply added; above it the bending part is amplified. With fa = 30, Fac = 100,
            // F_c = 200, fb / Fb = 0.5 and G13_[1] = 1, bend is 0.5 / (1 - 30 / 120) = 0.67 and
            // the combined ratio 0.97.
            const double Fac = std::min(w.F_p, w.F_sj);
            if (Fac == 0.0)
                return bad();
            ratio(P, Axial, c) = fa / Fac;
            double bend;
            if (ratio(P, Axial, c) <= 0.15) {
                bend = fb / Fb;
                p.EqnArray[9] = 13;
            } else {
                if (w.F_c == 0.0 || 1 - fa / (0.6 * w.F_c) == 0.0)
                    return bad();
                bend = R.G13_[1] * fb / (1 - fa / (0.6 * w.F_c)) / Fb;
                p.EqnArray[9] = 15;
            }
            ratio(P, Combined, c) = ratio(P, Axial, c) + bend;
        }
    } else if (N > 0) {
        if (w.F_b == 0.0 || fy <= 0.0)
            return bad();
        ratio(P, Axial, c) = fa / w.F_b;
        // In tension the bending part is set against 0.66 fy, not the buckling-reduced Fb that the
        // separate moment ratio uses.
        ratio(P, Combined, c) = ratio(P, Axial, c) + fb / (0.66 * fy);
        p.EqnArray[9] = 14;
    }
    ratio(P, Moment, c) = fb / Fb;

    if (V != 0.0) {
        const auto& pos = KELVRA4100::SupportPositions(SpanText, MD.Pitch_);
        const int m = int(pos.size()) - 1;
        const int s = std::clamp(int(P.SN), 1, std::max(1, m));
        int left = 2, right = 2;
        // 1 picks the end bearing and 2 the internal one. A single span must be tested first,
        // because there s == m and s == 1 are both true. In a three-span member, span 3 gets 2 on
        // the left and 1 on the right.
        if (s == 1 && m == 1) { left = 1; right = 1; }
        else if (s == m) { left = 2; right = 1; }
        else if (s == 1) { left = 1; right = 2; }
        const int hL = KELVRA4100::BearingWord(BearingText, left) / 2;
        const int hR = KELVRA4100::BearingWord(BearingText, right) / 2;
        const locrange a = m >= 1 ? std::abs(pos[s - 1]) : 0;
        const locrange b = m >= 1 ? std::abs(pos[s]) : 0;
        // Shear is checked only between the bearing faces, half a bearing length in from each
        // support. With fewer than two support positions a and b are both 0, so the point counts
        // as over a support.
        if (P.dist > 0 && a + hL <= P.dist && P.dist <= b - hR) {
            P.ShearOverSupport = false;
            const double tw = sd.SD_Web_thk, D = sd.SD_depth;
            switch (sd.SteelTypeMark) {
            case CHS: p.Shear_area = 0.6 * A * n; break;
            case EA: case UB: case UC: case CH: case PR: case IT: case UA: p.Shear_area = tw * D * n; break;
            case RHS: case SHS: p.Shear_area = 2 * tw * D * n; break;
            case SP: p.Shear_area = A; break;
            default:
                p.Shear_area = 1.0;
                Halted = true;
                return;
            }
            if (p.Shear_area == 0.0 || w.Y_mod == 0.0)
                return bad();
            w.G_mod = V * 1000.0 / p.Shear_area;
            ratio(P, Shear, c) = std::abs(w.G_mod / w.Y_mod);
        } else {
            P.ShearOverSupport = true;
        }
    }
}

void Check_Steel_Deflection(int c, PointRec& P, double MaxLimit, double RatioLimit, const ContSpanRec& Spans,
                            const TMemData& MD, const TSteelData&, const TDynamicLoadData& LoadData, bool& Halted)
{
    if (c < intlcFirst || c > intlcLast)
        return;
    BLC_array factors;
    BoundedArray<bool, 1, 80> longTerm;
    // The flag array ends at 80, so further base cases are ignored.
    const int count = std::min<int>(LoadData.GetNumOfBaseLoadCases(), 80);
    if (MaxLimit != 0.0 && RatioLimit != 0.0) {
        const QString des = MD.DesStr2.toQString();
        for (int j = 1; j <= count; ++j) {
            factors[j] = LoadData.GetCF(c, j, des, Halted);
            if (Halted)
                return;
            // The flag of such a case stays unset, which is harmless because deflectionRatios
            // skips zero factors before reading it. Likewise neither array is read when a limit is
            // 0.
            if (factors[j] == 0.0)
                continue;
            longTerm[j] = LoadData.GetJ2(j, c, MD.Moisture_, Halted) > 1;
            if (Halted)
                return;
        }
    }
    deflectionRatios(c, P, MaxLimit, RatioLimit, Spans, MD, factors, longTerm, count);
}

void deflectionRatios(int c, PointRec& P, double MaxLimit, double RatioLimit, const ContSpanRec& Spans,
                      const TMemData& MD, const BLC_array& factors, const BoundedArray<bool, 1, 80>& isLong, int count)
{
    if (c < intlcFirst || c > intlcLast)
        return;
    double d2 = 0.0, d3 = 0.0;
    if (MaxLimit != 0.0 && RatioLimit != 0.0) {
        double total = 0.0, longTerm = 0.0;
        for (int j = 1; j <= std::min(count, 80); ++j) {
            const double cf = factors[j];
            if (cf == 0.0)
                continue;
            const double v = cf * P.IntAct[Deflect].Values[j];
            total += v;
            if (isLong[j])
                longTerm += v;
        }
        if (MD.LL_def_ONLY_) {
            // If only long-term cases act, both sums add the same numbers in the same order, so
            // the difference is exactly 0 and the long-term deflection is used instead.
            total -= longTerm;
            if (total == 0.0)
                total = longTerm;
        }
        // A deflection of 0.1 or less gets a span ratio of 0, which avoids dividing by almost
        // nothing. For a span of 6000, a total of 20 and limits of 25 and 250, r = 300, d2 = 0.8
        // and d3 = 250 / 300 = 0.83.
        const double r = std::abs(total) <= 0.1 ? 0.0 : std::abs(Spans.Cont_span[std::clamp(int(P.SN), 1, 9)] / total);
        d2 = total / MaxLimit;
        d3 = r > 0 ? RatioLimit / r : 0.0;
    }
    P.IntAct[Deflect].Values[80 + c] = d2;
    P.IntAct[Deflect].Values[160 + c] = d3;
}

// Recovers the deflection and the span ratio by undoing the divisions in deflectionRatios, so it
// must get the same limits: 0.8 * 25 = 20 and 250 / 0.833 = 300.
void saveDeflection(const PointRec& P, int c, double MaxLimit, double RatioLimit, CritRec& Crit)
{
    const double d2 = P.IntAct[Deflect].Values[80 + c];
    const double d3 = P.IntAct[Deflect].Values[160 + c];
    CritVals& v = Crit.CriticalValues;
    if (d2 > v.DeflectionStressFactor) {
        v.MaxDeflection = d2 * MaxLimit;
        v.DeflectionStressFactor = d2;
    }
    if (d3 > v.DeflectionRatioStressFactor) {
        v.MaxDeflectionRatio = RatioLimit / d3;
        v.DeflectionRatioStressFactor = d3;
    }
}

namespace {
// Check_Steel sets this flag for each combination and CheckAtPoint reads it. It is one static for
// the whole process, so a direct call to CheckAtPoint uses whatever the last Check_Steel left, and
// runs must not overlap.
bool& deflectionLimitsSet()
{
    static bool set = false;
    return set;
}

ActArray<double> actionsAt(PointRec& P, int c, const TMemData& MD, const TDynamicLoadData& LoadData, int count,
                           bool& Halted)
{
    ActArray<double> a;
    for (ActType k : {Axial, Shear, Moment, Deflect})
        a[k] = CombinationTotals::GetTotalAtPt(k, c, false, Halted, MD, MD.Moisture_, MD.UseLS_, P, LoadData, count, 1);
    return a;
}
} // namespace

void CheckAtPoint(int c, int c2, int BaseCaseCount, double MaxLimit, double RatioLimit, PointList& Points, PointRec& P,
                  PointRec* Other, const ContSpanRec& Spans, const TResData& R, const TMemData& MD, CritRec& Crit,
                  TSteelData& sd, const TDynamicLoadData& LoadData, const TDynamicLoadData* OtherLoadData,
                  const QString& SpanText, const QString& BearingText, bool& Halted)
{
    ActArray<double> act = actionsAt(P, c, MD, LoadData, BaseCaseCount, Halted);
    if (Halted)
        return;
    // The caller offers the first point of the other axis that is not nearer, which may lie
    // further on, so its axial force is added only at exactly the same distance. A c2 of 0 also
    // skips it.
    if (Other && OtherLoadData && c2 != 0 && Other->dist == P.dist) {
        act[Axial] += CombinationTotals::GetTotalAtPt(Axial, c2, false, Halted, MD, MD.Moisture_, MD.UseLS_, *Other,
                                                      *OtherLoadData, OtherLoadData->GetNumOfBaseLoadCases(), 1);
        if (Halted)
            return;
    }
    if (!P.SteelData)
        P.SteelData.emplace();
    Set_Allow_steel_stresses(c, BaseCaseCount, P, Points, R, Spans, act, MD, sd, Halted, &LoadData);
    if (Halted)
        return;
    Check_steel_stress(act, R, c, P, MD, sd, SpanText, BearingText, Halted);
    if (Halted)
        return;
    // Points at zero or negative dist are skipped for deflection, except in cantilevers, which are
    // marked by a negative span.
    if (deflectionLimitsSet() && (P.dist > 0 || Spans.Cont_span[std::clamp(int(P.SN), 1, 9)] < 0)) {
        Check_Steel_Deflection(c, P, MaxLimit, RatioLimit, Spans, MD, sd, LoadData, Halted);
        if (Halted)
            return;
        saveDeflection(P, c, MaxLimit, RatioLimit, Crit);
    }
    // Comes last, so the ratios of this combination are already in P when it is handed over.
    CombinationTotals::critsave(c, act, Crit, P);
}

void CheckBearingStresses(int First, int Last, int BaseCaseCount, const ContSpanRec& Spans, const TMemData& MD,
                          const TSteelData& sd, const TDynamicLoadData& LoadData, const TResData& R, CritRec& Crit,
                          LoadEngineContext& Ctx)
{
    bool err = false;
    const QString des = MD.DesStr1.toQString();
    BLC_array cf1, cfc;
    const int count = std::min(BaseCaseCount, 80);
    for (int j = 1; j <= count; ++j)
        cf1[j] = LoadData.GetCF(1, j, des, err);
    const double B = sd.SD_width, tw = sd.SD_Web_thk;
    const SteelType t = sd.SteelTypeMark;
    for (int c = std::max(First, 1); c <= std::min(Last, int(intlcLast)); ++c) {
        for (int j = 1; j <= count; ++j)
            cfc[j] = LoadData.GetCF(c, j, des, err);
        for (int s = 1; s <= Spans.NumSpans + 1; ++s) {
            TReactionRec* rr = NewKelvraApld::GetReactionPtr(Ctx, s, false, false, err, MD.Axis);
            if (!rr)
                continue;
            const double Rc = NewKelvraApld::Reaction(Ctx, s, c, BaseCaseCount, err, MD.Pitch_, MD.ModifyByPitch[c],
                                                      MD.ModifyByPitch[1], true, MD.Axis, cf1, cfc);
            rr->Reaction[c] = Rc;
            const bool end = s == 1 || s == Spans.NumSpans + 1;
            // The length only grows: a longer one already in the reaction record wins over the
            // member's own end or internal value.
            rr->BearLength = std::max(rr->BearLength, R.BearLength_[end ? 1 : 2]);
            const double b = rr->BearLength;
            // Uplift, or a missing bearing length or width, counts as no bearing stress, and the
            // zeros replace any earlier ratios for this combination.
            if (Rc < 0 || b == 0 || B == 0.0) {
                rr->BearingRatio[c] = 0;
                rr->BearingFurther[c] = 0;
                rr->SavedBearingRatio[c] = 0;
                continue;
            }
            bool ownHalt = false; // a strut message here does not stop the calculation
            rr->AllowBearingStress = rr->AdoptedBearingStress = 0.75 * sd.SD_fyld;
            if (rr->AdoptedBearingStress == 0.0)
                continue;
            rr->BearingRatio[c] = Rc * 1000.0 / (b * B) / rr->AdoptedBearingStress;
            rr->SavedBearingRatio[c] = rr->BearingRatio[c];
            double fco = 0.0;
            // The web is treated as a strut with slenderness sqrt(3) * d / tw, so d = 300 and tw =
            // 7 give 74.
            rr->WebStrutFac = tw == 0.0 ? 0.0 : perm_axial_stress(sd, fco, ownHalt, std::sqrt(3.0) * sd.SD_d / tw);
            TWebStiffnerRecord& W = rr->WebStiffner;
            const bool section = t == UB || t == UC || t == CH;
            if (sd.SD_UseWebStiffner
                || (section && (rr->BearingRatio[c] > 1 || b * rr->WebStrutFac * B / 1000.0 < Rc))) {
                W.WebStiffnerNeeded = true;
                // The stiffener belongs to the support, not to the combination, so a size reached
                // for an earlier combination is the starting point here and does not shrink.
                if (W.WebStiffDepth == 0)
                    W.WebStiffDepth = sd.SD_UseWebStiffner ? std::max(W.WebStiffDepth, sd.SD_WebDepth)
                                                           : outstandWidth((B - tw) / 2);
                W.WebStifThick = std::max(W.WebStifThick, sd.SD_UseWebStiffner ? sd.SD_WebThick : 8);
                W.NumWebStiff = (t == UB || t == UC) ? 2 : 1;
                // Steps the thickness through 8, 10, 12, 16 and 20 until the ratio is at most 1. A
                // thicker plate is less slender: at depth 75, going from 8 to 10 lowers the
                // slenderness from 16.2 to 13.0.
                do {
                    rr->StiffnerStrutFac = W.WebStifThick == 0
                        ? 0.0
                        : perm_axial_stress(sd, fco, ownHalt, std::sqrt(3.0) * W.WebStiffDepth / W.WebStifThick);
                    rr->AdoptedBearingStress = W.NumWebStiff * rr->StiffnerStrutFac + rr->AllowBearingStress;
                    rr->BearingRatio[c] = Rc * 1000.0 / (b * B) / rr->AdoptedBearingStress;
                    rr->SavedBearingRatio[c] = rr->BearingRatio[c];
                    if (rr->BearingRatio[c] > 1) {
                        switch (W.WebStifThick) {
                        case 8: W.WebStifThick = 10; break;
                        case 10: W.WebStifThick = 12; break;
                        case 12: W.WebStifThick = 16; break;
                        case 16: W.WebStifThick = 20; break;
                        default:
                            if (sd.SD_UseWebStiffner) {
                                const int Wd = outstandWidth((B - tw) / 2);
                                // A given stiffener may widen once to the stock width that fits
                                // the flange, restarting from its given thickness. The depth then
                                // equals Wd, so the next time round this test fails and the loop
                                // ends.
                                if (Wd > W.WebStiffDepth) {
                                    W.WebStiffDepth = Wd;
                                    W.WebStifThick = sd.SD_WebThick;
                                } else {
                                    W.WebStiffFailed = true;
                                }
                            } else {
                                W.WebStiffFailed = true;
                            }
                        }
                    }
                } while (rr->BearingRatio[c] > 1 && !W.WebStiffFailed);
            }
            const double x = rr->SavedBearingRatio[c];
            if (x > Crit.BearingStress) {
                Crit.BearingStress = x;
                // Bearing takes over as the critical action only if it also exceeds the worst
                // factor found so far, which is why this check follows the point loop in
                // Check_Steel.
                if (x > Crit.CriticalValues.StressFactor_) {
                    Crit.CriticalValues.ldcase = quint8(c);
                    Crit.CriticalValues.StressFactor_ = Crit.BearingStress;
                    Crit.CriticalActionType = LatBearing;
                }
            }
        }
    }
}

void Check_Steel(PointList& Points, PointList* OtherPoints, const ContSpanRec& Spans, const TMemData& MD,
                 const TResData& R, int Combination, CritRec& Crit, TSteelData& sd, const TDynamicLoadData& LoadData,
                 const TDynamicLoadData* OtherLoadData, const THeadLabelArray& Labels,
                 const THeadLabelArray& OtherLabels, const QString& SpanText, const QString& BearingText,
                 bool& Halted, LoadEngineContext& Ctx)
{
    Crit = CritRec{};
    int first = 0, last = 0;
    KELVRA4100::CombinationRange(Combination, LoadData, MD.UseLS_, first, last);
    const int count = LoadData.GetNumOfBaseLoadCases();
    for (int c = first; c <= last; ++c) {
        double cant = 0.0, ratioLimit = 0.0, maxLimit = 0.0;
        deflectionLimitsSet() = CombinationTotals::SetDefLimits(c, 1, MD.DesStr2.toQString(), LoadData, cant,
                                                                ratioLimit, maxLimit);
        std::size_t cursor = 0;
        // every label of the other axis is searched, so its axial force is never lost
        const int c2 = KELVRA4100::LabelPosition(OtherLabels, Labels[c]);
        for (PointRec& P : Points) {
            const bool cantilever = Spans.Cont_span[std::clamp(int(P.SN), 1, 9)] < 0;
            // A cantilever has only an absolute limit. The ratio limit is 1.0 and not 0 because
            // deflectionRatios skips both checks when either limit is 0.
            const double useRatio = cantilever ? 1.0 : ratioLimit;
            const double useMax = cantilever ? cant : maxLimit;
            PointRec* other = nullptr;
            if (OtherPoints) {
                // The two lists are walked side by side, so both must be sorted by absolute
                // distance. The cursor stays put on a match, letting several points at one
                // distance share the same partner, and it restarts for each combination.
                while (cursor < OtherPoints->size() && std::abs((*OtherPoints)[cursor].dist) < std::abs(P.dist))
                    ++cursor;
                if (cursor < OtherPoints->size())
                    other = &(*OtherPoints)[cursor];
            }
            CheckAtPoint(c, c2, count, useMax, useRatio, Points, P, other, Spans, R, MD, Crit, sd, LoadData,
                         OtherLoadData, SpanText, BearingText, Halted);
            if (Halted)
                return;
        }
    }
    CheckBearingStresses(first, last, count, Spans, MD, sd, LoadData, R, Crit, Ctx);
}

void CheckSteelBiAxial(PointList* XPoints, PointList* YPoints, const TDynamicLoadData& XLoadData,
                       const TDynamicLoadData& YLoadData, const TMemData& MD, const TSteelData&,
                       const THeadLabelArray& XLabels, const THeadLabelArray& YLabels, CritRec& XCrit,
                       CritRec& YCrit, bool& Halted)
{
    if (!XPoints || !YPoints)
        return;
    const int L = std::min(XLoadData.GetNumOfCombinations(MD.UseLS_, false),
                           YLoadData.GetNumOfCombinations(MD.UseLS_, false));
    const int xCount = XLoadData.GetNumOfBaseLoadCases(), yCount = YLoadData.GetNumOfBaseLoadCases();
    SteelBiAxialPairs::forEachPair(*XPoints, *YPoints, XLabels, YLabels, L, [&](PointRec& X, PointRec& Y, int p, int q) {
        // Without bending about both axes there is nothing to combine, and the stored BiAxial
        // values are left as they are.
        if (ratio(X, Moment, p) == 0.0 || ratio(Y, Moment, q) == 0.0)
            return true;
        const double s = ratio(X, Moment, p) + ratio(Y, Moment, q);
        // The sum goes into both points before either critsave call, so each axis sees it: ratios
        // of 0.5 and 0.4 put 0.9 in both.
        ratio(Y, BiAxial, q) = s;
        ratio(X, BiAxial, p) = s;
        const ActArray<double> ax = actionsAt(X, p, MD, XLoadData, xCount, Halted);
        if (Halted)
            return false;
        CombinationTotals::critsave(p, ax, XCrit, X);
        const ActArray<double> ay = actionsAt(Y, q, MD, YLoadData, yCount, Halted);
        if (Halted)
            return false;
        CombinationTotals::critsave(q, ay, YCrit, Y);
        return true;
    });
}

} // namespace KELVRAsdes
