#pragma once

#include <QString>

struct WallImportContext;

// File > Import > "Multinail Job": the walls of a Multinail wall source
// (".WLJ") or frame source (".FLJ") job, one new floor per level. Both are
// ini files: "Timber Frame Coordinates" gives each wall component's line
// and opposite face (mm), "Building Component Properties" its veneer,
// cavity, frame thickness and whether it is external. Wall types follow
// from those sizes; nothing is asked but whether internal walls bear load.
namespace MultinailJobImport {

// The highest level a job may have: one floor per level.
constexpr int MaxLevel = 99; // WallImportHelpers::MaxImportFloors

void WallSource1Click(WallImportContext& Context);
void FrameSource1Click(WallImportContext& Context);
// Imports one file (either kind).
void ImportMultinailFile(WallImportContext& Context, const QString& FileName);

extern const QString LoadBearingQuestion;
// The message for a job without any wall component.
QString noWallsMessage(const QString& FileName);
// The message for a level without external walls.
QString noExternalWallsMessage(int Level, const QString& FileName);
// The message for levels above MaxLevel, which are not imported.
QString levelsAboveLimitMessage(const QString& Levels, const QString& FileName);

} // namespace MultinailJobImport
