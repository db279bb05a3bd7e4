/*
 * Runs the wall properties rules against a job that holds one internal wall and a small table of
 * wall types in its own folder. The editing tests take the initial fields, change a few, accept
 * them, then select the wall again and read back what the job stored. Later tests cover several
 * walls at once and the drawn section, which goes to a canvas that records its lines.
 */
#include "takeoff/dialogs/WallPropertiesRules.h"

#include "takeoff/dialogs/tests/DialogsJobFixture.h"
#include "takeoff/tests/PlanRecordingCanvas.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

struct WallJob : DialogsJob {
    WallJob() : DialogsJob(2)
    {
        // Written before the wall is added, because the wall is given type IW70 and this folder to
        // find it in.
        folder.write(QStringLiteral("WallType.dta"),
                     "[Wall Types]\nBV=1\nIW70=1\nIW90=1\n[BV]\nSingle Skin=0\nDouble External=110\nCavity=50\n"
                     "Double Internal=90\n[IW70]\nExternal=0\nInternal Thickness=70\n"
                     "[IW90]\nExternal=0\nInternal Thickness=90\n");
        mark = job.GetTakeoffWallData().AddInternalData(QPoint(1000, 2000), QPoint(5200, 2000), job.LastMark, 1,
                                                        QStringLiteral("IW70"), folder.path(), folder.path(),
                                                        folder.path(), QStringLiteral("L"), &job);
        EXPECT_TRUE(job.GetTakeoffWallData().SetInternalLBWall(mark, 1));
    }
    WallPropertiesRules rules(int floor = 1, bool several = false)
    {
        return WallPropertiesRules(job, floor, false, several, folder.path(), folder.path(), folder.path());
    }
    // Returns whichever internal wall is current, so select the wanted one by its mark first.
    PWallData wall() { return job.GetTakeoffWallData().GetInternalWallPtr(); }
    int mark = 0;
};

} // namespace

TEST(WallPropertiesRules, AnInternalWallShortenedKeepsItsStart)
{
    WallJob j;
    j.wall()->TopPlateGrade_ = QStringLiteral("Mystery");
    WallPropertiesRules rules = j.rules();
    EXPECT_EQ(rules.Initial().Length, 4200);
    EXPECT_EQ(rules.Initial().TopPlateGrade, QStringLiteral("None")) << "a grade not listed shows None";
    EXPECT_TRUE(rules.LengthEditShown());
    EXPECT_FALSE(rules.OutlineBelowShown()) << "floor 1";
    WallPropertiesFields f = rules.Initial();
    // The start stays at 1000, so a length of 3600 puts the end at 4600.
    f.Length = 3600;
    rules.Accept(f);
    ASSERT_TRUE(j.job.GetTakeoffWallData().SetInternalLBWall(j.mark, 1));
    EXPECT_EQ(j.wall()->StartActualCo_ord, QPoint(1000, 2000));
    EXPECT_EQ(j.wall()->EndActualCo_ord, QPoint(4600, 2000));
    EXPECT_EQ(j.wall()->TopPlateGrade_, QStringLiteral("None"));
}

TEST(WallPropertiesRules, ANewTypeMovesTheSkinByItsThickness)
{
    WallJob j;
    // Read before Accept, which changes the stored wall. The wall runs level, so the y distance is
    // the skin's thickness; the absolute value leaves its side open.
    const int before = std::abs(j.wall()->StartIntActual.y() - j.wall()->StartActualCo_ord.y());
    WallPropertiesRules rules = j.rules();
    WallPropertiesFields f = rules.Initial();
    f.WallType = QStringLiteral("IW90");
    rules.Accept(f);
    ASSERT_TRUE(j.job.GetTakeoffWallData().SetInternalLBWall(j.mark, 1));
    EXPECT_EQ(before, 70);
    EXPECT_EQ(std::abs(j.wall()->StartIntActual.y() - j.wall()->StartActualCo_ord.y()), 90);
}

TEST(WallPropertiesRules, ATypeNotListedGivesTheFirstListedAndTheOutlineBoxOnUpperFloors)
{
    WallJob j;
    j.wall()->WallType = QStringLiteral("Gone");
    // BV heads the type list, yet the expected fallback is the first of the internal types.
    EXPECT_EQ(j.rules().Initial().WallType, QStringLiteral("IW70"));
    EXPECT_TRUE(j.rules(2).OutlineBelowShown());
    // Each call to rules() builds the rules anew, so the next one sees the changed floor flag.
    j.job.PutSubFloorPlan(2, true);
    EXPECT_FALSE(j.rules(2).OutlineBelowShown());
}

TEST(WallPropertiesRules, SeveralWallsTakeTheFirstWallsValues)
{
    WallJob j;
    TTakeoffWallData& walls = j.job.GetTakeoffWallData();
    const int other = walls.AddInternalData(QPoint(1000, 5000), QPoint(5200, 5000), j.job.LastMark, 1,
                                            QStringLiteral("IW70"), j.folder.path(), j.folder.path(), j.folder.path(),
                                            QStringLiteral("L"), &j.job);
    // Adding the second wall may have made it current; the rules must start from the first.
    ASSERT_TRUE(walls.SetInternalLBWall(j.mark, 1));
    WallPropertiesRules rules = j.rules(1, true);
    EXPECT_FALSE(rules.AlignmentShown());
    EXPECT_FALSE(rules.LengthEditShown());
    WallPropertiesFields f = rules.Initial();
    f.WallType = QStringLiteral("IW90");
    f.LoadBearing = true;
    f.TopPlateGrade = QStringLiteral("F7");
    rules.Accept(f);
    // Copies what Accept has just settled, so it comes after it.
    rules.CopyToOthers({other});
    ASSERT_TRUE(walls.SetInternalLBWall(other, 1));
    EXPECT_EQ(j.wall()->WallType, QStringLiteral("IW90"));
    EXPECT_TRUE(j.wall()->LoadBearing);
    EXPECT_EQ(j.wall()->TopPlateGrade_, QStringLiteral("F7"));
    EXPECT_EQ(std::abs(j.wall()->StartIntActual.y() - j.wall()->StartActualCo_ord.y()), 90);
    EXPECT_EQ(j.wall()->EndActualCo_ord, QPoint(5200, 5000)) << "only one wall has its length changed";
}

TEST(WallPropertiesRules, TheSectionIsCentredAndScaledToFitThePicture)
{
    WallJob j;
    ASSERT_TRUE(j.job.GetTakeoffWallData().SetExternalToStart(1));
    WallPropertiesRules rules(j.job, 1, true, false, j.folder.path(), j.folder.path(), j.folder.path());
    // BV: 110 + 50 + 90 = 250 mm into 200 x 150 pixels, 300 mm high:
    // scale min(200 / 250, 150 / 300) = 0.5, so 125 pixels wide about the
    // middle (100) whichever side the other face lies on
    for (const char* side : {"L", "R"}) {
        SCOPED_TRACE(side);
        PlanRecordingCanvas canvas;
        rules.DrawSection(canvas, 200, 150, QStringLiteral("BV"), QLatin1String(side));
        ASSERT_FALSE(canvas.lines.isEmpty());
        int left = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (const PlanRecordingCanvas::Line& l : canvas.lines) {
            left = std::min({left, l.from.x(), l.to.x()});
            right = std::max({right, l.from.x(), l.to.x()});
            bottom = std::max({bottom, l.from.y(), l.to.y()});
        }
        // Half of 125 is 62.5, so the edges fall at 37.5 and 162.5 and both round up.
        EXPECT_EQ(left, 38);
        EXPECT_EQ(right, 163);
        // 300 mm at 0.5 fills the full height of 150.
        EXPECT_EQ(bottom, 150);
    }
    // Without a wall type there are no skins to draw.
    PlanRecordingCanvas none;
    rules.DrawSection(none, 200, 150, QString(), QStringLiteral("L"));
    EXPECT_TRUE(none.lines.isEmpty());
}
