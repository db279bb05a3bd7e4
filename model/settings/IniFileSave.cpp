#include "model/settings/IniFileSave.h"

#include "core/files/TKXIniFile.h"

#include <QObject>

namespace IniFileSave {

bool saveFresh(const QString& fileName, const std::function<bool(TKXIniFile&)>& write, QString* error)
{
    // The new file is gathered in memory and saved in one go through the
    // atomic-save helper, so a failure keeps the old file whole.
    TKXIniFile ini(fileName);
    ini.beginFreshUpdate();
    bool written = write(ini);
    if (written)
        written = ini.endUpdate();
    else
        ini.cancelUpdate();
    if (!written && error)
        *error = ini.lastError().isEmpty() ? QObject::tr("%1 could not be saved.").arg(fileName) : ini.lastError();
    return written;
}

} // namespace IniFileSave
