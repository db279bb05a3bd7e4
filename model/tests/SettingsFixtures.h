#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtEndian>

#include <cstring>

// The settings-file fixtures, made by scripts/fixtures/make_settings_fixtures.py
// from the documented layouts, and byte helpers to check records at offsets.
namespace SettingsFixtures {

inline QString folder()
{
    return QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/");
}

inline QByteArray fixture(const QString& name)
{
    QFile f(folder() + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline qint32 intAt(const QByteArray& b, int offset)
{
    return qFromLittleEndian<qint32>(b.constData() + offset);
}

inline double realAt(const QByteArray& b, int offset)
{
    const quint64 bits = qFromLittleEndian<quint64>(b.constData() + offset);
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// A counted string at offset: the length byte and the characters.
inline QByteArray stringAt(const QByteArray& b, int offset)
{
    return b.mid(offset + 1, static_cast<quint8>(b[offset]));
}

} // namespace SettingsFixtures
