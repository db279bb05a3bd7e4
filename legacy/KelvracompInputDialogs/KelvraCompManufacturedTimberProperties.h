/*
 * Declares the dialog that edits a manufactured I-beam's values, and the function that shows it.
 * The widgets are public members, created by the constructor and owned by their Qt parents;
 * IBeamEdits carries the values in and out through ShowEdits and edits().
 */
#pragma once

#include "legacy/KelvracompInputDialogs/ManufacturedIBeamRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TKXNumEdit;

namespace KelvracompInputDialogs {

// "Manufactured Timber Properties": the codes of a manufactured I-beam
// product in a working-stress and a limit-state table, with the product's
// design values and notes.
class TManufacturedIBeamDlg : public QDialog {
    Q_OBJECT
public:
    TManufacturedIBeamDlg(QWidget* Parent, const QString& Species, const QString& Path,
                          const LegacyDialogs::DialogHost& Host);

    // WS and LS name the working-stress and limit-state twins, which share one place in the
    // dialog.
    QTableWidget *ChartGridWS = nullptr, *ChartGridLS = nullptr, *K1GridEditWS = nullptr, *K1GridEditLS = nullptr,
                 *FactorGrid = nullptr;
    QButtonGroup* ViewStressType = nullptr;   // 0 limit state, 1 working stress
    QSpinBox *EndBearMinEdit = nullptr, *EndBearMaxEdit = nullptr, *InterBearMinEdit = nullptr,
             *InterBearMaxEdit = nullptr;
    QCheckBox* UseK1Edit = nullptr;
    TKXNumEdit *FTWebWS = nullptr, *FtWebLS = nullptr;
    // Shear sits at even and bending at odd indexes, a pair for each case: index 4 is shear for
    // case 3.
    std::array<TKXNumEdit*, 6> ChiEdits{};   // CHIEditShear1, CHIEditBending1, ...
    QWidget* CapacityFactorPanel = nullptr;
    QPlainTextEdit* NotesEdit = nullptr;
    QPushButton *AddBtn = nullptr, *EraseBtn = nullptr, *OKBtn = nullptr, *CancelBtn = nullptr;

    ManufacturedIBeamRules::IBeamEdits edits() const;
    void ShowEdits(const ManufacturedIBeamRules::IBeamEdits& E);
    void ViewStressTypeClick();
    void AddBtnClick();
    void EraseBtnClick();
    void OKBtnClick();
    void SetHeight();

private:
    void cellSelected(QTableWidget* Grid, int Row, int Column, int PreviousRow, int PreviousColumn);
    void gridLeft(QTableWidget* Grid);
    MessageHost messages() const { return MessageHost{m_host.application, m_host.screen}; }

    // Held by value, so the dialog does not depend on the caller's objects after construction.
    QString m_species, m_path;
    LegacyDialogs::DialogHost m_host;
    // The last chart cell chosen, shared by both charts; -1 until one is selected.
    int m_lastRow = -1, m_lastColumn = -1;
    // True while code refills the charts; cellSelected then returns at once.
    bool m_showing = false;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

bool ShowManufacturedIBeamDlg(const LegacyDialogs::DialogHost& Host, const QString& Species, const QString& Path);

} // namespace KelvracompInputDialogs
