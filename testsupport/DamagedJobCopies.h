#pragma once

#include "model/settings/LumoraSystemDataClass.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Copies of the shipped sample job ("Sample House") with files of it
// damaged, for the tests of the programs' job open paths: each program is
// to tell every damaged file by its name, write over none of the job's
// files and leave the job off its recent-file list.
namespace DamagedJobCopies {

// One way of damaging the copy: the files cut in half (as a copy broken
// off part way leaves them) and the files changed by a mutation.
struct Damage {
    const char* Name;
    QStringList CutInHalf;   // suffixes
    QStringList Mutated;     // suffixes: bytes added after the file's end
    QStringList Told;        // the suffixes whose files a message must name
};

inline QList<Damage> Cases()
{
    return {
        {"header cut", {QStringLiteral(".TCT")}, {}, {QStringLiteral(".TCT")}},
        {"ini model cut", {QStringLiteral(".TOF")}, {}, {QStringLiteral(".TOF")}},
        {"stream model cut", {QStringLiteral(".TOFN")}, {}, {QStringLiteral(".TOFN")}},
        {"design marks cut", {QStringLiteral(".NVNR")}, {}, {QStringLiteral(".NVNR")}},
        {"design marks and ini model cut",
         {QStringLiteral(".NVNR"), QStringLiteral(".TOF")}, {},
         {QStringLiteral(".NVNR"), QStringLiteral(".TOF")}},
        {"all marks cut", {QStringLiteral(".TAM")}, {}, {QStringLiteral(".TAM")}},
        {"costs cut", {QStringLiteral(".TVF")}, {}, {QStringLiteral(".TVF")}},
        {"bracing cut", {QStringLiteral(".TBD")}, {}, {QStringLiteral(".TBD")}},
        {"tie-downs cut", {QStringLiteral(".TTD")}, {}, {QStringLiteral(".TTD")}},
        {"stream model with bytes after its end", {}, {QStringLiteral(".TOFN")}, {QStringLiteral(".TOFN")}},
        {"design marks with bytes after their end", {}, {QStringLiteral(".NVNR")}, {QStringLiteral(".NVNR")}},
    };
}

// The bracing and tie-down files a job of the sample's kind holds beside
// its take-off files (the sample ships without them).
inline QByteArray BracingFile()
{
    return "[General Data]\nUltimateWS=40\nCyclonic=0\nNumBuildings=1\n[1]\nDepth=9\nWidth=12\nRoofType=0\n"
           "RoofPitchA=22.5\nRoofPitchC=22.5\nEndPitchB=22.5\nEndPitchD=22.5\nEndTypeB=0\nEndTypeD=0\n"
           "NumFloors=1\nFloorHeight1=2.4\nFloorDepth1=0\nRotateBuilding=1\nIncludeA=1\nIncludeB=1\n"
           "IncludeC=1\nIncludeD=1\n";
}

inline QByteArray TieDownFile()
{
    return "[Default Loads]\nWindSpeed=40\nCyclonic=0\nIsSheetRoof=1\nBattenDL=0\nRoofDL=20\nWallDL=40\n"
           "UpperFloorDL=40\nLowerFloorDL=30\n[ALL MARKS]\nT1=Rafter to wall\n[T1]\nDescription=Rafter to wall\n"
           "TieDownLoc=5\nLowerLevel=0\nTieDownForce=1.5\nCalculatedOk=1\nErrorString=\n"
           "ReducedInternalPressure=0\nBattenAtEdgeOfBuilding=0\nRafterTrussSpacing=600\nBattenSpacing=0\n"
           "WindLoadWidth=1800\nFloorLoadWidth=0\nFixingSpacing=600\nIsSheetRoof=1\nBattenDL=0\nRoofDL=20\n"
           "WallDL=40\nUpperFloorDL=40\nLowerFloorDL=30\nJointGroup=0\nSelectedTieDownLocation=5\n"
           "SelectedTieDownCode=\nSelectedFixingDetails=\n";
}

// Lays the sample job out in Folder (ending in '/') under Name, with its
// bracing and tie-down files, and damages it as Case says. Gives the
// suffixes of the files laid out; empty when the sample could not be read.
inline QStringList LayOut(const QString& Folder, const QString& Name, const Damage& Case)
{
    QDir().mkpath(Folder);
    const QDir sample(QStringLiteral(LUMORA_SOURCE_DIR "/data/Jobs/"));
    QMap<QString, QByteArray> files;
    for (const QString& file : sample.entryList({QStringLiteral("Sample House.*")}, QDir::Files)) {
        if (file.endsWith(QLatin1String(".md")))
            continue;
        QFile in(sample.filePath(file));
        if (!in.open(QIODevice::ReadOnly))
            return {};
        files.insert(file.mid(QStringLiteral("Sample House").size()), in.readAll());
    }
    files.insert(QStringLiteral(".TBD"), BracingFile());
    files.insert(QStringLiteral(".TTD"), TieDownFile());
    for (const QString& suffix : Case.CutInHalf)
        files[suffix] = files.value(suffix).left(files.value(suffix).size() / 2);
    for (const QString& suffix : Case.Mutated)
        files[suffix].append(QByteArray("\x06\x05TRAIL\x01\x02", 9));
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile out(Folder + Name + it.key());
        if (!out.open(QIODevice::WriteOnly) || out.write(it.value()) != it.value().size())
            return {};
    }
    return files.keys();
}

// Every file of the folder with its bytes, to compare before and after.
inline QMap<QString, QByteArray> Snapshot(const QString& Folder)
{
    QMap<QString, QByteArray> all;
    const QDir dir(Folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
        QFile in(dir.filePath(file));
        if (in.open(QIODevice::ReadOnly))
            all.insert(file, in.readAll());
    }
    return all;
}

// Whether the program's recent-file list holds the job Name.
inline bool OnRecentList(const TLumoraSystemData& Settings, const QString& Name)
{
    for (int i = 1; i <= 10; ++i) {
        QString path, name;
        Settings.GetLastFile(i, path, name);
        if (name == Name)
            return true;
    }
    return false;
}

} // namespace DamagedJobCopies
