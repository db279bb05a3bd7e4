#include "core/load/newkelvrapars.h"
#include "core/load/LoadVariables.h"

#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <thread>
#include <vector>

using namespace newkelvrapars;

namespace {

VariablesArray givenVariables()
{
    VariablesArray v;
    v[spn] = 4800;
    v[spc] = 600;
    v[rll] = 0.3;
    v[fll] = 1.5;
    v[lw1] = 2400;
    return v;
}

struct Expanded {
    int count = 0;
    ParseResultRec r;
};

Expanded run(const QString& text, bool convert, const VariablesArray& v = givenVariables())
{
    Expanded e;
    e.count = expand(text, v, e.r, convert);
    return e;
}

} // namespace

TEST(Expand, ValuesAndTypeLetters)
{
    struct Case {
        const char* text;
        bool convert;
        const char* types;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"SPN/2", true, "R", {2.4}},
        {"SPN/2", false, "I", {2400}},
        {"3@600", false, "iii", {600, 600, 600}},
        {"2@SPN", true, "ii", {4800, 4800}},
        {"0 1200,2400;3600", false, "IIII", {0, 1200, 2400, 3600}},
        {"1.0", false, "R", {1.0}},
        {"1200 'a remark 5 6", false, "I", {1200}},
        {"0-SPN", false, "I", {-4800}},
        {"-(SPN)", false, "I", {-4800}},
        {"2^3^2", false, "R", {512}},
        {"COS(60)", false, "R", {0.5}},
        {"PII", false, "R", {3.14159265358979}},
        {"spn*fll", true, "R", {7.2}},
        {"[>RLL,0.25]", false, "R", {0.3}},
        {"[<RLL,0.25]", false, "R", {0.25}},
        {"[<SPN SPC]", false, "I", {600}},
        {"P [P 100 50]", false, "", {}},
        {"(2+3)*4-6/3", false, "I", {18}},
        {"SQRT(16)+ABS(0-2)+ROUND(2.5)+TRUNC(0-2.7)", false, "R", {6}},
        {"2*-3", false, "I", {-6}},
        {".5+.25", false, "R", {0.75}},
        {"1E3", false, "I", {1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Expanded e = run(QString::fromUtf8(c.text), c.convert);
        ASSERT_EQ(e.count, static_cast<int>(c.values.size())) << e.r.ParsErrMsg.toStdString();
        EXPECT_EQ(e.r.NumType.toQString(), QString::fromLatin1(c.types));
        for (int k = 1; k <= e.count; ++k)
            EXPECT_NEAR(GetRealResult(k, e.r), c.values[static_cast<std::size_t>(k - 1)], 1e-9);
    }
}

TEST(Expand, ErrorTextsEndWithTheFormula)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"-SPN", "SYNTAX ERROR, number, function OR '(' not found in "},
        {"1/0", "Divide by 0.0 in "},
        {"-2^2", "LN <= 0 in "},
        {"SQRT(0-1)", "can't SQRT a -ve number in "},
        {"LN(0)", "Natural LOG <= 0 in "},
        {"EXP(89)", "Intermediate OR final result out of range in "},
        {"ROUND(2E9)", "result exceeds Integer range in "},
        {"TRUNC(2E9)", "TRUNC result out of range in "},
        {"SQR(2E18)", "SQR result exceeds limit in "},
        {"10^100", "result out of range in "},
        {"SPN / 2", "Unrecognised OPERAND or SYNTAX in "},
        {"2+", "Unrecognised OPERAND or SYNTAX in "},
        {"2)", "SYNTAX ERROR  OR eol OR +,- EXPECTED in "},
        {"(2", "SYNTAX ERROR  or  +,-,) expected in "},
        {"SIN 2", "SYNTAX ERROR, '('not found in "},
        {"ABS(2", "SYNTAX ERROR or .,+,-,) expected in "},
        {"A1:+", "SYNTAX ERROR, unrecognised function in "},
        {"B2:A1", "Unrecognised OPERAND in "},
        {"1.2.3", "Internal Conversion Error - "},
        {"XYZ", "Unrecognised OPERAND or SYNTAX in "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Expanded e = run(QString::fromUtf8(c.text), false);
        EXPECT_EQ(e.count, 0);
        EXPECT_EQ(e.r.ParsErrMsg,
                  QStringLiteral("Maths Error --- ") + QString::fromUtf8(c.message) + QString::fromUtf8(c.text));
    }
}

TEST(Expand, CellReferencesAreNotVariables)
{
    for (const char* text : {"A1", "A1:A3", "AB12*2"}) {
        SCOPED_TRACE(text);
        const Expanded e = run(QString::fromUtf8(text), false);
        EXPECT_EQ(e.count, 0);
        EXPECT_EQ(e.r.ParsErrMsg, QStringLiteral("Variable Name Not Recognised ") + QString::fromUtf8(text));
    }
}

TEST(Expand, LimitsAreErrorsNotOverruns)
{
    // 21 values do not fit the result record
    QString many;
    for (int i = 0; i < 21; ++i)
        many += QStringLiteral("%1 ").arg(i + 1);
    Expanded e = run(many, false);
    EXPECT_EQ(e.count, 0);
    EXPECT_TRUE(e.r.ParsErrMsg.startsWith(QStringLiteral("Maths Error --- ")));
    e = run(QStringLiteral("9@1 9@2 9@3"), false);
    EXPECT_EQ(e.count, 0);
    EXPECT_FALSE(e.r.ParsErrMsg.isEmpty());
    EXPECT_EQ(run(QString(20, u'1').replace(u'1', QStringLiteral("1 ")), false).count, 20);

    // a deeply nested word overflows the 20-entry parse stack
    const QString deep = QString(25, u'(') + u'1' + QString(25, u')');
    e = run(deep, false);
    EXPECT_EQ(e.count, 0);
    EXPECT_EQ(e.r.ParsErrMsg, QStringLiteral("Maths Error --- FORMULA TO COMPLEX - ") + deep);
}

TEST(Expand, RepeatCountMustBeADigit)
{
    const Expanded e = run(QStringLiteral("x@600"), false);
    EXPECT_EQ(e.count, 0);
    EXPECT_TRUE(e.r.ParsErrMsg.isEmpty());
}

TEST(Expand, WarnedVariablesReadAsZero)
{
    ScriptedPrompts prompts({mrIgnore});
    const Expanded e = run(QStringLiteral("G45+1"), false);
    ASSERT_EQ(e.count, 1);
    EXPECT_EQ(GetRealResult(1, e.r), 1.0);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked().at(0).caption, QStringLiteral("Warning"));
    EXPECT_EQ(prompts.asked().at(0).text, QStringLiteral("Value for G45  is = 0.0"));
}

TEST(Expand, EmptyAndBlankTextsGiveNothing)
{
    EXPECT_EQ(run(QString(), false).count, 0);
    EXPECT_EQ(run(QStringLiteral("   "), false).count, 0);
    EXPECT_EQ(run(QStringLiteral("'only a remark"), false).count, 0);
}

TEST(Preprocessing, BracketsAndDecimalPoints)
{
    struct PointCase {
        const char16_t* text;
        const char16_t* expected;
    };
    // "\u0663" is an Arabic-Indic three, a digit to Unicode but not here
    const PointCase points[] = {
        {u".5+.25", u"0.5+0.25"}, {u"1.5", u"1.5"},     {u"(.5)", u"(0.5)"},
        {u"..", u"0.0."},         {u"SPN.5", u"SPN0.5"}, {u"\u0663.5", u"\u06630.5"},
    };
    for (const PointCase& c : points) {
        QString f = QString::fromUtf16(c.text);
        SCOPED_TRACE(f.toStdString());
        CheckDecimalPoints(f);
        EXPECT_EQ(f, QString::fromUtf16(c.expected));
    }

    QString f;

    f = QStringLiteral("P [P 100 50]");
    QString bracket;
    GetSquareBracketString(f, bracket);
    EXPECT_EQ(bracket, QStringLiteral("[P 100 50]"));
    EXPECT_EQ(f, QStringLiteral("P "));

    f = QStringLiteral("[>RLL,0.25]");
    GetSquareBracketString(f, bracket);
    EXPECT_TRUE(bracket.isEmpty());
    EXPECT_EQ(f, QStringLiteral("[>RLL,0.25]"));

    QString out;
    CheckForMinorMaxVariables(QStringLiteral("FLL*[>RLL,0.25]+[<1 2 0.5]"), givenVariables(), false, out);
    EXPECT_EQ(out, QStringLiteral("FLL*RLL+0.5"));
    CheckForMinorMaxVariables(QStringLiteral("[PLAIN]"), givenVariables(), false, out);
    EXPECT_EQ(out, QStringLiteral("[PLAIN]"));
}

TEST(Expand, PrecedenceAndAssociativityOfTheOperators)
{
    struct Case {
        const char* text;
        double value;
    };
    // + - * / are left-associative; ^ is right-associative and binds tighter
    // than * and /; the minus before a primary binds tighter than ^
    const Case cases[] = {
        {"2-3-4", -5},          {"8/4/2", 1},          {"2+3*4", 14},       {"2*3^2", 18},
        {"2^2*3", 12},          {"12/2^2", 3},         {"2*3+4*5", 26},     {"(2+3)^2", 25},
        {"2^0-1", 0},           {"-3*2", -6},          {"2--3", 5},         {"2+-3", -1},
        {"2*-(1+2)", -6},       {"4^0.5", 2},          {"2^-1", 0.5},       {"16^0.5^2", 2},
        {"SQRT(2+2)*3", 6},     {"ABS(2-5)-1", 2},     {"2*(3-(4-5))", 8},  {"+2", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Expanded e = run(QString::fromUtf8(c.text), false);
        ASSERT_EQ(e.count, 1) << e.r.ParsErrMsg.toStdString();
        EXPECT_NEAR(GetRealResult(1, e.r), c.value, 1e-9 * std::max(1.0, std::abs(c.value)));
    }
}

TEST(Expand, WhatTheGrammarRejects)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // no unary plus inside a formula, no second minus, and -(2)^2 squares -2
    const Case cases[] = {
        {"(+2)", "Unrecognised OPERAND or SYNTAX in "},
        {"2*+3", "Unrecognised OPERAND or SYNTAX in "},
        {"--2", "SYNTAX ERROR, number, function OR '(' not found in "},
        {"-(2)^2", "LN <= 0 in "},
        {"0^2", "LN <= 0 in "},
        {"2SPN", "SYNTAX ERROR  OR eol OR +,- EXPECTED in "},
        {"2(3)", "SYNTAX ERROR  OR eol OR +,- EXPECTED in "},
        {"SPNX", "SYNTAX ERROR  OR eol OR +,- EXPECTED in "},
        {"()", "Unrecognised OPERAND or SYNTAX in "},
        {"2E", "Internal Conversion Error - "},
        {"A81", "Unrecognised OPERAND or SYNTAX in "},
        {"ABC1", "Unrecognised OPERAND or SYNTAX in "},
        {"A1:SPN", "SYNTAX ERROR, unrecognised function in "},
        {"B1:A1", "Unrecognised OPERAND in "},
        {"A1:B2", "Unrecognised OPERAND in "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Expanded e = run(QString::fromUtf8(c.text), false);
        EXPECT_EQ(e.count, 0);
        EXPECT_EQ(e.r.ParsErrMsg,
                  QStringLiteral("Maths Error --- ") + QString::fromUtf8(c.message) + QString::fromUtf8(c.text));
    }
    // a cell of row 80 or a range along a row or column reads no variable
    for (const char* text : {"A80", "ZZ80", "A1:C1", "B2:B9"}) {
        SCOPED_TRACE(text);
        const Expanded e = run(QString::fromUtf8(text), false);
        EXPECT_EQ(e.count, 0);
        EXPECT_EQ(e.r.ParsErrMsg, QStringLiteral("Variable Name Not Recognised ") + QString::fromUtf8(text));
    }
}

TEST(Expand, FunctionsAtTheirLimits)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"ATAN(1)", 45},           {"SIN(30)", 0.5},         {"TAN(45)", 1},
        {"COS(0-60)", 0.5},        {"EXP(1)", 2.718281828459045}, {"LN(EXP(2))", 2},
        {"ROUND(3.5)", 4},         {"ROUND(2.5)", 2},        {"ROUND(0-2.5)", -2},
        {"TRUNC(0-2.7)", -2},      {"TRUNC(2.7)", 2},        {"SQR(0-3)", 9},
        {"SQRT(0)", 0},            {"EXP(88)", std::exp(88.0)}, {"EXP(-88)", std::exp(-88.0)},
        {"ROUND(1E9)", 1e9},       {"TRUNC(0-1E9)", -1e9},   {"SQR(1E18)", 1e36},
        {"10^38", 1e38},           {"0.1^38", 1e-38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Expanded e = run(QString::fromUtf8(c.text), false);
        ASSERT_EQ(e.count, 1) << e.r.ParsErrMsg.toStdString();
        EXPECT_NEAR(GetRealResult(1, e.r), c.value, 1e-9 * std::max(1.0, std::abs(c.value)));
    }
    struct Failure {
        const char* text;
        const char* message;
    };
    const Failure failures[] = {
        {"EXP(88.001)", "Intermediate OR final result out of range in "},
        {"EXP(0-88.001)", "Intermediate OR final result out of range in "},
        {"ROUND(1000000001)", "result exceeds Integer range in "},
        {"TRUNC(0-1000000001)", "TRUNC result out of range in "},
        {"SQR(0-2E18)", "SQR result exceeds limit in "},
        {"10^39", "result out of range in "},
        {"0.1^39", "result out of range in "},
        {"LN(0-1)", "Natural LOG <= 0 in "},
    };
    for (const Failure& c : failures) {
        SCOPED_TRACE(c.text);
        const Expanded e = run(QString::fromUtf8(c.text), false);
        EXPECT_EQ(e.count, 0);
        EXPECT_EQ(e.r.ParsErrMsg,
                  QStringLiteral("Maths Error --- ") + QString::fromUtf8(c.message) + QString::fromUtf8(c.text));
    }
}

TEST(Expand, LengthVariablesReadInMetresOnlyWhenConverting)
{
    ScriptedPrompts prompts;
    VariablesArray v;
    for (int k = spn; k <= sl3; ++k)
        v[k] = 1000.0 * (k + 1) + 250.0;
    for (int k = spn; k <= sl3; ++k) {
        const QString name = LoadVariableTable[k].Name.toQString();
        if (name.startsWith(u'&'))
            continue; // the spare cannot be typed
        SCOPED_TRACE(name.toStdString());
        const bool length = (k >= 0 && k <= 11) || (k >= 52 && k <= 71);
        double expected = v[k];
        if (name == u"PII")
            expected = 3.1415926535897932385;
        else if (name == u"G41" || name == u"G45" || name == u"WIND")
            expected = 0.0;
        for (bool convert : {false, true}) {
            const Expanded e = run(name.toLower(), convert, v);
            ASSERT_EQ(e.count, 1) << e.r.ParsErrMsg.toStdString();
            const double want = convert && length ? expected / 1000.0 : expected;
            EXPECT_NEAR(GetRealResult(1, e.r), want, 1e-9 * std::max(1.0, want));
        }
        // a repeat count reads the length as it is
        const Expanded repeated = run(QStringLiteral("2@") + name, true, v);
        ASSERT_EQ(repeated.count, 2);
        EXPECT_NEAR(GetRealResult(2, repeated.r), expected, 1e-9 * std::max(1.0, expected));
    }
    // G41, G45 and WIND warn on every reading: three readings each
    EXPECT_EQ(prompts.asked().size(), 9);
    for (const PromptRequest& asked : prompts.asked())
        EXPECT_EQ(asked.caption, QStringLiteral("Warning"));
}

TEST(Expand, UnitsOfResults)
{
    using U = ResultUnit;
    VariablesArray v;
    v[span1] = 4200;
    v[ohl] = 600;
    v[spc] = 600;
    v[dep] = 240;
    struct Case {
        const char* text;
        bool convert;
        std::vector<U> units;
    };
    const Case cases[] = {
        {"SPAN1 4.2 12", true, {U::Metres, U::Plain, U::Plain}},
        {"SPAN1*1000 1000*SPAN1 (SPAN1-OHL)*1000", true, {U::Millimetres, U::Millimetres, U::Millimetres}},
        {"SPAN1*1000/1000 SPAN1*1000/2 SPAN1*1000+50", true, {U::Metres, U::Millimetres, U::Millimetres}},
        {"SPAN1/2 SPAN1*2 -(SPAN1) SPAN1+0.3 0.3+SPAN1", true, {U::Metres, U::Metres, U::Metres, U::Metres, U::Metres}},
        // products of lengths, powers and other functions are no length
        {"SPAN1*OHL SPAN1^2 SQRT(SPAN1) 2/SPAN1", true, {U::Plain, U::Plain, U::Plain, U::Plain}},
        {"ABS(0-OHL) ROUND(SPAN1) TRUNC(SPAN1)", true, {U::Metres, U::Metres, U::Metres}},
        // a length in metres and one in millimetres do not add up to either
        {"SPAN1+OHL*1000", true, {U::Plain}},
        // read in millimetres, or after a repeat count, a variable is a number
        {"SPAN1 SPAN1*1000", false, {U::Plain, U::Plain}},
        {"2@SPAN1", true, {U::Plain, U::Plain}},
        {"[>SPAN1,1.5] [<SPAN1,1.5]", true, {U::Metres, U::Plain}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParseResultRec r;
        std::vector<U> units;
        ASSERT_EQ(expand(QString::fromUtf8(c.text), v, r, c.convert, units), static_cast<int>(c.units.size()))
            << r.ParsErrMsg.toStdString();
        EXPECT_EQ(units, c.units);
    }
    ParseResultRec r;
    std::vector<U> units{U::Metres};
    EXPECT_EQ(expand(QStringLiteral("SPAN1 +"), v, r, true, units), 0);
    EXPECT_TRUE(units.empty());
}

TEST(Expand, WordsRepeatCountsAndTypeLetters)
{
    struct Case {
        const char* text;
        const char* types;
        std::vector<double> values;
    };
    // SPN = 4800 and SPC = 600, lengths converted
    const Case cases[] = {
        {"3@SPN 2@1.5", "iiirr", {4800, 4800, 4800, 1.5, 1.5}},
        {"SPN,SPC", "RR", {4.8, 0.6}},
        {"SPN/2 ,, ; 5", "RI", {2.4, 5}},
        {"2@3@7", "iii", {7, 7, 7}},
        {"0@5 6", "I", {6}},
        {"12@5", "II", {12, 5}},
        {"1. 5. 0.0 1E3 -5 +5", "RRRIII", {1, 5, 0, 1000, -5, 5}},
        {"3@", "", {}},
        {"2@ 4", "ii", {4, 4}},
        {"SPN*0 ", "I", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Expanded e = run(QString::fromUtf8(c.text), true);
        ASSERT_EQ(e.count, static_cast<int>(c.values.size())) << e.r.ParsErrMsg.toStdString();
        EXPECT_EQ(e.r.NumType.toQString(), QString::fromLatin1(c.types));
        for (int k = 1; k <= e.count; ++k)
            EXPECT_NEAR(GetRealResult(k, e.r), c.values[static_cast<std::size_t>(k - 1)], 1e-9);
    }
}

TEST(Expand, ParseStackHoldsTwentyEntries)
{
    // the bottom entry, the opening parentheses, the inner value and one
    // closing parenthesis are on the stack together
    const QString fits = QString(17, u'(') + u'7' + QString(17, u')');
    Expanded e = run(fits, false);
    ASSERT_EQ(e.count, 1) << e.r.ParsErrMsg.toStdString();
    EXPECT_EQ(GetRealResult(1, e.r), 7.0);

    const QString over = QString(18, u'(') + u'7' + QString(18, u')');
    e = run(over, false);
    EXPECT_EQ(e.count, 0);
    EXPECT_EQ(e.r.ParsErrMsg, QStringLiteral("Maths Error --- FORMULA TO COMPLEX - ") + over);
}

TEST(Preprocessing, MinimumAndMaximumGroups)
{
    struct Case {
        const char* text;
        bool convert;
        const char* chosen;
    };
    // SPN = 4800, SPC = 600, RLL = 0.3
    const Case cases[] = {
        {"[>SPN,SPC]", false, "SPN"},
        {"[<SPN,SPC]", true, "SPC"},
        {"[>,RLL,0.25]", false, "RLL"},
        {"[>0.1,,5]", false, "0.1"},
        {"[>>RLL,0.25]", false, "RLL"},
        {"[<>1,2]", false, "1"},
        {"[>2,2.0]", false, "2"},
        {"[< 3 SPN/1000 2 ]", false, "2"},
        {"[>1,2] [<3,4]", false, "2 3"},
        {"[>1/0,0-1]", false, "1/0"},
        {"[P] [>1,2]", false, "[P] [>1,2]"},
        {"[ >1,2]", false, "[ >1,2]"},
        {"[]", false, "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString out;
        CheckForMinorMaxVariables(QString::fromUtf8(c.text), givenVariables(), c.convert, out);
        EXPECT_EQ(out, QString::fromUtf8(c.chosen));
    }
}

// A formula is compiled once and kept for its next evaluation: what it
// gives must still follow the variables, errors included, evaluation after
// evaluation.
TEST(ExpandKeptFormulas, FollowTheVariablesOfEachEvaluation)
{
    struct Step {
        double spc;
        int count;
        double first;        // result 1 when count > 0
        const char* message; // ParsErrMsg
    };
    struct Case {
        const char* text;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"0.9*SPC", {{600, 1, 540, ""}, {450, 1, 405, ""}, {600, 1, 540, ""}}},
        {"SPN/SPC",
         {{0, 0, 0, "Maths Error --- Divide by 0.0 in SPN/SPC"}, {600, 1, 8, ""},
          {0, 0, 0, "Maths Error --- Divide by 0.0 in SPN/SPC"}}},
        {"SQRT(SPC-100)", {{50, 0, 0, "Maths Error --- can't SQRT a -ve number in SQRT(SPC-100)"}, {200, 1, 10, ""}}},
        {"[>SPC,500]", {{600, 1, 600, ""}, {400, 1, 500, ""}, {600, 1, 600, ""}}},
        {"[<SPC 500] 2", {{600, 2, 500, ""}, {400, 2, 400, ""}}},
        // a later word failing fails the formula, whatever the first gave
        {"SPN/2 SPN/SPC", {{600, 2, 2400, ""}, {0, 0, 0, "Maths Error --- Divide by 0.0 in SPN/2 SPN/SPC"}, {600, 2, 2400, ""}}},
        // a range of cells keeps the message of a maths error before it
        {"SPN/SPC+A1:A2", {{600, 0, 0, "Variable Name Not Recognised SPN/SPC+A1:A2"},
                           {0, 0, 0, "Maths Error --- Divide by 0.0 in SPN/SPC+A1:A2"}}},
        // a cell read is an error only when no maths error came first
        {"A1+SPN/SPC", {{600, 0, 0, "Variable Name Not Recognised A1+SPN/SPC"},
                        {0, 0, 0, "Maths Error --- Divide by 0.0 in A1+SPN/SPC"}}},
        {"2@SPC", {{600, 2, 600, ""}, {300, 2, 300, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.spc);
            VariablesArray v = givenVariables();
            v[spc] = s.spc;
            const Expanded e = run(QString::fromUtf8(c.text), false, v);
            ASSERT_EQ(e.count, s.count) << e.r.ParsErrMsg.toStdString();
            EXPECT_EQ(e.r.ParsErrMsg, QString::fromUtf8(s.message));
            if (s.count > 0) {
                EXPECT_NEAR(GetRealResult(1, e.r), s.first, 1e-9);
            }
        }
    }
}

TEST(ExpandKeptFormulas, ATextAfterAnErrorAndAnErrorAfterAText)
{
    struct Case {
        const char* text;
        int count;
        const char* message;
    };
    // each text twice in turn with the others: a kept text gives what it gave
    const Case cases[] = {
        {"2+", 0, "Maths Error --- Unrecognised OPERAND or SYNTAX in 2+"},
        {"2", 1, ""},
        {"1.2.3", 0, "Maths Error --- Internal Conversion Error - 1.2.3"},
        {"C", 0, "Maths Error --- Unrecognised OPERAND or SYNTAX in C"},
        {"x@600", 0, ""},
        {"1 2 x@600", 0, ""},
        {"1200 3200", 2, ""},
        {"B2:A1 2", 0, "Maths Error --- Unrecognised OPERAND in B2:A1 2"},
    };
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            const Expanded e = run(QString::fromUtf8(c.text), round == 1);
            EXPECT_EQ(e.count, c.count);
            EXPECT_EQ(e.r.ParsErrMsg, QString::fromUtf8(c.message));
        }
    }
    // a formula that stops at a bad repeat count keeps the values before it
    const Expanded e = run(QStringLiteral("1 2 x@600"), false);
    EXPECT_EQ(e.r.NumType.toQString(), QStringLiteral("II"));
    EXPECT_EQ(e.r.IV[2], 2);
}

TEST(ExpandKeptFormulas, ManyTextsAndLongTexts)
{
    // far more texts than are kept, twice over with other values: each is
    // evaluated as written every time
    for (int pass = 0; pass < 2; ++pass) {
        VariablesArray v = givenVariables();
        v[spc] = 100 * (pass + 1);
        for (int k = 0; k < 3000; ++k) {
            const QString text = QStringLiteral("%1+SPC").arg(k);
            const Expanded e = run(text, false, v);
            ASSERT_EQ(e.count, 1) << text.toStdString();
            ASSERT_EQ(e.r.IV[1], k + 100 * (pass + 1)) << text.toStdString();
        }
    }
    // texts past the length kept are evaluated afresh, with the same results
    QString sum = QStringLiteral("SPC");
    for (int k = 0; k < 300; ++k)
        sum += QStringLiteral("+1");
    QString tooMany;
    for (int k = 0; k < 30; ++k)
        tooMany += QStringLiteral("%1 ").arg(100000 + k);
    for (double s : {600.0, 50.0, 600.0}) {
        VariablesArray v = givenVariables();
        v[spc] = s;
        Expanded e = run(sum, false, v);
        ASSERT_EQ(e.count, 1);
        EXPECT_EQ(e.r.IV[1], static_cast<int>(s) + 300);
        e = run(tooMany, false, v);
        EXPECT_EQ(e.count, 0);
        EXPECT_EQ(e.r.ParsErrMsg, QStringLiteral("Maths Error --- more than 20 values in ") + tooMany);
        QString out;
        CheckForMinorMaxVariables(sum + QStringLiteral("+[>SPC,100]"), v, false, out);
        EXPECT_EQ(out, sum + (s > 100 ? QStringLiteral("+SPC") : QStringLiteral("+100")));
        // a group without candidates goes, in a long text as in a short one
        for (const QString& text : {sum, QStringLiteral("1")}) {
            CheckForMinorMaxVariables(text + QStringLiteral("[>][<,]"), v, false, out);
            EXPECT_EQ(out, text);
        }
    }
}

TEST(ExpandKeptFormulas, WarnEveryTime)
{
    ScriptedPrompts prompts;
    for (int k = 0; k < 3; ++k) {
        const Expanded e = run(QStringLiteral("G41+G45*2 [>WIND,1]"), false);
        ASSERT_EQ(e.count, 2);
        EXPECT_EQ(GetRealResult(1, e.r), 0.0);
    }
    // the choice reads WIND, then the words G41 and G45, on each evaluation
    const QStringList once = {QStringLiteral("Value for WIND  is = 0.0"), QStringLiteral("Value for G41  is = 0.0"),
                              QStringLiteral("Value for G45  is = 0.0")};
    EXPECT_EQ(prompts.texts(), once + once + once);
}

namespace {

// Evaluates formulas of its own from inside a message box, as a handler
// that shows the member's values might.
class EvaluatingPrompts final : public PromptHandler {
public:
    EvaluatingPrompts() : m_previous(setPromptHandler(this)) {}
    ~EvaluatingPrompts() override { setPromptHandler(m_previous); }
    EvaluatingPrompts(const EvaluatingPrompts&) = delete;
    EvaluatingPrompts& operator=(const EvaluatingPrompts&) = delete;

    TModalResult prompt(const PromptRequest&) override
    {
        const VariablesArray v = givenVariables();
        for (int k = 0; k < 1500; ++k) {
            ParseResultRec r;
            const QString text = QStringLiteral("%1*2 [<%1,SPC]").arg(k + m_round * 1500);
            if (expand(text, v, r, false) != 2 || r.IV[1] != 2 * (k + m_round * 1500))
                ++m_wrong;
        }
        ++m_round;
        return mrIgnore;
    }
    int wrong() const { return m_wrong; }

private:
    PromptHandler* m_previous;
    int m_round = 0;
    int m_wrong = 0;
};

} // namespace

TEST(ExpandKeptFormulas, FormulasEvaluatedWhileOneIsBeingEvaluated)
{
    EvaluatingPrompts prompts;
    const VariablesArray v = givenVariables();
    for (int k = 0; k < 3; ++k) {
        ParseResultRec r;
        // each G41 asks, and the box evaluates many formulas before this one goes on
        ASSERT_EQ(expand(QStringLiteral("SPN/2+G41 [>G41+SPC,SPN] SPC-G41"), v, r, false), 3) << r.ParsErrMsg.toStdString();
        EXPECT_EQ(r.IV[1], 2400);
        EXPECT_EQ(r.IV[2], 4800);
        EXPECT_EQ(r.IV[3], 600);
    }
    EXPECT_EQ(prompts.wrong(), 0);
}

TEST(ExpandKeptFormulas, ThreadsEvaluateSideBySide)
{
    const char* texts[] = {"0.9*SPC", "(SPN-SPC)/2", "[>SPC,500] 2@SPN", "SPN/SPC", "1200 3200", "2+", "SPAN1*1000"};
    // the results of one thread alone, for each thread's values
    constexpr int kThreads = 4;
    std::vector<std::vector<Expanded>> expected(kThreads);
    auto valuesOf = [](int t) {
        VariablesArray v = givenVariables();
        v[spc] = t == 0 ? 0.0 : 300.0 * t;
        v[span1] = 1000.0 + t;
        return v;
    };
    for (int t = 0; t < kThreads; ++t) {
        for (const char* text : texts)
            expected[t].push_back(run(QString::fromUtf8(text), t % 2 == 1, valuesOf(t)));
    }
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const VariablesArray v = valuesOf(t);
            for (int round = 0; round < 2000; ++round) {
                for (std::size_t k = 0; k < std::size(texts); ++k) {
                    const Expanded e = run(QString::fromUtf8(texts[k]), t % 2 == 1, v);
                    if (e.count != expected[t][k].count || !(e.r == expected[t][k].r))
                        ++wrong[t];
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

TEST(ExpandKeptFormulas, TheSameTextCopiedViewedOrRewrittenInPlace)
{
    // each text read as one string again and again, as fresh copies, and
    // as the front of a longer text: all give what a first reading gives
    const char* texts[] = {"1200 3200", "0.9*SPC", "2@SPN/SPC", "SPN/(SPC-600)", "2+", "4.25", "C"};
    const VariablesArray v = givenVariables();
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        const QString text = QString::fromUtf8(t);
        const Expanded first = run(QString::fromUtf8(t), true, v);
        const QString longer = text + QStringLiteral("@1500 2");
        for (int k = 0; k < 3; ++k) {
            const Expanded same = run(text, true, v);
            EXPECT_EQ(same.count, first.count);
            EXPECT_TRUE(same.r == first.r);
            const Expanded copy = run(QString::fromUtf8(t), true, v);
            EXPECT_EQ(copy.count, first.count);
            EXPECT_TRUE(copy.r == first.r);
            ParseResultRec r;
            EXPECT_EQ(expand(QStringView(longer).left(text.size()), v, r, true), first.count);
            EXPECT_TRUE(r == first.r);
        }
    }

    // a text over data of its caller's, rewritten between the readings
    // at the same place and length, is read anew each time
    char16_t buffer[] = u"1200";
    for (const char16_t* digits : {u"1200", u"3400", u"1200", u"5600"}) {
        std::copy(digits, digits + 4, buffer);
        const QString raw = QString::fromRawData(reinterpret_cast<const QChar*>(buffer), 4);
        ParseResultRec r;
        ASSERT_EQ(expand(raw, v, r, false), 1);
        EXPECT_EQ(r.IV[1], QString::fromRawData(reinterpret_cast<const QChar*>(digits), 4).toInt());
    }

    // a string changed after it was read reads as it is now, and texts
    // made one after another where the last one was freed read as themselves
    QString text = QStringLiteral("2*SPC");
    text.detach();
    EXPECT_EQ(run(text, false, v).r.IV[1], 1200);
    text[0] = u'3';
    EXPECT_EQ(run(text, false, v).r.IV[1], 1800);
    for (int k = 1; k <= 50; ++k) {
        const QString fresh = QString::number(k) + QStringLiteral("*SPC");
        const Expanded e = run(fresh, false, v);
        ASSERT_EQ(e.count, 1);
        EXPECT_EQ(e.r.IV[1], 600 * k);
    }

    // more strings than are kept, each read again after others took its
    // place, over other values
    std::vector<QString> many;
    for (int k = 0; k < 1500; ++k)
        many.push_back(QStringLiteral("%1+SPC %2").arg(k).arg(k % 7 == 0 ? QStringLiteral("SPN") : QString::number(k)));
    for (double s : {600.0, 100.0, 600.0}) {
        VariablesArray w = v;
        w[spc] = s;
        for (int k = 0; k < static_cast<int>(many.size()); ++k) {
            const Expanded e = run(many[static_cast<std::size_t>(k)], false, w);
            ASSERT_EQ(e.count, 2) << k;
            ASSERT_EQ(e.r.IV[1], k + static_cast<int>(s)) << k;
            ASSERT_EQ(e.r.IV[2], k % 7 == 0 ? 4800 : k) << k;
        }
    }
}

TEST(ExpandKeptFormulas, AFormulaReadsItsVariablesAtEveryEvaluation)
{
    struct Step {
        double spc;
        double spn;
        bool convert;
        int count;
        double first;
        const char* message;
    };
    const double nan = std::nan("");
    struct Case {
        const char* text;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        // a variable the formula does not read changes nothing; one it
        // reads, or the reading of lengths, does
        {"0.9*SPC",
         {{600, 4800, false, 1, 540, ""},
          {600, 1000, false, 1, 540, ""},
          {450, 1000, false, 1, 405, ""},
          {450, 1000, true, 1, 0.405, ""},
          {600, 4800, false, 1, 540, ""}}},
        {"SPN/SPC 3",
         {{600, 4800, false, 2, 8, ""},
          {0, 4800, false, 0, 0, "Maths Error --- Divide by 0.0 in SPN/SPC 3"},
          {0, 4800, false, 0, 0, "Maths Error --- Divide by 0.0 in SPN/SPC 3"},
          {1200, 4800, false, 2, 4, ""},
          {1200, 2400, false, 2, 2, ""}}},
        {"SPC+1",
         {{nan, 0, false, 0, 0, "Maths Error --- result out of range in SPC+1"},
          {600, 0, false, 1, 601, ""},
          {nan, 0, false, 0, 0, "Maths Error --- result out of range in SPC+1"}}},
        // pi is no variable of the member's; a cell is read as none
        {"PII*SPC", {{1, 0, false, 1, 3.1415926535897932385, ""}, {2, 0, false, 1, 6.283185307179586477, ""}}},
        {"A1+SPC", {{1, 0, false, 0, 0, "Variable Name Not Recognised A1+SPC"},
                    {2, 0, false, 0, 0, "Variable Name Not Recognised A1+SPC"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.spc);
            VariablesArray v = givenVariables();
            v[spc] = s.spc;
            v[spn] = s.spn;
            const Expanded e = run(QString::fromUtf8(c.text), s.convert, v);
            ASSERT_EQ(e.count, s.count) << e.r.ParsErrMsg.toStdString();
            EXPECT_EQ(e.r.ParsErrMsg, QString::fromUtf8(s.message));
            if (s.count > 0) {
                EXPECT_NEAR(GetRealResult(1, e.r), s.first, 1e-12);
            }
        }
    }

    // the rounding in force when a formula is evaluated is the one it rounds by
    VariablesArray v = givenVariables();
    v[spc] = 2.5;
    const QString round = QStringLiteral("ROUND(SPC)");
    const int before = std::fegetround();
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TONEAREST}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        const Expanded e = run(round, false, v);
        std::fesetround(before);
        ASSERT_EQ(e.count, 1);
        EXPECT_EQ(e.r.IV[1], mode == FE_UPWARD ? 3 : 2) << mode;
    }
}
