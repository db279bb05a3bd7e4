/*
 * Runs the whole-job print report end to end against fake printers and a recording file chooser,
 * then reads the resulting PDF files back with qpdf, pdfinfo and pdftotext. Printer devices are
 * replaced beneath the printer object, so the code under test prints as usual while its jobs land
 * as files in a test folder. The fixture installs the chooser on construction and restores the
 * previous one on destruction; dialogs and contexts hold pointers into the fixture, so it has to
 * outlive them. Three tests drive the report dialog, one of them through the takeoff's menu, and
 * the last drives the printouts directly.
 */
#include "launcher/MenuPrintReportDlg.h"

#include "takeoff/editor/TMainform.h"
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/TDateTime.h"
#include "launcher/report/JobReportPrintouts.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/tests/PlanFixture.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QCheckBox>
#include <QMenuBar>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

using MenuPrintReportDlg::TVantreesPrintReportDlg;

namespace {

// An A4 office printer and an A3 plotter whose jobs each go to a PDF file
// of their own: "<printer> <n>.pdf" in the folder, n counting the devices
// opened (measuring opens one too, but writes no file).
class OfficeAndPlotter final : public TPrinterSystem {
public:
    // The folder is joined to file names as a bare prefix, so it must end in a separator.
    explicit OfficeAndPlotter(QString folder) : m_folder(std::move(folder)) {}
    // Holds a name for each device opened, including those opened for measuring, so its size is
    // not the number of jobs.
    QStringList opened;
    // the files of the jobs printed, in order
    QStringList jobs() const
    {
        // A device that wrote nothing left no file, and QFileInfo gives size 0 for a missing file,
        // so it drops out here. The order of opening is kept, which lets a test index the jobs by
        // position.
        QStringList printed;
        for (const QString& file : opened)
            if (QFileInfo(file).size() > 0)
                printed << file;
        return printed;
    }
    std::vector<Entry> enumeratePrinters() override
    {
        return {{QStringLiteral("Office"), QString()}, {QStringLiteral("Plotter"), QString()}};
    }
    QString defaultPrinterName() override { return QStringLiteral("Office"); }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString& device) override
    {
        // Neither default is a size the report is expected to print on. Letter would read as
        // 612x792 points, so a page that reads 595x842 proves that the printout set A4 itself.
        auto mode = std::make_unique<TDeviceMode>();
        // the plotter's driver gives A0 unless the printout sets its paper
        mode->dmPaper = QPageSize(device == QStringLiteral("Plotter") ? QPageSize::A0 : QPageSize::Letter);
        return mode;
    }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString& device, const QString&) override
    {
        // The number is taken before the name is appended and is shared by both printers: opening
        // Office and then Plotter gives "Office 1.pdf" and "Plotter 2.pdf". Names therefore stay
        // distinct, but a test cannot tell the number in advance without knowing how many devices
        // were opened for measuring.
        const QString file = m_folder + QStringLiteral("%1 %2.pdf").arg(device).arg(opened.size() + 1);
        opened << file;
        auto writer = std::make_unique<QPdfWriter>(file);
        writer->setResolution(300);
        return writer;
    }

private:
    QString m_folder;
};

// Answers the save dialog for a drawing or report file by accepting the name offered, and keeps it
// so that a test can check it. The two job file dialogs return an empty name.
class OfferedName final : public TakeoffFileChooser {
public:
    QString offered;
    QString OpenJobFile(const QString&) override { return {}; }
    QString SaveJobFile(const QString&, const QString&) override { return {}; }
    QString SaveDrawingFile(const QString& Folder, const QString& Name, const QString&) override
    {
        offered = QDir(Folder).filePath(Name); // as the file dialogs take them
        return offered;
    }
};

// Blocks until the program ends or 60 seconds have passed, and returns its standard output;
// standard error is not part of the result. The exit code is stored if the caller passes a place
// for it.
QString run(const QString& program, const QStringList& args, int* code = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (code)
        *code = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The page sizes of a PDF in points, rounded ("842x595").
QStringList pageSizes(const QString& file)
{
    // Given a page range, pdfinfo prints one numbered size line for each page, which is the form
    // the pattern below needs. Pages after the 99th would be left out.
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                         QStringLiteral("-l"), QStringLiteral("99"), file});
    QStringList sizes;
    static const QRegularExpression size(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    for (auto m = size.globalMatch(info); m.hasNext();) {
        const auto hit = m.next();
        // Rounding removes the fractions of the metric sizes: A4 is 595.28 x 841.89 points and
        // gives "595x842", while A3 landscape is 1190.55 x 841.89 and gives "1191x842".
        sizes << QStringLiteral("%1x%2").arg(qRound(hit.captured(1).toDouble())).arg(qRound(hit.captured(2).toDouble()));
    }
    return sizes;
}

// A job "J1" with design marks and a takeoff of three levels, the first
// the plan fixture's floor, saved in the program folder; printed through
// the report dialog as the takeoff's Print > "Report" opens it.
struct WholeJob {
    // Declared first because the plan and the settings are initialised from its path; members are
    // built in this order and destroyed in reverse, so the folder goes last.
    TestFolder folder;
    PlanFixture plan{folder.path()};
    TLumoraSystemData settings{folder.path(), nullptr};
    TLumoraClientdata client;
    // Not owned: the printer object below owns the printer system, so this pointer is valid as
    // long as that object lives.
    OfficeAndPlotter* printers = nullptr;
    std::unique_ptr<TKELVRAPrinter> printer;
    OfferedName chooser;
    TakeoffFileChooser* previousChooser = nullptr;

    WholeJob()
    {
        ensureGuiApp();
        auto system = std::make_unique<OfficeAndPlotter>(folder.path());
        // The plain pointer has to be taken before the move, which leaves the unique pointer
        // empty.
        printers = system.get();
        printer = std::make_unique<TKELVRAPrinter>(std::move(system));
        // The site issue plans are expected on this printer, while the A4 part goes to the default
        // one, so the tests can tell the two kinds of job apart by file name.
        settings.PutA3Printer(QStringLiteral("Plotter"));
        settings.PutLastFileName(folder.path(), QStringLiteral("J1"));
        client.PutJobName(QStringLiteral("Lot 12"));
        client.PutClientName(QStringLiteral("Acme Homes"));
        client.PutDetailerName(QStringLiteral("Dee"));
        plan.job.PutNumberOfFloors_(3);
        for (const char* mark : {"B1", "B2"}) {
            TDesignData d;
            d.InitDesignRecord();
            d.PutMark(QLatin1String(mark));
            d.PutStructuralCategory(2);
            // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed
            // save is recorded and the setup goes on.
            EXPECT_TRUE(d.SaveMark(folder.path(), QStringLiteral("J1"), folder.path()));
        }
        EXPECT_TRUE(plan.job.Save(folder.file(QStringLiteral("J1")), folder.path(), false));
        previousChooser = TakeoffDialogServices::install(&chooser);
    }
    // The body runs before the members are destroyed, so the installed pointer to the chooser is
    // replaced while the chooser still exists.
    ~WholeJob() { TakeoffDialogServices::install(previousChooser); }

    // The context carries plain pointers to members of this fixture, so a dialog made from it must
    // be gone before the fixture is. The tests get this by declaring the job before the dialog.
    TakeoffDialogContext context()
    {
        TakeoffDialogContext c;
        c.SystemPath = folder.path();
        c.DataBaseSystemPath = folder.path();
        c.OrigionalDataBaseSystemPath = folder.path();
        c.FPath = folder.path();
        c.FName = QStringLiteral("J1");
        c.SystemData = &settings;
        c.ClientData = &client;
        c.TakeoffData = &plan.job;
        c.TakeoffSettings = &plan.settings;
        c.Printer = printer.get();
        return c;
    }
};

// Selects the named items and the first levels of the list. A failed ASSERT in here leaves this
// function but not the calling test, which then goes on with the dialog as it stands.
void tick(TVantreesPrintReportDlg& dialog, std::initializer_list<const char*> boxes, int levels)
{
    // The option is chosen before the boxes are looked at, since each box is expected to be
    // enabled under it.
    dialog.optionButton(QuickPrintOption::SelectItems)->click();
    for (const char* name : boxes) {
        QCheckBox* box = dialog.itemBox(QLatin1String(name));
        ASSERT_TRUE(box) << name;
        EXPECT_TRUE(box->isEnabled()) << name;
        box->setChecked(true);
    }
    QListWidget* list = dialog.levelList();
    ASSERT_GE(list->count(), levels);
    // Every row is set explicitly, so the result does not depend on what the dialog ticked
    // beforehand. With three rows and levels 1, row 0 is checked and rows 1 and 2 are unchecked.
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(i < levels ? Qt::Checked : Qt::Unchecked);
}

// True when all three programs are on the path; the tests that cannot do without them skip
// themselves otherwise.
bool tools()
{
    for (const char* tool : {"qpdf", "pdftotext", "pdfinfo"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    return true;
}

} // namespace

TEST(WholeJobReport, TheWholeJobGoesIntoOnePdfNumberedInOrder)
{
    if (!tools())
        GTEST_SKIP() << "qpdf or poppler-utils are not installed";
    WholeJob job;
    TVantreesPrintReportDlg dialog(nullptr, job.context(), false);
    dialog.show();
    tick(dialog,
         {"PrintQDMEmberScheduleSelect", "PrintQDMemberSummarySelect", "PrintBearerSelect",
          "PrintTakeoffUnCostedMemberSchedule", "PrintCertificationSelect", "PrintA3Plan"},
         1);
    // In place before the click so that messages raised while printing are collected and can be
    // shown with a failure, with no answers scripted for them.
    ScriptedPrompts prompts;
    dialog.PrintClick(true);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(job.printer->Printing());
    EXPECT_TRUE(job.printers->jobs().isEmpty()) << "no queue: the printer object's PDF target";
    const QString file = job.folder.file(QStringLiteral("J1 Report.pdf"));
    ASSERT_EQ(job.chooser.offered, file);
    int code = -1;
    // Exit code 0 means qpdf found the file sound, which is required before any text or size is
    // read from it.
    const QString check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &code);
    ASSERT_EQ(code, 0) << check.toStdString() << prompts.texts().join(u'\n').toStdString();

    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // pdftotext ends each page with a form feed, so the split leaves an empty part after the last
    // page, which is skipped. A page without any text would be skipped too.
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    const QStringList sizes = pageSizes(file);
    // Equal counts show that no textless page was dropped, so index i means the same page in both
    // lists.
    ASSERT_EQ(sizes.size(), pages.size()) << prompts.texts().join(u'\n').toStdString();
    // each A4 page carries its number: 2, 3, ... in print order, the
    // certification page 1 after them, stating the pages it certifies
    static const QRegularExpression number(QStringLiteral("Page :\\s*(\\d+)"));
    // Collects the printed numbers in page order; a page without one adds nothing, so positions
    // here can differ from page indexes.
    QList<int> numbers;
    int certification = -1;
    for (int i = 0; i < pages.size(); ++i) {
        if (pages[i].contains(QStringLiteral("BEAM DESIGN CRITERIA")))
            certification = i;
        const auto m = number.match(pages[i]);
        if (m.hasMatch())
            numbers << m.captured(1).toInt();
    }
    ASSERT_GE(certification, 3) << text.toStdString();
    // Two numbered pages and the certification page are the least that the checks below need; it
    // also keeps the access to the last but one number in range.
    ASSERT_GE(numbers.size(), 3) << text.toStdString();
    // The last number belongs to the certification page and is left out of the sequence. For 2, 3,
    // 4, 5, 1 the loop runs i from 0 to 2 and compares up to 4 with 5, not 5 with 1.
    for (int i = 0; i + 1 < numbers.size() - 1; ++i)
        EXPECT_EQ(numbers[i + 1], numbers[i] + 1) << "page " << i;
    EXPECT_EQ(numbers.front(), 2);
    // The highest page certified is the last but one number: for 2, 3, 4, 5, 1 it is 5, and the
    // certification must read "page numbers 2 - 5".
    const int last = numbers[numbers.size() - 2];
    EXPECT_EQ(numbers.back(), 1) << "the certification page is page 1";
    EXPECT_TRUE(pages[certification].contains(QStringLiteral("page numbers 2 - %1").arg(last)))
        << pages[certification].toStdString();
    // what each part printed
    EXPECT_TRUE(text.contains(QStringLiteral("MEMBER SCHEDULE")));
    EXPECT_TRUE(text.contains(QStringLiteral("B1")));
    // the site issue plan is the last page, on A3 landscape, after the
    // certification page
    EXPECT_EQ(certification, pages.size() - 2);
    EXPECT_EQ(sizes.back(), QStringLiteral("1191x842"));
    EXPECT_TRUE(pages.back().contains(QStringLiteral("Lot 12"))) << pages.back().toStdString();
    EXPECT_EQ(sizes.front(), QStringLiteral("595x842")) << "the A4 part on A4, not the driver's paper";
}

TEST(WholeJobReport, SiteIssuePlansOfThreeLevelsPrintAsOwnJobsOrInTheOnePdf)
{
    if (!tools())
        GTEST_SKIP() << "qpdf or poppler-utils are not installed";
    {
        SCOPED_TRACE("Print");
        // Each half has a fixture of its own, so the folder and the list of opened devices start
        // empty and the first half's files cannot satisfy the second.
        WholeJob job;
        TVantreesPrintReportDlg dialog(nullptr, job.context(), false);
        dialog.show();
        tick(dialog, {"PrintQDMEmberScheduleSelect", "PrintA3Plan"}, 3);
        ScriptedPrompts prompts;
        dialog.PrintClick(false);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'\n').toStdString();
        // the A4 job on the office printer, then one job per level on the plotter
        const QStringList jobs = job.printers->jobs();
        // One A4 job plus three levels makes four; the size must be right before the list is
        // indexed below.
        ASSERT_EQ(jobs.size(), 4) << jobs.join(u',').toStdString();
        // Just the start of the name is compared, because the number after it also counts devices
        // opened for measuring.
        EXPECT_TRUE(QFileInfo(jobs[0]).fileName().startsWith(QStringLiteral("Office "))) << jobs[0].toStdString();
        EXPECT_EQ(pageSizes(jobs[0]).value(0), QStringLiteral("595x842"));
        for (int level = 1; level <= 3; ++level) {
            // Index 0 is the A4 job, so the level number is also the index of its sheet.
            const QString sheet = jobs[level];
            EXPECT_TRUE(QFileInfo(sheet).fileName().startsWith(QStringLiteral("Plotter "))) << sheet.toStdString();
            // Comparing the whole list also proves that each plotter job has exactly one page.
            EXPECT_EQ(pageSizes(sheet), QStringList{QStringLiteral("1191x842")}) << "A3 landscape, level " << level;
            const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), sheet, QStringLiteral("-")});
            EXPECT_TRUE(text.contains(QStringLiteral("Lot 12"))) << text.toStdString();
        }
    }
    {
        SCOPED_TRACE("Print PDF");
        WholeJob job;
        TVantreesPrintReportDlg dialog(nullptr, job.context(), false);
        dialog.show();
        tick(dialog, {"PrintQDMEmberScheduleSelect", "PrintA3Plan"}, 3);
        ScriptedPrompts prompts;
        dialog.PrintClick(true);
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'\n').toStdString();
        EXPECT_TRUE(job.printers->jobs().isEmpty());
        const QString file = job.folder.file(QStringLiteral("J1 Report.pdf"));
        int code = -1;
        run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &code);
        EXPECT_EQ(code, 0);
        const QStringList sizes = pageSizes(file);
        // At least one A4 page and three sheets, which also keeps the start of the slice below
        // from going negative.
        ASSERT_GE(sizes.size(), 4);
        EXPECT_EQ(sizes.front(), QStringLiteral("595x842"));
        // The sheets must be the last three pages: with five pages the slice starts at index 2.
        EXPECT_EQ(sizes.mid(sizes.size() - 3),
                  QStringList(3, QStringLiteral("1191x842")))
            << sizes.join(u',').toStdString();
    }
}

namespace {

// Follows the captions down from the menu bar and returns the action of the last one, or null as
// soon as a caption is not found. Captions are compared exactly, including the ampersand of a
// shortcut, and of two equal captions in one menu the later is taken.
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

} // namespace

// The takeoff's Print > "Report" over the job open in the window: the save
// question first, then the report dialog on the open job, whose "Print
// PDF" prints the job's member schedule.
TEST(WholeJobReport, TheTakeoffsReportPrintsTheOpenJobsMemberScheduleToAPdf)
{
    if (!tools())
        GTEST_SKIP() << "qpdf or poppler-utils are not installed";
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1, "", 0, true);
    auto system = std::make_unique<OfficeAndPlotter>(program.folder.path());
    OfficeAndPlotter* printers = system.get();
    // The global printer is replaced for this test and the previous one kept, to be put back at
    // the end.
    TKELVRAPrinter* previousPrinter = SetKELVRAPrinter(new TKELVRAPrinter(std::move(system)));
    PrintReportLauncherServices reports;
    TakeoffLauncherServices* previousReports = TakeoffDialogServices::install(&reports);
    OfferedName chooser;
    TakeoffFileChooser* previousChooser = TakeoffDialogServices::install(&chooser);
    {
        // Catches messages while the window opens, separately from the save question, which gets
        // its own scripted answer further down.
        ScriptedPrompts none;
        TMainform window;
        window.show();
        window.FormPaint();
        ASSERT_TRUE(window.session().HasJob());
        // the job's member schedule as the takeoff's schedule window keeps it
        TakeoffJobSession& session = window.session();
        TakeoffOutputContext out = TakeoffOutputContext::forEdit(
            session.ClientData.GetMaterialCodeType(), program.folder.path(), program.folder.path(),
            program.folder.path(), &session.ClientData, session.SystemData.get());
        bool penetrations = false;
        // The report is to print this schedule, so it is built and stored in the open job first;
        // an empty one would make the later text checks meaningless.
        session.TakeoffData.PutStartMemberSchedule(
            TakeOffScheduleUnit::SetScheduleList(out, {}, session.TakeoffData, penetrations, true));
        ASSERT_FALSE(session.TakeoffData.GetStartMemberSchedule().isEmpty());
        // The job has to count as modified for the save question, and the flag is checked again
        // after the answer No.
        session.MarkModified();
        QStringList levels;
        // the report dialog answered as it opens: the member schedule of
        // level 1, then "Print PDF"
        QStringList met;
        // Triggering the menu action does not return while the modal report dialog is open, so the
        // dialog is answered from a timer that its event loop runs. The timer is declared after
        // the lists its handler fills, so it is destroyed before them.
        QTimer answer;
        answer.setInterval(5);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Ticks before a dialog opens do nothing, and once one has been met later ticks are
            // ignored.
            if (!modal || !met.isEmpty())
                return;
            auto* dialog = dynamic_cast<TVantreesPrintReportDlg*>(modal);
            // Recorded before the dialog is answered, so that a tick arriving while PrintClick is
            // still running cannot start it a second time.
            met << (dialog ? dialog->windowTitle() : QStringLiteral("another dialog"));
            if (!dialog) {
                // Closing an unexpected dialog lets the triggered action return; the check on the
                // recorded title then fails instead of the test hanging.
                modal->close();
                return;
            }
            for (int i = 0; i < dialog->levelList()->count(); ++i)
                levels << dialog->levelList()->item(i)->text();
            tick(*dialog, {"PrintTakeoffUnCostedMemberSchedule"}, 1);
            dialog->PrintClick(true);
        });
        answer.start();
        ScriptedPrompts prompts({mrNo});
        QAction* report = menuAction(window.menuBar(), {QStringLiteral("&Print"), QStringLiteral("Report")});
        ASSERT_TRUE(report);
        report->trigger();
        EXPECT_EQ(prompts.texts().value(0), QStringLiteral("Do you wish to save the current work file?"));
        EXPECT_EQ(met, QStringList{QStringLiteral("Print Report")});
        EXPECT_EQ(levels.size(), 1);
        EXPECT_TRUE(window.session().Modified()) << "answered No: nothing saved";
    }
    // The chooser and the launcher services are locals of this test, so the installed pointers are
    // put back before they go out of scope.
    TakeoffDialogServices::install(previousChooser);
    TakeoffDialogServices::install(previousReports);
    // no queue took a job: the report went to its file (asked before the
    // printer object, which owns the printers, goes)
    EXPECT_TRUE(printers->jobs().isEmpty());
    // Putting the previous printer back returns the one made for this test, which is deleted here
    // together with its printer system.
    delete SetKELVRAPrinter(previousPrinter);

    const QString file = program.folder.path() + QStringLiteral("Jobs/House Report.pdf");
    ASSERT_EQ(chooser.offered, file);
    int code = -1;
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &code);
    ASSERT_EQ(code, 0);
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // the open job's member schedule: its joist area and floor beam
    EXPECT_TRUE(text.contains(QStringLiteral("MEMBER SCHEDULE"))) << text.toStdString();
    // Here J1 is the mark of a member; the job itself is saved under the name House, unlike in the
    // fixture, where J1 is the job's file name.
    EXPECT_TRUE(text.contains(QStringLiteral("J1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("B1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Corner House"))) << text.toStdString();
}

// The site issue plans are drawn on white, and the takeoff settings get
// the user's screen colour back when the run is over (a later save keeps it).
TEST(WholeJobReport, TheSiteIssuePlansDrawOnWhiteAndTheScreenColourComesBack)
{
    WholeJob job;
    // Any colour other than white would do, so that both the change and the return can be seen.
    job.plan.settings.PutScreenColor(0x203040);
    // Sends the run to this file, whose pages are counted at the end.
    job.printer->SetPDFFileName(job.folder.file(QStringLiteral("sheets.pdf")));
    QImage image(8, 8, QImage::Format_RGB32);
    KXPainterCanvas measuring(&image);
    JobReportContext context;
    context.SystemPath = context.JobPath = job.folder.path();
    context.JobName = QStringLiteral("J1");
    context.SystemData = &job.settings;
    context.ClientData = &job.client;
    context.TakeoffData = &job.plan.job;
    context.TakeoffSettings = &job.plan.settings;
    context.Printer = job.printer.get();
    context.MeasuringCanvas = &measuring;
    ScriptedPrompts prompts;
    {
        // The scope matters: the colour is expected to stay white while this object lives and to
        // be back once the block has ended.
        JobReportPrintouts printouts(context);
        PrinterRunPages pages(*job.printer);
        printouts.PrintA3Sheet(1, true, pages);
        printouts.PrintA3Sheet(2, true, pages);
        EXPECT_EQ(job.plan.settings.GetScreenColor(), TColor(clWhite)) << "white for the rest of the run";
        EXPECT_TRUE(job.printer->Printing()) << "the sheets join the open job";
        // Ends the document while the printouts still exist; the file is read only after that.
        job.printer->EndDoc();
    }
    EXPECT_EQ(job.plan.settings.GetScreenColor(), TColor(0x203040));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'\n').toStdString();
    // The colour checks above need no outside programs, so the test is not skipped without them
    // and leaves out just this page check: two sheets, two pages in one file.
    if (tools()) {
        EXPECT_EQ(pageSizes(job.folder.file(QStringLiteral("sheets.pdf"))),
                  QStringList(2, QStringLiteral("1191x842")));
    }
}
