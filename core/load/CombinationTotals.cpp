#include "core/load/CombinationTotals.h"

#include "core/load/TDynamicLoadData.h"
#include "core/maths/KelvraCompMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace CombinationTotals {

namespace {

// The value at a point from its sums left and right of a step.
Q_ALWAYS_INLINE double finishedValue(bool RightOnly, double left, double right, const PointRec& Point)
{
    if (RightOnly)
        return right;
    if (right == 0.0)
        return left;
    return KelvraCompMath::MaxAtPt(left, right, Point.dist);
}

// The share of a total that does not creep (0.25 .. 1).
Q_ALWAYS_INLINE double nonCreepingShare(double result, double longTerm)
{
    return result == 0.0 ? 1.0 : std::max(0.25, std::min(1.0, (result - longTerm) / result));
}

// The result and LoadRat of a point from its three sums.
Q_ALWAYS_INLINE double finish(ActType Action, int Combination, bool RightOnly, double left, double right,
              double longTerm, PointRec& Point)
{
    const double result = finishedValue(RightOnly, left, right, Point);
    if (Combination >= 1 && Combination <= 15)
        Point.LoadRat[Combination][Action] = nonCreepingShare(result, longTerm);
    return result;
}

// The same text field, unit for unit (what follows the end of the text
// included, so fields holding the same text may still differ here).
template <int N>
bool sameField(const FixedString<N>& a, const FixedString<N>& b)
{
    return std::memcmp(a.data(), b.data(), sizeof(FixedString<N>)) == 0;
}

// The last few factor texts read and what they read as: a combination
// mostly has a factor or two and "0" in turn, so most cases read none.
struct FactorTexts {
    static constexpr int Size = 4;
    std::array<const str6*, Size> text{};
    std::array<double, Size> value{};
    std::array<bool, Size> error{};
    int count = 0;
    int next = 0;

    int find(const str6& t) const
    {
        for (int i = 0; i < count; ++i) {
            if (sameField(*text[static_cast<std::size_t>(i)], t))
                return i;
        }
        return -1;
    }
    int put(const str6* t, double v, bool e)
    {
        const int i = next;
        next = (next + 1) % Size;
        count = std::max(count, i + 1);
        text[static_cast<std::size_t>(i)] = t;
        value[static_cast<std::size_t>(i)] = v;
        error[static_cast<std::size_t>(i)] = e;
        return i;
    }
};

} // namespace

TCombinationFactors CombinationFactors(ActType Action, int Combination, bool& ErrorFlag,
                                       const TMemData& Member, double Moisture, bool LimitState,
                                       const TDynamicLoadData& Loads, int LastBaseCase,
                                       int FirstBaseCase)
{
    const QString designType = !LimitState ? QStringLiteral("PS1")
        : (Action == Deflect ? QStringLiteral("LS2") : QStringLiteral("LS1"));
    TCombinationFactors f;
    f.First = std::max(1, FirstBaseCase);
    f.Last = std::min(80, LastBaseCase);
    const bool timber = Member.Mat_ == u"T";
    // Factors and creep factors are texts, mostly the same few case after
    // case: a text met shortly before is not read again.
    const CombFactorRec* comb = Loads.combination(Combination, designType);
    FactorTexts factorTexts;
    const str6* j2Seasoned = nullptr;
    const str6* j2Unseasoned = nullptr;
    double j2Read = 1.0;
    bool j2Error = false;
    bool j2Known = false;
    // base cases past the last one stored read as cleared: not calculated
    const GrowingArray<WykBaseCaseRec, 1, 80>& baseCases = Loads.DLD.BaseLoads;
    const int lastStored = std::min(f.Last, baseCases.used());
    const WykBaseCaseRec* stored = baseCases.data(); // case n at [n - 1]
    for (int n = f.First; n <= lastStored; ++n) {
        const WykBaseCaseRec* b = stored + (n - 1);
        if (!b->_calculate)
            continue;
        if (!comb)
            continue; // no factors: every base case takes no part
        const str6& text = comb->Factor[n];
        int known = factorTexts.find(text);
        if (known < 0) {
            bool factorError = false;
            const double read = Loads.GetCF(Combination, n, designType, factorError);
            known = factorTexts.put(&text, read, factorError);
        }
        if (factorTexts.error[static_cast<std::size_t>(known)])
            ErrorFlag = true;
        double factor = factorTexts.value[static_cast<std::size_t>(known)];
        if (factor == 0.0)
            continue;
        if (!j2Known || !sameField(b->_j2S, *j2Seasoned) || !sameField(b->_j2US, *j2Unseasoned)) {
            j2Error = false;
            j2Read = Loads.GetJ2(n, Combination, Moisture, j2Error);
            j2Seasoned = &b->_j2S;
            j2Unseasoned = &b->_j2US;
            j2Known = true;
        }
        if (j2Error)
            ErrorFlag = true;
        const double j2 = j2Read;
        if (Action == Deflect) {
            if (timber)
                factor *= j2;
            if (Member.RoundTimber)
                factor *= Member.J9_;
        }
        f.Factor[n] = factor;
        f.LongTerm[n] = j2 > 1.0;
        const auto i = static_cast<std::size_t>(f.Count++);
        f.Case[i] = n;
        f.CaseFactor[i] = factor;
        f.CaseLongTerm[i] = f.LongTerm[n];
    }
    return f;
}

double GetTotalAtPt(ActType Action, int Combination, bool RightOnly,
                    const TCombinationFactors& Factors, PointRec& Point)
{
    double left = 0.0;
    double right = 0.0;
    double longTerm = 0.0;
    // over the values the point holds; those it has no room for are 0
    const PointValues& values = Point.IntAct[Action].Values;
    const int held = values.used();
    // the three sums in one pass over the base cases taking part: each adds
    // in base case order, and the passes run side by side
    const int count = Factors.Count;
    const int lastCase = count > 0 ? Factors.Case[static_cast<std::size_t>(count - 1)] : 0;
    int withLeft = 0; // the cases, ascending, whose left value the point holds
    if (lastCase <= held)
        withLeft = count;
    else
        while (withLeft < count && Factors.Case[static_cast<std::size_t>(withLeft)] <= held)
            ++withLeft;
    int withRight = 0;
    if (Action != Deflect) {
        if (80 + lastCase <= held)
            withRight = count;
        else
            while (withRight < withLeft && 80 + Factors.Case[static_cast<std::size_t>(withRight)] <= held)
                ++withRight;
    }
    const int* cases = Factors.Case.data();
    const double* factors = Factors.CaseFactor.data();
    const bool* longTerms = Factors.CaseLongTerm.data();
    int i = 0;
    for (; i < withRight; ++i) {
        const double f = factors[i];
        const double v = f * values[cases[i]];
        left += v;
        // adding 0 leaves any sum as it was
        longTerm += longTerms[i] ? v : 0.0;
        right += f * values[80 + cases[i]];
    }
    for (; i < withLeft; ++i) {
        const double v = factors[i] * values[cases[i]];
        left += v;
        longTerm += longTerms[i] ? v : 0.0;
    }
    return finish(Action, Combination, RightOnly, left, right, longTerm, Point);
}

namespace {

// How the long-term sum of the cases taking part relates to the sum of all
// of them: the same when every case creeps (the same terms added in the
// same order), 0 when none does (only zeros added to 0), else a sum of
// its own.
enum class LongTerms { All, None, Some };

LongTerms longTermsOf(const TCombinationFactors& f)
{
    int count = 0;
    for (int i = 0; i < f.Count; ++i)
        count += f.CaseLongTerm[static_cast<std::size_t>(i)] ? 1 : 0;
    return count == f.Count ? LongTerms::All : count == 0 ? LongTerms::None : LongTerms::Some;
}

// Four points side by side: lane j belongs to point j, and each lane
// multiplies, adds and rounds as the plain loop does.
typedef double Quad __attribute__((vector_size(32)));

// The widest row of a point list's value table.
constexpr int kMaxRow = 416;

// The sums of a combination along the rows of a value table, sixteen
// points at a time: for each point, in base case order, the left values
// (and the right ones and the long-term share when asked) times their
// factors. Rows are whole blocks of sixteen, aligned.
template <bool WithRight, bool WithLongTerm>
Q_ALWAYS_INLINE void sumRows(const double* const* leftRows, const double* const* rightRows,
                                    const double* factors, const bool* longTerms, int count, int stride,
                                    double* left, double* right, double* longTerm)
{
    for (int b = 0; b < stride; b += 16) {
        Quad l0 = {}, l1 = {}, l2 = {}, l3 = {};
        Quad r0 = {}, r1 = {}, r2 = {}, r3 = {};
        Quad t0 = {}, t1 = {}, t2 = {}, t3 = {};
        for (int i = 0; i < count; ++i) {
            const Quad k = {factors[i], factors[i], factors[i], factors[i]};
            const Quad* row = reinterpret_cast<const Quad*>(leftRows[i] + b);
            const Quad a0 = k * row[0];
            const Quad a1 = k * row[1];
            const Quad a2 = k * row[2];
            const Quad a3 = k * row[3];
            l0 += a0;
            l1 += a1;
            l2 += a2;
            l3 += a3;
            if constexpr (WithLongTerm) {
                // a sum from 0 is never -0, so adding 0 (as GetTotalAtPt
                // does) would leave it as it is
                if (longTerms[i]) {
                    t0 += a0;
                    t1 += a1;
                    t2 += a2;
                    t3 += a3;
                }
            }
            if constexpr (WithRight) {
                const Quad* rrow = reinterpret_cast<const Quad*>(rightRows[i] + b);
                r0 += k * rrow[0];
                r1 += k * rrow[1];
                r2 += k * rrow[2];
                r3 += k * rrow[3];
            }
        }
        Quad* l = reinterpret_cast<Quad*>(left + b);
        l[0] = l0;
        l[1] = l1;
        l[2] = l2;
        l[3] = l3;
        if constexpr (WithRight) {
            Quad* r = reinterpret_cast<Quad*>(right + b);
            r[0] = r0;
            r[1] = r1;
            r[2] = r2;
            r[3] = r3;
        }
        if constexpr (WithLongTerm) {
            Quad* t = reinterpret_cast<Quad*>(longTerm + b);
            t[0] = t0;
            t[1] = t1;
            t[2] = t2;
            t[3] = t3;
        }
    }
}

// Each form once for processors with 256-bit vectors and once for any:
// the same operations in the same order, so the same results.
#define LUMORA_SUM_ROWS(name, right, longTerm)                                                                 \
    __attribute__((target_clones("avx2", "default"))) void name(                                              \
        const double* const* leftRows, const double* const* rightRows, const double* factors,                 \
        const bool* longTerms, int count, int stride, double* left, double* rightSums, double* longTerms_)   \
    {                                                                                                          \
        sumRows<right, longTerm>(leftRows, rightRows, factors, longTerms, count, stride, left, rightSums,     \
                                 longTerms_);                                                                  \
    }
LUMORA_SUM_ROWS(sumLeft, false, false)
LUMORA_SUM_ROWS(sumLeftLong, false, true)
LUMORA_SUM_ROWS(sumBoth, true, false)
LUMORA_SUM_ROWS(sumBothLong, true, true)
#undef LUMORA_SUM_ROWS

PointValueTable::Part partOf(ActType a)
{
    return a == Shear ? PointValueTable::ShearPart : a == Moment ? PointValueTable::MomentPart
                                                                 : PointValueTable::DeflectPart;
}

// The totals along the rows of the list's value table, when every point
// keeps its values of the action there, in list order, and the table
// holds every base case taking part; false (nothing done) otherwise.
bool totalsAlongRows(ActType Action, int Combination, bool RightOnly, const TCombinationFactors& Factors,
                     PointList& Points, std::vector<double>& Totals)
{
    if (Action != Shear && Action != Moment && Action != Deflect)
        return false;
    PointValueTable& table = Points.values;
    const int count = Factors.Count;
    const std::size_t n = Points.size();
    if (count == 0 || n == 0 || static_cast<std::size_t>(table.points()) != n || table.stride() > kMaxRow
        || Factors.Case[static_cast<std::size_t>(count - 1)] > table.cases())
        return false;
    const PointValueTable::Part part = partOf(Action);
    // point i keeps its values in column i while none of the table's points
    // has gone (a point assigned over writes through to its column); the
    // ends show that the list is the one laid out with this table
    if (table.departures() != 0 || Points.front().IntAct[Action].Values.column() != table.column(part, 0)
        || Points.back().IntAct[Action].Values.column() != table.column(part, static_cast<int>(n) - 1))
        return false;
    const bool withRight = Action != Deflect;
    // the rows of the cases taking part: value c at row c - 1, value 80 + c
    // at row cases + c - 1
    std::array<const double*, 80> leftRows;
    std::array<const double*, 80> rightRows;
    {
        const double* first = table.row(part, 1);
        const std::ptrdiff_t stride = table.stride();
        const std::ptrdiff_t rightAt = std::ptrdiff_t(table.cases()) * stride;
        for (int i = 0; i < count; ++i) {
            const std::ptrdiff_t c = Factors.Case[static_cast<std::size_t>(i)];
            leftRows[static_cast<std::size_t>(i)] = first + (c - 1) * stride;
            rightRows[static_cast<std::size_t>(i)] = withRight ? first + rightAt + (c - 1) * stride : nullptr;
        }
    }
    alignas(64) double left[kMaxRow];
    alignas(64) double right[kMaxRow];
    alignas(64) double longTerm[kMaxRow];
    const LongTerms longTerms = longTermsOf(Factors);
    const bool some = longTerms == LongTerms::Some;
    const double* factors = Factors.CaseFactor.data();
    const bool* creeps = Factors.CaseLongTerm.data();
    const int stride = table.stride();
    if (withRight) {
        if (some)
            sumBothLong(leftRows.data(), rightRows.data(), factors, creeps, count, stride, left, right, longTerm);
        else
            sumBoth(leftRows.data(), rightRows.data(), factors, creeps, count, stride, left, right, longTerm);
    } else {
        if (some)
            sumLeftLong(leftRows.data(), rightRows.data(), factors, creeps, count, stride, left, right, longTerm);
        else
            sumLeft(leftRows.data(), rightRows.data(), factors, creeps, count, stride, left, right, longTerm);
    }
    const double* longSums = longTerms == LongTerms::All ? left : longTerm;
    if (longTerms == LongTerms::None)
        std::fill(longTerm, longTerm + n, 0.0);
    Totals.resize(n);
    double* totals = Totals.data();
    // the values, a point with a step taking the larger side
    if (!withRight) {
        // no values right of a step: those read as 0
        if (RightOnly)
            std::fill(totals, totals + n, 0.0);
        else
            std::copy(left, left + n, totals);
    } else if (RightOnly) {
        std::copy(right, right + n, totals);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            totals[i] = right[i] == 0.0 ? left[i] : KelvraCompMath::MaxAtPt(left[i], right[i], Points[i].dist);
    }
    if (Combination < 1 || Combination > 15)
        return true;
    // and their non-creeping shares
    alignas(64) double shares[kMaxRow];
    for (std::size_t i = 0; i < n; ++i)
        shares[i] = nonCreepingShare(totals[i], longSums[i]);
    // into the shares the table keeps: a combination's row cleared as it is
    // first written, for every point at once when none has it yet
    auto* rows = reinterpret_cast<ActArray<double>*>(table.shares(Combination));
    quint16* written = table.written();
    const auto bit = static_cast<quint16>(1u << Combination);
    quint16 any = 0;
    for (std::size_t i = 0; i < n; ++i)
        any = static_cast<quint16>(any | written[i]);
    if (!(any & bit)) {
        std::memset(static_cast<void*>(rows), 0, n * sizeof(ActArray<double>));
        for (std::size_t i = 0; i < n; ++i)
            written[i] = static_cast<quint16>(written[i] | bit);
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            if (!(written[i] & bit)) {
                rows[i] = ActArray<double>{};
                written[i] = static_cast<quint16>(written[i] | bit);
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        rows[i][Action] = shares[i];
    return true;
}

} // namespace

void GetTotalsAtPoints(ActType Action, int Combination, bool RightOnly,
                       const TCombinationFactors& Factors, PointList& Points,
                       std::vector<double>& Totals)
{
    if (totalsAlongRows(Action, Combination, RightOnly, Factors, Points, Totals))
        return;
    Totals.resize(Points.size());
    std::size_t i = 0;
    for (PointRec& p : Points)
        Totals[i++] = GetTotalAtPt(Action, Combination, RightOnly, Factors, p);
}

double GetTotalAtPt(ActType Action, int Combination, bool RightOnly, bool& ErrorFlag,
                    const TMemData& Member, double Moisture, bool LimitState, PointRec& Point,
                    const TDynamicLoadData& Loads, int LastBaseCase, int FirstBaseCase)
{
    const TCombinationFactors f = CombinationFactors(Action, Combination, ErrorFlag, Member, Moisture,
                                                     LimitState, Loads, LastBaseCase, FirstBaseCase);
    return GetTotalAtPt(Action, Combination, RightOnly, f, Point);
}

void critsave(int Combination, const ActArray<double>& DesignValues, CritRec& Crit,
              const PointRec& Point)
{
    if (Combination < 1 || Combination > 15)
        return;
    for (int k = Axial; k <= JntShear; ++k) {
        const ActType a = static_cast<ActType>(k);
        CritVals& sv = Crit.SV[a];
        sv.Max[Combination] = std::max(sv.Max[Combination], DesignValues[a]);
        sv.Min[Combination] = std::min(sv.Min[Combination], DesignValues[a]);
        const ActionBlock& block = Point.IntAct[a];
        const double ratio = a == Deflect
            ? std::max(std::abs(block.Values[80 + Combination]), std::abs(block.Values[160 + Combination]))
            : block.Values[160 + Combination];
        if (ratio > sv.StressFactor_) {
            sv.ldcase = static_cast<quint8>(Combination);
            sv.DesignValue = DesignValues[a];
            sv.StressFactor_ = ratio;
            sv.location_ = std::abs(Point.dist);
            if (ratio > Crit.CriticalValues.StressFactor_) {
                Crit.CriticalValues.ldcase = sv.ldcase;
                Crit.CriticalValues.DesignValue = sv.DesignValue;
                Crit.CriticalValues.StressFactor_ = ratio;
                Crit.CriticalValues.location_ = sv.location_;
                Crit.CriticalActionType = a;
            }
        }
    }
}

bool SetDefLimits(int Combination, int Typ, const QString& DesignType, const TDynamicLoadData& Loads,
                  double& CantileverLimit, double& SpanRatio, double& MaxDeflection)
{
    const int kase = Loads.GetDefNumInt(Combination, DesignType);
    if (kase == 0) {
        MaxDeflection = 0.0;
        SpanRatio = 0.0;
        return false;
    }
    MaxDeflection = Loads.GetAllowDeflect(Typ, kase);
    SpanRatio = Loads.GetAllowDeflectRatio(Typ, kase);
    CantileverLimit = Loads.GetAllowDeflectCant(Typ, kase);
    if ((MaxDeflection == 0.0 || SpanRatio == 0.0) && DesignType != u"LS1") {
        MaxDeflection = 10.0;
        SpanRatio = 300.0;
    }
    return true;
}

double TotalPntActions(double& Left, double& Right, ActType Action, const PointRec* Partner,
                       const PointRec& Point, const BLC_array& CreepFactors,
                       const BLC_array& PartnerFactors, const BLC_array& Factors, int PartnerCount,
                       int Count)
{
    Left = 0.0;
    Right = 0.0;
    auto add = [&](const PointRec& p, const BLC_array& factors, int count) {
        const ActionBlock& block = p.IntAct[Action];
        for (int i = 1; i <= std::min(count, 80); ++i) {
            double f = factors[i];
            if (f == 0.0)
                continue;
            if (Action == Deflect)
                f *= CreepFactors[i];
            else
                Right += f * block.Values[80 + i];
            Left += f * block.Values[i];
        }
    };
    add(Point, Factors, Count);
    // the partner's axial load belongs to this point only where both lie
    if (Action == Axial && Partner && std::abs(Partner->dist) == std::abs(Point.dist))
        add(*Partner, PartnerFactors, PartnerCount);
    if (Action == Deflect)
        return Left;
    const double sum = Left + Right;
    return sum == 0.0 ? Left : sum;
}

} // namespace CombinationTotals
