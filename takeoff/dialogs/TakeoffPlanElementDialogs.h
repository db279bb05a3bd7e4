#pragma once

#include "takeoff/editor/PlanEditorHost.h"

#include <QList>
#include <QSize>
#include <QStringList>

#include <optional>

class QWidget;
class TakeoffJobSession;

// The element dialogs of the plan editor over the window's session: a
// service drawn along Points, the properties of services and walls, and
// the floor sheeting of an area.
namespace TakeoffPlanElementDialogs {

// The service properties dialog for a new service; true when it was added.
bool addService(QWidget* Parent, TakeoffJobSession& Session, int Floor, const QStringList& Points);

// The properties of the element of Marks (the first one; walls of one
// kind may be several): true on OK. No value for a kind these dialogs do
// not edit.
std::optional<bool> editProperties(QWidget* Parent, TakeoffJobSession& Session, int Floor, PlanElementKind Kind,
                                   const QList<int>& Marks);

// The floor sheeting dialog for the sheeting area SheetingMark; the plan
// of PlanSize pixels at zoom 1 and its ZoomFactor are put back when it
// closes. True on OK.
bool editFloorSheeting(QWidget* Parent, TakeoffJobSession& Session, int Floor, int SheetingMark, QSize PlanSize,
                       double ZoomFactor);

} // namespace TakeoffPlanElementDialogs
