/*
 * Draws the take-off legends, each a ruled table sized from its own texts. The legends first
 * gather rows from TTakeoffData, mostly by moving its "current item" and reading getters, then
 * measure the texts, place the columns and draw rows downwards; the outer frame or side rules come
 * last, once the height is known. Area links the legends: its top and edges place a table, and a
 * drawn table writes a new BotX back. Texts go through textAt or notesAt, which return the Y
 * below, so the tallest cell sets the row height. The caller's font is put back after drawing.
 */
#include "printouts/TakeOffPrintUnit.h"

#include "core/print/KXCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/text/KelvraCompString.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffLookups.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <algorithm>

using KelvraCompString::Int_to_Str;
using KelvraCompString::Real_to_str;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;
using NewKelvraGraf::PrintNotes;

namespace TakeOffPrintUnit {

namespace {

// A column of a table: its left and right edges.
struct Column {
    int left = 0;
    int right = 0;
    int width() const { return right - left; }
};

void setBold(KXCanvas& canvas, bool bold)
{
    QFont f = canvas.font();
    f.setBold(bold);
    canvas.setFont(f);
}

// Headings are drawn bold and bold text can be wider, so a column measured in the normal weight
// could be too narrow for its heading. The earlier weight is put back afterwards.
int boldWidth(KXCanvas& canvas, const QString& text)
{
    const bool was = canvas.font().bold();
    setBold(canvas, true);
    const int w = GetMyTextWidth(canvas, text);
    setBold(canvas, was);
    return w;
}

// Starts from a minimum, usually the heading's width, so an empty list still gives a column that
// holds its heading. Calls can be nested to size one column for two lists.
int widest(const KXCanvas& canvas, const QStringList& texts, int from = 0)
{
    int w = from;
    for (const QString& t : texts)
        w = std::max(w, GetMyTextWidth(canvas, t));
    return w;
}

void line(KXCanvas& canvas, int x1, int y1, int x2, int y2, int width)
{
    NewKelvraGraf::DrawLine(canvas, QPoint(x1, y1), QPoint(x2, y2), Qt::black, width, Qt::SolidLine);
}

// One text at (x, y); gives the Y below it.
int textAt(KXCanvas& canvas, int x, int y, const QString& text, bool bold = false,
           const QString& align = QString(), int* right = nullptr)
{
    setBold(canvas, bold);
    PrintLocRec loc;
    loc.TopX = x;
    loc.TopY = y;
    loc.BotY = y;
    loc.BotX = x;
    const int next = GotoTxy(canvas, loc, text, align);
    if (right)
        *right = loc.BotX;
    // The canvas is left not bold whatever it was before, so a caller that wants bold has to ask
    // for it with each text.
    setBold(canvas, false);
    return next;
}

// A text wrapped to the column; gives the Y below it. A text exactly as
// wide as the column fits it: the columns are sized to their widest text.
int notesAt(KXCanvas& canvas, const Column& c, int y, const QString& text)
{
    // PrintNotes moves loc.TopY down as it writes, and that is read back as the result. The limits
    // keep the wrap width at 1 or more for an empty column and the returned Y no higher than the
    // one passed in.
    PrintLocRec loc;
    loc.TopX = c.left;
    loc.TopY = y;
    loc.BotY = y;
    PrintNotes(text, true, canvas, std::max(1, c.width() + 1), loc, u' ');
    return std::max(y, loc.TopY);
}

// The wall and footing legends reach paper and PDF pages, not a DXF drawing.
bool drawsTables(const KXCanvas* canvas)
{
    // A null canvas counts as "no tables", which lets ShowWallLegend be called without one.
    return canvas && canvas->target() != KXCanvas::Target::Dxf;
}

// One row of the load table. The same number of decimals is passed to Real_to_str twice, and the
// label has to contain the '=' on which the rows are aligned.
struct LoadLine {
    const char* label;
    Variables load;
    int decimals;
    const char* unit;
};

} // namespace

// Loc is both input and result. On entry it gives the top edge and, with RightAlign, the right
// edge; on return it is the box that was drawn, or a default record if there are no loads to show.
void ShowLoadTable(KXCanvas& Canvas, MaterialCodeTypeSet mct, bool RightAlign, const TTakeoffData& TakeoffData,
                   PrintLocRec& Loc)
{
    // kg/m^2: the 2 raised
    const NewKelvraGraf::RaisedSuperscripts raised;
    // Rows print in this order, and the first one with a value sets the position of the '=' for
    // the rest.
    static const LoadLine table[] = {
        {"Roof Dead Load = ", rdl, 0, "kg/m^2"},
        {"Alternative Roof Dead Load = ", r2dl, 0, "kg/m^2"},
        {"Ceiling Dead Load = ", cdl, 0, "kg/m^2"},
        {"Upper Floor Dead Load = ", ufdl, 0, "kg/m^2"},
        {"Lower Floor Dead Load = ", lfdl, 0, "kg/m^2"},
        {"Wall Dead Load = ", wdl, 0, "kg/m^2"},
        {"Floor Live Load = ", fll, 1, "kPa"},
        {"Floor Point Live Load = ", FPL, 1, "kN"},
        {"Balcony Dead Load = ", bdl, 0, "kg/m^2"},
        {"Balcony Live Load = ", bll, 1, "kPa"},
    };
    QStringList lines;
    for (const LoadLine& l : table) {
        const double value = TakeoffData.GetDefaultLoad_(l.load);
        if (value == 0.0)
            continue;
        // The alternative roof load is listed only when it differs from the main one: 40 and 40
        // give one line, 40 and 60 give two.
        if (l.load == r2dl && value == TakeoffData.GetDefaultLoad_(rdl))
            continue;
        lines << QLatin1String(l.label) + Real_to_str(value, 0.0, l.decimals, l.decimals).trimmed() + u' ' +
                     QLatin1String(l.unit);
    }
    // The wind speed is not looked at yet, so a job with a wind speed but no loads draws no box at
    // all.
    if (lines.isEmpty()) {
        Loc = PrintLocRec{};
        return;
    }
    const QFont saved = Canvas.font();
    const int w = GetMyTextWidth(Canvas, QStringLiteral("W"));
    const int m = widest(Canvas, lines);
    PrintLocRec T;
    if (RightAlign) {
        T.TopX = Loc.BotX - m - w;
    } else {
        T.TopX = w;
        T.BotX = m + w;
    }
    T.TopY = Loc.TopY + w / 4;
    setBold(Canvas, true);
    GotoTxy(Canvas, T, QStringLiteral("Loads adopted for design"));
    setBold(Canvas, false);
    // GotoTxy has moved T.TopY below the heading. The rule goes a quarter of a W under it and the
    // first load half a W under it, so the rule lies midway in the gap.
    const int ruleY = T.TopY + w / 4;
    T.TopY += w / 2;
    T.BotY = T.TopY;

    int lastX = 0;
    int column = 0;
    int leftmost = T.TopX;
    for (int i = 0; i < lines.size(); ++i) {
        PrintLocRec at = T;
        const QString label = lines.at(i).left(lines.at(i).indexOf(u'=')).trimmed() + u' ';
        if (i == 0) {
            at.TopX = (RightAlign ? Loc.BotX : T.BotX) - GetMyTextWidth(Canvas, lines.at(i)) - (RightAlign ? w : 0);
            column = at.TopX + GetMyTextWidth(Canvas, label);
        }
        // a label longer than the first line's reaches further left than
        // the widest line: the box takes it in
        leftmost = std::min(leftmost, column - GetMyTextWidth(Canvas, label));
        lastX = at.TopX;
        GotoTxy(Canvas, at, lines.at(i), i == 0 ? QStringLiteral("|=") : QStringLiteral("="));
        T.TopY = at.TopY;
        T.BotY = at.BotY;
        T.BotX = std::max(T.BotX, at.BotX);
    }
    // The wind text has no '=' to align on, so it starts at the X kept from the last load line. It
    // also widens and deepens the box where needed.
    if (TakeoffData.GetWindSpeedUltimate() != 0.0) {
        PrintLocRec at = T;
        at.TopX = lastX;
        GotoTxy(Canvas, at,
                TakeOffLookups::GetWindSpeedString(TakeoffData.GetCyclonic(), mct,
                                                   TakeoffData.GetWindSpeedUltimate()));
        T.TopY = at.TopY;
        T.BotY = at.BotY;
        T.BotX = std::max(T.BotX, at.BotX);
    }
    // From here T stops being a text position and becomes the outer box, with one W of margin on
    // both sides. The rules below and the caller's Loc both use it in that sense.
    T.TopY += w / 4;
    T.TopX = leftmost - w;
    T.BotX += w;
    line(Canvas, T.TopX, Loc.TopY, T.BotX, Loc.TopY, 4);
    line(Canvas, T.BotX, Loc.TopY, T.BotX, T.TopY, 4);
    line(Canvas, T.BotX, T.TopY, T.TopX, T.TopY, 4);
    line(Canvas, T.TopX, T.TopY, T.TopX, Loc.TopY, 4);
    line(Canvas, T.TopX, ruleY, T.BotX, ruleY, 4);
    Canvas.setFont(saved);
    Loc = T;
}

// Area.BotX equal to Area.TopX means "build to the right from TopX"; otherwise the table is set
// against the right edge BotX. If the floor has no joist area, Area and Bottom are left as they
// were.
void ShowJoistLegend(MaterialCodeTypeSet mct, KXCanvas& Canvas, PrintLocRec& Area, TTakeoffData& TakeoffData,
                     int Floor, const QString& SystemPath, int& Bottom)
{
    TTakeJoistData& joists = TakeoffData.GetJoistData();
    if (!joists.SetJoistAreaToStart(Floor))
        return;
    // a roof level's pitch: its degree sign raised
    const NewKelvraGraf::RaisedSuperscripts raised;
    const bool floorLevel = TakeoffData.GetFloorPlan(Floor);
    struct Row {
        QString mark;
        QString material;
        QString spacing;
        QString pitch;
    };
    QList<Row> rows;
    do {
        // Reads whichever joist is current, so it must be called before SetNextJoist moves on. The
        // count is a parameter because the "-DJ" row shows the same joist with another number of
        // members.
        auto size = [&](int count) {
            QString s = TakeoffUtilities::SetSizeStr(mct, joists.GetJoistMaterial(), joists.GetJoistDepth(),
                                                     joists.GetJoistWidth(), joists.GetJoistGrade(), SystemPath,
                                                     count);
            if (joists.GetLOSPTreaded())
                s += u' ' + TakeoffUtilities::GetLOSPString(joists.GetLOSPTreaded(), joists.GetTreatmentClass());
            return s;
        };
        Row r;
        r.mark = joists.GetJoistMark();
        r.material = size(joists.GetJoistNumberOf());
        r.spacing = Int_to_Str(joists.GetJoistSpacing());
        if (!floorLevel)
            r.pitch = Real_to_str(joists.GetJoistPitch(), 0.0, 1, 1);
        rows.append(r);
        if (joists.SetAdditionalJoistToStart()) {
            do {
                // The first additional entry with more than one member gives the single "-DJ" row
                // of this joist: counts 1, 2, 3 under mark J1 add one row J1-DJ sized for 2. Its
                // spacing stays empty, which later keeps "c/c" out of its text.
                if (joists.GetAdditionalJoistInfoNumberOf() > 1) {
                    rows.append(Row{r.mark + QStringLiteral("-DJ"), size(joists.GetAdditionalJoistInfoNumberOf()),
                                    QString(), QString()});
                    break;
                }
            } while (joists.SetNextAdditionalJoist());
        }
    } while (joists.SetNextJoist());

    // Sorts by mark, swapping when CompareTwoMarks returns true for the earlier and later row.
    // Whole rows are swapped so that material, spacing and pitch stay with their mark; the
    // separate text lists are built only afterwards.
    for (qsizetype i = 0; i < rows.size(); ++i)
        for (qsizetype j = i + 1; j < rows.size(); ++j)
            if (KelvraCompString::CompareTwoMarks(rows.at(i).mark, rows.at(j).mark))
                rows.swapItemsAt(i, j);

    QStringList marks;
    QStringList materials;
    for (const Row& r : rows) {
        marks << r.mark;
        // A floor joist reads like "... at 450 c/c". On a roof level the pitch follows, as in "...
        // at 600 c/c, 22.5^0", where the raised 0 serves as the degree sign.
        if (r.spacing.isEmpty())
            materials << r.material;
        else if (floorLevel)
            materials << r.material + QStringLiteral(" at ") + r.spacing + QStringLiteral(" c/c");
        else
            materials << r.material + QStringLiteral(" at ") + r.spacing + QStringLiteral(" c/c, ") + r.pitch +
                             QStringLiteral("^0");
    }
    const QFont saved = Canvas.font();
    // Rows are drawn in the normal weight, so they must be measured in it too, whatever weight the
    // caller had set.
    setBold(Canvas, false);
    const int h = GetMyTextHeight(Canvas, QStringLiteral("H"));
    const int w = GetMyTextWidth(Canvas, QStringLiteral("W"));
    const QString heading = floorLevel ? QStringLiteral("MATERIAL & SPACING") : QStringLiteral("MATERIAL, SPACING & PITCH");
    const int K = widest(Canvas, marks, boldWidth(Canvas, QStringLiteral("MARK")));
    const int M = widest(Canvas, materials, boldWidth(Canvas, heading));
    Column c1;
    Column c2;
    // With TopX = BotX = 100, w = 10, K = 40 and M = 200, the marks take 110 to 150 and the
    // materials 170 to 370. The frame then runs from 100 to 380 with the divider at 160.
    if (Area.BotX == Area.TopX) {
        c1 = {Area.TopX + w, Area.TopX + w + K};
        c2 = {Area.TopX + K + 3 * w, Area.TopX + K + 3 * w + M};
    } else {
        c2 = {Area.BotX - 3 * w - M, Area.BotX - 2 * w};
        // Marks get at most a sixth of the area's width, and longer ones wrap in notesAt. The
        // material text is not wrapped, so its column keeps the full width.
        const int c1Width = std::min(K, (Area.BotX - Area.TopX) / 6);
        c1 = {c2.left - 2 * w - c1Width, c2.left - 2 * w};
    }
    int y = Area.TopY + h / 4;
    const int below = std::max(textAt(Canvas, c1.left, y, QStringLiteral("MARK"), true),
                               textAt(Canvas, c2.left, y, heading, true));
    y = below + h / 4;
    line(Canvas, c1.left - w, y, c2.right + w, y, 4);
    y += h / 4;
    for (int i = 0; i < rows.size(); ++i) {
        const int afterMaterial = textAt(Canvas, c2.left, y, materials.at(i));
        const int afterMark = notesAt(Canvas, c1, y, marks.at(i));
        y = std::max(afterMaterial, afterMark) + h / 4;
        // No thin rule after the last row: the frame's bottom edge is drawn at that same Y.
        if (i + 1 < rows.size()) {
            line(Canvas, c1.left - w, y, c2.right + w, y, 1);
            y += h / 4;
        }
    }
    line(Canvas, c1.left - w, Area.TopY, c2.right + w, Area.TopY, 4);
    line(Canvas, c2.right + w, Area.TopY, c2.right + w, y, 4);
    line(Canvas, c2.right + w, y, c1.left - w, y, 4);
    line(Canvas, c1.left - w, y, c1.left - w, Area.TopY, 4);
    line(Canvas, c2.left - w, Area.TopY, c2.left - w, y, 4);
    Canvas.setFont(saved);

    // Hands back the outer edge on the side where the table grew: its right edge when built from
    // TopX, its left edge when set against BotX. The test has to read the old BotX, so nothing may
    // change it earlier.
    Area.BotX = Area.BotX == Area.TopX ? c2.right + w : c1.left - w;
    Bottom = std::max(Area.TopY, y);
    Area.TopY += 2 * w;
}

// Works on its own copy, so the caller's order is kept. 5, 1, 2, 3 gives "W1..3 W5". A repeated
// number ends the run, so 2, 2, 3 gives "W2 W2..3"; an empty list gives an empty text.
QString WallNumberRuns(QList<int> Numbers)
{
    std::sort(Numbers.begin(), Numbers.end());
    QStringList runs;
    for (qsizetype i = 0; i < Numbers.size();) {
        qsizetype j = i;
        while (j + 1 < Numbers.size() && Numbers.at(j + 1) == Numbers.at(j) + 1)
            ++j;
        QString run = QStringLiteral("W") + Int_to_Str(Numbers.at(i));
        if (j > i)
            run += QStringLiteral("..") + Int_to_Str(Numbers.at(j));
        runs << run;
        i = j + 1;
    }
    return runs.join(u' ');
}

// Without WallMarks this numbers the floor's walls and stores the numbers in the wall data; with
// WallMarks it only reads the numbers of the listed walls. Canvas may be null, which does the
// numbering and draws nothing.
void ShowWallLegend(KXCanvas* Canvas, const QStringList* WallMarks, PrintLocRec& Area, TTakeoffData& TakeoffData,
                    int Floor, PrintLocRec& WallLegendLoc)
{
    // Set before any return, so a caller that gets no table still receives the incoming area.
    WallLegendLoc = Area;
    TTakeoffWallData& walls = TakeoffData.GetTakeoffWallData();
    struct Entry {
        QString numbers;
        QString type;
        QString grade;
        QList<int> numberList;
    };
    QList<Entry> entries;
    auto field = [](const QString& text, int n) { return KelvraCompString::ExtractCommaWord(text, n); };

    if (!WallMarks) {
        QStringList L;
        if (walls.SetExternalToStart(Floor))
            walls.GetExternalWallNumbers(L);
        if (walls.SetInternalToStart(Floor))
            walls.GetInternalWallNumbers(L);
        // Word 1 of a wall's text is its mark. Finding the wall also makes it current, and the Put
        // call writes to that current wall, so the two must stay together.
        auto number = [&](const QString& wall, int n) {
            const int mark = KelvraCompString::Str_to_Int(field(wall, 1));
            if (walls.SetExternalLBWall(mark, Floor))
                walls.PutExternalPrintWallNumber(n);
            else if (walls.SetInternalLBWall(mark, Floor))
                walls.PutInternalPrintWallNumber(n);
        };
        // Numbers are given group by group, not in list order. Walls of types A, B, A with equal
        // grades get 1, 3, 2 and give the entries "W1..2" and "W3". Within a group n is the last
        // number used; the step after it opens the next group.
        int n = 1;
        while (!L.isEmpty()) {
            const QString first = L.takeFirst();
            const QString type = field(first, 2);
            const QString grade = field(first, 3);
            const int firstNumber = n;
            number(first, n);
            for (qsizetype i = 0; i < L.size();) {
                if (field(L.at(i), 2) == type && field(L.at(i), 3) == grade) {
                    number(L.at(i), ++n);
                    // Removing the wall moves the next one into position i, so i advances only
                    // when nothing was removed.
                    L.removeAt(i);
                } else {
                    ++i;
                }
            }
            QString numbers = QStringLiteral("W") + Int_to_Str(firstNumber);
            if (n > firstNumber)
                numbers += QStringLiteral("..") + Int_to_Str(n);
            entries.append(Entry{numbers, type, grade, {}});
            ++n;
        }
    } else {
        for (const QString& markText : *WallMarks) {
            const int mark = KelvraCompString::Str_to_Int(markText);
            int number = 0;
            QString type;
            QString grade;
            if (walls.SetExternalLBWall(mark, Floor)) {
                number = walls.GetExternalWallnumber();
                type = walls.GetExternalWallType();
                grade = walls.GetExternalWallTopPlateGrade();
            } else if (walls.SetInternalLBWall(mark, Floor)) {
                number = walls.GetInternalWallnumber();
                type = walls.GetInternalWallType();
                grade = walls.GetInternalWallTopPlateGrade();
            } else {
                continue; // no wall of the floor has that mark
            }
            // Walls sharing type and top plate grade go into one entry, and entries keep the order
            // in which they first appear. The numbers here need not be consecutive, so
            // WallNumberRuns builds the text once all are collected.
            auto same = std::find_if(entries.begin(), entries.end(),
                                     [&](const Entry& e) { return e.type == type && e.grade == grade; });
            if (same != entries.end())
                same->numberList.append(number);
            else
                entries.append(Entry{QString(), type, grade, {number}});
        }
        for (Entry& e : entries)
            e.numbers = WallNumberRuns(e.numberList);
    }

    // Comes after the numbering on purpose: a null or DXF canvas must not stop walls from being
    // numbered. With WallMarks given, a table is drawn even if no wall matched, showing its
    // headings alone.
    if (!drawsTables(Canvas) || (entries.isEmpty() && !WallMarks))
        return;
    KXCanvas& canvas = *Canvas;
    const QFont saved = canvas.font();
    setBold(canvas, false);
    const int th = GetMyTextHeight(canvas, QStringLiteral("H"));
    const int cw = GetMyTextWidth(canvas, QStringLiteral("H"));
    int N = 0;
    int T = 0;
    int X = 0;
    // "NONE" in upper or lower case is not written as a note, though it counts as a grade when the
    // column width is measured.
    auto showsGrade = [](const QString& grade) {
        return !grade.isEmpty() && grade.compare(QStringLiteral("NONE"), Qt::CaseInsensitive) != 0;
    };
    for (const Entry& e : entries) {
        N = std::max(N, GetMyTextWidth(canvas, e.numbers));
        T = std::max(T, GetMyTextWidth(canvas, e.type));
        if (!e.grade.isEmpty())
            X = std::max(X, GetMyTextWidth(canvas, e.grade + QStringLiteral(" Top/Bottom plate")));
    }
    // X stays 0 when no entry has a grade, and the NOTES column is then left out. The heading may
    // widen the column but must not bring it into being.
    if (X != 0)
        X = std::max(X, boldWidth(canvas, QStringLiteral("NOTES")));
    Column c1;
    Column c2;
    Column c3;
    if (Area.BotX == Area.TopX) {
        c1 = {Area.TopX + cw, Area.TopX + cw + N};
        c2 = {Area.TopX + N + 3 * cw, Area.TopX + N + 3 * cw + T};
        // Without notes c3 becomes an empty column at the right edge of c2, so the frame can use
        // c3.right in both cases.
        c3 = X != 0 ? Column{c2.right + 2 * cw, c2.right + 2 * cw + X} : Column{c2.right, c2.right};
    } else {
        c3 = X != 0 ? Column{Area.BotX - 3 * cw - X, Area.BotX - 2 * cw}
                    : Column{Area.BotX - 2 * cw, Area.BotX - 2 * cw};
        const int c2Right = X != 0 ? c3.left - 2 * cw : c3.left;
        c2 = {c2Right - (T + cw), c2Right};
        const int c1Width = std::min(N, (Area.BotX - Area.TopX) / 6);
        c1 = {c2.left - 2 * cw - c1Width, c2.left - 2 * cw};
    }
    int y = Area.TopY + th / 4;
    int below = textAt(canvas, c1.left, y, QStringLiteral("WALL LEGEND"), true);
    if (X != 0)
        below = std::max(below, textAt(canvas, c3.left, y, QStringLiteral("NOTES"), true));
    y = below + th / 4;
    // The title "WALL LEGEND" runs over the first two columns, so the divider between them starts
    // at this rule and not at the top.
    const int headingRule = y;
    line(canvas, c1.left - cw, y, c3.right + cw, y, 4);
    if (X != 0)
        line(canvas, c3.left - cw, Area.TopY, c3.left - cw, y, 4);
    y += th / 4;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry& e = entries.at(i);
        const int afterType = textAt(canvas, c2.left, y, e.type);
        if (showsGrade(e.grade))
            textAt(canvas, c3.left, y, e.grade + QStringLiteral(" Top/Bottom plate"));
        const int afterNumbers = notesAt(canvas, c1, y, e.numbers);
        y = std::max(afterType, afterNumbers) + th / 4;
        if (i + 1 < entries.size()) {
            line(canvas, c1.left - cw, y, c3.right + cw, y, 1);
            y += th / 4;
        }
    }
    line(canvas, c1.left - cw, Area.TopY, c3.right + cw, Area.TopY, 4);
    line(canvas, c3.right + cw, Area.TopY, c3.right + cw, y, 4);
    line(canvas, c3.right + cw, y, c1.left - cw, y, 4);
    line(canvas, c1.left - cw, y, c1.left - cw, Area.TopY, 4);
    line(canvas, c2.left - cw, headingRule, c2.left - cw, y, 4);
    if (X != 0)
        line(canvas, c3.left - cw, headingRule, c3.left - cw, y, 4);
    canvas.setFont(saved);

    // Area.BotX becomes the table's left edge in both layouts, unlike in ShowJoistLegend.
    // WallLegendLoc gets the right and bottom edges, while its top left corner stays that of the
    // incoming area.
    Area.BotX = c1.left - cw;
    WallLegendLoc.BotX = c3.right + cw;
    WallLegendLoc.BotY = y;
}

// Returns the Y below the notes, or 0 when nothing was drawn, in which case Area is unchanged. The
// table is always set against the right edge Area.BotX.
int ShowSubFloorLegend(MaterialCodeTypeSet mct, KXCanvas& Canvas, PrintLocRec& Area, TTakeoffData& TakeoffData,
                       int Floor, const QString& LastJobFolder, const QString& LastJobFileName,
                       const QString& SystemPath)
{
    TSubFloorDataClass& subFloor = TakeoffData.GetSubFloorData();
    // Has to run before the bearers are read, since their FootingType is printed below.
    subFloor.DetermineFootingType(mct, Floor, -1, LastJobFolder, LastJobFileName);
    const TStartSubFloorData* lists = subFloor.floorLists(Floor);
    if (!lists)
        return 0;
    QStringList marks;
    QStringList sizes;
    QStringList treatments;
    QStringList spacings;
    QStringList footings;
    // Takes both kinds of bearer record, which share these field names. The five lists run in
    // parallel: index i is the same bearer in each, so every call must add to all of them.
    auto add = [&](const auto& bearer) {
        marks << bearer.Mark;
        sizes << TakeoffUtilities::SetSizeStr(mct, bearer.Material, bearer.Depth, bearer.Width, bearer.Grade_,
                                              SystemPath, bearer.NumberOf);
        treatments << TakeoffUtilities::GetLOSPString(bearer.LOSPTreated, bearer.TreatmentClass);
        spacings << Int_to_Str(bearer.ActualPierSpacing);
        // Types 1 to 5 are printed as numbers and anything else as "-", which later brings in NOTE
        // 3.
        footings << (bearer.FootingType >= 1 && bearer.FootingType <= 5 ? Int_to_Str(bearer.FootingType)
                                                                          : QStringLiteral("-"));
    };
    // An external boundary counts only if a bearer is placed along it; internal bearers are all
    // listed.
    for (const TSubExternalBoundary& b : lists->StartExternalBoundary)
        if (b.PlaceBearerAlongBoundary)
            add(b);
    for (const TInternalBearerRecord& b : lists->StartInternalBearerRecord)
        add(b);
    if (marks.isEmpty() || !drawsTables(&Canvas))
        return 0;
    // The other lists are passed along so that they are reordered with the marks; sorting marks
    // alone would put sizes against the wrong bearer.
    KelvraCompString::SetStringListInOrder(marks, &sizes, &treatments, &spacings, &footings);

    const QFont saved = Canvas.font();
    setBold(Canvas, false);
    const int th = GetMyTextHeight(Canvas, QStringLiteral("H"));
    const int cw = GetMyTextWidth(Canvas, QStringLiteral("H"));
    const int K = widest(Canvas, marks, boldWidth(Canvas, QStringLiteral("MARK")));
    // Size and treatment are stacked in one column, so the wider of the two sets its width.
    const int S = widest(Canvas, treatments, widest(Canvas, sizes, boldWidth(Canvas, QStringLiteral("SIZE"))));
    const int P = widest(Canvas, spacings, boldWidth(Canvas, QStringLiteral("STUMP/PIER")));
    const int F = widest(Canvas, footings, boldWidth(Canvas, QStringLiteral("FOOTING")));
    // Columns are laid out from right to left, each from the left edge of the one before. With
    // BotX = 1000, cw = 10, F = 60, P = 80, S = 150 and K = 50 they start at 910, 800, 630 and
    // 550, and the outer rules stand at 540 and 990.
    const Column f{Area.BotX - 3 * cw - F, Area.BotX - 2 * cw};
    const Column p{f.left - 3 * cw - P, f.left - 2 * cw};
    const Column s{p.left - 2 * cw - S, p.left - 2 * cw};
    const Column k{s.left - 3 * cw - K, s.left - 2 * cw};
    const int left = k.left - cw;
    const int right = f.right + cw;

    int y = Area.TopY + th / 4;
    const int y0 = textAt(Canvas, k.left, y, QStringLiteral("FOOTING LEGEND"), true) + th / 4;
    line(Canvas, left, y0, right, y0, 2);
    y = y0 + th / 4;
    // The headings take two lines: STUMP/PIER stands over SPACING and FOOTING over TYPE, while
    // MARK and SIZE have only the second line.
    y = std::max(textAt(Canvas, p.left, y, QStringLiteral("STUMP/PIER"), true),
                 textAt(Canvas, f.left, y, QStringLiteral("FOOTING"), true));
    int lowest = y;
    for (const auto& [column, text] : {std::pair{k, "MARK"}, {s, "SIZE"}, {p, "SPACING"}, {f, "TYPE"}})
        lowest = std::max(lowest, textAt(Canvas, column.left, y, QLatin1String(text), true));
    y = lowest + th / 4;
    line(Canvas, left, y, right, y, 2);
    y += th / 4;
    bool noFootingType = false;
    int lastRule = y;
    for (qsizetype i = 0; i < marks.size(); ++i) {
        lowest = notesAt(Canvas, k, y, marks.at(i));
        int sizeBottom = textAt(Canvas, s.left, y, sizes.at(i));
        if (!treatments.at(i).isEmpty())
            sizeBottom = textAt(Canvas, s.left, sizeBottom, treatments.at(i));
        lowest = std::max({lowest, sizeBottom, textAt(Canvas, p.left, y, spacings.at(i)),
                           textAt(Canvas, f.left, y, footings.at(i))});
        noFootingType = noFootingType || footings.at(i) == QStringLiteral("-");
        y = lowest + th / 4;
        line(Canvas, left, y, right, y, i + 1 < marks.size() ? 1 : 2);
        // y moves on past the last rule, so its position is kept for the vertical rules to end on.
        lastRule = y;
        y += th / 4;
    }
    for (int x : {left, s.left - cw, right})
        line(Canvas, x, y0, x, lastRule, 2);
    for (int x : {p.left - cw, p.right + cw})
        line(Canvas, x, y0, x, lastRule, 1);

    const QString label1 = QStringLiteral("NOTE 1 : ");
    // All notes wrap from the indent of the first label, so their texts line up.
    const Column noteText{left + GetMyTextWidth(Canvas, label1), right};
    // Moves the shared y below the note, which is how the next note and the return value find
    // their place.
    auto note = [&](const QString& label, const QString& text) {
        textAt(Canvas, left, y, label);
        y = notesAt(Canvas, noteText, y, text);
    };
    note(label1, QStringLiteral("Refer to AS1684 for stump sizes and footing size based on footing type."));
    note(QStringLiteral("NOTE 2 : "), QStringLiteral("Footing type based on 100 kPa founding material."));
    if (noFootingType)
        note(QStringLiteral("NOTE 3 : "),
             QStringLiteral("For marks that have no footing type seek engineering advice for stump and footing "
                            "requirements."));
    Canvas.setFont(saved);
    // One cw beyond the table's left edge, leaving a gap before whatever is set against the new
    // BotX.
    Area.BotX = left - cw;
    return y;
}

// The text height th and character width cw come from the caller here and are not measured. With
// no sheeting area on the floor, Area stays as it was.
void ShowFloorSheetLegend(KXCanvas& Canvas, PrintLocRec& Area, int th, int cw, TTakeoffData& TakeoffData,
                          int Floor, const TTakeoffSystemdata* TakeoffSystemdata)
{
    TTakeoffSheetingData& sheets = TakeoffData.GetTakeoffSheetingData();
    if (!sheets.SetSheetingAreaToStart(Floor))
        return;
    QStringList marks;
    QStringList descriptions;
    // Marks need the sheeting code from the settings. Without settings both lists stay empty and
    // the table shows its headings only.
    if (TakeoffSystemdata) {
        do {
            marks << TakeoffSystemdata->GetDefaultSheetingCode() + Int_to_Str(sheets.GetSheetingAreaNumber(Floor));
            descriptions << sheets.GetSheetingSheetingMaterial();
        } while (sheets.SetNextSheetingArea());
    }
    const QFont saved = Canvas.font();
    setBold(Canvas, false);
    const int K = widest(Canvas, marks, boldWidth(Canvas, QStringLiteral("MARK")));
    const int D = widest(Canvas, descriptions, boldWidth(Canvas, QStringLiteral("DESCRIPTION")));
    const Column d{Area.BotX - 3 * cw - D, Area.BotX - 2 * cw};
    // As in the joist legend, marks get at most a sixth of the area and wrap beyond that, so a row
    // can be taller than its description.
    const int kWidth = std::min(K, (Area.BotX - Area.TopX) / 6);
    const Column k{d.left - 2 * cw - kWidth, d.left - 2 * cw};
    int y = Area.TopY + th / 4;
    y = std::max(textAt(Canvas, k.left, y, QStringLiteral("MARK"), true),
                 textAt(Canvas, d.left, y, QStringLiteral("DESCRIPTION"), true)) +
        th / 4;
    line(Canvas, k.left - cw, y, d.right + cw, y, 4);
    y += th / 4;
    for (qsizetype i = 0; i < marks.size(); ++i) {
        y = std::max(textAt(Canvas, d.left, y, descriptions.at(i)), notesAt(Canvas, k, y, marks.at(i))) + th / 4;
        if (i + 1 < marks.size()) {
            line(Canvas, k.left - cw, y, d.right + cw, y, 1);
            y += th / 4;
        }
    }
    line(Canvas, k.left - cw, Area.TopY, d.right + cw, Area.TopY, 4);
    line(Canvas, d.right + cw, Area.TopY, d.right + cw, y, 4);
    line(Canvas, d.right + cw, y, k.left - cw, y, 4);
    line(Canvas, k.left - cw, y, k.left - cw, Area.TopY, 4);
    line(Canvas, d.left - cw, Area.TopY, d.left - cw, y, 4);
    Canvas.setFont(saved);
    // The left edge of this table becomes the right limit for what is placed next in Area.
    Area.BotX = k.left - cw;
}

} // namespace TakeOffPrintUnit
