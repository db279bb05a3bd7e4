/*
 * Prints the whole engineering report as one job, to a printer or a PDF file. PrintReport builds a
 * ReportRun, whose run() settles services, output file and printer, lets modules() print the
 * selected modules in enum order, and adds the page templates. Pages are begun late: a break only
 * sets m_pageOwed, and whoever prints next calls beginPage, which is how a wide schedule can open
 * a landscape page. A module that returns false stops the report and the job is aborted. The page
 * total is stored with the job's template data.
 */
#include "legacy/KelvraCompOutput/KelvraCompPrintReport.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/files/SuitePaths.h"
#include "core/maths/RealToInt.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/PrintoutFileChooser.h"
#include "dialogs/TakeoffDialogServices.h"
#include "dialogs/TKelvraCompStatusDlg.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "drawing/forms/KelvraFrontEditBox.h"
#include "engine/loads/LoadTransfer.h"
#include "legacy/KelvraCompOutput/KelvraCompScheduleUnit.h"
#include "legacy/KelvraCompOutput/KelvraCompSummaryUnit.h"
#include "legacy/KelvraCompOutput/VeroziZadiResults.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/loads/VeroziZadiModel.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/DynamicLoadDataLink.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/KelvraCompShortcutnotes.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompConnection.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QImage>

#include <memory>

namespace KelvraCompPrintUnit {

namespace {

// Handed to the mark, timber and load-transfer calls below, so they all work with the same code
// set; the steel lookup takes none.
constexpr MaterialCodeTypeSet mct = mct_Australia;
// the load type "Special" of the member kinds
constexpr int SpecialLoadType = 4;

// The status window of the dialogs.
class DialogStatus final : public TPrintStatus {
public:
    void Create(bool ShowGauge, bool ShowCancel) override { CreateKelvraCompStatusDlg(nullptr, ShowGauge, ShowCancel); }
    void Show() override { ShowKelvraCompStatusDlg(); }
    void WriteLabel(const QString& Text, int Line) override { WriteKelvraCompStatusDlgLabel(Text, Line); }
    void SetGaugeMax(int Max) override { SetKelvraCompStatusDlgGaugeProgressMaxValue(Max); }
    void SetGauge(int Position) override { SetKelvraCompStatusDlgGaugeProgress(Position); }
    void Close() override { CloseKelvraCompStatusDlg(); }
};

void clearLabels(TPrintStatus& status)
{
    for (int line = 1; line <= 7; ++line)
        status.WriteLabel(QString(), line);
}

// The measuring canvas copies the font from the output canvas instead of mapping the settings
// again, so text is measured in the font it is drawn with.
void fontsFromSettings(KXCanvas& Canvas, KXCanvas& Measure, const TKelvraSystemData& Settings)
{
    KXFont font;
    Settings.GetFontRec(font);
    Canvas.setFont(KXFontMap::toQFont(font));
    Measure.setFont(Canvas.font());
}

// Sets the location to the full page with no tab, dropping whatever position earlier printing left
// in it.
void pageLoc(PrintLocRec& Loc, const TReportPage& Page)
{
    Loc = PrintLocRec{0, 0, Page.PageWidth, Page.PageHeight, 0};
}

} // namespace

// The names are singular because NotAvailableMessage puts " printout" after them.
QString ReportModuleName(TReportModule Module)
{
    switch (Module) {
    case TReportModule::WindLoads: return QStringLiteral("Wind load");
    case TReportModule::LoadModel: return QStringLiteral("Load model");
    case TReportModule::MemberSchedule: return QStringLiteral("Member schedule");
    case TReportModule::FrameReactions: return QStringLiteral("Frame reaction");
    case TReportModule::FrameSummary: return QStringLiteral("Imported frame summary");
    case TReportModule::CalcSummary: return QStringLiteral("Calculation summary");
    case TReportModule::CriticalCalcs: return QStringLiteral("Critical calculation");
    case TReportModule::AllCalcs: return QStringLiteral("Detailed calculation");
    case TReportModule::MemberSummary: return QStringLiteral("Member summary");
    case TReportModule::RammedEarth: return QStringLiteral("Rammed-earth wall");
    case TReportModule::BrickWalls: return QStringLiteral("Brick wall");
    case TReportModule::CompositeSlab: return QStringLiteral("Composite slab");
    case TReportModule::FootingSchedule: return QStringLiteral("Footing schedule");
    case TReportModule::FootingCalcs: return QStringLiteral("Footing calculation");
    case TReportModule::Connections: return QStringLiteral("Steel connection");
    }
    // Reached only by a value outside the enumerators listed. Leaving out a default label lets
    // compilers warn when a new enumerator has no case.
    return QString();
}

// Lets modules() ask for a flag by enumerator while it walks the enum. A new module needs a case
// here, in ReportModuleName and in ReportRun::module, or it is silently never printed.
bool TReportRequest::Selected(TReportModule Module) const
{
    switch (Module) {
    case TReportModule::WindLoads: return WindLoads;
    case TReportModule::LoadModel: return LoadModel;
    case TReportModule::MemberSchedule: return MemberSchedule;
    case TReportModule::FrameReactions: return FrameReactions;
    case TReportModule::FrameSummary: return FrameSummary;
    case TReportModule::CalcSummary: return CalcSummary;
    case TReportModule::CriticalCalcs: return CriticalCalcs;
    case TReportModule::AllCalcs: return AllCalcs;
    case TReportModule::MemberSummary: return MemberSummary;
    case TReportModule::RammedEarth: return RammedEarth;
    case TReportModule::BrickWalls: return BrickWalls;
    case TReportModule::CompositeSlab: return CompositeSlab;
    case TReportModule::FootingSchedule: return FootingSchedule;
    case TReportModule::FootingCalcs: return FootingCalcs;
    case TReportModule::Connections: return Connections;
    }
    return false;
}

// Decides in run() whether modules() is called at all. FrameReactions is not one of the flags
// tested, so a request with that flag alone gives false.
bool TReportRequest::AnyModule() const
{
    return WindLoads || LoadModel || MemberSchedule || FrameSummary || CalcSummary || CriticalCalcs || AllCalcs ||
           MemberSummary || FootingSchedule || FootingCalcs || BrickWalls || CompositeSlab || RammedEarth ||
           Connections;
}

// ---- the default of the engineering modules

QString TReportModulesService::NotAvailableMessage(TReportModule Module)
{
    // WindLoads, for example, gives "Wind load printout is not available yet."
    return ReportModuleName(Module) + QStringLiteral(" printout is not available yet.");
}

// Shows the message and draws nothing. It does not stop the report either: ReportRun::module
// returns true for these modules and the run goes on with the next one.
void TReportModulesService::NotAvailable(const TReportPage& Page, TReportModule Module)
{
    newkelvrawerr::KELVRAShowMessage(NotAvailableMessage(Module), Page.Request.Application, Page.Request.Screen);
}

void TReportModulesService::PrintWindLoads(TReportPage& Page) { NotAvailable(Page, TReportModule::WindLoads); }
void TReportModulesService::PrintRammedEarthWalls(TReportPage& Page) { NotAvailable(Page, TReportModule::RammedEarth); }
void TReportModulesService::PrintBrickWalls(TReportPage& Page) { NotAvailable(Page, TReportModule::BrickWalls); }
void TReportModulesService::PrintCompositeSlab(TReportPage& Page) { NotAvailable(Page, TReportModule::CompositeSlab); }
void TReportModulesService::PrintFootingSchedule(TReportPage& Page)
{
    NotAvailable(Page, TReportModule::FootingSchedule);
}
void TReportModulesService::PrintFootingCalculations(TReportPage& Page)
{
    NotAvailable(Page, TReportModule::FootingCalcs);
}
void TReportModulesService::PrintSteelConnections(TReportPage& Page)
{
    NotAvailable(Page, TReportModule::Connections);
}

// ---- the member-design modules

void TMemberReportModules::PrintLoadModel(TReportPage& Page)
{
    const TReportRequest& R = Page.Request;
    const TKelvraSystemData& s = *R.SystemData;
    QString error;
    // The model is read afresh from the job file, not taken from the member objects in
    // Page.Objects, so this module does not need them.
    std::unique_ptr<VeroziZadiModelClass> model = VeroziZadiModel::LoadVeroziZadiModelFromFile(
        s.GetLastDataPath() + s.GetLastFileName(), R.DataPath, false, &error);
    if (!model) {
        // A null model with no error text is passed over without a message. In both cases the
        // report continues, because this method has no result that could stop it.
        if (!error.isEmpty())
            newkelvrawerr::KELVRAShowMessage(error, R.Application, R.Screen);
        return;
    }
    VeroziZadiResults::ShowAllMarksToPrinter(Page.Canvas, Page.MeasureCanvas, nullptr, *model, s, &Page.Printer,
                                             R.FirstPageOffset, R.ProgramPath, R.ClientData, false, Page.Status);
}

// Prints all schedules of the requested marks. False is returned only when the set-up names a stop
// mark, and it makes run() abort the whole job.
bool TMemberReportModules::PrintSchedule(TReportPage& Page)
{
    const TReportRequest& R = Page.Request;
    TPrintObjects& o = Page.Objects;
    // Without these objects there is nothing to set up, and true lets the report go on to the next
    // module.
    if (!R.DesignSettings || !o.MemberData || !o.TimberProp || !o.SteelProp)
        return true;
    TSystemData& design = *R.DesignSettings;
    const TKelvraSystemData& s = *R.SystemData;
    int schedules = 1;
    QString stopMark;
    KelvraCompScheduleUnit::TMembSched* list = KelvraCompScheduleUnit::SetUpScheduleList(
        true, *o.MemberData, *o.TimberProp, design, *o.SteelProp, R.DataPath, R.ScheduleMarks, s, schedules,
        R.Application, R.Screen, stopMark);
    // The list is disposed of on this path too, since the set-up may have built entries before it
    // stopped.
    if (!stopMark.isEmpty()) {
        KelvraCompScheduleUnit::DisposeScheduleData(list);
        return false;
    }
    KXCanvas& canvas = Page.Printer.GetCanvas();
    // DrawSchedule takes the client by reference, so an empty client stands in when the request
    // has none.
    const TClientData noClient;
    const TClientData& client = R.ClientData ? *R.ClientData : noClient;
    // Kept outside the loop and passed by reference, so a change made by one schedule carries over
    // to the next.
    int offset = R.FirstPageOffset;
    // a schedule begins its page once it knows its orientation: one going
    // landscape leaves no empty page behind, and a schedule that prints
    // nothing leaves no page at all
    bool owed = !Page.PageBegun && Page.BeginPage;
    // Clears owed before it begins the page, so the page is counted as begun from the moment a
    // schedule asks for it.
    const KelvraCompScheduleUnit::TBeginSchedulePage begin = [&](bool Landscape) {
        owed = false;
        Page.BeginPage(Landscape);
    };
    for (int i = 1; i <= schedules; ++i) {
        // Without a stored resolution the canvas's own is written into the caller's design
        // settings. The scale below is then 1, and the division never meets zero.
        if (design.GetSchedulePixelsPerInch() <= 0)
            design.PutSchedulePixelsPerInch(canvas.logicalDpiY());
        // The stored widths belong to the stored resolution. At 96 stored and 600 on the canvas
        // the scale is 6.25, so a width of 100 becomes 625 and one of 50, being 312.5, rounds to
        // the even 312.
        const double scale = static_cast<double>(canvas.logicalDpiY()) / design.GetSchedulePixelsPerInch();
        // a width of -1 is worked out from the contents
        auto scaled = [scale](int width) {
            return width < 0 ? -1 : RealToInt::roundHalfEvenToInt(width * scale);
        };
        KelvraCompScheduleUnit::TScheduleWidths widths;
        widths.Mark = scaled(design.GetSchedMarkWidth());
        widths.Size = scaled(design.GetSchedSizeWidth());
        widths.Schedule = scaled(design.GetSchedWidth());
        widths.Picture = scaled(design.GetSchedPictWidth());
        // Each schedule starts from the full page again, because DrawSchedule changes the location
        // it is given.
        pageLoc(Page.Loc, Page);
        int pages = 0;
        int right = 0;
        int bottom = 0;
        bool printed = false;
        // The callback is passed only while a page is owed. Otherwise an empty function goes in
        // and the schedule draws on the page already begun.
        KelvraCompScheduleUnit::DrawSchedule(Page.Loc, u'P', &canvas, &Page.MeasureCanvas, nullptr, nullptr, widths,
                                             offset, pages, R.BorderAroundSchedule, list, {}, right, bottom, design,
                                             *o.MemberData, &Page.Printer, R.ProgramPath, R.DataPath, *o.SteelProp,
                                             *o.TimberProp, i, client, 1, s, R.Application, R.Screen, printed,
                                             false, owed ? begin : KelvraCompScheduleUnit::TBeginSchedulePage{});
        // Only a schedule that printed, with another still to come, asks for a new page. Without a
        // BeginPage callback the printer turns the page at once, whether or not the next schedule
        // prints anything.
        if (i < schedules && printed) {
            if (Page.BeginPage)
                owed = true; // the next schedule that prints begins it
            else
                Page.Printer.NewPage();
        }
    }
    KelvraCompScheduleUnit::DisposeScheduleData(list);
    return true;
}

void TMemberReportModules::PrintFrameReactions(TReportPage& Page)
{
    const TReportRequest& R = Page.Request;
    // the location it gives back is not used
    PrintLocRec loc = Page.Loc;
    DrawTrussSupportPointsandReactions(Page.Canvas, Page.MeasureCanvas, &Page.Printer, nullptr, *R.SystemData,
                                       R.ClientData, false, R.CalcMarks, R.Application, R.Screen, R.FirstPageOffset,
                                       R.ProgramPath, loc);
}

void TMemberReportModules::PrintFrameSummary(TReportPage& Page)
{
    const TReportRequest& R = Page.Request;
    // every Z plane, each frame followed by the summaries of its marks; the
    // location it gives back is not used
    PrintLocRec loc = Page.Loc;
    PrintTrussSummary(&Page.Printer, nullptr, Page.Printer.GetCanvas(), Page.MeasureCanvas, R.ProgramPath,
                      R.DataPath, R.ClientData, R.FirstPageOffset, *R.SystemData, R.Application, R.Screen,
                      R.CalcMarks, false, true, 0, false, loc, Page.Status);
}

bool TMemberReportModules::PrintCalcSummary(TReportPage& Page)
{
    const TReportRequest& R = Page.Request;
    // Receives a text from the call that is not used here; the returned bool alone decides whether
    // the report goes on.
    QString failed;
    // Missing design settings count as the equation not being in use.
    const bool halfLay = R.DesignSettings && R.DesignSettings->GetUseHalfLayEqn();
    return PrintOutResults_(&Page.Printer, nullptr, &Page.Canvas, Page.MeasureCanvas, true, false, true, true, halfLay,
                            SpecialLoadType, Page.Objects, R.FirstPageOffset, R.SummaryMarks, failed, false);
}

// Prints the calculations of each requested member, one printout per axis. It walks the marks of
// the job file, so the order is the one GetAllMarks gives, not that of CalcMarks. False, from a
// size not found or a printout that failed, stops the whole report.
bool TMemberReportModules::PrintDetailedCalcs(TReportPage& Page, bool AllCombinations)
{
    const TReportRequest& R = Page.Request;
    const TKelvraSystemData& s = *R.SystemData;
    TPrintObjects& o = Page.Objects;
    TKelvracompData& m = *o.MemberData;
    TKelvraCompCalcData& calc = *o.CalcData;
    QStringList marks;
    bool refused = false;
    KelvraCompMemberDataTransfer::GetAllMarks(mct, s.GetLastDataPath(), s.GetLastFileName(), {}, refused, false,
                                              false, s.GetPrintSetInOrder(), nullptr, nullptr, nullptr, nullptr,
                                              &marks, R.DataPath);
    const bool halfLay = R.DesignSettings && R.DesignSettings->GetUseHalfLayEqn();
    const bool defaultLS = R.DesignSettings && R.DesignSettings->GetDefaultDesignLimitState();
    // modules() has already begun the page for the first printout, so only later ones turn to a
    // new page.
    bool first = true;
    for (const QString& mark : marks) {
        // The links below dereference both load sets, so each has to exist before a mark is
        // loaded. They are created only when missing.
        if (!calc.GetGravityDynamicLoadData_())
            calc.GetGravityDynamicLoadData_() = std::make_unique<TDynamicLoadData>();
        if (!calc.GetLateralDynamicLoadData_())
            calc.GetLateralDynamicLoadData_() = std::make_unique<TDynamicLoadData>();
        DynamicLoadDataLink gravity(*calc.GetGravityDynamicLoadData_());
        DynamicLoadDataLink lateral(*calc.GetLateralDynamicLoadData_());
        // A mark that cannot be loaded is skipped and the remaining marks still print.
        if (!m.LoadAMark(mct, s.GetLastDataPath(), s.GetLastFileName(), mark, &gravity, &lateral))
            continue;
        // This test has to come after LoadAMark, because two of its conditions are read from the
        // loaded member.
        if (m.GetAnalyseLoadsOnly() || !m.GetPrintComps() || !R.CalcMarks.contains(mark))
            continue;
        const bool limitState = m.GetDesignInLimitState(defaultLS);
        // Stays false for anything but timber. It keeps the Y-axis printout from being made
        // further down.
        bool manufactured = false;
        // a size the database does not hold would print with the
        // properties of the member before it: the report stops
        if (m.Getmat() == u'T' && o.TimberProp) {
            const TTimberRecord& t = m.GetTimberRecord();
            if (!o.TimberProp->Load(mct, R.DataPath, t.Timber, t.Grade, t.Depth, t.Width, t.NumberOf, limitState)) {
                newkelvrawerr::KELVRAMessageDlg(QStringLiteral("The selected timber \"") + t.Timber +
                                                    QStringLiteral("\" selected for mark ") + mark +
                                                    QStringLiteral(" was not found in the timber database. Please "
                                                                   "check the selection for this mark"),
                                                mtWarning, mbOK, 0, R.Application, R.Screen);
                return false;
            }
            manufactured = o.TimberProp->GetManufactured();
        } else if (m.Getmat() == u'S' && o.SteelProp) {
            TSteelRecord& t = m.GetSteelRecord();
            if (!o.SteelProp->Load(R.DataPath, t.SectionName, t.SectSize, t.SectGrade, t.NumberOf, true)) {
                newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Size ") + t.SectSize + u' ' + t.SectionName +
                                                    QStringLiteral(" selected for mark ") + mark +
                                                    QStringLiteral(" was not found in the steel database. Please "
                                                                   "check the selection for this mark"),
                                                mtWarning, mbOK, 0, R.Application, R.Screen);
                return false;
            }
        }
        // Taken after the database lookup above, so it belongs to this member's size. At most four
        // characters are passed on; a member that is not timber gets "2".
        const QString j2 = m.Getmat() == u'T' && o.TimberProp ? o.TimberProp->GetJ2().left(4) : QStringLiteral("2");
        // Transfers the member's loads into calc for one axis, 1 for X and 2 for Y. The result
        // decides whether that axis is printed; false skips it and is no failure.
        auto transfer = [&](int axis, int stud) {
            return LoadTransfer::TransferLoadToKELVRAdld(mct, axis, limitState, stud, R.Screen, R.Application,
                                                         s.GetLastFileName(), s.GetLastDataPath(), R.DataPath, calc,
                                                         m, j2);
        };
        auto print = [&](LoadAxis axis) {
            if (!first)
                Page.Printer.NewPage();
            first = false;
            // The range 0 to 0 is passed for the critical calculation. With AllCombinations a load
            // set of six combinations gives 1 to 6, and a missing load set gives 1 to 0. Each axis
            // counts its own load set, so this must run after the transfer for that axis.
            int firstComb = 0;
            int lastComb = 0;
            if (AllCombinations) {
                const std::unique_ptr<TDynamicLoadData>& data =
                    axis == LA_Xaxis_ ? calc.GetXDynamicLoadData() : calc.GetYDynamicLoadData();
                firstComb = 1;
                lastComb = data ? data->GetNumOfCombinations(limitState, false) : 0;
            }
            return PrintCalcs(&Page.Printer, nullptr, &Page.Printer.GetCanvas(), Page.MeasureCanvas, firstComb,
                              lastComb, false, true, halfLay, axis, o, R.FirstPageOffset, -1, true, false);
        };
        // A member of an imported frame prints its X axis without a load transfer. For all others
        // the transfer comes first and has to succeed.
        if (!m.GetImportFrame()) {
            if (transfer(1, m.GetCriticalStud())) {
                // calc is shared by all marks, so the case number of an earlier printout is reset
                // before each new one.
                calc.PutXCritCaseNumber(0);
                if (!print(LA_Xaxis_))
                    return false;
            }
        } else {
            calc.PutXCritCaseNumber(0);
            if (!print(LA_Xaxis_))
                return false;
        }
        // The order of the tests matters: a group of studs makes no Y transfer at all, while
        // manufactured timber still has its Y loads transferred into calc and only its printout is
        // left out.
        if (!m.GetDesignGroupOfStuds() && transfer(2, 0) && !manufactured) {
            calc.PutYCritCaseNumber(0);
            if (!print(LA_Yaxis_))
                return false;
        }
    }
    return true;
}

// Prints the same list twice on separate pages; the two calls differ only in their last argument.
// The list is built once and disposed of after the second printing.
void TMemberReportModules::PrintMemberSummary(TReportPage& Page)
{
    const TReportRequest& R = Page.Request;
    TPrintObjects& o = Page.Objects;
    // The set-up needs the design settings by reference. The page has already been begun by then,
    // so nothing is drawn on it.
    if (!R.DesignSettings)
        return;
    KelvraCompSummaryUnit::TMember* list =
        KelvraCompSummaryUnit::SetupSummaryPointers(*R.DesignSettings, *o.CalcData, *o.MemberData, R.DataPath,
                                                    *R.SystemData, &R.CalcMarks, R.Application, R.Screen);
    int offset = R.FirstPageOffset;
    pageLoc(Page.Loc, Page);
    KelvraCompSummaryUnit::PrintOutReactions(&Page.Printer, nullptr, Page.Printer.GetCanvas(), Page.MeasureCanvas,
                                             Page.Loc, u'P', list, R.ClientData, offset, R.ProgramPath,
                                             *R.SystemData, false);
    Page.Printer.NewPage();
    pageLoc(Page.Loc, Page);
    // The first printing received the offset by reference and may have moved it. It is set back,
    // like the location above, so the second starts under the same conditions.
    offset = R.FirstPageOffset;
    KelvraCompSummaryUnit::PrintOutReactions(&Page.Printer, nullptr, Page.Printer.GetCanvas(), Page.MeasureCanvas,
                                             Page.Loc, u'P', list, R.ClientData, offset, R.ProgramPath,
                                             *R.SystemData, true);
    KelvraCompSummaryUnit::DisposeSummaryPointers(list);
}

// ---- page templates

void TReportTemplates::PrintInJob(TKELVRAPrinter& Printer, TKelvraFrontData& Front, const TReportRequest& Request,
                                  bool Extra, bool StartNewJob, bool ShowPageRef)
{
    // Built for this one call over the job's template data. StartNewJob and Extra are passed on in
    // the opposite order to this method's parameters, and both are bools, so a swap would compile
    // unnoticed.
    TKelvraFrontEditBox host(Request.ProgramPath, Request.DataPath, Request.SystemData, &Front, Request.ClientData);
    host.SetShowPageRef(ShowPageRef);
    host.PrintKelvraFrontSelectedPages(Printer, StartNewJob, Extra, Request.FirstPageOffset, QString());
}

void TReportTemplates::PrintTemplatesToAssignedPrinters(TKELVRAPrinter& Printer, TKelvraFrontData& Front,
                                                        const TReportRequest& Request, int Count, bool Extra)
{
    // One edit box serves all templates, addressed by index from 0 to Count - 1. run() calls this
    // only after its own job has ended, since each template goes to a printer of its own.
    TKelvraFrontEditBox host(Request.ProgramPath, Request.DataPath, Request.SystemData, &Front, Request.ClientData);
    host.SetShowPageRef(true);
    for (int i = 0; i < Count; ++i)
        host.PrintTemplateToAssignedPrinter(Printer, Extra, i, Request.FirstPageOffset, QString());
}

// ---- the run

namespace {

// One report from start to end; PrintReport makes a new one for each call. m_jobOpen says whether
// the printer has a document of ours, and m_pageOwed whether the next printing must begin a page
// first. beginPage, endJob and AbortPrinting are what change m_jobOpen, so a job should not be
// begun or ended around them.
class ReportRun {
public:
    ReportRun(KXCanvas* measure, const TReportRequest& r, const TReportServices& s)
        : R(r), m_measureIn(measure), S(s)
    {
    }

    void run();

private:
    bool modules();
    bool module(TReportModule Module, TReportPage& Page);
    // The printer's device mode in the given orientation.
    TDeviceMode modeFor(bool Landscape)
    {
        TDeviceMode mode;
        QString device, driver, port;
        TDeviceMode* current = nullptr;
        // Starting from the printer's current mode keeps its other settings and changes the
        // orientation alone. If the printer gives no mode, a default-constructed one is used.
        if (m_printer->GetPrinter(device, driver, port, &current) && current)
            mode = *current;
        mode.dmOrientation = Landscape ? TDeviceMode::DMORIENT_LANDSCAPE : TDeviceMode::DMORIENT_PORTRAIT;
        return mode;
    }
    // Begins the page the next module prints on: the job's first page, or
    // the page after the last one; landscape when asked, otherwise in the
    // report's own orientation (a module that went on in landscape pages,
    // a wide schedule, leaves the next one a page of that orientation).
    void beginPage(bool Landscape = false)
    {
        // The report's own orientation comes from the page size stored before the job, not from
        // the current page. Asking for landscape can turn a portrait report, but a landscape
        // report has no portrait pages. For example, with 2480 by 3508 stored, a wide schedule
        // gets a landscape page, and the next plain call finds 3508 by 2480 on the printer and
        // goes back to portrait.
        const bool own = m_pageWidth > m_pageHeight;
        const bool landscape = Landscape || own;
        if (!m_jobOpen) {
            // No device mode is needed when the page has the report's own orientation; the job
            // then begins with the printer's settings as they are.
            if (landscape == own) {
                m_printer->BeginDoc();
            } else {
                const TDeviceMode mode = modeFor(landscape);
                m_printer->BeginDocDC(&mode);
            }
            // Set only once the document has begun. If beginning it throws, the flag stays false
            // and run() does not try to abort a job that never started.
            m_jobOpen = true;
        } else if ((m_printer->GetPageWidth() > m_printer->GetPageHeight()) == landscape) {
            m_printer->NewPage();
        } else {
            const TDeviceMode mode = modeFor(landscape);
            m_printer->NewPageDC(&mode);
        }
        // Whoever begins a page settles the debt, so run() does not add an empty page after the
        // modules.
        m_pageOwed = false;
    }
    // A page break: the next page is begun by the module that prints on it.
    void SetNextPage() { m_pageOwed = true; }
    // While the job is open the printer's page number counts; afterwards the number endJob kept
    // does. The hand calculation pages are added on top: 12 printed and 3 by hand give 15.
    int pageTotal() const
    {
        const int pages = m_jobOpen ? m_printer->PageNumber() : m_endedPages;
        return pages + R.HandCalcPages;
    }
    void savePageTotal();
    void endJob()
    {
        if (!m_jobOpen)
            return;
        // The page number is read before EndDoc, while the job is still there to ask. The flag is
        // cleared first as well, so a failure inside EndDoc is not followed by an abort of the
        // same job.
        m_endedPages = m_printer->PageNumber();
        m_jobOpen = false;
        m_printer->EndDoc();
    }
    void AbortPrinting()
    {
        // Does nothing without an open job, for instance when a schedule stops the report before
        // its first page has begun. Clearing the flag before Abort also keeps a second call from
        // aborting again.
        if (!m_jobOpen)
            return;
        m_endedPages = 0;
        m_jobOpen = false;
        m_aborted = true;
        m_printer->Abort();
    }

    // Held by reference, so the request must outlive the run.
    const TReportRequest& R;
    KXCanvas* m_measureIn;
    // A copy, so run() can fill in missing services without changing the caller's set.
    TReportServices S;
    TKELVRAPrinter* m_printer = nullptr;
    TPrintStatus* m_status = nullptr;
    std::unique_ptr<TKelvraFrontData> m_front;
    // Declared before m_ownMeasure, which draws on it. Members are destroyed in reverse order, so
    // the canvas goes before its image.
    QImage m_measureImage;
    std::unique_ptr<KXPainterCanvas> m_ownMeasure;
    KXCanvas* m_measure = nullptr;
    PrintLocRec m_loc;
    // The page size before the job begins. It stays fixed during the run and tells beginPage the
    // report's own orientation.
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    bool m_jobOpen = false;
    // the page the next module prints on is not begun yet
    bool m_pageOwed = false;
    bool m_aborted = false;
    int m_endedPages = 0;
    int m_standard = 0;
    int m_extra = 0;
};

// Stores the total so far in the template data and saves it with the job. run() calls it before
// the standard templates print from that data and again at the end, when all pages are counted. A
// failed save is reported but does not stop the report.
void ReportRun::savePageTotal()
{
    m_front->PutTotalNumberOfPages(QString::number(pageTotal()));
    const TKelvraSystemData& s = *R.SystemData;
    if (!m_front->Save(s.GetLastDataPath(), s.GetLastFileName()))
        newkelvrawerr::KELVRAShowMessage(m_front->lastError(), R.Application, R.Screen);
}

// Calls the printing routine for one enumerator, with a status text for most of them. Only the
// schedule, the calculation summary and the detailed calculations can return false and so stop the
// report; all others count as done whatever they did.
bool ReportRun::module(TReportModule Module, TReportPage& Page)
{
    // Used when the caller brings no member modules of its own. It lives for this one call, so it
    // can keep nothing from one module to the next.
    TMemberReportModules own;
    TMemberReportModules& member = S.MemberModules ? *S.MemberModules : own;
    TReportModulesService& modules = *S.Modules;
    auto status = [&](const char* text, bool clear) {
        if (clear)
            clearLabels(*m_status);
        m_status->WriteLabel(QString::fromLatin1(text), 1);
    };
    switch (Module) {
    case TReportModule::WindLoads: modules.PrintWindLoads(Page); return true;
    case TReportModule::LoadModel: member.PrintLoadModel(Page); return true;
    case TReportModule::MemberSchedule: status("Printing Schedule", false); return member.PrintSchedule(Page);
    case TReportModule::FrameReactions: member.PrintFrameReactions(Page); return true;
    case TReportModule::FrameSummary: member.PrintFrameSummary(Page); return true;
    case TReportModule::CalcSummary:
        status("Printing Calculation Summary", true);
        return member.PrintCalcSummary(Page);
    case TReportModule::CriticalCalcs:
        status("Printing Critical Calculations", true);
        return member.PrintDetailedCalcs(Page, false);
    case TReportModule::AllCalcs:
        status("Printing Critical Calculations", true);
        return member.PrintDetailedCalcs(Page, true);
    case TReportModule::MemberSummary:
        status("Printing Member Reactions", true);
        member.PrintMemberSummary(Page);
        return true;
    case TReportModule::RammedEarth:
        status("Printing VEZEVUVuzoz", false);
        modules.PrintRammedEarthWalls(Page);
        return true;
    case TReportModule::BrickWalls:
        status("Printing DERAZOzarer", false);
        modules.PrintBrickWalls(Page);
        return true;
    case TReportModule::CompositeSlab:
        status("Printing Bondek Slab", false);
        // The slab and the footing schedule are given the whole page as their location before they
        // print.
        pageLoc(Page.Loc, Page);
        modules.PrintCompositeSlab(Page);
        return true;
    case TReportModule::FootingSchedule:
        status("Printing Footing Schedule", false);
        pageLoc(Page.Loc, Page);
        modules.PrintFootingSchedule(Page);
        return true;
    case TReportModule::FootingCalcs:
        status("Printing Footing Calculations", false);
        modules.PrintFootingCalculations(Page);
        return true;
    case TReportModule::Connections:
        status("Printing KELVRAConnection Page", false);
        modules.PrintSteelConnections(Page);
        return true;
    }
    return true;
}

bool ReportRun::modules()
{
    // the member-design group's objects live from the schedule to the
    // member summary
    std::unique_ptr<TKelvracompData> member;
    // The order of these declarations matters little for the release, which is done by hand below,
    // but on an early return they are destroyed in reverse order.
    std::unique_ptr<TKelvraCompCalcData> calc;
    std::unique_ptr<TTimberProp> timber;
    std::unique_ptr<TSteelProp> steel;
    // The loop counts through the enumerator values, so their order is the printing order. A
    // module placed before WindLoads or after Connections would never be reached.
    const int first = static_cast<int>(TReportModule::WindLoads);
    const int last = static_cast<int>(TReportModule::Connections);
    for (int k = first; k <= last; ++k) {
        const auto current = static_cast<TReportModule>(k);
        // Created when the loop passes this enumerator, whether or not the schedule is selected,
        // because the calculations and the member summary dereference them. Those modules
        // therefore have to stay between MemberSchedule and MemberSummary in the enum; elsewhere
        // they would get null pointers.
        if (current == TReportModule::MemberSchedule) {
            member = std::make_unique<TKelvracompData>();
            calc = std::make_unique<TKelvraCompCalcData>();
            timber = std::make_unique<TTimberProp>();
            steel = std::make_unique<TSteelProp>();
        }
        if (R.Selected(current)) {
            KXCanvas& canvas = m_printer->GetCanvas();
            // Set again for every module, since the one before may have left another font on
            // either canvas.
            fontsFromSettings(canvas, *m_measure, *R.SystemData);
            TReportPage page{*m_printer, canvas, *m_measure, m_loc, R, m_pageWidth,
                             m_pageHeight, m_status, {}, true, {}};
            page.Objects = TPrintObjects{member.get(), calc.get(), timber.get(), steel.get(), R.DesignSettings,
                                         R.SystemData, R.ClientData, R.ProgramPath, R.DataPath, R.Application,
                                         R.Screen, m_status};
            // The callback refers to the local page object, so a module must not keep it beyond
            // its call.
            page.BeginPage = [this, &page](bool Landscape) {
                beginPage(Landscape);
                page.PageBegun = true;
            };
            // the member schedule settles its orientation before its page
            // is begun
            if (m_pageOwed) {
                if (current == TReportModule::MemberSchedule)
                    page.PageBegun = false;
                else
                    beginPage();
            }
            if (!module(current, page))
                return false;
            if (!page.PageBegun)
                beginPage();
            // a page break follows when a later module prints; the frame
            // reaction report always ends its page and never counts as a
            // later module
            bool later = current == TReportModule::FrameReactions;
            // With the member summary and the brick walls selected, the scan from the summary
            // finds the walls and asks for a break. With nothing selected after it, no break
            // follows and the report does not end in an empty page.
            for (int j = k + 1; j <= last && !later; ++j)
                later = static_cast<TReportModule>(j) != TReportModule::FrameReactions &&
                        R.Selected(static_cast<TReportModule>(j));
            if (later)
                SetNextPage();
        }
        // Released as soon as the last module that uses them has had its turn, selected or not.
        // The page that held plain pointers to them is already gone here.
        if (current == TReportModule::MemberSummary) {
            steel.reset();
            timber.reset();
            calc.reset();
            member.reset();
        }
    }
    return true;
}

// The order of the steps is fixed: output file and printer before the job, data files decrypted
// before the modules read them, extra templates before the page total and standard templates after
// it. Templates for assigned printers come last, when the report's own job has ended.
void ReportRun::run()
{
    const TKelvraSystemData& s = *R.SystemData;
    const QString jobPath = s.GetLastDataPath();
    const QString jobName = s.GetLastFileName();
    m_front = std::make_unique<TKelvraFrontData>();
    m_front->Load(jobPath, jobName);
    m_standard = m_front->GetNumberOfTemplatesToPrint();
    m_extra = m_front->GetNumberOfExtraTemplatesToPrint();
    const bool anyModule = R.AnyModule();
    // Leaves before the user is asked for a file and before the printer is touched.
    if (m_standard == 0 && m_extra == 0 && !anyModule)
        return;

    // The default services are locals of this method, and S and m_status go on pointing at them.
    // They are valid only until run() returns, so nothing may use them afterwards.
    TEngineeringReportModules engineering;
    if (!S.Modules)
        S.Modules = &engineering;
    TReportTemplates templates;
    if (!S.Templates)
        S.Templates = &templates;
    DialogStatus dialogStatus;
    m_status = S.Status ? S.Status : &dialogStatus;
    m_printer = S.Printer ? S.Printer : KELVRAPrinter();
    TKELVRAPrinter& printer = *m_printer;

    // a report to PDF is written by the printer object into the file the
    // user names
    const QString previousPDF = printer.PDFFileName();
    if (!R.ToPrinter) {
        QString file;
        // With a file chooser installed the user names the file, and an empty answer ends the run
        // below with nothing printed.
        if (TakeoffDialogServices::fileChooser()) {
            file = ChoosePrintoutFile(jobPath, jobName, QStringLiteral("Report"));
        } else {
            // a host without a file dialog of ours: the report's own name
            // beside the job
            const QString name = (jobName.trimmed() + QStringLiteral(" Report")).trimmed() + QStringLiteral(".pdf");
            // The outer trim in the name above covers an unnamed job: "House" gives "House
            // Report.pdf", while an empty name gives "Report.pdf" without a leading blank.
            QString error;
            if (!SuitePaths::resolveInside(jobPath, name, &file, &error)) {
                newkelvrawerr::KELVRAShowMessage(error, R.Application, R.Screen);
                return;
            }
        }
        if (file.isEmpty())
            return;
        printer.SetPDFFileName(file);
    }
    // The printer object outlives this report, so its former PDF file name is put back on every
    // way out of run(), after the job has been ended or aborted.
    struct RestorePDF {
        TKELVRAPrinter& p;
        QString name;
        ~RestorePDF() { p.SetPDFFileName(name); }
    } restorePDF{printer, previousPDF};

    // Assigned printers apply only to a report on paper. A PDF report always takes its templates
    // into the same document.
    const bool assigned = R.ToPrinter && R.StandardFormsToAssignedPrinters;
    const bool templatesInJob = !assigned && (m_standard > 0 || m_extra > 0);
    // True while the three data files are decrypted for this run, that is, while finish still has
    // to encrypt them again.
    bool scrambled = false;
    bool statusShown = false;
    // Called inside the guarded part and again after it, so the files are also encrypted when a
    // module or the printer fails. The flag lets the second call do nothing.
    auto finish = [&] {
        if (scrambled) {
            KelvraCompTimber::EncryptTimberDataFile(R.DataPath);
            KelvraCompConnection::EncryptConnectionFile(R.DataPath);
            KelvraCompShortcutnotes::EncryptNoteFile(R.DataPath);
            scrambled = false;
        }
    };
    // Follows the same pattern: the window is closed once, however many of the ways out call this.
    auto closeStatus = [&] {
        if (statusShown) {
            statusShown = false;
            m_status->Close();
        }
    };

    const bool ok = PrintGuarded([&] {
        // the printer is settled before the job: the default one (a PDF
        // file takes the document with its page set-up)
        if (R.ToPrinter && printer.GetPrinters().size() > 0)
            printer.SetPrinterIndex(-1);
        else
            printer.GetPrinterIndex();
        printer.SetTitle(QStringLiteral("Report"));
        if (anyModule || templatesInJob) {
            // Read before any page begins, as a landscape schedule would change what the printer
            // answers. With templates for assigned printers alone there is no job of ours and the
            // sizes are not needed.
            m_pageWidth = printer.GetPageWidth();
            m_pageHeight = printer.GetPageHeight();
        }
        // the first module begins the job on its first page (the member
        // schedule in its own orientation); extra and standard templates
        // without a module share one job
        if (anyModule)
            m_pageOwed = true;
        else if (templatesInJob)
            beginPage();
        KXCanvas& canvas = printer.GetCanvas();
        if (m_measureIn) {
            m_measure = m_measureIn;
        } else {
            // The image takes the printer's resolution so that text measures as it prints: 600 dpi
            // becomes 23622 dots per metre. Its 8 by 8 size does not matter, since nothing on it
            // is shown.
            const int dpi = canvas.logicalDpiY();
            m_measureImage = QImage(8, 8, QImage::Format_RGB32);
            m_measureImage.setDotsPerMeterX(qRound(dpi / 0.0254));
            m_measureImage.setDotsPerMeterY(qRound(dpi / 0.0254));
            m_ownMeasure = std::make_unique<KXPainterCanvas>(&m_measureImage);
            m_measure = m_ownMeasure.get();
        }

        m_status->Create(false, false);
        m_status->Show();
        statusShown = true;
        clearLabels(*m_status);
        KelvraCompTimber::DeencryptTimberDataFile(R.DataPath);
        KelvraCompConnection::DeencryptConnectionFile(R.DataPath);
        KelvraCompShortcutnotes::DeencryptNoteFile(R.DataPath);
        // Set after all three calls, so finish encrypts only when the three files have been
        // through decryption.
        scrambled = true;
        m_status->WriteLabel(QStringLiteral("Printing"), 1);

        // The pages printed so far are given up, no templates are added and no page total is
        // saved. The return leaves only the guarded part, so finish below still encrypts the data
        // files.
        if (anyModule && !modules()) {
            AbortPrinting();
            closeStatus();
            return;
        }
        // a break after the last module (the frame reaction report's)
        // stands
        if (m_pageOwed)
            beginPage();

        if (templatesInJob) {
            // Tells whether the current page is already used. In a job of templates alone the
            // first page was begun above, so the first set goes on it and only the second set
            // begins another.
            bool printed = anyModule;
            if (m_extra > 0) {
                if (printed)
                    beginPage();
                S.Templates->PrintInJob(printer, *m_front, R, true, false, true);
                printed = true;
            }
            // Counts the modules and extra templates but not the standard ones still to come,
            // which print from the data updated here.
            savePageTotal();
            if (m_standard > 0) {
                if (printed)
                    beginPage();
                S.Templates->PrintInJob(printer, *m_front, R, false, false, false);
            }
        }

        finish();
        endJob();
        // Comes after endJob because these templates go to other printers and are not part of the
        // report's document.
        if (assigned && m_extra > 0)
            S.Templates->PrintTemplatesToAssignedPrinters(printer, *m_front, R, m_extra, true);
        // The job is closed by now, so the total uses the count endJob kept. Without any job of
        // ours it is the number of hand calculation pages alone.
        savePageTotal();
        if (assigned && m_standard > 0)
            S.Templates->PrintTemplatesToAssignedPrinters(printer, *m_front, R, m_standard, false);
    });
    if (!ok && m_jobOpen) {
        // a printer failure: the job's pages are not kept
        try {
            // Aborting can itself fail on a broken printer. That failure is dropped so that the
            // data files are still encrypted and the status window is still closed below.
            AbortPrinting();
        } catch (const EPrinter&) {
        }
    }
    finish();
    closeStatus();
}

} // namespace

void PrintReport(KXCanvas* MeasureCanvas, const TReportRequest& Request, const TReportServices& Services)
{
    // run() dereferences the system data from its first line on, so a request without it prints
    // nothing.
    if (!Request.SystemData)
        return;
    ReportRun run(MeasureCanvas, Request, Services);
    run.run();
}

} // namespace KelvraCompPrintUnit
