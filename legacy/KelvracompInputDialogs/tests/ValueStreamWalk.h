#pragma once

// A value stream walked by a reader of its own (the Python script
// scripts/value_stream_walk.py): one line per value, END last. Texts are
// "S6 <hex>", "S12 <hex>" (8-bit strings), "S18 <hex>", "S20 <hex>"; an
// empty 8-bit text is "S6".

#include "core/text/WinAnsi.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace ValueStreamWalk {

// The walk of the value stream in `file`.
inline QStringList walk(const QString& file)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(LUMORA_SOURCE_DIR
                                 "/legacy/KelvracompInputDialogs/tests/scripts/value_stream_walk.py"),
                  file});
    if (!python.waitForFinished(30000)) {
        ADD_FAILURE() << "the walk did not finish";
        return {};
    }
    QStringList lines = QString::fromLatin1(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed(); // an empty text: "S6"
    EXPECT_EQ(python.exitCode(), 0) << lines.value(lines.size() - 1).toStdString();
    return lines;
}

// The walk with every text decoded (8-bit ones as Windows-1252), so that
// an 8-bit file and a file of the newer text tags can be compared value
// by value.
inline QStringList decoded(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines) {
        if (!line.startsWith(u'S')) {
            out.append(line);
            continue;
        }
        const QString tag = line.section(u' ', 0, 0);
        const QByteArray bytes = QByteArray::fromHex(line.section(u' ', 1).toLatin1());
        const bool eightBit = tag == u"S6" || tag == u"S12";
        out.append(QStringLiteral("T ") + (eightBit ? WinAnsi::toUnicode(bytes) : QString::fromUtf8(bytes)));
    }
    return out;
}

inline qsizetype countOf(const QStringList& lines, const QString& line)
{
    return std::count(lines.begin(), lines.end(), line);
}

inline bool onlyEightBitTexts(const QStringList& lines)
{
    for (const QString& line : lines)
        if (line.startsWith(u'S') && !line.startsWith(QLatin1String("S6 ")) && !line.startsWith(QLatin1String("S12 "))
            && line != QLatin1String("S6"))
            return false;
    return true;
}

// The walk's line of a short 8-bit text of these bytes.
inline QString shortText(const QByteArray& windows1252)
{
    return windows1252.isEmpty() ? QStringLiteral("S6")
                                 : QStringLiteral("S6 ") + QString::fromLatin1(windows1252.toHex());
}

// The walk's line of a long 8-bit text of these bytes.
inline QString longText(const QByteArray& windows1252)
{
    return QStringLiteral("S12 ") + QString::fromLatin1(windows1252.toHex());
}

} // namespace ValueStreamWalk
