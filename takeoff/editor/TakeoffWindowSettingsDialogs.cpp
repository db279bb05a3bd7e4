/*
 * Turns settings and recalculation requests into calls of the takeoff dialogs, opened on the main
 * window. The two Show methods pass the dialog's answer back. The Recalculate methods instead fill
 * an input record from the context, mark and floor, switch on its recalculation flag and return
 * nullopt whatever the dialog did, so callers learn nothing from the return value.
 */
#include "takeoff/editor/TakeoffWindowSettingsDialogs.h"

#include "takeoff/dialogs/TBeamandLintelDlg.h"
#include "takeoff/dialogs/TJoistPropertiesDlg.h"
#include "takeoff/dialogs/TakeoffSubFloorExternalPropertiesDlg.h"
#include "takeoff/dialogs/TakeoffSubFloorInternalBearersPropertiesDlg.h"
#include "takeoff/dialogs/TCopyFloorDataDlg.h"
#include "programs/connections/TSetCostsDlg.h"

bool TakeoffWindowSettingsDialogs::ShowCopyFloorDataDlg(const TakeoffDialogContext& Context, int TargetFloor)
{
    // The data test comes first, so without a job no dialog opens and the answer is false. The
    // leading :: picks the free function; the plain name would find this method instead.
    return Context.TakeoffData && ::ShowCopyFloorDataDlg(m_mainWindow, Context, TargetFloor);
}

bool TakeoffWindowSettingsDialogs::ShowSetCostsDlg(const TakeoffDialogContext& Context)
{
    return ::ShowSetCostsDlg(m_mainWindow, Context.SystemPath, Context.DataBaseSystemPath,
                             Context.OrigionalDataBaseSystemPath, Context.VanrUserID);
}

std::optional<QString> TakeoffWindowSettingsDialogs::RecalculateJoistArea(const TakeoffDialogContext& Context,
                                                                          const TakeoffPlanGeometry& Geometry,
                                                                          int LineMark, int Floor)
{
    JoistPropertiesInputs in;
    in.Context = Context;
    in.Floor = Floor;
    in.AreaMark = LineMark;
    in.PictureMargin = Geometry.ScreenOffsetDist;
    in.PlanHeight = Geometry.BasePlanHeight;
    in.PlanWidth = Geometry.BasePlanWidth;
    in.PlanZoom = Geometry.ZoomFactor;
    in.RecalculateOnly = true;
    ShowJoistPropertiesDlg(m_mainWindow, in);
    return std::nullopt;
}

namespace {

// Shared by the internal bearers and the external boundary, whose dialogs take the same record.
// AutoCalc marks the call as a recalculation, so a caller needs to set nothing more.
SubFloorBearerInputs recalculation(const TakeoffDialogContext& Context, int SearchMark, int Floor)
{
    SubFloorBearerInputs in;
    in.Context = Context;
    in.Floor = Floor;
    in.SearchMark = SearchMark;
    in.AutoCalc = true;
    return in;
}

} // namespace

std::optional<QString> TakeoffWindowSettingsDialogs::RecalculateInternalBearer(const TakeoffDialogContext& Context,
                                                                               int SearchMark, int Floor)
{
    ShowSubFloorinternalBearersDlg(m_mainWindow, recalculation(Context, SearchMark, Floor));
    return std::nullopt;
}

std::optional<QString> TakeoffWindowSettingsDialogs::RecalculateExternalBoundary(const TakeoffDialogContext& Context,
                                                                                 int SearchMark, int Floor)
{
    ShowSubFloorExternalPropertiesDlg(m_mainWindow, recalculation(Context, SearchMark, Floor));
    return std::nullopt;
}

std::optional<QString> TakeoffWindowSettingsDialogs::RecalculateBeamOrLintel(const TakeoffDialogContext& Context,
                                                                             int SearchMark, int Floor, bool Lintel)
{
    // Beams and lintels share one record and one dialog, and only Lintel tells them apart.
    BeamandLintelInputs in;
    in.Context = Context;
    in.Lintel = Lintel;
    in.LineMark = SearchMark;
    in.Floor = Floor;
    in.Recalculate = true;
    ShowBeamandLintelDlg(m_mainWindow, in);
    return std::nullopt;
}
