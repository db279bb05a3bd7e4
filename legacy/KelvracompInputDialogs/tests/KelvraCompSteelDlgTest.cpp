/*
 * Checks the steel section editor's calculations and rules without opening a form. Section
 * properties are compared with closed forms or with an independent numeric integration, in the
 * scaled units the editors show. The rule tests cover which editors each shape shows, the order of
 * the input checks, what counts as a change and how angle sizes are read from a name. The last
 * test damages a folder of data files and expects the backup to put it back exactly.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompSteelDlg.h"

#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QDirIterator>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace KelvracompInputDialogs;
using E = SteelEditor;

namespace {

constexpr double Pi = 3.14159265358979323846;

// The tolerance is relative above 1 and absolute below it: an expected 500 may be off by 5e-7, an
// expected 0 by 1e-9. Presence is checked first, because value() returns a default for a missing
// key and an unwritten result would pass wherever 0 is expected.
void expectNear(const SteelCalcResult& r, SteelEditor e, double expected, const char* what)
{
    ASSERT_TRUE(r.values.contains(e)) << what << " not written";
    const double got = r.values.value(e);
    EXPECT_NEAR(got, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

// Plastic modulus of any section made of rectangles stacked along y, by
// bisection on the equal-area axis and direct integration: independent of
// the two-case formulas under test.
struct Rect {
    // y0 and y1 are the lower and upper edge, measured from the base that all parts share.
    double width, y0, y1;
};
// The search for the axis starts at 0, so the parts must lie at y of 0 or above. The order in
// which they are passed does not matter.
double plasticModulus(const std::vector<Rect>& parts)
{
    double total = 0;
    for (const Rect& p : parts)
        total += p.width * (p.y1 - p.y0);
    // The clamp gives the height of a part that lies below y: zero when y is under it, its full
    // height when y is above it.
    auto areaBelow = [&](double y) {
        double a = 0;
        for (const Rect& p : parts)
            a += p.width * std::clamp(y - p.y0, 0.0, p.y1 - p.y0);
        return a;
    };
    double lo = 0, hi = 0;
    for (const Rect& p : parts)
        hi = std::max(hi, p.y1);
    // Each pass halves the interval, so 200 passes go far beyond the precision of a double and no
    // stopping test is needed.
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (areaBelow(mid) < total / 2 ? lo : hi) = mid;
    }
    const double yp = (lo + hi) / 2;
    double s = 0;
    for (const Rect& p : parts) {
        // integral of |y - yp| over the rectangle
        auto F = [&](double y) { return (y - yp) * std::fabs(y - yp) / 2; };
        // F is a signed half square, so a rectangle that straddles the axis needs no splitting.
        // From 3 below to 5 above, it gives 12.5 + 4.5 = 17.
        s += p.width * (F(p.y1) - F(p.y0));
    }
    return s;
}

} // namespace

TEST(SteelSectionCalc, CircularHollowSectionMatchesTheTubesClosedForms)
{
    // 101.6 x 3.2: the diameter is taken as 102 (halves to even), grade 210
    const SteelCalcResult r = calcSectionProperties(CHS, {101.6, 0, 0, 3.2});
    ASSERT_TRUE(r.ok);
    // All expected values start from the rounded diameter: 102 less two walls of 3.2 leaves a bore
    // of 95.6.
    const double D = 102, t = 3.2, d = D - 2 * t;
    expectNear(r, E::Depth, 102, "diameter");
    ASSERT_TRUE(r.gradeLabel);
    EXPECT_EQ(*r.gradeLabel, QStringLiteral("210"));
    const double A = Pi / 4 * (D * D - d * d);
    const double I = Pi / 64 * (std::pow(D, 4) - std::pow(d, 4));
    expectNear(r, E::Csa, A, "A");
    expectNear(r, E::Mass, A * 7850 / 1e6, "mass");
    expectNear(r, E::Ixx, I / 1e6, "Ixx");
    expectNear(r, E::Iyy, I / 1e6, "Iyy");
    expectNear(r, E::Zxx, I / (D / 2) / 1000, "Zxx");
    expectNear(r, E::Rxx, std::sqrt(I / A), "rx");
    // A zero that has to be written: expectNear fails when the entry is missing.
    expectNear(r, E::Cx, 0, "Cx");
    // J of a closed tube is its polar moment, 2 I
    expectNear(r, E::Jxy, 2 * I / 1000, "J");
    // A solid circle has a plastic modulus of D cubed over 6, and the bore is subtracted in the
    // same form.
    const double S = (std::pow(D, 3) - std::pow(d, 3)) / 6;
    expectNear(r, E::Sxx, S / 1000, "Sxx");
    expectNear(r, E::Syy, S / 1000, "Syy");
}

TEST(SteelSectionCalc, CircularHollowSectionDiameterRoundingAndGrade)
{
    struct Case {
        double given, taken;
        bool rewritten;
        const char* grade;
    };
    // 165.5 goes up to 166 and 164.5 down to 164, since halves round to the even number. The grade
    // follows the rounded diameter: 165 still gives 210, while 166 gives 250.
    for (const Case c : {Case{88.9, 89, true, "210"}, Case{165, 165, false, "210"}, Case{165.5, 166, true, "250"},
                         Case{164.5, 164, true, "210"}, Case{219.1, 219, true, "250"}}) {
        const SteelCalcResult r = calcSectionProperties(CHS, {c.given, 0, 0, 4.0});
        ASSERT_TRUE(r.ok) << c.given;
        // Depth is among the results only when rounding changed it, so a diameter that is already
        // whole leaves the editor untouched.
        EXPECT_EQ(r.values.contains(E::Depth), c.rewritten) << c.given;
        if (c.rewritten) {
            EXPECT_EQ(r.values.value(E::Depth), c.taken) << c.given;
        }
        EXPECT_EQ(*r.gradeLabel, QString::fromLatin1(c.grade)) << c.given;
        // Twice the wall of 4.0 comes off the rounded diameter, not the given one.
        const double d = c.taken - 8;
        expectNear(r, E::Csa, Pi / 4 * (c.taken * c.taken - d * d), "A");
    }
}

TEST(SteelSectionCalc, CircularHollowSectionBelowOneMillimetreFails)
{
    const SteelCalcResult r = calcSectionProperties(CHS, {0.6, 0, 0, 0.1});
    EXPECT_FALSE(r.ok);
    // Nothing at all is written here, unlike the flat of zero width below, which fails part of the
    // way through.
    EXPECT_TRUE(r.values.isEmpty());
    EXPECT_EQ(steelCalcFailure(QStringLiteral("CHS 250")),
              QStringLiteral("An error has occured while calculating the properties for CHS 250"));
}

TEST(SteelSectionCalc, InvertedTeeWithTheAxisInTheFlangeAndInTheStem)
{
    struct Case {
        double D;
        int B;
        double tf, tw;
        bool axisInStem;
    };
    // a wide flange (flange area above the stem's) and a deep thin stem
    for (const Case c : {Case{150, 200, 16, 8, false}, Case{300, 100, 8, 10, true}, Case{120, 150, 12, 12, false}}) {
        const SteelCalcResult r = calcSectionProperties(IT, {c.D, c.B, c.tf, c.tw});
        ASSERT_TRUE(r.ok);
        // The thicker of flange and stem decides the grade. A thickness of 12 still gets 260,
        // while the 16 of the first case drops to 250.
        const double fy = std::max(c.tf, c.tw) > 12 ? 250 : 260;
        EXPECT_EQ(*r.gradeLabel, QString::number(fy));
        const double B = c.B, tf = c.tf, tw = c.tw;
        // The stem depth that counts is capped by its slenderness. In the second case 343 * 10 /
        // sqrt(260) is 212.7, so 213 is used instead of 300; the other two stay below their caps.
        const double Ds = std::min(c.D, std::nearbyint(343 * tw / std::sqrt(fy)));
        const double A = Ds * tw + B * tf;
        // elastic: flange 0..tf, stem tf..tf+Ds, by parallel axes
        const double cx = (B * tf * tf / 2 + Ds * tw * (tf + Ds / 2)) / A;
        const double I = B * std::pow(tf, 3) / 12 + B * tf * std::pow(cx - tf / 2, 2) + tw * std::pow(Ds, 3) / 12 +
                         tw * Ds * std::pow(tf + Ds / 2 - cx, 2);
        const double Iy = (B * B * B * tf + tw * tw * tw * Ds) / 12;
        expectNear(r, E::Csa, A, "A");
        expectNear(r, E::Cx, cx, "Cx");
        expectNear(r, E::Ixx, I / 1e6, "Ixx");
        // The modulus is taken at the tip of the stem, which is farther from the centroid than the
        // flange face in all three cases.
        expectNear(r, E::Zxx, I / (tf + Ds - cx) / 1000, "Zxx");
        expectNear(r, E::Iyy, Iy / 1e6, "Iyy");
        expectNear(r, E::Zyy, Iy / (B / 2) / 1000, "Zyy");
        expectNear(r, E::Cy, B / 2, "Cy");
        expectNear(r, E::Ryy, std::sqrt(Iy / A), "ry");
        // plastic over the depth D (flange tf, stem D - tf)
        EXPECT_EQ(tw * (c.D - tf) > tf * B, c.axisInStem);
        // The larger area holds the plastic axis: a stem of 10 * 292 = 2920 against a flange of
        // 800 puts it in the stem, 8 * 134 = 1072 against 3200 in the flange. The helper knows
        // neither branch, so it checks both of them.
        const double S = plasticModulus({{B, 0, tf}, {tw, tf, c.D}});
        expectNear(r, E::Sxx, S / 1000, "Sxx");
        // About the vertical axis both rectangles are centred, so each adds its thickness times
        // its width squared over 4.
        const double Sy = B * B * tf / 4 + tw * tw * (c.D - tf) / 4;
        expectNear(r, E::Syy, Sy / 1000, "Syy");
    }
}

TEST(SteelSectionCalc, MildSteelFlatIsPlasticInSxxAndScaledInJAndIw)
{
    // The inputs are depth, width, flange and web, so this is a flat 50 deep and 10 wide with no
    // thicknesses given.
    const SteelCalcResult r = calcSectionProperties(MSF, {50, 10, 0, 0});
    ASSERT_TRUE(r.ok);
    const double B = 10, D = 50;
    expectNear(r, E::FlangeThk, D, "flange := depth");
    expectNear(r, E::WebThk, B, "web := width");
    expectNear(r, E::Csa, 500, "A");
    // An area of 500 gives 500 * 7850 / 1e6 = 3.925.
    expectNear(r, E::Mass, 500 * 7850 / 1e6, "mass");
    expectNear(r, E::Ixx, B * D * D * D / 12 / 1e6, "Ixx");
    expectNear(r, E::Zxx, B * D * D / 6 / 1000, "Zxx");
    expectNear(r, E::Iyy, D * B * B * B / 12 / 1e6, "Iyy");
    expectNear(r, E::Zyy, D * B * B / 6 / 1000, "Zyy");
    expectNear(r, E::Sxx, B * D * D / 4 / 1000, "Sxx");
    expectNear(r, E::Syy, D * B * B / 4 / 1000, "Syy");
    expectNear(r, E::Rxx, D / std::sqrt(12.0), "rx");
    expectNear(r, E::Ryy, B / std::sqrt(12.0), "ry");
    // The width is cubed and the depth is not: 50 * 1000 / 3 is about 16667, stored as 16.667
    // after scaling.
    expectNear(r, E::Jxy, D * B * B * B / 3 / 1000, "J in 10^3 mm4");
    expectNear(r, E::Iw, B * B * B * D * D * D / 144 / 1e9, "Iw in 10^9 mm6");
    // Cx is half the width here and Cy half the depth, whereas the Cx of the tee above is measured
    // along its depth.
    expectNear(r, E::Cx, 5, "Cx");
    expectNear(r, E::Cy, 25, "Cy");
}

TEST(SteelSectionCalc, ZeroWidthFailsAfterWhatWasWritten)
{
    const SteelCalcResult msf = calcSectionProperties(MSF, {50, 0, 0, 0});
    EXPECT_FALSE(msf.ok);
    // A failed result can still carry values, so ok has to be read before them. Whatever comes
    // after the failing root, such as J, is missing.
    EXPECT_TRUE(msf.values.contains(E::Ixx)); // written before the failing root
    EXPECT_FALSE(msf.values.contains(E::Jxy));
}

TEST(SteelEditorRules, LayoutPerShape)
{
    struct Case {
        SteelType type;
        std::vector<SteelEditor> shown, hidden;
        bool calc;
        const char* depth;
        const char* flange;
        const char* web;
    };
    // The lists are samples for each shape, not the full layout. An editor named in neither list
    // is not checked, so a new one needs its own entry. Captions are compared even where the
    // editor is hidden, including their leading blanks and stars.
    const std::vector<Case> cases = {
        {EA, {E::Width, E::FlangeThk, E::Sxx, E::Jxy}, {E::WebThk, E::Iyy, E::Cx, E::Zmax}, false, "Depth*",
         "Thickness", " Web Thickness"},
        {CHS, {E::WebThk, E::Sxx, E::Jxy, E::Iw}, {E::Width, E::FlangeThk, E::Iyy, E::Cy}, true, "Diameter*",
         "Flange Thickness", "Thickness*"},
        {IT, {E::Width, E::FlangeThk, E::WebThk, E::Syy, E::Cy}, {E::Jxy, E::Iw, E::Iefx}, true, "Depth*",
         "Flange Thickness*", " Web Thickness*"},
        {MSF, {E::Width, E::Iyy, E::Jxy, E::Cy}, {E::FlangeThk, E::WebThk, E::D}, true, "Depth*",
         "Flange Thickness", " Web Thickness"},
        {PR, {E::Lip, E::Ro, E::Iefx, E::ZeyR}, {E::WebThk, E::Sxx, E::D}, false, "Depth*", "Thickness",
         " Web Thickness"},
        {NotDef, {E::D, E::Zmax, E::Zmin}, {E::Ro, E::Iefx}, false, "Depth*", "Flange Thickness", " Web Thickness"},
        {LSB, {E::Ro, E::Ae, E::WebThk}, {E::Sxx, E::Syy}, false, "Depth*", "Flange Depth", "Thickness*"},
    };
    for (const Case& c : cases) {
        const SteelEditorLayout l = steelEditorLayout(c.type);
        // These eight are expected for each shape in the table and so are left out of its lists.
        for (SteelEditor e : {E::Depth, E::Mass, E::YMod, E::Csa, E::Cost, E::Ixx, E::Zxx, E::Rxx})
            EXPECT_TRUE(l.shown[static_cast<std::size_t>(e)]) << c.type;
        for (SteelEditor e : c.shown)
            EXPECT_TRUE(l.shown[static_cast<std::size_t>(e)]) << c.type << " " << steelEditorName(e).toStdString();
        for (SteelEditor e : c.hidden)
            EXPECT_FALSE(l.shown[static_cast<std::size_t>(e)]) << c.type << " " << steelEditorName(e).toStdString();
        EXPECT_EQ(l.calculate, c.calc) << c.type;
        EXPECT_EQ(l.depthCaption, QString::fromLatin1(c.depth));
        EXPECT_EQ(l.flangeCaption, QString::fromLatin1(c.flange));
        EXPECT_EQ(l.webCaption, QString::fromLatin1(c.web));
    }
    EXPECT_EQ(steelEditorLayout(RHS).warpCaption, QStringLiteral("C"));
    EXPECT_EQ(steelEditorLayout(TH).dCaption, QStringLiteral("Top Width"));
    EXPECT_TRUE(steelEditorLayout(TH).gradeRowsCut);
    EXPECT_FALSE(steelEditorLayout(UB).gradeRowsCut);
    EXPECT_EQ(steelTypeName(LSB), QStringLiteral("Lite STeel Beam"));
    EXPECT_EQ(steelTypeName(NotDef), QStringLiteral("Not Defined"));
}

TEST(SteelEditorRules, ChecksInOrder)
{
    const SteelEditorLayout ub = steelEditorLayout(UB);
    // After the name come depth, width, the two values that SP reports as Diameter and SP1, and
    // then flange and web thickness. The two zeros pass because this shape does not show those
    // editors.
    SteelSizeInput ok{QStringLiteral("310UB40.4"), 304, 165, 0, 0, 10.2, 6.1};
    EXPECT_TRUE(steelSizeCheck(ub, ok).isEmpty());
    struct Case {
        SteelSizeInput in;
        SteelType type;
        const char* message;
    };
    // Only the first failure is reported: the all-zero UB row names Depth alone, and a blank name
    // comes before any number. A width of 0.5 and a diameter of 0.9 are refused, while a diameter
    // of 1 passes. The CHS row gets as far as the web because its width, lip and flange editors
    // are hidden.
    const std::vector<Case> cases = {
        {{QStringLiteral("  "), 0, 0, 0, 0, 0, 0}, UB, "Member size name can not be empty."},
        {{QStringLiteral("A"), 0, 0, 0, 0, 0, 0}, UB, "Value for Depth must be greater then 0."},
        {{QStringLiteral("A"), -5, 0.5, 0, 0, 0, 0}, UB, "Value for Width must be greater then 0."},
        {{QStringLiteral("A"), 10, 10, 0.9, 0, 1, 1}, SP, "Value for Diameter must be greater then 0."},
        {{QStringLiteral("A"), 10, 10, 1, -1, 1, 1}, SP, "Value for SP1 must be greater then 0."},
        {{QStringLiteral("A"), 10, 10, 1, 0, 0, 1}, SP, "Value for Flange Thickness must be greater then 0."},
        {{QStringLiteral("A"), 10, 10, 1, 0, 1, 0}, SP, "Value for Web Thickness must be greater then 0."},
        {{QStringLiteral("A"), 10, 0, 0, -1, 0, 0}, CHS, "Value for Web Thickness must be greater then 0."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(steelSizeCheck(steelEditorLayout(c.type), c.in), QString::fromLatin1(c.message));
    // a lip of 0 passes; a hidden editor is not checked
    EXPECT_TRUE(steelSizeCheck(steelEditorLayout(SP), {QStringLiteral("A"), 10, 10, 1, 0, 1, 1}).isEmpty());
    EXPECT_TRUE(steelSizeCheck(steelEditorLayout(MSF), {QStringLiteral("A"), 10, 10, 0, -1, 0, 0}).isEmpty());
}

TEST(SteelEditorRules, ChangeThresholds)
{
    SECT_DATA old;
    old.SD_name = QStringLiteral("100x50");
    old.SD_depth = 100;
    old.SD_Ixx = 1.5;
    old.GradeLabels[0] = QStringLiteral("300");
    old.SD_Kf[0] = 1;
    SECT_DATA n = old;
    EXPECT_FALSE(steelSizeChanged(old, n));
    // A difference of 0.0001 in Ixx and just under that in Kf is still no change. The second step
    // brings Ixx to 0.0002 and counts.
    n.SD_Ixx += 0.0001;
    n.SD_Kf[0] += 0.00009;
    EXPECT_FALSE(steelSizeChanged(old, n));
    n.SD_Ixx += 0.0001;
    EXPECT_TRUE(steelSizeChanged(old, n));
    n = old;
    // The depth gets no such allowance: even 1e-7 is a change.
    n.SD_depth += 1e-7;
    EXPECT_TRUE(steelSizeChanged(old, n));
    n = old;
    // Names are compared with regard to case.
    n.SD_name = QStringLiteral("100X50");
    EXPECT_TRUE(steelSizeChanged(old, n));
    n = old;
    // Slot 0 carries the label "300", so its value is compared. Slot 1 below has no label in
    // either record and is ignored.
    n.GradeValues[0] = 250;
    EXPECT_TRUE(steelSizeChanged(old, n));
    n = old;
    n.GradeValues[1] = 250; // a grade with no label either side
    EXPECT_FALSE(steelSizeChanged(old, n));
    EXPECT_EQ(steelSaveQuestion(QStringLiteral("100x50")),
              QStringLiteral("The properties for 100x50 may have changed to those stored in the data base.\n"
                             "Do you wish to save these changes?"));
}

TEST(SteelEditorRules, AngleSizesFromTheName)
{
    double d = 0, w = 0;
    // The numbers around the first separator become depth and width, and either case of x is
    // accepted. The third number is not used.
    angleSizeFromName(QStringLiteral("100x75x8"), d, w);
    EXPECT_EQ(d, 100);
    EXPECT_EQ(w, 75);
    d = 0, w = 0;
    angleSizeFromName(QStringLiteral("75X50X6"), d, w);
    EXPECT_EQ(d, 75);
    EXPECT_EQ(w, 50);
    d = 0, w = 0;
    // Without a separator there is nothing to split, and both values stay as they were.
    angleSizeFromName(QStringLiteral("EA75"), d, w);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(w, 0);
    // Only a value that is still 0 is filled in, each judged by itself: the depth of 90 is kept
    // while the width becomes 75.
    d = 90, w = 0;
    angleSizeFromName(QStringLiteral("100x75x8"), d, w);
    EXPECT_EQ(d, 90);
    EXPECT_EQ(w, 75);
}

namespace {
// Maps file name to content, so comparing two snapshots catches changed, added and removed files
// alike. Hidden files are included to reveal leftovers; sub-folders are not entered.
std::map<QString, QByteArray> snapshot(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files[QFileInfo(path).fileName()] = f.readAll();
    }
    return files;
}
} // namespace

TEST(SteelDataBackupTest, RestoreLeavesTheFolderAsItWas)
{
    TestFolder folder;
    folder.write(QStringLiteral("SteelSec.Dta"), QByteArray("[Steel Sections]\nA=1\n"));
    folder.write(QStringLiteral("UB_Prop.Dta"), QByteArray(676, 'u'));
    folder.write(QStringLiteral("CH_Prop.Dta"), QByteArray(676, 'c'));
    folder.write(QStringLiteral("notes.txt"), QByteArray("keep"));
    // Taken before the backup exists, so anything the backup itself leaves in the folder would
    // show up as a difference.
    const auto before = snapshot(folder.path());
    {
        SteelDataBackup backup(folder.path());
        ASSERT_TRUE(backup.valid());
        // One file changed, one added and one deleted. Restoring therefore has to remove the new
        // file as well as write the old ones back.
        folder.write(QStringLiteral("SteelSec.Dta"), QByteArray("changed"));
        folder.write(QStringLiteral("NEW_Prop.Dta"), QByteArray(676, 'n'));
        QFile::remove(folder.path() + QStringLiteral("CH_Prop.Dta"));
        ASSERT_TRUE(backup.restore());
    }
    // Compared after the block has ended, so the backup object is already destroyed and its
    // clean-up is part of what is checked.
    EXPECT_EQ(snapshot(folder.path()), before);
}
