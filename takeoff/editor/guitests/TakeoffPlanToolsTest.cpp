/*
 * Drives a real take-off window through typed points, mouse clicks and menu actions, then checks
 * the job data, the editor's mode and the painted pixels. The job files are written to a program
 * folder before the window is built, and FormPaint is called directly before a test touches the
 * plan. Dialogs and prompts are answered by scripted objects, apart from one test that lets the
 * beam dialog open and rejects it from a timer. Plan coordinates are millimetres with y growing
 * upwards, and ConverttoScreen gives the pixel to click or sample.
 */
#include "takeoff/editor/TMainform.h"

#include "core/print/KXFontMap.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/editor/TSnapToAssitantDlg.h"
#include "takeoff/editor/TakeoffPlanWidget.h"
#include "takeoff/editor/guitests/PlanTyping.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>

#include <QTimer>
#include <QDialog>
#include <QApplication>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The element dialogs as a user answers them: the bearing dialog picks
// BearingChoice, the beam dialog is cancelled; every call is kept.
class ScriptedEditorDialogs final : public PlanEditorDialogs {
public:
    bool chooseBearing(const QStringList& BearMarks, int& BearingChoice) override
    {
        // The marks are kept in the order the editor passes them, which the beam test compares
        // exactly.
        bearingsAsked.append(BearMarks);
        BearingChoice = bearingChoice;
        return true;
    }
    // Returning false is the cancel. The two leading references are left unnamed because a
    // cancelled dialog writes nothing back through them.
    bool editBeamOrLintel(int&, int&, const QPoint& Start, const QPoint& End, const QStringList& BearMarks,
                          int BearingChoice, bool IsLintel, bool IsNew) override
    {
        beams.append({Start, End, BearMarks, BearingChoice, IsLintel, IsNew});
        return false;
    }
    struct Beam {
        QPoint start, end;
        QStringList bearMarks;
        int bearingChoice;
        bool lintel, isNew;
    };
    // Has to be the number the beam test expects to see again in Beam::bearingChoice, since it is
    // handed out by one dialog and recorded by the other.
    int bearingChoice = 2;
    QList<QStringList> bearingsAsked;
    QList<Beam> beams;
};

struct Wall {
    QPoint start, end, innerStart, innerEnd;
};

// Reads the walls through the data's own cursor: SetExternalToStart puts it on the floor's first
// wall, and the getters read the wall it stands on. A floor without walls fails the first step and
// gives an empty list. The cursor is left moved, so don't call this in the middle of another walk
// over the same job.
QList<Wall> externalWalls(TTakeoffData& job, int floor)
{
    QList<Wall> walls;
    TTakeoffWallData& data = job.GetTakeoffWallData();
    for (bool more = data.SetExternalToStart(floor); more; more = data.SetNextExternal()) {
        Wall w;
        data.GetExternalActual(w.start, w.end);
        data.GetExternalIntSkinActual(w.innerStart, w.innerEnd);
        walls.append(w);
    }
    return walls;
}

// A new job whose outline starts at 0,0 on an empty floor 1.
struct NewJobWindow {
    // Declaration order matters here: the folder, the prompts and the element dialogs exist before
    // the window is constructed, and they outlive it because members are destroyed in reverse.
    TakeoffProgramFolder program;
    ScriptedPrompts prompts;
    RecordingElementDialogs elements;
    TMainform window;
    // The comma expression writes the link file and the job before TMainform's constructor runs,
    // and only its last operand, nullptr, is passed on. With 0 floors job() saves a header and no
    // model, so the window starts a new outline.
    NewJobWindow()
        : window((program.link(1, "LUMORA.EXE"), program.job(0, "BV"), nullptr))
    {
        window.resize(900, 700);
        window.show();
        window.FormPaint();
        window.planWidget()->setFocus();
    }
};

} // namespace

TEST(TakeoffPlanTools, RoomTypedFromTheOriginClosesWithEverySkinInsideAndUndoesToAnEmptyFloor)
{
    NewJobWindow w;
    TMainform& window = w.window;
    ASSERT_EQ(window.editor().Mode, dmExternalWalls);
    // pairs by offset and by angle and length, the blank of the latter
    // pressing the input button on its way
    for (const char* step : {"6000,0", "90 4000", "-6000,0", "270 4000"})
        typeOnPlan(window, QLatin1String(step));

    // Each step counts from the last point: 0,0 plus 6000,0 gives 6000,0; angle 90 for 4000 goes
    // up to 6000,4000; -6000,0 gives 0,4000; angle 270 for 4000 comes back down to 0,0. Four steps
    // therefore make four walls.
    const QList<Wall> walls = externalWalls(window.session().TakeoffData, 1);
    ASSERT_EQ(walls.size(), 4);
    const QPoint corners[] = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(walls[i].start, corners[i]);
        EXPECT_EQ(walls[i].end, corners[(i + 1) % 4]) << "each wall ends where the next begins";
        // Both inner points must lie within the 6000 x 4000 outline. A skin laid on the wrong side
        // of the bottom wall would have a negative y and fail. The limits themselves are allowed,
        // so the check after the loop rules out an inner skin lying on the outer face.
        for (const QPoint& p : {walls[i].innerStart, walls[i].innerEnd}) {
            EXPECT_GE(p.x(), 0);
            EXPECT_LE(p.x(), 6000);
            EXPECT_GE(p.y(), 0);
            EXPECT_LE(p.y(), 4000);
        }
        EXPECT_NE(walls[i].innerStart, walls[i].start) << "the inner skin is off the outer face";
    }
    EXPECT_TRUE(window.undoAction()->isEnabled());
    EXPECT_TRUE(w.prompts.asked().isEmpty());

    // the room on screen: the wall face and the rubber band from the last
    // corner to the pointer
    const QPoint from = window.session().TakeoffData.ConverttoScreen(QPoint(0, 0), true);
    // The fourth wall ended at 0,0, so that is the corner the band starts from. The move has to
    // come before the grab for the band to be in the picture.
    QTest::mouseMove(window.planWidget(), from + QPoint(120, 7));
    EXPECT_FALSE(window.rubberBand().isEmpty());
    const QImage shot = window.planWidget()->grab().toImage();
    if (!qEnvironmentVariableIsEmpty("TAKEOFF_GRAB"))
        window.grab().save(qEnvironmentVariable("TAKEOFF_GRAB"));
    const QColor screen = KXFontMap::toQColor(window.session().TakeoffSettings.GetScreenColor());
    const QPoint mid = window.session().TakeoffData.ConverttoScreen(QPoint(3000, 0), true);
    bool wallDrawn = false;
    // Looks at the seven pixels from 3 above to 3 below the computed row, so a line that lands a
    // pixel or so off through rounding is still found.
    for (int dy = -3; dy <= 3 && !wallDrawn; ++dy)
        wallDrawn = shot.pixelColor(mid + QPoint(0, dy)) != screen;
    EXPECT_TRUE(wallDrawn) << "the bottom wall is painted";
    EXPECT_NE(shot.pixelColor(from + QPoint(60, 0)), screen) << "the rubber band runs from the last corner";

    // At most four undos, one for each wall typed. As the action must be disabled afterwards, a
    // drawing step that left more than one undo entry would show up here.
    for (int i = 0; i < 4 && window.undoAction()->isEnabled(); ++i)
        window.undoAction()->trigger();
    EXPECT_TRUE(externalWalls(window.session().TakeoffData, 1).isEmpty());
    EXPECT_FALSE(window.undoAction()->isEnabled()) << "back at the empty floor the job started with";
}

TEST(TakeoffPlanTools, BeamAcrossTwoWallsAsksItsBearingAndHandsItToTheBeamDialog)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1, "BV");
    ScriptedPrompts prompts;
    TMainform window;
    window.resize(900, 700);
    window.show();
    window.FormPaint();
    ScriptedEditorDialogs dialogs;
    window.setPlanEditorDialogs(&dialogs);

    window.beamAction()->trigger();
    ASSERT_EQ(window.editor().Mode, dmFloorBeams);
    typeOnPlan(window, QStringLiteral("6000,0"));   // the first point is absolute
    // The second entry is an offset: 6000,0 plus 0,9000 ends the beam at 6000,9000, on the top
    // wall.
    typeOnPlan(window, QStringLiteral("0,9000"));

    ASSERT_EQ(dialogs.bearingsAsked.size(), 1);
    // the bottom and top walls of the 12000 x 9000 box carry the beam
    TTakeoffData& job = window.session().TakeoffData;
    QStringList wallMarks;
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    for (bool more = walls.SetExternalToStart(1); more; more = walls.SetNextExternal()) {
        QPoint s, e;
        walls.GetExternalActual(s, e);
        // Equal y values pick out the horizontal walls, at y 0 and y 9000. The side walls run
        // parallel to the beam and cannot carry it.
        if (s.y() == e.y())
            wallMarks.append(QString::number(walls.GetExternalSearchMark()));
    }
    // ... and the post standing on its line between them
    int floor = 0;
    // job() names posts by floor and number and sets them at x = 3000 times the number, y = 4500.
    // P12 is thus post 2 of floor 1 at 6000,4500, while P11 at 3000 and P13 at 9000 are off the
    // beam's line.
    const QString post = QString::number(job.GetMarkSearchMark(QStringLiteral("P12"), floor));
    const QStringList asked = dialogs.bearingsAsked.first();
    ASSERT_EQ(wallMarks.size(), 2);
    // The marks are expected in order along the beam: the wall at y 0, the post at 4500, the wall
    // at 9000. wallMarks has the bottom wall first because job() adds it before the top one.
    EXPECT_EQ(asked, QStringList({wallMarks[0], post, wallMarks[1]})) << asked.join(u' ').toStdString();
    ASSERT_EQ(dialogs.beams.size(), 1);
    EXPECT_EQ(dialogs.beams[0].start, QPoint(6000, 0));
    EXPECT_EQ(dialogs.beams[0].end, QPoint(6000, 9000));
    EXPECT_EQ(dialogs.beams[0].bearingChoice, 2) << "the scripted answer reaches the beam dialog";
    EXPECT_TRUE(dialogs.beams[0].isNew);
    EXPECT_FALSE(dialogs.beams[0].lintel);
    // The job was made without joists, so it has no floor beam B1 of its own and any beam found
    // here would come from the cancelled dialog.
    EXPECT_FALSE(job.GetElementData().SetFloorBeamToStart(1)) << "a cancelled beam dialog adds nothing";
}

TEST(TakeoffPlanTools, ABeamWhoseDialogIsCancelledAddsNothing)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1, "BV");
    ScriptedPrompts prompts;
    TMainform window;
    window.show();
    window.FormPaint();
    window.beamAction()->trigger();
    // the beam dialog is cancelled once it is up
    bool cancelled = false;
    // Looks for a modal widget every 10 ms and re-arms itself until one is up or the tries run
    // out; 300 tries last about three seconds. Tries is captured by value because the call that
    // set it has returned when the timer fires. The cast relies on the modal widget being a
    // QDialog.
    std::function<void(int)> cancelWhenUp = [&](int Tries) {
        QTimer::singleShot(10, [&, Tries] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                cancelled = true;
                static_cast<QDialog*>(modal)->reject();
            } else if (Tries > 0) {
                cancelWhenUp(Tries - 1);
            }
        });
    };
    // Armed before the typing, because a modal dialog runs its own event loop and the typing call
    // would not return until something closes it.
    cancelWhenUp(300);
    typeOnPlan(window, QStringLiteral("6000,0"));
    typeOnPlan(window, QStringLiteral("0,9000"));
    EXPECT_TRUE(cancelled);
    // The cancelled beam must come from a dialog that really opened, not from the message shown in
    // place of a missing one.
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains(QStringLiteral("is not available yet"))) << text.toStdString();
    EXPECT_FALSE(window.session().TakeoffData.GetElementData().SetFloorBeamToStart(1));
}

TEST(TakeoffPlanTools, ClicksOnThePlanSnapToCornersAndTheWheelAndRightButtonStayWithTheWindow)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1, "BV");
    ScriptedPrompts prompts;
    TMainform window;
    window.resize(900, 700);
    window.show();
    window.FormPaint();
    TakeoffPlanWidget* plan = window.planWidget();
    TTakeoffData& job = window.session().TakeoffData;

    QAction* measure = nullptr;
    for (QAction* a : window.drawMenu()->actions())
        if (a->text() == QStringLiteral("&Measure"))
            measure = a;
    ASSERT_NE(measure, nullptr);
    measure->trigger();
    ASSERT_EQ(window.editor().Mode, dmMeasure);
    // a few pixels off each corner of the box
    QTest::mouseClick(plan, Qt::LeftButton, {}, job.ConverttoScreen(QPoint(0, 0), true) + QPoint(3, -2));
    QTest::mouseClick(plan, Qt::LeftButton, {}, job.ConverttoScreen(QPoint(12000, 9000), true) + QPoint(-2, 3));
    ASSERT_FALSE(prompts.texts().isEmpty());
    // 12000 and 9000 are the sides of a right triangle with hypotenuse 15000. The figures come out
    // exact only if both clicks, made a few pixels off, were snapped to the corners.
    EXPECT_EQ(prompts.texts().last(),
              QStringLiteral("Distance between points = 15000 mm\nX distance = 12000 mm\nY distance = 9000 mm"));
    EXPECT_EQ(window.editor().Mode, dmNone);

    // with the snap assistant on, a click between the outer and the inner
    // corner lists both; the pick starts the measure there
    window.session().SystemData->PutShowSnapAssistantpopup(true);
    window.session().SystemData->PutSnapInternalLines(true);
    measure->trigger();
    QTest::mouseClick(plan, Qt::LeftButton, {}, job.ConverttoScreen(QPoint(50, 50), true));
    ASSERT_NE(window.snapAssistant(), nullptr);
    // Copied before the pick, as the candidates are still compared after the assistant has closed.
    const QStringList candidates = window.editor().SnapCandidates;
    ASSERT_GE(candidates.size(), 2);
    ASSERT_EQ(window.snapAssistant()->list()->count(), candidates.size());
    EXPECT_EQ(window.snapAssistant()->list()->item(1)->text(),
              TakeoffSnapAssistant::DisplayText(TakeoffSnapAssistant::ParseCandidate(candidates[1])));
    // One row height plus one pixel down falls in the second row, item 1: with rows of 20 pixels,
    // y = 21 is past row 0, which ends at 19.
    window.snapAssistant()->clickAt(window.snapAssistant()->itemHeight() + 1);
    EXPECT_EQ(window.snapAssistant(), nullptr);
    EXPECT_EQ(window.editor().StartPoint, TakeoffSnapAssistant::ParseCandidate(candidates[1]).PlanPoint);
    EXPECT_FALSE(window.editor().AwaitingFirstPoint);
    // The popup is turned off and the half-made measure dropped, so that the clicks below go
    // straight to the next tool.
    window.session().SystemData->PutShowSnapAssistantpopup(false);
    window.editor().escape();

    // the right button while drawing pops the draw menu up at the pointer
    window.editor().selectTool(dmConstructionLine);
    // This click gives the line its first point, so the right button is pressed in the middle of a
    // drawing.
    QTest::mouseClick(plan, Qt::LeftButton, {}, job.ConverttoScreen(QPoint(0, 0), true));
    QTest::mouseClick(plan, Qt::RightButton, {}, QPoint(300, 300));
    ASSERT_NE(window.editorMenu(), nullptr);
    EXPECT_TRUE(window.editorMenu()->isVisible());
    window.editorMenu()->close();

    // the wheel over the plan zooms the window's view
    const double before = window.view().ZoomFactor;
    // An angle delta of 120 is one notch of an ordinary wheel, and the negative sign means it is
    // turned towards the user. One such notch doubles the zoom factor.
    QWheelEvent wheel(QPointF(200, 200), plan->mapToGlobal(QPointF(200, 200)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(plan, &wheel);
    EXPECT_EQ(window.view().ZoomFactor, before * 2);
}

// A floor the user turns into a sub-floor (Set Number of Floors, then the
// floor range is refreshed) has no building outline yet: its Draw menu
// offers the outline and nothing that needs it, without any plan edit first.
TEST(TakeoffPlanTools, AFloorTurnedIntoASubFloorOffersOnlyTheOutline)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1, "BV");
    ScriptedPrompts prompts;
    TMainform window;
    window.show();
    window.FormPaint();
    TTakeoffData& job = window.session().TakeoffData;
    job.PutSubFloorPlan(1, true);
    // Guards the premise: if the sub-floor outline already closed, the disabled entries expected
    // below would not apply.
    ASSERT_FALSE(job.GetSubFloorData().SubExternalBoundaryCloses(1));
    window.SetFloorSelectRange();
    // The captions keep their ampersands because QAction::text returns the mnemonic marker as part
    // of the text.
    const std::pair<const char*, bool> expected[] = {
        {"&Building Outline", true}, {"&Internal Walls", false}, {"S&tump Bearers", false},
        {"&Joist Boundaries", false}, {"&Move Points", false}};
    for (const auto& [caption, enabled] : expected) {
        SCOPED_TRACE(caption);
        QAction* found = nullptr;
        for (QAction* a : window.subFloorDrawMenu()->actions())
            if (a->text() == QLatin1String(caption))
                found = a;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->isEnabled(), enabled);
    }
}

TEST(TakeoffPlanTools, SubFloorMenuOffersOnlyTheOutlineUntilItCloses)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1, "BV");
    ScriptedPrompts prompts;
    TMainform window;
    window.show();
    window.FormPaint();
    // Floor 1 has external walls here but was never made a sub-floor, so there is no sub-floor
    // outline. The tools are refreshed directly instead of through the floor range.
    window.editor().UpdateSubFloorTools();
    const std::pair<const char*, bool> expected[] = {
        {"&Building Outline", true}, {"&Internal Walls", false}, {"S&tump Bearers", false},
        {"&Joist Boundaries", false}, {"&Move Points", false}};
    for (const auto& [caption, enabled] : expected) {
        SCOPED_TRACE(caption);
        QAction* found = nullptr;
        for (QAction* a : window.subFloorDrawMenu()->actions())
            if (a->text() == QLatin1String(caption))
                found = a;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->isEnabled(), enabled);
    }
}
