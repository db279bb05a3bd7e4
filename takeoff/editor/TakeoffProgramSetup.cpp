#include "takeoff/editor/TakeoffProgramSetup.h"

#include "design/dialogs/DesignDialogsService.h"
#include "design/dialogs/DesignProgramServices.h"
#include "design/outputs/KelvraCompSteelResults.h"
#include "design/outputs/DesignOutPut1.h"
#include "design/outputs/KelvraCompTimberResults.h"
#include "design/outputs/KelvraResults2.h"
#include "design/outputs/MemberDesignOutputs.h"

#include "core/print/KXPainterCanvas.h"
#include "model/objects/ViewOptionsClass.h"
#include "model/takeoff/TakeoffLoadFinish.h"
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

bool TakeoffJobDialogsTimberChooser::ShowUpdatedTimberDlg(TUpDatedTimberRecordArray& List,
                                                          const QString& SystemPath,
                                                          MaterialCodeTypeSet MaterialCodeType,
                                                          const TLumoraSystemData* LumoraSystemData)
{
    return TakeoffDialogServices::jobDialogs().ShowUpdatedTimberDlg(List, SystemPath, MaterialCodeType,
                                                                    LumoraSystemData);
}

namespace TakeoffProgramSetup {

void SetUp()
{
    static const bool done = [] {
        ViewOptions::registerViewOptionsClass();
        // the job model builds its member schedule and joist layouts, and a
        // level's order is costed, through the program's outputs
        static TakeOffOutputsObject outputs;
        setTakeoffOutputs(&outputs);
        // a job loaded with timbers that have updated replacements asks
        // through the job dialogs
        static TakeoffJobDialogsTimberChooser timberChooser;
        setUpdatedTimberChooser(&timberChooser);
        // the order and schedule dialogs, with the order costing
        static TakeoffScheduleDialogs orderDialogs;
        TakeoffDialogServices::install(&orderDialogs);
        // the member dialogs design their marks with the design program's
        // calculation; the design program's dialogs (available timbers,
        // wind speed, standard loads, roof load widths) replace the
        // missing ones
        static DesignProgramServices designCalculation;
        TakeoffDialogServices::install(&designCalculation);
        DesignDialogsService::InstallDesignDialogs();
        // the member-design pages print the timber and steel blocks
        KelvraCompTimberResults::FillMemberPages(KelvraResults2::MemberPages());
        KelvraCompSteelResults::FillMemberPages(KelvraResults2::MemberPages());
        // the member results view draws and prints those pages
        TMemberDesignOutputs::InstallForProgram();
        // the design mark printouts: the picture fields of the member
        // dialogs (with the design services above), the hole elevation of
        // the hole dialog and the design window's size texts
        DesignOutPut1::InstallForProgram();
        return true;
    }();
    (void)done;
}

} // namespace TakeoffProgramSetup
