/*
 * Checks the sub-floor data of a job: the outline of boundary segments, the internal bearers and
 * the piers, kept floor by floor. Records are reached through cursors, so a test first positions
 * one with a Set call and then reads or changes the record through its pointer. New lines take
 * their search marks from a running number that the caller holds and passes in by reference,
 * shared by boundaries and bearers. Closing or re-ordering an outline also lays it out, which sets
 * wall sides and places piers. The later tests go through TTakeoffData and design files on disk,
 * where copying and disposing reach beyond the sub-floor itself.
 */
#include "model/takeoff/TSubFloorDataClass.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffWallData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

const QString Job = QStringLiteral("JOB");

// Adds a chain of segments through the points (no job root, the wall types
// unknown: single skins of 90).
QList<int> chain(TSubFloorDataClass& data, const QList<QPoint>& points, int& last, int floor = 1)
{
    QList<int> marks;
    // Neighbouring points form a segment, so three points give two segments, and fewer than two
    // points give none.
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        int mark = 0;
        data.AddSubExternalData(mct_Australia, points.at(i), points.at(i + 1), last, mark, floor, 0, false, "",
                                "", "", "", nullptr, false, nullptr);
        marks.append(mark);
    }
    return marks;
}

QStringList order(TSubFloorDataClass& data, int floor = 1)
{
    QStringList out;
    // Walks with the cursor of the data itself, so a record selected before the call is no longer
    // selected afterwards.
    for (bool on = data.SetSubExternalBoundaryToStart(floor); on; on = data.SetNextSubExternalBoundary()) {
        const PSubExternalBoundary s = data.GetSubExternalBoundaryPtr();
        out.append(s->Mark + QString::number(s->ActualStartPoint.x()) + "," + QString::number(s->ActualStartPoint.y()));
    }
    return out;
}

} // namespace

TEST(TSubFloorDataClass, AddingTheOutlineAnswersWhetherItCloses)
{
    TSubFloorDataClass data;
    // The running number starts at 10 to tell marks from list positions: the three segments get
    // 11, 12 and 13.
    int last = 10, mark = 0;
    // An outline without segments does not count as closed.
    EXPECT_FALSE(data.SubExternalBoundaryCloses(1));
    EXPECT_FALSE(data.AddSubExternalData(mct_Australia, {0, 0}, {4000, 0}, last, mark, 1, 0, false, "W1", "", "", "",
                                         nullptr, false, nullptr));
    EXPECT_EQ(mark, 11);
    ASSERT_TRUE(data.SetSubExternalBoundaryToStart(1));
    const TSubExternalBoundary& s = *data.GetSubExternalBoundaryPtr();
    // creation defaults
    EXPECT_TRUE(s.EquallySpacePiers);
    EXPECT_TRUE(s.MemberOK);
    EXPECT_EQ(s.MaxPierSpacing, 1800);
    EXPECT_EQ(s.TreatmentClass, 2);
    EXPECT_EQ(s.WallType, "W1");
    EXPECT_FALSE(s.PlaceBearerAlongBoundary);
    // the first segment is not laid out
    EXPECT_EQ(s.WallOrientation, "");

    EXPECT_FALSE(data.AddSubExternalData(mct_Australia, {4000, 0}, {4000, 3000}, last, mark, 1, 0, false, "", "", "",
                                         "", nullptr, false, nullptr));
    // The end meets the start of the first segment at 0,0, so this third call is the one that
    // answers true.
    EXPECT_TRUE(data.AddSubExternalData(mct_Australia, {4000, 3000}, {0, 0}, last, mark, 1, 0, false, "", "", "", "",
                                        nullptr, false, nullptr));
    EXPECT_EQ(last, 13);
    EXPECT_TRUE(data.SubExternalBoundaryCloses(1));
    // After the closing call the cursor stands on the newest segment, not on the first.
    EXPECT_EQ(data.GetSubExternalBoundaryPtr()->SearchMark, 13);
    // closed and laid out: the building lies left of the first line
    ASSERT_TRUE(data.SetSubExternalBoundaryToStart(1));
    EXPECT_EQ(data.GetSubExternalBoundaryPtr()->WallOrientation, "L");
    EXPECT_EQ(data.GetSubExternalBoundaryPtr()->IntSkin, 90);

    TSubFloorDataClass single;
    int m2 = 0;
    // A segment that ends where it starts closes on itself, so one segment can be a whole outline.
    single.AddSubExternalData(mct_Australia, {5, 5}, {5, 5}, last, m2, 1, 0, false, "", "", "", "", nullptr, false,
                              nullptr);
    EXPECT_TRUE(single.SubExternalBoundaryCloses(1));
}

TEST(TSubFloorDataClass, DefaultsComeFromTheClientData)
{
    TLumoraClientdata client;
    TDefaultSubFloorData& d = client.ClientdataRecord.DefaultSubFloorData;
    d.DefaultExternalModel = QStringLiteral("M7");
    d.DefaultExternalPierSpacing = 1500;
    d.DefaultExternalUseIGPier = true;
    d.DefaultExternalIGWallSystem = true;
    d.DefaultExternalPlaceBearerAlongBoundary = true;
    TSubFloorDataClass data;
    int last = 0, mark = 0;
    data.AddSubExternalData(mct_Australia, {0, 0}, {10, 0}, last, mark, 1, 0, false, "", "", "", "", nullptr, true,
                            &client);
    // The same call without client data falls back to the built-in values, such as a spacing of
    // 1800 instead of 1500.
    data.AddSubExternalData(mct_Australia, {0, 0}, {10, 0}, last, mark, 1, 0, false, "", "", "", "", nullptr, true,
                            nullptr);
    ASSERT_TRUE(data.SetSubExternalBoundaryToStart(1));
    const TSubExternalBoundary a = *data.GetSubExternalBoundaryPtr();
    EXPECT_EQ(a.ModelMark, "M7");
    EXPECT_EQ(a.MaxPierSpacing, 1500);
    EXPECT_TRUE(a.UseIGPiers && a.IGWallBeam && a.PlaceBearerAlongBoundary);
    ASSERT_TRUE(data.SetNextSubExternalBoundary());
    EXPECT_EQ(data.GetSubExternalBoundaryPtr()->MaxPierSpacing, 1800);
    EXPECT_FALSE(data.GetSubExternalBoundaryPtr()->IGWallBeam);
}

TEST(TSubFloorDataClass, PiersAtOnePointAreOnePierListingEveryMember)
{
    TSubFloorDataClass data;
    EXPECT_EQ(data.addPier(1, {50, 50}, false, "E,B1"), 1);
    EXPECT_EQ(data.addPier(1, {1700, 50}, true, "I,B1"), 2);
    // The point already has pier 1, so its mark comes back and the member is appended after a
    // space. IGWallPier stays false although this call passes true: the values of the first call
    // stand.
    EXPECT_EQ(data.addPier(1, {50, 50}, true, "I,B4"), 1);
    ASSERT_TRUE(data.SetPierData(1, 1));
    EXPECT_EQ(data.GetPierDataPtr()->SupportingReactionStr, "E,B1 I,B4");
    EXPECT_FALSE(data.GetPierDataPtr()->IGWallPier);
    // the next mark follows the largest, not the count
    EXPECT_TRUE(data.DisposePierDataNumber(1, 1));
    // Pier 2 is the one left. Counting would give 2 again and make a duplicate mark; the largest
    // mark plus one gives 3.
    EXPECT_EQ(data.addPier(1, {0, 0}, false, "E,B2"), 3);
    // A failed search empties the cursor, so the pointer is null afterwards instead of still
    // naming the last pier found.
    EXPECT_FALSE(data.SetPierData(1, 1));
    EXPECT_EQ(data.GetPierDataPtr(), nullptr);
}

TEST(TSubFloorDataClass, ReChainingPutsTheOutlineInOrderAndLaysItOut)
{
    TSubFloorDataClass data;
    int last = 0;
    // A, C, B drawn backwards, D
    const QList<QPoint> a{{0, 0}, {5000, 0}}, c{{5000, 4000}, {0, 4000}}, b{{5000, 4000}, {5000, 0}},
        d{{0, 4000}, {0, 0}};
    for (const QList<QPoint>& p : {a, c, b, d})
        chain(data, p, last);
    // The letters follow the order of drawing, not the order round the outline, so that they show
    // where a segment went.
    const QStringList marks{"A", "C", "B", "D"};
    int i = 0;
    for (bool on = data.SetSubExternalBoundaryToStart(1); on; on = data.SetNextSubExternalBoundary()) {
        data.GetSubExternalBoundaryPtr()->Mark = marks.at(i++);
        data.GetSubExternalBoundaryPtr()->PlaceBearerAlongBoundary = true;
    }
    // From A, which ends at 5000,0, the next segment is the one touching that point. B touches it
    // with its end, so B is turned round and starts there; C then starts at 5000,4000, and D leads
    // from 0,4000 back to 0,0.
    data.PlaceSubExternalIntoOrder(mct_Australia, 1, 0, false, "", "", "", nullptr);
    EXPECT_EQ(order(data), QStringList({"A0,0", "B5000,0", "C5000,4000", "D0,4000"}));
    EXPECT_TRUE(data.SubExternalBoundaryCloses(1));
    // laid out: every corner pier shared by two members
    int piers = 0;
    for (bool on = data.SetPierDataToStart(1); on; on = data.SetNextPierData())
        ++piers;
    // Four piers would cover the corners alone, so a larger number shows that there are piers
    // between them as well.
    EXPECT_GT(piers, 4);
    ASSERT_TRUE(data.SetPierData(1, 1));
    // A and D meet at 0,0: the first segment and the last share this pier, which therefore lists
    // both.
    EXPECT_EQ(data.GetPierDataPtr()->SupportingReactionStr, "E,A I,D");

    // an unconnected segment goes last and the outline stays open
    TSubFloorDataClass open;
    // The segment at 500,500 is added second but touches neither of the others, so it must move
    // behind the one that continues from 10,0.
    chain(open, {{0, 0}, {10, 0}}, last);
    chain(open, {{500, 500}, {600, 500}}, last);
    chain(open, {{10, 0}, {10, 10}}, last);
    open.PlaceSubExternalIntoOrder(mct_Australia, 1, 0, false, "", "", "", nullptr);
    EXPECT_EQ(order(open), QStringList({"0,0", "10,0", "500,500"}));
    EXPECT_FALSE(open.SubExternalBoundaryCloses(1));
}

TEST(TSubFloorDataClass, LookupsByMarkAndPoint)
{
    TSubFloorDataClass data;
    int last = 10;
    chain(data, {{0, 0}, {3000, 0}, {3000, 3000}}, last); // marks 11, 12
    ASSERT_TRUE(data.SetSubExternalBoundaryToStart(1));
    // The lookup by point compares plot points, which are set by hand here; the second segment
    // gets just its start.
    data.GetSubExternalBoundaryPtr()->StartPlotPoint = {0, 0};
    data.GetSubExternalBoundaryPtr()->EndPlotPoint = {3000, 0};
    data.GetSubExternalBoundaryPtr()->Mark = "B1";
    data.GetSubExternalBoundaryPtr()->PlaceBearerAlongBoundary = true;
    data.SetNextSubExternalBoundary();
    data.GetSubExternalBoundaryPtr()->StartPlotPoint = {3000, 0};
    // An entry is the search mark, E for an end or S for a start, and a space, so the text also
    // ends with a space.
    EXPECT_EQ(data.GetSubFloorPointLineMarks(1, {3000, 0}), "11E 12S ");
    EXPECT_EQ(data.GetSubFloorPointLineMarks(1, {7, 7}), "");

    int lineMark = 0;
    // Bearers continue the numbering of the boundary segments, which is why the mark is 13 and not
    // 1.
    data.AddInternalBearerRecord({100, 100}, {900, 100}, last, lineMark, 1);
    EXPECT_EQ(lineMark, 13);
    ASSERT_TRUE(data.SetInternalBearerRecord(13, 1));
    EXPECT_EQ(data.GetInternalBearerRecordPtr()->TreatmentClass, 2);
    EXPECT_TRUE(data.GetInternalBearerRecordPtr()->MemberOK_);
    data.GetInternalBearerRecordPtr()->Mark = "B2";

    // The floor goes in as 5 to show when it is written: a hit sets it to the floor of the mark, a
    // miss returns -1 and leaves it alone.
    int floor = 5;
    EXPECT_EQ(data.GetMarkSearchMark("B2", 1, floor), 13);
    EXPECT_EQ(floor, 1);
    floor = 5;
    EXPECT_EQ(data.GetMarkSearchMark("B9", 1, floor), -1);
    EXPECT_EQ(floor, 5);
    QStringList marks;
    data.GetAllMarks(marks, 1);
    EXPECT_EQ(marks, QStringList({"B1", "B2"}));
    EXPECT_TRUE(data.SetSubExternalBoundaryMark("B1", 1));
    // Marks are compared with their case, so b2 does not find B2.
    EXPECT_FALSE(data.SetInternalBearerRecordMark("b2", 1));

    int lastLine = 0;
    EXPECT_TRUE(data.SetSubExternalBoundaryLastInList(12, 1, lastLine));
    EXPECT_EQ(lastLine, 12);
    // The last argument is an offset, not a new position, and false picks the end point: 3000,3000
    // becomes 3005,2995.
    data.SubExternalBoundaryModifyPoint(1, 12, false, {5, -5});
    QPoint screen(1, 1);
    EXPECT_EQ(data.GetSubExternalBoundaryLastPoint(1, screen), QPoint(3005, 2995));
    // Floor 2 has no segments, so the answer is 0,0. The screen point started as 1,1, so its zeros
    // show that it is written too.
    EXPECT_EQ(data.GetSubExternalBoundaryLastPoint(2, screen), QPoint(0, 0));
    EXPECT_EQ(screen, QPoint(0, 0));

    QString deleted;
    EXPECT_TRUE(data.DeleteExternalBoundary(11, 1, deleted));
    EXPECT_EQ(deleted, "B1");
    // The second attempt finds nothing, so deleting an unknown mark answers false.
    EXPECT_FALSE(data.DeleteExternalBoundary(11, 1, deleted));
    EXPECT_TRUE(data.DeleteInternalBearerRecord(13, 1, deleted));
    EXPECT_EQ(deleted, "B2");
}

TEST(TSubFloorDataClass, FloorsResizeKeepingTheLowerOnes)
{
    TSubFloorDataClass data;
    int last = 0, mark = 0;
    data.SetArraySizes(1, 3);
    data.AddInternalBearerRecord({0, 0}, {1, 0}, last, mark, 1);
    data.AddInternalBearerRecord({0, 0}, {1, 0}, last, mark, 3);
    // Shrinking to two floors drops floor 3 with its bearer. Growing to four afterwards brings
    // back an empty floor 3, while floor 1 keeps its record throughout.
    data.SetArraySizes(3, 2);
    EXPECT_EQ(data.floors(), 2);
    EXPECT_TRUE(data.SetInternalBearerRecordToStart(1));
    data.SetArraySizes(2, 4);
    EXPECT_TRUE(data.SetInternalBearerRecordToStart(1));
    EXPECT_FALSE(data.SetInternalBearerRecordToStart(3));
    // With 0 as the first argument no floor is carried over, so floor 1 is empty as well. Floor 5
    // lies past the four floors and answers false rather than failing.
    data.SetArraySizes(0, 4);
    EXPECT_FALSE(data.SetInternalBearerRecordToStart(1));
    EXPECT_FALSE(data.SetInternalBearerRecordToStart(5));
}

TEST(TSubFloorDataClass, IGBeamLengthsAreCutToATenthOfAMetre)
{
    const struct {
        int length;
        // The text is cut, not rounded: 2750 gives 2.7 and 99 gives 0.0. An exact tenth such as
        // 4800 must not drop to 4.7.
        const char* text;
    } cases[] = {{2750, "2.7"}, {3000, "3.0"}, {4850, "4.8"}, {4800, "4.8"}, {99, "0.0"}, {12345, "12.3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(TSubFloorDataClass::SetIGBeamLengthStr(c.length), c.text);
    }
}

TEST(TSubFloorDataClass, MirrorAndRotateMoveLinesAndPlacedLabels)
{
    TSubFloorDataClass data;
    int last = 0, mark = 0;
    data.AddInternalBearerRecord({100, 200}, {900, 200}, last, mark, 1);
    ASSERT_TRUE(data.SetInternalBearerRecordToStart(1));
    // The pointer is used across the mirror and rotate calls below, which works because they
    // change the record in place.
    PInternalBearerRecord b = data.GetInternalBearerRecordPtr();
    // Two entries stand for two pieces of the bearer, while three labels follow, so the last label
    // has no piece.
    b->BearerLeftStartScreenList = QStringList{"0 0", "0 0"};
    b->LabelPositionRecord.resize(3);
    b->LabelPositionRecord[0].LabelActualPoint = {300, 400};
    // An x of 0 is enough to count as not placed, even with y at 400; mirroring it would move it
    // to 2000.
    b->LabelPositionRecord[1].LabelActualPoint = {0, 400}; // never placed
    b->LabelPositionRecord[2].LabelActualPoint = {300, 400}; // beyond the pieces
    // Mirrors about x = 1000, so x becomes 2 * 1000 - x: 100 turns into 1900, 900 into 1100 and
    // the label's 300 into 1700.
    data.MirrorSubFloorImage(mct_Australia, 1, 1000, 0, false, false, "", "", "", nullptr);
    EXPECT_EQ(b->StartControlPoint, QPoint(1900, 200));
    EXPECT_EQ(b->EndControlPoint, QPoint(1100, 200));
    EXPECT_EQ(b->LabelPositionRecord[0].LabelActualPoint, QPoint(1700, 400));
    EXPECT_EQ(b->LabelPositionRecord[1].LabelActualPoint, QPoint(0, 400));
    EXPECT_EQ(b->LabelPositionRecord[2].LabelActualPoint, QPoint(300, 400));
    // With the flag true the line lies at y = 300, so y becomes 2 * 300 - 200 = 400 and x stays.
    data.MirrorSubFloorImage(mct_Australia, 1, 300, 0, true, false, "", "", "", nullptr);
    EXPECT_EQ(b->StartControlPoint, QPoint(1900, 400));
    // The start at 1900,400 lies 400 from the centre 1900,0 along +Y; a quarter turn puts it 400
    // along +X, at 2300,0.
    data.RotateImage(mct_Australia, 1, 90, 0, false, "", "", "", nullptr, {1900, 0});
    // a positive angle turns +Y towards +X
    EXPECT_EQ(b->StartControlPoint, QPoint(2300, 0));
}

TEST(TSubFloorDataClass, CopiesTakeNewMarksAndTheirOwnDesigns)
{
    ScriptedPrompts prompts;
    TestFolder dir;
    {
        TDesignData design;
        design.LoadAllMarks(dir.path(), Job, nullptr, true);
        design.InitDesignRecord();
        // B1 needs a saved design, because the copy is expected to get a design of its own under
        // its new mark.
        design.PutMark("B1");
        design.PutTimber("LVL");
        ASSERT_TRUE(design.SaveMark(dir.path(), Job, dir.path()));
    }
    TTakeoffSystemdata settings;
    // The default code gives the letter for new marks; B1 is taken, so the copy becomes B2.
    settings.PutDefaultBeamCode("B");
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    job.PutSubFloorPlan(1, true);
    job.PutSubFloorPlan(2, true);
    TSubFloorDataClass& data = job.GetSubFloorData();
    int last = 0, mark = 0;
    data.AddInternalBearerRecord({0, 0}, {2000, 0}, last, mark, 1);
    ASSERT_TRUE(data.SetInternalBearerRecordToStart(1));
    PInternalBearerRecord b = data.GetInternalBearerRecordPtr();
    b->Mark = "B1";
    b->OHLengthStart = 300;
    b->EndBracketName = "H1";
    b->BearerLeftStartScreenList = QStringList{"1 2"};

    QStringList copied;
    // Of the three flags before the copied list, the first picks boundary segments and the second
    // internal bearers.
    data.CopyAllSubFloorData(mct_Australia, 2, 1, 0, last, dir.path(), "", "", dir.path(), Job, &job, false, true,
                             false, copied, settings);
    // An entry pairs the search mark of the source with that of its copy: bearer 1 became 2.
    EXPECT_EQ(copied, QStringList({"1 2"}));
    ASSERT_TRUE(data.SetInternalBearerRecordToStart(2));
    const TInternalBearerRecord& c = *data.GetInternalBearerRecordPtr();
    EXPECT_EQ(c.Mark, "B2");
    EXPECT_EQ(c.OHLengthStart, 300);
    EXPECT_EQ(c.EndBracketName, "H1");
    // This is the screen list set on the source, carried over as it was; that it reads like the
    // pair of marks above is chance.
    EXPECT_EQ(c.BearerLeftStartScreenList, QStringList({"1 2"}));
    // A fresh object has to load B2 from the folder, so this checks the saved design and not one
    // held in memory.
    TDesignData check;
    ASSERT_TRUE(check.LoadMark(mct_Australia, dir.path(), Job, dir.path(), "B2"));
    EXPECT_EQ(check.GetTimber(), "LVL");

    // boundary segments go to a floor that is no sub-floor plan as walls
    job.PutSubFloorPlan(2, false);
    chain(data, {{0, 0}, {4000, 0}}, last);
    data.SetSubExternalBoundaryToStart(1);
    // A lone first segment is not laid out and has no side yet, so it is set by hand to show that
    // the wall takes it over.
    data.GetSubExternalBoundaryPtr()->WallOrientation = "L";
    copied.clear();
    data.CopyAllSubFloorData(mct_Australia, 2, 1, 0, last, dir.path(), "", "", dir.path(), Job, &job, true, false,
                             false, copied, settings);
    const QList<TWallData>& walls = job.GetTakeoffWallData().GetStartExternalWall(2);
    ASSERT_EQ(walls.size(), 1);
    EXPECT_EQ(walls[0].EndActualCo_ord, QPoint(4000, 0));
    EXPECT_EQ(walls[0].WallOrientation, "L");
    // The segment got mark 3, after the bearer and its copy took 1 and 2; the second number is
    // read from the new wall.
    EXPECT_EQ(copied, QStringList({QStringLiteral("3 %1").arg(walls[0].SearchMark)}));
    EXPECT_FALSE(data.SetSubExternalBoundaryToStart(2));

    // and copied external walls become boundary segments of a sub-floor plan
    job.PutSubFloorPlan(2, true);
    // Empties floor 2 first, so that what is found there afterwards comes from the wall copy.
    data.DisposeCurrentFloor(2, "", "", false, true, true);
    job.GetTakeoffWallData().AddExternalData({0, 0}, {0, 3000}, job.LastMark, 1, "BV", "", "", "", "R", &job, false);
    copied.clear();
    EXPECT_TRUE(job.GetTakeoffWallData().CopyAllWallData(mct_Australia, 2, 1, 0, job.LastMark, "", "", "", &job, true,
                                                         false, false, copied));
    ASSERT_TRUE(data.SetSubExternalBoundaryToStart(2));
    EXPECT_EQ(data.GetSubExternalBoundaryPtr()->ActualEndPoint, QPoint(0, 3000));
    EXPECT_EQ(data.GetSubExternalBoundaryPtr()->WallType, "BV");
    // Here the marks come from the job's own LastMark: the wall took one and its copy the next, so
    // they are the last two.
    EXPECT_EQ(copied, QStringList({QStringLiteral("%1 %2").arg(job.LastMark - 1).arg(job.LastMark)}));
}

TEST(TSubFloorDataClass, DisposingAFloorRemovesItsDesignsWhenAsked)
{
    ScriptedPrompts prompts;
    TestFolder dir;
    {
        TDesignData design;
        design.LoadAllMarks(dir.path(), Job, nullptr, true);
        // Two designs are saved but just B1 belongs to a bearer on the floor, so B2 shows that
        // other designs survive.
        for (const char* m : {"B1", "B2"}) {
            design.InitDesignRecord();
            design.PutMark(m);
            ASSERT_TRUE(design.SaveMark(dir.path(), Job, dir.path()));
        }
    }
    TSubFloorDataClass data;
    int last = 0, mark = 0;
    data.AddInternalBearerRecord({0, 0}, {1, 0}, last, mark, 1);
    data.SetInternalBearerRecordToStart(1);
    data.GetInternalBearerRecordPtr()->Mark = "B1";
    data.addPier(1, {0, 0}, false, "E,B1");
    data.DisposeCurrentFloor(1, dir.path(), Job, true, false, true);
    EXPECT_FALSE(data.SetInternalBearerRecordToStart(1));
    EXPECT_FALSE(data.SetPierDataToStart(1));
    TDesignData check;
    QStringList marks;
    // Reads the marks back from the folder into a new object, so the result reflects the files
    // left there.
    check.LoadAllMarks(dir.path(), Job, &marks, true);
    EXPECT_EQ(marks, QStringList({"B2"}));
}

TEST(TSubFloorDataClass, TheJobCopiesItsSubFloor)
{
    TTakeoffData job;
    int last = 0, mark = 0;
    job.GetSubFloorData().AddInternalBearerRecord({0, 0}, {10, 0}, last, mark, 1);
    job.GetSubFloorData().addPier(1, {5, 5}, true, "I,B1");
    job.GetSubFloorData().SetInternalBearerRecordToStart(1);
    job.GetSubFloorData().GetInternalBearerRecordPtr()->Mark = "B7";
    TTakeoffData copy;
    copy.CopyFromClass(job);
    // The copy's cursor is positioned separately before its pier is read.
    ASSERT_TRUE(copy.GetSubFloorData().SetPierDataToStart(1));
    EXPECT_EQ(copy.GetSubFloorData().GetPierDataPtr()->SupportingReactionStr, "I,B1");
    int floor = 0;
    // The bearer's search mark is 1, since the running number started at 0.
    EXPECT_EQ(copy.GetMarkSearchMark("B7", floor), 1);
    EXPECT_TRUE(copy.TakeOffMarkExists("B7", "", "", false, nullptr));
    // a deep copy: changing the copy leaves the job alone
    copy.GetSubFloorData().GetPierDataPtr()->SupportingReactionStr.clear();
    job.GetSubFloorData().SetPierDataToStart(1);
    EXPECT_EQ(job.GetSubFloorData().GetPierDataPtr()->SupportingReactionStr, "I,B1");
}
