#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>

#include <functional>
#include <memory>

class KXCanvas;
class KXPdfDocument;
class TDXFCanvas;
class TDesignData;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;

// The MEMBER SCHEDULE of a design job: one entry per designed mark, the
// standard notes of a designed member, and the drawing of the schedule on
// a printer or PDF page, on the schedule window's screen page or into a
// DXF drawing.
namespace DesignScheduleUnit {

// One entry of the schedule, in mark order; the list owns its next entry.
struct TMembSched {
    QString Mark;               // upper-cased
    QString species;            // timber of the adopted size; empty when failed or not calculated
    QString grade;              // grade of a sawn or laminated size; empty for manufactured products
    QString size;               // size text, "Selected size failed" or "Member not calculated"
    QString Description;        // model description + ", " + mark description
    QString Notes;              // lines separated by "\r\n"
    QString RibbonPlatespecies;
    QString RibbonPlategrade;
    QString RibbonPlatesize;    // depth + "x" + width
    qint32 NumOf = 0;           // members side by side
    qint32 SectDepth = 0;       // mm
    qint32 SectWidth = 0;       // mm
    QString SectName;           // timber of the cross-section drawing
    QString SectGrade;          // grade of the cross-section drawing
    bool UnableToSpecifySize = false; // a takeoff mark carrying a beam designed by others
    std::unique_ptr<TMembSched> Next;

    TMembSched() = default;
    // Unlinks the rest of the list one entry at a time, so that a long
    // list does not free itself by recursion.
    ~TMembSched();
    TMembSched(const TMembSched&) = delete;
    TMembSched& operator=(const TMembSched&) = delete;
};
using TMembSchedList = std::unique_ptr<TMembSched>;

// "Bearing lengths = ..." (one span) or the end and internal bearings of
// the current mark, and the cantilever reinforcement lines.
QString GetBearAndReioNotes(MaterialCodeTypeSet mct, const TDesignData& DesignData, const QString& SystemPath,
                            bool IsFloor);
// "Provide tiedowns to resist ..." for a mark with uplift at a spacing of
// at least 1 mm; empty otherwise.
QString GetTiedownNotes(const TDesignData& DesignData);

// The span sentence of an entry: "Span of 3600 mm with an overhang of
// 600 mm at a spacing of 450 mm c/c. max." and the treatment line.
// MemberLocation is the model's (3: a cantilever).
QString SpanSentence(const QString& SpanText, int Spacing, int Treatmentclass, bool LOSPTreated,
                     int MemberLocation);

// The entries of the job named by the settings' last file path and name,
// analyse-only marks left out, in the natural order of the mark names.
// The design file is read once, and each member model once.
TMembSchedList SetUpScheduleList(MaterialCodeTypeSet mct, const QString& SystemPath,
                                 const TLumoraSystemData& SystemData);
// Frees every entry and leaves List empty.
void DisposeScheduleData(TMembSchedList& List);

// The cross-section of a schedule row: NumberOf pieces of Width x Depth
// of the timber and grade in the box Rect (TopX, TopY, BotX, BotY). It
// is the design mark drawings' routine; until one is installed the box
// carries a text saying it is missing.
using DrawDesignCrossSectionRoutine =
    std::function<void(MaterialCodeTypeSet mct, KXCanvas& Canvas, TDXFCanvas* DXFCanvas, int NumberOf, int Width,
                       int Depth, const QString& Grade, const QString& Timber, const QString& SystemPath,
                       const PrintLocRec& Rect, KXPdfDocument* PDFDocument)>;
// Installs the routine (an empty one restores the default) and gives back
// the one it replaces.
DrawDesignCrossSectionRoutine SetDrawDesignCrossSection(DrawDesignCrossSectionRoutine Routine);

// Draws the schedule of List as a framed table of Mark, cross-section,
// Size Required and Description.
//
// OutputKind 'P' prints pages: on the PDF document's pages when one is
// given, else on the canvas of Printer, which is the program-wide printer
// object for the call; every row that would end within one text line of
// the bottom goes to a new page. 'S' draws the one page PageToShow of
// that paging on Canvas (on the PDF document's page when one is given).
// With DXFCanvas the whole table goes into the drawing, unpaged.
//
// Loc gives the start (TopX, TopY), the right limit (BotX) and the bottom
// limit (BotY, 0 none); on return TopX and TopY are as given, BotY is the
// end of the table and BotX its right edge. With PrintBorder every page
// gets the page border (PageWidth and PageHeight handed to it, 0 the
// printer's page) and PageRect becomes its inner area; without it the
// bottom limit is PageRect's bottom (0: Loc's). PageCount gives the pages
// the schedule takes (as far as drawn).
//
// The widths are printer pixels in and out, -1 to be measured; ScheduleWidth
// is the x of the table's right edge. Printing measures them anew, the other
// kinds only widen the Mark and Size columns and fill the missing ones.
// With a PDF document they are drawn at the PDF page's resolution and
// handed back at the printer's.
//
// Rows are measured on a canvas that measures exactly as the output canvas
// does, so that the measured and the drawn row agree to the dot. False when
// a new page could not be started: drawing stops there. PageNumberOffset is
// added to the page numbers of the border's title blocks.
bool DrawSchedule(PrintLocRec& Loc, QChar OutputKind, KXCanvas& Canvas, PrintLocRec& PageRect, bool PrintBorder,
                  const TLumoraSystemData* SystemData, const TLumoraClientdata* ClientData, int PageToShow,
                  int PageWidth, int PageHeight, const QString& SystemPath, KXPdfDocument* PDFDocument,
                  TKELVRAPrinter* Printer, const TMembSched* List, int& PageCount, int& PictureWidth,
                  int& ScheduleWidth, int& SizeWidth, int& MarkWidth, TDXFCanvas* DXFCanvas,
                  int PageNumberOffset = 0);

} // namespace DesignScheduleUnit
