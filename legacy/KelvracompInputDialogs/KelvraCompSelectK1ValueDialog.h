#pragma once

#include "legacy/KelvracompInputDialogs/TimberPickerRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class TKXNumEdit;

namespace KelvracompInputDialogs {

// "Select K1 value": one of the caller's load-duration categories, or
// "User Defined" with factors of the user's own.
class TKelvraCompSelectK1ValueDlg : public QDialog {
    Q_OBJECT
public:
    TKelvraCompSelectK1ValueDlg(QWidget* Parent, const QStringList& Items, const LegacyDialogs::DialogHost& Host);

    QListWidget* CheckListBox1 = nullptr;
    QLabel *K1ValueLSLabel = nullptr, *K1ValueWSLabel = nullptr;
    TKXNumEdit *K1ValueLSEdit = nullptr, *K1ValueWSEdit = nullptr;
    QPushButton *OkBtn = nullptr, *CancelBtn = nullptr;

    void CheckListBox1Click(int Row);
    void OkBtnClick();
    const TimberPickerRules::K1ValueChoice& choice() const { return m_choice; }

private:
    void push();

    TimberPickerRules::K1ValueChoice m_choice;
    LegacyDialogs::DialogHost m_host;
    bool m_pushing = false;
};

// True on OK; the name then comes back and, for "User Defined" only, the
// two factors. Nothing changes otherwise.
bool ShowKelvraCompSelectK1ValueDlg(const LegacyDialogs::DialogHost& Host, QString& K1Name, double& K1LimitState,
                                    double& K1WorkingStress, const QStringList& Items);

} // namespace KelvracompInputDialogs
