#include "model/settings/RecordImage.h"

#include "core/files/AtomicSave.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QtEndian>

#include <cstring>
#include <stdexcept>

void RecordImage::check(int offset, int length) const
{
    // Offsets come from the record layouts, never from file data.
    if (offset < 0 || length < 0 || offset + length > m_bytes.size())
        throw std::out_of_range("record field outside its record");
}

void RecordImage::overlay(QByteArrayView data)
{
    const qsizetype n = std::min<qsizetype>(data.size(), m_bytes.size());
    if (n > 0)
        std::memcpy(m_bytes.data(), data.data(), static_cast<std::size_t>(n));
}

bool RecordImage::loadFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.read(m_bytes.size());
    if (file.error() != QFileDevice::NoError)
        return false;
    overlay(data);
    return true;
}

bool RecordImage::saveFile(const QString& path, QString* error) const
{
    QByteArray content;
    QFile old(path);
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QObject::tr("%1 could not be read: %2").arg(path, old.errorString());
            return false;
        }
        content = old.readAll();
        old.close();
    }
    if (content.size() < m_bytes.size())
        content.resize(m_bytes.size());
    std::memcpy(content.data(), m_bytes.constData(), static_cast<std::size_t>(m_bytes.size()));

    return AtomicSave::saveFile(path, content, error);
}

qint32 RecordImage::readInt(int offset) const
{
    check(offset, 4);
    return qFromLittleEndian<qint32>(m_bytes.constData() + offset);
}

void RecordImage::writeInt(int offset, qint32 value)
{
    check(offset, 4);
    qToLittleEndian<qint32>(value, m_bytes.data() + offset);
}

bool RecordImage::readBool(int offset) const
{
    return readByte(offset) != 0;
}

void RecordImage::writeBool(int offset, bool value)
{
    // A stored true other than 1 is kept as it is.
    if (readBool(offset) != value)
        writeByte(offset, value ? 1 : 0);
}

quint8 RecordImage::readByte(int offset) const
{
    check(offset, 1);
    return static_cast<quint8>(m_bytes[offset]);
}

void RecordImage::writeByte(int offset, quint8 value)
{
    check(offset, 1);
    m_bytes[offset] = static_cast<char>(value);
}

double RecordImage::readDouble(int offset) const
{
    check(offset, 8);
    const quint64 bits = qFromLittleEndian<quint64>(m_bytes.constData() + offset);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void RecordImage::writeDouble(int offset, double value)
{
    check(offset, 8);
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian<quint64>(bits, m_bytes.data() + offset);
}

QByteArrayView RecordImage::slice(int offset, int length) const
{
    check(offset, length);
    return QByteArrayView(m_bytes).sliced(offset, length);
}

void RecordImage::writeBytes(int offset, QByteArrayView data)
{
    check(offset, static_cast<int>(data.size()));
    if (data.isEmpty() || slice(offset, static_cast<int>(data.size())) == data)
        return;
    std::memcpy(m_bytes.data() + offset, data.data(), static_cast<std::size_t>(data.size()));
}

QString firstPart(const QString& text, int limit)
{
    return text.left(limit);
}

QString secondPart(const QString& text, int limit)
{
    return text.size() > limit ? text.mid(limit, limit) : QString();
}
