// The shipped sample job "Sample House" as a user opens it: read whole by
// the take-off program's job reader, its walls and its floor joist area
// there, the joists designed on the shipped data, and the member schedule
// listing them; the design is worked again by the program's own calculation
// and gives the size the sample holds.

#include "core/files/TKXIniFile.h"
#include "core/guitests/GuiTestApp.h"
#include "model/member/TDesignData.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/dialogs/JoistPropertiesRules.h"
#include "takeoff/editor/TakeoffJobSession.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/ShippedData.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString SampleName = QStringLiteral("Sample House");

struct OpenSample {
    TestFolder folder;
    QString jobs;
    std::unique_ptr<TakeoffJobSession> session;
    TakeoffJobSession::JobLoad loaded = TakeoffJobSession::JobLoad::Failed;

    OpenSample()
    {
        ensureGuiApp();
        TakeoffProgramSetup::SetUp();
        EXPECT_EQ(copyShippedData(folder.path()), QString());
        jobs = folder.path() + QStringLiteral("Jobs/");
        session = std::make_unique<TakeoffJobSession>(folder.path());
        session->MakeFileCurrent(jobs + SampleName + QStringLiteral(".TCT"));
        loaded = session->LoadJob(jobs, SampleName, QSize(1000, 800), 25);
    }
    TTakeoffData& job() { return session->TakeoffData; }
};

TEST(SampleJob, TheShippedSampleHouseOpensWithItsWallsAndItsDesignedFloorJoists)
{
    ScriptedPrompts prompts;
    OpenSample s;
    ASSERT_EQ(s.loaded, TakeoffJobSession::JobLoad::Loaded) << prompts.texts().join(u'|').toStdString();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    EXPECT_EQ(s.session->ClientData.GetJobName(), SampleName);
    EXPECT_EQ(s.session->ClientData.GetReference(), "SAMPLE-1");
    TTakeoffData& job = s.job();
    ASSERT_EQ(job.GetNumberOfFloors(), 1);
    EXPECT_TRUE(job.GetFloorPlan(1));

    // the outline closes: every wall starts where the one before ends, and
    // it walls 12 x 9 m less a 3 x 3 m step
    const QList<TWallData>& external = job.GetTakeoffWallData().GetStartExternalWall(1);
    ASSERT_EQ(external.size(), 6);
    double twiceArea = 0;
    for (qsizetype i = 0; i < external.size(); ++i) {
        const TWallData& w = external[i];
        EXPECT_EQ(w.EndActualCo_ord, external[(i + 1) % external.size()].StartActualCo_ord) << "wall " << i;
        twiceArea += double(w.StartActualCo_ord.x()) * w.EndActualCo_ord.y() -
                     double(w.EndActualCo_ord.x()) * w.StartActualCo_ord.y();
    }
    EXPECT_DOUBLE_EQ(std::abs(twiceArea) / 2, 12000.0 * 9000 - 3000.0 * 3000);
    // one internal wall, load bearing, across the house
    const QList<TWallData>& internal = job.GetTakeoffWallData().GetStartInternalWall(1);
    ASSERT_EQ(internal.size(), 1);
    EXPECT_TRUE(internal.first().LoadBearing);

    // two floor joist areas, J1 from the front wall to the internal wall
    // and J2 from there to the back, each at 450 centres on the shipped
    // "Floor joist" model, laid out and sized; the front one spans further
    struct Area {
        const char* mark;
        double wallsApart;   // m: the wall lines it spans between; the span is less by the skins
    };
    const Area areas[] = {{"J1", 4.8}, {"J2", 4.2}};
    TTakeJoistData& joists = job.GetJoistData();
    QList<int> areaMarks;
    for (bool more = joists.SetJoistAreaToStart(1); more; more = joists.SetNextJoist())
        areaMarks << joists.GetJoistDataPtr()->SearchMark;
    ASSERT_EQ(areaMarks.size(), 2);
    const TKXIniFile timbers(s.folder.path() + QStringLiteral("TimbProp.dta"));
    const double G = job.GetDefaultLoads().UppFloorDL * 9.81 / 1000;   // kPa
    ASSERT_GT(G, 0);
    // the member schedule as read lists both areas, and as built again from
    // the model, with their sizes (below)
    for (int areaMark : areaMarks)
        EXPECT_TRUE(std::any_of(job.GetStartMemberSchedule().cbegin(), job.GetStartMemberSchedule().cend(),
                                [&](const TSchedulePointer& e) { return e.SearchMark == areaMark && e.SizeOK; }))
            << areaMark;
    ASSERT_TRUE(s.session->RebuildMemberSchedule(true));
    for (int a = 0; a < 2; ++a) {
        const Area& expected = areas[a];
        SCOPED_TRACE(expected.mark);
        const int areaMark = areaMarks[a];
        ASSERT_TRUE(joists.SetJoistData(areaMark, 1));
        EXPECT_EQ(joists.GetJoistMark(), expected.mark);
        EXPECT_EQ(joists.GetJoistModelMark(), "Floor joist");
        EXPECT_EQ(joists.GetJoistSpacing(), 450);
        EXPECT_FALSE(joists.GetSizeSpecifiedByOthers());
        EXPECT_TRUE(joists.GetJoistOk());
        // at least 9 m of house at 450 centres
        EXPECT_GE(joists.GetJoistDataPtr()->StartJoistPointData.size(), 9000 / 450);
        const QString material = joists.GetJoistMaterial();
        const int depth = joists.GetJoistDepth().toInt();
        const int width = joists.GetJoistWidth().toInt();
        const QString grade = joists.GetJoistGrade();
        EXPECT_EQ(material, "Radiata Pine");
        EXPECT_EQ(joists.GetJoistNumberOf(), 1);
        // a size the shipped timber properties stock
        EXPECT_TRUE(timbers.ValueExists(material + QStringLiteral(" Depth"), QString::number(depth)))
            << material.toStdString() << " " << depth;
        EXPECT_TRUE(timbers.ValueExists(material + QStringLiteral(" Width"), QString::number(width)))
            << material.toStdString() << " " << width;
        // every joist a single span between the walls
        QStringList spans, numbers, left, right, coordinates;
        joists.GetJoistSpans(mct_Australia, job, &spans, &numbers, &left, &right, &coordinates, 1,
                             s.folder.path(), s.folder.path(), true, 0, true, false, false, nullptr);
        ASSERT_FALSE(spans.isEmpty());
        for (const QString& pattern : spans)
            EXPECT_EQ(pattern.simplified().split(u' ').size(), 1) << pattern.toStdString();

        // the job's design of the mark: calculated on the model's single
        // span mark, OK, the area's size
        TDesignData saved;
        ASSERT_TRUE(saved.LoadMark(mct_Australia, s.jobs, SampleName, s.folder.path(), expected.mark));
        EXPECT_TRUE(saved.GetMemberCalculated());
        EXPECT_TRUE(saved.GetMemberOK());
        EXPECT_EQ(saved.GetMasterMark(), "FJ1");
        EXPECT_EQ(saved.GetTimber(), material);
        EXPECT_EQ(saved.GetGrade(), grade);
        EXPECT_EQ(saved.GetDepth(), depth);
        EXPECT_EQ(saved.GetWidth(), width);
        // the floor's dead load (kg/m^2) over the spacing, 1.35 G for
        // strength: wL/2 at each end of the governing span
        const QStringList governing = saved.GetSpanString().simplified().split(u' ');
        ASSERT_EQ(governing.size(), 1) << saved.GetSpanString().toStdString();
        const double L = governing[0].toDouble() / 1000;
        EXPECT_GT(L, expected.wallsApart - 0.4);
        EXPECT_LT(L, expected.wallsApart);
        const double R = 1.35 * G * 0.45 * L / 2;   // kN
        EXPECT_NEAR(saved.GetReaction(1, 1), R, 2e-3 * R);
        EXPECT_NEAR(saved.GetReaction(2, 1), R, 2e-3 * R);

        // the member schedule lists the joists with their size
        const QList<TSchedulePointer>& schedule = job.GetStartMemberSchedule();
        const auto entry = std::find_if(schedule.cbegin(), schedule.cend(), [&](const TSchedulePointer& e) {
            return e.SearchMark == areaMark && e.FloorSheetingSearchMark == 0;
        });
        ASSERT_NE(entry, schedule.cend());
        EXPECT_EQ(entry->Mark, expected.mark);
        EXPECT_EQ(entry->Floor, 1);
        EXPECT_TRUE(entry->SizeOK);
        EXPECT_FALSE(entry->ByOthers);
        EXPECT_EQ(entry->Material, material);
        EXPECT_EQ(entry->Grade, grade);
        EXPECT_EQ(entry->Depth, depth);
        EXPECT_EQ(entry->Width, width);

        // the joist properties designed again by the program's calculation
        // on the shipped data: OK to use, the size the sample holds
        JoistPropertiesInputs in;
        in.Context = s.session->DialogContext(1);
        in.Floor = 1;
        in.AreaMark = areaMark;
        ASSERT_EQ(in.Context.ModelDescriptions.count(QStringLiteral("Floor joist")), 1);
        JoistPropertiesRules rules(in);
        ASSERT_TRUE(rules.FormShow());
        EXPECT_TRUE(rules.CalcLabel[0].Text.startsWith(QLatin1String("OK TO USE")))
            << rules.CalcLabel[0].Text.toStdString();
        const TDesignData& again = rules.designData();
        EXPECT_TRUE(again.GetMemberCalculated());
        EXPECT_EQ(again.GetTimber(), material);
        EXPECT_EQ(again.GetGrade(), grade);
        EXPECT_EQ(again.GetDepth(), depth);
        EXPECT_EQ(again.GetWidth(), width);
        EXPECT_EQ(again.GetSpanString().simplified(), saved.GetSpanString().simplified());
        for (int support = 1; support <= 2; ++support)
            EXPECT_NEAR(again.GetReaction(support, 1), saved.GetReaction(support, 1), 1e-9) << "support " << support;
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

} // namespace
