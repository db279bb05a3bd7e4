#pragma once

#include "core/files/KXFont.h"
#include "model/jobs/LumoraProgramConstants.h"
#include "dialogs/TakeoffDialogServices.h"

#include <QList>
#include <QString>

#include <optional>

class TakeoffJobSession;

// What the plan view is drawn with, handed to the dialogs that lay out or
// design members on it.
struct TakeoffPlanGeometry {
    int ScreenOffsetDist = 0;
    double ZoomFactor = 1.0;
    int BasePlanWidth = 0;
    int BasePlanHeight = 0;
};

// What the settings, floor and cost commands need of the window they run
// in. The window implements it; tests record the calls.
class TakeoffSettingsHost {
public:
    virtual ~TakeoffSettingsHost() = default;
    virtual int CurrentFloor() const = 0;
    virtual TakeoffPlanGeometry PlanGeometry() const = 0;
    // Draws the plan again.
    virtual void Repaint() = 0;
    // The floor selector's range follows the job's number of floors.
    virtual void SetFloorSelectRange() = 0;
    virtual void UpdateCostLabel() = 0;
    // Starts, restarts or stops the autosave timer by the suite settings.
    virtual void SetupAutoSaveTimer() = 0;
    virtual void RebuildMemberSchedule(bool StorePenetrationFlag) = 0;
    // The plan scale and every floor's screen points worked out again.
    virtual void RecalculateScreenCoordinates() = 0;
    // The hourglass cursor on (true) or back to normal (false).
    virtual void SetBusyCursor(bool Busy) = 0;
    virtual void CloseSnapAssistant(bool EndOperation) = 0;
    // Undo is offered exactly while the undo store holds an earlier state.
    virtual void UpdateUndoMenu() = 0;
};

// The dialog operations these commands need beyond the window's dialog
// services. Each default says the dialog is not available, changes
// nothing and gives the answer of a cancelled dialog; the recalculating
// ones give the failure text instead of showing it, so that the caller can
// report the schedule first.
class TakeoffSettingsDialogs {
public:
    virtual ~TakeoffSettingsDialogs() = default;
    // The font dialog, starting at Initial; the font chosen, none when
    // cancelled.
    virtual std::optional<KXFont> ChooseFont(const KXFont& Initial);
    // Bracket cost profiles; true on OK.
    virtual bool ShowSetCostsDlg(const TakeoffDialogContext& Context);
    // Copies elements of other floors to TargetFloor; true on OK.
    virtual bool ShowCopyFloorDataDlg(const TakeoffDialogContext& Context, int TargetFloor);

    // The recalculation modes: the dialog designs the member without being
    // shown and stores the result in the job. No value when it ran; the
    // failure text when it could not.
    virtual std::optional<QString> RecalculateJoistArea(const TakeoffDialogContext& Context,
                                                        const TakeoffPlanGeometry& Geometry, int LineMark, int Floor);
    // A lintel (Lintel true) or a floor beam, the model positioned on it.
    virtual std::optional<QString> RecalculateBeamOrLintel(const TakeoffDialogContext& Context, int SearchMark,
                                                           int Floor, bool Lintel);
    virtual std::optional<QString> RecalculateInternalBearer(const TakeoffDialogContext& Context, int SearchMark,
                                                             int Floor);
    virtual std::optional<QString> RecalculateExternalBoundary(const TakeoffDialogContext& Context, int SearchMark,
                                                               int Floor);

    // The floor dynamics information of item 0 (AS 1684) or 1 (modified
    // Eurocode), shown modally.
    virtual void ShowFloorDynamicInfo(int Item);
};

namespace TakeoffSettingsDialogServices {
// The service in force (the default when none is installed). Installing
// (not owned; nullptr for the default) gives back the previous one.
TakeoffSettingsDialogs& dialogs();
TakeoffSettingsDialogs* install(TakeoffSettingsDialogs* service);
} // namespace TakeoffSettingsDialogServices

// The handlers of the System and Floor Level menus, of the default-loads
// and additional-items items, and of the floor dynamics, Reset Costs and
// Re-Calculate controls. Each runs as one command for the autosave, opens
// its dialog on the session's objects and brings the window up to date
// through the host.
class TakeoffSettingsCommands {
public:
    TakeoffSettingsCommands(TakeoffJobSession& Session, TakeoffSettingsHost& Host);

    void SystemValues1Click();
    void PrinterFont1Click();
    void UserDetails1Click();
    void LineSetup1Click();
    void DefineWalls1Click();
    void DefineDefaultWalls1Click();
    void SetdisplayOrderofWalls1Click();
    void SetTimberCosts1Click();
    void SetAvaliableListOfTimbers1Click();
    void SetCostsOfBrackets1Click();
    void SetNumberofFloors1Click();
    void CopyFloorData1Click();
    void SetDefaultLoads1Click();
    void AdditionalItems1Click();
    // The user picked Item of the floor dynamics list (never run when a job
    // sets the list).
    void FloorDynamicsSelectChange(int Item);
    void ResetCostsBtnClick();
    void RefreshBtnClick();

    // The text Re-Calculate reports for a member schedule.
    static QString RecalculationReport(const QList<TSchedulePointer>& Schedule);

private:
    TakeoffDialogContext context() const;
    // Designs every member of the job again; the failure text of the step
    // that could not run.
    std::optional<QString> recalculateAll();
    std::optional<QString> recalculateFloor(int Floor);
    void resetSavedCostFile(bool Timber);

    TakeoffJobSession& m_session;
    TakeoffSettingsHost& m_host;
};
