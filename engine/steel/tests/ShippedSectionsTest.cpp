#include "engine/steel/KELVRA4100.h"
#include "engine/steel/KELVRAsdes.h"

#include "engine/steel/tests/SteelBeamFixture.h"
#include "model/materials/KelvraCompSteel.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <QHash>

#include <cmath>
#include <numbers>

namespace {

// The steel data of a shipped section about X, as the member set-up fills it.
TSteelData fromSection(TSteelProp& p)
{
    TSteelData s;
    s.SteelTypeMark = p.GetCurrentSteelTypeMark();
    s.SD_name = p.GetSD_name();
    s.SD_depth = p.GetSD_depth(); s.SD_width = p.GetSD_width(); s.SD_d = p.GetSD_d(); s.sp1 = p.Getsp1();
    s.SD_Flange_thk = p.GetSD_Flange_thk(); s.SD_Web_thk = p.GetSD_Web_thk();
    s.SD_fyld = p.GetGradeValues(); s.GradeValues = p.GetGradeValues();
    s.SD_fyldweb = p.GetSD_fyldweb() != 0 ? p.GetSD_fyldweb() : p.GetGradeValues();
    s.sd_ymod = p.Getsd_ymod(); s.SD_csa = p.GetSD_csa(); s.SD_Jxy = p.GetSD_Jxy(); s.SD_Iw = p.GetSD_Iw();
    s.SD_Ixx = p.GetSD_Ixx(); s.SD_Zxx = p.GetSD_Zxx(); s.SD_Rxx = p.GetSD_Rxx(); s.SD_Cx = p.GetSD_Cx();
    s.SD_Iyy = p.GetSD_Iyy(); s.SD_Zyy = p.GetSD_Zyy(); s.SD_ryy = p.GetSD_ryy(); s.SD_cy = p.GetSD_cy();
    s.SD_Zmax = p.GetSD_Zmax(); s.SD_Zmin = p.GetSD_Zmin(); s.SD_Rmin = p.GetSD_Rmin(); s.SD_Ve = p.GetSD_Ve();
    s.SD_Sxx = p.GetSD_Sxx(); s.SD_Syy = p.GetSD_Syy(); s.SD_Zexx = p.GetSD_Zex(); s.SD_kf = p.GetSD_Kf();
    s.SD_Ro = p.GetSD_Ro(); s.SD_WebDepth = int(p.GetSD_WebDepth()); s.sd_d1 = p.GetSD_D1();
    s.SD_GJf = p.GetSD_GJf(); s.SD_Ae = p.GetSD_Ae(); s.SD_ZeyL = p.GetSD_ZeyL(); s.SD_ZeyR = p.GetSD_ZeyR();
    s.NumberOf = 1;
    s.ColdFormed = s.SteelTypeMark == PR || s.SteelTypeMark == LSB;
    return s;
}

} // namespace

// Every shipped section type, a simply supported 3 m member under a light
// load with an axial force, through both designs: no message, no halt, and
// ratios that match the actions over the capacities kept at the points.
TEST(ShippedSteelSections, EveryTypeRunsThroughBothDesigns)
{
    ScriptedPrompts prompts;
    const QString path = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    QStringList types;
    KelvraCompSteel::GetAllSteelSizes(path, types);
    ASSERT_GE(types.size(), 8);
    const QHash<QString, QString> grades = {
        {QStringLiteral("Universal Beams"), QStringLiteral("300PLUS")},
        {QStringLiteral("Parallel Flange Channels"), QStringLiteral("300PLUS")},
        {QStringLiteral("Square Hollow Sections"), QStringLiteral("C350L0")},
        {QStringLiteral("Rectangular Hollow Sections"), QStringLiteral("C350L0")},
        {QStringLiteral("Circular Hollow Sections"), QStringLiteral("C350L0")},
        {QStringLiteral("Equal Angles"), QStringLiteral("300PLUS")},
        {QStringLiteral("Cold-formed C Purlins"), QStringLiteral("G450")},
        {QStringLiteral("LiteSteel Beams"), QStringLiteral("LSB")}};
    for (const QString& type : types) {
        QStringList sizes;
        KelvraCompSteel::GetSteelSectionSizes(path, type, sizes);
        ASSERT_FALSE(sizes.isEmpty());
        SCOPED_TRACE(sizes.front().toStdString());
        TSteelProp prop;
        ASSERT_TRUE(prop.Load(path, type, sizes.front(), grades.value(type), 1, false));
        for (bool limitState : {true, false}) {
            SCOPED_TRACE(limitState);
            SteelBeam b(QStringLiteral("3000"), fromSection(prop));
            b.md.UseLS_ = limitState;
            if (!limitState)
                b.md.DesStr1 = b.md.DesStr2 = QStringLiteral("PS1");
            b.rest.TopRest_ = b.rest.BotRest_ = 1000;
            b.rest.XAxisRest_ = b.rest.YaxisRest_ = 3000;
            b.load(QStringLiteral("U"), QStringLiteral("0.5")).combination(1).run();
            for (PointRec& p : b.points)
                p.IntAct[Axial].Values[1] = -2; // 2 kN of compression
            VariablesArray dv;
            dv[lrtop] = dv[lrBot] = 1000;
            THeadLabelArray labels;
            CritRec crit;
            bool halted = false;
            if (limitState)
                KELVRA4100::Check4100Steel(b.points, nullptr, b.spans, b.md, b.rest, 0, crit, b.sd,
                                           QStringLiteral("100 100"), b.spanText, b.loads, nullptr, labels, labels, dv,
                                           halted, b.ctx);
            else
                KELVRAsdes::Check_Steel(b.points, nullptr, b.spans, b.md, b.rest, 0, crit, b.sd, b.loads, nullptr,
                                        labels, labels, b.spanText, QStringLiteral("100 100"), halted, b.ctx);
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
            if (!limitState && b.sd.SteelTypeMark == LSB) {
                // the permissible-stress rules have no shear area for it: the check stops
                EXPECT_TRUE(halted);
                continue;
            }
            EXPECT_FALSE(halted);
            PointRec& mid = b.at(1500);
            const double M = 0.5 * 3 * 3 / 8;
            if (limitState) {
                ASSERT_TRUE(mid.SteelData4100.has_value());
                expectRel(mid.IntAct[Moment].Values[161], M / (0.9 * mid.AllowWS[1].F_t), 1e-6);
                EXPECT_GT(mid.IntAct[Axial].Values[161], 0.0);
            } else {
                expectRel(mid.IntAct[Moment].Values[161], M * 1e6 / b.sd.SD_Zxx / mid.AllowWS[1].F_t, 1e-6);
            }
            EXPECT_GT(crit.CriticalValues.StressFactor_, 0.0);
            EXPECT_LT(crit.CriticalValues.StressFactor_, 10.0);
        }
    }
}

namespace {

constexpr double pi = std::numbers::pi;

// Area, first and second moments of a thin-walled section built from
// straight centre-line elements of thickness t, about the axes of the
// coordinates (mm).
struct ThinWalled {
    double A = 0, Qx = 0, Qy = 0, Ixo = 0, Iyo = 0, J = 0;
    void line(double x1, double y1, double x2, double y2, double t)
    {
        const double L = std::hypot(x2 - x1, y2 - y1);
        A += L * t;
        Qx += L * t * (y1 + y2) / 2;
        Qy += L * t * (x1 + x2) / 2;
        // integral of y^2 (x^2) along a straight element
        Ixo += L * t * (y1 * y1 + y1 * y2 + y2 * y2) / 3;
        Iyo += L * t * (x1 * x1 + x1 * x2 + x2 * x2) / 3;
    }
    double xc() const { return Qy / A; }
    double yc() const { return Qx / A; }
    double Ix() const { return Ixo - A * yc() * yc(); }
    double Iy() const { return Iyo - A * xc() * xc(); }
};

// The rounded values of the size files: three significant figures.
void expectTable(double stored, double exact, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(stored, exact, std::abs(exact) * 0.005 + 1e-9);
}

QList<SECT_DATA> shippedSizes(const QString& type)
{
    const QString path = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    QStringList sizes;
    KelvraCompSteel::GetSteelSectionSizes(path, type, sizes);
    QList<SECT_DATA> out;
    for (const QString& s : sizes)
        out.append(KelvraCompSteel::GetSteelSizeProperties(path, type, s));
    return out;
}

} // namespace

// Equal angles with their root fillet: the square b x b less the square
// (b - t) x (b - t), and the fillet as the r x r square less a quarter
// circle; J of the two legs over their centre lines.
TEST(ShippedSteelSections, EqualAnglesMatchTheirDimensions)
{
    const QList<SECT_DATA> sizes = shippedSizes(QStringLiteral("Equal Angles"));
    ASSERT_FALSE(sizes.isEmpty());
    for (const SECT_DATA& s : sizes) {
        SCOPED_TRACE(s.SD_name.toStdString());
        const double b = s.SD_depth, t = s.SD_Flange_thk, r = s.sp1;
        ASSERT_EQ(s.SD_width, b);
        ASSERT_GT(r, 0.0);
        // area, moment about the heel line (y = 0) and second moment about it
        double A = b * b - (b - t) * (b - t);
        double Q = b * b * b / 2 - (b - t) * (b - t) * (t + (b - t) / 2);
        double I = b * b * b * b / 3 - (std::pow(b - t, 4) / 12 + (b - t) * (b - t) * std::pow(t + (b - t) / 2, 2));
        // the fillet, in the corner at (t, t): the square r x r from the
        // corner less the quarter disc centred at (t + r, t + r)
        const double Aq = pi * r * r / 4, dq = r - 4 * r / (3 * pi);
        const double Iq = pi * r * r * r * r / 16 - Aq * std::pow(4 * r / (3 * pi), 2) + Aq * dq * dq;
        const double Af = r * r - Aq, Qf = r * r * r / 2 - Aq * dq, If = r * r * r * r / 3 - Iq;
        A += Af;
        Q += Af * t + Qf;
        I += If + 2 * t * Qf + t * t * Af;
        const double yc = Q / A;
        const double Ix = I - A * yc * yc;
        expectTable(s.SD_csa, A, "area");
        expectTable(s.SD_Cx, yc, "centroid");
        expectTable(s.SD_Ixx * 1e6, Ix, "Ixx");
        expectTable(s.SD_Iyy * 1e6, Ix, "Iyy");
        expectTable(s.SD_Zxx * 1e3, Ix / (b - yc), "Zx");
        expectTable(s.SD_Jxy * 1e3, (2 * b - t) * t * t * t / 3, "J");
    }
}

// Lipped channels over their centre lines (square corners): web, two
// flanges, two lips.
TEST(ShippedSteelSections, LippedChannelsMatchTheirDimensions)
{
    const QList<SECT_DATA> sizes = shippedSizes(QStringLiteral("Cold-formed C Purlins"));
    ASSERT_FALSE(sizes.isEmpty());
    for (const SECT_DATA& s : sizes) {
        SCOPED_TRACE(s.SD_name.toStdString());
        const double D = s.SD_depth, B = s.SD_width, lip = s.sp1, t = s.SD_Flange_thk;
        const double h = (D - t) / 2, w = B - t, c = lip - t / 2;
        ThinWalled c1;
        c1.line(w, h - c, w, h, t);
        c1.line(w, h, 0, h, t);
        c1.line(0, h, 0, -h, t);
        c1.line(0, -h, w, -h, t);
        c1.line(w, -h, w, -h + c, t);
        const double xc = c1.xc();
        EXPECT_NEAR(c1.yc(), 0.0, 1e-9);
        expectTable(s.SD_csa, c1.A, "area");
        expectTable(s.SD_cy, xc, "centroid from the web");
        expectTable(s.SD_Ixx * 1e6, c1.Ix(), "Ixx");
        expectTable(s.SD_Iyy * 1e6, c1.Iy(), "Iyy");
        expectTable(s.SD_Zxx * 1e3, c1.Ix() / (D / 2), "Zx");
        expectTable(s.SD_ZeyL * 1e3, c1.Iy() / (xc + t / 2), "Zy at the web");
        expectTable(s.SD_ZeyR * 1e3, c1.Iy() / (B - t / 2 - xc), "Zy at the lips");
        expectTable(s.SD_Zyy * 1e3, std::min(c1.Iy() / (xc + t / 2), c1.Iy() / (B - t / 2 - xc)), "Zy");
        expectTable(s.SD_Jxy * 1e3, c1.A * t * t / 3, "J");
    }
}

// LiteSteel beams over their centre lines: two closed rectangular flanges
// and the web between them along one side; J of the closed cells by Bredt.
TEST(ShippedSteelSections, LiteSteelBeamsMatchTheirDimensions)
{
    const QList<SECT_DATA> sizes = shippedSizes(QStringLiteral("LiteSteel Beams"));
    ASSERT_FALSE(sizes.isEmpty());
    for (const SECT_DATA& s : sizes) {
        SCOPED_TRACE(s.SD_name.toStdString());
        const double D = s.SD_depth, B = s.SD_width, df = s.sp1, t = s.SD_Web_thk;
        const double w = B - t, y1 = t / 2, y2 = df - t / 2;
        ThinWalled l;
        for (double base : {0.0, D - df}) {
            l.line(0, base + y1, w, base + y1, t);
            l.line(w, base + y1, w, base + y2, t);
            l.line(w, base + y2, 0, base + y2, t);
            l.line(0, base + y2, 0, base + y1, t);
        }
        l.line(0, y2, 0, D - df + y1, t);
        const double xc = l.xc();
        EXPECT_NEAR(l.yc(), D / 2, 1e-9);
        const double cell = w * (y2 - y1), perimeter = 2 * (w + y2 - y1);
        const double Jf = 4 * cell * cell * t / perimeter;
        const double web = D - 2 * df + t;
        expectTable(s.SD_csa, l.A, "area");
        expectTable(s.SD_cy, xc, "centroid from the web");
        expectTable(s.SD_Ixx * 1e6, l.Ix(), "Ixx");
        expectTable(s.SD_Iyy * 1e6, l.Iy(), "Iyy");
        expectTable(s.SD_Zxx * 1e3, l.Ix() / (D / 2), "Zx");
        expectTable(s.SD_ZeyL * 1e3, l.Iy() / (xc + t / 2), "Zy at the web");
        expectTable(s.SD_ZeyR * 1e3, l.Iy() / (B - t / 2 - xc), "Zy at the free edges");
        expectTable(s.SD_Zyy * 1e3, std::min(l.Iy() / (xc + t / 2), l.Iy() / (B - t / 2 - xc)), "Zy");
        expectTable(s.SD_Jxy * 1e3, 2 * Jf + web * t * t * t / 3, "J");
        expectTable(s.SD_GJf * 1e6, 80000 * Jf, "GJ of a flange");
    }
}
