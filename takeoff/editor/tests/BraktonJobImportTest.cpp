/*
 * Runs the Brakton job import on small jobs written to a temporary folder and checks what reaches
 * the takeoff data. A test writes a job as text through WallImportFixture, sets the dialog answers
 * and the scripted prompt answers, calls the import and then reads walls, beams and lines back
 * from fx.job. The answers have to be in place before the call, because the import asks for them
 * while it runs. Other tests cover the BQX route, with a fake, a refusing and the real converter,
 * the two geometry and text helpers, and damaged input.
 */
#include "takeoff/editor/BraktonJobImport.h"

#include "takeoff/editor/tests/BraktonJobFixture.h"
#include "takeoff/editor/tests/WallImportFixture.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/ScriptedPrompts.h"

#include <QDirIterator>
#include <QProcess>

using namespace BraktonJobImport;

namespace {

// Two buildings: 6000 x 4000 at the origin with an internal wall, a beam,
// an external beam, a post, a construction line and an internal wall whose
// side lines are missing; 3000 x 3000 at x = 10000 with an internal wall
// and a construction line.
BraktonJob twoBuildings()
{
    // Numbers run on across all the kinds of object, 1 to 8 for the two outlines and 9 to 16 for
    // the rest, so a number in a message points to one object.
    BraktonJob job;
    job.external = rectangleWalls(1, 0, 0, 6000, 4000) + rectangleWalls(5, 10000, 0, 3000, 3000);
    // The internal walls stop at the inner faces of external walls 90 thick: from y = 90 to 4000 -
    // 90 = 3910 in the first building, and to 3000 - 90 = 2910 in the second.
    job.internal = {lineObject(9, {3000, 90}, {3000, 3910}, 70, {70, 0}),
                    lineObject(10, {11500, 90}, {11500, 2910}, 70, {70, 0}),
                    lineObject(16, {4000, 90}, {4000, 3910}, 70, {70, 0})};
    // This has to stay the last internal wall, number 16, because the missing-sides message in the
    // first test is expected to name it.
    job.internal.last().hasSides = false;
    job.beams = {lineObject(11, {1000, 2000}, {5000, 2000}, 45, {0, 45})};
    job.externalBeams = {lineObject(12, {1000, 1000}, {2000, 1000}, 90, {0, 90})};
    // The four corners span 100 by 90 round the centre line of the post, which is where the depth
    // of 100 and the width of 90 read back later come from.
    job.posts = {{13, {500, 500}, {500, 500}, 100, {450, 450}, {550, 450}, {550, 540}, {450, 540}}};
    job.construction = {lineObject(14, {100, 100}, {5900, 100}, 0, {}), lineObject(15, {10100, 100}, {12900, 100}, 0, {})};
    return job;
}

// The fields of a floor beam that the tests compare, held by value so that they outlast the cursor
// they were read through.
struct Beam {
    QPoint start, end;
    bool designed;
    QString description, depth;
};

// Walks the beams of one floor with the cursor inside the element data. The start call returns
// false for a floor without beams, so the list is then empty. The walk moves that cursor, so a
// caller must not be in the middle of a walk of its own.
QList<Beam> beams(TTakeoffData& job, int floor)
{
    QList<Beam> out;
    TTakeoffElementData& e = job.GetElementData();
    for (bool more = e.SetFloorBeamToStart(floor); more; more = e.SetNextFloorBeam()) {
        const TElemenData& b = *e.GetFloorBeamPtr();
        out.append({b.StartActualCo_ord, b.EndActualCo_ord, b.DesignBeam, b.Description, b.Depth});
    }
    return out;
}

// Same cursor pattern as for the beams: GetConstructActual reads the line at the cursor, so it is
// called only after a start or next call has returned true.
QList<QPair<QPoint, QPoint>> constructionLines(TTakeoffData& job, int floor)
{
    QList<QPair<QPoint, QPoint>> out;
    TTakeConstructData& c = job.GetConstructData();
    for (bool more = c.SetConstructToStart(floor); more; more = c.SetNextConstruct()) {
        QPoint s, e;
        c.GetConstructActual(s, e);
        out.append({s, e});
    }
    return out;
}

// The widest of the tests: one ticked building, one unticked, and each kind of object checked on
// the floor it lands on.
TEST(BraktonJobImport, OnlyTheTickedOutlineAndWhatLiesInsideItAreImported)
{
    WallImportFixture fx;
    fx.write(fx.file("house.JOB"), twoBuildings().text());
    fx.dialogs.fileToChoose = fx.file("house.JOB");
    fx.dialogs.wallTypes = {"FR90"};
    // One entry for each building in file order: the first is ticked and the second is not. Tests
    // that leave this list unset get both buildings.
    fx.dialogs.buildings = {"1", "0"};
    QStringList marks;
    fx.context.FindMarksChanged = [&](const QStringList& m) { marks = m; };
    // Two answers serve the two questions, beams first and load-bearing walls second. The message
    // about wall 16 comes after them.
    ScriptedPrompts prompts({mrYes, mrYes});

    BraktonJob1Click(fx.context);

    EXPECT_EQ(fx.dialogs.lastFilter, "Brakton Jobs (*.JOB,*.BQX) |*.JOB;*.BQX");
    EXPECT_EQ(fx.dialogs.lastDefaultExt, ".JOB");
    ASSERT_EQ(fx.dialogs.wallListsSeen.size(), 1);
    // An entry holds the building number, the start, the end and the thickness. Both buildings are
    // listed although only one is ticked, so index 4 is the first wall of the second building.
    EXPECT_EQ(fx.dialogs.wallListsSeen.first().first(), "1 0 0 6000 0 90");
    EXPECT_EQ(fx.dialogs.wallListsSeen.first().at(4), "2 10000 0 13000 0 90");
    EXPECT_EQ(prompts.texts(), QStringList({BeamsQuestion, LoadBearingQuestion, missingSidesMessage({"16"})}));

    EXPECT_EQ(fx.job.GetNumberOfFloors(), 1);
    const auto walls = fx.externals(1);
    ASSERT_EQ(walls.size(), 4);
    const QList<QPoint> corners = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
    const QStringList orientations = {"L", "L", "R", "R"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(walls.at(i).start, corners.at(i));
        // The remainder closes the outline: wall 3 ends at corner 0.
        EXPECT_EQ(walls.at(i).end, corners.at((i + 1) % 4));
        EXPECT_EQ(walls.at(i).orientation, orientations.at(i));
    }
    const auto inner = fx.internals(1);
    // Of the three internal walls only number 9 arrives: number 10 lies in the unticked building
    // and number 16 has no side lines.
    ASSERT_EQ(inner.size(), 1);
    EXPECT_EQ(inner.first().start, QPoint(3000, 90));
    // The type follows from the thickness of 70 in the file.
    EXPECT_EQ(inner.first().type, "IW70");
    EXPECT_EQ(inner.first().orientation, "R");
    EXPECT_TRUE(inner.first().loadBearing);
    EXPECT_EQ(constructionLines(fx.job, 1), (QList<QPair<QPoint, QPoint>>{{{100, 100}, {5900, 100}}}));

    const auto b = beams(fx.job, 1);
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(b.at(0).start, QPoint(1000, 2000));
    EXPECT_EQ(b.at(1).start, QPoint(1000, 1000)); // the external beam on its own line
    // Yes to the beams question means the beams are by others, so neither is marked for design.
    EXPECT_FALSE(b.at(0).designed);
    EXPECT_FALSE(b.at(1).designed);

    ASSERT_TRUE(fx.job.SetPostsToStart(1));
    QPoint at;
    fx.job.GetPostsActual(at);
    EXPECT_EQ(at, QPoint(500, 500));
    EXPECT_EQ(fx.job.GetPostsDepth(), 100);
    EXPECT_EQ(fx.job.GetPostsWidth(), 90);
    EXPECT_FALSE(fx.job.SetNextPosts());

    EXPECT_FALSE(marks.isEmpty());
    EXPECT_EQ(fx.zooms, 1);
    // The import must leave the user's own job file where it was.
    EXPECT_TRUE(QFile::exists(fx.file("house.JOB")));
}

// For a veneer wall, reference 0 takes the drawn line as the outside of the frame and moves it out
// by 150, so corner (6000, 4000) becomes (6150, 4150). Reference 1 takes it as the outside of the
// building and leaves it alone.
TEST(BraktonJobImport, VeneerFrameLinesMoveOutUnlessShownAsTheOutsideOfTheBuilding)
{
    struct Case {
        const char* name;
        QString reference;
        QList<QPoint> corners;
    };
    const QList<Case> cases = {
        {"outside of wall frame", "0", {{-150, -150}, {6150, -150}, {6150, 4150}, {-150, 4150}}},
        {"outside of building", "1", {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallImportFixture fx;
        fx.write(fx.file("house.JOB"), twoBuildings().text());
        fx.dialogs.wallTypes = {"BV"};
        // Eight entries, one for each external wall of both buildings, since the dialog lists the
        // unticked building too.
        fx.dialogs.references = QStringList(8, c.reference);
        fx.dialogs.buildings = {"1", "0"};
        ScriptedPrompts prompts({mrYes, mrYes});
        ImportBraktonFile(fx.context, fx.file("house.JOB"));
        const auto walls = fx.externals(1);
        ASSERT_EQ(walls.size(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(walls.at(i).start, c.corners.at(i));
            EXPECT_EQ(walls.at(i).end, c.corners.at((i + 1) % 4));
            EXPECT_EQ(walls.at(i).type, "BV");
        }
    }
}

// The answer is inverted on its way into the job: Yes, by others, gives DesignBeam false, and No
// gives true. The external beam follows the same answer as the ordinary one.
TEST(BraktonJobImport, BeamsAreByOthersOrDesignedByTheAnswer)
{
    struct Case {
        TModalResult answer;
        bool designed;
    };
    for (const Case& c : {Case{mrYes, false}, Case{mrNo, true}}) {
        SCOPED_TRACE(c.answer);
        WallImportFixture fx;
        fx.write(fx.file("house.JOB"), twoBuildings().text());
        fx.dialogs.wallTypes = {"FR90"};
        fx.dialogs.buildings = {"1", "0"};
        // The second answer goes to the load-bearing question, and its No is what the check on the
        // internal wall below relies on.
        ScriptedPrompts prompts({c.answer, mrNo});
        ImportBraktonFile(fx.context, fx.file("house.JOB"));
        const auto b = beams(fx.job, 1);
        ASSERT_EQ(b.size(), 2);
        for (const Beam& beam : b)
            EXPECT_EQ(beam.designed, c.designed);
        EXPECT_FALSE(fx.internals(1).first().loadBearing);
    }
    // no beams in the file: no question, beams of other sections by others
    WallImportFixture fx;
    BraktonJob job = twoBuildings();
    // Only the ordinary beams go. The external beam stays in the job, and it is the one beam
    // expected on the floor.
    job.beams.clear();
    fx.write(fx.file("house.JOB"), job.text());
    fx.dialogs.wallTypes = {"FR90"};
    // A single answer is enough here, because the load-bearing question is the only one left to
    // ask.
    ScriptedPrompts prompts({mrYes});
    ImportBraktonFile(fx.context, fx.file("house.JOB"));
    EXPECT_FALSE(prompts.texts().contains(BeamsQuestion));
    ASSERT_EQ(beams(fx.job, 1).size(), 1);
    EXPECT_FALSE(beams(fx.job, 1).first().designed);
}

TEST(BraktonJobImport, EachTickedBuildingTakesItsOwnFloorAndTheLoadBearingQuestionComesOnce)
{
    WallImportFixture fx;
    // A construction line makes floor 1 count as occupied. The two buildings therefore go to
    // floors 2 and 3, which gives three floors in all.
    fx.job.GetConstructData().AddConstructData({0, 0}, {1, 1}, fx.job.LastMark, 1, &fx.job);
    fx.write(fx.file("house.JOB"), twoBuildings().text());
    fx.dialogs.wallTypes = {"FR90"};
    ScriptedPrompts prompts({mrYes, mrNo});
    ImportBraktonFile(fx.context, fx.file("house.JOB"));
    // Both buildings bring an internal wall, yet one answer covers them.
    EXPECT_EQ(prompts.texts().count(LoadBearingQuestion), 1);
    EXPECT_EQ(fx.job.GetNumberOfFloors(), 3);
    EXPECT_EQ(fx.externals(2).size(), 4);
    EXPECT_EQ(fx.externals(3).size(), 4);
    EXPECT_EQ(fx.externals(3).first().start, QPoint(10000, 0));
    ASSERT_EQ(fx.internals(3).size(), 1);
    EXPECT_EQ(fx.internals(3).first().start, QPoint(11500, 90));
    EXPECT_FALSE(fx.internals(3).first().loadBearing);
    EXPECT_EQ(constructionLines(fx.job, 3).size(), 1);
    // Both beams of the file lie inside the first building, so the floor of the second has none.
    EXPECT_TRUE(beams(fx.job, 3).isEmpty());
}

// Writes the fixture's text as the ".job" beside the file it is given,
// as the converter library does, and remembers where.
class FakeConverter final : public WallFileConverter {
public:
    QByteArray jobText;
    QString seenPath;
    // Returns 0 on success and -1 on failure, the same value the refusing converter below uses to
    // make the import stop.
    int IMPORTBQXFILE(const QByteArray& Path) override
    {
        // The path is recorded before anything can fail, so a test can look at it whatever the
        // result.
        seenPath = QFile::decodeName(Path);
        if (!QFile::exists(seenPath))
            return -1;
        // Cuts the four characters of the extension, so BRAKTONTRANSFER.BQX becomes
        // BRAKTONTRANSFER.job in the same folder.
        QFile out(seenPath.left(seenPath.size() - 4) + ".job");
        if (!out.open(QIODevice::WriteOnly))
            return -1;
        // The file is closed when out goes out of scope, so the text is on disk by the time the
        // importer reads it.
        out.write(jobText);
        return 0;
    }
};

// Finds what a conversion has left behind. The match is on the whole path and ignores case, so it
// catches the copied BQX file, the job file made from it, and any file in a folder of that name.
QStringList transferFilesUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (f.contains("BRAKTONTRANSFER", Qt::CaseInsensitive))
            found.append(f);
    }
    return found;
}

// The converter gets a copy under a fixed name, in a folder that is gone again once the import
// returns.
TEST(BraktonJobImport, ABqxFileGoesThroughTheConverterInAFolderOfItsOwn)
{
    WallImportFixture fx;
    fx.write(fx.file("house.BQX"), "BQX bytes");
    FakeConverter converter;
    converter.jobText = twoBuildings().text();
    fx.context.Converter = &converter;
    fx.dialogs.wallTypes = {"FR90"};
    fx.dialogs.buildings = {"1", "0"};
    ScriptedPrompts prompts({mrYes, mrYes});
    ImportBraktonFile(fx.context, fx.file("house.BQX"));
    EXPECT_EQ(fx.externals(1).size(), 4);
    // Stops here if the converter was never called, since the path checks that follow would then
    // say nothing.
    ASSERT_FALSE(converter.seenPath.isEmpty());
    EXPECT_TRUE(converter.seenPath.endsWith("/BRAKTONTRANSFER.BQX"));
    // The working folder must lie outside the system folder, where files such as the wall types
    // are kept.
    EXPECT_FALSE(QFileInfo(converter.seenPath).absolutePath().startsWith(fx.sys));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(converter.seenPath).absolutePath()));
    EXPECT_TRUE(transferFilesUnder(fx.dir.path()).isEmpty());
}

// No converter and one that returns -1 must look the same to the user: one message, no wall dialog
// and nothing left on disk. The lower-case extension also shows that .bqx is recognised as well as
// .BQX.
TEST(BraktonJobImport, AMissingOrFailingConverterHaltsTheImport)
{
    for (bool installed : {false, true}) {
        SCOPED_TRACE(installed);
        WallImportFixture fx;
        fx.write(fx.file("house.bqx"), "BQX bytes");
        struct Refusing final : WallFileConverter {
            int IMPORTBQXFILE(const QByteArray&) override { return -1; }
        } refusing;
        fx.context.Converter = installed ? static_cast<WallFileConverter*>(&refusing) : nullptr;
        ScriptedPrompts prompts;
        ImportBraktonFile(fx.context, fx.file("house.bqx"));
        EXPECT_EQ(prompts.texts(), QStringList({ConversionFailedMessage}));
        EXPECT_EQ(fx.dialogs.defineWallsShown, 0);
        EXPECT_TRUE(fx.externals(1).isEmpty());
        EXPECT_TRUE(transferFilesUnder(fx.dir.path()).isEmpty());
    }
}

TEST(BraktonJobImport, FilesWithoutExternalWallsAreInvalid)
{
    BraktonJob noWalls = twoBuildings();
    noWalls.external.clear();
    QByteArray noSection = twoBuildings().text();
    // Only the start marker changes. The wall rows are still in the text but no longer belong to a
    // section the reader knows.
    noSection.replace("[EXTERNAL WALLS START]", "[EXTERNAL WALLS BEGIN]");
    struct Case {
        const char* name;
        QByteArray bytes;
        bool cancel;
        bool invalid;
    };
    // The third case gives its length of 4 explicitly, because its first byte is zero and would
    // otherwise end the string at once. Cancelling is the one case without a message: the file was
    // good and the user stopped.
    const QList<Case> cases = {
        {"no external walls section", noSection, false, true},
        {"an empty external walls section", noWalls.text(), false, true},
        {"not a text file", QByteArray("\x00\x01\xfe\xff", 4), false, true},
        {"define walls cancelled", twoBuildings().text(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallImportFixture fx;
        fx.write(fx.file("house.JOB"), c.bytes);
        fx.dialogs.cancelDefineWalls = c.cancel;
        ScriptedPrompts prompts;
        ImportBraktonFile(fx.context, fx.file("house.JOB"));
        EXPECT_EQ(prompts.texts(), c.invalid ? QStringList({InvalidFileMessage}) : QStringList());
        EXPECT_TRUE(fx.externals(1).isEmpty());
        EXPECT_EQ(fx.job.GetNumberOfFloors(), 1);
        EXPECT_EQ(fx.zooms, 1);
    }
}

TEST(BraktonJobImport, TheBuildingRegionHoldsAnyNumberOfWalls)
{
    // an outline of some 300 walls, each side of a long rectangle drawn in
    // short pieces
    BraktonJob job;
    // 75 steps of 200 give an outline 15000 long. It has 302 points and so 302 walls: 151 points
    // along the bottom, one at the far top corner and 150 on the way back.
    const int teeth = 75;
    int n = 1;
    QList<QPoint> points;
    for (int t = 0; t < teeth; ++t) {
        points << QPoint(t * 200, 0) << QPoint(t * 200 + 100, 0);
    }
    points << QPoint(teeth * 200, 0) << QPoint(teeth * 200, 3000);
    for (int t = teeth - 1; t >= 0; --t)
        points << QPoint(t * 200 + 100, 3000) << QPoint(t * 200, 3000);
    points.removeLast();
    points << QPoint(0, 3000);
    for (int i = 0; i < points.size(); ++i) {
        // The remainder makes the last wall run back to the first point, so the outline is closed.
        const QPoint a = points.at(i), b = points.at((i + 1) % points.size());
        // The corner points repeat the ends of the wall, so both side lines fall on the wall line
        // itself.
        job.external.append({n++, a, b, 90, a, b, b, a});
    }
    ASSERT_GE(job.external.size(), 150);
    // inside, near the far end of the outline
    job.internal = {lineObject(1000, {14000, 500}, {14000, 2500}, 70, {70, 0})};
    WallImportFixture fx;
    fx.write(fx.file("long.JOB"), job.text());
    fx.dialogs.wallTypes = {"FR90"};
    ScriptedPrompts prompts({mrYes});
    ImportBraktonFile(fx.context, fx.file("long.JOB"));
    EXPECT_EQ(fx.externals(1).size(), job.external.size());
    // The wall at x = 14000 is inside only when the region takes in the far end of the outline. A
    // region built from just the first part of the walls would lose it.
    EXPECT_EQ(fx.internals(1).size(), 1);
}

// Side lines are looked up by wall number and by side, 0 or 2. The rows for wall 7 come twice and
// the first pair wins, while wall 8 stands after the end marker and is not found.
TEST(BraktonJobImport, WallSidesAreFoundByNumberAndLineInsideRegionTakesBothEnds)
{
    const QStringList lines = {"[WALL SIDES START]", "  1 0 0 0 10 0", "  1 2 10 9 0 9", "  7 0 1 1 2 2",
                               "  7 2 3 3 4 4", "  7 0 9 9 9 9", "  7 2 9 9 9 9", "[WALL SIDES END]", "  8 0 1 1 1 1"};
    const TWallSides sides(lines);
    QString s0, s2;
    EXPECT_TRUE(sides.FindWallSides(7, s0, s2));
    EXPECT_EQ(s0, "  7 0 1 1 2 2");
    EXPECT_EQ(s2, "  7 2 3 3 4 4");
    // The strings still hold the rows of wall 7 at this point, so the two checks below show that a
    // failed search clears them.
    EXPECT_FALSE(sides.FindWallSides(8, s0, s2));
    EXPECT_TRUE(s0.isEmpty());
    EXPECT_TRUE(s2.isEmpty());

    const QList<QPoint> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    EXPECT_TRUE(LineInsideRegion({10, 10}, {90, 90}, square));
    // Points on the boundary count as inside: one end is a corner of the square and the other lies
    // on its right-hand side.
    EXPECT_TRUE(LineInsideRegion({0, 0}, {100, 50}, square));
    // One end outside is enough to refuse the line, here x = 110 against a limit of 100.
    EXPECT_FALSE(LineInsideRegion({10, 10}, {110, 90}, square));
    EXPECT_FALSE(LineInsideRegion({-1, 10}, {50, 50}, square));
}

// Feeds altered copies of a good job to the import. The result may be an import or a refusal, but
// the prompts must be known ones, the floors must stay within bounds and the view must be zoomed
// once.
TEST(BraktonJobImport, DamagedFilesAreReadOrRefused)
{
    MutationFuzzer fuzzer({twoBuildings().text()});
    const int runs = MutationFuzzer::iterations(150);
    for (int i = 0; i < runs; ++i) {
        SCOPED_TRACE(i);
        // A fresh fixture for each run, so that the floor count starts from one and nothing
        // carries over from the run before.
        WallImportFixture fx;
        fx.write(fx.file("job.JOB"), fuzzer.next());
        fx.dialogs.wallTypes = {"BV", "FR90"};
        fx.dialogs.references = {"0", "1"};
        ScriptedPrompts prompts;
        ImportBraktonFile(fx.context, fx.file("job.JOB"));
        for (const QString& text : prompts.texts()) {
            // The wall numbers in the missing-sides message vary with the damage. The message for
            // an empty list, less its last character, gives the fixed beginning to compare with.
            EXPECT_TRUE(text == InvalidFileMessage || text == BeamsQuestion || text == LoadBearingQuestion ||
                        text.startsWith(missingSidesMessage({}).chopped(1)))
                << text.toStdString();
        }
        // a floor for each building at most, and a building has a wall
        const qsizetype walls = fx.dialogs.wallListsSeen.isEmpty() ? 0 : fx.dialogs.wallListsSeen.first().size();
        // With the eight walls of the unaltered job the limit is nine floors.
        EXPECT_LE(fx.job.GetNumberOfFloors(), 1 + walls);
        EXPECT_EQ(fx.zooms, 1);
    }
}

} // namespace

// The converter library itself: the house of its own tests (four external
// walls round 4000 x 3000, two internal walls in line) becomes walls on the
// floor.
TEST(BraktonJobImport, TheBqxToXLibraryConvertsABqxFileIntoWalls)
{
    WallImportFixture fx;
    QProcess python;
    // The script writes house.bqx into the fixture's folder, which it gets as its argument. The
    // process must have finished before its exit code is read.
    python.start(QStringLiteral("python3"), {QStringLiteral(BQX_FIXTURE_SCRIPT), fx.dir.path()});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0);
    ASSERT_TRUE(QFile::exists(fx.file("house.bqx")));
    fx.context.Converter = &BqxToXWallFileConverter::instance();
    fx.dialogs.wallTypes = {"FR90"};
    fx.dialogs.buildings = {"1"};
    ScriptedPrompts prompts({mrYes, mrYes, mrYes});
    ImportBraktonFile(fx.context, fx.file("house.bqx"));
    EXPECT_FALSE(prompts.texts().contains(ConversionFailedMessage));
    const auto externals = fx.externals(1);
    ASSERT_EQ(externals.size(), 4);
    // Start points are gathered and looked up without regard to order, so the test does not depend
    // on which wall the converter writes first.
    QList<QPoint> corners;
    for (const auto& w : externals)
        corners.append(w.start);
    for (const QPoint& corner : {QPoint(0, 0), QPoint(4000, 0), QPoint(4000, 3000), QPoint(0, 3000)})
        EXPECT_TRUE(corners.contains(corner)) << corner.x() << "," << corner.y();
    EXPECT_EQ(fx.internals(1).size(), 2);
    EXPECT_TRUE(transferFilesUnder(fx.dir.path()).isEmpty());
}
