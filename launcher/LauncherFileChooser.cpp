#include "launcher/LauncherFileChooser.h"

#include <QDir>
#include <QFileDialog>

namespace {

// Job files carry their extension in either case on Linux.
const QString JobFilter = QStringLiteral("*.TCT (*.TCT *.tct)");

} // namespace

QString LauncherFileChooser::OpenJobFile(const QString& InitialFolder)
{
    QFileDialog dialog(m_parent, QStringLiteral("Open"), InitialFolder, JobFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString LauncherFileChooser::SaveJobFile(const QString& InitialFolder, const QString& InitialName)
{
    QFileDialog dialog(m_parent, QStringLiteral("Save As"), QDir(InitialFolder).filePath(InitialName), JobFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("TCT"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
