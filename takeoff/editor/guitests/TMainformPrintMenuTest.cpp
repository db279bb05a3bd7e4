/*
 * Triggers the Print menu's commands and Save As DXF in a real main window and checks the
 * messages, files and settings they leave behind. PrintingWindow sets up a fixture job, exchanges
 * the program-wide printer for one that writes a PDF, and undoes this when it ends. The tests find
 * an action by its menu captions and trigger it, then read the prompts, the PDF or the window's
 * session. Answers for the printer dialog, the file chooser and the prompts have to be in place
 * before the command is triggered, because it asks for them while it runs.
 */
#include "takeoff/editor/TMainform.h"

#include "core/print/TKELVRAPrinter.h"
#include "dialogs/tests/ScriptedDrawingChooser.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "takeoff/outputs/TakeOffOutputsObject.h"
#include "testsupport/ScheduleFixture.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

// An empty answer stands for Cancel. openedOn keeps the printer name the dialog was given at each
// opening.
struct ScriptedPrinterDialog final : PrinterDialogService {
    std::optional<QString> answer;
    QStringList openedOn;
    std::optional<QString> choosePrinter(const QString& current) override
    {
        openedOn << current;
        return answer;
    }
};

// The window on the fixture job, printing into a PDF through the
// program-wide printer, with its printer dialog scripted.
struct PrintingWindow {
    // The order of the members matters: pdf is built from the folder of program, and the window,
    // declared last, is created after everything it uses.
    TakeoffProgramFolder program;
    TakeOffOutputsObject outputs; // as the program installs it
    QString pdf = program.folder.file(QStringLiteral("printed.pdf"));
    TKELVRAPrinter* previousPrinter = nullptr;
    ScriptedPrinterDialog dialog;
    std::unique_ptr<TMainform> window;

    explicit PrintingWindow(int floors)
    {
        program.link(1, "LUMORA.EXE");
        program.job(floors);
        // release() gives up ownership to the program-wide place, so nothing but the destructor
        // below deletes this printer.
        previousPrinter = SetKELVRAPrinter(ScheduleFixture::officePrinter(pdf).release());
        ScriptedPrompts none;
        window = std::make_unique<TMainform>();
        window->show();
        window->FormPaint();
        // The window gets the address of the member, which therefore has to outlive it.
        window->setPrinterDialogs(&dialog);
    }
    ~PrintingWindow()
    {
        // The window must be gone before its printer is deleted. The exchange returns the PDF
        // printer and puts the earlier one back.
        window.reset();
        delete SetKELVRAPrinter(previousPrinter);
    }

    // The action reached through the menu captions of Path.
    QAction* action(const QStringList& Path) const
    {
        // Each caption narrows the search to the submenu of the action found; a missing caption
        // gives null.
        QList<QAction*> actions = window->menuBar()->actions();
        QAction* found = nullptr;
        for (const QString& caption : Path) {
            found = nullptr;
            for (QAction* a : actions)
                if (a->text() == caption)
                    found = a;
            if (!found)
                return nullptr;
            if (found->menu())
                actions = found->menu()->actions();
        }
        return found;
    }
    void trigger(const QStringList& Path) const
    {
        QAction* a = action(Path);
        // A failed ASSERT leaves only this helper, so the calling test goes on with its own
        // checks.
        ASSERT_NE(a, nullptr) << Path.join(QStringLiteral(" > ")).toStdString();
        a->trigger();
    }
};

} // namespace

TEST(TMainformPrintMenu, HoldsEveryPrintCommandInOrderAndSaveAsDXFOnTheFileMenu)
{
    PrintingWindow w(1);
    QStringList captions;
    for (QAction* a : w.action({QStringLiteral("&Print")})->menu()->actions())
        captions << a->text();
    // The comparison covers the order and the full set, so a command added to the menu has to be
    // added here.
    EXPECT_EQ(captions, (QStringList{"Floor Joist Plan", "Beam && Lintel Plan", "Floor Sheet Plan", "Service Plan",
                                     "Member Schedule", "Order Schedule", "Service Schedule", "All", "Select Printer",
                                     "Set Site Issue Plan", "Member Reaction Summary", "Report", "Connection Details"}));
    for (const char* level : {"Current Level", "All Levels"}) {
        EXPECT_NE(w.action({"&Print", "Order Schedule", level}), nullptr);
        EXPECT_NE(w.action({"&Print", "All", level}), nullptr);
    }
    EXPECT_NE(w.action({"&File", "Save As DXF"}), nullptr);
}

TEST(TMainformPrintMenu, RefusedPrintoutsSayWhyAndSendNothingToThePrinter)
{
    PrintingWindow w(1);
    const struct {
        QStringList path;
        QString message;
    } cases[] = {
        {{"&Print", "Floor Sheet Plan"}, QStringLiteral("There is no floor sheets to print.")},
        {{"&Print", "Service Schedule"}, QStringLiteral("No services have been entered.")},
    };
    for (const auto& c : cases) {
        ScriptedPrompts prompts;
        w.trigger(c.path);
        // Exactly one message per command, with no question before or after it.
        EXPECT_EQ(prompts.texts(), QStringList{c.message}) << c.path.join(u'>').toStdString();
        EXPECT_EQ(w.window->session().TakeoffData.GetNumberOfFloors(), 1);
    }
    // the refused printouts started no print job: nothing was written
    EXPECT_FALSE(QFileInfo::exists(w.pdf));
}

TEST(TMainformPrintMenu, JoistPlanGoesToThePrinterAndThePlanViewIsPutBack)
{
    PrintingWindow w(1);
    // Read before printing and compared exactly afterwards, so a scale that is only nearly the
    // same fails.
    const double scale = w.window->session().TakeoffData.GetScale();
    ScriptedPrompts prompts({mrNo, mrNo});
    w.trigger({"&Print", "Floor Joist Plan"});
    ASSERT_TRUE(QFileInfo::exists(w.pdf));
    const QStringList pages = ScheduleFixture::pdfPages(w.pdf);
    // One floor gives one page.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("FLOOR JOIST PLAN"))) << pages[0].toStdString();
    EXPECT_EQ(w.window->session().TakeoffData.GetScale(), scale);
}

TEST(TMainformPrintMenu, PrinterChoiceStoresTheNameChosenAndCancelKeepsIt)
{
    PrintingWindow w(1);
    TLumoraSystemData& settings = *w.window->session().SystemData;
    // A name that differs from the printer's own, so that the checks can tell the stored setting
    // from the printer in use.
    settings.PutCurrentPrinter(QStringLiteral("Before"));
    w.dialog.answer.reset();
    w.trigger({"&Print", "Select Printer", "A4 Printer"});
    EXPECT_EQ(settings.GetCurrentPrinter(), QStringLiteral("Before"));
    w.dialog.answer = QStringLiteral("Office");
    w.trigger({"&Print", "Select Printer", "A4 Printer"});
    EXPECT_EQ(settings.GetCurrentPrinter(), QStringLiteral("Office"));
    // The first opening shows "Office" although "Before" was stored, so the dialog opens on the
    // name of the current printer and not on the setting.
    EXPECT_EQ(w.dialog.openedOn, (QStringList{"Office", "Office"}));
}

TEST(TMainformPrintMenu, SaveAsDXFWritesTheDrawingWithTheNameChangedToDXF)
{
    PrintingWindow w(1);
    // The extension typed is not the one written: plans.txt becomes plans.DXF, while the message
    // still quotes the name as typed.
    const QString typed = w.program.folder.file(QStringLiteral("plans.txt"));
    const QString written = w.program.folder.file(QStringLiteral("plans.DXF"));
    {
        ScriptedDrawingChooser chooser(typed);
        ScriptedPrompts prompts;
        w.trigger({"&File", "Save As DXF"});
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Plan and Schedule saved as ") + typed});
        ASSERT_EQ(chooser.asked.size(), 1);
        // The job's name is offered with the DXF extension and filter.
        EXPECT_TRUE(chooser.asked[0].endsWith(QStringLiteral("House.DXF *.DXF"))) << chooser.asked[0].toStdString();
    }
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A DXF file consists of pairs of lines, a group code and its value: 0 with SECTION opens a
    // section and 2 with HEADER names it. Trimming removes the line ends.
    QStringList head;
    for (int i = 0; i < 4 && !file.atEnd(); ++i)
        head << QString::fromLatin1(file.readLine()).trimmed();
    EXPECT_EQ(head, (QStringList{"0", "SECTION", "2", "HEADER"}));
    // More than the bare opening lines must have been written.
    EXPECT_GT(file.size(), 1000);

    // cancelled: nothing written, nothing said
    QFile::remove(written);
    // A null name is what the chooser returns on Cancel. The earlier drawing was removed first, so
    // a file found afterwards could only be a new one.
    ScriptedDrawingChooser cancelled{QString()};
    ScriptedPrompts prompts;
    w.trigger({"&File", "Save As DXF"});
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(written));
}
