#pragma once

#include "launcher/PrintReportChoice.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// What the print report dialog offers, from the job's files and its
// takeoff floors.
struct PrintReportJobFacts {
    bool DesignMarks = false;      // ".VNR" or ".NVNR"
    bool IJoistSelections = false; // ".WPZ"
    bool Brackets = false;         // at least one connection chosen
    bool TieDownMarks = false;
    bool Takeoff = false; // ".TOF" or ".TOFN"
    bool Bracing = false; // ".TBD"
    bool Preliminary = false;
    bool SignatureFileExists = false;
    // the takeoff's floors, in floor order, and what they hold
    QStringList FloorLabels;
    bool JoistAreas = false;
    bool BearerPlanItems = false;
    bool Services = false;
    bool SpecifyIBeamHoles = false;
};

// The facts that come from the job's files alone (JobPath ends in '/').
void ReadPrintReportJobFiles(const QString& JobPath, const QString& JobName, PrintReportJobFacts& Facts);

// The quick print options, one group of radio buttons.
enum class QuickPrintOption {
    SiteIssuePlansUncSch,        // rbPrintSiteIssuePlansUncSch
    SiteIssuePlansMemberSchedule, // PrintSiteIssuePlansSelect
    SiteIssuePlansComCer,        // rbPrintSiteIssuePlansComCer
    SelectItems,                 // SelectItemsToPrint
    CostedReport,                // PrintcostedReportSelect
    NoCostedReport,              // PrintNocostedReportSelect
    CostedAndBarcode,            // PrintCostedAndBarcodeReportSelect
};
constexpr int QuickPrintOptionCount = 7;

inline const QString CertificationTemplateName = QStringLiteral("Lumora Certification");

// The print report dialog's state and rules, without a window.
class MenuPrintReportRules {
public:
    // the item boxes: checked and enabled, field by field
    PrintReportItems Checked;
    PrintReportItems Enabled;
    bool SignatureVisible = false;
    bool PrintEnabled = false;

    QuickPrintOption Option = QuickPrintOption::SiteIssuePlansUncSch;
    std::array<bool, QuickPrintOptionCount> OptionEnabled{true, true, true, true, true, true, true};
    bool ItemsPanelShown = false;

    bool LevelsVisible = false;
    QStringList Levels;
    QList<bool> LevelChecked;

    QStringList StandardDocuments;
    QList<bool> StandardChecked;

    QStringList Designers;
    QString Designer;

    // FormShow: Templates are the page templates of "Forms"; UserNames the
    // settings' users 1 to 10; Detailer the job's detailer.
    void Show(const PrintReportJobFacts& Facts, const QStringList& Templates, const QStringList& UserNames,
              const QString& Detailer);
    // a click on a quick print option
    void ClickOption(QuickPrintOption O);
    // "Return to Quick Print Options"
    void ReturnToQuickPrint();
    // "Certification Page" ticked or not
    void SetCertification(bool On);
    // PreparePrintReport: the boxes set from the quick option when its
    // panel shows, then the run's inputs
    PrintReportInputs PreparePrintReport(bool PdfPrinter, TDateTime PrintDate);
};
