#pragma once

#include "model/takeoff/TakeoffLoadFinish.h"
#include "dialogs/TakeoffDialogServices.h"

// The order costing the window's cost label shows: the cost-only run of the
// job's order schedule for the floor in view. No cost while no run is
// installed (the schedule gives NaN then).
class TakeoffOrderCosting : public TakeoffOrderDialogs {
public:
    std::optional<double> GetOverAllCost(const TakeoffDialogContext& Context) override;
};

namespace TakeoffProgramSetup {

// What the takeoff program sets up before its window opens: the object
// model's classes, the job model's outputs (schedule builders, joist
// layouts, order costing) and the services the window calls. Runs its work
// once.
void SetUp();

} // namespace TakeoffProgramSetup
