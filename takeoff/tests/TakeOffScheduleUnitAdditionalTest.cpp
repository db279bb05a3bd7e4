/*
 * Checks the blocking and boundary-joist lines that a joist area adds to its schedule entry, and
 * how long table answers are kept while schedules are built. AdditionalFloor lays out a
 * rectangular floor; a test edits its area and calls lines(), which selects the area, makes a
 * fresh entry and runs the builder over it. Tests that need no layout copy the shipped tables into
 * a TestFolder and call the text, cost or lookup functions directly. Many expected lengths are
 * compared as printed text, so a change in decimals or unit fails just as a change in the
 * arithmetic does.
 */
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"

#include "core/files/ReferenceFileScope.h"
#include "core/files/TKXIniFile.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "model/takeoff/TTakeoffWallData.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "printouts/TakeOffScheduleUnitWork.h"
#include "takeoff/tests/JoistLayoutFixture.h"

#include <QDir>

#include <gtest/gtest.h>

#include <iterator>

using namespace TakeOffScheduleUnit;

namespace {

// Material and grade together select the table rows written and looked up below, so a lookup with
// another grade gets a different answer.
const QString Pine = QStringLiteral("Radiata Pine");
const QString MGP10 = QStringLiteral("MGP10");

// Keeps the floor, the client and the variables handed to the builder in one object, so that a
// test can change the area before lines() and inspect generated after it.
struct AdditionalFloor {
    LayoutFloor floor{Rectangle};
    TLumoraClientdata client;
    QStringList generated;
    bool saw = false;
    bool holeTooBig = false;
    bool penetrations = false;

    // The layout has to run first, because addMidSpanRun() picks a joist from the finished list.
    AdditionalFloor() { floor.layout(); }
    QString path() const { return floor.folder.path(); }

    // One mid-span row across the whole area (4000 mm, from the left edge
    // to the right one).
    void addMidSpanRun()
    {
        // The middle joist is taken by its index, so the list must not be empty. The record then
        // holds that joist's number, a 1, the two edge marks with a minus sign in front, and a 0,
        // separated by single spaces.
        const QList<TJoistPointData> joists = floor.joists();
        const int middle = joists.at(joists.size() / 2).JoistNumber;
        floor.area->MidSpanBlockingString = QStringLiteral("%1 1 -%2 -%3 0")
                                                .arg(middle)
                                                .arg(floor.marks.at(3))
                                                .arg(floor.marks.at(1));
    }

    AdditionalListArray lines(const QString& costProfile = QString())
    {
        // The area is selected in the job's joist data before the builder runs. The check is an
        // EXPECT because an ASSERT returns without a value, which does not compile in a function
        // that returns the lines.
        EXPECT_TRUE(floor.job.GetJoistData().SetJoistData(floor.area->SearchMark, 1));
        // Each call starts from a new entry. Its product code is a marker that should turn up
        // again in lines that take over the joist's own product.
        TSchedulePointer entry = AddSchedulePointer_(1, floor.area->SearchMark, 0);
        entry.KodrelProductCode = QStringLiteral("JOIST-CODE");
        AdditionalListArray out;
        // The list is a member and outlives the call, so it is emptied to hold only the texts of
        // the latest build.
        generated.clear();
        GetJoistAllAdditionalSpan(mct_Australia, out, generated, 1, 240, 45, costProfile, true, false, 0, floor.job,
                                  path(), entry, &client, true, saw, holeTooBig, penetrations);
        return out;
    }
};

} // namespace

// Selection 2 with a positive spacing cuts the run into whole blocks and leaves the remainder as
// random length: 4000 / 450 gives 8 blocks and 400 mm. With third set, both results are doubled to
// 16 and 800. Dividing the doubled run instead would give 17 blocks and 350 mm, which this table
// rejects.
TEST(ScheduleBlocking, MidSpanRunsCountWholeBlocksOnlyForCutToLength)
{
    // Selections 0 and 1 order the whole run as random length, and so does a spacing of 0, which
    // must never reach the division. A run of 300 mm is shorter than one spacing and gives no
    // block.
    const struct {
        int run, spacing, selection;
        bool third;
        int blocks;
        qint64 random;
    } cases[] = {
        {4000, 450, 2, false, 8, 400},  {4000, 450, 2, true, 16, 800}, {4000, 450, 0, false, 0, 4000},
        {4000, 450, 1, true, 0, 8000},  {4000, 0, 2, false, 0, 4000},  {300, 450, 2, false, 0, 300},
    };
    for (const auto& c : cases) {
        const MidSpanBlocks r = MidSpanRunBlocks(c.run, c.spacing, c.selection, c.third);
        EXPECT_EQ(r.Blocks, c.blocks) << c.run << ' ' << c.spacing << ' ' << c.selection << ' ' << c.third;
        EXPECT_EQ(r.RandomLength, c.random) << c.run << ' ' << c.spacing << ' ' << c.selection << ' ' << c.third;
        // What cannot be cut is ordered whole: blocks x spacing + rest.
        EXPECT_EQ(qint64(r.Blocks) * c.spacing + r.RandomLength, qint64(c.run) * (c.third ? 2 : 1));
    }
}

// One area carries every kind of blocking used here, and the marks J1-B1 to J1-B6 number the lines
// in the order they are added. Moving one kind in the builder therefore changes the marks of those
// after it. Every random length is 300 mm longer than its input: 2700 becomes 3.00 lm, 4000
// becomes 4.30 lm, 1200 becomes 1.50 lm and 900 becomes 1.20 lm.
TEST(ScheduleBlocking, BlockingLinesAreMarkedInTheOrderOfTheirKinds)
{
    AdditionalFloor f;
    TJoistData& area = *f.floor.area;
    area.NumCutToLengthBlockingLengths_ = 10;
    area.CutToLengthBlockingMaterial_ = Pine;
    area.CutToLengthBlockingGrade = MGP10;
    area.CutToLengthBlockingDepth = QStringLiteral("240");
    area.CutToLengthBlockingWidth = QStringLiteral("45");
    area.BlockingLength = 2700;
    // Blocks are asked for, but without a table row that allows the cut the 4000 mm run falls back
    // to one random-length line, J1-B3.
    area.MidSpanBlockingMaterialSelection = 2;   // blocks cannot be cut: no table allows it
    f.addMidSpanRun();
    area.SpecificBlockingMaterialsLengths << TBlockingMaterialRecord{QStringLiteral("Brick ledge"), 1200};
    TBlockingLegthsOtherRecord standard;
    standard.SizeStr_ = QStringLiteral("90x45 MGP10");
    standard.Material = Pine;
    standard.Grade_ = MGP10;
    // For standard blocks this field is a number of pieces, not a length. The fraction is cut off
    // rather than rounded, so 6.7 gives a count of 6.
    standard.BlockingLength = 6.7;
    standard.Cost_ = 2.5;
    area.NewNumStandardBlockingLengthsOther << standard;
    // The copy keeps size, material and grade, but here BlockingLength is in millimetres and the
    // cost is per metre: 900 + 300 = 1200 mm at 3.0 gives 3.6. The standard record's 2.5 is passed
    // on without being multiplied by its 6 pieces.
    TBlockingLegthsOtherRecord random = standard;
    random.BlockingLength = 900;
    random.Cost_ = 3.0;
    // The depth is set on this record alone, and the last check of the test finds it again in the
    // sixth line.
    random.Depth_ = 90;
    area.NewBlockingLengthOther << random;

    const AdditionalListArray lines = f.lines();
    const QString blocks = QStringLiteral("Number of blocks for joists J1");
    const QString randomText = QStringLiteral("Random lengths required for blocking for joists J1");
    // Cut blocks show their length in metres with three decimals and have a count. Random lengths
    // show two decimals with the unit lm, and their count stays 0.
    const struct {
        const char* mark;
        const char* length;
        int count;
        double cost;
        QString description;
    } expected[] = {
        // gap between joists 450 - 45 = 405 mm
        {"J1-B1", "0.405", 10, 0.0, blocks},
        // 2700 + 300 mm
        {"J1-B2", "3.00 lm", 0, 0.0, randomText},
        // 8 blocks x 450 + 400 + 300 mm
        {"J1-B3", "4.30 lm", 0, 0.0, QStringLiteral("Random lengths required for mid span blocking for joists J1")},
        {"J1-B4", "1.50 lm", 0, 0.0, QStringLiteral("Required for blocking for joists J1")},
        {"J1-B5", "0.405", 6, 2.5, blocks},
        {"J1-B6", "1.20 lm", 0, 3.0 * 1.2, randomText},
    };
    // The sizes must agree before the loop starts, because it runs over lines and uses the same
    // index in expected; a surplus line would read past the end of the array.
    ASSERT_EQ(lines.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto& x = expected[i];
        SCOPED_TRACE(x.mark);
        EXPECT_EQ(lines[i].Add_Mark, QString::fromLatin1(x.mark));
        EXPECT_EQ(lines[i].Add_ActualLength, QString::fromLatin1(x.length));
        EXPECT_EQ(lines[i].Add_SupplyLength_, QString::fromLatin1(x.length));
        EXPECT_EQ(lines[i].Add_Count, x.count);
        EXPECT_DOUBLE_EQ(lines[i].Add_Cost, x.cost);
        EXPECT_EQ(lines[i].Add_Description, x.description);
        EXPECT_FALSE(lines[i].Add_UseOverRideOrderLength);
        // Blocking has no bearing ends of its own, so both support texts have to stay empty.
        EXPECT_TRUE(lines[i].Add_LHSupportStr.isEmpty() && lines[i].Add_RHSupportStr.isEmpty());
    }
    EXPECT_TRUE(lines[0].Add_IsCutToLength);
    // The random end blocking takes its product code from the entry that lines() prepared.
    EXPECT_EQ(lines[1].Add_CurrKodrelProductCode_, QStringLiteral("JOIST-CODE"));
    EXPECT_EQ(lines[3].Add_SizeStr, QStringLiteral("240 deep Brick ledge (for blocking)"));
    EXPECT_EQ(lines[3].Add_AdditionalSupplyMaterial, QStringLiteral("Brick ledge"));
    EXPECT_EQ(lines[4].Add_Material_, Pine);
    EXPECT_EQ(lines[5].Add_CurrDepth, 90);
}

// The same 4000 mm run as in the previous test, now with table rows that permit the cut. It splits
// into a line of 8 blocks and a line for the remainder instead of one random length.
TEST(ScheduleBlocking, MidSpanBlocksCutToLengthWhenTheTableAllowsTheSpacing)
{
    AdditionalFloor f;
    using namespace KelvraComp_LumoraTimberSize;
    // The rows are written for the state of the same client that lines() passes to the builder, so
    // that the builder's lookups meet them.
    const TState state = f.client.GetState(false);
    // Three settings work together: cutting is switched on for the material and grade, the spacing
    // 450 is allowed for 240x45, and the blocks are to be taken from 240x35.
    PutApplyCutToLengthBlocking(mct_Australia, f.path(), Pine, MGP10, state, true);
    PutApplyCutToLengthBlockingSpacings(mct_Australia, f.path(), Pine, MGP10, QStringLiteral("240x45"),
                                        QStringLiteral("450"), state);
    PutApplyCutToLengthBlockingSizeToUse(mct_Australia, f.path(), Pine, MGP10, QStringLiteral("240x45"),
                                         QStringLiteral("240x35"), state);
    f.floor.area->MidSpanBlockingMaterialSelection = 2;
    f.addMidSpanRun();
    const AdditionalListArray lines = f.lines();
    // This area has no end blocking of its own, so the mid-span lines start the numbering at B1.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].Add_Mark, QStringLiteral("J1-B1"));
    EXPECT_TRUE(lines[0].Add_IsCutToLength);
    EXPECT_EQ(lines[0].Add_Count, 8);
    // The block fills the gap between joists, 450 - 45 = 405 mm. The joist's width of 45 counts
    // here, not the 35 of the size the blocks are cut from.
    EXPECT_EQ(lines[0].Add_ActualLength, QStringLiteral("0.405"));
    EXPECT_EQ(lines[0].Add_CurrWidth, 35);
    EXPECT_EQ(lines[0].Add_Description, QStringLiteral("Number of blocks for joists J1 mid span blocking"));
    // the rest of the run, 400 + 300 mm, in the size the blocks are cut from
    EXPECT_EQ(lines[1].Add_Mark, QStringLiteral("J1-B2"));
    EXPECT_EQ(lines[1].Add_SupplyLength_, QStringLiteral("0.70 lm"));
    EXPECT_EQ(lines[1].Add_CurrWidth, 35);
}

// Boundary joists become lines marked with the area's mark and their own letter. Joist A has an
// order length entered by hand, B takes the program's, and C is hidden and must give no line.
TEST(ScheduleBlocking, BoundaryJoistsWithTheirOwnMaterialAndOverride)
{
    AdditionalFloor f;
    TJoistData& area = *f.floor.area;
    TTakeoffElementData& elements = f.floor.job.GetElementData();
    PElementData lintel = elements.AddElementPtr(*elements.GetLintelsstartPtr(1), nullptr, -1, f.floor.job.LastMark,
                                                 true, 1);
    // The joists refer to the lintel by SearchMark, while the descriptions print this Mark.
    lintel->Mark = QStringLiteral("L4");
    // The alignment chooses the wording: 0 gives "over L4, aligned from inside" and 2 gives "next
    // to L4". Alignment 1, "aligned from outside", is checked with a wall further down.
    auto boundary = [&](QChar letter, int alignment, int numberOf) {
        TJoistPointData j;
        j.AdditionalJoist = true;
        j.AdditionalJoistVisible = true;
        j.JoistLetter = letter;
        // The letter's code keeps the numbers apart: A gives 965 and B gives 966.
        j.JoistNumber = 900 + letter.unicode();
        j.StartActualDisplayPoint = QPoint(0, 0);
        // The display points are 3000 mm apart, which is where the actual length of 3.00 comes
        // from.
        j.EndActualDisplayPoint = QPoint(0, 3000);
        j.AdditionalMaterial = Pine;
        j.AdditionalGrade_ = MGP10;
        j.AdditionalDepth = QStringLiteral("190");
        j.AdditionalWidth = QStringLiteral("45");
        j.AdditionalJoistOverElementNumber_ = lintel->SearchMark;
        j.AdditionalJoistOverAlignment = alignment;
        j.NumberOf = numberOf;
        return j;
    };
    area.StartJoistPointData << boundary(u'A', 0, 2) << boundary(u'B', 2, 0);
    TJoistPointData hidden = boundary(u'C', 1, 1);
    hidden.AdditionalJoistVisible = false;
    area.StartJoistPointData << hidden;
    // An override is the joist's letter followed by metres. It applies to that letter only, so B
    // is still ordered by the program.
    area.OverRideOrderLengths << QStringLiteral("A 4.2");

    const AdditionalListArray lines = f.lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].Add_Mark, QStringLiteral("J1A"));
    EXPECT_EQ(lines[0].Add_ActualLength, QStringLiteral("3.00"));
    // The override replaces the supply and stock lengths but leaves the actual length at 3.00. The
    // supply length is printed with three decimals, the stock length with two.
    EXPECT_EQ(lines[0].Add_SupplyLength_, QStringLiteral("4.200"));
    EXPECT_EQ(lines[0].Add_StockLength, QStringLiteral("4.20"));
    EXPECT_TRUE(lines[0].Add_UseOverRideOrderLength);
    EXPECT_EQ(lines[0].Add_Count, 2);
    EXPECT_EQ(lines[0].Add_CurrDepth, 190);
    EXPECT_EQ(lines[0].Add_Description, QStringLiteral("Joists over L4, aligned from inside"));
    EXPECT_EQ(lines[0].Add_SizeStr, TakeoffUtilities::SetSizeStr(mct_Australia, Pine, QStringLiteral("190"),
                                                                 QStringLiteral("45"), MGP10, f.path(), 2));

    // The expected order length is worked out from the same tables with the joist's own size, so
    // the test does not depend on which stock lengths the shipped files hold.
    const int order = TakeoffUtilities::SetOrderLength(mct_Australia, 3000, f.path(), Pine, MGP10,
                                                       QStringLiteral("190"), QStringLiteral("45"), false, 0,
                                                       Stock_Length, false, false);
    EXPECT_EQ(lines[1].Add_Mark, QStringLiteral("J1B"));
    EXPECT_FALSE(lines[1].Add_UseOverRideOrderLength);
    EXPECT_EQ(lines[1].Add_SupplyLength_, Work::decimals(order / 1000.0, 3));
    // B was entered with NumberOf 0. The line raises that to 1, while the generated text checked
    // below keeps the 0 as entered.
    EXPECT_EQ(lines[1].Add_Count, 1);   // at least one
    EXPECT_EQ(lines[1].Add_Description, QStringLiteral("Joists next to L4"));
    // the program's own order length is kept beside an override
    EXPECT_EQ(f.generated, QStringList({QStringLiteral("A 2 ") + Work::decimals(order / 1000.0, 2),
                                        QStringLiteral("B 0 ") + Work::decimals(order / 1000.0, 2)}));
}

// The block length arrives as a double in metres, but the cost row is found through text in whole
// millimetres. The conversion has to land exactly on the number: 0.405 must become 405, as 404
// would find no cost.
TEST(ScheduleBlocking, CutToLengthCostIsKeyedByTheBlockLengthInMillimetres)
{
    TestFolder folder;
    for (const char* name : {"TimbProp.dta", "ZODURUDIV.IVA"})
        folder.write(QString::fromLatin1(name), shipped(QString::fromLatin1(name)));
    const QString costs = folder.path() + QStringLiteral("/costs.ini");
    // The file object stays alive during the lookups below, so its writes must be visible to a
    // reader of the same path before it is destroyed.
    TKXIniFile ini(costs);
    const struct {
        double metres;
        const char* key;
        double cost;
    } cases[] = {{0.410, "410", 1.25}, {0.405, "405", 1.5}, {1.2, "1200", 4.0}};
    for (const auto& c : cases)
        ini.WriteFloat(QStringLiteral("Cut to Length Blocking"),
                       SetCutToLengthBlockingSizeStr(mct_Australia, folder.path(), Pine, MGP10,
                                                     QStringLiteral("240"), QString::fromLatin1(c.key), ALL),
                       c.cost);
    // All three costs are written before the first lookup, so each length has to pick its own row
    // out of several.
    for (const auto& c : cases) {
        AdditionalListArray lines;
        SetCutToLengthScheduleItem(lines, nullptr, folder.path(), QStringLiteral("J1-B1"), costs,
                                   QStringLiteral("blocks"), Pine, QStringLiteral("240"), QStringLiteral("45"), MGP10,
                                   8, 450, c.metres, false, 0);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_DOUBLE_EQ(lines[0].Add_UnitCost, c.cost) << c.key;
        // Only the unit cost is filled in at this point; the total for the 8 pieces stays at 0.
        EXPECT_DOUBLE_EQ(lines[0].Add_Cost, 0.0);
        EXPECT_EQ(lines[0].Add_Count, 8);
        EXPECT_EQ(lines[0].Add_Spacing, 450);
    }
}

// These texts also serve as keys in the cost test above, so wording, spaces and punctuation all
// matter. The settings add up from step to step, which makes the order of the writes part of the
// test.
TEST(ScheduleBlocking, CutToLengthSizeTextsByPackAndWidth)
{
    TestFolder folder;
    for (const char* name : {"TimbProp.dta", "ZODURUDIV.IVA"})
        folder.write(QString::fromLatin1(name), shipped(QString::fromLatin1(name)));
    using namespace KelvraComp_LumoraTimberSize;
    const QString path = folder.path();
    const QString depth = QStringLiteral("240");
    // The depth alone is passed in, and this row supplies the full size, so the text is built with
    // width 35.
    PutApplyCutToLengthBlockingSizeToUse(mct_Australia, path, Pine, MGP10, depth, QStringLiteral("240x35"), ALL);
    const QString size = TakeoffUtilities::SetSizeStr(mct_Australia, Pine, depth, QStringLiteral("35"), MGP10, path, 1);
    EXPECT_EQ(SetCutToLengthBlockingSizeStr(mct_Australia, path, Pine, MGP10, depth, QStringLiteral("410"), ALL),
              size + QStringLiteral(" Blocking, Length : 410mm"));
    // A pack size puts "Pack of 20 of" in front and leaves the rest of the text as it was.
    PutApplyCutToLengthBlockingNumPerPack(mct_Australia, path, Pine, MGP10, depth, 20, ALL);
    EXPECT_EQ(SetCutToLengthBlockingSizeStr(mct_Australia, path, Pine, MGP10, depth, QStringLiteral("410"), ALL),
              QStringLiteral("Pack of 20 of ") + size + QStringLiteral(" Blocking, Length : 410mm"));
    // When any width will do, the size text is built without depth and width and the depth is
    // named separately as "240 Deep". This form also has no colon after "Length".
    PutUseAnyWidthForSameDepth(mct_Australia, path, Pine, MGP10, true);
    EXPECT_EQ(SetCutToLengthBlockingSizeStr(mct_Australia, path, Pine, MGP10, depth, QStringLiteral("410"), ALL),
              QStringLiteral("Pack of 20 of 240 Deep ")
                  + TakeoffUtilities::SetSizeStr(mct_Australia, Pine, QString(), QString(), MGP10, path, 1)
                  + QStringLiteral(" Blocking, Length 410mm"));
}

// The first half prices a random length by the metre, 3.00 x 2.0 = 6.0. The second half marks the
// line for sawing and checks that the total is worked out again from the increased unit price.
TEST(ScheduleBlocking, RandomLengthsArePricedPerLinealMetreAlsoWhenSawn)
{
    TestFolder folder;
    for (const char* name : {"TimbProp.dta", "ZODURUDIV.IVA"})
        folder.write(QString::fromLatin1(name), shipped(QString::fromLatin1(name)));
    const QString costs = folder.path() + QStringLiteral("/costs.ini");
    // the shipped tables make the pine a blocking material: priced by depth
    TKXIniFile(costs).WriteFloat(Pine, QStringLiteral("240"), 2.0);
    AdditionalListArray lines;
    // The length is passed in metres, here 2700 mm plus the 300 mm allowance.
    SetScheduleItem(lines, nullptr, folder.path(), QStringLiteral("J1-B1"), costs, QStringLiteral("end blocking"),
                    Pine, QStringLiteral("240"), QStringLiteral("45"), MGP10, (2700 + 300) / 1000.0, false, false, 0);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].Add_SupplyLength_, QStringLiteral("3.00 lm"));
    EXPECT_EQ(lines[0].Add_Grade_, MGP10);
    EXPECT_DOUBLE_EQ(lines[0].Add_UnitCost, 2.0);
    EXPECT_DOUBLE_EQ(lines[0].Add_Cost, 6.0);

    TSchedulePointer entry = AddSchedulePointer_(1, 1, 0);
    entry.Mark = QStringLiteral("J1");
    entry.NewAdditionalList = lines;
    entry.NewAdditionalList[0].Add_ItemToBeCutBySaw = true;
    TTakeoffData job;
    job.PutSawCutPercentageCostIncrease(10.0);
    bool penetrations = false;
    // The second call receives the result of the first. The 10 percent may be added only once,
    // giving 2.2; adding it again would give 2.42.
    QList<TSchedulePointer> list = SetScheduleList(TakeoffOutputContext(), {entry}, job, penetrations, false);
    list = SetScheduleList(TakeoffOutputContext(), list, job, penetrations, false);
    EXPECT_DOUBLE_EQ(list[0].NewAdditionalList[0].Add_UnitCost, 2.2);
    // The total is length times unit price, with no count in it.
    EXPECT_DOUBLE_EQ(list[0].NewAdditionalList[0].Add_Cost, 3.0 * 2.2);
}

// A wall has no printed number until the schedule is built. The builder has to number the walls
// before it writes the joist's description, otherwise the text could not say W1.
TEST(ScheduleBlocking, ABoundaryJoistOverAWallNamesTheWallsPrintedNumber)
{
    AdditionalFloor f;
    TTakeoffWallData& walls = f.floor.job.GetTakeoffWallData();
    PWallData wall = walls.AddWallPtr(*walls.ExternalList(1), -1, -1, f.floor.job.LastMark, true);
    wall->StartActualCo_ord = QPoint(0, 0);
    wall->EndActualCo_ord = QPoint(0, 3000);
    wall->LoadBearing = true;
    // Starting from 0 proves that the 1 found after the build was assigned by the build.
    ASSERT_EQ(wall->PrintWallNumber_, 0);
    // No material, grade or size is set on this joist, so its line has to fall back to those of
    // the area.
    TJoistPointData j;
    j.AdditionalJoist = true;
    j.AdditionalJoistVisible = true;
    j.JoistLetter = u'A';
    j.StartActualDisplayPoint = QPoint(0, 0);
    j.EndActualDisplayPoint = QPoint(0, 3000);
    j.AdditionalJoistOverElementNumber_ = wall->SearchMark;
    j.AdditionalJoistOverAlignment = 1;
    j.NumberOf = 1;
    f.floor.area->StartJoistPointData << j;

    // As in lines(), the area is selected first, but here the builder of the whole entry runs,
    // because the wall numbering belongs to what is tested.
    ASSERT_TRUE(f.floor.job.GetJoistData().SetJoistData(f.floor.area->SearchMark, 1));
    TSchedulePointer entry = AddSchedulePointer_(1, f.floor.area->SearchMark, 0);
    bool penetrations = false;
    SetFloorJoistMemberSchedulePtr(mct_Australia, entry, f.floor.job, 1, f.path(), f.path(), QString(), QString(),
                                   false, penetrations, &f.client);
    EXPECT_EQ(walls.GetStartExternalWall(1).first().PrintWallNumber_, 1);
    ASSERT_EQ(entry.NewAdditionalList.size(), 1);
    EXPECT_EQ(entry.NewAdditionalList.first().Add_Description, QStringLiteral("Joists over W1, aligned from outside"));
    // the area's own material: its size and the entry's product code
    EXPECT_EQ(entry.NewAdditionalList.first().Add_Material_, Pine);
    EXPECT_EQ(entry.NewAdditionalList.first().Add_CurrDepth, entry.Depth);
}

// Inside a LookupScope the first answer for a set of arguments is kept, even when the table
// changes meanwhile. This keeps one schedule consistent from its first line to its last; the price
// is that a write shows only after the outermost scope has ended.
TEST(ScheduleLookups, AnswersAreKeptOnlyWhileAScheduleIsBuilt)
{
    TestFolder folder;
    for (const char* name : {"TimbProp.dta", "ZODURUDIV.IVA"})
        folder.write(QString::fromLatin1(name), shipped(QString::fromLatin1(name)));
    using namespace KelvraComp_LumoraTimberSize;
    const QString path = folder.path();
    PutApplyProductCode(mct_Australia, path, Pine, MGP10, true);
    PutProductCode(mct_Australia, path, Pine, MGP10, QStringLiteral("OLD"));
    {
        const Work::LookupScope scope;
        EXPECT_EQ(Work::appliedProductCode(mct_Australia, path, Pine, MGP10), QStringLiteral("OLD"));
        PutProductCode(mct_Australia, path, Pine, MGP10, QStringLiteral("NEW"));
        // one build sees one answer
        EXPECT_EQ(Work::appliedProductCode(mct_Australia, path, Pine, MGP10), QStringLiteral("OLD"));
        // a scope inside another shares its answers and keeps them
        { const Work::LookupScope inner; }
        EXPECT_EQ(Work::appliedProductCode(mct_Australia, path, Pine, MGP10), QStringLiteral("OLD"));
        // other arguments are other answers
        EXPECT_EQ(Work::appliedProductCode(mct_Australia, path, Pine, QStringLiteral("NO GRADE")), QString());
    }
    // the next build reads the files again
    EXPECT_EQ(Work::appliedProductCode(mct_Australia, path, Pine, MGP10), QStringLiteral("NEW"));
    // A new scope begins without the answers of the earlier one, so it finds NEW and not OLD.
    const Work::LookupScope scope;
    EXPECT_EQ(Work::appliedProductCode(mct_Australia, path, Pine, MGP10), QStringLiteral("NEW"));
}

// A size search builds the schedule once for each candidate inside one
// reference-file scope: the builds share their answers; a change the suite
// writes is seen by the next build, and the next search reads the files
// again.
TEST(ScheduleLookups, ASearchsBuildsShareTheirAnswersUntilTheSuiteWritesOrTheSearchEnds)
{
    TestFolder folder;
    for (const char* name : {"TimbProp.dta", "ZODURUDIV.IVA"})
        folder.write(QString::fromLatin1(name), shipped(QString::fromLatin1(name)));
    using namespace KelvraComp_LumoraTimberSize;
    const QString path = folder.path();
    PutApplyProductCode(mct_Australia, path, Pine, MGP10, true);
    // the reference files as another program leaves them
    const QStringList names = QDir(path).entryList(QDir::Files);
    auto files = [&] {
        QList<QByteArray> bytes;
        for (const QString& name : names)
            bytes << folder.read(name);
        return bytes;
    };
    // Writes the raw bytes back without going through the Put functions, so the suite is not told
    // of the change.
    auto put = [&](const QList<QByteArray>& bytes) {
        for (qsizetype i = 0; i < names.size(); ++i)
            folder.write(names.at(i), bytes.at(i));
    };
    // Two complete sets of files are prepared, one with OLD and one with OTHER. Going back to the
    // first set leaves OLD on disk when the search begins.
    PutProductCode(mct_Australia, path, Pine, MGP10, QStringLiteral("OLD"));
    const QList<QByteArray> before = files();
    PutProductCode(mct_Australia, path, Pine, MGP10, QStringLiteral("OTHER"));
    const QList<QByteArray> other = files();
    put(before);
    {
        // This scope spans both builds. Each build's own scope ends in between, yet the second
        // still gets OLD because the search holds the answers.
        const ReferenceFileScope search;
        {
            const Work::LookupScope build;
            EXPECT_EQ(Work::appliedProductCode(mct_Australia, path, Pine, MGP10), QStringLiteral("OLD"));
        }
        // another program's change is not looked for within the search
        put(other);
        {
            const Work::LookupScope build;
            EXPECT_EQ(Work::appliedProductCode(mct_Australia, path, Pine, MGP10), QStringLiteral("OLD"));
        }
    }
    {
        // A new search reads the files again and so finds the OTHER that was put there during the
        // previous one.
        const ReferenceFileScope search;
        {
            const Work::LookupScope build;
            EXPECT_EQ(Work::appliedProductCode(mct_Australia, path, Pine, MGP10), QStringLiteral("OTHER"));
            // the suite's own write: the build under way keeps its answer
            PutProductCode(mct_Australia, path, Pine, MGP10, QStringLiteral("NEW"));
            EXPECT_EQ(Work::appliedProductCode(mct_Australia, path, Pine, MGP10), QStringLiteral("OTHER"));
        }
        // The search is still open here, but the suite's own write has made the kept answer out of
        // date, so this build gets NEW.
        const Work::LookupScope next;
        EXPECT_EQ(Work::appliedProductCode(mct_Australia, path, Pine, MGP10), QStringLiteral("NEW"));
    }
}
