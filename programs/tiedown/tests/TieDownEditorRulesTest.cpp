/*
 * Drives the rules of the add-connection editor and the default loads dialog without a window. The
 * editor tests start from a folder with a one-entry catalogue, set the editor's public fields as a
 * user would, call a step such as Next or SaveAndExit, and check the refusal returned, the
 * editor's state or a catalogue read back from disk. Deletions and edits stay in memory until
 * SaveAndExit writes them. The default loads tests pass a TDefaultLoadsState and a TTieDowndata
 * through OnShowing, Ok and Cancel in turn.
 */
#include "programs/tiedown/TieDownAddConnectionRules.h"
#include "programs/tiedown/TieDownDefaultLoadsRules.h"
#include "programs/tiedown/TiedownDataClass.h"

#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

using namespace TiedownConstants;
using namespace TieDownAddConnectionRules;

namespace {

// Column 0 holds the fixing and the capacities follow in joint group order, so J2 is in column 1,
// J3 in column 2 and J4 in column 3.
QStringList gridRow(const QString& Fixing, const QStringList& Capacities)
{
    return QStringList{Fixing} + Capacities;
}

const QStringList SixCapacities{QStringLiteral("4.5"), QStringLiteral("3.2"), QStringLiteral("2.3"),
                                QStringLiteral("3.1"), QStringLiteral("2.4"), QStringLiteral("1.7")};

// A program folder with a picture and a catalogue of one ridge connection.
struct EditorFolder {
    TestFolder folder;
    EditorFolder()
    {
        // The content is three letters, not an image: the editor tests look only at the file's
        // name and presence.
        folder.write(QStringLiteral("TieDown Pictures/A.png"), "png");
        TTieDowns t;
        t.PutNumberTieDowns(Ridge_to_wall, 1);
        t.PutTieDownName(Ridge_to_wall, 0, QStringLiteral("Strap"));
        t.PutCode(Ridge_to_wall, 0, QStringLiteral("T1"));
        t.PutPicture(Ridge_to_wall, 0, QStringLiteral("A.png"));
        t.PutNumberOfConnections(Ridge_to_wall, 0, 1);
        t.PutFixingDetails(Ridge_to_wall, 0, QStringLiteral("4 nails"), 0);
        // Capacities fall by 0.5 per group: j = 0 gives 5.0, j = 1 gives 4.5, j = 5 gives 2.5.
        for (int j = 0; j < JointGroupCount; ++j)
            t.PutTieDownCapacity(Ridge_to_wall, 0, 5.0 - j * 0.5, ToJointGroup(j), 0);
        // EXPECT and not ASSERT, because ASSERT returns from the function, which does not compile
        // in a constructor.
        EXPECT_TRUE(t.Free(folder.path(), true));
    }
    QByteArray catalogueBytes() const { return folder.read(QStringLiteral("Tiedowns.DTA")); }
};

TEST(TieDownAddConnectionRules, ShowsTheConnectionOfTheLocationWithTwoDecimals)
{
    EditorFolder f;
    TAddConnectionEditor e(f.folder.path());
    e.Showing(0);
    // a location without connections: empty fields, no browsing, and saving needs no checks
    EXPECT_EQ(e.editPos(), -1);
    EXPECT_TRUE(e.Name.isEmpty());
    EXPECT_EQ(e.Rows.size(), 1);
    EXPECT_FALSE(e.lastEnabled());
    EXPECT_FALSE(e.nextEnabled());
    EXPECT_TRUE(e.StoreCurrentConnection().Ok);

    // ChangeLocation first checks the connection being left; at position -1 there is none, so it
    // passes.
    ASSERT_TRUE(e.ChangeLocation(Ridge_to_wall).Ok);
    EXPECT_EQ(e.editPos(), 0);
    EXPECT_EQ(e.Name, QStringLiteral("Strap"));
    EXPECT_EQ(e.Code, QStringLiteral("T1"));
    EXPECT_EQ(e.EditPicture, QStringLiteral("A.png"));
    EXPECT_EQ(e.pictureFile(), f.folder.file(QStringLiteral("TieDown Pictures/A.png")));
    ASSERT_EQ(e.Rows.size(), 1);
    EXPECT_EQ(e.Rows[0], gridRow(QStringLiteral("4 nails"),
                                 {QStringLiteral("5.00"), QStringLiteral("4.50"), QStringLiteral("4.00"),
                                  QStringLiteral("3.50"), QStringLiteral("3.00"), QStringLiteral("2.50")}));
}

// Next, ChangeLocation and StoreCurrentConnection all check the current connection before going
// on. Each fault is mended or replaced before the next one is made, so that a refusal has one
// cause.
TEST(TieDownAddConnectionRules, EachRefusalNamesItsFieldWordForWord)
{
    EditorFolder f;
    TAddConnectionEditor e(f.folder.path());
    e.Showing(Ridge_to_wall);

    e.Name = QStringLiteral("   ");
    TStoreResult r = e.Next();
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Message,
              QStringLiteral("You need to enter a Tie Down name for the current tie down before continuing."));
    EXPECT_EQ(r.Focus, TFocus::Name);

    e.Name = QStringLiteral("Strap");
    e.EditPicture = QStringLiteral("missing.png");
    r = e.ChangeLocation(Batt);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Message, QStringLiteral("there is no graphic for the current Tie Down."));
    EXPECT_EQ(r.Focus, TFocus::SelectPicture);
    EXPECT_EQ(e.editLocation(), int(Ridge_to_wall)); // stays where it was

    e.EditPicture = QStringLiteral("A.png");
    QStringList letters = SixCapacities;
    letters[2] = QStringLiteral("abc"); // J4
    // Text that is not a number counts as a missing capacity; the message names the row by its
    // fixing and the column by its group.
    e.Rows = {gridRow(QStringLiteral("6 nails"), letters)};
    r = e.StoreCurrentConnection();
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Message, QStringLiteral("No Tie Down capacity for \"6 nails\", J4 has been entered."));
    EXPECT_EQ(r.Focus, TFocus::Grid);

    // A fixing of blanks makes the row count as empty although its six capacities are filled in,
    // and the grid has no other row to store.
    e.Rows = {gridRow(QStringLiteral("  "), SixCapacities)};
    r = e.StoreCurrentConnection();
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Message, QStringLiteral("No Tie Down capacities have been entered."));
    EXPECT_EQ(r.Focus, TFocus::Grid);

    // nothing of the refused edits reached the catalogue
    EXPECT_EQ(e.catalogue().GetFixingDetails(Ridge_to_wall, 0, 0), QStringLiteral("4 nails"));
}

TEST(TieDownAddConnectionRules, StoredRowsDropEmptyFixingsAndNotesBecomeOneLine)
{
    EditorFolder f;
    TAddConnectionEditor e(f.folder.path());
    e.Showing(Ridge_to_wall);
    QStringList negative = SixCapacities;
    negative[0] = QStringLiteral("-1");
    // The middle row has no fixing and is dropped, which moves "bolt" from grid row 2 to stored
    // row 1.
    e.Rows = {gridRow(QStringLiteral("2 nails"), SixCapacities), gridRow(QString(), SixCapacities),
              gridRow(QStringLiteral("bolt"), negative)};
    // The lines are joined with nothing between them; the blank ending the first one keeps the
    // words apart.
    e.Notes = {QStringLiteral("first line "), QStringLiteral("second")};
    ASSERT_TRUE(e.SaveAndExit().Ok);

    const TTieDowns back(f.folder.path());
    ASSERT_EQ(back.GetNumberOfConnections(Ridge_to_wall, 0), 1);
    EXPECT_EQ(back.GetFixingDetails(Ridge_to_wall, 0, 0), QStringLiteral("2 nails"));
    EXPECT_EQ(back.GetFixingDetails(Ridge_to_wall, 0, 1), QStringLiteral("bolt"));
    EXPECT_DOUBLE_EQ(back.GetTieDownCapacity(Ridge_to_wall, 0, J3, 0), 3.2);
    EXPECT_DOUBLE_EQ(back.GetTieDownCapacity(Ridge_to_wall, 0, J2, 1), -1.0); // negatives are taken
    EXPECT_EQ(back.GetTieDownNotes(Ridge_to_wall, 0), QStringLiteral("first line second"));
}

TEST(TieDownAddConnectionRules, AddTwiceThenSaveFromAnotherConnection)
{
    EditorFolder f;
    {
        TAddConnectionEditor e(f.folder.path());
        e.Showing(Ridge_to_wall);
        e.AddConnection();
        // The first added connection still has no name, yet adding another is not refused, unlike
        // a call of Next.
        e.AddConnection();
        EXPECT_EQ(e.editPos(), 2);
        // a new connection starts with the first grid row shown before it
        EXPECT_EQ(e.Rows[0].value(0), QStringLiteral("4 nails"));
        e.Name = QStringLiteral("Rod");
        e.Code = QStringLiteral("T0");
        e.EditPicture = QStringLiteral("A.png");
        ASSERT_TRUE(e.SaveAndExit().Ok);
    }
    const TTieDowns back(f.folder.path());
    ASSERT_EQ(back.GetNumberTieDowns(Ridge_to_wall), 3);
    // the first added stays without name and code
    const int empty = back.FindTieDownCodePos(Ridge_to_wall, QString());
    // Entries are looked up by code because their order after saving is not assumed; the ASSERT
    // keeps a negative position from being used as an index.
    ASSERT_GE(empty, 0);
    EXPECT_EQ(back.GetTieDownName(Ridge_to_wall, empty), QString());
    const int rod = back.FindTieDownCodePos(Ridge_to_wall, QStringLiteral("T0"));
    ASSERT_GE(rod, 0);
    EXPECT_EQ(back.GetTieDownName(Ridge_to_wall, rod), QStringLiteral("Rod"));
    EXPECT_EQ(back.GetFixingDetails(Ridge_to_wall, rod, 0), QStringLiteral("4 nails"));
    EXPECT_GE(back.FindTieDownCodePos(Ridge_to_wall, QStringLiteral("T1")), 0);
}

TEST(TieDownAddConnectionRules, ExitWithoutSavingAndDeleteLeaveTheFileAsItWas)
{
    EditorFolder f;
    const QByteArray before = f.catalogueBytes();
    {
        TAddConnectionEditor e(f.folder.path());
        e.Showing(Ridge_to_wall);
        ScriptedPrompts no({mrNo});
        EXPECT_FALSE(e.DeleteCurrent());
        EXPECT_EQ(e.editPos(), 0);
        // Made while the first script is still in scope; texts() shows that the newer one answered
        // the second question.
        ScriptedPrompts yes({mrYes});
        EXPECT_TRUE(e.DeleteCurrent());
        EXPECT_EQ(yes.texts(), QStringList{QStringLiteral("Do you wish to remove the current?")});
        EXPECT_EQ(e.editPos(), -1);
        EXPECT_TRUE(e.Name.isEmpty());
        EXPECT_TRUE(e.Code.isEmpty());
        // the editor is dropped: "Exit without Saving"
    }
    EXPECT_EQ(f.catalogueBytes(), before);
    {
        TAddConnectionEditor e(f.folder.path());
        e.Showing(Ridge_to_wall);
        ScriptedPrompts yes({mrYes});
        ASSERT_TRUE(e.DeleteCurrent());
        ASSERT_TRUE(e.SaveAndExit().Ok);
    }
    EXPECT_EQ(TTieDowns(f.folder.path()).GetNumberTieDowns(Ridge_to_wall), 0);
}

TEST(TieDownAddConnectionRules, ChosenPictureKeepsOnlyItsName)
{
    EditorFolder f;
    TAddConnectionEditor e(f.folder.path());
    e.Showing(Ridge_to_wall);
    // The directory part is cut off. pictureFile() looks for the bare name among the program's own
    // pictures and is empty when it is not there.
    e.SelectPicture(QStringLiteral("/elsewhere/pictures/B.png"));
    EXPECT_EQ(e.EditPicture, QStringLiteral("B.png"));
    EXPECT_TRUE(e.pictureFile().isEmpty()); // not copied into the folder
    EXPECT_FALSE(f.folder.exists(QStringLiteral("TieDown Pictures/B.png")));
}

using namespace TieDownDefaultLoadsRules;

TEST(TieDownDefaultLoadsRules, ItemsStandForTheUltimateSpeedsOfTheirRows)
{
    // Item numbers start at 0 in both regions but stand for different rows, and they do not follow
    // the speed: in A and B item 1 is 50 and item 2 is 40. The last C and D item has no speed,
    // given as 0.
    const struct {
        TRegion region;
        int item;
        double speed;
    } cases[] = {
        {RegionAB, 0, 34}, {RegionAB, 1, 50}, {RegionAB, 2, 40}, {RegionAB, 3, 61},
        {RegionCD, 0, 50}, {RegionCD, 1, 74}, {RegionCD, 2, 61}, {RegionCD, 3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UltimateSpeedOfRow(RowOfItem(c.region, c.item)), c.speed) << c.region << " " << c.item;
}

TEST(TieDownDefaultLoadsRules, ShowingOkAndCancel)
{
    // 74 and not cyclonic (N5): no N item, and OK is refused until one is chosen
    TTieDowndata n5;
    n5.PutDefaultWindSpeed(74);
    // The region comes from the cyclonic flag and the item from the speed; 74 is in the C and D
    // list only, so no item fits.
    TDefaultLoadsState s = OnShowing(n5);
    EXPECT_EQ(s.Region, RegionAB);
    EXPECT_EQ(s.ABItem, -1);
    TResult r = Ok(s, n5);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Message, QStringLiteral("No wind speed has been set."));
    EXPECT_EQ(n5.GetDefaultWindSpeed(), 74);

    // a new job: "A && B" and "N1"; Cancel refused; OK stores 34
    TTieDowndata job;
    s = OnShowing(job);
    EXPECT_EQ(s.Region, RegionAB);
    EXPECT_EQ(s.ABItem, 0);
    // Showing the first item does not store it: the new job still has no speed, so Cancel is
    // refused until an OK has stored one.
    r = Cancel(job);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Message, QStringLiteral("No wind speed has been set."));
    s.RoofDL = 40;
    s.IsSheetRoof = true;
    ASSERT_TRUE(Ok(s, job).Ok);
    EXPECT_EQ(job.GetDefaultWindSpeed(), 34);
    EXPECT_FALSE(job.GetDefaultCyclonic());
    EXPECT_EQ(job.GetDefaultRoofDL(), 40);
    EXPECT_TRUE(job.GetDefaultIsSheetRoof());
    EXPECT_TRUE(Cancel(job).Ok);

    // "C && D" and "C2": 61 and cyclonic, shown so again
    s.Region = RegionCD;
    // 61 is item 3 in A and B but item 2 in C and D, so the cyclonic flag stored with it decides
    // what is shown again.
    s.CDItem = 2;
    ASSERT_TRUE(Ok(s, job).Ok);
    EXPECT_EQ(job.GetDefaultWindSpeed(), 61);
    EXPECT_TRUE(job.GetDefaultCyclonic());
    s = OnShowing(job);
    EXPECT_EQ(s.Region, RegionCD);
    EXPECT_EQ(s.CDItem, 2);

    s.Region = NoRegionChosen;
    r = Ok(s, job);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Message, QStringLiteral("You have not selected a wind region."));
    // Qualified because both rule namespaces are opened in this file and each has its own TFocus;
    // the bare name would be ambiguous.
    EXPECT_EQ(r.Focus, TieDownDefaultLoadsRules::TFocus::Region);
}

} // namespace
