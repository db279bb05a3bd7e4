/*
 * Translates the dialog's print request into the printing library's own request and runs the
 * report with a temporary measuring canvas, behind the interface that DefaultReportPipeline hands
 * out.
 */
#include "legacy/KelvraCompOutPutDialogs/PrintReportRules.h"

#include "legacy/KelvraCompOutput/KelvraCompPrintReport.h"

namespace KelvraCompOutPutDialogs {

namespace {

// The member report printing library's report, given the dialog's
// choice in its own request.
class LibraryPipeline final : public ReportPipeline
{
public:
    bool PrintReport(const PrintReportRequest& In) override
    {
        // An option added to the dialog's request reaches the report only once it is copied here
        // as well.
        KelvraCompPrintUnit::TReportRequest r;
        r.ScheduleMarks = In.ScheduleMarks;
        // The names cross over in these two lines: AllCompsMarks supplies CalcMarks and
        // CalculatedCompsMarks supplies SummaryMarks.
        r.CalcMarks = In.AllCompsMarks;
        r.SummaryMarks = In.CalculatedCompsMarks;
        r.DesignSettings = In.SystemSettings;
        r.SystemData = In.Settings;
        r.ClientData = In.JobDetails;
        r.ProgramPath = In.SystemPath;
        r.DataPath = In.DataBaseSystemPath;
        r.FirstPageOffset = In.StartPageNumber;
        r.HandCalcPages = In.HandCalcPages;
        r.ToPrinter = In.ToPrinter;
        r.StandardFormsToAssignedPrinters = In.PrintSTDFormsToAssignedPrinter;
        r.WindLoads = In.Wind;
        r.LoadModel = In.Load;
        r.MemberSchedule = In.Schedule;
        r.FrameSummary = In.ImportedFrameSummary;
        r.FrameReactions = In.FrameReactionReport;
        r.CalcSummary = In.CalculationSummary;
        r.CriticalCalcs = In.CriticalDetailCalcs;
        r.AllCalcs = In.AllDetailedCalcs;
        r.MemberSummary = In.MemberSummary;
        r.FootingSchedule = In.FootingSchedule;
        r.FootingCalcs = In.FootingCalculation;
        r.BrickWalls = In.Brick;
        r.CompositeSlab = In.Slab;
        r.RammedEarth = In.RammedEarth;
        r.Connections = In.Connections;
        r.BorderAroundSchedule = In.PrintBorderAroundSchedule;
        r.Application = In.Host.application;
        r.Screen = In.Host.screen;
        KXCanvas* measure = KelvraCompCanvasHandle::DLLToCanvas(In.ReferenceCanvas);
        // The canvas made from the handle is released in a destructor, so it is freed after
        // PrintReport returns and also when it throws.
        struct Free {
            KXCanvas* canvas;
            ~Free() { KelvraCompCanvasHandle::FreeCanvas(canvas); }
        } freeMeasure{measure};
        KelvraCompPrintUnit::PrintReport(measure, r);
        // True means that the library call came back; a failure inside it can leave this method
        // only as an exception.
        return true;
    }
};

} // namespace

std::unique_ptr<ReportPipeline> DefaultReportPipeline()
{
    return std::make_unique<LibraryPipeline>();
}

} // namespace KelvraCompOutPutDialogs
