#pragma once

#include "dialogs/KelvraCompResultsRules.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class TKELVRAPrinter;
class TKelvraCompCalcData;
class TKelvracompData;

// "View Results": the detailed calculation of a member, page by page as it
// prints, for an axis and load case at the critical location or a chosen
// one; prints the current or all load cases.
class TKelvraCompResultsDlg final : public QDialog {
    Q_OBJECT
public:
    TKelvraCompResultsDlg(QWidget* Parent, const DesignOutputMember& Member, TKELVRAPrinter* Printer,
                          TKelvraApplication* Application, const TKelvraScreen* Screen);
    ~TKelvraCompResultsDlg() override;

    QPushButton* ExitBtn = nullptr;
    QPushButton* PrintBtn = nullptr;
    QMenu* PrintPopUp = nullptr;
    QComboBox* AxisSelect = nullptr;
    std::array<QPushButton*, KelvraCompResultsRules::MaxButtons> LCButtons{};
    QComboBox* LocationSelect = nullptr;
    QPushButton* SetCritLocBtn = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* PaintBox1 = nullptr;

    KelvraCompResultsRules::ResultsView& view() { return m_view; }
    const QImage& bitmap() const { return m_bitmap; }
    // the text drawn in place of pages, if any
    QString placeholder() const { return m_placeholder; }
    int renders() const { return m_renders; }

    void Render();
    void AxisSelectClick(int Axis);
    void LoadCaseClick(int Button);
    void SetCritLocClick();
    void PageClick(const QPoint& At);
    void PrintCurrent();
    void PrintAll();

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void showButtons();
    void renderOnce();
    void print(bool All);

    KelvraCompResultsRules::ResultsView m_view;
    TKELVRAPrinter* m_printer;
    std::unique_ptr<TKELVRAPrinter> m_ownPrinter;
    TKelvraApplication* m_application;
    const TKelvraScreen* m_screen;
    QImage m_bitmap;
    QImage m_work;
    QString m_placeholder;
    bool m_muteResize = false;
    bool m_shown = false;
    int m_renders = 0;
};

// Opens the view modally over the host's application; the printer (when
// given) is the one the printout goes to.
void ShowKelvraCompResultsDlg(QWidget* Parent, const DesignOutputMember& Member, TKelvraApplication* Application,
                              const TKelvraScreen* Screen, TKELVRAPrinter* Printer = nullptr);

// "View Detailed Calcs" of the element dialogs: the results view of a
// designed member with settings for the system path (limit states, live-load
// deflection), fresh property tables and client details, and a printer of
// its own. Options: what each combination the view calculates adds to the
// member's loads (the reactions of the members it carries). With no printer
// queue its printouts go to the PDF file the installed file chooser names,
// beside the job open (JobFolder as stored, JobName) and named after it.
// The pages carry the job of Client and the user of Suite (when given) in
// their title block.
void ShowDetailedCalcsOf(QWidget* Parent, const QString& SystemPath, const QString& JobFolder, const QString& JobName,
                         TKelvracompData& Member, TKelvraCompCalcData& Calc,
                         const MemberCalculation::CalculateOptions& Options = {},
                         const TLumoraClientdata* Client = nullptr, const TLumoraSystemData* Suite = nullptr);
