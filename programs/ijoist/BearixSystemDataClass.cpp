/*
 * Turns the toolbar positions into a fixed little-endian record and back, and keeps that record at
 * the head of a file. Encode and Decode walk the rows in the same order, which is what makes them
 * inverses.
 */
#include "programs/ijoist/BearixSystemDataClass.h"

#include "core/files/AtomicSave.h"

#include <QFile>
#include <QtEndian>

// Row 0 fills bytes 0 to 15 and row 1 bytes 16 to 31, so the top of toolbar 2 starts at byte 20.
QByteArray TBearixSystemData::Encode(const TSystemData& Data)
{
    QByteArray bytes(RecordSize, '\0');
    int at = 0;
    for (const auto& row : Data.ToolbarPos)
        for (qint32 v : row) {
            qToLittleEndian<qint32>(v, bytes.data() + at);
            at += 4;
        }
    return bytes;
}

bool TBearixSystemData::Decode(const QByteArray& Bytes, TSystemData& Data)
{
    // Cleared first, so that input which is too short leaves zeros and not old positions.
    Data = TSystemData{};
    if (Bytes.size() < RecordSize)
        return false;
    int at = 0;
    for (auto& row : Data.ToolbarPos)
        for (qint32& v : row) {
            v = qFromLittleEndian<qint32>(Bytes.constData() + at);
            at += 4;
        }
    return true;
}

void TBearixSystemData::Load(const QString& Path)
{
    SystemData = TSystemData{};
    // The name is appended as it is, so Path must end with a separator.
    QFile file(Path + FileName);
    if (file.open(QIODevice::ReadOnly))
        Decode(file.read(RecordSize), SystemData);
}

bool TBearixSystemData::Save(const QString& Path)
{
    m_lastError.clear();
    return AtomicSave::saveHead(Path + FileName, Encode(SystemData), &m_lastError);
}

int TBearixSystemData::GetToolbarPosX(int i) const
{
    return i >= 1 && i <= 4 ? SystemData.ToolbarPos[0][i - 1] : 0;
}

int TBearixSystemData::GetToolbarPosY(int i) const
{
    return i >= 1 && i <= 4 ? SystemData.ToolbarPos[1][i - 1] : 0;
}

void TBearixSystemData::PutToolbarPosX(int i, int s)
{
    if (i >= 1 && i <= 4)
        SystemData.ToolbarPos[0][i - 1] = s;
}

void TBearixSystemData::PutToolbarPosY(int i, int s)
{
    if (i >= 1 && i <= 4)
        SystemData.ToolbarPos[1][i - 1] = s;
}
