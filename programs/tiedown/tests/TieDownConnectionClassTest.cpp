/*
 * Checks the tie-down catalogue from its code sort through its binary file format to its force
 * search. The helpers build catalogues through the public setters, and most of the file tests
 * share one sample whose codes are out of order in memory. That sample is written, read back
 * sorted, compared with a second build in sorted order, and cut or altered to exercise the reader.
 * Where its compiler is installed, a Free Pascal program serves as a second reader and writer of
 * the same format.
 */
#include "programs/tiedown/TieDownConnectionClass.h"

#include "core/files/TKXWriter.h"
#include "testsupport/FullDisk.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace TiedownConstants;
using namespace TieDownConnectionClass;

namespace {

// The six values stand in TJointGroup order: add hands value j to TJointGroup(j), so JD5 reads the
// fifth.
TUpLiftCapacity row(const QString& fixing, std::array<double, 6> values)
{
    TUpLiftCapacity c;
    c.FixingDetails = fixing;
    c.TieDownValues = values;
    return c;
}

void add(TTieDowns& t, TTiedownLocations l, const QString& name, const QString& code, const QString& picture,
         const QList<TUpLiftCapacity>& rows)
{
    // The old count is the index of the new connection. The count has to grow first, because the
    // setters ignore a position that is not in the list.
    const int p = t.GetNumberTieDowns(l);
    t.PutNumberTieDowns(l, p + 1);
    t.PutTieDownName(l, p, name);
    t.PutTieDownNotes(l, p, name + QStringLiteral(" notes"));
    t.PutPicture(l, p, picture);
    t.PutCode(l, p, code);
    // Takes the number of rows, while GetNumberOfConnections answers the index of the last row:
    // two rows are put as 2 and read back as 1, and none reads back as -1.
    t.PutNumberOfConnections(l, p, int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        t.PutFixingDetails(l, p, rows.at(r).FixingDetails, r);
        for (int j = 0; j < JointGroupCount; ++j)
            t.PutTieDownCapacity(l, p, rows.at(r).TieDownValues[std::size_t(j)], TJointGroup(j), r);
    }
}

// The Free Pascal reader and writer, built once for the run.
QString pascalTool()
{
    static QString tool;
    static bool tried = false;
    if (tried)
        return tool;
    // Set before the attempt, so that a missing compiler or a failed build is not tried again on
    // the next call.
    tried = true;
    const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
    if (fpc.isEmpty())
        return tool;
    // Static, because the directory is deleted with its object and the compiled program has to
    // outlive this call.
    static QTemporaryDir dir;
    QProcess compile;
    compile.start(fpc, {QStringLiteral("-v0"), QStringLiteral("-FE") + dir.path(), QStringLiteral("-FU") + dir.path(),
                        QStringLiteral(LUMORA_SOURCE_DIR "/programs/tiedown/tests/pascal/TiedownsDta.pas")});
    if (compile.waitForFinished(120000) && compile.exitCode() == 0)
        tool = dir.path() + QStringLiteral("/TiedownsDta");
    else
        ADD_FAILURE() << compile.readAllStandardOutput().toStdString();
    return tool;
}

// Mode "read" prints the values of a file and "write" creates one. A timeout or nonzero exit code
// is recorded as a test failure, yet the lines are still returned.
QStringList runPascal(const QString& mode, const QString& file)
{
    QProcess run;
    run.start(pascalTool(), {mode, file});
    EXPECT_TRUE(run.waitForFinished(30000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    QStringList lines = QString::fromUtf8(run.readAllStandardOutput()).split(u'\n');
    // Output ending in a newline splits into one extra empty piece. No output at all gives a
    // single empty piece, so removing it yields the empty list expected from the write mode.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// What the Free Pascal reader prints for a catalogue, one value a line.
QStringList dump(const TTieDowns& t)
{
    QStringList out{QStringLiteral("version 1")};
    for (int l = 0; l < TiedownLocationCount; ++l) {
        const auto loc = TTiedownLocations(l);
        out << QStringLiteral("location %1 %2").arg(l).arg(t.GetNumberTieDowns(loc));
        for (int p = 0; p < t.GetNumberTieDowns(loc); ++p) {
            out << QStringLiteral("name ") + t.GetTieDownName(loc, p) << QStringLiteral("notes ") + t.GetTieDownNotes(loc, p)
                << QStringLiteral("picture ") + t.GetPicture(loc, p) << QStringLiteral("code ") + t.GetCode(loc, p)
                << QStringLiteral("rows %1").arg(t.GetNumberOfConnections(loc, p) + 1);
            // Inclusive, since GetNumberOfConnections is the last row index; at -1 the loop does
            // not run and the count printed before it is 0.
            for (int r = 0; r <= t.GetNumberOfConnections(loc, p); ++r) {
                out << QStringLiteral("fixing ") + t.GetFixingDetails(loc, p, r);
                for (int j = 0; j < JointGroupCount; ++j) {
                    const double v = t.GetTieDownCapacity(loc, p, TJointGroup(j), r);
                    // Four decimals, then trailing zeros go until one digit is left after the
                    // point: 4.8750 becomes 4.875 and 5.0000 becomes 5.0. The text has to match
                    // the Pascal output exactly.
                    QString text = QString::number(v, 'f', 4);
                    while (text.endsWith(u'0') && !text.endsWith(QStringLiteral(".0")))
                        text.chop(1);
                    out << QStringLiteral("value ") + text;
                }
            }
        }
    }
    return out;
}

// With `sorted` the connections of each location stand in the order of
// their codes, as reading the file gives them.
TTieDowns sampleCatalogue(bool sorted = false)
{
    TTieDowns t;
    const auto grip = [&] {
        add(t, Raft_to_wall, QStringLiteral("Triple grip"), QStringLiteral("R20"), QStringLiteral("grip.bmp"),
            {row(QStringLiteral("4/2.8 nails to each face"), {4.5, 3.25, 2.5, 5.0, 4.0, 3.0}),
             row(QStringLiteral("6/2.8 nails to each face"), {6.75, 4.875, 3.75, 7.5, 6.0, 4.5})});
    };
    const auto strap = [&] {
        add(t, Raft_to_wall, QStringLiteral("Strap over"), QStringLiteral("R3"), QString(),
            {row(QStringLiteral("Rated by maker"), {-1, -1, -1, -1, -1, -1})});
    };
    // add appends, so the order of these calls is the order in memory: R3 before R20 when sorted,
    // as 3 is less than 20, and the reverse otherwise.
    if (sorted) {
        strap();
        grip();
    } else {
        grip();
        strap();
    }
    add(t, bearer_to_stumps, QStringLiteral("Bolt"), QStringLiteral("S1"), QStringLiteral("bolt.png"),
        {row(QStringLiteral("M12 bolt"), {12.5, 10.0, 8.0, 12.5, 10.0, 8.0})});
    return t;
}

} // namespace

// A run of digits compares as a number: T2 precedes T10, although plain text order would reverse
// them, and T1a comes first because 1 is less than 2. The sort is not stable, and the order it
// gives to equal codes is part of the expected result.
TEST(TieDownConnectionClass, CodesAreOrderedByTheirDigitRunsAndEqualCodesAsTheExchangeLeavesThem)
{
    TTieDownArray a;
    for (const char* code : {"T10", "T2", "T1a"})
        a.append(TTieDownRecord{QString::fromLatin1(code), {}, {}, QString::fromLatin1(code), {}});
    SortByCode(a);
    EXPECT_EQ(a.at(0).Code, QStringLiteral("T1a"));
    EXPECT_EQ(a.at(1).Code, QStringLiteral("T2"));
    EXPECT_EQ(a.at(2).Code, QStringLiteral("T10"));

    // X, X, A: the A swaps with the first X, which then stands behind the second
    TTieDownArray equal;
    for (const char* name : {"first", "second", "third"})
        equal.append(TTieDownRecord{QString::fromLatin1(name), {}, {},
                                    QString::fromLatin1(name) == QStringLiteral("third") ? QStringLiteral("A1")
                                                                                          : QStringLiteral("X1"),
                                    {}});
    SortByCode(equal);
    EXPECT_EQ(equal.at(0).TieDownName, QStringLiteral("third"));
    EXPECT_EQ(equal.at(1).TieDownName, QStringLiteral("second"));
    EXPECT_EQ(equal.at(2).TieDownName, QStringLiteral("first"));

    // only equal codes, and empty ones: nothing moves, and the sort ends
    TTieDownArray same(5, TTieDownRecord{{}, {}, {}, QStringLiteral("T1"), {}});
    // Sets one record of the five apart, so that its moving among equal codes would show.
    same[3].TieDownName = QStringLiteral("fourth");
    same.append(TTieDownRecord{QStringLiteral("empty"), {}, {}, QString(), {}});
    SortByCode(same);
    EXPECT_EQ(same.at(3).TieDownName, QStringLiteral("fourth"));
    EXPECT_EQ(same.at(5).TieDownName, QStringLiteral("empty"));
}

// The expected bytes are built field by field with TKXWriter, so a changed field order or count
// shows up even if the catalogue's own reader would accept it.
TEST(TieDownConnectionClass, TheFileHoldsTheDocumentedValues)
{
    TTieDowns t;
    add(t, UPurlin_to_wall, QStringLiteral("N"), QStringLiteral("C"), QStringLiteral("P"),
        {row(QStringLiteral("F"), {1, 2, 3, 4, 5, 6})});
    QByteArray expected;
    {
        TKXWriter w(&expected);
        w.WriteInteger(1);
        // A location without connections still takes its place with a count of 0, since only the
        // position in the file tells which location is meant.
        for (int l = 0; l < TiedownLocationCount; ++l) {
            if (l != UPurlin_to_wall) {
                w.WriteInteger(0);
                continue;
            }
            w.WriteInteger(1);
            for (const char* s : {"N", "N notes", "P", "C"})
                w.WriteString(QString::fromLatin1(s));
            w.WriteInteger(1);
            w.WriteString(QStringLiteral("F"));
            for (int v = 1; v <= 6; ++v)
                w.WriteFloat(v);
        }
    }
    const QByteArray bytes = t.fileBytes();
    EXPECT_EQ(bytes, expected);
    // version 1 as an 8-bit integer, the empty locations as 0, a 10-byte extended 1.0
    EXPECT_TRUE(bytes.startsWith(QByteArray("\x02\x01\x02\x00\x02\x00\x02\x00\x02\x01\x06\x01N", 13)));
    // A text is tag 06, a length and its characters; an extended is tag 05, then the mantissa and
    // the exponent 3FFF, low byte first. The F is spelled as hex 46 because a plain F after the
    // length escape would be read as another hex digit. The explicit length 14 keeps the zero
    // bytes, at which a C string would end.
    EXPECT_TRUE(bytes.contains(QByteArray("\x06\x01\x46\x05\x00\x00\x00\x00\x00\x00\x00\x80\xff\x3f", 14)));
}

TEST(TieDownConnectionClass, SavedAndReadAgainItIsTheSame)
{
    TestFolder dir;
    TTieDowns t = sampleCatalogue();
    // Free with true writes the catalogue into the folder and empties the object, hence the count
    // of 0 right after it. The constructor that takes a folder reads the file back.
    ASSERT_TRUE(t.Free(dir.path(), true));
    EXPECT_EQ(t.GetNumberTieDowns(Raft_to_wall), 0);
    const TTieDowns back(dir.path());
    ASSERT_FALSE(back.readFailed()) << back.lastError().toStdString();
    // R3 comes before R20 once read; all else as it was
    const TTieDowns expected = sampleCatalogue(true);
    EXPECT_EQ(back.all(), expected.all());
    EXPECT_EQ(back.GetCode(Raft_to_wall, 0), QStringLiteral("R3"));
    EXPECT_EQ(back.GetCode(Raft_to_wall, 1), QStringLiteral("R20"));
    EXPECT_EQ(back.GetTieDownCapacity(Raft_to_wall, 1, JD5, 1), 6.0);
    // saved again, the same bytes
    TTieDowns again(dir.path());
    ASSERT_TRUE(again.Free(dir.path(), true));
    EXPECT_EQ(dir.read(TieDownsFileName), expected.fileBytes());
    // a location emptied is written with the count 0
    TTieDowns emptied(dir.path());
    emptied.DeleteTieDown(bearer_to_stumps, 0);
    ASSERT_TRUE(emptied.Free(dir.path(), true));
    const TTieDowns none(dir.path());
    EXPECT_EQ(none.GetNumberTieDowns(bearer_to_stumps), 0);
    EXPECT_EQ(none.GetNumberTieDowns(Raft_to_wall), 2);
}

TEST(TieDownConnectionClass, FreePascalReadsWhatIsWrittenAndWritesWhatIsRead)
{
    if (QStandardPaths::findExecutable(QStringLiteral("fpc")).isEmpty())
        GTEST_SKIP() << "fpc (Debian package fpc) is not installed: the Free Pascal reader cannot be built";
    ASSERT_FALSE(pascalTool().isEmpty());
    TestFolder dir;
    TTieDowns t = sampleCatalogue();
    ASSERT_TRUE(t.WriteFile(dir.file(TieDownsFileName)));
    // Writing keeps the order in memory, R20 before R3; the sort belongs to reading. The Pascal
    // lines are therefore compared with the unsorted sample.
    EXPECT_EQ(runPascal(QStringLiteral("read"), dir.file(TieDownsFileName)), dump(sampleCatalogue()));
    // Makes sure that dump shows the order at all, without which the comparison before it could
    // not tell the two apart.
    EXPECT_NE(dump(sampleCatalogue()), dump(sampleCatalogue(true)));

    ASSERT_EQ(runPascal(QStringLiteral("write"), dir.file(QStringLiteral("fpc.dta"))), QStringList());
    TTieDowns fromPascal;
    ASSERT_TRUE(fromPascal.LoadFile(dir.file(QStringLiteral("fpc.dta")))) << fromPascal.lastError().toStdString();
    ASSERT_EQ(fromPascal.GetNumberTieDowns(Batt), 2);
    EXPECT_EQ(fromPascal.GetCode(Batt, 0), QStringLiteral("B2")); // sorted on reading
    EXPECT_EQ(fromPascal.GetCode(Batt, 1), QStringLiteral("B10"));
    EXPECT_EQ(fromPascal.GetTieDownNotes(Batt, 0), QString());
    EXPECT_EQ(fromPascal.GetNumberOfConnections(Batt, 0), -1);
    EXPECT_EQ(fromPascal.GetFixingDetails(Batt, 1, 0), QStringLiteral("1/No.14 screw"));
    EXPECT_EQ(fromPascal.GetTieDownCapacity(Batt, 1, JD6, 0), 1.125);
    ASSERT_EQ(fromPascal.GetNumberTieDowns(joist_to_bearer), 1);
    EXPECT_EQ(fromPascal.GetNumberOfConnections(joist_to_bearer, 0), 2);
    EXPECT_EQ(fromPascal.GetFixingDetails(joist_to_bearer, 0, 2), QStringLiteral("Manufacturer's rating"));
    EXPECT_EQ(fromPascal.GetTieDownCapacity(joist_to_bearer, 0, JD4, 1), 6.375);
    EXPECT_EQ(fromPascal.GetTieDownCapacity(joist_to_bearer, 0, J2, 2), -1.0);
    // written again by this program, Free Pascal reads the same values in the sorted order
    ASSERT_TRUE(fromPascal.WriteFile(dir.file(QStringLiteral("again.dta"))));
    EXPECT_EQ(runPascal(QStringLiteral("read"), dir.file(QStringLiteral("again.dta"))), dump(fromPascal));
}

TEST(TieDownConnectionClass, ADamagedFileIsReportedReadAsEmptyAndNeverSavedOver)
{
    const QByteArray good = sampleCatalogue().fileBytes();
    QByteArray countTooLarge;
    {
        TKXWriter w(&countTooLarge);
        w.WriteInteger(1);
        w.WriteInteger(0);
        w.WriteInteger(1000000); // connections of location 1, far beyond the bytes left
        w.WriteString(QStringLiteral("x"));
    }
    QByteArray rowsTooMany = good;
    // the row count of the first connection of location 5 ("Triple grip" has 2)
    const qsizetype at = rowsTooMany.indexOf(QByteArray("\x06\x03R20\x02\x02", 7));
    ASSERT_GT(at, 0);
    // The pattern is tag, length, R20 and then the count as 02 02, so offset 6 is the count
    // itself. 120 still fits the one-byte integer, leaving a well-formed count that claims more
    // rows than the file has bytes for.
    rowsTooMany[at + 6] = char(120);
    QByteArray wrongKind = good;
    wrongKind[0] = char(0x06); // a text where the version stands
    // The last three are cut short: three bytes missing at the end, only the first 40 kept, and
    // none at all. An empty file counts as damaged, not as an empty catalogue.
    const QByteArray cases[] = {countTooLarge, rowsTooMany, wrongKind, good.left(good.size() - 3),
                                good.left(40), QByteArray()};
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        TestFolder dir;
        dir.write(TieDownsFileName, bytes);
        TTieDowns t(dir.path());
        EXPECT_TRUE(t.readFailed());
        EXPECT_FALSE(t.lastError().isEmpty());
        // A failure part way through leaves nothing behind: connections read before the damage are
        // dropped as well.
        for (int l = 0; l < TiedownLocationCount; ++l)
            EXPECT_EQ(t.GetNumberTieDowns(TTiedownLocations(l)), 0);
        // Gives the object something to save; after a failed read Free still refuses, and the
        // bytes on disk stay as they were.
        add(t, Batt, QStringLiteral("New"), QStringLiteral("N1"), QString(), {});
        EXPECT_FALSE(t.Free(dir.path(), true));
        EXPECT_EQ(dir.read(TieDownsFileName), bytes);
    }
    // a failed write is reported and leaves the old file whole
    TestFolder dir;
    dir.write(TieDownsFileName, good);
    TTieDowns t(dir.path());
    ASSERT_FALSE(t.readFailed());
    t.DeleteTieDown(Raft_to_wall, 0);
    {
        // The inner block ends the life of FullDisk before the file is read back.
        FullDisk full(10);
        EXPECT_FALSE(t.Free(dir.path(), true));
    }
    EXPECT_FALSE(t.lastError().isEmpty());
    EXPECT_EQ(dir.read(TieDownsFileName), good);
}

// Mutated bytes may still form a valid catalogue, so both outcomes are allowed. An accepted one
// must give last row indexes of at least -1, and a refused one must hold nothing at Raft_to_wall,
// where the sample has two connections.
TEST(TieDownConnectionClass, MutatedFilesNeverCrashTheReader)
{
    MutationFuzzer fuzz({sampleCatalogue().fileBytes()});
    const int n = MutationFuzzer::iterations(1500);
    for (int i = 0; i < n; ++i) {
        TTieDowns t;
        if (t.LoadBytes(fuzz.next(), QStringLiteral("fuzzed"))) {
            for (int l = 0; l < TiedownLocationCount; ++l)
                for (int p = 0; p < t.GetNumberTieDowns(TTiedownLocations(l)); ++p)
                    EXPECT_GE(t.GetNumberOfConnections(TTiedownLocations(l), p), -1);
        } else {
            EXPECT_EQ(t.GetNumberTieDowns(Raft_to_wall), 0);
        }
    }
}

// The sample is unsorted here, so R20 stands at index 0 and R3 at 1. GetNumberOfConnections
// answers -1 for a connection that does not exist, the same value as for one without rows, so
// callers cannot tell these apart by it.
TEST(TieDownConnectionClass, AccessorsOutsideTheListsAnswerEmpty)
{
    TTieDowns t = sampleCatalogue();
    const auto bad = TTiedownLocations(11);
    EXPECT_EQ(t.GetNumberTieDowns(bad), 0);
    EXPECT_EQ(t.GetCode(Raft_to_wall, -1), QString());
    EXPECT_EQ(t.GetCode(Raft_to_wall, 2), QString());
    EXPECT_EQ(t.GetTieDownName(Raft_to_wall, 5), QString());
    EXPECT_EQ(t.GetPicture(bad, 0), QString());
    EXPECT_EQ(t.GetNumberOfConnections(Raft_to_wall, 9), -1);
    EXPECT_EQ(t.GetFixingDetails(Raft_to_wall, 0, 2), QString());
    EXPECT_EQ(t.GetTieDownCapacity(Raft_to_wall, 0, J2, -1), 0.0);
    // Joint groups run from 0 to 5, so 6 is the first value past them.
    EXPECT_EQ(t.GetTieDownCapacity(Raft_to_wall, 0, TJointGroup(6), 0), 0.0);
    EXPECT_EQ(t.FindTieDownCodePos(Raft_to_wall, QStringLiteral("R3")), 1);
    EXPECT_EQ(t.FindTieDownCodePos(Raft_to_wall, QStringLiteral("r3")), -1);
    EXPECT_EQ(t.FindTieDownCodePos(bad, QStringLiteral("R3")), -1);
    EXPECT_EQ(t.FindTieDownFixingDetailsPos(Raft_to_wall, 0, QStringLiteral("6/2.8 nails to each face")), 1);
    EXPECT_EQ(t.FindTieDownFixingDetailsPos(Raft_to_wall, 0, QStringLiteral("6/2.8 nails")), -1);
    EXPECT_EQ(t.FindTieDownFixingDetailsPos(Raft_to_wall, -1, QStringLiteral("M12 bolt")), -1);
    // setters given a place that is not there change nothing
    const auto before = t.all();
    t.PutCode(Raft_to_wall, 7, QStringLiteral("X"));
    t.PutTieDownCapacity(Raft_to_wall, 0, 9.0, J2, 5);
    t.PutFixingDetails(bad, 0, QStringLiteral("X"), 0);
    t.DeleteTieDown(Raft_to_wall, 2);
    EXPECT_EQ(t.all(), before);
    // Deleting closes the gap: R3 moves from index 1 to 0, so positions kept from before no longer
    // hold.
    t.DeleteTieDown(Raft_to_wall, 0);
    EXPECT_EQ(t.GetCode(Raft_to_wall, 0), QStringLiteral("R3"));
}

// Each result is the location number, the connection index and the indexes of the rows that hold
// the force; a connection without such a row is left out. For 3.5 in J2 the rows of "Three rows"
// offer 5.0, 2.0 and 3.5, which gives "9 1 0 2", while "Weak" with 1.0 is missing.
TEST(TieDownConnectionClass, TheSearchListsTheRowsThatHoldTheForce)
{
    TTieDowns t;
    add(t, joist_to_bearer, QStringLiteral("Weak"), QStringLiteral("J1"), QString(),
        {row(QStringLiteral("a"), {1.0, 1.0, 1.0, 1.0, 1.0, 1.0})});
    add(t, joist_to_bearer, QStringLiteral("Three rows"), QStringLiteral("J2"), QString(),
        {row(QStringLiteral("r0"), {5.0, 4.0, 3.0, 5.0, 4.0, 3.0}), row(QStringLiteral("r1"), {2.0, 2.0, 2.0, 2.0, 2.0, 2.0}),
         row(QStringLiteral("r2"), {3.5, 3.0, 2.5, 3.5, 3.0, 2.5})});
    add(t, joist_to_bearer, QStringLiteral("Rated"), QStringLiteral("J3"), QString(),
        {row(QStringLiteral("maker"), {-1.0, -1.0, -1.0, -1.0, -1.0, -1.0})});
    // Offers 99 in each column but belongs to another location, so it must not appear in the
    // results.
    add(t, bearer_to_stumps, QStringLiteral("Elsewhere"), QStringLiteral("S1"), QString(),
        {row(QStringLiteral("b"), {99, 99, 99, 99, 99, 99})});
    struct Case {
        TJointGroup group;
        double force;
        bool ok;
        QStringList expected;
    };
    const Case cases[] = {
        {J2, 3.5, true, {"9 1 0 2", "9 2 0"}},        // exactly the capacity holds
        {J2, 3.6, true, {"9 1 0", "9 2 0"}},
        {J4, 2.5, true, {"9 1 0 2", "9 2 0"}},       // the joint group's column
        {J4, 0.5, true, {"9 0 0", "9 1 0 1 2", "9 2 0"}},
        {J2, 500.0, true, {"9 2 0"}},                 // a negative capacity holds any force
        {J2, 0.5, false, {}},                       // a force with errors lists nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << " " << c.force);
        EXPECT_EQ(FindSuitableTieDowns(t, joist_to_bearer, c.group, c.force, c.ok), c.expected);
    }
    EXPECT_EQ(FindSuitableTieDowns(TTieDowns(), joist_to_bearer, J2, 1.0, true), QStringList());
}
