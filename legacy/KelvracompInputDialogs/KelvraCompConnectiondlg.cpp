/*
 * Lets the user choose the connection type of a timber member and shows the value and note
 * belonging to it. The constructor lists the types and selects the stored one; each change of
 * selection looks up both texts again. The member is touched only on OK, through StoreConnection,
 * which also flags the design when the name differs.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompConnectiondlg.h"

#include "legacy/common/LegacyDialogs.h"

#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompConnection.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

TConnectionsDlg::TConnectionsDlg(QWidget* Parent, TKelvracompData& MemberData, const QString& DataBasePath)
    : QDialog(Parent), m_member(MemberData), m_path(DataBasePath)
{
    auto* main = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    ConnectionSelect = new QComboBox(this);
    ConnectionSelect->setObjectName(QStringLiteral("ConnectionSelect"));
    ConnectionSelect->setToolTip(QStringLiteral("Select a lamination type to use"));
    LaminationValueEdit = new QLineEdit(this);
    LaminationValueEdit->setObjectName(QStringLiteral("LaminationValueEdit"));
    // Value and note are looked up from the type, so neither can be typed into.
    LaminationValueEdit->setEnabled(false);
    LaminationNotesEdit = new QLineEdit(this);
    LaminationNotesEdit->setObjectName(QStringLiteral("LaminationNotesEdit"));
    LaminationNotesEdit->setEnabled(false);
    f->addRow(QStringLiteral("Type"), ConnectionSelect);
    f->addRow(QStringLiteral("Value"), LaminationValueEdit);
    f->addRow(QStringLiteral("Notes"), LaminationNotesEdit);
    main->addLayout(f);
    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    main->addLayout(buttons);

    QStringList types;
    KelvraCompConnection::GetAllConnections(m_path, types);
    ConnectionSelect->addItems(types);
    const int stored = types.indexOf(m_member.GetTimberRecord().ConnectionName);
    // With no types nothing is selected. A stored name that is not in the list gives -1, which is
    // raised to 0, so the dialog opens on the first type and OK would store that one.
    ConnectionSelect->setCurrentIndex(types.isEmpty() ? -1 : std::max(0, stored));
    // Called by hand because the signal is connected only afterwards; otherwise both texts would
    // stay blank until the first change.
    ConnectionSelectChange();
    connect(ConnectionSelect, &QComboBox::currentIndexChanged, this, &TConnectionsDlg::ConnectionSelectChange);
    connect(OKBtn, &QPushButton::clicked, this, &TConnectionsDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TConnectionsDlg::ConnectionSelectChange()
{
    // The text is empty when nothing is selected, and both look-ups then receive an empty type.
    const QString type = ConnectionSelect->currentText();
    LaminationValueEdit->setText(KelvraCompConnection::GetConnectionValue(m_path, type));
    LaminationNotesEdit->setText(KelvraCompConnection::GetConnectionNote(m_path, type));
}

void StoreConnection(TKelvracompData& MemberData, const QString& Type)
{
    TTimberRecord& t = MemberData.GetTimberRecord();
    // Compared before the name is overwritten. An equal name leaves the flag as it was; it is not
    // cleared.
    if (t.ConnectionName != Type)
        MemberData.PutDesignInfoChanged(true);
    t.ConnectionName = Type;
}

void TConnectionsDlg::OKBtnClick()
{
    // The name is stored before accept ends the dialog, so the caller can read it at once.
    StoreConnection(m_member, ConnectionSelect->currentText());
    accept();
}

bool ShowConnectionsDlg(TKelvracompData& MemberData, const QString& DataBasePath, const LegacyDialogs::DialogHost& Host)
{
    // OK has stored the choice already, so the last callback has nothing to do.
    return LegacyDialogs::ShowHostedDialog<TConnectionsDlg>(
        Host, QStringLiteral("Timber Lamination"),
        [&](QWidget* owner) { return std::make_unique<TConnectionsDlg>(owner, MemberData, DataBasePath); },
        [](TConnectionsDlg&) {});
}

} // namespace KelvracompInputDialogs
