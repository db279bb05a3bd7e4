/*
 * Runs the print, printer choice and DXF commands of the plan editor on the job, settings, printer
 * and canvas that the host supplies. Commands that print run checks before they open a document
 * and return early when one fails. Guard objects made beforehand do the ending, so documents,
 * status window and view are seen to on early returns and printer failures alike. The drawing runs
 * inside printGuarded, which turns an EPrinter into a message. Because guards end in reverse order
 * of their making, the order of their declarations matters.
 */
#include "takeoff/editor/TakeoffPrintCommands.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/TKELVRAPrinter.h"
#include "drawing/canvas/PrinterSelectionAdapter.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "model/takeoff/TakeoffServiceHoles.h"
#include "printouts/TakeOffPrintUnit.h"
#include "takeoff/outputs/TakeOffPrintUnitPrintCheck.h"
#include "takeoff/outputs/TakeOffPrintUnitPlan.h"
#include "takeoff/outputs/TakeOffPrintUnitSchedule.h"
#include "takeoff/outputs/TakeOffPrintUnitJobPrintouts.h"
#include "takeoff/outputs/TakeOffPrintUnitPrintAll.h"
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"
#include "printouts/TakeoffReactionSummaryUnit.h"

#include <QFileInfo>

#include <functional>

std::optional<QString> PrinterDialogService::choosePrinter(const QString&)
{
    // Without an override this acts like a cancelled dialog, so the choosing commands store no
    // printer.
    return std::nullopt;
}

namespace {

// Ends what a command began, whatever happens in between: the document
// (aborted when nothing was printed), the screen scale and the status
// window.
class CommandEnd {
public:
    // The function is called without a test, so it must not be empty: the call would throw out of
    // the destructor.
    explicit CommandEnd(std::function<void()> end) : m_end(std::move(end)) {}
    // Destructors are noexcept by default, so an exception that leaves the function ends the
    // program.
    ~CommandEnd() { m_end(); }
    // A copy would run the end a second time. printingEnd can still return a guard by value, since
    // C++17 builds it directly in the caller's variable.
    CommandEnd(const CommandEnd&) = delete;
    CommandEnd& operator=(const CommandEnd&) = delete;

private:
    std::function<void()> m_end;
};

// Ends the printer's document, if one is open: aborted or finished.
void endDocument(TKELVRAPrinter& printer, bool abort)
{
    // Covers a BeginDoc that failed: the guard still runs, but there is no document to end.
    if (!printer.Printing())
        return;
    // An EPrinter is dropped because this runs in a guard's destructor, where it must not get out.
    try {
        if (abort)
            printer.Abort();
        else
            printer.EndDoc();
    } catch (const EPrinter&) {
    }
}

// What a command does to the plan after its printing: put the screen
// scale back (the plan was drawn to the page) or repaint it.
enum class AfterPrinting { RestoreScreenScale, RepaintPlan };

// The end of a command that printed under the status window: the document
// ended (aborted when `printed` is given and says nothing was printed),
// the status window freed and the plan seen to.
CommandEnd printingEnd(TakeoffPrintHost& host, AfterPrinting after, const bool* printed = nullptr)
{
    // The flag is read through its pointer when the guard ends, not now. It must therefore be
    // declared before the guard, so that it is still alive then and holds the final value.
    return CommandEnd([&host, after, printed]() {
        // Without a flag the condition is false and the document is finished rather than aborted.
        // This comes first, so the printing is over before the screen is put in order.
        endDocument(host.printer(), printed && !*printed);
        if (after == AfterPrinting::RestoreScreenScale)
            host.restoreScreenScale();
        // The window goes after the scale is restored but before a repaint, so the plan is redrawn
        // without the status window over it.
        host.freeStatus();
        if (after == AfterPrinting::RepaintPlan)
            host.repaintPlan();
    });
}

// The job's member schedule list as the printouts read it.
QList<TSchedulePointer> memberSchedule(TakeoffPrintHost& host)
{
    return TakeOffPrintUnit::JobMemberScheduleList(host.systemPath(), host.job(), host.settings(), host.client(),
                                                   host.takeoffSettings());
}

// Runs the printing part of a command; a printer that fails is reported
// and ends the command (the document is ended by the command's guard).
template <class Printing>
void printGuarded(Printing&& printing)
{
    // Only EPrinter is caught. Since the caller goes on normally afterwards, code after a
    // printGuarded call also runs when the printing failed.
    try {
        printing();
    } catch (const EPrinter& e) {
        // A print job the user cancelled ends without a message.
        if (!e.cancelled())
            newkelvrawerr::KELVRAShowMessage(e.message());
    }
}

} // namespace

TakeoffPrintCommands::TakeoffPrintCommands(TakeoffPrintHost& Host, PrinterDialogService& Dialogs)
    : m_host(Host), m_dialogs(Dialogs)
{
}

bool TakeoffPrintCommands::penetrationsStop()
{
    // True stops the calling command. It is asked first by the commands for plans and schedules;
    // the reaction summary, the printer choices and the DXF export do not ask it.
    return TakeoffUtilities::CheckServicesThroughSolidTimber(m_host.client().GetMaterialCodeType(), m_host.job(), m_host.systemPath());
}

void TakeoffPrintCommands::setPrintCanvases(bool measuringToo)
{
    KXFont font;
    m_host.settings().GetFontRec(font);
    const QFont qfont = KXFontMap::toQFont(font);
    // A printer canvas that cannot be had is passed over, so that the measuring canvas below still
    // gets its font.
    try {
        m_host.printer().GetCanvas().setFont(qfont);
    } catch (const EPrinter&) {
    }
    // The measuring canvas belongs to the host, not to the print job, and keeps this font after
    // the command. PrintPlan passes false and leaves it as it is.
    if (measuringToo)
        m_host.measureCanvas().setFont(qfont);
}

void TakeoffPrintCommands::beginLandscape()
{
    TKELVRAPrinter& printer = m_host.printer();
    // Set before BeginDoc so that the first page already has it. Callers do this inside
    // printGuarded, where an EPrinter from either call is reported.
    printer.SetOrientation(poLandscape);
    printer.BeginDoc();
}

// Four kinds of plan share this path, each with its own checks. A kind added to the enum needs a
// title in the switch and its flag in the DisplayPlan call, or it prints with an empty status line
// and no plan chosen.
void TakeoffPrintCommands::PrintPlan(Plan Kind)
{
    if (penetrationsStop())
        return;
    TTakeoffData& job = m_host.job();
    const int floor = m_host.currentFloor();
    if (Kind == Plan::FloorSheet && !TakeOffPrintUnit::FloorHasFloorSheetPlan(job, floor)) {
        newkelvrawerr::KELVRAShowMessage(NoFloorSheets);
        return;
    }
    // Only the joist and beam plans depend on the member schedule check; sheeting and service
    // plans go on without it.
    if (Kind == Plan::Joist || Kind == Plan::Beam) {
        if (!TakeOffPrintUnit::CheckOkToPrint_(&job.GetStartMemberSchedule(), nullptr, true, false, false,
                                               m_host.systemPath(), m_host.settings(), &job,
                                               &m_host.takeoffSettings(), m_host.client(), floor))
            return;
    }
    // From here on every way out zooms back to the extents, including a refused scale and a floor
    // without services. The returns above leave the view alone. Being made before the printing
    // guard, this one runs after it, on the restored screen scale.
    CommandEnd zoom([this]() { m_host.zoomToExtents(true); });
    bool toScale = false;
    // False ends the command; otherwise toScale holds the answer that DisplayPlan needs below.
    if (!TakeOffPrintUnit::CanPrintToScale(m_host.measureCanvas(), m_host.systemPath(), m_host.settings(), job,
                                           &m_host.printer(), nullptr, &m_host.client(), floor, floor, true, toScale))
        return;
    if (Kind == Plan::Service && !TakeOffPrintUnit::FloorHasServicePlan(job, floor)) {
        newkelvrawerr::KELVRAShowMessage(NoServices);
        return;
    }
    m_host.showStatus(QStringLiteral("Printing"));
    CommandEnd end = printingEnd(m_host, AfterPrinting::RestoreScreenScale);
    printGuarded([&]() {
        beginLandscape();
        setPrintCanvases(false);
        QString line;
        switch (Kind) {
        case Plan::Joist:
            // The same plan kind serves floors and roofs: a level that is no floor plan is
            // announced as rafters.
            line = job.GetFloorPlan(floor) ? QStringLiteral("Floor Joist Plan") : QStringLiteral("Rafter Plan");
            break;
        case Plan::Beam:
            line = QStringLiteral("Beam Plan");
            break;
        case Plan::FloorSheet:
            line = QStringLiteral("Floor Sheeting Plan");
            break;
        case Plan::Service:
            line = QStringLiteral("Printing Service Plan");
            break;
        }
        m_host.statusLine(line);
        // The building dimension settings count for the beam plan alone; the other kinds pass
        // false for both, whatever the settings say.
        const bool beam = Kind == Plan::Beam;
        PrintLocRec area;
        TakeOffPrintUnit::DisplayPlan(m_host.printer().GetCanvas(), m_host.measureCanvas(), floor, 0,
                                      Kind == Plan::FloorSheet, Kind == Plan::Joist, beam, Kind == Plan::Service,
                                      beam && m_host.takeoffSettings().GetExternalBuildingDimensions(),
                                      beam && m_host.takeoffSettings().GetInternalBuildingDimensions(), toScale, job,
                                      m_host.systemPath(), &m_host.printer(), nullptr, &m_host.client(),
                                      m_host.settings(), m_host.takeoffSettings(), 0, 0, 0, area);
    });
}

void TakeoffPrintCommands::PrintMemberSchedule()
{
    if (penetrationsStop())
        return;
    // Built afresh for this command and used for both the check and the printing, so the two see
    // the same members.
    QList<TSchedulePointer> list = memberSchedule(m_host);
    const int floor = m_host.currentFloor();
    // The check also runs on an empty list, so the message below appears only after it has passed.
    if (!TakeOffPrintUnit::CheckOkToPrint_(&list, nullptr, true, false, false, m_host.systemPath(), m_host.settings(),
                                           &m_host.job(), &m_host.takeoffSettings(), m_host.client(), floor))
        return;
    if (list.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(NoSchedule);
        return;
    }
    m_host.showStatus(QStringLiteral("Printing"));
    // No flag is passed: a document that was opened is finished, even if the drawing broke off
    // with an EPrinter.
    CommandEnd end = printingEnd(m_host, AfterPrinting::RepaintPlan);
    printGuarded([&]() {
        beginLandscape();
        setPrintCanvases(true);
        m_host.statusLine(QStringLiteral("Printing Schedule"));
        TKELVRAPrinter& printer = m_host.printer();
        int height = printer.GetPageHeight();
        int width = printer.GetPageWidth();
        TselectRectList rects;
        PrintLocRec area;
        TakeOffPrintUnit::DisplaySchedule(printer.GetCanvas(), nullptr, nullptr, height, width, floor,
                                          m_host.job().GetNumberOfFloors(), list, false, m_host.showActualLength(), true,
                                          true, false, true, false, true, true, false, false, 'P', 0, 0, &printer,
                                          m_host.systemPath(), &m_host.client(), &m_host.settings(), &m_host.job(), rects,
                                          area);
    });
}

void TakeoffPrintCommands::PrintOrderScheduleCurrentLevel()
{
    if (penetrationsStop())
        return;
    // The same level as first and last makes the loop run once.
    PrintOrderSchedules(m_host.currentFloor(), m_host.currentFloor());
}

void TakeoffPrintCommands::PrintOrderScheduleAllLevels()
{
    if (penetrationsStop())
        return;
    // Levels count from 1, so a job of three floors prints 1, 2 and 3, last one included.
    PrintOrderSchedules(1, m_host.job().GetNumberOfFloors());
}

// Does not ask penetrationsStop itself; a new caller has to do so first, as the two commands above
// do.
void TakeoffPrintCommands::PrintOrderSchedules(int FirstLevel, int LastLevel)
{
    // One list serves all levels; the level number passed along picks what belongs to each.
    QList<TSchedulePointer> list = memberSchedule(m_host);
    if (list.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(NoSchedule);
        return;
    }
    m_host.showStatus(QStringLiteral("Printing"));
    // Turns true at the first level that gets a page. It tells later levels to begin a new page,
    // and tells the guard to abort the document if no level got that far.
    bool printed = false;
    CommandEnd end = printingEnd(m_host, AfterPrinting::RepaintPlan, &printed);
    printGuarded([&]() {
        // The document is opened before the levels are tested, because the trial run is already
        // handed the printer and its canvas. If every level is skipped, the open document is left
        // to the guard.
        beginLandscape();
        TKELVRAPrinter& printer = m_host.printer();
        for (int level = FirstLevel; level <= LastLevel; ++level) {
            // A level that fails the check is skipped and the next one is still tried.
            if (!TakeOffPrintUnit::CheckOkToPrint_(&list, nullptr, false, true, true, m_host.systemPath(),
                                                   m_host.settings(), &m_host.job(), &m_host.takeoffSettings(),
                                                   m_host.client(), level))
                continue;
            // a level with nothing to order gets no page: a cost-only run
            // draws and stores nothing and tells whether the level has items
            {
                // The trial has result variables of its own, so its totals, rectangles and nail
                // counts do not leak into the real run below.
                int trialY = 0;
                int trialX = 0;
                TNewNumNails trialNails;
                TselectRectList trialRects;
                PrintLocRec trialArea;
                double trialTotal = 0.0;
                if (!TakeOffPrintUnit::DisplayOrderSchedule(
                        printer.GetCanvas(), nullptr, nullptr, trialY, trialX, level, list, nullptr, 'S', trialNails,
                        true, true, false, false, false, false, true, true, true, false, false, true, true, 0, 0,
                        m_host.systemPath(), &m_host.client(), &m_host.settings(), &printer, &m_host.job(),
                        trialRects, trialArea, trialTotal, nullptr, false, QString()))
                    continue;
            }
            // The test stands after both skips, so a skipped level leaves no blank page: with
            // nothing on level 1, level 2 uses the page BeginDoc opened and level 3 starts a new
            // one.
            if (printed)
                printer.NewPage();
            printed = true;
            // Done for each page, after the trial run and NewPage have had the canvas, so neither
            // can leave another font for the drawing.
            setPrintCanvases(true);
            m_host.statusLine(QStringLiteral("Printing Schedule"));
            int maxY = printer.GetPageHeight();
            int maxX = printer.GetPageWidth();
            TNewNumNails nails;
            TselectRectList rects;
            PrintLocRec area;
            double total = 0.0;
            // Here the two cost arguments come from the settings, where the trial passed true for
            // both.
            TakeOffPrintUnit::DisplayOrderSchedule(
                printer.GetCanvas(), nullptr, nullptr, maxY, maxX, level, list, nullptr, 'P', nails,
                m_host.settings().GetShowCost(), m_host.settings().GetShowUnitCost(), false, false, false, false, true,
                true, true, false, false, false, true, 0, 0, m_host.systemPath(), &m_host.client(), &m_host.settings(),
                &printer, &m_host.job(), rects, area, total, nullptr, false, QString());
        }
    });
}

void TakeoffPrintCommands::PrintServiceSchedule()
{
    if (penetrationsStop())
        return;
    // a job without services starts no print job: not even an empty one
    bool anyServices = false;
    // Stops at the first floor that has services, since one is enough to start the job.
    for (int floor = 1; floor <= m_host.job().GetNumberOfFloors() && !anyServices; ++floor)
        anyServices = TakeOffPrintUnit::FloorHasServicePlan(m_host.job(), floor);
    if (!anyServices) {
        newkelvrawerr::KELVRAShowMessage(NoServices);
        return;
    }
    m_host.showStatus(QStringLiteral("Printing"));
    bool printed = false;
    // A failure before the first floor is reached leaves the flag false, and the document is
    // aborted.
    CommandEnd end = printingEnd(m_host, AfterPrinting::RepaintPlan, &printed);
    printGuarded([&]() {
        beginLandscape();
        setPrintCanvases(true);
        m_host.statusLine(QStringLiteral("Printing Schedule"));
        TKELVRAPrinter& printer = m_host.printer();
        TTakeoffData& job = m_host.job();
        for (int floor = 1; floor <= job.GetNumberOfFloors(); ++floor) {
            // The search above proved only that some floor has services, so each floor is asked
            // again before it gets a page.
            if (!TakeOffPrintUnit::FloorHasServicePlan(job, floor))
                continue;
            if (printed)
                printer.NewPage();
            printed = true;
            PrintLocRec area;
            TakeOffPrintUnit::PrintServiceNotes(printer.GetCanvas(), m_host.measureCanvas(), nullptr, floor, 0, 0, job,
                                                m_host.systemPath(), &m_host.client(), &m_host.settings(), &printer, area);
        }
    });
    if (!printed)
        newkelvrawerr::KELVRAShowMessage(NoServices);
}

void TakeoffPrintCommands::PrintAll(bool AllLevels)
{
    if (penetrationsStop())
        return;
    TTakeoffData& job = m_host.job();
    const int floor = m_host.currentFloor();
    // Level 0 stands for all levels in the calls below, while floor stays the level on view.
    const int which = AllLevels ? 0 : floor;
    // levels with no plan and no schedule would print a blank page
    bool anything = false;
    // For one level both bounds are the current floor, so the loop runs once; for all levels it
    // goes from 1 to the last. It ends at the first level with any plan or schedule.
    for (int f = AllLevels ? 1 : floor; f <= (AllLevels ? job.GetNumberOfFloors() : floor) && !anything; ++f)
        anything = TakeOffPrintUnit::FloorHasBeamPlan(job, f, true) || TakeOffPrintUnit::FloorHasJoistPlan(job, f, true)
            || TakeOffPrintUnit::FloorHasFloorSheetPlan(job, f) || TakeOffPrintUnit::FloorHasServicePlan(job, f)
            || TakeOffPrintUnit::FloorHasSchedules(job, f);
    if (!anything) {
        newkelvrawerr::KELVRAShowMessage(NothingToPrint);
        return;
    }
    if (!TakeOffPrintUnit::CheckOkToPrint_(&job.GetStartMemberSchedule(), nullptr, true, true, true,
                                           m_host.systemPath(), m_host.settings(), &job, &m_host.takeoffSettings(),
                                           m_host.client(), which))
        return;
    // Made after the checks, so a job with nothing to print leaves the view as it was, while a
    // refused scale still zooms to the extents.
    CommandEnd zoom([this]() { m_host.zoomToExtents(true); });
    bool toScale = false;
    // Gets both the level on view and the levels to print, which differ when all levels are asked
    // for.
    if (!TakeOffPrintUnit::CanPrintToScale(m_host.measureCanvas(), m_host.systemPath(), m_host.settings(), job,
                                           &m_host.printer(), nullptr, &m_host.client(), floor, which, true, toScale))
        return;
    m_host.showStatus(QString());
    m_host.statusLine(QStringLiteral("Printing"));
    // Restores the screen scale rather than just repainting, because plans are drawn along with
    // the schedules.
    CommandEnd end = printingEnd(m_host, AfterPrinting::RestoreScreenScale);
    printGuarded([&]() {
        beginLandscape();
        setPrintCanvases(true);
        int pageNumber = 0;
        PrintLocRec area;
        TKELVRAPrinter& printer = m_host.printer();
        // The schedules are put together as part of this call, so an EPrinter raised while
        // building them is also caught by printGuarded.
        TakeOffPrintUnit::PrintAll(
            m_host.measureCanvas(), m_host.showActualLength(), toScale, pageNumber, which, m_host.systemPath(), job,
            m_host.settings(), m_host.takeoffSettings(), &m_host.client(), &printer, nullptr, area,
            TakeOffPrintUnit::JobSchedules(m_host.systemPath(), job, m_host.settings(), &m_host.client(), &printer));
    });
}

void TakeoffPrintCommands::PrintReactionSummary()
{
    TLumoraSystemData& settings = m_host.settings();
    // a report with no member would be a blank page: nothing is printed
    const TakeoffReactionSummaryUnit::TMemberList members = TakeoffReactionSummaryUnit::SetupSummaryPointers(
        m_host.job(), m_host.systemPath(), settings.GetDataBaseSystemPath(m_host.systemPath(), false),
        &m_host.client(), settings.GetLastFileName(), settings.GetLastFilePath());
    if (members.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(NoReactions);
        return;
    }
    TKELVRAPrinter& printer = m_host.printer();
    // This command shows no status window and draws no plan, so the guard has only the document to
    // end. It never aborts, as at least one member is known to exist here.
    CommandEnd end([this]() { endDocument(m_host.printer(), false); });
    printGuarded([&]() {
        // beginLandscape is not used: the report takes the orientation the printer has at the
        // moment.
        printer.BeginDoc();
        setPrintCanvases(true);
        PrintLocRec area;
        TakeoffReactionSummaryUnit::PrintReactionList(members, printer.GetCanvas(), nullptr, area, &settings,
                                                      &m_host.client(), m_host.systemPath(), &printer);
    });
}

void TakeoffPrintCommands::ChooseA4Printer()
{
    PrinterSelectionAdapter printers(m_host.printer());
    const std::optional<QString> chosen = m_dialogs.choosePrinter(printers.currentPrinterName());
    // A cancelled dialog changes neither the printer in use nor the stored one.
    if (!chosen)
        return;
    // The choice takes effect at once and is also stored in the settings as the current printer.
    printers.selectPrinter(*chosen);
    m_host.settings().PutCurrentPrinter(*chosen);
}

void TakeoffPrintCommands::ChooseSiteIssuePrinter()
{
    PrinterSelectionAdapter printers(m_host.printer());
    // Switches to the site issue printer first, so that the name handed to the dialog is that
    // printer's and not the one for normal printing.
    m_host.settings().SetA3Printer(&printers);
    const std::optional<QString> chosen = m_dialogs.choosePrinter(printers.currentPrinterName());
    if (chosen)
        m_host.settings().PutA3Printer(*chosen);
    // Runs with or without a choice, so normal printing goes back to its own printer; a newly
    // chosen one is only stored.
    m_host.settings().SetCurrentPrinter(&printers);
}

void TakeoffPrintCommands::SaveAsDXF()
{
    m_host.closeSnapAssistant();
    TLumoraSystemData& settings = m_host.settings();
    // Path and file name are joined without a separator, so the stored path has to end with one.
    const std::optional<QString> chosen = m_host.chooseDXFFile(
        settings.GetLastFilePath(), settings.GetLastFilePath() + settings.GetLastFileName() + QStringLiteral(".DXF"));
    // A cancelled dialog and an empty name both end the command here, before the view is touched.
    if (!chosen || chosen->isEmpty())
        return;
    const QFileInfo info(*chosen);
    const QString folder = info.path() + u'/';
    // Only the last ending is replaced: "plan.v2.dxf" gives "plan.v2.DXF", and "plan" gives
    // "plan.DXF".
    const QString name = info.completeBaseName() + QStringLiteral(".DXF");
    if (TakeOffPrintUnit::PrintToDXF(m_host.measureCanvas(), m_host.showActualLength(), m_host.systemPath(), folder,
                                     name, m_host.job(), settings, m_host.takeoffSettings(), &m_host.client(),
                                     TakeOffPrintUnit::JobSchedules(m_host.systemPath(), m_host.job(), settings,
                                                                    &m_host.client(), nullptr)))
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Plan and Schedule saved as ") + *chosen);
    // Runs whether or not the export succeeded, since the export was working with the host's
    // measuring canvas.
    m_host.zoomToExtents(true);
}

bool TakeoffPrintCommands::SetDimensionShowOnBeamPlan(int LineMark, bool Checked)
{
    TTakeoffData& job = m_host.job();
    // Makes the line with this mark the job's current one, which the Put call below then changes.
    // If there is none, nothing is stored or repainted.
    if (!job.SetDimensionLine(LineMark, m_host.currentFloor()))
        return false;
    // Checked is the state before the click, so its opposite is stored: a ticked entry turns the
    // line off.
    job.PutDimensionLineShowOnBeamPlan(!Checked);
    m_host.repaintPlan();
    return true;
}

bool TakeoffPrintCommands::SetDimensionShowOnJoistPlan(int LineMark, bool Checked)
{
    TTakeoffData& job = m_host.job();
    // The line has to be selected before the Put call, which takes no mark of its own.
    if (!job.SetDimensionLine(LineMark, m_host.currentFloor()))
        return false;
    // Toggles like the beam plan setting but is stored apart from it, so a line can show on one
    // plan and not on the other.
    job.PutDimensionLineShowOnJoistPlan(!Checked);
    m_host.repaintPlan();
    return true;
}

bool TakeoffPrintCommands::SetConstructionPrintOnJoistPlan(bool Checked)
{
    TTakeConstructData& lines = m_host.job().GetConstructData();
    // The setting is stored only when there is construction data to hold it.
    if (lines.GetConstructDataPtr())
        lines.PutPrintOnJoistPlan(!Checked);
    // Gives the new state back for the caller to show, even if nothing was stored. Unlike the two
    // dimension settings, this one asks for no repaint.
    return !Checked;
}
