/*
 * Checks how the Site Issue Plan sheet is laid out, drawn, printed and written to PDF, using
 * tables and a plan of known size so that expected rectangles can be worked out by hand. Most
 * tests follow one path: they change the layout record, build, then look at the graphics and
 * leaders the build left in the fixture. The output tests hand those same lists on to the PDF or
 * printer call and read the finished file back with command line tools. A build must therefore
 * come before any look at a graphic, and again after a layout change that is meant to show. Tests
 * that need an outside tool skip themselves when it is not installed.
 */
#include "takeoff/a3/A3Sheet.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/print/NewKelvraGraf.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/a3/A3Drawing.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/ScheduleFixture.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Tables of fixed sizes, each a box with its name inside; a plan that
// fills what it is given; a legend; the heading.
class FixtureSource final : public A3BlockSource {
public:
    // Returns the size drawn, in the canvas's dots, which the expected rectangles are computed
    // from. An empty size means there is no such table, and then nothing is drawn either.
    QSize DrawTable(TA3GraphicType kind, int part, KXCanvas& canvas) override
    {
        QSize size;
        QString name;
        switch (kind) {
        case Schedule1:
        case Schedule2:
            // Part 0 is the whole schedule, 1200 high; the parts of a split schedule are 600 each.
            // The height alone thus tells a test whether it got the whole or a part.
            size = part == 0 ? QSize(800, 1200) : QSize(800, 600);
            name = part == 2 ? QStringLiteral("SCHEDULE PART 2") : QStringLiteral("MEMBER SCHEDULE");
            break;
        case CuttingSchedule: size = cutting ? QSize(500, 300) : QSize(); name = "CUTTING"; break;
        case JoistSpacing: size = QSize(400, 200); name = "SPACING"; break;
        case LoadTable: size = QSize(600, 250); name = "LOADS"; break;
        case BracketSchedule: size = QSize(500, 150); name = "BRACKETS"; break;
        case PenetrationSchedule: size = QSize(500, 100); name = "PENETRATIONS"; break;
        case WallLegend: size = QSize(300, 200); name = "WALLS"; break;
        default: return QSize();
        }
        // Leave before drawing, so that a table switched off leaves no stray box or name on the
        // canvas.
        if (size.isEmpty())
            return size;
        canvas.rectangle(0, 0, size.width(), size.height());
        canvas.textOut(10, 10, name);
        return size;
    }
    // 12 m by 9 m, in millimetres of the real building and not of the paper. At 1 : 100 this is
    // 120 x 90 mm on the sheet.
    QSizeF PlanExtentMm() override { return QSizeF(12000, 9000); }
    void DrawPlan(KXCanvas& canvas, QSize size) override
    {
        // Kept so that a test can see which size the builder asked for, not just where the result
        // was placed.
        planSize = size;
        canvas.rectangle(0, 0, size.width(), size.height());
        canvas.textOut(20, 20, QStringLiteral("PLAN J1"));
    }
    QSize DrawLegend(KXCanvas& canvas) override
    {
        if (!legend)
            return QSize();
        canvas.textOut(0, 0, QStringLiteral("LEGEND"));
        return QSize(300, 400);
    }
    QString Heading() override { return QStringLiteral("FLOOR JOIST PLAN Ground"); }
    bool RafterCutsToIJoists() override { return rafterCuts; }

    // These three switches are set by a test before it builds. With cutting off the table comes
    // back empty, and with legend off DrawLegend returns no size.
    bool cutting = true;
    bool legend = true;
    bool rafterCuts = false;
    // The size given to the latest DrawPlan call; a further build overwrites it.
    QSize planSize;
};

// Holds everything one sheet needs: job folder, suite settings, job, layout, the lists a build
// fills and the prompts shown. Tests start from a landscape A3 sheet at 300 dpi with the options
// on and change only what they are about.
class Sheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The GUI application comes first, since Qt needs one before fonts and painting can be
        // used.
        ensureGuiApp();
        QDir(dir.path()).mkpath(QStringLiteral("DXF"));
        dir.write(QStringLiteral("DXF/F26.WMF"), "not a metafile");
        dir.write(QStringLiteral("DXF/F8.WMF"), "not a metafile");
        job.PutJobName(QStringLiteral("Job12"));
        layout.ShowSchedule = layout.ShowCuttingSchedule = layout.ShowJoistSpacing = layout.ShowLoadTable = true;
        layout.ShowBracketSchedule = layout.ShowPenetrationSchedule = layout.ShowWallLegend = true;
        layout.ShowPlanToScale = true;
        layout.PlanScale = 100;
        // 3 selects A3, the paper that gives 4961 x 3508 dots in landscape at 300 dpi.
        layout.PaperSize = 3;
        layout.FirstSheetLandscape = layout.SecondSheetLandscape = layout.ThirdSheetLandscape = true;
        layout.ShowSheetNumbers = true;
        layout.SheetNumber1 = 1;
        layout.SheetNumber2 = 2;
        layout.SheetNumber3 = 3;
        layout.NumberOfSheets = 3;
        // Everything starts on sheet 1, so a second page appears only when a test puts something
        // on another sheet.
        layout.SchedulePageNumber1 = layout.SchedulePageNumber2 = layout.PenetrationSchedulePageNumber = 1;
        layout.ScheduleFont.FR_name = QStringLiteral("Arial");
        layout.ScheduleFont.FR_size = 8;
        layout.PrinterDPI = 300;
    }

    // Builds into the shared graphics and leaders lists. A rebuild replaces what the last one
    // left: tests build twice and still find one graphic of a kind. The paper metrics stay
    // landscape here even when a test turns FirstSheetLandscape off; that setting then shows in
    // the output pages.
    A3SheetBuild build(int sheet = 1, bool keepRegion = false)
    {
        PlanRecordingCanvas measure;
        // 1000 x 800 is the screen window in pixels. The scale expected from it is worked out with
        // 990 x 790, ten pixels less each way.
        return BuildA3Sheet(dir.path(), 1000, 800, keepRegion, leaders, graphics, source, suite, job, layout, measure,
                            A3PaperMetrics(layout.PaperSize, true, 300), sheet);
    }

    // The pointers lead into the graphics list itself, so they must not be used after another
    // build or after a graphic is added.
    QList<const TA3ScreenGraphic*> ofKind(TA3GraphicType kind) const
    {
        QList<const TA3ScreenGraphic*> out;
        for (const TA3ScreenGraphic& g : graphics)
            if (g.GraphicType == kind)
                out.append(&g);
        return out;
    }
    // For kinds that should occur exactly once. Any other count fails the test but does not stop
    // it.
    const TA3ScreenGraphic& one(TA3GraphicType kind) const
    {
        const auto found = ofKind(kind);
        EXPECT_EQ(found.size(), 1) << int(kind);
        // A reference has to be returned even when nothing was found, so the first graphic stands
        // in. The list must not be empty, because front() is evaluated whether or not the fallback
        // is needed.
        return *found.value(0, &graphics.front());
    }

    // Must stay ahead of suite, whose initialiser reads the folder's path; members are constructed
    // in the order they are declared.
    TestFolder dir;
    TLumoraSystemData suite{dir.path(), nullptr};
    TLumoraClientdata job;
    TA3PageLayoutRecord layout;
    TA3GraphicList graphics;
    TA3LeaderList leaders;
    FixtureSource source;
    // Collects the messages the code under test shows, so that tests can compare their texts or
    // check that there were none.
    ScriptedPrompts prompts;
};

// Right and Bottom lie one past the box: sized(200, 300, 800, 1200) gives 200, 300, 1000, 1500.
// Neighbouring boxes can therefore share an edge value without overlapping.
TRect sized(int left, int top, int w, int h)
{
    return TRect{left, top, left + w, top + h};
}

} // namespace

// Dots are millimetres / 25.4 x dpi, rounded: 420 / 25.4 x 300 = 4960.6, hence 4961. The second
// paper is portrait at 600 dpi, so both the turn and the resolution are covered.
TEST(A3Paper, SizesOfThePapersAndTheScreenScale)
{
    const A3PrinterMetrics a3 = A3PaperMetrics(3, true, 300);
    EXPECT_EQ(a3.PhysicalPageWidth, 4961);  // 420 mm
    EXPECT_EQ(a3.PhysicalPageHeight, 3508); // 297 mm
    const A3PrinterMetrics a0 = A3PaperMetrics(0, false, 600);
    EXPECT_EQ(a0.PhysicalPageWidth, 19866);  // 841 mm
    EXPECT_EQ(a0.PhysicalPageHeight, 28087); // 1189 mm
}

TEST_F(Sheet, ANewLayoutStacksTheTablesTopRightClearOfEachOtherThePlanTopLeftTheLegendRightAndTheHeadingBelow)
{
    const A3SheetBuild b = build();
    // the frame: 3W and 2W inside the page
    EXPECT_GT(b.Area.Left, 0);
    EXPECT_LT(b.Area.Right, 4961);
    // The smaller ratio wins so that the whole page fits: 790 / 3508 = 0.225 against 990 / 4961 =
    // 0.1996. The width decides here and the page comes out 990 pixels wide.
    EXPECT_NEAR(b.ScreenScale, std::min(790.0 / 3508, 990.0 / 4961), 1e-12);
    EXPECT_EQ(b.ScreenWidth, int(std::lround(4961 * b.ScreenScale)));
    EXPECT_FALSE(b.Background.isEmpty());
    EXPECT_TRUE(b.ClipRegion.isEmpty()) << "not kept";

    const TRect& a = b.Area;
    // the tables stack down the right of the area in the order they are
    // made, each clear of those before it
    EXPECT_EQ(one(Schedule1).DrawRect, sized(a.Right - 800, a.Top, 800, 1200));
    // The offsets are running sums of the heights above: 1200, then 1200 + 300 = 1500, then 1500 +
    // 200 = 1700. Changing a height in the fixture's tables shifts the rows below it.
    EXPECT_EQ(one(CuttingSchedule).DrawRect, sized(a.Right - 500, a.Top + 1200, 500, 300));
    EXPECT_EQ(one(JoistSpacing).DrawRect, sized(a.Right - 400, a.Top + 1500, 400, 200));
    EXPECT_EQ(one(LoadTable).DrawRect, sized(a.Right - 600, a.Top + 1700, 600, 250));
    // the bracket and penetration schedules below the member schedule's
    // left edge, below what stands there
    const TRect s1 = one(Schedule1).DrawRect;
    // 1950 is the foot of the load table, 1700 + 250. The bracket schedule runs from Right - 800
    // to Right - 300, which is just where the wall legend beside it begins.
    EXPECT_EQ(one(BracketSchedule).DrawRect, sized(s1.Left, a.Top + 1950, 500, 150));
    EXPECT_EQ(one(PenetrationSchedule).DrawRect, sized(s1.Left, a.Top + 2100, 500, 100));
    EXPECT_EQ(one(WallLegend).DrawRect, sized(a.Right - 300, a.Top + 1950, 300, 200));
    // nothing prints over anything else, and all stays inside the frame
    const QList<TA3GraphicType> placed{Schedule1,       CuttingSchedule,     JoistSpacing, LoadTable, BracketSchedule,
                                       PenetrationSchedule, WallLegend,    Plan,         Legend,    Title};
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const TRect r = one(placed[i]).DrawRect;
        EXPECT_TRUE(r.Left >= a.Left && r.Right <= a.Right && r.Top >= a.Top && r.Bottom <= a.Bottom) << int(placed[i]);
        // Starting at i + 1 compares each pair once and no graphic with itself.
        for (qsizetype j = i + 1; j < placed.size(); ++j) {
            const TRect o = one(placed[j]).DrawRect;
            // Strict comparisons: boxes that merely touch, as the stacked tables do, do not count
            // as overlapping.
            EXPECT_FALSE(r.Left < o.Right && o.Left < r.Right && r.Top < o.Bottom && o.Top < r.Bottom)
                << int(placed[i]) << " over " << int(placed[j]);
        }
    }
    for (TA3GraphicType k : {Schedule1, CuttingSchedule, JoistSpacing, LoadTable, BracketSchedule, PenetrationSchedule, WallLegend}) {
        EXPECT_TRUE(one(k).IsSchedule) << int(k);
        EXPECT_TRUE(one(k).AllowMove) << int(k);
        EXPECT_FALSE(one(k).AllowDelete) << int(k);
    }
    // The wall legend carries the cutting schedule flag as well, although it is a kind of its own.
    EXPECT_TRUE(one(CuttingSchedule).IsCuttingSchedule);
    EXPECT_TRUE(one(WallLegend).IsCuttingSchedule);

    // 12 m x 9 m at 1 : 100 and 300 dpi: 120 mm and 90 mm
    const QSize plan(int(std::lround(300 * 120 / 25.4)), int(std::lround(300 * 90 / 25.4)));
    // Pins the computed size to plain numbers: 1417.3 and 1062.99 dots, rounded. If the formula
    // above were changed by mistake, this line would show it.
    EXPECT_EQ(plan, QSize(1417, 1063));
    EXPECT_EQ(one(Plan).DrawRect, sized(a.Left, a.Top, 1417, 1063));
    // A plan drawn to scale gets its size from the scale, so dragging its edges is not offered.
    EXPECT_FALSE(one(Plan).AllowResize);
    EXPECT_EQ(one(Legend).DrawRect, sized(a.Left + 1417, a.Top, 300, 400));
    const TRect title = one(Title).DrawRect;
    EXPECT_EQ(title.Left, a.Left);
    EXPECT_EQ(title.Top, a.Top + 1063);
    EXPECT_GT(title.width(), 0);
    // The recorded drawing carries its own size, which has to agree with the box for the plan to
    // be replayed without stretching.
    EXPECT_EQ(A3DrawingSize(one(Plan).MetaFile), plan);
    // no rafter cuts: no F26
    EXPECT_TRUE(ofKind(ConnDiagram).isEmpty());
    // search numbers are unique
    QSet<int> ids;
    for (const TA3ScreenGraphic& g : graphics)
        ids.insert(g.ScreenSearchID);
    // A set drops duplicates, so equal counts mean that no two graphics share a number.
    EXPECT_EQ(ids.size(), int(graphics.size()));
}

TEST_F(Sheet, StoredRectanglesMoveWithoutResizingAndAStoredPlanNotToScaleSetsItsSize)
{
    // Only the corner of a stored table rectangle counts. This one is 1 x 1 and the next is 4100 x
    // 4050, yet both tables keep the size they were drawn at.
    layout.ScheduleRect1 = TRect{200, 300, 201, 301};
    layout.LoadTableRect = TRect{900, 950, 5000, 5000};
    layout.ShowPlanToScale = false;
    // With the scale off, the stored plan rectangle sets the size too: 2400 - 400 by 1500 - 500
    // gives the 2000 x 1000 that the source is asked to fill.
    layout.PlanRect = TRect{400, 500, 2400, 1500};
    layout.LegendRect = TRect{3000, 100, 3001, 101};
    build();
    EXPECT_EQ(one(Schedule1).DrawRect, sized(200, 300, 800, 1200));
    EXPECT_EQ(one(LoadTable).DrawRect, sized(900, 950, 600, 250));
    EXPECT_EQ(one(Plan).DrawRect, (TRect{400, 500, 2400, 1500}));
    EXPECT_TRUE(one(Plan).AllowResize);
    EXPECT_EQ(source.planSize, QSize(2000, 1000));
    EXPECT_EQ(one(Legend).DrawRect, sized(3000, 100, 300, 400));
    EXPECT_EQ(one(Title).DrawRect.Top, 1500) << "the heading under the plan";
}

TEST_F(Sheet, SplitScheduleGivesTwoGraphicsAndOptionsOffKeepEmptyGraphics)
{
    layout.SplitSchedule = true;
    layout.SchedulePageNumber2 = 2;
    layout.ShowLoadTable = false;
    source.cutting = false;
    source.legend = false;
    build();
    ASSERT_EQ(ofKind(Schedule1).size(), 1);
    ASSERT_EQ(ofKind(Schedule2).size(), 1);
    EXPECT_EQ(one(Schedule2).PageNumber, 2);
    EXPECT_EQ(one(Schedule1).DrawRect.height(), 600);
    // A table that is switched off, or has no content, still has its graphic, with no height. The
    // builders can then fill the same graphic again later.
    EXPECT_EQ(one(LoadTable).DrawRect.height(), 0);
    EXPECT_TRUE(one(LoadTable).MetaFile.isEmpty());
    EXPECT_EQ(one(CuttingSchedule).DrawRect.height(), 0);
    // The legend differs from the tables: without content there is no graphic for it at all.
    EXPECT_TRUE(ofKind(Legend).isEmpty());

    // Going back to one schedule must remove the second graphic as well as restore the full
    // height.
    layout.SplitSchedule = false;
    build();
    EXPECT_EQ(ofKind(Schedule1).size(), 1);
    EXPECT_TRUE(ofKind(Schedule2).isEmpty());
    EXPECT_EQ(one(Schedule1).DrawRect.height(), 1200);
}

TEST_F(Sheet, ATurnedScheduleSwapsItsSides)
{
    layout.RotateSchedule = true;
    build();
    EXPECT_EQ(one(Schedule1).DrawRect.width(), 1200);
    EXPECT_EQ(one(Schedule1).DrawRect.height(), 800);
    PlanRecordingCanvas canvas;
    // Replayed into a box of the drawing's own turned size, so the positions come out unscaled and
    // can be compared exactly.
    ReplayA3Drawing(one(Schedule1).MetaFile, canvas, QRect(0, 0, 1200, 800));
    ASSERT_EQ(canvas.texts.size(), 1);
    // the name at (10, 10) of the 800 x 1200 table: (10, 790) turned
    EXPECT_EQ(canvas.texts[0].x, 10);
    // The turn maps (x, y) to (y, 800 - x), 800 being the width before turning: 800 - 10 = 790.
    EXPECT_EQ(canvas.texts[0].y, 790);
    EXPECT_EQ(canvas.texts[0].angle, 90.0);
}

TEST_F(Sheet, RafterCutsAlwaysBringF26WhichCannotBeDeleted)
{
    source.rafterCuts = true;
    build();
    ASSERT_EQ(ofKind(ConnDiagram).size(), 1);
    const TA3ScreenGraphic& f26 = one(ConnDiagram);
    EXPECT_EQ(f26.GraphicName, QStringLiteral("F26.WMF"));
    EXPECT_FALSE(f26.AllowDelete);
    // a detail with no picture size of its own: 600 square, enlarged to 1800 at (300, 300)
    EXPECT_EQ(f26.DrawRect, (TRect{300, 300, 2100, 2100}));

    // A stored detail reads name, left, top, right, bottom, sheet. The lower case name still
    // counts as F26, so no second one is added, the stored rectangle is used, and it still cannot
    // be deleted while there are rafter cuts.
    layout.ConnDiagram = QStringList{"f26.wmf 500 500 900 900 1"};
    build();
    ASSERT_EQ(ofKind(ConnDiagram).size(), 1);
    EXPECT_FALSE(one(ConnDiagram).AllowDelete);
    EXPECT_EQ(one(ConnDiagram).DrawRect, (TRect{500, 500, 900, 900}));

    // Without rafter cuts F26 is not forced in, and an ordinary detail may be deleted.
    source.rafterCuts = false;
    layout.ConnDiagram = QStringList{"F8.WMF 500 500 900 900 1"};
    build();
    EXPECT_TRUE(one(ConnDiagram).AllowDelete);
    EXPECT_EQ(one(ConnDiagram).GraphicName, QStringLiteral("F8.WMF"));
}

TEST_F(Sheet, ADetailOutsideTheFrameOfItsSheetGoesBackTo300)
{
    // Stored on sheet 2 and 900 x 800 in size, close to the right and top edges of the page.
    layout.ConnDiagram = QStringList{"F8.WMF 4000 100 4900 900 2"};
    build(2, true);
    EXPECT_FALSE(ofKind(ConnDiagram).isEmpty());
    // Moved to (300, 300) and drawn 600 square; the stored 900 x 800 is not kept.
    EXPECT_EQ(one(ConnDiagram).DrawRect, (TRect{300, 300, 900, 900}));
    EXPECT_EQ(one(ConnDiagram).PageNumber, 2);
    build(1, true);
    // The frame check applies to the sheet being built. The layout still holds the old position,
    // so building sheet 1 shows the detail of sheet 2 where it was stored.
    EXPECT_EQ(one(ConnDiagram).DrawRect, (TRect{4000, 100, 4900, 900})) << "built while sheet 1 is shown";
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(Sheet, DetailNamesThatAreNotPlainFileNamesGetTheMissingFileMessage)
{
    // This file really exists, one folder above DXF, so the first two names would lead to it. They
    // must be refused for their form and not because the file is absent.
    dir.write(QStringLiteral("secret.WMF"), "x");
    layout.ConnDiagram = QStringList{"..\\secret.WMF 1 1 2 2 1", "../secret.WMF 1 1 2 2 1", "NOPE.WMF 1 1 2 2 1",
                                     "/etc/passwd 1 1 2 2 1"};
    build();
    EXPECT_TRUE(ofKind(ConnDiagram).isEmpty());
    const QStringList shown = prompts.texts();
    // An assertion, because the next check indexes into the list.
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[2], QStringLiteral("Unable to find file \"%1DXF\\NOPE.WMF\"").arg(dir.path()));
    for (const QString& t : shown)
        EXPECT_TRUE(t.startsWith("Unable to find file \"")) << t.toStdString();
}

TEST_F(Sheet, LabelsLeadersAndTheirNumbers)
{
    // A label reads name, left, top, right, bottom, number, sheet. The two F8 labels have number
    // 0, meaning none given yet, and the second has an empty rectangle too.
    layout.ConnLabel = QStringList{"F8 100 100 160 160 0 1", "F8 0 0 0 0 0 2", "F13 300 300 360 360 4 1"};
    // A leader reads name, arrow point x and y, the number of its label, then its own number. The
    // first one links to label 1, a number that label only receives during the build.
    layout.ConnLeader = QStringList{"F8 1000 130 1 1", "F13 330 900 4 2"};
    build();
    const auto labels = ofKind(ConnLabel);
    ASSERT_EQ(labels.size(), 3);
    // The unnumbered labels get 1 and 2, while the stored 4 is left alone so that the leader
    // pointing to it still matches.
    EXPECT_EQ(labels[0]->ConnLabelID, 1);
    EXPECT_EQ(labels[1]->ConnLabelID, 2);
    EXPECT_EQ(labels[2]->ConnLabelID, 4);
    EXPECT_EQ(labels[1]->DrawRect.Left, 0);
    // The empty rectangle is replaced by a square of a default size at the same corner.
    EXPECT_EQ(labels[1]->DrawRect.width(), labels[1]->DrawRect.height());
    EXPECT_GT(labels[1]->DrawRect.width(), 0);
    ASSERT_EQ(leaders.size(), 2u);
    EXPECT_EQ(leaders.back().SearchID, 2);

    // the first leader starts on the label's circle towards the arrow point (x farther)
    PlanRecordingCanvas canvas;
    DrawA3Leader(canvas, leaders.front(), suite, graphics, 1.0);
    ASSERT_FALSE(canvas.lines.isEmpty());
    bool fromCircle = false;
    for (const auto& l : canvas.lines)
        if ((l.from == QPoint(1000, 130) || l.to == QPoint(1000, 130)))
            fromCircle = true;
    EXPECT_TRUE(fromCircle);
    PlanRecordingCanvas none;
    TA3LeaderData orphan = leaders.front();
    // No label has number 9. A leader without its label is left out instead of being drawn from an
    // arbitrary place.
    orphan.ConnLabelIDLink = 9;
    DrawA3Leader(none, orphan, suite, graphics, 1.0);
    EXPECT_TRUE(none.lines.isEmpty());
}

namespace {

// Runs a tool for up to a minute and returns its output followed by its error text, so a failing
// check can print both. A program that cannot be started just gives empty text, which is why tests
// look for the tool first.
QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

} // namespace

TEST_F(Sheet, PdfSheetsAreVectorPagesWithSearchableTexts)
{
    for (const char* tool : {"pdfinfo", "qpdf", "pdftotext"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    // The suite keeps a path in two fields, split after 200 characters. A shorter path fits in the
    // first, and A3PdfFileName has to join the two again.
    suite.SysData.LastFilePath1 = dir.path().left(200);
    suite.SysData.LastFilePath2 = dir.path().mid(200);
    suite.SysData.LastFileName = QStringLiteral("Job12");
    ASSERT_EQ(A3PdfFileName(suite), dir.path() + QStringLiteral("Job12 A3 Layout.PDF"));

    // everything on sheet 1, a label moved to sheet 2 included: one page
    layout.ConnLabel = QStringList{"L99 100 100 160 160 1 2"};
    layout.ConnLeader = QStringList{"L99 1000 130 1 2"};
    build();
    QString opened;
    // With no document passed in, the call creates and finishes its own file, then hands the name
    // to the callback.
    ASSERT_TRUE(CreateA3PDF(dir.path(), graphics, nullptr, job, layout, suite, leaders,
                            [&](const QString& f) { opened = f; return true; }));
    const QString file = dir.path() + QStringLiteral("Job12 A3 Layout.PDF");
    EXPECT_EQ(opened, file);
    QString info = run("pdfinfo", {file});
    // The label and leader stored for sheet 2 do not open a page of their own; only one page is
    // expected.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    // A3 landscape in points: 420 / 25.4 x 72 = 1190.55 and 297 / 25.4 x 72 = 841.89.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+1190\\.55 x 841\\.89 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains("LUMORA Printout"));
    int code = -1;
    run("qpdf", {"--check", file}, &code);
    EXPECT_EQ(code, 0);
    const QString text = run("pdftotext", {"-raw", file, "-"});
    // "1 of 3" comes from SheetNumber1 and NumberOfSheets in the layout, not from the page count
    // of the file, which is one.
    for (const char* t : {"Job :", "Job12", "It is the responsibility of the installer", "MEMBER SCHEDULE", "PLAN J1",
                          "FLOOR JOIST PLAN Ground", "1 of 3"})
        EXPECT_TRUE(text.contains(QLatin1String(t))) << t << "\n" << text.toStdString();
    // A full page image at this resolution would tend to be far larger; the limit guards the
    // vector output.
    EXPECT_LT(QFileInfo(file).size(), 2 * 1024 * 1024);

    // a detail on sheet 3: a second page, numbered by SheetNumber3
    layout.SheetNumber3 = 7;
    layout.NumberOfSheets = 7;
    layout.ConnDiagram = QStringList{"F8.WMF 300 300 900 900 3"};
    build();
    // Writes to the same file name, so the checks below read the new file. Sheet 2 is unused and
    // gets no page, which makes sheet 3 the second page.
    ASSERT_TRUE(CreateA3PDF(dir.path(), graphics, nullptr, job, layout, suite, leaders));
    info = run("pdfinfo", {file});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    const QString page2 = run("pdftotext", {"-f", "2", "-l", "2", "-raw", file, "-"});
    EXPECT_TRUE(page2.contains("7 of 7")) << page2.toStdString();
    EXPECT_FALSE(page2.contains("MEMBER SCHEDULE"));
    EXPECT_FALSE(page2.contains("L99")) << "labels stay on page 1";
    EXPECT_TRUE(run("pdftotext", {"-f", "1", "-l", "1", "-raw", file, "-"}).contains("L99"));
}

TEST_F(Sheet, TwoFloorsGoIntoOnePdfInFloorOrderWithTheirOwnOrientations)
{
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdfinfo is not installed";
    const QString file = dir.path() + QStringLiteral("all.pdf");
    {
        KXPdfDocument pdf(file);
        build();
        // Given an open document, the call adds its pages there. The caller keeps ownership and
        // closes it once the last floor is in.
        ASSERT_TRUE(CreateA3PDF(dir.path(), graphics, &pdf, job, layout, suite, leaders));
        // The second floor's page is portrait, so its width and height must come out swapped while
        // page 1 stays as it was.
        layout.FirstSheetLandscape = false;
        build();
        ASSERT_TRUE(CreateA3PDF(dir.path(), graphics, &pdf, job, layout, suite, leaders));
        ASSERT_TRUE(pdf.close());
    }
    const QString info = run("pdfinfo", {"-f", "1", "-l", "2", file});
    EXPECT_TRUE(info.contains(QRegularExpression("Page    1 size:\\s+1190\\.55 x 841\\.89 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page    2 size:\\s+841\\.89 x 1190\\.55 pts"))) << info.toStdString();
}

TEST_F(Sheet, PrintingGivesOnePagePerSheetInUseAndContinuesOneJobAcrossFloors)
{
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdfinfo is not installed";
    const QString file = dir.path() + QStringLiteral("printed.pdf");
    {
        auto printer = ScheduleFixture::officePrinter(file);
        // A copy of the printer's settings, so the calls below work on this one and not on the
        // printer's own structure.
        TDeviceMode mode = *printer->GetDevMode();
        // floor 1: a detail on sheet 3 (none on sheet 2): two pages
        layout.ConnDiagram = QStringList{"F8.WMF 300 300 900 900 3"};
        build();
        // The true after the mode asks for the job to be left open. The caller then has to end it
        // with EndDoc, or the file is not finished.
        ASSERT_TRUE(PrintA3Sheet(*printer, dir.path(), graphics, &mode, true, job, layout, suite, leaders));
        EXPECT_TRUE(printer->Printing()) << "the job stays open for the next floor";
        // floor 2, portrait, everything on sheet 1
        layout.ConnDiagram.clear();
        layout.FirstSheetLandscape = false;
        build();
        ASSERT_TRUE(PrintA3Sheet(*printer, dir.path(), graphics, &mode, true, job, layout, suite, leaders));
        printer->EndDoc();
    }
    // the printer object's own PDF target keeps its whole points
    const QString info = run("pdfinfo", {"-f", "1", "-l", "3", file});
    // Two pages from the first floor and one from the second, in a single job.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page    1 size:\\s+(1190.55|1191) x (841.89|842) pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page    3 size:\\s+(841.89|842) x (1190.55|1191) pts"))) << info.toStdString();
    const QString page2 = run("pdftotext", {"-f", "2", "-l", "2", "-raw", file, "-"});
    // The second printed page is sheet 3, so it bears SheetNumber3 and not its place in the job.
    EXPECT_TRUE(page2.contains("3 of 3")) << page2.toStdString();
    EXPECT_FALSE(page2.contains("MEMBER SCHEDULE"));
}

TEST_F(Sheet, AFailedPrintIsReportedAndLeavesNoJobOpen)
{
    // The folder does not exist, so the printer cannot open its output file.
    auto printer = ScheduleFixture::officePrinter(dir.path() + QStringLiteral("no such folder/x.pdf"));
    build();
    EXPECT_FALSE(PrintA3Sheet(*printer, dir.path(), graphics, nullptr, false, job, layout, suite, leaders));
    // A job left open here would get in the way of the next print.
    EXPECT_FALSE(printer->Printing());
    EXPECT_EQ(prompts.texts(), QStringList{"An unexpected error was encountered printing the Site Issue Plan."});
}

TEST_F(Sheet, AFailedPdfIsReported)
{
    suite.SysData.LastFilePath1 = dir.path() + QStringLiteral("missing folder/");
    suite.SysData.LastFileName = QStringLiteral("Job12");
    build();
    bool opened = false;
    EXPECT_FALSE(CreateA3PDF(dir.path(), graphics, nullptr, job, layout, suite, leaders,
                             [&](const QString&) { opened = true; return true; }));
    // The viewer callback must not run for a file that was never written.
    EXPECT_FALSE(opened);
    EXPECT_EQ(prompts.texts(), QStringList{"An error was encountered generating a PDF copy of the Site Issue Plan."});
}

namespace {

void copyShipped(const TestFolder& dir, const QString& name)
{
    // QFile::copy does not overwrite, and SetUp has already put a dummy F26 in place. Removing a
    // file that is not there does no harm.
    QFile::remove(dir.file(name));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMORA_SOURCE_DIR "/data/") + name, dir.file(name))) << name.toStdString();
}

} // namespace

// The shipped details and product logo, read as vectors: sized by their
// metafile header, drawn as vectors onto the PDF page.
TEST_F(Sheet, ShippedDetailsAndLogoAreReadAsVectors)
{
    if (QStandardPaths::findExecutable("wmf2svg").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "wmf2svg or pdftotext is not installed";
    copyShipped(dir, QStringLiteral("DXF/F26.WMF"));
    copyShipped(dir, QStringLiteral("LMRLOGO.WMF"));
    source.rafterCuts = true;
    build();
    // 3 x 2.5 inches at 300 dpi, enlarged by the 1800 rule: 1800 high
    EXPECT_EQ(one(ConnDiagram).DrawRect, (TRect{300, 300, 2460, 2100}));
    // The recorded drawing keeps its natural size; only the box is enlarged, and the replay
    // stretches one into the other.
    EXPECT_EQ(A3DrawingSize(one(ConnDiagram).MetaFile), QSize(900, 750));
    // the product logo registered in the title block, fixed
    const TA3ScreenGraphic& logo = one(Other);
    EXPECT_FALSE(logo.AllowMove || logo.AllowDelete || logo.AllowResize);
    EXPECT_GT(logo.DrawRect.width(), 0);
    EXPECT_NEAR(double(logo.DrawRect.width()) / logo.DrawRect.height(), 4.0, 0.05);

    suite.SysData.LastFilePath1 = dir.path();
    suite.SysData.LastFileName = QStringLiteral("Job12");
    ASSERT_TRUE(CreateA3PDF(dir.path(), graphics, nullptr, job, layout, suite, leaders));
    const QString file = dir.path() + QStringLiteral("Job12 A3 Layout.PDF");
    // Setting this variable to a folder keeps the PDF for viewing by eye; otherwise it goes with
    // the test folder. An a3.pdf already there is not replaced.
    if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS"))
        QFile::copy(file, qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + QStringLiteral("/a3.pdf"));
    const QString text = run("pdftotext", {"-raw", file, "-"});
    EXPECT_TRUE(text.contains("Job :")) << text.toStdString();
    // vectors, not page images: the A3 page with its detail stays small
    EXPECT_LT(QFileInfo(file).size(), 1024 * 1024);
    // the detail is drawn where it stands: dark pixels inside its box on a 30 dpi rendering
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        return;
    // 30 dpi is a tenth of the 300 dpi the boxes are measured in, so dividing by 10 below turns
    // box dots into pixels. With -singlefile the name is page.png, without a page number.
    run("pdftoppm", {"-r", "30", "-png", "-singlefile", file, dir.path() + QStringLiteral("page")});
    const QImage page(dir.path() + QStringLiteral("page.png"));
    ASSERT_FALSE(page.isNull());
    int dark = 0;
    for (int y = 300 / 10; y < 2100 / 10; ++y)
        for (int x = 300 / 10; x < 2460 / 10; ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    // The box covers 216 x 180 pixels. A thin line drawing darkens few of them, so 200 is enough
    // to tell it from an empty box.
    EXPECT_GT(dark, 200);
}

TEST_F(Sheet, BuildersRedrawTheirGraphicInPlaceWhenAnOptionChanges)
{
    const A3SheetBuild b = build();
    const size_t count = graphics.size();
    // Stands in for a user dragging the graphics. Adding the search number gives each a position
    // of its own, so a mix-up between them would be noticed.
    for (TA3ScreenGraphic& g : graphics)
        if (g.GraphicType == Schedule1 || g.GraphicType == LoadTable || g.GraphicType == Plan)
            g.DrawRect = sized(1000 + g.ScreenSearchID, 1000, g.DrawRect.width(), g.DrawRect.height());
    const int loadID = one(LoadTable).ScreenSearchID;

    layout.ShowLoadTable = false;
    TA3ScreenGraphic* load = BuildA3LoadTable(b.Area, false, layout, graphics, source, 300);
    EXPECT_EQ(graphics.size(), count);
    EXPECT_EQ(load->ScreenSearchID, loadID);
    // Switched off, the graphic shrinks to nothing but keeps its corner and number. This is what
    // lets it return to the same place when it is switched on again below.
    EXPECT_EQ(load->DrawRect, sized(1000 + loadID, 1000, 0, 0));
    layout.ShowLoadTable = true;
    load = BuildA3LoadTable(b.Area, false, layout, graphics, source, 300);
    EXPECT_EQ(load->DrawRect, sized(1000 + loadID, 1000, 600, 250));

    layout.ShowPlanToScale = false;
    // A rectangle of zeros means that none is stored. The plan then falls back to the scale even
    // though the option is off.
    layout.PlanRect = TRect{0, 0, 0, 0};
    TA3ScreenGraphic* plan = BuildA3Plan(b.Area, false, layout, graphics, source, suite, 300);
    EXPECT_EQ(graphics.size(), count) << "legend and heading redrawn, not added";
    EXPECT_EQ(plan->DrawRect.Left, 1000 + plan->ScreenSearchID);
    EXPECT_TRUE(plan->AllowResize == false) << "no stored plan rectangle: still to scale";

    // with new = true a second graphic is made
    BuildA3LoadTable(b.Area, true, layout, graphics, source, 300);
    // Asking for a new graphic does not look for an existing one, so the kind now occurs twice.
    EXPECT_EQ(ofKind(LoadTable).size(), 2);
}

TEST(A3Drawing, BoundsAndReplayStretchIntoTheBox)
{
    ensureGuiApp();
    // Records what is drawn so that it can be replayed later at another place and size; 300 is its
    // resolution.
    A3DrawingCanvas c(300);
    c.moveTo(10, 20);
    c.lineTo(110, 220);
    c.rectangle(50, 50, 60, 60);
    // The line alone sets the bounds, since the small rectangle lies within them. QRect built from
    // two points includes both corners.
    EXPECT_EQ(c.bounds(), QRect(QPoint(10, 20), QPoint(110, 220)));
    PlanRecordingCanvas out;
    // 200 x 400 drawn into a box twice as large, at (1000, 1000)
    ReplayA3Drawing(c.data(QSize(200, 400)), out, QRect(1000, 1000, 400, 800));
    ASSERT_EQ(out.lines.size(), 1);
    // Both directions are scaled by 2 and then shifted by 1000: x = 1000 + 2 x 10 and y = 1000 + 2
    // x 20.
    EXPECT_EQ(out.lines[0].from, QPoint(1020, 1040));
    EXPECT_EQ(out.lines[0].to, QPoint(1220, 1440));
    ASSERT_EQ(out.rectangles.size(), 1);
    EXPECT_EQ(out.rectangles[0], QRect(QPoint(1100, 1100), QPoint(1120, 1120)));
    // damaged lists draw nothing and do not crash
    PlanRecordingCanvas none;
    QByteArray bytes = c.data(QSize(200, 400));
    // Cuts the list to nothing, to its first few bytes and to half. Everything is replayed onto
    // one canvas, so the limit below holds for these runs together.
    for (int cut : {0, 4, 12, int(bytes.size()) / 2})
        ReplayA3Drawing(bytes.left(cut), none, QRect(0, 0, 10, 10));
    ReplayA3Drawing(QByteArray("garbage"), none, QRect(0, 0, 10, 10));
    EXPECT_LE(none.lines.size(), 1) << "at most the one line of the half list";
}

TEST(A3Paper, APrintersMarginsAreItsOffsets)
{
    ensureGuiApp();
    QTemporaryDir tmp;
    QPdfWriter writer(tmp.filePath("m.pdf"));
    writer.setResolution(300);
    // The margins are left, top, right and bottom. The four values differ so that two swapped
    // sides would be caught.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(10, 5, 20, 15),
                                     QPageLayout::Millimeter));
    const A3PrinterMetrics m = A3DeviceMetrics(writer);
    // Qt gives the page in whole points (1191 x 842), a dot or two over the millimetres
    EXPECT_NEAR(m.PhysicalPageWidth, 4961, 3);
    EXPECT_NEAR(m.PhysicalPageHeight, 3508, 3);
    EXPECT_NEAR(m.PhysicalOffsetX, 118, 3); // 10 mm
    EXPECT_NEAR(m.PhysicalOffsetY, 59, 3);  // 5 mm
    EXPECT_NEAR(m.UnprintableRight, 236, 3);
    EXPECT_NEAR(m.UnprintableBottom, 177, 3);
    EXPECT_EQ(m.PrinterPixelsPerInchX, 300);
}

// The disclaimer's first definition is the installation's wording when the
// caller gives one, the neutral one naming the suite otherwise.
TEST_F(Sheet, TheFirstDefinitionTakesTheInstallationsWording)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    suite.SysData.LastFilePath1 = dir.path().left(200);
    suite.SysData.LastFilePath2 = dir.path().mid(200);
    suite.SysData.LastFileName = QStringLiteral("Job14");
    const QString file = dir.path() + QStringLiteral("Job14 A3 Layout.PDF");
    const QStringList own{QStringLiteral("(a) 'Framer' is the Acme framing program,"),
                          QStringLiteral("     as licensed to the User")};
    struct Case {
        QStringList definitionA;
        const char* shown;
        const char* absent;
    };
    // Every case names a phrase that must appear and one from the other wording that must not, so
    // printing both definitions would fail too.
    for (const Case& c : {Case{A3TitleBlock::DefaultDefinitionA(), "'Lumora' is the Lumora suite", "Acme"},
                          Case{own, "'Framer' is the Acme framing program", "Lumora suite"}}) {
        SCOPED_TRACE(c.shown);
        build();
        // Both passes write the same file, so the second reading shows that the earlier wording
        // was replaced.
        ASSERT_TRUE(CreateA3PDF(dir.path(), graphics, nullptr, job, layout, suite, leaders, {}, c.definitionA));
        // simplified() turns line breaks into single spaces, so a phrase is found even where the
        // text wraps.
        const QString text = run("pdftotext", {"-raw", file, "-"}).simplified();
        EXPECT_TRUE(text.contains(QLatin1String(c.shown))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String(c.absent)));
    }
}

TEST(A3Sheet, MutatedLogoNamesNeverNameAFileOutsideTheJobOrProgramFolder)
{
    TestFolder program;
    QDir().mkpath(program.file(QStringLiteral("Jobs/House")));
    const QString job = program.file(QStringLiteral("Jobs/House/"));
    TestFolder outside;
    outside.write(QStringLiteral("x.png"), "planted");
    program.write(QStringLiteral("Jobs/House/ours.png"), "ours");
    program.write(QStringLiteral("logo.png"), "program's");
    // A relative path from the job folder up to a real file elsewhere, so a name that climbs out
    // would actually find something.
    const QString up = QDir(job).relativeFilePath(outside.file(QStringLiteral("x.png")));
    QList<QByteArray> seeds;
    // Good names and names leading outside are seeded together, so that mutations start from both
    // kinds, with either slash.
    for (const QString& name : {QStringLiteral("ours.png"), QStringLiteral("logo.png"), up,
                                QString(up).replace(u'/', u'\\'), outside.file(QStringLiteral("x.png")),
                                QStringLiteral("C:\\x.png"), QStringLiteral("..\\..\\logo.png")})
        seeds.append(name.toUtf8());
    MutationFuzzer fuzzer(seeds);
    // The closing slash matters: without it a neighbouring folder whose name merely begins the
    // same way would pass the check.
    const QString programRoot = QDir::cleanPath(program.path()) + u'/';
    const int runs = MutationFuzzer::iterations(2000);
    int found = 0;
    for (int i = 0; i < runs; ++i) {
        const QString name = QString::fromUtf8(fuzzer.next());
        QString file, why;
        if (!A3CompanyLogoFile(name, job, program.path(), &file, &why)) {
            // A refused name must give a reason and no path, so a caller cannot go on with a
            // half-filled result.
            ASSERT_TRUE(file.isEmpty());
            ASSERT_FALSE(why.isEmpty());
            continue;
        }
        // A name can be accepted without naming a file; there is then no path to check.
        if (file.isEmpty())
            continue;
        ++found;
        // the job folder lies inside the program folder here
        ASSERT_TRUE(QDir::cleanPath(file).startsWith(programRoot)) << name.toStdString() << " -> " << file.toStdString();
    }
    // Without at least one file found, the loop would have proved nothing about where files come
    // from.
    EXPECT_GT(found, 0);
}
