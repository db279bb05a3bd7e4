#include "model/settings/KelvraCompLineSetupDataClass.h"

#include "core/files/AtomicSave.h"
#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>

namespace KelvraCompLineSetupDataClass {
namespace {

void readLine(TKXReader& reader, TPrinterLineSetup& line)
{
    line.Thickness = reader.ReadInteger();
    line.Color = reader.ReadInteger();
}

void writeLine(TKXWriter& writer, const TPrinterLineSetup& line)
{
    writer.WriteInteger(line.Thickness);
    writer.WriteInteger(line.Color);
}

// ReadMark / WriteMark of one set-up.
TPrinterSetupRecord ReadMark(TKXReader& reader)
{
    TPrinterSetupRecord r;
    r.PrinterName = reader.ReadString();
    readLine(reader, r.Loads);
    readLine(reader, r.Beam);
    readLine(reader, r.Battens);
    readLine(reader, r.StressLine);
    readLine(reader, r.ActionCriticalLine);
    readLine(reader, r.CriticalLine);
    r.ShowBoldForSmallFonts = reader.ReadBoolean();
    return r;
}

void WriteMark(TKXWriter& writer, const TPrinterSetupRecord& r)
{
    writer.WriteString(r.PrinterName);
    writeLine(writer, r.Loads);
    writeLine(writer, r.Beam);
    writeLine(writer, r.Battens);
    writeLine(writer, r.StressLine);
    writeLine(writer, r.ActionCriticalLine);
    writeLine(writer, r.CriticalLine);
    writer.WriteBoolean(r.ShowBoldForSmallFonts);
}

QString damagedText(const QString& fileName, qsizetype readable)
{
    return QStringLiteral("The file ") + fileName + QStringLiteral(" is damaged: only the first %1 set-ups of it "
                                                                   "could be read.")
                                                        .arg(readable);
}

QString openErrorText(const QString& fileName, bool saving)
{
    return QStringLiteral("An error occured while opening ") + fileName + QStringLiteral("\n")
        + (saving ? QStringLiteral("Data has not been saved.") : QStringLiteral("Data has not been loaded."));
}

} // namespace

FileState readSetups(const QString& fileName, QList<TPrinterSetupRecord>& setups)
{
    if (!QFileInfo(fileName).isFile())
        return FileState::Missing;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return FileState::Damaged;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileState::Damaged;

    setups.clear();
    try {
        TKXReader reader(data);
        reader.ReadInteger();   // the version, not checked
        const qint32 count = reader.ReadInteger();
        for (qint32 i = 0; i < count; ++i)
            setups.append(ReadMark(reader));
        if (count < 0 || !reader.atEnd())
            return FileState::Damaged;
    } catch (const TKXReadError&) {
        return FileState::Damaged;
    }
    return FileState::Read;
}

QByteArray setupsToBytes(const QList<TPrinterSetupRecord>& setups)
{
    QByteArray out;
    {
        TKXWriter writer(&out);
        writer.SetEightBitStrings(true);
        writer.WriteInteger(FileVersion);
        writer.WriteInteger(static_cast<qint32>(setups.size()));
        for (const TPrinterSetupRecord& r : setups)
            WriteMark(writer, r);
    }
    return out;
}

} // namespace KelvraCompLineSetupDataClass

using namespace KelvraCompLineSetupDataClass;

TLineSetupDataClass::TLineSetupDataClass(const QString& SystemPath, const QString& PrinterName)
{
    if (QFileInfo(SuitePaths::resolve(SystemPath, FileName)).isFile()) {
        ReadData(SystemPath, PrinterName);
    } else {
        Init();
        WriteData(SystemPath);
    }
}

void TLineSetupDataClass::Init()
{
    m_record.PrinterName = DefaultSetupName;
    m_record.Loads = {1, 255};                   // red
    m_record.Beam = {1, 0};                      // black
    m_record.Battens = {1, 16711680};            // blue, $FF0000
    m_record.StressLine = {1, 0};
    m_record.ActionCriticalLine = {2, 255};
    m_record.CriticalLine = {1, 32768};          // green, $8000
    m_record.ShowBoldForSmallFonts = true;
}

void TLineSetupDataClass::ReadData(const QString& SystemPath, const QString& PrinterName)
{
    const QString fileName = SuitePaths::resolve(SystemPath, FileName);
    QList<TPrinterSetupRecord> setups;
    if (read(fileName, setups) == FileState::Missing)
        return;
    for (const TPrinterSetupRecord& r : setups) {
        if (PrinterName.isEmpty() || r.PrinterName == PrinterName) {
            m_record = r;
            return;
        }
    }
    Init();
}

bool TLineSetupDataClass::WriteData(const QString& SystemPath)
{
    const QString fileName = SuitePaths::resolve(SystemPath, FileName);
    QList<TPrinterSetupRecord> setups;
    const FileState state = read(fileName, setups);
    if (state == FileState::Damaged
        && newkelvrawerr::KELVRAMessageDlg(
               QStringLiteral("The file ") + fileName + QStringLiteral(" is damaged. Saving this set-up rewrites it "
                                                                        "with the %1 set-ups that could be read: the "
                                                                        "unreadable rest of the file will be lost.\n"
                                                                        "Do you wish to save?")
                                                            .arg(setups.size()),
               mtWarning, mbYes | mbNo, 0)
               != mrYes)
        return false; // the file stays as it is
    if (state == FileState::Missing)
        setups.clear();

    bool replaced = false;
    for (TPrinterSetupRecord& r : setups) {
        if (r.PrinterName == m_record.PrinterName) {
            r = m_record;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        setups.append(m_record);

    const QByteArray bytes = setupsToBytes(setups);
    if (!AtomicSave::saveFile(fileName, bytes)) {
        newkelvrawerr::KELVRAShowMessage(openErrorText(fileName, true));
        return false;
    }
    return true;
}

void TLineSetupDataClass::GetAllPrinterNames(const QString& SystemPath, QStringList& Items) const
{
    const QString fileName = SuitePaths::resolve(SystemPath, FileName);
    QList<TPrinterSetupRecord> setups;
    if (read(fileName, setups) == FileState::Missing)
        return;
    Items.clear();
    for (const TPrinterSetupRecord& r : setups)
        Items.append(r.PrinterName);
}

FileState TLineSetupDataClass::read(const QString& fileName, QList<TPrinterSetupRecord>& setups) const
{
    const FileState state = readSetups(fileName, setups);
    if (state == FileState::Damaged && !m_toldDamaged) {
        m_toldDamaged = true;
        newkelvrawerr::KELVRAShowMessage(damagedText(fileName, setups.size()));
    }
    if (state == FileState::Read)
        m_toldDamaged = false;
    return state;
}
