#pragma once

#include <QString>

// The job-file copy of the older family's data classes (a temporary file
// copied over the job's wind, footing, slab or wall file after saving).
namespace KelvraFileTransferLinker {

// Copies the whole file Source over Target, without a message. Names that
// are equal ignoring letter case are taken as the same file: nothing is
// copied and the result is true. False when Source cannot be read or
// Target not written (the old Target then stays whole).
bool CopyFile(const QString& Source, const QString& Target);

} // namespace KelvraFileTransferLinker
