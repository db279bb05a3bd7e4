#include "core/load/PointValues.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The room of the last table a thread let go, kept for its next one: a
// member calculation lays out and drops tables of much the same size
// again and again, and asking the allocator anew each time has it map,
// fault in and unmap the same pages every analysis.
thread_local bool t_spareGone = false;

struct SpareRoom {
    double* data = nullptr;
    std::size_t capacity = 0;
    ~SpareRoom()
    {
        std::free(data);
        data = nullptr;
        t_spareGone = true;
    }
};

thread_local SpareRoom t_spare;

constexpr std::size_t kAlignment = 64;

// Writes 0 over the five rows of a base case, `apart` values from one row
// to the next: counts[k] values of row k (whole blocks of sixteen on a
// cache line), as plain vector stores a block of every row at a time
// while each row has one: a call of the C library's routine for each
// short row costs more than the stores.
#if defined(__clang__)
__attribute__((target_clones("avx2", "default"))) void
#else
__attribute__((target_clones("avx2", "default"), optimize("no-tree-loop-distribute-patterns"))) void
#endif
clearCaseRows(double* first, std::ptrdiff_t apart, const std::size_t* counts)
{
    typedef double Quad __attribute__((vector_size(32)));
    constexpr int kRows = 5;
    Quad* rows[kRows];
    std::size_t most = 0;
    for (int k = 0; k < kRows; ++k) {
        rows[k] = reinterpret_cast<Quad*>(__builtin_assume_aligned(first + k * apart, kAlignment));
        most = std::max(most, counts[k]);
    }
    for (std::size_t i = 0; i < most / 4; i += 4) {
#pragma GCC unroll 5
        for (int k = 0; k < kRows; ++k) {
            if (i * 4 >= counts[k])
                continue;
            Quad* q = rows[k];
            q[i] = Quad{};
            q[i + 1] = Quad{};
            q[i + 2] = Quad{};
            q[i + 3] = Quad{};
        }
    }
}

// the columns right of a step handed out, as whole blocks
std::size_t blocksOf(int columns)
{
    const int block = RightColumns::kBlock;
    return static_cast<std::size_t>((columns + block - 1) / block * block);
}

// Lets go of a table's room: kept as the spare when it is larger.
void release(double* data, std::size_t capacity)
{
    if (!data)
        return;
    if (!t_spareGone && capacity > t_spare.capacity) {
        std::free(t_spare.data);
        t_spare.data = data;
        t_spare.capacity = capacity;
        return;
    }
    std::free(data);
}

} // namespace

PointValueTable::~PointValueTable()
{
    release(m_data, m_capacity);
}

void PointValueTable::reset(int points, int cases, int shareRow)
{
    layOut(points, cases, shareRow);
    std::memset(m_data + kHeader, 0, std::size_t(5) * std::size_t(m_cases) * std::size_t(m_stride) * sizeof(double));
    m_casesCleared.set();
}

void PointValueTable::clearCase(int n)
{
    if (n < 1 || n > m_cases || m_casesCleared[std::size_t(n)])
        return;
    const CaseRows rows = caseRows(n);
    // right of a step, the blocks of the columns handed out: a block is
    // cleared in every row as its first column is handed out
    const std::size_t all = static_cast<std::size_t>(m_stride);
    const std::size_t counts[5] = {all, blocksOf(rightColumns(ShearPart)), all, blocksOf(rightColumns(MomentPart)),
                                   all};
    clearCaseRows(rows.shearLeft, rows.shearRight - rows.shearLeft, counts);
    m_casesCleared.set(std::size_t(n));
}

void PointValueTable::clearCasesLeft()
{
    for (int n = 1; n <= m_cases; ++n) {
        if (!m_casesCleared[std::size_t(n)])
            clearCase(n);
    }
}

void PointValueTable::layOut(int points, int cases, int shareRow)
{
    points = std::max(points, 0);
    cases = std::max(cases, 0);
    shareRow = std::max(shareRow, 0);
    // whole blocks of sixteen points to a row, so that a row's totals run
    // in full vectors and a row starts on a cache line
    const int stride = (points + 15) / 16 * 16;
    const std::size_t values = std::size_t(5) * std::size_t(cases) * std::size_t(stride);
    const std::size_t shares = std::size_t(15) * std::size_t(shareRow) * std::size_t(stride);
    // the columns right of a step of shear and of moment: their count, a
    // column per point and a point per column
    const std::size_t slotInts = 2 * std::size_t(RightColumns::kSlotsAt + 2 * stride);
    const std::size_t columnRoom = (slotInts * sizeof(int) + sizeof(double) - 1) / sizeof(double);
    const std::size_t needed = kHeader + values + shares + columnRoom;
    if (needed > m_capacity) {
        release(m_data, m_capacity);
        m_data = nullptr;
        m_capacity = 0;
        if (!t_spareGone && t_spare.capacity >= needed) {
            m_data = t_spare.data;
            m_capacity = t_spare.capacity;
            t_spare.data = nullptr;
            t_spare.capacity = 0;
        } else {
            const std::size_t bytes = (needed * sizeof(double) + kAlignment - 1) / kAlignment * kAlignment;
            m_data = static_cast<double*>(std::aligned_alloc(kAlignment, bytes));
            if (!m_data)
                throw std::bad_alloc();
            m_capacity = bytes / sizeof(double);
        }
    }
    m_points = points;
    m_cases = cases;
    m_stride = stride;
    m_shareRow = shareRow;
    m_sharesAt = kHeader + static_cast<std::ptrdiff_t>(values);
    // no point has a column right of a step
    m_slotsAt = m_sharesAt + static_cast<std::ptrdiff_t>(shares);
    for (Part part : {ShearPart, MomentPart}) {
        int* handed = rightSlots(part);
        std::fill_n(handed, RightColumns::kSlotsAt, 0);
        std::fill_n(handed + RightColumns::kSlotsAt, stride, -1);
    }
    m_casesCleared.reset();
    // the count and the marks of cleared share rows start at 0; the rows
    // themselves are cleared as they are first written
    std::memset(m_data, 0, std::size_t(kHeader) * sizeof(double));
}

double* PointValueTable::sharesOfEveryPoint(int combination, int kind)
{
    return shareRowToWrite(shares(), shareStride(), m_stride, sharesCleared(), combination, kind);
}
