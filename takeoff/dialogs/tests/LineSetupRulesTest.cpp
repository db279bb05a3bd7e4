/*
 * Checks the fixed colour list in both directions, then passes line settings through Load into the
 * dialog's arrays and back through Store. Settings hold colour values, the dialog holds indexes
 * into the list. Gray and silver stand in the list twice, so going from index to colour and back
 * can end on a different index, and the last test relies on that.
 */
#include "takeoff/dialogs/ColourList.h"
#include "takeoff/dialogs/LineSetupRules.h"

#include "model/settings/TakeoffSystemDataClass.h"

#include <gtest/gtest.h>

using namespace ColourList;

// The list's colours as the plan's colour values 0xBBGGRR, written out on
// their own rather than worked from the components.
TEST(ColourList, EveryEntryHasItsColourAndOutsideTheListIsBlack)
{
    const struct {
        int index;
        const char* name;
        TColor colour;
    } entries[] = {
        {0, "Black", 0x000000},    {1, "Dark Gray", 0x808080}, {2, "Maroon", 0x000080},  {3, "Green", 0x008000},
        {4, "Olive", 0x008080},    {5, "Navy", 0x800000},      {6, "Blue", 0xFF0000},    {7, "Purple", 0x800080},
        {8, "Teal", 0x808000},     {9, "Gray", 0x808080},      {10, "Silver", 0xC0C0C0}, {11, "Light Gray", 0xC0C0C0},
        {12, "Red", 0x0000FF},     {13, "Lime", 0x00FF00},     {14, "Yellow", 0x00FFFF}, {15, "Fuchsia", 0xFF00FF},
        {16, "Aqua", 0xFFFF00},    {17, "White", 0xFFFFFF},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(ColourIndexName(e.index), QString::fromLatin1(e.name));
        EXPECT_EQ(ColourIndexToColour(e.index), e.colour);
    }
    // -1 and 18 lie just outside the valid range of 0 to 17. Black's value is 0 as well, so it is
    // the empty name that tells an outside index from entry 0.
    for (int outside : {-1, 18, 100}) {
        EXPECT_EQ(ColourIndexToColour(outside), 0) << outside;
        EXPECT_TRUE(ColourIndexName(outside).isEmpty()) << outside;
    }
}

TEST(ColourList, AColourShowsAsItsFirstEntryAndAnUnknownOneAsBlack)
{
    const struct {
        TColor colour;
        int index;
    } cases[] = {
        {0x808000, 8},   // "Teal"
        {0xFF00FF, 15},  // "Fuchsia"
        {0x808080, 1},   // gray is "Dark Gray", never "Gray"
        {0xC0C0C0, 10},  // silver is "Silver", never "Light Gray"
        {0xFFFFFF, 17},
        {0x000000, 0},
        {4, 0},          // red 4
        {0x030201, 0},
        {-1, 0},
    };
    // The -1 case must not be taken for white. Its low 24 bits are 0xFFFFFF, so a lookup that
    // masked them would answer 17 instead of 0.
    for (const auto& c : cases)
        EXPECT_EQ(ColourToColourIndex(c.colour), c.index) << std::hex << c.colour;
}

namespace {

// Every value here has to survive Load and Store unchanged. Black is left out of the colours
// because unknown colours turn into it, and the codes are upper case with at most four characters.
// The eleven thicknesses share the range 1 to 6, so they climb to 6 and fall again, which keeps
// neighbouring settings different.
TTakeoffSystemdata settingsWithEveryValueApart()
{
    TTakeoffSystemdata s;
    // thirteen colours of the list, no two alike
    s.PutExtWallColor(0x0000FF);
    s.PutIntWallColor(0x008000);
    s.PutJoistColor(0xFF0000);
    s.PutSolidEndJoistColor(0x800080);
    s.PutBeamColor(0x008080);
    s.PutBeamOthersColor(0x800000);
    s.PutLintelColor(0x000080);
    s.PutPostColor(0x808000);
    s.PutDWServiceColor(0x00FF00);
    s.PutPWServiceColor(0x00FFFF);
    s.PutConstructColor(0xFF00FF);
    s.PutSheetingColor(0xFFFF00);
    s.PutScreenColor(0xFFFFFF);
    s.PutExtWallThick(1);
    s.PutIntWallThick(2);
    s.PutJoistThick(3);
    s.PutBeamThick(4);
    s.PutBeamOthersThick(5);
    s.PutLintelThick(6);
    s.PutPostThick(5);
    s.PutDWServiceThick(4);
    s.PutPWServiceThick(3);
    s.PutConstructThick(2);
    s.PutSheetingThick(1);
    s.PutDefaultJoistCode(QStringLiteral("J"));
    s.PutDefaultRafterCode(QStringLiteral("R"));
    s.PutDefaultBeamCode(QStringLiteral("FB"));
    s.PutDefaultRoofBeamCode(QStringLiteral("RB"));
    s.PutDefaultBeamByOthersCode(QStringLiteral("BO"));
    s.PutDefaultLintelCode(QStringLiteral("L"));
    s.PutDefaultPostCode(QStringLiteral("P"));
    s.PutDefaultSheetingCode(QStringLiteral("FS"));
    return s;
}

} // namespace

TEST(LineSetupRules, EverySettingOpensAndStoresIntoItsOwnPlace)
{
    const TTakeoffSystemdata from = settingsWithEveryValueApart();
    LineSetupRules rules;
    rules.Load(from);
    EXPECT_EQ(rules.ColourIndex[LineSetupRules::ExtWallColor], 12);
    EXPECT_EQ(rules.ColourIndex[LineSetupRules::ScreenColor], 17);
    EXPECT_EQ(rules.LineThickness[LineSetupRules::LintelLineThickEdit], 6);
    EXPECT_EQ(rules.Codes[LineSetupRules::RBCodeEdit], QStringLiteral("RB"));

    // The target starts with default values, so a setting that Store misses or puts elsewhere
    // makes the two Data members differ.
    TTakeoffSystemdata to;
    rules.Store(to);
    EXPECT_EQ(to.Data, from.Data) << "a value went into another setting's place";
}

TEST(LineSetupRules, ValuesTheDialogCannotShowAreStoredAsItShowsThem)
{
    TTakeoffSystemdata s = settingsWithEveryValueApart();
    s.PutExtWallColor(0xC0C0C0);
    s.PutIntWallColor(0x030201);
    s.PutJoistThick(0);
    s.PutBeamThick(9);
    LineSetupRules rules;
    rules.Load(s);
    // Silver is found at its first entry, 10, and 0x030201 is not in the list, so it shows as
    // black. The thicknesses 0 and 9 move to the nearest end of the range, 1 and 6.
    EXPECT_EQ(rules.ColourIndex[LineSetupRules::ExtWallColor], 10);
    EXPECT_EQ(rules.ColourIndex[LineSetupRules::InWallColor], 0);
    EXPECT_EQ(rules.LineThickness[LineSetupRules::FJLineThickEdit], 1);
    EXPECT_EQ(rules.LineThickness[LineSetupRules::FBLineThickEdit], 6);

    // "Light Gray" stores silver, which opens as "Silver" again; a code
    // typed in lower case comes back in upper case, cut to four characters
    rules.ColourIndex[LineSetupRules::FBColor] = 11;
    rules.ColourIndex[LineSetupRules::PColor] = 9; // "Gray"
    rules.Codes[LineSetupRules::RRCodeEdit] = QStringLiteral("rr");
    rules.Codes[LineSetupRules::PostCodeEdit] = QStringLiteral("post1");
    rules.Store(s);
    // This colour was not touched after Load, yet Store replaces 0x030201 with black, because the
    // dialog kept just the index 0.
    EXPECT_EQ(s.GetIntWallColor(), 0);
    // 12632256 is 0xC0C0C0 and 8421504 below is 0x808080, the colours of entries 11 and 9 chosen
    // above.
    EXPECT_EQ(s.GetBeamColor(), 12632256);
    EXPECT_EQ(s.GetPostColor(), 8421504);
    EXPECT_EQ(s.GetDefaultRafterCode_(), QStringLiteral("RR"));
    EXPECT_EQ(s.GetDefaultPostCode(), QStringLiteral("POST"));
    rules.Load(s);
    EXPECT_EQ(rules.ColourIndex[LineSetupRules::FBColor], 10);
    EXPECT_EQ(rules.ColourIndex[LineSetupRules::PColor], 1) << "gray reopens as \"Dark Gray\"";
}
