#include "model/materials/KelvraCompSteelClass.h"

#include "model/materials/KelvraCompSteel.h"
#include "core/text/KelvraCompString.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

bool plateValid(double b, double t)
{
    return b > 0 && b != 500 && t > 0 && t < 500;
}

// The whole number after the which-th "x"/"X" of a name (0: from the start)
// up to the next one, as in 75x75x6.
double numberBetweenX(const QString& name, int which)
{
    int start = 0;
    for (int k = 0; k < which; ++k) {
        const int x = name.indexOf(QLatin1Char('x'), start, Qt::CaseInsensitive);
        if (x < 0)
            return 0;
        start = x + 1;
    }
    const int end = name.indexOf(QLatin1Char('x'), start, Qt::CaseInsensitive);
    if (end < 0)
        return 0; // the part sought must end at an "x"
    return KelvraCompString::Str_to_Int(name.mid(start, end - start));
}


// kg/m3
constexpr double SteelDensity = 7850.0;

// The fillet left between a square corner r x r and a quarter circle of
// radius r: its area and the distance of its centroid from either straight
// edge.
struct Fillet {
    explicit Fillet(double r)
        : area((1.0 - std::numbers::pi / 4.0) * r * r)
        , centroid(r * (10.0 - 3.0 * std::numbers::pi) / (12.0 - 3.0 * std::numbers::pi))
    {
    }
    double area;
    double centroid;
};

// Plastic modulus about the axis parallel to the width w of a hollow
// rectangle of depth h with flanges (the walls across the depth) tf and
// webs tw. Walls of one thickness have rounded corners: outside radius
// `radius`, or when none is given the standard's 2 t (t <= 3 mm) or 2.5 t;
// inside radius that less t. Walls of two thicknesses are taken square.
double hollowPlasticModulus(double w, double h, double tf, double tw, double radius)
{
    // first moment of the upper half of a rounded rectangle about its axis
    auto half = [](double width, double depth, double r) {
        const Fillet f(r);
        return width * (depth / 2.0) * (depth / 2.0) / 2.0 - 2.0 * f.area * (depth / 2.0 - f.centroid);
    };
    double ro = 0;
    double ri = 0;
    if (tf == tw) {
        const double t = tw;
        ro = radius > 0.0 ? radius : (t <= 3.0 ? 2.0 * t : 2.5 * t);
        ri = std::max(ro - t, 0.0);
    }
    return 2.0 * (half(w, h, ro) - half(w - 2.0 * tw, h - 2.0 * tf, ri));
}

double channelMajorPlasticModulus(double D, double b, double tf, double tw, double r)
{
    const Fillet f(r);
    const double hw = D - 2.0 * tf;
    return D * D * tw / 4.0 + tf * (b - tw) * (D - tf) + 2.0 * f.area * (hw / 2.0 - f.centroid);
}

// A channel about its minor axis: the area lies along x (from the back of
// the web) as the web (height D, 0..tw), the two root fillets of radius r
// (tw..tw + r) and the two flanges (height 2 tf up to b). The plastic axis
// halves the area; the modulus is the first moment of either side about it.
double channelMinorPlasticModulus(double D, double b, double tf, double tw, double r)
{
    // the circle's segment integrals, u measured from the centre of the fillet's arc
    auto G = [r](double u) { return (u * std::sqrt(r * r - u * u) + r * r * std::asin(u / r)) / 2.0; };
    auto K = [r](double u) { return -std::pow(r * r - u * u, 1.5) / 3.0; };
    // area and first moment (about the web face) of one fillet from the web face to s
    auto filletArea = [&](double s) { return r <= 0.0 ? 0.0 : r * s - (G(r) - G(r - s)); };
    auto filletMoment = [&](double s) {
        return r <= 0.0 ? 0.0 : r * s * s / 2.0 - r * (G(r) - G(r - s)) + (K(r) - K(r - s));
    };
    const double reach = std::min(r, b - tw);
    // area and first moment about the back of the web of everything left of x
    auto left = [&](double x, double& area, double& moment) {
        if (x <= tw) {
            area = D * x;
            moment = D * x * x / 2.0;
            return;
        }
        const double s = std::min(x - tw, reach);
        area = D * tw + 2.0 * tf * (x - tw) + 2.0 * filletArea(s);
        moment = D * tw * tw / 2.0 + tf * (x * x - tw * tw) + 2.0 * (tw * filletArea(s) + filletMoment(s));
    };
    double total = 0;
    double totalMoment = 0;
    left(b, total, totalMoment);
    double lo = 0.0;
    double hi = b;
    for (int i = 0; i < 200 && hi - lo > 0.0; ++i) {
        const double mid = (lo + hi) / 2.0;
        if (mid <= lo || mid >= hi)
            break;
        double a = 0, m = 0;
        left(mid, a, m);
        (a < total / 2.0 ? lo : hi) = mid;
    }
    const double xp = (lo + hi) / 2.0;
    double a = 0, m = 0;
    left(xp, a, m);
    return totalMoment - 2.0 * m - xp * (total - 2.0 * a);
}

} // namespace

double TSteelProp::DetermineLeverArm(double Depth, double Z, double I)
{
    const double e = Z == 0.0 ? 0.0 : I / Z;
    return std::min(Depth - e, e);
}

void TSteelProp::SwapAxisProperties(SECT_DATA& r)
{
    const SECT_DATA t = r;
    r.SD_depth = t.SD_width;
    r.SD_width = t.SD_depth;
    r.SD_Flange_thk = t.SD_Web_thk;
    r.SD_Web_thk = t.SD_Flange_thk;
    r.SD_Ixx = t.SD_Iyy;
    r.SD_Iyy = t.SD_Ixx;
    r.SD_Zxx = t.SD_Zyy;
    r.SD_Zyy = t.SD_Zxx;
    r.SD_Rxx = t.SD_ryy;
    r.SD_ryy = t.SD_Rxx;
    r.SD_Cx = t.SD_cy;
    r.SD_cy = t.SD_Cx;
    r.SD_Sxx = t.SD_Syy;
    r.SD_Syy = t.SD_Sxx;
    for (int g = 0; g < 3; ++g) {
        r.CompactX[g] = t.CompactY[g];
        r.CompactY[g] = t.CompactX[g];
        r.SD_Zex[g] = t.SD_Zey[g];
        r.SD_Zey[g] = t.SD_Zex[g];
    }
}

bool TSteelProp::Load(const QString& DataBaseSystemPath, const QString& Name, const QString& Section,
    const QString& Grade, int Number, bool CalcComp, SteelCompositeParts* parts)
{
    SectProps = KelvraCompSteel::GetSteelSizeProperties(DataBaseSystemPath, Name, Section);
    if (SectProps.SD_name.isEmpty()) {
        SectProps = SECT_DATA();
        return false;
    }
    GradeStr = Grade.left(10);
    SectionSize = Section.left(20);
    SectionName = Name.left(30);
    NumberOf = Number;
    SteelTypeMark = KelvraCompSteel::GetSteelTypeMark(DataBaseSystemPath, Name);
    if (SteelTypeMark == EA || SteelTypeMark == SHS) {
        SectProps.SD_Iyy = SectProps.SD_Ixx;
        SectProps.SD_Zyy = SectProps.SD_Zxx;
        SectProps.SD_ryy = SectProps.SD_Rxx;
        SectProps.SD_cy = SectProps.SD_Cx;
        SectProps.SD_Syy = SectProps.SD_Sxx;
    }
    if (CalcComp && parts)
        calculateComposite(DataBaseSystemPath, *parts);
    Flip = Number == 2;
    return true;
}

// The section, its plates and its added sections as one section about the
// x axis: the neutral axis is the centroid of the parts' areas, the second
// moment adds each part's own and its area times its distance squared, and
// the elastic modulus is taken at the extreme fibre farther from the axis.
// Levels are from the section's base.
void TSteelProp::calculateComposite(const QString& DataBaseSystemPath, SteelCompositeParts& parts)
{
    struct Part {
        double area;
        double inertia; // about its own centroid, mm4
        double centroid;
        double bottom;
        double top;
    };
    QList<Part> pieces;
    const double ownI = SectProps.SD_Ixx * 1000000.0;
    const double ownZ = SectProps.SD_Zxx * 1000.0;
    pieces.append({SectProps.SD_csa, ownI, DetermineLeverArm(SectProps.SD_depth, ownZ, ownI), 0.0,
        SectProps.SD_depth});

    for (int k = 0; k < 4; ++k) {
        const auto kk = static_cast<size_t>(k);
        const double level = parts.AdditionalSect[1][kk];
        const double b = parts.AdditionalSect[2][kk];
        const double t = parts.AdditionalSect[3][kk];
        if (!plateValid(b, t))
            continue;
        const Part plate {b * t, b * t * t * t / 12.0, level + t / 2.0, level, level + t};
        if (!std::isfinite(plate.area) || !std::isfinite(plate.inertia) || !std::isfinite(plate.centroid)) {
            for (auto& row : parts.AdditionalSect)
                row[kk] = 0;
            continue;
        }
        pieces.append(plate);
    }
    for (SteelCompositeSection& s : parts.AdditionalSteelSect) {
        if (s.SectionName.isEmpty() || s.SectSize.isEmpty())
            continue;
        SECT_DATA r = KelvraCompSteel::GetSteelSizeProperties(DataBaseSystemPath, s.SectionName, s.SectSize);
        if (r.SD_Zxx == 0 || r.SD_Ixx == 0 || r.SD_csa == 0) {
            s.SectionName.clear();
            s.SectSize.clear();
            continue;
        }
        if (s.RotateXAxis == 1)
            SwapAxisProperties(r);
        const double I = r.SD_Ixx * 1000000.0;
        const double ys = DetermineLeverArm(r.SD_depth, r.SD_Zxx * 1000.0, I);
        pieces.append({r.SD_csa, I, s.Y + ys, static_cast<double>(s.Y), s.Y + r.SD_depth});
    }

    double sumA = 0;
    double sumAy = 0;
    for (const Part& p : pieces) {
        sumA += p.area;
        sumAy += p.area * p.centroid;
    }
    NeutralAxis = sumA == 0.0 ? 0.0 : sumAy / sumA;
    double I = 0;
    double fibre = 0;
    for (const Part& p : pieces) {
        const double offset = p.centroid - NeutralAxis;
        I += p.inertia + p.area * offset * offset;
        fibre = std::max({fibre, p.top - NeutralAxis, NeutralAxis - p.bottom});
    }
    SectProps.SD_Ixx = I / 1000000.0;
    // the section alone keeps its catalogue modulus
    if (pieces.size() > 1 && fibre > 0.0)
        SectProps.SD_Zxx = I / fibre / 1000.0;
}

double TSteelProp::GetSD_Zmax() const
{
    const double z = SectProps.SD_Zmax * 1000.0;
    return z == 0.0 ? SectProps.SD_Zxx * 1000.0 : z;
}

double TSteelProp::GetSD_Zmin() const
{
    const double z = SectProps.SD_Zmin * 1000.0;
    return z == 0.0 ? SectProps.SD_Zxx * 1000.0 : z;
}

double TSteelProp::GetSD_Rmin() const
{
    if (SectProps.SD_Rmin != 0.0)
        return SectProps.SD_Rmin;
    const double smaller = std::min(SectProps.SD_Rxx, SectProps.SD_ryy);
    return smaller != 0.0 ? smaller : std::max(SectProps.SD_Rxx, SectProps.SD_ryy);
}

double TSteelProp::GetSD_Flange_thk() const
{
    return SectProps.SD_Flange_thk != 0.0 ? SectProps.SD_Flange_thk : SectProps.SD_Web_thk;
}

double TSteelProp::GetSD_Web_thk() const
{
    return SectProps.SD_Web_thk != 0.0 ? SectProps.SD_Web_thk : SectProps.SD_Flange_thk;
}

double TSteelProp::GetSD_depth()
{
    if (SteelTypeMark == EA && SectProps.SD_depth == 0.0)
        SectProps.SD_depth = numberBetweenX(SectProps.SD_name, 0);
    return SectProps.SD_depth;
}

double TSteelProp::GetSD_width()
{
    if (SteelTypeMark == EA && SectProps.SD_width == 0.0)
        SectProps.SD_width = numberBetweenX(SectProps.SD_name, 1);
    return SectProps.SD_width;
}

double TSteelProp::GetSD_d() const
{
    const double D = SectProps.SD_depth;
    switch (SteelTypeMark) {
    case CHS:
    case MSF:
        return D;
    case EA:
    case IT:
    case UA:
        return D - std::nearbyint(SectProps.SD_Flange_thk);
    default:
        return D - std::nearbyint(2.0 * SectProps.SD_Flange_thk);
    }
}

double TSteelProp::GetSD_Mass() const
{
    if (SectProps.SD_Mass != 0.0)
        return SectProps.SD_Mass;
    if (SteelTypeMark == CHS || SteelTypeMark == IT || SteelTypeMark == MSF)
        return GetSD_csa() * SteelDensity / 1000000.0;
    int last = -1;
    for (int i = SectionSize.size() - 1; i >= 0; --i) {
        if (SectionSize.at(i).isLetter()) {
            last = i;
            break;
        }
    }
    const double mass = last < 0 ? 0.0 : KelvraCompString::Str_to_Real(SectionSize.mid(last + 1));
    return mass == 0.0 ? 1.0 : mass;
}

double TSteelProp::GetSD_Cx()
{
    if (SectProps.SD_Cx == 0.0 && SteelTypeMark != CHS)
        SectProps.SD_Cx = SectProps.SD_depth / 2.0;
    return SectProps.SD_Cx;
}

double TSteelProp::GetSD_cy()
{
    if (SectProps.SD_cy == 0.0 && SteelTypeMark != CHS)
        SectProps.SD_cy = SectProps.SD_width / 2.0;
    return SectProps.SD_cy;
}

// The plastic modulus of the shape from its dimensions, in 10^3 mm3 (the
// formula's mm3 divided by 1000). Empty for shapes without a formula and
// when a dimension the formula names is 0: a hollow section stored with
// only its wall thickness, or a beam without its flange, has no modulus
// from these formulas. Hot-rolled sections count their root fillets (radius
// sp1) and hollow sections their rounded corners, so that the results agree
// with the catalogues' values.
std::optional<double> TSteelProp::plasticModulus(bool xAxis) const
{
    const double D = SectProps.SD_depth;
    const double b = SectProps.SD_width;
    const double tf = SectProps.SD_Flange_thk;
    const double tw = SectProps.SD_Web_thk;
    const double r1 = std::max(SectProps.sp1, 0.0);
    auto named = [](std::initializer_list<double> dimensions) {
        return std::none_of(dimensions.begin(), dimensions.end(), [](double v) { return v == 0.0; });
    };
    double s = 0;
    switch (SteelTypeMark) {
    case UB:
    case UC: {
        if (!named({D, tw, tf, b}))
            return std::nullopt;
        const double d = D - 2.0 * tf; // clear depth between the flanges
        const Fillet f(r1);
        s = xAxis ? d * d * tw / 4.0 + (tf + d) * b * tf + 4.0 * f.area * (d / 2.0 - f.centroid)
                  : tw * tw * d / 4.0 + b * b * tf / 2.0 + 4.0 * f.area * (tw / 2.0 + f.centroid);
        break;
    }
    case CH:
        if (!named({D, tw, tf, b}))
            return std::nullopt;
        s = xAxis ? channelMajorPlasticModulus(D, b, tf, tw, r1) : channelMinorPlasticModulus(D, b, tf, tw, r1);
        break;
    case CHS: {
        if (!named({D, tw}))
            return std::nullopt;
        const double r = D / 2.0;
        const double ri = D / 2.0 - tw;
        s = (r * r * r - ri * ri * ri) * 4.0 / 3.0; // (D^3 - d^3) / 6
        break;
    }
    case RHS:
    case SHS:
        if (!named({b, D, tf, tw}))
            return std::nullopt;
        s = xAxis ? hollowPlasticModulus(b, D, tf, tw, r1) : hollowPlasticModulus(D, b, tw, tf, r1);
        break;
    case IT: {
        if (!named({D, tf, tw, b}))
            return std::nullopt;
        const double h = D - tf; // stem below the flange
        if (xAxis) {
            if (tw * h > b * tf) // the plastic axis lies in the stem
                s = h * h * tw / 4.0 - tf * tf * b * b / (4.0 * tw) + b * tf * D / 2.0;
            else                 // in the flange
                s = tf * tf * b / 4.0 + tw * h * (D - h * tw / (2.0 * b)) / 2.0;
        } else {
            s = (b * b * tf + tw * tw * (D - tf)) / 4.0;
        }
        break;
    }
    case MSF:
        if (!named({b, D}))
            return std::nullopt;
        s = xAxis ? b * D * D / 4.0 : D * b * b / 4.0;
        break;
    default:
        return std::nullopt;
    }
    if (!std::isfinite(s))
        return std::nullopt;
    return s / 1000.0;
}

void TSteelProp::RecalculateProperties()
{
    if (SectProps.SD_depth == 0.0 || SectProps.SD_Web_thk == 0.0)
        return;
    // a modulus whose formula does not apply keeps what was stored
    if (const auto sxx = plasticModulus(true))
        SectProps.SD_Sxx = *sxx;
    if (const auto syy = plasticModulus(false))
        SectProps.SD_Syy = *syy;
}

double TSteelProp::GetSD_Sxx()
{
    if (SectProps.SD_Sxx == 0.0 && SectProps.SD_depth != 0.0 && SectProps.SD_Web_thk != 0.0)
        SectProps.SD_Sxx = plasticModulus(true).value_or(0.0);
    return SectProps.SD_Sxx * 1000.0;
}

double TSteelProp::GetSD_Syy()
{
    if (SectProps.SD_Syy < 0.0)
        SectProps.SD_Syy = 0.0;
    if (SectProps.SD_Syy == 0.0 && SectProps.SD_depth != 0.0 && SectProps.SD_Web_thk != 0.0)
        SectProps.SD_Syy = plasticModulus(false).value_or(0.0);
    return SectProps.SD_Syy * 1000.0;
}

int TSteelProp::gradeColumn() const
{
    int column = -1;
    for (int g = 0; g < 3; ++g)
        if (SectProps.GradeLabels[g].compare(GradeStr, Qt::CaseInsensitive) == 0)
            column = g;
    return column;
}

int TSteelProp::GetGradeValues() const
{
    const int g = gradeColumn();
    return g < 0 ? 0 : SectProps.GradeValues[g];
}

int TSteelProp::GetSD_fyldweb() const
{
    const int g = gradeColumn();
    if (g < 0)
        return 0;
    return SectProps.GradeValuesWeb[g] != 0 ? SectProps.GradeValuesWeb[g] : SectProps.GradeValues[g];
}

QString TSteelProp::GetGradeLabels() const
{
    QString text;
    for (const QString& label : SectProps.GradeLabels)
        text += label + QLatin1Char(' ');
    return text.left(100);
}

QString TSteelProp::GetGradeValuesStr() const
{
    QString text;
    for (const std::int16_t value : SectProps.GradeValues)
        if (value != 0)
            text += QString::number(value) + QLatin1Char(' ');
    return text.left(40);
}

QString TSteelProp::GetCompactX() const
{
    const int g = gradeColumn();
    return g < 0 ? QString() : SectProps.CompactX[g];
}

QString TSteelProp::GetCompactY() const
{
    const int g = gradeColumn();
    return g < 0 ? QString() : SectProps.CompactY[g];
}

double TSteelProp::GetSD_Kf() const
{
    const int g = gradeColumn();
    return g < 0 ? 0.0 : SectProps.SD_Kf[g];
}

double TSteelProp::GetSD_Zex() const
{
    const int g = gradeColumn();
    return g < 0 ? 0.0 : SectProps.SD_Zex[g] * 1000.0;
}

double TSteelProp::GetSD_Zey() const
{
    const int g = gradeColumn();
    return g < 0 ? 0.0 : SectProps.SD_Zey[g] * 1000.0;
}

double TSteelProp::GetSD_Ze(LoadAxis p_Axis, SteelType SectType) const
{
    switch (p_Axis) {
    case LA_Xaxis_:
        return GetSD_Zex();
    case LA_Yaxis_:
        if (SectType == PR || SectType == LSB)
            return std::min(GetSD_ZeyL(), GetSD_ZeyR());
        return GetSD_Zey();
    default:
        return 0.0;
    }
}
