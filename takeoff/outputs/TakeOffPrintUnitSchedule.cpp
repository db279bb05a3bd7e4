/*
 * Lays out and draws the member schedule table on screen, paper, PDF or a DXF drawing, breaking
 * pages where entries run out of room. DisplaySchedule sets the column widths first, then draws
 * title, headings, entries, frame and general notes box. Layout carries the shared state: column
 * edges, the current line of each column and the general notes met so far. SchedulePrinter's
 * methods draw at those positions and move them down. Before a page break is decided, the same
 * methods run on a trial canvas with a copy of the Layout, so measuring follows the same steps as
 * drawing.
 */
#include "takeoff/outputs/TakeOffPrintUnitSchedule.h"

#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "printouts/TakeOffPrintUnit.h"
#include "printouts/TakeOffPrintUnitPages.h"

#include <array>
#include <algorithm>

using KelvraCompString::Int_to_Str;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;
using NewKelvraGraf::PrintNotes;
using TakeOffPrintUnitPages::SetFontStyle;
using TakeOffPrintUnitPages::TrialCanvas;

namespace TakeOffPrintUnit {

namespace {

// Columns in their order from left to right. The edges are chained in this order, and the frame
// draws a divider before each shown column after the mark. ColCount is the array size and must
// stay last.
enum Col { cMark, cSize, cJoist, cActual, cSupply, cCount, cLeft, cRight, cNotes, ColCount };

bool printed(const TSchedulePointer& e, int floor)
{
    return e.Floor == floor && !e.AnalyseLoadsOnly && e.ShowOnSchedule;
}

bool hasHoleText(const TSchedulePointer& e)
{
    for (const TSupplyListRecord& s : e.NewSupplyList)
        if (!s.SquareHoleStr_.isEmpty() || !s.RoundHoleStr_.isEmpty() || !s.OvalHoleStr.isEmpty())
            return true;
    return false;
}

QString supportText(const QString& support, bool bracket, int detail)
{
    QString text = TakeoffUtilities::StripSpaceCharacters(support);
    // A bracket carries its fixing detail number behind the marker: support "B2" with detail 4
    // gives "B2 ^*^4". Other supports print as their text alone.
    if (bracket)
        text += QStringLiteral(" ^*^") + Int_to_Str(detail);
    return text;
}

QString supportMeasure(const QString& support, bool bracket, int detail)
{
    const QString text = TakeoffUtilities::StripSpaceCharacters(support);
    if (bracket)
        return QStringLiteral("W") + Int_to_Str(detail) + QStringLiteral("^* ") + text;
    return QStringLiteral("W") + text;
}

int boldWidth(KXCanvas& canvas, const QString& text)
{
    const QFont kept = canvas.font();
    SetFontStyle(canvas, 0, true);
    const int w = GetMyTextWidth(canvas, text);
    canvas.setFont(kept);
    return w;
}

void rule(KXCanvas& canvas, int x1, int y1, int x2, int y2, int width)
{
    NewKelvraGraf::DrawLine(canvas, QPoint(x1, y1), QPoint(x2, y2), Qt::black, width, Qt::SolidLine);
}

// Where the printout stands: the nine columns, the options and the page.
struct Layout {
    bool together = false;
    bool actual = false;
    bool supports = false;
    bool notes = false;
    bool count = false;
    bool lengths = false;
    bool joists = false;
    bool screen = false;
    // Height of the letter H in the starting font. Gaps, margins and rule offsets are multiples or
    // fractions of it, so the table scales with the font.
    int H = 0;
    int rightEdge = 0;
    int tableTop = 0;
    // TopX and BotX are a column's left and right edges, TopY and BotY its current line. Columns
    // advance separately within an entry and are brought level by align().
    std::array<PrintLocRec, ColCount> col{};
    // Index 0 stands for note N1. notesBlock sets the marks while drawing, and generalNotesBox
    // prints the texts of the marked notes. A trial run marks only its own copy.
    std::array<bool, 5> noteUsed{};

    int lowest() const
    {
        int y = col[0].TopY;
        for (const PrintLocRec& c : col)
            y = std::max(y, c.TopY);
        return y;
    }
    void reset(int y)
    {
        for (PrintLocRec& c : col) {
            c.TopY = y;
            c.BotY = y;
        }
    }
    void align() { reset(lowest()); }
    int width(Col c) const { return col[c].BotX - col[c].TopX; }
    bool shown(Col c) const
    {
        switch (c) {
        case cMark:
        case cSize:
            return true;
        case cJoist:
            return joists;
        case cActual:
            return actual;
        case cSupply:
            return lengths;
        case cCount:
            return count;
        case cLeft:
        case cRight:
            return supports;
        case cNotes:
            return notes;
        default:
            return false;
        }
    }
};

// Draws the pieces of the table on the canvas it is given while moving the lines of the Layout it
// refers to. Bound to a copy of the Layout and given a trial canvas it measures; with the real
// ones it prints.
class SchedulePrinter {
public:
    SchedulePrinter(Layout& layout, QList<TSchedulePointer>& list) : L(layout), m_list(list) {}

    void text(KXCanvas& c, Col col, const QString& t)
    {
        // BotY is brought back to TopY before writing, as the location is reused line after line.
        // GotoTxy leaves TopY below the text, so a second call on the same column writes the next
        // line.
        PrintLocRec& loc = L.col[col];
        loc.BotY = loc.TopY;
        GotoTxy(c, loc, t);
    }
    void wrapped(KXCanvas& c, Col col, const QString& t, int width)
    {
        PrintLocRec& loc = L.col[col];
        // Line breaks in the text start new paragraphs, each wrapped to the width. The width is
        // kept at 1 or more, since a narrow column less its margin can come out below that.
        for (const QString& part : t.split(QStringLiteral("\r\n"))) {
            loc.BotY = loc.TopY;
            PrintNotes(part, true, c, std::max(1, width + 1), loc, u' ');
        }
    }
    // A rule under the current line: H / 4 below it, and H / 2 on.
    void ruleUnder(KXCanvas& c, int width)
    {
        // With H 40 and the lowest line at 400, the rule lies at 410 and the next text starts at
        // 420. Both offsets count from the old line, not from the rule.
        const int y = L.lowest() + L.H / 4;
        rule(c, L.col[cMark].TopX - L.H, y, L.rightEdge, y, width);
        L.reset(L.lowest() + L.H / 2);
    }

    void headings(KXCanvas& c)
    {
        const QFont kept = c.font();
        SetFontStyle(c, 0, true);
        // The first heading line holds the upper words JOIST, ACTUAL and SUPPLY. align() then puts
        // the columns on the second line, so one-word headings sit level with NUMBERS and LENGTH.
        L.reset(L.tableTop + L.H / 4);
        if (L.joists)
            text(c, cJoist, QStringLiteral("JOIST"));
        if (L.actual)
            text(c, cActual, QStringLiteral("ACTUAL"));
        if (L.lengths)
            text(c, cSupply, QStringLiteral("SUPPLY"));
        L.align();
        text(c, cMark, QStringLiteral("MARK"));
        text(c, cSize, QStringLiteral("SIZE"));
        if (L.joists)
            text(c, cJoist, QStringLiteral("NUMBERS"));
        if (L.actual)
            text(c, cActual, QStringLiteral("LENGTH"));
        if (L.lengths)
            text(c, cSupply, QStringLiteral("LENGTH"));
        if (L.count)
            text(c, cCount, QStringLiteral("COUNT"));
        if (L.supports) {
            text(c, cLeft, QStringLiteral("LEFT SUPPORT"));
            text(c, cRight, QStringLiteral("RIGHT SUPPORT"));
        }
        if (L.notes)
            text(c, cNotes, QStringLiteral("NOTES"));
        L.align();
        c.setFont(kept);
        ruleUnder(c, 4);
    }

    // The frame of the table from its top to the current line.
    int frame(KXCanvas& c)
    {
        // The frame can be drawn only after the rows, since its foot depends on the lowest line.
        // Each shown column after the mark gets a thin divider H to the left of its text, over the
        // full height of the table.
        const int bottom = L.lowest() + L.H / 4;
        const int left = L.col[cMark].TopX - L.H;
        rule(c, left, L.tableTop, L.rightEdge, L.tableTop, 4);
        rule(c, L.rightEdge, L.tableTop, L.rightEdge, bottom, 4);
        rule(c, L.rightEdge, bottom, left, bottom, 4);
        rule(c, left, bottom, left, L.tableTop, 4);
        for (int i = cSize; i < ColCount; ++i) {
            const Col col = static_cast<Col>(i);
            if (!L.shown(col))
                continue;
            const int x = L.col[col].TopX - L.H;
            rule(c, x, L.tableTop, x, bottom, 1);
        }
        return bottom;
    }

    void size(KXCanvas& c, const QString& sizeStr, const QString& treatment)
    {
        // Size "240x45" with treatment "H2" reads "240x45 H2" on one line; apart, the treatment
        // takes a second line of the size column. An empty treatment adds neither a blank nor a
        // line.
        if (L.together) {
            text(c, cSize, treatment.isEmpty() ? sizeStr : sizeStr + u' ' + treatment);
        } else {
            text(c, cSize, sizeStr);
            if (!treatment.isEmpty())
                text(c, cSize, treatment);
        }
    }

    void notesBlock(KXCanvas& c, const TSchedulePointer& e)
    {
        const int width = L.width(cNotes) - L.H;
        const QFont kept = c.font();
        if (e.HoleTooBig) {
            SetFontStyle(c, 0, true, false, true);
            wrapped(c, cNotes,
                    QStringLiteral("One or more penetrations were found to exceed maximum width allowable. Seek "
                                   "engineering advise about the suitability of the size specified."),
                    width);
            c.setFont(kept);
        }
        wrapped(c, cNotes, e.Description, width);
        if (!e.Description2.isEmpty())
            wrapped(c, cNotes, e.Description2, width);
        if (!e.Notes.isEmpty())
            wrapped(c, cNotes, QStringLiteral("NOTE : ") + e.Notes, width);
        // The flags sit in the order of the note texts, so index 4 is N5. Just a reference is
        // printed here; the recorded mark brings the full text into the box under the table.
        // Italics are carried over from the entry's own style.
        const bool show[5] = {e.ShowN1, e.ShowN2, e.ShowN3, e.ShowN4, e.ShowN5_};
        SetFontStyle(c, 0, true, false, c.font().italic());
        for (int i = 0; i < 5; ++i) {
            if (!show[i])
                continue;
            text(c, cNotes, QStringLiteral("General Note N") + Int_to_Str(i + 1));
            L.noteUsed[static_cast<size_t>(i)] = true;
        }
        c.setFont(kept);
    }

    void supplyLine(KXCanvas& c, const TSupplyListRecord& s)
    {
        const QColor keptColour = c.fontColor();
        if (L.lengths) {
            // Overridden order lengths turn red on screen only, and only while size and treatment
            // are on separate lines. The colour is put back before the count, so the rest of the
            // line keeps the usual one.
            if (L.screen && s.UseOverRideOrderLength_ && !L.together)
                c.setFontColor(Qt::red);
            if (L.actual)
                text(c, cActual, s.ActualLength1);
            text(c, cSupply, s.SupplyLength);
            c.setFontColor(keptColour);
        }
        if (L.count)
            text(c, cCount, Int_to_Str(s.Count));
        if (L.supports) {
            wrapped(c, cLeft, supportText(s.LHSupportStr_, s.LHIsBracket, s.LHFixingDetail_), L.width(cLeft) - L.H);
            wrapped(c, cRight, supportText(s.RHSupportStr, s.RHIsBracket, s.RHFixingDetail), L.width(cRight) - L.H);
        }
        if (L.joists)
            for (const QString& line : ScheduleJoistNumberLines(s.JoistNumbers))
                text(c, cJoist, line);
        // Supports and joist numbers can take several lines, so the next supply line starts below
        // the tallest of these columns. Size and notes are left out because they run down beside
        // the supply lines at their own pace; including them would push the second supply line
        // below a long note.
        int y = 0;
        for (int i = 0; i < ColCount; ++i)
            if (i != cSize && i != cNotes)
                y = std::max(y, L.col[static_cast<size_t>(i)].TopY);
        for (int i = 0; i < ColCount; ++i)
            if (i != cSize && i != cNotes) {
                L.col[static_cast<size_t>(i)].TopY = y;
                L.col[static_cast<size_t>(i)].BotY = y;
            }
    }

    void additionalLine(KXCanvas& c, const TAdditionalSupplyListRecord& a)
    {
        ruleUnder(c, 1);
        text(c, cMark, a.Add_Mark);
        size(c, a.Add_SizeStr, a.Add_LOSPString);
        if (L.lengths) {
            const QColor keptColour = c.fontColor();
            if (L.screen && a.Add_UseOverRideOrderLength && !L.together)
                c.setFontColor(Qt::red);
            if (L.actual)
                text(c, cActual, a.Add_ActualLength);
            text(c, cSupply, a.Add_SupplyLength_);
            c.setFontColor(keptColour);
        }
        if (L.count)
            text(c, cCount, a.Add_Count > 0 ? Int_to_Str(a.Add_Count) : QStringLiteral("-"));
        // the description and the supports go with the line whether or not
        // the count is shown, as an entry's own supply lines do
        if (L.notes && !a.Add_Description.isEmpty())
            wrapped(c, cNotes, a.Add_Description, L.width(cNotes) - L.H);
        if (L.supports) {
            wrapped(c, cLeft, supportText(a.Add_LHSupportStr, a.Add_LHIsBracket, a.Add_LHFixingDetail),
                    L.width(cLeft) - L.H);
            wrapped(c, cRight, supportText(a.Add_RHSupportStr, a.Add_RHIsBracket, a.Add_RHFixingDetail),
                    L.width(cRight) - L.H);
        }
        L.align();
    }

    void markAndSize(KXCanvas& c, const TSchedulePointer& e)
    {
        text(c, cMark, e.Mark);
        size(c, e.SizeStr, e.LOSPString);
    }

    // The whole entry from the current line, unpaged.
    void entry(KXCanvas& c, const TSchedulePointer& e)
    {
        // There are three outcomes, tested in this order: no size adopted, a size to print
        // (including one with holes too big, shown as an estimate), or a size that is not
        // suitable. Only the middle one prints supply and additional lines. The columns are level
        // again on return, which the paging code relies on when it takes the height.
        const QFont kept = c.font();
        SetFontStyle(c, 0, false, false, e.UnableToSpecifySize || e.HoleTooBig);
        text(c, cMark, e.Mark);
        if (e.UnableToSpecifySize) {
            text(c, cSize, QStringLiteral("No size adopted"));
            if (L.notes) {
                SetFontStyle(c, 0, true, false, true);
                wrapped(c, cNotes,
                        e.Mark + QStringLiteral(" has been found to support beams by other. Seek engineering "
                                                "advice about suitability of size specified."),
                        L.width(cNotes) - L.H);
            }
        } else if (e.HoleTooBig || e.SizeOK) {
            sizeWithEstimate(c, e);
            if (L.notes)
                notesBlock(c, e);
            for (const TSupplyListRecord& s : e.NewSupplyList)
                supplyLine(c, s);
            afterSupplyLines(c, e);
        } else {
            text(c, cSize, QStringLiteral("Size not suitable"));
            if (L.notes)
                wrapped(c, cNotes, QStringLiteral("Member not calculated or selected size was not suitable"),
                        L.width(cNotes) - L.H);
        }
        c.setFont(kept);
        L.align();
    }

    void sizeWithEstimate(KXCanvas& c, const TSchedulePointer& e)
    {
        size(c, e.SizeStr, e.LOSPString);
        if (e.HoleTooBig) {
            const QFont kept = c.font();
            SetFontStyle(c, 0, true, false, true);
            wrapped(c, cSize, QStringLiteral("Estimate only. Seek engineering advice."), L.width(cSize) - L.H);
            c.setFont(kept);
        }
    }

    void afterSupplyLines(KXCanvas& c, const TSchedulePointer& e)
    {
        // Additional members start below the whole entry, notes included, so their rules do not
        // cross a long note. They are set in the plain style even where the entry itself is
        // italic.
        L.col[cMark].TopY = std::max(L.col[cMark].TopY, L.col[cNotes].TopY);
        L.align();
        const QFont kept = c.font();
        SetFontStyle(c, 0, false);
        for (const TAdditionalSupplyListRecord& a : e.NewAdditionalList)
            additionalLine(c, a);
        c.setFont(kept);
    }

    Layout& L;
    QList<TSchedulePointer>& m_list;
};

// Column widths and edges (the contents of the floor widen them).
void setupColumns(Layout& L, KXCanvas& c, const QList<TSchedulePointer>& list, int floor, int numberOfFloors,
                  char destination, bool dxf, int pageWidth)
{
    // The trailing H in some of these strings adds a letter's width of spacing. The count column
    // is not measured here, since edges() takes its width from its heading alone.
    std::array<int, ColCount> w{};
    w[cMark] = boldWidth(c, QStringLiteral("MARK"));
    w[cSize] = boldWidth(c, QStringLiteral("SIZE"));
    w[cJoist] = std::max(boldWidth(c, QStringLiteral("JOIST")), boldWidth(c, QStringLiteral("NUMBERSH")));
    w[cActual] = std::max(boldWidth(c, QStringLiteral("LENGTHH")), boldWidth(c, QStringLiteral("ACTUALH")));
    w[cSupply] = std::max(boldWidth(c, QStringLiteral("LENGTHH")), boldWidth(c, QStringLiteral("SUPPLYH")));
    w[cLeft] = boldWidth(c, QStringLiteral("LEFT SUPPORTH"));
    w[cRight] = boldWidth(c, QStringLiteral("RIGHT SUPPORTH"));
    w[cNotes] = 0;
    bool anyNote = false;
    auto widen = [&](Col col, const QString& t) { w[col] = std::max(w[col], GetMyTextWidth(c, t)); };
    auto widenSize = [&](const QString& size, const QString& treatment) {
        if (L.together) {
            widen(cSize, size + u' ' + treatment);
        } else {
            widen(cSize, size);
            widen(cSize, treatment);
        }
    };
    for (const TSchedulePointer& e : list) {
        if ((numberOfFloors >= 2 && e.Floor != floor) || e.AnalyseLoadsOnly)
            continue;
        widen(cMark, e.Mark);
        widenSize(e.SizeStr, e.LOSPString);
        // a general note needs the column as much as a description does
        if (!e.Description.isEmpty() || !e.Description2.isEmpty() || !e.Notes.isEmpty() || e.ShowN1 ||
            e.ShowN2 || e.ShowN3 || e.ShowN4 || e.ShowN5_ || e.HoleTooBig || e.UnableToSpecifySize || !e.SizeOK)
            anyNote = true;
        widen(cNotes, QStringLiteral("General Note N1"));
        widen(cNotes, e.Description);
        widen(cNotes, e.Description2);
        if (!e.Notes.isEmpty())
            widen(cNotes, QStringLiteral("NOTE : ") + e.Notes);
        for (const TSupplyListRecord& s : e.NewSupplyList) {
            widen(cActual, s.ActualLength1);
            widen(cSupply, s.SupplyLength);
            widen(cLeft, supportMeasure(s.LHSupportStr_, s.LHIsBracket, s.LHFixingDetail_));
            widen(cRight, supportMeasure(s.RHSupportStr, s.RHIsBracket, s.RHFixingDetail));
            const QStringList lines = ScheduleJoistNumberLines(s.JoistNumbers);
            // A long list is printed three numbers to a line, so the lines are measured singly,
            // with two commas of slack. The unbroken string would make the column far too wide.
            if (lines.size() > 1)
                for (const QString& line : lines)
                    widen(cJoist, line + QStringLiteral(",,"));
            else
                widen(cJoist, s.JoistNumbers);
        }
        for (const TAdditionalSupplyListRecord& a : e.NewAdditionalList) {
            widen(cMark, a.Add_Mark);
            widenSize(a.Add_SizeStr, a.Add_LOSPString);
            widen(cActual, a.Add_ActualLength);
            widen(cSupply, a.Add_SupplyLength_);
            widen(cNotes, a.Add_Description);
            if (!a.Add_Description.isEmpty())
                anyNote = true;
            widen(cLeft, supportMeasure(a.Add_LHSupportStr, a.Add_LHIsBracket, a.Add_LHFixingDetail));
            widen(cRight, supportMeasure(a.Add_RHSupportStr, a.Add_RHIsBracket, a.Add_RHFixingDetail));
        }
    }
    w[cLeft] = std::min(w[cLeft], 2 * boldWidth(c, QStringLiteral("LEFT SUPPORTH")));
    w[cRight] = std::min(w[cRight], 2 * boldWidth(c, QStringLiteral("RIGHT SUPPORTH")));
    // When no entry needs a note, the column is dropped even though it was asked for. This has to
    // be settled before the edges are placed.
    L.notes = L.notes && anyNote;

    const int H = L.H;
    const int G = 2 * H;
    auto place = [&](Col col, int left, int width) {
        L.col[col].TopX = left;
        L.col[col].BotX = left + width;
    };
    auto edges = [&]() {
        // Columns are placed from left to right, each against the right edge of the one before. A
        // hidden column gets zero width there, so the chain holds for whatever set is shown. The
        // widths are read afresh on each run, which allows a second run after they change.
        place(cMark, G, w[cMark]);
        place(cSize, L.col[cMark].BotX + G, w[cSize]);
        if (L.joists)
            place(cJoist, L.col[cSize].BotX + G, w[cJoist]);
        else
            place(cJoist, L.col[cSize].BotX, 0);
        if (L.actual)
            place(cActual, L.col[cJoist].BotX + G, w[cActual]);
        else
            place(cActual, L.col[cJoist].BotX, 0);
        if (L.lengths)
            place(cSupply, L.col[cActual].BotX + G, w[cSupply]);
        else
            place(cSupply, L.col[cActual].BotX, 0);
        if (L.count) {
            place(cCount, L.col[cSupply].BotX + H, boldWidth(c, QStringLiteral("COUNTH")));
        } else {
            // Without a count column the supply column takes the extra gap itself. Its edge has
            // just been set anew above, so a second run of edges() does not add the gap twice.
            L.col[cSupply].BotX += H;
            place(cCount, L.col[cSupply].BotX, 0);
        }
        if (L.supports) {
            place(cLeft, L.col[cCount].BotX + H, w[cLeft]);
            place(cRight, L.col[cLeft].BotX + H, w[cRight]);
        } else {
            place(cLeft, L.col[cCount].BotX + H, 0);
            place(cRight, L.col[cLeft].TopX, 0);
        }
        int notesWidth = 0;
        bool limited = false;
        if (L.notes) {
            const int left = L.col[cRight].BotX + H;
            if (dxf) {
                notesWidth = w[cNotes] / 2;
            } else if (destination == 'P') {
                // the widest note fits the column less its margin H
                notesWidth = w[cNotes] + H;
                // With a page of 2000, H 20, left 1500 and a widest note of 600, the column wants
                // 620 but would end at 2120, beyond 1960. It is cut to 460 and the notes wrap.
                if (left + notesWidth > pageWidth - 2 * H) {
                    notesWidth = std::max(0, pageWidth - 2 * H - left);
                    limited = true;
                }
            } else if (L.together) {
                notesWidth = std::min(w[cNotes], 7 * GetMyTextWidth(c, QStringLiteral("NOTES")));
            } else {
                notesWidth = w[cNotes] / 2;
            }
            // a wrapped note still needs room for its longest word
            notesWidth = std::max(notesWidth, boldWidth(c, QStringLiteral("NOTESHH")));
        }
        place(cNotes, L.col[cRight].BotX + H, notesWidth);
        return limited;
    };
    const bool limited = edges();
    // When the page edge has cut the notes column to less than a fifth of the usable width, both
    // support columns get fixed widths and the edges are worked out again. With H 20 and a page of
    // 2000 the threshold is (2000 - 80) / 5 = 384.
    if (L.notes && limited && L.supports && L.width(cNotes) < (pageWidth - 4 * H) / 5) {
        w[cLeft] = boldWidth(c, QStringLiteral("LEFT SUPPORTWWWWW"));
        w[cRight] = boldWidth(c, QStringLiteral("RIGHT SUPPORTWWWW"));
        edges();
    }
    // The table ends at its last shown column. Notes and supports get H as a margin here; the
    // count and supply columns already include their own space.
    if (L.notes)
        L.rightEdge = L.col[cNotes].BotX + H;
    else if (L.supports)
        L.rightEdge = L.col[cRight].BotX + H;
    else if (L.count)
        L.rightEdge = L.col[cCount].BotX;
    else if (L.lengths)
        L.rightEdge = L.col[cSupply].BotX;
    else
        L.rightEdge = L.col[cSize].BotX + H;
}

// The title line at the location; gives the Y below it.
int title(KXCanvas& c, PrintLocRec& loc, int x, const QString& text)
{
    const QFont kept = c.font();
    SetFontStyle(c, 4, true, true);
    // The title is written through a copy of the location, so the indent applies to it alone and
    // loc keeps its left edge. Just the new line goes back to loc.
    PrintLocRec at = loc;
    at.TopX = x;
    at.BotY = at.TopY;
    GotoTxy(c, at, text);
    c.setFont(kept);
    loc.TopY = at.TopY;
    loc.BotY = at.TopY;
    return at.TopY;
}

int rowCount(const TSchedulePointer& e)
{
    // This is the weight used for splitting: an entry with two additional members counts three
    // rows, however many supply lines it has.
    return 1 + static_cast<int>(e.NewAdditionalList.size());
}

// The general notes box from the current line; gives the Y of its foot.
int generalNotesBox(KXCanvas& c, Layout& L)
{
    const int H = L.H;
    PrintLocRec label;
    PrintLocRec body;
    label.TopX = L.col[cMark].TopX;
    body.TopX = L.col[cSize].TopX;
    body.BotX = std::max(L.col[cJoist].BotX, L.col[cSize].BotX);
    const int bodyWidth = body.BotX - body.TopX;
    const int start = L.lowest() + H / 2;
    label.TopY = label.BotY = body.TopY = body.BotY = start;
    const int left = label.TopX - H;
    const int right = body.BotX + H;
    auto ruleAcross = [&](int width) {
        // The rule goes H / 2 below the longer of the two columns, and both resume H / 2 beneath
        // it. With H 40 and columns at 500 and 560, the rule is at 580 and text resumes at 600.
        // The rule's Y is returned for the upright lines.
        const int y = std::max(label.TopY, body.TopY) + H / 2;
        rule(c, left, y, right, y, width);
        label.TopY = label.BotY = body.TopY = body.BotY = y + H / 2;
        return y;
    };
    const QFont kept = c.font();
    const int top = ruleAcross(4);
    SetFontStyle(c, 0, true);
    GotoTxy(c, label, QStringLiteral("GENERAL NOTES"));
    c.setFont(kept);
    // the heading spans both columns; the divider starts under it
    const int dividerTop = ruleAcross(4);
    const QStringList& texts = ScheduleGeneralNotes();
    bool first = true;
    for (int i = 0; i < 5; ++i) {
        // Unused notes are skipped without renumbering: N5 alone still prints as N5, matching the
        // reference in the notes column.
        if (!L.noteUsed[static_cast<size_t>(i)])
            continue;
        if (!first)
            ruleAcross(1);
        first = false;
        GotoTxy(c, label, QStringLiteral("N") + Int_to_Str(i + 1));
        for (const QString& part : texts.at(i).split(QStringLiteral("\r\n"))) {
            body.BotY = body.TopY;
            PrintNotes(part, true, c, std::max(1, bodyWidth), body, u' ');
        }
    }
    const int bottom = ruleAcross(4);
    rule(c, left, top, left, bottom, 4);
    rule(c, right, top, right, bottom, 4);
    rule(c, body.TopX - H, dividerTop, body.TopX - H, bottom, 4);
    c.setPen(QPen(c.pen().color(), 1));
    return std::max(label.TopY, body.TopY);
}

} // namespace

const QStringList& ScheduleGeneralNotes()
{
    // Entry i is the text of note N(i + 1), so the order and the count of five must match the
    // flags in notesBlock and the marks in Layout. The list is built once and handed out by
    // reference.
    static const QStringList notes = {
        QStringLiteral("Size specified has been designed by Lumora Engineers"),
        QStringLiteral("This member has been read from the engineering plans and has been assessed as being "
                       "reasonable for the application BUT has not actually been structurally re-designed by the "
                       "Lumora Design Centre. The actual beam type and size on this Lumora layout may however be a "
                       "substituted Lumora EWP product of equivalent strength and stiffness. No responsibility "
                       "whatsoever will be taken for the original engineering design."),
        QStringLiteral("Size specified has not been designed by LUMORA. This size is to be verified by the Designer "
                       "or suitably qualifed person.\r\nLength shown is an estimate only. Length is to be verified "
                       "by Designer/Builder before ordering."),
        QStringLiteral("This size is not supplied as part of this order."),
        QStringLiteral("One or more members have penetrations. Refer to the Hole Cutting Schedule for details of "
                       "penetration locations."),
    };
    return notes;
}

QStringList ScheduleJoistNumberLines(const QString& Numbers)
{
    // "1 2 3 4 5 6 7" gives "1,2,3,", "4,5,6," and "7". Repeated blanks are dropped, and an empty
    // text gives no lines. The line-end commas are added afterwards, so the last line has none.
    const QStringList numbers = Numbers.split(u' ', Qt::SkipEmptyParts);
    QStringList lines;
    for (qsizetype i = 0; i < numbers.size(); i += 3)
        lines.append(numbers.mid(i, 3).join(u','));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        lines[i] += u',';
    return lines;
}

QList<qsizetype> ScheduleSplitEntries(const QList<TSchedulePointer>& List, int CurrFloor, bool FirstHalf)
{
    int rows = 0;
    for (const TSchedulePointer& e : List)
        if (printed(e, CurrFloor))
            rows += rowCount(e);
    // Entries go to the first part until it holds at least half of the rows, and no entry is
    // divided. Entries of 3, 2 and 2 rows make 7 and half is 3, so the first entry fills part one
    // and the others go to part two. A lone entry goes to part one and leaves part two empty.
    const int half = rows / 2;
    QList<qsizetype> first;
    QList<qsizetype> second;
    int row = 0;
    bool inFirst = true;
    for (qsizetype i = 0; i < List.size(); ++i) {
        if (!printed(List.at(i), CurrFloor))
            continue;
        if (inFirst) {
            first.append(i);
            row += rowCount(List.at(i));
            if (row >= half)
                inFirst = false;
        } else {
            second.append(i);
        }
    }
    return FirstHalf ? first : second;
}

bool DisplaySchedule(KXCanvas& Canvas, KXCanvas* DXFCanvas, KXPdfDocument* PDF, int& Height, int& Width,
                     int CurrFloor, int NumberOfFloors, QList<TSchedulePointer>& List,
                     bool ShowSizeAndTreatmentTogether, bool ShowActualLength, bool ShowSupports, bool ShowNotesColumn,
                     bool Compact, bool ShowCount, bool RecordSelectRects, bool ShowLengths, bool ShowJoistNumbers,
                     bool SplitInTwo, bool FirstHalf, char Destination, int PageNumber, int StartY,
                     TKELVRAPrinter* Printer, const QString& SystemPath, const TLumoraClientdata* ClientData,
                     const TLumoraSystemData* SystemData, const TTakeoffData* TakeoffData, TselectRectList& SelectRects,
                     PrintLocRec& PageArea)
{
    // A floor with nothing to show gives false before anything is drawn or changed. A job of one
    // floor needs just a list that is not empty; otherwise the floor must have an entry without
    // AnalyseLoadsOnly.
    bool something = false;
    if (NumberOfFloors < 2)
        something = !List.isEmpty();
    else
        something = std::any_of(List.cbegin(), List.cend(), [CurrFloor](const TSchedulePointer& e) {
            return e.Floor == CurrFloor && !e.AnalyseLoadsOnly;
        });
    if (!something)
        return false;

    TakeOffPrintUnitPages::PrinterInstalled installed(Printer);
    // A DXF canvas wins over a PDF, and a PDF over the canvas passed in. Measuring below uses this
    // same canvas, since text widths can differ between them.
    KXCanvas& out = DXFCanvas ? *DXFCanvas : (PDF ? PDF->canvas() : Canvas);
    const QFont keptFont = out.font();
    const QPen keptPen = out.pen();
    const Qt::BrushStyle keptBrush = out.brushStyle();
    out.setBrushStyle(Qt::NoBrush);
    if (RecordSelectRects)
        NewKelvraGraf::DisposeRectData(SelectRects);

    // A DXF drawing is one unbroken sheet, so 'P' with a DXF canvas gets no border and no page
    // breaks.
    const bool paged = Destination == 'P' && !DXFCanvas;
    // This has to come before setupColumns, which keeps the notes column when ShowN5_ is set. The
    // flag is written to the caller's list and stays set there.
    for (TSchedulePointer& e : List)
        if (hasHoleText(e))
            e.ShowN5_ = true;

    Layout L;
    L.together = ShowSizeAndTreatmentTogether;
    L.lengths = ShowLengths;
    L.actual = ShowActualLength && ShowLengths;
    L.supports = ShowSupports;
    L.notes = ShowNotesColumn;
    L.count = ShowCount;
    L.joists = ShowJoistNumbers;
    L.screen = Destination == 'S';
    L.H = GetMyTextHeight(out, QStringLiteral("H"));
    const int H = L.H;

    PrintLocRec titleLoc;
    if (paged) {
        PageArea = PrintOutBorder(Printer, PDF, &out, 0, 0, PageNumber, SystemPath, ClientData, SystemData);
        titleLoc.TopX = PageArea.TopX;
        titleLoc.TopY = PageArea.TopY;
        titleLoc.BotX = PageArea.BotX;
    } else if (Destination == 'P') {
        PageArea = PrintLocRec{};
        PageArea.TopY = StartY;
        titleLoc.TopY = StartY;
    } else {
        titleLoc.BotX = Width;
    }
    const int pageWidth = Destination == 'P' && Width <= 0 ? PageArea.BotX : Width;
    setupColumns(L, out, List, CurrFloor, NumberOfFloors, Destination, DXFCanvas != nullptr, pageWidth);

    const bool anyShown = ShowNotesColumn || ShowSupports || ShowCount || ShowLengths;
    const int titleX = (anyShown ? 6 : 2) * H;
    QString titleText = QStringLiteral("MEMBER SCHEDULE");
    if (SplitInTwo)
        titleText += FirstHalf ? QStringLiteral(" (Part I)") : QStringLiteral(" (Part II)");
    const QString level = TakeOffPrintUnitPages::LevelText(CurrFloor, TakeoffData, true);

    // title and headings of a page from the location's line
    auto pageHead = [&](KXCanvas& c, Layout& layout, PrintLocRec& loc, const QString& heading, bool blank) {
        // The Layout is a parameter so that a trial can run on a copy. The table's top is set H
        // below the title before the headings are drawn, because they take their first line from
        // it.
        if (blank) {
            loc.BotY = loc.TopY;
            GotoTxy(c, loc, QString());
        }
        layout.tableTop = title(c, loc, titleX, heading + level) + H;
        SchedulePrinter(layout, List).headings(c);
    };
    pageHead(out, L, titleLoc, titleText, !Compact);

    // where rows start on a fresh page
    int freshTop = 0;
    if (paged) {
        // Later pages open with a blank line and the short heading, while Compact drops the blank
        // on the first page. Their first row line is therefore measured separately.
        TrialCanvas trial(out);
        Layout copy = L;
        PrintLocRec loc;
        loc.TopY = PageArea.TopY;
        pageHead(trial, copy, loc, QStringLiteral("MEMBER SCHEDULE"), true);
        freshTop = copy.lowest();
    }
    // Rows must end above this line. It is taken from the first page, serves the later ones too
    // and is used only when paging.
    const int limit = PageArea.BotY - H;
    bool stopped = false;

    SchedulePrinter P(L, List);
    auto newPage = [&]() {
        // The frame closes the part of the table on the page being left, so it comes before the
        // page change. On failure, stopped is set and the callers return without drawing more
        // rows. On success the headings are repeated and L stands at the first row line.
        P.frame(out);
        if (!TakeOffPrintUnitPages::StartNextPage(PDF, SystemData, NewSchedulePageFailed)) {
            stopped = true;
            return false;
        }
        out.setBrushStyle(Qt::NoBrush);
        PageArea = PrintOutBorder(Printer, PDF, &out, 0, 0, PageNumber, SystemPath, ClientData, SystemData);
        PrintLocRec loc;
        loc.TopX = PageArea.TopX;
        loc.TopY = PageArea.TopY;
        loc.BotX = PageArea.BotX;
        pageHead(out, L, loc, QStringLiteral("MEMBER SCHEDULE"), true);
        return true;
    };

    // an entry taller than a page, broken inside
    auto entryAcrossPages = [&](const TSchedulePointer& e) {
        const QFont kept = out.font();
        SetFontStyle(out, 0, false, false, e.UnableToSpecifySize || e.HoleTooBig);
        if (e.UnableToSpecifySize || !(e.HoleTooBig || e.SizeOK)) {
            // no supply lines to break between
            P.entry(out, e);
            out.setFont(kept);
            return;
        }
        P.text(out, cMark, e.Mark);
        P.sizeWithEstimate(out, e);
        bool notesPending = false;
        // The notes are tried on a copy first. If they would reach the limit they wait for the
        // next page, while supply lines can still fill this one.
        if (L.notes) {
            TrialCanvas trial(out);
            Layout copy = L;
            SchedulePrinter(copy, List).notesBlock(trial, e);
            if (copy.col[cNotes].TopY < limit)
                P.notesBlock(out, e);
            else
                notesPending = true;
        }
        auto breakPage = [&]() {
            // The new page repeats the notes, mark and size, so the continued lines can be read
            // without the page before. Repeating the notes also settles a block still pending.
            if (!newPage())
                return false;
            SetFontStyle(out, 0, false, false, e.UnableToSpecifySize || e.HoleTooBig);
            if (L.notes)
                P.notesBlock(out, e);
            notesPending = false;
            P.markAndSize(out, e);
            return true;
        };
        for (const TSupplyListRecord& s : e.NewSupplyList) {
            TrialCanvas trial(out);
            Layout copy = L;
            SchedulePrinter(copy, List).supplyLine(trial, s);
            // A supply line is measured and moved whole. If the next page cannot be started,
            // stopped is already set and the entry loop ends.
            if (copy.lowest() >= limit && !breakPage())
                return;
            P.supplyLine(out, s);
        }
        // a notes block that found no room and no break: the top of the
        // entry's next page takes it
        if (notesPending && !breakPage())
            return;
        L.col[cMark].TopY = std::max(L.col[cMark].TopY, L.col[cNotes].TopY);
        L.align();
        SetFontStyle(out, 0, false);
        for (const TAdditionalSupplyListRecord& a : e.NewAdditionalList) {
            TrialCanvas trial(out);
            Layout copy = L;
            SchedulePrinter(copy, List).additionalLine(trial, a);
            // Additional members bring their own mark and size, so a plain new page is enough and
            // the entry's own cells are not repeated.
            if (copy.lowest() >= limit && !newPage())
                return;
            P.additionalLine(out, a);
        }
        out.setFont(kept);
        L.align();
    };

    QList<qsizetype> entries;
    if (SplitInTwo) {
        entries = ScheduleSplitEntries(List, CurrFloor, FirstHalf);
    } else {
        for (qsizetype i = 0; i < List.size(); ++i)
            if (printed(List.at(i), CurrFloor))
                entries.append(i);
    }
    // Select rectangles are numbered from 1 at the first printed entry: with that at list index 2,
    // the entry at index 4 gets 3. Numbers follow list positions, so an entry left out in between
    // still uses one up.
    const qsizetype startEntry = entries.isEmpty() ? 0 : entries.first();
    bool firstOnPage = true;
    for (const qsizetype index : entries) {
        const TSchedulePointer& e = List.at(index);
        bool across = false;
        if (paged) {
            TrialCanvas trial(out);
            Layout copy = L;
            SchedulePrinter T(copy, List);
            // The rule above the row takes room here, so the trial includes it. The height is
            // measured from below it, because the first row of a fresh page has no such rule.
            if (!firstOnPage)
                T.ruleUnder(trial, 1);
            const int top = copy.lowest();
            T.entry(trial, e);
            const int bottom = copy.lowest();
            if (bottom >= limit) {
                // With the limit at 2000 and freshTop 300, an entry from 1800 to 2300 is 500 high
                // and would end at 800 on a new page, so it moves there whole. One 1900 high would
                // end at 2200 and is broken across pages instead.
                if (freshTop + (bottom - top) < limit) {
                    if (!newPage())
                        break;
                    firstOnPage = true;
                } else {
                    across = true;
                }
            }
        }
        if (!firstOnPage)
            P.ruleUnder(out, 1);
        firstOnPage = false;
        if (across) {
            entryAcrossPages(e);
            if (stopped)
                break;
            continue;
        }
        // This is read after the rule is drawn, so the select rectangle starts at the entry's own
        // first line.
        const int rowTop = L.lowest();
        P.entry(out, e);
        if (RecordSelectRects) {
            TRect r;
            r.Left = L.col[cMark].TopX;
            r.Top = rowTop;
            r.Right = std::max(L.col[cNotes].BotX, L.col[cRight].BotX);
            r.Bottom = L.lowest();
            NewKelvraGraf::AddSelectRectData(r, static_cast<int>(index - startEntry + 1), QString(), SelectRects);
        }
    }

    int bottom = 0;
    // After a failed page change inside the rows, newPage has already framed the page, so the
    // frame is not drawn again.
    if (!stopped) {
        bottom = P.frame(out);
        L.reset(bottom);
        if (std::any_of(L.noteUsed.cbegin(), L.noteUsed.cend(), [](bool used) { return used; })) {
            if (paged) {
                TrialCanvas trial(out);
                Layout copy = L;
                // The box is kept whole and moves to the next page when its trial reaches the
                // limit. StartNextPage is called directly because newPage would frame the finished
                // table again and repeat the headings.
                if (generalNotesBox(trial, copy) >= limit) {
                    if (TakeOffPrintUnitPages::StartNextPage(PDF, SystemData, NewSchedulePageFailed)) {
                        out.setBrushStyle(Qt::NoBrush);
                        PageArea =
                            PrintOutBorder(Printer, PDF, &out, 0, 0, PageNumber, SystemPath, ClientData, SystemData);
                        PrintLocRec loc;
                        loc.TopY = PageArea.TopY;
                        GotoTxy(out, loc, QString());
                        L.reset(loc.TopY);
                    } else {
                        stopped = true;
                    }
                }
            }
            if (!stopped)
                bottom = generalNotesBox(out, L);
        }
    }

    // On screen the caller gets the drawing's size, with a margin unless Compact. A DXF caller
    // gets just the foot, and on paper both values stay as they were.
    if (Destination == 'S') {
        Height = bottom + (Compact ? 0 : H);
        Width = L.rightEdge + (Compact ? 0 : 3 * H);
    } else if (DXFCanvas) {
        Height = bottom;
    }
    out.setFont(keptFont);
    out.setPen(keptPen);
    out.setBrushStyle(keptBrush);
    return !stopped;
}

} // namespace TakeOffPrintUnit
