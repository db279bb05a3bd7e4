#pragma once

#include "model/takeoff/TTakeoffData.h"

// Small plans for the plan-edit tests.
namespace PlanEditFixtures {

// An internal wall of no thickness along s-e; its new search mark.
inline int internalWall(TTakeoffData& job, QPoint s, QPoint e, int floor = 1)
{
    TTakeoffWallData& w = job.GetTakeoffWallData();
    TWallData* p = w.AddWallPtr(*w.InternalList(floor), -1, -1, job.LastMark, false);
    p->StartActualCo_ord = s;
    p->EndActualCo_ord = e;
    p->StartIntActual = s;
    p->EndIntActual = e;
    return p->SearchMark;
}

} // namespace PlanEditFixtures
