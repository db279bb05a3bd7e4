/*
 * Checks the Bearix data classes against files written and read outside C++, and checks the rules
 * in BearixMainRules. Python decodes the toolbar file, and a Pascal program compiled by the
 * fixture reads and writes the group and selection files, so the byte layout is not judged by the
 * C++ code alone. The remaining tests build small record lists in memory and look at numbering,
 * matching, upgrades of unreadable files, scaling, overlap and the answer text. Where four group
 * flags are passed in a row, they run roof, floor, special, Ivarta.
 */
#include "programs/ijoist/BearixDataClass.h"
#include "programs/ijoist/BearixMainRules.h"
#include "programs/ijoist/BearixSystemDataClass.h"

#include "core/files/TKXReadError.h"
#include "core/files/TWriter.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The rectangle follows from the search number, so records can be told apart in a dump: search 2
// gives left 20, top 5, right 28, bottom 40.
TRectangleData spot(int search, int detail, const QString& file, const QString& name = QStringLiteral("n"))
{
    TRectangleData r;
    r.CoOrd = TRect{search * 10, 5, search * 10 + 8, 40};
    r.OrigDepth = 524;
    r.OrigWidth = 692;
    r.SearchNum = static_cast<qint16>(search);
    r.DetailNum = static_cast<qint16>(detail);
    r.DetailName = name;
    r.DXFFile = file;
    return r;
}

// Goes through AddNewRectangleData instead of setting records directly, so a test sees what that
// method stores. The caller supplies the search numbers and must count them up from 1.
void fill(TDetailsData& d, const QList<TRectangleData>& list)
{
    d.Init();
    for (const auto& r : list)
        d.AddNewRectangleData(r.CoOrd, r.OrigDepth, r.OrigWidth, r.SearchNum, r.DetailNum, r.DetailName, r.DXFFile,
                              r.Notes);
}

// Gives an empty string when python3 is not on the path; the process then fails to start and the
// expectations in runPython report it.
QString python()
{
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// Runs the script with args as sys.argv[1] onwards. The checks are EXPECT, since ASSERT needs a
// function returning void; after a failure the caller still gets whatever text arrived. Trimming
// removes the line end that print adds.
QString runPython(const QString& script, const QStringList& args)
{
    QProcess p;
    p.start(python(), QStringList{QStringLiteral("-c"), script} + args);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(BearixSystemData, ThirtyTwoBytesReadByPythonStruct)
{
    TestFolder folder;
    TBearixSystemData s;
    s.Load(folder.path());
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(s.GetToolbarPosX(i) + s.GetToolbarPosY(i), 0);
    // The X values become -150, -50, 50 and 150, so signed storage is tested, and the Y values 1
    // to 4. The Python tuple below shows the file order: the four X values first, then the four Y
    // values.
    for (int i = 1; i <= 4; ++i) {
        s.PutToolbarPosX(i, i * 100 - 250);
        s.PutToolbarPosY(i, i);
    }
    // An index past 4 must be ignored; a write beyond the X values would show up in the tuple as a
    // changed number.
    s.PutToolbarPosX(5, 9); // no fifth toolbar
    ASSERT_TRUE(s.Save(folder.path())) << s.lastError().toStdString();
    // Eight little-endian integers of four bytes each, with no header.
    EXPECT_EQ(folder.read(QStringLiteral("Bearix.sys")).size(), 32);
    EXPECT_EQ(runPython(QStringLiteral("import struct,sys;print(struct.unpack('<8i',open(sys.argv[1],'rb').read()))"),
                        {folder.file(QStringLiteral("Bearix.sys"))}),
              QStringLiteral("(-150, -50, 50, 150, 1, 2, 3, 4)"));
    TBearixSystemData t;
    t.Load(folder.path());
    EXPECT_EQ(t.SystemData, s.SystemData);
    // a short file reads as all zero
    folder.write(QStringLiteral("Bearix.sys"), QByteArray(31, '\x7f'));
    // t still holds the positions of the load before, so a zero here proves that a file one byte
    // short clears old values instead of leaving them.
    t.Load(folder.path());
    EXPECT_EQ(t.GetToolbarPosX(1), 0);
}

// Compiles the Pascal counterpart before each test that uses it, as gtest builds a new fixture per
// test. The compiler is a requirement: without it these tests fail, they are not skipped.
class BearixPascal : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
        ASSERT_FALSE(fpc.isEmpty()) << "the Free Pascal compiler (package fp-compiler) is needed";
        QProcess compile;
        // Program and unit files both go to the temporary folder, so the source tree stays
        // untouched.
        compile.start(fpc, {QStringLiteral("-O1"), QStringLiteral("-FE") + m_dir.path(),
                            QStringLiteral("-FU") + m_dir.path(),
                            QStringLiteral(IJOIST_TESTS_DIR "/pascal/BearixCrossRead.pas")});
        // A failed ASSERT in SetUp keeps gtest from running the test body, so run() is not reached
        // without a compiled program.
        ASSERT_TRUE(compile.waitForFinished(120000));
        ASSERT_EQ(compile.exitCode(), 0) << compile.readAllStandardOutput().toStdString();
        m_program = m_dir.filePath(QStringLiteral("BearixCrossRead"));
    }
    // Unlike runPython this returns the output untrimmed, so the expected texts must include the
    // last line end.
    QString run(const QStringList& args)
    {
        QProcess p;
        p.start(m_program, args);
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // Holds only the compiler's output and is deleted with the fixture; the data files of the
    // tests go to m_folder.
    QTemporaryDir m_dir;
    QString m_program;
    TestFolder m_folder;
};

TEST_F(BearixPascal, GroupFileBothWays)
{
    TDetailsData d;
    fill(d, {spot(1, 12, QStringLiteral("F12.DXF"), QStringLiteral("Rim board end")),
             spot(2, 7, QStringLiteral("F7.png"), QStringLiteral("Blocking"))});
    // Only the floor flag is set, which selects flordata.sys. The dump lists each rectangle as
    // left, top, right, bottom, followed by depth, width, search number and detail number.
    ASSERT_TRUE(d.Save(false, true, false, false, m_folder.path()));
    EXPECT_EQ(run({QStringLiteral("group"), m_folder.file(QStringLiteral("flordata.sys"))}),
              QStringLiteral("count 2\n10 5 18 40 524 692 1 12 Rim board end|F12.DXF|\n"
                             "20 5 28 40 524 692 2 7 Blocking|F7.png|\n"));

    run({QStringLiteral("writegroup"), m_folder.file(QStringLiteral("Roofdata.sys"))});
    TselectRectList rects;
    // One leftover entry is put in beforehand, so the empty list after Load proves that Load
    // clears it.
    rects.push_back(TselectRect{});
    ScriptedPrompts prompts;
    ASSERT_TRUE(d.Load(true, true, false, false, rects, m_folder.path())); // roof takes precedence
    EXPECT_TRUE(rects.empty());
    ASSERT_EQ(d.GetNumRectangles(), 2);
    TRectangleData second = d.records()[1];
    EXPECT_EQ(second.CoOrd, (TRect{200, 20, 300, 90}));
    // The Pascal side writes 70000, which does not fit a qint16; the low 16 bits remain, giving
    // 4464.
    EXPECT_EQ(second.OrigDepth, static_cast<qint16>(70000 - 65536)); // narrowed to 16 bits
    EXPECT_EQ(second.DetailNum, -3);
    EXPECT_EQ(second.DetailName, QStringLiteral("Joist hanger"));
    EXPECT_EQ(second.DXFFile, QStringLiteral("F13.png"));
    EXPECT_EQ(second.Notes, QStringLiteral("note"));
    // Both flags passed to Load are kept, although with roof and floor set together only the roof
    // file is read.
    EXPECT_TRUE(d.GetRoofPict());
    EXPECT_TRUE(d.GetFloorPict());
    // A load that succeeds must not put any message before the user.
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(BearixPascal, SelectionFileBothWaysWithTheFlagRules)
{
    TSelectedData s;
    s.AddConnection(QStringLiteral("R3.DXF"), QStringLiteral("over the wall"), true, false, false, false);
    // Floor and Ivarta are set here. The dump prints the flags in the file's order, which differs
    // from the argument order: roof 0, Ivarta 1, floor 1, special 0 gives 0110.
    s.AddConnection(QStringLiteral("I1.DXF"), QString(), false, true, false, true);
    ASSERT_TRUE(s.Save(m_folder.path(), QStringLiteral("Job 1")));
    // Roof_, Ivarta, Floor, Special
    EXPECT_EQ(run({QStringLiteral("wpz"), m_folder.file(QStringLiteral("Job 1.WPZ"))}),
              QStringLiteral("count 2\nR3.DXF|over the wall|1000\nI1.DXF||0110\n"));

    run({QStringLiteral("writewpz"), m_folder.file(QStringLiteral("J.WPZ"))});
    // Load normalises the flags as it reads, so the records below differ from what the Pascal
    // program wrote.
    ASSERT_TRUE(s.Load(m_folder.path(), QStringLiteral("J"), m_folder.path()));
    ASSERT_EQ(s.count(), 2);
    // no flag of roof, floor, special: the name's first letter decides; Ivarta kept
    EXPECT_EQ(s.records()[0], (TSelectedRecord{"R3.DXF", "over the wall", true, false, false, true}));
    // floor and special: floor stays
    EXPECT_EQ(s.records()[1], (TSelectedRecord{"F12.DXF", "", false, true, false, false}));
}

// After Normalise at most one of roof, floor and special is set. A single roof or floor flag wins
// over special; with both or none of the three, the first letter decides, R or r for roof and
// anything else, even an empty name, for floor.
TEST(BearixSelected, FlagNormalisationTable)
{
    struct Case {
        const char* name;
        bool roof, floor, special;
        bool wantRoof, wantFloor;
    };
    // Each row gives the name, the roof, floor and special flags going in, and the roof and floor
    // flags wanted. For example R1 with all three set becomes roof by its letter, while x with the
    // same flags becomes floor.
    const Case cases[] = {
        {"r1.dxf", false, false, false, true, false}, {"F1.DXF", false, false, false, false, true},
        {"", false, false, false, false, true},        {"R1", true, true, true, true, false},
        {"x", true, true, true, false, true},          {"F", true, true, false, false, true},
        {"R", true, false, true, true, false},         {"F", false, true, true, false, true},
        {"R", false, false, true, false, false},       {"R", false, true, false, false, true},
    };
    for (const Case& c : cases) {
        // Ivarta goes in as true in every row, so the last check shows that it takes no part in
        // the rules.
        TSelectedRecord r{c.name, "", c.roof, c.floor, c.special, true};
        TSelectedData::Normalise(r);
        EXPECT_EQ(r.Roof_, c.wantRoof) << c.name << c.roof << c.floor << c.special;
        EXPECT_EQ(r.Floor, c.wantFloor) << c.name << c.roof << c.floor << c.special;
        // Special survives only when it came in alone; next to a roof or floor flag it is dropped.
        const bool specialOnly = !c.roof && !c.floor && c.special;
        EXPECT_EQ(r.Special, specialOnly) << c.name;
        EXPECT_TRUE(r.Ivarta);
    }
}

// Adding and finding compare names with case, removing does not. Code that mixes these methods
// must not assume one common match.
TEST(BearixSelected, CaseRulesOfFindAddRemove)
{
    TSelectedData s;
    s.AddConnection(QStringLiteral("F12.DXF"), QStringLiteral("a"), false, true, false, false);
    // Adding a name again under the same flags replaces its note instead of adding a second
    // record.
    s.AddConnection(QStringLiteral("F12.DXF"), QStringLiteral("b"), false, true, false, false); // same record
    EXPECT_EQ(s.count(), 1);
    EXPECT_EQ(s.records()[0].Notes, QStringLiteral("b"));
    s.AddConnection(QStringLiteral("f12.dxf"), QStringLiteral("c"), false, true, false, false); // case counts
    EXPECT_EQ(s.count(), 2);

    EXPECT_TRUE(s.FindDetail(QStringLiteral("F12.DXF"), false, true, false, false));
    // GetNote reads the record that the last successful FindDetail made current, so the find has
    // to come first.
    EXPECT_EQ(s.GetNote(), QStringLiteral("b"));
    EXPECT_FALSE(s.FindDetail(QStringLiteral("F12.dxf"), false, true, false, false));
    // The request names roof, special and Ivarta while the record is floor only; one flag in
    // common would be needed for a hit.
    EXPECT_FALSE(s.FindDetail(QStringLiteral("F12.DXF"), true, false, true, true)); // no shared group

    // Both records match when case is ignored, yet only the first goes, leaving note c. The floor
    // flag passed differs from the record's, so it plays no part.
    s.RemoveConnection(QStringLiteral("F12.dXf"), false, false, false, false); // case ignored, roof flag must match
    ASSERT_EQ(s.count(), 1);
    EXPECT_EQ(s.records()[0].Notes, QStringLiteral("c"));
    s.RemoveConnection(QStringLiteral("F12.DXF"), true, false, false, false); // roof flag differs
    EXPECT_EQ(s.count(), 1);

    // the group's own record goes, not the first of that name
    TSelectedData g;
    // One file name may stand in two groups as two records, so a name alone does not identify a
    // record.
    g.AddConnection(QStringLiteral("X.DXF"), QStringLiteral("roof"), true, false, false, false);
    g.AddConnection(QStringLiteral("X.DXF"), QStringLiteral("floor"), false, true, false, false);
    g.DeleteRecordOfGroup(QStringLiteral("X.DXF"), false, true, false, false);
    ASSERT_EQ(g.count(), 1);
    EXPECT_EQ(g.records()[0].Notes, QStringLiteral("roof"));
}

// Search numbers must stay equal to the position plus one. Removing 2 from abcd leaves acd
// numbered 1 to 3, and the appended e takes 4. The loop covers first, middle and last, as the
// shift differs in each.
TEST(BearixDetails, RemoveRenumbersAndAppendFollows)
{
    for (int removed = 1; removed <= 4; ++removed) {
        TDetailsData d;
        fill(d, {spot(1, 5, "a"), spot(2, 6, "b"), spot(3, 7, "c"), spot(4, 8, "d")});
        d.RemoveRectangleData(removed);
        ASSERT_EQ(d.GetNumRectangles(), 3);
        QString names;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(d.records()[i].SearchNum, i + 1) << removed;
            names += d.records()[i].DXFFile;
        }
        EXPECT_EQ(names, QString("abcd").remove(removed - 1, 1));
        d.AddNewRectangleData(TRect{}, 1, 1, d.GetNumRectangles() + 1, 9, "e", "e", "");
        EXPECT_EQ(d.records().last().SearchNum, 4);
        // The last two names must be the old last one and e, which shows that the append overwrote
        // nothing.
        EXPECT_EQ(d.records()[2].DXFFile + d.records()[3].DXFFile, names.right(1) + "e");
    }
}

TEST(BearixDetails, NumbersTwinsAndIds)
{
    TestFolder folder;
    QDir(folder.path()).mkdir(QStringLiteral("DXF"));
    // Only F26 gets a WMF file; the other details have no such twin on disk.
    folder.write(QStringLiteral("DXF/F26.WMF"), "x");
    TDetailsData d;
    fill(d, {spot(1, 12, "F26.DXF"), spot(2, 3, "F8.DXF"), spot(3, 12, "F9.png"), spot(4, 7, "F26.png")});
    QStringList list;
    d.BuildListOfDetailNum(list);
    // Detail number 12 occurs twice and is listed once. The order is by value: sorted as text, 12
    // would come before 3.
    EXPECT_EQ(list, (QStringList{"3", "7", "12"}));
    TDetailsData empty;
    empty.Init();
    QStringList none;
    empty.BuildListOfDetailNum(none);
    EXPECT_TRUE(none.isEmpty());

    // SetSearchNum makes a record current, and GetDXFFile answers for that record. With true it
    // gives the WMF name if that file exists in the DXF subfolder, otherwise the stored name.
    ASSERT_TRUE(d.SetSearchNum(1));
    EXPECT_EQ(d.GetDXFFile(true, folder.path()), QStringLiteral("F26.WMF"));
    EXPECT_EQ(d.GetDXFFile(false, folder.path()), QStringLiteral("F26.DXF"));
    ASSERT_TRUE(d.SetSearchNum(2));
    EXPECT_EQ(d.GetDXFFile(true, folder.path()), QStringLiteral("F8.DXF")); // no twin
    // There are four records, so 5 is out of range and is reported as false.
    EXPECT_FALSE(d.SetSearchNum(5));

    // The question is whether a different file already uses the number. Number 12 is also held by
    // F9.png, so it is taken; number 3 belongs to F8.DXF itself and is free for that file but not
    // for a new one.
    EXPECT_TRUE(d.DoesIDExists(12, "F26.DXF"));  // also F9.png's
    EXPECT_FALSE(d.DoesIDExists(3, "F8.DXF"));   // only its own
    EXPECT_TRUE(d.DoesIDExists(3, "new.DXF"));
    // The lookup by file name respects case.
    EXPECT_FALSE(d.SetDXFFile("f8.dxf"));
    EXPECT_TRUE(d.SetDXFFile("F8.DXF"));
    EXPECT_EQ(d.GetDetailNum(), 3);
}

TEST(BearixDetails, EmptyGroupFileAndMissingFile)
{
    TestFolder folder;
    TDetailsData d;
    d.Init();
    ASSERT_TRUE(d.Save(false, false, true, false, folder.path()));
    QByteArray expect;
    {
        TWriter w(&expect);
        // An empty group is still written as a full stream: the integer 1, then the record count,
        // here 0.
        w.WriteInteger(1);
        w.WriteInteger(0);
    }
    EXPECT_EQ(folder.read("specialdata.sys"), expect);
    TselectRectList rects;
    EXPECT_TRUE(d.Load(false, false, true, false, rects, folder.path()));
    EXPECT_EQ(d.GetNumRectangles(), 0);
    // A missing file is not an error: Load succeeds with no records.
    EXPECT_TRUE(d.Load(false, false, false, true, rects, folder.path())); // no IvartaData.sys
    EXPECT_EQ(d.GetNumRectangles(), 0);
}

// A file in the earlier layout goes through the upgrade once; one still
// unreadable gives an empty group, a message naming it, and is not saved over.
TEST(BearixUpgrade, OnceThenEmptyWithAMessage)
{
    TestFolder folder;
    const QByteArray old(1568, 'x');
    folder.write("Roofdata.sys", old);
    folder.write("J.WPZ", old);
    int groupCalls = 0;
    int selectedCalls = 0;
    QString seenJob;
    // This hook reports success without changing the file. A single call shows that Load retries
    // once after an upgrade and then gives up instead of looping.
    BearixUpgrades::setGroupUpgrade([&](const QString& f) {
        ++groupCalls;
        EXPECT_EQ(f, folder.path());
        return true; // claims success, the file stays unreadable
    });
    BearixUpgrades::setSelectedUpgrade([&](const QString&, const QString& job) {
        ++selectedCalls;
        seenJob = job;
        return true;
    });
    ScriptedPrompts prompts;
    TDetailsData d;
    d.Init();
    TselectRectList rects;
    EXPECT_FALSE(d.Load(true, false, false, false, rects, folder.path()));
    EXPECT_EQ(groupCalls, 1);
    EXPECT_EQ(d.GetNumRectangles(), 0);
    // Only the message about the unreadable file appears, because the hook did not report a
    // failure.
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains(folder.file("Roofdata.sys"))) << prompts.texts().first().toStdString();
    // After a failed load the object is empty, and saving it would wipe out the user's file; Save
    // must refuse and the old bytes must remain.
    EXPECT_FALSE(d.Save(true, false, false, false, folder.path()));
    EXPECT_EQ(folder.read("Roofdata.sys"), old);

    TSelectedData s;
    EXPECT_FALSE(s.Load(folder.path(), "J", folder.path()));
    EXPECT_EQ(selectedCalls, 1);
    EXPECT_EQ(seenJob, QStringLiteral("J"));
    EXPECT_EQ(s.count(), 0);
    EXPECT_FALSE(s.Save(folder.path(), "J"));
    EXPECT_EQ(folder.read("J.WPZ"), old);

    // an upgrade that rewrites the file: read again and taken
    TDetailsData good;
    fill(good, {spot(1, 4, "R4.DXF")});
    const QByteArray current = good.Encode();
    BearixUpgrades::setGroupUpgrade([&](const QString& f) {
        // The file name is appended directly, so the folder handed to the hook has to end in a
        // separator.
        QFile file(f + "Roofdata.sys");
        return file.open(QIODevice::WriteOnly) && file.write(current) == current.size();
    });
    // The same object that was refused before loads normally once the hook has rewritten the file,
    // so an earlier failure does not block a later load.
    EXPECT_TRUE(d.Load(true, false, false, false, rects, folder.path()));
    EXPECT_EQ(d.records(), good.records());

    // the default hook says the upgrade failed, in the converters' words
    BearixUpgrades::setGroupUpgrade(nullptr);
    BearixUpgrades::setSelectedUpgrade(nullptr);
    folder.write("Roofdata.sys", old);
    ScriptedPrompts second;
    EXPECT_FALSE(d.Load(true, false, false, false, rects, folder.path()));
    // The failed load gives two messages, the failed upgrade first. The selection load below adds
    // to the same list, so its first message has index 2.
    ASSERT_EQ(second.texts().size(), 2);
    EXPECT_EQ(second.texts()[0], QStringLiteral("Error updating Bearix Data files. Contact Vantree Timber"));
    EXPECT_FALSE(s.Load(folder.path(), "J", folder.path()));
    EXPECT_EQ(second.texts()[2], QStringLiteral("Error updating Bearix user data files. Contact Vantree Timber"));
}

// Damaged streams: cut at every length, or with a count beyond the data,
// never crash and never load part of a file.
TEST(BearixUpgrade, CutStreamsAreRefusedWhole)
{
    TDetailsData d;
    fill(d, {spot(1, 4, "R4.DXF"), spot(2, 5, "R5.DXF")});
    const QByteArray full = d.Encode();
    // Starts at length 0, so an empty stream is refused as well; the complete stream is the first
    // length that decodes.
    for (int n = 0; n < full.size(); ++n)
        EXPECT_THROW(TDetailsData::Decode(full.left(n)), TKXReadError) << n;
    EXPECT_EQ(TDetailsData::Decode(full), d.records());
    // One byte too many is refused too: a stream must be used up exactly.
    EXPECT_THROW(TDetailsData::Decode(full + '\0'), TKXReadError);
    QByteArray huge;
    {
        TWriter w(&huge);
        w.WriteInteger(1);
        // A count of two thousand million with no records behind it must end in the normal read
        // error, not in a failed allocation.
        w.WriteInteger(2000000000);
    }
    EXPECT_THROW(TSelectedData::Decode(huge), TKXReadError);
}

// The arguments are the shown depth and width, then the original depth and width. Vertical edges
// scale by the width ratio and horizontal ones by the depth ratio.
TEST(BearixRules, ScaleRectangleHalvesToEven)
{
    // 1/2 -> 0, 3/2 -> 2, 5/2 -> 2, 7/2 -> 4; heights scale apart from widths
    EXPECT_EQ(BearixMainRules::ScaleRectangle(100, 1, 100, 2, TRect{1, 10, 3, 20}), (TRect{0, 10, 2, 20}));
    // At half size 5 becomes 2.5 and goes to 2, 7 becomes 3.5 and goes to 4, and 9 becomes 4.5 and
    // goes to 4.
    EXPECT_EQ(BearixMainRules::ScaleRectangle(1, 1, 2, 2, TRect{5, 7, 7, 9}), (TRect{2, 4, 4, 4}));
    // Again half size: 51 gives 25.5 and rises to 26, while 201 gives 100.5 and falls to 100.
    EXPECT_EQ(BearixMainRules::ScaleRectangle(262, 346, 524, 692, TRect{100, 51, 201, 100}), (TRect{50, 26, 100, 50}));
    EXPECT_EQ(BearixMainRules::ScaleRectangle(524, 692, 524, 692, TRect{3, 4, 5, 6}), (TRect{3, 4, 5, 6}));
}

// Edges belong to the rectangle, so sharing the line at 20 counts as overlap and starting at 21
// does not. The plus sign needs its own row, because neither rectangle has a corner inside the
// other.
TEST(BearixRules, RectanglesOverlapEdgesAndCrossing)
{
    const TRect a{10, 10, 20, 20};
    struct Case {
        TRect b;
        bool overlap;
    };
    const Case cases[] = {
        {{20, 10, 30, 20}, true},  // shares the right edge
        {{10, 20, 20, 30}, true},  // shares the bottom edge
        {{20, 20, 25, 25}, true},  // touches a corner
        {{21, 10, 30, 20}, false}, // one pixel apart
        {{14, 0, 16, 30}, true},   // crossing like a plus sign
        {{12, 12, 18, 18}, true},  // inside
        {{0, 0, 40, 40}, true},    // around
        {{0, 30, 40, 40}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BearixMainRules::RectanglesOverlap(a, c.b), c.overlap) << c.b.Left << "," << c.b.Top;
        // The order of the two rectangles must not change the answer.
        EXPECT_EQ(BearixMainRules::RectanglesOverlap(c.b, a), c.overlap);
    }
}

TEST(BearixRules, LinkMessagesAndTheProgramAtClose)
{
    using namespace BearixMainRules;
    auto none = CheckLinks(false, 0, "", false);
    EXPECT_TRUE(none.Refused);
    EXPECT_EQ(none.Message, QStringLiteral("This program must be run from the  program."));
    auto busy = CheckLinks(true, 5, "veltrum.exe", false);
    // The message shows the caller's name in capitals and without its extension.
    EXPECT_EQ(busy.Message, QStringLiteral("\"VELTRUM\" is already running."));
    EXPECT_FALSE(CheckLinks(true, 1, "LUMORA.EXE", false).Refused);
    EXPECT_FALSE(CheckLinks(true, 3, "LUMORA.EXE", false).Refused);
    // In exchange mode a start is accepted with a number and an empty name that would not pass as
    // a normal link.
    auto exchange = CheckLinks(true, 5, "", true);
    EXPECT_FALSE(exchange.Refused);
    EXPECT_TRUE(exchange.ExchangeMode);

    // With 3 the known caller itself is returned in capitals and an unknown one gives an empty
    // name. With 1 the result is the takeoff program, and a true last argument gives no program at
    // all.
    EXPECT_EQ(ProgramAtClose(3, "veltrum.exe", false), QStringLiteral("VELTRUM.EXE"));
    EXPECT_EQ(ProgramAtClose(3, "Lumora.exe", false), QStringLiteral("LUMORA.EXE"));
    EXPECT_EQ(ProgramAtClose(3, "other.exe", false), QString());
    EXPECT_EQ(ProgramAtClose(1, "LUMORA.EXE", false), QStringLiteral("LUMORATAKEOFF.EXE"));
    EXPECT_EQ(ProgramAtClose(1, "LUMORA.EXE", true), QString());
    EXPECT_EQ(ProgramAtClose(3, "LUMORA.EXE", true), QString());
    EXPECT_EQ(ProgramAtClose(0, "", false), QString());
}

// Entries are numbered in the order of selection. An empty selection still writes the key 1 with
// no value.
TEST(BearixRules, AnswerInSelectionOrderWithoutForgedKeys)
{
    TSelectedData s;
    EXPECT_EQ(BearixMainRules::AnswerText(s), QByteArray("[Selected]\r\n1=\r\n"));
    s.AddConnection("F8.DXF", "", false, true, false, false);
    // Written out as it is, this name would break its line and bring in a key of its own. The
    // whole entry is left out and uses no number, so R1.DXF becomes 2.
    s.AddConnection("bad\r\n2=../../etc/passwd", "", false, true, false, false);
    s.AddConnection("R1.DXF", "", true, false, false, false);
    EXPECT_EQ(BearixMainRules::AnswerText(s), QByteArray("[Selected]\r\n1=F8.DXF\r\n2=R1.DXF\r\n"));
}
