/*
 * Supplies the wind tests with input data: raw bytes read from disk, version-3 streams serialised
 * in memory, and two densely filled marks, one for each design code. Both marks start as the
 * defaults of a TWindProcess, are copied out of it and then overwritten, so a field not assigned
 * here still holds its default. version3File passes marks through WriteRecord, so a test can
 * compare what it reads back with what went in.
 */
#pragma once

#include "core/files/TKXWriter.h"
#include "legacy/KelvraCompOutput/RazadodozoDataClass.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// Fixtures of the wind tests: the files in fixtures/ (written by
// WriteWindFixtures.pas and write_version1_fixture.py) and marks built in
// memory.
namespace WindFixtures {

using namespace RazadodozoDataClass;

// A file that cannot be opened yields an empty array and raises no test failure here, so a
// misspelt name only shows up as empty data in the caller.
inline QByteArray fixture(const QString& name)
{
    // LUMORA_SOURCE_DIR has to expand to a string literal, because the compiler joins it to the
    // rest of the path.
    QFile file(QStringLiteral(LUMORA_SOURCE_DIR "/legacy/KelvraCompOutput/tests/fixtures/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString sourceFile(const char* name)
{
    return QStringLiteral(LUMORA_SOURCE_DIR "/legacy/KelvraCompOutput/tests/") + QLatin1String(name);
}

// A version-3 file of the given marks, written by the unit's own writer.
inline QByteArray version3File(const QList<TWindInputData>& marks)
{
    // The inner scope destroys the writer before bytes is returned, so nothing it does on
    // destruction can come too late.
    QByteArray bytes;
    {
        TKXWriter writer(&bytes);
        // The version and the count come before the records: two marks give 3, 2, record, record,
        // and an empty list gives just 3, 0.
        writer.WriteInteger(3);
        writer.WriteInteger(static_cast<qint32>(marks.size()));
        for (const TWindInputData& mark : marks)
            WriteRecord(writer, mark);
    }
    return bytes;
}

// A 2002 mark with every field set to a value of its own.
inline TWindInputData full2002Mark(const QString& mark)
{
    TWindProcess process;
    process.DefaultSetup(true, true);
    TWindInputData data = process.GetWindInputData();
    data.Mark = mark;
    data.Description = QStringLiteral("Garage \u00e9t\u00e9");
    data.Notes = QString(300, QLatin1Char('n')); // a long string
    data.DateMarkCreated = 45000.25;
    data.DateMarkLastEdited = 45100.75;
    data.depth = 12.5;
    data.bredth = 7.25;
    data.wall_height = 2.7;
    // A reference into data, so the assignments below land in the mark that is returned.
    T2002InputRecord& r = data.InputRecord2002;
    r.RoofPitch = 17;
    r.PitchSkilfromWall = 3;
    r.BuildingType = D_Gable;
    r.SpareBool = {false, true, false, true, false};
    r.Region = WW;
    r.ARIStrength = 1000;
    r.ARIServiceability = 25;
    r.WallAOrientation = 5;
    r.UseDifferentTerrainCategory = true;
    r.UseDifferentMs = false;
    r.UseDifferentMt = true;
    r.TerrainCategory = 2.5;
    r.Ms_entered = 0.85;
    r.Mt_entered = 1.15;
    // Values change with the index so that a shifted or swapped array is noticed: d = 3 gives 1.3,
    // 2.0 and 0.94. The divisors are floating point; integer division would flatten the steps.
    for (int d = 0; d <= 8; ++d) {
        r.Topog_MultArray[d] = 1 + d / 10.0;
        r.CategoryArray[d] = 1 + d / 3.0;
        r.ShieldingArray[d] = 1 - d / 50.0;
    }
    r.PermeableWalls = {false, false, true, false, true, true, false};
    r.DominentOpeningCondition = 4;
    r.DominentOpeningRatio = 3;
    r.ElevatedBuilding = true;
    r.ElevatedBuildingHeight = 1.5;
    r.RoofPitchA = 20;
    r.RoofPitchB = 25;
    r.RoofPitchC = 30;
    r.RoofPitchD = 35;
    r.CantileverA = 0.1;
    r.CantileverB = 0.2;
    r.CantileverC = 0.3;
    r.CantileverD = 0.4;
    r.FaciaDepth = 0.2;
    r.OverhangA = 0.45;
    r.OverhangB = 0.5;
    r.OverhangC = 0.55;
    r.OverhangD = 0.65;
    r.ElevatedBuildingHeightAB = 1.1;
    r.ElevatedBuildingHeightBC = 1.2;
    r.ElevatedBuildingHeightCD = 1.3;
    r.ElevatedBuildingHeightDA = 1.4;
    r.RoofTypeB = D_Gable;
    r.RoofTypeD = Gable;
    r.SetbackB = 1.75;
    r.SetbackD = 2.25;
    return data;
}

// A 1989 mark with every field set to a value of its own.
inline TWindInputData full1989Mark(const QString& mark)
{
    TWindProcess process;
    process.DefaultSetup(false, true);
    TWindInputData data = process.GetWindInputData();
    data.Mark = mark;
    data.Description = QStringLiteral("Old shed");
    data.Notes = QStringLiteral("Two\r\nlines");
    data.DateMarkCreated = 40000;
    data.DateMarkLastEdited = 40001.5;
    data.depth = 15;
    data.bredth = 9;
    data.wall_height = 3;
    T1989InputRecord& r = data.InputRecord1989;
    r.area_rat = 1.5;
    r.Z = 4;
    r.Bay_spacing = 0.9;
    r.Purlin_spacing = 1.2;
    r.Roof_type = QStringLiteral("Skillion/Mono");
    r.DetailMthd = true;
    r.Category = 2.5;
    r.Zone = 3;
    r.Int_ConditionSimple = 2;
    r.Int_ConditionComplex = 4;
    r.Import = 2;
    r.WindPerpendicular = false;
    r.HiSet = true;
    r.Topog_Mult = 1.2;
    // Walls count from 1, so element 0 keeps its default. Wall 2 becomes {1.0, true} and wall 3
    // {1.5, false}.
    for (int w = 1; w <= 5; ++w)
        r.Wall[w] = {0.5 * w, w % 2 == 0};
    r.WhereisOpening = 2;
    r.WindDirection = 3;
    r.PitchSideA = 12;
    r.PitchSideC = 18;
    r.PitchSkil = 7.5;
    r.PitchSkilfromWall = 3;
    r.AnalysWindDir = {true, false, true, false};
    r.UseMultipleWindSpeed = true;
    r.UseUserDefinedWindSpeed = true;
    r.WallOrientationLabel = 1;
    r.WallOrientation = 6;
    // 38 fits a signed byte, 200 does not but fits 16 bits, and 70000 is past 65535, so three
    // integer sizes are covered.
    r.BasicWSS = 38;
    r.BasicWSP = 200;  // 16-bit
    r.BasicWSU = 70000; // 32-bit
    // Tens give the row and units the column, so row 2, column 5 holds 25 and no two cells are
    // equal.
    for (int s = 1; s <= 3; ++s)
        for (int d = 0; d < 8; ++d)
            r.BasicWSArray[s][d] = 10 * s + d;
    r.ClosestPopulationCentre = -3;
    // Eight entries here, 0 to 7, where the 2002 arrays take nine.
    for (int d = 0; d < 8; ++d) {
        r.Topog_MultArray[d] = 1 + d / 20.0;
        r.CategoryArray[d] = 1 + d / 2.0;
        r.ShieldingArray[d] = 0.8 + d / 40.0;
    }
    r.Shielding = 0.9;
    r.NewBuildingType = _Free_Roof;
    r.Terrain = 1;
    r.Exposure = 1;
    r.ApplyWindReductionFactor = true;
    return data;
}

} // namespace WindFixtures
