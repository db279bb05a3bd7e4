/*
 * Checks the validation of member geometry and the choice of dimension variables by plain function
 * calls, without opening a dialog. A small struct holds one valid set of inputs, and each test
 * spoils only the part it is about. ScriptedPrompts collects the messages shown, so a test can
 * check the result and also which text was shown and how many. The order of the checks matters:
 * spans or elements come first, and a failed check ends the run.
 */
#include "legacy/KelvracompInputDialogs/KelvraMemberGeometry.h"

#include "core/load/LoadVariables.h"
#include "model/member/KELVRAcompconstants.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;

namespace {

// Takes the name from the load variable table, so the case lists hold only codes and the expected
// messages use the table's spelling.
std::string variableName(Variables v)
{
    return LoadVariableTable[v].Name.toQString().toStdString();
}

// Valid as it stands: one span, four restraints equal to the span and no variable selected, which
// is what Zspare11 means. A failure in a test therefore comes from the field that the test
// changed.
struct Geometry {
    QString spans = QStringLiteral("4200");
    QString elements;
    QString top = QStringLiteral("SPN");
    QString bottom = QStringLiteral("SPN");
    QString x = QStringLiteral("SPN");
    QString y = QStringLiteral("SPN");
    Variables codes[4] = {Zspare11, Zspare11, Zspare11, Zspare11};
    double values[4] = {0, 0, 0, 0};
    bool frame = false;

    // The defaults show messages and run every check. The two flags narrow it: skipSpans leaves
    // the restraint formulas, spanCheckOnly leaves the spans.
    bool check(bool show = true, bool skipSpans = false, bool spanCheckOnly = false)
    {
        return CheckGeometryData(show, skipSpans, spanCheckOnly, frame, spans, elements, top, bottom, x, y, codes[0],
                                 codes[1], codes[2], codes[3], values[0], values[1], values[2], values[3]);
    }
};

const QString kTooLong = QStringLiteral(
    "One of the spans is greater then the maximum allowable span of 100000.\nReduce this spans before continuing.");
const QString kNoSpan = QStringLiteral("No span has been set.\nSet the spans before continuing.");
const QString kNoElements = QStringLiteral(
    "No elements from the frame have been selected to design.  Select one or more frame element to design.");

} // namespace

TEST(CheckGeometryData, SpansUpToTheLimitPass)
{
    struct Case {
        const char* spans;
        QString message;
    };
    // The limit applies to the size of a span and not its sign, so -100000 passes and -100001
    // fails. 100000.4 is refused too, so the value isn't rounded to a whole number before the
    // comparison. Blank and unreadable texts count alike as no span.
    const Case cases[] = {
        {"100000", {}},
        {"-100000", {}},
        {"100000.4", kTooLong},
        {"100001", kTooLong},
        {"-100001", kTooLong},
        {"100000.6", kTooLong},
        {"-600 4200 3600", {}},
        {"", kNoSpan},
        {"   ", kNoSpan},
        {"FOO", kNoSpan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spans);
        // Created anew for each case, so the list holds only the messages of that case.
        ScriptedPrompts prompts;
        Geometry g;
        g.spans = QString::fromUtf8(c.spans);
        EXPECT_EQ(g.check(), c.message.isEmpty());
        EXPECT_EQ(prompts.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

TEST(CheckGeometryData, SpansTheSpanListRefusesAreToldWithItsReason)
{
    ScriptedPrompts prompts;
    Geometry g;
    // Each span is below 100000 but together they make 120000, which the span list refuses. Its
    // own reason is shown first, and as no spans result, the usual message follows.
    g.spans = QStringLiteral("60000 60000");
    EXPECT_FALSE(g.check());
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_EQ(prompts.texts().back(), kNoSpan);
}

TEST(CheckGeometryData, SpanCheckOnlyLetsBlankTextsPassAndStopsAfterTheSpans)
{
    ScriptedPrompts prompts;
    Geometry g;
    g.spans.clear();
    g.top = QStringLiteral("FOO");
    // The unreadable top restraint isn't reported, because this mode returns before the restraints
    // are looked at.
    EXPECT_TRUE(g.check(true, false, true));
    g.spans = QStringLiteral("4200");
    EXPECT_TRUE(g.check(true, false, true));
    g.spans = QStringLiteral("100001");
    EXPECT_FALSE(g.check(true, false, true));
    // Only the third call, with 100001, shows a message. The blank text and the valid span pass
    // silently.
    EXPECT_EQ(prompts.texts(), QStringList{kTooLong});
}

TEST(CheckGeometryData, AFrameMemberNeedsElementsInPlaceOfSpans)
{
    ScriptedPrompts prompts;
    Geometry g;
    g.frame = true;
    g.spans.clear();
    EXPECT_FALSE(g.check());
    // The span check alone doesn't ask for elements, so the same empty frame member that has just
    // failed passes here.
    EXPECT_TRUE(g.check(true, false, true));
    g.elements = QStringLiteral("3 4");
    EXPECT_TRUE(g.check());
    EXPECT_EQ(prompts.texts(), QStringList{kNoElements});
}

TEST(CheckGeometryData, RestraintTextsAreCheckedInOrder)
{
    struct Case {
        const char* text;
        bool passes;
    };
    // the restraint dialog's own choices, positive formulas and the failures
    const Case cases[] = {
        {"", true},     {"  ", true},  {"0", true},     {"SPN", true},    {"SPN/2", true},  {"SPN/3", true},
        {"SPN/4", true}, {"600", true}, {"450 900", true}, {"-1", false},   {"SPN-2", false}, {"FOO", false},
        {"SPN/", false}, {"1-1", true},
    };
    const QString names[4] = {QStringLiteral("top restraint"), QStringLiteral("bottom restraint"),
                              QStringLiteral("X-axis restraint"), QStringLiteral("Y-axis restraint")};
    // Every text is tried in each of the four places. The span counts as 1 in these formulas, so
    // "SPN-2" gives -1 and fails while "SPN/4" gives 0.25 and passes. A result of exactly 0, as
    // from "1-1", passes.
    for (const Case& c : cases) {
        for (int slot = 0; slot < 4; ++slot) {
            SCOPED_TRACE(std::string(c.text) + " in slot " + std::to_string(slot));
            ScriptedPrompts prompts;
            Geometry g;
            // The pointers lead into the fresh Geometry of this round, so one place is changed and
            // the other three keep their valid text.
            QString* texts[4] = {&g.top, &g.bottom, &g.x, &g.y};
            *texts[slot] = QString::fromUtf8(c.text);
            EXPECT_EQ(g.check(), c.passes);
            const QString message = "The " + names[slot] + " is invalid or returns a zero or negative result.";
            EXPECT_EQ(prompts.texts(), c.passes ? QStringList() : QStringList{message});
        }
    }
    // the first failing restraint is the one told
    ScriptedPrompts prompts;
    // Two restraints are wrong but one message is expected: the check goes top, bottom, X, Y and
    // stops at the first failure.
    Geometry g;
    g.bottom = QStringLiteral("-5");
    g.y = QStringLiteral("FOO");
    EXPECT_FALSE(g.check());
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("The bottom restraint is invalid or returns a zero or negative result.")});
}

TEST(CheckGeometryData, TheRestraintDialogsModeTestsTheFormulasAlone)
{
    ScriptedPrompts prompts;
    Geometry g;
    g.spans.clear();
    g.codes[0] = lw0; // value 0, not looked at with SkipSpans
    EXPECT_TRUE(g.check(true, true, false));
    // With the span as 1 this is 1/0.5 - 3 = -1, so it is refused even though the spans are
    // skipped.
    g.top = QStringLiteral("SPN/0.5-3");
    EXPECT_FALSE(g.check(true, true, false));
    // a restraint written over a dimension variable reads its value
    g.top = QStringLiteral("SPN-LW0");
    g.codes[0] = Zspare11;
    EXPECT_TRUE(g.check(true, true, false)); // 1 - 1 = 0 passes
    g.codes[0] = lw0;
    // The value now goes with the selected lw0, so LW0 in the formula reads 2. In the step before,
    // with no variable selected, it counted as 1.
    g.values[0] = 2.0;
    EXPECT_FALSE(g.check(true, true, false)); // 1 - 2 < 0
    // The two messages belong to the two refused formulas. The blank spans and the zero value of
    // lw0 added none.
    EXPECT_EQ(prompts.texts().size(), 2);
}

TEST(CheckGeometryData, ASelectedDimensionVariableNeedsAValue)
{
    struct Case {
        Variables code;
        double value;
        bool passes;
    };
    // Only exactly 0 counts as not set: 0.01 and even -2.0 pass. The last three codes are not
    // dimension variables, so their zero is not looked at.
    const Case cases[] = {
        {lw0, 0.0, false}, {lw0, 0.01, true}, {ls3, 0.0, false}, {lw4, 0.0, false}, {ls8, 0.0, false},
        {ls8, -2.0, true}, {Zspare11, 0.0, true}, {area, 0.0, true}, {sl1, 0.0, true},
    };
    for (const Case& c : cases) {
        for (int slot = 0; slot < 4; ++slot) {
            SCOPED_TRACE(variableName(c.code) + " " + std::to_string(c.value) + " slot "
                         + std::to_string(slot));
            ScriptedPrompts prompts;
            Geometry g;
            g.codes[slot] = c.code;
            g.values[slot] = c.value;
            EXPECT_EQ(g.check(), c.passes);
            // The same input passes once the spans are skipped, as that mode leaves out the
            // variable values. It adds no message, so the list compared below still holds just the
            // one.
            EXPECT_EQ(g.check(true, true, false), true);
            if (!c.passes) {
                const QString name = QString::fromStdString(variableName(c.code));
                EXPECT_EQ(prompts.texts(),
                          QStringList{"The variable " + name
                                      + " has been selected but the value for this variable has not been set or it "
                                        "is an invalid integer."});
            }
        }
    }
}

TEST(CheckGeometryData, NothingIsShownWithoutShowMessages)
{
    ScriptedPrompts prompts;
    Geometry g;
    g.spans.clear();
    // The flag silences the message but not the result. Each kind of failure is tried in turn,
    // including the two where the reason comes from the span list.
    EXPECT_FALSE(g.check(false));
    g.spans = QStringLiteral("200000");
    EXPECT_FALSE(g.check(false));
    // spans that the span list refuses together: longer than a member can be,
    // or more than nine
    g.spans = QStringLiteral("60000 60000");
    EXPECT_FALSE(g.check(false));
    g.spans = QStringLiteral("1000 1000 1000 1000 1000 1000 1000 1000 1000 1000");
    EXPECT_FALSE(g.check(false));
    g.spans = QStringLiteral("4200");
    // The spans are valid again by now, so this refusal comes from the restraint check.
    g.top = QStringLiteral("-1");
    EXPECT_FALSE(g.check(false));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST(GeometryVariables, TheListOffersTheDimensionVariablesThenClear)
{
    const QStringList names = dimensionVariableNames();
    EXPECT_EQ(names, (QStringList{"LW0", "LW1", "LW2", "LW3", "LS0", "LS1", "LS2", "LS3", "LW4", "LW5",
                                  "LW6", "LW7", "LW8", "LS4", "LS5", "LS6", "LS7", "LS8", "Clear"}));
    // Stops one short of the end, because the last entry is "Clear" and not a variable.
    for (qsizetype k = 0; k + 1 < names.size(); ++k)
        EXPECT_TRUE(isDimensionVariable(GetVariableCode(names[k])));
    EXPECT_EQ(GetVariableCode(QStringLiteral("LW0")), lw0);
    EXPECT_EQ(GetVariableCode(QStringLiteral("LS8")), ls8);
    EXPECT_EQ(GetVariableCode(QString()), Zspare11);
    EXPECT_EQ(GetVariableCode(QStringLiteral("Clear")), Zspare11);
    // A load variable outside the dimension group gives the same code as no choice at all, so it
    // can't be selected through this list.
    EXPECT_EQ(GetVariableCode(QStringLiteral("SPN")), Zspare11);
}

TEST(GeometryVariables, ARowShowsOnlyADimensionVariable)
{
    const VariableRow shown = SetVariableList(ls2, 450.0, QStringLiteral("rafter spacing"));
    EXPECT_EQ(shown.name, QStringLiteral("LS2"));
    EXPECT_EQ(shown.description, QStringLiteral("rafter spacing"));
    EXPECT_DOUBLE_EQ(shown.value, 450.0);
    EXPECT_TRUE(shown.enabled);
    for (Variables other : {Zspare11, spn, area, sl3}) {
        // The value and the description passed in are dropped for such a code, so the row comes
        // back blank and disabled instead of showing the 7.
        const VariableRow empty = SetVariableList(other, 7.0, QStringLiteral("x"));
        EXPECT_TRUE(empty.name.isEmpty());
        EXPECT_TRUE(empty.description.isEmpty());
        EXPECT_EQ(empty.value, 0.0);
        EXPECT_FALSE(empty.enabled);
    }
}

TEST(GeometryVariables, AVariableChosenTwiceIsRefused)
{
    // The same row goes through all the calls below, so each one starts from what the last one
    // left.
    VariableRow row;
    EXPECT_EQ(chooseVariable(QStringLiteral("LW0"), QStringLiteral("LW0"), QString(), QString(), row),
              QStringLiteral("Variable LW0 is already in use.\nSelect another variable"));
    // A refusal only returns the message. The row keeps the state it had before the call.
    EXPECT_TRUE(row.name.isEmpty());
    EXPECT_TRUE(row.enabled);
    EXPECT_EQ(chooseVariable(QStringLiteral("LW1"), QStringLiteral("LW0"), QString(), QString(), row), QString());
    EXPECT_EQ(row.name, QStringLiteral("LW1"));
    // Filled in so that the next call has something to clear. "Clear" resets the row and disables
    // it, and it isn't refused as a duplicate although another row holds the same word.
    row.value = 3;
    row.description = QStringLiteral("d");
    EXPECT_EQ(chooseVariable(QStringLiteral("Clear"), QStringLiteral("Clear"), QString(), QString(), row), QString());
    EXPECT_TRUE(row.name.isEmpty());
    EXPECT_EQ(row.value, 0.0);
    EXPECT_FALSE(row.enabled);
    // Rows without a variable don't count as duplicates of one another.
    EXPECT_FALSE(CheckVarInUse(QString(), QString(), QString(), QString()));
}

TEST(GeometryVariables, TheSpanWarningNeedsBothRestraintFlagsAndAChange)
{
    TRestraintData r;
    // Both flags are still unset, so a changed span gives no warning. The next steps set them one
    // at a time, and only with both set does the change from 4200 to 3600 count.
    EXPECT_FALSE(spanChangeMovesRestraints(QStringLiteral("4200"), QStringLiteral("3600"), r));
    r.SetRestraintatdescretelocations = true;
    EXPECT_FALSE(spanChangeMovesRestraints(QStringLiteral("4200"), QStringLiteral("3600"), r));
    r.BottomResLocatetAtTopResOnly = true;
    EXPECT_TRUE(spanChangeMovesRestraints(QStringLiteral("4200"), QStringLiteral("3600"), r));
    // With both flags set but the same span text there is nothing to warn about.
    EXPECT_FALSE(spanChangeMovesRestraints(QStringLiteral("4200"), QStringLiteral("4200"), r));
}
