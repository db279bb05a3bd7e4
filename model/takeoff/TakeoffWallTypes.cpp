/*
 * Builds lists of wall type names, tells whether a named wall has a cavity, and works out the
 * rectangle of a popup list. The two queries on walls read the program's file before the user's,
 * whose path comes from userFile after its existence check. No results are kept between calls, so
 * each call opens the files again.
 */
#include "model/takeoff/TakeoffWallTypes.h"

#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"

#include <algorithm>

namespace TakeoffWallTypes {

namespace {

const QString WallTypesSection = QStringLiteral("Wall Types");

// Each name in the "Wall Types" section is itself a section; one without an "External" key counts
// as external.
void addWalls(const QString& file, bool External, QStringList& List)
{
    const TKXIniFile ini(file);
    QStringList names;
    ini.ReadSection(WallTypesSection, names);
    for (const QString& name : names)
        if (ini.ReadBool(name, QStringLiteral("External"), true) == External)
            List.append(name);
}

QString userFile(const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath)
{
    KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(DataBaseSystemPath, OrigionalDataBaseSystemPath, UserWallTypeFile);
    return SuitePaths::resolve(DataBaseSystemPath, UserWallTypeFile);
}

bool singleSkin(const QString& file, const QString& WallName)
{
    return TKXIniFile(file).ReadBool(WallName, QStringLiteral("Single Skin"), false);
}

} // namespace

void GetAllWalls(const QString& SystemPath, const QString& DataBaseSystemPath,
                 const QString& OrigionalDataBaseSystemPath, bool External, QStringList& List)
{
    List.clear();
    addWalls(SuitePaths::resolve(SystemPath, WallTypeFile), External, List);
    addWalls(userFile(DataBaseSystemPath, OrigionalDataBaseSystemPath), External, List);

    QStringList order;
    TKXIniFile(SuitePaths::resolve(SystemPath, WallOrderFile))
        .ReadSection(External ? QStringLiteral("ExternalWall") : QStringLiteral("InternalWall"), order);
    qsizetype counter = 0;
    // With List A, B, C and order C, X, A, C moves to 0, X is skipped without using a position,
    // and A stays at 1: C, A, B. Unordered names end up behind.
    for (const QString& name : order) {
        const qsizetype at = List.indexOf(name);
        if (at < 0)
            continue;   // a wall type that no longer exists
        // A name repeated in the order could push counter past the last index, which move does not
        // accept.
        List.move(at, std::min(counter, List.size() - 1));
        ++counter;
    }
}

bool IsWallACavityWall(const QString& SystemPath, const QString& DataBaseSystemPath,
                       const QString& OrigionalDataBaseSystemPath, const QString& WallName)
{
    if (singleSkin(SuitePaths::resolve(SystemPath, WallTypeFile), WallName))
        return false;
    return !singleSkin(userFile(DataBaseSystemPath, OrigionalDataBaseSystemPath), WallName);
}

QRect PickerGeometry(QPoint Pointer, int Entries, int WidestEntry, QSize Screen)
{
    constexpr int DesignHeight = 178;
    // Three entries give 50; from twelve on (185) the cap of 178 holds.
    const int height = std::min(DesignHeight, 15 * Entries + 5);
    const int width = WidestEntry + 30;
    int left = Pointer.x();
    int top = Pointer.y();
    if (left + width > Screen.width())
        left = Pointer.x() - width;
    if (top + height > Screen.height())
        top = Pointer.y() - height;
    return QRect(left, top, width, height);
}

} // namespace TakeoffWallTypes
