#pragma once

#include "core/load/Kelvraatyp.h"

#include <QChar>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class KXCanvas;
class KXPdfDocument;
class TDetailsData;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;
class TSelectedData;

// The I-joist detail drawings and their two schedules: a job's chosen
// details group by group as framed cells, and the catalogue of one group
// as a table. The same code draws on a screen image, the printer or a PDF.
namespace BearixResults1 {

// Draws the drawing file FName (full path) into Rect: a DXF drawing on
// white, keeping its proportions when asked; any picture stretched over
// the rectangle. With PDF a picture goes in as a 300 pixels-per-inch
// bitmap, losslessly compressed. A missing file draws nothing.
void DrawPicture(KXCanvas& Canvas, KXPdfDocument* PDF, const PrintLocRec& Rect, const QString& FName,
                 bool Proportional);

// Metafiles (".WMF") are drawn through this renderer, which gives the
// picture as an image of the asked size (a null image when it cannot). The
// program that has a metafile reader installs it; without one a metafile
// draws nothing.
using MetafileRenderer = std::function<QImage(const QString& Path, const QSize& Size)>;
void setMetafileRenderer(MetafileRenderer Renderer);
bool CanDrawMetafiles();
// Installs the renderer of the page title blocks: libwmf's converter,
// the picture stretched to the asked size.
void UseConvertedMetafiles();

// How PrintSelectedSchedule loads each group into the details object; the
// default is TDetailsData::Load. A library that reads another form of the
// group files installs its reader; nullptr puts the default back.
using DetailsLoader = std::function<void(TDetailsData& Details, bool Roof, bool Floor, bool Special, bool Ivarta,
                                         const QString& SystemPath)>;
void setDetailsLoader(DetailsLoader Loader);

// The chosen details of the job. AllGroups draws roof, floor, special
// (with Office) and Ivarta; otherwise the one group of the flags. Mode 'P'
// prints page by page (Canvas is the printer's, or PDF's pages), 'S' draws
// one screen picture whose width is Layout.BotX and whose bottom comes back
// in Layout.BotY. The details object is loaded with each group drawn.
void PrintSelectedSchedule(bool AllGroups, bool Roof, bool Floor, bool Special, bool Ivarta, bool Office,
                           KXCanvas& Canvas, PrintLocRec& Layout, QChar Mode, const QString& SystemPath,
                           TSelectedData& Selected, const TLumoraSystemData& System, TDetailsData& Details,
                           TKELVRAPrinter* Printer, KXPdfDocument* PDF, int BorderOption,
                           const TLumoraClientdata* Client, PrintLocRec& PageRect);

// The catalogue of the group loaded in Details under Heading: detail
// number, picture, name and file, by detail number.
void PrintPZJoistSchedule(KXCanvas& Canvas, KXCanvas* MeasureCanvas, TKELVRAPrinter* Printer, KXPdfDocument* PDF,
                          const QString& Heading, const QString& SystemPath, TDetailsData& Details,
                          const TLumoraClientdata* Client, const TLumoraSystemData& System);

// The cell size of a printed row: the usable width less 6 W over the
// number of connection columns (fewer than 1 count as 1), halves to even.
int CellSize(int AreaLeft, int AreaRight, int W, int Columns);

} // namespace BearixResults1
