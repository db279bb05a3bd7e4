#include "takeoff/outputs/TakeOffJoistDrawing.h"

#include "core/guitests/RecordingCanvas.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffWallData.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "takeoff/outputs/TakeOffOutputsObject.h"
#include "takeoff/tests/PlanRecordingCanvas.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QGuiApplication& app()
{
    static int argc = 1;
    static char name[] = "takeoff_outputs_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication instance(argc, argv);
    return instance;
}

// A 4000 x 3000 area inside four walls (marks 1 bottom, 2 right, 3 top,
// 4 left) with joists at 90 degrees from the bottom wall to the top wall at
// the given X positions, drawn at 0.2 device units per mm.
class JoistDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        ASSERT_TRUE(dir.isValid());
        path = dir.path() + QLatin1Char('/');
        job.PutNumberOfFloors_(1);
        job.PutExtentXY_(4000, 3000, 0, 0);
        job.CacScale(700.0, 900.0, 50.0);
        client.Init(false);
        settings.Data.ScreenColor = clWhite;
        qint32 mark = 10;
        area = job.GetJoistData().AddJoistData(1, -1, mark, nullptr, nullptr);
        ASSERT_NE(area, nullptr);
        area->Mark = "J1";
        area->CalculateLayout_ = false;   // the joists are laid here by hand
        area->Spacing = 450;
        area->JoistAngle = 90;
        area->Material = "Radiata Pine";
        area->Depth = "190";
        area->Width = "45";
        area->Grade = "MGP10";
        area->NumberOf = 1;
        area->LineColor = clBlack;
        area->LineThickness = 1;
        const QPoint c[4] = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};
        for (int k = 0; k < 4; ++k) {
            TJoistBoundaryRecord b;
            b.SearchMark = k + 1;
            b.StartExtent = c[k];
            b.EndExtent = c[(k + 1) % 4];
            b.ElementParallel = k % 2 == 1;
            b.BearingDistance = 100;
            b.NumberofBlockingMaterial = 1;
            area->StartJoistBoundaryRecord.append(b);
        }
    }

    void joistsAt(const QList<int>& xs)
    {
        int n = 1;
        for (int x : xs) {
            TJoistPointData j;
            j.StartActualPoint = j.StartActualDisplayPoint = {x, 0};
            j.EndActualPoint = j.EndActualDisplayPoint = {x, 3000};
            j.StartActualLeftDisplayPoint = {x - 22, 0};
            j.EndActualLeftDisplayPoint = {x - 22, 3000};
            j.StartActualRightDisplayPoint = {x + 23, 0};
            j.EndActualRightDisplayPoint = {x + 23, 3000};
            j.StartBearMark = 1;
            j.EndBearMark = 3;
            j.JoistNumber = n;
            j.PrintoutJoistNumber = n++;
            area->StartJoistPointData.append(j);
        }
        area->CalculateScreenPoints_ = true;
    }
    static QList<int> everySpacing(int first, int count)
    {
        QList<int> xs;
        for (int k = 0; k < count; ++k)
            xs << first + 450 * k;
        return xs;
    }
    TJoistBoundaryRecord& bottom() { return area->StartJoistBoundaryRecord[0]; }

    void draw(KXCanvas* canvas, bool drawIt = true)
    {
        TakeOffJoistDrawing::DrawCurrentJoists(mct_Australia, drawIt, canvas, 1, 0, settings, path, path, QString(),
                                               job, legend, true, true, true, false, false, false,
                                               job.GetPlanScale(), *area, client, schedule);
    }

    QTemporaryDir dir;
    QString path;
    TTakeoffData job;
    TLumoraClientdata client;
    TTakeoffSystemdata settings;
    TJoistData* area = nullptr;
    TJoistLegendFlags legend;
    TBlockingScheduleArray schedule;
};

} // namespace

TEST_F(JoistDrawing, ScreenPointsFollowThePlanConversion)
{
    joistsAt({225});
    RecordingCanvas canvas;
    draw(&canvas);
    const TJoistPointData& j = area->StartJoistPointData.first();
    EXPECT_FALSE(area->CalculateScreenPoints_);
    EXPECT_EQ(j.StartActualScreenPoint, job.ConverttoScreen({225, 0}, true));
    EXPECT_EQ(j.EndActualScreenPoint, job.ConverttoScreen({225, 3000}, true));
    EXPECT_EQ(j.StartActualLeftScreenPoint, job.ConverttoScreen({203, 0}, true));
    // Y runs downwards on the screen
    EXPECT_GT(j.StartActualScreenPoint.y(), j.EndActualScreenPoint.y());
}

TEST_F(JoistDrawing, EndBlockingRulesAlongAWall)
{
    // Nine joists at 225 + 450 k: corner gaps of 225 and 175, eight gaps of 450.
    struct Case { const char* name; bool at1800, every2nd; double expected; int blocks; };
    const Case cases[] = {
        // every gap and both corners
        {"every gap", false, false, 8 * 450 + 225 + 175, 10},
        // the running length 225, 675 ... passes 1800 in the fifth gap (1575 to 2025)
        // and 3600 in the ninth (3375 to 3825)
        {"at 1800", true, false, 2 * 450, 2},
        // gaps counted from the corner: the third, fifth, seventh and ninth
        {"every second", false, true, 4 * 450, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        area->StartJoistPointData.clear();
        joistsAt(everySpacing(225, 9));
        bottom().ApplyEndBlocking = true;
        bottom().BlockingAt1800_ = c.at1800;
        bottom().BlockingEvery2ndJoist = c.every2nd;
        schedule.clear();
        legend = {};
        RecordingCanvas canvas;
        draw(&canvas);
        EXPECT_DOUBLE_EQ(area->BlockingLength, c.expected);
        EXPECT_TRUE(legend.Blocking);
        // one size and length: one schedule number for every block
        ASSERT_EQ(schedule.size(), 1);
        EXPECT_EQ(schedule.first().Length, 0);
        int numbers = 0;
        for (const auto& t : canvas.texts)
            numbers += t.text == "1";
        EXPECT_EQ(numbers, c.blocks);
        // the running sums end at the far corner
        EXPECT_EQ(bottom().DistAlongBoundary_, 4000);
    }
}

TEST_F(JoistDrawing, EndJoistIsBlockedToANearCornerOnly)
{
    struct Case { int x; double expected; };
    // 1.5 x 450 = 675: a joist 500 from the corner is blocked, 700 not; the
    // far corner is beyond reach. A joist alone on the wall is blocked once
    // into each corner within reach (it used to be blocked twice into the
    // nearer one).
    const Case cases[] = {{500, 500}, {700, 0}, {3400, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        area->StartJoistPointData.clear();
        joistsAt({c.x});
        bottom().ApplyEndBlocking = true;
        RecordingCanvas canvas;
        draw(&canvas);
        EXPECT_DOUBLE_EQ(area->BlockingLength, c.expected);
    }
}

TEST_F(JoistDrawing, DrawingOffUpdatesOnlyAndChangesNoTotal)
{
    joistsAt(everySpacing(225, 9));
    bottom().ApplyEndBlocking = true;
    area->BlockingLength = 123;
    area->NumCutToLengthBlockingLengths_ = 7;
    RecordingCanvas canvas;
    draw(&canvas, false);
    EXPECT_DOUBLE_EQ(area->BlockingLength, 123);
    EXPECT_EQ(area->NumCutToLengthBlockingLengths_, 7);
    EXPECT_TRUE(canvas.lines.isEmpty());
    EXPECT_TRUE(canvas.texts.isEmpty());
    EXPECT_FALSE(area->CalculateScreenPoints_);   // the screen points are brought up to date all the same
    draw(nullptr, true);
    EXPECT_DOUBLE_EQ(area->BlockingLength, 123);
}

TEST_F(JoistDrawing, PendingLayoutWaitsForTheLayoutAndRunsItWhenInstalled)
{
    area->CalculateLayout_ = true;
    RecordingCanvas canvas;
    const TJoistLayoutFunction installed = TakeOffJoistDrawing::setJoistLayout(nullptr);
    EXPECT_NE(installed, nullptr);
    draw(&canvas);
    EXPECT_TRUE(area->CalculateLayout_);   // no layout: still pending

    static int calls = 0;
    calls = 0;
    const auto layout = [](MaterialCodeTypeSet, TTakeoffData&, int, const QString&, const QString&, const QString&,
                           const TDefaultJoistData&, PJoistData data) {
        ++calls;
        TJoistPointData j;
        j.StartBearMark = 1;
        j.EndBearMark = 3;
        j.PrintoutJoistNumber = 5;
        data->StartJoistPointData = {j};
    };
    // Override lines of the joists before a mirroring go to the new joist
    // on the same elements, renumbered.
    TJoistPointData old;
    old.StartBearMark = 3;
    old.EndBearMark = 1;
    old.PrintoutJoistNumber = 2;
    area->StartPreMirroredJoists = {old};
    area->OverRideOrderLengths = {"1 4.8", "2 5.4 cut"};
    TakeOffJoistDrawing::setJoistLayout(layout);
    draw(&canvas, false);
    TakeOffJoistDrawing::setJoistLayout(installed);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(area->CalculateLayout_);
    EXPECT_EQ(area->OverRideOrderLengths, QStringList({"5 5.4 cut"}));
    EXPECT_TRUE(area->StartPreMirroredJoists.isEmpty());
}

TEST_F(JoistDrawing, TextsHangersAndLabels)
{
    joistsAt(everySpacing(225, 3));
    area->StartJoistPointData[0].JoistSameAsNext_ = true;
    area->StartJoistPointData[0].SetoutJoist_ = true;
    area->StartJoistBoundaryRecord[2].BearingDistance = 0;   // the joists butt into the top wall
    area->StartJoistBoundaryRecord[2].BracketByOther = "Builder";
    area->ShowSetoutLabel = true;
    area->SetoutLabelPoint = {1000, 1500};
    RecordingCanvas canvas;
    draw(&canvas);
    QStringList texts;
    for (const auto& t : canvas.texts)
        texts << t.text;
    EXPECT_TRUE(texts.contains("J1.2"));        // the run of joists 1 and 2 under one number
    EXPECT_FALSE(texts.contains("J1.1"));
    EXPECT_TRUE(texts.contains("J1.3"));
    EXPECT_TRUE(texts.contains("Setout Joist"));
    EXPECT_TRUE(texts.contains("450 CRS"));
    EXPECT_EQ(canvas.ellipses.size(), 1 + 3);    // the reference dot and three hangers by others
    EXPECT_TRUE(legend.ScheduleRef);
}

// An area with no joists keeps its size label inside its boundary, not at
// the plan's top left corner.
TEST_F(JoistDrawing, AnAreaWithNoJoistsIsLabelledInsideItsBoundary)
{
    RecordingCanvas canvas;
    draw(&canvas);
    const QRect box = QRect(job.ConverttoScreen({0, 0}, true), job.ConverttoScreen({4000, 3000}, true)).normalized();
    ASSERT_GT(box.width(), 100);
    int labels = 0;
    for (const auto& t : canvas.texts)
        if (t.text.contains(QStringLiteral("190x45"))) {
            ++labels;
            EXPECT_TRUE(box.contains(t.x, t.y)) << t.x << "," << t.y << " " << t.text.toStdString();
            EXPECT_LT(t.x, box.center().x());   // its left end, the text centred
            EXPECT_NEAR(t.y, box.center().y(), box.height() / 4);
        }
    EXPECT_EQ(labels, 1);
}

TEST(AddBlockingToBlockingSchedule, EqualSizeAndLengthShareANumber)
{
    TBlockingScheduleArray schedule;
    EXPECT_EQ(TakeOffJoistDrawing::AddBlockingToBlockingSchedule(schedule, "190x45", 0), 1);
    EXPECT_EQ(TakeOffJoistDrawing::AddBlockingToBlockingSchedule(schedule, "190x45", 405), 2);
    EXPECT_EQ(TakeOffJoistDrawing::AddBlockingToBlockingSchedule(schedule, "240x45", 405), 3);
    EXPECT_EQ(TakeOffJoistDrawing::AddBlockingToBlockingSchedule(schedule, "190x45", 405), 2);
    EXPECT_EQ(TakeOffJoistDrawing::AddBlockingToBlockingSchedule(schedule, "190x45", 0), 1);
    EXPECT_EQ(schedule.size(), 3);
}

namespace {

QString findPython()
{
    QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    return python.isEmpty() ? QStandardPaths::findExecutable("python3") : python;
}

} // namespace

// The area drawn onto a PDF page and into a DXF drawing: the joist texts
// and the spacing label come out as text both readers find.
TEST_F(JoistDrawing, AreaDrawnToPdfAndDxfReadsBack)
{
    joistsAt(everySpacing(225, 9));
    bottom().ApplyEndBlocking = true;
    area->ShowSetoutLabel = true;
    area->SetoutLabelPoint = {1100, 1500};
    area->JoistAngle = 90;
    const QString pdfFile = dir.filePath("joists.pdf");
    {
        // 300 dpi page units: the plan in about 1700 x 2300 of the page
        job.CacScale(2300.0, 1700.0, 100.0);
        area->CalculateScreenPoints_ = true;
        KXPdfDocument pdf(pdfFile);
        ASSERT_TRUE(pdf.newPage());
        KXCanvas& page = pdf.canvas();
        page.setFont(QFont("Arial", 10));
        draw(&page);
        ASSERT_TRUE(pdf.close());
    }
    if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS"))
        QFile::copy(pdfFile, qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + QStringLiteral("/joists.pdf"));
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (!pdftotext.isEmpty()) {
        QProcess text;
        text.start(pdftotext, {"-raw", pdfFile, "-"});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        for (const char* t : {"J1.1", "J1.5", "J1.9", "450 CRS"})
            EXPECT_TRUE(out.contains(QLatin1String(t))) << t << " not in:\n" << out.toStdString();
    }

    const QString dxfFile = dir.filePath("joists.dxf");
    {
        job.CacScale(700.0, 900.0, 50.0);
        area->CalculateScreenPoints_ = true;
        TDXFCanvas canvas(1000, 800);
        draw(&canvas);
        ASSERT_EQ(canvas.DXF().save(dxfFile), 0);
    }
    const QString python = findPython();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QProcess probe;
    probe.start(python, {"-c", "import ezdxf"});
    probe.waitForFinished(30000);
    if (probe.exitCode() != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    const char* script = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
for e in doc.modelspace():
    if e.dxftype() in ("TEXT", "MTEXT"):
        print("text", e.dxf.text)
    else:
        print("entity", e.dxftype())
)";
    QProcess reader;
    reader.start(python, {"-c", script, dxfFile});
    ASSERT_TRUE(reader.waitForFinished(60000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains("errors 0"));
    for (const char* t : {"text J1.1", "text J1.9", "text 450 CRS", "text 1"})
        EXPECT_TRUE(lines.contains(QLatin1String(t))) << t;
    // nine joists, arrowheads, blocks with their strokes, the spacing arrow
    EXPECT_GE(lines.filter("entity ").size(), 9 + 2 * 5 + 3 * 10 + 3);
}

TEST_F(JoistDrawing, OutputsObjectBringsAreasUpToDateThroughTheDrawing)
{
    joistsAt({225});
    area->CalculateLayout_ = true;
    TJoistPointData old;
    old.StartBearMark = 1;
    old.PrintoutJoistNumber = 4;
    area->StartPreMirroredJoists = {old};
    area->OverRideOrderLengths = {"4 6.0"};
    TakeOffOutputsObject outputs;
    TakeOffJoistDrawing::installJoistDrawing(outputs);
    TakeoffOutputContext context;
    context.SystemPath = path;
    context.DataBaseSystemPath = path;
    context.LumoraClientData = &client;
    outputs.DrawCurrentJoists(context, job, 1, area->SearchMark, true);
    // the layout ran over the area's outline; the override line of the old
    // joist on the bottom wall went to the first new joist there, renumbered
    EXPECT_FALSE(area->CalculateLayout_);
    EXPECT_TRUE(area->StartPreMirroredJoists.isEmpty());
    const auto onBottom = std::find_if(area->StartJoistPointData.begin(), area->StartJoistPointData.end(),
                                       [](const TJoistPointData& j) {
                                           return j.StartBearMark == 1 || j.EndBearMark == 1;
                                       });
    if (onBottom == area->StartJoistPointData.end())
        EXPECT_TRUE(area->OverRideOrderLengths.isEmpty());
    else
        EXPECT_EQ(area->OverRideOrderLengths,
                  QStringList({QString::number(onBottom->PrintoutJoistNumber) + " 6.0"}));
    EXPECT_FALSE(area->CalculateScreenPoints_);
}

// Over an internal support the running length is the same sum of gaps as
// along a bearing element: the block goes in the gap that passes 1800
// (it used to go one gap early, as the gap was counted twice).
TEST_F(JoistDrawing, InternalSupportBlockingWhereTheRunPasses1800)
{
    joistsAt(everySpacing(225, 9));
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    TWallData* w = walls.AddWallPtr(*walls.InternalList(1), -1, -1, job.LastMark, false);
    w->StartActualCo_ord = {0, 1500};
    w->EndActualCo_ord = {4000, 1500};
    w->StartIntActual = {0, 1590};
    w->EndIntActual = {4000, 1590};
    TInternalSupportRecord support;
    support.SearchMark = w->SearchMark;
    support.ApplyBlocking_ = true;
    support.BlockingAt1800_ = true;
    area->StartInternalSupportRecord.append(support);
    RecordingCanvas canvas;
    draw(&canvas);
    // gaps of 450 from x 225: the fourth (1575 to 2025) and the eighth (3375 to 3825)
    EXPECT_DOUBLE_EQ(area->BlockingLength, 900);
    QList<int> at;
    for (const auto& t : canvas.texts)
        if (t.text == "1")
            at << t.x;
    ASSERT_EQ(at.size(), 2);
    const int x1 = job.ConverttoScreen({1575, 0}, true).x(), x2 = job.ConverttoScreen({2025, 0}, true).x();
    EXPECT_GT(at.first(), x1);
    EXPECT_LT(at.first(), x2);
}

// The size label stands at the middle of the joists, where the joist numbers
// and the number of a run of equal joists are written too: those move along
// their joists clear of it, so that no text is printed over another.
TEST_F(JoistDrawing, JoistNumbersKeepClearOfTheSizeLabel)
{
    for (const bool run : {true, false}) {
        SCOPED_TRACE(run ? "one run of equal joists" : "every joist numbered");
        area->StartJoistPointData.clear();
        area->SizeLabelActualPoint = QPoint();
        joistsAt(everySpacing(225, 9));
        if (run)
            for (int k = 0; k + 1 < area->StartJoistPointData.size(); ++k)
                area->StartJoistPointData[k].JoistSameAsNext_ = true;
        PlanRecordingCanvas canvas;
        draw(&canvas);
        const QRect label(area->SizeLabelScrenPoint, QSize(area->SizeLabelTWidth, area->SizeLabelTHeight));
        ASSERT_FALSE(label.isEmpty());
        const int h = NewKelvraGraf::GetMyTextHeight(canvas, QStringLiteral("H"));
        int numbers = 0;
        bool sizeShown = false;
        for (const PlanRecordingCanvas::Text& t : canvas.texts) {
            if (t.text == QLatin1String("190x45 MGP10 Radiata Pine")) {
                sizeShown = true;
                continue;
            }
            if (!t.text.startsWith(QLatin1String("J1.")))
                continue;
            ++numbers;
            ASSERT_EQ(t.angle, 90.0) << t.text.toStdString();
            // a text at 90 degrees runs up the screen from its start
            const int w = NewKelvraGraf::GetMyTextWidth(canvas, t.text);
            const QRect box(QPoint(t.x, t.y - w), QSize(h, w));
            EXPECT_FALSE(box.intersects(label)) << t.text.toStdString() << " over the size label";
        }
        EXPECT_TRUE(sizeShown);
        EXPECT_EQ(numbers, run ? 1 : 9);
    }
}
