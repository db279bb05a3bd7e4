#include "core/print/NewKelvraGraf.h"

#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPdfDocument.h"
#include "core/maths/RealToInt.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace NewKelvraGraf {

namespace {

// The unit's state: the select cursor, the rectangle outlined on screen,
// and the alignment columns for "=", ":" and ".".
struct UnitState {
    TselectRect* cursor = nullptr;
    bool shown = false;
    TRect shownRect;
    int column[3] = {0, 0, 0};
    bool columnSet[3] = {false, false, false};
    bool raisedSuperscripts = false;
};

UnitState& state()
{
    static UnitState s;
    return s;
}

int columnIndex(QChar c)
{
    if (c == u'=')
        return 0;
    if (c == u':')
        return 1;
    if (c == u'.')
        return 2;
    return -1;
}

double fontPoints(const KXCanvas& canvas)
{
    const QFont& f = canvas.font();
    if (f.pointSizeF() > 0)
        return f.pointSizeF();
    if (f.pixelSize() > 0 && canvas.logicalDpiY() > 0)
        return f.pixelSize() * 72.0 / canvas.logicalDpiY();
    return 0.0;
}

QString withoutScriptMarks(QString text)
{
    text.remove(SuperscriptMark);
    text.remove(SubscriptMark);
    return text;
}

// The height a line takes on the target; a DXF text is given a little
// more room than its measured height.
int lineHeight(const KXCanvas& canvas, const QString& text)
{
    const int h = GetMyTextHeight(canvas, text);
    if (canvas.target() == KXCanvas::Target::Dxf)
        return RealToInt::roundHalfEvenToInt(1.05 * h);
    return h;
}

struct PieceResult {
    int width = 0;
    bool hadSubscript = false;
};

// Prints `text` from (x, y) in pieces: "^...^" smaller at the same
// baseline (or at the line's top while superscripts are raised), "È...È"
// as small, lowered by half the height; the marks are not printed.
PieceResult printPieces(KXCanvas& canvas, int x, int y, const QString& text, bool measureOnly)
{
    PieceResult result;
    if (!text.contains(SuperscriptMark) && !text.contains(SubscriptMark)) {
        if (!measureOnly)
            canvas.textOut(x, y, text);
        result.width = GetMyTextWidth(canvas, text);
        return result;
    }
    const QFont normal = canvas.font();
    const int normalHeight = GetMyTextHeight(canvas, QStringLiteral("H"));
    QFont small = normal;
    if (normal.pixelSize() > 0)
        small.setPixelSize(qMax(1, RealToInt::truncToInt(normal.pixelSize() * 0.7)));
    else
        small.setPointSize(qMax(1, RealToInt::truncToInt(normal.pointSizeF() * 0.7)));

    bool super = false;
    bool sub = false;
    QString piece;
    int px = x;
    auto flush = [&]() {
        if (piece.isEmpty())
            return;
        int py = y;
        if (super) {
            canvas.setFont(small);
            // same baseline: the small text's top lies lower by the difference of heights
            if (!state().raisedSuperscripts)
                py = y + normalHeight - GetMyTextHeight(canvas, QStringLiteral("H"));
        } else if (sub) {
            // the small face lowered by half the height ends where the
            // line's extra fifth ends, clear of the line below
            canvas.setFont(small);
            py = y + normalHeight / 2;
        }
        if (!measureOnly)
            canvas.textOut(px, py, piece);
        px += GetMyTextWidth(canvas, piece);
        canvas.setFont(normal);
        piece.clear();
    };
    for (const QChar c : text) {
        if (c == SuperscriptMark) {
            flush();
            super = !super;
        } else if (c == SubscriptMark) {
            flush();
            sub = !sub;
            result.hadSubscript = true;
        } else {
            piece.append(c);
        }
    }
    flush();
    canvas.setFont(normal);
    result.width = px - x;
    return result;
}

bool contains(const TRect& r, QPoint p)
{
    return p.x() >= r.Left && p.x() < r.Right && p.y() >= r.Top && p.y() < r.Bottom;
}

int findRecFrom(KXCanvas* canvas, QPoint point, TselectRectList::iterator from, TselectRectList::iterator end,
                bool outline, const QColor& outlineColour, const QColor& eraseColour, TRect* found)
{
    UnitState& s = state();
    for (auto it = from; it != end; ++it) {
        TselectRect& r = *it;
        if (!contains(r.R, point))
            continue;
        s.cursor = &r;
        if (found)
            *found = r.R;
        if (outline && canvas && !(s.shown && s.shownRect == r.R)) {
            ClearShowRect(canvas, eraseColour);
            const Qt::BrushStyle brush = canvas->brushStyle();
            const QPen pen = canvas->pen();
            canvas->setBrushStyle(Qt::NoBrush);
            canvas->setPen(QPen(outlineColour, 0));
            canvas->rectangle(r.R.Left, r.R.Top, r.R.Right, r.R.Bottom);
            canvas->setPen(pen);
            canvas->setBrushStyle(brush);
            s.shown = true;
            s.shownRect = r.R;
        }
        return r.Id;
    }
    return 0;
}

} // namespace

void ResetUnitState()
{
    state() = UnitState();
}

RaisedSuperscripts::RaisedSuperscripts() : m_kept(state().raisedSuperscripts)
{
    state().raisedSuperscripts = true;
}

RaisedSuperscripts::~RaisedSuperscripts()
{
    state().raisedSuperscripts = m_kept;
}

int FallbackCharWidth(QChar c)
{
    static const int upper[26] = {22, 22, 24, 24, 22, 20, 26, 24, 9, 17, 22, 18, 27,
                                  24, 26, 22, 26, 24, 22, 21, 24, 22, 34, 21, 21, 20};
    static const int lower[26] = {17, 18, 17, 18, 17, 10, 18, 18, 7, 7, 16, 7, 27,
                                  18, 17, 18, 18, 11, 17, 9, 18, 15, 23, 15, 15, 16};
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return upper[u - u'A'];
    if (u >= u'a' && u <= u'z')
        return lower[u - u'a'];
    return 18;
}

int GetMyTextHeight(const KXCanvas& canvas, const QString& text)
{
    const QSize extent = canvas.textExtent(text);
    if (extent.isValid())
        return extent.height();
    return RealToInt::roundHalfEvenToInt(std::fabs(fontPoints(canvas)) / 8.0 * (canvas.logicalDpiY() / 300.0 * 38.0));
}

int GetMyTextWidth(const KXCanvas& canvas, const QString& text)
{
    const QSize extent = canvas.textExtent(text);
    if (extent.isValid())
        return extent.width();
    std::int64_t sum = 0;
    for (const QChar c : text)
        sum += FallbackCharWidth(c);
    const double s = static_cast<double>(sum);
    const double points = fontPoints(canvas);
    if (points > 0)
        return RealToInt::roundHalfEvenToInt(points / 8.0 * (canvas.logicalDpiY() / 300.0 * s));
    return RealToInt::roundHalfEvenToInt(canvas.logicalDpiY() / 300.0 * s);
}

int SetPixelValue(int size, int dpi)
{
    const std::int64_t v = static_cast<std::int64_t>(size) * dpi / 300;
    if (v <= 0)
        return 1;
    return v > INT32_MAX ? INT32_MAX : static_cast<int>(v);
}

TselectRect* AddSelectRectData(const TRect& rect, int number, const QString& text, TselectRectList& head)
{
    head.push_back(TselectRect{rect, number, text});
    state().cursor = &head.back();
    return state().cursor;
}

void DisposeRectData(TselectRectList& head)
{
    UnitState& s = state();
    for (TselectRect& r : head) {
        if (s.cursor == &r)
            s.cursor = nullptr;
    }
    head.clear();
}

int FindRec(KXCanvas* canvas, QPoint point, TselectRectList& head, bool outline, const QColor& outlineColour,
            const QColor& eraseColour, TRect* found)
{
    return findRecFrom(canvas, point, head.begin(), head.end(), outline, outlineColour, eraseColour, found);
}

int FindRecAfterFirst(KXCanvas* canvas, QPoint point, TselectRectList& head, bool outline,
                      const QColor& outlineColour, const QColor& eraseColour, TRect* found)
{
    auto it = head.begin();
    while (it != head.end() && &*it != state().cursor)
        ++it;
    if (it == head.end())
        return 0; // no cursor in this list
    return findRecFrom(canvas, point, std::next(it), head.end(), outline, outlineColour, eraseColour, found);
}

TselectRect* FindSelectRectByNumber(int number, TselectRectList& head)
{
    for (TselectRect& r : head) {
        if (r.Id == number) {
            state().cursor = &r;
            return &r;
        }
    }
    return nullptr;
}

void SetSelectRectData(int number, const TRect& rect, TselectRect* record)
{
    if (!record)
        return;
    record->R = rect;
    record->Id = number;
}

void ClearShowRect(KXCanvas* canvas, const QColor& colour)
{
    UnitState& s = state();
    if (!s.shown)
        return;
    if (canvas) {
        const QPen pen = canvas->pen();
        const Qt::BrushStyle brush = canvas->brushStyle();
        QPen erase = pen;
        erase.setColor(colour);
        canvas->setPen(erase);
        canvas->setBrushStyle(Qt::NoBrush);
        canvas->rectangle(s.shownRect.Left, s.shownRect.Top, s.shownRect.Right, s.shownRect.Bottom);
        canvas->setBrushStyle(brush);
        canvas->setPen(pen);
    }
    s.shown = false;
}

int GotoTxy(KXCanvas& canvas, PrintLocRec& loc, const QString& text, const QString& align)
{
    UnitState& s = state();
    const Qt::BrushStyle savedBrush = canvas.brushStyle();
    canvas.setBrushStyle(Qt::NoBrush);

    const int w = GetMyTextWidth(canvas, QStringLiteral("H"));
    const int indent = loc.tab >= 0 ? loc.tab : RealToInt::truncToInt(static_cast<double>(w) * -static_cast<double>(loc.tab));

    int alignIndex = -1;
    QChar alignChar;
    if (align.size() >= 2 && align.at(0) == u'|' && columnIndex(align.at(1)) >= 0) {
        alignChar = align.at(1);
        alignIndex = columnIndex(alignChar);
        const int at = text.indexOf(alignChar);
        const QString before = at >= 0 ? text.left(at) : QString();
        s.column[alignIndex] = loc.TopX + indent + GetMyTextWidth(canvas, withoutScriptMarks(before));
        s.columnSet[alignIndex] = true;
    } else if (align.size() == 1 && columnIndex(align.at(0)) >= 0) {
        alignChar = align.at(0);
        alignIndex = columnIndex(alignChar);
    }

    int rightEdge = 0;
    bool subscript = false;
    const int at = alignIndex >= 0 ? text.indexOf(alignChar) : -1;
    if (at >= 0 && s.columnSet[alignIndex]) {
        const int column = s.column[alignIndex];
        QString rest = text.mid(at + 1);
        while (rest.startsWith(u' '))
            rest.remove(0, 1);
        const QString right = QString(alignChar) + u' ' + rest;
        QString left = text.left(at);
        while (left.startsWith(u' '))
            left.remove(0, 1);
        const int leftWidth = printPieces(canvas, 0, 0, left, true).width;
        const PieceResult l = printPieces(canvas, column - leftWidth, loc.TopY, left, false);
        const PieceResult r = printPieces(canvas, column, loc.TopY, right, false);
        rightEdge = column + r.width;
        subscript = l.hadSubscript || r.hadSubscript;
    } else {
        const PieceResult r = printPieces(canvas, loc.TopX + indent, loc.TopY, text, false);
        rightEdge = loc.TopX + indent + r.width;
        subscript = r.hadSubscript;
    }

    int height = lineHeight(canvas, text.isEmpty() ? QStringLiteral("H") : withoutScriptMarks(text));
    if (subscript)
        height += lineHeight(canvas, QStringLiteral("H")) / 5;
    const int newY = qMax(loc.TopY, loc.BotY) + height;
    loc.BotX = qMax(loc.BotX, rightEdge);
    loc.TopY = newY;
    loc.BotY = newY;
    canvas.setBrushStyle(savedBrush);
    return newY;
}

int ShowText(KXCanvas& canvas, int x, int y, const QString& text)
{
    PrintLocRec loc;
    loc.TopX = x;
    loc.TopY = y;
    return GotoTxy(canvas, loc, text, QString());
}

int PrintSpecialCharacter(KXCanvas& canvas, PrintLocRec& loc, const QString& text, const QString& symbolFontName,
                          const QString& align)
{
    if (!text.contains(SymbolMark))
        return GotoTxy(canvas, loc, text, align);

    const QStringList pieces = text.split(SymbolMark);
    const QFont textFont = canvas.font();
    QFont symbolFont = textFont;
    symbolFont.setFamily(symbolFontName);
    const int startX = loc.TopX;
    const int startTab = loc.tab;
    const int lineTop = loc.TopY;
    const int lineBot = loc.BotY;
    int largestRight = loc.BotX;
    int lowest = qMax(lineTop, lineBot);
    QString pieceAlign = align;
    const QChar lastAlignChar = align.isEmpty() ? QChar() : align.back();

    for (int i = 0; i < pieces.size(); ++i) {
        canvas.setFont(i % 2 == 0 ? textFont : symbolFont);
        loc.TopY = lineTop;
        loc.BotY = lineBot;
        // each piece starts where the previous one ended, not at an older,
        // longer line's right edge
        loc.BotX = 0;
        const int y = GotoTxy(canvas, loc, pieces.at(i), pieceAlign);
        lowest = qMax(lowest, y);
        largestRight = qMax(largestRight, loc.BotX);
        if (!pieceAlign.isEmpty() && pieces.at(i).contains(lastAlignChar))
            pieceAlign.clear();
        loc.TopX = loc.BotX;
        loc.tab = 0;
    }
    canvas.setFont(textFont);
    loc.BotX = largestRight;
    loc.TopX = startX;
    loc.tab = startTab;
    loc.TopY = lowest;
    loc.BotY = lowest;
    return lowest;
}

QStringList WrapNoteLines(const QString& text, const KXCanvas& canvas, int maxWidth, QChar breakChar)
{
    QStringList lines;
    const int n = text.size();
    // the marks of super- and subscripts take no room on the page
    auto widthOf = [&](int start, int length) {
        return GetMyTextWidth(canvas, withoutScriptMarks(text.mid(start, length)));
    };
    int pos = 0;
    while (pos < n) {
        const int start = pos;
        // the line ends at the width or at the next line break
        int hardAt = start;
        while (hardAt < n && text.at(hardAt) != u'\r' && text.at(hardAt) != u'\n')
            ++hardAt;
        // A line is cut at its first character that brings the text from
        // its start to the width. A text only grows wider as it grows
        // longer, so a line that fits whole is measured once, and the
        // cut of a longer one is found by halving, not by measuring every
        // character's prefix in turn (which made long notes quadratic).
        int end = hardAt;
        if (maxWidth > 0 && hardAt > start && widthOf(start, hardAt - start) >= maxWidth) {
            int lo = start;        // prefixes ending before lo are narrower
            int hi = hardAt - 1;   // the prefix ending at hi reaches the width
            while (lo < hi) {
                const int mid = lo + (hi - lo) / 2;
                if (widthOf(start, mid - start + 1) >= maxWidth)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            end = hi;
        }
        const bool soft = end < hardAt;
        const bool hard = !soft && hardAt < n;
        int lastBreak = -1;
        for (int i = start; i < end; ++i)
            if (text.at(i) == breakChar || text.at(i) == u' ')
                lastBreak = i;
        if (hard) {
            lines.append(text.mid(start, end - start));
            pos = end + 1;
            if (text.at(end) == u'\r' && pos < n && text.at(pos) == u'\n')
                ++pos;
        } else if (soft) {
            const QChar c = text.at(end);
            if ((c == breakChar || c == u' ') && end > start) {
                // the blank that reaches the width ends the line itself
                lines.append(text.mid(start, end - start));
                pos = end + 1;
            } else if (lastBreak > start) {
                lines.append(text.mid(start, lastBreak - start));
                pos = lastBreak + 1;
            } else {
                // a word longer than the width is cut at the width; a
                // single character wider than the width still moves on
                const int len = qMax(1, end - start);
                lines.append(text.mid(start, len));
                pos = start + len;
            }
        } else {
            lines.append(text.mid(start));
            pos = n;
        }
    }

    // super- and subscripts are balanced per line: a part left open at the
    // end of a line is closed there and opened again on the next
    QString carry;
    for (QString& line : lines) {
        line.prepend(carry);
        carry.clear();
        for (const QChar mark : {SuperscriptMark, SubscriptMark}) {
            if (line.count(mark) % 2 == 1) {
                line.append(mark);
                carry.append(mark);
            }
        }
    }
    return lines;
}

int PrintNotes(const QString& text, bool doPrint, KXCanvas& canvas, int maxWidth, PrintLocRec& loc,
               QChar breakChar, const QString& align)
{
    const QStringList lines = WrapNoteLines(text, canvas, maxWidth, breakChar);
    if (doPrint) {
        QString lineAlign = align;
        for (int i = 0; i < lines.size(); ++i) {
            GotoTxy(canvas, loc, lines.at(i), lineAlign);
            if (i == 0 && lineAlign.contains(u'|'))
                lineAlign = lineAlign.mid(lineAlign.indexOf(u'|') + 1);
        }
    }
    return static_cast<int>(lines.size());
}

void PrintRotatedText(KXCanvas& canvas, const QString& text, double angleDegrees, int x, int y)
{
    const QFont saved = canvas.font();
    const Qt::BrushStyle brush = canvas.brushStyle();
    if (canvas.target() != KXCanvas::Target::Pdf) {
        QFont rotated = saved;
        rotated.setBold(false);
        canvas.setFont(rotated);
    }
    canvas.setBrushStyle(Qt::NoBrush);
    canvas.rotatedTextOut(x, y, angleDegrees, text);
    canvas.setFont(saved);
    canvas.setBrushStyle(brush);
}

void PrintTextToPDF(KXCanvas& canvas, int x, int y, const QString& text)
{
    canvas.textOut(x, y, text);
}

void DrawLine(KXCanvas& canvas, QPoint p1, QPoint p2, const QColor& colour, int width, Qt::PenStyle style)
{
    const QPen saved = canvas.pen();
    if (canvas.target() == KXCanvas::Target::Pdf)
        canvas.setPen(QPen(colour, qMin(width, 2), Qt::SolidLine));
    else
        canvas.setPen(QPen(colour, width, style));
    canvas.moveTo(p1.x(), p1.y());
    canvas.lineTo(p2.x(), p2.y());
    canvas.setPen(saved);
}

void DrawRect(KXCanvas& canvas, QPoint p1, QPoint p2, const QColor& colour, int width, Qt::PenStyle style)
{
    const Qt::BrushStyle brush = canvas.brushStyle();
    if (canvas.target() == KXCanvas::Target::Pdf) {
        const QPen saved = canvas.pen();
        canvas.setPen(QPen(Qt::black, qMin(width, 2), Qt::SolidLine));
        canvas.setBrushStyle(Qt::NoBrush);
        canvas.rectangle(p1.x(), p1.y(), p2.x(), p2.y());
        canvas.setPen(saved);
        canvas.setBrushStyle(brush);
        return;
    }
    // the pen stays as set, as callers drawing a row of boxes expect
    canvas.setBrushStyle(Qt::NoBrush);
    canvas.setPen(QPen(colour, width, style));
    canvas.rectangle(p1.x(), p1.y(), p2.x(), p2.y());
    if (canvas.target() != KXCanvas::Target::Dxf)
        canvas.setBrushStyle(brush);
}

void DrawEllipse(KXCanvas& canvas, QPoint p1, QPoint p2, const QColor& colour, int width, Qt::PenStyle style)
{
    const QPen saved = canvas.pen();
    if (canvas.target() == KXCanvas::Target::Pdf) {
        const Qt::BrushStyle brush = canvas.brushStyle();
        canvas.setPen(QPen(Qt::black, width, Qt::SolidLine));
        canvas.setBrushStyle(Qt::NoBrush);
        canvas.ellipse(p1.x(), p1.y(), p2.x(), p2.y());
        canvas.setBrushStyle(brush);
    } else {
        canvas.setPen(QPen(colour, width, style));
        canvas.ellipse(p1.x(), p1.y(), p2.x(), p2.y());
    }
    canvas.setPen(saved);
}

void DrawArc(KXCanvas& canvas, QPoint p1, QPoint p2, QPoint p3, QPoint p4, const QColor& colour, int width,
             Qt::PenStyle style)
{
    switch (canvas.target()) {
    case KXCanvas::Target::Pdf: {
        const QPen saved = canvas.pen();
        canvas.setPen(QPen(Qt::black, width, Qt::SolidLine));
        canvas.arc(p1.x(), p1.y(), p2.x(), p2.y(), p3.x(), p3.y(), p4.x(), p4.y());
        canvas.setPen(saved);
        break;
    }
    case KXCanvas::Target::Dxf:
        // a DXF drawing takes no arcs from the primitives
        canvas.setPen(QPen(colour, width, style));
        break;
    case KXCanvas::Target::Device:
        canvas.setPen(QPen(colour, width, style));
        canvas.arc(p1.x(), p1.y(), p2.x(), p2.y(), p3.x(), p3.y(), p4.x(), p4.y());
        break;
    }
}

void DrawPolygon(KXCanvas& canvas, int n, const QPoint* points, const QColor& colour, int width,
                 Qt::PenStyle style)
{
    if (n < 0 || !points)
        return;
    for (int i = 0; i < n; ++i)
        DrawLine(canvas, points[i], points[i + 1], colour, width, style);
    DrawLine(canvas, points[n], points[0], colour, width, style);
}

void RotatePt(QPoint centre, QPoint& point, double angle)
{
    if (angle == 0.0)
        return;
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    const double r = std::hypot(dx, dy);
    const double g = std::atan2(dy, dx) + angle;
    point = QPoint(centre.x() + RealToInt::roundHalfEvenToInt(r * std::cos(g)), centre.y() + RealToInt::roundHalfEvenToInt(r * std::sin(g)));
}

void DrawArrow(KXCanvas& canvas, int x0, int y0, double angle, int shaftWidth, int headWidth, int headBase,
               int tipDistance)
{
    QPoint p[8];
    p[0] = QPoint(x0 - shaftWidth / 2, y0);
    p[1] = QPoint(p[0].x() + shaftWidth, y0);
    p[2] = QPoint(p[1].x(), y0 - headBase);
    p[3] = QPoint(p[2].x() + (headWidth - shaftWidth) / 2, y0 - headBase);
    p[4] = QPoint(p[3].x() - headWidth / 2, y0 - tipDistance);
    p[5] = QPoint(p[4].x() - headWidth / 2, y0 - headBase);
    p[6] = QPoint(p[5].x() + (headWidth - shaftWidth) / 2, y0 - headBase);
    p[7] = QPoint(p[6].x(), y0);
    const QPoint base(x0, y0);
    for (QPoint& q : p)
        RotatePt(base, q, angle - M_PI / 2.0);
    const QPen pen = canvas.pen();
    DrawPolygon(canvas, 7, p, pen.color(), pen.width(), pen.style());
}

KXCanvas& SetPDFNewPage(KXPdfDocument& pdf, bool landscape, const KXFont& font)
{
    pdf.newPage(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    KXCanvas& canvas = pdf.canvas();
    canvas.setFont(KXFontMap::toQFont(font));
    canvas.setFontColor(KXFontMap::toQColor(font.color));
    return canvas;
}

QSize FitSizeToRect(int imageWidth, int imageHeight, const QRect& rect)
{
    if (imageWidth == 0 || imageHeight == 0)
        return QSize(0, 0);
    const double ratio = static_cast<double>(imageWidth) / imageHeight;
    const double rw = rect.width();
    const double rh = rect.height();
    if (rw / imageWidth >= rh / imageHeight)
        return QSize(RealToInt::truncToInt(rh * ratio), rect.height());
    return QSize(rect.width(), RealToInt::truncToInt(rw / ratio));
}

QRect FitRectToImage(int imageWidth, int imageHeight, const QRect& rect, bool stretch, bool centre,
                     bool proportional)
{
    if (imageWidth == 0 || imageHeight == 0)
        return QRect();
    QSize size(imageWidth, imageHeight);
    if (stretch)
        size = proportional ? FitSizeToRect(imageWidth, imageHeight, rect) : rect.size();
    int offX = 0;
    int offY = 0;
    if (centre) {
        offX = qMax(0, (rect.width() - size.width()) / 2);
        offY = qMax(0, (rect.height() - size.height()) / 2);
    }
    return QRect(rect.left() + offX, rect.top() + offY, size.width(), size.height());
}

void GetMaxVal(ActType kind, int count, const PointList& points, const PointList* companions,
               const BLC_array& creepFactors, const BLC_array& companionFactors, const BLC_array& factors,
               double& MaxVal, double& PeakVal, int& PeakDist)
{
    MaxVal = 0.0;
    PeakVal = 0.0;
    PeakDist = 0;
    const int cases = std::clamp(count, 0, 80);
    std::size_t c = 0; // the companion in step with the point
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PointRec& point = points[i];
        const PointRec* companion = companions && c < companions->size() ? &(*companions)[c] : nullptr;
        double total = 0.0;
        double second = 0.0;
        const double value = TotalPntActions(total, second, kind, companion, point, creepFactors,
                                             companionFactors, factors, cases, cases);
        MaxVal = std::max(MaxVal, std::abs(value));
        const ActionBlock& block = point.IntAct[kind];
        for (int n = 1; n <= cases; ++n) {
            if (block.Values[80 + n] > PeakVal) {
                PeakVal = block.Values[80 + n];
                PeakDist = std::abs(point.dist);
            }
        }
        if (companions && i + 1 < points.size()) {
            const int next = std::abs(points[i + 1].dist);
            ++c;
            while (c < companions->size() && std::abs((*companions)[c].dist) < next)
                ++c;
        }
    }
}

} // namespace NewKelvraGraf
