/*
 * Checks the tool bar positions kept in Design.sys by writing them with TDesignSystemData and
 * reading the bytes with Python, so that an error made alike in Load and Save cannot hide. The
 * record is 40 bytes: five X values, then five Y values, each a 32-bit little-endian integer.
 * Missing, cut and longer files and a save that cannot succeed follow.
 */
#include "design/window/DesignSystemDataClass.h"

#include "testsupport/TestFolder.h"

#include <QDir>
#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace DesignSystemDataClass;

namespace {

// Python's own reading of "Design.sys": the length, the ten values and the
// bytes after them.
QString unpackDesignSys(const QString& Folder)
{
    // The format <10i reads exactly 40 bytes without padding. Bytes after them are printed as hex;
    // when there are none, the blank left at the end is trimmed off.
    const QString program = QStringLiteral(
        "import struct,sys\n"
        "b=open(sys.argv[1]+'Design.sys','rb').read()\n"
        "print(len(b), *struct.unpack('<10i', b[:40]), b[40:].hex())\n");
    QProcess process;
    process.start(QStringLiteral("python3"), {QStringLiteral("-c"), program, Folder});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Builds file contents of any length from whole values, four bytes each, independent of the
// machine's byte order.
QByteArray record(std::initializer_list<qint32> values)
{
    QByteArray bytes(4 * int(values.size()), '\0');
    int k = 0;
    for (qint32 v : values)
        qToLittleEndian<qint32>(v, bytes.data() + 4 * k++);
    return bytes;
}

} // namespace

TEST(TDesignSystemData, RecordIsTenLittleEndianIntegersLeftsThenTops)
{
    TestFolder folder;
    TDesignSystemData settings;
    for (int i = 1; i <= 5; ++i) {
        settings.PutToolbarPosX(i, i * 10);
        // The fifth value is -5000 - 70000 = -75000, which does not fit in 16 bits.
        settings.PutToolbarPosY(i, -i * 1000 - (i == 5 ? 70000 : 0));
    }
    // Numbers outside 1 to 5 are ignored on writing and read as 0; the ten values in the file must
    // not show the 99.
    settings.PutToolbarPosX(6, 99);   // no sixth tool bar
    settings.PutToolbarPosY(0, 99);
    ASSERT_TRUE(settings.Save(folder.path()));
    EXPECT_EQ(unpackDesignSys(folder.path()),
              QStringLiteral("40 10 20 30 40 50 -1000 -2000 -3000 -4000 -75000"));

    TDesignSystemData again;
    again.Load(folder.path());
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(again.GetToolbarPosX(i), i * 10);
        EXPECT_EQ(again.GetToolbarPosY(i), -i * 1000 - (i == 5 ? 70000 : 0));
    }
    EXPECT_EQ(again.GetToolbarPosX(6), 0);
    EXPECT_EQ(again.GetToolbarPosY(0), 0);
}

TEST(TDesignSystemData, MissingShorterAndLongerFiles)
{
    TestFolder folder;
    TDesignSystemData settings;
    // Set before loading, to show that a missing file clears the old position.
    settings.PutToolbarPosX(1, 5);
    // missing: every position 0, and the first save makes the file
    settings.Load(folder.path());
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(settings.GetToolbarPosX(i) | settings.GetToolbarPosY(i), 0);
    ASSERT_TRUE(settings.Save(folder.path()));
    EXPECT_EQ(unpackDesignSys(folder.path()), QStringLiteral("40 0 0 0 0 0 0 0 0 0 0"));

    // 14 bytes: three whole values; the rest keep what the record held
    for (int i = 1; i <= 5; ++i)
        settings.PutToolbarPosY(i, 7);
    // Cut in the middle of the fourth value: its two bytes are not used, so X of tool bar 4 stays
    // 0 and does not become 4.
    folder.write(DesignFileName, record({1, 2, 3, 4}).left(14));
    settings.Load(folder.path());
    EXPECT_EQ(settings.GetToolbarPosX(1), 1);
    EXPECT_EQ(settings.GetToolbarPosX(3), 3);
    EXPECT_EQ(settings.GetToolbarPosX(4), 0);
    EXPECT_EQ(settings.GetToolbarPosY(5), 7);

    // a longer file keeps what follows the record; tool bar 3 is carried
    // through untouched while the others change
    folder.write(DesignFileName, record({1, 2, 333, 4, 5, 6, 7, -333, 9, 10}) + QByteArray("\xAA\xBB\x00\xCC", 4));
    // Three rounds of load, change and save: X of tool bar 1 goes from 1 to 4, while 333 and -333
    // stay. The length remains 44, so the four extra bytes are neither lost nor appended again.
    for (int round = 0; round < 3; ++round) {
        TDesignSystemData window;
        window.Load(folder.path());
        for (int i : {1, 2, 4, 5}) {
            window.PutToolbarPosX(i, window.GetToolbarPosX(i) + 1);
            window.PutToolbarPosY(i, 0);
        }
        ASSERT_TRUE(window.Save(folder.path()));
    }
    EXPECT_EQ(unpackDesignSys(folder.path()), QStringLiteral("44 4 5 333 7 8 0 0 -333 0 0 aabb00cc"));
}

TEST(TDesignSystemData, FailedSaveIsReported)
{
    TestFolder folder;
    TDesignSystemData settings;
    // a folder where the file should be cannot be replaced
    ASSERT_TRUE(QDir(folder.path()).mkdir(DesignFileName));
    // The failure has to show in the result and leave a text in lastError.
    EXPECT_FALSE(settings.Save(folder.path()));
    EXPECT_FALSE(settings.lastError().isEmpty());
}
