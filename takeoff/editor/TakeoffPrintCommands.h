#pragma once

#include <QString>

#include <optional>

class KXCanvas;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;
class TTakeoffSystemdata;

// What the print commands need of the main window: the job and settings,
// the hidden measuring canvas, the printer object, the current floor, the
// status window and the plan view.
class TakeoffPrintHost {
public:
    virtual ~TakeoffPrintHost() = default;

    virtual QString systemPath() const = 0;
    virtual TTakeoffData& job() = 0;
    virtual TLumoraSystemData& settings() = 0;
    virtual TTakeoffSystemdata& takeoffSettings() = 0;
    virtual TLumoraClientdata& client() = 0;
    // The hidden image the printouts measure texts on.
    virtual KXCanvas& measureCanvas() = 0;
    // The program-wide printer object.
    virtual TKELVRAPrinter& printer() = 0;
    virtual int currentFloor() const = 0;
    // The check state of "Show Actual Length".
    virtual bool showActualLength() const = 0;

    // The status window without a Cancel button.
    virtual void showStatus(const QString& caption) = 0;
    virtual void statusLine(const QString& text) = 0;
    virtual void freeStatus() = 0;

    // The plan view's scale and the current floor's screen points worked
    // out for the screen again after a plan went to the printer.
    virtual void restoreScreenScale() = 0;
    // Zoom to the extents, repainting or not.
    virtual void zoomToExtents(bool repaint) = 0;
    virtual void repaintPlan() = 0;
    // Ends any drawing operation of the plan editor.
    virtual void closeSnapAssistant() = 0;
    // The save dialog of the drawing (filter "*.DXF"): the name chosen, or
    // none when cancelled.
    virtual std::optional<QString> chooseDXFFile(const QString& folder, const QString& presetName) = 0;
};

// The system print dialog, opened on the printer named; gives the name of
// the printer chosen, none when cancelled. The default has no dialog and
// never chooses.
class PrinterDialogService {
public:
    virtual ~PrinterDialogService() = default;
    virtual std::optional<QString> choosePrinter(const QString& current);
};

// The Print menu, Save As DXF and the print flags of the plan's popup
// menus. Every command ends the document it began and frees the status
// window, whatever the printout did.
class TakeoffPrintCommands {
public:
    enum class Plan { Joist, Beam, FloorSheet, Service };

    TakeoffPrintCommands(TakeoffPrintHost& Host, PrinterDialogService& Dialogs);

    static inline const QString NoFloorSheets = QStringLiteral("There is no floor sheets to print.");
    static inline const QString NoServices = QStringLiteral("No services have been entered.");
    static inline const QString NoSchedule = QStringLiteral("Unable to generate schedule.");
    static inline const QString NothingToPrint = QStringLiteral("There is nothing to print.");
    static inline const QString NoReactions = QStringLiteral("There are no members with reactions to print.");

    // One plan of the current floor.
    void PrintPlan(Plan Kind);
    // The member schedule of the current floor.
    void PrintMemberSchedule();
    // The order schedules of the levels as one print job; a level the print
    // check refuses is skipped; nothing printed aborts the job.
    void PrintOrderSchedules(int FirstLevel, int LastLevel);
    void PrintOrderScheduleCurrentLevel();
    void PrintOrderScheduleAllLevels();
    // The service notes of every floor that has services.
    void PrintServiceSchedule();
    // Every plan and schedule of the current floor or of all floors.
    void PrintAll(bool AllLevels);
    // The member reaction summary.
    void PrintReactionSummary();
    // The printer of A4 pages and the site-issue (A3) plan printer.
    void ChooseA4Printer();
    void ChooseSiteIssuePrinter();
    // Every floor's plans and the schedules into one drawing.
    void SaveAsDXF();

    // The popup flags: a dimension line shown on the beam or joist plan
    // becomes the opposite of the item's check state; false when the line
    // is not on the current floor.
    bool SetDimensionShowOnBeamPlan(int LineMark, bool Checked);
    bool SetDimensionShowOnJoistPlan(int LineMark, bool Checked);
    // The current construction line printed on the joist plan; gives the
    // item's new check state.
    bool SetConstructionPrintOnJoistPlan(bool Checked);

private:
    bool penetrationsStop();
    void beginLandscape();
    void setPrintCanvases(bool measuringToo);

    TakeoffPrintHost& m_host;
    PrinterDialogService& m_dialogs;
};
