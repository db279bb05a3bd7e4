/*
 * Checks TKXIniFile from the outside: known bytes are put into a test folder, reads and edits run
 * through the class, and both the returned values and the exact bytes left on disk are compared.
 * Many tests are tables of rows looped under SCOPED_TRACE, so a failure names its row. Parsed
 * documents are shared through IniFileCache, which is why the fixture empties that cache before
 * each test, and why a test that wants a second parse from disk empties it again. The batch tests
 * near the end run one script of calls through an in-place batch and a background batch and demand
 * equal files.
 */
#include "core/files/TKXIniFile.h"

#include "core/files/IniFileCache.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Comments, blank lines, spacing around "=", a line ending in LF only, a
// section given twice, a key given twice, a key without "=" and a last
// line without a line end.
const QByteArray Sample =
    "; program settings\r\n"
    "orphan=before any section\r\n"
    "[Units]\r\n"
    "Length = mm\r\n"
    "; a comment inside\r\n"
    "Mass=kg\n"
    "Mass=second one\r\n"
    "\r\n"
    "[Printer]\r\n"
    "  Name=\"HP LaserJet\"  \r\n"
    "Flag\r\n"
    "\r\n"
    "[units]\r\n"
    "Length=ignored\r\n"
    "[Last]\r\n"
    "Tail=1";

// Copies each 16-bit unit up to the first zero unit, low byte first, so U+20AC becomes AC 20. No
// byte order mark is added; callers put FF FE in front themselves. The result has to be a
// QByteArray with its own length, because the high byte of an ASCII character is zero and would
// end a plain C string.
QByteArray utf16le(const char16_t* text)
{
    QByteArray out;
    for (; *text; ++text) {
        out.append(char(*text & 0xFF));
        out.append(char(*text >> 8));
    }
    return out;
}

// googletest builds a new fixture object for each test, so files written by one test are not in
// the folder member of the next.
class IniTest : public testing::Test {
protected:
    // The cache is reached through static calls and outlives the fixture object, so without this a
    // test could start with documents parsed by an earlier one.
    void SetUp() override { TKXIniFile::clearCache(); }

    // Writes the bytes and returns the full path to hand to TKXIniFile. The default name is the
    // same on each call, so a second call in one test replaces the file; the loops below use this
    // to start each row from fresh content.
    QString given(const QByteArray& bytes, const QString& name = QStringLiteral("Kelvraprogram.sys"))
    {
        folder.write(name, bytes);
        return folder.file(name);
    }

    TestFolder folder;
};

} // namespace

TEST_F(IniTest, ReadsFirstMatchCaseInsensitiveAndTrimmed)
{
    const TKXIniFile ini(given(Sample));
    struct Case { const char* section; const char* key; const char* expected; };
    // The text "default" occurs nowhere in Sample, so getting it back means the lookup found
    // nothing. "ignored" and "second one" must not appear in any result, as they belong to the
    // repeated section and the repeated key.
    const Case cases[] = {
        {"Units", "Length", "mm"},
        {" UNITS ", " length ", "mm"},        // names trimmed, any case; the first [Units] wins
        {"Units", "Mass", "kg"},              // the first Mass wins
        {"Printer", "name", "HP LaserJet"},   // value trimmed, one pair of quotes dropped
        {"Printer", "Flag", "default"},       // a line without "=" is no key
        {"Last", "Tail", "1"},                // a last line without line end
        {"Units", "; a comment inside", "default"},
        {"", "orphan", "default"},            // lines before the first section are nobody's
        {" ", "Length", "default"},
        {"Units", "", "default"},
        {"Units", "   ", "default"},
        {"Units", "Missing", "default"},
        {"Missing", "Length", "default"},
    };
    for (const Case& c : cases) {
        // The first part is wrapped in std::string because two char pointers cannot be joined with
        // "+".
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.expected);
    }
}

TEST_F(IniTest, TheDefaultOfAMissingKeyLosesItsTrailingBlanks)
{
    const TKXIniFile ini(given(Sample));
    struct Case { const char* section; const char* key; const char* def; const char* expected; };
    // A lookup that fails strips blanks at the end of the default but not at its start: "  lead"
    // comes back unchanged. A default made of blanks alone shrinks to one blank, not to empty
    // text: three become " ". When the key is found the default plays no part, so "x " has no
    // effect on "mm".
    const Case cases[] = {
        {"Units", "Missing", "default  ", "default"},
        {"Units", "Missing", "one two  ", "one two"},
        {"Units", "Missing", "  lead", "  lead"},
        {"Units", "Missing", "   ", " "},
        {"Units", "Missing", "", ""},
        {"Missing", "Length", "x ", "x"},
        {"Units", "Length", "x ", "mm"},
        {" ", "Length", "x ", "x "},          // a blank name never reaches the file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key + "/" + c.def);
        EXPECT_EQ(ini.ReadString(c.section, c.key, c.def), c.expected);
    }
}

TEST_F(IniTest, ListsSectionsAndKeysInFileOrder)
{
    const TKXIniFile ini(given(Sample));
    // The list starts with an entry that is in no section, to prove that ReadSections replaces the
    // content of the list and does not append to it.
    QStringList list{"stale"};
    ini.ReadSections(list);
    // The second [units] header adds no entry of its own, since it differs from the first in
    // letter case alone. Repeated keys are treated otherwise: Mass is listed twice below.
    EXPECT_EQ(list, QStringList({"Units", "Printer", "Last"}));
    ini.ReadSection("units", list);
    EXPECT_EQ(list, QStringList({"Length", "Mass", "Mass"}));
    ini.ReadSection("Printer", list);
    EXPECT_EQ(list, QStringList({"Name"}));   // "Flag" has no "=": not a key
    // A blank section name must still empty the list, which holds "Name" from the call before.
    ini.ReadSection(" ", list);
    EXPECT_TRUE(list.isEmpty());
    // each listed key with the value a read of its name gives
    ini.ReadSectionValues("Units", list);
    EXPECT_EQ(list, QStringList({"Length=mm", "Mass=kg", "Mass=kg"}));

    EXPECT_TRUE(ini.ValueExists("PRINTER", "name"));
    EXPECT_FALSE(ini.ValueExists("PRINTER", "flag"));
    EXPECT_FALSE(ini.ValueExists("Printer", "Length"));
    EXPECT_TRUE(ini.SectionExists("last"));
    EXPECT_FALSE(ini.SectionExists("Nowhere"));
}

// As the private-profile functions read them: a line without "=" is
// neither listed nor read, though a write of its name gives it a value.
TEST_F(IniTest, ALineWithoutEqualsSignIsNoKey)
{
    TKXIniFile ini(given("[Bare]\r\nOnly\r\n[S]\r\nA\r\nA = 1\r\nB=\r\n"));
    // A section whose one line has no "=" counts as absent, although its header is in the file.
    // The write further down gives that line a value, and the same question is then answered with
    // true.
    EXPECT_FALSE(ini.SectionExists("Bare"));
    EXPECT_TRUE(ini.SectionExists("S"));
    EXPECT_EQ(ini.ReadString("Bare", "Only", "default"), "default");
    EXPECT_EQ(ini.ReadString("S", "A", "default"), "1");   // the first key that has "="
    EXPECT_EQ(ini.ReadString("S", "B", "default"), "");    // "=" with nothing after it is a value
    QStringList list;
    ini.ReadSection("S", list);
    EXPECT_EQ(list, QStringList({"A", "B"}));
    ini.ReadSectionValues("S", list);
    EXPECT_EQ(list, QStringList({"A=1", "B="}));

    // The bare line itself becomes "Only=x"; no second line is added. The neighbours must keep
    // their exact bytes, including the bare "A" and the spaces in "A = 1".
    ASSERT_TRUE(ini.WriteString("Bare", "Only", "x"));
    EXPECT_EQ(folder.read("Kelvraprogram.sys"), "[Bare]\r\nOnly=x\r\n[S]\r\nA\r\nA = 1\r\nB=\r\n");
    EXPECT_EQ(ini.ReadString("Bare", "Only", "default"), "x");
    EXPECT_TRUE(ini.SectionExists("Bare"));
}

TEST_F(IniTest, EditsChangeOnlyTheirOwnLines)
{
    struct Case {
        const char* name;
        // Returns what the edit call returned, so the loop can demand success for each row.
        // Deleting a key that is not there counts as success too.
        std::function<bool(TKXIniFile&)> edit;
        QByteArray expected;
    };
    // QByteArray::replace changes the object it is called on, so each expectation works on a copy
    // of the const Sample. A changed line is written without spaces around "=" but keeps its own
    // line end: "Mass=kg" stays ended by LF alone. An addition after "Tail=1" first has to supply
    // the missing CR LF. Each CR and each LF in a value turns into one blank, so "a\r\nb\nc" gives
    // two blanks after "a" and one after "b".
    const Case cases[] = {
        {"change a key: the line takes the stored key name",
         [](TKXIniFile& ini) { return ini.WriteString(" UNITS", "length ", "m"); },
         QByteArray(Sample).replace("Length = mm", "Length=m")},
        {"change the first of two keys",
         [](TKXIniFile& ini) { return ini.WriteInteger("Units", "MASS", 25); },
         QByteArray(Sample).replace("Mass=kg\n", "Mass=25\n")},
        {"add a key: after the section's last key, before its blank line",
         [](TKXIniFile& ini) { return ini.WriteString("Units", "Area", "m2"); },
         QByteArray(Sample).replace("Mass=second one\r\n", "Mass=second one\r\nArea=m2\r\n")},
        {"add a key to the last section, which has no final line end",
         [](TKXIniFile& ini) { return ini.WriteBool("Last", "Shown", true); },
         Sample + "\r\nShown=1\r\n"},
        {"add a section at the end",
         [](TKXIniFile& ini) { return ini.WriteString("New", "Key", "v"); },
         Sample + "\r\n[New]\r\nKey=v\r\n"},
        {"delete a key",
         [](TKXIniFile& ini) { return ini.DeleteKey("printer", "FLAG"); },
         QByteArray(Sample).replace("Flag\r\n", "")},
        {"delete a missing key changes nothing",
         [](TKXIniFile& ini) { return ini.DeleteKey("Printer", "Nothing"); },
         Sample},
        {"erase a section given twice: both go with their comments and blank lines",
         [](TKXIniFile& ini) { return ini.EraseSection("UNITS"); },
         "; program settings\r\norphan=before any section\r\n[Printer]\r\n  Name=\"HP LaserJet\"  \r\nFlag\r\n\r\n"
         "[Last]\r\nTail=1"},
        {"line breaks inside a value become blanks",
         [](TKXIniFile& ini) { return ini.WriteString("Last", "Tail", "a\r\nb\nc"); },
         QByteArray(Sample).replace("Tail=1", "Tail=a  b c")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the full Sample, so no edit carries over from the row before. The cache is not
        // emptied here, which means each row also depends on the replaced file being noticed.
        TKXIniFile ini(given(Sample));
        EXPECT_TRUE(c.edit(ini)) << ini.lastError().toStdString();
        EXPECT_EQ(folder.read("Kelvraprogram.sys"), c.expected);
    }
}

TEST_F(IniTest, NewFileIsWrittenWithCrLfAndReadBack)
{
    TKXIniFile ini(folder.file("New.ini"));
    // No file of this name exists yet, so the read falls back to the default; the first write
    // below creates the file.
    EXPECT_EQ(ini.ReadString("A", "B", "none"), "none");
    EXPECT_TRUE(ini.WriteString("Job", "Name", QString::fromLatin1("Smith \xe9")));
    EXPECT_TRUE(ini.WriteInteger("Job", "Count", -3));
    EXPECT_TRUE(ini.WriteString("Other", "Key", "x"));
    // The accented letter takes one byte, E9, as the new file has no byte order mark. Keys and
    // sections stand in the order they were written, with no blank line between sections.
    EXPECT_EQ(folder.read("New.ini"), "[Job]\r\nName=Smith \xe9\r\nCount=-3\r\n[Other]\r\nKey=x\r\n");
    EXPECT_EQ(ini.ReadString("job", "name", ""), QString::fromLatin1("Smith \xe9"));
    EXPECT_EQ(ini.ReadInteger("job", "count", 0), -3);
}

// A blank name could not be read back, because reads with one give the default. Such a write
// therefore has to return false, leave a text in lastError and keep the file's bytes.
TEST_F(IniTest, WritesWithBlankNamesAreRefused)
{
    TKXIniFile ini(given("[A]\r\nB=1\r\n"));
    EXPECT_FALSE(ini.WriteString(" ", "B", "2"));
    EXPECT_FALSE(ini.WriteString("A", "", "2"));
    EXPECT_FALSE(ini.lastError().isEmpty());
    EXPECT_EQ(folder.read("Kelvraprogram.sys"), "[A]\r\nB=1\r\n");
}

TEST_F(IniTest, EncodingIsWindows1252UnlessTheFileHasAByteOrderMark)
{
    struct Case { const char* name; QByteArray before; QByteArray after; };
    // The same two characters are added in each row. In the 8-bit file the euro sign becomes the
    // byte 80 and omega becomes "?", yet the write still reports success; with a mark both survive
    // and the mark stays in front. When editing these literals, mind that a \x escape swallows all
    // hex digits that follow it, so a letter from a to f directly behind one would become part of
    // the number.
    const Case cases[] = {
        {"8-bit", "[S]\r\nK=caf\xe9\r\n", "[S]\r\nK=caf\xe9\r\nN=\x80 ?\r\n"},
        {"UTF-8 with mark", "\xEF\xBB\xBF[S]\r\nK=caf\xc3\xa9\r\n",
         "\xEF\xBB\xBF[S]\r\nK=caf\xc3\xa9\r\nN=\xe2\x82\xac \xce\xa9\r\n"},
        {"UTF-16LE with mark", "\xFF\xFE" + utf16le(u"[S]\r\nK=caf\u00e9\r\n"),
         "\xFF\xFE" + utf16le(u"[S]\r\nK=caf\u00e9\r\nN=\u20ac \u03a9\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKXIniFile ini(given(c.before));
        // One expected text serves all rows, since the three files hold the same word in different
        // encodings.
        EXPECT_EQ(ini.ReadString("S", "K", ""), QString::fromUtf8("caf\xc3\xa9"));
        // the euro sign is in Windows-1252, omega is not
        EXPECT_TRUE(ini.WriteString("S", "N", QString::fromUtf8("\xe2\x82\xac \xce\xa9")));
        EXPECT_EQ(folder.read("Kelvraprogram.sys"), c.after);
    }
}

TEST_F(IniTest, NumbersAndBooleans)
{
    const TKXIniFile ini(given("[N]\r\nA=25\r\nB=-7\r\nC=$1F\r\nD=0x10\r\nE=2.5\r\nF=99999999999\r\nG=\r\n"
                               "H=abc\r\nI=$FFFFFFFF\r\nJ= 12 \r\n"));
    struct Case { const char* key; int expected; };
    // Hexadecimal is accepted with "$" or "0x": $1F gives 31 and 0x10 gives 16. "2.5" is not cut
    // down to 2 but gives the default, as do empty text, letters and 99999999999, which does not
    // fit into a 32-bit int.
    const Case cases[] = {
        {"A", 25}, {"B", -7}, {"C", 31}, {"D", 16}, {"E", -1}, {"F", -1}, {"G", -1}, {"H", -1}, {"I", -1},
        {"J", 12}, {"Missing", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ini.ReadInteger("N", c.key, -1), c.expected);
    }
    EXPECT_TRUE(ini.ReadBool("N", "A", false));
    // A negative number is true as well: what counts is that -7 is not zero.
    EXPECT_TRUE(ini.ReadBool("N", "B", false));
    // G and H are asked with opposite defaults, so the two results show that the default is passed
    // through and not a constant.
    EXPECT_FALSE(ini.ReadBool("N", "G", false));     // not an integer: the default
    EXPECT_TRUE(ini.ReadBool("N", "H", true));
}

TEST_F(IniTest, RealsAreWrittenInTheGeneralFormWithAPointWhateverTheLocale)
{
    const QLocale before;
    // German writes a decimal comma, so code that followed the default locale would produce "2,5"
    // here and fail on the first row. The setting is process-wide, hence the copy kept in "before"
    // and the restore at the end.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case { double value; const char* text; };
    // Values are rounded to 15 significant digits first, and the form is chosen afterwards.
    // 999999999999999.9 has 16 digits, rounds up to 10^15 and so appears as 1E15, while the 15
    // digits of 123456789012345 stay plain. At the small end 0.0001 is still plain and 0.00001
    // becomes 1E-5; sixteen nines after four zeros round up to 0.0001 and stay plain. The exponent
    // has no plus sign and no padding, and negative zero loses its sign.
    const Case cases[] = {
        {2.5, "2.5"}, {0.1, "0.1"}, {1.0 / 3.0, "0.333333333333333"}, {-1234.5, "-1234.5"}, {100, "100"},
        {123456789012345.0, "123456789012345"}, {1e15, "1E15"}, {1e20, "1E20"}, {-2.5e22, "-2.5E22"},
        {0.00001, "1E-5"}, {4.42615029219009e-5, "4.42615029219009E-5"}, {0.0001, "0.0001"},
        {0.00009999999999999999, "0.0001"}, {1.5e-7, "1.5E-7"}, {0.0, "0"}, {-0.0, "0"}, {2.0 / 3.0, "0.666666666666667"},
        {999999999999999.9, "1E15"}, {0.000123, "0.000123"},
    };
    TKXIniFile ini(folder.file("Real.ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TKXIniFile::realText(c.value), c.text);
        ASSERT_TRUE(ini.WriteReal("R", "V", c.value));
        EXPECT_EQ(ini.ReadString("R", "V", ""), c.text);
        // No row holds -99, so a read that fell back to its default could not pass the comparison.
        const double back = ini.ReadReal("R", "V", -99);
        // Rounding to 15 digits can move a value by up to 5e-15 of its size, which the allowed
        // 1e-14 covers. For zero the tolerance is zero too, so it has to come back exactly.
        EXPECT_NEAR(back, c.value, std::abs(c.value) * 1e-14);
    }
    QLocale::setDefault(before);
}

TEST_F(IniTest, RealsReadBackOrGiveTheDefault)
{
    const TKXIniFile ini(given("[R]\r\nA=2.5\r\nB= -.5 \r\nC=1E3\r\nD=2,5\r\nE=abc\r\nF=1e400\r\nG=\r\nH=5.\r\n"
                               "I=1.2.3\r\nJ=+7\r\nK=1e\r\n"));
    struct Case { const char* key; double expected; };
    // A digit is not needed on both sides of the point: "-.5" and "5." are read. A decimal comma,
    // a second point and an exponent without digits give the default, and so does 1e400, which is
    // beyond the range of a double. The expected values can be compared with EXPECT_EQ because
    // each of them has an exact binary form.
    const Case cases[] = {
        {"A", 2.5}, {"B", -0.5}, {"C", 1000}, {"D", -9}, {"E", -9}, {"F", -9}, {"G", -9}, {"H", 5},
        {"I", -9}, {"J", 7}, {"K", -9}, {"Missing", -9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ini.ReadReal("R", c.key, -9), c.expected);
        EXPECT_EQ(ini.ReadFloat("R", c.key, -9), c.expected);
    }
    EXPECT_EQ(ini.ReadReal(" ", "A", -9), -9);
}

TEST_F(IniTest, PointsAndRectangles)
{
    TKXIniFile ini(given("[G]\r\nP1=120 -35\r\nP2=5\r\nP3=\r\nP4=  7   8  \r\nR1=1 2 3\r\nR2=x 10 20 30\r\n"));
    struct PointCase { const char* section; const char* key; const char* def; QPoint expected; };
    // The default is a text too and is parsed like a stored value, so "10 20" yields (10, 20) and
    // an empty default yields (0, 0). A number that is not there reads as 0: "5" gives (5, 0).
    const PointCase points[] = {
        {"G", "P1", "0 0", QPoint(120, -35)},
        {"G", "P2", "0 0", QPoint(5, 0)},
        {"G", "P3", "10 20", QPoint(10, 20)},   // empty value: the default text
        {"G", "Missing", "10 20", QPoint(10, 20)},
        {"G", "Missing", "", QPoint(0, 0)},
        {" ", "P1", "3 4", QPoint(3, 4)},
        {"G", "P4", "0 0", QPoint(7, 8)},
    };
    for (const PointCase& c : points) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ini.ReadPoint(c.section, c.key, c.def), c.expected);
    }

    const QRect def(9, 9, 9, 9);
    // The file stores left, top, right and bottom with the last two one past the edge, whereas
    // QRect::right() and bottom() name the last pixel inside. That is why 1 is added below before
    // comparing.
    const QRect r1 = ini.ReadRect("G", "R1", def);
    EXPECT_EQ(r1.left(), 1);
    EXPECT_EQ(r1.top(), 2);
    EXPECT_EQ(r1.right() + 1, 3);   // Right 3
    EXPECT_EQ(r1.bottom() + 1, 0);  // the missing Bottom reads as 0
    const QRect r2 = ini.ReadRect("G", "R2", def);
    // The unreadable "x" counts as 0 and does not spoil the three numbers after it.
    EXPECT_EQ(QList<int>({r2.left(), r2.top(), r2.right() + 1, r2.bottom() + 1}), QList<int>({0, 10, 20, 30}));
    EXPECT_EQ(ini.ReadRect("G", "Missing", def), def);
    EXPECT_EQ(ini.ReadRect("G", "P3", def), def);

    ASSERT_TRUE(ini.WritePoint("W", "P", QPoint(120, -35)));
    ASSERT_TRUE(ini.WriteRect("W", "R", QRect(0, 0, 800, 600)));
    // With right() at -21 and bottom() at 9, the stored numbers are -20 and 10. Sorting the
    // corners on the way out or in would lose this rectangle, whose width is -10.
    ASSERT_TRUE(ini.WriteRect("W", "N", QRect(QPoint(-10, 20), QPoint(-21, 9)))); // Right < Left kept as stored
    EXPECT_TRUE(folder.read("Kelvraprogram.sys").endsWith("[W]\r\nP=120 -35\r\nR=0 0 800 600\r\nN=-10 20 -20 10\r\n"));
    EXPECT_EQ(ini.ReadPoint("W", "P", ""), QPoint(120, -35));
    EXPECT_EQ(ini.ReadRect("W", "R", def), QRect(0, 0, 800, 600));
    EXPECT_EQ(ini.ReadRect("W", "N", def), QRect(QPoint(-10, 20), QPoint(-21, 9)));
}

TEST_F(IniTest, FontsAndPens)
{
    TKXIniFile ini(folder.file("Fonts.ini"));
    struct Case { TFontStyles style; const char* text; };
    // The fields are name, size, height, colour and styles. Each style set is written as its
    // number, and the numbers other than 0 bring a blank in front: bold and underline give "0 2",
    // italic alone gives " 1", and no style leaves the field empty.
    const Case cases[] = {
        {fontStyleBit(fsBold) | fontStyleBit(fsUnderline), "Arial,8,-11,0,0 2"},
        {fontStyleBit(fsItalic), "Arial,8,-11,0, 1"},
        {0, "Arial,8,-11,0,"},
        {0xF, "Arial,8,-11,0,0 1 2 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        KXFont font;
        font.style = c.style;
        ASSERT_TRUE(ini.WriteFont("Fonts", "Title", font));
        EXPECT_EQ(ini.ReadString("Fonts", "Title", ""), c.text);
        // Starts with another name and with strikeout set, so equality proves that the read
        // replaced both. In the row without styles the empty field must clear strikeout.
        KXFont back;
        back.name = "Other";
        back.style = fontStyleBit(fsStrikeOut);
        ini.ReadFont("Fonts", "Title", back);
        EXPECT_EQ(back, font);
    }

    // The 10 is overruled by the height of -16, which gives a size of 12. Of the styles, 9 matches
    // none and is dropped, while "x" becomes 0 and so sets bold. The negative colour must come
    // through as a signed number.
    ASSERT_TRUE(ini.WriteString("Fonts", "Odd", "Times New Roman,10,-16,-16777211, 1 3 9 x"));
    KXFont odd;
    ini.ReadFont("Fonts", "Odd", odd);
    EXPECT_EQ(odd.name, "Times New Roman");
    EXPECT_EQ(odd.height, -16);   // the height governs the size
    EXPECT_EQ(odd.size(), 12);
    EXPECT_EQ(odd.color, -16777211);
    EXPECT_EQ(odd.style, fontStyleBit(fsItalic) | fontStyleBit(fsStrikeOut) | fontStyleBit(fsBold)); // "x" reads as 0

    // an empty value leaves the font as it was, style included
    ASSERT_TRUE(ini.WriteString("Fonts", "Empty", ""));
    // Three reads that find nothing follow one another on this one font: an empty value, a missing
    // key and a blank section name. A single comparison afterwards covers them all.
    KXFont kept;
    kept.name = "Courier New";
    kept.style = fontStyleBit(fsUnderline);
    const KXFont before = kept;
    ini.ReadFont("Fonts", "Empty", kept);
    ini.ReadFont("Fonts", "Missing", kept);
    ini.ReadFont(" ", "Title", kept);
    EXPECT_EQ(kept, before);

    KXPen pen;
    ASSERT_TRUE(ini.WritePen("Pens", "Grid", pen));
    EXPECT_EQ(ini.ReadString("Pens", "Grid", ""), "1,0,0");
    // The order is width, colour, style; style number 2 is the dotted one.
    ASSERT_TRUE(ini.WriteString("Pens", "Dot", "3,255,2"));
    ini.ReadPen("Pens", "Dot", pen);
    EXPECT_EQ(pen.width, 3);
    EXPECT_EQ(pen.color, 255);
    EXPECT_EQ(pen.style, psDot);
    ASSERT_TRUE(ini.WriteString("Pens", "Bad", "2,0,42"));
    ini.ReadPen("Pens", "Bad", pen);
    // Each field stands for itself: the width from the text is taken even though its style number
    // is refused.
    EXPECT_EQ(pen.width, 2);
    EXPECT_EQ(pen.style, psDot);   // no pen style 42: the pen keeps its own
    const KXPen penBefore = pen;
    ini.ReadPen("Pens", "Missing", pen);
    EXPECT_EQ(pen, penBefore);
}

TEST_F(IniTest, ParsedFileIsSharedUntilItChangesOnDisk)
{
    const QString path = given("[S]\r\nK=1\r\n");
    const TKXIniFile ini(path);
    EXPECT_EQ(ini.ReadString("S", "K", ""), "1");
    // Compares addresses, not contents: two requests with no change in between must hand out the
    // same parsed object.
    EXPECT_EQ(IniFileCache::document(path).get(), IniFileCache::document(path).get());

    // rewritten in place by another program with the same size, its
    // modification time put back: the change time still tells
    const QDateTime modified = QFileInfo(path).lastModified();
    {
        // The enclosing block closes the file, and thereby flushes the new bytes, before the next
        // read looks at it.
        QFile f(path);
        // ReadWrite opens without emptying the file, so the bytes are overwritten where they
        // stand; WriteOnly by itself would truncate first.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write("[S]\r\nK=2\r\n");
        f.setFileTime(modified, QFileDevice::FileModificationTime);
    }
    EXPECT_EQ(ini.ReadString("S", "K", ""), "2");

    // another writer's new file
    folder.write("Kelvraprogram.sys", "[S]\r\nK=three\r\n");
    EXPECT_EQ(ini.ReadString("S", "K", ""), "three");

    // a write through another object is seen at once, the file parsed once
    TKXIniFile writer(path);
    ASSERT_TRUE(writer.WriteString("S", "K", "4"));
    // Kept as a bare address for the comparison below and never dereferenced, so it claims no
    // share in the document.
    const IniDocument* afterWrite = IniFileCache::document(path).get();
    EXPECT_EQ(ini.ReadString("S", "K", ""), "4");
    EXPECT_EQ(IniFileCache::document(path).get(), afterWrite);

    // The parsed document was in the cache a moment ago, yet once the file is gone the read must
    // give the default and not the remembered "4".
    QFile::remove(path);
    EXPECT_EQ(ini.ReadString("S", "K", "gone"), "gone");
}

TEST_F(IniTest, FailedWriteLeavesTheOldFileWhole)
{
    // a folder that does not exist
    TKXIniFile nowhere(folder.file("No Folder/x.ini"));
    EXPECT_FALSE(nowhere.WriteString("S", "K", "v"));
    // The message has to carry the path, so the user can tell which file could not be written.
    EXPECT_TRUE(nowhere.lastError().contains("No Folder"));

    // the ini path is a folder: nothing can be read or written there
    QDir(folder.path()).mkdir("Taken.ini");
    TKXIniFile taken(folder.file("Taken.ini"));
    EXPECT_FALSE(taken.WriteString("S", "K", "v"));
    // A write that prepares a new file and moves it over the target must not displace the folder
    // standing there.
    EXPECT_TRUE(QFileInfo(folder.file("Taken.ini")).isDir());

    // no temporary file left beside a good one after writes
    TKXIniFile ini(given(Sample));
    ASSERT_TRUE(ini.WriteString("Units", "Length", "m"));
    // QDir::Hidden makes a leftover whose name starts with a dot show up as well, and QDir::Files
    // keeps the folder Taken.ini out of the list.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"Kelvraprogram.sys"}));
}

TEST_F(IniTest, BatchedWritesAreSavedOnce)
{
    const QString path = given(Sample);
    TKXIniFile ini(path);
    ASSERT_TRUE(ini.beginUpdate());
    ASSERT_TRUE(ini.WriteString("Units", "Length", "m"));
    ASSERT_TRUE(ini.WriteInteger("New", "Count", 3));
    ASSERT_TRUE(ini.DeleteKey("Printer", "Flag"));
    EXPECT_EQ(ini.ReadInteger("New", "Count", 0), 3);   // seen through the batch
    EXPECT_EQ(folder.read("Kelvraprogram.sys"), Sample); // not yet on disk
    ASSERT_TRUE(ini.endUpdate());
    // One save has to equal the sum of the three edits. The CR LF in front of [New] ends the line
    // "Tail=1", which has no line end in Sample.
    EXPECT_EQ(folder.read("Kelvraprogram.sys"), QByteArray(Sample)
                                                    .replace("Length = mm", "Length=m")
                                                    .replace("Flag\r\n", "")
                                                + "\r\n[New]\r\nCount=3\r\n");
}

TEST_F(IniTest, FileNamesAreFoundAsTheSuiteStoresThem)
{
    given("[S]\r\nK=1\r\n", "KELVRASYS.SYS");
    QDir(folder.path()).mkdir("Jobs");
    folder.write("Jobs/Job1.kjx", "[Job]\r\nName=A\r\n");
    struct Case { QString name; QString section; QString expected; };
    // The second row joins folder and name without a separator, so it counts on folder.path()
    // ending in one. The third row needs both the backslash turned and the letter case of the
    // folder and the file matched.
    const Case cases[] = {
        {"Kelvrasys.sys", "S", "1"},                          // relative: the program folder
        {folder.path() + "kelvrasys.sys", "S", "1"},          // another letter case
        {"jobs\\JOB1.KJX", "Job", "A"},                       // stored separators
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const TKXIniFile ini(c.name);
        EXPECT_EQ(ini.ReadString(c.section, c.section == "S" ? "K" : "Name", ""), c.expected);
        EXPECT_TRUE(QFileInfo(ini.FileName()).isAbsolute());
    }
    // The write has to land in the file that already exists under the upper-case name, not in a
    // second file beside it.
    TKXIniFile ini("kelvrasys.sys");
    ASSERT_TRUE(ini.WriteString("S", "K", "2"));
    EXPECT_EQ(folder.read("KELVRASYS.SYS"), "[S]\r\nK=2\r\n");
}

TEST_F(IniTest, AUtf16FileOfOddLengthKeepsEveryLineReadableAfterAWrite)
{
    const QByteArray lines = "\xFF\xFE" + utf16le(u"[S]\r\nK=caf\u00e9\r\n[T]\r\nLast=end");
    struct Case { const char* name; QByteArray before; QByteArray after; };
    // The stray byte must stay the very last one. Were new text put behind it, each later
    // character would be split across two units: 01 followed by 0D 00 0A would read as 0D01 and
    // 0A00, and everything after that would be lost. The missing line end is therefore inserted in
    // front of the byte.
    const Case cases[] = {
        // half a character after the last line, which has no line end
        {"new key in a new section", lines + '\x01', "\xFF\xFE" + utf16le(u"[S]\r\nK=caf\u00e9\r\n[T]\r\nLast=end\r\n[N]\r\nV=new\r\n") + '\x01'},
        {"new key in the last section", lines + '\x01', "\xFF\xFE" + utf16le(u"[S]\r\nK=caf\u00e9\r\n[T]\r\nLast=end\r\nV=new\r\n") + '\x01'},
        {"changed last key", lines + '\x01', "\xFF\xFE" + utf16le(u"[S]\r\nK=caf\u00e9\r\n[T]\r\nLast=new") + '\x01'},
        // half a character after a line end
        {"after a line end", lines + utf16le(u"\r\n") + '\x7A', "\xFF\xFE" + utf16le(u"[S]\r\nK=caf\u00e9\r\n[T]\r\nLast=end\r\n[N]\r\nV=new\r\n") + '\x7A'},
    };
    // These two arrays run parallel to the rows above and are read with the same index, so a new
    // row needs an entry in each.
    const char* sections[] = {"N", "T", "T", "N"};
    const char* keys[] = {"V", "V", "Last", "V"};
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        TKXIniFile::clearCache();
        TKXIniFile ini(given(c.before));
        ASSERT_TRUE(ini.WriteString(sections[i], keys[i], "new"));
        EXPECT_EQ(folder.read("Kelvraprogram.sys"), c.after);
        // Forces the second object to parse the bytes on disk, where it might otherwise be given
        // the document the write left in the cache.
        TKXIniFile::clearCache();
        TKXIniFile again(folder.file("Kelvraprogram.sys"));
        EXPECT_EQ(again.ReadString("S", "K", ""), QString::fromUtf8("caf\xc3\xa9"));
        EXPECT_EQ(again.ReadString(sections[i], keys[i], ""), "new");
        // The row with index 2 is the one that changes Last itself; in the others the key next to
        // the stray byte must keep its value.
        EXPECT_EQ(again.ReadString("T", "Last", ""), i == 2 ? "new" : "end");
    }
}

TEST_F(IniTest, AReaderOverAHeldDocumentTouchesNoDiskUntilItWrites)
{
    // Serves to turn the path into the name the class uses, so that the cache is asked with the
    // same name.
    const TKXIniFile probe(given(Sample));
    // The shared pointer keeps this document alive whatever the cache does with its own entry once
    // the file changes.
    const std::shared_ptr<const IniDocument> held = IniFileCache::document(probe.FileName());
    TKXIniFile ini(probe.FileName(), held);
    folder.write(QStringLiteral("Kelvraprogram.sys"), "[Units]\r\nLength=m\r\n");
    EXPECT_EQ(ini.ReadString("Units", "Length", ""), "mm");
    EXPECT_EQ(ini.ReadString("Units", "Mass", "none"), "kg");
    // the write goes to the file as it is now, and reads follow the file
    ASSERT_TRUE(ini.WriteString("Units", "Mass", "t"));
    EXPECT_EQ(ini.ReadString("Units", "Length", ""), "m");
    EXPECT_EQ(ini.ReadString("Units", "Mass", ""), "t");
    EXPECT_EQ(folder.read("Kelvraprogram.sys"), "[Units]\r\nLength=m\r\nMass=t\r\n");
}

// A fresh batch applied on a thread of its own leaves the same bytes as the
// same calls made in place, whatever the calls: keys written again, a
// section met again after others, erased sections and keys, odd names,
// reads half way (which take the batch back), and more keys than one
// hand-over holds.
TEST_F(IniTest, AFreshBatchOnItsOwnThreadWritesWhatTheSameCallsWriteInPlace)
{
    using Script = std::function<void(TKXIniFile&)>;
    // Makes 3000 writes with no key repeated inside its section. The section changes on each pass
    // and comes round again on every third, so the background side has to find known sections
    // again all the time.
    auto many = [](TKXIniFile& ini) {
        for (int n = 0; n < 1500; ++n) {
            ini.WriteInteger(QStringLiteral("Leader%1").arg(n % 3), QString::number(n), n);
            ini.WriteBool(QStringLiteral("Leader%1").arg(n % 3), QString::number(n) + "Show", n % 2);
        }
    };
    struct Case { const char* name; Script script; };
    const Case cases[] = {
        {"keys in order", [](TKXIniFile& ini) {
             ini.WriteString("General", "Data", "1~2~3");
             ini.WriteReal("General", "Cost", 12.5);
             ini.WritePoint("General", "Shift", QPoint(3, -4));
         }},
        {"a key written again and a section met again", [](TKXIniFile& ini) {
             ini.WriteString("General", "Data", "first");
             ini.WriteString("Walls", "1", "a");
             ini.WriteString("General", "Data", "second");   // changes its line
             ini.WriteString("general", "Later", "x");        // added inside the first section
             ini.WriteString(" Walls ", " 2 ", "b");
         }},
        {"erased and deleted", [](TKXIniFile& ini) {
             ini.WriteString("Leader1", "1", "gone");
             ini.WriteString("Keep", "K", "kept");
             ini.EraseSection("Leader1");
             // Anything remembered about where Leader1 stood is void after the erase; this write
             // has to start the section anew.
             ini.WriteString("Leader1", "1", "new");
             ini.DeleteKey("Keep", "K");
             ini.WriteString("Keep", "L", "l");
         }},
        {"line breaks and odd names", [](TKXIniFile& ini) {
             ini.WriteString("S", "K", "two\r\nlines");
             // "]" also ends a header and "=" also parts key from value, so these names clash with
             // the file's own syntax. The test asks for no particular reading of them, just for
             // the same bytes by both routes.
             ini.WriteString("S]x", "K", "v");
             ini.WriteString("T", "a=b", "v");
             ini.WriteString("", "K", "refused");
         }},
        {"a read half way", [](TKXIniFile& ini) {
             ini.WriteString("A", "K", "1");
             // This expectation runs in all three passes of the script, so the value must be
             // visible in the in-place batch and in both background ones.
             EXPECT_EQ(ini.ReadString("A", "K", ""), "1");
             ini.WriteString("A", "L", "2");
             ini.WriteString("B", "K", "3");
         }},
        {"many keys", many},
        {"names in other cases and spacing", [](TKXIniFile& ini) {
             ini.WriteString("Walls", "Data", "1");
             ini.WriteString("WALLS", "data", "2");        // the first spelling stays
             ini.WriteString("Posts", "P1", "a");
             // Posts has been written in between, so Walls is no longer the section last used and
             // must be recognised by name, despite the tab and the other letter case.
             ini.WriteString("  walls\t", "DATA", "3");
             ini.WriteString("walls", "Next", "4");
             ini.WriteString("Posts", "P1 ", "b");          // its own trimmed form taken apart
             ini.WriteString("Posts", "P2", "c");
         }},
        {"texts beyond ASCII", [](TKXIniFile& ini) {
             ini.WriteString(QString::fromUtf8("Größe"), "Key", QString::fromUtf8("déjà vu"));
             // Whether this matches the section above depends on how sharp s and "SS" are
             // compared. The test leaves that open and demands that both routes decide alike; the
             // non-breaking spaces further down do the same for trimming.
             ini.WriteString(QString::fromUtf8("GRÖSSE"), "Key2", "x");
             ini.WriteString("Plain", QString::fromUtf8("Maß"), QString::fromUtf8("Ω and € and \u4e2d"));
             ini.WriteString("Plain", QString::fromUtf8("MAß"), QString::fromUtf8("again Ω"));
             ini.WriteString(QString::fromUtf8("\u00a0Nbsp\u00a0"), "K", "v");
             ini.WriteString("Plain", "Tail", QString::fromUtf8("line\rbreak and long text past eight é"));
         }},
        {"erased, written again, erased again", [](TKXIniFile& ini) {
             ini.WriteString("Leader1", "1", "a");
             ini.WriteString("Leader2", "1", "b");
             // What should remain in the end is Leader1 with 1=e and Leader2 with 3=f: the values
             // a, b and d go with their sections, and c is overwritten by the later e.
             ini.EraseSection("leader1");
             ini.EraseSection("Missing");
             ini.WriteString("Leader1", "1", "c");
             ini.WriteString("Leader2", "2", "d");
             ini.WriteString("LEADER1", "1", "e");
             ini.EraseSection("Leader2");
             ini.WriteString("Leader2", "3", "f");
         }},
        {"a deleted key after many", [](TKXIniFile& ini) {
             for (int n = 0; n < 600; ++n)
                 ini.WriteInteger(QStringLiteral("S%1").arg(n % 7), QString::number(n), n);
             // The numbers are picked to hit keys that exist: 10 % 7 is 3 and 11 % 7 is 4. Key 10
             // is removed and then added again as a new line, while key 11 is changed where it
             // stands.
             ini.DeleteKey("S3", "10");
             ini.WriteString("S3", "10", "back at the end");
             ini.WriteString("S4", "11", "changed");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString inPlace = folder.file("InPlace.ini");
        const QString threaded = folder.file("Threaded.ini");
        {
            TKXIniFile ini(inPlace);
            // InPlace.ini still holds the result of the row before, and a fresh batch must not
            // start from it.
            ini.beginFreshUpdate();
            c.script(ini);
            ASSERT_TRUE(ini.endUpdate());
        }
        // Covers both ways to finish: endUpdate in one call, or endUpdateInBackground followed by
        // waitForUpdate. In the second case the file may be compared only after the wait.
        for (bool waitApart : {false, true}) {
            // Gives the target an old content, which would show up in the result if the fresh
            // batch had read the file first.
            folder.write("Threaded.ini", "[Old]\r\nStale=1\r\n");
            TKXIniFile ini(threaded);
            ini.beginFreshUpdateInBackground();
            c.script(ini);
            if (waitApart) {
                ini.endUpdateInBackground();
                ASSERT_TRUE(ini.waitForUpdate());
            } else {
                ASSERT_TRUE(ini.endUpdate());
            }
            EXPECT_EQ(folder.read("Threaded.ini"), folder.read("InPlace.ini"));
            EXPECT_FALSE(folder.read("Threaded.ini").contains("Stale"));
        }
    }
}

// A batch over a file read, applied on a thread of its own, leaves the
// same bytes as the same calls made in place: the file's comments, line
// ends and order kept, keys met again changed where they stand.
TEST_F(IniTest, ABatchOverAFileOnItsOwnThreadWritesWhatTheSameCallsWriteInPlace)
{
    // Has LF line ends, a comment, a spaced "b2 = 0" and a blank line, each of which a careless
    // rewrite would alter.
    const QByteArray before = "; marks of every save\n[All Marks]\nP1=0\nb2 = 0\n\n[Other]\nKeep=1\n";
    // The 700 writes go to 300 keys, so P0 to P99 are written three times and the rest twice. P1
    // is in the file already, the others are added by their first write and changed by the later
    // ones.
    auto script = [](TKXIniFile& ini) {
        for (int n = 0; n < 700; ++n)
            ini.WriteInteger("All Marks", QStringLiteral("P%1").arg(n % 300), 0);
        ini.WriteInteger("all marks", "B2", 5);
        ini.WriteString("Other", "New", "x");
        ini.EraseSection("Gone");
        ini.DeleteKey("Other", "Keep");
    };
    folder.write("InPlace.ini", before);
    {
        TKXIniFile ini(folder.file("InPlace.ini"));
        ASSERT_TRUE(ini.beginUpdate());
        script(ini);
        ASSERT_TRUE(ini.endUpdate());
    }
    for (bool readHalfWay : {false, true}) {
        SCOPED_TRACE(readHalfWay);
        // The pass before has changed this file, so both passes need the starting bytes put back.
        folder.write("Threaded.ini", before);
        TKXIniFile ini(folder.file("Threaded.ini"));
        ASSERT_TRUE(ini.beginUpdateInBackground());
        if (readHalfWay) {
            // Comes before the first write of the batch, so it must see the value loaded from the
            // file, and the script must then carry on in the same batch.
            EXPECT_EQ(ini.ReadString("Other", "Keep", ""), "1");
        }
        script(ini);
        ASSERT_TRUE(ini.endUpdate());
        EXPECT_EQ(folder.read("Threaded.ini"), folder.read("InPlace.ini"));
    }
    // Two equal files could both be wrong, so the beginning is also held against known text: LF is
    // kept, P1 stays in its place, and b2 keeps its spelling while losing the spaces around "=".
    EXPECT_TRUE(folder.read("InPlace.ini").startsWith("; marks of every save\n[All Marks]\nP1=0\nb2=5\n"));
}

TEST_F(IniTest, ACancelledBatchOnItsOwnThreadLeavesTheFileAsItWas)
{
    const QString path = given(Sample);
    {
        // The object is destroyed at the end of this block, before the final comparison, so the
        // check also covers a save made on destruction.
        TKXIniFile ini(path);
        ini.beginFreshUpdateInBackground();
        for (int n = 0; n < 1000; ++n)
            ini.WriteInteger("S", QString::number(n), n);
        ini.cancelUpdate();
        EXPECT_TRUE(ini.waitForUpdate()); // nothing to wait for
        // After the cancel, reads go back to the file's own content; the thousand keys of the
        // dropped batch must not hide it.
        EXPECT_EQ(ini.ReadString("Units", "Length", ""), "mm");
    }
    EXPECT_EQ(folder.read("Kelvraprogram.sys"), Sample);
}
