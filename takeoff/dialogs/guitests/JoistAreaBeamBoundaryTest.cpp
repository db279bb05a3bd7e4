// A joist area one of whose boundaries is a floor beam, picked on the plan
// as the user does it.

#include "takeoff/dialogs/TJoistPropertiesDlg.h"
#include "takeoff/dialogs/JoistAreaPictureRules.h"

#include "dialogs/DesignProgramDialogs.h"
#include "model/member/TDesignData.h"
#include <QComboBox>
#include <QLineEdit>

#include "model/takeoff/TTakeoffData.h"
#include "takeoff/editor/TMainform.h"
#include "takeoff/editor/TakeoffPlanWidget.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

// Answers the joist dialog once it is up (looked for until it is: the
// clicks on the plan run the event loop before Finish opens it).
void whenJoistDialogShown(std::function<void(TJoistPropertiesDlg&)> Answer, bool& Shown, int Tries = 300)
{
    QTimer::singleShot(10, [Answer, &Shown, Tries] {
        auto* dialog = qobject_cast<TJoistPropertiesDlg*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (Tries > 0)
                whenJoistDialogShown(Answer, Shown, Tries - 1);
            return;
        }
        Shown = true;
        Answer(*dialog);
    });
}

class PickingModel final : public DesignProgramDialogs {
public:
    PickingModel() { m_previous = DesignProgramDialogServices::install(this); }
    ~PickingModel() override { DesignProgramDialogServices::install(m_previous); }
    bool ShowLoadMasterMarkDlg2(const QString&, const QStringList&, const QStringList& Names, QString& Name, bool,
                                int) override
    {
        Name = Names.value(0);
        return !Name.isEmpty();
    }

private:
    DesignProgramDialogs* m_previous = nullptr;
};


// The plan of the upper floor: a 12 x 9 m box of brick veneer walls, an
// internal wall across it at x = 6000 and a floor beam from that wall to
// the right wall at y = 4500, as Draw > Floor Beams leaves it.
struct BeamFloor {
    TakeoffProgramFolder program;
    std::unique_ptr<TMainform> window;
    TTakeoffData* job = nullptr;
    int wall = -1, beam = -1, bottom = -1, right = -1, left = -1;

    BeamFloor()
    {
        TakeoffProgramSetup::SetUp();
        program.link(1, "LUMORA.EXE");
        program.job(1, "BV", 0, false, false);
        program.copyShippedData();
        window = std::make_unique<TMainform>();
        window->resize(900, 700);
        window->show();
        window->FormPaint();
        job = &window->session().TakeoffData;
        const QString folder = program.folder.path();
        wall = job->AddInternalData({6000, 0}, {6000, 9000}, 1, QStringLiteral("BV"), folder, folder, folder,
                                    QStringLiteral("L"));
        beam = job->AddFloorBeamData(mct_Australia, QStringLiteral("B1"), QPoint(6000, 4500), QPoint(12000, 4500),
                                     QString(), QString(), QStringLiteral("Radiata Pine"), QStringLiteral("240"),
                                     QStringLiteral("45"), QStringLiteral("MGP10"), QString(), QStringLiteral("L"),
                                     folder, 1, -1, true, false, TDefaultFloorBeamData());
        window->FormPaint();
        for (const TWallData& w : job->GetTakeoffWallData().GetStartExternalWall(1)) {
            if (w.StartActualCo_ord.y() == 0 && w.EndActualCo_ord.y() == 0)
                bottom = w.SearchMark;
            if (w.StartActualCo_ord.x() == 12000 && w.EndActualCo_ord.x() == 12000)
                right = w.SearchMark;
            if (w.StartActualCo_ord.x() == 0 && w.EndActualCo_ord.x() == 0)
                left = w.SearchMark;
        }
    }
    ~BeamFloor() { window.reset(); }

    // Draw > Floor Joist Boundaries, each element clicked a quarter of the
    // way along its line, then Finish from the plan's menu.
    void pickBoundaries(const QList<int>& Marks)
    {
        window->boundaryAction()->trigger();
        for (int mark : Marks) {
            QPoint s, e;
            job->GetLineMarkExternalScreen(mark, 1, s, e);
            QTest::mouseClick(window->planWidget(), Qt::LeftButton, {}, s + (e - s) / 4);
        }
        QTest::mouseClick(window->planWidget(), Qt::RightButton, {}, QPoint(300, 300));
        ASSERT_NE(window->editorMenu(), nullptr);
        QAction* finish = nullptr;
        for (QAction* a : window->editorMenu()->actions())
            if (a->text() == QStringLiteral("Finish"))
                finish = a;
        ASSERT_NE(finish, nullptr);
        finish->trigger();
    }
};

struct Extent {
    int mark;
    QPoint start, end;
    bool operator==(const Extent&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Extent& e)
{
    return os << e.mark << ": " << e.start.x() << "," << e.start.y() << " - " << e.end.x() << "," << e.end.y();
}

} // namespace

// The internal wall, the bottom wall, the right wall and the beam picked in
// turn: the area is the 6 x 4.5 m quarter they close, its joists run from
// the bottom wall to the beam, and it is designed, drawn and scheduled.
TEST(JoistAreaBeamBoundary, TheJoistsRunBetweenTheBeamAndTheOppositeWall)
{
    BeamFloor f;
    TTakeoffData& job = *f.job;
    ScriptedPrompts prompts;
    PickingModel picker;
    bool shown = false;
    QList<Extent> extents;
    QString verdict;
    whenJoistDialogShown(
        [&](TJoistPropertiesDlg& d) {
            const TJoistData& area = job.GetJoistData().GetJoistAreaList(1)->back();
            for (const TJoistBoundaryRecord& r : area.StartJoistBoundaryRecord)
                extents << Extent{r.SearchMark, r.StartExtent, r.EndExtent};
            d.MemberTypeBtn->click();
            d.SpacingEdit->setText(QStringLiteral("450"));
            emit d.SpacingEdit->editingFinished();
            // the joists square to the beam
            d.pictureRules()->SelectedLine = f.beam;
            d.pictureRules()->RunPerpendicularClick();
            d.DesignMemberBtn->click();
            verdict = d.CalcLabel[0]->text();
            d.OkBtn->click();
        },
        shown);
    f.pickBoundaries({f.wall, f.bottom, f.right, f.beam});
    ASSERT_TRUE(shown) << prompts.texts().join(u'|').toStdString();

    // The wall picked first keeps the stretch from the beam down to the
    // bottom wall; the beam runs from the right wall's inside face (12000 -
    // 110 - 50 - 90) back to the wall.
    EXPECT_EQ(extents, QList<Extent>({{f.wall, {6000, 4500}, {6000, 0}},
                                      {f.bottom, {6000, 0}, {12000, 0}},
                                      {f.right, {12000, 0}, {12000, 4500}},
                                      {f.beam, {11750, 4500}, {6000, 4500}}}));

    const TJoistAreaList* areas = job.GetJoistData().GetJoistAreaList(1);
    ASSERT_EQ(areas->size(), 1u);
    const TJoistData& area = areas->front();
    EXPECT_EQ(area.JoistAngle, 90);
    EXPECT_TRUE(verdict.startsWith(QStringLiteral("OK TO USE"))) << verdict.toStdString();
    EXPECT_TRUE(area.MemberOK);

    // Across the 5750 mm from the internal wall to the right wall's inside
    // face: 12 joists at 450 centres from the wall and one along each side
    // (5750 / 450 = 12.8); each
    // from the bottom wall's inside face (y = 250) to the beam's face
    // (y = 4500): 4250 mm.
    QList<int> xs;
    for (const TJoistPointData& j : area.StartJoistPointData) {
        xs << j.StartActualPoint.x();
        EXPECT_EQ(j.StartActualPoint.x(), j.EndActualPoint.x());
        EXPECT_EQ(j.StartBearMark, f.bottom);
        EXPECT_EQ(j.EndBearMark, f.beam);
        EXPECT_EQ(j.ActualLength, 4500 - 250) << j.JoistNumber;
    }
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 14);
    EXPECT_EQ(xs.first(), 6000);
    EXPECT_EQ(xs.last(), 11750);
    for (qsizetype i = 1; i + 1 < xs.size(); ++i)
        EXPECT_EQ(xs.at(i) - xs.at(i - 1), 450) << i;

    // scheduled as a good size, its set-out joist found
    bool scheduled = false;
    for (const TSchedulePointer& s : job.GetStartMemberSchedule())
        if (s.SearchMark == area.SearchMark) {
            scheduled = true;
            EXPECT_TRUE(s.SizeOK);
        }
    EXPECT_TRUE(scheduled);
    ASSERT_TRUE(job.GetJoistData().SetJoistData(area.SearchMark, 1));
    const QString setout = job.GetJoistData().DetermineJoistSetoutString(job, 1);
    EXPECT_FALSE(setout.startsWith(QStringLiteral("An error"))) << setout.toStdString();
    EXPECT_TRUE(setout.startsWith(QStringLiteral("Setout Joist is located at "))) << setout.toStdString();
}

// A pick that does not meet the element picked before it is refused with a
// message naming both; the area is made of the others.
TEST(JoistAreaBeamBoundary, APickThatDoesNotMeetTheLastOneIsNamedAndRefused)
{
    BeamFloor f;
    TTakeoffData& job = *f.job;
    ScriptedPrompts prompts;
    PickingModel picker;
    bool shown = false;
    QList<int> marks;
    QStringList said;
    whenJoistDialogShown(
        [&](TJoistPropertiesDlg& d) {
            said = prompts.texts();
            for (const TJoistBoundaryRecord& r : job.GetJoistData().GetJoistAreaList(1)->back().StartJoistBoundaryRecord)
                marks << r.SearchMark;
            prompts.script(mrYes);
            d.CancelBtn->click();
        },
        shown);
    // the left wall after the beam: the beam stops at the internal wall
    f.pickBoundaries({f.wall, f.bottom, f.right, f.beam, f.left});
    EXPECT_EQ(said,
              QStringList({"the external wall from 0,9000 to 0,0 cannot be added to the joist boundary: it does not "
                           "meet the floor beam B1, the element picked before it.\n"
                           "Pick the elements round the area one after another."}));
    EXPECT_TRUE(shown);
    EXPECT_EQ(marks, QList<int>({f.wall, f.bottom, f.right, f.beam}));
}

// Picked back and forth, the internal wall and the bottom wall are left
// with no length along the area: Finish names the first and adds no area.
TEST(JoistAreaBeamBoundary, AnElementLeftWithNoLengthIsNamedAndNoAreaIsAdded)
{
    BeamFloor f;
    TTakeoffData& job = *f.job;
    ScriptedPrompts prompts;
    f.pickBoundaries({f.wall, f.bottom, f.wall});
    EXPECT_EQ(prompts.texts(),
              QStringList({"the internal wall from 6000,0 to 6000,9000 cannot bound the area: the elements picked before "
                           "and after it meet it at the same point 6000,0, so that no stretch of it is left along "
                           "the area.\nJoist data not added."}));
    const TJoistAreaList* areas = job.GetJoistData().GetJoistAreaList(1);
    EXPECT_TRUE(!areas || areas->empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
