#include "ReportFixtures.h"

#include "core/print/KXCanvas.h"
#include "drawing/forms/KelvraFrontEditBox.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPdfWriter>

#include <algorithm>

#include <functional>

using namespace ReportFixtures;

namespace {

// Modules that note where they printed ("<number>@<page>") and write
// their name on the page, so the page is not empty. A module named in
// `failing` reports failure.
class RecordingModules final : public TReportModulesService, public TMemberReportModules {
public:
    QStringList calls;
    QList<TReportModule> failing;
    // what the module saw of the reference files: whether the working
    // notes file existed while it printed
    QList<bool> notesUnscrambled;
    QString dataPath;
    RecordingStatus* status = nullptr;
    QStringList statusSeen;
    bool scheduleGotABegunPage = true;
    bool scheduleDrawsNothing = false;

    bool note(TReportPage& Page, TReportModule Module)
    {
        calls << QStringLiteral("%1@%2").arg(static_cast<int>(Module)).arg(Page.Printer.PageNumber());
        Page.Canvas.textOut(400, 400, ReportModuleName(Module));
        notesUnscrambled << QFileInfo::exists(dataPath + QStringLiteral("NoteFile.Dta"));
        if (status)
            statusSeen << status->line1.value(status->line1.size() - 1);
        // the member-design modules get the group's objects
        const bool group = Module >= TReportModule::MemberSchedule && Module <= TReportModule::MemberSummary;
        EXPECT_EQ(Page.Objects.MemberData != nullptr, group) << static_cast<int>(Module);
        return !failing.contains(Module);
    }

    void PrintWindLoads(TReportPage& p) override { note(p, TReportModule::WindLoads); }
    void PrintRammedEarthWalls(TReportPage& p) override { note(p, TReportModule::RammedEarth); }
    void PrintBrickWalls(TReportPage& p) override { note(p, TReportModule::BrickWalls); }
    void PrintCompositeSlab(TReportPage& p) override { note(p, TReportModule::CompositeSlab); }
    void PrintFootingSchedule(TReportPage& p) override { note(p, TReportModule::FootingSchedule); }
    void PrintFootingCalculations(TReportPage& p) override { note(p, TReportModule::FootingCalcs); }
    void PrintSteelConnections(TReportPage& p) override { note(p, TReportModule::Connections); }
    void PrintLoadModel(TReportPage& p) override { note(p, TReportModule::LoadModel); }
    bool PrintSchedule(TReportPage& p) override
    {
        // the schedule's page is left for the schedule to begin
        scheduleGotABegunPage = p.PageBegun;
        if (scheduleDrawsNothing)
            return true;
        if (!p.PageBegun)
            p.BeginPage(false);
        return note(p, TReportModule::MemberSchedule);
    }
    void PrintFrameReactions(TReportPage& p) override { note(p, TReportModule::FrameReactions); }
    void PrintFrameSummary(TReportPage& p) override { note(p, TReportModule::FrameSummary); }
    bool PrintCalcSummary(TReportPage& p) override { return note(p, TReportModule::CalcSummary); }
    bool PrintDetailedCalcs(TReportPage& p, bool all) override
    {
        return note(p, all ? TReportModule::AllCalcs : TReportModule::CriticalCalcs);
    }
    void PrintMemberSummary(TReportPage& p) override { note(p, TReportModule::MemberSummary); }
};

void select(TReportRequest& r, TReportModule m)
{
    switch (m) {
    case TReportModule::WindLoads: r.WindLoads = true; break;
    case TReportModule::LoadModel: r.LoadModel = true; break;
    case TReportModule::MemberSchedule: r.MemberSchedule = true; break;
    case TReportModule::FrameReactions: r.FrameReactions = true; break;
    case TReportModule::FrameSummary: r.FrameSummary = true; break;
    case TReportModule::CalcSummary: r.CalcSummary = true; break;
    case TReportModule::CriticalCalcs: r.CriticalCalcs = true; break;
    case TReportModule::AllCalcs: r.AllCalcs = true; break;
    case TReportModule::MemberSummary: r.MemberSummary = true; break;
    case TReportModule::RammedEarth: r.RammedEarth = true; break;
    case TReportModule::BrickWalls: r.BrickWalls = true; break;
    case TReportModule::CompositeSlab: r.CompositeSlab = true; break;
    case TReportModule::FootingSchedule: r.FootingSchedule = true; break;
    case TReportModule::FootingCalcs: r.FootingCalcs = true; break;
    case TReportModule::Connections: r.Connections = true; break;
    }
}

struct OrderCase {
    const char* name;
    QList<TReportModule> selected;
    QStringList calls; // "<module>@<page>"
    int pages;
};

} // namespace

// Modules print in their fixed order whatever order they were chosen in;
// a page break follows a module when a later one prints, and always
// follows the frame reaction report, which itself never counts as a later
// module.
TEST(PrintReport, ModulesPrintInTheirOrderWithThePageBreakRule)
{
    using M = TReportModule;
    const QList<OrderCase> cases = {
        {"wind and footing calculations", {M::FootingCalcs, M::WindLoads}, {"1@1", "14@2"}, 2},
        {"one module, no trailing break", {M::Connections}, {"15@1"}, 1},
        {"frame reaction report then summary", {M::FrameSummary, M::FrameReactions}, {"4@1", "5@2"}, 2},
        {"frame reactions between wind and frame summary",
         {M::FrameSummary, M::FrameReactions, M::WindLoads},
         {"1@1", "4@2", "5@3"},
         3},
        // the reaction report is no later module for the wind pages, and
        // ends its page even as the last module
        {"frame reaction report as the last module", {M::FrameReactions, M::WindLoads}, {"1@1", "4@1"}, 2},
        {"everything",
         {M::Connections, M::FootingCalcs, M::FootingSchedule, M::CompositeSlab, M::BrickWalls, M::RammedEarth,
          M::MemberSummary, M::AllCalcs, M::CriticalCalcs, M::CalcSummary, M::FrameSummary, M::FrameReactions,
          M::MemberSchedule, M::LoadModel, M::WindLoads},
         {"1@1", "2@2", "3@3", "4@4", "5@5", "6@6", "7@7", "8@8", "9@9", "10@10", "11@11", "12@12", "13@13", "14@14",
          "15@15"},
         15},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReportJob job;
        RecordingModules modules;
        modules.dataPath = job.data.path();
        TReportRequest r = job.request();
        r.HandCalcPages = 3;
        for (TReportModule m : c.selected)
            select(r, m);
        ScriptedPrompts prompts;
        PrintReport(nullptr, r, job.services(&modules, &modules));
        EXPECT_EQ(modules.calls, c.calls);
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
        ASSERT_TRUE(QFileInfo::exists(job.pdfFile()));
        EXPECT_TRUE(qpdfClean(job.pdfFile()));
        EXPECT_EQ(pdfPages(job.pdfFile()), c.pages);
        // the report's pages and the pages calculated by hand
        EXPECT_EQ(job.savedTotal(), QString::number(c.pages + 3));
        // one status window for the run; the reference files are plain
        // while the modules print
        EXPECT_EQ(job.status.created, 1);
        EXPECT_EQ(job.status.closed, 1);
        EXPECT_FALSE(modules.notesUnscrambled.contains(false));
        EXPECT_FALSE(job.printer.Printing());
    }
}

// The member schedule's page is not begun for it: the schedule begins it
// once it knows its orientation. One that prints nothing still keeps its
// page, as every module does.
TEST(PrintReport, TheScheduleBeginsItsOwnPage)
{
    struct Case {
        const char* name;
        bool wind;
        bool drawsNothing;
        QStringList calls;
    };
    const QList<Case> cases = {
        {"after the wind pages", true, false, {"1@1", "3@2", "15@3"}},
        {"opening the report", false, false, {"3@1", "15@2"}},
        {"printing nothing", true, true, {"1@1", "15@3"}},
        {"printing nothing first", false, true, {"15@2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportJob job;
        RecordingModules modules;
        modules.scheduleDrawsNothing = c.drawsNothing;
        TReportRequest r = job.request();
        r.WindLoads = c.wind;
        r.MemberSchedule = r.Connections = true;
        PrintReport(nullptr, r, job.services(&modules, &modules));
        EXPECT_FALSE(modules.scheduleGotABegunPage);
        EXPECT_EQ(modules.calls, c.calls);
        EXPECT_TRUE(qpdfClean(job.pdfFile()));
        EXPECT_EQ(pdfPages(job.pdfFile()), c.wind ? 3 : 2);
        EXPECT_EQ(job.savedTotal(), QString::number(c.wind ? 3 : 2));
    }
}

TEST(PrintReport, EachModuleWritesItsStatusLine)
{
    ReportJob job;
    RecordingModules modules;
    modules.status = &job.status;
    TReportRequest r = job.request();
    r.WindLoads = r.MemberSchedule = r.CalcSummary = r.CriticalCalcs = r.AllCalcs = r.MemberSummary = true;
    r.RammedEarth = r.BrickWalls = r.CompositeSlab = r.FootingSchedule = r.FootingCalcs = r.Connections = true;
    PrintReport(nullptr, r, job.services(&modules, &modules));
    EXPECT_EQ(job.status.line1.first(), QStringLiteral("Printing"));
    EXPECT_EQ(modules.statusSeen,
              (QStringList{"Printing", "Printing Schedule", "Printing Calculation Summary",
                           "Printing Critical Calculations", "Printing Critical Calculations",
                           "Printing Member Reactions", "Printing VEZEVUVuzoz", "Printing DERAZOzarer",
                           "Printing Bondek Slab", "Printing Footing Schedule", "Printing Footing Calculations",
                           "Printing KELVRAConnection Page"}));
}

// Nothing chosen: no file asked for, no status window, nothing saved.
TEST(PrintReport, NothingChosenDoesNothing)
{
    ReportJob job;
    RecordingModules modules;
    TReportRequest r = job.request();
    // the frame reaction report alone is no module
    r.FrameReactions = true;
    PrintReport(nullptr, r, job.services(&modules, &modules));
    EXPECT_TRUE(modules.calls.isEmpty());
    EXPECT_TRUE(job.chooser->asked.isEmpty());
    EXPECT_EQ(job.status.created, 0);
    EXPECT_FALSE(job.folder.exists(QStringLiteral("JOB.FNT")));
    EXPECT_FALSE(QFileInfo::exists(job.pdfFile()));
}

// The PDF goes to the file chosen for the job's report: the job's name
// and " Report" beside the job at first. A cancelled choice prints
// nothing.
TEST(PrintReport, ToPdfAsksForTheReportFileAndACancelledChoicePrintsNothing)
{
    {
        ReportJob job;
        RecordingModules modules;
        TReportRequest r = job.request();
        r.WindLoads = true;
        PrintReport(nullptr, r, job.services(&modules, &modules));
        EXPECT_EQ(job.chooser->asked, QStringList{job.folder.file(QStringLiteral("JOB Report.pdf")) + " *.pdf"});
        EXPECT_TRUE(QFileInfo::exists(job.pdfFile()));
        // the printer object is left as it was
        EXPECT_TRUE(job.printer.PDFFileName().isEmpty());
    }
    {
        ReportJob job;
        job.chooser.reset();
        job.chooser = std::make_unique<ScriptedDrawingChooser>(QString());
        RecordingModules modules;
        TReportRequest r = job.request();
        r.WindLoads = true;
        PrintReport(nullptr, r, job.services(&modules, &modules));
        EXPECT_TRUE(modules.calls.isEmpty());
        EXPECT_EQ(job.status.created, 0);
        EXPECT_FALSE(job.folder.exists(QStringLiteral("JOB.FNT")));
    }
}

// A module that stops the report (a schedule mark whose timber is
// missing, a failed calculation): the job is abandoned with its pages,
// nothing after it prints, nothing is saved, the status window closes
// once and the reference files are scrambled back.
TEST(PrintReport, AStopAbandonsTheJobAndScramblesTheFilesBack)
{
    for (TReportModule stop : {TReportModule::MemberSchedule, TReportModule::CalcSummary,
                               TReportModule::CriticalCalcs, TReportModule::AllCalcs}) {
        SCOPED_TRACE(static_cast<int>(stop));
        ReportJob job;
        const QByteArray scrambledNotes = job.data.read(QStringLiteral("NoteFile.sys"));
        QFile::remove(job.data.file(QStringLiteral("NoteFile.Dta")));
        RecordingModules modules;
        modules.failing = {stop};
        TReportRequest r = job.request();
        r.WindLoads = r.MemberSchedule = r.CalcSummary = r.CriticalCalcs = r.AllCalcs = r.FootingCalcs = true;
        PrintReport(nullptr, r, job.services(&modules, &modules));
        ASSERT_FALSE(modules.calls.isEmpty());
        EXPECT_TRUE(modules.calls.last().startsWith(QString::number(static_cast<int>(stop)) + u'@'));
        EXPECT_FALSE(modules.calls.join(u' ').contains(QStringLiteral("14@")));
        EXPECT_FALSE(QFileInfo::exists(job.pdfFile()));
        EXPECT_FALSE(job.printer.Printing());
        EXPECT_EQ(job.status.created, 1);
        EXPECT_EQ(job.status.closed, 1);
        EXPECT_TRUE(job.savedTotal().isEmpty());
        EXPECT_EQ(job.data.read(QStringLiteral("NoteFile.sys")), scrambledNotes);
    }
}

// Templates without a module form one job of their own (extra templates
// first, the standard ones after them); the page total is theirs and the
// pages calculated by hand.
TEST(PrintReport, TemplatesWithoutAModuleShareOneJobAndCountInTheTotal)
{
    ReportJob job;
    {
        TKelvraFrontData front;
        front.PutExtraTemplatesToPrint(QStringLiteral("Cover"));
        front.PutExtraTemplatesToPrint(QStringLiteral("Site plan"));
        front.PutTemplatesToPrint(QStringLiteral("Certificate"));
        ASSERT_TRUE(front.Save(job.folder.path(), QStringLiteral("JOB")));
    }
    RecordingModules modules;
    TReportRequest r = job.request();
    r.HandCalcPages = 2;
    PrintReport(nullptr, r, job.services(&modules, &modules));
    EXPECT_TRUE(modules.calls.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(job.pdfFile()));
    EXPECT_TRUE(qpdfClean(job.pdfFile()));
    EXPECT_EQ(pdfPages(job.pdfFile()), 3);
    EXPECT_EQ(job.savedTotal(), QStringLiteral("5"));
    EXPECT_EQ(job.status.created, 1);
    EXPECT_EQ(job.status.closed, 1);
}

// With templates after modules the templates follow on new pages of the
// same job.
TEST(PrintReport, TemplatesFollowTheModulesInTheSameJob)
{
    ReportJob job;
    {
        TKelvraFrontData front;
        front.PutExtraTemplatesToPrint(QStringLiteral("Cover"));
        front.PutTemplatesToPrint(QStringLiteral("Certificate"));
        ASSERT_TRUE(front.Save(job.folder.path(), QStringLiteral("JOB")));
    }
    RecordingModules modules;
    TReportRequest r = job.request();
    r.WindLoads = r.Connections = true;
    PrintReport(nullptr, r, job.services(&modules, &modules));
    EXPECT_EQ(modules.calls, (QStringList{"1@1", "15@2"}));
    EXPECT_EQ(pdfPages(job.pdfFile()), 4);
    EXPECT_EQ(job.savedTotal(), QStringLiteral("4"));
}

// The report-modules service before any module is bound: nothing printed
// and a word for each module asked for.
TEST(PrintReport, TheUnboundServiceSaysEachPrintoutIsNotAvailable)
{
    ReportJob job;
    TReportModulesService unbound;
    RecordingModules member;
    TReportRequest r = job.request();
    r.WindLoads = r.RammedEarth = r.BrickWalls = r.CompositeSlab = r.FootingSchedule = r.FootingCalcs =
        r.Connections = true;
    ScriptedPrompts prompts;
    PrintReport(nullptr, r, job.services(&unbound, &member));
    EXPECT_EQ(prompts.texts(),
              (QStringList{"Wind load printout is not available yet.",
                           "Rammed-earth wall printout is not available yet.",
                           "Brick wall printout is not available yet.",
                           "Composite slab printout is not available yet.",
                           "Footing schedule printout is not available yet.",
                           "Footing calculation printout is not available yet.",
                           "Steel connection printout is not available yet."}));
    // the breaks between them stand: seven empty pages
    EXPECT_EQ(pdfPages(job.pdfFile()), 7);
}

namespace {

// Two printer queues whose documents go to PDF files "<queue>-<n>.pdf" of
// a folder, n counting the devices opened.
class QueuePrinters final : public TPrinterSystem {
public:
    explicit QueuePrinters(QString folder) : m_folder(std::move(folder)) {}
    std::vector<Entry> enumeratePrinters() override
    {
        return {{QStringLiteral("Laser"), QString()}, {QStringLiteral("Plotter"), QString()}};
    }
    QString defaultPrinterName() override { return QStringLiteral("Laser"); }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return std::make_unique<TDeviceMode>(); }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString& device, const QString&) override
    {
        auto writer = std::make_unique<QPdfWriter>(m_folder + QStringLiteral("%1-%2.pdf").arg(device).arg(++m_opened));
        writer->setResolution(300);
        return writer;
    }

private:
    QString m_folder;
    int m_opened = 0;
};

// The documents printed on each queue, in order: their page counts.
QStringList documents(const QString& folder)
{
    QStringList result;
    QDir dir(folder);
    QStringList files = dir.entryList({QStringLiteral("*-*.pdf")}, QDir::Files);
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return a.section(u'-', 1).section(u'.', 0, 0).toInt() < b.section(u'-', 1).section(u'.', 0, 0).toInt();
    });
    for (const QString& f : files)
        result << f.section(u'-', 0, 0) + u':' + QString::number(pdfPages(dir.filePath(f)));
    return result;
}

} // namespace

// To the printer with the templates to their assigned printers: the report
// is one job on the default printer; then each template is a job of its
// own on the printer its layout names (the default one when that printer
// is not installed). The page total is the report's pages and the pages
// calculated by hand.
TEST(PrintReport, TemplatesGoToTheirAssignedPrintersAfterTheReport)
{
    ReportJob job;
    TestFolder out;
    TKELVRAPrinter printer(std::make_unique<QueuePrinters>(out.path()));
    {
        TKelvraFrontData front;
        front.PutExtraTemplatesToPrint(QStringLiteral("Cover"));
        front.PutTemplatesToPrint(QStringLiteral("Certificate"));
        front.PutTemplatesToPrint(QStringLiteral("Checklist"));
        ASSERT_TRUE(front.Save(job.folder.path(), QStringLiteral("JOB")));
        TKelvraFrontData layouts;
        TKelvraFrontEditBox host(job.data.path(), &layouts);
        host.EditFormBox.SetPrinterName(QStringLiteral("Plotter"));
        ASSERT_TRUE(host.SavePageLayout(job.folder.file(QStringLiteral("Cover.PLF"))));
        ASSERT_TRUE(host.SavePageLayout(job.data.file(QStringLiteral("Certificate.PLF"))));
        host.EditFormBox.SetPrinterName(QStringLiteral("Nowhere"));
        ASSERT_TRUE(host.SavePageLayout(job.data.file(QStringLiteral("Checklist.PLF"))));
    }
    RecordingModules modules;
    TReportRequest r = job.request();
    r.ToPrinter = true;
    r.StandardFormsToAssignedPrinters = true;
    r.HandCalcPages = 1;
    r.WindLoads = r.Connections = true;
    TReportServices s = job.services(&modules, &modules);
    s.Printer = &printer;
    ScriptedPrompts prompts;
    PrintReport(nullptr, r, s);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    EXPECT_TRUE(job.chooser->asked.isEmpty());
    EXPECT_EQ(modules.calls, (QStringList{"1@1", "15@2"}));
    EXPECT_EQ(documents(out.path()), (QStringList{"Laser:2", "Plotter:1", "Plotter:1", "Laser:1"}));
    EXPECT_EQ(job.savedTotal(), QStringLiteral("3"));
    // the printer is left on the default one
    EXPECT_EQ(printer.GetPrinters().value(printer.GetPrinterIndex()), QStringLiteral("Laser"));
}
