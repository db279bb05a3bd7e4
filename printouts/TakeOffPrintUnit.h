#pragma once

#include "core/load/Kelvraatyp.h"
#include "drawing/forms/KXStdBorder.h"

#include <QString>
#include <QStringList>

class KXCanvas;
class KXPdfDocument;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;
class TTakeoffSystemdata;

// The printed page of the takeoff: the border and title block every page
// carries, and the boxed tables beside a printed plan (load table, joist,
// wall, footing and floor sheet legends).
namespace TakeOffPrintUnit {

// The supplier's own texts: the title block's copyright line and the
// company details printed when no suite settings are given. They are kept
// in one settings file of the program folder.
inline const QString SupplierDetailsFileName = QStringLiteral("SupplierDetails.ini");
inline const QString SupplierDetailsSection = QStringLiteral("Supplier");

struct SupplierDetails {
    QString Company;
    QString SubHeading;
    QString Address;
    QString Suburb;
    QString State;
    QString PostCode;
    QString Phone;
    QString Fax;
    QString Mobile;
    QString Email;
    QString Copyright;
};

// The supplier file of the program folder; a missing file or key gives
// empty texts.
SupplierDetails ReadSupplierDetails();

// The logo files, looked up in the system folder.
inline const QString LogoMetafile = QStringLiteral("New Lumora.wmf");
inline const QString LogoMetafileBlackWhite = QStringLiteral("New Lumora_BW.wmf");
inline const QString LogoMetafileOld = QStringLiteral("LMRLOGO.WMF");
inline const QString LogoJpeg = QStringLiteral("New Lumora.JPG");
inline const QString LogoJpegOld = QStringLiteral("LMRLOGO.JPG");

// Draws the border, title block and stamps of one page and gives the area
// left for the page's content. Printer is installed as the program-wide
// printer object for the call (and may be null). With PDFDoc the current
// PDF page is drawn on, else Canvas, else the printer's canvas. PageHeight
// and PageWidth of 0 take the printer's page; a PDF page's size always wins.
// PageNumberOffset is added to the printed page number. ClientData and
// SystemData may be null.
PrintLocRec PrintOutBorder(TKELVRAPrinter* Printer, KXPdfDocument* PDFDoc, KXCanvas* Canvas, int PageHeight,
                           int PageWidth, int PageNumberOffset, const QString& SystemPath,
                           const TLumoraClientdata* ClientData, const TLumoraSystemData* SystemData);

// The "PRELIMINARY" or "AMENDMENT" stamp and the copyright notes within Area.
void PrintPreliminary(TKELVRAPrinter* Printer, KXPdfDocument* PDFDoc, KXCanvas* Canvas, bool Repeat,
                      const PrintLocRec& Area, const TLumoraSystemData* SystemData,
                      const TLumoraClientdata* ClientData);

// Makes PrintOutBorder the border of the suite's front pages and report
// forms, and gives back the routine it replaces.
KXStdBorder::PrintOutBorderRoutine InstallSuitePageBorder();

// The builder-and-job line of the title block split in two at " at ", else
// at the blank nearest its middle.
QStringList SplitBuilderAndJob(const QString& line);

// The design loads adopted for the job, in a box. With RightAlign the box
// ends at Loc.BotX, else it starts at x 0. Loc gives the top (TopY) and
// becomes the box (TopX left, TopY bottom, BotX right), all 0 when the job
// lists no load.
void ShowLoadTable(KXCanvas& Canvas, MaterialCodeTypeSet mct, bool RightAlign, const TTakeoffData& TakeoffData,
                   PrintLocRec& Loc);

// The marks, sizes, spacings (and on a roof level pitches) of the floor's
// joist areas, in a box. Bottom becomes the box's bottom; Area.BotX its
// outer edge towards the plan; Area.TopY moves down by two widths of "W".
void ShowJoistLegend(MaterialCodeTypeSet mct, KXCanvas& Canvas, PrintLocRec& Area, TTakeoffData& TakeoffData,
                     int Floor, const QString& SystemPath, int& Bottom);

// Without WallMarks: numbers the floor's external and load-bearing internal
// walls, wall type and top plate grade grouped, and lists the groups. With
// WallMarks: lists the walls with those search marks by their printed
// numbers. Without a canvas it only numbers. WallLegendLoc becomes Area
// with BotX the box's right edge and BotY its bottom.
void ShowWallLegend(KXCanvas* Canvas, const QStringList* WallMarks, PrintLocRec& Area, TTakeoffData& TakeoffData,
                    int Floor, PrintLocRec& WallLegendLoc);

// The runs of the ascending numbers: "W1..3 W5 W7..8".
QString WallNumberRuns(QList<int> Numbers);

// The bearer marks of the floor with size, stump or pier spacing and
// footing type, in a box right-aligned at Area.BotX, and the notes under it.
// Gives the Y below the notes, 0 when there is no row.
int ShowSubFloorLegend(MaterialCodeTypeSet mct, KXCanvas& Canvas, PrintLocRec& Area, TTakeoffData& TakeoffData,
                       int Floor, const QString& LastJobFolder, const QString& LastJobFileName,
                       const QString& SystemPath);

// The floor sheet marks and materials of the floor, right-aligned at
// Area.BotX; th and cw are the plan page's height and width of "H".
void ShowFloorSheetLegend(KXCanvas& Canvas, PrintLocRec& Area, int th, int cw, TTakeoffData& TakeoffData,
                          int Floor, const TTakeoffSystemdata* TakeoffSystemdata);

} // namespace TakeOffPrintUnit
