#pragma once

#include "dialogs/TakeoffDialogServices.h"
#include "launcher/MenuPrintReportRules.h"
#include "launcher/report/WholeJobPrintRun.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class KXPainterCanvas;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TKELVRAPrinter;
class TKXImageInput;
class TTakeoffData;
class TakeOffOutputsObject;
class TakeoffOutputs;
class TTakeoffSystemdata;

namespace MenuPrintReportDlg {

// "Print Report": the documents of one job printed in one run. The rules
// (MenuPrintReportRules) decide what is offered and chosen; the window
// shows them and hands the choice to the whole-job print run.
class TVantreesPrintReportDlg final : public QDialog {
public:
    // With OwnTakeoff the dialog loads the job's takeoff itself; else it
    // prints the caller's (Context.TakeoffData, may be none).
    TVantreesPrintReportDlg(QWidget* Parent, const TakeoffDialogContext& Context, bool OwnTakeoff);
    ~TVantreesPrintReportDlg() override;

    MenuPrintReportRules& rules() { return m_rules; }
    // the item boxes by the name of their field
    QCheckBox* itemBox(const QString& Field) const;
    QRadioButton* optionButton(QuickPrintOption Option) const { return m_options.at(int(Option)); }
    QListWidget* levelList() const { return m_levels; }
    QListWidget* standardDocumentList() const { return m_standard; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* printPdfButton() const { return m_printPdf; }
    QLabel* printerLabel(int Which) const; // 0 A4, 1 site issue plans, 2 PDF

    // how a printer is chosen (the platform's print dialog by default)
    void SetPrinterChooser(std::function<std::optional<QString>(const QString&)> Chooser)
    {
        m_choosePrinter = std::move(Chooser);
    }
    // the run's printouts (the suite's own by default); for tests
    void SetPrintouts(WholeJobPrintouts* Printouts) { m_testPrintouts = Printouts; }

    // the two print commands and the three printer choices
    void PrintClick(bool PdfPrinter);
    void SelectPrinterClick(int Which);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void buildControls();
    void formShow();
    void fromRules();
    void toRules();
    void showPrinters();
    // the dialog sized to its choices, within the screen it is on
    void fitToScreen();

    TakeoffDialogContext m_context;
    bool m_ownTakeoff;
    bool m_shown = false;
    // a program that installs no takeoff outputs of its own (the launcher)
    // gets them from the dialog while it holds the job it loaded: the job's
    // joist layouts, member schedule and order are built through them
    std::unique_ptr<TakeOffOutputsObject> m_outputs;
    TakeoffOutputs* m_previousOutputs = nullptr;
    std::unique_ptr<TTakeoffData> m_ownJob;
    std::unique_ptr<TTakeoffSystemdata> m_takeoffSettings;
    MenuPrintReportRules m_rules;
    std::function<std::optional<QString>(const QString&)> m_choosePrinter;
    WholeJobPrintouts* m_testPrintouts = nullptr;

    // the measuring canvas of the printouts
    QImage m_dummyImage{8, 8, QImage::Format_RGB32};
    std::unique_ptr<KXPainterCanvas> m_dummyCanvas;
    // the picture input the design marks are drawn through, never shown
    TKXImageInput* m_picture = nullptr;

    QGroupBox* m_quick = nullptr;
    QGroupBox* m_items = nullptr;
    QGroupBox* m_levelBox = nullptr;
    std::vector<QRadioButton*> m_options;
    std::map<QString, QCheckBox*> m_boxes;
    QCheckBox* m_return = nullptr;
    QListWidget* m_levels = nullptr;
    QListWidget* m_standard = nullptr;
    QDateEdit* m_date = nullptr;
    QComboBox* m_designer = nullptr;
    QLabel* m_printerLabels[3] = {};
    QPushButton* m_print = nullptr;
    QPushButton* m_printPdf = nullptr;
    // the choices, which scroll on a screen too small for them (the
    // buttons below stay in view)
    QScrollArea* m_scroll = nullptr;
};

} // namespace MenuPrintReportDlg

// Opens the dialog over the job of Context; true when it closed with OK.
bool ShowPrintReportDlg(QWidget* Parent, const TakeoffDialogContext& Context, bool OwnTakeoff);

// The launcher's and the takeoff's "Report": the dialog through the
// launcher service.
class PrintReportLauncherServices final : public TakeoffLauncherServices {
public:
    explicit PrintReportLauncherServices(QWidget* Parent = nullptr) : m_parent(Parent) {}
    void setParent(QWidget* Parent) { m_parent = Parent; }
    bool ShowPrintReportDlg(const TakeoffDialogContext& Context, bool NewJob) override;

private:
    QWidget* m_parent;
};
