#pragma once

#include "model/takeoff/TakeoffSupportFamilies.h"

// Walls, boundaries and bearers of a hand-built floor, handed to the job's
// member searches as their owners would.
class PlanFamilies : public TakeoffSupportFamilies {
public:
    QList<TSupportLines> external, internal, boundaries, bearers;
    QList<TJoistAreaSupports> joists;
    QList<TSupportLines> ExternalWalls(int) const override { return external; }
    QList<TSupportLines> InternalWalls(int) const override { return internal; }
    QList<TSupportLines> SubFloorBoundaries(int) const override { return boundaries; }
    QList<TSupportLines> InternalBearers(int) const override { return bearers; }
    QList<TJoistAreaSupports> JoistAreas(int) const override { return joists; }
    bool Present() const override { return true; }
};

// An upright wall: its wall line at x, its skin at x + t (t may be
// negative for a skin on the smaller-X side), t thick.
inline TSupportLines uprightWall(int mark, int x, int t = 90, bool loadBearing = true)
{
    TSupportLines w;
    w.SearchMark = mark;
    w.LoadBearing = loadBearing;
    w.Start = QPoint(x, -1000);
    w.End = QPoint(x, 1000);
    w.IntStart = QPoint(x + t, -1000);
    w.IntEnd = QPoint(x + t, 1000);
    w.ExtSkin = t < 0 ? -t : t;
    w.Orientation = "R";
    return w;
}
