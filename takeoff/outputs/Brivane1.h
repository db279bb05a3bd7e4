#pragma once

#include <QChar>
#include <QString>

class KXCanvas;
class KXPdfDocument;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;
class TSelectedDetails;

// The schedule of the connections selected for a job's members: per
// selection the marks served, the connection, its picture and its notes
// (nailing, the connection's and the selection's notes, its cost).
namespace Brivane1 {

inline const QString NoConnectionsSelected = QStringLiteral("No Connections Selected");
// The folder of the program folder that holds the connection pictures.
inline const QString PictureFolder = QStringLiteral("CONNECT\\");

// Draws the schedule page by page inside the page border (Destination 'P':
// the printer's canvas, or the PDF document's pages when PDF is given), or
// as one table on a screen canvas ('S'), where MaxX and MaxY become the
// size of the drawing. Printer is the program-wide printer object for the
// call. Without selections 'P' prints nothing and 'S' shows
// NoConnectionsSelected. MeasureCanvas is not used.
void PrintConnectionSchedule(KXCanvas& Canvas, KXCanvas& MeasureCanvas, int& MaxY, int& MaxX, QChar Destination,
                             TSelectedDetails& Details, const QString& SystemPath, TKELVRAPrinter* Printer,
                             KXPdfDocument* PDF, TLumoraClientdata* ClientData,
                             const TLumoraSystemData* SystemData, int PageNumberOffset);

} // namespace Brivane1
