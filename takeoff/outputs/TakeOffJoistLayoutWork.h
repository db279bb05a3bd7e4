#pragma once

// The working state of one joist layout, shared by the geometry and the
// completion of the joists. Not part of the outputs' interface.

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>

class TTakeoffData;

namespace TakeOffJoistLayout {

// The face lines of one plan element as the job gives them, read once.
struct ElementFaces {
    QPoint IntStart, IntEnd;     // internal face
    QPoint ExtStart, ExtEnd;     // external face
    QPoint Cav2Start, Cav2End;   // second cavity face
    bool HasCavity2 = false;
    bool ExternalWall = false;
    bool InternalWall = false;
    bool SubExternalBoundary = false;
    QPoint SubStart, SubEnd;     // a sub-floor boundary's own points
    // The second cavity face where there is one, else the external face.
    QPoint OuterStart() const { return HasCavity2 ? Cav2Start : ExtStart; }
    QPoint OuterEnd() const { return HasCavity2 ? Cav2End : ExtEnd; }
};

struct Line {
    QPoint Start, End;
};

struct ClipEdge {
    QPoint Start, End;
    int Mark = -1;
};

struct LayoutWork {
    MaterialCodeTypeSet mct = mct_Australia;
    TTakeoffData& Job;
    int Floor = 0;
    QString SystemPath;
    QString DataBaseSystemPath;
    QString TimberCostProfile;
    const TDefaultJoistData& Defaults;
    TJoistData& Area;

    double Angle = 0.0;          // the area's joist angle, folded
    QList<QPoint> Polygon;       // StartExtent, EndExtent of every boundary
    QPoint FirstJoistPoint;
    int MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;

    LayoutWork(TTakeoffData& job, const TDefaultJoistData& defaults, TJoistData& area)
        : Job(job), Defaults(defaults), Area(area)
    {
    }

    const ElementFaces& Faces(int Mark);
    bool PolygonAvailable() const { return Polygon.size() >= 3; }
    bool Inside(const QPoint& P) const;
    // The boundary record of the area with that search mark, or null.
    TJoistBoundaryRecord* Boundary(int Mark);

private:
    QHash<int, ElementFaces> cache;
};

// Rounded to the nearest integer, halves to even; 0 when out of range.
int roundMm(double value);
// A coordinate sum held within the integer range.
int addMm(qint64 a, qint64 b);

bool SwapPointsIn(LayoutWork& w, int SearchMark, QPoint Start, QPoint End);

// The second half of the layout: ends, texts, numbers, additional joists,
// internal supports, lengths and cost.
void CompleteJoists(LayoutWork& w);

} // namespace TakeOffJoistLayout
