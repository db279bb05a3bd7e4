/*
 * Answers what the main windows show and open from the system settings, the client data and the
 * program folder, keeping no state. The stored last file name rules the job lookups: while it is
 * empty, the header path and the file label come back empty and LastJobExists is false without a
 * look at the disk.
 */
#include "dialogs/WorkProgramFrameRules.h"

#include "core/files/SuitePaths.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QDir>
#include <QFileInfo>

namespace WorkProgramFrameRules {

QString FindHelpGuide(const QString& SystemPath)
{
    const QDir folder(SystemPath);
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files, QDir::Name)) {
        // The complete base name drops the last extension alone, so "lumora_userguide.pdf" matches
        // and "Lumora_UserGuide.v2.pdf" does not. The list is sorted by name, so the first of
        // several matches is returned.
        if (entry.fileName().compare(HelpGuideName, Qt::CaseInsensitive) == 0
            || entry.completeBaseName().compare(HelpGuideName, Qt::CaseInsensitive) == 0)
            return entry.absoluteFilePath();
    }
    return {};
}

QString LastJobHeaderFile(const TLumoraSystemData& SystemData)
{
    const QString name = SystemData.GetLastFileName();
    if (name.isEmpty())
        return {};
    return SuitePaths::resolve(SuitePaths::fromStored(SystemData.GetLastFilePath()), name + JobHeaderExtension);
}

bool LastJobExists(const TLumoraSystemData& SystemData)
{
    const QString file = LastJobHeaderFile(SystemData);
    return !file.isEmpty() && QFileInfo(file).isFile();
}

QString FileLabelText(const TLumoraSystemData& SystemData)
{
    const QString name = SystemData.GetLastFileName();
    if (name.isEmpty())
        return {};
    return QDir::toNativeSeparators(SuitePaths::fromStored(SystemData.GetLastFilePath()) + name + JobHeaderExtension);
}

QString JobLabelText(const TLumoraClientdata& ClientData)
{
    return QStringLiteral("Job : ") + ClientData.GetJobName();
}

QString ReferenceLabelText(const TLumoraClientdata& ClientData)
{
    return QStringLiteral("Reference : ") + ClientData.GetReference();
}

} // namespace WorkProgramFrameRules
