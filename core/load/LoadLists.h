#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/load/PointValues.h"

#include <QString>

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

class TDynamicLoadData;

// The working load record: one per base load case of a load direction.
struct TCurLoadRec {
    str2 Typ;               // "U", "S", "P", "M", "A"
    QString Mag;            // magnitude formula after min/max selection, bracket group and
                            // "TAPERLOAD " taken off
    qint32 BearLength = 0;  // mm; -999 when a bracket group gave no length
    qint32 BearWidth = 0;   // mm
    QString Loc;            // location formula after min/max selection
    FixedString<4> Pos;
    double J2 = 0.0;
    bool NotTaper = true;
    bool AtEnd = false;     // set by the member calculation for loads at the right end
    bool ImportFrame = false;
    QString MagnitudeText;  // as entered, for printing
    bool Calculate = false;
};

// Room for the records of the engine's lists, in blocks of the lists'
// nodes: the blocks a thread lets go are kept, up to a few hundred for
// each kind of record, for the next records of that kind it makes, as a
// member calculation makes and frees some hundred points and some tens of
// loads again and again.
namespace ListRoom {

// The blocks of one size a thread let go.
struct Shelf {
    static constexpr int Most = 512;
    int count = 0;
    bool listed = false;     // its blocks are freed at the thread's end
    std::size_t size = 0;    // bytes of each block kept
    std::array<void*, Most> blocks{};
};

// A thread's shelf for the nodes of records of type T. Plain data set up
// before the thread runs, so that reaching it takes no test of whether it
// is made yet, nor a call.
template <typename T>
inline constinit thread_local Shelf t_shelf{};

// A block for which the shelf has no room kept: put there when it is
// empty, or back to the heap.
void keep(Shelf& shelf, void* block, std::size_t bytes) noexcept;

inline void* take(Shelf& shelf, std::size_t bytes)
{
    if (shelf.count > 0 && shelf.size == bytes) [[likely]]
        return shelf.blocks[static_cast<std::size_t>(--shelf.count)];
    return ::operator new(bytes);
}

inline void give(Shelf& shelf, void* block, std::size_t bytes) noexcept
{
    if (shelf.count > 0 && shelf.count < Shelf::Most && shelf.size == bytes && block) [[likely]] {
        shelf.blocks[static_cast<std::size_t>(shelf.count++)] = block;
        return;
    }
    keep(shelf, block, bytes);
}

} // namespace ListRoom

template <typename T>
struct ListRoomAllocator {
    using value_type = T;
    ListRoomAllocator() noexcept = default;
    template <typename U>
    ListRoomAllocator(const ListRoomAllocator<U>&) noexcept
    {
    }
    // a list's records come in its nodes, and its map of the nodes in a
    // block of room for kMap nodes unless it needs more
    static constexpr std::size_t kMap = 128;
    T* allocate(std::size_t n)
    {
        return static_cast<T*>(ListRoom::take(ListRoom::t_shelf<T>, bytes(n)));
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        ListRoom::give(ListRoom::t_shelf<T>, p, bytes(n));
    }
    static constexpr std::size_t bytes(std::size_t n)
    {
        if constexpr (std::is_pointer_v<T>)
            return (n <= kMap ? kMap : n) * sizeof(T);
        else
            return n * sizeof(T);
    }
    template <typename U>
    bool operator==(const ListRoomAllocator<U>&) const noexcept
    {
        return true;
    }
};

// The lists of one member calculation. Records are appended at the tail
// and freed as a whole; a deque keeps every record where it is, so the
// load-reduction table may point at them.
using TCurLoadList = std::deque<TCurLoadRec, ListRoomAllocator<TCurLoadRec>>;

// The calculation points of a member, in order of position, with the table
// that holds the base-case values of the points the load application lays
// out (PointValues). Elements stay where they are as the list grows.
class PointList : public std::deque<PointRec, ListRoomAllocator<PointRec>>
{
public:
    using Points = std::deque<PointRec, ListRoomAllocator<PointRec>>;
    using Points::Points;
    PointList() = default;
    PointList(const PointList&) = default;
    PointList(PointList&&) = default;
    PointList& operator=(const PointList&) = default;
    PointList& operator=(PointList&&) = default;
    // the points go before their table, each destroyed in the one loop
    // over them rather than by a call of its own
    [[gnu::flatten]] ~PointList() { clear(); }
    // the points and their table change places together
    void swap(PointList& other) noexcept
    {
        Points::swap(other);
        std::swap(values, other.values);
    }

    PointValueTable values;
};
using NotchList = std::vector<PtNrec>;

namespace LoadLists {

TCurLoadRec& AddLoadData(TCurLoadList& head);
void DisposeLoadData(TCurLoadList& head);

PointRec& AddLocData(PointList& head, bool withComplex);
void DisposeLocData(PointList& head);
void AddComplexData(PointRec& point);

PtNrec& AddNotchData(NotchList& head);
void DisposeNotchData(NotchList& head);

// A fresh load-reduction table: rows g42 and g43 at 1.0 for all base cases.
std::unique_ptr<TCalcLoadReduct> AddLoadReductFactors();

// Builds the working list of each direction (first, then second) from its
// dynamic load data. A null object or one without base cases leaves its
// list empty. More base cases than the tables hold is an error: the error
// box is shown, ErrorFlag is set and no list is built.
void SetUpDynamicLoads(const TDynamicLoadData* firstLoads, const TDynamicLoadData* secondLoads,
                       bool& ErrorFlag, TCurLoadList& secondHead, TCurLoadList& firstHead,
                       bool importFrame, TCalcLoadReduct* table, const VariablesArray& variables);

// Magnitude (kN or kNm) and position or eccentricity (m) of a point, moment
// or axial load. A magnitude that does not evaluate leaves `magnitude`
// unchanged and gives the parser's message in `error` when given.
void GetPointLoad(double& magnitude, const TCurLoadRec& load, const VariablesArray& variables,
                  double& position, QString* error = nullptr);

} // namespace LoadLists
