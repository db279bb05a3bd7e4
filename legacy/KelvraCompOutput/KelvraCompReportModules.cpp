// The engineering modules of the library as the report prints them: each
// module's job file is read, every mark designed while it prints, and the
// module's objects freed afterwards. They print on the report's running
// printer job with its page numbering.

#include "legacy/KelvraCompOutput/KelvraCompPrintReport.h"

#include "core/controls/newkelvrawerr.h"
#include "core/print/KXCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "legacy/KelvraCompOutput/BondexIIDataClass.h"
#include "legacy/KelvraCompOutput/BondexIIcalc.h"
#include "legacy/KelvraCompOutput/BrickWallDataClass.h"
#include "legacy/KelvraCompOutput/BrickWallOutPut.h"
#include "legacy/KelvraCompOutput/KELVRAConnectDataClass.h"
#include "legacy/KelvraCompOutput/KELVRAConnectionOutput.h"
#include "legacy/KelvraCompOutput/RammedDataClass.h"
#include "legacy/KelvraCompOutput/RammedOutPut.h"
#include "legacy/KelvraCompOutput/RazadoDozoResults.h"
#include "legacy/KelvraCompOutput/ZudoroVodiOutPut.h"
#include "legacy/KelvraCompOutput/ZudoroVodiScheduleUnit.h"
#include "legacy/KelvraCompOutput/ZudoroVodiSystemDataClass.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <memory>

namespace KelvraCompPrintUnit {

namespace {

// The job details the modules print in their borders; a report without
// any prints an empty title block.
TClientData& clientOf(const TReportPage& Page, std::unique_ptr<TClientData>& own)
{
    if (Page.Request.ClientData)
        return *Page.Request.ClientData;
    // The empty details live in the caller's local pointer, so the reference returned holds only
    // while that local is in scope. Each print method declares it before its module call for that
    // reason.
    own = std::make_unique<TClientData>();
    return *own;
}

// A module's job file that was refused is told, as the footing and wind
// readers tell theirs, and its section is left out.
bool refused(const QString& loadError, const TReportRequest& R)
{
    // An empty text means the file was read, so nothing is shown and the section prints.
    if (loadError.isEmpty())
        return false;
    newkelvrawerr::KELVRAShowMessage(loadError, R.Application, R.Screen);
    return true;
}

} // namespace

// Hands newly made wind and calculation objects to CalcWindPressures together with the report's
// printer and page offset. Both objects are freed on return.
void TEngineeringReportModules::PrintWindLoads(TReportPage& Page)
{
    const TReportRequest& R = Page.Request;
    std::unique_ptr<TClientData> own;
    auto wind = std::make_unique<RazadoDozoResults::TWindProcess>();
    auto calc = std::make_unique<RazadoDozoResults::TRazadoDozoCalcData>();
    // A copy is passed, so whatever the call does to the position, Page.Loc stays as it was for
    // the caller.
    PrintLocRec loc = Page.Loc;
    RazadoDozoResults::CalcWindPressures(Page.Printer.GetCanvas(), Page.MeasureCanvas, nullptr, loc, u'P', *wind,
                                         *calc, *R.SystemData, clientOf(Page, own), true, false, &Page.Printer,
                                         R.FirstPageOffset, 0, R.ProgramPath, R.Application, R.Screen, false);
}

// Loads all the marks of the last opened job, leaves the section out when the reader gives an
// error text, and otherwise prints to the report's printer. The page offset travels in
// BorderValue1.
void TEngineeringReportModules::PrintRammedEarthWalls(TReportPage& Page)
{
    const TReportRequest& R = Page.Request;
    std::unique_ptr<TClientData> own;
    auto data = std::make_unique<RammedDataClass::TRammedEarthData>();
    // Folder and file name come from the system data, not from the request's DataPath.
    data->LoadAllMarks(R.SystemData->GetLastDataPath(), R.SystemData->GetLastFileName());
    if (refused(data->GetLoadErrorText(), R))
        return;
    RammedOutPut::TWallPrintTarget target;
    target.Printer = &Page.Printer;
    target.StartupPath = R.ProgramPath;
    target.BorderValue1 = R.FirstPageOffset;
    KXCanvas* canvas = &Page.Printer.GetCanvas();
    RammedOutPut::PrintResults(*data, canvas, Page.MeasureCanvas, target, Page.Loc, *R.SystemData,
                               clientOf(Page, own));
}

// The wall and results objects are passed on as made, with no load step here. The request's
// DataPath goes along, and both objects are freed on return.
void TEngineeringReportModules::PrintBrickWalls(TReportPage& Page)
{
    const TReportRequest& R = Page.Request;
    std::unique_ptr<TClientData> own;
    auto wall = std::make_unique<BrickWallDataClass::TBrickWallData>();
    auto results = std::make_unique<BrickWallDataClass::TBrickCalculatedData>();
    KXCanvas* canvas = &Page.Printer.GetCanvas();
    BrickWallOutPut::PrintBrickWallResults(canvas, Page.MeasureCanvas, nullptr, &Page.Printer, R.FirstPageOffset,
                                           R.ProgramPath, R.DataPath, clientOf(Page, own), *R.SystemData, *wall,
                                           *results);
}

void TEngineeringReportModules::PrintCompositeSlab(TReportPage& Page)
{
    const TReportRequest& R = Page.Request;
    std::unique_ptr<TClientData> own;
    auto data = std::make_unique<BondexIIDataClass::TBondexIIData>();
    // The third argument carries the user's print order setting, so it has to be known when the
    // marks are loaded and not just when they are printed.
    data->LoadAllMarks(R.SystemData->GetLastDataPath(), R.SystemData->GetLastFileName(),
                       R.SystemData->GetPrintSetInOrder());
    if (data->GetLoadError())
        return; // the reason has been shown
    BondexIIcalc::TSlabPrintTarget target;
    target.Printer = &Page.Printer;
    target.StartupPath = R.ProgramPath;
    target.BorderValue1 = R.FirstPageOffset;
    BondexIIcalc::PrintAll(*data, Page.MeasureCanvas, target, *R.SystemData, clientOf(Page, own));
}

// Works in a fixed order: build the list, load the settings, work out the column widths from them,
// draw, then release the list.
void TEngineeringReportModules::PrintFootingSchedule(TReportPage& Page)
{
    const TReportRequest& R = Page.Request;
    std::unique_ptr<TClientData> own;
    KXCanvas& canvas = Page.Printer.GetCanvas();
    ZudoroVodiScheduleUnit::TFootingScheduleList list =
        ZudoroVodiScheduleUnit::SetUpFootingScheduleList(*R.SystemData);
    auto settings = std::make_unique<ZudoroVodiSystemDataClass::TFootingSystemDataClass>();
    settings->Load(R.ProgramPath);
    int scheduleWidth = 0;
    int sizeWidth = 0;
    int markWidth = 0;
    // The widths depend on the canvas resolution, so they are asked for with the canvas the
    // schedule is drawn on. Widths taken at another resolution would not match the text.
    ZudoroVodiScheduleUnit::ScheduleWidthsAt(*settings, canvas.logicalDpiY(), scheduleWidth, sizeWidth, markWidth);
    ZudoroVodiScheduleUnit::TScheduleTarget target;
    target.Printer = &Page.Printer;
    target.ProgramFolder = R.ProgramPath;
    // The drawing call reports its page count and last position here; this method needs none of
    // them afterwards.
    int pageCount = 0;
    int lastX = 0;
    int lastY = 0;
    // A copy of the offset is passed as the page number, so the request keeps its own value for
    // the modules printed after this one.
    int pageNumber = R.FirstPageOffset;
    // every page of the schedule, a long one breaking onto pages of the
    // report's job
    ZudoroVodiScheduleUnit::DrawFootingSchedule(Page.Loc, u'P', canvas, *R.SystemData, 1, clientOf(Page, own),
                                                target, pageCount, lastX, lastY, list, pageNumber, scheduleWidth,
                                                sizeWidth, markWidth, Page.MeasureCanvas);
    // The list has no owner that frees it by itself. A return added between its set-up and this
    // call would leave its data allocated.
    ZudoroVodiScheduleUnit::DisposeFootingScheduleData(list);
}

// The footing settings come from the program folder and must be loaded before printing, while the
// job's data folder is handed on for the print routine.
void TEngineeringReportModules::PrintFootingCalculations(TReportPage& Page)
{
    const TReportRequest& R = Page.Request;
    std::unique_ptr<TClientData> own;
    auto settings = std::make_unique<ZudoroVodiSystemDataClass::TFootingSystemDataClass>();
    settings->Load(R.ProgramPath);
    ZudoroVodiOutPut::TFootPrintTarget target;
    target.Printer = &Page.Printer;
    target.ProgramFolder = R.ProgramPath;
    target.PageOffset = R.FirstPageOffset;
    ZudoroVodiOutPut::PrintAllFootResults(Page.Printer.GetCanvas(), Page.MeasureCanvas, target, R.DataPath,
                                          clientOf(Page, own), *R.SystemData, *settings);
}

void TEngineeringReportModules::PrintSteelConnections(TReportPage& Page)
{
    const TReportRequest& R = Page.Request;
    std::unique_ptr<TClientData> own;
    auto connections = std::make_unique<KELVRAConnectDataClass::ConnectionDataCollectionClass>();
    // Folder and name are simply joined, so the stored folder has to end with its separator:
    // "Jobs/" and "Shed" give "Jobs/Shed", but "Jobs" would give "JobsShed".
    connections->LoadFromFile(R.SystemData->GetLastDataPath() + R.SystemData->GetLastFileName());
    KXCanvas* canvas = &Page.Printer.GetCanvas();
    KELVRAConnectionOutput::PrintKELVRAConnectionData(canvas, Page.MeasureCanvas, nullptr, &Page.Printer,
                                                      *R.SystemData, clientOf(Page, own), *connections,
                                                      R.FirstPageOffset, R.ProgramPath, R.DataPath);
}

} // namespace KelvraCompPrintUnit
