#pragma once

#include <memory>
#include <optional>
#include <utility>

// Large records that a calculation point needs only in some designs (an
// I-beam's holes, a steel section's limit-state results) are kept on the
// heap, so that the many points of an analysis that never use them stay
// small and quick to make. Both keep value semantics: a copy copies the
// record.

// a copy of the record p holds, or none
template <typename T>
std::unique_ptr<T> copyOfRecord(const std::unique_ptr<T>& p)
{
    return p ? std::make_unique<T>(*p) : nullptr;
}

// A record that is always there: reading one never written gives a record
// as it starts; the first write through -> or * makes room for it.
template <typename T>
class HeapRecord
{
public:
    HeapRecord() = default;
    HeapRecord(const HeapRecord& other) : m_record(copyOfRecord(other.m_record)) {}
    HeapRecord(HeapRecord&&) noexcept = default;
    HeapRecord& operator=(const HeapRecord& other)
    {
        if (this != &other)
            m_record = copyOfRecord(other.m_record);
        return *this;
    }
    HeapRecord& operator=(HeapRecord&&) noexcept = default;

    T& operator*() { return made(); }
    T* operator->() { return &made(); }
    const T& operator*() const { return m_record ? *m_record : fresh(); }
    const T* operator->() const { return &**this; }

    friend bool operator==(const HeapRecord& a, const HeapRecord& b) { return *a == *b; }

private:
    T& made()
    {
        if (!m_record)
            m_record = std::make_unique<T>();
        return *m_record;
    }
    static const T& fresh()
    {
        static const T record{};
        return record;
    }

    std::unique_ptr<T> m_record;
};

// A record that may be missing, as std::optional holds it.
template <typename T>
class HeapOptional
{
public:
    HeapOptional() = default;
    HeapOptional(const HeapOptional& other) : m_record(copyOfRecord(other.m_record)) {}
    HeapOptional(HeapOptional&&) noexcept = default;
    HeapOptional& operator=(const HeapOptional& other)
    {
        if (this != &other)
            m_record = copyOfRecord(other.m_record);
        return *this;
    }
    HeapOptional& operator=(HeapOptional&&) noexcept = default;

    bool has_value() const { return m_record != nullptr; }
    explicit operator bool() const { return has_value(); }
    template <typename... Args>
    T& emplace(Args&&... args)
    {
        m_record = std::make_unique<T>(std::forward<Args>(args)...);
        return *m_record;
    }
    void reset() { m_record.reset(); }

    T& operator*() { return *m_record; }
    const T& operator*() const { return *m_record; }
    T* operator->() { return m_record.get(); }
    const T* operator->() const { return m_record.get(); }
    T& value()
    {
        if (!m_record)
            throw std::bad_optional_access();
        return *m_record;
    }
    const T& value() const
    {
        if (!m_record)
            throw std::bad_optional_access();
        return *m_record;
    }

    friend bool operator==(const HeapOptional& a, const HeapOptional& b)
    {
        if (a.has_value() != b.has_value())
            return false;
        return !a.has_value() || *a.m_record == *b.m_record;
    }

private:
    std::unique_ptr<T> m_record;
};
