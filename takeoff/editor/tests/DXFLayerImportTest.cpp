/*
 * Checks the import of walls, construction lines and beams from the layers of DXF drawings. The
 * ordering of an outline's four segments is tested by itself on text. The other tests run whole
 * drawings through the import and compare the floors of fx.job with the drawn coordinates plus the
 * move onto the job's corner. The import's return value tells whether the drawing could be read,
 * not whether anything was imported.
 */
#include "takeoff/editor/DXFLayerImport.h"

#include "takeoff/editor/tests/WallImportFixture.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/ScriptedPrompts.h"

#include <algorithm>

using namespace DXFLayerImport;

namespace {

// Drawings written by fixtures/dxflayers/make_fixtures.py.
QString drawing(const char* name)
{
    // The folder comes from the source path set at build time, so the drawings are found from any
    // working directory.
    return QStringLiteral(LUMORA_SOURCE_DIR "/takeoff/editor/tests/fixtures/dxflayers/") + QLatin1String(name);
}

using Line = QPair<QPoint, QPoint>;

// Segments are text, "x1 y1 x2 y2", and are put in order in place. The first keeps its position
// and direction, and the next is the one that touches its end, turned round if needed: after "0 0
// 90 0", "90 3000 90 0" becomes "90 0 90 3000".
TEST(OrderWallOutline, PutsFourSegmentsInOrderRoundTheOutline)
{
    struct Case {
        const char* name;
        QStringList segments;
        bool closed;
        QStringList ordered;
    };
    // Ends must match exactly: a last side ending at 0 1 instead of 0 0 leaves the outline open.
    const QList<Case> cases = {
        {"in order", {"0 0 90 0", "90 0 90 3000", "90 3000 0 3000", "0 3000 0 0"}, true,
         {"0 0 90 0", "90 0 90 3000", "90 3000 0 3000", "0 3000 0 0"}},
        {"scrambled and reversed",
         {"90 3000 0 3000", "0 0 90 0", "0 3000 0 0", "90 0 90 3000"}, true,
         {"90 3000 0 3000", "0 3000 0 0", "0 0 90 0", "90 0 90 3000"}},
        {"every side reversed", {"0 0 90 0", "90 3000 90 0", "0 3000 90 3000", "0 0 0 3000"}, true,
         {"0 0 90 0", "90 0 90 3000", "90 3000 0 3000", "0 3000 0 0"}},
        {"a gap of one unit", {"0 0 90 0", "90 0 90 3000", "90 3000 0 3000", "0 3000 0 1"}, false, {}},
        {"three sides and a stray", {"0 0 90 0", "90 0 90 3000", "90 3000 0 3000", "5 5 6 6"}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The extra entry in front shows that ordering begins at the index passed, 1, and leaves
        // earlier entries alone.
        QStringList segments = QStringList{"stray"} + c.segments;
        EXPECT_EQ(OrderWallOutline(segments, 1), c.closed);
        EXPECT_EQ(segments.first(), "stray");
        // When no closed outline is found the list has to come back as it was, not half ordered.
        EXPECT_EQ(segments.mid(1), c.closed ? c.ordered : c.segments);
    }
    // Three segments from the index on are too few for a wall outline, which needs four.
    QStringList three = {"0 0 1 0", "1 0 0 0", "0 0 0 0"};
    EXPECT_FALSE(OrderWallOutline(three, 0));
}

TEST(DXFLayerImport, AnExternalLayerAloneGoesToTheFirstEmptyFloorOnTheJobsCorner)
{
    // The job starts with two floors. The construction line added next occupies floor 1, so floor
    // 2 is the first empty one and no floor has to be added.
    WallImportFixture fx(2);
    fx.job.GetConstructData().AddConstructData({0, 0}, {10, 10}, fx.job.LastMark, 1, &fx.job);
    // The last two values are the job's smallest corner. The drawing starts at (1000, 2000), so
    // all points move by (-1500, -1700), and (7000, 6000) lands on (5500, 4300).
    fx.job.PutExtentXY_(20000, 20000, -500, 300);
    fx.dialogs.fileToChoose = drawing("external_only.dxf");
    fx.dialogs.wallTypes = {"FR90"};
    ScriptedPrompts prompts;

    ImportLayers1Click(fx.context);

    EXPECT_EQ(fx.dialogs.lastFilter, "*.DXF|*.DXF");
    EXPECT_EQ(fx.dialogs.lastDefaultExt, ".DXF");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
    ASSERT_EQ(fx.dialogs.wallListsSeen.size(), 1);
    EXPECT_EQ(fx.dialogs.wallListsSeen.first(),
              QStringList({"1 1000 2000 7000 2000", "1 7000 2000 7000 6000", "1 7000 6000 1000 6000",
                           "1 1000 6000 1000 2000"}));
    // These entries end without a frame thickness, unlike the lists of the Brakton and MiTeK
    // imports.
    EXPECT_FALSE(fx.dialogs.lastFromBraktonFile);
    EXPECT_EQ(fx.context.CurrFloor, 2);
    EXPECT_EQ(fx.job.GetNumberOfFloors(), 2);
    // (1000, 2000) onto (-500, 300)
    EXPECT_EQ(wallEnds(fx.externals(2)), (QList<Line>{{{-500, 300}, {5500, 300}},
                                                   {{5500, 300}, {5500, 4300}},
                                                   {{5500, 4300}, {-500, 4300}},
                                                   {{-500, 4300}, {-500, 300}}}));
    EXPECT_EQ(fx.externals(2).first().type, "FR90");
    EXPECT_TRUE(fx.internals(2).isEmpty());
    EXPECT_EQ(fx.zooms, 1);
}

// Each storey has its own wall dialog and its own floor, while one move, by (100, -200), applies
// to both.
TEST(DXFLayerImport, StoreysBringInternalWallsFromOutlinesConstructionLinesAndBeams)
{
    WallImportFixture fx;
    fx.job.PutExtentXY_(20000, 20000, 100, -200);
    fx.dialogs.wallTypes = {"FR90"};
    ScriptedPrompts prompts;
    ASSERT_TRUE(ImportDXFLayers(fx.context, drawing("two_storeys.dxf")));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
    EXPECT_EQ(fx.dialogs.defineWallsShown, 2);
    EXPECT_EQ(fx.job.GetNumberOfFloors(), 2);
    EXPECT_EQ(fx.externals(1).size(), 4);
    EXPECT_EQ(fx.externals(2).size(), 4);

    // storey 1, moved by (100, -200): the scrambled outline of 90 gives its
    // long side ending the ordered four, the ordered 70 outline its first
    const auto inner1 = fx.internals(1);
    ASSERT_EQ(inner1.size(), 2);
    EXPECT_EQ(inner1.at(0).start, QPoint(2190, -200));
    EXPECT_EQ(inner1.at(0).end, QPoint(2190, 2800));
    EXPECT_EQ(inner1.at(0).type, "90 Thick Wall");
    EXPECT_EQ(inner1.at(0).orientation, "L");
    EXPECT_EQ(inner1.at(1).start, QPoint(5100, 3800));
    EXPECT_EQ(inner1.at(1).end, QPoint(5100, 800));
    EXPECT_EQ(inner1.at(1).type, "IW70");
    EXPECT_EQ(inner1.at(1).orientation, "R");
    // Reads the type back from the file on disk. The defaults, 0 and true, are the opposite of
    // what is expected, so a missing entry fails the checks.
    const TKXIniFile types(fx.sys + "WallType.dta");
    EXPECT_EQ(types.ReadInteger("90 Thick Wall", "Internal Thickness", 0), 90);
    EXPECT_FALSE(types.ReadBool("90 Thick Wall", "External", true));

    // storey 2: of five segments the stray first one is skipped
    const auto inner2 = fx.internals(2);
    ASSERT_EQ(inner2.size(), 1);
    // Drawn from (1000, 3000) to (1000, 0), before the move.
    EXPECT_EQ(inner2.first().start, QPoint(1100, 2800));
    EXPECT_EQ(inner2.first().end, QPoint(1100, -200));
    EXPECT_EQ(inner2.first().type, "90 Thick Wall");
    EXPECT_EQ(inner2.first().orientation, "R");

    TTakeConstructData& con = fx.job.GetConstructData();
    // Sets the cursor that GetConstructActual reads from, so it has to succeed first.
    ASSERT_TRUE(con.SetConstructToStart(1));
    QPoint s, e;
    con.GetConstructActual(s, e);
    EXPECT_EQ(s, QPoint(100, 2300));
    EXPECT_EQ(e, QPoint(8100, 2300));
    EXPECT_FALSE(con.SetConstructToStart(2));

    TTakeoffElementData& el = fx.job.GetElementData();
    ASSERT_TRUE(el.SetFloorBeamToStart(1));
    const TElemenData& beam = *el.GetFloorBeamPtr();
    EXPECT_EQ(beam.StartActualCo_ord, QPoint(1100, 3800));
    EXPECT_EQ(beam.EndActualCo_ord, QPoint(6100, 3800));
    EXPECT_EQ(beam.Description, ImportedBeamDescription);
    EXPECT_EQ(beam.Depth, "90");
    EXPECT_EQ(beam.Width, "45");
    // The beam is by others without a question being asked, as the empty prompt list above shows.
    EXPECT_FALSE(beam.DesignBeam);
    EXPECT_FALSE(el.SetNextFloorBeam());
}

// Three ways to end early, each with its own fixture. Cancelling the wall dialog returns true and
// does not zoom, an unreadable drawing returns false with one message, and a cancelled file dialog
// still zooms once.
TEST(DXFLayerImport, ACancelEndsTheImportAndAnUnreadableDrawingIsReported)
{
    {
        WallImportFixture fx;
        fx.dialogs.cancelDefineWalls = true;
        ScriptedPrompts prompts;
        EXPECT_TRUE(ImportDXFLayers(fx.context, drawing("two_storeys.dxf")));
        // The drawing has two storeys, so a count of one shows that the cancel also drops the
        // second.
        EXPECT_EQ(fx.dialogs.defineWallsShown, 1);
        EXPECT_TRUE(fx.externals(1).isEmpty());
        EXPECT_EQ(fx.zooms, 0);
    }
    {
        WallImportFixture fx;
        // The text breaks off after group code 10, with no value for it and no end of section.
        fx.write(fx.file("broken.dxf"), "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nLMEXT1\n 10\n");
        ScriptedPrompts prompts;
        EXPECT_FALSE(ImportDXFLayers(fx.context, fx.file("broken.dxf")));
        ASSERT_EQ(prompts.texts().size(), 1);
        // The message is built with an empty reason to get its fixed beginning, and the actual
        // reason may follow it.
        EXPECT_TRUE(prompts.texts().first().startsWith(unreadableDrawingMessage(fx.file("broken.dxf"), "")));
        EXPECT_EQ(fx.dialogs.defineWallsShown, 0);
        EXPECT_EQ(fx.zooms, 1);
    }
    {
        WallImportFixture fx;
        ScriptedPrompts prompts;
        ImportLayers1Click(fx.context); // the file dialog cancelled
        EXPECT_EQ(fx.dialogs.defineWallsShown, 0);
        EXPECT_EQ(fx.zooms, 1);
    }
}

TEST(DXFLayerImport, DamagedDrawingsAreReadOrRefused)
{
    QFile seed(drawing("two_storeys.dxf"));
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
    MutationFuzzer fuzzer({seed.readAll()});
    const int runs = MutationFuzzer::iterations(60);
    for (int i = 0; i < runs; ++i) {
        SCOPED_TRACE(i);
        WallImportFixture fx;
        fx.write(fx.file("job.dxf"), fuzzer.next());
        fx.dialogs.wallTypes = {"FR90"};
        ScriptedPrompts prompts;
        const bool read = ImportDXFLayers(fx.context, fx.file("job.dxf"));
        // A drawing that is read brings no prompt, and one that is refused brings exactly one.
        EXPECT_EQ(prompts.texts().size(), read ? 0 : 1);
        // The unaltered drawing fills two floors of a job that starts with one. The limit leaves
        // room for one more.
        EXPECT_LE(fx.job.GetNumberOfFloors(), 3);
        EXPECT_EQ(fx.zooms, 1);
    }
}

} // namespace
