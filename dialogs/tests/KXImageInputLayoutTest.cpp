/*
 * Checks the layout file that places input fields and captions over a picture, along with the
 * arithmetic used to draw and hit them. Layouts are written to bytes in memory and read back, then
 * cut short, extended or given a wrong count to see that a refusal leaves the target layout as it
 * was. Further tables cover picture names, rounding, alignment, line hits and caption wrapping.
 * The last two tests compile a Pascal program and exchange files with it in both directions, so
 * the format is also judged by an independent reader and writer.
 */
#include "dialogs/KXImageInputLayout.h"

#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace KXImageInputLayout;
using namespace Kelvraatyp;

namespace {

// All fields share the same size and the bounds 1 to 9000, so a test that looks for 9000 knows the
// bound came from MaxValue.
ItemRecord field(const QString& name, int x, int y)
{
    ItemRecord r;
    r.alignPointX = x;
    r.alignPointY = y;
    r.width = 60;
    r.height = 21;
    r.varName = name;
    r.units = QStringLiteral("mm");
    r.hint = QStringLiteral("hint of ") + name;
    r.baseFontHeight = -11.5;
    r.MinValue = 1;
    r.MaxValue = 9000;
    return r;
}

// The three items cover the variants of the format: a plain field, a caption with font styles, and
// a field whose upper bound is an equation. Tests refer to them by position, 0 to 2, and the
// Pascal dump is compared with these values, so a change here has to be made there too.
Layout sample()
{
    Layout l;
    l.pictureFile = QStringLiteral("/models/BMP/BEAM1.BMP");
    l.baseWidth = 400;
    l.baseHeight = 300;
    l.baseDPI = 96;
    l.items.append(field(QStringLiteral("SPN1"), 120, 80));
    ItemRecord caption = field(QString(), 200, 40);
    caption.isCaption = true;
    caption.caption = QStringLiteral("Beam~ Span");
    caption.alignHoriz = AH_Right;
    caption.alignVert1 = AV_Top;
    caption.font.setStyle(fsBold, true);
    caption.font.setStyle(fsUnderline, true);
    l.items.append(caption);
    ItemRecord spacing = field(QStringLiteral("SPC"), 300, 250);
    spacing.maxCheck = true;
    spacing.maxEquation = QStringLiteral("SPN1/2");
    spacing.alignHoriz = AH_Center;
    spacing.alignVert1 = AV_Bottom;
    l.items.append(spacing);
    return l;
}

QByteArray bytesOf(const Layout& l, int version = WrittenVersion)
{
    QByteArray bytes;
    {
        // The writer's life ends with the inner block, before the bytes are returned.
        TKXWriter writer(&bytes);
        writeLayout(writer, l, version);
    }
    return bytes;
}

ReadResult readBytes(const QByteArray& bytes, Layout& into)
{
    // Passing the full size lets readLayout notice bytes left over after the last item. With -1 in
    // its place the layout may be followed by other data.
    TKXReader reader(bytes);
    return readLayout(reader, into, bytes.size());
}

} // namespace

TEST(KXImageInputLayout, FileStartsWithTheTaggedHeaderAndVersionTwo)
{
    const QByteArray bytes = bytesOf(sample());
    // 06 is the tag of a short string and 1e its length, 30, which is the number of characters in
    // the header text. The 02 02 after it is the tag of a one-byte integer followed by the
    // version, 2.
    QByteArray start("\x06\x1e");
    start += "KELVRA Systems ImageInput File";
    start += "\x02\x02";
    EXPECT_EQ(bytes.left(start.size()), start);

    Layout back;
    const ReadResult r = readBytes(bytes, back);
    ASSERT_EQ(r.status, ReadStatus::Ok) << r.message.toStdString();
    EXPECT_EQ(r.version, 2);
    EXPECT_EQ(back, sample());
    EXPECT_EQ(back.items[2].upperBound(), EquationBound) << "an equation bound reads as 10000 whatever MaxValue holds";
    EXPECT_EQ(back.items[0].upperBound(), 9000);
}

TEST(KXImageInputLayout, StyleByteIsWrittenUntagged)
{
    Layout l;
    ItemRecord r = field(QStringLiteral("A"), 1, 1);
    // Italic is bit 2 and strike-out bit 8, which together make the 0x0A looked for below.
    r.font.style = fontStyleBit(fsItalic) | fontStyleBit(fsStrikeOut);
    l.items.append(r);
    const QByteArray bytes = bytesOf(l);
    // the font's name, then its style byte (0x0A) with no tag in front
    const QByteArray name = QByteArray("\x06\x05") + "Arial";
    // The searched bytes are written as two literals because a hex escape takes in every hex digit
    // that follows, and the A of Arial is one. The byte straight after the name is then the style.
    const qsizetype at = bytes.indexOf(name);
    ASSERT_GE(at, 0);
    EXPECT_EQ(static_cast<quint8>(bytes.at(at + name.size())), 0x0A);
}

TEST(KXImageInputLayout, VersionOneHasNoEquationFields)
{
    Layout l = sample();
    const QByteArray v1 = bytesOf(l, 1);
    const QByteArray v2 = bytesOf(l, 2);
    EXPECT_LT(v1.size(), v2.size());
    Layout back;
    const ReadResult r = readBytes(v1, back);
    ASSERT_EQ(r.status, ReadStatus::Ok);
    EXPECT_EQ(r.version, 1);
    // The third item was written with maxCheck set, but version 1 has no place for it, so it reads
    // back as unset and the bound falls back to 9000.
    EXPECT_FALSE(back.items[2].maxCheck);
    EXPECT_TRUE(back.items[2].maxEquation.isEmpty());
    EXPECT_EQ(back.items[2].upperBound(), 9000) << "without maxCheck the bound is MaxValue";
}

TEST(KXImageInputLayout, NewerVersionAndForeignFilesAreRefused)
{
    Layout kept = sample();
    QByteArray v3;
    {
        TKXWriter writer(&v3);
        // Only the header and the version are written. The answer is NewerVersion and not
        // NotValid, so the version is judged before the rest of the layout is missed.
        writer.WriteString(FileHeader);
        writer.WriteInteger(3);
    }
    ReadResult r = readBytes(v3, kept);
    EXPECT_EQ(r.status, ReadStatus::NewerVersion);
    EXPECT_EQ(r.message, QStringLiteral("This version of the file format (ver 3.0) cannot be read by this program"));

    QByteArray foreign;
    {
        TKXWriter writer(&foreign);
        writer.WriteString(QStringLiteral("KELVRA Systems Other File"));
        writer.WriteInteger(2);
    }
    r = readBytes(foreign, kept);
    EXPECT_EQ(r.status, ReadStatus::NotValid);
    EXPECT_EQ(r.message, QStringLiteral("Not a valid ImageInput file"));
    // These bytes begin with an integer tag where the header string belongs, so the file is
    // refused at its first value.
    r = readBytes(QByteArray("\x02\x07garbage"), kept);
    EXPECT_EQ(r.status, ReadStatus::NotValid);
    EXPECT_EQ(kept, sample()) << "a refused file changes nothing";
}

TEST(KXImageInputLayout, EveryCutShortFileIsRefusedAndChangesNothing)
{
    const QByteArray bytes = bytesOf(sample());
    Layout before;
    before.pictureFile = QStringLiteral("kept");
    // The cuts run from an empty file to one lacking just its last byte. Each uses a fresh target,
    // so a change made by one cut cannot hide behind another.
    for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        Layout target = before;
        const ReadResult r = readBytes(bytes.left(cut), target);
        EXPECT_EQ(r.status, ReadStatus::NotValid);
        EXPECT_EQ(r.message, NotValidMessage);
        EXPECT_EQ(target, before);
    }
}

TEST(KXImageInputLayout, BytesAfterTheCountedItemsAreADamagedLayout)
{
    const Layout l = sample();
    // the header of `l` with `count` in place of its item count, then every item
    const auto counted = [&l](int count) {
        QByteArray bytes;
        {
            TKXWriter writer(&bytes);
            writer.WriteString(FileHeader);
            writer.WriteInteger(WrittenVersion);
            writer.WriteString(l.pictureFile);
            writer.WriteInteger(l.baseWidth);
            writer.WriteInteger(l.baseHeight);
            writer.WriteInteger(l.baseDPI);
            writer.WriteInteger(count);
            for (const ItemRecord& item : l.items)
                writeItem(writer, item, WrittenVersion);
        }
        return bytes;
    };
    // Proves that the header written by hand above matches writeLayout, so the cases below differ
    // from a good file only in the count or in what is added.
    ASSERT_EQ(counted(3), bytesOf(l));
    QByteArray extraItem;
    {
        TKXWriter writer(&extraItem);
        writeItem(writer, field(QStringLiteral("OHL"), 5, 5), WrittenVersion);
    }
    // Counts of 2 and 0 leave items unread behind the layout, and 4 asks for an item that is not
    // there. The others keep the right count and add a single zero byte, one more item or a whole
    // second layout.
    const QByteArray cases[] = {counted(2), counted(0), counted(4), bytesOf(l) + QByteArray(1, '\0'),
                                bytesOf(l) + extraItem,
                                bytesOf(l) + bytesOf(l)};
    for (const QByteArray& bytes : cases) {
        Layout target;
        target.pictureFile = QStringLiteral("kept");
        const ReadResult r = readBytes(bytes, target);
        EXPECT_EQ(r.status, ReadStatus::NotValid);
        EXPECT_EQ(r.message, NotValidMessage);
        EXPECT_EQ(target.pictureFile, QStringLiteral("kept"));
        EXPECT_TRUE(target.items.isEmpty());
    }
    // inside a longer stream, with no extent given, the layout ends at its items
    const QByteArray stream = bytesOf(l) + extraItem;
    TKXReader reader(stream);
    Layout inStream;
    EXPECT_EQ(readLayout(reader, inStream, -1).status, ReadStatus::Ok);
    EXPECT_EQ(inStream, l);
    // The reader stops right behind the last item, so whatever follows in the stream can be read
    // next.
    EXPECT_EQ(reader.position(), bytesOf(l).size());
}

TEST(KXImageInputLayout, ItemCountIsBoundedByTheBytesLeft)
{
    Layout l;
    // An empty layout ends with its item count, 0, stored as a tag byte and a value byte. Removing
    // those two leaves the header ready for another count.
    QByteArray bytes = bytesOf(l);
    // the count (the last value, 0) becomes two thousand million
    bytes.chop(2);
    {
        TKXWriter writer(&bytes);
        writer.WriteInteger(2000000000);
    }
    Layout target;
    TKXReader reader(bytes);
    // No bytes follow the count, so two thousand million items cannot be there and the layout is
    // refused.
    EXPECT_EQ(readLayout(reader, target, bytes.size()).status, ReadStatus::NotValid);
    // The large count took five bytes, a tag and a four-byte value. They are removed to try a
    // negative count in the same place.
    bytes.chop(5);
    {
        TKXWriter writer(&bytes);
        writer.WriteInteger(-1);
    }
    TKXReader again(bytes);
    EXPECT_EQ(readLayout(again, target, bytes.size()).status, ReadStatus::NotValid);
}

TEST(KXImageInputLayout, PictureNamesAndPrintVariant)
{
    // The folder comes from the first path and the file name from the second, whichever kind of
    // slash that one uses. A second path that ends in a slash has no file name, and the result is
    // empty.
    EXPECT_EQ(pictureInFolder(QStringLiteral("/prog/BMP/B1.PCT"), QStringLiteral("C:\\old\\place\\B1.BMP")),
              QStringLiteral("/prog/BMP/B1.BMP"));
    EXPECT_EQ(pictureInFolder(QStringLiteral("/prog/BMP/B1.PCT"), QStringLiteral("/elsewhere/B1.BMP")),
              QStringLiteral("/prog/BMP/B1.BMP"));
    EXPECT_TRUE(pictureInFolder(QStringLiteral("/prog/BMP/B1.PCT"), QStringLiteral("C:\\old\\")).isEmpty());
    EXPECT_EQ(printVariant(QStringLiteral("/prog/BMP/B1.BMP")), QStringLiteral("/prog/BMP/B1_P.BMP"));
    // the first "." of the path, as the panel has always done
    EXPECT_EQ(printVariant(QStringLiteral("/prog.d/B1.BMP")), QStringLiteral("/prog_P.d/B1.BMP"));

    QTemporaryDir dir;
    const QString base = dir.path() + QStringLiteral("/B1");
    // The files are empty, because being there is enough for the search. They are added one at a
    // time to show the order of preference: .WMF is taken before .BMP, and .JPG before both.
    QFile(base + QStringLiteral(".BMP")).open(QIODevice::WriteOnly);
    EXPECT_EQ(findPictureFile(base + QStringLiteral(".BMP")), base + QStringLiteral(".BMP"));
    QFile(base + QStringLiteral(".WMF")).open(QIODevice::WriteOnly);
    EXPECT_EQ(findPictureFile(base + QStringLiteral(".BMP")), base + QStringLiteral(".WMF"));
    QFile(base + QStringLiteral(".JPG")).open(QIODevice::WriteOnly);
    EXPECT_EQ(findPictureFile(base + QStringLiteral(".BMP")), base + QStringLiteral(".JPG"));
}

TEST(KXImageInputLayout, PanelAndImageUnitsRoundHalvesToEven)
{
    struct Case { int value; int origin; double scale; int image; int back; };
    // The way back need not return the starting value: at scale 2, 25 becomes 12.5, is rounded to
    // 12 and comes back as 24. The row with origin 10 shows that the origin is taken off before
    // dividing, (110 - 10) / 0.5 = 200, and added after multiplying.
    const Case cases[] = {
        // tX: (p - origin) / scale; RtX: image x scale + origin
        {25, 0, 2.0, 12, 24},   // 12.5 -> 12
        {27, 0, 2.0, 14, 28},   // 13.5 -> 14
        {110, 10, 0.5, 200, 110},
        {50, 0, 0.0, 50, 50},   // no scale yet counts as 1
        {5, 10, 1.0, -5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(tX(c.value, c.origin, c.scale), c.image);
        EXPECT_EQ(RtX(c.image, c.origin, c.scale), c.back);
    }
    EXPECT_EQ(RtX(5, 0, 0.5), 2) << "2.5 rounds to 2";
    EXPECT_EQ(RtX(7, 0, 0.5), 4) << "3.5 rounds to 4";
}

TEST(KXImageInputLayout, ItemsArePlacedByTheirAlignment)
{
    struct Case { TKXAlignHoriz h; TKXAlignVert v; int left; int top; };
    // anchor (100, 50), size 40 x 20 panel pixels, scale 2, origin (10, 5)
    const Case cases[] = {
        {AH_Left, AV_Top, 210, 105},      // 100 x 2 + 10, 50 x 2 + 5
        {AH_Right, AV_Bottom, 170, 85},   // (100 - 20) x 2 + 10, (50 - 10) x 2 + 5
        {AH_Center, AV_Center, 190, 95},  // (100 - 10) x 2 + 10, (50 - 5) x 2 + 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.h));
        // The size is in panel pixels while the anchor is in image units, so the size is divided
        // by the scale first: 40 / 2 = 20 for the right edge, and half of that for the centre.
        EXPECT_EQ(placeHoriz(c.h, 100, 40, 2.0, 10), c.left);
        EXPECT_EQ(placeVert(c.v, 50, 20, 2.0, 5), c.top);
    }
    // the image position is rounded, halves to even, before it is scaled
    EXPECT_EQ(placeHoriz(AH_Center, 100, 5, 1.0, 0), 98) << "100 - 2.5 = 97.5 -> 98";
    EXPECT_EQ(placeHoriz(AH_Center, 100, 3, 1.0, 0), 98) << "100 - 1.5 = 98.5 -> 98";
    // The order of rounding shows here: 6 / 2 = 3, half of it is 1.5, and 98.5 becomes 98 before
    // doubling gives 196. Scaling first would give 197.
    EXPECT_EQ(placeHoriz(AH_Center, 100, 6, 2.0, 0), 196) << "100 - 1.5 = 98.5 -> 98";
}

TEST(KXImageInputLayout, LineHitTest)
{
    struct Case { QPoint p1, p2, q; bool hit; };
    // The distance from a sloping line is measured along an axis, not at right angles: (50, 56) is
    // only about 4.2 from the first line but 6 away vertically, so it misses. Lines treated as
    // horizontal or vertical use the box around their ends widened by 5; for (0,0)-(100,2) this
    // reaches down to 7, so 7 hits and 8 does not.
    const Case cases[] = {
        {{0, 0}, {100, 100}, {50, 50}, true},
        {{0, 0}, {100, 100}, {50, 56}, false},   // 6 off the line
        {{0, 0}, {100, 100}, {50, 55}, true},    // within 5
        {{0, 0}, {100, 100}, {106, 106}, false}, // past the end
        {{0, 0}, {100, 0}, {104, 4}, true},      // horizontal: the box widened by 5
        {{0, 0}, {100, 0}, {50, 6}, false},
        {{0, 0}, {0, 100}, {-5, 50}, true},      // vertical
        {{0, 0}, {1, 100}, {-4, 50}, true},      // steeper than 20 counts as vertical
        {{0, 0}, {100, 2}, {50, 5}, true},       // flatter than 0.05 counts as horizontal
        {{0, 0}, {100, 2}, {50, 7}, true},       // inside the widened box of (0,0)-(100,2)
        {{0, 0}, {100, 2}, {50, 8}, false},
        {{10, 10}, {10, 10}, {10, 10}, false},   // equal ends are never hit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p1.x() << "," << c.p1.y() << " " << c.p2.x() << "," << c.p2.y() << " q "
                                        << c.q.x() << "," << c.q.y());
        EXPECT_EQ(LineHitTest(c.p1, c.p2, c.q, 5), c.hit);
    }
}

TEST(KXImageInputLayout, CaptionWrap)
{
    // Each character counts as 10 wide, so the wrapping can be worked out without a real font.
    const auto chars = [](const QString& t) { return int(t.size()) * 10; };
    struct Case { const char* caption; int width; QStringList lines; };
    // A line is cut as soon as its width reaches the limit, not only when it passes it. At 70,
    // "one two" is exactly 7 characters wide, so the cut goes back to the blank after "one", and
    // that blank is not kept. Without a blank the cut falls at the limit itself, after "abcde" for
    // 50.
    const Case cases[] = {
        {"X~YZ", 0, {"X", "Z"}},                        // the character after "~" is dropped
        {"A~~B", 0, {"A", "B"}},
        {"one two three", 0, {"one two three"}},        // no width: only "~" breaks
        {"one two three", 70, {"one", "two", "three"}}, // cut after the last blank once 7 wide
        {"abcdefghij", 50, {"abcde", "fghij"}},         // no blank: printed as it is
        {"", 50, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(wrapCaption(QString::fromLatin1(c.caption), c.width, chars), c.lines);
    }
}

// The value stream against Free Pascal's own TReader and TWriter.
class PascalCrossRead : public ::testing::Test {
protected:
    // Runs before each test of this class, so the Pascal program is compiled anew every time. A
    // failed ASSERT here makes GoogleTest skip the test body, which could do nothing without the
    // program.
    void SetUp() override
    {
        const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
        ASSERT_FALSE(fpc.isEmpty()) << "the Free Pascal compiler (package fp-compiler) is needed";
        ASSERT_TRUE(m_dir.isValid());
        const QString source = QStringLiteral(DIALOGS_TESTS_DIR "/pascal/PctCrossRead.pas");
        QProcess compile;
        compile.setWorkingDirectory(m_dir.path());
        // -FE and -FU send the program and its unit files to the temporary folder, so the source
        // folder stays unchanged.
        compile.start(fpc, {QStringLiteral("-O1"), QStringLiteral("-FE") + m_dir.path(),
                            QStringLiteral("-FU") + m_dir.path(), source});
        ASSERT_TRUE(compile.waitForFinished(120000));
        ASSERT_EQ(compile.exitCode(), 0) << compile.readAllStandardOutput().toStdString();
        m_program = m_dir.filePath(QStringLiteral("PctCrossRead"));
    }

    // Uses EXPECT and not ASSERT because an ASSERT returns without a value, which a function
    // returning a QString does not allow. A failed run is thus recorded and the caller goes on
    // with whatever was printed.
    QString run(const QStringList& arguments)
    {
        QProcess p;
        p.start(m_program, arguments);
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QTemporaryDir m_dir;
    QString m_program;
};

TEST_F(PascalCrossRead, PascalWrittenFilesReadHere)
{
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        const QString file = m_dir.filePath(QStringLiteral("v%1.PCT").arg(version));
        run({QStringLiteral("write"), file, QString::number(version)});
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        TKXReader reader(&f);
        Layout l;
        // The file's size is given as the extent, so the Pascal writer must not leave a byte
        // behind the last item either.
        const ReadResult r = readLayout(reader, l, f.size());
        ASSERT_EQ(r.status, ReadStatus::Ok) << r.message.toStdString();
        EXPECT_EQ(r.version, version);
        EXPECT_EQ(l.pictureFile, QStringLiteral("C:\\Models\\Pictures\\BEAM1.BMP"));
        EXPECT_EQ(l.baseWidth, 400);
        EXPECT_EQ(l.baseHeight, 300);
        ASSERT_EQ(l.items.size(), 3);
        const ItemRecord& a = l.items[0];
        EXPECT_EQ(a.varName, QStringLiteral("SPN1"));
        EXPECT_EQ(a.alignVert1, AV_Center);
        EXPECT_EQ(a.alignHoriz, AH_Left);
        EXPECT_EQ(a.hint, QStringLiteral("Span 1"));
        EXPECT_DOUBLE_EQ(a.baseFontHeight, -11.5);
        EXPECT_EQ(a.font.color, 255);
        EXPECT_EQ(a.font.size(), 10);
        EXPECT_TRUE(a.font.hasStyle(fsBold));
        EXPECT_EQ(a.MaxValue, 12000);
        const ItemRecord& b = l.items[1];
        EXPECT_TRUE(b.isCaption);
        EXPECT_EQ(b.alignVert1, AV_Top) << "alignments read case-insensitively";
        EXPECT_EQ(b.alignHoriz, AH_Right);
        // Bold is bit 1 and italic bit 2, so the style byte holds 3.
        EXPECT_EQ(b.font.style, fontStyleBit(fsBold) | fontStyleBit(fsItalic));
        const ItemRecord& c = l.items[2];
        EXPECT_EQ(c.alignVert1, AV_Bottom);
        EXPECT_EQ(c.alignHoriz, AH_Center);
        EXPECT_EQ(c.MinValue, 300);
        EXPECT_EQ(c.maxCheck, version == 2);
        EXPECT_EQ(c.maxEquation, version == 2 ? QStringLiteral("SPN1/2") : QString());
        // With version 2 the equation counts and the bound is 10000. Version 1 carries no
        // equation, so the third item's MaxValue of 600 remains.
        EXPECT_EQ(c.upperBound(), version == 2 ? 10000 : 600);
    }
}

TEST_F(PascalCrossRead, FilesWrittenHereReadInPascal)
{
    const QString file = m_dir.filePath(QStringLiteral("here.PCT"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytesOf(sample()));
    // Closing flushes the bytes to disk; the Pascal program is another process and would otherwise
    // find the file incomplete.
    f.close();
    const QStringList dump = run({QStringLiteral("read"), file}).split(u'\n', Qt::SkipEmptyParts);
    // The dump prints one name=value line per field in file order, so this checks the header and
    // the whole first item for order as well as content. Empty values keep their line, as in
    // "caption=", and are not lost when the output is split.
    const QStringList expectedStart = {
        "header=KELVRA Systems ImageInput File", "version=2", "picture=/models/BMP/BEAM1.BMP",
        "baseWidth=400", "baseHeight=300", "baseDPI=96", "count=3", "item=1", "alignPointX=120",
        "alignPointY=80", "width=60", "height=21", "isCaption=FALSE", "alignVert1=CENTER", "alignHoriz=LEFT",
        "varName=SPN1", "caption=", "units=mm", "hint=hint of SPN1", "baseFontHeight=-11.500", "charset=1",
        "colour=0", "pitch=0", "fontName=Arial", "style=0", "size=8", "MinValue=1", "MaxValue=9000",
        "maxCheck=FALSE", "maxEquation=", "item=2"};
    ASSERT_GE(dump.size(), expectedStart.size());
    EXPECT_EQ(dump.mid(0, expectedStart.size()), expectedStart);
    // For the other two items it is enough that the special values occur somewhere in the dump.
    // None of them appears in the first item, so they cannot be matched there by mistake.
    EXPECT_TRUE(dump.contains(QStringLiteral("caption=Beam~ Span")));
    EXPECT_TRUE(dump.contains(QStringLiteral("alignVert1=TOP")));
    EXPECT_TRUE(dump.contains(QStringLiteral("alignHoriz=RIGHT")));
    // Bold is 1 and underline 4, which add up to 5.
    EXPECT_TRUE(dump.contains(QStringLiteral("style=5"))) << "bold and underline in the raw style byte";
    EXPECT_TRUE(dump.contains(QStringLiteral("maxCheck=TRUE")));
    EXPECT_TRUE(dump.contains(QStringLiteral("maxEquation=SPN1/2")));
    EXPECT_EQ(dump.last(), QStringLiteral("end"));
}
