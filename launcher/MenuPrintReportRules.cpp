/*
 * Turns the facts known about a job into the ticks, enabled boxes, levels and quick option of a
 * print dialog, and turns the user's choice back into the inputs of one print run.
 * ReadPrintReportJobFiles fills the facts that rest on files, Show rebuilds the whole state from
 * them, the click methods adjust it, and PreparePrintReport reads it last. The state sits in
 * public members that a window can change between these calls, so Show has to run first, and
 * running it again discards earlier choices.
 */
#include "launcher/MenuPrintReportRules.h"

#include <QFileInfo>

// The name is appended straight to the path, so "jobs/" and "A12" are tested as "jobs/A12.VNR".
// Only four facts are written here; the others keep what the caller put in them.
void ReadPrintReportJobFiles(const QString& JobPath, const QString& JobName, PrintReportJobFacts& Facts)
{
    const QString base = JobPath + JobName;
    const auto exists = [&](const char* ext) { return QFileInfo::exists(base + QLatin1String(ext)); };
    Facts.DesignMarks = exists(".VNR") || exists(".NVNR");
    Facts.IJoistSelections = exists(".WPZ");
    Facts.Takeoff = exists(".TOF") || exists(".TOFN");
    Facts.Bracing = exists(".TBD");
}

void MenuPrintReportRules::Show(const PrintReportJobFacts& Facts, const QStringList& Templates,
                                const QStringList& UserNames, const QString& Detailer)
{
    // 1. the standard documents, the certification template apart
    StandardDocuments.clear();
    for (const QString& name : Templates) {
        if (name.compare(CertificationTemplateName, Qt::CaseInsensitive) != 0)
            StandardDocuments << name;
    }
    // Matched to StandardDocuments by index, so the two lists must be rebuilt together.
    StandardChecked = QList<bool>(StandardDocuments.size(), false);

    // 2. what the job's files allow
    Checked = PrintReportItems();
    // Both sets start fresh so that nothing from an earlier job survives; an item not assigned
    // below keeps its PrintReportItems default.
    Enabled = PrintReportItems();
    Enabled.QDMemberSchedule = Enabled.QDMemberSummary = Facts.DesignMarks;
    Enabled.ReactionSummaryFactored = Enabled.ReactionSummaryUnfactored = true;
    Enabled.ConnectionDetails = Facts.IJoistSelections;
    Enabled.SelectedBrackets = Facts.Brackets;
    const bool t = Facts.Takeoff;
    Enabled.FloorJoistPlan = Enabled.BearerPlan = Enabled.FloorSheetPlan = Enabled.TakeoffMemberSchedule = t;
    Enabled.OrderCombined = Enabled.OrderFromVantrees = Enabled.OrderFromYard = t;
    Enabled.OrderUnCosted = Enabled.OrderCostedBuy = Enabled.OrderCostedMarkedUp = Enabled.OrderCostedAll = t;
    Enabled.OrderScheduleByOthers = Enabled.SiteIssuePlans = t;
    Enabled.BracingCalculations = Facts.Bracing;
    Enabled.TieDownDetails = Facts.TieDownMarks;
    // The reaction summaries, enabled unconditionally above, do not count as documents. A job with
    // only bracing can print and, unless preliminary, offers the certification page; a job with
    // none of these six facts can do neither.
    const bool anyDocument = Facts.DesignMarks || Facts.IJoistSelections || Facts.Brackets || Facts.TieDownMarks
        || Facts.Takeoff || Facts.Bracing;
    Enabled.CertificationPage = !Facts.Preliminary && anyDocument;
    SignatureVisible = Facts.SignatureFileExists;
    // The tick depends on whether the page is offered, but the enabling on the next line follows
    // the page's own tick. SetCertification keeps that second link up to date afterwards.
    Checked.ShowSignatureGraphic = Enabled.CertificationPage && SignatureVisible;
    Enabled.ShowSignatureGraphic = Checked.CertificationPage;
    PrintEnabled = anyDocument || Enabled.CertificationPage;

    // 5. and 6. the levels, all ticked, and the takeoff's defaults
    Levels = t ? Facts.FloorLabels : QStringList();
    // One flag per level at the same index; without a takeoff both lists are empty.
    LevelChecked = QList<bool>(Levels.size(), true);
    Checked.FloorJoistPlan = t && Facts.JoistAreas;
    Checked.BearerPlan = t && Facts.BearerPlanItems;
    // The takeoff schedule and the combined, uncosted order start ticked as soon as either plan
    // has content.
    const bool either = t && (Facts.JoistAreas || Facts.BearerPlanItems);
    Checked.TakeoffMemberSchedule = Checked.OrderUnCosted = Checked.OrderCombined = either;
    const bool services = t && Facts.Services;
    Enabled.ServicePlan = Enabled.ServiceSchedule = Enabled.PenetrationSchedule = services;
    Checked.ServicePlan = Checked.ServiceSchedule = Checked.PenetrationSchedule = services && Facts.SpecifyIBeamHoles;
    LevelsVisible = t;

    // 8. the designers, the job's detailer among them and selected
    Designers.clear();
    for (const QString& name : UserNames) {
        if (!name.trimmed().isEmpty())
            Designers << name;
    }
    // The match is exact and case-sensitive. A detailer not found goes to the end, so Designer is
    // always an entry of the list.
    if (!Designers.contains(Detailer))
        Designers << Detailer;
    Designer = Detailer;

    // 10. and 11. the quick print panel, or the items when there is no takeoff
    OptionEnabled.fill(true);
    ItemsPanelShown = false;
    Option = QuickPrintOption::SiteIssuePlansUncSch;
    // The four options that need a takeoff are switched off and the items panel opens instead.
    // This must follow the reset of ItemsPanelShown above, because ClickOption sets it to true.
    if (!LevelsVisible) {
        OptionEnabled[int(QuickPrintOption::CostedReport)] = false;
        OptionEnabled[int(QuickPrintOption::NoCostedReport)] = false;
        OptionEnabled[int(QuickPrintOption::CostedAndBarcode)] = false;
        OptionEnabled[int(QuickPrintOption::SiteIssuePlansMemberSchedule)] = false;
        ClickOption(QuickPrintOption::SelectItems);
    }
}

void MenuPrintReportRules::ClickOption(QuickPrintOption O)
{
    // Option is stored before the switch since the panel state is computed from it. The three site
    // issue plan options leave the panel as it was.
    Option = O;
    switch (O) {
    case QuickPrintOption::SelectItems:
    case QuickPrintOption::CostedReport:
    case QuickPrintOption::NoCostedReport:
    case QuickPrintOption::CostedAndBarcode:
        ItemsPanelShown = Option == QuickPrintOption::SelectItems;
        break;
    default:
        break;
    }
}

void MenuPrintReportRules::ReturnToQuickPrint()
{
    // Option keeps its value; only the panel changes, and with it the branch PreparePrintReport
    // takes.
    ItemsPanelShown = false;
}

void MenuPrintReportRules::SetCertification(bool On)
{
    Checked.CertificationPage = On;
    Enabled.ShowSignatureGraphic = On;
}

PrintReportInputs MenuPrintReportRules::PreparePrintReport(bool PdfPrinter, TDateTime PrintDate)
{
    // With the items panel open the user's own ticks are used untouched. Otherwise the quick
    // option overwrites Checked itself, so the boxes still show its choice after the run is
    // prepared.
    if (!ItemsPanelShown) {
        const bool U = Option == QuickPrintOption::SiteIssuePlansUncSch;
        const bool M = Option == QuickPrintOption::SiteIssuePlansMemberSchedule;
        const bool C = Option == QuickPrintOption::SiteIssuePlansComCer;
        const bool costed = Option == QuickPrintOption::CostedReport || Option == QuickPrintOption::NoCostedReport
            || Option == QuickPrintOption::CostedAndBarcode;
        PrintReportItems& b = Checked;
        b.QDMemberSchedule = b.QDMemberSummary = b.ReactionSummaryFactored = b.ReactionSummaryUnfactored = C;
        b.ConnectionDetails = b.SelectedBrackets = b.BracingCalculations = b.TieDownDetails = false;
        b.ServicePlan = b.FloorJoistPlan = b.BearerPlan = b.FloorSheetPlan = false;
        b.ServiceSchedule = b.PenetrationSchedule = false;
        b.OrderFromVantrees = b.OrderFromYard = b.OrderCostedMarkedUp = b.OrderCostedBuy = false;
        // Ticked for every quick option. CostedAndBarcode, for example, ends with just
        // OrderCombined and OrderCostedAll ticked here, while the barcodes travel separately in
        // the inputs below.
        b.OrderCombined = true;
        b.OrderUnCosted = b.OrderScheduleByOthers = U;
        b.TakeoffMemberSchedule = M;
        b.OrderCostedAll = costed;
        b.SiteIssuePlans = M || U || C;
        b.CertificationPage = b.ShowSignatureGraphic = C;
    }
    PrintReportInputs in;
    in.PdfPrinter = PdfPrinter;
    in.Items = Checked;
    in.LevelLabels = Levels;
    // Flags go out as text in the order of LevelLabels: three levels with the middle one unticked
    // give "1", "0", "1".
    for (bool on : LevelChecked)
        in.LevelFlags << (on ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 0; i < StandardDocuments.size(); ++i) {
        // value() yields false past the end, so a flag list shorter than the documents counts as
        // unticked.
        if (StandardChecked.value(i))
            in.StandardDocuments << StandardDocuments.at(i);
    }
    in.Designer = Designer;
    in.PrintDate = PrintDate;
    // Costed and uncosted-price reports tick the same items; this flag is what tells them apart.
    in.ShowItemUnitCost = Option != QuickPrintOption::NoCostedReport;
    in.Barcodes = Option == QuickPrintOption::CostedAndBarcode;
    return in;
}
