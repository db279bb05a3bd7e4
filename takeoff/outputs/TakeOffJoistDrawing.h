#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QString>

class KXCanvas;
class TakeOffOutputsObject;
class TLumoraClientdata;
class TTakeoffData;
class TTakeoffSystemdata;

// What the drawing of joist areas tells the legend it drew.
struct TJoistLegendFlags {
    bool Blocking = false;          // a blocking symbol
    bool MidSpanBlocking = false;   // a mid-span blocking line
    bool TopMount = false;          // a top-mount hanger
    bool FaceMount = false;         // a face-mount hanger
    bool ScheduleRef = false;       // a bracket by others or not in the catalogue
    bool InternalSupport = false;   // a joist crossing an internal support without blocking
};

// Lays out the joists of one joist area; the layout unit installs it.
using TJoistLayoutFunction = void (*)(MaterialCodeTypeSet, TTakeoffData&, int, const QString&, const QString&,
                                      const QString&, const TDefaultJoistData&, PJoistData);

namespace TakeOffJoistDrawing {

// The layout DrawCurrentJoists runs for an area whose layout is pending
// (CalculateJoistLayOut unless replaced); gives the previous one. Without
// one a pending layout stays pending.
TJoistLayoutFunction setJoistLayout(TJoistLayoutFunction layout);

// The screen points of the area's joists and size label from their plan
// points, through the job's screen conversion and the joist offsets.
void CalculateJoistScreenPoints(TJoistData& JoistData, TTakeoffData& TakeoffData);

// Brings the joist area of floor CurrFloor up to date (a pending layout and
// pending screen points) and, with Draw and a canvas, draws it: joists,
// their texts, hangers and end blocking, blocking over internal supports,
// mid-span blocking, the size label, the floor's set-out points and the
// spacing label. Drawing totals the area's blocking and numbers each
// blocking size and length in BlockingSchedule (1-based). Canvas may be a
// screen, image, printer, PDF or DXF canvas, or null. Scale: plan mm to
// device units, for the blocking symbols.
void DrawCurrentJoists(MaterialCodeTypeSet mct, bool Draw, KXCanvas* Canvas, int CurrFloor, int SelectedJoist,
                       const TTakeoffSystemdata& TOSysData, const QString& SystemPath,
                       const QString& DataBaseSystemPath, const QString& TimberCostProfile,
                       TTakeoffData& TakeoffData, TJoistLegendFlags& Legend, bool ShowJoistTexts, bool ShowSizeLabel,
                       bool ShowInternalSupports, bool OnScreen, bool ShowSetoutPoints, bool ShowMemberSides,
                       double Scale, TJoistData& JoistData, const TLumoraClientdata& ClientData,
                       TBlockingScheduleArray& BlockingSchedule);

// The position (1-based) of the blocking of that size text and cut length
// in the schedule, appended when new. A length of 0 is blocking cut from
// stock and matches only 0.
int AddBlockingToBlockingSchedule(TBlockingScheduleArray& BlockingSchedule, const QString& Material, int Length);

// Gives the outputs object the job model calls the joist drawing with
// drawing off, so that loading a job or copying a floor brings its areas up
// to date (layout, screen points, override lines kept over a mirroring).
void installJoistDrawing(TakeOffOutputsObject& outputs);

} // namespace TakeOffJoistDrawing
