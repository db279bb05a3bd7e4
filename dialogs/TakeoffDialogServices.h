#pragma once

#include "engine/driver/MemberCalculation.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;
class TTakeoffSystemdata;

// What the takeoff window hands the dialogs of the other subsystems: its
// folders, the job and the settings it owns.
struct TakeoffDialogContext {
    QString SystemPath;
    QString DataBaseSystemPath;
    QString OrigionalDataBaseSystemPath;
    QString FPath;   // the current job's folder
    QString FName;   // and its name
    TLumoraSystemData* SystemData = nullptr;
    TLumoraClientdata* ClientData = nullptr;
    TTakeoffData* TakeoffData = nullptr;
    TTakeoffSystemdata* TakeoffSettings = nullptr;
    // the window's printer object, set for the dialogs that print (none:
    // the program-wide one as it is)
    TKELVRAPrinter* Printer = nullptr;
    int CurrentFloor = 1;
    // the member model list of the job's country: per model its nine
    // master marks (comma-separated), description, picture and location
    QStringList ModelMarks;
    QStringList ModelDescriptions;
    QStringList ModelPictures;
    QStringList ModelLocations;
    // the installation's values (Installation.ini)
    int VanrUserID = 0;
    bool UseInVantreesOffice = false;
};

// The dialogs of other subsystems reach the takeoff window through one
// replaceable service per subsystem, named after its operations. Each
// default says the dialog is not available yet, changes nothing and gives
// the answer of a cancelled dialog. Tests install scripted services; the
// subsystems install theirs when they exist.

// Element dialogs.
class TakeoffElementDialogs {
public:
    virtual ~TakeoffElementDialogs() = default;
    // Number of floors and floor labels; true on OK.
    virtual bool ShowNumberOfFloorsDlg(const TakeoffDialogContext& Context);
    // Line colour, style and thickness of the plan elements; true on OK.
    virtual bool ShowLineSetupDlg(const TakeoffDialogContext& Context);
    // The wall types editor (the default wall types when DefaultWalls).
    virtual bool ShowSetWallTypesDlg(const TakeoffDialogContext& Context, bool DefaultWalls);
    // The wall type to draw with, picked at Position; empty when none.
    virtual QString ShowSelectWallDlg(const TakeoffDialogContext& Context, bool External, QPoint Position);
};

// Job, client and system dialogs.
class TakeoffJobDialogs {
public:
    virtual ~TakeoffJobDialogs() = default;
    // "Client Details" of a new job (NewJob; on OK the dialog has made the
    // job current and saved its header) or of the current one; true on OK.
    virtual bool ShowClientDataDlg(const TakeoffDialogContext& Context, bool NewJob);
    virtual void ShowAboutDlg();
    virtual bool ShowUserDetailsDlg(const TakeoffDialogContext& Context);
    virtual bool ShowLoadsDlg(const TakeoffDialogContext& Context);
    // "System Data": database folder, printing, autosave; true on OK.
    virtual bool ShowSystemDataDlg(const TakeoffDialogContext& Context);
    // The members whose timber has an updated replacement, and whether to
    // take the replacements; true to take them.
    // The list holds the decisions on true; the job applies it so.
    virtual bool ShowUpdatedTimberDlg(TUpDatedTimberRecordArray& List, const QString& SystemPath,
                                      MaterialCodeTypeSet MaterialCodeType,
                                      const TLumoraSystemData* LumoraSystemData);
    // The update check: unless Forced, only when the last check is Days or
    // more days old. Without the service a forced check says it is missing.
    virtual void CheckForUpdates(const TakeoffDialogContext& Context, bool Forced, int Days);
    // Whether the service is there: the new-job loop gives up without it.
    virtual bool Available() const { return false; }
};

// Order and schedule dialogs.
class TakeoffOrderDialogs {
public:
    virtual ~TakeoffOrderDialogs() = default;
    virtual bool ShowScheduleDlg(const TakeoffDialogContext& Context, bool ShowActualLength);
    // What the schedule viewer notes of any job it shows and closes, put
    // into Job (a copy of the context's job) so that the job before and
    // after the viewer can be compared for the user's changes alone. The
    // default notes nothing.
    virtual void NoteScheduleViewerRecords(const TakeoffDialogContext& Context, TTakeoffData& Job);
    virtual bool ShowA3Dlg(const TakeoffDialogContext& Context);
    virtual bool ShowAdditionalItemsDlg(const TakeoffDialogContext& Context);
    virtual bool ShowSetDisplayOrderDlg(const TakeoffDialogContext& Context);
    // The job's total order cost of all levels ($); none while the order
    // schedule is not there.
    virtual std::optional<double> GetOverAllCost(const TakeoffDialogContext& Context);
};

// Design program.
class TDesignData;
class TKelvraCompCalcData;
class TKelvracompData;
class TKXImageInput;

// The status texts of a designed member, as the element dialogs show them.
struct DesignStatusLabels {
    QString Status;   // "OK TO USE", "NOT SUITABLE" or "NOT CALCULATED"
    bool StatusOK = false;
    QString Load;     // the capacity used, or the failure
    QString Extra;    // the maximum deflection
};

// A span set of a floor beam or lintel: the reactions of the members it
// carries ("~"-separated groups of location and one value per load case,
// their headings and factors) and its bearings; what it passes on: one
// word per load case of its support reactions, with headings and factors.
struct BeamSpanSetInputs {
    QString AppliedLoads;
    QString AppliedHeadings;
    QString AppliedFactors;
    int EndBearing = 0;
    int InternalBearing = 0;
    bool UseEuroCode = false;
    // keeps what the calculation worked with (the member's factors, load
    // data and strengths) for the checks that follow it; none: not kept
    TKelvraCompCalcData* CalcData = nullptr;
};
struct BeamSpanSetResults {
    QString Reactions;
    QString Headings;
    QString Factors;
    bool TooManyCombinations = false;
};

class TakeoffDesignServices {
public:
    virtual ~TakeoffDesignServices() = default;
    virtual bool ShowSetTimberCostsDlg(const TakeoffDialogContext& Context);
    virtual bool ShowUserDefinedTimberListDlg(const TakeoffDialogContext& Context);

    // The design program's mark calculation as the element dialogs use it.
    // Each default says it is missing, calculates nothing and gives false;
    // status labels then read "NOT CALCULATED".
    virtual bool LoadMasterMark(const TakeoffDialogContext& Context, TDesignData& DesignData, const QString& Mark,
                                TKelvracompData& KelvracompData, bool DefaultData);
    virtual bool VanrCalculateMark(const TakeoffDialogContext& Context, TDesignData& DesignData,
                                   TKelvracompData& KelvracompData, bool UseEuroCode, int MinimumEndBearing);
    virtual bool CalculateCurrentMember(const TakeoffDialogContext& Context, TDesignData& DesignData,
                                        TKelvracompData& KelvracompData, DesignStatusLabels& Labels);
    // The current mark as a span set of a floor beam or lintel.
    virtual bool CalculateBeamSpanSet(const TakeoffDialogContext& Context, TDesignData& DesignData,
                                      TKelvracompData& KelvracompData, const BeamSpanSetInputs& In,
                                      DesignStatusLabels& Labels, BeamSpanSetResults& Out);
    // What the results view of the current mark adds to the loads of every
    // combination it calculates again: the reactions the last calculation
    // of the mark took from other members (In: those the dialog gave it;
    // empty for a member that carries none) and from the marks it names.
    // The default adds nothing.
    virtual MemberCalculation::CalculateOptions DetailedCalcsOptions(const TakeoffDialogContext& Context,
                                                                     const TDesignData& DesignData,
                                                                     const BeamSpanSetInputs& In);
    virtual void SetDesignStatusLabels(const TDesignData& DesignData, DesignStatusLabels& Labels);
    // The deflection line of the calculated mark, each combination's
    // deflection named by the load duration of that combination in the
    // member model the mark was calculated with.
    virtual QString GetMaxDeflectionString(const TDesignData& DesignData, const TKelvracompData& KelvracompData);
    // Fills the picture panel's fields from the mark and its member model.
    virtual bool SetImageInputFromDesignData(TKXImageInput& Panel, TDesignData& DesignData,
                                             TKelvracompData& KelvracompData, bool SpacingEditable);
};

// Launcher.
class TakeoffLauncherServices {
public:
    virtual ~TakeoffLauncherServices() = default;
    virtual bool ShowPrintReportDlg(const TakeoffDialogContext& Context, bool NewJob);
};

// I-joist details program.
class TakeoffJoistDetailsServices {
public:
    virtual ~TakeoffJoistDetailsServices() = default;
    // Prints the connection details chosen for the job (its ".WPZ").
    virtual bool PrintSelectedSchedule(const TakeoffDialogContext& Context);
};

// The file dialogs of the window's job commands.
class TakeoffFileChooser {
public:
    virtual ~TakeoffFileChooser() = default;
    // A ".TCT" to open, starting in InitialFolder; empty when cancelled.
    virtual QString OpenJobFile(const QString& InitialFolder) = 0;
    // A ".TCT" to save to (overwriting asked); empty when cancelled.
    virtual QString SaveJobFile(const QString& InitialFolder, const QString& InitialName) = 0;
    // A drawing to save to with the file filter Filter (e.g. "*.DXF");
    // empty when cancelled. Choosers without it cancel.
    virtual QString SaveDrawingFile(const QString& InitialFolder, const QString& InitialName, const QString& Filter)
    {
        Q_UNUSED(InitialFolder);
        Q_UNUSED(InitialName);
        Q_UNUSED(Filter);
        return {};
    }
};

// The services in force; each getter gives the default when none is
// installed. Installing (not owned; nullptr for the default) gives back
// the previous one.
namespace TakeoffDialogServices {

TakeoffElementDialogs& elementDialogs();
TakeoffJobDialogs& jobDialogs();
TakeoffOrderDialogs& orderDialogs();
TakeoffDesignServices& designServices();
TakeoffLauncherServices& launcherServices();
TakeoffJoistDetailsServices& joistDetailsServices();
// No default: without a chooser every file dialog counts as cancelled.
TakeoffFileChooser* fileChooser();

TakeoffElementDialogs* install(TakeoffElementDialogs* service);
TakeoffJobDialogs* install(TakeoffJobDialogs* service);
TakeoffOrderDialogs* install(TakeoffOrderDialogs* service);
TakeoffDesignServices* install(TakeoffDesignServices* service);
TakeoffLauncherServices* install(TakeoffLauncherServices* service);
TakeoffJoistDetailsServices* install(TakeoffJoistDetailsServices* service);
TakeoffFileChooser* install(TakeoffFileChooser* service);

// The text a missing dialog shows.
QString NotAvailableMessage(const QString& Operation);

} // namespace TakeoffDialogServices
