/*
 * Passes the job model's output requests on to the schedule builders and the joist layout. The
 * single-entry methods share one path: they select the element with the given search mark on the
 * given floor inside TakeoffData, then call a builder that works from that selection and fills
 * Entry. When the selection fails they return before the builder is reached, so Entry stays as the
 * caller gave it. DrawCurrentJoists takes another path: it finds a joist area by its mark and
 * either hands it to the installed drawing or recomputes its pending layout.
 */
#include "takeoff/outputs/TakeOffOutputsObject.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"
#include "takeoff/outputs/TakeOffJoistLayout.h"

QList<TSchedulePointer> TakeOffOutputsObject::SetScheduleList(const TakeoffOutputContext& context,
                                                              const QList<TSchedulePointer>& StartSchedule,
                                                              TTakeoffData& TakeoffData, bool& HasPenetrations,
                                                              bool Rebuild)
{
    return TakeOffScheduleUnit::SetScheduleList(context, StartSchedule, TakeoffData, HasPenetrations, Rebuild);
}

// The element dialogs and plan-editor operations always give hole texts.
void TakeOffOutputsObject::SetFloorJoistMemberSchedulePtr(const TakeoffOutputContext& context,
                                                          TSchedulePointer& Entry, TTakeoffData& TakeoffData,
                                                          int CurrFloor, int SearchMark)
{
    // The builder is not given SearchMark, so this selection has to come first; it is how the
    // builder learns which joists are meant.
    if (!TakeoffData.GetJoistData().SetJoistData(SearchMark, CurrFloor))
        return;
    // The builder reports penetrations through a reference. For a single entry the result is
    // dropped, while SetScheduleList hands its flag back to the caller.
    bool penetrations = false;
    TakeOffScheduleUnit::SetFloorJoistMemberSchedulePtr(
        context.mct, Entry, TakeoffData, CurrFloor, context.SystemPath, context.DataBaseSystemPath,
        context.OrigionalDataBaseSystemPath, context.CostProfile, true, penetrations, context.LumoraClientData);
}

void TakeOffOutputsObject::SetFloorBeamMemberSchedulePtr(const TakeoffOutputContext& context,
                                                         TSchedulePointer& Entry, TTakeoffData& TakeoffData,
                                                         int CurrFloor, int SearchMark)
{
    TTakeoffElementData& elements = TakeoffData.GetElementData();
    // The pointer is read after the selection has succeeded, and it is tested too because the call
    // below dereferences it.
    if (!elements.SetFloorBeam(SearchMark, CurrFloor) || !elements.GetFloorBeamPtr())
        return;
    TakeOffScheduleUnit::SetFloorBeamMemberSchedulePtr(
        context.mct, Entry, TakeoffData, *elements.GetFloorBeamPtr(), CurrFloor, context.SystemPath,
        context.DataBaseSystemPath, context.OrigionalDataBaseSystemPath, context.CostProfile, true,
        context.LumoraClientData);
}

void TakeOffOutputsObject::SetLintelMemberSchedulePtr(const TakeoffOutputContext& context, TSchedulePointer& Entry,
                                                      TTakeoffData& TakeoffData, int CurrFloor, int SearchMark)
{
    TTakeoffElementData& elements = TakeoffData.GetElementData();
    if (!elements.SetLintels(SearchMark, CurrFloor) || !elements.GetLintelsPtr())
        return;
    TakeOffScheduleUnit::SetLintelMemberSchedulePtr(context.mct, Entry, TakeoffData, *elements.GetLintelsPtr(),
                                                    CurrFloor, context.SystemPath, context.DataBaseSystemPath,
                                                    context.OrigionalDataBaseSystemPath, context.CostProfile, true,
                                                    context.LumoraClientData);
}

void TakeOffOutputsObject::SetPostMemberSchedulePtr(const TakeoffOutputContext& context, TSchedulePointer& Entry,
                                                    TTakeoffData& TakeoffData, int CurrFloor, int SearchMark)
{
    // The post builder gets neither the mark nor the floor, so both reach it through this
    // selection.
    if (!TakeoffData.SetPosts(SearchMark, CurrFloor))
        return;
    TakeOffScheduleUnit::SetPostMemberSchedulePtr(Entry, TakeoffData, context.SystemPath, context.DataBaseSystemPath,
                                                  context.OrigionalDataBaseSystemPath);
}

void TakeOffOutputsObject::SetSubFloorInternalBearersMemberSchedulePtr(const TakeoffOutputContext& context,
                                                                       TSchedulePointer& Entry,
                                                                       TTakeoffData& TakeoffData, int CurrFloor,
                                                                       int SearchMark, int Span)
{
    TSubFloorDataClass& subFloor = TakeoffData.GetSubFloorData();
    // Span takes no part in the selection; it goes to the builder as given.
    if (!subFloor.SetInternalBearerRecordSearchMark(SearchMark, CurrFloor) || !subFloor.GetInternalBearerRecordPtr())
        return;
    TakeOffScheduleUnit::SetSubFloorInternalBearersMemberSchedulePtr(
        context.mct, Entry, TakeoffData, *subFloor.GetInternalBearerRecordPtr(), context.SystemPath,
        context.DataBaseSystemPath, context.OrigionalDataBaseSystemPath, context.CostProfile, CurrFloor, Span,
        context.LumoraClientData);
}

void TakeOffOutputsObject::DrawCurrentJoists(const TakeoffOutputContext& context, TTakeoffData& TakeoffData,
                                             int CurrFloor, int JoistSearchMark, bool FirstAreaOfFloor)
{
    TJoistAreaList* areas = TakeoffData.GetJoistData().GetJoistAreaList(CurrFloor);
    if (!areas)
        return;
    TJoistData* area = nullptr;
    // The loop runs over the stored list itself, so area points at the job's own element and the
    // changes below reach the job. With duplicate marks the first area wins.
    for (TJoistData& a : *areas)
        if (a.SearchMark == JoistSearchMark) {
            area = &a;
            break;
        }
    if (!area)
        return;
    // The drawing gets the area whatever CalculateLayout_ says, and this method does not clear the
    // flag on that path.
    if (m_drawing) {
        m_drawing(context, TakeoffData, CurrFloor, *area, FirstAreaOfFloor);
        return;
    }
    // An area with pre-mirrored joists leaves here with CalculateLayout_ still set, so its layout
    // is still pending when a drawing is installed later.
    if (!area->CalculateLayout_ || !area->StartPreMirroredJoists.isEmpty())
        return;
    // The joist defaults of the client: floor joists on a floor plan,
    // rafters on a roof plan.
    TDefaultJoistData defaults;
    // Without client data the layout runs on a default-constructed TDefaultJoistData.
    if (context.LumoraClientData)
        defaults = TakeoffData.GetFloorPlan(CurrFloor) ? *context.LumoraClientData->GetDefaultJoistData()
                                                       : *context.LumoraClientData->GetDefaultRafterData();
    CalculateJoistLayOut(context.mct, TakeoffData, CurrFloor, context.SystemPath, context.DataBaseSystemPath,
                         context.CostProfile, defaults, area);
    // Cleared once the layout is done, so a second call for the same area returns at the check
    // above instead of laying it out again.
    area->CalculateLayout_ = false;
}
