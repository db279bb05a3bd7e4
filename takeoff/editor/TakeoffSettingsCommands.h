#pragma once

#include "model/jobs/LumoraProgramConstants.h"
#include "dialogs/TakeoffSettingsDialogServices.h"

#include <QList>
#include <QString>

#include <optional>

class TakeoffJobSession;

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
    // The member schedule and the cost label after a cost window closed.
    void refreshCosts();

    TakeoffJobSession& m_session;
    TakeoffSettingsHost& m_host;
};
