/*
 * Exercises the assignment of wall types to the external wall lines of imported buildings, where a
 * line is text holding a building number, two end points and an optional frame width. Building the
 * rules mirrors the caller's list in place; types are then given to all lines at once or by
 * clicking a drawn line. Draw supplies the screen positions that Click needs, so it comes first.
 * Accept reports the buildings that still have open lines, or replaces the caller's lines with the
 * chosen types.
 */
#include "takeoff/dialogs/DefineBraktonExtWallRules.h"

#include "model/takeoff/TakeoffUtilities.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QtMath>

#include <gtest/gtest.h>

namespace {

// Building b: a square of side 6000 from (x0, 0), lines in order round it;
// FrameWidth appended to each line when not 0.
QStringList square(int b, int x0, int frameWidth = 0)
{
    // Line i runs from corner i to corner (i + 1) % 4, so the fourth line closes the ring back to
    // the first corner.
    const QPoint c[] = {{x0, 0}, {x0 + 6000, 0}, {x0 + 6000, 6000}, {x0, 6000}};
    QStringList lines;
    for (int i = 0; i < 4; ++i) {
        QString text = QStringLiteral("%1 %2 %3 %4 %5").arg(b).arg(c[i].x()).arg(c[i].y()).arg(c[(i + 1) % 4].x())
                           .arg(c[(i + 1) % 4].y());
        // A width gives the line a sixth field, as in "1 0 0 6000 0 70"; without one the line ends
        // after its coordinates.
        if (frameWidth)
            text += QStringLiteral(" %1").arg(frameWidth);
        lines.append(text);
    }
    return lines;
}

struct Folders {
    TestFolder system;
    Folders()
    {
        system.write(QStringLiteral("WallType.dta"), "[Wall Types]\nBV=1\n[BV]\nSingle Skin=0\nDouble External=110\n"
                                                     "Cavity=50\nDouble Internal=90\n");
    }
    // The list is taken by reference because the constructor rewrites it, so callers compare or
    // measure the mirrored coordinates afterwards. One folder serves as all three paths.
    DefineBraktonExtWallRules rules(QStringList& walls, bool askReference = false)
    {
        return DefineBraktonExtWallRules(system.path(), system.path(), system.path(), walls, askReference);
    }
};

// The inner face of the wall on line i lies inside the square.
bool faceInside(const QStringList& walls, const QString& type, int i)
{
    const QStringList w = walls.at(i).split(u' ');
    QPoint s(w[1].toInt(), w[2].toInt()), e(w[3].toInt(), w[4].toInt()), is, ie, a, b, c, d;
    // The text after the comma is the side, so "BV,L" gives "L". The three widths must match
    // Double Internal, Cavity and Double External of "BV" in the folder's file, or the computed
    // face would not belong to that wall.
    TakeoffUtilities::SetSkinCo_ordinates(s, e, is, ie, a, b, c, d, type.section(u',', 1, 1), 90, 50, 110);
    const QPoint mid((is.x() + ie.x()) / 2, (is.y() + ie.y()) / 2);
    QList<QPoint> outline;
    // The outline takes the start point of each line, which works because the lines follow one
    // another round a closed ring.
    for (const QString& line : walls) {
        const QStringList p = line.split(u' ');
        outline.append(QPoint(p[1].toInt(), p[2].toInt()));
    }
    return TakeoffUtilities::PointInPolygon(outline, mid);
}

} // namespace

TEST(DefineBraktonExtWallRules, BuildingsAreMirroredAboutTheirMidHeight)
{
    Folders f;
    QStringList walls = {QStringLiteral("1 0 1000 5000 1000 90"), QStringLiteral("1 5000 1000 5000 4001")};
    DefineBraktonExtWallRules rules = f.rules(walls);
    // mid = (4001 + 1000) div 2 = 2500
    EXPECT_EQ(walls, QStringList({QStringLiteral("1 0 4000 5000 4000 90"), QStringLiteral("1 5000 4000 5000 999")}));
    EXPECT_EQ(rules.Buildings(), QList<int>({1}));
    // The extents 5000 and 3001 are each enlarged by 300 before the division. The ratios are about
    // 0.076 and 0.097, and the smaller one is used so that both directions fit.
    EXPECT_DOUBLE_EQ(rules.Scale(1), std::min(403.0 / 5300, 321.0 / 3301));
}

TEST(DefineBraktonExtWallRules, ASquareGetsTheInsideSideOnEveryLine)
{
    Folders f;
    QStringList walls = square(1, 0);
    DefineBraktonExtWallRules rules = f.rules(walls);
    rules.SetAllWalls(QStringLiteral("BV"), 0);
    const QList<DefineBraktonExtWallRules::DrawnLine> drawn = rules.Draw(1);
    EXPECT_EQ(drawn.size(), 4 * 4) << "face, two cavity lines and the line itself";
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QString type = rules.Types().at(i);
        ASSERT_TRUE(type == QStringLiteral("BV,L") || type == QStringLiteral("BV,R")) << type.toStdString();
        // The side may be L or R depending on the direction of the line, so the test measures
        // where the face falls. This has to happen before Accept, which replaces the coordinates
        // in walls with types.
        EXPECT_TRUE(faceInside(walls, type, i));
    }
    QStringList buildings;
    ASSERT_TRUE(rules.Accept({true}, walls, nullptr, buildings));
    EXPECT_EQ(walls, rules.Types());
    EXPECT_EQ(buildings, QStringList({QStringLiteral("1")}));
}

TEST(DefineBraktonExtWallRules, OkNamesTheBuildingsWithOpenLines)
{
    Folders f;
    QStringList again = square(1, 0) + square(2, 10000) + square(3, 20000) + square(4, 30000);
    DefineBraktonExtWallRules open = f.rules(again);
    EXPECT_EQ(open.Buildings(), QList<int>({1, 2, 3, 4}));
    // every line of buildings 1 and 3 clicked, those of 2 and 4 left open
    for (int b : {1, 3}) {
        const QList<DefineBraktonExtWallRules::DrawnLine> lines = open.Draw(b);
        // The centre of a drawn line is used as the click position, so the coordinates come from
        // the Draw call for the same building.
        for (const DefineBraktonExtWallRules::DrawnLine& l : lines)
            open.Click(l.Line.center(), QStringLiteral("BV"), 0);
    }
    ScriptedPrompts prompts;
    QStringList buildings;
    // The marker entry shows whether a refused Accept touches the references.
    QStringList references = {QStringLiteral("x")};
    // Building 2 is flagged false here and is still named in the message: open lines are reported
    // whatever the flag says.
    EXPECT_FALSE(open.Accept({true, false, true, true}, again, &references, buildings));
    EXPECT_EQ(prompts.texts(),
              QStringList({QStringLiteral("You have not defined all the walls for the following buildings: 2 4 ")}));
    EXPECT_EQ(buildings, QStringList({"1", "0", "1", "1"})) << "rewritten in every case";
    EXPECT_EQ(references, QStringList({QStringLiteral("x")}));
}

TEST(DefineBraktonExtWallRules, AFrameWidthConflictIsAskedOnceAndNoLeavesThoseLinesOpen)
{
    Folders f;
    QStringList walls = square(1, 0, 70) + square(2, 10000) + square(3, 20000, 90);
    DefineBraktonExtWallRules rules = f.rules(walls, true);
    ScriptedPrompts prompts({mrNo});
    // One question covers the whole call, and No skips just the conflicting lines. The second
    // argument ends up as the reference of the lines that were assigned, while the skipped ones
    // keep "0".
    rules.SetAllWalls(QStringLiteral("BV"), 1);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.texts().first(),
              QStringLiteral("The wall you have just clicked onto has a frame width of 70, as defined in the file "
                             "being imported, but you have selected a wall with a frame width of 90. Do you still "
                             "wish to apply the selected wall type to all walls?"));
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rules.Types().at(i).isEmpty(), i < 4);
        EXPECT_EQ(rules.References().at(i), i < 4 ? QStringLiteral("0") : QStringLiteral("1"));
    }
    // a line of building 2 was assigned while building 1 was on show: no side
    EXPECT_EQ(rules.Types().at(4), QStringLiteral("BV"));
    EXPECT_EQ(rules.OpenBuildings(), QStringLiteral("1 "));

    // a click on a conflicting line asks for that wall; Yes gives it the type
    const QList<DefineBraktonExtWallRules::DrawnLine> lines = rules.Draw(1);
    prompts.script(mrYes);
    // An offset of 9 pixels still hits the line, while the offset of 40 below misses it.
    EXPECT_TRUE(rules.Click(lines.first().Line.center() + QPoint(0, 9), QStringLiteral("BV"), 0));
    EXPECT_TRUE(prompts.texts().last().endsWith(QStringLiteral("to this wall?")));
    EXPECT_FALSE(rules.Click(lines.first().Line.center() + QPoint(0, 40), QStringLiteral("BV"), 0))
        << "farther than 10 pixels";
    EXPECT_FALSE(rules.Click(lines.at(1).Line.center(), QString(), 0)) << "no wall type chosen";
}

TEST(DefineBraktonExtWallRules, ABuildingOfManyLinesIsDrawnWhole)
{
    Folders f;
    QStringList walls;
    constexpr int N = 350;
    QList<QPoint> points;
    for (int i = 0; i < N; ++i) {
        const double a = 2 * M_PI * i / N;
        // The coordinates are rounded to whole numbers because faceInside reads them back with
        // toInt. With radius 20000 and 350 points a line is about 359 long.
        points.append(QPoint(int(std::lround(20000 * std::cos(a))), int(std::lround(20000 * std::sin(a)))));
    }
    for (int i = 0; i < N; ++i)
        walls.append(QStringLiteral("1 %1 %2 %3 %4")
                         .arg(points[i].x()).arg(points[i].y()).arg(points[(i + 1) % N].x())
                         .arg(points[(i + 1) % N].y()));
    DefineBraktonExtWallRules rules = f.rules(walls);
    rules.SetAllWalls(QStringLiteral("BV"), 0);
    // Four pieces per line, as for the square, make 1400 here.
    EXPECT_EQ(rules.Draw(1).size(), 4 * N);
    for (int i = 0; i < N; ++i) {
        SCOPED_TRACE(i);
        // The lines turn through the full circle, so the choice of side is tested for slanting
        // directions as well as for the square's horizontal and vertical ones.
        EXPECT_TRUE(faceInside(walls, rules.Types().at(i), i)) << rules.Types().at(i).toStdString();
    }
}
