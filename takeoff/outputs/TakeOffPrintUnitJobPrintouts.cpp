/*
 * Connects the order printout with the order list build, and wraps the job's schedule printouts as
 * callbacks for the whole-job print and the DXF drawing. OrderScheduleRoutinesInstalled puts two
 * routines in place and restores the earlier ones when it is destroyed. The callbacks from
 * JobSchedules run either to measure, on a trial canvas, or to print on the canvas they are given.
 * The order and cutting callbacks pass no order list, so they depend on an installed list builder
 * at the time they run.
 */
#include "takeoff/outputs/TakeOffPrintUnitJobPrintouts.h"

#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "takeoff/outputs/TakeOffPrintUnitOrder.h"
#include "printouts/TakeOffPrintUnitPages.h"
#include "takeoff/outputs/TakeOffPrintUnitSchedule.h"
#include "takeoff/outputs/TakeOffPrintUnitSchedules2.h"
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"

namespace TakeOffPrintUnit {

// Both setters return the routine that was in place before, which is kept for the destructor. If
// several of these objects live at once they must go in the reverse order of their making, or an
// older routine is put back over a newer one.
OrderScheduleRoutinesInstalled::OrderScheduleRoutinesInstalled()
{
    m_builder = SetOrderScheduleListBuilder([](QList<TOrderList>& OrderList, const QString& SystemPath,
                                   TTakeoffData* TakeoffData, const TLumoraClientdata* ClientData,
                                   const TLumoraSystemData* SystemData, const QList<TSchedulePointer>& MemberSchedule,
                                   int Level, int NumberOfFloors, TNewNumNails& NailList, bool CuttingScheduleMode,
                                   TRoofData* RoofData) {
        // The list then stays empty, and DisplayOrderSchedule returns false for it as for a floor
        // without items.
        if (!ClientData || !SystemData)
            return;
        // the build reads the header and settings only
        TakeOffScheduleUnit::SetOrderScheduleList(OrderList, SystemPath, TakeoffData,
                                                  const_cast<TLumoraClientdata&>(*ClientData),
                                                  const_cast<TLumoraSystemData&>(*SystemData), MemberSchedule, Level,
                                                  NumberOfFloors, NailList, CuttingScheduleMode, false, true, RoofData);
    });
    // OrderScheduleCostOnly hands its own list to the printout, so a cost run does not start the
    // list builder again.
    m_costRun = TakeOffScheduleUnit::SetOrderScheduleCostRun(&OrderScheduleCostOnly);
}

OrderScheduleRoutinesInstalled::~OrderScheduleRoutinesInstalled()
{
    SetOrderScheduleListBuilder(std::move(m_builder));
    TakeOffScheduleUnit::SetOrderScheduleCostRun(m_costRun);
}

namespace {

using TakeOffPrintUnitPages::TrialCanvas;

// The printouts take a DXF canvas as a separate argument; this gives the canvas itself when it is
// one, and null otherwise.
KXCanvas* dxfOf(KXCanvas& canvas)
{
    return canvas.target() == KXCanvas::Target::Dxf ? &canvas : nullptr;
}

// The order schedule of a floor, as a table of all items or as its
// cutting schedule; a measuring run costs the list without drawing. With
// costs shown, each item's cost stands in the COST column as on the order
// schedule printout of the print menu.
bool orderSchedule(bool Cutting, const QString& SystemPath, TTakeoffData& TakeoffData,
                   const TLumoraSystemData& SystemData, const TLumoraClientdata* ClientData, TKELVRAPrinter* Printer,
                   KXCanvas& Canvas, KXPdfDocument* PDF, int Floor, bool MeasureOnly, int PageNumber, int StartY,
                   PrintLocRec& PageArea, int& Height)
{
    QList<TSchedulePointer>& members = TakeoffData.GetStartMemberSchedule();
    // Nail counts, row rectangles and the total are needed by the call but are not handed on to
    // the caller.
    TNewNumNails nails;
    TselectRectList rects;
    double total = 0.0;
    int maxX = 0;
    // Measuring uses the cost-only pass, which neither draws nor stores the cost of the level. Its
    // result tells whether the floor has items to print; Height and PageArea stay untouched.
    if (MeasureOnly) {
        TrialCanvas trial(Canvas);
        int maxY = 0;
        PrintLocRec unused;
        return DisplayOrderSchedule(trial, nullptr, nullptr, maxY, maxX, Floor, members, nullptr, 'S', nails,
                                    SystemData.GetShowCost(), SystemData.GetShowUnitCost(), Cutting, false, false,
                                    false, true, true, true, false, false, true, false, PageNumber, StartY,
                                    SystemPath, ClientData, &SystemData, Printer, &TakeoffData, rects, unused, total,
                                    nullptr, false, QString());
    }
    // For a DXF canvas the PDF is left out, so the schedule is drawn in one piece without page
    // breaks. Height is then the bottom of the drawing; on a paged print it is not written.
    KXCanvas* dxf = dxfOf(Canvas);
    return DisplayOrderSchedule(Canvas, dxf, dxf ? nullptr : PDF, Height, maxX, Floor, members, nullptr, 'P', nails,
                                SystemData.GetShowCost(), SystemData.GetShowUnitCost(), Cutting, false, false, false,
                                true, true, true, false, false, false, false, PageNumber, StartY, SystemPath,
                                ClientData, &SystemData, Printer, &TakeoffData, rects, PageArea, total, nullptr, false,
                                QString());
}

} // namespace

QList<TSchedulePointer> JobMemberScheduleList(const QString& SystemPath, TTakeoffData& TakeoffData,
                                              TLumoraSystemData& SystemData, TLumoraClientdata& ClientData,
                                              TTakeoffSystemdata& TakeoffSystemData)
{
    // The flag picks one of two data-base folders from the settings; both go into the context and
    // into the choice of the cost profile.
    const QString dataBase = SystemData.GetDataBaseSystemPath(SystemPath, false);
    const QString shared = SystemData.GetDataBaseSystemPath(SystemPath, true);
    TakeoffOutputContext context = TakeoffOutputContext::forEdit(ClientData.GetMaterialCodeType(), SystemPath,
                                                                 dataBase, shared, &ClientData, &SystemData);
    // forEdit is not given these values, so they are filled in before the context goes to the
    // build.
    context.TakeoffSystemData = &TakeoffSystemData;
    context.ShowPostByOthers = SystemData.GetShowPostByOthers();
    context.SpecifyIBeamHoles = ClientData.GetSpecifyIBeamHoles();
    context.CostProfile = ClientData.GetTimberCostProfileToUse(dataBase, shared, SystemData.GetLastFilePath(),
                                                               SystemData.GetLastFileName());
    // The build needs a place for its penetrations flag; the result is not passed on.
    bool penetrations = false;
    return TakeOffScheduleUnit::SetScheduleList(context, TakeoffData.GetStartMemberSchedule(), TakeoffData,
                                                penetrations, false);
}

JobSchedulePrintouts JobSchedules(const QString& SystemPath, TTakeoffData& TakeoffData, TLumoraSystemData& SystemData,
                                  TLumoraClientdata* ClientData, TKELVRAPrinter* Printer)
{
    JobSchedulePrintouts s;
    // The callbacks capture by value. Capturing the reference parameters would copy the whole job
    // and the settings, so pointers are taken first and the callbacks work on the live objects.
    TTakeoffData* job = &TakeoffData;
    TLumoraSystemData* settings = &SystemData;
    s.MemberSchedule = [=](KXCanvas& Canvas, KXPdfDocument* PDF, int Floor, bool MeasureOnly, bool ShowActualLength,
                           int PageNumber, int StartY, PrintLocRec& PageArea, int& Height) {
        // Fetched when the callback runs, so member schedule changes made after JobSchedules
        // returned are printed too.
        QList<TSchedulePointer>& list = job->GetStartMemberSchedule();
        TselectRectList rects;
        int width = 0;
        if (MeasureOnly) {
            TrialCanvas trial(Canvas);
            int height = 0;
            PrintLocRec unused;
            return DisplaySchedule(trial, nullptr, nullptr, height, width, Floor, job->GetNumberOfFloors(), list, false,
                                   ShowActualLength, true, true, false, true, false, true, true, false, false, 'S',
                                   PageNumber, StartY, Printer, SystemPath, ClientData, settings, job, rects, unused);
        }
        KXCanvas* dxf = dxfOf(Canvas);
        return DisplaySchedule(Canvas, dxf, dxf ? nullptr : PDF, Height, width, Floor, job->GetNumberOfFloors(), list,
                               false, ShowActualLength, true, true, false, true, false, true, true, false, false, 'P',
                               PageNumber, StartY, Printer, SystemPath, ClientData, settings, job, rects, PageArea);
    };
    // Needs nothing of the job but the list passed in; the path is captured as a copy.
    s.BracketList = [SystemPath](int Floor, const QList<TSchedulePointer>& List) {
        return TakeOffScheduleUnit::SetBracketScheduleList(SystemPath, Floor, List);
    };
    // This callback and the cutting one below share orderSchedule and differ only in its first
    // argument.
    s.OrderSchedule = [=](KXCanvas& Canvas, KXPdfDocument* PDF, int Floor, bool MeasureOnly, int PageNumber,
                          int StartY, PrintLocRec& PageArea, int& Height) {
        return orderSchedule(false, SystemPath, *job, *settings, ClientData, Printer, Canvas, PDF, Floor, MeasureOnly,
                             PageNumber, StartY, PageArea, Height);
    };
    s.CuttingSchedule = [=](KXCanvas& Canvas, KXPdfDocument* PDF, int Floor, bool MeasureOnly, int PageNumber,
                            int StartY, PrintLocRec& PageArea, int& Height) {
        return orderSchedule(true, SystemPath, *job, *settings, ClientData, Printer, Canvas, PDF, Floor, MeasureOnly,
                             PageNumber, StartY, PageArea, Height);
    };
    // The page area parameter is unnamed because this printout has no use for it, so the caller's
    // value does not change here.
    s.ByOthersSchedule = [=](KXCanvas& Canvas, KXPdfDocument* PDF, int Floor, bool MeasureOnly, int PageNumber,
                             int StartY, PrintLocRec&, int& Height) {
        const QList<TSchedulePointer>& list = job->GetStartMemberSchedule();
        int width = 0;
        if (MeasureOnly) {
            TrialCanvas trial(Canvas);
            int height = 0;
            return ShowOrderByOthersSchedule(&trial, trial, nullptr, u'S', settings, job, ClientData, Printer, Floor,
                                             PageNumber, StartY, SystemPath, height, width, list);
        }
        // A DXF canvas is not passed separately here; leaving out the PDF is all that sets it
        // apart from a page.
        const bool dxf = dxfOf(Canvas) != nullptr;
        return ShowOrderByOthersSchedule(&Canvas, Canvas, dxf ? nullptr : PDF, u'P', settings, job, ClientData,
                                         Printer, Floor, PageNumber, StartY, SystemPath, Height, width, list);
    };
    return s;
}

} // namespace TakeOffPrintUnit
