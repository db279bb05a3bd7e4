/*
 * Runs a whole-job print as one fixed sequence: checks that can stop it before a page exists, the
 * A4 sections, the takeoff level by level, the certification page, then the site issue sheets.
 * Drawing is left to the printouts object and page changes to the pages object. The sections share
 * the page offset, the scale choice and a flag telling whether the page in hand is still unused,
 * so their order matters. Exceptions from the printing steps end the open job and become a Failed
 * outcome.
 */
#include "launcher/report/WholeJobPrintRun.h"

#include "core/print/KXCanvas.h"
#include "core/print/TKELVRAPrinter.h"

#include <exception>

namespace {

using namespace WholeJobPrintRun;

// One run: the page state shared by its sections.
class Run {
public:
    Run(WholeJobPrintouts& printouts, PrintRunPages& pages, KXCanvas& measuring, const PrintReportInputs& in,
        const Hooks& hooks)
        : m_out(printouts), m_pages(pages), m_measuring(measuring), m_in(in), m_items(in.Items), m_hooks(hooks)
    {
    }

    PrintRunOutcome go();

private:
    void status(const QString& text)
    {
        // Both hooks are optional; an unset std::function would throw when called.
        if (m_hooks.Status)
            m_hooks.Status(text);
    }
    void message(const QString& text)
    {
        if (m_hooks.Message)
            m_hooks.Message(text);
    }
    // A snapshot of the current state, so take it after the page is set up: Canvas is null until
    // the job has begun, and a later change of m_offset does not reach a page already handed out.
    PrintRunPage page(QChar mode = u'P') const
    {
        PrintRunPage p;
        p.Canvas = m_pages.Printing() ? &m_pages.Canvas() : nullptr;
        p.MeasuringCanvas = &m_measuring;
        p.Printer = m_pages.Printer();
        p.PageNumberOffset = m_offset;
        p.Mode = mode;
        return p;
    }
    // a new page in the orientation, or the job begun on it
    void newPage(bool landscape)
    {
        // A refused page is reported but does not stop the run; the caller goes on with its
        // section.
        const bool ok = m_pages.Printing() ? m_pages.NewPage(landscape) : m_pages.BeginDoc(landscape);
        if (!ok)
            message(PrinterErrorMessage);
    }
    // a page for the next section: a new one when an earlier section used
    // the page in hand, else the fresh one (the job begun when none is)
    void sectionPage(bool landscape)
    {
        // The orientation counts only when a page is really started. A fresh page is used as it
        // stands, so whoever began it must already have chosen the right orientation.
        if (!m_pages.Printing() || !m_fresh)
            newPage(landscape);
        m_fresh = false;
    }
    // a schedule of the takeoff: measured first, printed on a page of its
    // own only when it has rows
    void schedule(int level, TakeoffScheduleKind kind, OrderSource source = OrderSource::Combined,
                  OrderCosts costs = {}, bool alwaysUnitCosts = false)
    {
        // The measuring pass comes before sectionPage, so a schedule without rows uses up no page
        // and leaves m_fresh as it was. It measures with unit costs on, whatever the print pass
        // will show.
        if (!m_out.DisplaySchedule(level, kind, source, costs, true, m_in.Barcodes, page(u'S')))
            return;
        sectionPage(true);
        m_out.DisplaySchedule(level, kind, source, costs, alwaysUnitCosts || m_in.ShowItemUnitCost, m_in.Barcodes,
                              page(u'P'));
    }
    void plan(int level, TakeoffPlanKind kind, bool chosen)
    {
        // Tested before sectionPage, so a level without this plan leaves no blank sheet.
        if (!chosen || !m_out.LevelHasPlan(level, kind))
            return;
        sectionPage(true);
        m_out.DisplayPlan(level, kind, m_toScale, page());
    }
    void orderSchedules(int level, OrderSource source, bool withBuy)
    {
        // The first cost flag stands for buy costs and the second for marked-up costs: {false,
        // true} is marked up only, {true, true} shows both, {false, false} neither.
        const auto order = [&](bool chosen, OrderCosts costs) {
            if (chosen)
                schedule(level, TakeoffScheduleKind::OrderSchedule, source, costs);
        };
        order(m_items.OrderCostedMarkedUp, {false, true});
        order(m_items.OrderUnCosted, {false, false});
        // Left out for the combined source, whose buy schedule takeoffPart has already printed at
        // the head of the level.
        if (withBuy)
            order(m_items.OrderCostedBuy, {true, false});
        order(m_items.OrderCostedAll, {true, true});
    }
    void takeoffPart();
    void certificationPage();

    WholeJobPrintouts& m_out;
    PrintRunPages& m_pages;
    KXCanvas& m_measuring;
    const PrintReportInputs& m_in;
    const PrintReportItems& m_items;
    const Hooks& m_hooks;
    // Handed to the printouts with each page; 1 when a certification page is wanted, else 0, and
    // changed only while that page prints.
    int m_offset = 0;
    // True while the page in hand has nothing on it; the first section to call sectionPage takes
    // it.
    bool m_fresh = false;
    bool m_toScale = true;
    // Stays 1 when no takeoff is printed; otherwise the first chosen level, which the
    // certification template is printed for.
    int m_firstPrintedLevel = 1;
};

void Run::takeoffPart()
{
    // a landscape page after the A4 part, or the job begun on one; the
    // takeoff's pages are numbered as the rest of the job's
    newPage(true);
    // Lets the first plan or schedule use this page instead of starting another.
    m_fresh = true;
    status(QStringLiteral("Printing TakeOff Plans"));
    m_out.SetPrintFont(page());
    bool first = true;
    for (int level : m_in.ChosenLevels()) {
        if (first)
            m_firstPrintedLevel = level;
        first = false;
        // Printed ahead of the level's plans, with unit costs shown even when the user's setting
        // has them off.
        if (m_items.OrderCombined && m_items.OrderCostedBuy)
            schedule(level, TakeoffScheduleKind::OrderSchedule, OrderSource::Combined, {true, false}, true);
        plan(level, TakeoffPlanKind::Bearer, m_items.BearerPlan);
        plan(level, TakeoffPlanKind::FloorJoist, m_items.FloorJoistPlan);
        plan(level, TakeoffPlanKind::FloorSheet, m_items.FloorSheetPlan);
        plan(level, TakeoffPlanKind::Service, m_items.ServicePlan);
        if (m_items.TakeoffMemberSchedule) {
            schedule(level, TakeoffScheduleKind::MemberSchedule);
            schedule(level, TakeoffScheduleKind::BracketSchedule);
        }
        if (m_items.ServiceSchedule)
            schedule(level, TakeoffScheduleKind::ServiceSchedule);
        if (m_items.PenetrationSchedule)
            schedule(level, TakeoffScheduleKind::PenetrationSchedule);
        if (m_items.OrderCombined)
            orderSchedules(level, OrderSource::Combined, false);
        if (m_items.OrderFromVantrees)
            orderSchedules(level, OrderSource::FromVantrees, true);
        if (m_items.OrderFromYard)
            orderSchedules(level, OrderSource::FromYard, true);
        if (m_items.OrderScheduleByOthers)
            schedule(level, TakeoffScheduleKind::OrderByOthers);
    }
}

void Run::certificationPage()
{
    // right after the last page printed (or the job begun for it)
    newPage(false);
    m_fresh = false;
    status(QStringLiteral("Printing Certification"));
    // Read after newPage, so it is the certification page's own place in the job.
    const int number = m_pages.PageNumber();
    if (m_out.CertificationTemplateExists()) {
        const int saved = m_offset;
        m_offset = -number;
        m_out.PrintCertificationTemplate(m_firstPrintedLevel, QString::number(number + 1),
                                         m_items.ShowSignatureGraphic, page());
        m_offset = saved;
        return;
    }
    // numbered 1; the others are numbered from 2 up to this page's number
    const int saved = m_offset;
    // With five pages before it this is page 6: the offset becomes 1 - 6 = -5 and it shows 1,
    // while pages 1 to 5 were printed with offset 1 as 2 to 6. The 6 passed below is thus also the
    // highest number shown.
    m_offset = 1 - number;
    m_out.SetPrintFont(page());
    m_out.PrintCertificationPage(number, m_items.ShowSignatureGraphic, page());
    m_offset = saved;
}

PrintRunOutcome Run::go()
{
    const PrintReportItems& it = m_items;
    // 1. the printer
    if (!m_out.SelectPrinter(m_in.PdfPrinter))
        message(PrinterErrorMessage);
    // Site issue plans count here too, so they need a chosen level and CheckOkToPrint even without
    // other takeoff output.
    const bool takeoffWanted = it.TakeoffPlans() || it.TakeoffSchedules() || it.SiteIssuePlans;
    const QList<int> levels = m_in.ChosenLevels();
    // 2. to 6. the checks
    if (takeoffWanted && levels.isEmpty()) {
        message(NoLevelMessage);
        return PrintRunOutcome::KeepDialog;
    }
    if (!m_out.CheckServicesThroughSolidTimber())
        return PrintRunOutcome::CloseDialog;
    // Names that use takeoff variables are kept apart because they are printed once per level, the
    // rest once for the job.
    QStringList standard, levelTemplates;
    for (const QString& name : m_in.StandardDocuments)
        (m_out.TemplateUsesTakeoffVariables(name) ? levelTemplates : standard) << name;
    // Standard documents are not part of this, so a certification page chosen with only those is
    // refused below as well.
    const bool others = it.QDMemberSchedule || it.QDMemberSummary || it.ReactionSummaryFactored
        || it.ReactionSummaryUnfactored || it.ConnectionDetails || it.SelectedBrackets || it.TakeoffPlans()
        || it.TakeoffSchedules() || it.SiteIssuePlans || it.TieDownDetails || it.BracingCalculations;
    if (standard.isEmpty() && !others && !it.CertificationPage) {
        message(NothingMessage);
        return PrintRunOutcome::KeepDialog;
    }
    if (it.CertificationPage && !others) {
        message(CertificationAloneMessage);
        return PrintRunOutcome::KeepDialog;
    }
    // 7. the A4 paper
    m_out.SetA4Paper();
    // 8. the takeoff's own checks
    if (takeoffWanted) {
        if (!m_out.CheckOkToPrint())
            return PrintRunOutcome::CloseDialog;
        // Fills m_toScale, which plan() later passes on; asked only when plans are to be printed.
        if (it.TakeoffPlans() && !m_out.CanPrintToScale(m_toScale))
            return PrintRunOutcome::CloseDialog;
    }
    // Set before the first page so the job counts from 2 and leaves number 1 for the certification
    // page, which is printed later.
    m_offset = it.CertificationPage ? 1 : 0;

    try {
        status(QStringLiteral("Printing"));
        // 10. the A4 job
        const bool a4 = !standard.isEmpty() || it.QDMemberSchedule || it.QDMemberSummary
            || it.ReactionSummaryFactored || it.ReactionSummaryUnfactored || it.ConnectionDetails
            || it.SelectedBrackets || it.BracingCalculations || it.TieDownDetails;
        if (a4) {
            // The first section takes this page without turning it, so its orientation is settled
            // here. With only the factored summary chosen the job begins in landscape and that
            // section uses the page; with the member schedule chosen too, it begins in portrait.
            const bool reactionsOnly = (it.ReactionSummaryFactored || it.ReactionSummaryUnfactored)
                && !it.QDMemberSchedule && !it.QDMemberSummary;
            newPage(reactionsOnly);
            m_fresh = true;
            m_out.SetPrintFont(page());
        }
        m_out.SetDetailerAndPrintDate(m_in.Designer, m_in.PrintDate);
        // 13. the standard documents, then the level templates with them
        if (!standard.isEmpty()) {
            m_out.PrintStandardDocuments(standard, 1, it.ShowSignatureGraphic, page());
            // each level's templates from a page of their own
            if (!levelTemplates.isEmpty()) {
                // Each level starts its page directly, not through sectionPage, since the
                // documents before it have filled the page in hand.
                for (int level : levels) {
                    newPage(false);
                    m_out.PrintStandardDocuments(levelTemplates, level, it.ShowSignatureGraphic, page());
                }
            }
            // Without this the next section would be drawn over the last document page.
            m_fresh = false;
        }
        const auto section = [&](bool landscape, const QString& text) {
            sectionPage(landscape);
            status(text);
        };
        if (it.QDMemberSchedule) {
            section(false, QStringLiteral("Printing Schedule"));
            m_out.PrintDesignMemberSchedule(page());
        }
        if (it.QDMemberSummary) {
            section(false, QStringLiteral("Printing Design Details"));
            m_out.SetPrintFont(page());
            m_out.PrintDesignMarksOfTakeoff(page());
        }
        if (it.ReactionSummaryFactored) {
            section(true, QStringLiteral("Printing Reaction Summary Factored"));
            m_out.PrintReactionSummary(true, page());
        }
        if (it.ReactionSummaryUnfactored) {
            section(true, QStringLiteral("Printing Reaction Summary Unfactored"));
            m_out.PrintReactionSummary(false, page());
        }
        // a companion program that is not there is named, and its section
        // left out
        const auto available = [&](CompanionSection companion) {
            QString why;
            // Asked before section() is called, so a companion that is not available costs no
            // page.
            if (m_out.Available(companion, why))
                return true;
            message(why);
            return false;
        };
        if (it.ConnectionDetails && available(CompanionSection::ConnectionDetails)) {
            section(false, QStringLiteral("Printing Connection Details"));
            m_out.PrintSelectedSchedule(page());
        }
        if (it.SelectedBrackets) {
            section(false, QStringLiteral("Printing Bracket Details"));
            m_out.PrintConnectionSchedule(page());
        }
        if (it.BracingCalculations && available(CompanionSection::Bracing)) {
            section(false, QStringLiteral("Printing Bracing Calculations"));
            m_out.PrintBracingForceSummary(page());
        }
        if (it.TieDownDetails && available(CompanionSection::TieDown)) {
            section(false, QStringLiteral("Printing Tie Down Details"));
            m_out.PrintAllTieDownMarks(page());
        }
        // 22. the takeoff, level by level
        if (it.TakeoffPlans() || it.TakeoffSchedules())
            takeoffPart();
        // 23. the certification page
        if (it.CertificationPage)
            certificationPage();
        // 24. the end of the A4 part (the PDF keeps the job for the sheets)
        if (!m_in.PdfPrinter && m_pages.Printing())
            m_pages.EndDoc();
        // Reached after the paper job has been ended; a PDF job is still open at this point.
        if (it.CertificationPage)
            m_out.OpenWarranty();
        // 27. the site issue plans
        if (it.SiteIssuePlans) {
            status(QStringLiteral("Printing A3 Plans"));
            for (int level : levels)
                m_out.PrintA3Sheet(level, m_in.PdfPrinter, m_pages);
        }
        // Ends the PDF job only now, so the A3 sheets can go into the same document as the A4
        // part.
        if (m_in.PdfPrinter && m_pages.Printing())
            m_pages.EndDoc();
    } catch (const EPrinter& e) {
        // The exception may come before the job has begun, hence the test; an open job is ended
        // before the message is shown.
        if (m_pages.Printing())
            m_pages.EndDoc();
        // A cancelled print shows no message, yet still returns Failed.
        if (!e.cancelled())
            message(e.message());
        return PrintRunOutcome::Failed;
    } catch (const std::exception& e) {
        if (m_pages.Printing())
            m_pages.EndDoc();
        message(QStringLiteral("The report could not be printed: ") + QString::fromLocal8Bit(e.what()));
        return PrintRunOutcome::Failed;
    }
    return PrintRunOutcome::Printed;
}

} // namespace

PrintRunOutcome PrintWholeJobReport(WholeJobPrintouts& Printouts, PrintRunPages& Pages, KXCanvas& MeasuringCanvas,
                                    const PrintReportInputs& In, const WholeJobPrintRun::Hooks& Hooks)
{
    // Run keeps references to all five arguments, so it must not outlive this call; a new one each
    // time starts with fresh page state.
    Run run(Printouts, Pages, MeasuringCanvas, In, Hooks);
    return run.go();
}
