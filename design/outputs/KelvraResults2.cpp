/*
 * Prints the detailed calculation of one member and load combination, and draws the diagrams and
 * cross-sections that belong to it. PrintDetailedCalcs hands over to a PageRun, which picks the
 * data of the axis, draws the left column and then writes notes and action blocks down the right.
 * GetNumstresses has to come before the diagrams and the blocks, because its flags decide the slot
 * height and which blocks appear. The wording of notes, blocks and sections comes from the
 * TMemberPages callbacks. With a PDF or printer, a block is first tried on the measuring canvas,
 * so that it can be moved before it is written.
 */
#include "design/outputs/KelvraResults2.h"

#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/KelvraCompBorderUnit.h"
#include "design/outputs/KelvraResults1.h"
#include "drawing/dxf/TDXF.h"
#include "engine/driver/MemberCalculation.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompLineSetupDataClass.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

using KelvraDrawMemberandLoads::TDrawMemberState;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;
using RealToInt::truncToInt;

namespace KelvraResults2 {

namespace {

constexpr double Pi = 3.14159265358979323846;
const QColor Maroon(128, 0, 0);

// The data of the printed axis and of the other one.
struct AxisData {
    PointList* points = nullptr;
    PointList* otherPoints = nullptr;
    TMemData* md = nullptr;
    TDynamicLoadData* loads = nullptr;
    TDynamicLoadData* otherLoads = nullptr;
    // Used to find the critical location when the caller gives none, and handed on to the
    // diagrams.
    CritRec* crit = nullptr;
};

// Collects plain pointers into In.CalcData, which must be set and must outlive the result. Axis 1
// takes X as the printed axis and any other value takes Y, with the other members swapped to
// match.
AxisData axisData(const TDetailedCalcsInput& In, int LC, int OtherLC)
{
    AxisData a;
    TKelvraCompCalcData& c = *In.CalcData;
    if (In.Axis == 1) {
        a.points = c.GetXPNstartLoc_(LC);
        // Combination 0 means that nothing acts on the other axis. With Axis 1, LC 5 and OtherLC
        // 0, points is the X list of combination 5 and otherPoints stays null, which later code
        // takes as no other axis.
        a.otherPoints = OtherLC != 0 ? c.GetYPNStartLoc_(OtherLC) : nullptr;
        a.md = c.GetXPMDta();
        a.loads = c.GetXDynamicLoadData().get();
        a.otherLoads = c.GetYDynamicLoadData().get();
        a.crit = c.GetXTDes_CritResults();
    } else {
        a.points = c.GetYPNStartLoc_(LC);
        a.otherPoints = OtherLC != 0 ? c.GetXPNstartLoc_(OtherLC) : nullptr;
        a.md = c.GetYPMDta();
        a.loads = c.GetYDynamicLoadData().get();
        a.otherLoads = c.GetXDynamicLoadData().get();
        a.crit = c.GetYTDes_CritResults();
    }
    return a;
}

// Changes a copy of the current font and sets it back, so size and family survive the switch. A
// font set on the canvas in between is kept too.
void setBold(KXCanvas& c, bool bold)
{
    QFont f = c.font();
    f.setBold(bold);
    c.setFont(f);
}

// Chooses the chart pages instead of the ordinary timber ones. Steel members, and timber without a
// property record, give false.
bool timberManufactured(const TDetailedCalcsInput& In)
{
    return In.Member->Getmat() == u'T' && In.TimberProp && In.TimberProp->GetManufactured();
}

// The state of one printing call. It keeps references to the caller's canvas pointer, input and
// page rectangle, so it must not outlive them, and it is meant for a single run().
class PageRun {
public:
    PageRun(KXCanvas*& canvas, const TDetailedCalcsInput& in, PrintLocRec& pageRect)
        : canvas(canvas), In(in), pageRect(pageRect), pages(in.Pages ? *in.Pages : MemberPages()),
          ctx{in, canvas, in.PDF, nullptr, nullptr}
    {
    }

    TDetailedCalcsResult run();

private:
    void StartNewPage();
    void printBlock(ActType kind, int support, bool steel);
    int trial(ActType kind, int support, bool steel, PrintLocRec& at);
    bool countsAsBlock(ActType kind, bool steel);
    bool isPrinted(ActType kind) const;

    // A reference to the caller's pointer: when a new PDF page replaces the canvas, the caller
    // sees the new one as well.
    KXCanvas*& canvas;
    const TDetailedCalcsInput& In;
    PrintLocRec& pageRect;
    const TMemberPages& pages;
    TPageContext ctx;
    TDetailedCalcsResult result;
    // The writing position of the right column, passed from block to block. TopX and TopY are
    // where the next text goes, BotX and BotY the extents written so far.
    PrintLocRec text;
    // Starts all false, because GetNumstresses leaves the flags alone when it has no data to read.
    TStressFlags flags{};
    AxisData ax;
    // The bottom of the last diagram drawn, or of the member drawing when there is none. The last
    // block may be placed below it.
    int diagramBottom = 0;
    // The limit that a block's end is tested against. It starts as the bottom of the caller's
    // rectangle and is taken from the new border on each continuation page.
    int pageBottom = 0;
};

// Tells whether a kind is offered to its page at all. GetNumstresses clears the Combined and
// BiAxial flags, so after it those two follow from Axial and Moment. Bearing and notch have no
// flag test here; their page may still write nothing, which shows as an unchanged BotX.
bool PageRun::isPrinted(ActType kind) const
{
    switch (kind) {
    case LatBearing:
    case Notch:
        return true;
    case Combined:
        return flags[Combined] || (flags[Axial] && flags[Moment]);
    case BiAxial:
        return flags[BiAxial] || flags[Moment];
    default:
        return flags[kind];
    }
}

// The height a block would take from `at`, written on the measuring
// canvas with no PDF; gives the block's final TopY and leaves its extents
// in `at`.
int PageRun::trial(ActType kind, int support, bool steel, PrintLocRec& at)
{
    KXCanvas& m = In.Measure ? *In.Measure : *canvas;
    const QFont keep = m.font();
    // The trial must use the output font, or the measured height would not match the printed one.
    // The measuring canvas gets its own font back afterwards.
    m.setFont(canvas->font());
    const TMemberPages::Action& draw = steel ? pages.DrawSteelActionDetails : pages.DrawTimberActionDetails;
    // A trial may set HeadingPrinted. Restoring it keeps the real call from believing that its
    // heading is already on the page.
    const bool heading = ctx.HeadingPrinted;
    if (draw)
        draw(ctx, m, nullptr, kind, support, at);
    ctx.HeadingPrinted = heading;
    m.setFont(keep);
    return at.TopY;
}

// Tells whether a kind will take up room. Where the flags cannot settle it, the block is tried
// from an all-zero position, and a BotX that is still 0 means nothing was written.
bool PageRun::countsAsBlock(ActType kind, bool steel)
{
    if (kind == LatBearing || kind == Notch || (kind == BiAxial && flags[Moment])) {
        PrintLocRec zero;
        trial(kind, 0, steel, zero);
        return zero.BotX != 0;
    }
    if (kind == Combined)
        return flags[Combined] || (flags[Axial] && flags[Moment]);
    return flags[kind];
}

// Writes one block, after moving the text position if the block would run past the page. Without a
// callback for the material, nothing happens.
void PageRun::printBlock(ActType kind, int support, bool steel)
{
    const TMemberPages::Action& draw = steel ? pages.DrawSteelActionDetails : pages.DrawTimberActionDetails;
    if (!draw)
        return;
    // On screen and in measuring passes there is no page to break to, so the block is simply
    // written on downwards and the overflow shows in the extents.
    const bool realPages = In.PDF || In.Printer;
    if (realPages) {
        // The trial works on its own record, so text stays untouched until the place is settled.
        PrintLocRec t;
        t.TopY = text.TopY;
        trial(kind, support, steel, t);
        // A block that wrote nothing fits anywhere. Otherwise its end must lie above the limit:
        // with pageBottom 3000, an end at 2999 fits and one at 3000 does not.
        const bool fits = t.BotX == 0 || t.TopY < pageBottom;
        if (!fits) {
            // Counts the blocks still to come, this one included, to find out whether it is the
            // last.
            int left = 0;
            for (int k = kind; k <= Notch; ++k)
                if (isPrinted(static_cast<ActType>(k)) && countsAsBlock(static_cast<ActType>(k), steel))
                    ++left;
            bool placed = false;
            // Only a last block is tried in the left column under the diagrams. With more to
            // follow, the text goes to a new page instead, so the order of the blocks stays
            // readable.
            if (left <= 1) {
                PrintLocRec below;
                below.TopX = pageRect.TopX + GetMyTextWidth(*canvas, QStringLiteral("W"));
                below.TopY = diagramBottom + GetMyTextHeight(*canvas, QStringLiteral("H"));
                // Tried on a copy, because the trial moves the position it is given while the
                // start is still needed for the real writing.
                PrintLocRec probe = below;
                trial(kind, support, steel, probe);
                if (probe.TopY < pageBottom) {
                    const int botX = text.BotX;
                    text.TopX = below.TopX;
                    text.TopY = below.TopY;
                    text.BotY = 0;
                    text.BotX = botX;
                    placed = true;
                }
            }
            if (!placed)
                StartNewPage();
        }
    }
    draw(ctx, *canvas, In.PDF, kind, support, text);
}

// Starts a continuation page: new page, border, heading with the member's mark, and text position
// back at the top. The flags and the diagram data stay as they were.
void PageRun::StartNewPage()
{
    const TKelvraSystemData& S = *In.Settings;
    KXFont font;
    S.GetFontRec(font);
    // Taken before the canvas changes, so that the text on a new PDF page goes on in the same
    // font. The widths and heights measured below depend on it.
    const QFont current = canvas->font();
    int height = 0, width = 0;
    if (In.PDF) {
        canvas = &NewKelvraGraf::SetPDFNewPage(*In.PDF, false, font);
        canvas->setFont(current);
        // The callbacks reach the output through ctx as well, so it has to follow the new canvas.
        ctx.Canvas = canvas;
        const QSize s = In.PDF->pageSizePixels();
        height = s.height();
        width = s.width();
    } else if (In.Printer) {
        In.Printer->NewPage();
        height = In.Printer->GetPageHeight();
        width = In.Printer->GetPageWidth();
    }
    const QString ref = In.JobDetails ? In.JobDetails->GetRefNo() : QString();
    const QString job = In.JobDetails ? In.JobDetails->GetJobStr() : QString();
    PrintLocRec r;
    KelvraCompBorderUnit::PrintOutBorder(In.Printer, *canvas, In.PDF, 0, 0, height, width, In.PageOffset, u'P', true,
                                         true, ref, job, In.ProgramFolder, S, true, r);
    // The border returns the rectangle left for text, and both the new limit and the new start
    // position come from it.
    pageBottom = r.BotY;
    text.TopX = r.TopX + GetMyTextWidth(*canvas, QStringLiteral("W"));
    text.TopY = r.TopY + GetMyTextHeight(*canvas, QStringLiteral("H"));
    text.BotX = 0;
    text.BotY = 0;
    text.tab = 0;
    setBold(*canvas, true);
    GotoTxy(*canvas, text,
            QStringLiteral("Mark : ") + In.Member->GetBM_Mark() + QStringLiteral("   ") + In.Member->GetDescription()
                + QStringLiteral(", Cont."));
    setBold(*canvas, false);
    GotoTxy(*canvas, text, QString());
    ++result.Pages;
}

// Runs the steps in a fixed order: location, member drawing, flags, diagrams, then text. The text
// column starts from the edge of the drawing area, and block placement needs the bottom of the
// diagrams.
TDetailedCalcsResult PageRun::run()
{
    TKelvracompData& K = *In.Member;
    TKelvraCompCalcData& calc = *In.CalcData;
    const TKelvraSystemData& S = *In.Settings;
    ax = axisData(In, In.LC, In.OtherLC);
    const bool loadsOnly = K.GetAnalyseLoadsOnly();
    pageBottom = pageRect.BotY;

    // 2: the location printed
    const PointRec* location = In.LocationPoint;
    const PointRec* otherLocation = In.OtherLocationPoint;
    // A point given by the caller wins. Otherwise the critical point is taken, or the first point
    // of the list when none is found. A loads-only run prints no location.
    if (!location && !loadsOnly && ax.points && !ax.points->empty()) {
        location = ax.crit ? MemberCalculation::SetCritLocPtr(ax.points, *ax.crit) : nullptr;
        if (!location)
            location = &ax.points->front();
        // The other axis is matched on exactly the same distance. If it has no point there,
        // otherLocation keeps what the caller passed.
        if (ax.otherPoints)
            for (const PointRec& p : *ax.otherPoints)
                if (p.dist == location->dist) {
                    otherLocation = &p;
                    break;
                }
    }
    ctx.Location = location;
    ctx.OtherLocation = otherLocation;

    // 3: the member and its loads
    const int pageW = pageRect.BotX - pageRect.TopX;
    const int pageH = pageRect.BotY - pageRect.TopY;
    TRect area;
    area.Left = pageRect.TopX;
    area.Top = pageRect.TopY;
    // The left column takes 45 percent of the width less 10. For a page from 100 to 1100 the right
    // edge is 100 + 450 - 10 = 540.
    area.Right = pageRect.TopX + truncToInt(0.45 * pageW) - 10;
    area.Bottom = std::max(pageRect.TopY + truncToInt(0.4 * pageH), 400);
    result.DrawingArea = area;
    TDrawMemberState state;
    KelvraDrawMemberandLoads::TPlotLoadsInput pl;
    pl.LC = In.LC;
    pl.OtherLC = In.OtherLC;
    pl.Axis = In.Axis == 1 ? 1 : 2;
    pl.UseColours = In.PrintColour;
    pl.Printing = In.Printing;
    pl.EndSpanFromEdge = In.SystemData && In.SystemData->GetEndSpanFromEdgeOfSupport();
    pl.CalcData = &calc;
    pl.CompData = &K;
    pl.TimberProp = In.TimberProp;
    pl.SteelProp = In.SteelProp;
    pl.SystemPath = In.ProgramFolder;
    pl.PrinterName = In.SystemData ? In.SystemData->GetLineStyleName() : QString();
    pl.SystemData = &S;
    pl.SelectList = In.SelectList;
    pl.Page = In.Page;
    KelvraDrawMemberandLoads::PlotLoads(state, *canvas, In.PDF, area, pl);

    // 4: dynamics
    const QStringList factors = K.GetNaturalFrequencyFactors().split(u' ', Qt::SkipEmptyParts);
    const bool dynamics = KelvraCompString::Str_to_Int(factors.value(0)) == 1
        || KelvraCompString::Str_to_Int(factors.value(12)) == 1;

    // 5: the diagrams
    const int n = GetNumstresses(In.LC, In.OtherLC, flags, dynamics, ax.otherLoads, ax.loads, ax.md, ax.otherPoints,
                                 ax.points);
    diagramBottom = area.Bottom;
    if (n > 0) {
        // Shares 55 percent of the page height among the acting kinds, up to 600 each. With a
        // height of 2000 and three kinds, 1100 / 3 gives slots of 366.
        const int slot = std::min(truncToInt(0.55 * pageH) / n, 600);
        result.SlotHeight = slot;
        TRect r{area.Left, area.Bottom, area.Right, area.Bottom + slot};
        for (int kind = Axial; kind <= Deflect; ++kind) {
            // The slot moves down only after a diagram was drawn, so a kind without values leaves
            // no gap in the column.
            if (DrawMemberDetails(state, *canvas, static_cast<ActType>(kind), r, In, result.LargestValue)) {
                diagramBottom = r.Bottom;
                if (kind != Deflect) {
                    r.Top += slot;
                    r.Bottom += slot;
                }
            }
        }
    }
    result.DiagramBottom = diagramBottom;
    result.DiagramScale = state.DiagramScale;

    // 6, 7: the text column
    text.tab = 0;
    text.TopY = pageRect.TopY + GetMyTextHeight(*canvas, QStringLiteral("H"));
    // Depends on the drawing area set above: the text begins three letter widths to the right of
    // it.
    text.TopX = area.Right + 3 * GetMyTextWidth(*canvas, QStringLiteral("W"));
    text.BotX = 0;
    text.BotY = 0;
    setBold(*canvas, true);
    GotoTxy(*canvas, text, QStringLiteral("Mark : ") + K.GetBM_Mark() + QStringLiteral("   ") + K.GetDescription());
    if (loadsOnly) {
        GotoTxy(*canvas, text, QString());
        GotoTxy(*canvas, text, QStringLiteral("Analysis of loads only"));
        setBold(*canvas, false);
    } else {
        setBold(*canvas, false);
        // 9: section notes
        const QChar mat = K.Getmat();
        if (mat == u'T') {
            const TMemberPages::Notes& notes = timberManufactured(In) ? pages.DisplayChartSectionNotes
                                                                       : pages.DisplayTimberSectionNotes;
            if (notes)
                notes(ctx, text);
        } else if (mat == u'S' && pages.DisplaySteelSectionNotes) {
            pages.DisplaySteelSectionNotes(ctx, text);
        }
        // 10: the critical combination
        for (int i = 0; i < 3; ++i)
            GotoTxy(*canvas, text, QString());
        QString critical;
        const int axis = In.Axis == 1 ? 1 : 2;
        // Names the governing combination, CriticalLC, which may differ from the combination LC
        // that the page shows.
        KelvraResults1::GetHeading(calc.LoadsAppliedXAxis, calc.LoadsAppliedYAxis, In.CriticalLC, critical, K, axis);
        setBold(*canvas, true);
        canvas->setFontColor(In.PrintColour ? Maroon : QColor(Qt::black));
        GotoTxy(*canvas, text, QStringLiteral("Critical Load Combination is ") + critical);
        setBold(*canvas, false);
        canvas->setFontColor(Qt::black);
        // 11: a chosen location
        if (!In.AtCriticalLocation && location) {
            QString heading;
            KelvraResults1::GetHeading(calc.LoadsAppliedXAxis, calc.LoadsAppliedYAxis, In.LC, heading, K, axis);
            const double x = std::abs(location->dist);
            const double pitch = ax.md ? ax.md->Pitch_ : 0.0;
            QString line;
            // Points are measured along the member, so a pitched member also gets its plan length.
            // At a pitch of 60 degrees, 2000 along the slope is printed as 1000 from the end.
            if (pitch != 0.0) {
                GotoTxy(*canvas, text, QStringLiteral("Inclined Length = ")
                                           + Kelvracompsystemdatadlg::GetDistanceString(S, x) + QStringLiteral("mm."));
                line = QStringLiteral("Calculation for ") + heading + QStringLiteral(" at ")
                    + Kelvracompsystemdatadlg::GetDistanceString(S, std::abs(std::cos(pitch * Pi / 180.0) * x))
                    + QStringLiteral("mm from the LHE (plan length)");
            } else {
                line = QStringLiteral("Calculation for ") + heading + QStringLiteral(" at ")
                    + Kelvracompsystemdatadlg::GetDistanceString(S, x) + QStringLiteral("mm from the LHE");
            }
            // Only this line is set larger. The blocks after it are measured and written in the
            // canvas font, so the old font must come back first.
            const QFont keep = canvas->font();
            QFont f = keep;
            f.setBold(true);
            f.setPointSize(keep.pointSize() + 4);
            canvas->setFont(f);
            GotoTxy(*canvas, text, line);
            canvas->setFont(keep);
        }
        // 12
        GotoTxy(*canvas, text, QString());
        // Cleared before the first block, so the action pages start without a heading already
        // counted as printed.
        ctx.HeadingPrinted = false;
        if (mat == u'T' && timberManufactured(In)) {
            if (pages.DrawTimberChartDetails)
                pages.DrawTimberChartDetails(ctx, text);
        } else if (mat == u'T' || mat == u'S') {
            const bool steel = mat == u'S';
            for (int k = Axial; k <= Notch; ++k) {
                const auto kind = static_cast<ActType>(k);
                if (!isPrinted(kind) || (steel && kind == Notch))
                    continue;
                if (In.Measure)
                    In.Measure->setFont(canvas->font());
                // Stays 0 unless the location falls exactly on a support. With spans of 3000 and
                // 4000, distance 0 gives support 1, 3000 gives 2, 7000 gives 3, and 3500 leaves 0.
                int support = 0;
                if (kind == LatBearing && location && In.CalcData->GetPcontSpans_(In.LC)) {
                    const ContSpanRec& sp = *In.CalcData->GetPcontSpans_(In.LC);
                    const int at = std::abs(location->dist);
                    if (location->dist == 0)
                        support = 1;
                    else {
                        int sum = 0;
                        for (int s = 2; s <= sp.NumSpans + 1; ++s) {
                            // Spans are stored from index 1, so support s lies at the end of span
                            // s - 1.
                            sum += std::abs(sp.Cont_span[s - 1]);
                            if (at == sum) {
                                support = s;
                                break;
                            }
                        }
                    }
                }
                printBlock(kind, support, steel);
            }
        }
    }
    // 16: the extents written
    pageRect.BotY = std::max(pageRect.BotY, text.BotY);
    pageRect.BotX = std::max(pageRect.BotX, text.BotX);
    result.Text = text;
    return result;
}

} // namespace

// One table is shared by the whole program and made on first use. Changes made through the
// reference apply to later calls that pass no table of their own.
TMemberPages& MemberPages()
{
    static TMemberPages table;
    return table;
}

TDetailedCalcsResult PrintDetailedCalcs(KXCanvas*& Canvas, const TDetailedCalcsInput& In, PrintLocRec& PageRect)
{
    // These four are used without further checks below, so the call ends here with PageRect
    // unchanged if one is missing.
    if (!Canvas || !In.CalcData || !In.Member || !In.Settings)
        return {};
    // the powers of the units and factors ("mm^2^", "x10^3^") are read
    // raised, on screen and on paper
    const NewKelvraGraf::RaisedSuperscripts raised;
    PageRun run(Canvas, In, PageRect);
    return run.run();
}

// Finds the acting kinds by asking for the largest value of each with the combination's factors.
// The count covers only the kinds that can have a diagram.
int GetNumstresses(int LC, int OtherLC, TStressFlags& Flags, bool Dynamics, const TDynamicLoadData* OtherLoads,
                   const TDynamicLoadData* ThisLoads, const TMemData* MemData, const PointList* OtherPoints,
                   const PointList* ThisPoints)
{
    if (!ThisLoads || ThisLoads->GetNumOfBaseLoadCases() <= 0 || !ThisPoints || ThisPoints->empty() || !MemData)
        return 0;
    // Cases are numbered from 1 and at most 80 are read. Entries past the last case keep their 0.
    const int cases = std::min<int>(ThisLoads->GetNumOfBaseLoadCases(), 80);
    const QString des = MemData->DesStr1.toQString();
    BLC_array cf{}, creep{}, ocf{};
    bool error = false;
    for (int e = 1; e <= cases; ++e) {
        cf[e] = ThisLoads->GetCF(LC, e, des, error);
        creep[e] = ThisLoads->GetJ2(e, LC, MemData->Moisture_, error);
    }
    // The other axis takes part only with points, loads and a combination number. Otherwise its
    // factors stay 0 and its points are passed as null.
    const bool other = OtherPoints && !OtherPoints->empty() && OtherLC != 0 && OtherLoads;
    if (other)
        for (int e = 1; e <= std::min<int>(OtherLoads->GetNumOfBaseLoadCases(), 80); ++e)
            ocf[e] = OtherLoads->GetCF(OtherLC, e, des, error);
    for (int k = 4; k <= 15; ++k)
        Flags[static_cast<std::size_t>(k)] = false;
    int count = 0;
    for (int k = Axial; k <= Deflect; ++k) {
        double maxVal = 0, peak = 0;
        int peakDist = 0;
        NewKelvraGraf::GetMaxVal(static_cast<ActType>(k), cases, *ThisPoints, other ? OtherPoints : nullptr, creep,
                                 ocf, cf, maxVal, peak, peakDist);
        Flags[static_cast<std::size_t>(k)] = maxVal != 0.0;
        if (maxVal != 0.0)
            ++count;
    }
    // Set after the clearing loop, which would otherwise wipe it, and left out of the count
    // because dynamics has no diagram slot.
    if (Dynamics)
        Flags[Dynamic] = true;
    return count;
}

// Gathers the factors and points of one kind and plots them. On false, St and LargestValue are
// left as they were, so the caller can reuse the slot for the next kind.
bool DrawMemberDetails(TDrawMemberState& St, KXCanvas& Canvas, ActType Kind, const TRect& Slot,
                       const TDetailedCalcsInput& In, double& LargestValue)
{
    if (Kind == Combined || Kind == BiAxial || Kind > Deflect)
        return false;
    TLineSetupDataClass setups(In.ProgramFolder, In.SystemData ? In.SystemData->GetLineStyleName() : QString());
    const AxisData ax = axisData(In, In.LC, In.OtherLC);
    if (!ax.loads || !ax.points || !ax.md || ax.points->empty())
        return false;
    const bool steel = In.Member->Getmat() == u'S';
    const int cases = std::min<int>(ax.loads->GetNumOfBaseLoadCases(), 80);
    // Deflection is factored by its own design string, the other kinds by the first one.
    const QString des = Kind == Deflect ? ax.md->DesStr2.toQString() : ax.md->DesStr1.toQString();
    KelvraDrawMemberandLoads::TDiagramInput d;
    bool error = false;
    for (int e = 1; e <= cases; ++e) {
        d.FactorsA[e] = ax.loads->GetCF(In.LC, e, des, error);
        // Steel takes 1.0 for every case; the duration factor from GetJ2 applies to other
        // materials.
        d.FactorsC[e] = steel ? 1.0 : ax.loads->GetJ2(e, In.LC, ax.md->Moisture_, error);
    }
    int otherCases = 0;
    // Only the axial diagram adds the loads of the other axis. For the other kinds otherCases
    // stays 0, which also keeps the other points out of the plot.
    if (Kind == Axial && In.OtherLC != 0 && ax.otherPoints && ax.otherLoads) {
        otherCases = std::min<int>(ax.otherLoads->GetNumOfBaseLoadCases(), 80);
        for (int e = 1; e <= otherCases; ++e)
            d.FactorsB[e] = ax.otherLoads->GetCF(In.OtherLC, e, des, error);
    }
    double maxVal = 0, peak = 0;
    int peakDist = 0;
    NewKelvraGraf::GetMaxVal(Kind, cases, *ax.points, otherCases ? ax.otherPoints : nullptr, d.FactorsC, d.FactorsB,
                             d.FactorsA, maxVal, peak, peakDist);
    if (maxVal == 0.0)
        return false;
    // Done after the zero test, so only a diagram that is drawn can be selected. The drawable
    // kinds 0 to 3 get the numbers 100 to 103.
    if (In.AddSelectRects && In.SelectList)
        NewKelvraGraf::AddSelectRectData(Slot, 100 + Kind, QString(), *In.SelectList);
    const ContSpanRec* spans = In.CalcData->GetPcontSpans_(In.LC);
    d.Kind = Kind;
    d.LC = In.LC;
    d.OtherLC = In.OtherLC;
    d.TotLength = spans ? spans->TotLength : 0;
    d.NumCases = cases;
    d.NumOtherCases = otherCases;
    d.Points = ax.points;
    d.OtherPoints = otherCases ? ax.otherPoints : nullptr;
    // The point chosen by the caller, not the critical one worked out in run(); it is null when
    // the caller chose none.
    d.CurrentPoint = In.LocationPoint;
    d.Crit = ax.crit;
    d.ShowValues = true;
    d.PeaksOnly = true;
    d.ManufacturedTimber = timberManufactured(In);
    d.UseColours = In.PrintColour;
    d.Printing = In.Printing;
    d.LoadsOnly = In.Member->GetAnalyseLoadsOnly();
    d.MemData = ax.md;
    // Points at a record obtained from setups, which has to stay alive until the plot is done.
    d.LineSetup = &setups.GetPrinterSetupRecord();
    d.SystemData = In.Settings;
    d.Page = In.Page;
    St.DiagramScale = KelvraDrawMemberandLoads::Gplot_vals(St, Canvas, In.PDF, Slot, d);
    LargestValue = St.MaxVal;
    return true;
}

// Tries the drawing file first and falls back to the section page of the material. Without a
// matching property record or callback, nothing is drawn.
void DrawMemberXSection(MaterialCodeTypeSet MaterialCodeType, KXCanvas& Canvas, const TKelvracompData& Member,
                        const TSteelProp* SteelProp, const TTimberProp* TimberProp, const QString& CrossSectionFile,
                        const QString& DataFolder, const QRect& Rect, QChar Device, QChar Material,
                        KXPdfDocument* PDF, const TMemberPages* Pages)
{
    const TMemberPages& pages = Pages ? *Pages : MemberPages();
    // The DXF reader draws through a QPainter, so a canvas of another type, or one with no
    // painter, goes to the section page.
    auto* painterCanvas = dynamic_cast<KXPainterCanvas*>(&Canvas);
    if (!CrossSectionFile.isEmpty() && QFileInfo(CrossSectionFile).isFile() && painterCanvas
        && painterCanvas->painter()) {
        TDXF dxf;
        PrintLocRec r;
        r.TopX = Rect.left();
        r.TopY = Rect.top();
        r.BotX = Rect.right();
        r.BotY = Rect.bottom();
        dxf.SetWindowInfo(painterCanvas->painter(), PDF != nullptr, r, 0.0, true, 0, Qt::white);
        // A file that exists but cannot be loaded does not end the call; the section page is used
        // instead.
        if (dxf.load(CrossSectionFile)) {
            dxf.setBounds(r);
            dxf.draw();
            return;
        }
    }
    TSectionDrawing d;
    d.MaterialCodeType = MaterialCodeType;
    d.Canvas = &Canvas;
    d.Member = &Member;
    d.TimberProp = TimberProp;
    d.SteelProp = SteelProp;
    d.DataFolder = DataFolder;
    d.Rect = Rect;
    d.Device = Device;
    d.PDF = PDF;
    if (Material == u'T' && TimberProp && pages.DrawTimCrossSection)
        pages.DrawTimCrossSection(d);
    else if (Material == u'S' && SteelProp && pages.DrawSteelCrossSection)
        pages.DrawSteelCrossSection(d);
}

void DrawMemberXSectionCoordinateSystem(KXCanvas& Canvas, int Height, int Width)
{
    // Pen, font and brush are put back at the end, since the symbol shares its canvas with other
    // drawing.
    const QPen keepPen = Canvas.pen();
    const QFont keepFont = Canvas.font();
    const QColor keepBrush = Canvas.brushColor();
    Canvas.setBrushColor(QColor(240, 240, 240));
    QFont f = keepFont;
    f.setPointSize(5);
    Canvas.setFont(f);
    Canvas.setFontColor(Qt::red);
    const QColor red(Qt::red);
    // Measured after the 5 point font is set, so the arrow heads match the small letters. Halves
    // round to even: a height of 5 gives 2.5 and so hh is 2.
    const int hh = RealToInt::roundHalfEvenToInt(GetMyTextHeight(Canvas, QStringLiteral("H")) / 2.0);
    const int qw = RealToInt::roundHalfEvenToInt(GetMyTextWidth(Canvas, QStringLiteral("W")) / 4.0);
    // Y grows downwards, so the origin is at the bottom left. For 100 by 100 it is (5, 95), the x
    // tip is (90, 95) and the y tip is (5, 10).
    const QPoint o(5, Height - 5);
    const QPoint xt(Width - 10, Height - 5);
    const QPoint yt(5, 10);
    auto ln = [&](QPoint a, QPoint b) { NewKelvraGraf::DrawLine(Canvas, a, b, red, 1, Qt::SolidLine); };
    ln(o, xt);
    ln(QPoint(xt.x() - hh, xt.y() - qw), xt);
    ln(QPoint(xt.x() - hh, xt.y() + qw), xt);
    ln(o, yt);
    ln(QPoint(yt.x() - qw, yt.y() + hh), yt);
    ln(QPoint(yt.x() + qw, yt.y() + hh), yt);
    const int xw = GetMyTextWidth(Canvas, QStringLiteral("x"));
    const int xh = GetMyTextHeight(Canvas, QStringLiteral("x"));
    NewKelvraGraf::ShowText(Canvas, xt.x() + RealToInt::roundHalfEvenToInt(0.2 * xw),
                            xt.y() - RealToInt::roundHalfEvenToInt(0.65 * xh), QStringLiteral("x"));
    const int yw = GetMyTextWidth(Canvas, QStringLiteral("y"));
    const int yh = GetMyTextHeight(Canvas, QStringLiteral("y"));
    NewKelvraGraf::ShowText(Canvas, yt.x() - RealToInt::roundHalfEvenToInt(0.5 * yw),
                            yt.y() - RealToInt::roundHalfEvenToInt(1.1 * yh), QStringLiteral("y"));
    Canvas.setPen(keepPen);
    Canvas.setFont(keepFont);
    Canvas.setBrushColor(keepBrush);
    // The text colour is not saved like the rest; it ends black whatever it was before.
    Canvas.setFontColor(Qt::black);
}

} // namespace KelvraResults2
