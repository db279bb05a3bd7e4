/*
 * Runs Qt's file dialogs for job files and drawings and hands back the chosen path. Each method
 * builds a dialog of its own, waits for it to close and returns an empty string when nothing was
 * chosen, so callers test for that.
 */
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
    // The list is checked for being empty because constFirst needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString LauncherFileChooser::SaveJobFile(const QString& InitialFolder, const QString& InitialName)
{
    // The folder and the suggested name are joined into one path, so the dialog opens there with
    // the name filled in.
    QFileDialog dialog(m_parent, QStringLiteral("Save As"), QDir(InitialFolder).filePath(InitialName), JobFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("TCT"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString LauncherFileChooser::SaveDrawingFile(const QString& InitialFolder, const QString& InitialName,
                                             const QString& Filter)
{
    // Both markers take the same argument: "*.pdf" becomes "*.pdf (*.pdf)", the pattern in
    // brackets being the one that filters. An empty Filter sets no restriction.
    const QString filter = Filter.isEmpty() ? QString() : QStringLiteral("%1 (%1)").arg(Filter);
    const QString caption = Filter.contains(QStringLiteral("pdf"), Qt::CaseInsensitive) ? QStringLiteral("Save As PDF")
                                                                                       : QStringLiteral("Save As");
    QFileDialog dialog(m_parent, caption, QDir(InitialFolder).filePath(InitialName), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // "*.pdf": a name typed without it gets it
    if (Filter.startsWith(QStringLiteral("*.")))
        dialog.setDefaultSuffix(Filter.mid(2));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
