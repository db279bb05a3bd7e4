/*
 * Checks the frame summary tables against a small frame whose geometry and results are written
 * straight into the member's string lists. The fixture builds the tables from that member, a list
 * of nodes, members and load cases, and a start location. Drawing goes to a recording canvas,
 * whose pieces are read back as rows of cells joined by " | ". Expected numbers pass through the
 * same rounding functions as the program, so the tests hold the choice of value and not a fixed
 * number format.
 */
#include "PrintFixtures.h"

#include "model/settings/Kelvracompsystemdatadlg.h"

#include <gtest/gtest.h>

using KelvraCompPrintUnit::TFrameSummaryTables;

namespace {

// A plane of five joints: a post 1-2, a rafter 2-3 at 45 degrees, a beam
// 4-2 ending at joint 2, and member 9 the frame does not have. Results of
// two load cases.
struct Frame {
    // The order of these fields matters: job is made from folder, and settings from job, so folder
    // has to be constructed first.
    TestFolder folder;
    QString job = folder.path() + u'/';
    TKelvraSystemData settings{job};
    TKelvracompData member;
    PrintLocRec loc{100, 100, 0, 0, 0};
    PrintoutRecordingCanvas canvas;

    Frame()
    {
        settings.PutLastFileDetails(job, QStringLiteral("JOB"));
        settings.PutDistanceRound({1, 1, 100.0});
        settings.PutForceRound({2, 1, 10.0});
        canvas.setFont(arial(8));
        // The empty first entry makes the lists count from 1, so joint 2 is entry 2 and "2 3" is
        // member 2, running from joint 2 to joint 3. Joint 5 lies at z = 500, outside the plane of
        // the others.
        member.GetFrameJointsList() = {QString(), "0 0 0", "0 3000 0", "3000 6000 0", "-2000 3000 0", "0 0 500"};
        member.GetFrameMembersList() = {QString(), "1 2", "2 3", "4 2"};
        // Each entry holds a size, an orientation and the members that have it: member 2 is turned
        // 90, members 1 and 3 are at 0.
        member.GetMemberSizes() = {"90x45,90,2", "190x45,0,1 3"};
        member.GetJointRestraints() = {" 1 111111", "4 100000", "5 111111"};
        // An entry is the load case, a comma, the joint and its values. The first value is the
        // horizontal displacement, the second the vertical one and the last the reaction: "G,2
        // 1.25 -4.5 ..." moves joint 2 by 1.25 across and 4.5 down. Q has no entry for joints 3
        // and 4, which tests the gaps in the tables.
        member.GetJointDisplacementAndReactions() = {
            "G,1 0.0 0.0 0 0 0 0 0 12.5", "G,2 1.25 -4.5 0 0 0 0 0 0", "G,3 2.0 -8.25 0 0 0 0 0 0",
            "G,4 0.0 0.0 0 0 0 0 0 3.25", "Q,1 0.0 0.0 0 0 0 0 0 20", "Q,2 2.5 -9.0 0 0 0 0 0 0"};
        member.PutFrameSourceFile("frame.txt");
    }
    TFrameSummaryTables tables(bool printing = false)
    {
        return TFrameSummaryTables(member, settings, {QString(), "1", "2", "3", "4"}, {"1", "2", "3", "9"},
                                   {"G", "Q"}, loc, printing);
    }
    // the table's lines without the empty pieces of the row advances
    QStringList lines() const
    {
        // Empty pieces would otherwise turn up as extra cells and break the comparisons of whole
        // rows.
        PrintoutRecordingCanvas shown;
        for (const auto& t : canvas.texts)
            if (!t.text.isEmpty())
                shown.texts.append(t);
        return linesOf(shown);
    }
};

} // namespace

TEST(FrameTables, MembersAtANodeAnglesAndOrientation)
{
    Frame f;
    TFrameSummaryTables t = f.tables();
    // joint 2 ends member 1, starts member 2 and ends member 3: member order
    EXPECT_EQ(t.GetMembersAtNode(2), QStringList({"1 E", "2 S", "3 E"}));
    EXPECT_EQ(t.GetMembersAtNode(1), QStringList({"1 S"}));
    EXPECT_TRUE(t.GetMembersAtNode(5).isEmpty());
    // The post rises 3000 with no run, giving 90; the rafter rises 3000 over 3000, giving 45; the
    // beam is level, giving 0.
    EXPECT_EQ(t.GetMemberAngle(1), "90");
    EXPECT_EQ(t.GetMemberAngle(2), "45");
    EXPECT_EQ(t.GetMemberAngle(3), "0");
    // The tables object was made before this change, so the new angle shows that it reads the
    // member's joints when asked and keeps no copy.
    f.member.GetFrameJointsList()[3] = "3000 4000 0"; // atan(1000/3000) = 18.43...
    EXPECT_EQ(t.GetMemberAngle(2), "18.43");
    // no such member: no crash, no angle
    EXPECT_EQ(t.GetMemberAngle(9), "0");
    EXPECT_EQ(t.GetMemberAngle(-1), "0");
    EXPECT_EQ(t.GetOrientation(2), 90);
    EXPECT_EQ(t.GetOrientation(3), 0);
    // Member 7 stands in no size entry, and the answer falls back to 0.
    EXPECT_EQ(t.GetOrientation(7), 0);
}

TEST(FrameTables, DeflectionsWithTheCreepNoteOnlyForAFactorOtherThanOne)
{
    for (double creep : {1.0, 2.0}) {
        // A new frame for each factor, because the canvas keeps what was drawn and the job folder
        // keeps the saved mark.
        Frame f;
        f.member.PutFrameCreepFactor(creep);
        // a mark of the job imports the same frame with G as its dead load
        TKelvracompData mark;
        mark.PutBM_Mark("F1");
        mark.PutImportFrame(true);
        // The mark names the file with its folder and the member without it; the creep note for G
        // depends on the two being taken as the same frame. The mark has to be saved before the
        // table is drawn.
        mark.PutFrameSourceFile(f.job + "frame.txt");
        mark.PutFrameLoads(1, "G");
        mark.SaveCurrentMark(mct_Australia, f.job, "JOB", nullptr, nullptr);
        TFrameSummaryTables t = f.tables();
        t.ShowNodeDeflections(f.canvas, nullptr, true, 3);
        const QStringList lines = f.lines();
        auto d = [&](double v) { return Kelvracompsystemdatadlg::GetDistanceString(f.settings, v); };
        EXPECT_EQ(lines.at(0), "Vertical Node Deflections (as determined by MULTIFRAME)");
        EXPECT_EQ(lines.at(1), "Deflection shown is the vertical displacement of each node in mm");
        EXPECT_EQ(lines.at(2), "NODE | G | Q");
        EXPECT_EQ(lines.at(3), "1 | " + d(0) + " | " + d(0));
        // The factor applies to G, the dead load, and not to Q. With a factor of 2 joint 2 shows
        // -4.5 * 2 = -9.0 under G, while Q keeps its own -9.0.
        EXPECT_EQ(lines.at(4), "2 | " + d(-4.5 * creep) + " | " + d(-9.0));
        EXPECT_EQ(lines.at(5), "3 | " + d(-8.25 * creep)) << lines.at(5).toStdString(); // Q has no result for 3
        EXPECT_EQ(lines.at(6), "4 | " + d(0));
        const bool note = lines.contains("NOTE: Node Deflections for G have been multiplied by a creep factor of 2.00");
        EXPECT_EQ(note, creep != 1) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.filter("NOTE").size(), creep != 1 ? 1 : 0);
    }
    Frame h;
    h.tables().ShowNodeDeflections(h.canvas, nullptr, false, 2);
    EXPECT_EQ(h.lines().at(0), "Horizontial Node Deflections (as determined by MULTIFRAME)");
    EXPECT_EQ(h.lines().at(4), "2 | " + Kelvracompsystemdatadlg::GetDistanceString(h.settings, 1.25) + " | " +
                                   Kelvracompsystemdatadlg::GetDistanceString(h.settings, 2.5));
}

TEST(FrameTables, ReactionsOfTheRestrainedJointsOfThePlane)
{
    Frame f;
    f.tables().ShowTrussReactions(f.canvas, nullptr);
    const QStringList lines = f.lines();
    auto r = [&](double v) { return Kelvracompsystemdatadlg::GetForceString(f.settings, v); };
    EXPECT_EQ(lines.at(0), "Frame Reactions (kN)");
    EXPECT_EQ(lines.at(1), "NODE | G | Q");
    EXPECT_EQ(lines.at(2), "1 | " + r(12.5) + " | " + r(20));
    // A missing reaction is printed as zero, unlike a missing deflection, whose cell stays blank.
    EXPECT_EQ(lines.at(3), "4 | " + r(3.25) + " | " + r(0));
    // joint 5 is restrained but in another plane
    EXPECT_FALSE(lines.join('\n').contains("\n5 |"));
}

TEST(FrameTables, NodeActionsTableAndItsUnitLine)
{
    Frame f;
    f.member.PutShowAxialAtNode(true);
    f.member.PutShowShearAtNode(false);
    f.member.PutShowMomentAtNode(false);
    TFrameSummaryTables t = f.tables();
    // Nodes 1 to 0 are an empty range: nothing is drawn and the returned right edge is 0.
    EXPECT_EQ(t.ShowNodeActions(f.canvas, nullptr, 1, 0, 0, 1), 0);
    EXPECT_TRUE(f.canvas.texts.isEmpty());
    const int right = t.ShowNodeActions(f.canvas, nullptr, 1, 2, 0, 1);
    const QStringList lines = f.lines();
    EXPECT_EQ(lines.at(0), "Member Actions At Nodes");
    EXPECT_TRUE(lines.contains("Axial and Shear values are in kN, Moment is in kN.m"));
    EXPECT_FALSE(lines.join('\n').contains("kN/m"));
    // node 1: member 1; node 2: members 1, 2 and 3, angles 90, 90, 45, 0
    const auto angles = f.canvas.textsWith("^0^");
    EXPECT_TRUE(angles.isEmpty()); // the superscript is drawn as its own piece
    QStringList angleTexts;
    for (const auto& x : f.canvas.texts)
        if (x.text == "90" || x.text == "45" || x.text == "0")
            angleTexts << x.text;
    // One angle for node 1 and three for node 2 make four. The test is for at least four because a
    // "0" may also be drawn for another cell.
    EXPECT_GE(angleTexts.size(), 4);
    EXPECT_EQ(f.canvas.textsWith("AXIAL").size(), 2);
    EXPECT_TRUE(f.canvas.textsWith("SHEAR").isEmpty());
    EXPECT_GT(right, f.canvas.firstText("Q")->x);
    EXPECT_EQ(f.loc.TopX, 100);
}
