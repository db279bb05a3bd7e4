#include "legacy/KelvraCompOutput/KelvraCompPrintUnit.h"

#include "core/maths/KelvraCompMath.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/KelvraCompBorderUnit.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <QColor>
#include <QFont>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <list>

namespace KelvraCompPrintUnit {

namespace {

using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;

// Rounds to the nearest integer, halves to the even neighbour.
int roundEven(double v)
{
    const double r = std::nearbyint(v);
    if (!(r > -2147483647.0 && r < 2147483647.0))
        return 0;
    return static_cast<int>(r);
}

QStringList wordsOf(const QString& text)
{
    return text.split(u' ', Qt::SkipEmptyParts);
}

// Word n (1..) of a blank-separated text, empty when it has fewer.
QString wordAt(const QString& text, int n)
{
    return wordsOf(text).value(n - 1);
}

int intWord(const QString& text, int n)
{
    return KelvraCompString::Str_to_Int(wordAt(text, n));
}

// Entry i of a frame list, empty when the list has no such entry: frame
// numbers come from an outside file and are not trusted as indexes.
QString entryAt(const QStringList& list, int i)
{
    return i >= 0 && i < list.size() ? list.at(i) : QString();
}

void setPenOf(KXCanvas& c, const QColor& colour, int width, Qt::PenStyle style)
{
    QPen p = c.pen();
    p.setColor(colour);
    p.setWidth(width);
    p.setStyle(style);
    c.setPen(p);
}

void line(KXCanvas& c, int x1, int y1, int x2, int y2)
{
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

void setFontSize(KXCanvas& c, int points)
{
    QFont f = c.font();
    f.setPointSize(std::max(1, points));
    c.setFont(f);
}

void setBold(KXCanvas& c, bool bold, bool underline = false)
{
    QFont f = c.font();
    f.setBold(bold);
    f.setUnderline(underline);
    c.setFont(f);
}

// The frame drawing of one DrawTruss call: placed text rectangles and the
// joints still to number.
struct TrussState {
    KXCanvas& canvas;
    TKelvracompData& member;
    std::list<TRect> textRects;
    QStringList nodeLabels;
    int symbol = 0;
};

void AddNodeToList(QStringList& list, int joint, const QString& position)
{
    for (const QString& e : list)
        if (intWord(e, 1) == joint)
            return;
    list.append(QString::number(joint) + u' ' + position);
}

bool pointInRect(const QPoint& p, const TRect& r)
{
    return p.x() >= r.Left && p.x() < r.Right && p.y() >= r.Top && p.y() < r.Bottom;
}

// Whether a member line of the frame crosses an edge of the rectangle.
bool CheckCurrentLine(const QStringList& display, const TRect& r)
{
    const QPoint corners[4] = {{r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}};
    for (int i = 1; i < display.size(); ++i) {
        const QString& e = display.at(i);
        const QPoint a(intWord(e, 1), intWord(e, 2));
        const QPoint b(intWord(e, 3), intWord(e, 4));
        for (int k = 0; k < 4; ++k) {
            QPoint at;
            if (KelvraCompMath::HalfEvenRounding::FindLineCommonPoint(a, b, corners[k], corners[(k + 1) % 4], 0, at))
                return true;
        }
    }
    return false;
}

// Candidate p (1..8) of ring k around (x, y) for an anchor rectangle R.
TRect SetOutRect(const TRect& R, int x, int y, int g, int k, int p)
{
    const int Rw = R.Right - R.Left;
    const int Rh = R.Bottom - R.Top;
    TRect c = R;
    if (p == 1 || p == 2 || p == 8) {
        c.Left = x + g + (k - 1) * Rw;
        c.Right = x + g + k * Rw;
    } else if (p == 4 || p == 5 || p == 6) {
        c.Right = x - g - (k - 1) * Rw;
        c.Left = x - g - k * Rw;
    }
    if (p == 2 || p == 3 || p == 4) {
        c.Top = y - g - k * Rh;
        c.Bottom = y - g - (k - 1) * Rh;
    } else if (p == 6 || p == 7 || p == 8) {
        c.Top = y + g + (k - 1) * Rh;
        c.Bottom = y + g + k * Rh;
    }
    return c;
}

void PrintText(TrussState& st, const QString& text, int x, int y, bool avoid, bool box)
{
    KXCanvas& c = st.canvas;
    const int w = GetMyTextWidth(c, text);
    const int h = GetMyTextHeight(c, text);
    TRect R{x - w / 3, y - h / 3, x + w / 3, y + h / 3};
    const int g = h / 3;
    const int boxMargin = GetMyTextWidth(c, QStringLiteral("H")) / 3;
    if (box) {
        R.Left -= boxMargin;
        R.Top -= boxMargin;
        R.Right += boxMargin;
        R.Bottom += boxMargin;
    }
    TRect C = R;
    if (avoid) {
        const QStringList& display = st.member.GetFrameDisplayCo_OrdinatesList();
        bool found = false;
        for (int k = 1; k <= 2 && !found; ++k)
            for (int p = 1; p <= 8 && !found; ++p) {
                const TRect cand = SetOutRect(R, x, y, g, k, p);
                if (CheckCurrentLine(display, cand))
                    continue;
                const QPoint corners[4] = {
                    {cand.Left, cand.Top}, {cand.Right, cand.Top}, {cand.Right, cand.Bottom}, {cand.Left, cand.Bottom}};
                bool overlaps = false;
                for (const TRect& placed : st.textRects)
                    for (const QPoint& q : corners)
                        if (pointInRect(q, placed))
                            overlaps = true;
                if (!overlaps) {
                    C = cand;
                    found = true;
                }
            }
    }
    int tx = C.Left;
    int ty = C.Top;
    if (box) {
        const Qt::BrushStyle brush = c.brushStyle();
        c.setBrushStyle(Qt::NoBrush);
        c.rectangle(C.Left, C.Top, C.Right, C.Bottom);
        c.setBrushStyle(brush);
        tx += boxMargin / 2;
        ty += boxMargin / 2;
    }
    PrintLocRec at{tx, ty, 0, 0, 0};
    NewKelvraGraf::GotoTxy(c, at, text);
    st.textRects.push_back(R);
}

void triangle(KXCanvas& c, QPoint apex, QPoint b1, QPoint b2)
{
    line(c, apex.x(), apex.y(), b1.x(), b1.y());
    line(c, b1.x(), b1.y(), b2.x(), b2.y());
    line(c, b2.x(), b2.y(), apex.x(), apex.y());
}

void circle(KXCanvas& c, int x1, int y1, int x2, int y2)
{
    const Qt::BrushStyle brush = c.brushStyle();
    c.setBrushStyle(Qt::NoBrush);
    c.ellipse(x1, y1, x2, y2);
    c.setBrushStyle(brush);
}

void widenPen(KXCanvas& c, bool wider)
{
    QPen p = c.pen();
    p.setWidth(wider ? p.width() * 2 : std::max(1, p.width() / 2));
    c.setPen(p);
}

void yRollers(KXCanvas& c, int X, int Y, int d, int f, int q, int r)
{
    circle(c, X - f - q, Y + d, X - f + q, Y + d + r);
    circle(c, X + f - q, Y + d, X + f + q, Y + d + r);
}

void xRollers(KXCanvas& c, int X, int Y, int d, int f, int q, int r)
{
    circle(c, X + d, Y - f - q, X + d + r, Y - f + q);
    circle(c, X + d, Y + f - q, X + d + r, Y + f + q);
}

void DrawSupport(TrussState& st, const QString& restraint, int X, int Y, bool showNumbers)
{
    KXCanvas& c = st.canvas;
    auto flag = [&](int n) { return wordAt(restraint, n).trimmed() == u"1"; };
    const bool F1 = flag(2), F2 = flag(3), F4 = flag(5), F5 = flag(6);
    const int s = st.symbol;
    const int d = roundEven(2.0 * s / 3.0);
    const int q = s / 4;
    const int r = s / 2;
    const int f = d / 2;
    if (F1 && F2 && F4 && F5) { // DrawFullRestrained
        const int t = s / 6;
        const int h = roundEven(s / 3.0);
        widenPen(c, true);
        line(c, X + d, Y + t, X - d, Y + t);
        widenPen(c, false);
        for (int k = 0; k < 4; ++k) {
            const int x0 = X + d - k * h;
            line(c, x0, Y + t, x0 - h, Y + t + h);
        }
    } else if (F1 && F2 && !F4 && !F5) { // DrawPinJoint
        circle(c, X - q, Y, X + q, Y + r);
        triangle(c, {X, Y + r}, {X - d, Y + r + d}, {X + d, Y + r + d});
    } else if (!F1 && F2 && !F4 && !F5) { // DrawYRestrained
        triangle(c, {X, Y}, {X - d, Y + d}, {X + d, Y + d});
        yRollers(c, X, Y, d, f, q, r);
    } else if (F1 && !F2 && !F4 && !F5) { // DrawXRestrained
        triangle(c, {X, Y}, {X + d, Y - d}, {X + d, Y + d});
        xRollers(c, X, Y, d, f, q, r);
    } else if (!F1 && F2 && F4 && !F5) { // DrawFixedYOnly
        const int u = roundEven(s / 6.0);
        line(c, X - d, Y + d, X + d, Y + d);
        line(c, X + u, Y + d, X + u, Y);
        line(c, X - u, Y + d, X - u, Y);
        yRollers(c, X, Y, d, f, q, r);
    } else if (F1 && !F2 && !F4 && F5) { // DrawFixedXOnly
        const int u = roundEven(s / 6.0);
        line(c, X + d, Y - d, X + d, Y + d);
        line(c, X + d, Y + u, X, Y + u);
        line(c, X + d, Y - u, X, Y - u);
        xRollers(c, X, Y, d, f, q, r);
    } else if (!F1 && !F2 && F4 && F5) { // DrawFixedInRotationOnly
        const int W = GetMyTextWidth(c, QStringLiteral("W"));
        const int a = W / 3;
        widenPen(c, true);
        line(c, X - a - W, Y + a, X - a, Y + a);
        line(c, X - a, Y + a, X - a, Y + a + W);
        line(c, X - a - W, Y - a, X - a, Y - a);
        line(c, X - a, Y - a, X - a, Y - a - W);
        line(c, X + a + W, Y + a, X + a, Y + a);
        line(c, X + a, Y + a, X + a, Y + a + W);
        line(c, X + a + W, Y - a, X + a, Y - a);
        line(c, X + a, Y - a, X + a, Y - a - W);
        widenPen(c, false);
    }
    if (showNumbers) {
        QString number = wordAt(restraint, 1);
        number.remove(u' ');
        PrintLocRec at{X - GetMyTextWidth(c, number) / 2, Y + s, 0, 0, 0};
        NewKelvraGraf::GotoTxy(c, at, number);
        for (int k = 0; k < st.nodeLabels.size(); ++k)
            if (wordAt(st.nodeLabels.at(k), 1) == number) {
                st.nodeLabels.removeAt(k);
                break;
            }
    }
}

bool inList(const QStringList* list, int member)
{
    if (!list)
        return false;
    for (const QString& e : *list)
        if (KelvraCompString::Str_to_Int(e.trimmed()) == member)
            return true;
    return false;
}

// A highlight entry is a member number, or members joined by "~".
bool highlighted(const QStringList* list, int member)
{
    if (!list || member == 0)
        return false;
    for (const QString& e : *list) {
        const int n = KelvraCompString::Str_to_Int(e.trimmed());
        if (n != 0) {
            if (n == member)
                return true;
            continue;
        }
        for (const QString& part : e.split(u'~'))
            if (!part.trimmed().isEmpty() && KelvraCompString::Str_to_Int(part.trimmed()) == member)
                return true;
    }
    return false;
}

} // namespace

void SetPrintLocRec(const TRect& Rect, PrintLocRec& Loc)
{
    Loc.TopX = Rect.Left;
    Loc.TopY = Rect.Top;
    Loc.BotX = Rect.Right;
    Loc.BotY = Rect.Bottom;
    Loc.tab = 0;
}

bool NodeWithInZValue(int Joint, int ZValue, TKelvracompData& MemberData)
{
    const QStringList& joints = MemberData.GetFrameJointsList();
    if (Joint < 1 || Joint >= joints.size())
        return false;
    const QString z = wordAt(joints.at(Joint), 3);
    if (z.isEmpty())
        return false;
    const int Z = KelvraCompString::Str_to_Int(z);
    return static_cast<long long>(Z) >= static_cast<long long>(ZValue) - 10 &&
           static_cast<long long>(Z) <= static_cast<long long>(ZValue) + 10;
}

void DrawTruss(KXCanvas& Canvas, KXPdfDocument*, TKelvracompData& MemberData, const QStringList* HighlightMembers,
               const QStringList* AnalysedMembers, const TRect& Bounds, bool ShowNotes, bool ShowNumbers,
               bool CriticalNote, bool ColourByStress, const QString& DataPath, int ZValue)
{
    TrussState st{Canvas, MemberData, {}, {}, 0};
    const int dpi = Canvas.logicalDpiY();
    const int margin = NewKelvraGraf::SetPixelValue(50, dpi);
    PrintLocRec Loc{Bounds.Left + margin, 0, 0, 0, 0};
    const int savedSize = Canvas.font().pointSize();
    const QPen savedPen = Canvas.pen();
    setFontSize(Canvas, 6);
    st.symbol = std::min(GetMyTextWidth(Canvas, QStringLiteral("W")), (Bounds.Bottom - Bounds.Top) / 10);
    const int noteWidth = Bounds.Right - Bounds.Left - 2 * margin;

    const QStringList& display = MemberData.GetFrameDisplayCo_OrdinatesList();
    if (display.isEmpty()) {
        setBold(Canvas, true);
        Loc.TopY = Bounds.Top + margin;
        NewKelvraGraf::PrintNotes(QStringLiteral("Source file \"") + MemberData.GetFrameSourceFile(DataPath) +
                                      QStringLiteral("\" not found."),
                                  true, Canvas, noteWidth, Loc);
        setBold(Canvas, false);
    } else {
        const QStringList& factors = MemberData.GetFrameElementDesignStressFactors();
        for (int i = 1; i < display.size(); ++i) {
            const QString& e = display.at(i);
            const int J1 = intWord(e, 5);
            const int J2 = intWord(e, 6);
            if (!NodeWithInZValue(J1, ZValue, MemberData) || !NodeWithInZValue(J2, ZValue, MemberData))
                continue;
            const int x1 = intWord(e, 1), y1 = intWord(e, 2), x2 = intWord(e, 3), y2 = intWord(e, 4);
            AddNodeToList(st.nodeLabels, J1, QString::number(x1) + u' ' + QString::number(y1));
            AddNodeToList(st.nodeLabels, J2, QString::number(x2) + u' ' + QString::number(y2));
            Loc.TopY = std::max({Loc.TopY, y1, y2});
            const Qt::PenStyle style = AnalysedMembers && !inList(AnalysedMembers, i) ? Qt::DashLine : Qt::SolidLine;
            const int width =
                highlighted(HighlightMembers, i) ? std::max(2, NewKelvraGraf::SetPixelValue(6, dpi)) : 1;
            QColor colour = Qt::black;
            const QString factor = entryAt(factors, i).trimmed();
            if (ColourByStress && !factor.isEmpty()) {
                const double F = KelvraCompString::Str_to_Real(factor);
                colour = F < 0.8 ? QColor(Qt::green) : F >= 1.0 ? QColor(Qt::red) : QColor(Qt::blue);
            }
            setPenOf(Canvas, colour, width, style);
            line(Canvas, x1, y1, x2, y2);
            if (ShowNumbers)
                PrintText(st, QString::number(i), x1 + (x2 - x1) / 2, y1 + (y2 - y1) / 2, false, true);
        }
        setPenOf(Canvas, Qt::black, 1, Qt::SolidLine);
        for (const QString& restraint : MemberData.GetJointRestraints()) {
            const int joint = intWord(restraint, 1);
            for (int i = 1; i < display.size(); ++i) {
                const QString& e = display.at(i);
                const int J1 = intWord(e, 5);
                const int J2 = intWord(e, 6);
                if (J1 == joint && NodeWithInZValue(J1, ZValue, MemberData)) {
                    DrawSupport(st, restraint, intWord(e, 1), intWord(e, 2), ShowNumbers);
                    break;
                }
                if (J2 == joint && NodeWithInZValue(J2, ZValue, MemberData)) {
                    DrawSupport(st, restraint, intWord(e, 3), intWord(e, 4), ShowNumbers);
                    break;
                }
            }
        }
        if (ShowNumbers) {
            const QStringList labels = st.nodeLabels;
            for (const QString& l : labels) {
                const QString number = wordAt(l, 1);
                const int w = GetMyTextWidth(Canvas, number);
                const int h = GetMyTextHeight(Canvas, number);
                PrintText(st, number, intWord(l, 2) - w / 2, intWord(l, 3) - h, true, false);
            }
        }
        if (ShowNotes) {
            NewKelvraGraf::GotoTxy(Canvas, Loc, QString());
            NewKelvraGraf::GotoTxy(Canvas, Loc, QString());
            const QString note =
                (CriticalNote ? QStringLiteral("NOTE: Computations shown are for the critical members, as highlighted above.")
                              : QStringLiteral("NOTE: Computations shown are for the members highlighted above.")) +
                QStringLiteral(" Members not analysed as part of this mark are dashed.");
            NewKelvraGraf::PrintNotes(note, true, Canvas, noteWidth, Loc);
            if (MemberData.GetFrameZCo_Ordinates().size() > 1)
                NewKelvraGraf::PrintNotes(
                    QStringLiteral("Frame shown is the frame that contains the critical elememt designed as part of "
                                   "this mark (Z plane of ") +
                        QString::number(ZValue) +
                        QStringLiteral("). Element may have been designed from frames in different Z planes, but are "
                                       "not shown here. Refer to the frame summary for complete frame details."),
                    true, Canvas, noteWidth, Loc);
        }
    }
    QPen p = savedPen;
    p.setStyle(Qt::SolidLine);
    Canvas.setPen(p);
    setFontSize(Canvas, savedSize);
}

} // namespace KelvraCompPrintUnit
