/*
 * Prints the parts of a job's report, largely by handing the job's data to the print routines of
 * the takeoff, design and companion modules. PrinterRunPages begins the printer job and its pages
 * with the wanted orientation; the methods of JobReportPrintouts then draw one part per call on
 * the page they are given. The member list, the bracket lists and the user's screen colour are
 * kept in Own between calls, so the measuring and the printing pass work from the same lists. A
 * job may come without takeoff data: the checks before printing then pass, and plans and schedules
 * report that there is nothing to print.
 */
#include "launcher/report/JobReportPrintouts.h"

#include "core/files/KXFont.h"
#include "core/files/SuitePaths.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "design/outputs/DesignOutPut1.h"
#include "design/outputs/DesignScheduleUnit.h"
#include "dialogs/CompanionPrintouts.h"
#include "dialogs/LumoraVersion.h"
#include "dialogs/SuiteProgramStarter.h"
#include "drawing/canvas/PrinterSelectionAdapter.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "drawing/forms/KelvraFrontEditBox.h"
#include "launcher/MenuPrintReportRules.h"
#include "launcher/report/CertificationPage.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/member/TDesignData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffServiceHoles.h"
#include "takeoff/a3/A3Sheet.h"
#include "takeoff/a3/composer/A3ComposerRules.h"
#include "takeoff/outputs/Brivane1.h"
#include "takeoff/outputs/TakeOffPrintUnitJobPrintouts.h"
#include "takeoff/outputs/TakeOffPrintUnitOrder.h"
#include "takeoff/outputs/TakeOffPrintUnitPlan.h"
#include "takeoff/outputs/TakeOffPrintUnitPrintAll.h"
#include "takeoff/outputs/TakeOffPrintUnitPrintCheck.h"
#include "takeoff/outputs/TakeOffPrintUnitSchedule.h"
#include "takeoff/outputs/TakeOffPrintUnitSchedules2.h"

#include <QFileInfo>

#include <map>
#include <optional>

// ---- the pages ----

bool PrinterRunPages::modeFor(bool Landscape, TDeviceMode& Mode)
{
    // the printer's own mode is read before its job begins (not while it
    // prints) and kept for the job's pages
    if (!m_mode && !m_printer.Printing()) {
        // Reading the mode can fail with EPrinter. That does not stop the run: m_mode stays empty
        // and BeginDoc and NewPage go on without a mode.
        try {
            // the selected printer's mode as the run set it (its A4 paper),
            // the driver's own when none is kept
            QString device, driver, port;
            TDeviceMode* current = nullptr;
            if (!m_printer.GetPrinter(device, driver, port, &current) || !current)
                current = m_printer.GetDevMode();
            // The structure itself is copied, not the pointer, so the pages of this job do not
            // depend on what later happens to the printer's own mode.
            if (current)
                m_mode = *current;
        } catch (const EPrinter&) {
        }
    }
    if (!m_mode)
        return false;
    // The caller gets a copy, so a landscape page does not change the mode kept for the next page.
    // The bit in dmFields tells the driver that dmOrientation is filled in; without it the value
    // may be ignored.
    Mode = *m_mode;
    Mode.dmOrientation = Landscape ? TDeviceMode::DMORIENT_LANDSCAPE : TDeviceMode::DMORIENT_PORTRAIT;
    Mode.dmFields |= TDeviceMode::DM_ORIENTATION;
    return true;
}

// The job is begun on both paths. True says that it was begun with a mode carrying the
// orientation, false that the printer object's own orientation setting was used instead.
bool PrinterRunPages::BeginDoc(bool Landscape)
{
    // The next job may go to another printer, so the mode of the last one is dropped first. It has
    // to happen before modeFor, which reads the printer only while no mode is kept and no job is
    // printing.
    m_mode.reset();
    TDeviceMode mode;
    if (modeFor(Landscape, mode)) {
        m_printer.BeginDocDC(&mode);
        return true;
    }
    // A printer that refuses the orientation still gets its job, in whatever orientation it has.
    try {
        m_printer.SetOrientation(Landscape ? poLandscape : poPortrait);
    } catch (const EPrinter&) {
    }
    m_printer.BeginDoc();
    return false;
}

// While the job prints, modeFor can't read the printer, so the page uses the mode kept since
// BeginDoc. If none was kept, a plain new page is started, Landscape is not passed on, and the
// result is false.
bool PrinterRunPages::NewPage(bool Landscape)
{
    TDeviceMode mode;
    if (modeFor(Landscape, mode)) {
        m_printer.NewPageDC(&mode);
        return true;
    }
    m_printer.NewPage();
    return false;
}

void PrinterRunPages::EndDoc()
{
    m_printer.EndDoc();
}

// ---- the printouts ----

struct JobReportPrintouts::Own {
    // No value means that the list was not built yet. A list that was built and came out empty is
    // a value too, so it is not built again.
    std::optional<QList<TSchedulePointer>> members;
    // each level's bracket list, built for its measuring pass and kept
    // for its printing pass
    std::map<int, QList<TBracketSchedulePointer>> brackets;
    // the takeoff settings' screen colour before the site issue plans
    std::optional<TColor> screenColor;
    // the order schedules build their lists with the order list routines
    TakeOffPrintUnit::OrderScheduleRoutinesInstalled orderRoutines;
};

// The opener is held as a function, and OpenWarranty calls it through m_opener; an empty function
// there means that nothing is opened.
JobReportPrintouts::JobReportPrintouts(const JobReportContext& Context)
    : m_context(Context), m_own(std::make_unique<Own>()),
      m_opener([](const QString& file) { return SuiteProgramStarter::OpenDocument(file); })
{
    // the design marks are printed as the design program prints them: with
    // its cross-sections, bearing and tie-down notes and picture fields
    DesignOutPut1::InstallForProgram();
}

// There is a colour to put back only if PrintA3Sheet has stored one. The takeoff settings must
// therefore live longer than this object.
JobReportPrintouts::~JobReportPrintouts()
{
    // the run is over: the settings get their screen colour back, so that
    // a later save keeps the user's own
    if (m_own->screenColor && m_context.TakeoffSettings)
        m_context.TakeoffSettings->PutScreenColor(*m_own->screenColor);
}

// Builds the list at the first call and hands out the same one afterwards. CheckOkToPrint and
// DisplaySchedule share it by reference, so a change made by one is seen by the other. With
// takeoff data present, the client data and both settings objects are used without a test and must
// not be null.
QList<TSchedulePointer>& JobReportPrintouts::memberSchedule()
{
    if (!m_own->members) {
        m_own->members = m_context.TakeoffData
            ? TakeOffPrintUnit::JobMemberScheduleList(m_context.SystemPath, *m_context.TakeoffData,
                                                      *m_context.SystemData, *m_context.ClientData,
                                                      *m_context.TakeoffSettings)
            : QList<TSchedulePointer>();
    }
    return *m_own->members;
}

// The adapter lets the settings select a printer on the run's own printer object and is needed
// only during this call. For PDF it is enough that either the settings find their PDF printer or
// the printer object already has a file name. SetPDFPrinter stands first because it has to run in
// both cases.
bool JobReportPrintouts::SelectPrinter(bool PdfPrinter)
{
    PrinterSelectionAdapter printers(*m_context.Printer);
    if (!PdfPrinter)
        return m_context.SystemData->SetCurrentPrinter(&printers);
    // the PDF printer of the settings gives its paper; without one the
    // printer object's own PDF target writes the file
    return m_context.SystemData->SetPDFPrinter(&printers) || !m_context.Printer->PDFFileName().isEmpty();
}

// The answer is turned round: true from the utility becomes false here. Without takeoff data there
// are no services to check, and the result is true.
bool JobReportPrintouts::CheckServicesThroughSolidTimber()
{
    if (!m_context.TakeoffData)
        return true;
    return !TakeoffUtilities::CheckServicesThroughSolidTimber(m_context.ClientData->GetMaterialCodeType(),
                                                              *m_context.TakeoffData, m_context.SystemPath);
}

// Works on the shared member list, so this check may be the call that builds it; the schedules
// printed later then use the list that was checked.
bool JobReportPrintouts::CheckOkToPrint()
{
    if (!m_context.TakeoffData)
        return true;
    return TakeOffPrintUnit::CheckOkToPrint_(&memberSchedule(), nullptr, true, true, true, m_context.SystemPath,
                                             *m_context.SystemData, m_context.TakeoffData,
                                             m_context.TakeoffSettings, *m_context.ClientData, 0);
}

// Without takeoff data PrintToScale is left as the caller set it, so it needs a value before the
// call.
bool JobReportPrintouts::CanPrintToScale(bool& PrintToScale)
{
    if (!m_context.TakeoffData)
        return true;
    return TakeOffPrintUnit::CanPrintToScale(*m_context.MeasuringCanvas, m_context.SystemPath,
                                             *m_context.SystemData, *m_context.TakeoffData, m_context.Printer,
                                             nullptr, m_context.ClientData, 1, 0, true, PrintToScale);
}

namespace {

// The closing slash is part of the result because callers append a file name directly.
QString formsFolder(const QString& SystemPath)
{
    return SuitePaths::resolve(SystemPath, QStringLiteral("Forms")) + u'/';
}

} // namespace

bool JobReportPrintouts::TemplateUsesTakeoffVariables(const QString& Name)
{
    // The file name is used only if resolveInside accepts it; otherwise the answer is false and no
    // layout is loaded. The layout has to be loaded before the host is asked about its variables.
    QString file;
    if (!SuitePaths::resolveInside(formsFolder(m_context.SystemPath), Name + QStringLiteral(".PLF"), &file))
        return false;
    TKelvraFrontEditBox host(formsFolder(m_context.SystemPath), nullptr);
    host.LoadPageLayout(file, QString());
    return host.GetTakeOffVariableExists();
}

namespace {

// The page templates Names printed from the page in hand on, for Level.
void printTemplates(const JobReportContext& c, const QStringList& Names, int Level, bool ShowSignature,
                    const QString& TotalPages, const PrintRunPage& Page)
{
    // These three objects are declared before the host, which is given their addresses, so they
    // are destroyed after it.
    TKelvraSystemData kelvra(c.SystemPath);
    TClientData client;
    TKelvraFrontData front;
    for (const QString& name : Names)
        front.PutTemplatesToPrint(name);
    // An empty total leaves the page count of front as it is. PrintStandardDocuments passes none,
    // while the certification template passes the report's total.
    if (!TotalPages.isEmpty())
        front.PutTotalNumberOfPages(TotalPages);
    // Without takeoff data the host gets a null pointer in place of the takeoff variables.
    TKelvraFrontEditBox host(c.SystemPath, formsFolder(c.SystemPath), &kelvra, &front, &client,
                             TKelvraFrontEditBox::UserRecordsOf(*c.SystemData), true, c.ClientData, c.SystemData,
                             c.TakeoffData ? c.TakeoffData->GetTakeOffdataVariables() : nullptr, Level);
    host.SetShowPageRef(true);
    // the settings keep their signature; the run only chooses whether it shows
    host.PrintKelvraFrontSelectedPages(*Page.Printer, false, false, Page.PageNumberOffset,
                                       ShowSignature ? c.SystemData->GetCurrUserSignatureFile() : QString());
}

} // namespace

void JobReportPrintouts::PrintStandardDocuments(const QStringList& Names, int Level, bool ShowSignature,
                                                const PrintRunPage& Page)
{
    printTemplates(m_context, Names, Level, ShowSignature, QString(), Page);
}

void JobReportPrintouts::PrintDesignMemberSchedule(const PrintRunPage& Page)
{
    TLumoraSystemData& settings = *m_context.SystemData;
    // A saved width above 0 is taken as it is, and other values become -1: 120 stays 120, while 0
    // gives -1.
    const MaterialCodeTypeSet mct = m_context.ClientData->GetMaterialCodeType();
    // the column widths kept by the settings (0: measured)
    const auto width = [](int w) { return w > 0 ? w : -1; };
    int markWidth = width(settings.GetSchedMarkWidth());
    int sizeWidth = width(settings.GetSchedSizeWidth());
    int scheduleWidth = width(settings.GetSchedWidth());
    int pictureWidth = width(settings.GetSchedPictWidth());
    // The schedule is set up and drawn between this call and the matching encryption at the end.
    // Moving either call inwards would leave part of that work to an encrypted data file.
    KelvraCompTimber::DeencryptTimberDataFile(m_context.SystemPath);
    DesignScheduleUnit::TMembSchedList list = DesignScheduleUnit::SetUpScheduleList(mct, m_context.SystemPath, settings);
    PrintLocRec loc;
    PrintLocRec pageRect;
    int pages = 0;
    DesignScheduleUnit::DrawSchedule(loc, u'P', *Page.Canvas, pageRect, true, &settings, m_context.ClientData, 0, 0, 0,
                                     m_context.SystemPath, nullptr, m_context.Printer, list.get(), pages,
                                     pictureWidth, scheduleWidth, sizeWidth, markWidth, nullptr,
                                     Page.PageNumberOffset);
    // The list was made by SetUpScheduleList and is given back here, after the last use of it and
    // before the file is encrypted.
    DesignScheduleUnit::DisposeScheduleData(list);
    KelvraCompTimber::EncryptTimberDataFile(m_context.SystemPath);
}

void JobReportPrintouts::PrintDesignMarksOfTakeoff(const PrintRunPage& Page)
{
    // With no brush, shapes are drawn as outlines and do not fill over what is already on the
    // page.
    Page.Canvas->setBrushStyle(Qt::NoBrush);
    const bool printed = DesignOutPut1::PrintDesignMarksOfTakeoff(
        *Page.Canvas, *Page.MeasuringCanvas, false, m_context.TakeoffData, *m_context.ClientData, true,
        m_context.MemberPicture, nullptr, m_context.Printer, *m_context.SystemData, m_context.SystemPath,
        Page.PageNumberOffset);
    // Comes before the result is tested, so the file is also encrypted when the printing stopped
    // early.
    KelvraCompTimber::EncryptTimberDataFile(m_context.SystemPath);
    // a run that stopped has said where; the report does not go on as if
    // the marks were printed
    if (!printed)
        throw EPrinter(QString(), true);
}

void JobReportPrintouts::PrintReactionSummary(bool Factored, const PrintRunPage& Page)
{
    // The marks start out as an empty local object for this one summary. The print routine's flag
    // has the opposite sense of Factored, hence the negation in the call.
    TDesignData marks;
    DesignOutPut1::PrintReactionSummary(m_context.Printer, nullptr, *m_context.SystemData, !Factored,
                                        *Page.MeasuringCanvas, marks, *m_context.ClientData, m_context.SystemPath,
                                        Page.PageNumberOffset);
    KelvraCompTimber::EncryptTimberDataFile(m_context.SystemPath);
}

namespace {

// Gathers the page and the job into the one structure that the companion printouts take. It is
// made anew for each call because its canvases belong to the page in hand.
CompanionPrintContext companion(const JobReportContext& c, const PrintRunPage& Page)
{
    CompanionPrintContext context;
    context.Canvas = Page.Canvas;
    context.MeasuringCanvas = Page.MeasuringCanvas;
    context.Printer = Page.Printer;
    context.PageNumberOffset = Page.PageNumberOffset;
    context.SystemPath = c.SystemPath;
    context.JobPath = c.JobPath;
    context.JobName = c.JobName;
    context.SystemData = c.SystemData;
    context.ClientData = c.ClientData;
    context.UseInVantreesOffice = c.UseInVantreesOffice;
    return context;
}

} // namespace

// The service writes its reason into Why. A section outside the three cases gives false and leaves
// Why as it was.
bool JobReportPrintouts::Available(CompanionSection Section, QString& Why)
{
    CompanionPrintouts& service = CompanionPrintoutService::get();
    switch (Section) {
    case CompanionSection::ConnectionDetails:
        return service.JoistDetailsAvailable(Why);
    case CompanionSection::Bracing:
        return service.BracingAvailable(Why);
    case CompanionSection::TieDown:
        return service.TieDownAvailable(Why);
    }
    return false;
}

void JobReportPrintouts::PrintSelectedSchedule(const PrintRunPage& Page)
{
    CompanionPrintoutService::get().PrintSelectedSchedule(companion(m_context, Page));
}

void JobReportPrintouts::PrintBracingForceSummary(const PrintRunPage& Page)
{
    CompanionPrintoutService::get().PrintBracingForceSummary(companion(m_context, Page));
}

void JobReportPrintouts::PrintAllTieDownMarks(const PrintRunPage& Page)
{
    CompanionPrintouts& service = CompanionPrintoutService::get();
    const CompanionPrintContext context = companion(m_context, Page);
    // The marks are loaded with the same context that prints them. If loading reports false,
    // nothing is printed and no error is raised here.
    if (service.LoadAllMArks(context))
        service.PrintAllTieDownMarks(context);
}

void JobReportPrintouts::PrintConnectionSchedule(const PrintRunPage& Page)
{
    TSelectedDetails details;
    // A failed load is thrown before anything is drawn, with the text that the details object
    // gives for it.
    if (!details.Load(m_context.JobPath, m_context.JobName))
        throw std::runtime_error(details.lastError().toStdString());
    int maxY = m_context.Printer->GetPageHeight();
    int maxX = m_context.Printer->GetPageWidth();
    Brivane1::PrintConnectionSchedule(*Page.Canvas, *Page.MeasuringCanvas, maxY, maxX, u'P', details,
                                      m_context.SystemPath, m_context.Printer, nullptr, m_context.ClientData,
                                      m_context.SystemData, Page.PageNumberOffset);
}

// Tells whether DisplayPlan has something to draw for the level. That method uses the takeoff data
// without testing it, so this answer has to be true first. The return after the switch covers a
// value outside the four kinds.
bool JobReportPrintouts::LevelHasPlan(int Level, TakeoffPlanKind Kind)
{
    if (!m_context.TakeoffData)
        return false;
    TTakeoffData& job = *m_context.TakeoffData;
    switch (Kind) {
    case TakeoffPlanKind::Bearer:
        return TakeOffPrintUnit::FloorHasBeamPlan(job, Level, true);
    case TakeoffPlanKind::FloorJoist:
        return TakeOffPrintUnit::FloorHasJoistPlan(job, Level, false);
    case TakeoffPlanKind::FloorSheet:
        return TakeOffPrintUnit::FloorHasFloorSheetPlan(job, Level);
    case TakeoffPlanKind::Service:
        return TakeOffPrintUnit::FloorHasServicePlan(job, Level);
    }
    return false;
}

void JobReportPrintouts::DisplayPlan(int Level, TakeoffPlanKind Kind, bool PrintToScale, const PrintRunPage& Page)
{
    TTakeoffSystemdata& settings = *m_context.TakeoffSettings;
    const bool beam = Kind == TakeoffPlanKind::Bearer;
    PrintLocRec area;
    // The kind is spread over four flags, of which one is true for each of the four kinds. The
    // building dimensions go on the bearer plan only: with Kind FloorJoist both are false,
    // whatever the settings say.
    TakeOffPrintUnit::DisplayPlan(*Page.Canvas, *Page.MeasuringCanvas, Level, Page.PageNumberOffset,
                                  Kind == TakeoffPlanKind::FloorSheet, Kind == TakeoffPlanKind::FloorJoist, beam,
                                  Kind == TakeoffPlanKind::Service, beam && settings.GetExternalBuildingDimensions(),
                                  beam && settings.GetInternalBuildingDimensions(), PrintToScale,
                                  *m_context.TakeoffData, m_context.SystemPath, m_context.Printer, nullptr,
                                  m_context.ClientData, *m_context.SystemData, settings, 0, 0, 0, area);
}

// Serves both passes. With Mode 'S' it works on the measuring canvas with a page size of 0 by 0,
// with another mode on the page's canvas with the printer's size. False means that the level has
// no such schedule where this is decided here, as for brackets and services; otherwise the result
// of the print routine is passed on.
bool JobReportPrintouts::DisplaySchedule(int Level, TakeoffScheduleKind Kind, OrderSource Source, OrderCosts Costs,
                                         bool ShowItemUnitCost, bool Barcodes, const PrintRunPage& Page)
{
    if (!m_context.TakeoffData)
        return false;
    const bool measure = Page.Mode == u'S';
    KXCanvas& canvas = measure ? *Page.MeasuringCanvas : *Page.Canvas;
    const char destination = measure ? 'S' : 'P';
    QList<TSchedulePointer>& list = memberSchedule();
    TTakeoffData& job = *m_context.TakeoffData;
    int height = measure ? 0 : m_context.Printer->GetPageHeight();
    int width = measure ? 0 : m_context.Printer->GetPageWidth();
    TselectRectList rects;
    PrintLocRec area;
    switch (Kind) {
    case TakeoffScheduleKind::MemberSchedule:
        return TakeOffPrintUnit::DisplaySchedule(canvas, nullptr, nullptr, height, width, Level,
                                                 job.GetNumberOfFloors(), list, false, false, true, true, false, true,
                                                 false, true, true, false, false, destination, Page.PageNumberOffset,
                                                 0, m_context.Printer, m_context.SystemPath, m_context.ClientData,
                                                 m_context.SystemData, &job, rects, area);
    case TakeoffScheduleKind::BracketSchedule: {
        auto kept = m_own->brackets.find(Level);
        // Looked up by level, so the printing pass finds the list that the measuring pass built.
        // An empty list is kept as well, also when there is no BracketList routine, and saves a
        // second attempt.
        if (kept == m_own->brackets.end()) {
            const TakeOffPrintUnit::JobSchedulePrintouts schedules = TakeOffPrintUnit::JobSchedules(
                m_context.SystemPath, job, *m_context.SystemData, m_context.ClientData, m_context.Printer);
            kept = m_own->brackets
                       .emplace(Level, schedules.BracketList ? schedules.BracketList(Level, list)
                                                             : QList<TBracketSchedulePointer>())
                       .first;
        }
        const QList<TBracketSchedulePointer>& brackets = kept->second;
        // An empty list gives false in both passes. When measuring, a list with entries is answer
        // enough, so the method returns before anything is drawn.
        if (brackets.isEmpty())
            return false;
        if (measure)
            return true;
        TakeOffPrintUnit::ShowBracketSchedule(&canvas, *Page.MeasuringCanvas, nullptr, u'P', m_context.SystemData,
                                              &job, m_context.ClientData, m_context.Printer, Level,
                                              Page.PageNumberOffset, 0, m_context.SystemPath, height, width,
                                              brackets);
        return true;
    }
    case TakeoffScheduleKind::ServiceSchedule:
        if (!TakeOffPrintUnit::FloorHasServicePlan(job, Level))
            return false;
        // As with the brackets, the measuring pass needs only to know that the schedule exists.
        if (measure)
            return true;
        return TakeOffPrintUnit::PrintServiceNotes(canvas, *Page.MeasuringCanvas, nullptr, Level,
                                                   Page.PageNumberOffset, 0, job, m_context.SystemPath,
                                                   m_context.ClientData, m_context.SystemData, m_context.Printer,
                                                   area);
    case TakeoffScheduleKind::PenetrationSchedule:
        return TakeOffPrintUnit::DisplayPenetrationSchedule(canvas, *Page.MeasuringCanvas, nullptr, height, width,
                                                            Level, list, false, QChar(destination),
                                                            Page.PageNumberOffset, 0, m_context.Printer,
                                                            m_context.ClientData, m_context.SystemData, &job, area,
                                                            m_context.SystemPath);
    case TakeoffScheduleKind::OrderSchedule: {
        // The order routine takes nails and total as arguments, but their contents are not used
        // after the call. Its cost flag is true if either kind of cost is wanted: Buy false and
        // MarkedUp true give true. Source is spread over three flags, one for each place the order
        // can come from.
        TNewNumNails nails;
        double total = 0.0;
        return TakeOffPrintUnit::DisplayOrderSchedule(
            canvas, nullptr, nullptr, height, width, Level, list, nullptr, destination, nails,
            Costs.Buy || Costs.MarkedUp, ShowItemUnitCost, false, false, Barcodes, false, Costs.Buy, Costs.MarkedUp,
            Source == OrderSource::Combined, Source == OrderSource::FromVantrees, Source == OrderSource::FromYard,
            false, true, Page.PageNumberOffset, 0, m_context.SystemPath, m_context.ClientData, m_context.SystemData,
            m_context.Printer, &job, rects, area, total, nullptr, false, QString());
    }
    case TakeoffScheduleKind::OrderByOthers:
        return TakeOffPrintUnit::ShowOrderByOthersSchedule(&canvas, *Page.MeasuringCanvas, nullptr,
                                                           QChar(destination), m_context.SystemData, &job,
                                                           m_context.ClientData, m_context.Printer, Level,
                                                           Page.PageNumberOffset, 0, m_context.SystemPath, height,
                                                           width, list);
    }
    return false;
}

bool JobReportPrintouts::CertificationTemplateExists()
{
    return QFileInfo::exists(formsFolder(m_context.SystemPath) + CertificationTemplateName + QStringLiteral(".PLF"));
}

void JobReportPrintouts::PrintCertificationTemplate(int Level, const QString& TotalPages, bool ShowSignature,
                                                    const PrintRunPage& Page)
{
    // Goes the same way as the standard documents, with a list of one name and the total number of
    // pages added.
    printTemplates(m_context, {CertificationTemplateName}, Level, ShowSignature, TotalPages, Page);
}

void JobReportPrintouts::PrintCertificationPage(int LastPageNumber, bool ShowSignature, const PrintRunPage& Page)
{
    // PageHeight and PageWidth are left at 0, so the printer's page size applies. The call below
    // needs its leading colons, as this method has the same name and would otherwise hide the free
    // function.
    CertificationPageJob job;
    job.ClientData = m_context.ClientData;
    job.SystemData = m_context.SystemData;
    job.SystemPath = m_context.SystemPath;
    job.JobPath = m_context.JobPath;
    job.JobName = m_context.JobName;
    job.VersionNumber = GetLumoraVersionNumber();
    job.CertifyingEngineer = m_context.CertifyingEngineer;
    job.CertifyingEngineerPosition = m_context.CertifyingEngineerPosition;
    Page.Canvas->setBrushStyle(Qt::NoBrush);
    Page.Canvas->setBrushColor(Qt::white);
    ::PrintCertificationPage(*Page.Canvas, Page.PageNumberOffset, LastPageNumber, ShowSignature, Page.Printer, job);
}

// Without the file, or without an opener, nothing happens and the caller is not told.
void JobReportPrintouts::OpenWarranty()
{
    const QString file = SuitePaths::resolve(m_context.SystemPath, QStringLiteral("WARRANTY.PDF"));
    if (QFileInfo::exists(file) && m_opener)
        m_opener(file);
}

void JobReportPrintouts::SetA4Paper()
{
    // The routine takes the paper as a code, so despite its name it sets A4 here.
    SetA3PaperSize(*m_context.Printer, WholeJobPrintRun::A4PaperCode);
}

void JobReportPrintouts::PrintA3Sheet(int Level, bool PdfPrinter, PrintRunPages& Pages)
{
    if (!m_context.TakeoffData)
        return;
    TKELVRAPrinter& printer = *m_context.Printer;
    // the sheets are drawn on white for the rest of the run
    if (m_context.TakeoffSettings && !m_own->screenColor) {
        // Stored at the first sheet only. At a second sheet the settings already hold white, and
        // storing that would lose the user's colour for the destructor to put back.
        m_own->screenColor = m_context.TakeoffSettings->GetScreenColor();
        m_context.TakeoffSettings->PutScreenColor(clWhite);
    }
    std::optional<TDeviceMode> mode;
    if (!PdfPrinter) {
        // each sheet a job of its own on the A3 printer, named for its
        // level: on the file printer each is a file of its own, offered
        // under its own name beside the report's
        PrinterSelectionAdapter printers(printer);
        // The A3 printer has to be selected before its mode is read and the title is set, as both
        // act on the printer object's current state.
        m_context.SystemData->SetA3Printer(&printers);
        if (TDeviceMode* a3 = printer.GetDevMode())
            mode = *a3;
        printer.SetTitle(QStringLiteral("Site Issue Plan ") + m_context.TakeoffData->GetFloorLabel(Level));
    } else {
        // the PDF printer's mode stays; the sheet joins the open job
        QString device, driver, port;
        // The mode kept for the selected printer is preferred; the driver's own is the second
        // choice. It is copied into mode, which stays empty if neither is there.
        TDeviceMode* current = nullptr;
        if (!printer.GetPrinter(device, driver, port, &current) || !current)
            current = printer.GetDevMode();
        if (current)
            mode = *current;
    }
    // the printer object's job is the run's (Pages prints on it)
    Q_UNUSED(Pages);
    // The sheet routine gets a pointer to the local copy, or null when no mode was found. Its
    // failure is turned into an exception, so the caller does not go on as if the sheet had been
    // printed.
    if (!PrintA3FloorSheets(takeoffContext(), Level, printer, mode ? &*mode : nullptr, PdfPrinter))
        throw EPrinter(QString(), true); // reported by the sheet's printout
}

// Made anew for each use from the run's context. The data objects are passed on as pointers, so
// changes made through them reach the run's own objects. The two database paths come from the same
// call and differ only in its last argument.
TakeoffDialogContext JobReportPrintouts::takeoffContext() const
{
    TakeoffDialogContext c;
    c.SystemPath = m_context.SystemPath;
    c.DataBaseSystemPath = m_context.SystemData->GetDataBaseSystemPath(m_context.SystemPath, false);
    c.OrigionalDataBaseSystemPath = m_context.SystemData->GetDataBaseSystemPath(m_context.SystemPath, true);
    c.FPath = m_context.JobPath;
    c.FName = m_context.JobName;
    c.SystemData = m_context.SystemData;
    c.ClientData = m_context.ClientData;
    c.TakeoffData = m_context.TakeoffData;
    c.TakeoffSettings = m_context.TakeoffSettings;
    c.Printer = m_context.Printer;
    c.VanrUserID = m_context.VanrUserID;
    c.UseInVantreesOffice = m_context.UseInVantreesOffice;
    return c;
}

// Both values are written into the client data, where the certification page reads its date and,
// for a blank company, its specifier. It therefore has to be called before that page is printed.
void JobReportPrintouts::SetDetailerAndPrintDate(const QString& Designer, TDateTime PrintDate)
{
    m_context.ClientData->PutDetailerName(Designer);
    m_context.ClientData->PutPrintDate(PrintDate);
}

// Both canvases get the same font, so that widths taken on the measuring canvas fit the text drawn
// on the page. Either canvas may be null and is then skipped.
void JobReportPrintouts::SetPrintFont(const PrintRunPage& Page)
{
    KXFont font;
    m_context.SystemData->GetFontRec(font);
    const QFont qfont = KXFontMap::toQFont(font);
    if (Page.Canvas)
        Page.Canvas->setFont(qfont);
    if (Page.MeasuringCanvas)
        Page.MeasuringCanvas->setFont(qfont);
}
