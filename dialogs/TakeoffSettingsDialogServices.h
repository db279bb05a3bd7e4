#pragma once

#include "core/files/KXFont.h"
#include "dialogs/TakeoffDialogServices.h"

#include <QString>

#include <optional>

// What the plan view is drawn with, handed to the dialogs that lay out or
// design members on it.
struct TakeoffPlanGeometry {
    int ScreenOffsetDist = 0;
    double ZoomFactor = 1.0;
    int BasePlanWidth = 0;
    int BasePlanHeight = 0;
};

// The dialog operations these commands need beyond the window's dialog
// services. Each default says the dialog is not available, changes
// nothing and gives the answer of a cancelled dialog; the recalculating
// ones give the failure text instead of showing it, so that the caller can
// report the schedule first.
class TakeoffSettingsDialogs {
public:
    virtual ~TakeoffSettingsDialogs() = default;
    // The font dialog, starting at Initial; the font chosen, none when
    // cancelled.
    virtual std::optional<KXFont> ChooseFont(const KXFont& Initial);
    // Bracket cost profiles; true on OK.
    virtual bool ShowSetCostsDlg(const TakeoffDialogContext& Context);
    // Copies elements of other floors to TargetFloor; true on OK.
    virtual bool ShowCopyFloorDataDlg(const TakeoffDialogContext& Context, int TargetFloor);

    // The recalculation modes: the dialog designs the member without being
    // shown and stores the result in the job. No value when it ran; the
    // failure text when it could not.
    virtual std::optional<QString> RecalculateJoistArea(const TakeoffDialogContext& Context,
                                                        const TakeoffPlanGeometry& Geometry, int LineMark, int Floor);
    // A lintel (Lintel true) or a floor beam, the model positioned on it.
    virtual std::optional<QString> RecalculateBeamOrLintel(const TakeoffDialogContext& Context, int SearchMark,
                                                           int Floor, bool Lintel);
    virtual std::optional<QString> RecalculateInternalBearer(const TakeoffDialogContext& Context, int SearchMark,
                                                             int Floor);
    virtual std::optional<QString> RecalculateExternalBoundary(const TakeoffDialogContext& Context, int SearchMark,
                                                               int Floor);

    // The floor dynamics information of item 0 (AS 1684) or 1 (modified
    // Eurocode), shown modally.
    virtual void ShowFloorDynamicInfo(int Item);
};

namespace TakeoffSettingsDialogServices {
// The service in force (the default when none is installed). Installing
// (not owned; nullptr for the default) gives back the previous one.
TakeoffSettingsDialogs& dialogs();
TakeoffSettingsDialogs* install(TakeoffSettingsDialogs* service);
} // namespace TakeoffSettingsDialogServices
