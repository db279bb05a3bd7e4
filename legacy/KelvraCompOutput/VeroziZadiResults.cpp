/*
 * Prints load marks as blocks of text in three columns: names, equals signs and values. The block
 * routines share one PrintLocRec, whose TopX and TopY say where the next row goes and whose BotX
 * is read back to place the next column. ShowAllMarksToPrinter runs PrintCurrentMark twice for a
 * mark, first on the measuring canvas to learn where the block ends, then on the page once its
 * place is settled. Both runs must write the same rows, or the block would be placed by a wrong
 * size.
 */
#include "legacy/KelvraCompOutput/VeroziZadiResults.h"

#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/KelvraCompBorderUnit.h"
#include "legacy/KelvraCompOutput/KelvraCompPrintUnit.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/loads/VeroziZadiData.h"
#include "model/loads/VeroziZadiModel.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <QFont>
#include <QPen>

#include <algorithm>

namespace VeroziZadiResults {

namespace {

using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;

// Changes just these two flags on a copy of the canvas font, so family and size stay. Nothing is
// saved: callers switch the style back themselves after a styled row.
void style(KXCanvas& c, bool bold, bool underline)
{
    QFont f = c.font();
    f.setBold(bold);
    f.setUnderline(underline);
    c.setFont(f);
}

// Leaves the pen 1 wide and the canvas position at x2, y.
void rule(KXCanvas& c, int x1, int x2, int y)
{
    QPen p = c.pen();
    p.setWidth(1);
    c.setPen(p);
    c.moveTo(x1, y);
    c.lineTo(x2, y);
}

QString decimals4(double v)
{
    return KelvraCompString::Real_to_str(v, 0, 4, 0);
}

// The formatter holds a reference to s, so it must not outlive the settings passed in. Totals go
// through it, while single dead loads use decimals4.
TStressFormatter pressure(const TKelvraSystemData& s)
{
    return [&s](double v) { return Kelvracompsystemdatadlg::GetPressureString(s, v); };
}

// "Mark -  Description:-" in bold underline; the mark with its separator
// keeps to 19 characters.
void heading(KXCanvas& c, PrintLocRec& loc, const VeroziZadiDataClass& d)
{
    style(c, true, true);
    // A 17-character mark with its 4-character separator makes 21, so the last two blanks are cut.
    // From 19 characters on, the separator is lost altogether.
    GotoTxy(c, loc, (d.mark() + QStringLiteral(" -  ")).left(19) + d.description() + QStringLiteral(":-"));
    style(c, false, false);
}

// Where a rule over a group total goes.
struct RuleAt {
    bool present = false;
    int x = 0;
    int y = 0;
};

// The "X (mag) = " and "X (loc)   = " lines of the live load cases, from BC 3.
void loadCases(KXCanvas& c, PrintLocRec& loc, const VeroziZadiDataClass& d)
{
    for (int t = 1; t <= d.GetNumberOfLiveLoadCases(); ++t) {
        const LiveLoadClass* l = d.GetLiveLoadCase(t);
        // A gap keeps its number: with case 2 absent, the lines read BC 3 and then BC 5.
        if (!l)
            continue;
        const QString bc = QStringLiteral("BC ") + QString::number(t + 2);
        GotoTxy(c, loc, bc + QStringLiteral(" (mag) = ") + l->magnitude() + QStringLiteral(" kPa"), QStringLiteral("="));
        GotoTxy(c, loc, bc + QStringLiteral(" (loc)   = ") + l->location() + QStringLiteral(" mm"), QStringLiteral("="));
    }
}

// Dead loads of a wall or floor: descriptions, "=", magnitudes and the
// total with its rule. Gives the "Total" row's left x.
int wallOrFloorDeadLoads(KXCanvas& c, PrintLocRec& loc, const VeroziZadiDataClass& d, const TKelvraSystemData& s,
                         const QString& areaLabel)
{
    const int W = GetMyTextWidth(c, QStringLiteral("W"));
    const int hw = GetMyTextWidth(c, QStringLiteral("H"));
    const int q = static_cast<int>(GetMyTextHeight(c, QStringLiteral("H")) * 0.25);
    heading(c, loc, d);
    // Shifts the whole block in by three H widths. TopX is not put back here, so a caller that
    // needs the old margin must keep it.
    loc.TopX += 3 * hw;
    if (d.area() != 0)
        GotoTxy(c, loc, areaLabel + Kelvracompsystemdatadlg::GetAreaString(s, d.area()) + QStringLiteral(" m^2^"));
    loc.TopY += q;
    style(c, false, true);
    GotoTxy(c, loc, QStringLiteral("Dead Loads"));
    style(c, false, false);
    // All three columns restart from this height. Each has to write n rows and a total row in the
    // same order, or the values drift away from their descriptions.
    const int Y0 = loc.TopY;
    const int n = d.numberOfDeadLoads();
    for (int i = 1; i <= n; ++i)
        GotoTxy(c, loc, d.GetDeadLoad(i)->description());
    // Taken before the Total row is written, because the rule goes along the top of that row.
    const RuleAt total{true, loc.TopX, loc.TopY};
    GotoTxy(c, loc, QStringLiteral("Total"));

    // Second column: BotX stands for the right edge of the descriptions, so the sign starts one W
    // beyond it.
    loc.TopY = loc.BotY = Y0;
    loc.TopX = loc.BotX + W;
    // Empty rows step down past the loads, so the single sign lands beside Total: with 3 loads it
    // is on the fourth row.
    for (int i = 1; i <= n; ++i)
        GotoTxy(c, loc, QString());
    GotoTxy(c, loc, QStringLiteral("="));

    loc.TopY = loc.BotY = Y0;
    loc.TopX = loc.BotX + GetMyTextWidth(c, QStringLiteral("B"));
    for (int i = 1; i <= n; ++i)
        GotoTxy(c, loc, decimals4(d.GetDeadLoad(i)->magnitude()));
    style(c, true, false);
    GotoTxy(c, loc, d.GetSumDLString(pressure(s), true) + QStringLiteral(" kPa"));
    style(c, false, false);
    // Drawn last, because its right end is known only after the values have been written.
    rule(c, total.x, loc.BotX, total.y);
    return total.x;
}

void endBlock(KXCanvas& c, PrintLocRec& loc)
{
    loc.tab = 0;
    GotoTxy(c, loc, QString());
}

} // namespace

// Splits the dead loads into those modified by pitch and those on plan area, gives each group its
// own total and closes with the total for the roof. The two lists serve all three columns, which
// keeps the row order the same in each; a null load is left out of the lists and so of every
// column.
void ShowRoofLoads(KXCanvas& c, PrintLocRec& loc, const VeroziZadiDataClass& d, const TKelvraSystemData& s)
{
    const int X0 = loc.TopX;
    loc.BotX = 0;
    const int W = GetMyTextWidth(c, QStringLiteral("W"));
    const int hw = GetMyTextWidth(c, QStringLiteral("H"));
    const int q = static_cast<int>(GetMyTextHeight(c, QStringLiteral("H")) * 0.25);
    heading(c, loc, d);
    // The indent is set through tab here, while the wall and floor block shifts TopX. That is why
    // the rules below add 3 * hw to TopX themselves.
    loc.tab = -3;
    if (d.area() != 0)
        GotoTxy(c, loc, QStringLiteral("Roof Area = ") + Kelvracompsystemdatadlg::GetAreaString(s, d.area()) +
                            QStringLiteral(" m^2^"),
                QStringLiteral("|="));
    loc.TopY += q;
    style(c, false, true);
    GotoTxy(c, loc, QStringLiteral("Dead Loads"));
    style(c, false, false);
    const int Y0 = loc.TopY;
    QList<const DeadLoadClass*> pitchGroup, planGroup;
    for (int i = 1; i <= d.numberOfDeadLoads(); ++i)
        if (const DeadLoadClass* l = d.GetDeadLoad(i))
            (l->modifyByPitch() ? pitchGroup : planGroup).append(l);

    // first column: descriptions and the total lines
    RuleAt pitchRule, planRule;
    if (!pitchGroup.isEmpty()) {
        for (const DeadLoadClass* l : pitchGroup)
            GotoTxy(c, loc, l->description());
        pitchRule = {true, loc.TopX + 3 * hw, loc.TopY};
        GotoTxy(c, loc, QStringLiteral("Total (@ ") + KelvraCompString::Real_to_str(d.pitch(), 0, 1, 0) +
                            QChar(0xB0) + u')');
    }
    if (!planGroup.isEmpty()) {
        // The gap appears only between two groups. The column lambda repeats this test so that its
        // rows stay level with these.
        if (!pitchGroup.isEmpty())
            loc.TopY += q;
        for (const DeadLoadClass* l : planGroup)
            GotoTxy(c, loc, l->description());
        planRule = {true, loc.TopX + 3 * hw, loc.TopY};
        GotoTxy(c, loc, QStringLiteral("Total (Plan Area)"));
    }
    loc.TopY += q;
    GotoTxy(c, loc, QStringLiteral("Total Roof Dead Load"));

    // the same rows in the two further columns
    auto column = [&](int x, const std::function<void(const DeadLoadClass*)>& row,
                      const std::function<void(int)>& total) {
        // Replays the rows of the first column at another x. Two pitch loads and one plan load
        // give two rows and total 0, a gap of q, one row and total 1, another gap and total 2. A
        // change to the rows or gaps above has to be made here too.
        loc.TopY = loc.BotY = Y0;
        loc.TopX = x;
        loc.tab = 0;
        if (!pitchGroup.isEmpty()) {
            for (const DeadLoadClass* l : pitchGroup)
                row(l);
            total(0);
        }
        if (!planGroup.isEmpty()) {
            if (!pitchGroup.isEmpty())
                loc.TopY += q;
            for (const DeadLoadClass* l : planGroup)
                row(l);
            total(1);
        }
        loc.TopY += q;
        total(2);
    };
    // BotX is read while the argument is passed, before the lambda moves loc.
    column(
        loc.BotX + W, [&](const DeadLoadClass*) { GotoTxy(c, loc, QString()); },
        [&](int which) {
            // 0 is the pitch total, 1 the plan total and 2 the whole roof, whose sign stays plain
            // although its value is bold.
            style(c, which < 2, false);
            GotoTxy(c, loc, QStringLiteral("="));
            style(c, false, false);
        });
    const TStressFormatter f = pressure(s);
    // This call has to follow the one for the signs, as its x starts from the BotX they left
    // behind.
    column(
        loc.BotX + GetMyTextWidth(c, QStringLiteral("B")),
        [&](const DeadLoadClass* l) { GotoTxy(c, loc, decimals4(l->magnitude())); },
        [&](int which) {
            style(c, true, false);
            const QString sum = which == 0   ? d.GetSumPitchDLString(f)
                                : which == 1 ? d.GetSumPlanDLString(f)
                                             : d.GetSumDLString(f, true);
            GotoTxy(c, loc, sum + QStringLiteral(" kPa"));
            style(c, false, false);
        });
    loc.TopY += q;
    // An empty group has no total row; its present flag is still false, so it gets no rule.
    for (const RuleAt& r : {pitchRule, planRule})
        if (r.present)
            rule(c, r.x, loc.BotX, r.y);

    // The columns moved TopX to the right, so the live loads return to the margin the block began
    // at.
    loc.TopX = X0;
    if (!d.liveLoad().isEmpty() || d.pointLiveLoad() != 0 || d.GetNumberOfLiveLoadCases() > 0) {
        loc.TopY += q;
        loc.tab = -3;
        style(c, false, true);
        GotoTxy(c, loc, QStringLiteral("Live Loads"));
        style(c, false, false);
        // RLL is printed as its formula and is not worked out here; other text is printed as
        // entered.
        if (d.liveLoad() == u"RLL")
            GotoTxy(c, loc, QStringLiteral("UDL") + QString(11, u' ') + QStringLiteral("= RLL = max(1.8/A+0.12,0.25) kPa"),
                    QStringLiteral("|="));
        else if (!d.liveLoad().isEmpty())
            GotoTxy(c, loc, QStringLiteral("UDL") + QString(11, u' ') + QStringLiteral("= ") + d.liveLoad() +
                                QStringLiteral(" kPa"),
                    QStringLiteral("|="));
        if (d.pointLiveLoad() != 0)
            GotoTxy(c, loc, QStringLiteral("PL = ") + Kelvracompsystemdatadlg::GetForceString(s, d.pointLiveLoad()) +
                                QStringLiteral(" kN"),
                    QStringLiteral("="));
        loadCases(c, loc, d);
    }
    endBlock(c, loc);
}

// Keeps X0 before the dead loads are written, because wallOrFloorDeadLoads leaves TopX at the
// value column. The live loads then start at X0 + 3 * hw, level with the descriptions.
void ShowFloorLoads(KXCanvas& c, PrintLocRec& loc, const VeroziZadiDataClass& d, const TKelvraSystemData& s)
{
    const int X0 = loc.TopX;
    loc.BotX = 0;
    const int hw = GetMyTextWidth(c, QStringLiteral("H"));
    const int q = static_cast<int>(GetMyTextHeight(c, QStringLiteral("H")) * 0.25);
    wallOrFloorDeadLoads(c, loc, d, s, QStringLiteral("Floor Area = "));
    if (!d.liveLoad().isEmpty() || d.pointLiveLoad() != 0) {
        loc.TopY += q;
        loc.TopX = X0 + 3 * hw;
        style(c, false, true);
        GotoTxy(c, loc, QStringLiteral("Live Loads"));
        style(c, false, false);
        if (d.liveLoad() == u"RLL")
            GotoTxy(c, loc, QStringLiteral("UDL") + QString(14, u' ') + QStringLiteral("= RLL = max(1.8/A+0.12,0.25) kPa"),
                    QStringLiteral("|="));
        else if (!d.liveLoad().isEmpty())
            GotoTxy(c, loc, QStringLiteral("UDL = ") + d.liveLoad() + QStringLiteral(" kPa"), QStringLiteral("|="));
        if (d.pointLiveLoad() != 0)
            GotoTxy(c, loc, QStringLiteral("PL = ") + Kelvracompsystemdatadlg::GetForceString(s, d.pointLiveLoad()) +
                                QStringLiteral(" kN"),
                    QStringLiteral("="));
    }
    endBlock(c, loc);
}

// The x returned for the Total row serves as the margin of the wind loads, so this routine needs
// no saved X0.
void ShowWallLoads(KXCanvas& c, PrintLocRec& loc, const VeroziZadiDataClass& d, const TKelvraSystemData& s)
{
    loc.BotX = 0;
    const int q = static_cast<int>(GetMyTextHeight(c, QStringLiteral("H")) * 0.25);
    const int totalX = wallOrFloorDeadLoads(c, loc, d, s, QStringLiteral("Wall Area = "));
    if (d.GetNumberOfLiveLoadCases() > 0) {
        GotoTxy(c, loc, QString(), QStringLiteral("="));
        loc.TopY += q;
        loc.TopX = totalX;
        style(c, false, true);
        GotoTxy(c, loc, QStringLiteral("Wind Loads"));
        style(c, false, false);
        loadCases(c, loc, d);
    }
    endBlock(c, loc);
}

// Any location other than roof or wall is laid out as a floor, which matches the grouping in
// ShowAllMarksToPrinter. The block routines leave TopX where they wrote last, so it is restored
// here, while TopY stays below the block for whatever follows.
void PrintCurrentMark(KXCanvas& Canvas, KXPdfDocument*, PrintLocRec& Loc, const VeroziZadiDataClass& LoadData,
                      const TKelvraSystemData& SystemData)
{
    const int X0 = Loc.TopX;
    switch (LoadData.location()) {
    case ll_Roof:
        ShowRoofLoads(Canvas, Loc, LoadData, SystemData);
        break;
    case ll_Wall:
        ShowWallLoads(Canvas, Loc, LoadData, SystemData);
        break;
    default:
        ShowFloorLoads(Canvas, Loc, LoadData, SystemData);
        break;
    }
    Loc.TopX = X0;
}

void ShowAllMarksToPrinter(KXCanvas& OutCanvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDF,
                           const VeroziZadiModelClass& LoadModel, const TKelvraSystemData& SystemData,
                           TKELVRAPrinter* Printer, int PageNumberOffset, const QString& ProgramPath,
                           const TClientData* ClientData, bool TodayDate, KelvraCompPrintUnit::TPrintStatus* Status)
{
    // Points at the canvas of the current page and changes at a page break. The border lambda
    // captures it by reference and so draws on the new page.
    KXCanvas* out = &OutCanvas;
    // With both a printer and a PDF given, the printer decides the page size.
    const QSize page = Printer ? QSize(Printer->GetPageWidth(), Printer->GetPageHeight())
                       : PDF   ? PDF->pageSizePixels()
                               : QSize();
    TRect P;
    PrintLocRec loc;
    auto border = [&] {
        // Frames the page, then resets the usable area P, which starts one W inside the border at
        // the left and top, and puts loc at its corner. Positions from the page before are
        // dropped.
        PrintLocRec content;
        KelvraCompBorderUnit::PrintOutBorder(Printer, *out, PDF, 0, 0, page.height(), page.width(), PageNumberOffset,
                                             u'P', true, true, ClientData ? ClientData->GetRefNo() : QString(),
                                             ClientData ? ClientData->GetJobStr() : QString(), ProgramPath,
                                             SystemData, TodayDate, content);
        const int W = GetMyTextWidth(*out, QStringLiteral("W"));
        P = TRect{content.TopX + W, content.TopY + W, content.BotX, content.BotY};
        loc = PrintLocRec{P.Left, P.Top, 0, 0, 0};
    };
    border();
    // The trial run needs the page's font, or its widths and heights would differ from the real
    // run. It is taken after the border has been drawn.
    MeasureCanvas.setFont(out->font());
    GotoTxy(*out, loc, QString());
    {
        const QFont before = out->font();
        QFont f = before;
        f.setPointSize(f.pointSize() + 2);
        f.setBold(true);
        f.setUnderline(true);
        out->setFont(f);
        GotoTxy(*out, loc, QStringLiteral("LOADING SUMMARY"));
        out->setFont(before);
    }
    GotoTxy(*out, loc, QString());
    GotoTxy(*out, loc, QString());
    // Top of the right-hand column: below the title on the first page, and the top of the bordered
    // area on later ones.
    int C = loc.TopY;
    const int H = GetMyTextHeight(*out, QStringLiteral("H"));
    // One pass over the model for each kind keeps the model's own order within a kind.
    for (LoadLocationTypeSet kind : {ll_Roof, ll_Wall, ll_Floor}) {
        for (int i = 1; i <= LoadModel.numberOfLoadData(); ++i) {
            const VeroziZadiDataClass* d = LoadModel.GetLoadData(i);
            // a kind other than roof or wall prints with the floors
            const LoadLocationTypeSet k = d && (d->location() == ll_Roof || d->location() == ll_Wall)
                                              ? d->location()
                                              : ll_Floor;
            if (!d || k != kind)
                continue;
            if (Status)
                Status->WriteLabel(QStringLiteral("Printing Load Pattern ") + d->mark(), 1);
            const int x = loc.TopX;
            const int y = loc.TopY;
            // Trial run: loc ends up below and to the right of the block, and x and y are what it
            // takes to put it back.
            PrintCurrentMark(MeasureCanvas, nullptr, loc, *d, SystemData);
            // With P.Bottom 3000 and H 40, a block ending at 2959 stays here and one ending at
            // 2960 moves.
            if (loc.TopY < P.Bottom - H) {
                loc.TopX = x;
                loc.TopY = y;
                loc.BotY = y;
                loc.BotX = 0;
            } else if (loc.BotX < P.Left + (P.Right - P.Left) / 2) {
                // A right edge short of the middle means the block stood in the left column, so it
                // goes to the top of the right one. With P.Left 100 and P.Right 2100 the middle is
                // 1100: an edge at 1000 moves across, an edge at 1900 takes a new page.
                loc.TopX = P.Left + (P.Right - P.Left) / 2 + GetMyTextWidth(*out, QStringLiteral("W"));
                loc.TopY = C;
                loc.BotY = 0;
                loc.BotX = 0;
            } else {
                if (PDF) {
                    KXFont font;
                    SystemData.GetFontRec(font);
                    out = &NewKelvraGraf::SetPDFNewPage(*PDF, false, font);
                } else if (Printer) {
                    // Copied before the page changes, so that the next canvas goes on with the
                    // same font.
                    const QFont f = out->font();
                    Printer->NewPage();
                    out = &Printer->GetCanvas();
                    out->setFont(f);
                }
                border();
                C = loc.TopY;
            }
            // The real run, from the settled position. The blank rows after it separate this block
            // from the next.
            PrintCurrentMark(*out, PDF, loc, *d, SystemData);
            GotoTxy(*out, loc, QString());
            GotoTxy(*out, loc, QString());
        }
    }
}

} // namespace VeroziZadiResults
