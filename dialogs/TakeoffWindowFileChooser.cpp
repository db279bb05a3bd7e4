#include "dialogs/TakeoffWindowFileChooser.h"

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
    const QString filter = Filter.isEmpty() ? QString() : QStringLiteral("%1 (%2)").arg(Filter, Filter);
    // the same chooser saves the plans as DXF, the printouts as PDF and the
    // design program's member schedule as a JPEG picture
    const QString caption = Filter.contains(QStringLiteral("pdf"), Qt::CaseInsensitive)   ? QStringLiteral("Save As PDF")
                            : Filter.contains(QStringLiteral("jpg"), Qt::CaseInsensitive) ? QStringLiteral("Save As JPG")
                                                                                           : QStringLiteral("Save As DXF");
    return QFileDialog::getSaveFileName(m_parent, caption,
                                        QDir(InitialFolder).filePath(InitialName), filter);
}
