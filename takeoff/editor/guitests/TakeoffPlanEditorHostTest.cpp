// The editor's job-model work as the window does it: events sent to the
// plan, the element dialogs scripted.

#include "takeoff/editor/TMainform.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TSubFloorDataClass.h"
#include "model/takeoff/TTakeConstructData.h"
#include "model/takeoff/TTakeOffTextData.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "takeoff/editor/TakeoffPlanWidget.h"
#include "takeoff/editor/guitests/PlanTyping.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "testsupport/WindowActions.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// The element dialogs as the user answers them; every call is kept.
class ScriptedDialogs final : public PlanEditorDialogs {
public:
    // The mark is kept whether the answer is yes or no, so a test can look for the bearer of a
    // cancelled dialog afterwards.
    bool editSubFloorBearer(int LineMark) override
    {
        bearers.append(LineMark);
        return confirm;
    }
    // Answers like the bearer dialog, and the same flag decides: clearing confirm cancels both
    // kinds.
    bool editLeaderText(int LeaderNumber) override
    {
        leaders.append(LeaderNumber);
        return confirm;
    }
    // A new member is made as the beam dialog would make it, and the first
    // time the user asks to pick a reaction on ReactionFloorAsked.
    bool editBeamOrLintel(int& LineMark, int& ReactionFloor, const QPoint& Start, const QPoint& End,
                          const QStringList&, int, bool IsLintel, bool IsNew) override
    {
        // Recorded before anything is changed below, so a call shows the mark and the reaction
        // floor as the editor passed them in.
        beamCalls.append({LineMark, ReactionFloor, IsLintel, IsNew});
        if (IsNew && job)
            LineMark = job->AddFloorBeamData(mct_Australia, QStringLiteral("B7"), Start, End, QString(), QString(),
                                             QString(), QString(), QString(), QString(), QString(),
                                             QStringLiteral("L"), QString(), floor, -1, true, false, {});
        // The floor is handed out once and then reset to 0. With reactionFloorAsked set to 2 the
        // first call asks for a pick on floor 2, and the call after the pick returns 0 and so ends
        // the dialog instead of asking again.
        ReactionFloor = std::exchange(reactionFloorAsked, 0);
        return true;
    }
    // The post data of an array: no mark of its own.
    bool askPostData(const QPoint&, bool IsArray, PlanEditorPostData& Data) override
    {
        // The description and the 100 x 100 size are filled in for any request, but only an array
        // is accepted; for a single post the dialog counts as cancelled.
        Data.Description = QStringLiteral("Steel");
        Data.Width = Data.Depth = 100;
        return IsArray;
    }
    bool chooseBearing(const QStringList&, int& BearingChoice) override
    {
        // Takes the first bearing offered, whatever the list holds.
        BearingChoice = 0;
        return true;
    }
    struct BeamCall {
        int lineMark, reactionFloor;
        bool lintel, isNew;
    };
    bool confirm = true;
    // Not owned; while it is null a new member is not created and its mark stays as it came in.
    TTakeoffData* job = nullptr;
    // The floor a new beam is added to, which need not be the floor a reaction is picked on.
    int floor = 1;
    int reactionFloorAsked = 0;
    QList<int> bearers;
    QList<int> leaders;
    QList<BeamCall> beamCalls;
};

// Schedule builders that note which member entry they filled, from the
// member's drawn line.
class EntryOutputs final : public TakeoffOutputs {
public:
    // Puts itself in place of the current schedule builders and remembers them, and the destructor
    // puts them back. Two of these alive at once must therefore end in the reverse order of their
    // making, as local variables do.
    EntryOutputs() { m_previous = setTakeoffOutputs(this); }
    ~EntryOutputs() override { setTakeoffOutputs(m_previous); }
    QList<TSchedulePointer> SetScheduleList(const TakeoffOutputContext&, const QList<TSchedulePointer>& S,
                                            TTakeoffData&, bool&, bool) override
    {
        // The list is handed back as it came, so the entries a test puts in stay recognisable.
        return S;
    }
    void SetFloorJoistMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer&, TTakeoffData&, int,
                                        int) override
    {
    }
    void SetFloorBeamMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer& Entry, TTakeoffData& Job,
                                       int Floor, int SearchMark) override
    {
        // The entry's text is built from the end of the line as entered: a beam ending at Y 7000
        // gives "beam to 7000", and "beam to 5000" once it is trimmed there. If the beam is not
        // found the points stay at 0,0 and the text reads "beam to 0".
        QPoint s, e;
        if (Job.GetElementData().SetFloorBeam(SearchMark, Floor))
            TTakeoffElementData::GetElementEnteredActual(*Job.GetElementData().GetFloorBeamPtr(), s, e);
        Entry.Description = QStringLiteral("beam to %1").arg(e.y());
    }
    void SetLintelMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer& Entry, TTakeoffData&, int,
                                    int) override
    {
        Entry.Description = QStringLiteral("lintel");
    }
    void SetSubFloorInternalBearersMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer&, TTakeoffData&,
                                                     int, int, int) override
    {
    }
    void DrawCurrentJoists(const TakeoffOutputContext&, TTakeoffData&, int, int, bool) override {}

private:
    // The builders in force before this object; held only to be put back.
    TakeoffOutputs* m_previous = nullptr;
};

// A window on the job "House": with Floors > 0 a 12000 x 9000 walled box
// with posts P{floor}1..3 at 3000, 6000 and 9000 along Y 4500 on each floor.
struct PlanWindow {
    // Members are destroyed in reverse order, so the window, declared last, goes before the
    // dialogs, the prompts and the program folder it works with.
    TakeoffProgramFolder program;
    ScriptedPrompts prompts;
    RecordingElementDialogs elements;
    ScriptedDialogs dialogs;
    std::unique_ptr<TMainform> window;
    explicit PlanWindow(int Floors)
    {
        // The link and the job have to be in the folder before the window is made, and FormPaint
        // then opens the job.
        program.link(1, "LUMORA.EXE");
        program.job(Floors, "BV");
        window = std::make_unique<TMainform>();
        window->resize(900, 700);
        window->show();
        window->FormPaint();
        // A job without floors starts an external wall run on opening; Escape ends it so that each
        // test begins with no tool active.
        window->editor().escape();
        window->planWidget()->setFocus();
        // The scripted dialogs add beams straight to the window's own job model, so this pointer
        // holds only as long as the window does.
        dialogs.job = &job();
        window->setPlanEditorDialogs(&dialogs);
    }
    // The body runs before the members are destroyed, so the window lets go of the dialogs while
    // both still exist.
    ~PlanWindow() { window->setPlanEditorDialogs(nullptr); }
    TTakeoffData& job() { return window->session().TakeoffData; }
    TakeoffPlanWidget* plan() { return window->planWidget(); }
    // Where the plan shows a model point: converted, then shifted by the
    // screen offsets of the plan's minimum X and Y.
    QPoint screen(const QPoint& Model)
    {
        // The X offset is subtracted and the Y offset added because plan Y grows upwards and
        // screen Y downwards. With both minimums at 0 the offsets vanish and the converted point
        // is used as it is.
        const QPoint p = job().ConverttoScreen(Model, true);
        return QPoint(p.x() - job().ConvertPointtoScreen(job().GetMinX()),
                      p.y() + job().ConvertPointtoScreen(job().GetMinY()));
    }
    void click(const QPoint& Model, Qt::MouseButton Button = Qt::LeftButton)
    {
        // The event goes to the plan widget itself, so the point is in the widget's own pixels and
        // need not be inside the visible part of the scroll box.
        QTest::mouseClick(plan(), Button, {}, screen(Model));
    }
    // Right-clicks the selection at Model and picks Caption of the menu.
    void menuItem(const QPoint& Model, const QString& Caption)
    {
        // The ASSERTs here leave only this helper, not the test that called it, so a caption that
        // is not found shows as a failure and the steps after it still run.
        click(Model, Qt::RightButton);
        ASSERT_NE(window->editorMenu(), nullptr);
        QAction* item = actionOf(window->editorMenu()->actions(), Caption);
        ASSERT_NE(item, nullptr) << Caption.toStdString();
        ASSERT_TRUE(item->isEnabled()) << Caption.toStdString();
        // The popup is closed before its action is triggered, so no open menu is left to take the
        // next mouse event.
        window->editorMenu()->close();
        item->trigger();
    }
    QList<QPoint> posts(int Floor = 1)
    {
        QList<QPoint> found;
        // Walks the posts with the job's own cursor, in stored order, so a newly added post comes
        // last. The walk moves the job's current post, so a caller that relies on it has to set it
        // again.
        for (bool more = job().SetPostsToStart(Floor); more; more = job().SetNextPosts()) {
            QPoint p;
            job().GetPostsActual(p);
            found.append(p);
        }
        return found;
    }
};

// Start and end points of the floor's internal walls in stored order; the tests count on an added
// wall being the last. It moves the wall data's cursor, like the walk over the posts.
QList<std::pair<QPoint, QPoint>> internalWalls(TTakeoffData& Job, int Floor = 1)
{
    QList<std::pair<QPoint, QPoint>> walls;
    TTakeoffWallData& data = Job.GetTakeoffWallData();
    for (bool more = data.SetInternalToStart(Floor); more; more = data.SetNextInternal()) {
        QPoint s, e;
        data.GetInternalActual(s, e);
        walls.append({s, e});
    }
    return walls;
}

} // namespace

TEST(TakeoffPlanEditorHost, SubFloorOutlineTypedSegmentBySegmentClosesWithTheHeadersDefaults)
{
    PlanWindow w(0);
    TMainform& window = *w.window;
    TTakeoffData& job = w.job();
    // Makes floor 1 a sub floor plan, so the outline tool below draws the sub floor's boundary
    // instead of ordinary walls.
    job.PutSubFloorPlan(1, true);
    // The external and internal defaults are given different values, so a segment or bearer that
    // took the wrong set would show it.
    TDefaultSubFloorData& defaults = *window.session().ClientData.GetDefaultSubFloorData();
    defaults.DefaultExternalModel = QStringLiteral("EXT-2");
    defaults.DefaultExternalPierSpacing = 1350;
    defaults.DefaultInternalModel = QStringLiteral("INT-4");
    defaults.DefaultInternalPierSpacing = 1650;
    defaults.DefaultInternalUseIGPier = true;

    actionOf(window.subFloorDrawMenu()->actions(), QStringLiteral("&Building Outline"))->trigger();
    ASSERT_EQ(window.editor().Mode, dmExternalWalls);
    // The first entry is a point and each later one an offset from the last: 0,0, then 8000,0,
    // then 8000,5000, then 0,5000. That makes three segments, one short of a closed outline.
    for (const char* step : {"0,0", "8000,0", "0,5000", "-8000,0"})
        typeOnPlan(window, QLatin1String(step));
    EXPECT_TRUE(w.prompts.texts().isEmpty()) << w.prompts.texts().join(u'|').toStdString();
    EXPECT_FALSE(job.GetSubFloorData().SubExternalBoundaryCloses(1));
    // The offset leads from 0,5000 back to 0,0, which closes the outline and brings the message.
    typeOnPlan(window, QStringLiteral("0,-5000"));
    ASSERT_FALSE(w.prompts.texts().isEmpty());
    EXPECT_EQ(w.prompts.texts().first(), QStringLiteral("Sub floor boundary successfully closed."));
    EXPECT_EQ(window.editor().Mode, dmNone) << "the run ends with the closed outline";

    const QPoint corners[] = {{0, 0}, {8000, 0}, {8000, 5000}, {0, 5000}};
    TSubFloorDataClass& sub = job.GetSubFloorData();
    int i = 0;
    for (bool more = sub.SetSubExternalBoundaryToStart(1); more; more = sub.SetNextSubExternalBoundary(), ++i) {
        SCOPED_TRACE(i);
        // Stops before the corner table is read past its end if there are more segments than
        // expected.
        ASSERT_LT(i, 4);
        const TSubExternalBoundary& s = *sub.GetSubExternalBoundaryPtr();
        EXPECT_EQ(s.ActualStartPoint, corners[i]);
        // The modulo joins the ends: for the fourth segment (3 + 1) % 4 is 0, so it has to end on
        // the first corner.
        EXPECT_EQ(s.ActualEndPoint, corners[(i + 1) % 4]);
        EXPECT_EQ(s.WallType, "BV");
        EXPECT_EQ(s.ModelMark, "EXT-2");
        EXPECT_EQ(s.MaxPierSpacing, 1350);
    }
    // Catches an outline with too few segments, which the loop alone would let through.
    EXPECT_EQ(i, 4);
    // the inside tools open up once the outline is closed
    EXPECT_TRUE(actionOf(window.subFloorDrawMenu()->actions(), QStringLiteral("S&tump Bearers"))->isEnabled());

    // a stump bearer across it: its dialog confirmed keeps it with the
    // header's internal defaults
    actionOf(window.subFloorDrawMenu()->actions(), QStringLiteral("S&tump Bearers"))->trigger();
    // The bearer starts at 4000,0 on the lower wall, and the typed offset takes it to 4000,5000 on
    // the upper one.
    typeOnPlan(window, QStringLiteral("4000,0"));
    typeOnPlan(window, QStringLiteral("0,5000"));
    ASSERT_EQ(w.dialogs.bearers.size(), 1);
    // The mark the dialog was given is used to find the record, which also shows that the bearer
    // existed under that mark when the dialog ran.
    ASSERT_TRUE(sub.SetInternalBearerRecord(w.dialogs.bearers[0], 1));
    const TInternalBearerRecord& bearer = *sub.GetInternalBearerRecordPtr();
    EXPECT_EQ(bearer.StartControlPoint, QPoint(4000, 0));
    EXPECT_EQ(bearer.EndControlPoint, QPoint(4000, 5000));
    EXPECT_EQ(bearer.ModelMark, "INT-4");
    EXPECT_EQ(bearer.MaxPierSpacing, 1650);
    EXPECT_TRUE(bearer.UseIGPiers);
    EXPECT_EQ(window.editor().Mode, dmNone);

    // undo takes the bearer away and leaves the outline
    ASSERT_TRUE(window.undoAction()->isEnabled());
    window.undoAction()->trigger();
    EXPECT_FALSE(window.session().TakeoffData.GetSubFloorData().SetInternalBearerRecordToStart(1));
    EXPECT_TRUE(window.session().TakeoffData.GetSubFloorData().SubExternalBoundaryCloses(1));

    // a cancelled dialog takes the new bearer out again
    w.dialogs.confirm = false;
    actionOf(window.subFloorDrawMenu()->actions(), QStringLiteral("S&tump Bearers"))->trigger();
    typeOnPlan(window, QStringLiteral("2000,0"));
    typeOnPlan(window, QStringLiteral("0,5000"));
    // The dialog was shown for this bearer too, so it had been created and was then removed by the
    // refusal.
    ASSERT_EQ(w.dialogs.bearers.size(), 2);
    EXPECT_FALSE(window.session().TakeoffData.GetSubFloorData().SetInternalBearerRecordToStart(1));

    // each outline segment took its own snapshot: the next undo takes the
    // closing one back
    window.undoAction()->trigger();
    TSubFloorDataClass& undone = window.session().TakeoffData.GetSubFloorData();
    // Three of the four segments are left. Had the cancelled bearer left a snapshot behind, this
    // undo would have been spent on it and four would remain.
    int segments = 0;
    for (bool more = undone.SetSubExternalBoundaryToStart(1); more; more = undone.SetNextSubExternalBoundary())
        ++segments;
    EXPECT_EQ(segments, 3);
}

// A measure or an area that has ended leaves no rubber band on the plan,
// even before the pointer moves again.
// While drawing the plan shows a cross hair that stands out from the screen
// colour: dark on a white screen, light on any other; the arrow comes back
// when the drawing ends.
TEST(TakeoffPlanEditorHost, TheDrawingCursorStandsOutFromTheScreenColour)
{
    PlanWindow w(1);
    TMainform& window = *w.window;
    // The last colour is one step away from white and still expects a light cross, so only exact
    // white counts as a white screen.
    const struct {
        TColor screen;
        QColor cross;
    } cases[] = {{0xFFFFFF, Qt::black}, {0x000000, Qt::white}, {0x000080, Qt::white}, {0xFFFFFE, Qt::white}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::number(c.screen, 16).toStdString());
        // The colour is set before the tool starts, since that is when the cursor is looked at;
        // each round ends with Escape, so the next one begins from the arrow.
        window.session().TakeoffSettings.PutScreenColor(c.screen);
        window.editor().startMeasure();
        const QCursor cursor = w.plan()->cursor();
        // Checked first because the pixmap read below belongs to a bitmap cursor.
        ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.hotSpot(), QPoint(16, 16));
        const QImage image = cursor.pixmap().toImage();
        // The hot spot 16,16 is the crossing of the two lines and 16,2 lies on the upright one,
        // while 4,4 is off both and must be transparent.
        EXPECT_EQ(image.pixelColor(16, 16), c.cross);
        EXPECT_EQ(image.pixelColor(16, 2), c.cross);
        EXPECT_EQ(image.pixelColor(4, 4).alpha(), 0) << "only the cross is drawn";
        window.editor().escape();
        EXPECT_EQ(w.plan()->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST(TakeoffPlanEditorHost, AnEndedMeasureOrAreaLeavesNoRubberBand)
{
    PlanWindow w(1);
    TMainform& window = *w.window;
    // Moves the pointer without a button, which is what makes the rubber band follow.
    const auto moveTo = [&](const QPoint& Model) { QTest::mouseMove(w.plan(), w.screen(Model)); };

    window.editor().startMeasure();
    w.click({0, 0});
    moveTo({6000, 4500});
    // The band has to be there first, or finding it empty at the end would prove nothing.
    ASSERT_FALSE(window.rubberBand().isEmpty()) << "the band follows the pointer while measuring";
    w.click({12000, 0});
    ASSERT_EQ(w.prompts.texts().size(), 1);
    // Only the start of the message is compared, as more text may follow the distance.
    EXPECT_TRUE(w.prompts.texts().first().startsWith(QStringLiteral("Distance between points = 12000 mm")))
        << w.prompts.texts().first().toStdString();
    EXPECT_EQ(window.editor().Mode, dmNone);
    EXPECT_TRUE(window.rubberBand().isEmpty());

    // an area closed by the popup's "Finish"
    window.editor().startArea();
    w.click({0, 0});
    w.click({12000, 0});
    w.click({12000, 9000});
    // The move after the third corner makes the band appear again, so its removal by Finish can be
    // seen.
    moveTo({6000, 4500});
    ASSERT_FALSE(window.rubberBand().isEmpty());
    w.click({6000, 4500}, Qt::RightButton);
    ASSERT_NE(window.editorMenu(), nullptr);
    QAction* finish = actionOf(window.editorMenu()->actions(), QStringLiteral("Finish"));
    ASSERT_NE(finish, nullptr);
    window.editorMenu()->close();
    finish->trigger();
    ASSERT_EQ(w.prompts.texts().size(), 2);
    // The three corners make a right triangle: 12000 x 9000 / 2 = 54,000,000 mm2, which is 54.00
    // m2. The open side from the last corner to the first is closed by Finish.
    EXPECT_EQ(w.prompts.texts().last(), QStringLiteral("Area = 54.00 m2"));
    EXPECT_EQ(window.editor().Mode, dmNone);
    EXPECT_TRUE(window.rubberBand().isEmpty());
}

// The draw popup shows what applies: in a wall run the tracking and
// snapping items, while joist areas are picked for sheeting only "Finish".
TEST(TakeoffPlanEditorHost, DrawPopupShowsOnlyTheItemsOfTheMode)
{
    PlanWindow w(1);
    TMainform& window = *w.window;
    // a joist area to lay sheets over
    w.job().GetJoistData().AddJoistData(1, -1, w.job().LastMark, nullptr, nullptr);
    // Opens the popup at a fixed point and lists the captions a user would see. Actions hidden for
    // the mode are still in the menu, so they are filtered by visibility; with no menu the list is
    // empty and the comparison fails.
    const auto shownItems = [&] {
        w.click({6000, 2000}, Qt::RightButton);
        QStringList shown;
        if (QMenu* menu = window.editorMenu()) {
            for (QAction* a : menu->actions())
                if (a->isVisible() && !a->isSeparator())
                    shown << a->text();
            menu->close();
        }
        return shown;
    };

    window.editor().selectTool(dmFloorSheeting);
    ASSERT_EQ(window.editor().Mode, dmFloorSheeting);
    EXPECT_EQ(shownItems(), QStringList{QStringLiteral("Finish")});

    // The sheeting tool is ended before the next one is chosen, so the second popup shows the
    // items of the construction line alone.
    window.editor().EndDrawingOperation();
    window.editor().selectTool(dmConstructionLine);
    ASSERT_EQ(window.editor().Mode, dmConstructionLine);
    // The extra parentheses are needed because the macro would take the commas inside the braces
    // as separators between its arguments; the list with one item above has no comma and does
    // without them.
    EXPECT_EQ(shownItems(), (QStringList{QStringLiteral("Draw Parallel"), QStringLiteral("Track To Start"),
                                         QStringLiteral("Track Along Line"), QStringLiteral("Snap Perpendicular"),
                                         QStringLiteral("Snap To Line"), QStringLiteral("Pen Up"),
                                         QStringLiteral("Show snap assistant popup")}));
}

TEST(TakeoffPlanEditorHost, OffsetCopiesTheSelectedWallToTheClickedSideAndUndoesInOneStep)
{
    PlanWindow w(1);
    TMainform& window = *w.window;
    TTakeoffData& job = w.job();
    const QString folder = window.session().SystemPath;
    job.AddInternalData({4500, 1000}, {4500, 8000}, 1, QStringLiteral("BV"), folder, folder, folder,
                        QStringLiteral("L"));
    // The wall was added straight to the model and not through the editor, so its snapshot is
    // taken by hand; the undo steps below start from a state that already has the wall.
    window.session().TakeSnapshot();
    window.UpdateUndoMenu();

    w.click({4500, 2000});
    // The selection is compared with the mark of the wall data's current internal wall, the one
    // just added.
    ASSERT_EQ(window.editor().SelectedLine, job.GetTakeoffWallData().GetInternalSearchMark());
    w.menuItem({4500, 2000}, QStringLiteral("Offset"));
    ASSERT_EQ(window.editor().Mode, dmOffset);

    // a side picked before the distance is refused
    w.click({5500, 3000});
    ASSERT_FALSE(w.prompts.texts().isEmpty());
    EXPECT_EQ(w.prompts.texts().last(),
              QStringLiteral("Enter an offset distance first before selecting which side to offset the element."));
    EXPECT_EQ(internalWalls(job).size(), 1);

    // Typed while the offset tool is waiting, this is the distance. The click at X 5500 is to the
    // right of the wall at 4500, so the copy runs at 4500 + 600 = 5100 over the same length.
    typeOnPlan(window, QStringLiteral("600"));
    w.click({5500, 3000});
    const auto walls = internalWalls(job);
    ASSERT_EQ(walls.size(), 2);
    EXPECT_EQ(walls[1].first, QPoint(5100, 1000));
    EXPECT_EQ(walls[1].second, QPoint(5100, 8000));
    EXPECT_EQ(window.editor().Mode, dmNone);

    // and to the other side
    w.click({4500, 2000});
    w.menuItem({4500, 2000}, QStringLiteral("Offset"));
    typeOnPlan(window, QStringLiteral("1000"));
    // A click to the left of the wall takes the distance the other way: 4500 - 1000 = 3500.
    w.click({2000, 3000});
    ASSERT_EQ(internalWalls(window.session().TakeoffData).size(), 3);
    EXPECT_EQ(internalWalls(window.session().TakeoffData)[2].first, QPoint(3500, 1000));

    window.undoAction()->trigger();
    // Undo takes away the second copy only; the original and the first copy stay.
    EXPECT_EQ(internalWalls(window.session().TakeoffData).size(), 2) << "one snapshot per offset";

    // the wall's side of its line is flipped from the same menu
    w.click({4500, 2000});
    // The mark is kept before the menu is used, so the wall can be found afterwards whatever is
    // selected then.
    const int wall = window.editor().SelectedLine;
    w.menuItem({4500, 2000}, QStringLiteral("Left/Right"));
    TTakeoffWallData& wallData = window.session().TakeoffData.GetTakeoffWallData();
    ASSERT_TRUE(wallData.SetInternalLBWall(wall, 1));
    // The wall was added with "L", so one flip has to give "R".
    EXPECT_EQ(wallData.GetInternalWallOrientation(), "R");
}

TEST(TakeoffPlanEditorHost, TrimAndExtendMoveTheBeamsDrawnEndOntoTheWallAndSetItsPositionInTheWall)
{
    PlanWindow w(1);
    TMainform& window = *w.window;
    TTakeoffData& job = w.job();
    const QString folder = window.session().SystemPath;
    const int wall = job.AddInternalData({1000, 5000}, {11000, 5000}, 1, QStringLiteral("BV"), folder, folder,
                                         folder, QStringLiteral("L"));
    // The beam runs up X 7500 from Y 0 to 7000 and crosses the wall at Y 5000, which leaves 2000
    // to trim.
    const int beam = job.AddFloorBeamData(mct_Australia, QStringLiteral("B1"), {7500, 0}, {7500, 7000}, QString(),
                                          QString(), QString(), QString(), QString(), QString(), QString(),
                                          QStringLiteral("L"), folder, 1, -1, true, false, {});
    // the beam's entry in the member schedule, and another member's
    EntryOutputs outputs;
    // An entry belongs to a member through its SearchMark. The second entry carries the wall's
    // mark, to show that only the beam's own entry is written again.
    TSchedulePointer entry, other;
    entry.SearchMark = beam;
    entry.Description = QStringLiteral("as drawn");
    other.SearchMark = wall;
    other.Description = QStringLiteral("untouched");
    // The other member comes first, so the beam's entry is the second one when the schedule is
    // read back.
    job.PutStartMemberSchedule({other, entry});
    window.session().TakeSnapshot();
    window.UpdateUndoMenu();
    // Reads the beam's line as it was entered, through the session at each call, so the value is
    // the current one after a trim or an undo too. A beam that is not found gives 0,0 to 0,0 and
    // fails the comparisons.
    const auto entered = [&] {
        TTakeoffElementData& elements = window.session().TakeoffData.GetElementData();
        QPoint s, e;
        if (elements.SetFloorBeam(beam, 1))
            TTakeoffElementData::GetElementEnteredActual(*elements.GetFloorBeamPtr(), s, e);
        return std::pair(s, e);
    };
    // Looks the beam up at each call and returns a reference, so a test can also set MemberOK
    // through it. The reference is used at once and not kept, as the cursor and the job's data may
    // change between steps.
    const auto member = [&]() -> TElemenData& {
        TTakeoffElementData& elements = window.session().TakeoffData.GetElementData();
        EXPECT_TRUE(elements.SetFloorBeam(beam, 1));
        return *elements.GetFloorBeamPtr();
    };

    // the beam crosses the wall: extending is refused and changes nothing
    w.click({7500, 6500});
    // The beam is picked near its upper end, at Y 6500, away from the wall it crosses.
    ASSERT_EQ(window.editor().SelectedLine, beam);
    w.menuItem({7500, 6500}, QStringLiteral("Extend Beam"));
    w.click({3000, 5000});
    EXPECT_EQ(w.prompts.texts().last(),
              QStringLiteral("The Beam already crosses the current line. Try using the trim command."));
    EXPECT_EQ(entered(), std::pair(QPoint(7500, 0), QPoint(7500, 7000)));

    // trimmed to the wall: the end nearer the wall moves onto it
    w.click({7500, 6500});
    w.menuItem({7500, 6500}, QStringLiteral("Trim Beam"));
    // Set by hand just before the wall is clicked, so the check below tells whether trimming
    // clears it.
    member().MemberOK = true;
    w.click({3000, 5000});
    // Only the upper end moves, from Y 7000 to 5000; the start at Y 0 stays.
    EXPECT_EQ(entered(), std::pair(QPoint(7500, 0), QPoint(7500, 5000)));
    EXPECT_EQ(member().RightBearMark, wall) << "the trimmed end bears on the wall";
    EXPECT_TRUE(member().MemberOK) << "a shorter member keeps its check";
    const QList<TSchedulePointer> schedule = window.session().TakeoffData.GetStartMemberSchedule();
    ASSERT_EQ(schedule.size(), 2);
    EXPECT_EQ(schedule[0].Description, "untouched");
    EXPECT_EQ(schedule[1].Description, "beam to 5000") << "the beam's entry follows its new line";
    // its placed end on the wall, which runs from Y 5000 to its inner skin
    QPoint wallStart, wallEnd;
    // The wall's placed line gives the upper limit, so the beam's placed end must lie between the
    // entered line at Y 5000 and that limit, without tying the test to a wall thickness.
    window.session().TakeoffData.GetLineMarkInternalActual(wall, 1, wallStart, wallEnd);
    EXPECT_EQ(member().EndActualCo_ord.x(), 7500);
    EXPECT_GE(member().EndActualCo_ord.y(), 5000);
    EXPECT_LE(member().EndActualCo_ord.y(), wallStart.y());

    // undo puts the whole beam back
    window.undoAction()->trigger();
    // One undo restores the line drawn at first, so the trim took exactly one step.
    EXPECT_EQ(entered(), std::pair(QPoint(7500, 0), QPoint(7500, 7000)));

    // a beam short of the wall is extended to it and is to be checked again
    TTakeoffData& after = window.session().TakeoffData;
    after.GetElementData().SetFloorBeam(beam, 1);
    // The beam is shortened by hand to end at Y 3000, which puts it 2000 short of the wall and
    // makes it fit to be extended.
    TTakeoffElementData::PutElementEnteredActual(*after.GetElementData().GetFloorBeamPtr(), {7500, 0}, {7500, 3000});
    member().MemberOK = true;
    // Ends whatever operation or selection is left over, so the next click is a plain pick of the
    // shortened beam.
    window.editor().EndDrawingOperation();
    w.click({7500, 2000});
    w.menuItem({7500, 2000}, QStringLiteral("Extend Beam"));
    w.click({3000, 5000});
    EXPECT_EQ(entered(), std::pair(QPoint(7500, 0), QPoint(7500, 5000)));
    // A longer member loses its earlier result, unlike the trimmed one, which kept it.
    EXPECT_FALSE(member().MemberOK);

    // its position in the wall
    w.click({7500, 2000});
    w.click({7500, 2000}, Qt::RightButton);
    ASSERT_NE(window.editorMenu(), nullptr);
    QAction* left = actionOf(window.editorMenu()->actions(), QStringLiteral("Left/Top"));
    ASSERT_NE(left, nullptr);
    // The beam was added with "L", and that is the item shown as checked.
    EXPECT_TRUE(left->isChecked());
    window.editorMenu()->close();
    w.menuItem({7500, 2000}, QStringLiteral("Center"));
    EXPECT_EQ(TTakeoffElementData::GetElementWallOrientation(member()), "C");
    // The beam is picked again before each menu command, as the command before may have dropped
    // the selection.
    w.click({7500, 2000});
    w.menuItem({7500, 2000}, QStringLiteral("Right/Bottom"));
    EXPECT_EQ(TTakeoffElementData::GetElementWallOrientation(member()), "R");
}

TEST(TakeoffPlanEditorHost, CopiedPostsTakeTheNextFreeMarkAtTheOffsetOrSnappedPoint)
{
    PlanWindow w(1);
    TMainform& window = *w.window;
    TTakeoffData& job = w.job();
    w.click({3000, 4500});
    int floor = 0;
    const int source = job.GetMarkSearchMark(QStringLiteral("P11"), floor);
    ASSERT_EQ(window.editor().SelectedLine, source);
    TakeoffJobSession& session = window.session();
    // Asked for before the copy is made, so it is the mark the copy is expected to get; the later
    // list shows that the job hands out the same one.
    const QString nextMark = job.SetMark(6, 1, session.TakeoffSettings, session.LastPath(), session.LastName(), false);
    ASSERT_FALSE(nextMark.isEmpty());
    w.menuItem({3000, 4500}, QStringLiteral("Copy Post"));
    ASSERT_EQ(window.editor().Mode, dmCopyPost);
    typeOnPlan(window, QStringLiteral("1000,0"));
    // The offset is added to the copied post at 3000,4500, which gives 4000,4500.
    QList<QPoint> posts = w.posts();
    ASSERT_EQ(posts.size(), 4);
    EXPECT_EQ(posts.last(), QPoint(4000, 4500)) << "a typed pair is an offset from the copied post";
    EXPECT_EQ(window.editor().Mode, dmNone);
    // the copy: the next free post mark, the source's size
    QStringList marks;
    int lastDepth = 0;
    // One pass collects the marks and leaves lastDepth at the last post's depth, which is the
    // copy's.
    for (bool more = job.SetPostsToStart(1); more; more = job.SetNextPosts()) {
        marks.append(job.GetPostPtr()->Mark);
        lastDepth = job.GetPostsDepth();
    }
    EXPECT_EQ(marks, QStringList({"P11", "P12", "P13", nextMark}));
    EXPECT_EQ(lastDepth, 90);

    // to many places: every point a copy, until Escape
    w.click({6000, 4500});
    w.menuItem({6000, 4500}, QStringLiteral("Copy Posts to multiple locations"));
    ASSERT_EQ(window.editor().Mode, dmCopyPostsMany);
    // Both offsets count from the source at 6000,4500 and not from the copy before: they give Y
    // 5500 and 6500, where a running offset would give 7500 for the second.
    typeOnPlan(window, QStringLiteral("0,1000"));
    typeOnPlan(window, QStringLiteral("0,2000"));
    QTest::keyClick(w.plan(), Qt::Key_Escape);
    posts = w.posts();
    ASSERT_EQ(posts.size(), 6);
    EXPECT_EQ(posts[4], QPoint(6000, 5500));
    EXPECT_EQ(posts[5], QPoint(6000, 6500));
    // Only the last copy goes, so five of the six posts remain.
    window.undoAction()->trigger();
    EXPECT_EQ(w.posts().size(), 5) << "a snapshot for each copy";

    // a click lands the copy on the snapped corner itself
    w.click({6000, 4500});
    w.menuItem({6000, 4500}, QStringLiteral("Copy Post"));
    // The click lands 3 pixels left of the box's corner and 2 below it, close enough to snap; the
    // copy has to stand on 12000,0 exactly.
    QTest::mouseClick(w.plan(), Qt::LeftButton, {}, w.screen({12000, 0}) + QPoint(-3, 2));
    posts = w.posts();
    // Five posts were left after the undo and this copy makes six.
    ASSERT_EQ(posts.size(), 6);
    EXPECT_EQ(posts.last(), QPoint(12000, 0));
}

TEST(TakeoffPlanEditorHost, PostsOfAnArrayTakeTheNextFreePostMarksOfTheJob)
{
    PlanWindow w(1);
    TMainform& window = *w.window;
    TTakeoffData& job = w.job();
    TakeoffJobSession& session = window.session();
    // The mark the job would give next, read before the array is drawn; the first new post has to
    // take it.
    const QString first = job.SetMark(6, 1, session.TakeoffSettings, session.LastPath(), session.LastName(), false);
    window.editor().selectTool(dmPostArray);
    // The answers are the first point, then 2 and 1 for the posts each way, then the spacing. One
    // row of two posts needs a single spacing: 1000,1000 and 1600,1000.
    for (const char* answer : {"1000,1000", "2", "1", "600"})
        typeOnPlan(window, QLatin1String(answer));
    // The box already has three posts, so the new ones begin at index 3.
    EXPECT_EQ(w.posts().mid(3), QList<QPoint>({{1000, 1000}, {1600, 1000}}));
    QStringList marks, descriptions;
    for (bool more = job.SetPostsToStart(1); more; more = job.SetNextPosts()) {
        marks.append(job.GetPostPtr()->Mark);
        descriptions.append(job.GetPostsDescription());
    }
    ASSERT_EQ(marks.size(), 5);
    EXPECT_EQ(descriptions.mid(3), QStringList({"Steel", "Steel"}));
    EXPECT_EQ(marks[3], first);
    EXPECT_NE(marks[4], first);
    // The second post must not share a mark with its neighbour nor with the posts that were there
    // before.
    EXPECT_EQ(marks.count(marks[4]), 1) << "each post its own mark " << marks.join(u' ').toStdString();
}

TEST(TakeoffPlanEditorHost, ALeaderKeepsItsClickedEndsWithItsTextAndGoesWithoutIt)
{
    PlanWindow w(1);
    TMainform& window = *w.window;
    TTakeoffData& job = w.job();
    // The few pixels added take the clicks off the round model points, so the stored ends can be
    // told from rounded or snapped ones.
    const QPoint from = w.screen({2000, 2000}) + QPoint(3, 1), to = w.screen({5000, 7000}) + QPoint(-2, 2);

    window.editor().selectTool(dmLeader);
    QTest::mouseClick(w.plan(), Qt::LeftButton, {}, from);
    QTest::mouseClick(w.plan(), Qt::LeftButton, {}, to);
    ASSERT_EQ(w.dialogs.leaders.size(), 1);
    TTakeOffTextData& texts = job.GetTextData();
    // The number the text dialog was given also finds the leader in the text data, on floor 1.
    ASSERT_TRUE(texts.SetLeader(w.dialogs.leaders[0], 1));
    // not snapped: the model points of the clicks themselves
    EXPECT_EQ(texts.GetLeaderStartPoint(), job.ConverttoActual(from, true, true));
    EXPECT_EQ(texts.GetLeaderEndPoint(), job.ConverttoActual(to, true, true));
    KXFont suite, leader;
    // A new leader takes the font set for the whole suite, so both are read and compared by name
    // and size.
    window.session().SystemData->GetFontRec(suite);
    texts.GetFont(leader);
    EXPECT_EQ(leader.name, suite.name);
    EXPECT_EQ(leader.size(), suite.size());
    EXPECT_EQ(texts.leaderCount(1), 1);

    // a cancelled text removes the leader
    w.dialogs.confirm = false;
    window.editor().selectTool(dmLeader);
    // The second leader is drawn 40 pixels lower, clear of the first, so that the clicks do not
    // pick it.
    QTest::mouseClick(w.plan(), Qt::LeftButton, {}, from + QPoint(0, 40));
    QTest::mouseClick(w.plan(), Qt::LeftButton, {}, to + QPoint(0, 40));
    ASSERT_EQ(w.dialogs.leaders.size(), 2);
    EXPECT_EQ(job.GetTextData().leaderCount(1), 1);
    EXPECT_FALSE(job.GetTextData().SetLeader(w.dialogs.leaders[1], 1));

    // the kept leader took a snapshot, the removed one none
    window.undoAction()->trigger();
    // One undo is enough to reach no leaders at all, which shows that the cancelled one left no
    // step to be undone first.
    EXPECT_EQ(window.session().TakeoffData.GetTextData().leaderCount(1), 0);
}

TEST(TakeoffPlanEditorHost, DimensionPopupSwitchesThePlansTheLineIsShownOn)
{
    PlanWindow w(1);
    TMainform& window = *w.window;
    TTakeoffData& job = w.job();
    // The line measures the box's lower side and is placed at Y -1500, below the walls, so its
    // legs run from Y 0 down to -1500.
    const int mark = job.AddDimensionLineData({0, 0}, {12000, 0}, {6000, -1500}, -1, 1, THorizontial, nullptr);
    // The dimension line reaches outside the box, so the view is fitted again and the plan drawn
    // once before the line is clicked.
    window.Extents2Click(true);
    w.plan()->grab();
    // picked on its leg from the box's corner
    w.click({0, -1000});
    // The click at 0,-1000 is on the left leg, between the box's corner and the line itself.
    ASSERT_EQ(window.editor().SelectedDimension, mark);
    w.click({6000, 2000}, Qt::RightButton);
    ASSERT_NE(window.editorMenu(), nullptr);
    QAction* beamPlan = actionOf(window.editorMenu()->actions(), QStringLiteral("Show on Beam Plan"));
    QAction* joistPlan = actionOf(window.editorMenu()->actions(), QStringLiteral("Show On Joist Plan"));
    ASSERT_NE(beamPlan, nullptr);
    ASSERT_NE(joistPlan, nullptr);
    EXPECT_TRUE(beamPlan->isEnabled());
    EXPECT_TRUE(beamPlan->isChecked()) << "a new dimension line is shown on both";
    EXPECT_TRUE(joistPlan->isChecked());
    window.editorMenu()->close();
    // Switches off one plan only; the other flag has to stay as it was.
    beamPlan->trigger();
    ASSERT_TRUE(job.SetDimensionLine(mark, 1));
    EXPECT_FALSE(job.GetDimensionLineShowOnBeamPlan());
    EXPECT_TRUE(job.GetDimensionLineShowOnJoistPlan());
    // The command ends the selection, which is why the mark is put back by hand below.
    EXPECT_EQ(window.editor().SelectedDimension, -1);

    window.editor().SelectedDimension = mark;
    w.click({6000, 2000}, Qt::RightButton);
    ASSERT_NE(window.editorMenu(), nullptr);
    // The actions are looked up again, because the right-click may have built a new menu and the
    // earlier pointers belong to the one before.
    beamPlan = actionOf(window.editorMenu()->actions(), QStringLiteral("Show on Beam Plan"));
    joistPlan = actionOf(window.editorMenu()->actions(), QStringLiteral("Show On Joist Plan"));
    EXPECT_FALSE(beamPlan->isChecked());
    window.editorMenu()->close();
    joistPlan->trigger();
    ASSERT_TRUE(job.SetDimensionLine(mark, 1));
    // After the second command both flags are off, so neither command sets the other's flag back.
    EXPECT_FALSE(job.GetDimensionLineShowOnJoistPlan());
    EXPECT_FALSE(job.GetDimensionLineShowOnBeamPlan());
}

TEST(TakeoffPlanEditorHost, PointsOfAPlanReachingBelowAndLeftOfTheOriginAreTakenWhereTheyAreDrawn)
{
    PlanWindow w(1);
    TMainform& window = *w.window;
    TTakeoffData& job = w.job();
    // a construction line off the box's corner moves the plan's minimum
    job.GetConstructData().AddConstructData({-3000, -2000}, {-1000, -2000}, job.LastMark, 1, &job);
    window.Extents2Click(true);
    // The conversions depend on these minimums, so the test stops if the added line did not move
    // them from the origin.
    ASSERT_EQ(job.GetMinX(), -3000);
    ASSERT_EQ(job.GetMinY(), -2000);
    // One pixel expressed in millimetres, the most a clicked point can be expected to be off: at a
    // scale of 0.05 pixels per millimetre it is 20 mm.
    const double mmPerPixel = 1.0 / job.GetPlanScale();

    // a leader clicked onto the box's corner where the plan draws it
    QPoint corner, other;
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    ASSERT_TRUE(walls.SetExternalToStart(1));
    // The corner is taken from the wall's own screen points, as the plan draws it, and not from
    // the helper's conversion, so an error shared by both cannot hide.
    walls.GetExternalScreen(corner, other);
    QPoint cornerModel, ignored;
    walls.GetExternalActual(cornerModel, ignored);
    ASSERT_EQ(cornerModel, QPoint(0, 0));
    window.editor().selectTool(dmLeader);
    // Clicked exactly on the drawn corner; the start read back from the leader has to be the
    // model's 0,0 to within a pixel.
    QTest::mouseClick(w.plan(), Qt::LeftButton, {}, corner);
    QTest::mouseClick(w.plan(), Qt::LeftButton, {}, corner + QPoint(80, -60));
    ASSERT_EQ(w.dialogs.leaders.size(), 1);
    ASSERT_TRUE(job.GetTextData().SetLeader(w.dialogs.leaders[0], 1));
    const QPoint start = job.GetTextData().GetLeaderStartPoint();
    EXPECT_LE(std::abs(start.x()), mmPerPixel) << start.x();
    EXPECT_LE(std::abs(start.y()), mmPerPixel) << start.y();

    // and the rubber band of a run starts on the corner as drawn
    window.editor().selectTool(dmConstructionLine);
    // The start is typed as a model point this time, so the way from model to screen is tested as
    // well as the way back.
    typeOnPlan(window, QStringLiteral("0,0"));
    // A run shows its band only once the pointer has moved; the first point of that band has to be
    // the drawn corner to the pixel.
    QTest::mouseMove(w.plan(), corner + QPoint(150, 3));
    ASSERT_FALSE(window.rubberBand().isEmpty());
    EXPECT_EQ(window.rubberBand().Lines.first().first(), corner);
}

TEST(TakeoffPlanEditorHost, AConstructionLineIsPrintedOnTheJoistPlanByItsMenuItem)
{
    PlanWindow w(1);
    TMainform& window = *w.window;
    TTakeoffData& job = w.job();
    TTakeConstructData& lines = job.GetConstructData();
    lines.AddConstructData({2000, 1500}, {10000, 1500}, job.LastMark, 1, &job);
    // After the line is added LastMark holds its mark, which the selection below confirms.
    const int mark = job.LastMark;
    window.Extents2Click(true);
    w.click({6000, 1500});
    ASSERT_EQ(window.editor().SelectedLine, mark);
    ASSERT_TRUE(lines.SetConstructData(mark, 1));
    // Read before the command, so the test follows a flip from either state.
    const bool before = lines.GetPrintOnJoistPlan();
    w.click({6000, 1500}, Qt::RightButton);
    ASSERT_NE(window.editorMenu(), nullptr);
    QAction* print = actionOf(window.editorMenu()->actions(), QStringLiteral("Print On Joist Plan"));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->isChecked(), before);
    // The line runs from X 2000 to 10000, so the menu shows 8000 mm.
    EXPECT_EQ(actionOf(window.editorMenu()->actions(), QStringLiteral("Length = 8000 mm"))->isEnabled(), true);
    window.editorMenu()->close();
    print->trigger();
    // The line is looked up again, as the command may have moved the cursor of the construction
    // data.
    ASSERT_TRUE(lines.SetConstructData(mark, 1));
    EXPECT_EQ(lines.GetPrintOnJoistPlan(), !before);
}

TEST(TakeoffPlanEditorHost, AReactionPickedOnTheFloorAboveGoesOnTheBeamAndTheDialogReturns)
{
    PlanWindow w(2);
    TMainform& window = *w.window;
    TTakeoffData& job = w.job();
    const QString folder = window.session().SystemPath;
    // a designed beam across the box upstairs: its reactions can be picked
    const int upper = job.AddFloorBeamData(mct_Australia, QStringLiteral("U1"), {4500, 0}, {4500, 9000}, QString(),
                                           QString(), QString(), QString(), QString(), QString(), QString(),
                                           QStringLiteral("L"), folder, 2, -1, true, false, {});
    ASSERT_GT(upper, 0);
    // Makes the first beam dialog come back with a request for a reaction from floor 2.
    w.dialogs.reactionFloorAsked = 2;

    window.beamAction()->trigger();
    // Start at 7500,0 and offset 0,9000: the new beam spans the box on floor 1 from wall to wall,
    // and its dialog opens once the second point is in.
    typeOnPlan(window, QStringLiteral("7500,0"));
    typeOnPlan(window, QStringLiteral("0,9000"));
    ASSERT_EQ(w.dialogs.beamCalls.size(), 1);
    ASSERT_EQ(window.editor().Mode, dmReactionPick);
    EXPECT_EQ(window.currentFloor(), 2);
    // The floor was changed for the pick, so the selector is locked until the pick is over.
    EXPECT_FALSE(window.floorSelect()->isEnabled());
    // Held as a copy, because the list in the editor may be filled again by later drawing while
    // the test still needs these spots.
    const QList<TSelectReactionPtr> spots = window.editor().ReactionSpots;
    ASSERT_FALSE(spots.isEmpty()) << "the drawing of the floor listed the reactions";
    for (const TSelectReactionPtr& spot : spots)
        EXPECT_EQ(spot.Mark, "U1");

    // the pointer over a reaction shows the two panels there
    const auto lowest = std::max_element(spots.begin(), spots.end(), [](const auto& a, const auto& b) {
        // Screen Y grows downwards, so the largest value is the lowest reaction, the one with the
        // most room above it for the second panel.
        return a.ScreenPoint.y() < b.ScreenPoint.y();
    });
    const TSelectReactionPtr spot = *lowest;
    // The pointer is put slightly beside the point, as being within the spot's search rectangle is
    // enough.
    QTest::mouseMove(w.plan(), spot.ScreenPoint + QPoint(2, 1));
    auto* panel = window.findChild<QFrame*>(QStringLiteral("SelectReactionPanel"));
    auto* panel2 = window.findChild<QFrame*>(QStringLiteral("SelectReactionPanel2"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel2, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel2->isVisible());
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("MarkLabel"))->text(), "U1");
    auto* number = panel2->findChild<QLabel*>(QStringLiteral("ReactionNumberLabel"));
    EXPECT_EQ(number->text(), QStringLiteral("Reaction ") + QString::number(spot.ReactNumber));
    EXPECT_EQ(panel->pos(), QPoint(spot.SearchRect.Left, spot.SearchRect.Top));
    // QRect counts bottom and right as the last pixel inside, so one is added for panels that
    // touch: the number panel sits above the mark panel and to its right, corner to corner.
    EXPECT_EQ(panel2->geometry().bottom() + 1, panel->geometry().top());
    EXPECT_EQ(panel2->x(), panel->geometry().right() + 1);
    // at the top of the plan the number goes below the mark, to be seen
    const auto highest = std::min_element(spots.begin(), spots.end(), [](const auto& a, const auto& b) {
        return a.ScreenPoint.y() < b.ScreenPoint.y();
    });
    QTest::mouseMove(w.plan(), highest->ScreenPoint);
    // Checked only when there is no room above the uppermost spot, since the panel's height
    // depends on the fonts in use.
    if (highest->SearchRect.Top < panel2->height()) {
        EXPECT_EQ(panel2->y(), panel->geometry().bottom() + 1);
        EXPECT_GE(panel2->y(), 0);
    }
    if (!qEnvironmentVariableIsEmpty("TAKEOFF_GRAB"))
        window.grab().save(qEnvironmentVariable("TAKEOFF_GRAB"));
    // the wheel does not zoom away from the spots, nor can the member be
    // undone meanwhile
    const double zoom = window.view().ZoomFactor;
    // One notch of the wheel towards the user, sent straight to the plan; the zoom factor read
    // before has to be unchanged after it.
    QWheelEvent wheel(QPointF(200, 200), w.plan()->mapToGlobal(QPointF(200, 200)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w.plan(), &wheel);
    EXPECT_EQ(window.view().ZoomFactor, zoom);
    EXPECT_FALSE(window.undoAction()->isEnabled());
    // away from every reaction they go
    QTest::mouseMove(w.plan(), w.screen({9000, 2000}));
    EXPECT_FALSE(panel->isVisible());
    // The pointer goes back to the spot so that the panel is shown for the reaction that is about
    // to be clicked.
    QTest::mouseMove(w.plan(), spot.ScreenPoint);
    ASSERT_TRUE(panel->isVisible());
    ASSERT_EQ(number->text(), QStringLiteral("Reaction ") + QString::number(spot.ReactNumber));

    // a click on the panel's label takes the reaction
    QTest::mouseClick(number, Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(window.currentFloor(), 1);
    EXPECT_TRUE(window.floorSelect()->isEnabled());
    EXPECT_TRUE(window.undoAction()->isEnabled());
    EXPECT_TRUE(window.zoomInAction()->isEnabled());
    // The pick returns to floor 1 and opens the beam dialog a second time for the same member, no
    // longer as a new one.
    ASSERT_EQ(w.dialogs.beamCalls.size(), 2);
    const ScriptedDialogs::BeamCall again = w.dialogs.beamCalls[1];
    EXPECT_FALSE(again.isNew);
    EXPECT_EQ(again.reactionFloor, 2) << "the dialog is told where the reaction came from";
    TElemenData* beam = nullptr;
    if (job.GetElementData().SetFloorBeam(again.lineMark, 1))
        beam = job.GetElementData().GetFloorBeamPtr();
    ASSERT_NE(beam, nullptr);
    // The taken reaction is stored with the beam on floor 1, and just once.
    ASSERT_EQ(TTakeoffElementData::ElementGetNumberOfSelectReactionFromOtherLevel(*beam), 1);
    int level = 0, reaction = 0, location = -1;
    QString memberMark, design;
    // Fills its arguments from entry 0; they start at other values than expected, so a call that
    // left them alone would fail.
    TTakeoffElementData::ElementGetSelectReactionFromOtherLevel(*beam, 0, level, reaction, location, memberMark,
                                                                design);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(reaction, spot.ReactNumber);
    EXPECT_EQ(memberMark, "U1");
}

// The lone first segment of a building outline is not laid out; when the
// next typed point grows the extents the view rescales and used to draw
// that segment as a dot at 0,0 until Zoom Extents.
TEST(TakeoffPlanEditorHost, FirstOutlineSegmentStaysWhereItRunsWhenTheNextPointRescalesTheView)
{
    PlanWindow w(0);
    TMainform& window = *w.window;
    TTakeoffData& job = w.job();
    job.PutSubFloorPlan(1, true);
    // The plan kind was changed behind the window's back, so the window is told to bring its floor
    // selector up to date.
    window.SetFloorSelectRange();
    actionOf(window.subFloorDrawMenu()->actions(), QStringLiteral("&Building Outline"))->trigger();
    ASSERT_EQ(window.editor().Mode, dmExternalWalls);
    // The typed steps add up to these: 2000 + 8000 = 10000 along X, then 1000 + 5000 = 6000 along
    // Y.
    const QPoint corners[] = {{2000, 1000}, {10000, 1000}, {10000, 6000}};
    typeOnPlan(window, QStringLiteral("2000,1000"));
    typeOnPlan(window, QStringLiteral("8000,0"));
    typeOnPlan(window, QStringLiteral("0,5000"));
    EXPECT_TRUE(w.prompts.texts().isEmpty()) << w.prompts.texts().join(u'|').toStdString();
    // Size and margin are read after the last point, once the view has been fitted to the larger
    // extents.
    const QSize picture = w.plan()->size();
    const int margin = window.view().ScreenOffsetDist;
    TSubFloorDataClass& sub = job.GetSubFloorData();
    int i = 0;
    for (bool more = sub.SetSubExternalBoundaryToStart(1); more; more = sub.SetNextSubExternalBoundary(), ++i) {
        SCOPED_TRACE(i);
        ASSERT_LT(i, 2);
        const TSubExternalBoundary& s = *sub.GetSubExternalBoundaryPtr();
        EXPECT_EQ(s.ActualStartPoint, corners[i]);
        EXPECT_EQ(s.ActualEndPoint, corners[i + 1]);
        // The stored screen points are compared with a fresh conversion, so points left over from
        // the scale before would differ.
        EXPECT_EQ(s.StartPointScreen, w.screen(corners[i]));
        EXPECT_EQ(s.EndPointScreen, w.screen(corners[i + 1]));
        for (const QPoint& p : {s.StartPointScreen, s.EndPointScreen}) {
            // The ends have to lie within the picture less its margin on each side, with one pixel
            // allowed for rounding.
            EXPECT_GE(p.x(), margin - 1);
            EXPECT_LE(p.x(), picture.width() - margin + 1);
            EXPECT_GE(p.y(), margin - 1);
            EXPECT_LE(p.y(), picture.height() - margin + 1);
        }
    }
    EXPECT_EQ(i, 2);
    // the 8 m along X of the 10 m of the extents: most of the picture's width
    const QPoint first = w.screen(corners[1]) - w.screen(corners[0]);
    // The extents start at 0, so 8000 of 10000 is 0.8 of the drawn width: with a picture 700 wide
    // and a margin of 50 that is 480 pixels, give or take 2.
    EXPECT_NEAR(first.x(), 0.8 * (picture.width() - 2 * margin), 2);
    EXPECT_EQ(first.y(), 0);
}

// Move Points works on the outline as soon as it exists, closed or not:
// its items follow every segment drawn, and a picked corner of an open
// outline moves with the ends of its segments.
TEST(TakeoffPlanEditorHost, MovePointsOnAnOpenOutlineAsSoonAsItExists)
{
    // The picked point is a corner of the outline as typed; the moved list is the whole outline
    // afterwards, so segments that should stay are checked too.
    struct Case {
        const char* name;
        QStringList steps; // typed after the first point 0,0
        bool endRun;       // Escape before Move Points
        QPoint picked;
        QList<std::pair<QPoint, QPoint>> moved; // the segments after "500,-300"
    };
    // The first and third cases pick the joint or end at 8000,0, which 500,-300 takes to
    // 8500,-300; in the third both segments that meet there follow. The last case moves the free
    // end 8000,5000 to 8500,4700 and leaves the first segment alone.
    const Case cases[] = {
        {"one segment, run going on", {"8000,0"}, false, {8000, 0}, {{{0, 0}, {8500, -300}}}},
        {"one segment, run ended", {"8000,0"}, true, {0, 0}, {{{500, -300}, {8000, 0}}}},
        {"two segments, run going on",
         {"8000,0", "0,5000"},
         false,
         {8000, 0},
         {{{0, 0}, {8500, -300}}, {{8500, -300}, {8000, 5000}}}},
        {"two segments, run ended",
         {"8000,0", "0,5000"},
         true,
         {8000, 5000},
         {{{0, 0}, {8000, 0}}, {{8000, 0}, {8500, 4700}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanWindow w(0);
        TMainform& window = *w.window;
        TTakeoffData& job = w.job();
        job.PutSubFloorPlan(1, true);
        window.SetFloorSelectRange();
        // The actions are taken once and asked again after each step, so the test sees them change
        // on their own, without the menu being opened.
        const QList<QAction*> items = window.subFloorDrawMenu()->actions();
        QAction* movePoints = actionOf(items, QStringLiteral("&Move Points"));
        ASSERT_NE(movePoints, nullptr);
        EXPECT_FALSE(movePoints->isEnabled()) << "no outline yet";
        actionOf(items, QStringLiteral("&Building Outline"))->trigger();
        typeOnPlan(window, QStringLiteral("0,0"));
        EXPECT_FALSE(movePoints->isEnabled()) << "a first point alone is no outline";
        for (const QString& step : c.steps) {
            typeOnPlan(window, step);
            EXPECT_TRUE(movePoints->isEnabled()) << step.toStdString();
            // the outline is open: only the outline tools
            EXPECT_TRUE(actionOf(items, QStringLiteral("&Building Outline"))->isEnabled());
            EXPECT_FALSE(actionOf(items, QStringLiteral("S&tump Bearers"))->isEnabled());
            EXPECT_FALSE(actionOf(items, QStringLiteral("&Joist Boundaries"))->isEnabled());
        }
        // Half of the cases leave the wall run going, so Move Points has to end it itself when it
        // is chosen.
        if (c.endRun)
            window.editor().escape();
        EXPECT_TRUE(movePoints->isEnabled());

        movePoints->trigger();
        ASSERT_EQ(window.editor().Mode, dmMovePoints);
        w.click(c.picked);
        ASSERT_EQ(window.editor().MovePointList.size(), 1);
        // The right-click away from the outline ends the picking, and the typed pair after it is
        // the distance to move.
        w.click(QPoint(4000, 2500), Qt::RightButton);
        typeOnPlan(window, QStringLiteral("500,-300"));
        EXPECT_EQ(window.editor().Mode, dmNone);
        EXPECT_TRUE(w.prompts.texts().isEmpty()) << w.prompts.texts().join(u'|').toStdString();

        TSubFloorDataClass& sub = job.GetSubFloorData();
        QList<std::pair<QPoint, QPoint>> segments;
        for (bool more = sub.SetSubExternalBoundaryToStart(1); more; more = sub.SetNextSubExternalBoundary()) {
            const TSubExternalBoundary& s = *sub.GetSubExternalBoundaryPtr();
            segments.append({s.ActualStartPoint, s.ActualEndPoint});
            // drawn where they now run
            EXPECT_EQ(s.StartPointScreen, w.screen(s.ActualStartPoint));
            EXPECT_EQ(s.EndPointScreen, w.screen(s.ActualEndPoint));
        }
        EXPECT_EQ(segments, c.moved);
        EXPECT_FALSE(sub.SubExternalBoundaryCloses(1));
        EXPECT_TRUE(movePoints->isEnabled());
        EXPECT_TRUE(actionOf(items, QStringLiteral("&Building Outline"))->isEnabled());
    }
}

// Undoing the segment that closed the building outline opens it again: the
// outline tool comes back for the last segment, the tools for the inside go;
// they used to stay as for a closed outline until the floor was changed.
TEST(TakeoffPlanEditorHost, UndoingTheClosingSegmentOffersTheOutlineToolAgain)
{
    PlanWindow w(0);
    TMainform& window = *w.window;
    TTakeoffData& job = w.job();
    job.PutSubFloorPlan(1, true);
    window.SetFloorSelectRange();
    const QList<QAction*> items = window.subFloorDrawMenu()->actions();
    // Lists the captions that are enabled, in a fixed order, so a whole menu state is compared at
    // once and a wrong extra tool shows up as well as a missing one.
    const auto enabled = [&] {
        QStringList on;
        for (const char* caption :
             {"&Building Outline", "&Internal Walls", "S&tump Bearers", "&Joist Boundaries", "&Move Points"})
            if (actionOf(items, QLatin1String(caption))->isEnabled())
                on << QLatin1String(caption);
        return on;
    };
    actionOf(items, QStringLiteral("&Building Outline"))->trigger();
    for (const char* step : {"0,0", "8000,0", "0,5000", "-8000,0", "0,-5000"})
        typeOnPlan(window, QLatin1String(step));
    ASSERT_TRUE(job.GetSubFloorData().SubExternalBoundaryCloses(1));
    // Closed: the tools for the inside are offered and the outline tool is not, as there is
    // nothing left to add to it.
    EXPECT_EQ(enabled(), (QStringList{"&Internal Walls", "S&tump Bearers", "&Joist Boundaries", "&Move Points"}));

    window.undoAction()->trigger();
    ASSERT_FALSE(job.GetSubFloorData().SubExternalBoundaryCloses(1));
    // Open again after the undo: the same check now gives the outline tool and Move Points only.
    EXPECT_EQ(enabled(), (QStringList{"&Building Outline", "&Move Points"}));

    // the outline goes on from its last point and closes once more
    ScriptedPrompts prompts;
    actionOf(items, QStringLiteral("&Building Outline"))->trigger();
    ASSERT_EQ(window.editor().Mode, dmExternalWalls);
    // The undone segment ran from 0,5000 to 0,0, so the run takes up at 0,5000 without a first
    // point being asked for.
    EXPECT_EQ(window.editor().StartPoint, QPoint(0, 5000));
    // The same offset as before the undo, which brings the outline back to 0,0.
    typeOnPlan(window, QStringLiteral("0,-5000"));
    EXPECT_TRUE(job.GetSubFloorData().SubExternalBoundaryCloses(1));
    // These prompts were made after the first closing, so the message found here belongs to the
    // second one.
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Sub floor boundary successfully closed.")))
        << prompts.texts().join(u'|').toStdString();
    EXPECT_EQ(enabled(), (QStringList{"&Internal Walls", "S&tump Bearers", "&Joist Boundaries", "&Move Points"}));
}

// While points are picked the plan marks every end of the outline with a
// yellow circle and every picked point with a black one, 5 pixels round.
TEST(TakeoffPlanEditorHost, MovePointsMarksTheOutlineEndsYellowAndThePickedPointsBlack)
{
    PlanWindow w(0);
    TMainform& window = *w.window;
    TTakeoffData& job = w.job();
    job.PutSubFloorPlan(1, true);
    window.SetFloorSelectRange();
    const QList<QAction*> items = window.subFloorDrawMenu()->actions();
    actionOf(items, QStringLiteral("&Building Outline"))->trigger();
    for (const char* step : {"0,0", "8000,0", "0,5000"})
        typeOnPlan(window, QLatin1String(step));
    // Ends the wall run with two segments drawn, so the outline is open and its ends are 0,0 and
    // 8000,5000.
    window.editor().escape();
    actionOf(items, QStringLiteral("&Move Points"))->trigger();
    ASSERT_EQ(window.editor().Mode, dmMovePoints);
    w.click(QPoint(8000, 0));
    ASSERT_EQ(window.editor().MovePointList.size(), 1);
    // The picture is taken while the picking is still going on, with one of the three points
    // picked.
    const QImage plan = w.plan()->grab().toImage();
    struct Case {
        QPoint model;
        QPoint offset; // from the point, in pixels
        QColor colour;
    };
    // Offsets such as 3,-2 are about 3.6 pixels from the point and so inside the circle; 8 and 9
    // pixels away the white screen must show. The point 8000,0 is an end of both segments and also
    // picked, so black has to be drawn over yellow.
    const Case cases[] = {
        {{0, 0}, {0, 0}, Qt::yellow},       {{0, 0}, {3, -2}, Qt::yellow},   {{8000, 5000}, {-2, 3}, Qt::yellow},
        {{8000, 0}, {0, 0}, Qt::black},     {{8000, 0}, {-3, 2}, Qt::black}, {{0, 0}, {0, -8}, Qt::white},
        {{8000, 5000}, {0, -9}, Qt::white},
    };
    for (const Case& c : cases) {
        // The offset is added after the conversion, so it is in pixels and does not change with
        // the zoom.
        const QPoint at = w.screen(c.model) + c.offset;
        SCOPED_TRACE(QStringLiteral("%1,%2 + %3,%4").arg(c.model.x()).arg(c.model.y()).arg(c.offset.x()).arg(c.offset.y())
                         .toStdString());
        EXPECT_EQ(plan.pixelColor(at), c.colour) << plan.pixelColor(at).name().toStdString();
    }
}

// Every outline segment lays the outline out again; the wall faces it gives,
// the inner skin and the cavity, are drawn at once where they now run, not
// from where the layout before left them (the closed outline's faces used to
// show only after Zoom Extents).
TEST(TakeoffPlanEditorHost, OutlineWallFacesAreDrawnWhereTheLayoutPutsThemAfterEverySegment)
{
    PlanWindow w(0);
    TMainform& window = *w.window;
    TTakeoffData& job = w.job();
    job.PutSubFloorPlan(1, true);
    window.SetFloorSelectRange();
    actionOf(window.subFloorDrawMenu()->actions(), QStringLiteral("&Building Outline"))->trigger();
    typeOnPlan(window, QStringLiteral("0,0"));
    TSubFloorDataClass& sub = job.GetSubFloorData();
    using Faces = QList<QPoint>;
    // Gathers eight screen points for each segment: both ends of the outer line, of the inner skin
    // and of the two cavity lines. Points of one segment keep their place in the list, so two
    // lists compare point by point.
    const auto faces = [&] {
        Faces all;
        for (bool more = sub.SetSubExternalBoundaryToStart(1); more; more = sub.SetNextSubExternalBoundary()) {
            const TSubExternalBoundary& s = *sub.GetSubExternalBoundaryPtr();
            all << s.StartPointScreen << s.EndPointScreen << s.StartIntScreen << s.EndIntScreen
                << s.StartCavity1Screen << s.EndCavity1Screen << s.StartCavity2Screen << s.EndCavity2Screen;
        }
        return all;
    };
    for (const char* step : {"8000,0", "0,5000", "-8000,0", "0,-5000"}) {
        SCOPED_TRACE(step);
        typeOnPlan(window, QLatin1String(step));
        // Taken before the job converts the floor again, so it holds what the typed step itself
        // left behind.
        const Faces drawn = faces();
        // the job model's own conversion of the floor as it is now
        job.CalcScreenCoordinate_(window.session().ClientData.GetMaterialCodeType(),
                                  job.ConvertPointtoScreen(job.GetMinX()), job.ConvertPointtoScreen(job.GetMinY()), 1,
                                  window.session().SystemPath);
        // The conversion has just rewritten the screen points from the present layout; if they
        // were already right nothing changes and the lists are equal.
        EXPECT_EQ(drawn, faces());
    }
    ASSERT_TRUE(sub.SubExternalBoundaryCloses(1));
    // closed, the inner skin lies inside the outer face of the wall
    ASSERT_TRUE(sub.SetSubExternalBoundaryToStart(1));
    const TSubExternalBoundary& first = *sub.GetSubExternalBoundaryPtr();
    // Screen Y grows downwards, so the inner skin of the lower wall, which lies further up the
    // plan, has the smaller value.
    EXPECT_LT(first.StartIntScreen.y(), first.StartPointScreen.y()) << "above the bottom wall's outer face";
}
