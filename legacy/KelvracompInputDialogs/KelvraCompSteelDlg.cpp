/*
 * Supplies the rules behind an editor of steel sections: the fields each shape shows, their
 * decimals, the input checks, the computed properties and the backup of the data files. A
 * SteelEditor value identifies a field throughout, and the Editors table ties it to a member of
 * SECT_DATA. The section formulas write their results through put and report failure by throwing
 * std::domain_error, which calcSectionProperties turns into ok = false. SteelDataBackup copies the
 * data files when constructed, puts them back on restore and deletes its copies when destroyed.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompSteelDlg.h"

#include "legacy/common/KelvraFileTransferLinker.h"
#include "model/materials/KelvraCompSteel.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace KelvracompInputDialogs {

// Indexed by the value of SteelType, so the sequence must follow the enum. The last entry also
// serves values out of range.
const std::array<const char*, 16> SteelTypeNames = {
    "Equal Angle", "Universal Beam", "Universal Column", "Parallel Flange Channel", "Circular Hollow Section",
    "CF C or Z section", "Rect Hollow Section", "Square Hollow Section", "Inverted T Section", "Unequal Angle",
    "Special", "Mild Steel Flat", "Tapered Flange Beam", "Lite STeel Beam", "Top Hat", "Not Defined"};

QString steelTypeName(SteelType Type)
{
    const int i = static_cast<int>(Type);
    return QString::fromLatin1(SteelTypeNames[static_cast<std::size_t>(i >= 0 && i < 16 ? i : 15)]);
}

namespace {

using E = SteelEditor;

// Holds a pointer to a member rather than a value, so one loop can read or write any of the fields
// in any record.
struct EditorEntry {
    double SECT_DATA::*field;
    const char* name;
};

// Row n belongs to the SteelEditor with value n, so the rows must follow the enum. A missing row
// would still compile and leave a null member pointer at the end, which steelField would then use.
const std::array<EditorEntry, SteelEditorCount> Editors = {{
    {&SECT_DATA::SD_depth, "EditSD_depth"},   {&SECT_DATA::SD_width, "EditSD_width"},
    {&SECT_DATA::SD_d, "EditSD_d"},           {&SECT_DATA::sp1, "EditSp1"},
    {&SECT_DATA::SD_Mass, "EditSD_Mass"},     {&SECT_DATA::SD_Flange_thk, "EditSD_Flange_thk"},
    {&SECT_DATA::SD_Web_thk, "EditSD_Web_thk"}, {&SECT_DATA::sd_ymod, "Editsd_ymod"},
    {&SECT_DATA::SD_csa, "EditSD_csa"},       {&SECT_DATA::SD_Cost, "EditSD_Cost"},
    {&SECT_DATA::SD_Ixx, "EditSD_Ixx"},       {&SECT_DATA::SD_Iyy, "EditSD_Iyy"},
    {&SECT_DATA::SD_Zxx, "EditSD_Zxx"},       {&SECT_DATA::SD_Zyy, "EditSD_Zyy"},
    {&SECT_DATA::SD_Sxx, "EditSD_Sxx"},       {&SECT_DATA::SD_Syy, "EditSD_Syy"},
    {&SECT_DATA::SD_Rxx, "EditSD_Rxx"},       {&SECT_DATA::SD_ryy, "EditSD_Ryy"},
    {&SECT_DATA::SD_Cx, "EditSD_Cx"},         {&SECT_DATA::SD_cy, "EditSD_Cy"},
    {&SECT_DATA::SD_Jxy, "EditSD_Jxy"},       {&SECT_DATA::SD_Iw, "EditSD_Iw"},
    {&SECT_DATA::SD_Zmax, "EditSD_Zmax"},     {&SECT_DATA::SD_Zmin, "EditSD_Zmin"},
    {&SECT_DATA::SD_Ro, "EditSD_Ro"},         {&SECT_DATA::SD_Rw, "EditSD_Rw"},
    {&SECT_DATA::SD_d1, "EditSD_D1"},         {&SECT_DATA::SD_Xs, "EditSD_Xs"},
    {&SECT_DATA::SD_Aesa, "EditSD_Aesa"},     {&SECT_DATA::SD_GJf, "EditSD_GJf"},
    {&SECT_DATA::SD_Ae, "EditSD_Ae"},         {&SECT_DATA::SD_Iefx, "EditSD_Iefx"},
    {&SECT_DATA::SD_Zefx, "EditSD_Zefx"},     {&SECT_DATA::SD_IeyL, "EditSD_IeyL"},
    {&SECT_DATA::SD_ZeyL, "EditSD_ZeyL"},     {&SECT_DATA::SD_IeyR, "EditSD_IeyR"},
    {&SECT_DATA::SD_ZeyR, "EditSD_ZeyR"},
}};

const EditorEntry& entry(SteelEditor e)
{
    return Editors[static_cast<std::size_t>(e)];
}

// The get argument picks one of the rounding getters; without settings the fallback applies.
int roundingDigits(const TKelvraSystemData* data, KelvraCompProgramSystemData::TRoundingRecord (TKelvraSystemData::*get)() const, int fallback)
{
    return data ? (data->*get)().SignficantDigits1 : fallback;
}

// Columns of the shape table: Width, D, Lip, Flange, Web, (Ro Rw Aesa GJf),
// (D1 Xs Ae effective), (Iyy Zyy Ryy), Sxx, Syy, Cx, Cy, (Jxy Iw),
// (Zmax Zmin), Calculate.
const std::array<const char*, 16> ShapeTable = {
    "x..x....x...x..", // EA
    "x..xx..xxxxxx..", // UB
    "x..xx..xxxxxx..", // UC
    "x..xx..xxxxxx..", // CH
    "....x...x...x.x", // CHS
    "x.xx.xxx..xxx..", // PR
    "x..x...xxxxxx..", // RHS
    "x..x....x.x.x..", // SHS
    "x..xx..xxxxx..x", // IT
    "x..x...xxx..x..", // UA
    "xxxxxxxxxxxxx..", // SP
    "x......xxxxxx.x", // MSF
    "x..xx..xxxxxx..", // TFB
    "x..xxxxx..xxx..", // LSB
    "xxxxx.xx..xxx..", // TH
    "xxxxx..xxxxxxx.", // NotDef
};

bool isOneOf(SteelType t, std::initializer_list<SteelType> set)
{
    return std::find(set.begin(), set.end(), t) != set.end();
}

// An arithmetic step that fails the way the editor reports: a division by
// zero, the root of a negative number or a result that is no number.
double quotient(double a, double b)
{
    // Floating-point division by zero would not throw by itself but give an infinity or a NaN,
    // which would spread through the later steps.
    if (b == 0.0)
        throw std::domain_error("division by zero");
    return a / b;
}

double root(double a)
{
    // A NaN compares false with 0, so only the second test catches it.
    if (a < 0.0 || !std::isfinite(a))
        throw std::domain_error("root of a negative number");
    return std::sqrt(a);
}

double roundEven(double v)
{
    return std::nearbyint(v); // the default rounding mode takes halves to the even neighbour
}

// Refuses a value that is not finite before it is stored. Values put earlier stay in the result
// when a later step throws, so a reader must look at ok first.
void put(SteelCalcResult& r, SteelEditor e, double v)
{
    if (!std::isfinite(v))
        throw std::domain_error("not a number");
    r.values[e] = v;
}

// Areas are in mm2, so dividing by 1e6 and multiplying by this gives kg per metre: 1000 mm2 weighs
// 7.85 kg/m.
constexpr double Density = 7850.0; // kg/m3
constexpr double Pi = std::numbers::pi;

// Uses two inner diameters: Di follows the effective wall te and gives area, mass, inertia and
// radius, while Dw follows the full wall t and gives the elastic modulus and torsion constant.
void calcCHS(const SteelCalcInput& in, SteelCalcResult& r)
{
    double D = in.D;
    const double t = in.tw;
    // Tests whether the diameter is whole. 88.9 becomes 89 and is also put back as the depth; a
    // diameter below 1 truncates to 0 and ends the calculation as a division by zero.
    if (quotient(D, std::trunc(D)) != 1.0) {
        D = roundEven(D);
        put(r, E::Depth, D);
    }
    // Decided on the rounded diameter: 165.1 has become 165 and so takes 210.
    const QString grade = D > 165 ? QStringLiteral("250") : QStringLiteral("210");
    r.gradeLabel = grade;
    const double fy = grade.toDouble();
    // Amounts to 23000 / fy * t * t / D, capped at t, so it only matters for thin walls. With fy
    // 250 the limit is D / t = 92: D 168 and t 5 keep te = 5, while t 1.6 (D / t = 105) gives
    // about 1.40.
    double te = quotient(quotient(23000.0, fy), quotient(D, t)) * t;
    if (t < te)
        te = t;
    const double Di = D - 2 * te;
    const double A = Pi / 4 * (D * D - Di * Di);
    put(r, E::Csa, A);
    put(r, E::Mass, A * Density / 1e6);
    const double I = Pi / 64 * (std::pow(D, 4) - std::pow(Di, 4));
    put(r, E::Ixx, I / 1e6);
    const double Dw = D - 2 * t;
    // This is the full-wall inertia divided by D / 2, in 10^3 mm3.
    const double Z = quotient(Pi * (std::pow(D, 4) - std::pow(Dw, 4)), 64 * D / 2) / 1000;
    put(r, E::Zxx, Z);
    put(r, E::Iyy, I / 1e6);
    put(r, E::Zyy, Z);
    const double rx = root(quotient(I, A));
    put(r, E::Rxx, rx);
    put(r, E::Ryy, rx);
    put(r, E::Cx, 0);
    put(r, E::Cy, 0);
    if (t != 0 && D != 0) {
        // the closed tube's torsion constant, pi/32 (D^4 - d^4), in 10^3 mm4
        put(r, E::Jxy, Pi / 32 * (std::pow(D, 4) - std::pow(Dw, 4)) / 1000);
    }
    // plastic modulus of the tube, 4/3 (ro^3 - ri^3)
    const double S = 4.0 / 3.0 * (std::pow(D / 2, 3) - std::pow(D / 2 - t, 3)) / 1000;
    put(r, E::Sxx, S);
    put(r, E::Syy, S);
}

void calcIT(const SteelCalcInput& in, SteelCalcResult& r)
{
    const double D = in.D;
    const double B = in.B;
    const double tf = in.tf;
    const double tw = in.tw;
    // The thicker of flange and stem decides: 12 still takes 260, anything above takes 250.
    const QString grade = std::max(tf, tw) > 12 ? QStringLiteral("250") : QStringLiteral("260");
    r.gradeLabel = grade;
    const double fy = grade.toDouble();
    // Limits the stem depth that counts. With tw 6 and fy 260, 343 * 6 / 16.12 is 127.6, rounded
    // to 128, so a depth of 150 counts as 128 and one of 100 stays.
    const double Ds = std::min(D, roundEven(quotient(343 * tw, root(fy))));
    const double A = Ds * tw + B * tf;
    put(r, E::Csa, A);
    put(r, E::Mass, A / 1e6 * Density);
    // Centroid measured from the outer face of the flange. With B 100, tf 10, tw 10 and Ds 100 it
    // is (5000 + 60000) / 2000 = 32.5.
    const double c = quotient(tf * tf * B / 2 + Ds * tw * (Ds / 2 + tf), A);
    put(r, E::Cx, c);
    // Each rectangle's own inertia plus its area times the squared distance to c. The same section
    // gives about 2354167 mm4, stored as 2.354 in 10^6 mm4.
    const double I = std::pow(tf, 3) * B / 12 + tf * B * std::pow(c - tf / 2, 2) + std::pow(Ds, 3) * tw / 12 +
                     tw * Ds * std::pow(Ds / 2 + tf - c, 2);
    put(r, E::Ixx, I / 1e6);
    put(r, E::Rxx, root(quotient(I, A)));
    // Taken at the tip of the stem, which is Ds + tf - c from the centroid, 77.5 in that section.
    put(r, E::Zxx, quotient(I, Ds + tf - c) / 1000);
    const double Iy = (std::pow(tw, 3) * Ds + std::pow(B, 3) * tf) / 12;
    put(r, E::Iyy, Iy / 1e6);
    put(r, E::Ryy, root(quotient(Iy, A)));
    // the flange is B wide: its extreme fibre lies B/2 from the axis
    put(r, E::Cy, B / 2);
    put(r, E::Zyy, quotient(Iy, B / 2) / 1000);
    put(r, E::Width, B);
    // A flange of zero thickness leaves Sxx and Syy out of the result rather than failing.
    if (B != 0 && tf != 0) {
        const double h = D - tf;
        double S = 0;
        if (tw * h > tf * B) // the plastic axis lies in the stem
            S = B * tf * D / 2 + h * h * tw / 4 - quotient(B * B * tf * tf, 4 * tw);
        else // in the flange
            S = B * tf * tf / 4 + tw * h * (D - quotient(tw * h, 2 * B)) / 2;
        put(r, E::Sxx, S / 1000);
        put(r, E::Syy, (B * B * tf + tw * tw * (D - tf)) / 4 / 1000);
    }
}

// Treats the flat as a solid rectangle, D along the depth and B along the width. An area of zero
// makes the radii of gyration fail, and with them the whole calculation.
void calcMSF(const SteelCalcInput& in, SteelCalcResult& r)
{
    const double D = in.D;
    const double B = in.B;
    // The layout hides both thickness fields for this type, so they are filled from the two sides
    // here.
    put(r, E::FlangeThk, D);
    put(r, E::WebThk, B);
    const double A = B * D;
    put(r, E::Csa, A);
    put(r, E::Mass, A / 1e6 * Density);
    put(r, E::Ixx, std::pow(D, 3) * B / 12 / 1e6);
    put(r, E::Zxx, D * D * B / 6 / 1000);
    put(r, E::Iyy, std::pow(B, 3) * D / 12 / 1e6);
    put(r, E::Zyy, B * B * D / 6 / 1000);
    put(r, E::Rxx, root(quotient(std::pow(D, 3) * B / 12, A)));
    put(r, E::Ryy, root(quotient(std::pow(B, 3) * D / 12, A)));
    // torsion constant in 10^3 mm4, warping constant in 10^9 mm6
    put(r, E::Jxy, std::pow(std::min(B, D), 3) * std::max(B, D) / 3 / 1000);
    put(r, E::Iw, std::pow(B, 3) * std::pow(D, 3) / 144 / 1e9);
    put(r, E::Cx, B / 2);
    put(r, E::Cy, D / 2);
    put(r, E::Sxx, B * D * D / 4 / 1000);
    put(r, E::Syy, D * B * B / 4 / 1000);
}

// Returns bare names, the index file first and then the size files in name order. The folder must
// end in a separator, because the index name is appended to it directly.
QStringList steelFilesOf(const QString& folder)
{
    QStringList names;
    if (QFileInfo::exists(folder + QString::fromLatin1(KelvraCompSteel::IndexFileName)))
        names << QString::fromLatin1(KelvraCompSteel::IndexFileName);
    const QDir dir(folder);
    // Hidden and system files are asked for too, since QDir leaves them out by default and a
    // backup would then miss them.
    const QStringList sizes = dir.entryList({QStringLiteral("*") + QString::fromLatin1(KelvraCompSteel::SizeFileSuffix)},
                                            QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // Guards against listing the index file twice, should its name match the size file pattern.
    for (const QString& n : sizes)
        if (!names.contains(n))
            names << n;
    return names;
}

} // namespace

// Returns a reference, so a caller can assign through it; the const overload returns a copy.
double& steelField(SECT_DATA& Record, SteelEditor Editor)
{
    return Record.*(entry(Editor).field);
}

double steelField(const SECT_DATA& Record, SteelEditor Editor)
{
    return Record.*(entry(Editor).field);
}

QString steelEditorName(SteelEditor Editor)
{
    return QString::fromLatin1(entry(Editor).name);
}

// Decimals come from four of the program's rounding settings, or from the fallbacks 2, 1, 1 and 2
// when P is null. Young's modulus and cost have fixed decimals.
int steelEditorPrecision(SteelEditor Editor, const TKelvraSystemData* P)
{
    const int force = roundingDigits(P, &TKelvraSystemData::GetForceRound, 2);
    const int distance = roundingDigits(P, &TKelvraSystemData::GetDistanceRound, 1);
    const int area = roundingDigits(P, &TKelvraSystemData::GetAreaRound, 1);
    const int inertia = roundingDigits(P, &TKelvraSystemData::GetInertiaRound, 2);
    switch (Editor) {
    case E::Mass:
        return force;
    case E::FlangeThk: case E::WebThk: case E::Ro: case E::Rw: case E::D1: case E::Xs:
    case E::Rxx: case E::Ryy: case E::Cx: case E::Cy:
        return distance;
    case E::Csa: case E::Aesa: case E::Ae:
        return area;
    case E::GJf: case E::Zefx: case E::ZeyL: case E::ZeyR: case E::Zxx: case E::Zyy: case E::Sxx:
    case E::Syy: case E::Zmax: case E::Zmin:
        return inertia;
    // Inertias are in units as large as 10^6 mm4, so small sections need three more decimals. A
    // flat 100 wide and 10 deep has Ixx 0.00833: with the fallback of 2 it shows as 0.00833, where
    // two decimals alone would leave 0.01.
    case E::Iefx: case E::IeyL: case E::IeyR: case E::Ixx: case E::Iyy: case E::Jxy: case E::Iw:
        return inertia + 3;
    case E::YMod:
        return 0;
    case E::Cost:
        return 2;
    default:
        return distance; // depth, width, D, Lip
    }
}

// Turns one row of ShapeTable into the set of shown fields, then picks the captions that depend on
// the shape. The row for CHS, "....x...x...x.x", shows the web thickness, Sxx and the Jxy and Iw
// pair, and offers Calculate; its leading dots hide width, D, lip and flange.
SteelEditorLayout steelEditorLayout(SteelType Type)
{
    // Keeps the table index in bounds. Unlike in steelTypeName, a negative value ends up as the
    // first type, not as the last.
    const int ti = std::clamp(static_cast<int>(Type), 0, 15);
    const SteelType t = static_cast<SteelType>(ti);
    const char* row = ShapeTable[static_cast<std::size_t>(ti)];
    // The column numbers passed below are positions in the row, so every row needs all 15
    // characters.
    auto on = [&](int column) { return row[column] == 'x'; };
    SteelEditorLayout l;
    // Shown for every shape, so these have no column in the table.
    for (SteelEditor e : {E::Depth, E::Mass, E::YMod, E::Csa, E::Cost, E::Ixx, E::Zxx, E::Rxx})
        l.shown[static_cast<std::size_t>(e)] = true;
    auto show = [&](std::initializer_list<SteelEditor> es, bool v) {
        for (SteelEditor e : es)
            l.shown[static_cast<std::size_t>(e)] = v;
    };
    show({E::Width}, on(0));
    show({E::D}, on(1));
    show({E::Lip}, on(2));
    show({E::FlangeThk}, on(3));
    show({E::WebThk}, on(4));
    show({E::Ro, E::Rw, E::Aesa, E::GJf}, on(5));
    // One column switches the whole group of effective properties; the effective flag repeats its
    // state for the caller.
    show({E::D1, E::Xs, E::Ae, E::Iefx, E::Zefx, E::IeyL, E::ZeyL, E::IeyR, E::ZeyR}, on(6));
    l.effective = on(6);
    show({E::Iyy, E::Zyy, E::Ryy}, on(7));
    l.yAxis = on(7);
    show({E::Sxx}, on(8));
    show({E::Syy}, on(9));
    show({E::Cx}, on(10));
    show({E::Cy}, on(11));
    show({E::Jxy, E::Iw}, on(12));
    show({E::Zmax, E::Zmin}, on(13));
    l.calculate = on(14);
    l.gradeRowsCut = isOneOf(t, {PR, TH});

    l.depthCaption = t == CHS ? QStringLiteral("Diameter*") : QStringLiteral("Depth*");
    if (isOneOf(t, {EA, PR, RHS, SHS, UA}))
        l.flangeCaption = QStringLiteral("Thickness");
    else if (isOneOf(t, {SP, LSB}))
        l.flangeCaption = QStringLiteral("Flange Depth");
    else if (t == IT)
        l.flangeCaption = QStringLiteral("Flange Thickness*");
    else
        l.flangeCaption = QStringLiteral("Flange Thickness");
    if (isOneOf(t, {CHS, SP, LSB}))
        l.webCaption = QStringLiteral("Thickness*");
    else if (t == IT)
        l.webCaption = QStringLiteral(" Web Thickness*");
    else
        l.webCaption = QStringLiteral(" Web Thickness");
    // For these two shapes the same field carries a torsion modulus in another unit, so its number
    // cannot be compared with that of other shapes.
    if (isOneOf(t, {RHS, SHS})) {
        l.warpCaption = QStringLiteral("C");
        l.warpHint = QStringLiteral("Torsion modulas");
        l.warpUnit = QStringLiteral("10^3mm^3");
    } else {
        l.warpCaption = QStringLiteral("Iw");
        l.warpHint = QStringLiteral(" Warping constant");
        l.warpUnit = QStringLiteral("10^9mm^6");
    }
    // Here the D and lip fields are reused for the widths of the top flange and the bottom lip.
    if (t == TH) {
        l.dCaption = QStringLiteral("Top Width");
        l.dHint = QStringLiteral("Top flange width");
        l.lipCaption = QStringLiteral("Bot Lip Width");
        l.lipHint = QStringLiteral("Bottom Lip width");
    } else {
        l.dCaption = QStringLiteral("D*");
        l.dHint = QStringLiteral("Diameter");
        l.lipCaption = QStringLiteral("Lip*");
        l.lipHint = QString();
    }
    return l;
}

// Returns the message for the first failing field, or an empty string when the input passes. Only
// shown fields are tested, so a zero in a hidden one does not block the size.
QString steelSizeCheck(const SteelEditorLayout& L, const SteelSizeInput& in)
{
    auto shown = [&](SteelEditor e) { return L.shown[static_cast<std::size_t>(e)]; };
    if (in.name.trimmed().isEmpty())
        return QStringLiteral("Member size name can not be empty.");
    if (shown(E::Depth) && in.depth == 0)
        return QStringLiteral("Value for Depth must be greater then 0.");
    // Truncated before the test, so a width of 0.8 is refused just like 0; the diameter below is
    // treated the same way, the depth above is not.
    if (shown(E::Width) && std::trunc(in.width) == 0)
        return QStringLiteral("Value for Width must be greater then 0.");
    if (shown(E::D) && std::trunc(in.d) == 0)
        return QStringLiteral("Value for Diameter must be greater then 0.");
    if (shown(E::Lip) && in.lip < 0)
        return QStringLiteral("Value for SP1 must be greater then 0.");
    if (shown(E::FlangeThk) && in.flange == 0)
        return QStringLiteral("Value for Flange Thickness must be greater then 0.");
    if (shown(E::WebThk) && in.web == 0)
        return QStringLiteral("Value for Web Thickness must be greater then 0.");
    return QString();
}

// Fills in a missing depth and width from the name: "100x75x8" gives 100 and 75, and later parts
// are ignored. Values that are not 0 are kept, and a name without a separator changes nothing.
void angleSizeFromName(const QString& SizeName, double& Depth, double& Width)
{
    const QChar sep = SizeName.contains(QLatin1Char('x')) ? QLatin1Char('x') : QLatin1Char('X');
    const QStringList parts = SizeName.split(sep);
    auto whole = [](const QString& s) {
        bool ok = false;
        // Accepts whole numbers only, so a part such as "L100" or "75.5" counts as 0.
        const int v = s.trimmed().toInt(&ok);
        return ok ? static_cast<double>(v) : 0.0;
    };
    if (parts.size() < 2)
        return;
    if (Depth == 0)
        Depth = whole(parts.at(0));
    if (Width == 0)
        Width = whole(parts.at(1));
}

// Tells whether an edited size differs from the stored one. The four basic dimensions must match
// exactly, while the other fields may differ by up to 0.0001: a shift of 0.00005 counts in the
// depth but not in the mass.
bool steelSizeChanged(const SECT_DATA& Old, const SECT_DATA& New)
{
    if (Old.SD_name != New.SD_name)
        return true;
    for (int i = 0; i < SteelEditorCount; ++i) {
        const auto e = static_cast<SteelEditor>(i);
        const double a = steelField(Old, e);
        const double b = steelField(New, e);
        if (e == E::Depth || e == E::Width || e == E::D || e == E::Lip) {
            if (a != b)
                return true;
        } else if (std::fabs(a - b) > 0.0001) {
            return true;
        }
    }
    for (std::size_t g = 0; g < 3; ++g) {
        // A grade without a label on either side is unused, so differences in its numbers are
        // ignored.
        if (Old.GradeLabels[g].isEmpty() && New.GradeLabels[g].isEmpty())
            continue;
        if (Old.GradeLabels[g] != New.GradeLabels[g] || Old.GradeValues[g] != New.GradeValues[g] ||
            Old.GradeValuesWeb[g] != New.GradeValuesWeb[g] || Old.CompactX[g] != New.CompactX[g] ||
            Old.CompactY[g] != New.CompactY[g] || std::fabs(Old.SD_Kf[g] - New.SD_Kf[g]) > 0.0001 ||
            std::fabs(Old.SD_Zex[g] - New.SD_Zex[g]) > 0.0001 || std::fabs(Old.SD_Zey[g] - New.SD_Zey[g]) > 0.0001)
            return true;
    }
    return false;
}

QString steelSaveQuestion(const QString& SizeName)
{
    return QStringLiteral("The properties for ") + SizeName +
           QStringLiteral(" may have changed to those stored in the data base.") + QLatin1Char('\n') +
           QStringLiteral("Do you wish to save these changes?");
}

// Must name the same types as the branches of calcSectionProperties and the rows of ShapeTable
// that have an x in the last column.
bool hasSectionFormulas(SteelType Type)
{
    return Type == CHS || Type == IT || Type == MSF;
}

// Runs the formulas of the type. A type without formulas returns the result as constructed, so ask
// hasSectionFormulas first.
SteelCalcResult calcSectionProperties(SteelType Type, const SteelCalcInput& Input)
{
    SteelCalcResult r;
    try {
        if (Type == CHS)
            calcCHS(Input, r);
        else if (Type == IT)
            calcIT(Input, r);
        else if (Type == MSF)
            calcMSF(Input, r);
    } catch (const std::domain_error&) {
        // Results put before the failure are still in r.values, which is why ok has to be checked
        // before they are used.
        r.ok = false;
    }
    return r;
}

QString steelCalcFailure(const QString& MaterialName)
{
    return QStringLiteral("An error has occured while calculating the properties for ") + MaterialName;
}

// Carries on after a failed file, so Copied lists just the files that arrived and the return value
// is true only if none failed. An empty source folder also gives true. Both paths must end in a
// separator.
bool CopySteelDataFiles(const QString& From, const QString& To, QStringList* Copied)
{
    bool ok = true;
    for (const QString& name : steelFilesOf(From)) {
        // The old target goes before the copy is made, so From and To must never be the same
        // folder: this would delete the source.
        QFile::remove(To + name);
        if (KelvraFileTransferLinker::CopyFile(From + name, To + name)) {
            if (Copied)
                Copied->append(name);
        } else {
            ok = false;
        }
    }
    return ok;
}

SteelDataBackup::SteelDataBackup(const QString& Folder) : m_folder(Folder)
{
    // a folder of this user's own under the temporary folder, made afresh
    const QString base = QDir::tempPath() + QStringLiteral("/lumora-steel-") +
                         QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QDir().mkpath(base))
        return;
    // Narrowed to the owner before any file is copied in.
    QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Set once the folder exists and before copying, so the destructor also clears up after a copy
    // that failed halfway.
    m_backup = base + QLatin1Char('/');
    // A partial copy does not count as a backup, and restore will refuse it.
    m_valid = CopySteelDataFiles(m_folder, m_backup, &m_saved);
}

SteelDataBackup::~SteelDataBackup()
{
    // The test is essential: QDir treats an empty path as the current directory, which would then
    // be deleted with all its contents.
    if (!m_backup.isEmpty())
        QDir(m_backup).removeRecursively();
}

// Brings the folder back to the saved state in two steps: files that appeared since the backup are
// removed, then the saved ones are copied over. It carries on after a failure and returns false,
// and the backup stays in place, so it can be called again.
bool SteelDataBackup::restore()
{
    if (!m_valid)
        return false;
    bool ok = true;
    // Without this step a size file added after the backup would survive beside the restored index
    // file.
    for (const QString& name : steelFilesOf(m_folder))
        if (!m_saved.contains(name) && !QFile::remove(m_folder + name))
            ok = false;
    for (const QString& name : m_saved) {
        QFile::remove(m_folder + name);
        if (!KelvraFileTransferLinker::CopyFile(m_backup + name, m_folder + name))
            ok = false;
    }
    return ok;
}

} // namespace KelvracompInputDialogs
