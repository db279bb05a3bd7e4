#include "converters/LumorafileConversion/BearixFileConversion.h"
#include "LumorafileConversion.h"

#include "programs/ijoist/BearixDataClass.h"

#include "core/files/TReader.h"

#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using namespace LumorafileConversion::BearixFileConversion;

QString python()
{
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// Old fixed-record files written by struct from the published layouts:
// detail records of 1,568 bytes, selection records of 1,281.
const char* const OldFiles = R"(
import struct, sys
def text(s):
    b = s.encode('cp1252')
    return bytes([len(b)]) + b.ljust(255, b'\0')
def detail(i):
    r = struct.pack('<8i', 10*i, 20*i, 10*i+50, 20*i+40, 300, 400, i+1, 100+i)
    r += text('Detail %d' % i) + text('D%d.dxf' % i) + text('Note %d' % i) + text('x') * 3
    assert len(r) == 1568
    return r
def selected(name, notes, roof, ivarta, floor, special):
    r = text(name) + text(notes) + bytes([roof, ivarta]) + b'\x07' * 765 + bytes([floor, special])
    assert len(r) == 1281
    return r
folder = sys.argv[1]
open(folder + 'Roofdata.sys', 'wb').write(b''.join(detail(i) for i in range(3)))
open(folder + 'flordata.sys', 'wb').write(b'')
open(folder + 'JOB.WPZ', 'wb').write(selected('D1.dxf', 'By the stair', 0, 1, 0, 0) +
                                     selected('D2.dxf', 'Caf\u00e9 end', 1, 0, 0, 0) + b'\x01\x02')
)";

bool writeOldFiles(const TestFolder& dir)
{
    QProcess p;
    p.start(python(), {QStringLiteral("-c"), QString::fromLatin1(OldFiles), dir.path()});
    return p.waitForFinished(20000) && p.exitCode() == 0;
}

} // namespace

TEST(BearixFileConversion, GroupFilesBecomeStreamsAndAConvertedFileStaysAsItIs)
{
    if (python().isEmpty())
        GTEST_SKIP() << "no python3 to write the fixtures";
    ScriptedPrompts prompts;
    TestFolder dir;
    ASSERT_TRUE(writeOldFiles(dir));
    ASSERT_TRUE(::UpdateBearixDataFile(dir.path().toLatin1().constData()));

    const QList<TRectangleData> roof = TDetailsData::Decode(dir.read(QStringLiteral("Roofdata.sys")));
    ASSERT_EQ(roof.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TRectangleData& r = roof.at(i);
        EXPECT_EQ(r.CoOrd.Left, 10 * i);
        EXPECT_EQ(r.CoOrd.Top, 20 * i);
        EXPECT_EQ(r.CoOrd.Right, 10 * i + 50);
        EXPECT_EQ(r.CoOrd.Bottom, 20 * i + 40);
        EXPECT_EQ(r.OrigDepth, 300);
        EXPECT_EQ(r.OrigWidth, 400);
        EXPECT_EQ(r.SearchNum, i + 1);
        EXPECT_EQ(r.DetailNum, 100 + i);
        EXPECT_EQ(r.DetailName, QStringLiteral("Detail %1").arg(i));
        EXPECT_EQ(r.DXFFile, QStringLiteral("D%1.dxf").arg(i));
        EXPECT_EQ(r.Notes, QStringLiteral("Note %1").arg(i));
    }
    // an empty old file: version 1, no records; an absent one stays absent
    EXPECT_EQ(dir.read(QStringLiteral("flordata.sys")), QByteArray::fromHex("02010200"));
    EXPECT_TRUE(TDetailsData::Decode(dir.read(QStringLiteral("flordata.sys"))).isEmpty());
    EXPECT_FALSE(dir.exists(QStringLiteral("specialdata.sys")));

    // passed again (another group failed to read): nothing changes
    const QByteArray converted = dir.read(QStringLiteral("Roofdata.sys"));
    EXPECT_TRUE(IsDetailStream(converted));
    EXPECT_TRUE(UpdateBearixDataFile(dir.path()));
    EXPECT_EQ(dir.read(QStringLiteral("Roofdata.sys")), converted);
    EXPECT_EQ(dir.read(QStringLiteral("flordata.sys")), QByteArray::fromHex("02010200"));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST(BearixFileConversion, TheSelectionFileKeepsItsFlagsInOrder)
{
    if (python().isEmpty())
        GTEST_SKIP() << "no python3 to write the fixtures";
    ScriptedPrompts prompts;
    TestFolder dir;
    ASSERT_TRUE(writeOldFiles(dir));
    ASSERT_TRUE(UpdateBearixSelectedDataFile(dir.path(), QStringLiteral("JOB")));
    const QByteArray converted = dir.read(QStringLiteral("JOB.WPZ"));
    // the raw stream (the details program's reader then applies its own
    // flag rules); the trailing part of a record is not counted
    TReader r(converted);
    EXPECT_EQ(r.ReadInteger(), 1);
    ASSERT_EQ(r.ReadInteger(), 2);
    EXPECT_EQ(r.ReadString(), "D1.dxf");
    EXPECT_EQ(r.ReadString(), "By the stair");
    EXPECT_EQ((QList<bool>{r.ReadBoolean(), r.ReadBoolean(), r.ReadBoolean(), r.ReadBoolean()}),
              (QList<bool>{false, true, false, false}));
    EXPECT_EQ(r.ReadString(), "D2.dxf");
    EXPECT_EQ(r.ReadString(), QStringLiteral("Caf\u00e9 end"));
    EXPECT_EQ((QList<bool>{r.ReadBoolean(), r.ReadBoolean(), r.ReadBoolean(), r.ReadBoolean()}),
              (QList<bool>{true, false, false, false}));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(TSelectedData::Decode(converted).size(), 2);

    EXPECT_TRUE(UpdateBearixSelectedDataFile(dir.path(), QStringLiteral("JOB")));
    EXPECT_EQ(dir.read(QStringLiteral("JOB.WPZ")), converted);
    EXPECT_TRUE(prompts.texts().isEmpty());

    // no such file, or a name that leaves the folder: told, false
    for (const QString& name : {QStringLiteral("NONE"), QStringLiteral("../JOB")}) {
        SCOPED_TRACE(name.toStdString());
        ScriptedPrompts missing;
        EXPECT_FALSE(UpdateBearixSelectedDataFile(dir.path(), name));
        EXPECT_EQ(missing.texts(),
                  QStringList{QStringLiteral("Error updating Bearix user data files. Contact Vantree Timber")});
    }
}

TEST(BearixFileConversion, TheDetailsProgramReadsOldFilesThroughItsUpgradeHook)
{
    if (python().isEmpty())
        GTEST_SKIP() << "no python3 to write the fixtures";
    struct Restore {
        ~Restore()
        {
            BearixUpgrades::setGroupUpgrade(nullptr);
            BearixUpgrades::setSelectedUpgrade(nullptr);
        }
    } restore;
    BearixUpgrades::setGroupUpgrade([](const QString& f) { return UpdateBearixDataFile(f); });
    BearixUpgrades::setSelectedUpgrade(
        [](const QString& f, const QString& job) { return UpdateBearixSelectedDataFile(f, job); });
    ScriptedPrompts prompts;
    TestFolder dir;
    ASSERT_TRUE(writeOldFiles(dir));

    TDetailsData details;
    TselectRectList spots;
    ASSERT_TRUE(details.Load(true, false, false, false, spots, dir.path())) << details.loadError().toStdString();
    TSelectedData selected;
    ASSERT_TRUE(selected.Load(dir.path(), QStringLiteral("JOB"), dir.path())) << selected.loadError().toStdString();
    EXPECT_EQ(selected.count(), 2);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
}
