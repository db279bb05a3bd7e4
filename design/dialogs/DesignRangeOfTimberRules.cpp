/*
 * Steps the limits of a size range, tries candidate members against a design calculation, and
 * sorts and reads back the result lines. Calculate walks the ticked timbers, filters their sizes
 * with WithinLimits and writes each candidate into the one Mark, over the candidate before it. A
 * passing size is kept as text made by SolidEntry or ProductEntry and then WithCost.
 * SortRangeOfTimberResults and ParseAdoption take the numbers back out of that text, so a change
 * to the entry format has to be made at both ends.
 */
#include "design/dialogs/DesignRangeOfTimberRules.h"

#include "core/text/KelvraCompString.h"
#include "engine/mark/CurrentMember.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/materials/MaterialRecords.h"
#include "model/member/TDesignData.h"
#include "model/takeoff/TakeOffLookups.h"

#include <QHash>

#include <vector>

namespace DesignRangeOfTimberRules {

namespace {

// False for "ANY", for empty text and for anything else that is not a whole number. Value is then
// 0 and not what it held before, because toInt returns 0 on failure, so a default has to be set
// after the call.
bool number(const QString& Text, int& Value)
{
    bool whole = false;
    Value = Text.trimmed().toInt(&whole);
    return whole;
}

QString text(int Value) { return QString::number(Value); }

} // namespace

bool TickedAtShow(const QString& Timber)
{
    const QString upper = Timber.toUpper();
    return upper.contains(QLatin1String("BEARIX")) || upper.contains(QLatin1String("CASPANE"));
}

void MinimumDown(Limits& L, const LimitBounds& B)
{
    int minimum = 0;
    if (!number(L.Min, minimum))
        return;
    minimum -= B.Step;
    int maximum = 0;
    // A minimum still at or above the maximum is brought one step below it: with a step of 10, 300
    // over a maximum of 200 becomes 190.
    if (number(L.Max, maximum) && minimum >= maximum)
        minimum = maximum - B.Step;
    // Stepping below the lower bound lifts the limit: with the depth bounds, 60 goes to 50 and 50
    // goes to "ANY".
    L.Min = minimum < B.Lower ? Any : text(minimum);
}

void MaximumDown(Limits& L, const LimitBounds& B)
{
    int maximum = 0;
    if (!number(L.Max, maximum))
        return;
    maximum -= B.Step;
    int minimum = 0;
    // The maximum gives way rather than push the minimum down: 110 over a minimum of 100 would
    // step to 100, so it becomes "ANY".
    if ((number(L.Min, minimum) && minimum >= maximum) || maximum < B.Lower)
        L.Max = Any;
    else
        L.Max = text(maximum);
}

void MinimumUp(Limits& L, const LimitBounds& B)
{
    int minimum = 0;
    // From "ANY" the first step up lands on the lower bound itself, not one step above it.
    if (!number(L.Min, minimum))
        minimum = B.Lower;
    else
        minimum += B.Step;
    int maximum = 0;
    // A minimum of 90 under a maximum of 100 would step up to meet it, so the limit is lifted
    // instead.
    if (number(L.Max, maximum) && minimum >= maximum) {
        L.Min = Any;
        return;
    }
    L.Min = text(std::min(minimum, B.Upper));
}

void MaximumUp(Limits& L, const LimitBounds& B)
{
    int maximum = 0;
    if (!number(L.Max, maximum))
        maximum = B.Lower;
    else
        maximum += B.Step;
    int minimum = 0;
    // Unlike MinimumUp this keeps a number: from "ANY" with a minimum of 200, the starting depth
    // of 50 is too low and the maximum becomes 210.
    if (number(L.Min, minimum) && minimum >= maximum)
        maximum = minimum + B.Step;
    L.Max = text(std::min(maximum, B.Upper));
}

// A typed limit that is not a whole number acts like "ANY". Both tests can share bound, as it is
// read only after number() succeeded.
bool WithinLimits(int Value, const Limits& L)
{
    int bound = 0;
    if (number(L.Min, bound) && Value < bound)
        return false;
    if (number(L.Max, bound) && Value > bound)
        return false;
    return true;
}

// ParseAdoption relies on this order: 2, 240, 45, F17 and Pine give "2/240x45 F17 Pine", with the
// size right after the slash and the grade as the next word.
QString SolidEntry(int NumberOf, int Depth, int Width, const QString& Grade, const QString& Timber)
{
    return text(NumberOf) + u'/' + text(Depth) + u'x' + text(Width) + u' ' + Grade + u' ' + Timber;
}

QString ProductEntry(int NumberOf, const QString& Timber, const QString& Product)
{
    return text(NumberOf) + u'/' + Timber + u' ' + Product;
}

QString WithCost(const QString& Entry, double Cost)
{
    // a size the cost profile does not price has no cost, not one of $0.00
    if (!(Cost > 0.0))
        return Entry + QStringLiteral(" -");
    // The cost is a single word at the end, as the dash is, so a reader can take or drop the last
    // word of an entry.
    return Entry + QStringLiteral(" $") + QString::number(Cost, 'f', 2);
}

ProductLookup DatabaseProducts(const RangeInputs& In)
{
    ProductLookup lookup;
    // In is captured by value, as are the parts of it taken below, so the lookup can be used after
    // the caller's inputs are gone.
    lookup.Products = [In](const QString& Timber) {
        QStringList products;
        KelvraComp_LumoraTimberSize::GetLumoraUserTimberGrades(In.mct, In.SystemPath, In.DataBaseSystemPath,
                                                               In.OrigionalDataBaseSystemPath, Timber, &products,
                                                               nullptr, true);
        return products;
    };
    lookup.Dimensions = [mct = In.mct, path = In.SystemPath](const QString& Timber, const QString& Product,
                                                              int& Depth, int& Width) {
        TManufacturedDetails details;
        KelvraCompTimber::LoadISectionProperties(mct, path, Timber, Product, true, details);
        Depth = details.Depth;
        Width = details.FlangeWidth;
    };
    lookup.Manufactured = [mct = In.mct, path = In.SystemPath](const QString& Timber) {
        return KelvraCompTimber::GetTimberManufactured(mct, path, Timber);
    };
    return lookup;
}

RangeResults Calculate(const RangeInputs& In, TDesignData& Mark, TKelvracompData& Model, SearchStatus& Status,
                       const CandidateCalculation& Calculation, const ProductLookup& Products)
{
    RangeResults results;
    Status.Show(QStringLiteral("Calculating"), true);
    Status.WriteLine(1, QStringLiteral("Calculating"));
    int from = 1, to = 4;
    // number() has put 0 here when the edit says "ANY", so the default is set again; otherwise the
    // loops would start with 0 members.
    if (!number(In.NumberOf.Min, from))
        from = 1;
    if (!number(In.NumberOf.Max, to))
        to = 4;

    // designs one candidate; a passing one is listed with its cost
    auto design = [&](const QString& Timber, const QString& Grade, int Depth, int Width, int NumberOf,
                      const QString& Entry, const QString& CostDepth, const QString& CostWidth) {
        Mark.PutTimber(Timber);
        Mark.PutGrade(Grade);
        Mark.PutDepth(Depth);
        Mark.PutWidth(Width);
        Mark.PutNumberOf(NumberOf);
        // The mark still carries the results of the candidate before it, so it is flagged as not
        // calculated first.
        Mark.PutMemberCalculated(false);
        // a candidate that cannot be calculated does not pass
        if (!Calculation(Mark, Model) || !Mark.GetMemberOK())
            return false;
        // This is a copy of the record, so it is taken after the calculation to hold this
        // candidate's ratios.
        const TDesignRecord R = Mark.GetDesignDataRecord();
        RangeResult result;
        result.Entry = WithCost(Entry, TakeOffLookups::VanrGetCost(In.mct, In.SystemPath, Timber, Grade, CostDepth,
                                                                   CostWidth, In.TimberCostFile, -1, false));
        result.Deflection = DesignCalc::GetMaxDeflectionString(Mark, Model, true);
        // The ratio is a fraction: 0.87 is listed as 87.
        result.Stress = KelvraCompString::Real_to_str(R.StressRatio_ * 100.0, 0, 0, 0);
        if (R.DynamicResponceRatio > 0)
            result.Dynamic = KelvraCompString::Real_to_str(R.DynamicResponceRatio, 0, 2, 2);
        results.append(result);
        return true;
    };
    bool cancelled = false;
    // a candidate shown in the status window and designed, counted when it
    // passes; true when the search of its timber (or grade) stops there:
    // cancelled, or as many options found as a timber may give
    auto tried = [&](int& Counter, const QString& Timber, const QString& Grade, int Depth, int Width,
                     int NumberOf, const QString& Entry, const QString& CostDepth, const QString& CostWidth) {
        Status.WriteLine(1, Entry);
        if (design(Timber, Grade, Depth, Width, NumberOf, Entry, CostDepth, CostWidth))
            ++Counter;
        // The pass above is counted and listed first, so a size that passed when Cancel is seen
        // stays in the results. Returning true ends the caller's inner loops, and cancelled keeps
        // the outer ones from going on to another timber or grade.
        if (Status.CancelHit()) {
            cancelled = true;
            return true;
        }
        Status.ProcessMessages();
        // Counter starts at 1, not 0, so it exceeds the option count at the last option allowed:
        // with 1 option the first pass makes it 2 and the search stops.
        return Counter > In.OptionsPerTimber;
    };

    for (const QString& timber : In.Timbers) {
        if (cancelled)
            break;
        if (Products.Manufactured(timber)) {
            const QStringList products = Products.Products(timber);
            // A member range such as 3 to 2 is empty and gives this timber no candidates.
            if (from > to)
                continue;
            int counter = 1;
            bool next = false;
            // next stops the larger member counts too; the break below leaves only the loop over
            // the products.
            for (int n = from; n <= to && !next && !cancelled; ++n)
                for (const QString& product : products) {
                    int depth = 0, width = 0;
                    Products.Dimensions(timber, product, depth, width);
                    // The limits are tested against the looked-up size of the product, although
                    // the mark is then given 0 for both depth and width.
                    if (!WithinLimits(depth, In.Depth) || !WithinLimits(width, In.Width))
                        continue;
                    // designed as the product alone: no solid size
                    if (tried(counter, timber, product, 0, 0, n, ProductEntry(n, timber, product),
                              QStringLiteral("0"), QStringLiteral("0"))) {
                        next = true;
                        break;
                    }
                }
            continue;
        }
        if (!In.TimberSizes)
            continue;
        QStringList grades;
        In.TimberSizes->GetGrades(In.mct, timber, In.SystemPath, In.DataBaseSystemPath, In.OrigionalDataBaseSystemPath,
                                  grades, true, In.State);
        for (const QString& grade : grades) {
            if (cancelled)
                break;
            int counter = 1;
            QStringList widths;
            In.TimberSizes->GetWidths(In.mct, timber, grade, In.SystemPath, In.DataBaseSystemPath,
                                      In.OrigionalDataBaseSystemPath, widths, true, In.State, false, -1);
            if (from > to)
                continue;
            // The depths are fetched once for each width and kept, since every further member
            // count goes through the same widths again.
            QHash<int, QStringList> depthsOf;
            bool next = false;
            for (int n = from; n <= to && !next && !cancelled; ++n)
                for (const QString& widthText : widths) {
                    // The break in the depth loop leaves only that loop, so the widths are stopped
                    // here. tried() returns true on a cancel as well, which sets next too.
                    if (next || cancelled)
                        break;
                    const int width = KelvraCompString::Str_to_Int(widthText);
                    if (!WithinLimits(width, In.Width))
                        continue;
                    if (!depthsOf.contains(width)) {
                        QStringList depths;
                        In.TimberSizes->GetDepths(In.mct, timber, grade, In.SystemPath, In.DataBaseSystemPath,
                                                  In.OrigionalDataBaseSystemPath, width, depths, true, In.State,
                                                  false, -1);
                        depthsOf.insert(width, depths);
                    }
                    for (const QString& depthText : depthsOf.value(width)) {
                        const int depth = KelvraCompString::Str_to_Int(depthText);
                        if (!WithinLimits(depth, In.Depth))
                            continue;
                        if (tried(counter, timber, grade, depth, width, n, SolidEntry(n, depth, width, grade, timber),
                                  text(depth), text(width))) {
                            next = true;
                            break;
                        }
                    }
                }
        }
    }
    Status.WriteLine(1, QStringLiteral("SORTING"));
    return results;
}

namespace {

// The sort values of one entry, read from its text once before the sort.
struct SortKey {
    int NumberOf = 1;
    int Depth = 0;
    int Width = 0;
    double Cost = 0;
};

SortKey keyOf(const QString& Entry, const ProductLookup& Products)
{
    SortKey key;
    const AdoptedSize size = ParseAdoption(Entry);
    key.NumberOf = size.NumberOf;
    if (size.Solid) {
        key.Depth = size.Depth;
        key.Width = size.Width;
    } else if (Products.Dimensions && !size.Timber.isEmpty()) {
        // A product entry has no size in its text, so it is looked up. Without a Dimensions
        // function both stay 0, and the entry sorts as the smallest by depth or width.
        Products.Dimensions(size.Timber, size.Grade, key.Depth, key.Width);
    }
    // The last word is the cost: "$12.50" gives 12.5, while "-" has no dollar sign and leaves 0,
    // which before() takes as no cost.
    const QString last = Entry.section(u' ', -1);
    const int dollar = last.indexOf(u'$');
    if (dollar >= 0)
        key.Cost = KelvraCompString::Str_to_Real(last.mid(dollar + 1));
    return key;
}

// Whether entry J must come before entry I.
bool before(const SortKey& J, const SortKey& I, SortBy By)
{
    switch (By) {
    case SortBy::Depth:
        return J.Depth < I.Depth;
    case SortBy::Width:
        // The widths of all members together are compared: 2 of 45 make 90 and come after 1 of 63.
        return J.NumberOf * J.Width < I.NumberOf * I.Width;
    case SortBy::Cost:
        // Only an entry with a cost can move up, so those without one sink to the end and keep
        // their order among themselves.
        return J.Cost > 0 && (I.Cost == 0 || I.Cost > J.Cost);
    case SortBy::Any:
        break;
    }
    return false;
}

} // namespace

void SortRangeOfTimberResults(RangeResults& Results, SortBy By, const ProductLookup& Products)
{
    if (By == SortBy::Any)
        return;
    std::vector<SortKey> keys;
    keys.reserve(Results.size());
    for (const RangeResult& r : Results)
        keys.push_back(keyOf(r.Entry, Products));
    const int count = int(Results.size());
    // Depths of 300, 200 and 240 become 200, 300, 240 after the first pass and 200, 240, 300 after
    // the second; the third moves nothing and ends the loop. This comes to an end because before()
    // is strict: equal entries are not moved past each other.
    for (bool moved = true; moved;) {
        moved = false;
        for (int i = 0; i < count && !moved; ++i)
            for (int j = i + 1; j < count; ++j)
                if (before(keys[j], keys[i], By)) {
                    Results.move(j, i);
                    // keys has to make the same move as Results, or later comparisons would use
                    // another entry's numbers. The key is copied out first, because erase removes
                    // it.
                    const SortKey key = keys[j];
                    keys.erase(keys.begin() + j);
                    keys.insert(keys.begin() + i, key);
                    moved = true;
                    break;
                }
    }
}

QString ResultHint(const RangeResult& Result)
{
    QString hint = QStringLiteral("Stress Ratio of ") + Result.Stress + QStringLiteral("%, Deflection of ")
        + Result.Deflection + QStringLiteral("mm");
    if (!Result.Dynamic.isEmpty())
        hint += QStringLiteral(", Dynamic ratio of ") + Result.Dynamic;
    return hint;
}

AdoptedSize ParseAdoption(const QString& Entry)
{
    AdoptedSize size;
    if (Entry.isEmpty())
        return size;
    // The count is the first character alone and the size starts at the third, which fits the
    // one-digit counts of NumberOfBounds. A character that is not a digit gives -1 and ends up as
    // 1.
    size.NumberOf = Entry.at(0).digitValue();
    if (size.NumberOf < 1)
        size.NumberOf = 1;
    const QStringList words = Entry.mid(2).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return size;
    const QString first = words.first();
    const int x = first.indexOf(u'x');
    int depth = 0, width = 0;
    // A solid size needs two positive whole numbers around the x and at least four words: size,
    // grade, timber and cost. A product entry whose first word merely contains an x, such as
    // "Flex", fails number() and is read below.
    if (x > 0 && number(first.left(x), depth) && number(first.mid(x + 1), width) && depth > 0 && width > 0
        && words.size() >= 4) {
        size.Solid = true;
        size.Depth = depth;
        size.Width = width;
        size.Grade = words.at(1);
        // "240x45 F17 Oregon Pine $12.50" has five words, so two are taken from the third on: the
        // timber keeps its space and the cost is dropped.
        size.Timber = words.mid(2, words.size() - 3).join(u' ');
        return size;
    }
    if (words.size() >= 3) {
        // Counted from the end, since the timber may be several words: the last word is the cost
        // and the one before it the product.
        size.Grade = words.at(words.size() - 2);
        size.Timber = words.mid(0, words.size() - 2).join(u' ');
    }
    return size;
}

} // namespace DesignRangeOfTimberRules
