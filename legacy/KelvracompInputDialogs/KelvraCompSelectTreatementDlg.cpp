/*
 * Edits the treatment flag and class of one member. The constructor loads both from the member
 * data into the widgets, the check box enables or disables the class list, and OK writes the
 * widgets back through TreatmentChoice. The dialog works on the caller's object by reference, so
 * that object must outlive it.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompSelectTreatementDlg.h"

#include "legacy/common/LegacyDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace KelvracompInputDialogs {

using namespace TimberPickerRules;

TSelectTreatmentDlg::TSelectTreatmentDlg(QWidget* Parent, TKelvracompData& MemberData)
    : QDialog(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_member(MemberData)
{
    setObjectName(QStringLiteral("SelectTreatmentDlg"));
    setWindowTitle(QStringLiteral("Treatment Options"));
    setFixedSize(240, 110);
    TreatedSelect = new QCheckBox(QStringLiteral("LOSP Treated"), this);
    TreatedSelect->setObjectName(QStringLiteral("TreatedSelect"));
    TreatedSelect->setGeometry(8, 10, 120, 20);
    TreatmentCalssSelect = new QComboBox(this);
    TreatmentCalssSelect->setObjectName(QStringLiteral("TreatmentCalssSelect"));
    // The row in this list is the class index that Load gives and Apply takes, so the order of
    // TreatmentClasses matters.
    TreatmentCalssSelect->addItems(TreatmentClasses);
    TreatmentCalssSelect->setGeometry(130, 8, 100, 24);
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setGeometry(50, 72, 86, 26);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setGeometry(144, 72, 86, 26);
    const TreatmentChoice c = TreatmentChoice::Load(m_member);
    TreatedSelect->setChecked(c.TreatedSelect);
    TreatmentCalssSelect->setCurrentIndex(c.TreatmentCalssSelect);
    // Called by hand because toggled is connected only below, and would not fire for a box that
    // stays unticked.
    TreatedSelectClick();
    connect(TreatedSelect, &QCheckBox::toggled, this, &TSelectTreatmentDlg::TreatedSelectClick);
    connect(OkBtn, &QPushButton::clicked, this, &TSelectTreatmentDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TSelectTreatmentDlg::TreatedSelectClick()
{
    // Disabling keeps the current row, so ticking the box again brings back the same class.
    TreatmentCalssSelect->setEnabled(TreatedSelect->isChecked());
}

void TSelectTreatmentDlg::OkBtnClick()
{
    TreatmentChoice c;
    c.TreatedSelect = TreatedSelect->isChecked();
    c.TreatmentCalssSelect = TreatmentCalssSelect->currentIndex();
    // The member is changed here, on OK; Cancel goes straight to reject without passing this line.
    c.Apply(m_member);
    accept();
}

bool ShowSelectTreatmentDlg(QWidget* HostWindow, TKelvracompData& MemberData)
{
    TSelectTreatmentDlg form(HostWindow, MemberData);
    // The dialog is a local object run with exec() here, and not through ShowHostedDialog as the
    // other dialogs are, so it has to be placed over the host's window first.
    LegacyDialogs::placeOverHost(form, LegacyDialogs::DialogHost{HostWindow, nullptr, nullptr});
    return form.exec() == QDialog::Accepted;
}

} // namespace KelvracompInputDialogs
