/*
 * Checks the builders that turn laid-out members into schedule entries, from hole texts, joist
 * numbers and lengths up to whole beam, lintel, joist and post entries. SetScheduleList is used in
 * two ways: with its last argument true it gathers entries from the job, and with false it only
 * cleans, sorts and prices the list it is given. Several tests feed a result back in, because
 * entries are built repeatedly and neither prices nor notes may grow from one build to the next.
 */
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"

#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffScheduleUnit.h"

#include <gtest/gtest.h>

using namespace TakeOffScheduleUnit;

namespace {

TSchedulePointer entry(const QString& mark)
{
    TSchedulePointer e = AddSchedulePointer_(1, 0, 0);
    e.Mark = mark;
    return e;
}

// The left support text ends in a space on purpose: the grouped line is expected to hold it
// trimmed.
TJoistSupplyListRecord joist(const QString& length, const QString& number)
{
    TJoistSupplyListRecord r;
    r.ActualLength = length;
    r.PrintoutJoistNumber = number;
    r.LHSupportStr_ = QStringLiteral("Full~bear~onto ");
    r.RHSupportStr = QStringLiteral("Full~bear~onto");
    r.NumberOf = 1;
    return r;
}

} // namespace

TEST(ScheduleHoleTexts, RectanglesRoundAndOvalHoles)
{
    // The source is a flat list read in threes: depth, width, distance from the end. Six fields
    // therefore give two holes, whose texts are joined by a comma.
    EXPECT_EQ(SetSquareHoleStr(QStringLiteral("200,100,900,250,120,2400")),
              QStringLiteral("200mm deep x 100mm wide rectangle located at 900mm from end.,"
                             "250mm deep x 120mm wide rectangle located at 2400mm from end."));
    // The round hole's distance is rounded, its diameter kept as written.
    EXPECT_EQ(SetRoundHoleStr(QStringLiteral("50.5,1200.6")),
              QStringLiteral("50.5mm dia. hole located at 1201mm from end."));
    EXPECT_EQ(SetOvalHoleStr(QStringLiteral("100,300,1500")),
              QStringLiteral("100mm deep x 300mm wide oval located at 1500mm from end."));
    // Missing fields of the last hole stay empty; an empty source gives nothing.
    EXPECT_EQ(SetSquareHoleStr(QStringLiteral("200,100")),
              QStringLiteral("200mm deep x 100mm wide rectangle located at mm from end."));
    // A round hole takes two fields, so a single one leaves the distance blank but still gives a
    // text.
    EXPECT_EQ(SetRoundHoleStr(QStringLiteral("60")), QStringLiteral("60mm dia. hole located at mm from end."));
    EXPECT_EQ(SetOvalHoleStr(QString()), QString());
}

// Runs of consecutive numbers are joined in the order given, without sorting, so "3 1 2" becomes
// "3 1..2". A list of just two numbers is left alone, as with "4 5", although a pair inside a
// longer list is joined, as with "7..8".
TEST(ScheduleJoistNumbers, RunsCompactAndShortListsStay)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"1 2 3 5 7 8", "1..3 5 7..8"}, {"4 5", "4 5"}, {"9", "9"}, {"1 2 3", "1..3"}, {"3 1 2", "3 1..2"}};
    for (const auto& c : cases)
        EXPECT_EQ(SetJoistNum(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(ScheduleJoistLengths, LinesOfOnePrintoutNumberAndLengthFormOneGroup)
{
    // Three lines share number 1 and length 3600, and two share number 2 and length 4200, so two
    // groups are expected.
    const QList<TJoistSupplyListRecord> lines = {joist("3600", "1"), joist("3600", "1"), joist("3600", "1"),
                                                 joist("4200", "2"), joist("4200", "2")};
    SupplyListArray supply;
    QStringList generated;
    // The 2 after the empty texts multiplies each group: 3 lines become a count of 6, and 2 lines
    // a count of 4.
    SetJoistLengths(mct_Australia, supply, lines, generated, QStringLiteral("MGP10"), QStringLiteral("240"),
                    QStringLiteral("45"), QStringLiteral("MGP10"), QString(), QString(), 2, 0, false, nullptr,
                    Cut_To_Length);
    ASSERT_EQ(supply.size(), 2);
    EXPECT_EQ(supply[0].Count, 6);
    EXPECT_EQ(supply[1].Count, 4);
    EXPECT_EQ(supply[0].ActualLength1, QStringLiteral("3.600"));
    EXPECT_EQ(supply[0].SupplyLength, QStringLiteral("3.600"));
    EXPECT_EQ(supply[1].SupplyLength, QStringLiteral("4.200"));
    EXPECT_EQ(supply[0].LHSupportStr_, QStringLiteral("Full~bear~onto"));
    EXPECT_EQ(supply[1].JoistNumbers, QStringLiteral("2"));
    ASSERT_EQ(generated.size(), 2);
    // The generated text holds the printout number and the number of lines before multiplication,
    // 3 here and not 6.
    EXPECT_TRUE(generated[0].startsWith(QStringLiteral("1 3 ")));
    EXPECT_TRUE(generated[1].startsWith(QStringLiteral("2 2 ")));

    // Another hole text on a line splits the group; no lines give nothing.
    QList<TJoistSupplyListRecord> holed = lines;
    // The changed line is the middle one of three. Only neighbouring lines are joined, so the
    // third does not rejoin the first, and the result is 1 + 1 + 1 group plus the pair of 4200.
    holed[1].RoundHoleStrT = QStringLiteral("hole");
    supply.clear();
    generated.clear();
    SetJoistLengths(mct_Australia, supply, holed, generated, QString(), QString(), QString(), QString(), QString(),
                    QString(), 1, 0, false, nullptr, Cut_To_Length);
    EXPECT_EQ(supply.size(), 4);
    supply.clear();
    SetJoistLengths(mct_Australia, supply, {}, generated, QString(), QString(), QString(), QString(), QString(),
                    QString(), 1, 0, false, nullptr, Cut_To_Length);
    EXPECT_TRUE(supply.isEmpty());
}

TEST(ScheduleLengths, PitchAddsTheSlopeAndTheDepthCut)
{
    SupplyListArray supply;
    QStringList generated;
    // The spans are added by their size regardless of the minus sign: 1500 and -2500 make 4000.
    SetLengths(mct_Australia, supply, generated, QStringLiteral("1500 -2500"), QStringLiteral("MGP10"),
               QStringLiteral("240"), QStringLiteral("45"), QStringLiteral("MGP10"), QStringLiteral(" Full bear "),
               QStringLiteral("Hanger"), 2, 0, 1, 3, false, false, false, true, false, false, true, false, 0.0, 30.0,
               Cut_To_Length, 240, QString(), QString());
    ASSERT_EQ(supply.size(), 1);
    // round(tan 30 x 240) + round(4000 / cos 30) = 139 + 4619.
    EXPECT_EQ(supply[0].ActualLength1, QStringLiteral("4.758"));
    EXPECT_EQ(supply[0].Count, 2);
    EXPECT_EQ(supply[0].LHSupportStr_, QStringLiteral("Full bear"));
    EXPECT_TRUE(supply[0].RHIsBracket);
    EXPECT_EQ(supply[0].RHFixingDetail, 3);
    ASSERT_EQ(generated.size(), 1);

    // Pitch 0 keeps the plain sum; an override is the supply and stock length.
    supply.clear();
    generated.clear();
    // With an override of 5.4 the actual length remains the 4000 mm of the span; only what is
    // ordered changes.
    SetLengths(mct_Australia, supply, generated, QStringLiteral("4000"), QString(), QString(), QString(), QString(),
               QString(), QString(), 1, 0, 0, 0, false, true, false, false, false, false, true, false, 5.4, 0.0,
               Stock_Length, 240, QString(), QString());
    EXPECT_EQ(supply[0].ActualLength1, QStringLiteral("4.000"));
    EXPECT_EQ(supply[0].SupplyLength, QStringLiteral("5.400"));
    EXPECT_EQ(supply[0].StockLength_, QStringLiteral("5.40"));
    EXPECT_TRUE(supply[0].UseOverRideOrderLength_);
}

// Marks sort with their numbers by value, so B2 comes before B10, and the two B2 entries keep the
// order in which they were given. The entry without a mark is dropped unless it is an additional
// item, which goes last. The IG3 entry is missing from the result as well.
TEST(ScheduleList, CleanUpAndSortByMarkWithUnmarkedEntriesLast)
{
    QList<TSchedulePointer> start = {entry("B10"), entry(""), entry("J1"), entry("B2"), entry("IG3")};
    TSchedulePointer item = entry("");
    item.IsAdditionalItem = true;
    item.SizeStr = QStringLiteral("item");
    start.insert(1, item);
    TSchedulePointer secondB2 = entry("B2");
    secondB2.Description = QStringLiteral("second");
    start.append(secondB2);

    TTakeoffData job;
    // Starts as true so that the check after the call proves the call itself resets it.
    bool penetrations = true;
    const QList<TSchedulePointer> list = SetScheduleList(TakeoffOutputContext(), start, job, penetrations, false);
    EXPECT_FALSE(penetrations);
    QStringList marks;
    for (const TSchedulePointer& e : list)
        marks << e.Mark + QLatin1Char('/') + e.Description + e.SizeStr;
    EXPECT_EQ(marks, QStringList({"B2/", "B2/second", "B10/", "J1/", "/item"}));
}

// A saw increase of 10 percent raises 12.50 to 13.75 and the additional line's 10.0 to 11.0, and
// the totals follow from the new prices. The entry without the saw flag keeps its price.
TEST(ScheduleList, SawCutIncreaseIsAppliedOnce)
{
    TSchedulePointer cut = entry("B1");
    cut.ItemToBeCutBySaw = true;
    cut.UnitCost_ = 12.50;
    TSupplyListRecord line;
    line.StockLength_ = QStringLiteral("4.80");
    line.Count = 2;
    cut.NewSupplyList << line;
    // Unlike a random length, this line has a count, so its total is 3.0 x 11.0 x 4 = 132.
    TAdditionalSupplyListRecord add;
    add.Add_ItemToBeCutBySaw = true;
    add.Add_UnitCost = 10.0;
    add.Add_StockLength = QStringLiteral("3.00");
    add.Add_Count = 4;
    cut.NewAdditionalList << add;
    TSchedulePointer plain = entry("B2");
    plain.UnitCost_ = 12.50;

    TTakeoffData job;
    job.PutSawCutPercentageCostIncrease(10.0);
    bool penetrations = false;
    QList<TSchedulePointer> list = SetScheduleList(TakeoffOutputContext(), {cut, plain}, job, penetrations, false);
    // Each round checks the list and then passes it through again. A repeated increase would show
    // in the second round as 15.125 instead of 13.75.
    for (int call = 0; call < 2; ++call) {
        ASSERT_EQ(list.size(), 2);
        EXPECT_DOUBLE_EQ(list[0].UnitCost_, 13.75) << call;
        EXPECT_DOUBLE_EQ(list[0].NewSupplyList[0].Cost, 4.80 * 2 * 13.75) << call;
        EXPECT_DOUBLE_EQ(list[0].NewAdditionalList[0].Add_UnitCost, 11.0) << call;
        EXPECT_DOUBLE_EQ(list[0].NewAdditionalList[0].Add_Cost, 3.0 * 11.0 * 4) << call;
        EXPECT_DOUBLE_EQ(list[1].UnitCost_, 12.50) << call;
        list = SetScheduleList(TakeoffOutputContext(), list, job, penetrations, false);
    }
}

// The entry starts with flags, a size and a supply line from an earlier build. The builder has to
// clear them itself, or they would be printed for a beam that others supply.
TEST(ScheduleBuilders, BeamByOthersWithoutSizeAndFlagsOfAFormerBuildCleared)
{
    TElemenData beam;
    beam.Mark = QStringLiteral("B4");
    beam.Description = QStringLiteral("steel");
    beam.Material = QStringLiteral("MGP10");
    // Treatment and material are set on the beam to show that neither reaches an entry by others
    // without a size.
    beam.LOSPTreaded = true;
    beam.TreatmentClass = 1;
    TSchedulePointer e = AddSchedulePointer_(1, 4, 0);
    e.IsIBeam = true;
    e.UnableToSpecifySize = true;
    e.ShowN2 = true;
    e.SizeStr = QStringLiteral("old size");
    e.NewSupplyList << TSupplyListRecord();
    TTakeoffData job;
    SetFloorBeamMemberSchedulePtr(mct_Australia, e, job, beam, 1, QString(), QString(), QString(), QString(), true,
                                  nullptr);
    EXPECT_EQ(e.Mark, QStringLiteral("B4"));
    EXPECT_TRUE(e.ByOthers);
    EXPECT_TRUE(e.SizeStr.isEmpty());
    EXPECT_EQ(e.Description, QStringLiteral("BEAM BY OTHERS : steel"));
    EXPECT_FALSE(e.LOSPTreated);
    EXPECT_TRUE(e.Material.isEmpty());
    EXPECT_TRUE(e.NewSupplyList.isEmpty());
    EXPECT_FALSE(e.IsIBeam);
    EXPECT_FALSE(e.UnableToSpecifySize);
    EXPECT_FALSE(e.ShowN2);
}

// Copying replaces the target's lists instead of adding to them, so the "stale" text has to
// disappear. A null source is accepted and leaves the target unchanged.
TEST(ScheduleBuilders, CopyKeepsEveryFieldAndLine)
{
    TSchedulePointer source = entry("J3");
    source.ProgramGeneratedSupplyList_ << QStringLiteral("1 3 4.20");
    source.NewSupplyList << TSupplyListRecord{};
    source.NewSupplyList[0].Count = 7;
    source.NewAdditionalList << TAdditionalSupplyListRecord{};
    source.UnitCost_ = 3.5;
    TSchedulePointer dest = entry("X");
    dest.ProgramGeneratedSupplyList_ << QStringLiteral("stale");
    CopySchedulePointer(dest, &source);
    EXPECT_EQ(dest, source);
    CopySchedulePointer(dest, nullptr);
    EXPECT_EQ(dest, source);
}

#include "takeoff/tests/JoistLayoutFixture.h"

// Joists are counted over all supply lines, and advisory notes are added to the entry's own text.
// Building the same entry again has to give the same notes rather than a second set of advisories.
TEST(ScheduleBuilders, JoistAreaLinesCountEveryJoistAndAdvisoriesNeverAccumulate)
{
    LayoutFloor floor(Rectangle, {1, 3});
    floor.layout();
    const QList<TJoistPointData> laid = floor.joists();
    // The test uses the first three joists by index, so it must stop here when fewer were laid.
    ASSERT_GE(laid.size(), 3);
    floor.area->NumberOf = 2;
    floor.area->Notes = QStringLiteral("Own note");
    // Stiffeners are a plain list of joist numbers, whereas the cantilever reinforcement pairs a
    // joist number with a kind and separates the pairs by commas.
    floor.area->WebStiffenerStr = QString::number(laid[0].JoistNumber) + QLatin1Char(' ')
                                  + QString::number(laid[1].JoistNumber);
    floor.area->CantReinforcementStr = QString::number(laid[0].JoistNumber) + QStringLiteral(" 1,")
                                       + QString::number(laid[2].JoistNumber) + QStringLiteral(" 2");
    // The third joist is taken out. Although the record says 2, the expected total falls by one
    // joist, which is then doubled by the area's two members. Its kind 2 reinforcement does not
    // appear in the expected notes either.
    TAdditionalJoistInfo removed;
    removed.JoistNumber = laid[2].JoistNumber;
    removed.NumberOf = 2;
    removed.Remove = true;
    floor.area->StartAdditionalJoistInfo << removed;

    TakeoffOutputContext context;
    context.SystemPath = context.DataBaseSystemPath = floor.folder.path();
    bool penetrations = false;
    // The start list is empty, so the single entry comes from the job's joist area.
    QList<TSchedulePointer> list = SetScheduleList(context, {}, floor.job, penetrations, true);
    ASSERT_EQ(list.size(), 1);
    const TSchedulePointer& e = list[0];
    EXPECT_EQ(e.Mark, QStringLiteral("J1"));
    EXPECT_TRUE(e.IsTimber);
    // Equal joists share a line, so the counts have to be summed; the number of lines says nothing
    // about the number of joists.
    qint64 count = 0;
    for (const TSupplyListRecord& s : e.NewSupplyList)
        count += s.Count;
    // Every joist but the removed one, times the area's two members.
    EXPECT_EQ(count, 2 * (laid.size() - 1));
    EXPECT_EQ(e.ProgramGeneratedSupplyList_.size(), e.NewSupplyList.size());
    // Notes name joists by their printout number, not by the JoistNumber stored in the area. Two
    // joists may print the same number, and it is then listed once.
    const QString p0 = QString::number(laid[0].PrintoutJoistNumber);
    const QString p1 = QString::number(laid[1].PrintoutJoistNumber);
    QString stiffeners = p0 + QLatin1Char(' ');
    if (p1 != p0)
        stiffeners += p1 + QLatin1Char(' ');
    const QString expected =
        QStringLiteral("Own note\n1/15mm F11 Ply reinforcement is required along cant. for joists ") + p0
        + QStringLiteral(" . Refer to SPANZA Installation Guide regarding fixing requirements. 15mm F11 Plywood not "
                         "supplied.\nWeb stiffeners required at support points for joists ")
        + stiffeners
        + QStringLiteral(". Refer to SPANZA Installation Guide regarding fixing requirements. Web stiffener not "
                         "supplied.");
    EXPECT_EQ(e.Notes, expected);
    // The advisories go into the entry only. Were they written back to the area, the next build
    // would take them for the user's note and append them again.
    EXPECT_EQ(floor.area->Notes, QStringLiteral("Own note"));

    // A second build of the same entry gives the same notes.
    TSchedulePointer again = e;
    // The area has to be selected again before its builder is called directly; SetScheduleList did
    // this itself for the first build.
    ASSERT_TRUE(floor.job.GetJoistData().SetJoistData(floor.area->SearchMark, 1));
    // The entry passed in already holds the complete notes, so this call shows that the builder
    // starts from the area's note and not from the entry's.
    SetFloorJoistMemberSchedulePtr(mct_Australia, again, floor.job, 1, context.SystemPath, context.SystemPath,
                                   QString(), QString(), false, penetrations, nullptr);
    EXPECT_EQ(again.Notes, expected);
    EXPECT_EQ(again.NewSupplyList, e.NewSupplyList);
}

#include "model/takeoff/TTakeoffElementData.h"
#include "takeoff/outputs/TakeOffOutputsObject.h"

// Both members are found through the SearchMark alone and have the same size, span and holes. The
// beam is by others but has a specified size, so unlike the beam by others above it keeps its size
// text and a supply line.
TEST(ScheduleBuilders, SpecifiedBeamAndLintelBySearchMark)
{
    TestFolder folder;
    for (const char* name : {"TimbProp.dta", "ZODURUDIV.IVA", "ORDER LENGTHS.DTA"})
        folder.write(QString::fromLatin1(name), shipped(QString::fromLatin1(name)));
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    TTakeoffElementData& elements = job.GetElementData();
    auto add = [&](TElementList& list, const QString& mark) {
        PElementData e = elements.AddElementPtr(list, nullptr, -1, job.LastMark, true, 1);
        e->Mark = mark;
        e->EnteredStartPoint = e->StartActualCo_ord = QPoint(0, 0);
        e->EnteredEndPoint = e->EndActualCo_ord = QPoint(3600, 0);
        e->Material = QStringLiteral("Radiata Pine");
        e->Grade = QStringLiteral("MGP10");
        e->Depth = QStringLiteral("190");
        e->Width = QStringLiteral("45");
        e->NumberOf_ = 1;
        // One hole of 100 x 50 mm at 900 mm is given to both members, yet only the beam's supply
        // line is expected to describe it.
        e->SquareHoleStr = QStringLiteral("100,50,900");
        return e;
    };
    PElementData beam = add(*elements.GetFloorBeamstartPtr(1), QStringLiteral("B1"));
    beam->DesignBeam = false;
    beam->SpecifyByOthersSize = true;
    beam->BeamByOthersDesigned = true;
    beam->BeamSuppliedByOthers = true;
    PElementData lintel = add(*elements.GetLintelsstartPtr(1), QStringLiteral("L1"));
    lintel->DesignBeam = true;
    lintel->MemberOK = false;   // a failed lintel

    TakeOffOutputsObject outputs;
    TakeoffOutputContext context;
    context.SystemPath = context.DataBaseSystemPath = folder.path();
    TSchedulePointer b = AddSchedulePointer_(1, beam->SearchMark, 0);
    // An arbitrary price that must survive the build, showing that no cost was looked up for this
    // beam.
    b.UnitCost_ = 99;
    outputs.SetFloorBeamMemberSchedulePtr(context, b, job, 1, beam->SearchMark);
    EXPECT_EQ(b.Mark, QStringLiteral("B1"));
    EXPECT_TRUE(b.ByOthers);
    EXPECT_TRUE(b.ShowN2);
    EXPECT_TRUE(b.ShowN4);
    EXPECT_FALSE(b.ShowN1 || b.ShowN3);
    EXPECT_FALSE(b.SizeStr.isEmpty());
    EXPECT_DOUBLE_EQ(b.UnitCost_, 99);   // supplied by others: no cost taken
    ASSERT_EQ(b.NewSupplyList.size(), 1);
    EXPECT_EQ(b.NewSupplyList[0].SquareHoleStr_,
              QStringLiteral("100mm deep x 50mm wide rectangle located at 900mm from end."));

    TSchedulePointer l = AddSchedulePointer_(1, lintel->SearchMark, 0);
    outputs.SetLintelMemberSchedulePtr(context, l, job, 1, lintel->SearchMark);
    EXPECT_EQ(l.Mark, QStringLiteral("L1"));
    // A lintel that fails is still listed with its supply line; only this flag tells the reader
    // that its size does not work.
    EXPECT_FALSE(l.SizeOK);
    ASSERT_EQ(l.NewSupplyList.size(), 1);
    EXPECT_TRUE(l.NewSupplyList[0].SquareHoleStr_.isEmpty());
    EXPECT_EQ(l.ProgramGeneratedSupplyList_.size(), 1);
}

// Posts by others stay out of the schedule until the context asks for them. P2 is added before P1,
// so the result also shows the sorting by mark.
TEST(ScheduleList, PostsByOthersOnlyWhenShown)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    job.AddPostsData(QPoint(0, 0), QStringLiteral("P2"), -1, 2, QStringLiteral("90x90 F7"), QString(), 90, 90);
    // Without a size text the description ends after "POST BY OTHERS", with no colon.
    job.AddPostsData(QPoint(10, 0), QStringLiteral("P1"), -1, 1, QString(), QString(), 90, 90);
    TakeoffOutputContext context;
    bool penetrations = false;
    EXPECT_TRUE(SetScheduleList(context, {}, job, penetrations, true).isEmpty());
    context.ShowPostByOthers = true;
    const QList<TSchedulePointer> list = SetScheduleList(context, {}, job, penetrations, true);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].Mark, QStringLiteral("P1"));
    EXPECT_EQ(list[0].Floor, 1);
    EXPECT_EQ(list[0].Description, QStringLiteral("POST BY OTHERS"));
    EXPECT_EQ(list[1].Description, QStringLiteral("POST BY OTHERS : 90x90 F7"));
    EXPECT_EQ(list[1].Floor, 2);
    EXPECT_TRUE(list[1].ByOthers);
    // The post's size appears in the description only; the size column stays empty, as it does for
    // a beam by others without a size.
    EXPECT_TRUE(list[1].SizeStr.isEmpty());
}
