#include "programs/ijoist/BearixMainRules.h"

#include <cmath>

namespace BearixMainRules {

namespace {
qint32 scaled(qint32 v, int to, int from)
{
    if (from == 0)
        return v;
    return static_cast<qint32>(std::nearbyint(static_cast<double>(v) * to / from));
}
} // namespace

TRect ScaleRectangle(int CanvasHeight, int CanvasWidth, int OrigDepth, int OrigWidth, const TRect& CoOrd)
{
    // nearbyint rounds halves to even in the default rounding mode
    return TRect{scaled(CoOrd.Left, CanvasWidth, OrigWidth), scaled(CoOrd.Top, CanvasHeight, OrigDepth),
                 scaled(CoOrd.Right, CanvasWidth, OrigWidth), scaled(CoOrd.Bottom, CanvasHeight, OrigDepth)};
}

bool RectanglesOverlap(const TRect& A, const TRect& B)
{
    return B.Left <= A.Right && A.Left <= B.Right && B.Top <= A.Bottom && A.Top <= B.Bottom;
}

QString HostDisplayName(const QString& HostName)
{
    if (HostName.compare(QStringLiteral("LUMORA.EXE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("\"LUMORA\"");
    if (HostName.compare(QStringLiteral("VELTRUM.EXE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("\"VELTRUM\"");
    return {};
}

TLinkCheck CheckLinks(bool LinkExists, int Number, const QString& HostName, bool ExchangeExists)
{
    TLinkCheck check;
    const QString host = HostDisplayName(HostName);
    if (!LinkExists && !ExchangeExists) {
        check.Refused = true;
        check.Message = QStringLiteral("This program must be run from the ") + host + QStringLiteral(" program.");
    } else if (LinkExists && !ExchangeExists && Number != 3 && Number != 1) {
        check.Refused = true;
        check.Message = host + QStringLiteral(" is already running.");
    }
    check.ExchangeMode = !check.Refused && ExchangeExists;
    return check;
}

QString ProgramAtClose(int Number, const QString& HostName, bool ExchangeExists)
{
    if (Number != 3 || ExchangeExists)
        return Number == 1 && !ExchangeExists ? QStringLiteral("LUMORATAKEOFF.EXE") : QString();
    if (HostName.compare(QStringLiteral("LUMORA.EXE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("LUMORA.EXE");
    if (HostName.compare(QStringLiteral("VELTRUM.EXE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("VELTRUM.EXE");
    return {};
}

} // namespace BearixMainRules
