/*
 * Connects the plan editor's elements to their property dialogs. For an existing service or wall,
 * the element is first made current in the job, since the dialogs work on the current one, and
 * then the dialog runs. After OK the floor's screen coordinates are recomputed and the session is
 * marked changed; a cancelled edit does neither.
 */
#include "takeoff/dialogs/TakeoffPlanElementDialogs.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/dialogs/TFloorSheetingDlg.h"
#include "takeoff/dialogs/TServicePropertiesDlg.h"
#include "takeoff/dialogs/TShowWallPropertiesDlg.h"
#include "takeoff/editor/TakeoffJobSession.h"

namespace TakeoffPlanElementDialogs {

namespace {

// The floor's screen points follow its plan points again.
void recomputeFloor(TakeoffJobSession& Session, int Floor)
{
    TTakeoffData& job = Session.TakeoffData;
    job.CalcScreenCoordinate_(Session.ClientData.GetMaterialCodeType(), job.ConvertPointtoScreen(job.GetMinX()),
                              job.ConvertPointtoScreen(job.GetMinY()), Floor, Session.SystemPath);
}

// Marks must not be empty, which editProperties checks before calling. The first mark is the wall
// shown in the dialog and the pattern for the others.
bool editWalls(QWidget* Parent, TakeoffJobSession& Session, int Floor, bool External, const QList<int>& Marks)
{
    TTakeoffData& job = Session.TakeoffData;
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    // Fails when the floor has no wall with this mark, and then no dialog opens.
    const bool found = External ? walls.SetExternalLBWall(Marks.first(), Floor)
                                : walls.SetInternalLBWall(Marks.first(), Floor);
    if (!found)
        return false;
    const bool several = Marks.size() > 1;
    if (!ShowShowWallPropertiesDlg(Parent, External, several, Session.SystemPath, Session.DataBaseSystemPath(),
                                   Session.OrigionalDataBaseSystemPath(), Floor, job))
        return false;
    if (several) {
        // the dialog left the first wall current
        WallPropertiesRules rules(job, Floor, External, true, Session.SystemPath, Session.DataBaseSystemPath(),
                                  Session.OrigionalDataBaseSystemPath());
        // With marks 12, 15 and 18 the dialog has edited 12, and its values are copied to 15 and
        // 18.
        rules.CopyToOthers(Marks.mid(1));
    }
    // Waits until the other walls are written too, so one pass picks up all the changes.
    recomputeFloor(Session, Floor);
    Session.MarkChanged();
    return true;
}

} // namespace

bool addService(QWidget* Parent, TakeoffJobSession& Session, int Floor, const QStringList& Points)
{
    return ShowServicePropertiesDlg(Parent, true, Points, Floor, Session.TakeoffData, Session.SystemPath,
                                    Session.ClientData.GetMaterialCodeType(), Session.SystemData.get());
}

// No value means there were no marks or the kind is not handled here; false means the element was
// not found or the dialog was cancelled. For a service only the first mark is used.
std::optional<bool> editProperties(QWidget* Parent, TakeoffJobSession& Session, int Floor, PlanElementKind Kind,
                                   const QList<int>& Marks)
{
    if (Marks.isEmpty())
        return std::nullopt;
    switch (Kind) {
    case PlanElementKind::Service: {
        TTakeoffData& job = Session.TakeoffData;
        if (!job.SetServiceData(Marks.first(), Floor))
            return false;
        if (!ShowServicePropertiesDlg(Parent, false, {}, Floor, job, Session.SystemPath,
                                      Session.ClientData.GetMaterialCodeType(), Session.SystemData.get()))
            return false;
        recomputeFloor(Session, Floor);
        Session.MarkChanged();
        return true;
    }
    case PlanElementKind::ExternalWall:
    case PlanElementKind::InternalWall:
        return editWalls(Parent, Session, Floor, Kind == PlanElementKind::ExternalWall, Marks);
    default:
        return std::nullopt;
    }
}

// A change here marks the session but does not recompute the floor's screen points.
bool editFloorSheeting(QWidget* Parent, TakeoffJobSession& Session, int Floor, int SheetingMark, QSize PlanSize,
                       double ZoomFactor)
{
    if (!ShowFloorSheetingDlg(Parent, Session.DialogContext(Floor), Floor, SheetingMark, PlanSize, ZoomFactor))
        return false;
    Session.MarkChanged();
    return true;
}

} // namespace TakeoffPlanElementDialogs
