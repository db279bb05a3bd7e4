#include "core/load/CombinationTotals.h"

#include "core/load/QuadLanes.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/VectorPaths.h"
#include "core/maths/KelvraCompMath.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <type_traits>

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

// A six-character text field (seven code units, the last always 0) as two
// overlapping words: fields whose words match hold the same text.
struct FieldKey {
    quint64 head = 0;
    quint64 tail = 0;

    // both words at once, without a branch between them
    friend bool operator==(const FieldKey& a, const FieldKey& b)
    {
        return ((a.head ^ b.head) | (a.tail ^ b.tail)) == 0;
    }
};

static_assert(sizeof(str6) == 14, "a six-character field is seven code units");

FieldKey keyOf(const str6& field)
{
    FieldKey k;
    const auto* bytes = reinterpret_cast<const unsigned char*>(field.data());
    std::memcpy(&k.head, bytes, 8);
    std::memcpy(&k.tail, bytes + 6, 8);
    return k;
}

// Clears the values [from, to) of p.
template <typename T>
void clearValues(T* p, int from, int to)
{
    if (from < to)
        std::fill(p + from, p + to, T{});
}

// The creep texts of a case as j2 reads them: both words of each, a text
// not read as 0.
struct CreepKeys {
    FieldKey seasoned;
    FieldKey unseasoned;
};

// the bits in which two cases' creep texts differ, none when they read the
// same
quint64 difference(const CreepKeys& a, const CreepKeys& b)
{
    return (a.seasoned.head ^ b.seasoned.head) | (a.seasoned.tail ^ b.seasoned.tail)
        | (a.unseasoned.head ^ b.unseasoned.head) | (a.unseasoned.tail ^ b.unseasoned.tail);
}

// The creep texts as j2 reads them at one moisture content: the seasoned
// text up to 15 %, the unseasoned one from 25 % and both in between (and
// at a moisture that is no number).
class CreepReading
{
public:
    explicit CreepReading(double moisture)
        : m_seasoned(moisture >= 25.0 ? 0 : ~quint64(0)), m_unseasoned(moisture <= 15.0 ? 0 : ~quint64(0))
    {
    }
    // the texts read
    enum Texts { Seasoned, Unseasoned, Both };
    Texts texts() const { return !m_unseasoned ? Seasoned : !m_seasoned ? Unseasoned : Both; }
    CreepKeys of(const WykBaseCaseRec& b) const
    {
        CreepKeys k{keyOf(b._j2S), keyOf(b._j2US)};
        k.seasoned.head &= m_seasoned;
        k.seasoned.tail &= m_seasoned;
        k.unseasoned.head &= m_unseasoned;
        k.unseasoned.tail &= m_unseasoned;
        return k;
    }

private:
    quint64 m_seasoned;
    quint64 m_unseasoned;
};

// The cases taking no part whose flag, calculated or not, shapes what the
// factors read: those not calculated and those whose factor text is no
// number. A case whose text reads as 0 takes no part either way.
struct FlaggedCases {
    int count = 0;
    std::array<int, 80> cases; // ascending

    void add(int n) { cases[static_cast<std::size_t>(count++)] = n; }
};

// Writes Factor and LongTerm of the base cases f.First .. `last` and the
// cases taking part from Case[0] on; gives their count, and adds the
// flagged cases to `flagged`. Error: a factor text of a case to be
// calculated, or a creep text of a case taking part, is no number. Crept:
// the factors take j2, Round: j9.
template <bool Crept, bool Round>
int readCases(TCombinationFactors& f, int last, const CombFactorRec& comb, int Combination,
              const TMemData& Member, double Moisture, const TDynamicLoadData& Loads, bool& error,
              FlaggedCases& flagged)
{
    const double j9 = Member.J9_;
    const WykBaseCaseRec* stored = Loads.DLD.BaseLoads.data(); // case n at [n - 1]
    const str6* texts = comb.Factor.data();                    // factor n at [n - 1]
    const CreepReading creep(Moisture);
    // Factors and creep factors are texts, mostly the same few case after
    // case: a text met shortly before is not read again. The two factor
    // texts read last start as the empty text, which reads as 0.
    FieldKey key0, key1;
    double value0 = 0.0, value1 = 0.0;
    bool error0 = false, error1 = false;
    bool part0 = false, part1 = false; // a factor other than 0 (or -0)
    bool replaceFirst = true;
    CreepKeys j2Keys;
    double j2 = 1.0;
    bool j2Error = false;
    bool j2Known = false;
    bool anyError = false;
    int count = 0;
    for (int n = f.First; n <= last; ++n) {
        const WykBaseCaseRec& b = stored[n - 1];
        if (!b._calculate) {
            f.Factor[n] = 0.0;
            f.LongTerm[n] = false;
            flagged.add(n);
            continue;
        }
        const FieldKey key = keyOf(texts[n - 1]);
        if (!(key == key0) && !(key == key1)) [[unlikely]] {
            bool e = false;
            const double v = TDynamicLoadData::ConvertReal(texts[n - 1].view(), e);
            if (replaceFirst) {
                key0 = key;
                value0 = v;
                error0 = e;
                part0 = v != 0.0;
            } else {
                key1 = key;
                value1 = v;
                error1 = e;
                part1 = v != 0.0;
            }
            replaceFirst = !replaceFirst;
        }
        const bool first = key == key0;
        const bool textError = first ? error0 : error1;
        anyError |= textError;
        double factor = first ? value0 : value1;
        // a case without a factor takes no part; its creep texts are not read
        const bool part = first ? part0 : part1;
        if (textError && !part) [[unlikely]]
            flagged.add(n);
        if (part) {
            const CreepKeys keys = creep.of(b);
            if (!j2Known || difference(keys, j2Keys) != 0) [[unlikely]] {
                j2Error = false;
                j2 = Loads.GetJ2(n, Combination, Moisture, j2Error);
                j2Keys = keys;
                j2Known = true;
            }
            anyError |= j2Error;
            if constexpr (Crept)
                factor *= j2;
            if constexpr (Round)
                factor *= j9;
        }
        const bool longTerm = part && j2 > 1.0;
        f.Factor[n] = part ? factor : 0.0;
        f.LongTerm[n] = longTerm;
        // written whether or not the case takes part: only a case taking
        // part moves on to the next place, and the place after the last
        // is cleared afterwards
        const auto i = static_cast<std::size_t>(count);
        f.Case[i] = n;
        f.CaseFactor[i] = factor;
        f.CaseLongTerm[i] = longTerm;
        count += part;
    }
    if (anyError)
        error = true;
    return count;
}

} // namespace

namespace {

// What a call's factors are read from besides the texts: the combination,
// the cases and the member's and combination's values that shape them.
struct FactorsCall {
    const CombFactorRec* comb = nullptr; // none yet
    int first = 0;
    int last = 0;
    int caseFirst = 0;
    int caseLast = 0;
    int combination = 0;
    bool crept = false;
    bool round = false;
    quint64 moisture = 0;
    quint64 j9 = 0;

    friend bool operator==(const FactorsCall&, const FactorsCall&) = default;
};

// f(w) for each word of a case's creep texts that j2 reads, as
// CreepReading has them: two a text read, the seasoned one first.
template <CreepReading::Texts Read, typename F>
Q_ALWAYS_INLINE void forEachCreepWord(const WykBaseCaseRec& b, F f)
{
    if constexpr (Read != CreepReading::Unseasoned) {
        const FieldKey k = keyOf(b._j2S);
        f(k.head);
        f(k.tail);
    }
    if constexpr (Read != CreepReading::Seasoned) {
        const FieldKey k = keyOf(b._j2US);
        f(k.head);
        f(k.tail);
    }
}

// The words of the creep texts of the cases `cases` (count of them) that
// j2 reads, one case after the other.
template <CreepReading::Texts Read>
void creepWordsOf(const WykBaseCaseRec* stored, const int* cases, int count, quint64* words)
{
    for (int j = 0; j < count; ++j)
        forEachCreepWord<Read>(stored[cases[j] - 1], [&](quint64 w) { *words++ = w; });
}

// The bits in which the words of the cases whose records lie at[j] bytes
// on from the first differ from `words`, or their flags from calculated,
// none when the texts read the same and each case is calculated.
template <CreepReading::Texts Read>
quint64 creepDifference(const WykBaseCaseRec* stored, const quint32* at, int count, const quint64* words)
{
    const auto* first = reinterpret_cast<const unsigned char*>(stored);
    quint64 differ = 0;
#pragma GCC unroll 4
    for (int j = 0; j < count; ++j) {
        const WykBaseCaseRec& b = *reinterpret_cast<const WykBaseCaseRec*>(first + at[j]);
        differ |= quint64(!b._calculate);
        forEachCreepWord<Read>(b, [&](quint64 w) { differ |= w ^ *words++; });
    }
    return differ;
}

// f(texts) with the texts of `reading` as a constant, for the forms above.
template <typename F>
Q_ALWAYS_INLINE auto withCreepTexts(const CreepReading& reading, F f)
{
    switch (reading.texts()) {
    case CreepReading::Seasoned:
        return f(std::integral_constant<CreepReading::Texts, CreepReading::Seasoned>{});
    case CreepReading::Unseasoned:
        return f(std::integral_constant<CreepReading::Texts, CreepReading::Unseasoned>{});
    case CreepReading::Both:
        break;
    }
    return f(std::integral_constant<CreepReading::Texts, CreepReading::Both>{});
}

// The factors of a call and the texts it read them from: the factor texts
// of cases first .. last, the flags of the flagged cases, and the creep
// texts of the cases taking part (all calculated) that the moisture has
// read.
struct FactorsMemo {
    bool error = false;
    std::array<str6, 80> texts; // factor n at [n - 1]
    // per flagged case, where its record lies from the first (in bytes)
    // and its flag
    int flagged = 0;
    std::array<quint32, 80> flagRecords;
    std::array<bool, 80> calculate;
    // per case taking part, in order, where its record lies from the
    // first (in bytes) and the words of its creep texts read
    std::array<quint32, 80> records;
    std::array<quint64, 4 * 80> creep;
    // what the call gave
    TCombinationFactors factors;
};

// The calls of a design read the factors of the same few combinations
// again and again: a thread keeps the last calls' factors, and gives them
// again to a call whose texts and values all read the same, so that the
// result is the one reading them anew gives. Kept on the heap, made by a
// thread's first call.
constexpr std::size_t kMemos = 32;
static_assert((kMemos & (kMemos - 1)) == 0, "a whole power of two, so that places wrap with a mask");
struct FactorsMemos {
    std::array<FactorsCall, kMemos> calls;
    std::array<FactorsMemo, kMemos> memos;
    std::size_t next = 0;  // the one to write next
    std::size_t found = 0; // the one found or written last
};
thread_local std::unique_ptr<FactorsMemos> t_factorsMemos;

FactorsMemos& factorsMemos()
{
    std::unique_ptr<FactorsMemos>& memos = t_factorsMemos;
    if (!memos)
        memos = std::make_unique<FactorsMemos>();
    return *memos;
}

quint64 bitsOf(double v)
{
    quint64 b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Whether memo m of call c was read from the same texts: those of the
// factors and the flags of the flagged cases and of those taking part,
// and so the same cases taking part, and their creep texts that the
// moisture reads.
bool readsTheSame(const FactorsMemo& m, const FactorsCall& c, double moisture, const WykBaseCaseRec* stored)
{
    const auto from = static_cast<std::size_t>(c.first - 1);
    const auto count = static_cast<std::size_t>(c.last - c.first + 1);
    if (std::memcmp(c.comb->Factor.data() + from, m.texts.data() + from, count * sizeof(str6)) != 0)
        return false;
    const auto* records = reinterpret_cast<const unsigned char*>(stored);
    unsigned differ = 0;
    for (int j = 0; j < m.flagged; ++j) {
        const auto at = static_cast<std::size_t>(j);
        const WykBaseCaseRec& b = *reinterpret_cast<const WykBaseCaseRec*>(records + m.flagRecords[at]);
        differ |= unsigned(b._calculate) ^ unsigned(m.calculate[at]);
    }
    if (differ != 0)
        return false;
    const int parts = m.factors.Count;
    const quint64* words = m.creep.data();
    return withCreepTexts(CreepReading(moisture), [&](auto read) {
        return creepDifference<decltype(read)::value>(stored, m.records.data(), parts, words) == 0;
    });
}

static_assert(std::is_trivially_copyable_v<TCombinationFactors>, "factors are copied as their bytes");

// Copies every byte of factors `from` to `to`, 32 at a time on processors
// with 256-bit vectors.
__attribute__((target_clones("avx2", "default"))) void copyFactors(const TCombinationFactors& from,
                                                                   TCombinationFactors& to)
{
    typedef unsigned char Block __attribute__((vector_size(32)));
    constexpr std::size_t blocks = sizeof(TCombinationFactors) / sizeof(Block);
    const auto* source = reinterpret_cast<const unsigned char*>(&from);
    auto* target = reinterpret_cast<unsigned char*>(&to);
#pragma GCC unroll 64
    for (std::size_t i = 0; i < blocks * sizeof(Block); i += sizeof(Block)) {
        Block b;
        std::memcpy(&b, source + i, sizeof b);
        std::memcpy(target + i, &b, sizeof b);
    }
    std::memcpy(target + blocks * sizeof(Block), source + blocks * sizeof(Block),
                sizeof(TCombinationFactors) % sizeof(Block));
}

} // namespace

TCombinationFactors CombinationFactors(ActType Action, int Combination, bool& ErrorFlag,
                                       const TMemData& Member, double Moisture, bool LimitState,
                                       const TDynamicLoadData& Loads, int LastBaseCase,
                                       int FirstBaseCase)
{
    using Set = TDynamicLoadData::DesignSet;
    const int caseFirst = std::max(1, FirstBaseCase);
    const int caseLast = std::min(80, LastBaseCase);
    // "PS1" without limit state, else "LS2" for deflections and "LS1" for
    // the rest; without factors no base case takes part
    const CombFactorRec* comb = Loads.combination(
        Combination, !LimitState ? Set::PermissibleStress : (Action == Deflect ? Set::Serviceability : Set::Strength));
    // base cases past the last one stored read as cleared (not calculated),
    // factors past the last one stored as empty (0): neither takes part
    const int last = comb ? std::min({caseLast, Loads.DLD.BaseLoads.used(), comb->Factor.used()}) : 0;
    const int first = std::min(caseFirst, last + 1);
    const bool crept = Action == Deflect && Member.Mat_ == QChar(u'T');
    const bool round = Action == Deflect && Member.RoundTimber;
    const quint64 moisture = bitsOf(Moisture);
    const quint64 j9 = bitsOf(Member.J9_);
    const WykBaseCaseRec* stored = Loads.DLD.BaseLoads.data(); // case n at [n - 1]
    const bool reads = first <= last;
    const FactorsCall call{comb, first, last, caseFirst, caseLast, Combination, crept, round, moisture, j9};
    // every value is written once below, or copied from the factors kept,
    // those of cases taking no part as 0
    TCombinationFactors f{TCombinationFactors::Unfilled{}};
    FactorsMemos* memos = nullptr;
    if (reads) {
        // looked for from the last found on: the calls of a design come in
        // the same order each time, and those of shear and moment read the
        // same
        memos = &factorsMemos();
        for (std::size_t k = 0; k < kMemos; ++k) {
            const std::size_t at = (memos->found + k) & (kMemos - 1);
            if (!(memos->calls[at] == call) || !readsTheSame(memos->memos[at], call, Moisture, stored))
                continue;
            const FactorsMemo& m = memos->memos[at];
            memos->found = at;
            if (m.error)
                ErrorFlag = true;
            copyFactors(m.factors, f);
            return f;
        }
    }
    f.First = caseFirst;
    f.Last = caseLast;
    int count = 0;
    bool error = false;
    FlaggedCases flagged;
    if (reads) {
        auto read = crept ? (round ? readCases<true, true> : readCases<true, false>)
                          : (round ? readCases<false, true> : readCases<false, false>);
        count = read(f, last, *comb, Combination, Member, Moisture, Loads, error, flagged);
        if (error)
            ErrorFlag = true;
    }
    f.Count = count;
    clearValues(f.Factor.items.data(), 0, first - 1);
    clearValues(f.Factor.items.data(), std::max(first - 1, last), 80);
    clearValues(f.LongTerm.items.data(), 0, first - 1);
    clearValues(f.LongTerm.items.data(), std::max(first - 1, last), 80);
    clearValues(f.Case.data(), count, 80);
    clearValues(f.CaseFactor.data(), count, 80);
    clearValues(f.CaseLongTerm.data(), count, 80);
    if (reads) {
        memos->calls[memos->next] = call;
        FactorsMemo& m = memos->memos[memos->next];
        memos->found = memos->next;
        memos->next = (memos->next + 1) & (kMemos - 1);
        m.error = error;
        copyFactors(f, m.factors);
        const auto from = static_cast<std::size_t>(first - 1);
        const auto n = static_cast<std::size_t>(last - first + 1);
        std::memcpy(m.texts.data() + from, comb->Factor.data() + from, n * sizeof(str6));
        auto recordOf = [](int c) { return static_cast<quint32>(std::size_t(c - 1) * sizeof(WykBaseCaseRec)); };
        m.flagged = flagged.count;
        for (std::size_t j = 0; j < static_cast<std::size_t>(flagged.count); ++j) {
            m.flagRecords[j] = recordOf(flagged.cases[j]);
            m.calculate[j] = stored[flagged.cases[j] - 1]._calculate;
        }
        for (std::size_t j = 0; j < static_cast<std::size_t>(count); ++j)
            m.records[j] = recordOf(f.Case[j]);
        withCreepTexts(CreepReading(Moisture), [&](auto read) {
            creepWordsOf<decltype(read)::value>(stored, f.Case.data(), count, m.creep.data());
        });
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
    // value c and 80 + c of base case i, in base case order
    auto sum = [&](auto leftOf, auto rightOf) {
        int i = 0;
        for (; i < withRight; ++i) {
            const double f = factors[i];
            const double v = f * leftOf(cases[i]);
            left += v;
            // adding 0 leaves any sum as it was
            longTerm += longTerms[i] ? v : 0.0;
            right += f * rightOf(cases[i]);
        }
        for (; i < withLeft; ++i) {
            const double v = factors[i] * leftOf(cases[i]);
            left += v;
            longTerm += longTerms[i] ? v : 0.0;
        }
    };
    if (values.column() && lastCase <= values.low() && (Action == Deflect || lastCase <= values.high())) {
        // every value in the point's table column, read straight down it;
        // right of a step, 0 without a column there
        const double* column = values.column();
        const std::ptrdiff_t stride = values.stride();
        auto leftOf = [&](int c) { return column[std::ptrdiff_t(c - 1) * stride]; };
        if (const double* rightColumn = values.rightColumn())
            sum(leftOf, [&](int c) { return rightColumn[std::ptrdiff_t(c - 1) * stride]; });
        else
            sum(leftOf, [](int) { return 0.0; });
    } else {
        sum([&](int c) { return values[c]; }, [&](int c) { return values[80 + c]; });
    }
    return finish(Action, Combination, RightOnly, left, right, longTerm, Point);
}

namespace {

// How the long-term sum of the cases taking part relates to the sum of all
// of them: the same when every case creeps (the same terms added in the
// same order), 0 when none does (only zeros added to 0), else a sum of
// its own.
enum class LongTerms { All, None, Some };


// The widest row of a point list's value table.
constexpr int kMaxRow = 416;

// How many cases ahead a strip asks for its rows: a combination's rows
// lie further out than the first-level cache holds.
constexpr int kRowsAhead = 2;

// The sums of a combination over `Groups` groups of points from `at` on (V:
// a quad or an oct of them): for each point, in base case order, the left
// values (and the long-term share when asked) times their factors. The
// left row of the i-th case lies rows[i] on from `at`. The sums of a strip
// stay in registers while the cases are added. With RightGroups, the right
// sums of as many groups of columns right of a step are added in the same
// pass, their row of the i-th case rows[i] on from `rightAt`: the few right
// rows are read while the left ones are waited for.
template <typename V, int Groups, bool WithLongTerm, int RightGroups = 0>
Q_ALWAYS_INLINE void sumStrip(const double* at, const std::ptrdiff_t* rows, const double* factors,
                              const bool* longTerms, int count, double* left, double* longTerm,
                              const double* rightAt = nullptr, double* right = nullptr)
{
    constexpr int lanes = sizeof(V) / sizeof(double);
    V l[Groups] = {}, t[Groups] = {};
    std::array<V, RightGroups> r{};
    for (int i = 0; i < count; ++i) {
        V k;
        splat(k, factors[i]);
        const double* row = at + rows[i];
        if (i + kRowsAhead < count) {
            const double* ahead = at + rows[i + kRowsAhead];
            // a cache line of eight values at a time
#pragma GCC unroll 16
            for (int p = 0; p < Groups * lanes; p += 8)
                __builtin_prefetch(ahead + p);
            if constexpr (RightGroups > 0) {
#pragma GCC unroll 16
                for (int p = 0; p < RightGroups * lanes; p += 8)
                    __builtin_prefetch(rightAt + rows[i + kRowsAhead] + p);
            }
        }
#pragma GCC unroll 16
        for (int q = 0; q < Groups; ++q) {
            V a;
            loadLanes(a, row + lanes * q);
            a *= k;
            l[q] += a;
            // a sum from 0 is never -0, so adding 0 (as GetTotalAtPt does)
            // would leave it as it is
            if constexpr (WithLongTerm) {
                if (longTerms[i])
                    t[q] += a;
            }
        }
        if constexpr (RightGroups > 0) {
            const double* rightRow = rightAt + rows[i];
#pragma GCC unroll 16
            for (int q = 0; q < RightGroups; ++q) {
                V b;
                loadLanes(b, rightRow + lanes * q);
                r[std::size_t(q)] += k * b;
            }
        }
    }
#pragma GCC unroll 16
    for (int q = 0; q < Groups; ++q) {
        storeLanes(left + lanes * q, l[q]);
        if constexpr (WithLongTerm)
            storeLanes(longTerm + lanes * q, t[q]);
    }
#pragma GCC unroll 16
    for (int q = 0; q < RightGroups; ++q)
        storeLanes(right + lanes * q, r[std::size_t(q)]);
}

// The left sums of a combination along the rows of a value table (see
// sumStrip), as wide a strip at a time as the sums of one fit in
// registers. Rows are whole blocks of sixteen, aligned; the left row of the
// i-th case lies rows[i] on from `first`.
template <typename V, bool WithLongTerm>
Q_ALWAYS_INLINE void sumRows(const double* first, const std::ptrdiff_t* rows, const double* factors,
                             const bool* longTerms, int count, int stride, double* left, double* longTerm)
{
    constexpr int lanes = sizeof(V) / sizeof(double);
    // groups to a strip: of quads in sixteen registers eight sums, or four
    // and their long-term ones; of octs in thirty-two twelve, or eight
    constexpr int wide = lanes == 4 ? (WithLongTerm ? 4 : 8) : (WithLongTerm ? 8 : 12);
    auto strips = [&](auto groups, int& b, int to) {
        for (; b + lanes * groups <= to; b += lanes * groups)
            sumStrip<V, groups, WithLongTerm>(first + b, rows, factors, longTerms, count, left + b, longTerm + b);
    };
    int b = 0;
    strips(std::integral_constant<int, wide>{}, b, stride);
    // what is left is a whole number of blocks of sixteen, or of eight
    strips(std::integral_constant<int, 4>{}, b, stride);
    strips(std::integral_constant<int, 2>{}, b, stride);
}

// Each form once for processors with 256-bit vectors and once for any,
// and once eight points to a vector for those with 512-bit vectors: the
// same operations in the same order, so the same results.
#define LUMORA_SUM_ROWS(name, path, V, longTerm)                                                               \
    path void name(const double* first, const std::ptrdiff_t* rows, const double* factors,                    \
                   const bool* longTerms, int count, int stride, double* left, double* longTerms_)             \
    {                                                                                                          \
        sumRows<V, longTerm>(first, rows, factors, longTerms, count, stride, left, longTerms_);               \
    }
#define LUMORA_ANY_PATH __attribute__((target_clones("avx2", "default")))
LUMORA_SUM_ROWS(sumLeft, LUMORA_ANY_PATH, Quad, false)
LUMORA_SUM_ROWS(sumLeftLong, LUMORA_ANY_PATH, Quad, true)
LUMORA_SUM_ROWS(sumLeftWide, LUMORA_WIDE_PATH, Oct, false)
LUMORA_SUM_ROWS(sumLeftLongWide, LUMORA_WIDE_PATH, Oct, true)
#undef LUMORA_ANY_PATH
#undef LUMORA_SUM_ROWS

// The left sums (and long-term ones with `some`) of a combination, eight
// points to a vector where the processor has 512-bit vectors.
void sumLeftRows(bool some, const double* first, const std::ptrdiff_t* rows, const double* factors,
                 const bool* longTerms, int count, int stride, double* left, double* longTerm)
{
    if (VectorPaths::current() == VectorPaths::Wide)
        (some ? sumLeftLongWide : sumLeftWide)(first, rows, factors, longTerms, count, stride, left, longTerm);
    else
        (some ? sumLeftLong : sumLeft)(first, rows, factors, longTerms, count, stride, left, longTerm);
}

// The right sums of a combination at `Groups` groups of columns, the j-th
// from `at` + groups[j] on (V: a quad or an oct of them), each point's in
// base case order as sumStrip adds them; the right row of the i-th case
// lies rows[i] on from `at`.
template <typename V, int Groups>
Q_ALWAYS_INLINE void sumGroupsRight(const double* at, const std::ptrdiff_t* rows, const double* factors, int count,
                                    const int* groups, double* right)
{
    V r[Groups] = {};
    for (int i = 0; i < count; ++i) {
        V k;
        splat(k, factors[i]);
        const double* row = at + rows[i];
#pragma GCC unroll 16
        for (int q = 0; q < Groups; ++q) {
            V b;
            loadLanes(b, row + groups[q]);
            r[q] += k * b;
        }
    }
#pragma GCC unroll 16
    for (int q = 0; q < Groups; ++q)
        storeLanes(right + groups[q], r[q]);
}

// sumGroupsRight over `marked` groups, Most at a time.
template <typename V, int Most, int... Fewer>
Q_ALWAYS_INLINE void sumMarkedRight(const double* at, const std::ptrdiff_t* rows, const double* factors, int count,
                                    const int* groups, int marked, double* right,
                                    std::integer_sequence<int, Fewer...>)
{
    int j = 0;
    for (; j + Most <= marked; j += Most)
        sumGroupsRight<V, Most>(at, rows, factors, count, groups + j, right);
    // the last fewer than Most, one form for each number of them
    ((marked - j == Fewer + 1 ? sumGroupsRight<V, Fewer + 1>(at, rows, factors, count, groups + j, right)
                              : void()),
     ...);
}

// The right sums of a combination at every point of a row of `stride`,
// from the sums of the `columns` columns right of a step (pointOf[c] the
// point of column c): +0 at a point without a column, which is what a sum
// of zeros from +0 gives; and the steps: bit j of steps[b] set where the
// right sum of point 16 b + j is not 0 (nor -0), NaN included.
Q_ALWAYS_INLINE void spreadRight(const double* sums, const int* pointOf, int columns, int stride, double* right,
                                 quint32* steps)
{
    std::fill(right, right + stride, 0.0);
    std::fill(steps, steps + stride / 16, 0u);
    for (int c = 0; c < columns; ++c) {
        const int p = pointOf[c];
        const double v = sums[c];
        right[p] = v;
        if (v != 0.0)
            steps[p / 16] |= quint32(1) << (p % 16);
    }
}

// The right sums of a combination: those of the columns right of a step
// handed out (`columns` of them from the first, a group of V lanes at a
// time), spread over the points (see spreadRight).
template <bool Wide>
Q_ALWAYS_INLINE void sumRightColumns(const double* first, const std::ptrdiff_t* rows, const double* factors,
                                     int count, int stride, const int* pointOf, int columns, double* right,
                                     quint32* steps)
{
    constexpr int lanes = Wide ? 8 : 4;
    std::array<int, kMaxRow / 4> groups;
    int marked = 0;
    for (int c = 0; c < columns; c += lanes)
        groups[static_cast<std::size_t>(marked++)] = c;
    alignas(64) double sums[kMaxRow + 16];
    if constexpr (Wide)
        sumMarkedRight<Oct, 12>(first, rows, factors, count, groups.data(), marked, sums,
                                std::make_integer_sequence<int, 11>{});
    else
        sumMarkedRight<Quad, 8>(first, rows, factors, count, groups.data(), marked, sums,
                                std::make_integer_sequence<int, 7>{});
    spreadRight(sums, pointOf, columns, stride, right, steps);
}

__attribute__((target_clones("avx2", "default"))) void sumRight(const double* first, const std::ptrdiff_t* rows,
                                                                const double* factors, int count, int stride,
                                                                const int* pointOf, int columns, double* right,
                                                                quint32* steps)
{
    sumRightColumns<false>(first, rows, factors, count, stride, pointOf, columns, right, steps);
}

LUMORA_WIDE_PATH void sumRightWide(const double* first, const std::ptrdiff_t* rows, const double* factors, int count,
                                    int stride, const int* pointOf, int columns, double* right, quint32* steps)
{
    sumRightColumns<true>(first, rows, factors, count, stride, pointOf, columns, right, steps);
}

// The right sums of a combination at every point (see sumRightColumns),
// eight columns to a vector on a processor with 512-bit vectors.
void sumRightRows(const double* first, const std::ptrdiff_t* rows, const double* factors, int count, int stride,
                  const int* pointOf, int columns, double* right, quint32* steps)
{
    const bool wide = VectorPaths::current() == VectorPaths::Wide;
    (wide ? sumRightWide : sumRight)(first, rows, factors, count, stride, pointOf, columns, right, steps);
}

// The left sums of a combination without long-term sums (see sumRows) and
// its right sums spread over the points (see sumRightColumns), the right
// ones taken along in the first strip of the left ones; false (nothing
// done) for a row narrower than a strip or more columns right of a step
// than a strip takes along.
template <typename V>
Q_ALWAYS_INLINE bool sumLeftAndRightRows(const double* first, std::ptrdiff_t rightFrom, const std::ptrdiff_t* rows,
                                         const double* factors, int count, int stride, const int* pointOf,
                                         int columns, double* left, double* right, quint32* steps)
{
    constexpr int lanes = sizeof(V) / sizeof(double);
    // as sumRows: of quads eight sums a strip, of octs twelve; besides
    // them up to two quads or four octs of right sums
    constexpr int wide = lanes == 4 ? 8 : 12;
    constexpr int most = lanes == 4 ? 2 : 4;
    const int groups = (columns + lanes - 1) / lanes;
    if (stride < wide * lanes || groups < 1 || groups > most)
        return false;
    alignas(64) double sums[most * lanes];
    const double* rightAt = first + rightFrom;
    [&]<int... G>(std::integer_sequence<int, G...>) {
        ((groups == G + 1 ? sumStrip<V, wide, false, G + 1>(first, rows, factors, nullptr, count, left, nullptr,
                                                             rightAt, sums)
                          : void()),
         ...);
    }(std::make_integer_sequence<int, most>{});
    // the rest of the row as sumRows goes on
    auto strips = [&](auto g, int& b, int to) {
        for (; b + lanes * g <= to; b += lanes * g)
            sumStrip<V, g, false>(first + b, rows, factors, nullptr, count, left + b, nullptr);
    };
    int b = wide * lanes;
    strips(std::integral_constant<int, wide>{}, b, stride);
    strips(std::integral_constant<int, 4>{}, b, stride);
    strips(std::integral_constant<int, 2>{}, b, stride);
    spreadRight(sums, pointOf, columns, stride, right, steps);
    return true;
}

__attribute__((target_clones("avx2", "default"))) bool
sumLeftAndRight(const double* first, std::ptrdiff_t rightFrom, const std::ptrdiff_t* rows, const double* factors,
                int count, int stride, const int* pointOf, int columns, double* left, double* right, quint32* steps)
{
    return sumLeftAndRightRows<Quad>(first, rightFrom, rows, factors, count, stride, pointOf, columns, left, right,
                                     steps);
}

LUMORA_WIDE_PATH bool sumLeftAndRightWide(const double* first, std::ptrdiff_t rightFrom, const std::ptrdiff_t* rows,
                                          const double* factors, int count, int stride, const int* pointOf,
                                          int columns, double* left, double* right, quint32* steps)
{
    return sumLeftAndRightRows<Oct>(first, rightFrom, rows, factors, count, stride, pointOf, columns, left, right,
                                    steps);
}

// The non-creeping shares of `lanes` totals (a multiple of four), four at
// a time, each lane as nonCreepingShare works it. A total that is its
// long-term sum, finite and not 0, has (r - l) / r = 0 and so the share
// 0.25: four such lanes skip the division.
__attribute__((target_clones("avx2", "default"))) void nonCreepingShares(const double* results,
                                                                         const double* longSums,
                                                                         std::size_t lanes, double* shares)
{
    const Quad one = {1.0, 1.0, 1.0, 1.0}, quarter = {0.25, 0.25, 0.25, 0.25}, zero = {};
    const Quad infinite = {HUGE_VAL, HUGE_VAL, HUGE_VAL, HUGE_VAL};
    for (std::size_t i = 0; i < lanes; i += 4) {
        Quad r, l;
        std::memcpy(&r, results + i, sizeof r);
        std::memcpy(&l, longSums + i, sizeof l);
        Quad v;
        const auto plain = (r == l) & (r != zero) & (r < infinite) & (r > -infinite);
        if (plain[0] & plain[1] & plain[2] & plain[3]) {
            v = quarter;
        } else {
            const Quad x = (r - l) / r;
            const Quad low = x < one ? x : one;               // std::min(1.0, x)
            const Quad share = quarter < low ? low : quarter; // std::max(0.25, low)
            v = r == zero ? one : share;
        }
        std::memcpy(shares + i, &v, sizeof v);
    }
}

// The non-creeping shares of `count` totals that are their own long-term
// sums, four at a time, each as nonCreepingShare works it: 0.25 at a total
// finite and not 0, where (r - r) / r is 0, else 1 (at 0 as at inf and
// NaN, where (r - r) / r is NaN).
__attribute__((target_clones("avx2", "default"))) void selfCreepingShares(const double* results, std::size_t count,
                                                                          double* shares)
{
    const Quad one = {1.0, 1.0, 1.0, 1.0}, quarter = {0.25, 0.25, 0.25, 0.25}, zero = {};
    const Quad infinite = {HUGE_VAL, HUGE_VAL, HUGE_VAL, HUGE_VAL};
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        Quad r;
        std::memcpy(&r, results + i, sizeof r);
        const Quad v = ((r != zero) & (r < infinite) & (r > -infinite)) ? quarter : one;
        std::memcpy(shares + i, &v, sizeof v);
    }
    for (; i < count; ++i) {
        const double r = results[i];
        shares[i] = r != 0.0 && r < HUGE_VAL && r > -HUGE_VAL ? 0.25 : 1.0;
    }
}

// Where the left rows of the first `count` cases of f lie from the row of
// case 1 (case c at row c - 1), four at a time (rows has room for a whole
// number of fours, as f has cases); gives how many of them creep.
__attribute__((target_clones("avx2", "default"))) int rowsOf(const TCombinationFactors& f, int count, int stride,
                                                             std::ptrdiff_t* rows)
{
    typedef int Cases __attribute__((vector_size(16)));
    typedef std::ptrdiff_t Rows __attribute__((vector_size(32)));
    static_assert(std::tuple_size_v<decltype(f.Case)> % 8 == 0, "the cases are a whole number of eights");
    for (int i = 0; i < count; i += 4) {
        Cases c;
        std::memcpy(&c, f.Case.data() + i, sizeof c);
        const Rows r = __builtin_convertvector((c - 1) * stride, Rows);
        std::memcpy(rows + i, &r, sizeof r);
    }
    // the creeping cases eight at a time, as the sum of the bytes (each 0
    // or 1) of a word, the first case in its lowest byte
    static_assert(std::endian::native == std::endian::little, "the first byte of a word is its lowest");
    const bool* creeps = f.CaseLongTerm.data();
    int creeping = 0;
    for (int i = 0; i < count; i += 8) {
        quint64 w;
        std::memcpy(&w, creeps + i, sizeof w);
        if (count - i < 8)
            w &= (quint64(1) << (8 * (count - i))) - 1;
        creeping += static_cast<int>((w * 0x0101010101010101u) >> 56);
    }
    return creeping;
}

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
    // where the left rows of the cases taking part lie from the first
    // (value c at row c - 1), and how many of them creep; value 80 + c at
    // row cases + c - 1
    std::array<std::ptrdiff_t, 80> rows;
    const std::ptrdiff_t stride = table.stride();
    const std::ptrdiff_t rightAt = std::ptrdiff_t(table.cases()) * stride;
    const double* first = table.row(part, 1);
    const int creeping = rowsOf(Factors, count, static_cast<int>(stride), rows.data());
    const LongTerms longTerms = creeping == count ? LongTerms::All : creeping == 0 ? LongTerms::None : LongTerms::Some;
    // the row of the shares the table keeps for the combination and action
    const bool withShares = Combination >= 1 && Combination <= 15;
    double* shareRow = withShares ? table.sharesOfEveryPoint(Combination, Action - ActArray<double>::Low) : nullptr;
    // a row's sums, and room for the lanes past the last point
    alignas(64) double left[kMaxRow + 16];
    alignas(64) double right[kMaxRow + 16];
    alignas(64) double longTerm[kMaxRow + 16];
    const bool some = longTerms == LongTerms::Some;
    const double* factors = Factors.CaseFactor.data();
    const bool* creeps = Factors.CaseLongTerm.data();
    // per block of sixteen points, those whose right sum is not 0
    std::array<quint32, kMaxRow / 16> blockSteps;
    quint32* stepBits = blockSteps.data();
    const int width = static_cast<int>(stride);
    const int* pointOf = withRight ? RightColumns::pointsOf(table.rightSlots(part), width) : nullptr;
    const int columns = withRight ? table.rightColumns(part) : 0;
    // the few right sums along with the left ones where they can be
    const bool wide = VectorPaths::current() == VectorPaths::Wide;
    const bool both = withRight && !some
        && (wide ? sumLeftAndRightWide : sumLeftAndRight)(first, rightAt, rows.data(), factors, count, width, pointOf,
                                                          columns, left, right, stepBits);
    if (!both) {
        sumLeftRows(some, first, rows.data(), factors, creeps, count, width, left, longTerm);
        if (withRight)
            sumRightRows(first + rightAt, rows.data(), factors, count, width, pointOf, columns, right, stepBits);
    }
    // the values, a point with a step taking the larger side
    Totals.resize(n);
    double* const results = Totals.data();
    // the points with a step
    std::array<int, kMaxRow> stepped;
    int steps = 0;
    if (!withRight) {
        // no values right of a step: those read as 0
        if (RightOnly)
            std::fill(results, results + n, 0.0);
        else
            std::copy(left, left + n, results);
    } else if (RightOnly) {
        std::copy(right, right + n, results);
    } else {
        // the left sum but at the points with a right one other than 0 (or
        // -0); the lanes past the last point are passed over
        std::copy(left, left + n, results);
        for (std::size_t b = 0; b * 16 < n; ++b) {
            quint32 bits = blockSteps[b];
            if (n - b * 16 < 16)
                bits &= (quint32(1) << (n - b * 16)) - 1;
            for (; bits != 0; bits &= bits - 1) {
                const std::size_t j = b * 16 + static_cast<std::size_t>(std::countr_zero(bits));
                results[j] = KelvraCompMath::MaxAtPt(left[j], right[j], Points[j].dist);
                stepped[static_cast<std::size_t>(steps++)] = static_cast<int>(j);
            }
        }
    }
    if (!withShares)
        return true;
    // and their non-creeping shares into the shares the table keeps
    if (longTerms == LongTerms::None) {
        // (r - 0) / r is 1 at any r other than 0, inf or NaN, and those
        // give 1 too
        std::fill(shareRow, shareRow + n, 1.0);
        return true;
    }
    if (longTerms == LongTerms::All && !RightOnly) {
        // each total is its long-term sum but at the points with a step
        selfCreepingShares(left, n, shareRow);
        for (int j = 0; j < steps; ++j) {
            const auto i = static_cast<std::size_t>(stepped[static_cast<std::size_t>(j)]);
            shareRow[i] = nonCreepingShare(results[i], left[i]);
        }
        return true;
    }
    // lanes past the last point work 1 and 0
    const std::size_t lanes = (n + 3) / 4 * 4;
    alignas(64) double totals[kMaxRow + 16];
    alignas(64) double shares[kMaxRow + 16];
    std::copy(results, results + n, totals);
    std::fill(totals + n, totals + lanes, 1.0);
    const double* longSums = longTerms == LongTerms::All ? left : longTerm;
    if (longTerms == LongTerms::All)
        std::fill(left + n, left + lanes, 0.0);
    else
        std::fill(longTerm + n, longTerm + lanes, 0.0);
    nonCreepingShares(totals, longSums, lanes, shares);
    std::copy(shares, shares + n, shareRow);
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
