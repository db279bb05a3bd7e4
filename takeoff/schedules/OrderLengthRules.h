#pragma once

#include <QString>
#include <QStringList>

// The rules of the "Edit Order Lengths" window: spans grouped into single
// order lengths, the "Number Of" trial and the cost labels.
namespace OrderLengthRules {

// Lengths (metres, as texts) in ascending order of value.
void SortLengths(QStringList& Lengths);
// Takes each span once from Available (its first matching entry); false,
// with Available as it was, when one is missing.
bool TakeSpans(QStringList& Available, const QStringList& Spans);
// How many groups of Spans the available lengths give for "Number Of"
// Wanted: the selection itself (already taken out) and every further
// complete set of them, up to Wanted. Available is not changed.
int GroupsAvailable(const QStringList& Available, const QStringList& Spans, int Wanted);

// "Group " + prefix + spans, each followed by a blank, + " into " + prefix
// + length; prefix is empty for one group, else the number and "/".
QString GroupDisplayLine(const QStringList& Spans, const QString& Length, int Number);
// The line read back; false when it is not one.
bool ReadGroupDisplayLine(const QString& Line, QStringList& Spans, QString& Length, int& Number);
// The stored form of a group, "spans,length,number", and back.
QString GroupStoredLine(const QStringList& Spans, const QString& Length, int Number);
bool ReadGroupStoredLine(const QString& Line, QStringList& Spans, QString& Length, int& Number);

// Whether the stock length for the combined spans differs from them by half
// a metre or more (the difference rounded, halves to even, is not 0).
bool NotAStockLength(double Combined, double Stock);

// The three cost labels of an item.
struct CostLabels {
    QString UnitCost;
    QString SellCost;
    QString Markup;
};
CostLabels ComputeCostLabels(double UnitCost, double TotLength, double MaterialTotalCost, double Percentage,
                             double SellCost, double OverRideUnitCost);
// More than one of the three price options set: the message, else empty.
QString PriceOptionsMessage(double Percentage, double SellCost, double OverRideUnitCost);

// The fixed size of a grid of lengths in the two editors: rows of
// LengthGridRowHeight pixels and a line each, 3 more, Width wide, while it
// has at most MaxRows rows (at least one counted); a longer grid is 194
// high and ScrollingWidth wide, with room for its scroll bar.
inline constexpr int LengthGridRowHeight = 18;
struct GridSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const GridSize&, const GridSize&) = default;
};
GridSize LengthGridSize(int Rows, int MaxRows, int Width, int ScrollingWidth);
// "Edit Order Lengths": the program's lengths, up to 10 rows 146 wide.
inline GridSize ProgramLengthsGridSize(int Rows) { return LengthGridSize(Rows, 10, 146, 163); }
// "Edit Joist Order Lengths": the program's lengths below 11 rows 157
// wide, the replacements up to 10 rows 127 wide.
inline GridSize JoistLengthsGridSize(int Rows) { return LengthGridSize(Rows, 10, 157, 174); }
inline GridSize ReplacementLengthsGridSize(int Rows) { return LengthGridSize(Rows, 10, 127, 157); }

} // namespace OrderLengthRules
