#include "model/takeoff/TTakeoffData.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// A plan of 1000 x 1000 mm shown at one unit per millimetre with a margin
// of 10: plan (x, y) is screen (x + 10, 1010 - y). The pick square of the
// post and toilet searches is 10.
class PlanSearch : public ::testing::Test {
protected:
    TTakeoffData job;

    void SetUp() override
    {
        job.PutNumberOfFloors_(2);
        job.PutExtentXY_(1000, 1000, 0, 0);
        job.CacScale(1020.0, 1020.0, 10.0);
    }
    static QPoint scr(int x, int y) { return QPoint(x + 10, 1010 - y); }
    static QPoint act(int sx, int sy) { return QPoint(sx - 10, 1010 - sy); }
    void screens(int floors = 2)
    {
        for (int f = 1; f <= floors; ++f)
            job.CalcScreenCoordinate_(mct_Australia, 0, 0, f, QString());
    }
    // An internal wall with its skin 70 along +X (upright) or +Y.
    int wall(QPoint s, QPoint e, int floor = 1)
    {
        TTakeoffWallData& w = job.GetTakeoffWallData();
        TWallData* p = w.AddWallPtr(*w.InternalList(floor), -1, -1, job.LastMark, false);
        const QPoint skin = s.x() == e.x() ? QPoint(70, 0) : QPoint(0, 70);
        p->StartActualCo_ord = s;
        p->EndActualCo_ord = e;
        p->StartIntActual = s + skin;
        p->EndIntActual = e + skin;
        return p->SearchMark;
    }
    int post(QPoint a, int floor = 1) { return job.AddPostsData(a, "P1", -1, floor, "90x90", "", 90, 90); }
    int service(const QStringList& points, int floor = 1, int width = 100)
    {
        TServiceData* s = job.AddServiceDataPtr(floor, -1);
        s->ActualCo_ord_CL = points;
        s->ServiceWidth = width;
        return s->SearchMark;
    }
    QPoint snap(QPoint click, int alt = 0, QStringList* list = nullptr)
    {
        QPoint a(-1, -1), s;
        found = job.SearchForPoint(click.x(), click.y(), 1, alt, true, true, a, s, list);
        return a;
    }
    bool found = false;
};

TEST_F(PlanSearch, ScreenPointsSubtractXAndAddYOffsets)
{
    const int p = post({100, 200});
    job.AddToiletsData({300, 400}, -1, 1);
    job.AddGirderTruss({0, 500}, {1000, 500}, 1, "GT1");
    service({"0 0", "1000 0"});
    const QStringList chain{"0 600", "500 600", "900 600"};
    job.AddDimensionLineData({0, 600}, {900, 600}, {0, 650}, -1, 1, THorizontial, &chain);
    const int upper = wall({0, 0}, {0, 600}, 2);
    job.CalcScreenCoordinate_(mct_Australia, 30, 40, 1, QString());

    const QPoint shift(-30, 40);
    ASSERT_TRUE(job.SetPosts(p, 1));
    QPoint got;
    job.GetPostsScreen(got);
    EXPECT_EQ(got, scr(100, 200) + shift);
    ASSERT_TRUE(job.SetToiletsToStart(1));
    job.GetToiletsScreen(got);
    EXPECT_EQ(got, scr(300, 400) + shift);
    ASSERT_TRUE(job.SetGirderTrussdataToStart(1));
    EXPECT_EQ(job.GetGirderTrussScreenEndPoint(), scr(1000, 500) + shift);
    ASSERT_TRUE(job.SetDimensionLineToStart(1));
    EXPECT_EQ(job.GetDimensionLineTextLineScreen(), scr(0, 650) + shift);
    EXPECT_EQ(*job.GetDimensionLinePointsScreen(), QStringList({"-20 450", "480 450", "880 450"}));

    // The centre line is rebuilt point by point, the outlines 50 either
    // side of it in both systems.
    ASSERT_TRUE(job.SetServicedataToStart(1));
    EXPECT_EQ(*job.GetServiceScreenCo_Ord(), QStringList({"-20 1050", "980 1050"}));
    QStringList ys;
    for (const QStringList* l : {job.GetServiceScreenLeft(), job.GetServiceScreenRight(),
                                 job.GetServiceActualCo_ord_Left(), job.GetServiceActualCo_ord_Right()})
        for (const QString& p : *l)
            ys.append(p.section(' ', 1));
    ys.sort();
    EXPECT_EQ(ys, QStringList({"-50", "-50", "1000", "1000", "1100", "1100", "50", "50"}));

    // The walls of the floor above are shown over the current floor.
    const TWallData& w = job.GetTakeoffWallData().InternalList(2)->first();
    EXPECT_EQ(w.SearchMark, upper);
    EXPECT_EQ(w.EndScreenCo_ord, scr(0, 600) + shift);
    // On the top floor only its own walls move.
    job.CalcScreenCoordinate_(mct_Australia, 0, 0, 2, QString());
    EXPECT_EQ(w.EndScreenCo_ord, scr(0, 600));
}

TEST_F(PlanSearch, SnapKeepsTheFirstOfEqualDistancesAndTheNearerOtherwise)
{
    wall({0, 0}, {0, 600});   // end at screen (10, 1010)
    post({30, 10});           // screen (40, 1000)
    screens();
    struct Case {
        QPoint click;
        QPoint expect;
    };
    const Case cases[] = {
        {{25, 1005}, {0, 0}},    // 15.8 each: the wall end, met first
        {{26, 1005}, {30, 10}},  // the post is nearer
        {{24, 1005}, {0, 0}},
        {{30, 1010}, {30, 10}},  // the wall end at the edge of the square, the post nearer
    };
    for (const Case& c : cases) {
        EXPECT_EQ(snap(c.click), c.expect) << c.click.x();
        EXPECT_TRUE(found);
    }
    snap({200, 500});
    EXPECT_FALSE(found);
}

TEST_F(PlanSearch, ServicePointOfTheCurrentFloorIsTakenAtOnce)
{
    wall({0, 0}, {0, 600});
    service({"0 15", "400 15"});   // first point at screen (10, 995)
    service({"0 15", "400 15"}, 2);
    screens();
    // The wall end is 2 away, the service point 13: on the current floor
    // the service point is taken all the same.
    EXPECT_EQ(snap({10, 1008}, 2), QPoint(0, 15));
    EXPECT_TRUE(found);

    // With the current floor's service emptied (and skipped), the second
    // floor's point must be nearer than the wall end to be taken.
    ASSERT_TRUE(job.SetServicedataToStart(1));
    job.GetServiceActualCo_Ord_CL()->clear();
    screens();
    EXPECT_EQ(snap({10, 1008}, 2), QPoint(0, 0));
    EXPECT_EQ(snap({10, 990}, 2), QPoint(0, 15));
}

TEST_F(PlanSearch, ListHoldsEachPostOnceOverBothFloors)
{
    const int p1 = post({100, 100});
    post({100, 100}, 2);
    const int t = job.AddToiletsData({100, 100}, -1, 1);
    wall({300, 0}, {300, 600});
    screens();
    QStringList list;
    snap(scr(100, 100) + QPoint(3, 0), 2, &list);
    EXPECT_TRUE(found);
    EXPECT_EQ(list, QStringList({QString("Post,%1,100,100,110,910").arg(p1),
                                 QString("Toilet,%1,100,100,110,910").arg(t)}));

    list.clear();
    snap({600, 400}, 2, &list);
    EXPECT_FALSE(found);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(PlanSearch, LinePickPrefersAWallToANearerConstructionLine)
{
    job.GetConstructData().AddConstructData({0, 100}, {1000, 100}, job.LastMark, 1, &job);   // screen y 910
    const int c = job.LastMark;
    screens();
    QPoint s1, e1, s2, e2;
    int mark = -1;
    bool skin = true;
    double dist = 0;
    ASSERT_TRUE(job.SearchForLine(510, 909, 1, 0, s1, e1, s2, e2, mark, skin, dist));
    EXPECT_EQ(mark, c);
    EXPECT_EQ(s1, scr(0, 100));
    EXPECT_EQ(e2, scr(1000, 100));
    EXPECT_FALSE(skin);

    const int w = wall({0, 105}, {1000, 105});   // screen y 905, skin 835
    screens();
    ASSERT_TRUE(job.SearchForLine(510, 909, 1, 0, s1, e1, s2, e2, mark, skin, dist));
    EXPECT_EQ(mark, w);
    EXPECT_LT(dist, 10.0);
    EXPECT_FALSE(job.SearchForLine(510, 600, 1, 0, s1, e1, s2, e2, mark, skin, dist));
}

TEST(PlanObjectPick, WeighsPostLineAndToilet)
{
    struct Case {
        const char* name;
        QPoint click;
        QPoint postScreen;   // (0, 0): none
        QPoint toiletScreen;
        char expect;   // 'p' post, 't' toilet, 'l' line, '-' nothing
    };
    // The girder truss runs along screen y 510 from x 10 to 1010; a hit
    // 56.6 % along it and d across is sqrt(0.566^2 + d^2) away.
    const Case cases[] = {
        {"post 4.47 beats line 8.02", {576, 518}, {580, 520}, {}, 'p'},
        {"line 1.15 beats post 4.47", {576, 511}, {580, 513}, {}, 'l'},
        {"equal truncations go to the post before the line", {576, 514}, {580, 516}, {}, 'p'},
        {"toilet 2.83 beats post 4.47", {100, 100}, {104, 102}, {98, 98}, 't'},
        {"equal truncations go to the post before the toilet", {100, 100}, {104, 102}, {97, 97}, 'p'},
        {"line alone", {300, 505}, {}, {}, 'l'},
        {"a post on the edge of the square is not met", {100, 100}, {110, 100}, {}, '-'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTakeoffData job;
        job.PutExtentXY_(1000, 1000, 0, 0);
        job.CacScale(1020.0, 1020.0, 10.0);
        const auto act = [](QPoint s) { return QPoint(s.x() - 10, 1010 - s.y()); };
        const int truss = job.AddGirderTruss({0, 500}, {1000, 500}, 1, "GT1");
        const int post = c.postScreen.isNull() ? -2 : job.AddPostsData(act(c.postScreen), "P1", -1, 1, "", "", 90, 90);
        const int toilet = c.toiletScreen.isNull() ? -2 : job.AddToiletsData(act(c.toiletScreen), -1, 1);
        job.CalcScreenCoordinate_(mct_Australia, 0, 0, 1, QString());
        int mark = 0;
        const bool hit = job.SearchForLineMatch(c.click.x(), c.click.y(), 1, mark);
        const int expect = c.expect == 'p' ? post : c.expect == 't' ? toilet : c.expect == 'l' ? truss : -1;
        EXPECT_EQ(mark, expect);
        EXPECT_EQ(hit, c.expect != '-');
    }
}

TEST_F(PlanSearch, ObjectPickFallsBackToTheFirstServiceMet)
{
    const int far = service({"0 300", "1000 300"});   // screen y 710
    const int near = service({"0 306", "1000 306"});  // screen y 704
    service({"500 300"});
    screens();
    int mark = 0;
    EXPECT_TRUE(job.SearchForLineMatch(500, 705, 1, mark));
    EXPECT_EQ(mark, far);
    EXPECT_TRUE(job.SearchForServiceData(500, 697, 1, mark));
    EXPECT_EQ(mark, near);
    EXPECT_FALSE(job.SearchForLineMatch(500, 300, 1, mark));
    EXPECT_EQ(mark, -1);
}

} // namespace
