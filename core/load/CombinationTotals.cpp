#include "core/load/CombinationTotals.h"

#include "core/load/TDynamicLoadData.h"
#include "core/maths/KelvraCompMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace CombinationTotals {

namespace {

// The result and LoadRat of a point from its three sums.
double finish(ActType Action, int Combination, bool RightOnly, double left, double right,
              double longTerm, PointRec& Point)
{
    double result = 0.0;
    if (RightOnly)
        result = right;
    else if (right == 0.0)
        result = left;
    else
        result = KelvraCompMath::MaxAtPt(left, right, Point.dist);
    if (Combination >= 1 && Combination <= 15) {
        Point.LoadRat[Combination][Action] =
            result == 0.0 ? 1.0 : std::max(0.25, std::min(1.0, (result - longTerm) / result));
    }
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

// Two points' sums side by side: lane j belongs to point j of the pair,
// and each lane multiplies, adds and rounds as the plain loop does.
typedef double Pair __attribute__((vector_size(16)));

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
    for (int n = f.First; n <= lastStored; ++n) {
        const WykBaseCaseRec* b = &baseCases[n];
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
    // straight over the values the point holds; those it has no room for are 0
    const ActionBlock& block = Point.IntAct[Action];
    const double* values = block.Values.data(); // value n at values[n - 1]
    const int held = block.Values.used();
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
        const double v = f * values[cases[i] - 1];
        left += v;
        // adding 0 leaves any sum as it was
        longTerm += longTerms[i] ? v : 0.0;
        right += f * values[79 + cases[i]];
    }
    for (; i < withLeft; ++i) {
        const double v = factors[i] * values[cases[i] - 1];
        left += v;
        longTerm += longTerms[i] ? v : 0.0;
    }
    return finish(Action, Combination, RightOnly, left, right, longTerm, Point);
}

void GetTotalsAtPoints(ActType Action, int Combination, bool RightOnly,
                       const TCombinationFactors& Factors, PointList& Points,
                       std::vector<double>& Totals)
{
    Totals.assign(Points.size(), 0.0);
    const int count = Factors.Count;
    const int lastCase = count > 0 ? Factors.Case[static_cast<std::size_t>(count - 1)] : 0;
    const bool withRight = Action != Deflect;
    // a point holding every value the factors reach is summed in a block of
    // eight; any other one alone, as GetTotalAtPt does it (a value it has
    // no room for is not added at all, not even as a 0)
    const int needed = withRight ? 80 + lastCase : lastCase;
    constexpr int Block = 8;
    constexpr int Pairs = Block / 2;
    std::array<PointRec*, Block> pts{};
    std::array<std::size_t, Block> at{};
    int filled = 0;
    const int* cases = Factors.Case.data();
    const double* factors = Factors.CaseFactor.data();
    const bool* longTerms = Factors.CaseLongTerm.data();
    auto flush = [&]() {
        // the lanes of a part-filled block repeat the first point
        std::array<const double*, Block> v{};
        for (std::size_t j = 0; j < Block; ++j)
            v[j] = pts[static_cast<int>(j) < filled ? j : 0]->IntAct[Action].Values.data();
        const double *v0 = v[0], *v1 = v[1], *v2 = v[2], *v3 = v[3];
        const double *v4 = v[4], *v5 = v[5], *v6 = v[6], *v7 = v[7];
        // named, so that the sums stay in registers
        Pair l0 = {}, l1 = {}, l2 = {}, l3 = {};
        Pair r0 = {}, r1 = {}, r2 = {}, r3 = {};
        Pair t0 = {}, t1 = {}, t2 = {}, t3 = {};
        const Pair zero = {0.0, 0.0};
        for (int i = 0; i < count; ++i) {
            const int l = cases[i] - 1; // value n at [n - 1], its right value at [79 + n]
            const Pair f = {factors[i], factors[i]};
            const Pair a0 = f * Pair{v0[l], v1[l]};
            const Pair a1 = f * Pair{v2[l], v3[l]};
            const Pair a2 = f * Pair{v4[l], v5[l]};
            const Pair a3 = f * Pair{v6[l], v7[l]};
            l0 += a0;
            l1 += a1;
            l2 += a2;
            l3 += a3;
            // adding 0 leaves any sum as it was, as in GetTotalAtPt
            if (longTerms[i]) {
                t0 += a0;
                t1 += a1;
                t2 += a2;
                t3 += a3;
            } else {
                t0 += zero;
                t1 += zero;
                t2 += zero;
                t3 += zero;
            }
            if (withRight) {
                const int r = 80 + l;
                r0 += f * Pair{v0[r], v1[r]};
                r1 += f * Pair{v2[r], v3[r]};
                r2 += f * Pair{v4[r], v5[r]};
                r3 += f * Pair{v6[r], v7[r]};
            }
        }
        const Pair left[Pairs] = {l0, l1, l2, l3};
        const Pair right[Pairs] = {r0, r1, r2, r3};
        const Pair longTerm[Pairs] = {t0, t1, t2, t3};
        for (std::size_t j = 0; j < static_cast<std::size_t>(filled); ++j) {
            const std::size_t k = j / 2;
            const int lane = static_cast<int>(j % 2);
            Totals[at[j]] = finish(Action, Combination, RightOnly, left[k][lane], right[k][lane],
                                   longTerm[k][lane], *pts[j]);
        }
        filled = 0;
    };
    std::size_t i = 0;
    for (PointRec& p : Points) {
        if (count > 0 && p.IntAct[Action].Values.used() >= needed) {
            pts[static_cast<std::size_t>(filled)] = &p;
            at[static_cast<std::size_t>(filled)] = i;
            if (++filled == Block)
                flush();
        } else {
            Totals[i] = GetTotalAtPt(Action, Combination, RightOnly, Factors, p);
        }
        ++i;
    }
    if (filled > 0)
        flush();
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
