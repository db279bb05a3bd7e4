#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>

class KXCanvas;
class KXPdfDocument;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;
class TTieDowndata;
class TTieDowns;

// The printout of tie-down marks: the page border and title block of the
// suite's printouts, then per mark its inputs, the force, the joint group
// and the chosen connection, with the connection's picture to the right of
// the text. With a PDF document the text goes onto its current page and
// no picture is drawn.
namespace TieDownOutPut {

// The border and title block of a new page; Area becomes the printable
// area and Loc its first line, two widths of "W" in from the left.
void StartTieDownPage(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Loc, const TLumoraSystemData* SystemData,
                      const TLumoraClientdata* ClientData, const QString& SystemPath, int PageValue,
                      TKELVRAPrinter* Printer, PrintLocRec& Area);

// The current mark of the tie-down data, from Loc down; with NewPage on a
// page of its own first. The chosen connection is looked up in Catalogue,
// or, without one, in a catalogue read from the program folder.
void PrintTieDownMark(KXCanvas& Canvas, KXPdfDocument* PDF, const TTieDowndata& TieDowndata, PrintLocRec& Loc,
                      PrintLocRec& Area, TKELVRAPrinter* Printer, int PageValue, const TLumoraSystemData* SystemData,
                      const TLumoraClientdata* ClientData, const QString& SystemPath, bool NewPage,
                      const TTieDowns* Catalogue = nullptr);

// The wind class of an ultimate speed (m/s): "N1" to "N4", on a cyclonic
// job "C1" to "C3"; empty for any other speed.
QString GetWindClassName(bool Cyclonic, double Speed);

// An empty line, a rule across the area at Loc, an empty line.
void PrintTieDownSeparator(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Loc, const PrintLocRec& Area);

// Every stored mark of the job of the settings' last job, loaded in turn
// into TieDowndata: each measured on MeasuringCanvas first and printed on
// the page when it fits, else on a new page; a separator only when it
// fits. The catalogue is read once for the run.
void PrintAllTieDownMarks(KXCanvas& PrinterCanvas, KXCanvas& MeasuringCanvas, KXPdfDocument* PDF, PrintLocRec& Area,
                          TKELVRAPrinter* Printer, int PageValue, const TLumoraSystemData* SystemData,
                          const TLumoraClientdata* ClientData, const QString& SystemPath, TTieDowndata& TieDowndata);

} // namespace TieDownOutPut
