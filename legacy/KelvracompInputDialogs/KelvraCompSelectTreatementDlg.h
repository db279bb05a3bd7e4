#pragma once

#include "legacy/KelvracompInputDialogs/TimberPickerRules.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class TKelvracompData;

namespace KelvracompInputDialogs {

// "Treatment Options": whether the member's timber is LOSP treated, and
// its treatment class.
class TSelectTreatmentDlg : public QDialog {
    Q_OBJECT
public:
    TSelectTreatmentDlg(QWidget* Parent, TKelvracompData& MemberData);

    QCheckBox* TreatedSelect = nullptr;
    QComboBox* TreatmentCalssSelect = nullptr;
    QPushButton *OkBtn = nullptr, *CancelBtn = nullptr;

    void TreatedSelectClick();
    void OkBtnClick();

private:
    TKelvracompData& m_member;
};

// The host's window (a widget of this process, may be null) owns the
// dialog; nothing global changes. True on OK.
bool ShowSelectTreatmentDlg(QWidget* HostWindow, TKelvracompData& MemberData);

} // namespace KelvracompInputDialogs
