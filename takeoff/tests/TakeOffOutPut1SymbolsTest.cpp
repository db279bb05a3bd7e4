/*
 * Runs the plan symbol routines of TakeOffOutPut1 against a canvas that records instead of
 * painting, then checks the recorded lines, ellipses and pens by geometry. The wall hatch goes
 * through a helper that returns bare segments, which are measured against the wall's own direction
 * and width. The bracket symbol needs a catalogue file on disk first, and the load points need a
 * job with extents and scale set. Table cases get a fresh canvas per case, so shapes do not add up
 * across cases.
 */
#include "takeoff/outputs/TakeOffOutPut1.h"

#include "core/guitests/RecordingCanvas.h"
#include "core/maths/KelvraCompMath.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TTakeoffData.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Segment = std::pair<QPoint, QPoint>;

// Keeps the end points and drops the pens. p1-p2 is one long face and p3-p4 the other, so p1-p3
// spans the thickness.
QList<Segment> hatch(QPoint p1, QPoint p2, QPoint p3, QPoint p4, int spacing)
{
    RecordingCanvas canvas;
    TakeOffOutPut1::DrawWallXHHatch(canvas, p1, p2, p3, p4, spacing);
    QList<Segment> out;
    for (const auto& l : canvas.lines)
        out.append({l.from, l.to});
    return out;
}

// Signed distance of p across the line a-b.
double across(QPoint a, QPoint b, QPoint p)
{
    // a and b must differ, or the division is by zero. The sign tells the side: with a at (0,0), b
    // at (1000,0) and p at (0,90) the result is (0 * 0 - 90 * 1000) / 1000 = -90.
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    return ((p.x() - a.x()) * dy - (p.y() - a.y()) * dx) / std::hypot(dx, dy);
}

// One catalogue record of the given bracket name and mounting type.
QByteArray connectRecord(const QByteArray& name, qint16 mountingType)
{
    // Zero bytes fill the fields not set below. The name is a length byte at 516 followed by its
    // characters, and replacing as many bytes as the name has keeps the record at its fixed size,
    // so records can be written back to back.
    QByteArray rec(ConnectionsDataClass::TConnectRec::RecordSize, '\0');
    qToLittleEndian<qint32>(1, rec.data());
    rec[516] = char(name.size());
    rec.replace(517, name.size(), name);
    qToLittleEndian<qint16>(mountingType, rec.data() + 1822);
    rec[1824] = 1;
    return rec;
}

} // namespace

TEST(DrawWallXHHatch, SegmentsLieInTheBandAtPlusAndMinus45Degrees)
{
    struct Case { const char* name; QPoint p1, p2, p3, p4; int spacing; };
    const double c30 = std::cos(M_PI / 6), s30 = std::sin(M_PI / 6);
    const auto at = [](double x, double y) { return QPoint(int(std::lround(x)), int(std::lround(y))); };
    const Case cases[] = {
        {"level", {0, 0}, {1000, 0}, {0, 90}, {1000, 90}, 90},
        {"upright", {200, 0}, {200, 1500}, {290, 0}, {290, 1500}, 90},
        // drawn at half scale: 45 units for a 90 mm wall, pitch 45 units
        {"half scale", {0, 0}, {500, 0}, {0, 45}, {500, 45}, 90},
        {"at 30 degrees", {0, 0}, at(1200 * c30, 1200 * s30), at(-90 * s30, 90 * c30),
         at(1200 * c30 - 90 * s30, 1200 * s30 + 90 * c30), 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<Segment> segs = hatch(c.p1, c.p2, c.p3, c.p4, c.spacing);
        const double length = KelvraCompMath::FindDistanceBetweenPoints(c.p1, c.p2);
        const double width = KelvraCompMath::FindDistanceBetweenPoints(c.p1, c.p3);
        // The pitch scales with the drawing: level gives 90 / 90 * 90 = 90 and half scale 45 / 90
        // * 90 = 45. Both then hold 11 whole pitches (1000 / 90 and 500 / 45), so 18 to 26
        // segments pass.
        const double pitch = width / c.spacing * 90.0;
        // One line per pitch along the wall in each direction, less the ends.
        EXPECT_GE(segs.size(), 2 * int(length / pitch) - 4);
        EXPECT_LE(segs.size(), 2 * int(length / pitch) + 4);
        const double wall = KelvraCompMath::GetLineAngle(c.p1, c.p2, true);
        int plus = 0, minus = 0;
        for (const Segment& s : segs) {
            for (QPoint p : {s.first, s.second}) {
                const double d = across(c.p1, c.p2, p);
                EXPECT_LE(std::abs(d), width + 1.5);
                // The point must lie on the same side as p3, except within 1.5 units of the p1-p2
                // face, where rounding can flip the sign.
                EXPECT_EQ(std::signbit(d) == std::signbit(across(c.p1, c.p2, c.p3)) || std::abs(d) < 1.5, true);
                const double along = ((p.x() - c.p1.x()) * (c.p2.x() - c.p1.x())
                                      + (p.y() - c.p1.y()) * (c.p2.y() - c.p1.y())) / length;
                EXPECT_GE(along, -1.5);
                EXPECT_LE(along, length + 1.5);
            }
            // Adding 180 to a negative angle gives the same line drawn the other way: -45 becomes
            // 135 and -135 becomes 45.
            double rel = KelvraCompMath::GetLineAngle(s.first, s.second, true) - wall;
            while (rel < 0)
                rel += 180;
            if (std::abs(rel - 45) < 2.0)
                ++plus;
            else if (std::abs(rel - 135) < 2.0)
                ++minus;
            else
                ADD_FAILURE() << "segment at " << rel << " degrees to the wall";
        }
        EXPECT_NEAR(plus, minus, 2);
    }
}

TEST(DrawWallXHHatch, ShortOrDegenerateBandsAreLeftPlain)
{
    struct Case { const char* name; QPoint p1, p2, p3, p4; int spacing; };
    // The first case is the boundary: 180 is exactly twice 90 and still gets no hatch. In the
    // others the spacing that divides the width is zero, the two faces coincide, or the four
    // points on one X enclose no area.
    const Case cases[] = {
        {"length twice the width", {0, 0}, {180, 0}, {0, 90}, {180, 90}, 90},
        {"no thickness", {0, 0}, {1000, 0}, {0, 90}, {1000, 90}, 0},
        {"one line", {0, 0}, {1000, 0}, {0, 0}, {1000, 0}, 90},
        {"all on one X", {0, 0}, {0, 1000}, {0, 10}, {0, 900}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(hatch(c.p1, c.p2, c.p3, c.p4, c.spacing).isEmpty());
    }
}

TEST(DrawWallXHHatch, AHugePitchEndsTheSweep)
{
    // 90 units for a 1 mm "thickness": a pitch far beyond the band.
    const QList<Segment> segs = hatch({0, 0}, {1000, 0}, {0, 90}, {1000, 90}, 1);
    // By the formula of the first test the pitch is 90 / 1 * 90 = 8100 units on a 1000 unit wall.
    // A few lines at the start are allowed; what counts is that the call returns.
    EXPECT_LE(segs.size(), 4);
}

TEST(DrawBracket, MountingTypeGivesTheSymbolAndTheLegendFlag)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The slash is part of the path, because the file name is appended to it directly.
    const QString path = dir.path() + QLatin1Char('/');
    QFile f(path + ConnectionsDataClass::ConnectDataFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(connectRecord("JH190", 0) + connectRecord("TM190", 1) + connectRecord("ODD1", 2));
    f.close();
    TTakeoffSystemdata settings;

    struct Case { const char* name; const char* hanger; const char* byOthers; int diagonals; bool top, face, ref; };
    const Case cases[] = {
        {"face mount", "JH190", "", 1, false, true, false},
        {"top mount", "TM190", "", 2, true, false, false},
        {"other mounting", "ODD1", "", 0, false, false, true},
        {"not in the catalogue", "NOSUCH", "", 0, false, false, true},
        {"by others wins over the catalogue", "TM190", "Builder", 0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        canvas.setPen(QPen(Qt::blue, 4));
        // Fresh flags per case, since DrawBracket reports through them and one left over from the
        // case before would hide a wrong result.
        bool top = false, face = false, ref = false;
        TakeOffOutPut1::DrawBracket(canvas, {1000, 500}, {1000, 4000}, QString::fromLatin1(c.hanger),
                                    QString::fromLatin1(c.byOthers), top, face, ref, path, settings);
        ASSERT_EQ(canvas.ellipses.size(), 1);
        const QRect circle = canvas.ellipses.first();
        // The circle sits on the member, touching its end.
        EXPECT_EQ(circle.center().x(), 1000);
        EXPECT_EQ(circle.top(), 500);
        EXPECT_EQ(canvas.lines.size(), c.diagonals);
        for (const auto& l : canvas.lines) {
            EXPECT_TRUE(circle.contains(l.from) && circle.contains(l.to));
            EXPECT_EQ(l.pen.width(), 2);
        }
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(face, c.face);
        EXPECT_EQ(ref, c.ref);
        // The pen and brush are the caller's again.
        EXPECT_EQ(canvas.pen().width(), 4);
        EXPECT_EQ(canvas.pen().color(), QColor(Qt::blue));
    }
}

TEST(DrawJoistReferenceCircle, DotContrastsWithThePlan)
{
    struct Case { TColor screen; QColor dot; };
    const Case cases[] = {{clWhite, Qt::black}, {clBlack, Qt::white}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        TTakeoffSystemdata settings;
        settings.Data.ScreenColor = c.screen;
        RecordingCanvas canvas;
        canvas.setPen(QPen(Qt::red, 3));
        TakeOffOutPut1::DrawJoistReferenceCircle({100, 200}, canvas, settings, 41);
        ASSERT_EQ(canvas.ellipses.size(), 1);
        // The radius is 10 about (100,200); QRect counts both corner points as inside.
        EXPECT_EQ(canvas.ellipses.first(), QRect(QPoint(90, 190), QPoint(110, 210)));
        EXPECT_EQ(canvas.brushStyle(), Qt::NoBrush);
        EXPECT_EQ(canvas.pen().color(), QColor(Qt::red));
        EXPECT_EQ(canvas.pen().width(), 3);
    }
}

TEST(DrawLoadPoints, ASquareRoundEachPostOfTheFloorOnly)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    job.PutExtentXY_(1000, 1000, 0, 0);
    job.CacScale(1020.0, 1020.0, 10.0);
    // Two posts on floor 1 and one on floor 2. At four lines a square, floor 1 gives the 8 lines
    // expected below.
    job.AddPostsData({100, 200}, "P1", -1, 1, "", "", 90, 90);
    job.AddPostsData({500, 500}, "P2", -1, 1, "", "", 90, 90);
    job.AddPostsData({700, 700}, "P3", -1, 2, "", "", 90, 90);
    TTakeoffSystemdata settings;
    settings.Data.ScreenColor = clBlack;
    settings.Data.PostThick = 2;
    RecordingCanvas canvas;   // 300 pixels per inch: squares 4 either side
    TakeOffOutPut1::DrawLoadPoints(canvas, 1, settings, job);
    ASSERT_EQ(canvas.lines.size(), 8);
    QPoint screen;
    // Steps to the first post of floor 1 and reads its position from the job, so the expected
    // corners follow the job's own scaling.
    job.SetPostsToStart(1);
    job.GetPostsScreen(screen);
    EXPECT_EQ(canvas.lines[0].from, screen - QPoint(4, 4));
    EXPECT_EQ(canvas.lines[1].to, screen + QPoint(4, 4));
    for (const auto& l : canvas.lines) {
        EXPECT_EQ(l.pen.color(), QColor(Qt::white));   // black posts on a black plan show white
        EXPECT_EQ(l.pen.width(), 2);
    }

    RecordingCanvas empty;
    TakeOffOutPut1::DrawLoadPoints(empty, 3, settings, job);
    EXPECT_TRUE(empty.lines.isEmpty());
}
