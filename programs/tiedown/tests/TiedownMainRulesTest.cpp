/*
 * Pins down the decisions the tie-down program makes around a calculation: whether it may run,
 * which mark names it takes, what it asks before a save and which connections hold the calculated
 * force. Several tests are tables of inputs and expected results put through one rule. The link
 * and drawing tests work on files written into a TestFolder, and the save test feeds prepared
 * answers through ScriptedPrompts and counts the questions. The browser tests share one small
 * catalogue and follow a fixed order: search for suitable connections, show the current one, then
 * read its texts or files.
 */
#include "programs/tiedown/TiedownMainRules.h"

#include "programs/tiedown/TieDownConnectionClass.h"
#include "programs/tiedown/TiedownDataClass.h"

#include "core/files/TKXIniFile.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

using namespace TiedownConstants;
using namespace TiedownMainRules;

namespace {

// Writes the two entries the link rules depend on. In these tests the number 6 stands for a start
// as tie-down, while 5 does not.
void link(const TestFolder& Folder, int Number, const QString& Host)
{
    TKXIniFile ini(Folder.file(QStringLiteral("LumoraLink.Dta")));
    ini.WriteInteger(QStringLiteral("Program"), QStringLiteral("Number"), Number);
    ini.WriteString(QStringLiteral("HostProgram"), QStringLiteral("Name"), Host);
}

TEST(TiedownMainRules, LinkFilesDecideWhetherTheProgramRunsAndWhatItStartsAtClose)
{
    {
        // An empty folder still gives a usable link value. The expected message has two blanks in
        // a row and is compared exactly, so both have to stay.
        TestFolder folder;
        const TTieDownLink l = ReadTieDownLink(folder.path());
        EXPECT_EQ(LinkCheckMessage(l), QStringLiteral("This program must be run from the  program."));
        EXPECT_TRUE(ProgramToStart(l).isEmpty());
    }
    {
        TestFolder folder;
        // The host name is written in lower case here but expected back in capitals, so lumora.exe
        // and LUMORA.EXE have to count as the same host.
        link(folder, 6, QStringLiteral("lumora.exe"));
        const TTieDownLink l = ReadTieDownLink(folder.path());
        EXPECT_TRUE(l.LaunchedAsTieDown);
        EXPECT_TRUE(LinkCheckMessage(l).isEmpty());
        EXPECT_EQ(ProgramToStart(l), QStringLiteral("LUMORA.EXE"));
    }
    {
        TestFolder folder;
        // Same host as in the case above, but the number 5 alone is enough to produce a message
        // and to leave nothing to start at close.
        link(folder, 5, QStringLiteral("LUMORA.EXE"));
        const TTieDownLink l = ReadTieDownLink(folder.path());
        EXPECT_FALSE(l.LaunchedAsTieDown);
        EXPECT_EQ(LinkCheckMessage(l), QStringLiteral("\"LUMORA\" is already running."));
        EXPECT_TRUE(ProgramToStart(l).isEmpty());
        // the alternative link file lets the program run, and starts nothing
        folder.write(QStringLiteral("ConnectionLink.Dta"), "x");
        EXPECT_TRUE(LinkCheckMessage(ReadTieDownLink(folder.path())).isEmpty());
        EXPECT_TRUE(ProgramToStart(ReadTieDownLink(folder.path())).isEmpty());
    }
    {
        TestFolder folder;
        // The right number is not sufficient by itself: with 6 but a host the rule does not
        // accept, nothing is started.
        link(folder, 6, QStringLiteral("OTHER.EXE"));
        EXPECT_TRUE(ProgramToStart(ReadTieDownLink(folder.path())).isEmpty());
    }
}

TEST(TiedownMainRules, MarkNamesAreCapitalsWithoutBlanksAndUniqueInTheJob)
{
    // Outer blanks are dropped and each inner blank becomes one underscore. Runs are not
    // collapsed, so the two blanks between a and b give two underscores, and a name of blanks only
    // ends up empty.
    EXPECT_EQ(NormaliseMarkName(QStringLiteral("  wall 3a ")), QStringLiteral("WALL_3A"));
    EXPECT_EQ(NormaliseMarkName(QStringLiteral("a  b")), QStringLiteral("A__B"));
    EXPECT_EQ(NormaliseMarkName(QStringLiteral("   ")), QString());
    const QStringList entries{QStringLiteral("R1 - ridge"), QStringLiteral("WALL_3A - north"), QStringLiteral("X2")};
    // The mark is the part of an entry in front of the " - " separator. An entry without a
    // description, such as X2, is a mark as a whole and still counts as a duplicate below.
    EXPECT_EQ(MarkOfEntry(entries[1]), QStringLiteral("WALL_3A"));
    EXPECT_EQ(CheckMarkName(QStringLiteral("WALL_3A"), QString(), entries), TMarkNameCheck::AlreadyExists);
    EXPECT_EQ(CheckMarkName(QStringLiteral("X2"), QStringLiteral("R1"), entries), TMarkNameCheck::AlreadyExists);
    // the mark's own name again
    EXPECT_EQ(CheckMarkName(QStringLiteral("R1"), QStringLiteral("R1"), entries), TMarkNameCheck::Accepted);
    // R is only the beginning of R1, so it is free: whole marks are compared, not prefixes. An
    // empty name passes as well; a missing mark is handled by the save questions tested further
    // down.
    EXPECT_EQ(CheckMarkName(QStringLiteral("R"), QString(), entries), TMarkNameCheck::Accepted);
    EXPECT_EQ(CheckMarkName(QString(), QString(), entries), TMarkNameCheck::Accepted);
    for (const char* bad : {"A=B", "[A", "B]"})
        EXPECT_EQ(CheckMarkName(QString::fromLatin1(bad), QString(), entries), TMarkNameCheck::BadCharacters) << bad;
}

TEST(TiedownMainRules, ForceCaptionShowsOneDecimalBelowTenAndWholeNumbersFromTen)
{
    TTieDowndata d;
    d.PutCalculatedOk(true);
    const struct {
        double force;
        const char* text;
    } cases[] = {
        {9.44, "Tie down force = 9.4 kN"},
        {0.05, "Tie down force = 0.1 kN"},
        {10.0, "Tie down force = 10 kN"},
        {12.6, "Tie down force = 13 kN"},
        {0.0, "No tie down required"},
        {-2.0, "No tie down required"},
    };
    // One record is reused and only its force changes, so the calculated flag set above applies to
    // every row. Rounding follows the size of the force: 9.44 keeps a decimal and becomes 9.4,
    // while 12.6 becomes 13.
    for (const auto& c : cases) {
        d.PutTieDownForce(c.force);
        const TForceCaption caption = ForceCaption(d);
        EXPECT_TRUE(caption.Valid);
        EXPECT_EQ(caption.Text, QString::fromLatin1(c.text)) << c.force;
    }
    // The force is still -2.0 from the last row, which alone would read "No tie down required".
    // Expecting "not calculated" proves that the flag takes precedence over the force.
    d.PutCalculatedOk(false);
    d.PutErrorString(QStringLiteral("No roof DL entered."));
    const TForceCaption caption = ForceCaption(d);
    EXPECT_FALSE(caption.Valid);
    EXPECT_EQ(caption.Text, QStringLiteral("Tie down force not calculated"));
    EXPECT_EQ(caption.Error, QStringLiteral("No roof DL entered."));
}

TEST(TiedownMainRules, EachLocationShowsItsPanels)
{
    struct Case {
        int location;
        bool lower;
        TInputPanel input;
        bool lowerBox;
        std::array<bool, 5> deadLoads; // batten, roof, wall, upper, lower floor
    };
    // The lower level flag counts only where its selection box is shown: at 5 and 6 it is true yet
    // the roof panel stays. At 7 it moves the input from roof to upper floor and adds the wall,
    // upper floor and lower floor loads. At 9 the upper floor is used even without the flag, and
    // only the lower floor load stays off.
    const Case cases[] = {
        {0, false, BattenPanel, false, {true, false, false, false, false}},
        {1, false, RoofPanel, false, {false, true, false, false, false}},
        {5, true, RoofPanel, false, {false, true, false, false, false}},
        {6, true, RoofPanel, false, {false, true, false, false, false}},
        {7, false, RoofPanel, true, {false, true, false, false, false}},
        {7, true, UpperFloorPanel, true, {false, true, true, true, true}},
        {8, true, UpperFloorPanel, true, {false, true, true, true, true}},
        {9, false, UpperFloorPanel, true, {false, true, true, true, false}},
        {10, true, UpperFloorPanel, true, {false, true, true, true, true}},
    };
    for (const Case& c : cases) {
        const TLocationPanels p = LocationPanels(c.location, c.lower, false);
        EXPECT_EQ(p.Input, c.input) << c.location;
        EXPECT_EQ(p.LowerLevelSelect, c.lowerBox) << c.location;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(p.DeadLoads[i], c.deadLoads[std::size_t(i)]) << c.location << " panel " << i;
        EXPECT_FALSE(p.ReducedEdit);
    }
    // The loop above passes false throughout, so the third argument is exercised only here: it
    // takes effect at location 0 and is ignored at 1.
    EXPECT_TRUE(LocationPanels(0, false, true).ReducedEdit);
    EXPECT_FALSE(LocationPanels(1, false, true).ReducedEdit);
}

TEST(TiedownMainRules, SaveQuestionsDecideTheCommand)
{
    // The answers are used up in the order of the questions. The count is part of the expectation,
    // so a row also fails when a question is asked that should have been left out.
    struct Case {
        bool askForMarkOnly, changed, named;
        QList<TModalResult> answers;
        bool go;
        TSaveAction action;
        bool disable;
        int questions;
    };
    // With changes and a name, mark editing is disabled whichever answer is given, even Cancel.
    // Without a name, Yes to saving leads to a second question: Yes again stops and sends the user
    // to the mark, No goes on without saving. In mark-only mode the changed flag has no influence,
    // and a named mark causes no question.
    const Case cases[] = {
        {false, false, true, {}, true, TSaveAction::None, false, 0},
        {false, true, true, {mrYes}, true, TSaveAction::Save, true, 1},
        {false, true, true, {mrNo}, true, TSaveAction::None, true, 1},
        {false, true, true, {mrCancel}, false, TSaveAction::None, true, 1},
        {false, true, false, {mrYes, mrYes}, false, TSaveAction::FocusMark, false, 2},
        {false, true, false, {mrYes, mrNo}, true, TSaveAction::None, false, 2},
        {true, true, true, {}, true, TSaveAction::None, false, 0},
        {true, false, false, {mrYes}, false, TSaveAction::FocusMark, false, 1},
        {true, true, false, {mrNo}, true, TSaveAction::None, false, 1},
    };
    for (const Case& c : cases) {
        ScriptedPrompts prompts(c.answers);
        const TSaveDecision d = CheckSaveCurrentMark(c.askForMarkOnly, c.changed, c.named);
        EXPECT_EQ(d.Go, c.go);
        EXPECT_EQ(d.Action, c.action);
        EXPECT_EQ(d.DisableMarkEdit, c.disable);
        // This has to be an ASSERT: it ends the test on a wrong count, before first() or last()
        // below could be called on an empty list.
        ASSERT_EQ(prompts.asked().size(), c.questions);
        EXPECT_EQ(prompts.unscripted(), 0);
        // The missing-mark question is the last one whenever it appears: second after the save
        // question, or alone in mark-only mode.
        if (c.questions == 2 || (c.askForMarkOnly && c.questions == 1)) {
            EXPECT_EQ(prompts.texts().last(),
                      QStringLiteral("There is no mark entered. If you wish to save the current tie-down you need to "
                                     "enter a mark.\nDo you still wish to save the current tie-down?"));
        }
        if (!c.askForMarkOnly && c.questions > 0) {
            EXPECT_EQ(prompts.texts().first(), QStringLiteral("Do you wish to save changes?"));
        }
    }
}

// Connections of the ridge location: T1 (two rows), T2 (three rows), T3.
TTieDowns ridgeCatalogue()
{
    TTieDowns t;
    const TTiedownLocations l = Ridge_to_wall;
    t.PutNumberTieDowns(l, 3);
    const struct {
        const char* code;
        QList<std::pair<const char*, double>> rows; // fixing, J3 capacity
    } connections[] = {
        {"T1", {{"a", 2.0}, {"b", 6.0}}},
        {"T2", {{"c", 8.0}, {"d", 1.0}, {"e", 5.0}}},
        {"T3", {{"f", -1.0}}},
    };
    for (int p = 0; p < 3; ++p) {
        t.PutCode(l, p, QString::fromLatin1(connections[p].code));
        t.PutTieDownName(l, p, QStringLiteral("Name ") + QString::fromLatin1(connections[p].code));
        t.PutPicture(l, p, QString::fromLatin1(connections[p].code) + QStringLiteral(".png"));
        t.PutNumberOfConnections(l, p, int(connections[p].rows.size()));
        for (int r = 0; r < connections[p].rows.size(); ++r) {
            t.PutFixingDetails(l, p, QString::fromLatin1(connections[p].rows[r].first), r);
            // Every joint group but J3 gets 0.5, so a search that reads the wrong group finds
            // nothing for a force of 5.0 and the browser test fails.
            for (int j = 0; j < JointGroupCount; ++j)
                t.PutTieDownCapacity(l, p, j == J3 ? connections[p].rows[r].second : 0.5, ToJointGroup(j), r);
        }
    }
    return t;
}

TEST(TiedownMainRules, BrowserStepsThroughTheConnectionsThatResistTheForce)
{
    const TTieDowns catalogue = ridgeCatalogue();
    TTieDowndata d;
    d.PutCalculatedOk(true);
    d.PutTieDownForce(5.0);
    d.PutJointGroup(J3);
    TTieDownBrowser b;
    // After a leading 1, each expected entry holds the connection's index and then the indexes of
    // the rows that hold 5.0. T2 has 8.0, 1.0 and 5.0, so its rows 0 and 2 remain and the entry is
    // "1 1 0 2".
    b.FindSuitableTieDowns(catalogue, Ridge_to_wall, J3, d);
    // a force equal to the capacity is held; a negative capacity holds any force
    EXPECT_EQ(b.suitable(), (QStringList{QStringLiteral("1 0 1"), QStringLiteral("1 1 0 2"), QStringLiteral("1 2 0")}));
    EXPECT_FALSE(b.previousEnabled());
    EXPECT_TRUE(b.nextEnabled());

    TTieDownBrowser::TShown s = b.ShowCurrentSuitableTieDown(catalogue, Ridge_to_wall);
    EXPECT_TRUE(s.HasConnection);
    EXPECT_EQ(s.CurrentLabel, QStringLiteral("T1 - Name T1"));
    EXPECT_EQ(s.GroupLabel, QStringLiteral("Tie down group - ") + TieDownLocationNames[Ridge_to_wall]);
    // Only rows that hold the force are offered: fixing a, with 2.0, is missing although it
    // belongs to T1.
    EXPECT_EQ(s.FixingRows, QStringList{QStringLiteral("b")});
    EXPECT_EQ(b.CapacityText(catalogue, QStringLiteral("b"), J3), QStringLiteral("Capacity : 6.00 kN"));

    b.Next();
    s = b.ShowCurrentSuitableTieDown(catalogue, Ridge_to_wall);
    EXPECT_EQ(s.FixingRows, (QStringList{QStringLiteral("c"), QStringLiteral("e")}));
    EXPECT_EQ(b.currentPos(), 1);
    EXPECT_TRUE(b.previousEnabled());
    b.Next();
    EXPECT_FALSE(b.nextEnabled());
    b.Next(); // stays on the last
    EXPECT_EQ(b.currentSuitable(), 2);

    EXPECT_TRUE(b.RestoreSelection(catalogue, Ridge_to_wall, QStringLiteral("T2")));
    EXPECT_EQ(b.currentSuitable(), 1);
    // An unknown code does not leave the selection where it was: it returns false and goes back
    // from 1 to the first entry.
    EXPECT_FALSE(b.RestoreSelection(catalogue, Ridge_to_wall, QStringLiteral("T9")));
    EXPECT_EQ(b.currentSuitable(), 0);

    // a calculation with errors lists nothing, whatever its force
    d.PutCalculatedOk(false);
    // The search has to run again, because the list comes from it and not from the live record.
    b.FindSuitableTieDowns(catalogue, Ridge_to_wall, J3, d);
    EXPECT_TRUE(b.suitable().isEmpty());
    s = b.ShowCurrentSuitableTieDown(catalogue, Ridge_to_wall);
    EXPECT_FALSE(s.HasConnection);
    EXPECT_EQ(s.GroupLabel, QStringLiteral("No tiedowns will work"));
    // With an empty list the position is -1, but the location is still remembered.
    EXPECT_EQ(b.currentPos(), -1);
    EXPECT_EQ(b.currentLocation(), int(Ridge_to_wall));
    EXPECT_FALSE(b.previousEnabled());
    EXPECT_FALSE(b.nextEnabled());
    // Fixing b exists in the catalogue, but without a current connection there is no capacity to
    // report.
    EXPECT_TRUE(b.CapacityText(catalogue, QStringLiteral("b"), J3).isEmpty());
}

TEST(TiedownMainRules, DrawingFilesAreLookedForInThePicturesFolderOnly)
{
    TestFolder folder;
    folder.write(QStringLiteral("TieDown Pictures/T1.dwg"), "dwg");
    // Lies one level above the pictures folder, exactly where "../secret" would lead. The empty
    // result further down therefore shows that the name is refused, not that the file is absent.
    folder.write(QStringLiteral("secret.pdf"), "pdf");
    TTieDowns catalogue = ridgeCatalogue();
    TTieDowndata d;
    d.PutCalculatedOk(true);
    d.PutTieDownForce(1.0);
    TTieDownBrowser b;
    b.FindSuitableTieDowns(catalogue, Ridge_to_wall, J3, d);
    b.ShowCurrentSuitableTieDown(catalogue, Ridge_to_wall);
    // The catalogue holds T1.png; the asked suffix replaces its own, which gives T1.dwg. For .pdf
    // there is no such file, so the result is empty.
    EXPECT_EQ(b.DrawingFile(catalogue, folder.path(), QStringLiteral(".dwg")),
              folder.file(QStringLiteral("TieDown Pictures/T1.dwg")));
    EXPECT_TRUE(b.DrawingFile(catalogue, folder.path(), QStringLiteral(".pdf")).isEmpty());
    // a picture name from the catalogue file never leaves the folder
    catalogue.PutPicture(Ridge_to_wall, 0, QStringLiteral("../secret.png"));
    EXPECT_TRUE(b.DrawingFile(catalogue, folder.path(), QStringLiteral(".pdf")).isEmpty());
    EXPECT_TRUE(PictureFile(folder.path(), QStringLiteral("/etc/passwd")).isEmpty());
}

TEST(TiedownMainRules, RestoreMarkPutsBackTheMarkAsItWas)
{
    TTieDowndata d;
    d.PutMark(QStringLiteral("R1"));
    d.PutRoofDL(40);
    d.PutTieDownLoc(Beam_to_stud);
    d.PutSelectedTieDownCode(QStringLiteral("T2"));
    // Held by value, so the Init below cannot touch it. Init clears the record, which means the
    // later match can only come from RestoreMark.
    const TiedownDataClass::TTieDownRecord kept = d.record();
    d.Init(false, nullptr, QString(), nullptr);
    RestoreMark(d, kept, true);
    EXPECT_EQ(d.record(), kept);
    EXPECT_TRUE(d.GetDataChanged());
}

} // namespace
