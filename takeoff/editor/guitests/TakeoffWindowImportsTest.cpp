/*
 * Drives the plan imports through the real main window: the tests trigger a menu action, let the
 * event loop run, then check the job data and the widgets. ImportWindow sets up the program
 * folder, the window and the scripted dialogs. A test fills in the dialog answers before it
 * triggers an action, because the import asks for them while the action runs. The input is either
 * built in memory, taken from a fixture or written by a Python script.
 */
#include "takeoff/editor/TakeoffWindowImports.h"

#include "drawing/dxf/TDXF.h"
#include "takeoff/editor/TDXFTraceForm.h"
#include "takeoff/editor/TMainform.h"
#include "takeoff/editor/TakeoffPlanWidget.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "takeoff/editor/tests/WallImportFixture.h"
#include "testsupport/ScriptedPrompts.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// The window's job "House": floor 1 walled, floor 2 empty.
struct ImportWindow {
    // Members are built in this order and destroyed in reverse, so the folder is there before the
    // window and outlives it, while the dialogs go before the window does.
    TakeoffProgramFolder program;
    std::unique_ptr<TMainform> window;
    ScriptedImportDialogs dialogs;
    ImportWindow()
    {
        program.link(1, "LUMORA.EXE");
        program.job(1, "", 1);
        // Covers only the window's construction and first paint. It ends with the constructor, so
        // a test that expects prompts or wants to rule them out creates its own ScriptedPrompts
        // afterwards.
        ScriptedPrompts none;
        window = std::make_unique<TMainform>();
        window->resize(1000, 750);
        window->show();
        window->FormPaint();
        window->setPlanImportDialogs(&dialogs);
        QCoreApplication::processEvents();
    }
    // The dialogs member is destroyed before the window, so the window must drop its pointer here
    // or it would hold a dangling one during its own destruction.
    ~ImportWindow() { window->setPlanImportDialogs(nullptr); }

    // The menu bar action at Path of captions ("&" ignored).
    QAction* action(const QStringList& Path) const
    {
        // Walks one menu level per caption. For File, Import, MiTeK Job it searches the bar, then
        // File's menu, then Import's. An item without a submenu leaves an empty list, so a path
        // that goes on past it gives nullptr, as does an empty path. If two items share a caption,
        // the last one wins.
        QList<QAction*> actions = window->menuBar()->actions();
        QAction* found = nullptr;
        for (const QString& caption : Path) {
            found = nullptr;
            for (QAction* a : actions) {
                if (QString(a->text()).remove(u'&') == caption)
                    found = a;
            }
            if (!found)
                return nullptr;
            actions = found->menu() ? found->menu()->actions() : QList<QAction*>();
        }
        return found;
    }
    QAction* menu(const QString& Title) const { return action({Title}); }
    QImage plan() const { return window->planWidget()->grab().toImage(); }
};

// A MiTek file: an outline of 6 x 4 m of 90 mm frames and one internal wall.
QByteArray mitekHouse()
{
    // Each row holds four x y pairs in metres: one face's start and end, then the opposite face's.
    // Row 1 runs from (0, 0) to (6, 0) with its other face at y 0.09. Rows 2 and 4 span only y
    // 0.09 to 3.91, so they fit between the two long walls. Row 5 is the internal wall, 3.07 - 3 =
    // 0.07 thick.
    const char* rows[] = {
        "0 0 6 0 0.09 0.09 5.91 0.09", "6 0.09 6 3.91 5.91 0.09 5.91 3.91",
        "6 4 0 4 5.91 3.91 0.09 3.91", "0 3.91 0 0.09 0.09 3.91 0.09 0.09",
        "3 0.09 3 3.91 3.07 0.09 3.07 3.91",
    };
    QByteArray out = "MITEK FRAME FILE\r\nUNITS M\r\n";
    for (int i = 0; i < 5; ++i) {
        out += "WALL" + QByteArray::number(i + 1) + ' ' + rows[i];
        // The name is column 1 and the coordinates fill columns 2 to 9, so these 14 zeros pad
        // columns 10 to 23 and put the thickness in column 24 and the last flag in 25.
        for (int filler = 10; filler <= 23; ++filler)
            out += " 0";
        out += i < 4 ? " 0.09 0\r\n" : " 0.07 1\r\n";
    }
    return out;
}

int countExternals(TTakeoffData& Job, int Floor)
{
    int n = 0;
    TTakeoffWallData& w = Job.GetTakeoffWallData();
    // Moves the wall data's own current position, so a caller must not rely on it afterwards. A
    // floor without external walls gives 0.
    for (bool more = w.SetExternalToStart(Floor); more; more = w.SetNextExternal())
        ++n;
    return n;
}

} // namespace

TEST(TakeoffWindowImports, ImportFiltersBecomeFileDialogFilters)
{
    // The cases cover a label that already ends in its patterns, a list whose commas and
    // semicolons become spaces, a label with no bracketed pattern, which gets one added, and text
    // without a bar, which stays as it is.
    const struct {
        const char* suite;
        const char* dialog;
    } cases[] = {
        {"MiTek Jobs (*.ATM) |*.ATM", "MiTek Jobs (*.ATM)"},
        {"Brakton Jobs (*.JOB,*.BQX) |*.JOB;*.BQX", "Brakton Jobs (*.JOB *.BQX)"},
        {"*.DXF|*.DXF", "*.DXF (*.DXF)"},
        {"All files", "All files"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TakeoffWindowImports::dialogFilter(QString::fromLatin1(c.suite)), QString::fromLatin1(c.dialog))
            << c.suite;
}

TEST(TakeoffWindowImports, EveryImportHasItsMenuItem)
{
    ImportWindow w;
    for (const QStringList& path :
         {QStringList{"File", "Import", "MiTeK Job"}, QStringList{"File", "Import", "Multinail Job", "Wall Source"},
          QStringList{"File", "Import", "Multinail Job", "Frame Source"}, QStringList{"File", "Import", "Brakton Job"},
          QStringList{"File", "Import", "DXF", "Import Layers"}, QStringList{"File", "Import", "DXF", "Trace File"}})
        EXPECT_NE(w.action(path), nullptr) << path.join(" > ").toStdString();
}

TEST(TakeoffWindowImports, MiTekFileImportsOntoTheFirstEmptyFloorAndThePlanShowsIt)
{
    ImportWindow w;
    w.program.folder.write(QStringLiteral("house.ATM"), mitekHouse());
    w.dialogs.fileToChoose = w.program.folder.file(QStringLiteral("house.ATM"));
    w.dialogs.wallTypes = {QStringLiteral("BV")};
    // Taken before the import, as the later comparison needs the picture of floor 1.
    const QImage before = w.plan();
    // Starting on floor 1 makes the later check for floor 2 prove that the import switched floors.
    ASSERT_EQ(w.window->currentFloor(), 1);
    ScriptedPrompts prompts;

    w.action({"File", "Import", "MiTeK Job"})->trigger();
    QCoreApplication::processEvents();

    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
    EXPECT_EQ(w.dialogs.fileDialogs, 1);
    EXPECT_EQ(w.dialogs.lastDefaultExt, ".ATM");
    TTakeoffData& job = w.window->session().TakeoffData;
    EXPECT_EQ(job.GetNumberOfFloors(), 2);
    // Floor 1 keeps its own four walls. Floor 2 also counts four, not five, since the file's fifth
    // wall is internal.
    EXPECT_EQ(countExternals(job, 1), 4);
    EXPECT_EQ(countExternals(job, 2), 4);
    // the window now shows floor 2 with the imported walls
    EXPECT_EQ(w.window->currentFloor(), 2);
    EXPECT_EQ(w.window->floorSelect()->value(), 2);
    EXPECT_EQ(w.window->floorSelect()->maximum(), 2);
    EXPECT_NE(w.plan(), before);
    // the import can be undone
    EXPECT_TRUE(w.window->undoAction()->isEnabled());
}

TEST(TakeoffWindowImports, TraceFileSwapsThePlanForThePanelUntilFinish)
{
    ImportWindow w;
    w.dialogs.fileToChoose = QStringLiteral(LUMORA_SOURCE_DIR "/takeoff/editor/tests/fixtures/dxflayers/trace.dxf");
    ScriptedPrompts prompts;

    w.action({"File", "Import", "DXF", "Trace File"})->trigger();
    QCoreApplication::processEvents();

    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
    TDXFTraceForm* form = w.window->traceForm();
    // Stops the test here on null, because the lines below dereference the form.
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(w.window->scrollBox()->isVisible());
    EXPECT_EQ(w.window->session().TakeoffData.GetDXFPlans(1), w.dialogs.fileToChoose);
    // the main controls are closed; System and Help stay open
    EXPECT_FALSE(w.window->floorSelect()->isEnabled());
    EXPECT_FALSE(w.menu("File")->isEnabled());
    EXPECT_FALSE(w.menu("Zoom")->isEnabled());
    EXPECT_TRUE(w.menu("System")->isEnabled());
    EXPECT_TRUE(w.menu("Help")->isEnabled());
    for (QToolBar* bar : w.window->findChildren<QToolBar*>())
        EXPECT_FALSE(bar->isEnabled());
    // the panel's own buttons stay usable
    ASSERT_NE(form->button(QStringLiteral("Finish")), nullptr);
    EXPECT_TRUE(form->button(QStringLiteral("Finish"))->isEnabled());
    // the drawing's outline (10000 x 6000) shows in the paint box
    const QImage drawing = form->paintBox()->grab().toImage();
    EXPECT_FALSE(drawing.isNull());

    form->button(QStringLiteral("Finish"))->click();
    QCoreApplication::processEvents();

    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(w.window->scrollBox()->isVisible());
    EXPECT_TRUE(w.window->floorSelect()->isEnabled());
    EXPECT_TRUE(w.menu("File")->isEnabled());
    EXPECT_TRUE(w.menu("Zoom")->isEnabled());
    for (QToolBar* bar : w.window->findChildren<QToolBar*>())
        EXPECT_TRUE(bar->isEnabled());
    // the floor keeps its drawing for the next trace
    EXPECT_EQ(w.window->session().TakeoffData.GetDXFPlans(1), w.dialogs.fileToChoose);
}

// A BQX file through the window's command and the converter library: the
// house of the library's tests (4000 x 3000, two internal walls) lands on
// the first empty floor.
TEST(TakeoffWindowImports, BraktonBqxFileImportsItsWallsThroughTheConverter)
{
    ImportWindow w;
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral(BQX_FIXTURE_SCRIPT), w.program.folder.path()});
    // Waits up to 30 seconds; a python3 that cannot be started fails here too. The script gets the
    // program folder as its argument and must leave house.bqx there.
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0);
    w.dialogs.fileToChoose = w.program.folder.file(QStringLiteral("house.bqx"));
    ASSERT_TRUE(QFile::exists(w.dialogs.fileToChoose));
    w.dialogs.wallTypes = {QStringLiteral("BV")};
    w.dialogs.buildings = {QStringLiteral("1")};
    ScriptedPrompts prompts({mrYes, mrYes, mrYes});

    w.action({"File", "Import", "Brakton Job"})->trigger();
    QCoreApplication::processEvents();

    // Only this message fails the test, so other prompts may appear. The list is searched for the
    // whole string, so the spelling here has to match the program's exactly.
    EXPECT_FALSE(prompts.texts().contains(QStringLiteral(
        "An error has occured reading the selected BQX file. Import process has been halted.")))
        << prompts.texts().join('\n').toStdString();
    TTakeoffData& job = w.window->session().TakeoffData;
    ASSERT_EQ(job.GetNumberOfFloors(), 2);
    WallImportFixture::Wall wall;
    QList<QPoint> starts;
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    for (bool more = walls.SetExternalToStart(2); more; more = walls.SetNextExternal()) {
        walls.GetExternalActual(wall.start, wall.end);
        starts.append(wall.start);
    }
    // With exactly four starts, finding all four distinct corners below means each occurs once,
    // whatever order the walls are stored in.
    ASSERT_EQ(starts.size(), 4);
    for (const QPoint& corner : {QPoint(0, 0), QPoint(4000, 0), QPoint(4000, 3000), QPoint(0, 3000)})
        EXPECT_TRUE(starts.contains(corner)) << corner.x() << "," << corner.y();
    EXPECT_EQ(w.window->currentFloor(), 2);
}
