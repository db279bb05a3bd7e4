/*
 * Asks for the kind of analysis file and then for the file itself. OK in the first dialog opens a
 * file dialog on top of it, and the outcome of that one closes both: a chosen file accepts,
 * anything else rejects. The entry routine copies the name and type out of the form and clears the
 * name when the dialog was not accepted.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompSelectImportFromDlg.h"

#include "legacy/KelvracompInputDialogs/ImportActionsRules.h"
#include "legacy/common/LegacyDialogs.h"

#include "core/files/SuitePaths.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

TSelectImportFromDlg::TSelectImportFromDlg(QWidget* Parent, const QString& Folder)
    : QDialog(Parent), m_folder(Folder)
{
    setObjectName(QStringLiteral("SelectImportFromDlg"));
    auto* layout = new QVBoxLayout(this);
    ProgramGroup = new QGroupBox(QStringLiteral(" Program "), this);
    auto* items = new QVBoxLayout(ProgramGroup);
    ProgramSelect = new QButtonGroup(this);
    auto* multiFrame = new QRadioButton(ImportActionsRules::FileTypeItem, ProgramGroup);
    multiFrame->setChecked(true);
    // The id given here is the file type returned by FileType(), so a further program needs its
    // own id and a case in OkBtnClick.
    ProgramSelect->addButton(multiFrame, 0);
    items->addWidget(multiFrame);
    layout->addWidget(ProgramGroup);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(false);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(OkBtn, &QPushButton::clicked, this, &TSelectImportFromDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

int TSelectImportFromDlg::FileType() const
{
    // checkedId() is -1 when no button is checked; this turns it into 0, the first type.
    return std::max(ProgramSelect->checkedId(), 0);
}

void TSelectImportFromDlg::OkBtnClick()
{
    QFileDialog open(this);
    open.setObjectName(QStringLiteral("OpenDialog1"));
    // Qt's own file dialog is used on every platform instead of the system's.
    open.setOption(QFileDialog::DontUseNativeDialog);
    open.setFileMode(QFileDialog::ExistingFile);
    open.setDirectory(SuitePaths::fromStored(m_folder));
    if (FileType() == 0) {
        // upper and lower case, as the files come from either system
        open.setNameFilter(QStringLiteral("*.TXT (*.TXT *.txt)"));
        // Qt adds this to a typed name that has no extension: "frame1" becomes "frame1.TXT".
        open.setDefaultSuffix(QStringLiteral("TXT"));
    }
    // Cancel in the file dialog also cancels this one; the user does not return to the program
    // choice.
    if (open.exec() != QDialog::Accepted || open.selectedFiles().isEmpty()) {
        reject();
        return;
    }
    m_fileName = open.selectedFiles().constFirst();
    accept();
}

bool ShowSelectImportFromDlg(const LegacyDialogs::DialogHost& Host, const QString& Folder, QString& SourceFile,
                             int& FileType)
{
    const bool ok = LegacyDialogs::ShowHostedDialog<TSelectImportFromDlg>(
        Host, QStringLiteral("Select File Type To Import"),
        [&](QWidget* owner) { return std::make_unique<TSelectImportFromDlg>(owner, Folder); },
        [&](TSelectImportFromDlg& form) {
            SourceFile = form.FileName();
            FileType = form.FileType();
        });
    // The caller's name is emptied, so an earlier file name cannot be taken for a new choice.
    if (!ok)
        SourceFile.clear();
    return ok;
}

} // namespace KelvracompInputDialogs
