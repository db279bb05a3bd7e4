/*
 * Keeps the tool-bar positions in memory and moves them between the record and the head of the
 * settings file. Load and Save walk the record as one flat run of numbers, left positions first,
 * while the getters and setters take tool bars counted from 1 and turn them into array columns.
 */
#include "design/window/DesignSystemDataClass.h"

#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"

#include <QFile>
#include <QtEndian>

namespace DesignSystemDataClass {

namespace {

bool validToolbar(int i)
{
    return i >= 1 && i <= ToolbarCount;
}

} // namespace

void TDesignSystemData::Load(const QString& Path)
{
    QFile file(SuitePaths::resolve(Path, DesignFileName));
    if (!file.exists()) {
        SystemData = TSystemData{};
        return;
    }
    // A file that is there but cannot be opened leaves the record as it was, unlike a missing one.
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A file of 22 bytes gives values 0 to 4, since a sixth would need 24; the two bytes left over
    // are ignored. Value 7 goes to row 1, column 2, the top position of tool bar 3.
    const QByteArray bytes = file.read(RecordSize);
    // value k of the record: row k / 5, column k % 5
    for (int k = 0; 4 * (k + 1) <= bytes.size(); ++k)
        SystemData.ToolbarPos[k / ToolbarCount][k % ToolbarCount] =
            qFromLittleEndian<qint32>(bytes.constData() + 4 * k);
}

bool TDesignSystemData::Save(const QString& Path)
{
    m_lastError.clear();
    const QString target = SuitePaths::resolve(Path, DesignFileName);
    // what follows the record belongs to whoever wrote it and stays
    QByteArray record(RecordSize, '\0');
    for (int k = 0; k < 2 * ToolbarCount; ++k)
        qToLittleEndian<qint32>(SystemData.ToolbarPos[k / ToolbarCount][k % ToolbarCount], record.data() + 4 * k);
    return AtomicSave::saveHead(target, record, &m_lastError);
}

int TDesignSystemData::GetToolbarPosX(int i) const
{
    return validToolbar(i) ? SystemData.ToolbarPos[0][i - 1] : 0;
}

int TDesignSystemData::GetToolbarPosY(int i) const
{
    return validToolbar(i) ? SystemData.ToolbarPos[1][i - 1] : 0;
}

void TDesignSystemData::PutToolbarPosX(int i, int s)
{
    if (validToolbar(i))
        SystemData.ToolbarPos[0][i - 1] = s;
}

void TDesignSystemData::PutToolbarPosY(int i, int s)
{
    if (validToolbar(i))
        SystemData.ToolbarPos[1][i - 1] = s;
}

} // namespace DesignSystemDataClass
