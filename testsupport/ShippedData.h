#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Copies the shipped reference data (the data folder of the source tree,
// its sample job in Jobs/ included, its notes on the files left out) into
// the program folder `Program` (ending in '/'), as the build lays it out.
// Gives the first file that could not be copied, empty when all were.
inline QString copyShippedData(const QString& Program)
{
    const QString data = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    QDirIterator it(data, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString name = QDir(data).relativeFilePath(source);
        if (name.endsWith(QLatin1String(".md")))
            continue;
        QDir().mkpath(QFileInfo(Program + name).absolutePath());
        if (!QFile::copy(source, Program + name))
            return name;
    }
    return QString();
}
