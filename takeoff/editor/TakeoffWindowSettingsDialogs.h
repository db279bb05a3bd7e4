#pragma once

#include "dialogs/TFormLumoraFloorDynamicInfo.h"

// The settings dialogs the takeoff installs: the font dialog and the floor
// dynamics form of every program's window, the floor copy and the
// recalculation of joist areas and sub-floor bearers built here, and the
// connection selector's Set Costs dialog; the others keep their defaults
// until their subsystems exist.
class TakeoffWindowSettingsDialogs final : public WindowSettingsDialogs {
public:
    using WindowSettingsDialogs::WindowSettingsDialogs;
    bool ShowCopyFloorDataDlg(const TakeoffDialogContext& Context, int TargetFloor) override;
    bool ShowSetCostsDlg(const TakeoffDialogContext& Context) override;
    std::optional<QString> RecalculateJoistArea(const TakeoffDialogContext& Context,
                                                const TakeoffPlanGeometry& Geometry, int LineMark,
                                                int Floor) override;
    std::optional<QString> RecalculateInternalBearer(const TakeoffDialogContext& Context, int SearchMark,
                                                     int Floor) override;
    std::optional<QString> RecalculateExternalBoundary(const TakeoffDialogContext& Context, int SearchMark,
                                                       int Floor) override;
    std::optional<QString> RecalculateBeamOrLintel(const TakeoffDialogContext& Context, int SearchMark, int Floor,
                                                   bool Lintel) override;
};
