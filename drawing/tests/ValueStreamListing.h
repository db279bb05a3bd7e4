#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Lists a value stream through the fixture scripts' own decoder, one value
// a line ("integer 3", "float 10", "string [abc]", "byte 1", "nil"); the
// positions in `raw` are untagged bytes. Empty with a failure when the
// decoder cannot run or refuses the data.
inline QStringList listValueStream(const QByteArray& data, const QList<int>& raw = {})
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("stream.bin"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size()) {
        ADD_FAILURE() << "cannot write " << file.toStdString();
        return {};
    }
    out.close();
    QStringList positions;
    for (int p : raw)
        positions << QString::number(p);
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QProcess decoder;
    decoder.start(python, {QStringLiteral(LUMORA_SOURCE_DIR "/scripts/fixtures/valuestream.py"), file,
                           positions.join(QLatin1Char(','))});
    decoder.waitForFinished(30000);
    if (decoder.exitStatus() != QProcess::NormalExit || decoder.exitCode() != 0) {
        ADD_FAILURE() << "decoder failed: " << decoder.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(decoder.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
