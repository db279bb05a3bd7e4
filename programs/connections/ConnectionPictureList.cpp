/*
 * Keeps the numbered list of connection pictures and the files it rests on: the stored list, the
 * user's picture order and the page files. LoadList takes the stored list if it is whole;
 * otherwise it lists the folder, applies the order, numbers the result and stores it. Deleting the
 * stored list is thus the way to ask for a new one, and WritePictureOrder does so. Page files
 * carry picture numbers, so they are deleted whenever the list is numbered anew.
 */
#include "programs/connections/ConnectionPictureList.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"
#include "core/load/ShortString.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace ConnectionPictureList {

namespace {

// Counted in 16-bit units including the closing zero: the name fills 512 bytes and the number
// follows at offset 512.
constexpr int NameUnits = 256;

QString programFile(const QString& SystemPath, const QString& name)
{
    return SuitePaths::resolve(SystemPath, name);
}

// A picture name of a stored list names a file inside the picture folder.
bool insidePictureFolder(const QString& SystemPath, const QString& name)
{
    QString path;
    // An empty name is turned down first, since it would stand for the folder itself.
    return !name.isEmpty() && SuitePaths::resolveInside(SystemPath, PictureFolder + name, &path);
}

QByteArray readWhole(const QString& path, bool* there)
{
    QFile file(path);
    *there = file.open(QIODevice::ReadOnly);
    return *there ? file.readAll() : QByteArray();
}

// The cache as stored; false when it is missing or not whole, and it is
// then built again from the folder.
bool readConnData(const QString& SystemPath, TConnectDataList& list)
{
    bool there = false;
    const QByteArray bytes = readWhole(programFile(SystemPath, ConnDataFile), &there);
    // A file of 0 bytes passes as whole and gives an empty list.
    if (!there || bytes.size() % ConnDataRecordSize != 0)
        return false;
    for (qsizetype pos = 0; pos < bytes.size(); pos += ConnDataRecordSize) {
        TConnectData node;
        bool ended = false;
        // The name ends at the first zero unit. 256 units without one mean a damaged record.
        for (int i = 0; i < NameUnits; ++i) {
            const auto unit = qFromLittleEndian<quint16>(bytes.constData() + pos + 2 * i);
            if (unit == 0) {
                ended = true;
                break;
            }
            node.Name.append(QChar(unit));
        }
        node.Number = qFromLittleEndian<qint32>(bytes.constData() + pos + 2 * NameUnits);
        // One bad record rejects the whole file, though the records before it are already in the
        // list; LoadList clears them.
        if (!ended || !insidePictureFolder(SystemPath, node.Name))
            return false;
        list.append(node);
    }
    return true;
}

QStringList folderPictures(const QString& SystemPath)
{
    const QDir folder(SuitePaths::resolve(SystemPath, PictureFolder));
    QStringList names;
    // All metafiles come before all JPEG files, each group sorted by name. A picture present in
    // both forms is listed twice.
    for (const char* pattern : {"*.wmf", "*.jpg"})
        names += folder.entryList({QString::fromLatin1(pattern)}, QDir::Files, QDir::Name);
    return names;
}

} // namespace

QString PageBitmapName(int n)
{
    return QStringLiteral("Screen") + QString::number(n) + QStringLiteral(".BMP");
}

QString PageAreasName(int n)
{
    return QStringLiteral("Screen") + QString::number(n) + QStringLiteral(".COR");
}

void DeletePageFiles(const QString& SystemPath)
{
    // Stops at the first missing bitmap, the same rule by which CountPages counts.
    for (int n = 1; QFileInfo::exists(programFile(SystemPath, PageBitmapName(n))); ++n) {
        QFile::remove(programFile(SystemPath, PageBitmapName(n)));
        QFile::remove(programFile(SystemPath, PageAreasName(n)));
    }
}

void DeleteConnData(const QString& SystemPath)
{
    QFile::remove(programFile(SystemPath, ConnDataFile));
}

QStringList ReadPictureOrder(const QString& SystemPath)
{
    bool there = false;
    const QByteArray bytes = readWhole(programFile(SystemPath, PictureOrderFile), &there);
    QStringList names;
    for (qsizetype pos = 0; pos + PictureOrderRecordSize <= bytes.size(); pos += PictureOrderRecordSize) {
        const QString name = ShortString<255>::fromRecord(QByteArrayView(bytes).sliced(pos, PictureOrderRecordSize));
        // A name outside the picture folder is skipped and the others are kept, unlike in the
        // stored list, where one such name rejects everything. A missing file gives an empty
        // order.
        if (insidePictureFolder(SystemPath, name))
            names.append(name);
    }
    return names;
}

bool WritePictureOrder(const QString& SystemPath, const QStringList& Names, QString* error)
{
    QByteArray bytes;
    for (const QString& name : Names)
        bytes += ShortString<255>(name).toRecord();
    // The stored list still has the old order and would win over the new one at the next load. It
    // goes before the save, so the list is rebuilt even if saving fails.
    DeleteConnData(SystemPath);
    return AtomicSave::saveFile(programFile(SystemPath, PictureOrderFile), bytes, error);
}

bool WriteConnData(const QString& SystemPath, const TConnectDataList& List, QString* error)
{
    QByteArray bytes(List.size() * ConnDataRecordSize, '\0');
    for (qsizetype n = 0; n < List.size(); ++n) {
        char* record = bytes.data() + n * ConnDataRecordSize;
        // At most 255 units are copied, so the zero-filled record keeps at least one zero to end
        // the name.
        const QString name = List.at(n).Name.left(NameUnits - 1);
        for (qsizetype i = 0; i < name.size(); ++i)
            qToLittleEndian<quint16>(name.at(i).unicode(), record + 2 * i);
        qToLittleEndian<qint32>(List.at(n).Number, record + 2 * NameUnits);
    }
    return AtomicSave::saveFile(programFile(SystemPath, ConnDataFile), bytes, error);
}

// False means only that the new list could not be stored; Start is filled and can be used all the
// same.
bool LoadList(const QString& SystemPath, TConnectDataList& Start)
{
    DisposeConnectData(Start);
    if (readConnData(SystemPath, Start))
        return true;
    Start.clear();
    QStringList collected = folderPictures(SystemPath);
    QStringList ordered;
    // A match is taken out of the collected names, so a repeated or vanished name in the order
    // finds nothing and drops out. Pictures the order does not mention follow at the end: a, b, c
    // with the order c, x, a gives c, a, b.
    for (const QString& name : ReadPictureOrder(SystemPath)) {
        const qsizetype at = collected.indexOf(name);
        if (at >= 0)
            ordered.append(collected.takeAt(at));
    }
    ordered += collected;
    // Numbers start at 1, as 0 stands for no picture when a point is looked up.
    for (qsizetype i = 0; i < ordered.size(); ++i)
        Start.append(TConnectData{ordered.at(i), qint32(i + 1)});
    // The click areas of old pages hold the old numbers and would pick the wrong pictures.
    DeletePageFiles(SystemPath);
    QString error;
    const bool written = WriteConnData(SystemPath, Start, &error);
    if (!written)
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The picture list could not be saved: ") + error);
    return written;
}

void DisposeConnectData(TConnectDataList& Start)
{
    Start.clear();
}

// A request of 0 fits every bracket, and a limit of 0 is open on its side. The lower limit allows
// 5 less, the upper none: for 90 to 120, 85 and 120 fit, 84 and 121 do not.
bool SizeFits(int Requested, int Min, int Max)
{
    if (Requested == 0)
        return true;
    if (Min == 0)
        Min = Requested;
    if (Max == 0)
        Max = Requested;
    return Requested >= Min - 5 && Max >= Requested;
}

} // namespace ConnectionPictureList
