// Calls the hub library through its exports, as the older family's
// libraries do.
#include "legacy/NewKelvraCdll/NewKelvraCdll.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// takes a string the library handed back, releasing it with the library's own export
std::string take(char* text)
{
    // EXPECT_NE records a failure but does not stop the test, so the null check after it is still
    // needed before the std::string is built.
    EXPECT_NE(text, nullptr);
    if (!text)
        return {};
    // The copy has to be made before the release, which ends the life of text.
    std::string result(text);
    KelvraFreeString(text);
    return result;
}

// Lets a unique_ptr release lists through the library's own export, also when an ASSERT leaves a
// test early. Plain delete is impossible here, since the type is incomplete outside the library.
struct ListDeleter
{
    void operator()(KelvraStringList* list) const { KelvraStringListFree(list); }
};
using List = std::unique_ptr<KelvraStringList, ListDeleter>;

List makeList(const std::vector<const char*>& entries)
{
    List list(KelvraStringListCreate());
    for (const char* e : entries)
        KelvraStringListAdd(list.get(), e);
    return list;
}

// Reads a list back as ordinary strings. Each Get returns a new string, and take releases it.
std::vector<std::string> contents(const KelvraStringList* list)
{
    std::vector<std::string> result;
    for (int i = 0; i < KelvraStringListCount(list); ++i)
        result.push_back(take(KelvraStringListGet(list, i)));
    return result;
}

} // namespace

TEST(NewKelvraCdllText, NumbersCrossAsWindows1252Text)
{
    EXPECT_EQ(Str_to_Real(" -.5 "), -0.5);
    EXPECT_EQ(Str_to_Real(nullptr), 0.0);
    // 999.4 lies below the threshold of 1000, so the first count of decimals, 2, applies.
    EXPECT_EQ(take(Real_to_str(999.4, 1000, 2, 0)), "999.40");
    // The .5 survives, so the first count is used here and not the second, which is 0; 255 adds no
    // trailing zeros.
    EXPECT_EQ(take(Real_to_str(2.5, 0, 255, 0)), "2.5");
    EXPECT_EQ(Real_to_str(1e20, 0, 2, 0), nullptr); // the failure the older programs raised
    EXPECT_EQ(Str_to_Int("2.5"), 2);                // halves to even in this library
    EXPECT_EQ(Str_to_Int("3.5"), 4);
    EXPECT_EQ(take(Int_to_Str(-17)), "-17");
    EXPECT_EQ(take(GetBoolStr(true)), "1");
    // Mode 'b' trims both ends and keeps the inner space, while 'A' below removes the character
    // wherever it stands and leaves the other space alone.
    EXPECT_EQ(take(Strip('b', ' ', "  a b  ")), "a b");
    EXPECT_EQ(take(Strip('A', '\xB0', "90\xB0 ")), "90 "); // degree sign, one byte
}

TEST(NewKelvraCdllText, WordsFieldsAndCuttingPads)
{
    EXPECT_EQ(WordCnt(" a  b "), 2);
    EXPECT_EQ(WordCount("a~b~c", "~"), 3);
    // Words count from 1, and the spacing between the chosen words is kept as it was.
    EXPECT_EQ(take(ExtractWords(2, 2, "  one two  three four")), "two  three");
    // Fields also count from 1; a number that starts with its point gains a leading zero.
    EXPECT_EQ(take(ExtractCommaWord("a,.5,c", 2)), "0.5");
    // The separator is '~', whatever the routine's name suggests.
    EXPECT_EQ(take(ExtractHyphenWord("1~2~caf\xE9", 3)), "caf\xE9");

    // Each expected column is named after its routine, not the side that is filled: PadRight puts
    // the fill in front, PadLeft behind. In the centred "**ab*" the odd third star goes to the
    // left.
    struct Case { const char* text; int width; const char* right; const char* left; const char* centre; };
    const Case cases[] = {
        {"ab", 5, "***ab", "ab***", "**ab*"},
        {"abcdef", 3, "abc", "abc", "bcd"},  // the middle of a longer text starts after (6 - 3) div 2
        {"abcdefg", 4, "abcd", "abcd", "bcde"},
        {"abc", 0, "", "", ""},
        {"abc", -1, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.width);
        EXPECT_EQ(take(PadRight(c.text, c.width, '*')), c.right);
        EXPECT_EQ(take(PadLeft(c.text, c.width, '*')), c.left);
        EXPECT_EQ(take(PadCenter(c.text, c.width, '*')), c.centre);
    }
}

TEST(NewKelvraCdllText, SortsListsInPlaceAndReportsFailures)
{
    EXPECT_TRUE(CompareTwoMarks("B10", "B2"));
    List marks = makeList({"A10", "B", "9", "A2"});
    List tags = makeList({"t1", "t2", "t3", "t4"});
    ASSERT_TRUE(SetStringListInOrder(marks.get(), tags.get(), nullptr, nullptr, nullptr));
    // Digits compare as numbers, so A2 precedes A10, which plain text order would reverse. The
    // tags move with their marks: the third and fourth entries come first.
    EXPECT_EQ(contents(marks.get()), (std::vector<std::string>{"9", "A2", "A10", "B"}));
    EXPECT_EQ(contents(tags.get()), (std::vector<std::string>{"t3", "t4", "t1", "t2"}));

    // One entry against four marks: a parallel list too short to follow the sort makes the call
    // fail.
    List shortList = makeList({"x"});
    EXPECT_FALSE(SetStringListInOrder(marks.get(), shortList.get(), nullptr, nullptr, nullptr));
    EXPECT_FALSE(SetStringListInOrder(nullptr, nullptr, nullptr, nullptr, nullptr));

    List dated = makeList({"100;a", "300;b"});
    List keys = makeList({"a", "b"});
    ASSERT_TRUE(SetStringListInOrderByDateTime(dated.get(), keys.get(), nullptr, nullptr, nullptr, nullptr));
    // The value before the semicolon decides and the text after it names the key. 300 comes before
    // 100, so this order is descending and key b moves to the front.
    EXPECT_EQ(contents(keys.get()), (std::vector<std::string>{"b", "a"}));
    // Both keys exist, so it is "z", which is no number, that makes the call fail; the list must
    // then be unchanged.
    List bad = makeList({"1;a", "z;b"});
    EXPECT_FALSE(SetStringListInOrderByDateTime(bad.get(), keys.get(), nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(contents(bad.get()), (std::vector<std::string>{"1;a", "z;b"}));

    EXPECT_EQ(KelvraStringListGet(keys.get(), 2), nullptr);
    EXPECT_EQ(KelvraStringListAdd(nullptr, "x"), -1);

    // written back in place, or emptied
    EXPECT_TRUE(KelvraStringListSet(keys.get(), 1, "c\xE9"));
    EXPECT_EQ(contents(keys.get()), (std::vector<std::string>{"b", "c\xE9"}));
    EXPECT_FALSE(KelvraStringListSet(keys.get(), 2, "x"));
    EXPECT_FALSE(KelvraStringListSet(keys.get(), -1, "x"));
    EXPECT_FALSE(KelvraStringListSet(nullptr, 0, "x"));
    EXPECT_EQ(contents(keys.get()), (std::vector<std::string>{"b", "c\xE9"}));
    KelvraStringListClear(keys.get());
    EXPECT_EQ(KelvraStringListCount(keys.get()), 0);
    KelvraStringListClear(nullptr);
}

TEST(NewKelvraCdllText, DatesCompletionAndReactionOffsets)
{
    EXPECT_EQ(take(KelvraDateToStr(Kelvrastrtodate("5/3/2021"))), "05/03/2021");
    EXPECT_EQ(Kelvrastrtodate("2021-03-05"), 0.0);
    // A value beyond the range of dates gives an empty string, not null, so it still has to be
    // released.
    EXPECT_EQ(take(KelvraDateToStr(1e12)), "");

    List items = makeList({"Apple", "Apricot"});
    char* completed = nullptr;
    int start = -1, length = -1;
    ASSERT_TRUE(SearchForStringInList("apr", 3, items.get(), &completed, &start, &length));
    // The match ignores case and takes the item's own spelling. The selection covers what was
    // added after the caret: from 3, 7 - 3 = 4 characters, "icot".
    EXPECT_EQ(take(completed), "Apricot");
    EXPECT_EQ(start, 3);
    EXPECT_EQ(length, 4);
    // completed is not written here and still points at the string released above, so it must not
    // be read again.
    EXPECT_FALSE(SearchForStringInList("x", 1, items.get(), &completed, &start, &length));

    char* face = nullptr;
    char* position = nullptr;
    char* offset = nullptr;
    ExtractReactionOffsetStrings("Back Top bearing 12.5", &face, &position, &offset);
    EXPECT_EQ(take(face), "Back");
    EXPECT_EQ(take(position), "Top bearing");
    EXPECT_EQ(take(offset), "12.5");
}

TEST(NewKelvraCdllMaths, RoundsCoordinatesHalfToEven)
{
    // Starts at 99 so that a call that wrote nothing would show.
    KelvraPoint point{99, 99};
    // y = 1 meets the line (0,0)-(5,2) at x = 2.5
    ASSERT_TRUE(FindLineIntersectPoint({0, 1}, {10, 1}, {0, 0}, {5, 2}, &point));
    EXPECT_EQ(point.X, 2);
    EXPECT_EQ(point.Y, 1);
    // The second line stands at x = 20 and the first ends at x = 10, a gap of 10 that a tolerance
    // of 2 does not bridge.
    EXPECT_FALSE(FindLineCommonPoint({0, 0}, {10, 0}, {20, -5}, {20, 5}, 2, &point));

    KelvraPoint rotated{10, 0};
    RotatePoint(&rotated, {0, 0}, 90);
    EXPECT_EQ(rotated.X, 0);
    // A positive angle turns the positive X axis towards negative Y.
    EXPECT_EQ(rotated.Y, -10);
    const KelvraPoint stretched = StretchPoint({10, 0}, {0, 0}, 5);
    // The first point moves away from the second: 10 + 5 = 15.
    EXPECT_EQ(stretched.X, 15);

    EXPECT_EQ(KelvraPow(-2, 2.96), 4.0); // exponent truncated toward zero
    // 450 degrees is 90 after a full turn. The comparison is exact, and a plain cosine in radians
    // would leave a tiny remainder instead of 0.
    EXPECT_EQ(DCos(450), 0.0);
    // Angles run on past 180 instead of turning negative: straight down is 270, not -90.
    EXPECT_EQ(DArcTan(-1, 0), 270.0);
    EXPECT_EQ(Interpolate(0, 10, 5, 100, 200), 150.0);
    EXPECT_EQ(MaxAtPt(3, -4, 0), -4.0);
    double offX = 0, offY = 0;
    EXPECT_TRUE(PointAlongLine({0, 0}, {100, 0}, {50, 3}, 5, &offX, &offY));
    // The offset leads from the point to the line, 0 - 3 = -3, and lies within the tolerance of 5.
    EXPECT_EQ(offY, -3.0);
    bool h = false, v = false, p = false;
    double m = 0, c = 0;
    SolveLineEquations({0, 1}, {2, 5}, &h, &v, &p, &m, &c);
    // Slope (5 - 1) / (2 - 0) = 2, and the line meets x = 0 at 1.
    EXPECT_EQ(m, 2.0);
    EXPECT_EQ(c, 1.0);
}
