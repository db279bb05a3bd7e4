/*
 * Lays out and prints member calculations, detailed calculations per load combination and frame
 * summaries on a printer, a PDF document or a bare canvas. A PrintLocRec carries the position:
 * text calls move it down and report the right edge in BotX, and each block starts where the last
 * one left it. Layouts are tried on a measuring canvas first, lowering the font or taking a new
 * page, then repeated on the output. PrintTarget holds the current canvas, which a new page
 * replaces. PrintOutResults_ loads and calculates each mark for SummaryPrinter, whose text comes
 * from NotesPrinter; TrussSummary prints frames, then their marks through PrintOutResults_.
 */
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
#include "core/controls/newkelvrawerr.h"
#include "core/load/LoadVariables.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "design/outputs/DesignOutputsService.h"
#include "design/outputs/KelvraCompMemberNotes.h"
#include "design/outputs/KelvraResults1.h"
#include "design/outputs/KelvraResults2.h"
#include "engine/driver/Restraints.h"
#include "model/loads/VeroziZadiData.h"
#include "model/loads/VeroziZadiModel.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/KelvraCompDeflectionProfiles.h"
#include "model/settings/KelvraCompSystemData.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "design/outputs/KelvraCompPDFUnit.h"
#include "design/outputs/KelvraDrawMemberandLoads.h"
#include "engine/driver/MemberCalculation.h"
#include "engine/loads/CombinationLabels.h"
#include "engine/loads/LoadTransfer.h"
#include "model/member/DynamicLoadDataLink.h"
#include "engine/driver/FrameDesignInfo.h"
#include "model/member/MemberFileMaintenance.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPaintDevice>

#include <QColor>
#include <QFont>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <numeric>

namespace KelvraCompPrintUnit {

namespace {

using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;

// Rounds to the nearest integer, halves to the even neighbour.
int roundEven(double v)
{
    // nearbyint follows the current floating-point rounding mode. In the default mode 2.5 gives 2,
    // 3.5 gives 4 and -2.5 gives -2, so sizes halved on both sides of a centre do not drift in one
    // direction.
    const double r = std::nearbyint(v);
    // The test is written as a negation so that NaN, for which each comparison is false, also ends
    // here. Without it the cast below would be undefined for NaN and for values beyond the range
    // of int; such input becomes 0 instead.
    if (!(r > -2147483647.0 && r < 2147483647.0))
        return 0;
    return static_cast<int>(r);
}

// Runs of blanks count as one separator, so "12  340   0" gives three words. Only the blank
// splits: a tab stays inside its word. The frame lists (members, joints, restraints, display
// lines) are all read through this split.
QStringList wordsOf(const QString& text)
{
    return text.split(u' ', Qt::SkipEmptyParts);
}

// Word n (1..) of a blank-separated text, empty when it has fewer.
QString wordAt(const QString& text, int n)
{
    // Words are counted from 1 but the list from 0. QStringList::value returns an empty string for
    // an index outside the list, so a short entry, or a word number of 0, gives an empty word
    // rather than a failed access.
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
    // The check comes before at(), which must not be called with an index outside the list. An
    // empty result runs on harmlessly through wordAt, which then yields empty words for each of
    // its fields.
    return i >= 0 && i < list.size() ? list.at(i) : QString();
}

// Works on a copy of the current pen and sets it back, so attributes not named here, such as cap
// and join style, stay as they were on the canvas.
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
    // QFont reports a point size of -1 when the font was sized in pixels, and it accepts no size
    // of 0 or less. The floor of 1 keeps the call valid when a saved size of that kind is put
    // back.
    f.setPointSize(std::max(1, points));
    c.setFont(f);
}

// Sets both attributes on each call. With the default argument an underline left by earlier text
// is cleared, so setBold(c, false) returns the canvas to plain text.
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
    // Entries read "joint x y", for example "7 120 340", with x and y in canvas units. DrawSupport
    // removes the joints it numbers itself, and what is left at the end of DrawTruss is numbered
    // there.
    QStringList nodeLabels;
    // The base size of the support symbols in canvas units. DrawTruss sets it once its small font
    // is chosen, since it is the width of "W" in that font, limited to a tenth of the drawing's
    // height.
    int symbol = 0;
    // every member line of the display list, whatever its plane, read once
    std::vector<std::pair<QPoint, QPoint>> memberLines;
};

// Appends a placed text's rectangle at the tail of the list.
void AddTextRec(TrussState& st, const TRect& R)
{
    st.textRects.push_back(R);
}

// Releases the rectangles of the texts placed in the drawing.
void DisposeTextRec(TrussState& st)
{
    st.textRects.clear();
}

void AddNodeToList(QStringList& list, int joint, const QString& position)
{
    // Several members meet at one joint, so the same joint is offered many times. The first
    // position is kept and the later ones are dropped, which leaves one label per joint and lets
    // DrawSupport stop after removing one entry.
    for (const QString& e : list)
        if (intWord(e, 1) == joint)
            return;
    list.append(QString::number(joint) + u' ' + position);
}

bool pointInRect(const QPoint& p, const TRect& r)
{
    // The left and top edges belong to the rectangle, the right and bottom edges do not. Two
    // rectangles that merely share an edge are therefore treated differently by side, and a
    // rectangle without width or height contains no point.
    return p.x() >= r.Left && p.x() < r.Right && p.y() >= r.Top && p.y() < r.Bottom;
}

// Whether a member line of the frame crosses an edge of the rectangle.
bool CheckCurrentLine(const std::vector<std::pair<QPoint, QPoint>>& members, const TRect& r)
{
    // The corners run round the rectangle, so corner k and corner (k + 1) % 4 are the ends of one
    // edge. The remainder closes the ring: for k = 3 the edge runs from the bottom left corner
    // back to the top left one.
    const QPoint corners[4] = {{r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}};
    for (const auto& [a, b] : members) {
        // a line wholly to one side of the rectangle crosses none of its edges
        if (std::max(a.x(), b.x()) < r.Left || std::min(a.x(), b.x()) > r.Right ||
            std::max(a.y(), b.y()) < r.Top || std::min(a.y(), b.y()) > r.Bottom)
            continue;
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
    // With y growing downwards the candidates are 1 right, 2 upper right, 3 above, 4 upper left, 5
    // left, 6 lower left, 7 below and 8 lower right. For a 30 by 12 rectangle at (100, 100) with g
    // = 4, candidate 2 of ring 1 spans 104..134 across and 84..96 down; in ring 2 it spans
    // 134..164 and 72..84. Candidates 1 and 5 keep the anchor's height, 3 and 7 its width.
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

// Writes text around the point (x, y). The anchor rectangle is centred there and measures two
// thirds of the text's width and height; box widens it by a margin and draws a frame round it.
// With avoid, the sixteen positions of two rings are tried from the inner ring outwards, and the
// first one that crosses no member line and has no corner in an earlier text's rectangle is taken.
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
    // The anchor itself is the fallback: when avoid is off, or when no candidate of the two rings
    // is free, the text is written over its own point instead of being left out.
    TRect C = R;
    if (avoid) {
        bool found = false;
        for (int k = 1; k <= 2 && !found; ++k)
            for (int p = 1; p <= 8 && !found; ++p) {
                const TRect cand = SetOutRect(R, x, y, g, k, p);
                // The member lines are tested before the placed texts, so a candidate lying across
                // a member is given up without the corner test.
                if (CheckCurrentLine(st.memberLines, cand))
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
        // The frame is drawn without a fill, as a filled rectangle would cover the member line the
        // number belongs to. The brush style is put back for whatever is drawn next.
        c.setBrushStyle(Qt::NoBrush);
        c.rectangle(C.Left, C.Top, C.Right, C.Bottom);
        c.setBrushStyle(brush);
        tx += boxMargin / 2;
        ty += boxMargin / 2;
    }
    // The position is a local record, so writing a label in the drawing does not move the location
    // at which the caller goes on with its running text.
    PrintLocRec at{tx, ty, 0, 0, 0};
    NewKelvraGraf::GotoTxy(c, at, text);
    AddTextRec(st, R);
}

void triangle(KXCanvas& c, QPoint apex, QPoint b1, QPoint b2)
{
    line(c, apex.x(), apex.y(), b1.x(), b1.y());
    line(c, b1.x(), b1.y(), b2.x(), b2.y());
    line(c, b2.x(), b2.y(), apex.x(), apex.y());
}

// The fill is switched off for the ellipse, so a roller or hinge drawn over other lines hides none
// of them, and the previous brush style is restored afterwards.
void circle(KXCanvas& c, int x1, int y1, int x2, int y2)
{
    const Qt::BrushStyle brush = c.brushStyle();
    c.setBrushStyle(Qt::NoBrush);
    c.ellipse(x1, y1, x2, y2);
    c.setBrushStyle(brush);
}

// Calls come in pairs, first with true and then with false, round the strokes that should be
// heavy. A width of 3 goes to 6 and back to 3; a width of 0 stays 0 when doubled and comes back as
// 1.
void widenPen(KXCanvas& c, bool wider)
{
    QPen p = c.pen();
    p.setWidth(wider ? p.width() * 2 : std::max(1, p.width() / 2));
    c.setPen(p);
}

// Two circles side by side under a support symbol, centred f to either side of X. For a symbol
// size of 24 the caller passes d = 16, f = 8, q = 6 and r = 12, so they span X-14..X-2 and
// X+2..X+14 across, and Y+16..Y+28 down. xRollers is the same pair turned to the right of the
// joint.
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

// Draws the symbol for one joint's restraints and, with showNumbers, its number. Word 1 of the
// entry is the joint and the following words are flags, of which words 2, 3, 5 and 6 choose the
// symbol. The cases exclude one another; a combination that matches none of them gets no symbol,
// but its number is still written.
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
        // Four hatch strokes, laid from the right end leftwards in steps of h. With a symbol size
        // of 24, d is 16 and h is 8, so they start at X+16, X+8, X and X-8 and the last ends at
        // X-16, the left end of the heavy line.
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
        // The number has just been written under the support, so the joint is taken off the list
        // of labels still due; otherwise DrawTruss would number it a second time. The loop ends at
        // the removal, because the list has shrunk and holds a joint once.
        for (int k = 0; k < st.nodeLabels.size(); ++k)
            if (wordAt(st.nodeLabels.at(k), 1) == number) {
                st.nodeLabels.removeAt(k);
                break;
            }
    }
}

// A missing list gives false. DrawTruss therefore tests the pointer itself before calling, so that
// without a list of analysed members all members are drawn solid rather than dashed.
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
    // An entry that converts to 0 is taken below as one that is not a plain number and is split at
    // "~". Member 0 is refused here so that such a conversion can never count as a match.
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

// TopX and TopY are where the next text goes, BotX and BotY the right and bottom limits.
// PrintCalcs calls this again before each trial and before the final print, because the layout it
// calls works on the same record and would otherwise start where the last one ended.
void SetPrintLocRec(const TRect& Rect, PrintLocRec& Loc)
{
    Loc.TopX = Rect.Left;
    Loc.TopY = Rect.Top;
    Loc.BotX = Rect.Right;
    Loc.BotY = Rect.Bottom;
    Loc.tab = 0;
}

// Tells whether a joint lies in the plane ZValue, within 10 units either way: for 3000 the joints
// from 2990 to 3010 count. Joint numbers are used directly as list indexes and entry 0 is not a
// joint, so valid numbers run from 1 to size - 1. A joint out of range or without a third word
// lies in no plane.
bool NodeWithInZValue(int Joint, int ZValue, TKelvracompData& MemberData)
{
    const QStringList& joints = MemberData.GetFrameJointsList();
    if (Joint < 1 || Joint >= joints.size())
        return false;
    const QString z = wordAt(joints.at(Joint), 3);
    if (z.isEmpty())
        return false;
    const int Z = KelvraCompString::Str_to_Int(z);
    // The sums are made in a wider type, since a ZValue near the limits of int would overflow when
    // 10 is added or taken away.
    return static_cast<long long>(Z) >= static_cast<long long>(ZValue) - 10 &&
           static_cast<long long>(Z) <= static_cast<long long>(ZValue) + 10;
}

// Draws the frame members whose two joints lie in the plane ZValue, then supports, joint numbers
// and notes. The display list already holds canvas coordinates, so the caller must run
// CalculateFrameDisplayCo_Ordinates for the same Bounds beforehand, as drawFrame and plane do. A
// list index is the member number throughout: for the display lines, the stress factors, the
// highlights and the printed numbers.
void DrawTruss(KXCanvas& Canvas, KXPdfDocument*, TKelvracompData& MemberData, const QStringList* HighlightMembers,
               const QStringList* AnalysedMembers, const TRect& Bounds, bool ShowNotes, bool ShowNumbers,
               bool CriticalNote, bool ColourByStress, const QString& DataPath, int ZValue)
{
    TrussState st{Canvas, MemberData, {}, {}, 0, {}};
    const int dpi = Canvas.logicalDpiY();
    const int margin = NewKelvraGraf::SetPixelValue(50, dpi);
    // TopY starts at 0 and is pushed down by each member drawn, so that it ends at the lowest
    // point of the drawing. The notes are then written below that point.
    PrintLocRec Loc{Bounds.Left + margin, 0, 0, 0, 0};
    const int savedSize = Canvas.font().pointSize();
    const QPen savedPen = Canvas.pen();
    setFontSize(Canvas, 6);
    // The symbol size depends on the font set on the line before. The tenth of the height keeps
    // supports in proportion when the drawing is low.
    st.symbol = std::min(GetMyTextWidth(Canvas, QStringLiteral("W")), (Bounds.Bottom - Bounds.Top) / 10);
    const int noteWidth = Bounds.Right - Bounds.Left - 2 * margin;

    const QStringList& display = MemberData.GetFrameDisplayCo_OrdinatesList();
    // Entry 0 is not a member line, so reading starts at 1. Words 1 to 4 of an entry are the two
    // end points, words 5 and 6 the joint numbers at these ends.
    for (int i = 1; i < display.size(); ++i) {
        const QString& e = display.at(i);
        st.memberLines.emplace_back(QPoint(intWord(e, 1), intWord(e, 2)), QPoint(intWord(e, 3), intWord(e, 4)));
    }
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
            // Both ends must be in the plane. A member that leaves it is skipped, and since its
            // joints are entered in the label list only after this test, they get no number on its
            // account.
            if (!NodeWithInZValue(J1, ZValue, MemberData) || !NodeWithInZValue(J2, ZValue, MemberData))
                continue;
            const int x1 = intWord(e, 1), y1 = intWord(e, 2), x2 = intWord(e, 3), y2 = intWord(e, 4);
            AddNodeToList(st.nodeLabels, J1, QString::number(x1) + u' ' + QString::number(y1));
            AddNodeToList(st.nodeLabels, J2, QString::number(x2) + u' ' + QString::number(y2));
            Loc.TopY = std::max({Loc.TopY, y1, y2});
            // Dashes mark members that the list of analysed members does not name. The text of the
            // note under the drawing explains them, so the two have to agree.
            const Qt::PenStyle style = AnalysedMembers && !inList(AnalysedMembers, i) ? Qt::DashLine : Qt::SolidLine;
            // A highlighted member is at least 2 units wide whatever the resolution, so it still
            // stands out from the width of 1 of the others on a coarse device.
            const int width =
                highlighted(HighlightMembers, i) ? std::max(2, NewKelvraGraf::SetPixelValue(6, dpi)) : 1;
            QColor colour = Qt::black;
            const QString factor = entryAt(factors, i).trimmed();
            if (ColourByStress && !factor.isEmpty()) {
                const double F = KelvraCompString::Str_to_Real(factor);
                // A factor below 0.8 is green, from 0.8 up to but not including 1.0 blue, and from
                // 1.0 red: 0.79 is green, 0.80 blue and 1.00 red. A member without a factor stays
                // black.
                colour = F < 0.8 ? QColor(Qt::green) : F >= 1.0 ? QColor(Qt::red) : QColor(Qt::blue);
            }
            setPenOf(Canvas, colour, width, style);
            line(Canvas, x1, y1, x2, y2);
            // The number goes to the middle of the member in a box, without looking for a free
            // place, because moved away it could be read as the number of a neighbouring member.
            if (ShowNumbers)
                PrintText(st, QString::number(i), x1 + (x2 - x1) / 2, y1 + (y2 - y1) / 2, false, true);
        }
        setPenOf(Canvas, Qt::black, 1, Qt::SolidLine);
        for (const QString& restraint : MemberData.GetJointRestraints()) {
            const int joint = intWord(restraint, 1);
            // A joint usually ends several members. The first display line that has it at either
            // end gives its canvas position, and the loop stops there so that the support is drawn
            // once. A joint outside the plane finds no line and gets no symbol.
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
        // Only joints without a support symbol are still in the list here. Their numbers are
        // placed after all members and supports, and may move to a free place around the joint.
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
    // The pen, solid in any case, and the font size go back to what they were at the start, so the
    // caller's text after the drawing keeps its look.
    QPen p = savedPen;
    p.setStyle(Qt::SolidLine);
    Canvas.setPen(p);
    setFontSize(Canvas, savedSize);
    DisposeTextRec(st);
}


namespace {

using namespace Kelvracompsystemdatadlg;

constexpr MaterialCodeTypeSet mct = mct_Australia;
constexpr int MaxLoads = 100;   // entries of a member's load list
const QString CRLF = QStringLiteral("\r\n");

QString fixed(double v, int decimals)
{
    return QString::number(v, 'f', decimals);
}

// The calculation notes of one call of DisplayPrinterNotes: the print
// location shared by its blocks and the objects they read.
class NotesPrinter {
public:
    // The constructor binds references to the member, the calculation and the settings by
    // dereferencing the pointers. DisplayPrinterNotes checks the three for null before it builds
    // the object; anyone else creating one has to do the same.
    NotesPrinter(KXCanvas& canvas, KXPdfDocument* pdf, const PrintLocRec& area, LoadAxis axis,
                 const TPrintObjects& o, TNotesLayout& layout)
        : c(canvas), pdf(pdf), area(area), axis(axis), o(o), m(*o.MemberData), calc(*o.CalcData),
          settings(*o.SystemData), layout(layout)
    {
    }

    PrintLocRec run(bool printHeader, bool printAdopt, bool twoColumns, bool& allPassed);

private:
    // Measured anew on each call, not stored, because the blocks change font size and weight as
    // they go. A stored width would belong to an earlier font.
    int W() const { return GetMyTextWidth(c, QStringLiteral("W")); }
    int H() const { return GetMyTextHeight(c, QStringLiteral("H")); }
    int HW() const { return GetMyTextWidth(c, QStringLiteral("H")); }
    void halfLine() { loc.TopY += static_cast<int>(0.5 * GetMyTextHeight(c, QStringLiteral("i"))); }
    // Sets bold, underline and strike-out together, so style(false) clears all three. A block that
    // underlines or strikes text need not remember what it has switched on.
    void style(bool bold, bool underline = false, bool strike = false)
    {
        QFont f = c.font();
        f.setBold(bold);
        f.setUnderline(underline);
        f.setStrikeOut(strike);
        c.setFont(f);
    }
    void say(const QString& text, const QString& align = QString())
    {
        NewKelvraGraf::GotoTxy(c, loc, text, align);
    }
    // Leaves the font plain after the heading, so the lines that follow need no reset of their
    // own.
    void heading(const QString& text, bool underline = false)
    {
        style(true, underline);
        say(text);
        style(false);
    }
    void wrap(const QString& text, int width) { NewKelvraGraf::PrintNotes(text, true, c, width, loc); }

    // A column of a column-wise table: its header rows and entries.
    struct Column {
        QStringList rows;
        int headerRows = 1;
        bool headerBold = true;
        bool headerUnderline = false;
        bool allBold = false;
        // Counted from the first row after the heading rows, not from row 0. A column without
        // entries here, or with fewer than it has rows, leaves the remaining rows unstruck.
        QList<bool> strike;   // per row, entries only
    };
    void table(const QList<Column>& columns, int gap);

    QString distance(double v) const { return GetDistanceString(settings, v); }
    QString force(double v) const { return GetForceString(settings, v); }

    void headingBlock();
    void SetRestraintString();
    bool AxialLoadsFound();
    void sectionProperties(int textLeft);
    void userVariables();
    void wind();
    void DisplayCurrentAxis();
    bool DisplayCurrentAxisLoads(LoadAxis loadAxis, TDynamicLoadData* data);
    void ShowCombinationFactors(TDynamicLoadData& data, const QString& design);
    void udlList(LoadAxis loadAxis);
    QString magnitudeCell(LoadAxis loadAxis, int i);
    void combinationFactors(LoadAxis loadAxis);
    void actions(bool& allPassed);
    void adopt(bool& allPassed, bool twoColumns);
    QString SetWithCautionStr();
    QString SetResultStr(const CritRec& crit);
    void bearings();
    int notesWidth(bool twoColumns) const;

    KXCanvas& c;
    KXPdfDocument* pdf;
    PrintLocRec area;
    LoadAxis axis;
    const TPrintObjects& o;
    TKelvracompData& m;
    TKelvraCompCalcData& calc;
    const TKelvraSystemData& settings;
    // Shared with the caller in both directions. The caller sets whether loads and actions move to
    // the side, and where that side begins; the run reports the tops of the load table and the
    // actions, and how far loads and results reach. SummaryPrinter reads those from a measuring
    // run and decides with them how to print.
    TNotesLayout& layout;

    PrintLocRec loc;
    // The load data of the axis being printed, taken over in run. It may be null when the
    // calculation holds none, so each block that uses it tests it first.
    TDynamicLoadData* dyn = nullptr;
    TMemData* mem = nullptr;
    bool analyseOnly = false;
    bool bracketsShown = false;
    // True while the heading "NOTES" is still owed. Bearings, standard notes and the member's own
    // notes may each be missing, so whichever comes first prints the heading and clears this.
    bool notesPending = false;
    int textColumn = 0;
    TRect picture;
};

// Prints a table column by column, so each column is as wide as its own widest cell and no widths
// are needed beforehand. A column starting at 100 whose widest cell ends at 140 puts the next at
// 150 for a gap of 10. Afterwards the location is back at the left edge, below the longest column,
// with BotX at least the table's right edge.
void NotesPrinter::table(const QList<Column>& columns, int gap)
{
    const int left = loc.TopX;
    const int top = loc.TopY;
    int bottom = top;
    int x = left;
    int right = loc.BotX;
    for (const Column& col : columns) {
        loc.TopX = x;
        loc.TopY = top;
        loc.BotY = top;
        int colRight = x;
        for (qsizetype r = 0; r < col.rows.size(); ++r) {
            const bool header = r < col.headerRows;
            // Negative for heading rows. The strike list is consulted from 0 upwards only, which
            // keeps headings unstruck even when the first entry is struck.
            const int entry = static_cast<int>(r) - col.headerRows;
            const bool strike = !header && entry >= 0 && entry < col.strike.size() && col.strike.at(entry);
            style(col.allBold || (header && col.headerBold), header && col.headerUnderline, strike);
            PrintLocRec row = loc;
            // BotX is cleared for each cell, so that what comes back is the right edge of this
            // cell alone. Columns are compared through colRight, not through the shared location.
            row.BotX = 0;
            NewKelvraGraf::GotoTxy(c, row, col.rows.at(r));
            colRight = std::max(colRight, row.BotX);
            loc.TopY = row.TopY;
            loc.BotY = row.BotY;
        }
        style(false);
        bottom = std::max(bottom, loc.TopY);
        right = std::max(right, colRight);
        x = colRight + gap;
    }
    loc.TopX = left;
    loc.TopY = bottom;
    loc.BotY = bottom;
    loc.BotX = std::max(loc.BotX, right);
}

// Writes the restraint line or lines under the member's size. Without discrete locations the
// spacings come from the calculation's values for the current axis. With them, the top is
// described by its bridging, else by its listed locations, else by offsets and spacings; the
// bottom has just the first two forms.
void NotesPrinter::SetRestraintString()
{
    TRestraintData& r = m.GetRestraintsXAxis();
    if (!r.SetRestraintatdescretelocations) {
        VariablesArray values = calc.GetRazadoDozOesignVals();
        TResData res;
        Restraints::SetRestraintData(values, res, axis, m, false);
        say(QStringLiteral("Top Restraint at ") + QString::number(res.TopRest_) + QStringLiteral(" mm c/c") +
            QStringLiteral(", Bottom Restraint at ") + QString::number(res.BotRest_) + QStringLiteral(" mm c/c"));
        return;
    }
    auto bridging = [](const QString& lead, const TPurlinBridgingRecord& b) {
        QString t = lead + b.BridgingDetailsTo + QStringLiteral(" bridging loctations, ") +
                    QString::number(b.NumberOfBridging) + QStringLiteral(" bridging locations");
        if (b.BridgingDetailsTo == u"LYSAGHT" && b.SpansAreLapped)
            t += QStringLiteral(", spans are lapped");
        return t;
    };
    if (r.TopUsingPurlinBridging)
        say(bridging(QStringLiteral("Top Restraints at "), r.TopPurlinBridgingRecord));
    else if (!r.TopAdditional.isEmpty())
        say(QStringLiteral("Top Restraints at ") + r.TopAdditional);
    else
        say(QStringLiteral("Top Restraints calculated with a left offset = ") + QString::number(r.TopLeftOffSet) +
            QStringLiteral(", left spacing = ") + QString::number(r.TopLeftEndSpacing) +
            QStringLiteral(", interna; spacing = ") + QString::number(r.TopInternalSpacing) +
            QStringLiteral(", right spacing = ") + QString::number(r.TopRightEndSpacing) +
            QStringLiteral(", right offset = ") + QString::number(r.TopRightOffSet));
    if (r.BottomUsingPurlinBridging)
        say(bridging(QStringLiteral("Bottom Restraints at "), r.BottomPurlinBridgingRecord));
    else
        say(QStringLiteral("Bottom Restraints at ") + r.BottomAdditional);
}

// Looks for a load of type "A", which makes headingBlock add the column restraint line. A member
// with the base-load structure is searched in the current axis' load data; any other in the load
// lists of both axes, whichever axis is being printed.
bool NotesPrinter::AxialLoadsFound()
{
    if (m.GetUseKelvraDLDLoadStructure()) {
        if (!dyn)
            return false;
        for (int i = 1; i <= dyn->GetNumOfBaseLoadCases(); ++i)
            if (dyn->GetBaseTyp(i).trimmed() == u"A")
                return true;
        return false;
    }
    for (LoadAxis a : {LA_Xaxis_, LA_Yaxis_}) {
        // The count is held within 0..MaxLoads before it drives an index, so a number stored with
        // the member that is too large cannot lead past the end of the load list.
        const int n = std::clamp(m.GetNumberOfLoads(a), 0, MaxLoads);
        for (int i = 1; i <= n; ++i)
            if (m.GetLoadArrayRec(a, i).LR_LType.toQString().trimmed() == u"A")
                return true;
    }
    return false;
}

void NotesPrinter::sectionProperties(int)
{
    const QChar mat = m.Getmat();
    TTimberProp* t = o.TimberProp;
    TSteelProp* s = o.SteelProp;
    const TTimberRecord& tr = m.GetTimberRecord();
    // Prints a title and two lists side by side. The first list fixes the widest line, the second
    // starts gapWidth to its right and back at the top. The location then continues below the
    // first list, so the first list must be at least as long as the second; otherwise the text
    // that follows would run into the second. The calls below keep to 4 and 3, 3 and 2, and 2 and
    // 1 lines.
    auto twoColumns = [&](const QString& title, const QStringList& first, const QStringList& second, int gapWidth,
                          bool aligned) {
        style(true);
        say(title);
        style(false);
        const int left = loc.TopX;
        const int top = loc.TopY;
        for (qsizetype i = 0; i < first.size(); ++i)
            say(first.at(i), !aligned ? QString() : i == 0 ? QStringLiteral("|=") : QStringLiteral("="));
        const int below = loc.TopY;
        const int right = loc.BotX;
        if (!second.isEmpty()) {
            loc.TopX = right + gapWidth;
            loc.TopY = top;
            loc.BotY = top;
            for (qsizetype i = 0; i < second.size(); ++i)
                say(second.at(i), !aligned ? QString() : i == 0 ? QStringLiteral("|=") : QStringLiteral("="));
        }
        loc.TopX = left;
        loc.TopY = below;
        loc.BotY = below;
    };
    // A material whose property object was not supplied prints no section block at all, as the
    // figures come from that object and not from the member.
    if (mat == u'T' && t) {
        if (t->GetManufactured()) {
            style(true);
            say(QStringLiteral("Section Properties"));
            style(false);
            say(QStringLiteral("Depth = ") + QString::number(t->GetManDepth()) + QStringLiteral(" mm"));
            say(QStringLiteral("Flange Width = ") + QString::number(t->GetManFlangeWidth()) + QStringLiteral(" mm"));
            say(QStringLiteral("Max Moment = ") + GetMomentString(settings, t->GetManMomentMax(tr.NumberOf)) +
                QStringLiteral(" kN.m"));
            say(QStringLiteral("Max Shear = ") + force(t->GetManShearMax(tr.NumberOf)) + QStringLiteral(" kN"));
            // the capacity factors of a member designed in limit states (its
            // own choice, defaulting to the design settings')
            if (mem && mem->UseLS_) {
                say(QStringLiteral("Capacity Factor CHI for shear = ") +
                    fixed(t->GetManChiShear(mem->StructuralApplication), 2));
                say(QStringLiteral("Capacity Factor CHI for bending = ") +
                    fixed(t->GetManChiBending(mem->StructuralApplication), 2));
            }
        } else {
            twoColumns(QStringLiteral("Section Properties"),
                       {QStringLiteral("CSA = ") + GetAreaString(settings, t->GetCSA()) + QStringLiteral(" mm^2^"),
                        QStringLiteral("Zxx = ") + GetInertiaString(settings, t->GetZxx() / 1000.0) +
                            QStringLiteral("x10^3^ mm^3^"),
                        QStringLiteral("Ixx = ") + GetInertiaString(settings, t->GetIxx() / 1000000.0) +
                            QStringLiteral("x10^6^ mm^4^"),
                        QStringLiteral("R =") + QString::number(t->GetPreCamber()) +
                            QStringLiteral(" m (Pre camber radius)")},
                       {QStringLiteral("Fb = ") + GetStressString(settings, t->GetFb()) + QStringLiteral(" MPa"),
                        QStringLiteral("E = ") + GetStressString(settings, t->GetE()) + QStringLiteral(" MPa"),
                        QStringLiteral("J2 = ") + t->GetJ2()},
                       4 * HW(), true);
        }
        // A depth of 0 stands for a member without a crossing member, so the block is left out.
        if (m.GetCrossDepth() != 0)
            twoColumns(QStringLiteral("Crossing Member Properties"),
                       {QStringLiteral("Depth = ") + QString::number(m.GetCrossDepth()) + QStringLiteral("mm"),
                        QStringLiteral("Width = ") + QString::number(m.GetCrossWidth()) + QStringLiteral("mm"),
                        QStringLiteral("Spacing = ") + QString::number(m.GetCrossSpacing()) + QStringLiteral("mm")},
                       {QStringLiteral("Location = ") + QString::number(m.GetCrossLocation()),
                        QStringLiteral("Grade = ") + m.GetCrossGrade()},
                       3 * W(), false);
        const QStringList spans = wordsOf(m.GetBM_lengthXAxis());
        // A negative first or last span marks an overhang: "-600 3000" has one on the left. The
        // fascia block belongs to such an end, so it needs both a fascia depth other than 0 and a
        // cantilever.
        const bool cantilever = !spans.isEmpty() && (KelvraCompString::Str_to_Real(spans.first()) < 0 ||
                                                     KelvraCompString::Str_to_Real(spans.last()) < 0);
        if (KelvraCompString::Str_to_Real(tr.FaciaDepth) != 0.0 && cantilever)
            twoColumns(QStringLiteral("Facia Properties"),
                       {QStringLiteral("Depth = ") + tr.FaciaDepth + QStringLiteral("mm"),
                        QStringLiteral("Width = ") + tr.FaciaWidth + QStringLiteral("mm")},
                       {QStringLiteral("Grade = ") + tr.FaciaGrade}, 3 * W(), false);
    } else if (mat == u'S' && s) {
        twoColumns(QStringLiteral("Section Properties"),
                   {QStringLiteral("CSA = ") + GetAreaString(settings, s->GetSD_csa()) + QStringLiteral(" mm^2^"),
                    QStringLiteral("Ixx = ") + GetInertiaString(settings, s->GetSD_Ixx() / 1000000.0) +
                        QStringLiteral("x10^6^ mm^4^"),
                    QStringLiteral("Zxx = ") + GetInertiaString(settings, s->GetSD_Zxx() / 1000.0) +
                        QStringLiteral("x10^3^ mm^3^"),
                    QStringLiteral("Iyy = ") + GetInertiaString(settings, s->GetSD_Iyy() / 1000000.0) +
                        QStringLiteral("x10^6^ mm^4^")},
                   {QStringLiteral("Zyy = ") + GetInertiaString(settings, s->GetSD_Zyy() / 1000.0) +
                        QStringLiteral("x10^3^ mm^3^"),
                    QStringLiteral("Fy = ") + GetStressString(settings, s->GetGradeValues()) + QStringLiteral(" MPa"),
                    QStringLiteral("E = ") + GetStressString(settings, s->Getsd_ymod()) + QStringLiteral(" MPa")},
                   4 * HW(), true);
    }
}

// Lists the user's own dimension variables and then the load variables. The slots may hold other
// kinds of variables as well, so a code range picks out the ones for each list. The heading waits
// for the first match, so a member without any gets neither heading nor gap.
void NotesPrinter::userVariables()
{
    bool first = true;
    for (int i = 1; i <= 18; ++i) {
        const int code = m.GetVariableArrayCode(i);
        if (!((code >= 4 && code <= 13) || (code >= 62 && code <= 71)))
            continue;
        if (first) {
            halfLine();
            heading(QStringLiteral("User Defined Variables"), true);
            first = false;
        }
        const int unit = m.GetVariableArrayUnits(i);
        const double v = m.GetVariableArrayvalue(i);
        // The unit number selects both the number format and the unit name printed after it: 0 an
        // angle with one decimal, 1 and 3 a length, the rest an area. A unit outside 0..4 prints
        // no name, which keeps the lookup inside the table.
        const QString value = unit == 0               ? fixed(v, 1)
                              : unit == 1 || unit == 3 ? distance(v)
                                                       : GetAreaString(settings, v);
        static const char* const units[] = {"degrees", "mm", "mm^2", "m", "m^2"};
        say(m.GetVariableArrayDescription(i) + QStringLiteral(" [") +
            LoadVariables::variableName(m.GetVariableArrayCode(i)) + QStringLiteral("] = ") + value + u' ' +
            QString::fromLatin1(unit >= 0 && unit <= 4 ? units[unit] : ""));
    }
    first = true;
    for (int i = 1; i <= 8; ++i) {
        const int code = m.GetLoadVariableArrayCode(i);
        if (!((code >= 17 && code <= 32) || (code >= 72 && code <= 74)))
            continue;
        if (first) {
            halfLine();
            heading(QStringLiteral("User Defined Load Variables"), true);
            first = false;
        }
        const int unit = m.GetLoadVariableArrayUnits(i);
        static const char* const units[] = {"kPa", "kN", "kg/m^2"};
        say(m.GetLoadVariableArrayDescription(i) + QStringLiteral(" [") +
            LoadVariables::variableName(m.GetLoadVariableArrayCode(i)) + QStringLiteral("] = ") +
            force(m.GetLoadVariableArrayvalue(i)) + u' ' +
            QString::fromLatin1(unit >= 0 && unit <= 2 ? units[unit] : ""));
    }
}

// Prints the wind speeds and pressure coefficients that are not 0. When all three speeds are 0
// nothing is printed, the coefficients included, since they are listed below the speeds they go
// with.
void NotesPrinter::wind()
{
    const double speeds[3] = {m.GetWSS(), m.GetWSP(), m.GetWSU()};
    if (speeds[0] == 0.0 && speeds[1] == 0.0 && speeds[2] == 0.0)
        return;
    halfLine();
    heading(QStringLiteral("Selected Wind Speeds"), true);
    const QChar sub = NewKelvraGraf::SubscriptMark;
    const char letters[3] = {'s', 'p', 'u'};
    QStringList parts;
    for (int k = 0; k < 3; ++k)
        if (speeds[k] != 0.0)
            parts.append(QStringLiteral("V") + sub + QChar::fromLatin1(letters[k]) + u' ' + sub +
                         QStringLiteral(" = ") + fixed(speeds[k], 0) + QStringLiteral(" m/s"));
    say(parts.join(QStringLiteral(", ")));
    // Coefficients of 0 are left out, but the others keep their own number: values of 0, 0.7, 0
    // and -0.3 print as "Cpt2 = 0.70, Cpt4 = -0.30". A row with all four at 0 prints nothing.
    auto coefficients = [&](const QString& lead, const double (&v)[4]) {
        QStringList items;
        for (int k = 0; k < 4; ++k)
            if (v[k] != 0.0)
                items.append(QStringLiteral("Cpt") + QString::number(k + 1) + QStringLiteral(" = ") + fixed(v[k], 2));
        if (!items.isEmpty())
            say(lead + items.join(QStringLiteral(", ")));
    };
    const double nonCyclonic[4] = {m.GetCPT1NonCyc(), m.GetCPT2NonCyc(), m.GetCPT3NonCyc(), m.GetCPT4NonCyc()};
    const double cyclonic[4] = {m.GetCPT1Cyc(), m.GetCPT2Cyc(), m.GetCPT3Cyc(), m.GetCPT4Cyc()};
    coefficients(QStringLiteral("Non Cyclonic co-eff. "), nonCyclonic);
    coefficients(QStringLiteral("Cyclonic co-eff. "), cyclonic);
}

// Prints the mark, the section picture with the size, length and restraints to its right, the
// section properties, then variables and wind. The mark line runs across the full width and is
// printed first, as the picture's top is taken from where that line ends.
void NotesPrinter::headingBlock()
{
    const int size = c.font().pointSize();
    QFont f = c.font();
    f.setPointSize(size + 2);
    f.setBold(true);
    c.setFont(f);
    c.setFontColor(Qt::black);
    wrap(QStringLiteral("Mark : ") + m.GetBM_Mark().left(15) + QStringLiteral("   ") + m.GetDescription(),
         area.BotX - loc.TopX);
    f.setPointSize(size);
    f.setBold(false);
    c.setFont(f);

    const int h = H();
    // Five text heights wide and seven high, so the picture shrinks with the font when a smaller
    // size is tried. The rectangle is reserved even when only loads are analysed and no picture is
    // drawn.
    picture = TRect{loc.TopX, loc.TopY, loc.TopX + 5 * h, loc.TopY + 7 * h};
    if (!analyseOnly)
        KelvraResults2::DrawMemberXSection(mct, c, m, o.SteelProp, o.TimberProp, m.GetXSectPath() + m.GetXSectFName(),
                                           o.DataPath, QRect(QPoint(picture.Left, picture.Top),
                                                             QPoint(picture.Right, picture.Bottom)),
                                           u'P', m.Getmat(), pdf);
    textColumn = picture.Right + W();
    loc.TopX = textColumn;
    QString size_;
    KelvraResults1::SetSizeString(mct, m.GetBeamDataRecord(), o.DataPath, size_);
    QString text = analyseOnly ? QStringLiteral("Analyse ") : QStringLiteral("Try ") + size_;
    if (!analyseOnly && m.GetMemberRotation() != 0.0)
        text += QStringLiteral(" rotated ") + fixed(m.GetMemberRotation(), 1) + QStringLiteral("^0^");
    if (m.GetImportFrame()) {
        say(text);
        say(QStringLiteral("for the following group of MULTIFRAME members."));
        say(m.GetFrameElementsToDesign());
        say(QStringLiteral("(groups seperated by ,  negative number indicates restraints have been reversed)"));
        // The text collected so far has already been printed three lines up, so the variable is
        // used again for the source line, which the shared call after the branches prints.
        text = QStringLiteral("Source file : ") + m.GetFrameSourceFile(settings.GetLastDataPath());
    } else {
        text += QStringLiteral(" for length = ") + m.GetBM_lengthXAxis();
        const double pitch = mem ? mem->Pitch_ : 0.0;
        if (pitch != 0.0) {
            text += QStringLiteral(" (Plan Length)");
            say(text);
            text = QStringLiteral("Actual Length = ");
            // The lengths are plan lengths, and the length along the slope is the plan length
            // divided by the cosine of the pitch: 3000 at 60 degrees gives 6000. Each span is
            // converted on its own, so a cantilever keeps its negative sign.
            const double cosine = std::cos(pitch * M_PI / 180.0);
            for (const QString& w : wordsOf(m.GetBM_lengthXAxis()))
                text += distance(KelvraCompString::Str_to_Real(w) / cosine) + u' ';
        }
        if (m.GetSpacing() != 0) {
            say(text);
            text = QStringLiteral("at spacing of ") + QString::number(m.GetSpacing()) + QStringLiteral(" mm c/c max.");
        }
    }
    say(text);
    if (analyseOnly) {
        loc.TopY += H() / 3;
    } else {
        SetRestraintString();
        if (m.GetRestraintsXAxis().RetraintsAtPointsofCFSelect)
            say(QStringLiteral("Restraints considered at points of contraflexure."));
        if (AxialLoadsFound())
            say(KelvraCompMemberNotes::SetColumnRestraintString(calc.GetRazadoDozOesignVals(), axis, m));
        halfLine();
        sectionProperties(loc.TopX);
        // When the text beside the picture is shorter than the picture, the location is moved
        // below it, so that the variables and loads that follow do not run into it.
        loc.TopY = std::max(loc.TopY, picture.Bottom + H() / 3);
    }
    loc.TopX = textColumn;
    userVariables();
    wind();
}

// Prints the strength combinations as a grid: one row per combination, one column per base load,
// then a column for system or duration factors. A factor of 0 shows as "-". In limit states a
// serviceability factor that differs is added in brackets, for example "1.20 (0.70)", and the
// explanation of the brackets is printed if at least one was needed.
void NotesPrinter::ShowCombinationFactors(TDynamicLoadData& data, const QString& design)
{
    layout.LoadTableTop = loc.TopY;
    const int left = loc.TopX;
    heading(QStringLiteral("Load Combinations For Strength"));
    const bool ls = mem && mem->UseLS_;
    const int N = data.GetNumOfCombinations(ls, false);
    bool bracket = false;
    QList<Column> cols;
    Column first;
    first.headerRows = 2;
    first.rows = {QString(), QString()};
    for (int k = 1; k <= N; ++k)
        first.rows.append(QString::number(k));
    cols.append(first);
    for (int i = 1; i <= data.GetNumOfBaseLoadCases(); ++i) {
        Column col;
        col.headerRows = 2;
        col.rows = {i == 1 ? QStringLiteral("Base Loads") : QString(), QString::number(i)};
        for (int k = 1; k <= N; ++k) {
            bool err = false;
            const double f = data.GetCF(k, i, design, err);
            QString t = f == 0.0 ? QStringLiteral("-") : fixed(f, 2);
            if (ls) {
                const double sv = data.GetCF(k, i, QStringLiteral("LS2"), err);
                // The factors are compared as stored, not as printed. Two factors that differ
                // beyond the second decimal therefore still show both figures, though they read
                // the same.
                if (sv != f) {
                    t += sv == 0.0 ? QStringLiteral(" (-)") : QStringLiteral(" (") + fixed(sv, 2) + u')';
                    bracket = true;
                }
            }
            col.rows.append(t);
        }
        cols.append(col);
    }
    // One closing column at most: the system factors when there are any, otherwise the "Sys D"
    // values, and these just for a member not designed in limit states.
    if (data.GetNumofSystemFactors(1) > 0) {
        Column col;
        col.headerRows = 2;
        col.rows = {QString(), QStringLiteral("Sys S")};
        for (int k = 1; k <= N; ++k)
            col.rows.append(data.GetSFstr(k, design));
        cols.append(col);
    } else if (!ls) {
        Column col;
        col.headerRows = 2;
        col.rows = {QString(), QStringLiteral("Sys D")};
        for (int k = 1; k <= N; ++k)
            col.rows.append(data.GetDFstr(k, mem ? mem->DesStr2.toQString() : QString()));
        cols.append(col);
    }
    table(cols, W());
    loc.TopX = left;
    if (bracket)
        say(QStringLiteral("Values in () are the serviceability combination factors"));
}

namespace {

// The UDL text's components: "a=1.0,0.5,RLL" gives "a=1.0", "0.5", "RLL".
bool componentPresent(const QString& component)
{
    // Tells whether a component carries load. "RLL" counts without a number; otherwise the last
    // word decides, so "Roof 0.5" counts and "0.00" or an empty text does not. udlList uses this
    // to find how many columns are worth printing.
    const QString t = component.trimmed();
    if (t == u"RLL")
        return true;
    const QStringList w = wordsOf(t);
    if (w.isEmpty())
        return false;
    bool ok = false;
    const double v = w.last().toDouble(&ok);
    return ok ? v != 0.0 : KelvraCompString::Str_to_Real(w.last()) != 0.0;
}

} // namespace

// Lists each load variable the axis uses once, with its components in columns. The texts are
// gathered first, because the number of columns is that of the longest list. Names come from the
// loads: two defaults and the user's text are held with the member, any other name is a mark in
// the load model file.
void NotesPrinter::udlList(LoadAxis loadAxis)
{
    QStringList names;
    QStringList texts;
    const int n = std::clamp(m.GetNumberOfLoads(loadAxis), 0, MaxLoads);
    std::unique_ptr<VeroziZadiModelClass> model;
    // Kept apart from the model pointer, which is null after a failed read as well. The file is
    // read at the first name that needs it, and a file that cannot be read is not tried again for
    // each further load.
    bool modelRead = false;
    bool longMagnitude = false;
    for (int i = 1; i <= n; ++i) {
        const TBeamLoads& l = m.GetLoadArrayRec(loadAxis, i);
        const QString name = l.LR_UDLVarible.toQString().trimmed();
        if (name.isEmpty() || name == u"NONE" || names.contains(name))
            continue;
        QString text;
        if (name == u"UDL1") {
            text = m.GetDefaultUdl1();
        } else if (name == u"UDL2") {
            text = m.GetDefaultUdl2();
        } else if (name == u"USER") {
            text = l.LR_UserUDL;
        } else {
            if (!modelRead) {
                model = VeroziZadiModel::LoadVeroziZadiModelFromFile(settings.GetLastDataPath() +
                                                                         settings.GetLastFileName(),
                                                                     o.DataPath, false);
                modelRead = true;
            }
            // a mark the load model does not hold has no text of its own
            const VeroziZadiDataClass* d = model ? model->GetLoadDataByMark(name) : nullptr;
            text = d ? d->description() + QStringLiteral(" = ") + d->GetUDLString() : QString();
            longMagnitude = d && d->HasLongMagnitude();
        }
        names.append(name);
        texts.append(text);
    }
    if (names.isEmpty())
        return;
    const int left = loc.TopX;
    const int top = loc.TopY;
    QList<QStringList> components;
    int C = 0;
    for (const QString& t : texts) {
        const QStringList parts = t.split(u',');
        components.append(parts);
        // The position of the last component that carries load. Zeros behind it are dropped, zeros
        // before it keep their column: "a=1.0,0,0.5,0" gives 3. The largest such position over all
        // variables becomes the number of columns.
        int last = 0;
        for (qsizetype u = 0; u < parts.size(); ++u) {
            QString p = parts.at(u);
            if (u == 0 && p.contains(u'='))
                p = p.mid(p.indexOf(u'=') + 1);
            if (componentPresent(p))
                last = static_cast<int>(u) + 1;
        }
        C = std::max(C, last);
    }
    QList<Column> cols;
    Column labels;
    labels.headerUnderline = true;
    labels.rows.append(QStringLiteral("UDL List (kPa)"));
    for (const QString& name : names)
        labels.rows.append(name == u"UDL1"   ? name + QStringLiteral(" : Default UDL 1 = ")
                           : name == u"UDL2" ? name + QStringLiteral(" : Default UDL 2 = ")
                           : name == u"USER" ? QStringLiteral("USER : User Defined UDL = ")
                                             : name + QStringLiteral(" : "));
    cols.append(labels);
    // The part of the text up to and including "=" gets its own column, so that the numbers line
    // up below each other however long the names are.
    Column lead;
    lead.headerUnderline = true;
    lead.rows.append(QString());
    for (const QStringList& parts : components) {
        const QString p = parts.value(0);
        lead.rows.append(p.contains(u'=') ? p.left(p.indexOf(u'=') + 1) : QString());
    }
    cols.append(lead);
    for (int u = 1; u <= C; ++u) {
        Column col;
        col.headerUnderline = true;
        col.rows.append(m.GetUserDefinedLoadCombHeading(u, false));
        for (const QStringList& parts : components) {
            const QString p = parts.value(u - 1);
            if (p.trimmed().isEmpty())
                col.rows.append(QStringLiteral("-"));
            else if (p.contains(u'='))
                col.rows.append(p.mid(p.indexOf(u'=') + 1).trimmed());
            else
                col.rows.append(p);
        }
        cols.append(col);
    }
    // each column at the previous one's right + the width of "H"
    loc.TopX = left;
    loc.TopY = top;
    table(cols, HW());
    if (longMagnitude) {
        loc.TopX = left;
        say(QStringLiteral("Note : Some LC have multiple magnitudes. "));
        loc.TopX = left + GetMyTextWidth(c, QStringLiteral("Note :  "));
        say(QStringLiteral("For details see Loading Summary."));
        loc.TopX = left;
    }
}

// A magnitude with a UDL variable carries the variable's mark; a sum or a
// text of several words is braced first so the mark covers all of it.
QString SetUDLstring(const QString& Text, const QString& Variable)
{
    // "2.4" with the variable RF1 becomes "2.4*[RF1]", and "1.2+0.6" becomes "{1.2+0.6}*[RF1]",
    // since without braces the mark would seem to apply to 0.6 alone. A minus sign is treated like
    // a plus, so "-2.4" is braced as well.
    const QString mark = QStringLiteral("*[") + Variable + u']';
    if (wordsOf(Text).size() != 1 || Text.contains(u'+') || Text.contains(u'-'))
        return u'{' + Text + u'}' + mark;
    return Text + mark;
}

// Builds the text of the MAGNITUDE column. Anything from an apostrophe on is set aside and put
// back at the very end, so the variable's mark and the transferred reactions stand next to the
// number and not behind the remark.
QString NotesPrinter::magnitudeCell(LoadAxis loadAxis, int i)
{
    const TBeamLoads& l = m.GetLoadArrayRec(loadAxis, i);
    QString text = l.LR_Magnitude;
    QString suffix;
    const qsizetype apostrophe = text.indexOf(u'\'');
    if (apostrophe >= 0) {
        suffix = text.mid(apostrophe);
        text = text.left(apostrophe);
    }
    const QString name = l.LR_UDLVarible.toQString().trimmed();
    if (!name.isEmpty() && name != u"NONE")
        text = SetUDLstring(text, name);
    const bool reaction = text.contains(QStringLiteral("R>"));
    if (reaction || text.contains(QStringLiteral("A>"))) {
        QStringList entries;
        for (int LC = 1; LC <= 15; ++LC) {
            const double multiplier = m.GetReactionMultiplier(i, LC, loadAxis);
            // A multiplier of exactly 1 needs no remark and is skipped. The others are listed as
            // "12.50 x 0.70" in brackets, one per load case, with the value read from the member
            // the magnitude refers to.
            if (multiplier == 1.0)
                continue;
            QString prefix, reference, rest;
            KelvraCompMemberDataTransfer::GetReactStr(l.LR_Magnitude, reaction ? QStringLiteral("R>")
                                                                               : QStringLiteral("A>"),
                                                      prefix, reference, rest);
            KelvraCompMemberDataTransfer::TAppliedCombinationValues values;
            double value = 0.0;
            const QString fileName = settings.GetLastFileName();
            const QString path = settings.GetLastDataPath();
            if (reaction) {
                // "R>" + one-digit support number + mark
                const int support = reference.mid(2, 1).toInt();
                value = KelvraCompMemberDataTransfer::GetReactFromfile(mct, reference.mid(3), m.GetBM_Mark(), values,
                                                                      {}, fileName, path, false, support, LC);
            } else {
                value = KelvraCompMemberDataTransfer::GetAxialFromfile(mct, reference.mid(2), m.GetBM_Mark(), values,
                                                                      {}, fileName, path, false, LC);
            }
            entries.append(force(value) + QStringLiteral(" x ") + fixed(multiplier, 2));
        }
        if (!entries.isEmpty())
            text += QStringLiteral(" (") + entries.join(u',') + u')';
    }
    return text + suffix;
}

// Prints the dead and live load factor of each combination that is applied to the axis. Without
// load data there are no combinations and only the row labels appear. Combinations are read up to
// 15, the extent used for the load case arrays.
void NotesPrinter::combinationFactors(LoadAxis loadAxis)
{
    heading(QStringLiteral("COMBINATION FACTORS"));
    TDynamicLoadData* data = loadAxis == LA_Xaxis_ ? calc.GetXDynamicLoadData().get() : calc.GetYDynamicLoadData().get();
    const bool ls = mem && mem->UseLS_;
    const int N = data ? data->GetNumOfCombinations(ls, false) : 0;
    const TNumKelvraLCBoolArray& applied = loadAxis == LA_Xaxis_ ? calc.LoadsAppliedXAxis : calc.LoadsAppliedYAxis;
    // Selects the factor set: 2 for limit states, 1 otherwise. Set 3 is read further down for the
    // serviceability factor shown in brackets.
    const int set = ls ? 2 : 1;
    QList<Column> cols;
    Column first;
    first.rows = {QString(), QStringLiteral("DL x"), QStringLiteral("LL x")};
    cols.append(first);
    for (int k = 1; k <= std::min(N, 15); ++k) {
        if (!applied[k])
            continue;
        Column col;
        // Bold marks combinations that can be applied to other members. DisplayCurrentAxis prints
        // the note that explains it, so the two belong together.
        col.allBold = m.GetAppliedApplyLoadsToOtherMembers(k);
        col.headerBold = col.allBold;
        QString live = QStringLiteral("-");
        // The first combination shows "-" for the live load factor, whatever the stored factor is.
        if (k != 1) {
            const double f = m.GetAppliedLoadModFactors(set, k, 2);
            live = fixed(f, 2);
            const double sv = m.GetAppliedLoadModFactors(3, k, 2);
            if (ls && sv != f) {
                live += QStringLiteral(" (") + fixed(sv, 2) + u')';
                bracketsShown = true;
            }
        }
        col.rows = {m.GetAppliedLoadCombHeading(k, true), fixed(m.GetAppliedLoadModFactors(set, k, 1), 2), live};
        cols.append(col);
    }
    table(cols, W());
}

// Prints the loads of one axis and returns false, with nothing printed and the location unmoved,
// when the axis has none. For the base-load structure the test also proves that data is not null,
// which the code below relies on. That structure returns early, as its factors have been printed
// by ShowCombinationFactors; the other forms end with combinationFactors.
bool NotesPrinter::DisplayCurrentAxisLoads(LoadAxis loadAxis, TDynamicLoadData* data)
{
    const bool base = m.GetUseKelvraDLDLoadStructure();
    const bool exists = base ? data && data->GetNumOfBaseLoadCases() > 0
                             : m.GetNumberOfLoads(loadAxis) > 0 || m.GetImportFrame();
    if (!exists)
        return false;
    // Loads moved to the side go under the diagrams, starting at the column and height the caller
    // measured. The larger of the two heights is kept, so the text cannot move upwards into
    // something already printed.
    if (layout.LoadsAtSide) {
        loc.TopX = layout.SideLeft + W();
        loc.TopY = std::max(loc.TopY, layout.SideTop + GetMyTextHeight(c, QStringLiteral("W")));
    }
    c.setFontColor(Qt::black);
    heading(loadAxis == LA_Xaxis_ ? QStringLiteral("GRAVITY/VERTICAL LOADS") : QStringLiteral("LATERAL/HORIZONTAL LOADS"),
            true);
    bracketsShown = false;
    const int left = loc.TopX;
    if (base) {
        heading(QStringLiteral("Applied Loads"), true);
        heading(QStringLiteral("Base Loads"));
        QList<Column> cols(5);
        cols[0].rows.append(QString());
        cols[1].rows.append(QStringLiteral("Type"));
        cols[2].rows.append(QStringLiteral("Magnitude"));
        cols[3].rows.append(QStringLiteral("Location"));
        cols[4].rows.append(QStringLiteral("Apply J2"));
        for (int i = 1; i <= data->GetNumOfBaseLoadCases(); ++i) {
            cols[0].rows.append(QString::number(i));
            cols[1].rows.append(data->GetBaseTyp(i));
            cols[2].rows.append(data->GetBaseMag(i));
            cols[3].rows.append(data->GetBaseLoc(i));
            cols[4].rows.append(data->GetApplyJ2(i) ? QStringLiteral("Y") : QStringLiteral("N"));
        }
        table(cols, 2 * W());
        ShowCombinationFactors(*data, mem ? mem->DesStr1.toQString() : QString());
        if (data->GetNumofSystemFactors(1) > 0) {
            heading(QStringLiteral("Strength System Factors"));
            const int top = loc.TopY;
            // An empty line is left so that the equations start one row down, level with the
            // entries of the table beside them, whose first row holds the headings.
            say(QString());
            for (int n = 1; n <= data->GetNumofSystemFactors(1); ++n)
                say(QString::number(n) + QStringLiteral(":   ") + data->GetSysFactEQN(n, 1));
            const int below = loc.TopY;
            const int right = loc.BotX;
            // The table of stresses starts to the right of the equations, and its rows follow
            // their numbering: an X in row 2 means that equation 2 applies to the stress of that
            // column.
            loc.TopX = right + W();
            loc.TopY = top;
            QList<Column> cols;
            for (int st = Fbend; st <= FjntShr; ++st) {
                Column col;
                col.rows.append(StressLabels[static_cast<std::size_t>(st)].toString());
                for (int n = 1; n <= data->GetNumofSystemFactors(1); ++n)
                    col.rows.append(data->GetSFcheck(n, static_cast<StressType>(st)) ? QStringLiteral("X") : QString());
                cols.append(col);
            }
            table(cols, W());
            loc.TopX = left;
            // The equations and the table may differ in height, so the text goes on below the
            // lower of the two.
            loc.TopY = std::max(loc.TopY, below);
            loc.BotY = loc.TopY;
        }
        if (data->GetNumofSystemFactors(2) > 0) {
            heading(QStringLiteral("Deflection System Factors"));
            for (int n = 1; n <= data->GetNumofSystemFactors(2); ++n)
                say(QString::number(n) + QStringLiteral(":   ") + data->GetSysFactEQN(n, 2));
        }
        return true;
    }
    if (m.GetImportFrame()) {
        say(QStringLiteral("Applied loads sourced from MULTIFRAME source file"));
        say(QStringLiteral("The following MULTIFRAME loading conditions are applied"));
        for (int LC = 1; LC <= 15; ++LC)
            if (!m.GetFrameLoads(LC).isEmpty())
                say(m.GetAppliedLoadCombHeading(LC, false) + QStringLiteral(" : ") + m.GetFrameLoads(LC));
    } else {
        udlList(loadAxis);
        loc.TopX = left;
        layout.LoadTableTop = loc.TopY;
        heading(QStringLiteral("Applied Loads"), true);
        QList<Column> cols(4);
        cols[0].rows.append(QStringLiteral("LC"));
        cols[1].rows.append(QStringLiteral("TYPE"));
        cols[2].rows.append(QStringLiteral("MAGNITUDE"));
        cols[3].rows.append(QStringLiteral("LOCATION"));
        const int n = std::clamp(m.GetNumberOfLoads(loadAxis), 0, MaxLoads);
        for (int i = 1; i <= n; ++i) {
            const TBeamLoads& l = m.GetLoadArrayRec(loadAxis, i);
            const QString lc = l.LR_LCase.toQString();
            if (lc.trimmed().isEmpty())
                continue;
            // Loads kept in the list but left out of the calculation are struck through: those of
            // case H and those switched off. The flag is added to each column so that the line
            // runs across the whole row. Rows without a load case are skipped before any column
            // grows, which keeps the columns equally long.
            const bool strike = lc.trimmed() == u"H" || !l.LR_Calculate;
            cols[0].rows.append(lc);
            cols[1].rows.append(l.LR_LType.toQString());
            cols[2].rows.append(magnitudeCell(loadAxis, i));
            cols[3].rows.append(l.LR_Locs);
            for (Column& col : cols)
                col.strike.append(strike);
        }
        table(cols, static_cast<int>(1.5 * W()));
        layout.LoadsRight = std::max(layout.LoadsRight, loc.BotX);
    }
    loc.TopX = left;
    combinationFactors(loadAxis);
    return true;
}

// Chooses which axis' loads to show. An X run shows the X loads, or for a rotated member without X
// loads the Y loads. A Y run shows the Y loads unless the member is rotated.
void NotesPrinter::DisplayCurrentAxis()
{
    halfLine();
    const int setAside = loc.BotX;
    // BotX is cleared so that it measures the loads block alone, which is then reported in
    // LoadsRight. The earlier value is merged back at the end, since the caller also needs the
    // overall width.
    loc.BotX = 0;
    const int left = loc.TopX;
    bool printed = false;
    if (axis == LA_Xaxis_) {
        printed = DisplayCurrentAxisLoads(LA_Xaxis_, calc.GetXDynamicLoadData().get());
        if (!printed && m.GetMemberRotation() != 0.0)
            printed = DisplayCurrentAxisLoads(LA_Yaxis_, calc.GetYDynamicLoadData().get());
    } else if (m.GetMemberRotation() == 0.0) {
        printed = DisplayCurrentAxisLoads(LA_Yaxis_, calc.GetYDynamicLoadData().get());
    }
    if (printed) {
        say(QStringLiteral("Note : LC that can be applied to other members are in bold"));
        if (bracketsShown)
            say(QStringLiteral("Values in () are the serviceability combination factors"));
    }
    layout.LoadsRight = std::max(layout.LoadsRight, loc.BotX);
    loc.BotX = std::max(loc.BotX, setAside);
    // When the loads went to the side, the column stays there, so the notes below them are aligned
    // with the loads. Otherwise the column in use before is restored.
    if (!layout.LoadsAtSide)
        loc.TopX = left;
}

// Prints the heading with the critical combination and then the result summary of one axis.
// ActionsTop, ResultsRight and ResultsBottom are reported so that
// PrintCurrentMark_DiagramsDownLeft can tell whether this block would fit under the diagrams.
void NotesPrinter::actions(bool& allPassed)
{
    halfLine();
    if (layout.ActionsAtSide) {
        loc.TopX = layout.SideLeft + W();
        loc.TopY = std::max(loc.TopY, layout.SideTop + GetMyTextHeight(c, QStringLiteral("W")));
    }
    layout.ActionsTop = loc.TopY;
    heading((axis == LA_Xaxis_ ? QStringLiteral("X-Axis Actions") : QStringLiteral("Y-Axis Actions")) +
                (analyseOnly ? QString() : QStringLiteral("/Results")),
            true);
    if (!analyseOnly) {
        QString h;
        const int crit = axis == LA_Xaxis_ ? calc.GetXCritCaseNumber() : calc.GetYCritCaseNumber();
        KelvraResults1::GetHeading(calc.LoadsAppliedXAxis, calc.LoadsAppliedYAxis, crit, h, m,
                                   axis == LA_Xaxis_ ? 1 : 2);
        heading(QStringLiteral("Critical Combination for Strength is ") + h);
        if (m.GetImportFrame())
            heading(QStringLiteral("Critical group of frame elements is ") + m.GetFrameCriticalElements());
    }
    halfLine();
    const int setAside = loc.BotX;
    loc.BotX = 0;
    // Stands in when no design settings were supplied, because the summary takes a reference and
    // not a pointer. It lives until the call has returned.
    TSystemData fallback;
    TSystemData& design = o.DesignSettings ? *o.DesignSettings : fallback;
    const bool passed = memberDesignOutputs().DisplayResultSummary(
        c, pdf, loc, true, layout.SummaryOption, false, true, o.DataPath, settings, design, u'P', o.TimberProp, m,
        calc, axis == LA_Xaxis_ ? 1 : 2);
    layout.ResultsRight = loc.BotX;
    layout.ResultsBottom = loc.TopY;
    loc.BotX = std::max(loc.BotX, setAside);
    // Can turn the flag to false but not back to true. SummaryPrinter sets it to true once per
    // member, so a failure on the X axis, or in a measuring run, still brings the caution line
    // when the Y axis is printed.
    allPassed = allPassed && passed;
}

// Explains in brackets why a size is adopted with caution. For deflection the larger of the two
// stress factors decides whether the deflection or its ratio is quoted; for any other action the
// stress factor itself is printed. The load combination it comes from follows.
QString NotesPrinter::SetResultStr(const CritRec& crit)
{
    const CritVals& v = crit.CriticalValues;
    QString t = QStringLiteral("With Caution (");
    if (crit.CriticalActionType == Deflect) {
        t += v.DeflectionStressFactor > v.DeflectionRatioStressFactor
                 ? QStringLiteral("Max deflection = ") + distance(v.MaxDeflection)
                 : QStringLiteral("Max deflection ratio = ") + distance(v.MaxDeflectionRatio);
        const bool liveOnly = o.DesignSettings && o.DesignSettings->GetLL_def();
        t += QStringLiteral(" from ") + m.GetAppliedLoadCombHeading(v.ldcase, !liveOnly) + u')';
    } else {
        t += QStringLiteral("f/F max = ") + GetStress_ratioString(settings, v.StressFactor_) + QStringLiteral(" from ") +
             m.GetAppliedLoadCombHeading(v.ldcase, true) + u')';
    }
    return t;
}

QString NotesPrinter::SetWithCautionStr()
{
    const CritRec* x = calc.GetXTDes_CritResults();
    const CritRec* y = calc.GetYTDes_CritResults();
    // With results on both axes the one with the higher stress factor is quoted, X when they are
    // equal. Without results the text is empty and adopt prints no caution line.
    if (x && y)
        return SetResultStr(y->CriticalValues.StressFactor_ > x->CriticalValues.StressFactor_ ? *y : *x);
    if (x)
        return SetResultStr(*x);
    if (y)
        return SetResultStr(*y);
    return QString();
}

// Prints the bearing length each support needs, taken as the largest over the combinations. It
// puts out the "NOTES" heading itself and clears notesPending, so the notes that follow go on
// under the same heading.
void NotesPrinter::bearings()
{
    heading(QStringLiteral("NOTES"), true);
    notesPending = false;
    const bool ls = mem && mem->UseLS_;
    const int combinations = dyn ? dyn->GetNumOfCombinations(ls, false) : 0;
    // Indexed by support number from 1, so 11 entries serve up to 10 supports. There is one
    // support more than spans, and the loops stop at 10 to stay inside the arrays.
    std::array<int, 11> length{};
    std::array<bool, 11> stiffener{};
    for (int k = 1; k <= std::min(combinations, 15); ++k) {
        const ContSpanRec* spans = calc.GetPcontSpans_(k);
        if (!spans)
            continue;
        for (int sup = 1; sup <= std::min<int>(spans->NumSpans + 1, 10); ++sup) {
            bool err = false;
            TReactionRec* r = NewKelvraApld::GetReactionPtr(calc.Engine, sup, false, false, err, 1);
            if (!r)
                continue;
            length[sup] = std::max(length[sup], static_cast<int>(r->RequiredLength[k]));
            stiffener[sup] = r->WebStiffner.WebStiffnerNeeded;
        }
    }
    const ContSpanRec* own = calc.GetPcontSpans_(0);
    if (!own)
        return;
    const int last = std::min<int>(own->NumSpans + 1, 10);
    QList<int> printed;
    for (int sup = 1; sup <= last; ++sup) {
        bool err = false;
        if (NewKelvraApld::GetReactionPtr(calc.Engine, sup, false, false, err, 1))
            printed.append(sup);
    }
    // Supports without a reaction are left out and the rest are numbered in sequence: if only
    // supports 1 and 3 have one, they print as 1 and 2. The left and right end labels still go by
    // the original numbers, so the last one is named as the right end although its printed number
    // is lower.
    for (qsizetype k = 0; k < printed.size(); ++k) {
        const int sup = printed.at(k);
        const QString number = QString::number(k + 1);
        QString t = QStringLiteral("Minimium Bearing Length for Support ") + number;
        if (sup == 1)
            t += QStringLiteral(" (LHE)  = ");
        else if (sup == last)
            t += QStringLiteral(" (RHE) = ");
        else
            t += QStringLiteral("           = ");
        t += QString::number(length[sup]) + QStringLiteral(" mm");
        if (stiffener[sup])
            t += QStringLiteral(" with web stiffener");
        say(t, k == 0 ? QStringLiteral("|=") : QStringLiteral("="));
    }
}

// The width at which notes wrap. In the two-column layout it is what remains to the right limit.
// Otherwise it is the width already used by the text, or three fifths of the area less a margin if
// that is more: for an area 1000 wide and a W of 10 that is 600 - 40 = 560.
int NotesPrinter::notesWidth(bool twoColumns) const
{
    if (twoColumns)
        return area.BotX - loc.TopX - 2 * W();
    return std::max(loc.BotX - loc.TopX, roundEven(3.0 * (area.BotX - area.TopX) / 5.0) - 4 * W());
}

// Closes the notes of a member: the adopted size, the caution and the treatment, then bearings,
// standard, weight and profile notes and the member's own. A member analysed for loads only skips
// the adopted size and the bearings.
void NotesPrinter::adopt(bool& allPassed, bool twoColumns)
{
    if (!analyseOnly) {
        halfLine();
        const int size = c.font().pointSize();
        QFont f = c.font();
        f.setPointSize(size + 2);
        f.setBold(true);
        c.setFont(f);
        const bool colour = settings.GetPrintColor();
        c.setFontColor(colour ? QColor(Qt::darkGreen) : QColor(Qt::black));
        QString size_;
        KelvraResults1::SetSizeString(mct, m.GetBeamDataRecord(), o.DataPath, size_);
        say(QStringLiteral("ADOPT : ") + size_ + QStringLiteral(" for ") + m.GetCurrentMark());
        if (!allPassed) {
            const QString caution = SetWithCautionStr();
            if (!caution.isEmpty()) {
                c.setFontColor(colour ? QColor(Qt::red) : QColor(Qt::black));
                say(caution);
            }
        }
        const QString treatment = KelvraCompMemberNotes::GetTreatmentStr(m.GetBeamDataRecord());
        if (!treatment.isEmpty()) {
            c.setFontColor(Qt::black);
            say(treatment);
        }
        f.setPointSize(size);
        f.setBold(false);
        c.setFont(f);
        c.setFontColor(Qt::black);
    }
    halfLine();
    notesPending = true;
    if (m.Getmat() == u'T' && o.TimberProp && o.TimberProp->GetManufactured() && !analyseOnly)
        bearings();
    const QString spans = m.GetBM_lengthXAxis();
    QString notes = KelvraCompMemberNotes::GetStandardNotes(spans, m.GetSpacing(), m, o.DataPath);
    // Joins the notes with a line break between them and none before the first, so an empty
    // standard note does not leave a blank line at the top of the block.
    auto append = [&](const QString& more) {
        if (more.isEmpty())
            return;
        notes += notes.isEmpty() ? more : CRLF + more;
    };
    TSystemData fallback;
    const TSystemData& design = o.DesignSettings ? *o.DesignSettings : fallback;
    if (m.Getmat() == u'T') {
        const double perMetre = o.TimberProp ? o.TimberProp->GetTimberWeight(m.GetTimberRecord().NumberOf) : 0.0;
        append(KelvraCompMemberNotes::GetWeightNotes(spans, perMetre, 0.0, design, m));
        const QString profile =
            m.GetDeflectionProfile(KelvraCompTimber::GetTimberDeflectionProfile(mct, o.DataPath, m.GetTimberRecord().Timber));
        append(KelvraCompDeflectionProfiles::GetDeflectionProfileNotes(o.DataPath, profile));
    } else if (m.Getmat() == u'S' && o.SteelProp) {
        append(KelvraCompMemberNotes::GetWeightNotes(spans, o.SteelProp->GetSD_Mass(), o.SteelProp->GetSD_Cost(),
                                                     design, m));
    }
    if (!notes.isEmpty()) {
        if (notesPending) {
            heading(QStringLiteral("NOTES"), true);
            notesPending = false;
        }
        wrap(notes, notesWidth(twoColumns));
    }
    QString own = m.GetNotes();
    if (!own.isEmpty()) {
        if (notesPending) {
            heading(QStringLiteral("NOTES"), true);
            notesPending = false;
        }
        // The first star in the member's notes becomes a line break: "Check*Verify" prints on two
        // lines. A star that already stands alone on its line is just removed, since a further
        // break would leave an empty line. The test for star == 0 comes first because there is no
        // character before it to look at.
        const qsizetype star = own.indexOf(u'*');
        if (star >= 0) {
            const bool atLineStart = star == 0 || own.at(star - 1) == u'\n' || own.at(star - 1) == u'\r';
            const bool breakFollows = own.mid(star + 1, 1) == u"\r" || own.mid(star + 1, 1) == u"\n";
            own.remove(star, 1);
            if (!(atLineStart && breakFollows))
                own.insert(star, CRLF);
        }
        QString expanded;
        KelvraCompMemberNotes::SetArrayNotes(o.DataPath, own, expanded);
        wrap(expanded, notesWidth(twoColumns));
    }
}

// Prints the blocks in a fixed order, each from where the one before ended, and returns the final
// location. The same call serves for measuring and for printing; the difference lies in the canvas
// passed in.
PrintLocRec NotesPrinter::run(bool printHeader, bool printAdopt, bool twoColumns, bool& allPassed)
{
    if (axis != LA_Xaxis_ && axis != LA_Yaxis_) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Load axis not set while Trying to Print in KelvraCompPrintUnit.1885"),
                                         o.Application, o.Screen);
        loc = area;
        loc.tab = 0;
        return loc;
    }
    // The brush and the font are noted here and put back at the end, because the blocks change
    // them freely. SummaryPrinter goes on to draw diagrams on the same canvas.
    const Qt::BrushStyle brush = c.brushStyle();
    const QColor brushColour = c.brushColor();
    const QFont entryFont = c.font();
    dyn = axis == LA_Xaxis_ ? calc.GetXDynamicLoadData().get() : calc.GetYDynamicLoadData().get();
    mem = axis == LA_Xaxis_ ? calc.GetXPMDta() : calc.GetYPMDta();
    analyseOnly = m.GetAnalyseLoadsOnly();
    loc = PrintLocRec{};
    // In the two-column layout the text starts just right of the middle, leaving the left half to
    // the diagrams. Otherwise it starts at the left edge of the area.
    loc.TopX = twoColumns ? area.BotX / 2 + 2 * W() : area.TopX + W();
    loc.TopY = area.TopY;
    textColumn = loc.TopX;
    if (printHeader)
        headingBlock();
    DisplayCurrentAxis();
    actions(allPassed);
    if (printAdopt)
        adopt(allPassed, twoColumns);
    loc.tab = 0;
    c.setBrushStyle(brush);
    c.setBrushColor(brushColour);
    QFont f = c.font();
    f.setPointSize(entryFont.pointSize());
    f.setBold(entryFont.bold());
    f.setUnderline(entryFont.underline());
    f.setStrikeOut(entryFont.strikeOut());
    c.setFont(f);
    return loc;
}

} // namespace

PrintLocRec DisplayPrinterNotes(KXCanvas& Canvas, KXPdfDocument* PDF, const PrintLocRec& Area, LoadAxis Axis,
                                bool PrintHeader, bool PrintAdopt, bool TwoColumns, bool& AllPassed,
                                const TPrintObjects& Objects, TNotesLayout& Layout)
{
    // Without a member, a calculation or settings nothing is printed, and the area comes back as
    // it was passed in, so its TopY is still the top.
    if (!Objects.MemberData || !Objects.CalcData || !Objects.SystemData)
        return Area;
    NotesPrinter printer(Canvas, PDF, Area, Axis, Objects, Layout);
    return printer.run(PrintHeader, PrintAdopt, TwoColumns, AllPassed);
}

// Turns a position among the applied combinations into the combination's own number. If
// combinations 1, 3 and 4 are applied, position 2 becomes 3. A position of 0 or less counts as 1,
// and one beyond the last applied combination is left unchanged.
void GetCorrectCritCaseNumber(int& Number, const TMemData& MemData, const TKelvraCompCalcData& CalcData)
{
    if (Number <= 0)
        Number = 1;
    const TNumKelvraLCBoolArray& applied =
        MemData.Axis == LA_Yaxis_ ? CalcData.LoadsAppliedYAxis : CalcData.LoadsAppliedXAxis;
    int count = 0;
    for (int LC = 1; LC <= 15; ++LC) {
        if (!applied[LC])
            continue;
        if (++count == Number) {
            Number = LC;
            return;
        }
    }
}

namespace {

// The output side of a printout: the printer or the PDF document, the
// canvas printed on and the page in hand.
struct PrintTarget {
    TKELVRAPrinter* printer = nullptr;
    KXPdfDocument* pdf = nullptr;
    // The canvas of the page in hand. newPage may replace it, so a reference taken before a new
    // page must not be used after it; code below reads it again through out() or c().
    KXCanvas* out = nullptr;
    // Handed to each new PDF page as its starting font. printFont fills it from the settings, so
    // it has to be called before the first newPage.
    KXFont font;
    bool pdfPageStarted = false;

    // The PDF document comes first, then the printer, then the device behind a bare canvas. An
    // empty size is returned when none of them can be asked.
    QSize page() const
    {
        if (pdf)
            return pdf->pageSizePixels();
        if (printer)
            return QSize(printer->GetPageWidth(), printer->GetPageHeight());
        // a canvas of its own (a screen image): its device's size
        if (const auto* p = dynamic_cast<const KXPainterCanvas*>(out); p && p->device())
            return QSize(p->device()->width(), p->device()->height());
        return QSize();
    }
    // A printer is asked for its orientation, a PDF page is judged by its shape. A canvas of its
    // own counts as portrait, even if its device is wider than high.
    bool landscape() const
    {
        if (printer && printer->GetOrientation() == poLandscape)
            return true;
        const QSize p = page();
        return pdf && p.width() > p.height();
    }
    // With neither a printer nor a document there are no pages to turn and the canvas stays. A new
    // PDF page takes the stored font, so a size set on the previous page has to be set again.
    void newPage()
    {
        if (pdf) {
            out = &NewKelvraGraf::SetPDFNewPage(*pdf, false, font);
            pdfPageStarted = true;
        } else if (printer) {
            printer->NewPage();
            out = &printer->GetCanvas();
        }
    }
};

void setPointSize(KXCanvas& c, int size)
{
    QFont f = c.font();
    f.setPointSize(std::max(1, size));
    c.setFont(f);
}

// Gives the settings' print font as a QFont and, if asked, the record it came from, which PDF
// pages need. A size of 0 or less, as for a font given in pixels, becomes 8 points, since the
// fitting loops count down from this size.
QFont printFont(const TKelvraSystemData& s, KXFont* record = nullptr)
{
    KXFont f;
    s.GetFontRec(f);
    if (record)
        *record = f;
    QFont q = KXFontMap::toQFont(f);
    if (q.pointSize() <= 0)
        q.setPointSize(8);
    return q;
}

TRect borderRect(const PrintLocRec& r)
{
    return TRect{r.TopX, r.TopY, r.BotX, r.BotY};
}

// The calculation summary of one call of PrintOutResults_.
class SummaryPrinter {
public:
    SummaryPrinter(PrintTarget& t, KXCanvas& measure, const TPrintObjects& o, bool allMarks, int pageOffset,
                   bool todayDate)
        : t(t), measure(measure), o(o), m(*o.MemberData), calc(*o.CalcData), settings(*o.SystemData),
          allMarks(allMarks), pageOffset(pageOffset), todayDate(todayDate)
    {
    }

    // The page placement and both axes of the member loaded.
    void printMember(bool xOK, bool yOK);

    // Counts the half pages taken. Odd means the upper half of a page was used last and the lower
    // is free, even means the page is full. Three short members on portrait pages give 1, 2 and 3:
    // the first two share a page and the third begins another.
    int halfPages = 0;
    PrintLocRec text;     // the last notes printed

private:
    void printBorder(int left, int top, bool drawBorder);
    void layout(LoadAxis axis, int critCase, int otherComb, bool printHeader, bool printAdopt, bool resetFont);
    void PrintCurrentMark_DiagramsDownRight(LoadAxis axis, int critCase, int otherComb, bool printHeader,
                                            bool printAdopt, bool resetFont);
    void PrintCurrentMark_DiagramsDownLeft(LoadAxis axis, int critCase, int otherComb, bool printHeader,
                                           bool printAdopt);
    PrintLocRec notes(KXCanvas& canvas, KXPdfDocument* pdf, LoadAxis axis, bool printHeader, bool printAdopt,
                      bool twoColumns, TNotesLayout& lay);
    // the load plot into `plot` and the diagrams below it; gives the bottom
    // of the last drawn
    int diagrams(LoadAxis axis, int critCase, int otherComb, TRect plot, bool underText, int slot);
    void drawFrame(int critCase);
    KXCanvas& out() { return *t.out; }

    PrintTarget& t;
    KXCanvas& measure;
    const TPrintObjects& o;
    TKelvracompData& m;
    TKelvraCompCalcData& calc;
    const TKelvraSystemData& settings;
    bool allMarks;
    int pageOffset;
    bool todayDate;

    int savedSize = 8;
    // The printable area inside the border of the current page, set by printBorder. It stays valid
    // while two members share a page.
    TRect border;
    // The part of the page given to the axis being printed, a half or all of it. The layouts may
    // enlarge it or move it to a new page, and the notes, the frame and the diagrams are all
    // placed by it.
    PrintLocRec region;
    // Set when a member has spread over the rest of the page, so printMember draws no dividing
    // line under its upper half.
    bool noSeparator = false;
    bool allPassed = true;
    double sharedScale = 0.0;
    TselectRectList selectRects;
};

void SummaryPrinter::printBorder(int left, int top, bool drawBorder)
{
    const QSize page = t.page();
    PrintLocRec content;
    KelvraCompBorderUnit::PrintOutBorder(t.printer, out(), t.pdf, left, top, page.height(), page.width(), pageOffset,
                                         u'P', drawBorder, true, o.ClientData ? o.ClientData->GetRefNo() : QString(),
                                         o.ClientData ? o.ClientData->GetJobStr() : QString(), o.ProgramPath,
                                         settings, todayDate, content);
    border = borderRect(content);
}

PrintLocRec SummaryPrinter::notes(KXCanvas& canvas, KXPdfDocument* pdf, LoadAxis axis, bool printHeader,
                                  bool printAdopt, bool twoColumns, TNotesLayout& lay)
{
    return DisplayPrinterNotes(canvas, pdf, region, axis, printHeader, printAdopt, twoColumns, allPassed, o, lay);
}

// Draws the imported frame to the right of the text just printed, as high as that text. The
// critical elements are highlighted, and elements outside the groups of this mark are dashed.
void SummaryPrinter::drawFrame(int)
{
    QStringList highlight = wordsOf(m.GetFrameCriticalElements());
    QStringList analysed;
    for (const QString& group : m.GetFrameElementsToDesign().split(u',')) {
        if (group.trimmed().isEmpty())
            break;
        for (const QString& w : wordsOf(group))
            if (KelvraCompString::Str_to_Int(w) >= 0)
                analysed.append(w);
    }
    const int W = GetMyTextWidth(out(), QStringLiteral("W"));
    const TRect box{text.BotX + 4 * W, region.TopY, border.Right - 4 * W, text.TopY};
    // DrawTruss takes its coordinates from this call, so it has to come first and with the same
    // box.
    m.CalculateFrameDisplayCo_Ordinates(QRect(QPoint(box.Left, box.Top), QPoint(box.Right, box.Bottom)));
    QPen p = out().pen();
    p.setWidth(1);
    out().setPen(p);
    int z = 0;
    if (!highlight.isEmpty()) {
        // critical element -> its first joint -> that joint's Z; numbers
        // from the frame file name nothing when out of range
        const QString memberEntry = entryAt(m.GetFrameMembersList(), KelvraCompString::Str_to_Int(highlight.first()));
        const QString jointEntry = entryAt(m.GetFrameJointsList(), intWord(memberEntry, 1));
        z = intWord(jointEntry, 3);
    } else if (!m.GetFrameZCo_Ordinates().isEmpty()) {
        z = KelvraCompString::Str_to_Int(m.GetFrameZCo_Ordinates().first());
    }
    DrawTruss(out(), t.pdf, m, &highlight, &analysed, box, true, false, allMarks, settings.GetPrintColor(),
              settings.GetLastDataPath(), z);
}

// Draws the load plot and below it the stress diagrams, one slot each. How many diagrams there
// will be is asked first, because a slot's height depends on it when the caller gives none.
// Returns the bottom of the last thing drawn, which is the bottom of the plot if there are no
// diagrams.
int SummaryPrinter::diagrams(LoadAxis axis, int critCase, int otherComb, TRect plot, bool underText, int slot)
{
    const bool onX = axis == LA_Xaxis_;
    KelvraDrawMemberandLoads::TDrawMemberState st;
    KelvraDrawMemberandLoads::TPlotLoadsInput pin;
    pin.LC = critCase;
    pin.OtherLC = otherComb;
    pin.Axis = onX ? 1 : 2;
    pin.UseColours = settings.GetPrintColor();
    pin.Printing = true;
    pin.EndSpanFromEdge = false;
    pin.CalcData = &calc;
    pin.CompData = &m;
    pin.TimberProp = o.TimberProp;
    pin.SteelProp = o.SteelProp;
    pin.SystemPath = o.ProgramPath;
    pin.PrinterName = o.DesignSettings ? o.DesignSettings->GetLineStyleName() : QString();
    pin.SystemData = &settings;
    pin.SelectList = &selectRects;
    pin.Page = t.page();
    KelvraDrawMemberandLoads::PlotLoads(st, out(), t.pdf, plot, pin);
    int bottom = plot.Bottom;

    KelvraResults2::TStressFlags flags{};
    TDynamicLoadData* thisLoads = onX ? calc.GetXDynamicLoadData().get() : calc.GetYDynamicLoadData().get();
    TDynamicLoadData* otherLoads = onX ? calc.GetYDynamicLoadData().get() : calc.GetXDynamicLoadData().get();
    const PointList* points = onX ? calc.GetXPNstartLoc_(critCase) : calc.GetYPNStartLoc_(critCase);
    const PointList* otherPoints = onX ? calc.GetYPNStartLoc_(otherComb) : calc.GetXPNstartLoc_(otherComb);
    const TMemData* md = onX ? calc.GetXPMDta() : calc.GetYPMDta();
    const int count = KelvraResults2::GetNumstresses(critCase, otherComb, flags, false, otherLoads, thisLoads, md,
                                                     otherPoints, points);
    if (count == 0)
        return bottom;
    KelvraResults2::TDetailedCalcsInput in;
    in.Axis = onX ? 1 : 2;
    in.Settings = &settings;
    in.SteelProp = o.SteelProp;
    in.TimberProp = o.TimberProp;
    in.SystemData = o.DesignSettings;
    in.DataFolder = o.DataPath;
    in.ProgramFolder = o.ProgramPath;
    in.CalcData = &calc;
    in.Member = &m;
    in.PrintColour = settings.GetPrintColor();
    in.Printing = true;
    in.Device = u'P';
    in.LC = critCase;
    in.OtherLC = otherComb;
    in.CriticalLC = critCase;
    in.PDF = t.pdf;
    in.Printer = t.printer;
    in.Page = t.page();
    if (slot <= 0) {
        const int H = region.BotY - region.TopY;
        // The diagrams share six tenths of the region's height, and no slot gets more than three
        // tenths. For a height of 1000, three diagrams get 200 each, while a single one gets 300
        // rather than 600.
        slot = std::min(static_cast<int>(0.6 * H) / count, static_cast<int>(0.3 * H));
    }
    TRect r{plot.Left, plot.Bottom, plot.Right, plot.Bottom + slot};
    const int hW = GetMyTextWidth(out(), QStringLiteral("H"));
    bool movedRight = false;
    for (int sel = 0; sel <= 3; ++sel) {
        if (sel == 3 && m.GetAnalyseLoadsOnly())
            continue;
        // A diagram that draws nothing keeps its slot free for the next one, so no gap is left in
        // the column.
        if (!KelvraResults2::DrawMemberDetails(st, out(), static_cast<ActType>(sel), r, in, sharedScale))
            continue;
        bottom = r.Bottom;
        // Under the text the plot stands in the left half of the page. The first diagram goes
        // below it, and the ones after that start again at the top of the plot in the right half.
        if (underText && !movedRight && sel != 3) {
            movedRight = true;
            r = TRect{r.Right + 2 * hW, text.TopY, region.BotX - hW, text.TopY + slot};
        } else {
            r.Top += slot;
            r.Bottom += slot;
        }
    }
    return bottom;
}

// Prints the text on the left and the diagrams to its right. The text is measured first and its
// font lowered until it fits three fifths of the width and the region's height. If that fails, or
// the member comes from a frame, it gets more room: the rest of the page when it is in the upper
// half, otherwise a new page. Text that is still too wide has its diagrams below it.
void SummaryPrinter::PrintCurrentMark_DiagramsDownRight(LoadAxis axis, int critCase, int otherComb, bool printHeader,
                                                        bool printAdopt, bool resetFont)
{
    // For a second axis the size left on the canvas by the first is the starting point instead, so
    // the two parts are not pulled back to the full print size.
    if (resetFont)
        setPointSize(out(), savedSize);
    const bool portrait = !t.landscape();
    TNotesLayout lay;
    int size = out().font().pointSize();
    auto limitX = [&] { return region.TopX + 3.0 * (region.BotX - region.TopX) / 5.0; };
    // SetPrintFontSize: the widest loads block of all sizes tried counts
    auto fit = [&] {
        QFont f = printFont(settings);
        for (;;) {
            f.setPointSize(size);
            measure.setFont(f);
            text = notes(measure, nullptr, axis, printHeader, printAdopt, false, lay);
            text.BotX = std::max(text.BotX, lay.LoadsRight);
            const bool fits = text.BotX <= limitX() && text.BotY <= region.BotY;
            // Below 7 points the loop gives up, so from 8 the sizes 8, 7 and 6 are tried. The text
            // may then still be too large, which is what the tests after fit() look at.
            if (fits || size < 7)
                break;
            --size;
        }
    };
    fit();
    const bool tooWide = text.BotX > limitX();
    const bool below = m.GetImportFrame() || text.BotY > region.BotY || tooWide;
    if (below) {
        // The lower half is too small and a new page is begun. The text is fitted once more from
        // the canvas' current size, as the earlier reduction was made for a different region.
        // LoadsRight is cleared first, because fit() takes it into account as the widest block so
        // far.
        if (halfPages % 2 == 0) {
            t.newPage();
            setPointSize(out(), savedSize);
            printBorder(0, 0, true);
            ++halfPages;
            region = PrintLocRec{border.Left, border.Top, border.Right,
                                 border.Top + (border.Bottom - border.Top) / 2 - 10, 0};
            noSeparator = false;
            lay.LoadsRight = 0;
            size = out().font().pointSize();
            fit();
        } else {
            ++halfPages;
            noSeparator = true;
        }
        lay.LoadsRight = 0;
    } else {
        noSeparator = false;
    }
    setPointSize(out(), size);
    const bool under = below && text.BotX > limitX();
    // The same call as in the fitting, now on the output. Text size and layout must be those of
    // the last measurement, or the positions chosen from it would not hold.
    text = notes(out(), t.pdf, axis, printHeader, printAdopt, false, lay);
    text.BotX = std::max(text.BotX, lay.LoadsRight);
    if (m.GetImportFrame())
        drawFrame(critCase);
    if (under || m.GetImportFrame()) {
        text.TopY += GetMyTextHeight(out(), QStringLiteral("H"));
        setPointSize(out(), 6);
        const int hW = GetMyTextWidth(out(), QStringLiteral("H"));
        const int hH = GetMyTextHeight(out(), QStringLiteral("H"));
        TRect plot{region.TopX + hW, text.TopY, region.TopX + (region.BotX - region.TopX) / 2 - hW, 0};
        // The height left under the text is shared out: two thirds to the load plot, and a third
        // to each diagram slot. With 300 units left the plot gets 200 and a slot 100.
        const int A = border.Bottom - plot.Top - hH;
        plot.Bottom = plot.Top + roundEven(2.0 * A / 3.0);
        diagrams(axis, std::max(1, critCase), otherComb, plot, true, A / 3);
        // Marks the page as used down to the border, so that the other axis or the next member is
        // not placed among these diagrams.
        text.TopY = text.BotY = region.BotY = border.Bottom;
    } else {
        setPointSize(out(), 6);
        const int left =
            std::max(text.BotX, roundEven(region.TopX + 3.0 * (region.BotX - region.TopX) / 5.0)) +
            GetMyTextWidth(out(), QStringLiteral("H"));
        // On a portrait page the plot takes four tenths of the text's height, leaving the rest for
        // the diagrams below it. On a landscape page it is as high as the text.
        const int bottom = portrait ? region.TopY + static_cast<int>(0.4 * (text.TopY - region.TopY)) : text.TopY;
        TRect plot{left, region.TopY, border.Right - 10, bottom};
        int crit = critCase;
        if (const TMemData* md = axis == LA_Xaxis_ ? calc.GetXPMDta() : calc.GetYPMDta())
            GetCorrectCritCaseNumber(crit, *md, calc);
        diagrams(axis, crit, otherComb, plot, false, 0);
    }
    NewKelvraGraf::DisposeRectData(selectRects);
}

// Prints the diagrams in the left part and the text in the right. When the text is too large even
// at the smallest size, or loads or results reach past the right limit, the member takes more room
// and the wide blocks move under the diagrams. The diagrams are drawn before the text, because
// their bottom edge decides where such a block can start.
void SummaryPrinter::PrintCurrentMark_DiagramsDownLeft(LoadAxis axis, int critCase, int otherComb, bool printHeader,
                                                       bool printAdopt)
{
    setPointSize(out(), savedSize);
    QFont f = printFont(settings);
    TNotesLayout lay;
    int size = savedSize;
    for (;;) {
        f.setPointSize(size);
        measure.setFont(f);
        // Each pass starts with a fresh record, so tops and bottoms belong to this font size.
        // LoadsRight is carried over and so keeps the widest value of all sizes tried.
        TNotesLayout pass;
        pass.LoadsRight = lay.LoadsRight;
        text = notes(measure, nullptr, axis, printHeader, printAdopt, true, pass);
        lay = pass;
        if ((text.BotX <= region.BotX && text.BotY <= region.BotY) || size < 7)
            break;
        --size;
    }
    const bool misfit = (text.BotY > region.BotY && size < 7) || lay.LoadsRight > region.BotX ||
                        lay.ResultsRight > region.BotX;
    if (misfit) {
        if (halfPages % 2 == 1) {
            ++halfPages;
            noSeparator = true;
        } else {
            t.newPage();
            printBorder(0, 0, true);
            ++halfPages;
            region = PrintLocRec{border.Left, border.Top, border.Right,
                                 border.Top + (border.Bottom - border.Top) / 2 - 10, 0};
            noSeparator = false;
        }
        lay.LoadsAtSide = lay.LoadsRight > region.BotX;
        lay.ActionsAtSide = lay.LoadsRight > region.BotX || lay.ResultsRight > region.BotX;
    } else {
        noSeparator = false;
    }
    const int fitted = size;
    setPointSize(out(), savedSize);
    const bool portrait = !t.landscape();
    TRect plot{region.TopX, region.TopY,
               portrait ? region.BotX / 2 - 10 : region.BotY / 2,
               portrait ? region.TopY + static_cast<int>(0.4 * (region.BotY - region.TopY)) : region.BotY};
    lay.SideLeft = region.TopX;
    int crit = critCase;
    if (const TMemData* md = axis == LA_Xaxis_ ? calc.GetXPMDta() : calc.GetYPMDta())
        GetCorrectCritCaseNumber(crit, *md, calc);
    const int sideTop = diagrams(axis, crit, otherComb, plot, false, 0);
    setPointSize(out(), fitted);
    lay.SideTop = sideTop;
    const int hH = GetMyTextHeight(out(), QStringLiteral("H"));
    // The height of the block is known from the measuring run. If it would pass the border when
    // started under the diagrams, with three lines to spare, it goes back into the text column.
    // The actions are tested separately, as they are lower and may still fit.
    if (lay.SideTop + (lay.ResultsBottom - lay.LoadTableTop) + 3 * hH > border.Bottom)
        lay.LoadsAtSide = false;
    if (lay.SideTop + (lay.ResultsBottom - lay.ActionsTop) + 3 * hH > border.Bottom)
        lay.ActionsAtSide = false;
    text = notes(out(), t.pdf, axis, printHeader, printAdopt, true, lay);
    NewKelvraGraf::DisposeRectData(selectRects);
}

void SummaryPrinter::layout(LoadAxis axis, int critCase, int otherComb, bool printHeader, bool printAdopt,
                            bool resetFont)
{
    // Members from a frame use the other layout even if the setting asks for diagrams on the left,
    // because the frame drawing is part of that layout alone.
    if (settings.GetPrintDiagramsDownLeft() && !m.GetImportFrame())
        PrintCurrentMark_DiagramsDownLeft(axis, critCase, otherComb, printHeader, printAdopt);
    else
        PrintCurrentMark_DiagramsDownRight(axis, critCase, otherComb, printHeader, printAdopt, resetFont);
}

// Places one loaded and calculated member. It finds the critical combinations, decides between a
// shared and a new page, sets the region and lays out the X and then the Y axis. The heading is
// printed with the first axis shown, and the second uses the lower half of the same page.
void SummaryPrinter::printMember(bool xOK, bool yOK)
{
    // the critical combinations, laid out without printing
    for (int ax : {1, 2}) {
        PrintLocRec zero;
        TSystemData fallback;
        memberDesignOutputs().DisplayResultSummary(measure, nullptr, zero, false, false, false, false, o.DataPath,
                                                   settings, o.DesignSettings ? *o.DesignSettings : fallback, u'S',
                                                   o.TimberProp, m, calc, ax);
    }
    // Read after the trial summaries above, which work out the critical combinations. 0 means that
    // the axis has none, and such an axis is not printed unless the member is analysed for loads
    // only.
    int XCrit = calc.GetXCritCaseNumber();
    int YCrit = calc.GetYCritCaseNumber();
    QFont f = printFont(settings, &t.font);
    out().setFont(f);
    savedSize = f.pointSize();
    const double pitch = m.GetPitch();
    const bool portrait = !t.landscape();
    ++halfPages;
    // A page is shared when the member has one axis, a pitch of at most 10 and the lower half to
    // go to. A member with two axes needs a page of its own. If A has one axis, B two and C one, A
    // takes count 1; B is moved from 2 to 3 and begins a page; the Y axis then sets 2, so C begins
    // a page with 3.
    if (portrait && pitch <= 10.0 && halfPages % 2 == 0 && (XCrit == 0 || YCrit == 0)) {
        // shares the page with the member before
    } else {
        if (XCrit != 0 && YCrit != 0 && halfPages % 2 == 0)
            ++halfPages;
        // The caller has already begun the first page of the printout, so the first member must
        // not begin another, or the output would open with an empty page.
        if (halfPages > 1)
            t.newPage();
        printBorder(15, 15, allMarks || settings.GetPrintBorderAroundSinglePage());
    }
    if (pitch > 10.0 || !portrait) {
        region = PrintLocRec{border.Left, border.Top, border.Right, border.Bottom - 15, 0};
    } else if (halfPages % 2 == 1) {
        region = PrintLocRec{border.Left, border.Top, border.Right, border.Top + (border.Bottom - border.Top) / 2 - 5, 0};
    } else {
        // The lower half starts below the text of the member before if that ran past the middle of
        // the page.
        region = PrintLocRec{border.Left, std::max(text.BotY + 10, border.Top + (border.Bottom - border.Top) / 2 + 5),
                             border.Right, border.Bottom - 15, 0};
    }
    allPassed = true;
    const bool analyse = m.GetAnalyseLoadsOnly();
    if (XCrit != 0 || (analyse && xOK)) {
        // A member analysed for loads only has no critical combination, so the first one is shown.
        // It is also stored in the calculation, because the headings and summaries read it from
        // there.
        if (XCrit == 0) {
            XCrit = 1;
            calc.PutXCritCaseNumber(1);
        }
        const int other = CombinationLabels::GetYLCombNumber(calc.XHeadingLabel, calc.YHeadingLabel, XCrit);
        layout(LA_Xaxis_, XCrit, other, true, YCrit == 0, true);
    }
    if (YCrit != 0 || (analyse && yOK)) {
        // Y follows X on the same page: from the middle, or below the X text if that is longer.
        // Setting the count to 2 marks the page as full, so the next member begins a new one.
        if (XCrit != 0) {
            int top = border.Top + (border.Bottom - border.Top) / 2 + 10;
            if (!(settings.GetPrintDiagramsDownLeft() && !m.GetImportFrame()))
                top = std::max(top, text.TopY);
            region.TopY = top;
            region.BotY = border.Bottom - 10;
            halfPages = 2;
        }
        const bool first = XCrit == 0;
        if (YCrit == 0) {
            YCrit = 1;
            calc.PutYCritCaseNumber(1);
        }
        const int other = CombinationLabels::GetYLCombNumber(calc.YHeadingLabel, calc.XHeadingLabel, YCrit);
        layout(LA_Yaxis_, YCrit, other, first, true, first);
    }
    // The dividing line belongs under an upper half that another member may follow. It is left out
    // when this member has taken the whole page.
    if (!noSeparator && pitch <= 10.0 && halfPages % 2 == 1) {
        const int y = std::max(region.BotY, text.BotY) + 5;
        const int width = NewKelvraGraf::SetPixelValue(3, out().logicalDpiY());
        NewKelvraGraf::DrawLine(out(), QPoint(border.Left, y), QPoint(border.Right, y),
                                settings.GetPrintColor() ? QColor(Qt::red) : QColor(Qt::black), width, Qt::SolidLine);
        QPen p = out().pen();
        p.setWidth(1);
        out().setPen(p);
        region.TopY = region.BotY + 10;
    }
    if (pitch > 10.0)
        halfPages = 2;
}

// Runs the member calculation on the shared objects and reports per axis whether it succeeded. The
// summary passes 0 as the load combination, PrintCalcs the combination being printed, so the
// results held in CalcData are those of the last call.
bool calculate(const TPrintObjects& o, bool UseHalfLayEqn, int LC, bool& xOK, bool& yOK)
{
    TKelvracompData& m = *o.MemberData;
    const bool defaultLS = o.DesignSettings && o.DesignSettings->GetDefaultDesignLimitState();
    bool halted = false;
    MemberCalculation::CalculateMember(mct, true, m.GetDesignInLimitState(defaultLS),
                                       o.DesignSettings && o.DesignSettings->GetLL_def(), false, UseHalfLayEqn, true,
                                       false, LC, m.GetCriticalStud(), xOK, yOK, halted, m, o.SteelProp, o.TimberProp,
                                       *o.CalcData, o.DataPath, o.SystemData->GetLastDataPath(),
                                       o.SystemData->GetLastFileName(), m.GetFrameCriticalElements(), o.Application,
                                       o.Screen, o.DesignSettings);
    return !halted;
}

// Opens the status window on construction and closes it on destruction, so each early return in
// the printing functions closes it too. Without a window, or when it is not wanted, the pointer is
// null: test the object before using the arrow.
class StatusScope {
public:
    StatusScope(TPrintStatus* status, bool show) : s(show ? status : nullptr)
    {
        if (s) {
            s->Create(true, true);
            s->Show();
        }
    }
    ~StatusScope()
    {
        if (s)
            s->Close();
    }
    TPrintStatus* operator->() const { return s; }
    explicit operator bool() const { return s != nullptr; }

private:
    TPrintStatus* s;
};

} // namespace

// Prints the calculation summary of the loaded member, or with AllMarks of the job's marks in
// turn. Each mark is loaded, its timber or steel section looked up, calculated, checked and handed
// to the SummaryPrinter, which keeps the page state between marks. A section that is not found
// ends the run with FailedMark set; pages already printed stay.
bool PrintOutResults_(TKELVRAPrinter* Printer, KXPdfDocument* PDF, KXCanvas* OutCanvas, KXCanvas& MeasureCanvas,
                      bool AllMarks, bool ShowStatus, bool StatusMessages, bool SelectedOnly, bool UseHalfLayEqn,
                      int, const TPrintObjects& Objects, int PageNumberOffset, const QStringList& Marks,
                      QString& FailedMark, bool TodayDate)
{
    if (!Objects.MemberData || !Objects.CalcData || !Objects.SystemData || !OutCanvas)
        return false;
    TKelvracompData& m = *Objects.MemberData;
    TKelvraCompCalcData& calc = *Objects.CalcData;
    const TKelvraSystemData& settings = *Objects.SystemData;
    PrintTarget target{Printer, PDF, OutCanvas, {}, false};
    bool result = true;

    QStringList marks;
    bool refused = false;
    KelvraCompMemberDataTransfer::GetAllMarks(mct, settings.GetLastDataPath(), settings.GetLastFileName(), {},
                                              refused, false, false, settings.GetPrintSetInOrder(), nullptr, nullptr,
                                              nullptr, nullptr, &marks, Objects.DataPath);
    // Without AllMarks the member is taken as it is in Objects and nothing is loaded, so the
    // caller must have loaded the member and its section beforehand.
    const int members = AllMarks ? static_cast<int>(marks.size()) : 1;
    StatusScope status(Objects.Status, ShowStatus);
    if (status && StatusMessages)
        status->SetGaugeMax(members - 1);
    SummaryPrinter printer(target, MeasureCanvas, Objects, AllMarks, PageNumberOffset, TodayDate);
    auto statusLine = [&](const QString& text) {
        if (status && StatusMessages)
            status->WriteLabel(text, 2);
    };
    for (int I = 1; I <= members; ++I) {
        if (AllMarks) {
            const QString mark = marks.at(I - 1);
            if (SelectedOnly && !Marks.contains(mark))
                continue;
            // The links below refer to these two objects, and loading the mark fills them, so they
            // are created first if the calculation has none yet.
            if (!calc.GetGravityDynamicLoadData_())
                calc.GetGravityDynamicLoadData_() = std::make_unique<TDynamicLoadData>();
            if (!calc.GetLateralDynamicLoadData_())
                calc.GetLateralDynamicLoadData_() = std::make_unique<TDynamicLoadData>();
            DynamicLoadDataLink gravity(*calc.GetGravityDynamicLoadData_());
            DynamicLoadDataLink lateral(*calc.GetLateralDynamicLoadData_());
            m.LoadAMark(mct, settings.GetLastDataPath(), settings.GetLastFileName(), mark, &gravity, &lateral);
            // Whether a mark wants its calculations printed is known only after it has been
            // loaded. When the caller has named the marks, that choice counts instead of the flag.
            if (!SelectedOnly && !m.GetPrintComps())
                continue;
            statusLine(QStringLiteral("Analysing Beam ") + mark);
            const bool defaultLS = Objects.DesignSettings && Objects.DesignSettings->GetDefaultDesignLimitState();
            const TTimberRecord& tr = m.GetTimberRecord();
            if (m.Getmat() == u'T' && Objects.TimberProp &&
                !Objects.TimberProp->Load(mct, Objects.DataPath, tr.Timber, tr.Grade, tr.Depth, tr.Width, tr.NumberOf,
                                          m.GetDesignInLimitState(defaultLS))) {
                newkelvrawerr::KELVRAMessageDlg(QStringLiteral("The selected timber \"") + tr.Timber +
                                                    QStringLiteral("\" selected for mark ") + mark +
                                                    QStringLiteral(" was not found in the timber database. Please "
                                                                   "check the selection for this mark"),
                                                mtWarning, mbOK, 0, Objects.Application, Objects.Screen);
                FailedMark = mark;
                result = false;
                break;
            }
            TSteelRecord& sr = m.GetSteelRecord();
            if (m.Getmat() == u'S' && Objects.SteelProp &&
                !Objects.SteelProp->Load(Objects.DataPath, sr.SectionName, sr.SectSize, sr.SectGrade, sr.NumberOf,
                                         true)) {
                newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Size ") + sr.SectSize + u' ' + sr.SectionName +
                                                    QStringLiteral(" selected for mark ") + mark +
                                                    QStringLiteral(" was not found in the steel database. Please check "
                                                                   "the selection for this mark"),
                                                mtWarning, mbOK, 0, Objects.Application, Objects.Screen);
                FailedMark = mark;
                result = false;
                break;
            }
        } else {
            statusLine(QStringLiteral("Analysing Beam ") + m.GetCurrentMark());
        }
        OutCanvas = target.out;
        bool xOK = false, yOK = false;
        calculate(Objects, UseHalfLayEqn, 0, xOK, yOK);
        const bool defaultLS = Objects.DesignSettings && Objects.DesignSettings->GetDefaultDesignLimitState();
        const QString j2 = Objects.TimberProp && m.Getmat() == u'T' ? Objects.TimberProp->GetJ2() : QStringLiteral("2");
        const QString mark = m.GetCurrentMark();
        auto transfer = [&](int axis, int stud) {
            return LoadTransfer::TransferLoadToKELVRAdld(mct, axis, m.GetDesignInLimitState(defaultLS), stud,
                                                         Objects.Screen, Objects.Application,
                                                         settings.GetLastFileName(), settings.GetLastDataPath(),
                                                         Objects.DataPath, calc, m, j2);
        };
        // An axis is at fault when it carries loads but was not calculated; one without loads may
        // fail the calculation without a message. The transfer stands first in the condition so
        // that it runs for each member. In the other order it would be skipped whenever the
        // calculation succeeded.
        if (transfer(1, m.GetCriticalStud()) && !xOK) {
            newkelvrawerr::KELVRAShowMessage(
                QStringLiteral("An error has occured while calculating loads in the X-X axis for Beam ") + mark +
                    u'\n' + QStringLiteral("Calculations not printed out"),
                Objects.Application, Objects.Screen);
            return false;
        }
        // A group of studs is not checked on the Y axis, and because the test comes first, its Y
        // loads are not transferred either.
        if (!m.GetDesignGroupOfStuds() && transfer(2, 0) && !yOK) {
            newkelvrawerr::KELVRAShowMessage(
                (AllMarks ? QStringLiteral("An error has occured while calculation load in the Y-Y axis for Beam ")
                          : QStringLiteral("An error has occured while calculating loads in the Y-Y axis for Beam ")) +
                    mark + u'\n' + QStringLiteral("Calculations not printed out"),
                Objects.Application, Objects.Screen);
            return false;
        }
        statusLine(QStringLiteral("Printing Beam ") + mark);
        printer.printMember(xOK, yOK);
        if (status && StatusMessages)
            status->SetGauge(I * 100 / std::max(1, members));
    }
    return result;
}

QString CalcSummaryPDFName(const TKelvraSystemData& SystemData)
{
    // Nothing is put between the folder and the job name, so the stored data path has to end with
    // a separator.
    return SystemData.GetLastDataPath() + SystemData.GetLastFileName() + QStringLiteral(" KELVRAcomp calc summary.PDF");
}

QString CriticalCalcPDFName(const TKelvraSystemData& SystemData)
{
    return SystemData.GetLastDataPath() + SystemData.GetLastFileName() +
           QStringLiteral(" KELVRAcomp critical calculation.PDF");
}

namespace {

// A canvas that measures at the page's resolution without drawing.
class MeasureCanvas final : public KXPainterCanvas {
public:
    explicit MeasureCanvas(int dpi) : KXPainterCanvas(&m_image), m_image(8, 8, QImage::Format_RGB32)
    {
        // The image resolution is given in dots per metre, and an inch is 0.0254 m: 300 dpi
        // becomes 11811. With the page's resolution set, text measured here has the size it will
        // have on the page. The few pixels of the image do not matter, as nothing drawn is kept.
        m_image.setDotsPerMeterX(qRound(dpi / 0.0254));
        m_image.setDotsPerMeterY(qRound(dpi / 0.0254));
        // The base class is constructed before m_image and was given just its address. The device
        // is set again now that the image exists and carries its resolution.
        setDevice(&m_image);
    }

private:
    QImage m_image;
};

} // namespace

// Creates the PDF document and its first page, prints the summary into it and closes it. The page
// is begun first because the measuring canvas needs its resolution. After a failed printout a
// message is shown but the document is still finished, so the members printed before the failure
// are kept.
bool PrintOutResultsToPDF(bool AllMarks, bool ShowStatus, bool StatusMessages, bool SelectedOnly,
                          bool UseHalfLayEqn, int LoadType, const TPrintObjects& Objects, int PageNumberOffset,
                          const QStringList& Marks, QString& FailedMark, bool TodayDate)
{
    if (!Objects.SystemData)
        return false;
    auto pdf = KelvraCompPDFUnit::CreatePDFClass(*Objects.SystemData, CalcSummaryPDFName(*Objects.SystemData),
                                                 QStringLiteral("KELVRAcomp calculation summary Printout"),
                                                 Objects.Application, Objects.Screen);
    if (!pdf)
        return false;
    KXFont font;
    const QFont f = printFont(*Objects.SystemData, &font);
    KXCanvas& page = NewKelvraGraf::SetPDFNewPage(*pdf, false, font);
    MeasureCanvas measure(page.logicalDpiY());
    measure.setFont(f);
    if (!PrintOutResults_(nullptr, pdf.get(), &page, measure, AllMarks, ShowStatus, StatusMessages, SelectedOnly,
                          UseHalfLayEqn, LoadType, Objects, PageNumberOffset, Marks, FailedMark, TodayDate))
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Error in print to PDF document  KelvraCompPrintUnit.5080"),
                                         Objects.Application, Objects.Screen);
    return KelvraCompPDFUnit::EndPDFDocument(*pdf);
}

// Finds the first point at a distance from the start, regardless of the sign stored with it: 3000
// matches 3000 and -3000. A negative location names no point. PrintCalcs takes a missing point to
// mean that the critical location is wanted.
const PointRec* PointAtLocation(const PointList* Points, int Location)
{
    if (!Points || Location < 0)
        return nullptr;
    for (const PointRec& p : *Points)
        if (std::abs(static_cast<long long>(p.dist)) == Location)
            return &p;
    return nullptr;
}

// Prints the detailed calculations of one axis, one page or more per combination from
// FirstCombination to LastCombination. If no critical combination is known the member is analysed
// first, and a range with a 0 in it then becomes that combination. Each combination is
// recalculated, fitted on the measuring canvas and printed.
bool PrintCalcs(TKELVRAPrinter* Printer, KXPdfDocument* PDF, KXCanvas* OutCanvas, KXCanvas& MeasureCanvas,
                int FirstCombination, int LastCombination, bool ShowStatus, bool StatusMessages, bool UseHalfLayEqn,
                LoadAxis Axis, const TPrintObjects& Objects, int PageNumberOffset, int Location, bool DetailOption,
                bool TodayDate)
{
    if (!Objects.MemberData || !Objects.CalcData || !Objects.SystemData || !OutCanvas)
        return false;
    TKelvracompData& m = *Objects.MemberData;
    TKelvraCompCalcData& calc = *Objects.CalcData;
    const TKelvraSystemData& settings = *Objects.SystemData;
    const bool onX = Axis != LA_Yaxis_;
    PrintTarget target{Printer, PDF, OutCanvas, {}, false};
    StatusScope status(Objects.Status, ShowStatus);
    auto statusLine = [&](const QString& text, int line) {
        if (status && StatusMessages)
            status->WriteLabel(text, line);
    };
    QFont f = printFont(settings, &target.font);
    OutCanvas->setFont(f);
    const int savedSize = f.pointSize();
    MeasureCanvas.setFont(f);
    statusLine(QStringLiteral("Current member ") + m.GetCurrentMark(), 2);
    const QString failure = QStringLiteral("An error has occured while calculation Beam ") + m.GetCurrentMark() +
                            u'\n' + QStringLiteral("Calculations not printed out");
    TSystemData fallback;
    TSystemData& design = Objects.DesignSettings ? *Objects.DesignSettings : fallback;
    int crit = onX ? calc.GetXCritCaseNumber() : calc.GetYCritCaseNumber();
    if (crit == 0) {
        statusLine(QStringLiteral("Analysing member"), 3);
        bool xOK = false, yOK = false;
        calculate(Objects, UseHalfLayEqn, 0, xOK, yOK);
        if (!xOK) {
            newkelvrawerr::KELVRAShowMessage(failure, Objects.Application, Objects.Screen);
            return false;
        }
        PrintLocRec zero;
        // Run on the measuring canvas for its effect on the calculation: it determines the
        // critical combination, which is read straight afterwards.
        memberDesignOutputs().DisplayResultSummary(MeasureCanvas, nullptr, zero, true, false, false, false,
                                                   Objects.DataPath, settings, design, u'S', Objects.TimberProp, m,
                                                   calc, onX ? 1 : 2);
        crit = onX ? calc.GetXCritCaseNumber() : calc.GetYCritCaseNumber();
        if (FirstCombination == 0 || LastCombination == 0)
            FirstCombination = LastCombination = crit;
    }
    if (!m.GetAnalyseLoadsOnly() && crit == 0) {
        newkelvrawerr::KELVRAShowMessage(failure, Objects.Application, Objects.Screen);
        return false;
    }
    // The range is limited to 0..15. If it is empty after that, the loop prints nothing and the
    // result is still true.
    const int first = std::max(FirstCombination, 0);
    const int last = std::min(LastCombination, 15);
    for (int C = first; C <= last; ++C) {
        bool xOK = false, yOK = false;
        calculate(Objects, UseHalfLayEqn, C, xOK, yOK);
        QString heading;
        KelvraResults1::GetHeading(calc.LoadsAppliedXAxis, calc.LoadsAppliedYAxis, C, heading, m, onX ? 1 : 2);
        statusLine(QStringLiteral("Printing ") + heading, 3);
        int size = savedSize;
        // The point lists are fetched after the calculation of this combination, because that call
        // renews the results they belong to. Pointers from the previous turn of the loop must not
        // be carried over.
        const PointList* here = onX ? calc.GetXPNstartLoc_(C) : calc.GetYPNStartLoc_(C);
        const PointList* other = onX ? calc.GetYPNStartLoc_(C) : calc.GetXPNstartLoc_(C);
        const PointRec* at = PointAtLocation(here, Location);
        const PointRec* otherAt = PointAtLocation(other, Location);
        const QSize page = target.page();
        PrintLocRec borderLoc;
        KelvraCompBorderUnit::PrintOutBorder(Printer, *target.out, PDF, 0, 0, page.height(), page.width(),
                                             PageNumberOffset, u'P', true, true,
                                             Objects.ClientData ? Objects.ClientData->GetRefNo() : QString(),
                                             Objects.ClientData ? Objects.ClientData->GetJobStr() : QString(),
                                             Objects.ProgramPath, settings, TodayDate, borderLoc);
        const TRect rect = borderRect(borderLoc);
        KelvraResults2::TDetailedCalcsInput in;
        in.Measure = &MeasureCanvas;
        in.Axis = onX ? 1 : 2;
        in.Settings = &settings;
        in.SteelProp = Objects.SteelProp;
        in.TimberProp = Objects.TimberProp;
        in.SystemData = Objects.DesignSettings;
        in.DataFolder = Objects.DataPath;
        in.ProgramFolder = Objects.ProgramPath;
        in.CalcData = &calc;
        in.Member = &m;
        in.PrintColour = settings.GetPrintColor();
        in.Printing = true;
        in.Device = u'P';
        in.LC = C;
        in.CriticalLC = crit;
        in.OtherLC = onX ? CombinationLabels::GetYLCombNumber(calc.XHeadingLabel, calc.YHeadingLabel, C)
                         : CombinationLabels::GetYLCombNumber(calc.YHeadingLabel, calc.XHeadingLabel, C);
        // the point's "Calculation for" lines unless DetailOption
        in.AtCriticalLocation = DetailOption || at == nullptr;
        in.LocationPoint = at;
        in.OtherLocationPoint = otherAt;
        in.Page = page;
        // the fit: lowered (down to 5 points) while the page overflows
        auto layOut = [&](int points) {
            setPointSize(MeasureCanvas, points);
            PrintLocRec r;
            SetPrintLocRec(rect, r);
            // The trial runs on a copy without printer, document or job details, so that a layout
            // that does not fit leaves no trace in the output.
            KelvraResults2::TDetailedCalcsInput trial = in;
            trial.Printer = nullptr;
            trial.PDF = nullptr;
            trial.JobDetails = nullptr;
            trial.PageOffset = 0;
            trial.Printing = false;
            KXCanvas* mc = &MeasureCanvas;
            memberDesignOutputs().PrintDetailedCalcs(mc, trial, r);
            return r;
        };
        PrintLocRec r = layOut(size);
        // From 8 points an overflowing page is tried at 7, 6 and 5, then printed at 5 whether it
        // fits or not. A print font that is already at 5 or less is not reduced.
        while ((r.BotX > rect.Right || r.BotY > rect.Bottom) && size > 5)
            r = layOut(--size);
        setPointSize(*target.out, size);
        SetPrintLocRec(rect, r);
        in.Printer = Printer;
        in.PDF = PDF;
        in.JobDetails = Objects.ClientData;
        in.PageOffset = PageNumberOffset;
        KXCanvas* canvas = target.out;
        memberDesignOutputs().PrintDetailedCalcs(canvas, in, r);
        // The current page is read back from the document, as the call above was given the
        // document to work with. The next border must not go to a canvas from before.
        if (PDF)
            target.out = &PDF->canvas();
        // A page is begun between combinations and not after the last, so the printout does not
        // end with an empty page.
        if (C != last)
            target.newPage();
    }
    return true;
}

bool PrintCalcsToPDF(int FirstCombination, int LastCombination, bool ShowStatus, bool StatusMessages,
                     bool UseHalfLayEqn, LoadAxis Axis, const TPrintObjects& Objects, int PageNumberOffset,
                     int Location, bool DetailOption, bool TodayDate)
{
    if (!Objects.SystemData)
        return false;
    const QString name = CriticalCalcPDFName(*Objects.SystemData);
    auto pdf = KelvraCompPDFUnit::CreatePDFClass(*Objects.SystemData, name,
                                                 QStringLiteral("KELVRAcomp critical calculation Printout"),
                                                 Objects.Application, Objects.Screen);
    if (!pdf)
        return false;
    KXFont font;
    const QFont f = printFont(*Objects.SystemData, &font);
    KXCanvas& page = NewKelvraGraf::SetPDFNewPage(*pdf, false, font);
    MeasureCanvas measure(page.logicalDpiY());
    measure.setFont(f);
    if (!PrintCalcs(nullptr, pdf.get(), &page, measure, FirstCombination, LastCombination, ShowStatus, StatusMessages,
                    UseHalfLayEqn, Axis, Objects, PageNumberOffset, Location, DetailOption, TodayDate)) {
        // a failed printout leaves no file
        pdf->close();
        QFile::remove(name);
        return false;
    }
    return KelvraCompPDFUnit::EndPDFDocument(*pdf);
}

namespace {

// One reaction table of the support-and-reaction sheet: a node column and
// one column per load case (or combination).
void reactionTable(KXCanvas& c, PrintLocRec& Loc, bool printing, bool combined, TKelvracompData& member,
                   const QList<QPair<QString, QString>>& columns, const TKelvraSystemData& settings)
{
    const int entrySize = c.font().pointSize();
    QFont f = c.font();
    f.setBold(true);
    if (printing)
        f.setPointSize(8);
    c.setFont(f);
    NewKelvraGraf::GotoTxy(c, Loc, combined ? QStringLiteral("Load Combination Frame Reactions (kN)")
                                            : QStringLiteral("Base Loads Frame Reactions (kN)"));
    f.setBold(false);
    f.setPointSize(printing ? 6 : entrySize);
    c.setFont(f);
    const int h = GetMyTextHeight(c, QStringLiteral("H")) / 2;
    const int W = GetMyTextWidth(c, QStringLiteral("W"));
    Loc.BotX = 0;
    const int X0 = Loc.TopX;
    const int Y0 = Loc.TopY;
    const QStringList& restraints = member.GetJointRestraints();
    Loc.TopX += W;
    Loc.TopY += h / 2;
    NewKelvraGraf::GotoTxy(c, Loc, QStringLiteral("NODE"));
    Loc.TopY += h;
    for (const QString& r : restraints) {
        QString joint = wordAt(r, 1);
        joint.remove(u' ');
        NewKelvraGraf::GotoTxy(c, Loc, joint);
        Loc.TopY += h;
    }
    const int Y1 = Loc.TopY;
    auto separator = [&] {
        Loc.TopX = Loc.BotX + W;
        line(c, Loc.TopX, Y0, Loc.TopX, Y1);
        Loc.TopX += W;
    };
    separator();
    for (const auto& col : columns) {
        Loc.TopY = Y0 + h / 2;
        Loc.BotY = 0;
        NewKelvraGraf::GotoTxy(c, Loc, col.second);
        Loc.TopY += h;
        for (const QString& r : restraints) {
            const int joint = intWord(r, 1);
            double value = 0.0;
            // A key such as "DL,LL," splits into "DL", "LL" and an empty part, at which the sum
            // ends. For a single load case the name is used whole, even if it contains a comma.
            const QStringList cases = combined ? col.first.split(u',') : QStringList{col.first};
            for (const QString& name : cases) {
                if (name.isEmpty())
                    break;
                value += KelvraCompString::Str_to_Real(member.GetMultiReaction(name, joint).remove(u' '));
            }
            NewKelvraGraf::GotoTxy(c, Loc, GetForceString(settings, value));
            Loc.TopY += h;
        }
        separator();
    }
    // The last separator moved one width past its own line. Stepping back puts the right edge of
    // the outline exactly on that line.
    Loc.TopX -= W;
    line(c, Loc.TopX, Y0, X0, Y0);
    line(c, X0, Y0, X0, Y1);
    line(c, X0, Y1, Loc.TopX, Y1);
    Loc.TopY = Y0 + h / 2;
    Loc.BotY = 0;
    // Walks down the rows again, writing empty texts, so that the rules between the rows fall at
    // the same steps as the rows themselves.
    for (qsizetype k = 0; k < restraints.size(); ++k) {
        NewKelvraGraf::GotoTxy(c, Loc, QString());
        line(c, Loc.TopX, Loc.TopY + h / 2, X0, Loc.TopY + h / 2);
        Loc.TopY += h;
    }
    Loc.TopX = X0;
    Loc.TopY += 3 * W;
}

// The base load cases' table.
void ShowTrussReactions(KXCanvas& c, PrintLocRec& Loc, bool printing, TKelvracompData& member,
                        const QList<QPair<QString, QString>>& cases, const TKelvraSystemData& settings)
{
    reactionTable(c, Loc, printing, false, member, cases, settings);
}

// The load combinations' table.
void ShowTrussCombinedReactions(KXCanvas& c, PrintLocRec& Loc, bool printing, TKelvracompData& member,
                                const QList<QPair<QString, QString>>& combinations, const TKelvraSystemData& settings)
{
    reactionTable(c, Loc, printing, true, member, combinations, settings);
}

} // namespace

// Prints one sheet per imported frame: a plan of the frame with its supports, the reactions of the
// base loads and those of the combinations. The marks are read twice: first to collect the
// different frame files and combinations, then once per file for the drawing. Loc returns the
// extent of the last sheet and stays unchanged when there is no frame.
void DrawTrussSupportPointsandReactions(KXCanvas& OutCanvas, KXCanvas& MeasureCanvas, TKELVRAPrinter* Printer,
                                        KXPdfDocument* PDF, const TKelvraSystemData& SystemData,
                                        const TClientData* ClientData, bool TodayDate, const QStringList& Marks,
                                        TKelvraApplication*, const TKelvraScreen*, int PageNumberOffset,
                                        const QString& ProgramPath, PrintLocRec& Loc)
{
    const QString path = SystemData.GetLastDataPath();
    const QString job = SystemData.GetLastFileName();
    const bool printing = Printer || PDF;
    QList<QPair<QString, QString>> frames;        // file, mark
    QList<QPair<QString, QString>> combinations;  // key, heading
    for (const QString& mark : Marks) {
        TBeamDetails record;
        if (!KelvraCompMemberDataTransfer::LoadMemberData(mct, path, job, {}, false, mark, record))
            continue;
        TKelvracompData member;
        member.PutBeamDataRecord(record);
        if (!member.GetImportFrame() || !member.GetPrintComps())
            continue;
        // Upper case makes two spellings of one file name the same entry. The first mark that uses
        // the file stands for it later, since the frame data are the same for each.
        const QString file = member.GetFrameSourceFile(path).toUpper();
        if (std::none_of(frames.begin(), frames.end(), [&](const auto& f) { return f.first == file; }))
            frames.append({file, mark});
        auto add = [&](const QString& key, const QString& heading) {
            if (std::none_of(combinations.begin(), combinations.end(), [&](const auto& k) { return k.first == key; }))
                combinations.append({key, heading});
        };
        const QString first = member.GetFrameLoads(1);
        if (!first.isEmpty())
            add(first, member.GetUserDefinedLoadCombHeading(1, false));
        for (int LC = 2; LC <= 15; ++LC)
            if (!member.GetFrameLoads(LC).isEmpty())
                add(first + member.GetFrameLoads(LC), member.GetUserDefinedLoadCombHeading(LC, true));
    }
    if (frames.isEmpty())
        return;
    PrintTarget target{Printer, PDF, &OutCanvas, {}, false};
    printFont(SystemData, &target.font);
    const QSize page = target.page();
    for (qsizetype n = 0; n < frames.size(); ++n) {
        if (n > 0 && printing)
            target.newPage();
        // Bound to the page begun just above. If the combinations need another page, this
        // reference no longer names the current one, which is why the last table is drawn on
        // target.out.
        KXCanvas& c = *target.out;
        TRect P;
        auto border = [&] {
            PrintLocRec content;
            KelvraCompBorderUnit::PrintOutBorder(Printer, *target.out, PDF, 0, 0, page.height(), page.width(),
                                                 PageNumberOffset, u'P', true, true,
                                                 ClientData ? ClientData->GetRefNo() : QString(),
                                                 ClientData ? ClientData->GetJobStr() : QString(), ProgramPath,
                                                 SystemData, TodayDate, content);
            P = borderRect(content);
        };
        if (printing)
            border();
        else
            P = TRect{0, GetMyTextHeight(c, QStringLiteral("H")), 0, 0};
        P.Left += GetMyTextWidth(c, QStringLiteral("W"));
        const TRect first = P;

        TBeamDetails record;
        KelvraCompMemberDataTransfer::LoadMemberData(mct, path, job, {}, false, frames.at(n).second, record);
        TKelvracompData member;
        member.PutBeamDataRecord(record);
        member.LoadFrameDetails(mct, path, job, false);
        // Called here to fill the display list. Only the joint numbers in words 5 and 6 are read
        // from it below, so the 500 by 500 box has no effect on the plan.
        member.CalculateFrameDisplayCo_Ordinates(QRect(0, 0, 500, 500));

        PrintLocRec loc{P.Left, P.Top, 0, 0, 0};
        QFont f = c.font();
        f.setBold(true);
        f.setPointSize(printing ? 10 : 12);
        c.setFont(f);
        NewKelvraGraf::GotoTxy(c, loc, member.GetFrameLabel().isEmpty()
                                           ? QStringLiteral("FRAME SUMMARY")
                                           : QStringLiteral("FRAME SUMMARY") + QStringLiteral(" : ") + member.GetFrameLabel());
        f.setBold(false);
        f.setPointSize(printing ? 8 : 10);
        c.setFont(f);
        NewKelvraGraf::GotoTxy(c, loc, QStringLiteral("for MULTIFRAME file :") + member.GetFrameSourceFile(path));
        if (!member.GetFrameDescription().isEmpty())
            NewKelvraGraf::GotoTxy(c, loc, member.GetFrameDescription());
        NewKelvraGraf::GotoTxy(c, loc, QString());
        NewKelvraGraf::GotoTxy(c, loc, QString());
        const int W = GetMyTextWidth(c, QStringLiteral("W"));
        const int H = GetMyTextHeight(c, QStringLiteral("H"));
        TRect box{loc.TopX + 2 * W, loc.TopY, 0, 0};
        if (printing) {
            box.Bottom = box.Top + (P.Bottom - P.Top) / 5;
            box.Right = P.Right - 3 * W;
        } else {
            box.Bottom = box.Top + 20 * H;
            box.Right = box.Left + 30 * W;
        }
        // the plan: joint X across, Z down the page
        struct Segment {
            double x1, z1, x2, z2;
        };
        QList<Segment> segments;
        struct Node {
            int joint;
            double x, z;
        };
        QList<Node> restrained;
        // The limits start the wrong way round so that the first joint replaces them all. With no
        // members they stay that way, which gives a negative range; the scale then remains 1 and
        // the offsets are not corrected by the minimum.
        double minX = 99999999, maxX = -99999999, minZ = 99999999, maxZ = -99999999;
        const QStringList& display = member.GetFrameDisplayCo_OrdinatesList();
        const QStringList& joints = member.GetFrameJointsList();
        for (qsizetype i = 1; i < display.size(); ++i) {
            const int J[2] = {intWord(display.at(i), 5), intWord(display.at(i), 6)};
            double xz[2][2];
            for (int e = 0; e < 2; ++e) {
                const QString j = entryAt(joints, J[e]);
                xz[e][0] = KelvraCompString::Str_to_Real(wordAt(j, 1));
                xz[e][1] = KelvraCompString::Str_to_Real(wordAt(j, 3));
                minX = std::min(minX, xz[e][0]);
                maxX = std::max(maxX, xz[e][0]);
                minZ = std::min(minZ, xz[e][1]);
                maxZ = std::max(maxZ, xz[e][1]);
                for (const QString& r : member.GetJointRestraints())
                    if (intWord(r, 1) == J[e]) {
                        if (std::none_of(restrained.begin(), restrained.end(),
                                         [&](const Node& k) { return k.joint == J[e]; }))
                            restrained.append({J[e], xz[e][0], xz[e][1]});
                        break;
                    }
            }
            segments.append({xz[0][0], xz[0][1], xz[1][0], xz[1][1]});
        }
        const double rangeX = maxX - minX;
        const double rangeZ = maxZ - minZ;
        const double sx = rangeX > 0 ? (box.Right - box.Left) / rangeX : 1.0;
        const double sz = rangeZ > 0 ? (box.Bottom - box.Top) / rangeZ : 1.0;
        double scale = 1.0;
        int offX = 0, offZ = 0;
        // The smaller scale is used for both directions, so the plan is not distorted, and the
        // other direction is centred. For a 600 by 200 box and a plan of 6000 by 1000 the scales
        // are 0.1 and 0.2; 0.1 is taken, the plan is 100 high and starts 50 below the top.
        if (sx >= sz) {
            scale = sz;
            offX = (box.Right - box.Left) / 2 - roundEven(rangeX * scale / 2);
        } else {
            scale = sx;
            offZ = (box.Bottom - box.Top) / 2 - roundEven(rangeZ * scale / 2);
        }
        if (!segments.isEmpty()) {
            offX -= roundEven(minX * scale);
            offZ -= roundEven(minZ * scale);
        }
        auto at = [&](double X, double Z) {
            return QPoint(roundEven(X * scale) + box.Left + offX, roundEven(Z * scale) + box.Top + offZ);
        };
        setPenOf(c, Qt::black, 1, Qt::SolidLine);
        for (const Segment& sg : segments) {
            const QPoint a = at(sg.x1, sg.z1), b = at(sg.x2, sg.z2);
            line(c, a.x(), a.y(), b.x(), b.y());
        }
        setFontSize(c, 8);
        const int mm = (2 * GetMyTextWidth(c, QStringLiteral("W"))) / 3;
        setPenOf(c, Qt::black, std::max(1, mm / 6), Qt::SolidLine);
        for (const Node& k : restrained) {
            const QPoint p = at(k.x, k.z);
            const Qt::BrushStyle brush = c.brushStyle();
            c.setBrushStyle(Qt::NoBrush);
            c.rectangle(p.x() - mm, p.y() - mm, p.x() + mm, p.y() + mm);
            c.setBrushStyle(brush);
            PrintLocRec t{p.x() + mm / 2, p.y() + mm / 2, 0, 0, 0};
            NewKelvraGraf::GotoTxy(c, t, QString::number(k.joint));
        }
        setPenOf(c, Qt::black, 1, Qt::SolidLine);
        const int W2 = GetMyTextWidth(c, QStringLiteral("W"));
        const int headRight = loc.BotX;
        loc.TopX = P.Left;
        loc.TopY = box.Bottom + 3 * W2;
        loc.BotX = 0;
        QList<QPair<QString, QString>> cases;
        for (const QString& lc : member.GetFrameLoadsList())
            cases.append({lc, lc});
        ShowTrussReactions(c, loc, printing, member, cases, SystemData);
        bool placedBeside = true;
        if (printing) {
            // A copy of the location is used, so measuring does not move the real one. The font is
            // copied to the measuring canvas first, since the widths depend on it.
            PrintLocRec trial = loc;
            MeasureCanvas.setFont(c.font());
            ShowTrussCombinedReactions(MeasureCanvas, trial, true, member, combinations, SystemData);
            if (2 * W2 + trial.BotX > page.width()) {
                target.newPage();
                border();
                loc = PrintLocRec{first.Left + W2, first.Top, 0, 0, 0};
                placedBeside = false;
            }
        }
        if (placedBeside) {
            loc.TopX = loc.BotX + 3 * W2;
            loc.TopY = box.Bottom + 3 * W2;
            loc.BotY = 0;
        }
        ShowTrussCombinedReactions(*target.out, loc, printing, member, combinations, SystemData);
        loc.BotX = std::max({loc.BotX, box.Right, headRight});
        Loc = loc;
    }
}

} // namespace KelvraCompPrintUnit

// ---------------------------------------------------------------------------
// The frame summary's result tables

namespace KelvraCompPrintUnit {

namespace {

using NewKelvraGraf::GotoTxy;

// Field 1 (the load case) and field 2 (the frame file's line) of a joint
// result entry.
QString resultCase(const QString& entry)
{
    const qsizetype comma = entry.indexOf(u',');
    return comma < 0 ? entry : entry.left(comma);
}

QString resultLine(const QString& entry)
{
    const qsizetype comma = entry.indexOf(u',');
    return comma < 0 ? QString() : entry.mid(comma + 1);
}

double realOf(const QString& text)
{
    return KelvraCompString::Str_to_Real(KelvraCompString::Strip(u'A', u' ', text));
}

} // namespace

// Nodes must start with an entry that is not a node: the tables count from 1 up to size - 1.
// Location is held by reference, so each table moves the caller's position and starts where the
// one before ended. Printing decides whether font sizes are set; on a screen the canvas keeps its
// own.
TFrameSummaryTables::TFrameSummaryTables(TKelvracompData& MemberData, const TKelvraSystemData& SystemData,
                                         QStringList Nodes, QStringList PlaneMembers, QStringList LoadCases,
                                         PrintLocRec& Location, bool Printing)
    : m_member(MemberData), m_settings(SystemData), m_nodes(std::move(Nodes)),
      m_planeMembers(std::move(PlaneMembers)), m_loadCases(std::move(LoadCases)), Loc(Location),
      m_printing(Printing)
{
}

void TFrameSummaryTables::setFont(KXCanvas& c, bool bold, int printSize) const
{
    QFont f = c.font();
    f.setBold(bold);
    if (m_printing)
        f.setPointSize(printSize);
    c.setFont(f);
}

// Both units follow the font in use, so each table calls this after setting its small font. With
// units from the heading's font the columns and rows would be spaced for larger text.
void TFrameSummaryTables::measure(KXCanvas& c)
{
    W = GetMyTextWidth(c, QStringLiteral("W"));
    U = GetMyTextHeight(c, QStringLiteral("H")) / 4;
}

// Lists the plane's members that meet at a joint, each with the end that lies there: "12 S" for
// the start, "12 E" for the end. ShowNodeActions needs the end to pick the right one of a member's
// two sets of actions.
QStringList TFrameSummaryTables::GetMembersAtNode(int Joint) const
{
    QStringList list;
    const QStringList& members = m_member.GetFrameMembersList();
    for (const QString& m : m_planeMembers) {
        const int n = KelvraCompString::Str_to_Int(m);
        // a member number the frame does not have names no joints
        if (n < 1 || n >= members.size())
            continue;
        if (intWord(members.at(n), 1) == Joint)
            list.append(QString::number(n) + QStringLiteral(" S"));
        else if (intWord(members.at(n), 2) == Joint)
            list.append(QString::number(n) + QStringLiteral(" E"));
    }
    return list;
}

QString TFrameSummaryTables::GetMemberAngle(int Member) const
{
    const QStringList& members = m_member.GetFrameMembersList();
    const QStringList& joints = m_member.GetFrameJointsList();
    if (Member < 1 || Member >= members.size())
        return QStringLiteral("0");
    auto point = [&](int word) {
        const QString j = entryAt(joints, intWord(members.at(Member), word));
        return QPoint(roundEven(KelvraCompString::Str_to_Real(wordAt(j, 1))),
                      roundEven(KelvraCompString::Str_to_Real(wordAt(j, 2))));
    };
    const double a = KelvraCompMath::GetLineAngle(point(1), point(2), true);
    // Whole angles are written without decimals, those with one decimal as such and the rest with
    // two: 45, 26.5 and 26.57. The small tolerances absorb the rounding error of the angle
    // calculation, without which 45 could appear as 45.00.
    if (std::fabs(a - std::round(a)) < 1e-9)
        return KelvraCompString::Real_to_str(a, 0, 0, 0);
    if (std::fabs(a * 10 - std::round(a * 10)) < 1e-7)
        return KelvraCompString::Real_to_str(a, 0, 1, 0);
    return KelvraCompString::Real_to_str(a, 0, 2, 0);
}

int TFrameSummaryTables::GetOrientation(int Member) const
{
    return FrameDesignInfo::FrameGroupBuilder(m_member, false).GetOrientation(Member);
}

// Finishes a table whose columns are done: outline, then a rule under the heading and under the
// rows. rows is the number of entries without the heading; the loop draws one rule for the heading
// and the rest for entries, the last entry being closed by the outline.
void TFrameSummaryTables::closeTable(KXCanvas& c, int X0, int Y0, int Y1, int rows)
{
    Loc.TopX -= W;
    line(c, Loc.TopX, Y0, X0, Y0);
    line(c, X0, Y0, X0, Y1);
    line(c, X0, Y1, Loc.TopX, Y1);
    Loc.TopY = Y0 + U / 2;
    for (int r = 0; r < rows; ++r) {
        GotoTxy(c, Loc, QString());
        line(c, Loc.TopX, Loc.TopY + U / 2, X0, Loc.TopY + U / 2);
        Loc.TopY += U;
    }
}

// Prints one displacement component as a table of nodes by load cases. Word selects the component
// in the result line; the caller has to pass the one that matches Vertical, as this chooses just
// the texts. The node column is written first and fixes the height of the vertical lines.
void TFrameSummaryTables::ShowNodeDeflections(KXCanvas& c, KXPdfDocument*, bool Vertical, int Word)
{
    setPenOf(c, Qt::black, 1, Qt::SolidLine);
    setFont(c, true, 8);
    GotoTxy(c, Loc, Vertical ? QStringLiteral("Vertical Node Deflections (as determined by MULTIFRAME)")
                             : QStringLiteral("Horizontial Node Deflections (as determined by MULTIFRAME)"));
    setFont(c, false, 6);
    GotoTxy(c, Loc, Vertical ? QStringLiteral("Deflection shown is the vertical displacement of each node in mm")
                             : QStringLiteral("Deflection shown is the horizontial displacement of each node in mm"));
    measure(c);
    const int X0 = Loc.TopX;
    const int Y0 = Loc.TopY;
    Loc.BotX = 0;
    Loc.TopX += W;
    Loc.TopY += U / 2;
    GotoTxy(c, Loc, QStringLiteral("NODE"));
    Loc.TopY += U;
    const int nodes = static_cast<int>(m_nodes.size()) - 1;
    for (int n = 1; n <= nodes; ++n) {
        GotoTxy(c, Loc, m_nodes.at(n));
        Loc.TopY += U;
    }
    const int Y1 = Loc.TopY;
    auto endColumn = [&] {
        Loc.TopX = Loc.BotX + W;
        line(c, Loc.TopX, Y0, Loc.TopX, Y1);
        Loc.TopX += W;
        Loc.TopY = Y0 + U / 2;
        Loc.BotY = 0;
    };
    endColumn();
    QStringList deadLoads;
    KelvraCompMemberDataTransfer::GetAllMultiFrameDL(m_settings.GetLastDataPath(), m_settings.GetLastFileName(),
                                                     m_member.GetFrameSourceFile(m_settings.GetLastDataPath()),
                                                     deadLoads);
    const double creep = m_member.GetFrameCreepFactor();
    const QStringList& results = m_member.GetJointDisplacementAndReactions();
    for (const QString& lc : m_loadCases) {
        GotoTxy(c, Loc, lc);
        Loc.TopY += U;
        // The position of the load case's first entry. If its block begins at entry 40, joint 5 is
        // at 40 + 5 - 1 = 44. When the case is missing, or the entry belongs to another case, the
        // cell stays empty but still takes its row.
        qsizetype k = -1;
        for (qsizetype i = 0; i < results.size(); ++i)
            if (resultCase(results.at(i)) == lc) {
                k = i;
                break;
            }
        const bool dead = deadLoads.contains(lc);
        for (int n = 1; n <= nodes; ++n) {
            // the results list one entry per joint in joint order: joint J
            // is entry k + J - 1 of its load case (a plane's nodes need not
            // be the joints 1, 2, 3 ...); an entry of another load case is
            // no result of this one
            const int J = KelvraCompString::Str_to_Int(m_nodes.at(n));
            const qsizetype at = k < 0 || J < 1 ? -1 : k + J - 1;
            if (at >= 0 && at < results.size() && resultCase(results.at(at)) == lc) {
                double v = realOf(wordAt(resultLine(results.at(at)), Word));
                // Dead load deflections grow with time, so they are multiplied by the member's
                // creep factor. The note under the table names the load cases concerned, and it is
                // left out when the factor is 1 or there are none.
                if (dead)
                    v *= creep;
                GotoTxy(c, Loc, Kelvracompsystemdatadlg::GetDistanceString(m_settings, v));
            } else {
                GotoTxy(c, Loc, QString());
            }
            Loc.TopY += U;
        }
        endColumn();
    }
    closeTable(c, X0, Y0, Y1, nodes);
    Loc.TopX = X0;
    Loc.TopY += U;
    GotoTxy(c, Loc, QString());
    if (creep != 1 && !deadLoads.isEmpty())
        GotoTxy(c, Loc, QStringLiteral("NOTE: Node Deflections for ") + deadLoads.join(QStringLiteral(", ")) +
                            QStringLiteral(" have been multiplied by a creep factor of ") +
                            KelvraCompString::Real_to_str(creep, 0, 2, 0));
    GotoTxy(c, Loc, QString());
}

// Prints the reactions of the restrained joints that belong to the plane, one column per load
// case. Joints of other planes are filtered out first, so the number of rows is known before the
// grid is drawn.
void TFrameSummaryTables::ShowTrussReactions(KXCanvas& c, KXPdfDocument*)
{
    setPenOf(c, Qt::black, 1, Qt::SolidLine);
    setFont(c, true, 8);
    GotoTxy(c, Loc, QStringLiteral("Frame Reactions (kN)"));
    setFont(c, false, 6);
    measure(c);
    QList<int> joints;
    for (const QString& r : m_member.GetJointRestraints()) {
        const QString j = KelvraCompString::Strip(u'A', u' ', wordAt(r, 1));
        if (m_nodes.mid(1).contains(j))
            joints.append(KelvraCompString::Str_to_Int(j));
    }
    const int X0 = Loc.TopX;
    const int Y0 = Loc.TopY;
    Loc.BotX = 0;
    Loc.TopX += W;
    Loc.TopY += U / 2;
    GotoTxy(c, Loc, QStringLiteral("NODE"));
    Loc.TopY += U;
    for (int j : joints) {
        GotoTxy(c, Loc, QString::number(j));
        Loc.TopY += U;
    }
    const int Y1 = Loc.TopY;
    auto endColumn = [&] {
        Loc.TopX = Loc.BotX + W;
        line(c, Loc.TopX, Y0, Loc.TopX, Y1);
        Loc.TopX += W;
        Loc.TopY = Y0 + U / 2;
        Loc.BotY = 0;
    };
    endColumn();
    for (const QString& lc : m_loadCases) {
        GotoTxy(c, Loc, lc);
        Loc.TopY += U;
        for (int j : joints) {
            GotoTxy(c, Loc, Kelvracompsystemdatadlg::GetForceString(m_settings, realOf(m_member.GetMultiReaction(lc, j))));
            Loc.TopY += U;
        }
        endColumn();
    }
    closeTable(c, X0, Y0, Y1, static_cast<int>(joints.size()));
    Loc.TopX = X0;
    Loc.TopY += U;
    GotoTxy(c, Loc, QString());
}

// Returns the result lines of one member in one load case. The list is sorted into an index on
// first use, as the table asks once per member end and action and would otherwise search the whole
// list each time. The index is not renewed, so the object must not outlive a change of the
// member's frame data.
const QStringList& TFrameSummaryTables::actionLines(const QString& LoadCase, int Member)
{
    if (!m_actionsIndexed) {
        m_actionsIndexed = true;
        for (const QString& entry : m_member.GetMultiFrameActionsList()) {
            const qsizetype comma = entry.indexOf(u',');
            if (comma < 0)
                continue;
            const QString line = entry.mid(comma + 1);
            const QString number = wordAt(line, 1);
            if (number.isEmpty())
                continue;
            m_actions[entry.left(comma)][KelvraCompString::Str_to_Int(number)].append(line);
        }
    }
    // A lasting empty list, needed because the function returns a reference and a local one would
    // be gone on return.
    static const QStringList none;
    const auto lc = m_actions.constFind(LoadCase);
    if (lc == m_actions.cend())
        return none;
    const auto m = lc->constFind(Member);
    return m == lc->cend() ? none : *m;
}

// The same text as GetMultiFrameActions of the member object for one load
// case, without comment.
QString TFrameSummaryTables::actionAt(const QString& LoadCase, int Member, const QString& Action, bool FromStart)
{
    const int word = TKelvracompData::MultiFrameActionWord(QString(), Action, FromStart);
    QStringList values;
    for (const QString& line : actionLines(LoadCase, Member))
        values.append(TKelvracompData::MultiFrameActionValue(line, word));
    return values.join(u' ');
}

// Prints the member end actions for a range of nodes and load cases, and returns the table's right
// edge. nodeActions runs it on a measuring canvas with varying ranges to find out how much fits a
// page. The ranges are cut to what exists, and a last node below 1 returns 0 without printing.
int TFrameSummaryTables::ShowNodeActions(KXCanvas& c, KXPdfDocument*, int FirstNode, int LastNode,
                                         int FirstLoadCase, int LastLoadCase)
{
    if (LastNode < 1)
        return 0;
    FirstNode = std::max(FirstNode, 1);
    LastNode = std::min(LastNode, static_cast<int>(m_nodes.size()) - 1);
    FirstLoadCase = std::max(FirstLoadCase, 0);
    LastLoadCase = std::min(LastLoadCase, static_cast<int>(m_loadCases.size()) - 1);
    setPenOf(c, Qt::black, 1, Qt::SolidLine);
    setFont(c, true, 8);
    GotoTxy(c, Loc, QStringLiteral("Member Actions At Nodes"));
    setFont(c, false, 6);
    measure(c);
    const int X0 = Loc.TopX;
    const int Y0 = Loc.TopY;
    Loc.BotX = 0;
    Loc.BotY = 0;
    Loc.TopX += W;
    Loc.TopY += U / 2;
    // the members at each node, found once
    QList<QStringList> atNode;
    for (int n = FirstNode; n <= LastNode; ++n)
        atNode.append(GetMembersAtNode(KelvraCompString::Str_to_Int(m_nodes.at(n))));
    int lowest = Loc.TopY;
    auto separator = [&] {
        Loc.TopX = Loc.BotX + W;
        line(c, Loc.TopX, Y0, Loc.TopX, Loc.TopY + U / 2);
        lowest = std::max(lowest, Loc.TopY);
        Loc.TopY = Y0 + U / 2;
        Loc.BotY = 0;
        Loc.TopX += W;
    };
    // NODE
    GotoTxy(c, Loc, QString());
    GotoTxy(c, Loc, QStringLiteral("NODE"));
    for (int n = FirstNode; n <= LastNode; ++n) {
        GotoTxy(c, Loc, m_nodes.at(n));
        // The number stands at the first of the node's members. Empty lines for the others keep
        // the next node level with its own first member in the columns to the right.
        for (qsizetype k = 1; k < atNode.at(n - FirstNode).size(); ++k)
            GotoTxy(c, Loc, QString());
    }
    separator();
    // MEMBER
    GotoTxy(c, Loc, QString());
    GotoTxy(c, Loc, QStringLiteral("MEMBER"));
    for (const QStringList& list : atNode)
        for (const QString& m : list)
            GotoTxy(c, Loc, wordAt(m, 1));
    separator();
    // MEMBER ANGLE
    GotoTxy(c, Loc, QStringLiteral("MEMBER"));
    GotoTxy(c, Loc, QStringLiteral("ANGLE"));
    for (const QStringList& list : atNode)
        for (const QString& m : list)
            GotoTxy(c, Loc, GetMemberAngle(intWord(m, 1)) + QStringLiteral("^0^"));
    separator();

    // each member's orientation, looked up once
    QHash<int, int> orientations;
    auto orientation = [&](int member) {
        auto it = orientations.constFind(member);
        if (it == orientations.cend())
            it = orientations.insert(member, GetOrientation(member));
        return *it;
    };
    struct Kind {
        bool shown;
        QString label;
    };
    const Kind kinds[3] = {{m_member.GetShowAxialAtNode(), QStringLiteral("AXIAL")},
                           {m_member.GetShowShearAtNode(), QStringLiteral("SHEAR")},
                           {m_member.GetShowMomentAtNode(), QStringLiteral("MOMENT")}};
    QString labels;
    int shown = 0;
    for (const Kind& k : {kinds[2], kinds[1], kinds[0]})
        if (k.shown) {
            labels += k.label;
            ++shown;
        }
    for (int lc = FirstLoadCase; lc <= LastLoadCase; ++lc) {
        const QString name = m_loadCases.at(lc);
        const int start = Loc.TopX;
        // Centres the load case's name over its columns. With labels 150 wide, a W of 10 and three
        // columns the group is 210 wide; a name of 40 is moved in by 105 - 20 = 85. A name wider
        // than the group is not moved to the left.
        const int shift =
            std::max(0, (GetMyTextWidth(c, labels) + 2 * W * shown) / 2 - GetMyTextWidth(c, name) / 2);
        PrintLocRec head{start + shift, Loc.TopY, 0, 0, 0};
        GotoTxy(c, head, name);
        const int N = head.BotX;
        const int Y2 = head.TopY;
        Loc.BotX = 0;
        Loc.TopY = Y2;
        int remaining = shown;
        for (int k = 0; k < 3; ++k) {
            if (!kinds[k].shown)
                continue;
            Loc.TopY = Y2;
            GotoTxy(c, Loc, kinds[k].label);
            for (const QStringList& list : atNode)
                for (const QString& m : list) {
                    const int member = intWord(m, 1);
                    const int o = k == 0 ? 0 : orientation(member);
                    // A member turned on its side bends about its other axis, so its shear and
                    // moment in the frame's plane are filed under the other letters. Orientations
                    // of 0 and 180 count as upright; axial force does not depend on it.
                    const bool turned = o != 0 && o != 180;
                    const QString action = k == 0   ? QStringLiteral("Axial")
                                           : k == 1 ? (turned ? QStringLiteral("Shear - Z") : QStringLiteral("Shear - Y"))
                                                    : (turned ? QStringLiteral("Moment - Y") : QStringLiteral("Moment - Z"));
                    const QString v = actionAt(name, member, action, wordAt(m, 2) == u"S");
                    GotoTxy(c, Loc, Kelvracompsystemdatadlg::GetForceString(m_settings, realOf(v)));
                }
            Loc.TopX = Loc.BotX + W;
            lowest = std::max(lowest, Loc.TopY);
            // Between the columns of one load case the line starts below the name, so the name
            // stays undivided. After the last column it runs from the top of the table, and moves
            // right if the name is wider than its columns.
            if (--remaining > 0) {
                line(c, Loc.TopX, Y2, Loc.TopX, Loc.TopY + U / 2);
                Loc.TopY = Y2;
            } else {
                Loc.TopX = std::max(Loc.TopX, N + W);
                line(c, Loc.TopX, Y0, Loc.TopX, Loc.TopY + U / 2);
                Loc.TopY = Y0 + U / 2;
            }
            Loc.BotY = 0;
            Loc.TopX += W;
        }
        if (shown == 0)
            Loc.TopX = std::max(Loc.TopX, N + 2 * W);
    }
    Loc.TopX -= W;
    const int R = Loc.TopX;
    Loc.TopY = Y0 + U / 2;
    GotoTxy(c, Loc, QString());
    GotoTxy(c, Loc, QString());
    // Goes down the rows once more to draw a rule above each node and between its members, using
    // the same empty text steps that placed the rows.
    for (const QStringList& list : atNode) {
        line(c, X0, Loc.TopY, R, Loc.TopY);
        for (qsizetype k = 0; k < list.size(); ++k) {
            GotoTxy(c, Loc, QString());
            if (k + 1 < list.size())
                line(c, X0, Loc.TopY, R, Loc.TopY);
        }
    }
    const int B = lowest + U / 2;
    line(c, X0, Y0, X0, B);
    line(c, X0, B, R, B);
    line(c, R, B, R, Y0);
    line(c, R, Y0, X0, Y0);
    Loc.TopX = X0;
    Loc.TopY = B + U / 2;
    // the moments are in kN.m, not kN/m
    GotoTxy(c, Loc, QStringLiteral("Axial and Shear values are in kN, Moment is in kN.m"));
    GotoTxy(c, Loc, QString());
    return R;
}

} // namespace KelvraCompPrintUnit

// ---------------------------------------------------------------------------
// The frame summary

namespace KelvraCompPrintUnit {

namespace {

// Each word of Text that is an entry of List, each followed by a blank.
QString MemberInCurrentSizeList(const QString& Text, const QStringList& List)
{
    // A size or load entry names members of the whole frame. Only those in List remain, in their
    // original order, and an empty result tells the caller to leave the row out.
    QString result;
    for (const QString& w : wordsOf(Text))
        if (List.contains(w))
            result += w + u' ';
    return result;
}

// The same for the first word of Text only.
QString JointInCurrentJointList(const QString& Text, const QStringList& List)
{
    const QString w = wordAt(Text, 1);
    return !w.isEmpty() && List.contains(w) ? w + u' ' : QString();
}

// Field 1 of a list entry and the rest after its first comma.
QString firstField(const QString& entry)
{
    const qsizetype comma = entry.indexOf(u',');
    return comma < 0 ? entry : entry.left(comma);
}

QString afterFirstField(const QString& entry)
{
    const qsizetype comma = entry.indexOf(u',');
    return comma < 0 ? QString() : entry.mid(comma + 1);
}

// One row of the applied load tables: a load case, its load data and the
// members (or joints) that carry it.
struct LoadRow {
    QString loadCase;
    QString data;
    QString carriers;
};

// The loads of Applied in the order of the frame's load cases, the data
// being the words from DataWord of each load line and the carrier its word
// 2; rows of one load case with the same data are merged.
QList<LoadRow> loadTable(const QStringList& LoadCases, const QStringList& Applied, int DataWord)
{
    QList<LoadRow> rows;
    for (const QString& lc : LoadCases)
        for (const QString& entry : Applied) {
            if (firstField(entry) != lc)
                continue;
            const QStringList words = wordsOf(afterFirstField(entry));
            const QString data = words.mid(DataWord - 1).join(u' ');
            const QString carrier = words.value(1);
            auto same = std::find_if(rows.begin(), rows.end(),
                                     [&](const LoadRow& r) { return r.loadCase == lc && r.data == data; });
            if (same != rows.end())
                same->carriers += u' ' + carrier;
            else
                rows.append(LoadRow{lc, data, carrier});
        }
    return rows;
}

// The type letter of a member load: A, P, U or M, "*" after it for a
// gravity load (a positive code); any other code is "Unknown".
QString loadTypeText(const QString& code)
{
    // The size of the code gives the letter and its sign the star: 14 is "U*", -14 is "U". An
    // unknown code returns at once, without a star.
    const int c = KelvraCompString::Str_to_Int(code);
    QString t;
    switch (std::abs(c)) {
    case 3: t = QStringLiteral("A"); break;
    case 13: t = QStringLiteral("P"); break;
    case 14: t = QStringLiteral("U"); break;
    case 15: t = QStringLiteral("M"); break;
    default: return QStringLiteral("Unknown");
    }
    if (c > 0)
        t += u'*';
    return t;
}

// The joint load's type: text, direction picture (1..6, 0 none) and
// magnitude. Data: joint, six flags, six values.
struct JointLoadType {
    QString text;
    int picture = 0;
    QString magnitude;
};

// The first flag set decides, in the order of words 1, 2 and 6; the other flags are not looked at
// and lead to "Unknown". The picture shows the sign, so the magnitude is printed without it. For
// "5 0 1 0 0 0 0 0 -12 0 0 0 0" flag 2 is set and value 8 is -12, which gives Py, picture 3 and 12
// kN.
JointLoadType jointLoadType(const QString& data, const TKelvraSystemData& settings)
{
    const QStringList w = wordsOf(data);
    auto flag = [&](int n) { return w.value(n) == u"1"; };
    auto value = [&](int n) { return KelvraCompString::Str_to_Real(w.value(n)); };
    if (flag(1))
        return {QStringLiteral("Px"), value(7) >= 0 ? 1 : 2,
                Kelvracompsystemdatadlg::GetForceString(settings, std::fabs(value(7))) + QStringLiteral(" kN")};
    if (flag(2))
        return {QStringLiteral("Py"), value(8) >= 0 ? 4 : 3,
                Kelvracompsystemdatadlg::GetForceString(settings, std::fabs(value(8))) + QStringLiteral(" kN")};
    if (flag(6))
        return {QStringLiteral("M"), value(12) >= 0 ? 5 : 6,
                Kelvracompsystemdatadlg::GetMomentString(settings, std::fabs(value(12))) + QStringLiteral(" kNm")};
    return {QStringLiteral("Unknown"), 0, QString()};
}

// The order is tied to the picture numbers of jointLoadType, where picture n is entry n - 1.
// Moving an entry would show loads in the wrong direction.
const char* const DirectionPictures[] = {"Arrow Left.BMP",  "Arrow Right.BMP", "Arrow Up.BMP",
                                         "Arrow Down.BMP",  "Moment Left.BMP", "Moment Right.BMP"};

// A column of a frame summary table: one or two heading lines, the row
// values and where the values start (Left, or an amount left of the
// heading's centre).
struct TableColumn {
    QStringList heading;
    QStringList values;
    // -1 starts the values at the column's left edge. A value of 0 or more starts them that far
    // left of the heading's centre, which puts short numbers under the middle of a wide heading.
    int fromCentre = -1;
    // a picture file per row in place of the value (empty: the value)
    QStringList pictures;
};

int numberOf(const QString& s)
{
    return KelvraCompString::Str_to_Int(s);
}

void sortNumerically(QStringList& list)
{
    // Compares as numbers, so 9 comes before 10, which a text comparison would put the other way
    // round.
    std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) { return numberOf(a) < numberOf(b); });
}

// One call of PrintTrussSummary.
class TrussSummary {
public:
    TrussSummary(PrintTarget& target, KXCanvas& measure, const QString& programPath, const QString& dataPath,
                 const TClientData* clientData, int pageOffset, const TKelvraSystemData& settings,
                 TKelvraApplication* application, const TKelvraScreen* screen, bool frameOnly, bool todayDate,
                 TPrintStatus* status)
        : t(target), measureCanvas(measure), ProgramPath(programPath), DataPath(dataPath), ClientData(clientData),
          PageNumberOffset(pageOffset), SystemData(settings), Application(application), Screen(screen),
          FrameOnly(frameOnly), TodayDate(todayDate), Status(status), printing(target.printer || target.pdf)
    {
    }

    struct Frame {
        QString file;
        QStringList marks;
        // The member numbers designed under any of the marks, as plain number texts. When
        // printing, run shows only these members of the frame.
        QStringList designed;
    };

    bool collect(const QStringList& Marks);
    bool empty() const { return frames.isEmpty(); }
    void run(bool AllZPlanes, int ZValue);

    PrintLocRec Loc;

private:
    KXCanvas& c() { return *t.out; }
    // Takes the units from the current font, so it belongs after each font change whose text sets
    // the spacing. W and H then space the blocks, U the table rows.
    void measure()
    {
        W = GetMyTextWidth(c(), QStringLiteral("W"));
        H = GetMyTextHeight(c(), QStringLiteral("H"));
        hw = GetMyTextWidth(c(), QStringLiteral("H"));
        U = H / 4;
    }
    void font(bool bold, int printSize, int screenSize = 0)
    {
        QFont f = c().font();
        f.setBold(bold);
        if (printing)
            f.setPointSize(printSize);
        else if (screenSize > 0)
            f.setPointSize(screenSize);
        c().setFont(f);
    }
    void border()
    {
        const QSize page = t.page();
        PrintLocRec content;
        KelvraCompBorderUnit::PrintOutBorder(t.printer, c(), t.pdf, 0, 0, page.height(), page.width(),
                                             PageNumberOffset, u'P', true, true,
                                             ClientData ? ClientData->GetRefNo() : QString(),
                                             ClientData ? ClientData->GetJobStr() : QString(), ProgramPath,
                                             SystemData, TodayDate, content);
        P = borderRect(content);
    }
    // A screen image has no border. The area begins one text height down, and its right and bottom
    // stay 0, because only the printing branches read them.
    void screenPage()
    {
        P = TRect{0, GetMyTextHeight(c(), QStringLiteral("H")), 0, 0};
    }
    // Does nothing on a screen, where the summary is one long image. When printing it begins a
    // page with its border and puts the location at its top left.
    void SetNewPage()
    {
        if (!printing)
            return;
        t.newPage();
        border();
        Loc = PrintLocRec{P.Left + GetMyTextWidth(c(), QStringLiteral("W")), P.Top, 0, 0, 0};
    }
    void plane(int Z, const QStringList& nodes, const QStringList& members, bool firstPlane);
    void table(int X0, int Y0, const QList<TableColumn>& columns, bool rectangleOutline);
    void nodeActions(const QStringList& nodes, const QStringList& members);
    void resultTable(const QStringList& nodes, const QStringList& members,
                     const std::function<void(TFrameSummaryTables&, KXCanvas&, KXPdfDocument*)>& print);

    PrintTarget& t;
    KXCanvas& measureCanvas;
    // Held by reference, as is the data path. The strings passed to the constructor must live as
    // long as the object; PrintTrussSummary keeps both through its whole run.
    const QString& ProgramPath;
    const QString& DataPath;
    const TClientData* ClientData;
    int PageNumberOffset;
    const TKelvraSystemData& SystemData;
    TKelvraApplication* Application;
    const TKelvraScreen* Screen;
    bool FrameOnly;
    bool TodayDate;
    TPrintStatus* Status;
    bool printing;

    QList<Frame> frames;
    // The frame in hand. run loads it anew for each frame, which matters because the calculation
    // printout after a frame loads the frame's marks into this same object.
    TKelvracompData member;
    TRect P;
    int W = 0, H = 0, hw = 0, U = 0;
};

// Groups the marks by the frame file they come from, so a frame used by several marks is printed
// once with the designed members of all of them. Marks that cannot be read, have no frame or are
// not to be printed are passed over. Returns false when no frame is left.
bool TrussSummary::collect(const QStringList& Marks)
{
    const QString path = SystemData.GetLastDataPath();
    const QString job = SystemData.GetLastFileName();
    for (const QString& mark : Marks) {
        TBeamDetails record;
        if (!KelvraCompMemberDataTransfer::LoadMemberData(mct, path, job, {}, false, mark, record))
            continue;
        TKelvracompData m;
        m.PutBeamDataRecord(record);
        if (!m.GetImportFrame() || !m.GetPrintComps())
            continue;
        QStringList designed;
        for (const QString& group : m.GetFrameElementsToDesign().split(u',')) {
            if (group.trimmed().isEmpty())
                break;
            for (const QString& w : wordsOf(group)) {
                bool ok = false;
                const int n = w.toInt(&ok);
                // The number is written back from its value, so "07" and "7" are one member and
                // match the numbers that run makes from list positions.
                if (ok && n >= 0 && !designed.contains(QString::number(n)))
                    designed.append(QString::number(n));
            }
        }
        const QString file = m.GetFrameSourceFile(path).toUpper();
        auto f = std::find_if(frames.begin(), frames.end(), [&](const Frame& x) { return x.file == file; });
        if (f == frames.end()) {
            frames.append(Frame{file, {mark}, designed});
        } else {
            f->marks.append(mark);
            for (const QString& d : designed)
                if (!f->designed.contains(d))
                    f->designed.append(d);
        }
    }
    return !frames.isEmpty();
}

// Prints each frame plane by plane, and unless FrameOnly is set also the calculations of the
// frame's marks. A plane is printed when it has members to show, meaning members with both joints
// in it that, on paper, were designed.
void TrussSummary::run(bool AllZPlanes, int ZValue)
{
    const QString path = SystemData.GetLastDataPath();
    const QString job = SystemData.GetLastFileName();
    const bool statusLines = printing && !FrameOnly && Status;
    for (qsizetype f = 0; f < frames.size(); ++f) {
        const Frame& frame = frames.at(f);
        // The first page is already there when the run begins, so a page is begun from the second
        // frame on.
        if (f > 0 && printing)
            t.newPage();
        if (printing)
            border();
        else
            screenPage();
        TBeamDetails record;
        KelvraCompMemberDataTransfer::LoadMemberData(mct, path, job, {}, false, frame.marks.first(), record);
        member.PutBeamDataRecord(record);
        member.LoadFrameDetails(mct, path, job, false);
        QStringList planes;
        if (AllZPlanes)
            planes = member.GetFrameZCo_Ordinates();
        else
            planes.append(QString::number(ZValue));
        if (statusLines)
            Status->WriteLabel(QStringLiteral("Frame ") + member.GetFrameLabel(), 2);
        // Stays true until a plane has actually been printed. Planes without members before that
        // neither cost a page nor use up the note that belongs to the first heading.
        bool firstPlane = true;
        for (const QString& zText : planes) {
            const int Z = numberOf(zText);
            member.CalculateFrameDisplayCo_Ordinates(QRect(0, 0, 500, 500));
            QStringList nodes, members;
            const QStringList& display = member.GetFrameDisplayCo_OrdinatesList();
            for (qsizetype i = 1; i < display.size(); ++i) {
                const int J1 = intWord(display.at(i), 5);
                const int J2 = intWord(display.at(i), 6);
                // NodeWithInZValue places a joint the frame does not have in no plane
                if (!NodeWithInZValue(J1, Z, member) || !NodeWithInZValue(J2, Z, member))
                    continue;
                const QString number = QString::number(i);
                // On a screen the whole plane is shown; on paper the frame is reduced to its
                // designed members, as the heading of the first plane says.
                if (printing && !frame.designed.contains(number))
                    continue;
                for (int J : {J1, J2})
                    if (!nodes.contains(QString::number(J)))
                        nodes.append(QString::number(J));
                if (!members.contains(number))
                    members.append(number);
            }
            if (members.isEmpty())
                continue;
            if (!firstPlane) {
                if (printing) {
                    t.newPage();
                    border();
                } else {
                    screenPage();
                }
            }
            plane(Z, nodes, members, firstPlane);
            firstPlane = false;
        }
        if (!FrameOnly && !frame.marks.isEmpty()) {
            if (printing)
                t.newPage();
            // The marks are calculated with objects made for this frame alone, so nothing in the
            // caller's calculation changes. PrintOutResults_ keeps its own page state and t.out
            // does not follow its pages; when another frame follows, the newPage at the top of the
            // loop sets t.out again.
            TKelvraCompCalcData calc;
            TTimberProp timber;
            TSteelProp steel;
            TSystemData design;
            design.Load(ProgramPath);
            TPrintObjects objects{&member, &calc, &timber, &steel, &design, &SystemData, ClientData,
                                  ProgramPath, DataPath, Application, Screen, Status};
            QString failed;
            PrintOutResults_(t.printer, t.pdf, t.out, measureCanvas, true, false, true, true, false, 0, objects,
                             PageNumberOffset, frame.marks, failed, TodayDate);
        }
    }
    if (statusLines)
        Status->WriteLabel(QString(), 2);
}

// Draws a table of given columns at (X0, Y0) with rules and an outline. The first column gives the
// number of rows, so the others must hold at least as many values. Afterwards TopX is the table's
// right edge and TopY its bottom, from which the caller places the next table beside or below it.
void TrussSummary::table(int X0, int Y0, const QList<TableColumn>& columns, bool rectangleOutline)
{
    setPenOf(c(), Qt::black, 1, Qt::SolidLine);
    const int rows = columns.isEmpty() ? 0 : static_cast<int>(columns.first().values.size());
    const int headingLines = std::accumulate(columns.begin(), columns.end(), 0, [](int m, const TableColumn& k) {
        return std::max(m, static_cast<int>(k.heading.size()));
    });
    Loc.TopX = X0 + W;
    Loc.BotX = 0;
    QList<int> separators;
    int bottom = Y0;
    for (const TableColumn& col : columns) {
        Loc.TopY = Y0 + U / 2;
        Loc.BotY = 0;
        const int left = Loc.TopX;
        // Columns with a shorter heading get empty lines, so the values of all columns start at
        // the same height.
        for (int h = 0; h < headingLines; ++h)
            GotoTxy(c(), Loc, col.heading.value(h));
        const int headingRight = Loc.BotX;
        Loc.TopY += U;
        for (int r = 0; r < rows; ++r) {
            const QString picture = col.pictures.value(r);
            PrintLocRec at = Loc;
            // For a column starting at 100 whose heading ends at 160 and a setting of 12, the
            // values start at 100 + 30 - 12 = 118.
            if (col.fromCentre >= 0)
                at.TopX = left + (headingRight - left) / 2 - col.fromCentre;
            if (!picture.isEmpty()) {
                // a square of one text line at the column's left
                const QImage image(picture);
                const int side = GetMyTextHeight(c(), QStringLiteral("H"));
                QImage shown = image;
                if (t.pdf) {
                    // the picture goes into the document as a JPEG image
                    QByteArray bytes;
                    QBuffer buffer(&bytes);
                    buffer.open(QIODevice::WriteOnly);
                    image.save(&buffer, "JPG");
                    shown = QImage::fromData(bytes, "JPG");
                }
                c().stretchDraw(QRect(left, Loc.TopY, side, side), shown);
                // The empty text moves the location down one line, just as a written value would,
                // so rows with a picture stay level with their neighbours.
                GotoTxy(c(), at, QString());
            } else {
                GotoTxy(c(), at, col.values.at(r));
            }
            Loc.TopY = at.TopY;
            Loc.BotY = at.BotY;
            Loc.BotX = std::max(Loc.BotX, at.BotX);
            Loc.TopY += U;
        }
        bottom = std::max(bottom, Loc.TopY);
        Loc.TopX = Loc.BotX + W;
        separators.append(Loc.TopX);
        Loc.TopX += W;
    }
    const int right = separators.isEmpty() ? X0 : separators.last();
    // The line after the last column is left to the outline.
    for (qsizetype k = 0; k + 1 < separators.size(); ++k)
        line(c(), separators.at(k), Y0, separators.at(k), bottom);
    // a line under the heading and under every row but the last
    Loc.TopY = Y0 + U / 2;
    Loc.BotY = 0;
    PrintLocRec rowLoc{X0, Y0 + U / 2, 0, 0, 0};
    for (int h = 0; h < headingLines; ++h)
        GotoTxy(c(), rowLoc, QString());
    for (int r = 0; r < rows; ++r) {
        line(c(), X0, rowLoc.TopY + U / 2, right, rowLoc.TopY + U / 2);
        rowLoc.TopY += U;
        if (r + 1 == rows)
            break;
        GotoTxy(c(), rowLoc, QString());
    }
    if (rectangleOutline) {
        const Qt::BrushStyle brush = c().brushStyle();
        c().setBrushStyle(Qt::NoBrush);
        c().rectangle(X0, Y0, right, bottom);
        c().setBrushStyle(brush);
    } else {
        line(c(), X0, Y0, right, Y0);
        line(c(), X0, Y0, X0, bottom);
        line(c(), X0, bottom, right, bottom);
        line(c(), right, Y0, right, bottom);
    }
    Loc.TopX = right;
    Loc.TopY = bottom;
    Loc.BotY = 0;
}

// Prints a table that must stay in one piece. It is laid out on the measuring canvas first, and if
// it would end within two text heights of the border a new page is begun. print is therefore
// called twice when printing and may do nothing but draw and move the location it is given. A
// table longer than a page is not divided.
void TrussSummary::resultTable(const QStringList& nodes, const QStringList& members,
                               const std::function<void(TFrameSummaryTables&, KXCanvas&, KXPdfDocument*)>& print)
{
    if (printing) {
        PrintLocRec trial = Loc;
        measureCanvas.setFont(c().font());
        TFrameSummaryTables layout(member, SystemData, nodes, members, member.GetFrameLoadsList(), trial, true);
        print(layout, measureCanvas, nullptr);
        if (trial.TopY >= P.Bottom - 2 * H)
            SetNewPage();
    }
    TFrameSummaryTables tables(member, SystemData, nodes, members, member.GetFrameLoadsList(), Loc, printing);
    print(tables, c(), t.pdf);
}

// Prints the member actions at the nodes, split over as many pages as needed. First the number of
// load cases that fit the width is found, then the number of nodes that fit the height. Entry 0 of
// nodes is a filler, so nodes count from 1. Without load cases nothing is printed on paper.
void TrussSummary::nodeActions(const QStringList& nodes, const QStringList& members)
{
    const int n = static_cast<int>(nodes.size()) - 1;
    const int m = static_cast<int>(member.GetFrameLoadsList().size());
    const QStringList& cases = member.GetFrameLoadsList();
    auto show = [&](KXCanvas& canvas, KXPdfDocument* pdf, PrintLocRec& at, bool forPrint, int n1, int n2, int l1,
                    int l2) {
        TFrameSummaryTables tables(member, SystemData, nodes, members, cases, at, forPrint);
        return tables.ShowNodeActions(canvas, pdf, n1, n2, l1, l2);
    };
    if (!printing) {
        show(c(), nullptr, Loc, false, 1, n, 0, m - 1);
        return;
    }
    // Load cases: as many as fit across the page, halved until they do
    // (a single load case is printed as it is); the rest follow in runs of
    // the same number on later pages.
    measureCanvas.setFont(c().font());
    int caseRun = m;
    while (caseRun > 1) {
        PrintLocRec trial = Loc;
        if (show(measureCanvas, nullptr, trial, true, 1, 1, 0, caseRun - 1) < P.Right - 2 * H)
            break;
        // Halves and rounds up: 10 load cases become 5, 3, 2 and then 1. The loop ends at 1
        // without measuring, since a single load case cannot be divided.
        caseRun = (caseRun - 1) / 2 + 1;
    }
    // Nodes: all of them when the table fits below, else on a new page;
    // when it does not fit a page either, halved until it does.
    auto tooLong = [&](int nodeRun) {
        PrintLocRec trial = Loc;
        show(measureCanvas, nullptr, trial, true, 1, nodeRun, 0, caseRun - 1);
        return trial.TopY >= P.Bottom - 2 * H;
    };
    int nodeRun = n;
    // A table that does not fit below the current text may well fit an empty page, so the page is
    // changed before any nodes are split off. tooLong reads the location, so the tests after that
    // measure from the top of the new page.
    if (tooLong(nodeRun)) {
        SetNewPage();
        measureCanvas.setFont(c().font());
        while (nodeRun > 1 && tooLong(nodeRun))
            nodeRun /= 2;
    }
    const PrintLocRec saved = Loc;
    // All nodes are printed for one run of load cases before the next run begins, so the pages can
    // be laid side by side in order.
    for (int firstCase = 0; firstCase < m; firstCase += caseRun) {
        const int lastCase = std::min(m - 1, firstCase + caseRun - 1);
        for (int firstNode = 1; firstNode <= n; firstNode += nodeRun) {
            const int lastNode = std::min(n, firstNode + nodeRun - 1);
            if (firstCase > 0 || firstNode > 1) {
                SetNewPage();
                // the next load cases start as high as the first ones did
                if (firstNode == 1)
                    Loc.TopY = saved.TopY;
            }
            show(c(), t.pdf, Loc, true, firstNode, lastNode, firstCase, lastCase);
        }
    }
}

// Prints one plane of the frame: heading, drawing, node coordinates, member sizes, applied loads,
// joint loads and the result tables. The location runs down the page, and after each table it is
// set back to the left edge.
void TrussSummary::plane(int Z, const QStringList& planeNodes, const QStringList& planeMembers, bool firstPlane)
{
    const QString path = SystemData.GetLastDataPath();
    QStringList nodes = planeNodes;
    QStringList members = planeMembers;
    font(false, 8);
    measure();
    Loc = PrintLocRec{P.Left + W, P.Top, 0, 0, 0};

    // heading
    font(true, 10, 12);
    const QString label = member.GetFrameLabel();
    GotoTxy(c(), Loc, label.isEmpty() ? QStringLiteral("FRAME SUMMARY") : QStringLiteral("FRAME SUMMARY : ") + label);
    font(false, 8, 10);
    GotoTxy(c(), Loc, QStringLiteral("for MULTIFRAME file :") + member.GetFrameSourceFile(path));
    QString through = QStringLiteral("throught Z plane of ") + QString::number(Z);
    if (firstPlane)
        through += QStringLiteral(". Note only frames that have had members designed are shown.");
    GotoTxy(c(), Loc, through);
    if (!member.GetFrameDescription().isEmpty())
        GotoTxy(c(), Loc, member.GetFrameDescription());
    GotoTxy(c(), Loc, QString());
    GotoTxy(c(), Loc, QString());
    // The heading has changed the font, and the drawing's box is sized from W and H, so these are
    // measured again.
    measure();

    // the drawing
    TRect box;
    box.Left = Loc.TopX + 2 * W;
    box.Top = Loc.TopY;
    if (printing) {
        box.Bottom = box.Top + (P.Bottom - P.Top) / 5;
        box.Right = P.Right - 3 * W;
    } else {
        box.Bottom = box.Top + 20 * H;
        box.Right = box.Left + 30 * W;
    }
    // Scales the frame to this box, replacing the coordinates of the 500 by 500 box that run used
    // just to choose the members. DrawTruss draws from the result.
    member.CalculateFrameDisplayCo_Ordinates(QRect(QPoint(box.Left, box.Top), QPoint(box.Right, box.Bottom)));
    if (printing)
        setFontSize(c(), 6);
    DrawTruss(c(), t.pdf, member, nullptr, nullptr, box, false, true, false, SystemData.GetPrintColor(), path, Z);
    if (printing)
        setFontSize(c(), 8);
    Loc.TopY = box.Bottom + H;
    Loc.BotY = 0;

    // node co-ordinates in two groups side by side
    font(true, 8);
    GotoTxy(c(), Loc, QStringLiteral("Node Co-Ordinates"));
    font(false, 6);
    measure();
    sortNumerically(nodes);
    sortNumerically(members);
    const QStringList& joints = member.GetFrameJointsList();
    // The first group takes the odd one: 7 nodes are split into 4 and 3. A single node leaves the
    // second group empty, and it is skipped.
    const qsizetype firstGroup = (nodes.size() + 1) / 2;
    const int left = Loc.TopX;
    const int top = Loc.TopY;
    int lowest = top;
    int x = left;
    for (const QStringList& group : {nodes.mid(0, firstGroup), nodes.mid(firstGroup)}) {
        if (group.isEmpty())
            continue;
        TableColumn node{{QStringLiteral("NODE")}, {}, -1, {}};
        TableColumn X{{QStringLiteral("X (mm)")}, {}, -1, {}};
        TableColumn Y{{QStringLiteral("Y (mm)")}, {}, -1, {}};
        for (const QString& j : group) {
            // a joint number the frame does not have gives empty co-ordinates
            const QString entry = entryAt(joints, numberOf(j));
            node.values.append(j);
            X.values.append(wordAt(entry, 1));
            Y.values.append(wordAt(entry, 2));
        }
        table(x, top, {node, X, Y}, true);
        lowest = std::max(lowest, Loc.TopY);
        x = Loc.TopX + 3 * W;
    }
    // The two tables can differ in height, so the text goes on below the lower one.
    Loc = PrintLocRec{left, lowest + 2 * U, 0, 0, 0};
    for (int k = 0; k < 3; ++k)
        GotoTxy(c(), Loc, QString());

    // member sizes
    font(true, 8);
    GotoTxy(c(), Loc, QStringLiteral("Member Sizes"));
    font(false, 6);
    measure();
    if (member.GetMemberSizes().isEmpty()) {
        GotoTxy(c(), Loc, QStringLiteral("No sizes found on file"));
    } else {
        TableColumn size{{QStringLiteral("SIZE")}, {}, -1, {}};
        TableColumn orientation{{QStringLiteral("ORIENTATION")}, {}, -1, {}};
        TableColumn assigned{{QStringLiteral("ASSIGNED TO MEMBERS")}, {}, -1, {}};
        for (const QString& entry : member.GetMemberSizes()) {
            // A size is listed with those of its members that are shown in this plane, and left
            // out if there are none.
            const QString to =
                MemberInCurrentSizeList(KelvraCompString::ExtractCommaWord(entry, 3), members).trimmed();
            if (to.isEmpty())
                continue;
            size.values.append(KelvraCompString::ExtractCommaWord(entry, 1));
            orientation.values.append(KelvraCompString::ExtractCommaWord(entry, 2) + QStringLiteral("^0^"));
            assigned.values.append(to);
        }
        table(left, Loc.TopY, {size, orientation, assigned}, true);
        Loc = PrintLocRec{left, Loc.TopY + 2 * U, 0, 0, 0};
    }
    GotoTxy(c(), Loc, QString());
    GotoTxy(c(), Loc, QString());

    // applied member loads
    font(true, 8);
    GotoTxy(c(), Loc, QStringLiteral("Applied Loads"));
    font(false, 6);
    measure();
    GotoTxy(c(), Loc, QStringLiteral("NOTE: Load Types with an * are gravity loads. All other loads are assumed to "
                                     "act perpendicular to the members."));
    const QStringList& cases = member.GetFrameLoadsList();
    const QList<LoadRow> loads = loadTable(cases, member.GetAppliedFrameLoads(), 3);
    if (loads.isEmpty()) {
        GotoTxy(c(), Loc, QStringLiteral("No applied loads were found on file"));
    } else {
        TableColumn lc{{QStringLiteral("LOAD"), QStringLiteral("CASE")}, {}, -1, {}};
        TableColumn type{{QString(), QStringLiteral("TYPE")}, {}, -1, {}};
        TableColumn start{{QStringLiteral("START"), QStringLiteral("MAG.(kN/m)")}, {}, 3 * hw, {}};
        TableColumn end{{QStringLiteral("END"), QStringLiteral("MAG.(kN/m)")}, {}, 3 * hw, {}};
        TableColumn lh{{QStringLiteral("LH DIST."), QStringLiteral("  (mm)")}, {}, 2 * hw, {}};
        TableColumn rh{{QStringLiteral("RH DIST."), QStringLiteral("  (mm)")}, {}, 2 * hw, {}};
        TableColumn to{{QStringLiteral("APPLY TO"), QStringLiteral("MEMBER")}, {}, -1, {}};
        QString previous;
        bool any = false;
        for (const LoadRow& r : loads) {
            const QString carriers = MemberInCurrentSizeList(r.carriers, members).trimmed();
            if (carriers.isEmpty())
                continue;
            // The load case is named on its first row and left blank on the rows below it. any
            // makes sure that the first row is written even if its load case is an empty text,
            // which would equal the starting value of previous.
            lc.values.append(!any || r.loadCase != previous ? r.loadCase : QString());
            previous = r.loadCase;
            any = true;
            const QStringList d = wordsOf(r.data);
            // Counted from 1 within the data. "14 0 3.5 2.4 2.4" gives type U*, magnitudes 2.4 and
            // 2.4 from words 4 and 5, and distances 0 and 3500 from words 2 and 3, which are in
            // metres and printed in millimetres.
            auto real = [&](int n) { return KelvraCompString::Str_to_Real(d.value(n - 1)); };
            type.values.append(loadTypeText(d.value(0)));
            start.values.append(Kelvracompsystemdatadlg::GetPressureString(SystemData, real(4)));
            end.values.append(Kelvracompsystemdatadlg::GetPressureString(SystemData, real(5)));
            lh.values.append(Kelvracompsystemdatadlg::GetDistanceString(SystemData, real(2) * 1000));
            rh.values.append(Kelvracompsystemdatadlg::GetDistanceString(SystemData, real(3) * 1000));
            to.values.append(carriers);
        }
        table(left, Loc.TopY, {lc, type, start, end, lh, rh, to}, false);
        Loc = PrintLocRec{left, Loc.TopY + 2 * U, 0, 0, 0};
    }
    GotoTxy(c(), Loc, QString());
    GotoTxy(c(), Loc, QString());

    // applied joint loads
    if (!member.GetAppliedJointLoadsList().isEmpty()) {
        const QList<LoadRow> jointLoads = loadTable(cases, member.GetAppliedJointLoadsList(), 2);
        if (!jointLoads.isEmpty()) {
            font(true, 8);
            GotoTxy(c(), Loc, QStringLiteral("Joint Loads"));
            font(false, 6);
            measure();
            TableColumn lc{{QStringLiteral("LOAD CASE")}, {}, -1, {}};
            TableColumn type{{QStringLiteral("TYPE")}, {}, -1, {}};
            TableColumn mag{{QStringLiteral("MAG.")}, {}, -1, {}};
            TableColumn joint{{QStringLiteral("JOINT")}, {}, hw / 2, {}};
            QString previous;
            bool any = false;
            for (const LoadRow& r : jointLoads) {
                const QString at = JointInCurrentJointList(r.data, nodes).trimmed();
                if (at.isEmpty())
                    continue;
                lc.values.append(!any || r.loadCase != previous ? r.loadCase : QString());
                previous = r.loadCase;
                any = true;
                const JointLoadType k = jointLoadType(r.data, SystemData);
                type.values.append(k.text);
                QString picture;
                if (k.picture > 0) {
                    const QString file = QDir(ProgramPath).filePath(QLatin1String(DirectionPictures[k.picture - 1]));
                    // The picture replaces the text in its cell, so it is used just when the file
                    // exists and can be read; otherwise the type is written. An entry is added for
                    // each row, empty or not, to keep pictures and values in step.
                    if (QFileInfo::exists(file) && !QImage(file).isNull())
                        picture = file;
                }
                type.pictures.append(picture);
                mag.values.append(k.magnitude);
                joint.values.append(at);
            }
            table(left, Loc.TopY, {lc, type, mag, joint}, false);
            Loc = PrintLocRec{left, Loc.TopY + 2 * U, 0, 0, 0};
            GotoTxy(c(), Loc, QString());
        }
    }

    // the result tables
    QStringList listed{QString()};
    listed.append(nodes);
    if (member.GetShowNodeActions() &&
        (member.GetShowAxialAtNode() || member.GetShowShearAtNode() || member.GetShowMomentAtNode()))
        nodeActions(listed, members);
    if (member.GetShowVertDeflection())
        resultTable(listed, members, [](TFrameSummaryTables& s, KXCanvas& canvas, KXPdfDocument* pdf) {
            // Word 3 of a result line is the vertical displacement and word 2, in the call after
            // this, the horizontal one. The flag beside it chooses the matching headings.
            s.ShowNodeDeflections(canvas, pdf, true, 3);
        });
    if (member.GetShowHorzDeflection())
        resultTable(listed, members, [](TFrameSummaryTables& s, KXCanvas& canvas, KXPdfDocument* pdf) {
            s.ShowNodeDeflections(canvas, pdf, false, 2);
        });
    resultTable(listed, members,
                [](TFrameSummaryTables& s, KXCanvas& canvas, KXPdfDocument* pdf) { s.ShowTrussReactions(canvas, pdf); });
}

} // namespace

// Prints the summary of the frames behind the given marks. The location is copied in before the
// run and out after it, so the caller finds where the output ended. If no mark leads to a frame,
// nothing is printed and Loc keeps its value.
void PrintTrussSummary(TKELVRAPrinter* Printer, KXPdfDocument* PDF, KXCanvas& OutCanvas, KXCanvas& MeasureCanvas,
                       const QString& ProgramPath, const QString& DataPath, const TClientData* ClientData,
                       int PageNumberOffset, const TKelvraSystemData& SystemData, TKelvraApplication* Application,
                       const TKelvraScreen* Screen, const QStringList& Marks, bool FrameOnly, bool AllZPlanes,
                       int ZValue, bool TodayDate, PrintLocRec& Loc, TPrintStatus* Status)
{
    PrintTarget target{Printer, PDF, &OutCanvas, {}, false};
    // Called for the record alone: it fills the font that later PDF pages start with. The canvas
    // of the first page keeps the font the caller has set.
    printFont(SystemData, &target.font);
    TrussSummary summary(target, MeasureCanvas, ProgramPath, DataPath, ClientData, PageNumberOffset, SystemData,
                         Application, Screen, FrameOnly, TodayDate, Status);
    if (!summary.collect(Marks))
        return;
    summary.Loc = Loc;
    summary.run(AllZPlanes, ZValue);
    Loc = summary.Loc;
}

} // namespace KelvraCompPrintUnit
