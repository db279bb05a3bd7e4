/*
 * Checks the rules behind the list of reactions picked from other levels, without opening a
 * dialog. A row holds a reaction text, a location and a file, and the tests follow rows from
 * picking through the location checks to being written into an element and read back. The reaction
 * text is itself the data: level, reaction number and mark are parsed from it again, so its format
 * has to survive the round trip. Two further tests cover the levels offered and the support
 * positions drawn for a span text.
 */
#include "takeoff/dialogs/AddReactionsRules.h"

#include "model/takeoff/TTakeoffElementData.h"
#include "takeoff/dialogs/tests/DialogsJobFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace AddReactionsRules;

// A row picked from a file has a blank before its first comma and a row made from an element has
// none; the parser has to take both. KX stands for level 0 and L2 for level 2.
TEST(AddReactionsRules, BothRowFormsReadBack)
{
    struct Case { const char* text; int level; int reaction; const char* mark; };
    const Case cases[] = {{"KX , React. 4, C2", 0, 4, "C2"},
                          {"KX, React. 4, C2", 0, 4, "C2"},
                          {"L2, React. 1, C5", 2, 1, "C5"},
                          {"KX , React. 10, B1", 0, 10, "B1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting at -1 shows that the parser really writes the 0 of a KX row.
        int level = -1, reaction = -1;
        QString mark;
        ASSERT_TRUE(ParseReaction(QString::fromLatin1(c.text), level, reaction, mark));
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(reaction, c.reaction);
        EXPECT_EQ(mark, QString::fromLatin1(c.mark));
    }
    EXPECT_EQ(ReactionText(2, 1, "C5"), QStringLiteral("L2, React. 1, C5"));
    EXPECT_EQ(ReactionText(0, 4, "C2"), QStringLiteral("KX, React. 4, C2"));
    EXPECT_EQ(PickedReactionText({10, "B1"}), QStringLiteral("KX , React. 10, B1"));
}

// Of the four floors, 3 holds the member and 1 is a sub floor, which leaves 2 and 4. A label that
// matches no floor gives 0.
TEST(AddReactionsRules, LevelsLeaveOutTheMembersFloorAndSubFloors)
{
    DialogsJob job(4);
    job.job.PutSubFloorPlan(1, true);
    QList<int> floors;
    EXPECT_EQ(LevelChoices(job.job, 3, &floors), QStringList({job.job.GetFloorLabel(2), job.job.GetFloorLabel(4)}));
    EXPECT_EQ(floors, QList<int>({2, 4}));
    EXPECT_EQ(FloorOfLabel(job.job, job.job.GetFloorLabel(4)), 4);
    EXPECT_EQ(FloorOfLabel(job.job, QStringLiteral("Roof")), 0);
}

TEST(AddReactionsRules, SupportsFollowTheSpans)
{
    // At this scale the 450 mm cantilever is 4.5 px and is drawn as 5, so the first case has its
    // supports at 15, 42 and 75 px.
    const double s = 0.01; // px per mm
    const int h = 10;
    // a cantilever first has no support at its start, a cantilever last
    // none at its end
    EXPECT_EQ(SupportPositions(QStringLiteral("-450 2700 3300"), s, h),
              QList<int>({h + 5, h + 5 + 27, h + 5 + 27 + 33}));
    // The trailing cantilever adds no support: 2700 mm is 27 px, giving 10 and 37.
    EXPECT_EQ(SupportPositions(QStringLiteral("2700 -450"), s, h), QList<int>({h, h + 27}));
    EXPECT_EQ(SupportPositions(QStringLiteral("3000"), s, h), QList<int>({h, h + 30}));
    // a span text adding up to 0 draws the member alone
    EXPECT_EQ(TotalLength(QStringLiteral("0 0")), 0);
    EXPECT_TRUE(SupportPositions(QStringLiteral("0"), s, h).isEmpty());
    // A minus sign marks a cantilever and does not shorten the member: 450 + 2700 + 3300 = 6450.
    EXPECT_EQ(TotalLength(QStringLiteral("-450 2700 3300")), 6450);
}

// The refused range includes both of its ends: 1 and 10 are refused, while 0, 11 and a negative
// location pass.
TEST(AddReactionsRules, OkRefusesLocationsOfOneToTenMm)
{
    struct Case { const char* location; bool accepted; };
    const Case cases[] = {{"0", true}, {"25", true}, {"-40", true}, {"1", false}, {"7", false}, {"10", false},
                          {"11", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        // The first row's 30 is acceptable, so the outcome depends on the second row alone.
        const QList<Row> rows{{"L2, React. 1, C5", "30", ""}, {"KX, React. 4, C2", c.location, "/a/JOB.NBM"}};
        EXPECT_EQ(LocationMessage(rows).isEmpty(), c.accepted);
    }
    EXPECT_EQ(LocationMessage({{"KX, React. 4, C2", "7", ""}}), LocationRangeMessage);
}

TEST(AddReactionsRules, ClearedLocationIsNamedAndItsRowDropped)
{
    // The second location holds just blanks, which counts as having none.
    QList<Row> rows{{"KX, React. 1, A1", "100", "/j/A.NBM"},
                    {"KX, React. 2, B2", "  ", "/j/B.NBM"},
                    {"KX, React. 3, C3", "200", "/j/C.NBM"}};
    EXPECT_EQ(MissingLocationQuestion(rows),
              QStringLiteral("The following reactions do not have a location;\nKX, React. 2, B2\nBy continuing these "
                             "reactions will be deleted. Do you wish to continue?"));
    // Changes the list in place. The third row moves up to index 1 and must bring its own file
    // along.
    DropRowsWithoutLocation(rows);
    ASSERT_EQ(rows.size(), 2);
    // the others keep their own files
    EXPECT_EQ(rows[1].Reaction, QStringLiteral("KX, React. 3, C3"));
    EXPECT_EQ(rows[1].File, QStringLiteral("/j/C.NBM"));
    EXPECT_TRUE(MissingLocationQuestion(rows).isEmpty());

    TElemenData element;
    WriteRows(rows, element);
    ASSERT_EQ(TTakeoffElementData::ElementGetNumberOfSelectReactionFromOtherLevel(element), 2);
    int level = -1, reaction = 0, location = 0;
    QString mark, file;
    // The index counts from 0, so 1 is the second row left, the one for C3.
    TTakeoffElementData::ElementGetSelectReactionFromOtherLevel(element, 1, level, reaction, location, mark, file);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(reaction, 3);
    EXPECT_EQ(location, 200);
    EXPECT_EQ(mark, QStringLiteral("C3"));
    EXPECT_EQ(file, QStringLiteral("/j/C.NBM"));
    // and read back as the same rows
    const QList<Row> back = RowsOf(element);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].Reaction, QStringLiteral("KX, React. 1, A1"));
    EXPECT_EQ(back[0].Location, QStringLiteral("100"));
}

// An empty row is filled before new ones are added, so two picks on a list of one empty row give
// two rows, not three. A pick starts at location 0.
TEST(AddReactionsRules, PicksFillTheEmptyRowThenAppend)
{
    QList<Row> rows{{}};
    AddPicks(rows, {{2, "C1"}, {10, "B1"}}, "/j/JOB.NBM");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].Reaction, QStringLiteral("KX , React. 2, C1"));
    EXPECT_EQ(rows[1].Reaction, QStringLiteral("KX , React. 10, B1"));
    EXPECT_EQ(rows[1].Location, QStringLiteral("0"));
    EXPECT_EQ(rows[1].File, QStringLiteral("/j/JOB.NBM"));
    TElemenData element;
    // Writing parses the picked form with its blank before the comma, here with a reaction number
    // of two digits.
    WriteRows(rows, element);
    int level = -1, reaction = 0, location = -1;
    QString mark, file;
    TTakeoffElementData::ElementGetSelectReactionFromOtherLevel(element, 1, level, reaction, location, mark, file);
    EXPECT_EQ(reaction, 10); // reaction 10 of B1, not reaction 1 of "0B1"
    EXPECT_EQ(mark, QStringLiteral("B1"));
}

} // namespace
