#pragma once

#include "model/takeoff/TTakeoffData.h"

#include <QPoint>
#include <QString>
#include <QStringList>

// A three-floor job with 2,000 each of walls, construction lines, posts,
// services and leader texts spread over its floors, as the job-file bench
// saves and loads it. Walls alternate external and internal; the external
// walls of a floor run as one chain of rooms 4 m wide, so their skins meet
// at shared corners.
inline void fillThreeFloorJob(TTakeoffData& job)
{
    job.PutNumberOfFloors_(3);
    job.CacScale(800, 1200, 20);
    for (int i = 0; i < 2000; ++i) {
        const int f = 1 + i % 3;
        const int x = (i * 37) % 20000, y = (i * 53) % 15000;
        job.GetConstructData().AddConstructData(QPoint(x, y), QPoint(x + 3000, y), job.LastMark, f, &job);
        job.AddPostsData(QPoint(x, y), QStringLiteral("P%1").arg(i), -1, f, QStringLiteral("90x90 F7"),
                         QStringLiteral("galvanised stirrup"), 90, 90);
        job.AddNewServiceData(QStringList{QStringLiteral("%1 %2").arg(x).arg(y),
                                          QStringLiteral("%1 %2").arg(x + 2000).arg(y),
                                          QStringLiteral("%1 %2").arg(x + 2000).arg(y + 1500)},
                              f);
        job.PutServiceServiceWidth(100);
        job.GetTextData().AddNewLeader(QPoint(x, y), QPoint(x + 500, y + 500), f, KXFont());
        job.GetTextData().PutLeaderText(QStringLiteral("Check bearing under post"));
        const int k = i / 3;   // the wall's place on its floor
        if (i % 2 == 0)
            job.AddExternalData(QPoint(4000 * (k / 2), 0), QPoint(4000 * (k / 2 + k % 2), 3000 * (1 - k % 2)), f,
                                QStringLiteral("Brick veneer"), QString(), QString(), QString(), QStringLiteral("R"),
                                false);
        else
            job.AddInternalData(QPoint(x, y), QPoint(x, y + 2400), f, QStringLiteral("Frame"), QString(), QString(),
                                QString(), QStringLiteral("L"));
    }
}
