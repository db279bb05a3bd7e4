#pragma once

#include <QDate>
#include <QString>

// The suite's version and release date, as the about box, the launcher and
// the printouts show them.
double GetLumoraVersionNumber();
// Day, month and two-digit year.
QString GetLumoraReleaseDate();

// The program folder (ending in '/'); its "Jobs" sub-folder is created
// when it is missing.
void GetSystemPaths(QString& SystemPath);

// The update check. The date of the last check is kept in
// "LumoraUpdate.INI" of the program folder (section "Last Check", key
// "Date", "dd/MM/yyyy"; an unreadable date counts as none). Unless
// CheckNow, nothing happens while fewer than Days days have passed since
// it. Otherwise the installer of the program folder is started once
// through the program starter (the design program's
// "Lumora_VevavUvuvuv_Update", the other programs'
// "Lumora_Full_VISTA7_Update"), a missing one is reported, and Today is
// recorded as the last check.
namespace LumoraUpdateCheck {

inline const QString UpdateIniFile = QStringLiteral("LumoraUpdate.INI");
inline const QString DesignInstaller = QStringLiteral("Lumora_VevavUvuvuv_Update.exe");
inline const QString SuiteInstaller = QStringLiteral("Lumora_Full_VISTA7_Update.exe");
inline const QString MissingInstallerMessage =
    QStringLiteral("Unable to locate update program. Contact Vantree Timber for update information");

enum class TResult { NotDue, Started, Missing, StartFailed };

// The day of the last check; invalid when there is none.
QDate LastCheckDate(const QString& SystemPath);

} // namespace LumoraUpdateCheck

LumoraUpdateCheck::TResult CheckForUpdates(const QString& SystemPath, bool CheckNow, int Days, bool DesignProgram,
                                           const QDate& Today = QDate::currentDate());
