#pragma once

#include "legacy/KelvracompInputDialogs/DldRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;
class TDynamicLoadData;
class TKelvracompData;
class TSystemData;

namespace KelvracompInputDialogs {

// "Load Magintudes and Combinations": the base load cases, the load
// combinations of the three design methods, the system factors and the
// span loop of one load direction of the member. Changes the caller's
// load data only on an OK whose checks all passed.
class TKelvraCompDlddlg : public QDialog {
    Q_OBJECT
public:
    TKelvraCompDlddlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host, TDynamicLoadData& LoadData,
                      TKelvracompData& CompData, TSystemData& SystemData, bool ShowSpanLoop);

    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* LoadsPage = nullptr;
    QWidget* StrengthFactorsPage = nullptr;
    QWidget* DeflectionFactorsPage = nullptr;
    QTableWidget* BaseCaseData = nullptr;
    QTabWidget* CombinationTabPage = nullptr;
    QWidget* WorkingStressPage = nullptr;
    QWidget* LimitStateStrengthPage = nullptr;
    QWidget* LimitStateservicePage = nullptr;
    QTableWidget* WSCData = nullptr;
    QTableWidget* LSStrengthCData = nullptr;
    QTableWidget* LSServiceCData = nullptr;
    QTableWidget* SysFactGridWS = nullptr;
    QTableWidget* SysFactGridLSS = nullptr;
    QTableWidget* SysFactGridLSD = nullptr;
    QTableWidget* SSfact = nullptr;
    QTableWidget* DeflectionFactorStr = nullptr;
    QWidget* AltSpanPanel = nullptr;
    QCheckBox* UseVariableAsSpanEdit = nullptr;
    QLabel* LoopVariableLabel = nullptr;
    QComboBox* LoopVariableToUseEdit = nullptr;
    QLabel* ApplyToLoadCombinationsLabel = nullptr;
    QLineEdit* ApplyToLoadCombinationsEdit = nullptr;
    QLabel* DesignForLabel = nullptr;
    QSpinBox* NumUpliftSpansEdit = nullptr;
    QLabel* SpansOnlyLabel = nullptr;

    // What the grids and the span-loop panel hold.
    DldRules::DldEntries Entries() const;

    void OKBtnClick();
    void BaseCaseDataSelectCell(int Row, int Column);
    void SSfactClick(int Row, int Column);
    void SysFactGridLSSSelectCell(int Row, int Column);
    void SysFactGridLSDSelectCell(int Row, int Column);
    void UseVariableAsSpanEditClick();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void FormShow();
    void SetUpLoadData();
    QWidget* combinationPage(QTableWidget*& Grid, QTableWidget*& Factors, const char* GridName,
                             const char* FactorsName);

    LegacyDialogs::DialogHost m_host;
    TDynamicLoadData& m_loadData;
    TKelvracompData& m_compData;
    TSystemData& m_systemData;
    bool m_showSpanLoop;
    bool m_shown = false;
    bool m_guard = false;
};

// The entry routine: true when the dialog closed with OK (the load data
// then written back).
bool ShowKelvraCompDlddlg(const LegacyDialogs::DialogHost& Host, TDynamicLoadData& LoadData,
                          TKelvracompData& MemberData, TSystemData& SystemData, bool ShowSpanLoop);

} // namespace KelvracompInputDialogs
