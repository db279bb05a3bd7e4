#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

// An array indexed First..Last, as BoundedArray, whose storage reaches only
// as far as the highest index written: an entry never written reads as a
// value-initialised T (zero for numbers). A calculation point holds blocks
// of 320 values of which a calculation uses the first few per base case, so
// zero-filling them all would cost more than the calculation itself.
//
// Writing through the non-const operator[] or at() makes room up to that
// index; reading through a const reference never does.
template <typename T, int First, int Last>
class GrowingArray
{
    static_assert(First <= Last, "empty index range");

public:
    static constexpr int Low = First;
    static constexpr int High = Last;
    static constexpr int Count = Last - First + 1;

    static constexpr bool contains(int index) { return index >= First && index <= Last; }
    static constexpr int size() { return Count; }

    T& operator[](int index)
    {
        Q_ASSERT(contains(index));
        return slot(index);
    }
    const T& operator[](int index) const
    {
        Q_ASSERT(contains(index));
        return read(index);
    }

    T& at(int index)
    {
        if (!contains(index))
            throw std::out_of_range("array index out of range");
        return slot(index);
    }
    const T& at(int index) const
    {
        if (!contains(index))
            throw std::out_of_range("array index out of range");
        return read(index);
    }

    void fill(const T& value)
    {
        if (value == T{}) {
            m_items.clear();
            return;
        }
        m_items.assign(static_cast<std::size_t>(Count), value);
    }

    // entries that have room (the rest read as T{}), from index First on
    int used() const { return static_cast<int>(m_items.size()); }
    const T* data() const { return m_items.data(); }
    // makes room up to `index` at once, for a caller that knows how far
    // its writes will reach
    void makeRoomTo(int index)
    {
        if (contains(index))
            slot(index);
    }

    friend bool operator==(const GrowingArray& a, const GrowingArray& b)
    {
        const std::size_t common = std::min(a.m_items.size(), b.m_items.size());
        if (!std::equal(a.m_items.begin(), a.m_items.begin() + static_cast<std::ptrdiff_t>(common), b.m_items.begin()))
            return false;
        const auto& longer = a.m_items.size() > b.m_items.size() ? a.m_items : b.m_items;
        return std::all_of(longer.begin() + static_cast<std::ptrdiff_t>(common), longer.end(),
                           [](const T& v) { return v == T{}; });
    }

private:
    T& slot(int index)
    {
        const auto i = static_cast<std::size_t>(index - First);
        if (i >= m_items.size()) [[unlikely]]
            grow(i);
        return m_items[i];
    }
    // kept out of line, so that a write within the room stays a compare
    // and a store wherever it is inlined
    Q_NEVER_INLINE void grow(std::size_t i)
    {
        // geometrically, from a small block on, so that writing index
        // after index stays linear and allocates seldom
        const std::size_t room = std::max({i + 1, 2 * m_items.size(), std::size_t(16)});
        m_items.reserve(std::min<std::size_t>(room, Count));
        m_items.resize(i + 1);
    }
    const T& read(int index) const
    {
        static const T none{};
        const auto i = static_cast<std::size_t>(index - First);
        return i < m_items.size() ? m_items[i] : none;
    }

    std::vector<T> m_items;
};
