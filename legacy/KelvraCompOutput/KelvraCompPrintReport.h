#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"
#include "core/load/Kelvraatyp.h"
#include "legacy/KelvraCompOutput/KelvraCompPrintUnit.h"

#include <QString>
#include <QStringList>

#include <functional>

class KXCanvas;
class TClientData;
class TKELVRAPrinter;
class TKelvraFrontData;
class TKelvraSystemData;
class TSystemData;

// The whole report of a member-design job: every module the user chose,
// in a fixed order, as one print job on the printer or into one PDF file,
// followed by the job's page templates.
namespace KelvraCompPrintUnit {

// The modules of a report, in the order they print.
enum class TReportModule {
    WindLoads = 1,
    LoadModel,
    MemberSchedule,
    FrameReactions,
    FrameSummary,
    CalcSummary,
    CriticalCalcs,
    AllCalcs,
    MemberSummary,
    RammedEarth,
    BrickWalls,
    CompositeSlab,
    FootingSchedule,
    FootingCalcs,
    Connections
};

// The name of a module in messages ("Wind load", "Steel connection" ...).
QString ReportModuleName(TReportModule Module);

// What the user asked to print.
struct TReportRequest {
    QStringList ScheduleMarks; // "~" entries name ancillary members
    QStringList CalcMarks;
    QStringList SummaryMarks;
    TSystemData* DesignSettings = nullptr;
    TKelvraSystemData* SystemData = nullptr;
    TClientData* ClientData = nullptr;
    QString ProgramPath; // ends with a separator
    QString DataPath;    // ends with a separator
    int FirstPageOffset = 0;
    int HandCalcPages = 0;
    bool ToPrinter = true;
    bool StandardFormsToAssignedPrinters = false;

    bool WindLoads = false;
    bool LoadModel = false;
    bool MemberSchedule = false;
    bool FrameSummary = false;
    bool FrameReactions = false;
    bool CalcSummary = false;
    bool CriticalCalcs = false;
    bool AllCalcs = false;
    bool MemberSummary = false;
    bool FootingSchedule = false;
    bool FootingCalcs = false;
    bool BrickWalls = false;
    bool CompositeSlab = false;
    bool RammedEarth = false;
    bool Connections = false;
    bool BorderAroundSchedule = false;

    TKelvraApplication* Application = nullptr;
    const TKelvraScreen* Screen = nullptr;

    bool Selected(TReportModule Module) const;
    // Any module but the frame reaction report, which only goes with the
    // frame summary.
    bool AnyModule() const;
};

// The running report as a module sees it: the printer with its document
// open, its canvas, the measuring canvas (fonts set from the settings'
// print font), the shared print location and, for the member-design
// modules, the member, calculation, timber and steel objects.
//
// A module's page is begun for it, but for the member schedule's, whose
// orientation the schedule settles first: PageBegun is then false and the
// schedule begins its page with BeginPage before it draws. A page the
// module leaves unbegun is begun after it, so every module keeps a page.
struct TReportPage {
    TKELVRAPrinter& Printer;
    KXCanvas& Canvas;
    KXCanvas& MeasureCanvas;
    PrintLocRec& Loc;
    const TReportRequest& Request;
    int PageWidth = 0;
    int PageHeight = 0;
    TPrintStatus* Status = nullptr;
    TPrintObjects Objects;
    bool PageBegun = true;
    // Begins the next page of the report (the job's first page when none is
    // begun yet): landscape when asked, otherwise in the report's own
    // orientation. PageBegun is true afterwards.
    std::function<void(bool Landscape)> BeginPage;
};

// The printouts of the engineering modules (wind, walls, slab, footings,
// connections). This default prints nothing and says that the module's
// printout is not available yet.
class TReportModulesService {
public:
    virtual ~TReportModulesService() = default;
    virtual void PrintWindLoads(TReportPage& Page);
    virtual void PrintRammedEarthWalls(TReportPage& Page);
    virtual void PrintBrickWalls(TReportPage& Page);
    virtual void PrintCompositeSlab(TReportPage& Page);
    virtual void PrintFootingSchedule(TReportPage& Page);
    virtual void PrintFootingCalculations(TReportPage& Page);
    virtual void PrintSteelConnections(TReportPage& Page);

    // "<module name> printout is not available yet."
    static QString NotAvailableMessage(TReportModule Module);

protected:
    static void NotAvailable(const TReportPage& Page, TReportModule Module);
};

// The engineering modules of this library bound to the report.
class TEngineeringReportModules : public TReportModulesService {
public:
    void PrintWindLoads(TReportPage& Page) override;
    void PrintRammedEarthWalls(TReportPage& Page) override;
    void PrintBrickWalls(TReportPage& Page) override;
    void PrintCompositeSlab(TReportPage& Page) override;
    void PrintFootingSchedule(TReportPage& Page) override;
    void PrintFootingCalculations(TReportPage& Page) override;
    void PrintSteelConnections(TReportPage& Page) override;
};

// The member-design modules (load model to member summary). False from
// the schedule, the calculation summary or the detailed calculations stops
// the report.
class TMemberReportModules {
public:
    virtual ~TMemberReportModules() = default;
    virtual void PrintLoadModel(TReportPage& Page);
    virtual bool PrintSchedule(TReportPage& Page);
    virtual void PrintFrameReactions(TReportPage& Page);
    virtual void PrintFrameSummary(TReportPage& Page);
    virtual bool PrintCalcSummary(TReportPage& Page);
    // Per mark and axis: the critical combination, or every one.
    virtual bool PrintDetailedCalcs(TReportPage& Page, bool AllCombinations);
    virtual void PrintMemberSummary(TReportPage& Page);
};

// The job's page templates: printed in the report's job, or each as a job
// of its own on the printer its layout names.
class TReportTemplates {
public:
    virtual ~TReportTemplates() = default;
    // The extra (job folder) or standard (database folder) templates on
    // the report's printer; with StartNewJob in a job of their own.
    virtual void PrintInJob(TKELVRAPrinter& Printer, TKelvraFrontData& Front, const TReportRequest& Request,
                            bool Extra, bool StartNewJob, bool ShowPageRef);
    virtual void PrintTemplatesToAssignedPrinters(TKELVRAPrinter& Printer, TKelvraFrontData& Front,
                                                  const TReportRequest& Request, int Count, bool Extra);
};

// The services a report runs with; none of them owned. Missing ones take
// the library's own (the engineering modules bound, the status window of
// the dialogs, the program-wide printer).
struct TReportServices {
    TKELVRAPrinter* Printer = nullptr;
    TReportModulesService* Modules = nullptr;
    TMemberReportModules* MemberModules = nullptr;
    TReportTemplates* Templates = nullptr;
    TPrintStatus* Status = nullptr;
};

// Prints the report. MeasureCanvas (may be none: one of the printer's
// resolution is made) measures text before it is printed. Nothing happens,
// and no status window shows, without a module or a template. Printing to
// PDF asks for the file ("<job> Report.pdf" beside the job at first); a
// cancelled choice prints nothing.
void PrintReport(KXCanvas* MeasureCanvas, const TReportRequest& Request, const TReportServices& Services = {});

} // namespace KelvraCompPrintUnit
