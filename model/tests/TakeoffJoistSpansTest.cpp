#include "model/takeoff/TakeoffJoistDataClass.h"

#include <gtest/gtest.h>

TEST(TakeoffJoistSpans, ShortSpansMergeIntoANeighbour)
{
    struct Case {
        QList<int> spans;
        int depth;
        QList<int> expected;
    };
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
        SCOPED_TRACE(testing::PrintToString(c.spans));
        EXPECT_EQ(TTakeJoistData::MergeShortSpans(c.spans, c.depth), c.expected);
    }
}

TEST(TakeoffJoistSpans, EndBlockingShortensTheEndSpansKeepingTheirSign)
{
    EXPECT_EQ(TTakeJoistData::ApplyEndBlockingWidths({-450, 3000}, 45, 0), QList<int>({-405, 3000}));
    EXPECT_EQ(TTakeJoistData::ApplyEndBlockingWidths({3000, 2000}, 45, 35), QList<int>({2955, 1965}));
    EXPECT_EQ(TTakeJoistData::ApplyEndBlockingWidths({3000}, 45, 35), QList<int>({2920}));
}

TEST(TakeoffJoistSpans, CollatedListsHoldEachSpanTextOnceWithItsSupports)
{
    const QList<TTakeJoistData::JoistSpanEntry> entries = {
        {1, "4200", 12, 15, "0 0 0 4200"},
        {2, "4200", 12, 16, "450 0 450 4200"},
        {3, "3000 1200", 12, 15, "900 0 900 4200"},
        {4, "4200", 14, 16, "1350 0 1350 4200"},
    };
    QStringList list, num, left, right, coords;
    TTakeJoistData::CollateJoistSpans(entries, list, num, &left, &right, &coords);
    EXPECT_EQ(list, QStringList({"4200", "3000 1200"}));
    EXPECT_EQ(num, QStringList({"1", "3"}));
    EXPECT_EQ(left, QStringList({"12 14", "12"}));
    EXPECT_EQ(right, QStringList({"15 16", "15"}));
    EXPECT_EQ(coords, QStringList({"0 0 0 4200", "900 0 900 4200"}));

    QStringList only, onlyNum;
    TTakeJoistData::CollateJoistSpans(entries, only, onlyNum, nullptr, nullptr, nullptr);
    EXPECT_EQ(only, list);
}

TEST(TakeoffJoistSpans, BlockingRowsAreAddedAndDeleted)
{
    struct Case {
        const char* rows;
        int remove;
        const char* expected;
    };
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
        data.SetJoistData(data.AddJoistData(1, -1, last, nullptr, nullptr)->SearchMark, 1);
        data.GetJoistDataPtr()->MidSpanBlockingString = c.rows;
        data.DeleteMidSpanBlockingString(c.remove);
        EXPECT_EQ(data.GetJoistDataPtr()->MidSpanBlockingString, c.expected);
    }
    TTakeJoistData data;
    qint32 last = 0;
    data.SetJoistData(data.AddJoistData(1, -1, last, nullptr, nullptr)->SearchMark, 1);
    data.PutMidSpanBlockingString_("3 2 -14 -15 0");
    data.PutMidSpanBlockingString_("3 1 2 4 1");
    EXPECT_EQ(data.GetJoistDataPtr()->MidSpanBlockingString, "3 2 -14 -15 0,3 1 2 4 1,");
}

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
    EXPECT_EQ(data.FindClosestJoist(196, 250, a->SearchMark, 1, s, e, dist), 2);
    EXPECT_EQ(s, QPoint(200, 0));
    EXPECT_EQ(data.FindClosestJoist(104, 250, a->SearchMark, 1, s, e, dist), 1);
    EXPECT_EQ(data.FindClosestJoist(300, 250, a->SearchMark, 1, s, e, dist), -1);   // an additional joist
    EXPECT_EQ(data.FindClosestJoist(150, 250, a->SearchMark, 1, s, e, dist), -1);
    EXPECT_EQ(data.FindClosestJoist(196, 250, a->SearchMark + 1, 1, s, e, dist), -1);
}

TEST(TakeoffJoistSpans, CornersMarksAndExtentsOfAnArea)
{
    TTakeJoistData data;
    qint32 last = 0;
    int X = 0, Y = 0, MinX = 0, MinY = 0;
    data.SetJoistData(data.AddJoistData(1, -1, last, nullptr, nullptr)->SearchMark, 1);
    data.GetJoistExtents(X, Y, MinX, MinY);
    EXPECT_EQ(MinX, 9999999);
    EXPECT_EQ(MinY, 9999999);
    EXPECT_EQ(X, -9999999 - 9999999);
    EXPECT_EQ(Y, -9999999 - 9999999);

    const QStringList rectangle{"1 -100 50 4000 50 0", "2 4000 50 4000 3000 0", "3 4000 3000 -100 3000 0",
                                "4 -100 3000 -100 50 0"};
    data.AddJoistArea(1, &rectangle, last, nullptr, false, nullptr);
    data.GetJoistDataPtr()->Mark = "J2";
    data.GetJoistDataPtr()->StartJoistBoundaryRecord[1].ElementParallel = true;
    TTakeJoistData::AddInternalSupportRecord(nullptr, *data.GetJoistDataPtr())->SearchMark = 9;
    QStringList corners;
    data.GetJoistBoundaries(corners);
    EXPECT_EQ(corners, QStringList({"-100 50", "4000 50", "4000 3000", "-100 3000", "-100 50"}));
    QStringList marks;
    data.GetJoistBearingList(marks);
    EXPECT_EQ(marks, QStringList({"1", "2", "3", "4", "9"}));
    data.GetJoistInternalElements(marks);
    EXPECT_EQ(marks, QStringList({"9"}));
    EXPECT_TRUE(data.IsLinePartOfBoundary(3));
    EXPECT_FALSE(data.IsLinePartOfBoundary(9));
    EXPECT_TRUE(data.GetElementParallel(2));
    EXPECT_FALSE(data.GetElementParallel(3));
    data.GetJoistExtents(X, Y, MinX, MinY);
    EXPECT_EQ(QList<int>({X, Y, MinX, MinY}), QList<int>({4100, 2950, -100, 50}));

    const QStringList other{"3 0 0 10 0 0"};
    data.AddJoistArea(1, &other, last, nullptr, false, nullptr);
    data.GetJoistDataPtr()->Mark = "J3";
    EXPECT_EQ(data.ElementPartOfJoistBoundary(3, 1), "J2,J3");
    EXPECT_EQ(data.ElementPartOfJoistBoundary(2, 1), "J2");
    EXPECT_EQ(data.ElementPartOfJoistBoundary(7, 1), "");
    EXPECT_EQ(data.GetJoistDataPtr(), nullptr);
}
