#include "converters/LumorafileConversion/DesignFileConversion.h"
#include "LumorafileConversionHost.h"

#include "model/member/TDesignData.h"

#include "testsupport/FullDisk.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using LumorafileConversion::DesignFileConversion::ConvertDesignDataFile;

const QString Job = QStringLiteral("JOB");
const QString Vnr = QStringLiteral("JOB.VNR");
const QString Nvnr = QStringLiteral("JOB.NVNR");

QString python()
{
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// Folder + "JOB.VNR" of `count` marks of layout `version`, written by the
// fixture script from the published layouts.
bool makeVnr(const TestFolder& dir, int version, int count)
{
    QProcess p;
    p.start(python(), {QStringLiteral(LUMORA_SOURCE_DIR "/converters/LumorafileConversion/tests/make_vnr.py"),
                       QString::number(version), QString::number(count), dir.file(Vnr)});
    return p.waitForFinished(20000) && p.exitCode() == 0 && dir.exists(Vnr);
}

struct Arrays {
    int dims, loads, rows, cols, defl;
};

Arrays arraysOf(int v)
{
    if (v <= 2)
        return {6, 6, v == 1 ? 6 : 10, 8, 8};
    if (v == 3)
        return {8, 8, 10, 8, 8};
    if (v <= 7)
        return {8, 8, 10, 10, 10};
    return {v == 11 ? 18 : v == 10 ? 16 : 8, 8, 10, 15, 15};
}

qint32 int32At(const QByteArray& b, qsizetype at)
{
    return qint32(quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
                  quint32(quint8(b[at + 3])) << 24);
}

// The second mark of a fixture as the design program reads it after the
// conversion, against the values the fixture script wrote.
void expectSecondMark(const TDesignRecord& d, int v)
{
    const Arrays a = arraysOf(v);
    EXPECT_EQ(d.Mark, "M2");
    EXPECT_EQ(d.MasterMark, "MASTER");
    EXPECT_EQ(d.Description, QStringLiteral("Lintel caf\u00e9"));
    EXPECT_EQ(d.Notes, QString(255, QLatin1Char('a')) + QString(251, QLatin1Char('b')));
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ(d.DimensionValues[k], k < a.dims ? 10.0 * (k + 1) + 1 : 0.0) << k;
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(d.LoadValues[k], k < a.loads ? 0.5 * (k + 1) : 0.0) << k;
    EXPECT_EQ(d.SpanString, "4.2");
    EXPECT_EQ(d.Spacing, 450);
    EXPECT_EQ(d.Timber, "MGP10");
    EXPECT_EQ(d.Grade, "F7");
    EXPECT_EQ(d.Depth, 240);
    EXPECT_EQ(d.Width, 45);
    EXPECT_EQ(d.NumberOf, 2);
    EXPECT_EQ(d.StructuralCategory, 3);
    EXPECT_TRUE(d.MemberCalculated);
    EXPECT_TRUE(d.MemberOK);
    EXPECT_EQ(d.StressRatio_, 0.75);
    EXPECT_EQ(d.MaxDeflection, 12.5);
    EXPECT_EQ(int(d.FailActionType), 3);
    EXPECT_EQ(d.FailCaseNum, 4);
    EXPECT_EQ(d.BearingString, "B");
    EXPECT_TRUE(d.WebStiffner);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 15; ++c) {
            const double want = r < a.rows && c < a.cols ? r * 100 + c + 1 : 0;
            EXPECT_EQ(d.Reaction1[r][c], want) << r << "," << c;
            EXPECT_EQ(d.ElasticReaction[r][c], -want) << r << "," << c;
        }
    EXPECT_TRUE(d.FailYYAxis);
    EXPECT_TRUE(d.Blocking);
    EXPECT_EQ(d.RLWSelRoofType, 2);
    EXPECT_EQ(d.RLWCombination, 3);
    EXPECT_EQ(d.RLWSpan, 3600.0);
    EXPECT_EQ(d.WindSpeedUltimate, 41.0);
    EXPECT_TRUE(d.Cyclonic);
    EXPECT_EQ(d.NumCantReinforcement, 2);
    EXPECT_EQ(d.RoundHole, "RH");
    EXPECT_EQ(d.SquareHole, "SH");
    EXPECT_EQ(d.Pitch, 22.5);
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(d.Deflection_[k], k < a.defl ? k + 0.25 : 0.0) << k;
    EXPECT_TRUE(d.LOSPTreated);
    EXPECT_EQ(d.DynamicResponceRatio, 0.9);
    EXPECT_EQ(d.MaxUplift, 5.5);
    EXPECT_EQ(d.UpLiftSpacing, 600);
    EXPECT_TRUE(d.MarkFromTakeoff);
    EXPECT_EQ(d.BracketName, "BRK");
    EXPECT_EQ(d.BracketConnectionOption, 7);
    // fields the first layout did not have take the defaults
    EXPECT_EQ(d.DesignCapacity, v == 1 ? 100 : 90);
    EXPECT_EQ(d.AllowSpacingToBeEdited, v == 1);
    EXPECT_EQ(d.GlueLamFinishGrade, v == 1 ? "C" : "B");
    EXPECT_EQ(d.Treatmentclass, v == 1 ? 2 : 1);
    EXPECT_EQ(d.Temperature, v >= 2);
    EXPECT_EQ(d.EMC, v >= 2 ? 15.0f : 0.0f);
    EXPECT_EQ(d.OvalHole, v >= 5 ? "OV" : "");
    EXPECT_EQ(d.TopPlateGrade, v == 11 ? "ABCDEFGH" : v >= 6 ? "ABCD" : "");
    EXPECT_EQ(d.BearingFailure, v >= 6);
    EXPECT_EQ(d.LCHeadingStr, v >= 7 ? "LC1" : "");
    EXPECT_EQ(d.LCFactStr, v >= 7 ? "1.2" : "");
    EXPECT_EQ(d.AddLCHeadingStr, v >= 9 ? "HEAD" : "");
    EXPECT_EQ(d.AreaSupported, v == 11 ? 12.0 : 0.0);
    EXPECT_EQ(d.AddRibbonPlate, v == 11);
    EXPECT_EQ(d.RibbonPlateTimber, v == 11 ? "RPT" : "");
    EXPECT_EQ(d.RibbonPlateDepth, v == 11 ? 35 : 0);
    EXPECT_EQ(d.RibbonPlateWidth, v == 11 ? 90 : 0);
    EXPECT_EQ(d.CrossDepth, 19);
    EXPECT_EQ(d.CrossWidth, 100);
    EXPECT_EQ(d.CrossSpacing, 100);
    EXPECT_EQ(d.CrossLocation, 1);
    EXPECT_EQ(d.CrossGrade, "3000");
}

} // namespace

TEST(DesignFileConversion, EveryLayoutConvertsAndTheDesignProgramReadsEveryMark)
{
    if (python().isEmpty())
        GTEST_SKIP() << "no python3 to write the fixtures";
    struct Restore {
        ~Restore()
        {
            SetConvertDesignDataFile({});
            LumorafileConversionSetPromptCallback(nullptr, nullptr);
        }
    } restore;
    LumorafileConversionHost::install();
    for (int v = 1; v <= 11; ++v) {
        SCOPED_TRACE(v);
        ScriptedPrompts prompts;
        TestFolder dir;
        ASSERT_TRUE(makeVnr(dir, v, 3));
        // the design data meets the old file alone and hands it to the
        // library's export, bound as the programs bind it
        TDesignData d;
        QStringList list;
        d.LoadAllMarks(dir.path(), Job, &list, true);
        EXPECT_EQ(list, (QStringList{"M1", "M2", "M3"}));
        ASSERT_TRUE(dir.exists(Nvnr));

        // the old file now holds the last layout
        const QByteArray old = dir.read(Vnr);
        ASSERT_EQ(old.size(), 3 * 5876);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(int32At(old, i * 5876), 11);

        ASSERT_TRUE(d.LoadMark(mct_Australia, dir.path(), Job, dir.path(), QStringLiteral("M2")));
        expectSecondMark(d.GetDesignDataRecord(), v);
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
    }
}

TEST(DesignFileConversion, AnExistingStreamFileIsLeftAlone)
{
    ScriptedPrompts prompts;
    TestFolder dir;
    dir.write(Vnr, QByteArray("old"));
    dir.write(Nvnr, QByteArray("current"));
    EXPECT_TRUE(ConvertDesignDataFile(dir.path(), Job));
    EXPECT_EQ(dir.read(Vnr), "old");
    EXPECT_EQ(dir.read(Nvnr), "current");
}

TEST(DesignFileConversion, AnEmptyOldFileGivesAStreamOfNoMarks)
{
    ScriptedPrompts prompts;
    TestFolder dir;
    dir.write(Vnr, QByteArray());
    EXPECT_FALSE(ConvertDesignDataFile(dir.path(), Job));
    // Integer 1, Integer 0: two one-byte integers (tag 2)
    EXPECT_EQ(dir.read(Nvnr), QByteArray::fromHex("02010200"));
    EXPECT_EQ(TDesignData().GetNumberOfMarks(dir.path(), Job), 0);
}

TEST(DesignFileConversion, NewerAndDamagedVersionsAreRefusedAndLeaveNoStream)
{
    if (python().isEmpty())
        GTEST_SKIP() << "no python3 to write the fixtures";
    struct Case {
        qint32 version;
        QString message;
    };
    TestFolder probe;
    const Case cases[] = {
        {12, QStringLiteral("This file has been created with a newer version of LUMORA than what you currently "
                            "have. LUMORA is unable to open this file. Contact VANTREE TIMBER to obtain a newer "
                            "version of LUMORA")},
        {0, QString()},
        {-3, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ScriptedPrompts prompts;
        TestFolder dir;
        ASSERT_TRUE(makeVnr(dir, 11, 2));
        QByteArray bytes = dir.read(Vnr);
        for (int i = 0; i < 4; ++i)
            bytes[i] = char(quint32(c.version) >> (8 * i));
        dir.write(Vnr, bytes);
        EXPECT_FALSE(ConvertDesignDataFile(dir.path(), Job));
        EXPECT_FALSE(dir.exists(Nvnr));
        EXPECT_EQ(dir.read(Vnr), bytes);
        const QString message = c.message.isEmpty() ? QStringLiteral("The design file ") + dir.file(Vnr) +
                                                          QStringLiteral(" is damaged and can not be converted.")
                                                    : c.message;
        EXPECT_EQ(prompts.texts(), QStringList{message});
    }
}

TEST(DesignFileConversion, AFullDiskGivesFalseAndKeepsTheOldFileWhole)
{
    if (python().isEmpty())
        GTEST_SKIP() << "no python3 to write the fixtures";
    for (const long long room : {0LL, 9000LL, 3LL * 5876 + 100}) {
        SCOPED_TRACE(room);
        ScriptedPrompts prompts;
        TestFolder dir;
        ASSERT_TRUE(makeVnr(dir, 4, 3));
        const QByteArray before = dir.read(Vnr);
        {
            FullDisk full(room);
            EXPECT_FALSE(ConvertDesignDataFile(dir.path(), Job));
        }
        EXPECT_FALSE(dir.exists(Nvnr));
        const QByteArray after = dir.read(Vnr);
        // the old layout, or the last one whole when that write went through
        EXPECT_TRUE(after == before || (after.size() == 3 * 5876 && int32At(after, 0) == 11));
        EXPECT_EQ(prompts.texts().size(), 1);
    }
}

TEST(DesignFileConversion, AnIndependentStreamReaderTakesTheFileItemByItem)
{
    const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
    if (python().isEmpty() || fpc.isEmpty())
        GTEST_SKIP() << "no python3 or Free Pascal";
    TestFolder tools;
    QProcess build;
    build.start(fpc, {QStringLiteral("-O1"), QStringLiteral("-FE") + tools.path(),
                      QStringLiteral(LUMORA_SOURCE_DIR "/converters/LumorafileConversion/tests/readnvnr.pas")});
    ASSERT_TRUE(build.waitForFinished(120000) && build.exitCode() == 0) << build.readAll().toStdString();

    constexpr int ItemsPerMark = 419; // the 82 items, arrays counted value by value
    for (const int v : {1, 4, 8, 10, 11}) {
        SCOPED_TRACE(v);
        ScriptedPrompts prompts;
        TestFolder dir;
        ASSERT_TRUE(makeVnr(dir, v, 3));
        EXPECT_FALSE(ConvertDesignDataFile(dir.path(), Job));
        QProcess read;
        read.start(tools.file(QStringLiteral("readnvnr")), {dir.file(Nvnr)});
        ASSERT_TRUE(read.waitForFinished(20000));
        const QStringList lines = QString::fromLatin1(read.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2 + 3 * ItemsPerMark + 1);
        EXPECT_EQ(lines.first(), "I 1");
        EXPECT_EQ(lines.at(1), "I 3");
        EXPECT_EQ(lines.last(), "END");
        for (int m = 0; m < 3; ++m) {
            const int base = 2 + m * ItemsPerMark;
            EXPECT_EQ(lines.at(base), QStringLiteral("S M%1").arg(m + 1));
            EXPECT_EQ(lines.at(base + 3).size(), 2 + 255 + 251); // notes
            EXPECT_EQ(lines.at(base + 4), QStringLiteral("F %1").arg(10 + m)); // first dimension
            EXPECT_EQ(lines.at(base + 4 + 17), v >= 11 ? QStringLiteral("F %1").arg(180 + m) : QStringLiteral("F 0"));
            EXPECT_EQ(lines.at(base + ItemsPerMark - 1), "S 3000");
            EXPECT_EQ(lines.at(base + ItemsPerMark - 2), "I 1");
        }
    }
}

TEST(DesignFileConversion, ARealFullFileSystemGivesFalseAndKeepsTheOldFileWhole)
{
    if (python().isEmpty())
        GTEST_SKIP() << "no python3 to write the fixtures";
    SmallFileSystem disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    TestFolder source;
    ASSERT_TRUE(makeVnr(source, 8, 8)); // 39,008 bytes; its last layout would take 47,008 beside it
    const QByteArray before = source.read(Vnr);
    QFile::copy(source.file(Vnr), disk.path() + Vnr);
    ScriptedPrompts prompts;
    EXPECT_FALSE(ConvertDesignDataFile(disk.path(), Job));
    EXPECT_FALSE(QFile::exists(disk.path() + Nvnr));
    QFile after(disk.path() + Vnr);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(saveTemporaries(disk.path()).isEmpty());
}

TEST(DesignFileConversion, TheLibrarysMessageReachesTheProgramsMessageHelpers)
{
    if (python().isEmpty())
        GTEST_SKIP() << "no python3 to write the fixtures";
    struct Restore {
        ~Restore()
        {
            SetConvertDesignDataFile({});
            LumorafileConversionSetPromptCallback(nullptr, nullptr);
        }
    } restore;
    LumorafileConversionHost::install();
    ScriptedPrompts prompts;
    TestFolder dir;
    ASSERT_TRUE(makeVnr(dir, 11, 1));
    QByteArray bytes = dir.read(Vnr);
    bytes[0] = 12;
    dir.write(Vnr, bytes);
    QStringList list;
    TDesignData().LoadAllMarks(dir.path(), Job, &list, true);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(dir.exists(Nvnr));
    EXPECT_EQ(dir.read(Vnr), bytes);
    ASSERT_EQ(prompts.texts().size(), 2); // the library's, then the design data's
    EXPECT_TRUE(prompts.texts().first().startsWith(
        QStringLiteral("This file has been created with a newer version of LUMORA")));
}
