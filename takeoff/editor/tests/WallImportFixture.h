/*
 * Sets up a small takeoff job in a temporary folder and runs imports against it without showing
 * dialogs. The fixture writes the wall type files, fills the import context with pointers to its
 * own job, settings and scripted dialogs, and counts the callbacks the import makes. A test sets
 * the scripted answers first, runs the code under test on the context, then reads the walls back
 * through externals() and internals() or looks at what the dialogs recorded.
 */
#pragma once

#include "core/files/TKXIniFile.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/editor/PlanImportServices.h"
#include "takeoff/editor/WallImportHelpers.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The dialogs of an import with scripted answers: the file chosen, and for
// "Define External Walls" one wall type per wall (the last repeated when
// the script is short), the "Is line shown" answers and the buildings
// ticked ("1") or not ("0"), or a cancel. Records what each dialog saw.
class ScriptedImportDialogs final : public PlanImportDialogs {
public:
    QString fileToChoose;
    QStringList wallTypes;
    QStringList references;
    QStringList buildings;
    bool cancelDefineWalls = false;

    int fileDialogs = 0;
    QString lastFilter;
    QString lastDefaultExt;
    QList<QStringList> wallListsSeen;
    int defineWallsShown = 0;
    bool lastFromBraktonFile = false;

    QString chooseImportFile(const QString&, const QString& Filter, const QString& DefaultExt) override
    {
        ++fileDialogs;
        lastFilter = Filter;
        lastDefaultExt = DefaultExt;
        return fileToChoose;
    }

    // Plays the user's part: the lists come in filled and are overwritten in place with the
    // answers. A new building is counted when the first word of an entry differs from that of the
    // entry before, so "1 a", "1 b", "2 a" make two buildings; walls of one building must stand
    // next to each other.
    bool ShowDefineBraktonExtWallDlg(const QString&, const QString&, const QString&, QStringList& WallList,
                                     QStringList* ReferenceList, QStringList& BuildingList,
                                     bool FromBraktonFile) override
    {
        ++defineWallsShown;
        lastFromBraktonFile = FromBraktonFile;
        // Recorded before the loop below replaces the entries with wall types. A cancelled dialog
        // is recorded too, and its lists go back unchanged.
        wallListsSeen.append(WallList);
        if (cancelDefineWalls)
            return false;
        int buildingCount = 0;
        QString lastBuilding;
        for (qsizetype i = 0; i < WallList.size(); ++i) {
            // Must be read before WallList[i] is overwritten at the end of this pass.
            const QString building = WallList.at(i).section(u' ', 0, 0);
            if (building != lastBuilding)
                ++buildingCount;
            lastBuilding = building;
            // With two types scripted and four walls, the walls get types 0, 1, 1, 1. An empty
            // script gives empty types.
            WallList[i] = wallTypes.isEmpty() ? QString() : wallTypes.at(qMin(i, wallTypes.size() - 1));
        }
        // The caller may pass null when it has no lines to ask about. Answers the script lacks
        // count as "0", while missing building answers below count as "1".
        if (ReferenceList) {
            for (qsizetype i = 0; i < ReferenceList->size(); ++i)
                (*ReferenceList)[i] = i < references.size() ? references.at(i) : QStringLiteral("0");
        }
        BuildingList.clear();
        for (int b = 0; b < buildingCount; ++b)
            BuildingList.append(b < buildings.size() ? buildings.at(b) : QStringLiteral("1"));
        return true;
    }
};

// A job of `floors` empty floors with the program, working and configured
// data-base folders in a temporary folder. The program folder's wall type
// file holds "BV" (veneer 110, cavity 40, frame 90, external), "FR90" (an
// external single skin of 90) and "IW70" (an internal wall of 70).
struct WallImportFixture {
    // Declared first, so it is destroyed last and the folder outlives the members that work with
    // files in it.
    QTemporaryDir dir;
    QString sys, db, orig;
    TTakeoffData job;
    TTakeoffSystemdata settings;
    ScriptedImportDialogs dialogs;
    // Holds pointers to the members above and callbacks that capture this fixture, so a fixture
    // must stay where it was built: a copy's context would still work on the first one's job.
    WallImportContext context;
    QList<QPair<int, int>> floorControls;
    int zooms = 0;

    explicit WallImportFixture(int floors = 1)
    {
        // The closing slash matters, since file names are appended straight to these paths.
        sys = dir.filePath(QStringLiteral("sys/"));
        db = dir.filePath(QStringLiteral("db/"));
        orig = dir.filePath(QStringLiteral("orig/"));
        for (const QString& d : {sys, db, orig})
            QDir().mkpath(d);
        write(sys + QStringLiteral("WallType.dta"),
              "[Wall Types]\nBV=0\nFR90=0\nIW70=0\n"
              "[BV]\nExternal=1\nSingle Skin=0\nDouble External=110\nCavity=40\nDouble Internal=90\n"
              "Internal Thickness=240\n"
              "[FR90]\nExternal=1\nSingle Skin=1\nSingle Thickness=90\n"
              "[IW70]\nExternal=0\nInternal Thickness=70\n");
        write(orig + QStringLiteral("UserWallType.dta"), "[Wall Types]\n");
        // The files were written past TKXIniFile, so its cache is dropped to have them read from
        // disk. A test that writes such a file later has to do the same.
        TKXIniFile::clearCache();
        job.CacScale(0.1, 0.0, 0.0);
        job.PutNumberOfFloors_(floors);
        context.TakeoffData = &job;
        context.TakeoffSystemdata = &settings;
        context.SystemPath = sys;
        context.DataBaseSystemPath = db;
        context.OrigionalDataBaseSystemPath = orig;
        context.Dialogs = &dialogs;
        // The pair is the number of floors, then the current floor.
        context.FloorControlsChanged = [this](int n, int f) { floorControls.append({n, f}); };
        context.ZoomExtents = [this] { ++zooms; };
    }

    // Replaces the whole file. A failed ASSERT leaves only this helper: the test is marked as
    // failed but runs on.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
    }
    // A file that cannot be opened reads as empty.
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString file(const QString& name) const { return dir.filePath(name); }

    // A copy of one wall's values, which stays valid when the job's wall data moves on. Only
    // internals() fills loadBearing.
    struct Wall {
        QPoint start, end;
        QString type, orientation;
        int mark = 0;
        bool loadBearing = false;
    };
    QList<Wall> externals(int floor)
    {
        QList<Wall> out;
        TTakeoffWallData& w = job.GetTakeoffWallData();
        // The wall data keeps a current wall: the first call selects the floor's first wall, the
        // getters read the selected one, and false ends the loop, at once on a floor without
        // walls. Listing walls therefore moves the job's own position.
        for (bool more = w.SetExternalToStart(floor); more; more = w.SetNextExternal()) {
            Wall x;
            w.GetExternalActual(x.start, x.end);
            x.type = w.GetExternalWallType();
            x.orientation = w.GetExternalWallOrientation();
            out.append(x);
        }
        return out;
    }
    QList<Wall> internals(int floor)
    {
        QList<Wall> out;
        TTakeoffWallData& w = job.GetTakeoffWallData();
        // Same walk as in externals(), over the internal walls.
        for (bool more = w.SetInternalToStart(floor); more; more = w.SetNextInternal()) {
            Wall x;
            w.GetInternalActual(x.start, x.end);
            x.type = w.GetInternalWallType();
            x.orientation = w.GetInternalWallOrientation();
            x.loadBearing = w.GetInternalWallLoadBearing();
            out.append(x);
        }
        return out;
    }
};

// The start and end of each wall, in the order given.
inline QList<QPair<QPoint, QPoint>> wallEnds(const QList<WallImportFixture::Wall>& walls)
{
    QList<QPair<QPoint, QPoint>> out;
    for (const auto& w : walls)
        out.append({w.start, w.end});
    return out;
}
