/*
 * Builds a job with one joist area on floor 1, runs CalculateJoistLayOut on it and hands back the
 * resulting joists. The constructor copies the data files into a temporary folder, turns each pair
 * of neighbouring corners into a marked edge and creates the area from those edges. A test may
 * then change the fields of area, call layout and read joists, all of which work on that same
 * area.
 */
#pragma once

// A joist area on floor 1 of a hand-built job, for the layout tests.

#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "model/tests/SupportFamiliesFixture.h"
#include "takeoff/outputs/TakeOffJoistLayout.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <cmath>

namespace JoistLayoutFixture {

// Gives an empty array if the file can't be opened, so a missing file shows up as an empty copy in
// the test folder.
inline QByteArray shipped(const QString& name)
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/data/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A floor whose joist area is bounded by construction lines through the
// corners given, in order; walls and other supports come from the
// hand-built families.
struct LayoutFloor {
    TestFolder folder;
    TTakeoffData job;
    PlanFamilies walls;
    TDefaultJoistData defaults;
    PJoistData area = nullptr;
    QList<int> marks;   // the construction line of each edge

    // The entries of wallEdges are edge indexes: edge i runs from corner i to the next one.
    explicit LayoutFloor(const QList<QPoint>& corners, const QList<int>& wallEdges = {})
    {
        for (const char* name : {"TimbProp.dta", "ZODURUDIV.IVA", "ORDER LENGTHS.DTA"})
            folder.write(QString::fromLatin1(name), shipped(QString::fromLatin1(name)));
        job.SetSupportFamilies(&walls);
        QStringList lines;
        for (qsizetype i = 0; i < corners.size(); ++i) {
            const QPoint s = corners.at(i);
            // The remainder closes the outline: with four corners, edge 3 runs from corner 3 back
            // to corner 0.
            const QPoint e = corners.at((i + 1) % corners.size());
            int mark = 0;
            if (wallEdges.contains(int(i))) {
                // a load-bearing wall whose inside face is the edge
                mark = ++job.LastMark;
                TSupportLines w;
                w.SearchMark = mark;
                w.Start = w.IntStart = s;
                w.End = w.IntEnd = e;
                walls.internal.append(w);
            } else {
                job.GetConstructData().AddConstructData(s, e, job.LastMark, 1, &job);
                mark = job.LastMark;
            }
            marks << mark;
            // With mark 5, the first edge of Rectangle becomes "5 0 0 4000 0 0".
            lines << QStringLiteral("%1 %2 %3 %4 %5 0").arg(mark).arg(s.x()).arg(s.y()).arg(e.x()).arg(e.y());
        }
        TTakeJoistData& data = job.GetJoistData();
        data.AddJoistArea(1, &lines, job.LastMark, nullptr, false, nullptr);
        area = data.GetJoistDataPtr();
        area->Material = "Radiata Pine";
        area->Grade = "MGP10";
        area->Depth = "240";
        area->Width = "45";
        area->NumberOf = 1;
        area->Spacing = 450;
        area->JoistAngle = 90;
        // Half of the 450 spacing.
        area->FirstJoistOffSetDistance = 225;
        area->Mark = "J1";
    }
    void layout(const QString& costProfile = QString())
    {
        CalculateJoistLayOut(mct_Australia, job, 1, folder.path(), folder.path(), costProfile, defaults, area);
    }
    // Returns either the ordinary joists or the additional ones, never both together.
    QList<TJoistPointData> joists(bool additional = false) const
    {
        QList<TJoistPointData> out;
        for (const TJoistPointData& j : area->StartJoistPointData)
            if (j.AdditionalJoist == additional)
                out << j;
        return out;
    }
};

inline double FindDistance(const QPoint& a, const QPoint& b)
{
    // Converting to double before subtracting avoids integer overflow; (0, 0) to (4000, 3000)
    // gives 5000.
    return std::hypot(double(a.x()) - b.x(), double(a.y()) - b.y());
}

inline const QList<QPoint> Rectangle{{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};

} // namespace JoistLayoutFixture

using namespace JoistLayoutFixture;
