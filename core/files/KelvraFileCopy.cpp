#include "core/files/KelvraFileCopy.h"

#include "core/controls/PromptHandler.h"
#include "core/files/AtomicSave.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace KelvraFileCopy {

namespace {

// The byte values a scrambled line may hold, in order, and the position of
// each byte value among them (-1 for NUL, LF and CR, which never move).
struct ShiftAlphabet {
    std::array<unsigned char, 253> values{};
    std::array<int, 256> position{};

    ShiftAlphabet()
    {
        int n = 0;
        for (int b = 0; b < 256; ++b) {
            if (b == 0x00 || b == 0x0A || b == 0x0D) {
                position[b] = -1;
                continue;
            }
            position[b] = n;
            values[n++] = static_cast<unsigned char>(b);
        }
    }
};

const ShiftAlphabet& alphabet()
{
    static const ShiftAlphabet a;
    return a;
}

bool transformFile(const QString& source, const QString& target, int steps, QString* errorMessage)
{
    auto fail = [errorMessage](const QString& why) {
        if (errorMessage)
            *errorMessage = why;
        return false;
    };

    QFile in(source);
    if (!QFileInfo(source).isFile())
        return fail(QStringLiteral("The file \"%1\" does not exist.").arg(source));
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The file \"%1\" could not be read: %2").arg(source, in.errorString()));
    const QByteArray text = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return fail(QStringLiteral("The file \"%1\" could not be read: %2").arg(source, in.errorString()));
    in.close();

    // Lines end at CR LF, LF or a lone CR; the end of the text after a final
    // line end starts no further line.
    QByteArray out;
    out.reserve(text.size() + text.size() / 16 + 2);
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && text[end] != '\n' && text[end] != '\r')
            ++end;
        out += shiftLine(text.mid(start, end - start), steps);
        out += "\r\n";
        if (end < size && text[end] == '\r' && end + 1 < size && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }

    QString why;
    if (!AtomicSave::saveFile(target, out, &why))
        return fail(QStringLiteral("The file \"%1\" could not be written: %2").arg(target, why));
    return true;
}

// The same file: the same name, or (for a target that exists) the same
// file on disk reached by another spelling, a link or "..".
bool sameFile(const QString& source, const QString& target)
{
    if (source == target)
        return true;
    const QFileInfo a(source);
    const QFileInfo b(target);
    if (a.absoluteFilePath() == b.absoluteFilePath())
        return true;
    if (!b.exists())
        return false;
    const QString ca = a.canonicalFilePath();
    return !ca.isEmpty() && ca == b.canonicalFilePath();
}

} // namespace

QByteArray shiftLine(const QByteArray& line, int steps)
{
    const ShiftAlphabet& a = alphabet();
    const int count = int(a.values.size());
    const int shift = ((steps % count) + count) % count;
    QByteArray out(line.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto b = static_cast<unsigned char>(line[i]);
        const int pos = a.position[b];
        out[i] = pos < 0 ? line[i] : static_cast<char>(a.values[(pos + shift) % count]);
    }
    return out;
}

QString copyErrorText(const QString& source, const QString& target)
{
    return QStringLiteral("Error copying file \"%1\" to \"%2\". File is still located at \"%1\".").arg(source, target);
}

bool copyQuietly(const QString& source, const QString& target, QString* error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The file \"%1\" could not be read: %2").arg(source, in.errorString());
        return false;
    }
    // A failure part way leaves the old target as it was.
    return AtomicSave::saveWith(target, [&in](QIODevice& out) {
        while (!in.atEnd()) {
            const QByteArray chunk = in.read(1 << 16);
            if (chunk.isEmpty())
                break;  // a file that shrank under us; a read error is caught below
            if (out.write(chunk) != chunk.size())
                return false;
        }
        return in.error() == QFileDevice::NoError;
    }, error);
}

bool CopyFile(const QString& source, const QString& target)
{
    if (!QFileInfo(source).isFile())
        return false;
    // Names are compared as the file system compares them: on Linux two
    // spellings that differ in letter case are two files and are copied.
    if (sameFile(source, target))
        return true;
    if (copyQuietly(source, target))
        return true;
    // the message says the source is still there, as the callers rely on
    // it to learn of a failed backup or copy
    PromptRequest request;
    request.type = mtCustom;
    request.text = copyErrorText(source, target);
    request.buttons = mbOK;
    showPrompt(request);
    return false;
}

bool EncryptINIFile(const QString& source, const QString& target, QString* errorMessage)
{
    return transformFile(source, target, ScrambleShift, errorMessage);
}

bool DeEncryptINIFile(const QString& source, const QString& target, QString* errorMessage)
{
    return transformFile(source, target, -ScrambleShift, errorMessage);
}

} // namespace KelvraFileCopy
