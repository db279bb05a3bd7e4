/*
 * Tests the rules behind the saw selection, additional items, wall order and timber picker
 * dialogs, with rows held as plain text just as a grid shows them. Three of the rule sets follow
 * one path: load rows from the job data, check them on OK, store them back. The checks answer
 * through message boxes, so ScriptedPrompts stands in for the user and records each text for
 * comparison. Files are written to temporary folders, and FullDisk makes a save fail while it is
 * in scope. Floors count from 1 throughout, while entries within a list count from 0.
 */
#include "takeoff/schedules/OrderItemsRules.h"

#include "core/files/TKXIniFile.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TVantreeAdditionalData.h"
#include "testsupport/FullDisk.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace OrderItemsRules;

namespace {

// With the defaults left in place the row has no cut choice and no holes. The check refuses such a
// row once it is ticked.
SawMemberRow member(const char* mark, bool ticked, const char* cutTo = "", bool holes = false)
{
    SawMemberRow r;
    r.Mark = QString::fromLatin1(mark);
    r.Ticked = ticked;
    r.CutTo = QString::fromLatin1(cutTo);
    r.HasHoles = holes;
    return r;
}

// The row comes out ticked with a fixed material, because makeUpQuestion spells out the same
// material and level. A test that needs an unticked row has to clear Ticked afterwards.
SawBlockingRow blocking(const char* required, const char* cut, const char* level = "Ground")
{
    SawBlockingRow r;
    r.Material = QStringLiteral("90x45 MGP10");
    r.Level = QString::fromLatin1(level);
    r.RequiredLength = QString::fromLatin1(required);
    r.Ticked = true;
    r.CutLengths = QString::fromLatin1(cut);
    return r;
}

// The level is fixed to "Ground", the default of blocking(). The length is passed in as the rules
// print it, with one decimal: 2 m left over reads "2.0".
QString makeUpQuestion(const char* length)
{
    return QStringLiteral("The cutting length for \"90x45 MGP10 , Ground\" blocking will result in a length of ") +
           QString::fromLatin1(length) +
           QStringLiteral("m being cut to make up the required length. Do you wish for this to happen (Yes) or "
                          "change the cutting lengths (No)?");
}

} // namespace

TEST(SawSelectionRules, ChecksOfOk)
{
    // One press of OK: the script holds the user's answers in order, and asked holds the texts
    // that must appear, also in order. An empty asked means no box may come up at all.
    struct Case {
        SawSelection selection;
        QList<TModalResult> script;
        bool ok;
        QStringList asked;
    };
    // B1 is complete, so B2 alone causes the refusal: it is not ticked, yet its holes can only be
    // made by the saw.
    SawSelection holes;
    holes.Members = {member("B1", true, "Stock Length"), member("B2", false, "", true)};
    SawSelection noCut;
    noCut.Members = {member("B1", true, "")};
    const auto withBlocking = [](SawBlockingRow row) {
        SawSelection s;
        // The rows count in the check only while their section is shown, so the flag has to go
        // with them.
        s.BlockingShown = true;
        s.Blocking = {row};
        return s;
    };
    SawSelection timber;
    timber.TimberShown = true;
    // Label, then length in the third place, ticked, and an empty cut choice at the end. That
    // empty choice is what the check must object to.
    timber.Timber = {SawTimberRow{QStringLiteral("T1"), QString(), QStringLiteral("2.4"), true, QString()}};
    // The same incomplete row in a hidden section. It passes, since the user could not see the row
    // to correct it.
    SawSelection hiddenTimber = timber;
    hiddenTimber.TimberShown = false;
    // The blocking cases all need 12 m. With 5 m pieces, 2 x 5 = 10 leaves 2 m and the question
    // comes up; with 5.5 m pieces, 2 x 5.5 = 11 leaves 1 m and it does not. Answering No makes the
    // check fail, so the dialog's rows can be changed.
    Case cases[] = {
        {holes, {}, false, {"\"B2\" has penetrations and must be cut by the saw"}},
        {noCut, {}, false, {"You have not selected how the lengths for \"B1\" are to be cut to."}},
        {withBlocking(blocking("12 lm", "")), {}, false,
         {"You have not selected how the lengths for Blocking material \"90x45 MGP10 , Ground\" are to be cut to."}},
        // 12 m in 3 m pieces: 4 pieces, nothing to make up
        {withBlocking(blocking("12 lm", "3")), {}, true, {}},
        // 5 m: 2 pieces and 2 m to make up
        {withBlocking(blocking("12 lm", "5")), {mrNo}, false, {makeUpQuestion("2.0")}},
        {withBlocking(blocking("12 lm", "5")), {mrYes}, true, {makeUpQuestion("2.0")}},
        // 5.5 m: 1 m to make up, asked nothing
        {withBlocking(blocking("12 lm", "5.5")), {}, true, {}},
        // one piece of each of two lengths
        {withBlocking(blocking("12 lm", "5 5")), {mrNo}, false, {makeUpQuestion("2.0")}},
        {timber, {}, false, {"You have not selected how the lengths for \"T1\" are to be cut to."}},
        {hiddenTimber, {}, true, {}},
    };
    // Taken by plain reference because the check may change the selection, and the changed first
    // case is read again after the loop.
    for (Case& c : cases) {
        ScriptedPrompts prompts(c.script);
        // value(0) gives an empty string for the cases that ask nothing, where at(0) would run
        // past the end of the list.
        EXPECT_EQ(CheckSawSelection(c.selection), c.ok) << c.asked.value(0).toStdString();
        EXPECT_EQ(prompts.texts(), c.asked);
    }
    // the member with holes is ticked again
    EXPECT_TRUE(cases[0].selection.Members.at(1).Ticked);

    QString cut;
    // Ticking fills in "Stock Length" where no choice was made but leaves an existing choice
    // alone. Unticking an empty row leaves it empty.
    TickSawRow(true, cut);
    EXPECT_EQ(cut, QStringLiteral("Stock Length"));
    cut = QStringLiteral("Next 100mm");
    TickSawRow(true, cut);
    EXPECT_EQ(cut, QStringLiteral("Next 100mm"));
    QString none;
    TickSawRow(false, none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(SawSelectionRules, OkStoresTheTickedRowsOfTheFloor)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    job.PutFloorLabel(1, QStringLiteral("Ground"));
    job.PutFloorLabel(2, QStringLiteral("First"));
    job.PutNumberOfItemsTOBeCutBySaw(1, 1);
    job.PutItemsTOBeCutBySawMark(1, 0, QStringLiteral("GONE"));   // no longer on the schedule
    // Set to something other than zero, so that the zero expected after the store cannot be a
    // value that was there from the start.
    job.PutSawCutPercentageCostIncrease(5);
    TVantreeAdditionalData items;
    // The sixth argument is the floor, 2 here and 1 for the next two items. The ninth is the
    // send-to-saw flag, which starts off for T1 and on for T2 so that the store has to turn both
    // round.
    items.AddAdditionalTimberItems("MGP10", "", 90, 45, 2, 2, 2.4, "OTHER FLOOR", false, false, false, false, 0, "",
                                   "", Stock_Length, ct_Others);
    items.AddAdditionalTimberItems("MGP10", "", 90, 45, 2, 1, 2.4, "T1", false, false, false, false, 0, "", "",
                                   Stock_Length, ct_Others);
    items.AddAdditionalTimberItems("MGP10", "", 90, 45, 2, 1, 3.6, "T2", true, false, false, false, 0, "", "",
                                   Next_100_mm_, ct_Others);

    SawSelection s;
    // B2 is not ticked and must leave no gap: B3, the third row, is stored at index 1.
    s.Members = {member("B1", true, "Next 100mm"), member("B2", false), member("B3", true, "Cut To Length")};
    s.BlockingShown = true;
    // Blocking is kept for the whole job, not by floor, so a "First" row is stored even though
    // floor 1 is being saved. Its level text is turned back into the floor number through the
    // labels, here 2.
    s.Blocking = {blocking("12 lm", "3", "First"), blocking("6 lm", "3", "Nowhere")};
    s.Blocking[1].Ticked = false;
    s.TimberShown = true;
    s.Timber = {SawTimberRow{"T1", "", "2.4", true, "Cut To Length"}, SawTimberRow{"T2", "", "3.6", false, ""}};
    // The floor's stored list is replaced, not added to: "GONE" held index 0 before and B1 holds
    // it afterwards.
    StoreSawSelection(s, 1, job, items);

    ASSERT_EQ(job.GetNumberofItemsTOBeCutBySaw(1), 2);
    EXPECT_EQ(job.GetItemsTOBeCutBySawMark(1, 0), QStringLiteral("B1"));
    EXPECT_EQ(job.GetItemsTOBeCutBySawCutTo(1, 0), Next_100_mm_);
    EXPECT_EQ(job.GetItemsTOBeCutBySawMark(1, 1), QStringLiteral("B3"));
    EXPECT_EQ(job.GetItemsTOBeCutBySawCutTo(1, 1), Cut_To_Length);
    ASSERT_EQ(job.GetNumberofBlockingItemsToBeCutBySaw(), 1);
    EXPECT_EQ(job.GetBlockingItemsToBeCutBySawFloorLevel(0), 2);
    EXPECT_EQ(job.GetBlockingItemsToBeCutBySawCutIntoLengthsOf(0), QStringLiteral("3"));
    EXPECT_EQ(job.GetSawCutPercentageCostIncrease(), 0);
    const QList<TAdditionalTimberItems>& t = items.additionalTimberItems();
    EXPECT_FALSE(t.at(0).SendToSaw);   // the other floor's item is not a row
    EXPECT_TRUE(t.at(1).SendToSaw);
    EXPECT_EQ(t.at(1).CutTo, Cut_To_Length);
    EXPECT_FALSE(t.at(2).SendToSaw);
    // T2 came in as Next_100_mm_, so the store does write the cut choice of an unticked row, and
    // empty text ends up as Cut_To_Length.
    EXPECT_EQ(t.at(2).CutTo, Cut_To_Length);   // an empty choice is not a named one
}

TEST(AdditionalItemsRules, OkReplacesTheFloorInGridOrder)
{
    TVantreeAdditionalData data;
    // The fifth argument is the floor. This item belongs to floor 2 and must come through a store
    // of floor 1 untouched, product code included.
    data.AddPointer("Other floor", "", "KEEP", 1, 2, 5, 0, false, false);
    data.AddPointer("Glue", "", "g1", 3, 1, 5, 0, false, true);
    data.AddFlooringItems("Old sheet", "", "", 1, 1, 10, 0, true, true);

    // The third argument says whether the user is in the office. Without it the stored code "g1"
    // is held back from the row; with it, as in the second load below, the code is shown.
    AdditionalItemsRows rows = LoadAdditionalItemsRows(data, 1, false, mct_Australia, QString());
    ASSERT_EQ(rows.Supplied.size(), 1);
    EXPECT_EQ(rows.Supplied.at(0).ProductCode, QString());   // not in the office: codes start empty
    EXPECT_EQ(rows.Supplied.at(0).UnitCost, QStringLiteral("5.00"));
    EXPECT_EQ(LoadAdditionalItemsRows(data, 1, true, mct_Australia, QString()).Supplied.at(0).ProductCode,
              QStringLiteral("g1"));

    rows.Supplied.append(SuppliedRow{"  ", "2", "4", "1", "x", true});   // blank description: dropped
    // The texts are description, order length, quantity, unit cost and product code. The store
    // turns the middle three into numbers: 1.5, 10 and 2.25.
    rows.Supplied.append(SuppliedRow{"Straps", "1.5", "10", "2.25", "st-9", true});
    rows.Packing = {SuppliedRow{"Packer", "0.6", "2", "3", "pk-1", false}};
    // Takes the place of the loaded "Old sheet" row, which must then be gone from the data.
    rows.Flooring = {SuppliedRow{"Yellow tongue", "", "12", "30", "yt-2", true}};
    rows.ByOthers = {ByOthersRow{"Steel beam", "6", "1"}};
    ScriptedPrompts prompts;
    ASSERT_TRUE(CheckAdditionalItems(rows));
    StoreAdditionalItems(rows, 1, data);
    EXPECT_TRUE(prompts.texts().isEmpty());

    const QList<TAditionalData>& supplied = data.aditionalData();
    // One item kept from floor 2 plus Glue and Straps from the grid. The other floor's item stays
    // in front and the grid rows follow in their own order.
    ASSERT_EQ(supplied.size(), 3);
    EXPECT_EQ(supplied.at(0).Description, QStringLiteral("Other floor"));
    EXPECT_EQ(supplied.at(0).ProductCode, QStringLiteral("KEEP"));
    EXPECT_EQ(supplied.at(1).Description, QStringLiteral("Glue"));
    // The row was loaded with an empty code, and the store writes what the row holds, so the
    // earlier "g1" is replaced by nothing.
    EXPECT_EQ(supplied.at(1).ProductCode, QString());
    EXPECT_EQ(supplied.at(2).Description, QStringLiteral("Straps"));
    EXPECT_EQ(supplied.at(2).ProductCode, QStringLiteral("ST-9"));   // upper case on "To Be Supplied"
    EXPECT_DOUBLE_EQ(supplied.at(2).OrderLength, 1.5);
    EXPECT_DOUBLE_EQ(supplied.at(2).UnitCost, 2.25);
    EXPECT_EQ(supplied.at(2).Quantity, 10);
    ASSERT_EQ(data.steelBeamPackingTimberItems().size(), 1);
    EXPECT_EQ(data.steelBeamPackingTimberItems().at(0).ProductCode, QStringLiteral("pk-1"));   // as typed
    ASSERT_EQ(data.flooringItems().size(), 1);
    EXPECT_EQ(data.flooringItems().at(0).Description, QStringLiteral("Yellow tongue"));
    EXPECT_EQ(data.flooringItems().at(0).ProductCode, QStringLiteral("yt-2"));
    ASSERT_EQ(data.aditionalByOthersData().size(), 1);
    EXPECT_EQ(data.aditionalByOthersData().at(0).Quantity, 1);
}

TEST(AdditionalItemsRules, ChecksOfOk)
{
    // A row that passes every check. The cases below start from it and spoil a field, so the
    // message can be traced to that field.
    TimberItemRow timber;
    timber.TimberSize = QStringLiteral("90x45 MGP10");
    timber.NumberOff = QStringLiteral("2");
    timber.Length = QStringLiteral("2.4");
    timber.Label = QStringLiteral("T1");
    const QString timberSuffix =
        QStringLiteral(" has not been entered for the \"Additional Timber Items To Be Supplied\"");
    struct Case {
        AdditionalItemsRows rows;
        QString message;
    };
    QList<Case> cases;
    // Builds fresh rows for each case, so a change made for one does not reach the next. An empty
    // message stands for rows that are accepted.
    const auto add = [&](const std::function<void(AdditionalItemsRows&)>& change, const QString& message) {
        AdditionalItemsRows r;
        r.Timber = {timber};
        change(r);
        cases.append({r, message});
    };
    add([](AdditionalItemsRows&) {}, QString());
    // A count of "0" is treated as not entered, the same as a blank one.
    add([](AdditionalItemsRows& r) { r.Timber[0].NumberOff = "0"; }, "The number of 90x45 MGP10" + timberSuffix);
    add([](AdditionalItemsRows& r) { r.Timber[0].Length = ""; }, "The required length of 90x45 MGP10" + timberSuffix);
    add([](AdditionalItemsRows& r) { r.Timber[0].Label = " "; }, "The label for 90x45 MGP10" + timberSuffix);
    // Without a timber size the row counts as unused and is skipped, so its zero count raises no
    // message.
    add([](AdditionalItemsRows& r) { r.Timber[0].TimberSize = " "; r.Timber[0].NumberOff = "0"; }, QString());
    add([&](AdditionalItemsRows& r) {
            r.Ancillaries = {timber};
            r.Ancillaries[0].Length = "0";   // ancillaries have no length
        },
        QString());
    // The label is still required for ancillaries, although the length is not.
    add([&](AdditionalItemsRows& r) {
            r.Ancillaries = {timber};
            r.Ancillaries[0].Label = "";
        },
        "The label for 90x45 MGP10 has not been entered for the \"Additional Ancillaries To Be Supplied\"");
    add([](AdditionalItemsRows& r) { r.Packing = {SuppliedRow{"Packer", "0.6", "0", "3", "", false}}; },
        "The number of Packer has not been entered for the \"Packing to steel beams\"");
    // Flooring has its own wording: single quotes round the description and no "the" before the
    // heading. The quantity is blank here and "0" in the packing case, and both are refused.
    add([](AdditionalItemsRows& r) { r.Flooring = {SuppliedRow{"Sheet", "", "", "3", "", false}}; },
        "The number of 'Sheet' has not been entered for \"Flooring\"");
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        EXPECT_EQ(CheckAdditionalItems(c.rows), c.message.isEmpty()) << c.message.toStdString();
        EXPECT_EQ(prompts.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

TEST(AdditionalItemsRules, NamesFileIsCopiedInAndSavedWhole)
{
    TestFolder working, shared;
    // The names are the keys of the section and their values are empty, so the order of the keys
    // is the order of the list.
    shared.write(AdditionalItemsFile, "[Items]\nGlue=\nStraps=\n");
    // The working folder is still empty, so the load has to bring the shared file over before it
    // can read the names.
    EXPECT_EQ(LoadAdditionalItemNames(working.path(), shared.path()), QStringList({"Glue", "Straps"}));
    EXPECT_TRUE(working.exists(AdditionalItemsFile));

    ScriptedPrompts prompts;
    ASSERT_TRUE(SaveAdditionalItemNames(working.path(), shared.path(), {"Straps", "Bolts"}));
    // The save goes to the shared folder as well. A key that is present gives its empty value,
    // while a missing one would give "none", so the comparison tells the two apart.
    EXPECT_EQ(TKXIniFile(shared.file(AdditionalItemsFile)).ReadString("Items", "Bolts", "none"), QString());
    // Makes the next load read what is really on disk instead of contents still held in memory.
    TKXIniFile::clearCache();
    // "Glue" is gone and "Straps" comes first: the saved list replaces the section whole, in the
    // order given.
    EXPECT_EQ(LoadAdditionalItemNames(working.path(), shared.path()), QStringList({"Straps", "Bolts"}));
    EXPECT_TRUE(prompts.texts().isEmpty());

    // a full disk: told, and the file as it was
    const QByteArray before = working.read(AdditionalItemsFile);
    {
        // Limited to this block, so that writing works again once the save has been tried.
        FullDisk full;
        EXPECT_FALSE(SaveAdditionalItemNames(working.path(), shared.path(), {"Lost"}));
    }
    // The prompts object is the one from before the successful save, so a single text means that
    // save was silent and the failed one spoke once.
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().at(0).startsWith("The additional item names could not be saved in "));
    EXPECT_EQ(working.read(AdditionalItemsFile), before);
}

// "To Be Supplied" brings its list over a description cell of another row
// than the last; "Supplied By Others" over every description cell.
TEST(AdditionalItemsRules, StandardNameListComesOverTheDescriptionCell)
{
    struct Case {
        bool toBeSupplied;
        int row, column, lastRow;
        bool shown;
    };
    // Column 0 is the description, and -1 as lastRow means no row yet. With "To Be Supplied", row
    // 2 after row 1 shows the list but row 1 after row 1 does not; "Supplied By Others" shows it
    // there as well. Row -1 is no cell, so nothing is shown.
    const Case cases[] = {
        {true, 0, 0, -1, true},  {true, 2, 0, 1, true},   {true, 1, 0, 1, false}, {true, 1, 3, -1, false},
        {false, 1, 0, 1, true},  {false, 0, 0, -1, true}, {false, 0, 2, -1, false}, {true, -1, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.toBeSupplied).arg(c.row).arg(c.column).arg(c.lastRow).toStdString());
        EXPECT_EQ(NameListOverCell(c.toBeSupplied, c.row, c.column, c.lastRow), c.shown);
    }
    QStringList names{"Glue"};
    // The name is trimmed before it is added. The result tells whether the list grew, so a
    // duplicate or a blank name gives false and changes nothing.
    EXPECT_TRUE(AddStandardName(names, " Straps "));
    EXPECT_FALSE(AddStandardName(names, "Glue"));
    EXPECT_FALSE(AddStandardName(names, "   "));
    EXPECT_EQ(names, QStringList({"Glue", "Straps"}));
}

TEST(WallOrderRules, MovesAndTheOrderFile)
{
    QStringList list{"BV", "CB", "WB"};
    struct Case {
        int selected;
        bool up;
        bool moved;
        int after;
        QStringList order;
    };
    // The list is shared by the cases, so each starts from the order the one before left. The
    // fourth turns BV CB WB into BV WB CB, and the fifth moves BV down from there to give WB BV
    // CB. Adding or reordering cases changes the later results.
    const Case cases[] = {
        {0, true, false, 0, {"BV", "CB", "WB"}},    // the first up
        {2, false, false, 2, {"BV", "CB", "WB"}},   // the last down
        {-1, true, false, -1, {"BV", "CB", "WB"}},  // nothing selected
        {2, true, true, 1, {"BV", "WB", "CB"}},
        {0, false, true, 1, {"WB", "BV", "CB"}},
    };
    for (const Case& c : cases) {
        // A copy, because the move updates the index so that the selection follows its entry.
        int selected = c.selected;
        EXPECT_EQ(MoveEntry(list, selected, c.up), c.moved);
        EXPECT_EQ(selected, c.after);
        EXPECT_EQ(list, c.order);
    }

    TestFolder system;
    // An old wall and a section of another name are put in first. Both must be gone after the
    // save, which writes the file anew instead of merging.
    system.write("WallOrder.dta", "[ExternalWall]\nOLD=\n[Other]\nx=1\n");
    ScriptedPrompts prompts;
    ASSERT_TRUE(SaveWallOrder(system.path(), {"WB", "BV"}, {"IW"}));
    // Carriage returns are taken out so that the comparison does not depend on the line endings.
    EXPECT_EQ(system.read("WallOrder.dta").replace("\r", ""), QByteArray("[ExternalWall]\nWB=\nBV=\n[InternalWall]\nIW=\n"));

    const QByteArray before = system.read("WallOrder.dta");
    {
        FullDisk full;
        EXPECT_FALSE(SaveWallOrder(system.path(), {"LOST"}, {}));
    }
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().at(0).startsWith("The wall display order could not be saved in "));
    EXPECT_EQ(system.read("WallOrder.dta"), before);
}

TEST(SawSelectionRules, RowsOfTheFloorWithTheStoredChoices)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    job.PutFloorLabel(1, QStringLiteral("Ground"));
    job.PutFloorLabel(2, QStringLiteral("First"));
    job.PutNumberOfItemsTOBeCutBySaw(1, 2);
    job.PutItemsTOBeCutBySawMark(1, 0, QStringLiteral("GONE"));   // no longer on the schedule: no row
    job.PutItemsTOBeCutBySawMark(1, 1, QStringLiteral("B2"));
    // The stored choice for B2 has to find its row by mark, since the position in the stored list
    // and on the schedule need not agree.
    job.PutItemsTOBeCutBySawCutTo(1, 1, Next_100_mm_);
    job.PutNumberofBlockingItemsToBeCutBySaw(1);
    job.PutBlockingItemsToBeCutBySawMaterial(0, QStringLiteral("90x45 MGP10"));
    job.PutBlockingItemsToBeCutBySawFloorLevel(0, 2);
    job.PutBlockingItemsToBeCutBySawCutIntoLengthsOf(0, QStringLiteral("3 3"));

    // Hides the helper of the same name above: this one makes a schedule member, not a grid row.
    // It is suitable for a row as it stands, and the cases below change one thing each.
    const auto member = [](const char* mark, int floor) {
        TSchedulePointer m;
        m.Mark = QString::fromLatin1(mark);
        m.Floor = floor;
        m.SizeOK = true;
        m.SizeStr = QStringLiteral("240x45 MGP10");
        return m;
    };
    TSchedulePointer holes = member("B1", 1);
    holes.LOSPString = QStringLiteral("H3 Treated");
    holes.NewSupplyList.append(TSupplyListRecord());
    // One round hole in the supply list is enough for HasHoles, and B1 is then ticked although no
    // choice was stored for it.
    holes.NewSupplyList.last().RoundHoleStr_ = QStringLiteral("1/50");
    TAdditionalSupplyListRecord extra;
    extra.Add_Mark = QStringLiteral("B1-A");
    extra.Add_SizeStr = QStringLiteral("90x45");
    TAdditionalSupplyListRecord blockingExtra = extra;
    blockingExtra.Add_Mark = QStringLiteral("B1-B");
    holes.NewAdditionalList = {extra, blockingExtra};
    TSchedulePointer byOthers = member("BO", 1);
    byOthers.ByOthers = true;
    TSchedulePointer unsuitable = member("BX", 1);
    unsuitable.SizeOK = false;
    // Five members, of which B1 and B2 become rows. BO is supplied by others, BX has no suitable
    // size and F1 is on floor 2. B1-A comes in through B1's additional list, which makes three
    // rows.
    const QList<TSchedulePointer> members = {holes, member("B2", 1), byOthers, unsuitable, member("F1", 2)};

    TOrderList blocking;
    blocking.ISTimber_ = true;
    blocking.MaterialLabel_ = QStringLiteral("90x45 MGP10");
    // Of these two entries the one in "lm" becomes a row, so the list used on two floors gives two
    // blocking rows and not four.
    blocking.AdoptedListArray = {{QStringLiteral("12.6 lm"), QString(), 1, 0}, {QStringLiteral("4.8"), QString(), 2, 0}};
    TVantreeAdditionalData items;
    items.AddAdditionalTimberItems("MGP10", "", 90, 45, 2, 1, 2.4, "T1", true, false, false, false, 0, "", "",
                                   Next_100_mm_, ct_Others);

    // The order lists come one per floor, the first for "Ground". Members and timber are limited
    // to floor 1, but blocking is taken from both floors.
    const SawSelection s = LoadSawSelection(members, job, items, {{blocking}, {blocking}}, 1, SawDefaults{});
    ASSERT_EQ(s.Members.size(), 3);
    EXPECT_EQ(s.Members.at(0).Mark, QStringLiteral("B1"));
    // The treatment is added to the size text, so the row shows both.
    EXPECT_EQ(s.Members.at(0).Size, QStringLiteral("240x45 MGP10 H3 Treated"));
    EXPECT_TRUE(s.Members.at(0).HasHoles);
    EXPECT_TRUE(s.Members.at(0).Ticked);
    EXPECT_EQ(s.Members.at(1).Mark, QStringLiteral("B1-A"));   // "-B" members stay out
    EXPECT_FALSE(s.Members.at(1).Ticked);
    EXPECT_EQ(s.Members.at(2).Mark, QStringLiteral("B2"));
    EXPECT_TRUE(s.Members.at(2).Ticked);
    EXPECT_EQ(s.Members.at(2).CutTo, QStringLiteral("Next 100mm"));
    // the same blocking on two floors: told apart by the level
    ASSERT_TRUE(s.BlockingShown);
    ASSERT_EQ(s.Blocking.size(), 2);
    EXPECT_EQ(s.Blocking.at(0).Level, QStringLiteral("Ground"));
    EXPECT_FALSE(s.Blocking.at(0).Ticked);
    // With nothing stored for this floor, the cut length starts as the required length without its
    // unit: "12.6 lm" becomes "12.6".
    EXPECT_EQ(s.Blocking.at(0).CutLengths, QStringLiteral("12.6"));
    EXPECT_EQ(s.Blocking.at(1).Level, QStringLiteral("First"));
    // The stored entry is matched by material and floor together. By material alone the Ground row
    // would be ticked too.
    EXPECT_TRUE(s.Blocking.at(1).Ticked);
    EXPECT_EQ(s.Blocking.at(1).CutLengths, QStringLiteral("3 3"));
    ASSERT_TRUE(s.TimberShown);
    ASSERT_EQ(s.Timber.size(), 1);
    EXPECT_EQ(s.Timber.at(0).Label, QStringLiteral("T1"));
    EXPECT_EQ(s.Timber.at(0).Length, QStringLiteral("2.4"));
    EXPECT_TRUE(s.Timber.at(0).Ticked);
    EXPECT_EQ(s.Timber.at(0).CutTo, QStringLiteral("Next 100mm"));

    // a job that sends its I-beams to the saw
    TSchedulePointer ibeam = member("I1", 1);
    ibeam.IsIBeam = true;
    SawDefaults defaults;
    defaults.AutoSelectIBeams = true;
    defaults.CutIBeamsTo = Cut_To_Length;
    // An empty job holds no stored choice, so both the tick and the cut choice must come from the
    // defaults.
    const SawSelection auto_ = LoadSawSelection({ibeam}, TTakeoffData(), items, {}, 1, defaults);
    ASSERT_EQ(auto_.Members.size(), 1);
    EXPECT_TRUE(auto_.Members.at(0).Ticked);
    EXPECT_EQ(auto_.Members.at(0).CutTo, QStringLiteral("Cut To Length"));
}

TEST(TimberPickerRules, ListsOfferWhatTheStateHas)
{
    // flag 2 (NSW) only for F7; nothing anywhere for F5
    const auto flags = [](const QString& grade) {
        std::array<bool, 6> f{};
        if (grade == QLatin1String("F7"))
            f[1] = true;
        if (grade == QLatin1String("MGP10"))
            f = {true, true, true, true, true, true};
        return f;
    };
    const QStringList grades{"MGP10", "F7", "F5"};
    EXPECT_EQ(AvailableEntries(grades, flags, 0), grades);   // state 0 sees every grade
    EXPECT_EQ(AvailableEntries(grades, flags, 2), QStringList({"MGP10", "F7"}));
    EXPECT_EQ(AvailableEntries(grades, flags, 1), QStringList({"MGP10"}));
    // 7 is beyond the six states and gives an empty list, even for MGP10, which has all its flags
    // set.
    EXPECT_EQ(AvailableEntries(grades, flags, 7), QStringList());
    // States 5 and 6 are crossed against the order of the flags: state 5 reads the sixth flag and
    // state 6 the fifth. States 1 and 2 read the first and second.
    EXPECT_TRUE(AvailableInState({false, false, false, false, false, true}, 5));
    EXPECT_TRUE(AvailableInState({false, false, false, false, true, false}, 6));

    // 45 wide comes in 190 only; 35 wide in no depth
    const auto size = [](const QString& depth, const QString& width) {
        return width == QLatin1String("90") || (width == QLatin1String("45") && depth == QLatin1String("190"));
    };
    // A width stays when at least one depth exists for it. 45 is kept for 190 alone, and 35 drops
    // out after both depths fail.
    const QStringList widths = AvailableWidths({"35", "45", "90"}, {"140", "190"}, size);
    EXPECT_EQ(widths, QStringList({"45", "90"}));
    EXPECT_EQ(KeepChoice(widths, "90"), QStringLiteral("90"));
    EXPECT_EQ(KeepChoice(widths, "35"), QStringLiteral("45"));   // gone: the first
    EXPECT_EQ(KeepChoice({}, "35"), QString());
}

TEST(AdditionalItemsRules, GridsKeepARowAndPackingKeepsItsCountOnRemove)
{
    const auto names = [](const QList<ByOthersRow>& rows) {
        QStringList out;
        for (const ByOthersRow& r : rows)
            out.append(r.Description);
        return out;
    };
    // Length and quantity are filled in for each row, so that the cleared row checked below cannot
    // be empty by chance.
    const auto make = [](const QStringList& names) {
        QList<ByOthersRow> rows;
        for (const QString& n : names)
            rows.append(ByOthersRow{n, "1.2", "2"});
        return rows;
    };
    struct Case {
        QStringList before;
        int row;
        bool keepCount;
        bool removed;
        QStringList after;
        int shown;
    };
    // Removing row 1 of A B C gives A C. With keepCount a blank row is added at the end, giving A
    // C "" and three rows still. A row outside the list, such as 2 of two or -1, removes nothing
    // and returns false.
    const Case cases[] = {
        {{"A", "B", "C"}, 1, false, true, {"A", "C"}, 2},
        {{"A", "B", "C"}, 1, true, true, {"A", "C", ""}, 3},
        {{"A", "B", "C"}, 2, true, true, {"A", "B", ""}, 3},
        {{"A"}, 0, false, true, {}, 1},   // the heading keeps one blank row under it
        {{"A"}, 0, true, true, {""}, 1},
        {{"A", "B"}, 2, false, false, {"A", "B"}, 2},
        {{"A", "B"}, -1, true, false, {"A", "B"}, 2},
    };
    for (const Case& c : cases) {
        QList<ByOthersRow> rows = make(c.before);
        EXPECT_EQ(RemoveGridRow(rows, c.row, c.keepCount), c.removed) << c.before.join(",").toStdString();
        EXPECT_EQ(names(rows), c.after) << c.before.join(",").toStdString() << " row " << c.row;
        // Worked out from the size after the removal; an empty list still shows one row.
        EXPECT_EQ(GridRows(int(rows.size())), c.shown);
        // the cleared row holds nothing at all
        if (c.keepCount && c.removed) {
            EXPECT_TRUE(rows.last().OrderLength.isEmpty());
            EXPECT_TRUE(rows.last().Quantity.isEmpty());
        }
    }
    EXPECT_EQ(GridRows(0), 1);
}

TEST(SawSelectionRules, ColumnsAreMeasuredOnTheirTexts)
{
    // a canvas of 7 pixels a letter, 8 in bold
    const TextWidth bold = [](const QString& t) { return 8 * int(t.size()); };
    const TextWidth normal = [](const QString& t) { return 7 * int(t.size()); };
    const QStringList headings{"Mark", "Size", "Include in Saw", "Cut To"};
    const QList<QStringList> cells{{"B1", "190x45 MGP10 H3 Treated", "", "Stock Length"}, {"B12", "90x45", "", ""}};
    // The 3 is the index of the cut-to column, which is measured on the longest choice it can
    // offer instead of on its cells. The other columns take the wider of the bold heading and the
    // normal cell texts, plus 7.
    const QList<int> widths = SawColumnWidths(headings, cells, 3, bold, normal);
    // "Mark" bold 32 over "B12" 21; the size text 23 letters; the heading of
    // the tick column; the cut-to column from "Cut To Length" (13 letters)
    const QList<int> expected{32 + 7, 23 * 7 + 7, 14 * 8 + 7, 13 * 7 + 4 + 14};
    EXPECT_EQ(widths, expected);
    const int columns = expected.at(0) + expected.at(1) + expected.at(2) + expected.at(3);
    struct Case {
        int rows, scrollAfter, width;
    };
    // The grid is 4 wider than its columns, and another 18 wider once there are more rows than
    // scrollAfter: 10 rows of 10 give 439, 11 rows give 457. An empty grid gets no scroll bar
    // width.
    for (const Case& c : {Case{10, 10, columns + 4}, Case{11, 10, columns + 22}, Case{4, 4, columns + 4},
                          Case{5, 4, columns + 22}, Case{0, 4, columns + 4}})
        EXPECT_EQ(SawGridWidth(widths, c.rows, c.scrollAfter), c.width) << c.rows << " rows";
    // -1 means there is no cut-to column. Without cells the heading alone sets the width: 8
    // letters x 8 + 7 = 71.
    EXPECT_EQ(SawColumnWidths({"Material"}, {}, -1, bold, normal), QList<int>{8 * 8 + 7});
}
