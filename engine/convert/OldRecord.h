#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <span>
#include <string>
#include <stdexcept>

// The fixed-size member records of the older programs, read field by field
// from a whole record in memory. Numbers are little-endian; texts are short
// strings of Windows-1252 characters (a length byte, then the declared
// number of character bytes).
namespace OldRecord {

// S(n) short string of capacity n; I32, I16 signed integers; U8 an
// unsigned code byte; F64 an IEEE double; B a Boolean byte (any non-zero
// value is true); C one character byte; R6 the 6-byte real of the oldest
// program. Part marks a row that gives where a part record or an array
// of several fields starts; it is never read as one value.
enum class Kind { S, I32, I16, U8, F64, B, C, R6, Part };

// Bytes a field of that kind takes (S: capacity + 1; Part: 0).
int sizeOf(Kind kind, int capacity);

// Raised when a field would lie outside its record: a layout fault, never
// a fault of the file (only whole records are ever read).
class RangeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One field as read: the text of S and C, the number of the others (an
// integer kind as a real too), the flag of B.
struct Value {
    QString text;
    double number = 0.0;
    qint64 integer = 0;
    bool flag = false;
};

// A view of one whole record (or a part of it).
class Record
{
public:
    explicit Record(QByteArrayView bytes) : m_bytes(bytes) {}

    qsizetype size() const { return m_bytes.size(); }
    // The part of `size` bytes at `offset`.
    Record part(int offset, int size) const;

    // A length byte above the capacity counts as the capacity.
    QString text(int offset, int capacity) const;
    qint32 i32(int offset) const;
    qint16 i16(int offset) const;
    quint8 u8(int offset) const;
    double f64(int offset) const;
    bool b(int offset) const;
    QChar c(int offset) const;
    double r6(int offset) const;

    Value read(Kind kind, int offset, int capacity) const;

private:
    const quint8* at(int offset, int size) const;

    QByteArrayView m_bytes;
};

// Offsets per format version 1 to 6; -1 where the version has no such field.
using Offsets = std::array<int, 6>;
constexpr Offsets allVersions(int offset) { return {offset, offset, offset, offset, offset, offset}; }
inline constexpr int Absent = -1;

// One row of a layout table: the field, its offset in each version, its
// kind, where it goes and how many characters of a text the target keeps
// (0: all). Rows without an apply function are fields that the converter
// maps with steps of its own; their offsets still come from the table.
template <typename Target>
struct Field {
    const char* name;
    Kind kind;
    int capacity;         // S(n): n; otherwise unused
    Offsets offset;
    int kept;
    void (*apply)(Target& target, const Value& value);
};

// Applies every row of `table` that the version has and that has a target.
template <typename Target>
void applyFields(std::span<const Field<Target>> table, int version, const Record& record, Target& target)
{
    for (const Field<Target>& field : table) {
        const int offset = field.offset[static_cast<std::size_t>(version - 1)];
        if (offset < 0 || !field.apply)
            continue;
        Value value = record.read(field.kind, offset, field.capacity);
        if (field.kept > 0)
            value.text.truncate(field.kept);
        field.apply(target, value);
    }
}

// The offset of the named row in that version (Absent when it has none).
// Throws RangeError for a name the table does not hold.
template <typename Target>
int offsetOf(std::span<const Field<Target>> table, const char* name, int version)
{
    for (const Field<Target>& field : table)
        if (qstrcmp(field.name, name) == 0)
            return field.offset[static_cast<std::size_t>(version - 1)];
    throw RangeError(std::string("no field ") + name);
}

// The end of the table's last field in that version: the bytes a record
// must at least hold.
template <typename Target>
int extentOf(std::span<const Field<Target>> table, int version)
{
    int end = 0;
    for (const Field<Target>& field : table) {
        const int offset = field.offset[static_cast<std::size_t>(version - 1)];
        if (offset >= 0 && offset + sizeOf(field.kind, field.capacity) > end)
            end = offset + sizeOf(field.kind, field.capacity);
    }
    return end;
}

} // namespace OldRecord
