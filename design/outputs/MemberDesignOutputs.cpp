/*
 * Connects the program's design output service to the member printing functions, for the screen
 * and for the printer. Each call checks the member record, turns it into a TDetailedCalcsInput and
 * passes it on through memberDesignOutputs(). The screen path prints one combination on the canvas
 * it is given and returns the extents in the request. The printer path goes through a range of
 * combinations, calculating, measuring and printing each in turn, so the data in Calc changes as
 * it proceeds.
 */
#include "design/outputs/MemberDesignOutputs.h"

#include "core/load/TKelvraCompCalcData.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "design/outputs/DesignOutputsService.h"
#include "design/outputs/KelvraCompBorderUnit.h"
#include "dialogs/KelvraCompResultsRules.h"
#include "engine/loads/CombinationLabels.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QImage>
#include <QPaintDevice>

namespace {

// The parts that the calls below use without asking again. Client, Steel and Timber may be null.
bool complete(const DesignOutputMember& M)
{
    return M.Member && M.Calc && M.Settings && M.System;
}

// Fills in what the screen and the printer have in common. It reads M.Settings directly, so
// complete() must have passed first. Both folders are set to the same system path.
KelvraResults2::TDetailedCalcsInput inputFor(const DesignOutputMember& M, int Axis)
{
    KelvraResults2::TDetailedCalcsInput in;
    in.Axis = Axis == 1 ? 1 : 2;
    in.JobDetails = M.Client;
    in.Settings = M.Settings;
    in.SteelProp = M.Steel;
    in.TimberProp = M.Timber;
    in.SystemData = M.System;
    in.DataFolder = M.SystemPath;
    in.ProgramFolder = M.SystemPath;
    in.CalcData = M.Calc;
    in.Member = M.Member;
    in.PrintColour = M.Settings->GetPrintColor();
    return in;
}

} // namespace

// Needs only the member itself, not the full record, and gives an empty text without it.
QString TMemberDesignOutputs::GetHeading(const TNumKelvraLCBoolArray& LoadsX, const TNumKelvraLCBoolArray& LoadsY,
                                         int LoadCase, int Axis, const DesignOutputMember& Member)
{
    if (!Member.Member)
        return {};
    QString text;
    memberDesignOutputs().GetHeading(LoadsX, LoadsY, LoadCase, text, *Member.Member, Axis);
    return text;
}

void TMemberDesignOutputs::DisplayResultSummary(KXCanvas& Canvas, const DesignOutputMember& Member, int Axis)
{
    if (!complete(Member))
        return;
    PrintLocRec at;
    memberDesignOutputs().DisplayResultSummary(Canvas, nullptr, at, false, false, false, true, Member.SystemPath,
                                               *Member.Settings, *Member.System, u'S', Member.Timber,
                                               *Member.Member, *Member.Calc, Axis);
}

// Sets neither a PDF nor a printer, so everything stays on one page however long it gets. Request
// is both input and output.
bool TMemberDesignOutputs::PrintDetailedCalcs(KXCanvas& Canvas, KXCanvas& Work, const DesignOutputMember& Member,
                                              DetailedCalcsRequest& Request)
{
    if (!complete(Member) || Request.LoadCase < intlcFirst || Request.LoadCase > intlcLast)
        return false;
    KelvraResults2::TDetailedCalcsInput in = inputFor(Member, Request.Axis);
    in.Measure = &Work;
    in.AtCriticalLocation = Request.Critical;
    // With null points the printing run looks up the critical location itself, so a location left
    // in the request has no effect in critical mode.
    in.LocationPoint = Request.Critical ? nullptr : Request.Location;
    in.OtherLocationPoint = Request.Critical ? nullptr : Request.OtherLocation;
    in.Device = u'S';
    in.LC = Request.LoadCase;
    in.OtherLC = Request.Combination;
    in.CriticalLC = Request.GoverningCombination;
    if (Request.SelectRects) {
        // The old rectangles go first, as the drawing adds its own and those of the last picture
        // would still be found.
        NewKelvraGraf::DisposeRectData(*Request.SelectRects);
        in.SelectList = Request.SelectRects;
        in.AddSelectRects = true;
    }
    // The callee takes the pointer by reference and may replace it, so it gets a local one.
    KXCanvas* canvas = &Canvas;
    PrintLocRec rect = Request.PrintLocation;
    const KelvraResults2::TDetailedCalcsResult r = memberDesignOutputs().PrintDetailedCalcs(canvas, in, rect);
    // The extents in the request only grow; a shorter page does not shrink them.
    Request.PrintLocation.BotX = std::max(Request.PrintLocation.BotX, rect.BotX);
    Request.PrintLocation.BotY = std::max(Request.PrintLocation.BotY, rect.BotY);
    Request.DiagramScale = r.DiagramScale;
    return true;
}

// Prints one page or more for each applied combination in the range. True means that at least one
// was printed.
bool TMemberDesignOutputs::PrintCalcs(TKELVRAPrinter& Printer, KXCanvas&, const DesignOutputMember& Member,
                                      const PrintCalcsRequest& Request)
{
    if (!complete(Member))
        return false;
    TKelvraCompCalcData& calc = *Member.Calc;
    const bool onX = Request.Axis == 1;
    const TNumKelvraLCBoolArray& applied = onX ? calc.LoadsAppliedXAxis : calc.LoadsAppliedYAxis;
    KXCanvas& canvas = Printer.GetCanvas();
    // the passes that measure a combination write on an image of the
    // printer's resolution
    const QPaintDevice* device = Printer.GetHandle();
    const int dpi = device ? device->logicalDpiX() : 600;
    // Only the resolution matters here, since the passes need text sizes and not the picture. Qt
    // wants dots per metre, and 600 dpi / 0.0254 gives 23622.
    QImage measureDevice(8, 8, QImage::Format_RGB32);
    measureDevice.setDotsPerMeterX(qRound(dpi / 0.0254));
    measureDevice.setDotsPerMeterY(qRound(dpi / 0.0254));
    KXPainterCanvas measure(&measureDevice);
    KXFont fontRec;
    Member.Settings->GetFontRec(fontRec);
    const QString ref = Member.Client ? Member.Client->GetRefNo() : QString();
    const QString job = Member.Client ? Member.Client->GetJobStr() : QString();
    const double pitch = Member.Member->GetPitch();
    // every page names the axis's critical combination as it stood before
    // the pages were calculated, the one the screen names: calculating a
    // page's combination clears the number; none yet, the whole member is
    // calculated for it
    int critical = KelvraCompResultsRules::GoverningCombination(calc, Request.Axis);
    if (critical <= 0) {
        KelvraCompResultsRules::CalculateCombination(Member, 0);
        critical = KelvraCompResultsRules::GoverningCombination(calc, Request.Axis);
    }
    int printed = 0;
    // The range is cut to the valid combination numbers, so a request that lies outside it prints
    // nothing.
    for (int LC = std::max(Request.FirstLoadCase, int(intlcFirst)); LC <= std::min(Request.LastLoadCase, int(intlcLast));
         ++LC) {
        // Tested before the page break, so a combination without loads leaves no blank page.
        if (!applied[LC])
            continue;
        // each page shows the detailed values of its own combination
        KelvraCompResultsRules::CalculateCombination(Member, LC);
        if (printed > 0)
            Printer.NewPage();
        const int height = Printer.GetPageHeight();
        const int width = Printer.GetPageWidth();
        PrintLocRec border;
        KelvraCompBorderUnit::PrintOutBorder(&Printer, canvas, nullptr, 0, 0, height, width, 0, u'P', true, true, ref,
                                             job, Member.SystemPath, *Member.Settings, true, border);
        KelvraResults2::TDetailedCalcsInput in = inputFor(Member, Request.Axis);
        in.Measure = &measure;
        in.Printing = true;
        in.Device = u'P';
        in.Printer = &Printer;
        // The load texts are scaled from the real page, as the tiny measuring image would give a
        // wrong size.
        in.Page = QSize(width, height);
        in.LC = LC;
        // The label lists change places with the axis, so the lookup always goes from the printed
        // axis to the other one.
        in.OtherLC = onX ? CombinationLabels::GetYLCombNumber(calc.XHeadingLabel, calc.YHeadingLabel, LC)
                         : CombinationLabels::GetYLCombNumber(calc.YHeadingLabel, calc.XHeadingLabel, LC);
        in.CriticalLC = critical;
        // A negative location means that none was chosen, and the page then shows the critical
        // one.
        in.AtCriticalLocation = Request.Critical || Request.Location < 0;
        if (!in.AtCriticalLocation) {
            const PointList* here = onX ? calc.GetXPNstartLoc_(LC) : calc.GetYPNStartLoc_(LC);
            const PointList* other = onX ? calc.GetYPNStartLoc_(LC) : calc.GetXPNstartLoc_(LC);
            in.LocationPoint = KelvraCompResultsRules::MatchLocation(here, pitch, Request.Location);
            if (in.LocationPoint)
                in.OtherLocationPoint = KelvraCompResultsRules::SameDistance(other, in.LocationPoint->dist);
        }
        // the font is lowered (down to 5 points) while the page overflows
        QFont font = KXFontMap::toQFont(fontRec);
        // QFont gives -1 points for a font set in pixels; 8 is used then.
        int size = font.pointSize() > 0 ? font.pointSize() : 8;
        auto measureAt = [&](int points) {
            font.setPointSize(points);
            measure.setFont(font);
            PrintLocRec rect = border;
            KXCanvas* m = &measure;
            KelvraResults2::TDetailedCalcsInput trial = in;
            // Without a printer the trial neither breaks pages nor prints, so all overflow ends up
            // in the returned rectangle.
            trial.Printer = nullptr;
            memberDesignOutputs().PrintDetailedCalcs(m, trial, rect);
            return rect;
        };
        PrintLocRec rect = measureAt(size);
        // If size 8 reaches 3100 with the border at 3000, size 7 is tried next and kept if it ends
        // inside. At 5 the loop stops even when the text still overflows, and the printing run
        // then continues on further pages.
        while ((rect.BotX > border.BotX || rect.BotY > border.BotY) && size > 5)
            rect = measureAt(--size);
        font.setPointSize(size);
        canvas.setFont(font);
        measure.setFont(font);
        // Starts from the border again, because the measured rectangle may have been widened.
        rect = border;
        KXCanvas* target = &canvas;
        memberDesignOutputs().PrintDetailedCalcs(target, in, rect);
        ++printed;
    }
    return printed > 0;
}

void TMemberDesignOutputs::InstallForProgram()
{
    // A static object, since the service keeps using the installed pointer after this function has
    // returned.
    static TMemberDesignOutputs outputs;
    DesignOutputServices::install(&outputs);
}
