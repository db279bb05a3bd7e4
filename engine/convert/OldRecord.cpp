/*
 * Decodes the fields of a fixed-layout record by kind and byte offset. The typed readers fetch
 * their bytes through at(), which checks the range, and read() picks one of them by Kind so that
 * the table-driven applyFields can treat every row alike. A Record owns nothing: it and the parts
 * cut from it view the caller's bytes, which must outlive them.
 */
#include "engine/convert/OldRecord.h"

#include "core/text/WinAnsi.h"
#include "model/materials/Real48.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <string>

namespace OldRecord {

int sizeOf(Kind kind, int capacity)
{
    switch (kind) {
    case Kind::S:
        return capacity + 1;
    case Kind::I32:
        return 4;
    case Kind::I16:
        return 2;
    case Kind::U8:
    case Kind::B:
    case Kind::C:
        return 1;
    case Kind::F64:
        return 8;
    case Kind::R6:
        return Real48::Size;
    case Kind::Part:
        return 0;
    }
    return 0;
}

const quint8* Record::at(int offset, int size) const
{
    // The size is subtracted from the record length rather than added to the offset, so a large
    // offset cannot overflow the test. In a 454-byte record a 4-byte field may start at 450 at the
    // latest.
    if (offset < 0 || size < 0 || offset > m_bytes.size() - size)
        throw RangeError("field at " + std::to_string(offset) + " (" + std::to_string(size)
                         + " bytes) outside a record of " + std::to_string(m_bytes.size()) + " bytes");
    return reinterpret_cast<const quint8*>(m_bytes.data()) + offset;
}

Record Record::part(int offset, int size) const
{
    return Record(QByteArrayView(reinterpret_cast<const char*>(at(offset, size)), size));
}

QString Record::text(int offset, int capacity) const
{
    // The whole declared capacity must lie inside the record, even when the text itself is short.
    const quint8* p = at(offset, capacity + 1);
    // With capacity 10, a length byte of 200 gives ten characters, so the text never runs into the
    // next field.
    const int length = std::min<int>(p[0], capacity);
    return WinAnsi::toUnicode(QByteArray(reinterpret_cast<const char*>(p + 1), length));
}

qint32 Record::i32(int offset) const
{
    return qFromLittleEndian<qint32>(at(offset, 4));
}

qint16 Record::i16(int offset) const
{
    return qFromLittleEndian<qint16>(at(offset, 2));
}

quint8 Record::u8(int offset) const
{
    return *at(offset, 1);
}

double Record::f64(int offset) const
{
    const quint64 bits = qFromLittleEndian<quint64>(at(offset, 8));
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool Record::b(int offset) const
{
    return *at(offset, 1) != 0;
}

QChar Record::c(int offset) const
{
    const quint8* p = at(offset, 1);
    const QString s = WinAnsi::toUnicode(QByteArray(reinterpret_cast<const char*>(p), 1));
    return s.isEmpty() ? QChar() : s.front();
}

double Record::r6(int offset) const
{
    return Real48::decode(at(offset, Real48::Size));
}

Value Record::read(Kind kind, int offset, int capacity) const
{
    Value value;
    switch (kind) {
    case Kind::S:
        value.text = text(offset, capacity);
        return value;
    case Kind::C:
        value.text = QString(c(offset));
        return value;
    case Kind::B:
        value.flag = b(offset);
        value.integer = value.flag ? 1 : 0;
        return value;
    case Kind::I32:
        value.integer = i32(offset);
        break;
    case Kind::I16:
        value.integer = i16(offset);
        break;
    case Kind::U8:
        value.integer = u8(offset);
        break;
    case Kind::F64:
        value.number = f64(offset);
        return value;
    case Kind::R6:
        value.number = r6(offset);
        return value;
    case Kind::Part:
        throw RangeError("the part at " + std::to_string(offset) + " is not one value");
    }
    // I32, I16 and U8 break out of the switch to get here, so a row may take either integer or
    // number; B returns earlier and leaves number at 0.
    value.number = static_cast<double>(value.integer);
    return value;
}

} // namespace OldRecord
