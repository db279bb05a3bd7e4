#pragma once

#include "legacy/KelvracompInputDialogs/SelectUDLRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>

#include <memory>

class QAction;
class QMenu;
class QPushButton;
class QTableWidget;
class TKelvraSystemData;
class TKelvracompData;
class VeroziZadiModelClass;

namespace KelvracompInputDialogs {

// "Select UDL": where the magnitudes per load case of one distributed
// load row come from: no list, the member's UDL lists, a load mark of the
// job's load model or a list typed here. Saves nothing to the load model.
class TSelectUDLDlg : public QDialog {
    Q_OBJECT
public:
    TSelectUDLDlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host, const QString& UDLList1,
                  const QString& UDLList2, const QString& UserUDL, const QString& Choice, TKelvracompData& MemberData,
                  TKelvraSystemData& ProgramData);
    ~TSelectUDLDlg() override;

    QTableWidget* VariableGrid = nullptr;
    QTableWidget* StringGridUDL = nullptr;
    QMenu* LoadCalculateMenu = nullptr;
    QAction* MenuItemCalculateRoofLiveLoad = nullptr;
    QAction* MenuItemPlaceWindVariable = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // The result of OK.
    QString ChosenMark() const;
    QString ChosenUserUDL() const;

    void OkBtnClick();
    void VariableGridSelectCell(int Row);
    void LoadCalculateMenuPopup();
    void MenuItemCalculateRoofLiveLoadClick();
    void MenuItemPlaceWindVariableClick();

protected:
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void FormShow();
    void SetVariableGridData();
    void SetVariableGridSize();
    void SetStringGridUDLHeaders();
    void SetStringGridUDLData(const SelectUDLRules::UDLChoice& Choice);
    bool StringGridUDLCanEditCell(int Row, int Column) const;
    void StringGridUDLCellValidate(int Row, int Column);
    bool userChosen() const;
    int userIndex() const;

    LegacyDialogs::DialogHost m_host;
    QString m_list1, m_list2, m_userUDL, m_choice;
    TKelvracompData& m_memberData;
    TKelvraSystemData& m_programData;
    std::unique_ptr<VeroziZadiModelClass> m_model;
    QList<SelectUDLRules::UDLChoice> m_choices;
    bool m_shown = false;
    bool m_guard = false;
};

// The entry routine: on OK the chosen mark in Choice, the user's list in
// UserUDL (empty for any choice but "USER") and true; else both kept.
bool ShowSelectUDLDlg(const LegacyDialogs::DialogHost& Host, const QString& UDLList1, const QString& UDLList2,
                      QString& UserUDL, QString& Choice, TKelvracompData& MemberData, TKelvraSystemData& ProgramData);

} // namespace KelvracompInputDialogs
