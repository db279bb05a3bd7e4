#include "takeoff/editor/TakeoffProgramSetup.h"

#include "design/program/DesignProgramSetup.h"

#include "core/print/KXPainterCanvas.h"
#include "model/takeoff/TakeoffLoadFinish.h"
#include "programs/connections/TSelectedConnectionsDlg.h"
#include "takeoff/outputs/Brivane1.h"
#include "takeoff/outputs/TakeOffOutputsObject.h"
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"
#include "takeoff/schedules/TakeoffScheduleDialogs.h"

#include <QImage>
#include <QPainter>

#include <cmath>

std::optional<double> TakeoffOrderCosting::GetOverAllCost(const TakeoffDialogContext& Context)
{
    if (!Context.TakeoffData || !Context.TakeoffSettings || !Context.ClientData || !Context.SystemData)
        return std::nullopt;
    // the costing lays its schedule out on a page nobody sees
    QImage page(16, 16, QImage::Format_RGB32);
    QPainter painter(&page);
    KXPainterCanvas canvas(&page, &painter);
    const double cost = TakeOffScheduleUnit::GetOverAllCost(Context.SystemPath, *Context.TakeoffData,
                                                            *Context.TakeoffSettings, *Context.ClientData,
                                                            *Context.SystemData, Context.CurrentFloor, &canvas);
    if (!std::isfinite(cost))
        return std::nullopt;
    return cost;
}

namespace TakeoffProgramSetup {

void SetUp()
{
    static const bool done = [] {
        // the job model builds its member schedule and joist layouts, and a
        // level's order is costed, through the program's outputs
        static TakeOffOutputsObject outputs;
        setTakeoffOutputs(&outputs);
        // the order and schedule dialogs, with the order costing
        static TakeoffScheduleDialogs orderDialogs;
        TakeoffDialogServices::install(&orderDialogs);
        // the design program's calculation, dialogs and printouts, as the
        // design program sets them up
        DesignProgramSetup::SetUp();
        // the schedule view of a job's selected connections draws the
        // takeoff's connection schedule
        TSelectedConnectionsDlgServices::install(
            [](KXCanvas& Canvas, KXCanvas& MeasureCanvas, int& MaxY, int& MaxX, const ConnectionScheduleRequest& R) {
                Brivane1::PrintConnectionSchedule(Canvas, MeasureCanvas, MaxY, MaxX, u'S', R.SelectedDetails,
                                                  R.SystemPath, nullptr, nullptr, &R.ClientData, &R.SystemData, 0);
            });
        return true;
    }();
    (void)done;
}

} // namespace TakeoffProgramSetup
