/*
 * Checks the import of MiTeK frame files, from single numbers and records up to whole houses.
 * Records are built as text by atmFile, read either directly by ReadWallRecords or through the
 * import, and the result is compared in whole millimetres. The import joins external walls at
 * their corners, moves veneer lines out where asked and then shifts the whole plan onto the job's
 * smallest corner, so expected coordinates combine all three steps.
 */
#include "takeoff/editor/MiTeKJobImport.h"

#include "takeoff/editor/tests/WallImportFixture.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/ScriptedPrompts.h"

using namespace MiTeKJobImport;

namespace {

// One wall record of the file's field table: points in metres as the
// file writes them, words 10 to 23 unread, 24 frame thickness, 25 kind.
struct Rec {
    // A to B is one face of the wall and C to D the other. Values stay as text so that a test
    // decides the exact digits in the file.
    const char* ax; const char* ay; const char* bx; const char* by;
    const char* cx; const char* cy; const char* dx; const char* dy;
    const char* thickness;
    // 0 for an external wall and 1 for an internal one.
    int kind;
};

// Writes records numbered from 1 unless numbers gives others; a record beyond the end of that list
// takes its position plus one.
QByteArray atmFile(const QList<Rec>& recs, const QList<int>& numbers = {})
{
    QByteArray out = "MITEK FRAME FILE\r\nUNITS M\r\n";
    for (int i = 0; i < recs.size(); ++i) {
        const Rec& r = recs.at(i);
        const int n = i < numbers.size() ? numbers.at(i) : i + 1;
        out += "WALL" + QByteArray::number(n);
        // The name is word 1 and the eight coordinates are words 2 to 9, so the fillers start at
        // 10.
        for (const char* w : {r.ax, r.ay, r.bx, r.by, r.cx, r.cy, r.dx, r.dy})
            out += QByteArray(" ") + w;
        for (int filler = 10; filler <= 23; ++filler)
            out += " 0";
        out += QByteArray(" ") + r.thickness + " " + QByteArray::number(r.kind) + "\r\n";
    }
    out += "END\r\n";
    return out;
}

// A 6 x 4 m building whose walls butt at the corners: each corner is met
// through the opposite faces only (the inner corner points), a zero-length
// external record, and an internal wall of 70 across the middle.
QList<Rec> butted()
{
    // The first two walls have no point in common on their outer faces, (6, 0) and (6, 0.09), but
    // their inner faces meet at (5.91, 0.09). The joining has to work from that shared point.
    return {
        {"0", "0", "6", "0", "0.09", "0.09", "5.91", "0.09", "0.09", 0},
        {"6", "0.09", "6", "3.91", "5.91", "0.09", "5.91", "3.91", "0.09", 0},
        {"2", "2", "2", "2", "2", "2", "2", "2", "0.09", 0},
        {"6", "4", "0", "4", "5.91", "3.91", "0.09", "3.91", "0.09", 0},
        {"0", "3.91", "0", "0.09", "0.09", "3.91", "0.09", "0.09", "0.09", 0},
        {"3", "0.09", "3", "3.91", "3.07", "0.09", "3.07", "3.91", "0.07", 1},
    };
}

TEST(MiTeKJobImport, MetresBecomeWholeMillimetres)
{
    struct Case {
        const char* text;
        int mm;
    };
    // Halves round away from zero: 1.2345 m is 1234.5 mm and gives 1235, and the negative gives
    // -1235. Text that is not a plain decimal number, the exponent form included, gives 0.
    const Case cases[] = {{"1.2345", 1235}, {"-1.2345", -1235}, {"0.0904", 90}, {"0.0905", 91},
                          {"12", 12000},    {"abc", 0},         {"", 0},        {"1e3", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MetresToMillimetres(c.text), c.mm);
    }
}

TEST(MiTeKJobImport, RecordsRunFromWall1WithoutGaps)
{
    const Rec r = {"0", "0", "1.2345", "0", "0", "0.09", "1.2345", "0.09", "0.09", 0};
    struct Case {
        const char* name;
        QList<int> numbers;
        int read;
    };
    // The reader looks for WALL1, then WALL2 and so on, and stops at the first line that does not
    // match. With 1, 1, 2 it therefore stops at the second record, where it wants WALL2.
    const QList<Case> cases = {
        {"in order", {1, 2, 3}, 3},
        {"a gap after the second", {1, 2, 4}, 2},
        {"no first record", {2, 3, 4}, 0},
        {"a repeated number", {1, 1, 2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList lines = QString::fromLatin1(atmFile({r, r, r}, c.numbers)).split("\r\n");
        const QList<TMiTeKWall> walls = ReadWallRecords(lines);
        ASSERT_EQ(walls.size(), c.read);
        if (!walls.isEmpty()) {
            EXPECT_EQ(walls.first().B, QPoint(1235, 0));
            EXPECT_EQ(walls.first().D, QPoint(1235, 90));
            EXPECT_EQ(walls.first().FrameThickness, 90);
        }
    }
    // a line without the next number ends the records
    QStringList lines = QString::fromLatin1(atmFile({r, r, r})).split("\r\n");
    // Two header lines come first, so index 3 is the place between WALL1 and WALL2.
    lines.insert(3, "NOTE");
    EXPECT_EQ(ReadWallRecords(lines).size(), 1);
}

TEST(MiTeKJobImport, WallsMeetingThroughTheirOppositeFacesAreJoinedAndPlacedOnTheJobsCorner)
{
    WallImportFixture fx;
    // Occupies floor 1, so the house goes to floor 2.
    fx.job.GetConstructData().AddConstructData({0, 0}, {100, 0}, fx.job.LastMark, 1, &fx.job);
    // The smallest corner, (-1000, 500), is where the outline has to end up.
    fx.job.PutExtentXY_(20000, 20000, -1000, 500);
    fx.write(fx.file("house.ATM"), atmFile(butted()));
    fx.dialogs.fileToChoose = fx.file("house.ATM");
    // the first wall a veneer wall drawn on its frame, the rest single skins
    fx.dialogs.wallTypes = {"BV,", "FR90"};
    ScriptedPrompts prompts;

    MiTeKJob1Click(fx.context);

    EXPECT_EQ(fx.dialogs.lastFilter, "MiTek Jobs (*.ATM) |*.ATM");
    EXPECT_EQ(fx.dialogs.lastDefaultExt, ".ATM");
    ASSERT_EQ(fx.dialogs.wallListsSeen.size(), 1);
    // The dialog gets the external lines as drawn, before any joining, so the second wall still
    // starts at y = 90. The zero-length record and the internal wall are not in the list.
    EXPECT_EQ(fx.dialogs.wallListsSeen.first(),
              QStringList({"1 0 0 6000 0 90", "1 6000 90 6000 3910 90", "1 6000 4000 0 4000 90",
                           "1 0 3910 0 90 90"}));
    EXPECT_TRUE(fx.dialogs.lastFromBraktonFile);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
    EXPECT_EQ(fx.context.CurrFloor, 2);
    EXPECT_EQ(fx.zooms, 1);

    // outline before the move: (0,-150) (6000,-150) (6000,4000) (0,4000);
    // moved by (-1000, 650) onto the job's smallest point (-1000, 500)
    const auto walls = fx.externals(2);
    ASSERT_EQ(walls.size(), 4);
    const QList<QPair<QPoint, QPoint>> expected = {{{-1000, 500}, {5000, 500}},
                                                   {{5000, 500}, {5000, 4650}},
                                                   {{5000, 4650}, {-1000, 4650}},
                                                   {{-1000, 4650}, {-1000, 500}}};
    const QStringList orientations = {"L", "L", "R", "R"};
    // Each wall now ends where the next one starts. The second wall, drawn from (6000, 90), was
    // stretched to the moved line of the first at (6000, -150) and then shifted to (5000, 500).
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(walls.at(i).start, expected.at(i).first);
        EXPECT_EQ(walls.at(i).end, expected.at(i).second);
        EXPECT_EQ(walls.at(i).orientation, orientations.at(i));
        // The dialog answered with a comma after BV, and the stored type is without it. The second
        // answer serves all the remaining walls.
        EXPECT_EQ(walls.at(i).type, i == 0 ? "BV" : "FR90");
    }
    const auto inner = fx.internals(2);
    ASSERT_EQ(inner.size(), 1);
    // The internal wall is only shifted, not stretched: (3000, 90) plus (-1000, 650) is (2000,
    // 740).
    EXPECT_EQ(inner.first().start, QPoint(2000, 740));
    EXPECT_EQ(inner.first().end, QPoint(2000, 4560));
    EXPECT_EQ(inner.first().type, "IW70");
    EXPECT_EQ(inner.first().orientation, "R");
}

TEST(MiTeKJobImport, ALineShownAsTheOutsideOfTheBuildingStaysWhereItIs)
{
    WallImportFixture fx;
    fx.write(fx.file("house.ATM"), atmFile(butted()));
    fx.dialogs.wallTypes = {"BV"};
    // One reference for each of the four walls. With 1 a veneer line is not moved out by 150, so
    // the joined corners stay on the drawn outer faces.
    fx.dialogs.references = {"1", "1", "1", "1"};
    ScriptedPrompts prompts;
    ASSERT_TRUE(ImportMiTeKFile(fx.context, fx.file("house.ATM")));
    const auto walls = fx.externals(1);
    ASSERT_EQ(walls.size(), 4);
    EXPECT_EQ(walls.at(0).start, QPoint(0, 0));
    EXPECT_EQ(walls.at(0).end, QPoint(6000, 0));
    EXPECT_EQ(walls.at(2).start, QPoint(6000, 4000));
}

TEST(MiTeKJobImport, FilesWithoutExternalWallsAndCancelsImportNothing)
{
    struct Case {
        const char* name;
        QByteArray file;
        bool cancel;
        bool chooseFile;
        bool invalidMessage;
        int zooms;
    };
    // The zero byte at the start of the third file is why its length, 11, is given. Only the
    // cancelled file dialog leaves the view unzoomed, as the import itself is then never reached.
    const QList<Case> cases = {
        {"internal walls only", atmFile({butted().last()}), false, true, true, 1},
        {"no first record", atmFile(butted(), {2, 3, 4, 5, 6, 7}), false, true, true, 1},
        {"not a MiTek file", QByteArray("\x00\xff garbage\n", 11), false, true, true, 1},
        {"define walls cancelled", atmFile(butted()), true, true, false, 1},
        {"file dialog cancelled", atmFile(butted()), false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallImportFixture fx;
        fx.write(fx.file("job.ATM"), c.file);
        // An empty name stands for a cancelled file dialog.
        fx.dialogs.fileToChoose = c.chooseFile ? fx.file("job.ATM") : QString();
        fx.dialogs.cancelDefineWalls = c.cancel;
        fx.dialogs.wallTypes = {"FR90"};
        ScriptedPrompts prompts;
        MiTeKJob1Click(fx.context);
        EXPECT_TRUE(fx.externals(1).isEmpty());
        EXPECT_TRUE(fx.internals(1).isEmpty());
        EXPECT_EQ(fx.job.GetNumberOfFloors(), 1);
        EXPECT_EQ(prompts.texts().contains(InvalidFileMessage), c.invalidMessage);
        EXPECT_EQ(prompts.texts().size(), c.invalidMessage ? 1 : 0);
        EXPECT_EQ(fx.zooms, c.zooms);
    }
}

// Without the dialogs the import reports that they are missing and stops. It still returns true,
// because the result speaks only for the file, which is valid.
TEST(MiTeKJobImport, WithoutTheDialogsNothingIsImported)
{
    WallImportFixture fx;
    fx.write(fx.file("house.ATM"), atmFile(butted()));
    fx.context.Dialogs = nullptr;
    ScriptedPrompts prompts;
    EXPECT_TRUE(ImportMiTeKFile(fx.context, fx.file("house.ATM")));
    EXPECT_TRUE(fx.externals(1).isEmpty());
    EXPECT_EQ(prompts.texts(), QStringList({PlanImportServices::DialogsMissingMessage}));
}

TEST(MiTeKJobImport, DamagedFilesAreReadOrRefused)
{
    // Two starting files: the whole house, and one external wall with one internal wall, whose
    // outline cannot close.
    MutationFuzzer fuzzer({atmFile(butted()), atmFile({butted().first(), butted().last()})});
    const int runs = MutationFuzzer::iterations(150);
    for (int i = 0; i < runs; ++i) {
        SCOPED_TRACE(i);
        WallImportFixture fx;
        fx.write(fx.file("job.ATM"), fuzzer.next());
        fx.dialogs.wallTypes = {"BV", "FR90"};
        fx.dialogs.references = {"0", "1"};
        ScriptedPrompts prompts;
        const bool valid = ImportMiTeKFile(fx.context, fx.file("job.ATM"));
        // The return value and the prompts must agree: silence for a valid file and exactly one
        // message for a refused one.
        EXPECT_EQ(prompts.texts(), valid ? QStringList() : QStringList({InvalidFileMessage}));
        // A file holds one building, so at most one floor is added to the one the job starts with.
        EXPECT_LE(fx.job.GetNumberOfFloors(), 2);
        EXPECT_EQ(fx.zooms, 1);
    }
}

} // namespace
