#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Drawings made to cost their reader as much as possible.
namespace HostileDxf {

inline QByteArray crlf(const QStringList& lines)
{
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

// Blocks L0 .. L`levels`: L0 holds the line (0, 0)-(1, 1); every other
// level inserts the level below `fanout` times, the j-th copy moved
// j x fanout^(k-1) along x, so level k spans x from 0 to fanout^k. The
// entities insert the top level once: fanout^levels lines in all, side by
// side at x = 0, 1, 2, ...
inline QByteArray nestedInserts(int levels, int fanout)
{
    QStringList l{"  0", "SECTION", "  2", "BLOCKS",
                  "  0", "BLOCK", "  2", "L0", " 10", "0", " 20", "0", " 30", "0",
                  "  0", "LINE", " 10", "0", " 20", "0", " 30", "0", " 11", "1", " 21", "1", " 31", "0",
                  "  0", "ENDBLK"};
    double step = 1.0;
    for (int k = 1; k <= levels; ++k) {
        l << "  0" << "BLOCK" << "  2" << QString("L%1").arg(k) << " 10" << "0" << " 20" << "0" << " 30" << "0";
        for (int j = 0; j < fanout; ++j)
            l << "  0" << "INSERT" << "  2" << QString("L%1").arg(k - 1) << " 10" << QString::number(j * step, 'f', 0)
              << " 20" << "0" << " 30" << "0";
        l << "  0" << "ENDBLK";
        step *= fanout;
    }
    l << "  0" << "ENDSEC" << "  0" << "SECTION" << "  2" << "ENTITIES"
      << "  0" << "INSERT" << "  2" << QString("L%1").arg(levels) << " 10" << "0" << " 20" << "0" << " 30" << "0"
      << "  0" << "ENDSEC" << "  0" << "EOF";
    return crlf(l);
}

// An arc whose end angle is so large that taking a turn off leaves it.
inline QByteArray hugeArcAngle()
{
    return crlf({"  0", "SECTION", "  2", "ENTITIES",
                 "  0", "ARC", " 10", "0", " 20", "0", " 30", "0", " 40", "10", " 50", "0",
                 " 51", "100000000000000000000",
                 "  0", "ENDSEC", "  0", "EOF"});
}

} // namespace HostileDxf
