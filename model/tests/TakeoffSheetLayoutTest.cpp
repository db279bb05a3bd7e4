#include "model/takeoff/TakeoffSheetLayout.h"

#include "core/maths/KelvraCompMath.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffSheetingDataClass.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>

namespace {

const QString Material = QStringLiteral("Particleboard 19mm");   // 3600 x 900
constexpr int Spacing = 450;

// A floor of one joist area, built by hand: joists along the area's local
// X at 450 centres between two boundary beams parallel to them, and two
// beams across their ends; the whole turned by the joist angle about the
// origin. The sheeting area covers it from the set-out point (0, 0).
class Floor {
public:
    Floor(double angle, int width, int length, int joistCount = -1, bool strayJoist = false) : angle(angle)
    {
        TJoistData& area = *job.GetJoistData().AddJoistData(1, 5, job.LastMark, nullptr, nullptr);
        area.JoistAngle = angle;
        area.Spacing = Spacing;
        const int count = joistCount >= 0 ? joistCount : width / Spacing - 1;
        for (int k = 1; k <= count; ++k)
            area.StartJoistPointData.append(joist(k * Spacing, length, k));
        if (strayJoist)
            area.StartJoistPointData.append(joist(width + 1500, length, 99));
        if (joistCount < 0) {
            int mark = 10;
            auto beam = [&](QPoint s, QPoint e, QPoint inward) {
                TElemenData b = TTakeoffElementData::newElementRecord(true);
                b.StartActualCo_ord = turn(s);
                b.EndActualCo_ord = turn(e);
                b.StartIntActual = turn(s + inward);
                b.EndIntActual = turn(e + inward);
                job.GetElementData().AddElementPtr(*job.GetElementData().GetFloorBeamstartPtr(1), &b, mark,
                                                   job.LastMark, true, 1);
                TJoistBoundaryRecord r;
                r.SearchMark = mark++;
                area.StartJoistBoundaryRecord.append(r);
            };
            beam({0, 0}, {length, 0}, {0, 45});
            beam({0, width}, {length, width}, {0, -45});
            beam({0, 0}, {0, width}, {45, 0});
            beam({length, 0}, {length, width}, {-45, 0});
        }
        TTakeoffSheetingData& sheeting = job.GetTakeoffSheetingData();
        sheeting.AddSheetingArea({QStringLiteral("5")}, job.LastMark, 1);
        sheeting.SetSheetingAreaToStart(1);
        sheeting.PutSheetingSheetingMaterial(Material);
    }

    TSheetingArray lay()
    {
        TTakeoffSheetingData& sheeting = job.GetTakeoffSheetingData();
        sheeting.SetSheetingAreaToStart(1);
        sheeting.PutResetSupportList(1, true);
        sheeting.LayoutFloorSheets(QStringLiteral(LUMORA_SOURCE_DIR "/data/"), db.path() + u'/', db.path() + u'/',
                                   job, 1);
        EXPECT_FALSE(sheeting.GetSheetingCalculateLayout());
        EXPECT_FALSE(sheeting.GetResetSupportList(1));
        return sheeting.GetSheetingList();
    }

    QPoint turn(QPoint p) const
    {
        KelvraCompMath::RotatePoint(p, QPoint(0, 0), -KelvraCompMath::RoundReal(angle));
        return p;
    }

    TJoistPointData joist(int y, int length, int number) const
    {
        TJoistPointData j;
        j.JoistNumber = number;
        j.StartActualLeftDisplayPoint = turn({0, y - 22});
        j.EndActualLeftDisplayPoint = turn({length, y - 22});
        j.StartActualRightDisplayPoint = turn({0, y + 23});
        j.EndActualRightDisplayPoint = turn({length, y + 23});
        return j;
    }

    double angle;
    TTakeoffData job;
    QTemporaryDir db;
};

double length(const TLocatedSheetingMaterial& s)
{
    return KelvraCompMath::FindDistanceBetweenPoints(s.ActualRect.BotLeft, s.ActualRect.BotRight);
}

double width(const TLocatedSheetingMaterial& s)
{
    return KelvraCompMath::FindDistanceBetweenPoints(s.ActualRect.BotLeft, s.ActualRect.TopLeft);
}

// Whether plan Y lies on a support of the untouched floor: a boundary beam
// 45 wide at 0 or at `width`, or a joist 45 wide at 450 centres.
bool onSupport(int y, int width)
{
    if ((y >= 0 && y <= 45) || (y >= width - 45 && y <= width))
        return true;
    const int k = (y + 22) / Spacing;
    return k >= 1 && y >= k * Spacing - 22 && y <= k * Spacing + 23;
}

} // namespace

TEST(TakeoffSheetLayout, SheetDirectionCrossesTheJoists)
{
    struct Case { double joists; int sheets; };
    const Case cases[] = {{0, 90}, {135, 45}, {90, 0}, {179.6, 90}, {270, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joists);
        EXPECT_EQ(TakeoffUtilities::SheetDirectionAngle(c.joists), c.sheets);
    }
}

TEST(TakeoffSheetLayout, RectangularFloorIsCoveredRowByRowWithSheetsEndingOnSupports)
{
    const int W = 4500, L = 6000;
    Floor floor(0, W, L);
    const TSheetingArray sheets = floor.lay();
    ASSERT_FALSE(sheets.isEmpty());
    double area = 0;
    for (const TLocatedSheetingMaterial& s : sheets) {
        SCOPED_TRACE(testing::Message() << s.ActualRect.BotLeft.x() << " " << s.ActualRect.BotLeft.y() << " to "
                                        << s.ActualRect.BotRight.y());
        // across the joists, one row wide, never shorter than 1.5 spacings
        EXPECT_EQ(s.ActualRect.BotLeft.x(), s.ActualRect.BotRight.x());
        EXPECT_EQ(width(s), 900);
        EXPECT_GE(length(s), 1.5 * Spacing);
        EXPECT_EQ(s.IsFullSheet, length(s) == 3600);
        EXPECT_EQ(s.Material, Material);
        EXPECT_TRUE(onSupport(s.ActualRect.BotLeft.y(), W));
        EXPECT_TRUE(onSupport(s.ActualRect.BotRight.y(), W));
        EXPECT_TRUE(s.ActualRect.BotLeft.y() >= 0 && s.ActualRect.BotRight.y() <= W);
        const QPoint c = s.ActualRect.SheetCenterPoint;
        EXPECT_EQ(c, QPoint((s.ActualRect.BotLeft.x() + s.ActualRect.TopRight.x()) / 2,
                            (s.ActualRect.BotLeft.y() + s.ActualRect.TopRight.y()) / 2));
        area += length(s) * width(s);
    }
    // rows of 900 cover the joists' length (the last one reaching past it)
    // and the area's full width, with no sheet over another
    const int rows = (L + 899) / 900;
    EXPECT_DOUBLE_EQ(area, double(rows) * 900 * W);
    // off-cuts carried into the next row: boards bought = area / board area
    TTakeoffSheetingData& sheeting = floor.job.GetTakeoffSheetingData();
    EXPECT_EQ(sheeting.CountNumberOfSheets(), int(std::ceil(area / (3600.0 * 900.0))));
}

TEST(TakeoffSheetLayout, JoistsAt135DegreesGiveTheSameLayoutTurned)
{
    Floor straight(0, 4500, 6000);
    Floor turned(135, 4500, 6000);
    const TSheetingArray a = straight.lay();
    const TSheetingArray b = turned.lay();
    ASSERT_EQ(b.size(), a.size());
    for (const TLocatedSheetingMaterial& s : b) {
        if (length(s) < 1000)
            continue;   // short pieces: rounding moves their direction more
        const double direction = KelvraCompMath::GetLineAngle(s.ActualRect.BotRight, s.ActualRect.BotLeft, true);
        EXPECT_NEAR(direction, 45.0, 0.1);
    }
    EXPECT_EQ(turned.job.GetTakeoffSheetingData().CountNumberOfSheets(),
              straight.job.GetTakeoffSheetingData().CountNumberOfSheets());
}

TEST(TakeoffSheetLayout, TooFewSupportsGiveNoSheets)
{
    Floor two(0, 4500, 6000, 2);
    EXPECT_TRUE(two.lay().isEmpty());
    Floor none(0, 4500, 6000);
    none.job.GetTakeoffSheetingData().PutSheetingSheetingMaterial(QStringLiteral("No such board"));
    EXPECT_TRUE(none.lay().isEmpty());
}

TEST(TakeoffSheetLayout, HalfBearingBoundaryEndsSheetsOnItsCentreLine)
{
    Floor floor(0, 4500, 6000);
    TTakeoffSheetingData& sheeting = floor.job.GetTakeoffSheetingData();
    sheeting.SetSheetingAreaToStart(1);
    sheeting.PutBoundaryConditionsSheetCoverFullWidth(11, false);   // the beam at Y 4500
    int maxY = 0;
    for (const TLocatedSheetingMaterial& s : floor.lay())
        maxY = std::max({maxY, s.ActualRect.BotRight.y(), s.ActualRect.BotLeft.y()});
    EXPECT_EQ(maxY, (4500 + 4455) / 2);
}

TEST(TakeoffSheetLayout, SupportStandingApartIsIgnored)
{
    Floor plain(0, 4500, 6000);
    Floor stray(0, 4500, 6000, -1, true);
    EXPECT_EQ(stray.lay(), plain.lay());
}

TEST(TakeoffSheetLayout, RowLeavingASupportBareIsLaidAgainWithItsJointsOneSpacingBack)
{
    // joists only, the two outer ones over walls (boundaries): a second
    // 3600 sheet from the joist at 3600 would end on the last joist 473
    // long, too short to lay, and leave that joist bare
    Floor floor(0, 4500, 2700, 10);
    TJoistData& area = *floor.job.GetJoistData().GetJoistAreaList(1)->begin();
    area.StartJoistPointData.clear();
    for (int k = 0; k < 10; ++k) {
        area.StartJoistPointData.append(floor.joist(k * Spacing, 2700, k + 1));
        area.StartJoistPointData.last().AdditionalJoistOverElementNumber_ = (k == 0 || k == 9) ? 1 : 0;
    }
    std::map<int, std::pair<int, int>> rows;   // row: lowest and highest Y
    for (const TLocatedSheetingMaterial& s : floor.lay()) {
        EXPECT_GE(length(s), 1.5 * Spacing);
        auto [it, added] = rows.try_emplace(s.ActualRect.BotLeft.x(), std::pair{INT_MAX, INT_MIN});
        it->second.first = std::min({it->second.first, s.ActualRect.BotLeft.y(), s.ActualRect.BotRight.y()});
        it->second.second = std::max({it->second.second, s.ActualRect.BotLeft.y(), s.ActualRect.BotRight.y()});
    }
    EXPECT_EQ(rows.size(), 3u);
    for (const auto& [x, span] : rows) {
        SCOPED_TRACE(x);
        EXPECT_EQ(span.first, 0);                   // from the first joist's centre
        EXPECT_EQ(span.second, 9 * Spacing + 23);   // over the last one to its far face
    }
}

TEST(TakeoffSheetLayout, AwkwardFloorsEnd)
{
    // widths that leave gaps of one or two spacings, set-out off the
    // supports, rows with no off-cut use
    for (int width : {2700, 4050, 4950, 7200}) {
        for (bool offCuts : {true, false}) {
            SCOPED_TRACE(testing::Message() << width << " " << offCuts);
            Floor floor(0, width, 3000);
            TTakeoffSheetingData& sheeting = floor.job.GetTakeoffSheetingData();
            sheeting.SetSheetingAreaToStart(1);
            sheeting.PutSheetingUseOffCutsAlongNextRow(offCuts);
            sheeting.PutSheetingSetoutPoint(QPoint(300, 700));
            const TSheetingArray sheets = floor.lay();
            EXPECT_FALSE(sheets.isEmpty());
            for (const TLocatedSheetingMaterial& s : sheets)
                EXPECT_GE(length(s), 1.5 * Spacing);
        }
    }
}

TEST(TakeoffSheetLayout, SheetsEndAtTheSideBeamAlsoInTheRowPastTheJoistEnds)
{
    // joists 5800 long: the last row, 5400 to 6300, runs past their ends,
    // and the side beam at 5850 stops short of the middle of that row
    const int W = 5850, L = 5800;
    Floor floor(0, W, L);
    const TSheetingArray sheets = floor.lay();
    ASSERT_FALSE(sheets.isEmpty());
    bool lastRow = false;
    for (const TLocatedSheetingMaterial& s : sheets) {
        SCOPED_TRACE(testing::Message() << s.ActualRect.BotLeft.x() << " " << s.ActualRect.BotLeft.y() << " to "
                                        << s.ActualRect.BotRight.y());
        lastRow = lastRow || s.ActualRect.BotLeft.x() == 5400;
        for (const QPoint& p : {s.ActualRect.BotLeft, s.ActualRect.BotRight, s.ActualRect.TopLeft,
                                s.ActualRect.TopRight})
            EXPECT_TRUE(p.y() >= 0 && p.y() <= W);
    }
    EXPECT_TRUE(lastRow);
}
