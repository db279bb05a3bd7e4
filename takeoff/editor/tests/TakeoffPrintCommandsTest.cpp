#include "takeoff/editor/TakeoffPrintCommands.h"

#include "core/print/TKELVRAPrinter.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/outputs/TakeOffOutputsObject.h"
#include "takeoff/tests/PrintJobFixture.h"
#include "takeoff/tests/PrintPageFixture.h"
#include "testsupport/ScheduleFixture.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

// The main window as the commands see it: the print job, a printer whose
// pages go to a PDF file, and a record of what the window was asked.
struct FakeWindow final : TakeoffPrintHost, PrintJob {
    TakeOffOutputsObject outputs; // as the program installs it
    // The folder comes from the PrintJob base, which is built before the members here. The printer
    // on the next line needs this path, so the two must stay in this order.
    QString file = folder.file(QStringLiteral("printed.pdf"));
    std::unique_ptr<TKELVRAPrinter> office = ScheduleFixture::officePrinter(file);
    int floor = 1;
    // One text for each call, in the order received, so a test can compare a whole command in one
    // step.
    QStringList calls;
    std::optional<QString> dxfName;

    QString systemPath() const override { return folder.path(); }
    // The base has to be named, because this function hides the data member of the same name. The
    // same holds for settings and client below.
    TTakeoffData& job() override { return PrintJob::job; }
    TLumoraSystemData& settings() override { return PrintJob::settings; }
    TTakeoffSystemdata& takeoffSettings() override { return fixture.settings; }
    TLumoraClientdata& client() override { return PrintJob::client; }
    KXCanvas& measureCanvas() override { return measure; }
    TKELVRAPrinter& printer() override { return *office; }
    int currentFloor() const override { return floor; }
    bool showActualLength() const override { return false; }
    void showStatus(const QString& caption) override { calls << QStringLiteral("status ") + caption; }
    void statusLine(const QString& text) override { calls << QStringLiteral("line ") + text; }
    void freeStatus() override { calls << QStringLiteral("free"); }
    void restoreScreenScale() override { calls << QStringLiteral("screen scale"); }
    void zoomToExtents(bool repaint) override { calls << (repaint ? QStringLiteral("zoom+paint") : QStringLiteral("zoom")); }
    void repaintPlan() override { calls << QStringLiteral("paint"); }
    void closeSnapAssistant() override { calls << QStringLiteral("snap closed"); }
    // Returns the name the test has set; no name stands for a cancelled dialog. The suggested name
    // is recorded.
    std::optional<QString> chooseDXFFile(const QString&, const QString& preset) override
    {
        calls << QStringLiteral("save as ") + preset;
        return dxfName;
    }

    // Reads the printed file again on each call. An empty list is how the tests notice that
    // pdftotext is missing.
    QList<PdfPage> pages() const { return pdfWords(file); }
};

// Plays the printer dialog: no answer means it was cancelled, and openedOn keeps the name each
// dialog started from.
struct FakeDialog final : PrinterDialogService {
    std::optional<QString> answer;
    QStringList openedOn;
    std::optional<QString> choosePrinter(const QString& current) override
    {
        openedOn << current;
        return answer;
    }
};

TEST(PrintCommands, RefusedCommandsSayWhyAndLeaveNoDocumentOpen)
{
    struct Case {
        const char* name;
        int floors;
        int floor;
        std::function<void(TakeoffPrintCommands&)> run;
        QString message;
        // Whether the plan is zoomed and painted again although nothing was printed. Of the cases
        // below this holds for the service plan alone.
        bool zoomed;
    };
    const Case cases[] = {
        {"floor sheets", 2, 1, [](TakeoffPrintCommands& c) { c.PrintPlan(TakeoffPrintCommands::Plan::FloorSheet); },
         TakeoffPrintCommands::NoFloorSheets, false},
        {"service plan", 3, 3, [](TakeoffPrintCommands& c) { c.PrintPlan(TakeoffPrintCommands::Plan::Service); },
         TakeoffPrintCommands::NoServices, true},
        {"member schedule", 2, 1, [](TakeoffPrintCommands& c) { c.PrintMemberSchedule(); },
         TakeoffPrintCommands::NoSchedule, false},
        {"order schedules", 2, 1, [](TakeoffPrintCommands& c) { c.PrintOrderScheduleAllLevels(); },
         TakeoffPrintCommands::NoSchedule, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWindow w;
        w.PrintJob::job.PutNumberOfFloors_(c.floors);
        w.floor = c.floor;
        // The job comes with a filled schedule, so the two schedule cases have to empty it before
        // the command can find nothing to print.
        if (c.message == TakeoffPrintCommands::NoSchedule)
            w.PrintJob::job.PutStartMemberSchedule({});
        FakeDialog dialog;
        TakeoffPrintCommands commands(w, dialog);
        ScriptedPrompts prompts;
        c.run(commands);
        // Exactly one message is shown, so a refusal is not followed by a second question.
        EXPECT_EQ(prompts.texts(), QStringList{c.message});
        EXPECT_FALSE(w.office->Printing());
        EXPECT_EQ(w.calls.contains(QStringLiteral("zoom+paint")), c.zoomed);
        // The refusal comes before the printing status is put up, so there is none to take down
        // again.
        EXPECT_FALSE(w.calls.contains(QStringLiteral("status Printing")));
    }
}

TEST(PrintCommands, APlanGoesOnALandscapePageAndTheScreenIsPutBack)
{
    FakeWindow w;
    FakeDialog dialog;
    TakeoffPrintCommands commands(w, dialog);
    ScriptedPrompts prompts;
    commands.PrintPlan(TakeoffPrintCommands::Plan::Joist);
    EXPECT_FALSE(w.office->Printing());
    // The screen scale is restored after the page is drawn and before the plan is painted.
    // Painting first would show the plan on the screen at the printer's scale.
    EXPECT_EQ(w.calls, (QStringList{"status Printing", "line Floor Joist Plan", "screen scale", "free", "zoom+paint"}));
    const QList<PdfPage> pages = w.pages();
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pageText(pages[0]).contains(QStringLiteral("FLOOR JOIST PLAN, 1st Floor")));
    // landscape: the title is near the top of a page wider than high
    double right = 0;
    for (const PdfWord& word : pages[0])
        right = std::max(right, word.x);
    // An upright A4 page is about 595 points wide, so a word that starts beyond 600 only fits on a
    // page turned sideways.
    EXPECT_GT(right, 600.0);
}

TEST(PrintCommands, OrderSchedulesOfAllLevelsSkipARefusedLevelWithoutAnEmptyFirstPage)
{
    FakeWindow w;
    // level 1 holds an item without a unit cost; the check's question is
    // answered No for it
    QList<TSchedulePointer> list = w.PrintJob::job.GetStartMemberSchedule();
    // The cost is cleared both on the entry and on its first supply item, so that neither place
    // can still provide one. The list is a copy and has to be put back into the job.
    list[0].UnitCost_ = 0.0;
    list[0].NewSupplyList[0].Cost = 0.0;
    w.PrintJob::job.PutStartMemberSchedule(list);
    FakeDialog dialog;
    TakeoffPrintCommands commands(w, dialog);
    // One answer is scripted for level 1, and the check after the run makes sure that level 2 asks
    // nothing.
    ScriptedPrompts prompts({mrNo});
    commands.PrintOrderScheduleAllLevels();
    EXPECT_EQ(prompts.asked().size(), 1);
    EXPECT_FALSE(w.office->Printing());
    const QList<PdfPage> pages = w.pages();
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // A new page may be started only once a level is accepted. Starting one before the question
    // would leave the refused level 1 as a blank page ahead of level 2.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pageText(pages[0]).contains(QStringLiteral("ORDER SCHEDULE, 2nd Floor"))) << pageText(pages[0]).toStdString();
    EXPECT_FALSE(pageText(pages[0]).contains(QStringLiteral("1st Floor")));
}

TEST(PrintCommands, OrderSchedulesOfAllLevelsLeaveNoBlankPageForALevelWithNothingToOrder)
{
    // the job's two floors with members and a third floor with nothing on it
    FakeWindow w;
    // The third level exists and is a floor plan, but no item is put on it, so it has nothing to
    // order.
    w.PrintJob::job.PutNumberOfFloors_(3);
    w.PrintJob::job.PutFloorPlan(3, true);
    FakeDialog dialog;
    TakeoffPrintCommands commands(w, dialog);
    // the fixture's hanger has no unit cost: printed without it
    ScriptedPrompts prompts({mrYes, mrYes, mrYes});
    commands.PrintOrderScheduleAllLevels();
    // Goes through whatever was asked without fixing the number of questions; each must be the one
    // about unit costs.
    for (const QString& text : prompts.texts())
        EXPECT_TRUE(text.startsWith(QStringLiteral("The following items do not have a unit cost")))
            << text.toStdString();
    EXPECT_FALSE(w.office->Printing());
    const QList<PdfPage> pages = w.pages();
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // one page for each level that orders something, each with its schedule
    ASSERT_EQ(pages.size(), 2);
    // Page order follows level order, and the third level adds neither a page nor a title.
    const char* titles[] = {"ORDER SCHEDULE, 1st Floor", "ORDER SCHEDULE, 2nd Floor"};
    for (int page = 0; page < 2; ++page)
        EXPECT_TRUE(pageText(pages[page]).contains(QString::fromLatin1(titles[page])))
            << pageText(pages[page]).toStdString();
}

TEST(PrintCommands, TheServiceScheduleHasAPageForEachFloorWithServices)
{
    FakeWindow w;
    // The third floor has no services, so it must be passed over without a page and without a
    // message.
    w.PrintJob::job.PutNumberOfFloors_(3);
    FakeDialog dialog;
    TakeoffPrintCommands commands(w, dialog);
    ScriptedPrompts prompts;
    commands.PrintServiceSchedule();
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_FALSE(w.office->Printing());
    // A schedule is text and leaves the plan's scale alone, so the record has no restoring of the
    // scale and no zoom, just a repaint at the end.
    EXPECT_EQ(w.calls, (QStringList{"status Printing", "line Printing Schedule", "free", "paint"}));
    const QList<PdfPage> pages = w.pages();
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pageText(pages[0]).contains(QStringLiteral("SERVICE SCHEDULE, 1st Floor")));
    EXPECT_TRUE(pageText(pages[1]).contains(QStringLiteral("SERVICE SCHEDULE, 2nd Floor")));
}

TEST(PrintCommands, PrinterChoicesStoreTheNameChosenAndACancelKeepsIt)
{
    FakeWindow w;
    w.PrintJob::settings.PutA3Printer(QStringLiteral("Plotter"));
    FakeDialog dialog;
    TakeoffPrintCommands commands(w, dialog);
    // The dialog has no answer yet, so this is a cancel, and the stored name must survive it.
    commands.ChooseSiteIssuePrinter(); // cancelled
    EXPECT_EQ(w.PrintJob::settings.GetA3Printer(), QStringLiteral("Plotter"));
    dialog.answer = QStringLiteral("Office");
    commands.ChooseA4Printer();
    EXPECT_EQ(w.PrintJob::settings.GetCurrentPrinter(), QStringLiteral("Office"));
    commands.ChooseSiteIssuePrinter();
    EXPECT_EQ(w.PrintJob::settings.GetA3Printer(), QStringLiteral("Office"));
    // All three dialogs open on Office, even the first one for the site issue printer while its
    // own stored name is Plotter.
    EXPECT_EQ(dialog.openedOn, (QStringList{"Office", "Office", "Office"}));
}

TEST(PrintCommands, SaveAsDxfWritesTheDrawingUnderTheDxfExtensionAndSaysTheNameTyped)
{
    FakeWindow w;
    FakeDialog dialog;
    TakeoffPrintCommands commands(w, dialog);
    ScriptedPrompts prompts;
    // The extension is deliberately not DXF. The file is written as plans.DXF, while the message
    // repeats the name as it was typed, plans.txt.
    w.dxfName = w.folder.file(QStringLiteral("plans.txt"));
    commands.SaveAsDXF();
    EXPECT_TRUE(QFileInfo::exists(w.folder.file(QStringLiteral("plans.DXF"))));
    EXPECT_FALSE(QFileInfo::exists(w.folder.file(QStringLiteral("plans.txt"))));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Plan and Schedule saved as ") + *w.dxfName});
    // The snap assistant is closed before anything else happens, and the plan is zoomed and
    // painted again as the last step.
    EXPECT_EQ(w.calls.first(), QStringLiteral("snap closed"));
    EXPECT_EQ(w.calls.last(), QStringLiteral("zoom+paint"));
    // cancelled: nothing written, nothing said
    w.dxfName.reset();
    // A new script starts with an empty record, so the message of the first export is not counted
    // here.
    ScriptedPrompts quiet;
    commands.SaveAsDXF();
    EXPECT_TRUE(quiet.asked().isEmpty());
}

} // namespace

namespace {

// The commands take the check state the menu item had when it was clicked, so a checked item means
// the line is to be hidden on that plan.
TEST(PrintCommands, PopupFlagsBecomeTheOppositeOfTheItemsCheck)
{
    FakeWindow w;
    TTakeoffData& job = w.PrintJob::job;
    const int mark = 77;
    job.AddDimensionLineData({0, 0}, {1000, 0}, {500, 200}, mark, 1, THorizontial, nullptr);
    FakeDialog dialog;
    TakeoffPrintCommands commands(w, dialog);
    // The second case turns the flags back again, so both directions are tested on the same line.
    const struct {
        bool checked;
        bool shown;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checked);
        ASSERT_TRUE(commands.SetDimensionShowOnBeamPlan(mark, c.checked));
        // The joist plan gets the opposite value, so a command that wrote to the other plan's flag
        // would be noticed.
        ASSERT_TRUE(commands.SetDimensionShowOnJoistPlan(mark, !c.checked));
        // The getters below read the current dimension line, so it has to be selected on its floor
        // first.
        ASSERT_TRUE(job.SetDimensionLine(mark, 1));
        EXPECT_EQ(job.GetDimensionLineShowOnBeamPlan(), c.shown);
        EXPECT_EQ(job.GetDimensionLineShowOnJoistPlan(), !c.shown);
    }
    // a line of another floor is not found and nothing is repainted
    w.calls.clear();
    // The line lies on floor 1, and the commands look on the window's current floor only.
    w.floor = 2;
    EXPECT_FALSE(commands.SetDimensionShowOnBeamPlan(mark, true));
    EXPECT_TRUE(w.calls.isEmpty());
}

} // namespace
