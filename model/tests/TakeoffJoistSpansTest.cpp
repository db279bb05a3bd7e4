/*
 * Feeds hand-made joist areas to TTakeJoistData and compares the span texts, support marks, setout
 * sentences and blocking rows with figures worked out by hand. The first tests pass plain lists to
 * static helpers; later ones build a small plan, select an area and run the whole path, where a
 * joist line is cut at the supports it crosses, short pieces are merged, end blocking is taken off
 * and equal results are collated. Methods such as GetJoistSpans work on the area currently
 * selected, so an area has to be added or chosen with SetJoistData before them. Plan lengths are
 * in millimetres.
 */
#include "model/takeoff/TakeoffJoistDataClass.h"

#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/tests/SupportFamiliesFixture.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

// A span is short when it is no more than twice the joist depth, and it then joins a neighbour
// that is long enough to take it. At depth 240 the limit is 480, so 300 goes into 4200 and gives
// 4500. At depth 300 the limit is 600 and 500 is short, but 800 is less than 2 x 500, so both
// stay.
TEST(TakeoffJoistSpans, ShortSpansMergeIntoANeighbour)
{
    struct Case {
        QList<int> spans;
        int depth;
        QList<int> expected;
    };
    // The row starting 100, 300 needs two steps: 100 joins 300 to make 400, which is still within
    // 2 x 200 and so joins 4000 to give 4400. A lone span has no neighbour and stays however short
    // it is, and an empty list comes back empty.
    const Case cases[] = {
        {{300, 4200, 3900}, 240, {4500, 3900}},   // first span into the next
        {{4200, 250, 3900}, 200, {4450, 3900}},   // into the larger previous
        {{3900, 250, 4200}, 200, {3900, 4450}},   // into the larger next
        {{4200, 300}, 200, {4500}},               // last span into the previous
        {{4200, 400}, 200, {4600}},               // exactly twice the depth merges
        {{4200, 401}, 200, {4200, 401}},          // longer stays
        {{500, 800}, 300, {500, 800}},            // neighbour not twice as long
        {{-600, 300, 3000}, 200, {-600, 3300}},   // overhang is never merged
        {{100, 300, 4000}, 200, {4400}},          // a merged span is tested again
        {{350}, 200, {350}},
        {{}, 200, {}},
    };
    for (const Case& c : cases) {
        // The spans name the failing row in the test output, since the rows have no title of their
        // own.
        SCOPED_TRACE(testing::PrintToString(c.spans));
        EXPECT_EQ(TTakeJoistData::MergeShortSpans(c.spans, c.depth), c.expected);
    }
}

// The last two arguments are the blocking widths at the first and the last end. An overhang is
// held as a negative length, so taking 45 off -450 has to give -405; a plain subtraction would
// lengthen it to -495.
TEST(TakeoffJoistSpans, EndBlockingShortensTheEndSpansKeepingTheirSign)
{
    EXPECT_EQ(TTakeJoistData::ApplyEndBlockingWidths({-450, 3000}, 45, 0), QList<int>({-405, 3000}));
    EXPECT_EQ(TTakeJoistData::ApplyEndBlockingWidths({3000, 2000}, 45, 35), QList<int>({2955, 1965}));
    // A single span is the first and the last at once and loses both widths: 3000 - 45 - 35 =
    // 2920.
    EXPECT_EQ(TTakeJoistData::ApplyEndBlockingWidths({3000}, 45, 35), QList<int>({2920}));
}

TEST(TakeoffJoistSpans, CollatedListsHoldEachSpanTextOnceWithItsSupports)
{
    // An entry holds the joist number, its span text, the marks of its left and right supports and
    // its end coordinates. Joists 1, 2 and 4 share a text but not their supports, which is what
    // the collated lists have to bring together.
    const QList<TTakeJoistData::JoistSpanEntry> entries = {
        {1, "4200", 12, 15, "0 0 0 4200"},
        {2, "4200", 12, 16, "450 0 450 4200"},
        {3, "3000 1200", 12, 15, "900 0 900 4200"},
        {4, "4200", 14, 16, "1350 0 1350 4200"},
    };
    QStringList list, num, left, right, coords;
    TTakeJoistData::CollateJoistSpans(entries, list, num, &left, &right, &coords);
    // The five lists run in parallel, so index 0 describes the same span text in each of them.
    // Number and coordinates come from the first joist with that text, while the supports gather
    // over all its joists with no mark repeated: 12, 12 and 14 become "12 14".
    EXPECT_EQ(list, QStringList({"4200", "3000 1200"}));
    EXPECT_EQ(num, QStringList({"1", "3"}));
    EXPECT_EQ(left, QStringList({"12 14", "12"}));
    EXPECT_EQ(right, QStringList({"15 16", "15"}));
    EXPECT_EQ(coords, QStringList({"0 0 0 4200", "900 0 900 4200"}));

    QStringList only, onlyNum;
    // A caller may leave out the last three lists by passing null; the span texts must not change
    // because of it.
    TTakeJoistData::CollateJoistSpans(entries, only, onlyNum, nullptr, nullptr, nullptr);
    EXPECT_EQ(only, list);
}

// Blocking rows are kept in one string with a comma after each row, the last one included. Rows
// are counted from 1 when deleting, and a number beyond the last row leaves the string as it was.
TEST(TakeoffJoistSpans, BlockingRowsAreAddedAndDeleted)
{
    struct Case {
        const char* rows;
        int remove;
        const char* expected;
    };
    // The string is written anew from the rows that were read, so in "a,b,,d," the row d is lost
    // along with the deleted b.
    const Case cases[] = {
        {"a,b,c,", 2, "a,c,"},
        {"a,b,,d,", 2, "a,"},   // reading stops at the empty row
        {"a,b,c,", 1, "b,c,"},
        {"a,b,c,", 3, "a,b,"},
        {"a,", 5, "a,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        TTakeJoistData data;
        qint32 last = 0;
        // The area must be selected before GetJoistDataPtr is used on the next line, and the mark
        // that AddJoistData gave it is the key for that.
        data.SetJoistData(data.AddJoistData(1, -1, last, nullptr, nullptr)->SearchMark, 1);
        data.GetJoistDataPtr()->MidSpanBlockingString = c.rows;
        data.DeleteMidSpanBlockingString(c.remove);
        EXPECT_EQ(data.GetJoistDataPtr()->MidSpanBlockingString, c.expected);
    }
    TTakeJoistData data;
    qint32 last = 0;
    data.SetJoistData(data.AddJoistData(1, -1, last, nullptr, nullptr)->SearchMark, 1);
    // Rows are passed without a comma; the method puts one after each row and appends it behind
    // those already there.
    data.PutMidSpanBlockingString_("3 2 -14 -15 0");
    data.PutMidSpanBlockingString_("3 1 2 4 1");
    EXPECT_EQ(data.GetJoistDataPtr()->MidSpanBlockingString, "3 2 -14 -15 0,3 1 2 4 1,");
}

// Picking works on the screen points, not on the plan points, so only those are filled in. The
// three joists are upright lines at x 100, 200 and 300, and number 3 is entered as an additional
// joist.
TEST(TakeoffJoistSpans, ClosestJoistIsTheNearestOrdinaryJoist)
{
    TTakeJoistData data;
    qint32 last = 0;
    PJoistData a = data.AddJoistData(1, -1, last, nullptr, nullptr);
    for (int n = 1; n <= 3; ++n) {
        PJoistPointData p = TTakeJoistData::AddJoistPointData(n == 3, true, false, 1, *a);
        p->JoistNumber = n;
        p->StartScreenPoint = QPoint(100 * n, 0);
        p->EndScreenPoint = QPoint(100 * n, 500);
    }
    QPoint s, e;
    double dist = 0;
    // 196 lies 4 from joist 2 and the pick succeeds, whereas 150 further down lies 50 from joists
    // 1 and 2 and finds neither. The pick therefore has a reach, and -1 is the answer when nothing
    // is within it. The end points of the joist found come back in s and e.
    EXPECT_EQ(data.FindClosestJoist(196, 250, a->SearchMark, 1, s, e, dist), 2);
    EXPECT_EQ(s, QPoint(200, 0));
    EXPECT_EQ(data.FindClosestJoist(104, 250, a->SearchMark, 1, s, e, dist), 1);
    EXPECT_EQ(data.FindClosestJoist(300, 250, a->SearchMark, 1, s, e, dist), -1);   // an additional joist
    EXPECT_EQ(data.FindClosestJoist(150, 250, a->SearchMark, 1, s, e, dist), -1);
    // The pick is confined to the area whose mark is given; the next mark belongs to no area here,
    // so even a point close to joist 2 finds nothing.
    EXPECT_EQ(data.FindClosestJoist(196, 250, a->SearchMark + 1, 1, s, e, dist), -1);
}

// One rectangular area serves the getters for corners, marks and extents, then a second area that
// shares an element mark with it tests the lookup across areas.
TEST(TakeoffJoistSpans, CornersMarksAndExtentsOfAnArea)
{
    TTakeJoistData data;
    qint32 last = 0;
    int X = 0, Y = 0, MinX = 0, MinY = 0;
    data.SetJoistData(data.AddJoistData(1, -1, last, nullptr, nullptr)->SearchMark, 1);
    // An area without boundary lines shows the start values of the search. X and Y are sizes,
    // largest less smallest coordinate, so with nothing found they are -9999999 - 9999999. A
    // caller has to reckon with a negative size for an empty area.
    data.GetJoistExtents(X, Y, MinX, MinY);
    EXPECT_EQ(MinX, 9999999);
    EXPECT_EQ(MinY, 9999999);
    EXPECT_EQ(X, -9999999 - 9999999);
    EXPECT_EQ(Y, -9999999 - 9999999);

    // A line is given as its element mark followed by the start and end coordinates; each line
    // starts where the one before ended and the fourth closes the outline.
    const QStringList rectangle{"1 -100 50 4000 50 0", "2 4000 50 4000 3000 0", "3 4000 3000 -100 3000 0",
                                "4 -100 3000 -100 50 0"};
    data.AddJoistArea(1, &rectangle, last, nullptr, false, nullptr);
    data.GetJoistDataPtr()->Mark = "J2";
    // Index 1 is the second boundary record, which has element mark 2. The getters below take the
    // mark and not the index, hence GetElementParallel(2) is the true one.
    data.GetJoistDataPtr()->StartJoistBoundaryRecord[1].ElementParallel = true;
    TTakeJoistData::AddInternalSupportRecord(nullptr, *data.GetJoistDataPtr())->SearchMark = 9;
    QStringList corners;
    data.GetJoistBoundaries(corners);
    // The list repeats the first corner at the end, so four lines give five points and a caller
    // can draw the outline without closing it.
    EXPECT_EQ(corners, QStringList({"-100 50", "4000 50", "4000 3000", "-100 3000", "-100 50"}));
    QStringList marks;
    data.GetJoistBearingList(marks);
    // Boundary marks come first and internal supports after them. The same list is passed on to
    // GetJoistInternalElements, which replaces its content: five marks go in and only "9" comes
    // out.
    EXPECT_EQ(marks, QStringList({"1", "2", "3", "4", "9"}));
    data.GetJoistInternalElements(marks);
    EXPECT_EQ(marks, QStringList({"9"}));
    EXPECT_TRUE(data.IsLinePartOfBoundary(3));
    EXPECT_FALSE(data.IsLinePartOfBoundary(9));
    EXPECT_TRUE(data.GetElementParallel(2));
    EXPECT_FALSE(data.GetElementParallel(3));
    data.GetJoistExtents(X, Y, MinX, MinY);
    // Width 4000 - (-100) = 4100 and height 3000 - 50 = 2950, followed by the smallest x and y.
    // The negative corner shows that the sizes do not assume an outline starting at zero.
    EXPECT_EQ(QList<int>({X, Y, MinX, MinY}), QList<int>({4100, 2950, -100, 50}));

    const QStringList other{"3 0 0 10 0 0"};
    data.AddJoistArea(1, &other, last, nullptr, false, nullptr);
    data.GetJoistDataPtr()->Mark = "J3";
    // Element 3 bounds both areas, so their marks are joined by a comma in the order the areas
    // were added. An element in no area gives an empty text.
    EXPECT_EQ(data.ElementPartOfJoistBoundary(3, 1), "J2,J3");
    EXPECT_EQ(data.ElementPartOfJoistBoundary(2, 1), "J2");
    EXPECT_EQ(data.ElementPartOfJoistBoundary(7, 1), "");
    // No area is selected after these lookups, so a caller that goes on working with one must
    // select it again first.
    EXPECT_EQ(data.GetJoistDataPtr(), nullptr);
}

namespace {

// An area of floor 1 between walls 1 (x -90..0) and 2 (x 4000..4090) of a
// hand-built floor, its joists drawn between the wall centres.
struct SpanFloor {
    TestFolder folder;
    TTakeoffData job;
    PlanFamilies walls;
    // This reference is bound to the joist data inside job, so job has to stay declared above it:
    // members are initialised in the order of their declaration.
    TTakeJoistData& data = job.GetJoistData();
    PJoistData area = nullptr;

    SpanFloor()
    {
        // The job is given the address of the walls and reads them through it. Tests can therefore
        // add, replace or remove walls after construction, and the next span calculation sees the
        // change.
        job.SetSupportFamilies(&walls);
        walls.internal.append(uprightWall(1, -90));
        walls.internal.append(uprightWall(2, 4090, -90));
        const QStringList lines{"1 0 -1000 0 1000 0", "2 4000 -1000 4000 1000 0"};
        data.AddJoistArea(1, &lines, job.LastMark, nullptr, false, nullptr);
        area = data.GetJoistDataPtr();
        // The depth sets the limit for merging short spans: at 240, pieces up to 480 may be
        // merged. Sizes are held as text.
        area->Depth = "240";
        area->Width = "45";
    }
    // Adds a joist across the area at height y. It runs from -45 to 4045, which is 4090 between
    // the wall centres, while the span reported for it is the 4000 between the facing sides of the
    // walls. The bearing marks are stored as given and need not be those of walls 1 and 2.
    PJoistPointData joist(int y, int left = 1, int right = 2)
    {
        PJoistPointData p = TTakeJoistData::AddJoistPointData(false, false, false, 1, *area);
        // The new joist is already in the list at this point, so its size numbers the joists from
        // 1 in the order of adding.
        p->JoistNumber = static_cast<int>(area->StartJoistPointData.size());
        p->StartActualPoint = p->StartActualDisplayPoint = QPoint(-45, y);
        p->EndActualPoint = p->EndActualDisplayPoint = QPoint(4045, y);
        p->StartBearMark = left;
        p->EndBearMark = right;
        return p;
    }
    // Gives the span text for the area as a whole, because the joist pointer passed last is null.
    // The lists are optional and are filled when given. The area is selected anew each time, so a
    // test need not care what was selected before.
    QString spans(QStringList* list = nullptr, QStringList* num = nullptr, QStringList* left = nullptr,
                  QStringList* right = nullptr, QStringList* coords = nullptr)
    {
        data.SetJoistData(area->SearchMark, 1);
        return data.GetJoistSpans(mct_Australia, job, list, num, left, right, coords, 1, folder.path(),
                                  folder.path(), false, 0.0, true, false, false, nullptr);
    }
};

} // namespace

// A wall between the ends splits the span at its first face: one at 2000 turns 4000 into "2000
// 2000". Pieces of 1000 are above the merge limit of 480 and stay apart.
TEST(TakeoffJoistSpans, JoistsAreCutAtEverySupportTheyCross)
{
    struct Case {
        QList<int> wallsAt;
        const char* expected;
    };
    const Case cases[] = {
        {{}, "4000"},
        {{2000}, "2000 2000"},
        {{300}, "4000"},   // 300 <= 2 x 240 and 600 < 3700: merged
        {{1000, 2000, 3000}, "1000 1000 1000 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.wallsAt));
        SpanFloor f;
        // Marks start at 10 to keep clear of walls 1 and 2 of the fixture.
        int mark = 10;
        for (int x : c.wallsAt)
            f.walls.internal.append(uprightWall(mark++, x));
        f.joist(0);
        EXPECT_EQ(f.spans(), c.expected);
    }
}

TEST(TakeoffJoistSpans, TheLongestJoistGivesTheResultAndEqualSpansShareAListLine)
{
    SpanFloor f;
    // the right support is two walls end to end: 15 below y 0, 16 above
    TSupportLines w15 = uprightWall(15, 4090, -90), w16 = uprightWall(16, 4090, -90);
    w15.End.setY(0);
    w15.IntEnd.setY(0);
    w16.Start.setY(0);
    w16.IntStart.setY(0);
    // Index 1 is the fixture's wall 2. Wall 16 has to follow it, or the upper joists would have no
    // wall at their right end.
    f.walls.internal.replace(1, w15);
    f.walls.internal.append(w16);
    f.walls.internal.append(uprightWall(12, -90));
    f.walls.internal.append(uprightWall(20, 2000));
    f.walls.internal.last().Start.setY(600);   // a wall under the upper joists only
    // Joists are numbered as they are added. Numbers 1, 2 and 4 miss wall 20, which begins at y
    // 600, and give "4000"; number 3 at y 800 crosses it and gives "2000 2000".
    f.joist(-500, 12, 15);
    f.joist(500, 12, 16);
    f.joist(800, 12, 16);
    f.joist(-800, 12, 15);
    QStringList list, num, left, right, coords;
    EXPECT_EQ(f.spans(&list, &num, &left, &right, &coords), "4000");
    EXPECT_EQ(list, QStringList({"4000", "2000 2000"}));
    EXPECT_EQ(num, QStringList({"1", "3"}));
    EXPECT_EQ(left, QStringList({"12", "12"}));
    // Joists 1 and 4 bear on wall 15 and joist 2 on wall 16, so the shared line "4000" names both,
    // and the line of joist 3 names 16 alone.
    EXPECT_EQ(right, QStringList({"15 16", "16"}));
    EXPECT_EQ(coords.first(), "-45 -500 4045 -500");
}

TEST(TakeoffJoistSpans, NamedEndBlockingShortensTheEndSpan)
{
    SpanFloor f;
    // The first section lists the material names, and the width of each is looked up in a section
    // named after it.
    f.folder.write("ZODURUDIV.IVA", "[Blocking Timber]\r\nLVL 45=\r\n[Blocking Timber LVL 45]\r\nWidth=45\r\n");
    TJoistBoundaryRecord& b = f.area->StartJoistBoundaryRecord[0];
    b.BearingDistance = 90;
    b.ApplyEndBlocking = true;
    b.NewBlockingMaterialSelection = 1;
    b.SpecificBlocingMaterial = "LVL 45";
    f.joist(0);
    const int width = KelvraComp_LumoraTimberSize::GetSpecificBlockingMaterialWidth(mct_Australia, f.folder.path(),
                                                                                   "LVL 45");
    // The width is confirmed before the spans are compared, so that a file which was not read
    // stops the test here and is not taken for a wrong deduction. With it the span is 4000 - 45 =
    // 3955.
    ASSERT_EQ(width, 45);
    EXPECT_EQ(f.spans(), "3955");
    // a removed joist is passed over, an additional one without a hanger too
    f.area->StartAdditionalJoistInfo.append(TAdditionalJoistInfo{1, 1, true, false, 0, 0});
    f.joist(0)->AdditionalJoist = true;
    // Both joists are passed over, so no span is left and the text is empty, not "0".
    EXPECT_EQ(f.spans(), "");
}

TEST(TakeoffJoistSpans, SetoutSentenceNamesTheSupportAndTheSide)
{
    TestFolder folder;
    folder.write("WallType.dta", "[Wall Types]\nIW=1\n[IW]\nInternal Thickness=90\n");
    folder.write("UserWallType.dta", "[Wall Types]\n");
    TTakeoffData job;
    job.CacScale(1.0, 0.0, 0.0);
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    const QString p = folder.path();
    const int wall = walls.AddInternalData({0, -500}, {0, 3000}, job.LastMark, 1, "IW", p, p, p, "R", &job);
    // Selects the wall, so that the two settings that follow go to it. The number 3 is what the
    // sentences later print as W3.
    ASSERT_TRUE(walls.SetInternalLBWall(wall, 1));
    walls.PutInternalWallLoadBearing(true);
    walls.PutInternalPrintWallNumber(3);

    TTakeJoistData& data = job.GetJoistData();
    PJoistData a = data.AddJoistData(1, -1, job.LastMark, nullptr, nullptr);
    data.SetJoistData(a->SearchMark, 1);
    a->Spacing = 450;
    a->JoistAngle = 90;
    a->FirstJoistAtJoistSpacing = true;
    a->FirstJoistAlignment = 1;
    a->JoistSetoutfromElementMark = wall;
    // There is no joist yet, so neither a setout joist nor a side can be found and the method
    // answers with its error sentence.
    EXPECT_EQ(data.DetermineJoistSetoutString(job, 1),
              "An error was found when determining the setout point of the joists.");
    // the joists lie to the right of the wall's face line
    for (int x : {900, 450}) {
        // The setout joist is deliberately the second one added: it is found by its flag and not
        // by its place in the list.
        PJoistPointData j = TTakeJoistData::AddJoistPointData(false, false, false, 1, *a);
        j->StartActualPoint = QPoint(x, 0);
        j->EndActualPoint = QPoint(x, 3000);
        j->SetoutJoist_ = x == 450;
    }
    EXPECT_EQ(data.DetermineJoistSetoutString(job, 1),
              "Setout Joist is located at 450mm from the centre line to the right of W3 to the centre of the "
              "first joist");
    // on the other side, measured from the inside face at an offset
    for (TJoistPointData& j : a->StartJoistPointData) {
        // Mirroring x moves the joists to the other side of the wall, which lies on x 0, and so
        // turns right into left.
        j.StartActualPoint.rx() *= -1;
        j.EndActualPoint.rx() *= -1;
    }
    a->FirstJoistAtJoistSpacing = false;
    a->FirstJoistOffSetDistance = 300;
    a->FirstJoistAlignment = 0;
    // With FirstJoistAtJoistSpacing off, the distance comes from the stored offset of 300,
    // although the joist itself lies 450 from the line. The joist's position only decides the
    // side.
    EXPECT_EQ(data.DetermineJoistSetoutString(job, 1),
              "Setout Joist is located at 300mm from the inside face to the left of W3 to the centre of the "
              "first joist");
    // joists at 0 degrees above the setout line are to the top, below it to the bottom
    a->JoistAngle = 0;
    // Larger y counts as the top, so sign 1 puts both joists on the upper side and -1 mirrors them
    // to the lower.
    for (int sign : {1, -1}) {
        int y = 450;
        for (TJoistPointData& j : a->StartJoistPointData) {
            j.StartActualPoint = QPoint(0, y * sign);
            j.EndActualPoint = QPoint(3000, y * sign);
            y += 450;
        }
        EXPECT_EQ(data.DetermineJoistSetoutString(job, 1).toStdString(),
                  std::string("Setout Joist is located at 300mm from the inside face ") +
                      (sign > 0 ? "to the top" : "to the bottom") + " of W3 to the centre of the first joist");
    }

    // Once floor 1 is no longer a floor plan the wording changes from joists to rafters. Clearing
    // the setout flag on the joists brings out the error sentence again, this time although joists
    // exist.
    job.PutFloorPlan(1, false);
    for (TJoistPointData& j : a->StartJoistPointData)
        j.SetoutJoist_ = false;
    EXPECT_EQ(data.DetermineJoistSetoutString(job, 1),
              "An error was found when determining the setout point of the rafters.");
}

TEST(TakeoffJoistSpans, BlockingRowsStandAtMidSpanOrThirdPointsBetweenTheirLines)
{
    SpanFloor f;
    // ends 7201 apart: wall 2 moved, an internal wall at 3000 gives 3000 and 4201
    f.walls.internal.replace(1, uprightWall(2, 7291, -90));
    f.walls.internal.append(uprightWall(10, 3000));
    // the rows end on two plan lines along the joists
    for (int mark : {14, 15}) {
        TSupportLines w;
        w.SearchMark = mark;
        const int y = mark == 14 ? -1000 : 1000;
        const int inner = mark == 14 ? -910 : 910;
        w.Start = QPoint(-500, y);
        w.End = QPoint(8000, y);
        w.IntStart = QPoint(-500, inner);
        w.IntEnd = QPoint(8000, inner);
        f.walls.internal.append(w);
    }
    for (int y : {-450, 0, 450}) {
        PJoistPointData p = f.joist(y);
        // The end moves to the centre of the shifted wall, halfway between 7201 and 7291.
        p->EndActualPoint.setX(7246);
    }
    f.data.SetJoistData(f.area->SearchMark, 1);
    f.data.PutMidSpanBlockingString_("3 2 -14 -15 0");
    f.data.PutMidSpanBlockingString_("3 2 -14 -15 1");
    f.data.PutMidSpanBlockingString_("3 2 -14 -99 0");
    f.data.PutMidSpanBlockingString_("7 1 -14 -15 0");
    QPoint s, e, s2, e2;
    // Starts as true so that the expected false proves the method sets it.
    bool third = true;
    ASSERT_TRUE(f.data.GetMidSpanBlockingStartAndEndPoints_(mct_Australia, 1, 1, f.folder.path(), f.job, s, e, s2,
                                                            e2, third));
    EXPECT_FALSE(third);
    EXPECT_EQ(s, QPoint(-45 + 5100, -910));   // 3000 + 4201 div 2 from the joist's start
    EXPECT_EQ(e, QPoint(-45 + 5100, 910));
    EXPECT_EQ(s2, s);
    EXPECT_EQ(e2, e);
    ASSERT_TRUE(f.data.GetMidSpanBlockingStartAndEndPoints_(mct_Australia, 2, 1, f.folder.path(), f.job, s, e, s2,
                                                            e2, third));
    EXPECT_TRUE(third);
    // A third of 4201 is 1400 in whole numbers, so the two rows stand at 3000 + 1400 = 4400 and
    // 3000 + 2800 = 5800.
    EXPECT_EQ(s, QPoint(-45 + 4400, -910));
    EXPECT_EQ(s2, QPoint(-45 + 5800, -910));
    EXPECT_EQ(e2, QPoint(-45 + 5800, 910));
    // an end line that is not there leaves the row half clipped
    EXPECT_FALSE(f.data.GetMidSpanBlockingStartAndEndPoints_(mct_Australia, 3, 1, f.folder.path(), f.job, s, e, s2,
                                                             e2, third));
    EXPECT_EQ(s, QPoint(-45 + 5100, -910));
    EXPECT_EQ(e, QPoint(-45 + 5100, 450 + 100));
    // no joist 7, no row 5
    EXPECT_FALSE(f.data.GetMidSpanBlockingStartAndEndPoints_(mct_Australia, 4, 1, f.folder.path(), f.job, s, e, s2,
                                                             e2, third));
    EXPECT_FALSE(f.data.GetMidSpanBlockingStartAndEndPoints_(mct_Australia, 5, 1, f.folder.path(), f.job, s, e, s2,
                                                             e2, third));

    // picking on the screen: the second row of an entry at third points too
    f.job.PutPlanScale(0.1);
    // Turns a plan position at y 0 into screen coordinates and returns the number of the row found
    // there, counted from 1, or -1.
    auto pick = [&](int x) {
        const QPoint p = f.job.ConverttoScreen(QPoint(x, 0), true);
        QPoint ps, pe;
        double dist = 99999.0;
        return f.data.FindClosestMidSpanBlocking(mct_Australia, p.x(), p.y(), f.area->SearchMark, 1,
                                                 f.folder.path(), f.job, ps, pe, dist);
    };
    // Both lines of a third-point row answer with the same row number, 2. At x 2000 the pick falls
    // in the first span, where no row stands.
    EXPECT_EQ(pick(-45 + 4400), 2);
    EXPECT_EQ(pick(-45 + 5800), 2);
    EXPECT_EQ(pick(2000), -1);
}

// A span scope may speed up repeated work but must not change a result. The spans and supports are
// first worked out without one as the reference and then compared under it, including after a
// joist has moved.
TEST(TakeoffJoistSpans, ASpanScopeGivesTheSpansAndSupportsOfTheWorkOverEverySize)
{
    // the joists' spans and their supports worked out afresh, then under a
    // scope for each size in turn and a second time over
    SpanFloor f;
    f.walls.internal.append(uprightWall(20, 2000));
    f.walls.internal.last().Start.setY(600);   // a wall under the upper joist only
    f.walls.internal.append(uprightWall(21, 3500));
    f.joist(-500);
    f.joist(800);
    const QList<std::pair<const char*, const char*>> sizes = {{"240", "45"}, {"90", "35"}, {"300", "90"}};
    const auto supports = [&f] {
        QStringList s;
        for (const TJoistPointData& j : f.area->StartJoistPointData)
            s << j.SupportingMemberSearchMarks;
        return s;
    };
    // Passing a joist as the last argument gives the spans of that joist alone, in contrast to
    // spans(), which passes null for the whole area.
    const auto perJoist = [&f] {
        QStringList s;
        for (TJoistPointData& j : f.area->StartJoistPointData)
            s << f.data.GetJoistSpans(mct_Australia, f.job, nullptr, nullptr, nullptr, nullptr, nullptr, 1,
                                      f.folder.path(), f.folder.path(), true, 0.0, false, false, false, &j);
        return s;
    };
    QList<QStringList> fresh;
    QList<QStringList> freshSupports;
    for (const auto& [depth, width] : sizes) {
        f.area->Depth = depth;
        f.area->Width = width;
        // The false text must be overwritten by the calculation. Without it, supports left over
        // from an earlier size would hide a run that fails to write them.
        for (TJoistPointData& j : f.area->StartJoistPointData)
            j.SupportingMemberSearchMarks = "stale";
        // An entry holds the spans of joist 1, joist 2 and then the area, so the indices below are
        // size first and joist second.
        fresh << (perJoist() << f.spans());
        freshSupports << supports();
    }
    // the joists are cut at wall 21, the upper one at wall 20 too; the
    // short end span is merged by the deepest size only
    EXPECT_EQ(fresh.at(0).at(0), "3500 500");
    EXPECT_EQ(fresh.at(0).at(1), "2000 1500 500");
    EXPECT_EQ(fresh.at(2).at(0), "4000");
    {
        // The scope lasts as long as this object, up to the closing brace. It needs a name, since
        // an unnamed one would end with its own statement.
        const TTakeJoistData::SpanScope scope;
        // The second round asks for each size again after the others have been worked out, so a
        // result kept for one size must not be handed out for another.
        for (int round = 0; round < 2; ++round)
            for (qsizetype i = 0; i < sizes.size(); ++i) {
                SCOPED_TRACE(sizes.at(i).first);
                f.area->Depth = sizes.at(i).first;
                f.area->Width = sizes.at(i).second;
                for (TJoistPointData& j : f.area->StartJoistPointData)
                    j.SupportingMemberSearchMarks = "stale";
                EXPECT_EQ(perJoist() << f.spans(), fresh.at(i));
                EXPECT_EQ(supports(), freshSupports.at(i));
            }
        // a joist moved under the scope is worked out where it now lies
        f.area->Depth = "240";
        f.area->Width = "45";
        // At y 700 the first joist now crosses wall 20, which begins at 600, so its spans gain the
        // cut at 2000.
        f.area->StartJoistPointData.front().StartActualPoint.setY(700);
        f.area->StartJoistPointData.front().EndActualPoint.setY(700);
        EXPECT_EQ(perJoist().first(), "2000 1500 500");
    }
    // a plan changed after the scope is seen by the next one
    f.walls.internal.removeAt(2);
    const TTakeJoistData::SpanScope next;
    EXPECT_EQ(perJoist().first(), "3500 500");
}
