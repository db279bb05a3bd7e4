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
    NotesPrinter(KXCanvas& canvas, KXPdfDocument* pdf, const PrintLocRec& area, LoadAxis axis,
                 const TPrintObjects& o, TNotesLayout& layout)
        : c(canvas), pdf(pdf), area(area), axis(axis), o(o), m(*o.MemberData), calc(*o.CalcData),
          settings(*o.SystemData), layout(layout)
    {
    }

    PrintLocRec run(bool printHeader, bool printAdopt, bool twoColumns, bool& allPassed);

private:
    int W() const { return GetMyTextWidth(c, QStringLiteral("W")); }
    int H() const { return GetMyTextHeight(c, QStringLiteral("H")); }
    int HW() const { return GetMyTextWidth(c, QStringLiteral("H")); }
    void halfLine() { loc.TopY += static_cast<int>(0.5 * GetMyTextHeight(c, QStringLiteral("i"))); }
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
    TNotesLayout& layout;

    PrintLocRec loc;
    TDynamicLoadData* dyn = nullptr;
    TMemData* mem = nullptr;
    bool analyseOnly = false;
    bool bracketsShown = false;
    bool notesPending = false;
    int textColumn = 0;
    TRect picture;
};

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
            const int entry = static_cast<int>(r) - col.headerRows;
            const bool strike = !header && entry >= 0 && entry < col.strike.size() && col.strike.at(entry);
            style(col.allBold || (header && col.headerBold), header && col.headerUnderline, strike);
            PrintLocRec row = loc;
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
            const bool defaultLS = o.DesignSettings && o.DesignSettings->GetDefaultDesignLimitState();
            if (mem && mem->UseLS_ == defaultLS) {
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
        if (m.GetCrossDepth() != 0)
            twoColumns(QStringLiteral("Crossing Member Properties"),
                       {QStringLiteral("Depth = ") + QString::number(m.GetCrossDepth()) + QStringLiteral("mm"),
                        QStringLiteral("Width = ") + QString::number(m.GetCrossWidth()) + QStringLiteral("mm"),
                        QStringLiteral("Spacing = ") + QString::number(m.GetCrossSpacing()) + QStringLiteral("mm")},
                       {QStringLiteral("Location = ") + QString::number(m.GetCrossLocation()),
                        QStringLiteral("Grade = ") + m.GetCrossGrade()},
                       3 * W(), false);
        const QStringList spans = wordsOf(m.GetBM_lengthXAxis());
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
        text = QStringLiteral("Source file : ") + m.GetFrameSourceFile(settings.GetLastDataPath());
    } else {
        text += QStringLiteral(" for length = ") + m.GetBM_lengthXAxis();
        const double pitch = mem ? mem->Pitch_ : 0.0;
        if (pitch != 0.0) {
            text += QStringLiteral(" (Plan Length)");
            say(text);
            text = QStringLiteral("Actual Length = ");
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
        loc.TopY = std::max(loc.TopY, picture.Bottom + H() / 3);
    }
    loc.TopX = textColumn;
    userVariables();
    wind();
}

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
                if (sv != f) {
                    t += sv == 0.0 ? QStringLiteral(" (-)") : QStringLiteral(" (") + fixed(sv, 2) + u')';
                    bracket = true;
                }
            }
            col.rows.append(t);
        }
        cols.append(col);
    }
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

void NotesPrinter::udlList(LoadAxis loadAxis)
{
    QStringList names;
    QStringList texts;
    const int n = std::clamp(m.GetNumberOfLoads(loadAxis), 0, MaxLoads);
    std::unique_ptr<VeroziZadiModelClass> model;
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
    if (!name.isEmpty() && name != u"NONE") {
        const QString mark = QStringLiteral("*[") + name + u']';
        if (wordsOf(text).size() != 1 || text.contains(u'+') || text.contains(u'-'))
            text = u'{' + text + u'}' + mark;
        else
            text += mark;
    }
    const bool reaction = text.contains(QStringLiteral("R>"));
    if (reaction || text.contains(QStringLiteral("A>"))) {
        QStringList entries;
        for (int LC = 1; LC <= 15; ++LC) {
            const double multiplier = m.GetReactionMultiplier(i, LC, loadAxis);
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

void NotesPrinter::combinationFactors(LoadAxis loadAxis)
{
    heading(QStringLiteral("COMBINATION FACTORS"));
    TDynamicLoadData* data = loadAxis == LA_Xaxis_ ? calc.GetXDynamicLoadData().get() : calc.GetYDynamicLoadData().get();
    const bool ls = mem && mem->UseLS_;
    const int N = data ? data->GetNumOfCombinations(ls, false) : 0;
    const TNumKelvraLCBoolArray& applied = loadAxis == LA_Xaxis_ ? calc.LoadsAppliedXAxis : calc.LoadsAppliedYAxis;
    const int set = ls ? 2 : 1;
    QList<Column> cols;
    Column first;
    first.rows = {QString(), QStringLiteral("DL x"), QStringLiteral("LL x")};
    cols.append(first);
    for (int k = 1; k <= std::min(N, 15); ++k) {
        if (!applied[k])
            continue;
        Column col;
        col.allBold = m.GetAppliedApplyLoadsToOtherMembers(k);
        col.headerBold = col.allBold;
        QString live = QStringLiteral("-");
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

bool NotesPrinter::DisplayCurrentAxisLoads(LoadAxis loadAxis, TDynamicLoadData* data)
{
    const bool base = m.GetUseKelvraDLDLoadStructure();
    const bool exists = base ? data && data->GetNumOfBaseLoadCases() > 0
                             : m.GetNumberOfLoads(loadAxis) > 0 || m.GetImportFrame();
    if (!exists)
        return false;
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
            say(QString());
            for (int n = 1; n <= data->GetNumofSystemFactors(1); ++n)
                say(QString::number(n) + QStringLiteral(":   ") + data->GetSysFactEQN(n, 1));
            const int below = loc.TopY;
            const int right = loc.BotX;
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

void NotesPrinter::DisplayCurrentAxis()
{
    halfLine();
    const int setAside = loc.BotX;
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
    if (!layout.LoadsAtSide)
        loc.TopX = left;
}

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
    TSystemData fallback;
    TSystemData& design = o.DesignSettings ? *o.DesignSettings : fallback;
    const bool passed = memberDesignOutputs().DisplayResultSummary(
        c, pdf, loc, true, layout.SummaryOption, false, true, o.DataPath, settings, design, u'P', o.TimberProp, m,
        calc, axis == LA_Xaxis_ ? 1 : 2);
    layout.ResultsRight = loc.BotX;
    layout.ResultsBottom = loc.TopY;
    loc.BotX = std::max(loc.BotX, setAside);
    allPassed = allPassed && passed;
}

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
    if (x && y)
        return SetResultStr(y->CriticalValues.StressFactor_ > x->CriticalValues.StressFactor_ ? *y : *x);
    if (x)
        return SetResultStr(*x);
    if (y)
        return SetResultStr(*y);
    return QString();
}

void NotesPrinter::bearings()
{
    heading(QStringLiteral("NOTES"), true);
    notesPending = false;
    const bool ls = mem && mem->UseLS_;
    const int combinations = dyn ? dyn->GetNumOfCombinations(ls, false) : 0;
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

int NotesPrinter::notesWidth(bool twoColumns) const
{
    if (twoColumns)
        return area.BotX - loc.TopX - 2 * W();
    return std::max(loc.BotX - loc.TopX, roundEven(3.0 * (area.BotX - area.TopX) / 5.0) - 4 * W());
}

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
    append(KelvraCompMemberNotes::GetReinForcementNote(m, o.DataPath));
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

PrintLocRec NotesPrinter::run(bool printHeader, bool printAdopt, bool twoColumns, bool& allPassed)
{
    if (axis != LA_Xaxis_ && axis != LA_Yaxis_) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Load axis not set while Trying to Print in KelvraCompPrintUnit.1885"),
                                         o.Application, o.Screen);
        loc = area;
        loc.tab = 0;
        return loc;
    }
    const Qt::BrushStyle brush = c.brushStyle();
    const QColor brushColour = c.brushColor();
    const QFont entryFont = c.font();
    dyn = axis == LA_Xaxis_ ? calc.GetXDynamicLoadData().get() : calc.GetYDynamicLoadData().get();
    mem = axis == LA_Xaxis_ ? calc.GetXPMDta() : calc.GetYPMDta();
    analyseOnly = m.GetAnalyseLoadsOnly();
    loc = PrintLocRec{};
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
    if (!Objects.MemberData || !Objects.CalcData || !Objects.SystemData)
        return Area;
    NotesPrinter printer(Canvas, PDF, Area, Axis, Objects, Layout);
    return printer.run(PrintHeader, PrintAdopt, TwoColumns, AllPassed);
}

} // namespace KelvraCompPrintUnit
