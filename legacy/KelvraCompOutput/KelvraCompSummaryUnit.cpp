/*
 * Builds a linked list of members with their support reactions and axial loads, then draws it as a
 * table with one or two rows for each load combination. SetupSummaryPointers fills the list by
 * loading one mark at a time into the shared MemberData and CalcData objects and copying the
 * results out, so the list no longer needs those objects when it is drawn. PrintOutReactions
 * measures the columns over the whole list, prints title and headings, then places the members one
 * below the other. In print mode each member is laid out on the measuring canvas first, to decide
 * whether it needs a new page. The caller owns the list and frees it with DisposeSummaryPointers.
 */
#include "legacy/KelvraCompOutput/KelvraCompSummaryUnit.h"

#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/KelvraCompBorderUnit.h"
#include "engine/loads/LoadTransfer.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <QDate>
#include <QFont>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace KelvraCompSummaryUnit {

namespace {

constexpr MaterialCodeTypeSet mct = mct_Australia;

using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;
using Kelvracompsystemdatadlg::GetForceString;

// Runs of spaces give no empty words, so doubled or trailing blanks in a span text don't add
// supports to the counts made from it.
QStringList wordsOf(const QString& text)
{
    return text.split(u' ', Qt::SkipEmptyParts);
}

// The font is changed on a copy, so it must be set again on the canvas to take effect. Callers
// restore the earlier state themselves.
void setBold(KXCanvas& c, bool bold)
{
    QFont f = c.font();
    f.setBold(bold);
    c.setFont(f);
}

void setItalic(KXCanvas& c, bool italic)
{
    QFont f = c.font();
    f.setItalic(italic);
    c.setFont(f);
}

void rule(KXCanvas& c, int x1, int x2, int y)
{
    c.moveTo(x1, y);
    c.lineTo(x2, y);
}

// A column: where it starts and how wide it is.
struct Column {
    int x = 0;
    int width = 0;
};

// The table layout in device units of the canvas it was measured on. It has to be computed again
// when the canvas or the left edge changes, as happens on each new page.
struct Columns {
    Column mark, method, size, length, axis, heading, load;
    std::array<Column, MaxSupports + 1> support{}; // 1-based
    int supports = 0;
    int reactionChars = 0; // characters of the widest reaction text
    bool loadColumn = false;
    int left = 0;
    int right = 0;
};

// The unfactored report reads the elastic tables and the factored one the actual tables. yTable
// and axial make the same choice, so one flag has to be passed unchanged through measuring and
// drawing.
const TReactionTable& xTable(const TMember& m, bool unfactored)
{
    return unfactored ? m.ElasticXReactions : m.ActualXReactions;
}

const TReactionTable& yTable(const TMember& m, bool unfactored)
{
    return unfactored ? m.ElasticYReactions : m.ActualYReactions;
}

double axial(const TMember& m, int LC, bool unfactored)
{
    return unfactored ? m.ElasticAxial[LC] : m.ActualAxial[LC];
}

// Lays the columns out from left to right, each as wide as its widest entry in the whole list, so
// that rows of different members line up. An empty list still gives usable heading columns, with
// no support columns.
Columns SetupColumns(KXCanvas& c, const TMember* list, const PrintLocRec& loc, const TKelvraSystemData& settings,
                     bool unfactored)
{
    Columns k;
    const bool wasBold = c.font().bold();
    // Measured in bold because the headings are drawn bold; the member rows use the same widths.
    setBold(c, true);
    const int h = GetMyTextWidth(c, QStringLiteral("H"));
    int markW = GetMyTextWidth(c, QStringLiteral("Mark"));
    int sizeW = GetMyTextWidth(c, QStringLiteral("Size"));
    int lengthW = GetMyTextWidth(c, QStringLiteral("Length"));
    const int methodW = unfactored ? 0 : GetMyTextWidth(c, QStringLiteral("Method"));
    QString widestReaction;
    QString widestHeading = QStringLiteral("LC");
    for (const TMember* m = list; m; m = m->next) {
        markW = std::max(markW, GetMyTextWidth(c, m->Mark));
        lengthW = std::max(lengthW, GetMyTextWidth(c, m->Length));
        const int s = SupportColumns(m->Length);
        k.supports = std::max(k.supports, s);
        for (int j = 1; j <= MaxCombinations; ++j) {
            for (int i = 1; i <= s; ++i)
                for (const TReactionTable* t : {&xTable(*m, unfactored), &yTable(*m, unfactored)}) {
                    // The formatted text is measured, not the number, since rounding and sign
                    // decide the width. Both axes count because vertical and lateral rows share
                    // the support columns.
                    const QString r = GetForceString(settings, (*t)[i][j]);
                    if (GetMyTextWidth(c, r) > GetMyTextWidth(c, widestReaction))
                        widestReaction = r;
                }
            if (GetMyTextWidth(c, m->HeadLabel[j]) > GetMyTextWidth(c, widestHeading))
                widestHeading = m->HeadLabel[j];
            // Either kind of axial load opens the column, whichever report is printed. A member
            // with only an elastic value therefore gives the factored report a load column too,
            // with that cell left blank.
            if (m->ActualAxial[j] != 0 || m->ElasticAxial[j] != 0)
                k.loadColumn = true;
        }
        for (const QString& l : SizeLines(*m))
            sizeW = std::max(sizeW, GetMyTextWidth(c, l));
    }
    k.reactionChars = static_cast<int>(widestReaction.size());
    k.left = loc.TopX;
    k.mark = {loc.TopX + h, markW};
    // Two H widths separate neighbouring columns. With TopX 100, H 10 wide and marks 60 wide, the
    // mark column starts at 110 and the size column at 110 + 60 + 20 = 190.
    k.size = {k.mark.x + k.mark.width + 2 * h, sizeW};
    k.length = {k.size.x + k.size.width + 2 * h, lengthW};
    int end = k.length.x + k.length.width;
    if (unfactored) {
        // Without a method column, end stays at the right of the length column, so the direction
        // column moves left and leaves no gap.
        k.method = {k.length.x, 0};
    } else {
        k.method = {end + 2 * h, methodW};
        end = k.method.x + k.method.width;
    }
    k.axis = {end + 2 * h, GetMyTextWidth(c, QStringLiteral("Direction"))};
    k.heading = {k.axis.x + k.axis.width + 2 * h, GetMyTextWidth(c, widestHeading + u'H')};
    int x = k.heading.x + k.heading.width;
    // The support columns follow each other without a gap, so the extra H in the measured text is
    // what keeps neighbouring reactions apart. All of them get the width of the widest reaction of
    // any member.
    const int supportW = GetMyTextWidth(c, widestReaction + u'H');
    for (int i = 1; i <= k.supports; ++i) {
        k.support[i] = {x, supportW};
        x += supportW;
    }
    if (k.loadColumn) {
        k.load = {x + 2 * h, GetMyTextWidth(c, QStringLiteral("Load (kN)"))};
        x = k.load.x + k.load.width;
    }
    k.right = x;
    setBold(c, wasBold);
    return k;
}

// Prints Text at (x, y); the line's bottom.
int textAt(KXCanvas& c, int x, int y, const QString& text)
{
    PrintLocRec l{x, y, 0, 0, 0};
    return GotoTxy(c, l, text);
}

// The headings from y; the y below them.
int PrintHeadings(KXCanvas& c, const Columns& k, int y, bool unfactored)
{
    const bool wasBold = c.font().bold();
    setBold(c, true);
    const int H = GetMyTextHeight(c, QStringLiteral("H"));
    int bottom = y;
    {
        // The last field falls as the reaction block gets wider: 3 supports and 5 characters give
        // 4 - (3 * 6) / 2 = -5. The division is in whole numbers.
        PrintLocRec l{k.heading.x, y, 0, 0, 4 - (k.supports * (k.reactionChars + 1)) / 2};
        bottom = std::max(bottom, GotoTxy(c, l, QStringLiteral("Reactions (kN)")));
    }
    if (k.loadColumn)
        bottom = std::max(bottom, textAt(c, k.load.x, y, QStringLiteral("RH Axial")));
    if (!unfactored)
        bottom = std::max(bottom, textAt(c, k.method.x, y, QStringLiteral("Design")));
    // The second heading line starts below the lowest text of the first, so both lines stay level
    // across all columns.
    y = bottom;
    bottom = std::max(bottom, textAt(c, k.mark.x, y, QStringLiteral("Mark")));
    if (!unfactored)
        textAt(c, k.method.x, y, QStringLiteral("Method"));
    textAt(c, k.size.x, y, QStringLiteral("Size"));
    textAt(c, k.length.x, y, QStringLiteral("Length"));
    textAt(c, k.axis.x, y, QStringLiteral("Axis"));
    textAt(c, k.heading.x, y, QStringLiteral("LC"));
    for (int i = 1; i <= k.supports; ++i)
        textAt(c, k.support[i].x + k.support[i].width / 2, y, QString::number(i));
    if (k.loadColumn)
        textAt(c, k.load.x, y, QStringLiteral("Load (kN)"));
    rule(c, k.mark.x, k.right, bottom);
    setBold(c, wasBold);
    return bottom + H / 2;
}

// One member from y; the lowest point reached.
int DisplayMembers(KXCanvas& c, const Columns& k, const TMember& m, int y, const TKelvraSystemData& settings,
                   bool unfactored)
{
    const bool wasItalic = c.font().italic();
    // Members whose PrintCalcs flag is off are shown in italics. The earlier state is put back
    // before returning, so the style doesn't carry over to the next member.
    setItalic(c, !m.PrintCalcs);
    int bottom = textAt(c, k.mark.x, y, m.Mark);
    if (!unfactored)
        bottom = std::max(bottom, textAt(c, k.method.x, y, m.DesignInLS ? QStringLiteral("L.S.") : QStringLiteral("W.S.")));
    {
        // One location record serves all size lines: GotoTxy moves its TopY down after each, and
        // the final TopY is the bottom of the column.
        PrintLocRec l{k.size.x, y, 0, 0, 0};
        for (const QString& s : SizeLines(m))
            GotoTxy(c, l, s);
        bottom = std::max(bottom, l.TopY);
    }
    bottom = std::max(bottom, textAt(c, k.length.x, y, m.Length));

    // Capped at the columns laid out, so the support positions read below have been set by
    // SetupColumns.
    const int s = std::min(SupportColumns(m.Length), k.supports);
    // One decimal finer than the force rounding setting: a setting of 2 gives 1 / 10^3 = 0.001.
    // Smaller lateral reactions don't bring up a lateral row.
    const double threshold = 1.0 / std::pow(10.0, settings.GetForceRound().SignficantDigits1 + 1);
    const int dash = GetMyTextWidth(c, QStringLiteral("-"));
    const TReactionTable& X = xTable(m, unfactored);
    const TReactionTable& Y = yTable(m, unfactored);
    int row = y;
    auto reactions = [&](const TReactionTable& t, int j, int rowY) {
        int b = rowY;
        for (int i = 1; i <= s; ++i) {
            const double v = t[i][j];
            // Values that are not negative are moved right by the width of a minus sign, so their
            // digits line up with those of negative values.
            b = std::max(b, textAt(c, k.support[i].x + (v >= 0 ? dash : 0), rowY, GetForceString(settings, v)));
        }
        return b;
    };
    for (int j = 1; j <= std::min(m.NumCombs, MaxCombinations); ++j) {
        bool lateral = false;
        for (int i = 1; i <= s; ++i)
            if (std::fabs(Y[i][j]) > threshold)
                lateral = true;
        int b = textAt(c, k.heading.x, row, m.HeadLabel[j]);
        b = std::max(b, textAt(c, k.axis.x, row, QStringLiteral("Vertical")));
        b = std::max(b, reactions(X, j, row));
        const double a = axial(m, j, unfactored);
        if (k.loadColumn && a != 0)
            b = std::max(b, textAt(c, k.load.x, row, GetForceString(settings, a)));
        else
            b = std::max(b, row + GetMyTextHeight(c, QStringLiteral("H")));
        row = b;
        if (lateral) {
            b = std::max(b, textAt(c, k.axis.x, row, QStringLiteral("Lateral")));
            b = std::max(b, reactions(Y, j, row));
            if (k.loadColumn && a != 0)
                b = std::max(b, textAt(c, k.load.x, row, GetForceString(settings, a)));
            else
                b = std::max(b, row + GetMyTextHeight(c, QStringLiteral("H")));
            row = b;
        }
    }
    setItalic(c, wasItalic);
    // The size column can reach lower than the reactions, for example two size lines beside a
    // single combination, so the lower of the two counts.
    return std::max(bottom, row);
}

// Fills the caller's font record as well as returning a QFont: new PDF pages are given the record,
// new printer pages the QFont. A point size of zero or less, which Qt also reports for a font
// sized in pixels, is replaced by 8.
QFont printFont(const TKelvraSystemData& s, KXFont& record)
{
    s.GetFontRec(record);
    QFont q = KXFontMap::toQFont(record);
    if (q.pointSize() <= 0)
        q.setPointSize(8);
    return q;
}

} // namespace

// Only whole words that match exactly are dropped, so a span such as "10" or "1.0" stays. The
// remaining words are joined again with single spaces.
QString StripOutRigidSupports(const QString& SpanText)
{
    QStringList kept;
    for (const QString& w : wordsOf(SpanText))
        if (w != u"1" && w != u"r" && w != u"R")
            kept.append(w);
    return kept.join(u' ');
}

// For "-1200 3000 r 4000" three words remain after stripping, which makes 4 supports; the negative
// span takes one off, leaving 3. An empty text gives 1.
int SupportColumns(const QString& SpanText)
{
    const QStringList words = wordsOf(StripOutRigidSupports(SpanText));
    int n = static_cast<int>(words.size()) + 1;
    for (const QString& w : words)
        if (KelvraCompString::Str_to_Real(w) < 0)
            --n;
    return std::clamp(n, 0, MaxSupports);
}

// Two plies of 190 by 45 in grade F7 give "2/190x45 F7", followed by the timber name if it differs
// from the grade. Manufactured timber leaves out the dimensions. For steel, Timber holds the
// section size text. SetupColumns and DisplayMembers both call this, so the measured and the drawn
// lines agree.
QStringList SizeLines(const TMember& m)
{
    if (m.AnalyseOnly)
        return {QStringLiteral("Analyse Only")};
    QStringList lines;
    if (m.Mat == u'S') {
        lines << QString::number(m.Plys) + u'/' + m.Timber << QStringLiteral("Grade ") + m.Grade;
        return lines;
    }
    QString first = QString::number(m.Plys) + u'/';
    if (!m.Manufactured)
        first += QString::number(m.Height) + u'x' + QString::number(m.Thk) + u' ';
    lines << first + m.Grade;
    if (m.Grade != m.Timber)
        lines << m.Timber;
    return lines;
}

// Returns the records in the order of the marks; the caller owns them. MemberData and CalcData are
// overwritten for each mark and end up holding the last one found.
TMember* SetupSummaryPointers(TSystemData& DesignSettings, TKelvraCompCalcData& CalcData, TKelvracompData& MemberData,
                              const QString& DataBasePath, const TKelvraSystemData& Settings,
                              const QStringList* Marks, TKelvraApplication* Application,
                              const TKelvraScreen* Screen)
{
    const QString path = Settings.GetLastDataPath();
    const QString job = Settings.GetLastFileName();
    const MessageHost host{Application, Screen};
    QStringList marks;
    if (Marks) {
        marks = *Marks;
    } else {
        bool refused = false;
        KelvraCompMemberDataTransfer::GetAllMarks(mct, path, job, host, refused, false, false,
                                                  Settings.GetPrintSetInOrder(), nullptr, nullptr, nullptr, nullptr,
                                                  &marks, DataBasePath);
    }
    if (marks.isEmpty())
        return nullptr;
    // the member file is read once; the marks then come from memory
    QHash<QString, TBeamDetails> records;
    KelvraCompMemberDataTransfer::ForEachLiveMark(mct, path, job, host, [&](const TBeamDetails& r) {
        const QString name = r.BM_Mark.toQString();
        // If a mark occurs more than once in the member file, its first record is kept.
        if (!records.contains(name))
            records.insert(name, r);
    });
    QHash<QString, bool> manufactured;
    TMember* first = nullptr;
    TMember* last = nullptr;
    for (const QString& mark : marks) {
        // The record is linked in before the lookup, so a mark that is not in the member file
        // still appears in the report, with its name and default values. The lookup uses the full
        // mark; only the stored name is cut to 15 characters.
        auto* m = new TMember;
        (last ? last->next : first) = m;
        last = m;
        m->Mark = mark.left(15);
        const auto found = records.constFind(mark);
        if (found == records.cend())
            continue;
        // Every getter below answers for the record loaded here, so this has to come first. The
        // load transfers must also run before the combination count is read from CalcData.
        MemberData.PutBeamDataRecord(*found);
        const bool ls = MemberData.GetDesignInLimitState(DesignSettings.GetDefaultDesignLimitState());
        LoadTransfer::TransferLoadToKELVRAdld(mct, 1, ls, MemberData.GetCriticalStud(), Screen, Application, job,
                                              path, DataBasePath, CalcData, MemberData, QStringLiteral("2"));
        if (!MemberData.GetDesignGroupOfStuds())
            LoadTransfer::TransferLoadToKELVRAdld(mct, 2, ls, 0, Screen, Application, job, path, DataBasePath,
                                                  CalcData, MemberData, QStringLiteral("2"));
        m->Length = MemberData.GetBM_lengthXAxis();
        const TDynamicLoadData* x = CalcData.GetXDynamicLoadData().get();
        m->NumCombs = x ? x->GetNumOfCombinations(ls, false) : 0;
        // the tables keep MaxSupports supports; later supports are not reported
        const int supports = std::min(static_cast<int>(wordsOf(m->Length).size()) + 1, MaxSupports);
        for (int i = 1; i <= supports; ++i)
            for (int j = 1; j <= MaxCombinations; ++j) {
                m->ElasticXReactions[i][j] = MemberData.GetElasticReacts(i, j, LA_Xaxis_);
                m->ActualXReactions[i][j] = MemberData.GetActualReacts(i, j, LA_Xaxis_);
                m->ElasticYReactions[i][j] = MemberData.GetElasticReacts(i, j, LA_Yaxis_);
                m->ActualYReactions[i][j] = MemberData.GetActualReacts(i, j, LA_Yaxis_);
                m->ElasticAxial[j] = MemberData.GetElasticAxialLoad(j);
                m->ActualAxial[j] = MemberData.GetActualAxialLoad(j);
                m->HeadLabel[j] = MemberData.GetUserDefinedLoadCombHeading(j, true);
                if (m->ElasticXReactions[i][j] != 0 || m->ActualXReactions[i][j] != 0 ||
                    m->ElasticYReactions[i][j] != 0 || m->ActualYReactions[i][j] != 0 || m->ElasticAxial[j] != 0 ||
                    m->ActualAxial[j] != 0)
                    m->NumCombs = std::max(m->NumCombs, j);
            }
        m->DesignInLS = ls;
        m->Mat = MemberData.Getmat();
        m->AnalyseOnly = MemberData.GetAnalyseLoadsOnly();
        if (m->Mat == u'S') {
            const TSteelRecord& s = MemberData.GetSteelRecord();
            m->Timber = s.SectSize;
            m->Grade = s.SectGrade;
            m->Plys = s.NumberOf;
        } else {
            const TTimberRecord& t = MemberData.GetTimberRecord();
            m->Timber = t.Timber;
            // The database is asked once for each timber name; members sharing that name take the
            // stored answer.
            auto cached = manufactured.constFind(t.Timber);
            if (cached == manufactured.cend())
                cached = manufactured.insert(t.Timber, KelvraCompTimber::GetTimberManufactured(mct, DataBasePath, t.Timber));
            m->Manufactured = *cached;
            m->Height = t.Depth;
            m->Thk = t.Width;
            m->Grade = t.Grade;
            m->Plys = t.NumberOf;
        }
        m->SizeString = KelvraCompMemberDataTransfer::SetSizeString(mct, *found, DataBasePath);
        m->PrintCalcs = MemberData.GetPrintComps();
    }
    return first;
}

void DisposeSummaryPointers(TMember*& List)
{
    while (List) {
        // The link must be read before the record is deleted.
        TMember* next = List->next;
        delete List;
        List = next;
    }
}

// The first page is drawn with the font already set on OutCanvas, so the caller has to set it
// beforehand; the settings font goes only to the pages begun here. An empty list still prints the
// title and headings.
void PrintOutReactions(TKELVRAPrinter* Printer, KXPdfDocument* PDF, KXCanvas& OutCanvas, KXCanvas& MeasureCanvas,
                       PrintLocRec& Loc, QChar Mode, const TMember* List, const TClientData* ClientData,
                       int& FirstPageOffset, const QString& ProgramPath, const TKelvraSystemData& Settings,
                       bool Unfactored)
{
    const bool printing = Mode == u'P';
    // Kept before the first border call, because border replaces Loc with the content area and
    // later pages still need the full page size.
    const int pageWidth = Loc.BotX;
    const int pageHeight = Loc.BotY;
    KXCanvas* out = &OutCanvas;
    KXFont fontRecord;
    const QFont font = printFont(Settings, fontRecord);
    // Works through the out pointer, so after a page change it draws on the new page. It leaves
    // Loc at the area inside the border, which is where the columns and rows are then placed.
    auto border = [&](int margin, bool drawBorder) {
        PrintLocRec content;
        KelvraCompBorderUnit::PrintOutBorder(Printer, *out, PDF, margin, margin, pageHeight, pageWidth,
                                             FirstPageOffset, Mode, drawBorder, true,
                                             ClientData ? ClientData->GetRefNo() : QString(),
                                             ClientData ? ClientData->GetJobStr() : QString(), ProgramPath, Settings,
                                             true, content);
        Loc = content;
    };
    if (printing) {
        // The measuring canvas needs the output's font, otherwise the trial layout would give
        // other heights than the real drawing.
        MeasureCanvas.setFont(out->font());
        border(15, Settings.GetPrintBorderAroundSinglePage() || (Printer && Printer->PageNumber() > 1));
    }
    Columns k = SetupColumns(*out, List, Loc, Settings, Unfactored);
    const int h = GetMyTextWidth(*out, QStringLiteral("H"));
    const int H = GetMyTextHeight(*out, QStringLiteral("H"));
    int lowest = Loc.TopY;
    int y = Loc.TopY;
    auto title = [&](KXCanvas& c) {
        const QFont before = c.font();
        QFont f = before;
        f.setBold(true);
        f.setPointSize(std::max(1, f.pointSize() + 2));
        c.setFont(f);
        y = textAt(c, Loc.TopX + 2 * h, y, Unfactored ? QStringLiteral("UNFACTORED MEMBER REACTION REPORT")
                                                      : QStringLiteral("MEMBER REACTION REPORT"));
        c.setFont(before);
        y += GetMyTextHeight(c, QStringLiteral("H"));
    };
    title(*out);
    y = PrintHeadings(*out, k, y, Unfactored);
    // one member after the other, a new page where one would pass the page bottom
    auto PrintMembers = [&] {
        for (const TMember* m = List; m; m = m->next) {
            if (printing) {
                // A trial drawing at the same y, only to learn where the member would end; the
                // real one follows below, on this page or the next.
                const int b = DisplayMembers(MeasureCanvas, k, *m, y, Settings, Unfactored);
                // A member may pass the bottom by up to one text height: with a limit of 1000 and
                // H of 20, an end at 1020 stays and 1021 starts a new page. A member is never
                // split, so one taller than a page runs past the bottom of its own page.
                if (b - H > Loc.BotY && y > Loc.TopY) {
                    if (PDF) {
                        out = &NewKelvraGraf::SetPDFNewPage(*PDF, false, fontRecord);
                    } else if (Printer) {
                        Printer->NewPage();
                        out = &Printer->GetCanvas();
                        out->setFont(font);
                    }
                    border(0, Settings.GetPrintBorderAroundSinglePage() || (Printer && Printer->PageNumber() > 2) ||
                                  (PDF && PDF->pageCount() > 2));
                    // The new page has its own canvas and content area, so the columns are
                    // measured again before the headings are repeated. The title appears on the
                    // first page only.
                    k = SetupColumns(*out, List, Loc, Settings, Unfactored);
                    y = PrintHeadings(*out, k, Loc.TopY, Unfactored);
                }
            }
            y = DisplayMembers(*out, k, *m, y, Settings, Unfactored);
            lowest = std::max(lowest, y);
            if (m->next) {
                rule(*out, k.mark.x, k.right, y);
                y += H / 4;
            }
        }
    };
    PrintMembers();
    Loc.BotX = k.right;
    Loc.BotY = std::max(lowest, y);
    // The top moves down to the lowest point as well, so Loc then marks the position just below
    // the table.
    Loc.TopY = Loc.BotY;
}

} // namespace KelvraCompSummaryUnit
