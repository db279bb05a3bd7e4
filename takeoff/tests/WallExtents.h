#pragma once

#include "model/takeoff/TTakeoffData.h"

#include <QList>
#include <QString>
#include <QStringList>

// The boundary of a joist area along walls, as the plan editor hands it to
// AddNewJoistArea: a line "<wall mark> <start x> <start y> <end x> <end y> 0"
// for each wall, in order.
inline QStringList wallExtents(const QList<TWallData>& Walls)
{
    QStringList extents;
    for (const TWallData& w : Walls)
        extents << QStringLiteral("%1 %2 %3 %4 %5 0")
                       .arg(w.SearchMark)
                       .arg(w.StartActualCo_ord.x())
                       .arg(w.StartActualCo_ord.y())
                       .arg(w.EndActualCo_ord.x())
                       .arg(w.EndActualCo_ord.y());
    return extents;
}

// The boundary along the external walls of a floor of the job.
inline QStringList externalWallExtents(const TTakeoffData& Job, int Floor)
{
    return wallExtents(Job.GetTakeoffWallData().GetStartExternalWall(Floor));
}
