/*
 * Builds and runs a small modal form that asks for one name. ShowKelvraCompAddNewNameDlg creates
 * the form through ShowHostedDialog, collects the text of the edit field, and hands back a trimmed
 * name whatever the outcome. The optional spell check uses the shared spelling module and works
 * directly on the edit field, so its corrections are part of the text collected after OK.
 */
#include "legacy/KelvraCommonInputDialogs/KelvraCompAddNewNameDialog.h"

#include "dialogs/VeskCommonDataModule.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace KelvraCommonInputDialogs {

// The check on OK needs both flags: SpellCheckOnOK without ShowSpellButton gives false, and OK
// then closes at once.
TFormAddNewName::TFormAddNewName(const QString& Caption, const QString& Prompt, const QString& Name,
                                 bool ShowSpellButton, bool SpellCheckOnOK, QWidget* parent)
    : QDialog(parent), m_spellOnOk(ShowSpellButton && SpellCheckOnOK)
{
    setObjectName(QStringLiteral("FormAddNewName"));
    setWindowTitle(Caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(277, 121);
    auto* layout = new QVBoxLayout(this);
    LabelTitle = new QLabel(Prompt, this);
    layout->addWidget(LabelTitle);
    auto* nameRow = new QHBoxLayout;
    EditNewName = new QLineEdit(Name, this);
    nameRow->addWidget(EditNewName);
    btnSpellCheck = new QPushButton(QStringLiteral("ABC"), this);
    btnSpellCheck->setToolTip(QStringLiteral("Spell check"));
    // The button is created even when it is not wanted and merely hidden, so the pointer and the
    // connection below stay valid.
    btnSpellCheck->setVisible(ShowSpellButton);
    nameRow->addWidget(btnSpellCheck);
    layout->addLayout(nameRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(btnSpellCheck, &QPushButton::clicked, this, &TFormAddNewName::btnSpellCheckClick);
    connect(OkBtn, &QPushButton::clicked, this, &TFormAddNewName::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormAddNewName::btnSpellCheckClick()
{
    TVeskCommonDataModuleUnit& spelling = TVeskCommonDataModuleUnit::current();
    // The spelling module is shared, so the end message is switched on for this check only and set
    // back to Never afterwards.
    spelling.setEndMessage(TVeskCommonDataModuleUnit::EndMessage::UnlessCanceled);
    spelling.StartSequenceCheck();
    spelling.CheckWinControl(EditNewName);
    spelling.StopSequenceCheck();
    spelling.setEndMessage(TVeskCommonDataModuleUnit::EndMessage::Never);
}

void TFormAddNewName::OkBtnClick()
{
    if (m_spellOnOk)
        btnSpellCheckClick();
    // The form closes whether or not the spell check was completed; its outcome is not asked for.
    accept();
}

bool ShowKelvraCompAddNewNameDlg(const LegacyDialogs::DialogHost& Host, const QString& Caption,
                                 const QString& Prompt, QString& Name, bool ShowSpellButton, bool SpellCheckOnOK)
{
    const QString initial = Name;
    // Starting from the initial text gives a defined value even if the collecting lambda is not
    // run.
    QString entered = initial;
    const bool ok = LegacyDialogs::ShowHostedDialog<TFormAddNewName>(
        Host, Caption,
        [&](QWidget* owner) {
            return std::make_unique<TFormAddNewName>(Caption, Prompt, initial, ShowSpellButton, SpellCheckOnOK,
                                                     owner);
        },
        [&](TFormAddNewName& form) { entered = form.EditNewName->text(); });
    // After Cancel the edit field is disregarded, but the initial text is trimmed all the same.
    Name = (ok ? entered : initial).trimmed();
    return ok;
}

} // namespace KelvraCommonInputDialogs
