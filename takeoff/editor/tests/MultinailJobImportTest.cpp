/*
 * Builds Multinail job files as text, imports them through the menu handlers or
 * ImportMultinailFile directly, and reads the walls back from the fixture's job. The prompts shown
 * and the counters of the fixture's dialogs tell whether the user was asked or told the right
 * things. ScriptedPrompts has to exist before an import runs, since it supplies the answers and
 * records the texts. The last test feeds mutated copies of the same job and checks limits instead
 * of exact walls.
 */
#include "takeoff/editor/MultinailJobImport.h"

#include "takeoff/editor/tests/WallImportFixture.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/ScriptedPrompts.h"

using namespace MultinailJobImport;

namespace {

// One wall component of the job's field tables: its key, the eight
// coordinates (line P1 P2, opposite face P3 P4, mm) and the properties
// read: 5 veneer, 6 cavity, 7 frame, 13 "1" for external.
struct Component {
    const char* key;
    const char* coordinates;
    const char* veneer;
    const char* cavity;
    const char* frame;
    const char* external;
};

// Writes each component into both sections under the same key, so geometry and widths can be
// matched up again. The fixed values put veneer, cavity and frame in fields 5 to 7, and five zeros
// fill fields 8 to 12 before the external flag.
QByteArray multinailFile(const QList<Component>& components)
{
    QByteArray coordinates = "[Timber Frame Coordinates]\r\n";
    QByteArray properties = "[Building Component Properties]\r\n";
    for (const Component& c : components) {
        coordinates += QByteArray(c.key) + "=" + c.coordinates + "\r\n";
        properties += QByteArray(c.key) + "=2400,0,WALL,T1," + c.veneer + "," + c.cavity + "," + c.frame +
                      ",0,0,0,0,0," + c.external + "\r\n";
    }
    return "[Job]\r\nName=Test\r\n" + coordinates + properties;
}

// Level 1: single-skin frame lines round 5000 x 3000 and an internal wall
// of 70; level 3: the same outline as a veneer wall 110 / 40 / 90 drawn on
// its frame, and an internal wall of 90.
QList<Component> levelsOneAndThree()
{
    // The number before the dash is the level; no key starts with 2, which leaves the gap the
    // import has to report. On level 1 the opposite face is mitred, 90 to 4910 against 0 to 5000.
    // 3-I1 has blank veneer and cavity fields, which must read as no width.
    return {
        {"1-W1", "0,0,5000,0,90,90,4910,90", "0", "0", "90", "1"},
        {"1-W2", "5000,0,5000,3000,4910,90,4910,2910", "0", "0", "90", "1"},
        {"1-I1", "2500,90,2500,2910,2570,90,2570,2910", "0", "0", "70", "0"},
        {"1-W3", "5000,3000,0,3000,4910,2910,90,2910", "0", "0", "90", "1"},
        {"1-W4", "0,3000,0,0,90,2910,90,90", "0", "0", "90", "1"},
        {"3-W1", "0,0,5000,0,0,90,5000,90", "110", "40", "90", "1"},
        {"3-W2", "5000,0,5000,3000,4910,0,4910,3000", "110", "40", "90", "1"},
        {"3-W3", "5000,3000,0,3000,5000,2910,0,2910", "110", "40", "90", "1"},
        {"3-W4", "0,3000,0,0,90,3000,90,0", "110", "40", "90", "1"},
        {"3-I1", "1000,90,1000,2910,1090,90,1090,2910", "", "", "90", "0"},
    };
}

using Line = QPair<QPoint, QPoint>;

TEST(MultinailJobImport, LevelsOneAndThreeUseThreeFloorsAndTheSecondIsReported)
{
    WallImportFixture fx;
    // no veneer type yet
    fx.write(fx.sys + "WallType.dta", "[Wall Types]\nFR90=0\nIW70=0\n"
                                      "[FR90]\nExternal=1\nSingle Skin=1\nSingle Thickness=90\n"
                                      "[IW70]\nExternal=0\nInternal Thickness=70\n");
    // WallType.dta has just been rewritten, so cached ini contents must go before wall types are
    // looked up.
    TKXIniFile::clearCache();
    fx.write(fx.file("house.WLJ"), multinailFile(levelsOneAndThree()));
    fx.dialogs.fileToChoose = fx.file("house.WLJ");
    // One answer serves although two prompts appear: the load-bearing question takes mrYes, and
    // the report about level 2 needs no scripted answer.
    ScriptedPrompts prompts({mrYes});

    WallSource1Click(fx.context);

    EXPECT_EQ(fx.dialogs.lastFilter, "Multinail Wall Slource Jobs (*WLJ) |*.WLJ");
    EXPECT_EQ(fx.dialogs.lastDefaultExt, ".WLJ");
    EXPECT_EQ(fx.dialogs.defineWallsShown, 0);
    EXPECT_EQ(prompts.texts(), QStringList({LoadBearingQuestion,
                                            noExternalWallsMessage(2, fx.file("house.WLJ"))}));
    EXPECT_EQ(prompts.asked().first().buttons, mbYes | mbNo);
    EXPECT_EQ(fx.job.GetNumberOfFloors(), 3);
    EXPECT_EQ(fx.context.CurrFloor, 3);
    EXPECT_EQ(fx.zooms, 1);

    const QList<Line> level1 = {{{0, 0}, {5000, 0}}, {{5000, 0}, {5000, 3000}},
                                {{5000, 3000}, {0, 3000}}, {{0, 3000}, {0, 0}}};
    // Veneer and cavity are 0 on this level, so the outward shift is 0 and the P1 P2 lines come in
    // unchanged.
    EXPECT_EQ(wallEnds(fx.externals(1)), level1);
    for (const auto& w : fx.externals(1))
        EXPECT_EQ(w.type, "FR90");
    EXPECT_TRUE(fx.externals(2).isEmpty());
    EXPECT_TRUE(fx.internals(2).isEmpty());

    // veneer and cavity, 150, outward on every side, joined at the corners
    const QList<Line> level3 = {{{-150, -150}, {5150, -150}}, {{5150, -150}, {5150, 3150}},
                                {{5150, 3150}, {-150, 3150}}, {{-150, 3150}, {-150, -150}}};
    const auto walls3 = fx.externals(3);
    EXPECT_EQ(wallEnds(walls3), level3);
    ASSERT_EQ(walls3.size(), 4);
    // The type name is put together from the widths: 110 + 40 + 90 = 240, with the 90 frame named
    // again at the end.
    EXPECT_EQ(walls3.first().type, "240 Thick Veneer Wall - 90 mm frame");
    EXPECT_EQ(walls3.first().orientation, "L");

    // the question once, its answer for the internal walls of every level
    const auto inner1 = fx.internals(1);
    const auto inner3 = fx.internals(3);
    ASSERT_EQ(inner1.size(), 1);
    ASSERT_EQ(inner3.size(), 1);
    EXPECT_EQ(inner1.first().type, "IW70");
    EXPECT_EQ(inner1.first().orientation, "R");
    EXPECT_TRUE(inner1.first().loadBearing);
    // The 70 wall on level 1 found IW70 by its thickness; no internal type of 90 was defined, so
    // this wall gets a name made from its width.
    EXPECT_EQ(inner3.first().type, "90 Thick Wall");
    EXPECT_TRUE(inner3.first().loadBearing);
}

TEST(MultinailJobImport, AnsweringNoClearsTheLoadBearingFlag)
{
    WallImportFixture fx;
    fx.write(fx.file("house.FLJ"), multinailFile(levelsOneAndThree()));
    fx.dialogs.fileToChoose = fx.file("house.FLJ");
    ScriptedPrompts prompts({mrNo});
    FrameSource1Click(fx.context);
    EXPECT_EQ(fx.dialogs.lastFilter, "Multinail Frame Source Jobs (*.FLJ) |*.FLJ");
    EXPECT_EQ(prompts.texts().count(LoadBearingQuestion), 1);
    ASSERT_EQ(fx.internals(1).size(), 1);
    EXPECT_FALSE(fx.internals(1).first().loadBearing);
    EXPECT_FALSE(fx.internals(3).first().loadBearing);
}

TEST(MultinailJobImport, LevelsAboveTheFloorLimitAreReportedAndNotImported)
{
    WallImportFixture fx;
    QList<Component> components = levelsOneAndThree().mid(0, 2);
    // 2147483647 is the largest 32-bit signed integer, so adding one to this level before
    // comparing it with the limit would overflow. 100 is an ordinary number that still lies above
    // the limit.
    components.append({"2147483647-W1", "0,0,1000,0,0,90,1000,90", "0", "0", "90", "1"});
    components.append({"100-W1", "0,0,1000,0,0,90,1000,90", "0", "0", "90", "1"});
    fx.write(fx.file("tall.WLJ"), multinailFile(components));
    ScriptedPrompts prompts;
    ImportMultinailFile(fx.context, fx.file("tall.WLJ"));
    // Both levels share one message and are named in file order, not sorted.
    EXPECT_EQ(prompts.texts(), QStringList({levelsAboveLimitMessage("2147483647, 100", fx.file("tall.WLJ"))}));
    EXPECT_EQ(fx.job.GetNumberOfFloors(), 1);
    EXPECT_EQ(fx.externals(1).size(), 2);
}

TEST(MultinailJobImport, AFileWithoutComponentsImportsNothing)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const QList<Case> cases = {
        {"no section", "[Job]\nName=x\n"},
        {"binary", QByteArray("\x00\x01\x02[\xff\n=\n", 9)},
        {"missing file", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallImportFixture fx;
        const QString name = fx.file("job.WLJ");
        // Empty bytes stand for a file that is never written, so the import gets a path with
        // nothing behind it.
        if (!c.bytes.isEmpty())
            fx.write(name, c.bytes);
        ScriptedPrompts prompts;
        ImportMultinailFile(fx.context, name);
        EXPECT_EQ(prompts.texts(), QStringList({noWallsMessage(name)}));
        EXPECT_EQ(fx.job.GetNumberOfFloors(), 1);
        EXPECT_TRUE(fx.externals(1).isEmpty());
        // The view is zoomed once even when nothing came in; after a cancelled dialog the count
        // stays 0.
        EXPECT_EQ(fx.zooms, 1);
    }
}

TEST(MultinailJobImport, ACancelledFileDialogChangesNothing)
{
    WallImportFixture fx;
    ScriptedPrompts prompts;
    WallSource1Click(fx.context);
    EXPECT_EQ(fx.dialogs.fileDialogs, 1);
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(fx.zooms, 0);
}

TEST(MultinailJobImport, DamagedFilesAreReadOrRefused)
{
    MutationFuzzer fuzzer({multinailFile(levelsOneAndThree())});
    const int runs = MutationFuzzer::iterations(150);
    for (int i = 0; i < runs; ++i) {
        SCOPED_TRACE(i);
        WallImportFixture fx;
        const QString name = fx.file("job.WLJ");
        fx.write(name, fuzzer.next());
        TKXIniFile::clearCache();
        ScriptedPrompts prompts;
        ImportMultinailFile(fx.context, name);
        // A mutation may leave a readable job or ruin it, so no particular result is expected.
        // What must hold is that each prompt is one of the import's four known texts; the last two
        // are matched by their beginning because the level numbers depend on the damage.
        for (const QString& text : prompts.texts()) {
            EXPECT_TRUE(text == LoadBearingQuestion || text == noWallsMessage(name) ||
                        text.startsWith("No external wall information was found for level ") ||
                        text.startsWith("The file " + name + " holds walls for level "))
                << text.toStdString();
        }
        // A damaged key can carry a huge level number, which must not turn into that many floors.
        EXPECT_LE(fx.job.GetNumberOfFloors(), MaxLevel);
        EXPECT_EQ(fx.zooms, 1);
    }
}

} // namespace
