/*
 * Reads a wall job as an ini file in which one section holds the coordinates and another the
 * properties of each component, under the same key. Keys are first grouped by the level in front
 * of their dash, then each level from 1 to the highest is given a floor. Internal walls are added
 * as they are met, while external walls are collected as offset lines, since their corners can
 * only be closed once the level is complete. The floors taken and the load-bearing answer carry
 * over from level to level. Points keep the file's coordinates, without a shift.
 */
#include "takeoff/editor/MultinailJobImport.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/TKXIniFile.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/editor/PlanImportServices.h"
#include "takeoff/editor/WallImportHelpers.h"

#include <QFileInfo>
#include <QMap>

#include <algorithm>

namespace MultinailJobImport {

const QString LoadBearingQuestion =
    QStringLiteral("Internal Walls have been found. Do you wish to set them all to load bearing walls?");

QString noWallsMessage(const QString& FileName)
{
    return QStringLiteral("No wall information was found in the file ") + u'"' + FileName + u'"';
}

QString noExternalWallsMessage(int Level, const QString& FileName)
{
    return QStringLiteral("No external wall information was found for level ") + QString::number(Level) +
           QStringLiteral(" in file ") + FileName +
           QStringLiteral(". Information for this level has not been imported.");
}

QString levelsAboveLimitMessage(const QString& Levels, const QString& FileName)
{
    return QStringLiteral("The file ") + FileName + QStringLiteral(" holds walls for level ") + Levels +
           QStringLiteral(". A job has at most ") + QString::number(MaxLevel) +
           QStringLiteral(" floors, so these walls have not been imported.");
}

namespace {

using namespace WallImportHelpers;

const QString kCoordinates = QStringLiteral("Timber Frame Coordinates");
const QString kProperties = QStringLiteral("Building Component Properties");

// A length of the file, whole millimetres (0 when unreadable).
int mm(double value)
{
    return boundedCoordinate(KelvraCompMath::RoundReal(value));
}

int mm(const QString& text)
{
    return mm(KelvraCompString::Str_to_Real(text));
}

// Returns the value unrounded, so that callers can add several before rounding.
double field(const QString& text, int n)
{
    return KelvraCompString::Str_to_Real(KelvraCompString::ExtractCommaWord(text, n));
}

// Reads the words n and n + 1, so n = 3 gives the second point of a coordinate list.
QPoint pointOf(const QString& text, int n)
{
    return QPoint(mm(KelvraCompString::ExtractCommaWord(text, n)), mm(KelvraCompString::ExtractCommaWord(text, n + 1)));
}

// Both menu commands end here and differ only in filter and extension; the content is read the
// same way for either.
void chooseAndImport(WallImportContext& Context, const QString& Filter, const QString& DefaultExt)
{
    const QString fileName = Context.dialogs().chooseImportFile(importStartFolder(Context), Filter, DefaultExt);
    if (fileName.isEmpty())
        return;
    ImportMultinailFile(Context, fileName);
}

} // namespace

void WallSource1Click(WallImportContext& Context)
{
    chooseAndImport(Context, QStringLiteral("Multinail Wall Slource Jobs (*WLJ) |*.WLJ"), QStringLiteral(".WLJ"));
}

void FrameSource1Click(WallImportContext& Context)
{
    chooseAndImport(Context, QStringLiteral("Multinail Frame Source Jobs (*.FLJ) |*.FLJ"), QStringLiteral(".FLJ"));
}

void ImportMultinailFile(WallImportContext& Context, const QString& FileName)
{
    TTakeoffData& job = *Context.TakeoffData;
    // an absolute name, so that the ini class does not look in the program folder
    const TKXIniFile ini(QFileInfo(FileName).absoluteFilePath());
    QStringList keys;
    ini.ReadSection(kCoordinates, keys);
    if (keys.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(noWallsMessage(FileName));
        Context.zoomExtents();
        return;
    }
    // the components of each level in the section's order
    QMap<int, QStringList> levels;
    QStringList aboveLimit;
    for (const QString& key : std::as_const(keys)) {
        // The level is the text before the first dash: "2-15" belongs to level 2. Values below 1
        // are dropped without a message.
        const int level = KelvraCompString::Str_to_Int(key.section(u'-', 0, 0));
        if (level > MaxLevel) {
            // Each level is named once in the message, however many components it has.
            if (!aboveLimit.contains(QString::number(level)))
                aboveLimit.append(QString::number(level));
            continue;
        }
        if (level >= 1)
            levels[level].append(key);
    }
    if (!aboveLimit.isEmpty())
        newkelvrawerr::KELVRAShowMessage(levelsAboveLimitMessage(aboveLimit.join(QStringLiteral(", ")), FileName));
    // The map is sorted, so its last key is the highest level. lastKey() must not be called on an
    // empty map, which is what remains when no key has a usable level.
    const int highest = levels.isEmpty() ? 0 : levels.lastKey();

    // The question comes up at the first internal wall, and its answer then holds for every level;
    // a file without internal walls never asks it.
    bool asked = false;
    bool loadBearing = false;
    // a level without walls keeps its floor, so that the next level does
    // not land on it
    QList<int> taken;
    for (int level = 1; level <= highest; ++level) {
        SelectFirstEmptyFloor(Context, taken);
        const int floor = Context.CurrFloor;
        taken.append(floor);
        QStringList external;
        // value() gives an empty list for a level without components, which then ends in the
        // message below.
        for (const QString& key : levels.value(level)) {
            const QString coordinates = ini.ReadString(kCoordinates, key, QString());
            const QString properties = ini.ReadString(kProperties, key, QString());
            const QPoint p1 = pointOf(coordinates, 1), p2 = pointOf(coordinates, 3);
            const QPoint p3 = pointOf(coordinates, 5), p4 = pointOf(coordinates, 7);
            QString orientation;
            // The points run round the wall, so p4 lies opposite p1 and is passed before p3 to
            // give both faces the same direction. For 0,0 5000,0 5000,90 0,90 the faces are 0,0 to
            // 5000,0 and 0,90 to 5000,90.
            GetWallOrientation(p1, p2, p4, p3, orientation);
            // Only the exact text "1" in word 13 makes a wall external; any other or missing value
            // makes it internal.
            if (KelvraCompString::ExtractCommaWord(properties, 13) != QLatin1String("1")) {
                if (!asked) {
                    asked = true;
                    loadBearing = newkelvrawerr::KELVRAMessageDlg(LoadBearingQuestion, mtInformation,
                                                                  mbYes | mbNo, 0) == mrYes;
                }
                QString wallType;
                GetInternalWallType(Context,
                                    KelvraCompString::Str_to_Int(KelvraCompString::ExtractCommaWord(properties, 7)),
                                    wallType);
                const int mark = job.AddInternalData(p1, p2, floor, wallType, Context.SystemPath,
                                                     Context.DataBaseSystemPath, Context.OrigionalDataBaseSystemPath,
                                                     orientation);
                TTakeoffWallData& walls = job.GetTakeoffWallData();
                // The wall just added has to be selected by its mark and floor before the flag can
                // be written; when it is not found, nothing is set. The answer is written for No
                // as well as Yes.
                if (walls.SetInternalLBWall(mark, floor))
                    walls.PutInternalWallLoadBearing(loadBearing);
                continue;
            }
            const double veneer = field(properties, 5), cavity = field(properties, 6);
            QPoint s, e;
            // Veneer and cavity are rounded as a sum: 10.4 and 10.4 move the line by 21, where
            // rounding each first would give 20. The wall type below is looked up with the
            // separately rounded parts.
            OffsetWallLine(orientation, false, mm(veneer + cavity), p1, p2, s, e);
            QString wallType;
            GetExternalWallType(Context, mm(veneer), mm(cavity), mm(field(properties, 7)), wallType);
            // Orientation and type travel inside the line's text, so they stay with the wall while
            // its ends are moved and can be read back when it is added.
            external.append(wallLine(s, e, orientation, wallType));
        }
        if (external.isEmpty()) {
            newkelvrawerr::KELVRAShowMessage(noExternalWallsMessage(level, FileName));
            continue;
        }
        // Needs all external lines of the level and must run before they are added, as the job
        // receives the end points as they stand then.
        CloseWallLoopCorners(external);
        for (const QString& line : std::as_const(external)) {
            const WallLineText w = splitWallLine(line);
            job.AddExternalData(w.StartP, w.EndP, floor, lineWallType(line), Context.SystemPath,
                                Context.DataBaseSystemPath, Context.OrigionalDataBaseSystemPath, lineOrientation(line),
                                false);
        }
    }
    Context.zoomExtents();
}

} // namespace MultinailJobImport
