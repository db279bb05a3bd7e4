#include "programs/ijoist/BearixMainRules.h"

#include "programs/ijoist/BearixDataClass.h"

#include "core/files/AtomicSave.h"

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

QByteArray AnswerText(const TSelectedData& Selected)
{
    QByteArray text = "[Selected]\r\n";
    const auto& list = Selected.records();
    if (list.isEmpty())
        text += "1=\r\n";
    // a name that would break its line (and so forge a key) is never handed on
    int key = 0;
    for (const TSelectedRecord& r : list)
        if (!r.ConnectFName.isEmpty() && !r.ConnectFName.contains(QLatin1Char('\n'))
            && !r.ConnectFName.contains(QLatin1Char('\r')))
            text += QByteArray::number(++key) + '=' + r.ConnectFName.toUtf8() + "\r\n";
    if (key == 0 && !list.isEmpty())
        text += "1=\r\n";
    return text;
}

bool WriteAnswer(const QString& SystemPath, const TSelectedData& Selected, QString* Error)
{
    return AtomicSave::saveFile(SystemPath + AnswerFile, AnswerText(Selected), Error);
}

QList<TDeleteItem> DeleteSelectionItems(const QString& SystemPath, TDetailsData& Details,
                                        const TSelectedData& Selected, bool Office)
{
    QList<TDeleteItem> items;
    if (Selected.records().isEmpty())
        return items;
    struct G {
        bool roof, floor, special, ivarta;
    };
    QList<G> groups{{true, false, false, false}, {false, true, false, false}, {false, false, false, true}};
    if (Office)
        groups.append({false, false, true, false});
    for (const G& g : groups) {
        TselectRectList rects;
        Details.Load(g.roof, g.floor, g.special, g.ivarta, rects, SystemPath);
        for (const TSelectedRecord& r : Selected.records()) {
            const bool inGroup = (g.roof && r.Roof_) || (g.floor && r.Floor) || (g.special && r.Special)
                                 || (g.ivarta && r.Ivarta);
            if (inGroup && Details.SetDXFFile(r.ConnectFName))
                items.append({Details.GetDetailName() + QLatin1Char(',') + r.ConnectFName, r.ConnectFName, g.roof,
                              g.floor, g.special, g.ivarta});
        }
    }
    return items;
}

void DeleteCheckedItems(TSelectedData& Selected, const QList<TDeleteItem>& Checked)
{
    for (const TDeleteItem& i : Checked)
        Selected.DeleteRecordOfGroup(i.File, i.Roof, i.Floor, i.Special, i.Ivarta);
}

QString JoinNotes(const QStringList& Lines)
{
    return Lines.join(QString());
}

} // namespace BearixMainRules
