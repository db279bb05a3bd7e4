/*
 * Resolves the moment, shear and axial load on a bolted end-plate joint into flange forces and a
 * column shear, then rates the joint's components as load over capacity. The steel sizes are
 * looked up first, and the calculation stops with a reason if a lookup fails. The forces follow,
 * since many later checks read them, and the bolt group chosen for tension also feeds the column
 * flange checks. Forces are in kN, moments in kNm, lengths in mm and stresses in MPa.
 */
#include "legacy/KelvraCompOutput/KELVRAConnectCalculationUnit.h"

#include "core/controls/newkelvrawerr.h"
#include "core/maths/KelvraCompMath.h"
#include "model/materials/KelvraCompSteel.h"

#include <algorithm>
#include <cmath>

namespace KELVRAConnectCalculationUnit {

using namespace KELVRAConnectDataClass;

namespace {

constexpr double Pi = 3.14159265358979323846;

double ratioOf(double action, double capacity)
{
    // The negated comparison also catches NaN, which a test for capacity <= 0 would let through.
    // The infinite result then counts as failed in tests such as >= 1.
    if (!(capacity > 0) || !std::isfinite(capacity))
        return NoCapacity;
    return action / capacity;
}

} // namespace

double BoltShearCapacity(int gradeIndex, int diameterIndex)
{
    if (diameterIndex < 0 || diameterIndex >= 8)
        return 0;
    if (gradeIndex == 0)
        return 0.8 * 0.62 * 400 * BoltCoreArea[static_cast<std::size_t>(diameterIndex)] / 1000;
    return BoltShearCapacity88[static_cast<std::size_t>(diameterIndex)];
}

int BoltGradeIndex(const QString& grade)
{
    return grade.startsWith(QLatin1String("4.6")) ? 0 : 1;
}

int BoltDiameterIndex(int diameter)
{
    const auto at = std::find(BoltDiameters.begin(), BoltDiameters.end(), diameter);
    // An unlisted diameter lands on the 8 mm entry, whose tension and shear capacities are zero,
    // so the bolt checks end in NoCapacity. 24 gives 5, 22 gives 0.
    return at == BoltDiameters.end() ? 0 : static_cast<int>(at - BoltDiameters.begin());
}

double WeldGradeFactor(const QString& weldGrade)
{
    return weldGrade.trimmed().startsWith(QLatin1String("E48"), Qt::CaseInsensitive) ? 480.0 / 410.0 : 1.0;
}

bool SetSteelPropEditBoxes(const QString& DataFolder, const QString& Section, const QString& Size,
                           const QString& Grade, SectionDataRec& Result, QString* problem)
{
    Result = SectionDataRec();
    const SECT_DATA p = KelvraCompSteel::GetSteelSizeProperties(DataFolder, Section, Size);
    if (!(p.SD_depth > 0) || !(p.SD_width > 0) || !(p.SD_Flange_thk > 0) || !(p.SD_Web_thk > 0)) {
        if (problem)
            *problem = QStringLiteral("Steel section not found: ") + Section + u' ' + Size;
        return false;
    }
    Result.Z = p.SD_Zxx;
    Result.CSA = p.SD_csa;
    Result.width = p.SD_width;
    Result.depth = p.SD_depth;
    Result.Flange_Thk = p.SD_Flange_thk;
    Result.Web_thk = p.SD_Web_thk;
    // A web stress of zero counts as not given, and the flange value of the same grade stands in.
    auto web = [&](std::size_t k) { return p.GradeValuesWeb[k] != 0 ? p.GradeValuesWeb[k] : p.GradeValues[k]; };
    // The first grade is the starting value and stays if Grade matches none of the three labels;
    // the function still returns true then.
    Result.Flange_fy = p.GradeValues[0];
    Result.web_fy = web(0);
    for (std::size_t k = 0; k < 3; ++k)
        if (p.GradeLabels[k] == Grade) {
            Result.Flange_fy = p.GradeValues[k];
            Result.web_fy = web(k);
            break;
        }
    Result.FilletRadius = Result.Flange_Thk;
    return true;
}

void CalcUBEndPlateClick(TConnectionDataClass& Connection, const QString& DataFolder)
{
    TUBEndPlateData& c = Connection.GetUBEndPlateData();
    TUBResultsRecord& res = c.UBResultsRecord;
    res = TUBResultsRecord();
    SectionDataRec col, raf, hau;
    QString problem;
    // The haunch beam is looked up only when EndDepth is above zero, so a joint without a haunch
    // does not depend on its haunch size. The first failure ends the chain and names its section.
    if (!SetSteelPropEditBoxes(DataFolder, c.ColumnSection, c.ColumnSize, c.ColumnGrade, col, &problem) ||
        !SetSteelPropEditBoxes(DataFolder, c.RafterSection, c.RafterSize, c.RafterGrade, raf, &problem) ||
        (c.HaunchRecord.EndDepth > 0 &&
         !SetSteelPropEditBoxes(DataFolder, c.HaunchRecord.Section, c.HaunchRecord.Size, c.HaunchRecord.Grade, hau,
                                &problem))) {
        res.Problem = problem;
        return;
    }
    const double D0 = raf.depth, b = raf.width, tf = raf.Flange_Thk, tw = raf.Web_thk, r = raf.FilletRadius;
    const double Zx = raf.Z, fy = raf.Flange_fy;
    const double dc = col.depth, bfc = col.width, tfc = col.Flange_Thk, twc = col.Web_thk, rc = col.FilletRadius;
    const double fyc = col.Flange_fy, fyw = col.web_fy;
    const double bp = c.EndPlateRecord.Width, tp = c.EndPlateRecord.Thickness, fyp = c.EndPlateRecord.YieldStress;
    const double M = c.AppliedMoment, V = c.AppliedShear, N = c.AppliedAxial;

    // GetJointActions with CalcHaunchProps
    double D = D0;
    if (c.HaunchRecord.EndDepth > 0) {
        // The haunch must fit in its parent beam less one flange and 8 mm: a 300 mm beam with a 12
        // mm flange allows an EndDepth up to 280. Beyond that a message is shown and the design
        // goes on with the rafter depth alone.
        if (hau.depth - hau.Flange_Thk - 8 >= c.HaunchRecord.EndDepth)
            D = D0 + c.HaunchRecord.EndDepth;
        else
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("Haunch depth greater then Nominated Hauch beam Depth"));
    }
    // The floor ties the design moment to the rafter's strength: fy 300 and Z 1000 give at least
    // 0.45 x 300 x 1000 / 1000 = 135 kNm. The sign is dropped here; the bolt checks take it from
    // M.
    const double Mstar = std::max(std::abs(M), 0.45 * fy * Zx / 1000);
    const double Vstar = std::max(V, 40.0);
    const double theta = c.JointType == 0   ? c.RafterAngle
                         : c.JointType == 1 ? 90 - c.RafterAngle
                                            : 180 - 1.5 * c.RafterAngle;
    const double cs = KelvraCompMath::DCos(theta), sn = KelvraCompMath::DSin(theta);
    // The moment as a couple between the flange centres: 210 kNm over 400 mm with theta 0 is 525
    // kN.
    const double F = cs * Mstar * 1000 / (D - tf);
    double NTF, Nfc, Vvc;
    if (c.JointType == 0) {
        NTF = F + cs * N / 2 + sn * Vstar / 2;
        Nfc = F - cs * N / 2 - sn * Vstar / 2;
        Vvc = cs * Vstar - sn * N;
    } else {
        NTF = F + cs * N / 2 - sn * Vstar / 2;
        Nfc = F - cs * N / 2 + sn * Vstar / 2;
        Vvc = cs * Vstar + sn * N;
    }
    res.ColumnFlangeTensionLoad_NTF = NTF;
    res.ColumnFlangeCompLoad_Nfc = Nfc;
    res.ColumnFlangeShearLoad_Vvc = Vvc;

    // FlangeWeldDesign: the second moment of both flanges about the axis,
    // each with its own term
    const double dw = D - 2 * tf;
    const double Iw = dw * dw * dw * tw / 12 + 0.8584 * r * r * std::pow(dw / 2 - 0.223 * r, 2);
    const double If = 2 * (tf * tf * tf * b / 12) + 2 * b * tf * std::pow(D / 2 - tf / 2, 2);
    // Web and flanges share the moment in proportion to their second moments; the flange weld
    // takes 1 - share and the web weld the rest.
    const double share = Iw / (Iw + If);
    res.FlangeWeld = ratioOf((1 - share) * NTF, 0.9 * fy * b * tf / 1000);

    // WebWeldDesign
    {
        // Two weld lines run down the web: each takes half the shear, and together they have a
        // section modulus of dw x dw / 3 per unit width, hence the factor 3. Both terms are in
        // kN/mm and act at right angles.
        const double v = (V / 2) / dw;
        const double m = 3 * (Mstar * share) * 1000 / (dw * dw);
        const double R = std::sqrt(v * v + m * m);
        const double w = WeldGradeFactor(c.StiffenerRecord.WeldGrade);
        std::size_t k = 0;
        // Stops at the smallest size that carries R, or at the last one if none does, and WebWeld
        // then exceeds 1. R = 0.6 with factor 1 gives the 5 mm weld and 0.6 / 0.696 = 0.86.
        while (k + 1 < WeldCapacity.size() && w * WeldCapacity[k] < R)
            ++k;
        res.MinWebWeldsize = WeldSizes[k];
        res.WebWeld = R / (WeldCapacity[k] * w);
    }

    // CheckBoltShear: the shear group's own grade selects its capacity
    {
        // A positive moment leaves the shear to the bottom bolts and the tension to the top ones;
        // a negative moment swaps them. At M = 0 both checks use the top group.
        const bool bottom = M > 0;
        const TBoltRecord& g = bottom ? c.BottomBoltRecord : c.TopBoltRecord;
        res.ShearBoltRecord = g;
        res.ShearBoltLoc = bottom ? QStringLiteral("Bottom") : QStringLiteral("Top");
        const double cap = BoltShearCapacity(BoltGradeIndex(g.BoltGrade), BoltDiameterIndex(g.BoltDiameter));
        res.BoltShear = ratioOf(V, cap * g.NumberOf);
    }
    // CheckBoltTension, 1.3 for prying
    {
        const bool bottom = M < 0;
        const TBoltRecord& g = bottom ? c.BottomBoltRecord : c.TopBoltRecord;
        res.TensionBoltRecord = g;
        res.TensionBoltLoc = bottom ? QStringLiteral("Bottom") : QStringLiteral("Top");
        const double cap = BoltTensionCapacity[static_cast<std::size_t>(BoltGradeIndex(g.BoltGrade))]
                                              [static_cast<std::size_t>(BoltDiameterIndex(g.BoltDiameter))];
        res.BoltTension = ratioOf(1.3 * NTF, cap * g.NumberOf);
    }
    // CheckEndPlateFlexure, CheckEndPlateShear
    {
        // The lever arm ends at the bolt's edge, not its centre: 60 - 24 / 2 = 48 mm. A 200 x 16
        // plate of 250 MPa then holds 0.9 x 250 x 200 x 256 / 48000 = 240 kN.
        const double a = c.TopBoltRecord.BoltOffSet - c.TopBoltRecord.BoltDiameter / 2.0;
        res.EndPlateFlexure = a > 0 ? ratioOf(NTF, 0.9 * fyp * bp * tp * tp / (a * 1000)) : NoCapacity;
        res.EndPlateShear = ratioOf(NTF, 0.9 * fyp * bp * tp / 1000);
    }
    // CheckColumnWebTensionStiffener
    const double g = c.TopBoltRecord.BoltGauge;
    const double e = (bfc - g) / 2;
    const double p = 2.0 * c.TopBoltRecord.BoltOffSet + tf;
    const double dh = res.TensionBoltRecord.BoltDiameter + 2.0;
    const double m = (g - twc - 2 * rc) / 2;
    const double n = (bp - g) / 2;
    const double Nb = res.TensionBoltRecord.NumberOf;
    const double T = 0.9 * fyc * tfc * tfc / 1000;
    if (NTF == 0) {
        res.ColumnWebTensionStiffener = 0;
    } else if (m > 0 && m + n > 0 && Nb > 0) {
        const double P1 = T * (Pi + (2 * e + p - dh) / m);
        const double P2 = T * (Pi * (m + e) + 0.5 * p) / (m + n) + 4 * n * NTF / ((m + n) * Nb);
        res.ColumnWebTensionStiffener = ratioOf(NTF, std::min(P1, P2));
    } else {
        res.ColumnWebTensionStiffener = NoCapacity;
    }
    // CheckColumnWebCompStiffener
    const double d1 = dc - 2 * (tfc + rc);
    {
        const double Rby = 0.9 * fyw / 1000 * twc * (5 * (tfc + rc) + tf + 2 * tp);
        const double Rsb = d1 > 0 ? 9.72 * twc * twc * twc * std::sqrt(fyw) / d1 : 0;
        res.ColumnWebCompStiffener = ratioOf(Nfc, std::min(Rsb, Rby));
        // Records the verdict without a stiffener, so it must be set before the ratio is replaced
        // by that of the stiffened web. Two 50 x 10 plates of 250 MPa add 2 x 500 x 0.9 x 250 /
        // 1000 = 225 kN.
        res.ColumnWebCompStiffenerRequired = res.ColumnWebCompStiffener >= 1;
        if (res.ColumnWebCompStiffenerRequired) {
            const double bs = c.StiffenerRecord.PlateDepth, ts = c.StiffenerRecord.PlateThickness;
            const double fys = c.StiffenerRecord.PlateYieldStress;
            res.ColumnWebCompStiffener = ratioOf(Nfc, 1.47 * fyw * tfc * std::sqrt(bfc * twc) / 1000 +
                                                          2 * bs * ts * 0.9 * fys / 1000);
        }
    }
    // CheckOverlappingStressRegion: both flange forces over the web's
    // capacity between the flanges, a ratio
    res.Webtension = ratioOf((NTF + Nfc) * 1000, 0.9 * fyw * twc * (D - tf));
    // CheckStiffenedColTensionFlange
    {
        const double ts = c.StiffenerRecord.PlateThickness, sw = c.StiffenerRecord.WeldSize;
        const double inner = m * (m + e - dh / 2);
        const double a1 = inner > 0 ? std::sqrt(inner) : 0;
        const double b1 = std::min((p - ts - 2 * sw) / 2, a1);
        if (a1 > 0 && b1 > 0 && m > 0) {
            const double cap = T * ((2 * a1 + 2 * b1 - dh) / m + (1 / a1 + 1 / b1) * (2 * m + 2 * e - dh));
            res.StiffenedColTensionFlange = ratioOf(NTF, cap);
        } else {
            res.StiffenedColTensionFlange = NoCapacity;
        }
        // An infinite ratio sets the flag too, so the formula with double plates can still give a
        // finite result; with m at zero or below, NoCapacity stands.
        res.DoublePlatesRequired = res.StiffenedColTensionFlange >= 1;
        if (res.DoublePlatesRequired && m > 0) {
            const double td = c.DoublePlateRecord.TopThickness, fyd = c.DoublePlateRecord.YiedStress;
            res.StiffenedColTensionFlange =
                ratioOf(NTF, 0.9 * (tfc * tfc * fyc / 1000 + td * td * fyd / 2000) * (4 * m + p + 1.25 * e) / m);
        }
    }
    // CheckDiagonalShearStiffeners
    {
        const double Aw = (dc - 2 * tfc) * twc;
        const double slender = (d1 / twc) * std::sqrt(fyw / 250);
        // Up to a slenderness of 82 the web keeps its full yield capacity; beyond that it falls
        // with the square, so 100 leaves 0.82 x 0.82 = 0.67 of it.
        const double av = slender > 0 ? std::pow(82 / slender, 2) : 1;
        const double phiVw = 0.9 * 0.6 * fyw / 1000 * Aw;
        const double Vc = av >= 1 ? phiVw : av * phiVw;
        res.ColumnShearStiffenerRequired = std::max(Nfc + Vvc - Vc, NTF + Vvc - Vc) > 0;
    }
    // Reached only after the steel lookups succeeded, so it tells computed ratios from the
    // defaults of a record that carries a Problem.
    res.Designed = true;
}

} // namespace KELVRAConnectCalculationUnit
