#pragma once

#include "core/files/KXFont.h"

#include <QList>
#include <QString>
#include <QStringList>

// Line thickness and colour per element of the member-design printouts,
// kept per printer style: "LineData.sys" in the program folder holds a list
// of named set-ups as a value stream (version 1, the count, the set-ups).
namespace KelvraCompLineSetupDataClass {

inline const QString FileName = QStringLiteral("LineData.sys");
inline const QString DefaultSetupName = QStringLiteral("Default");
constexpr int FileVersion = 1;

struct TPrinterLineSetup {
    qint32 Thickness = 0;
    TColor Color = 0;   // Windows RGB, red in the low byte

    friend bool operator==(const TPrinterLineSetup&, const TPrinterLineSetup&) = default;
};

struct TPrinterSetupRecord {
    QString PrinterName;
    TPrinterLineSetup Loads;
    TPrinterLineSetup Beam;                // the member
    TPrinterLineSetup Battens;             // its restraints
    TPrinterLineSetup StressLine;
    TPrinterLineSetup ActionCriticalLine;
    TPrinterLineSetup CriticalLine;
    bool ShowBoldForSmallFonts = false;

    friend bool operator==(const TPrinterSetupRecord&, const TPrinterSetupRecord&) = default;
};

// The whole file: every set-up in file order. Missing when the file does
// not exist, Damaged when it cannot be read to its end: setups then holds
// the set-ups read before the damage.
enum class FileState { Read, Missing, Damaged };
FileState readSetups(const QString& fileName, QList<TPrinterSetupRecord>& setups);
QByteArray setupsToBytes(const QList<TPrinterSetupRecord>& setups);

} // namespace KelvraCompLineSetupDataClass

class TLineSetupDataClass
{
public:
    using TPrinterSetupRecord = KelvraCompLineSetupDataClass::TPrinterSetupRecord;

    // Loads the set-up PrinterName from SystemPath + "LineData.sys"; without
    // the file, the default set-up, which is then written as a new file.
    TLineSetupDataClass(const QString& SystemPath, const QString& PrinterName);

    // The default set-up, named "Default".
    void Init();
    // The set-up of that name (exact, case counts); an empty name takes the
    // first one of the file; a name not in the file gives the default. A
    // damaged file is reported and the set-up kept as it was.
    void ReadData(const QString& SystemPath, const QString& PrinterName);
    // Stores this set-up into the file in place of the one of the same name,
    // or after the last. The new file replaces the old in one step, so a
    // failure (reported) leaves the old file whole. A damaged file is
    // written over only when the user agrees to lose its unreadable rest;
    // otherwise it stays as it is. False when nothing was written.
    bool WriteData(const QString& SystemPath);
    // Clears Items and lists every set-up's name in file order; of a damaged
    // file the set-ups read before the damage. Items is left as it was when
    // the file cannot be opened.
    void GetAllPrinterNames(const QString& SystemPath, QStringList& Items) const;

    TPrinterSetupRecord& GetPrinterSetupRecord() { return m_record; }
    const TPrinterSetupRecord& GetPrinterSetupRecord() const { return m_record; }

private:
    // Reads the file, telling the user once that it is damaged.
    KelvraCompLineSetupDataClass::FileState read(const QString& fileName, QList<TPrinterSetupRecord>& setups) const;

    TPrinterSetupRecord m_record;
    mutable bool m_toldDamaged = false;
};
