#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QString>
#include <QStringList>

class TLumoraClientdata;
class TLumoraSystemData;
class TRoofData;
class TTakeoffData;
class TTakeoffSystemdata;
class KXCanvas;

// The order list of one level: what the supplier is asked to deliver, one
// item per size and treatment of material, with its length lines, the
// lengths adopted for the order, the cutting from stock lengths, product
// and bar codes and the cost increases. The list is held as a QList in
// order; "linking after an item" is inserting behind it.
//
// Length lines of an item are comma-separated texts: supply length,
// number, cost (two decimals), left support text, stock length. Lines of
// boxes and packs have an empty supply length and only the first three
// fields; lineal-metre lines have a supply length of a number followed by
// " lm" (12.60 lm).
namespace TakeOffScheduleUnit {

// A new blank item linked behind the item at After when InsertAfter is set
// and After is inside the list, else at the end. The reference stays valid
// until the list next changes.
TOrderList& AddOrderList(bool InsertAfter, qsizetype After, QList<TOrderList>& Start);

// Appends an adopted length; an empty stock length takes the supply length
// when that has a positive value.
void AddOrderScheuleArray(TOrderScheduleArray& Array, const QString& SupplyLength, const QString& StockLength,
                          int Number, double Cost);

// With no item (-1) every item is freed; otherwise the item at that
// position only.
void DisposeOrderList(QList<TOrderList>& Start, qsizetype Item = -1);

// Some item is supplied by the yard / some item is not.
bool FindYardOrderList(const QList<TOrderList>& OrderList);
bool FindVantreesOrderList(const QList<TOrderList>& OrderList);

// Adds Number to the entry of exactly that nail text, or appends one; a
// nail text without anything but blanks is ignored.
void IncNumNailsInSchedule(TNewNumNails& NailList, const QString& Nail, const QString& ProductCode, int Number);

// Builds the order list of Level from the member schedule (which is not
// changed). TakeoffData and RoofData may be null. NailList gets the loose
// nails that are not boxed. Neither the job, the roof data nor any file is
// changed. VanrUserID picks the bracket cost profile as the job model does.
void SetOrderScheduleList(QList<TOrderList>& OrderList, const QString& SystemPath, TTakeoffData* TakeoffData,
                          TLumoraClientdata& ClientData, TLumoraSystemData& SystemData,
                          const QList<TSchedulePointer>& MemberSchedule, int Level, int NumberOfFloors,
                          TNewNumNails& NailList, bool CuttingScheduleMode, bool ShowMissingFile, bool PackBlocking,
                          TRoofData* RoofData, int VanrUserID = 0);

// Steps of the build that tests and the order dialogs use on their own.

// Two decimals, halves to even.
QString Round2(double Value);
// The item label of a size text: "2/190x45" is labelled "190x45" (a
// leading count of 1 to 4 and "/" is dropped); "6/190x45" stays.
QString OrderLabel(const QString& SizeStr);
// Timber items first, by material, grade, depth, width and treatment
// (untreated, then classes 2, 0, 1); the others after them in the order
// they were made.
void SortOrderList(QList<TOrderList>& OrderList);
// Lineal metres rounded up to the next multiple of 0.3 m, worked in whole
// centimetres so that an exact multiple stays.
double RoundUpLinealMetres(double Metres);
// The stock length (metres, from the blank-separated list) that gives the
// least waste for Metres of blocking, the earlier one on equal waste, and
// the number of lengths. False when the list holds no usable length.
bool ChooseBlockingStockLength(double Metres, const QString& StockLengths, double& Length, int& Number);
// The lineal-metre lines of one item (step of the build); BlockingStock and
// BlockingUnitCost serve the blocking items.
void SetLinealMetreLines(TOrderList& Item, const QString& BlockingStock, double BlockingUnitCost);

// Counted boxes of one kind of nail.
struct NailBoxCount {
    int BoxIndex = 0;
    int Boxes = 0;
};
// Boxes Number nails into boxes of the sizes NumberPerBox (ascending);
// a box size of 0 or less is never used. Gives the boxes per size index
// in the order first counted; Loose gets what is left unboxed.
QList<NailBoxCount> BoxNails(int Number, int Minimum, const QList<int>& NumberPerBox, int& Loose);

// Brackets of the item at Index made into boxes of PerBox at CostPerBox:
// a box item is inserted before it (or the item becomes one); loose
// brackets that would cost as much as a box become one more box. Gives
// the position of the loose bracket item, -1 when it was removed.
qsizetype BoxBrackets(QList<TOrderList>& OrderList, qsizetype Index, int PerBox, double CostPerBox);

// The grouped order lengths of a job's or roof's material applied to the
// item: complete groups become adopted stock lengths. Grouped is a working
// copy: lines that cut nothing are removed from it and the counts of those
// that cut are revised; the caller decides whether to keep it.
void ApplyGroupedOrderLengths(TOrderList& Item, QStringList& Grouped);
void DoTakeOffGroupedOrderLengths(TOrderList& Item, TTakeoffData& TakeoffData, int Level, const QString& Material);
void DoRoofDataGroupedOrderLengths(TOrderList& Item, TRoofData& RoofData, const QString& Material);

// Length lines and adopted records: grouping of equal lengths and the
// ascending order (lineal metres last).
void GroupLikeLengths(QStringList& Lines);
void GroupLikeLengths(TOrderScheduleArray& Records);
void PutListIntoAccendingOrder(QStringList& Lines);
void PutListIntoAccendingOrder(TOrderScheduleArray& Records);
// Takes one piece from line Index of Pool.
void RemoveLengthFromList(QStringList& Pool, qsizetype Index);

// The stock lengths (mm, ascending) an item is cut from.
QList<int> CuttingStockLengths(MaterialCodeTypeSet mct, const QString& SystemPath, const TOrderList& Item,
                               const TLumoraClientdata& ClientData);
// Cuts the item's lengths from the stock lengths (mm, ascending): fills
// CuttingSchedule and, outside the cutting-schedule mode, OrderSchedule.
void CutItemFromStock(TOrderList& Item, const QList<int>& StockLengths, bool CuttingScheduleMode);
// Every item of the list, when the suite cuts members from stock lengths.
void DetermineCuttingSchedule(QList<TOrderList>& OrderList, const TLumoraSystemData& SystemData,
                              const TLumoraClientdata& ClientData, const QString& SystemPath,
                              bool CuttingScheduleMode);
// A cutting line no stock length could take. Such a line has no cost: the
// printouts count it as a missing cost and the print check lists it.
inline const QString ErrorFindingLength = QStringLiteral("Error finding length");
bool IsErrorCuttingLine(const QString& Line);

// How many pieces a stock length (m) of blocking gives for the blank-
// separated cut lengths, and the offcut.
void DetermineBlockingCutting(const QString& CutLengths, int& Number, double& Offcut, double StockLength);

// An item's cost C split between the steel-to-timber sum and the material
// sum by the pieces that replace steel beams (NumOffSteelToTimber) among
// all its pieces. An item that counts no pieces puts its whole cost to the
// steel-to-timber sum; one without steel-to-timber pieces all to material.
void SplitSteelToTimberCost(double Cost, int NumOffSteelToTimber, int Pieces, double& SteelToTimber,
                            double& Material);

// The total cost of a level, from a cost-only layout of its order
// schedule. Without a layout installed there is no cost to give: NaN.
double GetOverAllCost(const QString& SystemPath, TTakeoffData& TakeoffData, TTakeoffSystemdata& TakeoffSystemdata,
                      TLumoraClientdata& ClientData, TLumoraSystemData& SystemData, int Level, KXCanvas* Canvas);

// The cost-only layout of the order schedule that GetOverAllCost runs. The
// printout installs it; it gives the total cost of the list (which it may
// write into the items).
using OrderScheduleCostRun = double (*)(KXCanvas* Canvas, QList<TOrderList>& OrderList, const QString& SystemPath,
                                        TTakeoffData& TakeoffData, TLumoraClientdata& ClientData,
                                        TLumoraSystemData& SystemData, int Level);
// Installs the layout and gives back the previous one (nullptr: none).
OrderScheduleCostRun SetOrderScheduleCostRun(OrderScheduleCostRun Run);
OrderScheduleCostRun orderScheduleCostRun();

} // namespace TakeOffScheduleUnit
