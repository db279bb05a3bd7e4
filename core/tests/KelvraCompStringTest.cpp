#include "core/text/KelvraCompString.h"

#include "core/text/TextConversionError.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace KelvraCompString;

namespace {

QString str(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST(StrToReal, ReadsLenientlyAndGivesZeroForNonNumbers)
{
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {" .5 ", 0.5}, {"-.5", -0.5}, {"12.", 12.0}, {"--5", 5.0}, {"---5", -5.0}, {"-5", -5.0},
        {"1,5", 0.0}, {"-", 0.0}, {"", 0.0}, {"   ", 0.0}, {"1.2.3", 0.0}, {".", 0.0}, {"-.", 0.0},
        {"1e5", 0.0}, {"+5", 0.0}, {"5-", 0.0}, {"12-3", 0.0}, {"1-2", 2.0}, {"\t5", 0.0}, {"0.1", 0.1},
        {"123456.789", 123456.789}, {"007", 7.0}, {"5..", 5.0},
        // far past the double range: not a number rather than an infinity
        {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
         0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Str_to_Real(str(c.text)), c.expected);
        // a file's bytes read the same
        EXPECT_EQ(Bytes_to_Real(QByteArrayView(c.text)), c.expected);
    }
    EXPECT_FALSE(std::signbit(Str_to_Real(str("-0"))));
    // a byte past ASCII is no digit, as its character is not
    EXPECT_EQ(Bytes_to_Real(QByteArrayView("5\xB2")), 0.0);
    EXPECT_EQ(Str_to_Real(QString::fromLatin1("5\xB2")), 0.0);
}

TEST(RealToStr, RoundsTheScaledValueHalfToEven)
{
    struct Case { double value; double threshold; int d1; int d2; const char* expected; };
    const Case cases[] = {
        {12.5, 0, 0, 0, "12"}, {13.5, 0, 0, 0, "14"}, {-12.5, 0, 0, 0, "-12"}, {-13.5, 0, 0, 0, "-14"},
        {1234.5, 1000, 2, 0, "1234"}, {999.4, 1000, 2, 0, "999.40"}, {-1234.5, 1000, 2, 0, "-1234"},
        {0.125, 0, 2, 0, "0.12"}, {0.375, 0, 2, 0, "0.38"}, {1.5, 0, 3, 0, "1.500"},
        {-0.004, 0, 2, 0, "0.00"}, {-0.006, 0, 2, 0, "-0.01"}, {0.25, 0, 1, 0, "0.2"},
        // the stored double lies off the half: the exact scaled value decides
        {0.05, 0, 1, 0, "0.1"}, {0.15, 0, 1, 0, "0.1"}, {2.675, 0, 2, 0, "2.67"}, {1.005, 0, 2, 0, "1.00"},
        {0.0005, 0, 3, 0, "0.001"}, {-2.675, 0, 2, 0, "-2.67"}, {0.35, 0, 1, 0, "0.3"},
        {1e20, 0, 2, 0, "0"}, {1e20, 0, 0, 0, "0"}, {9.2e18, 0, 0, 0, "9200000000000000000"},
        {3e9, 0, 0, 0, "3000000000"}, {123456789.0, 0, 1, 0, "123456789.0"},
        // past 2^53 the exact product, not the double one, is rounded
        {123456789012345.67, 0, 2, 0, "123456789012345.67"}, {4503599627370497.0, 0, 1, 0, "4503599627370497.0"},
        {-123456789012345.67, 0, 2, 0, "-123456789012345.67"}, {9007199254740993.0, 0, 0, 0, "9007199254740992"},
        {92233720368.54775, 0, 8, 0, "92233720368.54774475"}, {1e11, 0, 9, 0, "0"}, {1.0000000000000002, 0, 16, 0, "1.0000000000000002"},
        {0.1, 0, 17, 0, "0.10000000000000001"}, {0.1, 0, 18, 0, "0.100000000000000006"},
        {std::nan(""), 0, 2, 0, "0"}, {std::numeric_limits<double>::infinity(), 0, 255, 0, "0"},
        // the free form: shortest text that reads back as the same double
        {2.5, 0, 255, 0, "2.5"}, {3.0, 0, 255, 0, "3"}, {2.5, 0, 2, 255, "2.5"}, {0.1, 0, 255, 0, "0.1"},
        {1.0 / 3.0, 0, 255, 0, "0.3333333333333333"}, {-0.0, 0, 255, 0, "0"}, {1e-7, 0, 255, 0, "0.0000001"},
        {1e20, 0, 255, 0, "100000000000000000000"}, {100.0, 0, 255, 0, "100"},
        // a whole count beside a 255 keeps the zeros of a whole number
        {100.0, 0, 0, 255, "100"}, {100.0, 0, 2, 255, "100"}, {2.50, 0, 2, 255, "2.5"},
        {-7.0, 5, 255, 1, "-7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.threshold << " " << c.d1 << " " << c.d2);
        EXPECT_EQ(Real_to_str(c.value, c.threshold, c.d1, c.d2), str(c.expected));
    }
}

TEST(RealToStr, FreeFormReadsBackToTheSameDouble)
{
    const double values[] = {0.1 + 0.2, 1e-300, 123456.789e10, -2.2250738585072014e-308, 1.7976931348623157e308,
                             5e-324, 0.000123456789012345678};
    for (double v : values) {
        SCOPED_TRACE(v);
        EXPECT_EQ(Str_to_Real(Real_to_str(v, 0, 255, 0)), v);
    }
}

TEST(StrToInt, TakesWholeValuesAndRoundsOthersThroughOneDecimal)
{
    struct Case { const char* text; int expected; };
    const Case cases[] = {
        {"7", 7}, {" 2.5 ", 3}, {"2.45", 3}, {"2.44", 2}, {"1.45", 2}, {"-2.5", -3}, {"-0.7", -1},
        {"abc", 0}, {"", 0}, {"2147483647", 2147483647}, {"2147483648", 0}, {"-2147483647", -2147483647},
        {"99999999999", 0}, {"2147483647.6", 0}, {"--3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Str_to_Int(str(c.text)), c.expected);
    }
    EXPECT_EQ(Int_to_Str(-42), str("-42"));
    EXPECT_EQ(Int_to_Str(std::numeric_limits<int>::min()), str("-2147483648"));
    EXPECT_EQ(GetBoolStr(true), str("1"));
    EXPECT_EQ(GetBoolStr(false), str("0"));
}

TEST(Strip, RemovesByMode)
{
    struct Case { char mode; char character; const char* text; const char* expected; };
    const Case cases[] = {
        {'b', ' ', "  a b  ", "a b"}, {'B', ' ', "  a b  ", "a b"}, {'L', ' ', "  a b  ", "a b  "},
        {'r', ' ', "  a b  ", "  a b"}, {'A', ' ', "  a b  ", "ab"}, {'X', ' ', "  a b  ", "  a b  "},
        {'B', '0', "000", ""}, {'A', 'x', "", ""}, {'L', '-', "--5-", "5-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " '" << c.text << "'");
        EXPECT_EQ(Strip(QLatin1Char(c.mode), QLatin1Char(c.character), str(c.text)), str(c.expected));
    }
}

TEST(Pad, FillsToWidthAndLeavesLongerTextsAlone)
{
    EXPECT_EQ(PadRight(str("ab"), 5, QLatin1Char('*')), str("***ab"));
    EXPECT_EQ(PadLeft(str("ab"), 5, QLatin1Char('*')), str("ab***"));
    EXPECT_EQ(PadCenter(str("ab"), 5, QLatin1Char('*')), str("**ab*"));
    EXPECT_EQ(PadCenter(str("ab"), 6, QLatin1Char('*')), str("**ab**"));
    for (int width : {-3, 0, 2, 3}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(PadRight(str("abc"), width, QLatin1Char(' ')), str("abc"));
        EXPECT_EQ(PadLeft(str("abc"), width, QLatin1Char(' ')), str("abc"));
        EXPECT_EQ(PadCenter(str("abc"), width, QLatin1Char(' ')), str("abc"));
    }
}

TEST(Words, CountsBlankSeparatedWordsAndSeparatorFields)
{
    struct Case { const char* text; int words; };
    const Case cases[] = {{"", 0}, {"   ", 0}, {"a", 1}, {" a  b ", 2}, {"a\tb", 1}, {"one two  three", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WordCnt(str(c.text)), c.words);
    }
    EXPECT_EQ(WordCount(str("a~b~c"), str("~")), 3);
    EXPECT_EQ(WordCount(str(""), str("~")), 1);
    EXPECT_EQ(WordCount(str("abc"), str("~")), 1);
    EXPECT_EQ(WordCount(str("aaa"), str("aa")), 3); // matches overlap
    EXPECT_EQ(WordCount(str("abc"), str("")), 1);   // an empty separator never matches
}

TEST(ExtractWords, TakesWordsWithTheBlanksBetweenThem)
{
    struct Case { int start; int count; const char* text; const char* expected; };
    const Case cases[] = {
        {2, 2, "  one two  three four", "two  three"},
        {1, 1, "one   two", "one  "},
        {5, 1, "a b", ""},
        {1, 1, "", ""}, {1, 1, "    ", ""}, {0, 1, "a b", ""}, {1, 0, "a b", ""}, {-1, 2, "a b", ""},
        {1, 5, " a  b ", "a  b"},
        {2, 1, "a b", "b"},
        {1, 2, "a b c", "a b"},
        {3, 2147483647, "a b c d", "c d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "," << c.count << " '" << c.text << "'");
        EXPECT_EQ(ExtractWords(c.start, c.count, str(c.text)), str(c.expected));
    }
}

TEST(ExtractFields, TakesTheNthFieldOfSeparatedTexts)
{
    struct Case { const char* text; int n; const char* expected; };
    const Case comma[] = {
        {"a,.5,c", 2, "0.5"}, {"abc", 1, "abc"}, {"abc", 2, ""}, {"a,b", 3, ""}, {"a,b", 0, "a"},
        {"abc", 0, ""}, {"a, b ,c", 2, " b "}, {",x", 1, ""}, {"a,b,", 3, ""}, {"1,2,3", -4, "1"},
    };
    for (const Case& c : comma) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.n);
        EXPECT_EQ(ExtractCommaWord(str(c.text), c.n), str(c.expected));
        EXPECT_EQ(ExtractHyphenWord(str(c.text).replace(',', '~'), c.n), str(c.expected));
    }
    // only the separator-string form trims what follows each skipped field
    EXPECT_EQ(ExtractSeparatedWord(str("a ; b ; c"), str(";"), 2), str("b "));
    EXPECT_EQ(ExtractSeparatedWord(str("a::.25::c"), str("::"), 2), str("0.25"));
    EXPECT_EQ(ExtractSeparatedWord(str("abc"), str(""), 1), str("abc"));
    EXPECT_EQ(ExtractSeparatedWord(str("abc"), str(""), 2), str(""));
}

TEST(ExtractSeparatedWords, TakesFieldsWithTheirSeparators)
{
    struct Case { const char* text; int start; int count; const char* expected; };
    const Case cases[] = {
        {"a,b,c", 1, 2, "a,b,"}, {"a,b,c", 2, 2, "b,c"}, {"a,b,c", 3, 5, "c"}, {"a, b , c", 2, 1, "b ,"},
        {" abc ", 1, 1, "abc"}, {"abc", 1, 2, ""}, {"abc", 2, 1, ""}, {"a,b,c", 4, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.start << " " << c.count);
        EXPECT_EQ(ExtractSeparatedWords(str(c.text), str(","), c.start, c.count), str(c.expected));
    }
}

TEST(MarkOrder, SplitsIntoDigitAndTextRuns)
{
    MarkRuns runs;
    SplitMarkName(str("B10A-2"), runs);
    EXPECT_EQ(runs[0].Value, str("B"));
    EXPECT_EQ(runs[0].StringType, 2);
    EXPECT_EQ(runs[1].Value, str("10"));
    EXPECT_EQ(runs[1].StringType, 1);
    EXPECT_EQ(runs[2].Value, str("A-"));
    EXPECT_EQ(runs[3].Value, str("2"));
    EXPECT_EQ(runs[4].StringType, 0);
    EXPECT_TRUE(runs[4].Value.isEmpty());

    // runs past the tenth are ignored
    SplitMarkName(str("a1b2c3d4e5f6"), runs);
    EXPECT_EQ(runs[9].Value, str("5"));
}

TEST(MarkOrder, ComparesNaturally)
{
    struct Case { const char* a; const char* b; bool bFirst; };
    const Case cases[] = {
        {"B10", "B2", true}, {"B2", "B10", false}, {"B10A", "B10", true}, {"A", "9", true}, {"9", "A", false},
        {"A1", "A", true}, {"", "A", true}, {"A", "", false}, {"", "", false}, {"01", "1", false}, {"1", "01", false},
        {"b", "B", true}, {"A1", "A1", false},
        {"12345678901234567890", "12345678901234567889", true}, // digit runs compare by value at any length
        {"a1b2c3d4e5X", "a1b2c3d4e5Y", false},                   // the eleventh run is ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.a << "' '" << c.b << "'");
        EXPECT_EQ(CompareTwoMarks(str(c.a), str(c.b)), c.bFirst);
    }
}

TEST(MarkOrder, SortsAListAndMovesParallelListsAlong)
{
    QStringList marks = {"A1", "A10", "A2", "B", "10", "9", "", "A"};
    QStringList names = {"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "extra"};
    SetStringListInOrder(marks, &names);
    EXPECT_EQ(marks, QStringList({"9", "10", "A", "A1", "A2", "A10", "B", ""}));
    EXPECT_EQ(names, QStringList({"n6", "n5", "n8", "n1", "n3", "n2", "n4", "n7", "extra"}));

    // equal marks keep their order
    QStringList equal = {"B01", "A", "B1", "B001"};
    QStringList tags = {"x", "y", "z", "w"};
    SetStringListInOrder(equal, nullptr, nullptr, nullptr, &tags);
    EXPECT_EQ(equal, QStringList({"A", "B01", "B1", "B001"}));
    EXPECT_EQ(tags, QStringList({"y", "x", "z", "w"}));

    // a short parallel list is refused before anything moves
    QStringList list = {"B", "A"};
    QStringList shorter = {"1"};
    EXPECT_THROW(SetStringListInOrder(list, &shorter), std::out_of_range);
    EXPECT_EQ(list, QStringList({"B", "A"}));
}

TEST(MarkOrder, SortsByNumberLargestFirstAndRearrangesTheKeys)
{
    QStringList list = {"45000.5;job1", "46000;JOB2", "nokey", "45000.5;job3"};
    QStringList keys = {"nokey", "job3", "job2", "job1"};
    QStringList p1 = {"k0", "k3", "k2", "k1"};
    SetStringListInOrderByDateTime(list, keys, &p1);
    EXPECT_EQ(list, QStringList({"46000;JOB2", "45000.5;job1", "45000.5;job3", "nokey"}));
    EXPECT_EQ(keys, QStringList({"job2", "job1", "job3", "nokey"}));
    EXPECT_EQ(p1, QStringList({"k2", "k1", "k3", "k0"}));

    // failures leave every list as it was
    QStringList bad = {"1;a", "x1;b"};
    QStringList badKeys = {"a", "b"};
    EXPECT_THROW(SetStringListInOrderByDateTime(bad, badKeys), TextConversionError);
    EXPECT_EQ(bad, QStringList({"1;a", "x1;b"}));
    QStringList missing = {"1;a", "2;c"};
    EXPECT_THROW(SetStringListInOrderByDateTime(missing, badKeys), std::out_of_range);
    EXPECT_EQ(missing, QStringList({"1;a", "2;c"}));
    EXPECT_EQ(badKeys, QStringList({"a", "b"}));
    QStringList shortP = {"p"};
    QStringList good = {"1;a", "2;b"};
    EXPECT_THROW(SetStringListInOrderByDateTime(good, badKeys, &shortP), std::out_of_range);
    EXPECT_EQ(good, QStringList({"1;a", "2;b"}));
}

TEST(Dates, ReadAndWriteDayMonthYearWhateverTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case { const char* text; QDate date; };
    const Case cases[] = {
        {"05/03/2021", QDate(2021, 3, 5)}, {" 5/3/2021 ", QDate(2021, 3, 5)}, {"31/12/1899", QDate(1899, 12, 31)},
        {"29/02/2024", QDate(2024, 2, 29)}, {"29/02/2023", QDate()}, {"2021-03-05", QDate()},
        {"5 / 3 / 2021", QDate(2021, 3, 5)}, {"0005/03/2021", QDate(2021, 3, 5)}, {"5/3/20 21", QDate()},
        {"05/03", QDate()}, {"", QDate()}, {"05//2021", QDate()}, {"01/01/0000", QDate()}, {"05/13/2021", QDate()}, {"1/1/1/1", QDate()}, {"aa/bb/cccc", QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TDateTime value = Kelvrastrtodate(str(c.text));
        if (c.date.isValid())
            EXPECT_EQ(DateTimeValue::toDate(value), c.date);
        else
            EXPECT_EQ(value, 0.0);
    }
    // two-digit years fall within the 100 years starting 50 years ago
    const int thisYear = QDate::currentDate().year();
    const int yy = (thisYear + 10) % 100;
    EXPECT_EQ(DateTimeValue::toDate(Kelvrastrtodate(QString::asprintf("01/01/%02d", yy))).year(), thisYear + 10);

    EXPECT_EQ(KelvraDateToStr(DateTimeValue::fromDate(QDate(2021, 3, 5))), str("05/03/2021"));
    EXPECT_EQ(KelvraDateToStr(45000.75), str("15/03/2023"));
    EXPECT_EQ(KelvraDateToStr(0), str("30/12/1899"));
    EXPECT_EQ(KelvraDateToStr(1e12), QString());
    EXPECT_EQ(KelvraDateToStr(std::nan("")), QString());
    QLocale::setDefault(QLocale::c());
}

TEST(SearchForStringInList, CompletesFromTheFirstMatchingItem)
{
    const QStringList items = {"Apple", "apricot", "Banana"};
    Completion c;
    ASSERT_TRUE(SearchForStringInList(str("ap"), 2, items, c));
    EXPECT_EQ(c.text, str("Apple"));
    EXPECT_EQ(c.selectionStart, 2);
    EXPECT_EQ(c.selectionLength, 3);
    ASSERT_TRUE(SearchForStringInList(str("APR"), 3, items, c));
    EXPECT_EQ(c.text, str("apricot"));
    EXPECT_FALSE(SearchForStringInList(str("ap"), 1, items, c)); // caret not at the end
    EXPECT_FALSE(SearchForStringInList(str(""), 0, items, c));
    EXPECT_FALSE(SearchForStringInList(str("x"), 1, items, c));
}

TEST(ExtractReactionOffsetStrings, FindsFacePositionAndOffset)
{
    struct Case { const char* text; const char* face; const char* position; const char* offset; };
    const Case cases[] = {
        {"Front Top flush 25", "Front", "Top flush", "25"},
        {"Back Bottom bearing -10.5", "Back", "Bottom bearing", "-10.5"},
        {"", "Centroids", "Centroids", "0"},
        {"Front", "Front", "Centroids", "0"},
        {"Centroids Centroids 3", "Centroids", "Centroids", "3"},
        {"Front Back Top bearing Top flush", "Back", "Top bearing", "Top flush"},
        {"Front Top flush", "Front", "Top flush", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString face, position, offset;
        ExtractReactionOffsetStrings(str(c.text), face, position, offset);
        EXPECT_EQ(face, str(c.face));
        EXPECT_EQ(position, str(c.position));
        EXPECT_EQ(offset, str(c.offset));
    }
}
