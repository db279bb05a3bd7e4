/*
 * Checks which items DisplayLegend writes, in what order and with what pens, on paper, PDF, image
 * and DXF canvases. A fixture supplies a one-floor job and settings, and each test picks the flags
 * and blocking entries to pass in. The legend starts at a position record that it moves down as it
 * draws, so a second legend needs a fresh one. Texts and lines are then read back from the
 * recording canvas, the image pixels or the saved drawing.
 */
#include "takeoff/outputs/TakeOffOutPut1.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "testsupport/TestFolder.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using TakeOffOutPut1::DisplayLegend;

namespace {

// Floor 1 starts as the kind whose setout item is worded for joists. A test that wants the rafter
// wording has to switch the floor plan flag itself.
struct Fixture {
    TestFolder folder;
    TTakeoffData job;
    TTakeoffSystemdata settings;
    Fixture()
    {
        job.CacScale(1.0, 0.0, 0.0);
        job.PutNumberOfFloors_(1);
        job.PutFloorPlan(1, true);
    }
};

// Top and bottom start at the same y because nothing has been drawn below the starting point yet.
PrintLocRec at(int x, int y)
{
    PrintLocRec loc;
    loc.TopX = x;
    loc.TopY = y;
    loc.BotY = y;
    return loc;
}

// Samples carry short marks such as 1, 2 and WO. Keeping only texts longer than two characters
// leaves the title and the explanations, in drawing order.
QStringList explanations(const PlanRecordingCanvas& canvas)
{
    QStringList out;
    for (const auto& t : canvas.texts)
        if (t.text.size() > 2)
            out << t.text;
    return out;
}

} // namespace

TEST(DisplayLegend, ItemsInOrderByTheirFlags)
{
    ensureGuiApp();
    Fixture f;
    // The number is the spacing. 450 is written in front of the name as 450mm, while 0 leaves the
    // spacing out and gives just Solid blocking.
    const TBlockingScheduleArray blocking = {{QStringLiteral("90x45 MGP10"), 450}, {QStringLiteral("Solid"), 0}};
    PlanRecordingCanvas canvas;
    PrintLocRec loc = at(100, 200);
    DisplayLegend(canvas, true, true, true, true, true, true, true, loc, blocking, f.settings, f.job, 1);
    EXPECT_EQ(explanations(canvas),
              (QStringList{"LEGEND : ", "Top mount hanging brackets", "Face hanging brackets",
                           "Refer to member schedule", "450mm 90x45 MGP10 blocking", "Solid blocking",
                           "Mid span blocking", "Internal load bearing walls", "Internal non load bearing walls",
                           "Joist lay direction", "Mid-Point of the Joist", "Waste Outlet"}));
    // the title is bold and the items start on its line, right of it
    ASSERT_FALSE(canvas.texts.isEmpty());
    EXPECT_TRUE(canvas.texts.front().bold);
    const auto first = canvas.textsWith(QStringLiteral("Top mount"));
    EXPECT_EQ(first.front().y, 200);
    EXPECT_FALSE(first.front().bold);
    // blocking entries are numbered in list order on their sample
    EXPECT_TRUE(canvas.allTexts().contains(QStringLiteral("1")));
    EXPECT_TRUE(canvas.allTexts().contains(QStringLiteral("2")));
    // The position is passed by reference and comes back lower, so a caller can go on drawing
    // below the legend.
    EXPECT_GT(loc.TopY, 200);
    // three bracket circles
    EXPECT_EQ(canvas.ellipses.size(), 3 + 1) << "and the joist reference dot";
}

// Shows what remains when every flag is off and the blocking list is empty. The full text list is
// compared here, so the short WO mark counts too.
TEST(DisplayLegend, NoFlagsGivesTitleMidPointAndWasteOutlet)
{
    ensureGuiApp();
    Fixture f;
    PlanRecordingCanvas canvas;
    PrintLocRec loc = at(0, 0);
    DisplayLegend(canvas, false, false, false, false, false, false, false, loc, {}, f.settings, f.job, 1);
    EXPECT_EQ(canvas.allTexts(), (QStringList{"LEGEND : ", "Mid-Point of the Joist", "WO", "Waste Outlet"}));
    const auto wo = canvas.textsWith(QStringLiteral("WO"));
    const auto outlet = canvas.textsWith(QStringLiteral("Waste Outlet"));
    EXPECT_EQ(wo.front().y, outlet.front().y) << "WO and its explanation on one line";
    EXPECT_LT(wo.front().x, outlet.front().x);
}

TEST(DisplayLegend, SetoutPointByFloorKindAndPenWidthsByOutput)
{
    ensureGuiApp();
    Fixture f;
    // The setout item depends on this point: the test above turns every flag on without setting
    // one, and its expected list has no setout entry.
    f.job.GetJoistData().PutSetoutPoint(1, QPoint(100, 100));
    f.job.PutFloorPlan(1, false);
    PlanRecordingCanvas paper;
    PrintLocRec loc = at(0, 0);
    DisplayLegend(paper, true, false, false, true, false, false, false, loc, {}, f.settings, f.job, 1);
    EXPECT_FALSE(paper.textsWith(QStringLiteral("Rafter setout point")).isEmpty());
    int twoWide = 0;
    for (const auto& l : paper.lines) {
        // On paper both widths may occur and at least one line must be 2 wide. The PDF run below
        // passes the same flags and expects width 1 throughout.
        EXPECT_TRUE(l.pen.width() == 1 || l.pen.width() == 2);
        twoWide += l.pen.width() == 2 ? 1 : 0;
    }
    EXPECT_GT(twoWide, 0) << "samples at the pen width are 2 wide on paper";

    f.job.PutFloorPlan(1, true);
    PlanRecordingCanvas pdf(KXCanvas::Target::Pdf);
    // The first legend moved the position, so it is set back before the second one is drawn.
    loc = at(0, 0);
    DisplayLegend(pdf, true, false, false, true, false, false, false, loc, {}, f.settings, f.job, 1);
    EXPECT_FALSE(pdf.textsWith(QStringLiteral("Joist setout point")).isEmpty());
    for (const auto& l : pdf.lines)
        EXPECT_EQ(l.pen.width(), 1);
}

TEST(DisplayLegend, DrawsOnAnImage)
{
    ensureGuiApp();
    Fixture f;
    // The value has only its lowest byte set, and the pixel count below looks for red, so red is
    // the low byte in these colours.
    f.settings.PutIntWallColor(0x0000FF);
    QImage image(900, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that painting has ended before pixels are read
        // from the image.
        QPainter painter(&image);
        KXPainterCanvas canvas(&image, &painter);
        QFont font = canvas.font();
        font.setPixelSize(20);
        canvas.setFont(font);
        PrintLocRec loc = at(10, 10);
        DisplayLegend(canvas, true, true, true, true, true, true, true, loc,
                      {{QStringLiteral("90x45 MGP10"), 450}}, f.settings, f.job, 1);
    }
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 300; ++x)
            red += image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 80 ? 1 : 0;
    EXPECT_GT(red, 20) << "wall samples in the internal wall colour";
    if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS"))
        image.save(qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + QStringLiteral("/legend.png"));
}

// All flags are off, yet the blocking entries must appear, so the list alone decides whether they
// are drawn.
TEST(DisplayLegend, BlockingNumbersReachTheDxfDrawing)
{
    ensureGuiApp();
    Fixture f;
    TDXFCanvas dxf(1000, 1000);
    PrintLocRec loc = at(10, 10);
    DisplayLegend(dxf, false, false, false, false, false, false, false, loc,
                  {{QStringLiteral("90x45 MGP10"), 450}, {QStringLiteral("Solid"), 0}}, f.settings, f.job, 1);
    const QString file = f.folder.file(QStringLiteral("legend.dxf"));
    ASSERT_EQ(dxf.DXF().save(file), 0);
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = in.readAll().split('\n');
    // the text values (group code 1) of the drawing
    QStringList values;
    // DXF is written as a line with a group code followed by a line with its value, so the line
    // after a code 1 is a text. Trimming removes the padding around the code and any carriage
    // return left by the split. The bound keeps i + 1 inside the list.
    for (int i = 0; i + 1 < lines.size(); ++i)
        if (lines.at(i).trimmed() == "1")
            values << QString::fromLatin1(lines.at(i + 1).trimmed());
    EXPECT_TRUE(values.contains(QStringLiteral("1"))) << values.join(u'|').toStdString();
    EXPECT_TRUE(values.contains(QStringLiteral("2")));
    EXPECT_TRUE(values.contains(QStringLiteral("450mm 90x45 MGP10 blocking")));
}
