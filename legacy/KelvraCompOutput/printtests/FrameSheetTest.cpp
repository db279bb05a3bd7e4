/*
 * Builds a job of three marks that name the same frame result file and draws its support sheet on
 * a recording canvas. F1 and F2 import the frame while B9 does not. The marks must be saved to the
 * job folder first, since the draw call is given just their names. The recorded texts and
 * rectangles then show that the sheet came out once.
 */
#include "PrintFixtures.h"

#include <gtest/gtest.h>

namespace {

// Three joints in line at x = 0, 3 and 6, with two members between them and restraints at joints 1
// and 3. Those two restraints give the two rectangles expected on the plan.
const char* const FrameText = R"(MULTI FRAME TEXT
 J O I N T S
3
1 0 0 0
2 3.0 0 0
3 6.0 0 0
MEMBERS
2
1 1 2 x x 0 S1 unused
2 3 2 x x 0 S1 unused
RESTRAINTS
2
1 1 1 1 0 0 0 0
3 3 0 1 0 0 0 0
LOADS
1
LOAD CASE
Dead load
JOINT LOAD
0
MEMBER LOAD
0
RESULTS
Dead load
DISPLACEMENTS AND REACTIONS
1 0 0 0 0 0 0 0 0
2 0 0 0 0 0 0 0 0
3 0 0 0 0 0 0 0 0
MEMBER ACTIONS
1 -5 0 0 0 0 0 5 0 0 0 0 -2
2 3 0 0 0 0 0 -4 0 0 0 0 0
)";

} // namespace

TEST(DrawTrussSupportPointsandReactions, TwoMarksOfOneFrameFileGiveOneSheet)
{
    PrintMember m;
    m.folder.write("frame.txt", FrameText);
    for (const char* mark : {"F1", "F2", "B9"}) {
        m.comp.PutBM_Mark(mark);
        m.comp.PutPrintComps(true);
        m.comp.PutImportFrame(QString(mark) != "B9");
        m.comp.PutFrameSourceFile(m.folder.file("frame.txt"));
        m.comp.PutFrameLoads(1, "Dead load,");
        // F1 alone has a second combination, so its heading must appear once although two marks
        // share the sheet.
        m.comp.PutFrameLoads(2, QString(mark) == "F1" ? "Dead load," : "");
        m.comp.SaveCurrentMark(mct_Australia, m.jobFolder, "JOB", nullptr, nullptr);
    }
    PrintoutRecordingCanvas c;
    c.setFont(arial(8));
    PrintoutRecordingCanvas measure;
    PrintLocRec loc{0, 0, 0, 0, 0};
    KelvraCompPrintUnit::DrawTrussSupportPointsandReactions(c, measure, nullptr, nullptr, m.settings, &m.client, true,
                                                            {"F1", "F2", "B9"}, nullptr, nullptr, 0, QString(), loc);
    const QStringList lines = linesOf(c);
    EXPECT_EQ(c.textsWith("FRAME SUMMARY").size(), 1) << qPrintable(lines.join('\n'));
    EXPECT_EQ(c.textsWith("Base Loads Frame Reactions (kN)").size(), 1);
    EXPECT_EQ(c.textsWith("Load Combination Frame Reactions (kN)").size(), 1);
    // the two restrained joints are numbered on the plan and listed
    EXPECT_EQ(c.rectangles.size(), 2);
    EXPECT_EQ(c.textsWith("NODE").size(), 2);
    // combination 1 of both marks once, combination 2 of F1 once
    EXPECT_EQ(c.textsWith(m.comp.GetUserDefinedLoadCombHeading(2, true)).size(), 1);
    // The call hands back the extent of the sheet through loc, which started at zero.
    EXPECT_GT(loc.BotX, 0);

    // marks that import no frame leave the location as it was
    PrintLocRec untouched{5, 6, 7, 8, 0};
    PrintoutRecordingCanvas none;
    KelvraCompPrintUnit::DrawTrussSupportPointsandReactions(none, measure, nullptr, nullptr, m.settings, &m.client,
                                                            true, {"B9"}, nullptr, nullptr, 0, QString(), untouched);
    EXPECT_TRUE(none.texts.isEmpty());
    EXPECT_EQ(untouched, (PrintLocRec{5, 6, 7, 8, 0}));
}
