/*
 * Checks the TakeOffLookups functions that price a member, find its longest stock length, name a
 * wind speed and decide whether an order length is too long. The table-driven tests write small
 * tables into a TestFolder and pass its path to the lookup, so the expected numbers can be read
 * off the text beside them. Others run against the shipped data, to show that the real tables and
 * the lookups agree. Where a test needs its own order lengths, it copies the shipped tables first
 * and then writes its replacement. Warnings are captured by ScriptedPrompts, so their number and
 * wording can be compared.
 */
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/takeoff/TakeOffLookups.h"
#include "model/takeoff/TakeoffUtilities.h"

#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>
#include <QHash>

#include <cmath>

#include <gtest/gtest.h>

using namespace TakeOffLookups;

namespace {

// Returns empty bytes when the file cannot be opened, so a missing table shows up later as a
// failed expectation in the test that needed it. LUMORA_SOURCE_DIR has to be a string literal,
// because it is joined to "/data/" at compile time.
QByteArray shipped(const QString& name)
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/data/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder with the shipped timber tables and order lengths.
void givenShippedTables(const TestFolder& folder)
{
    // Call this before writing a test's own ORDER LENGTHS.DTA: run afterwards, it would put the
    // shipped lengths back over the test's text.
    for (const char* name : {"TimbProp.dta", "ZODURUDIV.IVA", "ORDER LENGTHS.DTA"})
        folder.write(QString::fromLatin1(name), shipped(QString::fromLatin1(name)));
}

} // namespace

// The section and key depend on the kind of item: sheets and cut blocking use the material as
// section and the grade as key, manufactured members use their size as key, and sawn timber here
// uses the size as section with material and grade as key.
TEST(TakeOffLookups, VanrGetCostBuildsSectionAndKeyFromTheItem)
{
    TestFolder folder;
    givenShippedTables(folder);
    // Treatment moves the price to a different place for each kind. Cut blocking goes from [Cut to
    // Length Blocking] to [H2], an I-Joist to [H2] with the material put before its size, blocking
    // timber to a section ending in H3, and sawn hardwood stays in [100x38] but its key gains "
    // H3".
    folder.write("cost.dta",
                 "[Floor Sheets]\r\nParticleboard 19=32.5\r\n"
                 "[Cut to Length Blocking]\r\nMGP10=1.25\r\n"
                 "[H2]\r\nMGP10=1.5\r\nI-Joist 240x45=21\r\n"
                 "[I-Joist]\r\n240x45=18.75\r\n"
                 "[Radiata Pine]\r\n90=2.2\r\n"
                 "[Radiata Pine H3]\r\n90=2.6\r\n"
                 "[100x38]\r\nSeasoned Hardwood F17=6.1\r\nSeasoned Hardwood F17 H3=7.4\r\n"
                 "[150x50]\r\nSeasoned Hardwood F17=-3\r\n");
    const QString cost = folder.file("cost.dta");
    struct Case { const char* name; const char* material; const char* grade; const char* depth; const char* width;
                  int treatment; bool treated; double expected; };
    // Treatment 0 selects H2 and 1 selects H3, and both count only when the treated flag is set:
    // the untreated F17 row passes 1 and still costs 6.1. The Radiata Pine rows have a grade, but
    // this profile has no section for that grade, so the price comes from the depth key 90. A
    // negative price and an unlisted grade both give 0.
    const Case cases[] = {
        {"floor sheets by grade", "Floor Sheets", "Particleboard 19", "", "", 0, false, 32.5},
        {"cut blocking untreated", "Cut to Length Blocking", "MGP10", "", "", 0, false, 1.25},
        {"cut blocking treated H2", "Cut to Length Blocking", "MGP10", "", "", 0, true, 1.5},
        {"manufactured untreated", "I-Joist", "240x45", "240", "45", 1, false, 18.75},
        {"manufactured treated", "I-Joist", "240x45", "240", "45", 0, true, 21.0},
        {"blocking timber by depth", "Radiata Pine", "MGP10", "90", "45", 0, false, 2.2},
        {"blocking timber treated", "Radiata Pine", "MGP10", "90", "45", 1, true, 2.6},
        {"sawn: size section, material and grade", "Seasoned Hardwood", "F17", "100", "38", 1, false, 6.1},
        {"sawn H3 adds the treatment", "Seasoned Hardwood", "F17", "100", "38", 1, true, 7.4},
        {"size with blanks", "Seasoned Hardwood", "F17", "100 ", " 38", 0, false, 6.1},
        {"negative cost", "Seasoned Hardwood", "F17", "150", "50", 0, false, 0.0},
        {"treatment class 3 is untreated", "Seasoned Hardwood", "F17", "100", "38", 3, true, 6.1},
        {"not priced", "Seasoned Hardwood", "F22", "100", "38", 0, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VanrGetCost(mct_Australia, folder.path(), c.material, c.grade, c.depth, c.width, cost, c.treatment,
                              c.treated),
                  c.expected);
    }
    // A cost file that does not exist gives a price of 0, the same result as an item that is not
    // listed.
    EXPECT_EQ(VanrGetCost(mct_Australia, folder.path(), "Floor Sheets", "Particleboard 19", "", "",
                          folder.file("missing.dta"), 0, false),
              0.0);
}

TEST(TakeOffLookups, MaximumStockLengthIsTheLongestListedElseTheSizeData)
{
    TestFolder folder;
    givenShippedTables(folder);
    // The longest length is placed in the middle of each list, so taking the first or last entry
    // would fail: for 90x45 those are 4.8 and 5.4, while the answer is 6.0. The 0 for 140x45
    // counts as not listed.
    folder.write("ORDER LENGTHS.DTA",
                 "[Radiata Pine MGP10]\r\n90x45=4.8 6.0 5.4\r\n140x45=0\r\n"
                 "[I-Joist]\r\n240x45=6.0 12.0 9.6\r\n");
    struct Case { const char* name; const char* material; const char* grade; int depth, width; double expected; };
    // Lengths are in metres. The 7.2 rows get their answer from the shipped size tables, which is
    // why those are copied as well; a material in neither place gives 0.
    const Case cases[] = {
        {"largest of the listed", "Radiata Pine", "MGP10", 90, 45, 6.0},
        {"manufactured by its size", "I-Joist", "240x45", 240, 45, 12.0},
        {"listed as 0: size data", "Radiata Pine", "MGP10", 140, 45, 7.2},
        {"not listed: size data", "Radiata Pine", "F7", 90, 45, 7.2},
        {"unknown everywhere", "Oregon", "F8", 90, 45, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetTimberMaxiumumStockLength(mct_Australia, folder.path(), c.material, c.grade, c.depth, c.width,
                                               false, 0),
                  c.expected);
    }
}

// Uses the shipped order lengths unchanged, so editing those tables can alter the expected values
// here.
TEST(TakeOffLookups, ShippedOrderLengthsServeTheShippedSizes)
{
    TestFolder folder;
    givenShippedTables(folder);
    EXPECT_EQ(GetTimberMaxiumumStockLength(mct_Australia, folder.path(), "Radiata Pine", "MGP10", 90, 45, false, 0),
              7.2);
    EXPECT_EQ(GetTimberMaxiumumStockLength(mct_Australia, folder.path(), "Radiata Pine", "MGP10", 70, 35, false, 0),
              6.0);
    EXPECT_EQ(GetTimberMaxiumumStockLength(mct_Australia, folder.path(), "I-Joist", "300x63", 300, 63, false, 0),
              12.0);
}

TEST(TakeOffLookups, WindSpeedTextRoundsHalvesToEven)
{
    struct Case { const char* name; bool cyclonic; MaterialCodeTypeSet mct; double speed; const char* expected; };
    // The speed is rounded to a whole number and must then equal a listed speed exactly; there are
    // no ranges. Thus 60.6 becomes 61 and matches N4 or C2, while 60.5 becomes 60 and matches
    // nothing. Rounding halves up would turn 60.5 into N4 and push 50.5 to 51, losing N3. The
    // cyclonic flag picks between N and C classes for Australia only.
    const Case cases[] = {
        {"N1", false, mct_Australia, 34, "Wind Speed N1"},
        {"N2", false, mct_Australia, 40, "Wind Speed N2"},
        {"N3", false, mct_Australia, 50, "Wind Speed N3"},
        {"60.6 rounds up to N4", false, mct_Australia, 60.6, "Wind Speed N4"},
        {"N5", false, mct_Australia, 74, "Wind Speed N5"},
        {"N6", false, mct_Australia, 86, "Wind Speed N6"},
        {"C1", true, mct_Australia, 50, "Wind Speed C1"},
        {"60.6 cyclonic is C2", true, mct_Australia, 60.6, "Wind Speed C2"},
        {"C3", true, mct_Australia, 74.4, "Wind Speed C3"},
        {"C4", true, mct_Australia, 86, "Wind Speed C4"},
        {"cyclonic has no 34", true, mct_Australia, 34, "Error determining wind speed"},
        {"60.5 goes to even 60", false, mct_Australia, 60.5, "Error determining wind speed"},
        {"61.5 goes to even 62", true, mct_Australia, 61.5, "Error determining wind speed"},
        {"50.5 goes to even 50", false, mct_Australia, 50.5, "Wind Speed N3"},
        {"NZ low", false, mct_NewZealand, 32, "Wind Speed Low"},
        {"NZ medium", true, mct_NewZealand, 37, "Wind Speed Medium"},
        {"NZ high", false, mct_NewZealand, 44, "Wind Speed High"},
        {"NZ very high, cyclonic ignored", true, mct_NewZealand, 50, "Wind Speed Very High"},
        {"NZ extra high", false, mct_NewZealand, 55, "Wind Speed Extra High"},
        {"NZ has no N classes", false, mct_NewZealand, 34, "Error determining wind speed"},
        {"not a number", false, mct_Australia, std::nan(""), "Error determining wind speed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetWindSpeedString(c.cyclonic, c.mct, c.speed), QString::fromLatin1(c.expected));
    }
}

TEST(TakeOffLookups, OrderLengthCheckAgainstStockAndOverride)
{
    TestFolder folder;
    givenShippedTables(folder);
    folder.write("ORDER LENGTHS.DTA", "[Radiata Pine MGP10]\r\n90x45=4.8 6.0 5.4\r\n");
    ScriptedPrompts prompts;
    // The first of the two fixed false arguments turns the warning off and the second means
    // untreated, so only the returned answer is under test.
    const auto tooLong = [&](int length, bool useOverride, int overrideLength) {
        return CheckTimberOrderLength(mct_Australia, folder.path(), "Radiata Pine", "MGP10", length, 90, 45, false,
                                      false, 0, useOverride, overrideLength);
    };
    // The member length is in millimetres and the table in metres, so 6.0 allows 6000. A length
    // equal to the maximum passes; one millimetre more is too long.
    EXPECT_FALSE(tooLong(6000, false, 0));
    EXPECT_TRUE(tooLong(6001, false, 0));
    // A longer override than the stock leaves the stock maximum in force;
    // a shorter one caps it.
    EXPECT_TRUE(tooLong(6001, true, 7200));
    EXPECT_FALSE(tooLong(5000, true, 5000));
    EXPECT_TRUE(tooLong(5001, true, 5000));
    // An override of 0 or less is none: the stock maximum still holds.
    EXPECT_TRUE(tooLong(6001, true, 0));
    EXPECT_TRUE(tooLong(6001, true, -100));
    EXPECT_FALSE(tooLong(6000, true, 0));
    // A size nobody knows is never too long, unless an override is given.
    EXPECT_FALSE(CheckTimberOrderLength(mct_Australia, folder.path(), "Oregon", "F8", 99000, 90, 45, false, false, 0,
                                        false, 0));
    // With no stock length known, the override alone is the limit, so 4001 exceeds 4000.
    EXPECT_TRUE(CheckTimberOrderLength(mct_Australia, folder.path(), "Oregon", "F8", 4001, 90, 45, false, false, 0,
                                       true, 4000));
    // Several calls above found the length too long, yet with the warning flag off none of them
    // may prompt.
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(TakeOffLookups, OrderLengthWarningsSayWhichMaximum)
{
    TestFolder folder;
    givenShippedTables(folder);
    folder.write("ORDER LENGTHS.DTA", "[Radiata Pine MGP10]\r\n90x45=4.8 6.0 5.4\r\n");
    ScriptedPrompts prompts;
    // 6500 is over the 6000 stock maximum with no override, so the message quotes the stock
    // length, the size and the treatment.
    EXPECT_TRUE(CheckTimberOrderLength(mct_Australia, folder.path(), "Radiata Pine", "MGP10", 6500, 90, 45, true,
                                       true, 1, false, 0));
    // 5600 is within the stock maximum of 6000 but over the override of 5500, so the override
    // message is the one expected.
    EXPECT_TRUE(CheckTimberOrderLength(mct_Australia, folder.path(), "Radiata Pine", "MGP10", 5600, 90, 45, true,
                                       false, 0, true, 5500));
    EXPECT_FALSE(CheckTimberOrderLength(mct_Australia, folder.path(), "Radiata Pine", "MGP10", 5000, 90, 45, true,
                                        false, 0, false, 0));
    // This must stop the test on a mismatch, since the lines below index both prompts.
    ASSERT_EQ(prompts.asked().size(), 2);
    EXPECT_EQ(prompts.asked().at(0).type, mtWarning);
    EXPECT_EQ(prompts.asked().at(0).buttons, mbOK);
    // The member is named by its size text, one piece, and its treatment.
    const QString size = TakeoffUtilities::SetSizeStr(mct_Australia, "Radiata Pine", "90", "45", "MGP10",
                                                      folder.path(), 1);
    // The expected message is built from this text, so an empty one would let a warning without a
    // size pass.
    EXPECT_FALSE(size.isEmpty());
    EXPECT_EQ(prompts.asked().at(0).text,
              "The length of the current member exceeds the maximum stock length of 6.0m for " + size +
                  ", H3 Treated");
    // The override message names neither the size nor the treatment.
    EXPECT_EQ(prompts.asked().at(1).text.toStdString(),
              "The length of the current member exceeds the maximum override order length of 5.5m");
}

TEST(TakeOffLookups, VanrGetCostReadsTheCostWindowsSawnLayoutFirst)
{
    TestFolder folder;
    const QString cost = folder.file(QStringLiteral("Both.DTA"));
    // 100x50 is priced in both layouts with different values, 13.20 and 13.00, so the result shows
    // which was read. 150x50 appears only under its size section, and 75x38 has -5 in the first
    // layout against 7.41 in the other.
    folder.write(QStringLiteral("Both.DTA"), "[Seasoned Hardwood F17]\n100x50=13.20\n75x38=-5\n"
                                             "[Seasoned Hardwood F17 H3]\n100x50=15.00\n"
                                             "[100x50]\nSeasoned Hardwood F17=13.00\n"
                                             "[150x50]\nSeasoned Hardwood F17=19.50\nSeasoned Hardwood F17 H3=21.00\n"
                                             "[75x38]\nSeasoned Hardwood F17=7.41\n");
    const QString hw = QStringLiteral("Seasoned Hardwood");
    const QString f17 = QStringLiteral("F17");
    // Treatment stays at 1 (H3) for every call, so the treated flag alone decides whether the H3
    // price is used.
    auto get = [&](const char* d, const char* w, bool treated) {
        return TakeOffLookups::VanrGetCost(mct_Australia, QStringLiteral(LUMORA_SOURCE_DIR "/data/"), hw, f17,
                                           QString::fromLatin1(d), QString::fromLatin1(w), cost, 1, treated);
    };
    EXPECT_DOUBLE_EQ(get("100", "50", false), 13.20);   // the window's layout wins
    EXPECT_DOUBLE_EQ(get("100", "50", true), 15.00);
    EXPECT_DOUBLE_EQ(get("150", "50", false), 19.50);   // only the older layout
    EXPECT_DOUBLE_EQ(get("150", "50", true), 21.00);
    // a hand-written negative price is no price, and does not fall back
    EXPECT_DOUBLE_EQ(get("75", "38", false), 0.0);
    // A size found in neither layout costs 0.
    EXPECT_DOUBLE_EQ(get("200", "50", false), 0.0);
}

namespace {

// The prices of one section of a cost profile, read line by line.
QHash<QString, double> pricesOf(const QByteArray& profile, const QString& section)
{
    // This small parser is separate from the lookup, so the expected prices do not come from the
    // code being tested. A key repeated within the section keeps its last value.
    QHash<QString, double> prices;
    bool inside = false;
    for (const QByteArray& raw : profile.split('\n')) {
        // Trimming also removes the carriage return left by splitting at line feeds, without which
        // a header would not match.
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(u'[')) {
            // The whole header must match, so asking for "Radiata Pine" does not pick up "Radiata
            // Pine MGP10". Any other header ends the section.
            inside = line == u'[' + section + u']';
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines without an equals sign, or with nothing before it, are skipped.
        if (inside && equals > 0)
            prices.insert(line.left(equals), line.mid(equals + 1).toDouble());
    }
    return prices;
}

} // namespace

TEST(TakeOffLookups, AGradedMemberOfTheBlockingTimberCostsItsOwnSizeFromTheShippedProfile)
{
    // The shipped data make the joists' timber the blocking material too;
    // its graded members are still priced by grade and size, its blocking
    // pieces (no grade) by depth.
    const QString data = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    const QString profile = data + QStringLiteral("COST PROFILES/ZIDUZAZU.DTA");
    const QString pine = QStringLiteral("Radiata Pine");
    // The test means something only while pine counts as blocking material, so it stops here if
    // the shipped data no longer say so.
    ASSERT_TRUE(KelvraComp_LumoraTimberSize::IsTimberBlockingMaterial(mct_Australia, data, pine));
    const QByteArray text = shipped(QStringLiteral("COST PROFILES/ZIDUZAZU.DTA"));
    struct Case {
        const char* grade;
        int treatment;
        bool treated;
        const char* section;
    };
    const Case cases[] = {
        {"MGP10", 0, false, "Radiata Pine MGP10"},
        {"MGP12", 0, false, "Radiata Pine MGP12"},
        {"MGP10", 0, true, "Radiata Pine MGP10 H2"},
        {"MGP10", 1, true, "Radiata Pine MGP10 H3"},
    };
    for (const Case& c : cases) {
        const QHash<QString, double> prices = pricesOf(text, QString::fromLatin1(c.section));
        // A missing section or unreadable profile gives an empty table, and the loop below would
        // then pass without checking a price. Requiring ten entries prevents that.
        ASSERT_GE(prices.size(), 10) << c.section;
        for (auto it = prices.cbegin(); it != prices.cend(); ++it) {
            // A key such as 240x35 splits into depth 240 and width 35; the count is checked before
            // both parts are indexed.
            const QStringList size = it.key().split(u'x');
            ASSERT_EQ(size.size(), 2) << it.key().toStdString();
            EXPECT_DOUBLE_EQ(VanrGetCost(mct_Australia, data, pine, QString::fromLatin1(c.grade), size[0], size[1],
                                         profile, c.treatment, c.treated),
                             it.value())
                << c.section << " " << it.key().toStdString();
        }
    }
    // The section named by the material alone is keyed by depth, so each key is passed as the
    // depth, with no grade and no width.
    const QHash<QString, double> blocking = pricesOf(text, pine);
    ASSERT_FALSE(blocking.isEmpty());
    for (auto it = blocking.cbegin(); it != blocking.cend(); ++it)
        EXPECT_DOUBLE_EQ(VanrGetCost(mct_Australia, data, pine, QString(), it.key(), QString(), profile, 0, false),
                         it.value())
            << it.key().toStdString();
    // the two differ, so the member is not priced as blocking
    EXPECT_NE(pricesOf(text, QStringLiteral("Radiata Pine MGP10")).value(QStringLiteral("240x35")),
              blocking.value(QStringLiteral("240")));
}
