/*
 * Paints joist area pictures into an off-screen image and drives their zoom, picking and menu
 * rules against a small job, checking pixels, stored records and message texts. PictureJob builds
 * the job and its joist layout, paint() draws through JoistAreaPicture, and ScriptedPicture
 * replaces the plan searches where a test needs to dictate what a click finds. Painting sets the
 * frame and the screen points, so tests that click on or sample a plan point paint first and read
 * the points afterwards. The job data works on a current record, which is why areas, services,
 * posts and beams are selected again before they are read.
 */
#include "takeoff/dialogs/JoistAreaPictureRules.h"

#include "core/print/KXPainterCanvas.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "takeoff/dialogs/JoistAreaPicture.h"
#include "takeoff/dialogs/ParallelSupportRules.h"
#include "takeoff/dialogs/tests/DialogsJobFixture.h"
#include "takeoff/outputs/TakeOffJoistLayout.h"
#include "takeoff/tests/WallExtents.h"
#include "testsupport/ScriptedPrompts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "takeoff/outputs/TakeOffOutputsObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Holds the application that the tests share and deletes it in TearDown, when the test run ends,
// rather than leaving it to static destruction. The googletest framework owns the environment
// object itself once it is registered.
class PictureApp final : public ::testing::Environment {
public:
    explicit PictureApp(QGuiApplication* App) : m_app(App) {}
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

private:
    QGuiApplication* m_app;
};

void ensureApp()
{
    // Qt allows one application object per process, so an existing one is used as it is, and later
    // calls return here.
    if (QCoreApplication::instance())
        return;
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // must outlast this function; locals on the stack would dangle.
    static int argc = 1;
    static char name[] = "takeoff_dialogs_tests";
    static char* argv[] = {name, nullptr};
    ::testing::AddGlobalTestEnvironment(new PictureApp(new QGuiApplication(argc, argv)));
}

// TColor holds red in the lowest byte and blue in the highest, the reverse of the usual RGB
// notation: 0x0000FF is compared with QColor(255, 0, 0) below, and 0xFF0000 with QColor(0, 0,
// 255).
constexpr TColor Red = 0x0000FF;     // external walls
constexpr TColor Green = 0x008000;   // joists
constexpr TColor Blue = 0xFF0000;    // posts

// The 12 x 9 m box of walls with a joist area: over the whole box, or W x
// H in its corner at the origin (its bottom side on the bottom wall, its
// left side on the left wall); the joists at 450 centres running up the
// plan.
struct PictureJob {
    DialogsJob j{1};
    int area = 0;
    int bottomWall = 0;
    int leftWall = 0;

    // With no arguments the area takes its sides from the walls themselves. A given W must come
    // with an H, since W alone decides which branch runs.
    explicit PictureJob(int W = 0, int H = 0)
    {
        const QList<TWallData>& walls = j.job.GetTakeoffWallData().GetStartExternalWall(1);
        bottomWall = walls[0].SearchMark;
        leftWall = walls[3].SearchMark;
        QStringList extents;
        if (W == 0) {
            extents = wallExtents(walls);
        } else {
            // Each side reads mark, start x and y, end x and y, then 0. The sides run
            // counterclockwise from the origin, each starting where the last one ended, and -1
            // marks a side that lies on no wall. For 6000 x 4000 the second is "-1 6000 0 6000
            // 4000 0".
            extents << QStringLiteral("%1 0 0 %2 0 0").arg(bottomWall).arg(W)
                    << QStringLiteral("-1 %1 0 %1 %2 0").arg(W).arg(H)
                    << QStringLiteral("-1 %1 %2 0 %2 0").arg(W).arg(H)
                    << QStringLiteral("%1 0 %2 0 0 0").arg(leftWall).arg(H);
        }
        TDefaultJoistData defaults;
        TTimberPropertiesRecord material;
        material.Material = "Radiata Pine";
        // The returned mark identifies the area from here on; the area must be made current before
        // the spacing and angle are put, because those setters name no area.
        area = j.job.AddNewJoistArea(1, extents, defaults, material);
        joists().SetJoistData(area, 1);
        joists().PutJoistSpacing(450);
        joists().PutJoistAngle(90);
        // Half of the 450 spacing.
        record().FirstJoistOffSetDistance = 225;
        // the joists are drawn in the area's own line style
        record().LineColor = Green;
        record().LineThickness = 1;
        // Lays the joists out from the values set above, so it comes after them. It fills the
        // joist points that the tests compare with the picture.
        CalculateJoistLayOut(mct_Australia, j.job, 1, j.folder.path(), j.folder.path(), QString(), defaults,
                             &record());
        TTakeoffSystemdata& s = j.session.TakeoffSettings;
        s.PutExtWallColor(Red);
        s.PutIntWallColor(Red);
        s.PutJoistColor(Green);
        s.PutPostColor(Blue);
    }
    TTakeJoistData& joists() { return j.job.GetJoistData(); }
    // Selects the area each time, since other calls may have made a different record current, and
    // returns the job's own record rather than a copy: tests both write through it and see what
    // the rules stored.
    TJoistData& record()
    {
        joists().SetJoistData(area, 1);
        return *joists().GetJoistDataPtr();
    }
};

// Paints the area once into a new image of the given size. The rules object is changed by this:
// its frame, and the screen points in the job, then belong to this size, so a click must use
// coordinates from the latest paint.
QImage paint(JoistAreaPictureRules& rules, QSize size)
{
    // Text cannot be drawn without a QGuiApplication, so it has to exist before the painter does.
    ensureApp();
    QImage picture(size, QImage::Format_RGB32);
    // Gray differs from the white ground that the picture paints, so a test can tell an untouched
    // image from a painted one.
    picture.fill(Qt::gray);
    QPainter painter(&picture);
    KXPainterCanvas canvas(&picture, &painter);
    JoistAreaPicture(rules).Paint(canvas, size);
    return picture;
}

} // namespace

// Recomputes the expected frame by hand and compares it with the one the paint left behind, then
// looks for the wall's colour at the place which that frame predicts. This ties the frame's
// numbers to the pixels really drawn.
TEST(JoistAreaPictureFrame, TheAreaIsScaledAndCentredAndTheJobIsPutBack)
{
    struct Case {
        int W, H, width, height;
    };
    // The height limits the scale in all three, so room is left over only at the sides. The scales
    // are 384/5500, 384/4500 and 484/9500, and Dx comes to 50, 15 and 103.
    const Case cases[] = {{5000, 5000, 500, 400}, {6000, 4000, 600, 400}, {3000, 9000, 400, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2 in %3 x %4").arg(c.W).arg(c.H).arg(c.width).arg(c.height).toStdString());
        PictureJob f(c.W, c.H);
        // Values unlike the area's own, so that the checks after painting can tell restored
        // extents from ones the picture put there for its scaling. The screen colour below serves
        // the same purpose.
        f.j.job.PutExtentXY_(12000, 9000, -300, -200);
        f.j.session.TakeoffSettings.PutScreenColor(0x123456);
        JoistAreaPictureRules rules(f.j.context(1), 1, f.area, 25);
        const QImage picture = paint(rules, QSize(c.width, c.height));

        // border 25 div 3 = 8; the area shown with 500 mm more each way
        const int b = 8;
        // The smaller ratio is taken so that both directions fit. For 5000 x 5000 in 500 x 400
        // that is min(484/5500, 384/5500) = 0.0698 pixels per mm.
        const double s = std::min(double(c.width - 2 * b) / (c.W + 500), double(c.height - 2 * b) / (c.H + 500));
        EXPECT_NEAR(rules.frame().Scale, s, 1e-12);
        // Half of what the scaled area leaves free goes to each side; a direction that is filled
        // gets 0. For 6000 x 4000 in 600 x 400 the width used is 554.67 of 584, and half of the
        // remaining 29.33 rounds to 15.
        const int dx =
            s * (c.W + 500) < c.width - 2 * b ? int(std::lround((c.width - 2 * b - s * (c.W + 500)) / 2)) : 0;
        const int dy =
            s * (c.H + 500) < c.height - 2 * b ? int(std::lround((c.height - 2 * b - s * (c.H + 500)) / 2)) : 0;
        EXPECT_EQ(rules.frame().Dx, dx);
        EXPECT_EQ(rules.frame().Dy, dy);

        // The job and the settings are shared with the rest of the program, so values changed for
        // the picture must not remain after the paint.
        EXPECT_EQ(f.j.job.GetExtentX(), 12000);
        EXPECT_EQ(f.j.job.GetExtentY(), 9000);
        EXPECT_EQ(f.j.job.GetMinX(), -300);
        EXPECT_EQ(f.j.job.GetMinY(), -200);
        EXPECT_EQ(f.j.session.TakeoffSettings.GetScreenColor(), 0x123456);

        // the left wall's face (x = 0 mm) is 500 mm in from the picture's
        // left border, half way up the area
        const int x = b + dx + int(std::lround(s * 500));
        // Plan y grows upwards and picture y downwards, hence the subtraction from the height. In
        // the first case x = 8 + 50 + 35 = 93 and y = 400 - 8 - 0 - 209 = 183.
        const int y = c.height - b - dy - int(std::lround(s * (500 + c.H / 2.0)));
        bool red = false;
        // Rounding may shift the line by one pixel, so the neighbour on each side counts as well.
        for (int px = x - 1; px <= x + 1; ++px)
            red = red || picture.pixelColor(px, y) == QColor(255, 0, 0);
        EXPECT_TRUE(red) << picture.pixelColor(x, y).name().toStdString();
        // the ground is white
        EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::white));
    }
}

TEST(JoistAreaPictureFrame, TheFiveThousandSquareAreaInFiveHundredByFourHundred)
{
    PictureJob f(5000, 5000);
    JoistAreaPictureRules rules(f.j.context(1), 1, f.area, 25);
    // The frame is available from positioning alone, with no image or painter. The width used is
    // 384 of 484 pixels, which leaves 50 on each side, while the height is filled.
    ASSERT_TRUE(rules.PositionPicture(QSize(500, 400)));
    EXPECT_DOUBLE_EQ(rules.frame().Scale, 384.0 / 5500);
    EXPECT_EQ(rules.frame().Dx, 50);
    EXPECT_EQ(rules.frame().Dy, 0);
}

TEST(JoistAreaPictureFrame, TheJoistsAreDrawnWhereTheirPlanPointsLie)
{
    PictureJob f;
    JoistAreaPictureRules rules(f.j.context(1), 1, f.area, 25);
    const QImage picture = paint(rules, QSize(500, 400));
    const TJoistData& a = f.record();
    ASSERT_GT(a.StartJoistPointData.size(), 5);
    // For the whole 12000 x 9000 box the width is the limit: 484/12500 = 0.03872 is below 384/9500
    // = 0.0404. The width is then filled, so dx comes to 0 here.
    const double s = std::min(484.0 / 12500, 384.0 / 9500);
    const int dx = int(std::lround((484 - s * 12500) / 2));
    EXPECT_EQ(rules.frame().Dx, dx);
    int checked = 0;
    for (const TJoistPointData& p : a.StartJoistPointData) {
        // Additional joists are left out of the comparison; the count after the loop makes sure
        // that enough others were checked for the test to mean something.
        if (p.AdditionalJoist)
            continue;
        // plan x to picture x: border 8, centring 50, 500 mm of room
        const int x = 8 + dx + int(std::lround(s * (500 + p.StartActualDisplayPoint.x())));
        EXPECT_NEAR(p.StartScreenPoint.x(), x, 1);
        const QPoint mid = (p.StartScreenPoint + p.EndScreenPoint) / 2;
        bool green = false;
        for (int px = mid.x() - 1; px <= mid.x() + 1; ++px)
            green = green || picture.pixelColor(px, mid.y() + 7) == QColor(0, 128, 0);
        EXPECT_TRUE(green) << p.JoistNumber;
        ++checked;
    }
    EXPECT_GT(checked, 5);
}

// The scripted dialog paints from inside its own call, which is the moment when painting must be
// held back. Once the dialog returns, the suspension is lifted, the picked line is dropped and the
// next paint draws as usual.
TEST(JoistAreaPictureFrame, NothingIsPaintedWhileASupportDialogIsOpen)
{
    PictureJob f;
    ScriptedPrompts prompts;
    JoistAreaPictureRules rules(f.j.context(1), 1, f.area, 25);
    rules.SelectedLine = f.bottomWall;
    QImage during;
    rules.Dialogs.EndSupport = [&](const JoistEndSupportRequest& r) {
        EXPECT_EQ(r.BearingMark, f.bottomWall);
        EXPECT_EQ(r.MemberMark, f.area);
        EXPECT_TRUE(r.Left);
        // the inner skin of the cavity wall
        EXPECT_EQ(r.MaximumBearing, 90);
        during = paint(rules, QSize(200, 200));
        return true;
    };
    rules.BearingConditionsClick();
    // The image stays null unless the dialog handler ran, so this also proves that the click
    // opened the dialog before any pixel is read.
    ASSERT_FALSE(during.isNull());
    // untouched: still the gray the image was filled with
    EXPECT_EQ(during.pixelColor(100, 100), QColor(Qt::gray));
    EXPECT_EQ(during.pixelColor(1, 1), QColor(Qt::gray));
    EXPECT_FALSE(rules.PaintingSuspended);
    EXPECT_EQ(rules.SelectedLine, -1);
    EXPECT_EQ(paint(rules, QSize(200, 200)).pixelColor(1, 1), QColor(Qt::white));
}

// With no handler set for the dialog, the click ends in a message, and painting must not stay
// suspended on that path either.
TEST(JoistAreaPictureFrame, WithoutAnEndSupportDialogTheItemSaysItIsMissing)
{
    PictureJob f;
    ScriptedPrompts prompts;
    JoistAreaPictureRules rules(f.j.context(1), 1, f.area, 25);
    rules.SelectedLine = f.bottomWall;
    rules.BearingConditionsClick();
    EXPECT_EQ(prompts.texts(), QStringList("The end support dialog is not available yet."));
    EXPECT_FALSE(rules.PaintingSuspended);
}

// The factor doubles and halves through 1, 2 and 4. Each click takes the current picture size and
// returns the new one: 498 x 398, 996 x 796, 1992 x 1592. At either limit it returns the size
// unchanged, so a caller can apply the result without checking first.
TEST(JoistAreaPictureZoom, StopsAtOneAndFourAndScrollsOnlyWhileZoomed)
{
    PictureJob f;
    JoistAreaPictureRules rules(f.j.context(1), 1, f.area, 25);
    EXPECT_EQ(rules.ZoomFactor, 1);
    EXPECT_FALSE(rules.ZoomOutEnabled());
    EXPECT_FALSE(rules.Scrolling());
    // A picked joist is dropped on zooming in, which the next check shows.
    rules.SelectedJoist = 3;
    QSize size(498, 398);
    size = rules.ZoomInClick(size);
    EXPECT_EQ(rules.SelectedJoist, -1);
    EXPECT_EQ(size, QSize(996, 796));
    EXPECT_TRUE(rules.Scrolling());
    size = rules.ZoomInClick(size);
    EXPECT_EQ(rules.ZoomFactor, 4);
    EXPECT_EQ(size, QSize(1992, 1592));
    EXPECT_FALSE(rules.ZoomInEnabled());
    EXPECT_EQ(rules.ZoomInClick(size), size);
    EXPECT_EQ(rules.ZoomFactor, 4);
    // The inner call runs first and goes from 4 to 2, the outer one from 2 to 1.
    size = rules.ZoomOutClick(rules.ZoomOutClick(size));
    EXPECT_EQ(rules.ZoomFactor, 1);
    EXPECT_EQ(size, QSize(498, 398));
    EXPECT_FALSE(rules.ZoomOutEnabled());
    EXPECT_FALSE(rules.Scrolling());
    EXPECT_EQ(rules.ZoomOutClick(size), size);
    // The picture is 2 pixels smaller than the scroll box in each direction.
    EXPECT_EQ(JoistAreaPictureRules::PictureForScrollBox(QSize(500, 400)), QSize(498, 398));
}

TEST(JoistAreaPicking, TheNearestWinsAndEqualDistancesKeepBoth)
{
    using C = JoistAreaPictureRules::Candidate;
    struct Case {
        C line, joist, blocking;
        int result;
        bool lineNearest;
        int lineLeft, joistLeft, blockingLeft;
    };
    const Case cases[] = {
        {{12, 3.0}, {5, 3.0}, {}, 12, true, 12, 5, -1},            // equal: both kept, the line answers
        {{12, 4.0}, {5, 2.0}, {}, 5, false, -1, 5, -1},            // the joist is nearer
        {{12, 2.0}, {5, 4.0}, {2, 4.0}, 12, true, 12, -1, -1},     // the line is nearer
        {{}, {5, 6.0}, {2, 1.0}, 2, false, -1, -1, 2},             // the blocking is nearer
        {{}, {5, 1.0}, {2, 1.0}, 5, false, -1, 5, 2},              // equal joist and blocking
        {{}, {}, {}, -1, false, -1, -1, -1},                       // nothing found
    };
    for (const Case& c : cases) {
        C line = c.line, joist = c.joist, blocking = c.blocking;
        // Starts as the opposite of the expected value, so a call that leaves the flag unset fails
        // the test.
        bool lineNearest = !c.lineNearest;
        SCOPED_TRACE(c.result);
        EXPECT_EQ(JoistAreaPictureRules::NearestOf(line, joist, blocking, lineNearest), c.result);
        EXPECT_EQ(lineNearest, c.lineNearest);
        EXPECT_EQ(line.Item, c.lineLeft);
        EXPECT_EQ(joist.Item, c.joistLeft);
        EXPECT_EQ(blocking.Item, c.blockingLeft);
    }
}

// The spans are added up from the start until the distance falls within one. Lengths count without
// their sign: in "-600 3000 -600" the second span ends at 600 + 3000 = 3600, so 3700 lies in the
// third. A distance past the last end answers 1, as 7000 does against a total of 6000.
TEST(JoistAreaPicking, TheSpanOfABlockingRowIsWhereTheClickLies)
{
    struct Case {
        const char* spans;
        double distance;
        int span;
    };
    const Case cases[] = {
        {"2400 3600", 3000, 2}, {"2400 3600", 2000, 1}, {"3000 3000", 4000, 2}, {"3000 3000", 1000, 1},
        {"4200", 3000, 1},      {"2400 3600", 7000, 1}, {"-600 3000", 1000, 2}, {"-600 3000 -600", 3700, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spans) + " at " + std::to_string(c.distance));
        EXPECT_EQ(JoistAreaPictureRules::SpanNumberAt(QString::fromLatin1(c.spans), c.distance), c.span);
    }
}

namespace {

// The plan searches scripted: each click finds the next of the list.
class ScriptedPicture final : public JoistAreaPictureRules {
public:
    using JoistAreaPictureRules::JoistAreaPictureRules;
    // What one click finds; -1 stands for nothing of that kind.
    struct Hit {
        int joist = -1;
        int line = -1;
    };
    QList<Hit> hits;
    // With these spans and the distance below, a first click falls into span 1, as 2000 is less
    // than 2400. A test sets the distance to 3000 to reach span 2.
    QString spans = QStringLiteral("2400 3600");
    double distance = 2000;

protected:
    // Only looks at the current hit and leaves it in the list, because searchLine reads the same
    // entry after it and then removes it. The two must be called in this order for a click to see
    // one consistent hit.
    Candidate searchJoist(QPoint, QPoint& Start, QPoint& End) override
    {
        Start = QPoint(1, 1);
        End = QPoint(1, 100);
        return hits.isEmpty() || hits.first().joist < 0 ? Candidate{} : Candidate{hits.first().joist, 2.0};
    }
    Candidate searchLine(QPoint) override
    {
        // The distance of 1.0 is below the joist's 2.0, so a hit that names both would go to the
        // line. The candidate is built before the entry is removed.
        Candidate c = hits.isEmpty() || hits.first().line < 0 ? Candidate{} : Candidate{hits.first().line, 1.0};
        if (!hits.isEmpty())
            hits.removeFirst();
        return c;
    }
    // Services and blocking rows are never found, which leaves joists and lines as the only
    // possible picks.
    int searchService(QPoint) override { return -1; }
    Candidate searchBlocking(QPoint, QPoint&, QPoint&) override { return {}; }
    // Supplies the span text and the click's distance along the joist, from which the span number
    // follows, and uses up the hit in place of searchLine.
    bool joistSpans(int, QPoint, QString& Spans, double& Distance) override
    {
        Spans = spans;
        Distance = distance;
        if (!hits.isEmpty())
            hits.removeFirst();   // the first click searches joists only
        return true;
    }
};

} // namespace

TEST(JoistAreaPicking, ThreeClicksStoreABlockingRow)
{
    PictureJob f;
    ScriptedPicture rules(f.j.context(1), 1, f.area, 25);
    rules.MidspanClick(false);
    EXPECT_TRUE(rules.ModeHintVisible);
    EXPECT_EQ(rules.ModeHint, "Click onto the joist from where to set out the mid span blocking.");
    rules.hits = {{5, -1}, {7, -1}, {-1, 12}};
    rules.LeftClick(QPoint(10, 10));
    EXPECT_EQ(rules.BlockingStartJoist, 5);
    EXPECT_EQ(rules.BlockingSpan, 1);
    EXPECT_EQ(rules.ModeHint, "Click onto the joist/element where the blocking will start.");
    rules.LeftClick(QPoint(20, 10));
    EXPECT_EQ(rules.BlockingFrom, 7);
    EXPECT_EQ(rules.ModeHint, "Click onto the joist/element where the blocking will end.");
    rules.LeftClick(QPoint(30, 10));
    EXPECT_FALSE(rules.BlockingMode);
    EXPECT_FALSE(rules.ModeHintVisible);
    EXPECT_EQ(rules.SelectedLine, -1);
    // Rows are separated by commas, and empty parts are skipped so that a comma at either end of
    // the text does not matter.
    EXPECT_EQ(f.record().MidSpanBlockingString.split(u',', Qt::SkipEmptyParts), QStringList("5 1 7 -12 0"));

    // at third points, started on the second span
    rules.MidspanClick(true);
    rules.distance = 3000;
    rules.hits = {{5, -1}, {-1, 4}, {6, -1}};
    for (int i = 0; i < 3; ++i)
        rules.LeftClick(QPoint(10, 10));
    // The new row is added after the first one. The distance of 3000 lies beyond 2400, hence span
    // 2, and this time the start is the line, stored as -4.
    EXPECT_EQ(f.record().MidSpanBlockingString.split(u',', Qt::SkipEmptyParts),
              QStringList({"5 1 7 -12 0", "5 2 -4 6 1"}));
}

TEST(JoistAreaPicking, AThirdClickOnNothingLeavesTheModeOnWithAnEmptyHint)
{
    PictureJob f;
    ScriptedPicture rules(f.j.context(1), 1, f.area, 25);
    rules.MidspanClick(false);
    rules.hits = {{5, -1}, {7, -1}, {-1, -1}};
    for (int i = 0; i < 3; ++i)
        rules.LeftClick(QPoint(10, 10));
    EXPECT_TRUE(rules.BlockingMode);
    EXPECT_TRUE(rules.ModeHintVisible);
    EXPECT_EQ(rules.ModeHint, "");
    // The value -1 means that the click found nothing, while 0 means that the end is still to be
    // picked. That difference is what makes later clicks do nothing until MidspanClick sets it
    // back to 0.
    EXPECT_EQ(rules.BlockingTo, -1);
    // further clicks do nothing until a new row starts
    rules.hits = {{-1, 9}};
    rules.LeftClick(QPoint(10, 10));
    EXPECT_TRUE(rules.BlockingMode);
    EXPECT_TRUE(f.record().MidSpanBlockingString.isEmpty());
    rules.MidspanClick(false);
    EXPECT_EQ(rules.BlockingTo, 0);
    EXPECT_EQ(rules.ModeHint, "Click onto the joist from where to set out the mid span blocking.");
}

// Each choice rewrites all three flags, so that no earlier choice lingers. Every joist is the
// first flag alone; the 1800 and second-joist choices set the first flag plus their own; None
// clears them all. The menu's tick is worked out from the same flags.
TEST(JoistAreaMenus, BlockingOverAnInternalSupportSetsItsThreeFlags)
{
    PictureJob f;
    TDefaultJoistData defaults;
    PInternalSupportRecord support = TTakeJoistData::AddInternalSupportRecord(&defaults, f.record());
    support->SearchMark = 77;
    JoistAreaPictureRules rules(f.j.context(1), 1, f.area, 25);
    int updates = 0;
    rules.Host.UpdateScheduleAndCost = [&](bool Copy) {
        EXPECT_TRUE(Copy);
        ++updates;
    };
    // Reads in the order apply, at 1800, every second joist. The area is selected first, since the
    // getters take only the support's mark and look in the current area.
    auto flags = [&] {
        f.joists().SetJoistData(f.area, 1);
        return std::make_tuple(f.joists().GetApplyBlockingOverInternallSupport(77),
                               f.joists().GetBlockingAt1800OverInternallSupport(77),
                               f.joists().GetBlockingEvery2ndJoistOverInternallSupport(77));
    };
    using K = JoistAreaPictureRules::SupportBlocking;
    // The selection survives these clicks, so it is set once for all four choices.
    rules.SelectedLine = 77;
    rules.BlockingOverSupportClick(K::EveryJoist);
    EXPECT_EQ(flags(), std::make_tuple(true, false, false));
    JoistAreaPictureRules::MenuState m = rules.RightClick();
    EXPECT_EQ(m.Shown, JoistAreaPictureRules::Menu::Main);
    EXPECT_TRUE(m.BlockingOverSupport);
    EXPECT_TRUE(m.EveryJoistChecked);
    EXPECT_FALSE(m.At1800Checked || m.Every2ndChecked);
    rules.BlockingOverSupportClick(K::None);
    EXPECT_EQ(flags(), std::make_tuple(false, false, false));
    m = rules.RightClick();
    EXPECT_FALSE(m.EveryJoistChecked || m.At1800Checked || m.Every2ndChecked);
    rules.BlockingOverSupportClick(K::At1800);
    EXPECT_EQ(flags(), std::make_tuple(true, true, false));
    EXPECT_TRUE(rules.RightClick().At1800Checked);
    rules.BlockingOverSupportClick(K::Every2ndJoist);
    EXPECT_EQ(flags(), std::make_tuple(true, false, true));
    EXPECT_TRUE(rules.RightClick().Every2ndChecked);
    // One update of the schedule and cost for each of the four choices, None included.
    EXPECT_EQ(updates, 4);
    // a wall of the boundary is no internal support
    rules.SelectedLine = f.bottomWall;
    m = rules.RightClick();
    EXPECT_FALSE(m.BlockingOverSupport);
    EXPECT_TRUE(m.Perpendicular && m.Parallel);
    // Exactly one of the two is offered for a wall, depending on how the joists run against it.
    EXPECT_NE(m.AlongWall, m.BearingConditions);
    EXPECT_EQ(rules.BearingConditionsCaption(), "Joist Bearing Conditions");
    EXPECT_EQ(rules.AlongWallCaption(), "Set Joist Conditions Along Wall");
}

// Doubling and removing share one record per joist and exclude each other: removal puts the number
// back from 2 to 1 and disables doubling. A second removal click brings the joist back.
TEST(JoistAreaMenus, DoubleAndRemoveAJoist)
{
    PictureJob f;
    JoistAreaPictureRules rules(f.j.context(1), 1, f.area, 25);
    int designs = 0;
    rules.Host.Design = [&] { ++designs; };
    rules.SelectedJoist = 4;
    JoistAreaPictureRules::MenuState m = rules.RightClick();
    EXPECT_EQ(m.Shown, JoistAreaPictureRules::Menu::Joist);
    EXPECT_TRUE(m.DoubleShown && m.RemoveShown && m.DoubleEnabled);
    EXPECT_FALSE(m.DoubleChecked || m.RemoveChecked || m.DeleteBlocking);
    // Looks the record up again on every use, after selecting the area, rather than holding a
    // pointer across the clicks.
    auto record = [&] {
        f.joists().SetJoistData(f.area, 1);
        return f.joists().SetAdditionalJoistInfo(4);
    };
    rules.DoubleJoistClick();
    ASSERT_NE(record(), nullptr);
    EXPECT_EQ(record()->NumberOf, 2);
    EXPECT_TRUE(rules.RightClick().DoubleChecked);
    rules.RemoveJoistClick();
    EXPECT_TRUE(record()->Remove);
    EXPECT_EQ(record()->NumberOf, 1);
    m = rules.RightClick();
    EXPECT_TRUE(m.RemoveChecked);
    EXPECT_FALSE(m.DoubleEnabled);
    EXPECT_FALSE(m.DoubleChecked);
    EXPECT_EQ(designs, 1);
    rules.RemoveJoistClick();
    EXPECT_FALSE(record()->Remove);
    // Bringing the joist back clears the flag but keeps the record, and the clicks before it
    // reused that record instead of adding more.
    EXPECT_EQ(int(f.record().StartAdditionalJoistInfo.size()), 1);

    // a blocking row alone offers its deletion
    rules.SelectedJoist = -1;
    rules.SelectedBlocking = 1;
    m = rules.RightClick();
    EXPECT_EQ(m.Shown, JoistAreaPictureRules::Menu::Blocking);
    EXPECT_TRUE(m.DeleteBlocking);
    EXPECT_FALSE(m.DoubleShown);
}

// Takes set-out points and the symbol through adding, missing and deleting. Each mode ends after
// one click, whether or not a point was found, and each such click leaves one message, so the
// message index counts the clicks so far.
TEST(JoistAreaMenus, SetoutPointsAreDefinedAndDeletedOnThePicture)
{
    PictureJob f;
    ScriptedPrompts prompts;
    TakeoffUtilities::TimberSelection list, deleteBtn;
    list.items << "None";
    // the list the dialog opens with: the floor's set points, then "None"
    f.joists().PutSetoutPoint(1, QPoint(12000, 9000));
    f.joists().PutSetoutPoint(1, QPoint(12000, 0));
    // Deleting the first point leaves number 1 free while the second keeps its number 2. The point
    // added below therefore gets 1 again and is listed ahead of 2.
    f.joists().DeleteSetoutPoint(1, QPoint(12000, 9000));
    list.items = QStringList({"2", "None"});
    deleteBtn.enabled = false;
    JoistAreaPictureRules rules(f.j.context(1), 1, f.area, 25);
    rules.SetoutPointList = &list;
    rules.DeleteSetoutPointBtn = &deleteBtn;
    // The corner's screen position exists only after a paint, and the clicks below are aimed at
    // it.
    paint(rules, QSize(500, 400));
    // the outer corner of the walls at the plan's origin
    QPoint corner, end;
    f.j.job.GetLineMarkExternalScreen(f.bottomWall, 1, corner, end);

    rules.DefineSetoutPointClick();
    EXPECT_EQ(rules.ModeHint, "Click onto a point to set out joists from.");
    // A little off the corner on purpose: the click has to find the nearby point, and the stored
    // value is the exact plan point (0, 0), not the place clicked.
    rules.LeftClick(corner + QPoint(2, -1));
    EXPECT_FALSE(rules.anyMode());
    EXPECT_EQ(prompts.texts().value(0), "Setout point added.  Reference number is 1.");
    EXPECT_EQ(list.items, QStringList({"1", "2", "None"}));
    EXPECT_TRUE(deleteBtn.enabled);
    EXPECT_TRUE(f.joists().GetSetoutPointSet(1, 1));
    EXPECT_EQ(f.joists().GetSetoutPoint(1, 1), QPoint(0, 0));

    rules.DefineSetoutPointClick();
    rules.LeftClick(QPoint(250, 150));   // far from any point
    EXPECT_EQ(prompts.texts().value(1), "No point found.");
    EXPECT_FALSE(rules.anyMode());

    rules.DeleteSetoutPointClick();
    EXPECT_EQ(rules.ModeHint, "Click onto a setout point to delete.");
    rules.LeftClick(corner);
    EXPECT_EQ(prompts.texts().value(2), "Setout point 1 deleted.");
    EXPECT_FALSE(f.joists().GetSetoutPointSet(1, 1));
    EXPECT_EQ(list.items, QStringList({"2", "None"}));
    // "None" stays in the list
    EXPECT_TRUE(deleteBtn.enabled);
    rules.DeleteSetoutPointClick();
    rules.LeftClick(corner);
    EXPECT_EQ(prompts.texts().value(3), "No setout point found.");

    // the set-out symbol
    rules.UpdateSetoutSymbolCaption();
    EXPECT_EQ(rules.SetoutSymbolCaption, "Add Setout Symbol");
    rules.SetoutSymbolClick();
    EXPECT_EQ(rules.ModeHint, "Click onto a point where to place the setout symbol.");
    rules.LeftClick(corner);
    EXPECT_EQ(prompts.texts().value(4), "Setout label added.");
    EXPECT_TRUE(f.record().ShowSetoutLabel);
    EXPECT_EQ(f.record().SetoutLabelPoint, QPoint(0, 0));
    rules.UpdateSetoutSymbolCaption();
    EXPECT_EQ(rules.SetoutSymbolCaption, "Delete Setout Symbol");
    // With a symbol present the same menu item deletes it at once, without waiting for a click on
    // the picture.
    rules.SetoutSymbolClick();
    EXPECT_FALSE(f.record().ShowSetoutLabel);
    EXPECT_FALSE(rules.anyMode());
}

// Uses the real searches on a painted picture. Joists at 450 centres are about 17 pixels apart at
// this scale, so a click half way between two is about 9 pixels from either, and the wall 1 pixel
// away wins.
TEST(JoistAreaPicking, AClickOnThePicturePicksAJoistOrAWall)
{
    PictureJob f;
    JoistAreaPictureRules rules(f.j.context(1), 1, f.area, 25);
    paint(rules, QSize(500, 400));
    const TJoistData& a = f.record();
    ASSERT_GT(a.StartJoistPointData.size(), 3);
    const TJoistPointData& joist = a.StartJoistPointData[2];
    rules.LeftClick((joist.StartScreenPoint + joist.EndScreenPoint) / 2 + QPoint(1, 0));
    EXPECT_EQ(rules.SelectedJoist, joist.JoistNumber);
    EXPECT_EQ(rules.JoistStart, joist.StartScreenPoint);
    EXPECT_EQ(rules.SelectedLine, -1);
    EXPECT_EQ(rules.RightClick().Shown, JoistAreaPictureRules::Menu::Joist);

    // the bottom wall half way between the third and fourth joists
    QPoint s, e;
    f.j.job.GetLineMarkExternalScreen(f.bottomWall, 1, s, e);
    const int between =
        (a.StartJoistPointData[2].StartScreenPoint.x() + a.StartJoistPointData[3].StartScreenPoint.x()) / 2;
    rules.LeftClick(QPoint(between, s.y() + 1));
    EXPECT_EQ(rules.SelectedLine, f.bottomWall);
    EXPECT_EQ(rules.SelectedJoist, -1);
    const JoistAreaPictureRules::MenuState m = rules.RightClick();
    EXPECT_EQ(m.Shown, JoistAreaPictureRules::Menu::Main);
    // the joists bear on it
    EXPECT_TRUE(m.BearingConditions);
    EXPECT_FALSE(m.AlongWall);
    // the left wall, along which joist 1 lies: the joist is nearer
    f.j.job.GetLineMarkExternalScreen(f.leftWall, 1, s, e);
    rules.LeftClick(QPoint(s.x() - 1, (s.y() + e.y()) / 2));
    EXPECT_EQ(rules.SelectedJoist, 1);

    // A click in the empty corner clears every kind of selection.
    rules.LeftClick(QPoint(2, 2));
    EXPECT_EQ(rules.SelectedLine, -1);
    EXPECT_EQ(rules.SelectedJoist, -1);
    EXPECT_EQ(rules.SelectedBlocking, -1);
}

TEST(JoistAreaMenus, TheLineStyleGoesIntoTheArea)
{
    PictureJob f;
    JoistAreaPictureRules rules(f.j.context(1), 1, f.area, 25);
    rules.LineColorChange(12);   // "Red"
    EXPECT_EQ(f.record().LineColor, 0x0000FF);
    // An index of -1 gives colour 0, which is black, instead of leaving the earlier colour in
    // place.
    rules.LineColorChange(-1);
    EXPECT_EQ(f.record().LineColor, 0);
    rules.LineThickChange(3);
    EXPECT_EQ(f.record().LineThickness, 3);
}

TEST(JoistAreaMenus, AServiceInTheAreaIsDrawnPickedAndMoved)
{
    PictureJob f;
    ScriptedPrompts prompts;
    f.j.session.TakeoffSettings.PutDWServiceColor(0x00FFFF);   // yellow
    f.j.job.AddNewServiceData({TakeoffUtilities::PointToString(QPoint(1000, 2000)),
                               TakeoffUtilities::PointToString(QPoint(11000, 2000))},
                              1);
    const int service = f.j.job.GetServiceDataPtr()->SearchMark;
    JoistAreaPictureRules rules(f.j.context(1), 1, f.area, 25);
    // The rules are told which services belong to the picture by their marks, written as text.
    rules.Services = {QString::number(service)};
    int designs = 0;
    rules.Host.Design = [&] { ++designs; };
    // zoomed in: a joist within 10 pixels of the click wins over a service
    // that no line search found, so services are picked between joists
    // drawn far enough apart
    const QSize big = rules.ZoomInClick(rules.ZoomInClick(QSize(498, 398)));
    const QImage picture = paint(rules, big);
    // Painting may have moved the job on to another service, so this one is selected again before
    // its screen points are read.
    f.j.job.SetServiceData(service, 1);
    QPoint a;
    TakeoffUtilities::GetPointfromList(f.j.job.GetServiceDataPtr()->ScreenCentreCo_ord, 0, a);
    // between two joists, a third of the way along
    const QList<TJoistPointData>& joists = f.record().StartJoistPointData;
    const int x = (joists[4].StartScreenPoint.x() + joists[5].StartScreenPoint.x()) / 2;
    EXPECT_EQ(picture.pixelColor(x, a.y()), QColor(255, 255, 0));

    rules.LeftClick(QPoint(x, a.y()));
    EXPECT_EQ(rules.SelectedLine, service);
    EXPECT_EQ(rules.RightClick().Shown, JoistAreaPictureRules::Menu::MoveService);
    // A picked service is drawn in black in place of its own colour.
    EXPECT_EQ(paint(rules, big).pixelColor(x, a.y()), QColor(Qt::black));

    rules.Dialogs.MoveLine = [](QPoint& Offset) {
        Offset = QPoint(0, 500);
        return true;
    };
    rules.MoveServiceClick();
    f.j.job.SetServiceData(service, 1);
    QPoint moved;
    // Index 1 is the far end, which moves from (11000, 2000) by (0, 500). The offset is in plan
    // millimetres, not pixels.
    TakeoffUtilities::GetPointfromList(f.j.job.GetServiceDataPtr()->ActualCo_ord_CL, 1, moved);
    EXPECT_EQ(moved, QPoint(11000, 2500));
    EXPECT_EQ(designs, 1);
    // no beams on the floor: nothing to warn of
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
}

TEST(JoistAreaPictureFrame, ABeamSupportIsDrawnByItsKindAndSelection)
{
    struct Case {
        bool designed;
        bool selected;
        QColor colour;
    };
    const Case cases[] = {{true, false, QColor(0, 255, 255)},    // beam colour: aqua
                          {false, false, QColor(255, 0, 255)},   // beam by others: fuchsia
                          {true, true, QColor(Qt::black)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.designed) + std::to_string(c.selected));
        PictureJob f;
        f.j.session.TakeoffSettings.PutBeamColor(0xFFFF00);
        // Blue and green set, with red in the low byte left at 0, which makes aqua.
        f.j.session.TakeoffSettings.PutBeamOthersColor(0xFF00FF);
        TTakeoffElementData& elements = f.j.job.GetElementData();
        PElementData beam =
            elements.AddElementPtr(*elements.GetFloorBeamstartPtr(1), nullptr, -1, f.j.job.LastMark, true, 1);
        beam->StartActualCo_ord = {2000, 4500};
        beam->EndActualCo_ord = {10000, 4500};
        beam->StartIntActual = {2000, 4545};
        beam->EndIntActual = {10000, 4545};
        beam->DesignBeam = c.designed;
        TDefaultJoistData defaults;
        // The area refers to the beam by its mark alone, so the support record must carry the same
        // mark as the element.
        TTakeJoistData::AddInternalSupportRecord(&defaults, f.record())->SearchMark = beam->SearchMark;
        JoistAreaPictureRules rules(f.j.context(1), 1, f.area, 25);
        if (c.selected)
            rules.SelectedLine = beam->SearchMark;
        // zoomed in, so that the beam shows between the joists
        const QSize big = rules.ZoomInClick(rules.ZoomInClick(QSize(498, 398)));
        // Set again after zooming, so that what is selected during the paint does not depend on
        // what zooming does to the selection.
        rules.SelectedLine = c.selected ? beam->SearchMark : -1;
        const QImage picture = paint(rules, big);
        const QList<TJoistPointData>& joists = f.record().StartJoistPointData;
        const int x = (joists[4].StartScreenPoint.x() + joists[5].StartScreenPoint.x()) / 2;
        // Selects the beam before its screen point is read; the y comes from the paint just done.
        elements.SetFloorBeam(beam->SearchMark, 1);
        const int y = elements.GetFloorBeamPtr()->StartScreenCo_ord_.y();
        EXPECT_EQ(picture.pixelColor(x, y), c.colour) << picture.pixelColor(x, y).name().toStdString();
    }
}

TEST(JoistAreaMenus, TheJoistDirectionFollowsThePickedElement)
{
    // the joists laid out as the program lays them out
    struct RealLayout {
        TakeOffOutputsObject outputs;
        // Members are initialised in the order declared, so the outputs exist before they are
        // installed. The destructor puts the earlier ones back before the outputs go, also when an
        // assertion leaves the test early.
        TakeoffOutputs* before = setTakeoffOutputs(&outputs);
        ~RealLayout() { setTakeoffOutputs(before); }
    } layout;
    PictureJob f;
    JoistAreaPictureRules rules(f.j.context(1), 1, f.area, 25);
    int designs = 0;
    // the design works on the joists as they now run: at 90 degrees each
    // joist runs in Y (its start and end share X), at 0 degrees in X
    QList<bool> runInY;
    // Samples a joist from the middle of the area at the moment the design is asked for. This
    // shows that the layout has already been redone at the new angle by then, not merely that the
    // angle was stored.
    rules.Host.Design = [&] {
        ++designs;
        const QList<TJoistPointData>& joists = f.record().StartJoistPointData;
        ASSERT_FALSE(joists.isEmpty());
        const TJoistPointData& j = joists.at(joists.size() / 2);
        runInY << (j.StartActualPoint.x() == j.EndActualPoint.x() && j.StartActualPoint.y() != j.EndActualPoint.y());
    };
    // Extra information belongs to a joist number, and a new layout numbers the joists afresh; the
    // check below expects it to be gone after the direction is set.
    f.joists().AddAdditionalJoistInfo(3);
    // the bottom wall runs from (0, 0) to (12000, 0): 0 degrees
    rules.SelectedLine = f.bottomWall;
    rules.RunPerpendicularClick();
    EXPECT_DOUBLE_EQ(f.record().JoistAngle, 90);
    // (set out from no line: the layout at the new angle then chooses one)
    EXPECT_TRUE(f.record().StartAdditionalJoistInfo.isEmpty());
    EXPECT_EQ(rules.SelectedLine, -1);
    // the left wall runs down from (0, 9000) to (0, 0): 90 degrees folded
    rules.SelectedLine = f.leftWall;
    rules.RunParallelClick();
    EXPECT_DOUBLE_EQ(f.record().JoistAngle, 90);
    EXPECT_EQ(f.record().JoistSetoutfromElementMark, f.leftWall);
    rules.SelectedLine = f.leftWall;
    // The wall's folded 90 degrees plus 90 makes 180, which becomes 0.
    rules.RunPerpendicularClick();
    // 180 and more turns back by 180
    EXPECT_DOUBLE_EQ(f.record().JoistAngle, 0);
    // Each of the three clicks runs a design, even the first two, which leave the angle at the 90
    // it already had.
    EXPECT_EQ(designs, 3);
    EXPECT_EQ(runInY, (QList<bool>{true, true, false}));
}

TEST(JoistAreaMenus, TheSupportAndMaterialDialogsOpenFromThePicture)
{
    PictureJob f;
    JoistAreaPictureRules rules(f.j.context(1), 1, f.area, 25);
    rules.Host.JoistDepth = [] { return 240; };
    rules.Host.JoistWidth = [] { return 45; };
    rules.Host.JoistCount = [] { return 2; };
    int updates = 0;
    rules.Host.UpdateScheduleAndCost = [&](bool) { ++updates; };
    bool opened = false;
    rules.Dialogs.ParallelSupport = [&](const ParallelSupportInputs& in) {
        opened = true;
        EXPECT_TRUE(rules.PaintingSuspended);
        EXPECT_EQ(in.BearingMark, f.leftWall);
        EXPECT_EQ(in.JoistMark, f.area);
        EXPECT_EQ(in.JoistDepth, 240);
        EXPECT_EQ(in.JoistWidth, 45);
        EXPECT_EQ(in.Plies, 2);
        EXPECT_EQ(in.Job, &f.j.job);
        // The dialog is cancelled here, yet the selection is dropped and the schedule is updated
        // once all the same.
        return false;
    };
    rules.SelectedLine = f.leftWall;
    rules.AlongWallClick();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(rules.PaintingSuspended);
    EXPECT_EQ(rules.SelectedLine, -1);
    EXPECT_EQ(updates, 1);

    // the mid-span blocking material: the seven values after OK only
    f.record().MidSpanBlockingMaterial = "Radiata Pine";
    // Captured by reference, so the one handler first acts as a cancelled dialog and then as an
    // accepted one.
    bool ok = false;
    rules.Dialogs.MidSpanBlockingMaterial = [&](QString& Material, QString& Grade, QString& Depth, QString& Width,
                                                bool& Treated, int& TreatmentClass, int& Selection) {
        // Holds on the second call too, which shows that the values changed during the cancelled
        // call were copies and never reached the area.
        EXPECT_EQ(Material, "Radiata Pine");
        Material = "Oregon";
        Grade = "F7";
        Depth = "190";
        Width = "35";
        Treated = true;
        TreatmentClass = 1;
        Selection = 2;
        return ok;
    };
    rules.MidSpanBlockingMaterialClick();
    EXPECT_EQ(f.record().MidSpanBlockingMaterial, "Radiata Pine");
    ok = true;
    rules.MidSpanBlockingMaterialClick();
    const TJoistData& a = f.record();
    EXPECT_EQ(std::make_tuple(a.MidSpanBlockingMaterial, a.MidSpanBlockingGrade, a.MidSpanBlockingDepth,
                              a.MidSpanBlockingWidth, a.MidSpanBlockingTreated, a.MidSpanBlockingTreatmentClass,
                              a.MidSpanBlockingMaterialSelection),
              std::make_tuple(QString("Oregon"), QString("F7"), QString("190"), QString("35"), true, 1, 2));
}

TEST(JoistAreaPictureFrame, AWasteOutletIsItsBoxAndALabel)
{
    PictureJob f;
    f.j.job.AddToiletsData(QPoint(6100, 4700), -1, 1);
    JoistAreaPictureRules rules(f.j.context(1), 1, f.area, 25);
    const QSize big = rules.ZoomInClick(rules.ZoomInClick(QSize(498, 398)));
    // Posts share the outlet's colour, and one stands close by at (6000, 4500), so they are
    // switched off to keep them from being taken for the box or its label. The outlet itself is
    // drawn regardless.
    rules.ShowPosts = false;
    const QImage picture = paint(rules, big);
    const double s = rules.frame().Scale;
    QPoint centre;
    f.j.job.SetToiletsToStart(1);
    f.j.job.GetToiletsScreen(centre);
    // The box stands for 120 mm in plan, so its size in pixels follows the scale, here about 19.
    const int side = int(std::lround(120 * s));
    const QPoint topLeft = centre - QPoint(side / 2, side / 2);
    // the box's left and bottom edges in the post colour
    EXPECT_EQ(picture.pixelColor(topLeft.x(), centre.y()), QColor(0, 0, 255));
    EXPECT_EQ(picture.pixelColor(centre.x(), topLeft.y() + side), QColor(0, 0, 255));
    // "WO" below and right of the box (its glyphs smoothed into the white)
    int label = 0;
    for (int y = topLeft.y() + side + 1; y < topLeft.y() + 4 * side; ++y)
        for (int x = topLeft.x() + side + 1; x < topLeft.x() + 4 * side; ++x) {
            const QColor p = picture.pixelColor(x, y);
            // Counts pixels in which blue clearly leads. A half-smoothed edge such as (127, 127,
            // 255) counts, while white, black and the green of the joists do not.
            label += p.blue() > p.red() + 60 && p.blue() > p.green() + 60;
        }
    EXPECT_GT(label, 5);
}

TEST(JoistAreaPictureFrame, PostsShowOnlyWhenAsked)
{
    PictureJob f;   // posts of 90 x 90 at (3000, 4500) and (6000, 4500)
    JoistAreaPictureRules rules(f.j.context(1), 1, f.area, 25);
    const QSize big = rules.ZoomInClick(rules.ZoomInClick(QSize(498, 398)));
    // Paints anew for each setting and returns the pixel on the left edge of the first post. The
    // positions are read after the paint, and the row is one below the centre.
    auto leftEdge = [&](bool Show) {
        rules.ShowPosts = Show;
        const QImage picture = paint(rules, big);
        f.j.job.SetPostsToStart(1);
        QPoint centre;
        f.j.job.GetPostsScreen(centre);
        const int side = int(std::lround(90 * rules.frame().Scale));
        return picture.pixelColor(centre.x() - side / 2, centre.y() + 1);
    };
    EXPECT_EQ(leftEdge(true), QColor(0, 0, 255));
    EXPECT_NE(leftEdge(false), QColor(0, 0, 255));
}
