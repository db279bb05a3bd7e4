/*
 * Keeps the positions of two toolbars in memory and moves them to and from a fixed-size binary
 * record at the head of a settings file. Load and Save share one layout of four little-endian
 * 32-bit numbers, and the getters and setters map toolbar 1 or 2 onto it.
 */
#include "launcher/MenusystemDataClass.h"

#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"

#include <QFile>
#include <QtEndian>

namespace MenusystemDataClass {

namespace {

bool validToolbar(int i)
{
    return i == 1 || i == 2;
}

} // namespace

void TMenuSystemData::Load(const QString& Path)
{
    // Defaults come first, so a file that cannot be opened leaves them in place.
    SystemData = TSystemData{};
    QFile file(SuitePaths::resolve(Path, MenuFileName));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.read(RecordSize);
    // Zero-filled, so a file shorter than the record reads as zeros for the missing bytes.
    unsigned char record[RecordSize] = {};
    std::copy(bytes.begin(), bytes.end(), record);
    for (int k = 0; k < 4; ++k)
        SystemData.ToolbarPos[k] = qFromLittleEndian<qint32>(record + 4 * k);
}

bool TMenuSystemData::Save(const QString& Path)
{
    m_lastError.clear();
    const QString target = SuitePaths::resolve(Path, MenuFileName);
    // what follows the record belongs to whoever wrote it and stays
    QByteArray record(RecordSize, '\0');
    for (int k = 0; k < 4; ++k)
        qToLittleEndian<qint32>(SystemData.ToolbarPos[k], record.data() + 4 * k);
    return AtomicSave::saveHead(target, record, &m_lastError);
}

int TMenuSystemData::GetToolbarPosX(int i) const
{
    return validToolbar(i) ? SystemData.ToolbarPos[i - 1] : 0;
}

int TMenuSystemData::GetToolbarPosY(int i) const
{
    // Both x values precede both y values: toolbar 2 has x in slot 1 and y in slot 3.
    return validToolbar(i) ? SystemData.ToolbarPos[i + 1] : 0;
}

void TMenuSystemData::PutToolbarPosX(int i, int s)
{
    if (validToolbar(i))
        SystemData.ToolbarPos[i - 1] = s;
}

void TMenuSystemData::PutToolbarPosY(int i, int s)
{
    if (validToolbar(i))
        SystemData.ToolbarPos[i + 1] = s;
}

} // namespace MenusystemDataClass
