#include "model/materials/KelvraCompSteelClass.h"

#include "model/materials/KelvraCompSteel.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <numbers>
#include <vector>

namespace {

constexpr double Rel = 1e-9;

void expectRel(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * Rel) << "expected " << expected;
}

// One section type per shape, each with the records given.
struct SteelBase {
    TestFolder folder;
    QByteArray index = "[Steel Sections]\r\n";
    QByteArray types;

    void add(const char* type, const char* letters, int shape, const QList<SECT_DATA>& records)
    {
        index += QByteArray(type) + "=" + letters + "\r\n";
        types += QByteArray("[") + type + "]\r\nType=" + QByteArray::number(shape) + "\r\n";
        folder.write(QStringLiteral("SteelSec.Dta"), index + "\r\n" + types);
        QByteArray bytes;
        for (const SECT_DATA& r : records) {
            QByteArray one;
            EXPECT_TRUE(SectData::encode(r, one));
            bytes += one;
        }
        folder.write(QLatin1String(letters) + QStringLiteral("_Prop.Dta"), bytes);
    }
};

SECT_DATA section(const char* name, double D, double b, double tf, double tw)
{
    SECT_DATA r;
    r.SD_name = QLatin1String(name);
    r.SD_depth = D;
    r.SD_width = b;
    r.SD_Flange_thk = tf;
    r.SD_Web_thk = tw;
    return r;
}

} // namespace

namespace {

// Geometry of sections made of rectangles, worked out strip by strip: the
// closed forms the class's formulas must agree with.
struct Rect {
    double x0, x1, y0, y1; // mm
    double area() const { return (x1 - x0) * (y1 - y0); }
    Rect turned() const { return {y0, y1, x0, x1}; }
};
using Shape = std::vector<Rect>;

Shape turned(const Shape& shape)
{
    Shape out;
    for (const Rect& r : shape)
        out.push_back(r.turned());
    return out;
}

double areaOf(const Shape& shape)
{
    double a = 0;
    for (const Rect& r : shape)
        a += r.area();
    return a;
}

// centroid level (y) of the shape
double centroidOf(const Shape& shape)
{
    double ay = 0;
    for (const Rect& r : shape)
        ay += r.area() * (r.y0 + r.y1) / 2;
    return ay / areaOf(shape);
}

// second moment about the horizontal axis at level y
double inertiaAbout(const Shape& shape, double y)
{
    double i = 0;
    for (const Rect& r : shape)
        i += (r.x1 - r.x0) * (std::pow(r.y1 - y, 3) - std::pow(r.y0 - y, 3)) / 3;
    return i;
}

// area of the shape below level y
double areaBelow(const Shape& shape, double y)
{
    double a = 0;
    for (const Rect& r : shape)
        a += (r.x1 - r.x0) * std::clamp(y - r.y0, 0.0, r.y1 - r.y0);
    return a;
}

// plastic modulus about the horizontal axis that halves the area: the level
// is found exactly between the rectangles' edges, where the area below grows
// linearly
double plasticModulusOf(const Shape& shape)
{
    std::vector<double> levels;
    for (const Rect& r : shape) {
        levels.push_back(r.y0);
        levels.push_back(r.y1);
    }
    std::sort(levels.begin(), levels.end());
    const double half = areaOf(shape) / 2;
    double yp = levels.front();
    for (size_t k = 0; k + 1 < levels.size(); ++k) {
        const double a0 = areaBelow(shape, levels[k]);
        const double a1 = areaBelow(shape, levels[k + 1]);
        if (a1 >= half && a1 > a0) {
            yp = levels[k] + (half - a0) / (a1 - a0) * (levels[k + 1] - levels[k]);
            break;
        }
    }
    auto F = [yp](double y) { return (y - yp) * std::fabs(y - yp) / 2; }; // integral of |y - yp|
    double s = 0;
    for (const Rect& r : shape)
        s += (r.x1 - r.x0) * (F(r.y1) - F(r.y0));
    return s;
}

Shape iSection(double D, double b, double tf, double tw)
{
    return {{-b / 2, b / 2, 0, tf}, {-b / 2, b / 2, D - tf, D}, {-tw / 2, tw / 2, tf, D - tf}};
}

Shape channelShape(double D, double b, double tf, double tw) // web at x 0..tw
{
    return {{0, tw, 0, D}, {tw, b, 0, tf}, {tw, b, D - tf, D}};
}

Shape teeShape(double D, double b, double tf, double tw) // flange at the base
{
    return {{-b / 2, b / 2, 0, tf}, {-tw / 2, tw / 2, tf, D}};
}

Shape hollowShape(double D, double b, double tf, double tw) // square corners
{
    return {{0, b, 0, tf}, {0, b, D - tf, D}, {0, tw, tf, D - tf}, {b - tw, b, tf, D - tf}};
}

Shape angleShape(double D, double b, double t) // horizontal leg at the base
{
    return {{0, b, 0, t}, {0, t, t, D}};
}

// The record of a section made of rectangles whose base is at level 0 and
// left edge at 0: area, second moments and the moduli at the farther
// fibres, in the data base's units.
SECT_DATA recordOf(const char* name, const Shape& shape)
{
    double depth = 0, width = 0;
    for (const Rect& r : shape) {
        depth = std::max(depth, r.y1);
        width = std::max(width, r.x1);
    }
    SECT_DATA r;
    r.SD_name = QLatin1String(name);
    r.SD_depth = depth;
    r.SD_width = width;
    r.SD_csa = areaOf(shape);
    const double yc = centroidOf(shape);
    const double ix = inertiaAbout(shape, yc);
    r.SD_Ixx = ix / 1e6;
    r.SD_Zxx = ix / std::max(depth - yc, yc) / 1e3;
    const Shape t = turned(shape);
    const double xc = centroidOf(t);
    const double iy = inertiaAbout(t, xc);
    r.SD_Iyy = iy / 1e6;
    r.SD_Zyy = iy / std::max(width - xc, xc) / 1e3;
    return r;
}

Shape shifted(const Shape& shape, double dx, double dy)
{
    Shape out;
    for (const Rect& r : shape)
        out.push_back({r.x0 + dx, r.x1 + dx, r.y0 + dy, r.y1 + dy});
    return out;
}

// First moment about its axis of the upper half of a w x h rectangle whose
// corners are rounded to radius r, integrated over the height: the straight
// part, then the band of the arcs, where the width is w - 2 (r - sqrt(r^2 - v^2))
// with v the height above the arcs' centres (h/2 - r).
double roundedHalfMoment(double w, double h, double r)
{
    const double y0 = h / 2 - r;
    const double straight = w * y0 * y0 / 2;
    // band y0..h/2: integral of y (w - 2r) dy + 2 integral of y sqrt(r^2 - v^2) dy
    const double band = (w - 2 * r) * (h * h / 4 - y0 * y0) / 2;
    // integral over v in 0..r of (v + y0) sqrt(r^2 - v^2) dv = r^3 / 3 + y0 pi r^2 / 4
    const double arcs = 2 * (r * r * r / 3 + y0 * std::numbers::pi * r * r / 4);
    return straight + band + arcs;
}

} // namespace

// Plastic moduli from the dimensions against the geometry of the shape:
// square-cornered shapes by strips, fillets and rounded corners added as
// their own areas.
TEST(TSteelProp, PlasticModuliAgreeWithTheGeometryOfTheShape)
{
    SteelBase base;
    struct Case {
        const char* type; int shape; SECT_DATA r; double sxx; double syy;
    };
    auto sect = [](const char* name, double D, double b, double tf, double tw, double radius = 0) {
        SECT_DATA r = section(name, D, b, tf, tw);
        r.sp1 = radius;
        return r;
    };
    const double pi = std::numbers::pi;
    // a fillet r x r less its quarter circle: area and centroid from either edge
    auto filletArea = [pi](double r) { return r * r - pi * r * r / 4; };
    // the square's moment less the quarter circle's, whose centroid lies
    // 4r / (3 pi) from its centre
    auto filletCentroid = [pi](double r) {
        return (r * r * r / 2 - pi * r * r / 4 * (r - 4 * r / (3 * pi))) / (r * r - pi * r * r / 4);
    };
    // UB with 11.4 mm root fillets: the square shape plus four fillets
    const double ubD = 304, ubB = 165, ubTf = 10.2, ubTw = 6.1, ubR = 11.4;
    const double fa = filletArea(ubR), fc = filletCentroid(ubR);
    const double ubSx = plasticModulusOf(iSection(ubD, ubB, ubTf, ubTw)) + 4 * fa * (ubD / 2 - ubTf - fc);
    const double ubSy = plasticModulusOf(turned(iSection(ubD, ubB, ubTf, ubTw))) + 4 * fa * (ubTw / 2 + fc);
    // hollow sections: outer rounded rectangle less inner one
    auto hollowS = [&](double w, double h, double t, double ro) {
        return 2 * (roundedHalfMoment(w, h, ro) - roundedHalfMoment(w - 2 * t, h - 2 * t, std::max(ro - t, 0.0)));
    };
    const Case cases[] = {
        {"UB", 2, sect("310UB40.4", ubD, ubB, ubTf, ubTw, ubR), ubSx, ubSy},
        {"WB", 2, sect("Welded", 400, 200, 16, 8), plasticModulusOf(iSection(400, 200, 16, 8)),
            plasticModulusOf(turned(iSection(400, 200, 16, 8)))},
        // channels: the plastic axis in the flanges (2 tf b' > D tw) and in the web
        {"PFC", 4, sect("200PFC", 200, 75, 12, 6), plasticModulusOf(channelShape(200, 75, 12, 6)),
            plasticModulusOf(turned(channelShape(200, 75, 12, 6)))},
        {"PFC2", 4, sect("50PFC", 50, 50, 10, 20), plasticModulusOf(channelShape(50, 50, 10, 20)),
            plasticModulusOf(turned(channelShape(50, 50, 10, 20)))},
        // tees: the plastic axis in the stem (tw h > b tf) and in the flange
        {"IT", 9, sect("T1", 150, 100, 10, 8), plasticModulusOf(teeShape(150, 100, 10, 8)),
            plasticModulusOf(turned(teeShape(150, 100, 10, 8)))},
        {"IT2", 9, sect("T2", 100, 150, 12, 8), plasticModulusOf(teeShape(100, 150, 12, 8)),
            plasticModulusOf(turned(teeShape(100, 150, 12, 8)))},
        // walls of two thicknesses: square corners
        {"RHS", 7, sect("150x50RHS", 150, 50, 4, 5), plasticModulusOf(hollowShape(150, 50, 4, 5)),
            plasticModulusOf(turned(hollowShape(150, 50, 4, 5)))},
        // one wall: rounded corners, given or 2.5 t above 3 mm and 2 t up to it
        {"RHS2", 7, sect("150x100x5.0RHS", 150, 100, 5, 5, 10), hollowS(100, 150, 5, 10), hollowS(150, 100, 5, 10)},
        {"SHS", 8, sect("100x100x5.0SHS", 100, 100, 5, 5), hollowS(100, 100, 5, 12.5), hollowS(100, 100, 5, 12.5)},
        {"SHS2", 8, sect("75x75x3.0SHS", 75, 75, 3, 3), hollowS(75, 75, 3, 6), hollowS(75, 75, 3, 6)},
        {"CHS", 5, sect("168.3x7.1CHS", 168.3, 168.3, 7.1, 7.1), (std::pow(168.3, 3) - std::pow(168.3 - 14.2, 3)) / 6,
            (std::pow(168.3, 3) - std::pow(168.3 - 14.2, 3)) / 6},
        {"MSF", 12, sect("100x10MSF", 100, 10, 10, 10), plasticModulusOf({{0, 10, 0, 100}}),
            plasticModulusOf({{0, 100, 0, 10}})},
    };
    int n = 0;
    for (const Case& c : cases) {
        base.add(c.type, c.type, c.shape, {c.r});
        // the same size with wrong moduli stored (file letters are at most 4)
        SECT_DATA stored = c.r;
        stored.SD_Sxx = 1;
        stored.SD_Syy = 1;
        const std::string other = std::string(c.type) + "S";
        base.add(other.c_str(), ("S" + std::to_string(n++)).c_str(), c.shape, {stored});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TSteelProp prop;
        ASSERT_TRUE(prop.Load(base.folder.path(), QLatin1String(c.type), c.r.SD_name, QStringLiteral("G350"), 1, false));
        expectRel(prop.GetSD_Sxx(), c.sxx);
        expectRel(prop.GetSD_Syy(), c.syy);
        expectRel(prop.GetSectProps().SD_Sxx, c.sxx / 1000); // stored in 10^3 mm3

        // recalculating replaces what was stored
        const QString other = QLatin1String(c.type) + QLatin1Char('S');
        TSteelProp recalculated;
        ASSERT_TRUE(recalculated.Load(base.folder.path(), other, c.r.SD_name, QStringLiteral("G350"), 1, false));
        EXPECT_EQ(recalculated.GetSD_Sxx(), 1000.0);
        recalculated.RecalculateProperties();
        expectRel(recalculated.GetSD_Sxx(), c.sxx);
        expectRel(recalculated.GetSD_Syy(), c.syy);
    }
}

// A channel about its minor axis whose plastic axis lies beside the root
// fillets: against a fine integration over the width.
TEST(TSteelProp, ChannelFilletsAboutTheMinorAxis)
{
    SteelBase base;
    struct Case { const char* size; double D, b, tf, tw, r; };
    const Case cases[] = {
        {"150PFC", 150, 75, 9.5, 6, 10}, // the axis within the fillets
        {"250PFC", 250, 90, 15, 8, 12},
        {"Deep", 400, 60, 6, 10, 8},     // within the web
    };
    QList<SECT_DATA> records;
    for (const Case& c : cases) {
        SECT_DATA r = section(c.size, c.D, c.b, c.tf, c.tw);
        r.sp1 = c.r;
        records.append(r);
    }
    base.add("PFC", "PFC", 4, records);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // height of the section at x from the back of the web
        auto height = [&c](double x) {
            if (x < c.tw)
                return c.D;
            if (x < c.tw + c.r) {
                const double u = c.tw + c.r - x;
                return 2 * c.tf + 2 * (c.r - std::sqrt(c.r * c.r - u * u));
            }
            return 2 * c.tf;
        };
        const int steps = 2000000;
        const double dx = c.b / steps;
        std::vector<double> strips(steps);
        double total = 0;
        for (int i = 0; i < steps; ++i)
            total += strips[static_cast<size_t>(i)] = height((i + 0.5) * dx) * dx;
        double acc = 0, xp = 0;
        for (int i = 0; i < steps; ++i) {
            const double da = strips[static_cast<size_t>(i)];
            if (acc + da >= total / 2) {
                xp = i * dx + (total / 2 - acc) / da * dx;
                break;
            }
            acc += da;
        }
        double s = 0;
        for (int i = 0; i < steps; ++i)
            s += strips[static_cast<size_t>(i)] * std::fabs((i + 0.5) * dx - xp);
        TSteelProp prop;
        ASSERT_TRUE(prop.Load(base.folder.path(), QStringLiteral("PFC"), QLatin1String(c.size), QString(), 1, false));
        EXPECT_NEAR(prop.GetSD_Syy(), s, s * 1e-6);
    }
}

TEST(TSteelProp, GettersScaleAndFillGaps)
{
    SteelBase base;
    SECT_DATA shs = section("100x100x5.0SHS", 100, 100, 5, 5);
    shs.SD_csa = 1810;
    shs.SD_Ixx = 2.52;
    shs.SD_Zxx = 50.4;
    shs.SD_Rxx = 37.3;
    shs.SD_Sxx = 59.9;
    shs.SD_Jxy = 4210;
    base.add("SHS", "SHS", 8, {shs});
    SECT_DATA ub = section("250UB31.4", 252, 146, 8.6, 6.1);
    ub.SD_Mass = 0;
    ub.GradeLabels = {QStringLiteral("300PLUS"), QStringLiteral("g350"), QStringLiteral("G350")};
    ub.GradeValues = {320, 340, 360};
    ub.GradeValuesWeb = {0, 0, 355};
    ub.SD_Zex = {1.5, 2.5, 3.5};
    base.add("UB", "UB", 2, {ub});
    SECT_DATA ea = section("100x100x8EA", 0, 0, 8, 8);
    base.add("EA", "EA", 1, {ea});
    SECT_DATA pr = section("C15015", 152, 64, 1.5, 1.5);
    pr.SD_ZeyL = 10.5;
    pr.SD_ZeyR = 4.5;
    pr.SD_Zey = {7, 7, 7};
    pr.GradeLabels = {QStringLiteral("G450"), QString(), QString()};
    base.add("C", "C", 6, {pr});

    TSteelProp s;
    ASSERT_TRUE(s.Load(base.folder.path(), QStringLiteral("SHS"), QStringLiteral("100x100x5.0SHS"), QStringLiteral("C350L0"), 2, false));
    expectRel(s.GetSD_Ixx(), 2.52e6);
    expectRel(s.GetSD_Iyy(), 2.52e6);
    expectRel(s.GetSD_Zyy(), 50.4e3);
    expectRel(s.GetSD_ryy(), 37.3);
    expectRel(s.GetSD_Syy(), 59.9e3);
    expectRel(s.GetSD_Jxy(), 4.21e6);
    expectRel(s.GetSD_Zmax(), 50.4e3); // no Zmax stored: Zxx
    expectRel(s.GetSD_Rmin(), 37.3);
    EXPECT_TRUE(s.GetFlip());
    EXPECT_EQ(s.GetCurrentSteelTypeMark(), SHS);

    TSteelProp b;
    ASSERT_TRUE(b.Load(base.folder.path(), QStringLiteral("UB"), QStringLiteral("250UB31.4"), QStringLiteral("G350"), 3, false));
    EXPECT_FALSE(b.GetFlip());
    EXPECT_DOUBLE_EQ(b.GetSD_Mass(), 31.4);
    EXPECT_EQ(b.GetGradeValues(), 360); // the last label equal ignoring case
    EXPECT_EQ(b.GetSD_fyldweb(), 355);
    expectRel(b.GetSD_Zex(), 3500);
    expectRel(b.GetSD_Ze(LA_Xaxis_, UB), 3500);
    EXPECT_EQ(b.GetSD_Ze(LA_bend_, UB), 0.0);
    EXPECT_DOUBLE_EQ(b.GetSD_d(), 252 - 17.0); // round(17.2)
    EXPECT_DOUBLE_EQ(b.GetSD_Cx(), 126.0);
    EXPECT_EQ(b.GetGradeValuesStr(), QStringLiteral("320 340 360 "));

    TSteelProp a;
    ASSERT_TRUE(a.Load(base.folder.path(), QStringLiteral("EA"), QStringLiteral("100x100x8EA"), QStringLiteral("300"), 1, false));
    EXPECT_EQ(a.GetSD_depth(), 100.0);
    EXPECT_EQ(a.GetSD_width(), 100.0);
    EXPECT_EQ(a.GetSectProps().SD_depth, 100.0); // stored
    EXPECT_EQ(a.GetGradeValues(), 0);           // no such grade

    TSteelProp c;
    ASSERT_TRUE(c.Load(base.folder.path(), QStringLiteral("C"), QStringLiteral("C15015"), QStringLiteral("g450"), 1, false));
    expectRel(c.GetSD_Ze(LA_Yaxis_, PR), 4500);
    expectRel(c.GetSD_Ze(LA_Yaxis_, UB), 7000);

    TSteelProp missing;
    EXPECT_FALSE(missing.Load(base.folder.path(), QStringLiteral("UB"), QStringLiteral("nope"), QString(), 1, false));
    EXPECT_TRUE(missing.GetSectProps().SD_name.isEmpty());
}

// A section with plates and added sections is one section about x: the
// neutral axis at the centroid of the areas, the second moment about it,
// the modulus at the farther fibre. Checked against the whole shape.
TEST(TSteelProp, CompositeSectionsAgreeWithTheWholeShape)
{
    SteelBase base;
    const Shape beam = shifted(iSection(400, 200, 16, 8), 100, 0);
    const Shape angle = angleShape(100, 75, 8); // unequal angle, long leg upright
    base.add("WB", "WB", 2, {recordOf("400WB", beam)});
    base.add("UA", "UA", 10, {recordOf("100x75x8UA", angle)});

    struct Case {
        const char* name;
        std::array<std::array<int, 3>, 2> plates; // level, b, t
        int angleY; int turned;
        Shape whole;
    };
    const Case cases[] = {
        {"plate under", {{{-10, 200, 10}, {0, 0, 0}}}, -1, 0, {}},
        {"plates both sides", {{{-12, 150, 12}, {400, 250, 20}}}, -1, 0, {}},
        {"angle on top", {{{0, 0, 0}, {0, 0, 0}}}, 400, 0, {}},
        {"turned angle on top and a plate", {{{-10, 300, 10}, {0, 0, 0}}}, 400, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SteelCompositeParts parts;
        Shape whole = beam;
        for (size_t k = 0; k < 2; ++k) {
            const auto& p = c.plates[k];
            if (p[1] == 0)
                continue;
            parts.AdditionalSect[1][k] = p[0];
            parts.AdditionalSect[2][k] = p[1];
            parts.AdditionalSect[3][k] = p[2];
            whole.push_back({0, static_cast<double>(p[1]), static_cast<double>(p[0]), static_cast<double>(p[0] + p[2])});
        }
        if (c.angleY >= 0) {
            parts.AdditionalSteelSect[0].SectionName = QStringLiteral("UA");
            parts.AdditionalSteelSect[0].SectSize = QStringLiteral("100x75x8UA");
            parts.AdditionalSteelSect[0].Y = c.angleY;
            parts.AdditionalSteelSect[0].RotateXAxis = c.turned;
            for (const Rect& r : shifted(c.turned ? turned(angle) : angle, 0, c.angleY))
                whole.push_back(r);
        }
        double bottom = 0, top = 0;
        for (const Rect& r : whole) {
            bottom = std::min(bottom, r.y0);
            top = std::max(top, r.y1);
        }
        const double na = centroidOf(whole);
        const double I = inertiaAbout(whole, na);

        TSteelProp s;
        ASSERT_TRUE(s.Load(base.folder.path(), QStringLiteral("WB"), QStringLiteral("400WB"), QStringLiteral("G350"), 1, true, &parts));
        expectRel(s.GetNeutralAxis(), na);
        expectRel(s.GetSD_Ixx(), I);
        expectRel(s.GetSD_Zxx(), I / std::max(top - na, na - bottom));
        EXPECT_EQ(parts.AdditionalSteelSect[0].SectSize, c.angleY >= 0 ? QStringLiteral("100x75x8UA") : QString());
    }
}

// Parts that cannot be used are left out: a plate 500 wide, an added
// section not in the data base (its name is cleared in the member's
// record); a plate 499 wide counts. The section alone keeps its catalogue
// modulus.
TEST(TSteelProp, CompositeSectionSkipsUnusableParts)
{
    SteelBase base;
    SECT_DATA ub = section("310UB40.4", 304, 165, 10.2, 6.1);
    ub.SD_Ixx = 86.4;
    ub.SD_Zxx = 569;
    ub.SD_csa = 5210;
    base.add("UB", "UB", 2, {ub});

    SteelCompositeParts parts;
    parts.AdditionalSect[1][1] = 304;
    parts.AdditionalSect[2][1] = 500;
    parts.AdditionalSect[3][1] = 10;
    parts.AdditionalSteelSect[0].SectionName = QStringLiteral("UB");
    parts.AdditionalSteelSect[0].SectSize = QStringLiteral("999UB1");
    TSteelProp s;
    ASSERT_TRUE(s.Load(base.folder.path(), QStringLiteral("UB"), QStringLiteral("310UB40.4"), QStringLiteral("G350"), 1, true, &parts));
    expectRel(s.GetSD_Ixx(), 86.4e6);
    expectRel(s.GetSD_Zxx(), 569e3);
    expectRel(s.GetNeutralAxis(), std::min(304 - 86.4e6 / 569e3, 86.4e6 / 569e3));
    EXPECT_TRUE(parts.AdditionalSteelSect[0].SectionName.isEmpty());
    EXPECT_TRUE(parts.AdditionalSteelSect[0].SectSize.isEmpty());

    // a 310UB with a 200 x 10 plate under it, by the areas' centroid
    SteelCompositeParts plate;
    plate.AdditionalSect[1][0] = -10;
    plate.AdditionalSect[2][0] = 200;
    plate.AdditionalSect[3][0] = 10;
    TSteelProp p;
    ASSERT_TRUE(p.Load(base.folder.path(), QStringLiteral("UB"), QStringLiteral("310UB40.4"), QStringLiteral("G350"), 1, true, &plate));
    const double y = std::min(304 - 86.4e6 / 569e3, 86.4e6 / 569e3);
    const double na = (5210 * y + 2000 * -5.0) / 7210;
    const double I = 86.4e6 + 5210 * (y - na) * (y - na) + 200.0 * 1000 / 12 + 2000 * (na + 5) * (na + 5);
    expectRel(p.GetNeutralAxis(), na);
    expectRel(p.GetSD_Ixx(), I);
    expectRel(p.GetSD_Zxx(), I / std::max(304 - na, na + 10));

    SteelCompositeParts wide;
    wide.AdditionalSect[1][0] = 304;
    wide.AdditionalSect[2][0] = 499;
    wide.AdditionalSect[3][0] = 10;
    TSteelProp w;
    ASSERT_TRUE(w.Load(base.folder.path(), QStringLiteral("UB"), QStringLiteral("310UB40.4"), QStringLiteral("G350"), 1, true, &wide));
    EXPECT_GT(w.GetSD_Ixx(), 86.4e6 * 1.5);
}

// A formula applies only when every dimension it names is non-zero: a
// hollow section stored with its wall thickness as web thickness alone, or a
// beam without flange or width, gets no plastic modulus from it.
TEST(TSteelProp, PlasticModuliNeedEveryDimensionTheirFormulaNames)
{
    SteelBase base;
    base.add("SHS", "SHS", 8, {section("100x100x5.0SHS", 100, 100, 0, 5)});
    base.add("RHS", "RHS", 7, {section("150x50x4.0RHS", 150, 0, 4, 4)});
    base.add("UB", "UB", 2, {section("310UB40.4", 304, 165, 0, 6.1)});
    base.add("PFC", "PFC", 4, {section("200PFC", 200, 0, 12, 6)});
    base.add("IT", "IT", 9, {section("T1", 150, 0, 10, 8)});
    struct Case { const char* type; const char* size; };
    const Case cases[] = {
        {"SHS", "100x100x5.0SHS"}, {"RHS", "150x50x4.0RHS"}, {"UB", "310UB40.4"}, {"PFC", "200PFC"}, {"IT", "T1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TSteelProp prop;
        ASSERT_TRUE(prop.Load(base.folder.path(), QLatin1String(c.type), QLatin1String(c.size), QString(), 1, false));
        EXPECT_EQ(prop.GetSD_Sxx(), 0.0);
        EXPECT_EQ(prop.GetSD_Syy(), 0.0);
    }

    // recalculating keeps a stored modulus whose formula does not apply
    SECT_DATA stored = section("100x100x5.0SHS", 100, 100, 0, 5);
    stored.SD_Sxx = 59.9;
    SteelBase other;
    other.add("SHS", "SHS", 8, {stored});
    TSteelProp shs;
    ASSERT_TRUE(shs.Load(other.folder.path(), QStringLiteral("SHS"), QStringLiteral("100x100x5.0SHS"), QString(), 1, false));
    shs.RecalculateProperties();
    expectRel(shs.GetSD_Sxx(), 59.9e3);
    expectRel(shs.GetSD_Syy(), 59.9e3); // copied from Sxx on loading
}

// Depth between flanges, mass and centroid distances filled from the
// dimensions when the data base holds none.
TEST(TSteelProp, GapsFilledPerShape)
{
    SteelBase base;
    struct Case {
        const char* type; int shape; SECT_DATA r;
        double d; double mass; double cx; double cy;
    };
    SECT_DATA chs = section("168.3x7.1CHS", 168.3, 168.3, 8.5, 7.1);
    chs.SD_csa = 3600;
    SECT_DATA msf = section("100x10", 100, 10, 10, 10);
    msf.SD_csa = 1000;
    SECT_DATA tee = section("T1", 150, 100, 9.5, 8);
    tee.SD_csa = 2000;
    SECT_DATA ua = section("100x75x8UA", 100, 75, 8.5, 8.5);
    SECT_DATA ub = section("310UB", 304, 165, 8.25, 6.1);
    SECT_DATA ubMass = section("250UB31.4", 252, 146, 8.6, 6.1);
    ubMass.SD_Mass = 37.3;
    ubMass.SD_Cx = 120;
    const Case cases[] = {
        // D; mass from the area at 7850 kg/m3; no centroid filled for a tube
        {"CHS", 5, chs, 168.3, 3600 * 7850 / 1e6, 0, 0},
        {"MSF", 12, msf, 100, 1000 * 7850 / 1e6, 50, 5},
        // D - round(tf), 9.5 rounding to 10
        {"IT", 9, tee, 150 - 10, 2000 * 7850 / 1e6, 75, 50},
        // 8.5 rounds to 8; no number after the last letter: mass 1
        {"UA", 10, ua, 100 - 8, 1, 50, 37.5},
        // D - round(2 tf), 16.5 rounding to 16
        {"UB", 2, ub, 304 - 16, 1, 152, 82.5},
        {"UB2", 2, ubMass, 252 - 17, 37.3, 120, 73},
    };
    for (const Case& c : cases)
        base.add(c.type, c.type, c.shape, {c.r});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TSteelProp prop;
        ASSERT_TRUE(prop.Load(base.folder.path(), QLatin1String(c.type), c.r.SD_name, QString(), 1, false));
        expectRel(prop.GetSD_d(), c.d);
        expectRel(prop.GetSD_Mass(), c.mass);
        EXPECT_EQ(prop.GetSD_Cx(), c.cx);
        EXPECT_EQ(prop.GetSD_cy(), c.cy);
        EXPECT_EQ(prop.GetSectProps().SD_Cx, c.cx); // stored
    }
}

TEST(TSteelProp, GettersFallBackWhenAStoredValueIsZero)
{
    SteelBase base;
    SECT_DATA a = section("A", 100, 50, 0, 4);
    a.SD_Rxx = 30;
    a.SD_ryy = 20;
    a.SD_Zxx = 40;
    a.SD_Zmin = 25;
    SECT_DATA b = section("B", 100, 50, 6, 0);
    b.SD_Rxx = 30;
    b.SD_Rmin = 12;
    b.SD_Zxx = 40;
    b.SD_Zmax = 45;
    base.add("UB", "UB", 2, {a, b});

    TSteelProp pa;
    ASSERT_TRUE(pa.Load(base.folder.path(), QStringLiteral("UB"), QStringLiteral("A"), QString(), 1, false));
    EXPECT_EQ(pa.GetSD_Rmin(), 20.0);          // the smaller radius
    EXPECT_EQ(pa.GetSD_Flange_thk(), 4.0);     // no flange: the web
    EXPECT_EQ(pa.GetSD_Web_thk(), 4.0);
    EXPECT_EQ(pa.GetSD_Zmax(), 40e3);          // no Zmax: Zxx
    EXPECT_EQ(pa.GetSD_Zmin(), 25e3);

    TSteelProp pb;
    ASSERT_TRUE(pb.Load(base.folder.path(), QStringLiteral("UB"), QStringLiteral("B"), QString(), 1, false));
    EXPECT_EQ(pb.GetSD_Rmin(), 12.0);
    EXPECT_EQ(pb.GetSD_Flange_thk(), 6.0);
    EXPECT_EQ(pb.GetSD_Web_thk(), 6.0);        // no web: the flange
    EXPECT_EQ(pb.GetSD_Zmax(), 45e3);
    EXPECT_EQ(pb.GetSD_Zmin(), 40e3);          // no Zmin: Zxx

    // a smaller radius of 0 gives the larger
    SteelBase other;
    SECT_DATA c = section("C", 100, 50, 6, 4);
    c.SD_Rxx = 30;
    other.add("UB", "UB", 2, {c});
    TSteelProp pc;
    ASSERT_TRUE(pc.Load(other.folder.path(), QStringLiteral("UB"), QStringLiteral("C"), QString(), 1, false));
    EXPECT_EQ(pc.GetSD_Rmin(), 30.0);
}

TEST(TSteelProp, SwapAxisPropertiesExchangesEveryAxisPair)
{
    SECT_DATA r = section("150PFC", 150, 75, 9.5, 6);
    r.SD_Ixx = 8.08;
    r.SD_Iyy = 1.29;
    r.SD_Zxx = 108;
    r.SD_Zyy = 23.9;
    r.SD_Rxx = 59.9;
    r.SD_ryy = 23.9;
    r.SD_Cx = 75;
    r.SD_cy = 22.8;
    r.SD_Sxx = 125;
    r.SD_Syy = 45;
    r.SD_csa = 2250;
    r.CompactX = {QStringLiteral("C"), QStringLiteral("N"), QStringLiteral("S")};
    r.CompactY = {QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("N")};
    r.SD_Zex = {1, 2, 3};
    r.SD_Zey = {4, 5, 6};
    SECT_DATA turned = r;
    TSteelProp::SwapAxisProperties(turned);

    SECT_DATA expected = r;
    expected.SD_depth = 75;
    expected.SD_width = 150;
    expected.SD_Flange_thk = 6;
    expected.SD_Web_thk = 9.5;
    expected.SD_Ixx = 1.29;
    expected.SD_Iyy = 8.08;
    expected.SD_Zxx = 23.9;
    expected.SD_Zyy = 108;
    expected.SD_Rxx = 23.9;
    expected.SD_ryy = 59.9;
    expected.SD_Cx = 22.8;
    expected.SD_cy = 75;
    expected.SD_Sxx = 45;
    expected.SD_Syy = 125;
    expected.CompactX = r.CompactY;
    expected.CompactY = r.CompactX;
    expected.SD_Zex = r.SD_Zey;
    expected.SD_Zey = r.SD_Zex;
    EXPECT_TRUE(turned == expected);
    TSteelProp::SwapAxisProperties(turned);
    EXPECT_TRUE(turned == r);
}
