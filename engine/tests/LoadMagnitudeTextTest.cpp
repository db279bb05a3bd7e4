/*
 * Checks how load magnitudes typed as text are rewritten into formula strings: wrapping words,
 * splitting off an "@" part, then appending factor, wind and pitch terms. No state passes between
 * the tests, and each table loop names its row through SCOPED_TRACE, so a failure shows the input
 * behind it. Expected strings are compared character for character, so a changed blank or bracket
 * fails a row.
 */
#include "engine/loads/LoadMagnitudeText.h"

#include "core/load/TDynamicLoadData.h"
#include "testsupport/QStringPrint.h"

#include <gtest/gtest.h>

using namespace LoadMagnitudeText;

TEST(LoadMagnitudeText, WindExistsLooksForTheStrengthPressureOnly)
{
    struct Case { const char* mags[2]; int count; bool expected; };
    const Case cases[] = {
        {{"(2)*WPU", ""}, 1, true},
        {{"2", "(2)*WPS"}, 2, false},
        {{"2", "(2)*wpu"}, 2, false},
        {{"2", "(2)*WPU"}, 1, false}, // beyond the count
        {{"", ""}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mags[1]);
        TDynamicLoadData data;
        data.PutBaseLoads(1, "U", c.mags[0], "0", "T", "1", "1", "", true);
        data.PutBaseLoads(2, "U", c.mags[1], "0", "T", "1", "1", "", true);
        // Both slots are filled whatever the count says. With count 1 the second slot still holds
        // "(2)*WPU", and the search must stop before it.
        data.PutNumOfBaseLoadCases(c.count);
        EXPECT_EQ(WindExists(data), c.expected);
    }
}

TEST(LoadMagnitudeText, WindReplacementAndWordDecoration)
{
    QString out;
    // The replacement is case-sensitive and handles adjacent hits: WINDWIND becomes WPUWPU while
    // the lower-case wind stays.
    ReplaceWindVariable("2*WINDWIND+wind", "WPU", out);
    EXPECT_EQ(out, "2*WPUWPU+wind");

    struct Case { const char* mag; const char* prefix; const char* suffix; const char* expected; };
    const Case cases[] = {
        {"a b  c", "(", ")*Cos(30.0)", "(a)*Cos(30.0) (b)*Cos(30.0) (c)*Cos(30.0)"},
        {" 1.5 ", "-1*(", ")*Sin(30.0)", "-1*(1.5)*Sin(30.0)"},
        {"(a) (b)", "", "*WPU", "(a)*WPU (b)*WPU"},
        {"", "(", ")", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mag);
        QString mag = c.mag;
        // The text is edited in place, word by word. Runs of blanks shrink to one and outer blanks
        // go, so "a b  c" gives three decorated words, while an empty text stays empty instead of
        // becoming "()".
        InsertStringIntoMagnitude(mag, c.prefix, c.suffix);
        EXPECT_EQ(mag, c.expected);
    }
    EXPECT_EQ(FactorText("1. 5"), "*(1.5)");
    // The pitch text begins with a closing bracket, so whoever appends it must have opened one in
    // front of the magnitude. A zero pitch gives an empty text.
    EXPECT_EQ(MakePitchText(22.5), ")*cos(22.50)");
    EXPECT_EQ(MakePitchText(0.0), "");
}

TEST(LoadMagnitudeText, DistributedTextsArePreparedInParentheses)
{
    struct Case { const char* text; const char* mag; const char* bracket; bool several; const char* source; };
    const Case cases[] = {
        {"1.5", "(1.5)", "", false, "1.5"},
        {"1.5@600", "(1.5@600)", "", false, "1.5@600"},
        {"1.5 @600", "(1.5@600)", "", false, "1.5 @600"},
        {"2 3", "(2) (3)", "", true, "2 3"},
        {"a b c", "(A) (B) (C)", "", true, "A B C"},
        {"2@600", "(2@600)", "", false, "2@600"},
        {"A(2+3)", "((2+3))", "", false, "A(2+3)"},
        {"2*lw1[x1]'roof", "(2*LW1)", "[X1]", false, "2*LW1[X1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // For "2*lw1[x1]'roof" the apostrophe ends the load, the bracket part moves out and the
        // rest is upper-cased: Mag "(2*LW1)", BracketPart "[X1]". A blank before "@" does not
        // count as a word break, though SourceText keeps it.
        const PreparedUDLText p = PrepareUDLText(c.text);
        EXPECT_EQ(p.Mag, c.mag);
        EXPECT_EQ(p.BracketPart, c.bracket);
        EXPECT_EQ(p.SeveralWords, c.several);
        EXPECT_EQ(p.SourceText, c.source);
    }
}

TEST(LoadMagnitudeText, PointTextsKeepTheirAtPartApart)
{
    struct Case { const char* text; bool taper; bool axial; const char* mag; const char* at; int words; const char* prefix; };
    const Case cases[] = {
        {"5@1200", false, false, "5", "@1200", 1, ""},
        {"5 @1200", false, false, "5", "@1200", 1, ""},
        {"AF 10 12 14", false, false, "AF 10 12 14", "", 4, ""},
        {"a(2+3)", true, true, "(2+3)", "", 1, "TAPERLOAD "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PreparedPointText p;
        // WordsBeforeAt counts the leading AF as well, hence 4 for "AF 10 12 14".
        ASSERT_TRUE(PreparePointText(c.text, c.taper, c.axial, p));
        EXPECT_EQ(p.Mag, c.mag);
        EXPECT_EQ(p.AtPart, c.at);
        EXPECT_EQ(p.WordsBeforeAt, c.words);
        EXPECT_EQ(p.TaperPrefix, c.prefix);
    }
    PreparedPointText blank;
    EXPECT_FALSE(PreparePointText("   ", false, false, blank));
}

TEST(LoadMagnitudeText, FactorsPitchAndSignAreWrittenIntoTheText)
{
    const QString pitch = MakePitchText(22.5);
    struct Case { const char* dest; const char* factor; bool flag; bool point; bool axial; const char* expected; };
    const Case cases[] = {
        {"(1.2)", "0.6", true, false, false, "((1.2)*(0.6))*cos(22.50)"},
        {"(1.2)", "0.6", false, false, false, "(1.2)*(0.6)"},
        // several words are pitched whatever the flag says
        {"(1.2) (0.8)", "0.6", false, false, false, "((1.2)*(0.6))*cos(22.50) ((0.8)*(0.6))*cos(22.50)"},
        {"5", "1.2", false, true, false, "5*(1.2)"},
        {"5", "1.2", true, true, false, "(5*(1.2))*cos(22.50)"},
        // an axial load is never pitched
        {"5", "1.2", true, true, true, "-1*(5*(1.2))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dest);
        QString mag = c.dest;
        // The overload with the axial argument treats the magnitude as one point load; the other
        // works on each word of a distributed load.
        if (c.point)
            UpdateMagnitudeString(mag, c.factor, pitch, c.flag, c.axial);
        else
            UpdateMagnitudeString(mag, c.factor, pitch, c.flag);
        EXPECT_EQ(mag, c.expected);
    }
    QString one = "(2)";
    UpdateMagnitudeWithWind(one, "WPS", pitch, true);
    // The wind term goes inside the pitched bracket, so load and wind pressure are both multiplied
    // by the cosine.
    EXPECT_EQ(one, "((2)*WPS)*cos(22.50)");
    QString two = "(2) (3)";
    // An empty pitch text suppresses the cosine even with the flag set.
    UpdateMagnitudeWithWind(two, "WPU", QString(), true);
    EXPECT_EQ(two, "(2)*WPU (3)*WPU");
}
