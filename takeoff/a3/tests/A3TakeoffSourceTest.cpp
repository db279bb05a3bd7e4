#include "takeoff/a3/A3TakeoffSource.h"

#include "core/guitests/GuiTestApp.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/a3/A3Drawing.h"
#include "takeoff/tests/PlanFixture.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>

// The fixture plan of the takeoff outputs, built as a Site Issue Plan with
// the real drawing routines.
TEST(A3TakeoffSource, TheFixtureFloorBuildsItsPlanHeadingAndTables)
{
    ensureGuiApp();
    TestFolder dir;
    PlanFixture floor(dir.path());
    TLumoraSystemData suite{dir.path(), nullptr};
    TLumoraClientdata job;
    job.PutJobName(QStringLiteral("Lot 5"));
    TA3PageLayoutRecord layout;
    layout.ShowSchedule = layout.ShowLoadTable = layout.ShowWallLegend = layout.ShowJoistSpacing = true;
    layout.ShowPlanToScale = true;
    layout.PlanScale = 100;
    layout.PaperSize = 3;
    layout.FirstSheetLandscape = true;
    layout.ScheduleFont.FR_name = QStringLiteral("Arial");
    layout.ScheduleFont.FR_size = 8;
    QList<TSchedulePointer> schedule;
    QStringList cutting;
    A3TakeoffBlockSource source(dir.path(), 1, floor.job, floor.settings, suite, job, layout, schedule, cutting);
    ScriptedPrompts prompts;

    const QSizeF mm = source.PlanExtentMm();
    ASSERT_GT(mm.width(), 0);
    ASSERT_GT(mm.height(), 0);
    TA3GraphicList graphics;
    TA3LeaderList leaders;
    PlanRecordingCanvas measure;
    const A3SheetBuild b = BuildA3Sheet(dir.path(), 1000, 800, false, leaders, graphics, source, suite, job, layout,
                                        measure, A3PaperMetrics(3, true, 300), 1);
    const TA3ScreenGraphic* plan = nullptr;
    const TA3ScreenGraphic* title = nullptr;
    for (const TA3ScreenGraphic& g : graphics) {
        if (g.GraphicType == Plan)
            plan = &g;
        if (g.GraphicType == Title)
            title = &g;
    }
    ASSERT_TRUE(plan && title);
    // to scale: the extent at 1 : 100 and 300 dpi
    EXPECT_EQ(plan->DrawRect.width(), int(std::lround(300 * (mm.width() / 100) / 25.4)));
    EXPECT_EQ(plan->DrawRect.Left, b.Area.Left);
    PlanRecordingCanvas planOut;
    ReplayA3Drawing(plan->MetaFile, planOut, QRect(0, 0, plan->DrawRect.width(), plan->DrawRect.height()));
    EXPECT_FALSE(planOut.lines.isEmpty()) << "the walls are drawn";
    PlanRecordingCanvas titleOut;
    ReplayA3Drawing(title->MetaFile, titleOut, QRect(0, 0, title->DrawRect.width(), title->DrawRect.height()));
    ASSERT_EQ(titleOut.texts.size(), 1);
    EXPECT_TRUE(titleOut.texts[0].text.startsWith(QStringLiteral("FLOOR JOIST PLAN"))) << titleOut.texts[0].text.toStdString();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();

    // the wall legend lists the walls with a top plate grade, not those with "None"
    QList<TWallData>* external = floor.job.GetTakeoffWallData().ExternalList(1);
    ASSERT_TRUE(external && external->size() >= 2);
    (*external)[0].TopPlateGrade_ = QStringLiteral("MGP12");
    (*external)[1].TopPlateGrade_ = QStringLiteral("None");
    layout.ShowWallLegend = true;
    BuildA3Sheet(dir.path(), 1000, 800, false, leaders, graphics, source, suite, job, layout, measure,
                 A3PaperMetrics(3, true, 300), 1);
    EXPECT_EQ(source.WallList(), QStringList{QString::number((*external)[0].SearchMark)});
    for (const TA3ScreenGraphic& g : graphics) {
        if (g.GraphicType == WallLegend) {
            EXPECT_GT(g.DrawRect.height(), 0) << "the wall legend is drawn";
        }
    }
}
