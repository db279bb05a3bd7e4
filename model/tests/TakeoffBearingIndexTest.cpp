#include "core/maths/KelvraCompMath.h"
#include "model/member/TDesignData.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TakeoffUtilities::ElementBoxIndex;
using TakeoffUtilities::FindClosestElementToPoint;

// A beam or lintel of floor 1 from s to e, its inner skin `skin` off it
// (in Y for a level one, in X for an upright one).
PElementData addElement(TTakeoffData& job, bool beam, int mark, const QPoint& s, const QPoint& e, int skin = 0)
{
    TTakeoffElementData& elements = job.GetElementData();
    TElementList& list = beam ? *elements.GetFloorBeamstartPtr(1) : *elements.GetLintelsstartPtr(1);
    PElementData p = elements.AddElementPtr(list, nullptr, mark, job.LastMark, false, 1);
    p->EnteredStartPoint = p->StartActualCo_ord = s;
    p->EnteredEndPoint = p->EndActualCo_ord = e;
    const QPoint off = s.y() == e.y() ? QPoint(0, skin) : QPoint(skin, 0);
    p->StartIntActual = s + off;
    p->EndIntActual = e + off;
    return p;
}

struct Query {
    const char* what;
    int currMark;
    QPoint end;
    QPoint other;
    bool ignoreGreater;
    int expected;
};

int search(const TTakeoffData& job, const Query& q)
{
    return FindClosestElementToPoint(job, 1, q.currMark, q.end, q.other,
                                     KelvraCompMath::GetLineAngle(q.other, q.end, true), q.ignoreGreater, true);
}

class BearingIndex : public ::testing::Test {
protected:
    TTakeoffData job;
    void SetUp() override
    {
        job.PutNumberOfFloors_(1);
        // two upright beams the same distance either side of x 4000 and a
        // lintel on x 4000 itself; two level beams crossing y 0 at x 8000
        // the same distance off (a tie the first in the lists wins)
        addElement(job, true, 1, QPoint(3900, -2000), QPoint(3900, 2000));
        addElement(job, true, 2, QPoint(4100, -2000), QPoint(4100, 2000));
        addElement(job, false, 3, QPoint(6000, -2000), QPoint(6000, 2000));
        addElement(job, true, 4, QPoint(7900, -1000), QPoint(7900, 1000));
        addElement(job, false, 5, QPoint(8100, -1000), QPoint(8100, 1000));
        addElement(job, true, 6, QPoint(20000, -1000), QPoint(20000, 1000));
    }
};

TEST_F(BearingIndex, FindsWhatTheSearchOverTheListsFindsTiesIncluded)
{
    const QList<Query> rows = {
        // 4000 mm member: limit 500; the beams 1 (at 100, before) and 2 (at
        // 100, after) tie: the first listed stays
        {"a tie of two beams keeps the first", 10, QPoint(4000, 0), QPoint(0, 0), true, 1},
        {"the member's own beam is passed over: the other of the tie", 1, QPoint(4000, 0), QPoint(0, 0), false, 2},
        {"its own beam passed over again", 1, QPoint(3900, 0), QPoint(-100, 0), false, 2},
        {"a lintel made later is ignored when asked", 2, QPoint(6050, 0), QPoint(2050, 0), true, -1},
        {"and found when not", 2, QPoint(6050, 0), QPoint(2050, 0), false, 3},
        {"a lintel right at the end", 10, QPoint(6000, 0), QPoint(2000, 0), true, 3},
        {"a beam and a lintel tie: the beam list comes first", 10, QPoint(8000, 0), QPoint(4000, 0), true, 4},
        {"nothing within an eighth of the length", 10, QPoint(12000, 0), QPoint(8000, 0), true, -1},
        {"a long member reaches far", 10, QPoint(19900, 0), QPoint(-60000, 0), true, 6},
        {"a member ending past the last beam", 10, QPoint(31000, 0), QPoint(25000, 0), true, -1},
    };
    for (const Query& row : rows) {
        const int full = search(job, row);
        EXPECT_EQ(full, row.expected) << row.what;
        const ElementBoxIndex index(job, 1);
        EXPECT_EQ(search(job, row), full) << row.what;
    }
}

TEST_F(BearingIndex, AnElementMovedAndUpdatedIsFoundWhereItNowLies)
{
    const Query q{"", 10, QPoint(4000, 0), QPoint(0, 0), true, 0};
    ElementBoxIndex index(job, 1);
    EXPECT_EQ(search(job, q), 1);
    // beam 2 moves onto the end: square to the member, nearer than beam 1
    TElemenData& second = *std::next(job.GetElementData().GetFloorBeamstartPtr(1)->begin());
    ASSERT_EQ(second.SearchMark, 2);
    second.StartActualCo_ord = QPoint(4000, -2000);
    second.EndActualCo_ord = QPoint(4000, 2000);
    second.StartIntActual = QPoint(4045, -2000);
    second.EndIntActual = QPoint(4045, 2000);
    index.Update(second);
    EXPECT_EQ(search(job, q), 2);
    // beam 6 moves far beyond the reach of a member ending on it before
    TElemenData& sixth = job.GetElementData().GetFloorBeamstartPtr(1)->back();
    const Query far{"", 10, QPoint(19900, 0), QPoint(-60000, 0), true, 0};
    EXPECT_EQ(search(job, far), 6);
    sixth.StartActualCo_ord = sixth.StartIntActual = QPoint(90000, 90000);
    sixth.EndActualCo_ord = sixth.EndIntActual = QPoint(95000, 90000);
    index.Update(sixth);
    EXPECT_EQ(search(job, far), -1);
    // an element added under the index is not missed
    addElement(job, false, 7, QPoint(19000, -500), QPoint(19000, 500));
    EXPECT_EQ(search(job, far), 7);
}

TEST_F(BearingIndex, ARandomPlanOfBeamsOnAGridFindsTheSameBearings)
{
    // beams on a 100 mm grid, so many members end at equal distances
    QRandomGenerator random(90);
    const auto at = [&random](int n) { return int(random.bounded(n)) * 100; };
    for (int m = 10; m < 200; ++m) {
        const QPoint s(at(100), at(100));
        const bool level = random.bounded(2) == 0;
        const QPoint e = level ? s + QPoint(300 + at(40), 0) : s + QPoint(0, 300 + at(40));
        addElement(job, random.bounded(3) != 0, m, s, e, 45 + at(2));
    }
    QList<Query> queries;
    int found = 0;
    for (int i = 0; i < 2000; ++i) {
        const QPoint end(at(100), at(100));
        const QPoint other = random.bounded(2) == 0 ? end - QPoint(400 + at(60), 0) : end - QPoint(0, 400 + at(60));
        queries.append({"", int(random.bounded(220)), end, other, random.bounded(2) == 0, 0});
    }
    QList<int> full;
    for (const Query& q : queries) {
        full.append(search(job, q));
        found += full.back() >= 0 ? 1 : 0;
    }
    // the table holds enough found bearings to mean something
    EXPECT_GT(found, 200);
    const ElementBoxIndex index(job, 1);
    for (qsizetype i = 0; i < queries.size(); ++i)
        EXPECT_EQ(search(job, queries.at(i)), full.at(i)) << "query " << i;
}

TEST(JobFilesScope, TheDesignFileMadeAfterAnOpeningIsReadByTheNextOpening)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u'/';
    const auto timberOf = [&](const QString& mark) {
        QString timber, depth, width, grade, glulam;
        int numberOf = 0, treatment = 0, category = 0, cantilevers = 0;
        bool losp = false, reinforced = false, stiffeners = false, steel = false;
        const bool found = TakeoffUtilities::GetTimberFromDesignDataFile(
            mct_Australia, mark, path, QStringLiteral("JOB"), path, timber, depth, width, grade, glulam, numberOf,
            treatment, category, losp, reinforced, stiffeners, steel, cantilevers);
        return found ? timber + u' ' + depth + u'x' + width : QString();
    };
    {
        const TakeoffUtilities::JobFilesScope opening;
        EXPECT_EQ(timberOf(QStringLiteral("B1")), QString());
        EXPECT_EQ(timberOf(QStringLiteral("B1")), QString());
    }
    TDesignData design;
    design.InitDesignRecord();
    design.PutMark(QStringLiteral("B1"));
    design.PutTimber(QStringLiteral("Radiata Pine"));
    design.PutDepth(240);
    design.PutWidth(45);
    ASSERT_TRUE(design.SaveMark(path, QStringLiteral("JOB"), path));
    {
        const TakeoffUtilities::JobFilesScope opening;
        EXPECT_EQ(timberOf(QStringLiteral("B1")), QStringLiteral("Radiata Pine 240x45"));
        EXPECT_EQ(timberOf(QStringLiteral("B2")), QString());
    }
    // and the file removed is seen missing again
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("JOB.NVNR"))));
    const TakeoffUtilities::JobFilesScope opening;
    EXPECT_EQ(timberOf(QStringLiteral("B1")), QString());
}

} // namespace
