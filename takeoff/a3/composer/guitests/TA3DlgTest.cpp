/*
 * Drives the composer window with synthetic mouse and key events, menu actions and button clicks,
 * then checks the outcome in its rules object, in the stored layout file and in the printed PDF.
 * Small helpers send events straight to a widget, and scoped objects swap in a printer or file
 * chooser for the whole program and put the former one back. Six tests build the dialog directly
 * on a ComposerJob. The other two open it from the takeoff window, where it is modal, so their
 * checks run in a timer callback queued before the menu action is triggered. That callback has to
 * close the dialog, or the trigger would not return.
 */
#include "takeoff/a3/composer/TA3Dlg.h"

#include "core/print/TKELVRAPrinter.h"
#include "takeoff/a3/composer/tests/A3ComposerFixture.h"
#include "takeoff/editor/TMainform.h"
#include "takeoff/editor/TakeoffPrintCommands.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "takeoff/outputs/TakeOffOutputsObject.h"
#include "testsupport/ScheduleFixture.h"
#include "testsupport/CutCaptions.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The event is delivered synchronously: the widget's handler has finished when this returns, so a
// test can check the result on the next line.
void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // A release reports no button as still held, while a press and a move both report the given
    // one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // A move has no button that caused it, so that argument is NoButton; the held state is what
    // tells a widget that the move belongs to a drag.
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A press at `from`, moves in steps to `to`, a release there.
void drag(QWidget* w, QPoint from, QPoint to)
{
    send(w, QEvent::MouseButtonPress, from);
    // Multiplying before dividing makes the last step land exactly on `to`: a vertical distance of
    // 40 gives offsets of 10, 20, 30 and 40.
    for (int i = 1; i <= 4; ++i)
        send(w, QEvent::MouseMove, from + (to - from) * i / 4);
    send(w, QEvent::MouseButtonRelease, to);
}

// With no move between press and release, this selects what lies at the point without dragging it.
void click(QWidget* w, QPoint at)
{
    send(w, QEvent::MouseButtonPress, at);
    send(w, QEvent::MouseButtonRelease, at);
}

// The pictures are for people to look at: the result of the save is not checked, so an unwritable
// folder fails no test.
void screenshot(QWidget& w, const char* name)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/site-issue-plan/");
    QDir().mkpath(folder);
    w.grab().save(folder + QLatin1String(name) + QStringLiteral(".png"));
}

// The program-wide printer writes to a PDF while it lives.
struct PdfPrinter {
    explicit PdfPrinter(QString file) : pdf(std::move(file))
    {
        // The program-wide setter takes a raw pointer and returns the former printer, which is
        // kept here so that it can be put back.
        previous = SetKELVRAPrinter(ScheduleFixture::officePrinter(pdf).release());
    }
    // Putting the former printer back hands over the one installed above, which is then deleted
    // here.
    ~PdfPrinter() { delete SetKELVRAPrinter(previous); }
    QString pdf;
    TKELVRAPrinter* previous = nullptr;
};

} // namespace

// One scenario on a single dialog, where later steps rely on earlier ones: the load table switched
// off through the menu is the one that must be absent from the printed page and from the stored
// layout.
TEST(TA3Dlg, TheWindowDragsATableResizesThePlanTogglesOptionsAndPrints)
{
    ComposerJob job;
    // Declared before the dialog, so it is destroyed after it and the PDF printer stays installed
    // for the dialog's whole life.
    PdfPrinter printer(job.folder.file(QStringLiteral("sheet.pdf")));
    TA3Dlg dialog(job.context, nullptr, ComposerJob::blocks(), ComposerJob::lists());
    // The dialog asks to be maximised when constructed; without clearing that state the fixed size
    // set next might not hold.
    dialog.setWindowState(Qt::WindowNoState);
    dialog.resize(1300, 950);
    dialog.show();
    // Lets the pending show and resize events be handled, so that the screen scale and paint size
    // read below belong to the shown window.
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Site Issue Plan Setup"));
    A3ComposerRules& rules = dialog.rules();
    ASSERT_GT(rules.ScreenScale(), 0);
    A3OverlayView* overlay = dialog.overlay();
    EXPECT_EQ(overlay->size(), rules.PaintSize());
    EXPECT_EQ(dialog.findChild<A3OverlayView*>(QStringLiteral("MoveCanvas")), overlay);

    // a table dragged by the mouse
    const TA3ScreenGraphic* table = isolate(rules, LoadTable);
    // The table was arranged through the rules alone, so the window is told to redraw before the
    // mouse is used on it.
    dialog.repaintSheet();
    // A copy of the rectangle, because the drag changes the graphic that `table` points to.
    const TRect before = table->DrawRect;
    const QPoint from = screenCentre(rules, *table);
    drag(overlay, from, from + QPoint(-50, 40));
    const double s = rules.ScreenScale();
    // The scale is screen pixels per sheet unit, so a distance in pixels is divided by it. At
    // 0.25, the 50 pixels to the left are 200 units, and the tolerance of 3 pixels is 12 units.
    EXPECT_NEAR(rules.Layout().LoadTableRect.Left, before.Left - 50 / s, 3 / s);
    EXPECT_NEAR(rules.Layout().LoadTableRect.Top, before.Top + 40 / s, 3 / s);
    EXPECT_EQ(rules.Layout().LoadTableRect.width(), before.width());

    // the plan, not to scale, resized at its bottom-right corner (a plan
    // lower than 1800 units cannot be resized at all)
    TA3ScreenGraphic* big = const_cast<TA3ScreenGraphic*>(firstOf(rules, Plan));
    // 2400 by 1800 puts the plan exactly at the lowest height that can be resized and gives it the
    // 4:3 shape that the diagonal drag below depends on.
    big->DrawRect = TRect{big->DrawRect.Left, big->DrawRect.Top, big->DrawRect.Left + 2400, big->DrawRect.Top + 1800};
    dialog.action({QStringLiteral("Show"), QStringLiteral("Plan to scale")})->trigger();
    EXPECT_FALSE(rules.Layout().ShowPlanToScale);
    // Looked up again after the option was toggled, rather than read through `big`, as a toggle
    // can rebuild the sheet's graphics.
    const TA3ScreenGraphic* plan = firstOf(rules, Plan);
    ASSERT_TRUE(plan && plan->AllowResize);
    const TRect planBefore = plan->DrawRect;
    // The plan's rectangle in overlay pixels at zoom 1; the corner to grab has to be given in
    // these, not in sheet units.
    const TRect onScreen = A3ComposerRules::SheetToScreen(planBefore, s, 1);
    // The plan is selected first, since the resize corner is tried on the selected graphic.
    click(overlay, screenCentre(rules, *plan));
    ASSERT_EQ(rules.Selected(), plan->ScreenSearchID);
    // One pixel in from the right and bottom edges, so that the point lies inside the rectangle.
    const QPoint corner(onScreen.Right - 1, onScreen.Bottom - 1);
    send(overlay, QEvent::MouseMove, corner);
    EXPECT_EQ(overlay->cursor().shape(), Qt::SizeFDiagCursor);
    // along the plan's own 4:3 diagonal
    drag(overlay, corner, corner + QPoint(60, 45));
    plan = firstOf(rules, Plan);
    EXPECT_NEAR(plan->DrawRect.width(), planBefore.width() + 60 / s, 3 / s) << "the corner follows the mouse";
    // A drag of 60 by 45 pixels has the same 4:3 proportion as the plan, so width and height call
    // for the same enlargement: the corner can follow the mouse while the shape is kept.
    EXPECT_NEAR(double(plan->DrawRect.width()) / plan->DrawRect.height(),
                double(planBefore.width()) / planBefore.height(), 0.01);
    // The left edge stays where it was, so the drag resized the plan and did not move it.
    EXPECT_EQ(plan->DrawRect.Left, planBefore.Left);
    // The layout, which is what gets stored, must agree with the rectangle being drawn.
    EXPECT_EQ(rules.Layout().PlanRect, plan->DrawRect);

    // options toggled through the menus
    QAction* loadTable = dialog.action({QStringLiteral("Show"), QStringLiteral("Load table")});
    ASSERT_TRUE(loadTable->isChecked());
    loadTable->trigger();
    EXPECT_FALSE(rules.Layout().ShowLoadTable);
    EXPECT_FALSE(loadTable->isChecked());
    QAction* member = dialog.action({QStringLiteral("Show"), QStringLiteral("Member schedule")});
    member->trigger();
    // Switching the member schedule off hides its whole menu and the bracket schedule option as
    // well. Hidden actions can still be found by their captions, so their visibility can be asked
    // for.
    EXPECT_FALSE(dialog.action({QStringLiteral("Member Schedule")})->isVisible());
    EXPECT_FALSE(dialog.action({QStringLiteral("Show"), QStringLiteral("Bracket schedule")})->isVisible());
    member->trigger();
    EXPECT_TRUE(dialog.action({QStringLiteral("Member Schedule")})->isVisible());

    // zoom through the buttons
    QPushButton* zoomIn = nullptr;
    // This button is found by its tool tip; the floor buttons further down are found by object
    // name.
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->toolTip() == QStringLiteral("Zoom In"))
            zoomIn = b;
    // Taken before the click, so that zoom 2 can be compared with it: both sides of the overlay
    // must double.
    const QSize one = overlay->size();
    ASSERT_NE(zoomIn, nullptr);
    zoomIn->click();
    EXPECT_EQ(rules.Zoom(), 2);
    EXPECT_EQ(overlay->size(), one * 2);
    screenshot(dialog, "composer-zoom2");

    // the floor buttons step to floor 2 and back; floor 1 keeps its table's place
    auto* next = dialog.findChild<QPushButton*>(QStringLiteral("btnNextFloor"));
    auto* previous = dialog.findChild<QPushButton*>(QStringLiteral("btnPreviousFloor"));
    ASSERT_TRUE(next && previous);
    EXPECT_EQ(next->toolTip(), QStringLiteral("Next floor"));
    EXPECT_FALSE(previous->isEnabled());
    // Remembered before leaving floor 1, to show that stepping to floor 2 and back leaves this
    // floor's layout untouched.
    const TRect tableAt = rules.Layout().LoadTableRect;
    next->click();
    EXPECT_EQ(rules.Floor(), 2);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(rules.Layout().ShowLoadTable) << "floor 2 has its own layout";
    previous->click();
    EXPECT_EQ(rules.Floor(), 1);
    EXPECT_EQ(rules.Layout().LoadTableRect, tableAt);
    EXPECT_FALSE(rules.Layout().ShowLoadTable);

    // printed on the office printer's queue
    {
        // Lives only for the print command, so the printed message must be the one text it
        // collects.
        ScriptedPrompts prompts;
        dialog.action({QStringLiteral("Print"), QStringLiteral("To Printer")})->trigger();
        EXPECT_EQ(prompts.texts(), QStringList{A3ComposerRules::PrintedMessage});
    }
    const QStringList pages = ScheduleFixture::pdfPages(printer.pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Job : "))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("PLAN J1")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("TABLE %1").arg(int(LoadTable)))) << "switched off";
    const QString info = ScheduleFixture::run(QStringLiteral("pdfinfo"), {printer.pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("(A3)"))) << info.toStdString();
    const QString rendered = job.folder.file(QStringLiteral("page"));
    // 20 dots per inch is enough to tell the page's orientation: a landscape A3 sheet comes out at
    // about 331 by 234 pixels.
    ScheduleFixture::run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                                                     printer.pdf, rendered});
    // pdftoppm adds the page number to the name it is given, so the only page ends in "-1.png".
    QImage page(rendered + QStringLiteral("-1.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height()) << "landscape";

    // closing stores the layout
    dialog.close();
    // Opened after the close, which writes the file. Keys begin with the floor number, so
    // "1/ShowLoadTable" is floor 1's option.
    QSettings ini(job.layoutFile(), QSettings::IniFormat);
    EXPECT_FALSE(ini.value(QStringLiteral("1/ShowLoadTable")).toBool());
}

TEST(TA3Dlg, KeysDeleteADetailAndThePopupsFollowTheSelection)
{
    ComposerJob job;
    TA3Dlg dialog(job.context, nullptr, ComposerJob::blocks(), ComposerJob::lists());
    dialog.setWindowState(Qt::WindowNoState);
    dialog.resize(1300, 950);
    dialog.show();
    QApplication::processEvents();
    A3ComposerRules& rules = dialog.rules();
    ScriptedPrompts prompts;
    // The return value is the number of details added. The call goes to the rules directly, which
    // is why the sheet is repainted by hand afterwards.
    ASSERT_EQ(rules.AddConnectionDetails({QStringLiteral("F26.WMF")}), 1);
    dialog.repaintSheet();
    click(dialog.overlay(), screenCentre(rules, *firstOf(rules, ConnDiagram)));
    EXPECT_EQ(rules.PopupKind(), 1);
    screenshot(dialog, "composer-selected");
    // The pop-up menus are reached by the same caption path as the main ones: "popup", then the
    // kind, then the item. Kind 1 is what the selected diagram has just reported.
    dialog.action({QStringLiteral("popup"), QStringLiteral("1"), QStringLiteral("Create Label for Diagram")})->trigger();
    EXPECT_EQ(allOf(rules, ConnLabel).size(), 1);
    dialog.showControls();
    EXPECT_TRUE(dialog.action({QStringLiteral("popup"), QStringLiteral("3"), QStringLiteral("Move to third page")})
                    ->isEnabled());
    // The diagram is selected again after its label was made, because Delete acts on the
    // selection.
    click(dialog.overlay(), screenCentre(rules, *firstOf(rules, ConnDiagram)));
    // the key reaches the window first, whichever control has the focus
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    auto* button = dialog.findChildren<QPushButton*>().value(0);
    ASSERT_NE(button, nullptr);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // Sent to a button, not to the dialog, so it has an effect only if the window takes keys ahead
    // of its controls.
    QApplication::sendEvent(button, &del);
    EXPECT_TRUE(allOf(rules, ConnDiagram).isEmpty());
    // Deleting the diagram takes its label along, and the next check shows that the user is asked
    // nothing.
    EXPECT_TRUE(allOf(rules, ConnLabel).isEmpty());
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// The real takeoff window: Print > Set Site Issue Plan opens the composer
// on the current floor; a table dragged there is in the job's ".TA3" after
// closing, and the plan view is back at its extents.
TEST(TA3Dlg, SetSiteIssuePlanOpensTheComposerFromTheTakeoffWindow)
{
    TakeoffProgramSetup::SetUp();
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(2, "", 0, true);
    TakeOffOutputsObject outputs;
    std::unique_ptr<TMainform> window;
    {
        // Collects any prompts raised while the window opens, apart from those the test examines
        // later.
        ScriptedPrompts none;
        window = std::make_unique<TMainform>();
        window->show();
        window->FormPaint();
    }
    QAction* set = nullptr;
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == QStringLiteral("Set Site Issue Plan"))
            set = a;
    ASSERT_NE(set, nullptr);
    const double extents = window->session().TakeoffData.GetScale();
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == QStringLiteral("Zoom &In")) {
            // Stops at the first match: if several actions carried this caption, triggering each
            // would zoom in more than once.
            a->trigger();
            break;
        }
    const double zoomed = window->session().TakeoffData.GetScale();
    // Without a changed scale here, the check after closing could not tell a restored view from
    // one that was never zoomed.
    ASSERT_NE(zoomed, extents) << "zoomed in before";
    TRect moved;
    int floorShown = 0;
    bool seen = false;
    // Queued before the menu action is triggered, because the modal dialog blocks that call. The
    // dialog's own event loop runs this callback, and the locals captured by reference are still
    // alive then.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TA3Dlg*>(QApplication::activeModalWidget());
        if (!dialog) {
            // Any other modal window is closed so that the blocked trigger returns; the test then
            // fails on `seen` instead of hanging.
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        seen = true;
        // the window settles at its maximised size first
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        A3ComposerRules& rules = dialog->rules();
        EXPECT_GT(rules.ScreenScale(), 0.05) << "fitted to the maximised window";
        floorShown = rules.Floor();
        const TA3ScreenGraphic* table = isolate(rules, JoistSpacing, QPoint(2500, 1800));
        // If the table is missing or empty, `moved` keeps its initial value and the width check
        // after the dialog has closed reports it.
        if (table && table->DrawRect.width() > 0) {
            dialog->repaintSheet();
            const QPoint from = screenCentre(rules, *table);
            drag(dialog->overlay(), from, from + QPoint(30, 30));
            // Copied out while the dialog is open, as the graphic belongs to the dialog's rules
            // and cannot be read after they are gone.
            moved = table->DrawRect;
        }
        screenshot(*dialog, "composer-takeoff");
        dialog->close();
    });
    ScriptedPrompts prompts;
    set->trigger();
    ASSERT_TRUE(seen) << prompts.texts().join(u'|').toStdString();
    EXPECT_TRUE(prompts.texts().filter(QStringLiteral("is not available yet")).isEmpty());
    EXPECT_EQ(floorShown, window->currentFloor());
    ASSERT_GT(moved.width(), 0) << "the joist spacing table is drawn";
    EXPECT_GT(moved.Left, 2500);
    QSettings ini(program.folder.file(QStringLiteral("Jobs/House.TA3")), QSettings::IniFormat);
    // The rectangle is stored as left, top, right and bottom parted by single spaces, so 2600,
    // 1900, 3600 and 2500 would read "2600 1900 3600 2500".
    EXPECT_EQ(ini.value(QStringLiteral("%1/JoistSpacingRect").arg(floorShown)).toString(),
              QStringLiteral("%1 %2 %3 %4").arg(moved.Left).arg(moved.Top).arg(moved.Right).arg(moved.Bottom))
        << ini.allKeys().join(u' ').toStdString();
    // back at the extents: the window's own Zoom > Extents changes nothing
    const double after = window->session().TakeoffData.GetScale();
    EXPECT_NE(after, zoomed);
    // Triggering every match is harmless here, since going to the extents twice gives the same
    // view as once.
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == QStringLiteral("&Extents"))
            a->trigger();
    EXPECT_DOUBLE_EQ(window->session().TakeoffData.GetScale(), after);
}

namespace {

// The save dialog of the PDF the printer object writes without a printer
// queue: a file in the folder, or nothing when the user cancels.
class PdfFileChooser final : public TakeoffFileChooser {
public:
    // Installs itself as the program's file chooser and keeps the former one, which the destructor
    // puts back.
    explicit PdfFileChooser(QString file) : m_file(std::move(file)) { m_previous = TakeoffDialogServices::install(this); }
    ~PdfFileChooser() override { TakeoffDialogServices::install(m_previous); }
    QString OpenJobFile(const QString&) override { return {}; }
    QString SaveJobFile(const QString&, const QString&) override { return {}; }
    QString SaveDrawingFile(const QString&, const QString&, const QString& Filter) override
    {
        // The filter is recorded even when the answer is a cancel, so a test can tell a cancelled
        // question from one never asked. An empty name stands for the cancel.
        asked << Filter;
        return cancel ? QString() : m_file;
    }
    QStringList asked;
    bool cancel = false;

private:
    QString m_file;
    TakeoffFileChooser* m_previous = nullptr;
};

} // namespace

// With no printer queue, Print > To Printer of the composer opened from the
// takeoff window as its first print command writes the sheet to the PDF
// the user names; it used to report an unexpected error, and so did a
// cancelled file name, which ends the print quietly.
TEST(TA3Dlg, ToPrinterWithoutAPrinterQueueWritesTheSheetToTheChosenPdf)
{
    // With a queue present the sheet would go to that printer and no file name would be asked for.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer queue";
    TakeoffProgramSetup::SetUp();
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1, "", 0, true);
    TakeOffOutputsObject outputs;
    // the program's own printer object, on the system's printing
    TKELVRAPrinter* previous = SetKELVRAPrinter(new TKELVRAPrinter());
    std::unique_ptr<TMainform> window;
    {
        ScriptedPrompts none;
        window = std::make_unique<TMainform>();
        window->show();
        window->FormPaint();
    }
    QAction* set = nullptr;
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == QStringLiteral("Set Site Issue Plan"))
            set = a;
    ASSERT_NE(set, nullptr);
    const QString pdf = program.folder.file(QStringLiteral("site issue plan.pdf"));
    // The cancelled pass comes first because it checks that no PDF exists; after the other pass
    // the file would already be there.
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "file name cancelled" : "file named");
        PdfFileChooser chooser(pdf);
        chooser.cancel = cancel;
        ScriptedPrompts prompts;
        QStringList printing;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<TA3Dlg*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (QWidget* other = QApplication::activeModalWidget())
                    other->close();
                return;
            }
            seen = true;
            dialog->action({QStringLiteral("Print"), QStringLiteral("To Printer")})->trigger();
            // Taken before the dialog closes, so only messages from the print command are
            // compared.
            printing = prompts.texts();
            dialog->close();
        });
        set->trigger();
        ASSERT_TRUE(seen) << prompts.texts().join(u'|').toStdString();
        // An exact list: the file name must be asked for once, and with the PDF filter.
        EXPECT_EQ(chooser.asked, QStringList{QStringLiteral("*.pdf")}) << "the file name is asked for";
        if (cancel) {
            EXPECT_TRUE(printing.isEmpty()) << printing.join(u'|').toStdString();
            EXPECT_FALSE(QFileInfo::exists(pdf));
        } else {
            EXPECT_EQ(printing, QStringList{A3ComposerRules::WrittenMessage.arg(pdf)});
            const QStringList pages = ScheduleFixture::pdfPages(pdf);
            ASSERT_EQ(pages.size(), 1);
            EXPECT_TRUE(pages.first().contains(QStringLiteral("MEMBER SCHEDULE"))) << pages.first().toStdString();
            EXPECT_TRUE(pages.first().contains(QStringLiteral("FLOOR JOIST PLAN"))) << pages.first().toStdString();
        }
    }
    // The window goes first, while the printer it may use still exists; only then is the former
    // printer put back and this one deleted.
    window.reset();
    delete SetKELVRAPrinter(previous);
}

TEST(TA3Dlg, TheWindowWaitsDisabledWhileTheDetailsProgramRuns)
{
    ComposerJob job;
    // A shell script plays the details program. It waits 0.3 seconds so that the disabled window
    // can be observed, writes two selected details, and removes the link file last, when the
    // selection is complete.
    job.folder.write(QStringLiteral("LumoraSpanza"),
                     "#!/bin/sh\ncd \"$(dirname \"$0\")\"\nsleep 0.3\n"
                     "printf '[Selected]\\r\\n1=F26.WMF\\r\\n2=F12.WMF\\r\\n' > SelectedConnection.DTA\n"
                     "rm -f ConnectionLink.Dta\n");
    // The script was written as an ordinary file and cannot be started without the execute
    // permission.
    QFile::setPermissions(job.folder.file(QStringLiteral("LumoraSpanza")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TA3Dlg dialog(job.context, nullptr, ComposerJob::blocks(), ComposerJob::lists());
    dialog.setWindowState(Qt::WindowNoState);
    dialog.resize(1300, 950);
    dialog.show();
    ScriptedPrompts prompts;
    dialog.action({QStringLiteral("Add"), QStringLiteral("Connection Detail...")})->trigger();
    // The command returns while the program is still running, so the disabled state can be seen
    // straight after the trigger.
    EXPECT_FALSE(dialog.isEnabled()) << "disabled while the program runs";
    QElapsedTimer clock;
    clock.start();
    // Events are handled in slices of up to 20 ms, for 8 seconds at most, so a window that stays
    // disabled fails the next check and does not hang the test.
    while (!dialog.isEnabled() && clock.elapsed() < 8000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_EQ(allOf(dialog.rules(), ConnDiagram).size(), 2);
    // The selection file must be gone once its two details are on the sheet.
    EXPECT_FALSE(job.folder.exists(QStringLiteral("SelectedConnection.DTA")));
    EXPECT_TRUE(prompts.texts().isEmpty());

    // a program that cannot be found: the window is enabled again at once
    QFile::remove(job.folder.file(QStringLiteral("LumoraSpanza")));
    dialog.action({QStringLiteral("Add"), QStringLiteral("Connection Detail...")})->trigger();
    EXPECT_TRUE(dialog.isEnabled());
    // The earlier run left no prompts, so this one comes from the failed start.
    EXPECT_EQ(prompts.texts().size(), 1);
}

TEST(TA3Dlg, SelectPrinterMakesTheChosenPrinterTheSiteIssuePlanPrinter)
{
    ComposerJob job;
    PdfPrinter printer(job.folder.file(QStringLiteral("sheet.pdf")));
    struct Scripted final : PrinterDialogService {
        // Empty at first, which the dialog sees as a cancelled choice; the test fills it in for
        // the second try.
        std::optional<QString> answer;
        std::optional<QString> choosePrinter(const QString&) override { return answer; }
    } dialogs;
    TA3Dlg dialog(job.context, nullptr, ComposerJob::blocks(), ComposerJob::lists());
    // Passed as a plain pointer; `dialogs` is declared before the dialog and therefore outlives
    // it.
    dialog.setPrinterDialogs(&dialogs);
    job.suite.PutA3Printer(QStringLiteral("Before"));
    dialog.action({QStringLiteral("Print"), QStringLiteral("Select Printer")})->trigger();
    EXPECT_EQ(job.suite.GetA3Printer(), QStringLiteral("Before")) << "cancelled";
    dialogs.answer = QStringLiteral("Print to File (PDF)");
    dialog.action({QStringLiteral("Print"), QStringLiteral("Select Printer")})->trigger();
    EXPECT_EQ(job.suite.GetA3Printer(), QStringLiteral("Print to File (PDF)"));
}

TEST(TA3Dlg, TheScheduleFontDialogRefusesSizesBelowSix)
{
    ComposerJob job;
    TA3Dlg dialog(job.context, nullptr, ComposerJob::blocks(), ComposerJob::lists());
    int size = 5;
    // Captures `size` by reference, so the same function answers 5 on the first trigger and 9 on
    // the second. The colour goes back through the reference parameter.
    dialog.chooseFont = [&](const QFont& current, QColor& colour) -> std::optional<QFont> {
        QFont f = current;
        f.setFamily(QStringLiteral("Courier"));
        f.setPointSize(size);
        colour = Qt::red;
        return f;
    };
    QAction* font = dialog.action({QStringLiteral("Member Schedule"), QStringLiteral("Font size for schedule...")});
    ASSERT_NE(font, nullptr);
    {
        ScriptedPrompts prompts;
        font->trigger();
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Font size should be equal to or greater than 6.")});
        // The refused size must not reach the layout either; the message alone would not prove
        // that.
        EXPECT_NE(dialog.rules().Layout().ScheduleFont.FR_size, 5);
    }
    size = 9;
    ScriptedPrompts prompts;
    font->trigger();
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(dialog.rules().Layout().ScheduleFont.FR_size, 9);
    // Red sits in the lowest byte of the stored value, so it is 0x0000FF, where the usual RGB
    // notation has 0xFF0000.
    EXPECT_EQ(dialog.rules().Layout().ScheduleFont.FR_Color, 0x0000FF) << "red as the settings keep colours";
}

// Opened as the takeoff window opens it, on an office's 1280 x 1024 screen:
// the window fills the screen and no more, the sheet preview takes most of
// it and every caption of its bar is whole; so too where the window system
// leaves the window at its own size rather than maximising it.
TEST(TA3Dlg, OpensFillingTheScreenWithAUsablePreview)
{
    ComposerJob job;
    for (const bool maximised : {true, false}) {
        SCOPED_TRACE(maximised ? "maximised" : "left at its own size");
        TA3Dlg dialog(job.context, nullptr, ComposerJob::blocks(), ComposerJob::lists());
        EXPECT_TRUE(dialog.windowState() & Qt::WindowMaximized);
        // Cleared only after the constructor's request to be maximised has been checked.
        if (!maximised)
            dialog.setWindowState(Qt::WindowNoState);
        dialog.show();
        QApplication::processEvents();
        // A second round, for events that were posted while the first was being handled.
        QApplication::processEvents();
        const QRect screen = dialog.screen()->availableGeometry();
        // The limits below are meant for this size, so the test needs a display whose whole 1280 x
        // 1024 area is available to windows.
        ASSERT_EQ(screen.size(), QSize(1280, 1024)) << "the office screen";
        EXPECT_TRUE(screen.contains(dialog.frameGeometry()))
            << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height();
        // the window's frame and the controls' bar aside, the preview has the
        // screen: more than three quarters of its width and half its height
        const QSize view = dialog.findChild<QScrollArea*>()->viewport()->size();
        // On this screen the preview must be wider than 960 pixels and, by the next check, higher
        // than 512.
        EXPECT_GT(view.width(), screen.width() * 3 / 4) << view.width();
        EXPECT_GT(view.height(), screen.height() / 2) << view.height();
        // the sheet is built for the preview it is shown in
        const QSize sheet = dialog.rules().PaintSize();
        EXPECT_TRUE(sheet.width() <= view.width() && sheet.height() <= view.height())
            << sheet.width() << "x" << sheet.height() << " in " << view.width() << "x" << view.height();
        // One side is enough, because a sheet of fixed proportions seldom fills both. In a view of
        // 1200 by 800, the sheet must be wider than 1080 or higher than 720.
        EXPECT_TRUE(sheet.width() > view.width() * 9 / 10 || sheet.height() > view.height() * 9 / 10)
            << sheet.width() << "x" << sheet.height() << " in " << view.width() << "x" << view.height();
        EXPECT_TRUE(cutCaptions(dialog).isEmpty()) << cutCaptions(dialog).join(u'|').toStdString();
    }
}
