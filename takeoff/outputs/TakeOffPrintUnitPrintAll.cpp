/*
 * Prints a whole job, either page by page to a PDF or printer (PrintAll) or as one tall drawing
 * saved as DXF (PrintToDXF). Both ask the same floor tests which plans a floor has, draw these
 * through DisplayPlan, then have the member schedule sorted and print the schedules from it. The
 * schedules come in as callbacks, and an empty one is skipped. PrintAll moves on by starting
 * pages, PrintToDXF by moving a running top coordinate down past what was just drawn.
 */
#include "takeoff/outputs/TakeOffPrintUnitPrintAll.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "printouts/TakeOffPrintUnit.h"
#include "takeoff/outputs/TakeOffPrintUnitPlan.h"
#include "printouts/TakeOffPrintUnitPages.h"
#include "takeoff/outputs/TakeOffPrintUnitSchedules2.h"
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"

#include <QDir>

namespace TakeOffPrintUnit {

using namespace TakeOffPrintUnitPages;

// Posts, floor beams or lintels are each enough, and a missing list counts as empty. PrintAll also
// counts a sub floor's external boundary for the plan; the DXF drawing and the schedules do not,
// as a boundary alone puts no member on a schedule.
bool FloorHasBeamPlan(TTakeoffData& TakeoffData, int Floor, bool CountSubFloorBoundary)
{
    TTakeoffElementData& e = TakeoffData.GetElementData();
    const TElementList* beams = e.GetFloorBeamstartPtr(Floor);
    const TElementList* lintels = e.GetLintelsstartPtr(Floor);
    if (TakeoffData.SetPostsToStart(Floor) || (beams && !beams->empty()) || (lintels && !lintels->empty()))
        return true;
    if (!CountSubFloorBoundary)
        return false;
    const TStartSubFloorData* sub = TakeoffData.GetSubFloorData().floorLists(Floor);
    return sub && !sub->StartExternalBoundary.empty();
}

// A floor without joist areas can still have a joist plan through elements shown on it. PrintAll
// counts these; the DXF drawing and FloorHasSchedules ask for joist areas alone.
bool FloorHasJoistPlan(TTakeoffData& TakeoffData, int Floor, bool CountElementsOnJoistPlan)
{
    const TJoistAreaList* areas = TakeoffData.GetJoistData().GetJoistAreaList(Floor);
    if (areas && !areas->empty())
        return true;
    return CountElementsOnJoistPlan && TakeoffData.GetElementData().GetElementsOnJoistPlan(Floor);
}

bool FloorHasFloorSheetPlan(TTakeoffData& TakeoffData, int Floor)
{
    return TakeoffData.GetTakeoffSheetingData().SetSheetingAreaToStart(Floor);
}

bool FloorHasServicePlan(TTakeoffData& TakeoffData, int Floor)
{
    return TakeoffData.SetServicedataToStart(Floor);
}

// Used by PrintToDXF alone, to give a floor with walls and no other plan its outline.
bool FloorHasWalls(const TTakeoffData& TakeoffData, int Floor)
{
    const TTakeoffWallData& walls = TakeoffData.GetTakeoffWallData();
    return !walls.GetStartExternalWall(Floor).isEmpty() || !walls.GetStartInternalWall(Floor).isEmpty();
}

// Leaves out both optional cases, the sub floor boundary and the elements on the joist plan, so a
// floor can have a plan page in PrintAll and still no schedules.
bool FloorHasSchedules(TTakeoffData& TakeoffData, int Floor)
{
    return FloorHasBeamPlan(TakeoffData, Floor, false) || FloorHasJoistPlan(TakeoffData, Floor, false);
}

namespace {

// The job's member schedule sorted in place, as the printouts read it.
const QList<TSchedulePointer>& sortedSchedule(const QString& SystemPath, TTakeoffData& job, TLumoraSystemData& settings,
                                              TLumoraClientdata* client, TTakeoffSystemdata& takeoffSettings)
{
    const MaterialCodeTypeSet mct = client ? client->GetMaterialCodeType() : mct_Australia;
    const QString dataBase = settings.GetDataBaseSystemPath(SystemPath, false);
    const QString shared = settings.GetDataBaseSystemPath(SystemPath, true);
    TakeoffOutputContext context = TakeoffOutputContext::forEdit(mct, SystemPath, dataBase, shared, client, &settings);
    context.TakeoffSystemData = &takeoffSettings;
    context.ShowPostByOthers = settings.GetShowPostByOthers();
    // Without a client the cost profile and the hole setting keep the defaults of the context, and
    // the material codes above are the Australian ones.
    if (client) {
        context.CostProfile =
            client->GetTimberCostProfileToUse(dataBase, shared, settings.GetLastFilePath(), settings.GetLastFileName());
        context.SpecifyIBeamHoles = client->GetSpecifyIBeamHoles();
    }
    // Only there to take the call's answer; the callers look for penetration rows themselves.
    bool penetrations = false;
    job.PutStartMemberSchedule(
        TakeOffScheduleUnit::SetScheduleList(context, job.GetStartMemberSchedule(), job, penetrations, false));
    return job.GetStartMemberSchedule();
}

KXFont settingsFont(const TLumoraSystemData& settings)
{
    KXFont font;
    settings.GetFontRec(font);
    return font;
}

} // namespace

// PageNumber comes in as the number of pages already printed before this run and goes out
// increased by this run's pages. With neither a PDF nor a printer nothing happens and it stays
// unchanged. Floor 0 prints every floor.
void PrintAll(KXCanvas& MeasureCanvas, bool ShowActualLength, bool ScaleConfirmed, int& PageNumber, int Floor,
              const QString& SystemPath, TTakeoffData& TakeoffData, TLumoraSystemData& SystemData,
              TTakeoffSystemdata& TakeoffSystemData, TLumoraClientdata* ClientData, TKELVRAPrinter* Printer,
              KXPdfDocument* PDF, PrintLocRec& PageArea, const JobSchedulePrintouts& Schedules)
{
    PrinterInstalled installed(Printer);
    if (!PDF && !Printer)
        return;
    KXCanvas& out = PDF ? PDF->canvas() : Printer->GetCanvas();
    // Fixed for the whole run: the printouts get this same offset on every page, and PageNumber
    // itself changes only at the end.
    const int offset = PageNumber;
    const KXFont font = settingsFont(SystemData);

    // a new page: landscape A4 in the settings' font on a PDF
    auto newPage = [&]() {
        if (PDF) {
            NewKelvraGraf::SetPDFNewPage(*PDF, true, font);
        } else {
            // A printer error here is swallowed and the run goes on with the next drawing.
            try {
                Printer->NewPage();
            } catch (const EPrinter&) {
            }
        }
    };
    bool firstPage = true;
    // The output is expected to have its first page open already, so the first drawing uses that
    // one and a new page is started only before later ones.
    auto nextPage = [&]() {
        if (firstPage)
            firstPage = false;
        else
            newPage();
    };

    const int first = Floor == 0 ? 1 : Floor;
    const int last = Floor == 0 ? TakeoffData.GetNumberOfFloors() : Floor;
    for (int f = first; f <= last; ++f) {
        if (FloorHasBeamPlan(TakeoffData, f, true)) {
            nextPage();
            // The four flags after the offset are floor sheet, joist, beam and service. Only the
            // beam plan follows the building dimension settings; the other plans are drawn without
            // these dimensions.
            DisplayPlan(out, MeasureCanvas, f, offset, false, false, true, false,
                        TakeoffSystemData.GetExternalBuildingDimensions(),
                        TakeoffSystemData.GetInternalBuildingDimensions(), ScaleConfirmed, TakeoffData, SystemPath,
                        Printer, PDF, ClientData, SystemData, TakeoffSystemData, 0, 0, 0, PageArea);
        }
        if (FloorHasJoistPlan(TakeoffData, f, true)) {
            nextPage();
            // the first drawing settles the layouts and legends the page shows
            PrintLocRec trial;
            // The null PDF is what sends this pass to MeasureCanvas, since DisplayPlan prefers a
            // document's canvas. Its page area goes to a local, so that PageArea stays that of the
            // real page.
            DisplayPlan(MeasureCanvas, MeasureCanvas, f, offset, false, true, false, false, false, false,
                        ScaleConfirmed, TakeoffData, SystemPath, Printer, nullptr, ClientData, SystemData,
                        TakeoffSystemData, 0, 0, 0, trial);
            DisplayPlan(out, MeasureCanvas, f, offset, false, true, false, false, false, false, ScaleConfirmed,
                        TakeoffData, SystemPath, Printer, PDF, ClientData, SystemData, TakeoffSystemData, 0, 0, 0,
                        PageArea);
        }
        if (FloorHasFloorSheetPlan(TakeoffData, f)) {
            nextPage();
            DisplayPlan(out, MeasureCanvas, f, offset, true, false, false, false, false, false, ScaleConfirmed,
                        TakeoffData, SystemPath, Printer, PDF, ClientData, SystemData, TakeoffSystemData, 0, 0, 0,
                        PageArea);
        }
        if (FloorHasServicePlan(TakeoffData, f)) {
            nextPage();
            DisplayPlan(out, MeasureCanvas, f, offset, false, false, false, true, false, false, ScaleConfirmed,
                        TakeoffData, SystemPath, Printer, PDF, ClientData, SystemData, TakeoffSystemData, 0, 0, 0,
                        PageArea);
            // The notes begin on a page of their own. A direct call is right here, as the service
            // plan has just used the open page.
            newPage();
            PrintServiceNotes(out, MeasureCanvas, PDF, f, offset, 0, TakeoffData, SystemPath, ClientData, &SystemData,
                              Printer, PageArea);
        }
    }

    // Sorted after the plans are drawn and before any schedule is printed; the bracket and
    // penetration schedules below work from this list.
    const QList<TSchedulePointer>& list =
        sortedSchedule(SystemPath, TakeoffData, SystemData, ClientData, TakeoffSystemData);
    if (!list.isEmpty()) {
        // From here each schedule prints on the page that is open and then starts the next one,
        // the reverse of the plans above, which start a page first.
        newPage();
        // The bracket and penetration schedules measure on this canvas, so it needs the font they
        // are printed in.
        MeasureCanvas.setFont(KXFontMap::toQFont(font));
        int height = 0;
        int width = 0;
        for (int f = first; f <= last; ++f) {
            if (!FloorHasSchedules(TakeoffData, f))
                continue;
            if (Schedules.MemberSchedule) {
                Schedules.MemberSchedule(out, PDF, f, false, ShowActualLength, offset, 0, PageArea, height);
                newPage();
            }
            if (Schedules.BracketList) {
                const QList<TBracketSchedulePointer> brackets = Schedules.BracketList(f, list);
                // Tested before drawing, as the penetration rows are below, so that a floor
                // without any brackets uses up no page.
                if (!brackets.isEmpty()) {
                    ShowBracketSchedule(&out, MeasureCanvas, PDF, u'P', &SystemData, &TakeoffData, ClientData,
                                        Printer, f, offset, 0, SystemPath, height, width, brackets);
                    newPage();
                }
            }
            if (!PenetrationRows(list, f).isEmpty()) {
                DisplayPenetrationSchedule(out, MeasureCanvas, PDF, height, width, f, list, false, u'P', offset, 0,
                                           Printer, ClientData, &SystemData, &TakeoffData, PageArea, SystemPath);
                newPage();
            }
        }
        // The loop above leaves a fresh page open, whether or not it printed something. Setting
        // the flag again lets the first order schedule take that page instead of leaving it blank.
        firstPage = true;
        for (int f = first; f <= last; ++f) {
            if (!FloorHasSchedules(TakeoffData, f))
                continue;
            if (Schedules.OrderSchedule) {
                nextPage();
                Schedules.OrderSchedule(out, PDF, f, false, offset, 0, PageArea, height);
            }
            if (Schedules.CuttingSchedule && SystemData.GetDetermineCuttingSchedule()) {
                newPage();
                Schedules.CuttingSchedule(out, PDF, f, false, offset, 0, PageArea, height);
            }
            if (Schedules.ByOthersSchedule) {
                PrintLocRec measured;
                int measuredHeight = 0;
                // The run with true only measures, on MeasureCanvas and without the PDF, and tells
                // whether the floor has such a schedule. A page is started only then, and the
                // results go to locals so that PageArea and height are not disturbed.
                if (Schedules.ByOthersSchedule(MeasureCanvas, nullptr, f, true, offset, 0, measured, measuredHeight)) {
                    newPage();
                    Schedules.ByOthersSchedule(out, PDF, f, false, offset, 0, PageArea, height);
                }
            }
        }
    }
    // Coming in with 3 and printing 5 pages gives 8, which a following run can take as its offset.
    PageNumber += PDF ? PDF->pageCount() : Printer->PageNumber();
}

// Everything goes into one block of one drawing, with Y0 as the top of the next item. False means
// only that the file could not be saved, and the user has then been told.
bool PrintToDXF(KXCanvas& MeasureCanvas, bool ShowActualLength, const QString& SystemPath, const QString& FilePath,
                const QString& FileName, TTakeoffData& TakeoffData, TLumoraSystemData& SystemData,
                TTakeoffSystemdata& TakeoffSystemData, TLumoraClientdata* ClientData,
                const JobSchedulePrintouts& Schedules)
{
    Q_UNUSED(MeasureCanvas);
    // Read before the first plan, since DisplayPlan recalculates the job's extents for its own
    // floor. The width and height taken here serve for all floors.
    const int H = TakeoffData.GetExtentY() - TakeoffData.GetMinY();
    const int W = TakeoffData.GetExtentX() - TakeoffData.GetMinX();
    int Y0 = 0;
    int B = H;
    QFont font = KXFontMap::toQFont(settingsFont(SystemData));
    font.setPixelSize(200);

    TDXFCanvas dxf(W, H);
    dxf.setFont(font);
    dxf.BeginBlock(DxfScheduleBlock);
    // Measured once in the drawing's font and used for all the gaps, so it has to come after
    // setFont.
    const int th = textHeightH(dxf);
    // Takes the y at which an item ended, not its height: ending at 15000 with th 150, the next
    // starts at 15000 + 200 * 150 = 45000.
    auto below = [&](int bottom) { Y0 = bottom + 200 * th; };

    for (int f = 1; f <= TakeoffData.GetNumberOfFloors(); ++f) {
        dxf.setFont(font);
        PrintLocRec page;
        auto plan = [&](bool sheet, bool joist, bool beam, bool service) {
            // The drawing is also its own measuring canvas, and no printer or PDF is given, so the
            // band from Y0 to B stands in for the page. ScaleConfirmed plays no part, as
            // DisplayPlan fits a DXF plan to its band.
            DisplayPlan(dxf, dxf, f, 0, sheet, joist, beam, service, false, false, false, TakeoffData, SystemPath,
                        nullptr, nullptr, ClientData, SystemData, TakeoffSystemData, W, Y0, B, page);
            // Two plans in a row with H 12000 and th 150 lie at 0 to 12000 and at 42000 to 54000.
            Y0 = B + 200 * th;
            B = Y0 + H;
        };
        // a floor of walls alone still gives its outline: drawn on the beam
        // and lintel plan, the plan that shows the walls by themselves
        const bool otherPlan = FloorHasJoistPlan(TakeoffData, f, false) || FloorHasFloorSheetPlan(TakeoffData, f)
                            || FloorHasServicePlan(TakeoffData, f);
        // A floor with walls and a floor sheet plan but no beams gets no beam plan, because the
        // walls alone count only when otherPlan is false.
        if (FloorHasBeamPlan(TakeoffData, f, false) || (!otherPlan && FloorHasWalls(TakeoffData, f)))
            plan(false, false, true, false);
        if (FloorHasJoistPlan(TakeoffData, f, false))
            plan(false, true, false, false);
        if (FloorHasFloorSheetPlan(TakeoffData, f))
            plan(true, false, false, false);
        if (FloorHasServicePlan(TakeoffData, f)) {
            plan(false, false, false, true);
            PrintLocRec notes;
            PrintServiceNotes(dxf, dxf, nullptr, f, 0, Y0, TakeoffData, SystemPath, ClientData, &SystemData, nullptr,
                              notes);
            // Without a bottom from the notes Y0 stays where the service plan left it, so no empty
            // gap is added.
            if (notes.BotY > 0)
                below(notes.BotY);
        }
    }

    // The whole job's list is used for each floor; the bracket and penetration calls pick their
    // rows by the floor number they are given.
    const QList<TSchedulePointer>& list =
        sortedSchedule(SystemPath, TakeoffData, SystemData, ClientData, TakeoffSystemData);
    int height = 0;
    int width = 0;
    PrintLocRec area;
    for (int f = 1; f <= TakeoffData.GetNumberOfFloors(); ++f) {
        if (Schedules.MemberSchedule) {
            int measured = 0;
            PrintLocRec unused;
            // A measuring run first, with throwaway results. If the floor has no member schedule,
            // its brackets and penetrations are skipped as well.
            if (!Schedules.MemberSchedule(dxf, nullptr, f, true, ShowActualLength, 0, Y0, unused, measured))
                continue;
            // Reset before each printout, so that the bottom handed to below is the one this
            // printout reports and not that of an earlier one.
            height = 0;
            Schedules.MemberSchedule(dxf, nullptr, f, false, ShowActualLength, 0, Y0, area, height);
            below(height);
        }
        if (Schedules.BracketList) {
            const QList<TBracketSchedulePointer> brackets = Schedules.BracketList(f, list);
            if (!brackets.isEmpty()) {
                height = 0;
                ShowBracketSchedule(&dxf, dxf, nullptr, u'P', &SystemData, &TakeoffData, ClientData, nullptr, f, 0,
                                    Y0, SystemPath, height, width, brackets);
                below(height);
            }
        }
        height = 0;
        // Here the return value decides whether Y0 moves, so a floor without penetrations leaves
        // no gap.
        if (DisplayPenetrationSchedule(dxf, dxf, nullptr, height, width, f, list, false, u'P', 0, Y0, nullptr,
                                       ClientData, &SystemData, &TakeoffData, area, SystemPath))
            below(height);
    }
    const bool cutting = SystemData.GetDetermineCuttingSchedule();
    // Unlike PrintAll, this goes through all floors for one schedule before the next schedule
    // begins. The cutting schedule becomes a null pointer when its setting is off, so the test
    // below has to check the pointer before the callback behind it.
    for (const FloorSchedulePrintout* schedule :
         {&Schedules.OrderSchedule, cutting ? &Schedules.CuttingSchedule : nullptr, &Schedules.ByOthersSchedule}) {
        if (!schedule || !*schedule)
            continue;
        for (int f = 1; f <= TakeoffData.GetNumberOfFloors(); ++f) {
            int measured = 0;
            PrintLocRec unused;
            // The same callback is run twice, first to learn whether the floor has anything to
            // show, then to draw it at Y0.
            if (!(*schedule)(dxf, nullptr, f, true, 0, Y0, unused, measured))
                continue;
            height = 0;
            (*schedule)(dxf, nullptr, f, false, 0, Y0, area, height);
            below(height);
        }
    }
    // The block opened at the start is closed only after the last schedule, and before the drawing
    // is saved.
    dxf.EndBlock();

    // The two parts are joined as they are, so FilePath has to end with a separator.
    const QString path = QDir::fromNativeSeparators(FilePath + FileName);
    // Any result of save other than 0 is taken as a failure.
    if (dxf.DXF().save(path) != 0) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The drawing could not be saved to ") + path + u'.');
        return false;
    }
    return true;
}

} // namespace TakeOffPrintUnit
