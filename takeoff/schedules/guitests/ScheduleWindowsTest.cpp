/*
 * Tests the schedule viewer and the dialogs around it through live windows on a job written into a
 * program folder. A command that opens a modal window blocks until it closes, so answer() queues a
 * script that works the dialog from inside its event loop; the script copies what it sees into
 * locals, closes the dialog, and the test checks those locals afterwards. ScriptedPrompts supplies
 * replies to message boxes and keeps their texts. Results are also read back from the job data,
 * the saved files and, by way of pdfinfo and pdftotext, the printed PDFs.
 */
#include "takeoff/editor/TMainform.h"

#include "core/files/TKXIniFile.h"
#include "core/print/TKELVRAPrinter.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TVantreeAdditionalData.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "takeoff/schedules/TAdditionalItemsDlg.h"
#include "takeoff/schedules/TChangeTreatmentDlg.h"
#include "takeoff/schedules/TCostIncreaseDlg.h"
#include "model/member/TDesignData.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "takeoff/schedules/TScheduleDlg.h"
#include "takeoff/schedules/TSetDisplayOrderDlg.h"
#include "takeoff/schedules/TSelectItemsForSawDlg.h"
#include "takeoff/schedules/TEditOrderScheduleLengthsDlg.h"
#include "takeoff/schedules/TEditJoistsOrderLengthsDlg.h"
#include "takeoff/schedules/TSelectTimbeItemToAddDlg.h"
#include "testsupport/CutCaptions.h"

#include <QCheckBox>
#include <QComboBox>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <QProcess>

namespace {

// window is declared after program and is therefore destroyed before it, so the main window does
// not outlive the folder object it works on. It is a pointer because the job has to be written in
// the constructor body before the window is made.
struct OpenJob {
    TakeoffProgramFolder program;
    std::unique_ptr<TMainform> window;
    // floors walled floors with posts, then emptyFloors with nothing drawn
    explicit OpenJob(int floors = 2, int emptyFloors = 0)
    {
        TakeoffProgramSetup::SetUp();
        program.link(1, "LUMORA.EXE");
        program.job(floors, "BV", emptyFloors);
        // Takes the prompts raised while the window opens. It ends with the constructor, so a
        // ScriptedPrompts made by the test afterwards holds just the messages of the steps under
        // test.
        ScriptedPrompts none;
        window = std::make_unique<TMainform>();
        window->show();
        window->FormPaint();
    }
    QAction* action(const QString& text) const
    {
        // The text must match in full, the mnemonic's ampersand included, as in "Additional
        // &Items". The first match is taken, and null means that no action has the text.
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    // A reference to the window's own data, so a test sees what a dialog stored without loading
    // the job again.
    TTakeoffData& job() { return window->session().TakeoffData; }
};

// Runs the modal window the command opens through Script, from a zero-delay
// timer; a window of another kind is closed so that the test goes on.
template <class Dialog>
bool answer(const std::function<void(Dialog&)>& Script, const std::function<void()>& Command)
{
    bool seen = false;
    // A zero timer fires as soon as an event loop runs, which is the one the modal dialog starts
    // inside Command. The lambda refers to seen and Script, which live in this call, so Command
    // has to open a window that runs an event loop before it returns. Calls may be nested: a
    // script can open a second dialog with another answer(), and activeModalWidget() then gives
    // the inner one.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // Closing the wrong window lets Command return instead of waiting for ever; seen stays
        // false, and a caller that asserts on it fails.
        if (!dialog) {
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        seen = true;
        // Script has to end the dialog itself by OK, reject or close, or Command does not return.
        Script(*dialog);
    });
    Command();
    return seen;
}

void screenshot(QWidget& w, const char* name)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/schedule-windows/");
    QDir().mkpath(folder);
    w.grab().save(folder + QLatin1String(name) + QStringLiteral(".png"));
}

QStringList notAvailable(const ScriptedPrompts& prompts)
{
    return prompts.texts().filter(QStringLiteral("is not available yet"));
}

// An additional item (4 straps) on level 2 of the job in `folder`, so that
// its order schedule has rows of its own; the member schedule is built
// again.
bool addStraps(OpenJob& o, const QString& folder)
{
    TVantreeAdditionalData items;
    items.Load(folder, QStringLiteral("House"), 2);
    items.AddPointer(QStringLiteral("Straps"), QString(), QStringLiteral("ST-1"), 4, 1, 2.5, 0, false, true);
    // The rebuild comes after the items are on disk. A failed save returns false first, and the
    // callers assert on it, so that no test goes on with an order that lacks the straps.
    if (!items.Save(folder, QStringLiteral("House")))
        return false;
    o.window->RebuildMemberSchedule(true);
    return true;
}

// The controls the top panel shows (at least `least`), each inside the
// panel (and, with `window`, inside it) and apart from the others, and no
// caption of the dialog cut.
void expectTopPanelControlsApart(QDialog& d, QWidget* top, int least, QWidget* window = nullptr)
{
    QList<QWidget*> shown;
    // Direct children only: a control inside a nested panel lies within that panel and would count
    // as overlapping it. Hidden controls are left out, since those of another view may share a
    // place.
    for (QWidget* w : top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            shown.append(w);
    // A fatal check ends only this helper and not the test that called it. The minimum keeps the
    // loops below from passing on an empty panel.
    ASSERT_GE(shown.size(), least);
    for (int i = 0; i < shown.size(); ++i) {
        if (window) {
            // geometry() is relative to the parent panel, so the corner is mapped to window
            // coordinates before it is compared with the window's rectangle.
            const QRect inWindow(shown[i]->mapTo(window, QPoint(0, 0)), shown[i]->size());
            EXPECT_TRUE(window->rect().contains(inWindow)) << shown[i]->objectName().toStdString();
        }
        EXPECT_TRUE(top->rect().contains(shown[i]->geometry())) << shown[i]->objectName().toStdString();
        // Starting at i + 1 compares each pair once and no control with itself; five controls give
        // ten comparisons. Rectangles that merely touch, such as x 0 to 9 and x 10 to 19, do not
        // intersect.
        for (int j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << shown[i]->objectName().toStdString() << " " << shown[j]->objectName().toStdString();
    }
    EXPECT_TRUE(cutCaptions(d).isEmpty()) << cutCaptions(d).join(u'|').toStdString();
}

} // namespace

// The job has two floors and the viewer starts on the first, so one click on NextFloorBtn reaches
// floor 2. Freight typed there must be stored for floor 2 and leave floor 1 at zero.
TEST(ScheduleWindows, ViewScheduleStepsToFloorTwoAndTheJobKeepsItsFreight)
{
    OpenJob o;
    QAction* view = o.action(QStringLiteral("View Schedule"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(o.action(QStringLiteral("Show Actual Length")), nullptr);
    ScriptedPrompts prompts;
    QString title;
    // Starts at the value the test does not expect, so that the final check can pass only when the
    // script has really read the button.
    bool lastEnabledAtStart = true;
    int floor = 0;
    const bool seen = answer<TScheduleDlg>(
        [&](TScheduleDlg& d) {
            title = d.windowTitle();
            lastEnabledAtStart = d.findChild<QToolButton*>(QStringLiteral("LastFloorBtn"))->isEnabled();
            screenshot(d, "member-schedule");
            d.findChild<QToolButton*>(QStringLiteral("NextFloorBtn"))->click();
            floor = d.currentFloor();
            d.findChild<QLineEdit*>(QStringLiteral("ShippingCost"))->setText(QStringLiteral("125.50"));
            // An emptied discount has to be stored as 0, not refused.
            d.findChild<QLineEdit*>(QStringLiteral("DiscountEdit"))->setText(QString());
            d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        },
        [&] { view->trigger(); });
    ASSERT_TRUE(seen);
    EXPECT_EQ(title, QStringLiteral("Member Schedule"));
    EXPECT_FALSE(lastEnabledAtStart);
    EXPECT_EQ(floor, 2);
    EXPECT_DOUBLE_EQ(o.job().GetOrderScheduleShippingCost_(2), 125.5);
    EXPECT_DOUBLE_EQ(o.job().GetOrderScheduleShippingCost_(1), 0.0);
    EXPECT_DOUBLE_EQ(o.job().GetOrderScheduleDiscountCost(2), 0.0);
    EXPECT_TRUE(notAvailable(prompts).isEmpty()) << prompts.texts().join(" | ").toStdString();
}

// Features > "Show Actual Length" flips its check, and the schedule viewer
// opens with it.
TEST(ScheduleWindows, ShowActualLengthGoesToTheScheduleViewer)
{
    OpenJob o;
    QAction* item = o.action(QStringLiteral("Show Actual Length"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isChecked());   // off at start
    ScriptedPrompts prompts;
    // On first and then off, so both directions of the check are passed on to a newly opened
    // viewer. passed starts as the opposite of on and matches only if the script has read the
    // dialog.
    for (const bool on : {true, false}) {
        o.window->ShowActualLength1Click();
        EXPECT_EQ(item->isChecked(), on);
        bool passed = !on;
        ASSERT_TRUE(answer<TScheduleDlg>(
            [&](TScheduleDlg& d) {
                passed = d.showActualLength();
                d.reject();
            },
            [&] { o.window->ScheduleBtnClick(); }));
        EXPECT_EQ(passed, on);
    }
}

// The top panel's controls stand where its rules put them, apart from
// each other and inside the panel, in the member and the order view.
TEST(ScheduleWindows, TopPanelControlsStandApartInTheMemberAndOrderViews)
{
    OpenJob o;
    const QString folder = o.program.folder.path() + QStringLiteral("Jobs/");
    ASSERT_TRUE(addStraps(o, folder));
    ScriptedPrompts prompts;
    // Shown with show() and not exec(), so the geometry can be read straight from the test without
    // answer().
    TScheduleDlg d(o.window->session().DialogContext(1), false);
    d.show();
    QWidget* top = d.findChild<QWidget*>(QStringLiteral("TopPanel"));
    ASSERT_NE(top, nullptr);
    const auto apart = [&](const char* view) {
        SCOPED_TRACE(view);
        expectTopPanelControlsApart(d, top, 5);
    };
    const auto geometry = [&](const char* name) { return d.findChild<QWidget*>(QLatin1String(name))->geometry(); };
    apart("member");
    screenshot(d, "member-schedule-panel");
    // 10 pixels right of the last column of view buttons shown
    int column = geometry("MemberScheduleBtn").right();
    // QRect::right() is the last pixel inside, left + width - 1, so a button at x 5 that is 90
    // wide ends at 94. The layout rule's Right() is the edge one past that, hence the 1 taken off
    // here, and the checks below add 1 again before the gap.
    for (const char* b : {"CuttingScheduleBtn", "ItemsByOtherScheduleBtn", "ServiceScheduleBtn"})
        if (d.findChild<QWidget*>(QLatin1String(b))->isVisible())
            column = std::max(column, d.topPanel().view(ScheduleViewerRules::ScheduleView::ItemsByOther).Right() - 1);
    EXPECT_EQ(geometry("PrintCurrentBtn").left(), column + 1 + 10);
    EXPECT_EQ(geometry("PrintAllBtn").left(), geometry("PrintCurrentBtn").left());
    EXPECT_EQ(geometry("ShowCostsSelect").left(), geometry("PrintCurrentBtn").right() + 1 + 10);

    d.findChild<QRadioButton*>(QStringLiteral("OrderScheduleBtn"))->click();
    ASSERT_TRUE(d.findChild<QWidget*>(QStringLiteral("AdjustCostsBtn"))->isVisible());
    // The places checked below are those of a window wider than 800 pixels, so a narrower one
    // stops the test here.
    ASSERT_GT(d.width(), 800);
    EXPECT_EQ(geometry("AdjustCostsBtn").top(), 5);
    // A gap of 5 pixels here, against the 10 in the row checked above: with the nails list ending
    // at x 400 the button starts at 406.
    EXPECT_EQ(geometry("AdjustCostsBtn").left(), geometry("IncludeNailsSelect").right() + 1 + 5);
    EXPECT_EQ(geometry("ShippingCostPanel").left(), geometry("AdjustCostsBtn").left());
    EXPECT_EQ(geometry("ViewOrderScheduleType").left(), geometry("ShippingCostPanel").right() + 1 + 5);
    apart("order");
    screenshot(d, "order-schedule-panel");
    d.reject();
}

// On the 1280 x 1024 screen of an office, the schedule viewer opened from
// the takeoff window, with and without the cutting schedules' column of
// view buttons, lies within the screen in the member and the order view:
// every control of its top panel inside the window, apart from the others,
// its caption whole, and OK closes it.
TEST(ScheduleWindows, TheViewerFitsTheScreenWithEveryButtonWholeAndReachable)
{
    OpenJob o;
    const QString folder = o.program.folder.path() + QStringLiteral("Jobs/");
    ASSERT_TRUE(addStraps(o, folder));
    QAction* view = o.action(QStringLiteral("View Schedule"));
    ASSERT_NE(view, nullptr);
    // The limits tested hold for this screen size alone, so another one ends the test at once.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 1024));
    ScriptedPrompts prompts;
    for (const bool cutting : {false, true}) {
        SCOPED_TRACE(cutting ? "with the cutting schedule" : "without the cutting schedule");
        // Set before the viewer opens, which is how the script can expect the cutting button shown
        // or hidden from the start.
        o.window->session().SystemData->PutDetermineCuttingSchedule(cutting);
        // Neither Accepted (1) nor Rejected (0), so a script that did not get to the OK click is
        // noticed.
        int result = -1;
        ASSERT_TRUE(answer<TScheduleDlg>(
            [&](TScheduleDlg& d) {
                // The script can run before the window's pending show and layout events are
                // handled; they are worked off first so that the geometry is final.
                QApplication::processEvents();
                EXPECT_EQ(d.findChild<QWidget*>(QStringLiteral("CuttingScheduleBtn"))->isVisible(), cutting);
                QWidget* top = d.findChild<QWidget*>(QStringLiteral("TopPanel"));
                ASSERT_NE(top, nullptr);
                const auto fits = [&](const char* name) {
                    SCOPED_TRACE(name);
                    QApplication::processEvents();
                    const QRect screen = d.screen()->availableGeometry();
                    // frameGeometry() includes the title bar and borders, and availableGeometry()
                    // leaves out task bars, so this is stricter than comparing the client area
                    // with the whole screen.
                    EXPECT_TRUE(screen.contains(d.frameGeometry()))
                        << d.frameGeometry().x() << "," << d.frameGeometry().width() << " in " << screen.width();
                    // Given the dialog as window, the helper also requires each control to lie
                    // inside it, since a panel wider than the window would hide its right end.
                    expectTopPanelControlsApart(d, top, 8, &d);
                };
                fits("member");
                d.findChild<QRadioButton*>(QStringLiteral("OrderScheduleBtn"))->click();
                for (const char* b : {"CreateCSVFileBtn", "AdjustCostsBtn", "OKBtn", "PrintCurrentBtn"})
                    EXPECT_TRUE(d.findChild<QWidget*>(QLatin1String(b))->isVisible()) << b;
                fits("order");
                screenshot(d, cutting ? "order-schedule-1280-cutting" : "order-schedule-1280");
                d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
                // Read while the dialog still exists: click() has run the OK handler already, but
                // exec() returns only after this script.
                result = d.result();
            },
            [&] { view->trigger(); }));
        EXPECT_EQ(result, int(QDialog::Accepted));
    }
}

// First Cancel, then OK on the same job: the cancelled row must not reach the saved items while
// the second one must, together with the cost shown by the main window.
TEST(ScheduleWindows, AdditionalItemsAddedOnOkOnlyAndSavedWithTheJob)
{
    OpenJob o;
    QAction* items = o.action(QStringLiteral("Additional &Items"));
    ASSERT_NE(items, nullptr);
    const QString folder = o.program.folder.path() + QStringLiteral("Jobs/");
    const auto addRow = [](TAdditionalItemsDlg& d, const char* description) {
        // Tab 2 and grid(2) are the same page. AddRow appends, so the row to fill is the last one,
        // and setItem hands each new item to the table, which deletes the one it replaces.
        d.findChild<QTabWidget*>()->setCurrentIndex(2);
        d.AddRow(2);
        QTableWidget* g = d.grid(2);
        const int r = g->rowCount() - 1;
        g->setItem(r, 0, new QTableWidgetItem(QString::fromLatin1(description)));
        g->setItem(r, 1, new QTableWidgetItem(QStringLiteral("2.4")));
        g->setItem(r, 2, new QTableWidgetItem(QStringLiteral("3")));
        g->setItem(r, 3, new QTableWidgetItem(QStringLiteral("10")));
        g->setItem(r, 4, new QTableWidgetItem(QStringLiteral("st-1")));
    };
    ScriptedPrompts prompts;
    QString toggled = QStringLiteral("unset");
    // Cancel keeps the job's items as they were
    ASSERT_TRUE(answer<TAdditionalItemsDlg>(
        [&](TAdditionalItemsDlg& d) {
            addRow(d, "Cancelled");
            d.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
        },
        [&] { items->trigger(); }));
    // Loaded from disk into a separate object, so the check sees what was saved and not what the
    // window holds.
    TVantreeAdditionalData saved;
    saved.Load(folder, QStringLiteral("House"), 2);
    EXPECT_TRUE(saved.aditionalData().isEmpty());
    // the name typed before Cancel is a standard name all the same
    TKXIniFile::clearCache();
    EXPECT_TRUE(TKXIniFile(o.window->session().DataBaseSystemPath() + QStringLiteral("Additional Items.DTA"))
                    .ValueExists(QStringLiteral("Items"), QStringLiteral("Cancelled")));

    const QString costBefore = o.window->costLabel()->text();
    ASSERT_TRUE(answer<TAdditionalItemsDlg>(
        [&](TAdditionalItemsDlg& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Additional Order Items, ") + o.job().GetFloorLabel(1));
            addRow(d, "Straps");
            // "Show on Schedule" toggles by a click
            QTableWidget* g = d.grid(2);
            // A click is simulated by sending the grid's signal. The mark goes from X to empty,
            // which toggled records, and the second click sets it again, so the item is saved with
            // ShowOnMemberschedule true.
            const int r = g->rowCount() - 1;
            emit g->cellClicked(r, 5);
            toggled = g->item(r, 5)->text();
            emit g->cellClicked(r, 5);
            screenshot(d, "additional-items");
            d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        },
        [&] { items->trigger(); }));
    saved.Load(folder, QStringLiteral("House"), 2);
    ASSERT_EQ(saved.aditionalData().size(), 1);
    EXPECT_EQ(saved.aditionalData().at(0).Description, QStringLiteral("Straps"));
    EXPECT_EQ(saved.aditionalData().at(0).ProductCode, QStringLiteral("ST-1"));
    EXPECT_EQ(saved.aditionalData().at(0).Quantity, 3);
    EXPECT_EQ(saved.aditionalData().at(0).Floor, 1);
    EXPECT_EQ(toggled, QString());                        // "X" at first, toggled off and on again
    EXPECT_TRUE(saved.aditionalData().at(0).ShowOnMemberschedule);
    // the order now costs the straps: 2.4 m x 3 x $10
    EXPECT_NE(o.window->costLabel()->text(), costBefore);
    EXPECT_TRUE(o.window->costLabel()->text().contains(QStringLiteral("72.00")))
        << costBefore.toStdString() << " -> " << o.window->costLabel()->text().toStdString();
    EXPECT_TRUE(notAvailable(prompts).isEmpty());
    // the name is a standard name now, in the working and the shared folder
    const QString names = o.window->session().DataBaseSystemPath() + QStringLiteral("Additional Items.DTA");
    // The list was written by this program run; dropping the cached copy makes the check read the
    // file.
    TKXIniFile::clearCache();
    EXPECT_TRUE(TKXIniFile(names).ValueExists(QStringLiteral("Items"), QStringLiteral("Straps")));
}

// The standard-name list comes over the description cell chosen, as wide
// as the column; left, its new name goes into the cell and into both
// lists. The description column fills each grid.
TEST(ScheduleWindows, StandardNameListComesOverTheDescriptionCell)
{
    OpenJob o;
    ScriptedPrompts prompts;
    TAdditionalItemsDlg d(o.window->session().DialogContext(1));
    d.show();
    // hasFocus() is true only in the active window, so the dialog is made active here for the
    // focus checks further down.
    QApplication::setActiveWindow(&d);
    auto* pages = d.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    for (int page = 0; page < 6; ++page) {
        SCOPED_TRACE(page);
        pages->setCurrentIndex(page);
        QTableWidget* g = d.grid(page);
        int others = 0;
        // The widths from column 1 on are added up; column 0 must take the rest. In a viewport of
        // 600 pixels with 380 in the others it would be 220 wide.
        for (int c = 1; c < g->columnCount(); ++c)
            others += g->columnWidth(c);
        EXPECT_EQ(g->columnWidth(0) + others, g->viewport()->width());
    }
    EXPECT_EQ(d.nameList(0), nullptr);
    // the timber pages' cost type is chosen from the types they offer
    for (const auto& [page, column] : {std::pair{0, 5}, std::pair{1, 4}}) {
        QTableWidget* t = d.grid(page);
        ASSERT_GE(t->rowCount(), 1);
        // A text outside the offered types is put into the cell before the editor opens, to show
        // that the editor starts on an offered type and not on the typed one.
        t->setItem(0, column, new QTableWidgetItem(QStringLiteral("typed")));
        t->openPersistentEditor(t->item(0, column));
        auto* types = qobject_cast<QComboBox*>(t->indexWidget(t->model()->index(0, column)));
        ASSERT_NE(types, nullptr) << page;
        EXPECT_EQ(types->count(), 1);
        EXPECT_EQ(types->currentText(), QStringLiteral("Others"));
        // the choice goes into the cell when the editor is left
        t->itemDelegateForColumn(column)->setModelData(types, t->model(), t->model()->index(0, column));
        t->closePersistentEditor(t->item(0, column));
        EXPECT_EQ(t->item(0, column)->text(), QStringLiteral("Others"));
    }
    pages->setCurrentIndex(2);
    QTableWidget* g = d.grid(2);
    d.AddRow(2);
    // The page starts with one blank row, so the added one is row 1.
    ASSERT_EQ(g->rowCount(), 2);
    g->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Glue")));
    QComboBox* list = d.findChild<QComboBox*>(QStringLiteral("AddtionalItemsList"));
    ASSERT_EQ(list, d.nameList(2));
    EXPECT_TRUE(list->isVisible());   // over the new row's description
    d.NameListExit(2);
    g->setItem(1, 0, new QTableWidgetItem(QStringLiteral("Straps")));
    g->setCurrentCell(1, 3);
    EXPECT_FALSE(list->isVisible());   // not in the description column
    g->setCurrentCell(0, 0);
    ASSERT_TRUE(list->isVisible());
    // visualRect() is in viewport coordinates while the list's geometry is in those of its own
    // parent; the comparison holds because the cell is mapped to the grid's parent.
    const QRect cellRect = g->visualRect(g->model()->index(0, 0));
    EXPECT_EQ(list->geometry().topLeft(), g->viewport()->mapTo(g->parentWidget(), cellRect.topLeft()));
    EXPECT_EQ(list->width(), g->columnWidth(0));
    EXPECT_EQ(list->currentText(), QStringLiteral("Glue"));
    EXPECT_TRUE(list->hasFocus());
    screenshot(d, "additional-items-name-list");
    list->setCurrentText(QStringLiteral("Joist hangers"));
    // Moving the focus to the grid is what leaves the list: it hides itself and writes its text
    // into cell 0, 0, without NameListExit being called by the test.
    g->setFocus();   // the list is left
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("Joist hangers"));
    // the same row again brings no list; another row does
    g->setCurrentCell(0, 2);
    g->setCurrentCell(0, 0);
    EXPECT_FALSE(list->isVisible());
    g->setCurrentCell(1, 0);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->currentText(), QStringLiteral("Straps"));
    // findText() gives -1 when a text is missing, so 0 or more shows that the new name joined the
    // list.
    EXPECT_GE(list->findText(QStringLiteral("Joist hangers")), 0);
    d.NameListExit(2);   // left as it came: the cell keeps its text
    EXPECT_EQ(g->item(1, 0)->text(), QStringLiteral("Straps"));

    // "Supplied By Others" brings its list over every description cell
    pages->setCurrentIndex(3);
    QTableWidget* b = d.grid(3);
    QComboBox* others = d.findChild<QComboBox*>(QStringLiteral("AdditionalItemsByOtherList"));
    b->setCurrentCell(0, 1);
    // Column 1 first, so that going to column 0 is a change of cell; setting the cell that is
    // already current would send no signal.
    b->setCurrentCell(0, 0);
    ASSERT_TRUE(others->isVisible());
    EXPECT_GE(others->findText(QStringLiteral("Joist hangers")), 0);   // in both lists
    d.NameListExit(3);
    // The same row once more: on this page the list comes back, where page 2 kept it away.
    b->setCurrentCell(0, 1);
    b->setCurrentCell(0, 0);
    EXPECT_TRUE(others->isVisible());
    d.reject();
    TKXIniFile::clearCache();
    EXPECT_TRUE(TKXIniFile(o.window->session().DataBaseSystemPath() + QStringLiteral("Additional Items.DTA"))
                    .ValueExists(QStringLiteral("Items"), QStringLiteral("Joist hangers")));
}

// OK without any move still has to write the file, with the keys of the section in the order of
// the list. The sequence of both string lists is compared, so a missing, extra or exchanged wall
// type fails.
TEST(ScheduleWindows, SetDisplayOrderOfWallsWritesTheOrderFile)
{
    OpenJob o;
    QAction* order = o.action(QStringLiteral("Set Display Order of Walls"));
    ASSERT_NE(order, nullptr);
    ScriptedPrompts prompts;
    QStringList shown;
    ASSERT_TRUE(answer<TSetDisplayOrderDlg>(
        [&](TSetDisplayOrderDlg& d) {
            auto* list = d.findChild<QListWidget*>(QStringLiteral("ExternalList"));
            for (int i = 0; i < list->count(); ++i)
                shown.append(list->item(i)->text());
            screenshot(d, "wall-order");
            d.findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
        },
        [&] { order->trigger(); }));
    EXPECT_TRUE(shown.contains(QStringLiteral("BV")));
    TKXIniFile::clearCache();
    QStringList keys;
    TKXIniFile(o.program.folder.file(QStringLiteral("WallOrder.dta"))).ReadSection(QStringLiteral("ExternalWall"), keys);
    EXPECT_EQ(keys, shown);   // OK without a move names every wall type
    EXPECT_TRUE(notAvailable(prompts).isEmpty());
}

TEST(ScheduleWindows, CreateCsvFileWritesTheOrderOfTheFloorOnView)
{
    OpenJob o;
    const QString folder = o.program.folder.path() + QStringLiteral("Jobs/");
    TVantreeAdditionalData items;
    // Unlike in addStraps() the quantity is 0 here; the item is still expected as a line of the
    // CSV file.
    items.Load(folder, QStringLiteral("House"), 2);
    items.AddPointer(QStringLiteral("Straps"), QString(), QStringLiteral("ST-1"), 0, 1, 2.5, 0, false, true);
    ASSERT_TRUE(items.Save(folder, QStringLiteral("House")));
    // the order follows the job's member schedule
    o.window->RebuildMemberSchedule(true);
    ASSERT_FALSE(o.job().GetStartMemberSchedule().isEmpty());
    // The name is built from the job's folder, its file name and the label of floor 1, so for the
    // job House it is "House - ", the label and ".CSV". The folder is joined without a separator
    // and so has to end in one.
    const QString csv = o.window->session().SystemData->GetLastFilePath() +
                        o.window->session().SystemData->GetLastFileName() + QStringLiteral(" - ") +
                        o.job().GetFloorLabel(1) + QStringLiteral(".CSV");
    ScriptedPrompts prompts;
    int orderItems = -1;
    bool csvShown = false;
    ASSERT_TRUE(answer<TScheduleDlg>(
        [&](TScheduleDlg& d) {
            d.findChild<QRadioButton*>(QStringLiteral("OrderScheduleBtn"))->click();
            orderItems = int(d.orderList().size());
            auto* create = d.findChild<QPushButton*>(QStringLiteral("CreateCSVFileBtn"));
            csvShown = create->isVisibleTo(&d);
            screenshot(d, "order-schedule");
            create->click();
            d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        },
        [&] { o.action(QStringLiteral("View Schedule"))->trigger(); }));
    EXPECT_GE(orderItems, 1);
    EXPECT_TRUE(csvShown);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << csv.toStdString();
    // Splitting at the line feed leaves the carriage return at the end of each line, which is why
    // the expected texts carry one.
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines.at(0), QByteArray("JOB DESCRIPTION,\"Corner House\"\r"));
    EXPECT_EQ(lines.at(2), QByteArray("REFERENCE,\"R-17\"\r"));
    EXPECT_TRUE(lines.at(7).startsWith("ST-1,Straps,")) << lines.at(7).toStdString();
    EXPECT_EQ(prompts.texts().last(), QLatin1Char('"') + csv + QStringLiteral("\" has been saved."));
}

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    // A program that cannot be started or prints nothing gives an empty string, which the callers
    // have to expect. Waiting is limited to 30 seconds, and error output is not returned.
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& file)
{
    // The six characters of "Pages:" are cut off and the rest trimmed, so "Pages:          3"
    // gives 3. Without such a line, as for a file that does not exist, the answer is -1 and
    // matches no expected count.
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

} // namespace

// The sample job's order file, read as a spreadsheet reads it: only the
// four job values stand in quotes; the title line is written as printed.
TEST(ScheduleWindows, CreateCsvFileOfTheSampleJobQuotesOnlyTheJobValues)
{
    TakeoffProgramSetup::SetUp();
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.copyShippedData();
    const QString jobs = program.folder.path() + QStringLiteral("Jobs/");
    QDir().mkpath(jobs);
    const QDir sample(QStringLiteral(LUMORA_SOURCE_DIR "/data/Jobs"));
    for (const QString& name : sample.entryList({QStringLiteral("Sample House.*")}, QDir::Files)) {
        if (!name.endsWith(QLatin1String(".md"))) {
            ASSERT_TRUE(QFile::copy(sample.filePath(name), jobs + name));
        }
    }
    {
        // A session of its own records the sample job as the last file and saves that setting. The
        // block ends it before the main window is made, which then opens the job from the setting.
        TakeoffJobSession maker(program.folder.path());
        maker.SystemData->PutLastFileName(jobs, QStringLiteral("Sample House"));
        maker.SystemData->Save(program.folder.path(), nullptr);
    }
    std::unique_ptr<TMainform> window;
    {
        ScriptedPrompts none;
        window = std::make_unique<TMainform>();
        window->show();
        window->FormPaint();
        ASSERT_TRUE(none.texts().isEmpty()) << none.texts().join(u'|').toStdString();
    }
    ASSERT_EQ(window->session().ClientData.GetReference(), QStringLiteral("SAMPLE-1"));
    window->RebuildMemberSchedule(true);
    const QString csv = jobs + QStringLiteral("Sample House - ") + window->session().TakeoffData.GetFloorLabel(1)
                      + QStringLiteral(".CSV");
    QAction* view = nullptr;
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == QStringLiteral("View Schedule"))
            view = a;
    ASSERT_NE(view, nullptr);
    ScriptedPrompts prompts;
    ASSERT_TRUE(answer<TScheduleDlg>(
        [&](TScheduleDlg& d) {
            d.findChild<QRadioButton*>(QStringLiteral("OrderScheduleBtn"))->click();
            d.findChild<QPushButton*>(QStringLiteral("CreateCSVFileBtn"))->click();
            d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        },
        [&] { view->trigger(); }));
    ASSERT_TRUE(QFileInfo::exists(csv)) << prompts.texts().join(u'|').toStdString();
    // each line's fields as Python's csv module reads them, and whether a
    // field stood in quotes in the file
    const char* script = R"(
import csv, sys
with open(sys.argv[1], newline='', encoding='cp1252') as f:
    text = f.read()
for line, row in zip(text.split('\r\n'), csv.reader(text.split('\r\n'))):
    quoted = []
    rest = line
    for field in row:
        if rest.startswith('"'):
            quoted.append('Q')
            rest = rest[len(field) + 3:]
        else:
            quoted.append('-')
            rest = rest[len(field) + 1:]
    print('|'.join(row) + '#' + ''.join(quoted))
)";
    // The script goes along the raw line and the parsed fields together. A field that starts with
    // a quote takes its length + 3 characters (two quotes and the comma), another its length + 1.
    // REFERENCE,"SAMPLE-1" drops 9 + 1 characters, finds the quote next and prints
    // REFERENCE|SAMPLE-1#-Q. An empty line has no fields and prints a lone #. With -c the
    // arguments after the program text start at sys.argv[1], so the file comes last.
    const QString out = run(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script), csv});
    if (out.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    const QStringList rows = out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(rows.size(), 8) << out.toStdString();
    const TLumoraClientdata& client = window->session().ClientData;
    // The first six lines: four with the job's values in quotes, an empty one, and the title. In
    // the title the text after the comma begins with a blank, and neither part is quoted.
    EXPECT_EQ(rows.mid(0, 6),
              QStringList({QStringLiteral("JOB DESCRIPTION|") + client.GetJobName() + QStringLiteral("#-Q"),
                           QStringLiteral("BUILDER|") + client.GetBuilderName() + QStringLiteral("#-Q"),
                           QStringLiteral("REFERENCE|SAMPLE-1#-Q"),
                           QStringLiteral("ADDRESS|") + client.GetJobAddress() + QStringLiteral("#-Q"),
                           QStringLiteral("#"),
                           QStringLiteral("CUTTING SCHEDULE| ") + window->session().TakeoffData.GetFloorLabel(1)
                               + QStringLiteral("#--")}))
        << out.toStdString();
    EXPECT_TRUE(rows.at(6).startsWith(QStringLiteral("PRODUCT CODE|DESCRIPTION|SUPPLY LENGTH|NUMBER OF")));
    EXPECT_FALSE(rows.at(6).contains(u'Q'));
    for (const QString& row : rows.mid(7)) {
        if (row == QStringLiteral("#"))
            continue;   // what follows the last line's end
        // The marks come after the last #, so a # inside a field does no harm. There is one mark
        // for each field, so the length also shows that a line has at least four fields.
        const QString marks = row.section(u'#', -1);
        EXPECT_FALSE(marks.contains(u'Q')) << row.toStdString();
        EXPECT_GE(marks.size(), 4) << row.toStdString();
    }
    EXPECT_EQ(prompts.texts().last(), QLatin1Char('"') + csv + QStringLiteral("\" has been saved."));
}

TEST(ScheduleWindows, PrintCurrentAndPrintAllToAPdfPrinter)
{
    OpenJob o;
    const QString folder = o.program.folder.path() + QStringLiteral("Jobs/");
    ASSERT_TRUE(addStraps(o, folder));
    // Without cutting schedules Print All has just the member and order schedules to print, which
    // fixes the page count expected below.
    o.window->session().SystemData->PutDetermineCuttingSchedule(false);
    TKELVRAPrinter* printer = KELVRAPrinter();
    // The printer object is shared by the whole program, so its file name is noted here and put
    // back after use.
    const QString previous = printer->PDFFileName();
    const QString current = o.program.folder.file(QStringLiteral("current.pdf"));
    const QString all = o.program.folder.file(QStringLiteral("all.pdf"));
    ScriptedPrompts prompts;
    bool failedStillPrinting = true;
    ASSERT_TRUE(answer<TScheduleDlg>(
        [&](TScheduleDlg& d) {
            d.findChild<QRadioButton*>(QStringLiteral("OrderScheduleBtn"))->click();
            // The name is set before each print, so that every job goes to a file of its own.
            printer->SetPDFFileName(current);
            d.PrintCurrentBtnClick();
            printer->SetPDFFileName(all);
            d.PrintAllBtnClick();
            // a job that cannot be written is told and aborted, not left open
            printer->SetPDFFileName(o.program.folder.file(QStringLiteral("missing/current.pdf")));
            d.PrintCurrentBtnClick();
            // Read inside the script, right after the failed print, to show that the job was
            // aborted then and not by closing the window.
            failedStillPrinting = printer->Printing();
            printer->SetPDFFileName(previous);
            d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        },
        [&] { o.action(QStringLiteral("View Schedule"))->trigger(); }));
    printer->SetPDFFileName(previous);
    EXPECT_FALSE(printer->Printing());
    EXPECT_FALSE(failedStillPrinting);
    ASSERT_FALSE(prompts.texts().isEmpty());
    // The failed print is the last step that raises a message, so its text has to be the last one.
    EXPECT_TRUE(prompts.texts().last().startsWith(QStringLiteral("Printing failed: "))) << prompts.texts().join(" | ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(o.program.folder.file(QStringLiteral("missing/current.pdf"))));
    EXPECT_EQ(pdfPages(current), 1);
    EXPECT_TRUE(run(QStringLiteral("pdftotext"), {current, QStringLiteral("-")}).contains(QStringLiteral("Straps")));
    // member and order schedule of the floor with members (the second has
    // none and prints nothing), and no blank page at the end
    EXPECT_EQ(pdfPages(all), 2) << prompts.texts().join(" | ").toStdString();
    // pdftotext ends each page with a form feed, so two pages split into three parts of which the
    // last is empty; hence at least 2 and not exactly 2.
    const QStringList pages = run(QStringLiteral("pdftotext"), {all, QStringLiteral("-")}).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("MEMBER SCHEDULE"))) << pages.at(0).toStdString();
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("Straps")));   // floor 1's order from the list on view
}

// A floor without members prints no member, order or cutting page: every
// page of Print All has something on it.
TEST(ScheduleWindows, PrintAllPrintsNoPageForAFloorWithoutMembers)
{
    // One walled floor and one empty one; with the cutting schedule on, three pages for the first
    // floor are expected and none for the second.
    OpenJob o(1, 1);
    ASSERT_TRUE(addStraps(o, o.program.folder.path() + QStringLiteral("Jobs/")));
    ASSERT_FALSE(o.job().GetStartMemberSchedule().isEmpty());
    o.window->session().SystemData->PutDetermineCuttingSchedule(true);
    TKELVRAPrinter* printer = KELVRAPrinter();
    const QString previous = printer->PDFFileName();
    const QString all = o.program.folder.file(QStringLiteral("all.pdf"));
    ScriptedPrompts prompts;
    ASSERT_TRUE(answer<TScheduleDlg>(
        [&](TScheduleDlg& d) {
            printer->SetPDFFileName(all);
            d.PrintAllBtnClick();
            printer->SetPDFFileName(previous);
            d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        },
        [&] { o.action(QStringLiteral("View Schedule"))->trigger(); }));
    printer->SetPDFFileName(previous);
    // the member, order and cutting schedules of the first floor only
    EXPECT_EQ(pdfPages(all), 3) << prompts.texts().join(" | ").toStdString();
    QStringList pages = run(QStringLiteral("pdftotext"), {all, QStringLiteral("-")}).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();   // what follows the last page's form feed
    ASSERT_EQ(pages.size(), 3);
    for (int p = 0; p < pages.size(); ++p)
        EXPECT_FALSE(pages.at(p).trimmed().isEmpty()) << "page " << p + 1;
}

namespace {

// The save dialog of a PDF: the file named in the job's folder.
class PdfFileChooser final : public TakeoffFileChooser {
public:
    // Installs itself and keeps the chooser that was there, which the destructor puts back.
    // Objects of this class therefore have to end in the reverse order of their making, as locals
    // do.
    explicit PdfFileChooser(QString file) : m_file(std::move(file)) { m_previous = TakeoffDialogServices::install(this); }
    ~PdfFileChooser() override { TakeoffDialogServices::install(m_previous); }
    // Both job file questions answer with an empty name; the test needs the drawing file question
    // alone.
    QString OpenJobFile(const QString&) override { return {}; }
    QString SaveJobFile(const QString&, const QString&) override { return {}; }
    QString SaveDrawingFile(const QString&, const QString& InitialName, const QString&) override
    {
        // The proposed name is noted so that the test can check both its ending and how often the
        // question came.
        asked << InitialName;
        return m_file;
    }
    QStringList asked;

private:
    QString m_file;
    TakeoffFileChooser* m_previous = nullptr;
};

} // namespace

// With no printer queue "Print All" goes to a PDF file that the user names
// beside the job, through the window's printer object.
TEST(ScheduleWindows, PrintAllWritesAPdfFileWithNoPrinterQueue)
{
    // With a printer queue Print All need not ask for a file, so the test is skipped on such a
    // machine.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer queue";
    OpenJob o;
    const QString folder = o.program.folder.path() + QStringLiteral("Jobs/");
    ASSERT_TRUE(addStraps(o, folder));
    o.window->session().SystemData->PutDetermineCuttingSchedule(false);
    // the program's own printer object, on the system's printing
    TKELVRAPrinter* previous = SetKELVRAPrinter(new TKELVRAPrinter());
    const QString file = folder + QStringLiteral("schedule.pdf");
    PdfFileChooser chooser(file);
    ScriptedPrompts prompts;
    TKELVRAPrinter* whileOpen = nullptr;
    ASSERT_TRUE(answer<TScheduleDlg>(
        [&](TScheduleDlg& d) {
            whileOpen = KELVRAPrinter();
            d.PrintAllBtnClick();
            d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        },
        [&] { o.action(QStringLiteral("View Schedule"))->trigger(); }));
    TKELVRAPrinter* after = KELVRAPrinter();
    EXPECT_EQ(whileOpen, after);   // the window's printer, still the program's
    EXPECT_FALSE(after->Printing());
    // SetKELVRAPrinter() hands back the printer it replaces. Restoring the earlier one therefore
    // returns the object made with new above, and that is what gets deleted.
    delete SetKELVRAPrinter(previous);
    // One question for the whole of Print All, though two schedules are printed.
    ASSERT_EQ(chooser.asked.size(), 1) << prompts.texts().join(" | ").toStdString();
    EXPECT_TRUE(chooser.asked.first().endsWith(QStringLiteral(".pdf")));
    // the member and order schedules of the one floor with members
    EXPECT_EQ(pdfPages(file), 2) << prompts.texts().join(" | ").toStdString();
    EXPECT_TRUE(prompts.texts().filter(QStringLiteral("Printing failed")).isEmpty());
}

// The printer the caller hands in is the program's while the window is
// open; the one before is back afterwards and the caller's is not freed.
TEST(ScheduleWindows, TheCallersPrinterIsTheProgramsWhileTheWindowIsOpen)
{
    OpenJob o;
    TKELVRAPrinter* before = KELVRAPrinter();
    // A local object: if the viewer took ownership and freed it, its end here would free it a
    // second time.
    TKELVRAPrinter mine;
    // The context is taken from the session and only its printer is exchanged. To hand in this
    // context the test calls ShowScheduleDlg itself instead of going through the menu command.
    TakeoffDialogContext context = o.window->session().DialogContext(1);
    context.Printer = &mine;
    TKELVRAPrinter* whileOpen = nullptr;
    ScriptedPrompts prompts;
    ASSERT_TRUE(answer<TScheduleDlg>(
        [&](TScheduleDlg& d) {
            whileOpen = KELVRAPrinter();
            d.reject();
        },
        [&] { EXPECT_FALSE(TakeoffDialogServices::orderDialogs().ShowScheduleDlg(context, false)); }));
    EXPECT_EQ(whileOpen, &mine);
    EXPECT_EQ(KELVRAPrinter(), before);
}

TEST(ScheduleWindows, AdjustCostsGivesEveryItemTheOverallIncreaseAndTheFloorKeepsIt)
{
    OpenJob o;
    const QString folder = o.program.folder.path() + QStringLiteral("Jobs/");
    ASSERT_TRUE(addStraps(o, folder));
    TLumoraClientdata& client = o.window->session().ClientData;
    // Both start above zero so that the later zeros show that the overall increase replaced them.
    client.PutTimberCostIncrease(5);
    client.PutMetalCostIncrease(3);
    ScriptedPrompts prompts;
    QList<double> percentages;
    bool cancelledKept = false;
    ASSERT_TRUE(answer<TScheduleDlg>(
        [&](TScheduleDlg& d) {
            d.findChild<QRadioButton*>(QStringLiteral("OrderScheduleBtn"))->click();
            // Cancel changes nothing
            answer<TCostIncreaseDlg>([](TCostIncreaseDlg& c) { c.reject(); }, [&] { d.AdjustCostsBtnClick(); });
            // The start value is still there and no overall increase has been set; read between
            // the two dialogs, before the second one changes it.
            cancelledKept = client.GetTimberCostIncrease() == 5 && client.GetOverAllCostIncrease() == 0;
            answer<TCostIncreaseDlg>(
                [](TCostIncreaseDlg& c) {
                    // The second button of the group is the one for a single increase on all
                    // items; findChildren() lists them in the order they were made.
                    c.findChild<QRadioButton*>()->parentWidget()->findChildren<QRadioButton*>().at(1)->click();
                    c.findChild<QLineEdit*>(QStringLiteral("OverallcostincreaseEdit"))->setText(QStringLiteral("10"));
                    screenshot(c, "cost-increase");
                    c.accept();
                },
                [&] { d.AdjustCostsBtnClick(); });
            for (const TOrderList& i : d.orderList())
                percentages.append(i.PercentageIncrease);
            d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        },
        [&] { o.action(QStringLiteral("View Schedule"))->trigger(); }));
    EXPECT_TRUE(cancelledKept);
    EXPECT_DOUBLE_EQ(client.GetOverAllCostIncrease(), 10);
    EXPECT_DOUBLE_EQ(client.GetTimberCostIncrease(), 0);
    EXPECT_DOUBLE_EQ(client.GetMetalCostIncrease(), 0);
    // Without this check the loop would pass on an empty list.
    ASSERT_FALSE(percentages.isEmpty());
    for (double p : percentages)
        EXPECT_DOUBLE_EQ(p, 10);
    // OK stored the floor's item increases with the job
    ASSERT_EQ(o.job().GetNumOrderScheduleCostIncrease(1), percentages.size());
    QString label;
    double percentage = 0, cost = 0, unit = 0;
    bool yard = false, saw = false, set = false;
    // The record is returned through the arguments after index 0 and floor 1; the percentage is
    // the one compared.
    o.job().GetOrderScheduleCostIncrease(0, 1, label, percentage, cost, unit, yard, saw, set);
    EXPECT_DOUBLE_EQ(percentage, 10);
}

TEST(ScheduleWindows, AMemberRowTakesTheOverRideOrderLengthTyped)
{
    OpenJob o;
    TTakeoffElementData& elements = o.job().GetElementData();
    TElemenData beam = TTakeoffElementData::newElementRecord(true);
    beam.Mark = QStringLiteral("B1");
    beam.Material = QStringLiteral("MGP10");
    beam.Depth = QStringLiteral("240");
    beam.Width = QStringLiteral("45");
    qint32 last = 100;
    // AddElementPtr returns the record kept in the job, not the local beam, so the override set by
    // the viewer can be read through it.
    TElemenData* record = elements.AddElementPtr(*elements.GetFloorBeamstartPtr(1), &beam, -1, last, true, 1);
    TSchedulePointer node;
    node.Mark = QStringLiteral("B1");
    node.Floor = 1;
    node.ProgramGeneratedSupplyList_ = QStringList{QStringLiteral("4.8")};
    TSchedulePointer empty;
    empty.Mark = QStringLiteral("B1");
    empty.Floor = 1;
    // The heading is row 0 of the schedule, so row 1 is the entry without a program length and row
    // 2 the one with 4.8. Both carry the mark B1 and so refer to the same member.
    o.job().PutStartMemberSchedule({empty, node});

    // Queues the answer to the next input dialog; it has to be called just before the click, since
    // the dialog blocks. text is copied as a pointer, which is enough for a string literal such as
    // the one passed here.
    const auto typeLength = [](const char* text) {
        QTimer::singleShot(0, [text] {
            if (auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                input->setTextValue(QString::fromLatin1(text));
                input->accept();
            }
        });
    };
    QString asked;
    bool emptyChanged = true, changed = false, same = true;
    bool useAfterNew = false, useAfterSame = true;
    double lengthAfterNew = 0, lengthAfterSame = 1;
    ScriptedPrompts prompts({mrYes, mrYes});
    ASSERT_TRUE(answer<TScheduleDlg>(
        [&](TScheduleDlg& d) {
            emptyChanged = d.MemberRowClicked(1);   // no program length: nothing to replace
            QTimer::singleShot(0, [&] {
                if (auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                    asked = input->windowTitle() + QLatin1Char('|') + input->labelText();
                    input->setTextValue(QStringLiteral("5.4"));
                    input->accept();
                }
            });
            changed = d.MemberRowClicked(2);
            // Noted between the two clicks, as the second one clears both fields again.
            useAfterNew = record->UseOverRideOrderLength;
            lengthAfterNew = record->OverRideOrderLength_;
            // 0.00005 m off the program's 4.8, near enough to count as the same length, so the
            // click reports a change but the override is switched off and its length set to 0.
            typeLength("4.80005");
            same = d.MemberRowClicked(2);
            useAfterSame = record->UseOverRideOrderLength;
            lengthAfterSame = record->OverRideOrderLength_;
            d.reject();
        },
        [&] { o.action(QStringLiteral("View Schedule"))->trigger(); }));
    EXPECT_FALSE(emptyChanged);
    EXPECT_EQ(asked, QStringLiteral("Enter New Order Length|Enter length to replace the program generated length of 4.80m."));
    EXPECT_TRUE(changed);
    EXPECT_TRUE(useAfterNew);
    EXPECT_DOUBLE_EQ(lengthAfterNew, 5.4);
    // the program's own length clears the override
    EXPECT_TRUE(same);
    EXPECT_FALSE(useAfterSame);
    EXPECT_EQ(lengthAfterSame, 0);
}

TEST(ScheduleWindows, SawSelectionKeepsAMemberWithHolesAndStoresOnOkOnly)
{
    OpenJob o;
    TSchedulePointer node;
    node.Mark = QStringLiteral("B1");
    node.Floor = 1;
    node.SizeOK = true;
    node.SizeStr = QStringLiteral("240x45 MGP10");
    node.ProgramGeneratedSupplyList_ = QStringList{QStringLiteral("4.8")};
    node.NewSupplyList.append(TSupplyListRecord());
    // The hole text is what makes B1 a member with penetrations, which the dialog insists on
    // cutting by the saw.
    node.NewSupplyList.last().SquareHoleStr_ = QStringLiteral("1/100x100");
    o.job().PutStartMemberSchedule({node});
    // The job file does not exist at first, so its presence later tells that the job was saved.
    const QString tad = o.program.jobFile(".TAD");
    ScriptedPrompts prompts;
    int rows = -1;
    bool reticked = false, stillOpen = false, savedAfterCancel = true;
    ASSERT_TRUE(answer<TScheduleDlg>(
        [&](TScheduleDlg& d) {
            // Cancel writes nothing
            answer<TSelectItemsForSawDlg>([](TSelectItemsForSawDlg& s) { s.reject(); },
                                          [&] { d.SelectItemsforSawBtnClick(); });
            savedAfterCancel = QFileInfo::exists(tad) || o.job().GetNumberofItemsTOBeCutBySaw(1) != 0;
            answer<TSelectItemsForSawDlg>(
                [&](TSelectItemsForSawDlg& s) {
                    QTableWidget* g = s.membersGrid();
                    rows = g->rowCount();
                    // Unticking the member and pressing OK has to bring the message, leave the
                    // dialog open and tick the row again; the second OK then goes through.
                    g->item(0, 2)->setCheckState(Qt::Unchecked);
                    s.OkBtnClick();
                    // result() is 0 both before an answer and after a rejection, so visibility is
                    // checked as well.
                    stillOpen = s.isVisible() && s.result() == 0;
                    reticked = g->item(0, 2)->checkState() == Qt::Checked;
                    qobject_cast<QComboBox*>(g->cellWidget(0, 3))->setCurrentText(QStringLiteral("Next 100mm"));
                    screenshot(s, "saw");
                    s.OkBtnClick();
                },
                [&] { d.SelectItemsforSawBtnClick(); });
            d.reject();
        },
        [&] { o.action(QStringLiteral("View Schedule"))->trigger(); }));
    EXPECT_FALSE(savedAfterCancel);
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(reticked);
    ASSERT_FALSE(prompts.texts().isEmpty());
    EXPECT_EQ(prompts.texts().first(), QStringLiteral("\"B1\" has penetrations and must be cut by the saw"));
    ASSERT_EQ(o.job().GetNumberofItemsTOBeCutBySaw(1), 1);
    EXPECT_EQ(o.job().GetItemsTOBeCutBySawMark(1, 0), QStringLiteral("B1"));
    EXPECT_EQ(o.job().GetItemsTOBeCutBySawCutTo(1, 0), Next_100_mm_);
    EXPECT_TRUE(QFileInfo::exists(tad));   // saved on OK
}

TEST(ScheduleWindows, ChangeTreatmentClassTreatsTheFloorsMembersAndTheirDesignMarks)
{
    OpenJob o;
    o.window->session().ClientData.PutState(NSW);
    TTakeoffElementData& elements = o.job().GetElementData();
    TElemenData beam = TTakeoffElementData::newElementRecord(true);
    beam.Mark = QStringLiteral("B1");
    beam.Material = QStringLiteral("MGP10");
    qint32 last = 100;
    TElemenData* record = elements.AddElementPtr(*elements.GetFloorBeamstartPtr(1), &beam, -1, last, true, 1);
    // B1 has its design mark; B2 none
    beam.Mark = QStringLiteral("B2");
    // The same local record is added again under another mark, which relies on AddElementPtr
    // storing a copy. The two returned pointers stand for separate members of floor 1.
    TElemenData* undesigned = elements.AddElementPtr(*elements.GetFloorBeamstartPtr(1), &beam, -1, last, true, 1);
    TLumoraSystemData& settings = *o.window->session().SystemData;
    {
        // Puts a design record for B1 on disk before the viewer opens; the inner block ends the
        // object so that the later check has to load it afresh.
        TDesignData stored;
        stored.InitDesignRecord();
        stored.PutMark(QStringLiteral("B1"));
        stored.PutTimber(QStringLiteral("Radiata Pine"));
        ASSERT_TRUE(stored.SaveMark(settings.GetLastFilePath(), settings.GetLastFileName(), o.program.folder.path()));
    }
    ScriptedPrompts prompts;
    ASSERT_TRUE(answer<TScheduleDlg>(
        [&](TScheduleDlg& d) {
            answer<TChangeTreatmentDlg>(
                [](TChangeTreatmentDlg& t) {
                    t.findChild<QCheckBox*>(QStringLiteral("LOSPTreatedEdit"))->setChecked(true);
                    t.findChild<QComboBox*>(QStringLiteral("TreatmentclassSelect"))->setCurrentText(QStringLiteral("H3"));
                    screenshot(t, "change-treatment");
                    t.accept();
                },
                [&] { d.ChangeTreatmentClassBtnClick(); });
            d.reject();
        },
        [&] { o.action(QStringLiteral("View Schedule"))->trigger(); }));
    // the supplier file names no availability for the timber: every state has it
    EXPECT_TRUE(record->LOSPTreaded);
    // H3 was chosen and is stored as 1; H2 is 0, as the timber picker's test shows.
    EXPECT_EQ(record->TreatmentClass, 1);
    EXPECT_TRUE(undesigned->LOSPTreaded);
    TDesignData design;
    // Read back from the file: the treatment must be there, and the timber set before must have
    // survived the rewriting.
    ASSERT_TRUE(design.LoadMark(mct_Australia, settings.GetLastFilePath(), settings.GetLastFileName(),
                                o.program.folder.path(), QStringLiteral("B1")));
    EXPECT_TRUE(design.GetDesignDataRecord().LOSPTreated);
    EXPECT_EQ(design.GetTreatmentclass(), 1);
    EXPECT_EQ(design.GetTimber(), QStringLiteral("Radiata Pine"));
    // no design mark is made up for the member without one
    EXPECT_FALSE(design.CheckMarkExists(settings.GetLastFilePath(), settings.GetLastFileName(), QStringLiteral("B2"),
                                        false));
}

TEST(ScheduleWindows, AnOrderRowOpensItsEditorAndTheFloorKeepsThePriceAndGroups)
{
    OpenJob o;
    const QString folder = o.program.folder.path() + QStringLiteral("Jobs/");
    ASSERT_TRUE(addStraps(o, folder));
    ScriptedPrompts prompts({mrYes});
    bool refusedTwice = false, opened = false;
    QString label;
    ASSERT_TRUE(answer<TScheduleDlg>(
        [&](TScheduleDlg& d) {
            d.findChild<QRadioButton*>(QStringLiteral("OrderScheduleBtn"))->click();
            // Row 1 is the first item under the heading, here the straps. Two refusals are checked
            // in turn: the page for grouped lengths jumps back to page 0, and OK with both a
            // percentage and a unit cost keeps the dialog open.
            answer<TEditOrderScheduleLengthsDlg>(
                [&](TEditOrderScheduleLengthsDlg& e) {
                    opened = true;
                    label = e.findChild<QLabel*>(QStringLiteral("ScreenMaterialLabel"))->text();
                    // an additional item has no lengths to group
                    e.findChild<QTabWidget*>()->setCurrentIndex(1);
                    const bool back = e.findChild<QTabWidget*>()->currentIndex() == 0;
                    e.percentage()->setText(QStringLiteral("10"));
                    e.unitCost()->setText(QStringLiteral("3"));
                    e.OkBtnClick();   // two prices: refused, still open
                    refusedTwice = back && e.result() == 0;
                    // A unit cost of 0 counts as not given, so the 10 percent is the single price
                    // option left and OK goes through.
                    e.unitCost()->setText(QStringLiteral("0"));
                    screenshot(e, "edit-order-lengths");
                    e.OkBtnClick();
                },
                [&] { d.OrderRowClicked(1); });
            d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        },
        [&] { o.action(QStringLiteral("View Schedule"))->trigger(); }));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(refusedTwice);
    EXPECT_EQ(label, QStringLiteral("Straps"));
    ASSERT_GE(prompts.texts().size(), 2);
    EXPECT_EQ(prompts.texts().at(0), QStringLiteral("You can only modify the order lengths for timber."));
    EXPECT_TRUE(prompts.texts().at(1).startsWith(QStringLiteral("You have entered more than one price increase option.")));
    // the item's increase is the floor's stored adjustment
    QString stored;
    double percentage = 0, cost = 0, unit = 0;
    bool yard = false, saw = false, set = false;
    ASSERT_GE(o.job().GetNumOrderScheduleCostIncrease(1), 1);
    o.job().GetOrderScheduleCostIncrease(0, 1, stored, percentage, cost, unit, yard, saw, set);
    EXPECT_DOUBLE_EQ(percentage, 10);
}

TEST(ScheduleWindows, GroupedLengthsAreStoredWithTheFloorAndShownAgain)
{
    OpenJob o;
    TOrderList item;
    item.ISTimber_ = true;
    item.MaterialLabel_ = QStringLiteral("90x45 MGP10");
    item.Material_ = QStringLiteral("MGP10");
    item.ProgramGeneratedList = {QStringLiteral("2.4,4")};
    const TakeoffDialogContext context = o.window->session().DialogContext(1);
    ScriptedPrompts prompts({mrNo, mrNo});
    {
        TEditOrderScheduleLengthsDlg e(context, item, 1);
        // the program's line, in a grid as tall as its one row
        QTableWidget* program = e.programLengths();
        ASSERT_EQ(program->rowCount(), 1);
        EXPECT_EQ(program->item(0, 0)->text(), QStringLiteral("2.4"));
        EXPECT_EQ(program->item(0, 1)->text(), QStringLiteral("4"));
        EXPECT_EQ(program->size(), QSize(146, 22));
        e.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        e.show();
        EXPECT_GE(program->viewport()->height(), program->rowHeight(0));   // the row shows whole
        screenshot(e, "order-lengths-groups");
        // The line "2.4,4" is spread into one entry for each piece, which makes four.
        ASSERT_EQ(e.availableList()->count(), 4);
        // Each click takes the first entry into the group being made, so two clicks give 2.4 + 2.4
        // = 4.80. With a number of 2 the group is made twice and uses 2 x 2 = 4 pieces, all that
        // there are.
        e.AvaliableLengthsListClick(0);
        e.AvaliableLengthsListClick(0);
        e.numberOf()->setValue(2);
        e.AddBtnClick();
        EXPECT_EQ(e.availableList()->count(), 0);   // both groups used all four spans
        ASSERT_EQ(e.groupedList()->count(), 1);
        EXPECT_EQ(e.groupedList()->item(0)->text(), QStringLiteral("Group 2/2.4 2.4  into 2/4.80"));
        e.OkBtnClick();
        EXPECT_EQ(e.result(), int(QDialog::Accepted));
    }
    // Looks up the stored record of floor 1 by its material label and makes it the one
    // GetGroupedOrderLength() reads, so this call has to come first. The entry holds the pieces,
    // their sum and the number of groups.
    ASSERT_TRUE(o.job().SetOverRideOrderLengthPtr(1, QStringLiteral("90x45 MGP10"), false));
    EXPECT_EQ(*o.job().GetGroupedOrderLength(), QStringList{QStringLiteral("2.4 2.4,4.80,2")});
    // twelve program lines scroll in the taller, wider grid
    TOrderList many = item;
    many.ProgramGeneratedList.clear();
    // Gives 1.2,1 up to 12.2,1: twelve different lengths with one piece each.
    for (int i = 1; i <= 12; ++i)
        many.ProgramGeneratedList.append(QStringLiteral("%1.2,1").arg(i));
    // The single row gave 146 x 22; with twelve the height stops at 194 and the grid is 17 pixels
    // wider.
    EXPECT_EQ(TEditOrderScheduleLengthsDlg(context, many, 1).programLengths()->size(), QSize(163, 194));
    // A second dialog on the unchanged item must find the group in the job's record, since the
    // item itself holds just the program's line.
    TEditOrderScheduleLengthsDlg again(context, item, 1);
    EXPECT_EQ(again.availableList()->count(), 0);
    ASSERT_EQ(again.groupedList()->count(), 1);
    // removing the group gives its spans back; OK then drops the record
    again.groupedList()->setCurrentRow(0);
    // Made while prompts still exists, this one takes over the replies until its scope ends, and
    // its texts hold the removal question alone.
    ScriptedPrompts yes({mrYes});
    again.RemoveSelectedBtnClick();
    EXPECT_EQ(yes.texts(), QStringList{"Do you wish to remove the group \"Group 2/2.4 2.4  into 2/4.80\"?"});
    EXPECT_EQ(again.availableList()->count(), 4);
    again.OkBtnClick();
    EXPECT_FALSE(o.job().SetOverRideOrderLengthPtr(1, QStringLiteral("90x45 MGP10"), false));
}

TEST(ScheduleWindows, AJoistRowTakesReplacementLengthsOfChosenJoists)
{
    OpenJob o;
    // The returned pointer is the area kept in the job, so the replacement stored on OK is read
    // through it at the end.
    PJoistData area = o.job().GetJoistData().AddJoistData(1, -1, o.job().LastMark, nullptr, nullptr);
    area->Mark = QStringLiteral("J1");
    TSchedulePointer node;
    node.Mark = QStringLiteral("J1");
    node.Floor = 1;
    // Each line starts with the joist number and ends with the length, so joists 1 and 2 are both
    // 4.8 long.
    node.ProgramGeneratedSupplyList_ = QStringList{QStringLiteral("1 1 4.8"), QStringLiteral("2 1 4.8")};
    o.job().PutStartMemberSchedule({node});
    const TakeoffDialogContext context = o.window->session().DialogContext(1);
    {
        ScriptedPrompts prompts;
        // J9 has a schedule entry but no joist area in the job. The call has to tell this and
        // return false without opening a dialog, which is why no answer() is needed.
        TSchedulePointer missing = node;
        missing.Mark = QStringLiteral("J9");
        EXPECT_FALSE(ShowEditJoistsOrderLengthsDlg(context, missing, 1, nullptr));
        EXPECT_EQ(prompts.texts(),
                  QStringList{"An error has occured trying to get the joist information for mark J9"});
    }
    ScriptedPrompts prompts({mrYes, mrYes});
    int offered = -1, left = -1;
    QSize programSize, replaceSize, replacedSize;
    ASSERT_TRUE(answer<TEditJoistsOrderLengthsDlg>(
        [&](TEditJoistsOrderLengthsDlg& e) {
            offered = e.joistNumbers()->count();
            programSize = e.programLengths()->size();
            replaceSize = e.replacements()->size();
            // Pressed with nothing chosen it only brings the message; the second press, with a
            // joist number and 5.4, adds the replacement.
            e.AddBtnClick();   // no joist number chosen
            e.joistNumbers()->setCurrentIndex(0);
            e.lengthEdit()->setText(QStringLiteral("5.4"));
            e.AddBtnClick();
            left = e.joistNumbers()->count();
            replacedSize = e.replacements()->size();
            screenshot(e, "joist-order-lengths");
            e.OkBtnClick();
        },
        [&] { EXPECT_TRUE(ShowEditJoistsOrderLengthsDlg(context, node, 1, nullptr)); }));
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(left, 1);   // a joist with a replacement is not offered again
    // the grids as tall as their rows: two program lines, one empty row
    // and then one replacement
    EXPECT_EQ(programSize, QSize(157, 41));
    EXPECT_EQ(replaceSize, QSize(127, 22));
    EXPECT_EQ(replacedSize, QSize(127, 22));
    ASSERT_FALSE(prompts.texts().isEmpty());
    EXPECT_EQ(prompts.texts().first(), QStringLiteral("Select a joist number to replace."));
    // The joist number and the new length with three decimals.
    EXPECT_EQ(area->OverRideOrderLengths, QStringList{QStringLiteral("1 5.400")});
}

TEST(ScheduleWindows, UntickingANailLeavesItOutOfTheJobsOrder)
{
    OpenJob o;
    o.window->RebuildMemberSchedule(true);
    TLumoraClientdata& client = o.window->session().ClientData;
    ScriptedPrompts prompts;
    QStringList shown;
    bool allTicked = true;
    ASSERT_TRUE(answer<TScheduleDlg>(
        [&](TScheduleDlg& d) {
            auto* list = d.findChild<QListWidget*>(QStringLiteral("IncludeNailsSelect"));
            for (int i = 0; i < list->count(); ++i) {
                shown.append(list->item(i)->text());
                allTicked = allTicked && list->item(i)->checkState() == Qt::Checked;
            }
            // A plain condition instead of an assertion, so that the script still reaches OK and
            // the window closes; the number of nails is asserted afterwards.
            if (list->count() > 1)
                list->item(1)->setCheckState(Qt::Unchecked);
            d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        },
        [&] { o.action(QStringLiteral("View Schedule"))->trigger(); }));
    ASSERT_GE(shown.size(), 2);
    EXPECT_TRUE(allTicked);   // nails the job does not list yet are included
    // GetNailAndScrewPosition() turns the caption into the index GetIncludeNailAndScrew() wants,
    // so the name has to be in the job's list first.
    ASSERT_TRUE(client.NailAndScrewInList(shown.at(1)));
    EXPECT_FALSE(client.GetIncludeNailAndScrew(client.GetNailAndScrewPosition(shown.at(1))));
    EXPECT_TRUE(client.GetIncludeNailAndScrew(client.GetNailAndScrewPosition(shown.at(0))));
}

TEST(ScheduleWindows, PrintAllEndsWithTheLastFloorsItemsByOthers)
{
    OpenJob o;
    const QString folder = o.program.folder.path() + QStringLiteral("Jobs/");
    TVantreeAdditionalData items;
    items.Load(folder, QStringLiteral("House"), 2);
    items.AddPointer(QStringLiteral("Straps"), QString(), QStringLiteral("ST-1"), 4, 1, 2.5, 0, false, true);
    // The straps are on floor 1; this one is on floor 2 and supplied by others, the only thing
    // that floor has to print.
    items.AddPointer(QStringLiteral("Steel beam by builder"), QString(), QString(), 1, 2, 0, 6, true, false);
    ASSERT_TRUE(items.Save(folder, QStringLiteral("House")));
    o.window->RebuildMemberSchedule(true);
    o.window->session().SystemData->PutDetermineCuttingSchedule(false);
    TKELVRAPrinter* printer = KELVRAPrinter();
    const QString previous = printer->PDFFileName();
    const QString all = o.program.folder.file(QStringLiteral("all.pdf"));
    ScriptedPrompts prompts;
    bool othersShown = false;
    ASSERT_TRUE(answer<TScheduleDlg>(
        [&](TScheduleDlg& d) {
            auto* others = d.findChild<QRadioButton*>(QStringLiteral("ItemsByOtherScheduleBtn"));
            // Read on floor 1, before the step to floor 2: the button is offered there although
            // the item belongs to floor 2.
            othersShown = others->isVisibleTo(&d);
            d.findChild<QToolButton*>(QStringLiteral("NextFloorBtn"))->click();
            others->click();
            screenshot(d, "items-by-others");
            printer->SetPDFFileName(all);
            // Printed from floor 2 with the items by others on view; Print All must still begin
            // with floor 1.
            d.PrintAllBtnClick();
            printer->SetPDFFileName(previous);
            d.reject();
        },
        [&] { o.action(QStringLiteral("View Schedule"))->trigger(); }));
    printer->SetPDFFileName(previous);
    EXPECT_TRUE(othersShown);
    // floor 1's member and order schedules; floor 2 has no members, only
    // its items by others
    EXPECT_EQ(pdfPages(all), 3) << prompts.texts().join(" | ").toStdString();
    const QStringList pages = run(QStringLiteral("pdftotext"), {all, QStringLiteral("-")}).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages.at(2).contains(QStringLiteral("Steel beam by builder")));
}

TEST(ScheduleWindows, TimberItemsAreTypedIntoAndCheckedOnOk)
{
    OpenJob o;
    const QString folder = o.program.folder.path() + QStringLiteral("Jobs/");
    TVantreeAdditionalData items;
    items.Load(folder, QStringLiteral("House"), 2);
    items.AddAdditionalTimberItems("MGP10", "", 90, 45, 2, 1, 2.4, "T1", true, false, false, false, 0, "", "Noggings",
                                   Next_100_mm_, ct_Others);
    ASSERT_TRUE(items.Save(folder, QStringLiteral("House")));
    const TakeoffDialogContext context = o.window->session().DialogContext(1);
    ScriptedPrompts prompts;
    {
        // The dialog is not shown. Its handlers are called directly, and result() tells whether OK
        // was accepted.
        TAdditionalItemsDlg d(context);
        QTableWidget* g = d.grid(0);
        ASSERT_EQ(g->rowCount(), 1);
        // Column 2 is the number of pieces, for which 0 is refused with a message.
        g->item(0, 2)->setText(QStringLiteral("0"));
        d.OKBtnClick();
        EXPECT_EQ(d.result(), 0);   // refused, still open
        g->item(0, 2)->setText(QStringLiteral("5"));
        g->item(0, 4)->setText(QStringLiteral("T7"));
        // a picker cancelled adds nothing
        answer<TSelectTimbeItemToAddDlg>([](TSelectTimbeItemToAddDlg& p) { p.reject(); }, [&] { d.AddTimberRow(0); });
        EXPECT_EQ(g->rowCount(), 1);
        d.OKBtnClick();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    }
    ASSERT_FALSE(prompts.texts().isEmpty());
    EXPECT_TRUE(prompts.texts().first().startsWith(QStringLiteral("The number of ")));
    items.Load(folder, QStringLiteral("House"), 2);
    ASSERT_EQ(items.additionalTimberItems().size(), 1);
    EXPECT_EQ(items.additionalTimberItems().at(0).NumberOf, 5);
    EXPECT_EQ(items.additionalTimberItems().at(0).Label_, QStringLiteral("T7"));
    EXPECT_TRUE(items.additionalTimberItems().at(0).SendToSaw);   // kept: only a new pick clears it
    EXPECT_EQ(items.additionalTimberItems().at(0).CutTo, Next_100_mm_);
}

// The shipped catalogue stocks four I-joist sizes in every state and no
// treatment of them; Radiata Pine MGP10 takes H2 and H3.
TEST(ScheduleWindows, PickerOffersTheStockedIJoistCodesAndTheTimbersTreatments)
{
    OpenJob o;
    // the supplier's lists as shipped
    const QDir shipped(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
    // entryList(QDir::Files) leaves out sub-folders, so the sample job in data/Jobs is not copied
    // along.
    for (const QString& f : shipped.entryList(QDir::Files)) {
        QFile file(shipped.absoluteFilePath(f));
        if (file.open(QIODevice::ReadOnly))
            o.program.folder.write(f, file.readAll());
    }
    // the supplier offers the I-joist as shipped, and here the pine too
    {
        const QString path = o.program.folder.path();
        TNewLumoraTimberSize sizes(mct_Australia, path);
        ASSERT_TRUE(sizes.GetBeamByOthersTimbersStringList().contains(QStringLiteral("I-Joist")));
        sizes.LoadMark(mct_Australia, QStringLiteral("Standard"), path);
        // The list has to come back by reference: appending to it changes sizes itself, and
        // SaveMark then writes it. With a copy the pine would be lost.
        sizes.GetBeamByOthersTimbersStringList() << QStringLiteral("Radiata Pine");
        sizes.SaveMark(mct_Australia, path, false);
    }
    // The supplier files were just rewritten, so cached copies are dropped before the dialogs read
    // them.
    TKXIniFile::clearCache();
    const QString folder = o.program.folder.path() + QStringLiteral("Jobs/");
    const TakeoffDialogContext context = o.window->session().DialogContext(1);
    // a job of every state sees every code and class the supplier has
    {
        TSelectTimbeItemToAddDlg p(context);
        // The counts below hold for a job that is not tied to one state, so this is made sure of
        // first.
        ASSERT_EQ(int(context.ClientData->GetState(false)), int(ALL));
        // Choosing an entry in code is followed by a direct call of the handler, so the test does
        // not depend on which signal of the combo box is connected.
        p.timbers()->setCurrentIndex(p.timbers()->findText(QStringLiteral("I-Joist")));
        p.VanrSelectTimberClick();
        EXPECT_EQ(p.findChild<QComboBox*>(QStringLiteral("VanrIBeamCodeEdit"))->count(), 4);
        p.timbers()->setCurrentIndex(p.timbers()->findText(QStringLiteral("Radiata Pine")));
        p.VanrSelectTimberClick();
        auto* treated = p.findChild<QCheckBox*>(QStringLiteral("LOSPTreatedEdit"));
        EXPECT_TRUE(treated->isVisibleTo(&p));
        EXPECT_TRUE(treated->isEnabled());
        EXPECT_FALSE(treated->isChecked());
        EXPECT_EQ(p.findChild<QComboBox*>(QStringLiteral("TreatmentclassSelect"))->count(), 2);
    }
    // The context holds a pointer to the session's client data, so the new state reaches the
    // dialogs made from the same context below.
    context.ClientData->PutState(VIC);   // a job of Victoria
    ScriptedPrompts prompts;
    {
        TSelectTimbeItemToAddDlg p(context);
        auto* codes = p.findChild<QComboBox*>(QStringLiteral("VanrIBeamCodeEdit"));
        auto* classes = p.findChild<QComboBox*>(QStringLiteral("TreatmentclassSelect"));
        auto* treated = p.findChild<QCheckBox*>(QStringLiteral("LOSPTreatedEdit"));
        QStringList timbers;
        for (int i = 0; i < p.timbers()->count(); ++i)
            timbers.append(p.timbers()->itemText(i));
        p.timbers()->setCurrentIndex(p.timbers()->findText(QStringLiteral("Radiata Pine")));
        ASSERT_GE(p.timbers()->currentIndex(), 0) << timbers.join(",").toStdString();
        p.VanrSelectTimberClick();
        EXPECT_TRUE(treated->isVisibleTo(&p));
        QStringList offered;
        for (int i = 0; i < classes->count(); ++i)
            offered.append(classes->itemText(i));
        EXPECT_EQ(offered, (QStringList{"H2", "H3"}));
        EXPECT_FALSE(classes->isEnabled());   // until "Apply Treatment" is ticked
        treated->click();
        EXPECT_TRUE(classes->isEnabled());
        TimberItemChoice pine = p.choice();
        EXPECT_EQ(pine.Grade, QStringLiteral("MGP10"));
        EXPECT_TRUE(pine.ApplyTreatment);
        EXPECT_EQ(pine.TreatmentClass, 0);   // H2

        p.timbers()->setCurrentIndex(p.timbers()->findText(QStringLiteral("I-Joist")));
        ASSERT_GE(p.timbers()->currentIndex(), 0);
        p.VanrSelectTimberClick();
        EXPECT_TRUE(p.findChild<QWidget*>(QStringLiteral("VanrIBeamPanel"))->isVisibleTo(&p));
        EXPECT_FALSE(p.findChild<QWidget*>(QStringLiteral("VanrLVLPanel"))->isVisibleTo(&p));
        QStringList listed;
        for (int i = 0; i < codes->count(); ++i)
            listed.append(codes->itemText(i));
        // Sorted because the test is about which codes are offered, not their order.
        listed.sort();
        EXPECT_EQ(listed, (QStringList{"200x45", "240x45", "300x63", "360x63"}));
        EXPECT_EQ(codes->currentIndex(), 0);
        // No treatment is stocked for the I-joist, so the tick box disappears again after having
        // been shown for the pine.
        EXPECT_FALSE(treated->isVisibleTo(&p));
        screenshot(p, "timber-picker-ijoist");
    }
    // picked through "Add": the code is the item's grade, with no size
    {
        TAdditionalItemsDlg d(context);
        QTableWidget* g = d.grid(0);
        answer<TSelectTimbeItemToAddDlg>(
            [](TSelectTimbeItemToAddDlg& p) {
                p.timbers()->setCurrentIndex(p.timbers()->findText(QStringLiteral("I-Joist")));
                p.VanrSelectTimberClick();
                auto* codes = p.findChild<QComboBox*>(QStringLiteral("VanrIBeamCodeEdit"));
                codes->setCurrentIndex(codes->findText(QStringLiteral("300x63")));
                p.accept();
            },
            [&] { d.AddTimberRow(0); });
        ASSERT_GE(g->rowCount(), 1);
        const int r = g->rowCount() - 1;
        // The timber column has to be filled by the pick; number, length and label are typed
        // afterwards.
        EXPECT_FALSE(g->item(r, 0)->text().isEmpty());
        g->item(r, 2)->setText(QStringLiteral("3"));
        g->item(r, 3)->setText(QStringLiteral("6.0"));
        g->item(r, 4)->setText(QStringLiteral("J1"));
        d.OKBtnClick();
        EXPECT_EQ(d.result(), int(QDialog::Accepted)) << prompts.texts().join(" | ").toStdString();
    }
    TVantreeAdditionalData items;
    items.Load(folder, QStringLiteral("House"), 2);
    ASSERT_EQ(items.additionalTimberItems().size(), 1);
    const TAdditionalTimberItems& item = items.additionalTimberItems().at(0);
    EXPECT_EQ(item.Timber, QStringLiteral("I-Joist"));
    // For an I-joist the code stands in the grade, and depth and width stay 0 although the code
    // itself reads like a size.
    EXPECT_EQ(item.Grade, QStringLiteral("300x63"));
    EXPECT_EQ(item.Depth, 0);
    EXPECT_EQ(item.Width, 0);
    EXPECT_EQ(item.NumberOf, 3);
    EXPECT_FALSE(item.ApplyTreatement);
}

// Remove moves the rows up: "Supplied By Others" shrinks (never below one
// row under its heading), the packing grid keeps its rows with the cleared
// one at the bottom.
TEST(ScheduleWindows, RemoveShrinksTheItemGridsButNotThePackingGrid)
{
    OpenJob o;
    const TakeoffDialogContext context = o.window->session().DialogContext(1);
    ScriptedPrompts prompts;
    TAdditionalItemsDlg d(context);
    for (int page : {2, 3, 4, 5})
        EXPECT_EQ(d.grid(page)->rowCount(), 1) << page;   // one blank row on an empty job
    EXPECT_EQ(d.grid(4)->item(0, 5)->checkState(), Qt::Unchecked);
    // Row 0 is there from the start, so AddRow() is called from the second name on. Three names
    // therefore give three rows and no blank one.
    const auto type = [&](int page, const QStringList& names) {
        QTableWidget* g = d.grid(page);
        for (int i = 0; i < names.size(); ++i) {
            if (i > 0)
                d.AddRow(page);
            g->setItem(i, 0, new QTableWidgetItem(names.at(i)));
            g->setItem(i, 1, new QTableWidgetItem(QStringLiteral("1.2")));
            g->setItem(i, 2, new QTableWidgetItem(QStringLiteral("2")));
        }
    };
    // A cell that was never filled has no item; it is read as an empty text so that blank rows can
    // be compared.
    const auto column0 = [&](int page) {
        QStringList out;
        for (int r = 0; r < d.grid(page)->rowCount(); ++r)
            out.append(d.grid(page)->item(r, 0) ? d.grid(page)->item(r, 0)->text() : QString());
        return out;
    };
    type(3, {"Beam", "Post", "Strap"});
    type(4, {"Packer A", "Packer B", "Packer C"});
    // The current cell decides which row RemoveRow() takes: Beam in row 0 and Packer B in row 1.
    d.grid(3)->setCurrentCell(0, 0);
    d.grid(4)->setCurrentCell(1, 0);
    prompts.script(mrYes);
    d.RemoveRow(3);
    prompts.script(mrYes);
    d.RemoveRow(4);
    EXPECT_EQ(column0(3), (QStringList{"Post", "Strap"}));
    EXPECT_EQ(column0(4), (QStringList{"Packer A", "Packer C", ""}));
    EXPECT_EQ(d.grid(4)->item(2, 5)->checkState(), Qt::Unchecked);
    EXPECT_EQ(d.grid(4)->item(1, 2)->text(), QStringLiteral("2"));   // the row moved up whole
    ASSERT_GE(prompts.texts().size(), 2);
    EXPECT_EQ(prompts.texts().at(0), QStringLiteral("Do you wish to remove Beam?"));
    // No keeps the row
    d.grid(3)->setCurrentCell(0, 0);
    prompts.script(mrNo);
    d.RemoveRow(3);
    EXPECT_EQ(column0(3), (QStringList{"Post", "Strap"}));
    // Post and Strap go in turn, both from row 0 because the next row moves up. The second removal
    // takes the last entry, where the grid keeps its row and only empties it.
    for (int i = 0; i < 2; ++i) {
        d.grid(3)->setCurrentCell(0, 0);
        prompts.script(mrYes);
        d.RemoveRow(3);
    }
    EXPECT_EQ(column0(3), QStringList{QString()});   // one blank row stays
}

// A schedule only looked at leaves the job unchanged: leaving the job (the
// connection details program's start) asks nothing. Freight typed in the
// viewer is a change, and then the question comes.
TEST(ScheduleWindows, AScheduleOnlyLookedAtAsksNoSaveQuestionAndAChangeInItDoes)
{
    OpenJob o;
    QAction* view = o.action(QStringLiteral("View Schedule"));
    ASSERT_NE(view, nullptr);
    // The job has to start unmodified, or the checks after the viewing would prove nothing.
    ASSERT_FALSE(o.window->session().Modified());
    ScriptedPrompts prompts;
    ASSERT_TRUE(answer<TScheduleDlg>(
        [](TScheduleDlg& d) {
            d.findChild<QRadioButton*>(QStringLiteral("OrderScheduleBtn"))->click();
            d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        },
        [&] { view->trigger(); }));
    EXPECT_FALSE(o.window->session().Modified());
    // True means that the job may be left. With nothing changed it comes without a question.
    EXPECT_TRUE(o.window->AskSaveCurrentJob());
    EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(u'|').toStdString();

    ASSERT_TRUE(answer<TScheduleDlg>(
        [](TScheduleDlg& d) {
            d.findChild<QLineEdit*>(QStringLiteral("ShippingCost"))->setText(QStringLiteral("80"));
            d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        },
        [&] { view->trigger(); }));
    EXPECT_TRUE(o.window->session().Modified());
    // No is a valid way to leave without saving, so the answer is true again.
    prompts.script(mrNo);
    EXPECT_TRUE(o.window->AskSaveCurrentJob());
    // texts() holds the messages of the whole test, so this also shows that the first viewing
    // raised none.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Do you wish to save the current work file?")});
}

// A cost increase that cannot be read as a number is refused naming its
// field, and the dialog stays open; a readable one is taken.
TEST(ScheduleWindows, ACostIncreaseWithAStrayCharacterIsRefusedNamingTheField)
{
    TakeoffProgramFolder program; // the application its windows need
    ScriptedPrompts prompts;
    TCostIncreaseDlg dialog(ScheduleViewerRules::CostIncreases{});
    dialog.show();
    dialog.findChildren<QRadioButton*>().at(1)->click(); // all items
    auto* overall = dialog.findChild<QLineEdit*>(QStringLiteral("OverallcostincreaseEdit"));
    ASSERT_NE(overall, nullptr);
    // A letter amid the digits, the letter o for a zero, a percent sign, and a negative number,
    // which can be read but is refused too.
    for (const char* typed : {"12x00", "1o", "5%", "-3"}) {
        SCOPED_TRACE(typed);
        overall->setText(QString::fromLatin1(typed));
        dialog.findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
        EXPECT_FALSE(dialog.result() == QDialog::Accepted);
        ASSERT_FALSE(prompts.texts().isEmpty());
        EXPECT_TRUE(prompts.texts().last().startsWith(QStringLiteral("The % overall cost increase")))
            << prompts.texts().last().toStdString();
    }
    overall->setText(QStringLiteral("12.5"));
    dialog.findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog.entered().Overall, 12.5);
    // One message for each of the four refused texts and none for 12.5.
    EXPECT_EQ(prompts.texts().size(), 4);
}

namespace {

// The shipped sample job, copied into a program folder as a user has it
// and opened in the take-off window as its last job.
struct SampleJob {
    // Declared in this order so that the window is destroyed before the folder object it was
    // opened from; jobs is filled in the constructor, once the folder is known.
    TakeoffProgramFolder program;
    QString jobs;
    std::unique_ptr<TMainform> window;
    SampleJob()
    {
        TakeoffProgramSetup::SetUp();
        program.link(1, "LUMORA.EXE");
        program.copyShippedData();
        jobs = program.folder.path() + QStringLiteral("Jobs/");
        QDir().mkpath(jobs);
        const QDir sample(QStringLiteral(LUMORA_SOURCE_DIR "/data/Jobs"));
        for (const QString& name : sample.entryList({QStringLiteral("Sample House.*")}, QDir::Files))
            if (!name.endsWith(QLatin1String(".md")))
                QFile::copy(sample.filePath(name), jobs + name);
        {
            // Writes the sample job into the settings as the last file. It has to be finished and
            // saved before TMainform is made, which takes the job to open from there.
            TakeoffJobSession maker(program.folder.path());
            maker.SystemData->PutLastFileName(jobs, QStringLiteral("Sample House"));
            maker.SystemData->Save(program.folder.path(), nullptr);
        }
        ScriptedPrompts none;
        window = std::make_unique<TMainform>();
        window->show();
        window->FormPaint();
    }
    QAction* action(const QString& text) const
    {
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    QByteArray file(const char* suffix) const
    {
        QFile f(jobs + QStringLiteral("Sample House") + QLatin1String(suffix));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

// The sample job's schedule looked at for the first time and closed, by OK
// and by the window's close, on each of its floors: the job is as it was and
// leaving it asks nothing.
TEST(ScheduleWindows, TheSampleJobsScheduleFirstViewedAndClosedLeavesTheJobUnchanged)
{
    SampleJob s;
    ASSERT_EQ(s.window->session().ClientData.GetReference(), QStringLiteral("SAMPLE-1"));
    ASSERT_FALSE(s.window->session().Modified());
    // SetJoistAreaToStart(1) being true shows that floor 1 has a joist area. Without one the
    // noting of joist sizes would not be exercised and the test would pass without testing it.
    ASSERT_TRUE(s.window->session().TakeoffData.GetJoistData().SetJoistAreaToStart(1))
        << "the sample job has joists, whose sizes the viewer notes";
    QAction* view = s.action(QStringLiteral("View Schedule"));
    ASSERT_NE(view, nullptr);
    ScriptedPrompts prompts;
    // The second turn reopens the viewer after the first was closed with OK, so what OK stored
    // must also not show up as a change.
    for (bool byOk : {true, false}) {
        SCOPED_TRACE(byOk ? "OK" : "closed");
        ASSERT_TRUE(answer<TScheduleDlg>(
            [&](TScheduleDlg& d) {
                d.findChild<QRadioButton*>(QStringLiteral("OrderScheduleBtn"))->click();
                d.grab(); // drawn, as on a screen: the drawing notes the order cost
                if (byOk)
                    d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
                else
                    d.close();
            },
            [&] { view->trigger(); }));
        EXPECT_FALSE(s.window->session().Modified());
    }
    EXPECT_TRUE(s.window->AskSaveCurrentJob());
    EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(u'|').toStdString();
    // the copy the comparison notes into loses nothing of the job
    TakeoffJobSession& session = s.window->session();
    // CurrentForm() given a function that does nothing must equal the plain CurrentForm(); a
    // difference would be taken for a change to the job.
    EXPECT_TRUE(session.CurrentForm([](TTakeoffData&) {}) == session.CurrentForm());

    // an overall cost increase given in the viewer is a change
    ASSERT_TRUE(answer<TScheduleDlg>(
        [&](TScheduleDlg& d) {
            d.findChild<QRadioButton*>(QStringLiteral("OrderScheduleBtn"))->click();
            // A dialog within a dialog: the inner answer() handles the cost increase while the
            // outer script is still running.
            answer<TCostIncreaseDlg>(
                [](TCostIncreaseDlg& c) {
                    c.findChildren<QRadioButton*>().at(1)->click(); // all items
                    c.findChild<QLineEdit*>(QStringLiteral("OverallcostincreaseEdit"))->setText(QStringLiteral("10"));
                    c.findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
                },
                [&] { d.AdjustCostsBtnClick(); });
            d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        },
        [&] { view->trigger(); }));
    EXPECT_DOUBLE_EQ(session.ClientData.GetOverAllCostIncrease(), 10);
    EXPECT_TRUE(session.Modified());
    prompts.script(mrNo);
    EXPECT_TRUE(s.window->AskSaveCurrentJob());
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Do you wish to save the current work file?")});
}
