/*
 * Builds a job with two walls and a joist area between them, and hands out the inputs that open
 * the parallel support rules on a chosen mark. The joist data works as a shared cursor: an area,
 * and then a boundary, must be current before its values are read or written. The helpers here
 * move that cursor, so a test has to select the area again before using it directly.
 */
#pragma once

#include "takeoff/dialogs/ParallelSupportRules.h"
#include "takeoff/dialogs/tests/DialogsJobFixture.h"

#include "model/takeoff/TakeoffJoistDataClass.h"

#include <tuple>

// A floor with a 90 mm single-skin ("FR") wall along y = 0 and a cavity
// ("BV") wall along y = 4000, and a joist area between them: joists 600
// c/c along x, the FR wall carrying two of the area's boundaries.
struct ParallelSupportJob {
    DialogsJob j{1};
    int singleSkin = 0, cavity = 0, area = 0;

    ParallelSupportJob()
    {
        // Written before the walls are added, since they name these types and are given this
        // folder's path.
        j.folder.write(QStringLiteral("WallType.dta"),
                       "[Wall Types]\nBV=1\nFR=1\n[BV]\nSingle Skin=0\nDouble External=110\nCavity=50\n"
                       "Double Internal=90\n[FR]\nSingle Skin=1\nSingle Thickness=90\n");
        const QString p = j.folder.path();
        singleSkin = j.job.AddExternalData(QPoint(20000, 0), QPoint(26000, 0), 1, QStringLiteral("FR"), p, p, p,
                                           QStringLiteral("R"), false);
        cavity = j.job.AddExternalData(QPoint(20000, 4000), QPoint(26000, 4000), 1, QStringLiteral("BV"), p, p, p,
                                       QStringLiteral("R"), false);
        // A string holds the bearing mark, or -1 for a side without support, then the start and
        // end points. The sides run round the rectangle, one starting where the last ended. The
        // side on the FR wall is split at x = 23000, which gives that wall its two boundaries.
        const QStringList extents{QStringLiteral("%1 20000 0 23000 0 0").arg(singleSkin),
                                  QStringLiteral("%1 23000 0 26000 0 0").arg(singleSkin),
                                  QStringLiteral("-1 26000 0 26000 4000 0"),
                                  QStringLiteral("%1 26000 4000 20000 4000 0").arg(cavity),
                                  QStringLiteral("-1 20000 4000 20000 0 0")};
        TDefaultJoistData defaults;
        TTimberPropertiesRecord material;
        material.Material = "Radiata Pine";
        area = j.job.AddNewJoistArea(1, extents, defaults, material);
        joists().SetJoistData(area, 1);
        joists().PutJoistSpacing(600);
    }
    TTakeJoistData& joists() { return j.job.GetJoistData(); }
    // The result points into this fixture, so it is valid only while the fixture lives.
    ParallelSupportInputs inputs(int bearing)
    {
        ParallelSupportInputs in;
        in.BearingMark = bearing;
        in.JoistMark = area;
        in.JoistDepth = 300;
        in.JoistWidth = 45;
        in.Plies = 2;
        in.SystemPath = in.DataBasePath = in.SharedDataBasePath = j.folder.path();
        in.Settings = &j.session.TakeoffSettings;
        in.Job = &j.job;
        in.Client = &j.session.ClientData;
        return in;
    }
    // the values of each boundary of the area along Bearing
    QList<std::tuple<bool, int, int, bool, QString>> boundaries(int bearing)
    {
        QList<std::tuple<bool, int, int, bool, QString>> out;
        joists().SetJoistData(area, 1);
        // Starting from the first boundary makes the result independent of where earlier calls
        // left the cursor. A bearing without boundaries gives an empty list.
        joists().SetJoistBoundaryToStart();
        for (bool b = joists().SetJoistBoundary(bearing); b; b = joists().SetAnotherJoistBoundary(bearing))
            out.append({joists().GetJoistBoundaryJoistOverSupport_(), joists().GetJoistBoundaryNumberOf_(),
                        joists().GetJoistBoundaryAlignJoistFromOutSide(), joists().GetJoistBoundaryUseCurrentMaterial(),
                        joists().GetJoistBoundaryMaterial()});
        return out;
    }
};
