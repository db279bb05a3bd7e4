#pragma once

#include "core/load/Kelvraatyp.h"
#include "design/window/DesignSizeSearch.h"
#include "core/load/KelvraProgramConstants.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TDesignData;
class TKelvracompData;
class TNewLumoraTimberSize;

// The rules of "Design A Range Of Timbers": the limits of the range, the
// range design of the current mark, the sort of the sizes found and the
// size adopted.
namespace DesignRangeOfTimberRules {

inline const QString Any = QStringLiteral("ANY");

// A limit's bounds and its spin step.
struct LimitBounds {
    int Lower = 0;
    int Upper = 0;
    int Step = 1;
};
inline constexpr LimitBounds DepthBounds{50, 1000, 10};
inline constexpr LimitBounds WidthBounds{30, 200, 5};
inline constexpr LimitBounds NumberOfBounds{1, 4, 1};

// A pair of limit edits; each holds a whole number or "ANY" (no limit).
struct Limits {
    QString Min = Any;
    QString Max = Any;
};

// Whether a timber is ticked when the dialog opens: its name holds
// "BEARIX" or "CASPANE", in any case.
bool TickedAtShow(const QString& Timber);

// The spin buttons of a pair.
void MinimumDown(Limits& L, const LimitBounds& B);
void MaximumDown(Limits& L, const LimitBounds& B);
void MinimumUp(Limits& L, const LimitBounds& B);
void MaximumUp(Limits& L, const LimitBounds& B);

// Whether Value is not below a numeric minimum and not above a numeric
// maximum.
bool WithinLimits(int Value, const Limits& L);

// One passing size and its details, kept together through every move.
struct RangeResult {
    QString Entry;        // "n/DxW grade timber $cost" or "n/timber product $cost"
    QString Deflection;   // the largest deflection (mm), the number only
    QString Stress;       // stress ratio in percent, a whole number
    QString Dynamic;      // dynamic response ratio, two decimals; empty when not above 0
};
using RangeResults = QList<RangeResult>;

// What the range design works with.
struct RangeInputs {
    MaterialCodeTypeSet mct = mct_Australia;
    QString SystemPath;
    QString DataBaseSystemPath;
    QString OrigionalDataBaseSystemPath;
    TState State = ALL;
    QString TimberCostFile;
    const TNewLumoraTimberSize* TimberSizes = nullptr;
    QStringList Timbers;   // the timbers ticked, in list order
    Limits Depth;
    Limits Width;
    Limits NumberOf;
    int OptionsPerTimber = 1;
};

// The products of a manufactured timber the user has made available, and
// a product's depth and flange width (mm).
struct ProductLookup {
    std::function<QStringList(const QString& Timber)> Products;
    std::function<void(const QString& Timber, const QString& Product, int& Depth, int& Width)> Dimensions;
    std::function<bool(const QString& Timber)> Manufactured;
};
ProductLookup DatabaseProducts(const RangeInputs& In);

// The range design on the mark: each ticked timber (a product timber) or
// each grade (solid timber) gives at most OptionsPerTimber passing sizes,
// fewer members first, then widths and depths in list order. Cancel in the
// status window stops after the candidate being designed; the sizes found
// so far are kept. The mark holds the last candidate designed.
RangeResults Calculate(const RangeInputs& In, TDesignData& Mark, TKelvracompData& Model, SearchStatus& Status,
                       const CandidateCalculation& Calculation, const ProductLookup& Products);

// The result text of a candidate without its cost (the status line), and
// with it.
QString SolidEntry(int NumberOf, int Depth, int Width, const QString& Grade, const QString& Timber);
QString ProductEntry(int NumberOf, const QString& Timber, const QString& Product);
QString WithCost(const QString& Entry, double Cost);

enum class SortBy { Depth, Width, Cost, Any };
// Ascending and stable: the first entry found out of order is moved up to
// the place it must come before, with its details, and the scan starts
// again. By cost, entries without a cost come after all others.
void SortRangeOfTimberResults(RangeResults& Results, SortBy By, const ProductLookup& Products);

// The hint of a checked entry.
QString ResultHint(const RangeResult& Result);

// A size adopted from an entry.
struct AdoptedSize {
    int NumberOf = 1;
    QString Timber;
    QString Grade;
    int Depth = 0;   // 0 for a product, as its candidate was designed
    int Width = 0;
    bool Solid = false;
};
AdoptedSize ParseAdoption(const QString& Entry);

} // namespace DesignRangeOfTimberRules
