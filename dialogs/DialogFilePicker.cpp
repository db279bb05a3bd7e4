#include "dialogs/DialogFilePicker.h"

#include <QDir>
#include <QFileDialog>

namespace {
DialogFilePicker platformPicker;
DialogFilePicker* installed = nullptr;
} // namespace

QString DialogFilePicker::OpenFile(QWidget* Parent, const QString& Caption, const QString& Folder,
                                   const QString& File, const QString& Filter)
{
    QFileDialog dialog(Parent, Caption, Folder, Filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!File.isEmpty())
        dialog.selectFile(File);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString DialogFilePicker::Folder(QWidget* Parent, const QString& Caption, const QString& Start)
{
    return QFileDialog::getExistingDirectory(Parent, Caption, Start);
}

DialogFilePicker& dialogFilePicker()
{
    return installed ? *installed : platformPicker;
}

DialogFilePicker* setDialogFilePicker(DialogFilePicker* Picker)
{
    DialogFilePicker* previous = installed;
    installed = Picker;
    return previous;
}
