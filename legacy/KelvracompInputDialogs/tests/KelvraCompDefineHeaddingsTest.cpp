/*
 * Checks the stored load headings and the load combination rows that are filled from them. A
 * heading lives in an ini file as a key under [Headings] plus a section of its own with its
 * values; saving validates the values first, and reading puts defaults in place of what is absent.
 * SetLoadCase carries such a heading into a row. The rows are opened from a member, checked for
 * repeated headings and stored back, with a flag choosing user-defined or reaction combinations.
 * Rows are indexed from 0, while the cases in the member and in the messages count from 1.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompDefineHeaddings.h"
#include "legacy/KelvracompInputDialogs/Kelvracomploadheadings.h"

#include "model/member/TKelvracompData.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;

namespace {

// Each test gets a new temporary folder, so the headings file does not exist until the test
// creates it. The folder is removed together with the fixture.
class HeadingsFile : public ::testing::Test {
protected:
    QString file() const { return dir.path() + QStringLiteral("/LoadHeadings.DTA"); }
    // Gives a null text when the file cannot be opened, so a search in it fails instead of
    // stopping the test.
    QString raw() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(HeadingsFile, AMissingFileGivesNoNamesAndTheDefaults)
{
    EXPECT_TRUE(LoadHeadingNames(file()).isEmpty());
    // A heading that is not stored is no error: the values come back as the defaults.
    const LoadHeadingValues v = ReadLoadHeading(file(), QStringLiteral("Wind"));
    EXPECT_EQ(v.WSDL, QStringLiteral("1"));
    EXPECT_EQ(v.LSStrengthDL, QStringLiteral("1.25"));
    EXPECT_EQ(v.LSStrengthLL, QStringLiteral("1.5"));
    EXPECT_EQ(v.Limit, QStringLiteral("9"));
    EXPECT_EQ(v.Ratio, 360);
    EXPECT_EQ(v.CantLimit, QStringLiteral("9"));
    EXPECT_EQ(v.K1PS, QStringLiteral("1.0"));
    EXPECT_EQ(v.K1LS, QStringLiteral("0.57"));
    EXPECT_TRUE(v.ApplyLoadsToOther);
}

TEST_F(HeadingsFile, ASavedHeadingIsAnIniKeyWithAnEmptyValueAndASectionOfItsValues)
{
    LoadHeadingValues v;
    v.WSLL = QStringLiteral("0.7");
    v.Limit = QStringLiteral("12.5");
    // Written as a whole number, so 359.6 becomes 360.
    v.Ratio = 359.6;
    v.ApplyLoadsToOther = false;
    ScriptedPrompts prompts;
    ASSERT_TRUE(SaveLoadHeading(file(), QStringLiteral("Roof Live"), v));
    v.Ratio = 250.5;   // halves go to the even neighbour
    ASSERT_TRUE(SaveLoadHeading(file(), QStringLiteral("Wind"), v));
    v.Ratio = 251.5;
    ASSERT_TRUE(SaveLoadHeading(file(), QStringLiteral("Snow"), v));
    EXPECT_TRUE(prompts.texts().isEmpty());

    // read back by an independent ini reader
    QSettings ini(file(), QSettings::IniFormat);
    // A missing key would also read as an empty text; the contains() on the next line is what
    // proves that a heading's key is there.
    EXPECT_EQ(ini.value(QStringLiteral("Headings/Roof Live")).toString(), QString());
    EXPECT_TRUE(ini.contains(QStringLiteral("Headings/Wind")));
    EXPECT_EQ(ini.value(QStringLiteral("Roof Live/WSLL")).toString(), QStringLiteral("0.7"));
    EXPECT_EQ(ini.value(QStringLiteral("Roof Live/Limit")).toString(), QStringLiteral("12.5"));
    EXPECT_EQ(ini.value(QStringLiteral("Roof Live/Ratio")).toString(), QStringLiteral("360"));
    EXPECT_EQ(ini.value(QStringLiteral("Wind/Ratio")).toString(), QStringLiteral("250"));
    EXPECT_EQ(ini.value(QStringLiteral("Snow/Ratio")).toString(), QStringLiteral("252"));
    EXPECT_EQ(ini.value(QStringLiteral("Roof Live/ApplyLoadsToOther")).toString(), QStringLiteral("0"));
    // This key has a blank in it, unlike the field name CantLimit, and is looked for in the raw
    // text of the file.
    EXPECT_TRUE(raw().contains(QStringLiteral("Cant Limit=9")));

    // The names come back in the order they were saved, not sorted: Snow stays after Wind.
    EXPECT_EQ(LoadHeadingNames(file()), (QStringList{QStringLiteral("Roof Live"), QStringLiteral("Wind"),
                                                     QStringLiteral("Snow")}));
    const LoadHeadingValues back = ReadLoadHeading(file(), QStringLiteral("Roof Live"));
    EXPECT_EQ(back.WSLL, QStringLiteral("0.7"));
    // The rounding is permanent: 359.6 went in and 360 comes out.
    EXPECT_EQ(back.Ratio, 360);
    EXPECT_FALSE(back.ApplyLoadsToOther);
}

TEST_F(HeadingsFile, EveryValueMustBeAboveNothingInTheOrderOfTheChecks)
{
    const QString f = QStringLiteral("An invalid load combination factor for ");
    // The shared start of the six messages about load factors.
    const struct {
        QString LoadHeadingValues::*field;
        QString message;
    } cases[] = {
        {&LoadHeadingValues::WSDL, f + QStringLiteral("Working Stress, DL has been entered")},
        {&LoadHeadingValues::WSLL, f + QStringLiteral("Working Stress, LL has been entered")},
        {&LoadHeadingValues::LSStrengthDL, f + QStringLiteral("Limit State Strength, DL has been entered")},
        {&LoadHeadingValues::LSStrengthLL, f + QStringLiteral("Limit State Strength, LL has been entered")},
        {&LoadHeadingValues::LSServiceDL, f + QStringLiteral("Limit State Serviceability, DL has been entered")},
        {&LoadHeadingValues::LSServiceLL, f + QStringLiteral("Limit State Serviceability, LL has been entered")},
        {&LoadHeadingValues::Limit, QStringLiteral("An invalid deflection limit has been entered")},
        {&LoadHeadingValues::CantLimit, QStringLiteral("An invalid deflection limit for cantilevers has been entered")},
        {&LoadHeadingValues::K1PS, QStringLiteral("An invalid working stress K1 has been entered")},
        {&LoadHeadingValues::K1LS, QStringLiteral("An invalid limit state K1 has been entered")},
    };
    // One field at a time is set to 0. K1LS, the last in the table, is set to -1 as well, so a
    // single message proves that the checks stop at the first failure and follow the table's
    // order.
    for (const auto& c : cases) {
        LoadHeadingValues v;
        v.*c.field = QStringLiteral("0");
        // In the last case K1LS is itself the field under test, and its 0 is replaced by -1, so a
        // negative value is tried too.
        v.K1LS = c.field == &LoadHeadingValues::K1LS ? QStringLiteral("-1") : v.K1LS;   // a later failure too
        ScriptedPrompts prompts;
        EXPECT_FALSE(SaveLoadHeading(file(), QStringLiteral("Dead"), v));
        EXPECT_EQ(prompts.texts(), QStringList{c.message});
    }
    LoadHeadingValues v;
    // The ratio is a number, not a text, so it does not fit the table of text fields and is tried
    // separately.
    v.Ratio = 0;
    ScriptedPrompts prompts;
    EXPECT_FALSE(SaveLoadHeading(file(), QStringLiteral("Dead"), v));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("An invalid deflection ratio has been entered")});
    EXPECT_FALSE(QFile::exists(file()));
    // a blank heading saves nothing and succeeds
    EXPECT_TRUE(SaveLoadHeading(file(), QStringLiteral("   "), v));
    // v still has the ratio 0 that was refused above, so a blank heading is dealt with before the
    // values are checked.
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(HeadingsFile, ANameTheFileCannotKeepIsRefused)
{
    // In an ini file = ends the key and brackets enclose a section name, so a heading holding one
    // of them could not be read back as it was written.
    for (const QString& name : {QStringLiteral("DL=LL"), QStringLiteral("[Wind"), QStringLiteral("Snow]")}) {
        ScriptedPrompts prompts;
        EXPECT_FALSE(SaveLoadHeading(file(), name, LoadHeadingValues{}));
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("A heading may not hold =, [ or ].")});
    }
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(HeadingsFile, DeletingTakesTheHeadingAndItsSectionAway)
{
    ASSERT_TRUE(SaveLoadHeading(file(), QStringLiteral("Wind"), LoadHeadingValues{}));
    ASSERT_TRUE(SaveLoadHeading(file(), QStringLiteral("Snow"), LoadHeadingValues{}));
    DeleteLoadHeading(file(), QStringLiteral("Wind"));
    EXPECT_EQ(LoadHeadingNames(file()), QStringList{QStringLiteral("Snow")});
    // LoadHeadingNames shows just the names, so the section's removal is checked with a separate
    // ini reader.
    QSettings ini(file(), QSettings::IniFormat);
    EXPECT_FALSE(ini.childGroups().contains(QStringLiteral("Wind")));
    DeleteLoadHeading(file(), QStringLiteral("Snow"));
    // Deleting the last heading leaves an empty list, the same result as for a missing file.
    EXPECT_TRUE(LoadHeadingNames(file()).isEmpty());
}

TEST(K1Durations, TheSevenDurationsAndTheirValues)
{
    EXPECT_EQ(k1DurationTexts().size(), 7);
    double ps = 0;
    double ls = 0;
    // The pair comes back through the two references: the working stress factor first, then the
    // limit state one.
    ASSERT_TRUE(k1OfDuration(QStringLiteral("Wind gust"), ps, ls));
    EXPECT_DOUBLE_EQ(ps, 1.75);
    EXPECT_DOUBLE_EQ(ls, 1.15);
    ASSERT_TRUE(k1OfDuration(QStringLiteral("Long Term, 5 months"), ps, ls));
    EXPECT_DOUBLE_EQ(ps, 1.4);
    EXPECT_DOUBLE_EQ(ls, 0.8);
    // False means that there is no fixed pair of values for this text.
    EXPECT_FALSE(k1OfDuration(QStringLiteral("User Defined"), ps, ls));
}

TEST(LoadCombinationRows, DuplicateHeadingsFailAtTheFirstRowNamingEveryOther)
{
    // Index 2 is case 3, index 6 case 7 and index 9 case 10, the numbers used in the message.
    LoadCaseRows rows;
    rows[0].heading = QStringLiteral("DL");
    rows[2].heading = QStringLiteral("Wind");
    rows[6].heading = QStringLiteral("Wind");
    rows[9].heading = QStringLiteral("Wind");
    rows[11].heading = QStringLiteral("wind");   // case matters
    EXPECT_EQ(CheckHeading(rows, 1), QString());
    EXPECT_EQ(CheckHeading(rows, 2), QString());   // empty headings never fail
    EXPECT_EQ(CheckHeading(rows, 3), QStringLiteral("The heading for case 3 is the same as the heading for case 7, "
                                                    "case 10.\nChange these headings so each heading is unique."));
    // "wind" in case 12 is not a repeat of "Wind".
    EXPECT_EQ(CheckHeading(rows, 12), QString());
    ScriptedPrompts prompts;
    EXPECT_FALSE(checkHeadings(rows));
    // Cases 7 and 10 would fail as well, but the check ends at case 3 with one message that names
    // them both.
    EXPECT_EQ(prompts.texts(), QStringList{CheckHeading(rows, 3)});
    // With two of the three gone, the one "Wind" left is unique.
    rows[6].heading.clear();
    rows[9].heading.clear();
    EXPECT_TRUE(checkHeadings(rows));
}

TEST(LoadCombinationRows, KOneIsShownAtItsFloorsAndWrittenBackAsShown)
{
    TKelvracompData m;
    // The flag true selects the limit state K1, with a floor of 0.57, and false the working stress
    // K1, with a floor of 1.0. Both values of case 2 lie below their floors; those of case 3 lie
    // above and are shown unchanged.
    m.PutUserDefinedK1Val(2, true, 0.3);
    m.PutUserDefinedK1Val(2, false, 0.5);
    m.PutUserDefinedK1Val(3, true, 0.8);
    m.PutUserDefinedK1Val(3, false, 1.4);
    m.PutUserDefinedLoadCombHeading(2, QStringLiteral("Wind"));
    m.PutUserDefinedLoadModFactors(2, 2, 2, 1.5);
    LoadCaseRows rows = loadHeadingsOpening(m, true);
    EXPECT_DOUBLE_EQ(rows[1].k1LS, 0.57);
    EXPECT_DOUBLE_EQ(rows[1].k1PS, 1.0);
    EXPECT_DOUBLE_EQ(rows[2].k1LS, 0.8);
    EXPECT_DOUBLE_EQ(rows[2].k1PS, 1.4);
    EXPECT_EQ(rows[1].heading, QStringLiteral("Wind"));
    // The member's factor indexes count from 1 and the row's from 0, so 2, 2 there is [1][1] here.
    EXPECT_DOUBLE_EQ(rows[1].factors[1][1], 1.5);
    rows[0].apply = false;   // case 1 always applies
    loadHeadingsStore(m, true, rows);
    // Opening and storing is enough to change the member: the 0.3 set above is now 0.57, though
    // nobody edited the value.
    EXPECT_DOUBLE_EQ(m.GetUserDefinedK1Val(2, true), 0.57);
    EXPECT_DOUBLE_EQ(m.GetUserDefinedK1Val(2, false), 1.0);
    EXPECT_TRUE(m.GetUserDefinedApplyLoadsToOtherMembers(1));
    EXPECT_EQ(m.GetUserDefinedLoadCombHeading(2, false), QStringLiteral("Wind"));
}

TEST(LoadCombinationRows, ReactionModeShowsCasesOneToFourteenInRowsTwoToFifteen)
{
    TKelvracompData m;
    // Case 1 gets different headings in the two sets, so it can be seen which set each row was
    // filled from.
    m.PutUserDefinedLoadCombHeading(1, QStringLiteral("DL"));
    m.PutReactionsLoadCombHeading(1, QStringLiteral("R-DL"));
    m.PutReactionsLoadCombHeading(2, QString());
    m.PutReactionsDeflectionLimit(2, 14.0);
    m.PutReactionsLoadModFactors(2, 2, 1, 0.9);
    LoadCaseRows rows = loadHeadingsOpening(m, false);
    // Row 0 shows the user-defined case 1. Reaction case n therefore sits at index n, with case 1
    // in rows[1] and case 2 in rows[2].
    EXPECT_EQ(rows[0].heading, QStringLiteral("DL"));
    EXPECT_EQ(rows[1].heading, QStringLiteral("R-DL"));
    EXPECT_TRUE(reactionRowShown(rows[1]));
    EXPECT_FALSE(reactionRowShown(rows[2]));   // reaction case 2: hidden
    // The row is hidden because its heading is empty, but its values are loaded all the same.
    // Without them the store would overwrite the member's case 2 with something else.
    EXPECT_DOUBLE_EQ(rows[2].limit, 14.0);
    rows[2].ratio = 480;
    loadHeadingsStore(m, false, rows);   // the hidden row is written back all the same
    EXPECT_DOUBLE_EQ(m.GetReactionsDeflectionRatio(2, QString(), QString()), 480);
    EXPECT_DOUBLE_EQ(m.GetReactionsLoadModFactors(2, 2, 1), 0.9);
    // The user-defined heading in row 0 comes through the reaction store unchanged.
    EXPECT_EQ(m.GetUserDefinedLoadCombHeading(1, false), QStringLiteral("DL"));
}

TEST_F(HeadingsFile, APickedHeadingFillsTheRowWithItsValuesOrTheDefaults)
{
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Wind has a section with four of its keys and Snow has none, so the defaults are tried both
    // for single values and for a whole heading.
    f.write("[Headings]\nWind=\nSnow=\n\n[Wind]\nWSLL=0.6\nLimit=15\nRatio=250\nApplyLoadsToOther=0\n");
    f.close();
    LoadCaseRow row;
    // Set beforehand because picking a heading must not touch it; the file holds no value for it.
    row.pitch = true;
    // A name that is not listed returns false and leaves the row's heading empty.
    EXPECT_FALSE(SetLoadCase(row, file(), QStringLiteral("Hail")));
    EXPECT_TRUE(row.heading.isEmpty());
    ASSERT_TRUE(SetLoadCase(row, file(), QStringLiteral("Wind")));
    EXPECT_EQ(row.heading, QStringLiteral("Wind"));
    // The first index is the kind of factor, 0 for working stress and 1 for limit state strength;
    // the second is 0 for DL and 1 for LL. WSLL=0.6 therefore lands in [0][1].
    EXPECT_DOUBLE_EQ(row.factors[0][1], 0.6);
    // Not in the section, so this is the default for LSStrengthDL.
    EXPECT_DOUBLE_EQ(row.factors[1][0], 1.25);
    EXPECT_DOUBLE_EQ(row.factors[1][1], 1.5);
    EXPECT_DOUBLE_EQ(row.limit, 15);
    EXPECT_DOUBLE_EQ(row.ratio, 250);
    EXPECT_FALSE(row.apply);
    EXPECT_TRUE(row.pitch);
    ASSERT_TRUE(SetLoadCase(row, file(), QStringLiteral("Snow")));   // listed, no section
    // Nothing of Wind may stay in the row: 0.6 goes back to 1.0, the ratio from 250 to 360, and
    // apply to true.
    EXPECT_DOUBLE_EQ(row.factors[0][1], 1.0);
    EXPECT_DOUBLE_EQ(row.ratio, 360);
    EXPECT_DOUBLE_EQ(row.k1LS, 0.57);
    EXPECT_DOUBLE_EQ(row.cantLimit, 9);
    EXPECT_TRUE(row.apply);
    EXPECT_EQ(caseOnePrefix(QStringLiteral("DL")), QStringLiteral("DL +"));
    // A heading of blanks gives a single blank without a plus sign.
    EXPECT_EQ(caseOnePrefix(QStringLiteral("  ")), QStringLiteral(" "));
}
