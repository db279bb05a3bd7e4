#include "dialogs/InstallationValues.h"

#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"

TInstallationValues ReadInstallationValues(const QString& SystemPath)
{
    TKXIniFile ini(SuitePaths::resolve(SystemPath, InstallationFileName));
    const QString section = QStringLiteral("Installation");
    TInstallationValues values;
    values.VanrUserID = ini.ReadInteger(section, QStringLiteral("VanrUserID"), 0);
    values.UseInVantreesOffice = ini.ReadInteger(section, QStringLiteral("UseInVantreesOffice"), 0) != 0;
    values.CertifyingEngineer = ini.ReadString(section, QStringLiteral("CertifyingEngineer"), QString());
    values.CertifyingEngineerPosition = ini.ReadString(section, QStringLiteral("CertifyingEngineerPosition"), QString());
    return values;
}
