/*
 * Asks for the name of a new steel size in a one-field dialog. ShowNewSteelSizeDlg runs it through
 * the hosted-dialog helper, accept refuses a blank name and stays open, and the typed text goes
 * back to the caller through Name.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompNewMarkDlg.h"

#include "core/controls/newkelvrawerr.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace KelvracompInputDialogs {

namespace {
SteelType g_typeMark = NotDef;
}

TNewMark::TNewMark(QWidget* parent) : QDialog(parent)
{
    auto* form = new QFormLayout(this);
    NewMarkEdit = new QLineEdit(this);
    NewMarkEdit->setObjectName(QStringLiteral("NewMarkEdit"));
    NewMarkEdit->setMaxLength(20);
    form->addRow(QStringLiteral("New size"), NewMarkEdit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TNewMark::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TNewMark::reject);
    NewMarkEdit->setFocus();
}

void TNewMark::accept()
{
    // Spaces are removed from a copy just for this test, so "   " is refused while " 200 UB "
    // passes and is handed on with its spaces.
    if (NewMarkEdit->text().remove(QLatin1Char(' ')).isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No size has been entered."));
        return;
    }
    QDialog::accept();
}

bool ShowNewSteelSizeDlg(const LegacyDialogs::DialogHost& Host, SteelType TypeMark, QString& Name)
{
    g_typeMark = TypeMark;
    QString result;
    // The text lands in a local first, so Name is assigned in one place for both outcomes.
    const bool ok = LegacyDialogs::ShowHostedDialog<TNewMark>(
        Host, QStringLiteral("Enter New Size"), [](QWidget* owner) { return std::make_unique<TNewMark>(owner); },
        [&](TNewMark& form) { result = form.NewMarkEdit->text(); });
    Name = ok ? result : QString();
    return ok;
}

} // namespace KelvracompInputDialogs
