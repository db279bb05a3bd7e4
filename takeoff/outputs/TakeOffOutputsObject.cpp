#include "takeoff/outputs/TakeOffOutputsObject.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "takeoff/outputs/TakeOffJoistLayout.h"

QList<TSchedulePointer> TakeOffOutputsObject::SetScheduleList(const TakeoffOutputContext&,
                                                              const QList<TSchedulePointer>& StartSchedule,
                                                              TTakeoffData&, bool&, bool)
{
    // No builders: the schedule given stays what it was.
    return StartSchedule;
}

void TakeOffOutputsObject::SetFloorJoistMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer&,
                                                          TTakeoffData&, int, int)
{
}

void TakeOffOutputsObject::SetFloorBeamMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer&,
                                                         TTakeoffData&, int, int)
{
}

void TakeOffOutputsObject::SetLintelMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer&, TTakeoffData&,
                                                      int, int)
{
}

void TakeOffOutputsObject::SetSubFloorInternalBearersMemberSchedulePtr(const TakeoffOutputContext&,
                                                                       TSchedulePointer&, TTakeoffData&, int, int,
                                                                       int)
{
}

void TakeOffOutputsObject::DrawCurrentJoists(const TakeoffOutputContext& context, TTakeoffData& TakeoffData,
                                             int CurrFloor, int JoistSearchMark, bool FirstAreaOfFloor)
{
    TJoistAreaList* areas = TakeoffData.GetJoistData().GetJoistAreaList(CurrFloor);
    if (!areas)
        return;
    TJoistData* area = nullptr;
    for (TJoistData& a : *areas)
        if (a.SearchMark == JoistSearchMark) {
            area = &a;
            break;
        }
    if (!area)
        return;
    if (m_drawing) {
        m_drawing(context, TakeoffData, CurrFloor, *area, FirstAreaOfFloor);
        return;
    }
    if (!area->CalculateLayout_ || !area->StartPreMirroredJoists.isEmpty())
        return;
    // The joist defaults of the client: floor joists on a floor plan,
    // rafters on a roof plan.
    TDefaultJoistData defaults;
    if (context.LumoraClientData)
        defaults = TakeoffData.GetFloorPlan(CurrFloor) ? *context.LumoraClientData->GetDefaultJoistData()
                                                       : *context.LumoraClientData->GetDefaultRafterData();
    CalculateJoistLayOut(context.mct, TakeoffData, CurrFloor, context.SystemPath, context.DataBaseSystemPath,
                         context.CostProfile, defaults, area);
    area->CalculateLayout_ = false;
}
