/*
 * Shows Qt's file dialogs for opening and saving jobs and for saving drawings, and returns the
 * chosen path, which is empty when the user cancels.
 */
#include "takeoff/editor/TakeoffWindowFileChooser.h"

#include <QDir>
#include <QFileDialog>

namespace {

// Job files carry their extension in either case on Linux.
const QString JobFilter = QStringLiteral("Takeoff jobs (*.TCT *.tct)");

} // namespace

QString TakeoffWindowFileChooser::OpenJobFile(const QString& InitialFolder)
{
    return QFileDialog::getOpenFileName(m_parent, QStringLiteral("Open"), InitialFolder, JobFilter);
}

QString TakeoffWindowFileChooser::SaveJobFile(const QString& InitialFolder, const QString& InitialName)
{
    // the dialog asks before a file is overwritten
    return QFileDialog::getSaveFileName(m_parent, QStringLiteral("Save As"), QDir(InitialFolder).filePath(InitialName),
                                        JobFilter);
}

QString TakeoffWindowFileChooser::SaveDrawingFile(const QString& InitialFolder, const QString& InitialName,
                                                  const QString& Filter)
{
    // Qt takes the patterns from the parentheses, so "*.DXF" becomes "*.DXF (*.DXF)". An empty
    // filter stays empty, which puts no restriction on the files shown.
    const QString filter = Filter.isEmpty() ? QString() : QStringLiteral("%1 (%2)").arg(Filter, Filter);
    return QFileDialog::getSaveFileName(m_parent, QStringLiteral("Save As DXF"),
                                        QDir(InitialFolder).filePath(InitialName), filter);
}
