#pragma once

#include "core/text/TDateTime.h"
#include "legacy/common/KelvraCompCanvasHandle.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class TClientData;
class TKelvraFrontData;
class TKelvraSystemData;
class TSystemData;

namespace KelvraCompOutPutDialogs {

// What the print report dialog hands to the report pipeline, in the order
// the pipeline takes it.
struct PrintReportRequest {
    DLL_Canvas ReferenceCanvas{};
    QStringList ScheduleMarks;
    QStringList AllCompsMarks;
    QStringList CalculatedCompsMarks;
    TSystemData* SystemSettings = nullptr;
    TKelvraSystemData* Settings = nullptr;
    TClientData* JobDetails = nullptr;
    QString SystemPath;
    QString DataBaseSystemPath;
    int StartPageNumber = 0; // the page number entered, less one
    int HandCalcPages = 0;
    bool ToPrinter = true;
    bool PrintSTDFormsToAssignedPrinter = false;
    bool Wind = false;
    bool Load = false;
    bool Schedule = false;
    bool ImportedFrameSummary = false;
    bool FrameReactionReport = false;
    bool CalculationSummary = false;
    bool CriticalDetailCalcs = false;
    bool AllDetailedCalcs = false;
    bool MemberSummary = false;
    bool FootingSchedule = false;
    bool FootingCalculation = false;
    bool Brick = false;
    bool Slab = false;
    bool RammedEarth = false;
    bool Connections = false;
    bool PrintBorderAroundSchedule = false;
    LegacyDialogs::DialogHost Host;
};

// The report pipeline the dialog prints through; tests put in one that
// records what it was given.
class ReportPipeline
{
public:
    virtual ~ReportPipeline() = default;
    // False when the report could not be handed over (reported).
    virtual bool PrintReport(const PrintReportRequest& Request) = 0;
};

// The pipeline of the member report printing library.
std::unique_ptr<ReportPipeline> DefaultReportPipeline();

// The print report dialog's rules without a window: which items of the
// job can be printed, the template pages, the print options, the marks
// grid, the selection check and the hand-over to the report pipeline.
class PrintReportRules
{
public:
    // The items in screen order.
    enum Item {
        Wind,               // "RAZADOdozo data"
        Load,               // "VEROZIzadi data"
        Schedule,           // "Member Schedule"
        ImportedFrame,      // "Imported Frame Summary and"
        FrameReaction,      // "Print Frame Reaction Report"
        Summary,            // "Calculation Summary"
        DetailCalc,         // "Criticial Detail Calcs"
        AllCalcs,           // "All Detailed Calcs"
        MemberSummary,      // "Member Summary"
        RammedEarth,        // "VEZEVUvuzoz data"
        Brick,              // "DERAZOzarer data"
        Slab,               // "Bondex slab data"
        FootingSchedule,    // "Footing Schedule"
        FootingCalculation, // "ZUDOROvodi calculation data"
        Connection,         // "KELVRAConnection data" (shown or hidden)
        ItemCount
    };
    struct ItemState {
        bool enabled = false;
        bool visible = true;
        bool checked = false;
    };
    struct Row {
        QString mark; // an ancillary mark with a leading "~"
        bool sched = false;
        bool comps = false;
    };
    struct TemplateItem {
        QString name;
        bool checked = false;
    };

    // Asks for a date (the select-date dialog); false when cancelled.
    using AskDate = std::function<bool(TDateTime& Date)>;
    // Opens the member schedule dialog for the marks.
    using ShowSchedule = std::function<void(const QStringList& Marks)>;

    PrintReportRules(TKelvraSystemData& Settings, TClientData& JobDetails, TSystemData& SystemSettings,
                     const QString& SystemPath, const QString& DataBaseSystemPath, bool AutoSelect,
                     const LegacyDialogs::DialogHost& Host);
    ~PrintReportRules();
    PrintReportRules(const PrintReportRules&) = delete;
    PrintReportRules& operator=(const PrintReportRules&) = delete;

    void SetPipeline(std::unique_ptr<ReportPipeline> Pipeline);
    void SetAskDate(AskDate Ask) { m_askDate = std::move(Ask); }
    void SetShowSchedule(ShowSchedule Show) { m_showSchedule = std::move(Show); }
    // The installed printers, the current one and its orientation (the
    // printer object's when not set).
    void SetPrinters(const QStringList& Installed, const QString& Current, bool Landscape);
    // The day taken as today for the dates shown (tests fix it).
    void SetToday(const QDate& Today) { m_today = Today; }

    // The front data loaded from the job, its templates to print kept.
    void Create();
    // The opening: templates, items, grid, options, auto-select, printers.
    void FormShow();
    // The templates to print put back as they were and the front data
    // saved to the job.
    void Close();

    QString JobPath() const { return m_jobPath; }
    QString JobName() const { return m_jobName; }
    bool JobFileExists(const QString& Extension) const;

    // items
    const ItemState& item(Item I) const { return m_items[I]; }
    void SetItemChecked(Item I, bool Checked);
    void ItemsSelectAll(bool Checked);
    void ImportedFrameSummaryClick();
    bool FrameSummaryLabelEnabled() const { return m_items[ImportedFrame].enabled; }

    // template pages
    const QList<TemplateItem>& StdTemplates() const { return m_std; }
    const QList<TemplateItem>& ExtraTemplates() const { return m_extra; }
    void SetStdTemplateChecked(int Index, bool Checked);
    void SetExtraTemplateChecked(int Index, bool Checked);
    void TemplatesSelectAll(bool Checked);
    bool HandCalcEnabled() const { return m_handCalcEnabled; }

    // print options
    QString PageLetter;
    int HandCalcPages = 0;       // 0 to 1000
    int StartPageNumber = 1;     // 1 to 1000
    bool BothSides = false;
    bool PrintSTDFormsToAssignedPrinter = false;
    QString PDFPrinter;          // the drop-down's text
    bool PageNumberVisible() const;
    QString CertificationDate() const;
    QString PrintDate() const { return m_printDate; }
    void PickCertificationDate();
    void PickPrintDate();
    bool PrintBorderAroundSched() const;
    void SetPrintBorderAroundSched(bool S);
    bool ViewPictOnSched() const;
    void SetViewPictOnSched(bool S);
    const QStringList& PDFPrinters() const { return m_pdfPrinters; }
    bool PrintToPDFEnabled() const { return true; }
    QString PrinterLabel() const { return QStringLiteral("Selected Printer : ") + m_currentPrinter; }
    QString OrientationLabel() const
    {
        return QStringLiteral("Orientation : ") + (m_landscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait"));
    }
    bool MarksGroupVisible() const { return m_marksGroupVisible; }

    // the marks grid (row 0, the headings, is not held)
    const QList<Row>& Rows() const { return m_rows; }
    void FillGrid(bool Sched, bool Comps, TDateTime CutOff);
    static QSize GridSize(int RowCount, int DefaultRowHeight = 18);
    QSize GridSize() const { return GridSize(int(m_rows.size()) + 1); }
    // column 1 "Sched", 2 "Comps"; other columns do nothing
    void ClickCell(int Column, int RowIndex);
    void SelectAllSched(bool Checked);
    void SelectAllComps(bool Checked);
    void SelectSchedModifiedAfterDate();
    void SelectCompsModifiedAfterDate();
    void ConfigureSchedule();

    QStringList ScheduleList() const;
    QStringList AllCompsList() const;
    QStringList CalculatedCompsList() const;

    // The first message of the selection check; empty when it passes.
    QString SelectionCheckMessage() const;
    // Shows the check's message; true when the selection may be printed.
    bool SelectionCheck() const;
    // Both print buttons: true when the report went to the pipeline.
    bool Print(bool ToPrinter, const DLL_Canvas& ReferenceCanvas);

    TKelvraFrontData& FrontData() { return *m_front; }
    const QStringList& SaveTemplatesToPrint() const { return m_saveTemplatesToPrint; }

private:
    void fillTemplates();
    void rebuildStd();
    void rebuildExtra();
    void applyFrameRule();
    void showMessage(const QString& Text) const;
    QDate today() const;
    bool anyItemChecked() const;

    TKelvraSystemData& m_settings;
    TClientData& m_job;
    TSystemData& m_system;
    QString m_systemPath;
    QString m_dataBasePath;
    QString m_jobPath;
    QString m_jobName;
    bool m_autoSelect = false;
    LegacyDialogs::DialogHost m_host;
    std::unique_ptr<TKelvraFrontData> m_front;
    QStringList m_saveTemplatesToPrint;
    std::unique_ptr<ReportPipeline> m_pipeline;
    AskDate m_askDate;
    ShowSchedule m_showSchedule;
    std::array<ItemState, ItemCount> m_items{};
    QList<TemplateItem> m_std;
    QList<TemplateItem> m_extra;
    bool m_handCalcEnabled = false;
    QList<Row> m_rows;
    QString m_printDate;
    QStringList m_installed;
    QStringList m_pdfPrinters;
    QString m_currentPrinter;
    bool m_landscape = false;
    bool m_printersSet = false;
    bool m_marksGroupVisible = false;
    QDate m_today;
};

// The date as the dialogs show it: day/month/year without leading zeros.
QString ShownDate(const QDate& Date);

namespace PrintReportMessages {
inline const QString NoMarksToConfigure =
    QStringLiteral("No marks have been selected to print\nPlease select marks to print first");
inline const QString NoOptions =
    QStringLiteral("No options have been selected to print.\nPlease select a Item to Print before printing.");
inline const QString NoScheduleMarks =
    QStringLiteral("No marks have been selected for the schedule.\nPlease select marks to print on the schedule.");
inline const QString NoCompsMarks =
    QStringLiteral("No marks have been selected for the computations.\nPlease select marks to print the comps.");
inline const QString NoFrameMarks = QStringLiteral(
    "No marks have been selected for the imported frame.\nPlease select marks to print the imported frame details.");
inline const QString NoDetailedCalcsMarks = QStringLiteral(
    "No marks have been selected for the Detailed Calcs.\nPlease select marks to print the imported frame details.");
inline const QString BothDetailedCalcs =
    QStringLiteral("You have selected to print the Critical Detailed Calcs and All Detailed Calcs.  Select only one "
                   "of these options before printing.");
inline const QString PipelineMissing =
    QStringLiteral("The report printing library is not available: the report was not printed.");
} // namespace PrintReportMessages

} // namespace KelvraCompOutPutDialogs
