/*
 * Checks how the job adds sub-floor boundary segments and internal bearers, and how a lone segment
 * is placed on the plan view. The fixture makes floor 1 a sub-floor plan and fills the client
 * header with defaults; segments then pass from the job into its TSubFloorDataClass, whose
 * current-record pointers the tests read back. The drawing test needs its steps in order: extents
 * first, then the scale, then the screen offsets and points.
 */
#include "model/takeoff/TTakeoffData.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/takeoff/TSubFloorDataClass.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A job whose floor 1 is a sub-floor plan, its marks counted from 40.
struct SubFloorJob {
    TTakeoffData job;
    TLumoraClientdata header;
    ScriptedPrompts prompts;
    // The pier spacing of 1500 and the true flags for piers and bearer differ from a new segment's
    // 1800 and false, so the tests can tell which of the two sets was applied.
    SubFloorJob()
    {
        job.PutSubFloorPlan(1, true);
        job.LastMark = 40;
        TDefaultSubFloorData& d = *header.GetDefaultSubFloorData();
        d.DefaultExternalModel = QStringLiteral("EXT-9");
        d.DefaultExternalPierSpacing = 1500;
        d.DefaultExternalUseIGPier = true;
        d.DefaultExternalIGWallSystem = true;
        d.DefaultExternalPlaceBearerAlongBoundary = true;
    }
    // Returns what the job reports: true when the new segment closes the outline. The header goes
    // along in both cases; DefaultData alone decides whether its defaults are used.
    bool add(const QPoint& Start, const QPoint& End, bool DefaultData)
    {
        return job.AddSubFloorExternalData(mct_Australia, Start, End, 1, 0, false, QStringLiteral("BV"), QString(),
                                           QString(), QString(), DefaultData, &header);
    }
    // Moves the list's cursor to the last segment of floor 1 before reading the current pointer,
    // so a call changes the current record.
    const TSubExternalBoundary* last()
    {
        TSubFloorDataClass& data = job.GetSubFloorData();
        int lastMark = -1;
        data.SetSubExternalBoundaryLastInList(-1, 1, lastMark);
        return data.GetSubExternalBoundaryPtr();
    }
};

} // namespace

TEST(TTakeoffDataSubFloor, OutlineSegmentsTakeTheJobsMarksAndTellWhenTheOutlineCloses)
{
    SubFloorJob j;
    const QPoint corners[] = {{0, 0}, {8000, 0}, {8000, 5000}, {0, 5000}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The modulo takes corner 3 back to corner 0, which makes i == 3 the closing segment.
        EXPECT_EQ(j.add(corners[i], corners[(i + 1) % 4], true), i == 3) << "only the segment back to 0,0 closes";
        // The mark is counted up before use: from 40 the first segment gets 41 and the fourth 44.
        EXPECT_EQ(j.job.LastMark, 41 + i);
        const TSubExternalBoundary* s = j.last();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->SearchMark, 41 + i);
        EXPECT_EQ(s->ActualStartPoint, corners[i]);
        EXPECT_EQ(s->ActualEndPoint, corners[(i + 1) % 4]);
        EXPECT_EQ(s->WallType, "BV");
        // the job header's defaults for an external segment
        EXPECT_EQ(s->ModelMark, "EXT-9");
        EXPECT_EQ(s->MaxPierSpacing, 1500);
        EXPECT_TRUE(s->UseIGPiers);
        EXPECT_TRUE(s->IGWallBeam);
        EXPECT_TRUE(s->PlaceBearerAlongBoundary);
    }
    EXPECT_TRUE(j.job.GetSubFloorData().SubExternalBoundaryCloses(1));
}

TEST(TTakeoffDataSubFloor, WithoutDefaultDataASegmentKeepsItsCreationValues)
{
    SubFloorJob j;
    EXPECT_FALSE(j.add({0, 0}, {3000, 0}, false));
    const TSubExternalBoundary* s = j.last();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->MaxPierSpacing, 1800);
    EXPECT_TRUE(s->ModelMark.isEmpty());
    EXPECT_FALSE(s->UseIGPiers);
    EXPECT_FALSE(s->PlaceBearerAlongBoundary);
}

TEST(TTakeoffDataSubFloor, ANewInternalBearerIsMarkedAndMadeCurrent)
{
    SubFloorJob j;
    int first = -1, second = -1;
    ASSERT_TRUE(j.job.AddSubFloorInternalBearerData({1000, 0}, {1000, 5000}, 1, 6000, true, first));
    ASSERT_TRUE(j.job.AddSubFloorInternalBearerData({4000, 0}, {4000, 5000}, 1, 6000, true, second));
    EXPECT_EQ(first, 41);
    EXPECT_EQ(second, 42);
    EXPECT_EQ(j.job.LastMark, 42);
    // No Set call comes before this, so adding alone must have moved the cursor.
    const PInternalBearerRecord current = j.job.GetSubFloorData().GetInternalBearerRecordPtr();
    ASSERT_NE(current, nullptr) << "the new bearer is the current record";
    EXPECT_EQ(current->SearchMark, second);
    EXPECT_EQ(current->StartControlPoint, QPoint(4000, 0));
    EXPECT_EQ(current->EndControlPoint, QPoint(4000, 5000));

    // a floor the job does not have: nothing made, the mark left alone
    int none = -7;
    EXPECT_FALSE(j.job.AddSubFloorInternalBearerData({0, 0}, {1, 1}, 9, 0, false, none));
    EXPECT_EQ(none, -7);
    EXPECT_EQ(j.job.LastMark, 42);
}

// The plan view's extents after the first segment of an outline: the
// extents of the job, the scale fitted into a 898 x 616 view with its
// 25 pixel margin and the screen points of the floor, as Zoom Extents
// takes them. A lone segment is not laid out; it was drawn at 0,0 as a dot.
TEST(TTakeoffDataSubFloor, ALoneFirstSegmentIsDrawnWhereItRunsAtTheViewsScale)
{
    struct Case {
        const char* name;
        QPoint start, end;
    };
    // With 848 x 566 usable pixels the scales are 848 / 8000 = 0.106, 566 / 7000 = 0.0809 and, for
    // the slanting one, the smaller of 848 / 10000 and 566 / 6000, which is 0.0848.
    const Case cases[] = {
        {"along X from 0,0", {0, 0}, {8000, 0}},
        {"along Y away from 0,0", {3000, 2000}, {3000, 9000}},
        {"slanting across 0,0", {-4000, 1500}, {6000, 7500}},
    };
    const int width = 898, height = 616, margin = 25;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubFloorJob j;
        EXPECT_FALSE(j.add(c.start, c.end, true)) << "the first segment closes nothing";
        // CacScale works on the extents found here, and the offsets below need its scale, so the
        // order is fixed.
        j.job.RecalcExtents_(0, true);
        EXPECT_EQ(j.job.GetMinX(), std::min(c.start.x(), c.end.x()));
        EXPECT_EQ(j.job.GetMinY(), std::min(c.start.y(), c.end.y()));
        EXPECT_EQ(j.job.GetExtentX(), std::max(c.start.x(), c.end.x()));
        EXPECT_EQ(j.job.GetExtentY(), std::max(c.start.y(), c.end.y()));
        j.job.CacScale(height, width, margin);
        // the fit: the smaller of the two axes' pixels per millimetre, a
        // plan of no size along an axis counting as 1 mm there
        const double dx = std::max(1, std::abs(c.end.x() - c.start.x()));
        const double dy = std::max(1, std::abs(c.end.y() - c.start.y()));
        const double scale = std::min((width - 2.0 * margin) / dx, (height - 2.0 * margin) / dy);
        EXPECT_NEAR(j.job.GetPlanScale(), scale, 1e-9);
        // The scaled minimums are taken off again when drawing, so that the plan's lower left
        // corner lands on the margin wherever it lies in the model.
        const int offsetX = j.job.ConvertPointtoScreen(j.job.GetMinX());
        const int offsetY = j.job.ConvertPointtoScreen(j.job.GetMinY());
        j.job.CalcScreenCoordinate_(mct_Australia, offsetX, offsetY, 1, QString());

        const TSubExternalBoundary* s = j.last();
        ASSERT_NE(s, nullptr);
        // Screen y runs downwards, so model y is subtracted from the view height. For the segment
        // along Y the start 3000,2000 gives x 243 + 25 - 243 = 25 and y 616 - 162 - 25 + 162 =
        // 591; its end gives y 25.
        const auto expected = [&](QPoint p) {
            return QPoint(qRound(p.x() * scale) + margin - qRound(j.job.GetMinX() * scale),
                          2 * (height / 2) - qRound(p.y() * scale) - margin + qRound(j.job.GetMinY() * scale));
        };
        for (const auto& [screen, model] :
             {std::pair{s->StartPointScreen, c.start}, std::pair{s->EndPointScreen, c.end}}) {
            // One pixel of slack, as the job rounds halves to even and qRound does not.
            EXPECT_NEAR(screen.x(), expected(model).x(), 1);
            EXPECT_NEAR(screen.y(), expected(model).y(), 1);
            EXPECT_GE(screen.x(), margin - 1);
            EXPECT_LE(screen.x(), width - margin + 1);
            EXPECT_GE(screen.y(), margin - 1);
            EXPECT_LE(screen.y(), height - margin + 1);
        }
        // the segment spans the view along its longer side
        const QPoint span = s->EndPointScreen - s->StartPointScreen;
        EXPECT_NEAR(std::hypot(span.x(), span.y()), std::hypot(c.end.x() - c.start.x(), c.end.y() - c.start.y()) * scale,
                    2);
        // At least 564 pixels: a segment collapsed to a dot fails here even if both its ends lie
        // in view.
        EXPECT_GE(std::max(std::abs(span.x()), std::abs(span.y())), height - 2 * margin - 2);
    }
}
