/*
 * Checks both halves of the calculator's file exchange. ReadCountryCode is given one prepared
 * Countrycode.txt per case, each in a fresh folder, and must return its success flag, code and
 * error text. WriteAnswer then writes several answers into a single folder, so each one has to
 * replace the last.
 */
#include "programs/snow/SnowExchangeFiles.h"

#include "testsupport/TestFolder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace SnowExchangeFiles;

TEST(SnowExchangeFiles, TheCodeIsTheFirstItemOfTheCodeFile)
{
    const QString notRead = QStringLiteral("The file Countrycode.txt could not be read.");
    const QString noCode = QStringLiteral("Countrycode.txt does not hold a state code.");
    struct Case { QByteArray content; bool ok; int code; QString error; };
    // Blank content counts as success with code 0, while text that is no whole number is an error.
    // Leading zeros stay decimal, so "0012" is 12, and 2147483648 is one more than a signed 32-bit
    // int holds.
    const Case cases[] = {
        {"11\r\n", true, 11, {}},
        {"16 Tasmania and more\r\n12\r\n", true, 16, {}},
        {"\r\n\r\n   \t21", true, 21, {}},
        {"+12\r\n", true, 12, {}},
        {"", true, 0, {}},
        {"  \r\n \r\n", true, 0, {}},
        {"0012\r\n", true, 12, {}},
        {"12abc\r\n", false, 0, noCode},
        {"abc 12\r\n", false, 0, noCode},
        {"1.5\r\n", false, 0, noCode},
        {"2147483648\r\n", false, 0, noCode},
        {QByteArray(33, '1'), false, 0, noCode},
        // a hostile file is read no further than its first 64 KiB
        {QByteArray(70 * 1024, ' ') + "12\r\n", false, 0, noCode},
        {QByteArray(70 * 1024, '1'), false, 0, noCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.left(40).toStdString());
        TestFolder folder;
        folder.write(QStringLiteral("Countrycode.txt"), c.content);
        const CodeRead read = ReadCountryCode(folder.path());
        EXPECT_EQ(read.Ok, c.ok);
        EXPECT_EQ(read.Code, c.code);
        EXPECT_EQ(read.Error, c.error);
    }
    TestFolder folder;
    EXPECT_EQ(ReadCountryCode(folder.path()).Error, notRead);
    // A directory under the file's name exists but cannot be read as a file, so it must give the
    // same error as a missing one.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Countrycode.txt")));
    EXPECT_EQ(ReadCountryCode(folder.path()).Error, notRead);
}

TEST(SnowExchangeFiles, TheAnswerIsOneEightBitLineEndingInCrLf)
{
    TestFolder folder;
    // These 28 bytes are longer than any answer below, so a write that did not replace the old
    // content would leave its tail behind "5.205\r\n".
    folder.write(QStringLiteral("Nevasko.txt"), "an older and longer answer\r\n");
    struct Case { QString text; QByteArray bytes; };
    const Case cases[] = {{QStringLiteral("5.205"), "5.205\r\n"}, {QStringLiteral("0.1"), "0.1\r\n"},
                          {QStringLiteral("0"), "0\r\n"}, {QString(), "\r\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        QString error;
        ASSERT_TRUE(WriteAnswer(folder.path(), c.text, &error)) << error.toStdString();
        EXPECT_EQ(folder.read(QStringLiteral("Nevasko.txt")), c.bytes);
        // the answer is laid whole: nothing but it is left in the folder
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Nevasko.txt")}));
    }
    // a folder that is not there takes no answer, and says why
    QString error;
    EXPECT_FALSE(WriteAnswer(folder.path() + QStringLiteral("missing"), QStringLiteral("0"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("The file Nevasko.txt could not be written: "))) << error.toStdString();
}
