#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class TTakeoffData;
class TTakeoffSystemdata;
class PlanImportDialogs;
class WallFileConverter;

// What the plan imports work on: the main window's job, folders, settings
// and current floor, and the window's controls they update. The window
// fills one of these for each command; tests fill it with a job of their
// own and scripted dialogs.
struct WallImportContext {
    TTakeoffData* TakeoffData = nullptr;
    MaterialCodeTypeSet mct = mct_Australia;
    // Mark codes of new members; the defaults when none is given.
    const TTakeoffSystemdata* TakeoffSystemdata = nullptr;
    // The job header's default floor-beam data, for imported beams.
    TDefaultFloorBeamData DefaultFloorBeamData;
    QString SystemPath;                  // program folder
    QString DataBaseSystemPath;          // working data-base folder
    QString OrigionalDataBaseSystemPath; // configured data-base folder
    QString LastFilePath;                // folder of the last job ("" when none)
    QString LastFileName;                // name of the last job
    int CurrFloor = 1;
    // The file choice and the Define External Walls dialog; nullptr: missing.
    PlanImportDialogs* Dialogs = nullptr;
    // The wall-file converter library; nullptr: missing.
    WallFileConverter* Converter = nullptr;

    // The floor selector: its range (the number of floors) and the floor
    // shown; called whenever an import changes either.
    std::function<void(int NumberOfFloors, int CurrFloor)> FloorControlsChanged;
    // Zooms the plan view to its extents.
    std::function<void()> ZoomExtents;
    // Refills the Find Mark list with the job's marks.
    std::function<void(const QStringList& Marks)> FindMarksChanged;

    PlanImportDialogs& dialogs() const;
    WallFileConverter& converter() const;
    void zoomExtents() const;
};

// The routines the plan imports share: the floor an imported building goes
// to, the wall types of the wall type files, the side of a wall line its
// thickness lies on, corners of closed outlines and external wall lines
// moved onto the outside of the building.
//
// Wall line texts are blank-separated words x1 y1 x2 y2 (whole mm),
// optionally followed by the orientation and the wall type name.
namespace WallImportHelpers {

// Section and file names of the wall type files.
extern const QString WallTypeFile;     // "WallType.dta", program folder
extern const QString UserWallTypeFile; // "UserWallType.dta", working data-base folder
extern const QString WallTypesSection; // "Wall Types"

// Makes the first floor without any element current (adding a floor when
// every floor holds something) and updates the floor selector. Floors in
// Taken (those an import already gave a level or building that turned out
// empty) count as used.
void SelectFirstEmptyFloor(WallImportContext& Context, const QList<int>& Taken = {});
// The floor SelectFirstEmptyFloor would take without adding one; 0 when
// every floor is used.
int FirstEmptyFloor(const WallImportContext& Context, const QList<int>& Taken = {});
// The most floors an import fills: imported levels and buildings beyond
// them are reported and left out.
constexpr int MaxImportFloors = 99;

// Finds or creates the external wall type of these sizes (mm); OuterSkin 0
// asks for a single-skin type of thickness Frame. A created type never
// takes a name already used by another type of either file: " (2)",
// " (3)" ... is appended. Empty when a new type could not be written (the
// failure is reported).
void GetExternalWallType(const WallImportContext& Context, int OuterSkin, int Cavity, int Frame, QString& WallType);
// The same for an internal wall type of that thickness.
void GetInternalWallType(const WallImportContext& Context, int Thickness, QString& WallType);

// "L" or "R": the side of the wall line StartP-EndP that the point OtherP
// of the opposite face lies on, as the wall records keep it (on a vertical
// line "R" is +X, on a level line "L" is +Y, on a rising line "L" is the
// upper side, on a falling line "R" is). OtherEndP is not used.
void GetWallOrientation(const QPoint& StartP, const QPoint& EndP, const QPoint& OtherP, const QPoint& OtherEndP,
                        QString& Orientation);

// Veneer plus cavity (mm) of an external double-skin wall type, 0 for a
// single skin, an internal or an unknown type.
int GetExternalWallOffset(const WallImportContext& Context, const QString& WallType);

// Joins each line of a closed outline to the next (the last to the first)
// at the crossing of their infinite lines; parallel lines keep their ends.
void CloseWallLoopCorners(QStringList& Lines);

// The frame line of an external wall moved out by Offset onto the outside
// of the building, away from the side Orientation names; unchanged when
// Offset is 0 or the line already is the outside of the building.
void OffsetWallLine(const QString& Orientation, bool LineIsBuildingOutside, int Offset, const QPoint& StartP,
                    const QPoint& EndP, QPoint& NewStartP, QPoint& NewEndP);

// The words of a wall line text: its two points and the rest of the text
// after the fourth word (orientation and wall type), "" when there is none.
struct WallLineText {
    QPoint StartP;
    QPoint EndP;
    QString Rest;
};
WallLineText splitWallLine(const QString& Line);
QString joinWallLine(const QPoint& StartP, const QPoint& EndP, const QString& Rest);
// "x1 y1 x2 y2 orientation wall type"
QString wallLine(const QPoint& StartP, const QPoint& EndP, const QString& Orientation, const QString& WallType);
// Word 5 and the words from 6 on of a wall line text.
QString lineOrientation(const QString& Line);
QString lineWallType(const QString& Line);

// The folder an import's open dialog starts in: the last job's folder, or
// the program folder when there is none.
QString importStartFolder(const WallImportContext& Context);
// The lines of a text file (8-bit text, any line ends); false when it
// cannot be read.
bool readImportLines(const QString& FileName, QStringList& Lines);
// Imported plan coordinates are held within +-MaxPlanCoordinate mm (1000
// km), so that hostile files cannot bring points near the ends of the
// integer range, where the wall and skin arithmetic would overflow.
constexpr int MaxPlanCoordinate = 1'000'000'000;
int boundedCoordinate(qint64 value);
// p + d, bounded as above.
QPoint movedBy(const QPoint& p, const QPoint& d);
// The translation from -> to, held inside the integer range.
QPoint shiftBetween(int fromX, int fromY, int toX, int toY);
// The wall type of a Define External Walls answer: its first comma field.
QString answeredWallType(const QString& Answer);

} // namespace WallImportHelpers
