#include "core/files/KelvraFileCopy.h"

#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace KelvraFileCopy;

namespace {

QStringList entries(const TestFolder& folder)
{
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray allBytesButLineEnds()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            bytes.append(char(b));
    }
    return bytes;
}

} // namespace

TEST(CopyFile, CopiesEveryByteOverAnExistingTarget)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    const QByteArray content = allBytesButLineEnds() + "\r\n\n\r" + QByteArray(200000, 'x');
    folder.write("Job.NBM", content);
    folder.write("Job.bak", "older and longer backup text");
    EXPECT_TRUE(CopyFile(folder.file("Job.NBM"), folder.file("Job.bak")));
    EXPECT_EQ(folder.read("Job.bak"), content);
    EXPECT_EQ(folder.read("Job.NBM"), content);
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_EQ(entries(folder), QStringList({"Job.NBM", "Job.bak"}));
}

TEST(CopyFile, DoesNothingForAMissingSourceOrTheSameFile)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    folder.write("Temp.duv", "mark data");
    QDir(folder.path()).mkdir("sub");
    EXPECT_TRUE(CopyFile(folder.file("Temp.duv"), folder.file("Temp.duv")));
    EXPECT_TRUE(CopyFile(folder.file("Temp.duv"), folder.file("sub/../Temp.duv")));
    EXPECT_FALSE(CopyFile(folder.file("Missing.duv"), folder.file("Other.duv")));
    EXPECT_EQ(entries(folder), QStringList({"Temp.duv", "sub"}));
    EXPECT_EQ(folder.read("Temp.duv"), "mark data");
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(CopyFile, NamesThatDifferOnlyInLetterCaseAreTwoFiles)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    folder.write("Temp.duv", "mark data");
    folder.write("TEMP.DUV", "older copy");
    EXPECT_TRUE(CopyFile(folder.file("Temp.duv"), folder.file("TEMP.DUV")));
    EXPECT_EQ(folder.read("TEMP.DUV"), "mark data");
    EXPECT_TRUE(CopyFile(folder.file("Temp.duv"), folder.file("temp.DUV")));
    EXPECT_EQ(folder.read("temp.DUV"), "mark data");
    EXPECT_EQ(entries(folder), QStringList({"TEMP.DUV", "Temp.duv", "temp.DUV"}));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(CopyFile, ReportsATargetThatCannotBeCreatedAndKeepsTheSource)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    folder.write("Wind.DTA", "wind");
    QDir(folder.path()).mkdir("Taken");
    const QString source = folder.file("Wind.DTA");
    struct Case { const char* name; QString target; };
    const Case cases[] = {
        {"missing folder", folder.file("No Such Folder/Wind.DTA")},
        {"target is a folder", folder.file("Taken")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(CopyFile(source, c.target));
    }
    ASSERT_EQ(prompts.asked().size(), 2);
    const QString expected = "Error copying file \"" + source + "\" to \"" + cases[0].target
        + "\". File is still located at \"" + source + "\".";
    EXPECT_EQ(prompts.asked()[0].text, expected);
    EXPECT_EQ(prompts.asked()[0].buttons, mbOK);
    EXPECT_EQ(folder.read("Wind.DTA"), "wind");
    EXPECT_EQ(entries(folder), QStringList({"Taken", "Wind.DTA"}));
}

TEST(Scrambling, ShiftsBytesInsideTheValuesThatAreNeverLineEndsOrNul)
{
    struct Case { QByteArray plain; QByteArray scrambled; };
    const Case cases[] = {
        {"ABC xyz", "FGH%}~\x7f"},
        {"~", "\x83"},
        // 0x08 moves past LF and CR; NUL stays
        {QByteArray("\x08\x09\x00", 3), QByteArray("\x0f\x10\x00", 3)},
        // the top of the byte range wraps to the bottom, skipping NUL
        {"\xfb\xfc\xff", "\x01\x02\x05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain.toHex().toStdString());
        EXPECT_EQ(shiftLine(c.plain, ScrambleShift), c.scrambled);
        EXPECT_EQ(shiftLine(c.scrambled, -ScrambleShift), c.plain);
    }
    const QByteArray every = allBytesButLineEnds();
    const QByteArray scrambled = shiftLine(every, ScrambleShift);
    EXPECT_FALSE(scrambled.contains('\r'));
    EXPECT_FALSE(scrambled.contains('\n'));
    EXPECT_EQ(scrambled.count('\0'), 1);
    EXPECT_EQ(shiftLine(scrambled, -ScrambleShift), every);
}

TEST(Scrambling, RoundTripGivesTheLinesBackWithCrLfEnds)
{
    TestFolder folder;
    const QByteArray every = allBytesButLineEnds();
    folder.write("NoteFile.Dta", "[Notes]\r\nNote1=Fix to \xe9t\xe9 plate\nlast\r" + every + "\r\n\r\n");
    ASSERT_TRUE(EncryptINIFile(folder.file("NoteFile.Dta"), folder.file("NoteFile.sys")));
    const QByteArray scrambled = folder.read("NoteFile.sys");
    EXPECT_EQ(scrambled, shiftLine("[Notes]", 5) + "\r\n" + shiftLine("Note1=Fix to \xe9t\xe9 plate", 5) + "\r\n"
                  + shiftLine("last", 5) + "\r\n" + shiftLine(every, 5) + "\r\n\r\n");
    ASSERT_TRUE(DeEncryptINIFile(folder.file("NoteFile.sys"), folder.file("Plain.Dta")));
    EXPECT_EQ(folder.read("Plain.Dta"),
              "[Notes]\r\nNote1=Fix to \xe9t\xe9 plate\r\nlast\r\n" + every + "\r\n\r\n");
}

TEST(Scrambling, EdgeFiles)
{
    TestFolder folder;
    folder.write("Empty.sys", "");
    EXPECT_TRUE(EncryptINIFile(folder.file("Empty.sys"), folder.file("Empty.dta")));
    EXPECT_TRUE(folder.exists("Empty.dta"));
    EXPECT_EQ(folder.read("Empty.dta"), QByteArray());

    // a missing source gives false and leaves an existing target alone
    folder.write("Target.dta", "keep");
    QString why;
    EXPECT_FALSE(DeEncryptINIFile(folder.file("Gone.sys"), folder.file("Target.dta"), &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(folder.read("Target.dta"), "keep");

    // a target that cannot be written: false, nothing left behind
    EXPECT_FALSE(EncryptINIFile(folder.file("Target.dta"), folder.file("No Folder/x.sys"), &why));
    EXPECT_TRUE(why.contains("No Folder"));
}

TEST(Scrambling, InPlaceLeavesNoWorkFile)
{
    TestFolder folder;
    folder.write("TimbProp.dta", "Radiata Pine 90x45\r\nF5 10.5\r\n");
    ASSERT_TRUE(EncryptINIFile(folder.file("TimbProp.dta"), folder.file("TimbProp.dta")));
    EXPECT_EQ(folder.read("TimbProp.dta"), shiftLine("Radiata Pine 90x45", 5) + "\r\n" + shiftLine("F5 10.5", 5) + "\r\n");
    EXPECT_EQ(entries(folder), QStringList({"TimbProp.dta"}));
    ASSERT_TRUE(DeEncryptINIFile(folder.file("TimbProp.dta"), folder.file("TimbProp.dta")));
    EXPECT_EQ(folder.read("TimbProp.dta"), "Radiata Pine 90x45\r\nF5 10.5\r\n");
    EXPECT_EQ(entries(folder), QStringList({"TimbProp.dta"}));
}
