/*
 * Checks which sections a whole-job print produces, in what order, on which pages and with what
 * page offsets, without drawing anything. Recorder stands in for both the printouts and the page
 * control, so page changes and printout calls land in one log in the order they happen. Each test
 * picks items on top of inputs(), sets what the job has on the Recorder, calls run() and compares
 * the log. Messages and status texts arrive through hooks and are kept in lists of their own.
 */
#include "launcher/report/WholeJobPrintRun.h"

#include "core/print/TKELVRAPrinter.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/QStringPrint.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Records every page operation and printout call as one line:
// "name offset mode page orientation" for a printout, "begin L",
// "page P", "end" for the pages.
class Recorder final : public WholeJobPrintouts, public PrintRunPages {
public:
    // Compared as a whole by most tests, so an extra page, a missing one or a swapped section
    // shows up as a difference.
    QStringList log;
    QStringList messages;
    QStringList statuses;
    // what the job has
    std::set<std::pair<int, TakeoffPlanKind>> plans;
    // Works the opposite way to plans: a plan is absent unless listed there, while a schedule has
    // content unless listed here.
    std::set<std::pair<int, TakeoffScheduleKind>> emptySchedules;
    // Names for which TemplateUsesTakeoffVariables answers true; other documents count as plain
    // ones.
    std::set<QString> levelTemplates;
    // The defaults let the run pass its checks, so a test changes just the answer it is about.
    bool servicesOk = true, okToPrint = true, toScale = true, certificationTemplate = false;
    // Matched as a prefix of the printout's log name, so "design marks" is enough to pick that
    // section.
    QString failIn; // a printout that throws
    std::set<CompanionSection> missing;

    // pages
    bool Printing() const override { return m_printing; }
    int PageNumber() const override { return m_page; }
    bool BeginDoc(bool Landscape) override
    {
        // Printouts check this flag in call(), so one drawn before BeginDoc or after EndDoc fails
        // the test.
        m_printing = true;
        m_page = 1;
        m_landscape = Landscape;
        log << QStringLiteral("begin %1").arg(QChar(Landscape ? u'L' : u'P'));
        return true;
    }
    bool NewPage(bool Landscape) override
    {
        // The page line carries no number; the count appears as p1, p2 and so on in the printout
        // lines that follow.
        ++m_page;
        m_landscape = Landscape;
        log << QStringLiteral("page %1").arg(QChar(Landscape ? u'L' : u'P'));
        return true;
    }
    void EndDoc() override
    {
        // The page count is left as it is, so PageNumber() still gives the last page until the
        // next BeginDoc.
        m_printing = false;
        log << QStringLiteral("end");
    }
    KXCanvas& Canvas() override { return m_canvas; }
    // No printer object is behind the recorder, so a run must get by with null here.
    TKELVRAPrinter* Printer() override { return nullptr; }

    // printouts
    bool SelectPrinter(bool PdfPrinter) override
    {
        log << (PdfPrinter ? QStringLiteral("select PDF") : QStringLiteral("select A4"));
        return true;
    }
    bool CheckServicesThroughSolidTimber() override { return servicesOk; }
    bool CheckOkToPrint() override { return okToPrint; }
    bool CanPrintToScale(bool& PrintToScale) override
    {
        // The return value says whether to go on, and the reference carries the choice of scale.
        // With toScale false the run continues and the plans are logged with "fit".
        PrintToScale = toScale;
        return true;
    }
    bool TemplateUsesTakeoffVariables(const QString& Name) override { return levelTemplates.count(Name) != 0; }
    void PrintStandardDocuments(const QStringList& Names, int Level, bool, const PrintRunPage& Page) override
    {
        // Names handed over in one call are joined with commas, so the log also shows how the run
        // groups the documents.
        call(QStringLiteral("templates ") + Names.join(u',') + QStringLiteral(" level %1").arg(Level), Page);
    }
    void PrintDesignMemberSchedule(const PrintRunPage& Page) override { call(QStringLiteral("design schedule"), Page); }
    void PrintDesignMarksOfTakeoff(const PrintRunPage& Page) override { call(QStringLiteral("design marks"), Page); }
    void PrintReactionSummary(bool Factored, const PrintRunPage& Page) override
    {
        call(Factored ? QStringLiteral("reactions factored") : QStringLiteral("reactions unfactored"), Page);
    }
    // The log names follow the report items, not the method names: the ConnectionDetails item
    // arrives here, and SelectedBrackets arrives at PrintConnectionSchedule.
    void PrintSelectedSchedule(const PrintRunPage& Page) override { call(QStringLiteral("connection details"), Page); }
    void PrintConnectionSchedule(const PrintRunPage& Page) override { call(QStringLiteral("brackets"), Page); }
    void PrintBracingForceSummary(const PrintRunPage& Page) override { call(QStringLiteral("bracing"), Page); }
    void PrintAllTieDownMarks(const PrintRunPage& Page) override { call(QStringLiteral("tie-downs"), Page); }
    bool Available(CompanionSection Section, QString& Why) override
    {
        // Why is written only when the section is missing. The number in the text is the enum
        // value, for example "missing 1" for Bracing.
        if (missing.count(Section) == 0)
            return true;
        Why = QStringLiteral("missing %1").arg(int(Section));
        return false;
    }
    bool LevelHasPlan(int Level, TakeoffPlanKind Kind) override { return plans.count({Level, Kind}) != 0; }
    void DisplayPlan(int Level, TakeoffPlanKind Kind, bool PrintToScale, const PrintRunPage& Page) override
    {
        // The lookup through at() throws for a kind that has no entry, so a new kind needs a name
        // here before it can be logged.
        static const std::map<TakeoffPlanKind, QString> names = {{TakeoffPlanKind::Bearer, QStringLiteral("bearer")},
                                                                 {TakeoffPlanKind::FloorJoist, QStringLiteral("joist")},
                                                                 {TakeoffPlanKind::FloorSheet, QStringLiteral("sheet")},
                                                                 {TakeoffPlanKind::Service, QStringLiteral("service")}};
        call(names.at(Kind) + QStringLiteral(" plan %1%2").arg(Level).arg(PrintToScale ? QString() : QStringLiteral(" fit")),
             Page);
    }
    bool DisplaySchedule(int Level, TakeoffScheduleKind Kind, OrderSource Source, OrderCosts Costs,
                         bool ShowItemUnitCost, bool Barcodes, const PrintRunPage& Page) override
    {
        // The run calls this twice for a schedule: first in mode S to learn whether there is
        // anything to print, then in mode P to draw it. Measuring must return before call(), which
        // accepts mode P alone, and must leave the log untouched, since it takes no page.
        if (Page.Mode == u'S') {
            // measuring always shows the unit costs
            EXPECT_TRUE(ShowItemUnitCost);
            return emptySchedules.count({Level, Kind}) == 0;
        }
        static const std::map<TakeoffScheduleKind, QString> names = {
            {TakeoffScheduleKind::MemberSchedule, QStringLiteral("member schedule")},
            {TakeoffScheduleKind::BracketSchedule, QStringLiteral("bracket schedule")},
            {TakeoffScheduleKind::ServiceSchedule, QStringLiteral("service schedule")},
            {TakeoffScheduleKind::PenetrationSchedule, QStringLiteral("penetrations")},
            {TakeoffScheduleKind::OrderSchedule, QStringLiteral("order")},
            {TakeoffScheduleKind::OrderByOthers, QStringLiteral("by others")}};
        QString name = names.at(Kind) + QStringLiteral(" %1").arg(Level);
        // Source, costs, unit cost and barcodes are added for order schedules alone. An order for
        // level 1 from Vantrees with buy costs and no unit cost reads "order 1 vantrees buy no
        // unit".
        if (Kind == TakeoffScheduleKind::OrderSchedule) {
            name += Source == OrderSource::Combined ? QStringLiteral(" combined")
                : Source == OrderSource::FromVantrees ? QStringLiteral(" vantrees")
                                                        : QStringLiteral(" yard");
            // The two flags give four words: both set is "all", one set is "buy" or "marked up",
            // and neither is "uncosted".
            name += Costs.Buy && Costs.MarkedUp ? QStringLiteral(" all")
                : Costs.Buy                     ? QStringLiteral(" buy")
                : Costs.MarkedUp                ? QStringLiteral(" marked up")
                                                : QStringLiteral(" uncosted");
            if (!ShowItemUnitCost)
                name += QStringLiteral(" no unit");
            if (Barcodes)
                name += QStringLiteral(" barcodes");
        }
        call(name, Page);
        return true;
    }
    bool CertificationTemplateExists() override { return certificationTemplate; }
    void PrintCertificationTemplate(int Level, const QString& TotalPages, bool, const PrintRunPage& Page) override
    {
        call(QStringLiteral("certification template level %1 of %2").arg(Level).arg(TotalPages), Page);
    }
    void PrintCertificationPage(int LastPageNumber, bool, const PrintRunPage& Page) override
    {
        call(QStringLiteral("certification last %1").arg(LastPageNumber), Page);
    }
    void OpenWarranty() override { log << QStringLiteral("warranty"); }
    // A call inside a job adds 100 instead of 1, so a total of exactly 1 proves both that the
    // paper was set once and that no job was open.
    void SetA4Paper() override { a4Paper += m_printing ? 100 : 1; }
    void PrintA3Sheet(int Level, bool PdfPrinter, PrintRunPages& Pages) override
    {
        // For a PDF the sheet becomes a page of the open document, or begins the document if none
        // is open, so a page line comes before the A3 line. Otherwise Pages is left alone, because
        // the sheet is a print job of its own.
        if (PdfPrinter) {
            if (!Pages.Printing())
                Pages.BeginDoc(true);
            else
                Pages.NewPage(true);
            log << QStringLiteral("A3 %1 in job").arg(Level);
        } else {
            log << QStringLiteral("A3 %1 own job").arg(Level);
        }
    }
    // The date is dropped, as it would differ from run to run; the designer is kept to be
    // compared.
    void SetDetailerAndPrintDate(const QString& Designer, TDateTime) override { designer = Designer; }
    void SetPrintFont(const PrintRunPage&) override {}

    QString designer;
    int a4Paper = 0; // times the paper was set outside a job (100 in one)

private:
    void call(const QString& name, const PrintRunPage& Page)
    {
        // The empty check is needed because every string starts with an empty one, which would
        // make each printout fail. The throw comes before the logging, so a failed section leaves
        // no line.
        if (name.startsWith(failIn) && !failIn.isEmpty())
            throw EPrinter(QStringLiteral("Printer ran out of paper"));
        EXPECT_EQ(Page.Mode, u'P');
        EXPECT_TRUE(m_printing) << name.toStdString() << " drawn outside a job";
        // The plus sign is fixed text, so a negative offset reads "+-2". Offset and page are
        // logged apart; their sum is the number a page shows: +1 on p2 is page 3.
        log << QStringLiteral("%1 +%2 p%3 %4")
                   .arg(name)
                   .arg(Page.PageNumberOffset)
                   .arg(m_page)
                   .arg(QChar(m_landscape ? u'L' : u'P'));
    }

    PrintoutRecordingCanvas m_canvas;
    bool m_printing = false;
    int m_page = 0;
    bool m_landscape = false;
};

// Gives levels that are all switched on and no items picked, so a run on these inputs alone has
// nothing to print.
PrintReportInputs inputs(int levels = 1)
{
    PrintReportInputs in;
    for (int i = 1; i <= levels; ++i) {
        in.LevelLabels << QStringLiteral("Level %1").arg(i);
        in.LevelFlags << QStringLiteral("1");
    }
    in.Designer = QStringLiteral("Dee");
    return in;
}

// The recorder is passed twice, as printouts and as pages, which is what puts both kinds of line
// in one log. The hooks hold a reference to it and are used within this call only.
PrintRunOutcome run(Recorder& r, const PrintReportInputs& in)
{
    PrintoutRecordingCanvas measuring;
    WholeJobPrintRun::Hooks hooks;
    hooks.Status = [&](const QString& s) { r.statuses << s; };
    hooks.Message = [&](const QString& s) { r.messages << s; };
    return PrintWholeJobReport(r, r, measuring, in, hooks);
}

} // namespace

TEST(WholeJobPrintRun, ChecksInOrderWithTheirWords)
{
    // One row is a change to the default inputs or recorder, the outcome it must lead to and the
    // message shown; an empty message means that none may appear.
    struct Case {
        const char* name;
        std::function<void(PrintReportInputs&, Recorder&)> set;
        PrintRunOutcome outcome;
        QString message;
    };
    const Case cases[] = {
        {"takeoff item without a level",
         [](PrintReportInputs& in, Recorder&) {
             // A takeoff item needs a level, and the single level is switched off, so the run must
             // refuse and leave the dialog open.
             in.Items.FloorJoistPlan = true;
             in.LevelFlags = {QStringLiteral("0")};
         },
         PrintRunOutcome::KeepDialog, WholeJobPrintRun::NoLevelMessage},
        {"site issue plans without a level",
         [](PrintReportInputs& in, Recorder&) {
             in.Items.SiteIssuePlans = true;
             in.LevelFlags = {QStringLiteral("0")};
         },
         PrintRunOutcome::KeepDialog, WholeJobPrintRun::NoLevelMessage},
        {"nothing", [](PrintReportInputs&, Recorder&) {}, PrintRunOutcome::KeepDialog,
         WholeJobPrintRun::NothingMessage},
        {"level templates alone count as nothing",
         [](PrintReportInputs& in, Recorder& r) {
             // The same document is listed in both places, which makes it a level template; with
             // no other item picked it does not count as something to print.
             in.StandardDocuments = {QStringLiteral("Level sheet")};
             r.levelTemplates = {QStringLiteral("Level sheet")};
         },
         PrintRunOutcome::KeepDialog, WholeJobPrintRun::NothingMessage},
        {"certification alone",
         [](PrintReportInputs& in, Recorder&) { in.Items.CertificationPage = true; }, PrintRunOutcome::KeepDialog,
         WholeJobPrintRun::CertificationAloneMessage},
        {"certification with a standard document only",
         [](PrintReportInputs& in, Recorder&) {
             in.Items.CertificationPage = true;
             in.StandardDocuments = {QStringLiteral("Cover")};
         },
         PrintRunOutcome::KeepDialog, WholeJobPrintRun::CertificationAloneMessage},
        {"penetrations through solid timber",
         [](PrintReportInputs& in, Recorder& r) {
             in.Items.QDMemberSchedule = true;
             // When this check or CheckOkToPrint answers false the dialog closes, and the run adds
             // no message of its own.
             r.servicesOk = false;
         },
         PrintRunOutcome::CloseDialog, QString()},
        {"job not ready to print",
         [](PrintReportInputs& in, Recorder& r) {
             in.Items.TakeoffMemberSchedule = true;
             r.okToPrint = false;
         },
         PrintRunOutcome::CloseDialog, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh recorder and inputs for each row keep one row's log and settings out of the
        // next.
        Recorder r;
        PrintReportInputs in = inputs();
        c.set(in, r);
        EXPECT_EQ(run(r, in), c.outcome);
        EXPECT_EQ(r.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // nothing printed; the A4 paper is set after the dialog's checks
        EXPECT_EQ(r.log, QStringList{QStringLiteral("select A4")});
        // The letter p picks out the penetrations row, the only name that starts with it, so take
        // care when renaming rows. That row closes before the paper is set and gives 0, while the
        // "job not ready" row gives 1, which fixes the order: solid timber check, A4 paper, ready
        // check.
        EXPECT_EQ(r.a4Paper, c.outcome == PrintRunOutcome::KeepDialog || c.name[0] == 'p' ? 0 : 1);
    }
}

TEST(WholeJobPrintRun, DesignScheduleAndCertificationWithoutTakeoff)
{
    Recorder r;
    PrintReportInputs in = inputs();
    in.Items.QDMemberSchedule = true;
    in.Items.QDMemberSummary = true;
    in.Items.CertificationPage = true;
    EXPECT_EQ(run(r, in), PrintRunOutcome::Printed);
    // the certification page follows the last page directly, is numbered 1
    // (offset 1 - 3) and states the last page, 3; the others are 2 and 3
    const QStringList expected = {
        QStringLiteral("select A4"),
        QStringLiteral("begin P"),
        QStringLiteral("design schedule +1 p1 P"),
        QStringLiteral("page P"),
        QStringLiteral("design marks +1 p2 P"),
        QStringLiteral("page P"),
        QStringLiteral("certification last 3 +-2 p3 P"),
        QStringLiteral("end"),
        QStringLiteral("warranty"),
    };
    EXPECT_EQ(r.log, expected);
    EXPECT_EQ(r.designer, QStringLiteral("Dee"));
    // A general status comes first, then one for each section as it is reached.
    EXPECT_EQ(r.statuses, (QStringList{QStringLiteral("Printing"), QStringLiteral("Printing Schedule"),
                                       QStringLiteral("Printing Design Details"),
                                       QStringLiteral("Printing Certification")}));
}

// The first section decides how the document begins, so there is no portrait page ahead of the
// landscape summaries.
TEST(WholeJobPrintRun, ReactionSummariesAloneBeginInLandscape)
{
    Recorder r;
    PrintReportInputs in = inputs();
    in.Items.ReactionSummaryFactored = true;
    in.Items.ReactionSummaryUnfactored = true;
    EXPECT_EQ(run(r, in), PrintRunOutcome::Printed);
    EXPECT_EQ(r.log, (QStringList{QStringLiteral("select A4"), QStringLiteral("begin L"),
                                  QStringLiteral("reactions factored +0 p1 L"), QStringLiteral("page L"),
                                  QStringLiteral("reactions unfactored +0 p2 L"), QStringLiteral("end")}));
}

TEST(WholeJobPrintRun, SectionsInTheirFixedOrderEachOnItsOwnPage)
{
    Recorder r;
    PrintReportInputs in = inputs();
    // One plain document and one level template: the run must print them in separate calls, plain
    // ones first, and the template for its level.
    in.StandardDocuments = {QStringLiteral("Cover"), QStringLiteral("Level sheet")};
    r.levelTemplates = {QStringLiteral("Level sheet")};
    PrintReportItems& it = in.Items;
    // The items are set in roughly the reverse of the print order, since the sequence has to come
    // from the run. Without a certification page the offset stays 0 throughout.
    it.TieDownDetails = it.BracingCalculations = it.SelectedBrackets = it.ConnectionDetails = true;
    it.ReactionSummaryFactored = it.QDMemberSummary = it.QDMemberSchedule = true;
    EXPECT_EQ(run(r, in), PrintRunOutcome::Printed);
    const QStringList expected = {
        QStringLiteral("select A4"),
        QStringLiteral("begin P"),
        QStringLiteral("templates Cover level 1 +0 p1 P"),
        QStringLiteral("page P"),
        QStringLiteral("templates Level sheet level 1 +0 p2 P"),
        QStringLiteral("page P"),
        QStringLiteral("design schedule +0 p3 P"),
        QStringLiteral("page P"),
        QStringLiteral("design marks +0 p4 P"),
        QStringLiteral("page L"),
        QStringLiteral("reactions factored +0 p5 L"),
        QStringLiteral("page P"),
        QStringLiteral("connection details +0 p6 P"),
        QStringLiteral("page P"),
        QStringLiteral("brackets +0 p7 P"),
        QStringLiteral("page P"),
        QStringLiteral("bracing +0 p8 P"),
        QStringLiteral("page P"),
        QStringLiteral("tie-downs +0 p9 P"),
        QStringLiteral("end"),
    };
    EXPECT_EQ(r.log, expected);
}

TEST(WholeJobPrintRun, TakeoffLevelsWithPlansSchedulesAndOrderSources)
{
    Recorder r;
    PrintReportInputs in = inputs(2);
    in.LevelFlags = {QStringLiteral("1"), QStringLiteral("1")};
    PrintReportItems& it = in.Items;
    it.BearerPlan = it.FloorJoistPlan = it.TakeoffMemberSchedule = true;
    // Two sources and two cost choices make four orders a level. The combined one with buy costs
    // opens the level, and the other three follow the schedules.
    it.OrderCombined = it.OrderFromVantrees = true;
    it.OrderCostedBuy = it.OrderUnCosted = true;
    in.ShowItemUnitCost = false;
    // level 1 has both plans, level 2 only joists; level 2 has no brackets
    r.plans = {{1, TakeoffPlanKind::Bearer}, {1, TakeoffPlanKind::FloorJoist}, {2, TakeoffPlanKind::FloorJoist}};
    // Level 1 takes pages 1 to 8. Level 2 lacks the bearer plan and the bracket schedule, so it
    // takes 6 pages, 9 to 14; a section without content must not leave an empty page.
    r.emptySchedules = {{2, TakeoffScheduleKind::BracketSchedule}};
    EXPECT_EQ(run(r, in), PrintRunOutcome::Printed);
    const QStringList expected = {
        QStringLiteral("select A4"),
        QStringLiteral("begin L"),
        // combined with buy costs first, with unit costs whatever was asked
        QStringLiteral("order 1 combined buy +0 p1 L"),
        QStringLiteral("page L"),
        QStringLiteral("bearer plan 1 +0 p2 L"),
        QStringLiteral("page L"),
        QStringLiteral("joist plan 1 +0 p3 L"),
        QStringLiteral("page L"),
        QStringLiteral("member schedule 1 +0 p4 L"),
        QStringLiteral("page L"),
        QStringLiteral("bracket schedule 1 +0 p5 L"),
        QStringLiteral("page L"),
        QStringLiteral("order 1 combined uncosted no unit +0 p6 L"),
        QStringLiteral("page L"),
        QStringLiteral("order 1 vantrees uncosted no unit +0 p7 L"),
        QStringLiteral("page L"),
        QStringLiteral("order 1 vantrees buy no unit +0 p8 L"),
        QStringLiteral("page L"),
        QStringLiteral("order 2 combined buy +0 p9 L"),
        QStringLiteral("page L"),
        QStringLiteral("joist plan 2 +0 p10 L"),
        QStringLiteral("page L"),
        QStringLiteral("member schedule 2 +0 p11 L"),
        QStringLiteral("page L"),
        QStringLiteral("order 2 combined uncosted no unit +0 p12 L"),
        QStringLiteral("page L"),
        QStringLiteral("order 2 vantrees uncosted no unit +0 p13 L"),
        QStringLiteral("page L"),
        QStringLiteral("order 2 vantrees buy no unit +0 p14 L"),
        QStringLiteral("end"),
    };
    EXPECT_EQ(r.log, expected);
}

TEST(WholeJobPrintRun, TakeoffAfterTheA4PartAndTheCertificationAfterIt)
{
    Recorder r;
    PrintReportInputs in = inputs(2);
    // Level 1 is off, so level 2 is the first printed level and the one the certification template
    // is filled in for.
    in.LevelFlags = {QStringLiteral("0"), QStringLiteral("1")};
    in.Items.QDMemberSchedule = true;
    in.Items.FloorJoistPlan = true;
    in.Items.CertificationPage = true;
    r.plans = {{2, TakeoffPlanKind::FloorJoist}};
    r.certificationTemplate = true;
    // Shows up as "fit" in the plan's log line.
    r.toScale = false;
    EXPECT_EQ(run(r, in), PrintRunOutcome::Printed);
    const QStringList expected = {
        QStringLiteral("select A4"),
        QStringLiteral("begin P"),
        QStringLiteral("design schedule +1 p1 P"),
        QStringLiteral("page L"),
        QStringLiteral("joist plan 2 fit +1 p2 L"),
        QStringLiteral("page P"),
        // the template for the first printed level, numbered through its own
        // offset with the job's page count
        QStringLiteral("certification template level 2 of 4 +-3 p3 P"),
        QStringLiteral("end"),
        QStringLiteral("warranty"),
    };
    EXPECT_EQ(r.log, expected);
}

TEST(WholeJobPrintRun, SiteIssuePlansAsOwnJobsOrInTheOnePdf)
{
    // On paper the A4 document has to end before the sheets, as each is its own job. In a PDF the
    // sheets are added as landscape pages and the document ends after the last one.
    for (bool pdf : {false, true}) {
        SCOPED_TRACE(pdf);
        Recorder r;
        PrintReportInputs in = inputs(3);
        in.PdfPrinter = pdf;
        in.Items.QDMemberSchedule = true;
        in.Items.SiteIssuePlans = true;
        EXPECT_EQ(run(r, in), PrintRunOutcome::Printed);
        const QStringList print = {QStringLiteral("select A4"), QStringLiteral("begin P"),
                                   QStringLiteral("design schedule +0 p1 P"), QStringLiteral("end"),
                                   QStringLiteral("A3 1 own job"), QStringLiteral("A3 2 own job"),
                                   QStringLiteral("A3 3 own job")};
        const QStringList inPdf = {QStringLiteral("select PDF"),     QStringLiteral("begin P"),
                                   QStringLiteral("design schedule +0 p1 P"), QStringLiteral("page L"),
                                   QStringLiteral("A3 1 in job"),    QStringLiteral("page L"),
                                   QStringLiteral("A3 2 in job"),    QStringLiteral("page L"),
                                   QStringLiteral("A3 3 in job"),    QStringLiteral("end")};
        EXPECT_EQ(r.log, pdf ? inPdf : print);
        EXPECT_EQ(r.a4Paper, 1) << "A4 once, before the job begins";
    }
}

TEST(WholeJobPrintRun, CertificationAndSiteIssuePlansOnlyBeginAJobForThePage)
{
    Recorder r;
    PrintReportInputs in = inputs(1);
    // Certification alone is refused, but site issue plans beside it make the run valid. The page
    // is both first and last, so its offset is 1 - 1 = 0, and its document ends before the A3
    // sheet.
    in.Items.CertificationPage = true;
    in.Items.SiteIssuePlans = true;
    EXPECT_EQ(run(r, in), PrintRunOutcome::Printed);
    EXPECT_EQ(r.log, (QStringList{QStringLiteral("select A4"), QStringLiteral("begin P"),
                                  QStringLiteral("certification last 1 +0 p1 P"), QStringLiteral("end"),
                                  QStringLiteral("warranty"), QStringLiteral("A3 1 own job")}));
}

TEST(WholeJobPrintRun, AFailingPrintoutEndsTheJobAndIsReported)
{
    Recorder r;
    PrintReportInputs in = inputs();
    in.Items.QDMemberSchedule = true;
    in.Items.QDMemberSummary = true;
    // The first section prints and the second throws. The open document must still be ended, and
    // the exception's text must reach the user as the single message.
    r.failIn = QStringLiteral("design marks");
    EXPECT_EQ(run(r, in), PrintRunOutcome::Failed);
    EXPECT_FALSE(r.Printing());
    EXPECT_EQ(r.log.back(), QStringLiteral("end"));
    EXPECT_EQ(r.messages, QStringList{QStringLiteral("Printer ran out of paper")});
}

TEST(WholeJobPrintRun, AMissingCompanionProgramIsNamedAndItsSectionLeftOut)
{
    Recorder r;
    PrintReportInputs in = inputs();
    // Two of the three picked sections are missing. The one left begins the document on page 1, so
    // skipped sections take no page, and the run still counts as printed.
    in.Items.ConnectionDetails = in.Items.SelectedBrackets = in.Items.BracingCalculations = true;
    r.missing = {CompanionSection::ConnectionDetails, CompanionSection::Bracing};
    EXPECT_EQ(run(r, in), PrintRunOutcome::Printed);
    EXPECT_EQ(r.log, (QStringList{QStringLiteral("select A4"), QStringLiteral("begin P"),
                                  QStringLiteral("brackets +0 p1 P"), QStringLiteral("end")}));
    // One message for each missing section, in print order.
    EXPECT_EQ(r.messages, (QStringList{QStringLiteral("missing 0"), QStringLiteral("missing 1")}));
}
