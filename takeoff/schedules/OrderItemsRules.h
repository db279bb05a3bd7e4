#pragma once

#include <algorithm>

#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class TTakeoffData;
class TVantreeAdditionalData;

// The rules of the order dialogs: the saw selection checks and what they
// store, the additional items of a floor, the standard item names file and
// the wall display order file.
namespace OrderItemsRules {

// "Stock Length", "Next 100mm", "Cut To Length".
QStringList CutToTexts();
QString CutToText(TCutToType CutTo);
// "Stock Length" and "Next 100mm" by name; anything else cuts to length.
TCutToType CutToFromText(const QString& Text);

// Column widths of a saw grid measured on its canvas (Bold: headings,
// Normal: cells): a column is as wide as its widest text plus "W"; the
// cut-to column (CutToColumn, -1 for none) as wide as the widest of its
// heading and the cut-to texts, plus 4, plus "WW".
using TextWidth = std::function<int(const QString&)>;
QList<int> SawColumnWidths(const QStringList& Headings, const QList<QStringList>& Cells, int CutToColumn,
                           const TextWidth& Bold, const TextWidth& Normal);
// A grid is as wide as its columns plus 4, and 18 more (the scroll bar)
// when it has more rows than ScrollAfter (10 for the member grid, else 4).
int SawGridWidth(const QList<int>& Columns, int Rows, int ScrollAfter);

// Rows of the "Items to be cut by the saw" window.
struct SawMemberRow {
    QString Mark;
    QString Size;
    bool Ticked = false;
    QString CutTo;
    bool HasHoles = false;
};
struct SawBlockingRow {
    QString Material;
    QString Level;
    QString RequiredLength;
    bool Ticked = false;
    QString CutLengths;
};
struct SawTimberRow {
    QString Label;
    QString Material;
    QString Length;
    bool Ticked = false;
    QString CutTo;
};
struct SawSelection {
    QList<SawMemberRow> Members;
    QList<SawBlockingRow> Blocking;
    bool BlockingShown = false;
    QList<SawTimberRow> Timber;
    bool TimberShown = false;
    // the job's saw-cut cost increase (percent), kept in a hidden field
    double SawCutPercentageCostIncrease = 0;
};

// The rows of Floor as the window shows them: the floor's members with a
// suitable size (their additional members after them), ticked as stored;
// a member with holes always ticked; I-beams ticked with the job's cut when
// the job sends them to the saw. The blocking rows come from the order
// lists of every floor (FloorOrders[f - 1]), with the job's stored lengths;
// the floor's additional timber items follow.
struct SawDefaults {
    bool AutoSelectIBeams = false;
    TCutToType CutIBeamsTo = Stock_Length;
    MaterialCodeTypeSet mct = mct_Australia;
    QString SystemPath;
};
SawSelection LoadSawSelection(const QList<TSchedulePointer>& Members, const TTakeoffData& TakeoffData,
                              const TVantreeAdditionalData& AdditionalData, const QList<QList<TOrderList>>& FloorOrders,
                              int Floor, const SawDefaults& Defaults);

// A tick that leaves an empty "Cut To" puts "Stock Length" there.
void TickSawRow(bool Ticked, QString& CutTo);
// The checks of OK, in order; the first failure is told (a member with
// holes is ticked again) and false comes back.
bool CheckSawSelection(SawSelection& Selection);
// What OK writes: the ticked members of Floor and the ticked blocking of
// the job (when shown) into the job, the saw choice of the floor's
// additional timber items (when shown, row r the r-th item of Floor), and
// no saw-cut increase.
void StoreSawSelection(const SawSelection& Selection, int Floor, TTakeoffData& TakeoffData,
                       TVantreeAdditionalData& AdditionalData);

// Rows of the "Additional Order Items" window.
struct SuppliedRow {
    QString Description;
    QString OrderLength;
    QString Quantity;
    QString UnitCost;
    QString ProductCode;
    bool ShowOnSchedule = false;
};
struct ByOthersRow {
    QString Description;
    QString OrderLength;
    QString Quantity;
};
// An additional timber item or ancillary with its hidden companion values.
struct TimberItemRow {
    QString TimberSize;
    QString Description;
    QString NumberOff;
    QString Length;
    QString Label;
    TCostType CostType = ct_Others;
    bool ShowOnSchedule = false;
    QString Timber;
    int Depth = 0;
    int Width = 0;
    QString Grade;
    bool SendToSaw = false;
    bool ApplyTreatment = false;
    int TreatmentClass = 0;
    QString FinishGrade;
    TCutToType CutTo = Stock_Length;
};
struct AdditionalItemsRows {
    QList<TimberItemRow> Timber;
    QList<TimberItemRow> Ancillaries;
    QList<SuppliedRow> Supplied;
    QList<ByOthersRow> ByOthers;
    QList<SuppliedRow> Packing;
    QList<SuppliedRow> Flooring; // OrderLength unused
};

// A row whose first column is blank once blanks are removed.
bool BlankRow(const QString& FirstColumn);
// The rows of Floor as the window shows them (ShowProductCodes: the
// office mode, else the "To Be Supplied" codes start empty).
AdditionalItemsRows LoadAdditionalItemsRows(const TVantreeAdditionalData& Data, int Floor, bool ShowProductCodes,
                                            MaterialCodeTypeSet mct, const QString& SystemPath);
// The data rows a grid shows for Items records: at least one under the
// heading row.
inline int GridRows(int Items)
{
    return std::max(1, Items);
}
// Removes data row Row: the rows below move up one place and the last row
// is cleared. KeepRowCount (packing, flooring) leaves the cleared row at
// the bottom; the other grids shrink by one, GridRows keeping one shown.
// False when Row is no row of the grid.
template <class Record>
bool RemoveGridRow(QList<Record>& Rows, int Row, bool KeepRowCount)
{
    if (Row < 0 || Row >= Rows.size())
        return false;
    Rows.removeAt(Row);
    if (KeepRowCount)
        Rows.append(Record{});
    return true;
}
// Selecting a cell of a description grid: whether its standard-name list
// comes over the cell. "To Be Supplied" shows it in the description column
// of another row than the one it was last shown in, "Supplied By Others" in
// every description cell.
bool NameListOverCell(bool ToBeSupplied, int Row, int Column, int LastRow);
// A name left in a list joins the standard names when it is not blank and
// not there yet; true when it was added.
bool AddStandardName(QStringList& Names, const QString& Name);
// The checks of OK; the first failure is told and false comes back.
bool CheckAdditionalItems(const AdditionalItemsRows& Rows);
// Replaces the items of Floor by the non-blank rows, in grid order; the
// items of other floors stay.
void StoreAdditionalItems(const AdditionalItemsRows& Rows, int Floor, TVantreeAdditionalData& Data);

// "Additional Items.DTA": section "Items", one key per name.
inline const QString AdditionalItemsFile = QStringLiteral("Additional Items.DTA");
// The names, after the file is made available in DataBaseSystemPath
// (copied from OrigionalDataBaseSystemPath when missing).
QStringList LoadAdditionalItemNames(const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath);
// Writes the names as the whole new file and copies it to the configured
// folder; a failed write or copy is told and false comes back.
bool SaveAdditionalItemNames(const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                             const QStringList& Names);

// Moves entry Selected one place up or down; it stays selected. False when
// nothing moved (no selection, first up, last down).
bool MoveEntry(QStringList& List, int& Selected, bool Up);
// "WallOrder.dta" in the program folder, written whole: the external
// types in "ExternalWall", the internal ones in "InternalWall". A failed
// write is told and false comes back.
bool SaveWallOrder(const QString& SystemPath, const QStringList& External, const QStringList& Internal);

// "Select Timber Item To Add": what the lists offer in the job's state.
// State 0 sees everything; states 1 to 6 read their flag.
bool AvailableInState(const std::array<bool, 6>& Flags, int State);
// The entries whose flags say available.
QStringList AvailableEntries(const QStringList& Entries,
                             const std::function<std::array<bool, 6>(const QString&)>& FlagsOf, int State);
// Widths for which at least one depth gives an available size.
QStringList AvailableWidths(const QStringList& Widths, const QStringList& Depths,
                            const std::function<bool(const QString& Depth, const QString& Width)>& SizeAvailable);
// The choice shown before when the list still holds it, else the first.
QString KeepChoice(const QStringList& List, const QString& Previous);

} // namespace OrderItemsRules
