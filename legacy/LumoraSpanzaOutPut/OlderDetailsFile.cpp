/*
 * Turns a typed detail file into the group held by a TDetailsData. Load gets the path from
 * GroupFile, reads the file whole, has Decode cut it into records and hands the list to TakeGroup
 * even when nothing was read, so the earlier group is replaced either way.
 */
#include "OlderDetailsFile.h"

#include "core/files/SuitePaths.h"
#include "core/load/ShortString.h"

#include <QFile>
#include <QtEndian>

namespace OlderDetailsFile {

namespace {

qint32 int32At(QByteArrayView b, int offset)
{
    return qFromLittleEndian<qint32>(b.data() + offset);
}

qint16 low16At(QByteArrayView b, int offset)
{
    // The low half is masked out unsigned and then read as signed: 0x00010258 gives 600, and a low
    // half of 0xFFFF gives -1.
    return static_cast<qint16>(static_cast<quint16>(static_cast<quint32>(int32At(b, offset)) & 0xFFFFu));
}

QString textAt(QByteArrayView b, int offset)
{
    return ShortString<255>::fromRecord(b.sliced(offset, 256));
}

} // namespace

QList<TRectangleData> Decode(const QByteArray& Bytes)
{
    QList<TRectangleData> list;
    // A record is read if it fits whole: 3135 bytes hold one, as the second would end at 3136.
    for (qsizetype pos = 0; pos + RecordSize <= Bytes.size(); pos += RecordSize) {
        const QByteArrayView b = QByteArrayView(Bytes).sliced(pos, RecordSize);
        TRectangleData r;
        r.CoOrd = TRect{int32At(b, 0), int32At(b, 4), int32At(b, 8), int32At(b, 12)};
        r.OrigDepth = low16At(b, 16);
        r.OrigWidth = low16At(b, 20);
        r.SearchNum = low16At(b, 24);
        r.DetailNum = low16At(b, 28);
        r.DetailName = textAt(b, 32);
        r.DXFFile = textAt(b, 288);
        for (int offset : {544, 800, 1056, 1312})
            r.Further.append(textAt(b, offset));
        list.append(r);
    }
    return list;
}

QString GroupFile(bool Roof, bool Floor, bool Special, bool Ivarta, const QString& SystemPath)
{
    const QString name = TDetailsData::GroupFileName(Roof, Floor, Special, Ivarta);
    QString path;
    if (name.isEmpty() || !SuitePaths::resolveInside(SystemPath, name, &path))
        return {};
    return path;
}

void Load(TDetailsData& Details, bool Roof, bool Floor, bool Special, bool Ivarta, const QString& SystemPath)
{
    QList<TRectangleData> records;
    QFile file(GroupFile(Roof, Floor, Special, Ivarta, SystemPath));
    // With no usable group the path is empty and opening is skipped.
    if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly))
        records = Decode(file.readAll());
    Details.TakeGroup(Roof, Floor, Special, Ivarta, std::move(records));
}

} // namespace OlderDetailsFile
