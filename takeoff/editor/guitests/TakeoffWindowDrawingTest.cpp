#include "takeoff/editor/TMainform.h"

#include "model/takeoff/TTakeoffData.h"
#include "takeoff/editor/TakeoffPlanEditorHost.h"
#include "takeoff/editor/TakeoffPlanWidget.h"
#include "takeoff/editor/guitests/PlanTyping.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Wall {
    QPoint start, end;
};

QList<Wall> externalWalls(TTakeoffData& job, int floor)
{
    QList<Wall> walls;
    TTakeoffWallData& data = job.GetTakeoffWallData();
    for (bool more = data.SetExternalToStart(floor); more; more = data.SetNextExternal()) {
        Wall w;
        data.GetExternalActual(w.start, w.end);
        walls.append(w);
    }
    return walls;
}

// The window as the user has it: shown, at the first paint, the plan with
// the focus. The job is made by the caller's folder.
struct Window {
    TakeoffProgramFolder program;
    ScriptedPrompts prompts;
    RecordingElementDialogs elements;
    std::unique_ptr<TMainform> window;
    // floors 0: a new job whose outline starts at 0,0; otherwise a job with
    // a walled box on floor 1 and emptyFloors floors above it.
    explicit Window(int floors = 0, int emptyFloors = 0, QSize size = QSize(900, 700))
    {
        program.link(1, "LUMORA.EXE");
        program.job(floors, "BV", emptyFloors);
        window = std::make_unique<TMainform>();
        window->resize(size);
        window->show();
        window->FormPaint();
        window->planWidget()->setFocus();
    }
    TMainform& w() { return *window; }
    TTakeoffData& job() { return window->session().TakeoffData; }
    // Where the plan shows a model point now.
    QPoint screen(QPoint Model) { return TakeoffPlanEditorHost(*window).toScreen(Model); }
    QPoint model(QPoint Screen) { return TakeoffPlanEditorHost(*window).toModel(Screen); }
    // The pointer moved over the plan to Screen (plan pixels), also where
    // the scroll area does not show it.
    void pointerTo(QPoint Screen)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(Screen), window->planWidget()->mapToGlobal(QPointF(Screen)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window->planWidget(), &move);
    }
    void click(QPoint Screen)
    {
        pointerTo(Screen);
        QTest::mouseClick(window->planWidget(), Qt::LeftButton, Qt::NoModifier, Screen);
    }
    // The plan pixel is shown by the scroll area.
    bool onView(QPoint Screen)
    {
        QWidget* viewport = window->scrollBox()->viewport();
        return viewport->rect().contains(window->planWidget()->mapTo(viewport, Screen));
    }
};

} // namespace

TEST(TakeoffWindowTyping, LengthAloneGoesFromTheLastPointTowardsThePointer)
{
    enum class Before { StartOfRun, TypedPair, ZoomedIn };
    struct Pointer {
        const char* name;
        QPoint offset; // screen pixels from the last point
        QPoint step;   // the segment 3000 gives
    };
    const Pointer pointers[] = {
        {"right", {20, 3}, {3000, 0}}, {"above", {2, -20}, {0, 3000}},  {"left", {-20, -4}, {-3000, 0}},
        {"below", {3, 20}, {0, -3000}}, {"on the last point", {0, 0}, {3000, 0}},
    };
    for (Before before : {Before::StartOfRun, Before::TypedPair, Before::ZoomedIn}) {
        for (const Pointer& p : pointers) {
            SCOPED_TRACE(std::string(p.name) + " / " + std::to_string(int(before)));
            Window w;
            ASSERT_EQ(w.w().editor().Mode, dmExternalWalls);
            QPoint last(0, 0);
            if (before == Before::TypedPair) {
                typeOnPlan(w.w(), QStringLiteral("1000,0"));
                last = QPoint(1000, 0);
            } else if (before == Before::ZoomedIn) {
                typeOnPlan(w.w(), QStringLiteral("2000,0"));
                w.w().ZoomInBtnClick();
                last = QPoint(2000, 0);
            }
            w.pointerTo(w.screen(last) + p.offset);
            typeOnPlan(w.w(), QStringLiteral("3000"));
            const QList<Wall> walls = externalWalls(w.job(), 1);
            ASSERT_FALSE(walls.isEmpty());
            EXPECT_EQ(walls.last().start, last);
            EXPECT_EQ(walls.last().end, last + p.step);
            EXPECT_TRUE(w.prompts.asked().isEmpty()) << w.prompts.texts().join(u'|').toStdString();
        }
    }
}

TEST(TakeoffWindowTyping, FirstWallsOfANewJobStayOnTheViewAtTheZoomInForce)
{
    for (bool zoomed : {false, true}) {
        SCOPED_TRACE(zoomed ? "zoomed in" : "at the extents");
        Window w;
        if (zoomed)
            w.w().ZoomInBtnClick();
        const double factor = w.w().view().ZoomFactor;
        const int margin = w.w().view().ScreenOffsetDist;
        const QSize picture = w.w().planWidget()->size();
        typeOnPlan(w.w(), QStringLiteral("6000,0"));
        typeOnPlan(w.w(), QStringLiteral("0,21000"));
        const QList<Wall> walls = externalWalls(w.job(), 1);
        ASSERT_EQ(walls.size(), 2);
        EXPECT_EQ(walls[0].end, QPoint(6000, 0));
        EXPECT_EQ(walls[1].end, QPoint(6000, 21000));
        EXPECT_EQ(w.w().view().ZoomFactor, factor) << "the zoom stays";
        EXPECT_EQ(w.w().view().ScreenOffsetDist, margin);
        EXPECT_EQ(w.w().planWidget()->size(), picture);
        // the extents grew to the typed points: the whole run is on the
        // picture, inside its margin, and its last point on the view
        for (const QPoint& p : {QPoint(0, 0), QPoint(6000, 0), QPoint(6000, 21000)}) {
            const QPoint s = w.screen(p);
            EXPECT_GE(s.x(), margin - 1);
            EXPECT_LE(s.x(), picture.width() - margin + 1);
            EXPECT_GE(s.y(), margin - 1);
            EXPECT_LE(s.y(), picture.height() - margin + 1);
        }
        EXPECT_TRUE(w.onView(w.screen(QPoint(6000, 21000))));
        // the scale fits the 21 m the height allows, not the 1 mm of before
        const QPoint bottom = w.screen(QPoint(6000, 0));
        const QPoint top = w.screen(QPoint(6000, 21000));
        EXPECT_NEAR(bottom.y() - top.y(), picture.height() - 2 * margin, 2);
    }
}

TEST(TakeoffWindowTyping, NumberTooLargeForAPlanIsRefusedAndNothingIsDrawn)
{
    Window w;
    for (const char* text : {"99999999999,0", "3000,99999999999", "99999999999", "1000001"}) {
        SCOPED_TRACE(text);
        const qsizetype before = w.prompts.asked().size();
        typeOnPlan(w.w(), QLatin1String(text));
        ASSERT_EQ(w.prompts.asked().size(), before + 1);
        EXPECT_TRUE(w.prompts.texts().last().contains(QStringLiteral("too large for a plan")))
            << w.prompts.texts().last().toStdString();
        EXPECT_TRUE(externalWalls(w.job(), 1).isEmpty());
        EXPECT_EQ(w.w().editor().Mode, dmExternalWalls) << "the run goes on";
        EXPECT_TRUE(w.w().inputLabel()->text().isEmpty());
    }
    typeOnPlan(w.w(), QStringLiteral("1000000,0"));
    ASSERT_EQ(externalWalls(w.job(), 1).size(), 1) << "a kilometre is still taken";
    EXPECT_EQ(externalWalls(w.job(), 1).first().end, QPoint(1000000, 0));
}

TEST(TakeoffWindowTyping, ArrowKeyShowsItsDirectionLeftOfTheInputUntilTheLengthIsTaken)
{
    struct Case {
        Qt::Key key;
        QChar arrow;
        QPoint end; // of the segment 1000 gives from 0,0
    };
    const Case cases[] = {
        {Qt::Key_Up, QChar(0x2191), {0, 1000}},      {Qt::Key_Right, QChar(0x2192), {1000, 0}},
        {Qt::Key_Down, QChar(0x2193), {0, -1000}},   {Qt::Key_Left, QChar(0x2190), {-1000, 0}},
        {Qt::Key_PageUp, QChar(0x2197), {707, 707}}, {Qt::Key_End, QChar(0x2199), {-707, -707}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.arrow.unicode()));
        Window w;
        ASSERT_EQ(w.w().editor().Mode, dmExternalWalls);
        QLabel* direction = w.w().directionLabel();
        ASSERT_NE(direction, nullptr);
        EXPECT_TRUE(direction->text().isEmpty());
        QTest::keyClick(w.w().planWidget(), c.key);
        EXPECT_EQ(direction->text(), QString(c.arrow) + QLatin1Char(' ')) << "the user sees the direction chosen";
        EXPECT_TRUE(direction->isVisible());
        // shown just left of the typed input
        QTest::keyClicks(w.w().planWidget(), QStringLiteral("1000"));
        EXPECT_EQ(w.w().inputLabel()->text(), QStringLiteral("1000"));
        const int directionRight = direction->mapTo(&w.w(), QPoint(direction->width(), 0)).x();
        const int inputLeft = w.w().inputLabel()->mapTo(&w.w(), QPoint(0, 0)).x();
        EXPECT_LE(directionRight, inputLeft);
        EXPECT_GE(directionRight, inputLeft - 20);
        QTest::keyClick(w.w().planWidget(), Qt::Key_Return);
        const QList<Wall> walls = externalWalls(w.job(), 1);
        ASSERT_EQ(walls.size(), 1);
        EXPECT_EQ(walls.first().start, QPoint(0, 0));
        EXPECT_EQ(walls.first().end, c.end);
        EXPECT_TRUE(direction->text().isEmpty()) << "the direction goes with the length taken";
    }
}

TEST(TakeoffWindowView, ZoomWindowSetsTheFactorAndItsMargin)
{
    Window w(1);
    const QSize base(w.w().view().BasePlanWidth, w.w().view().BasePlanHeight);
    w.w().zoomAreaAction()->trigger();
    ASSERT_EQ(w.w().editor().Mode, dmZoomWindow);
    const QPoint corner(300, 200);
    w.pointerTo(corner);
    QTest::mousePress(w.w().planWidget(), Qt::LeftButton, Qt::NoModifier, corner);
    w.pointerTo(corner + QPoint(10, 10));
    QTest::mouseRelease(w.w().planWidget(), Qt::LeftButton, Qt::NoModifier, corner + QPoint(10, 10));
    EXPECT_EQ(w.w().view().ZoomFactor, 8.0);
    EXPECT_EQ(w.w().view().ScreenOffsetDist, 200);
    EXPECT_EQ(w.w().planWidget()->size(), base * 8);
    EXPECT_EQ(w.w().editor().Mode, dmNone);
    // the plan is drawn with that margin: its lowest-left corner 200 pixels
    // in from the picture's edge
    const TTakeoffData& job = w.job();
    const QPoint origin = w.screen(QPoint(job.GetMinX(), job.GetMinY()));
    EXPECT_TRUE(origin.x() == 200 || origin.y() == w.w().planWidget()->height() - 200)
        << origin.x() << "," << origin.y();
}

TEST(TakeoffWindowMouse, ClosedOutlineOfTenByEightMetresDrawnWithTheMouseAlone)
{
    // floor 2 of a job with a 12 m x 9 m box below: nothing there to snap to
    Window w(1, 1);
    w.w().floorSelect()->setValue(2);
    ASSERT_EQ(w.w().currentFloor(), 2);
    // the outline the window started at 0,0 is left for one of the user's own
    w.w().editor().EndDrawingOperation();
    w.w().editor().selectTool(dmExternalWalls);
    ASSERT_EQ(w.w().editor().Mode, dmExternalWalls);
    ASSERT_TRUE(w.w().editor().AwaitingFirstPoint);
    const QPoint corners[] = {{1000, 500}, {11000, 500}, {11000, 8500}, {1000, 8500}};
    // a pixel of the plan in millimetres
    const double pixel = 1.0 / w.job().GetPlanScale();
    for (const QPoint& c : corners)
        w.click(w.screen(c));
    // back onto the first corner: it snaps to it
    w.click(w.screen(corners[0]) + QPoint(3, -2));

    const QList<Wall> walls = externalWalls(w.job(), 2);
    ASSERT_EQ(walls.size(), 4) << w.prompts.texts().join(u'|').toStdString();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(walls[i].end, walls[(i + 1) % 4].start) << "a closed run";
        EXPECT_TRUE(walls[i].start.x() == walls[i].end.x() || walls[i].start.y() == walls[i].end.y())
            << "square to the axes, as the rubber band runs";
        EXPECT_LE(std::abs(walls[i].start.x() - corners[i].x()), pixel + 1);
        EXPECT_LE(std::abs(walls[i].start.y() - corners[i].y()), pixel + 1);
    }
    EXPECT_NEAR(std::abs(walls[0].end.x() - walls[0].start.x()), 10000, pixel + 1);
    EXPECT_NEAR(std::abs(walls[1].end.y() - walls[1].start.y()), 8000, pixel + 1);
    EXPECT_TRUE(externalWalls(w.job(), 1).size() == 4) << "the floor below is untouched";
}

TEST(TakeoffWindowJob, SaveQuestionOnlyWhenTheJobChangedAndUndoKeepsZoomAndMarks)
{
    Window w(1);
    const QStringList marks = w.w().session().FindMarks;
    ASSERT_FALSE(marks.isEmpty());
    // opened and looked at: closing asks nothing
    EXPECT_TRUE(w.w().AskSaveCurrentJob());
    EXPECT_TRUE(w.prompts.asked().isEmpty());

    // the plan shows its walls by number at once
    w.w().planWidget()->grab();
    TTakeoffWallData& walls = w.job().GetTakeoffWallData();
    for (bool more = walls.SetExternalToStart(1); more; more = walls.SetNextExternal())
        EXPECT_GT(walls.GetExternalWallnumber(), 0) << "no wall shown as W0";

    w.w().ZoomInBtnClick();
    const QSize picture = w.w().planWidget()->size();
    const QPoint corner = w.screen(QPoint(12000, 9000));
    w.w().editor().selectTool(dmConstructionLine);
    typeOnPlan(w.w(), QStringLiteral("3000,1000"));
    typeOnPlan(w.w(), QStringLiteral("0,4000"));
    ASSERT_TRUE(w.w().undoAction()->isEnabled());
    w.w().editor().EndDrawingOperation();
    w.w().Undo1Click();
    EXPECT_EQ(w.w().view().ZoomFactor, 2.0);
    EXPECT_EQ(w.w().planWidget()->size(), picture);
    EXPECT_EQ(w.screen(QPoint(12000, 9000)), corner) << "the plan where it was";
    EXPECT_EQ(w.w().session().FindMarks, marks);
    EXPECT_EQ(w.w().findMarkList()->count(), marks.size());

    // changed: the question, once; Yes saves, and then nothing is asked
    w.prompts.script(mrYes);
    EXPECT_TRUE(w.w().AskSaveCurrentJob());
    ASSERT_EQ(w.prompts.asked().size(), 1);
    EXPECT_EQ(w.prompts.texts().first(), QStringLiteral("Do you wish to save the current work file?"));
    EXPECT_TRUE(w.w().AskSaveCurrentJob());
    EXPECT_EQ(w.prompts.asked().size(), 1);
}

TEST(TakeoffWindowJob, SaveAsWithoutAJobOpensInTheJobsFolder)
{
    class Chooser final : public TakeoffFileChooser {
    public:
        Chooser() { m_previous = TakeoffDialogServices::install(this); }
        ~Chooser() override { TakeoffDialogServices::install(m_previous); }
        QString OpenJobFile(const QString& Folder) override
        {
            folders.append(Folder);
            return {};
        }
        QString SaveJobFile(const QString& Folder, const QString&) override
        {
            folders.append(Folder);
            return {};
        }
        QStringList folders;

    private:
        TakeoffFileChooser* m_previous = nullptr;
    };
    Window w(1);
    Chooser chooser;
    w.w().SaveAs1Click();
    w.w().session().SystemData->PutLastFileName(QString(), QString());
    w.w().SaveAs1Click();
    w.w().OpenBtnClick();
    const QString jobs = w.program.folder.path() + QStringLiteral("Jobs/");
    EXPECT_EQ(chooser.folders, QStringList({jobs, jobs, jobs}));
}

TEST(TakeoffWindowJob, HandOverToAMissingProgramKeepsTheWindowAndItsJob)
{
    Window w(1);
    RecordingStarter starter;
    QFile::remove(w.program.folder.file(QStringLiteral("LumoraDesign")));
    w.w().LumoraDesignBtnClick();
    EXPECT_TRUE(w.w().isVisible()) << "the window stays open";
    EXPECT_FALSE(w.w().designRequested());
    EXPECT_TRUE(starter.started.isEmpty());
    ASSERT_FALSE(w.prompts.texts().isEmpty());
    EXPECT_TRUE(w.prompts.texts().last().contains(QStringLiteral("LUMORADESIGN.EXE")))
        << w.prompts.texts().last().toStdString();
    EXPECT_EQ(externalWalls(w.job(), 1).size(), 4) << "the job is still there";

    // the other program there: it starts and the window closes
    w.w().ConnectionDetailsBtnClick();
    EXPECT_FALSE(w.w().isVisible());
    EXPECT_EQ(starter.started, QStringList({QStringLiteral("LumoraSpanza")}));
}

TEST(TakeoffWindowLayout, PostsMenuOpensAtItsButtonWhenTheButtonIsClicked)
{
    for (int width : {1000, 2400}) {
        SCOPED_TRACE(width);
        Window w(0, 0, QSize(width, 700));
        QWidget* posts = w.w().drawToolBar()->widgetForAction(w.w().postsAction());
        ASSERT_NE(posts, nullptr);
        // the button itself, or the tool bar's "more" button that shows it
        QWidget* anchor = w.w().postsButton();
        ASSERT_NE(anchor, nullptr);
        EXPECT_TRUE(anchor == posts || !posts->isVisible());
        w.pointerTo(QPoint(400, 300));
        // the click on the button: the pointer is on it
        QCursor::setPos(anchor->mapToGlobal(anchor->rect().center()));
        w.w().postsAction()->trigger();
        ASSERT_NE(w.w().editorMenu(), nullptr);
        QMenu* menu = w.w().editorMenu();
        QPoint under = anchor->mapToGlobal(QPoint(0, anchor->height()));
        // kept on the screen as every menu is
        const QRect screen = menu->screen()->availableGeometry();
        under.setX(std::min(under.x(), screen.right() + 1 - menu->width()));
        EXPECT_LE((menu->geometry().topLeft() - under).manhattanLength(), 2)
            << menu->geometry().x() << "," << menu->geometry().y() << " for " << under.x() << "," << under.y();
        EXPECT_GT((menu->geometry().topLeft() - w.w().planWidget()->mapToGlobal(QPoint(400, 300))).manhattanLength(), 50)
            << "not at the pointer";
        menu->close();
    }
}

TEST(TakeoffWindowLayout, PostsFromTheDrawMenuOpenAtThePointer)
{
    Window w(0, 0, QSize(1400, 800));
    const QPoint onPlan(500, 350);
    w.pointerTo(onPlan);
    const QPoint pointer = w.w().planWidget()->mapToGlobal(onPlan);
    // Draw > Posts: the pointer stays where the menu item was, on the plan
    QCursor::setPos(pointer);
    w.w().postsAction()->trigger();
    QMenu* menu = w.w().editorMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_LE((menu->geometry().topLeft() - pointer).manhattanLength(), 2)
        << menu->geometry().x() << "," << menu->geometry().y() << " for " << pointer.x() << "," << pointer.y();
    QAction* single = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("Single Post"))
            single = a;
    ASSERT_NE(single, nullptr);
    single->trigger();
    menu->close();
    // the next click on the plan places the post (its dialog is the beam by
    // others window's test)
    EXPECT_EQ(w.w().editor().Mode, dmSinglePost);
}

TEST(TakeoffWindowLayout, ThePlanFillsTheWindowAsItIsResizedAndKeepsAZoomedView)
{
    Window w(1, 0, QSize(853, 600));
    QWidget* viewport = w.w().planWidget()->parentWidget();
    ASSERT_NE(viewport, nullptr);
    const QPoint corner = w.screen(externalWalls(w.job(), 1).first().start);
    for (QSize size : {QSize(1400, 950), QSize(1000, 700), QSize(1280, 1000)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        w.w().resize(size);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(w.w().planWidget()->size(), viewport->size());
    }
    // the plan is drawn to the new size: its outline moved with it
    EXPECT_NE(w.screen(externalWalls(w.job(), 1).first().start), corner);
    // a zoomed view keeps its zoom and its picture
    w.w().ZoomInBtnClick();
    const QSize zoomed = w.w().planWidget()->size();
    w.w().resize(QSize(1300, 980));
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(w.w().planWidget()->size(), zoomed);
}

TEST(TakeoffWindowLayout, WallPromptWrapsInANarrowWindow)
{
    Window w(0, 0, QSize(853, 600));
    // the wall prompt in a narrow window: what does not fit goes to the
    // second line, nothing runs under the input label
    w.w().editor().selectTool(dmExternalWalls);
    QApplication::processEvents();
    w.w().editor().ShowDrawingHint();
    QLabel* first = w.w().hintLabel();
    QLabel* second = w.w().secondHintLabel();
    ASSERT_FALSE(first->text().isEmpty());
    EXPECT_LE(first->fontMetrics().horizontalAdvance(first->text()), first->width());
    const QPoint input = w.w().inputLabel()->mapTo(&w.w(), QPoint(0, 0));
    EXPECT_LE(first->mapTo(&w.w(), QPoint(first->width(), 0)).x(), input.x());
    EXPECT_LE(second->mapTo(&w.w(), QPoint(second->width(), 0)).x(), input.x());
    EXPECT_TRUE(second->isVisible());
    EXPECT_LE(second->fontMetrics().horizontalAdvance(second->text()), second->width());
    EXPECT_TRUE(first->toolTip().startsWith(first->text())) << "the whole prompt at hand";
    // the second line holds whole words of the prompt, never a word cut short
    QString shown = second->text();
    if (shown.endsWith(QStringLiteral("...")))
        shown.chop(3);
    const QStringList prompt = first->toolTip().split(u' ', Qt::SkipEmptyParts);
    for (const QString& word : shown.split(u' ', Qt::SkipEmptyParts))
        EXPECT_TRUE(prompt.contains(word)) << word.toStdString();
}

TEST(TakeoffWindowLayout, ThePlanKeepsItsSizeWhenThePromptTakesASecondLine)
{
    Window w(0, 0, QSize(853, 600));
    QWidget* viewport = w.w().planWidget()->parentWidget();
    w.w().editor().selectButton();
    QApplication::processEvents();
    ASSERT_FALSE(w.w().secondHintLabel()->isVisible());
    const QSize before = viewport->size();
    // the wall prompt does not fit on one line here
    w.w().editor().selectTool(dmExternalWalls);
    QApplication::processEvents();
    w.w().editor().ShowDrawingHint();
    QApplication::processEvents();
    ASSERT_TRUE(w.w().secondHintLabel()->isVisible());
    EXPECT_EQ(viewport->size(), before);
    EXPECT_EQ(w.w().planWidget()->size(), viewport->size()) << "no scroll bars come";
}

TEST(TakeoffWindowMessages, MissingServicesAreNamedAsTheUserKnowsThem)
{
    Window w(1);
    TakeoffPlanEditorDialogs dialogs(w.w());
    QString text;
    EXPECT_FALSE(dialogs.inputText(QStringLiteral("Girder Truss"), QStringLiteral("Enter a label for the truss"), text));
    EXPECT_EQ(w.prompts.texts(), QStringList({QStringLiteral("Girder Truss is not available yet.")}));
}

namespace {

QList<Wall> constructionLines(TTakeoffData& job, int floor)
{
    QList<Wall> lines;
    TTakeConstructData& data = job.GetConstructData();
    for (bool more = data.SetConstructToStart(floor); more; more = data.SetNextConstruct()) {
        Wall w;
        data.GetConstructActual(w.start, w.end);
        lines.append(w);
    }
    return lines;
}

} // namespace

// A double click that opens an element's properties is followed here by no
// further press (the window gets press, release, double click, release): the
// first click of the next drawing command is its first pick.
TEST(TakeoffWindowMouse, FirstClickAfterADoubleClickOnAnElementIsTheNextCommandsFirstPick)
{
    Window w(1);
    w.w().editor().EndDrawingOperation();
    // the walled box's bottom wall, 0,0 to 12000,0
    const QPoint onWall = w.screen(QPoint(6000, 0));
    w.pointerTo(onWall);
    QTest::mousePress(w.w().planWidget(), Qt::LeftButton, Qt::NoModifier, onWall);
    QTest::mouseRelease(w.w().planWidget(), Qt::LeftButton, Qt::NoModifier, onWall);
    ASSERT_GE(w.w().editor().SelectedLine, 0) << "the wall is picked";
    // its properties: whatever window or message they bring is closed
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(onWall), w.w().planWidget()->mapToGlobal(QPointF(onWall)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.w().planWidget(), &dbl);
    QTest::mouseRelease(w.w().planWidget(), Qt::LeftButton, Qt::NoModifier, onWall);
    EXPECT_FALSE(w.w().editor().SwallowMouseDown);

    w.w().editor().EndDrawingOperation();
    w.w().editor().selectTool(dmConstructionLine);
    w.click(w.screen(QPoint(3000, 3000)));
    w.click(w.screen(QPoint(9000, 3000)));
    const QList<Wall> lines = constructionLines(w.job(), 1);
    ASSERT_EQ(lines.size(), 1) << w.prompts.texts().join(u'|').toStdString();
    const double pixel = 1.0 / w.job().GetPlanScale();
    EXPECT_LE((lines.first().start - QPoint(3000, 3000)).manhattanLength(), 2 * pixel + 2) << "the first click kept";
    EXPECT_LE((lines.first().end - QPoint(9000, 3000)).manhattanLength(), 2 * pixel + 2);
}

// Typed in the real window: a stray character is refused with its message,
// nothing is drawn and the run goes on; an empty Return then ends the run,
// as the prompt said beforehand.
TEST(TakeoffWindowTyping, StrayCharactersAreRefusedAndAnEmptyReturnEndsTheRunAsThePromptSays)
{
    Window w;
    ASSERT_EQ(w.w().editor().Mode, dmExternalWalls);
    for (const char* text : {"12x,0", "12x00", "2.5,0", "1,2,3"}) {
        SCOPED_TRACE(text);
        const qsizetype before = w.prompts.asked().size();
        typeOnPlan(w.w(), QLatin1String(text));
        ASSERT_EQ(w.prompts.asked().size(), before + 1);
        // the outline of a new job starts at 0,0: a length or an offset is typed
        EXPECT_TRUE(w.prompts.texts().last().startsWith(QStringLiteral("The length or co-ordinate \"%1\" cannot be read")
                                                            .arg(QLatin1String(text))))
            << w.prompts.texts().last().toStdString();
        EXPECT_TRUE(externalWalls(w.job(), 1).isEmpty());
        EXPECT_EQ(w.w().editor().Mode, dmExternalWalls);
        EXPECT_TRUE(w.w().inputLabel()->text().isEmpty());
    }
    typeOnPlan(w.w(), QStringLiteral("12000,0"));
    ASSERT_EQ(externalWalls(w.job(), 1).size(), 1);
    EXPECT_EQ(externalWalls(w.job(), 1).first().end, QPoint(12000, 0));
    EXPECT_TRUE(w.w().editor().emptyEnterNote().startsWith(QStringLiteral("Enter with nothing typed ends the command")));
    QTest::keyClick(w.w().planWidget(), Qt::Key_Return);
    EXPECT_EQ(w.w().editor().Mode, dmNone);
    EXPECT_EQ(externalWalls(w.job(), 1).size(), 1) << "the wall drawn is kept";
}

// A job whose header was made in the launcher and which holds no plan yet
// opens ready to draw its outline; left at once, nothing asks to save.
TEST(TakeoffWindowJob, ANewJobLeftBeforeAnythingIsDrawnAsksNothing)
{
    Window w;
    ASSERT_EQ(w.w().editor().Mode, dmExternalWalls);
    EXPECT_FALSE(w.w().session().Modified());
    EXPECT_TRUE(w.w().AskSaveCurrentJob());
    EXPECT_TRUE(w.prompts.asked().isEmpty()) << w.prompts.texts().join(u'|').toStdString();
}
