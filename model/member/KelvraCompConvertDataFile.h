#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/member/MessageHost.h"

#include <QString>

#include <functional>
#include <stdexcept>

// Brings a member file of an older format version up to version 32 before
// any mark of it is read. The member-file opener calls it, which is why the
// dispatcher lives with the member file and not with the converters.
namespace KelvraCompConvertDataFile {

// Rewrites the member file <path><name> of one older version as a
// version-32 file; true on success.
using TVersionConverter = std::function<bool(const QString& path, const QString& name)>;

// Raised by a converter that finds the old file damaged (a length that is
// no whole number of its records, a side file cut short): UpdateDataFile
// reports it and keeps the job's files; nothing is offered for deletion.
class DamagedMemberFile : public std::runtime_error
{
public:
    explicit DamagedMemberFile(const QString& why) : std::runtime_error(why.toStdString()), m_why(why) {}
    const QString& why() const { return m_why; }

private:
    QString m_why;
};

// Installs (or, with an empty function, removes) the converter of a
// version 1..31. Versions without one cannot be converted.
void setVersionConverter(int version, TVersionConverter converter);

// The first Integer of the member file; 0 when it cannot be read.
int ReadFileVersion(const QString& fileName);

// True when the member file is at version 32 on return. A newer version is
// refused with a message; an older one is offered for conversion, after a
// back-up of the job's file set under <name>_VER_<n>; a back-up that
// could not be made whole stops the conversion with a message, the job
// untouched. A missing file is refused without a question. refused is set exactly when the result is
// false.
bool UpdateDataFile(const QString& path, const QString& name, MaterialCodeTypeSet mct, bool& refused,
                    const MessageHost& host = {});

// Files of versions 1 to 23 could carry an axial part ("A>") in the
// magnitude of loads of other types: after their conversion each live mark
// with such loads (not on the load-data structure) is shown to the user
// for review, one message a mark. The file is read once, in file order.
void checkAxialLoads(MaterialCodeTypeSet mct, const QString& path, const QString& name, const MessageHost& host = {});

// Deletes any back-up of that name, then copies each existing file of the
// job's set to it. True when every file of the set that the job has was
// copied; otherwise false with the first file that was not in `failedFile`
// (when given) and the reason in `error`. A failure does not stop the
// copies of the other files.
bool BackupJobFileSet(const QString& sourcePath, const QString& jobName, const QString& backupPath,
                      const QString& backupName, QString* failedFile = nullptr, QString* error = nullptr);

} // namespace KelvraCompConvertDataFile
