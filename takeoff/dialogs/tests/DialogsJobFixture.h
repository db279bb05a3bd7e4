/*
 * Builds a complete takeoff job in a temporary folder for the dialog tests. The constructor writes
 * the wall type file, starts a new model, sets the number of floors and then fills them one by one
 * with the same walls and posts. Tests change the job directly and hand a context for a chosen
 * floor to the rules under test.
 */
#pragma once

#include "testsupport/QStringPrint.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/editor/TakeoffJobSession.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>

#include <ostream>


// A program folder with a job "House" of `floors` floors in Jobs/: each
// floor walled by a 12 x 9 m box of "BV" walls, with two posts.
struct DialogsJob {
    // The order of these members matters: the session is built from the folder's path, and job
    // refers into the session.
    TestFolder folder;
    TakeoffJobSession session{folder.path()};
    TTakeoffData& job = session.TakeoffData;

    explicit DialogsJob(int floors)
    {
        folder.write(QStringLiteral("WallType.dta"), "[Wall Types]\nBV=1\n[BV]\nSingle Skin=0\nDouble External=110\n"
                                                     "Cavity=50\nDouble Internal=90\n");
        QDir().mkpath(jobFolder());
        session.ClientData.Init(false);
        session.StartNewModel();
        job.PutNumberOfFloors_(floors);
        for (int f = 1; f <= floors; ++f) {
            job.PutFloorPlan(f, true);
            addBox(f);
        }
    }
    // "Jobs/" is appended directly, so the folder's path has to end with a separator.
    QString jobFolder() const { return folder.path() + QStringLiteral("Jobs/"); }
    void addBox(int floor)
    {
        const QPoint corners[] = {{0, 0}, {12000, 0}, {12000, 9000}, {0, 9000}};
        for (int i = 0; i < 4; ++i)
            job.AddExternalData(corners[i], corners[(i + 1) % 4], floor, QStringLiteral("BV"), folder.path(),
                                folder.path(), folder.path(), QStringLiteral("L"), false);
        // Floor 1 gets P11 at (3000, 4500) and P12 at (6000, 4500).
        for (int p = 1; p <= 2; ++p)
            job.AddPostsData(QPoint(3000 * p, 4500), QStringLiteral("P%1%2").arg(floor).arg(p), -1, floor, QString(),
                             QString(), 90, 90);
    }
    int externalWalls(int floor) const { return int(job.GetTakeoffWallData().GetStartExternalWall(floor).size()); }
    TakeoffDialogContext context(int floor)
    {
        // The context holds plain pointers into this fixture, so it must not outlive it.
        TakeoffDialogContext c;
        c.SystemPath = folder.path();
        c.DataBaseSystemPath = folder.path();
        c.OrigionalDataBaseSystemPath = folder.path();
        c.FPath = jobFolder();
        c.FName = QStringLiteral("House");
        c.SystemData = session.SystemData.get();
        c.ClientData = &session.ClientData;
        c.TakeoffData = &job;
        c.TakeoffSettings = &session.TakeoffSettings;
        c.CurrentFloor = floor;
        return c;
    }
};
