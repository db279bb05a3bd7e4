/*
 * Checks what the floor sheet drawing puts on a canvas by recording it and comparing lines,
 * rectangles and texts. The fixture lays two joists by hand and selects a sheeting area; a test
 * gives that area its sheets through sheets() and then runs draw(). The layout switches of joists
 * and sheeting are both off, so the hand-set positions stand and the tests can expect exact
 * coordinates.
 */
#include "takeoff/outputs/TakeOffFloorSheetDrawing.h"

#include "core/guitests/RecordingCanvas.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "model/takeoff/TakeoffSheetingDataClass.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Makes a level sheet in screen points, where y grows downwards, so the top is bottom minus
// height. rect(100, 500, 360, 90) has its top at 410, its right side at 460 and its centre at
// (280, 455); half of an odd size is cut to a whole number.
TSheetCo_Ordinates rect(int left, int bottom, int width, int height)
{
    TSheetCo_Ordinates r;
    r.BotLeft = {left, bottom};
    r.BotRight = {left + width, bottom};
    r.TopLeft = {left, bottom - height};
    r.TopRight = {left + width, bottom - height};
    r.SheetCenterPoint = {left + width / 2, bottom - height / 2};
    return r;
}

// Sheeting area 1 of the floor over one joist area of two joists.
class FloorSheetDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.path() + QLatin1Char('/');
        job.PutNumberOfFloors_(1);
        job.PutExtentXY_(4000, 3000, 0, 0);
        job.CacScale(700.0, 900.0, 50.0);
        client.Init(false);
        // Lower case here, while the labels expected below begin with FS, so the tests also pin
        // the change to capitals.
        settings.PutDefaultSheetingCode("fs");
        settings.Data.ScreenColor = clWhite;
        settings.Data.SheetingColor = 0x00FF00;
        qint32 mark = 10;
        TJoistData* area = job.GetJoistData().AddJoistData(1, -1, mark, nullptr, nullptr);
        area->Spacing = 450;
        area->JoistAngle = 90;
        area->CalculateLayout_ = false;   // the joists are laid here by hand
        // The two joists stand one spacing of 450 apart, and the sides at -22 and +23 make each 45
        // mm wide.
        for (int x : {225, 675}) {
            TJoistPointData j;
            j.StartActualDisplayPoint = {x, 0};
            j.EndActualDisplayPoint = {x, 3000};
            j.StartActualLeftDisplayPoint = {x - 22, 0};
            j.EndActualLeftDisplayPoint = {x - 22, 3000};
            j.StartActualRightDisplayPoint = {x + 23, 0};
            j.EndActualRightDisplayPoint = {x + 23, 3000};
            area->StartJoistPointData.append(j);
        }
        area->CalculateScreenPoints_ = true;
        int last = 20;
        TTakeoffSheetingData& sheeting = job.GetTakeoffSheetingData();
        TSheetingData* s = sheeting.AddSheetingDataPtr(1, -1, last);
        s->JoistAreaMarks = QString::number(area->SearchMark) + " ";
        s->CalculateLayout = false;
        // Selects the area that sheets() fills, as PutSheetingList is given no mark. If this
        // fails, the test body does not run.
        ASSERT_TRUE(sheeting.SetSheetingArea(s->SearchMark, 1));
    }

    void sheets(const TSheetingArray& list) { job.GetTakeoffSheetingData().PutSheetingList(list); }

    void draw(RecordingCanvas& canvas, bool outline = false, bool onScreen = true)
    {
        TakeOffFloorSheetDrawing::DrawCurrentFloorSheet(mct_Australia, canvas, settings, job, 1, path, outline,
                                                        onScreen, false, client, path, path);
    }

    QTemporaryDir dir;
    QString path;
    TTakeoffData job;
    TLumoraClientdata client;
    TTakeoffSystemdata settings;
};

} // namespace

TEST_F(FloorSheetDrawing, NoSheetsDrawsTheJoistsUnderneathOnly)
{
    RecordingCanvas canvas;
    draw(canvas);
    // each joist as its two sides
    EXPECT_EQ(canvas.lines.size(), 2 * 2 + 2 /* arrowhead of the first joist */);
    EXPECT_TRUE(canvas.texts.isEmpty());
    EXPECT_TRUE(canvas.rectangles.isEmpty());
}

TEST_F(FloorSheetDrawing, LabelsCarryTheCodeAreaAndCutAndTheSetoutSheetSitsHigher)
{
    TLocatedSheetingMaterial full;
    full.ScreenRect = rect(100, 500, 360, 90);
    full.IsFullSheet = true;
    TLocatedSheetingMaterial cut;
    cut.ScreenRect = rect(460, 500, 200, 90);
    cut.SheetCutNumber = 3;
    sheets({full, cut});
    RecordingCanvas canvas;
    draw(canvas);
    QStringList texts;
    for (const auto& t : canvas.texts)
        texts << t.text;
    // A label is the code and area number, then FS for the full sheet or the cut number, here 3.
    // The set-out note takes index 1, which puts the cut sheet's label at index 2.
    EXPECT_EQ(texts, QStringList({"FS1-FS", "Setout Sheet", "FS1-3"}));
    // a plain canvas gets each sheet filled white, then outlined
    EXPECT_EQ(canvas.rectangles.size(), 4);
    // level sheets: the label centred across, a whole text height above the
    // centre for the set-out sheet and half of one for the others; the
    // recording canvas's text is 38 high
    const int centreY = 500 - 45;
    // With the centre at 455, the set-out sheet's label is expected at 417 and the cut sheet's at
    // 436.
    EXPECT_EQ(canvas.texts.at(0).y, centreY - 38);
    EXPECT_EQ(canvas.texts.at(2).y, centreY - 19);
}

TEST_F(FloorSheetDrawing, OutlineDrawsTheFourEdgesInBlackOnPaper)
{
    TLocatedSheetingMaterial full;
    full.ScreenRect = rect(100, 500, 360, 90);
    full.IsFullSheet = true;
    sheets({full});
    RecordingCanvas canvas;
    draw(canvas, true, false);
    EXPECT_TRUE(canvas.rectangles.isEmpty());
    const auto& lines = canvas.lines;
    // Guards the loop, which would start at a negative index with fewer than four lines. The
    // sheet's edges are taken from the end of the list because the joists underneath add lines of
    // their own.
    ASSERT_GE(lines.size(), 4);
    for (qsizetype i = lines.size() - 4; i < lines.size(); ++i)
        EXPECT_EQ(lines.at(i).pen.color(), QColor(Qt::black));
    // The last edge runs down the left side, from the top at 500 - 90 = 410 to the bottom at 500.
    EXPECT_EQ(lines.last().from, QPoint(100, 410));
    EXPECT_EQ(lines.last().to, QPoint(100, 500));
}
