/*
 * Works out the lateral pressure one skin of a masonry panel can carry and compares all skins
 * together with the applied wind load. CalculateBrickWall drives the steps: section properties and
 * precompression first, then the horizontal bending capacity, then the crack slope and panel
 * coefficients, which CalculateWd joins into a pressure. Results is the shared state, so a step
 * run before its inputs are stored reads the zeros left by the reset. Moments are in N.mm per
 * metre up to Mch; Mcd and Wd work in kN.m and metres.
 */
#include "legacy/KelvraCompOutput/BrickWallCalculation.h"

#include "core/controls/newkelvrawerr.h"

#include <algorithm>
#include <cmath>

namespace BrickWallCalculation {

namespace {

// Records the error but lets the run go on, so one zero input can raise several messages. The flag
// stays set until CalculateBrickWall clears it for the next run. A fallback of 1.0, as for G,
// keeps later steps that divide by the value from failing in turn.
double fail(TBrickCalculatedData& Results, const QString& message, double fallback)
{
    newkelvrawerr::KELVRAShowMessage(message);
    Results.PutCalculationError(true);
    return fallback;
}

bool solid(const TBrickTypeData& Brick)
{
    return Brick.GetSolid_or_Core_Units();
}

constexpr int Free = 2;
constexpr int RotationallyRestrained = 1;

} // namespace

double CalculateAg(const TBrickTypeData& Brick)
{
    return static_cast<double>(Brick.GetBrickHeight() * Brick.GetBrickDepth());
}

double CalculateAd(const TBrickTypeData& Brick)
{
    // the bedded area of a metre of wall: the whole bed of solid units, the
    // two face shells of hollow ones
    if (solid(Brick))
        return 1000.0 * Brick.GetBrickDepth();
    return 2.0 * Brick.GetBrickFaceShellThickness() * 1000;
}

double CalculateBigFd()
{
    return DesignCompressiveForce;
}

double CalculatelittleFd(const TBrickWallData& Wall, TBrickCalculatedData& Results)
{
    // A free top edge takes no load from above, so it leaves before the Ad test and reports no
    // error even when Ad is 0.
    if (Wall.GetTopEdgeRestraint() == Free)
        return 0;
    if (Results.GetAd() == 0)
        return fail(Results, QStringLiteral("The bedded area Ad was found to be zero when calculating fd"), 0);
    // kN to N over mm2 gives MPa: a solid 110 mm unit has Ad = 110000, so 8.4 kN/m gives 8400 /
    // 110000 = 0.076 MPa.
    return Results.GetbigFd() * 1000 / Results.GetAd();
}

double CalculateKsz()
{
    return 1.0;
}

double CalculateZd(const TBrickTypeData& Brick, TBrickCalculatedData& Results)
{
    const double tu = Brick.GetBrickDepth();
    const double full = 1000 * tu * tu / 6;
    if (solid(Brick))
        return full;
    if (tu == 0)
        return fail(Results, QStringLiteral("The brick depth was found to be 0 when calculating Zd"), 0);
    const double b = Brick.GetBrickFaceShellThickness() / tu;
    // The bracket equals 1 - (1 - 2b)^3, the full section less its hollow middle. Shells of 25 mm
    // in a 100 mm unit give b = 0.25 and a factor of 0.875; at b = 0.5 the shells meet and the
    // solid value returns.
    return full * (6 * b - 12 * b * b + 8 * b * b * b);
}

// Zu and Zp are copies of Zd, so CalculateBrickWall must store Zd before it calls either.
double CalculateZu(const TBrickTypeData&, TBrickCalculatedData& Results)
{
    return Results.GetZd();
}

double CalculateZp(const TBrickTypeData&, TBrickCalculatedData& Results)
{
    return Results.GetZd();
}

double CalculateKp(const TBrickTypeData& Brick, const TBrickWallData& Wall, TBrickCalculatedData& Results)
{
    const double tu = Brick.GetBrickDepth(), hu = Brick.GetBrickHeight();
    if (tu == 0)
        return fail(Results, QStringLiteral("The brick depth was found to be 0 when calculating Kp"), 0);
    if (hu == 0)
        return fail(Results, QStringLiteral("The brick height was found to be 0 when calculating Kp"), 0);
    const double so = Wall.GetBrickOverlap();
    // The smaller ratio governs, capped at 1: an overlap of 55 mm on a unit 110 deep and 76 high
    // gives min(0.5, 0.72) = 0.5. An overlap of 0 gives Kp = 0, which zeroes two of the three
    // limits in CalculateMch.
    return std::min(std::min(so / tu, so / hu), 1.0);
}

double CalculateMch(const TBrickTypeData& Brick, TBrickCalculatedData& Results)
{
    const double fmt = Brick.Getfmt();
    // Written as a negated test so that a value that is not a number fails too; fmt is a divisor
    // and under a root below.
    if (!(fmt > 0))
        return fail(Results, QStringLiteral("F'mt was found to be zero when calculating Mch"), 1.0);
    const double phi = Results.GetCapacityFactor(), Kp = Results.GetKp(), Zd = Results.GetZd();
    const double fd = Results.Getlittlefd();
    const double a = 2 * phi * Kp * std::sqrt(fmt) * (1 + fd / fmt) * Zd;
    // Caps the gain from precompression: a and b meet where fd equals fmt, and above that b is the
    // smaller.
    const double b = 4 * phi * Kp * std::sqrt(fmt) * Zd;
    const double c = phi * (0.44 * Brick.Getfut() * Results.GetZu() + 0.56 * fmt * Results.GetZp());
    return std::min({a, b, c});
}

double CalculateMcv(const TBrickTypeData& Brick, const TBrickCalculatedData& Results)
{
    const double phi = Results.GetCapacityFactor(), Zd = Results.GetZd();
    // The second term caps the first once fd exceeds 2 phi fmt, which is 0.24 MPa for phi = 0.6
    // and fmt = 0.2.
    return std::min(phi * Brick.Getfmt() * Zd + Results.Getlittlefd() * Zd, 3 * phi * Brick.Getfmt() * Zd);
}

double CalculateLd(const TBrickWallData& Wall)
{
    // With one side free the whole length spans from the other side; otherwise the crack pattern
    // is shared by both and half the length counts. Dividing by 2.0 keeps the half millimetre of
    // an odd length.
    if (Wall.GetLeftEdgeRestraint() == Free || Wall.GetRightEdgeRestraint() == Free)
        return Wall.GetLength();
    return Wall.GetLength() / 2.0;
}

double CalulateHd(const TBrickWallData& Wall)
{
    // Only the top edge decides, since the wall record holds no restraint for the bottom one.
    if (Wall.GetTopEdgeRestraint() == Free)
        return Wall.GetHeight();
    return Wall.GetHeight() / 2.0;
}

double CalculateG(const TBrickTypeData& Brick, const TBrickWallData& Wall, TBrickCalculatedData& Results)
{
    const int across = Brick.GetBrickWidth() + Wall.Gettj();
    if (across == 0)
        return fail(Results, QStringLiteral("The brick length was found to be zero when calculating G"), 1.0);
    // Unit and joint together: a 230 x 76 unit with 10 mm joints gives 2 x 86 / 240 = 0.717.
    return 2.0 * (Brick.GetBrickHeight() + Wall.Gettj()) / across;
}

double CalculateSlopeFactor(TBrickCalculatedData& Results)
{
    if (Results.GetHd() == 0)
        return fail(Results, QStringLiteral("The Hd was found to be zero when calculating the slope factor"), 1.0);
    // A panel 6000 long and 2400 high, held on all edges, has Ld = 3000 and Hd = 1200, so with G =
    // 0.717 the factor is 1.79.
    return Results.GetG() * Results.GetLd() / Results.GetHd();
}

double CalculateRF1(const TBrickWallData& Wall)
{
    return Wall.GetLeftEdgeRestraint() == RotationallyRestrained ? 1 : 0;
}

double CalculateRF2(const TBrickWallData& Wall)
{
    return Wall.GetRightEdgeRestraint() == RotationallyRestrained ? 1 : 0;
}

void CalculateK1_K2_AF(const TBrickWallData& Wall, TBrickCalculatedData& Results)
{
    // Set before the zero test, so the early return leaves 1 in all three and CalculateWd still
    // gets usable numbers.
    Results.Putaf(1);
    Results.Putk1(1);
    Results.Putk2(1);
    const double G = Results.GetG(), a = Results.GetSlopeFactor();
    // af of a slope factor of 3 (only for a factor up to 1) cannot be reached
    if (G == 0 || a == 0) {
        fail(Results,
             QStringLiteral("The slope factor or G was found to be zero when calculation the Aspect Factor, K1 and K2"),
             1);
        return;
    }
    const double c = 1 + 1 / (G * G);
    const double Rf1 = Results.GetRf1(), Rf2 = Results.GetRf2();
    const bool bothSupported = Wall.GetLeftEdgeRestraint() != Free && Wall.GetRightEdgeRestraint() != Free;
    // The two branches agree at a = 1, where both give af = 1.5 and k2 = c, so the result does not
    // jump there. Below it, a = 0.5 with both sides rotationally restrained gives af = 1.2 and k1
    // = 1 + 1 - 0.5 = 1.5.
    if (a <= 1) {
        Results.Putaf(1 / (1 - a / 3));
        Results.Putk1(bothSupported ? (Rf1 + Rf2) / 2 + 1 - a : Rf1);
        Results.Putk2(c * a);
    } else {
        Results.Putaf(a / (1 - 1 / (3 * a)));
        Results.Putk1(bothSupported ? (Rf1 + Rf2) / 2 : Rf1);
        Results.Putk2(c);
    }
}

double CalculateB(const TBrickTypeData& Brick, const TBrickWallData& Wall, TBrickCalculatedData& Results)
{
    const double G = Results.GetG();
    if (G == 0)
        return fail(Results, QStringLiteral("G was found to be zero when calculating the height factor B"), 1.0);
    return (Brick.GetBrickHeight() + Wall.Gettj()) / std::sqrt(G * G + 1);
}

double CalculateZt(const TBrickTypeData& Brick, const TBrickWallData& Wall, TBrickCalculatedData& Results)
{
    const double G = Results.GetG(), B = Results.GetB();
    const double D = std::sqrt(1 + G * G) * (Brick.GetBrickWidth() + Wall.Gettj());
    const int tuInt = Brick.GetBrickDepth();
    const double tu = tuInt, ts = Brick.GetBrickFaceShellThickness();
    double denominator = 0, numerator = 0;
    // Torsion of a solid rectangle tu by B: the longer side takes the factor 3 and the shorter
    // 1.8, so the branches agree at tu = B. A 110 mm unit with B = 69.9 takes the second and gives
    // about 879 mm3 per mm. ShowCurrentWallResults repeats these tests to name the equation, so
    // change both together.
    if (solid(Brick) && tu <= B) {
        numerator = 2 * B * B * tu * tu;
        denominator = (3 * B + 1.8 * tu) * D;
    } else if (solid(Brick)) {
        numerator = 2 * B * B * static_cast<double>(tuInt * tuInt);
        denominator = (3 * tuInt + 1.8 * B) * D;
    } else {
        const double inner = 1.5 * B + 0.9 * ts;
        if (inner == 0 || D == 0)
            return fail(Results, QStringLiteral("A divide by zero was encountered when calculating Zt"), 1.0);
        numerator = 2 * B * ts * (B * ts / inner + tu - ts);
        denominator = D;
    }
    if (denominator == 0)
        return fail(Results, QStringLiteral("A divide by zero was encountered when calculating Zt"), 1.0);
    return numerator / denominator;
}

double CalculateMcd(const TBrickTypeData& Brick, const TBrickCalculatedData& Results)
{
    // MPa times mm3 per mm is N.mm per mm, and dividing by 1000 makes it kN.m per metre. The max
    // keeps the root real for a negative fmt.
    return 2.25 * Results.GetCapacityFactor() * std::sqrt(std::max(0.0, Brick.Getfmt())) * Results.GetZt() / 1000;
}

double CalculateWd(const TBrickWallData& Wall, TBrickCalculatedData& Results)
{
    const double Ld = Results.GetLd() / 1000;
    if (Ld == 0)
        return fail(Results,
                    Wall.GetHeight() == 0
                        ? QStringLiteral("The brick wall height was found to be zero when calculating Wd")
                        : QStringLiteral("The length of the brick wall was found to be zero when calculating Wd"),
                    1.0);
    // Mch is brought to kN.m per metre to match Mcd, and over metres squared the sum comes out in
    // kPa. With Ld = 3 m, af = 2.2, k1 = 0, k2 = 2.95 and Mcd = 0.53 it is about 0.76 kPa.
    return (2 * Results.Getaf() / (Ld * Ld)) * (Results.Getk1() * Results.GetMch() / 1000000 +
                                                Results.Getk2() * Results.GetMcd());
}

void CalculateBrickWall(TBrickCalculatedData& Results, TBrickWallData& Wall, const QString& DataPath)
{
    TBrickTypeData brick;
    brick.Load(DataPath, Wall.GetBrickType());
    // Starts from a fresh record, so no value or error of an earlier wall carries over.
    Results = TBrickCalculatedData();
    Results.PutCalculationError(false);
    if (!brick.GetFound())
        fail(Results,
             QStringLiteral("The brick type \"%1\" was not found in the brick catalogue").arg(Wall.GetBrickType()), 0);
    Results.PutAg(CalculateAg(brick));
    Results.PutAd(CalculateAd(brick));
    Results.PutbigFd(CalculateBigFd());
    Results.Putlittlefd(CalculatelittleFd(Wall, Results));
    Results.PutKsz(CalculateKsz());
    Results.PutCapacityFactor(CapacityReduction);
    Results.PutZd(CalculateZd(brick, Results));
    Results.PutZp(CalculateZp(brick, Results));
    Results.PutZu(CalculateZu(brick, Results));
    Results.PutKp(CalculateKp(brick, Wall, Results));
    Results.PutMch(CalculateMch(brick, Results));
    Results.PutMcv(CalculateMcv(brick, Results));
    Results.PutLd(CalculateLd(Wall));
    Results.PutHd(CalulateHd(Wall));
    Results.PutG(CalculateG(brick, Wall, Results));
    Results.PutSlopeFactor(CalculateSlopeFactor(Results));
    Results.PutRf1(CalculateRF1(Wall));
    Results.PutRf2(CalculateRF2(Wall));
    CalculateK1_K2_AF(Wall, Results);
    Results.PutB(CalculateB(brick, Wall, Results));
    Results.PutZt(CalculateZt(brick, Wall, Results));
    Results.PutMcd(CalculateMcd(brick, Results));
    Results.PutWd(CalculateWd(Wall, Results));
    // a fallback value is no verdict
    Wall.PutCalculatedOk(!Results.GetCalculationError() &&
                         Wall.GetNumberOfSkins() * Results.GetWd() >= Wall.GetAppliedWindLoad());
}

} // namespace BrickWallCalculation
