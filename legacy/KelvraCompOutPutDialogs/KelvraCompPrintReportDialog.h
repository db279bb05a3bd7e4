/*
 * Puts a report-printing dialog's widgets around one PrintReportRules object and adds an entry
 * function that opens the dialog over a job. The rules object is a direct member, so it lives
 * exactly as long as the dialog, while the widgets are reached through plain pointers that are
 * null until assigned. Both print buttons share PrintClick, whose flag tells the two apart.
 */
#pragma once

#include "legacy/KelvraCompOutPutDialogs/PrintReportRules.h"
#include "legacy/common/LegacyDialogs.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

// Declarations are enough for these three, since the header uses them only by reference; code that
// reaches into them needs their full headers.
class TClientData;
class TKelvraSystemData;
class TSystemData;

namespace KelvraCompOutPutDialogs {

// "Print Report": what goes into the job's printed report, handed to the
// report pipeline by either print button.
class TPrintReportDlg : public QDialog
{
    Q_OBJECT

public:
    TPrintReportDlg(TKelvraSystemData& Settings, TClientData& JobDetails, TSystemData& SystemSettings,
                    const QString& SystemPath, const QString& DataBaseSystemPath, bool AutoSelect,
                    const LegacyDialogs::DialogHost& Host, QWidget* parent = nullptr);
    ~TPrintReportDlg() override;

    // Hands out the live object, not a copy: a change made through it acts on this dialog, does
    // not itself refresh a widget, and the reference ends with the dialog.
    PrintReportRules& Rules() { return m_rules; }

    // One box per report item, so valid indexes run from 0 to ItemCount - 1; the braces start each
    // pointer at null.
    std::array<QCheckBox*, PrintReportRules::ItemCount> Items{};
    QLabel* FrameSummaryLabel = nullptr;
    QPushButton* ItemsSelectAllBtn = nullptr;
    QPushButton* ItemsDeSelectAllBtn = nullptr;
    QTabWidget* TemplatePages = nullptr;
    QListWidget* TemplatesToIncludeSelect = nullptr;
    QListWidget* ExtraTemplatesToIncludeSelect = nullptr;
    QPushButton* TemplatesSelectAllBtn = nullptr;
    QPushButton* TemplatesDeSelectAllBtn = nullptr;
    QLineEdit* PageLetterEdit = nullptr;
    QSpinBox* HandCalcEdit = nullptr;
    QSpinBox* PageNumEdit = nullptr;
    QLabel* PageNumLabel = nullptr;
    QLineEdit* CertificationDateEdit = nullptr;
    QPushButton* CertificationDateBtn = nullptr;
    QLineEdit* PrintDateEdit = nullptr;
    QPushButton* PrintDateBtn = nullptr;
    QCheckBox* BothSidePageEdit = nullptr;
    QCheckBox* PrintBordSched = nullptr;
    QCheckBox* PrintCrossSect = nullptr;
    QCheckBox* cbPrintSTDFormsToAssignedPrinter = nullptr;
    QPushButton* ConFigScheduleBtn = nullptr;
    QComboBox* SelectPDFPrinter = nullptr;
    QLabel* PrinterLabel = nullptr;
    QLabel* OrientationLabel = nullptr;
    QGroupBox* KelvraCompMembersBox = nullptr;
    QTableWidget* PrintMembList = nullptr;
    QPushButton* SelectAllSchedBtn = nullptr;
    QPushButton* DeSelectAllSchedBtn = nullptr;
    QPushButton* SelectAllCompsBtn = nullptr;
    QPushButton* DeSelectAllCompsBtn = nullptr;
    QPushButton* SchedAfterDateBtn = nullptr;
    QPushButton* CompsAfterDateBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* ToPDFBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Both print buttons.
    void PrintClick(bool ToPrinter);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showRules();
    void showGrid();
    void showTemplates();

    // Destroyed before the QDialog base deletes the child widgets, so a child's destructor must
    // not reach into it.
    PrintReportRules m_rules;
    bool m_shown = false;
    bool m_showing = false;
};

// The entry: the dialog over the job the program settings name; true when
// it closed by a print button after the report was handed over.
bool ShowPrintReportDlg(const LegacyDialogs::DialogHost& Host, TKelvraSystemData& Settings,
                        TClientData& JobDetails, const QString& SystemPath, const QString& DataBaseSystemPath,
                        bool AutoSelect, std::unique_ptr<ReportPipeline> Pipeline = nullptr);

} // namespace KelvraCompOutPutDialogs
