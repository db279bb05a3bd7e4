/*
 * Holds the decisions behind the schedule viewer: which floor, controls and texts to show, where
 * the controls go, which costs and treatments are written to the job, and what gets printed or
 * exported. The layout, cost and print functions work on plain values passed in, while the job
 * functions write through TTakeoffData and move its record cursors. Several functions ask the user
 * through message boxes and report a refusal as false. Outside work such as drawing layouts,
 * writing files and looking up stock lengths comes in as callbacks, which are tested before they
 * are called.
 */
#include "takeoff/schedules/ScheduleViewerRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "dialogs/TakeoffDialogServices.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/member/TDesignData.h"
#include "model/takeoff/TSubFloorDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

using namespace KelvraCompString;
using namespace TakeoffUtilities;
using namespace KelvraComp_LumoraTimberSize;
using newkelvrawerr::KELVRAMessageDlg;
using newkelvrawerr::KELVRAShowMessage;

namespace ScheduleViewerRules {

// PreviousFloor is set even when the step goes nowhere, so on the last floor both fields end up
// equal. The outer max keeps the floor at 1 even if NumberOfFloors is 0.
void NextFloorStep(FloorState& State)
{
    State.PreviousFloor = State.CurrentFloor;
    State.CurrentFloor = std::max(1, std::min(State.NumberOfFloors, State.CurrentFloor + 1));
}

void LastFloorStep(FloorState& State)
{
    State.PreviousFloor = State.CurrentFloor;
    State.CurrentFloor = std::max(1, State.CurrentFloor - 1);
}

// On floor 1 of 3 the buttons show with just "next" enabled; with a single floor they are hidden.
FloorButtons UpdateFloorButtons(const FloorState& State)
{
    FloorButtons b;
    b.Visible = State.NumberOfFloors >= 2;
    b.LastEnabled = State.CurrentFloor > 1;
    b.NextEnabled = State.CurrentFloor < State.NumberOfFloors;
    return b;
}

void StoreOrderCostAdjustments(const QList<TOrderList>& List, int Level, TTakeoffData& TakeoffData)
{
    // An empty list returns before the clearing below, so adjustments already stored for Level
    // survive it.
    if (List.isEmpty())
        return;
    TakeoffData.ClearOrderScheduleCostIncrease(Level);
    for (const TOrderList& item : List)
        TakeoffData.PutOrderScheduleCostIncrease(item.MaterialLabel_, item.LOSPString_, Level, item.PercentageIncrease,
                                                 item.OverRideCost, item.OverRideUnitCost, item.SuppliedByYard,
                                                 item.IsItemToBeCutBySaw);
}

// Members come from the context's own takeoff data, while the floor count and the job written to
// are those of Job. ClientData, SystemData and TakeoffData are dereferenced here, so the caller
// must have checked them for null.
void BuildFloorOrderList(const TakeoffDialogContext& Context, TTakeoffData& Job, int Floor, bool CuttingSchedule,
                         QList<TOrderList>& List, TNewNumNails& Nails)
{
    TakeOffScheduleUnit::SetOrderScheduleList(List, Context.SystemPath, &Job, *Context.ClientData, *Context.SystemData,
                                              Context.TakeoffData->GetStartMemberSchedule(), Floor,
                                              Job.GetNumberOfFloors(), Nails, CuttingSchedule, false, true, nullptr,
                                              Context.VanrUserID);
}

void NoteViewerRecords(const TakeoffDialogContext& Context, TTakeoffData& Job)
{
    // BuildFloorOrderList dereferences these three pointers without a test of its own.
    if (!Context.TakeoffData || !Context.ClientData || !Context.SystemData)
        return;
    StoreJoistSpacingsAndSizes(Context.ClientData->GetMaterialCodeType(), Context.SystemPath, Job);
    for (int floor = 1; floor <= Job.GetNumberOfFloors(); ++floor) {
        QList<TOrderList> list;
        TNewNumNails nails;
        BuildFloorOrderList(Context, Job, floor, false, list, nails);
        StoreOrderCostAdjustments(list, floor, Job);
        // The list is disposed of after its adjustments have been stored, because storing reads
        // the items.
        TakeOffScheduleUnit::DisposeOrderList(list);
        Job.PutOrderScheduleCost(floor, 0.0);
    }
}

// Turns a 1-based row of the filtered view into an index of the unfiltered list. With items yard,
// Vantree, yard and the filter FromYard, row 2 gives index 2. A row below 1 or past the last shown
// item gives -1.
qsizetype OrderItemForRow(const QList<TOrderList>& List, int Row, OrderViewFilter Filter)
{
    if (Row < 1)
        return -1;
    int seen = 0;
    for (qsizetype i = 0; i < List.size(); ++i) {
        const bool shown = Filter == OrderViewFilter::Combined ||
                           (Filter == OrderViewFilter::FromVantrees && !List.at(i).SuppliedByYard) ||
                           (Filter == OrderViewFilter::FromYard && List.at(i).SuppliedByYard);
        if (shown && ++seen == Row)
            return i;
    }
    return -1;
}

QString JoinSpacings(QStringList Spacings)
{
    return TTakeoffData::JoinSpacings(std::move(Spacings));
}

void StoreJoistSpacingsAndSizes(MaterialCodeTypeSet mct, const QString& SystemPath, TTakeoffData& TakeoffData)
{
    TakeoffData.StoreJoistSpacingsAndSizes(mct, SystemPath);
}

QString OverRideOrderLengthPrompt(double OldLength)
{
    return QStringLiteral("Enter length to replace the program generated length of ") + Real_to_str(OldLength, 0, 2, 2) +
           QStringLiteral("m.");
}

// NewLength is written before the checks that can still refuse it, so the caller may use it only
// when true comes back. A blank answer leaves it untouched.
bool AskOverRideOrderLength(const QString& Answer, double OldLength, const StockLengthFor& StockLength,
                            double& NewLength)
{
    if (Answer.trimmed().isEmpty())
        return false;
    NewLength = Str_to_Real(Answer);
    if (NewLength <= 0) {
        KELVRAShowMessage(QStringLiteral("Invalid span entered."));
        return false;
    }
    if (NewLength < OldLength &&
        KELVRAMessageDlg(QStringLiteral("The over ride order length is less than the order length you have selected "
                                        "to replace. Are you sure this is what you want to do?"),
                         mtInformation, mbYes | mbNo, 0) != mrYes)
        return false;
    // a standard length is its own stock length once the 110 mm allowance
    // is taken off
    const int memberMM = static_cast<int>(std::nearbyint(NewLength * 1000.0 - 110.0));
    // An answer of 6.0 m asks for the stock length of 5890 mm; if that is 6000 the difference is 0
    // and no question follows. Without a callback the stock length counts as 0, so any answer of 1
    // mm or more brings the question.
    const int stockMM = StockLength ? StockLength(memberMM) : 0;
    if (std::trunc(NewLength * 1000.0 - stockMM) != 0)
        return KELVRAMessageDlg(QStringLiteral("The over ride order length is not a standard order length. Do you wish "
                                               "to continue with this length?"),
                                mtInformation, mbYes | mbNo, 0) == mrYes;
    return true;
}

void ApplyOverRideOrderLength(double OldLength, double NewLength, bool& UseOverRide, double& OverRideLength)
{
    // Entering the program's own length again, to within 0.0001 m, switches the override off and
    // stores 0 instead of a copy of that length.
    UseOverRide = std::abs(NewLength - OldLength) > 0.0001;
    OverRideLength = UseOverRide ? NewLength : 0.0;
}

QString NoScheduleText(ScheduleView View, OrderViewFilter Filter)
{
    switch (View) {
    case ScheduleView::Member:
        return QStringLiteral("NO MEMBER SCHEDULE TO DISPLAY FOR");
    case ScheduleView::Order:
        switch (Filter) {
        case OrderViewFilter::FromVantrees:
            return QStringLiteral("NO ORDER SCHEDULE FROM VANTREE'S TO DISPLAY FOR");
        case OrderViewFilter::FromYard:
            return QStringLiteral("NO ORDER SCHEDULE FROM THE YARD TO DISPLAY FOR");
        case OrderViewFilter::Combined:
            // The combined filter leaves the inner switch and takes the general order text below
            // it.
            break;
        }
        return QStringLiteral("NO ORDER SCHEDULE TO DISPLAY FOR");
    case ScheduleView::Cutting:
        return QStringLiteral("NO CUTTING SCHEDULE TO DISPLAY FOR");
    case ScheduleView::ItemsByOther:
        return QStringLiteral("NO ITEMS BY OTHER SCHEDULE TO DISPLAY FOR");
    case ScheduleView::Service:
        return QStringLiteral("NO SERVICE SCHEDULE TO DISPLAY FOR");
    case ScheduleView::Bracket:
        return QStringLiteral("NO BRACKET SCHEDULE TO DISPLAY FOR");
    case ScheduleView::Penetration:
        return QStringLiteral("NO PEMETRATION SCHEDULE TO DISPLAY FOR");
    }
    return {};
}

// Only the member and order views switch controls on; the others return the defaults of
// ViewControls. An order list can be filled without a member schedule, and then the nails and cost
// adjustment controls stay off.
ViewControls ControlsForView(ScheduleView View, bool HasMemberSchedule, bool OrderListEmpty, bool Drew)
{
    ViewControls c;
    if (View == ScheduleView::Member && HasMemberSchedule && Drew) {
        c.OverRiderOrderLengthLabel = true;
        c.SelectItemsforSaw = true;
        c.ChangeTreatmentClass = true;
    } else if (View == ScheduleView::Order && !OrderListEmpty) {
        c.IncludeNails = HasMemberSchedule;
        c.CreateCSVFile = true;
        c.ShowProductCodes = true;
        c.AdjustCosts = HasMemberSchedule;
        c.ShippingCostPanel = true;
        c.ViewOrderScheduleType = true;
    }
    return c;
}

TopPanel LayOutTopPanel(const TopPanel& Design)
{
    // The references below point into this copy, so Design is not changed.
    TopPanel p = Design;
    PanelPlace& bracket = p.view(ScheduleView::Bracket);
    PanelPlace& penetration = p.view(ScheduleView::Penetration);
    // With the bracket control hidden, penetration moves up into its place. With both visible, the
    // cost adjustment moves to the right of penetration.
    if (penetration.Visible) {
        if (!bracket.Visible)
            penetration.Top = bracket.Top;
        else
            p.AdjustCosts.Left = penetration.Right();
    }
    const PanelPlace& items = p.view(ScheduleView::ItemsByOther);
    const PanelPlace& service = p.view(ScheduleView::Service);
    // Starts right of the member column. A visible items control pushes the print buttons past
    // itself; otherwise a visible service or cutting control does, with the items width taken as
    // the width of that column.
    int left = p.view(ScheduleView::Member).Right() + 10;
    if (items.Visible)
        left = items.Right() + 10;
    else if (service.Visible || p.view(ScheduleView::Cutting).Visible)
        left = service.Left + items.Width + 10;
    p.PrintCurrent.Left = left;
    p.PrintAll.Left = left;
    // From here each position is measured from a control placed just before, so the order of these
    // lines matters.
    p.ShowCosts.Left = p.PrintCurrent.Right() + 10;
    p.ShowUnitCosts.Left = p.ShowCosts.Left;
    p.ShowProductCodes.Left = p.ShowCosts.Left;
    p.IncludeNailsLabel.Left = p.ShowProductCodes.Right() + 10;
    p.IncludeNails.Left = p.IncludeNailsLabel.Right() + 10;
    p.ShippingPanel.Left = p.IncludeNails.Right() + 5;
    p.Filter.Left = p.ShippingPanel.Right() + 5;
    return p;
}

// Call it after LayOutTopPanel, since it measures from the final place of IncludeNails. Windows up
// to 800 wide keep the earlier layout.
void PlaceOrderControls(TopPanel& Panel, int WindowWidth)
{
    if (WindowWidth <= 800)
        return;
    Panel.AdjustCosts.Top = 5;
    Panel.AdjustCosts.Left = Panel.IncludeNails.Right() + 5;
    Panel.ShippingPanel.Left = Panel.AdjustCosts.Left;
    // The shipping panel has just moved, so the filter's place has to be worked out again.
    Panel.Filter.Left = Panel.ShippingPanel.Right() + 5;
}

// Returns one offset per column, in the order given. Columns at x 0, 100 and 200, each 100 wide
// and 50 high from y 0, with Limit 250 and Gap 5, get (0,0), (0,0) and (-200,55): the third would
// end at 299 and so starts a second band. Columns are expected from left to right, since later
// ones reuse the offset of the last break.
QList<QPoint> WrapColumns(const QList<QRect>& Columns, int Limit, int Gap)
{
    QList<QPoint> moves;
    if (Columns.isEmpty())
        return moves;
    int top = Columns.first().top();
    for (const QRect& c : Columns)
        top = std::min(top, c.top());
    const int left = Columns.first().left();
    QPoint move;
    int bandBottom = Columns.first().bottom();   // of the band being filled
    bool bandEmpty = true;
    for (const QRect& c : Columns) {
        QRect placed = c.translated(move);
        // The first column is never wrapped, even if it is too wide, because there is no band
        // above it to leave.
        if (!bandEmpty && placed.right() >= Limit) {
            // The offset is counted from the original positions, not added to the previous one.
            // QRect's bottom is the last row inside the rectangle, hence the 1, and subtracting
            // the highest top keeps the tallest-starting column clear of the band above.
            move = QPoint(left - c.left(), bandBottom + 1 + Gap - top);
            placed = c.translated(move);
            // Restarts the band's bottom at this column; the max below then grows it with the
            // columns that follow.
            bandBottom = placed.bottom();
        }
        bandEmpty = false;
        bandBottom = std::max(bandBottom, placed.bottom());
        moves << move;
    }
    return moves;
}

QList<QRect> ColumnsOf(QList<QRect> Controls)
{
    // Sorted by left edge, a control can only overlap the column built last, so one comparison is
    // enough.
    std::sort(Controls.begin(), Controls.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    QList<QRect> columns;
    for (const QRect& c : std::as_const(Controls)) {
        // Controls sharing at least one pixel column are merged: spans 0 to 99 and 99 to 150
        // become one column, while 0 to 99 and 100 to 150 stay two. The united rectangle can widen
        // and so catch the next control.
        if (!columns.isEmpty() && c.left() <= columns.last().right())
            columns.last() |= c;
        else
            columns << c;
    }
    return columns;
}

// Both lists get the same treatment, and any percentage an item had is overwritten. With Overall
// 0, Metal 5 and Timber 10, a box of nails gets 5, cut-to-length blocking 10 and an item of
// neither kind 0. A nonzero Overall overrides both groups.
void ApplyCostIncrease(QList<TOrderList>& OrderList, QList<TOrderList>& CuttingList, double Overall, double Metal,
                       double Timber)
{
    for (QList<TOrderList>* list : {&OrderList, &CuttingList}) {
        for (TOrderList& item : *list) {
            if (Overall != 0)
                item.PercentageIncrease = Overall;
            else if (item.IsBoxOfNails_ || item.IsBoxOfBrackets || item.IsBracket)
                item.PercentageIncrease = Metal;
            else if (item.ISTimber_ || item.IsCutToLengthBlocking || item.IsFloorSheet)
                item.PercentageIncrease = Timber;
            else
                item.PercentageIncrease = 0;
            // Set on items that ended at 0 as well.
            item.MarkupSet = true;
        }
    }
}

// A nonzero Overall decides the mode, and the timber and metal percentages are then not carried
// over.
CostIncreases CostIncreaseStart(double Overall, double Timber, double Metal)
{
    CostIncreases c;
    if (Overall != 0) {
        c.AllItems = true;
        c.Overall = Overall;
    } else {
        c.Timber = Timber;
        c.Metal = Metal;
    }
    return c;
}

// Keeps only the values of the chosen mode, so that percentages typed for the other mode are not
// stored with it.
CostIncreases CostIncreaseStored(const CostIncreases& Entered)
{
    CostIncreases c;
    c.AllItems = Entered.AllItems;
    if (Entered.AllItems) {
        c.Overall = Entered.Overall;
    } else {
        c.Timber = Entered.Timber;
        c.Metal = Entered.Metal;
    }
    return c;
}

bool TreatmentAvailableForState(const std::array<bool, 6>& Flags, int State)
{
    // Keeps the low seven bits of State, so 0x83 is looked up as state 3.
    return StateAvaliable(Flags, State & 0x7F);
}

bool TreatmentAvailableForState(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material,
                                const QString& Grade, bool LOSPTreated, int TreatmentClass, int State)
{
    // Untreated material is looked up with class -1, whatever TreatmentClass holds.
    const StateFlags flags =
        GetTreatmentClassAvaliable(mct, SystemPath, Material, Grade, LOSPTreated ? TreatmentClass : -1);
    return TreatmentAvailableForState(flags, State);
}

// Goes through the floor's beams, lintels, external boundaries, internal bearers and joist areas,
// and changes the records whose material and grade Change.Available accepts; the others keep their
// treatment. It moves the cursors of the sub floor and joist data, so the callbacks must not move
// them too.
void ChangeTreatmentClass(TTakeoffData& TakeoffData, int Floor, bool LOSPTreated, int TreatmentClass,
                          const TreatmentChange& Change)
{
    // Without an Available callback nothing counts as available, so no treatment is changed.
    const auto available = [&](const QString& material, const QString& grade) {
        return Change.Available && Change.Available(material, grade);
    };
    const auto mark = [&](const QString& m) {
        if (Change.UpdateMark)
            Change.UpdateMark(m);
    };
    TTakeoffElementData& elements = TakeoffData.GetElementData();
    for (TElementList* list : {elements.GetFloorBeamstartPtr(Floor), elements.GetLintelsstartPtr(Floor)}) {
        if (!list)
            continue;
        for (TElemenData& e : *list) {
            if (!available(e.Material, e.Grade))
                continue;
            e.LOSPTreaded = LOSPTreated;
            // This field is narrowed to eight bits, so the class must lie in 0 to 255 to arrive
            // unchanged.
            e.TreatmentClass = quint8(TreatmentClass);
            mark(e.Mark);
        }
    }
    TSubFloorDataClass& sub = TakeoffData.GetSubFloorData();
    // The start call puts the cursor on the first record, which is why the body runs before the
    // cursor is moved on.
    if (sub.SetSubExternalBoundaryToStart(Floor)) {
        do {
            if (auto* b = sub.GetSubExternalBoundaryPtr(); b && available(b->Material, b->Grade_)) {
                b->LOSPTreated = LOSPTreated;
                b->TreatmentClass = TreatmentClass;
                mark(b->Mark);
            }
        } while (sub.SetNextSubExternalBoundary());
    }
    if (sub.SetInternalBearerRecordToStart(Floor)) {
        do {
            if (auto* b = sub.GetInternalBearerRecordPtr(); b && available(b->Material, b->Grade_)) {
                b->LOSPTreated = LOSPTreated;
                b->TreatmentClass = TreatmentClass;
                mark(b->Mark);
            }
        } while (sub.SetNextInternalBearerRecord());
    }
    TTakeJoistData& joists = TakeoffData.GetJoistData();
    if (joists.SetJoistAreaToStart(Floor)) {
        do {
            PJoistData area = joists.GetJoistDataPtr();
            if (!area)
                continue;
            if (available(area->Material, area->Grade)) {
                area->LOSPTreaded = LOSPTreated;
                area->TreatmentClass = TreatmentClass;
                mark(area->Mark);
            }
            // Boundaries are tested on their own material and grade, even when the area itself was
            // not changed. No mark is reported for them.
            if (joists.SetJoistBoundaryToStart()) {
                do {
                    if (available(joists.GetJoistBoundaryMaterial(), joists.GetJoistBoundaryGrade_())) {
                        joists.PutJoistBoundaryLOSPTreated(LOSPTreated);
                        joists.PutJoistBoundaryTreatmentClass(TreatmentClass);
                    }
                    // The overhang end blocking has its own material and grade, and is looked at
                    // only where the boundary applies it.
                    if (joists.GetJoistBoundaryApplyOHEndEndBlocking() &&
                        available(joists.GetJoistBoundaryOHEndJBMaterial(), joists.GetJoistBoundaryOHEndJBGrade_())) {
                        joists.PutJoistBoundaryOHEndJBLOSPTreated(LOSPTreated);
                        joists.PutJoistBoundaryOHEndJBTreatmentClass(TreatmentClass);
                    }
                } while (joists.SetNextJoistBoundary());
            }
            // Runs for each area that is not null, changed or not, and after its boundaries so
            // that the layout can use their new treatment. The calculate flag is on just for this
            // call.
            if (Change.LayOut) {
                joists.PutCalculateLayout(true);
                Change.LayOut(area);
                joists.PutCalculateLayout(false);
            }
        } while (joists.SetNextJoist());
    }
}

// Loads the mark into DesignData, changes two values and saves it again, so the rest of the mark
// is written back as loaded. DesignData's earlier contents are not restored. A failed load returns
// before anything is saved.
bool UpdateMarkTreatment(const QString& Mark, bool LOSPTreated, int TreatmentClass, TDesignData& DesignData,
                         MaterialCodeTypeSet mct, const QString& FPath, const QString& FName,
                         const QString& SystemPath)
{
    if (!DesignData.LoadMark(mct, FPath, FName, SystemPath, Mark))
        return false;
    DesignData.PutTreatmentclass(TreatmentClass);
    DesignData.PutLOSPTreated(LOSPTreated);
    return DesignData.SaveMark(FPath, FName, SystemPath);
}

QString CSVFileName(const QString& LastFilePath, const QString& LastFileName, const QString& FloorLabel)
{
    // Path and name are joined as they are, so LastFilePath has to end with its separator:
    // "Jobs/", "House" and "Ground" give "Jobs/House - Ground.CSV".
    return LastFilePath + LastFileName + QStringLiteral(" - ") + FloorLabel + QStringLiteral(".CSV");
}

bool CreateCSVFile(const QString& FileName, const std::function<bool(const QString&)>& Write)
{
    const QString quoted = QLatin1Char('"') + FileName + QLatin1Char('"');
    // The question comes up only for an existing file; any answer but yes leaves it alone and
    // returns false.
    if (QFileInfo::exists(FileName) &&
        KELVRAMessageDlg(QStringLiteral("The file ") + quoted +
                             QStringLiteral(" already exists. Do you wish to overwrite this file?"),
                         mtInformation, mbYes | mbNo, 0) != mrYes)
        return false;
    // the writer replaces the file whole: the old one stays until then
    if (!Write || !Write(FileName))
        return false;
    KELVRAShowMessage(quoted + QStringLiteral(" has been saved."));
    return true;
}

QList<PrintStepAt> PrintAllSteps(int NumberOfFloors, bool CuttingSchedules, const std::function<bool(int)>& HasOthers,
                                 const std::function<bool(int)>& HasMembers)
{
    // the pages in order, then a new page between each two
    QList<PrintStepAt> pages;
    for (int i = 1; i <= NumberOfFloors; ++i) {
        // A missing HasMembers counts as every floor having members, whereas a missing HasOthers
        // counts as no floor having items by others.
        if (!HasMembers || HasMembers(i)) {
            pages.append({PrintStep::Member, i});
            pages.append({PrintStep::Order, i});
            if (CuttingSchedules)
                pages.append({PrintStep::Cutting, i});
        }
        if (HasOthers && HasOthers(i))
            pages.append({PrintStep::ItemsByOthers, i});
    }
    QList<PrintStepAt> steps;
    for (const PrintStepAt& page : std::as_const(pages)) {
        // The break carries the floor of the page before it. Member and order pages of floor 1
        // followed by items by others of floor 2 give five steps, the second break still with
        // floor 1. No break comes first or last.
        if (!steps.isEmpty())
            steps.append({PrintStep::NewPage, steps.last().Floor});
        steps.append(page);
    }
    return steps;
}

// Message may be null and is written only with Nothing and Refused, so the caller should go by the
// returned kind and not by the text.
PrintCurrentKind PrintCurrentFor(ScheduleView View, bool HasMemberSchedule, bool OrderListEmpty, QString* Message)
{
    // The order view can print without a member schedule as long as its list has items; the other
    // views need the schedule.
    if (!HasMemberSchedule && !(View == ScheduleView::Order && !OrderListEmpty)) {
        if (Message)
            *Message = QStringLiteral("There is nothing to print.");
        return PrintCurrentKind::Nothing;
    }
    switch (View) {
    case ScheduleView::Member:
        return PrintCurrentKind::Member;
    case ScheduleView::Order:
        return PrintCurrentKind::Order;
    case ScheduleView::Cutting:
        return PrintCurrentKind::Cutting;
    case ScheduleView::ItemsByOther:
        return PrintCurrentKind::ItemsByOthers;
    case ScheduleView::Service:
        if (Message)
            *Message = QStringLiteral("Unable to print service schedule from here.");
        return PrintCurrentKind::Refused;
    case ScheduleView::Bracket:
        if (Message)
            *Message = QStringLiteral("Unable to print bracket schedule from here.");
        return PrintCurrentKind::Refused;
    case ScheduleView::Penetration:
        break;
    }
    // Reached for the penetration view, which gives Empty without a message.
    return PrintCurrentKind::Empty;
}

} // namespace ScheduleViewerRules
