#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/print/NewKelvraGraf.h"
#include "model/jobs/LumoraProgramConstants.h"
#include "takeoff/outputs/TakeOffPrintUnitOrder.h"

#include <QList>
#include <QString>
#include <QStringList>

class KXCanvas;
class KXPdfDocument;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;

namespace TakeOffPrintUnit {

// The message of a page that could not be started inside the schedule.
inline const QString NewSchedulePageFailed =
    QStringLiteral("Fatal error seting up a new page in TAKEOFFPRINTUNIT, Procedure SETUPNEWPAGE");

// The texts of the general notes N1 to N5 of the member schedule.
const QStringList& ScheduleGeneralNotes();

// The joist numbers of a supply line ("1 2 3 4") as printed, three to a
// line, each line but the last ending with ",".
QStringList ScheduleJoistNumberLines(const QString& Numbers);

// The entries (positions in List) printed as Part I (FirstHalf) or Part II
// of a schedule split in two: Part I ends with the entry holding row
// number half of all rows, an entry's own row counted before its
// additional lines.
QList<qsizetype> ScheduleSplitEntries(const QList<TSchedulePointer>& List, int CurrFloor, bool FirstHalf);

// Draws the member schedule of floor CurrFloor as a ruled table with its
// title, headings and the box of the general notes used.
//
// Destination 'P' prints pages with the page border on the PDF document
// when PDF is given, else on Canvas through the installed Printer, page
// breaks by trial layout; with DXFCanvas the table goes into the drawing
// from StartY, unpaged. Destination 'S' draws unpaged on Canvas and gives
// the size used in Height and Width. Width is the page width limiting the
// notes column in 'P' mode (0 takes the page area's right edge). Trial
// layouts measure through the output canvas itself, so that a trial and
// the print agree to the dot.
//
// False when the floor has nothing to print (nothing is drawn then), or
// when a page could not be started: the message is shown, a printer job
// is aborted and the printout stops there.
bool DisplaySchedule(KXCanvas& Canvas, KXCanvas* DXFCanvas, KXPdfDocument* PDF, int& Height, int& Width,
                     int CurrFloor, int NumberOfFloors, QList<TSchedulePointer>& List,
                     bool ShowSizeAndTreatmentTogether, bool ShowActualLength, bool ShowSupports, bool ShowNotesColumn,
                     bool Compact, bool ShowCount, bool RecordSelectRects, bool ShowLengths, bool ShowJoistNumbers,
                     bool SplitInTwo, bool FirstHalf, char Destination, int PageNumber, int StartY,
                     TKELVRAPrinter* Printer, const QString& SystemPath, const TLumoraClientdata* ClientData,
                     const TLumoraSystemData* SystemData, const TTakeoffData* TakeoffData, TselectRectList& SelectRects,
                     PrintLocRec& PageArea);

} // namespace TakeOffPrintUnit
