/*
 * Tests the rules behind the restraint dialog without opening it. FromMember turns a member's
 * records into RestraintEntries, a test edits those as a user would, and Accept checks them and
 * writes them back, reporting through prompts that ScriptedPrompts captures. The tests cover the
 * bottom candidates worked out from the top spacings, the maker and G13 rules, the exchange of
 * axes between the two records, and that a refusal leaves the member untouched. Most start from
 * the same two-span member.
 */
#include "legacy/KelvracompInputDialogs/RestraintRules.h"

#include "model/member/TKelvracompData.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs::RestraintRules;

namespace {

// Blanks separate the items and empty parts are dropped, so the expected lists can be written as
// one string.
QStringList list(const char* text) { return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts); }

// A two-span member with discrete restraints at defined spacings.
struct Member {
    TKelvracompData comp;
    explicit Member(const char* spans = "3000 4500", double pitch = 0)
    {
        comp.PutBM_lengthXAxis(QString::fromLatin1(spans));
        comp.PutPitch(pitch);
        TRestraintData& r = comp.GetRestraintsXAxis();
        r.SetRestraintatdescretelocations = true;
        r.TopLeftEndSpacing = 600;
        r.TopInternalSpacing = 900;
        r.TopRightEndSpacing = 600;
        // Last in the constructor, so the set-up itself doesn't leave the member marked as
        // changed.
        comp.PutDesignInfoChanged(false);
    }
};

} // namespace

// Between the two end spacings lies a length E, which is divided into equal steps no longer than
// the internal spacing: n = E / internal, rounded up. With spans 3000 and 4600, E = 7600 - 600 -
// 600 = 6400, and 6400 / 900 = 7.1 gives 8 steps of 800.
TEST(RestraintRules, BottomCandidatesFromTheDefinedSpacings)
{
    struct Case {
        const char* spans;
        double pitch;
        // The values run from left to right: left offset, left end, internal, right end, right
        // offset.
        TopSpacings spacings;
        const char* expected;
    };
    const Case cases[] = {
        // E = 6300 divides by 900: n = 7
        {"3000 4500", 0, {0, 600, 900, 600, 0}, "0 600 1500 2400 3300 4200 5100 6000 6900 7500"},
        // E = 6400 does not: n = 8 steps of 800
        {"3000 4600", 0, {0, 600, 900, 600, 0}, "0 600 1400 2200 3000 3800 4600 5400 6200 7000 7600"},
        // along the slope at 30 degrees: round(3000 / cos 30) = 3464, round(4500 / cos 30) = 5196,
        // L = 8660, E = 8660 - 100 - 600 - 600 - 200 = 7160, n = 8, step 895
        {"3000 4500", 30, {100, 600, 900, 600, 200},
         "100 700 1595 2490 3385 4280 5175 6070 6965 7860 8460"},
        // no right end spacing: the right offset adds no candidate either
        {"3000", 0, {0, 0, 1000, 0, 0}, "0 0 1000 2000 3000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetBottomRestraintLocationsDIsplay(true, c.spacings, QString(), QString::fromLatin1(c.spans),
                                                     c.pitch),
                  list(c.expected))
            << c.spans << " " << c.pitch;
    EXPECT_EQ(LengthAlongSlope(QStringLiteral("3000 4500"), 30), 3464 + 5196);
    // With the flag false the spacings are ignored and the typed text supplies the locations.
    // Surplus blanks disappear, and a blank text gives an empty list.
    EXPECT_EQ(SetBottomRestraintLocationsDIsplay(false, {}, QStringLiteral(" 450  1200 3000 "),
                                                 QStringLiteral("3000"), 0),
              list("450 1200 3000"));
    EXPECT_TRUE(SetBottomRestraintLocationsDIsplay(false, {}, QStringLiteral("  "), QStringLiteral("3000"), 0)
                    .isEmpty());
}

TEST(RestraintRules, ShowingFromTheXAxisRecord)
{
    Member m;
    TRestraintData& r = m.comp.GetRestraintsXAxis();
    r.Top = QStringLiteral("SPN/2");
    r.BottomResLocatetAtTopResOnly = true;
    // Candidates run 600, 1500, 2400, 3300, so the stored 600 and 2400 become the ticks at index 1
    // and 3, and 2500 matches nothing.
    r.BottomAdditional = QStringLiteral("600 2400 2500");   // 2500 is no longer a candidate
    r.TopUsingPurlinBridging = true;
    r.TopPurlinBridgingRecord = {3, true, QStringLiteral("LYSAGHT")};
    r.BottomUsingPurlinBridging = true;
    r.BottomPurlinBridgingRecord = {0, false, QStringLiteral("SOMEONE")};
    r.G13X = 0.85;
    // The two equations share one string, split at "~": the part before it is for the X axis, the
    // part after it for the Y axis.
    m.comp.PutG13Equations(QStringLiteral("1,2000,0.8,4000,0.7~0.9"));
    m.comp.SettopRestraintSource(u'R');
    m.comp.SettopRestraintMark(QStringLiteral("RAFTER"));
    m.comp.SetbottomRestraintSource(u'M');
    m.comp.SetbottomRestraintMark(QStringLiteral("B2"));

    // The entries hold their own values, so changing r further down does not alter e.
    const RestraintEntries e = FromMember(m.comp);
    EXPECT_EQ(e.Top, QStringLiteral("SPN/2"));
    EXPECT_TRUE(e.Discrete);
    // "LYSAGHT" lowers 3 bridging to 2; an unknown maker shows the first
    EXPECT_TRUE(e.TopPurlin);
    EXPECT_EQ(e.TopBridging, 2);
    EXPECT_TRUE(e.TopLapped);
    EXPECT_EQ(e.BottomBridging, 1);
    EXPECT_EQ(e.BottomMaker, QStringLiteral("STRAMIT"));
    EXPECT_EQ(e.Candidates, list("0 600 1500 2400 3300 4200 5100 6000 6900 7500"));
    QList<bool> ticked(e.Candidates.size(), false);
    ticked[1] = ticked[3] = true;
    EXPECT_EQ(e.Ticked, ticked);
    // The stored locations show as ticks here, not as typed text as well.
    EXPECT_TRUE(e.BottomUnique.isEmpty());
    EXPECT_EQ(e.G13X, QStringLiteral("0.85"));
    EXPECT_TRUE(e.G13AsEquation);
    EXPECT_EQ(e.G13XEqn, QStringLiteral("1,2000,0.8,4000,0.7"));
    EXPECT_EQ(e.G13YEqn, QStringLiteral("0.9"));
    // Source 'R' means a model, shown as type 2 with the mark as its name; source 'M' means a
    // member mark, as for the bottom below.
    EXPECT_FALSE(e.TopFromMark);
    EXPECT_EQ(e.TopModelType, 2);
    EXPECT_EQ(e.TopModel, QStringLiteral("RAFTER"));
    EXPECT_TRUE(e.BottomFromMark);
    EXPECT_EQ(e.BottomMark, QStringLiteral("B2"));

    // "PURLIN" as the top location text shows as empty unique locations
    r.TopAdditional = QStringLiteral("PURLIN");
    // The spacings are still in the record, yet the text in TopAdditional decides that defined
    // spacings are not shown.
    const RestraintEntries p = FromMember(m.comp);
    EXPECT_FALSE(p.DefinedSpacings);
    EXPECT_TRUE(p.TopUnique.isEmpty());
}

// ApplyMakerRule changes both arguments in place: the bridging count may be lowered, and the flag
// is written either way.
TEST(RestraintRules, MakerRule)
{
    int n = 3;
    bool shown = false;
    ApplyMakerRule(QStringLiteral("LYSAGHT"), n, shown);
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(shown);
    n = 3;
    // The flag is still true from the first call, so the false expected next shows that it is
    // reset and not merely left alone.
    ApplyMakerRule(QStringLiteral("STRAMIT"), n, shown);
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(shown);
}

// One item is judged as a number, where "0" and "abc" both fail; a list with commas is judged as
// an equation and needs five items. Three items therefore get the long message, not the short one.
TEST(RestraintRules, G13Check)
{
    const QString first = QStringLiteral("The G13 for G13 X Axis is invalid.");
    const QString equation = QStringLiteral(
        "The equation string for G13 X Axis must be \"aa,bb,cc,dd,ee\" where aa = start value of G13, bb = up to "
        "span for start G13 to apply, cc = next value of G13, dd = span for next G13 to apply to, ee = final value "
        "for G13.");
    struct Case {
        const char* text;
        bool passes;
        QString message;
    };
    const Case cases[] = {{"0.85", true, {}},
                          {"0", false, first},
                          {"abc", false, first},
                          {"1,2000,0.8,4000,0.7", true, {}},
                          {"1,2000,0.8", false, equation}};
    for (const Case& c : cases) {
        // New for each case, so one case's message can't be counted in the next.
        ScriptedPrompts prompts;
        EXPECT_EQ(CheckG13(QString::fromLatin1(c.text), QStringLiteral("G13 X Axis")), c.passes) << c.text;
        EXPECT_EQ(prompts.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.text;
    }
}

TEST(RestraintRules, OkWritesBothRecordsWithTheColumnAxesExchanged)
{
    Member m;
    // Set before FromMember, because the entries are filled from the record at that moment.
    m.comp.GetRestraintsXAxis().BottomAdditional = QStringLiteral("600 2500");
    RestraintEntries e = FromMember(m.comp);
    e.XAxis = QStringLiteral("1200");
    e.YAxis = QStringLiteral("SPN/2");
    e.G13X = QStringLiteral("0.85");
    e.G13Y = QStringLiteral("1.20");
    e.BottomAtTop = true;   // the stored 2500 is no longer a candidate: dropped
    e.Spacings.LeftOffSet = 0.9;   // truncated
    e.Spacings.LeftEndSpacing = 599.5;   // rounded to the even neighbour
    e.TopMark = QStringLiteral("B7");
    ScriptedPrompts prompts;
    // Stops the test on a refusal, as the values compared below would then be the old ones.
    ASSERT_TRUE(Accept(e, m.comp));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    const TRestraintData& x = m.comp.GetRestraintsXAxis();
    const TRestraintData& y = m.comp.GetRestraintsYAxis();
    EXPECT_EQ(x.XRestAxis, QStringLiteral("1200"));
    EXPECT_EQ(x.YRestAxis, QStringLiteral("SPN/2"));
    EXPECT_EQ(y.XRestAxis, QStringLiteral("SPN/2"));
    EXPECT_EQ(y.YRestAxis, QStringLiteral("1200"));
    EXPECT_DOUBLE_EQ(x.G13X, 0.85);
    // The Y record holds the pair exchanged: the "1.20" typed for Y is its G13X and the 0.85 typed
    // for X is its G13Y.
    EXPECT_DOUBLE_EQ(y.G13X, 1.2);
    EXPECT_DOUBLE_EQ(y.G13Y, 0.85);
    EXPECT_EQ(x.TopLeftOffSet, 0);
    EXPECT_EQ(x.TopLeftEndSpacing, 600);
    EXPECT_EQ(y.TopLeftOffSet, 0);
    // Ticked locations are joined with a blank after each one, so the blank at the end belongs to
    // the stored form.
    EXPECT_EQ(x.BottomAdditional, QStringLiteral("600 "));
    EXPECT_EQ(y.BottomAdditional, QStringLiteral("600 "));
    EXPECT_TRUE(x.TopAdditional.isEmpty());
    EXPECT_EQ(m.comp.GettopRestraintSource(), u'M');
    EXPECT_EQ(m.comp.GettopRestraintMark(), QStringLiteral("B7"));
    EXPECT_TRUE(m.comp.GetDesignInfoChanged());

    // OK again with nothing changed flags nothing
    m.comp.PutDesignInfoChanged(false);
    // Feeds the stored values back through FromMember and Accept. The flag stays false only if
    // they return in the same form, including the rounded spacings and the blank after 600.
    ASSERT_TRUE(Accept(FromMember(m.comp), m.comp));
    EXPECT_FALSE(m.comp.GetDesignInfoChanged());
}

TEST(RestraintRules, RefusalsWriteNothing)
{
    // the five spacing tests are all made
    {
        Member m;
        const TBeamDetails before = m.comp.GetBeamDataRecord();
        RestraintEntries e = FromMember(m.comp);
        // Four of the five values are refused. The left end spacing of 0 passes while the internal
        // spacing of 0 does not, and the messages come in the order of the tests, not of the
        // fields.
        e.Spacings = {-1, 0, 0, -5, -2};
        ScriptedPrompts prompts;
        EXPECT_FALSE(Accept(e, m.comp));
        EXPECT_EQ(prompts.texts(),
                  (QStringList{
                      QStringLiteral("The top left offset distance is invalid or returns a zero or negative result."),
                      QStringLiteral("The top right offset distance is invalid or returns a zero or negative result."),
                      QStringLiteral(
                          "The top right end spacing distance is invalid or returns a zero or negative result."),
                      QStringLiteral(
                          "The top internal spacing distance is invalid or returns a zero or negative result.")}));
        EXPECT_TRUE(m.comp.GetBeamDataRecord() == before);
        EXPECT_FALSE(m.comp.GetDesignInfoChanged());
    }
    // a refused restraint text
    {
        Member m;
        const TBeamDetails before = m.comp.GetBeamDataRecord();
        RestraintEntries e = FromMember(m.comp);
        e.Top = QStringLiteral("-600");
        // A second edit beside the refused one. It must not reach the record either, so the checks
        // have to be finished before the first write.
        e.XAxis = QStringLiteral("900");
        ScriptedPrompts prompts;
        EXPECT_FALSE(Accept(e, m.comp));
        EXPECT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(m.comp.GetBeamDataRecord() == before);
    }
    // G13 as one value in the equation edits passes; three items do not
    {
        Member m;
        const TBeamDetails before = m.comp.GetBeamDataRecord();
        RestraintEntries e = FromMember(m.comp);
        e.G13AsEquation = true;
        // A single value is accepted in an equation edit, so the one message expected below must
        // name the Y axis.
        e.G13XEqn = QStringLiteral("0.9");
        e.G13YEqn = QStringLiteral("1,2000,0.8");
        ScriptedPrompts prompts;
        EXPECT_FALSE(Accept(e, m.comp));
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(prompts.texts().first().startsWith(QStringLiteral("The equation string for G13 Y Axis")));
        EXPECT_TRUE(m.comp.GetBeamDataRecord() == before);
        // The same entries are put right and accepted, which shows that a refusal leaves them
        // usable. The two texts are then stored joined by "~", X first.
        e.G13YEqn = QStringLiteral("1,2000,0.8,4000,0.7");
        ASSERT_TRUE(Accept(e, m.comp));
        EXPECT_EQ(m.comp.GetG13EquationsStr(), QStringLiteral("0.9~1,2000,0.8,4000,0.7"));
    }
}
