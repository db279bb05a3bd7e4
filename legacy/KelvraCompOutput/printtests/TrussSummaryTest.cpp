#include "PrintFixtures.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/KelvraCompPDFUnit.h"
#include "legacy/KelvraCompOutput/KelvraCompOutput.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

// A frame of two Z planes: a truss of nine nodes in the plane Z = 0 and
// one member in the plane Z = 3000. Member 1 rises at 45 degrees, members
// 3, 7 and 10 are posts (orientation 90). Member loads of three load cases
// (the same load on members 1, 3 and 13; codes -13, 13, 7), joint loads
// (both force flags on joint 2, a joint 99 the frame does not have) and
// the results of the three load cases.
const char* const FrameText = R"(MULTI FRAME TEXT
 J O I N T S
11
1 0 0 0
2 1 1 0
3 2 0 0
4 2 1 0
5 3 0 0
6 3 1 0
7 4 0 0
8 4 1 0
9 5 0 0
10 0 0 3
11 2 0 3
MEMBERS
13
1 1 2 x x 0.0 90x45 F7 end
2 2 4 x x 0.0 90x45 F7 end
3 3 4 x x 90.0 90x35 F5 end
4 1 3 x x 0.0 140x45 F7 end
5 3 5 x x 0.0 140x45 F7 end
6 4 6 x x 0.0 90x45 F7 end
7 5 6 x x 90.0 90x35 F5 end
8 6 8 x x 0.0 90x45 F7 end
9 5 7 x x 0.0 140x45 F7 end
10 7 8 x x 90.0 90x35 F5 end
11 8 9 x x 0.0 90x45 F7 end
12 7 9 x x 0.0 140x45 F7 end
13 10 11 x x 0.0 240x45 F17 end
RESTRAINTS
3
1 1 1 1 0 0 0 0
9 9 0 1 0 0 0 0
10 10 1 1 1 0 0 0
LOADS
3
LOAD CASE
Dead
JOINT LOAD
2
1 2 1 1 0 0 0 0 -5 -7 0 0 0 0
2 99 1 0 0 0 0 0 4 0 0 0 0 0
MEMBER LOAD
4
1 1 14 0 0 1.5 1.5
2 3 14 0 0 1.5 1.5
3 13 14 0 0 1.5 1.5
4 2 -13 0.5 0.5 4 4
LOAD CASE
Live
JOINT LOAD
1
1 4 0 1 0 0 0 0 0 -3 0 0 0 0
MEMBER LOAD
2
1 4 13 1 1 3 3
2 5 7 0 1 1 1
LOAD CASE
Wind
JOINT LOAD
1
1 6 0 0 0 0 0 1 0 0 0 0 0 2.5
MEMBER LOAD
0
RESULTS
Dead
DISPLACEMENTS AND REACTIONS
1 0 0 0 0 0 0 0 6.5
2 0.5 -1.25 0 0 0 0 0 0
3 0.25 -2.5 0 0 0 0 0 0
4 0.75 -2.25 0 0 0 0 0 0
5 0.5 -3 0 0 0 0 0 0
6 1 -2.75 0 0 0 0 0 0
7 0.75 -2 0 0 0 0 0 0
8 1.25 -1.5 0 0 0 0 0 0
9 1 0 0 0 0 0 0 4.5
10 0 0 0 0 0 0 0 2
11 0 -1 0 0 0 0 0 0
MEMBER ACTIONS
1 -10 1 0 0 0 2 10 -1 0 0 0 -3
2 -11 1 0 0 0 2 11 -1 0 0 0 -3
3 -12 1 0 0 0 2 12 -1 0 0 0 -3
4 -13 1 0 0 0 2 14 -1 0 0 0 -3
5 -15 1 0 0 0 2 15 -1 0 0 0 -3
6 -16 1 0 0 0 2 16 -1 0 0 0 -3
7 -17 1 0 0 0 2 17 -1 0 0 0 -3
8 -18 1 0 0 0 2 18 -1 0 0 0 -3
9 -19 1 0 0 0 2 19 -1 0 0 0 -3
10 -20 1 0 0 0 2 20 -1 0 0 0 -3
11 -21 1 0 0 0 2 21 -1 0 0 0 -3
12 -22 1 0 0 0 2 22 -1 0 0 0 -3
13 -23 1 0 0 0 2 23 -1 0 0 0 -3
Live
DISPLACEMENTS AND REACTIONS
1 0 0 0 0 0 0 0 3
2 0.25 -0.5 0 0 0 0 0 0
3 0 -1 0 0 0 0 0 0
4 0 -1 0 0 0 0 0 0
5 0 -1.5 0 0 0 0 0 0
6 0 -1.25 0 0 0 0 0 0
7 0 -1 0 0 0 0 0 0
8 0 -0.75 0 0 0 0 0 0
9 0 0 0 0 0 0 0 1.5
10 0 0 0 0 0 0 0 0
11 0 0 0 0 0 0 0 0
MEMBER ACTIONS
1 -1 0.5 0 0 0 1 1 -0.5 0 0 0 -1
2 -1 0.5 0 0 0 1 1 -0.5 0 0 0 -1
3 -2 0.5 0.25 0 1.5 1 2 -0.5 -0.25 0 -1.75 -1
4 -3 0.5 0 0 0 1 4 -0.5 0 0 0 -1
5 -5 0.5 0 0 0 1 5 -0.5 0 0 0 -1
6 -6 0.5 0 0 0 1 6 -0.5 0 0 0 -1
7 -7 0.5 0 0 0 1 7 -0.5 0 0 0 -1
8 -8 0.5 0 0 0 1 8 -0.5 0 0 0 -1
9 -9 0.5 0 0 0 1 9 -0.5 0 0 0 -1
10 -10 0.5 0 0 0 1 10 -0.5 0 0 0 -1
11 -11 0.5 0 0 0 1 11 -0.5 0 0 0 -1
12 -12 0.5 0 0 0 1 12 -0.5 0 0 0 -1
13 -13 0.5 0 0 0 1 13 -0.5 0 0 0 -1
Wind
DISPLACEMENTS AND REACTIONS
1 0 0 0 0 0 0 0 -1
2 2 0.5 0 0 0 0 0 0
3 2 0 0 0 0 0 0 0
4 2.5 0 0 0 0 0 0 0
5 2 0 0 0 0 0 0 0
6 2.5 0 0 0 0 0 0 0
7 2 0 0 0 0 0 0 0
8 2.5 0 0 0 0 0 0 0
9 2 0 0 0 0 0 0 1
10 0 0 0 0 0 0 0 0
11 0 0 0 0 0 0 0 0
MEMBER ACTIONS
1 4 0 0 0 0 0 -4 0 0 0 0 0
2 4 0 0 0 0 0 -4 0 0 0 0 0
3 4 0 0 0 0 0 -4 0 0 0 0 0
4 4 0 0 0 0 0 -4 0 0 0 0 0
5 4 0 0 0 0 0 -4 0 0 0 0 0
6 4 0 0 0 0 0 -4 0 0 0 0 0
7 4 0 0 0 0 0 -4 0 0 0 0 0
8 4 0 0 0 0 0 -4 0 0 0 0 0
9 4 0 0 0 0 0 -4 0 0 0 0 0
10 4 0 0 0 0 0 -4 0 0 0 0 0
11 4 0 0 0 0 0 -4 0 0 0 0 0
12 4 0 0 0 0 0 -4 0 0 0 0 0
13 4 0 0 0 0 0 -4 0 0 0 0 0
)";

// A job whose marks F1 and F2 import the frame (F1 designing members 1
// and 3, F2 members 11 and 13) and B9 that does not.
struct TrussJob : PrintMember {
    explicit TrussJob(double creep = 1.0)
    {
        ensureGuiApp();
        KelvraCompPDFUnit::SetViewerOpener(nullptr);
        settings.PutDistanceRound({1, 1, 100.0});
        settings.PutForceRound({2, 1, 10.0});
        folder.write("frame.txt", FrameText);
        for (const char* mark : {"F1", "F2", "B9"}) {
            const QString m(mark);
            comp.PutBM_Mark(mark);
            comp.PutPrintComps(true);
            comp.PutImportFrame(m != "B9");
            comp.PutFrameSourceFile(m != "B9" ? folder.file("frame.txt") : QString());
            comp.PutFrameLoads(1, "Dead,");
            comp.PutFrameElementsToDesign(m == "F1" ? "1 3," : m == "F2" ? "11 13 x -4,1," : "");
            comp.PutFrameCreepFactor(creep);
            comp.PutFrameLabel("Portal A");
            comp.PutFrameDescription("Garage portal");
            comp.PutShowNodeActions(true);
            comp.PutShowAxialAtNode(true);
            comp.PutShowShearAtNode(true);
            comp.PutShowMomentAtNode(true);
            comp.PutShowVertDeflection(true);
            comp.PutShowHorzDeflection(true);
            comp.SaveCurrentMark(mct_Australia, jobFolder, "JOB", nullptr, nullptr);
        }
    }

    // the summary drawn on the screen: every member of plane Z
    void screen(PrintoutRecordingCanvas& c, int Z = 0, const QStringList& marks = {"F1", "F2", "B9"})
    {
        c.setFont(arial(8));
        PrintoutRecordingCanvas measure;
        PrintLocRec loc{0, 0, 0, 0, 0};
        KelvraCompPrintUnit::PrintTrussSummary(nullptr, nullptr, c, measure, jobFolder, shippedData(), &client, 0,
                                               settings, nullptr, nullptr, marks, true, false, Z, true, loc);
    }

    QString f(double v) { return Kelvracompsystemdatadlg::GetForceString(settings, v); }
    QString d(double v) { return Kelvracompsystemdatadlg::GetDistanceString(settings, v); }
    QString p(double v) { return Kelvracompsystemdatadlg::GetPressureString(settings, v); }
};

// The canvas's lines without the empty pieces of row advances.
QStringList shownLines(const PrintoutRecordingCanvas& c)
{
    PrintoutRecordingCanvas shown;
    for (const auto& t : c.texts)
        if (!t.text.isEmpty())
            shown.texts.append(t);
    return linesOf(shown);
}

} // namespace


// The lines from the first of Start on (the drawing's numbers above them
// are the frame drawing's own).
QStringList linesFrom(const QStringList& lines, const QString& start)
{
    const qsizetype at = lines.indexOf(start);
    return at < 0 ? QStringList() : lines.mid(at);
}

TEST(PrintTrussSummary, OnTheScreenEveryMemberOfThePlaneInTheOrderOfTheTables)
{
    TrussJob job;
    PrintoutRecordingCanvas c;
    job.screen(c);
    const QStringList lines = shownLines(c);
    // one summary for the two marks of the frame
    EXPECT_EQ(c.textsWith("FRAME SUMMARY").size(), 1);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.mid(0, 4), QStringList({"FRAME SUMMARY : Portal A", "for MULTIFRAME file :" + job.folder.file("frame.txt"),
                                            "throught Z plane of 0. Note only frames that have had members designed "
                                            "are shown.",
                                            "Garage portal"}));
    EXPECT_EQ(c.firstText("FRAME SUMMARY : Portal A")->pointSize, 12);
    EXPECT_TRUE(c.firstText("FRAME SUMMARY : Portal A")->bold);
    // angles and orientations carry a raised 0 (a piece of their own,
    // joined to the number in these lines): 45 + 0, 90 + 0, 135 + 0
    const QStringList golden = {
        "Node Co-Ordinates",
        // nine nodes: groups of five and four side by side
        "NODE | X (mm) | Y (mm) | NODE | X (mm) | Y (mm)",
        "1 | 0 | 0 | 6 | 3000 | 1000",
        "2 | 1000 | 1000 | 7 | 4000 | 0",
        "3 | 2000 | 0 | 8 | 4000 | 1000",
        "4 | 2000 | 1000 | 9 | 5000 | 0",
        "5 | 3000 | 0",
        "Member Sizes",
        "SIZE | ORIENTATION | ASSIGNED TO MEMBERS",
        "90x45 F7 | 00 | 1 2 6 8 11",
        "90x35 F5 | 900 | 3 7 10",
        "140x45 F7 | 00 | 4 5 9 12",
        "Applied Loads",
        "NOTE: Load Types with an * are gravity loads. All other loads are assumed to act perpendicular to the "
        "members.",
        "LOAD | START | END | LH DIST. | RH DIST. | APPLY TO",
        "CASE | TYPE | MAG.(kN/m) | MAG.(kN/m) |   (mm) |   (mm) | MEMBER",
        // one row for the load of members 1, 3 and 13 (13 is in the other plane)
        "Dead | U* | 1.50 | 1.50 | 0.0 | 0.0 | 1 3",
        // code -13: P alone; 13: P and the gravity mark; 7: unknown
        "P | 4.00 | 4.00 | 500.0 | 500.0 | 2",
        "Live | P* | 3.00 | 3.00 | 1000.0 | 1000.0 | 4",
        "Unknown | 1.00 | 1.00 | 0.0 | 1000.0 | 5",
        "Joint Loads",
        "LOAD CASE | TYPE | MAG. | JOINT",
        // both force flags: Px; joint 99 of the file is no joint of the frame
        "Dead | Px | 5.00 kN | 2",
        "Live | Py | 3.00 kN | 4",
        "Wind | M | 2.50 kNm | 6",
        "Member Actions At Nodes",
        "MEMBER | Dead | Live | Wind",
        "NODE | MEMBER | ANGLE | AXIAL | SHEAR | MOMENT | AXIAL | SHEAR | MOMENT | AXIAL | SHEAR | MOMENT",
        // the file's actions with the sign turned; a member starting at the
        // node from its start, one ending there from its end
        "1 | 1 | 450 | 10.0 | -1.00 | -2.00 | 1.00 | -0.50 | -1.00 | -4.00 | 0.00 | 0.00",
        "4 | 00 | 13.0 | -1.00 | -2.00 | 3.00 | -0.50 | -1.00 | -4.00 | 0.00 | 0.00",
        "2 | 1 | 450 | -10.0 | 1.00 | 3.00 | -1.00 | 0.50 | 1.00 | 4.00 | 0.00 | 0.00",
        "2 | 00 | 11.0 | -1.00 | -2.00 | 1.00 | -0.50 | -1.00 | -4.00 | 0.00 | 0.00",
        // joint 3 starts member 3, ends member 4 and starts member 5; the
        // post 3 (orientation 90) shows shear Z and moment Y
        "3 | 3 | 900 | 12.0 | 0.00 | 0.00 | 2.00 | -0.25 | -1.50 | -4.00 | 0.00 | 0.00",
        "4 | 00 | -14.0 | 1.00 | 3.00 | -4.00 | 0.50 | 1.00 | 4.00 | 0.00 | 0.00",
        "5 | 00 | 15.0 | -1.00 | -2.00 | 5.00 | -0.50 | -1.00 | -4.00 | 0.00 | 0.00",
        "4 | 2 | 00 | -11.0 | 1.00 | 3.00 | -1.00 | 0.50 | 1.00 | 4.00 | 0.00 | 0.00",
        "3 | 900 | -12.0 | 0.00 | 0.00 | -2.00 | 0.25 | 1.75 | 4.00 | 0.00 | 0.00",
        "6 | 00 | 16.0 | -1.00 | -2.00 | 6.00 | -0.50 | -1.00 | -4.00 | 0.00 | 0.00",
        "5 | 5 | 00 | -15.0 | 1.00 | 3.00 | -5.00 | 0.50 | 1.00 | 4.00 | 0.00 | 0.00",
        "7 | 900 | 17.0 | 0.00 | 0.00 | 7.00 | 0.00 | 0.00 | -4.00 | 0.00 | 0.00",
        "9 | 00 | 19.0 | -1.00 | -2.00 | 9.00 | -0.50 | -1.00 | -4.00 | 0.00 | 0.00",
        "6 | 6 | 00 | -16.0 | 1.00 | 3.00 | -6.00 | 0.50 | 1.00 | 4.00 | 0.00 | 0.00",
        "7 | 900 | -17.0 | 0.00 | 0.00 | -7.00 | 0.00 | 0.00 | 4.00 | 0.00 | 0.00",
        "8 | 00 | 18.0 | -1.00 | -2.00 | 8.00 | -0.50 | -1.00 | -4.00 | 0.00 | 0.00",
        "7 | 9 | 00 | -19.0 | 1.00 | 3.00 | -9.00 | 0.50 | 1.00 | 4.00 | 0.00 | 0.00",
        "10 | 900 | 20.0 | 0.00 | 0.00 | 10.0 | 0.00 | 0.00 | -4.00 | 0.00 | 0.00",
        "12 | 00 | 22.0 | -1.00 | -2.00 | 12.0 | -0.50 | -1.00 | -4.00 | 0.00 | 0.00",
        "8 | 8 | 00 | -18.0 | 1.00 | 3.00 | -8.00 | 0.50 | 1.00 | 4.00 | 0.00 | 0.00",
        "10 | 900 | -20.0 | 0.00 | 0.00 | -10.0 | 0.00 | 0.00 | 4.00 | 0.00 | 0.00",
        "11 | 1350 | 21.0 | -1.00 | -2.00 | 11.0 | -0.50 | -1.00 | -4.00 | 0.00 | 0.00",
        "9 | 11 | 1350 | -21.0 | 1.00 | 3.00 | -11.0 | 0.50 | 1.00 | 4.00 | 0.00 | 0.00",
        "12 | 00 | -22.0 | 1.00 | 3.00 | -12.0 | 0.50 | 1.00 | 4.00 | 0.00 | 0.00",
        "Axial and Shear values are in kN, Moment is in kN.m",
        "Vertical Node Deflections (as determined by MULTIFRAME)",
        "Deflection shown is the vertical displacement of each node in mm",
        "NODE | Dead | Live | Wind",
        "1 | 0.0 | 0.0 | 0.0",
        "2 | -1.2 | -0.5 | 0.5",
        "3 | -2.5 | -1.0 | 0.0",
        "4 | -2.2 | -1.0 | 0.0",
        "5 | -3.0 | -1.5 | 0.0",
        "6 | -2.8 | -1.2 | 0.0",
        "7 | -2.0 | -1.0 | 0.0",
        "8 | -1.5 | -0.8 | 0.0",
        "9 | 0.0 | 0.0 | 0.0",
        "Horizontial Node Deflections (as determined by MULTIFRAME)",
        "Deflection shown is the horizontial displacement of each node in mm",
        "NODE | Dead | Live | Wind",
        "1 | 0.0 | 0.0 | 0.0",
        "2 | 0.5 | 0.2 | 2.0",
        "3 | 0.2 | 0.0 | 2.0",
        "4 | 0.8 | 0.0 | 2.5",
        "5 | 0.5 | 0.0 | 2.0",
        "6 | 1.0 | 0.0 | 2.5",
        "7 | 0.8 | 0.0 | 2.0",
        "8 | 1.2 | 0.0 | 2.5",
        "9 | 1.0 | 0.0 | 2.0",
        "Frame Reactions (kN)",
        "NODE | Dead | Live | Wind",
        "1 | 6.50 | 3.00 | -1.00",
        "9 | 4.50 | 1.50 | 1.00",
    };
    EXPECT_EQ(linesFrom(lines, "Node Co-Ordinates"), golden) << qPrintable(lines.join('\n'));
    // the angles are whole degrees with the raised 0 after them
    for (const char* angle : {"45", "90", "135"}) {
        const auto* t = c.firstText(angle);
        ASSERT_NE(t, nullptr) << angle;
    }
    // a creep factor of 1: no note
    EXPECT_TRUE(c.textsWith("creep").isEmpty());
    // nothing of the calculation summaries on a frame-only call
    EXPECT_TRUE(c.textsWith("F1").isEmpty());
}

TEST(PrintTrussSummary, TheOtherPlaneShowsItsOwnNodesMembersAndLoads)
{
    TrussJob job;
    PrintoutRecordingCanvas c;
    job.screen(c, 3000);
    const QStringList lines = shownLines(c);
    EXPECT_TRUE(hasLine(lines, "throught Z plane of 3000. Note only frames that have had members designed are shown."));
    const QStringList tables = linesFrom(lines, "Node Co-Ordinates");
    ASSERT_GE(tables.size(), 12) << qPrintable(lines.join('\n'));
    // two nodes: one in each group
    EXPECT_EQ(tables.at(1), "NODE | X (mm) | Y (mm) | NODE | X (mm) | Y (mm)");
    EXPECT_EQ(tables.at(2), "10 | 0 | 0 | 11 | 2000 | 0");
    EXPECT_TRUE(hasLine(tables, "240x45 F17 | 00 | 13"));
    // the merged row of members 1, 3 and 13 applies here to 13 only
    EXPECT_TRUE(hasLine(tables, "Dead | U* | 1.50 | 1.50 | 0.0 | 0.0 | 13")) << qPrintable(tables.join('\n'));
    // the frame has joint loads, none at these nodes: a table without rows
    const QStringList joints = linesFrom(tables, "Joint Loads");
    ASSERT_GE(joints.size(), 3);
    EXPECT_EQ(joints.at(1), "LOAD CASE | TYPE | MAG. | JOINT");
    EXPECT_EQ(joints.at(2), "Member Actions At Nodes");
    EXPECT_TRUE(hasLine(tables, "10 | 2.00 | 0.00 | 0.00"));
    // a plane the frame does not have: nothing to show, nothing printed
    PrintoutRecordingCanvas none;
    job.screen(none, 1500);
    EXPECT_TRUE(none.texts.isEmpty());
}

TEST(PrintTrussSummary, DeadLoadDeflectionsCarryTheCreepFactorAndItsNoteOnlyWhenItIsNotOne)
{
    struct Case {
        double creep;
        QString dead5;  // vertical deflection of node 5 under the dead load
        bool note;
    };
    for (const Case& k : {Case{1.0, "-3.0", false}, Case{1.5, "-4.5", true}, Case{2.0, "-6.0", true}}) {
        TrussJob job(k.creep);
        PrintoutRecordingCanvas c;
        job.screen(c);
        const QStringList lines = linesFrom(shownLines(c), "Vertical Node Deflections (as determined by MULTIFRAME)");
        ASSERT_GT(lines.size(), 8);
        // the live load is no dead load: unchanged
        EXPECT_EQ(lines.at(7), "5 | " + k.dead5 + " | -1.5 | 0.0") << k.creep;
        const QString note = "NOTE: Node Deflections for Dead have been multiplied by a creep factor of " +
                             KelvraCompString::Real_to_str(k.creep, 0, 2, 0);
        EXPECT_EQ(lines.count(note), k.note ? 2 : 0) << k.creep; // under both deflection tables
        EXPECT_EQ(c.textsWith("creep factor").size(), k.note ? 2 : 0);
    }
}

TEST(PrintTrussSummary, ADirectionPictureOfTheProgramFolderReplacesTheTypeText)
{
    TrussJob job;
    // the dead joint load pushes in -X: picture 2
    QImage arrow(16, 16, QImage::Format_RGB32);
    arrow.fill(Qt::black);
    ASSERT_TRUE(arrow.save(job.folder.file("Arrow Right.BMP"), "BMP"));
    PrintoutRecordingCanvas c;
    job.screen(c);
    ASSERT_EQ(c.pictures.size(), 1);
    const QRect square = c.pictures.first();
    EXPECT_EQ(square.width(), square.height());
    const auto* type = c.firstText("TYPE");
    ASSERT_NE(type, nullptr);
    const QStringList lines = shownLines(c);
    EXPECT_TRUE(hasLine(lines, "Dead | 5.00 kN | 2")) << qPrintable(lines.join('\n'));
    // the pictures missing for the others: their texts
    EXPECT_TRUE(hasLine(lines, "Live | Py | 3.00 kN | 4"));
    EXPECT_TRUE(hasLine(lines, "Wind | M | 2.50 kNm | 6"));
    // a damaged picture file is no picture
    job.folder.write("Arrow Right.BMP", "not a bitmap");
    PrintoutRecordingCanvas again;
    job.screen(again);
    EXPECT_TRUE(again.pictures.isEmpty());
    EXPECT_TRUE(hasLine(shownLines(again), "Dead | Px | 5.00 kN | 2"));
}

TEST(PrintTrussSummary, MarksThatImportNoFrameLeaveTheLocationAsItWas)
{
    TrussJob job;
    PrintoutRecordingCanvas c;
    PrintoutRecordingCanvas measure;
    PrintLocRec loc{5, 6, 7, 8, 0};
    KelvraCompPrintUnit::PrintTrussSummary(nullptr, nullptr, c, measure, job.jobFolder, shippedData(), &job.client, 0,
                                           job.settings, nullptr, nullptr, {"B9", "NOSUCH"}, false, true, 0, true,
                                           loc);
    EXPECT_TRUE(c.texts.isEmpty());
    EXPECT_EQ(loc, (PrintLocRec{5, 6, 7, 8, 0}));
}

TEST(PrintTrussSummary, PrintedOnlyTheDesignedMembersOnBorderedPages)
{
    TrussJob job;
    const QString name = job.jobFolder + "frame.pdf";
    KXPdfDocument pdf(name);
    KXFont font;
    job.settings.GetFontRec(font);
    NewKelvraGraf::SetPDFNewPage(pdf, false, font);
    // the first page recorded, the later ones into the document
    PrintoutRecordingCanvas first(KXCanvas::Target::Pdf, pdf.canvas().logicalDpiY());
    first.setFont(pdf.canvas().font());
    PrintoutRecordingCanvas measure(KXCanvas::Target::Device, pdf.canvas().logicalDpiY());
    PrintLocRec loc{0, 0, 0, 0, 0};
    KelvraCompPrintUnit::PrintTrussSummary(nullptr, &pdf, first, measure, job.jobFolder, shippedData(), &job.client,
                                           0, job.settings, nullptr, nullptr, {"F1", "F2", "B9"}, true, true, 0, true,
                                           loc);
    pdf.close();
    const QStringList lines = shownLines(first);
    EXPECT_EQ(first.firstText("FRAME SUMMARY : Portal A")->pointSize, 10);
    EXPECT_EQ(first.firstText("Node Co-Ordinates")->pointSize, 8);
    EXPECT_EQ(first.firstText("NODE")->pointSize, 6);
    // members 1 and 3 of F1 and 11 of F2 in this plane: six nodes, two
    // groups of three
    const QStringList tables = linesFrom(lines, "Node Co-Ordinates");
    ASSERT_GE(tables.size(), 5) << qPrintable(lines.join('\n'));
    EXPECT_EQ(tables.mid(1, 4), QStringList({"NODE | X (mm) | Y (mm) | NODE | X (mm) | Y (mm)",
                                             "1 | 0 | 0 | 4 | 2000 | 1000", "2 | 1000 | 1000 | 8 | 4000 | 1000",
                                             "3 | 2000 | 0 | 9 | 5000 | 0"}));
    EXPECT_TRUE(hasLine(tables, "90x45 F7 | 00 | 1 11"));
    EXPECT_TRUE(hasLine(tables, "90x35 F5 | 900 | 3"));
    EXPECT_FALSE(hasLine(tables, "140x45 F7 | 00 | 4 5 9 12"));
    EXPECT_TRUE(hasLine(tables, "Dead | U* | 1.50 | 1.50 | 0.0 | 0.0 | 1 3"));
    // members 2, 4 and 5 carry no load here: the live loads are left out
    EXPECT_FALSE(hasLine(tables, "Live | P* | 3.00 | 3.00 | 1000.0 | 1000.0 | 4"));
    // the deflections of joints 8 and 9, not of the fifth and sixth joints
    const QStringList vertical = linesFrom(tables, "Vertical Node Deflections (as determined by MULTIFRAME)");
    ASSERT_GE(vertical.size(), 9);
    EXPECT_EQ(vertical.mid(3, 6), QStringList({"1 | 0.0 | 0.0 | 0.0", "2 | -1.2 | -0.5 | 0.5", "3 | -2.5 | -1.0 | 0.0",
                                               "4 | -2.2 | -1.0 | 0.0", "8 | -1.5 | -0.8 | 0.0",
                                               "9 | 0.0 | 0.0 | 0.0"}));
    EXPECT_TRUE(loc.TopY > 0);

    EXPECT_TRUE(run("qpdf", {"--check", name}).contains("No syntax or stream encoding errors"));
    const QString text = run("pdftotext", {"-layout", name, "-"});
    // the second plane on a page of its own
    EXPECT_EQ(text.count("FRAME SUMMARY : Portal A"), 1) << qPrintable(text);
    EXPECT_TRUE(text.contains("throught Z plane of 3000")) << qPrintable(text);
    EXPECT_TRUE(text.contains("Node Co-Ordinates"));
    EXPECT_TRUE(text.contains("240x45 F17"));
    EXPECT_TRUE(text.contains("Frame Reactions (kN)"));
}

TEST(PrintTrussSummary, ToPDFWithTheCalculationSummariesOfTheFramesMarks)
{
    TrussJob job(1.5);
    const QString name = job.jobFolder + "summary.pdf";
    {
        KXPdfDocument pdf(name);
        KXFont font;
        job.settings.GetFontRec(font);
        KXCanvas& page = NewKelvraGraf::SetPDFNewPage(pdf, false, font);
        PrintoutRecordingCanvas measure(KXCanvas::Target::Device, page.logicalDpiY());
        PrintLocRec loc{0, 0, 0, 0, 0};
        KelvraCompPrintUnit::PrintTrussSummary(nullptr, &pdf, page, measure, job.jobFolder, shippedData(),
                                               &job.client, 0, job.settings, nullptr, nullptr, {"F1", "F2", "B9"},
                                               false, true, 0, true, loc);
        EXPECT_GE(pdf.pageCount(), 3);
        pdf.close();
    }
    EXPECT_TRUE(run("qpdf", {"--check", name}).contains("No syntax or stream encoding errors"));
    const QString text = run("pdftotext", {"-layout", name, "-"});
    for (const char* part : {"FRAME SUMMARY : Portal A", "for MULTIFRAME file :", "Node Co-Ordinates", "Member Sizes",
                             "ASSIGNED TO MEMBERS", "Applied Loads", "Joint Loads", "Member Actions At Nodes",
                             "Axial and Shear values are in kN, Moment is in kN.m",
                             "Vertical Node Deflections (as determined by MULTIFRAME)",
                             "Horizontial Node Deflections (as determined by MULTIFRAME)", "Frame Reactions (kN)",
                             "have been multiplied by a creep factor of 1.50", "4.00", "5.00 kN", "6.50"})
        EXPECT_TRUE(text.contains(part)) << part << "\n" << qPrintable(text);
    // the two planes of the one frame, then the summaries of F1 and F2
    EXPECT_EQ(text.count("FRAME SUMMARY : Portal A"), 2);
    const qsizetype frameEnd = text.lastIndexOf("Frame Reactions (kN)");
    const qsizetype f1 = text.indexOf("Mark : F1");
    const qsizetype f2 = text.indexOf("Mark : F2");
    EXPECT_GT(f1, frameEnd) << qPrintable(text);
    EXPECT_GT(f2, f1);
    EXPECT_EQ(text.count("Mark : F1"), 1);
    EXPECT_FALSE(text.contains("Mark : B9"));
    // joint 8 (of the nodes 1, 2, 3, 4, 8, 9 of the designed members) shows
    // its own deflection: dead -1.5 mm x 1.5
    EXPECT_TRUE(text.contains(QRegularExpression("\\n +8 +-2\\.2 +-0\\.8 +0\\.0 *\\n"))) << qPrintable(text);
}

TEST(PrintTrussSummary, TheExportDrawsOnTheSendersCanvas)
{
    TrussJob job;
    QImage image(827, 1169, QImage::Format_RGB32);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    image.fill(Qt::white);
    QPainter painter(&image);
    KXPainterCanvas sender(&image, &painter);
    sender.setFont(arial(8));
    DLL_Canvas out;
    KelvraCompCanvasHandle::CanvasToDLL(&sender, out);
    KelvraStringList* marks = KelvraStringListCreate();
    KelvraStringListAdd(marks, "F1");
    const QByteArray program = job.jobFolder.toLocal8Bit();
    const QByteArray data = shippedData().toLocal8Bit();
    KelvraPrintLoc loc{0, 0, 0, 0, 0};
    ::PrintTrussSummary(nullptr, nullptr, &out, nullptr, program.constData(), data.constData(), &job.client, 0,
                        &job.settings, nullptr, nullptr, marks, true, false, 0, true, &loc);
    painter.end();
    EXPECT_GT(loc.TopY, 500);
    int inked = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            inked += image.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(inked, 500);
    // no settings or no location: nothing done
    ::PrintTrussSummary(nullptr, nullptr, &out, nullptr, "", "", nullptr, 0, nullptr, nullptr, nullptr, marks, true,
                        false, 0, true, &loc);
    ::PrintTrussSummary(nullptr, nullptr, &out, nullptr, "", "", nullptr, 0, &job.settings, nullptr, nullptr, marks,
                        true, false, 0, true, nullptr);
    KelvraStringListFree(marks);
}

namespace {

// A chain of Nodes joints in the plane Z = 0 with the results of Cases
// load cases named "LC1", "LC2" ...
QByteArray chainFrame(int nodes, int cases)
{
    QString text = QStringLiteral("MULTI FRAME TEXT\nJOINTS\n%1\n").arg(nodes);
    for (int j = 1; j <= nodes; ++j)
        text += QStringLiteral("%1 %2 %3 0\n").arg(j).arg(j).arg(j % 2 ? 0 : 1);
    text += QStringLiteral("MEMBERS\n%1\n").arg(nodes - 1);
    for (int m = 1; m < nodes; ++m)
        text += QStringLiteral("%1 %2 %3 x x 0.0 90x45 F7 end\n").arg(m).arg(m).arg(m + 1);
    text += QStringLiteral("RESTRAINTS\n1\n1 1 1 1 0 0 0 0\nLOADS\n%1\n").arg(cases);
    for (int c = 1; c <= cases; ++c)
        text += QStringLiteral("LOAD CASE\nLC%1\nJOINT LOAD\n0\nMEMBER LOAD\n1\n1 1 14 0 0 1 1\n").arg(c);
    text += QStringLiteral("RESULTS\n");
    for (int c = 1; c <= cases; ++c) {
        text += QStringLiteral("LC%1\nDISPLACEMENTS AND REACTIONS\n").arg(c);
        for (int j = 1; j <= nodes; ++j)
            text += QStringLiteral("%1 0 -%2 0 0 0 0 0 %3\n").arg(j).arg(c).arg(j == 1 ? c : 0);
        text += QStringLiteral("MEMBER ACTIONS\n");
        for (int m = 1; m < nodes; ++m)
            text += QStringLiteral("%1 -%2 1 0 0 0 2 %2 -1 0 0 0 -2\n").arg(m).arg(1000 * c + m);
    }
    return text.toUtf8();
}

} // namespace

// The fixture's member actions at a node n of the chain: node 1 starts
// member 1, every other node ends member n - 1 first.
bool hasNodeRow(const QString& page, int n)
{
    return page.contains(QRegularExpression(QStringLiteral("\\n +%1 +%2 +\\d+ ").arg(n).arg(n == 1 ? 1 : n - 1)));
}

bool hasCase(const QString& page, int c)
{
    return page.contains(QRegularExpression(QStringLiteral("\\bLC%1\\b").arg(c)));
}

// The member action tables of the pages of a PDF file, as text.
QStringList actionPages(const QString& name, int pages)
{
    QStringList found;
    for (int p = 1; p <= pages; ++p) {
        const QString text = run("pdftotext", {"-layout", "-f", QString::number(p), "-l", QString::number(p), name, "-"});
        // the table alone: the other result tables follow the unit line
        const qsizetype from = text.indexOf("Member Actions At Nodes");
        if (from >= 0)
            found.append(text.mid(from, text.indexOf("Axial and Shear values are in kN", from) - from));
    }
    return found;
}

int printChain(PrintMember& job, int nodes, int cases, const QString& name)
{
    job.folder.write("chain.txt", chainFrame(nodes, cases));
    QString all;
    for (int m = 1; m < nodes; ++m)
        all += QString::number(m) + u' ';
    job.comp.PutBM_Mark("C1");
    job.comp.PutPrintComps(true);
    job.comp.PutImportFrame(true);
    job.comp.PutFrameSourceFile(job.folder.file("chain.txt"));
    job.comp.PutFrameElementsToDesign(all + u',');
    job.comp.PutShowNodeActions(true);
    job.comp.PutShowAxialAtNode(true);
    job.comp.PutShowShearAtNode(true);
    job.comp.PutShowMomentAtNode(true);
    job.comp.SaveCurrentMark(mct_Australia, job.jobFolder, "JOB", nullptr, nullptr);
    KXPdfDocument pdf(name);
    KXFont font;
    job.settings.GetFontRec(font);
    KXCanvas& page = NewKelvraGraf::SetPDFNewPage(pdf, false, font);
    PrintoutRecordingCanvas measure(KXCanvas::Target::Device, page.logicalDpiY());
    PrintLocRec loc{0, 0, 0, 0, 0};
    KelvraCompPrintUnit::PrintTrussSummary(nullptr, &pdf, page, measure, job.jobFolder, shippedData(), &job.client,
                                           0, job.settings, nullptr, nullptr, {"C1"}, true, true, 0, true, loc);
    const int pages = pdf.pageCount();
    pdf.close();
    EXPECT_TRUE(run("qpdf", {"--check", name}).contains("No syntax or stream encoding errors"));
    return pages;
}

TEST(PrintTrussSummary, AnActionTableTooWideAndTooLongIsSplitOverPagesByHalves)
{
    // four load cases do not fit across the page, two do; sixty nodes do
    // not fit on one page, thirty do
    const int nodes = 60;
    const int cases = 4;
    ensureGuiApp();
    PrintMember job;
    const QString name = job.jobFolder + "chain.pdf";
    const QStringList pages = actionPages(name, printChain(job, nodes, cases, name));
    ASSERT_EQ(pages.size(), 4);
    // load cases 1 and 2 for nodes 1..30, then nodes 31..60; the same for
    // load cases 3 and 4
    for (int k = 0; k < 4; ++k) {
        const QString& page = pages.at(k);
        const bool firstCases = k < 2;
        const bool firstNodes = k % 2 == 0;
        for (int c = 1; c <= cases; ++c)
            EXPECT_EQ(hasCase(page, c), firstCases == (c <= 2)) << k << " LC" << c << "\n" << qPrintable(page);
        for (int n : {1, 2, 30, 31, 59, 60})
            EXPECT_EQ(hasNodeRow(page, n), firstNodes == (n <= 30)) << k << " node " << n << "\n" << qPrintable(page);
    }
}

TEST(PrintTrussSummary, LoadCasesThatHalfThePageCannotHoldGoOnInRunsThatFit)
{
    // fourteen load cases: the seven of half the page do not fit across
    // it either (two do): runs of two, every load case printed once with
    // every node
    const int nodes = 12;
    const int cases = 14;
    ensureGuiApp();
    PrintMember job;
    const QString name = job.jobFolder + "wide.pdf";
    const QStringList pages = actionPages(name, printChain(job, nodes, cases, name));
    ASSERT_EQ(pages.size(), 7);
    for (int c = 1; c <= cases; ++c) {
        int shown = 0;
        for (const QString& page : pages)
            shown += hasCase(page, c);
        EXPECT_EQ(shown, 1) << "LC" << c;
        const QString& page = pages.at((c - 1) / 2);
        EXPECT_TRUE(hasCase(page, c)) << c;
        // the axial force of member 11 at its end (node 12), the sign turned
        EXPECT_TRUE(page.contains(QString::number(-(1000 * c + 11)) + ".0")) << c << "\n" << qPrintable(page);
    }
    for (const QString& page : pages)
        for (int n = 1; n <= nodes; ++n)
            EXPECT_TRUE(hasNodeRow(page, n)) << n;
}

TEST(PrintTrussSummary, TheIndexedActionsAreThoseOfTheMemberObject)
{
    // every action of every member and load case of the fixture frame, as
    // the member object's own search gives it, in the action table
    TrussJob job;
    TKelvracompData m;
    m.PutImportFrame(true);
    m.PutFrameSourceFile(job.folder.file("frame.txt"));
    m.PutShowAxialAtNode(true);
    m.PutShowShearAtNode(true);
    m.PutShowMomentAtNode(true);
    m.LoadFrameDetails(mct_Australia, job.jobFolder, "JOB", false);
    ASSERT_EQ(m.GetMultiFrameActionsList().size(), 3 * 13);
    const QStringList cases = m.GetFrameLoadsList();
    PrintLocRec loc{100, 100, 0, 0, 0};
    PrintoutRecordingCanvas c;
    c.setFont(arial(8));
    KelvraCompPrintUnit::TFrameSummaryTables tables(m, job.settings, {QString(), "10", "11"}, {"13"}, cases, loc,
                                                    false);
    tables.ShowNodeActions(c, nullptr, 1, 2, 0, 2);
    const QStringList lines = shownLines(c);
    for (const bool start : {true, false}) {
        QStringList expected{start ? "10" : "11", "13", "00"};
        for (const QString& lc : cases)
            for (const char* action : {"Axial", "Shear - Y", "Moment - Z"})
                expected.append(job.f(KelvraCompString::Str_to_Real(
                    m.GetMultiFrameActions(QString(), action, start, false, 13, {lc}))));
        EXPECT_TRUE(hasLine(lines, expected.join(" | "))) << qPrintable(expected.join(" | ")) << "\n"
                                                          << qPrintable(lines.join('\n'));
    }
}

TEST(PrintTrussSummary, NumbersOfADamagedFrameFileThatNameNothingAreLeftOut)
{
    // a member to joint 50 and one from joint -1, a restraint of joint 77,
    // a joint load on joint -3, a member load on member 99, short load
    // lines and results that end early
    const char* const damaged = R"(MULTI FRAME TEXT
JOINTS
3
1 0 0 0
2 1 0 0
3 2 0 0
MEMBERS
3
1 1 2 x x 0.0 90x45 F7 end
2 2 50 x x 0.0 90x45 F7 end
3 -1 3 x x 0.0 90x45 F7 end
RESTRAINTS
2
1 77 1 1 0 0 0 0
2 1 1 1 0 0 0 0
LOADS
1
LOAD CASE
G
JOINT LOAD
2
1 -3 1 0 0 0 0 0 5 0 0 0 0 0
2 2 1
MEMBER LOAD
2
1 99 14 0 0 1 1
2 1 14
RESULTS
G
DISPLACEMENTS AND REACTIONS
1 0 0 0 0 0 0 0 2.5
2 0 -1 0 0 0 0 0 0
)";
    TrussJob job;
    job.folder.write("frame.txt", damaged);
    PrintoutRecordingCanvas c;
    job.screen(c);
    const QStringList tables = linesFrom(shownLines(c), "Node Co-Ordinates");
    ASSERT_FALSE(tables.isEmpty());
    EXPECT_EQ(tables.at(2), "1 | 0 | 0 | 2 | 1000 | 0") << qPrintable(tables.join('\n'));
    EXPECT_TRUE(hasLine(tables, "90x45 F7 | 00 | 1"));
    // the short load line: no magnitudes; the load of member 99 left out
    EXPECT_TRUE(hasLine(tables, "G | U* | 0.00 | 0.00 | 0.0 | 0.0 | 1"));
    EXPECT_EQ(tables.filter("U*").size(), 1);
    // the short joint load has its force X flag and no value; joint -3 is
    // no node
    EXPECT_TRUE(hasLine(tables, "G | Px | 0.00 kN | 2")) << qPrintable(tables.join('\n'));
    EXPECT_EQ(tables.filter("kN |").size(), 1);
    // the reaction of joint 1 only
    const QStringList reactions = linesFrom(tables, "Frame Reactions (kN)");
    ASSERT_EQ(reactions.size(), 3) << qPrintable(reactions.join('\n'));
    EXPECT_EQ(reactions.at(2), "1 | 2.50");
}
