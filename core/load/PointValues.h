#pragma once

#include "core/load/GrowingArray.h"

#include <QtGlobal>

#include <algorithm>
#include <bit>
#include <bitset>
#include <cstddef>
#include <cstring>
#include <new>
#include <stdexcept>

// The columns of the values right of a step of one action in a value
// table (see PointValueTable): few points have such values, so they take
// columns of their own, handed out in order as their points first write
// one, and a combination's totals add up only those columns. handed[0]
// is the number handed out, handed[kSlotsAt + p] the column of point p (-1
// for none) and handed[kSlotsAt + stride + c] the point of column c, for a
// table of `stride` columns.
namespace RightColumns {
constexpr int kSlotsAt = 16;
// columns are cleared a block of sixteen at a time
constexpr int kBlock = 16;

inline int of(const int* handed, int point)
{
    return handed[kSlotsAt + point];
}

inline const int* pointsOf(const int* handed, int stride)
{
    return handed + kSlotsAt + stride;
}

// The column of point p, handed out when it has none: the first column of
// a block clears the block in every row (`cases` rows from `rows`,
// `stride` apart), where no case has written yet.
inline int take(int* handed, int point, double* rows, int stride, int cases)
{
    int& column = handed[kSlotsAt + point];
    if (column >= 0)
        return column;
    column = handed[0]++;
    handed[kSlotsAt + stride + column] = point;
    if (column % kBlock == 0) {
        for (int k = 0; k < cases; ++k)
            std::fill_n(rows + std::ptrdiff_t(k) * stride + column, kBlock, 0.0);
    }
    return column;
}
} // namespace RightColumns

// The values 1..320 of one action at a calculation point.
//
// A point on its own keeps them itself, taking room only up to the highest
// one written. A point laid out by the load application has its base-case
// values in a column of its point list's value table instead (see
// PointValueTable): values 1..Low and 81..80 + High live there, one row per
// value, so that a base case's values of every point lie side by side; its
// values right of a step take a column of those rows once one may be
// written (see RightColumns), and read 0 till then. Any other value still
// lives in the point. Reading a value either holds is the same; a copy of
// a point keeps every value but none of the table: it holds them all
// itself. Assigning to values kept in a table writes through to it, so the
// point keeps its column; a point of a table that goes counts itself out
// of it (see PointValueTable::departures).
class PointValues
{
public:
    static constexpr int Low = 1;
    static constexpr int High = 320;
    static constexpr int Count = 320;
    // the value right of a step for base case n is value RightBase + n
    static constexpr int RightBase = 80;

    PointValues() = default;
    PointValues(const PointValues& other) { copyFrom(other); }
    PointValues& operator=(const PointValues& other)
    {
        if (this == &other)
            return *this;
        PointValues copy(other);
        m_own = std::move(copy.m_own);
        // the values this point keeps in its table take the new ones
        const GrowingArray<double, 1, 320>& given = m_own;
        markRight();
        forEachInTable([&](int k, double& v) { v = given[k]; });
        return *this;
    }
    ~PointValues()
    {
        if (m_departures)
            ++*m_departures;
    }

    static constexpr bool contains(int index) { return index >= Low && index <= High; }
    static constexpr int size() { return Count; }

    double& operator[](int index)
    {
        Q_ASSERT(contains(index));
        if (index > RightBase && index <= RightBase + m_high)
            markRight();
        if (double* v = inTable(index))
            return *v;
        return m_own[index];
    }
    const double& operator[](int index) const
    {
        Q_ASSERT(contains(index));
        if (const double* v = inTable(index))
            return *v;
        return m_own[index];
    }
    double& at(int index)
    {
        if (!contains(index))
            throw std::out_of_range("array index out of range");
        return (*this)[index];
    }
    const double& at(int index) const
    {
        if (!contains(index))
            throw std::out_of_range("array index out of range");
        return (*this)[index];
    }

    void fill(double value)
    {
        m_own.fill(value);
        markRight();
        forEachInTable([&](int, double& v) { v = value; });
    }

    // values that have room (the rest read as 0), from value 1 on
    int used() const { return std::max(lastInTable(), m_own.used()); }
    // makes room up to `index` at once, for a caller that knows how far
    // its writes will reach
    void makeRoomTo(int index)
    {
        if (contains(index) && !inTable(index))
            m_own.makeRoomTo(index);
    }

    // The table column, when the values live in one: value k (k <= low())
    // at column()[(k - 1) * stride()]; value 80 + k (k <= high()) at
    // rightColumn()[(k - 1) * stride()], when the point has a column right
    // of a step, else 0.
    const double* column() const { return m_column; }
    const double* rightColumn() const
    {
        const int c = rightSlot();
        return c < 0 ? nullptr : rightRows() + c;
    }
    int stride() const { return m_stride; }
    int low() const { return m_low; }
    int high() const { return m_high; }

    // Puts values 1..low and 81..80 + high in the table column of point
    // `point`; only for a point that holds none of them yet. The rows of
    // 81..80 + high follow those of 1..low, and `rightSlots` hands out their
    // columns (see RightColumns; null with high 0). `departures` counts the
    // points of the table that have gone.
    void bind(double* column, int stride, int low, int high, quint64* departures, int* rightSlots = nullptr,
              int point = 0)
    {
        m_column = column;
        m_stride = stride;
        m_low = low;
        m_high = rightSlots ? high : 0;
        m_departures = departures;
        m_rightSlots = rightSlots;
        m_point = point;
    }

    friend bool operator==(const PointValues& a, const PointValues& b)
    {
        for (int k = Low; k <= High; ++k) {
            if (a[k] != b[k])
                return false;
        }
        return true;
    }

private:
    // the values right of a step in the table may be written: they take
    // their column
    void markRight()
    {
        if (m_high > 0)
            RightColumns::take(m_rightSlots, m_point, rightRows(), m_stride, m_high);
    }
    // the first row right of a step, at its first column
    double* rightRows() const { return m_column - m_point + std::ptrdiff_t(m_low) * m_stride; }
    int rightSlot() const { return m_high > 0 ? RightColumns::of(m_rightSlots, m_point) : -1; }
    double* inTable(int index) const
    {
        if (index <= m_low)
            return m_column + std::ptrdiff_t(index - 1) * m_stride;
        const int right = index - RightBase;
        if (right >= 1 && right <= m_high) {
            const int c = rightSlot();
            if (c >= 0)
                return rightRows() + std::ptrdiff_t(right - 1) * m_stride + c;
        }
        return nullptr;
    }
    // the last value the table holds (0 for none)
    int lastInTable() const { return m_high > 0 ? RightBase + m_high : m_low; }
    // f(k, value k) for each value k the table holds in a column (those
    // right of a step without one read 0)
    template <typename F>
    void forEachInTable(F f) const
    {
        for (int k = 1; k <= m_low; ++k)
            f(k, *inTable(k));
        if (rightSlot() < 0)
            return;
        for (int k = RightBase + 1; k <= RightBase + m_high; ++k)
            f(k, *inTable(k));
    }
    void copyFrom(const PointValues& other)
    {
        m_own = other.m_own;
        m_own.makeRoomTo(other.lastInTable());
        other.forEachInTable([&](int k, const double& v) { m_own[k] = v; });
    }

    // the table part (none while m_column is null)
    double* m_column = nullptr;
    quint64* m_departures = nullptr;
    int* m_rightSlots = nullptr;
    int m_stride = 0;
    int m_low = 0;
    int m_high = 0;
    int m_point = 0;
    // every other value
    GrowingArray<double, 1, 320> m_own;
};

// The row of the shares of combination k (1..15) and action kind `kind`
// (from 0) in a value table's share rows, which start at `shares`, the
// rows of one combination rowLength apart and those of the next
// combinationStride on.
inline double* shareRowAt(double* shares, std::ptrdiff_t combinationStride, std::ptrdiff_t rowLength, int k,
                          int kind)
{
    return shares + std::ptrdiff_t(k - 1) * combinationStride + std::ptrdiff_t(kind) * rowLength;
}

// The same row to be written: cleared unless its bit in cleared[k] is
// set, and marked.
inline double* shareRowToWrite(double* shares, std::ptrdiff_t combinationStride, std::ptrdiff_t rowLength,
                               quint32* cleared, int k, int kind)
{
    double* row = shareRowAt(shares, combinationStride, rowLength, k, kind);
    const quint32 bit = 1u << kind;
    if (!(cleared[k] & bit)) {
        std::fill(row, row + rowLength, 0.0);
        cleared[k] |= bit;
    }
    return row;
}

// The shares of a point's totals that do not creep, per load combination
// 1..15 and action kind (T, an array of doubles over the action kinds):
// shares[k][a]. A point on its own keeps them itself; a point laid out by
// the load application keeps them in its list's value table, which holds
// a row per combination and action kind with a column per point, so that
// the totals of a combination write one row. A row is cleared only when
// first written, so the rows a design never reaches cost nothing; reading
// one not written gives 0. Assigning to shares kept in a table writes
// through to it.
template <typename T>
class PointSharesOf
{
public:
    static constexpr int Low = 1;
    static constexpr int High = 15;
    static constexpr int Count = 15;

    // one combination's shares, an entry per action kind
    class Row
    {
    public:
        double& operator[](int action) { return m_shares->entry(m_combination, action); }
        double operator[](int action) const { return m_shares->value(m_combination, action); }

    private:
        friend class PointSharesOf;
        Row(PointSharesOf* shares, int combination) : m_shares(shares), m_combination(combination) {}
        PointSharesOf* m_shares;
        int m_combination;
    };
    class ConstRow
    {
    public:
        double operator[](int action) const { return m_shares->value(m_combination, action); }

    private:
        friend class PointSharesOf;
        ConstRow(const PointSharesOf* shares, int combination) : m_shares(shares), m_combination(combination) {}
        const PointSharesOf* m_shares;
        int m_combination;
    };

    PointSharesOf() = default;
    PointSharesOf(const PointSharesOf& other) { copyFrom(other); }
    PointSharesOf& operator=(const PointSharesOf& other)
    {
        if (this == &other)
            return *this;
        if (!m_rows) {
            PointSharesOf copy(other);
            m_own = std::move(copy.m_own);
            return *this;
        }
        // every share takes the other's, a row neither has written staying
        // as it is
        for (int k = Low; k <= High; ++k) {
            for (int a = T::Low; a <= T::High; ++a) {
                const double v = other.value(k, a);
                if (written(k, a) || std::bit_cast<quint64>(v) != 0)
                    entry(k, a) = v;
            }
        }
        return *this;
    }

    static constexpr bool contains(int index) { return index >= Low && index <= High; }
    static constexpr int size() { return Count; }

    Row operator[](int combination)
    {
        Q_ASSERT(contains(combination));
        return Row(this, combination);
    }
    ConstRow operator[](int combination) const
    {
        Q_ASSERT(contains(combination));
        return ConstRow(this, combination);
    }

    void makeRoomTo(int index)
    {
        if (!m_rows)
            m_own.makeRoomTo(index);
    }

    // Puts the shares in a table: the share of combination k and action
    // kind a at rows[(k - 1) * combinationStride + (a - T::Low) *
    // actionStride + point], the row of combination k cleared for kind a
    // when bit a - T::Low of cleared[k] is set; only for a point that holds
    // none.
    void bind(double* rows, std::ptrdiff_t combinationStride, std::ptrdiff_t actionStride, int point,
              quint32* cleared)
    {
        m_rows = rows;
        m_combinationStride = combinationStride;
        m_actionStride = actionStride;
        m_point = point;
        m_cleared = cleared;
    }

    friend bool operator==(const PointSharesOf& a, const PointSharesOf& b)
    {
        for (int k = Low; k <= High; ++k) {
            for (int n = T::Low; n <= T::High; ++n) {
                if (!(a.value(k, n) == b.value(k, n)))
                    return false;
            }
        }
        return true;
    }

private:
    double* rowOf(int k, int a) const
    {
        return shareRowAt(m_rows, m_combinationStride, m_actionStride, k, a - T::Low);
    }
    bool written(int k, int a) const
    {
        return m_rows ? (m_cleared[k] >> (a - T::Low) & 1u) != 0 : k <= m_own.used();
    }
    double value(int k, int a) const
    {
        Q_ASSERT(contains(k));
        if (!m_rows)
            return m_own[k][a];
        return written(k, a) ? rowOf(k, a)[m_point] : 0.0;
    }
    double& entry(int k, int a)
    {
        Q_ASSERT(contains(k));
        if (!m_rows)
            return m_own[k][a];
        return shareRowToWrite(m_rows, m_combinationStride, m_actionStride, m_cleared, k, a - T::Low)[m_point];
    }
    void copyFrom(const PointSharesOf& other)
    {
        m_own = other.m_own;
        if (!other.m_rows)
            return;
        for (int k = Low; k <= High; ++k) {
            if (other.m_cleared[k] == 0)
                continue;
            for (int a = T::Low; a <= T::High; ++a)
                m_own[k][a] = other.value(k, a);
        }
    }

    double* m_rows = nullptr;
    std::ptrdiff_t m_combinationStride = 0;
    std::ptrdiff_t m_actionStride = 0;
    int m_point = 0;
    quint32* m_cleared = nullptr; // per combination, bit a: the row of kind a is cleared
    GrowingArray<T, 1, 15> m_own;
};

// The base-case values of the actions the load application writes at the
// points of one list (shear, moment and deflection): for each action a row
// per value held, and in each row a column per point, so that the totals of
// a combination run along rows. Rows of shear and moment: values 1..cases,
// then 81..80 + cases, whose columns are handed out to the points that
// have such values (see RightColumns); of deflection: values 1..cases.
class PointValueTable
{
public:
    enum Part { ShearPart, MomentPart, DeflectPart };

    PointValueTable() = default;
    // a copied list's points hold their own values: the table is not copied
    PointValueTable(const PointValueTable&) {}
    PointValueTable& operator=(const PointValueTable&) { return *this; }
    PointValueTable(PointValueTable&& other) noexcept { swap(other); }
    PointValueTable& operator=(PointValueTable&& other) noexcept
    {
        swap(other);
        return *this;
    }
    ~PointValueTable();

    // Room for `points` columns and `cases` base cases, every value 0, and
    // for the points' shares of `shareRow` action kinds a combination (left
    // as they are until first written). The points of the table before go
    // with it: they must be gone.
    void reset(int points, int cases, int shareRow = 0);
    // Room as reset lays it out, but the values of each base case are left
    // as they are until clearCase or clearCasesLeft: none may be read
    // before.
    void layOut(int points, int cases, int shareRow = 0);
    // Every value of base case n (1..cases), left and right of a step, 0,
    // unless they have been cleared since the table was laid out.
    void clearCase(int n);
    // Those of every case not cleared since.
    void clearCasesLeft();

    // The points bound to the table that have gone since it was laid out:
    // while none has, point i of the list still has column i.
    quint64 departures() const { return m_data ? *reinterpret_cast<const quint64*>(m_data) : 0; }
    quint64* departureCount() { return reinterpret_cast<quint64*>(m_data); }

    int points() const { return m_points; }
    int cases() const { return m_cases; }
    int stride() const { return m_stride; }
    double* column(Part part, int point) { return m_data + offset(part) + point; }
    // The columns of the values right of a step of shear and of moment
    // (see RightColumns; null for deflection): none is handed out as the
    // table is laid out, and one handed out stays, a case cleared too. A
    // point without one reads 0 right of a step. Whatever writes such a
    // value through a pointer into the table takes the point's column
    // first (rightColumnFor); a point's values take theirs themselves. The
    // totals of a combination add up only the columns handed out.
    int* rightSlots(Part part)
    {
        return part == DeflectPart ? nullptr
                                   : reinterpret_cast<int*>(m_data + m_slotsAt)
                + (part == MomentPart ? RightColumns::kSlotsAt + 2 * m_stride : 0);
    }
    const int* rightSlots(Part part) const { return const_cast<PointValueTable*>(this)->rightSlots(part); }
    // how many columns right of a step have been handed out
    int rightColumns(Part part) const { return part == DeflectPart ? 0 : rightSlots(part)[0]; }
    // the column of point p right of a step, handed out when it has none
    int rightColumnFor(Part part, int point)
    {
        return RightColumns::take(rightSlots(part), point, row(part, PointValues::RightBase + 1), m_stride, m_cases);
    }

    // value k of a part (k = 1..cases, or 81..80 + cases for shear and
    // moment, by the columns right of a step) at every point; nullptr for a
    // value the table does not hold
    double* row(Part part, int value)
    {
        int r = -1;
        if (value >= 1 && value <= m_cases)
            r = value - 1;
        else if (part != DeflectPart && value > PointValues::RightBase && value <= PointValues::RightBase + m_cases)
            r = m_cases + value - PointValues::RightBase - 1;
        return r < 0 ? nullptr : m_data + offset(part) + std::ptrdiff_t(r) * m_stride;
    }
    // The five rows of base case n (1..cases), `cases` rows apart; all
    // null for a case the table does not hold.
    struct CaseRows {
        double* shearLeft = nullptr;
        double* shearRight = nullptr;
        double* momentLeft = nullptr;
        double* momentRight = nullptr;
        double* deflection = nullptr;
    };
    CaseRows caseRows(int n)
    {
        if (n < 1 || n > m_cases)
            return {};
        double* first = m_data + kHeader + std::ptrdiff_t(n - 1) * m_stride;
        const std::ptrdiff_t apart = std::ptrdiff_t(m_cases) * m_stride;
        return {first, first + apart, first + 2 * apart, first + 3 * apart, first + 4 * apart};
    }
    // The shares: combination 1's row of the first action kind (a column
    // per point), rows of the other kinds a stride apart and of the other
    // combinations shareStride() apart.
    double* shares() { return m_data + m_sharesAt; }
    std::ptrdiff_t shareStride() const { return std::ptrdiff_t(m_shareRow) * m_stride; }
    // per combination 1..15, a bit per action kind whose row is cleared
    quint32* sharesCleared() { return reinterpret_cast<quint32*>(m_data + kMasksAt); }
    // the shares of combination k and the action kind `kind` rows from the
    // first of every point, cleared unless written before and marked
    // written, for writing them all at once
    double* sharesOfEveryPoint(int combination, int kind);

private:
    std::ptrdiff_t offset(Part part) const
    {
        return kHeader + (part == ShearPart ? 0 : part == MomentPart ? std::ptrdiff_t(2 * m_cases) * m_stride
                                                                     : std::ptrdiff_t(4 * m_cases) * m_stride);
    }
    void swap(PointValueTable& other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_capacity, other.m_capacity);
        std::swap(m_points, other.m_points);
        std::swap(m_cases, other.m_cases);
        std::swap(m_stride, other.m_stride);
        std::swap(m_shareRow, other.m_shareRow);
        std::swap(m_sharesAt, other.m_sharesAt);
        std::swap(m_slotsAt, other.m_slotsAt);
        std::swap(m_casesCleared, other.m_casesCleared);
    }

    // two cache lines ahead of the values: the count of departures and the
    // marks of the share rows cleared
    static constexpr std::ptrdiff_t kHeader = 16;
    static constexpr std::ptrdiff_t kMasksAt = 8;

    double* m_data = nullptr;
    std::size_t m_capacity = 0; // doubles
    int m_points = 0;
    int m_cases = 0;
    int m_stride = 0;
    int m_shareRow = 0;
    std::ptrdiff_t m_sharesAt = 0;
    std::ptrdiff_t m_slotsAt = 0;
    std::bitset<81> m_casesCleared; // bit n: the values of base case n are cleared
};
