// The element dialogs as the program's window opens them: menu commands
// and plan tools of the real window, each dialog answered as the user
// would once it is up.

#include "takeoff/editor/TMainform.h"

#include "core/files/TKXIniFile.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/dialogs/TCopyFloorDataDlg.h"
#include "takeoff/dialogs/TLineSetupDlg.h"
#include "takeoff/dialogs/TNumberOfFloorsDlg.h"
#include "takeoff/dialogs/TServicePropertiesDlg.h"
#include "takeoff/dialogs/TSetWallTypesDlg.h"
#include "takeoff/editor/TSelectWallDlg.h"
#include "takeoff/editor/TakeoffPlanWidget.h"
#include "takeoff/editor/guitests/PlanTyping.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The window of a job as the program opens it, with the element dialogs
// the program installs.
struct ProgramWindow {
    // Members are destroyed in reverse order, so the folder and the element dialogs outlast the
    // window that uses them.
    TakeoffProgramFolder program;
    TakeoffWindowElementDialogs elementDialogs;
    TakeoffElementDialogs* previous = nullptr;
    std::unique_ptr<TMainform> window;

    // emptyFloors adds floors without walls above the walled ones; the copy test uses one as its
    // target.
    ProgramWindow(int floors, int emptyFloors = 0)
    {
        program.link(1, "LUMORA.EXE");
        program.job(floors, "BV", emptyFloors);
        // Installed before the window is made, so the window finds these dialogs from the start.
        previous = TakeoffDialogServices::install(&elementDialogs);
        // Takes the messages of the start-up and ends with the constructor, so a test's own
        // recorder holds only what its command says.
        ScriptedPrompts none;
        window = std::make_unique<TMainform>();
        window->resize(900, 700);
        window->show();
        window->FormPaint();
    }
    ~ProgramWindow()
    {
        // The window goes first, while its dialogs are still installed; only then is the earlier
        // service put back.
        window.reset();
        TakeoffDialogServices::install(previous);
    }
    TTakeoffData& job() { return window->session().TakeoffData; }

    // Texts are compared exactly, including the "&" of a shortcut, so "&System" is found and
    // "System" is not. The result is null when nothing matches, which callers check before
    // triggering.
    QAction* menuItem(const QString& menu, const QString& item)
    {
        for (QAction* top : window->menuBar()->actions())
            if (top->text() == menu && top->menu())
                for (QAction* a : top->menu()->actions())
                    if (a->text() == item)
                        return a;
        return nullptr;
    }
};

// Answers the next modal dialog of type Dialog once it is up.
template <typename Dialog>
void whenShown(std::function<void(Dialog&)> answer, bool& shown)
{
    // Must be queued before the command is triggered, since the command returns only after its
    // dialog has closed. A dialog of another type fails the cast and leaves shown false, which the
    // caller then reports as well.
    QTimer::singleShot(0, [answer, &shown] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        answer(*dialog);
    });
}

// Fails on any message saying that a feature "is not available yet", so a command that merely
// reports this cannot pass as one that did its work.
void expectAllAvailable(const ScriptedPrompts& prompts)
{
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains(QStringLiteral("is not available yet"))) << text.toStdString();
}

} // namespace

TEST(TMainformElementDialogs, SetNumberOfFloorsAddsAFloorTheSelectorReaches)
{
    ProgramWindow w(1);
    QAction* command = w.menuItem(QStringLiteral("Floor Level"), QStringLiteral("Set Number of Floors"));
    ASSERT_NE(command, nullptr);
    ScriptedPrompts prompts;
    bool shown = false;
    whenShown<TNumberOfFloorsDlg>(
        [](TNumberOfFloorsDlg& d) {
            d.NumFloorsEdit->setValue(2);
            d.OkBtn->click();
        },
        shown);
    command->trigger();
    EXPECT_TRUE(shown);
    expectAllAvailable(prompts);
    EXPECT_EQ(w.job().GetNumberOfFloors(), 2);
    EXPECT_EQ(w.job().GetFloorLabel(2), QStringLiteral("2nd Floor"));
    // The selector can take the value 2 only if its range has grown with the job, so the check of
    // the current floor covers both.
    w.window->floorSelect()->setValue(2);
    EXPECT_EQ(w.window->currentFloor(), 2);
}

TEST(TMainformElementDialogs, DefineWallsWritesTheNewTypeIntoTheUserWallFile)
{
    ProgramWindow w(1);
    QAction* command = w.menuItem(QStringLiteral("&System"), QStringLiteral("&Define Walls"));
    ASSERT_NE(command, nullptr);
    ScriptedPrompts prompts;
    bool shown = false;
    whenShown<TSetWallTypesDlg>(
        [](TSetWallTypesDlg& d) {
            d.WallNameEdit->setEditText(QStringLiteral("70 Int"));
            // Setting the text from code does not move the focus, so the handler for leaving the
            // name box is called directly, before the values of the new type are entered.
            d.WallNameEditExit();
            d.InternalSelect->setChecked(true);
            d.InternalThickEdit->setValue(70);
            d.OkBtn->click();
        },
        shown);
    command->trigger();
    EXPECT_TRUE(shown);
    expectAllAvailable(prompts);
    // Opens the file afresh from disk, so only what OK has written is seen.
    const TKXIniFile user(w.window->session().DataBaseSystemPath() + QStringLiteral("/UserWallType.dta"));
    EXPECT_TRUE(user.ValueExists(QStringLiteral("Wall Types"), QStringLiteral("70 Int")));
    // The default passed is the opposite of the expected value, so a missing key fails the test;
    // the thickness below uses 0 in the same way.
    EXPECT_FALSE(user.ReadBool(QStringLiteral("70 Int"), QStringLiteral("External"), true));
    EXPECT_EQ(user.ReadInteger(QStringLiteral("70 Int"), QStringLiteral("Internal Thickness"), 0), 70);
}

TEST(TMainformElementDialogs, AServiceDrawnAndPenUpIsAddedWithItsNameAndNotes)
{
    ProgramWindow w(1);
    QAction* services = nullptr;
    for (QAction* a : w.window->drawMenu()->actions())
        if (a->text() == QStringLiteral("Ser&vices"))
            services = a;
    ASSERT_NE(services, nullptr);
    ScriptedPrompts prompts;
    services->trigger();
    typeOnPlan(*w.window, QStringLiteral("3000,1000"));
    // The second entry is an offset from the first point: (3000, 1000) plus (0, 5000) gives the
    // end (3000, 6000) checked below.
    typeOnPlan(*w.window, QStringLiteral("0,5000"));
    QTest::mouseClick(w.window->planWidget(), Qt::RightButton, {}, QPoint(300, 300));
    ASSERT_NE(w.window->editorMenu(), nullptr);
    QAction* penUp = nullptr;
    for (QAction* a : w.window->editorMenu()->actions())
        if (a->text() == QStringLiteral("Pen Up"))
            penUp = a;
    ASSERT_NE(penUp, nullptr);
    ASSERT_TRUE(penUp->isEnabled());
    bool shown = false;
    whenShown<TServicePropertiesDlg>(
        [](TServicePropertiesDlg& d) {
            d.ServiceNameEdit->setText(QStringLiteral("Exhaust"));
            d.NotesEdit->setPlainText(QStringLiteral("Kitchen hood"));
            d.OkBtn->click();
        },
        shown);
    penUp->trigger();
    EXPECT_TRUE(shown);
    expectAllAvailable(prompts);
    // Makes the first service of floor 1 the current one, which the getters below then read. It
    // must succeed, or they would have nothing to report on.
    ASSERT_TRUE(w.job().SetServicedataToStart(1));
    EXPECT_EQ(w.job().GetServicedataServiceName(), QStringLiteral("Exhaust"));
    EXPECT_EQ(w.job().GetServicedataNotes(), QStringLiteral("Kitchen hood"));
    EXPECT_EQ(*w.job().GetServiceActualCo_Ord_CL(),
              QStringList({QStringLiteral("3000 1000"), QStringLiteral("3000 6000")}));
}

TEST(TMainformElementDialogs, CopyFloorDataCopiesTheWallsOntoFloorTwo)
{
    ProgramWindow w(1, 1);
    // Floor 2 is made current before the command, because the copy goes onto the current floor;
    // the dialog then offers floor 1 as its source.
    w.window->floorSelect()->setValue(2);
    ASSERT_EQ(w.window->currentFloor(), 2);
    ASSERT_TRUE(w.job().GetTakeoffWallData().GetStartExternalWall(2).isEmpty());
    QAction* command = w.menuItem(QStringLiteral("Floor Level"), QStringLiteral("Copy Floor Data"));
    ASSERT_NE(command, nullptr);
    ScriptedPrompts prompts;
    bool shown = false;
    whenShown<TCopyFloorDataDlg>(
        [](TCopyFloorDataDlg& d) {
            EXPECT_EQ(d.source(), 1);
            EXPECT_TRUE(d.CopyExternalSelect->isEnabled());
            EXPECT_FALSE(d.CopyInternalSelect->isEnabled());
            d.CopyExternalSelect->setChecked(true);
            d.OkBtn->click();
        },
        shown);
    command->trigger();
    EXPECT_TRUE(shown);
    expectAllAvailable(prompts);
    EXPECT_TRUE(prompts.asked().isEmpty()) << "floor 2 was empty: nothing to ask";
    EXPECT_EQ(w.job().GetTakeoffWallData().GetStartExternalWall(2).size(), 4);
}

TEST(TMainformElementDialogs, LineSetupStoresTheChosenValuesAndThePlanRepaintsWithThem)
{
    ProgramWindow w(1);
    QAction* command = w.menuItem(QStringLiteral("&System"), QStringLiteral("&Line Setup"));
    ASSERT_NE(command, nullptr);
    TTakeoffSystemdata& settings = w.window->session().TakeoffSettings;
    // A copy of all the settings, while settings itself is a reference to the live ones, so the
    // comparison after Cancel covers each stored field and not just the colour chosen.
    const TTakeoffSystemdata::TData before = settings.Data;

    // Cancel changes nothing, whatever was chosen
    {
        ScriptedPrompts prompts;
        bool shown = false;
        whenShown<TLineSetupDlg>(
            [](TLineSetupDlg& d) {
                d.ExtWallColor->setCurrentText(QStringLiteral("Red"));
                d.CancelBtn->click();
            },
            shown);
        command->trigger();
        EXPECT_TRUE(shown);
        expectAllAvailable(prompts);
        EXPECT_EQ(settings.Data, before);
    }

    ScriptedPrompts prompts;
    bool shown = false;
    whenShown<TLineSetupDlg>(
        [](TLineSetupDlg& d) {
            EXPECT_EQ(d.ExtWallColor->count(), 18);
            d.ExtWallColor->setCurrentText(QStringLiteral("Red"));
            d.ExtLineThickEdit->setValue(3);
            // a thickness stays within 1 to 6
            d.intLineThickEdit->setValue(0);
            EXPECT_EQ(d.intLineThickEdit->value(), 1);
            d.intLineThickEdit->setValue(7);
            EXPECT_EQ(d.intLineThickEdit->value(), 6);
            // Typed in small letters on purpose: the stored code is expected in capitals, "RR".
            d.RRCodeEdit->setText(QStringLiteral("rr"));
            d.ScreenColor->setCurrentText(QStringLiteral("Yellow"));
            d.OkBtn->click();
        },
        shown);
    command->trigger();
    EXPECT_TRUE(shown);
    expectAllAvailable(prompts);
    // Colours are stored with red in the lowest byte, so red is 0x0000FF = 255, and yellow, red
    // plus green, is 0x00FFFF.
    EXPECT_EQ(settings.GetExtWallColor(), 255);
    EXPECT_EQ(settings.GetExtWallThick(), 3);
    // The last entry was 7, which the box cut to 6, so 6 is what OK stores.
    EXPECT_EQ(settings.GetIntWallThick(), 6);
    EXPECT_EQ(settings.GetDefaultRafterCode_(), QStringLiteral("RR"));
    EXPECT_EQ(settings.GetScreenColor(), 0x00FFFF);

    // the plan is drawn on the new screen colour
    QApplication::processEvents();
    const QImage plan = w.window->planWidget()->grab().toImage();
    ASSERT_FALSE(plan.isNull());
    // A point close to the corner shows the background and not a wall. The stored 0x00FFFF appears
    // here as red 255, green 255, blue 0.
    EXPECT_EQ(plan.pixelColor(2, 2), QColor(255, 255, 0));
}
