/*
 * Checks how wall types are listed from the program's table and the user's table, put in order,
 * and told apart as cavity or single skin, and where the picker opens. Most tests share three
 * folders: the system folder holds the defaults, the database folder the user's table, and the
 * shared folder supplies that table when it is absent. The last test makes the same calls on the
 * tables from the source tree.
 */
#include "model/takeoff/TakeoffWallTypes.h"

#include "testsupport/TestFolder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace TakeoffWallTypes;

namespace {

// BV stands in both tables with opposite Single Skin values, so a result shows which table
// decided.
struct WallFolders {
    TestFolder system;
    TestFolder database;
    TestFolder shared;

    WallFolders()
    {
        system.write(WallTypeFile, "[Wall Types]\nBV=1\nIW=1\nWB=1\n[BV]\nExternal=1\nSingle Skin=0\n"
                                   "[IW]\nExternal=0\n[WB]\nSingle Skin=1\n");
        database.write(UserWallTypeFile, "[Wall Types]\nCB=1\nBV=1\nUI=1\n[CB]\nSingle Skin=0\n[BV]\nSingle Skin=1\n"
                                         "[UI]\nExternal=0\n");
    }
    QStringList walls(bool external)
    {
        // The stale entry must be gone afterwards: the list is replaced, not extended.
        QStringList list{QStringLiteral("stale")};
        GetAllWalls(system.path(), database.path(), shared.path(), external, list);
        return list;
    }
};

} // namespace

TEST(TakeoffWallTypes, DefaultsThenUserTypesInOrderOfTheOrderFile)
{
    WallFolders f;
    // a type in both files is listed twice; no order file keeps the file order
    EXPECT_EQ(f.walls(true), QStringList({"BV", "WB", "CB", "BV"}));
    // Only an explicit External=0 makes a wall internal; WB and CB lack the key and are listed as
    // external.
    EXPECT_EQ(f.walls(false), QStringList({"IW", "UI"}));

    f.system.write(WallOrderFile, "[ExternalWall]\nGONE=1\nCB=1\nWB=1\n[InternalWall]\nUI=1\n");
    // GONE is in neither table and is skipped. CB and WB follow the order file, and both BV
    // entries, which it does not name, come after them.
    EXPECT_EQ(f.walls(true), QStringList({"CB", "WB", "BV", "BV"}));
    EXPECT_EQ(f.walls(false), QStringList({"UI", "IW"}));
}

TEST(TakeoffWallTypes, UserListIsCopiedFromTheSharedFolderWhenMissing)
{
    WallFolders f;
    QFile::remove(f.database.file(UserWallTypeFile));
    f.shared.write(UserWallTypeFile, "[Wall Types]\nSH=1\n");
    EXPECT_EQ(f.walls(true), QStringList({"BV", "WB", "SH"}));
    EXPECT_TRUE(f.database.exists(UserWallTypeFile));
}

TEST(TakeoffWallTypes, CavityUnlessTheDefiningFileSaysSingleSkin)
{
    WallFolders f;
    struct Case { const char* wall; bool cavity; };
    // BV is a cavity wall in the defaults but single skin in the user's table, and the user's
    // entry wins. A type found nowhere counts as a cavity wall.
    const Case cases[] = {{"WB", false}, {"CB", true}, {"BV", false}, {"NOWHERE", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        EXPECT_EQ(IsWallACavityWall(f.system.path(), f.database.path(), f.shared.path(), QLatin1String(c.wall)),
                  c.cavity);
    }
}

TEST(TakeoffWallTypes, PickerOpensUpAndLeftNearTheScreenCorner)
{
    const QSize screen(1920, 1080);
    EXPECT_EQ(PickerGeometry(QPoint(100, 100), 3, 70, screen), QRect(100, 100, 100, 50));
    EXPECT_EQ(PickerGeometry(QPoint(100, 100), 40, 70, screen).height(), 178);
    // 1900 + 100 passes 1920 and 1070 + 50 passes 1080, so the picker moves back by its own size
    // to 1800 and 1020.
    EXPECT_EQ(PickerGeometry(QPoint(1900, 1070), 3, 70, screen), QRect(1800, 1020, 100, 50));
}

TEST(TakeoffWallTypes, TheShippedWallTypesReachBothPickers)
{
    // the shipped tables as the program folder and the shared data-base
    // folder, the working folder empty: the user's table is copied over
    TestFolder system, database;
    const QString shipped = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    for (const QString& f : {WallTypeFile, UserWallTypeFile})
        ASSERT_TRUE(QFile::copy(shipped + f, system.file(f)));
    QStringList list;
    GetAllWalls(system.path(), database.path(), system.path(), true, list);
    EXPECT_EQ(list, QStringList({"Brick Veneer", "Timber Frame"}));
    GetAllWalls(system.path(), database.path(), system.path(), false, list);
    EXPECT_EQ(list, QStringList({"Internal 90", "Internal 70", "Internal 70 Stud"}));
    EXPECT_TRUE(IsWallACavityWall(system.path(), database.path(), system.path(), "Brick Veneer"));
    EXPECT_FALSE(IsWallACavityWall(system.path(), database.path(), system.path(), "Timber Frame"));
}
