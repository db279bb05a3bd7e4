#pragma once

#include "takeoff/editor/TakeoffProgramSetup.h"

// The order and schedule dialogs of the takeoff window: the schedule
// viewer, the additional items and the wall display order, with the order
// costing of the cost label.
class TakeoffScheduleDialogs : public TakeoffOrderCosting {
public:
    bool ShowScheduleDlg(const TakeoffDialogContext& Context, bool ShowActualLength) override;
    void NoteScheduleViewerRecords(const TakeoffDialogContext& Context, TTakeoffData& Job) override;
    bool ShowAdditionalItemsDlg(const TakeoffDialogContext& Context) override;
    bool ShowSetDisplayOrderDlg(const TakeoffDialogContext& Context) override;
    // The Site Issue Plan composer (takeoff/a3/composer).
    bool ShowA3Dlg(const TakeoffDialogContext& Context) override;
};
