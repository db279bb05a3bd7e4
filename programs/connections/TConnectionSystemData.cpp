/*
 * Loads, holds and saves a small record of window settings in a fixed binary layout. The
 * constructor decodes the file and brings the zoom into range, the accessors work on the copy in
 * memory, and changes reach the disk only through Free. Encode and Decode must keep identical
 * offsets.
 */
#include "programs/connections/TConnectionSystemData.h"

#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace {

bool validToolbar(int i)
{
    // Callers count toolbars from 1; the accessors subtract 1 to reach array indexes 0 to 4.
    return i >= 1 && i <= 5;
}

} // namespace

TConnectionSystemData::TConnectionSystemData(const QString& SystemPath)
{
    QFile file(SuitePaths::resolve(SystemPath, FileName));
    if (file.open(QIODevice::ReadOnly))
        Decode(file.read(RecordSize), SystemData);
    // A missing or short file leaves the zoom at 0, which becomes 1 here.
    SystemData.ZoomFact = std::clamp<qint32>(SystemData.ZoomFact, 1, 3);
}

QByteArray TConnectionSystemData::Encode(const TSystemData& Data)
{
    QByteArray bytes(RecordSize, '\0');
    char* p = bytes.data();
    qToLittleEndian<qint32>(Data.ZoomFact, p);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i)
            qToLittleEndian<qint32>(Data.ToolbarPos[row][i], p + 4 + (row * 5 + i) * 4);
    // The zoom fills bytes 0 to 3. Row 1, i = 2 lands at 4 + 7 * 4 = 32, and the last value at 40,
    // ending exactly at 44.
    return bytes;
}

bool TConnectionSystemData::Decode(const QByteArray& Bytes, TSystemData& Data)
{
    if (Bytes.size() < RecordSize)
        return false;
    const char* p = Bytes.constData();
    // Decoded into a local first; a short input has already returned, leaving Data untouched.
    TSystemData d;
    d.ZoomFact = qFromLittleEndian<qint32>(p);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i)
            d.ToolbarPos[row][i] = qFromLittleEndian<qint32>(p + 4 + (row * 5 + i) * 4);
    Data = d;
    return true;
}

bool TConnectionSystemData::Free(const QString& SystemPath)
{
    m_lastError.clear();
    return AtomicSave::saveHead(SuitePaths::resolve(SystemPath, FileName), Encode(SystemData), &m_lastError);
}

int TConnectionSystemData::GetZoomFact() const
{
    // PutZoomFact stores its value unchecked, so one below 1 is raised on reading.
    return std::max<int>(1, SystemData.ZoomFact);
}

int TConnectionSystemData::GetToolbarPosX(int i) const
{
    return validToolbar(i) ? SystemData.ToolbarPos[0][i - 1] : 0;
}

int TConnectionSystemData::GetToolbarPosY(int i) const
{
    return validToolbar(i) ? SystemData.ToolbarPos[1][i - 1] : 0;
}

void TConnectionSystemData::PutToolbarPosX(int i, int s)
{
    if (validToolbar(i))
        SystemData.ToolbarPos[0][i - 1] = s;
}

void TConnectionSystemData::PutToolbarPosY(int i, int s)
{
    if (validToolbar(i))
        SystemData.ToolbarPos[1][i - 1] = s;
}
