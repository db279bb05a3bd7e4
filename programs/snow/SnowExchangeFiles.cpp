#include "programs/snow/SnowExchangeFiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace SnowExchangeFiles {

namespace {

// Blanks and line ends as the reader of a text file sees them.
bool isSeparator(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

QString codeFileName()
{
    return QString::fromLatin1(CodeFile);
}

} // namespace

CodeRead ReadCountryCode(const QString& Folder)
{
    CodeRead result;
    QFile file(QDir(Folder).filePath(codeFileName()));
    if (!file.open(QIODevice::ReadOnly)) {
        result.Error = QStringLiteral("The file %1 could not be read.").arg(codeFileName());
        return result;
    }
    // the code is a few digits near the start; a damaged file is read no
    // further than this
    constexpr qint64 ReadLimit = 64 * 1024;
    const QByteArray data = file.read(ReadLimit);
    if (file.error() != QFileDevice::NoError) {
        result.Error = QStringLiteral("The file %1 could not be read.").arg(codeFileName());
        return result;
    }
    qsizetype at = 0;
    while (at < data.size() && isSeparator(data.at(at)))
        ++at;
    qsizetype end = at;
    while (end < data.size() && !isSeparator(data.at(end)))
        ++end;
    // an item that runs into the limit is no code the caller wrote
    const bool cut = end == data.size() && !file.atEnd();
    const QByteArray item = data.mid(at, end - at);
    if (item.isEmpty() && !cut) {
        result.Ok = true;   // an empty file reads as 0
        return result;
    }
    bool number = false;
    const int code = !cut && item.size() <= 32 ? item.toInt(&number, 10) : 0;
    if (!number) {
        result.Error = QStringLiteral("%1 does not hold a state code.").arg(codeFileName());
        return result;
    }
    result.Ok = true;
    result.Code = code;
    return result;
}

bool WriteAnswer(const QString& Folder, const QString& Text, QString* Error)
{
    const QString name = QString::fromLatin1(AnswerFile);
    QSaveFile file(QDir(Folder).filePath(name));
    const QByteArray line = Text.toLatin1() + "\r\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(line) != line.size() || !file.commit()) {
        if (Error)
            *Error = QStringLiteral("The file %1 could not be written: %2").arg(name, file.errorString());
        return false;
    }
    return true;
}

} // namespace SnowExchangeFiles
