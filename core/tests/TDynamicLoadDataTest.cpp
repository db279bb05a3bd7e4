/*
 * Checks the load data kept for a mark and axis, and the job file that holds such records. Setters
 * on TDynamicLoadData fill its DLD record, Save puts that record into the file through DLDFile,
 * and Load fetches it again, rewriting an older file as version 6 on the way. The tests compare
 * getters, raw record fields and file bytes, so a slip in one is not hidden by the same slip in
 * another. Older layouts come from fixture files, from FixedRecordBytes or from a TKXWriter.
 * Failed writes are staged through AtomicSave's write function, with ScriptedPrompts catching the
 * message shown.
 */
#include "core/load/TDynamicLoadData.h"

#include "core/files/AtomicSave.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/load/CombinationTotals.h"
#include "core/load/DLDFile.h"

#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <utility>

namespace {

// EXPECT and not ASSERT, because ASSERT can only be used in a function returning void. A fixture
// that cannot be opened therefore gives empty bytes, and the failure names it.
QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/core/tests/fixtures/") + QString::fromUtf8(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Builds a small record whose texts differ by case: base case 2 gets "RDL*2" at "0 200". Two of
// its values, the "memory only" magnitude and the cantilever limit 7.0, are not stored in the
// file, so a record read back is not equal to this one until they are cleared.
TDynamicLoadData givenLoads(const QString& mark, LoadAxis axis, int baseCases = 2)
{
    TDynamicLoadData d;
    d.DLD.Mark = mark;
    d.DLD.Axis = axis;
    d.PutNumOfBaseLoadCases(baseCases);
    for (int b = 1; b <= baseCases; ++b)
        d.PutBaseLoads(b, QStringLiteral("U"), QStringLiteral("RDL*%1").arg(b), QStringLiteral("0 %1").arg(b * 100),
                       QStringLiteral("T"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("memory only"), true);
    d.PutNumOfCombinations(QStringLiteral("PS1"), 2);
    d.PutCF(1, 1, QStringLiteral("PS1"), 1.25);
    d.PutDeflectionLim(1, 1, 12.5, 300, 7.0);
    return d;
}

// One record of the oldest layout, 19060 bytes: texts are UTF-16 units,
// zero-terminated, little-endian; the mark has a length byte in front.
struct FixedRecordBytes {
    QByteArray bytes = QByteArray(19060, '\0');

    // Writes the units without an ending zero; the zero fill of the record supplies it. A shorter
    // text written over a longer one would keep the old tail, so a field should be written once.
    void text(int offset, const QString& s)
    {
        for (int i = 0; i < s.size(); ++i) {
            bytes[offset + 2 * i] = static_cast<char>(s[i].unicode() & 0xFF);
            bytes[offset + 2 * i + 1] = static_cast<char>(s[i].unicode() >> 8);
        }
    }
    void int32(int offset, qint32 v) { qToLittleEndian(v, bytes.data() + offset); }
    void real(int offset, double v) { qToLittleEndian(v, bytes.data() + offset); }
    void byte(int offset, int v) { bytes[offset] = static_cast<char>(v); }
    // Replaces as many bytes as it puts in, so the record keeps its 19060 bytes and the offsets
    // behind the mark stay right. The axis byte is at 11, which leaves a mark 10 bytes.
    void mark(const QByteArray& m)
    {
        byte(0, static_cast<int>(m.size()));
        bytes.replace(1, static_cast<int>(m.size()), m);
    }
};

} // namespace

TEST(DynamicLoadData, CountsOutsideTheirRangeReadAsZero)
{
    TDynamicLoadData d;
    for (int stored : {81, -1}) {
        d.PutNumOfBaseLoadCases(stored);
        EXPECT_EQ(d.GetNumOfBaseLoadCases(), 0);
    }
    d.PutNumOfCombinations(QStringLiteral("PS1"), 16);
    // The two flags choose the set: false, false reads the "PS1" count, true, false the "LS1"
    // count and true, true the "LS2" count. The limit is 15 combinations, so 16 reads as 0, just
    // as 81 base cases do against a limit of 80.
    EXPECT_EQ(d.GetNumOfCombinations(false, false), 0);
    d.PutNumOfCombinations(QStringLiteral("LS1"), 3);
    d.PutNumOfCombinations(QStringLiteral("LS2"), 4);
    EXPECT_EQ(d.GetNumOfCombinations(true, false), 3);
    EXPECT_EQ(d.GetNumOfCombinations(true, true), 4);
    // indexes outside the tables are not stored
    d.PutBaseMag(0, QStringLiteral("x"));
    d.PutBaseMag(81, QStringLiteral("x"));
    d.PutCFstr(16, 1, QStringLiteral("1"), QStringLiteral("PS1"));
    EXPECT_EQ(d.GetBaseMag(81), QString());
    EXPECT_EQ(d.GetCFstr(16, 1, QStringLiteral("PS1")), QString());
}

TEST(DynamicLoadData, CreepFactorBetweenSeasonedAndUnseasoned)
{
    TDynamicLoadData d;
    d.PutBasej2S(1, QStringLiteral("2"));
    d.PutBasej2US(1, QStringLiteral("3"));
    d.PutBasej2S(3, QStringLiteral("4"));
    bool err = false;
    // The factor is the seasoned one up to moisture 15, the unseasoned one from 25, and runs in a
    // straight line between: at 20 it is 2 + (3 - 2) * (20 - 15) / 10 = 2.5.
    for (auto [moisture, expected] : std::vector<std::pair<double, double>>{{12, 2}, {15, 2}, {20, 2.5}, {25, 3}, {30, 3}}) {
        SCOPED_TRACE(moisture);
        EXPECT_DOUBLE_EQ(d.GetJ2(1, 1, moisture, err), expected);
    }
    // A base case without creep texts counts with 1.0, so it leaves a load unchanged. Base case 3
    // has only its seasoned text, 4, and gives 3.0 here, not the 4 stored.
    EXPECT_DOUBLE_EQ(d.GetJ2(2, 1, 12, err), 1.0);
    EXPECT_DOUBLE_EQ(d.GetJ2(3, 1, 12, err), 3.0);
    EXPECT_FALSE(err);
}

TEST(DynamicLoadData, FactorsAsTextAndNumbers)
{
    TDynamicLoadData d;
    bool err = false;
    // A blank factor is a valid 0 and no error; text that is not a number raises the flag instead.
    EXPECT_EQ(d.GetCF(1, 1, QStringLiteral("PS1"), err), 0.0);
    EXPECT_FALSE(err);
    d.PutCFstr(1, 1, QStringLiteral("1.2x"), QStringLiteral("PS1"));
    d.GetCF(1, 1, QStringLiteral("PS1"), err);
    EXPECT_TRUE(err);
    // A factor given as a number is kept as text with two decimals, so 1.234 comes back as 1.23
    // and the rest is lost at once, not at the time of saving.
    d.PutCF(1, 2, QStringLiteral("LS1"), 1.234);
    EXPECT_EQ(d.GetCFstr(1, 2, QStringLiteral("LS1")), QStringLiteral("1.23"));
    // The ratio is held as a whole number and cut, not rounded: 360.9 becomes 360. A limit that
    // was never set reads as 0 but shows as an empty text, as combination 3 does.
    d.PutDeflectionLim(1, 2, 12.5, 360.9, 0);
    EXPECT_EQ(d.GetAllowDeflectRatio(1, 2), 360.0);
    EXPECT_EQ(d.GetDeflectMaxStr(1, 2), QStringLiteral("12.50"));
    EXPECT_EQ(d.GetDeflectMaxStr(1, 3), QString());
    EXPECT_EQ(d.GetDeflectRatioStr(1, 2), QStringLiteral("360"));

    // With no deflection number of its own, a combination uses the limit with its own index, here
    // 4.
    EXPECT_EQ(d.GetDefNumInt(4, QStringLiteral("PS1")), 4);
    d.PutDefNum(4, QStringLiteral("7"), QStringLiteral("LS1"));
    d.PutDefNum(4, QStringLiteral("9"), QStringLiteral("LS2"));
    // As a number this value comes from "PS1" or the serviceability set, so asking with "LS1"
    // gives the 9 stored under "LS2" and not the 7.
    EXPECT_EQ(d.GetDefNumInt(4, QStringLiteral("LS1")), 9);

    d.PutK1str(2, QStringLiteral("0.8"), QStringLiteral("LS1"));
    d.PutK1str(2, QStringLiteral("1.0"), QStringLiteral("LS2"));
    // The reverse holds for k1: as a number it comes from the strength set, 0.8, even when "LS2"
    // is asked for, while the text getter returns what that set itself holds, "1.0".
    EXPECT_DOUBLE_EQ(d.GetK1(2, QStringLiteral("LS2"), err), 0.8);
    EXPECT_EQ(d.GetK1str(2, QStringLiteral("LS2")), QStringLiteral("1.0"));

    d.PutDeflectionLim(1, 5, 3, 4, 5);
    d.PutK1str(1, QStringLiteral("0.5"), QStringLiteral("LS1"));
    d.PutCFstr(1, 1, QStringLiteral("1"), QStringLiteral("PS1"));
    // Clearing takes away the combination factors but keeps k1 and the deflection limits, so code
    // that wants an empty record cannot rely on it.
    d.ClearCombined();
    EXPECT_EQ(d.GetCFstr(1, 1, QStringLiteral("PS1")), QString());
    EXPECT_EQ(d.GetK1str(1, QStringLiteral("LS1")), QStringLiteral("0.5"));
    EXPECT_EQ(d.GetAllowDeflect(1, 5), 3.0);
}

TEST(DynamicLoadData, SystemFactors)
{
    TDynamicLoadData d;
    VariablesArray v;
    bool err = false;
    int lc = 0;
    const QString ps = QStringLiteral("PS1");
    // A blank system factor and a "0" both mean no change, 1.0, and neither marks the combination
    // as having a factor applied.
    EXPECT_EQ(d.GetSysFactor(1, 1, lc, ps, 1500, v, err), 1.0);
    d.PutSFstr(1, ps, QStringLiteral("0"));
    EXPECT_EQ(d.GetSysFactor(1, 1, lc, ps, 1500, v, err), 1.0);
    EXPECT_FALSE(d.GetSFcheckLC_(1, Fbend));
    // Asking for the factor has a side effect: a plain factor other than 1 sets the strength flags
    // of the combination, from bending to joint shear, and leaves the deflection flag alone.
    // GetSFcheckLC_ thus depends on GetSysFactor having been called first.
    d.PutSFstr(1, ps, QStringLiteral("1.1"));
    EXPECT_DOUBLE_EQ(d.GetSysFactor(1, 1, lc, ps, 1500, v, err), 1.1);
    EXPECT_TRUE(d.GetSFcheckLC_(1, Fbend));
    EXPECT_TRUE(d.GetSFcheckLC_(1, FjntShr));
    EXPECT_FALSE(d.GetSFcheckLC_(1, Fdeflect));

    d.PutSysFactEQN(3, 1, QStringLiteral("1.0,1200,0.9"));
    d.PutSFcheck(3, Fshear, true);
    // "3" is not a factor of 3 but points to row 3 of the system factor lists. For span 1500 the
    // limit 1200 is passed, so the factor is 0.9; at exactly 1200 it is still 1.0. The row number
    // comes back in lc, and the row's own flags, shear alone, are copied to the combination.
    d.PutSFstr(2, ps, QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(d.GetSysFactor(2, 1, lc, ps, 1500, v, err), 0.9);
    EXPECT_EQ(lc, 3);
    EXPECT_TRUE(d.GetSFcheckLC_(2, Fshear));
    EXPECT_FALSE(d.GetSFcheckLC_(2, Fbend));
    EXPECT_DOUBLE_EQ(d.GetSysFactor(2, 1, lc, ps, 1200, v, err), 1.0);

    // For option 2, deflection, a negative value -x stands for 1/x^3, so -2 gives 1/8 = 0.125.
    d.PutDFstr(3, ps, QStringLiteral("-2"));
    EXPECT_DOUBLE_EQ(d.GetSysFactor(3, 2, lc, ps, 1500, v, err), 0.125);
    // Nothing was put in row 5, and a reference to an empty row changes nothing.
    d.PutSFstr(4, ps, QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(d.GetSysFactor(4, 1, lc, ps, 1500, v, err), 1.0);

    // When the span lies past the last limit and no factor follows it, the last factor in the list
    // stands, 0.9. A factor after the last limit covers the spans beyond it, 0.8.
    EXPECT_EQ(GetStrengthFact(QStringLiteral("1.0,1200,0.9,2400"), 3000), QStringLiteral("0.9"));
    EXPECT_EQ(GetStrengthFact(QStringLiteral("1.0,1200,0.9,2400,0.8"), 3000), QStringLiteral("0.8"));
}

TEST(DLDFile, VersionSixBytesAndRoundTrip)
{
    // a record with no base cases: every value of its layout, byte by byte
    TDLD d;
    d.Mark = QStringLiteral("M");
    d.Axis = LA_Xaxis_;
    const QByteArray expected = QByteArray::fromHex(
        "0206" "0201"                  // version 6, one record
        "06014d" "09"                  // mark "M", X axis
        "0200" "0200" "0200" "0200"    // B S V C
        "0200" "0200"                  // F1, F2
        "08" "1200000000" "1200000000" "0200"); // loop: false, "", "", 0
    // With the counts B, S, V, C, F1 and F2 all zero there are no table rows, so these bytes pin
    // down the header, the order of the counts and the closing fields on their own.
    EXPECT_EQ(DLDFile::toBytes({d}).toHex(), expected.toHex());

    TestFolder folder;
    TDynamicLoadData a = givenLoads(QStringLiteral("A"), LA_Xaxis_);
    ASSERT_TRUE(a.Save(folder.path(), QStringLiteral("JOB"), QStringLiteral("A"), LA_Xaxis_));
    TDynamicLoadData b;
    ASSERT_TRUE(b.Load(folder.path(), QStringLiteral("JOB"), QStringLiteral("A"), LA_Xaxis_));
    // What the file cannot hold is cleared in the expected record first. Comparing the whole
    // record then shows that nothing else is lost, and the two getters below show that the dropped
    // values read as empty and 0.
    TDLD withoutMemoryOnly = a.DLD;
    for (int k = 1; k <= 2; ++k)
        withoutMemoryOnly.BaseLoads[k]._magnitude.clear();
    withoutMemoryOnly.DeflectionLim[1][1].CantMax = 0;
    EXPECT_EQ(b.DLD, withoutMemoryOnly);
    EXPECT_EQ(b.GetBaseMagnitude(1), QString());
    EXPECT_EQ(b.GetAllowDeflectCant(1, 1), 0.0);
}

// The older family's files: the same record with every text an 8-bit
// short string, the empty ones 06 00; the ".SYS" files keep their names.
TEST(DLDFile, EightBitRecordsAndTheNamesOfSystemFiles)
{
    TDLD d;
    d.Mark = QString::fromUtf8("M\u00b0");
    d.Axis = LA_Xaxis_;
    const QByteArray expected = QByteArray::fromHex(
        "0206" "0201"                  // version 6, one record
        "06024db0" "09"                // mark "M°" in Windows-1252, X axis
        "0200" "0200" "0200" "0200"    // B S V C
        "0200" "0200"                  // F1, F2
        "08" "0600" "0600" "0200");    // loop: false, "", "", 0
    // The second argument asks for 8-bit texts. The degree sign is two bytes in the UTF-8 source
    // but one byte in the file, so the mark's length is 2. An empty text takes two bytes here and
    // five in the usual form.
    EXPECT_EQ(DLDFile::toBytes({d}, true).toHex(), expected.toHex());

    struct Case {
        const char* name;
        const char* file;
        bool eightBit;
    };
    // The ending ".SYS" decides, in any letter case: such a name is used as it is and its texts
    // are 8-bit. "SYSTEM" merely starts with those letters, so it gets ".DLD" and the usual texts.
    for (const Case& c : {Case{"JOB", "/f/JOB.DLD", false}, Case{"DLDKelvraCompModel.SYS", "/f/DLDKelvraCompModel.SYS", true},
                          Case{"model.sys", "/f/model.sys", true}, Case{"SYSTEM", "/f/SYSTEM.DLD", false}}) {
        EXPECT_EQ(DLDFile::fileName(QStringLiteral("/f/"), QLatin1String(c.name)), QLatin1String(c.file)) << c.name;
        EXPECT_EQ(DLDFile::eightBitFile(QLatin1String(c.name)), c.eightBit) << c.name;
    }

    // Save: asked for, or by the name; a record replaced keeps the others' bytes
    TestFolder folder;
    TDynamicLoadData a = givenLoads(QStringLiteral("A"), LA_Xaxis_);
    // The last argument forces 8-bit texts on a job whose name would not ask for them; without it
    // the name decides, as for M.SYS below.
    ASSERT_TRUE(a.Save(folder.path(), QStringLiteral("JOB"), QStringLiteral("A"), LA_Xaxis_, true));
    EXPECT_EQ(folder.read(QStringLiteral("JOB.DLD")), DLDFile::toBytes({a.DLD}, true));
    ASSERT_TRUE(a.Save(folder.path(), QStringLiteral("M.SYS"), QStringLiteral("A"), LA_Xaxis_));
    EXPECT_EQ(folder.read(QStringLiteral("M.SYS")), DLDFile::toBytes({a.DLD}, true));
    // Adding B and then deleting A must keep the 8-bit form of the file, since its reader goes by
    // the name; the bytes are compared with a fresh encoding after both steps.
    TDynamicLoadData b = givenLoads(QStringLiteral("B"), LA_Yaxis_);
    ASSERT_TRUE(b.Save(folder.path(), QStringLiteral("M.SYS"), QStringLiteral("B"), LA_Yaxis_));
    EXPECT_EQ(folder.read(QStringLiteral("M.SYS")), DLDFile::toBytes({a.DLD, b.DLD}, true));
    ASSERT_TRUE(b.DeleteMark(folder.path(), QStringLiteral("M.SYS"), QStringLiteral("A")));
    EXPECT_EQ(folder.read(QStringLiteral("M.SYS")), DLDFile::toBytes({b.DLD}, true));
    TDynamicLoadData back;
    ASSERT_TRUE(back.Load(folder.path(), QStringLiteral("M.SYS"), QStringLiteral("B"), LA_Yaxis_));
    EXPECT_EQ(back.DLD.NumOfBaseLoadCases, b.DLD.NumOfBaseLoadCases);
}

TEST(DLDFile, SaveReplacesInPlaceAndAppends)
{
    TestFolder folder;
    const QString job = QStringLiteral("JOB");
    givenLoads(QStringLiteral("A"), LA_Xaxis_).Save(folder.path(), job, QStringLiteral("A"), LA_Xaxis_);
    givenLoads(QStringLiteral("A"), LA_Yaxis_).Save(folder.path(), job, QStringLiteral("A"), LA_Yaxis_);
    givenLoads(QStringLiteral("C"), LA_Xaxis_).Save(folder.path(), job, QStringLiteral("C"), LA_Xaxis_);
    TDynamicLoadData changed = givenLoads(QStringLiteral("A"), LA_Yaxis_, 3);
    // Mark and axis together identify a record. The file holds A on X, A on Y and C on X, so this
    // save must change the second record, now with 3 base cases, and leave C third.
    ASSERT_TRUE(changed.Save(folder.path(), job, QStringLiteral("A"), LA_Yaxis_));

    DLDFile::Contents c;
    QString why;
    ASSERT_TRUE(DLDFile::readFile(DLDFile::fileName(folder.path(), job), c, why));
    ASSERT_EQ(c.records.size(), 3u);
    EXPECT_EQ(c.records[1].Mark.toQString(), QStringLiteral("A"));
    EXPECT_EQ(c.records[1].Axis, LA_Yaxis_);
    EXPECT_EQ(c.records[1].NumOfBaseLoadCases, 3);
    EXPECT_EQ(c.records[2].Mark.toQString(), QStringLiteral("C"));

    TDynamicLoadData y;
    ASSERT_TRUE(y.Load(folder.path(), job, QStringLiteral("A"), LA_Yaxis_));
    EXPECT_EQ(y.GetNumOfBaseLoadCases(), 3);
    // the bend axis is written as false and reads back as the Y axis
    givenLoads(QStringLiteral("D"), LA_bend_).Save(folder.path(), job, QStringLiteral("D"), LA_bend_);
    EXPECT_TRUE(y.Load(folder.path(), job, QStringLiteral("D"), LA_Yaxis_));

    TDynamicLoadData del;
    // Deleting goes by the mark alone and takes both axes: of the four records A, A, C and D two
    // are left. Once the last mark is gone the file itself is removed, not kept with zero records.
    ASSERT_TRUE(del.DeleteMark(folder.path(), job, QStringLiteral("A")));
    ASSERT_TRUE(DLDFile::readFile(DLDFile::fileName(folder.path(), job), c, why));
    EXPECT_EQ(c.records.size(), 2u);
    del.DeleteMark(folder.path(), job, QStringLiteral("C"));
    del.DeleteMark(folder.path(), job, QStringLiteral("D"));
    EXPECT_FALSE(folder.exists(job + QStringLiteral(".DLD")));
    // no temporary left behind
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 0);
}

TEST(DLDFile, SaveWritesTheFileAsTheWholeRecordListEncodes)
{
    // the records around the one saved go over byte for byte
    TestFolder folder;
    const QString job = QStringLiteral("JOB");
    std::vector<TDLD> records = {givenLoads(QStringLiteral("A"), LA_Xaxis_).DLD,
                                 givenLoads(QStringLiteral("B"), LA_Xaxis_, 5).DLD,
                                 givenLoads(QStringLiteral("B"), LA_Yaxis_, 1).DLD};
    QString why;
    ASSERT_TRUE(DLDFile::writeFile(DLDFile::fileName(folder.path(), job), records, why)) << why.toStdString();
    const QString file = job + QStringLiteral(".DLD");

    // Seven base cases in place of five make the record longer, so the records behind it move. The
    // file must still equal an encoding of the whole list, with neither a gap nor leftover bytes.
    TDynamicLoadData changed = givenLoads(QStringLiteral("B"), LA_Xaxis_, 7);
    ASSERT_TRUE(changed.Save(folder.path(), job, QStringLiteral("B"), LA_Xaxis_));
    records[1] = changed.DLD;
    EXPECT_EQ(folder.read(file).toHex(), DLDFile::toBytes(records).toHex());

    TDynamicLoadData added = givenLoads(QStringLiteral("C"), LA_Yaxis_, 3);
    ASSERT_TRUE(added.Save(folder.path(), job, QStringLiteral("C"), LA_Yaxis_));
    records.push_back(added.DLD);
    EXPECT_EQ(folder.read(file).toHex(), DLDFile::toBytes(records).toHex());

    // and each reads back as saved
    for (const TDLD& expected : DLDFile::asStored(records)) {
        SCOPED_TRACE(expected.Mark.toQString().toStdString());
        TDynamicLoadData d;
        // asStored gives the records as the file can hold them, without the values kept in memory
        // alone, so here they can be compared directly. The first B must be found by axis X and
        // the second by axis Y.
        ASSERT_TRUE(d.Load(folder.path(), job, expected.Mark.toQString(), expected.Axis));
        EXPECT_EQ(d.DLD, expected);
    }
}

TEST(DLDFile, AFailedSaveIsReportedAndLeavesTheFileAsItWas)
{
    TestFolder folder;
    const QString job = QStringLiteral("JOB");
    givenLoads(QStringLiteral("A"), LA_Xaxis_).Save(folder.path(), job, QStringLiteral("A"), LA_Xaxis_);
    const QByteArray before = folder.read(job + QStringLiteral(".DLD"));
    ASSERT_FALSE(before.isEmpty());
    // The write function is shared by the whole program, so this guard restores the default in its
    // destructor, also when a check leaves the test early. It stands in a block of its own around
    // the one call that should fail.
    struct FullDisk {
        FullDisk()
        {
            // Fails the way the system's write does on a full disk: -1 with errno set, before a
            // single byte is written.
            AtomicSave::setWriteFunction([](int, const char*, long long) -> long long {
                errno = ENOSPC;
                return -1;
            });
        }
        ~FullDisk() { AtomicSave::setWriteFunction(nullptr); }
    };
    // "A" would replace the record in the file and "NEW" would be added to it, so both ways
    // through Save meet the full disk.
    for (const char* mark : {"A", "NEW"}) {
        SCOPED_TRACE(mark);
        ScriptedPrompts prompts;
        TDynamicLoadData d = givenLoads(QString::fromUtf8(mark), LA_Xaxis_, 4);
        {
            FullDisk full;
            EXPECT_FALSE(d.Save(folder.path(), job, QString::fromUtf8(mark), LA_Xaxis_));
        }
        // ASSERT, because the lines below read the first question and there must be one. More than
        // one would mean the user is told twice about a single failure.
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_TRUE(prompts.asked().at(0).text.startsWith(
            QStringLiteral("The load data file %1 could not be written").arg(DLDFile::fileName(folder.path(), job))))
            << prompts.asked().at(0).text.toStdString();
        EXPECT_EQ(d.lastError(), prompts.asked().at(0).text);
        EXPECT_EQ(folder.read(job + QStringLiteral(".DLD")), before);
        // The folder lists just the job file, so an abandoned temporary would show here.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{job + QStringLiteral(".DLD")});
    }
    // removing one of two marks rewrites the file too
    givenLoads(QStringLiteral("B"), LA_Xaxis_).Save(folder.path(), job, QStringLiteral("B"), LA_Xaxis_);
    const QByteArray two = folder.read(job + QStringLiteral(".DLD"));
    ScriptedPrompts prompts;
    TDynamicLoadData d;
    {
        FullDisk full;
        EXPECT_FALSE(d.DeleteMark(folder.path(), job, QStringLiteral("A")));
    }
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.asked().at(0).text.contains(QStringLiteral("could not be written")));
    EXPECT_EQ(folder.read(job + QStringLiteral(".DLD")), two);

    // an older file that cannot be brought up to date still gives its record
    TestFolder older;
    const QByteArray v2 = fixture("dld_v2.DLD");
    older.write(QStringLiteral("JOB.DLD"), v2);
    // The later ScriptedPrompts takes over the questions while the earlier one still lives, so its
    // count starts from zero.
    ScriptedPrompts upgradePrompts;
    {
        FullDisk full;
        // Bringing the file up to date is a second step after reading. If the write fails the user
        // is told and the old bytes stay, but Load still returns true with the record, so a job on
        // a full or read-only disk can be opened.
        EXPECT_TRUE(d.Load(older.path(), job, QStringLiteral("B1"), LA_Xaxis_));
    }
    ASSERT_EQ(upgradePrompts.asked().size(), 1);
    EXPECT_TRUE(upgradePrompts.asked().at(0).text.contains(QStringLiteral("could not be brought up to date")));
    EXPECT_EQ(older.read(QStringLiteral("JOB.DLD")), v2);
}

TEST(DLDFile, RecordsTakeRoomOnlyForTheCasesTheyHold)
{
    // a record of two base cases does not carry tables for eighty
    const TDynamicLoadData d = givenLoads(QStringLiteral("A"), LA_Xaxis_);
    // used() tells how many entries of a table take room. It is compared with at most and not with
    // equal, so the table may hold fewer than the count asks for.
    EXPECT_LE(d.DLD.BaseLoads.used(), 2);
    EXPECT_LE(d.DLD.CombFactors[1].Factor.used(), 1);
    EXPECT_EQ(d.DLD.CombFactors[2].Factor.used(), 0);
    TDLD read;
    QString why;
    std::vector<DLDFile::RecordExtent> extents;
    const QByteArray bytes = DLDFile::toBytes({d.DLD});
    // Reading goes in two steps: indexRecords finds where each record lies in the bytes, and
    // readRecord decodes a single one from its extent.
    ASSERT_TRUE(DLDFile::indexRecords(bytes, extents, why));
    ASSERT_EQ(extents.size(), 1u);
    ASSERT_TRUE(DLDFile::readRecord(bytes, extents[0], read, why));
    EXPECT_LE(read.BaseLoads.used(), 2);
    // unwritten entries read as empty
    EXPECT_EQ(std::as_const(read).BaseLoads[80], WykBaseCaseRec{});
    // std::as_const picks the reading operator, so looking at entry 80 does not make the table
    // grow to 80; the last check would show it if it did.
    EXPECT_EQ(std::as_const(read).CombFactors[1].Factor[80].toQString(), QString());
    EXPECT_LE(read.BaseLoads.used(), 2);
}

TEST(DLDFile, LoadOfAMissingOrEmptyFile)
{
    TestFolder folder;
    TDynamicLoadData d = givenLoads(QStringLiteral("A"), LA_Xaxis_);
    // A missing file and a file without the record both return false but differ in what they leave
    // behind: here the data stays as it was, while the empty file below resets it to a new record.
    EXPECT_FALSE(d.Load(folder.path(), QStringLiteral("NONE"), QStringLiteral("A"), LA_Xaxis_));
    EXPECT_EQ(d.GetNumOfBaseLoadCases(), 2); // left as it was

    folder.write(QStringLiteral("EMPTY.DLD"), QByteArray::fromHex("02060200"));
    EXPECT_FALSE(d.Load(folder.path(), QStringLiteral("EMPTY"), QStringLiteral("A"), LA_Xaxis_));
    EXPECT_EQ(d.DLD, TDLD{});
}

TEST(DLDFile, OlderLayoutsAreReadAndUpgraded)
{
    struct Case {
        const char* file;
        const char* mark;
        LoadAxis axis;
        bool applyJ2Second;
        bool calculate;
        int uplift;
        bool spare;
    };
    // The columns show what a layout adds. _calculate is true from version 5 on and the uplift
    // spans are 2 in version 6 alone; where the layout has no such field, false and 0 must come
    // out. The spare flags are set in the fixtures of versions 4 and 5.
    const Case cases[] = {
        {"dld_v1.DLD", "B1", LA_Xaxis_, false, false, 0, false},
        {"dld_v2.DLD", "B1", LA_Xaxis_, false, false, 0, false},
        {"dld_v3.DLD", "B1", LA_Xaxis_, false, false, 0, false},
        {"dld_v4.DLD", "B1", LA_Xaxis_, false, false, 0, true},
        {"dld_v5.DLD", "B1", LA_Xaxis_, false, true, 0, true},
        {"dld_v6.DLD", "B1", LA_Xaxis_, false, true, 2, false},
        {"dld_fixed.DLD", "OLD1", LA_Yaxis_, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TestFolder folder;
        folder.write(QStringLiteral("JOB.DLD"), fixture(c.file));
        TDynamicLoadData d;
        ASSERT_TRUE(d.Load(folder.path(), QStringLiteral("JOB"), QString::fromUtf8(c.mark), c.axis))
            << d.lastError().toStdString();
        EXPECT_EQ(d.GetNumOfBaseLoadCases(), 2);
        EXPECT_EQ(d.GetBaseMag(1), QStringLiteral("RDL*SPC"));
        EXPECT_EQ(d.GetBaseLoc(2), QStringLiteral("1800"));
        EXPECT_EQ(d.GetBaseJ2S(1), QStringLiteral("2"));
        EXPECT_EQ(d.GetSysFactEQN(1, 1), QStringLiteral("1.0,1200,0.9"));
        EXPECT_EQ(d.GetSysFactEQN(1, 2), QStringLiteral("1.2"));
        EXPECT_TRUE(d.GetSFcheck(1, Fbend));
        EXPECT_TRUE(d.GetSFcheckLC_(1, Ftens));
        EXPECT_EQ(d.GetCFstr(1, 1, QStringLiteral("PS1")), QStringLiteral("1.25"));
        EXPECT_EQ(d.GetK1str(1, QStringLiteral("PS1")), QStringLiteral("0.57"));
        EXPECT_EQ(d.GetDFstr(1, QStringLiteral("PS1")), QStringLiteral("-2"));
        EXPECT_EQ(d.GetCFstr(1, 2, QStringLiteral("LS2")), QStringLiteral("0.7"));
        EXPECT_EQ(d.DLD.LSStrengthDeflectionNumber[1].toQString(), QStringLiteral("2"));
        EXPECT_EQ(d.GetAllowDeflect(1, 1), 12.5);
        EXPECT_EQ(d.GetAllowDeflectRatio(1, 1), 300.0);
        EXPECT_EQ(d.GetAllowDeflectRatio(2, 1), 360.0);
        EXPECT_EQ(d.GetApplyJ2(2), c.applyJ2Second);
        EXPECT_EQ(d.GetBaseCalculate(1), c.calculate);
        EXPECT_EQ(d.GetNumUpliftSpans(), c.uplift);
        // the spare flags are read but never written back, so the loaded
        // record (read from the upgraded file) has none
        DLDFile::Contents old;
        QString oldWhy;
        // Reads the fixture once more from memory, because Load has already rewritten JOB.DLD and
        // the old spare flags are no longer on disk.
        ASSERT_TRUE(DLDFile::readBytes(fixture(c.file), old, oldWhy));
        ASSERT_FALSE(old.records.empty());
        EXPECT_EQ(old.records[0].Spare[0] != 0, c.spare);
        EXPECT_EQ(d.DLD.Spare, (std::array<quint8, 16>{}));

        // the file is version 6 now, and the record reads the same again
        DLDFile::Contents now;
        QString why;
        ASSERT_TRUE(DLDFile::readFile(folder.file(QStringLiteral("JOB.DLD")), now, why));
        EXPECT_EQ(now.version, 6);
        TDynamicLoadData again;
        // The first load came from an old file and this one from its version 6 replacement. Equal
        // records mean that the upgrade neither loses nor adds a value.
        ASSERT_TRUE(again.Load(folder.path(), QStringLiteral("JOB"), QString::fromUtf8(c.mark), c.axis));
        EXPECT_EQ(again.DLD, d.DLD);
    }
}

TEST(DLDFile, VersionOneDerivesApplyJ2FromTheStrengthFactors)
{
    TestFolder folder;
    folder.write(QStringLiteral("JOB.DLD"), fixture("dld_v1.DLD"));
    TDynamicLoadData d;
    ASSERT_TRUE(d.Load(folder.path(), QStringLiteral("JOB"), QStringLiteral("B1"), LA_Xaxis_));
    EXPECT_TRUE(d.GetApplyJ2(1));   // strength factor 1.2
    EXPECT_FALSE(d.GetApplyJ2(2));  // strength factor 0
    EXPECT_FALSE(d.GetBaseCalculate(1));

    folder.write(QStringLiteral("NOS.DLD"), fixture("dld_v1_no_strength.DLD"));
    // In this file no strength combination exists that could leave a base case out, so both cases
    // get ApplyJ2, unlike case 2 above with its strength factor of 0.
    ASSERT_TRUE(d.Load(folder.path(), QStringLiteral("NOS"), QStringLiteral("B1"), LA_Xaxis_)) << d.lastError().toStdString();
    EXPECT_TRUE(d.GetApplyJ2(1));
    EXPECT_TRUE(d.GetApplyJ2(2));
    EXPECT_EQ(d.GetCFstr(1, 2, QStringLiteral("LS2")), QStringLiteral("0.7"));
}

TEST(DLDFile, FixedRecordsKeepTheirLoopAndBothAxes)
{
    TestFolder folder;
    folder.write(QStringLiteral("JOB.DLD"), fixture("dld_fixed.DLD"));
    TDynamicLoadData x;
    // The same fixture gives the Y axis of this mark in the table of older layouts; asking for X
    // must pick the other record.
    ASSERT_TRUE(x.Load(folder.path(), QStringLiteral("JOB"), QStringLiteral("OLD1"), LA_Xaxis_));
    EXPECT_TRUE(x.GetUseLoopAsSpan());
    EXPECT_EQ(x.GetSpanLoopValue(), QStringLiteral("4.2 3.0"));
    EXPECT_EQ(x.GetSpanLCCases(), QStringLiteral("2 3"));
    EXPECT_EQ(x.GetBaseMag(2), QStringLiteral("PL1"));
    EXPECT_FALSE(x.GetApplyJ2(1));
}

TEST(DLDFile, TwoAxesOfOneMark)
{
    TestFolder folder;
    folder.write(QStringLiteral("JOB.DLD"), fixture("dld_v6_two_axes.DLD"));
    TDynamicLoadData d;
    ASSERT_TRUE(d.Load(folder.path(), QStringLiteral("JOB"), QStringLiteral("B1"), LA_Yaxis_));
    EXPECT_EQ(d.DLD.Axis, LA_Yaxis_);
    ASSERT_TRUE(d.Load(folder.path(), QStringLiteral("JOB"), QStringLiteral("C7"), LA_Xaxis_));
    // Marks are compared with their letter case, so "b1" does not find B1.
    EXPECT_FALSE(d.Load(folder.path(), QStringLiteral("JOB"), QStringLiteral("b1"), LA_Xaxis_));
}

TEST(DLDFile, DamagedFilesAreRefusedAndKept)
{
    for (const char* name : {"dld_v6_81_cases.DLD", "dld_v6_cut.DLD"}) {
        SCOPED_TRACE(name);
        TestFolder folder;
        const QByteArray bytes = fixture(name);
        folder.write(QStringLiteral("JOB.DLD"), bytes);
        TDynamicLoadData d = givenLoads(QStringLiteral("B1"), LA_Xaxis_);
        EXPECT_FALSE(d.Load(folder.path(), QStringLiteral("JOB"), QStringLiteral("B1"), LA_Xaxis_));
        EXPECT_FALSE(d.lastError().isEmpty());
        // A damaged file clears the record, unlike a missing one, so the values held before cannot
        // be taken for those of the file.
        EXPECT_EQ(d.DLD, TDLD{});

        // saving into a file that could not be read leaves the file alone
        ScriptedPrompts prompts;
        TDynamicLoadData s = givenLoads(QStringLiteral("B1"), LA_Xaxis_);
        // Saving has to read the other records first. When that fails it must stop with one
        // message, since writing only the new record would wipe out what might still be recovered
        // from the file.
        EXPECT_FALSE(s.Save(folder.path(), QStringLiteral("JOB"), QStringLiteral("B1"), LA_Xaxis_));
        EXPECT_EQ(prompts.asked().size(), 1);
        EXPECT_EQ(folder.read(QStringLiteral("JOB.DLD")), bytes);
        EXPECT_FALSE(s.DeleteMark(folder.path(), QStringLiteral("JOB"), QStringLiteral("B1")));
        EXPECT_EQ(folder.read(QStringLiteral("JOB.DLD")), bytes);
    }
    // a first value of 7 marks the fixed-record layout: 5 bytes are no record
    TestFolder folder;
    folder.write(QStringLiteral("JOB.DLD"), QByteArray::fromHex("0207020100"));
    TDynamicLoadData d;
    EXPECT_FALSE(d.Load(folder.path(), QStringLiteral("JOB"), QStringLiteral("B1"), LA_Xaxis_));
    EXPECT_TRUE(d.lastError().contains(QStringLiteral("19060")));
}

TEST(DLDFile, FixedRecordFieldsAtTheirOffsets)
{
    // every table at its last slot: base case 25, row 8, system factor 8
    FixedRecordBytes r;
    r.mark("W\xe9");                                 // "Wé" in the system code page
    r.byte(11, LA_Xaxis_);
    r.int32(12, 25);                                 // base cases
    r.int32(16, 8);                                  // strength combinations
    r.int32(20, 7);                                  // serviceability combinations
    r.int32(24, 6);                                  // permissible-stress combinations
    r.byte(28, 8);
    r.byte(29, 5);
    r.text(30, QStringLiteral("S11"));               // [1][1]
    r.text(30 + 122, QStringLiteral("D12"));         // [1][2]
    // The two texts of a row lie side by side, so [k][o] is number (k - 1) * 2 + (o - 1): [8][1]
    // is number 14 and [5][2] number 9.
    r.text(30 + 14 * 122, QStringLiteral("S8"));     // [8][1]
    r.text(30 + 9 * 122, QStringLiteral("D5"));      // [5][2]
    r.byte(1982 + 7 * 10 + 9, 1);                    // ApplySysFactor[8][Fcpar]
    r.byte(2062 + 7 * 10 + 0, 1);                    // ApplySysFactorLC[8][Fbend]
    r.byte(2062 + 0 * 10 + 5, 1);                    // ApplySysFactorLC[1][FjntShr]
    // Base case 25 is the last, 24 whole cases of 292 bytes after the first. If the size of a case
    // were wrong by one byte, this one would be read 24 bytes off, where base case 1 would still
    // look right.
    const int base25 = 2142 + 24 * 292;
    r.text(base25, QStringLiteral("UD"));
    r.text(base25 + 6, QStringLiteral("RDL*SPC/2"));
    r.text(base25 + 128, QStringLiteral("0 2400"));
    r.text(base25 + 250, QStringLiteral("T"));
    r.text(base25 + 264, QStringLiteral("2"));
    r.text(base25 + 278, QStringLiteral("3"));
    r.text(2142 + 6, QStringLiteral("G"));           // base case 1 magnitude
    r.byte(9442, 1);
    r.text(9444, QStringLiteral("4200 3000"));
    r.text(9466, QStringLiteral("1 2 3 4 5 6 7 8"));
    // A combination row has 25 factors of 14 bytes, so k1 follows at 350, the system factor at 360
    // and the deflection factor at 370.
    r.text(9508 + 5 * 380 + 24 * 14, QStringLiteral("1.25"));   // CombFactors[6], case 25
    r.text(9508 + 5 * 380 + 350, QStringLiteral("0.57"));
    r.text(12548 + 7 * 380 + 0, QStringLiteral("1.2"));         // LSStrengthCombFactors[8], case 1
    r.text(12548 + 7 * 380 + 360, QStringLiteral("3"));
    r.text(15588 + 6 * 380 + 24 * 14, QStringLiteral("0.7"));   // LSServiceCombFactors[7], case 25
    r.text(15588 + 6 * 380 + 370, QStringLiteral("-2"));
    r.text(18628 + 5 * 10, QStringLiteral("4"));                // DeflectionNumber[6]
    r.text(18708 + 7 * 10, QStringLiteral("5"));                // LSStrengthDeflectionNumber[8]
    r.text(18788 + 6 * 10, QStringLiteral("6"));                // LSServiceDeflectionNumber[7]
    // A limit is an 8-byte real followed directly by a 4-byte ratio, 12 bytes without padding;
    // reading it as an aligned structure of 16 would go wrong from the second limit on.
    r.real(18868 + 7 * 12, 12.5);                                // DeflectionLim[1][8]
    r.int32(18868 + 7 * 12 + 8, 250);
    r.real(18964 + 7 * 12, 20.0);                                // DeflectionLim[2][8]
    r.int32(18964 + 7 * 12 + 8, 360);

    TestFolder folder;
    folder.write(QStringLiteral("JOB.DLD"), r.bytes);
    TDynamicLoadData d;
    ASSERT_TRUE(d.Load(folder.path(), QStringLiteral("JOB"), QStringLiteral("W\u00e9"), LA_Xaxis_))
        << d.lastError().toStdString();
    EXPECT_EQ(d.GetNumOfBaseLoadCases(), 25);
    EXPECT_EQ(d.GetNumOfCombinations(true, false), 8);
    EXPECT_EQ(d.GetNumOfCombinations(true, true), 7);
    EXPECT_EQ(d.GetNumOfCombinations(false, false), 6);
    EXPECT_EQ(d.GetNumofSystemFactors(1), 8);
    EXPECT_EQ(d.GetNumofSystemFactors(2), 5);
    EXPECT_EQ(d.GetSysFactEQN(1, 1), QStringLiteral("S11"));
    EXPECT_EQ(d.GetSysFactEQN(1, 2), QStringLiteral("D12"));
    EXPECT_EQ(d.GetSysFactEQN(8, 1), QStringLiteral("S8"));
    EXPECT_EQ(d.GetSysFactEQN(5, 2), QStringLiteral("D5"));
    EXPECT_TRUE(d.GetSFcheck(8, Fcpar));
    // The neighbour of a set flag must be false, which shows that the flag is read from its own
    // byte.
    EXPECT_FALSE(d.GetSFcheck(8, Fdynamic));
    EXPECT_TRUE(d.GetSFcheckLC_(8, Fbend));
    EXPECT_TRUE(d.GetSFcheckLC_(1, FjntShr));
    EXPECT_EQ(d.GetBaseTyp(25), QStringLiteral("UD"));
    EXPECT_EQ(d.GetBaseMag(25), QStringLiteral("RDL*SPC/2"));
    EXPECT_EQ(d.GetBaseLoc(25), QStringLiteral("0 2400"));
    EXPECT_EQ(d.GetBasePos(25), QStringLiteral("T"));
    EXPECT_EQ(d.GetBaseJ2S(25), QStringLiteral("2"));
    EXPECT_EQ(d.DLD.BaseLoads[25]._j2US.toQString(), QStringLiteral("3"));
    EXPECT_EQ(d.GetBaseMag(1), QStringLiteral("G"));
    EXPECT_TRUE(d.GetUseLoopAsSpan());
    EXPECT_EQ(d.GetSpanLoopValue(), QStringLiteral("4200 3000"));
    EXPECT_EQ(d.GetSpanLCCases(), QStringLiteral("1 2 3 4 5 6 7 8"));
    EXPECT_EQ(d.GetCFstr(6, 25, QStringLiteral("PS1")), QStringLiteral("1.25"));
    EXPECT_EQ(d.GetK1str(6, QStringLiteral("PS1")), QStringLiteral("0.57"));
    EXPECT_EQ(d.GetCFstr(8, 1, QStringLiteral("LS1")), QStringLiteral("1.2"));
    EXPECT_EQ(d.GetSFstr(8, QStringLiteral("LS1")), QStringLiteral("3"));
    EXPECT_EQ(d.GetCFstr(7, 25, QStringLiteral("LS2")), QStringLiteral("0.7"));
    EXPECT_EQ(d.GetDFstr(7, QStringLiteral("LS2")), QStringLiteral("-2"));
    EXPECT_EQ(d.GetDefNumInt(6, QStringLiteral("PS1")), 4);
    EXPECT_EQ(d.DLD.LSStrengthDeflectionNumber[8].toQString(), QStringLiteral("5"));
    EXPECT_EQ(d.GetDefNumInt(7, QStringLiteral("LS2")), 6);
    EXPECT_EQ(d.GetAllowDeflect(1, 8), 12.5);
    EXPECT_EQ(d.GetAllowDeflectRatio(1, 8), 250.0);
    EXPECT_EQ(d.GetAllowDeflect(2, 8), 20.0);
    EXPECT_EQ(d.GetAllowDeflectRatio(2, 8), 360.0);
}

TEST(DLDFile, AnUpgradedFixedRecordReadsAsTheConvertedFileHoldsIt)
{
    // A record of the bend axis with data beyond its counts: the file is
    // rewritten in version 6, which stores only the rows in use and the X
    // axis as true, so the first load must see what every later one sees.
    FixedRecordBytes r;
    r.mark("K1");
    r.byte(11, LA_bend_);
    r.int32(12, 1);
    r.int32(16, 1);
    r.int32(20, 1);
    r.int32(24, 1);
    r.byte(28, 1);
    r.byte(29, 0);
    r.text(30, QStringLiteral("0.9"));
    r.text(30 + 2 * 122, QStringLiteral("0.8"));                 // [2][1], past F1
    r.text(30 + 122, QStringLiteral("1.1"));                     // [1][2], past F2
    r.byte(1982 + 10 + 0, 1);                                    // ApplySysFactor[2][Fbend]
    r.text(2142 + 6, QStringLiteral("G"));
    r.text(2142 + 2 * 292 + 6, QStringLiteral("Q"));             // base case 3, past B
    r.text(9508 + 0 * 380 + 2 * 14, QStringLiteral("1.5"));      // factor of case 3
    r.text(9508 + 1 * 380, QStringLiteral("1.5"));               // combination 2, past C
    r.real(18868 + 4 * 12, 15.0);                                // DeflectionLim[1][5], past max(C, S, V)
    r.int32(18868 + 4 * 12 + 8, 360);

    TestFolder folder;
    folder.write(QStringLiteral("JOB.DLD"), r.bytes);
    TDynamicLoadData first;
    // The record says bend axis but is asked for as Y, the axis that version 6 gives it; asking
    // must work before the file has been converted.
    ASSERT_TRUE(first.Load(folder.path(), QStringLiteral("JOB"), QStringLiteral("K1"), LA_Yaxis_))
        << first.lastError().toStdString();
    EXPECT_EQ(first.DLD.Axis, LA_Yaxis_);
    EXPECT_EQ(first.GetSysFactEQN(1, 1), QStringLiteral("0.9"));
    EXPECT_EQ(first.GetSysFactEQN(2, 1), QString());
    EXPECT_EQ(first.GetSysFactEQN(1, 2), QString());
    EXPECT_FALSE(first.GetSFcheck(2, Fbend));
    EXPECT_EQ(first.GetBaseMag(1), QStringLiteral("G"));
    EXPECT_EQ(first.GetBaseMag(3), QString());
    EXPECT_EQ(first.GetCFstr(1, 3, QStringLiteral("PS1")), QString());
    EXPECT_EQ(first.GetCFstr(2, 1, QStringLiteral("PS1")), QString());
    EXPECT_EQ(first.GetAllowDeflect(1, 5), 0.0);
    double cant = 0, ratio = 0, max = 0;
    // Points combination 1 at limit 5, which the old record held as 15.0 with ratio 360. That row
    // lies past the counts and is dropped, so the totals come out as 10.0 and 300 already on the
    // first load.
    first.PutDefNum(1, QStringLiteral("5"), QStringLiteral("PS1"));
    ASSERT_TRUE(CombinationTotals::SetDefLimits(1, 1, QStringLiteral("PS1"), first, cant, ratio, max));
    EXPECT_EQ(max, 10.0);
    EXPECT_EQ(ratio, 300.0);

    TDynamicLoadData again;
    ASSERT_TRUE(again.Load(folder.path(), QStringLiteral("JOB"), QStringLiteral("K1"), LA_Yaxis_));
    // Takes back the deflection number set above, as the file never had it and the two records
    // must now be equal.
    first.PutDefNum(1, QString(), QStringLiteral("PS1"));
    EXPECT_EQ(again.DLD, first.DLD);
}

TEST(DynamicLoadData, DesignSetChosenByItsExactText)
{
    // each combination field names its set by the text; only the exact
    // "PS1" and "LS1" choose those sets, any other text the serviceability one
    enum Set { PS, LSStrength, LSService };
    struct Case {
        const char* dtype;
        Set set;
    };
    const Case cases[] = {
        {"PS1", PS}, {"LS1", LSStrength}, {"LS2", LSService}, {"ps1", LSService},
        {"ls1", LSService}, {"PS1 ", LSService}, {"", LSService}, {"XYZ", LSService},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dtype);
        const QString t = QString::fromUtf8(c.dtype);
        TDynamicLoadData d;
        // Written at the last indexes, 15 and 80, and then checked in the record's own tables. A
        // getter that made the same wrong choice of set as the setter would hide the mistake.
        d.PutCFstr(15, 80, QStringLiteral("1.5"), t);
        d.PutK1str(15, QStringLiteral("0.8"), t);
        d.PutSFstr(15, t, QStringLiteral("1.1"));
        d.PutDefNum(15, QStringLiteral("3"), t);
        d.PutNumOfCombinations(t, 7);
        const CombFactorRec& comb = c.set == PS ? d.DLD.CombFactors[15]
            : c.set == LSStrength ? d.DLD.LSStrengthCombFactors[15] : d.DLD.LSServiceCombFactors[15];
        EXPECT_EQ(comb.Factor[80].toQString(), QStringLiteral("1.5"));
        EXPECT_EQ(comb.K1.toQString(), QStringLiteral("0.8"));
        EXPECT_EQ(comb.SF.toQString(), QStringLiteral("1.1"));
        const str4& defNum = c.set == PS ? d.DLD.DeflectionNumber[15]
            : c.set == LSStrength ? d.DLD.LSStrengthDeflectionNumber[15] : d.DLD.LSServiceDeflectionNumber[15];
        EXPECT_EQ(defNum.toQString(), QStringLiteral("3"));
        const qint32 count = c.set == PS ? d.DLD.NumOfCombinedCases
            : c.set == LSStrength ? d.DLD.LSStrengthNumOfCombinedCases : d.DLD.LSServiceNumOfCombinedCases;
        EXPECT_EQ(count, 7);
        // A second setter for the same count; 9 in place of 7 shows that it reaches the set chosen
        // by the text.
        d.PutNumOfCombinedCases(9, t);
        EXPECT_EQ(d.GetNumOfCombinations(c.set != PS, c.set == LSService), 9);

        // k1 as a number: "PS1" or the strength set, whatever the text
        TDynamicLoadData k;
        k.PutK1str(2, QStringLiteral("0.57"), QStringLiteral("PS1"));
        k.PutK1str(2, QStringLiteral("0.8"), QStringLiteral("LS1"));
        k.PutK1str(2, QStringLiteral("1.0"), QStringLiteral("LS2"));
        bool err = false;
        EXPECT_DOUBLE_EQ(k.GetK1(2, t, err), c.set == PS ? 0.57 : 0.8);
        // deflection factor and deflection number: "PS1" or the serviceability set
        k.PutDFstr(2, QStringLiteral("PS1"), QStringLiteral("2"));
        // Puts a different value in each set directly, so the value returned tells which set was
        // read.
        k.DLD.LSStrengthCombFactors[2].DF = QStringLiteral("3");
        k.DLD.LSServiceCombFactors[2].DF = QStringLiteral("4");
        EXPECT_EQ(k.GetDFstr(2, t), c.set == PS ? QStringLiteral("2") : QStringLiteral("4"));
        k.DLD.DeflectionNumber[2] = QStringLiteral("5");
        k.DLD.LSStrengthDeflectionNumber[2] = QStringLiteral("6");
        k.DLD.LSServiceDeflectionNumber[2] = QStringLiteral("7");
        EXPECT_EQ(k.GetDefNumInt(2, t), c.set == PS ? 5 : 7);
        // system factors: "PS1", else strength for Opt 1 and serviceability for Opt 2
        k.DLD.CombFactors[2].SF = QStringLiteral("1.1");
        k.DLD.LSStrengthCombFactors[2].SF = QStringLiteral("1.2");
        k.DLD.LSServiceCombFactors[2].SF = QStringLiteral("1.3");
        k.DLD.CombFactors[2].DF = QStringLiteral("1.4");
        k.DLD.LSStrengthCombFactors[2].DF = QStringLiteral("1.5");
        k.DLD.LSServiceCombFactors[2].DF = QStringLiteral("1.6");
        VariablesArray v;
        // The factors below are not whole numbers, so they are used as they stand and refer to no
        // list. lc must then keep its -1, as it is set for a reference only.
        int lc = -1;
        EXPECT_DOUBLE_EQ(k.GetSFreal(2, lc, t, 1000, v, err), c.set == PS ? 1.1 : 1.2);
        EXPECT_DOUBLE_EQ(k.GetDFreal_(2, lc, t, 1000, v, err), c.set == PS ? 1.4 : 1.6);
        EXPECT_EQ(lc, -1);
        EXPECT_FALSE(err);
    }
}

TEST(DynamicLoadData, IndexesRunOneToFifteenAndOneToEighty)
{
    TDynamicLoadData d;
    for (int k : {1, 15}) {
        for (int b : {1, 80}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(k).arg(b).toStdString());
            d.PutCF(k, b, QStringLiteral("LS1"), 0.75);
            bool err = false;
            EXPECT_DOUBLE_EQ(d.GetCF(k, b, QStringLiteral("LS1"), err), 0.75);
            d.PutBaseLoads(b, QStringLiteral("P"), QStringLiteral("M"), QStringLiteral("L"), QStringLiteral("T"),
                           QStringLiteral("1.5"), QStringLiteral("2.5"), QStringLiteral("X"), true);
            // Moisture 20 is midway between 15 and 25, so 1.5 and 2.5 give 2.0.
            EXPECT_DOUBLE_EQ(d.GetJ2(b, k, 20, err), 2.0);
            EXPECT_TRUE(d.GetBaseCalculate(b));
            d.PutBaseCaseFrom(QStringLiteral("from"), 2, b);
            EXPECT_EQ(d.GetBaseCaseFrom(2, b), QStringLiteral("from"));
            d.PutDeflectionLim(2, k, 7.5, 250, 3);
            EXPECT_EQ(d.GetAllowDeflect(2, k), 7.5);
            EXPECT_EQ(d.GetAllowDeflectCantStr(2, k), QStringLiteral("3.00"));
            d.PutSysFactEQN(k, 2, QStringLiteral("1.0"));
            EXPECT_EQ(d.GetSysFactEQN(k, 2), QStringLiteral("1.0"));
            d.PutSFcheck(k, Fcpar, true);
            EXPECT_TRUE(d.GetSFcheck(k, Fcpar));
            EXPECT_FALSE(err);
        }
    }
    // texts are cut to their capacity
    d.PutCFstr(1, 1, QStringLiteral("1.23456"), QStringLiteral("PS1"));
    EXPECT_EQ(d.GetCFstr(1, 1, QStringLiteral("PS1")), QStringLiteral("1.2345"));
    d.PutK1str(1, QStringLiteral("0.575"), QStringLiteral("PS1"));
    EXPECT_EQ(d.GetK1str(1, QStringLiteral("PS1")), QStringLiteral("0.57"));
    d.PutBaseTyp(1, QStringLiteral("UDL"));
    EXPECT_EQ(d.GetBaseTyp(1), QStringLiteral("UD"));
    d.PutSpanLoopValue(QStringLiteral("12345678901"));
    EXPECT_EQ(d.GetSpanLoopValue(), QStringLiteral("1234567890"));
    // Two things happen in turn: the number becomes "12345.68" with two decimals, and the six
    // characters of a factor then keep "12345.", point included.
    d.PutCF(1, 2, QStringLiteral("PS1"), 12345.678);
    EXPECT_EQ(d.GetCFstr(1, 2, QStringLiteral("PS1")), QStringLiteral("12345."));
    // PutBaseLoads keeps ApplyJ2
    d.PutBaseApplyJ2(3, true);
    d.PutBaseLoads(3, QString(), QString(), QString(), QString(), QString(), QString(), QString(), false);
    EXPECT_TRUE(d.GetApplyJ2(3));
}

TEST(DynamicLoadData, SystemFactorReferencesPickFromTheListBySpan)
{
    // lists of "factor,limit,factor,...": the first limit at least the span
    // gives its factor; the factor text is a formula
    TDynamicLoadData d;
    VariablesArray v;
    bool err = false;
    const QString ls2 = QStringLiteral("LS2");
    // Column 2 of a row serves deflection and column 1 strength. Up to and including span 3000 the
    // entry -2 gives 1/2^3 = 0.125; from 3001 on the formula 2*0.6 gives 1.2.
    d.PutSysFactEQN(4, 2, QStringLiteral("-2,3000,2*0.6"));
    d.PutSFcheck(4, Fbend, true);
    d.PutDFstr(6, ls2, QStringLiteral("4"));
    struct Case {
        int span;
        double factor;
    };
    for (const Case& c : {Case{2999, 0.125}, Case{3000, 0.125}, Case{3001, 1.2}}) {
        SCOPED_TRACE(c.span);
        int lc = 0;
        EXPECT_DOUBLE_EQ(d.GetDFreal_(6, lc, ls2, c.span, v, err), c.factor);
        EXPECT_EQ(lc, 4);
        // a deflection factor never touches the strength flags of the combination
        EXPECT_FALSE(d.GetSFcheckLC_(6, Fbend));
    }
    // a strength reference copies the six strength flags and leaves the rest
    d.PutSysFactEQN(4, 1, QStringLiteral("0.9"));
    d.PutSFcheck(4, Fdeflect, true);
    // Set beforehand to show that the copy also clears: row 4 has no joint shear flag, so the
    // combination loses it. The deflection flag of row 4 is set and still not copied, as it is not
    // a strength flag.
    d.PutSFcheckLC(6, FjntShr, true);
    d.PutSFstr(6, QStringLiteral("LS1"), QStringLiteral("4"));
    int lc = 0;
    EXPECT_DOUBLE_EQ(d.GetSFreal(6, lc, QStringLiteral("LS1"), 5000, v, err), 0.9);
    EXPECT_TRUE(d.GetSFcheckLC_(6, Fbend));
    EXPECT_FALSE(d.GetSFcheckLC_(6, FjntShr));
    EXPECT_FALSE(d.GetSFcheckLC_(6, Fdeflect));
    // a plain deflection factor other than 1 sets the strength flags as well
    d.PutDFstr(7, ls2, QStringLiteral("0.5"));
    EXPECT_DOUBLE_EQ(d.GetDFreal_(7, lc, ls2, 5000, v, err), 0.5);
    EXPECT_TRUE(d.GetSFcheckLC_(7, Fshear));
    EXPECT_FALSE(d.GetSFcheckLC_(7, Fdeflect));
    // -x stands for 1/x^3 for deflection only
    d.PutDFstr(8, ls2, QStringLiteral("-0.5"));
    EXPECT_DOUBLE_EQ(d.GetDFreal_(8, lc, ls2, 5000, v, err), 8.0);
    // (a strength factor asked with "LS2" is the strength set's)
    d.PutSFstr(8, QStringLiteral("LS1"), QStringLiteral("-0.5"));
    EXPECT_DOUBLE_EQ(d.GetSFreal(8, lc, ls2, 5000, v, err), -0.5);
    EXPECT_FALSE(err);
}

TEST(DLDFile, SavingIntoAnOlderFileReplacesTheRecordItWillHold)
{
    // a fixed record of the bend axis becomes the Y-axis record of the
    // upgraded file: saving that mark's Y axis replaces it, not adds a second
    FixedRecordBytes r;
    r.mark("K1");
    r.byte(11, LA_bend_);
    TestFolder folder;
    folder.write(QStringLiteral("JOB.DLD"), r.bytes);
    TDynamicLoadData d = givenLoads(QStringLiteral("K1"), LA_Yaxis_);
    ASSERT_TRUE(d.Save(folder.path(), QStringLiteral("JOB"), QStringLiteral("K1"), LA_Yaxis_));
    DLDFile::Contents c;
    QString why;
    ASSERT_TRUE(DLDFile::readFile(DLDFile::fileName(folder.path(), QStringLiteral("JOB")), c, why));
    EXPECT_EQ(c.version, 6);
    // Comparing with the bend axis as it stands in the old bytes would find no match and leave two
    // records for K1. The count of 2 base cases shows that the new data won, since the old record
    // had none.
    ASSERT_EQ(c.records.size(), 1u);
    EXPECT_EQ(c.records[0].Axis, LA_Yaxis_);
    EXPECT_EQ(c.records[0].NumOfBaseLoadCases, 2);
}

TEST(DynamicLoadData, FactorTextsReadWithEveryBlankRemoved)
{
    struct Case {
        const char* text;
        double value;
        bool error;
    };
    const Case cases[] = {
        // texts of at most 4 characters, the room of a k1
        {"1 .2", 1.2, false}, {" 2 ", 2.0, false}, {"", 0.0, false}, {"   ", 0.0, false}, {"-0.5", -0.5, false},
        {".5", 0.5, false},     {"1.2x", 0.0, true}, {"1,2", 0.0, true},  {"x", 0.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString t = QString::fromUtf8(c.text);
        TDynamicLoadData d;
        // The same text goes through a combination factor, a k1 and a creep factor, as the three
        // must agree on what counts as a number. Blanks go wherever they stand, so "1 .2" reads as
        // 1.2, and a text of blanks is 0 without error.
        d.PutCFstr(2, 3, t, QStringLiteral("LS1"));
        d.PutK1str(2, t, QStringLiteral("LS1"));
        d.PutBasej2S(3, t);
        // A flag for each reader, so that an error raised by one cannot be credited to another.
        bool cfError = false, k1Error = false, j2Error = false;
        const double cf = d.GetCF(2, 3, QStringLiteral("LS1"), cfError);
        const double k1 = d.GetK1(2, QStringLiteral("LS1"), k1Error);
        d.GetJ2(3, 2, 12, j2Error);
        EXPECT_EQ(cfError, c.error);
        EXPECT_EQ(k1Error, c.error);
        EXPECT_EQ(j2Error, c.error);
        if (!c.error) {
            EXPECT_DOUBLE_EQ(cf, c.value);
            EXPECT_DOUBLE_EQ(k1, c.value);
        }
    }
}

TEST(DLDFile, OlderVersionsReadTheirSystemFactorRowsAndBaseCaseFlags)
{
    // Versions 1 and 2 hold max(C, S, V) system-factor rows after F1 and F2,
    // versions 3 to 5 F1 rows with their flags and F2 deflection rows.
    // Here C = 2, S = 0, V = 1, one base case, F1 = 1 and F2 = 0.
    for (int version = 1; version <= 5; ++version) {
        SCOPED_TRACE(version);
        QByteArray bytes;
        {
            // The writer lives in a block of its own, so it is finished before its bytes are
            // written to the folder.
            TKXWriter w(&bytes);
            w.WriteInteger(version);
            w.WriteInteger(1);
            w.WriteString(QStringLiteral("R9"));
            w.WriteBoolean(false);
            w.WriteInteger(1);  // B
            w.WriteInteger(0);  // S
            w.WriteInteger(1);  // V
            w.WriteInteger(2);  // C
            // Marks one flag of each kind by the row number: row 1 sets ApplySysFactor at index 1,
            // Ftens, and ApplySysFactorLC at index 6, Fdeflect. A reader that swapped the two
            // flags of a pair would fail the checks below.
            auto flagRow = [&](int row) {
                for (int s = Fbend; s <= Fcpar; ++s) {
                    w.WriteBoolean(s == row);      // ApplySysFactor
                    w.WriteBoolean(s == row + 5);  // ApplySysFactorLC
                }
            };
            if (version <= 2) {
                w.WriteInteger(1);
                w.WriteInteger(0);
                // Two rows, from max(2, 0, 1) = 2, although F1 is 1. A reader going by F1 would
                // stop after the first row and take the second for the base case.
                for (int k = 1; k <= 2; ++k) {
                    w.WriteString(QStringLiteral("S%1").arg(k));
                    w.WriteString(QStringLiteral("D%1").arg(k));
                    flagRow(k);
                }
            } else {
                w.WriteInteger(1);
                w.WriteString(QStringLiteral("S1"));
                flagRow(1);
                w.WriteInteger(0);
            }
            for (const char* text : {"U", "G", "", "T", "2", "3"})
                w.WriteString(QString::fromLatin1(text));
            if (version >= 2)
                w.WriteBoolean(true);  // ApplyJ2
            if (version == 5)
                w.WriteBoolean(true);  // _calculate
            w.WriteBoolean(true);
            w.WriteString(QStringLiteral("3000"));
            w.WriteString(QStringLiteral("1 2"));
            // k = 1 and 2 are the "PS1" combinations and k = 3 is the first of "LS2"; the strength
            // set has none in between. With one base case a combination is five texts: factor, k1,
            // system factor, deflection factor and deflection number.
            for (int k = 1; k <= 3; ++k) { // C, then V combinations
                w.WriteString(QStringLiteral("1.%1").arg(k));
                w.WriteString(QStringLiteral("0.%1").arg(k));
                w.WriteString(QString());
                w.WriteString(QString());
                w.WriteString(QString::number(k));
            }
            // One limit for each of max(C, S, V) = 2 combinations, with both kinds side by side: k
            // = 2 writes 20.0 and 302 for the first and 40.0 and 402 for the second.
            for (int k = 1; k <= 2; ++k) {
                w.WriteFloat(10.0 * k);
                w.WriteInteger(300 + k);
                w.WriteFloat(20.0 * k);
                w.WriteInteger(400 + k);
            }
            // Eight flags with just the last one set, so reading one too few or too many would not
            // end up in Spare[7].
            if (version >= 4) {
                for (int i = 0; i < 8; ++i)
                    w.WriteBoolean(i == 7);
            }
        }
        TestFolder folder;
        folder.write(QStringLiteral("JOB.DLD"), bytes);
        TDynamicLoadData d;
        ASSERT_TRUE(d.Load(folder.path(), QStringLiteral("JOB"), QStringLiteral("R9"), LA_Yaxis_))
            << d.lastError().toStdString();
        EXPECT_EQ(d.GetSysFactEQN(1, 1), QStringLiteral("S1"));
        EXPECT_TRUE(d.GetSFcheck(1, Ftens));
        EXPECT_TRUE(d.GetSFcheckLC_(1, Fdeflect));
        EXPECT_FALSE(d.GetSFcheck(1, Fbend));
        // the second row of versions 1 and 2 is past F1: not in the upgraded file
        EXPECT_EQ(d.GetSysFactEQN(2, 1), QString());
        EXPECT_EQ(d.GetSysFactEQN(1, 2), QString());
        EXPECT_EQ(d.GetBaseMag(1), QStringLiteral("G"));
        EXPECT_EQ(d.DLD.BaseLoads[1]._j2US.toQString(), QStringLiteral("3"));
        // version 1 derives ApplyJ2: no strength combination leaves the case out
        EXPECT_TRUE(d.GetApplyJ2(1));
        EXPECT_EQ(d.GetBaseCalculate(1), version == 5);
        EXPECT_TRUE(d.GetUseLoopAsSpan());
        EXPECT_EQ(d.GetSpanLoopValue(), QStringLiteral("3000"));
        EXPECT_EQ(d.GetSpanLCCases(), QStringLiteral("1 2"));
        EXPECT_EQ(d.GetNumUpliftSpans(), 0);
        EXPECT_EQ(d.GetCFstr(2, 1, QStringLiteral("PS1")), QStringLiteral("1.2"));
        EXPECT_EQ(d.GetK1str(2, QStringLiteral("PS1")), QStringLiteral("0.2"));
        EXPECT_EQ(d.GetCFstr(1, 1, QStringLiteral("LS2")), QStringLiteral("1.3"));
        EXPECT_EQ(d.GetDefNumInt(1, QStringLiteral("LS2")), 3);
        EXPECT_EQ(d.GetAllowDeflect(1, 2), 20.0);
        EXPECT_EQ(d.GetAllowDeflectRatio(1, 2), 302.0);
        EXPECT_EQ(d.GetAllowDeflect(2, 2), 40.0);
        EXPECT_EQ(d.GetAllowDeflectRatio(2, 2), 402.0);
        DLDFile::Contents c;
        QString why;
        // These bytes are still the old layout, while JOB.DLD has been upgraded, so the spare flag
        // can be seen only here.
        ASSERT_TRUE(DLDFile::readBytes(bytes, c, why));
        ASSERT_EQ(c.records.size(), 1u);
        EXPECT_EQ(c.records[0].Spare[7], version >= 4 ? 1 : 0);
    }
}

TEST(DynamicLoadData, NumberTextsReadAsTheNearestNumber)
{
    // plain decimals (read at once) and everything else (read in full):
    // the value is the nearest double to the decimal, bit for bit, as
    // from_chars reads the text without its blanks and leading '+'
    struct Case {
        const char* text;
        const char* number; // null: no number
    };
    // The second column is the text in the form from_chars takes, which accepts neither a leading
    // plus sign nor blanks. 9007199254740993 is 2^53 + 1, which a double cannot hold, and texts of
    // many digits would go wrong if they were built up digit by digit in a double. A value too
    // large for a double, 1e999, counts as no number.
    const Case cases[] = {
        {"0", "0"}, {"7", "7"}, {"1.10", "1.10"}, {"0.1", "0.1"}, {"0.3", "0.3"}, {"2.675", "2.675"},
        {"1.005", "1.005"}, {"007.50", "007.50"}, {"0.00", "0.00"}, {"123456789012345", "123456789012345"},
        {"0.000000000000001", "0.000000000000001"}, {"12345678.1234567", "12345678.1234567"},
        {"99999999999999.9", "99999999999999.9"}, {"9007199254740993", "9007199254740993"},
        {"1234567890123456789", "1234567890123456789"}, {"0.1000000000000000055511151231257827", "0.1000000000000000055511151231257827"},
        {"1.", "1."}, {".5", ".5"}, {"-0", "-0"}, {"-1.25", "-1.25"}, {"+1.5", "1.5"}, {" 1.5 ", "1.5"},
        {"1e3", "1e3"}, {"2.5E-3", "2.5E-3"}, {"", "0"}, {"   ", "0"},
        {"1.2.3", nullptr}, {"x", nullptr}, {"1,5", nullptr}, {".", nullptr}, {"1e999", nullptr}, {"+-1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bool err = false;
        const double v = TDynamicLoadData::ConvertReal(QString::fromLatin1(c.text), err);
        if (!c.number) {
            // Without a number the flag is raised and the value is exactly 0.0, so a caller that
            // goes on regardless works with a known value.
            EXPECT_TRUE(err);
            EXPECT_EQ(v, 0.0);
            continue;
        }
        const std::string number = c.number;
        double expected = 0.0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), expected);
        ASSERT_EQ(ec, std::errc());
        // Makes sure the expected text was read to its end; otherwise a slip in the table could
        // pass as a shorter number.
        ASSERT_EQ(end, number.data() + number.size());
        EXPECT_FALSE(err);
        // Compares the bytes, because == takes -0 and 0 for equal and would let a lost sign pass.
        EXPECT_EQ(std::memcmp(&v, &expected, sizeof v), 0) << v << " " << expected;
    }
}
