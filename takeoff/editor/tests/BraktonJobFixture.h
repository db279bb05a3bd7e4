#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>

// The sectioned wall text the wall-file converter writes, built from its
// field tables: object lines "%3d %6d %6d %6d %6d %6d %6d %5.2lf %3d %1d
// %6d  %1d" and wall sides lines "%3d %1d %6d %6d %6d %6d", CR LF line ends.
struct BraktonObject {
    int number = 0;
    QPoint start, end; // columns 2-3 and 5-6
    int thickness = 0;
    // face 0 and face 2 (from the end corner back to the start corner);
    // no sides line pair when hasSides is false
    QPoint face0a, face0b, face2a, face2b;
    bool hasSides = true;
};

template <typename... Args>
QByteArray printed(const char* format, Args... args)
{
    return QString::asprintf(format, args...).toLatin1();
}

struct BraktonJob {
    QList<BraktonObject> external, internal, beams, posts, construction, externalBeams;

    static QByteArray objectLine(const BraktonObject& o)
    {
        return printed("%3d %6d %6d %6d %6d %6d %6d %5.2lf %3d %1d %6d  %1d", o.number, o.start.x(),
                                    o.start.y(), 0, o.end.x(), o.end.y(), 0, 0.0, o.thickness, 0, 0, 0);
    }
    static void section(QByteArray& out, const char* name, const QList<BraktonObject>& objects,
                        const QByteArray& header = {})
    {
        out += QByteArray("[") + name + " START]\r\n";
        if (!header.isEmpty())
            out += header + "\r\n";
        for (const BraktonObject& o : objects)
            out += objectLine(o) + "\r\n";
        out += QByteArray("[") + name + " END]\r\n\r\n";
    }

    QByteArray text() const
    {
        QByteArray out = ";---[   HOUSE ]---\r\n;\r\n; created by: BqxToX.dll\r\n\r\n"
                         "[FILE VERSION]\r\n\tVERSION=6\r\n\r\n[JOB INFO]\r\n\tJOBREF=\r\n\tPLANS=1\r\n\r\n"
                         "[PLAN START]\r\n\tNAME=HOUSE\r\n\tDESCRIPTION=\r\n\r\n[OBJECTS START]\r\n";
        out += printed("\tWALLS-EXT=%d\r\n\tWALLS-INT=%d\r\n\tBEAMS=%d\r\n\tPOSTS=%d\r\n"
                                    "\tCONST-LINES=%d\r\n\tEXT-BEAMS=%d\r\n\tOPENINGS=0\r\n",
                                    int(external.size() + externalBeams.size()), int(internal.size()),
                                    int(beams.size()), int(posts.size()), int(construction.size()),
                                    int(externalBeams.size()));
        out += "[OBJECTS END]\r\n\r\n";
        section(out, "EXTERNAL WALLS", external,
                printed("%6d %6d %3d %d", 0, 0, int(external.size() + externalBeams.size()), 0));
        section(out, "INTERNAL WALLS", internal);
        section(out, "BEAMS", beams);
        section(out, "POSTS", posts);
        out += "[CONSTRUCTION LINES START]\r\n";
        for (const BraktonObject& o : construction)
            out += printed("%3d %6d %6d %6d %6d %6d %6d", o.number, o.start.x(), o.start.y(), 0,
                                        o.end.x(), o.end.y(), 0) +
                   "\r\n";
        out += "[CONSTRUCTION LINES END]\r\n\r\n";
        section(out, "EXTERNAL BEAMS", externalBeams);
        out += "[WALL SIDES START]\r\n";
        for (const QList<BraktonObject>* list : {&external, &internal, &beams, &posts, &externalBeams}) {
            for (const BraktonObject& o : *list) {
                if (!o.hasSides)
                    continue;
                out += printed("%3d %1d %6d %6d %6d %6d\r\n", o.number, 0, o.face0a.x(), o.face0a.y(),
                                            o.face0b.x(), o.face0b.y());
                out += printed("%3d %1d %6d %6d %6d %6d\r\n", o.number, 2, o.face2a.x(), o.face2a.y(),
                                            o.face2b.x(), o.face2b.y());
            }
        }
        out += "[WALL SIDES END]\r\n\r\n[OPENINGS START]\r\n[OPENINGS END]\r\n\r\n"
               "[OPENING SIDES START]\r\n[OPENING SIDES END]\r\n\r\n[PLAN END]\r\n\r\n";
        return out;
    }
};

// A rectangular outline of four 90 frame walls numbered from `first`,
// drawn on the outside face, counter-clockwise from (x, y).
inline QList<BraktonObject> rectangleWalls(int first, int x, int y, int w, int h)
{
    const QPoint a(x, y), b(x + w, y), c(x + w, y + h), d(x, y + h);
    const int t = 90;
    return {
        {first, a, b, t, a, b, {x + w - t, y + t}, {x + t, y + t}},
        {first + 1, b, c, t, b, c, {x + w - t, y + h - t}, {x + w - t, y + t}},
        {first + 2, c, d, t, c, d, {x + t, y + h - t}, {x + w - t, y + h - t}},
        {first + 3, d, a, t, d, a, {x + t, y + t}, {x + t, y + h - t}},
    };
}

// A line object with its faces `half` either side (face 0 on the -y or
// +x side as drawn), as internal walls, beams and external beams are.
inline BraktonObject lineObject(int number, QPoint s, QPoint e, int thickness, QPoint face2Shift)
{
    return {number, s, e, thickness, s, e, e + face2Shift, s + face2Shift};
}
