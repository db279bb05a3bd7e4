#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"
#include "core/load/Kelvraatyp.h"
#include "core/print/NewKelvraGraf.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>

class KXCanvas;
class KXPdfDocument;
class TClientData;
class TDXFCanvas;
class TKELVRAPrinter;
class TKelvraSystemData;
class TKelvracompData;
class TSteelProp;
class TSystemData;
class TTimberProp;

// The member schedule of a member-design job: the list of schedule lines
// (one per mark, grouped marks sharing the line of their parent mark, and
// the job's ancillary members) and its drawing as a framed table of mark,
// cross-section picture, sizes and description with notes, on printer or
// PDF pages, one screen page or a DXF drawing.
//
// The design program keeps a schedule of its own (DesignScheduleUnit);
// this one reads the member file of the older family's jobs.
namespace KelvraCompScheduleUnit {

// One size of a schedule line; the records are singly linked.
struct TMembSizes {
    QString TempMark;     // the member's mark, at most 15 characters
    QString species;      // timber only
    QString grade;        // timber grade, or "Grade " + steel grade
    QString size;         // "2/190x45", "101.6 x 3.2 thick CHS" ...
    QChar SectType;       // 'T' timber, 'S' steel, 0 ancillary member
    QString SectName;     // species or steel section name
    QString SectGrade;    // timber or steel grade
    QString SectDepth;    // timber depth (mm) or the steel section size text
    QString SectWidth;    // timber width (mm), empty for steel
    QString XSectFile;    // drawing path + drawing file of the member
    QString TreatmentStr; // treatment text of the member
    int NumOf = 0;        // pieces; 0 for neither timber nor steel
    TMembSizes* next = nullptr;
};

// One schedule line; the entries are singly linked and belong to the
// caller of SetUpScheduleList until DisposeScheduleData.
struct TMembSched {
    int ScheduleNum = 0;          // 1 the first schedule; 0 every schedule
    QString Mark;
    TMembSizes* Timb = nullptr;   // the size added last / being drawn
    TMembSizes* StartTimb = nullptr;
    QString Description;
    QString Description1;         // standard notes (span and spacing)
    QString Notes;                // lines separated by CR LF
    QString XSectFile;            // drawing of an ancillary member
    QString f_FString;            // "Max stress ratio = ..." or empty
    QString Dynamicstring;        // "Dynamic ratio    = ..." or empty
    QString DeflectionString;     // "Max deflection   = ..." or empty
    double Maxf_F = 0.0;
    double DynamicRatio = 0.0;
    double MaxDefection = 0.0;    // mm
    TMembSched* Next = nullptr;
};

// The list of schedule lines in natural mark order. With UseMarkList the
// marks of MarkList are scheduled (an entry holding "~" names an
// ancillary member: the text after the first "~"), otherwise every mark
// of the job printed on the schedule and all ancillary members of the job.
// The member file is read once. ScheduleCount receives the highest
// schedule number used (at least 1). A size missing from the timber or
// steel database stops the build with a warning: StopMark then names the
// mark and the entries built so far come back unsorted (the caller gives
// up and frees them). The three property objects end holding the last
// member read.
TMembSched* SetUpScheduleList(bool UseMarkList, TKelvracompData& MemberData, TTimberProp& TimberProp,
                              const TSystemData& SystemSettings, TSteelProp& SteelProp, const QString& DataBasePath,
                              const QStringList& MarkList, const TKelvraSystemData& Settings, int& ScheduleCount,
                              TKelvraApplication* Application, const TKelvraScreen* Screen, QString& StopMark);

// Frees every entry and size record; List is none afterwards.
void DisposeScheduleData(TMembSched*& List);

// The steps of SetUpScheduleList, open for their own use.
// Appends a new entry to the list and gives it.
TMembSched* CreateMembSched(TMembSched*& List);
// Appends a size record to the entry (it becomes Timb) and gives its
// position, counting from 1.
int CreateTimb(TMembSched& Entry);
// Adds the member just read to the list (Current becomes its entry).
void SetPointer(TMembSched*& List, TMembSched*& Current, TKelvracompData& MemberData, TTimberProp& TimberProp,
                TSteelProp& SteelProp, const TSystemData& SystemSettings, const QString& DataBasePath,
                const TKelvraSystemData& Settings, int& ScheduleCount);
// "Flange = 90 mm x 8 mm, Web = 300 mm x 12 mm" of a built-up I or T
// section size text; empty for an empty text.
QString InsertITNote(const QString& SectSize, const TKelvraSystemData& Settings);
// Appends the web stiffener lines of a steel member to Notes.
void CheckForWebStiffners(TKelvracompData& MemberData, const QString& DataBasePath, QString& Notes);
// Natural mark order (CompareTwoMarks); equal marks keep their order.
void SortList(TMembSched*& List);

// The layout widths of a schedule in output device units; -1 means
// "compute". DrawSchedule hands the widths it used back.
struct TScheduleWidths {
    int Mark = -1;
    int Size = -1;
    int Schedule = -1; // x of the table's right end
    int Picture = -1;
};

// What screen mode records for finding the entry under the mouse.
struct TScheduleSelection {
    TselectRectList* EntryRects = nullptr;
    TselectRectList* PictureRects = nullptr;
    QStringList* EntryMarks = nullptr;
    QStringList* PictureMarks = nullptr;
};

// Begins the page a printed schedule starts on: a landscape page when
// Landscape is set (a table too wide for the page, the user choosing
// landscape), otherwise a page of the print job's own orientation.
using TBeginSchedulePage = std::function<void(bool Landscape)>;

// Draws schedule number ScheduleNum (entries of that number and of 0).
//
// Loc: in, the top-left where the schedule starts and in its bottom-right
// the page width and height; out, bottom = the last row's bottom, top-left
// as given, right = the schedule width. Mode 'P' prints every page with
// page breaks (new PDF pages when PDF is given, else new pages of
// Printer); 'S' draws only page PageToShow (and nothing after it). With
// DXFCanvas the table also goes into the drawing and is never paged.
// OutCanvas draws the schedule; MeasureCanvas (none: an image of the
// output's resolution) lays each row out first. A table too wide for a
// printer page is, on the answer No, carried on in landscape pages of the
// same print job. Printed is false at the start and true once headings
// were drawn; RightEdge and PageBottom receive the rightmost x reached and
// the page bottom limit.
//
// With BeginPage (print mode on Printer) the page the schedule starts on is
// not begun yet: once the widths are settled, before anything is drawn,
// BeginPage begins it in the orientation the schedule takes, so a table
// going landscape leaves no empty page behind; the schedule then draws on
// the printer's canvas at that page's size. A schedule that draws nothing
// begins no page.
void DrawSchedule(PrintLocRec& Loc, QChar Mode, KXCanvas* OutCanvas, KXCanvas* MeasureCanvas, TDXFCanvas* DXFCanvas,
                  KXPdfDocument* PDF, TScheduleWidths& Widths, int& FirstPageOffset, int& PageCount, bool Border,
                  const TMembSched* List, const TScheduleSelection& Selection, int& RightEdge, int& PageBottom,
                  TSystemData& SystemSettings, TKelvracompData& MemberData, TKELVRAPrinter* Printer,
                  const QString& ProgramPath, const QString& DataBasePath, TSteelProp& SteelProp,
                  TTimberProp& TimberProp, int ScheduleNum, const TClientData& ClientData, int PageToShow,
                  const TKelvraSystemData& Settings, TKelvraApplication* Application, const TKelvraScreen* Screen,
                  bool& Printed, bool TodayDate, const TBeginSchedulePage& BeginPage = {});

} // namespace KelvraCompScheduleUnit
