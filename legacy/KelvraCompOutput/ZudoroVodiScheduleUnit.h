#pragma once

#include "core/load/Kelvraatyp.h"

#include <QChar>
#include <QString>

#include <memory>

class KXCanvas;
class KXPdfDocument;
class TClientData;
class TKELVRAPrinter;
class TKelvraSystemData;

namespace ZudoroVodiDataClass {
class TFootingData;
}
namespace ZudoroVodiSystemDataClass {
class TFootingSystemDataClass;
}

// The footing schedule of a job's report: one row per schedule mark with
// its size or sizes and its description and notes. Marks BASE-SUFFIX share
// the row BASE, each adding a numbered size. The sizes are the design
// results stored in the footing file.
namespace ZudoroVodiScheduleUnit {

struct TMembSizes {
    QString Spare; // not used
    QString Size;
    std::unique_ptr<TMembSizes> Next;
};

struct TMembSched {
    QString Mark;
    TMembSizes* CurrentSize = nullptr;
    std::unique_ptr<TMembSizes> FirstSize;
    QString Description;
    QString Notes; // lines separated by CR LF
    std::unique_ptr<TMembSched> Next;

    ~TMembSched();
    int sizeCount() const;
};

using TFootingScheduleList = std::unique_ptr<TMembSched>;

inline constexpr const char* ClosingNote = "NOTE: Refer to Soil report for founding conditions & expected founding depth";

TFootingScheduleList SetUpFootingScheduleList(const TKelvraSystemData& Settings);
// Adds the loaded footing of Data to the list.
void SetPointer(TFootingScheduleList& List, const ZudoroVodiDataClass::TFootingData& Data,
                const TKelvraSystemData& Settings);
// Natural mark order.
void SortList(TFootingScheduleList& List);
void DisposeFootingScheduleData(TFootingScheduleList& List);

// The printer, PDF document and optional DXF drawing of the schedule.
struct TScheduleTarget {
    TKELVRAPrinter* Printer = nullptr;
    KXPdfDocument* Pdf = nullptr;
    KXCanvas* Dxf = nullptr;
    QString ProgramFolder;
};

// The schedule widths of the footing settings (pixels at their
// SchedulePixelsPerInch, -1 from the contents) at a canvas of `dpi`;
// settings without a resolution are taken at the canvas's.
void ScheduleWidthsAt(const ZudoroVodiSystemDataClass::TFootingSystemDataClass& Settings, int dpi,
                      int& ScheduleWidth, int& SizeWidth, int& MarkWidth);

// Prints the schedule. Mode "P": every page, with page breaks; "S": only
// page PageToShow is drawn. Loc gives the start and, in BotX and BotY, the
// right and bottom limits. A table too wide for a printer's page is, on the
// answer No, carried on in landscape pages of the same job.
void DrawFootingSchedule(PrintLocRec& Loc, QChar Mode, KXCanvas& Canvas, const TKelvraSystemData& Settings,
                         int PageToShow, const TClientData& Client, const TScheduleTarget& Target, int& PageCount,
                         int& LastBotX, int& LastBotY, const TFootingScheduleList& List, int& PageNumber,
                         int& ScheduleWidth, int& SizeWidth, int& MarkWidth, KXCanvas& MeasureCanvas);

} // namespace ZudoroVodiScheduleUnit
