/*
 * Draws the load table and the wall, joist, sub-floor and sheeting legends of a takeoff plan and
 * checks what lands on the canvas. The Job helper supplies a one-floor job, each test fills in
 * loads, walls, joists or bearers, and the drawing call gets a canvas that records texts and lines
 * with their positions instead of painting them. The rectangles and bottom values passed in are
 * both input and output, so the checks compare them with a fresh starting area as well as looking
 * at the texts. The last plan test stacks four of the tables on a real image, where each call
 * starts from the position the one before it reported.
 */
#include "printouts/TakeOffPrintUnit.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace TakeOffPrintUnit;

namespace {

// A job with one floor, ready for floor 1 data. The folder and the prompts are declared before the
// job data, so they are constructed first and outlive it.
struct Job {
    TestFolder folder;
    ScriptedPrompts prompts;
    TTakeoffData job;
    Job()
    {
        job.CacScale(1.0, 0.0, 0.0);
        job.PutNumberOfFloors_(1);
    }
    TTakeoffWallData& walls() { return job.GetTakeoffWallData(); }
    // Adds one wall to floor 1. The mark is the key printNumber() looks it up by, so a test gives
    // each wall its own mark. Walls that are not load-bearing go into the same lists and are told
    // apart by the flag alone.
    void wall(bool external, int mark, const char* type, const char* grade, bool loadBearing = true)
    {
        TWallData w;
        w.SearchMark = mark;
        w.WallType = QLatin1String(type);
        w.TopPlateGrade_ = QLatin1String(grade);
        w.LoadBearing = loadBearing;
        (external ? walls().ExternalList(1) : walls().InternalList(1))->append(w);
    }
    // Selects the wall by its mark and then reads the number of the selected wall, so the Set call
    // has to come first. External walls are searched before internal ones. -1 means no such wall,
    // which differs from 0, the number of a wall that was found but not numbered.
    int printNumber(int mark)
    {
        if (walls().SetExternalLBWall(mark, 1))
            return walls().GetExternalWallnumber();
        if (walls().SetInternalLBWall(mark, 1))
            return walls().GetInternalWallnumber();
        return -1;
    }
};

// Builds a new area on each call, from x 100 to 3000 with its top at y 200. Drawing calls change
// the area passed to them, so the tests call this again to get the untouched values to compare
// with.
PrintLocRec rightAligned()
{
    PrintLocRec a;
    a.TopX = 100;
    a.TopY = 200;
    a.BotX = 3000;
    return a;
}

} // namespace

TEST(ShowLoadTable, ListsTheLoadsSetWithTheirUnits)
{
    // Qt needs a GUI application object before fonts can be measured, so this stands ahead of the
    // first canvas call. Tests that draw nothing do without it.
    ensureGuiApp();
    Job j;
    j.job.PutDefaultLoad(rdl, 40.4);
    // The same value as the roof dead load, which is why no alternative line is expected until it
    // is changed to 60 below.
    j.job.PutDefaultLoad(r2dl, 40.4);
    j.job.PutDefaultLoad(fll, 1.5);
    j.job.PutDefaultLoad(FPL, 1.8);
    PlanRecordingCanvas canvas;
    PrintLocRec loc;
    // On the way in, TopY is the top limit and BotX the right edge. On return the same record
    // holds the box that was drawn.
    loc.TopY = 100;
    loc.BotX = 2000;
    ShowLoadTable(canvas, mct_Australia, true, j.job, loc);
    // Texts on one line are joined here, so a unit and its separately printed raised 2 read as
    // "kg/m2".
    const QStringList lines = canvas.textLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Loads adopted for design")));
    // "^2" is written raised, small at the top of its line
    EXPECT_TRUE(lines.contains(QStringLiteral("Roof Dead Load = 40 kg/m2"))) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Floor Live Load = 1.5 kPa")));
    EXPECT_TRUE(canvas.textsWith(QStringLiteral("Alternative")).isEmpty()) << "equal to the roof dead load";
    EXPECT_TRUE(canvas.textsWith(QStringLiteral("Wind")).isEmpty());
    // the "=" signs stand in one column
    const auto equals = canvas.textsWith(QStringLiteral("= "));
    // Three loads are listed, as the alternative one is left out. The test has to stop on another
    // count, because the next checks index into the list.
    ASSERT_EQ(equals.size(), 3);
    EXPECT_EQ(equals.at(0).x, equals.at(1).x);
    EXPECT_EQ(equals.at(0).x, equals.at(2).x);
    EXPECT_TRUE(canvas.textLines().contains(QStringLiteral("Floor Point Live Load = 1.8 kN")));
    // the box ends at the right edge given and stands below the top given
    // (the raised 2 is narrower than measured, so the right edge may fall
    // short by a little)
    const int w = NewKelvraGraf::GetMyTextWidth(canvas, QStringLiteral("W"));
    EXPECT_LE(loc.BotX, 2000);
    EXPECT_GE(loc.BotX, 2000 - w);
    EXPECT_GT(loc.TopY, 100);
    // every text inside the box, the longer label of a later line too
    for (const auto& t : canvas.texts)
        EXPECT_GT(t.x, loc.TopX) << t.text.toStdString();
    // The rules of this table are all drawn with a pen 4 wide.
    for (const auto& l : canvas.lines)
        EXPECT_EQ(l.pen.width(), 4);

    // a different alternative load is listed, and the wind speed line follows
    j.job.PutDefaultLoad(r2dl, 60.0);
    j.job.PutWindSpeedUltimate(41.0);
    PlanRecordingCanvas more;
    PrintLocRec loc2;
    ShowLoadTable(more, mct_Australia, false, j.job, loc2);
    EXPECT_TRUE(more.textLines().contains(QStringLiteral("Alternative Roof Dead Load = 60 kg/m2")));
    EXPECT_EQ(more.texts.back().text.isEmpty(), false);
    EXPECT_EQ(loc2.TopX, 0) << "laid out from x 0: the box starts at w - w";
}

TEST(ShowLoadTable, WithoutLoadsNothingIsDrawnAndLocIsCleared)
{
    ensureGuiApp();
    Job j;
    j.job.PutWindSpeedUltimate(41.0);
    PlanRecordingCanvas canvas;
    PrintLocRec loc;
    // Each field starts with a value other than 0 where it matters: TopX 5 and BotY 7 are no input
    // to the layout, but they show that the whole record is cleared and not just the edges given.
    // A wind speed alone does not bring up the table.
    loc.TopX = 5;
    loc.TopY = 100;
    loc.BotX = 2000;
    loc.BotY = 7;
    ShowLoadTable(canvas, mct_Australia, true, j.job, loc);
    EXPECT_EQ(loc, PrintLocRec{});
    EXPECT_TRUE(canvas.texts.isEmpty());
    EXPECT_TRUE(canvas.lines.isEmpty());
}

// A null canvas and no chosen marks leave just the numbering, which is stored on the walls. That
// makes it possible to number them before or without drawing a legend.
TEST(ShowWallLegend, NumbersWallsByTypeAndGradeWithoutACanvas)
{
    Job j;
    j.wall(true, 11, "BV", "MGP10");
    j.wall(true, 12, "FR", "MGP10");
    j.wall(true, 13, "BV", "MGP10");
    j.wall(false, 14, "BV", "MGP10");
    j.wall(false, 15, "BV", "F5");
    j.wall(false, 16, "BV", "MGP10", false); // not load-bearing: not numbered
    PrintLocRec area = rightAligned();
    PrintLocRec legend;
    ShowWallLegend(nullptr, nullptr, area, j.job, 1, legend);
    // Numbers run group by group, not in the order the walls were added. Brick type BV with MGP10
    // takes 1, 2 and 3 across the external walls 11 and 13 and the internal wall 14; FR then takes
    // 4, and BV with F5 takes 5. Wall 12 was added second and still gets 4.
    EXPECT_EQ(j.printNumber(11), 1);
    EXPECT_EQ(j.printNumber(13), 2);
    EXPECT_EQ(j.printNumber(14), 3);
    EXPECT_EQ(j.printNumber(12), 4);
    EXPECT_EQ(j.printNumber(15), 5) << "same type, another grade: another entry";
    EXPECT_EQ(j.printNumber(16), 0);
    EXPECT_EQ(area, rightAligned()) << "nothing drawn, the area unchanged";
}

// Three walls share type and grade and become one entry, W1..3, with a plate note made from the
// grade. The fourth has grade NONE, which is not printed as a note.
TEST(ShowWallLegend, ListsTheGroupsInABoxWithTheirNotes)
{
    ensureGuiApp();
    Job j;
    j.wall(true, 11, "BV", "MGP10");
    j.wall(true, 12, "BV", "MGP10");
    j.wall(true, 13, "BV", "MGP10");
    j.wall(true, 14, "FR", "NONE");
    PrintLocRec area = rightAligned();
    PrintLocRec legend;
    PlanRecordingCanvas canvas;
    ShowWallLegend(&canvas, nullptr, area, j.job, 1, legend);
    const QStringList texts = canvas.allTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("W1..3")));
    EXPECT_TRUE(texts.contains(QStringLiteral("W4")));
    EXPECT_TRUE(texts.contains(QStringLiteral("MGP10 Top/Bottom plate")));
    EXPECT_TRUE(canvas.textsWith(QStringLiteral("NONE")).isEmpty());
    EXPECT_TRUE(texts.contains(QStringLiteral("NOTES")));
    const int cw = NewKelvraGraf::GetMyTextWidth(canvas, QStringLiteral("H"));
    // With the right edge at 3000 this comes to 3000 - cw. The area itself is narrowed by the
    // call, so its right edge ends up left of the legend's.
    EXPECT_EQ(legend.BotX, rightAligned().BotX - 2 * cw + cw) << "C3 right + cw, right-aligned";
    EXPECT_LT(area.BotX, legend.BotX);
    EXPECT_GT(legend.BotY, area.TopY);

    // the legend of chosen walls by their printed numbers
    j.wall(true, 15, "BV", "MGP10");
    j.wall(true, 16, "BV", "MGP10");
    // The Put call writes to the wall selected by the Set call before it, so the two must stay
    // paired. Walls 15 and 16 get 7 and 8, and wall 12 changes from 2 to 5; walls 11 and 13 keep
    // the 1 and 3 stored by the first legend.
    j.walls().SetExternalLBWall(15, 1);
    j.walls().PutExternalPrintWallNumber(7);
    j.walls().SetExternalLBWall(16, 1);
    j.walls().PutExternalPrintWallNumber(8);
    j.walls().SetExternalLBWall(12, 1);
    j.walls().PutExternalPrintWallNumber(5);
    // The marks are out of order and 99 belongs to no wall. They stand for the numbers 8, 1, 7, 5
    // and 3, which print sorted as W1 W3 W5 W7..8.
    const QStringList marks = {"16", "11", "15", "12", "13", "99"};
    PlanRecordingCanvas chosen;
    PrintLocRec area2 = rightAligned();
    ShowWallLegend(&chosen, &marks, area2, j.job, 1, legend);
    EXPECT_TRUE(chosen.allTexts().contains(QStringLiteral("W1 W3 W5 W7..8"))) << chosen.allTexts().join(u'|').toStdString();
}

// Here the grade is in lower case and is still taken as no grade. The NOTES heading stays although
// there is no note below it.
TEST(ShowWallLegend, GradeNoneKeepsAnEmptyNotesColumn)
{
    ensureGuiApp();
    Job j;
    j.wall(true, 11, "BV", "none");
    PrintLocRec area = rightAligned();
    PrintLocRec legend;
    PlanRecordingCanvas canvas;
    ShowWallLegend(&canvas, nullptr, area, j.job, 1, legend);
    EXPECT_TRUE(canvas.allTexts().contains(QStringLiteral("NOTES")));
    EXPECT_TRUE(canvas.textsWith(QStringLiteral("Top/Bottom")).isEmpty());
}

TEST(WallNumberRuns, JoinsConsecutiveNumbers)
{
    struct Case {
        QList<int> numbers;
        const char* runs;
    };
    // The second case is the first one reversed and gives the same text, so the input need not be
    // sorted. Two neighbours such as 7 and 8 already form a run, a single number has no dots, and
    // an empty list gives an empty text.
    const Case cases[] = {
        {{1, 2, 3, 5, 7, 8}, "W1..3 W5 W7..8"},
        {{8, 7, 5, 3, 2, 1}, "W1..3 W5 W7..8"},
        {{4}, "W4"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WallNumberRuns(c.numbers), QLatin1String(c.runs));
}

TEST(ShowJoistLegend, RowsSortedByMarkWithDoubledJoists)
{
    ensureGuiApp();
    Job j;
    TTakeJoistData& joists = j.job.GetJoistData();
    // J10 is added first and must still come after J2. Sorting the marks as plain text would put
    // J10 in front.
    for (const char* mark : {"J10", "J2"}) {
        PJoistData area = joists.AddJoistData(1, -1, j.job.LastMark, nullptr, nullptr);
        area->Mark = QLatin1String(mark);
        area->Material = QStringLiteral("Radiata Pine");
        area->Grade = QStringLiteral("MGP10");
        area->Depth = QStringLiteral("190");
        area->Width = QStringLiteral("45");
        area->NumberOf = 1;
        area->Spacing = 450;
        area->MemberPitch_ = 22.5;
    }
    // a doubled joist in J10
    for (bool a = joists.SetJoistAreaToStart(1); a; a = joists.SetNextJoist())
        if (joists.GetJoistMark() == QStringLiteral("J10")) {
            // Works on the joist area the loop has just selected. The new entry must then be
            // selected itself before its number can be put, hence the assertion in between.
            joists.AddAdditionalJoistInfo(3);
            ASSERT_TRUE(joists.SetAdditionalJoistToStart());
            joists.PutAdditionalJoistInfoNumberOf(2);
        }

    // Marks floor 1 as a floor. The heading and the rows then show no pitch, although both areas
    // have one of 22.5; the same job is drawn again as a roof below.
    j.job.PutFloorPlan(1, true);
    PlanRecordingCanvas canvas;
    PrintLocRec area = rightAligned();
    int bottom = 0;
    ShowJoistLegend(mct_Australia, canvas, area, j.job, 1, QString(), bottom);
    QStringList marks;
    for (const auto& t : canvas.texts)
        if (t.text.startsWith(u'J'))
            marks << t.text;
    // The doubled joist gets a row of its own straight after its parent, marked with the parent's
    // mark and -DJ.
    EXPECT_EQ(marks, (QStringList{"J2", "J10", "J10-DJ"}));
    EXPECT_TRUE(canvas.allTexts().contains(QStringLiteral("MATERIAL & SPACING")));
    EXPECT_FALSE(canvas.textsWith(QStringLiteral("at 450 c/c")).isEmpty());
    const auto doubled = canvas.textsWith(QStringLiteral("2/"));
    ASSERT_EQ(doubled.size(), 1);
    EXPECT_FALSE(doubled.front().text.contains(QStringLiteral(" at "))) << "the size alone";
    // The area comes back with its top moved down by two widths of a W, while the end of the table
    // is reported through bottom.
    EXPECT_EQ(area.TopY, rightAligned().TopY + 2 * NewKelvraGraf::GetMyTextWidth(canvas, QStringLiteral("W")));
    EXPECT_GT(bottom, rightAligned().TopY);

    j.job.PutFloorPlan(1, false);
    PlanRecordingCanvas roof;
    PrintLocRec roofArea = rightAligned();
    ShowJoistLegend(mct_Australia, roof, roofArea, j.job, 1, QString(), bottom);
    EXPECT_TRUE(roof.allTexts().contains(QStringLiteral("MATERIAL, SPACING & PITCH")));
    EXPECT_FALSE(roof.textsWith(QStringLiteral("at 450 c/c, 22.5")).isEmpty());
    // the degree sign: a small 0 right after the pitch, at the top of its line
    const auto pitch = roof.textsWith(QStringLiteral("at 450 c/c, 22.5"));
    // One text for J2 and one for J10. The doubled row has no spacing and so no pitch.
    ASSERT_EQ(pitch.size(), 2u);
    const int lineHeight = NewKelvraGraf::GetMyTextHeight(roof, QStringLiteral("H"));
    for (const auto& line : pitch) {
        // The degree sign is a separate text, so it is found by position: it starts within one dot
        // of where the pitch ends, in a smaller font. The height limit keeps a 0 of another row
        // from being counted.
        const int right = line.x + NewKelvraGraf::GetMyTextWidth(roof, line.text);
        int degrees = 0;
        for (const auto& t : roof.texts)
            if (t.text == QStringLiteral("0") && std::abs(t.x - right) <= 1 && t.pointSize < line.pointSize
                && std::abs(t.y - line.y) < lineHeight) {
                ++degrees;
                EXPECT_EQ(t.y, line.y) << "the degree sign raised";
            }
        EXPECT_EQ(degrees, 1) << line.text.toStdString();
    }

    // no joist area on another floor: nothing changes
    j.job.PutNumberOfFloors_(2);
    PlanRecordingCanvas none;
    PrintLocRec noArea = rightAligned();
    // An odd starting value, so that writing 0 or a real bottom would both be noticed.
    int untouched = -5;
    ShowJoistLegend(mct_Australia, none, noArea, j.job, 2, QString(), untouched);
    EXPECT_EQ(untouched, -5);
    EXPECT_EQ(noArea, rightAligned());
    EXPECT_TRUE(none.texts.isEmpty());
}

TEST(ShowJoistLegend, LongMarkWrapsInItsColumn)
{
    ensureGuiApp();
    Job j;
    PJoistData area = j.job.GetJoistData().AddJoistData(1, -1, j.job.LastMark, nullptr, nullptr);
    area->Mark = QStringLiteral("LONG MARK OF THE GROUND FLOOR JOISTS");
    area->Spacing = 450;
    j.job.PutFloorPlan(1, true);
    PlanRecordingCanvas canvas;
    PrintLocRec a;
    a.TopX = 0;
    a.BotX = 1200; // a sixth is 200 dots
    int bottom = 0;
    ShowJoistLegend(mct_Australia, canvas, a, j.job, 1, QString(), bottom);
    // The two checks work together: the first wants the words in more than one match, the second
    // makes sure that no single text holds the whole mark.
    EXPECT_GT(canvas.textsWith(QStringLiteral("LONG")).size() + canvas.textsWith(QStringLiteral("JOISTS")).size(), 1);
    EXPECT_TRUE(canvas.textsWith(QStringLiteral("LONG MARK OF THE GROUND FLOOR JOISTS")).isEmpty());
}

TEST(ShowSubFloorLegend, BearersWithoutFootingTypeGetTheThirdNote)
{
    ensureGuiApp();
    Job j;
    PlanRecordingCanvas canvas;
    PrintLocRec area = rightAligned();
    // With no bearers the result is 0 and nothing is drawn. Otherwise the result is the y below
    // the table, as the second call shows.
    EXPECT_EQ(ShowSubFloorLegend(mct_Australia, canvas, area, j.job, 1, QString(), QString(), QString()), 0);
    EXPECT_TRUE(canvas.texts.isEmpty());

    TStartSubFloorData* lists = j.job.GetSubFloorData().floorLists(1);
    ASSERT_NE(lists, nullptr);
    TSubExternalBoundary along;
    along.Mark = QStringLiteral("B2");
    along.PlaceBearerAlongBoundary = true;
    along.ActualPierSpacing = 1800;
    TSubExternalBoundary notAlong;
    // Not placed along the boundary, so B9 must not appear among the marks. B1 is internal and has
    // treatment class 0, which prints as H2.
    notAlong.Mark = QStringLiteral("B9");
    TInternalBearerRecord internal;
    internal.Mark = QStringLiteral("B1");
    internal.LOSPTreated = true;
    internal.TreatmentClass = 0;
    lists->StartExternalBoundary.push_back(along);
    lists->StartExternalBoundary.push_back(notAlong);
    lists->StartInternalBearerRecord.push_back(internal);
    const int below = ShowSubFloorLegend(mct_Australia, canvas, area, j.job, 1, QString(), QString(), QString());
    EXPECT_GT(below, rightAligned().TopY);
    QStringList marks;
    // The length of 2 picks out the marks and passes over longer texts that also start with B. B1
    // is listed first although it was added after B2.
    for (const auto& t : canvas.texts)
        if (t.text.startsWith(u'B') && t.text.size() == 2)
            marks << t.text;
    EXPECT_EQ(marks, (QStringList{"B1", "B2"}));
    EXPECT_FALSE(canvas.textsWith(QStringLiteral("H2 Treated")).isEmpty());
    EXPECT_EQ(canvas.textsWith(QStringLiteral("-")).size(), 2) << "no piers: no footing type";
    EXPECT_FALSE(canvas.textsWith(QStringLiteral("NOTE 3 : ")).isEmpty());
    EXPECT_FALSE(canvas.textsWith(QStringLiteral("Footing type based on 100 kPa")).isEmpty());
    EXPECT_LT(area.BotX, rightAligned().BotX);
}

TEST(ShowFloorSheetLegend, SheetMarksFromTheSettingsCode)
{
    ensureGuiApp();
    Job j;
    TTakeoffSheetingData& sheets = j.job.GetTakeoffSheetingData();
    sheets.AddSheetingDataPtr(1, -1, j.job.LastMark);
    // The material is put on the selected area, so adding the area is followed by selecting it. No
    // mark is set here; the expected one is the settings' code with a 1 after it.
    ASSERT_TRUE(sheets.SetSheetingAreaToStart(1));
    sheets.PutSheetingSheetingMaterial(QStringLiteral("19mm particleboard"));
    TTakeoffSystemdata settings;
    PlanRecordingCanvas canvas;
    PrintLocRec area = rightAligned();
    ShowFloorSheetLegend(canvas, area, 38, 18, j.job, 1, &settings);
    EXPECT_TRUE(canvas.allTexts().contains(QStringLiteral("19mm particleboard")));
    EXPECT_TRUE(canvas.allTexts().contains(settings.GetDefaultSheetingCode() + QStringLiteral("1")));
    EXPECT_LT(area.BotX, rightAligned().BotX);
}

TEST(PlanTables, DrawOnAnImageWithTheirBoxes)
{
    ensureGuiApp();
    Job j;
    j.job.PutDefaultLoad(rdl, 40.0);
    j.job.PutDefaultLoad(fll, 1.5);
    j.job.PutDefaultLoad(FPL, 1.8);
    j.job.PutWindSpeedUltimate(41.0);
    j.wall(true, 11, "Brick veneer", "MGP10");
    j.wall(true, 12, "Brick veneer", "MGP10");
    j.wall(false, 13, "Internal 90", "F5");
    PJoistData joist = j.job.GetJoistData().AddJoistData(1, -1, j.job.LastMark, nullptr, nullptr);
    joist->Mark = QStringLiteral("J1");
    joist->Material = QStringLiteral("Radiata Pine");
    joist->Grade = QStringLiteral("MGP10");
    joist->Depth = QStringLiteral("190");
    joist->Width = QStringLiteral("45");
    joist->Spacing = 450;
    j.job.PutFloorPlan(1, true);
    TInternalBearerRecord bearer;
    bearer.Mark = QStringLiteral("B1");
    bearer.Material = QStringLiteral("Radiata Pine");
    bearer.Depth = QStringLiteral("140");
    bearer.Width = QStringLiteral("90");
    bearer.ActualPierSpacing = 1800;
    j.job.GetSubFloorData().floorLists(1)->StartInternalBearerRecord.push_back(bearer);

    QImage image(2480, 1754, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter ends when this block closes, so the pixels are read after the drawing is
        // finished.
        QPainter painter(&image);
        KXPainterCanvas canvas(&image, &painter);
        PrintLocRec loc;
        loc.TopY = 50;
        loc.BotX = 2400;
        ShowLoadTable(canvas, mct_Australia, true, j.job, loc);
        EXPECT_GT(loc.TopY, 50);
        PrintLocRec area;
        area.TopX = 100;
        // From here each table starts 40 dots below a value the previous call gave back: loc.TopY,
        // then bottom, then wallLoc.BotY. The calls therefore depend on their order.
        area.TopY = loc.TopY + 40;
        area.BotX = 2400;
        int bottom = 0;
        ShowJoistLegend(mct_Australia, canvas, area, j.job, 1, QString(), bottom);
        PrintLocRec walls;
        walls.TopX = 100;
        walls.TopY = bottom + 40;
        walls.BotX = 2400;
        PrintLocRec wallLoc;
        ShowWallLegend(&canvas, nullptr, walls, j.job, 1, wallLoc);
        PrintLocRec footing;
        footing.TopX = 100;
        footing.TopY = wallLoc.BotY + 40;
        footing.BotX = 2400;
        EXPECT_GT(ShowSubFloorLegend(mct_Australia, canvas, footing, j.job, 1, QString(), QString(), QString()),
                  footing.TopY);
    }
    // the boxes' edges are drawn in black at the right edge given
    int black = 0;
    // Counts pure black pixels in the single column x 2399 over the full height of the image.
    for (int y = 0; y < image.height(); ++y)
        black += image.pixelColor(2399, y) == QColor(Qt::black) ? 1 : 0;
    EXPECT_EQ(black, 0) << "nothing beyond the right edge";
    // The variable holds the folder to keep the picture in; without it the picture is thrown away
    // with the test.
    if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS"))
        image.save(qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + QStringLiteral("/tables.png"));
}

// The square of kg/m^2 is read as a raised 2: the small text stands at the
// top of its line, level with the unit it follows, not on the baseline
// where it reads as a subscript.
TEST(ShowLoadTable, TheSquareOfKgPerSquareMetreIsRaised)
{
    ensureGuiApp();
    // The drawing unit keeps state between calls, so it is reset first to stop an earlier test
    // from deciding how the 2 is placed.
    NewKelvraGraf::ResetUnitState();
    Job j;
    j.job.PutDefaultLoad(rdl, 40.0);
    PlanRecordingCanvas canvas;
    PrintLocRec loc;
    loc.TopY = 100;
    loc.BotX = 2000;
    ShowLoadTable(canvas, mct_Australia, true, j.job, loc);
    const auto units = canvas.textsWith(QStringLiteral("kg/m"));
    // Without this an empty list would pass, as 0 squares would equal 0 units.
    ASSERT_FALSE(units.isEmpty());
    int squares = 0;
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.text.toStdString());
        const int right = unit.x + NewKelvraGraf::GetMyTextWidth(canvas, unit.text);
        for (const auto& t : canvas.texts)
            if (t.text == QStringLiteral("2") && std::abs(t.x - right) <= 1 && t.pointSize < unit.pointSize) {
                ++squares;
                EXPECT_EQ(t.y, unit.y) << "the 2 at the top of the line";
            }
    }
    EXPECT_EQ(squares, units.size());
    // texts printed afterwards have their superscripts on the baseline again
    PlanRecordingCanvas after;
    PrintLocRec at;
    at.TopY = 1000;
    // The text between the ^ signs is printed as a separate small text, giving "m" and "2". Its y
    // greater than 1000 means it sits lower than the line's top, unlike the 2 in the table.
    NewKelvraGraf::GotoTxy(after, at, QStringLiteral("m^2^"));
    ASSERT_EQ(after.texts.size(), 2);
    EXPECT_GT(after.texts.at(1).y, 1000);
}
