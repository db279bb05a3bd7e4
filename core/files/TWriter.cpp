#include "core/files/TWriter.h"

#include "core/files/Extended80.h"
#include "core/text/WinAnsi.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// the largest fixed-size value: a tag and ten bytes of extended real
constexpr int MinimumBufferSize = 16;

bool isHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

} // namespace

TWriter::TWriter(QIODevice* device, int bufferSize)
    : m_device(device)
    , m_buffer(new char[std::max(bufferSize, MinimumBufferSize)])
    , m_size(std::max(bufferSize, MinimumBufferSize))
{
}

TWriter::TWriter(QByteArray* target, int bufferSize)
    : m_target(target)
    , m_buffer(new char[std::max(bufferSize, MinimumBufferSize)])
    , m_size(std::max(bufferSize, MinimumBufferSize))
{
}

TWriter::~TWriter()
{
    FlushBuffer();
}

void TWriter::fail(const QString& why)
{
    if (m_error.isEmpty())
        m_error = why;
}

bool TWriter::FlushBuffer()
{
    if (m_used > 0 && !hasError()) {
        if (m_target) {
            m_target->append(m_buffer.get(), m_used);
        } else if (!m_device || m_device->write(m_buffer.get(), m_used) != m_used) {
            QString why = m_device ? m_device->errorString() : QString();
            fail(why.isEmpty() ? QStringLiteral("The stream could not be written") : why);
        }
    }
    m_flushed += m_used;
    m_used = 0;
    return !hasError();
}

// a pointer to size free bytes of the buffer; size is at most the buffer's
char* TWriter::room(qsizetype size)
{
    if (m_used + size > m_size)
        FlushBuffer();
    return m_buffer.get() + m_used;
}

void TWriter::putByte(quint8 value)
{
    *room(1) = static_cast<char>(value);
    ++m_used;
}

void TWriter::putInt32(qint32 value)
{
    qToLittleEndian(value, room(4));
    m_used += 4;
}

void TWriter::WriteValue(TValueType type)
{
    putByte(type);
}

void TWriter::Write(const void* data, qsizetype size)
{
    const char* from = static_cast<const char*>(data);
    while (size > 0) {
        if (m_used == m_size)
            FlushBuffer();
        const qsizetype n = std::min(size, m_size - m_used);
        std::memcpy(m_buffer.get() + m_used, from, static_cast<size_t>(n));
        m_used += n;
        from += n;
        size -= n;
    }
}

void TWriter::WriteInteger(qint32 value)
{
    char* p = room(5);
    if (value >= -128 && value <= 127) {
        p[0] = static_cast<char>(vaInt8);
        p[1] = static_cast<char>(static_cast<qint8>(value));
        m_used += 2;
    } else if (value >= -32768 && value <= 32767) {
        p[0] = static_cast<char>(vaInt16);
        qToLittleEndian(static_cast<qint16>(value), p + 1);
        m_used += 3;
    } else {
        p[0] = static_cast<char>(vaInt32);
        qToLittleEndian(value, p + 1);
        m_used += 5;
    }
}

void TWriter::WriteInt64(qint64 value)
{
    if (value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max()) {
        WriteInteger(static_cast<qint32>(value));
        return;
    }
    char* p = room(9);
    p[0] = static_cast<char>(vaInt64);
    qToLittleEndian(value, p + 1);
    m_used += 9;
}

void TWriter::WriteBoolean(bool value)
{
    putByte(value ? vaTrue : vaFalse);
}

void TWriter::WriteFloat(double value)
{
    char* p = room(11);
    p[0] = static_cast<char>(vaExtended);
    const Extended80::Bytes bytes = Extended80::fromDouble(value);
    std::memcpy(p + 1, bytes.data(), bytes.size());
    m_used += 11;
}

void TWriter::WriteListBegin()
{
    putByte(vaList);
}

void TWriter::WriteListEnd()
{
    putByte(vaNull);
}

void TWriter::WriteChar(QChar value)
{
    WriteString(QString(value));
}

void TWriter::writeLatin1Payload(const QChar* text, qsizetype length)
{
    while (length > 0) {
        if (m_used == m_size)
            FlushBuffer();
        const qsizetype n = std::min(length, m_size - m_used);
        char* to = m_buffer.get() + m_used;
        for (qsizetype i = 0; i < n; ++i)
            to[i] = static_cast<char>(text[i].unicode());
        m_used += n;
        text += n;
        length -= n;
    }
}

void TWriter::writeUtf16Payload(const QChar* text, qsizetype length)
{
    while (length > 0) {
        if (m_size - m_used < 2)
            FlushBuffer();
        const qsizetype n = std::min(length, (m_size - m_used) / 2);
        qToLittleEndian<quint16>(text, n, m_buffer.get() + m_used);
        m_used += 2 * n;
        text += n;
        length -= n;
    }
}

// the text holds no unpaired surrogates here
void TWriter::writeUtf8Payload(const QChar* text, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i) {
        char32_t c = text[i].unicode();
        if (isHighSurrogate(static_cast<char16_t>(c)))
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i].unicode() - 0xDC00);
        auto* p = reinterpret_cast<unsigned char*>(room(4));
        if (c < 0x80) {
            p[0] = static_cast<unsigned char>(c);
            m_used += 1;
        } else if (c < 0x800) {
            p[0] = static_cast<unsigned char>(0xC0 | (c >> 6));
            p[1] = static_cast<unsigned char>(0x80 | (c & 0x3F));
            m_used += 2;
        } else if (c < 0x10000) {
            p[0] = static_cast<unsigned char>(0xE0 | (c >> 12));
            p[1] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            p[2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
            m_used += 3;
        } else {
            p[0] = static_cast<unsigned char>(0xF0 | (c >> 18));
            p[1] = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
            p[2] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            p[3] = static_cast<unsigned char>(0x80 | (c & 0x3F));
            m_used += 4;
        }
    }
}

void TWriter::writeEightBit(const QString& value)
{
    const QByteArray bytes = WinAnsi::fromUnicode(value);
    if (bytes.size() > std::numeric_limits<qint32>::max()) {
        fail(QStringLiteral("A text of %1 bytes is too long for a value stream").arg(bytes.size()));
        return;
    }
    if (bytes.size() <= 255) {
        putByte(vaString);
        putByte(static_cast<quint8>(bytes.size()));
    } else {
        putByte(vaLString);
        putInt32(static_cast<qint32>(bytes.size()));
    }
    Write(bytes.constData(), bytes.size());
}

void TWriter::WriteString(const QString& value)
{
    if (m_eightBit) {
        writeEightBit(value);
        return;
    }
    const QChar* text = value.constData();
    const qsizetype length = value.size();
    if (length > std::numeric_limits<qint32>::max()) {
        fail(QStringLiteral("A text of %1 characters is too long for a value stream").arg(length));
        return;
    }
    if (length == 0) {
        char* p = room(5);
        p[0] = static_cast<char>(vaWString);
        qToLittleEndian(qint32(0), p + 1);
        m_used += 5;
        return;
    }

    // pure 7-bit text, or the UTF-8 size of the text; a lone surrogate has no
    // UTF-8 form and keeps the text in UTF-16, where it survives unchanged
    qsizetype utf8Size = 0;
    bool pure7Bit = true;
    bool loneSurrogate = false;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            utf8Size += 1;
            continue;
        }
        pure7Bit = false;
        if (u < 0x800) {
            utf8Size += 2;
        } else if (isHighSurrogate(u) && i + 1 < length && isLowSurrogate(text[i + 1].unicode())) {
            utf8Size += 4;
            ++i;
        } else if (isHighSurrogate(u) || isLowSurrogate(u)) {
            loneSurrogate = true;
            break;
        } else {
            utf8Size += 3;
        }
    }

    if (pure7Bit) {
        if (length < 256) {
            char* p = room(2);
            p[0] = static_cast<char>(vaString);
            p[1] = static_cast<char>(static_cast<quint8>(length));
            m_used += 2;
        } else {
            putByte(vaLString);
            putInt32(static_cast<qint32>(length));
        }
        writeLatin1Payload(text, length);
    } else if (!loneSurrogate && utf8Size < 2 * length) {
        putByte(vaUTF8String);
        putInt32(static_cast<qint32>(utf8Size));
        writeUtf8Payload(text, length);
    } else {
        putByte(vaWString);
        putInt32(static_cast<qint32>(length));
        writeUtf16Payload(text, length);
    }
}

void TWriter::WriteVariant(const QVariant& value)
{
    if (!value.isValid()) {
        WriteValue(vaNil);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Nullptr:
        WriteValue(vaNull);
        break;
    case QMetaType::Bool:
        WriteBoolean(value.toBool());
        break;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        WriteInteger(value.toInt());
        break;
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        WriteInt64(value.toLongLong());
        break;
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        if (value.toULongLong() > static_cast<qulonglong>(std::numeric_limits<qint64>::max())) {
            fail(QStringLiteral("The integer %1 is too large for a value stream").arg(value.toULongLong()));
            WriteValue(vaNil);
        } else {
            WriteInt64(value.toLongLong());
        }
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        WriteFloat(value.toDouble());
        break;
    case QMetaType::QString:
    case QMetaType::QChar:
        WriteString(value.toString());
        break;
    default:
        fail(QStringLiteral("A value of type %1 cannot be written to a value stream")
                 .arg(QString::fromLatin1(value.typeName())));
        WriteValue(vaNil);
        break;
    }
}
