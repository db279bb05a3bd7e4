#pragma once

#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/text/KelvraCompString.h"

#include <QFont>
#include <QPoint>
#include <QString>

#include <algorithm>

// The small font, metric and line steps the wind printout's units share.
namespace RazadoDozoResultsHelpers {

inline int Round(double v)
{
    return RealToInt::roundHalfEvenToInt(v);
}
inline int Trunc(double v)
{
    return RealToInt::truncToInt(v);
}

inline int textWidth(const KXCanvas& c, const QString& t)
{
    return NewKelvraGraf::GetMyTextWidth(c, t);
}
inline int textHeight(const KXCanvas& c, const QString& t)
{
    return NewKelvraGraf::GetMyTextHeight(c, t);
}
inline int heightH(const KXCanvas& c)
{
    return textHeight(c, QStringLiteral("H"));
}
inline int widthW(const KXCanvas& c)
{
    return textWidth(c, QStringLiteral("W"));
}

inline void setSize(KXCanvas& c, int points)
{
    QFont f = c.font();
    f.setPointSize(points > 0 ? points : 1);
    c.setFont(f);
}
inline int fontSize(const KXCanvas& c)
{
    return c.font().pointSize();
}
inline void setStyle(KXCanvas& c, bool bold, bool italic = false, bool underline = false)
{
    QFont f = c.font();
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    c.setFont(f);
}
inline void setRegular(KXCanvas& c)
{
    setStyle(c, false);
}
inline void setFamily(KXCanvas& c, const QString& family)
{
    QFont f = c.font();
    f.setFamily(family);
    c.setFont(f);
}
// The font selected anew before a dimension text: "System" (or "Arial"
// when it is "System" already), then back to the block's own face.
inline void reselectFont(KXCanvas& c, const QString& family)
{
    setFamily(c, c.font().family() == QStringLiteral("System") ? QStringLiteral("Arial") : QStringLiteral("System"));
    setFamily(c, family);
}

// A line with the canvas's current pen.
inline void line(KXCanvas& c, int x1, int y1, int x2, int y2)
{
    const QPen& p = c.pen();
    NewKelvraGraf::DrawLine(c, QPoint(x1, y1), QPoint(x2, y2), p.color(), p.width(), p.style());
}
inline void line(KXCanvas& c, int x1, int y1, int x2, int y2, Qt::PenStyle style)
{
    const QPen& p = c.pen();
    NewKelvraGraf::DrawLine(c, QPoint(x1, y1), QPoint(x2, y2), p.color(), p.width(), style);
}

// Fixed decimals (the same below and above any threshold).
inline QString fixed(double v, int decimals)
{
    return KelvraCompString::Real_to_str(v, 0, decimals, decimals);
}

inline int emptyLine(KXCanvas& c, PrintLocRec& loc)
{
    return NewKelvraGraf::GotoTxy(c, loc, QString());
}

// Text written one point smaller, the size raised again afterwards.
inline int gotoSmaller(KXCanvas& c, PrintLocRec& loc, const QString& text)
{
    setSize(c, fontSize(c) - 1);
    const int y = NewKelvraGraf::GotoTxy(c, loc, text);
    setSize(c, fontSize(c) + 1);
    return y;
}

// A column of numbers lined up on their decimal points, the first row
// setting the point's place as "|." does. GotoTxy's own "." alignment puts
// a blank after the point ("0. 70"), which misreads in a table of
// pressures; here the number stays whole.
class DecimalColumn {
public:
    int write(KXCanvas& c, PrintLocRec& loc, const QString& text, bool setColumn)
    {
        const int at = text.indexOf(u'.');
        if (setColumn || !m_set) {
            m_column = loc.TopX + textWidth(c, at >= 0 ? text.left(at) : text);
            m_set = true;
        }
        QString whole = text;
        while (whole.startsWith(u' '))
            whole.remove(0, 1);
        const int point = whole.indexOf(u'.');
        const int x = point >= 0 ? m_column - textWidth(c, whole.left(point)) : loc.TopX;
        PrintLocRec t{x, loc.TopY, 0, loc.BotY, 0};
        NewKelvraGraf::GotoTxy(c, t, whole);
        loc.TopY = t.TopY;
        loc.BotY = t.BotY;
        loc.BotX = std::max(loc.BotX, t.BotX);
        return loc.TopY;
    }

private:
    int m_column = 0;
    bool m_set = false;
};

} // namespace RazadoDozoResultsHelpers
