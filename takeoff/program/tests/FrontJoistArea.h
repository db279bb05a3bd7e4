#pragma once

#include "model/takeoff/TTakeoffData.h"
#include "takeoff/dialogs/tests/DialogsJobFixture.h"
#include "takeoff/tests/WallExtents.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// The job of a take-off design test: the shipped reference files in its
// folder, floor loads G 40 kg/m^2 (0.392 kPa) and Q 1.5 kPa, and a joist area
// J1 at 450 centres on the model "Floor joist" within the external walls of
// floor 1. Gives the area's mark.
inline int addFrontJoistArea(DialogsJob& job)
{
    const QDir data(QStringLiteral(LUMORA_SOURCE_DIR "/data/"));
    for (const QString& name : data.entryList(QDir::Files))
        if (!name.endsWith(QLatin1String(".md")))
            QFile::copy(data.filePath(name), job.folder.path() + name);
    job.job.PutDefaultLoad(ufdl, 40);
    job.job.PutDefaultLoad(fll, 1.5);
    const QStringList extents = externalWallExtents(job.job, 1);
    TDefaultJoistData defaults;
    TTimberPropertiesRecord material;
    const int area = job.job.AddNewJoistArea(1, extents, defaults, material);
    TTakeJoistData& joists = job.job.GetJoistData();
    joists.SetJoistData(area, 1);
    joists.PutJoistMark(QStringLiteral("J1"));
    joists.PutJoistSpacing(450);
    joists.PutJoistModelMark(QStringLiteral("Floor joist"));
    return area;
}
