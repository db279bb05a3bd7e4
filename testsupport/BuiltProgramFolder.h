#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Lays the shipped data out into Folder (ending in '/') by the build's own
// step, as the build lays out its program folder; false when it failed.
inline bool layOutAsTheBuild(const QString& Folder)
{
    QProcess cmake;
    cmake.start(QStringLiteral(LUMORA_CMAKE_COMMAND),
                {QStringLiteral("-DSOURCE=" LUMORA_SOURCE_DIR "/data"), QStringLiteral("-DTARGET=") + Folder,
                 QStringLiteral("-P"), QStringLiteral(LUMORA_SOURCE_DIR "/cmake/CopyReferenceData.cmake")});
    return cmake.waitForFinished(60000) && cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0;
}
