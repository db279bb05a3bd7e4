#pragma once

#include "dialogs/TakeoffDialogServices.h"

// The takeoff's Print > "Connection Details": the details chosen for the
// job (its ".WPZ") printed group by group on the window's printer, or into
// the printer object's PDF file when there is no printer queue.
class TBearixJoistDetailsPrint final : public TakeoffJoistDetailsServices {
public:
    // The job has a selection file to print.
    static bool JoistDetailsAvailable(const TakeoffDialogContext& Context);
    bool PrintSelectedSchedule(const TakeoffDialogContext& Context) override;
};
