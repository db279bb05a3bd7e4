/*
 * Exercises TTakeJoistData, a store of joist areas kept per floor, through GoogleTest cases that
 * each build their own object. Much of the interface works on a cursor: an add, a search or a step
 * selects an area, boundary or additional joist, and the argument-less getters and setters then
 * act on that selection. The tests therefore depend on call order, and several check where the
 * cursor rests after a hit, a miss or the end of a list. Other calls are static or take a record
 * pointer and bypass the cursor. New search marks come from a counter that the caller owns and
 * passes by reference.
 */
#include "model/takeoff/TakeoffJoistDataClass.h"

#include <gtest/gtest.h>

namespace {

// The values differ from what a record gets when no defaults are passed, for example Spacing 600
// against 0, so a default that is not carried over shows up as a failed check.
TDefaultJoistData defaults()
{
    TDefaultJoistData d;
    d.DefaultBearingDistance = 45;
    d.DefaultApplyEndBlocking = true;
    d.NewDefaultBlockingMaterialSelection = 2;
    d.BlockingMaterial = "MGP10";
    d.BlockingDepth = "190";
    d.BlockingWidth = "35";
    d.BlockingGrade_ = "MGP10";
    d.BlockingLOSPTreated = true;
    d.BlockingTreatmentClass = 1;
    d.DefaultJoisthangerName = "JH190";
    d.DefaultSpacing = 600;
    d.DefaultJoistOverSupport = true;
    d.DefaultJoistOverSupportNumberOf = 2;
    d.DefaultAlignJoistFromOutSide = 3;
    d.DefaultApplyInternalBlocking = true;
    d.DefaultBlockingEvery2ndJoist = true;
    d.DefaultFirstJoistAtJoistSpacing = true;
    d.DefaultFirstJoistOffSetDistance = 300;
    d.DefaultFirstJoistAlignment = 1;
    return d;
}

// An area on floor 1 with boundaries of the given marks, cursor on it.
PJoistData areaWithBoundaries(TTakeJoistData& data, qint32& last, std::initializer_list<int> marks)
{
    PJoistData a = data.AddJoistData(1, -1, last, nullptr, nullptr);
    // AddJoistBoundaryRecord has no area argument and works on the current area, so the new area
    // must be selected before the loop runs.
    data.SetJoistData(a->SearchMark, 1);
    // Boundaries keep the order of the list, which lets tests address them by index; an empty list
    // gives an area without boundaries. Marks may repeat.
    for (int m : marks)
        data.AddJoistBoundaryRecord(nullptr, false, false)->SearchMark = m;
    return a;
}

} // namespace

TEST(TTakeJoistData, NewAreasTakeMarksAndDefaults)
{
    TTakeJoistData data;
    qint32 last = 41;
    const TDefaultJoistData d = defaults();
    // A mark of -1 asks for the next free number: the counter goes from 41 to 42 and the area
    // takes 42.
    PJoistData a = data.AddJoistData(1, -1, last, &d, nullptr);
    EXPECT_EQ(a->SearchMark, 42);
    EXPECT_EQ(last, 42);
    // An explicit mark is used as given and leaves the counter alone, so 7 is stored while last
    // stays 42.
    PJoistData b = data.AddJoistData(1, 7, last, nullptr, nullptr);
    EXPECT_EQ(b->SearchMark, 7);
    EXPECT_EQ(last, 42);

    EXPECT_EQ(a->Spacing, 600);
    EXPECT_TRUE(a->FirstJoistAtJoistSpacing);
    EXPECT_EQ(a->FirstJoistOffSetDistance, 300);
    EXPECT_EQ(a->FirstJoistAlignment, 1);
    // no default material: a 90x45 single member
    EXPECT_EQ(a->Depth, "90");
    EXPECT_EQ(a->Width, "45");
    EXPECT_EQ(a->NumberOf, 1);
    EXPECT_EQ(a->StructuralCategory, 1);
    EXPECT_TRUE(a->MemberOK);
    EXPECT_TRUE(a->CalculateLayout_);
    EXPECT_TRUE(a->CalculateScreenPoints_);
    EXPECT_EQ(a->JoistSetoutfromElementMark, -1);
    EXPECT_EQ(a->LineColor, 255);
    EXPECT_EQ(a->LineThickness, 1);
    EXPECT_EQ(b->Spacing, 0);

    // A supplied timber record replaces the 90x45 fallback: depth 240, width 63, two members,
    // treatment class 3 and structural category 2.
    TTimberPropertiesRecord m{"LVL", "E13", "240", "63", 2, "", true, 3, 2};
    PJoistData c = data.AddJoistData(1, -1, last, nullptr, &m);
    EXPECT_EQ(c->Material, "LVL");
    EXPECT_EQ(c->Depth, "240");
    EXPECT_EQ(c->NumberOf, 2);
    EXPECT_TRUE(c->LOSPTreaded);
    EXPECT_EQ(c->TreatmentClass, 3);
    EXPECT_EQ(c->StructuralCategory, 2);

    // a working record of no floor
    PJoistData w = data.AddJoistData(0, -1, last, nullptr, nullptr);
    int n = 0;
    // SetJoistAreaToStart reports whether the floor has an area and SetNextJoist whether there was
    // another to move to. The walk sees a, b and c, hence 3; w was added under floor 0 and can't
    // be met on floor 1.
    for (bool on = data.SetJoistAreaToStart(1); on; on = data.SetNextJoist()) {
        EXPECT_NE(data.GetJoistDataPtr(), w);
        ++n;
    }
    EXPECT_EQ(n, 3);
    QString dm = "kept";
    // The record is identified by its pointer here, with mark -1 and floor 0. The name argument is
    // left as it was on this path.
    EXPECT_TRUE(data.DeleteJoistArea(-1, 0, dm, w, false));
    EXPECT_EQ(dm, "kept");
}

TEST(TTakeJoistData, BoundaryDefaultsFollowTheJobDefaults)
{
    TTakeJoistData data;
    qint32 last = 0;
    const TDefaultJoistData d = defaults();
    data.SetJoistData(data.AddJoistData(1, -1, last, &d, nullptr)->SearchMark, 1);

    // The record is copied by value, so the checks below don't depend on later additions to the
    // list.
    TJoistBoundaryRecord b = *data.AddJoistBoundaryRecord(&d, false, false);
    EXPECT_EQ(b.BearingDistance, 45);
    EXPECT_TRUE(b.ApplyEndBlocking);
    // With selection 2 the blocking material goes into the separate JB fields and
    // SpecificBlocingMaterial stays empty; selection 1, tested further down, does the reverse.
    EXPECT_EQ(b.NewBlockingMaterialSelection, 2);
    EXPECT_EQ(b.JBMaterial_, "MGP10");
    EXPECT_EQ(b.JBDepth, "190");
    EXPECT_EQ(b.JBWidth, "35");
    EXPECT_TRUE(b.JBLOSPTreated);
    EXPECT_EQ(b.JBTreatmentClass, 1);
    EXPECT_TRUE(b.SpecificBlocingMaterial.isEmpty());
    EXPECT_EQ(b.JoisthangerName, "JH190");
    EXPECT_TRUE(b.JoistOverSupport);
    EXPECT_EQ(b.NumberOf_, 2);
    EXPECT_EQ(b.AlignJoistFromOutSide, 3);
    EXPECT_EQ(b.NumberofBlockingMaterial, 1);
    EXPECT_EQ(b.JoistHangerFixingNumber, 1);
    EXPECT_EQ(b.DoubleJoistHangerFixingNumber, 1);
    EXPECT_TRUE(b.SupplyBracket);
    EXPECT_TRUE(b.UseCurrentMaterial);
    EXPECT_TRUE(b.UseDolvane);
    // the cursor rests on the new boundary
    EXPECT_EQ(data.GetJoistBoundaryBearingDistance(), 45);

    // Either flag alone turns JoistOverSupport off, even though the job default is true.
    EXPECT_FALSE(data.AddJoistBoundaryRecord(&d, true, false)->JoistOverSupport);
    EXPECT_FALSE(data.AddJoistBoundaryRecord(&d, false, true)->JoistOverSupport);
    TDefaultJoistData named = d;
    named.NewDefaultBlockingMaterialSelection = 1;
    b = *data.AddJoistBoundaryRecord(&named, false, false);
    EXPECT_EQ(b.SpecificBlocingMaterial, "MGP10");
    EXPECT_TRUE(b.JBMaterial_.isEmpty());

    // This call is static and takes its area as an argument, so the cursor only serves to supply
    // that area here.
    TInternalSupportRecord* s = TTakeJoistData::AddInternalSupportRecord(&d, *data.GetJoistDataPtr());
    EXPECT_TRUE(s->ApplyBlocking_);
    EXPECT_FALSE(s->BlockingAt1800_);
    EXPECT_TRUE(s->BlockingEvery2ndJoist);
    s = TTakeJoistData::AddInternalSupportRecord(nullptr, *data.GetJoistDataPtr());
    EXPECT_FALSE(s->ApplyBlocking_ || s->BlockingAt1800_ || s->BlockingEvery2ndJoist);
}

TEST(TTakeJoistData, MarksNameTheBoundariesAndAreFoundOnTheFloor)
{
    TTakeJoistData data;
    qint32 last = 0;
    areaWithBoundaries(data, last, {10, 11, 12});
    // Naming the area renames its boundaries too: area mark, then "EJ", then the position counted
    // from 1. The search marks 10 to 12 play no part in the names.
    data.PutJoistMark("J3");
    QStringList names;
    for (bool on = data.SetJoistBoundaryToStart(); on; on = data.SetNextJoistBoundary())
        names << data.GetJoistBoundaryMark();
    EXPECT_EQ(names, QStringList({"J3EJ1", "J3EJ2", "J3EJ3"}));
    // Clearing the area mark leaves the boundary names alone, so the first one is still J3EJ1.
    data.PutJoistMark("");
    EXPECT_EQ(data.GetJoistMark(), "");
    // The loop above ran past the last boundary, so the cursor has to be put back before a
    // boundary can be read.
    data.SetJoistBoundaryToStart();
    EXPECT_EQ(data.GetJoistBoundaryMark(), "J3EJ1");

    data.PutJoistMark("J1");
    PJoistData second = data.AddJoistData(1, -1, last, nullptr, nullptr);
    second->Mark = "J2";
    PJoistData third = data.AddJoistData(1, -1, last, nullptr, nullptr);
    third->Mark = "J1";
    EXPECT_TRUE(data.SetJoistMark("J1", 1, nullptr));
    QStringList all;
    // With a list the call also collects the marks of the floor in the order added, duplicates and
    // non-matching ones included: J1, J2, J1.
    EXPECT_TRUE(data.SetJoistMark("J1", 1, &all));
    EXPECT_EQ(all, QStringList({"J1", "J2", "J1"}));
    EXPECT_FALSE(data.SetJoistMark("J9", 1, nullptr));

    int floor = 0;
    EXPECT_EQ(data.GetMarkSearchMark("J2", 1, floor), second->SearchMark);
    EXPECT_EQ(floor, 1);
    // The floor argument is written only when the mark is found; 5 must survive the failed search
    // for J7.
    floor = 5;
    EXPECT_EQ(data.GetMarkSearchMark("J7", 1, floor), -1);
    EXPECT_EQ(floor, 5);
    // The three areas have marks 1, 2 and 3. Passing 1 gives 3, while 99, higher than all of them,
    // comes back unchanged. Afterwards no area is current, so a caller must select one again.
    EXPECT_EQ(data.GetLastJoistMark(1, 1), third->SearchMark);
    EXPECT_EQ(data.GetLastJoistMark(99, 1), 99);
    EXPECT_EQ(data.GetJoistDataPtr(), nullptr);
}

TEST(TTakeJoistData, BoundarySearchSkipsIgnoredBoundaries)
{
    TTakeJoistData data;
    qint32 last = 0;
    PJoistData a = areaWithBoundaries(data, last, {5, 6, 5, 5});
    // The distances 1, 3 and 4 identify which of the three boundaries marked 5 a search has landed
    // on.
    a->StartJoistBoundaryRecord[0].IgnoreBoundary = true;
    a->StartJoistBoundaryRecord[0].BearingDistance = 1;
    a->StartJoistBoundaryRecord[2].BearingDistance = 3;
    a->StartJoistBoundaryRecord[3].BearingDistance = 4;

    data.SetJoistBoundaryToStart();   // on the ignored one
    // A current boundary that already matches is kept even when ignored, so this yields distance
    // 1. Once the cursor has moved to mark 6, the same search passes over index 0 and lands on
    // index 2, distance 3.
    EXPECT_TRUE(data.SetJoistBoundary(5));
    EXPECT_EQ(data.GetJoistBoundaryBearingDistance(), 1);
    data.SetNextJoistBoundary();
    EXPECT_TRUE(data.SetJoistBoundary(5));
    EXPECT_EQ(data.GetJoistBoundaryBearingDistance(), 3);
    // Continues from the current boundary to the next match, index 3. When nothing follows, it
    // returns false and keeps its place, whereas a failed SetJoistBoundary leaves no current
    // boundary.
    EXPECT_TRUE(data.SetAnotherJoistBoundary(5));
    EXPECT_EQ(data.GetJoistBoundaryBearingDistance(), 4);
    EXPECT_FALSE(data.SetAnotherJoistBoundary(5));   // on the last: stays
    EXPECT_EQ(data.GetJoistBoundaryBearingDistance(), 4);
    EXPECT_FALSE(data.SetJoistBoundary(9));
    EXPECT_EQ(data.GetJoistBoundaryPtr(), nullptr);
    EXPECT_FALSE(data.SetAnotherJoistBoundary(5));
    // accessors on no record are harmless
    data.PutJoistBoundaryBearingDistance(77);
    // The write of 77 had no record to go to and is dropped; the getter answers 0.
    EXPECT_EQ(data.GetJoistBoundaryBearingDistance(), 0);
}

TEST(TTakeJoistData, OverrideLengthsAdditionalInfoAndInternalSupports)
{
    TTakeJoistData data;
    qint32 last = 0;
    PJoistData a = areaWithBoundaries(data, last, {});
    // Each entry is a joist number, a space and a length. The first match wins, so 12 gives 4200
    // and not 1, and an unlisted number gives 0.
    data.PutOverRideOrderLengthsList({"11 3600", "12 4200", "12 1"});
    EXPECT_EQ(data.GetOverRideOrderLength("12"), 4200.0);
    EXPECT_EQ(data.GetOverRideOrderLength("13"), 0.0);
    // Replaces the whole list instead of adding to it.
    data.PutOverRideOrderLengthsList({"1 100"});
    EXPECT_EQ(data.GetOverRideOrderLengthsList(), QStringList({"1 100"}));

    data.AddAdditionalJoistInfo(4);
    // Adding an entry makes it current, so the flag lands on joist 4; it must be set before joist
    // 9 is added.
    data.PutAdditionalJoistInfoRemove(true);
    data.AddAdditionalJoistInfo(9);
    EXPECT_NE(data.SetAdditionalJoistInfo(4), nullptr);
    EXPECT_TRUE(data.GetAdditionalJoistInfoRemove());
    EXPECT_EQ(data.SetAdditionalJoistInfo(5), nullptr);
    // After the failed lookup of 5 there is nothing to step from, so the walk has to restart with
    // SetAdditionalJoistToStart.
    EXPECT_FALSE(data.SetNextAdditionalJoist());
    EXPECT_TRUE(data.SetAdditionalJoistToStart());
    EXPECT_TRUE(data.SetNextAdditionalJoist());
    EXPECT_EQ(data.GetAdditionalJoistInfoJoistNumber(), 9);
    EXPECT_FALSE(data.SetNextAdditionalJoist());

    TTakeJoistData::AddInternalSupportRecord(nullptr, *a)->SearchMark = 12;
    EXPECT_TRUE(data.IsLineInternalSupport(12));
    EXPECT_FALSE(data.GetApplyBlockingOverInternallSupport(12));
    data.PutApplyBlockingOverInternallSupport(12, true);
    // No support has mark 13, so the write has no effect and the getter still gives false.
    data.PutBlockingAt1800OverInternallSupport(13, true);
    EXPECT_TRUE(data.GetApplyBlockingOverInternallSupport(12));
    EXPECT_FALSE(data.GetBlockingAt1800OverInternallSupport(13));

    // The flag decides whether the override lengths go as well: false keeps them, true clears
    // them.
    TTakeJoistData::DisposeAdditionalJoistInfo(*a, false);
    EXPECT_TRUE(a->StartAdditionalJoistInfo.isEmpty());
    EXPECT_FALSE(a->OverRideOrderLengths.isEmpty());
    TTakeJoistData::DisposeAdditionalJoistInfo(*a, true);
    EXPECT_TRUE(a->OverRideOrderLengths.isEmpty());

    TTakeJoistData::AddJoistPointData(false, true, true, 1, *a)->JoistNumber = 1;
    // The second flag is true in both calls, yet only this point, whose first flag is also true,
    // becomes AdditionalJoistVisible.
    PJoistPointData extra = TTakeJoistData::AddJoistPointData(true, true, false, 2, *a);
    EXPECT_TRUE(extra->AdditionalJoistVisible);
    EXPECT_FALSE(extra->DrawAdditionalHanger);
    EXPECT_FALSE(a->StartJoistPointData.first().AdditionalJoistVisible);
    extra->JoistNumber = 2;
    extra->JoistLetter = u'A';
    // A joist letter takes the place of the number: joist 1 has none and shows "1", joist 2 shows
    // "A".
    EXPECT_EQ(data.CheckJoistNumber(1), "1");
    EXPECT_EQ(data.CheckJoistNumber(2), "A");
    EXPECT_EQ(data.GetJoistPointDataPointer(a->SearchMark, 1, 2), extra);
}

TEST(TTakeJoistData, DeleteCopyAndDispose)
{
    TTakeJoistData data;
    qint32 last = 0;
    PJoistData a = areaWithBoundaries(data, last, {3, 4});
    a->Mark = "J1";
    a->MidSpanBlockingMaterial = "source";
    a->JoistArea = 12.5;
    a->OverRideOrderLengths << "1 3000";
    TTakeJoistData::AddJoistPointData(false, false, false, 1, *a);

    PJoistData copy = data.AddJoistData(0, -1, last, nullptr, nullptr);
    copy->MidSpanBlockingMaterial = "target";
    // The copy takes over the search mark, name, boundaries, points and overrides, but not
    // MidSpanBlockingMaterial or JoistArea, so the target keeps "target" and 0.
    TTakeJoistData::CopyJoistDataPointer(*a, *copy);
    EXPECT_EQ(copy->SearchMark, a->SearchMark);
    EXPECT_EQ(copy->Mark, "J1");
    EXPECT_EQ(copy->StartJoistBoundaryRecord, a->StartJoistBoundaryRecord);
    EXPECT_EQ(copy->StartJoistPointData.size(), 1);
    EXPECT_EQ(copy->OverRideOrderLengths, a->OverRideOrderLengths);
    EXPECT_EQ(copy->MidSpanBlockingMaterial, "target");
    EXPECT_EQ(copy->JoistArea, 0.0);

    // cleaning a working copy in place keeps the record and its overrides
    QString mark;
    // The copy shares its search mark with the area on floor 1, but the pointer picks out the
    // copy; the original is still there to be deleted by mark below.
    EXPECT_TRUE(data.DeleteJoistArea(-1, 0, mark, copy, true));
    EXPECT_TRUE(copy->StartJoistBoundaryRecord.isEmpty());
    EXPECT_EQ(copy->OverRideOrderLengths.size(), 1);
    data.DeleteJoistArea(-1, 0, mark, copy, false);

    mark = "unchanged";
    // The name is handed back only when an area is found and deleted, so a miss leaves the
    // caller's text intact.
    EXPECT_FALSE(data.DeleteJoistArea(999, 1, mark, nullptr, false));
    EXPECT_EQ(mark, "unchanged");
    EXPECT_TRUE(data.DeleteJoistArea(a->SearchMark, 1, mark, nullptr, false));
    EXPECT_EQ(mark, "J1");
    EXPECT_FALSE(data.SetJoistAreaToStart(1));

    // the whole-object copy keeps marks and setout points
    areaWithBoundaries(data, last, {8});
    data.PutSetoutPoint(1, QPoint(5, 6));
    TTakeJoistData other;
    other.CopyFromClass(data, 1);
    ASSERT_TRUE(other.SetJoistAreaToStart(1));
    // The area just added took the newest mark and is the only one left on floor 1, so its mark
    // equals last.
    EXPECT_EQ(other.GetJoistLineMark(), last);
    EXPECT_TRUE(other.GetSetoutPointSet(1, 1));

    data.DisposeJoistData(1, QString(), QString(), false);
    EXPECT_FALSE(data.SetJoistAreaToStart(1));
    EXPECT_FALSE(data.GetSetoutPointSet(1, 1));
    // Disposal clears the slot's flag but not its coordinates, so GetSetoutPointSet must be asked
    // before GetSetoutPoint is relied on.
    EXPECT_EQ(data.GetSetoutPoint(1, 1), QPoint(5, 6));
}

TEST(TTakeJoistData, FloorsResizeKeepingTheFloorsThatRemain)
{
    TTakeJoistData data;
    qint32 last = 0;
    data.AddJoistData(1, -1, last, nullptr, nullptr);
    // The area on floor 1 must survive the resize, while floor 3 exists but is still empty.
    data.SetArraySizes(1, 3);
    EXPECT_TRUE(data.SetJoistAreaToStart(1));
    EXPECT_FALSE(data.SetJoistAreaToStart(3));
    data.AddJoistData(3, -1, last, nullptr, nullptr);
    data.SetArraySizes(0, 3);
    // After the second resize the areas on floors 1 and 3 are both gone, and asking for an absent
    // floor simply returns false.
    EXPECT_FALSE(data.SetJoistAreaToStart(1));
    EXPECT_FALSE(data.SetJoistAreaToStart(3));
    EXPECT_FALSE(data.SetJoistAreaToStart(4));
    EXPECT_EQ(TakeoffJoistDataClass::GetJoistStr(true, true), "Joist");
    EXPECT_EQ(TakeoffJoistDataClass::GetJoistStr(false, false), "rafter");
}

TEST(TTakeJoistData, SetoutPoints)
{
    TTakeJoistData data;
    // Returns the slot used, 1 to 5. Repeating (2, 2) gives its existing slot 2 and uses no new
    // one; a sixth distinct point gets 0 because all slots are taken.
    EXPECT_EQ(data.PutSetoutPoint(1, QPoint(1, 1)), 1);
    EXPECT_EQ(data.PutSetoutPoint(1, QPoint(2, 2)), 2);
    EXPECT_EQ(data.PutSetoutPoint(1, QPoint(2, 2)), 2);
    EXPECT_EQ(data.PutSetoutPoint(1, QPoint(3, 3)), 3);
    EXPECT_EQ(data.PutSetoutPoint(1, QPoint(4, 4)), 4);
    EXPECT_EQ(data.PutSetoutPoint(1, QPoint(5, 5)), 5);
    EXPECT_EQ(data.PutSetoutPoint(1, QPoint(6, 6)), 0);
    // Deleting only clears the flag. The coordinates remain, so a second delete still matches slot
    // 4, and the next new point, (6, 6), reuses that slot.
    EXPECT_EQ(data.DeleteSetoutPoint(1, QPoint(4, 4)), 4);
    EXPECT_EQ(data.DeleteSetoutPoint(1, QPoint(4, 4)), 4);   // flag already clear
    EXPECT_FALSE(data.GetSetoutPointSet(1, 4));
    EXPECT_EQ(data.DeleteSetoutPoint(1, QPoint(9, 9)), 0);
    EXPECT_EQ(data.PutSetoutPoint(1, QPoint(6, 6)), 4);
    data.DeletAllSetoutpoints(1);
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(data.GetSetoutPointSet(1, i));
}
