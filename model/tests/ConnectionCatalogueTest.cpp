/*
 * Exercises the connection catalogue, the bracket cost profiles, the reactions of a design mark
 * and the mark list helpers on files in test folders. Written files are mostly checked by separate
 * Python readers, so a mistake made alike in the program's own reader and writer still shows. Full
 * disks are imitated by replacing the write function of AtomicSave, which is shared state and has
 * to be put back before the next real save. ScriptedPrompts collects the messages raised, so an
 * empty asked() means the steps ran without one.
 */
#include "model/takeoff/ConnectionsDataClass.h"

#include "core/files/AtomicSave.h"
#include "model/materials/Real48.h"
#include "model/member/TDesignData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cerrno>

using ConnectionsDataClass::TConnectRec;

namespace {

// An assert that fails inside the script ends Python with a non-zero exit code, and its error text
// goes into the test's message. The output is trimmed, so expected strings have no line break at
// the end.
QString runPython(const char* script, const QStringList& args)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + args);
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// Every record of a catalogue as Python's struct reads it at the documented
// offsets, one line a record.
const char* const CatalogueDump = R"(
import struct, sys
data = open(sys.argv[1], 'rb').read()
assert len(data) % 2388 == 0, len(data)
def text(b, o, n):
    length = b[o]
    assert length <= n
    return b[o + 1:o + 1 + length].decode('cp1252')
for p in range(0, len(data), 2388):
    r = data[p:p + 2388]
    ver, = struct.unpack_from('<i', r, 0)
    per, dmin, wmin = struct.unpack_from('<iii', r, 620)
    opts = []
    for n in range(4):
        o = 632 + 276 * n
        up, down = struct.unpack_from('<dd', r, o)
        opts.append('%g/%g/%s/%d' % (up, down, text(r, o + 16, 255), struct.unpack_from('<i', r, o + 272)[0]))
    dmax, = struct.unpack_from('<i', r, 1736)
    f1, f2, f3 = struct.unpack_from('<ddd', r, 1740)
    top = r[1820]
    mount, = struct.unpack_from('<h', r, 1822)
    mset = r[1824]
    wmax, = struct.unpack_from('<i', r, 1828)
    assert r[617:620] == b'\0\0\0' and r[1785:1788] == b'\0\0\0' and r[2385:2388] == b'\0\0\0'
    print('|'.join(str(x) for x in [ver, text(r, 4, 255), text(r, 260, 255), text(r, 516, 100), per, dmin, wmin,
          ';'.join(opts), dmax, f1, f2, f3, text(r, 1764, 20), top, mount, mset, wmax]))
)";

// Fills nail options 1 and 3 and leaves 2 and 4 empty, so that options stored in the wrong slot
// show up in the dump. Each numeric field gets its own value for the same reason.
TConnectionDesignData hanger(const QString& picture, const QString& name)
{
    TConnectionDesignData d;
    d.PutFName(picture);
    d.PutConnectName(name);
    d.PutNotes(QStringLiteral("Galvanised, fix with the nails below"));
    d.PutBracketsPerBox(50);
    d.PutBracketDepthMin(140);
    d.PutBracketDepthMax(190);
    d.PutBracketWidthMin(45);
    d.PutBracketWidthMax(47);
    d.PutCapacityFactor1(0.85);
    d.PutCapacityFactor2(0.8);
    d.PutCapacityFactor3(0.75);
    d.PutKODRELProductNumber(QStringLiteral("KD-10045-XXXXXXXXXXXXXXXX"));   // cut to 20
    d.PutBracketTopMounted_(true);
    d.PutBracketMountingType(2);
    d.PutNail(1, QStringLiteral("3.15x35 nails"));
    d.PutNumberOfNails(1, 8);
    d.PutMaxLoadUp(1, 4.5);
    d.PutMaxLoadDown(1, 9.25);
    d.PutNail(3, QStringLiteral("3.75x40 nails"));
    d.PutNumberOfNails(3, 12);
    d.PutMaxLoadUp(3, 6);
    d.PutMaxLoadDown(3, 13.5);
    // The record has room for four nail options, so this fifth one has to vanish without
    // disturbing the fields that follow them.
    d.PutNail(5, QStringLiteral("never stored"));
    return d;
}

} // namespace

TEST(TConnectionDesignData, SavedRecordsLieAtTheirOffsetsAndReadBackByteForByte)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    TConnectionDesignData first = hanger("JH140-45.jpg", "JH140/45");
    first.PutConnectName(QString(120, u'N'));   // cut to 100
    ASSERT_TRUE(first.Save(folder.path()));
    EXPECT_EQ(first.GetConnectName().size(), 100);
    const QString n100(100, u'N');
    // Each of the four options reads up/down/nail/count, and an unset one comes out as 0/0//0. The
    // four last numbers are the top mounting flag, the mounting type, the byte at 1824 and the
    // greatest width. That byte is 1 here, though hanger does not set it by itself, and 0 in the
    // converted records further down.
    EXPECT_EQ(runPython(CatalogueDump, {folder.file("CONNECT DATA.SYS")}),
              "1|JH140-45.jpg|Galvanised, fix with the nails below|" + n100
                  + "|50|140|45|4.5/9.25/3.15x35 nails/8;0/0//0;6/13.5/3.75x40 nails/12;0/0//0|190|0.85|0.8|0.75|"
                    "KD-10045-XXXXXXXXXXX|1|2|1|47");

    // read back and written again, the file does not change by one byte
    const QByteArray bytes = folder.read("CONNECT DATA.SYS");
    TConnectionDesignData back;
    // Load can search by picture, by connection name or by position; the keys not used are passed
    // empty or as -1. The picture is given in another case on purpose.
    ASSERT_TRUE(back.Load(folder.path(), "jh140-45.JPG", QString(), -1));
    EXPECT_EQ(back.ConnectRec(), first.ConnectRec());
    EXPECT_EQ(ConnectionsDataClass::writeConnectRec(back.ConnectRec()), bytes);
    // Save replaces a record only when the picture name matches exactly. The file keeps its single
    // record because Load took over the stored spelling, not the one it was asked for.
    ASSERT_TRUE(back.Save(folder.path()));
    EXPECT_EQ(folder.read("CONNECT DATA.SYS"), bytes);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(TConnectionDesignData, SaveReplacesTheSamePictureAppendsOthersAndDeleteListRemovesPositions)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    const char* const pictures[] = {"A.jpg", "B.jpg", "C.jpg", "D.jpg"};
    for (const char* p : pictures)
        ASSERT_TRUE(hanger(p, QStringLiteral("Bracket ") + p).Save(folder.path()));
    // byte for byte the same picture name: written over in place
    TConnectionDesignData again = hanger("B.jpg", "Bracket B, new");
    ASSERT_TRUE(again.Save(folder.path()));
    // a name differing in case only is another record
    ASSERT_TRUE(hanger("c.JPG", "Bracket c").Save(folder.path()));
    TConnectionDesignData d;
    QStringList all;
    d.LoadAll(folder.path(), all);
    // LoadAll gives each record as its name, a comma and its position counted from 0, which is the
    // form of position DeleteList takes.
    EXPECT_EQ(all, QStringList({"Bracket A.jpg,0", "Bracket B, new,1", "Bracket C.jpg,2", "Bracket D.jpg,3",
                                "Bracket c,4"}));
    // loading ignores case and takes the first of the two
    ASSERT_TRUE(d.Load(folder.path(), "C.JPG", QString(), -1));
    EXPECT_EQ(d.GetConnectName(), "Bracket C.jpg");

    // Both positions refer to the catalogue as it was before the call. Were they applied one after
    // the other, removing 1 would shift the rest and 3 would then hit "Bracket c" instead of
    // "Bracket D.jpg".
    ASSERT_TRUE(d.DeleteList(folder.path(), {"1", "3"}));
    d.LoadAll(folder.path(), all);
    EXPECT_EQ(all, QStringList({"Bracket A.jpg,0", "Bracket C.jpg,1", "Bracket c,2"}));
    EXPECT_EQ(folder.read("CONNECT DATA.SYS").size(), 3 * 2388);
    EXPECT_FALSE(folder.exists("TempConnect.DTA"));

    TestFolder empty;
    // Deleting from a folder without a catalogue succeeds and must not create an empty one.
    EXPECT_TRUE(d.DeleteList(empty.path(), {"0"}));
    EXPECT_FALSE(empty.exists("CONNECT DATA.SYS"));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(TConnectionDesignData, DamagedCatalogueIsNeverSavedOver)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    ASSERT_TRUE(hanger("A.jpg", "A").Save(folder.path()));
    // The file is now 2488 bytes, which is not a whole number of 2388-byte records. Save and
    // DeleteList both have to refuse it and leave every byte as it is.
    const QByteArray cut = folder.read("CONNECT DATA.SYS") + QByteArray(100, 'x');
    folder.write("CONNECT DATA.SYS", cut);
    TConnectionDesignData d = hanger("B.jpg", "B");
    EXPECT_FALSE(d.Save(folder.path()));
    EXPECT_FALSE(d.DeleteList(folder.path(), {"0"}));
    EXPECT_EQ(folder.read("CONNECT DATA.SYS"), cut);
    EXPECT_FALSE(prompts.asked().isEmpty());

    // a failed write is reported and leaves the old catalogue
    folder.write("CONNECT DATA.SYS", cut.left(2388));
    // A second recorder, so that the count below holds just the message of the failed write and
    // not those about the damaged file.
    ScriptedPrompts more;
    // Fails as a POSIX write does on a full disk: it returns -1 and leaves the reason in errno.
    AtomicSave::setWriteFunction([](int, const char*, long long) -> long long {
        errno = ENOSPC;
        return -1;
    });
    // EXPECT and not ASSERT, because an ASSERT that failed would leave the test before the write
    // function is put back, and later saves would fail too.
    EXPECT_FALSE(d.Save(folder.path()));
    AtomicSave::setWriteFunction(nullptr);
    EXPECT_EQ(more.asked().size(), 1);
    EXPECT_EQ(folder.read("CONNECT DATA.SYS"), cut.left(2388));
}

namespace {

// Writes six bytes from offset, which have to lie inside b. ASSERT_TRUE needs a function returning
// void, and on failure it leaves only this helper, not the test that called it.
void putReal48(QByteArray& b, int offset, double value)
{
    ASSERT_TRUE(Real48::encode(value, reinterpret_cast<std::uint8_t*>(b.data() + offset)));
}

// A Pascal short string: one length byte, then the characters without a terminator. The length has
// to fit that byte, and the rest of the field keeps its filler.
void putShort(QByteArray& b, int offset, const QByteArray& text)
{
    b[offset] = char(text.size());
    std::memcpy(b.data() + offset + 1, text.constData(), std::size_t(text.size()));
}

// An older record: the fields both layouts share, the rest set by the caller.
QByteArray olderRecord(int size, const QByteArray& picture, const QByteArray& name, double up, double down)
{
    QByteArray b(size, '\xAA');   // the unused bytes hold rubbish
    putShort(b, 0, picture);
    // A real takes six bytes, so 262 and 263 remain filler between the two loads, while the notes
    // start directly behind the second one at 270.
    putReal48(b, 256, up);
    putReal48(b, 264, down);
    putShort(b, 270, "old notes");
    putShort(b, 526, name);
    // After conversion these four show up as six nails, 25 brackets per box, a least depth of 170
    // and a least width of 35.
    qToLittleEndian<qint32>(6, b.data() + 628);
    qToLittleEndian<qint32>(25, b.data() + 632);
    qToLittleEndian<qint32>(170, b.data() + 636);
    qToLittleEndian<qint32>(35, b.data() + 640);
    return b;
}

// The 1296-byte layout adds a nail kind at 644 and a greatest depth at 648 to the shared fields.
QByteArray version0(const QByteArray& picture, const QByteArray& name, double up, double down, quint8 kind)
{
    QByteArray b = olderRecord(1296, picture, name, up, down);
    b[644] = char(kind);
    qToLittleEndian<qint32>(240, b.data() + 648);
    return b;
}

// The 1292-byte layout has a Boolean at 627 for the nail and no greatest depth of its own; the
// conversion is expected to give 170, the same as the least depth.
QByteArray oldest(const QByteArray& picture, const QByteArray& name, double up, double down, bool nails40)
{
    QByteArray b = olderRecord(1292, picture, name, up, down);
    b[627] = nails40 ? 1 : 0;
    return b;
}

} // namespace

TEST(TConnectionDesignData, Version0CatalogueIsConvertedOnlyByTheSelector)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    // Kinds 0, 1 and 2 stand for the 3.15x35, 3.75x35 and 3.75x40 nails; 9 shows that a kind
    // beyond these comes out as 3.75x50.
    const QByteArray older = version0("V1.wmf", "V one", 3.3, 7.1, 0) + version0("V2.wmf", "V two", 2.5, 5.0, 1)
                           + version0("V3.wmf", "V three", 1.0, 2.0, 2) + version0("V4.wmf", "V four", 0, 4, 9);
    folder.write("CONNECT DATA.SYS", older);

    // the other programs refuse it and leave it
    TConnectionDesignData shared;
    // The refusal is told through lastError alone: prompts must still be empty at the end of the
    // test.
    EXPECT_FALSE(shared.Load(folder.path(), "V1.wmf", QString(), -1));
    EXPECT_TRUE(shared.lastError().contains("open the connection selector to convert it."));
    EXPECT_EQ(folder.read("CONNECT DATA.SYS"), older);
    // 300 bytes are less than one 1296-byte record, so the conversion has to drop them and still
    // deliver the four whole records.
    folder.write("CONNECT DATA.SYS", older + QByteArray(300, 'x'));   // and a part record

    TConnectionDesignData selector;
    ASSERT_TRUE(selector.ConvertOlderCatalogue(folder.path()));
    // What the older layout does not hold is filled in: factors 0.85, 0.8 and 0.75, an empty
    // product number, three empty nail options and zeros for the mounting fields and the greatest
    // width.
    EXPECT_EQ(runPython(CatalogueDump, {folder.file("CONNECT DATA.SYS")}),
              "1|V1.wmf|old notes|V one|25|170|35|3.3/7.1/3.15x35 nails/6;0/0//0;0/0//0;0/0//0|240|0.85|0.8|0.75||0|0|0|0\n"
              "1|V2.wmf|old notes|V two|25|170|35|2.5/5/3.75x35 nails/6;0/0//0;0/0//0;0/0//0|240|0.85|0.8|0.75||0|0|0|0\n"
              "1|V3.wmf|old notes|V three|25|170|35|1/2/3.75x40 nails/6;0/0//0;0/0//0;0/0//0|240|0.85|0.8|0.75||0|0|0|0\n"
              "1|V4.wmf|old notes|V four|25|170|35|0/4/3.75x50 nails/6;0/0//0;0/0//0;0/0//0|240|0.85|0.8|0.75||0|0|0|0");
    EXPECT_FALSE(folder.exists("Temp.DTA"));
    // a current catalogue is left alone
    const QByteArray converted = folder.read("CONNECT DATA.SYS");
    ASSERT_TRUE(selector.ConvertOlderCatalogue(folder.path()));
    EXPECT_EQ(folder.read("CONNECT DATA.SYS"), converted);
    ASSERT_TRUE(shared.Load(folder.path(), QString(), "v two", -1));
    EXPECT_NEAR(shared.GetMaxLoadUp_(1, 1), 2.5, 1e-9);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(TConnectionDesignData, OldestCatalogueIsConvertedAndRemovedOnceTheNewOneIsWhole)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    // Three 1292-byte records and 12 bytes left over, which the conversion ignores. The first and
    // third share a picture, so two records are expected, with the replaced one still in first
    // place.
    folder.write("CONNECT.SYS", oldest("O1.wmf", "O one", 4.2, 8.4, true) + oldest("O2.wmf", "O two", 1.5, 3, false)
                                    + oldest("O1.wmf", "O one again", 4.4, 8.8, false) + QByteArray(12, 'z'));
    TConnectionDesignData d;
    ASSERT_TRUE(d.ConvertOlderCatalogue(folder.path()));
    EXPECT_FALSE(folder.exists("CONNECT.SYS"));
    // a picture named twice was saved twice: the second replaces the first
    EXPECT_EQ(runPython(CatalogueDump, {folder.file("CONNECT DATA.SYS")}),
              "1|O1.wmf|old notes|O one again|25|170|35|4.4/8.8/3.15x35 nails/6;0/0//0;0/0//0;0/0//0|170|0.85|0.8|0.75||0|0|0|0\n"
              "1|O2.wmf|old notes|O two|25|170|35|1.5/3/3.15x35 nails/6;0/0//0;0/0//0;0/0//0|170|0.85|0.8|0.75||0|0|0|0");

    // the Boolean chooses the 40 mm nails; a failed write keeps the old file
    TestFolder other;
    const QByteArray one = oldest("P.wmf", "P", 1, 2, true);
    other.write("CONNECT.SYS", one);
    AtomicSave::setWriteFunction([](int, const char*, long long) -> long long {
        errno = ENOSPC;
        return -1;
    });
    EXPECT_FALSE(d.ConvertOlderCatalogue(other.path()));
    AtomicSave::setWriteFunction(nullptr);
    EXPECT_EQ(other.read("CONNECT.SYS"), one);
    EXPECT_FALSE(other.exists("CONNECT DATA.SYS"));
    EXPECT_EQ(prompts.asked().size(), 1);
    // The same object tries again with writing restored, which works only because the failed
    // attempt kept CONNECT.SYS.
    ASSERT_TRUE(d.ConvertOlderCatalogue(other.path()));
    ASSERT_TRUE(d.Load(other.path(), "P.wmf", QString(), -1));
    EXPECT_EQ(d.GetNail(1), "3.75x40 nails");
}

// The 6-byte reals of the older files as Free Pascal's own Real48 reads
// them, against the values the conversion took.
TEST(TConnectionDesignData, OlderRealsDecodeAsFreePascalReadsThem)
{
    const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
    if (fpc.isEmpty())
        GTEST_SKIP() << "fpc is not installed";
    QTemporaryDir dir;
    QProcess compile;
    // The program and its compiled units both go to the temporary folder, so the source tree is
    // not written to.
    compile.start(fpc, {"-v0", "-FE" + dir.path(), "-FU" + dir.path(),
                        QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/pascal/Real48Dump.pas")});
    ASSERT_TRUE(compile.waitForFinished(120000));
    ASSERT_EQ(compile.exitCode(), 0) << compile.readAllStandardOutput().toStdString();
    // Fractions without an exact binary form, zero, a negative, a small and a larger number, so
    // that sign, exponent and mantissa are all put to use.
    const double values[] = {3.3, 7.1, 0.0, -12.75, 1e-3, 123456.5};
    QByteArray reals;
    TestFolder folder;
    QByteArray catalogue;
    for (double v : values) {
        QByteArray six(6, '\0');
        putReal48(six, 0, v);
        reals += six;
        // The same six bytes go into reals.bin and, as the load up, into one catalogue record, so
        // record i belongs to the Pascal program's output i. The records share one picture, yet
        // this layout keeps them all, unlike the oldest one, where the later replaces the earlier.
        catalogue += version0("X.wmf", "X", v, 1, 0);
    }
    QFile out(dir.path() + "/reals.bin");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reals);
    // Closing writes out what QFile still buffers before the other process opens the file.
    out.close();
    QProcess run;
    run.start(dir.path() + "/Real48Dump", {out.fileName()});
    ASSERT_TRUE(run.waitForFinished(30000));
    const QStringList pascal = QString::fromUtf8(run.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(pascal.size(), 6);

    folder.write("CONNECT DATA.SYS", catalogue);
    TConnectionDesignData d;
    ASSERT_TRUE(d.ConvertOlderCatalogue(folder.path()));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Picture and name are alike in all six records, so only the position can tell them apart.
        ASSERT_TRUE(d.Load(folder.path(), QString(), QString(), i));
        // Both decoders read the same bytes and have to agree closely. The original double gets
        // the wider 1e-9, as a Real48 keeps only about 40 significant bits. Above 1 the tolerance
        // grows with the value: for 123456.5 it is about 1.2e-7 here.
        EXPECT_NEAR(d.GetMaxLoadUp_(1, 1), pascal.at(i).toDouble(), 1e-12 * std::max(1.0, std::abs(values[i])));
        EXPECT_NEAR(d.GetMaxLoadUp_(1, 1), values[i], 1e-9 * std::max(1.0, std::abs(values[i])));
    }
}

namespace {

// A cost file as Python's configparser reads it: "section|key|value" lines.
QString readCosts(const QString& file)
{
    // Setting optionxform to str keeps the case of the keys, which configparser would otherwise
    // lower, and without interpolation a percent sign is plain text. A key given twice in a
    // section is an error, but a missing file just yields empty output.
    return runPython(R"(
import configparser, sys
c = configparser.ConfigParser(interpolation=None)
c.optionxform = str
c.read(sys.argv[1])
for s in c.sections():
    for k, v in c.items(s):
        print('%s|%s|%s' % (s, k, v))
)",
                     {file});
}

} // namespace

TEST(TConnectCostData, CostsArePutByNameInAnyCaseAndWrittenToBothFolders)
{
    TestFolder db;
    TestFolder master;
    ScriptedPrompts prompts;
    db.write("COST PROFILES/BRACKET COSTS/TRADE.DTA", "[Cost]\nJH140/45=4.10\n[Cost Per Box]\nJH140/45=180.00\n");
    // The last argument decides whether the requested profile is used: with 1 it is TRADE, with 7
    // further down it falls back to DEFAULT.
    TConnectCostData costs(db.path(), db.path(), master.path(), QString(), "TRADE", false, 1);
    EXPECT_DOUBLE_EQ(costs.GetCost("jh140/45"), 4.1);
    // Costs are rounded to two decimals: 4.456 reads back as 4.46, and 199.999 is written as
    // 200.00.
    costs.PutCost("JH140/45", 4.456);   // other case: the stored entry
    costs.PutCostPerBox("jh140/45", 199.999);
    costs.PutCost("TM45", 2);
    // A name put into one section only gets an entry in the other as well, written as a bare 0:
    // TM45 has no box cost and "Boxed only" no single cost.
    costs.PutCostPerBox("Boxed only", 55.5);
    // A name of blanks only is ignored and does not appear in the written file.
    costs.PutCost("   ", 9);
    EXPECT_DOUBLE_EQ(costs.GetCost("JH140/45"), 4.46);
    // Free called with true does the writing, and its result tells whether that worked; until then
    // the costs put above are not in the files.
    ASSERT_TRUE(costs.Free(true, "TRADE"));
    // The key keeps the spelling it had in the file, although PutCostPerBox was given it in lower
    // case.
    const QString written = "Cost Per Box|JH140/45|200.00\nCost Per Box|TM45|0\nCost Per Box|Boxed only|55.50\n"
                            "Profile|Profile|TRADE\nCost|JH140/45|4.46\nCost|TM45|2.00\nCost|Boxed only|0";
    EXPECT_EQ(readCosts(db.file("COST PROFILES/BRACKET COSTS/TRADE.DTA")).toStdString(), written.toStdString());
    EXPECT_EQ(readCosts(master.file("COST PROFILES/BRACKET COSTS/TRADE.DTA")).toStdString(), written.toStdString());

    // users other than the supplier's staff get the default profile
    TConnectCostData other(db.path(), db.path(), master.path(), QString(), "TRADE", false, 7);
    EXPECT_TRUE(other.CostFile().endsWith("BRACKET COSTS/DEFAULT.DTA")) << other.CostFile().toStdString();
    // A cost known only to TRADE must not leak into the default profile, where the name is unknown
    // and reads as 0.
    EXPECT_DOUBLE_EQ(other.GetCost("JH140/45"), 0.0);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(TConnectCostData, OlderCostFileMovesIntoTheDefaultProfile)
{
    TestFolder db;
    ScriptedPrompts prompts;
    db.write("ConnCost ALL.Dat", "[Cost]\nTM45=3.20\n");
    // Constructing the object is enough to move the older file; no Free is needed, and the
    // contents arrive unchanged byte for byte.
    TConnectCostData costs(db.path(), db.path(), QString(), QString(), QString(), false, 0);
    EXPECT_DOUBLE_EQ(costs.GetCost("TM45"), 3.2);
    EXPECT_FALSE(db.exists("ConnCost ALL.Dat"));
    EXPECT_EQ(db.read("COST PROFILES/BRACKET COSTS/DEFAULT.DTA"), "[Cost]\nTM45=3.20\n");

    // a failed write is reported and the file stays as it was
    TConnectCostData again(db.path(), db.path(), QString(), QString(), QString(), false, 0);
    again.PutCost("TM45", 9);
    AtomicSave::setWriteFunction([](int, const char*, long long) -> long long {
        errno = ENOSPC;
        return -1;
    });
    EXPECT_FALSE(again.Free(true, QString()));
    AtomicSave::setWriteFunction(nullptr);
    EXPECT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(db.read("COST PROFILES/BRACKET COSTS/DEFAULT.DTA"), "[Cost]\nTM45=3.20\n");
}

TEST(AddBracketCostProfile, AddsToBothListsAndRefusesNamesLeavingTheFolder)
{
    TestFolder db;
    TestFolder master;
    ScriptedPrompts prompts;
    ASSERT_TRUE(AddBracketCostProfile(db.path(), master.path(), "TRADE 2027"));
    QStringList list;
    LoadBracketCostProfileList(db.path(), master.path(), list);
    // DEFAULT leads the list although it was not added, and the master list file checked next does
    // not hold it. A profile is stored there as a key with an empty value, hence the bar at the
    // end.
    EXPECT_EQ(list, QStringList({"DEFAULT", "TRADE 2027"}));
    EXPECT_EQ(readCosts(master.file("COST PROFILES/BRACKET COSTS/Bracket Cost Profiles.DTA")),
              "Profiles|TRADE 2027|");
    // Either slash or two dots anywhere in the name is enough for a refusal, so "up.." fails
    // although it contains no separator.
    for (const char* bad : {"..\\..\\Jobs\\x", "a/b", "up..", "back\\slash"}) {
        SCOPED_TRACE(bad);
        // A new recorder for each name, so that texts() holds exactly the one message of this
        // round.
        ScriptedPrompts refused;
        EXPECT_FALSE(AddBracketCostProfile(db.path(), master.path(), bad));
        ASSERT_EQ(refused.texts(), QStringList{"A cost profile name may not hold \\, / or .."});
    }
    LoadBracketCostProfileList(db.path(), master.path(), list);
    EXPECT_EQ(list.size(), 2);
}

TEST(TSelectedDetails, ReactionsOfAMarkComeFromTheDesignMarksFile)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    TDesignData design;
    // The folder holds no such mark yet; this call gives design the identity under which SaveMark
    // stores it.
    design.LoadMark(mct_Australia, folder.path(), "JOB", folder.path(), "B7");
    TDesignRecord rec = design.GetDesignDataRecord();
    rec.Description = "Floor bearer";
    rec.SpanString = "3600 2400";
    design.PutDesignDataRecord(rec);
    // Every pair gets its own value, since lc stays below 100. Load case 3 is lowered by 2000 to
    // make it negative, for example 103 - 2000 = -1897 at support 1, so a lost sign or swapped
    // indices would show.
    for (int s = 1; s <= 10; ++s)
        for (int lc = 1; lc <= 15; ++lc)
            design.PutReaction(s, lc, s * 100 + lc - (lc == 3 ? 2000 : 0));
    design.PutDataChanged(true);
    ASSERT_TRUE(design.SaveMark(folder.path(), "JOB", folder.path()));

    TSelectedDetails sel;
    ASSERT_TRUE(sel.LoadReactions(folder.path(), "JOB", "B7"));
    EXPECT_EQ(sel.GetDescription(), "Floor bearer");
    EXPECT_EQ(sel.GetSpanStr(), "3600 2400");
    for (int s = 1; s <= 10; ++s)
        for (int lc = 1; lc <= 15; ++lc)
            ASSERT_DOUBLE_EQ(sel.GetReact(s, lc), s * 100 + lc - (lc == 3 ? 2000 : 0)) << s << "," << lc;
    // Support 11 lies past the ten that were filled and reads as 0.
    EXPECT_EQ(sel.GetReact(11, 1), 0.0);

    // A failed load also has to clear what the one before it left: this reaction was 101 a moment
    // ago, and keeping it would show one mark's loads under another.
    EXPECT_FALSE(sel.LoadReactions(folder.path(), "JOB", "NOPE"));
    EXPECT_EQ(sel.GetReact(1, 1), 0.0);
    EXPECT_TRUE(sel.GetSpanStr().isEmpty());
    EXPECT_FALSE(sel.LoadReactions(folder.path(), "NOJOB", "B7"));
}

TEST(ConnectionsDataClass, MarksAreWholeItems)
{
    // In marks every item ends with a comma, while mark may come with or without one. The last
    // field is the list after removal, which equals marks when the item is not in it.
    struct Case { const char* marks; const char* mark; bool holds; const char* without; };
    const Case cases[] = {
        {"AB1,B2,", "B1,", false, "AB1,B2,"},
        {"AB1,B1,", "B1,", true, "AB1,"},
        {"B1,", "B1", true, ""},
        {"B10,B1,B11,", "B1,", true, "B10,B11,"},
        {"", "B1,", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marks);
        EXPECT_EQ(ConnectionsDataClass::MarksHold(c.marks, c.mark), c.holds);
        EXPECT_EQ(ConnectionsDataClass::RemoveMark(c.marks, c.mark), c.without);
    }
}
