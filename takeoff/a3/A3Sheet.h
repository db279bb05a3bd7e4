#pragma once

#include "takeoff/a3/A3PageLayout.h"
#include "takeoff/a3/A3TitleBlock.h"

#include "core/load/Kelvraatyp.h"

#include <QPolygon>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class KXCanvas;
class QPagedPaintDevice;
class KXPdfDocument;
class TKELVRAPrinter;
struct TDeviceMode;
class TLumoraClientdata;
class TLumoraSystemData;

// Building the sheets of a floor's Site Issue Plan: the background (frame,
// title block, stamps) and one graphic per block, detail, label and logo,
// each drawn once in sheet units and placed by the floor's layout or by
// default; and writing the built sheets to a PDF document.

// The printer page the sheet is modelled on, in device pixels.
struct A3PrinterMetrics {
    int PhysicalPageWidth = 0;
    int PhysicalPageHeight = 0;
    int PhysicalOffsetX = 0;
    int PhysicalOffsetY = 0;
    int UnprintableRight = 0;
    int UnprintableBottom = 0;
    int PrinterPixelsPerInchX = 300;
};

// The page of `paperSize` (0 A0, 1 A1, 2 A2, 3 A3) in the orientation at
// `dpi`, without unprintable margins (a PDF page).
A3PrinterMetrics A3PaperMetrics(int paperSize, bool landscape, int dpi);
// The page of a printer or PDF writer as its page layout gives it: the
// margins it cannot print on are the offsets.
A3PrinterMetrics A3DeviceMetrics(const QPagedPaintDevice& device);

// What the blocks of a floor show. The sheet build asks each block to draw
// itself at (0, 0) of a canvas and give its size; it draws each block twice,
// once to measure and once to keep. The takeoff outputs give the real
// source; tests give fixtures.
class A3BlockSource {
public:
    virtual ~A3BlockSource() = default;
    // Draws the table of `kind` (for the member schedule `part` 1 or 2 of a
    // split schedule, 0 whole) and gives its size; an empty size when the
    // block has nothing to show.
    virtual QSize DrawTable(TA3GraphicType kind, int part, KXCanvas& canvas) = 0;
    // The floor's extent in millimetres.
    virtual QSizeF PlanExtentMm() = 0;
    // Draws the plan filling `size`.
    virtual void DrawPlan(KXCanvas& canvas, QSize size) = 0;
    // The floor's extent in millimetres with the texts of the plan drawn at
    // `size` on the measuring canvas.
    virtual QSizeF MeasurePlanMm(KXCanvas& measure, QSize size)
    {
        DrawPlan(measure, size);
        return PlanExtentMm();
    }
    // Draws the legend of the plan's symbols; an empty size when the plan
    // has none.
    virtual QSize DrawLegend(KXCanvas& canvas) = 0;
    // "FLOOR JOIST PLAN" or "RAFTER PLAN" with the floor's label.
    virtual QString Heading() = 0;
    virtual bool RafterCutsToIJoists() = 0;
};

// The frame inside the page (see the sheet's rules); with zero offsets in
// sheet coordinates, with the printer's own in printer-canvas coordinates.
PrintLocRec A3PageMargins(KXCanvas& canvas, const A3PrinterMetrics& metrics, int leftOffset, int rightAllowance,
                          int bottomAllowance, int topOffset);

// The result of a build besides the two lists.
struct A3SheetBuild {
    QByteArray Background;     // display list of frame, title block and stamps
    QPolygon ClipRegion;       // the frame; empty unless kept
    TRect Area;                // the frame rectangle: the area for default places
    double ScreenScale = 0;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
};

// Builds the graphics of `sheet` (1 to 3) of the floor. Both lists are
// emptied first. A missing detail file is reported and skipped.
// `definitionA` is the installation's wording of the disclaimer's first
// definition (the title block's own default without one).
A3SheetBuild BuildA3Sheet(const QString& programFolder, int availableWidth, int availableHeight, bool keepRegion,
                          TA3LeaderList& leaders, TA3GraphicList& graphics, A3BlockSource& source,
                          TLumoraSystemData& suite, const TLumoraClientdata& job, const TA3PageLayoutRecord& layout,
                          KXCanvas& measure, const A3PrinterMetrics& metrics, int sheet,
                          const QStringList& definitionA = A3TitleBlock::DefaultDefinitionA());

// The block builders. With isNew they append a new graphic placed at the
// area's top-right (the plan at its top-left); otherwise they redraw the
// existing graphic of their kind in place (keeping its top-left corner) and
// append one only when none exists. A stored rectangle of the layout then
// moves the graphic there. A block whose option is off keeps an empty
// graphic, so that turning the option on redraws it in place. The member
// schedule builds `part` 0 (whole), 1 or 2 (the halves of a split one).
TA3ScreenGraphic* BuildA3MemberSchedule(const TRect& area, bool isNew, const TA3PageLayoutRecord& layout,
                                        TA3GraphicList& graphics, A3BlockSource& source, int dpi, int part);
TA3ScreenGraphic* BuildA3CuttingSchedule(const TRect& area, bool isNew, const TA3PageLayoutRecord& layout,
                                         TA3GraphicList& graphics, A3BlockSource& source, int dpi);
TA3ScreenGraphic* BuildA3JoistSpacing(const TRect& area, bool isNew, const TA3PageLayoutRecord& layout,
                                      TA3GraphicList& graphics, A3BlockSource& source, int dpi);
TA3ScreenGraphic* BuildA3LoadTable(const TRect& area, bool isNew, const TA3PageLayoutRecord& layout,
                                   TA3GraphicList& graphics, A3BlockSource& source, int dpi);
TA3ScreenGraphic* BuildA3BracketSchedule(const TRect& area, bool isNew, const TA3PageLayoutRecord& layout,
                                         TA3GraphicList& graphics, A3BlockSource& source, int dpi);
TA3ScreenGraphic* BuildA3PenetrationSchedule(const TRect& area, bool isNew, const TA3PageLayoutRecord& layout,
                                             TA3GraphicList& graphics, A3BlockSource& source, int dpi);
TA3ScreenGraphic* BuildA3WallLegend(const TRect& area, bool isNew, const TA3PageLayoutRecord& layout,
                                    TA3GraphicList& graphics, A3BlockSource& source, int dpi);
// The plan with its legend and heading, redrawn together in place.
TA3ScreenGraphic* BuildA3Plan(const TRect& area, bool isNew, const TA3PageLayoutRecord& layout,
                              TA3GraphicList& graphics, A3BlockSource& source, TLumoraSystemData& suite, int dpi);

// A standard detail from the program's "DXF" folder: only a plain file
// name is taken (a path or ".." gets the missing-file message). Nothing
// when the file is missing or a graphic of that name exists.
TA3ScreenGraphic* AddA3ConnDiagram(const QString& fileName, const QString& programFolder, const TRect& stored,
                                   TA3GraphicList& graphics, const QPolygon& clipRegion, int page, int currentSheet,
                                   bool deletable, int dpi);
TA3ScreenGraphic* AddA3ConnLabel(const QString& text, const TRect& stored, int labelNumber, TA3GraphicList& graphics,
                                 TLumoraSystemData& suite, int dpi, int page);
TA3ScreenGraphic* AddA3CompanyLogo(const QString& path, const TRect& stored, TA3GraphicList& graphics);

// The company logo a layout names: a name inside the job's folder, or
// when no such file is there, inside the program folder. False, with the
// reason in `error`, for an absolute name, a drive, or a name leading out
// through ".."; `file` is then empty. A name of neither folder's files
// gives true and an empty `file` (no logo, no message).
bool A3CompanyLogoFile(const QString& name, const QString& jobFolder, const QString& programFolder, QString* file,
                       QString* error = nullptr);
// The name a layout keeps for a logo picked in a file dialog: relative to
// the program folder; a picture from elsewhere is first copied into its
// "LOGOS" folder (a different picture of the same name gets a numbered
// name). Empty, with the reason in `error`, when the copy fails.
QString A3CompanyLogoName(const QString& picked, const QString& programFolder, QString* error = nullptr);

// Draws one leader from its label's circle to its arrow point, scaled.
void DrawA3Leader(KXCanvas& canvas, const TA3LeaderData& leader, TLumoraSystemData& suite,
                  const TA3GraphicList& graphics, double scale);

// The sheet (1 to 3) a graphic is output on; 0 for the product logo.
int A3OutputSheet(const TA3ScreenGraphic& graphic);

// Paper (A0 .. A3 by `paperSize`) and orientation of a device mode.
void SetDevModePaper(TDeviceMode& mode, int paperSize, bool landscape);

// The paper of the printer object's device mode by the printer paper code
// (1 Letter, 5 Legal, 8 A3, 9 A4, 11 A5, 66 A2); the selected printer keeps
// it for its next jobs. False, with nothing changed, for a code not listed
// or when no device mode can be read.
bool SetA3PaperSize(TKELVRAPrinter& printer, int paperCode);

// Prints the built sheets of a floor: sheet 1, then sheets 2 and 3 when a
// graphic stands on them, each in its own paper orientation, drawn straight
// onto the printer's pages. With continueJob the pages join the printer's
// running job (one is begun when none runs) and the job is left open for
// the next floor; otherwise a document is begun and ended here. A failure
// aborts a job begun here, is reported, and gives false.
bool PrintA3Sheet(TKELVRAPrinter& printer, const QString& programFolder, const TA3GraphicList& graphics,
                  TDeviceMode* mode, bool continueJob, const TLumoraClientdata& job, const TA3PageLayoutRecord& layout,
                  TLumoraSystemData& suite, const TA3LeaderList& leaders,
                  const QStringList& definitionA = A3TitleBlock::DefaultDefinitionA());

// job folder + job name + " A3 Layout.PDF"
QString A3PdfFileName(TLumoraSystemData& suite);

// Writes the built sheets of a floor into `pdf`, one page per sheet that has
// graphics (sheet 1 always), each drawn as vectors straight onto its page:
// frame, title block, stamps, graphics and leaders. With no document given
// this call makes its own (A3PdfFileName, titled "LUMORA Printout") and
// finishes it, then hands it to `opener` (the desktop opener; none in
// tests). A failure is reported with the PDF message and gives false.
bool CreateA3PDF(const QString& programFolder, const TA3GraphicList& graphics, KXPdfDocument* pdf,
                 const TLumoraClientdata& job, const TA3PageLayoutRecord& layout, TLumoraSystemData& suite,
                 const TA3LeaderList& leaders, const std::function<bool(const QString&)>& opener = {},
                 const QStringList& definitionA = A3TitleBlock::DefaultDefinitionA());
