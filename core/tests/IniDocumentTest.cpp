#include "core/files/IniDocument.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

TEST(IniDocument, UntouchedFilesComeBackByteForByte)
{
    struct Case { const char* name; QByteArray bytes; };
    const Case cases[] = {
        {"empty", ""},
        {"mark only", "\xEF\xBB\xBF"},
        {"no line end", "[A]\r\nB=1"},
        {"bare LF and CR", "[A]\nB=1\r\r\nC\r"},
        {"CR line ends only", "[A]\rB=1\r\r; c\rC=2"},
        {"invalid UTF-8 after a mark", "\xEF\xBB\xBF[A]\r\nB=\xff\xfe\xc3\r\n"},
        {"UTF-16 with an odd last byte", QByteArray("\xFF\xFE[\0A\0]\0\n\0B\0=\0\x01", 15)},
        {"UTF-16 big-endian", QByteArray("\xFE\xFF\0[\0A\0]\0\r\0\n\0K\0=\0v", 18)},
        {"NUL bytes", QByteArray("[A]\0\r\nK=\0v\r\n", 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IniDocument::fromBytes(c.bytes).toBytes(), c.bytes);
    }
}

TEST(IniDocument, DamagedInputNeitherCrashesNorLosesBytes)
{
    QRandomGenerator random(20261217);
    const char alphabet[] = "[]=;\r\n \t\"'abAB\xff\xfe\xef\xbb\xbf\x00";
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        const int size = random.bounded(200);
        for (int i = 0; i < size; ++i)
            bytes.append(alphabet[random.bounded(int(sizeof alphabet) - 1)]);
        SCOPED_TRACE(bytes.toHex().toStdString());
        IniDocument doc = IniDocument::fromBytes(bytes);
        ASSERT_EQ(doc.toBytes(), bytes);
        for (const QString& section : doc.sectionNames()) {
            for (const QString& key : doc.keyNames(section))
                EXPECT_TRUE(doc.readValue(section, key, nullptr));
        }
        doc.writeValue("a", "b", "c");
        QString value;
        EXPECT_TRUE(IniDocument::fromBytes(doc.toBytes()).readValue("A", "B", &value));
        EXPECT_EQ(value, "c");
    }
}

// A file without any LF has its lines ended by CR alone; one with LF keeps
// a stray CR inside its line (where the value's trimming drops it at the end).
TEST(IniDocument, LinesOfCrOnlyFilesAreReadAndKeepTheirLineEnds)
{
    IniDocument doc = IniDocument::fromBytes("[A]\rB=1\r\r[C]\rD = x \r");
    QString value;
    ASSERT_TRUE(doc.readValue("A", "B", &value));
    EXPECT_EQ(value, "1");
    ASSERT_TRUE(doc.readValue("C", "D", &value));
    EXPECT_EQ(value, "x");
    EXPECT_EQ(doc.sectionNames(), QStringList({"A", "C"}));
    doc.writeValue("A", "E", "2");
    doc.writeValue("New", "K", "v");
    EXPECT_EQ(doc.toBytes(), "[A]\rB=1\rE=2\r\r[C]\rD = x \r[New]\rK=v\r");

    // an empty file or one line without an end gets CR LF lines
    IniDocument empty = IniDocument::fromBytes("");
    empty.writeValue("S", "K", "v");
    EXPECT_EQ(empty.toBytes(), "[S]\r\nK=v\r\n");
    IniDocument oneLine = IniDocument::fromBytes("[S]");
    oneLine.writeValue("S", "K", "v");
    EXPECT_EQ(oneLine.toBytes(), "[S]\r\nK=v\r\n");

    IniDocument mixed = IniDocument::fromBytes("[A]\r\nB=1\rC=2\r\n");
    ASSERT_TRUE(mixed.readValue("A", "B", &value));
    EXPECT_EQ(value, QString("1\rC=2"));
}

// A long section is searched through a hash of its key names: the first
// key of a name must still win, and a bare name must still be skipped by a
// read but taken by a write.
TEST(IniDocument, LongSectionsKeepFirstKeyRules)
{
    QByteArray bytes = "[S]\r\nDup\r\n";
    for (int i = 0; i < 20; ++i)
        bytes += "K" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    bytes += "k5=second\r\nDUP=2\r\n[T]\r\nA=1\r\n";
    IniDocument doc = IniDocument::fromBytes(bytes);
    QString value;
    ASSERT_TRUE(doc.readValue(QStringLiteral("s"), QStringLiteral("k5"), &value));
    EXPECT_EQ(value, QStringLiteral("5"));
    ASSERT_TRUE(doc.readValue(QStringLiteral("S"), QStringLiteral("dup"), &value));
    EXPECT_EQ(value, QStringLiteral("2"));
    EXPECT_FALSE(doc.readValue(QStringLiteral("S"), QStringLiteral("K20"), &value));

    doc.writeValue(QStringLiteral("S"), QStringLiteral("K5"), QStringLiteral("x"));
    doc.writeValue(QStringLiteral("S"), QStringLiteral("dup"), QStringLiteral("\xe9"));   // e acute
    doc.writeValue(QStringLiteral("S"), QStringLiteral("New"), QStringLiteral("n"));
    doc.writeValue(QStringLiteral("T"), QStringLiteral("B"), QStringLiteral("b"));
    for (int i = 0; i < 20; ++i)
        doc.writeValue(QStringLiteral("T"), QStringLiteral("T%1").arg(i), QStringLiteral("t"));
    doc.writeValue(QStringLiteral("T"), QStringLiteral("t3"), QStringLiteral("u"));
    ASSERT_TRUE(doc.readValue(QStringLiteral("S"), QStringLiteral("new"), &value));
    EXPECT_EQ(value, QStringLiteral("n"));

    QByteArray expected = "[S]\r\nDup=\xe9\r\n";
    for (int i = 0; i < 20; ++i)
        expected += "K" + QByteArray::number(i) + "=" + (i == 5 ? QByteArray("x") : QByteArray::number(i)) + "\r\n";
    expected += "k5=second\r\nDUP=2\r\nNew=n\r\n[T]\r\nA=1\r\nB=b\r\n";
    for (int i = 0; i < 20; ++i)
        expected += "T" + QByteArray::number(i) + (i == 3 ? "=u" : "=t") + "\r\n";
    EXPECT_EQ(doc.toBytes(), expected);
}
