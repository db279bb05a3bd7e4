/*
 * Prints the timber pages of a member: section notes, lists of factored actions, k-factor lists
 * and the derivation behind each check, mostly from figures the calculation stored at its points.
 * FillMemberPages hands the entry points to the page driver; DrawTimberActionDetails then prints
 * one kind of action, while DrawTimberChartDetails prints all the checks of a manufactured beam in
 * one block. A PrintLocRec carries the layout: TopX and TopY are the writing cursor, BotX and BotY
 * the extent reached, and UpDateDisplayRect folds a block's extent into its caller's. Canvas font
 * and colour are shared by all blocks, so a routine that changes them sets them back. Where engine
 * routines have to run again for the printout, they work on copies of the member data, spans and
 * loads.
 */
#include "design/outputs/KelvraCompTimberResults.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/CombinationTotals.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/DXFBeam16.h"
#include "design/outputs/KelvraResults1.h"
#include "core/print/KXPainterCanvas.h"
#include "drawing/dxf/TDXFObj.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "engine/loads/CombinationLabels.h"
#include "engine/timber/KelvraCompTimbIBeamModule.h"
#include "engine/timber/ZAVU1684.h"
#include "engine/timber/ZAVU1720.h"
#include "core/load/newkelvrapars.h"
#include "model/settings/KelvraCompSystemData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"
#include "model/settings/KelvraCompConnection.h"
#include "printouts/TakeOffPrintUnitPages.h"
#include "core/files/SuitePaths.h"

#include <QColor>

#include <algorithm>
#include <cmath>

using KelvraCompString::Int_to_Str;
using KelvraCompString::Real_to_str;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;

namespace KelvraCompTimberResults {

namespace {

// Text for one action kind. The views point at string literals, so the table built from this type
// owns nothing and can be constexpr.
struct KindText {
    QStringView title;
    // Several units carry trailing blanks, and DrawActionsList compares them blanks included when
    // it picks its "No ... at this location" text. Trimming a unit here would send that kind to
    // the general message; the total line trims for itself.
    QStringView unit;
};

// Titles and units of the action lists, by kind.
constexpr KindText KindTexts[] = {
    {u"Axial (-ve = Comp)", u"kN  "}, {u"Shear", u"kN  "},
    {u"Moment", u"kN.m"},             {u"Deflection", u"mm  "},
    {u"Axial & Bending", u"    "},    {u"Shear & Bending", u"    "},
    {u"Point Load Crushing", u"kN  "}, {u"Support Member Crushing", u"kN  "},
    {u"BiAxial", u"    "},            {u"Bearing", u" "},
    {u"Static Deflection Load", u"mm"}, {u"Dynamincs", u"Hz"},
    {u"Notch", u" "},                 {u"Axial Tension", u"kN  "},
    {u"-", u"kN  "},                  {u"Section", u" "},
    {u"Timber I Beam Hole", u" "},
};

// Used for list titles and for the line that says nothing acts at the point. Code that switches to
// it goes back to black afterwards, since the canvas keeps the colour for whatever is written
// next.
const QColor Blue(0, 0, 255);

// Sets both attributes on each call, so style(c, false) also ends underlining, because underline
// defaults to false. The former style is not kept: a caller that wants it back has to set it
// again.
void style(KXCanvas& c, bool bold, bool underline = false)
{
    QFont f = c.font();
    f.setBold(bold);
    f.setUnderline(underline);
    c.setFont(f);
}

void pointSize(KXCanvas& c, int size)
{
    QFont f = c.font();
    f.setPointSize(std::max(1, size));
    c.setFont(f);
}

// Gives a record with only the start filled in; extents and tab keep the defaults of PrintLocRec.
// That makes it fit for short-lived cursors whose BotX is read afterwards as the right edge of
// what was written.
PrintLocRec at(int x, int y)
{
    PrintLocRec r;
    r.TopX = x;
    r.TopY = y;
    return r;
}

// The common start of both section blocks: the cross-section in its box;
// gives the block position beside it.
PrintLocRec sectionStart(MaterialCodeTypeSet MaterialCodeType, KXCanvas& Canvas, KXPdfDocument* PDF,
                         const TTimberProp& TimberProp, const QString& DataFolder, const TKelvracompData& Member,
                         PrintLocRec& Position, const KelvraResults2::TMemberPages* Pages)
{
    // The copy is taken before Position.BotY is cleared. The extent the caller had already reached
    // therefore survives in the block and returns to Position when the block is folded back in
    // below.
    PrintLocRec block = Position;
    Position.BotY = 0;
    const int y0 = block.TopY;
    const int dpi = Canvas.logicalDpiY();
    // Width and height go through the same conversion with the same dpi, so the box keeps its 200
    // to 350 proportion on every device. A QRect built from two points includes both of them, so
    // right() and bottom() below return exactly the second corner.
    const QRect box(QPoint(block.TopX, y0), QPoint(block.TopX + NewKelvraGraf::SetPixelValue(200, dpi),
                                                   y0 + NewKelvraGraf::SetPixelValue(350, dpi)));
    // Stays empty for a member whose section file name is empty or only blanks; the drawing
    // routine is then called with an empty path.
    QString section;
    if (!Member.GetXSectFName().trimmed().isEmpty())
        SuitePaths::resolveInside(Member.GetXSectPath(), Member.GetXSectFName(), &section);
    KelvraResults2::DrawMemberXSection(MaterialCodeType, Canvas, Member, nullptr, &TimberProp, section, DataFolder, box,
                                       u'P', Member.Getmat(), PDF, Pages);
    // The box counts as occupied space whether or not the drawing fills it, so the page goes on
    // below the full box height even if the notes beside it are shorter.
    block.BotX = std::max(block.BotX, box.right());
    block.BotY = std::max(block.BotY, box.bottom());
    const int x1 = box.right() + RealToInt::truncToInt(0.5 * GetMyTextWidth(Canvas, QStringLiteral("W")));
    // The box has to be folded into Position before the block is replaced by a fresh record on the
    // next line, otherwise its extent would be lost. The fresh record then measures the note lines
    // alone.
    UpDateDisplayRect(Position, block);
    block = PrintLocRec{};
    block.TopX = x1 + 5;
    block.TopY = y0;
    return block;
}

// A trial canvas that keeps the left-most point a text was written at: a
// trial run on it tells how far aligned lines reach left of where their
// block starts.
class LeftEdgeCanvas final : public TakeOffPrintUnitPages::TrialCanvas {
public:
    using TrialCanvas::TrialCanvas;

    // Forwards with a zero angle, so plain and rotated text are measured in one place.
    void textOut(int X, int Y, const QString& Text) override { rotatedTextOut(X, Y, 0.0, Text); }
    // Only the left edge is noted; height and angle are ignored. Leading blanks are skipped by
    // their width, because they leave no ink: a text at X = 100 that starts with blanks 12 pixels
    // wide counts as starting at 112.
    void rotatedTextOut(int X, int, double, const QString& Text) override
    {
        int leading = 0;
        while (leading < Text.size() && Text.at(leading) == u' ')
            ++leading;
        // A text that is empty or all blanks would otherwise pull the left edge to a place where
        // nothing can be seen, and DrawTimberActionDetails would shift its details for no visible
        // reason.
        if (leading == Text.size())
            return;
        const int left = X + (leading > 0 ? NewKelvraGraf::GetMyTextWidth(*this, Text.left(leading)) : 0);
        // The first text sets the edge and later ones can only lower it. Without the flag the
        // initial 0 would win every comparison with std::min.
        m_left = m_written ? std::min(m_left, left) : left;
        m_written = true;
    }

    bool written() const { return m_written; }
    int left() const { return m_left; }

private:
    // Until this is set, m_left means nothing. DrawTimberActionDetails asks written() before it
    // uses left(), since a trial run may write no visible text at all.
    bool m_written = false;
    int m_left = 0;
};

} // namespace

// Looks up the critical point of Kind in the lists of both axes. A list with points but no match
// gives its first point, so the result is null only for a list that is null or empty. OtherPoint
// is left as the caller set it when the other axis has no points, so it must hold a usable value
// or null beforehand.
const PointRec* FindCriticialLoc(const PointList* ThisPoints, const PointList* OtherPoints, const CritRec& Crit,
                                 const PointRec*& OtherPoint, ActType Kind)
{
    // Both sides are compared without sign, because a negative dist marks a support (see
    // SupportPoint) and still names a real distance. A critical location of 3000 therefore finds a
    // point with dist -3000 as well as 3000, and the first one in list order is taken.
    const int target = std::abs(Crit.SV[Kind].location_);
    const PointRec* found = nullptr;
    if (ThisPoints && !ThisPoints->empty()) {
        found = &ThisPoints->front();
        for (const PointRec& p : *ThisPoints)
            if (std::abs(p.dist) == target) {
                found = &p;
                break;
            }
    }
    if (OtherPoints && !OtherPoints->empty()) {
        // The first point is only a stand-by. It may lie somewhere else than the point found for
        // this axis, which is why DrawActionsList compares the two distances before it adds the
        // other axis's axial loads.
        OtherPoint = &OtherPoints->front();
        for (const PointRec& p : *OtherPoints)
            if (std::abs(p.dist) == target) {
                OtherPoint = &p;
                break;
            }
    }
    return found;
}

// The extent can only grow here, and Position's cursor is not moved. A caller that wants to go on
// below the block sets TopY itself.
void UpDateDisplayRect(PrintLocRec& Position, const PrintLocRec& Block)
{
    Position.BotX = std::max(Position.BotX, Block.BotX);
    Position.BotY = std::max(Position.BotY, Block.BotY);
}

// Turns the first number of a column pair in DisplayTimberSectionNotes into its heading. A number
// without a case leaves Text alone, so callers pass a fresh string and get a blank heading for an
// unlisted number.
void GetStressHead(int Kind, QString& Text)
{
    switch (Kind) {
    case 0: Text = QStringLiteral("F'b"); break;
    case 1: Text = QStringLiteral("F't"); break;
    case 2: Text = QStringLiteral("F's"); break;
    case 3: Text = QStringLiteral("F'c"); break;
    case 4: Text = QStringLiteral("E"); break;
    case 5: Text = QStringLiteral("G"); break;
    case 6: Text = QStringLiteral("F'p"); break;
    case 7: Text = QStringLiteral("F'sj"); break;
    case 11: Text = QStringLiteral("F'l"); break;
    default: break;
    }
}

// Headings of the normalisation table, counted from 1. The order differs from GetStressHead, with
// F'p and F'sj at 5 and 6 and MOE and MOR last, so the numbers of the two functions cannot be
// exchanged. Outside 1 to 8 Text stays as it was.
void GetNormHead(int N, QString& Text)
{
    static const char* const heads[] = {"F'b", "F't", "F's", "F'c", "F'p", "F'sj", "MOE", "MOR"};
    if (N >= 1 && N <= 8)
        Text = QString::fromLatin1(heads[N - 1]);
}

void ResetStartRect(PrintLocRec& Column, const PrintLocRec& Start, QChar Device, const KXCanvas& Canvas,
                    double Factor)
{
    Q_UNUSED(Device);
    Column.TopY = Start.TopY;
    // Reads BotX as the right edge of the finished column, so it has to come before BotX is
    // cleared. The clearing then lets the next column report its own width instead of the running
    // maximum.
    Column.TopX = Column.BotX + RealToInt::truncToInt(GetMyTextWidth(Canvas, QStringLiteral("H")) * Factor);
    Column.BotX = 0;
    Column.BotY = 0;
}

// Has no test of its own for members without crossing members; both callers ask for CrossDepth_
// other than 0 first. It moves the cursor of Position down line by line.
void PrintCrossMemDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvracompData& Member)
{
    Q_UNUSED(PDF);
    const TTimberRecord& t = Member.GetBeamDataRecord().TimberRecord;
    GotoTxy(Canvas, Position, QStringLiteral("Crossing Members Properties"));
    GotoTxy(Canvas, Position, QStringLiteral("Depth/Thickness = ") + Int_to_Str(t.CrossDepth_) + QStringLiteral(" mm"));
    GotoTxy(Canvas, Position, QStringLiteral("Width = ") + Int_to_Str(t.CrossWidth_) + QStringLiteral(" mm"));
    // the crossing grade: a stress grade number in brackets as MPa
    const QString grade = t.CrossGrade_;
    // The empty test comes first because at(0) may not be asked of an empty string.
    const bool numeric = grade.isEmpty() || grade.at(0) >= u'1';
    GotoTxy(Canvas, Position,
            QStringLiteral("Grade = ") + grade
                + (numeric ? QStringLiteral("  (") + grade + QStringLiteral("MPa)") : QStringLiteral(" MPa")));
    GotoTxy(Canvas, Position, QStringLiteral("Spacing = ") + Int_to_Str(t.CrossSpacing_) + QStringLiteral(" mm"));
}

// Lists, for one kind at one point, each base case as value x factor = product, rules the list off
// and prints the total. The result is that total less any pre-camber, and DrawTimberActionDetails
// uses it to decide whether details follow. On return TopX, font size and black colour are as
// before, TopY is below the list, and BotX covers list and caller. MemData is not const because
// J9_ is written on the way.
double DrawActionsList(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                       bool& HeadingPrinted, const TDynamicLoadData* OtherLoads, const TDynamicLoadData& ThisLoads,
                       bool ShowAnalysisType, bool PrintHeading, const ContSpanRec& Spans, TMemData& MemData,
                       QChar Device, double Scale, const PointRec* OtherPoint, const PointRec* Point, int OtherLC,
                       int LC, ActType Kind, int DetailedMode)
{
    Q_UNUSED(PDF);
    // All values are read through Point, so nothing can be listed without it. The user gets a
    // message, and the caller sees a total of 0, the same as for a point where nothing acts.
    if (!Point) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("System error in KELVRAcompTimberResults @ 941 \n"
                                                        "No location defined"));
        return 0.0;
    }
    // Keeps the index inside the 17 entries of KindTexts, whatever number the enumeration value
    // has.
    const int kind = std::clamp<int>(Kind, 0, 16);
    const KindText& texts = KindTexts[kind];
    const int startX = Position.TopX;
    // The caller's right edge is set aside and BotX cleared, so that the list measures its own
    // width. The two are joined again at the end with std::max.
    const int startBotX = Position.BotX;
    Position.BotX = 0;
    double total = 0.0;
    const bool detailed = DetailedMode != 0;
    // HeadingPrinted belongs to the page and not to this call. Several lists on a page therefore
    // print the design method once, above the first of them, and a block that writes its own
    // heading sets the flag to suppress this one.
    if (detailed && !HeadingPrinted) {
        QString heading = MemData.UseLS_ ? QStringLiteral("LIMIT STATE DESIGN") : QStringLiteral("PERMISSABLE STRESS DESIGN");
        if (ShowAnalysisType)
            heading += MemData.Complex_ ? QStringLiteral(" : COMPLEX ANALYSIS") : QStringLiteral(" : SIMPLE ANALYSIS");
        style(Canvas, true, true);
        GotoTxy(Canvas, Position, heading);
        style(Canvas, false);
        GotoTxy(Canvas, Position, QString());
        HeadingPrinted = true;
    }
    // The size on entry is the reference for the sizes used here. For 10 points the list starts in
    // 8, the title is written in 11 and the rows below a title in 9. Widths depend on the font, so
    // they may be measured only after the title has set the size of the rows.
    const int s0 = Canvas.font().pointSize();
    pointSize(Canvas, RealToInt::truncToInt(0.8 * s0));
    // Names the set of combination factors to use. Under limit state design deflections take the
    // factors of DesStr2; strength actions, and everything under permissible stress, take those of
    // DesStr1.
    const QString design = Kind == Deflect && MemData.UseLS_ ? MemData.DesStr2.toQString() : MemData.DesStr1.toQString();
    // The value arrays are laid out in blocks of 80, with the first value of case k at k and the
    // second at 80 + k. A case 81 would read the second value of case 1, hence the cap.
    const int cases = std::min<int>(ThisLoads.GetNumOfBaseLoadCases(), 80);
    bool error = false;
    // Kinds that come after Hole in the enumeration fall back on the axial block, which keeps the
    // index inside IntAct.
    const ActionBlock& block = Point->IntAct[Kind <= Hole ? Kind : Axial];
    auto action = [&](int k) { return block.Values[k]; };
    auto step = [&](int k) { return block.Values[80 + k]; };
    bool useStep = false;
    // Shear has two values at a point, and the larger factored total decides for the whole list,
    // so that all rows belong to the same side. With L = 10 and N = -25 an ordinary point compares
    // 10 with |10 - 25| = 15 and lists action plus step. At a point with negative dist the second
    // value stands alone, so 10 is compared with 25 and the step is listed.
    if (Kind == Shear) {
        double L = 0, N = 0;
        for (int k = 1; k <= cases; ++k) {
            const double f = ThisLoads.GetCF(LC, k, design, error);
            if (f == 0.0)
                continue;
            L += f * action(k);
            N += f * step(k);
        }
        useStep = std::abs(L) < (Point->dist < 0 ? std::abs(N) : std::abs(L + N));
    }
    // Set once a listed deflection case has a J2 above 1. Pre-camber is deducted only in that
    // case.
    bool creep = false;
    bool printedRow = false;
    QString lastText;
    int lastColumn = 0; // where the "=" of the last row stands
    const int W = GetMyTextWidth(Canvas, QStringLiteral("W"));
    // The rows of this axis are made first and written together, so that
    // their columns can stand clear of the widest of them.
    struct Row {
        int k;
        QString text;
    };
    // Rows with a product of 0 are not stored, so this list can stay empty although a heading has
    // been written.
    QList<Row> rows;
    int headY = -1;      // the line of the column heads
    bool headed = false; // the heads stand in the heading's columns
    int titleRight = 0;
    // Writes the title and leaves the font at the size the rows use. In detailed mode it also
    // fixes headY, the line on which the column heads are added later, when the width of the rows
    // is known.
    auto heading = [&](int centredWidth) {
        pointSize(Canvas, s0 + 1);
        Canvas.setFontColor(Blue);
        style(Canvas, true, true);
        GotoTxy(Canvas, Position, KelvraCompString::PadLeft(texts.title.toString(), 60, u'_'));
        pointSize(Canvas, s0 - 1);
        Canvas.setFontColor(Qt::black);
        if (detailed) {
            // The indent is changed for the centred title only and put back right after it, so the
            // rows keep the caller's tab.
            const int keepTab = Position.tab;
            Position.tab -= RealToInt::truncToInt(10 * (Device == u'P' ? 1.0 : Scale));
            headY = Position.TopY;
            headed = true;
            // The title goes through its own record with BotX cleared. Its right edge can then be
            // read off alone, and the load type column uses it to stay clear of the title.
            PrintLocRec title = Position;
            title.BotX = 0;
            GotoTxy(Canvas, title, KelvraCompString::PadCenter(texts.title.toString(), centredWidth, u'_'));
            titleRight = title.BotX;
            Position.TopY = title.TopY;
            Position.BotY = title.BotY;
            Position.BotX = std::max(Position.BotX, title.BotX);
            Position.tab = keepTab;
        }
        style(Canvas, false);
        // Captured by reference: once a title is out, neither the first loop nor the other axis's
        // rows below print it again.
        PrintHeading = false;
    };
    // the width of a row's text before its "=" and from it on, as the
    // aligned line writes them
    auto leftWidth = [&](const QString& text) {
        const qsizetype at = text.indexOf(u'=');
        // A text without "=" has no column to align, so its left part counts as having no width.
        return at < 0 ? 0 : GetMyTextWidth(Canvas, text.left(at));
    };
    auto rightWidth = [&](const QString& text) {
        const qsizetype at = text.indexOf(u'=');
        // Measures the text as it is written and not as it was built: a single blank after the
        // sign and the rest trimmed. For a text without "=" at is -1, and mid(0) then takes the
        // whole text.
        return GetMyTextWidth(Canvas, QStringLiteral("= ") + text.mid(at + 1).trimmed());
    };
    auto valueString = [&](double v) {
        return Kind == Deflect ? Kelvracompsystemdatadlg::GetDistanceString(Settings, v)
                               : Kelvracompsystemdatadlg::GetForceString(Settings, v);
    };
    // the indent of the position's own lines, as the line printer takes it
    auto indent = [&]() {
        // A tab of zero or more is a distance in pixels, a negative one a number of H widths. A
        // tab of -5 with an H of 8 pixels gives an indent of 40.
        const double H = GetMyTextWidth(Canvas, QStringLiteral("H"));
        return Position.tab >= 0 ? Position.tab : RealToInt::truncToInt(H * -static_cast<double>(Position.tab));
    };

    // First pass: works out each product and the total, and collects the row texts. Nothing but
    // the heading is written yet, because the column of the "=" depends on the widest row.
    for (int k = 1; k <= cases; ++k) {
        const double f = ThisLoads.GetCF(LC, k, design, error);
        // Deflection takes the first value alone, since its entries from 80 on hold ratios by
        // combination and not a second part of the action. Bearing has no value by base case here,
        // and its tiny non-zero number only keeps the row from being skipped by the zero test.
        double v = 0.0;
        if (Kind == Deflect)
            v = action(k);
        else if (Kind == Shear)
            v = useStep ? (Point->dist < 0 ? step(k) : action(k) + step(k)) : action(k);
        else if (Kind == LatBearing)
            v = 0.00001;
        else
            v = action(k) + step(k);
        // Cases that are not part of the combination, or that do nothing at this point, are left
        // out. A combination of three cases out of twenty thus lists three rows at most.
        if (f == 0.0 || v == 0.0)
            continue;
        QString text = valueString(v) + QStringLiteral(" x ") + Real_to_str(f, 0.0, 2, 2);
        double P = f * v;
        if (Kind == Deflect && MemData.Mat_ == u"T") {
            // Timber deflections carry J2 as a further multiplier. A value of 4 mm with a factor
            // of 0.70 and J2 of 2.0 is listed as 4 x 0.70 x 2.0 and adds 5.6 mm to the total.
            const double J2 = ThisLoads.GetJ2(k, LC, MemData.Moisture_, error);
            if (J2 > 1.0)
                creep = true;
            text += QStringLiteral(" x ") + Real_to_str(J2, 0.0, 1, 1);
            MemData.J9_ = 1.0;
            if (MemData.RoundTimber)
                text += QStringLiteral(" x ") + Real_to_str(MemData.J9_, 0.0, 2, 2);
            P = v * J2 * f * MemData.J9_;
        }
        total += P;
        text += QStringLiteral("   = ") + valueString(P);
        // a row is counted (and the list headed) even when its product is 0
        if (rows.isEmpty() && !printedRow) {
            if (PrintHeading) {
                heading(21);
            } else {
                // Without a title a blank line is written in its place, and its height is kept.
                // The heads "Load Type" and "Derived From" go onto this line later.
                headY = Position.TopY;
                GotoTxy(Canvas, Position, QString());
            }
            printedRow = true;
        }
        if (P != 0.0)
            rows.append(Row{k, text});
    }
    // From here on the flag means that a row is really on the canvas. The first loop sets it for a
    // heading too, and a list with a heading but only zero products must not be ruled off.
    printedRow = false;
    if (!rows.isEmpty()) {
        // the "=" of every row under the "=" of the widest left part
        int widestLeft = 0, widestRight = 0;
        for (const Row& row : rows) {
            widestLeft = std::max(widestLeft, leftWidth(row.text));
            widestRight = std::max(widestRight, rightWidth(row.text));
        }
        // In detailed mode this is only a first value; the first row replaces it by a place right
        // of its "BaseCase" label. In the short form rows start at the cursor plus the indent of
        // the line printer.
        int valueX = Position.TopX + (detailed ? 0 : indent());
        QList<int> rowY;
        for (const Row& row : rows) {
            const bool first = rowY.isEmpty();
            const int y = Position.TopY;
            rowY << y;
            if (detailed) {
                PrintLocRec label = at(startX, y);
                GotoTxy(Canvas, label, QStringLiteral("  BaseCase : ") + Int_to_Str(row.k),
                        first ? QStringLiteral("|:") : QStringLiteral(":"));
                // The value column is fixed by the first label and then kept for all rows. The gap
                // of two W leaves room for later labels that are longer by a digit, such as case
                // 10 after case 9.
                if (first)
                    valueX = label.BotX + 2 * W;
                // Each row starts further right by what its left part lacks to the widest one.
                // With a widest part of 90 pixels, a row of 70 starts 20 to the right, and both
                // have their "=" at valueX + 90.
                PrintLocRec value = at(valueX + widestLeft - leftWidth(row.text), y);
                GotoTxy(Canvas, value, row.text, first ? QStringLiteral("|=") : QStringLiteral("="));
                // Label and value are written with separate cursors on the same line. The lower of
                // the two decides where the next row begins.
                Position.TopY = std::max(label.TopY, value.TopY);
                Position.BotY = Position.TopY;
                Position.BotX = std::max({Position.BotX, label.BotX, value.BotX});
            } else {
                PrintLocRec value = Position;
                // Only the first row is moved by hand. Later ones are written with the "=" key and
                // line up with the column the first row opened with "|=".
                if (first)
                    value.TopX += widestLeft - leftWidth(row.text);
                GotoTxy(Canvas, value, row.text, first ? QStringLiteral("|=") : QStringLiteral("="));
                Position.TopY = value.TopY;
                Position.BotY = value.BotY;
                Position.BotX = std::max(Position.BotX, value.BotX);
            }
            lastText = row.text;
            printedRow = true;
        }
        // The x position of the "=" column, needed when the last row is written a second time with
        // underlining.
        lastColumn = valueX + widestLeft;
        if (detailed) {
            // the load types stand right of the rows and of the centred
            // title, and where they come from right of the widest of them
            int typeX = std::max(valueX + widestLeft + widestRight, titleRight) + 2 * W;
            // Below a title the load types stand at least 23 W widths from the left edge, even if
            // the rows are short. Wider rows or a wider title push them further right.
            if (headed)
                typeX = std::max(typeX, startX + 23 * W);
            int widestType = GetMyTextWidth(Canvas, QStringLiteral("Load Type"));
            // The second text column starts right of the widest entry of the first, the head "Load
            // Type" included. Both are therefore measured in full before either is written.
            for (const Row& row : rows)
                widestType = std::max(widestType, GetMyTextWidth(Canvas, ThisLoads.GetBaseCaseFrom(1, row.k).trimmed()));
            const int fromX = typeX + widestType + 2 * W;
            if (headY >= 0) {
                NewKelvraGraf::ShowText(Canvas, typeX, headY, QStringLiteral("Load Type"));
                NewKelvraGraf::ShowText(Canvas, fromX, headY, QStringLiteral("Derived From"));
            }
            // The cursor is already below the rows, so the texts are placed by the heights kept in
            // rowY, which has one entry for each row in the same order. A row whose case has no
            // load type is left blank in both columns.
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const QString from = ThisLoads.GetBaseCaseFrom(1, rows.at(i).k);
                if (from.trimmed().isEmpty())
                    continue;
                const QString derived = ThisLoads.GetBaseCaseFrom(2, rows.at(i).k);
                NewKelvraGraf::ShowText(Canvas, typeX, rowY.at(i), from);
                NewKelvraGraf::ShowText(Canvas, fromX, rowY.at(i), derived);
                Position.BotX = std::max(Position.BotX, fromX + GetMyTextWidth(Canvas, derived));
            }
            if (headY >= 0)
                Position.BotX = std::max(Position.BotX, fromX + GetMyTextWidth(Canvas, QStringLiteral("Derived From")));
        }
    }
    // the other axis's axial loads at the same point
    if (Kind == Axial && OtherLC != 0 && OtherPoint && OtherLoads && std::abs(OtherPoint->dist) == std::abs(Point->dist)) {
        // Axial force from the loads of the other axis acts in the same member, so its rows are
        // added to the same total. This happens only for a combination of the other axis (OtherLC
        // not 0) and a point of that axis at the same distance.
        const QString des1 = MemData.DesStr1.toQString();
        for (int k = 1; k <= std::min<int>(OtherLoads->GetNumOfBaseLoadCases(), 80); ++k) {
            const double f = OtherLoads->GetCF(OtherLC, k, des1, error);
            const double v = OtherPoint->IntAct[Axial].Values[k] + OtherPoint->IntAct[Axial].Values[80 + k];
            if (f == 0.0 || v == 0.0)
                continue;
            // A title is still due only when this axis wrote no row and no title came out in the
            // first pass.
            if (!printedRow && PrintHeading)
                heading(20);
            const double P = f * v;
            total += P;
            const QString text = (detailed ? QStringLiteral("BaseCase : ") + Int_to_Str(k) + QStringLiteral("  ") : QString())
                + valueString(v) + QStringLiteral(" x ") + Real_to_str(f, 0.0, 2, 2) + QStringLiteral("   =")
                + valueString(P)
                + (MemData.Axis == LA_Xaxis_ ? QStringLiteral(" from Y Axis") : QStringLiteral(" from X Axis"));
            // If the list consists of the other axis's rows alone, lastColumn has not been set
            // yet. It is taken from the first of them, including the indent the line printer adds
            // to the cursor.
            if (!printedRow)
                lastColumn = Position.TopX + indent() + leftWidth(text);
            GotoTxy(Canvas, Position, text, printedRow ? QStringLiteral("=") : QStringLiteral("|="));
            lastText = text;
            printedRow = true;
        }
    }
    double W0 = 0.0;
    // Pre-camber is offset only against a deflection that has a J2 above 1, for a single span and
    // a camber ratio other than 0. Otherwise W0 stays 0, and the subtractions in the total and the
    // return value change nothing.
    if (creep && MemData.ApplyPreCamber_ && Spans.NumSpans == 1 && MemData.CamberRatio_ != 0.0) {
        W0 = ZAVU1720::calc_precamb(MemData, Point->dist, Spans.Cont_span[1]);
        if (W0 != 0.0)
            GotoTxy(Canvas, Position, QStringLiteral("Pre camber = -") + Kelvracompsystemdatadlg::GetDistanceString(Settings, W0),
                    QStringLiteral("="));
    }
    if (printedRow) {
        // the last line again, underlined, over itself: it rules the list off
        Position.TopY = Position.TopY - GetMyTextHeight(Canvas, lastText);
        Position.BotY = Position.TopY;
        style(Canvas, false, true);
        PrintLocRec again = Position;
        // The start is worked back from the "=" column, so the repeated text covers the first one
        // exactly. The tab is 0 because lastColumn already contains the indent; any other tab
        // would write the text beside the original.
        again.TopX = lastColumn - leftWidth(lastText);
        again.tab = 0;
        GotoTxy(Canvas, again, lastText, QStringLiteral("|="));
        Position.TopY = again.TopY;
        Position.BotY = again.BotY;
        style(Canvas, false);
        const QString unit = texts.unit.toString().trimmed();
        PrintLocRec totalAt = Position;
        // The printed total is the one returned: a sum of 12 mm with 4 mm of pre-camber gives 8 mm
        // in both places. Kinds without a unit get no trailing blank.
        GotoTxy(Canvas, totalAt,
                QStringLiteral("Total  = ") + valueString(total - W0) + (unit.isEmpty() ? QString() : u' ' + unit),
                QStringLiteral("="));
        Position.TopY = totalAt.TopY;
        Position.BotY = totalAt.BotY;
        Position.BotX = std::max(Position.BotX, totalAt.BotX);
    } else {
        pointSize(Canvas, s0);
        Canvas.setFontColor(Blue);
        // Left untrimmed for the comparisons that follow. Deflection has "mm" with two blanks and
        // gets its own message, whereas a kind with a bare "mm" keeps the general one.
        const QString unit = texts.unit.toString();
        QString none = QStringLiteral("No details found at point");
        if (unit == u"kN  ")
            none = QStringLiteral("No Shear at this location");
        else if (unit == u"kN.m")
            none = QStringLiteral("No moment at this location");
        else if (unit == u"mm  ")
            none = QStringLiteral("No deflection at this location");
        GotoTxy(Canvas, Position, KelvraCompString::PadRight(none, 41, u' '), QStringLiteral("="));
    }
    // The cursor returns to the left edge of the list, and the right edge becomes the larger of
    // list and caller. TopY stays below the list.
    Position.TopX = startX;
    Position.BotX = std::max(Position.BotX, startBotX);
    pointSize(Canvas, s0);
    Canvas.setFontColor(Qt::black);
    return total - W0;
}

// Prints one block for Kind: the action list, below it the k-factor list, and beside that the
// derivation. The axis of the page input decides which points, loads and member data are read.
// Position ends below the lowest of the parts with its extent widened. Kinds whose total is 0 stop
// after the action list.
void DrawTimberActionDetails(KelvraResults2::TPageContext& Page, KXCanvas& Canvas, KXPdfDocument* PDF, ActType Kind,
                             int Support, PrintLocRec& Position)
{
    if (Kind == Section)
        return;
    const KelvraResults2::TDetailedCalcsInput& In = Page.In;
    TKelvraCompCalcData& calc = *In.CalcData;
    const bool x = In.Axis == 1;
    const PointList* thisPoints = x ? calc.GetXPNstartLoc_(In.LC) : calc.GetYPNStartLoc_(In.LC);
    // The other axis counts only if a combination of it belongs to this page; OtherLC of 0 means
    // that there is none.
    const PointList* otherPoints = In.OtherLC != 0 ? (x ? calc.GetYPNStartLoc_(In.OtherLC) : calc.GetXPNstartLoc_(In.OtherLC))
                                                   : nullptr;
    TMemData* md = x ? calc.GetXPMDta() : calc.GetYPMDta();
    const TDynamicLoadData* thisLoads = x ? calc.GetXDynamicLoadData().get() : calc.GetYDynamicLoadData().get();
    const TDynamicLoadData* otherLoads = x ? calc.GetYDynamicLoadData().get() : calc.GetXDynamicLoadData().get();
    const CritRec* crit = x ? calc.GetXTDes_CritResults() : calc.GetYTDes_CritResults();
    const ContSpanRec* spans = calc.GetPcontSpans_(In.LC);
    // These three are read without further tests below. The critical results are not required:
    // without them the page's own location stands.
    if (!md || !thisLoads || !spans)
        return;
    PrintLocRec block = at(Position.TopX, Position.TopY);
    const PointRec* location = Page.Location;
    const PointRec* otherLocation = Page.OtherLocation;
    // the calculation keeps the notch ratio under the joint-shear kind
    const ActType critical = Kind == Notch && crit && crit->SV[Notch].StressFactor_ == 0.0 ? JntShear : Kind;
    // The second location is passed by reference, so both axes move to the critical distance
    // together. Otherwise the list would read this axis at one point and the other axis at
    // another.
    if (In.AtCriticalLocation && crit)
        location = FindCriticialLoc(thisPoints, otherPoints, *crit, otherLocation, critical);
    if (!location) {
        // a trial run on the measuring canvas shows nothing; its real run
        // reports the missing location
        const bool trial = !PDF && (In.PDF || In.Printer);
        if (!trial)
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("System error in KELVRAcompTimberResults @ 941 \n"
                                                            "No location defined"));
        return;
    }
    double value = 0.0;
    // These kinds are ratios or checks of their own and not a sum over base cases, so there is
    // nothing to list and value stays 0.
    const bool listed = !(Kind == Notch || Kind == Dynamic || Kind == Combined || Kind == BiAxial || Kind == LatBearing);
    if (listed)
        value = DrawActionsList(Canvas, PDF, block, *In.Settings, Page.HeadingPrinted, otherLoads, *thisLoads, true, true,
                                *spans, *md, In.Device, 1.0, otherLocation, location, In.OtherLC, In.LC, Kind, 1);
    // Remembers the height at which the k-factor list starts, so that the details can begin level
    // with it on the right after the list has moved the cursor down.
    const int detailTop = block.TopY;
    block.BotX = block.TopX;
    block.TopY += GetMyTextHeight(Canvas, QStringLiteral("H"));
    // For the four plain actions a total of 0 leaves nothing to derive. The other kinds go on
    // regardless, because their value is 0 simply for want of a list.
    const bool continues = value != 0.0 || !(Kind == Axial || Kind == Shear || Kind == Moment || Kind == Deflect);
    if (!continues) {
        UpDateDisplayRect(Position, block);
        Position.TopY = block.TopY;
        return;
    }
    // the k-factor list beside the details; the bearing list only where
    // the support's record has a bearing check of this combination
    block.BotX = 0;
    bool error = false;
    const TReactionRec* reaction = NewKelvraApld::GetReactionPtr(calc.Engine, Support, false, false, error,
                                                                 md->Axis == LA_Yaxis_ ? 2 : 1);
    // only the kinds the list has a row for: any other would only report
    // that it has none, on the measuring pass as well
    bool kList = thisPoints
        && (Kind == Axial || Kind == Shear || Kind == Moment || Kind == Deflect || Kind == LatBearing || Kind == JntShear);
    // The range of LC is tested before it is used as an index into the results of the support,
    // which are kept for combinations 1 to 15. A ratio of 0 means that no bearing check was stored
    // for this combination.
    if (Kind == LatBearing)
        kList = kList && reaction && In.LC >= 1 && In.LC <= 15 && reaction->BearingRatio[In.LC] != 0.0;
    if (kList) {
        // The restraint data may be absent for an axis. A default record then takes its place,
        // since the list takes it by reference.
        const TResData* res = x ? calc.GetXPRestraintData() : calc.GetYPRestraintData();
        const TResData none;
        // A positive axial total is tension and takes the factor row of AxialT, which has no k12
        // entries. Compression keeps the Axial row with k12x and k12y.
        DrawKlist(Canvas, PDF, block, calc, *thisLoads, *md, *spans, res ? *res : none, *thisPoints, *location,
                  reaction, In.LC, Kind == Axial && value > 0 ? AxialT : Kind);
    }
    UpDateDisplayRect(Position, block);
    // The lower end of the list, or the start height if there was none. The details use it so that
    // the next block begins below both columns.
    const int belowList = block.TopY;
    block.TopY = detailTop;
    // BotX was cleared before the list, so a value above 0 shows that something was written. A
    // deflection list without a system factor writes nothing, and the details then start at the
    // left edge.
    const bool beside = block.BotX > 0
        && (Kind == Axial || Kind == Shear || Kind == Moment || Kind == Deflect || Kind == LatBearing);
    block.TopX = beside ? block.BotX : Position.TopX;
    block.BotX = 0;
    block.BotY = 0;
    // The derivation for Kind as a function of canvas and cursor, because it may run twice: once
    // on the measuring canvas and once for real. What it stores at the point has to come out the
    // same both times.
    const auto details = [&](KXCanvas& C, KXPdfDocument* Pdf, PrintLocRec& B) {
        if (Kind == Dynamic && In.SystemData) {
            DrawDynamicDetails(C, Pdf, B, *In.Settings, *In.SystemData, *In.Member, *md, *spans);
        } else if (Kind == Axial && location && In.SystemData) {
            const TResData* res = x ? calc.GetXPRestraintData() : calc.GetYPRestraintData();
            const TResData none;
            // The location is reached through const pointers, but the applied axial stress is
            // written into its record. The cast is limited to this use.
            PointRec& at = const_cast<PointRec&>(*location);
            // the derivation of the factors the k-factor list prints, those
            // of this combination at this point; the applied stress it works
            // out is kept at the point
            PointFactors f;
            if (thisPoints)
                f = FactorsAtPoint(calc, *thisLoads, *md, *spans, res ? *res : none, *thisPoints, *location, In.LC);
            // The details are printed from the copies worked out for this combination, so they
            // agree with the factor list beside them. If the point was not found among the points
            // of the axis, the member data and the point are used as they stand.
            if (f.Found) {
                AxialDetails(C, Pdf, B, *In.Settings, In.AtCriticalLocation, res ? *res : none, *In.SystemData,
                             calc.RazadoDozOesignVals, calc.GetCapacityFactors(), calc.GetBasicWS(), *In.Member, value,
                             f.Mem, f.Point, belowList, In.LC);
                // AxialDetails stored the applied stress in the copied point. It is carried over
                // to the real one, and only if both hold an entry for this combination.
                if (at.AllowWS.contains(In.LC) && f.Point.AllowWS.contains(In.LC))
                    ZAVU1720::wsAt(at.AllowWS[In.LC], 2) = ZAVU1720::wsAt(f.Point.AllowWS[In.LC], 2);
            } else {
                AxialDetails(C, Pdf, B, *In.Settings, In.AtCriticalLocation, res ? *res : none, *In.SystemData,
                             calc.RazadoDozOesignVals, calc.GetCapacityFactors(), calc.GetBasicWS(), *In.Member, value,
                             *md, at, belowList, In.LC);
            }
        } else if (Kind == Shear && location) {
            ShearDetails(C, Pdf, B, *In.Settings, In.AtCriticalLocation, calc.GetBasicWS(), *thisLoads, value, *md,
                         const_cast<PointRec&>(*location), belowList, In.LC);
        } else if (Kind == Moment && In.SystemData) {
            const TResData* res = x ? calc.GetXPRestraintData() : calc.GetYPRestraintData();
            const TResData none;
            MomentDetails(C, Pdf, B, *In.Settings, In.AtCriticalLocation, calc.GetBasicWS(), *spans, *In.SystemData,
                          res ? *res : none, calc.GetPloadReductFactors(), *thisLoads, *md, value, location, In.LC);
        } else if (Kind == Combined) {
            CombinedDetails(C, Pdf, B, *In.Settings, In.AtCriticalLocation, calc.RazadoDozOesignVals, calc.GetBasicWS(),
                            *thisLoads, *md, In.Device, GetMyTextHeight(C, QStringLiteral("H")), In.LC,
                            const_cast<PointRec&>(*location));
        } else if (Kind == BiAxial) {
            bool error = false;
            PointRec& p = const_cast<PointRec&>(*location);
            // No list was made for this kind, so value is 0 here and the axial total has to be
            // summed separately. BiAxialDetails needs its sign to choose between bending alone and
            // bending with compression.
            const double N = CombinationTotals::GetTotalAtPt(Axial, In.LC, false, error, *md, md->Moisture_, md->UseLS_, p,
                                                             *thisLoads, thisLoads->GetNumOfBaseLoadCases(), 1);
            BiAxialDetails(C, Pdf, B, *In.Settings, In.AtCriticalLocation, calc, N, *md, In.LC, p);
        } else if (Kind == Notch && In.TimberProp) {
            NotchDetails(C, Pdf, B, *In.Settings, *In.TimberProp, calc.RazadoDozOesignVals, *md, In.LC, *location);
        } else if (Kind == LatBearing && thisPoints) {
            DrawSupportDetails(C, Pdf, B, *In.Settings, calc.Engine, *thisPoints, calc.GetBasicWS(), *thisLoads, *md,
                               *location, Support, In.LC);
        } else if (Kind == Deflect) {
            // SN is used as an index into the spans 1 to 9. A point outside that range gets a span
            // of 0 instead of a read beyond the array.
            const double span = location->SN >= 1 && location->SN <= 9 ? spans->Cont_span[location->SN] : 0.0;
            DeflectionDetails(C, Pdf, B, *In.Settings, In.AtCriticalLocation, calc.RazadoDozOesignVals, *spans,
                              *thisLoads, value, *md, const_cast<PointRec&>(*location), span, In.LC);
        }
    };
    if (beside) {
        // Beside the k-factors the details keep a gap from the widest of
        // them; a detail line aligned to a column of an earlier, shorter
        // line reaches left of where the details start, so a silent trial
        // run moves them right by as much again.
        block.TopX += 2 * GetMyTextWidth(Canvas, QStringLiteral("W"));
        LeftEdgeCanvas trial(Canvas);
        PrintLocRec tried = block;
        // The trial gets no PDF and a copy of the cursor, so the real run still starts from the
        // untouched block.
        details(trial, nullptr, tried);
        // If the details were to start at 300 and a line of the trial reached back to 280, the
        // start moves to 320. The same line then begins at 300, where the list's gap ends.
        if (trial.written() && trial.left() < block.TopX)
            block.TopX += block.TopX - trial.left();
    }
    details(Canvas, PDF, block);
    UpDateDisplayRect(Position, block);
    // One blank line follows the details, and the list beside them is cleared too if it is the
    // longer one.
    const int finalTop = std::max(block.TopY + GetMyTextHeight(Canvas, QStringLiteral("H")), belowList);
    Position.BotX = std::max(block.BotX, Position.BotX);
    Position.TopY = finalTop;
    Position.BotY = finalTop;
}

// Draws the pieces of a timber section into Rect by way of a DXF drawing that exists for this call
// only. Each piece becomes a block with an insert, placed next to the one before, and nothing
// appears until draw() at the end.
void DrawTimCrossSection(MaterialCodeTypeSet MaterialCodeType, KXCanvas& Canvas, double Rotation,
                         const TTimberProp& TimberProp, const QString& Name, const QString& DataFolder,
                         const QRect& Rect, KXPdfDocument* PDF)
{
    // The drawing needs a painter to draw with. On a canvas of another kind, or one without an
    // active painter, nothing is drawn and no message appears.
    auto* painterCanvas = dynamic_cast<KXPainterCanvas*>(&Canvas);
    if (!painterCanvas || !painterCanvas->painter())
        return;
    const double rotation = -Rotation;
    const bool manufactured = TimberProp.GetManufactured();
    double width = 0, depth = 0, flange = 0, web = 0;
    // Tells the block builder how to show laminations: 0 none, 1 glue laminated with vertical
    // laminations, 2 glue laminated with horizontal ones or a composite section. A manufactured
    // section always keeps 0.
    int kind = 0;
    if (manufactured) {
        width = TimberProp.GetManFlangeWidth();
        depth = TimberProp.GetManDepth();
        flange = TimberProp.GetFlangeDepth();
        web = TimberProp.GetWebThick();
    } else {
        width = TimberProp.GetWidth();
        depth = TimberProp.GetDepth();
        const QString timber = TimberProp.GetTimberStr();
        if (KelvraCompTimber::GetIsTimberAGlueLam(MaterialCodeType, DataFolder, timber))
            kind = KelvraCompTimber::GetTimberLamsVertical(MaterialCodeType, DataFolder, timber) ? 1 : 2;
        else if (TimberProp.GetComposite())
            kind = 2;
    }
    TDXF dxf;
    PrintLocRec r;
    r.TopX = Rect.left();
    r.TopY = Rect.top();
    r.BotX = Rect.right();
    r.BotY = Rect.bottom();
    dxf.SetWindowInfo(painterCanvas->painter(), PDF != nullptr, r, 5.0, true, 0, Qt::white);
    // Adds the piece to the drawing's blocks and places one insert of it. The name is read before
    // insertBlock, which may take the piece over.
    auto AddBlock = [&](std::unique_ptr<TDXFBlockObj> piece, double x, double y) {
        const QString pieceName = piece->getBlockName();
        if (!dxf.insertBlock(piece, true))
            return;
        // The insert has to refer to the name under which the block was filed, which need not be
        // the one it was built with. The loop ends on the last block, the one just added.
        TDXFBlockObj* inserted = nullptr;
        for (const auto& b : dxf.blocks())
            inserted = b.get();
        const QString used = inserted ? inserted->getBlockName() : pieceName;
        dxf.entityBlock->addEntity(TDXFInsertObj::CreateInsert(&dxf, valueToXY(x, y), used, used, rotation));
    };
    // A count of 0 still draws one piece.
    for (int k = 1; k <= std::max(1, TimberProp.GetNumberOf()); ++k) {
        auto piece = DXFBeam16::createWoodBeamBlock(manufactured, TimberProp.GetComposite(), TimberProp.GetRoundTimber(),
                                                    width, depth, web, flange, kind, 0, TimberProp.GetLamThickness(),
                                                    TimberProp.GetSteelDiameter(),
                                                    QStringLiteral("_") + Name + u'_' + QString::number(k));
        // Without a block the function ends before draw(), so not even the pieces already placed
        // are shown.
        if (!piece)
            return;
        // Pieces are set along their shorter side. Two pieces 45 wide and 190 deep stand side by
        // side at x = 1 and x = 46; pieces wider than deep are stacked in y instead.
        if (width < depth)
            AddBlock(std::move(piece), (k - 1) * width + 1, 0);
        else
            AddBlock(std::move(piece), 0, (k - 1) * depth + 1);
    }
    dxf.draw();
}

// Prints the section in its box and, to the right of it, size, properties, grade values and
// capacity factors, each part starting where the one before ended. Returns the lowest line
// reached, and Position.TopY is moved there as well, so that the page goes on below box and
// tables, whichever is longer.
int DisplayTimberSectionNotes(MaterialCodeTypeSet MaterialCodeType, KXCanvas& Canvas, KXPdfDocument* PDF,
                              const TKelvraSystemData& Settings, TTimberProp& TimberProp, const QString& DataFolder,
                              const TKelvracompData& Member, const TMemData& MemData, QChar Device,
                              PrintLocRec& Position, const PointRec* Location, const KelvraResults2::TMemberPages* Pages)
{
    using namespace Kelvracompsystemdatadlg;
    PrintLocRec block = sectionStart(MaterialCodeType, Canvas, PDF, TimberProp, DataFolder, Member, Position, Pages);
    const TTimberRecord& rec = Member.GetBeamDataRecord().TimberRecord;
    // 4: the heading in the caller's style, then normal
    QString size;
    KelvraResults1::SetSizeString(MaterialCodeType, Member.GetBeamDataRecord(), DataFolder, size);
    GotoTxy(Canvas, block, QStringLiteral("Section Properties for ") + size);
    style(Canvas, false);
    // 5: undersize limits
    QString undersize;
    // A limit of 0 means that none applies. If both are set they share one line with a separator;
    // if neither is, no line is written.
    const double dus = TimberProp.GetDepthUS(rec.Depth);
    const double wus = TimberProp.GetWidthUS(rec.Width);
    if (dus != 0.0)
        undersize = QStringLiteral("Depth UnderSize Limit = ") + Real_to_str(dus, 0.0, 1, 1);
    if (wus != 0.0)
        undersize += (undersize.isEmpty() ? QString() : QStringLiteral(",    ")) + QStringLiteral("Width UnderSize Limit = ")
            + Real_to_str(wus, 0.0, 1, 1);
    if (!undersize.isEmpty())
        GotoTxy(Canvas, block, undersize);
    // 6: laminations
    if (rec.NumberOf > 1) {
        // A positive connection value means the laminations act together and the properties are
        // those of the solid section. Otherwise they are one lamination's properties times the
        // number of laminations.
        const double connection = KelvraCompString::Str_to_Real(
            KelvraCompConnection::GetConnectionValue(DataFolder, rec.ConnectionName));
        GotoTxy(Canvas, block, connection > 0 ? QStringLiteral("Section properties calculated as a solid section")
                                              : QStringLiteral("Section properties calculated a single section and "
                                                               "multiplied by the laminations"));
    }
    // 7: composite sections
    if (TimberProp.GetComposite()) {
        GotoTxy(Canvas, block, QStringLiteral("Equivalent Section properties for composite section using a steel rod of ")
                                   + Int_to_Str(TimberProp.GetSteelDiameter()) + QStringLiteral("mm,"));
        GotoTxy(Canvas, block, QStringLiteral("lamination thickness of ") + Int_to_Str(TimberProp.GetLamThickness())
                                   + QStringLiteral("mm and a steel/timber stiffness") + QStringLiteral(" ratio, n = ")
                                   + GetStress_ratioString(Settings, TimberProp.Getns()));
        GotoTxy(Canvas, block, QStringLiteral("Z = bD^2^/6 + (n-1)A\u00C8s\u00C8d^2^/D,  I = bD^3^/12 + (n-1)A\u00C8s\u00C8d^2^/2"));
        GotoTxy(Canvas, block, QStringLiteral("A = bD + 2(n-1)A\u00C8s\u00C8,  where D = total depth, b = width,  A\u00C8s\u00C8 = CSA Steel"));
        GotoTxy(Canvas, block, QStringLiteral("d = distance between centres of reinforcement"));
    }
    // 8: the property columns
    const int noteX = block.TopX;
    // The second property column starts at this height again, so it is kept before the first
    // column moves the cursor.
    const int noteY = block.TopY;
    // Cleared so that the right edge read after this column is that of the column and not of the
    // longer text lines above it.
    block.BotX = 0;
    GotoTxy(Canvas, block, QStringLiteral("   CSA = ") + GetAreaString(Settings, TimberProp.GetCSA()) + QStringLiteral(" mm^2^"),
            QStringLiteral("|="));
    // The divisor and the printed power of ten belong together and have to be changed together.
    // For a 45 x 190 mm rectangle Z is 270750 mm^3 and is shown as 270.75 x10^3; Ixx, 25721250
    // mm^4, is divided by 1e6 and shown as 25.72 x10^6.
    GotoTxy(Canvas, block, QStringLiteral("Zxx =") + GetInertiaString(Settings, TimberProp.GetZxx() / 1000)
                               + QStringLiteral(" x10^3^ mm^3^"), QStringLiteral("="));
    // Only the first notch record of the point is shown. A negative Nlen stands for a birds mouth,
    // which has no length to print, as in NotchDetails.
    if (Location && !Location->PNotchData.empty()) {
        const PtNrec& n = Location->PNotchData.front();
        GotoTxy(Canvas, block, QStringLiteral("ZxxN =") + GetInertiaString(Settings, n.NZxx / 1000)
                                   + QStringLiteral(" x10^3^ mm^3^ with a ") + GetDistanceString(Settings, n.Ndep)
                                   + (n.Nlen >= 0 ? QStringLiteral("x") + GetDistanceString(Settings, n.Nlen) + QStringLiteral(" Notch")
                                                  : QStringLiteral(" Birds mouth ")),
                QStringLiteral("="));
    }
    GotoTxy(Canvas, block, QStringLiteral("Ixx =") + GetInertiaString(Settings, TimberProp.GetIxx() / 1e6)
                               + QStringLiteral(" x10^6^ mm^4^"), QStringLiteral("="));
    GotoTxy(Canvas, block, QStringLiteral("R =") + Int_to_Str(TimberProp.GetPreCamber())
                               + QStringLiteral(" m (Pre camber radius)"), QStringLiteral("="));
    const int firstRight = block.BotX;
    const int firstEnd = block.TopY;
    PrintLocRec second;
    second.TopX = firstRight + 8 * GetMyTextWidth(Canvas, QStringLiteral("W"));
    second.TopY = noteY;
    GotoTxy(Canvas, second, QStringLiteral("Zyy =") + GetInertiaString(Settings, TimberProp.GetZyy() / 1000)
                                + QStringLiteral(" x10^3^ mm^3^"), QStringLiteral("|="));
    GotoTxy(Canvas, second, QStringLiteral("Iyy =") + GetInertiaString(Settings, TimberProp.GetIyy() / 1e6)
                                + QStringLiteral(" x10^6^ mm^4^"), QStringLiteral("="));
    // Shown for the complex method only. The torsion constant is recovered by dividing GJ by G,
    // hence the test for G of 0.
    if (MemData.Complex_ && TimberProp.GetG() != 0.0)
        GotoTxy(Canvas, second, QStringLiteral("J =") + GetInertiaString(Settings, TimberProp.GetGJxx() / TimberProp.GetG() / 1e6)
                                    + QStringLiteral(" x10^6^ mm^4^"), QStringLiteral("="));
    block.TopX = noteX;
    block.BotX = std::max(block.BotX, second.BotX);
    // The cursor goes below the longer of the two columns, since the second one may or may not
    // have the J line.
    block.TopY = std::max(firstEnd, second.TopY);
    block.BotY = block.TopY;
    // 9: crossing members
    const PrintLocRec noted = block;
    // Folded in before the crossing members are printed with the same record. The copy in noted
    // keeps the left edge and the height to return to.
    UpDateDisplayRect(Position, block);
    if (rec.CrossDepth_ != 0)
        PrintCrossMemDetails(Canvas, PDF, block, Member);
    UpDateDisplayRect(Position, block);
    block.TopY = std::max(noted.TopY, block.TopY);
    block.TopX = noted.TopX;
    // 10, 11: the grade properties
    GotoTxy(Canvas, block, rec.Grade + QStringLiteral(" Properties"));
    // Both readers return one line of values separated by blanks, from the in-grade table or the
    // F-grade table. The tables below pick values by their position in that line.
    const QString grades = MemData.UseInGrade_
        ? KelvraCompTimber::ReadInGradeGradeProperties(MaterialCodeType, DataFolder, rec.Timber, rec.Grade, MemData.UseLS_)
        : KelvraCompTimber::ReadFGradeProperties(MaterialCodeType, DataFolder, rec.Grade, MemData.UseLS_, MemData.SoftWood_);
    // Empty parts are dropped, so a double blank in the line does not shift the positions of the
    // values after it.
    const QStringList gradeWords = grades.split(u' ', Qt::SkipEmptyParts);
    // Prints one value row under headings. In each pair the first number picks the heading by
    // GetStressHead, the second the word, counted from 1. A line with too few words gives blank
    // cells, because QStringList::value returns an empty string outside its range.
    auto table = [&](const std::vector<std::pair<int, int>>& columns, const QStringList& words) {
        PrintLocRec column;
        column.TopX = block.TopX;
        column.TopY = block.TopY;
        const PrintLocRec start = column;
        int end = block.TopY;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            QString head;
            GetStressHead(columns[i].first, head);
            GotoTxy(Canvas, column, head);
            GotoTxy(Canvas, column, words.value(columns[i].second - 1));
            end = std::max(end, column.TopY);
            UpDateDisplayRect(block, column);
            // After the last column there is no further move. ResetStartRect would clear the
            // extent, although by then it has been folded in anyway.
            if (i + 1 < columns.size())
                ResetStartRect(column, start, Device, Canvas, 1.2);
        }
        block.TopY = std::max(end, block.TopY);
    };
    // The grade line is read straight through: words 1 to 8 under the headings 0 to 7.
    table({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}}, gradeWords);
    // 12, 13: the capacity factors
    NewKelvraGraf::PrintSpecialCharacter(Canvas, block, QStringLiteral("Capacity Factors \u00D8 for"),
                                         QStringLiteral("Symbol"), QStringLiteral("="));
    const QString factors = MemData.UseInGrade_
        ? KelvraCompTimber::ReadInGradeCapacityFactors(MaterialCodeType, DataFolder, rec.Timber, MemData.StructuralApplication)
        : KelvraCompTimber::ReadFGradeCapacityFactors(MaterialCodeType, DataFolder, rec.Timber, MemData.StructuralApplication);
    // The capacity factor line has its own order. Words 5, 6 and 8 are not shown, so F'p takes
    // word 7 and F'sj word 9.
    table({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {6, 7}, {7, 9}}, factors.split(u' ', Qt::SkipEmptyParts));
    // 14: the normalisation of in-grade timber
    if (MemData.UseInGrade_) {
        GotoTxy(Canvas, block, QStringLiteral("Normalisation Factors"));
        PrintLocRec column;
        column.TopX = block.TopX;
        column.TopY = block.TopY;
        // The blank line stands beside the heading row of the value columns, which puts "Depth"
        // and "Width" level with their values.
        GotoTxy(Canvas, column, QString());
        GotoTxy(Canvas, column, QStringLiteral("Depth"));
        GotoTxy(Canvas, column, QStringLiteral("Width"));
        const PrintLocRec start{block.TopX, block.TopY, 0, 0, 0};
        // Only TopY of start is read by ResetStartRect; the x position comes from the right edge
        // of the labels. The factor of 2 leaves a wider gap after the labels than the 1.2 between
        // value columns.
        ResetStartRect(column, start, Device, Canvas, 2);
        const QStringList depth = KelvraCompTimber::GetDepthNormalisation(MaterialCodeType, DataFolder, rec.Timber, rec.Grade,
                                                                          Int_to_Str(rec.Depth)).split(u' ', Qt::SkipEmptyParts);
        const QStringList width = KelvraCompTimber::GetWidthNormalisation(MaterialCodeType, DataFolder, rec.Timber, rec.Grade,
                                                                          Int_to_Str(rec.Width)).split(u' ', Qt::SkipEmptyParts);
        int end = block.TopY;
        // One column for each of the eight headings of GetNormHead, which count from 1, while the
        // words of both lists count from 0.
        for (int n = 1; n <= 8; ++n) {
            QString head;
            GetNormHead(n, head);
            GotoTxy(Canvas, column, head);
            GotoTxy(Canvas, column, depth.value(n - 1));
            GotoTxy(Canvas, column, width.value(n - 1));
            end = std::max(end, column.TopY);
            UpDateDisplayRect(block, column);
            if (n < 8)
                ResetStartRect(column, start, Device, Canvas, 1.2);
        }
        block.TopY = end;
    }
    block.BotY = std::max(block.BotY, block.TopY);
    UpDateDisplayRect(Position, block);
    // the page goes on below the box and the tables
    Position.TopY = std::max(Position.TopY, Position.BotY);
    // The same height as Position.TopY at most, since the line above raised TopY to it.
    return Position.BotY;
}

// The notes for a manufactured beam: box and maker's figures in two columns. The capacities come
// from the section's own table for the number of pieces in the member, so they are not multiplied
// again here. Returns the lowest line reached and moves Position.TopY below it.
int DisplayChartSectionNotes(MaterialCodeTypeSet MaterialCodeType, KXCanvas& Canvas, KXPdfDocument* PDF,
                             const TKelvraSystemData& Settings, const QString& DataFolder, TTimberProp& TimberProp,
                             TKelvracompData& Member, const TMemData& MemData, QChar Device, PrintLocRec& Position,
                             const PointRec* Location, const KelvraResults2::TMemberPages* Pages)
{
    Q_UNUSED(Device);
    Q_UNUSED(Location);
    using namespace Kelvracompsystemdatadlg;
    PrintLocRec block = sectionStart(MaterialCodeType, Canvas, PDF, TimberProp, DataFolder, Member, Position, Pages);
    GotoTxy(Canvas, block, QStringLiteral("Section Properties"));
    style(Canvas, false);
    QString size;
    KelvraResults1::SetSizeString(MaterialCodeType, Member.GetBeamDataRecord(), DataFolder, size);
    if (Member.GetSpacing() != 0)
        size += QStringLiteral(" at spacing of ") + Int_to_Str(Member.GetSpacing()) + QStringLiteral(" mm c/c");
    GotoTxy(Canvas, block, size);
    const TRestraintData& r = Member.GetRestraintsXAxis();
    GotoTxy(Canvas, block, QStringLiteral("Top Restraint at ") + r.Top + QStringLiteral(" mm c/c, Bottom Restraint at ")
                               + r.Bottom + QStringLiteral(" mm c/c"));
    GotoTxy(Canvas, block, QString());
    // Passed to each capacity getter, so moment, shear, reactions, weight and stiffness refer to
    // the whole member and not to one piece.
    const int n = Member.GetTimberRecord().NumberOf;
    const int app = MemData.StructuralApplication;
    // The left edge and the height of the first line are kept for the right-hand column, which is
    // written after the left one is complete.
    const int left = block.TopX;
    const int y1 = block.TopY;
    QStringList lines = {
        QStringLiteral("Depth = ") + Int_to_Str(TimberProp.GetManDepth()) + QStringLiteral(" mm"),
        QStringLiteral("Flange Width = ") + Int_to_Str(TimberProp.GetManFlangeWidth()) + QStringLiteral(" mm"),
        QStringLiteral("Max Moment = ") + GetMomentString(Settings, TimberProp.GetManMomentMax(n)) + QStringLiteral(" kN.m"),
        QStringLiteral("Max Shear = ") + GetForceString(Settings, TimberProp.GetManShearMax(n)) + QStringLiteral(" kN"),
    };
    for (const QString& l : lines)
        GotoTxy(Canvas, block, l);
    if (MemData.UseLS_) {
        // The text between two of these marks is set in the Symbol font, where the letter f shows
        // as the Greek phi.
        const QChar sym = NewKelvraGraf::SymbolMark;
        NewKelvraGraf::PrintSpecialCharacter(Canvas, block, QString(sym) + u'f' + sym + QStringLiteral(" shear = ")
                                                                + Real_to_str(TimberProp.GetManChiShear(app), 0.0, 1, 1),
                                             QStringLiteral("Symbol"));
        NewKelvraGraf::PrintSpecialCharacter(Canvas, block, QString(sym) + u'f' + sym + QStringLiteral(" bending = ")
                                                                + Real_to_str(TimberProp.GetManChiBending(app), 0.0, 1, 1),
                                             QStringLiteral("Symbol"));
    }
    lines = {
        QStringLiteral("Min end bearing length = ") + Int_to_Str(TimberProp.GetManEndReactLenghtMin()) + QStringLiteral(" mm"),
        QStringLiteral("Max end bearing length = ") + Int_to_Str(TimberProp.GetManEndReactLenghtMax()) + QStringLiteral(" mm"),
        QStringLiteral("Max end reaction = ") + GetForceString(Settings, TimberProp.GetManEndReactMax(n)) + QStringLiteral(" kN"),
        QStringLiteral("Min internal bearing length = ") + Int_to_Str(TimberProp.GetInterBearLengthMin()) + QStringLiteral(" mm"),
        QStringLiteral("Max internal bearing length = ") + Int_to_Str(TimberProp.GetInterBearLengthMax()) + QStringLiteral(" mm"),
        QStringLiteral("Min internal reaction = ") + GetForceString(Settings, TimberProp.GetMinInternalReaction(n)) + QStringLiteral(" kN"),
        QStringLiteral("Max internal reaction = ") + GetForceString(Settings, TimberProp.GetMaxInternalReaction(n)) + QStringLiteral(" kN"),
    };
    for (const QString& l : lines)
        GotoTxy(Canvas, block, l);
    const int leftEnd = block.TopY;
    const int leftRight = block.BotX;
    const double weight = TimberProp.GetManWeight(n);
    PrintLocRec right;
    // The right column starts three H widths beyond the last line of the left list, measured with
    // its value, so its place varies with the numbers printed.
    right.TopX = left + GetMyTextWidth(Canvas, lines.last() + QStringLiteral("HHH"));
    right.TopY = y1;
    GotoTxy(Canvas, right, QStringLiteral("Self Weight = ") + Real_to_str(weight, 10.0, 1, 0) + QStringLiteral(" kg/m"));
    GotoTxy(Canvas, right, QStringLiteral("EI\u00C8xx\u00C8 = ") + GetInertiaString(Settings, double(TimberProp.GetManEI(n)))
                               + QStringLiteral(" x 10^6^ kN/mm^2^"));
    // a second moment of area is in mm^4
    GotoTxy(Canvas, right, QStringLiteral("I\u00C8yy\u00C8 = ") + GetInertiaString(Settings, TimberProp.GetManIyy(n) / 1000)
                               + QStringLiteral(" x 10^3^ mm^4^"));
    GotoTxy(Canvas, right, QStringLiteral("E Flange = ") + GetStressString(Settings, TimberProp.GetManY_Mod()) + QStringLiteral(" MPa"));
    GotoTxy(Canvas, right, QStringLiteral("F'b Flange = ") + GetStressString(Settings, TimberProp.GetManF_B(MemData.UseLS_))
                               + QStringLiteral(" MPa"));
    // Back to the left edge below the left column, so that the crossing member lines do not run
    // into it. The right edge already includes the second column.
    block.TopY = leftEnd;
    block.BotY = leftEnd;
    block.TopX = left;
    block.BotX = std::max(leftRight, right.BotX);
    if (Member.GetTimberRecord().CrossDepth_ != 0)
        PrintCrossMemDetails(Canvas, PDF, block, Member);
    UpDateDisplayRect(Position, block);
    // Takes in the crossing member lines as well, which move the block's cursor down but are not
    // part of leftEnd.
    Position.TopY = std::max({Position.TopY, Position.BotY, block.TopY});
    return Position.BotY;
}

// Shows how rho came about: the share of temporary load in the combination, then the material
// constant stored at the point. Align is the caller's, because this can be the first aligned line
// of a block ("|=") or one further down ("=").
void ShowRhocalcs(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const QString& Align,
                  const TKelvraSystemData& Settings, const PointRec& Location, int LC)
{
    Q_UNUSED(PDF);
    // A point without an entry for the combination prints a ratio of 0. A stored value of exactly
    // 0.25 is shown as "<= 0.25", that is as a bound and not as the ratio itself.
    const double r = Location.LoadRat.contains(LC) ? Location.LoadRat[LC][Moment] : 0.0;
    GotoTxy(Canvas, Position,
            QStringLiteral("(Temporary Load) / (Total Load)  : r ") + (r == 0.25 ? QStringLiteral("<= ") : QStringLiteral("= "))
                + Kelvracompsystemdatadlg::GetStress_ratioString(Settings, r),
            Align);
    GotoTxy(Canvas, Position, QStringLiteral("giving Material constant : rho = ")
                                  + Kelvracompsystemdatadlg::GetStress_ratioString(Settings, Location.rho),
            QStringLiteral("="));
}

namespace {

const QColor Green(0, 128, 0);

// Prints the frequency and impact velocity check. The figures come from one engine call; the lines
// after it only lay out its results and the member's factor words, from which the printed formulas
// take their constants. Leaves the canvas in normal style and black.
void ShowNaturalFrequencyComps(KXCanvas& Canvas, PrintLocRec& Position, const TKelvraSystemData& Settings,
                               double Allow, const TKelvracompData& Member, const TMemData& MemData,
                               const ContSpanRec& Spans, const QStringList& words)
{
    // A first span that is not positive is a left cantilever, and the second span is used. Spans
    // of -900 and 3600 give L = 3600.
    const int L = Spans.Cont_span[1] > 0 ? Spans.Cont_span[1] : Spans.Cont_span[2];
    const int spacing = Member.GetSpacing();
    double vmax = 0, ff1 = 0, n40 = 0, f1 = 0;
    bool halt = false;
    // Besides the ratio this call fills vmax, ff1, n40 and f1, so it has to come before any of the
    // lines that print them.
    const double ratio = ZAVU1684::GetBeamDynamicsRatio(L, Member.GetNaturalFrequencyFactors(), vmax, halt, ff1, n40, f1,
                                                        MemData.CMDepth_, MemData.CMYMod_, spacing, MemData.Ixx_,
                                                        MemData.YMod_);
    const QChar sub = NewKelvraGraf::SubscriptMark;
    const QChar sym = NewKelvraGraf::SymbolMark;
    // Counts the words from 1. A word that is not there gives an empty text instead of a read
    // beyond the list.
    auto w = [&](int n) { return words.value(n - 1); };
    style(Canvas, true, true);
    GotoTxy(Canvas, Position, QStringLiteral("Lowest Natural Frequency Check"));
    style(Canvas, true);
    GotoTxy(Canvas, Position, QStringLiteral("Calculate Natural Frequency"));
    style(Canvas, false);
    // Worked out again for display only; the ratio above does not depend on these two lines.
    const double Kx = ZAVU1684::GetDR_Kx(halt, spacing, MemData.Ixx_, MemData.YMod_);
    const double Ky = ZAVU1684::GetDR_Ky(MemData.CMDepth_, MemData.CMYMod_);
    GotoTxy(Canvas, Position, QStringLiteral("Using :"));
    GotoTxy(Canvas, Position, QStringLiteral("               Span = ") + Int_to_Str(L) + QStringLiteral(" mm"), QStringLiteral("|="));
    GotoTxy(Canvas, Position, QStringLiteral("Dampening Mass = ") + w(3) + QStringLiteral(" kPa"), QStringLiteral("="));
    GotoTxy(Canvas, Position, QStringLiteral("Width of flooring = ") + w(4) + QStringLiteral(" m"), QStringLiteral("="));
    GotoTxy(Canvas, Position, QStringLiteral("and calculating :"));
    GotoTxy(Canvas, Position, QStringLiteral("K") + sub + u'y' + sub + QStringLiteral(" = ") + Real_to_str(Ky, 0.0, 2, 2),
            QStringLiteral("="));
    GotoTxy(Canvas, Position, QStringLiteral("K") + sub + u'x' + sub + QStringLiteral(" = ") + Real_to_str(Kx, 0.0, 2, 2),
            QStringLiteral("="));
    const QString f1Text = Real_to_str(f1, 0.0, 1, 1);
    GotoTxy(Canvas, Position, QStringLiteral("Gives Natural Frequency, f") + sub + u'1' + sub + QStringLiteral(" = ") + f1Text
                                  + QStringLiteral(" Hz"));
    // The comparison uses the exact frequency, the text a rounded one. With a limit of 8, a
    // frequency of 7.96 fails although it may be printed as 8.0. An equal value passes.
    const double allowed = KelvraCompString::Str_to_Real(w(5));
    if (allowed > f1) {
        Canvas.setFontColor(Qt::red);
        GotoTxy(Canvas, Position, QStringLiteral("Allowable Lowest Natural Frequency = ") + w(5) + QStringLiteral(" > f") + sub
                                      + u'1' + sub + QStringLiteral(" (") + f1Text + QStringLiteral(" Hz)"));
    } else {
        Canvas.setFontColor(Green);
        GotoTxy(Canvas, Position, QStringLiteral("Allowable Lowest Natural Frequency = ") + w(5) + QStringLiteral(" < f") + sub
                                      + u'1' + sub + QStringLiteral(" (") + f1Text + QStringLiteral(" Hz) OK"));
    }
    Canvas.setFontColor(Qt::black);
    style(Canvas, true);
    GotoTxy(Canvas, Position, QStringLiteral("Calculate Maximum Impact Velocity"));
    style(Canvas, false);
    // Word 2 only chooses the wording here: 1 names the limit of word 5 as the frequency used,
    // anything else the calculated one.
    GotoTxy(Canvas, Position, KelvraCompString::Str_to_Int(w(2)) == 1
                                  ? QStringLiteral("Using lowest natural frequency of ") + w(5) + QStringLiteral(" Hz")
                                  : QStringLiteral("Using calulated natural frequency of ") + f1Text + QStringLiteral(" Hz"));
    GotoTxy(Canvas, Position, QStringLiteral("Gives f = ") + w(9) + QStringLiteral("/f") + sub + u'1' + sub + QStringLiteral(" = ")
                                  + Real_to_str(ff1, 0.0, 2, 2));
    // In the Symbol font the backslash shows as the "therefore" sign.
    NewKelvraGraf::PrintSpecialCharacter(Canvas, Position, QString(sym) + u'\\' + sym + QStringLiteral(" N") + sub
                                                               + QStringLiteral("40") + sub + QStringLiteral(" = ")
                                                               + Real_to_str(n40, 0.0, 2, 2),
                                         QStringLiteral("Symbol"));
    NewKelvraGraf::PrintSpecialCharacter(Canvas, Position, QString(sym) + u'\\' + sym + QStringLiteral(" V") + sub
                                                               + QStringLiteral("max") + sub + QStringLiteral(" = 4x(") + w(6)
                                                               + u'+' + w(7) + QStringLiteral("N") + sub + QStringLiteral("40")
                                                               + sub + QStringLiteral(")/(wBL+") + w(8) + u')',
                                         QStringLiteral("Symbol"), QStringLiteral("|="));
    GotoTxy(Canvas, Position, QStringLiteral("= ") + Real_to_str(vmax, 0.0, 1, 1) + QStringLiteral(" m/s"), QStringLiteral("="));
    GotoTxy(Canvas, Position, QStringLiteral("Check Log") + sub + QStringLiteral("10") + sub + u'V' + sub + QStringLiteral("max")
                                  + sub + QStringLiteral(" <= ") + w(10) + QStringLiteral(" + ") + w(11) + QStringLiteral(" x f")
                                  + sub + u'1' + sub + QStringLiteral(" x ") + w(12) + u'%');
    const QString r = Kelvracompsystemdatadlg::GetStress_ratioString(Settings, ratio);
    const QString a = Real_to_str(Allow, 0.0, 2, 2);
    // The limit is the system's allowable ratio and not a fixed 1.0, and a ratio equal to it
    // passes.
    if (Allow >= ratio) {
        Canvas.setFontColor(Green);
        GotoTxy(Canvas, Position, QStringLiteral("Stress Ratio =") + r + QStringLiteral(" <=") + a + QStringLiteral("  ... OK"));
    } else {
        Canvas.setFontColor(Qt::red);
        GotoTxy(Canvas, Position,
                QStringLiteral("Stress Ratio =") + r + QStringLiteral(" >") + a + QStringLiteral("  ... DYNAMIC FAILURE"));
    }
    Canvas.setFontColor(Qt::black);
}

} // namespace

// Prints up to two floor checks, each switched on by a word of the member's factor line: word 13
// for the static point load, word 1 for the natural frequency. With both off only the heading
// appears. Page blocks that want no empty heading test the same two words before calling.
void DrawDynamicDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                        TSystemData& SystemData, const TKelvracompData& Member, const TMemData& MemData,
                        const ContSpanRec& Spans)
{
    Q_UNUSED(PDF);
    using namespace Kelvracompsystemdatadlg;
    // the span: the first, or the second after a left cantilever; the
    // largest of a continuous member
    double S = Spans.Cont_span[1] < 1 ? Spans.Cont_span[2] : Spans.Cont_span[1];
    // True for one span, with or without a cantilever beside it. It is passed to the deflection
    // routine, which treats simple and continuous members differently.
    bool simple = true;
    auto largest = [&]() {
        // Cantilevers have negative lengths, so starting from 0 leaves them out of the maximum.
        double m = 0;
        for (int i = 1; i <= 9; ++i)
            m = std::max<double>(m, Spans.Cont_span[i]);
        return m;
    };
    if (Spans.NumSpans == 2) {
        // Two spans of which one is negative are a span with a cantilever and keep the S chosen
        // above: -900 and 3600 stay simple with 3600. Two positive spans, 3000 and 3600, count as
        // continuous with the larger, 3600. Three or more spans always count as continuous.
        simple = Spans.Cont_span[1] < 0 || Spans.Cont_span[2] < 0;
        if (!simple)
            S = largest();
    } else if (Spans.NumSpans > 2) {
        simple = false;
        S = largest();
    }
    const QStringList words = Member.GetNaturalFrequencyFactors().split(u' ', Qt::SkipEmptyParts);
    const double allow = SystemData.GetAllow_stress();
    style(Canvas, true, true);
    GotoTxy(Canvas, Position, QStringLiteral("Dynamics Details"));
    style(Canvas, true);
    if (KelvraCompString::Str_to_Int(words.value(12)) == 1) {
        GotoTxy(Canvas, Position, QStringLiteral("Static Point Load Check"));
        style(Canvas, false);
        // Held as text so that the equation evaluated is the very one printed further down.
        const QString formula = MemData.UseEuroCodeDynamicEquations ? QStringLiteral("8.77/spn^1.1")
                                                                    : QStringLiteral("6.6/spn^1.1");
        VariablesArray vars{};
        vars[spn] = S;
        ParseResultRec parsed;
        // The parser signals success by a positive result. Otherwise the value is 0; it is used
        // only for spans above the limit tested below.
        const double formulaValue = newkelvrapars::expand(formula, vars, parsed, true) > 0
            ? newkelvrapars::GetRealResult(1, parsed) : 0.0;
        const int spacing = Member.GetSpacing();
        GotoTxy(Canvas, Position, QStringLiteral("Current Span = ") + GetDistanceString(Settings, S) + QStringLiteral(" mm  @ ")
                                      + GetDistanceString(Settings, spacing) + QStringLiteral(" mm c/c"));
        GotoTxy(Canvas, Position, QStringLiteral("Design Floor Width =") + GetDistanceString(Settings, S) + QStringLiteral(" mm")
                                      + QStringLiteral("  consisting of ") + GetDistanceString(Settings, MemData.CMDepth_)
                                      + QStringLiteral(" mm Thick ") + Member.GetCrossGrade()
                                      + QStringLiteral(" MPa flooring"));
        GotoTxy(Canvas, Position, QStringLiteral("Determination of Load Distribution:"));
        bool halt = false;
        // The stiffness figures hc of the flooring and hb of the joist are worked out first,
        // because the distribution factor g41 depends on their quotient.
        const double hc = ZAVU1684::GetSR_Kc(halt, MemData.CMWidth_, spacing, MemData.CMDepth_, MemData.CMYMod_);
        GotoTxy(Canvas, Position, QStringLiteral("Flooring : Ec = ") + GetStressString(Settings, MemData.CMYMod_)
                                      + QStringLiteral(" Mpa") + QStringLiteral(" Tf = ") + Int_to_Str(MemData.CMDepth_)
                                      + QStringLiteral(" mm") + QStringLiteral(", Wid = ")
                                      + GetDistanceString(Settings, MemData.CMWidth_) + QStringLiteral(" & Space = ")
                                      + GetDistanceString(Settings, spacing) + QStringLiteral(" mm  => hc =")
                                      + Real_to_str(hc, 0.0, 3, 3));
        const double hb = ZAVU1684::GetSR_Kb(halt, S, MemData.Ixx_, MemData.YMod_);
        GotoTxy(Canvas, Position, QStringLiteral("Joist : Eb = ") + GetStressString(Settings, MemData.YMod_) + QStringLiteral(" Mpa")
                                      + QStringLiteral(", Ib = ") + GetInertiaString(Settings, MemData.Ixx_ / 1e6)
                                      + QStringLiteral(" x10^6^ mm^4^  => hb = ") + Real_to_str(hb, 0.0, 3, 3));
        const int nc = ZAVU1684::CalcNumCrossingMembers(S, MemData.CMSpace_);
        // The last three constants before hb appear again in the text line below, so a change here
        // has to be made there as well. By the printed formula, 7 crossing members with hc/hb =
        // 0.08 give 7 x 0.08 + 0.44 = 1.0, whose logarithm is 0, and g41 = 0.88.
        const double g41 = ZAVU1684::GetSR_Kd(nc, halt, 1.0, 0.2, 0.44, 0.34, 0.88, hb, hc);
        GotoTxy(Canvas, Position, QStringLiteral("Now, with nc = ") + Int_to_Str(nc));
        // the constant printed is the one the value uses
        GotoTxy(Canvas, Position, QStringLiteral("g41 = 0.88 - 0.34 x log(") + Int_to_Str(nc) + QStringLiteral(" x ")
                                      + Real_to_str(hc, 0.0, 2, 2) + u'/' + Real_to_str(hb, 0.0, 2, 2)
                                      + QStringLiteral(" + 0.44) = ") + Real_to_str(g41, 0.0, 3, 3));
        const double delta = ZAVU1684::GetSR_PtLoadDef(simple, halt, MemData.Ixx_, MemData.YMod_, S, g41);
        GotoTxy(Canvas, Position, QStringLiteral("Calculated Deflection = ") + GetDistanceString(Settings, delta) + QStringLiteral(" mm"));
        double allowed = 0;
        const double limit = MemData.UseEuroCodeDynamicEquations ? 4200 : 9999;
        // Up to the limit a fixed deflection is allowed, 1.8 or 2.0 depending on the equations
        // chosen. Only longer spans use the equation, and only then is it printed.
        if (S > limit) {
            allowed = formulaValue;
            GotoTxy(Canvas, Position, QStringLiteral("Using the equation ") + formula);
        } else {
            allowed = MemData.UseEuroCodeDynamicEquations ? 1.8 : 2.0;
        }
        GotoTxy(Canvas, Position, QStringLiteral("Allowable Deflection = ") + GetDistanceString(Settings, allowed) + QStringLiteral(" mm"));
        // The guard avoids a division by zero if the equation gave no value.
        const double ratio = allowed != 0.0 ? delta / allowed : 0.0;
        style(Canvas, true);
        const QString a = Real_to_str(allow, 0.0, 2, 2);
        GotoTxy(Canvas, Position, QStringLiteral("Deflection Ratio = ") + GetStress_ratioString(Settings, ratio)
                                      + (allow >= ratio ? QStringLiteral(" <= ") + a + QStringLiteral(" therefore OK")
                                                        : QStringLiteral(" > ") + a + QStringLiteral(" therefore Dynamically Unsuitable")));
        style(Canvas, false);
        GotoTxy(Canvas, Position, QString());
    }
    style(Canvas, false);
    // Independent of the static check, so a member may print either check, both or none.
    if (KelvraCompString::Str_to_Int(words.value(0)) == 1)
        ShowNaturalFrequencyComps(Canvas, Position, Settings, allow, Member, MemData, Spans, words);
}

namespace {

double shearDeflection(const PointRec& Point, const TMemData& MemData, const TDynamicLoadData& Loads, int LC,
                       bool liveOnly)
{
    const QString design = MemData.DesStr2.toQString();
    bool error = false;
    double sum = 0.0;
    for (int k = 1; k <= std::min<int>(Loads.GetNumOfBaseLoadCases(), 80); ++k) {
        const double f = Loads.GetCF(LC, k, design, error);
        if (f == 0.0)
            continue;
        const double J2 = Loads.GetJ2(k, LC, MemData.Moisture_, error);
        // A J2 above 1 is what tells a long-term case from a live one here; the cases themselves
        // are not asked for their type.
        if (liveOnly && J2 > 1.0)
            continue;
        sum += f * J2 * Point.IntAct[Deflect].Values[240 + k];
    }
    return sum;
}

} // namespace

// All cases of the combination, each with its J2. Uses the deflection factors of DesStr2, whatever
// the design method.
double GetTotShearDef(const PointRec& Point, const TMemData& MemData, const TDynamicLoadData& Loads, int LC)
{
    return shearDeflection(Point, MemData, Loads, LC, false);
}

// The same sum without the cases whose J2 is above 1. The chart page prints it next to the live
// load deflection.
double GetLLShearDef(const PointRec& Point, const TMemData& MemData, const TDynamicLoadData& Loads, int LC)
{
    return shearDeflection(Point, MemData, Loads, LC, true);
}

namespace {

// The lamination lines of the stability derivations.
void PrintConnectDetails(KXCanvas& Canvas, PrintLocRec& Position, const TMemData& MemData, const PointRec& Location)
{
    // A single lamination has no connection to describe, so the callers need not test for it.
    if (MemData.NumVertLams_ <= 1)
        return;
    const QChar sub = NewKelvraGraf::SubscriptMark;
    QString text;
    if (MemData.NoLam_) {
        text = QStringLiteral("with NO connection between laminations");
    } else {
        // The name of the connection is read off from the size of the factor: above 1.7 up to 2
        // nailed, above 1.4 screwed or bolted, above 1.0 connectored, otherwise glued. The bounds
        // belong to the lower band, so exactly 1.7 prints "Screwed or Bolted". Above 2 the factor
        // stands without a name.
        const double f = MemData.LamFactor_;
        const QString kind = f > 2 ? QString()
            : f > 1.7 ? QStringLiteral(" (Nailed)")
            : f > 1.4 ? QStringLiteral(" (Screwed or Bolted)")
            : f > 1.0 ? QStringLiteral(" (Connectored)")
                      : QStringLiteral(" (Glued)");
        text = QStringLiteral("with L") + sub + QStringLiteral("ay") + sub + QStringLiteral(" multiplied by lamination factor, ")
            + Real_to_str(f, 0.0, 1, 1) + kind;
    }
    // The complex and in-grade methods work from stiffness products, so these are shown. The
    // simple method needs only an effective width b, which fits on the same line.
    if (MemData.Complex_ || MemData.UseInGrade_) {
        GotoTxy(Canvas, Position, text, QStringLiteral("="));
        GotoTxy(Canvas, Position, QStringLiteral("with b, I") + sub + QStringLiteral("xx") + sub + QStringLiteral(", I") + sub
                                      + QStringLiteral("yy") + sub + QStringLiteral(" and J based on ")
                                      + (MemData.NoLam_ ? QStringLiteral("a single section") : QStringLiteral("the total section")));
        // The record of the complex method hangs on the point and may be null; the line with the
        // stiffness products is then left out.
        if (Location.Pcomplex) {
            const ComplexRec& c = *Location.Pcomplex;
            auto e9 = [](double v) { return Real_to_str(v / 1e9, 0.0, 2, 2) + QStringLiteral("x10^9^"); };
            GotoTxy(Canvas, Position, QStringLiteral("(EI") + sub + QStringLiteral("xx") + sub + QStringLiteral(" = ") + e9(c.EIxx)
                                          + QStringLiteral("  EI") + sub + QStringLiteral("yy") + sub + QStringLiteral(" = ")
                                          + e9(c.EIyy) + QStringLiteral("  GJ") + sub + QStringLiteral("xx") + sub
                                          + QStringLiteral(" = ") + e9(c.GJxx) + u')');
        }
    } else {
        GotoTxy(Canvas, Position, text + QStringLiteral(", b = ") + QString::number(MemData.EffectiveWidth_) + QStringLiteral(" mm"),
                QStringLiteral("="));
    }
}

} // namespace

// Prints a paragraph for each load case and type whose distribution factor differs from 1: index 2
// is the concentrated load, index 3 the partial area load. A null LoadSharing prints nothing, so
// callers can pass on whatever the calculation holds.
void ShowSharingDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position,
                        const TCalcLoadReduct* LoadSharing, const TDynamicLoadData& Loads, const TMemData& MemData,
                        int LC)
{
    Q_UNUSED(PDF);
    if (!LoadSharing)
        return;
    const TCalcLoadReduct& r = *LoadSharing;
    const QChar sub = NewKelvraGraf::SubscriptMark;
    const int half = GetMyTextHeight(Canvas, QStringLiteral("H")) / 2;
    const QString des = MemData.DesStr1.toQString();
    bool error = false;
    // Becomes true with the first factor printed. It keeps the heading from appearing over an
    // empty list or more than once, and decides on the closing blank line.
    bool any = false;
    auto f2 = [](double v) { return Real_to_str(v, 0.0, 2, 2); };
    for (int k = 1; k <= std::min<int>(Loads.GetNumOfBaseLoadCases(), 80); ++k) {
        if (Loads.GetCF(LC, k, des, error) == 0.0)
            continue;
        for (int i = 2; i <= 3; ++i) {
            // A factor of exactly 1 leaves the load unchanged, so there is no derivation to show.
            const double g = r.G4_val[i][k];
            if (g == 1.0)
                continue;
            if (!any) {
                style(Canvas, true, true);
                GotoTxy(Canvas, Position, QStringLiteral("Load Distribution Calculations"));
                style(Canvas, false);
                any = true;
            }
            GotoTxy(Canvas, Position, QStringLiteral("Load Sharing Applied")
                                          + (MemData.Complex_ ? QStringLiteral(" - Complex Method") : QString()));
            const QString g4 = QStringLiteral("g") + sub + u'4' + QString::number(i) + sub + QStringLiteral(" = ");
            // Overhangs and cantilevers have their own formula and their own constants in
            // OHFactors, so neither span nor clause is printed for them.
            if (r.UseOHG45) {
                GotoTxy(Canvas, Position, QStringLiteral("According to ZAVU project TF5 "));
                GotoTxy(Canvas, Position, QStringLiteral("For Overhangs/Cantilevers load sharing factor is"));
                GotoTxy(Canvas, Position, QStringLiteral("With K") + sub + u'r' + sub + QStringLiteral(" = ") + f2(r.Hb)
                                              + QStringLiteral(" and K") + sub + u'f' + sub + QStringLiteral(" = ") + f2(r.hc)
                                              + QStringLiteral(" gives"));
                QString note;
                // The factor is compared exactly with the two limits. Equality means that the
                // limit decided and not the formula, and the note explains why the printed
                // equation gives another number.
                if (g == MemData.OHFactors[8])
                    note = QStringLiteral(" (min. value allowed.)");
                else if (g == MemData.OHFactors[9])
                    note = QStringLiteral(" (max. value allowed.)");
                GotoTxy(Canvas, Position, g4 + f2(MemData.OHFactors[1]) + QStringLiteral("log(K") + sub + u'r' + sub
                                              + QStringLiteral("/K") + sub + u'f' + sub + QStringLiteral(") + ")
                                              + f2(MemData.OHFactors[2]) + QStringLiteral(" => ") + f2(g) + note);
            } else {
                GotoTxy(Canvas, Position, QStringLiteral("for BLC = ") + QString::number(k) + QStringLiteral(" & with Span (L) = ")
                                              + QString::number(r.Spn) + QStringLiteral(", Spacing (s) = ")
                                              + QString::number(r.Spc));
                if (MemData.Complex_) {
                    const bool ls = MemData.UseLS_;
                    GotoTxy(Canvas, Position, i == 2 ? (ls ? QStringLiteral("Concentrated Load on Grid System Cl. E8.2")
                                                            : QStringLiteral("Concentrated Load on Grid System Cl. C8.2"))
                                                     : (ls ? QStringLiteral("Partial Area Load  - Cl. E8.3")
                                                           : QStringLiteral("Partial Area Load  - Cl. C8.3")));
                    GotoTxy(Canvas, Position, QStringLiteral("now, h") + sub + u'B' + sub + QStringLiteral(" = E") + sub + u'B'
                                                  + sub + QStringLiteral(" I") + sub + u'B' + sub + QStringLiteral("/L^3^ = ")
                                                  + f2(r.Hb) + QStringLiteral(" & ") + QStringLiteral(" h") + sub + u'C' + sub
                                                  + QStringLiteral(" = E") + sub + u'C' + sub + QStringLiteral(" I") + sub + u'C'
                                                  + sub + QStringLiteral("/s^3^ = ") + f2(r.hc));
                    Position.TopY += half;
                    // The two load types have their own pair of constants, 1 and 2 for the
                    // concentrated load and 6 and 7 for the partial area load. The lower and upper
                    // limits at 4 and 5 are shared.
                    const double a = i == 2 ? MemData.CompFact_[1] : MemData.CompFact_[6];
                    const double b = i == 2 ? MemData.CompFact_[2] : MemData.CompFact_[7];
                    QString note;
                    if (g == MemData.CompFact_[4])
                        note = QStringLiteral(" (min. value allowed.)");
                    else if (g == MemData.CompFact_[5])
                        note = QStringLiteral(" (max. value allowed.)");
                    GotoTxy(Canvas, Position, g4 + f2(a) + QStringLiteral("log(h") + sub + u'B' + sub + u'/'
                                                  + Int_to_Str(RealToInt::truncToInt(r.Vars[3])) + u'h' + sub + u'C' + sub
                                                  + QStringLiteral(") + ") + f2(b) + QStringLiteral(" => ") + f2(g) + note);
                } else {
                    // The simple method keeps its formula as a text in the member data, so it is
                    // printed as it stands with only the result added.
                    GotoTxy(Canvas, Position, g4 + (i == 2 ? MemData.ConDistFactStr_ : MemData.PartDistFactStr_)
                                                  + QStringLiteral(" => ") + f2(g));
                }
            }
            // Half a line of space between paragraphs. GotoTxy did not make this move, so BotY has
            // to follow by hand.
            Position.TopY += half;
            Position.BotY = Position.TopY;
        }
    }
    if (any)
        GotoTxy(Canvas, Position, QString());
}

// Prints how S1 follows from the critical moment by the complex method, in one of three ways
// according to the factors stored at the point: with G25, with G26 and G27, or as continuously
// restrained. Wording and clause numbers differ between limit state and permissible stress; the
// numbers come from the same record.
void ShowK12ComplexCalcs(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                         const TResData& Restraints, const TMemData& MemData, const PointRec& Location)
{
    Q_UNUSED(PDF);
    using namespace Kelvracompsystemdatadlg;
    const int tab = Position.tab;
    const QChar sub = NewKelvraGraf::SubscriptMark;
    const bool ls = MemData.UseLS_;
    auto f2 = [](double v) { return Real_to_str(v, 0.0, 2, 2); };
    GotoTxy(Canvas, Position, QStringLiteral("Using Complex Method Derivation (Append (E)) with [ Y-Y axis ")
                                  + (Restraints.SupportTorsion_ ? QStringLiteral("restraint ]") : QStringLiteral("FREE ]")));
    // A copy, or an empty record if the point has none, so the lines below can read it without
    // asking for null each time.
    const ComplexRec c = Location.Pcomplex ? *Location.Pcomplex : ComplexRec{};
    // One of the two values may be 0 while the other is set; the larger is the one to print.
    const double g25 = std::max(c.G25_[1], c.G25_[2]);
    if (c.G25_[1] != 0.0 || c.G25_[2] != 0.0) {
        GotoTxy(Canvas, Position, ls ? QStringLiteral("with L") + sub + QStringLiteral("ay") + sub + QStringLiteral(" Eff = ")
                                          + Int_to_Str(RealToInt::truncToInt(c.Lay)) + QStringLiteral("mm & h1 = ") + f2(g25)
                                          + QStringLiteral(" (Table E6) & then Eqn. E6(2), Mcr = ")
                                          + GetMomentString(Settings, c.MLocCrit) + QStringLiteral(" kN.m")
                                     : QStringLiteral("g") + sub + QStringLiteral("25") + sub + QStringLiteral(" = ") + f2(g25)
                                          + QStringLiteral(".  Using Cl. (C6), Mcr = ") + GetMomentString(Settings, c.MLocCrit)
                                          + QStringLiteral(" kN.m"));
        PrintConnectDetails(Canvas, Position, MemData, Location);
        GotoTxy(Canvas, Position, (ls ? QStringLiteral("Using Cl. C3.2.3, (E6(1)) S") : QStringLiteral("Using Cl. C3.1,  (C5) S"))
                                      + sub + u'1' + sub + QStringLiteral(" = ") + f2(c.S1complexC5));
    } else if (c.G26 != 0.0 && c.G27 != 0.0 && !Location.ContinuousRest) {
        // Reached only without a G25 value, with both G26 and G27 set and with no continuous
        // restraint at the point. Anything else falls through to the last branch.
        GotoTxy(Canvas, Position, (ls ? QStringLiteral("From Table E7  h2 = ") + f2(c.G26) + QStringLiteral(" h3 = ") + f2(c.G27)
                                      : QStringLiteral("From Table C6  g26 = ") + f2(c.G26) + QStringLiteral(" g27 = ") + f2(c.G27))
                                      + QStringLiteral(" and with Lay = ") + Int_to_Str(RealToInt::truncToInt(c.Lay))
                                      + QStringLiteral(" mm "));
        PrintConnectDetails(Canvas, Position, MemData, Location);
        GotoTxy(Canvas, Position, (ls ? QStringLiteral("Using eqn. E6(4), Mcr = ") : QStringLiteral("Using Cl. (C8), Mcr = "))
                                      + GetMomentString(Settings, c.MLocCrit) + QStringLiteral("x10^6^ kN.m"));
        GotoTxy(Canvas, Position, ls ? QStringLiteral("(Using Cl. C3.2.3,(E6(1)) S") + sub + u'1' + sub + QStringLiteral(" = ")
                                          + f2(c.S1ComplexC7) + QStringLiteral(" < Simple check)")
                                     : QStringLiteral("Using Cl. C3.1,(C5) S") + sub + u'1' + sub + QStringLiteral(" := ")
                                          + f2(c.S1complexC5) + QStringLiteral("<- Adopt"));
        // The value -999 stands for an equation without a solution and is reported in words.
        if (c.S1complexC9 == -999)
            GotoTxy(Canvas, Position, QStringLiteral(" C9 cannot be solved "));
    } else {
        GotoTxy(Canvas, Position, QStringLiteral("Continuously restrained"));
        GotoTxy(Canvas, Position, QStringLiteral("with d = ") + GetDistanceString(Settings, c.Ddep) + QStringLiteral(", y") + sub
                                      + u'0' + sub + QStringLiteral(" = ") + GetDistanceString(Settings, c.Yo) + QStringLiteral(", y")
                                      + sub + u'h' + sub + QStringLiteral(" = ") + GetDistanceString(Settings, c.Yh)
                                      + QStringLiteral(" & L") + sub + QStringLiteral("ao") + sub + QStringLiteral(" = ")
                                      + GetDistanceString(Settings, c.Lao) + QStringLiteral(" mm"));
        GotoTxy(Canvas, Position, QString());
        GotoTxy(Canvas, Position, QStringLiteral("EI") + sub + QStringLiteral("yy") + sub + QStringLiteral(" = ")
                                      + GetInertiaString(Settings, MemData.EIyy_) + QStringLiteral("x10^6^ & GJ") + sub
                                      + QStringLiteral("xx") + sub + QStringLiteral(" = ") + GetInertiaString(Settings, MemData.GJxx_)
                                      + QStringLiteral("x10^6^"));
        PrintConnectDetails(Canvas, Position, MemData, Location);
        GotoTxy(Canvas, Position, QString());
        // A negative or enormous critical moment means that buckling sets no practical bound, so
        // "oo" is printed instead of a number.
        const double mcr = c.Mcr[1];
        GotoTxy(Canvas, Position, (ls ? QStringLiteral("From E6(6) Mcr = ") : QStringLiteral("From C10 Mcr = "))
                                      + (mcr < 0 || mcr > 1e10 ? QStringLiteral("oo")
                                                               : GetMomentString(Settings, mcr) + QStringLiteral("x10^6^ kN.m")));
        GotoTxy(Canvas, Position, (ls ? QStringLiteral("From E6(1), S") : QStringLiteral("From C5, S")) + sub + u'1' + sub
                                      + QStringLiteral(" = ") + f2(c.S1complexC10));
    }
    GotoTxy(Canvas, Position, QString());
    // Puts back the indent the caller had, whichever branch was printed.
    Position.tab = tab;
}

namespace {

// Prints nothing unless the page stands at the critical location, so callers need no test. The
// distance is shown without the sign that marks a support. Ends in normal style.
void criticalLocationLine(KXCanvas& Canvas, PrintLocRec& Position, bool AtCritical, const PointRec& Location)
{
    if (!AtCritical)
        return;
    style(Canvas, true);
    GotoTxy(Canvas, Position, QStringLiteral("Critical Location at ") + Int_to_Str(std::abs(Location.dist))
                                  + QStringLiteral("mm from the LHE"));
    style(Canvas, false);
}

// Applies to LVL only, and only with Moisture_ below 25 and EMC above 15. DeflectionDetails has
// the same condition for its note on the modulus, so the two should be changed together.
void k4Line(KXCanvas& Canvas, PrintLocRec& Position, const TMemData& MemData)
{
    if (MemData.IsLVL && MemData.Moisture_ < 25 && MemData.EMC > 15)
        GotoTxy(Canvas, Position, QStringLiteral("k") + NewKelvraGraf::SubscriptMark + u'4' + NewKelvraGraf::SubscriptMark
                                      + QStringLiteral(" calculated according to CL. 8.4.3 AS1720 1997"));
}

// Reads one entry of the stresses stored for a combination, or 0 if there are none. The positions
// used here are 0 tension, 1 bending, 4 and 5 compression about x and y, 7 shear and 8 joint
// shear, with the hole ratios at 9 and 10. The printing code takes an allowable of 0 as "no ratio"
// and does not divide by it.
double allowable(const PointRec& Location, int LC, int position)
{
    return Location.AllowWS.contains(LC) ? ZAVU1720::wsAt(Location.AllowWS[LC], position) : 0.0;
}

} // namespace

// Compares the applied shear with its allowable value at the point. Under limit state both are
// forces in kN, under permissible stress both are stresses in MPa, and the lines switch unit
// accordingly. V is the total of the action list printed above.
void ShearDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                  bool AtCriticalLocation, const WorkStressRec& Basic, const TDynamicLoadData& Loads, double V,
                  const TMemData& MemData, PointRec& Location, int BelowKList, int LC)
{
    Q_UNUSED(PDF);
    Q_UNUSED(Loads);
    using namespace Kelvracompsystemdatadlg;
    const bool ls = MemData.UseLS_;
    criticalLocationLine(Canvas, Position, AtCriticalLocation, Location);
    k4Line(Canvas, Position, MemData);
    // Despite its name the result is a force under limit state, which is why it is printed through
    // value() below and not always as a stress.
    const double fs = ZAVU1720::FshearStressB(Location, MemData, V);
    GotoTxy(Canvas, Position, (ls ? QStringLiteral("       ") : QString())
                                  + QStringLiteral("Applied Lateral Shear       'V'    =") + GetForceString(Settings, V)
                                  + QStringLiteral(" kN"),
            QStringLiteral("|="));
    if (MemData.RoundTimber)
        GotoTxy(Canvas, Position, QStringLiteral("Using the shear plane area of the smallest diameter"));
    if (!ls)
        GotoTxy(Canvas, Position, QStringLiteral("Longitudonal Shear Stress : fs =") + GetStressString(Settings, fs)
                                      + QStringLiteral(" MPa"), QStringLiteral("="));
    const double allowed = allowable(Location, LC, 7);
    GotoTxy(Canvas, Position, (ls ? QStringLiteral("Characteristic strength for shear F's =") : QStringLiteral("Basic Shear Stress F's ="))
                                  + GetStressString(Settings, Basic.F_s) + QStringLiteral(" MPa"), QStringLiteral("="));
    GotoTxy(Canvas, Position, ls ? QStringLiteral("Allowable Shear Force =") + GetForceString(Settings, allowed) + QStringLiteral(" kN")
                                 : QStringLiteral("Allowable Shear Stress =") + GetStressString(Settings, allowed) + QStringLiteral(" MPa"),
            QStringLiteral("="));
    // One formatter for both numbers of the ratio, so they cannot end up in different units.
    const auto value = [&](double v) { return ls ? GetForceString(Settings, v) : GetStressString(Settings, v); };
    // Works on sizes only, because the sign of the shear says nothing about strength: -9 against
    // 12 gives 0.75. Without an allowable value the ratio is shown as 0.
    GotoTxy(Canvas, Position, QStringLiteral("Stress Ratio (") + value(std::abs(fs)) + u'/' + value(allowed) + QStringLiteral(") =")
                                  + GetStress_ratioString(Settings, allowed != 0.0 ? std::abs(fs / allowed) : 0.0),
            QStringLiteral("="));
    // The k-factor list stands to the left and may be longer than these lines. The cursor goes
    // below both.
    Position.TopY = std::max(Position.TopY, BelowKList);
    Position.BotY = std::max(Position.BotY, Position.TopY);
}

// Prints the moment check in the order of the calculation: applied moment or stress, load sharing,
// stability, allowable value, ratio. The stability part takes the complex derivation for complex
// or in-grade design and the simple clauses otherwise. Location may be null, in which case nothing
// is printed.
void MomentDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                   bool AtCriticalLocation, const WorkStressRec& Basic, const ContSpanRec& Spans, TSystemData& System,
                   const TResData& Restraints, const TCalcLoadReduct* LoadSharing, const TDynamicLoadData& Loads,
                   const TMemData& MemData, double M, const PointRec* Location, int LC)
{
    using namespace Kelvracompsystemdatadlg;
    if (!Location)
        return;
    const PointRec& P = *Location;
    const bool ls = MemData.UseLS_;
    const QChar sub = NewKelvraGraf::SubscriptMark;
    criticalLocationLine(Canvas, Position, AtCriticalLocation, P);
    GotoTxy(Canvas, Position, QStringLiteral("From Analysis, Applied Moment     'M'    =") + GetMomentString(Settings, M)
                                  + QStringLiteral(" kN.m"), QStringLiteral("|="));
    k4Line(Canvas, Position, MemData);
    double Z = MemData.Zxx_;
    if (MemData.RoundTimber) {
        // Round timber uses the section modulus stored at this point instead of the one for the
        // whole member.
        Z = P.ROundZxx;
        GotoTxy(Canvas, Position, QStringLiteral("Z") + sub + QStringLiteral("xx") + sub + QStringLiteral(" of the current point = ")
                                      + GetInertiaString(Settings, P.ROundZxx / 1000) + QStringLiteral("x10^3^ mm^3^"),
                QStringLiteral("="));
    }
    // Under limit state f stays the moment in kN.m and is compared with an allowable moment. Under
    // permissible stress it becomes a stress: the factor 1e6 turns kN.m into N.mm, so 5 kN.m on a
    // Z of 270750 mm^3 gives 18.47 MPa.
    double f = M;
    if (!ls) {
        // At a notch the reduced modulus of the first notch record is used. If that is 0, the full
        // section modulus applies.
        const bool notched = !P.PNotchData.empty();
        if (notched && P.PNotchData.front().NZxx != 0.0)
            f = M / P.PNotchData.front().NZxx * 1e6;
        else
            f = Z != 0.0 ? std::abs(M / Z * 1e6) : 0.0;
        GotoTxy(Canvas, Position, QStringLiteral("Actual Bending Stress : M/Z") + sub + QStringLiteral("xx") + sub
                                      + (notched ? QString(sub) + u'N' + sub : QString()) + QStringLiteral(" =")
                                      + GetStressString(Settings, std::abs(f)) + QStringLiteral(" MPa"),
                QStringLiteral("="));
    }
    GotoTxy(Canvas, Position, QString());
    if (MemData.LoadShare_)
        ShowSharingDetails(Canvas, PDF, Position, LoadSharing, Loads, MemData, LC);
    GotoTxy(Canvas, Position, QStringLiteral("Considering Member Stability"));
    if (MemData.Complex_ || MemData.UseInGrade_)
        ShowRhocalcs(Canvas, PDF, Position, QStringLiteral("="), Settings, P, LC);
    else
        GotoTxy(Canvas, Position, QStringLiteral("For ") + MemData.Grade_ + QStringLiteral(", rho = ") + Real_to_str(P.rho, 0.0, 2, 2),
                QStringLiteral("="));
    if (MemData.Complex_ || MemData.UseInGrade_) {
        GotoTxy(Canvas, Position, QString());
        ShowK12ComplexCalcs(Canvas, PDF, Position, Settings, Restraints, MemData, P);
    } else {
        GotoTxy(Canvas, Position, ls ? QStringLiteral("Using Simple method (cl 3.2.3 of AS1720)")
                                     : QStringLiteral("Using Simple method (cl 3.2.2.2 of AS1720)"));
        GotoTxy(Canvas, Position, P.LBtop > P.LBbot_ ? QStringLiteral("Load applied on the bottom face")
                                                     : QStringLiteral("Load applied on the top face"));
        const QString s1 = Real_to_str(P.s1_Simple, 0.0, 2, 2);
        const QString S1 = QStringLiteral("S") + sub + u'1' + sub;
        const QString Lay = QStringLiteral("L") + sub + QStringLiteral("ay") + sub;
        // Three cases of the simple method: continuous restraint, restraint at intervals on the
        // tension edge, and at intervals on the compression edge. The slenderness itself was
        // stored by the calculation as s1_Simple; the branch only selects the equation printed in
        // front of it.
        if (P.ContinuousRest) {
            if (P.LoadAppliedTensionFace) {
                // SN is held to 1 to 9 to stay inside the span array, and the length is taken
                // without sign because cantilevers are negative.
                const int span = std::abs(Spans.Cont_span[std::clamp<int>(P.SN, 1, 9)]);
                GotoTxy(Canvas, Position, QStringLiteral("Beam is effectively continously restraint on the tension edge"));
                // The equation with torsional restraints is named when the compression edge is
                // held at less than the span and at an exact multiple of the tension edge spacing:
                // 1800 and 600 in a span of 3600 qualify, 1700 and 600 do not. Ltens is tested for
                // 0 before it is used as a divisor.
                if (P.Lcomp != 0 && P.Lcomp < span && P.Ltens != 0 && P.Lcomp % P.Ltens == 0) {
                    GotoTxy(Canvas, Position, QStringLiteral("as well as having equally spaced torsional restraints L") + sub
                                                  + QStringLiteral("ao") + sub + QStringLiteral(" apart"));
                    GotoTxy(Canvas, Position, QStringLiteral("using Eqn. 3.2(8)  ") + S1 + QStringLiteral(" = (1.5*d/b)/[(pi*d/L")
                                                  + sub + QStringLiteral("ao") + sub + QStringLiteral(")^2^+0.4]^0.5^ = ") + s1);
                } else {
                    GotoTxy(Canvas, Position, QStringLiteral("using Eqn. 3.2(7)  ") + S1 + QStringLiteral(" = 2.25*d/b = ") + s1);
                }
            } else {
                GotoTxy(Canvas, Position, QStringLiteral("Beam is effectively continously restraint on the compression edge"));
                GotoTxy(Canvas, Position, QStringLiteral("Therefore ") + S1 + QStringLiteral(" = 0"));
            }
        } else if (P.LoadAppliedTensionFace) {
            GotoTxy(Canvas, Position, QStringLiteral("Beam is restraint along the tension edge at ") + Lay + QStringLiteral(" = ")
                                          + Int_to_Str(P.Ltens) + QStringLiteral(" mm apart"));
            PrintConnectDetails(Canvas, Position, MemData, P);
            GotoTxy(Canvas, Position, QStringLiteral("using Eqn. 3.2(5)  ") + S1 + QStringLiteral(" = (d/b)^1.35^(") + Lay
                                          + QStringLiteral("/d)^0.25^ = ") + s1);
        } else {
            GotoTxy(Canvas, Position, QStringLiteral("Beam is restraint along the compression edge at ") + Lay + QStringLiteral(" = ")
                                          + Int_to_Str(P.Lcomp) + QStringLiteral(" mm apart"));
            PrintConnectDetails(Canvas, Position, MemData, P);
            GotoTxy(Canvas, Position, QStringLiteral("using Eqn. 3.2(4)  ") + S1 + QStringLiteral(" = 1.25*(d/b)(") + Lay
                                          + QStringLiteral("/d)^0.5^ = ") + s1);
        }
    }
    const double allowed = allowable(P, LC, 1);
    if (ls) {
        GotoTxy(Canvas, Position, QStringLiteral("with Characteristic strength for bending  F'b =") + GetStressString(Settings, Basic.F_b)
                                      + QStringLiteral(" MPa"), QStringLiteral("="));
        GotoTxy(Canvas, Position, QStringLiteral("gives an Allowable Moment =") + GetMomentString(Settings, allowed)
                                      + QStringLiteral(" kN.m"), QStringLiteral("="));
    } else {
        GotoTxy(Canvas, Position, QStringLiteral("with Basic Working Stress  F'b =") + GetStressString(Settings, Basic.F_b)
                                      + QStringLiteral(" MPa"), QStringLiteral("="));
        GotoTxy(Canvas, Position, QStringLiteral("gives an Allowable Working Stress =") + GetStressString(Settings, allowed)
                                      + QStringLiteral(" MPa"), QStringLiteral("="));
    }
    GotoTxy(Canvas, Position, QString());
    // f and allowed are in the same unit in either method, kN.m or MPa, so one ratio serves both.
    const double ratio = allowed != 0.0 ? std::abs(f / allowed) : 0.0;
    const double allow = System.GetAllow_stress();
    const QString a = Real_to_str(allow, 0.0, 2, 2);
    // Judged against the system's allowable ratio and not against 1.0, so a member can be accepted
    // slightly above 1 or refused below it, as that setting says.
    GotoTxy(Canvas, Position, QStringLiteral("Stress Ratio =") + GetStress_ratioString(Settings, ratio)
                                  + (ratio > allow ? QStringLiteral("  > ") + a + QStringLiteral(" ... BENDING FAILURE")
                                                   : QStringLiteral("  <= ") + a + QStringLiteral("  ... OK")),
            QStringLiteral("="));
    GotoTxy(Canvas, Position, QString());
}

QString GetAxialStr(const TKelvraSystemData& Settings, const WorkStressRec& Basic, const WorkStressRec& Capacity,
                    const TMemData& MemData, const PointRec& Location, char Axis)
{
    using namespace Kelvracompsystemdatadlg;
    const double k12 = Axis == 'x' ? MemData.K12_[LA_Xaxis_] : MemData.K12_[LA_Yaxis_];
    const double csa = MemData.CSA_;
    const double Nc = csa * (Basic.F_c * Capacity.F_c * Location.Kprod[Axial]) / 1000 * k12;
    return QStringLiteral("Now, ") + GetStressString(Settings, Basic.F_c) + QStringLiteral(" * ")
        + Real_to_str(Capacity.F_c, 0.0, 2, 2) + QStringLiteral(" * ") + Real_to_str(Location.Kprod[Axial], 0.0, 2, 2)
        + QStringLiteral(" * ") + GetAreaString(Settings, csa) + QStringLiteral("/1000 *") + Real_to_str(k12, 0.0, 2, 2)
        + QStringLiteral(" gives ") + GetForceString(Settings, Nc) + QStringLiteral(" kN");
}

// Tension is one check against one allowable value; compression is checked about x and y in turn,
// each with its own slenderness, k12 and verdict. The applied stress is also stored in the point's
// record, which is why Location is not const.
void AxialDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                  bool AtCriticalLocation, const TResData& Restraints, TSystemData& System, const VariablesArray& Design,
                  const WorkStressRec& Capacity, const WorkStressRec& Basic, const TKelvracompData& Member, double N,
                  const TMemData& MemData, PointRec& Location, int BelowKList, int LC)
{
    Q_UNUSED(PDF);
    using namespace Kelvracompsystemdatadlg;
    const bool ls = MemData.UseLS_;
    const double allow = System.GetAllow_stress();
    const QString a = Real_to_str(allow, 0.0, 2, 2);
    // The closing words of each ratio line, so that tension and both compression axes are judged
    // by the same rule.
    auto ending = [&](double ratio) {
        return ratio > allow ? QStringLiteral(" >") + a + QStringLiteral("  ... AXIAL FAILURE")
                             : QStringLiteral(" <=") + a + QStringLiteral("  ... OK");
    };
    if (AtCriticalLocation) {
        criticalLocationLine(Canvas, Position, true, Location);
        GotoTxy(Canvas, Position, QString());
    }
    if (MemData.RoundTimber)
        GotoTxy(Canvas, Position, QStringLiteral("Using the CSA ad mid span"));
    const double fc = ZAVU1720::FaxialStress(Location, MemData, N);
    // Position 2 holds the applied axial stress, or the force under limit state. It is written
    // only if the combination already has an entry at this point.
    if (Location.AllowWS.contains(LC))
        ZAVU1720::wsAt(Location.AllowWS[LC], 2) = fc;
    k4Line(Canvas, Position, MemData);
    GotoTxy(Canvas, Position, ls ? QStringLiteral("Axial Load : Nc =") + GetForceString(Settings, fc) + QStringLiteral(" kN")
                                 : QStringLiteral("Axial Stress : fc =") + GetStressString(Settings, fc) + QStringLiteral(" MPa"),
            QStringLiteral("|="));
    const auto value = [&](double v) { return ls ? GetForceString(Settings, v) : GetStressString(Settings, v); };
    const QString unit = ls ? QStringLiteral(" kN") : QStringLiteral(" MPa");
    // Tension is positive, and a force of 0 is treated as tension. Only a negative force leads to
    // the buckling lines.
    if (N >= 0) {
        const double allowed = allowable(Location, LC, 0);
        GotoTxy(Canvas, Position, (ls ? QStringLiteral("Characteristic strength for tension : Ft' =")
                                      : QStringLiteral("Basic Axial Stress : Ft' ="))
                                      + GetStressString(Settings, Basic.F_t) + QStringLiteral(" MPa"), QStringLiteral("|="));
        GotoTxy(Canvas, Position, (ls ? QStringLiteral("Gives Allowable Axial Force  Nt =") : QStringLiteral("Gives Allowable Axial Stress Ft ="))
                                      + value(allowed) + unit, QStringLiteral("="));
        const double ratio = allowed != 0.0 ? std::abs(fc / allowed) : 0.0;
        GotoTxy(Canvas, Position, QStringLiteral("Stress Ratio =") + GetStressString(Settings, ratio) + ending(ratio),
                QStringLiteral("="));
    } else {
        const QChar sub = NewKelvraGraf::SubscriptMark;
        Q_UNUSED(sub);
        GotoTxy(Canvas, Position, (ls ? QStringLiteral("Characteristic strength for compression : Fc' =")
                                      : QStringLiteral("Basic Axial Stress : Fc' ="))
                                      + GetStressString(Settings, Basic.F_c) + QStringLiteral(" MPa"), QStringLiteral("|="));
        const TRestraintData& rx = Member.GetBeamDataRecord().RestraintsXAxis;
        // Both axes are printed in full, since either may govern. x comes first and reads the
        // allowable value at position 4, y the one at 5.
        for (char axis : {'x', 'y'}) {
            const bool x = axis == 'x';
            const double k12 = x ? MemData.K12_[LA_Xaxis_] : MemData.K12_[LA_Yaxis_];
            const QString k12Text = Real_to_str(k12, 0.0, 2, 2);
            if (MemData.RoundTimber) {
                GotoTxy(Canvas, Position, (x ? QStringLiteral("With X-Axis restraints at ") : QStringLiteral("With Y-Axis restraints at "))
                                              + GetDistanceString(Settings, (x ? Location.LX : Location.LY) / 1.15) + QStringLiteral("mm."));
                GotoTxy(Canvas, Position, QStringLiteral("Gives S = ") + Real_to_str(x ? Location.s2 : Location.s3, 0.0, 2, 2)
                                              + (x ? QStringLiteral(" -> K12x =") : QStringLiteral(" -> K12y =")) + k12Text);
            } else if (x) {
                // If the restraint spacing entered differs from the length used, the length was
                // changed by the G13 factor, and the line says so. An entry of 3000 with a used
                // length of 2100 would print the factor in front of 2100 mm.
                QString line;
                if (KelvraCompString::Str_to_Int(rx.XRestAxis) != Location.LX)
                    line = QStringLiteral("With G13x = ") + Real_to_str(Restraints.G13_[2], 0.0, 2, 2) + QStringLiteral(" gives ");
                GotoTxy(Canvas, Position, line + QStringLiteral("Major axis restraints at ") + GetDistanceString(Settings, Location.LX)
                                              + QStringLiteral(" mm"));
                GotoTxy(Canvas, Position, QStringLiteral("With D =") + GetDistanceString(Settings, Design[dep])
                                              + QStringLiteral("mm, S3 =") + Real_to_str(Location.s2, 0.0, 2, 2)
                                              + QStringLiteral(" -> K12x =") + k12Text);
            } else {
                QString line;
                if (KelvraCompString::Str_to_Int(rx.YRestAxis) != Location.LY)
                    line = QStringLiteral("With G13y = ") + Real_to_str(Restraints.G13_[3], 0.0, 2, 2) + QStringLiteral(", ");
                GotoTxy(Canvas, Position, line + QStringLiteral("Minor axis restraints at ") + GetDistanceString(Settings, Location.LY)
                                              + QStringLiteral(" mm"));
                QString width = QStringLiteral("With Effective Width =") + GetDistanceString(Settings, MemData.EffectiveWidth_)
                    + QStringLiteral("mm ");
                // With several laminations the width and the lamination factor take a line of
                // their own. The text is then emptied so that the slenderness line does not repeat
                // the width.
                if (Design[lams] > 1) {
                    GotoTxy(Canvas, Position, width + QStringLiteral("and with lamination factor = ")
                                                  + Real_to_str(MemData.LamFactor_, 0.0, 2, 2));
                    width.clear();
                }
                GotoTxy(Canvas, Position, width + QStringLiteral("Gives S4 =") + Real_to_str(Location.s3, 0.0, 2, 2)
                                              + QStringLiteral(" -> K12y =") + k12Text);
            }
            const double allowed = allowable(Location, LC, x ? 4 : 5);
            if (ls) {
                GotoTxy(Canvas, Position, GetAxialStr(Settings, Basic, Capacity, MemData, Location, axis), QStringLiteral("="));
                GotoTxy(Canvas, Position, QStringLiteral("Allowable Axial Force  (") + QChar::fromLatin1(axis) + QStringLiteral(") =")
                                              + GetForceString(Settings, allowed) + QStringLiteral(" kN"), QStringLiteral("="));
            } else {
                GotoTxy(Canvas, Position, QStringLiteral("Allowable Axial Stress  (") + QChar::fromLatin1(axis) + QStringLiteral(") =")
                                              + GetStressString(Settings, allowed) + QStringLiteral(" MPa"), QStringLiteral("="));
            }
            const double ratio = allowed != 0.0 ? std::abs(fc / allowed) : 0.0;
            GotoTxy(Canvas, Position, QStringLiteral("Stress Ratio =") + GetStress_ratioString(Settings, ratio) + ending(ratio),
                    QStringLiteral("="));
        }
    }
    Position.TopY = std::max(Position.TopY, BelowKList);
    Position.BotY = std::max(Position.BotY, Position.TopY);
}

// Prints the deflection against its limit and its span ratio. Instead of trusting the listed total
// D it runs the engine's check once more, on copies, and explains any difference between the two.
// Every exit puts back the tab it found.
void DeflectionDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                       bool AtCriticalLocation, const VariablesArray& Design, const ContSpanRec& Spans,
                       const TDynamicLoadData& Loads, double D, const TMemData& MemData, PointRec& Location,
                       double SpanLength, int LC)
{
    Q_UNUSED(PDF);
    using namespace Kelvracompsystemdatadlg;
    const int keepTab = Position.tab;
    Position.tab = 0;
    double cantilever = 0.0, ratioLimit = 0.0, limit = 0.0;
    // A combination without deflection limits gets one line and no figures. The three numbers are
    // filled by this call and are used only after it succeeds.
    if (!CombinationTotals::SetDefLimits(LC, 1, MemData.DesStr2.toQString(), Loads, cantilever, ratioLimit, limit)) {
        GotoTxy(Canvas, Position, QStringLiteral("Deflections not checked for this combination case"));
        Position.tab = keepTab;
        return;
    }
    // A negative length marks a cantilever: its own limit replaces the span limit, and the ratio
    // limit becomes 1.
    if (SpanLength < 0) {
        ratioLimit = 1.0;
        limit = cantilever;
    }
    // the engine's own check on copies: the block leaves the member as the
    // calculation left it
    TMemData mem = MemData;
    ContSpanRec spans = Spans;
    VariablesArray vars = Design;
    TDynamicLoadData loads = Loads;
    // The structure only holds pointers to the copies above, so these have to live until the check
    // has returned.
    ZAVU1720::TimberAxis A;
    A.Mem = &mem;
    A.Spans = &spans;
    A.Vars = &vars;
    A.Loads = &loads;
    A.BaseCases = loads.GetNumOfBaseLoadCases();
    bool halt = false;
    const double delta = ZAVU1720::Check_Deflection(A, LC, Location, halt, true, ratioLimit, limit);
    criticalLocationLine(Canvas, Position, AtCriticalLocation, Location);
    GotoTxy(Canvas, Position, QStringLiteral("               Design Span = ") + Int_to_Str(RealToInt::roundToInt(std::abs(SpanLength)))
                                  + QStringLiteral(" mm"),
            QStringLiteral("|="));
    if (MemData.IsLVL && MemData.Moisture_ < 25 && MemData.EMC > 15)
        GotoTxy(Canvas, Position, QStringLiteral("E modified by j") + NewKelvraGraf::SubscriptMark + u'6'
                                      + NewKelvraGraf::SubscriptMark + QStringLiteral(" according to CL. 8.4.3 AS1720 1997"));
    // the deflections of a left-hand cantilever came from the analysis
    // divided by the bird's-mouth stiffness reduction
    const double gbird = Location.SN == 1 && Spans.Cont_span[1] < 0 ? MemData.BirdsMouthStiffness_ : 1.0;
    // Reduction values of 0 and 1 both mean that nothing was reduced, so no note is needed.
    if (gbird != 0.0 && gbird != 1.0)
        GotoTxy(Canvas, Position, QStringLiteral("Includes Stiffness reduction Gbird := ") + Real_to_str(gbird, 0.0, 3, 3)
                                      + QStringLiteral(" at birds mouth"));
    // Read from the copy, after the check has run on it, and not from the caller's member data.
    const double ksys = mem.KsysD_[LC];
    if (ksys != 1.0 && ksys != 0.0) {
        GotoTxy(Canvas, Position, QStringLiteral("Total Deflection divided by system factor of ") + Real_to_str(ksys, 0.0, 2, 2));
        // If the total divided by the system factor agrees with the checked value within 0.1 mm,
        // it is printed as the total; otherwise the check used only part of the load and its value
        // is labelled short term. A total of 12 with a factor of 1.2 gives 10: a checked 10.05
        // counts as the total, 6 as short term.
        if (std::abs(D / ksys - delta) <= 0.1)
            GotoTxy(Canvas, Position, QStringLiteral("Giving a Total Deflection =") + GetDistanceString(Settings, D / ksys)
                                          + QStringLiteral(" mm"), QStringLiteral("="));
        else
            GotoTxy(Canvas, Position, QStringLiteral("Giving a Short Term Deflection =") + GetDistanceString(Settings, delta)
                                          + QStringLiteral(" mm"), QStringLiteral("="));
    } else if (std::abs(D - delta) > 0.1) {
        GotoTxy(Canvas, Position, QStringLiteral("Short Term Deflection =") + GetDistanceString(Settings, delta) + QStringLiteral(" mm"),
                QStringLiteral("="));
    }
    // For deflection the stored values from 81 on hold, by combination, the ratio to the limit,
    // and those from 161 on the ratio to the allowed span fraction. They are read after the check
    // above has run for this point.
    const double toLimit = Location.IntAct[Deflect].Values[80 + LC];
    const double toRatio = Location.IntAct[Deflect].Values[160 + LC];
    const QChar sym = NewKelvraGraf::SymbolMark;
    // Each of the two lines is coloured by its own ratio, so one can be red while the other is
    // black.
    Canvas.setFontColor(toLimit > 1.0 ? QColor(Qt::red) : QColor(Qt::black));
    // Between the marks the letters d and D show in the Symbol font as small and capital delta.
    NewKelvraGraf::PrintSpecialCharacter(
        Canvas, Position,
        QStringLiteral("Deflection Limit =") + GetDistanceString(Settings, limit) + QStringLiteral(" mm   (") + sym + u'd' + sym
            + u'/' + sym + u'D' + sym + QStringLiteral(" = ") + GetDistanceString(Settings, std::abs(delta)) + u'/'
            + GetDistanceString(Settings, limit) + QStringLiteral(" = ") + GetDistanceString(Settings, toLimit) + QStringLiteral(" )"),
        QStringLiteral("Symbol"), QStringLiteral("="));
    Canvas.setFontColor(toRatio > 1.0 ? QColor(Qt::red) : QColor(Qt::black));
    GotoTxy(Canvas, Position,
            QStringLiteral("Allowable Ratio  =") + GetDistanceString(Settings, ratioLimit) + QStringLiteral("      (def Ratio =")
                + GetDistanceString(Settings, std::abs(delta)) + QStringLiteral("/(")
                + Int_to_Str(RealToInt::roundToInt(SpanLength)) + u'/' + GetDistanceString(Settings, ratioLimit) + u')'
                + QStringLiteral(" = ") + GetStress_ratioString(Settings, toRatio) + QStringLiteral(" )"),
            QStringLiteral("="));
    Canvas.setFontColor(Qt::black);
    Position.tab = keepTab;
}

// Prints both interaction equations for bending with axial force. The applied values are summed
// anew for this combination, the allowable ones read from the point. The sign of N selects the
// tension or the compression clause, and the design method selects forces and moments or stresses.
void CombinedDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                     bool AtCriticalLocation, const VariablesArray& Design, const WorkStressRec& Basic,
                     const TDynamicLoadData& Loads, const TMemData& MemData, QChar Device, int LineHeight, int LC,
                     PointRec& Location)
{
    Q_UNUSED(PDF);
    Q_UNUSED(Device);
    using namespace Kelvracompsystemdatadlg;
    bool error = false;
    const int cases = Loads.GetNumOfBaseLoadCases();
    // No action list is printed for this kind, so the axial force and the moment are totalled here
    // from the base cases.
    const double N = CombinationTotals::GetTotalAtPt(Axial, LC, false, error, MemData, MemData.Moisture_, MemData.UseLS_,
                                                     Location, Loads, cases, 1);
    const double fa = ZAVU1720::FaxialStress(Location, MemData, N);
    const double M = CombinationTotals::GetTotalAtPt(Moment, LC, false, error, MemData, MemData.Moisture_, MemData.UseLS_,
                                                     Location, Loads, cases, 1);
    const double fb = ZAVU1720::FbendStress(Location, MemData, M);
    const int size = Canvas.font().pointSize();
    pointSize(Canvas, size + 1);
    Canvas.setFontColor(Blue);
    style(Canvas, true, true);
    GotoTxy(Canvas, Position, KelvraCompString::PadLeft(QStringLiteral("Combined Action Details"), 60, u'_'));
    pointSize(Canvas, size);
    style(Canvas, false);
    Canvas.setFontColor(Qt::black);
    criticalLocationLine(Canvas, Position, AtCriticalLocation, Location);
    const QChar sub = NewKelvraGraf::SubscriptMark;
    const auto S = [](const char* t) { return QString::fromUtf8(t); };
    // Formula texts are written with underscores around a subscript, as in k_12_, and converted
    // just before printing. An underscore can therefore not appear as such in these texts.
    const auto subs = [&](const QString& t) {
        QString r = t;
        return r.replace(u'_', sub);
    };
    // A combination without stored allowable values gives 0 for each term instead of a division by
    // zero.
    const auto div = [](double a, double b) { return b != 0.0 ? a / b : 0.0; };
    const double Nt = allowable(Location, LC, 0);
    const double Mx = allowable(Location, LC, 1);
    const double Ncx = allowable(Location, LC, 4);
    const double Ncy = allowable(Location, LC, 5);
    const QString tc = N == 0.0 || N > 0 ? subs(S("_t_ = ")) : subs(S("_c_ = "));
    QString axialLine, momentLine, clause, ratio1, ratio2;
    double r1 = 0, r2 = 0;
    if (MemData.UseLS_) {
        axialLine = QStringLiteral("Applied Axial Force, N^*^") + tc + GetStressString(Settings, fa);
        momentLine = subs(S("Applied Moment , M^*^_x_ = ")) + GetStressString(Settings, fb);
        if (N > 0) {
            clause = QStringLiteral("From Cl. 3.5.2 =>");
            ratio1 = subs(S("k_12_M^*^_x_/M_x_ + N^*^_t_/N_t_ = "));
            // Bending is reduced by the k12 of bending, since tension steadies the member. With fb
            // = 4, k12 = 0.90, Mx = 6, fa = 10 and Nt = 50 the sum is 0.60 + 0.20 = 0.80.
            r1 = div(fb * MemData.K_[12], Mx) + div(fa, Nt);
            // Z/A of the rectangle, d/6, in metres to match the moment in kN.m
            ratio2 = subs(S("M^*^_x_/M_x_ + d/6 x N^*^_t_/M_x_ = "));
            r2 = div(fb, Mx) - div(fa * (Design[dep] / 6.0 / 1000.0), Mx);
        } else {
            clause = QStringLiteral("From Cl. 3.5.1 =>");
            ratio1 = subs(S("M^*^_x_/M_x_ + N^*^_c_/N_cx_ = "));
            // The first equation adds the terms directly with the x capacity, the second squares
            // the bending term and uses the y capacity. With 0.6 for bending, 0.2 against Ncx and
            // 0.5 against Ncy the results are 0.80 and 0.36 + 0.50 = 0.86, so the second can
            // govern.
            r1 = div(fb, Mx) + div(fa, Ncx);
            ratio2 = subs(S("(M^*^_x_/M_x_)^2^ + N^*^_c_/N_cy_ = "));
            r2 = div(fb, Mx) * div(fb, Mx) + div(fa, Ncy);
        }
    } else {
        axialLine = QStringLiteral("Applied Axial Stress, f") + tc + GetStressString(Settings, fa);
        momentLine = subs(S("Applied Moment Stress, f_bx_ = ")) + GetStressString(Settings, fb);
        if (N > 0) {
            // the bending share of the tension check, as the calculation takes it
            double r = div(Basic.F_t, Basic.F_b);
            // The system factor raises the allowable bending stress where it applies to this
            // combination, so it is taken out of the bending share again. It is tested for 0
            // before the division.
            if (Loads.GetSFcheckLC_(LC, Fbend) && MemData.KsysS_[LC] != 0.0)
                r /= MemData.KsysS_[LC];
            clause = QStringLiteral("From Cl. 3.5.2 =>");
            ratio1 = Real_to_str(r, 0.0, 2, 2) + subs(S("xf_bx_/F_t_ + f_t_/F_t_ = "));
            r1 = div(fa + r * fb, Nt);
            ratio2 = subs(S("f_bx_/F_Bx_ - f_t_/F_bx_ = "));
            r2 = div(fb - fa, Mx);
        } else {
            // The bending ratio stored by the calculation is used here rather than fb over Mx.
            const double q = Location.IntAct[Moment].Values[160 + LC];
            clause = QStringLiteral("From Cl. 3.5.1 =>");
            ratio1 = subs(S("f_bx_/F_bx_ + f_c_/F_cx_ = "));
            r1 = div(fa, Ncx) + q;
            ratio2 = subs(S("(f_bx_/F_bx_)^2^ + f_c_/F_cy_ = "));
            r2 = q * q + div(fa, Ncy);
        }
    }
    const QString key = QStringLiteral("=");
    GotoTxy(Canvas, Position, axialLine, key);
    // Half a line more than GotoTxy moves, which keeps raised and lowered characters of
    // neighbouring lines apart.
    Position.TopY += LineHeight / 2;
    GotoTxy(Canvas, Position, momentLine, key);
    Position.TopY += LineHeight / 2;
    GotoTxy(Canvas, Position, clause, key);
    GotoTxy(Canvas, Position, ratio1 + GetStress_ratioString(Settings, r1), key);
    Position.TopY += LineHeight / 2;
    GotoTxy(Canvas, Position, ratio2 + GetStress_ratioString(Settings, r2), key);
}

// Prints the check for bending about both axes at once. It needs the partner of this point: the
// combination of the other axis that matches LC, and in its list the point at the same distance.
// If either cannot be found, or no ratio was stored, nothing is printed.
void BiAxialDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                    bool AtCriticalLocation, TKelvraCompCalcData& CalcData, double AxialTotal, const TMemData& MemData,
                    int LC, PointRec& Location)
{
    Q_UNUSED(PDF);
    using namespace Kelvracompsystemdatadlg;
    const double r = Location.IntAct[BiAxial].Values[160 + LC];
    if (r == 0.0 || !CalcData.GetXPNstartLoc_(LC))
        return;
    const bool x = MemData.Axis == LA_Xaxis_;
    // The two axes number their combinations separately, so the partner is found through the
    // heading labels. 0 means that the other axis has no such combination.
    const int other = x ? CombinationLabels::GetYLCombNumber(CalcData.XHeadingLabel, CalcData.YHeadingLabel, LC)
                        : CombinationLabels::GetYLCombNumber(CalcData.YHeadingLabel, CalcData.XHeadingLabel, LC);
    if (other == 0)
        return;
    PointList* list = x ? CalcData.GetYPNStartLoc_(other) : CalcData.GetXPNstartLoc_(other);
    if (!list)
        return;
    const PointRec* partner = nullptr;
    // The distance is compared with its sign, so a point marked as a support pairs only with one
    // marked in the same way.
    for (const PointRec& p : *list)
        if (p.dist == Location.dist) {
            partner = &p;
            break;
        }
    if (!partner)
        return;
    // about X first whichever axis is printed
    const double own = Location.IntAct[Moment].Values[160 + LC];
    // The other axis files its results under its own combination number, hence the index with
    // other and not with LC.
    const double theirs = partner->IntAct[Moment].Values[160 + other];
    const double rx = x ? own : theirs;
    const double ry = x ? theirs : own;
    const int keepTab = Position.tab;
    Position.tab = 0;
    style(Canvas, true, true);
    GotoTxy(Canvas, Position, QStringLiteral("BiAxial Action Details"));
    style(Canvas, false);
    criticalLocationLine(Canvas, Position, AtCriticalLocation, Location);
    GotoTxy(Canvas, Position, QString());
    GotoTxy(Canvas, Position, QStringLiteral("Bending Stress about X-X axis = ") + GetStressString(Settings, rx));
    GotoTxy(Canvas, Position, QStringLiteral("Bending Stress about Y-Y axis = ") + GetStressString(Settings, ry));
    const QChar sub = NewKelvraGraf::SubscriptMark;
    const auto subs = [&](const char* t) { return QString::fromUtf8(t).replace(u'_', sub); };
    const bool ls = MemData.UseLS_;
    // Without compression a single sum of the two bending ratios is enough. With compression two
    // equations are printed, each with one bending term squared. For rx = 0.5, ry = 0.4, fc/Fcy =
    // 0.2 and fc/Fcx = 0.1 they give 0.25 + 0.40 + 0.20 = 0.85 and 0.16 + 0.50 + 0.10 = 0.76.
    if (AxialTotal >= 0) {
        GotoTxy(Canvas, Position, QString());
        GotoTxy(Canvas, Position, QStringLiteral("For combined X and Y axis bending only"));
        GotoTxy(Canvas, Position, subs("(f_bx_/F_bx_) + (f_by_+/F_by_) = ") + GetStress_ratioString(Settings, r)
                                      + (ls ? QStringLiteral("       (eqn 3.2(3))") : QStringLiteral("       (eqn 3.12)")));
    } else {
        const double fc = std::abs(ZAVU1720::FaxialStress(Location, MemData, AxialTotal));
        const double Fcx = allowable(Location, LC, 4);
        const double Fcy = allowable(Location, LC, 5);
        const auto div = [](double a, double b) { return b != 0.0 ? a / b : 0.0; };
        GotoTxy(Canvas, Position, subs("f_c_ = ") + GetStressString(Settings, fc) + QStringLiteral(" MPa"));
        GotoTxy(Canvas, Position, QString());
        GotoTxy(Canvas, Position, QStringLiteral("Combined X and Y axis bending and Axial force check"));
        GotoTxy(Canvas, Position, subs("(f_bx_/F_bx_)^2^ + (f_by_/F_by_) + (f_c_/F_cy_) = ")
                                      + GetStress_ratioString(Settings, rx * rx + ry + div(fc, Fcy))
                                      + (ls ? QStringLiteral("      (eqn E5(1))") : QStringLiteral("      (eqn C14(a))")));
        GotoTxy(Canvas, Position, subs("(f_bx_/F_bx_) + (f_by_/F_by_)^2^ + (f_c_/F_cx_) = ")
                                      + GetStress_ratioString(Settings, ry * ry + rx + div(fc, Fcx))
                                      + (ls ? QStringLiteral("      (eqn E5(2))") : QStringLiteral("      (eqn C14(b))")));
        // This is the ratio stored by the calculation and not the larger of the two lines above,
        // so the printout shows the figure the verdict rests on.
        GotoTxy(Canvas, Position, QStringLiteral("Gives a max stress ration of ") + GetStress_ratioString(Settings, r));
    }
    GotoTxy(Canvas, Position, QString());
    Position.tab = keepTab;
}

// Finds the point of a support by its number, counted from 1. The first point always counts as a
// support, and after it each point with a negative dist. With 0, 1500, -3000, 4500, -6000 support
// 2 is the point at 3000 and support 3 the one at 6000. A number outside that count gives null.
const PointRec* SupportPoint(const PointList& Points, int Support)
{
    int count = 0;
    for (const PointRec& p : Points) {
        // One test for both conditions, so a first point with a negative distance is still counted
        // once only.
        if (&p == &Points.front() || p.dist < 0)
            ++count;
        if (count == Support)
            return &p;
    }
    return nullptr;
}

// Prints the bearing check at a support and, where asked for, the crushing of the member below it.
// The figures come from the support's reaction record; the reaction is summed again so that it is
// the one for this combination. Without a record, or for LC outside 1 to 15, nothing is printed.
void DrawSupportDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                        LoadEngineContext& Engine, const PointList& Points, const WorkStressRec& Basic,
                        const TDynamicLoadData& Loads, const TMemData& MemData, const PointRec& Location, int Support,
                        int LC)
{
    Q_UNUSED(PDF);
    using namespace Kelvracompsystemdatadlg;
    const int axis = MemData.Axis == LA_Yaxis_ ? 2 : 1;
    bool error = false;
    const TReactionRec* rec = NewKelvraApld::GetReactionPtr(Engine, Support, false, false, error, axis);
    if (!rec || LC < 1 || LC > 15)
        return;
    Position.BotX = 0;
    const bool ls = MemData.UseLS_;
    const QChar sym = NewKelvraGraf::SymbolMark;
    const QString symbol = QStringLiteral("Symbol");
    // Called in the two branches that print a bearing result. A support with a length but no
    // stored ratio therefore gets no empty heading.
    const auto heading = [&] {
        style(Canvas, true, true);
        GotoTxy(Canvas, Position, QStringLiteral("Bearing Analysis"));
        style(Canvas, false);
        GotoTxy(Canvas, Position, QStringLiteral("Support Number ") + Int_to_Str(Support)
                                      + QStringLiteral(", Load Comb.Case (") + Int_to_Str(LC) + u')');
    };
    const auto ratioLine = [&](double ratio) {
        // Red begins only above 1.03, so a slight excess stays black. The sign is dropped for both
        // colour and text.
        Canvas.setFontColor(std::abs(ratio) > 1.03 ? QColor(Qt::red) : QColor(Qt::black));
        NewKelvraGraf::PrintSpecialCharacter(Canvas, Position,
                                             sym + QStringLiteral("\\") + sym + QStringLiteral(" Bearing stress ratio = ")
                                                 + GetStress_ratioString(Settings, std::abs(ratio)),
                                             symbol);
        Canvas.setFontColor(Qt::black);
    };
    const int length = rec->BearLength;
    const double width = rec->BearWidth;
    const int members = rec->NumberOfMembers;
    // Bearing length times width of one piece times number of pieces: 90 x 45 x 2 gives 8100 mm^2.
    const double area = double(length) * width * members;
    const double ratio = rec->BearingRatio[LC];
    // the support's largest reaction under this combination, as the check
    // took it
    BLC_array first, factors;
    const int baseCases = std::min<int>(Loads.GetNumOfBaseLoadCases(), 80);
    const QString dtype = MemData.DesStr1.toQString();
    // Fills positions 1 to baseCases with the factors of the first combination and of this one.
    // The same count goes to the reaction routine, so it has no need of entries beyond it.
    for (int n = 1; n <= baseCases; ++n) {
        first[n] = Loads.GetCF(1, n, dtype, error);
        factors[n] = Loads.GetCF(LC, n, dtype, error);
    }
    const double R = NewKelvraApld::Reaction(Engine, Support, LC, baseCases, error, MemData.Pitch_, false,
                                             MemData.ModifyByPitch[LC], true, axis, first, factors);
    // A length of 0 means that the check was switched off for this support, and that is said in
    // words. It is tested first because no ratio is to be expected then.
    if (length == 0) {
        heading();
        GotoTxy(Canvas, Position, QStringLiteral("No bearing check carried out at this point (bearing length set to 0)"));
    } else if (ratio != 0.0) {
        heading();
        GotoTxy(Canvas, Position, QStringLiteral("Bearing Length    = ") + Int_to_Str(length) + QStringLiteral(" mm"));
        GotoTxy(Canvas, Position, QStringLiteral("Width (") + GetDistanceString(Settings, width) + u'x' + Int_to_Str(members)
                                      + QStringLiteral(") = ") + Real_to_str(members * width, 0.0, 1, 1) + QStringLiteral(" mm"));
        GotoTxy(Canvas, Position, QStringLiteral("Bearing Area = ") + GetAreaString(Settings, area) + QStringLiteral(" mm^2^"));
        GotoTxy(Canvas, Position, QStringLiteral("From analysis ... Max. Reaction  = ") + GetForceString(Settings, R)
                                      + QStringLiteral(" kN"));
        if (!ls)
            GotoTxy(Canvas, Position, QStringLiteral("Applied Bearing Stress = ")
                                          + GetStressString(Settings, rec->BearingStress[LC]) + QStringLiteral(" MPa"));
        // The factor stored for this combination has priority; the support's general value is used
        // if none was stored.
        const double k7 = rec->K7Comb[LC] != 0.0 ? rec->K7Comb[LC] : rec->K7;
        // the support's own point decides: at the critical location the
        // block's point need not be the support's
        const PointRec* own = SupportPoint(Points, Support);
        const PointRec& at = own ? *own : Location;
        // A support is internal if its point is neither the first nor the last of the member. Only
        // then does the bearing length enter into the table lookup named in the text. The empty
        // test protects front() and back().
        const bool internal = !Points.empty() && std::abs(at.dist) != std::abs(Points.front().dist)
            && std::abs(at.dist) != std::abs(Points.back().dist);
        if (internal)
            GotoTxy(Canvas, Position, (ls ? QStringLiteral("From AS1720, Table 2.10") : QStringLiteral("From AS1720, Table 2.8"))
                                          + QStringLiteral("  gives K7 = ") + Real_to_str(k7, 0.0, 2, 2)
                                          + QStringLiteral(" (for L=") + Int_to_Str(rec->K7Length) + u')');
        else
            GotoTxy(Canvas, Position, QStringLiteral("For end bearing, K7 = ") + Real_to_str(k7, 0.0, 2, 2));
        GotoTxy(Canvas, Position, QStringLiteral("F'p   = ") + GetStressString(Settings, Basic.F_p) + QStringLiteral(" MPa"));
        // Under limit state the allowable stress is turned into a force over the bearing area: 6
        // MPa on 8100 mm^2 is 48.6 kN. Under permissible stress it is printed as it is.
        if (ls)
            NewKelvraGraf::PrintSpecialCharacter(Canvas, Position,
                                                 QStringLiteral("Allowable Reaction ") + sym + u'f' + sym + QStringLiteral("Np = ")
                                                     + GetStressString(Settings, rec->AllowBearing[LC] * area / 1000.0)
                                                     + QStringLiteral(" kN."),
                                                 symbol);
        else
            NewKelvraGraf::PrintSpecialCharacter(Canvas, Position,
                                                 QStringLiteral("Allowable Fp = ") + GetStressString(Settings, rec->AllowBearing[LC])
                                                     + QStringLiteral(" MPa"),
                                                 symbol);
        ratioLine(ratio);
    }
    // The second part depends on a flag of the support alone and is printed even if the bearing
    // part above was not.
    if (!rec->CheckSupportCrushing)
        return;
    if (ratio != 0.0)
        GotoTxy(Canvas, Position, QString());
    style(Canvas, true, true);
    GotoTxy(Canvas, Position, QStringLiteral("Check crushing of supporting member."));
    style(Canvas, false);
    GotoTxy(Canvas, Position, QStringLiteral("Support member grade of ") + MemData.SupportingMemberGrade);
    NewKelvraGraf::PrintSpecialCharacter(Canvas, Position,
                                         QStringLiteral("F'p = ") + GetStressString(Settings, rec->SupportingFp)
                                             + (ls ? QStringLiteral(" and ") + sym + u'f' + sym + QStringLiteral(" = ")
                                                         + Real_to_str(rec->SupportingPhi, 0.0, 1, 1)
                                                   : QString()),
                                         symbol);
    // The common tail of the two size lines below; only the first dimension differs, member depth
    // for the end load and bearing length for the support load.
    const QString sizes = QStringLiteral(" mm, width = ") + Real_to_str(width, 0.0, 1, 1)
        + QStringLiteral(" mm, num. laminations = ") + Int_to_Str(members);
    if (rec->EndAxialLoad[LC] != 0.0) {
        style(Canvas, false, true);
        GotoTxy(Canvas, Position, QStringLiteral("Check end axial load."));
        style(Canvas, false);
        GotoTxy(Canvas, Position, QStringLiteral("With member depth = ") + Int_to_Str(rec->BearDepth) + sizes);
        // The end of the member bears with its full depth, so this area is depth x width x pieces
        // and not the bearing area used above.
        GotoTxy(Canvas, Position, QStringLiteral("gives an end bearing area = ")
                                      + GetAreaString(Settings, double(rec->BearDepth) * width * members) + QStringLiteral(" mm^2^"));
        GotoTxy(Canvas, Position, QStringLiteral("With axial load at end support = ")
                                      + GetForceString(Settings, rec->EndAxialLoad[LC]) + QStringLiteral(" kN"));
        GotoTxy(Canvas, Position, QStringLiteral("gives an applied bearing pressure = ")
                                      + GetStressString(Settings, rec->SupportAxialStress[LC]) + QStringLiteral(" MPa."));
        GotoTxy(Canvas, Position, QStringLiteral("Allowable bearing pressure, Fp = ")
                                      + GetStressString(Settings, rec->SupportAxialAllow[LC]) + QStringLiteral(" MPa."));
    }
    if (rec->Reaction[LC] != 0.0) {
        style(Canvas, false, true);
        GotoTxy(Canvas, Position, QStringLiteral("Check Support Load."));
        style(Canvas, false);
        GotoTxy(Canvas, Position, QStringLiteral("With bearing length = ") + Int_to_Str(length) + sizes);
        GotoTxy(Canvas, Position, QStringLiteral("gives an end bearing area = ") + GetAreaString(Settings, area)
                                      + QStringLiteral(" mm^2^"));
        // Limit state compares a force with the reaction, permissible stress a pressure with a
        // pressure. The reaction line therefore comes last in one branch and first in the other.
        if (ls) {
            NewKelvraGraf::PrintSpecialCharacter(Canvas, Position,
                                                 QStringLiteral("gives allowable bearing force ") + sym + u'f' + sym
                                                     + QStringLiteral("Np = ")
                                                     + GetForceString(Settings, rec->SupportReactAllow[LC] * area / 1000.0)
                                                     + QStringLiteral(" kN."),
                                                 symbol);
            GotoTxy(Canvas, Position, QStringLiteral("Applied reaction = ") + GetForceString(Settings, R) + QStringLiteral(" kN"));
        } else {
            GotoTxy(Canvas, Position, QStringLiteral("With reaction = ") + GetForceString(Settings, R) + QStringLiteral(" kN"));
            GotoTxy(Canvas, Position, QStringLiteral("gives an applied bearing pressure = ")
                                          + GetStressString(Settings, rec->SupportReactStress[LC]) + QStringLiteral(" MPa."));
            GotoTxy(Canvas, Position, QStringLiteral("Allowable bearing pressure, Fp = ")
                                          + GetStressString(Settings, rec->SupportReactAllow[LC]) + QStringLiteral(" MPa."));
        }
    }
    // The crushing ratio is stored at the support's own point, which need not be the location this
    // block is printed for. If the support has no such point, 0 is printed.
    const PointRec* at = SupportPoint(Points, Support);
    ratioLine(at ? at->IntAct[SupportCrushing].Values[160 + LC] : 0.0);
}

// Explains the notch check with the first notch record at the point: how the bending stress at the
// notch arises from axial load or moment, then the shear stress, and last the combined ratio. A
// point without a notch prints nothing.
void NotchDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                  const TTimberProp& TimberProp, const VariablesArray& Design, const TMemData& MemData, int LC,
                  const PointRec& Location)
{
    Q_UNUSED(PDF);
    using namespace Kelvracompsystemdatadlg;
    if (Location.PNotchData.empty())
        return;
    const PtNrec& n = Location.PNotchData.front();
    const bool ls = MemData.UseLS_;
    style(Canvas, true, true);
    GotoTxy(Canvas, Position, (ls ? QStringLiteral("Notch Strength Check - to AS1720 - E9 & E10")
                                  : QStringLiteral("Notch Strength Check - to AS1720 - C9 & C10"))
                                  + QStringLiteral(" Modifed"));
    style(Canvas, false);
    // the notch has no k-factors of its own to list
    const int keepTab = Position.tab;
    // A negative tab counts H widths, so these lines start 15 of them to the right. The caller's
    // tab is put back at the end.
    Position.tab = -15;
    const QChar sub = NewKelvraGraf::SubscriptMark;
    const auto subs = [&](const char* t) { return QString::fromUtf8(t).replace(u'_', sub); };
    QString depth = QStringLiteral("Notch depth,  D = ") + GetDistanceString(Settings, n.Ndep) + QStringLiteral(" mm")
        + subs(" [d_N_ = ") + GetDistanceString(Settings, Design[dep] - n.Ndep) + QStringLiteral("mm]");
    // Nlen also tells the type of notch: above 0 it is a length, 0 a square edge and below 0 a
    // birds mouth.
    if (n.Nlen > 0)
        depth += QStringLiteral("L = ") + GetDistanceString(Settings, n.Nlen) + QStringLiteral(" mm");
    else if (n.Nlen == 0)
        depth += QStringLiteral(" [Square edged notch, L=0]");
    else
        depth += QStringLiteral(" Birds mouth Notch");
    GotoTxy(Canvas, Position, depth);
    // Tension sets k12 aside for the notch check, and so does a notch outside the middle third.
    // Only compression with a notch in the middle third brings in a fracture stress from buckling,
    // with its own k12 value.
    if (n.Pc_n > 0) {
        GotoTxy(Canvas, Position, QStringLiteral("For axial tension case, K12b is taken as = 1.0 for notch check"),
                QStringLiteral("="));
    } else if (n.Pc_n < 0 && n.NotchInMiddleThird) {
        GotoTxy(Canvas, Position, QStringLiteral("As member is notched within the middle third"));
        GotoTxy(Canvas, Position, QStringLiteral("& the Axial compression \"A\" = ") + GetForceString(Settings, n.Pc_n)
                                      + QStringLiteral(" kN"), QStringLiteral("|="));
        GotoTxy(Canvas, Position, subs("A/bd_N_ gives fc             = ") + GetStressString(Settings, n.Fc_n)
                                      + QStringLiteral(" MPa"));
        GotoTxy(Canvas, Position, QStringLiteral("and K12x = ") + Real_to_str(n.K12min, 0.0, 2, 2) + QStringLiteral(" for Fracture Check"));
        if (n.Fbf != 0.0)
            GotoTxy(Canvas, Position, QStringLiteral("fc*(1-2*k12x)-> fb = ") + GetStressString(Settings, n.Fbf)
                                          + QStringLiteral(" MPa [Fracture Strength Check]"), QStringLiteral("="));
    } else if (!n.NotchInMiddleThird) {
        GotoTxy(Canvas, Position, QStringLiteral("The member is notched outside the middle third"));
        GotoTxy(Canvas, Position, QStringLiteral("so, K12b is taken as = 1.0 for notch check"), QStringLiteral("="));
    }
    // The larger stress governs. If bending by lateral load exceeds the fracture stress, the
    // moment is shown as the cause, otherwise the fracture stress.
    if (n.Fb_n > n.Fbf) {
        GotoTxy(Canvas, Position, QStringLiteral("Moment \"M\" due to lateral loads critical (") + GetStressString(Settings, n.Pb_n)
                                      + QStringLiteral(" kN.m)"));
        // Only a positive notch moment opens the notch and gives a stress. Otherwise the notch
        // closes and the stress is reported as 0.
        GotoTxy(Canvas, Position, n.Pb_n > 0 ? subs("thus M/Zxx_N_ gives fb = ") + GetStressString(Settings, n.Fb_n)
                                                   + QStringLiteral(" MPa [Design bending stress]")
                                             : QStringLiteral("Notch Closing, Bending stress fb = 0"));
    } else {
        GotoTxy(Canvas, Position, QStringLiteral("thus Fracture fb = ") + GetStressString(Settings, n.Fb_n) + QStringLiteral(" MPa"));
    }
    Position.TopY += GetMyTextHeight(Canvas, QStringLiteral("H"));
    const QString key = QStringLiteral("=");
    GotoTxy(Canvas, Position, QStringLiteral("with Shear Force \"V\" @ Notch of ") + GetForceString(Settings, n.Ps_n)
                                  + QStringLiteral(" kN"), key);
    GotoTxy(Canvas, Position, subs("3*V/2bd_N_ gives fs       = ") + GetStressString(Settings, n.Fs_n)
                                  + QStringLiteral(" MPa [Max Shear Stress]"), QStringLiteral("|="));
    GotoTxy(Canvas, Position, QStringLiteral("and     F'sj = ") + GetStressString(Settings, n.Fsj_)
                                  + QStringLiteral(" MPa [Basic Shear Stress for ") + TimberProp.GetSG() + u']', key);
    GotoTxy(Canvas, Position, QStringLiteral("Fsj = ") + GetStressString(Settings, allowable(Location, LC, 8))
                                  + QStringLiteral(" MPa [Allowable Joint Shear Stress]"), key);
    GotoTxy(Canvas, Position, subs("G_40_ = ") + Real_to_str(n.g40, 0.0, 2, 2), key);
    GotoTxy(Canvas, Position, QStringLiteral("and fb + 4*fs = ") + GetStressString(Settings, n.Fb_Fs) + QStringLiteral(" MPa"), key);
    // The limit here is a fixed 1.0 and not the system's allowable ratio. By the printed formula,
    // fb = 2 and fs = 0.5 give 2 + 4 x 0.5 = 4; with G40 x Fsj = 5 the ratio is 0.80.
    GotoTxy(Canvas, Position, subs("(fb + 4*fs)/(G_40_*Fsj) = ") + GetStress_ratioString(Settings, n.f_F)
                                  + (n.f_F > 1.0 ? QStringLiteral(" >1 NOTCH STRENGTH FAILURE") : QStringLiteral(" <= 1.0   ...  OK")),
            key);
    Position.tab = keepTab;
}

namespace {

// One line of the table that says which k-factors belong to a kind of action. DrawKlist looks it
// up by kind.
struct KRow {
    ActType kind;
    // More than a position: rows 0 to 3 are used as index into the capacity factors, and the row
    // is converted to a StressType for the system factor. Rows 4 to 6 are treated separately in
    // DrawKlist. The numbers cannot be rearranged freely.
    int row;
    // Plain numbers are positions in the K_ array, while 12, 121 and 122 refer to the K12_ array
    // for bending, x and y. An empty list, as for deflection, leaves only the system factor to
    // print.
    std::initializer_list<int> factors;   // 121: k12x, 122: k12y
};

// The k-factors of each list kind, in print order.
const KRow KRows[] = {
    {Moment, 0, {1, 2, 4, 5, 6, 9, 12}}, {AxialT, 1, {1, 2, 4, 5, 6}},     {Shear, 2, {1, 2, 4, 5, 6}},
    {Axial, 3, {1, 2, 4, 5, 6, 121, 122}}, {LatBearing, 4, {1, 2, 4, 5, 6, 7}}, {JntShear, 5, {1, 2, 4, 5, 6, 12}},
    {Deflect, 6, {}},
};

} // namespace

// Gives member data and point as they are for this combination, so that factor list and derivation
// show figures that belong together. All work is done on copies and the caller's data stays as it
// was. Found is false, and the rest unset, if the location is not among the points.
PointFactors FactorsAtPoint(const TKelvraCompCalcData& CalcData, const TDynamicLoadData& Loads, const TMemData& MemData,
                            const ContSpanRec& Spans, const TResData& Restraints, const PointList& Points,
                            const PointRec& Location, int LC)
{
    PointFactors f;
    std::size_t index = Points.size();
    // A location may be an element of this very list or a record from elsewhere, so the same
    // address or the same distance counts as a match. The first match wins.
    for (std::size_t i = 0; i < Points.size(); ++i)
        if (&Points[i] == &Location || Points[i].dist == Location.dist) {
            index = i;
            break;
        }
    if (index == Points.size())
        return f;
    // this combination's factors, worked out again by the calculation's own
    // routines on copies: the member data holds those of the last
    // combination checked
    f.Mem = MemData;
    TMemData& mem = f.Mem;
    TResData res = Restraints;
    ContSpanRec spans = Spans;
    VariablesArray vars = CalcData.RazadoDozOesignVals;
    TDynamicLoadData loads = Loads;
    WorkStressRec basic = CalcData.GetBasicWS();
    WorkStressRec capacity = CalcData.GetCapacityFactors();
    // The list is copied as a whole because the engine works with an index into it. The index
    // found in the original is valid in the copy too.
    PointList points = Points;
    // A fresh context, so nothing remembered from the calculation's own run influences this one.
    ZAVU1720::TimberCalcContext ctx;
    ZAVU1720::TimberAxis A;
    A.Mem = &mem;
    A.Res = &res;
    A.Spans = &spans;
    A.Vars = &vars;
    A.Loads = &loads;
    A.Basic = &basic;
    A.Capacity = &capacity;
    A.Points = &points;
    A.Ctx = &ctx;
    A.BaseCases = loads.GetNumOfBaseLoadCases();
    PointRec& P = points[index];
    bool halt = false;
    // The lateral restraints come first, as the allowable stresses that follow depend on the
    // slenderness derived from them. If this step reports halt, the stresses are not worked out.
    ZAVU1720::SetLateralRestraints(A, &P, halt);
    bool error = false;
    // The allowable bending stress depends on the moment of this combination at the point, so it
    // is totalled before the call that takes it.
    const double moment = CombinationTotals::GetTotalAtPt(Moment, LC, false, error, mem, mem.Moisture_, mem.UseLS_, P, loads,
                                                          A.BaseCases, 1);
    ZAVU1720::SetLastMoment(ctx, 0.0);
    if (!halt)
        ZAVU1720::SetAllowableTimberStresses(A, LC, halt, true, moment, index);
    // Copied only after both engine steps, so it carries their results. Found says that the point
    // was located, even if halt kept the stresses from being worked out.
    f.Point = P;
    f.Found = true;
    return f;
}

// Prints the k-factors of one kind in small type, rules them off and adds the design factor, which
// is also the result. It is the product of the factors, times the capacity factor under limit
// state. Returns 0 if the kind has no row or the point is not found. Font size and tab are put
// back at the end.
double DrawKlist(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraCompCalcData& CalcData,
                 const TDynamicLoadData& Loads, const TMemData& MemData, const ContSpanRec& Spans,
                 const TResData& Restraints, const PointList& Points, const PointRec& Location,
                 const TReactionRec* Reaction, int LC, ActType Kind)
{
    Q_UNUSED(PDF);
    const KRow* row = nullptr;
    // Each kind appears once in the table, so running on after a match does no harm.
    for (const KRow& r : KRows)
        if (r.kind == Kind)
            row = &r;
    // A kind without a row is reported to the user, and that would happen on the measuring pass as
    // well. DrawTimberActionDetails therefore asks only for kinds that have one.
    if (!row) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No stress type defined in DrawKlist\nNAFRslt2.183"));
        return 0.0;
    }
    PointFactors f = FactorsAtPoint(CalcData, Loads, MemData, Spans, Restraints, Points, Location, LC);
    if (!f.Found)
        return 0.0;
    TMemData& mem = f.Mem;
    const PointRec& P = f.Point;
    TDynamicLoadData loads = Loads;
    const WorkStressRec capacity = CalcData.GetCapacityFactors();
    bool halt = false;
    // the bearing's k7 is the support's own, by its bearing length
    if (row->row == 4 && Reaction && Reaction->K7Comb[LC] != 0.0)
        mem.K_[7] = Reaction->K7Comb[LC];
    const int size = Canvas.font().pointSize();
    pointSize(Canvas, RealToInt::truncToInt(0.8 * size));
    const int keepTab = Position.tab;
    // Five H widths of indent for the factor lines. It becomes 0 for the results below the rule,
    // and the caller's value returns on every way out.
    Position.tab = -5;
    const auto two = [](double v) { return Real_to_str(v, 0.0, 2, 2); };
    QString last;
    bool first = true;
    // The first line opens the "=" column and later ones join it. The text is kept because the
    // last line is written again with underlining.
    auto line = [&](const QString& text) {
        GotoTxy(Canvas, Position, text, first ? QStringLiteral("|=") : QStringLiteral("="));
        first = false;
        last = text;
    };
    for (int n : row->factors) {
        if (n == 121)
            line(QStringLiteral("K12x   = ") + two(mem.K12_[LA_Xaxis_]));
        else if (n == 122)
            line(QStringLiteral("K12y   = ") + two(mem.K12_[LA_Yaxis_]));
        else if (n == 12)
            line(QStringLiteral("K12b   = ") + two(mem.K12_[LA_bend_]));
        else
            line(QStringLiteral("K") + QString::number(n) + QStringLiteral("    = ") + two(mem.K_[n]));
    }
    // Round timber has further factors. Which K21 applies depends on the kind, and K22 appears
    // only for bending under limit state. Shear gets K20 alone.
    if (mem.RoundTimber && (Kind == Axial || Kind == Shear || Kind == Moment || Kind == AxialT)) {
        line(QStringLiteral("K20 = ") + two(mem.K_[20]));
        if (Kind == Axial)
            line(QStringLiteral("K21 =") + two(mem.K21Axial));
        else if (Kind == Moment) {
            line(QStringLiteral("K21 =") + two(mem.K21Moment));
            if (mem.UseLS_)
                line(QStringLiteral("K22 =") + two(mem.K_[22]));
        } else if (Kind == AxialT)
            line(QStringLiteral("K21 =") + two(mem.K21AxialT));
    }
    double system = 1.0;
    // Strength kinds show the system factor only where the combination applies it to that stress.
    // Deflection needs just the general switch and uses its own factor.
    if (mem.SysFact_ && (row->row == 6 || loads.GetSFcheckLC_(LC, StressType(row->row)))) {
        system = row->row == 6 ? mem.KsysD_[LC] : mem.KsysS_[LC];
        line((row->row == 6 ? QStringLiteral("KsysD  =") : QStringLiteral("Ksys  =")) + two(system));
    }
    // the last line again, underlined
    if (!last.isEmpty()) {
        // Goes back by one line to write over the last one, so it may only happen if a line was
        // written at all.
        Position.TopY -= GetMyTextHeight(Canvas, QStringLiteral("H"));
        style(Canvas, false, true);
        GotoTxy(Canvas, Position, last, QStringLiteral("="));
        style(Canvas, false);
    }
    // A deflection without a system factor has no design factor to show. Leaving here keeps the
    // block empty, by which the caller knows that the details can start at the left edge.
    if (row->row == 6 && system == 1.0) {
        pointSize(Canvas, size);
        Position.tab = keepTab;
        return system;
    }
    // Only rows 0 to 3 have an entry in the capacity factors at their own number. Bearing, joint
    // shear and deflection take 1.0 here.
    const double phi = row->row >= 4 ? 1.0 : ZAVU1720::wsAt(capacity, row->row);
    // Each kind keeps its product elsewhere: bearing in the support's record, deflection as the
    // system factor, the rest at the point. Under limit state a product of 0.50 with a capacity
    // factor of 0.80 gives 0.40.
    double k = row->row == 4 ? (Reaction ? Reaction->KProduct[LC] : 0.0) : row->row == 6 ? system : P.Kprod[Kind];
    if (mem.UseLS_)
        k *= phi;
    Position.tab = 0;
    // If no k12 reduces anything, one "Design K" says it all. Otherwise the design factor depends
    // on the action, and separate lines for bending and for the two axial directions are printed
    // instead.
    const double k12b = mem.K12_[LA_bend_], k12x = mem.K12_[LA_Xaxis_], k12y = mem.K12_[LA_Yaxis_];
    if (k12b == 1.0 && k12x == 1.0 && k12y == 1.0)
        GotoTxy(Canvas, Position, QStringLiteral("Design K   = ") + two(k), QStringLiteral("="));
    double product = 1.0;
    if (k12b != 1.0)
        GotoTxy(Canvas, Position, row->row == 5 ? QStringLiteral("kN  = ") + two(ZAVU1720::GetKfactorCombined(LC, FjntShr, product, halt, loads, mem, false))
                                                : QStringLiteral("Kbx   = ") + two(ZAVU1720::GetKfactorCombined(LC, Fbend, product, halt, loads, mem, false)),
                QStringLiteral("="));
    if (k12x != 1.0 || k12y != 1.0) {
        // Called only for the product it leaves behind, which then gets the k12 of each axis in
        // turn.
        ZAVU1720::GetKfactorCombined(LC, Fcomp, product, halt, loads, mem, false);
        if (k12x != 1.0)
            GotoTxy(Canvas, Position, QStringLiteral("Kax   = ") + two(k12x * product), QStringLiteral("="));
        if (k12y != 1.0)
            GotoTxy(Canvas, Position, QStringLiteral("Kay   = ") + two(k12y * product), QStringLiteral("="));
    }
    if (mem.UseLS_)
        NewKelvraGraf::PrintSpecialCharacter(Canvas, Position, QStringLiteral("Cap Fact \u00D8   = ") + two(phi), QStringLiteral("Symbol"),
                                             QStringLiteral("="));
    pointSize(Canvas, size);
    Position.tab = keepTab;
    return k;
}

// Prints the whole page block for a manufactured beam: modifiers, then shear, moment, deflection,
// bearing, web holes and floor dynamics. Capacities come from the maker's table, ratios from the
// results stored at the points. Each check finds its own location, so on a page for the critical
// location the sections may refer to different points.
void DrawTimberChartDetails(KelvraResults2::TPageContext& Page, PrintLocRec& Position)
{
    using namespace Kelvracompsystemdatadlg;
    const KelvraResults2::TDetailedCalcsInput& In = Page.In;
    if (!In.CalcData || !In.Member || !In.TimberProp || !In.SystemData || !In.Settings)
        return;
    TKelvraCompCalcData& calc = *In.CalcData;
    const TKelvraSystemData& S = *In.Settings;
    KXCanvas& c = *Page.Canvas;
    KXPdfDocument* PDF = Page.PDF;
    TTimberProp& prop = *In.TimberProp;
    TKelvracompData& member = *In.Member;
    TSystemData& system = *In.SystemData;
    const bool x = In.Axis == 1;
    const int LC = In.LC;
    TMemData* md = x ? calc.GetXPMDta() : calc.GetYPMDta();
    const TDynamicLoadData* loads = x ? calc.GetXDynamicLoadData().get() : calc.GetYDynamicLoadData().get();
    const TDynamicLoadData* otherLoads = x ? calc.GetYDynamicLoadData().get() : calc.GetXDynamicLoadData().get();
    const PointList* points = x ? calc.GetXPNstartLoc_(LC) : calc.GetYPNStartLoc_(LC);
    const PointList* otherPoints = In.OtherLC != 0 ? (x ? calc.GetYPNStartLoc_(In.OtherLC) : calc.GetXPNstartLoc_(In.OtherLC))
                                                   : nullptr;
    const CritRec* crit = x ? calc.GetXTDes_CritResults() : calc.GetYTDes_CritResults();
    const ContSpanRec* spans = calc.GetPcontSpans_(LC);
    const TResData* restraints = x ? calc.GetXPRestraintData() : calc.GetYPRestraintData();
    // The list of points must not be empty, since the first point is the last resort of every
    // check below, and LC is used as an index into results for 1 to 15.
    if (!md || !loads || !points || points->empty() || !spans || LC < 1 || LC > 15)
        return;
    const int axis = x ? 1 : 2;
    // the design method the calculation used (asking the member would mark
    // it changed when it has none of its own)
    const bool ls = md->UseLS_;
    const QChar sub = NewKelvraGraf::SubscriptMark;
    const QChar sym = NewKelvraGraf::SymbolMark;
    const QString symbol = QStringLiteral("Symbol");
    const auto two = [](double v) { return Real_to_str(v, 0.0, 2, 2); };
    PrintLocRec block = at(Position.TopX, Position.TopY);

    style(c, true, true);
    GotoTxy(c, block, md->UseLS_ ? QStringLiteral("LIMIT STATE DESIGN") : QStringLiteral("PERMISSABLE STRESS DESIGN"));
    style(c, false);
    // Tells DrawActionsList that the design method is already printed, otherwise the first list
    // would repeat it.
    Page.HeadingPrinted = true;

    // the modification factors: k1 as the check took it from the
    // combination, the maker's own for shear and bearing
    style(c, true, true);
    GotoTxy(c, block, QStringLiteral("Modifiers"));
    style(c, false);
    bool error = false;
    const double k1 = loads->GetK1(LC, md->DesStr1.toQString(), error);
    // A maker may give other values for k1. They apply to shear and bearing only, so bending goes
    // on with the k1 of the combination, and both values are printed when they can differ.
    const double k1Own = prop.GetManUseK1() ? prop.GetManK1(k1, md->UseLS_) : k1;
    const QString K1 = QStringLiteral("K") + sub + u'1' + sub;
    GotoTxy(c, block, K1 + QStringLiteral("    = ") + two(k1), QStringLiteral("|="));
    if (prop.GetManUseK1())
        GotoTxy(c, block, K1 + QStringLiteral("    = ") + two(k1Own) + QStringLiteral(" for shear and bearing checks"),
                QStringLiteral("="));
    GotoTxy(c, block, QStringLiteral("K") + sub + QStringLiteral("12") + sub + QStringLiteral("  = 1.00 for positive moments"),
            QStringLiteral("="));
    GotoTxy(c, block, QString());
    GotoTxy(c, block, QString());
    if (md->LoadShare_)
        ShowSharingDetails(c, PDF, block, calc.GetPloadReductFactors(), *loads, *md, LC);

    // The critical point for a kind, otherwise the page's location, otherwise the first point. It
    // never gives null, so the checks dereference it directly.
    const auto locationOf = [&](ActType kind) -> const PointRec* {
        const PointRec* p = Page.Location;
        if (In.AtCriticalLocation && crit) {
            const PointRec* other = Page.OtherLocation;
            p = FindCriticialLoc(points, otherPoints, *crit, other, kind);
        }
        return p ? p : &points->front();
    };
    const auto checkHeading = [&](const QString& title, const PointRec& p) {
        style(c, true, true);
        GotoTxy(c, block, title);
        style(c, false);
        if (In.AtCriticalLocation) {
            style(c, true);
            GotoTxy(c, block, QStringLiteral("Critical Location at ") + Int_to_Str(std::abs(p.dist))
                                  + QStringLiteral("mm from the LHE"));
            style(c, false);
        }
    };
    // The title is switched off, because each check writes its own. The list then puts its column
    // heads on a blank line.
    const auto actions = [&](ActType kind, const PointRec& p) {
        return DrawActionsList(c, PDF, block, S, Page.HeadingPrinted, otherLoads, *loads, true, false, *spans, *md,
                               In.Device, 1.0, Page.OtherLocation, &p, In.OtherLC, LC, kind, 1);
    };
    // At least one piece, so a count of 0 still asks the table for a single member.
    const int pieces = std::max(1, md->NumVertLams_);
    const auto spanNumber = [&](const PointRec& p) { return std::clamp<int>(p.SN, 1, 9); };

    // shear against the chart's capacity
    {
        const PointRec& p = *locationOf(Shear);
        checkHeading(QStringLiteral("Shear Check"), p);
        const double V = actions(Shear, p);
        // Without shear at the point only the heading and the list's message remain.
        if (V != 0.0) {
            const double chi = prop.GetManChiShear(md->StructuralApplication);
            const double Vmax = prop.GetManShearMax(pieces);
            GotoTxy(c, block, QStringLiteral("Max Shear Allowable = ") + (ls ? two(chi) + QStringLiteral(" x ") : QString())
                                  + two(k1Own) + QStringLiteral(" x ") + GetForceString(S, Vmax),
                    QStringLiteral("|="));
            // Table value times capacity factor times the maker's k1. Under limit state 20 kN x
            // 0.90 x 0.80 gives 14.4 kN.
            GotoTxy(c, block, QStringLiteral(" = ") + GetForceString(S, Vmax * chi * k1Own) + QStringLiteral(" kN"),
                    QStringLiteral("="));
            // The routine for the plywood reinforcement leaves its intermediate figures in the
            // member data, and the lines below read them from there. A copy keeps them out of the
            // calculation's own record.
            TMemData mem = *md;
            bool halt = false;
            const double added = KelvraCompTimbIBeamModule::WebStiffShear(spanNumber(p), p.dist, *spans, halt, prop, mem, k1);
            // 0 means that no reinforcement acts at this point, and the whole paragraph is left
            // out.
            if (added != 0.0) {
                GotoTxy(c, block, QStringLiteral("Additional Shear due to Plywood Reinforcement."));
                GotoTxy(c, block, QStringLiteral("with S = ") + two(mem.SPly) + QStringLiteral(", K12 = ") + two(mem.K12Ply),
                        QStringLiteral("="));
                GotoTxy(c, block, QStringLiteral("Gives Fs ply = ") + GetForceString(S, mem.Fsply / 1000.0) + QStringLiteral(" kN"),
                        QStringLiteral("="));
                GotoTxy(c, block, QStringLiteral("For a 2.8 nail, Q") + sub + u'k' + sub + QStringLiteral(" = ")
                                      + GetForceString(S, mem.QNail) + QStringLiteral(" N"),
                        QStringLiteral("="));
                GotoTxy(c, block, QStringLiteral("With ") + Int_to_Str(mem.NumNails) + QStringLiteral(" nails gives a shear capacity of ")
                                      + GetForceString(S, mem.TotalShearOfNails / 1000.0) + QStringLiteral(" kN"),
                        QStringLiteral("="));
                GotoTxy(c, block, QStringLiteral("Additional Shear = ") + GetForceString(S, added) + QStringLiteral(" kN"),
                        QStringLiteral("="));
            }
            // The ratio stored by the calculation, not one formed from the capacity printed above.
            GotoTxy(c, block, QStringLiteral("S/S Allowable = ") + GetStress_ratioString(S, p.IntAct[Shear].Values[160 + LC]),
                    QStringLiteral("="));
        }
    }
    GotoTxy(c, block, QString());
    // bending against the chart's capacity
    {
        const PointRec& p = *locationOf(Moment);
        checkHeading(QStringLiteral("Moment Check"), p);
        const double M = actions(Moment, p);
        if (M != 0.0) {
            // A negative moment puts the lower flange in compression, so its stability has to be
            // shown. For positive moments k12 is 1.0, as stated under the modifiers.
            if (M < 0) {
                ShowRhocalcs(c, PDF, block, QStringLiteral("|="), S, p, LC);
                const TResData none;
                ShowK12ComplexCalcs(c, PDF, block, S, restraints ? *restraints : none, *md, p);
            }
            const double chi = prop.GetManChiBending(md->StructuralApplication);
            const double Mmax = prop.GetManMomentMax(pieces);
            const double k12 = M < 0 ? p.K_12 : 1.0;
            GotoTxy(c, block, QStringLiteral("Max Moment Allowable = ") + (ls ? two(chi) + QStringLiteral(" x ") : QString())
                                  + two(k1)
                                  + (M >= 0 ? QStringLiteral(" x 1.0 x ") : QStringLiteral(" x ") + two(p.K_12) + QStringLiteral(" x "))
                                  + GetMomentString(S, Mmax),
                    QStringLiteral("|="));
            // Table moment times capacity factor, k1 and k12. 10 kN.m x 0.90 x 0.80 gives 7.2 kN.m
            // for a positive moment, and 5.4 kN.m for a negative one with k12 of 0.75.
            GotoTxy(c, block, QStringLiteral(" = ") + GetMomentString(S, Mmax * chi * k1 * k12) + QStringLiteral(" kN.m"),
                    QStringLiteral("="));
            TMemData mem = *md;
            const double added = KelvraCompTimbIBeamModule::WebStiffMoment(p, *spans, mem, prop, k1);
            if (added != 0.0) {
                GotoTxy(c, block, QStringLiteral("Moment capacity of plywood = ") + GetMomentString(S, mem.MPly) + QStringLiteral(" kN.m"),
                        QStringLiteral("|="));
                GotoTxy(c, block, QStringLiteral("Moment capacity of nails = ") + GetMomentString(S, mem.MNail) + QStringLiteral(" kN.m"),
                        QStringLiteral("="));
                // The reinforcement can carry no more than its weaker part, so the smaller of nail
                // and plywood capacity is added.
                GotoTxy(c, block, QStringLiteral("Additional Moment = ") + GetMomentString(S, std::min(mem.MNail, mem.MPly))
                                      + QStringLiteral(" kN.m"),
                        QStringLiteral("="));
            }
            GotoTxy(c, block, QStringLiteral("M/M Allowable = ") + GetStress_ratioString(S, p.IntAct[Moment].Values[160 + LC]),
                    QStringLiteral("="));
        }
    }
    GotoTxy(c, block, QString());
    // deflection against the combination's limits
    {
        const PointRec& p = *locationOf(Deflect);
        checkHeading(QStringLiteral("Deflection Check"), p);
        double D = actions(Deflect, p);
        if (D != 0.0) {
            TMemData mem = *md;
            bool halt = false;
            // The routine leaves the enlargement of stiffness in mem.ModifyDef, here turned into a
            // percentage: 1.25 is printed as 25%.
            if (KelvraCompTimbIBeamModule::GetModiffyCantDeflection(p, *spans, mem, halt, prop, k1) != 0.0)
                GotoTxy(c, block, QStringLiteral("Deflections where cantilever reinforcement exists have been reduced by ")
                                      + Int_to_Str(RealToInt::roundToInt((mem.ModifyDef - 1.0) * 100.0)) + u'%');
            GotoTxy(c, block, QStringLiteral("Total Shear Deflection         = ")
                                  + GetDistanceString(S, GetTotShearDef(p, *md, *loads, LC)),
                    QStringLiteral("|="));
            double cantilever = 0.0, ratioLimit = 0.0, limit = 0.0;
            CombinationTotals::SetDefLimits(LC, 1, md->DesStr2.toQString(), *loads, cantilever, ratioLimit, limit);
            const double span = spans->Cont_span[spanNumber(p)];
            // As in DeflectionDetails, a negative span is a cantilever with its own limit and a
            // ratio limit of 1.
            if (span < 0) {
                ratioLimit = 1.0;
                limit = cantilever;
            }
            const double toLimit = p.IntAct[Deflect].Values[80 + LC];
            const double toRatio = p.IntAct[Deflect].Values[160 + LC];
            // The deflection the check used, recovered from the stored ratio: 0.80 of a limit of
            // 12 mm is 9.6 mm.
            const double live = toLimit * limit;
            // If the check used another deflection than the listed total and the system setting
            // asks for live load deflection, this one is shown and replaces D. The two limit lines
            // below then fit the stored ratios.
            if (D != live && system.GetLL_def()) {
                GotoTxy(c, block, QStringLiteral("Live Load Deflection = ") + GetDistanceString(S, live) + QStringLiteral(" mm"),
                        QStringLiteral("="));
                GotoTxy(c, block, QStringLiteral("Live Load Shear Deflection = ")
                                      + GetDistanceString(S, GetLLShearDef(p, *md, *loads, LC)),
                        QStringLiteral("="));
                D = live;
            }
            NewKelvraGraf::PrintSpecialCharacter(
                c, block,
                QStringLiteral("Deflection Limit   =") + GetDistanceString(S, limit) + QStringLiteral(" mm   ( ") + sym + u'd'
                    + sym + u'/' + sym + u'D' + sym + QStringLiteral(" = ") + GetDistanceString(S, D) + u'/'
                    + GetDistanceString(S, limit) + QStringLiteral(" = ") + GetDistanceString(S, toLimit) + QStringLiteral(" )"),
                symbol, QStringLiteral("="));
            GotoTxy(c, block,
                    QStringLiteral("Allowable Ratio  =") + GetDistanceString(S, ratioLimit) + QStringLiteral("  (def Ratio =")
                        + GetDistanceString(S, D) + QStringLiteral("/(") + Int_to_Str(RealToInt::roundToInt(std::abs(span)))
                        + u'/' + GetDistanceString(S, ratioLimit) + u')' + QStringLiteral(" = ")
                        + GetStress_ratioString(S, toRatio) + QStringLiteral(" )"),
                    QStringLiteral("="));
        }
    }
    GotoTxy(c, block, QString());
    // bearing: the lengths the chart asks for at each support
    style(c, true, true);
    GotoTxy(c, block, QStringLiteral("Bearing Check"));
    style(c, false);
    // Held to 9, the number of spans the array has, because ns is used as an index into it.
    const int ns = std::clamp<int>(spans->NumSpans, 0, 9);
    const double flange = prop.GetManFlangeWidth();
    std::vector<std::pair<int, const TReactionRec*>> supports;
    // One support more than spans. Supports without a reaction record are left out, and the
    // printed numbers count those that remain, while s keeps the original number for the tests
    // below.
    for (int s = 1; s <= ns + 1; ++s)
        if (const TReactionRec* r = NewKelvraApld::GetReactionPtr(calc.Engine, s, false, false, error, axis))
            supports.emplace_back(s, r);
    for (std::size_t i = 0; i < supports.size(); ++i) {
        const int s = supports[i].first;
        // the reinforcement raises the capacity where the check applied it
        const bool root = md->ReinForceCant
            && ((s == 2 && spans->Cont_span[1] < 0) || (ns >= 1 && s == ns && spans->Cont_span[ns] < 0));
        // The plywood widens the bearing by its thickness. A flange of 50 mm with two sheets of 12
        // mm gives 74/50, printed as an increase of 48%. The test for 0 protects the division.
        if (root && flange != 0.0)
            GotoTxy(c, block, QStringLiteral("Allowable Reaction for support number ") + Int_to_Str(int(i) + 1)
                                  + QStringLiteral(" increases by ")
                                  + Int_to_Str(RealToInt::roundToInt(((flange + md->noofPly * md->thickply) / flange - 1.0) * 100.0))
                                  + QStringLiteral("% due to reinforcement."));
    }
    for (std::size_t i = 0; i < supports.size(); ++i) {
        const int s = supports[i].first;
        const TReactionRec& r = *supports[i].second;
        QString line = QStringLiteral("Support ") + Int_to_Str(int(i) + 1)
            + (i == 0 ? QStringLiteral(" (LHE) :") : s == ns + 1 ? QStringLiteral(" (RHE) :") : QStringLiteral("           :"))
            + QStringLiteral(" Reaction = ") + GetForceString(S, r.Reaction[LC]) + QStringLiteral(" kN");
        // Beyond the maximum reaction no bearing length would do, so none is printed.
        if (r.ExceedsMax[LC])
            line += QStringLiteral(", Reaction exceeds maximum allowable");
        else
            line += QStringLiteral(", Bearing length = ") + Int_to_Str(r.RequiredLength[LC]) + QStringLiteral(" mm")
                + (r.WebStiffner.WebStiffnerNeeded ? QStringLiteral(" with web stiffener") : QString());
        // The first line opens the ":" column; the lines of the other supports follow it.
        GotoTxy(c, block, line, i == 0 ? QStringLiteral("|:") : QStringLiteral(":"));
    }
    // the holes through the web
    if (!(prop.GetManufactured() && member.GetIgnoreIBeamPenetration())) {
        const TTimberRecord& tr = member.GetTimberRecord();
        KelvraCompTimbIBeamModule::THoleTable table;
        // Only the number of holes is used here, to decide whether the heading is needed. The
        // figures themselves come from the points.
        int count = 0;
        KelvraCompTimbIBeamModule::SetHolePosition(false, false, member.GetPitch(), prop, QString(), tr.SquareHole,
                                                   tr.RoundHole, member.GetBM_lengthXAxis(), count, table);
        if (count > 0) {
            GotoTxy(c, block, QString());
            style(c, true, true);
            GotoTxy(c, block, QStringLiteral("Hole Check"));
            style(c, false);
            // Six results are kept for each combination, numbered from 1. LC 1 has 1 to 6, LC 2
            // has 7 to 12, so the base for LC 2 is 6.
            const int base = (LC - 1) * 6;
            for (const PointRec& p : *points) {
                const TIBeamHoledata& h = *p.IBeamHoleData;
                // A hole spans several points, but only the one at its centre prints it, so each
                // hole appears once.
                if (!h.HoleExists || !h.HoleCenter)
                    continue;
                GotoTxy(c, block, (h.RoundHole ? QStringLiteral("The ") + Int_to_Str(h.Depth) + QStringLiteral(" mm dia Hole")
                                               : QStringLiteral("The ") + Int_to_Str(h.Width) + QStringLiteral(" mm wide x ")
                                                     + Int_to_Str(h.Depth) + QStringLiteral(" mm deep Rectangle"))
                                      + QStringLiteral(" located at ") + Int_to_Str(h.HoleCenterLocation)
                                      + QStringLiteral(" mm from LHE :"));
                GotoTxy(c, block, QStringLiteral("Reduced web depth section ratio = ") + two(h.ReducedAreaRatio)
                                      + QStringLiteral(", gives a reduced allowable shear = ")
                                      + GetForceString(S, h.IBeamHoleStresses[base + 4]) + QStringLiteral(" kN"));
                GotoTxy(c, block, QStringLiteral("Max shear acting = ") + GetForceString(S, h.IBeamHoleStresses[base + 3])
                                      + QStringLiteral(" kN, gives a stress ratio of ")
                                      + GetStress_ratioString(S, allowable(p, LC, 9)));
                // A round hole needs the shear check only. The truss model that follows applies to
                // rectangular openings.
                if (h.RoundHole)
                    continue;
                GotoTxy(c, block, QStringLiteral("Check Vierendeel Truss Model"));
                GotoTxy(c, block, QStringLiteral("With y = ") + GetDistanceString(S, h.y_) + QStringLiteral("mm gives I") + sub + u'n'
                                      + sub + QStringLiteral(" = ") + GetInertiaString(S, h.I_n) + QStringLiteral(" x 10^6^ mm^4^"));
                GotoTxy(c, block, QStringLiteral("and y") + sub + u't' + sub + QStringLiteral(" =") + GetDistanceString(S, h.yt_)
                                      + QStringLiteral("mm gives I") + sub + u't' + sub + QStringLiteral(" = ")
                                      + GetInertiaString(S, h.I_t) + QStringLiteral(" x 10^6^ mm^4^"));
                GotoTxy(c, block, QStringLiteral("Shear at hole mid span = ") + GetForceString(S, h.IBeamHoleStresses[base + 1])
                                      + QStringLiteral(" kN, Moment = ") + GetMomentString(S, h.IBeamHoleStresses[base + 2])
                                      + QStringLiteral(" kN.m"));
                NewKelvraGraf::PrintSpecialCharacter(c, block,
                                                     QStringLiteral("gives ") + sym + u's' + sym + sub + u'x' + sub
                                                         + QStringLiteral(" = ") + GetStressString(S, h.IBeamHoleStresses[base + 5])
                                                         + QStringLiteral(" MPa"),
                                                     symbol);
                NewKelvraGraf::PrintSpecialCharacter(c, block,
                                                     QStringLiteral("With Basic Tension Stress of ")
                                                         + GetStressString(S, h.BasicVierendeelStress)
                                                         + QStringLiteral(" MPa gives and Allowable Tension Stress = ")
                                                         + GetStressString(S, h.IBeamHoleStresses[base + 6]) + QStringLiteral(" MPa"),
                                                     symbol);
                NewKelvraGraf::PrintSpecialCharacter(c, block,
                                                     sym + QStringLiteral("\\") + sym + QStringLiteral(" Stress Ratio = ")
                                                         + GetStress_ratioString(S, allowable(p, LC, 10)),
                                                     symbol);
            }
        }
    }
    // Words 1 and 13 are the switches DrawDynamicDetails goes by. They are tested here first so
    // that a member with neither check gets no lone heading.
    const QStringList factors = member.GetNaturalFrequencyFactors().split(u' ', Qt::SkipEmptyParts);
    if (KelvraCompString::Str_to_Int(factors.value(0)) == 1 || KelvraCompString::Str_to_Int(factors.value(12)) == 1) {
        GotoTxy(c, block, QString());
        DrawDynamicDetails(c, PDF, block, S, system, member, *md, *spans);
    }
    // The cursor can only move down, so a Position already lower than this block stays where it
    // is.
    UpDateDisplayRect(Position, block);
    Position.TopY = std::max(Position.TopY, block.TopY);
}

// Enters the timber routines in the table through which the page driver calls them. Two take the
// page context as it is and are entered directly; the others need the context unpacked into single
// arguments, which the small functions here do.
void FillMemberPages(KelvraResults2::TMemberPages& Pages)
{
    Pages.DisplayChartSectionNotes = [](KelvraResults2::TPageContext& page, PrintLocRec& at) {
        const KelvraResults2::TDetailedCalcsInput& in = page.In;
        // The member data of the axis being printed. Without it, or without timber properties,
        // there is nothing to describe and the entry returns without drawing.
        TMemData* md = in.Axis == 1 ? in.CalcData->GetXPMDta() : in.CalcData->GetYPMDta();
        if (!in.TimberProp || !md)
            return;
        DisplayChartSectionNotes(in.MaterialCodeType, *page.Canvas, page.PDF, *in.Settings, in.DataFolder, *in.TimberProp,
                                 *in.Member, *md, in.Device, at, page.Location, in.Pages);
    };
    Pages.DisplayTimberSectionNotes = [](KelvraResults2::TPageContext& page, PrintLocRec& at) {
        const KelvraResults2::TDetailedCalcsInput& in = page.In;
        // Chosen by axis as in the chart entry. Here the pointer is passed on as a const
        // reference, so it must not be null.
        TMemData* md = in.Axis == 1 ? in.CalcData->GetXPMDta() : in.CalcData->GetYPMDta();
        if (!in.TimberProp || !md)
            return;
        DisplayTimberSectionNotes(in.MaterialCodeType, *page.Canvas, page.PDF, *in.Settings, *in.TimberProp,
                                  in.DataFolder, *in.Member, *md, in.Device, at, page.Location, in.Pages);
    };
    Pages.DrawTimberActionDetails = &DrawTimberActionDetails;
    Pages.DrawTimberChartDetails = &DrawTimberChartDetails;
    Pages.DrawTimCrossSection = [](const KelvraResults2::TSectionDrawing& d) {
        // The cross-section is also asked for by drawings that have no member or no timber, and
        // these simply stay empty.
        if (!d.Canvas || !d.TimberProp || !d.Member)
            return;
        // Rotation and mark are read from the member itself. The mark becomes part of the block
        // names, so that the pieces can be told apart in the drawing.
        DrawTimCrossSection(d.MaterialCodeType, *d.Canvas, d.Member->GetBeamDataRecord().MemberRotation, *d.TimberProp,
                            d.Member->GetBM_Mark(), d.DataFolder, d.Rect, d.PDF);
    };
}

} // namespace KelvraCompTimberResults
