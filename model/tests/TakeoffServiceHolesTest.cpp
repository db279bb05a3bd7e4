/*
 * These tests follow a service from its polyline to the hole texts of the members it crosses, and
 * on to the warning about solid timber. SetHoleStr_ turns crossings into comma-separated texts,
 * one each for square, round and oval holes. UpdateFloorBeamHoleStrings stores such texts on the
 * beams and in their schedule records, and reports the marks that changed. The solid timber checks
 * then read the texts, so the order of the numbers in them is shared by the code that writes them
 * and the code that reads them.
 */
#include "model/takeoff/TakeoffServiceHoles.h"

#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TakeoffUtilities;

namespace {

// A service of the given shape along the polyline; its mark.
int addService(TTakeoffData& job, const QStringList& points, int width, int depth, int shape, bool flexible,
               int floor = 1)
{
    // The new service becomes the current one, and the Put calls below act on it. It must
    // therefore be added first, and its mark read before another service is selected.
    job.AddNewServiceData(points, floor);
    job.PutServiceDepth(depth);
    job.PutServicePenetrationShape(shape);
    job.PutServiceFlexible(flexible);
    job.PutServiceServiceWidth(width);
    return job.GetServiceDataPtr()->SearchMark;
}

struct Holes {
    QString square, round, oval;
    bool tooLarge = false;
};

Holes holes(TTakeoffData& job, const QStringList& marks, bool manufactured = true,
            const QString& line = QString())
{
    Holes h;
    // The texts start with a leftover value so that a call which added to them, or left them
    // alone, would be noticed.
    h.square = h.round = h.oval = QStringLiteral("old");
    SetHoleStr_(line, QPoint(0, 0), QPoint(4000, 0), job, manufactured, marks, 1, h.square, h.round, h.oval,
                h.tooLarge);
    return h;
}

// Meets the member line Y 0 at X 2000, at 45 degrees.
const QStringList Slant{QStringLiteral("1000 -1000"), QStringLiteral("3000 1000")};
// Meets the member line at X 2500, square to it.
const QStringList Across{QStringLiteral("2500 -800"), QStringLiteral("2500 800")};

// Only IJoist is flagged as manufactured. Pine has no section of its own and is treated as solid
// timber.
const char* const TimberFile = "[Species List]\r\nPine=0\r\nIJoist=0\r\n[IJoist]\r\nManufactured=1\r\n";

// Lays the beam on floor 1 along the same line that holes() uses. The reference returned is the
// job's own record, so what a test sets through it is seen by later calls on the job.
TElemenData& addBeam(TTakeoffData& job, const char* mark, const char* material, int searchMark)
{
    TElemenData b = TTakeoffElementData::newElementRecord(true);
    b.Mark = QString::fromLatin1(mark);
    b.Material = QString::fromLatin1(material);
    b.StartActualCo_ord = QPoint(0, 0);
    b.EndActualCo_ord = QPoint(4000, 0);
    return *job.GetElementData().AddElementPtr(*job.GetElementData().GetFloorBeamstartPtr(1), &b, searchMark,
                                               job.LastMark, true, 1);
}

} // namespace

TEST(TakeoffServiceHoles, HoleTextsByShapeAndCrossing)
{
    TTakeoffData job;
    job.CacScale(600, 640, 20);
    const QString rigid = QString::number(addService(job, Slant, 100, 100, 0, false));
    const QString flexible = QString::number(addService(job, Slant, 100, 100, 0, true));
    // Width comes before depth in this call, but the hole text puts depth first: 300 wide and 200
    // deep becomes "200,300,2500,".
    const QString oval = QString::number(addService(job, Across, 300, 200, 1, false));
    const QString square = QString::number(addService(job, Across, 250, 150, 2, false));
    const QString big = QString::number(addService(job, Across, 460, 460, 2, false));
    const QString bigRound = QString::number(addService(job, Across, 451, 451, 0, true));

    // a rigid round duct at 45 degrees cuts a hole 100 / sin 45 long
    const double slanted = 100 * std::sqrt(2.0);
    Holes h = holes(job, {rigid});
    const QStringList o = h.oval.split(u',');
    // Depth, length, position and the empty piece after the closing comma make four.
    ASSERT_EQ(o.size(), 4);
    EXPECT_EQ(o[0], QStringLiteral("100"));
    EXPECT_NEAR(o[1].toInt(), slanted, 2.0);   // the outlines are whole millimetres
    EXPECT_EQ(o[2], QStringLiteral("2000"));
    EXPECT_TRUE(h.round.isEmpty() && h.square.isEmpty());
    EXPECT_FALSE(h.tooLarge);
    // The same duct, when flexible, keeps a round hole of its own diameter, whatever the angle of
    // the crossing.
    h = holes(job, {flexible});
    EXPECT_EQ(h.round, QStringLiteral("100,2000,"));
    EXPECT_TRUE(h.oval.isEmpty());

    // Holes of one shape follow each other in the order of the marks, and the rigid round duct
    // joins the oval ones. The empty last piece of o gives the joined text its closing comma.
    h = holes(job, {oval, square, rigid});
    EXPECT_EQ(h.oval, QStringLiteral("200,300,2500,") + o.join(u','));
    EXPECT_EQ(h.square, QStringLiteral("150,250,2500,"));

    // A service that is too large gets no text but sets the flag, and the other holes are still
    // written.
    h = holes(job, {big, square});
    EXPECT_EQ(h.square, QStringLiteral("150,250,2500,"));
    EXPECT_TRUE(h.tooLarge);
    h = holes(job, {bigRound});
    EXPECT_TRUE(h.round.isEmpty());
    EXPECT_TRUE(h.tooLarge);

    // the line text stands for the two points; solid timber gets no holes
    h = holes(job, {flexible}, true, QStringLiteral("1000 0 3000 0"));
    EXPECT_EQ(h.round, QStringLiteral("100,1000,"));
    h = holes(job, {flexible}, false);
    EXPECT_TRUE(h.round.isEmpty() && h.oval.isEmpty() && h.square.isEmpty());
    // A mark that belongs to no service is passed over, and the old texts are still cleared.
    h = holes(job, {QStringLiteral("999")});
    EXPECT_TRUE(h.round.isEmpty() && h.oval.isEmpty() && h.square.isEmpty());
}

TEST(TakeoffServiceHoles, SolidTimberLimitOnEveryHole)
{
    // square and oval: depth, width, position per hole
    struct Case { const char* text; bool fails; };
    // Exactly 50 passes and 51 fails, for either edge. In "10,10,0,20,60,5," the second hole fails
    // by its width of 60, so the check must go beyond the first. A position of 900 is not measured
    // against the limit.
    const Case squares[] = {{"", false},           {"50,50,100,", false},        {"51,10,100,", true},
                            {"50,51,100,", true},  {"10,10,0,20,60,5,", true},   {"10,10,900,", false}};
    for (const Case& c : squares) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CheckSquareHole(QString::fromLatin1(c.text)), c.fails);
        EXPECT_EQ(CheckOvalHole(QString::fromLatin1(c.text)), c.fails);
    }
    // round: diameter, position per hole
    const Case rounds[] = {{"", false},         {"50,300,", false}, {"51,300,", true},
                           {"10,0,60,5,", true}, {"10,900,", false}, {".5,100,", false}};
    // Round holes take two numbers each, so 60 in "10,0,60,5," is the second diameter. The text
    // ".5" must be read as a half, without a leading zero.
    for (const Case& c : rounds) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CheckRoundHole(QString::fromLatin1(c.text)), c.fails);
    }
}

TEST(TakeoffServiceHoles, MovedServiceRenewsTheBeamsAndTheirScheduleRecords)
{
    TestFolder sys;
    sys.write(QStringLiteral("TimbProp.dta"), TimberFile);
    TTakeoffData job;
    job.CacScale(600, 640, 20);
    addBeam(job, "B1", "IJoist", 40);
    addBeam(job, "B2", "Pine", 41);
    // The schedule entry is tied to beam B1 by the search mark 40.
    TSchedulePointer& entry = TakeOffScheduleUnit::AddSchedulePointer_(job.GetStartMemberSchedule(), 1, 40, 0);
    entry.NewSupplyList.append(TSupplyListRecord());
    const int service = addService(job, Slant, 100, 100, 0, true);

    QString marks;
    // The last text argument receives the marks of the beams whose texts changed, each followed by
    // a comma.
    UpdateFloorBeamHoleStrings(mct_Australia, sys.path(), 1, marks, job);
    EXPECT_EQ(marks, QStringLiteral("B1,"));   // the solid beam keeps its empty texts
    ASSERT_TRUE(job.GetElementData().SetFloorBeam(40, 1));
    const TElemenData& b1 = *job.GetElementData().GetFloorBeamPtr();
    EXPECT_EQ(b1.RoundHoleStr, QStringLiteral("100,2000,"));
    // New holes make the earlier result out of date, so the beam and its schedule entry must both
    // read as not OK, and the supply record must carry the same text.
    EXPECT_FALSE(b1.MemberOK);
    EXPECT_FALSE(job.GetStartMemberSchedule().first().SizeOK);
    EXPECT_EQ(job.GetStartMemberSchedule().first().NewSupplyList.first().RoundHoleStr_, QStringLiteral("100,2000,"));

    // The marks still hold "B1," from the first call, so this also shows that they are cleared at
    // the start.
    UpdateFloorBeamHoleStrings(mct_Australia, sys.path(), 1, marks, job);
    EXPECT_TRUE(marks.isEmpty());   // nothing changed

    // the service moved clear of the beam empties its texts
    ASSERT_TRUE(job.SetServiceData(service, 1));
    *job.GetServiceActualCo_Ord_CL() = QStringList{QStringLiteral("0 500"), QStringLiteral("4000 500")};
    UpdateFloorBeamHoleStrings(mct_Australia, sys.path(), 1, marks, job);
    // Losing a hole counts as a change just as gaining one does.
    EXPECT_EQ(marks, QStringLiteral("B1,"));
    ASSERT_TRUE(job.GetElementData().SetFloorBeam(40, 1));
    EXPECT_TRUE(job.GetElementData().GetFloorBeamPtr()->RoundHoleStr.isEmpty());
}

TEST(TakeoffServiceHoles, SolidTimberPenetrationsAreListedOnce)
{
    TestFolder sys;
    sys.write(QStringLiteral("TimbProp.dta"), TimberFile);
    TTakeoffData job;
    job.CacScale(600, 640, 20);
    // The hole texts are set by hand, one case per beam: B1 is just over the limit and B2 just on
    // it, while B3 is far over but manufactured.
    addBeam(job, "B1", "Pine", 40).RoundHoleStr = QStringLiteral("51,300,");
    addBeam(job, "B2", "Pine", 41).RoundHoleStr = QStringLiteral("50,300,");
    addBeam(job, "B3", "IJoist", 42).RoundHoleStr = QStringLiteral("300,300,");
    // A beam supplied by others is left out of the warning, although its 60 by 60 hole is over the
    // limit.
    TElemenData& byOthers = addBeam(job, "B4", "Pine", 43);
    byOthers.OvalHoleStr = QStringLiteral("60,60,100,");
    byOthers.DesignBeam = false;
    byOthers.BeamSuppliedByOthers = true;
    addBeam(job, "B5", "Pine", 44).OvalHoleStr = QStringLiteral("60,60,100,");

    TJoistData& joists = *job.GetJoistData().AddJoistData(1, 7, job.LastMark, nullptr, nullptr);
    joists.Mark = QStringLiteral("J1");
    joists.Material = QStringLiteral("Pine");
    joists.StartJoistPointData = {TJoistPointData(), TJoistPointData(), TJoistPointData()};
    // Two joists of the area have holes that are too large, one square and one round, yet J1 is to
    // be named once.
    joists.StartJoistPointData[1].SquareHoleStr = QStringLiteral("70,70,10,");
    joists.StartJoistPointData[2].RoundHoleStrJ = QStringLiteral("90,10,");

    {
        // a floor without services is not looked at
        ScriptedPrompts prompts;
        EXPECT_FALSE(CheckServicesThroughSolidTimber(mct_Australia, job, sys.path()));
        EXPECT_TRUE(prompts.asked().isEmpty());
    }
    // The service is 100 across and also crosses B2, which stays out of the warning: the check
    // goes by the stored texts and does not work the holes out again.
    addService(job, Across, 100, 100, 0, true);
    ScriptedPrompts prompts;
    EXPECT_TRUE(CheckServicesThroughSolidTimber(mct_Australia, job, sys.path()));
    // One prompt covers the whole floor, with the beams named before the joists.
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked().first().text,
              QStringLiteral("One or more penetrations were found to pass through the following marks.\n"
                             "B1,B5,J1\n"
                             "These marks are solid timber. A penetration can only be a maximum of 50mm "
                             "diameter/edge.\n"
                             "Please check the services that pass through these members and adjust the size of "
                             "these services before continuing."));
}
