/*
 * Checks how standard loads are read from a load file and offered as lines of text.
 * StandardLoadLines picks the section that belongs to a load code and turns each name and value
 * into "value, name"; LineMagnitude takes the number back out of such a line. The first test uses
 * a small file of its own, the others the data folder in the source tree, so a change to the
 * shipped data can fail them.
 */
#include "design/dialogs/LoadMagnitudeRules.h"

#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

using namespace LoadMagnitudeRules;

TEST(LoadMagnitudeRules, LinesInFileOrderWithMagnitudesAndCaptions)
{
    TestFolder folder;
    folder.write(QStringLiteral("VANRLOAD.DTA"),
                 "[FLL]\nDwellings=1.5\nBalconies=2.0\nAlpha first=0.5\n[RDL]\nTiles=0.6\nOdd=abc\n[WDL]\n");
    const QStringList lines = StandardLoadLines(folder.path(), fll);
    // The value keeps its spelling from the file, "2.0" and not "2", and the lines are not sorted
    // by name.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("1.5, Dwellings"), QStringLiteral("2.0, Balconies"),
                                  QStringLiteral("0.5, Alpha first")}));
    EXPECT_EQ(LineMagnitude(lines.at(1)), 2.0);
    // Text that is not a number counts as 0 and raises no error.
    EXPECT_EQ(LineMagnitude(QStringLiteral("abc, Odd")), 0.0);
    EXPECT_TRUE(StandardLoadLines(folder.path(), wdl).isEmpty());
    // A section that is absent gives the same empty list as one that is present without entries.
    EXPECT_TRUE(StandardLoadLines(folder.path(), cdl).isEmpty());

    struct Case {
        Variables code;
        const char* caption;
    };
    // Of these codes only BPL shows the title passed in; the others have fixed captions.
    const Case cases[] = {
        {FPL, "Select Floor Point Live Load"}, {BPL, "Caller's title"},   {fll, "Select Floor Live Load"},
        {bll, "Select Balcony Live Load"},     {rdl, "Select Roof DL"},   {cdl, "Select Ceiling DL"},
        {ufdl, "Select Upper Floor DL"},       {lfdl, "Select Lower Floor DL"}, {wdl, "Select Wall DL"},
        {spn, "Select Load Magnitude"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Caption(c.code, QStringLiteral("Caller's title")), QString::fromUtf8(c.caption));
}

TEST(LoadMagnitudeRules, ShippedFileHasEverySectionOfTheCodeTable)
{
    const QString data = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    for (Variables code : {FPL, BPL, fll, bll, rdl, cdl, ufdl, lfdl, wdl}) {
        const QStringList lines = StandardLoadLines(data, code);
        SCOPED_TRACE(int(code));
        ASSERT_FALSE(lines.isEmpty());
        for (const QString& line : lines)
            EXPECT_GT(LineMagnitude(line), 0.0) << line.toStdString();
    }
}

// The roof live load offered is the least the design takes: the loads
// naming it get 0.12 + 1.8/A kPa from the area they load, and the line
// says so rather than offering 0.25 kPa as the roof's load.
TEST(LoadMagnitudeRules, TheOfferedRoofLiveLoadIsTheMinimumOfTheAreaFormula)
{
    const QStringList lines = StandardLoadLines(QStringLiteral(LUMORA_SOURCE_DIR "/data/"), rll);
    ASSERT_EQ(lines.size(), 1);
    // Only the leading number is read, although the same line also contains 0.12 and 1.8.
    EXPECT_EQ(LineMagnitude(lines.first()), 0.25);
    EXPECT_EQ(lines.first(),
              "0.25, Non-trafficable roofs - the minimum of 0.12+1.8/A kPa over the area A supported (Table 3.2 R2)");
}
