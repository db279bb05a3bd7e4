/*
 * Checks the rules behind an editor for the round and rectangular openings of an I-joist.
 * FromMember splits the two comma-separated texts of the timber record into grids of columns, and
 * AddColumn and DeleteColumn change these entries alone, so the member stays as it was until
 * Accept builds the texts again and stores them. Accept raises the design-changed flag when the
 * stored text becomes a different one. Refusals and questions come up as prompts, which
 * ScriptedPrompts answers and records for the tests that expect them.
 */
#include "legacy/KelvracompInputDialogs/IBeamHoleRules.h"

#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs::IBeamHoleRules;

namespace {

// A 240 deep I-joist of the shipped data over one span of 4000.
struct Joist {
    TKelvracompData comp;
    TTimberProp prop;
    // Both texts default to empty, which gives a joist without openings. gtest's ASSERT macros
    // cannot be used in a constructor, hence EXPECT: a failed load is reported, but the test runs
    // on.
    Joist(const char* round = "", const char* square = "")
    {
        EXPECT_TRUE(prop.Load(mct_Australia, QStringLiteral(LUMORA_SOURCE_DIR "/data/"), QStringLiteral("I-Joist"),
                              QStringLiteral("240x45"), 240, 45, 1, true));
        comp.PutBM_lengthXAxis(QStringLiteral("4000"));
        comp.GetTimberRecord().RoundHole = QString::fromLatin1(round);
        comp.GetTimberRecord().SquareHole = QString::fromLatin1(square);
        // Starts with the flag down, so that a test finding it up after Accept knows where it came
        // from.
        comp.PutDesignInfoChanged(false);
    }
};

} // namespace

TEST(IBeamHoleRules, GridsFromTheStoredTextsAndTheirSizes)
{
    // A round hole takes two values per column and a rectangle three, so these texts give two
    // columns and one, three openings in all. The values stay text, which is why 2.50 keeps its
    // last zero.
    Joist j("50,1200,60,1400,", "100,200,2.50,");
    HoleEntries e = FromMember(j.comp);
    ASSERT_EQ(e.Holes.Columns.size(), 2);
    EXPECT_EQ(e.Holes.Columns[1], (QStringList{QStringLiteral("60"), QStringLiteral("1400")}));
    EXPECT_EQ(e.Rects.Columns[0], (QStringList{QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("2.50")}));
    EXPECT_EQ(OpeningCount(e), 3);
    EXPECT_EQ(BuildText(e.Holes), QStringLiteral("50,1200,60,1400,"));

    // Without openings the grid still holds one blank column. OpeningCount leaves it out, and
    // BuildText gives an empty text for it, not bare commas.
    Joist none;
    const HoleEntries empty = FromMember(none.comp);
    EXPECT_EQ(empty.Holes.Columns.size(), 1);
    EXPECT_TRUE(empty.Holes.OnlyColumnEmpty());
    EXPECT_EQ(OpeningCount(empty), 0);
    EXPECT_TRUE(BuildText(empty.Holes).isEmpty());

    // The width is a base of 96 for holes or 76 for rectangles, plus 65 (column width 64 and 1)
    // for each column after the first. Five hole columns would come to 4 * 65 + 96 = 356, but the
    // width stops at 220, and at 196 for rectangles.
    EXPECT_EQ(SetHoleGridWidth(2, 64).Width, 1 * 65 + 96);
    EXPECT_EQ(SetHoleGridWidth(5, 64).Width, 220);
    EXPECT_EQ(SetHoleGridWidth(6, 64).Height, 55);
    EXPECT_EQ(SetRectGridWidth(2, 64).Width, 65 + 76);
    EXPECT_EQ(SetRectGridWidth(6, 64).Width, 196);
}

TEST(IBeamHoleRules, AddingAndDeleting)
{
    Joist j;
    HoleEntries e = FromMember(j.comp);
    ScriptedPrompts prompts;
    // The messages count from 2: the column at index 0 is "col 2". No column can be added while
    // the only one is still blank.
    EXPECT_FALSE(AddColumn(e, false));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Define the hole in col 2 before proceeding"));
    EXPECT_FALSE(AddColumn(e, true));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Define the rectangle in col 2 before proceeding"));
    e.Holes.Columns[0] = {QStringLiteral("50"), QStringLiteral("1200")};
    ASSERT_TRUE(AddColumn(e, false));
    EXPECT_EQ(e.Holes.Columns.size(), 2);

    // FromMember selects no column, so this call ends with a message before the question is
    // reached.
    EXPECT_FALSE(DeleteColumn(e, false));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Select a column to remove first"));
    e.Holes.Selected = 0;
    prompts.script(mrNo);
    EXPECT_FALSE(DeleteColumn(e, false));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Do you wish to remove the Hole 50 at position 1200"));
    EXPECT_EQ(prompts.asked().last().type, mtWarning);
    prompts.script(mrYes);
    ASSERT_TRUE(DeleteColumn(e, false));    // the empty second column moves left
    ASSERT_EQ(e.Holes.Columns.size(), 1);
    EXPECT_TRUE(e.Holes.OnlyColumnEmpty());

    // the only column deleted is blanked and stores an empty text
    Joist one("50,1200,");
    HoleEntries o = FromMember(one.comp);
    o.Holes.Selected = 0;
    prompts.script(mrYes);
    ASSERT_TRUE(DeleteColumn(o, false));
    ASSERT_EQ(o.Holes.Columns.size(), 1);
    ASSERT_TRUE(Accept(o, one.comp, one.prop));
    EXPECT_TRUE(one.comp.GetTimberRecord().RoundHole.isEmpty());
    EXPECT_TRUE(one.comp.GetDesignInfoChanged());
}

TEST(IBeamHoleRules, TwentyOpeningsAtMost)
{
    QString round, square;
    for (int i = 0; i < 12; ++i)
        round += QStringLiteral("20,%1,").arg(200 + 150 * i);
    for (int i = 0; i < 8; ++i)
        square += QStringLiteral("20,20,%1,").arg(2100 + 150 * i);
    // The temporary byte arrays live until the end of this statement, long enough because the
    // constructor copies the characters into strings.
    Joist j(round.toLatin1().constData(), square.toLatin1().constData());
    HoleEntries e = FromMember(j.comp);
    ASSERT_EQ(OpeningCount(e), 20);
    ScriptedPrompts prompts;
    EXPECT_FALSE(AddColumn(e, false));
    EXPECT_FALSE(AddColumn(e, true));
    // The limit counts both grids together, 12 + 8 = 20, so either kind is refused. Two texts in
    // all also show that nothing else was asked.
    EXPECT_EQ(prompts.texts(), QStringList(2, QStringLiteral("Only 20 openings can be defined")));
}

TEST(IBeamHoleRules, OkWithTheEnginesChecks)
{
    Joist j;
    HoleEntries e = FromMember(j.comp);
    e.Holes.Columns = {{QStringLiteral("50"), QStringLiteral("1200")}, {QStringLiteral("60"), QStringLiteral("1300")}};
    {
        // 45 mm clear between the edges, 120 needed
        ScriptedPrompts prompts;
        EXPECT_FALSE(Accept(e, j.comp, j.prop));
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(prompts.texts().first().contains(QStringLiteral("at least 120 mm apart"))) << prompts.texts().first().toStdString();
        EXPECT_TRUE(j.comp.GetTimberRecord().RoundHole.isEmpty());
        EXPECT_FALSE(j.comp.GetDesignInfoChanged());
    }
    // Now 200 between the centres less the radii 25 and 30 leaves 145, above the 120 needed.
    e.Holes.Columns[1][1] = QStringLiteral("1400");
    {
        ScriptedPrompts prompts;
        ASSERT_TRUE(Accept(e, j.comp, j.prop));
        EXPECT_TRUE(prompts.texts().isEmpty());
        EXPECT_EQ(j.comp.GetTimberRecord().RoundHole, QStringLiteral("50,1200,60,1400,"));
        EXPECT_TRUE(j.comp.GetDesignInfoChanged());
    }
    // unchanged: no flag
    j.comp.PutDesignInfoChanged(false);
    // Entries read back and accepted without an edit build the same text, so the flag has to stay
    // down.
    HoleEntries same = FromMember(j.comp);
    ASSERT_TRUE(Accept(same, j.comp, j.prop));
    EXPECT_FALSE(j.comp.GetDesignInfoChanged());
}

TEST(IBeamHoleRules, IncompleteLastColumn)
{
    Joist j("50,1200,");
    HoleEntries e = FromMember(j.comp);
    // A size without a position makes the column incomplete. It is at index 1, so the message
    // calls it col 3.
    e.Holes.Columns.append({QStringLiteral("60"), QString()});
    const HoleEntries before = e;
    // The answers are used in order: No stops the first Accept and keeps the column for further
    // editing, Yes lets the second one drop it and store the rest.
    ScriptedPrompts prompts({mrNo, mrYes});
    EXPECT_FALSE(Accept(e, j.comp, j.prop));
    EXPECT_EQ(prompts.texts().last(),
              QStringLiteral("The hole in col 3 has not been defined\nDo you wish to remove this hole"));
    EXPECT_EQ(prompts.asked().last().type, mtInformation);
    EXPECT_EQ(e.Holes.Columns, before.Holes.Columns);
    ASSERT_TRUE(Accept(e, j.comp, j.prop));
    EXPECT_EQ(e.Holes.Columns.size(), 1);
    EXPECT_EQ(j.comp.GetTimberRecord().RoundHole, QStringLiteral("50,1200,"));
    EXPECT_EQ(prompts.unscripted(), 0);
}
