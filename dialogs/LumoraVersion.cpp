/*
 * Gives the suite's fixed version and release date, finds the program folder and runs the periodic
 * update check. CheckForUpdates reads the last check's date through LastCheckDate, starts the
 * installer when a check is due, and then writes the new date to the same INI entry in the same
 * format. The read and write formats must stay alike, or the stored date counts as none and a
 * check falls due at each call.
 */
#include "dialogs/LumoraVersion.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "dialogs/SuiteProgramStarter.h"

double GetLumoraVersionNumber()
{
    return 14.04;
}

QString GetLumoraReleaseDate()
{
    return QStringLiteral("20/02/21");
}

void GetSystemPaths(QString& SystemPath)
{
    SystemPath = SuitePaths::programFolder();
    // Called for its effect on the folder alone; the result is not used.
    SuitePaths::jobsFolder();
}

namespace LumoraUpdateCheck {

namespace {
const QString Section = QStringLiteral("Last Check");
const QString Key = QStringLiteral("Date");
const QString DateFormat = QStringLiteral("dd/MM/yyyy");
} // namespace

QDate LastCheckDate(const QString& SystemPath)
{
    const TKXIniFile ini(SuitePaths::resolve(SystemPath, UpdateIniFile));
    return QDate::fromString(ini.ReadString(Section, Key, QString()).trimmed(), DateFormat);
}

} // namespace LumoraUpdateCheck

LumoraUpdateCheck::TResult CheckForUpdates(const QString& SystemPath, bool CheckNow, int Days, bool DesignProgram,
                                           const QDate& Today)
{
    using namespace LumoraUpdateCheck;
    const QDate last = LastCheckDate(SystemPath);
    // With Days at 30, a check on 01/02 is not due again on 20/02 (19 days) but is on 03/03 of a
    // 28-day February (30 days).
    if (!CheckNow && last.isValid() && last.daysTo(Today) < Days)
        return TResult::NotDue;
    const QString installer = DesignProgram ? DesignInstaller : SuiteInstaller;
    const QString program = SuiteProgramStarter::FindProgram(SystemPath, installer);
    TResult result = TResult::Started;
    if (program.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(MissingInstallerMessage);
        result = TResult::Missing;
    } else if (!programStarter()->startDetached(program, SystemPath)) {
        newkelvrawerr::KELVRAShowMessage(SuiteProgramStarter::MissingProgramMessage(installer));
        result = TResult::StartFailed;
    }
    // The date is written after a missing or failed installer too, so the next unforced attempt
    // also waits for Days to pass.
    TKXIniFile ini(SuitePaths::resolve(SystemPath, UpdateIniFile));
    if (!ini.WriteString(Section, Key, Today.toString(QStringLiteral("dd/MM/yyyy"))))
        newkelvrawerr::KELVRAShowMessage(ini.lastError());
    return result;
}
