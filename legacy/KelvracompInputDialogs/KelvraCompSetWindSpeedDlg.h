#pragma once

#include "legacy/KelvracompInputDialogs/DesignInputRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QRadioButton;
class TKelvracompData;

namespace KelvracompInputDialogs {

// "Select Wind Speed": the member's three design wind speeds, from a wind
// class of either region or from one speed typed by the user.
class TSelectWindSpeedDlg : public QDialog {
    Q_OBJECT
public:
    TSelectWindSpeedDlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host, TKelvracompData& MemberData);

    QRadioButton* UserDefined = nullptr;
    QRadioButton* FromList = nullptr;
    QDoubleSpinBox* WindSpeedEdit = nullptr;
    QRadioButton* Permissible = nullptr;
    QRadioButton* Ultimate = nullptr;
    QRadioButton* Servicibility = nullptr;
    QCheckBox* CyclonicEdit = nullptr;
    QRadioButton* RegionAB = nullptr;
    QRadioButton* RegionCD = nullptr;
    QComboBox* RegionABWindSpeed = nullptr;
    QComboBox* RegionCDWindSpeed = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    WindSpeedRules::WindEntries Entries() const;
    void OKBtnClick();
    void ApplyRules();

private:
    LegacyDialogs::DialogHost m_host;
    TKelvracompData& m_member;
};

bool ShowSelectWindSpeedDlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& MemberData);

} // namespace KelvracompInputDialogs
