/*
 * Turns files of fixed-size records into a counted stream, in place. Both updaters read a file
 * whole, test whether it already parses as the stream form, and otherwise pass it through
 * RecordStream and save it atomically. No marker tells an old file apart: whatever fails the test
 * is taken for old records. The lambdas that test a record and those that write one must therefore
 * name the same items in the same order, or a converted file would be converted a second time.
 */
#include "converters/LumorafileConversion/BearixFileConversion.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"
#include "core/files/TReader.h"
#include "core/files/TWriter.h"
#include "core/text/WinAnsi.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace LumorafileConversion {
namespace BearixFileConversion {
namespace {

const QString UserFilesText = QStringLiteral("Error updating Bearix user data files. Contact Vantree Timber");

qint32 int32At(const char* p)
{
    // Joins the bytes low first, so alignment and the host's byte order do not matter: 01 02 00 00
    // gives 1 + 2 * 256 = 513.
    return qint32(quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16 |
                  quint32(quint8(p[3])) << 24);
}

QString textAt(const char* p)
{
    // The length byte allows at most 255 characters, so a read stays within 256 bytes of p.
    return WinAnsi::toUnicode(QByteArray(p + 1, quint8(p[0])));
}

// Reads the stream with `record` once per counted record; true when it
// takes the bytes whole.
template<typename Record>
bool readsWhole(const QByteArray& bytes, Record record)
{
    try {
        TReader r(bytes);
        if (r.ReadInteger() != 1)
            return false;
        const qint32 count = r.ReadInteger();
        // Bounds the loop before it starts: a count read from bytes that are no stream may be
        // huge, and more records than bytes cannot be real.
        if (count < 0 || count > bytes.size())
            return false;
        for (qint32 i = 0; i < count; ++i)
            record(r);
        return r.atEnd();
    } catch (...) {
        // An exception while reading means the bytes do not have this form, which is an answer
        // here and not a failure.
        return false;
    }
}

bool readAll(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    // readAll returns what it got even when reading broke off, so only the error state shows that
    // the bytes are complete.
    return file.error() == QFile::NoError;
}

} // namespace

bool IsDetailStream(const QByteArray& bytes)
{
    return readsWhole(bytes, [](TReader& r) {
        for (int i = 0; i < 8; ++i)
            r.ReadInteger();
        for (int i = 0; i < 3; ++i)
            r.ReadString();
    });
}

bool IsSelectedStream(const QByteArray& bytes)
{
    return readsWhole(bytes, [](TReader& r) {
        r.ReadString();
        r.ReadString();
        for (int i = 0; i < 4; ++i)
            r.ReadBoolean();
    });
}

namespace {

// The stream form of a file of fixed-size records: version 1, the count of
// whole records, then each record as `write` puts it.
QByteArray RecordStream(const QByteArray& old, qsizetype recordSize,
                        const std::function<void(TWriter&, const char*)>& write)
{
    QByteArray out;
    TWriter w(&out);
    w.SetEightBitStrings(true);
    // Whole records only: 3200 bytes at 1568 each give 2, and the last 64 bytes are left out. An
    // empty file gives a stream with count 0.
    const qsizetype count = old.size() / recordSize;
    w.WriteInteger(1);
    w.WriteInteger(qint32(count));
    for (qsizetype i = 0; i < count; ++i)
        write(w, old.constData() + i * recordSize);
    w.FlushBuffer();
    return out;
}

} // namespace

QByteArray DetailStream(const QByteArray& old)
{
    return RecordStream(old, OldDetailRecordSize, [](TWriter& w, const char* b) {
        for (int k = 0; k < 8; ++k)
            w.WriteInteger(int32At(b + 4 * k));
        // The eight integers fill bytes 0 to 31, so the first text's length byte stands at 32.
        for (int at : {32, 288, 544})
            w.WriteString(textAt(b + at));
    });
}

QByteArray SelectedStream(const QByteArray& old)
{
    return RecordStream(old, OldSelectedRecordSize, [](TWriter& w, const char* b) {
        w.WriteString(textAt(b));
        w.WriteString(textAt(b + 256));
        // Offset 1280 is the last byte of the 1281-byte record. Any nonzero byte counts as true.
        for (int at : {512, 513, 1279, 1280})
            w.WriteBoolean(b[at] != 0);
    });
}

bool UpdateBearixDataFile(const QString& Folder)
{
    const QString folder = SuitePaths::fromStored(Folder);
    for (const char* name : GroupFiles) {
        const QString path = SuitePaths::resolve(folder, QString::fromLatin1(name));
        if (!QFileInfo::exists(path))
            continue;
        QByteArray bytes;
        if (!readAll(path, bytes))
            return false;
        // Makes a repeated run harmless: after a failure at the third file, the next run skips the
        // first two.
        if (IsDetailStream(bytes))
            continue;
        if (!AtomicSave::saveFile(path, DetailStream(bytes)))
            return false;
    }
    return true;
}

bool UpdateBearixSelectedDataFile(const QString& Folder, const QString& Name)
{
    QString path;
    QByteArray bytes;
    // The order matters: path is filled by resolveInside before the other two tests use it. Unlike
    // a group file, a missing file is a failure here.
    if (!SuitePaths::resolveInside(SuitePaths::fromStored(Folder), Name + QStringLiteral(".WPZ"), &path) ||
        !QFileInfo::exists(path) || !readAll(path, bytes)) {
        newkelvrawerr::KELVRAShowMessage(UserFilesText);
        return false;
    }
    if (IsSelectedStream(bytes))
        return true;
    QString error;
    if (!AtomicSave::saveFile(path, SelectedStream(bytes), &error)) {
        newkelvrawerr::KELVRAShowMessage(UserFilesText);
        return false;
    }
    return true;
}

} // namespace BearixFileConversion
} // namespace LumorafileConversion
