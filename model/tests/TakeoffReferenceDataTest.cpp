/*
 * These tests read the reference tables in the source tree's data folder and compare selected
 * entries with fixed values, so an edit to a table that changes one of them shows up here. Each
 * table is opened through TKXIniFile, with the wall type or load profile as the section name. Most
 * of the reads pass a default that differs from the expected value, which makes a missing key fail
 * like a wrong one.
 */
#include "core/files/TKXIniFile.h"

#include <gtest/gtest.h>

namespace {

// The folder is joined in at compile time, so the result does not depend on the directory the
// tests run from.
QString shipped(const char* name)
{
    return QStringLiteral(LUMORA_SOURCE_DIR "/data/") + QLatin1String(name);
}

} // namespace

TEST(TakeoffReferenceData, WallTypesGiveTheirSkinsAndCavities)
{
    const TKXIniFile table(shipped("WallType.dta"));
    // A zero in single_ or thickness means that the row does not check that key; the three skin
    // widths count only when single is false.
    struct Case { const char* type; bool single; int ext, cavity, internal, single_, thickness; };
    const Case cases[] = {
        {"Brick Veneer", false, 110, 50, 90, 0, 0},
        {"Timber Frame", true, 0, 0, 0, 90, 0},
        {"Internal 90", true, 0, 0, 0, 0, 90},
        {"Internal 70", true, 0, 0, 0, 0, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A type must be listed under "Wall Types" as well as having a section of its own.
        EXPECT_NE(table.ReadString("Wall Types", c.type, "Not Found"), "Not Found");
        EXPECT_EQ(table.ReadBool(c.type, "Single Skin", true), c.single);
        if (!c.single) {
            EXPECT_EQ(table.ReadInteger(c.type, "Double External", 0), c.ext);
            EXPECT_EQ(table.ReadInteger(c.type, "Cavity", 0), c.cavity);
            EXPECT_EQ(table.ReadInteger(c.type, "Double Internal", 0), c.internal);
        }
        if (c.single_ != 0) {
            EXPECT_EQ(table.ReadInteger(c.type, "Single Thickness", 0), c.single_);
        }
        if (c.thickness != 0) {
            EXPECT_EQ(table.ReadInteger(c.type, "Internal Thickness", 0), c.thickness);
        }
    }
    const TKXIniFile user(shipped("UserWallType.dta"));
    EXPECT_NE(user.ReadString("Wall Types", "Internal 70 Stud", "Not Found"), "Not Found");
    EXPECT_EQ(user.ReadInteger("Internal 70 Stud", "Internal Thickness", 0), 70);
}

TEST(TakeoffReferenceData, LoadProfilesUseTheStandardsValues)
{
    // AS/NZS 1170.1 Table 3.1 type A and the AS 4055 / NZS 3604 wind speeds
    struct Case { const char* file; const char* profile; double wind; bool cyclonic; };
    // "Standard" stands in both files with different wind speeds, 40 and 44, so the file is part
    // of the case.
    const Case cases[] = {
        {"LoadProfile.dta", "Standard", 40, false},
        {"LoadProfile.dta", "Exposed N3", 50, false},
        {"LoadProfile.dta", "Cyclonic C2", 61, true},
        {"LoadProfileNZ.dta", "Standard", 44, false},
        {"LoadProfileNZ.dta", "Very High Wind", 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.profile);
        const TKXIniFile table(shipped(c.file));
        EXPECT_EQ(table.ReadFloat(c.profile, "FloorLL", 0), 1.5);
        EXPECT_EQ(table.ReadFloat(c.profile, "BalconyLL", 0), 2.0);
        EXPECT_EQ(table.ReadFloat(c.profile, "FloorPL", 0), 1.8);
        EXPECT_EQ(table.ReadFloat(c.profile, "WindSpeedUltimate", 0), c.wind);
        // The default is the opposite of the expected value, so a missing key cannot pass.
        EXPECT_EQ(table.ReadBool(c.profile, "Cyclonic", !c.cyclonic), c.cyclonic);
        // the dead loads are masses in kg/m^2, the unit of the job's
        // default dead loads: 40 for a floor, not its 0.39 kPa
        EXPECT_EQ(table.ReadFloat(c.profile, "UppFloorDL", 0), 40.0);
        // The range tells the units apart: a load entered in kPa, such as 0.39, falls far below
        // 10, and so does the default 0 of a missing key.
        for (const char* key : {"RoofDL", "AltRoofDL", "BalconyDL", "CeilingDL", "LowFloorDL", "WallDL"}) {
            const double mass = table.ReadFloat(c.profile, key, 0);
            EXPECT_GE(mass, 10.0) << key;
            EXPECT_LE(mass, 100.0) << key;
        }
    }
}
