/*
 * Builds small jobs and checks the brackets that AddHangingBrackets collects from their beams,
 * joist areas and internal bearers. BracketJob holds a temporary data folder and a job together; a
 * test adds members through it and calls brackets(), which hands back the bracket list, and
 * describe() turns that list into one line of text to compare. The expected costs rest on the
 * profile the constructor writes, HD 240 at 12.5 and OPEN at 2. RafterCutsToIJoistPresent is asked
 * about the same kind of members.
 */
#include "model/takeoff/TTakeoffData.h"

#include "model/takeoff/TakeoffBracketEnds.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A one-floor job over a copy of the shipped timber data, the bracket
// catalogue of the member-check tests and a bracket cost profile.
struct BracketJob {
    // Members are made in this order and destroyed in reverse, so the folder and the scripted
    // prompts last as long as the job does.
    TestFolder folder;
    ScriptedPrompts prompts;
    TTakeoffData job;
    BracketJob()
    {
        const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data/"));
        for (const QString& f : source.entryList(QDir::Files))
            QFile::copy(source.absoluteFilePath(f), folder.file(f));
        QFile catalogue(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/connect_checks.sys"));
        // EXPECT, because the ASSERT macros return from the function they stand in and cannot be
        // used in a constructor.
        EXPECT_TRUE(catalogue.open(QIODevice::ReadOnly));
        // Written after the shipped files are copied, so the fixture's catalogue is the one in the
        // folder even when a shipped file has the same name.
        folder.write("CONNECT DATA.SYS", catalogue.readAll());
        QDir(folder.path()).mkpath("COST PROFILES/BRACKET COSTS");
        folder.write("COST PROFILES/BRACKET COSTS/DEFAULT.DTA", "[Cost]\r\nHD 240=12.5\r\nOPEN=2\r\n");
    }
    QString path() const { return folder.path(); }

    TElemenData& beam(const char* material, const char* grade)
    {
        TElemenData e = TTakeoffElementData::newElementRecord(true);
        e.Material = material;
        e.Grade = grade;
        return *job.GetElementData().AddElementPtr(*job.GetElementData().GetFloorBeamstartPtr(1), &e, -1,
                                                   job.LastMark, true, 1);
    }
    TJoistData& area(const char* material, const char* grade)
    {
        qint32 mark = 0;
        TJoistData& a = *job.GetJoistData().AddJoistData(1, -1, mark, nullptr, nullptr);
        a.Material = material;
        a.Grade = grade;
        return a;
    }
    // The bracket list is taken by value: the caller's list stays as it was and the filled copy is
    // returned. Without a schedule a local empty one is passed, and whatever joins it is dropped
    // on return.
    QList<TSchedulePointer> brackets(QList<TSchedulePointer>* schedule = nullptr, QList<TSchedulePointer> start2 = {})
    {
        QList<TSchedulePointer> none;
        job.AddHangingBrackets(mct_Australia, schedule ? *schedule : none, start2, 1, 1, path(), path(), path(),
                               QString(), QString(), path(), "JOB", false);
        return start2;
    }
};

TJoistBoundaryRecord hungBoundary(int mark, const char* hanger, int fixing)
{
    TJoistBoundaryRecord b;
    b.SearchMark = mark;
    b.JoisthangerName = hanger;
    b.JoistHangerFixingNumber = fixing;
    b.DoubleJoistHangerName = "OPEN";
    b.DoubleJoistHangerFixingNumber = 1;
    return b;
}

TJoistPointData joist(int number, int start, int end)
{
    TJoistPointData j;
    j.JoistNumber = number;
    j.StartBearMark = start;
    j.EndBearMark = end;
    return j;
}

// Each entry reads size/fixing, count, cost and supply length, taken from its first supply record
// alone; value(0) gives a default record when there is none. The space that ends an expected entry
// is there because its supply length is empty.
QString describe(const QList<TSchedulePointer>& list)
{
    QStringList out;
    for (const TSchedulePointer& b : list) {
        const TSupplyListRecord s = b.NewSupplyList.value(0);
        out << QStringLiteral("%1/%2 x%3 %4 %5").arg(b.SizeStr).arg(b.BracketFixingDetail_).arg(s.Count).arg(s.Cost)
                   .arg(s.SupplyLength);
    }
    return out.join(u'|');
}

} // namespace

TEST(TakeoffHangingBrackets, JoistHangersOfOneNameAndFixingAreMerged)
{
    BracketJob j;
    TJoistData& a = j.area("Radiata Pine", "MGP10");
    a.StartJoistBoundaryRecord = {hungBoundary(11, "HD~240", 3), hungBoundary(12, "HD~240", 2),
                                  hungBoundary(13, "not~defined", 3)};
    // Joists 1 and 2 start at boundary 11 and merge into two hangers of fixing 3, 2 x 12.5 = 25;
    // joist 3 starts at 12 and gives one of fixing 2. The ends at 13 add nothing, not even for the
    // doubled joist 4, whose double hanger there is OPEN as well: only its start is counted.
    a.StartJoistPointData = {joist(1, 11, 13), joist(2, 11, 13), joist(3, 12, 13), joist(4, 12, 13),
                             joist(5, 11, 99)};
    a.StartJoistPointData[3].NumberOf = 2;                  // doubled: the double hanger
    a.StartAdditionalJoistInfo = {{5, 1, true, false, 0, 0}};   // removed
    const QList<TSchedulePointer> list = j.brackets();
    EXPECT_EQ(describe(list), "HD 240/3 x2 25 |HD 240/2 x1 12.5 |OPEN/1 x1 2 ");
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(list.at(0).KodrelProductCode, "KD240");
    EXPECT_EQ(list.at(0).UnitCost_, 12.5);
}

TEST(TakeoffHangingBrackets, StiffenedRafterCutsAddOnePointTwoMetresAnEnd)
{
    BracketJob j;
    // The first beam is cut at both ends and the second at the left only, so three ends of 1.2 m
    // make the 3.60 expected below.
    for (int n = 0; n < 2; ++n) {
        TElemenData& e = j.beam("I-Joist", "240x45");
        e.FullBearingLeft = e.FullBearingRight = 90;
        e.AddRafterCutLeft = e.StiffenRafterCutLeft = true;
        e.AddRafterCutRight = e.StiffenRafterCutRight = n == 0;
    }
    // a hung end is never stiffened, rafter cut or not
    TElemenData& hung = j.beam("I-Joist", "240x45");
    hung.HangLeft = "HD 240";
    hung.HangLeftConnectionDetail_ = 4;
    hung.AddRafterCutLeft = hung.StiffenRafterCutLeft = true;
    // an end by others gets neither
    TElemenData& others = j.beam("I-Joist", "240x45");
    others.HangLeft = "HD 240";
    others.ConnectionsByOthersLeft = true;
    others.FullBearingRight = 90;
    others.AddRafterCutRight = others.StiffenRafterCutRight = true;
    others.ConnectionsByOthersRight = true;
    // solid timber has no web to stiffen
    TElemenData& solid = j.beam("Radiata Pine", "MGP10");
    solid.FullBearingLeft = 90;
    solid.AddRafterCutLeft = solid.StiffenRafterCutLeft = true;

    const QList<TSchedulePointer> list = j.brackets();
    // The stiffening timber comes first, then the bracket of the hung beam. A fourth stiffened end
    // would make the length 4.80, and the bracket by others would show as a third entry.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).SizeStr, "240 deep Radiata Pine (for web stiffening)");
    EXPECT_EQ(list.at(0).NewSupplyList.at(0).ActualLength1, "3.60");
    EXPECT_EQ(list.at(0).NewSupplyList.at(0).SupplyLength, "3.60 lm");
    EXPECT_EQ(list.at(0).Depth, 240);
    EXPECT_EQ(list.at(0).Width, 45);
    EXPECT_EQ(list.at(1).SizeStr, "HD 240");
    EXPECT_EQ(list.at(1).BracketFixingDetail_, 4);

    EXPECT_TRUE(j.job.RafterCutsToIJoistPresent(mct_Australia, j.path(), 1));
}

TEST(TakeoffHangingBrackets, InternalBearersOfTheSubFloorGetTheirBrackets)
{
    BracketJob j;
    TSubFloorDataClass& sub = j.job.GetSubFloorData();
    int last = 0, mark = 0;
    sub.AddInternalBearerRecord({0, 1000}, {4000, 1000}, last, mark, 1);
    sub.AddInternalBearerRecord({0, 2000}, {4000, 2000}, last, mark, 1);
    sub.AddInternalBearerRecord({0, 3000}, {4000, 3000}, last, mark, 1);
    std::list<TInternalBearerRecord>& bearers = sub.floorLists(1)->StartInternalBearerRecord;
    auto b = bearers.begin();
    // butting in at both ends: the start hung, the end by others
    b->StartBracketName = b->EndBracketName = "HD 240";
    b->StartBracketFixingDetail = b->EndBracketFixingDetail = 2;
    b->EndConnectionsByOthers = true;
    ++b;
    // bearing on its support at the start; no bracket named at the end
    b->StartBracketName = "HD 240";
    b->StartBracketFixingDetail = 2;
    b->FullBearingStart = 2;
    ++b;
    // the same bracket and detail as the first, and another one
    b->StartBracketName = "HD 240";
    b->StartBracketFixingDetail = 2;
    b->EndBracketName = "OPEN";
    b->EndBracketFixingDetail = 1;

    // The starts of the first and third bearers share name and detail and merge, 2 x 12.5 = 25;
    // the end of the third is the one OPEN.
    EXPECT_EQ(describe(j.brackets()), "HD 240/2 x2 25 |OPEN/1 x1 2 ");
    // another floor's bearers are not this floor's
    j.job.PutNumberOfFloors_(2);
    int other = 0;
    sub.AddInternalBearerRecord({0, 0}, {10, 0}, last, other, 2);
    sub.floorLists(2)->StartInternalBearerRecord.front().StartBracketName = "OPEN";
    EXPECT_EQ(describe(j.brackets()), "HD 240/2 x2 25 |OPEN/1 x1 2 ");
}

TEST(TakeoffHangingBrackets, TheBearerEndsCanBeReplacedAndPutBack)
{
    BracketJob j;
    // The call returns the function installed until now. It is kept to be put back below, because
    // the installed function is shared by the tests that run in this process.
    const TakeoffBracketEnds::InternalBearerEnds subFloor = TakeoffBracketEnds::setInternalBearerEnds(
        [](const TTakeoffData&, int floor, QList<TakeoffBracketEnds::TBearerBracketEnd>& ends) {
            // Only the first of the four ends counts: the second is flagged, the third has 100 in
            // its last field and the fourth names no bracket. The total is therefore one hanger,
            // 12.5.
            ends = {{"HD 240", 2, false, 0}, {"HD 240", 2, true, 0}, {"HD 240", 2, false, 100}, {"", 2, false, 0}};
            return floor == 1;
        });
    ASSERT_TRUE(subFloor);   // the sub-floor family's, installed at start
    const QList<TSchedulePointer> list = j.brackets();
    // The brackets are collected above while the replacement is still installed; from here no
    // function is, and internalBearerEnds returns false.
    TakeoffBracketEnds::setInternalBearerEnds(nullptr);
    EXPECT_EQ(describe(list), "HD 240/2 x1 12.5 ");
    QList<TakeoffBracketEnds::TBearerBracketEnd> ends;
    EXPECT_FALSE(TakeoffBracketEnds::internalBearerEnds(j.job, 1, ends));   // none installed
    TakeoffBracketEnds::setInternalBearerEnds(subFloor);
    EXPECT_TRUE(TakeoffBracketEnds::internalBearerEnds(j.job, 1, ends));
    EXPECT_TRUE(ends.isEmpty());
}

TEST(TakeoffHangingBrackets, ABracketListEmptyOnEntryJoinsTheMemberSchedule)
{
    BracketJob j;
    TJoistData& a = j.area("Radiata Pine", "MGP10");
    a.StartJoistBoundaryRecord = {hungBoundary(11, "HD~240", 3)};
    a.StartJoistPointData = {joist(1, 11, 0)};

    QList<TSchedulePointer> schedule(1);
    schedule[0].Mark = "J1";
    // The bracket list starts empty here, so the bracket is appended to the schedule, behind J1.
    j.brackets(&schedule);
    ASSERT_EQ(schedule.size(), 2);
    EXPECT_EQ(schedule.at(1).SizeStr, "HD 240");

    QList<TSchedulePointer> kept(1);
    QList<TSchedulePointer> earlier(1);
    earlier[0].SizeStr = "earlier";
    // With an entry already in the bracket list, the new bracket joins that list instead, 1 + 1 =
    // 2, and the schedule keeps its single entry.
    EXPECT_EQ(j.brackets(&kept, earlier).size(), 2);
    EXPECT_EQ(kept.size(), 1);

    // a floor without members leaves the list as it was
    TTakeoffData empty;
    QList<TSchedulePointer> none, list = earlier;
    empty.AddHangingBrackets(mct_Australia, none, list, 1, 1, j.path(), j.path(), j.path(), QString(), QString(),
                             j.path(), "JOB", false);
    EXPECT_EQ(list, earlier);
}

TEST(TakeoffHangingBrackets, RafterCutIJoistEndsAreFoundOnBearings)
{
    BracketJob j;
    EXPECT_FALSE(j.job.RafterCutsToIJoistPresent(mct_Australia, j.path(), 1));
    TJoistData& a = j.area("I-Joist", "240x45");
    TJoistBoundaryRecord b;
    b.SearchMark = 11;
    b.AddRafterCut = true;
    a.StartJoistBoundaryRecord = {b};
    a.StartJoistPointData = {joist(1, 11, 0)};
    EXPECT_FALSE(j.job.RafterCutsToIJoistPresent(mct_Australia, j.path(), 1));   // hung: no bearing
    // A bearing distance makes the hung end one that rests on its support. The joist must also
    // still be there, and the area must be of I-joists, before the cut is reported.
    a.StartJoistBoundaryRecord[0].BearingDistance = 45;
    a.StartAdditionalJoistInfo = {{1, 1, true, false, 0, 0}};
    EXPECT_FALSE(j.job.RafterCutsToIJoistPresent(mct_Australia, j.path(), 1));   // the joist is removed
    a.StartAdditionalJoistInfo.clear();
    EXPECT_TRUE(j.job.RafterCutsToIJoistPresent(mct_Australia, j.path(), 1));
    a.Material = "Radiata Pine";
    EXPECT_FALSE(j.job.RafterCutsToIJoistPresent(mct_Australia, j.path(), 1));
}
