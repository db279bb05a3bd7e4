/*
 * Checks the timber lists kept in VANR TIMBER LIST.SYS and how they are matched against
 * TimbProp.dta and ZODURUDIV.IVA. A TNewLumoraTimberSize reads the list file of its folder when
 * built, LoadMark makes one named list the current record, the Add and Put calls edit that record
 * in memory, and SaveMark stores it. CleanUpLists and UpDateTimberCostFile work across the stored
 * lists, so the tests save before calling them. Several tests read the result through a new object
 * on the same folder, which shows what reached the file.
 */
#include "model/materials/KelvraCompTimberClass.h"

#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

// The class is given a folder and finds the file in it by this name, so the name here has to match
// for the prepared bytes to be read.
const QString ListFile = QStringLiteral("VANR TIMBER LIST.SYS");

// A list file of the older version: lists and demo timbers only.
QByteArray olderListFile()
{
    QByteArray data;
    TKXWriter w(&data);
    // The order of these writes is the file format: a leading integer that marksInFile reads past,
    // the number of lists, then per list its name and timbers, per timber a flag and its grades,
    // per grade its widths, each followed by its depths. A count stands ahead of each group. The
    // last group is the demo timbers, and the older file ends there.
    w.WriteInteger(1);
    w.WriteInteger(1);
    w.WriteString(QStringLiteral("Old"));
    w.WriteInteger(1);
    w.WriteString(QStringLiteral("Pine"));
    w.WriteBoolean(true);
    w.WriteInteger(1);
    w.WriteString(QStringLiteral("MGP10"));
    w.WriteInteger(1);
    w.WriteInteger(45);
    w.WriteString(QStringLiteral("90,140,"));
    w.WriteInteger(2);
    w.WriteString(QStringLiteral("Pine"));
    w.WriteString(QStringLiteral("Oak"));
    w.FlushBuffer();
    return data;
}

// Takes the number of lists straight from the bytes and compares it with the marks a new object
// finds, so a count that disagrees with the lists is noticed. EXPECT is used because ASSERT cannot
// stand in a function that returns a value; after a mismatch the marks still come back.
QStringList marksInFile(const TestFolder& folder)
{
    TKXReader r(folder.read(ListFile));
    r.ReadInteger();
    const int n = r.ReadInteger();
    TNewLumoraTimberSize lists(mct_Australia, folder.path());
    QStringList marks;
    lists.GetAllMarks(marks);
    EXPECT_EQ(marks.size(), n);
    return marks;
}

// Returns an unsaved list in which each timber has grade MGP10, width 45 and depths 90, 140 and
// 190. The callers pass a mark the file does not have yet, so LoadMark starts an empty list under
// that name. The calls run from timber to grade to width to depths because each names what the one
// before it added.
TNewLumoraTimberSize givenList(const TestFolder& folder, const QString& mark, const QStringList& timbers)
{
    TNewLumoraTimberSize lists(mct_Australia, folder.path());
    lists.LoadMark(mct_Australia, mark, folder.path());
    for (const QString& t : timbers) {
        lists.AddTimber(t);
        lists.PutGrades(t, {QStringLiteral("MGP10")});
        lists.AddWidths(t, QStringLiteral("MGP10"), 45);
        lists.PutDepths(t, QStringLiteral("MGP10"), 45, QStringLiteral("90,140,190,"));
    }
    return lists;
}

} // namespace

TEST(TNewLumoraTimberSize, OlderFilesGetTheDemoTimbersForBeamsByOthers)
{
    TestFolder folder;
    folder.write(ListFile, olderListFile());
    TNewLumoraTimberSize lists(mct_Australia, folder.path());
    // The older file ends after the demo timbers. Timbers for beams by others are then taken from
    // them in the same order, while the default joist stays empty.
    EXPECT_EQ(lists.GetBeamByOthersTimbersStringList(), (QStringList {QStringLiteral("Pine"), QStringLiteral("Oak")}));
    EXPECT_TRUE(lists.GetDefaultJoist().isEmpty());
    EXPECT_TRUE(lists.TimberListExists(QStringLiteral("Old")));
    // A timber name that is not found answers true.
    EXPECT_TRUE(lists.GetUsesSizesForAllGrades(QStringLiteral("Nothing")));
    lists.LoadMark(mct_Australia, QStringLiteral("Old"), folder.path());
    EXPECT_EQ(lists.currentRecord().Grades[0][0].Depths[0], QStringLiteral("90,140,"));
}

TEST(TNewLumoraTimberSize, SavingReplacesInPlaceOrAppendsAndDeletingKeepsTheTrailer)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    TNewLumoraTimberSize a = givenList(folder, QStringLiteral("A"), {QStringLiteral("Pine")});
    // The getter hands out the object's own list, so assigning to it changes what SaveMark writes.
    // Demo timbers and default joist belong to the file and not to list A, so they must outlast
    // A's deletion below.
    a.GetDemoTimbersStringList() = {QStringLiteral("Pine")};
    a.PutDefaultJoist(QStringLiteral("I-Joist"));
    a.SaveMark(mct_Australia, folder.path(), false);
    // Built after A was saved, so it starts from a file that holds A and the trailer, and its own
    // save has to carry both along.
    TNewLumoraTimberSize b = givenList(folder, QStringLiteral("B"), {QStringLiteral("Oak")});
    b.SaveMark(mct_Australia, folder.path(), false);
    EXPECT_EQ(marksInFile(folder), (QStringList {QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(b.numMarks(), 2);

    TNewLumoraTimberSize again(mct_Australia, folder.path());
    again.LoadMark(mct_Australia, QStringLiteral("A"), folder.path());
    again.AddTimber(QStringLiteral("Ash"));
    // Saved under its old name, A must keep its place. Removing and appending it would give B, A
    // instead.
    again.SaveMark(mct_Australia, folder.path(), false);
    EXPECT_EQ(marksInFile(folder), (QStringList {QStringLiteral("A"), QStringLiteral("B")}));

    again.DeleteMark(mct_Australia, folder.path(), QStringLiteral("A"));
    TNewLumoraTimberSize after(mct_Australia, folder.path());
    QStringList marks;
    after.GetAllMarks(marks);
    EXPECT_EQ(marks, QStringList {QStringLiteral("B")});
    EXPECT_EQ(after.GetDemoTimbersStringList(), QStringList {QStringLiteral("Pine")});
    EXPECT_EQ(after.GetDefaultJoist(), QStringLiteral("I-Joist"));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(TNewLumoraTimberSize, AFileThatCannotBeReadIsNeverWrittenOver)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    QByteArray cut = olderListFile();
    // The list Old lies before the cut and is whole, yet the file counts as unreadable. Saving a
    // new list then raises a prompt and leaves the bytes alone, where a write would lose Old.
    cut.chop(12); // the demo timbers are cut short
    folder.write(ListFile, cut);
    TNewLumoraTimberSize lists = givenList(folder, QStringLiteral("New"), {QStringLiteral("Pine")});
    lists.SaveMark(mct_Australia, folder.path(), false);
    EXPECT_EQ(folder.read(ListFile), cut);
    EXPECT_FALSE(prompts.asked().isEmpty());
}

TEST(TNewLumoraTimberSize, EditingKeepsUsedSlotsFirst)
{
    TestFolder folder;
    TNewLumoraTimberSize lists(mct_Australia, folder.path());
    lists.AddTimber(QStringLiteral("Pine"));
    lists.PutGrades(QStringLiteral("Pine"), {QStringLiteral("MGP10"), QStringLiteral("MGP12")});
    // While the flag is set, a width given for MGP10 goes to MGP12 as well. Widths stay in the
    // order they were added, 90, 35, 45; the repeated 45 is ignored and 0 marks a free slot.
    lists.PutUsesSizesForAllGrades(QStringLiteral("Pine"), true);
    lists.AddWidths(QStringLiteral("Pine"), QStringLiteral("MGP10"), 90);
    lists.AddWidths(QStringLiteral("Pine"), QStringLiteral("MGP10"), 35);
    lists.AddWidths(QStringLiteral("Pine"), QStringLiteral("MGP10"), 45);
    lists.AddWidths(QStringLiteral("Pine"), QStringLiteral("MGP10"), 45);
    const auto& r = lists.currentRecord();
    EXPECT_EQ(r.Grades[0][1].Widths[2], 45); // the shared flag adds to every grade
    EXPECT_EQ(r.Grades[0][0].Widths[3], 0);  // once
    lists.PutUsesSizesForAllGrades(QStringLiteral("Pine"), false);
    // With the flag off, 70 goes to MGP12 alone, which now has 90, 35, 45, 70.
    lists.AddWidths(QStringLiteral("Pine"), QStringLiteral("MGP12"), 70);
    EXPECT_EQ(r.Grades[0][1].Widths[3], 70);
    EXPECT_EQ(r.Grades[0][0].Widths[3], 0);

    // grades follow the order of the list; a kept grade keeps its sizes
    lists.PutGrades(QStringLiteral("Pine"), {QStringLiteral("MGP12"), QStringLiteral("F7")});
    EXPECT_EQ(r.Grades[0][0].Grade, QStringLiteral("MGP12"));
    EXPECT_EQ(r.Grades[0][0].Widths[3], 70);
    EXPECT_EQ(r.Grades[0][1].Grade, QStringLiteral("F7"));
    EXPECT_EQ(r.Grades[0][1].Widths[0], 0);
    EXPECT_TRUE(r.Grades[0][2].Grade.isEmpty());

    lists.PutDepths(QStringLiteral("Pine"), QStringLiteral("MGP12"), 35, QStringLiteral("90,"));
    // Removing a width closes the gap, so 90, 35, 45, 70 becomes 35, 45, 70.
    lists.PutDepths(QStringLiteral("Pine"), QStringLiteral("MGP12"), 90, QString()); // removes the width
    EXPECT_EQ(r.Grades[0][0].Widths[0], 35);
    EXPECT_EQ(r.Grades[0][0].Widths[1], 45);
    // 45 and 70 have no depths and are not in the list passed here, so both go and a 0 follows 35.
    lists.RemoveUnNecessaryWidths({QStringLiteral("35")}, QStringLiteral("Pine"));
    EXPECT_EQ(r.Grades[0][0].Widths[0], 35); // has depths and is in the list
    EXPECT_EQ(r.Grades[0][0].Widths[1], 0);
    lists.DeleteTimber(QStringLiteral("Pine"));
    EXPECT_TRUE(r.Timbers[0].isEmpty());
}

TEST(TNewLumoraTimberSize, CleaningRemovesWhatTheTimberDatabaseNoLongerHas)
{
    TestFolder folder;
    // Depth 140 is listed for Ash but not for Pine, so the same starting depths end up different:
    // Pine loses 140 and Ash keeps it.
    folder.write(QStringLiteral("TimbProp.dta"),
        "[Species List]\r\nPine=0\r\nAsh=0\r\n"
        "[Pine Ingrade Properties]\r\nMGP10=17\r\n[Ash Ingrade Properties]\r\nMGP10=17\r\n"
        "[Pine]\r\nUse AS1720=0\r\n[Ash]\r\nUse AS1720=0\r\n"
        "[Pine Depth]\r\n90=0\r\n190=0\r\n[Pine Width]\r\n45=0\r\n"
        "[Ash Depth]\r\n90=0\r\n140=0\r\n190=0\r\n[Ash Width]\r\n45=0\r\n");
    // Gone1 and Gone2 stand next to each other. Removing the first moves the second into its slot,
    // and a loop that stepped on after the removal would pass over it.
    TNewLumoraTimberSize lists = givenList(folder, QStringLiteral("L"),
        {QStringLiteral("Pine"), QStringLiteral("Ash"), QStringLiteral("Gone1"), QStringLiteral("Gone2")});
    lists.SaveMark(mct_Australia, folder.path(), false);
    lists.CleanUpLists(mct_Australia, folder.path());

    TNewLumoraTimberSize cleaned(mct_Australia, folder.path());
    cleaned.LoadMark(mct_Australia, QStringLiteral("L"), folder.path());
    const auto& r = cleaned.currentRecord();
    EXPECT_EQ(r.Timbers[0], QStringLiteral("Pine"));
    EXPECT_EQ(r.Timbers[1], QStringLiteral("Ash"));
    EXPECT_TRUE(r.Timbers[2].isEmpty()); // timbers 3 and 4 both removed
    EXPECT_EQ(r.Grades[0][0].Depths[0], QStringLiteral("90,190,"));
    EXPECT_EQ(r.Grades[1][0].Depths[0], QStringLiteral("90,140,190,"));
    // the cleaned list's sizes are registered in the timber-size database
    QStringList sizes;
    // The test wrote no size database, so these sizes come from the cleaning. A size is named
    // depth first: 190x45 has depth 190 and width 45.
    KelvraComp_LumoraTimberSize::GetLumoraTimberDepthAndWidthList(mct_Australia, folder.path(), QStringLiteral("Pine"),
        QStringLiteral("MGP10"), sizes, true);
    EXPECT_EQ(sizes, (QStringList {QStringLiteral("90x45"), QStringLiteral("190x45")}));
}

TEST(TNewLumoraTimberSize, WidthsComeSortedByValue)
{
    TestFolder folder;
    // The database and the calls below both give the widths as 90, 35, 45, so the ascending order
    // comes from GetWidths. Both sides offer the same sizes and the availability flags are all 1,
    // so no width drops out for VIC.
    folder.write(QStringLiteral("ZODURUDIV.IVA"),
        "[Timber]\r\nPine=0\r\n[Pine]\r\nMGP10=\r\n[Pine MGP10]\r\n90x90=0\r\n90x35=0\r\n90x45=0\r\n"
        "[Avaliable Timbers]\r\nPineMGP10=1 1 1 1 1 1\r\n"
        "[Avaliable Sizes PineMGP10]\r\n90x90=1 1 1 1 1 1\r\n90x35=1 1 1 1 1 1\r\n90x45=1 1 1 1 1 1\r\n");
    TNewLumoraTimberSize lists(mct_Australia, folder.path());
    lists.AddTimber(QStringLiteral("Pine"));
    lists.PutGrades(QStringLiteral("Pine"), {QStringLiteral("MGP10")});
    for (const int w : {90, 35, 45}) {
        lists.AddWidths(QStringLiteral("Pine"), QStringLiteral("MGP10"), w);
        lists.PutDepths(QStringLiteral("Pine"), QStringLiteral("MGP10"), w, QStringLiteral("90,"));
    }
    QStringList widths;
    lists.GetWidths(mct_Australia, QStringLiteral("Pine"), QStringLiteral("MGP10"), folder.path(), folder.path(),
        folder.path(), widths, true, VIC, false, 0);
    EXPECT_EQ(widths, (QStringList {QStringLiteral("35"), QStringLiteral("45"), QStringLiteral("90")}));
}

TEST(TNewLumoraTimberSize, RebuildingTheSizeDatabaseKeepsOrderLengthsAndDefaultGrades)
{
    TestFolder folder;
    folder.write(QStringLiteral("TimbProp.dta"), "[Species List]\r\nPine=0\r\n");
    // The timber Old is in neither the species list nor a saved list, and 70x35 is not among the
    // sizes of list L, so the rebuild has to drop both.
    folder.write(QStringLiteral("ZODURUDIV.IVA"),
        "[Timber]\r\nPine=0\r\nOld=0\r\n[Pine]\r\nMGP10=\r\n"
        "[Pine MGP10]\r\n90x45=1.8,0.3,6.0,0.6,7.2,7.2\r\n70x35=2.4,0.3,6.0,0,0,6.0\r\n"
        "[Default Grade]\r\nPine=MGP10\r\n");
    TNewLumoraTimberSize lists = givenList(folder, QStringLiteral("L"), {QStringLiteral("Pine")});
    lists.SaveMark(mct_Australia, folder.path(), false);
    lists.UpDateTimberCostFile(mct_Australia, folder.path());

    using namespace KelvraComp_LumoraTimberSize;
    QStringList list;
    GetLumoraTimberList(mct_Australia, folder.path(), list);
    EXPECT_EQ(list, QStringList {QStringLiteral("Pine")});
    // The sizes now follow list L: width 45 with depths 90, 140 and 190. Only 90x45 was there
    // before, and its order length text must come through unchanged.
    GetLumoraTimberDepthAndWidthList(mct_Australia, folder.path(), QStringLiteral("Pine"), QStringLiteral("MGP10"), list, true);
    EXPECT_EQ(list, (QStringList {QStringLiteral("90x45"), QStringLiteral("140x45"), QStringLiteral("190x45")}));
    EXPECT_EQ(GetOrderLengthStr(mct_Australia, folder.path(), QStringLiteral("Pine"), QStringLiteral("MGP10"),
                  QStringLiteral("90x45"), false, 0),
        QStringLiteral("1.8,0.3,6.0,0.6,7.2,7.2"));
    EXPECT_EQ(GetLumoraDefaultGrade(mct_Australia, folder.path(), QStringLiteral("Pine")), QStringLiteral("MGP10"));
}

// A timber in several lists is rebuilt once with the grades and sizes of
// all of them; a size new to the database gets no order length, and what the
// lists do not hold stays as it was.
TEST(TNewLumoraTimberSize, RebuildingGathersATimberFromEveryList)
{
    TestFolder folder;
    folder.write(QStringLiteral("TimbProp.dta"), "[Species List]\r\nPine=0\r\n");
    // Sections the rebuild has to carry over. The first two use timber then grade as the key,
    // PineMGP10, while H3 puts the grade first with a blank, MGP10 Pine. The six digits read back
    // one by one as the StateFlags checked below.
    const QByteArray kept = "[Avaliable Timbers]\r\nPineMGP10=1 0 1 0 1 0\r\n[PRODUCT CODES]\r\nPineMGP12=P12\r\n"
                            "[H3]\r\nMGP10 Pine=1\r\n";
    folder.write(QStringLiteral("ZODURUDIV.IVA"),
        "[Timber]\r\nPine=0\r\n[Pine]\r\nMGP10=\r\n[Pine MGP10]\r\n90x45=1.8,0.3,6.0,0.6,7.2,7.2\r\n" + kept);
    TNewLumoraTimberSize a = givenList(folder, QStringLiteral("A"), {QStringLiteral("Pine")});
    a.SaveMark(mct_Australia, folder.path(), false);
    TNewLumoraTimberSize b(mct_Australia, folder.path());
    b.LoadMark(mct_Australia, QStringLiteral("B"), folder.path());
    b.AddTimber(QStringLiteral("Pine"));
    b.PutGrades(QStringLiteral("Pine"), {QStringLiteral("MGP12"), QStringLiteral("MGP10")});
    // Set before the width and depths are given, so that entering 35 and 70 under MGP10 gives
    // MGP12 the size 70x35 too.
    b.PutUsesSizesForAllGrades(QStringLiteral("Pine"), true);
    b.AddWidths(QStringLiteral("Pine"), QStringLiteral("MGP10"), 35);
    b.PutDepths(QStringLiteral("Pine"), QStringLiteral("MGP10"), 35, QStringLiteral("70,"));
    b.SaveMark(mct_Australia, folder.path(), false);
    // Called on b, whose current list is B, yet the rebuild has to take in list A from the same
    // file.
    b.UpDateTimberCostFile(mct_Australia, folder.path());

    using namespace KelvraComp_LumoraTimberSize;
    QStringList list;
    GetLumoraTimberList(mct_Australia, folder.path(), list);
    EXPECT_EQ(list, QStringList {QStringLiteral("Pine")});
    GetLumoraTimberGradeList(mct_Australia, folder.path(), QStringLiteral("Pine"), list);
    EXPECT_EQ(list, (QStringList {QStringLiteral("MGP10"), QStringLiteral("MGP12")}));
    GetLumoraTimberDepthAndWidthList(mct_Australia, folder.path(), QStringLiteral("Pine"), QStringLiteral("MGP10"), list, true);
    // Three sizes come from list A and 70x35 from B. They are returned by rising depth, although A
    // stands first in the file.
    EXPECT_EQ(list, (QStringList {QStringLiteral("70x35"), QStringLiteral("90x45"), QStringLiteral("140x45"),
                        QStringLiteral("190x45")}));
    GetLumoraTimberDepthAndWidthList(mct_Australia, folder.path(), QStringLiteral("Pine"), QStringLiteral("MGP12"), list, true);
    EXPECT_EQ(list, QStringList {QStringLiteral("70x35")});
    EXPECT_EQ(GetOrderLengthStr(mct_Australia, folder.path(), QStringLiteral("Pine"), QStringLiteral("MGP10"),
                  QStringLiteral("90x45"), false, 0),
        QStringLiteral("1.8,0.3,6.0,0.6,7.2,7.2"));
    EXPECT_EQ(GetOrderLengthStr(mct_Australia, folder.path(), QStringLiteral("Pine"), QStringLiteral("MGP10"),
                  QStringLiteral("140x45"), false, 0),
        QStringLiteral("0")); // none yet
    EXPECT_EQ(GetTimberAvaliable(mct_Australia, folder.path(), QStringLiteral("Pine"), QStringLiteral("MGP10")),
        (StateFlags {true, false, true, false, true, false}));
    // The old database had this code but no MGP12 under Pine; the rebuild adds the grade and the
    // code must still be found for it.
    EXPECT_EQ(GetProductCode(mct_Australia, folder.path(), QStringLiteral("Pine"), QStringLiteral("MGP12")), QStringLiteral("P12"));
    EXPECT_TRUE(GetH3Treatment(mct_Australia, folder.path(), QStringLiteral("Pine"), QStringLiteral("MGP10")));
}
