/*
 * Checks the job object as a whole: its floors and labels, loads, nail minimums, plan scale and
 * screen conversions, and the lists of posts, toilets, services, girder trusses, dimension lines
 * and override lengths on each floor. Elements get their search marks from the one counter
 * LastMark, and most lists are worked through a cursor that add, copy and Set calls move and the
 * getters read. Later tests compare copies of a job, in memory and as saved files, and check that
 * schedules and layouts go through the installed outputs object. Tests that need screen points set
 * the scale before adding anything.
 */
#include "model/takeoff/TTakeoffData.h"

#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/tests/TakeoffOutputsStandIn.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Reads a data file from the source tree. A file that cannot be opened gives an empty array, so
// the trouble shows up as wrong values in the test that uses it.
QByteArray shipped(const QString& name)
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/data/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A job whose plan scale is 0.5 with a margin of 20 and centre line 300.
void givenHalfScale(TTakeoffData& job)
{
    // The maximums come first in this call and the minimums last.
    job.PutExtentXY_(1200, 600, 0, 0);
    job.CacScale(600, 640, 20);   // W 600 / 1200 = 0.5, H 560 / 600: 0.5 is the smaller
    // A failed ASSERT in a helper leaves only the helper; the calling test goes on, so its own
    // expectations would fail as well.
    ASSERT_EQ(job.GetPlanScale(), 0.5);
    ASSERT_EQ(job.GetYCentre(), 300);
    ASSERT_EQ(job.GetOffSetDist(), 20);
}

} // namespace

// Floor 1 exists from construction, so a new job can be used without setting the number of floors.
// Its start data equals a default TStartData, and setting a cursor to the start of an empty list
// reports false.
TEST(TTakeoffData, NewJobHasOneFramedFloorAndNothingOnIt)
{
    TTakeoffData job;
    EXPECT_EQ(job.GetNumberOfFloors(), 1);
    EXPECT_TRUE(job.GetFloorPlan(1));
    EXPECT_FALSE(job.GetSubFloorPlan(1));
    EXPECT_EQ(job.LastMark, 0);
    EXPECT_EQ(job.GetFloorLabel(1), "1st Floor");
    ASSERT_NE(job.GetStartData(1), nullptr);
    EXPECT_EQ(*job.GetStartData(1), TStartData());
    EXPECT_FALSE(job.SetPostsToStart(1));
    EXPECT_TRUE(job.GetStartMemberSchedule().isEmpty());
}

TEST(TTakeoffData, FloorLabelsUseEnglishOrdinals)
{
    TTakeoffData job;
    // With 120 floors the labels reach the second round of exceptions, 111 to 113, and 121 is the
    // first floor out of range.
    job.PutNumberOfFloors_(120);
    struct Case { int floor; const char* label; };
    // The ending follows the last digit except where the last two are 11, 12 or 13: 21 gives 21st,
    // but 11 and 111 give 11th and 111th. Floors 0 and 121 are not in the job and give an empty
    // text.
    const Case cases[] = {
        {1, "1st Floor"}, {2, "2nd Floor"}, {3, "3rd Floor"}, {4, "4th Floor"}, {11, "11th Floor"},
        {12, "12th Floor"}, {13, "13th Floor"}, {21, "21st Floor"}, {22, "22nd Floor"}, {23, "23rd Floor"},
        {101, "101st Floor"}, {111, "111th Floor"}, {112, "112th Floor"}, {113, "113th Floor"}, {0, ""},
        {121, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        EXPECT_EQ(job.GetFloorLabel(c.floor), QString::fromLatin1(c.label));
    }
    job.PutFloorLabel(2, "Upper level");
    EXPECT_EQ(job.GetFloorLabel(2), "Upper level");
    // The label is also held in the job's variables, and both places must agree after a change.
    EXPECT_EQ(job.GetTakeOffdataVariables()->FloorLabel_.at(2), "Upper level");
}

TEST(TTakeoffData, GrowingAndShrinkingKeepTheRemainingFloors)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    // The plan flags are the reverse of a new floor's and the other values depend on f, so a floor
    // that was reset or mixed up with its neighbour is noticed.
    for (int f = 1; f <= 2; ++f) {
        job.PutFloorLabel(f, QStringLiteral("Level %1").arg(f));
        job.PutFloorPlan(f, false);
        job.PutSubFloorPlan(f, true);
        job.PutTESSORorOrdanoOrderSent(f, true);
        job.PutPickingSlipNumber(f, QStringLiteral("PS%1").arg(f));
        job.PutDXFPlanShift(f, QPoint(f, -f));
        job.AddPostsData({100 * f, 0}, QStringLiteral("P%1").arg(f), -1, f, "post", "", 90, 90);
        job.GetTakeOffdataVariables()->OrderScheduleCost[f] = 100.0 * f;
        job.GetTakeOffdataVariables()->JoistSpacings[f] = "450";
    }
    // Taken by value, as pointers into the job need not outlive a change in the number of floors.
    const TStartData floor1 = *job.GetStartData(1);
    const TStartData floor2 = *job.GetStartData(2);

    job.PutNumberOfFloors_(4);
    for (int f = 1; f <= 2; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(job.GetFloorLabel(f), QStringLiteral("Level %1").arg(f));
        EXPECT_EQ(job.GetTakeOffdataVariables()->FloorLabel_.at(f), QStringLiteral("Level %1").arg(f));
        EXPECT_FALSE(job.GetFloorPlan(f));
        EXPECT_TRUE(job.GetSubFloorPlan(f));
        EXPECT_TRUE(job.GetTESSORorOrdanoOrderSent(f));
        EXPECT_EQ(job.GetPickingSlipNumber(f), QStringLiteral("PS%1").arg(f));
        EXPECT_EQ(job.GetDXFPlanShift(f), QPoint(f, -f));
        EXPECT_EQ(job.GetTakeOffdataVariables()->OrderScheduleCost.at(f), 100.0 * f);
    }
    EXPECT_EQ(*job.GetStartData(1), floor1);
    EXPECT_EQ(*job.GetStartData(2), floor2);
    // Floors gained by growing must look like those of a new job and inherit nothing from floors 1
    // and 2.
    for (int f = 3; f <= 4; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(job.GetFloorLabel(f), f == 3 ? "3rd Floor" : "4th Floor");
        EXPECT_TRUE(job.GetFloorPlan(f));
        EXPECT_FALSE(job.GetSubFloorPlan(f));
        EXPECT_EQ(job.GetPickingSlipNumber(f), "");
        EXPECT_EQ(*job.GetStartData(f), TStartData());
        EXPECT_EQ(job.GetTakeOffdataVariables()->OrderScheduleCost.at(f), 0.0);
        EXPECT_EQ(job.GetTakeOffdataVariables()->JoistSpacings.at(f), "");
    }
    // Four floors make five places, because the floor number is the index and place 0 belongs to
    // no floor.
    EXPECT_EQ(job.GetTakeOffdataVariables()->OrderScheduleCost.size(), 5);

    // Shrinking cuts floors off at the end: 3 and 4 go, and asking for the data of floor 3 now
    // gives a null pointer.
    job.PutNumberOfFloors_(2);
    EXPECT_EQ(job.GetNumberOfFloors(), 2);
    EXPECT_EQ(*job.GetStartData(2), floor2);
    EXPECT_EQ(job.GetFloorLabel(2), "Level 2");
    EXPECT_EQ(job.GetStartData(3), nullptr);
    job.PutNumberOfFloors_(0);   // ignored
    EXPECT_EQ(job.GetNumberOfFloors(), 2);
}

// A new job has floor 1 only and no cursor set. Writes to other floors are dropped, reads give
// empty, false or null, and adding returns -1 or a null pointer, so callers have to check the
// result before using it.
TEST(TTakeoffData, FloorsAndCursorsOutsideTheJobAreIgnored)
{
    TTakeoffData job;
    job.PutFloorLabel(2, "x");
    job.PutFloorPlan(0, false);
    job.PutDXFPlans(5, "a.dxf");
    EXPECT_EQ(job.GetFloorLabel(2), "");
    EXPECT_FALSE(job.GetFloorPlan(0));
    EXPECT_EQ(job.GetDXFPlans(5), "");
    EXPECT_EQ(job.AddPostsData({0, 0}, "P1", -1, 2, "", "", 0, 0), -1);
    EXPECT_EQ(job.AddGirderTrussDataPtr({0, 0}, {10, 0}, 0, -1, "T"), nullptr);
    EXPECT_EQ(job.LastMark, 0);   // nothing added, no mark spent
    EXPECT_EQ(job.GetPostPtr(), nullptr);
    EXPECT_EQ(job.GetPostMark(), "");
    EXPECT_EQ(job.GetServiceActualCo_Ord_CL(), nullptr);
    EXPECT_EQ(job.GetGroupedOrderLength(), nullptr);
    EXPECT_FALSE(job.SetNextPosts());
    job.PutPostsActual({1, 1});   // no cursor: nothing to change
    // Without a current service the value has nowhere to go, so the getter below still answers 0.
    job.PutServiceDepth(5);
    EXPECT_EQ(job.GetServiceDepth(), 0);
}

TEST(TTakeoffData, DefaultLoadsMapTheLoadVariables)
{
    TTakeoffData job;
    // The pointer to member ties each load variable to the field it must reach, so both the
    // general getter and the struct can be checked in one loop.
    struct Case { Variables v; double TDefaultLoads::*field; };
    const Case cases[] = {
        {FPL, &TDefaultLoads::FloorPL}, {fll, &TDefaultLoads::FloorLL}, {bll, &TDefaultLoads::BalconyLL},
        {rdl, &TDefaultLoads::RoofDL}, {r2dl, &TDefaultLoads::AltRoofDL}, {bdl, &TDefaultLoads::BalconyDL},
        {cdl, &TDefaultLoads::CeilingDL}, {ufdl, &TDefaultLoads::UppFloorDL}, {lfdl, &TDefaultLoads::LowFloorDL},
        {wdl, &TDefaultLoads::WallDL}, {sl1, &TDefaultLoads::SnowLoad},
    };
    double value = 1.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.v));
        // Each variable gets its own value, 1.25 for the first and 3.75 for the last, so a load
        // stored in the wrong field is noticed. Quarters are exact in binary, which allows
        // comparing for equality.
        value += 0.25;
        job.PutDefaultLoad(c.v, value);
        EXPECT_EQ(job.GetDefaultLoads().*c.field, value);
        EXPECT_EQ(job.GetDefaultLoad_(c.v), value);
    }
    const TDefaultLoads before = job.GetDefaultLoads();
    // spn is not one of the loads: writing it must change no field, and reading it gives 0.
    job.PutDefaultLoad(spn, 5.0);
    EXPECT_EQ(job.GetDefaultLoad_(spn), 0.0);
    EXPECT_EQ(job.GetDefaultLoads(), before);
}

TEST(TTakeoffData, InitReadsTheShippedLoadProfile)
{
    TestFolder folder;
    folder.write("LoadProfile.dta", shipped("LoadProfile.dta"));
    folder.write("LoadProfileNZ.dta", shipped("LoadProfileNZ.dta"));
    TTakeoffData job;
    // Three floors and a post are set up only to show that Init throws them away and goes back to
    // one empty floor with the mark counter at 0.
    job.PutNumberOfFloors_(3);
    job.AddPostsData({0, 0}, "P1", -1, 2, "", "", 0, 0);

    job.Init("Cyclonic C2", folder.path(), nullptr, mct_Australia);
    EXPECT_EQ(job.GetNumberOfFloors(), 1);
    EXPECT_EQ(job.LastMark, 0);
    EXPECT_EQ(*job.GetStartData(1), TStartData());
    // Init leaves an extent of 1 and not 0.
    EXPECT_EQ(job.GetExtentX(), 1);
    EXPECT_EQ(job.GetDefaultLoad_(fll), 1.5);
    EXPECT_EQ(job.GetDefaultLoad_(bll), 2.0);
    EXPECT_EQ(job.GetDefaultLoad_(FPL), 1.8);
    // the dead loads in kg/m^2
    EXPECT_EQ(job.GetDefaultLoad_(rdl), 20.0);
    EXPECT_EQ(job.GetDefaultLoad_(cdl), 15.0);
    EXPECT_EQ(job.GetDefaultLoad_(ufdl), 40.0);
    EXPECT_EQ(job.GetWindSpeedUltimate(), 61.0);
    EXPECT_TRUE(job.GetCyclonic());
    EXPECT_TRUE(job.GetNailDescriptions().isEmpty());   // no suite settings

    // Init again on the same job: the wind speed drops from 61 to 44 and the cyclonic flag is
    // cleared, so nothing of the profile before stays behind.
    job.Init("Alpine", folder.path(), nullptr, mct_NewZealand);
    EXPECT_EQ(job.GetDefaultLoad_(sl1), 1.0);
    EXPECT_EQ(job.GetWindSpeedUltimate(), 44.0);
    EXPECT_FALSE(job.GetCyclonic());

    // a profile that is not there: wind 50, everything else 0 or false
    job.Init("No such profile", folder.path(), nullptr, mct_Australia);
    // Comparing the whole struct also shows that the snow load of 1.0 read for Alpine is gone.
    TDefaultLoads defaults;
    defaults.WindSpeedUltimate = 50.0;
    EXPECT_EQ(job.GetDefaultLoads(), defaults);
}

TEST(TTakeoffData, NailMinimumsComeFromTheCatalogueAndTheSuiteSettings)
{
    TestFolder folder;
    TLumoraSystemData settings(folder.path(), nullptr);
    settings.PutMinNumNails_("3.75x40 nails", 12);
    TTakeoffData job;
    job.CopyMinNumNailsFromSystemData(folder.path(), &settings);
    // All four descriptions are listed although a minimum was set for just one of them.
    EXPECT_EQ(job.GetNailDescriptions().size(), 4);
    struct Case { const char* nail; int expected; };
    // The description must match with its case: the same nail in capitals gives 0, as do a nail
    // without a minimum and one that is not listed.
    const Case cases[] = {{"3.75x40 nails", 12}, {"3.75X40 NAILS", 0}, {"3.15x35 nails", 0}, {"unknown", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nail);
        EXPECT_EQ(job.GetMinNumNails(c.nail), c.expected);
    }
    // Copying without settings clears what the copy before had brought in; it does not leave the
    // old minimums standing.
    job.CopyMinNumNailsFromSystemData(folder.path(), nullptr);
    EXPECT_TRUE(job.GetNailDescriptions().isEmpty());
    EXPECT_EQ(job.GetMinNumNails("3.75x40 nails"), 0);
}

TEST(TTakeoffData, ScreenConversionRoundsHalvesToEven)
{
    TTakeoffData job;
    givenHalfScale(job);
    struct Case { QPoint actual; bool offset; QPoint screen; };
    // With the offset, x is 1000 * 0.5 + 20 = 520 and y is twice the centre line, 600, less 200
    // and less 20, giving 380. Without it the 20 is left out on both axes. In the last case -2.5
    // gives -2 and -3.5 gives -4, hence 604.
    const Case cases[] = {
        {{1000, 400}, true, {520, 380}},
        {{1000, 400}, false, {500, 400}},
        {{5, 7}, false, {2, 600 - 4}},    // 2.5 gives 2, 3.5 gives 4
        {{-5, -7}, false, {-2, 604}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actual.x());
        EXPECT_EQ(job.ConverttoScreen(c.actual, c.offset), c.screen);
    }
    // The second argument takes the margin off, the third turns the y axis round. So 520,380 goes
    // back to 500 / 0.5 = 1000 and (600 - 380 - 20) / 0.5 = 400, while 200 without the turn is
    // simply 200 / 0.5 = 400.
    EXPECT_EQ(job.ConverttoActual({520, 380}, true, true), QPoint(1000, 400));
    EXPECT_EQ(job.ConverttoActual({500, 200}, false, true), QPoint(1000, 800));
    EXPECT_EQ(job.ConverttoActual({500, 200}, false, false), QPoint(1000, 400));
    EXPECT_EQ(job.ConvertPointtoScreen(5), 2);
    EXPECT_EQ(job.ConvertPointtoScreen(7), 4);

    // Changing the extents leaves the scale at 0.5; only the minimums are added to the result,
    // 1000 + 100 and 400 - 50.
    job.PutExtentXY_(1200, 600, 100, -50);   // the minimums shift the actual points back
    EXPECT_EQ(job.ConverttoActual({520, 380}, true, true), QPoint(1100, 350));
}

TEST(TTakeoffData, ConversionsOfAZeroOrNonFiniteScaleGiveTheOrigin)
{
    TTakeoffData job;
    struct Case { double scale; };
    // The last scale is finite, but 1000 * 1e300 does not fit a screen coordinate, so it must end
    // at the origin as well and not in an overflowing conversion to int.
    const Case cases[] = {{0.0}, {std::numeric_limits<double>::infinity()}, {std::nan("")}, {1e300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        job.PutPlanScale(c.scale);
        EXPECT_EQ(job.ConverttoScreen({1000, 400}, false), QPoint(0, 0));
        // Going back divides by the scale, which 1e300 allows, so that case is left out here.
        if (c.scale == 0.0 || !std::isfinite(c.scale)) {
            EXPECT_EQ(job.ConverttoActual({520, 380}, true, true), QPoint(0, 0));
        }
    }
    // The opposite extreme: 520 / 1e-300 is finite but far beyond an int.
    job.PutPlanScale(1e-300);   // the actual point does not fit 32 bits
    EXPECT_EQ(job.ConverttoActual({520, 380}, false, false), QPoint(0, 0));
}

TEST(TTakeoffData, CacScaleFitsThePlanInsideTheMargin)
{
    struct Case {
        const char* name;
        TRect extents;   // MinX, MinY, ExtentX, ExtentY
        double hid, wid, ofDist;
        double scale;
        int centre, offset;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The scale is the smaller of usable width over plan width and usable height over plan height,
    // with the margin taken off twice: 760 / 10000 = 0.076 beats 560 / 5000 = 0.112 in the first
    // case. An axis with nothing usable is left out, and with none left the scale is 1. In the
    // last case 20.5 is rounded to 20 before the fit, so 601 - 40 = 561 pixels remain, and the
    // centre 300.5 becomes 300.
    const Case cases[] = {
        {"plan 10000 x 5000", TRect{0, 0, 10000, 5000}, 600, 800, 20,
         std::min(760.0 / 10000, 560.0 / 5000), 300, 20},
        {"zero-size plan widened by 1 mm", TRect{30, 40, 30, 40}, 600, 800, 20, 560.0, 300, 20},
        {"no usable width: the height decides", TRect{0, 0, 10000, 5000}, 600, 40, 20,
         560.0 / 5000, 300, 20},
        {"no usable height: the width decides", TRect{0, 0, 10000, 5000}, 40, 800, 20,
         760.0 / 10000, 20, 20},
        {"nothing usable", TRect{0, 0, 10000, 5000}, 40, 40, 20, 1.0, 20, 20},
        {"infinite height", TRect{0, 0, 10000, 5000}, inf, 800, 20, 760.0 / 10000, 0, 20},
        {"half centre to even", TRect{0, 0, 1000, 1000}, 601, 800, 20.5, 561.0 / 1000, 300, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTakeoffData job;
        job.PutExtentXY_(c.extents.Right, c.extents.Bottom, c.extents.Left, c.extents.Top);
        job.CacScale(c.hid, c.wid, c.ofDist);
        // The expected values are quotients worked out here, so a tiny tolerance is allowed for
        // the last digits.
        EXPECT_NEAR(job.GetPlanScale(), c.scale, 1e-15);
        EXPECT_EQ(job.GetYCentre(), c.centre);
        EXPECT_EQ(job.GetOffSetDist(), c.offset);
    }
    TTakeoffData job;
    job.CacScale(600, 800, 20);
    // With width and margin both 0 the first argument is taken as the scale itself, and the centre
    // line and margin of the call before are kept.
    job.CacScale(2.5, 0, 0);
    EXPECT_EQ(job.GetPlanScale(), 2.5);
    EXPECT_EQ(job.GetYCentre(), 300);
    EXPECT_EQ(job.GetOffSetDist(), 20);
}

TEST(TTakeoffData, SetDXFScaleTakesTheViewRectangle)
{
    TTakeoffData job;
    // Left goes to ExtentX and Right to MinX, Top to MinY and Bottom to ExtentY. None of the
    // second rectangle's numbers turn up in the extents.
    job.SetDXFScale(TRect{10, 20, 300, 400}, TRect{1, 2, 3, 4}, 0.25);
    EXPECT_EQ(job.GetExtentX(), 10);
    EXPECT_EQ(job.GetMinX(), 300);
    EXPECT_EQ(job.GetMinY(), 20);
    EXPECT_EQ(job.GetExtentY(), 400);
    EXPECT_EQ(job.GetScale(), 0.25);
}

TEST(TTakeoffData, SearchMarksFollowTheMarkRule)
{
    TTakeoffData job;
    job.LastMark = 41;
    // A mark of -1 asks for the next one, 41 + 1 = 42. A mark given by the caller, 17 below, is
    // used as it is and does not move the counter.
    EXPECT_EQ(job.AddPostsData({100, 200}, "P1", -1, 1, "post", "", 90, 90), 42);
    EXPECT_EQ(job.LastMark, 42);
    EXPECT_EQ(job.AddPostsData({300, 200}, "P2", 17, 1, "post", "", 90, 90), 17);
    EXPECT_EQ(job.LastMark, 42);
    // Toilets and girder trusses draw on the same counter as posts, so a mark is not handed out
    // twice for different kinds of element.
    EXPECT_EQ(job.AddToiletsData({0, 0}, -1, 1), 43);
    EXPECT_EQ(job.AddGirderTruss({0, 0}, {0, 5000}, 1, "GT1"), 44);
    EXPECT_EQ(job.LastMark, 44);
}

TEST(TTakeoffData, MarksAreListedAndFoundFloorByFloor)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    // The post on floor 2 is added first and gets mark 1, so the order of adding and the order of
    // floors disagree and the results show which one counts.
    job.AddPostsData({0, 0}, "P2", -1, 2, "", "", 0, 0);
    job.AddPostsData({0, 0}, "P1", -1, 1, "", "", 0, 0);
    job.AddPostsData({0, 0}, "", -1, 1, "", "", 0, 0);
    job.AddPostsData({0, 0}, "P2", -1, 1, "", "", 0, 0);
    // The old content must go: the list is cleared before it is filled, posts with a blank mark
    // are passed over and a mark used twice is listed twice.
    QStringList marks{"stale"};
    job.GetAllMarks(marks);
    EXPECT_EQ(marks, QStringList({"P1", "P2", "P2"}));
    int floor = 0;
    EXPECT_EQ(job.GetMarkSearchMark("P2", floor), 4);   // floor 1 is searched first
    EXPECT_EQ(floor, 1);
    // The search respects case, and -1 means not found.
    EXPECT_EQ(job.GetMarkSearchMark("p2", floor), -1);
}

TEST(TTakeoffData, DeleteMemberSchedulePointerRemovesByMarkOrBySheetMark)
{
    struct Case { qint32 mark, sheet; QList<int> kept; };
    // entries: (search mark, sheet mark)
    const QList<std::pair<int, int>> entries = {{12, 0}, {0, 7}, {0, 0}, {12, 3}, {5, 7}};
    // With a search mark of 0 the sheet mark decides, and only among entries whose own search mark
    // is 0: 0,7 removes entry 1 but keeps 5,7. With any other mark the sheet mark is ignored, so
    // 12,0 also removes 12,3, and 5,9 removes 5,7.
    const Case cases[] = {
        {0, 7, {0, 2, 3, 4}},
        {12, 0, {1, 4}},
        {5, 9, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark * 100 + c.sheet);
        TTakeoffData job;
        QList<TSchedulePointer> list;
        for (const auto& [mark, sheet] : entries)
            TakeOffScheduleUnit::AddSchedulePointer_(list, 1, mark, sheet);
        job.PutStartMemberSchedule(list);
        job.DeleteMemberSchedulePointer(c.mark, c.sheet);
        // Entries are traced back to their place in the list above, which works because no two
        // pairs are alike.
        QList<int> kept;
        for (const TSchedulePointer& e : job.GetStartMemberSchedule())
            kept.append(int(entries.indexOf({e.SearchMark, e.FloorSheetingSearchMark})));
        EXPECT_EQ(kept, c.kept);
    }
}

TEST(TTakeoffData, GirderTrussesAreAddedFoundAndDeleted)
{
    TTakeoffData job;
    givenHalfScale(job);
    // A truss whose ends coincide is refused before a mark is taken, so the counter stays at 0.
    EXPECT_EQ(job.AddGirderTrussDataPtr({100, 100}, {100, 100}, 1, -1, "GT0"), nullptr);
    EXPECT_TRUE(job.GetStartData(1)->startGirderTrussData.isEmpty());
    EXPECT_EQ(job.LastMark, 0);

    const TGirderTrussData* t = job.AddGirderTrussDataPtr({0, 0}, {2000, 0}, 1, -1, "GT1");
    ASSERT_NE(t, nullptr);
    // The screen points are worked out on adding, from the scale of 0.5 and the margin of 20: 0,0
    // gives x 20 and y 600 - 20 = 580.
    EXPECT_EQ(t->ScreenStartPoint, QPoint(20, 580));
    EXPECT_EQ(t->ScreenEndPoint, QPoint(1020, 580));
    EXPECT_EQ(job.GetGirderTrussDataPtr(), nullptr);   // the cursor does not move
    job.AddGirderTrussDataPtr({0, 20}, {2000, 20}, 1, -1, "GT2");   // screen y 570

    int mark = 0;
    double dist = 0;
    // A miss still writes the distance, setting it to 9999.
    EXPECT_FALSE(job.SearchForGirderTrussData(500, 100, 1, mark, dist));
    EXPECT_EQ(dist, 9999.0);
    EXPECT_TRUE(job.SearchForGirderTrussData(520, 574, 1, mark, dist));
    EXPECT_EQ(mark, 2);   // 4 off GT2, 6 off GT1
    EXPECT_NEAR(dist, std::sqrt(0.25 + 16.0), 1e-12);

    // The copy gets the next mark, 3, and becomes the current truss, which is why the label can be
    // read straight away.
    EXPECT_EQ(job.CopyCurrentGirderTrussData(1, job.GetStartData(1)->startGirderTrussData.first()), 3);
    EXPECT_EQ(job.GetGirderTrussTrussLabel(), "GT1");
    // The cursor is on the copy, which starts at 0,0; moving its end there leaves three trusses on
    // the floor, of which two are copied.
    job.PutGirderTrussActualEndPoint({0, 0});   // now of no length: not copied
    TTakeoffData copy;
    copy.CopyGirderTrussPointers(job.GetStartData(1)->startGirderTrussData, 1);
    EXPECT_EQ(copy.GetStartData(1)->startGirderTrussData.size(), 2);

    EXPECT_TRUE(job.DeleteGirderTrussData(2, 1));
    EXPECT_FALSE(job.DeleteGirderTrussData(2, 1));
    EXPECT_EQ(job.GetStartData(1)->startGirderTrussData.size(), 2);
    job.DeleteAllGirderTrussData(1);
    EXPECT_TRUE(job.GetStartData(1)->startGirderTrussData.isEmpty());
    // Deleting from an empty floor changes nothing.
    job.DeleteAllGirderTrussData(1);
    EXPECT_FALSE(job.SetGirderTrussdataToStart(1));
}

TEST(TTakeoffData, DimensionLinesAreSingleOrChainsAndPickedByTheirPlottedLines)
{
    TTakeoffData job;
    const QStringList one = {"5 5"};
    const QStringList chain = {"0 0", "1000 0", "2500 0"};
    // A list with a single point does not make a chain: the start and end passed in are used and
    // the stored point list stays empty.
    EXPECT_EQ(job.AddDimensionLineData({0, 0}, {3000, 0}, {0, 500}, -1, 1, TVertical, &one), 1);
    EXPECT_EQ(job.GetDimensionLineStartActual(), QPoint(0, 0));
    EXPECT_EQ(job.GetDimensionLineEndActual(), QPoint(3000, 0));
    EXPECT_EQ(job.GetDimensionLineAlignment(), TVertical);
    EXPECT_TRUE(job.GetDimensionLineShowOnJoistPlan());
    EXPECT_TRUE(job.GetDimensionLineShowOnBeamPlan());
    EXPECT_TRUE(job.GetDimensionLinePointsActual()->isEmpty());
    // The four points run from one end of the dimension up, across and down again; the line across
    // lies at y 100 here and at y 104 for the second one.
    job.PutDimensionLinePlotPoints({0, 0}, {0, 100}, {300, 100}, {300, 0});

    // For a chain the start and end arguments are ignored. The points are stored as given, and
    // both ends read 0,0 instead of 7,7 and 8,8.
    EXPECT_EQ(job.AddDimensionLineData({7, 7}, {8, 8}, {0, 500}, -1, 1, TAligned, &chain), 2);
    EXPECT_EQ(job.GetDimensionLineStartActual(), QPoint(0, 0));
    EXPECT_EQ(job.GetDimensionLineEndActual(), QPoint(0, 0));
    EXPECT_EQ(*job.GetDimensionLinePointsActual(), chain);
    job.PutDimensionLinePlotPoints({0, 200}, {0, 104}, {300, 104}, {300, 200});

    int mark = 0;
    EXPECT_TRUE(job.SearchForDimensionLineMatch(150, 102, 1, mark));
    EXPECT_EQ(mark, 1);   // its P3-P2 line, 2 away, is met before the second's
    // Now the second line is 1 away and the first one 5, so the hit passes to mark 2.
    EXPECT_TRUE(job.SearchForDimensionLineMatch(150, 105, 1, mark));
    EXPECT_EQ(mark, 2);
    EXPECT_FALSE(job.SearchForDimensionLineMatch(150, 400, 1, mark));

    TTakeoffData copy;
    copy.CopyDimensionLinePointers(job.GetStartData(1)->StartDimensionLine, 1);
    // Found by mark 2 in the copy, so copying keeps the marks as well as the chain's points.
    ASSERT_TRUE(copy.SetDimensionLine(2, 1));
    EXPECT_EQ(*copy.GetDimensionLinePointsActual(), chain);
    job.DeleteDimensionLine(1, 1);
    EXPECT_FALSE(job.SetDimensionLine(1, 1));
    EXPECT_TRUE(job.SetDimensionLineToStart(1));
    // Mark 2 is the only line left; asking for a next one keeps answering false at the end.
    EXPECT_FALSE(job.SetNextDimensionLine());
    EXPECT_FALSE(job.SetNextDimensionLine());
}

TEST(TTakeoffData, ToiletsAreFoundStrictlyInsideTheMargin)
{
    TTakeoffData job;
    givenHalfScale(job);
    job.AddToiletsData({1000, 400}, -1, 1);   // screen (520, 380)
    EXPECT_EQ(job.GetToiletsDepth(), 120);
    EXPECT_EQ(job.GetToiletsWidth(), 120);
    struct Case { QPoint query; bool found; };
    // The limit is 20 pixels on each axis and does not count as inside: 539,399 is 19 off both
    // ways and hits, 540,380 and 520,360 are 20 off on one axis and miss.
    const Case cases[] = {{{520, 380}, true}, {{539, 399}, true}, {{540, 380}, false}, {{520, 360}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.x() * 1000 + c.query.y());
        QPoint at;
        int mark = 0;
        // Set anew for every query, so the distance of an earlier hit cannot influence a later
        // search.
        double dist = 9999;
        EXPECT_EQ(job.SearchForToilet(c.query.x(), c.query.y(), 1, at, mark, dist), c.found);
        if (c.found) {
            EXPECT_EQ(at, QPoint(520, 380));
            EXPECT_EQ(mark, 1);
        }
    }
    // The copy is placed at the point given and not at the original's, gets the next mark and
    // becomes current: 0,0 lies at 20,580 on the screen.
    EXPECT_EQ(job.CopyCurrentToiletToNew(1, {0, 0}), 2);
    QPoint screen;
    job.GetToiletsScreen(screen);
    EXPECT_EQ(screen, QPoint(20, 580));
}

TEST(TTakeoffData, OverrideOrderLengthsKeepOneRecordPerMaterial)
{
    TTakeoffData job;
    // The last argument allows a missing record to be created. With false the call only looks, and
    // the list stays empty.
    EXPECT_FALSE(job.SetOverRideOrderLengthPtr(1, "M", false));
    EXPECT_TRUE(job.GetStartData(1)->StartOverRideOrderLengthData.isEmpty());
    EXPECT_TRUE(job.SetOverRideOrderLengthPtr(1, "M", true));
    job.PutGroupedOrderLength({"6.0 2", "4.8 1"});
    // Asking again with true must find the existing record; a second one would hide the lengths
    // just stored.
    EXPECT_TRUE(job.SetOverRideOrderLengthPtr(1, "M", true));
    EXPECT_EQ(job.GetStartData(1)->StartOverRideOrderLengthData.size(), 1);
    EXPECT_EQ(*job.GetGroupedOrderLength(), QStringList({"6.0 2", "4.8 1"}));
    EXPECT_FALSE(job.SetOverRideOrderLengthPtr(1, "m", false));

    // Brings the cursor back to M after the search for m, which found nothing.
    job.SetOverRideOrderLengthPtr(1, "M", false);
    job.PutNumberOfFloors_(2);
    // A floor without records gives false but leaves the cursor alone, unlike a failed search for
    // a post, which clears it.
    EXPECT_FALSE(job.SetOverRideOrderLengthtoStart(2));   // cursor stays on "M"
    EXPECT_EQ(job.GetOverRideMaterial(), "M");
    // Deleting the current record also drops the cursor, so the material reads as empty.
    job.DeleteOverRideOrderLengthPtr(1, "M");
    EXPECT_EQ(job.GetOverRideMaterial(), "");
    EXPECT_TRUE(job.GetStartData(1)->StartOverRideOrderLengthData.isEmpty());
}

TEST(TTakeoffData, PostsAndServices)
{
    TTakeoffData job;
    givenHalfScale(job);
    job.AddPostsData({1000, 400}, "P1", -1, 1, "Steel post", "~RESTRAINT~", 90, 100);
    EXPECT_EQ(job.GetPostsDepth(), 90);
    EXPECT_EQ(job.GetPostsWidth(), 100);
    QPoint screen;
    job.GetPostsScreen(screen);
    EXPECT_EQ(screen, QPoint(520, 380));
    // With false the notes come back just as stored, tildes included.
    EXPECT_EQ(job.GetPostsNotes(false, QString()), "~RESTRAINT~");
    // Changes the current post in place; it keeps its mark of 1, by which it is found again below.
    job.ModifyPostsPtr("P9", "Timber post", "", 112, 112);
    EXPECT_EQ(job.GetPostMark(), "P9");
    // A failed search clears the cursor instead of leaving it on the post before, so the pointer
    // must be checked after each search.
    EXPECT_FALSE(job.SetPosts(99, 1));
    EXPECT_EQ(job.GetPostPtr(), nullptr);
    EXPECT_TRUE(job.SetPosts(1, 1));

    const QStringList centre = {"0 0", "1000 0", "1000 1000", "2000 1000"};
    job.AddNewServiceData(centre, 1);
    // Each centre point goes through the same conversion as a post: 1000,1000 gives 500 + 20 and
    // 600 - 500 - 20 = 80.
    EXPECT_EQ(*job.GetServiceScreenCo_Ord(), QStringList({"20 580", "520 580", "520 80", "1020 80"}));
    job.PutServicedataServiceName("Waste");
    job.PutServicePenetrationShape(0);   // round: the diameter is both width and depth
    job.PutServiceDepth(100);
    // Written straight into the record, as PutServiceServiceWidth would rebuild the outlines. The
    // odd point added next can then only reach the copy by being copied.
    job.GetServiceDataPtr()->ServiceWidth = 100;
    job.GetServiceScreenLeft()->append("1 1");
    const int copyMark = job.CopyCurrentServiceData(1, *job.GetServiceDataPtr());
    EXPECT_EQ(copyMark, 3);
    EXPECT_EQ(job.GetServiceScreenCo_Ord()->size(), 4);
    EXPECT_EQ(*job.GetServiceActualCo_Ord_CL(), centre);
    EXPECT_EQ(job.GetServicedataServiceName(), "Waste");
    EXPECT_EQ(job.GetServiceServiceWidth(), 100);
    EXPECT_EQ(job.GetServiceDepth(), 100);
    EXPECT_EQ(*job.GetServiceScreenLeft(), QStringList({"1 1"}));
}

TEST(TTakeoffData, ServiceWidthRebuildsBothPairsOfOutlines)
{
    TTakeoffData job;
    // Only the scale is set, so margin and centre line are 0 and 10000 simply becomes 1000 on the
    // screen.
    job.PutPlanScale(0.1);
    job.AddNewServiceData({"0 0", "10000 0"}, 1);
    EXPECT_EQ(*job.GetServiceScreenCo_Ord(), QStringList({"0 0", "1000 0"}));
    // Each outline lies half the width from the centre line: 50 in the model and 50 * 0.1 = 5 on
    // the screen, with left on the negative side for a run along x.
    job.PutServiceServiceWidth(100);
    EXPECT_EQ(job.GetServiceServiceWidth(), 100);
    EXPECT_EQ(*job.GetServiceScreenLeft(), QStringList({"0 -5", "1000 -5"}));
    EXPECT_EQ(*job.GetServiceScreenRight(), QStringList({"0 5", "1000 5"}));
    EXPECT_EQ(*job.GetServiceActualCo_ord_Left(), QStringList({"0 -50", "10000 -50"}));
    EXPECT_EQ(*job.GetServiceActualCo_ord_Right(), QStringList({"0 50", "10000 50"}));
    // Both pairs are built again from the centre line and not added to. The model outline keeps
    // its exact 45 while the screen one is rounded to 4.
    job.PutServiceServiceWidth(90);   // 4.5 on the screen: halves to even
    EXPECT_EQ(*job.GetServiceScreenRight(), QStringList({"0 4", "1000 4"}));
    EXPECT_EQ(*job.GetServiceActualCo_ord_Right(), QStringList({"0 45", "10000 45"}));
}

TEST(TTakeoffData, ACopyRestoresEveryFloorWithItsMarks)
{
    TTakeoffData job;
    givenHalfScale(job);
    // Things are spread over both floors, so a copy that handled floor 1 only would be noticed.
    job.PutNumberOfFloors_(2);
    job.PutFloorLabel(2, "Roof");
    job.PutDefaultLoad(fll, 1.5);
    job.AddPostsData({1000, 400}, "P1", -1, 1, "post", "", 90, 90);
    job.AddNewServiceData({"0 0", "1000 0"}, 2);
    job.AddDimensionLineData({0, 0}, {1000, 0}, {0, 300}, -1, 2, THorizontial, nullptr);
    job.AddGirderTruss({0, 0}, {0, 3000}, 1, "GT1");
    job.AddToiletsData({500, 500}, -1, 2);
    job.SetOverRideOrderLengthPtr(1, "Radiata Pine MGP10", true);
    job.PutGroupedOrderLength({"6.0 3"});
    job.GetTakeOffdataVariables()->JoistSizes[2] = "240x45";
    job.PutLastBeamBracket("JH 45");   // not part of a copy

    TTakeoffData copy;
    copy.CopyFromClass(job);
    EXPECT_EQ(copy.LastMark, job.LastMark);
    EXPECT_EQ(copy.GetNumberOfFloors(), 2);
    EXPECT_EQ(copy.GetPlanScale(), 0.5);
    EXPECT_EQ(copy.GetFloorLabel(2), "Roof");
    EXPECT_EQ(copy.GetDefaultLoads(), job.GetDefaultLoads());
    EXPECT_EQ(copy.GetTakeOffdataVariables()->JoistSizes.at(2), "240x45");
    EXPECT_EQ(copy.GetLastBeamBracket(), "");
    EXPECT_EQ(*copy.GetStartData(1), *job.GetStartData(1));
    // a copied service gets its screen centre line at the next recalculation
    TStartData floor2 = *job.GetStartData(2);
    // The expected floor is adjusted to match: all but the service's screen centre line must be
    // equal, marks included.
    floor2.StartServiceData.first().ScreenCentreCo_ord.clear();
    EXPECT_EQ(*copy.GetStartData(2), floor2);

    // Empties the floor but keeps it in the job, so its start data can still be read and equals
    // that of a new floor.
    copy.DisposeCurrentFloor(2, QString(), QString(), false);
    EXPECT_EQ(*copy.GetStartData(2), TStartData());
    EXPECT_FALSE(copy.SetServicedataToStart(2));
}

// A whole copy of a job saves as the job does: every file byte for byte,
// the parts a plain copy leaves out (nail minimums, last brackets, the
// saw-cut increase) included.
TEST(TTakeoffData, AWholeCopySavesAsTheJobDoes)
{
    TestFolder folder;
    TTakeoffData job;
    givenHalfScale(job);
    job.PutNumberOfFloors_(2);
    job.PutFloorLabel(2, "Roof");
    job.AddPostsData({1000, 400}, "P1", -1, 1, "post", "", 90, 90);
    // From here on values are set that CopyFromClass leaves out, so the comparison of files
    // depends on CopyWholeJob carrying them over.
    job.PutLastBeamBracket("JH 45");
    job.PutLastJoistBracket("JH 35");
    job.PutLastJoistDoubleBracket("JHD 70");
    job.PutSawCutPercentageCostIncrease(7.5);
    job.PutOrderScheduleCostIncrease("190x45 MGP10", "", 1, 5, 0, 0, true, false);
    job.GetTakeOffdataVariables()->JoistSizes[2] = "240x45";
    TLumoraSystemData settings(folder.path(), nullptr);
    settings.PutMinNumNails_("3.75x40 nails", 12);
    job.CopyMinNumNailsFromSystemData(folder.path(), &settings);
    // Makes sure there are nail minimums to compare; two empty lists would be equal and prove
    // nothing.
    ASSERT_FALSE(job.GetNailDescriptions().isEmpty());
    TTakeoffData copy;
    copy.CopyWholeJob(job);
    ASSERT_TRUE(job.Save(folder.path() + "/Job", QString(), false));
    ASSERT_TRUE(copy.Save(folder.path() + "/Copy", QString(), false));
    int compared = 0;
    for (const char* suffix : {".TOF", ".TOFN", ".TVF", ".TAM"}) {
        QFile a(folder.path() + "/Job" + suffix), b(folder.path() + "/Copy" + suffix);
        // A file the job itself did not write is passed over. One that only the copy lacks fails
        // at the open below.
        if (!a.exists())
            continue;
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << suffix;
        EXPECT_EQ(a.readAll(), b.readAll()) << suffix;
        ++compared;
    }
    // Keeps the test from passing when hardly any file was written and the loop skipped them.
    EXPECT_GE(compared, 3);
    EXPECT_EQ(copy.GetLastBeamBracket(), "JH 45");
    EXPECT_DOUBLE_EQ(copy.GetSawCutPercentageCostIncrease(), 7.5);
    EXPECT_EQ(copy.GetMinNumNails("3.75x40 nails"), 12);
}

namespace {

// Stands in for the outputs: it counts the schedule calls, remembers the Rebuild flag and returns
// one entry marked J1 with penetrations reported, so the tests can see that the job takes over
// both the list and the flag. Layout calls are recorded by the base class.
class RecordingOutputs final : public TakeoffOutputsStandIn {
public:
    RecordingOutputs() : TakeoffOutputsStandIn(false) {}
    QList<TSchedulePointer> SetScheduleList(const TakeoffOutputContext&, const QList<TSchedulePointer>&,
                                            TTakeoffData&, bool& HasPenetrations, bool Rebuild) override
    {
        ++schedules;
        rebuilt = Rebuild;
        HasPenetrations = true;
        QList<TSchedulePointer> list;
        TakeOffScheduleUnit::AddSchedulePointer_(list, 1, 42, 0).Mark = "J1";
        return list;
    }

    int schedules = 0;
    bool rebuilt = false;
};

} // namespace

TEST(TTakeoffData, ScheduleRebuildsAndLayoutsGoThroughTheInstalledOutputs)
{
    TTakeoffData job;
    TTakeoffSystemdata settings;
    TakeoffOutputContext context;
    RecordingOutputs outputs;

    EXPECT_FALSE(job.RebuildMemberSchedule(context));   // nothing installed
    // The call returns the outputs installed before, which are put back at the end so that other
    // tests do not reach this local object.
    TakeoffOutputs* previous = setTakeoffOutputs(&outputs);
    EXPECT_FALSE(job.RebuildMemberSchedule(context));   // no takeoff settings
    EXPECT_FALSE(job.LayoutJoistArea(context, 1, 7, true));
    // Without takeoff settings the job turns the request down itself and does not call the outputs
    // at all.
    EXPECT_EQ(outputs.schedules, 0);

    context.TakeoffSystemData = &settings;
    EXPECT_TRUE(job.RebuildMemberSchedule(context));
    EXPECT_TRUE(outputs.rebuilt);
    ASSERT_EQ(job.GetStartMemberSchedule().size(), 1);
    EXPECT_EQ(job.GetStartMemberSchedule().first().Mark, "J1");
    EXPECT_TRUE(job.GetPenetrationFound());
    EXPECT_TRUE(job.LayoutJoistArea(context, 1, 7, true));
    // The job has one floor, so floor 3 is refused; the list below holds the one accepted layout
    // only.
    EXPECT_FALSE(job.LayoutJoistArea(context, 3, 7, true));
    EXPECT_EQ(outputs.layouts, QList<RecordingOutputs::Layout>({{1, 7, true}}));
    setTakeoffOutputs(previous);
}

TEST(TTakeoffData, WithinAFloorElementsAreFoundBeforeJoistAreasSubFloorAndPosts)
{
    TTakeoffData job;
    TSubFloorDataClass& sub = job.GetSubFloorData();
    int last = 0, mark = 0;
    sub.AddInternalBearerRecord({0, 0}, {10, 0}, last, mark, 1);
    sub.SetInternalBearerRecordToStart(1);
    sub.GetInternalBearerRecordPtr()->Mark = "B1";
    // The bearer was counted on a local variable. Carrying it over lets the joist area, post and
    // elements below take marks after it.
    job.LastMark = last;
    job.GetJoistData().AddJoistData(1, -1, job.LastMark, nullptr, nullptr)->Mark = "B1";
    job.AddPostsData({0, 0}, "B1", -1, 1, "", "", 0, 0);
    TTakeoffElementData& elements = job.GetElementData();
    // The beam is added after the bearer, joist area and post that share its mark, so finding it
    // first cannot come from the order of adding.
    PElementData beam = elements.AddElementPtr(*elements.GetFloorBeamstartPtr(1), nullptr, -1, job.LastMark, true, 1);
    beam->Mark = "B1";
    PElementData lintel = elements.AddElementPtr(*elements.GetLintelsstartPtr(1), nullptr, -1, job.LastMark, true, 1);
    lintel->Mark = "L1";
    int floor = 0;
    // Four things are marked B1; the search returns the beam's search mark, as elements are looked
    // through first.
    EXPECT_EQ(job.GetMarkSearchMark("B1", floor), beam->SearchMark);
    EXPECT_EQ(floor, 1);
    QStringList marks;
    job.GetAllMarks(marks);
    // lintels, floor beams, joist areas, sub-floor members, posts
    EXPECT_EQ(marks, QStringList({"L1", "B1", "B1", "B1", "B1"}));
}

TEST(TTakeoffData, ASubFloorBoundaryMarkIsInUseOnlyWithABearerAlongIt)
{
    TTakeoffData job;
    TSubFloorDataClass& sub = job.GetSubFloorData();
    int mark = 0;
    // Made without default data and without a header, so PlaceBearerAlongBoundary starts out
    // false. The job's own counter is passed in and moves on with the new segment.
    sub.AddSubExternalData(mct_Australia, {0, 0}, {4000, 0}, job.LastMark, mark, 1, 0, false, "", "", "", "", nullptr,
                           false, nullptr);
    ASSERT_TRUE(sub.SetSubExternalBoundaryToStart(1));
    PSubExternalBoundary boundary = sub.GetSubExternalBoundaryPtr();
    boundary->Mark = "SB1";
    QStringList inUse;
    EXPECT_FALSE(job.TakeOffMarkExists("SB1", "", "", false, nullptr));
    // The list and the answer are separate: a boundary without a bearer is put on the list while
    // the result stays false.
    EXPECT_FALSE(job.TakeOffMarkExists("SB1", "", "", false, &inUse));
    EXPECT_EQ(inUse, QStringList{"SB1"});  // listed all the same
    boundary->PlaceBearerAlongBoundary = true;
    EXPECT_TRUE(job.TakeOffMarkExists("SB1", "", "", false, nullptr));
    // Emptied so that the single SB1 below is known to come from the second call.
    inUse.clear();
    EXPECT_TRUE(job.TakeOffMarkExists("SB1", "", "", false, &inUse));
    EXPECT_EQ(inUse, QStringList{"SB1"});
}
