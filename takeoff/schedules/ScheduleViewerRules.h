#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class TDesignData;
class TLumoraClientdata;
class TTakeoffData;
struct TakeoffDialogContext;

// The rules of the "Member Schedule" window: floor steps, the cost
// adjustments kept per floor, which order item a row click opens, the
// joist spacings of a floor, the order length override, the cost
// increases, the treatment availability and the CSV order file. The window
// only shows what these decide.
namespace ScheduleViewerRules {

// The seven views of the window.
enum class ScheduleView { Member, Order, Cutting, ItemsByOther, Service, Bracket, Penetration };
// "View Order Schedule": "Combined", "from Vantree's", "from Yard".
enum class OrderViewFilter { Combined, FromVantrees, FromYard };

// The floor on view and the one before the last step.
struct FloorState {
    int CurrentFloor = 1;
    int PreviousFloor = 1;
    int NumberOfFloors = 1;
};

// Steps one floor on or back, never past the last or the first floor;
// the floor left becomes PreviousFloor.
void NextFloorStep(FloorState& State);
void LastFloorStep(FloorState& State);

// What the two floor buttons show.
struct FloorButtons {
    bool Visible = false;
    bool LastEnabled = false;
    bool NextEnabled = false;
};
FloorButtons UpdateFloorButtons(const FloorState& State);

// The item cost changes of List stored for Level (replacing what the floor
// held); an empty list leaves the floor's stored changes as they were.
void StoreOrderCostAdjustments(const QList<TOrderList>& List, int Level, TTakeoffData& TakeoffData);

// The order list of Floor of Job as the viewer builds it from the member
// schedule of Context's job (the cutting list when CuttingSchedule); the
// nails of the order list go to Nails.
void BuildFloorOrderList(const TakeoffDialogContext& Context, TTakeoffData& Job, int Floor, bool CuttingSchedule,
                         QList<TOrderList>& List, TNewNumNails& Nails);
// What the viewer notes of a job it shows and closes untouched, on every
// floor, put into Job (Context's job or a copy of it): the joist spacings
// and sizes, each floor's item cost changes as its order list is built,
// and the order costs, which its drawing works out from the rest (0 here).
// A job before and after the viewer, each so noted, differs only by what
// the user changed in it.
void NoteViewerRecords(const TakeoffDialogContext& Context, TTakeoffData& Job);

// The item that order row Row (from 1, in drawing order) stands for under
// Filter: the Row-th item the filter shows. -1 when there is none.
qsizetype OrderItemForRow(const QList<TOrderList>& List, int Row, OrderViewFilter Filter);

// Spacings (whole-number texts) sorted ascending by value and joined by
// ",", no blanks.
QString JoinSpacings(QStringList Spacings);
// For every floor: the spacings and the size texts of its joist areas,
// each once (compared without regard to case), stored with the job.
void StoreJoistSpacingsAndSizes(MaterialCodeTypeSet mct, const QString& SystemPath, TTakeoffData& TakeoffData);

// The question of the order length box.
QString OverRideOrderLengthPrompt(double OldLength);
inline const QString OverRideOrderLengthCaption = QStringLiteral("Enter New Order Length");
// The stock length (mm) chosen for a member of that length (mm).
using StockLengthFor = std::function<int(int MemberLengthMM)>;
// Checks the typed Answer (metres) that replaces OldLength, asking the
// questions it needs; true with NewLength when it is taken.
bool AskOverRideOrderLength(const QString& Answer, double OldLength, const StockLengthFor& StockLength,
                            double& NewLength);
// The override a record takes for NewLength: used when it differs from
// the program's length by more than 0.0001 m; the length is 0 when not.
void ApplyOverRideOrderLength(double OldLength, double NewLength, bool& UseOverRide, double& OverRideLength);

// The line the view shows when its schedule drew nothing (the floor label
// follows it after a blank).
QString NoScheduleText(ScheduleView View, OrderViewFilter Filter);

// Which optional controls the view shows once drawn.
struct ViewControls {
    bool OverRiderOrderLengthLabel = false;
    bool SelectItemsforSaw = false;
    bool ChangeTreatmentClass = false;
    bool IncludeNails = false;
    bool CreateCSVFile = false;
    bool ShowProductCodes = false;
    bool AdjustCosts = false;
    bool ShippingCostPanel = false;
    bool ViewOrderScheduleType = false;
};
ViewControls ControlsForView(ScheduleView View, bool HasMemberSchedule, bool OrderListEmpty, bool Drew);

// A control of the window's top panel: where it stands and whether it
// shows.
struct PanelPlace {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = true;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    friend bool operator==(const PanelPlace&, const PanelPlace&) = default;
};
// The controls of the top panel whose places follow the visible view
// buttons.
struct TopPanel {
    std::array<PanelPlace, 7> Views;   // by ScheduleView
    PanelPlace PrintCurrent;
    PanelPlace PrintAll;
    PanelPlace ShowCosts;
    PanelPlace ShowUnitCosts;
    PanelPlace ShowProductCodes;
    PanelPlace IncludeNailsLabel;
    PanelPlace IncludeNails;
    PanelPlace AdjustCosts;
    PanelPlace ShippingPanel;
    PanelPlace Filter;
    PanelPlace& view(ScheduleView View) { return Views[size_t(View)]; }
    const PanelPlace& view(ScheduleView View) const { return Views[size_t(View)]; }
};
// The panel laid out from left to right from its design places and the
// buttons now visible: the penetration button takes the place of a hidden
// bracket button, else "Adjust Costs" starts at its right edge; the print
// buttons stand 10 pixels right of the last column of view buttons shown,
// then the cost and code check boxes, then the nails label and the nails
// list, each 10 pixels on; the freight panel and the filter follow the
// nails list 5 pixels apart.
TopPanel LayOutTopPanel(const TopPanel& Design);
// The order view in a window wider than 800 pixels: "Adjust Costs" at the
// top, 5 pixels right of the nails list, the freight panel under it and
// the filter 5 pixels right of the panel.
void PlaceOrderControls(TopPanel& Panel, int WindowWidth);

// The top panel kept within a screen: its controls stand in columns (the
// bounds of controls one above the other, left to right); a column that
// would reach past Limit starts a new band, at the left of the first
// column, Gap below the lowest control of the band before, and the columns
// after it keep their places beside it. The move of each column.
QList<QPoint> WrapColumns(const QList<QRect>& Columns, int Limit, int Gap);
// The columns of controls: bounds whose left to right spans overlap are
// one column; ordered by their left edges.
QList<QRect> ColumnsOf(QList<QRect> Controls);

// "Adjust Costs": an overall increase goes to every item; otherwise metal
// items take Metal, timber items Timber and the others 0. Every item is
// marked as set.
void ApplyCostIncrease(QList<TOrderList>& OrderList, QList<TOrderList>& CuttingList, double Overall, double Metal,
                       double Timber);

// The increases the "Cost Increase" window starts with and stores.
struct CostIncreases {
    bool AllItems = false;
    double Overall = 0.0;
    double Timber = 0.0;
    double Metal = 0.0;
};
CostIncreases CostIncreaseStart(double Overall, double Timber, double Metal);
// What OK stores: the panel on view decides which values are kept.
CostIncreases CostIncreaseStored(const CostIncreases& Entered);

// Whether the treatment (class -1 when not applied) is available in the
// job's state (low 7 bits of the state code) from the six flags asked.
bool TreatmentAvailableForState(const std::array<bool, 6>& Flags, int State);
// The same, asking the supplier's timber-size file.
bool TreatmentAvailableForState(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material,
                                const QString& Grade, bool LOSPTreated, int TreatmentClass, int State);

// "Change Treatment Class" on Floor: every floor beam, lintel, sub-floor
// boundary, internal bearer and joist area (with its boundaries and their
// overhang blocking) whose timber has the treatment (Available) takes it;
// each member's design mark is told (UpdateMark); every joist area of the
// floor is laid out again (LayOut). Unavailable members stay as they were.
struct TreatmentChange {
    std::function<bool(const QString& Material, const QString& Grade)> Available;
    std::function<void(const QString& Mark)> UpdateMark;
    std::function<void(PJoistData Area)> LayOut;
};
void ChangeTreatmentClass(TTakeoffData& TakeoffData, int Floor, bool LOSPTreated, int TreatmentClass,
                          const TreatmentChange& Change);
// The design mark of that name in the job's design file (FPath, FName)
// takes the treatment and is saved back through DesignData. A mark the
// file does not hold is left alone: no mark is made up. False when there
// was none or it could not be saved (told by the save).
bool UpdateMarkTreatment(const QString& Mark, bool LOSPTreated, int TreatmentClass, TDesignData& DesignData,
                         MaterialCodeTypeSet mct, const QString& FPath, const QString& FName,
                         const QString& SystemPath);

// "Create CSV File": last file path + name + " - " + floor label + ".CSV".
QString CSVFileName(const QString& LastFilePath, const QString& LastFileName, const QString& FloorLabel);
// Asks before overwriting, writes the file through Write (which saves it
// whole or reports why not) and says it is saved only when it was. Nothing
// is deleted first. True when the file was written.
bool CreateCSVFile(const QString& FileName, const std::function<bool(const QString&)>& Write);

// "Print All": the pages of every floor in order, each schedule starting
// on a new page and no new page after the last. A floor without members
// (HasMembers false; every floor has them when it is not given) has no
// member, order or cutting page, only its items by others.
enum class PrintStep { Member, Order, Cutting, ItemsByOthers, NewPage };
struct PrintStepAt {
    PrintStep Step;
    int Floor;
    friend bool operator==(const PrintStepAt&, const PrintStepAt&) = default;
};
QList<PrintStepAt> PrintAllSteps(int NumberOfFloors, bool CuttingSchedules, const std::function<bool(int)>& HasOthers,
                                 const std::function<bool(int)>& HasMembers = {});

// What "Print Current" prints of a view; Nothing when there is nothing to
// print, Refused for the views that cannot be printed here (their message
// in Message, the job aborted).
enum class PrintCurrentKind { Nothing, Member, Order, Cutting, ItemsByOthers, Refused, Empty };
PrintCurrentKind PrintCurrentFor(ScheduleView View, bool HasMemberSchedule, bool OrderListEmpty, QString* Message);

} // namespace ScheduleViewerRules
