#pragma once

#include "takeoff/editor/PlanEditorHost.h"

#include <QList>
#include <QStringList>

#include <optional>

class QWidget;
class TakeoffJobSession;

// The element dialogs of the plan editor over the window's session: a
// service drawn along Points, and the properties of services and walls.
namespace TakeoffPlanElementDialogs {

// The service properties dialog for a new service; true when it was added.
bool addService(QWidget* Parent, TakeoffJobSession& Session, int Floor, const QStringList& Points);

// The properties of the element of Marks (the first one; walls of one
// kind may be several): true on OK. No value for a kind these dialogs do
// not edit.
std::optional<bool> editProperties(QWidget* Parent, TakeoffJobSession& Session, int Floor, PlanElementKind Kind,
                                   const QList<int>& Marks);

} // namespace TakeoffPlanElementDialogs
