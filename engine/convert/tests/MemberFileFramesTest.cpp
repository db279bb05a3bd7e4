/*
 * Checks how older member files are turned into version 32 files and what is left on disk when
 * that stops half way. The first tests take the parts alone: decoding fields of a record, record
 * layouts, and rules for headings, codes, magnitudes and loads. The later ones lay fixture or
 * built bytes in a TestFolder, run a converter on the job JOB, and read the result back with
 * readV32. Failures are provoked with a record hook, a FullDisk, a directory in the way, cut files
 * or mutated bytes, and ScriptedPrompts supplies the answers and keeps the messages. The rule
 * running through the failure tests is that a conversion that does not finish leaves the member
 * file byte for byte as it was.
 */
#include "ConversionFixtures.h"

#include "core/files/TKXWriter.h"
#include "engine/convert/MemberFileConversion.h"
#include "engine/convert/MemberFileConverters.h"
#include "engine/convert/OldRecord.h"
#include "engine/convert/OldestMemberFiles.h"
#include "engine/convert/RecordFileVersions.h"
#include "model/member/KelvraCompConvertDataFile.h"
#include "testsupport/FullDisk.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QMap>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace ConversionFixtures;
namespace MFC = MemberFileConversion;

namespace {

// The converters are given the bare job name and the tests read and write Nbm, so Nbm must stay
// equal to what memberFileName makes of Job: the name with ".NBM" added in capitals.
const QString Job = QStringLiteral("JOB");
const QString Nbm = QStringLiteral("JOB.NBM");

// Removes the record hook however the test ends.
struct HookGuard {
    // The hook is set for the whole process, not for one converter. The guard must therefore be
    // declared before the conversion and outlive it, and a test must not hold two guards at once,
    // since the first to go clears the hook for both.
    explicit HookGuard(MFC::TRecordReadHook hook) { MFC::setRecordReadHook(std::move(hook)); }
    ~HookGuard() { MFC::setRecordReadHook(nullptr); }
};

// Builds stream bytes in memory with the same writer class the program uses. The inner block ends
// the writer's life before the bytes are returned, so the result holds whatever the writer does on
// its destruction.
QByteArray stream(const std::function<void(TKXWriter&)>& write)
{
    QByteArray bytes;
    {
        TKXWriter writer(&bytes);
        write(writer);
    }
    return bytes;
}

} // namespace

// The first byte is an exponent biased by 129, the top bit of the last byte is the sign, and the
// remaining bits are a fraction with a hidden leading 1. For 0x88 and 0x48 that is 2^7 * (1 +
// 72/128) = 128 * 1.5625 = 200.
TEST(OldRecordFields, SixByteRealsDecode)
{
    struct Case {
        std::array<quint8, 6> bytes;
        double expected;
    };
    const Case cases[] = {
        {{0x81, 0, 0, 0, 0, 0}, 1.0},
        {{0x82, 0, 0, 0, 0, 0xA0}, -2.5},          // sign bit and fraction 0.25
        {{0x7F, 0, 0, 0, 0, 0x40}, 0.375},
        {{0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0.0},   // exponent 0: zero whatever follows
        {{0x88, 0, 0, 0, 0, 0x48}, 200.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const OldRecord::Record record(QByteArrayView(reinterpret_cast<const char*>(c.bytes.data()), 6));
        // Exact comparison is right here: each expected value is a short binary fraction that a
        // double holds without rounding.
        EXPECT_EQ(record.r6(0), c.expected);
    }
}

TEST(OldRecordFields, ShortStringsKeepAtMostTheirCapacityAndReadsStayInside)
{
    // The first string takes offsets 0 to 16, a length byte and 16 letters, and the second takes
    // 17 to 20. The literal is split after \xC8 because a hex escape would otherwise swallow the
    // letters A to F that follow it.
    const QByteArray bytes("\xC8" "ABCDEFGHIJKLMNOP" "\x03\x80\xE9z", 21);
    const OldRecord::Record record(bytes);
    EXPECT_EQ(record.text(0, 10), QStringLiteral("ABCDEFGHIJ"));   // length byte 200
    EXPECT_EQ(record.text(17, 3), QStringLiteral("\u20ac\u00e9z"));  // Windows-1252
    // A field is checked by its capacity, not by the length byte. Capacity 4 needs bytes 17 to 21,
    // one more than the 21 bytes hold, so it throws although the stored length of 3 would fit.
    EXPECT_THROW(record.text(17, 4), OldRecord::RangeError);
    // An eight-byte value at offset 14 would end at byte 21, again exactly one past the end.
    EXPECT_THROW(record.f64(14), OldRecord::RangeError);
    EXPECT_THROW(record.part(-1, 2), OldRecord::RangeError);
}

// Guards the layout tables against a wrong offset or size: a field that ran past its record would
// make reads throw, and one that ran into its neighbour would yield wrong values without any
// error.
TEST(OldRecordFields, EveryLayoutFitsItsRecord)
{
    using namespace RecordFileVersions;
    for (int v = 1; v <= 6; ++v) {
        SCOPED_TRACE(v);
        // The size tables count from 0 and the versions from 1, hence v - 1 here and in the other
        // lookups.
        const int size = RecordSize[static_cast<std::size_t>(v - 1)];
        EXPECT_LE(OldRecord::extentOf(MemberFields, v), size);
        // The arrays grow with the number of combinations a version knows, so their byte lengths
        // have to be worked out anew for each version.
        const int n = combinations(v);
        // Gives the offset just after a field that is the stated number of bytes long. The length
        // is passed in because the caller works it out from the version's counts.
        const auto end = [&](const char* field, int bytes) {
            return OldRecord::offsetOf(MemberFields, field, v) + bytes;
        };
        // each array ends where the table's next field begins, or before
        EXPECT_LE(end("LoadModFactors", 8 * 6 * n), OldRecord::offsetOf(MemberFields, "LoadCombHeading", v));
        EXPECT_LE(end("LoadCombHeading", 16 * n), OldRecord::offsetOf(MemberFields, "ModifyLCombByPitch", v));
        EXPECT_LE(end("YElasticReacts", 8 * 6 * n), OldRecord::offsetOf(MemberFields, "ActualAxialLoad", v));
        EXPECT_LE(end("XLoadArray", LoadSize[static_cast<std::size_t>(v - 1)] * loadsPerAxis(v)),
                  OldRecord::offsetOf(MemberFields, "YLoadArray", v));
        EXPECT_LE(end("YLoadArray", LoadSize[static_cast<std::size_t>(v - 1)] * loadsPerAxis(v)),
                  OldRecord::offsetOf(MemberFields, "NumberOfLoadsX", v));
        // The timber record is a table of its own nested in the member record, so its extent is
        // added to the offset where it starts.
        EXPECT_LE(end("TimberRecord", OldRecord::extentOf(TOldTimberRecord, v)), size);
        EXPECT_LE(end("SteelRecord", SteelSize), size);
        EXPECT_LE(OldRecord::extentOf(VariableFields, v), VariableSize[static_cast<std::size_t>(v - 1)]);
        EXPECT_LE(OldRecord::extentOf(LoadFields, v), LoadSize[static_cast<std::size_t>(v - 1)]);
    }
    EXPECT_LE(OldRecord::extentOf(OldestMemberFiles::MemberFields, 1), OldestMemberFiles::RecordSize);
    EXPECT_LE(OldRecord::extentOf(OldestMemberFiles::SteelFields, 1), 3480);
    EXPECT_LE(OldRecord::extentOf(OldestMemberFiles::LoadFields, 1), OldestMemberFiles::LoadRecordSize);
}

// The arrays are first filled with marks (7.0, lw1, lw2) that differ from the defaults, so that an
// element InitData leaves alone can be told from one it sets.
TEST(ConversionRules, InitDataFillsOnlyTheCombinationsCasesAndSlotsAboveItsCounts)
{
    TBeamDetails d;
    KELVRAcompconstants::InitBeamDetails(d);
    for (double& x : d.ReactionMultiplier)
        x = 7.0;
    for (double& x : d.UserDefinedK1)
        x = 7.0;
    for (auto& slot : d.VariableArray.VarArray)
        slot.Code = lw1;
    for (auto& slot : d.LoadVariableArray.VarArray)
        slot.Code = lw2;
    // The counts are 5 combinations, 10 load cases, 4 variables and 5 load variables. Defaults are
    // therefore due from combination 6, case 11, variable 5 and load variable 6 onwards.
    MFC::InitData(5, 10, 4, 5, d);
    // element 45(j-1) + 3(i-1) (from 0) is the first of the triple of case j, combination i
    const auto rm = [&](int j, int i, int k) { return d.ReactionMultiplier[45 * (j - 1) + 3 * (i - 1) + k + 1]; };
    // Only the second and third values of a triple get the default 1.0; the first keeps what it
    // had, even above both counts.
    EXPECT_EQ(rm(11, 6, 0), 7.0);
    EXPECT_EQ(rm(11, 6, 1), 1.0);
    EXPECT_EQ(rm(11, 6, 2), 1.0);
    // A multiplier is reset only when its case and its combination both lie above the counts. This
    // one has a new combination but an old case, the next an old combination but a new case, and
    // both stay.
    EXPECT_EQ(rm(10, 6, 1), 7.0);    // case 10 is one of the member's
    EXPECT_EQ(rm(15, 5, 1), 7.0);    // combination 5 too
    EXPECT_EQ(rm(15, 15, 2), 1.0);
    // Each combination owns two K1 elements, 2i - 1 and 2i: combination 5 has 9 and 10,
    // combination 6 has 11 and 12, whose defaults differ.
    EXPECT_EQ(d.UserDefinedK1[9], 7.0);    // combination 5
    EXPECT_EQ(d.UserDefinedK1[11], 0.57);  // combination 6
    EXPECT_EQ(d.UserDefinedK1[12], 1.0);
    EXPECT_EQ(d.UserDefinedLoadCombHeading[6], QStringLiteral("LC6"));
    EXPECT_EQ(d.UserDefinedLoadModFactors[2][6][1], 1.25);
    EXPECT_EQ(d.ReactionsLoadModFactors[2][15][2], 1.5);
    EXPECT_EQ(d.AppliedDeflectionArray[30], 360.0);
    EXPECT_EQ(d.VariableArray.VarArray[4].Code, lw1);
    EXPECT_EQ(d.VariableArray.VarArray[5].Code, Zspare11);
    EXPECT_EQ(d.VariableArray.VarArray[18].Code, Zspare11);
    EXPECT_EQ(d.LoadVariableArray.VarArray[5].Code, lw2);   // its own count: the fifth load variable stays
    EXPECT_EQ(d.LoadVariableArray.VarArray[6].Code, Zspare11);

    // (8, 15, ...) reaches no reaction multiplier at all
    TBeamDetails e;
    KELVRAcompconstants::InitBeamDetails(e);
    for (double& x : e.ReactionMultiplier)
        x = 7.0;
    e.UserDefinedLoadCombHeading[8] = QStringLiteral("Snow");
    // With 15 cases no case lies above the count, so the multipliers stay, while headings depend
    // on the combination count alone and are still filled from 9 upwards.
    MFC::InitData(8, 15, 4, 4, e);
    for (double x : e.ReactionMultiplier)
        ASSERT_EQ(x, 7.0);
    EXPECT_EQ(e.UserDefinedLoadCombHeading[8], QStringLiteral("Snow"));
    EXPECT_EQ(e.UserDefinedLoadCombHeading[9], QStringLiteral("LC9"));
}

// A blank heading becomes "DL" for combination 1 and "LC n" for the others; one with any text is
// returned untrimmed. The default here has a space ("LC 3"), unlike the "LC6" that InitData
// writes, so the two must not be merged.
TEST(ConversionRules, HeadingsAndVariableCodes)
{
    EXPECT_EQ(MFC::combinationHeading(QStringLiteral("   "), 1), QStringLiteral("DL"));
    EXPECT_EQ(MFC::combinationHeading(QString(), 3), QStringLiteral("LC 3"));
    EXPECT_EQ(MFC::combinationHeading(QStringLiteral(" Live "), 1), QStringLiteral(" Live "));
    EXPECT_EQ(MFC::combinationHeading(QStringLiteral("DL"), 2), QStringLiteral("DL"));

    struct Case {
        qint64 code;
        Variables kept;
        Variables any;
    };
    // The two mappings differ on codes such as 3, 12 and 72: variableCode gives the variable,
    // keptVariableCode gives Zspare11. Code 61 is spare in both. Negative and too large codes must
    // also end as Zspare11 and never be cast to the enumeration as they are.
    const Case cases[] = {{3, Zspare11, spc},   {4, lw0, lw0},         {11, ls3, ls3},   {12, Zspare11, area},
                          {61, Zspare11, Zspare11}, {62, lw4, lw4},     {71, ls8, ls8},   {72, Zspare11, sl1},
                          {-1, Zspare11, Zspare11}, {75, Zspare11, Zspare11}, {1 << 20, Zspare11, Zspare11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(MFC::keptVariableCode(c.code), c.kept);
        EXPECT_EQ(MFC::variableCode(c.code), c.any);
    }
}

// A magnitude of type P or A gets "AU " in front when it has at least two words and its first word
// is not exactly SF, AF, AU or SU. Words after an apostrophe are not counted: "12'note two" is one
// word, "1 2'x" is two.
TEST(ConversionRules, MagnitudePrefixOfPointAndAxialLoads)
{
    struct Case {
        const char* type;
        const char* magnitude;
        // When set, a part in square brackets is left out of the word count but stays in the
        // result: "[1 2] 3" then counts as the one word 3 and gets no prefix.
        bool dropBracket;
        const char* expected;
    };
    const Case cases[] = {
        {"P", "5.5 2", false, "AU 5.5 2"},
        {"A", "5.5 2", false, "AU 5.5 2"},
        {"p", "5.5 2", false, "AU 5.5 2"},     // the type in either case
        {"P", "SF 5.5", false, "SF 5.5"},
        {"P", "AF 5.5", false, "AF 5.5"},
        {"A", "AU 1 2", false, "AU 1 2"},
        {"P", "SU 5.5", false, "SU 5.5"},
        {"P", "sf 5.5", false, "AU sf 5.5"},   // small letters do not count
        {"P", "SFX 5.5", false, "AU SFX 5.5"},
        {"P", "12", false, "12"},              // one word
        {"P", "12'note two", false, "12'note two"},
        {"P", "SF 2'x y", false, "SF 2'x y"},
        {"P", "1 2'x", false, "AU 1 2'x"},
        {"P", "[1 2] 3", true, "[1 2] 3"},     // the bracketed part does not count
        {"P", "[1 2] 3", false, "AU [1 2] 3"},
        {"P", "[W] 3", true, "[W] 3"},
        {"P", "[>1 2] 3", true, "AU [>1 2] 3"}, // a choice is no bracketed part
        {"P", "(1 2) 3", true, "AU (1 2) 3"},  // round brackets are text
        {"U", "1 2", false, "1 2"},
        {"", "1 2", false, "1 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.magnitude);
        EXPECT_EQ(MFC::magnitudeWithPrefix(QString::fromUtf8(c.type), QString::fromUtf8(c.magnitude), c.dropBracket),
                  QString::fromUtf8(c.expected));
    }
}

TEST(ConversionRules, ReadLoadsKeepsItsCapacityAndStopsAtTheEndOfTheStream)
{
    // The announced count and the number of loads really written are separate, so that a stream
    // can claim more loads than it has.
    const auto loadsStream = [](int count, int written) {
        return stream([&](TKXWriter& w) {
            w.WriteInteger(count);
            for (int i = 0; i < written; ++i) {
                // The strings are longer than the fields they go to: case and type keep one
                // letter, the variable name the udlLength of 10.
                for (const char* text : {"DL", "PX", "VARIABLE_NAME_LONG", "user", "1 2", "900"})
                    w.WriteString(QString::fromUtf8(text));
                w.WriteInteger(i);   // the version's further value
            }
            // A mark behind the loads. Reading -77 afterwards proves that the reader stopped
            // exactly at the end of the last load.
            w.WriteInteger(-77);
        });
    };
    QList<int> further;
    MFC::TReadLoadsRules rules;
    rules.capacity = 15;
    rules.udlLength = 10;
    // Called for each load read, including those above the capacity. The value written is the
    // load's index, so the difference is 0 as long as the stream and the index stay in step.
    rules.readFurther = [&](TKXReader& r, int index) { further.append(r.ReadInteger() - index); };
    {
        TKXReader reader(loadsStream(20, 20));
        int count = -1;
        QList<MFC::TOldStreamLoad> loads;
        MFC::ReadLoads(reader, rules, count, loads);
        EXPECT_EQ(count, 15);
        ASSERT_EQ(loads.size(), 15);
        // This list is shared by the blocks below, so the check has to come before another
        // ReadLoads adds to it.
        EXPECT_EQ(further, QList<int>(20, 0));   // all twenty read, in step
        EXPECT_EQ(reader.ReadInteger(), -77);
        EXPECT_EQ(loads[0].LR_LCase, QStringLiteral("D"));
        EXPECT_EQ(loads[0].LR_LType, QStringLiteral("P"));
        EXPECT_EQ(loads[0].LR_UDLVarible, QStringLiteral("VARIABLE_N"));
        // The type "PX" counts as P and the magnitude has two words, so the prefix rule applies
        // while loads are read.
        EXPECT_EQ(loads[0].LR_Magnitude, QStringLiteral("AU 1 2"));
    }
    {
        // A negative count is taken as none: no load is read and the next value is the mark.
        TKXReader reader(loadsStream(-3, 0));
        int count = -1;
        QList<MFC::TOldStreamLoad> loads;
        MFC::ReadLoads(reader, rules, count, loads);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(reader.ReadInteger(), -77);
    }
    {
        // a huge count ends at the end of the stream, with the reader's error
        TKXReader reader(loadsStream(2000000000, 2));
        int count = -1;
        QList<MFC::TOldStreamLoad> loads;
        EXPECT_THROW(MFC::ReadLoads(reader, rules, count, loads), TKXReadError);
        // The count is not trusted for storage: reading fails early in the stream and at most the
        // capacity has been stored by then.
        EXPECT_LE(loads.size(), 15);
    }
}

// A name that ends in ".SYS" is itself the file name; other names get ".NBM" added. The name
// passed to the converter below is therefore the whole file name.
TEST(RecordFileFrame, SysNamesPartialRecordsAndEmptyFiles)
{
    TestFolder folder;
    EXPECT_EQ(MFC::memberFileName(folder.path(), QStringLiteral("JOBS.SYS")), folder.file(QStringLiteral("JOBS.SYS")));
    EXPECT_EQ(MFC::memberFileName(folder.path(), QStringLiteral("jobs.sys")),
              folder.file(QStringLiteral("jobs.sys.NBM")));   // the test is case-sensitive

    folder.write(QStringLiteral("MEMBERS.SYS"), fixture(QStringLiteral("V3.NBM")));
    ASSERT_TRUE(RecordFileVersions::UpDateVersion3(folder.path(), QStringLiteral("MEMBERS.SYS")));
    const V32File sys = readV32(folder.read(QStringLiteral("MEMBERS.SYS")));
    EXPECT_TRUE(sys.whole);
    EXPECT_EQ(sys.count, 3);
    EXPECT_FALSE(folder.exists(QStringLiteral("MEMBERS.SYS.NBM")));

    // a partial record at the end is a member lost: the file is damaged
    const QByteArray partial = fixture(QStringLiteral("V3.NBM")) + QByteArray(7000, 'x');
    folder.write(QStringLiteral("MEMBERS.SYS"), partial);
    EXPECT_THROW(RecordFileVersions::UpDateVersion3(folder.path(), QStringLiteral("MEMBERS.SYS")),
                 KelvraCompConvertDataFile::DamagedMemberFile);
    EXPECT_EQ(folder.read(QStringLiteral("MEMBERS.SYS")), partial);

    folder.write(Nbm, QByteArray());
    // Called directly, the version's converter takes an empty file as zero whole records and
    // succeeds. UpdateDataFile refuses the same file, because it cannot read a version from it.
    ASSERT_TRUE(RecordFileVersions::UpDateVersion2(folder.path(), Job));
    const V32File empty = readV32(folder.read(Nbm));
    EXPECT_TRUE(empty.whole);
    EXPECT_EQ(empty.version, 32);
    EXPECT_EQ(empty.count, 0);

    // a record file shorter than one record holds part of a member
    const QByteArray short5 = fixture(QStringLiteral("V5.NBM")).left(11000);
    folder.write(Nbm, short5);
    EXPECT_THROW(RecordFileVersions::UpDateVersion5(folder.path(), Job), KelvraCompConvertDataFile::DamagedMemberFile);
    EXPECT_EQ(folder.read(Nbm), short5);
}

// An ordinary exception while a member is read is turned into a false return, unlike
// DamagedMemberFile, which reaches the caller.
TEST(RecordFileFrame, AFailureAtTheThirdMemberKeepsTheMemberFile)
{
    TestFolder folder;
    const QByteArray old = fixture(QStringLiteral("V4.NBM"));
    folder.write(Nbm, old);
    // The converter goes through the records twice, first to count them and then to read them. The
    // hook lets the counting pass and throws at record 2, the third, as records are numbered from
    // 0.
    HookGuard hook([](bool counting, qint64 record) {
        if (!counting && record == 2)
            throw std::runtime_error("read error");
    });
    EXPECT_FALSE(RecordFileVersions::UpDateVersion4(folder.path(), Job));
    EXPECT_EQ(folder.read(Nbm), old);
    const V32File work = readV32(folder.read(QStringLiteral("Temp.duv")));
    EXPECT_EQ(work.version, 32);
    // The count is written ahead of the members, so the unfinished work file announces 3 and holds
    // 2. A count alone does not prove a file whole.
    EXPECT_EQ(work.count, 3);
    ASSERT_EQ(work.members.size(), 2);   // the header and two members
    expectSameMember(work.members[1], versionMember(4, 'S'));
}

TEST(RecordFileFrame, AFailedReplacementIsReportedAndKeepsTheOldFile)
{
    TestFolder folder;
    const QByteArray old = fixture(QStringLiteral("V6.NBM"));
    folder.write(Nbm, old);
    ScriptedPrompts prompts;
    {
        // The full disk is limited to this block, so it covers the conversion and has ended before
        // the files are read back.
        FullDisk full;   // the atomic save of the member file fails
        EXPECT_FALSE(RecordFileVersions::UpDateVersion6(folder.path(), Job));
    }
    EXPECT_EQ(folder.read(Nbm), old);
    ASSERT_EQ(prompts.asked().size(), 1);
    // The message must name the work file, since at this point it is the one file that holds the
    // converted members.
    EXPECT_TRUE(prompts.texts()[0].contains(QStringLiteral("Temp.duv"))) << prompts.texts()[0].toStdString();
    EXPECT_EQ(readV32(folder.read(QStringLiteral("Temp.duv"))).members.size(), 3);   // the members are not lost
}

TEST(RecordFileFrame, AWorkFileThatCannotBeWrittenIsReported)
{
    TestFolder folder;
    const QByteArray old = fixture(QStringLiteral("V1.NBM"));
    folder.write(Nbm, old);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Temp.duv")));   // in the way of the work file
    ScriptedPrompts prompts;
    // The failure comes before any member is converted, so the member file is not touched and the
    // user gets one message.
    EXPECT_FALSE(RecordFileVersions::UpDateVersion1(folder.path(), Job));
    EXPECT_EQ(folder.read(Nbm), old);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith(QStringLiteral("The work file "))) << prompts.texts()[0].toStdString();
}

// The oldest form spreads a job over five files, so a failure has to leave the five together. Here
// the work file is removed, whereas the version 4 converter leaves its own behind after a failed
// read.
TEST(OldestFrame, AFailedMemberKeepsTheWholeSetAndDropsTheWorkFile)
{
    TestFolder folder;
    for (const char* extension : {".NBM", ".NTS", ".NLX", ".NLY", ".VAR"})
        folder.write(Job + QLatin1String(extension), fixture(QStringLiteral("OLD") + QLatin1String(extension)));
    HookGuard hook([](bool counting, qint64 record) {
        if (!counting && record == 6)
            throw std::runtime_error("read error");
    });
    EXPECT_FALSE(OldestMemberFiles::UpdateWin311(folder.path(), Job));
    // QDir lists names in sorted order by default, so the expected list is alphabetical. Comparing
    // the whole list also shows that no Temp.duv or other extra file remains.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList({"JOB.NBM", "JOB.NLX", "JOB.NLY", "JOB.NTS", "JOB.VAR"}));
    EXPECT_EQ(folder.read(Nbm), fixture(QStringLiteral("OLD.NBM")));
}

TEST(OldestFrame, FiveRecordsOrFewerGiveNoMembers)
{
    TestFolder folder;
    // The oldest member file starts with five records that are not members. Exactly 5 * 4452 =
    // 22260 bytes thus hold no member, which is a valid empty job and not damage.
    folder.write(Nbm, fixture(QStringLiteral("OLD.NBM")).left(5 * 4452));
    folder.write(QStringLiteral("JOB.NTS"), fixture(QStringLiteral("OLD.NTS")));
    ASSERT_TRUE(OldestMemberFiles::UpdateWin311(folder.path(), Job));
    EXPECT_EQ(readV32(folder.read(Nbm)).count, 0);
    // After success the notes file is gone as well: its contents belong to the new member file,
    // and the load and variable files need not exist for the conversion to succeed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"JOB.NBM"}));
}

// A backup mirrors the job as it is now. A file left over from an earlier backup under the same
// name would mix two states of the job when restored.
TEST(Backup, ASecondBackupReplacesTheFirst)
{
    TestFolder folder;
    folder.write(Nbm, "members");
    folder.write(QStringLiteral("JOB.KJX"), "details");
    folder.write(QStringLiteral("JOB.3LDS"), "loads");
    EXPECT_TRUE(KelvraCompConvertDataFile::BackupJobFileSet(folder.path(), Job, folder.path(), QStringLiteral("JOB_VER_5")));
    QFile::remove(folder.file(QStringLiteral("JOB.KJX")));
    folder.write(Nbm, "members again");
    EXPECT_TRUE(KelvraCompConvertDataFile::BackupJobFileSet(folder.path(), Job, folder.path(), QStringLiteral("JOB_VER_5")));
    EXPECT_EQ(folder.read(QStringLiteral("JOB_VER_5.NBM")), "members again");
    EXPECT_EQ(folder.read(QStringLiteral("JOB_VER_5.3LDS")), "loads");
    EXPECT_FALSE(folder.exists(QStringLiteral("JOB_VER_5.KJX")));   // missing from the job, missing from the backup
}

TEST(Backup, AnIncompleteBackupStopsTheConversionUntouched)
{
    // UpdateDataFile finds the converters through this registration, so it has to come first; the
    // tests that call a converter directly do without it.
    MemberFileConverters::InstallMemberFileConverters();
    TestFolder folder;
    const QByteArray old = fixture(QStringLiteral("V5.NBM"));
    folder.write(Nbm, old);
    folder.write(QStringLiteral("JOB.KJX"), "details");
    // The first yes accepts the conversion. The second is there so that an offer to delete the
    // file, if one were made, would be accepted and show up in the checks below.
    ScriptedPrompts prompts({mrYes, mrYes});
    bool refused = false;
    {
        FullDisk full;
        QString failed;
        EXPECT_FALSE(KelvraCompConvertDataFile::BackupJobFileSet(folder.path(), Job, folder.path(),
                                                                 QStringLiteral("JOB_VER_5"), &failed));
        // The path reported is that of the job's own file, not of its copy, so the message can
        // tell the user which file could not be backed up.
        EXPECT_EQ(failed, folder.file(QStringLiteral("JOB.KJX")));
        EXPECT_FALSE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
    }
    EXPECT_TRUE(refused);
    ASSERT_EQ(prompts.asked().size(), 2);   // the question to convert, then why it was not: no deletion offered
    EXPECT_TRUE(prompts.texts()[1].contains(folder.file(QStringLiteral("JOB.KJX")))) << prompts.texts()[1].toStdString();
    EXPECT_TRUE(prompts.texts()[1].contains(QStringLiteral("has not been converted")));
    EXPECT_EQ(folder.read(Nbm), old);
    EXPECT_EQ(folder.read(QStringLiteral("JOB.KJX")), "details");
    EXPECT_FALSE(folder.exists(QStringLiteral("Temp.duv")));
}

TEST(ValueStreamFrame, MembersAreReadInTurnAndAFaultyStreamChangesNothing)
{
    // Reads only what belongs to one member. The version and the member count in front are
    // consumed by convertValueStream, which then calls this once for each member.
    const MFC::TStreamMemberReader readMark = [](TKXReader& r, TBeamDetails& d) {
        d.BM_Mark = r.ReadString();
        d.Spacing = r.ReadInteger();
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        bool converted;
        qint32 count;
    };
    // The first integer is the version, the second the member count. In "cut member" the first
    // member is whole and the second lacks its spacing; the conversion still fails as a whole and
    // does not keep A1 alone.
    const Case cases[] = {
        {"two members", stream([](TKXWriter& w) {
             w.WriteInteger(9);
             w.WriteInteger(2);
             w.WriteString(QStringLiteral("A1"));
             w.WriteInteger(450);
             w.WriteString(QStringLiteral("A2"));
             w.WriteInteger(600);
         }),
         true, 2},
        {"no members", stream([](TKXWriter& w) {
             w.WriteInteger(9);
             w.WriteInteger(0);
         }),
         true, 0},
        {"cut member", stream([](TKXWriter& w) {
             w.WriteInteger(9);
             w.WriteInteger(2);
             w.WriteString(QStringLiteral("A1"));
             w.WriteInteger(450);
             w.WriteString(QStringLiteral("A2"));
         }),
         false, 0},
        {"huge count", stream([](TKXWriter& w) {
             w.WriteInteger(9);
             w.WriteInteger(2000000000);
             w.WriteString(QStringLiteral("A1"));
         }),
         false, 0},
        {"negative count", stream([](TKXWriter& w) {
             w.WriteInteger(9);
             w.WriteInteger(-1);
         }),
         false, 0},
        {"no count", QByteArray("\x02\x09", 2), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        folder.write(Nbm, c.bytes);
        // Bad streams are answered with false and not with an exception, also when the count is
        // negative or promises far more members than the bytes hold.
        EXPECT_EQ(MFC::convertValueStream(folder.path(), Job, readMark), c.converted);
        if (!c.converted) {
            EXPECT_EQ(folder.read(Nbm), c.bytes);
            continue;
        }
        const V32File file = readV32(folder.read(Nbm));
        EXPECT_TRUE(file.whole);
        ASSERT_EQ(file.count, c.count);
        if (c.count == 2) {
            // The second member is checked because its values are right only if the first was read
            // to exactly its end.
            EXPECT_EQ(file.members[1].BM_Mark.toQString(), QStringLiteral("A2"));
            EXPECT_EQ(file.members[1].Spacing, 600);
            EXPECT_TRUE(file.members[1].CalculationQuerry == false);   // the version's mapping decides
        }
    }
}

TEST(HostileFiles, DamagedRecordFilesStillGiveWholeReadableMembers)
{
    QList<QByteArray> seeds;
    for (int v = 1; v <= 6; ++v)
        seeds.append(fixture(QStringLiteral("V%1.NBM").arg(v)));
    MutationFuzzer fuzzer(seeds);
    const int runs = MutationFuzzer::iterations(60);
    int converted = 0;
    int damaged = 0;
    for (int i = 0; i < runs; ++i) {
        SCOPED_TRACE(i);
        const QByteArray bytes = fuzzer.next();
        TestFolder folder;
        folder.write(Nbm, bytes);
        // The version goes round from 1 to 6 with the run, whatever seed the bytes came from: run
        // 7 converts as version 2. A file of one version may so be read as another, which must
        // also give whole members.
        const int v = 1 + i % 6;
        const int size = RecordFileVersions::RecordSize[static_cast<std::size_t>(v - 1)];
        bool done = false;
        try {
            // Only DamagedMemberFile is expected here. Any other exception leaves the loop and
            // fails the test.
            done = RecordFileVersions::updateRecordVersion(v, folder.path(), Job);
        } catch (const KelvraCompConvertDataFile::DamagedMemberFile&) {
            // refused only when no whole number of records of either form
            EXPECT_NE(bytes.size() % size, 0);
            EXPECT_NE(bytes.size() % OldestMemberFiles::RecordSize, 0);
            ++damaged;
        }
        if (done) {
            ++converted;
            const V32File file = readV32(folder.read(Nbm));
            ASSERT_TRUE(file.whole);
            // The version's own record size is tried first, so a length that divides by both sizes
            // counts as this version. An empty file falls here too and gives 0 members.
            if (bytes.size() % size == 0)
                EXPECT_EQ(file.count, bytes.size() / size);
            else   // the oldest form, with its five leading records
                EXPECT_EQ(file.count, std::max<qsizetype>(0, bytes.size() / OldestMemberFiles::RecordSize - 5));
            for (const TBeamDetails& m : file.members) {
                ASSERT_GE(m.LoadData.NumberOfLoadsX, 0);
                // A load count from damaged bytes can be anything, so the converter has to bring
                // it into the range of the arrays before the member is written.
                ASSERT_LE(m.LoadData.NumberOfLoadsX, RecordFileVersions::loadsPerAxis(v));
            }
        } else {
            EXPECT_EQ(folder.read(Nbm), bytes);
        }
    }
    // any bytes of whole records are values: only a length that is no
    // whole number of records stops a conversion
    EXPECT_EQ(converted + damaged, runs);
    EXPECT_GT(converted, 0);
}

TEST(HostileFiles, DamagedOldestSetsStillGiveWholeReadableMembers)
{
    const QList<QByteArray> nbm{fixture(QStringLiteral("OLD.NBM"))};
    MutationFuzzer members(nbm);
    // One fuzzer serves both load files, so bytes grown from the X loads can land in the Y file
    // and the other way round.
    MutationFuzzer loads({fixture(QStringLiteral("OLD.NLX")), fixture(QStringLiteral("OLD.NLY"))});
    MutationFuzzer notes({fixture(QStringLiteral("OLD.NTS"))});
    MutationFuzzer variables({fixture(QStringLiteral("OLD.VAR"))});
    const int runs = MutationFuzzer::iterations(40);
    int converted = 0;
    int damaged = 0;
    for (int i = 0; i < runs; ++i) {
        SCOPED_TRACE(i);
        TestFolder folder;
        const QByteArray bytes = members.next();
        folder.write(Nbm, bytes);
        folder.write(QStringLiteral("JOB.NLX"), loads.next());
        folder.write(QStringLiteral("JOB.NLY"), loads.next());
        folder.write(QStringLiteral("JOB.NTS"), notes.next());
        folder.write(QStringLiteral("JOB.VAR"), variables.next());
        bool done = false;
        try {
            done = OldestMemberFiles::UpdateWin311(folder.path(), Job);
        } catch (const KelvraCompConvertDataFile::DamagedMemberFile&) {
            ++damaged;
        }
        if (done) {
            ++converted;
            const V32File file = readV32(folder.read(Nbm));
            ASSERT_TRUE(file.whole);
            // The member count follows from the member file alone: 8 whole records give 8 - 5 = 3,
            // and 4 give 0 instead of -1. Damage in the other files may refuse the set but not
            // change the count.
            EXPECT_EQ(file.count, std::max<qsizetype>(0, bytes.size() / 4452 - 5));
            for (const TBeamDetails& m : file.members) {
                ASSERT_LE(m.LoadData.NumberOfLoadsX, 10);
                ASSERT_LE(m.LoadData.NumberOfLoadsY, 10);
            }
        } else {
            EXPECT_EQ(folder.read(Nbm), bytes);
        }
    }
    EXPECT_EQ(converted + damaged, runs);
}

TEST(HostileFiles, RecordFilesThatEndInsideARecordAreReportedAndKept)
{
    MemberFileConverters::InstallMemberFileConverters();
    struct Case {
        QString name;
        int version;
        QByteArray bytes;
    };
    QList<Case> cases;
    for (int v = 1; v <= 6; ++v) {
        const QByteArray whole = fixture(QStringLiteral("V%1.NBM").arg(v));
        const int size = RecordFileVersions::RecordSize[static_cast<std::size_t>(v - 1)];
        // The cuts below rely on three whole records in each fixture; with another number they
        // could fall on a record boundary or beyond the end.
        ASSERT_EQ(whole.size(), 3 * size);
        cases.append({QStringLiteral("V%1 one byte short").arg(v), v, whole.left(whole.size() - 1)});
        cases.append({QStringLiteral("V%1 one byte long").arg(v), v, whole + QByteArray(1, '\0')});
        // Cuts just past the middle of the first, second and third record, leaving 0, 1 or 2 whole
        // records before the broken one. The whole ones must not be converted on their own.
        for (int r = 0; r < 3; ++r)
            cases.append({QStringLiteral("V%1 cut inside record %2").arg(v).arg(r + 1), v,
                          whole.left(r * size + size / 2 + 1)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ASSERT_NE(c.bytes.size() % OldestMemberFiles::RecordSize, 0);   // not taken for the oldest form
        TestFolder folder;
        folder.write(Nbm, c.bytes);
        ScriptedPrompts prompts({mrYes, mrYes, mrYes});
        bool refused = false;
        EXPECT_FALSE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
        EXPECT_TRUE(refused);
        // the question to convert, then the damage: no offer to delete the file
        ASSERT_EQ(prompts.asked().size(), 2);
        EXPECT_TRUE(prompts.texts()[1].contains(QStringLiteral("is damaged and has not been converted")))
            << prompts.texts()[1].toStdString();
        EXPECT_EQ(folder.read(Nbm), c.bytes);
        EXPECT_FALSE(folder.exists(QStringLiteral("Temp.duv")));
        // The backup is made before the damage is found and it stays, as an exact copy under the
        // version read from the file.
        EXPECT_EQ(folder.read(QStringLiteral("JOB_VER_%1.NBM").arg(c.version)), c.bytes);
    }
}

TEST(HostileFiles, OldestSetsWithAFileCutInsideARecordAreReportedAndKept)
{
    MemberFileConverters::InstallMemberFileConverters();
    const QStringList extensions{".NBM", ".NTS", ".NLX", ".NLY", ".VAR"};
    struct Case {
        const char* name;
        QString extension;
        std::function<QByteArray(const QByteArray&)> damage;
    };
    // Each case damages one file and leaves the other four as they are, so a broken load or notes
    // file alone must stop the set. The cut at 3 * 4452 + 7 bytes lies in the fourth record,
    // before any member begins.
    const Case cases[] = {
        {"member file one byte short", ".NBM", [](const QByteArray& b) { return b.left(b.size() - 1); }},
        {"member file one byte long", ".NBM", [](const QByteArray& b) { return b + QByteArray(1, 'x'); }},
        {"member file cut inside its last member", ".NBM", [](const QByteArray& b) { return b.left(b.size() - 2000); }},
        {"member file cut inside a leading record", ".NBM", [](const QByteArray& b) { return b.left(3 * 4452 + 7); }},
        {"X loads one byte long", ".NLX", [](const QByteArray& b) { return b + QByteArray(1, '\1'); }},
        {"Y loads cut inside the second load", ".NLY", [](const QByteArray& b) { return b.left(454 + 100); }},
        {"notes one byte short", ".NTS", [](const QByteArray& b) { return b.left(b.size() - 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        // Holds the bytes as laid down, damage included, because the check is that nothing was
        // changed and not that anything was repaired.
        QMap<QString, QByteArray> laid;
        for (const QString& extension : extensions) {
            QByteArray bytes = fixture(QStringLiteral("OLD") + extension);
            if (extension == c.extension)
                bytes = c.damage(bytes);
            laid[extension] = bytes;
            folder.write(Job + extension, bytes);
        }
        ScriptedPrompts prompts({mrYes, mrYes, mrYes});
        bool refused = false;
        // the set's first bytes read as version 1, whose records it does not hold
        EXPECT_FALSE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
        EXPECT_TRUE(refused);
        ASSERT_EQ(prompts.asked().size(), 2);
        EXPECT_TRUE(prompts.texts()[1].contains(QStringLiteral("is damaged and has not been converted")))
            << prompts.texts()[1].toStdString();
        for (const QString& extension : extensions)
            EXPECT_EQ(folder.read(Job + extension), laid[extension]) << extension.toStdString();
        EXPECT_FALSE(folder.exists(QStringLiteral("Temp.duv")));
    }
}

// With no readable version there is nothing to ask about, so the damage message is the only
// prompt, where the tests above expect the question first.
TEST(HostileFiles, FilesTooShortForAVersionAreReportedNotOfferedForConversionOrDeletion)
{
    MemberFileConverters::InstallMemberFileConverters();
    const QByteArray cases[] = {QByteArray(), QByteArray("\x02", 1), QByteArray("\x03\x01", 2), QByteArray("x")};
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        TestFolder folder;
        folder.write(Nbm, bytes);
        ScriptedPrompts prompts({mrYes, mrYes});
        bool refused = false;
        EXPECT_FALSE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
        EXPECT_TRUE(refused);
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_TRUE(prompts.texts()[0].contains(QStringLiteral("is damaged"))) << prompts.texts()[0].toStdString();
        EXPECT_EQ(folder.read(Nbm), bytes);
        // The list also rules out a JOB_VER_ backup: the refusal comes before any copy is made.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"JOB.NBM"}));
    }
}
