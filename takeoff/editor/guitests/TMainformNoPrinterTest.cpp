// Every command of the Print menu on a machine without a printer queue,
// through the real window and the program-wide printer object: each writes
// a PDF that qpdf accepts and that shows text, or says why there is nothing
// to print and writes nothing.
#include "takeoff/editor/TMainform.h"

#include "core/print/TKELVRAPrinter.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "takeoff/outputs/TakeOffOutputsObject.h"
#include "testsupport/ScheduleFixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QProcess>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// The save dialog of each PDF: a new file in the folder each time.
class PdfChooser final : public TakeoffFileChooser {
public:
    // Construction puts this chooser in charge of file names and the destructor gives the place
    // back to the one before, so a chooser has to live in the scope of the command it answers and
    // nested ones must end in reverse order.
    explicit PdfChooser(QString folder) : m_folder(std::move(folder)) { m_previous = TakeoffDialogServices::install(this); }
    ~PdfChooser() override { TakeoffDialogServices::install(m_previous); }
    QString OpenJobFile(const QString&) override { return {}; }
    QString SaveJobFile(const QString&, const QString&) override { return {}; }
    QString SaveDrawingFile(const QString&, const QString& InitialName, const QString& Filter) override
    {
        // The request is recorded before the cancel check, so a cancelled one still shows in
        // asked, which the cancelling pass relies on.
        asked << InitialName + u' ' + Filter;
        if (cancel)
            return {};
        // The number is the count after the append: the first request gives printout1.pdf, the
        // second printout2.pdf. Each new chooser starts at 1 again.
        return m_folder + QStringLiteral("printout%1.pdf").arg(asked.size());
    }
    QStringList asked;
    bool cancel = false;

private:
    QString m_folder;
    TakeoffFileChooser* m_previous = nullptr;
};

// Answers the print dialog with the file printer, without opening a window.
struct ChoosingPdf final : PrinterDialogService {
    std::optional<QString> choosePrinter(const QString&) override { return PrintToPDFPrinter; }
};

// Follows the captions down the menus and returns the action of the last one, or null as soon as
// one is missing. For {"&Print", "All", "Current Level"} the search moves from the menu bar into
// the Print menu, then into All, and ends on Current Level. Captions must match in full, with
// their ampersands.
QAction* menuAction(QMenuBar* bar, const QStringList& path)
{
    QList<QAction*> actions = bar->actions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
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

// Only exit code 0 counts, so a file that qpdf merely warns about is refused too. The result is
// also false when qpdf cannot be started or takes longer than a minute.
bool qpdfAccepts(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

TEST(TMainformNoPrinter, EveryPrintCommandWritesItsPdfOrSaysThereIsNothingToPrint)
{
    // With a queue present the commands would not be in the situation tested here.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer queue";
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1);
    TakeOffOutputsObject outputs;
    // the program's own printer object, on the system's printing
    TKELVRAPrinter* previous = SetKELVRAPrinter(new TKELVRAPrinter());
    // Held by pointer so that the window can be destroyed before the printer object is exchanged
    // at the end.
    std::unique_ptr<TMainform> window;
    {
        // These prompts cover only the opening of the window; the texts checked later come from
        // the prompts made for each command.
        ScriptedPrompts none;
        window = std::make_unique<TMainform>();
        window->show();
        window->FormPaint();
    }
    // A folder of its own, so that listing *.pdf finds nothing but printouts.
    const QString out = program.folder.path() + QStringLiteral("out/");
    QDir().mkpath(out);
    ChoosingPdf pdfDialog;
    window->setPrinterDialogs(&pdfDialog);

    struct Command {
        QStringList path;
        // Empty means that the command must print. A text here is a permitted outcome, not a
        // required one: the command may print instead.
        QString nothingToPrint; // the message when the job has nothing for it
    };
    const Command commands[] = {
        {{"&Print", "Floor Joist Plan"}, {}},
        {{"&Print", "Beam && Lintel Plan"}, {}},
        {{"&Print", "Floor Sheet Plan"}, QStringLiteral("There is no floor sheets to print.")},
        {{"&Print", "Service Plan"}, QStringLiteral("No services have been entered.")},
        {{"&Print", "Member Schedule"}, QStringLiteral("Unable to generate schedule.")},
        {{"&Print", "Order Schedule", "Current Level"}, QStringLiteral("Unable to generate schedule.")},
        {{"&Print", "Order Schedule", "All Levels"}, QStringLiteral("Unable to generate schedule.")},
        {{"&Print", "Service Schedule"}, QStringLiteral("No services have been entered.")},
        {{"&Print", "All", "Current Level"}, {}},
        {{"&Print", "All", "All Levels"}, {}},
        {{"&Print", "Member Reaction Summary"}, TakeoffPrintCommands::NoReactions},
    };
    // with no queue at all, and then with the file printer chosen in the
    // print dialog
    for (const bool chosen : {false, true}) {
        // The choice is made once, before the second pass, and all commands of that pass then run
        // with it.
        if (chosen) {
            ScriptedPrompts quiet;
            QAction* a = menuAction(window->menuBar(), {"&Print", "Select Printer", "A4 Printer"});
            ASSERT_NE(a, nullptr);
            a->trigger();
        }
        for (const Command& c : commands) {
            const std::string name = c.path.join(u'>').toStdString() + (chosen ? " (chosen)" : "");
            SCOPED_TRACE(name);
            PdfChooser chooser(out);
            // No to up to four questions, whichever the command asks.
            ScriptedPrompts prompts({mrNo, mrNo, mrNo, mrNo});
            QAction* a = menuAction(window->menuBar(), c.path);
            ASSERT_NE(a, nullptr);
            a->trigger();
            // None of these messages may stand in for a printout.
            for (const QString& t : prompts.texts()) {
                EXPECT_FALSE(t.contains(QStringLiteral("not valid"))) << t.toStdString();
                EXPECT_FALSE(t.contains(QStringLiteral("not supported"))) << t.toStdString();
                EXPECT_FALSE(t.contains(QStringLiteral("leaves no room"))) << t.toStdString();
            }
            const QStringList files = QDir(out).entryList({QStringLiteral("*.pdf")}, QDir::Files);
            // Either the message appeared and there is no file, or there must be at least one.
            // Member Schedule, for example, passes with "Unable to generate schedule." and an
            // empty folder, or with a readable PDF, but not with both or neither.
            if (!c.nothingToPrint.isEmpty() && prompts.texts().contains(c.nothingToPrint)) {
                EXPECT_TRUE(files.isEmpty()) << files.join(u',').toStdString();
            } else {
                ASSERT_FALSE(files.isEmpty()) << prompts.texts().join(u'|').toStdString();
                for (const QString& f : files) {
                    EXPECT_TRUE(qpdfAccepts(out + f)) << f.toStdString();
                    const QStringList pages = ScheduleFixture::pdfPages(out + f);
                    ASSERT_FALSE(pages.isEmpty()) << f.toStdString();
                    // A page without text counts as blank.
                    for (int p = 0; p < pages.size(); ++p)
                        EXPECT_FALSE(pages.at(p).trimmed().isEmpty()) << f.toStdString() << " page " << p + 1;
                }
            }
            // The next command's chooser uses the same names again, and a leftover file would pass
            // for its printout.
            for (const QString& f : files)
                QFile::remove(out + f);
        }
    }
    // cancelling the file name of the PDF ends each command quietly
    for (const Command& c : commands) {
        SCOPED_TRACE(c.path.join(u'>').toStdString() + " (cancelled)");
        PdfChooser chooser(out);
        chooser.cancel = true;
        ScriptedPrompts prompts({mrNo, mrNo, mrNo, mrNo});
        menuAction(window->menuBar(), c.path)->trigger();
        // Besides the message that there is nothing to print, only questions are allowed; a
        // complaint about the missing file name would fail here.
        for (const QString& t : prompts.texts())
            EXPECT_TRUE(t == c.nothingToPrint || t.contains(QStringLiteral("?"))) << t.toStdString();
        // A command that had something to print must have got as far as asking for the file name,
        // otherwise the cancelling was not exercised.
        if (c.nothingToPrint.isEmpty() || !prompts.texts().contains(c.nothingToPrint)) {
            EXPECT_FALSE(chooser.asked.isEmpty()) << "the file name was asked for";
        }
        EXPECT_TRUE(QDir(out).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
    }
    // The window goes first, while the printer object still exists. SetKELVRAPrinter hands back
    // the object it replaces, which is the one created by this test and has to be deleted here.
    window.reset();
    delete SetKELVRAPrinter(previous);
}

// Print > All of a level with nothing drawn on it.
TEST(TMainformNoPrinter, PrintAllOfAnEmptyLevelPrintsNoBlankPage)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer queue";
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1, "", 1);
    TakeOffOutputsObject outputs;
    TKELVRAPrinter* previous = SetKELVRAPrinter(new TKELVRAPrinter());
    std::unique_ptr<TMainform> window;
    {
        ScriptedPrompts none;
        window = std::make_unique<TMainform>();
        window->show();
        window->FormPaint();
    }
    const QString out = program.folder.path() + QStringLiteral("out/");
    QDir().mkpath(out);
    // Level 2 is the one without a drawing.
    window->floorSelect()->setValue(2);
    {
        PdfChooser chooser(out);
        ScriptedPrompts prompts({mrNo, mrNo, mrNo, mrNo});
        menuAction(window->menuBar(), {"&Print", "All", "Current Level"})->trigger();
        EXPECT_TRUE(QDir(out).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
        // The whole list is compared, so the message must come exactly once and no question may
        // come with it.
        EXPECT_EQ(prompts.texts(), QStringList{TakeoffPrintCommands::NothingToPrint});
    }
    // the level below, with its walls and posts, prints its pages
    window->floorSelect()->setValue(1);
    {
        PdfChooser chooser(out);
        ScriptedPrompts prompts({mrNo, mrNo, mrNo, mrNo});
        menuAction(window->menuBar(), {"&Print", "All", "Current Level"})->trigger();
        const QStringList files = QDir(out).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        // All pages of the level go into one file. The check above that the folder was empty makes
        // this count reliable.
        ASSERT_EQ(files.size(), 1) << prompts.texts().join(u'|').toStdString();
        const QStringList pages = ScheduleFixture::pdfPages(out + files.first());
        ASSERT_FALSE(pages.isEmpty());
        for (int p = 0; p < pages.size(); ++p)
            EXPECT_FALSE(pages.at(p).trimmed().isEmpty()) << "page " << p + 1;
    }
    // The same order as in the test above: window, then printer object.
    window.reset();
    delete SetKELVRAPrinter(previous);
}
