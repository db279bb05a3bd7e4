/*
 * Collects name, type and code of a new steel section and stores them in the data base at the
 * given path. accept checks the three fields and then calls StoreNewSteelSection; the dialog
 * closes just when that call succeeds. ShowNewSteelSectionDlg passes the name on to the caller.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompNewSteelSection.h"

#include "legacy/KelvracompInputDialogs/KelvraCompSteelDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "model/materials/KelvraCompSteel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace KelvracompInputDialogs {

TNewSteelSection::TNewSteelSection(const QString& SteelPath, QWidget* parent) : QDialog(parent), m_steelPath(SteelPath)
{
    auto* form = new QFormLayout(this);
    SectNameEdit = new QLineEdit(this);
    SectNameEdit->setObjectName(QStringLiteral("SectNameEdit"));
    SectNameEdit->setMaxLength(30);
    SectTypeEdit = new QComboBox(this);
    SectTypeEdit->setObjectName(QStringLiteral("SectTypeEdit"));
    // The row number equals the SteelType value, 0 to 14, but what is stored is the text of the
    // row, so steelTypeName decides the spelling handed to the data base.
    for (int i = 0; i < 15; ++i)
        SectTypeEdit->addItem(steelTypeName(static_cast<SteelType>(i)));
    SectTypeEdit->setCurrentIndex(0);
    SectCodeEdit = new QLineEdit(this);
    SectCodeEdit->setObjectName(QStringLiteral("SectCodeEdit"));
    SectCodeEdit->setMaxLength(4);
    form->addRow(QStringLiteral("Section Name"), SectNameEdit);
    form->addRow(QStringLiteral("Section Type"), SectTypeEdit);
    form->addRow(QStringLiteral("Section Code"), SectCodeEdit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TNewSteelSection::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TNewSteelSection::reject);
    SectNameEdit->setFocus();
}

void TNewSteelSection::accept()
{
    // Shows the message and then puts the focus on the field to correct. It returns nothing, which
    // lets accept write return refuse(...) as one statement.
    auto refuse = [](QWidget* editor, const char* text) {
        newkelvrawerr::KELVRAShowMessage(QString::fromLatin1(text));
        editor->setFocus();
    };
    // The checks run in the order of the form, so with several fields empty just the first is
    // reported.
    if (SectNameEdit->text().isEmpty())
        return refuse(SectNameEdit, "No Section Name has been entered");
    if (SectTypeEdit->currentText().isEmpty())
        return refuse(SectTypeEdit, "No Section Type has been entered");
    if (SectCodeEdit->text().isEmpty())
        return refuse(SectCodeEdit, "No Section Code has been entered");
    // On false the dialog stays open with the entries intact, so the user can change them and
    // press OK again.
    if (!KelvraCompSteel::StoreNewSteelSection(m_steelPath, SectNameEdit->text(), SectCodeEdit->text(),
                                               SectTypeEdit->currentText()))
        return;
    QDialog::accept();
}

bool ShowNewSteelSectionDlg(const LegacyDialogs::DialogHost& Host, const QString& SteelPath, QString& Name)
{
    return LegacyDialogs::ShowHostedDialog<TNewSteelSection>(
        Host, QStringLiteral("Set New Steel Section"),
        [&](QWidget* owner) { return std::make_unique<TNewSteelSection>(SteelPath, owner); },
        [&](TNewSteelSection& form) { Name = form.SectNameEdit->text(); });
}

} // namespace KelvracompInputDialogs
