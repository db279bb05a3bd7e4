#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QString>

#include <functional>

class KXCanvas;
class KXPdfDocument;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;
class TTakeoffSystemdata;

// A whole job printed: every plan and schedule of a floor or of all
// floors, in a fixed order, to the printer or a PDF document, or into one
// DXF drawing.
namespace TakeOffPrintUnit {

// One schedule of one floor, printed by another unit: on Canvas (a page of
// PDF when given, else the printer's; or a DXF drawing, from StartY down),
// with PageNumber as the title block's page-number offset. With MeasureOnly
// nothing is drawn and the result only tells whether there is something to
// print. Height receives the schedule's bottom in a DXF drawing. True when
// the floor has such a schedule.
using FloorSchedulePrintout =
    std::function<bool(KXCanvas& Canvas, KXPdfDocument* PDF, int Floor, bool MeasureOnly, int PageNumber, int StartY,
                       PrintLocRec& PageArea, int& Height)>;

// The schedules of the whole-job print that other units draw. One left
// empty is missing and its schedule is not printed.
struct JobSchedulePrintouts {
    // The member schedule, given whether it shows the ACTUAL LENGTH column.
    std::function<bool(KXCanvas& Canvas, KXPdfDocument* PDF, int Floor, bool MeasureOnly, bool ShowActualLength,
                       int PageNumber, int StartY, PrintLocRec& PageArea, int& Height)>
        MemberSchedule;
    // The floor's bracket list from the member schedule list.
    std::function<QList<TBracketSchedulePointer>(int Floor, const QList<TSchedulePointer>& List)> BracketList;
    FloorSchedulePrintout OrderSchedule;
    FloorSchedulePrintout CuttingSchedule;
    FloorSchedulePrintout ByOthersSchedule;
};

// What the print of a floor holds, by what the floor has.
bool FloorHasBeamPlan(TTakeoffData& TakeoffData, int Floor, bool CountSubFloorBoundary);
bool FloorHasJoistPlan(TTakeoffData& TakeoffData, int Floor, bool CountElementsOnJoistPlan);
bool FloorHasFloorSheetPlan(TTakeoffData& TakeoffData, int Floor);
bool FloorHasServicePlan(TTakeoffData& TakeoffData, int Floor);
// A floor with a post, floor beam or lintel or a joist area gets schedules.
bool FloorHasSchedules(TTakeoffData& TakeoffData, int Floor);
// The floor holds an external or an internal wall.
bool FloorHasWalls(const TTakeoffData& TakeoffData, int Floor);

// Prints Floor (0: every floor) of the job: its beam, joist, floor-sheet
// and service plans (the service notes on a page of their own), then the
// member, bracket and penetration schedules of each floor, then the order,
// cutting and by-others schedules. Pages go to PDF when given, else to the
// printer object, whose document the caller has begun. PageNumber is the
// page-number offset of every page and grows by the pages printed.
void PrintAll(KXCanvas& MeasureCanvas, bool ShowActualLength, bool ScaleConfirmed, int& PageNumber, int Floor,
              const QString& SystemPath, TTakeoffData& TakeoffData, TLumoraSystemData& SystemData,
              TTakeoffSystemdata& TakeoffSystemData, TLumoraClientdata* ClientData, TKELVRAPrinter* Printer,
              KXPdfDocument* PDF, PrintLocRec& PageArea, const JobSchedulePrintouts& Schedules = {});

inline const QString DxfScheduleBlock = QStringLiteral("SCHEDULE");

// Writes every floor's plans stacked one above the other and then the
// schedules into the block "SCHEDULE" of one DXF drawing, inserted once at
// the origin, saved to FilePath + FileName (replacing a drawing there only
// once the new one is written whole). False, after a message, when it
// could not be written.
bool PrintToDXF(KXCanvas& MeasureCanvas, bool ShowActualLength, const QString& SystemPath, const QString& FilePath,
                const QString& FileName, TTakeoffData& TakeoffData, TLumoraSystemData& SystemData,
                TTakeoffSystemdata& TakeoffSystemData, TLumoraClientdata* ClientData,
                const JobSchedulePrintouts& Schedules = {});

} // namespace TakeOffPrintUnit
