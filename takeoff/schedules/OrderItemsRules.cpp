/*
 * Turns take-off data into the text rows of the saw selection and additional items dialogs, checks
 * those rows and writes them back. Both parts follow the same path: a Load function builds the
 * rows for one floor, the grids edit them, a Check function reports the first problem and returns
 * false, and a Store function replaces what was saved. The rows hold numbers and choices as text,
 * so the Store functions convert them back and must read the same texts that the Load functions
 * wrote. The rest are small list rules and the saving of the item names and the wall order to ini
 * files.
 */
#include "takeoff/schedules/OrderItemsRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KelvraFileCopy.h"
#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TVantreeAdditionalData.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "model/materials/KelvraCompTimber.h"
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"

#include <QDir>
#include <QFileInfo>

using namespace KelvraCompString;
using namespace TakeoffUtilities;
using newkelvrawerr::KELVRAMessageDlg;
using newkelvrawerr::KELVRAShowMessage;

namespace OrderItemsRules {

namespace {

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Gives the number in front of a unit: "12.6 lm" yields "12.6". Leading and repeated spaces are
// skipped, and an empty or blank text yields an empty string because value(0) tolerates an empty
// list.
QString firstWord(const QString& text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
}

} // namespace

// Widths are measured through the two callbacks, headings in bold and cells in normal type, so the
// function needs no widget or font. A row may have fewer cells than there are headings; the
// columns it lacks are skipped for it.
QList<int> SawColumnWidths(const QStringList& Headings, const QList<QStringList>& Cells, int CutToColumn,
                           const TextWidth& Bold, const TextWidth& Normal)
{
    QList<int> widths;
    for (int c = 0; c < Headings.size(); ++c) {
        int widest = Bold(Headings.at(c));
        // This column is sized for its three fixed choices instead of its present cells, so that
        // picking a longer choice later still fits. The continue keeps the cells from being
        // measured as well.
        if (c == CutToColumn) {
            for (const QString& t : CutToTexts())
                widest = std::max(widest, Normal(t));
            widths.append(widest + 4 + Normal(QStringLiteral("WW")));
            continue;
        }
        for (const QStringList& row : Cells)
            if (c < row.size())
                widest = std::max(widest, Normal(row.at(c)));
        widths.append(widest + Normal(QStringLiteral("W")));
    }
    return widths;
}

// Sums the columns, adds 4, and adds 18 more once there are more rows than fit without scrolling.
// With columns of 100 and 60 and ScrollAfter 10, ten rows give 164 and eleven give 182.
int SawGridWidth(const QList<int>& Columns, int Rows, int ScrollAfter)
{
    int width = 4;
    for (int w : Columns)
        width += w;
    return Rows > ScrollAfter ? width + 18 : width;
}

// The order matters: CutToText uses the enum value as an index into this list, and CutToFromText
// compares with positions 0 and 1. A text that is changed or moved here changes how the rows are
// read back.
QStringList CutToTexts()
{
    return {QStringLiteral("Stock Length"), QStringLiteral("Next 100mm"), QStringLiteral("Cut To Length")};
}

// A value outside the list falls back to "Stock Length" rather than failing.
QString CutToText(TCutToType CutTo)
{
    return CutToTexts().value(static_cast<int>(CutTo), CutToTexts().first());
}

// The comparison is exact, and every other text, a blank one included, becomes Cut_To_Length.
// Blank therefore reads differently here than in TickSawRow, which fills a blank choice with
// "Stock Length"; CheckSawSelection stops ticked rows from getting here blank.
TCutToType CutToFromText(const QString& Text)
{
    if (Text == CutToTexts().at(0))
        return Stock_Length;
    if (Text == CutToTexts().at(1))
        return Next_100_mm_;
    return Cut_To_Length;
}

// The steps build on each other: rows are made with their default ticks first, then the saved
// selection is laid over them, and blanks are filled last. Members and timber are limited to
// Floor, while blocking is gathered from every floor in FloorOrders.
SawSelection LoadSawSelection(const QList<TSchedulePointer>& Members, const TTakeoffData& TakeoffData,
                              const TVantreeAdditionalData& AdditionalData, const QList<QList<TOrderList>>& FloorOrders,
                              int Floor, const SawDefaults& Defaults)
{
    SawSelection s;
    s.SawCutPercentageCostIncrease = TakeoffData.GetSawCutPercentageCostIncrease();
    // The treatment is part of the text shown, and for blocking this text is also the key that
    // finds the saved entry again. A change of format would leave earlier saved blocking entries
    // without a match.
    const auto withTreatment = [](const QString& text, const QString& treatment) {
        return treatment.isEmpty() ? text : text + QLatin1Char(' ') + treatment;
    };
    for (const TSchedulePointer& m : Members) {
        if (m.Floor != Floor || !m.SizeOK || m.ByOthers || m.Estimate_)
            continue;
        SawMemberRow row;
        row.Mark = m.Mark;
        row.Size = withTreatment(m.SizeStr, m.LOSPString);
        row.Ticked = m.ItemToBeCutBySaw;
        // The default only adds a tick. With AutoSelectIBeams off, the row keeps the tick carried
        // by the member itself.
        if (m.IsIBeam && Defaults.AutoSelectIBeams) {
            row.Ticked = true;
            row.CutTo = CutToText(Defaults.CutIBeamsTo);
        }
        // One hole of any shape in any supply length is enough. The tick it forces comes without a
        // cut-to choice, so unless a default or a saved entry supplies one, CheckSawSelection will
        // ask for it.
        for (const TSupplyListRecord& l : m.NewSupplyList)
            if (!l.SquareHoleStr_.isEmpty() || !l.RoundHoleStr_.isEmpty() || !l.OvalHoleStr.isEmpty())
                row.HasHoles = true;
        if (row.HasHoles)
            row.Ticked = true;
        s.Members.append(row);
        // Additional pieces become rows of their own under their own mark. Those already cut to
        // length, and those with "-B" anywhere in the mark, are left out.
        for (const TAdditionalSupplyListRecord& a : m.NewAdditionalList) {
            if (a.Add_IsCutToLength || a.Add_Mark.contains(QStringLiteral("-B")))
                continue;
            SawMemberRow extra;
            extra.Mark = a.Add_Mark;
            extra.Size = withTreatment(a.Add_SizeStr, a.Add_LOSPString);
            extra.Ticked = a.Add_ItemToBeCutBySaw;
            // These records are tested by their material, where the main member above is tested by
            // its IsIBeam flag.
            if (Defaults.AutoSelectIBeams &&
                KelvraCompTimber::GetTimberManufactured(Defaults.mct, Defaults.SystemPath, a.Add_Material_)) {
                extra.Ticked = true;
                extra.CutTo = CutToText(Defaults.CutIBeamsTo);
            }
            s.Members.append(extra);
        }
    }
    // This runs after the defaults so that a saved cut-to choice replaces the default one. Only
    // ticked rows are ever stored, so this loop never clears a tick: a row ticked by default or
    // for its holes stays ticked without a saved entry. A saved mark that matches no row is passed
    // over.
    for (int i = 0; i < TakeoffData.GetNumberofItemsTOBeCutBySaw(Floor); ++i) {
        const QString mark = TakeoffData.GetItemsTOBeCutBySawMark(Floor, i);
        for (SawMemberRow& row : s.Members) {
            if (row.Mark == mark) {
                row.Ticked = true;
                row.CutTo = CutToText(TakeoffData.GetItemsTOBeCutBySawCutTo(Floor, i));
                break;
            }
        }
    }
    // Floors count from 1 and the list from 0, so floor 1 reads FloorOrders.at(0).
    for (int f = 1; f <= FloorOrders.size(); ++f) {
        for (const TOrderList& item : FloorOrders.at(f - 1)) {
            if (!item.ISTimber_ || item.IsCutToLengthBlocking)
                continue;
            for (const TOrderScheduleRecord& r : item.AdoptedListArray) {
                // Only lengths given in "lm" become rows, so one order item can yield several rows
                // or none.
                if (!r.SupplyLength.contains(QStringLiteral("lm")))
                    continue;
                SawBlockingRow row;
                row.Material = withTreatment(item.MaterialLabel_, item.LOSPString_);
                row.Level = TakeoffData.GetFloorLabel(f);
                row.RequiredLength = r.SupplyLength;
                row.Ticked = item.IsItemToBeCutBySaw || (item.IsIBeam && Defaults.AutoSelectIBeams);
                s.Blocking.append(row);
                s.BlockingShown = true;
            }
        }
    }
    // A saved entry holds a floor number, while a row holds the floor's label. The number is
    // turned into its label here, and both material and label must agree.
    for (int i = 0; i < TakeoffData.GetNumberofBlockingItemsToBeCutBySaw(); ++i) {
        const QString material = TakeoffData.GetBlockingItemsToBeCutBySawMaterial(i);
        const QString level = TakeoffData.GetFloorLabel(TakeoffData.GetBlockingItemsToBeCutBySawFloorLevel(i));
        for (SawBlockingRow& row : s.Blocking) {
            if (row.Material == material && row.Level == level) {
                row.Ticked = true;
                row.CutLengths = TakeoffData.GetBlockingItemsToBeCutBySawCutIntoLengthsOf(i);
                break;
            }
        }
    }
    // Done after the saved entries are applied, so that it fills only rows without saved lengths.
    // A required length of "12.6 lm" then starts with "12.6" as its cutting length.
    for (SawBlockingRow& row : s.Blocking)
        if (row.CutLengths.isEmpty())
            row.CutLengths = firstWord(row.RequiredLength);
    // StoreSawSelection finds these items again by position alone, so each item of the floor needs
    // its row, ticked or not, in the order of the data.
    for (const TAdditionalTimberItems& t : AdditionalData.additionalTimberItems()) {
        if (t.Floor != Floor)
            continue;
        SawTimberRow row;
        row.Label = t.Label_;
        row.Material = SetSizeStr(Defaults.mct, t.Timber, QString::number(t.Depth), QString::number(t.Width), t.Grade,
                                  Defaults.SystemPath, 1);
        if (t.ApplyTreatement)
            row.Material += QLatin1Char(' ') + GetLOSPString(true, t.Treatmentclass);
        row.Length = Real_to_str(t.OrderLength, 0, 255, 255);
        row.Ticked = t.SendToSaw;
        // The stored choice is shown only for an item that goes to the saw; for others the row's
        // cut-to text is left as it was created.
        if (t.SendToSaw)
            row.CutTo = CutToText(t.CutTo);
        s.Timber.append(row);
        s.TimberShown = true;
    }
    return s;
}

// Ticking a row gives it a first choice so that it can pass the check, but a choice already made
// is kept. Unticking leaves the text alone, so ticking again brings the same choice back.
void TickSawRow(bool Ticked, QString& CutTo)
{
    if (Ticked && CutTo.trimmed().isEmpty())
        CutTo = CutToTexts().first();
}

// Stops at the first problem, so the user is told of one at a time. The selection is not const
// because a row with holes that was unticked is ticked again here; the caller has to show the
// changed rows before the next attempt.
bool CheckSawSelection(SawSelection& Selection)
{
    for (SawMemberRow& row : Selection.Members) {
        if (row.HasHoles && !row.Ticked) {
            KELVRAShowMessage(quoted(row.Mark) + QStringLiteral(" has penetrations and must be cut by the saw"));
            row.Ticked = true;
            return false;
        }
        if (row.Ticked && row.CutTo.trimmed().isEmpty()) {
            KELVRAShowMessage(QStringLiteral("You have not selected how the lengths for ") + quoted(row.Mark) +
                              QStringLiteral(" are to be cut to."));
            return false;
        }
    }
    if (Selection.BlockingShown) {
        for (const SawBlockingRow& row : Selection.Blocking) {
            if (!row.Ticked)
                continue;
            const QString name = quoted(row.Material + QStringLiteral(" , ") + row.Level);
            if (row.CutLengths.trimmed().isEmpty()) {
                KELVRAShowMessage(QStringLiteral("You have not selected how the lengths for Blocking material ") +
                                  name + QStringLiteral(" are to be cut to."));
                return false;
            }
            // DetermineBlockingCutting works out from the cutting lengths and the required length
            // what has to be cut to make up the rest; pieces is not used here.
            int pieces = 0;
            double makeUp = 0.0;
            TakeOffScheduleUnit::DetermineBlockingCutting(row.CutLengths, pieces, makeUp,
                                                          Str_to_Real(firstWord(row.RequiredLength)));
            // The question is asked only when the make-up length is over 1.5, since && skips the
            // dialog otherwise. Yes goes on to the next row, and any other answer counts as a wish
            // to change the lengths.
            if (makeUp > 1.5 &&
                KELVRAMessageDlg(QStringLiteral("The cutting length for ") + name +
                                     QStringLiteral(" blocking will result in a length of ") +
                                     Real_to_str(makeUp, 0, 1, 1) +
                                     QStringLiteral("m being cut to make up the required length. Do you wish for "
                                                    "this to happen (Yes) or change the cutting lengths (No)?"),
                                 mtInformation, mbYes | mbNo, 0) != mrYes)
                return false;
        }
    }
    if (Selection.TimberShown) {
        for (const SawTimberRow& row : Selection.Timber) {
            if (row.Ticked && row.CutTo.trimmed().isEmpty()) {
                KELVRAShowMessage(QStringLiteral("You have not selected how the lengths for ") + quoted(row.Label) +
                                  QStringLiteral(" are to be cut to."));
                return false;
            }
        }
    }
    return true;
}

// Expects a selection that has passed CheckSawSelection, as blank choices are converted here
// without a message. Blocking and timber are written only when their Shown flag is set, so a
// selection without such rows leaves their saved entries as they are.
void StoreSawSelection(const SawSelection& Selection, int Floor, TTakeoffData& TakeoffData,
                       TVantreeAdditionalData& AdditionalData)
{
    // The pointers refer to rows inside Selection, which stays unchanged for the whole call.
    // Gathering the ticked rows first gives the count and closes the gaps, so that saved indexes
    // run from 0 without holes.
    QList<const SawMemberRow*> members;
    for (const SawMemberRow& row : Selection.Members)
        if (row.Ticked)
            members.append(&row);
    TakeoffData.PutNumberOfItemsTOBeCutBySaw(Floor, int(members.size()));
    for (int i = 0; i < members.size(); ++i) {
        TakeoffData.PutItemsTOBeCutBySawMark(Floor, i, members.at(i)->Mark);
        TakeoffData.PutItemsTOBeCutBySawCutTo(Floor, i, CutToFromText(members.at(i)->CutTo));
    }
    if (Selection.BlockingShown) {
        QList<const SawBlockingRow*> blocking;
        for (const SawBlockingRow& row : Selection.Blocking)
            if (row.Ticked)
                blocking.append(&row);
        TakeoffData.PutNumberofBlockingItemsToBeCutBySaw(int(blocking.size()));
        for (int i = 0; i < blocking.size(); ++i) {
            // The label is turned back into a floor number. The first floor with that label wins,
            // and a label that is not found is stored as floor 1.
            int level = 1;
            for (int f = 1; f <= TakeoffData.GetNumberOfFloors(); ++f) {
                if (TakeoffData.GetFloorLabel(f) == blocking.at(i)->Level) {
                    level = f;
                    break;
                }
            }
            TakeoffData.PutBlockingItemsToBeCutBySawMaterial(i, blocking.at(i)->Material);
            TakeoffData.PutBlockingItemsToBeCutBySawFloorLevel(i, level);
            TakeoffData.PutBlockingItemsToBeCutBySawCutIntoLengthsOf(i, blocking.at(i)->CutLengths);
        }
    }
    if (Selection.TimberShown && AdditionalData.SetAdditionalTimberItemsToStart()) {
        int r = 0;
        do {
            // In a do-while loop, continue goes to the condition, so the cursor still moves on
            // past items of other floors.
            if (AdditionalData.GetAdditionalTimberItemsFloor() != Floor)
                continue;
            // r counts only the items of this floor and pairs them with the rows by order, so the
            // rows must not be sorted or filtered between load and store. Items beyond the last
            // row are left unchanged.
            if (r < Selection.Timber.size()) {
                const SawTimberRow& row = Selection.Timber.at(r);
                AdditionalData.PutAdditionalTimberItemSendToSaw(row.Ticked);
                AdditionalData.PutAdditionalTimberItemCutTo(CutToFromText(row.CutTo));
            }
            ++r;
        } while (AdditionalData.SetAdditionalTimberItemNextPointer());
    }
    TakeoffData.PutSawCutPercentageCostIncrease(0);
}

// Only spaces are removed, so a tab counts as content. The copy is needed because remove changes
// the string it is called on.
bool BlankRow(const QString& FirstColumn)
{
    return QString(FirstColumn).remove(QLatin1Char(' ')).isEmpty();
}

// Each list is filtered by floor into its own rows. Product codes of supplied items are left empty
// unless ShowProductCodes is set, while packing and flooring rows always carry theirs.
AdditionalItemsRows LoadAdditionalItemsRows(const TVantreeAdditionalData& Data, int Floor, bool ShowProductCodes,
                                            MaterialCodeTypeSet mct, const QString& SystemPath)
{
    AdditionalItemsRows rows;
    const auto length = [](double metres) { return Real_to_str(metres, 0, 255, 255); };
    for (const TAditionalData& d : Data.aditionalData()) {
        if (d.Floor != Floor)
            continue;
        rows.Supplied.append(SuppliedRow{d.Description, length(d.OrderLength), QString::number(d.Quantity),
                              Real_to_str(d.UnitCost, 0, 2, 2), ShowProductCodes ? d.ProductCode : QString(),
                              d.ShowOnMemberschedule});
    }
    for (const TAditionalData& d : Data.aditionalByOthersData())
        if (d.Floor == Floor)
            rows.ByOthers.append(ByOthersRow{d.Description, length(d.OrderLength), QString::number(d.Quantity)});
    for (const TAditionalData& d : Data.steelBeamPackingTimberItems())
        if (d.Floor == Floor)
            rows.Packing.append(SuppliedRow{d.Description, length(d.OrderLength), QString::number(d.Quantity),
                                 Real_to_str(d.UnitCost, 0, 2, 2), d.ProductCode, d.ShowOnMemberschedule});
    for (const TAditionalData& d : Data.flooringItems())
        if (d.Floor == Floor)
            rows.Flooring.append(SuppliedRow{d.Description, QString(), QString::number(d.Quantity),
                                  Real_to_str(d.UnitCost, 0, 2, 2), d.ProductCode, d.ShowOnMemberschedule});
    for (const TAdditionalTimberItems& t : Data.additionalTimberItems()) {
        if (t.Floor != Floor)
            continue;
        // TimberSize is only the text to show. Timber, depth, width, grade and treatment travel
        // beside it in the row, so that storing does not have to take the text apart again.
        TimberItemRow row;
        row.TimberSize = SetSizeStr(mct, t.Timber, QString::number(t.Depth), QString::number(t.Width), t.Grade,
                                    SystemPath, 1);
        if (t.ApplyTreatement)
            row.TimberSize += QLatin1Char(' ') + GetLOSPString(true, t.Treatmentclass);
        row.Description = t.Description;
        row.NumberOff = QString::number(t.NumberOf);
        row.Length = length(t.OrderLength);
        row.Label = t.Label_;
        row.CostType = t.CostType;
        row.ShowOnSchedule = t.ShowOnSchedule;
        row.Timber = t.Timber;
        row.Depth = t.Depth;
        row.Width = t.Width;
        row.Grade = t.Grade;
        row.SendToSaw = t.SendToSaw;
        row.ApplyTreatment = t.ApplyTreatement;
        row.TreatmentClass = t.Treatmentclass;
        row.FinishGrade = t.FinishGrade;
        row.CutTo = t.CutTo;
        (t.IsAncillary ? rows.Ancillaries : rows.Timber).append(row);
    }
    return rows;
}

// Rows with a blank first column are passed over, as StoreAdditionalItems drops them too. Supplied
// and by-others rows are not checked.
bool CheckAdditionalItems(const AdditionalItemsRows& Rows)
{
    // Shows the message and returns false, so that each rule can report and leave in one
    // statement.
    const auto fail = [](const QString& text) {
        KELVRAShowMessage(text);
        return false;
    };
    const QString timberSuffix =
        QStringLiteral(" has not been entered for the ") + quoted(QStringLiteral("Additional Timber Items To Be Supplied"));
    for (const TimberItemRow& row : Rows.Timber) {
        if (BlankRow(row.TimberSize))
            continue;
        if (Str_to_Int(row.NumberOff) <= 0)
            return fail(QStringLiteral("The number of ") + row.TimberSize + timberSuffix);
        if (Str_to_Real(row.Length) <= 0)
            return fail(QStringLiteral("The required length of ") + row.TimberSize + timberSuffix);
        if (row.Label.trimmed().isEmpty())
            return fail(QStringLiteral("The label for ") + row.TimberSize + timberSuffix);
    }
    const QString ancillarySuffix =
        QStringLiteral(" has not been entered for the ") + quoted(QStringLiteral("Additional Ancillaries To Be Supplied"));
    // Ancillaries need a number and a label but no length, because they are stored with length 0.
    for (const TimberItemRow& row : Rows.Ancillaries) {
        if (BlankRow(row.TimberSize))
            continue;
        if (Str_to_Int(row.NumberOff) <= 0)
            return fail(QStringLiteral("The number of ") + row.TimberSize + ancillarySuffix);
        if (row.Label.trimmed().isEmpty())
            return fail(QStringLiteral("The label for ") + row.TimberSize + ancillarySuffix);
    }
    for (const SuppliedRow& row : Rows.Packing)
        if (!BlankRow(row.Description) && Str_to_Int(row.Quantity) < 1)
            return fail(QStringLiteral("The number of ") + row.Description + QStringLiteral(" has not been entered for the ") +
                        quoted(QStringLiteral("Packing to steel beams")));
    for (const SuppliedRow& row : Rows.Flooring)
        if (!BlankRow(row.Description) && Str_to_Int(row.Quantity) < 1)
            return fail(QStringLiteral("The number of '") + row.Description + QStringLiteral("' has not been entered for ") +
                        quoted(QStringLiteral("Flooring")));
    return true;
}

// Rebuilds the floor's entries from the rows instead of updating them, so a row whose first column
// was emptied disappears from the data.
void StoreAdditionalItems(const AdditionalItemsRows& Rows, int Floor, TVantreeAdditionalData& Data)
{
    // This has to come before the adds; called later, it would act on the rows just stored.
    Data.DisposeList(Floor);
    for (const SuppliedRow& row : Rows.Supplied)
        if (!BlankRow(row.Description))
            Data.AddPointer(row.Description, QString(), row.ProductCode.toUpper(), Str_to_Int(row.Quantity), Floor,
                            Str_to_Real(row.UnitCost), Str_to_Real(row.OrderLength), false, row.ShowOnSchedule);
    for (const ByOthersRow& row : Rows.ByOthers)
        if (!BlankRow(row.Description))
            Data.AddPointer(row.Description, QString(), QString(), Str_to_Int(row.Quantity), Floor, 0,
                            Str_to_Real(row.OrderLength), true, false);
    // Timber and ancillaries share one list in the data and differ by the ancillary flag, which
    // LoadAdditionalItemsRows uses to separate them again.
    const auto addTimber = [&](const TimberItemRow& row, bool ancillary) {
        if (BlankRow(row.TimberSize))
            return;
        Data.AddAdditionalTimberItems(row.Timber, row.Grade, row.Depth, row.Width, Str_to_Int(row.NumberOff), Floor,
                                      ancillary ? 0.0 : Str_to_Real(row.Length), row.Label, row.SendToSaw, ancillary,
                                      row.ShowOnSchedule, row.ApplyTreatment, row.TreatmentClass, row.FinishGrade,
                                      row.Description, row.CutTo, row.CostType);
    };
    for (const TimberItemRow& row : Rows.Timber)
        addTimber(row, false);
    for (const TimberItemRow& row : Rows.Ancillaries)
        addTimber(row, true);
    for (const SuppliedRow& row : Rows.Packing)
        if (!BlankRow(row.Description))
            Data.AddSteelBeamPackingTimberItems(row.Description, QString(), row.ProductCode, Str_to_Int(row.Quantity),
                                                Floor, Str_to_Real(row.UnitCost), Str_to_Real(row.OrderLength), true,
                                                row.ShowOnSchedule);
    for (const SuppliedRow& row : Rows.Flooring)
        if (!BlankRow(row.Description))
            Data.AddFlooringItems(row.Description, QString(), row.ProductCode, Str_to_Int(row.Quantity), Floor,
                                  Str_to_Real(row.UnitCost), 0.0, true, row.ShowOnSchedule);
}

// The shared list is copied only while the local file does not exist, so later changes to the
// shared file do not replace a local one. The paths are joined without adding a separator.
QStringList LoadAdditionalItemNames(const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath)
{
    const QString file = DataBaseSystemPath + AdditionalItemsFile;
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QString shared = OrigionalDataBaseSystemPath + AdditionalItemsFile;
    if (!QFileInfo::exists(file) && QFileInfo::exists(shared))
        KelvraFileCopy::CopyFile(shared, file);
    QStringList names;
    TKXIniFile(file).ReadSection(QStringLiteral("Items"), names);
    return names;
}

// The local file is written first and then copied over the shared one. A false result can
// therefore also mean that the local names were saved and only the copy failed.
bool SaveAdditionalItemNames(const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                             const QStringList& Names)
{
    const QString file = DataBaseSystemPath + AdditionalItemsFile;
    TKXIniFile ini(file);
    bool ok = ini.beginUpdate();
    if (ok) {
        // The names are the keys of the section and their values stay empty. Without erasing
        // first, names removed from the list would remain in the file.
        ini.EraseSection(QStringLiteral("Items"));
        for (const QString& name : Names)
            ini.WriteString(QStringLiteral("Items"), name, QString());
        ok = ini.endUpdate();
    }
    if (!ok) {
        KELVRAShowMessage(QStringLiteral("The additional item names could not be saved in ") + file +
                          QStringLiteral(".\n") + ini.lastError());
        return false;
    }
    // CopyFile tells of a failed copy itself
    return KelvraFileCopy::CopyFile(file, OrigionalDataBaseSystemPath + AdditionalItemsFile);
}

// With ToBeSupplied set, the last row is excluded: for LastRow 5, row 4 offers the name list and
// row 5 does not. Without it, row 5 does too. A negative row is no cell at all.
bool NameListOverCell(bool ToBeSupplied, int Row, int Column, int LastRow)
{
    if (Row < 0 || Column != 0)
        return false;
    return !ToBeSupplied || Row != LastRow;
}

// The name is compared after trimming but with case, so "Nails" and "nails" can both stand in the
// list. False means that nothing was added.
bool AddStandardName(QStringList& Names, const QString& Name)
{
    const QString name = Name.trimmed();
    if (name.isEmpty() || Names.contains(name))
        return false;
    Names.append(name);
    return true;
}

// Both positions are checked before anything changes, so a false result leaves the list and the
// selection untouched. In A, B, C with Selected 1, moving up gives B, A, C with Selected 0, and a
// further move up returns false.
bool MoveEntry(QStringList& List, int& Selected, bool Up)
{
    if (Selected < 0 || Selected >= List.size())
        return false;
    const int to = Up ? Selected - 1 : Selected + 1;
    if (to < 0 || to >= List.size())
        return false;
    List.swapItemsAt(Selected, to);
    Selected = to;
    return true;
}

// The walls are written as keys in the order of the two lists, since that order is what is being
// saved. Write errors are picked up once, at endUpdate.
bool SaveWallOrder(const QString& SystemPath, const QStringList& External, const QStringList& Internal)
{
    TKXIniFile ini(SystemPath + QStringLiteral("WallOrder.dta"));
    ini.beginFreshUpdate();
    for (const QString& wall : External)
        ini.WriteString(QStringLiteral("ExternalWall"), wall, QString());
    for (const QString& wall : Internal)
        ini.WriteString(QStringLiteral("InternalWall"), wall, QString());
    if (!ini.endUpdate()) {
        KELVRAShowMessage(QStringLiteral("The wall display order could not be saved in ") + ini.FileName() +
                          QStringLiteral(".\n") + ini.lastError());
        return false;
    }
    return true;
}

// Only the lowest seven bits of State are passed on, so 0x83 is looked up as 3.
bool AvailableInState(const std::array<bool, 6>& Flags, int State)
{
    return StateAvaliable(Flags, State & 0x7F);
}

QStringList AvailableEntries(const QStringList& Entries,
                             const std::function<std::array<bool, 6>(const QString&)>& FlagsOf, int State)
{
    QStringList out;
    for (const QString& e : Entries)
        if (AvailableInState(FlagsOf(e), State))
            out.append(e);
    return out;
}

// A width is offered when at least one of the depths is available with it. No depths means no
// widths.
QStringList AvailableWidths(const QStringList& Widths, const QStringList& Depths,
                            const std::function<bool(const QString& Depth, const QString& Width)>& SizeAvailable)
{
    QStringList out;
    for (const QString& w : Widths)
        for (const QString& d : Depths)
            if (SizeAvailable(d, w)) {
                out.append(w);
                // One available depth settles it; going on would add the same width again for each
                // further match.
                break;
            }
    return out;
}

// Keeps the user's choice when a list is refilled, or else takes the first entry. An empty list
// gives an empty string.
QString KeepChoice(const QStringList& List, const QString& Previous)
{
    return List.contains(Previous) ? Previous : List.value(0);
}

} // namespace OrderItemsRules
