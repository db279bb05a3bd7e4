/*
 * Works on lengths kept as text: it sorts them by value, takes sets of spans out of a pool, and
 * turns groups into display and stored lines and back. It also builds cost texts and grid sizes.
 * Nothing is remembered between calls; results come back by return value or reference parameter.
 * The line builders and readers are pairs, so a change to a separator must be made on both sides.
 */
#include "takeoff/schedules/OrderLengthRules.h"

#include "core/text/KelvraCompString.h"

#include <algorithm>
#include <cmath>

using KelvraCompString::Real_to_str;
using KelvraCompString::Str_to_Int;
using KelvraCompString::Str_to_Real;

namespace OrderLengthRules {

void SortLengths(QStringList& Lengths)
{
    // Stable, so texts of equal value such as "3.6" and "3.60" keep their given order.
    std::stable_sort(Lengths.begin(), Lengths.end(),
                     [](const QString& a, const QString& b) { return Str_to_Real(a) < Str_to_Real(b); });
}

bool TakeSpans(QStringList& Available, const QStringList& Spans)
{
    // Working on a copy makes the take all or nothing: with "3.0 4.2" available, spans "3.0 3.0"
    // fail on the second and Available keeps both. Matching is by text, not by value.
    QStringList left = Available;
    for (const QString& span : Spans) {
        const qsizetype at = left.indexOf(span);
        if (at < 0)
            return false;
        left.removeAt(at);
    }
    Available = left;
    return true;
}

int GroupsAvailable(const QStringList& Available, const QStringList& Spans, int Wanted)
{
    QStringList pool = Available;
    // Example: Wanted 3 with spans "2.4" and a pool of "2.4 3.0" gives 2, since the second further
    // set is missing.
    int groups = 1;
    for (int i = 1; i < Wanted; ++i) {
        if (!TakeSpans(pool, Spans))
            break;
        ++groups;
    }
    return groups;
}

QString GroupDisplayLine(const QStringList& Spans, const QString& Length, int Number)
{
    // Two spans taken twice give "Group 2/2.4 3.0  into 2/5.4"; the double blank before "into" is
    // expected by the reader, which trims it.
    const QString prefix = Number > 1 ? QString::number(Number) + QLatin1Char('/') : QString();
    QString spans;
    for (const QString& s : Spans)
        spans += s + QLatin1Char(' ');
    return QStringLiteral("Group ") + prefix + spans + QStringLiteral(" into ") + prefix + Length;
}

namespace {

// An optional leading "n/": the number (1 without one) and the rest.
QString dropCount(const QString& text, int& number)
{
    number = 1;
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    // A slash in first place, or text before it that is no integer, leaves the text whole with a
    // count of 1.
    if (slash > 0) {
        bool ok = false;
        const int n = text.left(slash).toInt(&ok);
        if (ok) {
            number = n;
            return text.mid(slash + 1);
        }
    }
    return text;
}

} // namespace

bool ReadGroupDisplayLine(const QString& Line, QStringList& Spans, QString& Length, int& Number)
{
    if (!Line.startsWith(QStringLiteral("Group ")))
        return false;
    const qsizetype into = Line.indexOf(QStringLiteral(" into "));
    if (into < 0)
        return false;
    // Both "Group " and " into " are 6 characters long. The count is taken from the span side; the
    // one before the length is dropped.
    const QString spans = dropCount(Line.mid(6, into - 6), Number).trimmed();
    int ignored = 1;
    Length = dropCount(Line.mid(into + 6).trimmed(), ignored).trimmed();
    Spans = spans.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return true;
}

QString GroupStoredLine(const QStringList& Spans, const QString& Length, int Number)
{
    return Spans.join(QLatin1Char(' ')) + QLatin1Char(',') + Length + QLatin1Char(',') + QString::number(Number);
}

bool ReadGroupStoredLine(const QString& Line, QStringList& Spans, QString& Length, int& Number)
{
    const QStringList fields = Line.split(QLatin1Char(','));
    if (fields.size() < 3)
        return false;
    Spans = fields.at(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    Length = fields.at(1).trimmed();
    Number = std::max(1, Str_to_Int(fields.at(2)));
    return true;
}

bool NotAStockLength(double Combined, double Stock)
{
    // A difference of exactly 0.5 rounds to 0 and still passes as a stock length, while 0.6 rounds
    // to 1.
    return std::nearbyint(Stock - Combined) != 0;
}

CostLabels ComputeCostLabels(double UnitCost, double TotLength, double MaterialTotalCost, double Percentage,
                             double SellCost, double OverRideUnitCost)
{
    const double cost = UnitCost * TotLength;
    double sell = MaterialTotalCost;
    // The first option above 0 wins: 10 percent on a material total of 200 sells at 220, whatever
    // the other two hold.
    if (Percentage > 0)
        sell = (Percentage / 100 + 1) * MaterialTotalCost;
    else if (SellCost > 0)
        sell = SellCost;
    else if (OverRideUnitCost > 0)
        sell = OverRideUnitCost * TotLength;
    return {QStringLiteral("Cost $") + Real_to_str(cost, 0, 2, 2), QStringLiteral("Markup Cost $") + Real_to_str(sell, 0, 2, 2),
            QStringLiteral("Margin $") + Real_to_str(sell - cost, 0, 2, 2)};
}

QString PriceOptionsMessage(double Percentage, double SellCost, double OverRideUnitCost)
{
    const int set = (Percentage > 0) + (SellCost > 0) + (OverRideUnitCost > 0);
    if (set <= 1)
        return {};
    return QStringLiteral("You have entered more than one price increase option. You can only set one of these "
                          "values. Please set the appropriate price increase option and set all others to 0.");
}

GridSize LengthGridSize(int Rows, int MaxRows, int Width, int ScrollingWidth)
{
    const int rows = std::max(1, Rows);
    if (rows > MaxRows)
        return {ScrollingWidth, 194};
    // Three rows give 3 * 19 + 3 = 60 pixels, ten give 193.
    return {Width, rows * (LengthGridRowHeight + 1) + 3};
}

} // namespace OrderLengthRules
