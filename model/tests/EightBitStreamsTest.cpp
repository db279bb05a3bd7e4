// The older family's value streams hold 8-bit texts only: every text as a
// Windows-1252 short string (tag 6, length byte), the empty text as 06 00,
// a long string (tag 12) beyond 255 bytes. Checked byte for byte and by the
// Free Pascal class library's own reader.
#include "model/member/KelvraCompAncillaryMemberTransfer.h"
#include "model/settings/KelvraCompLineSetupDataClass.h"
#include "core/text/WinAnsi.h"
#include "testsupport/TestFolder.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using KelvraCompAncillaryMemberTransfer::AncillaryMember;

QByteArray shortString(const QByteArray& bytes)
{
    // The text "A1" becomes 06 02 41 31. The length is a single byte, so this form holds at most
    // 255 bytes.
    return QByteArray(1, '\x06') + char(bytes.size()) + bytes;
}

QByteArray int8(int v)
{
    // Tag 2 and one signed byte, enough for -128 to 127; 3 becomes 02 03.
    return QByteArray(1, '\x02') + char(v);
}

// Builds the Free Pascal reader and reads `file` with it; empty when fpc
// is missing.
QStringList readWithFreePascal(const TestFolder& folder, const QString& kind, const QString& file)
{
    const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
    if (fpc.isEmpty())
        return {};
    QProcess compile;
    compile.setWorkingDirectory(folder.path());
    // The program is built into the test folder, where it is started from below, so the source
    // folder gets no build output.
    compile.start(fpc, {QStringLiteral("-v0"), QStringLiteral("-FE") + folder.path(),
                        QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/pascal/ReadEightBitStreams.pas")});
    if (!compile.waitForFinished(120000) || compile.exitCode() != 0) {
        // A compile or run error also returns an empty list, on which the callers skip; the
        // failure recorded here keeps the test failed all the same.
        ADD_FAILURE() << compile.readAllStandardOutput().toStdString();
        return {};
    }
    QProcess read;
    read.start(folder.file(QStringLiteral("ReadEightBitStreams")), {kind, folder.file(file)});
    if (!read.waitForFinished(30000) || read.exitCode() != 0) {
        ADD_FAILURE() << "the Free Pascal reader failed";
        return {};
    }
    QStringList lines = WinAnsi::toUnicode(read.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The final line break leaves one empty item at the end. Only that one goes, since an empty
    // line further up is an empty text read from the file.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

TEST(EightBitStreams, AncillaryFileHoldsWindows1252ShortAndLongStrings)
{
    TestFolder folder;
    const QString degrees = QString::fromUtf8("Ridge 45\u00b0 \u00e9"); // ° and é are single bytes
    // 45 characters past the limit of a short string, to force the long form.
    const QString longText(300, QLatin1Char('x'));
    const QList<AncillaryMember> members{
        {QStringLiteral("A1"), QStringLiteral("190x45"), degrees, QString(), 0},
        {QStringLiteral("A2"), QString(), longText, QStringLiteral("c:\\dwg\\a2.dxf"), 3},
    };
    ASSERT_TRUE(KelvraCompAncillaryMemberTransfer::WriteAncillaryMembers(folder.path(), QStringLiteral("JOB"),
                                                                         members));

    QByteArray expected = int8(2) + int8(2);
    expected += shortString("A1") + shortString("190x45") + shortString("Ridge 45\xb0 \xe9") + shortString({})
        + int8(0);
    // Tag 12 is followed by a 4-byte length, low byte first: 2c 01 00 00 is 0x12c, or 300. The
    // size 5 is given because the zero bytes would otherwise end the literal early.
    expected += shortString("A2") + shortString({}) + QByteArray("\x0c\x2c\x01\x00\x00", 5) + longText.toLatin1()
        + shortString("c:\\dwg\\a2.dxf") + int8(3);
    EXPECT_EQ(folder.read(QStringLiteral("JOB.ANC")).toHex(' '), expected.toHex(' '));

    const QStringList lines = readWithFreePascal(folder, QStringLiteral("ANC"), QStringLiteral("JOB.ANC"));
    if (lines.isEmpty())
        GTEST_SKIP() << "fpc is not installed";
    const QStringList want{QStringLiteral("2"), QStringLiteral("2"),
                           QStringLiteral("A1"), QStringLiteral("190x45"), degrees, QString(), QStringLiteral("0"),
                           QStringLiteral("A2"), QString(), longText, QStringLiteral("c:\\dwg\\a2.dxf"),
                           QStringLiteral("3"), QStringLiteral("END")};
    EXPECT_EQ(lines, want);
}

TEST(EightBitStreams, LineSetupFileHoldsEightBitNames)
{
    TestFolder folder;
    {
        TLineSetupDataClass setups(folder.path(), QStringLiteral("Default")); // writes the new file
        setups.GetPrinterSetupRecord().PrinterName = QString::fromUtf8("Caf\u00e9 plotter");
        setups.GetPrinterSetupRecord().Beam = {3, 0x0000ff};
        ASSERT_TRUE(setups.WriteData(folder.path()));
    }
    const QByteArray bytes = folder.read(QStringLiteral("LineData.sys"));
    EXPECT_TRUE(bytes.contains(shortString("Default")));
    EXPECT_TRUE(bytes.contains(shortString("Caf\xe9 plotter")));
    // No text may use the wide (0x12) or UTF-8 (0x14) tag. The search covers the whole file, so a
    // number stored as 18 or 20 would fail it too.
    EXPECT_FALSE(bytes.contains('\x12'));
    EXPECT_FALSE(bytes.contains('\x14'));

    const QStringList lines = readWithFreePascal(folder, QStringLiteral("LINE"), QStringLiteral("LineData.sys"));
    if (lines.isEmpty())
        GTEST_SKIP() << "fpc is not installed";
    ASSERT_EQ(lines.size(), 2 + 2 * 14 + 1);
    EXPECT_EQ(lines[1], QStringLiteral("2"));
    EXPECT_EQ(lines[2], QStringLiteral("Default"));
    EXPECT_EQ(lines[16], QString::fromUtf8("Caf\u00e9 plotter"));
    EXPECT_EQ(lines[16 + 3], QStringLiteral("3"));       // the member's thickness
    EXPECT_EQ(lines[16 + 4], QStringLiteral("255"));     // and colour
    EXPECT_EQ(lines.last(), QStringLiteral("END"));
}
