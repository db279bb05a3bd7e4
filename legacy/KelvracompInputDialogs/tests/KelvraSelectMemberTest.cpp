/*
 * Runs CheckMaterialData on members prepared in code and compares three results: the verdict, the
 * exact list of messages and the limit state flag. Nearly all timber and steel cases start from a
 * member that passes and spoil one thing, so a failing case points to one rule and its place in
 * the order. The helper check() makes the call with messages on and hands back what was shown
 * during that call alone. Section data come from the data folder of the source tree, except where
 * one test writes an altered timber table to a temporary folder. The last test covers the small
 * rules for bearing text, steel cost and web stiffeners.
 */
#include "legacy/KelvracompInputDialogs/KelvraSelectMember.h"

#include "model/materials/KelvraCompSteel.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace KelvracompInputDialogs;

namespace {

// The closing slash belongs to the value, because file names are appended to it directly. The
// macro must expand to a string literal, since it is joined to "/data/" by literal concatenation.
const QString kDataBase = QStringLiteral(LUMORA_SOURCE_DIR "/data/");

// The timber baseline. Together with the bearing "35 70" it has to pass every check, or each case
// built on it would show an extra message or stop at a different one.
void sawn(TKelvracompData& m)
{
    m.Putmat(QLatin1Char('T'));
    TTimberRecord& t = m.GetTimberRecord();
    t.Timber = QStringLiteral("Radiata Pine");
    t.Grade = QStringLiteral("MGP10");
    t.Depth = 140;
    t.Width = 45;
    t.NumberOf = 1;
}

// One change to a passing member and the outcome expected from it. The bearing is held apart from
// the change because CheckMaterialData takes it as an argument and does not get it through the
// member setters used here.
struct Case {
    const char* name;
    std::function<void(TKelvracompData&)> change;
    QString bearing;
    QString message;   // empty: passes
};

// limitState goes both ways: the caller sets the design method wished for, and the call may change
// it. ok is overwritten with the verdict on each call, so a value from an earlier call does not
// linger.
QStringList check(TKelvracompData& m, QChar material, const QString& bearing, bool& ok, bool& limitState,
                  const QString& folder = kDataBase)
{
    // Has to exist before the call so that it receives the messages. Being local, it starts empty
    // each time, and its texts are returned before it is destroyed.
    ScriptedPrompts prompts;
    ok = CheckMaterialData(true, false, material, m, bearing, folder, limitState);
    return prompts.texts();
}

} // namespace

// Pins the order of the timber checks as well as their wording. A member with two things missing
// gives just the first message, so moving a check changes what the user is told first.
TEST(CheckMaterialData, TimberFailuresComeOneAtATimeInTheirOrder)
{
    const QString bear = QStringLiteral("35 70");
    const std::vector<Case> cases = {
        {"complete", [](TKelvracompData&) {}, bear, {}},
        {"no species", [](TKelvracompData& m) { m.GetTimberRecord().Timber = QStringLiteral("   "); }, bear,
         QStringLiteral("No timber has been selected.")},
        {"unknown species", [](TKelvracompData& m) { m.GetTimberRecord().Timber = QStringLiteral("Balsa"); }, bear,
         QStringLiteral("The selected timber can not be found in the timber database.")},
        {"no grade, no depth: grade first",
         [](TKelvracompData& m) {
             // Grade and depth are both missing here, yet one message is expected, the one for the
             // grade.
             m.GetTimberRecord().Grade = QStringLiteral(" ");
             m.GetTimberRecord().Depth = 0;
         },
         bear, QStringLiteral("No grade for Radiata Pine has been selected.")},
        {"no depth", [](TKelvracompData& m) { m.GetTimberRecord().Depth = 0; }, bear,
         QStringLiteral("No depth for Radiata Pine has been selected.")},
        {"no width", [](TKelvracompData& m) { m.GetTimberRecord().Width = 0; }, bear,
         QStringLiteral("No width for Radiata Pine has been selected.")},
        {"no bearing", [](TKelvracompData&) {}, QStringLiteral("  "),
         QStringLiteral("No bearing lengths have been selected.")},
        {"five pieces", [](TKelvracompData& m) { m.GetTimberRecord().NumberOf = 5; }, bear,
         QStringLiteral("The number of sections for Radiata Pine is outside the allowable range of 1 to 4.")},
        {"no pieces", [](TKelvracompData& m) { m.GetTimberRecord().NumberOf = 0; }, bear,
         QStringLiteral("The number of sections for Radiata Pine is outside the allowable range of 1 to 4.")},
        {"round pole needs no bearing",
         [](TKelvracompData& m) {
             // For a pole, Depth holds the minimum diameter and Width the maximum, as the two
             // cases with a zero show. Equal diameters of 200 and 200 pass, and so does an empty
             // bearing.
             TTimberRecord& t = m.GetTimberRecord();
             t.Timber = QStringLiteral("Hardwood Pole");
             t.Grade = QStringLiteral("F17");
             t.Depth = 200;
             t.Width = 200;
         },
         QString(), {}},
        {"pole narrower at the top than at the bottom",
         [](TKelvracompData& m) {
             TTimberRecord& t = m.GetTimberRecord();
             t.Timber = QStringLiteral("Hardwood Pole");
             t.Grade = QStringLiteral("F17");
             t.Depth = 200;
             // One less than the minimum of 200 is already refused, while 200 against 200 passes
             // above, so the limit lies exactly at equality.
             t.Width = 199;
         },
         QString(), QStringLiteral("The maximium diameter is less than the minimium diameter.")},
        {"pole without minimum",
         [](TKelvracompData& m) {
             // Grade keeps MGP10 from sawn(), and the missing diameter is still the one thing
             // told.
             TTimberRecord& t = m.GetTimberRecord();
             t.Timber = QStringLiteral("Hardwood Pole");
             t.Depth = 0;
         },
         QString(), QStringLiteral("No minimium diameter for Hardwood Pole has been selected.")},
        {"pole without maximum",
         [](TKelvracompData& m) {
             TTimberRecord& t = m.GetTimberRecord();
             t.Timber = QStringLiteral("Hardwood Pole");
             t.Width = 0;
         },
         QString(), QStringLiteral("No maximium diameter for Hardwood Pole has been selected.")},
        {"I-joist without a code",
         [](TKelvracompData& m) {
             // An I-joist keeps its size code in Grade, so clearing Grade is told as a missing
             // size code and not as a missing grade.
             m.GetTimberRecord().Timber = QStringLiteral("I-Joist");
             m.GetTimberRecord().Grade.clear();
         },
         bear, QStringLiteral("No size code for I-Joist has been selected.")},
    };
    // Each case gets its own member, so a change made for one case can't reach the next.
    for (const Case& c : cases) {
        TKelvracompData m;
        sawn(m);
        c.change(m);
        bool ok = false;
        // Starts in limit state and must still be there afterwards: none of these cases may switch
        // the design method.
        bool ls = true;
        const QStringList texts = check(m, QLatin1Char('T'), c.bearing, ok, ls);
        // An empty message stands for two expectations, a true verdict and no prompt. "complete"
        // expects true and an empty list, "no depth" expects false and a list of one.
        EXPECT_EQ(ok, c.message.isEmpty()) << c.name;
        EXPECT_EQ(texts, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
        EXPECT_TRUE(ls) << c.name;
    }
}

// Uses the zero depth that gives a message in the table above. With the first argument false the
// verdict stays false, but nothing is shown.
TEST(CheckMaterialData, NoMessagesAreShownWhenNotAsked)
{
    TKelvracompData m;
    sawn(m);
    m.GetTimberRecord().Depth = 0;
    // Set up here because check() fixes the message argument to true.
    ScriptedPrompts prompts;
    bool ls = false;
    EXPECT_FALSE(CheckMaterialData(false, false, QLatin1Char('T'), m, QStringLiteral("35 70"), kDataBase, ls));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// The same member goes through three calls: one that switches to limit state, one that finds
// nothing to switch, and one on an altered table where switching does not help. The first two
// share ls, so the second starts from the method the first one left.
TEST(CheckMaterialData, AManufacturedSectionWithoutAllowablesSwitchesTheMethodOnce)
{
    // The shipped I-joist has allowable moments and shears for limit state
    // only: designed in permissible stress it switches, and passes.
    TKelvracompData m;
    sawn(m);
    m.GetTimberRecord().Timber = QStringLiteral("I-Joist");
    m.GetTimberRecord().Grade = QStringLiteral("240x45");
    bool ok = false;
    bool ls = false;
    // The bearing is empty and the verdict is still true, so an I-joist passes without bearing
    // lengths.
    QStringList texts = check(m, QLatin1Char('T'), QString(), ok, ls);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(ls);
    EXPECT_EQ(texts, QStringList{QStringLiteral("There are no allowable Moments or Shears for the current section.\n"
                                                "Now trying to design the member using Limit State")});
    // Already in limit state: nothing to switch.
    texts = check(m, QLatin1Char('T'), QString(), ok, ls);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(ls);
    EXPECT_TRUE(texts.isEmpty());

    // A data base whose I-joist has no allowables in either method fails
    // after the one switch, and the later checks still run.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile source(kDataBase + QStringLiteral("TimbProp.dta"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character and back, so the parts of the table that are not
    // replaced are written out unchanged.
    QString text = QString::fromLatin1(source.readAll());
    // The opening bracket in the search text keeps this from matching the "[LS I-Joist ..."
    // heading.
    const int ws = text.indexOf(QStringLiteral("[I-Joist Ingrade Properties]"));
    const int lsAt = text.indexOf(QStringLiteral("[LS I-Joist Ingrade Properties]"));
    // Finds the next heading at the start of a line, which is where the limit state section ends.
    const int after = text.indexOf(QStringLiteral("\n["), lsAt + 1);
    // The cutting below relies on this order: the permissible stress section, then the limit state
    // one, then at least one more. A heading not found gives -1 and stops the test here.
    ASSERT_TRUE(ws > 0 && lsAt > ws && after > lsAt);
    // section() from field 1 drops the first line, the heading, and keeps the rows under it.
    const QString wsBody = text.mid(ws, lsAt - ws).section(QLatin1Char('\n'), 1);
    // Puts the permissible stress rows, which have no allowables for this joist, under the limit
    // state heading, so neither method can succeed.
    text = text.left(lsAt) + QStringLiteral("[LS I-Joist Ingrade Properties]\n") + wsBody.trimmed()
           + QStringLiteral("\n") + text.mid(after);
    QFile fixture(dir.path() + QStringLiteral("/TimbProp.dta"));
    ASSERT_TRUE(fixture.open(QIODevice::WriteOnly));
    fixture.write(text.toLatin1());
    // Closing writes out what is still buffered, before check() opens the table by its path.
    fixture.close();
    // Six pieces break the 1 to 4 rule. That message can appear only if the checks go on after the
    // allowables have failed.
    m.GetTimberRecord().NumberOf = 6;
    ls = true;
    texts = check(m, QLatin1Char('T'), QString(), ok, ls, dir.path() + QLatin1Char('/'));
    EXPECT_FALSE(ok);
    // The method stays at permissible stress after the failure; it is not switched back.
    EXPECT_FALSE(ls);
    EXPECT_EQ(texts, (QStringList{
                         QStringLiteral("There are no allowable Moments or Shears for the current section.\n"
                                        "Now trying to design the member using Permissible Stress"),
                         QStringLiteral("No allowable Moments or Shears exist for the current section."),
                         QStringLiteral("The number of sections for I-Joist is outside the allowable range of 1 to 4."),
                     }));
}

// The steel counterpart of the timber table: section, size, grade and number are spoiled one after
// the other, each giving one message.
TEST(CheckMaterialData, SteelFailuresComeInTheirOrder)
{
    QStringList sizes;
    KelvraCompSteel::GetSteelSectionSizes(kDataBase, QStringLiteral("Universal Beams"), sizes);
    // sizes.first() below needs a list that is not empty. Taking the first size from the table
    // spares the test from naming one.
    ASSERT_FALSE(sizes.isEmpty());
    const auto steel = [&](TKelvracompData& m) {
        m.Putmat(QLatin1Char('S'));
        TSteelRecord& s = m.GetSteelRecord();
        s.SectionName = QStringLiteral("Universal Beams");
        s.SectSize = sizes.first();
        s.SectGrade = QStringLiteral("300PLUS");
        s.NumberOf = 1;
    };
    // The bearing is left empty in every case, and the loop passes an empty text for it anyway.
    // With "Rails" the size still belongs to Universal Beams, but just the unknown section is
    // told.
    const std::vector<Case> cases = {
        {"complete", [](TKelvracompData&) {}, {}, {}},
        {"no section", [](TKelvracompData& m) { m.GetSteelRecord().SectionName.clear(); }, {},
         QStringLiteral("No Steel Section has been selected.")},
        {"unknown section", [](TKelvracompData& m) { m.GetSteelRecord().SectionName = QStringLiteral("Rails"); }, {},
         QStringLiteral("The selected steel section can not be found in the steel database.")},
        {"no size", [](TKelvracompData& m) { m.GetSteelRecord().SectSize = QStringLiteral(" "); }, {},
         QStringLiteral("No size for Universal Beams has been selected.")},
        {"unknown size", [](TKelvracompData& m) { m.GetSteelRecord().SectSize = QStringLiteral("999UB999"); }, {},
         QStringLiteral("The selected steel size can not be found in the steel database.")},
        {"no grade", [](TKelvracompData& m) { m.GetSteelRecord().SectGrade.clear(); }, {},
         QStringLiteral("No grade for Universal Beams has been selected.")},
        {"five sections", [](TKelvracompData& m) { m.GetSteelRecord().NumberOf = 5; }, {},
         QStringLiteral("The number of sections for Universal Beams is outside the allowable range of 1 to 4.")},
    };
    for (const Case& c : cases) {
        TKelvracompData m;
        steel(m);
        c.change(m);
        bool ok = false;
        bool ls = true;
        const QStringList texts = check(m, QLatin1Char('S'), QString(), ok, ls);
        EXPECT_EQ(ok, c.message.isEmpty()) << c.name;
        EXPECT_EQ(texts, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
    }
}

// The factor list is a text of words separated by blanks. Its first and thirteenth words decide
// whether spacing and crossing members are examined at all.
TEST(CheckMaterialData, DynamicsAreLookedAtOnlyWithWordOneOrThirteenSet)
{
    // The words in between are all 1, which must not start the dynamics checks: the member has no
    // spacing and still passes.
    const QString off = QStringLiteral("0 1 1 1 1 1 1 1 1 1 1 1 0");
    TKelvracompData m;
    sawn(m);
    m.PutNaturalFrequencyFactors(off);
    bool ok = false;
    bool ls = true;
    EXPECT_TRUE(check(m, QLatin1Char('T'), QStringLiteral("35 70"), ok, ls).isEmpty());
    EXPECT_TRUE(ok);
    // Each of the two words is set alone, and each must start the same series of checks on a new
    // member.
    for (const QString& on : {QStringLiteral("1 0 0 0 0 0 0 0 0 0 0 0 0"), QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 1")}) {
        TKelvracompData d;
        sawn(d);
        d.PutNaturalFrequencyFactors(on);
        const QString bearing = QStringLiteral("35 70");
        EXPECT_EQ(check(d, QLatin1Char('T'), bearing, ok, ls),
                  QStringList{QStringLiteral(
                      "No member spacing has been entered. This is required when checking dynamics.")});
        // From here each step supplies the value just asked for, and the next message names the
        // following one. The order is member spacing, then crossing depth, width, spacing,
        // location and grade.
        d.PutSpacing(450);
        EXPECT_EQ(check(d, QLatin1Char('T'), bearing, ok, ls),
                  QStringList{QStringLiteral("No crossing member depth has been set.")});
        d.PutCrossDepth(19);
        EXPECT_EQ(check(d, QLatin1Char('T'), bearing, ok, ls),
                  QStringList{QStringLiteral("No crossing member width has been set.")});
        d.PutCrossWidth(450);
        EXPECT_EQ(check(d, QLatin1Char('T'), bearing, ok, ls),
                  QStringList{QStringLiteral("No crossing member spacing has been set.")});
        d.PutCrossSpacing(450);
        // 4 lies just above the range and is refused; 3, its upper end, is accepted in the next
        // step.
        d.PutCrossLocation(4);
        EXPECT_EQ(check(d, QLatin1Char('T'), bearing, ok, ls),
                  QStringList{QStringLiteral("The crossing member location is outside the allowable range of 1,2 or 3")});
        d.PutCrossLocation(3);
        // A grade that is present but not recognised gets the same message as a missing one.
        d.PutCrossGrade(QStringLiteral("soft"));
        EXPECT_EQ(check(d, QLatin1Char('T'), bearing, ok, ls),
                  QStringList{QStringLiteral("No crossing member grade has been set.")});
        EXPECT_FALSE(ok);
        d.PutCrossGrade(QStringLiteral("F8"));
        EXPECT_TRUE(check(d, QLatin1Char('T'), bearing, ok, ls).isEmpty());
        EXPECT_TRUE(ok);
    }
}

// Concrete and an unknown material letter both fail, but the failure does not end the call: the
// dynamics checks still add their message.
TEST(CheckMaterialData, OtherMaterialsFailAndStillRunTheDynamicsChecks)
{
    TKelvracompData m;
    // A list of one word is enough, since the first word alone turns the checks on.
    m.PutNaturalFrequencyFactors(QStringLiteral("1"));
    bool ok = true;
    bool ls = true;
    EXPECT_EQ(check(m, QLatin1Char('C'), QString(), ok, ls),
              (QStringList{QStringLiteral("Unable to design concrete at this stage"),
                           QStringLiteral("No member spacing has been entered. This is required when checking dynamics.")}));
    EXPECT_FALSE(ok);
    // An empty list turns the dynamics checks off, which leaves the material message alone.
    m.PutNaturalFrequencyFactors(QString());
    EXPECT_EQ(check(m, QLatin1Char('X'), QString(), ok, ls),
              QStringList{QStringLiteral("No material has been selected")});
    EXPECT_FALSE(ok);
}

TEST(SelectMemberRules, BearingRepairAndCostLabel)
{
    bool repaired = false;
    BearingLengths b = bearingLengthsOf(QStringLiteral("50 100"), repaired);
    EXPECT_FALSE(repaired);
    EXPECT_EQ(b.external, 50);
    EXPECT_EQ(b.internal, 100);
    // One missing or zero length replaces both: "50 0" loses its 50 too and becomes "35 70".
    for (const QString& bad : {QStringLiteral("0 0"), QStringLiteral("50 0"), QString(), QStringLiteral("0 90")}) {
        b = bearingLengthsOf(bad, repaired);
        EXPECT_TRUE(repaired) << bad.toStdString();
        EXPECT_EQ(bearingText(b.external, b.internal), QStringLiteral("35 70"));
    }
    // 85.40 $/m, two sections, spans 4200 + 3600.4 (rounded to 3600) + -600
    // (a cantilever counts as entered): 7200 mm → 85.4 x 2 x 7.2 = 1229.76
    EXPECT_EQ(steelCostLabel(85.40, 2, QStringLiteral("4200 3600.4 -600")),
              QStringLiteral("Section costs approx. $1229.76"));
    // A rate of zero, or no spans, gives an empty label and not a cost of $0.00.
    EXPECT_EQ(steelCostLabel(0.0, 2, QStringLiteral("4200")), QString());
    EXPECT_EQ(steelCostLabel(85.40, 1, QString()), QString());
    // The ends of the accepted range, 1 and 3, and the values just outside it, 0 and 4.
    EXPECT_TRUE(takesWebStiffeners(1));
    EXPECT_TRUE(takesWebStiffeners(3));
    EXPECT_FALSE(takesWebStiffeners(0));
    EXPECT_FALSE(takesWebStiffeners(4));
}
