#pragma once

#include "core/files/TValueType.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>

class QIODevice;

// Writes a value stream: typed values one after the other, each a tag byte
// (TValueType) and its data, little-endian. Values collect in a buffer that
// goes out when it is full, on FlushBuffer() and when the writer is freed,
// so free (or flush) the writer before closing or committing its file.
// A failed write is kept: later values are dropped, FlushBuffer() returns
// false and errorString() tells why.
class TWriter
{
public:
    static constexpr int DefaultBufferSize = 1024;

    // Writes at the device's current position; the device must be open.
    explicit TWriter(QIODevice* device, int bufferSize = DefaultBufferSize);
    // Appends to target, which must outlive the writer.
    explicit TWriter(QByteArray* target, int bufferSize = DefaultBufferSize);
    ~TWriter();

    TWriter(const TWriter&) = delete;
    TWriter& operator=(const TWriter&) = delete;

    // The smallest of 8, 16 and 32 bits that holds the value.
    void WriteInteger(qint32 value);
    // As WriteInteger, or a 64-bit value when it does not fit 32 bits.
    void WriteInt64(qint64 value);
    void WriteBoolean(bool value);
    // A 10-byte extended real.
    void WriteFloat(double value);
    // Pure 7-bit texts as 8-bit strings, others as UTF-8 when that is
    // shorter than UTF-16, else as UTF-16; the empty text as UTF-16.
    void WriteString(const QString& value);
    // Writes every text, the empty one included, as 8-bit Windows-1252:
    // a short string (tag, length byte) up to 255 bytes, a long string
    // (tag, 4-byte length) beyond. The older family's files hold only
    // such texts; a character the code page lacks becomes "?".
    void SetEightBitStrings(bool on) { m_eightBit = on; }
    bool EightBitStrings() const { return m_eightBit; }
    // A one-character text.
    void WriteChar(QChar value);
    void WriteListBegin();
    void WriteListEnd();
    // Unassigned, null, Boolean, integer, real and text variants.
    void WriteVariant(const QVariant& value);

    void WriteValue(TValueType type);
    // Bytes without a tag.
    void Write(const void* data, qsizetype size);

    bool FlushBuffer();
    // Bytes written so far, the buffered ones included.
    qint64 position() const { return m_flushed + m_used; }
    bool hasError() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }

private:
    char* room(qsizetype size);
    void putByte(quint8 value);
    void putInt32(qint32 value);
    void writeLatin1Payload(const QChar* text, qsizetype length);
    void writeEightBit(const QString& value);
    void writeUtf8Payload(const QChar* text, qsizetype length);
    void writeUtf16Payload(const QChar* text, qsizetype length);
    void fail(const QString& why);

    QIODevice* m_device = nullptr;
    QByteArray* m_target = nullptr;
    std::unique_ptr<char[]> m_buffer;
    qsizetype m_size = 0;
    qsizetype m_used = 0;
    qint64 m_flushed = 0;
    QString m_error;
    bool m_eightBit = false;
};
