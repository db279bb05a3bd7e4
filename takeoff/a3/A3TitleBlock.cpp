/*
 * Draws a sheet's frame and title block: company, job, specifier, sheet number, logo, notes and
 * definitions, either as a band along the bottom or as a column down the right. The texts are
 * gathered first, then the chosen arrangement measures them in groups to size its boxes and prints
 * them with the same fonts. Measuring also decides which strings are split over two lines and
 * stores the halves in the strings, so it must come before printing. Printing moves a location
 * record down the page, and the rules between groups are drawn where it stops. Fonts are set on
 * the target and the measuring canvas together, and a measurement holds just for the font set at
 * the time.
 */
#include "takeoff/a3/A3TitleBlock.h"

#include "takeoff/a3/A3Drawing.h"

#include "core/files/SuitePaths.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QBuffer>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;

namespace A3TitleBlock {

namespace {

// Notes are numbered from 1 but stored from 0. A3NoteColumnLines breaks notes 5 and 7 after
// phrases taken from these texts, so a change of wording here has to be matched there.
const QString NoteTexts[7] = {
    QStringLiteral("It is the responsibility of the installer to locate joists away from flooring plumbing penetrations."),
    QStringLiteral("Builder to ensure the layout represents the required lengths and quantities."),
    QStringLiteral("Refer to the hole chart prior to cutting hole in the web of Spanza."),
    QStringLiteral("Do no cut, notch or drill through the I-Joists flanges."),
    QStringLiteral("End joist under the load bearing wall to be blocked/laterally restrained at the end as per Detail F1, "
                   "F2 & F3, refer to the supplied installation guide for the blocking installation requirements."),
    QStringLiteral("Builder to ensure all point loads are fully supported by a pier, stump or post."),
    QStringLiteral("Compression blocks to be installed to Spanza/Dolvane under all point loads from beams, critical/jamb "
                   "studs & GT/TGT trusses, refer to Detail F8, F13, F30A, F30B & F30C."),
};

// A definition too long for one line is kept in two parts, the second indented by blanks. The long
// disclaimer prints the parts as separate lines; the short one trims the blanks and joins them.
const QString DefB1 = QStringLiteral("(b) 'User' is the individual and/or company using the Lumora for its intended purpose as described in the");
const QString DefB2 = QStringLiteral("     supplied documentation");
const QString DefC = QStringLiteral("(c) 'BCA' is the Building Code of Australia");
const QString DefD1 = QStringLiteral("(d) 'house/s' are class 1 & 10 buildings as defined within the BCA, constructed and subject to the provisions contained within");
const QString DefD2 = QStringLiteral("     AS1684 \"Residential timber-framed construction\" parts 1-4");
const QString DefE = QStringLiteral("(e) 'similar structures' are structures other than 'houses' for which the assumptions contained within AS1684 are valid");
// The short disclaimer spells this definition out in full instead of joining the two parts, so its
// wording has to be changed in both places.
const QString DefF1 = QString::fromUtf8("(f) 'domestic floor live loads' are the live loads as described in AS/NZS 1170.1 Structural design actions \u2013 Permanent,");
const QString DefF2 = QStringLiteral("     imposed and other actions");
const QString DefG = QStringLiteral("(g) 'commercial floor live loading/s' are live loads as described in AS/NZS 1170.1 for all categories other than 1 HOUSES.");

// Expects 1 to 7 and does not check; A3Note does that for callers outside. The tab after the
// number is replaced by blanks when a line is measured or drawn.
QString noteLine(int n)
{
    return QStringLiteral("%1)\t").arg(n) + NoteTexts[n - 1];
}

void setFont(KXCanvas& a, KXCanvas& b, int points, bool bold)
{
    // Both canvases change together because text is measured on one and printed on the other. Each
    // keeps the rest of its own font, and the size is held at 1 or more since QFont does not
    // accept less.
    for (KXCanvas* c : {&a, &b}) {
        QFont f = c->font();
        f.setPointSize(std::max(1, points));
        f.setBold(bold);
        c->setFont(f);
    }
}

int textWidth(const KXCanvas& c, const QString& t)
{
    // A tab counts as four blanks here while plainLines draws two, so a numbered note measures
    // slightly wider than it prints.
    QString shown = t;
    shown.replace(QLatin1Char('\t'), QStringLiteral("    "));
    return GetMyTextWidth(c, shown);
}

void line(KXCanvas& c, int x1, int y1, int x2, int y2)
{
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

// Leaves `y` below the last line printed. The line height is that of the font now set on the
// canvas, so the font must be chosen before the call.
void plainLines(KXCanvas& c, int x, int& y, const QStringList& lines)
{
    const int h = GetMyTextHeight(c, QStringLiteral("H"));
    for (const QString& l : lines) {
        QString shown = l;
        shown.replace(QLatin1Char('\t'), QStringLiteral("  "));
        c.textOut(x, y, shown);
        y += h;
    }
}

int widest(const KXCanvas& c, const QStringList& lines)
{
    int w = 0;
    for (const QString& l : lines)
        w = std::max(w, textWidth(c, l));
    return w;
}

// The logo scaled to the box height and centred across, or to its width
// and centred down when that would be too wide.
QRect fitLogo(const A3Metafile& logo, const QRect& box, int W)
{
    if (logo.Svg.isEmpty() || box.width() <= 0 || box.height() <= 0)
        return {};
    const double aspect = double(logo.Size.width()) / double(logo.Size.height());
    int w = int(std::lround(box.height() * aspect));
    // A logo of 300 by 100 in a box of 400 by 100 with W = 10 is 300 wide, less than 380, and is
    // drawn full height 50 in from the left. In a box 250 wide the limit is 230, so it takes the
    // full width, becomes 83 high and sits 8 down.
    if (w < box.width() - 2 * W)
        return QRect(box.left() + (box.width() - w) / 2, box.top(), w, box.height());
    const int h = int(std::lround(box.width() / aspect));
    return QRect(box.left(), box.top() + (box.height() - h) / 2, box.width(), h);
}

// The height is the sum over a group's lines and the width is that of its widest line, so both
// start at 0 for each group.
struct Measured {
    int height = 0;
    int width = 0;
};

// Measures each text of a group at one font, splitting at maxWidth.
Measured measureGroup(KXCanvas& target, KXCanvas& measure, QList<PrintString>& group, int points, int maxWidth)
{
    Measured m;
    setFont(target, measure, points, true);
    // Rewrites the split of each string as well as measuring it, so the last measurement before
    // printing decides how the group is printed. A maxWidth of 0 means no limit.
    for (PrintString& s : group)
        MeasureA3PrintString(measure, s, maxWidth, m.height, m.width);
    return m;
}

// Each company line has its own size, found at the same index of CompanyPoints. The canvases are
// left in the last line's font, so a caller has to set the font again before measuring or printing
// anything else.
Measured measureCompany(KXCanvas& target, KXCanvas& measure, A3TitleTexts& t, int maxWidth)
{
    Measured m;
    for (int i = 0; i < t.Company.size(); ++i) {
        setFont(target, measure, t.CompanyPoints[i], true);
        MeasureA3PrintString(measure, t.Company[i], maxWidth, m.height, m.width);
    }
    return m;
}

void printCompany(KXCanvas& target, KXCanvas& measure, const A3TitleTexts& t, PrintLocRec& loc)
{
    // Sets the same sizes as measureCompany did, so that lines split there fit here; it too leaves
    // the last line's font behind.
    for (int i = 0; i < t.Company.size(); ++i) {
        setFont(target, measure, t.CompanyPoints[i], true);
        PrintA3PrintString(target, t.Company[i], loc, A3Align::Centred);
    }
}

void printColonGroup(KXCanvas& target, const QList<PrintString>& group, PrintLocRec& loc)
{
    // The first string fixes the colon column in loc.tab and the rest are aligned to it, so each
    // group starts a column of its own.
    for (int i = 0; i < group.size(); ++i)
        PrintA3PrintString(target, group[i], loc, A3Align::Colon, i == 0);
}

// The sheet column: revision lines and numbering, from `top` at `left`.
void printSheetColumn(KXCanvas& target, const A3TitleTexts& t, int left, int top)
{
    const int h = GetMyTextHeight(target, QStringLiteral("H"));
    int y = top;
    // The revision pair stands above the sheet number pair. A pair whose heading is empty is left
    // out and takes no row.
    QStringList lines;
    if (!t.Sheet[2].isEmpty())
        lines << t.Sheet[2] << t.Sheet[3];
    if (!t.Sheet[0].isEmpty())
        lines << t.Sheet[0] << t.Sheet[1];
    for (const QString& l : lines) {
        target.textOut(left, y, l);
        y += h;
    }
}

int sheetColumnWidth(const KXCanvas& c, const A3TitleTexts& t)
{
    return widest(c, t.Sheet);
}

// What the two arrangements share during one call. The members are mostly references to the
// caller's objects, so a Context must not outlive that call. logoDrawn is a result: it stays empty
// unless a logo was drawn.
struct Context {
    KXCanvas& target;
    KXCanvas& measure;
    A3TitleTexts& texts;
    const TA3PageLayoutRecord& layout;
    const QRect frame;
    const A3Metafile& logo;
    QRect logoDrawn;
};

void drawLogo(Context& cx, const QRect& box, int W)
{
    const QRect r = fitLogo(cx.logo, box, W);
    if (r.isEmpty())
        return;
    DrawA3Svg(cx.target, r, cx.logo.Svg);
    cx.logoDrawn = r;
}

// Works from the right edge to the left: job box with the sheet column, company box, logo box and
// then the definitions, with the notes in a strip above. On portrait A3 the definitions do not fit
// beside the boxes and go above the notes.
void alongBottom(Context& cx, bool portraitA3)
{
    KXCanvas& tg = cx.target;
    const QRect& fr = cx.frame;
    const bool a3 = cx.layout.PaperSize == 3;
    // Taken before the first setFont, so W and H come from the font the canvas arrived with. They
    // serve as fixed units for margins and gaps whichever font is set later.
    const int W = GetMyTextWidth(tg, QStringLiteral("W"));
    const int H = GetMyTextHeight(tg, QStringLiteral("H"));

    setFont(tg, cx.measure, 6, false);
    const int s = portraitA3 ? 0 : widest(tg, cx.texts.DisclaimerLong) + 2 * W;
    const int c = 35 * W;
    Measured company = measureCompany(tg, cx.measure, cx.texts, 0);
    int d = company.width + 2 * W;
    setFont(tg, cx.measure, 10, true);
    const int sheetCol = sheetColumnWidth(tg, cx.texts);
    Measured spec = measureGroup(tg, cx.measure, cx.texts.Specifier, 10, 0);
    Measured job = measureGroup(tg, cx.measure, cx.texts.Job, 10, 0);
    // The sheet column stands beside the specifier lines but below the job lines, so its width
    // counts towards the first and not the second.
    int j = std::max(spec.width + sheetCol + 2 * W, job.width) + 2 * W;

    const int F = fr.width();
    // When the natural widths do not fit, the company and job boxes share equally what the
    // definitions and logo leave: a frame of 4000 with 1500 and 700 taken gives them 900 each.
    if (F < s + c + d + j) {
        d = j = (F - s - c) / 2;
        for (PrintString& p : cx.texts.Company)
            p.PrintOver2Lines = false;
        // The groups are measured again at the narrower widths, since splitting lines makes them
        // taller and the band height depends on that. The specifier gets less width because the
        // sheet column stands beside it.
        company = measureCompany(tg, cx.measure, cx.texts, d - W);
        job = measureGroup(tg, cx.measure, cx.texts.Job, 10, d - W);
        spec = measureGroup(tg, cx.measure, cx.texts.Specifier, 10, d - 3 * W - sheetCol);
    } else if (a3 || portraitA3) {
        // On A3 the band spans the whole frame. An odd pixel goes to the job box, so a spare of
        // 101 is shared as 50 and 51 and the widths still add up to the frame.
        const int spare = F - (s + c + d + j);
        d += spare / 2;
        j += spare - spare / 2;
    }
    const int companyH = company.height + H;
    const int jobH = spec.height + job.height + 2 * H;
    // The band is as tall as its tallest box, so no box's text runs over the rule above it.
    int T = std::max(companyH, jobH);
    if (!portraitA3) {
        // the band holds the definitions too, so that no line of them
        // crosses the frame's bottom rule
        setFont(tg, cx.measure, 6, false);
        const int definitionsH = int(cx.texts.DisclaimerLong.size()) * GetMyTextHeight(tg, QStringLiteral("H")) + H;
        T = std::max(T, definitionsH);
    }
    const int bottom = fr.bottom();
    const int right = fr.right();
    const int bandTop = bottom - T;

    // sheet column
    setFont(tg, cx.measure, 10, true);
    const int sheetLeft = right - W - sheetCol;
    const bool revision = !cx.texts.Sheet[2].isEmpty();
    // The column starts higher when there are revision lines, which add two rows above the sheet
    // number.
    printSheetColumn(tg, cx.texts, sheetLeft, revision ? bottom - int(std::lround(5.5 * H)) : bottom - 3 * H);

    // job box
    const int jobLeft = right - j;
    PrintLocRec loc{jobLeft + W, bandTop + H / 2, right - W, bottom, 0};
    printColonGroup(tg, cx.texts.Job, loc);
    // Printing the job lines has left loc.TopY just below them, so this rule follows the number of
    // lines, split ones included. The upright beside the sheet column starts here, leaving the job
    // lines the full width of the box.
    line(tg, jobLeft, loc.TopY, right, loc.TopY);
    line(tg, sheetLeft - W, loc.TopY, sheetLeft - W, bottom);
    loc.TopY += H / 2;
    loc.BotX = sheetLeft - 2 * W;
    printColonGroup(tg, cx.texts.Specifier, loc);
    line(tg, jobLeft, bandTop, jobLeft, bottom);

    // company box
    const int companyLeft = jobLeft - d;
    PrintLocRec cloc{companyLeft, bandTop + H / 2, jobLeft, bottom, 0};
    printCompany(tg, cx.measure, cx.texts, cloc);
    line(tg, companyLeft, bandTop, companyLeft, bottom);

    // logo box
    const int logoLeft = companyLeft - c;
    drawLogo(cx, QRect(QPoint(logoLeft + W, bandTop + H / 2), QPoint(companyLeft - W, bottom - H / 2)), W);
    line(tg, logoLeft, bandTop, logoLeft, bottom);

    // definitions and the band's top line
    int bandLeft = fr.left();
    // On A3 the band begins at the frame, whose own edge closes it. On larger paper it begins
    // where its boxes end and needs a left rule of its own.
    if (!portraitA3) {
        if (!a3) {
            bandLeft = right - (s + c + d + j);
            line(tg, bandLeft, bandTop, bandLeft, bottom);
        }
        setFont(tg, cx.measure, 6, false);
        int y = bandTop + H / 2;
        plainLines(tg, bandLeft + W, y, cx.texts.DisclaimerLong);
    }
    line(tg, bandLeft, bandTop, right, bandTop);

    // notes above the title band
    setFont(tg, cx.measure, 9, false);
    const int nh = GetMyTextHeight(tg, QStringLiteral("H"));
    if (!portraitA3) {
        const int notesTop = bandTop - (H + 3 * nh);
        int y = notesTop + H / 2;
        // The seven notes are packed into three lines, which is the height of 3 * nh allowed for
        // the strip; a different packing needs that figure changed too.
        plainLines(tg, bandLeft + W, y,
                   {noteLine(1) + u' ' + noteLine(2) + u' ' + noteLine(3), noteLine(4) + u' ' + noteLine(5),
                    noteLine(6) + u' ' + noteLine(7)});
        line(tg, bandLeft, notesTop, right, notesTop);
        if (!a3)
            line(tg, bandLeft, notesTop, bandLeft, bandTop);
        return;
    }
    // From here on the sheet is portrait A3: the notes take five lines, and the definitions form
    // another strip above them.
    const int notesTop = bandTop - (H + 5 * nh);
    int y = notesTop + H / 2;
    plainLines(tg, fr.left() + W, y,
               {noteLine(1) + u' ' + noteLine(2), noteLine(3) + u' ' + noteLine(4), noteLine(5), noteLine(6), noteLine(7)});
    line(tg, fr.left(), notesTop, right, notesTop);
    setFont(tg, cx.measure, 6, false);
    const int dh = GetMyTextHeight(tg, QStringLiteral("H"));
    const int defTop = notesTop - (H + 6 * dh);
    int y1 = defTop + H / 2;
    // The eleven definition lines are set in two columns of five and six, parting between
    // definitions (c) and (d). The strip's height of 6 * dh follows the longer column, and each
    // column has its own `y` because plainLines moves it.
    plainLines(tg, fr.left() + W, y1, cx.texts.DisclaimerLong.mid(0, 5));
    int y2 = defTop + H / 2;
    plainLines(tg, fr.left() + fr.width() / 2, y2, cx.texts.DisclaimerLong.mid(5));
    line(tg, fr.left(), defTop, right, defTop);
}

// Builds a column at the right edge with the logo on top, then company, job and specifier beside
// the sheet number. The heights are measured first to find where the column starts above the
// frame's bottom; the definitions and notes extend to its left.
void downRight(Context& cx, bool portraitA3)
{
    KXCanvas& tg = cx.target;
    const QRect& fr = cx.frame;
    const bool a3 = cx.layout.PaperSize == 3;
    // Set before W and H are taken, so the gaps here are in units of the 10 point bold font,
    // unlike in alongBottom.
    setFont(tg, cx.measure, 10, true);
    const int W = GetMyTextWidth(tg, QStringLiteral("W"));
    const int H = GetMyTextHeight(tg, QStringLiteral("H"));
    const int limit = 40 * W;
    const int bottom = fr.bottom();
    const int right = fr.right();

    const int sheetCol = sheetColumnWidth(tg, cx.texts);
    const int sheetLeft = right - W - sheetCol;
    const bool revision = !cx.texts.Sheet[2].isEmpty();
    printSheetColumn(tg, cx.texts, sheetLeft, revision ? bottom - int(std::lround(4.5 * H)) : bottom - int(std::lround(2.5 * H)));

    const Measured spec = measureGroup(tg, cx.measure, cx.texts.Specifier, 10, limit);
    const Measured job = measureGroup(tg, cx.measure, cx.texts.Job, 10, limit);
    const Measured company = measureCompany(tg, cx.measure, cx.texts, limit);
    setFont(tg, cx.measure, 10, true);
    // Of the 3 * H added to the texts, half an H goes above the company, a quarter above the job
    // and a quarter above the specifier; the rest stays free at the bottom.
    const int colTop = bottom - (spec.height + job.height + company.height) - 3 * H;
    // The column is as wide as its widest group, with the sheet column counted beside the
    // specifier. The limit at sheetLeft keeps the text edge from falling to the right of the sheet
    // column.
    const int textLeft = std::min(sheetLeft, right - W - std::max({spec.width + sheetCol + 3 * W, job.width, company.width}));
    const int colLeft = textLeft - W;

    line(tg, colLeft, colTop, right, colTop);
    PrintLocRec loc{colLeft, colTop + H / 2, right, bottom, 0};
    printCompany(tg, cx.measure, cx.texts, loc);
    setFont(tg, cx.measure, 10, true);
    // Where the company lines end, a single rule runs on to the left as the top of the definitions
    // and notes, so its height depends on how many company lines were printed.
    const int companyEnd = loc.TopY;
    line(tg, colLeft, companyEnd, right, companyEnd);
    loc = PrintLocRec{textLeft, companyEnd + H / 4, right - W, bottom, 0};
    printColonGroup(tg, cx.texts.Job, loc);
    line(tg, colLeft, loc.TopY, right, loc.TopY);
    line(tg, sheetLeft - W, loc.TopY, sheetLeft - W, bottom);
    loc.TopY += H / 4;
    printColonGroup(tg, cx.texts.Specifier, loc);

    // logo above the column
    int logoTop = colTop - H / 2;
    if (!cx.logo.Svg.isEmpty()) {
        // The logo takes the column's width less a margin of W on each side, and its height
        // follows from its shape: 600 wide gives 200 for a logo of 300 by 100. The margin is
        // already taken off, so drawLogo is given 0.
        const int w = right - colLeft - 2 * W;
        const int h = int(std::lround(double(w) * cx.logo.Size.height() / std::max(1, cx.logo.Size.width())));
        logoTop = colTop - H / 2 - h;
        drawLogo(cx, QRect(colLeft + W, logoTop, w, h), 0);
    }
    // Without a logo logoTop has stayed just above the column, so the same top rule and left side
    // close it either way.
    line(tg, colLeft, logoTop - H / 2, right, logoTop - H / 2);
    line(tg, colLeft, logoTop - H / 2, colLeft, bottom);

    if (!portraitA3) {
        setFont(tg, cx.measure, 6, false);
        const int defW = widest(tg, cx.texts.DisclaimerLong) + 2 * W;
        const int defLeft = colLeft - defW;
        int y = companyEnd + H / 2;
        plainLines(tg, defLeft + W, y, cx.texts.DisclaimerLong);
        line(tg, defLeft, companyEnd, colLeft, companyEnd);
        line(tg, defLeft, companyEnd, defLeft, bottom);

        setFont(tg, cx.measure, 8, false);
        const QStringList notes = A3NoteColumnLines(false);
        const int notesLeft = a3 ? fr.left() : defLeft - 2 * W - textWidth(tg, notes[6]);
        int ny = companyEnd + H / 2;
        plainLines(tg, notesLeft + W, ny, notes);
        line(tg, notesLeft, companyEnd, defLeft, companyEnd);
        if (!a3)
            line(tg, notesLeft, companyEnd, notesLeft, bottom);
        return;
    }
    // Portrait A3 has no room for two strips side by side, so the notes stand left of the column
    // and the short disclaimer goes above them.
    setFont(tg, cx.measure, 8, false);
    int ny = companyEnd + H / 2;
    plainLines(tg, fr.left() + W, ny, A3NoteColumnLines(true));
    line(tg, fr.left(), companyEnd, colLeft, companyEnd);
    setFont(tg, cx.measure, 6, false);
    const int dh = GetMyTextHeight(tg, QStringLiteral("H"));
    // Room for the eight lines of the short disclaimer; a line added in FillA3DisclaimerShort has
    // to be counted here too.
    const int defTop = companyEnd - (H + 8 * dh);
    int dy = defTop + H / 2;
    plainLines(tg, fr.left() + W, dy, cx.texts.DisclaimerShort);
    line(tg, fr.left(), defTop, colLeft, defTop);
}

} // namespace

QStringList DefaultDefinitionA()
{
    return {QStringLiteral("(a) 'Lumora' is the Lumora suite of programs for the design and detailing of timber floor and "
                           "roof framing,"),
            QStringLiteral("     as supplied to the User under its licence")};
}

void FillA3DisclaimerLong(QStringList& lines, const QStringList& definitionA)
{
    // The order and the number of lines matter, as alongBottom divides them after the fifth. Of
    // `definitionA` the first two entries are used; a missing one gives a blank line and further
    // ones are ignored.
    lines = {definitionA.value(0), definitionA.value(1), DefB1, DefB2, DefC, DefD1, DefD2, DefE, DefF1, DefF2, DefG};
}

void FillA3DisclaimerShort(QStringList& lines, const QStringList& definitionA)
{
    // Trims the second part so that its indent does not become a gap in the middle of the joined
    // line.
    auto joined = [](const QString& a, const QString& b) { return a + u' ' + b.trimmed(); };
    lines = {definitionA.value(0),
             definitionA.value(1).trimmed(),
             joined(DefB1, DefB2),
             DefC,
             joined(DefD1, DefD2),
             DefE,
             QString::fromUtf8("(f) 'domestic floor live loads' are the live loads as described in AS/NZS 1170.1 Structural "
                               "design actions \u2013 Permanent, imposed and other actions"),
             DefG};
}

QString A3Note(int number)
{
    // A number outside 1 to 7 gives an empty string instead of reading past the table.
    return number >= 1 && number <= 7 ? noteLine(number) : QString();
}

QStringList A3NoteColumnLines(bool portraitA3)
{
    // Cuts a note just after the given phrase and indents the rest: on portrait A3 note 7 ends its
    // first line at "GT/TGT trusses," and continues with "refer to Detail". The phrase must occur
    // in the note, since the cut is counted from where it is found.
    auto broken = [](int n, const QString& after) {
        const QString full = noteLine(n);
        const int at = full.indexOf(after) + after.size();
        return QStringList{full.left(at).trimmed(), QStringLiteral("    ") + full.mid(at)};
    };
    QStringList out{noteLine(1), noteLine(2), noteLine(3), noteLine(4)};
    out << broken(5, portraitA3 ? QStringLiteral("Detail F1, F2 & F3, ") : QStringLiteral("installation guide "));
    out << noteLine(6);
    out << broken(7, portraitA3 ? QStringLiteral("GT/TGT trusses, ") : QStringLiteral("refer to Detail "));
    return out;
}

A3TitleTexts BuildA3TitleTexts(int sheet, TLumoraSystemData& suite, const TLumoraClientdata& job,
                               const TA3PageLayoutRecord& layout, const QDate& today, const QStringList& definitionA)
{
    A3TitleTexts t;
    // Strings start unsplit with empty halves; measuring fills the halves when a line turns out
    // too long.
    auto ps = [](const QString& s) { return PrintString{s, false, {}, {}}; };
    t.Job.append(ps(QStringLiteral("Job : ") + job.GetJobName()));
    if (!job.GetJobAddress().isEmpty())
        t.Job.append(ps(QStringLiteral("At : ") + job.GetJobAddress()));

    const int number = sheet == 1 ? layout.SheetNumber1 : sheet == 2 ? layout.SheetNumber2 : layout.SheetNumber3;
    // The four places are fixed: sheet heading and number, then revision heading and number.
    // Unused ones stay empty, which the printing takes as absent and the width counts as 0.
    t.Sheet = QStringList{QString(), QString(), QString(), QString()};
    if (layout.ShowSheetNumbers && number >= 1) {
        t.Sheet[0] = QStringLiteral("Sheet");
        // A sheet number beyond the total, such as 4 when there are 3 sheets, prints the heading
        // with a blank under it instead of "4 of 3".
        t.Sheet[1] = layout.NumberOfSheets < number ? QStringLiteral(" ")
                                                     : QStringLiteral("%1 of %2").arg(number).arg(layout.NumberOfSheets);
    }
    if (job.GetAmmendment()) {
        t.Sheet[2] = QStringLiteral("Rev.");
        t.Sheet[3] = job.GetAmmendmentNumber();
    }

    // As first of its group this line sets the colon column from its own width. The leading blanks
    // push that column right, giving the labels aligned to it below room inside the box.
    t.Specifier.append(ps(QStringLiteral("    Specifier : ") + job.GetDetailerName()));
    t.Specifier.append(ps(QStringLiteral("Reference : ") + job.GetReference()));
    t.Specifier.append(ps(QStringLiteral("Date : %1/%2/%3").arg(today.day()).arg(today.month()).arg(today.year())));
    t.Specifier.append(ps(layout.ShowPlanToScale ? QStringLiteral("Scale : 1 : %1").arg(layout.PlanScale)
                                                 : QStringLiteral("Scale : Not To Scale")));

    // Adds the text and its size together, which keeps the two lists the same length. Lines marked
    // `always` keep their row even when empty; the others are left out.
    auto company = [&](const QString& s, int points, bool always) {
        if (always || !s.isEmpty()) {
            t.Company.append(ps(s));
            t.CompanyPoints.append(points);
        }
    };
    company(suite.GetUserDetailsCompany(), 14, true);
    company(suite.GetUserDetailsSubHeading(), 12, false);
    company(QStringList{suite.GetUserDetailsAddress(), suite.GetSuburb(), suite.GetUserDetailsState(),
                        suite.GetUserDetailsPostCode()}
                .join(u' '),
            10, true);
    const QString phone = suite.GetUserDetailsPhone();
    const QString fax = suite.GetUserDetailsFax();
    QString phoneLine = phone.isEmpty() ? QString() : QStringLiteral("Phone : ") + phone;
    // The wide gap before the fax is added when a phone number precedes it. With neither the line
    // stays empty and is dropped; the mobile and email line works the same way.
    if (!fax.isEmpty())
        phoneLine += (phone.isEmpty() ? QStringLiteral("Fax : ") : QStringLiteral("    Fax : ")) + fax;
    company(phoneLine, 10, false);
    const QString mobile = suite.GetMobile();
    const QString email = suite.GetEmailaddress_();
    QString mobileLine = mobile.isEmpty() ? QString() : QStringLiteral("mobile : ") + mobile;
    if (!email.isEmpty())
        mobileLine += (mobile.isEmpty() ? QStringLiteral("email : ") : QStringLiteral("    email : ")) + email;
    company(mobileLine, 10, false);

    FillA3DisclaimerLong(t.DisclaimerLong, definitionA);
    FillA3DisclaimerShort(t.DisclaimerShort, definitionA);
    return t;
}

// Splits near the middle without breaking a word where it can. The rest of the word at the middle
// goes to the first half: "Upper floor plan" is cut as "Upper fl" and "oor plan", and becomes
// "Upper floor" and "plan".
void SplitA3Text(const QString& text, QString& first, QString& second)
{
    const int middle = int(text.size()) / 2;
    first = text.left(middle);
    second = text.mid(middle);
    auto blankAtJoin = [&]() {
        return (!first.isEmpty() && first.back() == u' ') || (!second.isEmpty() && second.front() == u' ');
    };
    if (!blankAtJoin()) {
        QString f = first;
        QString s = second;
        while (!s.isEmpty() && s.front() != u' ') {
            f.append(s.front());
            s.remove(0, 1);
        }
        // No blank follows the middle, so the word is moved whole to the second half: "Roof
        // Framing" is cut as "Roof F" and "raming", and becomes "Roof" and "Framing".
        if (s.isEmpty()) {
            f = text.left(middle);
            s = text.mid(middle);
            while (!f.isEmpty() && f.back() != u' ') {
                s.prepend(f.back());
                f.chop(1);
            }
            // A text without a blank on either side of the middle is cut inside the word, so that
            // neither half is left empty.
            if (f.isEmpty()) {
                f = text.left(middle);
                s = text.mid(middle);
            }
        }
        first = f;
        second = s;
    }
    // Blanks at the join are dropped from both halves, so they neither add to the measured width
    // nor shift a centred line.
    while (first.endsWith(u' '))
        first.chop(1);
    while (second.startsWith(u' '))
        second.remove(0, 1);
}

// Adds to `height` and raises `width`, so one pair of variables can run through a whole group; the
// caller starts them at 0. A text is split once at most, so a half may still be wider than
// maxWidth and `width` then shows it.
void MeasureA3PrintString(KXCanvas& canvas, PrintString& s, int maxWidth, int& height, int& width)
{
    const int h = GetMyTextHeight(canvas, QStringLiteral("H"));
    const int w = GetMyTextWidth(canvas, s.Text);
    s.PrintOver2Lines = false;
    if (maxWidth > 0 && w > maxWidth) {
        s.PrintOver2Lines = true;
        SplitA3Text(s.Text, s.First, s.Second);
        width = std::max({width, GetMyTextWidth(canvas, s.First), GetMyTextWidth(canvas, s.Second)});
        height += 2 * h;
        return;
    }
    width = std::max(width, w);
    height += h;
}

// Prints at loc.TopY and leaves it below the last line, ready for the next string. The canvas must
// have the font the string was measured with, or the stored split no longer suits the width.
void PrintA3PrintString(KXCanvas& canvas, const PrintString& s, PrintLocRec& loc, A3Align align, bool first)
{
    const int h = GetMyTextHeight(canvas, QStringLiteral("H"));
    const QStringList lines = s.PrintOver2Lines ? QStringList{s.First, s.Second} : QStringList{s.Text};
    for (int i = 0; i < lines.size(); ++i) {
        const QString& text = lines[i];
        switch (align) {
        case A3Align::Centred:
            canvas.textOut(loc.TopX + (loc.BotX - loc.TopX - GetMyTextWidth(canvas, text)) / 2, loc.TopY, text);
            break;
        case A3Align::Plain:
            canvas.textOut(loc.TopX, loc.TopY, text);
            break;
        case A3Align::Colon: {
            const int colon = int(text.indexOf(u':'));
            // Text without a colon is placed in the value column too, so loc.tab must have been
            // set by an earlier first line of the group.
            if (colon < 0 || (s.PrintOver2Lines && i == 1)) {
                // the value's second line continues under the value
                canvas.textOut(loc.tab + GetMyTextWidth(canvas, QStringLiteral(" ")), loc.TopY, text);
                break;
            }
            // The tab lies just after the colon of the group's first line. If "Job :" is 50 wide
            // at 100, the tab is 150, and "At :" of width 38 starts at 112 so that the colons
            // stand under each other.
            if (first && i == 0)
                loc.tab = loc.TopX + GetMyTextWidth(canvas, text.left(colon + 1));
            // The label is rebuilt with one blank before its colon, so differing blanks in the
            // texts do not disturb the alignment. Just the first colon divides label from value;
            // later ones stay in the value.
            QString label = text.left(colon);
            while (label.endsWith(u' '))
                label.chop(1);
            label += QStringLiteral(" :");
            canvas.textOut(loc.tab - GetMyTextWidth(canvas, label), loc.TopY, label);
            QString value = text.mid(colon + 1);
            while (value.startsWith(u' '))
                value.remove(0, 1);
            canvas.textOut(loc.tab + GetMyTextWidth(canvas, QStringLiteral(" ")), loc.TopY, value);
            break;
        }
        }
        loc.TopY += h;
    }
}

int A3PenWidth(const KXCanvas& canvas, int dots)
{
    // The width is given in dots at 300 per inch and converted to the canvas: 4 dots are 8 pixels
    // at 600 dpi and 1 at 96. It does not fall below 1.
    return std::max(1, int(std::lround(dots / 300.0 * canvas.logicalDpiY())));
}

A3Metafile LoadA3ProductLogo(const QString& programFolder)
{
    // The first of the names that exists as a file is loaded and the other is then not tried. With
    // neither, the empty picture makes the title block leave out its logo.
    for (const char* name : {"New Lumora.wmf", "LMRLOGO.WMF"}) {
        const QString path = SuitePaths::resolve(programFolder, QLatin1String(name));
        if (QFileInfo(path).isFile())
            return LoadA3Metafile(path, 300);
    }
    return {};
}

TRect DrawA3TitleBlock(KXCanvas& target, KXCanvas& measure, int sheet, QPolygon& clipRegion, TA3GraphicList& graphics,
                       TLumoraSystemData& suite, const TLumoraClientdata& job, const TA3PageLayoutRecord& layout,
                       const QString& programFolder, bool registerGraphics, const PrintLocRec& frame,
                       const QDate& today, const QStringList& definitionA)
{
    // The measuring canvas starts from the target's font, so both agree before the arrangements
    // begin to change it.
    measure.setFont(target.font());
    const bool landscape = sheet == 2 ? layout.SecondSheetLandscape
                         : sheet == 3 ? layout.ThirdSheetLandscape
                                      : layout.FirstSheetLandscape;
    A3TitleTexts texts = BuildA3TitleTexts(sheet, suite, job, layout, today, definitionA);

    const QPen keptPen = target.pen();
    const Qt::BrushStyle keptBrush = target.brushStyle();
    const QFont keptFont = target.font();
    const int pw = A3PenWidth(target, 4);
    target.setPen(QPen(Qt::black, pw));
    target.setBrushStyle(Qt::NoBrush);
    // The left and top edges move in by the pen's width while the right and bottom stay as given.
    // This rectangle is drawn, bounds the title block, and is returned to the caller.
    const TRect fr{frame.TopX + pw, frame.TopY + pw, frame.BotX, frame.BotY};
    target.rectangle(fr.Left, fr.Top, fr.Right, fr.Bottom);

    clipRegion.clear();
    const A3Metafile logo = LoadA3ProductLogo(programFolder);
    // Built from two corner points so that right() and bottom() of the QRect are the frame's own
    // edge coordinates; building it from a width and height would put them one pixel short.
    Context cx{target, measure, texts, layout, QRect(QPoint(fr.Left, fr.Top), QPoint(fr.Right, fr.Bottom)), logo, {}};
    const bool portraitA3 = layout.PaperSize == 3 && !landscape;
    if (layout.PrintTitleAlongRight)
        downRight(cx, portraitA3);
    else
        alongBottom(cx, portraitA3);

    // The clip region is the four corners of the frame, replacing whatever the caller's polygon
    // held.
    clipRegion = QPolygon({QPoint(fr.Left, fr.Top), QPoint(fr.Right, fr.Top), QPoint(fr.Right, fr.Bottom),
                           QPoint(fr.Left, fr.Bottom)});

    if (registerGraphics && !cx.logoDrawn.isEmpty()) {
        TA3ScreenGraphic* g = AddA3ScreenGraphic(false, false, false, graphics, QString(), Other, false, false, false);
        // The right and bottom are one past the logo's last pixel, hence the 1 added to QRect's
        // inclusive edges.
        g->DrawRect = TRect{cx.logoDrawn.left(), cx.logoDrawn.top(), cx.logoDrawn.right() + 1, cx.logoDrawn.bottom() + 1};
        // The logo already stands on the target where drawLogo put it. For the graphic it is
        // recorded again from (0, 0) at the same size, because a graphic's picture is placed by
        // its DrawRect.
        A3DrawingCanvas picture(target.logicalDpiY());
        picture.drawSvg(QRect(QPoint(0, 0), cx.logoDrawn.size()), logo.Svg);
        g->MetaFile = picture.data(cx.logoDrawn.size());
    }
    // The target gets back its own pen, brush style and font. The measuring canvas is left with
    // the target's font, not the one it came with.
    target.setPen(keptPen);
    target.setBrushStyle(keptBrush);
    target.setFont(keptFont);
    measure.setFont(keptFont);
    return fr;
}

} // namespace A3TitleBlock
