/*
 * Tests the brick wall data, calculation and printout code from input file to result. A test
 * describes a catalogue and marks as JSON, writeFiles has a Python script put them in a test
 * folder, and the wall is loaded from there before it is calculated or printed. byHand works out
 * the bending of one skin independently, and the calculation and printout tests compare against
 * it. Messages raised on the way are collected by ScriptedPrompts, which has to exist before the
 * call that raises them. The brick figures stand both in catalogue() and in the Unit constants, so
 * a change to one needs the same change in the other.
 */
#include "FootingFixtures.h"

#include "core/files/KXFont.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "legacy/KelvraCompOutput/BrickWallCalculation.h"
#include "legacy/KelvraCompOutput/BrickWallDataClass.h"
#include "legacy/KelvraCompOutput/BrickWallOutPut.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/ScriptedPrompts.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <algorithm>
#include <cmath>

using namespace BrickWallDataClass;
using namespace BrickWallCalculation;
using namespace BrickWallOutPut;
using FootingFixtures::sourceFile;

namespace {

const QString Job = QStringLiteral("JOB");
const QString Solid = QStringLiteral("Solid Clay 230");
const QString Hollow = QStringLiteral("Hollow Block 390");

// Creates the application object once per process, since Qt's fonts and painting need one. It is
// left undeleted so that later tests can go on using it.
void ensureApp()
{
    // These are static because QGuiApplication keeps referring to argc and argv for as long as it
    // lives; plain locals would dangle after the return.
    static int argc = 1;
    static char name[] = "brick_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

// The catalogue of these tests: a solid clay brick and a hollow block.
QJsonObject catalogue()
{
    // The shell thickness of 0 belongs to a solid unit, whose bed is its full depth. The hollow
    // block below has two 30 mm shells, so 60 mm of its 190 mm depth is bedded.
    QJsonObject solid{{"BrickHeight", 76}, {"BrickWidth", 230}, {"BrickDepth", 110}, {"BrickFaceShellThickness", 0},
                      {"fmt", "0.2"},      {"fuc", "20"},       {"fut", "0.8"},      {"Solid_or_Core_Units", 1}};
    QJsonObject hollow{{"BrickHeight", 190}, {"BrickWidth", 390}, {"BrickDepth", 190}, {"BrickFaceShellThickness", 30},
                       {"fmt", "0.2"},       {"fuc", "15"},       {"fut", "0.8"},      {"Solid_or_Core_Units", 0}};
    return QJsonObject{{Solid, solid}, {Hollow, hollow}};
}

// The whole specification travels as one compact JSON argument to the script. The function returns
// void because the ASSERT_ macros need that; a failed one leaves this helper and not the calling
// test.
void writeFiles(const TestFolder& folder, const QJsonObject& spec)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {sourceFile("write_ini_files.py"), folder.path(),
                  QString::fromUtf8(QJsonDocument(spec).toJson(QJsonDocument::Compact))});
    // The limit is in milliseconds, so a script that hangs fails the test after a minute.
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

// Builds the keys of one wall mark. The joint tj is fixed at 10 mm and the cavity at 50 mm, so
// byHand must be given a tj of 10 to match. The restraint codes 1 and 2 stand for rotationally
// restrained and free in these tests, and 0 for simply supported.
QJsonObject wallKeys(const QString& type, int H, int L, int so, int top = 0, int left = 0, int right = 0,
                     int skins = 1, double applied = 0.5)
{
    return QJsonObject{{"BrickType", type},       {"Height", H},          {"Length", L},
                       {"BrickOverlap", so},      {"tj", 10},             {"TopEdgeRestraint", top},
                       {"LeftEdgeRestraint", left}, {"RightEdgeRestraint", right}, {"NumberOfSkins", skins},
                       {"Cavity", 50},            {"AppliedWindLoad", QString::number(applied)}};
}

// Lengths are in mm and strengths in MPa: height, length and depth of the unit, its face shell
// thickness, then the two strengths. The constants below fill the fields by position, so their
// order matters.
struct Unit {
    double hu, lu, tu, ts, fmt, fut;
    bool solid;
};

// AS3700 two-way bending of one skin, worked from the clauses by hand.
struct Hand {
    // Mixed units: fd is in MPa, Zd in mm3 and Mch in N.mm for a metre of wall, Ld, Hd and B in
    // mm, Zt in mm3 per mm, Mcd in kN.m per metre and Wd in kPa. Mch therefore needs a factor of
    // 1e-6 before it can be added to Mcd.
    double fd, Zd, Kp, Mch, Ld, Hd, G, alpha, af, k1, k2, B, Zt, Mcd, Wd;
};

// Takes H, L, so and tj in mm and returns the capacity of one skin; the caller multiplies by the
// number of skins. It checks no divisor, so it suits walls and units with real sizes and not the
// failing cases.
Hand byHand(const Unit& u, double H, double L, double so, double tj, int top, int left, int right)
{
    Hand h{};
    const double phi = 0.6;
    const double bedArea = u.solid ? 1000 * u.tu : 2 * u.ts * 1000; // mm2 a metre
    // A load of 8.4 kN per metre spreads over the bed unless the top is free. The solid brick
    // gives 8400 / 110000 = 0.076 MPa, the hollow block 8400 / 60000 = 0.14 MPa.
    h.fd = top == 2 ? 0 : 8.4e3 / bedArea;
    const double full = 1000 * u.tu * u.tu / 6;
    const double b = u.ts / u.tu;
    // The bracket equals 1 - (1 - 2b)^3, the full section less its hollow core. For the block b =
    // 30 / 190 = 0.158, which leaves about 0.68 of the full modulus.
    h.Zd = u.solid ? full : full * (6 * b - 12 * b * b + 8 * b * b * b);
    // The overlap counts against both depth and height and is capped at 1. An overlap of 115 mm on
    // the solid brick gives 1, while 20 mm gives 20 / 110 = 0.18.
    h.Kp = std::min({so / u.tu, so / u.hu, 1.0});
    // The lowest of three terms governs. With Kp = 1 the solid brick takes the third, 0.278 x Zd,
    // which is free of Kp. With a 20 mm overlap the first falls to about 0.135 x Zd and takes
    // over, and with no overlap the first two are zero.
    h.Mch = std::min({2 * phi * h.Kp * std::sqrt(u.fmt) * (1 + h.fd / u.fmt) * h.Zd,
                      4 * phi * h.Kp * std::sqrt(u.fmt) * h.Zd, phi * (0.44 * u.fut + 0.56 * u.fmt) * h.Zd});
    const bool freeSide = left == 2 || right == 2;
    // A free side leaves one supported side, so the whole length counts; otherwise half of it
    // does. The height below follows the same rule with a free top.
    h.Ld = freeSide ? L : L / 2;
    h.Hd = top == 2 ? H : H / 2;
    h.G = 2 * (u.hu + tj) / (u.lu + tj);
    // For the 2400 x 4000 supported wall G = 2 x 86 / 240 = 0.717, so alpha = 0.717 x 2000 / 1200
    // = 1.19.
    h.alpha = h.G * h.Ld / h.Hd;
    const double rf1 = left == 1, rf2 = right == 1;
    const double c = 1 + 1 / (h.G * h.G);
    // The formula changes at alpha = 1, where both branches give 1.5, so there is no jump. The
    // worked wall with alpha = 1.19 gets 1.66.
    h.af = h.alpha <= 1 ? 3 / (3 - h.alpha) : 3 * h.alpha * h.alpha / (3 * h.alpha - 1);
    // Without a free side the two side restraints are averaged. The 2000 mm wall with both sides
    // restrained has alpha = 0.597 and gets 1 + 1 - 0.597 = 1.403; a long wall drops the 1 - alpha
    // part.
    h.k1 = freeSide ? rf1 : (h.alpha <= 1 ? (rf1 + rf2) / 2 + 1 - h.alpha : (rf1 + rf2) / 2);
    h.k2 = h.alpha <= 1 ? c * h.alpha : c;
    h.B = (u.hu + tj) / std::sqrt(h.G * h.G + 1);
    const double D = std::sqrt(1 + h.G * h.G) * (u.lu + tj);
    // Three formulas for Zt: hollow units work through their shells, solid ones depend on whether
    // the depth or B is larger. SolidUnit has B = 86 / 1.23 = 69.9 mm, less than its 110 mm depth,
    // so it takes the last one.
    if (!u.solid)
        h.Zt = 2 * h.B * u.ts * (h.B * u.ts / (1.5 * h.B + 0.9 * u.ts) + u.tu - u.ts) / D;
    else if (u.tu <= h.B)
        h.Zt = 2 * h.B * h.B * u.tu * u.tu / ((3 * h.B + 1.8 * u.tu) * D);
    else
        h.Zt = 2 * h.B * h.B * u.tu * u.tu / ((3 * u.tu + 1.8 * h.B) * D);
    h.Mcd = 2.25 * phi * std::sqrt(u.fmt) * h.Zt * 1e-3; // N.mm/mm to kN.m/m
    const double LdM = h.Ld / 1000;
    // Moments in kN.m per metre divided by a length in metres squared give kPa. The worked wall
    // has k1 = 0, so its 1.295 kPa comes from the diagonal term alone: 2 x 1.657 / 4 x 2.947 x
    // 0.530.
    h.Wd = 2 * h.af / (LdM * LdM) * (h.k1 * h.Mch * 1e-6 + h.k2 * h.Mcd);
    return h;
}

// These repeat the two units of catalogue() in the field order of Unit. The hand results stop
// matching if either side is edited alone.
const Unit SolidUnit{76, 230, 110, 0, 0.2, 0.8, true};
const Unit HollowUnit{190, 390, 190, 30, 0.2, 0.8, false};

} // namespace

// Walks one wall object through marks with full, missing and unreadable data, then a brick object
// through found and unknown types. The order matters, because each load must also clear what the
// previous one left behind.
TEST(BrickWallFiles, MarksDefaultsAndTheCatalogueFromConfigparser)
{
    TestFolder folder;
    // W2 is complete, W10 has few keys and a wind load that is no number, W1 is null and the last
    // mark is blank. The blank one must not reach the list.
    QJsonObject marks{{"W2", wallKeys(Solid, 2400, 4000, 115, 1, 1, 2, 2, 0.75)},
                      {"W10", QJsonObject{{"Description", "Bare"}, {"AppliedWindLoad", "lots"}}},
                      {"W1", QJsonValue()},
                      {"   ", QJsonValue()}};
    // toObject() returns a copy, so the extended mark has to be stored back into marks below. The
    // degree sign in the notes checks that text beyond ASCII survives the round trip.
    QJsonObject w2 = marks["W2"].toObject();
    w2["Notes"] = "Fence \u00b0 line";
    w2["DateMarkCreated"] = "45000.5";
    marks["W2"] = w2;
    writeFiles(folder, QJsonObject{{"catalogue", catalogue()}, {"marks", marks}});
    TBrickWallData wall;
    QStringList list;
    wall.GetAllMarks(folder.path(), Job, 1, list);
    // W10 comes after W2, so the names are ordered by number and not character by character.
    EXPECT_EQ(list, (QStringList{"W1", "W2", "W10"}));
    wall.GetAllMarks(folder.path(), Job, 0, list);
    EXPECT_EQ(list.size(), 3);
    wall.Load(folder.path(), Job, 1, QStringLiteral("W2"));
    // This is a reference to the wall's own record, so the later loads show through r without
    // fetching it again.
    const TBrickWallRecord& r = wall.BrickWallRecord;
    EXPECT_EQ(r.BrickType, Solid);
    EXPECT_EQ(r.Height, 2400);
    EXPECT_EQ(r.Length, 4000);
    EXPECT_EQ(r.NumberOfSkins, 2);
    EXPECT_EQ(r.Cavity, 50);
    EXPECT_EQ(r.BrickOverlap, 115);
    EXPECT_EQ(r.tj, 10);
    EXPECT_EQ(r.TopEdgeRestraint, 1);
    EXPECT_EQ(r.RightEdgeRestraint, 2);
    EXPECT_DOUBLE_EQ(r.AppliedWindLoad, 0.75);
    EXPECT_EQ(r.Notes, QStringLiteral("Fence \u00b0 line"));
    EXPECT_DOUBLE_EQ(r.DateMarkCreated, 45000.5);
    // a mark without a section, and one with a value that is no number
    wall.Load(folder.path(), Job, 1, QStringLiteral("W1"));
    // The values asserted here are the defaults, and they differ from those of W2, so anything
    // left over from the earlier load would show up.
    EXPECT_EQ(r.Height, 100);
    EXPECT_EQ(r.Length, 100);
    EXPECT_EQ(r.NumberOfSkins, 1);
    EXPECT_EQ(r.Cavity, 10);
    EXPECT_EQ(r.BrickOverlap, 0);
    EXPECT_EQ(r.tj, 8);
    EXPECT_TRUE(r.BrickType.isEmpty());
    EXPECT_EQ(r.TopEdgeRestraint, 0);
    wall.Load(folder.path(), Job, 1, QStringLiteral("W10"));
    EXPECT_EQ(r.Description, QStringLiteral("Bare"));
    EXPECT_EQ(r.AppliedWindLoad, 0);
    // an empty mark takes the first of the list
    wall.Load(folder.path(), Job, 1, QString());
    EXPECT_EQ(wall.GetMark(), QStringLiteral("W1"));
    // the verdict marks the data changed only when it changes
    wall.PutCalculatedOk(false);
    // The verdict was already false after the load, so putting false again must leave the data
    // unchanged.
    EXPECT_FALSE(wall.DataChanged);
    wall.PutCalculatedOk(true);
    EXPECT_TRUE(wall.DataChanged);

    TBrickTypeData brick;
    brick.Load(folder.path(), Hollow);
    EXPECT_TRUE(brick.GetFound());
    EXPECT_EQ(brick.GetBrickHeight(), 190);
    EXPECT_EQ(brick.GetBrickFaceShellThickness(), 30);
    EXPECT_DOUBLE_EQ(brick.Getfuc(), 15);
    EXPECT_FALSE(brick.GetSolid_or_Core_Units());
    // The same object held the hollow block a moment ago. An unknown type must reset its sizes and
    // strengths to zero and its kind to solid.
    brick.Load(folder.path(), QStringLiteral("Adobe"));
    EXPECT_FALSE(brick.GetFound());
    EXPECT_EQ(brick.GetBrickDepth(), 0);
    EXPECT_EQ(brick.Getfmt(), 0);
    EXPECT_TRUE(brick.GetSolid_or_Core_Units());
    // the shipped catalogue holds a solid brick and a hollow block
    const QString shipped = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    brick.Load(shipped, QStringLiteral("Solid Clay Brick 230x110x76"));
    EXPECT_TRUE(brick.GetFound());
    EXPECT_TRUE(brick.GetSolid_or_Core_Units());
    EXPECT_EQ(brick.GetBrickDepth(), 110);
    brick.Load(shipped, QStringLiteral("Hollow Concrete Block 390x190x190"));
    EXPECT_TRUE(brick.GetFound());
    EXPECT_FALSE(brick.GetSolid_or_Core_Units());
    EXPECT_EQ(brick.GetBrickFaceShellThickness(), 30);
}

// Loads each wall from files, calculates it and compares every intermediate value with byHand, so
// a mismatch points to the step that went wrong and not just to the final pressure.
TEST(BrickWallCalculation, EveryRestraintCaseAgainstTheHandComputation)
{
    struct Case {
        const char* name;
        bool hollow;
        int H, L, so, top, left, right, skins;
        double applied;
    };
    // The cases pick different branches: alpha is 0.60 for the short wall and the free top, and
    // above 1 for the supported 4000 mm walls. The hollow block has G = 1 and k1 = 0.5 from its
    // one restrained side.
    const Case cases[] = {
        {"simply supported", false, 2400, 4000, 115, 0, 0, 0, 1, 0.5},
        {"short, both sides rotationally restrained", false, 2400, 2000, 115, 0, 1, 1, 1, 0.5},
        {"free top", false, 2400, 4000, 115, 2, 0, 0, 1, 0.5},
        {"right edge free, left restrained", false, 2400, 4000, 115, 0, 1, 2, 1, 0.5},
        {"left edge free, right restrained", false, 2400, 4000, 115, 0, 2, 1, 1, 0.5},
        {"small overlap: the first term governs Mch", false, 2400, 4000, 20, 0, 0, 0, 1, 0.1},
        {"no overlap: torsion alone", false, 2400, 4000, 0, 0, 0, 0, 1, 0.1},
        {"hollow block", true, 2800, 6000, 195, 1, 0, 1, 1, 0.5},
        {"two skins", false, 2400, 4000, 115, 0, 0, 0, 2, 2.2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TestFolder folder;
        const QString type = k.hollow ? Hollow : Solid;
        writeFiles(folder, QJsonObject{{"catalogue", catalogue()},
                                       {"marks", QJsonObject{{"W", wallKeys(type, k.H, k.L, k.so, k.top, k.left,
                                                                            k.right, k.skins, k.applied)}}}});
        TBrickWallData wall;
        wall.Load(folder.path(), Job, 0, QStringLiteral("W"));
        TBrickCalculatedData r;
        ScriptedPrompts prompts;
        CalculateBrickWall(r, wall, folder.path());
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'\n').toStdString();
        const Unit& u = k.hollow ? HollowUnit : SolidUnit;
        const Hand h = byHand(u, k.H, k.L, k.so, 10, k.top, k.left, k.right);
        // The tolerance is relative for values above 1 and absolute below that, since the two
        // computations may round differently and some results, such as k1, can be exactly zero.
        auto near = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b)); };
        EXPECT_FALSE(r.GetCalculationError());
        EXPECT_DOUBLE_EQ(r.GetAg(), u.hu * u.tu);
        EXPECT_TRUE(near(r.Getlittlefd(), h.fd)) << r.Getlittlefd() << " " << h.fd;
        EXPECT_TRUE(near(r.GetZd(), h.Zd));
        EXPECT_EQ(r.GetZu(), r.GetZd());
        EXPECT_EQ(r.GetZp(), r.GetZd());
        EXPECT_TRUE(near(r.GetKp(), h.Kp));
        EXPECT_TRUE(near(r.GetMch(), h.Mch)) << r.GetMch() << " " << h.Mch;
        EXPECT_TRUE(near(r.GetLd(), h.Ld));
        EXPECT_TRUE(near(r.GetHd(), h.Hd));
        EXPECT_TRUE(near(r.GetG(), h.G));
        EXPECT_TRUE(near(r.GetSlopeFactor(), h.alpha));
        EXPECT_TRUE(near(r.Getaf(), h.af)) << r.Getaf() << " " << h.af;
        EXPECT_TRUE(near(r.Getk1(), h.k1)) << r.Getk1() << " " << h.k1;
        EXPECT_TRUE(near(r.Getk2(), h.k2));
        EXPECT_TRUE(near(r.GetB(), h.B));
        EXPECT_TRUE(near(r.GetZt(), h.Zt)) << r.GetZt() << " " << h.Zt;
        EXPECT_TRUE(near(r.GetMcd(), h.Mcd));
        EXPECT_TRUE(near(r.GetWd(), h.Wd)) << r.GetWd() << " " << h.Wd;
        // The skins share the load equally. Two solid skins carry 2 x 1.295 = 2.59 kPa, so the
        // last case passes with 2.2 kPa applied.
        EXPECT_EQ(wall.GetCalculatedOk(), k.skins * h.Wd >= k.applied);
    }
}

// Pins byHand itself to figures worked out separately, so that an error there cannot hide in the
// comparisons of the other tests. It then brackets the capacity of two skins from both sides.
TEST(BrickWallCalculation, TheWorkedSolidWallAndTheSkinsVerdict)
{
    // 2400 x 4000 simply supported, half-brick overlap: the third term of
    // Mch governs, 0.6 (0.44 x 0.8 + 0.56 x 0.2) x 1000 x 110^2 / 6
    const Hand h = byHand(SolidUnit, 2400, 4000, 115, 10, 0, 0, 0);
    EXPECT_NEAR(h.Mch, 0.6 * 0.464 * 1000 * 110 * 110 / 6.0, 1e-6);
    EXPECT_NEAR(h.fd, 8.4 / 110, 1e-12); // 8.4 kN over a metre of a 110 mm bed
    EXPECT_NEAR(h.Wd, 1.295, 1e-3);
    TestFolder folder;
    writeFiles(folder, QJsonObject{{"catalogue", catalogue()},
                                   {"marks", QJsonObject{{"A", wallKeys(Solid, 2400, 4000, 115, 0, 0, 0, 2, 2.5)},
                                                         {"B", wallKeys(Solid, 2400, 4000, 115, 0, 0, 0, 2, 2.7)}}}});
    TBrickWallData wall;
    // One result object serves both walls on purpose of the comparison: 2.5 kPa lies below the
    // 2.59 kPa capacity and 2.7 kPa above it, and the second verdict must replace the first.
    TBrickCalculatedData r;
    wall.Load(folder.path(), Job, 0, QStringLiteral("A"));
    CalculateBrickWall(r, wall, folder.path());
    EXPECT_TRUE(wall.GetCalculatedOk()); // 2 x 1.295 carries 2.5 kPa
    wall.Load(folder.path(), Job, 0, QStringLiteral("B"));
    CalculateBrickWall(r, wall, folder.path());
    EXPECT_FALSE(wall.GetCalculatedOk());
}

// Feeds zero sizes and an unknown brick type into the calculation and expects the exact messages
// in the order of the steps. A failed step sets the error flag but does not end the run, which is
// why one wall can give several messages.
TEST(BrickWallCalculation, FailingStepsSayWhyAndGiveNoVerdict)
{
    QJsonObject cat = catalogue();
    // A hollow unit with zero depth makes the shell ratio impossible to form, so Zd fails before
    // Kp does.
    cat["Shell-less"] = QJsonObject{{"BrickHeight", 190}, {"BrickWidth", 390}, {"BrickDepth", 0},
                                    {"BrickFaceShellThickness", 0}, {"fmt", "0.2"}, {"fut", "0.8"},
                                    {"Solid_or_Core_Units", 0}};
    // With no height or length, G divides by the joint alone. The case using this unit sets tj to
    // 0, which makes that divisor zero as well.
    cat["Flat"] = QJsonObject{{"BrickHeight", 0}, {"BrickWidth", 0}, {"BrickDepth", 110}, {"fmt", "0.2"},
                              {"fut", "0.8"}};
    struct Case {
        const char* name;
        QString type;
        int H, L, tj, top;
        QStringList messages;
    };
    // A free top takes fd as 0 without dividing by the bed area, so the message about Ad appears
    // for the unknown type only when the top is supported.
    const Case cases[] = {
        {"missing brick type, free top", "Adobe", 2400, 4000, 10, 2,
         {"The brick type \"Adobe\" was not found in the brick catalogue",
          "The brick depth was found to be 0 when calculating Kp", "F'mt was found to be zero when calculating Mch"}},
        {"missing brick type, supported top", "Adobe", 2400, 4000, 10, 0,
         {"The brick type \"Adobe\" was not found in the brick catalogue",
          "The bedded area Ad was found to be zero when calculating fd",
          "The brick depth was found to be 0 when calculating Kp", "F'mt was found to be zero when calculating Mch"}},
        {"hollow unit of no depth", "Shell-less", 2400, 4000, 10, 2,
         {"The brick depth was found to be 0 when calculating Zd",
          "The brick depth was found to be 0 when calculating Kp"}},
        {"unit of no height or length", "Flat", 2400, 4000, 0, 2,
         {"The brick height was found to be 0 when calculating Kp",
          "The brick length was found to be zero when calculating G",
          "A divide by zero was encountered when calculating Zt"}},
        {"no height", Solid, 0, 4000, 10, 0,
         {"The Hd was found to be zero when calculating the slope factor"}},
        {"no length", Solid, 2400, 0, 10, 0,
         {"The slope factor or G was found to be zero when calculation the Aspect Factor, K1 and K2",
          "The length of the brick wall was found to be zero when calculating Wd"}},
        {"no height nor length", Solid, 0, 0, 10, 0,
         {"The Hd was found to be zero when calculating the slope factor",
          "The brick wall height was found to be zero when calculating Wd"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TestFolder folder;
        QJsonObject keys = wallKeys(k.type, k.H, k.L, 115, k.top, 0, 0, 1, 0.0);
        // Replaces the fixed joint of wallKeys, so that a case can take it down to zero.
        keys["tj"] = k.tj;
        writeFiles(folder, QJsonObject{{"catalogue", cat}, {"marks", QJsonObject{{"W", keys}}}});
        TBrickWallData wall;
        wall.Load(folder.path(), Job, 0, QStringLiteral("W"));
        TBrickCalculatedData r;
        ScriptedPrompts prompts;
        CalculateBrickWall(r, wall, folder.path());
        // Lists are compared whole, so an extra, missing or reordered message fails the case.
        EXPECT_EQ(prompts.texts(), k.messages) << prompts.texts().join(u'|').toStdString();
        EXPECT_TRUE(r.GetCalculationError());
        // an applied pressure of 0 is carried by any Wd: the fallback is no pass
        EXPECT_FALSE(wall.GetCalculatedOk());
    }
    // the missing type's fallbacks, the rest completing (G = 2 with tj > 0)
    TestFolder folder;
    writeFiles(folder, QJsonObject{{"catalogue", cat},
                                   {"marks", QJsonObject{{"W", wallKeys("Adobe", 2400, 4000, 115, 2)}}}});
    TBrickWallData wall;
    wall.Load(folder.path(), Job, 0, QStringLiteral("W"));
    TBrickCalculatedData r;
    ScriptedPrompts prompts;
    CalculateBrickWall(r, wall, folder.path());
    EXPECT_EQ(r.GetKp(), 0);
    EXPECT_EQ(r.GetMch(), 1.0);
    // With the unit sizes at zero and a 10 mm joint, G = 2 x 10 / 10 = 2. The calculation
    // therefore goes on past the failed steps.
    EXPECT_EQ(r.GetG(), 2.0);
}

namespace {

// The job's marks printed on the recording canvas; each printed line's
// pieces joined across the line.
QStringList printJob(const TestFolder& folder, bool colour, PrintoutRecordingCanvas& c)
{
    ensureApp();
    // Clears the state kept by the unit before printing, so that an earlier printout in the same
    // process does not influence this one.
    NewKelvraGraf::ResetUnitState();
    TKelvraSystemData S(folder.path());
    S.PutLastFileDetails(folder.path(), Job);
    S.PutPrintSetInOrder(1);
    S.PutPrintColor(colour);
    TClientData client;
    PrintoutRecordingCanvas m;
    QFont f = c.font();
    f.setPointSize(8);
    c.setFont(f);
    m.setFont(f);
    TBrickWallData wall;
    TBrickCalculatedData results;
    KXCanvas* out = &c;
    ScriptedPrompts prompts;
    PrintBrickWallResults(out, m, nullptr, nullptr, 0, folder.path(), folder.path(), client, S, wall, results);
    // a piece right of the last one and near its height (a sub- or
    // superscript, a piece in the symbol font) goes on with its line
    QStringList lines;
    // lineY stays at the first piece of a line, while lastX follows the latest piece. A raised or
    // lowered piece thus does not shift the height that the next one is measured against.
    int lineY = 0, lastX = 0;
    for (const auto& t : c.texts) {
        // A new line starts on a height difference of more than 20 units or a step back to the
        // left. Joining turns a superscript into ordinary text, so 10 to the power 6 reads as
        // "106" in the expectations below.
        if (lines.isEmpty() || std::abs(t.y - lineY) > 20 || t.x < lastX) {
            lines << t.text;
            lineY = t.y;
        } else {
            lines.last() += t.text;
        }
        lastX = t.x;
    }
    return lines;
}

} // namespace

TEST(BrickWallPrintout, TheInputAndTheProcedureOfEachMark)
{
    TestFolder folder;
    // The right restraint of 7 is no known code and must print as "Not Set".
    QJsonObject a = wallKeys(Solid, 2400, 4000, 115, 0, 1, 7, 1, 0.5);
    a["Description"] = "Boundary wall";
    a["Notes"] = "Piers by others";
    writeFiles(folder, QJsonObject{{"catalogue", catalogue()},
                                   {"marks", QJsonObject{{"W1", a},
                                                         {"W2", wallKeys(Solid, 2400, 4000, 115, 0, 0, 0, 2, 2.7)}}}});
    PrintoutRecordingCanvas c;
    QStringList t = printJob(folder, true, c);
    // a third mark of a type not in the catalogue, printed with the second
    TestFolder other;
    writeFiles(other, QJsonObject{{"catalogue", catalogue()},
                                  {"marks", QJsonObject{{"W3", wallKeys("Adobe", 2400, 4000, 115, 2)}}}});
    PrintoutRecordingCanvas third;
    t += printJob(other, true, third);
    SCOPED_TRACE(t.join(u'\n').toStdString());
    TKelvraSystemData S{QString()};
    using namespace Kelvracompsystemdatadlg;
    EXPECT_TRUE(t.contains(QStringLiteral("MARK : W1")));
    EXPECT_TRUE(t.contains(QStringLiteral("Boundary wall")));
    EXPECT_TRUE(t.contains(QStringLiteral("NOTE : Piers by others")));
    EXPECT_TRUE(t.contains(QStringLiteral("Type of brick : ") + Solid));
    EXPECT_TRUE(t.contains(QStringLiteral("with height of 76 mm, width of 230 mm and depth of 110 mm.")));
    EXPECT_TRUE(t.contains(QStringLiteral("f'mt = ") + GetStressString(S, 0.2) + QStringLiteral(" MPa, f'uc = ") +
                           GetStressString(S, 20) + QStringLiteral(" MPa,  f'ut = ") + GetStressString(S, 0.8) +
                           QStringLiteral(" MPa")));
    EXPECT_TRUE(t.contains(QStringLiteral("brick is a solid")));
    EXPECT_TRUE(t.contains(QStringLiteral("Single skin brick wall with height of 2400 mm and length of 4000 mm")));
    EXPECT_TRUE(t.contains(QStringLiteral("2 skin brick wall with height of 2400 mm and length of 4000 mm and cavity "
                                          "of 50 mm")));
    EXPECT_TRUE(t.contains(QStringLiteral("   Top Restraint Condition : Simply Supported")) ||
                t.contains(QStringLiteral("Top Restraint Condition : Simply Supported")));
    EXPECT_TRUE(t.contains(QStringLiteral("Left Restraint Condition : Rotationally Restrained")));
    EXPECT_TRUE(t.contains(QStringLiteral("Right Restraint Condition : Not Set")));
    EXPECT_TRUE(t.contains(QStringLiteral("Bricks overlap 115 mm")));
    EXPECT_TRUE(t.contains(QStringLiteral("Calculate allowable brick wall lateral wind pressure according to AS3700-1998")));
    // The right side is passed as 0 in place of 7; byHand tests just for 1 and 2, so both give the
    // same numbers.
    const Hand h = byHand(SolidUnit, 2400, 4000, 115, 10, 0, 1, 0);
    EXPECT_TRUE(t.contains(QStringLiteral("With Zd = Zu = Zp = ") + GetInertiaString(S, h.Zd / 1e6) +
                           QStringLiteral("x106 mm3 and fd = ") + GetStressString(S, h.fd) +
                           QStringLiteral(" MPa (cl. 7.4.3.3)")));
    // The "f" is the phi of the symbol font, and the backslash in later lines is its "therefore"
    // sign; the canvas records the plain characters.
    EXPECT_TRUE(t.contains(QStringLiteral("kp = 1.0 (cl 7.4.3.4),  f = 0.60 (cl 4.4)")));
    EXPECT_TRUE(t.contains(QStringLiteral("Gives Mch = ") + GetMomentString(S, h.Mch / 1e6) +
                           QStringLiteral("x106 N.mm (cl. 7.4.3.2)")));
    EXPECT_TRUE(t.contains(QStringLiteral("gives Zt = ") + GetInertiaString(S, h.Zt) +
                           QStringLiteral(" mm3  (eqn. 7.4.4.2(4))")));
    EXPECT_TRUE(t.contains(QStringLiteral("\\ Mcd = ") + GetMomentString(S, h.Mcd) +
                           QStringLiteral("x106 N.mm (eqn 7.4.4.2(2))")));
    EXPECT_TRUE(t.contains(QStringLiteral("and with Rf1 = 1, Rf2 = 0")));
    EXPECT_TRUE(t.contains(QStringLiteral("\\ wd = ") + GetStressString(S, h.Wd) +
                           QStringLiteral(" kPa  (eqn. 7.4.4.2(1))")));
    EXPECT_TRUE(t.contains(QStringLiteral("\\ wd = ") + GetStressString(S, byHand(SolidUnit, 2400, 4000, 115, 10, 0, 0, 0).Wd) +
                           QStringLiteral(" kPa per skin  (eqn. 7.4.4.2(1))")));
    EXPECT_TRUE(t.contains(QStringLiteral("Applied Lateral Wind Pressure = ") + GetStressString(S, 0.5) +
                           QStringLiteral(" kPa < wd")));
    // W2 has two skins, so its 2.7 kPa is set against 2 x 1.295 = 2.59 kPa and fails.
    EXPECT_TRUE(t.contains(QStringLiteral("Applied Lateral Wind Pressure = ") + GetStressString(S, 2.7) +
                           QStringLiteral(" kPa > 2 x wd")));
    const auto* ok = c.firstText(QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->bold);
    EXPECT_EQ(ok->colour, QColor(Qt::green));
    const auto* failed = c.firstText(QStringLiteral("FAILED"));
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->colour, QColor(Qt::red));
    ASSERT_NE(third.firstText(QStringLiteral("NOT CALCULATED")), nullptr);
    EXPECT_EQ(third.firstText(QStringLiteral("NOT CALCULATED"))->colour, QColor(Qt::red));
    // a separator before the second mark only
    int separators = 0;
    // Counts horizontal lines drawn with a pen of width 2. Canvas c holds two marks, so one
    // separator is expected; the third mark was printed on its own canvas.
    for (const auto& l : c.lines)
        separators += l.pen.width() == 2 && l.from.y() == l.to.y() ? 1 : 0;
    EXPECT_EQ(separators, 1);
}

// Prints six marks into a real PDF and examines the file with qpdf and pdftotext, which both have
// to be installed where the test runs.
TEST(BrickWallPrintout, ManyMarksToPdfOverNewPages)
{
    ensureApp();
    TestFolder folder;
    QJsonObject marks;
    // Odd marks are solid with two skins, even ones hollow with one. BW5, for example, is 5500 mm
    // long with its top and right side free.
    for (int i = 1; i <= 6; ++i)
        marks[QStringLiteral("BW%1").arg(i)] =
            wallKeys(i % 2 ? Solid : Hollow, 2400, 3000 + 500 * i, 115, i % 3, 0, i % 3, 1 + i % 2, 0.8);
    writeFiles(folder, QJsonObject{{"catalogue", catalogue()}, {"marks", marks}});
    TKelvraSystemData S(folder.path());
    S.PutLastFileDetails(folder.path(), Job);
    S.PutPrintSetInOrder(1);
    TClientData client;
    client.PutJob(QStringLiteral("Hillside Pavilion"));
    const QString file = folder.file(QStringLiteral("bricks.pdf"));
    {
        // The inner block ends the document's life before the outside tools open the file, and
        // close() is asserted so that an unfinished file is not examined.
        KXPdfDocument pdf(file);
        KXFont font;
        S.GetFontRec(font);
        KXCanvas* c = &NewKelvraGraf::SetPDFNewPage(pdf, false, font);
        PrintoutRecordingCanvas m(KXCanvas::Target::Pdf);
        TBrickWallData wall;
        TBrickCalculatedData results;
        ScriptedPrompts prompts;
        PrintBrickWallResults(c, m, &pdf, nullptr, 0, folder.path(), folder.path(), client, S, wall, results);
        EXPECT_TRUE(prompts.texts().isEmpty());
        ASSERT_TRUE(pdf.close());
        EXPECT_GE(pdf.pageCount(), 2);
    }
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
    check.waitForFinished(60000);
    // qpdf exits with 0 when it finds neither errors nor warnings.
    EXPECT_EQ(check.exitCode(), 0);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    text.waitForFinished(60000);
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    SCOPED_TRACE(out.toStdString());
    // Setting BRICK_PDF to a path keeps a copy for viewing. The old file is removed first because
    // QFile::copy does not overwrite, and the copy is made before the text checks, so it remains
    // when they fail.
    const QByteArray keep = qgetenv("BRICK_PDF");
    if (!keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(file, QString::fromLocal8Bit(keep));
    }
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(out.contains(QStringLiteral("MARK : BW%1").arg(i))) << i;
    // One heading per mark: a page break must neither lose nor repeat it.
    EXPECT_EQ(out.count(QStringLiteral("BRICK WALL CALCULATION PROCEDURE")), 6);
    EXPECT_TRUE(out.contains(QStringLiteral("brick is a hollow unit with a shell thickness of 30 mm")));
    EXPECT_TRUE(out.contains(QStringLiteral("Hillside Pavilion")));
}
