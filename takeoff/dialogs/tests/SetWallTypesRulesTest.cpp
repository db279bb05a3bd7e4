/*
 * Edits wall types kept in ini files, in temporary folders, for both the user's list and the
 * default list. Fill reads the names and loads the first, Load switches to another name or starts
 * a new one, and SaveLoaded and DeleteLoaded act on the loaded type. Load is also given the values
 * of the type being left and refuses to leave it while they are invalid. User types go to the
 * shared folder and from there to the working one, whereas the default list is changed in the
 * system folder.
 */
#include "takeoff/dialogs/SetWallTypesRules.h"

#include "core/files/TKXIniFile.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString User = QStringLiteral("UserWallType.dta");
const QString Default = QStringLiteral("WallType.dta");

struct WallFolders {
    TestFolder system;
    TestFolder working;
    TestFolder shared;
    // Must stay declared below the folders, because members are initialised in order of
    // declaration and the paths are read here. The final false selects the user's list, true the
    // default one.
    SetWallTypesRules user{system.path(), working.path(), shared.path(), false};

    // The default list is needed in user mode too, since its names are refused there.
    WallFolders() { system.write(Default, "[Wall Types]\nBV=1\n[BV]\nSingle Skin=0\n"); }
};

WallTypeValues twoSkin(int ext, int cavity, int internal, const char* grade)
{
    WallTypeValues v;
    v.SingleSkin = false;
    v.DoubleExternal = ext;
    v.Cavity = cavity;
    v.DoubleInternal = internal;
    v.TopPlateGrade = QLatin1String(grade);
    return v;
}

} // namespace

TEST(SetWallTypesRules, TwoSkinTypeIntoAnEmptyUserFileWritesTheKeysOfTheFormat)
{
    WallFolders f;
    ScriptedPrompts prompts;
    EXPECT_EQ(f.user.Fill(), QString());
    // An empty list leaves nothing loaded, so there is no type being left for the passed values to
    // belong to.
    ASSERT_TRUE(f.user.Load(QStringLiteral("Cavity F5"), WallTypeValues()));
    EXPECT_EQ(f.user.LoadedName(), QStringLiteral("Cavity F5"));
    ASSERT_TRUE(f.user.SaveLoaded(twoSkin(100, 50, 70, "F5")));
    EXPECT_TRUE(prompts.asked().isEmpty());

    // written to the shared folder, then copied over the working copy
    const QByteArray written = f.shared.read(User);
    // Carriage returns are removed so that the comparison holds for either line ending. The order
    // of the keys counts, and a two-skin type writes no key for a single or internal thickness.
    EXPECT_EQ(QString::fromLatin1(written).remove(QLatin1Char('\r')),
              QStringLiteral("[Wall Types]\nCavity F5=0\n[Cavity F5]\nExternal=1\nSingle Skin=0\n"
                             "Double External=100\nCavity=50\nDouble Internal=70\nTopPlateGrade=F5\n"));
    EXPECT_EQ(f.working.read(User), written);
    const TKXIniFile ini(f.working.file(User));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Cavity F5"), QStringLiteral("Double Internal"), 0), 70);
}

TEST(SetWallTypesRules, DeletingATypeRewritesTheOthersWithOne)
{
    WallFolders f;
    f.system.write(Default, "[Wall Types]\nA=0\nB=0\nC=0\n[A]\nSingle Thickness=90\n[B]\nSingle Thickness=90\n"
                            "[C]\nExternal=0\nInternal Thickness=70\n");
    SetWallTypesRules rules(f.system.path(), f.working.path(), f.shared.path(), true);
    EXPECT_EQ(rules.Fill(), QStringLiteral("A"));
    // These are the values of A, the type being left. Its thickness of 90 is valid, so the switch
    // to B goes through.
    ASSERT_TRUE(rules.Load(QStringLiteral("B"), rules.Values()));
    {
        ScriptedPrompts prompts({mrNo});
        EXPECT_FALSE(rules.DeleteLoaded());
        EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Do you wish to delete the wall B?")}));
        EXPECT_EQ(prompts.asked().first().type, mtWarning);
    }
    ScriptedPrompts prompts({mrYes});
    // B is still loaded after the refusal above, so the same call now removes it.
    ASSERT_TRUE(rules.DeleteLoaded());
    const TKXIniFile ini(f.system.file(Default));
    QStringList values;
    ini.ReadSectionValues(QStringLiteral("Wall Types"), values);
    // The list is written anew with 1 for the remaining names, although the file held 0 for them.
    EXPECT_EQ(values, QStringList({QStringLiteral("A=1"), QStringLiteral("C=1")}));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("B")));
    EXPECT_EQ(rules.Entries(), QStringList({QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(rules.LoadedName(), QStringLiteral("A")) << "filled again";

    // deleting the rest leaves nothing loaded
    ScriptedPrompts more({mrYes, mrYes});
    // Filling again after a deletion loads the first remaining name, so these two calls remove A
    // and then C.
    rules.DeleteLoaded();
    rules.DeleteLoaded();
    EXPECT_TRUE(rules.Entries().isEmpty());
    EXPECT_EQ(rules.LoadedName(), QString());
}

TEST(SetWallTypesRules, ANewNameWithoutThicknessStaysLoadedAndIsNotWritten)
{
    WallFolders f;
    f.working.write(User, "[Wall Types]\nOLD=0\n[OLD]\nExternal=0\nInternal Thickness=70\n");
    ScriptedPrompts prompts;
    EXPECT_EQ(f.user.Fill(), QStringLiteral("OLD"));
    EXPECT_FALSE(f.user.Values().External);
    ASSERT_TRUE(f.user.Load(QStringLiteral("NEW"), f.user.Values()));
    // a new name starts as an external one-skin type of thickness 0
    EXPECT_TRUE(f.user.Values().External);
    EXPECT_TRUE(f.user.Values().SingleSkin);
    EXPECT_EQ(f.user.Values().SingleThickness, 0);
    EXPECT_EQ(f.user.Values().TopPlateGrade, QStringLiteral("None"));
    // Leaving NEW fails because its thickness is still 0, so the switch to OLD does not happen and
    // NEW reaches neither file.
    EXPECT_FALSE(f.user.Load(QStringLiteral("OLD"), f.user.Values()));
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("The thickness of the wall has not been set.")}));
    EXPECT_EQ(f.user.LoadedName(), QStringLiteral("NEW"));
    EXPECT_FALSE(TKXIniFile(f.shared.file(User)).SectionExists(QStringLiteral("NEW")));
    EXPECT_FALSE(TKXIniFile(f.working.file(User)).ValueExists(QStringLiteral("Wall Types"), QStringLiteral("NEW")));
}

TEST(SetWallTypesRules, UserModeRefusesANameOfTheDefaultList)
{
    WallFolders f;
    f.working.write(User, "[Wall Types]\nMINE=0\n[MINE]\nSingle Thickness=90\n");
    ScriptedPrompts prompts;
    f.user.Fill();
    // True does not mean that BV was loaded. The name is turned down with a message, and MINE
    // stays loaded and alone in the list.
    ASSERT_TRUE(f.user.Load(QStringLiteral("BV"), f.user.Values()));
    EXPECT_EQ(prompts.texts(),
              QStringList({QStringLiteral("The wall BV has already been defined in the default wall list.")}));
    EXPECT_EQ(f.user.LoadedName(), QStringLiteral("MINE"));
    EXPECT_EQ(f.user.Entries(), QStringList({QStringLiteral("MINE")}));
}

TEST(SetWallTypesRules, ASwitchToOneSkinKeepsTheTwoSkinKeys)
{
    WallFolders f;
    ScriptedPrompts prompts;
    f.user.Fill();
    f.user.Load(QStringLiteral("CV"), WallTypeValues());
    ASSERT_TRUE(f.user.SaveLoaded(twoSkin(110, 50, 90, "MGP10")));
    WallTypeValues one = twoSkin(110, 50, 90, "Unknown grade");
    one.SingleSkin = true;
    one.SingleThickness = 140;
    // Saving writes the keys of the chosen kind over the existing section without clearing it, so
    // the cavity of 50 from the first save is still there.
    ASSERT_TRUE(f.user.SaveLoaded(one));
    const TKXIniFile ini(f.working.file(User));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("CV"), QStringLiteral("Single Skin"), false));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("CV"), QStringLiteral("Single Thickness"), 0), 140);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("CV"), QStringLiteral("Cavity"), 0), 50) << "stale key kept";
    // a grade not among the grades reads as "None"
    EXPECT_EQ(f.user.Read(QStringLiteral("CV")).TopPlateGrade, QStringLiteral("None"));
}

TEST(SetWallTypesRules, EqualFoldersWriteTheOneFileOnly)
{
    TestFolder system;
    TestFolder data;
    // The same folder serves as working and shared folder, so the file written is already the
    // working copy. No message may appear, and the value must read back from that one file.
    SetWallTypesRules rules(system.path(), data.path(), data.path(), false);
    ScriptedPrompts prompts;
    rules.Fill();
    rules.Load(QStringLiteral("IW"), WallTypeValues());
    WallTypeValues v;
    v.External = false;
    v.InternalThickness = 70;
    ASSERT_TRUE(rules.SaveLoaded(v));
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_EQ(TKXIniFile(data.file(User)).ReadInteger(QStringLiteral("IW"), QStringLiteral("Internal Thickness"), 0),
              70);
}

TEST(SetWallTypesRules, ValidationNamesTheMissingThickness)
{
    struct Case {
        bool external, single;
        int ext, cavity, internal, single_, internalThickness;
        const char* message;
    };
    // The first missing value in wall order is the one named, and -1 counts as missing just as 0
    // does. Values of another kind do not help: the skins of 100 and 70 are ignored for a single
    // skin, and a single thickness of 90 is ignored for an internal wall. For internal walls the
    // single-skin flag plays no part.
    const Case cases[] = {
        {true, false, 0, 50, 70, 0, 0, "The thickness of the external skin has not been set."},
        {true, false, 100, 0, 70, 0, 0, "The cavity of the wall has not been set."},
        {true, false, 100, 50, -1, 0, 0, "The thickness of the internal skin has not been set."},
        {true, true, 100, 50, 70, 0, 0, "The thickness of the wall has not been set."},
        {false, true, 0, 0, 0, 90, 0, "The thickness of the wall has not been set."},
        {false, false, 0, 0, 0, 0, 70, ""},
        {true, true, 0, 0, 0, 90, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        WallTypeValues v;
        v.External = c.external;
        v.SingleSkin = c.single;
        v.DoubleExternal = c.ext;
        v.Cavity = c.cavity;
        v.DoubleInternal = c.internal;
        v.SingleThickness = c.single_;
        v.InternalThickness = c.internalThickness;
        EXPECT_EQ(SetWallTypesRules::Validate(v), QLatin1String(c.message));
    }
}
