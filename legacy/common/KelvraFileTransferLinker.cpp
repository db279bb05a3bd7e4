#include "legacy/common/KelvraFileTransferLinker.h"

#include "core/files/KelvraFileCopy.h"

#include <QFileInfo>

namespace KelvraFileTransferLinker {

bool CopyFile(const QString& Source, const QString& Target)
{
    // names are compared as given, not as resolved paths
    if (Source.toUpper() == Target.toUpper())
        return true;
    // a source that cannot be opened is a failed copy
    const QFileInfo source(Source);
    if (!source.exists() || !source.isFile() || !source.isReadable())
        return false;
    return KelvraFileCopy::copyQuietly(Source, Target);
}

} // namespace KelvraFileTransferLinker
