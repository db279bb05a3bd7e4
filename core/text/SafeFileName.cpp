#include "core/text/SafeFileName.h"

namespace SafeFileName {

QString MakeSafeFileName(const QString& name)
{
    static const QString unsafe = QStringLiteral("\"'*./:<>?\\|");
    QString safe = name;
    for (QChar& c : safe) {
        if (unsafe.contains(c))
            c = u'_';
    }
    return safe;
}

} // namespace SafeFileName
