#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class KXCanvas;
class KXPdfDocument;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;
class TVantreeAdditionalData;

// The schedules printed beside the member schedule of a floor: the members
// delivered with pre-cut holes, and the brackets with their fixing. Each
// draws on a printer page or a PDF page (Destination 'P', with the page
// border, page breaks between rows and title and headings repeated on
// every page), into a DXF drawing ('P' with Canvas a DXF drawing, from
// StartY down; Height becomes the bottom) or on screen ('S': Height and
// Width become the size used). Printer is the program-wide printer object
// for the call.
namespace TakeOffPrintUnit {

inline const QString PenetrationNoteOrientation =
    QStringLiteral("Where beams are supplied with penetrations precut, it is the builders responsibility");
inline const QString PenetrationNoteOrientation2 =
    QStringLiteral("to ensure the beams are installed in the correct orientation.");
inline const QString PenetrationNoteLocations = QStringLiteral("Locations are the center line of the penetration.");
inline const QString BracketScheduleNote =
    QStringLiteral("Refer to bracket manufactures specifications for fixing requirements.");

// The hole texts of a supply line, one per line of the schedule: all
// rectangles, then all ovals, then all round holes, each list split at its
// commas.
QStringList PenetrationHoleTexts(const QString& Rectangles, const QString& Ovals, const QString& Rounds);

// The rows of the pre-cut penetration schedule of a floor: every supply and
// additional line of the floor's entries with a hole text. A supply line is
// labelled with its entry's mark, "." and its joist numbers; an additional
// line with its own mark.
struct PenetrationRow {
    QString Label;
    QString Size;
    QString Treatment;
    QString SupplyLength;
    int Count = 0;
    QStringList Holes;
};
QList<PenetrationRow> PenetrationRows(const QList<TSchedulePointer>& List, int CurrFloor);

// The pre-cut penetration schedule of CurrFloor. True when the floor has a
// row with holes; with False nothing is drawn. Compact leaves out the blank
// line before the title and the margins of the reported size.
bool DisplayPenetrationSchedule(KXCanvas& Canvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDF, int& Height, int& Width,
                                int CurrFloor, const QList<TSchedulePointer>& List, bool Compact, QChar Destination,
                                int PageNumber, int StartY, TKELVRAPrinter* Printer, const TLumoraClientdata* ClientData,
                                const TLumoraSystemData* SystemData, const TTakeoffData* TakeoffData,
                                PrintLocRec& PageArea, const QString& SystemPath);

// The text of a bracket's fixing: "Connect using " + nails + "/" + fixing.
QString BracketFixingText(const TBracketSchedulePointer& Bracket);

// The bracket schedule of CurrFloor from the floor's bracket list; draws
// nothing without a canvas or without brackets.
void ShowBracketSchedule(KXCanvas* Canvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDF, QChar Destination,
                         const TLumoraSystemData* SystemData, const TTakeoffData* TakeoffData,
                         const TLumoraClientdata* ClientData, TKELVRAPrinter* Printer, int CurrFloor, int PageNumber,
                         int StartY, const QString& SystemPath, int& Height, int& Width,
                         const QList<TBracketSchedulePointer>& List);

// The label of a member supplied by others: its size text less a leading
// "1/" to "4/" (the number of pieces); "5/90x45" keeps its prefix.
QString ByOthersLabel(const QString& SizeText);

// The items others supply on CurrFloor, grouped like an order schedule:
// each by-others item of the job's additional items (Additional may be
// none) as a record of its own, then every member-schedule entry marked by
// others with a size text, and each of its additional lines, added to the
// record of the same label and treatment text (a new one when there is
// none) with one order line per supply line.
QList<TOrderList> ByOthersOrderList(const QList<TSchedulePointer>& List, int CurrFloor,
                                    TVantreeAdditionalData* Additional);

inline const QString ByOthersScheduleNote =
    QStringLiteral("Designer/Builder to confirm material sizes and lengths before ordering.");

// The items others supply on CurrFloor (the job's additional items of the
// settings' last job and the members marked by others in List) as an order
// table with every cost option off, its title and headings repeated on
// each new page. True when the floor has such items; with False nothing is
// drawn.
bool ShowOrderByOthersSchedule(KXCanvas* Canvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDF, QChar Destination,
                               const TLumoraSystemData* SystemData, const TTakeoffData* TakeoffData,
                               const TLumoraClientdata* ClientData, TKELVRAPrinter* Printer, int CurrFloor,
                               int PageNumber, int StartY, const QString& SystemPath, int& Height, int& Width,
                               const QList<TSchedulePointer>& List);

} // namespace TakeOffPrintUnit
