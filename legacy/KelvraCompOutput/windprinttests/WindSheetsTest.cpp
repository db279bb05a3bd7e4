/*
 * Checks the printed wind-load sheets by drawing them on a recording canvas and comparing the
 * stored texts, lines, rectangles and polygons with places worked out again here. A test fills a
 * TWindProcess through hip2002 or enclosed1989, changes the inputs it cares about, has
 * TRazadoDozoCalcData compute heights or pressures, and then prints a view, a table, a block or a
 * whole run. Inputs must be final before the calculation, and the result records must exist before
 * a drawing reads them. The helpers at the top turn font sizes into canvas units, join pieces of
 * text into lines and recognise arrows by their strokes. Many places are compared to the exact
 * unit, so the arithmetic here has to round in the same steps as the drawing.
 */
#include "WindPrintFixture.h"

#include "model/settings/Kelvracompsystemdatadlg.h"
#include "testsupport/QStringPrint.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace WindPrintFixture;
using RazadoDozoCalculateDataClass::TOutputRec;
using Text = PrintoutRecordingCanvas::Text;

namespace {

// The recording canvas's metrics: at 300 dpi and 8 points a text is as
// wide as the sum of its characters' fixed widths and 38 units high.
int widthAt(const QString& t, int points)
{
    // The widths are summed first and scaled once at the end; rounding per character would drift
    // from the expected places on longer texts. A sum of 100 at 7 points gives 87.5, which rounds
    // to 88.
    int sum = 0;
    for (const QChar c : t)
        sum += NewKelvraGraf::FallbackCharWidth(c);
    return static_cast<int>(std::nearbyint(points / 8.0 * sum));
}
int heightAt(int points)
{
    // The sizes used below come out as 48 units at 10 points (47.5 to even), 38 at 8 points and 33
    // at 7 points (33.25).
    return static_cast<int>(std::nearbyint(points / 8.0 * 38));
}
int roundEven(double v)
{
    // In the default rounding mode nearbyint takes halves to the even neighbour: 2.5 becomes 2 and
    // 3.5 becomes 4. std::round would give 3 for the first and miss exact comparisons by one unit.
    return static_cast<int>(std::nearbyint(v));
}

// The texts of one printed line: every piece from y to below y + h, in
// order of x, joined.
QString lineText(const PrintoutRecordingCanvas& c, int y, int h = 30, int fromX = 0)
{
    // The band is half open, so two bands stacked exactly h apart share no text. The default h of
    // 30 is below the 38 units of an 8-point line, which keeps the next line out.
    QList<Text> parts;
    for (const Text& t : c.texts)
        if (t.y >= y && t.y < y + h && t.x >= fromX)
            parts.append(t);
    // The canvas keeps texts in drawing order, which need not run from left to right, so the
    // pieces are sorted before joining. Pieces with the same x have no guaranteed order among
    // themselves.
    std::sort(parts.begin(), parts.end(), [](const Text& a, const Text& b) { return a.x < b.x; });
    QString s;
    for (const Text& t : parts)
        s += t.text;
    return s;
}

const Text* text(const PrintoutRecordingCanvas& c, const QString& whole)
{
    // A missing text is recorded as a failure but does not stop the caller, and null is still
    // returned. Code that reads through the result needs its own ASSERT first.
    const Text* t = c.firstText(whole);
    EXPECT_NE(t, nullptr) << whole.toStdString();
    return t;
}

bool hasLine(const PrintoutRecordingCanvas& c, QPoint a, QPoint b)
{
    // A stroke may have been drawn from either end, so both directions count. The end points must
    // match exactly; there is no tolerance.
    for (const auto& l : c.lines)
        if ((l.from == a && l.to == b) || (l.from == b && l.to == a))
            return true;
    return false;
}

// The kind of the vertical arrow drawn at x between y1 and y2 (1 head at
// the top, 2 at the bottom, 5 both), 0 when there is none; h is half the
// width of "H" of the font it was drawn in.
int verticalArrowKind(const PrintoutRecordingCanvas& c, int x, int y1, int y2, int h)
{
    // The ends may be given in either order. The smaller y is the top, because y grows down the
    // page.
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2);
    if (!hasLine(c, {x, top}, {x, bottom}))
        return 0;
    // The head strokes reach a third of the shaft, with the integer division cutting off the
    // remainder. For a shaft from 100 to 160 and h = 5, the top head needs strokes from (x, 100)
    // to (x - 5, 120) and to (x + 5, 120).
    const int dy = (bottom - top) / 3;
    const bool up = hasLine(c, {x, top}, {x - h, top + dy}) && hasLine(c, {x, top}, {x + h, top + dy});
    const bool down = hasLine(c, {x, bottom}, {x - h, bottom - dy}) && hasLine(c, {x, bottom}, {x + h, bottom - dy});
    // A shaft without a complete head gives -1. No caller expects that value, so a half-drawn
    // arrow fails the test instead of passing as "none".
    return up && down ? 5 : up ? 1 : down ? 2 : -1;
}

int horizontalArrowKind(const PrintoutRecordingCanvas& c, int x1, int x2, int y, int h)
{
    // Returns 3 for a head at the left end, 4 for one at the right, 0 when there is no shaft and
    // -1 for a shaft without a complete head. The left end is tested first, so an arrow with two
    // heads reports 3.
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2);
    if (!hasLine(c, {left, y}, {right, y}))
        return 0;
    const int dx = (right - left) / 3;
    if (hasLine(c, {left, y}, {left + dx, y - h}) && hasLine(c, {left, y}, {left + dx, y + h}))
        return 3;
    if (hasLine(c, {right, y}, {right - dx, y - h}) && hasLine(c, {right, y}, {right - dx, y + h}))
        return 4;
    return -1;
}

// The labels of the results table: the texts of its last column.
QSet<QString> zoneLabels(const PrintoutRecordingCanvas& c)
{
    // The pattern is anchored at both ends, so a longer text that merely contains a label is not
    // taken. The set drops repeats: a label drawn twice counts once.
    static const QRegularExpression zone(QStringLiteral("^(SW|WR|LR|CR)\\d+$|^UF$|^IP$|^WW$|^LW$"));
    QSet<QString> found;
    for (const Text& t : c.texts)
        if (zone.match(t.text).hasMatch())
            found.insert(t.text);
    return found;
}

} // namespace

// Wind on wall A of a hip house whose wall A faces any direction: the
// heading, the box and the wall markers at the places the view's
// arithmetic gives, the wind arrow on the left.
TEST(WindBuildingView, HeadingBoxAndWallMarkersOfAHipHouseWindOnWallA)
{
    Settings settings;
    TWindProcess wp;
    hip2002(wp);
    // The calculation and DetermineHeights both run before the view is drawn, since the view takes
    // its pressures and heights from calc.
    TRazadoDozoCalcData calc;
    calc.Calculate_AS1170_2_2002(wp);
    calc.DetermineHeights(wp);
    PrintoutRecordingCanvas c;
    startFont(c);
    NewKelvraGraf::ResetUnitState();
    // The block holds plain pointers to the canvas, the input, the results and the settings, so
    // these must outlive it.
    TWindBlock b{&c, nullptr, EElev, u'P', &wp, &calc, settings.data.get()};
    // The fields are left, top, right and bottom. The bottom stays 0, and the expected box below
    // gets its height from the width alone.
    PrintLocRec loc{100, 100, 2100, 0, 0};
    DrawBuildingView(b, loc, 1);

    // The heading stands one 10-point line below the top: 100 + 48 = 148.
    const Text* heading = text(c, QStringLiteral("Wind blowing on wall A, (Side Wall)"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x, 100);
    EXPECT_EQ(heading->y, 100 + heightAt(10));
    EXPECT_EQ(heading->pointSize, 10);
    EXPECT_TRUE(heading->bold);

    // the box, at 8 points: 12 widths of "W" in from each side, 9 lines down
    const int W = widthAt(QStringLiteral("W"), 8);
    // The apex is the 2.4 m wall plus half the 8 m breadth at 22.5 degrees: 2.4 + 1.657 = 4.057 m.
    const int H = heightAt(8);
    const double apex = 2.4 + 4 * std::tan(22.5 * M_PI / 180);
    ASSERT_NEAR(calc.GetApexHeight(), apex, 1e-9);
    const int X0 = 100 + 12 * W;
    int X1 = 2100 - 12 * W;
    const int Y0 = 100 + 2 * heightAt(10) + 9 * H;
    // The height comes from the full width, so this line has to run before X1 is cut back. For a
    // width of 1000 units the scale is 100 per metre, the height rounds to 406, and the next line
    // cuts the width to 800, with the fraction dropped.
    const int Y1box = Y0 + roundEven(apex * (X1 - X0) / 10.0);
    X1 = std::min(X1, X0 + static_cast<int>(8 * (Y1box - Y0) / apex));
    // the end elevation fitted: 9.2 m wide with the overhangs, 0.15 m facia
    const double s = std::min((X1 - X0) / 9.2, (Y1box - Y0) / (apex + 0.15));
    // The smaller of the two scales decides, so the other direction does not fill its space. For
    // the 800 by 406 box, 800 / 9.2 = 86.96 is below 406 / 4.207 = 96.5; the outline is then 800
    // wide and 366 high.
    const int X1drawn = X0 + roundEven(9.2 * s);
    const int Y1drawn = Y0 + roundEven((apex + 0.15) * s);

    // "WW" on the left, 3 label widths and 2 "W" before the box, one
    // point smaller, its arrow pointing at the building
    const Text* ww = text(c, QStringLiteral("WW"));
    ASSERT_NE(ww, nullptr);
    // The offsets use the 8-point widths although the label itself is drawn at 7 points. Measuring
    // them at the label's own size would shift the expected place.
    const int wwX = X0 - 2 * W - 3 * widthAt(QStringLiteral("WW"), 8);
    const int wwY = Y0 + (Y1drawn - Y0) / 2 - H / 2;
    EXPECT_EQ(ww->x, wwX);
    EXPECT_EQ(ww->y, wwY);
    EXPECT_EQ(ww->pointSize, 7);
    // The shaft runs from one to three "W" left of the label. The value 4 means the head is at the
    // right end, towards the building, and the head's half width is still taken at 8 points.
    EXPECT_EQ(horizontalArrowKind(c, wwX - W, wwX - 3 * W, wwY + H / 2, widthAt(QStringLiteral("H"), 8) / 2), 4);

    // the breadth under the box, at 7 points from here on
    const int M = roundEven(0.6 * s);
    const QString breadth = Kelvracompsystemdatadlg::GetDistanceString(*settings.data, 8) + QStringLiteral("m");
    const Text* bt = text(c, breadth);
    ASSERT_NE(bt, nullptr);
    EXPECT_EQ(bt->pointSize, 7);
    // The label is centred on the dimension line, with its width measured at the 7 points it is
    // drawn in. The two halves are divided as integers one after the other, so joining them into
    // one division could move the result by a unit.
    EXPECT_EQ(bt->x, X0 + M + (X1drawn - X0 - 2 * M) / 2 - widthAt(breadth, 7) / 2);
    EXPECT_EQ(bt->y, Y1drawn + roundEven(1.5 * heightAt(7)));
    EXPECT_TRUE(hasLine(c, {X0 + M, Y1drawn + heightAt(7)}, {X1drawn - M, Y1drawn + heightAt(7)}));

    // the wind arrow left of the box top, "LW" right of the building
    // (W is the width of "W" at 8 points, taken after the outline)
    EXPECT_TRUE(hasLine(c, {X0 - 8 * W, Y0}, {X0 - 3 * W, Y0}));
    const Text* wind = text(c, QStringLiteral("Wind"));
    ASSERT_NE(wind, nullptr);
    EXPECT_EQ(wind->x, X0 - 8 * W);
    EXPECT_EQ(wind->y, Y0 + roundEven(0.5 * heightAt(7)));
    const Text* lw = text(c, QStringLiteral("LW"));
    ASSERT_NE(lw, nullptr);
    // For the leeward marker the test fixes the side and the font size but not the exact x.
    EXPECT_GT(lw->x, X1drawn);
    EXPECT_EQ(lw->pointSize, 6);
}

// Every zone label of every view is a row of its table, and every label
// carries the arrow its pressure's sign asks for.
TEST(WindBuildingView, ZoneLabelsMatchTheTableAndTheirArrowsShowTheSign)
{
    // setup runs after hip2002 has filled the input, so a case names just what differs from the
    // hip house, and the plain hip case changes nothing.
    struct Case {
        const char* name;
        std::function<void(TWindProcess&)> setup;
    };
    const QList<Case> cases = {
        {"hip", [](TWindProcess&) {}},
        {"gable with outstand",
         [](TWindProcess& wp) {
             auto& in = *wp.GetInputRecord2002();
             // The roof types of sides B and D and the building type are set to the same value in
             // each of the cases that change the roof.
             in.RoofTypeB = in.RoofTypeD = Gable;
             in.BuildingType = Gable;
             in.OverhangB = 0.9;
             in.CantileverB = 0.3;
         }},
        {"skillion from A",
         [](TWindProcess& wp) {
             auto& in = *wp.GetInputRecord2002();
             in.RoofTypeB = in.RoofTypeD = Skillon;
             in.BuildingType = Skillon;
             // In the 2002 input the skillion's wall is counted from 1: 1 goes with RoofPitchA
             // here, and 3 with RoofPitchC in the next case.
             in.PitchSkilfromWall = 1;
             in.RoofPitchA = 10;
         }},
        {"skillion from C",
         [](TWindProcess& wp) {
             auto& in = *wp.GetInputRecord2002();
             in.RoofTypeB = in.RoofTypeD = Skillon;
             in.BuildingType = Skillon;
             in.PitchSkilfromWall = 3;
             in.RoofPitchC = 10;
         }},
        {"dutch gable",
         [](TWindProcess& wp) {
             auto& in = *wp.GetInputRecord2002();
             in.RoofTypeB = in.RoofTypeD = D_Gable;
             in.BuildingType = D_Gable;
             in.SetbackB = in.SetbackD = 1.5;
         }},
        {"elevated, north",
         [](TWindProcess& wp) {
             auto& in = *wp.GetInputRecord2002();
             in.ElevatedBuilding = true;
             // The four corner heights are equal, so the floor is raised by the same 0.6 m all
             // round.
             in.ElevatedBuildingHeightAB = in.ElevatedBuildingHeightBC = 0.6;
             in.ElevatedBuildingHeightCD = in.ElevatedBuildingHeightDA = 0.6;
             in.WallAOrientation = 0;
             in.UseDifferentMt = true;
             // The eight multipliers run from 1.00 to 1.35 in steps of 0.05, so no two of these
             // directions share a value.
             for (int d = 0; d < 8; ++d)
                 in.Topog_MultArray[d] = 1 + d / 20.0;
         }},
    };
    for (const Case& k : cases) {
        // Settings, input and results are built anew for a case, so one case cannot pass its
        // changes on to the next. The four walls of a case share one calculation.
        Settings settings;
        TWindProcess wp;
        hip2002(wp);
        k.setup(wp);
        TRazadoDozoCalcData calc;
        calc.Calculate_AS1170_2_2002(wp);
        for (int number = 1; number <= 4; ++number) {
            SCOPED_TRACE(std::string(k.name) + " wall " + char('A' + number - 1));
            // The heights are determined again before each wall's view, although the pressures
            // were calculated once for the four walls.
            calc.DetermineHeights(wp);
            PrintoutRecordingCanvas view;
            startFont(view);
            NewKelvraGraf::ResetUnitState();
            // Walls A and C are drawn on the end elevation and walls B and D on the side
            // elevation.
            const TElev elevation = (number == 1 || number == 3) ? EElev : SElev;
            TWindBlock b{&view, nullptr, elevation, u'P', &wp, &calc, settings.data.get()};
            PrintLocRec loc{100, 100, 2100, 0, 0};
            DrawBuildingView(b, loc, number);
            EXPECT_GT(loc.TopY, 100);
            // The table gets a canvas of its own. On a shared one the labels of the view and of
            // the table could not be told apart.
            PrintoutRecordingCanvas table;
            startFont(table);
            // DrawBuildingView has moved loc.TopY down, so the table starts from the place where
            // the view ended.
            PrintLocRec tloc = loc;
            TWindBlock tb{&table, nullptr, elevation, u'P', &wp, &calc, settings.data.get()};
            PrintResultsTable(tb, tloc, number);
            const QSet<QString> drawn = zoneLabels(view);
            const QSet<QString> listed = zoneLabels(table);
            // The check goes one way: a drawn label must be listed, but the table may list a zone
            // that the view does not draw.
            EXPECT_TRUE(listed.contains(drawn)) << QStringList(drawn.values()).join(u' ').toStdString() << " / "
                                                << QStringList(listed.values()).join(u' ').toStdString();
            EXPECT_TRUE(drawn.contains(QStringLiteral("IP")));
            EXPECT_TRUE(drawn.contains(QStringLiteral("SW1")));
            // "UF" must appear exactly for the cases whose name starts with "elevated". The name
            // is therefore part of the test, and renaming such a case changes what is expected.
            EXPECT_EQ(drawn.contains(QStringLiteral("UF")), std::string(k.name).rfind("elevated", 0) == 0);

            // the side-wall zones in list order with their signs
            const int h7 = heightAt(7);
            // Zones are numbered by their order in the record list. n goes up for side-wall
            // records alone, so the first of them is SW1 wherever it stands in the list.
            int n = 1;
            for (const TNewOutputRec* r = calc.resultRecord2002(number).StartOutputRec; r; r = r->next) {
                if (r->location != SideWall)
                    continue;
                const QString label = QStringLiteral("SW") + QString::number(n++);
                const Text* t = view.firstText(label);
                ASSERT_NE(t, nullptr) << label.toStdString();
                EXPECT_EQ(t->pointSize, 6);
                // The arrow is centred on the label's width at 7 points, while the label itself is
                // drawn at 6.
                const int xc = t->x + widthAt(label, 7) / 2;
                // The arrow hangs below the label, from 33 to 82 units under its y (2.5 * 33 =
                // 82.5, to even). A coefficient of zero counts as pressing and puts the head at
                // the top.
                EXPECT_EQ(verticalArrowKind(view, xc, t->y + h7, t->y + roundEven(2.5 * h7), widthAt(QStringLiteral("H"), 7) / 2),
                          r->pressure[LSStrength][1] >= 0 ? 1 : 2)
                    << label.toStdString();
            }
            // the roof zones: a head at the bottom when both coefficients
            // press, both heads when they differ, at the top when both suck
            for (const QString& prefix : {QStringLiteral("WR"), QStringLiteral("LR"), QStringLiteral("CR")}) {
                // The prefix chooses the roof location whose records are counted: WR for UpRoof,
                // LR for DownRoof and CR for CrossRoof.
                const TBuildingLocation where = prefix == QStringLiteral("WR") ? UpRoof
                                                : prefix == QStringLiteral("LR") ? DownRoof
                                                                                 : CrossRoof;
                int m = 1;
                for (const TNewOutputRec* r = calc.resultRecord2002(number).StartOutputRec; r; r = r->next) {
                    if (r->location != where)
                        continue;
                    // m goes up before the drawn label is looked for, so a record without a label
                    // still uses its number and the later labels stay matched to their own
                    // records.
                    const QString label = prefix + QString::number(m++);
                    const Text* t = view.firstText(label);
                    if (!t)
                        continue; // a run the view does not reach
                    const double p1 = r->pressure[LSStrength][1];
                    const double p2 = r->pressure[LSStrength][2];
                    // Coefficients 0.3 and 0 give 2, 0.3 and -0.2 give 5, and -0.9 and -0.4 give
                    // 1. Two zeros also give 1, because the first test wants at least one value
                    // above zero.
                    const int kind = (p1 > 0 || p2 > 0) ? ((p1 >= 0 && p2 >= 0) ? 2 : 5) : 1;
                    const int xc = t->x + widthAt(label, 7) / 2;
                    // Roof arrows stand above the label, from 16 to 66 units over its y. The
                    // larger y is passed first here, and verticalArrowKind puts the ends in order.
                    EXPECT_EQ(verticalArrowKind(view, xc, t->y - h7 / 2, t->y - 2 * h7, widthAt(QStringLiteral("H"), 7) / 2),
                              kind)
                        << label.toStdString();
                }
            }
            // the internal pressure's arrows point away from "IP" when it
            // presses outwards, at it when it sucks
            const Text* ip = view.firstText(QStringLiteral("IP"));
            ASSERT_NE(ip, nullptr);
            const TNewOutputRec* internal = calc.resultRecord2002(number).StartOutputRec;
            // The loop stops at the first internal-pressure record or at the end of the list; the
            // ASSERT after it keeps a null from being read.
            while (internal && internal->location != Internal)
                internal = internal->next;
            ASSERT_NE(internal, nullptr);
            const int xc = ip->x + widthAt(QStringLiteral("IP"), 7) / 2;
            // This arrow stands above "IP", from 16 to 50 units over its y (49.5, to even). A head
            // at its top therefore points away from the label.
            EXPECT_EQ(verticalArrowKind(view, xc, ip->y - h7 / 2, ip->y - roundEven(1.5 * h7), widthAt(QStringLiteral("H"), 7) / 2),
                      internal->pressure[LSStrength][1] >= 0 ? 1 : 2);
        }
    }
}

// The picture is the mirror image of the one for wall A: the wind comes from the right, so "LW"
// stands left of "WW", and SW1, at the windward end, stands right of SW2.
TEST(WindBuildingView, WindOnWallCPutsTheLeewardMarkerLeftAndCountsTheZonesFromTheRight)
{
    Settings settings;
    TWindProcess wp;
    hip2002(wp);
    wp.GetInputRecord2002()->WallAOrientation = 6; // east
    TRazadoDozoCalcData calc;
    calc.Calculate_AS1170_2_2002(wp);
    calc.DetermineHeights(wp);
    PrintoutRecordingCanvas c;
    startFont(c);
    NewKelvraGraf::ResetUnitState();
    TWindBlock b{&c, nullptr, EElev, u'P', &wp, &calc, settings.data.get()};
    PrintLocRec loc{100, 100, 2100, 0, 0};
    DrawBuildingView(b, loc, 3);
    // The direction name is looked up from the result record of wall C instead of being written
    // out, so the expected heading follows what the calculation chose for this orientation.
    const QString direction = QString::fromLatin1(DirectionTypeStr[calc.resultRecord2002(3).CurrentDirections[1]]);
    EXPECT_NE(c.firstText(QStringLiteral("Wind blowing on wall C, (") + direction + QStringLiteral(" Wall)")), nullptr);
    const Text* lw = text(c, QStringLiteral("LW"));
    const Text* ww = text(c, QStringLiteral("WW"));
    ASSERT_TRUE(lw && ww);
    EXPECT_LT(lw->x, ww->x);
    const Text* sw1 = text(c, QStringLiteral("SW1"));
    const Text* sw2 = text(c, QStringLiteral("SW2"));
    ASSERT_TRUE(sw1 && sw2);
    EXPECT_GT(sw1->x, sw2->x);
    const Text* wind = text(c, QStringLiteral("Wind"));
    ASSERT_TRUE(wind);
    // This is a loose bound: "Wind" may start at most ten 7-point "W" left of "WW", which still
    // ties it to the windward side.
    EXPECT_GT(wind->x, ww->x - 10 * widthAt(QStringLiteral("W"), 7));
}

// A flat roof without facia has no wall-height dimension on the right: an
// empty line stands there and the leeward marker still stands right of the
// building.
TEST(WindBuildingView, AFlatRoofWithoutFaciaWritesNoRightDimensionAndKeepsTheMarkerRight)
{
    Settings settings;
    TWindProcess wp;
    hip2002(wp);
    auto& in = *wp.GetInputRecord2002();
    in.RoofTypeB = in.RoofTypeD = Gable;
    in.BuildingType = Gable;
    // Both the pitches and the facia must be zero for this case. The ASSERT on the roof height
    // below stops the test if a height is left over, since the rest would then prove nothing.
    in.RoofPitchA = in.RoofPitchB = in.RoofPitchC = in.RoofPitchD = 0;
    in.FaciaDepth = 0;
    TRazadoDozoCalcData calc;
    calc.Calculate_AS1170_2_2002(wp);
    calc.DetermineHeights(wp);
    ASSERT_EQ(wp.GetRoofHeight(), 0);
    PrintoutRecordingCanvas c;
    startFont(c);
    NewKelvraGraf::ResetUnitState();
    TWindBlock b{&c, nullptr, EElev, u'P', &wp, &calc, settings.data.get()};
    PrintLocRec loc{100, 100, 2100, 0, 0};
    DrawBuildingView(b, loc, 1);
    // With no roof height the apex and the wall are both 2.4 m and would print the same text. The
    // count of one shows that it is written on the left and not again on the right.
    const QString wall = Kelvracompsystemdatadlg::GetDistanceString(*settings.data, 2.4) + QStringLiteral("m");
    // the apex height on the left is the wall height; nothing on the right
    EXPECT_EQ(c.textsWith(wall).size(), 1);
    const Text* ww = text(c, QStringLiteral("WW"));
    const Text* lw = text(c, QStringLiteral("LW"));
    ASSERT_TRUE(ww && lw);
    const Text* ip = text(c, QStringLiteral("IP"));
    ASSERT_NE(ip, nullptr);
    // the box: 2.4 m high, the end elevation 9.2 m wide with its overhangs
    const int W = widthAt(QStringLiteral("W"), 8);
    const int X0 = 100 + 12 * W;
    const int Y0 = 100 + 2 * heightAt(10) + 9 * heightAt(8);
    // This is the box arithmetic of the hip house with 2.4 m as the full height. A width of 1000
    // units gives 240 high and 800 wide, and the scale is then min(800 / 9.2, 240 / 2.4) = 86.96.
    const int Y1 = Y0 + roundEven(2.4 * (2100 - 12 * W - X0) / 10.0);
    const int X1 = std::min(2100 - 12 * W, X0 + static_cast<int>(8 * (Y1 - Y0) / 2.4));
    const double s = std::min((X1 - X0) / 9.2, (Y1 - Y0) / 2.4);
    const int X1drawn = X0 + roundEven(9.2 * s);
    EXPECT_LT(ww->x, X0);
    EXPECT_GT(lw->x, X1drawn);
    // The upper limit of eight "W" keeps the marker near the building even though the dimension
    // that would stand between them is left out.
    EXPECT_LT(lw->x, X1drawn + 8 * W);
}

// Gives one skillion pitch and checks what the run leaves in the input as well as what is printed.
// Wall A at 15 degrees puts -15 on the opposite wall C and 0 on B and D, where hip2002 had a pitch
// on all four.
TEST(WindInputSummary, SkillionPitchesAreWrittenBackAndTheNorthArrowFollowsWallA)
{
    Settings settings;
    TWindProcess wp;
    hip2002(wp);
    // in refers to the record inside wp, so the values that the run writes back can be read
    // through it at the end.
    auto& in = *wp.GetInputRecord2002();
    in.RoofTypeB = in.RoofTypeD = Skillon;
    in.BuildingType = Skillon;
    in.PitchSkilfromWall = 1;
    in.RoofPitchA = 15;
    in.UseDifferentTerrainCategory = true;
    in.CategoryArray = {1, 1.5, 2, 2.5, 3, 3.5, 4, 2.25, 0};
    in.WallAOrientation = 2; // west
    TRazadoDozoCalcData calc;
    calc.Calculate_AS1170_2_2002(wp);
    PrintoutRecordingCanvas c;
    // The value -1 asks runBlock for the input summary; values from 0 up choose a wall's block.
    const PrintLocRec end = runBlock(c, wp, calc, *settings.data, -1);
    EXPECT_NE(c.firstText(QStringLiteral("WIND LOADS TO AS1170.2 - 2002")), nullptr);
    const Text* pitchA = text(c, QStringLiteral("Roof Pitch A "));
    const Text* pitchC = text(c, QStringLiteral("Roof Pitch C "));
    ASSERT_TRUE(pitchA && pitchC);
    // Reading starts at the label's own x, because other sections of the sheet print on the same
    // rows further left.
    EXPECT_TRUE(lineText(c, pitchA->y, 30, pitchA->x).startsWith(QStringLiteral("Roof Pitch A : 15.00o   O/H = 0.60m")))
        << lineText(c, pitchA->y, 30, pitchA->x).toStdString();
    EXPECT_TRUE(lineText(c, pitchC->y, 30, pitchC->x).startsWith(QStringLiteral("Roof Pitch C : -15.00o")));
    // The whole line is compared here, including the two blanks that close it.
    EXPECT_EQ(lineText(c, text(c, QStringLiteral("Roof side B "))->y, 30, text(c, QStringLiteral("Roof side B "))->x), QStringLiteral("Roof side B : Outstand = 0.60m  "));
    EXPECT_NE(c.firstText(QStringLiteral("Roof side D ")), nullptr);
    EXPECT_EQ(c.firstText(QStringLiteral("One wall permeable only")), nullptr);
    EXPECT_EQ(in.RoofPitchC, -15);
    EXPECT_EQ(in.RoofPitchB, 0);
    EXPECT_EQ(in.RoofPitchD, 0);
    // the direction table: one column per compass point, the categories of each
    const Text* sw = text(c, QStringLiteral("SW"));
    ASSERT_NE(sw, nullptr);
    // The row one line below the compass headings holds the categories with two decimals. The
    // input has 2.5 once, and 2.25 does not match "2.50", so the count is one.
    EXPECT_EQ(lineText(c, sw->y + heightAt(8), 20).count(QStringLiteral("2.50")), 1);
    // the north arrow: an eight-sided outline, "NORTH" under it; wall A
    // facing west puts north to the right of the page
    const Text* north = text(c, QStringLiteral("NORTH"));
    ASSERT_NE(north, nullptr);
    int rightmost = 0;
    for (const auto& l : c.lines)
        rightmost = std::max({rightmost, l.from.x(), l.to.x()});
    EXPECT_GT(rightmost, north->x + widthAt(QStringLiteral("NORTH"), 8) / 2);
    // The returned place must lie below the arrow's caption, or whatever is printed next would run
    // into it.
    EXPECT_GT(end.TopY, north->y);
}

// The structure geometry of each roof and opening condition, line by line.
TEST(WindInputSummary, StructureGeometryOfEachRoofAndOpeningCondition)
{
    struct Case {
        const char* name;
        std::function<void(TWindProcess&)> setup;
        QStringList lines; // the right section's lines from "Roof Type B"
    };
    // roof returns a function that runs after roof itself has returned, so t is captured by value.
    auto roof = [](TBuildingType t) {
        return [t](TWindProcess& wp) {
            auto& in = *wp.GetInputRecord2002();
            in.RoofTypeB = in.RoofTypeD = t;
            in.BuildingType = t;
        };
    };
    // Some cases capture roof by reference. It is declared before the list and outlives it, so the
    // stored functions can still call it in the loop below.
    const QList<Case> cases = {
        {"hip", roof(Hip),
         {QStringLiteral("Roof Type B : Hip"), QStringLiteral("Roof Type D : Hip"),
          QStringLiteral("Roof Pitch A : 22.50o   O/H = 0.60m  "), QStringLiteral("Roof Pitch B : 22.50o   O/H = 0.60m  "),
          QStringLiteral("Roof Pitch C : 22.50o   O/H = 0.60m  "), QStringLiteral("Roof Pitch D : 22.50o   O/H = 0.60m  "),
          QStringLiteral("One wall permeable only"), QStringLiteral("Windward Wall is permeable")}},
        {"gable with outstand",
         [&](TWindProcess& wp) {
             roof(Gable)(wp);
             auto& in = *wp.GetInputRecord2002();
             // The outstand is the sum of overhang and cantilever: 0.60 m and 0.6 m print as 1.20m
             // on side B, while side D keeps its 0.60m. On pitched side A the cantilever is
             // printed separately, after the overhang.
             in.CantileverB = 0.6;
             in.CantileverA = 0.3;
             in.DominentOpeningCondition = 4;
             // The flags are read from index 1: 1 is wall A, 3 is wall C and 5 is the roof, which
             // gives the words "Wall A Wall C Roof".
             in.PermeableWalls = {false, true, false, true, false, true, false};
             in.DominentOpeningRatio = 2;
         },
         {QStringLiteral("Roof Type B : Gable Outstand = 1.20m  "), QStringLiteral("Roof Type D : Gable Outstand = 0.60m  "),
          QStringLiteral("Roof Pitch A : 22.50o   O/H = 0.60m  Cant = 0.30m "),
          QStringLiteral("Roof Pitch C : 22.50o   O/H = 0.60m  "), QStringLiteral("Dominant opening on Wall A Wall C Roof"),
          QStringLiteral("Opening ratio : 2")}},
        {"skillion setting 3",
         [&](TWindProcess& wp) {
             roof(Skillon)(wp);
             auto& in = *wp.GetInputRecord2002();
             in.PitchSkilfromWall = 3;
             in.RoofPitchC = 12;
             // An overhang of zero prints 16 blanks, the same width as "   O/H = 0.60m  ". The
             // pitched wall C is listed first, and wall A follows with the opposite sign.
             in.OverhangC = 0;
         },
         {QStringLiteral("Roof Type B : Skillon"), QStringLiteral("Roof Type D : Skillon"),
          QStringLiteral("Roof Pitch C : 12.00o") + QString(16, u' '), QStringLiteral("Roof Pitch A : -12.00o   O/H = 0.60m  "),
          QStringLiteral("Roof side B : Outstand = 0.60m  "), QStringLiteral("Roof side D : Outstand = 0.60m  ")}},
        {"dutch gable, any opening",
         [&](TWindProcess& wp) {
             roof(D_Gable)(wp);
             // Condition 5 names the four walls and the roof without any flag being set in this
             // case, and it prints the ratio as "0.5 or less" instead of a number.
             wp.GetInputRecord2002()->DominentOpeningCondition = 5;
         },
         {QStringLiteral("Roof Type B : D/Gable"), QStringLiteral("Roof Type D : D/Gable"),
          QStringLiteral("Roof Pitch A : 22.50o   O/H = 0.60m  "), QStringLiteral("Roof Pitch C : 22.50o   O/H = 0.60m  "),
          QStringLiteral("Dominant opening on Wall A or Wall B or Wall C orWall D orRoof"),
          QStringLiteral("Opening ratio : 0.5 or less")}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Settings settings;
        TWindProcess wp;
        hip2002(wp);
        k.setup(wp);
        TRazadoDozoCalcData calc;
        calc.Calculate_AS1170_2_2002(wp);
        PrintoutRecordingCanvas c;
        runBlock(c, wp, calc, *settings.data, -1);
        // The first line of the geometry anchors the others: row i is read at first->y + 38 * i.
        const Text* first = text(c, QStringLiteral("Roof Type B "));
        ASSERT_NE(first, nullptr);
        const int h = heightAt(8);
        QStringList lines;
        // The sheet is read as three sections of a 2000 unit width. A third rounds to 667, so the
        // right section starts at 100 + 1334 = 1434, and text left of that is ignored.
        for (int i = 0; i < k.lines.size(); ++i)
            lines << lineText(c, first->y + i * h, h, 100 + 2 * roundEven(2000 / 3.0)).trimmed(); // the right section
        // Both sides are trimmed, so blanks at the end of a line do not count here, while blanks
        // inside it do.
        QStringList expected;
        for (const QString& l : k.lines)
            expected << l.trimmed();
        EXPECT_EQ(lines, expected);
        // no north arrow without direction arrays
        EXPECT_EQ(c.firstText(QStringLiteral("NORTH")), nullptr);
    }
}

// Covers the results table when the strength interval is zero and only serviceability has one: the
// "Qs" column stays, and "Qp" and "Qu" are not printed.
TEST(WindResultsTable, ServiceabilityOnlyAlternativesInItalicsAndASingleMdLine)
{
    Settings settings;
    TWindProcess wp;
    hip2002(wp);
    auto& in = *wp.GetInputRecord2002();
    in.ARIStrength = 0;
    in.ARIServiceability = 50;
    TRazadoDozoCalcData calc;
    calc.Calculate_AS1170_2_2002(wp);
    PrintoutRecordingCanvas c;
    runBlock(c, wp, calc, *settings.data, 0);
    EXPECT_NE(c.firstText(QStringLiteral("Qs")), nullptr);
    EXPECT_EQ(c.firstText(QStringLiteral("Qp")), nullptr);
    EXPECT_EQ(c.firstText(QStringLiteral("Qu")), nullptr);
    // a zone with a second coefficient: its rows again in italics
    const Text* alt = nullptr;
    // There is no break, so alt ends at the last such label. It points into c.texts, which nothing
    // changes after this.
    for (const Text& t : c.texts)
        if (t.text.endsWith(QStringLiteral(" (alt)")))
            alt = &t;
    ASSERT_NE(alt, nullptr);
    EXPECT_FALSE(alt->bold);
    // " (alt)" has six characters, so cutting them off leaves the label of the zone's first rows,
    // which must stand higher on the page.
    const Text* plain = text(c, alt->text.chopped(6));
    ASSERT_NE(plain, nullptr);
    EXPECT_LT(plain->y, alt->y);
    // any direction: one Md line
    int md = 0;
    for (const Text& t : c.texts)
        md += t.text == QStringLiteral("M") ? 1 : 0;
    EXPECT_EQ(md, 2); // Mz,cat and Md
    // the decimal points of a column stand one above the other
    const Text* cp = text(c, QStringLiteral(" Cp"));
    const Text* extent = text(c, QStringLiteral("Extent"));
    ASSERT_TRUE(cp && extent);
    // A decimal point's place is the text's x plus the width of what stands before the point. For
    // "-0.65" that is the width of "-0", so numbers of different length can start at different x
    // and still line up.
    QList<int> points;
    for (const Text& t : c.texts)
        if (t.y > cp->y && t.x >= cp->x - 60 && t.x < extent->x && t.text.contains(u'.'))
            points.append(t.x + widthAt(t.text.left(t.text.indexOf(u'.')), 8));
    // At least five numbers must be found; with an empty list the comparison below would pass
    // without checking anything.
    ASSERT_GE(points.size(), 5);
    for (int p : points)
        EXPECT_EQ(p, points.first());
    EXPECT_EQ(c.firstText(QStringLiteral("0. 70")), nullptr);
}

// Prints the detailed sheet for direction 1, which is wall B. Here and in runBlock walls count
// from 0, whereas DrawBuildingView takes 1 for wall A.
TEST(WindSheet1989, EnclosedDetailedSheetWithItsDimensionsParametersVelocitiesAndLabels)
{
    Settings settings;
    TWindProcess wp;
    enclosed1989(wp, true);
    TRazadoDozoCalcData calc;
    calculate1989(wp, calc, 1);
    PrintoutRecordingCanvas c;
    runBlock(c, wp, calc, *settings.data, 1);
    EXPECT_NE(c.firstText(QStringLiteral("WIND LOADS TO AS1170.2 - 1989 DETAILED PROCEDURE")), nullptr);
    const Text* heading = text(c, QStringLiteral("Wind blowing on wall B  (End Wall)"));
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->bold);
    // the sketch: the apex height left, ending 2 "W" before the box
    const int X0 = 100 + 2000 * 2 / 10;
    const QString apex = Kelvracompsystemdatadlg::GetDistanceString(*settings.data, calc.GetApexHeight()) + QStringLiteral("m");
    const Text* a = text(c, apex);
    ASSERT_NE(a, nullptr);
    // The label is right aligned: X0 is 500, and the text has to end two 8-point "W" to the left
    // of it, however long it is.
    EXPECT_EQ(a->x + widthAt(apex, 8), X0 - 2 * widthAt(QStringLiteral("W"), 8));
    EXPECT_EQ(a->pointSize, 8);
    // the end wall is 12 m: the bottom dimension names the depth
    EXPECT_NE(c.firstText(Kelvracompsystemdatadlg::GetDistanceString(*settings.data, 12) + QStringLiteral("m")), nullptr);
    // parameters and the velocity table; the wall height beyond 3 m adds a row
    EXPECT_TRUE(text(c, QStringLiteral("WIND LOAD PARAMETERS"))->bold);
    EXPECT_NE(c.firstText(QStringLiteral("Structure Importance ")), nullptr);
    EXPECT_NE(c.firstText(QStringLiteral("Basic Wind Vel (m/s)")), nullptr);
    EXPECT_TRUE(c.textsWith(QStringLiteral("Wind reduction")).isEmpty());
    // The height in this row's name is the apex height cut to one decimal, so the expected text is
    // built from the calculated value.
    EXPECT_NE(c.firstText(QStringLiteral("Qz net @ h<=") + QString::number(calc.GetApexHeight(), 'f', 1) + QStringLiteral("m")),
              nullptr);
    // the label column: one row per record and the closing "IP"
    QStringList expected;
    int n = 0;
    // The 1989 records name their location as text, unlike the enum of the 2002 records. Side
    // walls are numbered in list order, which is how the labels count them.
    for (const TOutputRec* r = calc.GetStartOutputRec(); r; r = r->next) {
        if (r->location == QStringLiteral("Side Wall"))
            expected << QStringLiteral("SW") + QString::number(++n);
    }
    for (const QString& label : expected)
        EXPECT_GE(c.textsWith(label).size(), 2) << label.toStdString(); // on the sketch and in the table
    EXPECT_EQ(c.textsWith(QStringLiteral("Internal Pressure")).size(), 1);
    const QList<Text> ips = c.textsWith(QStringLiteral("IP"));
    EXPECT_GE(ips.size(), 2);
}

// Each numbered zone of the sketch is a row of the table: a slope whose
// zones start again (two coefficients over the whole slope) is labelled as
// the table labels it, for the wind on either side.
TEST(WindSheet1989, SketchZonesAreRowsOfTheTableForEveryDirection)
{
    Settings settings;
    // Both procedures are run for the four directions, with new input and results each time, so no
    // list of records is carried over.
    for (const bool detailed : {true, false}) {
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::string(detailed ? "detailed" : "simple") + " direction " + char('0' + d));
            TWindProcess wp;
            enclosed1989(wp, detailed);
            TRazadoDozoCalcData calc;
            calculate1989(wp, calc, d);
            PrintoutRecordingCanvas c;
            runBlock(c, wp, calc, *settings.data, d);
            static const QRegularExpression numbered(QStringLiteral("^(SW|WR|LR)\\d+$"));
            // Counts how often a numbered label appears on the whole sheet. One that appears once
            // stands either on the sketch or in the table without its partner.
            QMap<QString, int> count;
            for (const Text& t : c.texts)
                if (numbered.match(t.text).hasMatch())
                    ++count[t.text];
            // Without this check a sheet with no numbered labels would pass, because the loop
            // below would have nothing to test.
            EXPECT_FALSE(count.isEmpty());
            for (auto it = count.cbegin(); it != count.cend(); ++it)
                EXPECT_GE(it.value(), 2) << it.key().toStdString(); // on the sketch and in the table
        }
    }
}

// Prints four kinds of building with the simple method. Each part has its own scope, input,
// results and canvas, so the absent texts that it checks for cannot come from another part.
TEST(WindSheet1989, SimpleSkillionCanopyFreeRoofAndFreeWall)
{
    Settings settings;
    {
        SCOPED_TRACE("simple skillion");
        TWindProcess wp;
        enclosed1989(wp, false);
        auto& r = wp.windInputData().InputRecord1989;
        r.Roof_type = QStringLiteral("Skillion");
        r.PitchSkil = 10;
        // In the 1989 input the wall counts from 0, so 0 prints as "from wall A"; the 2002 input
        // uses 1 for the same wall.
        r.PitchSkilfromWall = 0;
        r.Bay_spacing = 3;
        TRazadoDozoCalcData calc;
        calculate1989(wp, calc, 0);
        PrintoutRecordingCanvas c;
        runBlock(c, wp, calc, *settings.data, 0);
        EXPECT_NE(c.firstText(QStringLiteral("WIND LOADS TO AS1170.2 - 1989 SIMPLE ANALYSIS")), nullptr);
        EXPECT_NE(c.firstText(QStringLiteral("  P'")), nullptr);
        const Text* pitch = text(c, QStringLiteral("Roof Pitch "));
        ASSERT_NE(pitch, nullptr);
        EXPECT_TRUE(lineText(c, pitch->y).startsWith(QStringLiteral("Roof Pitch : 10.0o from wall A")))
            << lineText(c, pitch->y).toStdString();
        EXPECT_EQ(c.textsWith(QStringLiteral("Suburban, Exposed")).size(), 1);
        // a skillion's leeward roof has no pressure: no row for it in any
        // column, so each label stands on the row of its pressures
        const Text* vs = nullptr;
        const Text* vp = nullptr;
        // The two column headings are picked out by being bold, and if one appears more than once
        // the last is kept.
        for (const Text& t : c.texts) {
            if (t.text == QStringLiteral("Vs") && t.bold)
                vs = &t;
            if (t.text == QStringLiteral("Vp") && t.bold)
                vp = &t;
        }
        ASSERT_TRUE(vs && vp);
        // "WW" stands on the sketch as well as in the table. The label column lies furthest right,
        // so the largest x picks it.
        int labelX = 0;
        for (const Text& t : c.texts)
            if (t.text == QStringLiteral("WW"))
                labelX = std::max(labelX, t.x);
        QList<int> valueRows;
        QList<int> labelRows;
        // One list takes the rows of the "Vs" column, the other the rows of the label column, both
        // below the heading. Comparing them as lists requires the same number of entries, at the
        // same y and in the same order.
        for (const Text& t : c.texts) {
            if (t.y <= vs->y)
                continue;
            if (t.x >= vs->x - 60 && t.x < vp->x && !t.text.isEmpty())
                valueRows.append(t.y);
            if (t.x == labelX)
                labelRows.append(t.y);
        }
        ASSERT_GE(valueRows.size(), 5);
        EXPECT_EQ(labelRows, valueRows); // the closing "0.0" and "IP" included
        EXPECT_EQ(c.firstText(QStringLiteral("Basic Wind Vel (m/s)")), nullptr);
    }
    {
        SCOPED_TRACE("canopy");
        TWindProcess wp;
        enclosed1989(wp, false);
        // depth, bredth and wall_height change their meaning with the building type: depth is the
        // canopy's height here and the width of the wall in the free wall part.
        auto& d = wp.windInputData();
        d.InputRecord1989.NewBuildingType = _Canopy;
        d.depth = 2.4;  // canopy height
        d.bredth = 3;   // canopy width
        d.wall_height = 3; // eaves of the building
        TRazadoDozoCalcData calc;
        calculate1989(wp, calc, 0);
        PrintoutRecordingCanvas c;
        runBlock(c, wp, calc, *settings.data, 0);
        EXPECT_EQ(c.textsWith(QStringLiteral("Wind blowing")).size(), 0);
        EXPECT_NE(c.firstText(QStringLiteral("Maximium canopy pitch of 5")), nullptr);
        EXPECT_NE(c.firstText(QStringLiteral("Direction")), nullptr);
        // A canopy's table has a "Direction" column in place of "Extent".
        EXPECT_EQ(c.firstText(QStringLiteral("Extent")), nullptr);
        EXPECT_EQ(lineText(c, text(c, QStringLiteral("Building Type "))->y), QStringLiteral("Building Type : CANOPY"));
        // the simple method applies no wind reduction and says none
        EXPECT_TRUE(c.textsWith(QStringLiteral("Wind reduction")).isEmpty());
    }
    {
        SCOPED_TRACE("free roof with friction");
        TWindProcess wp;
        enclosed1989(wp, false);
        auto& d = wp.windInputData();
        d.InputRecord1989.NewBuildingType = _Free_Roof;
        d.InputRecord1989.Roof_type = QStringLiteral("Monoslope");
        d.InputRecord1989.PitchSkil = 10;
        d.InputRecord1989.PitchSideA = 60; // plan area
        d.InputRecord1989.WhereisOpening = 0; // rib cladding
        d.wall_height = 4;
        TRazadoDozoCalcData calc;
        calculate1989(wp, calc, 0);
        // Friction results are kept in a list of their own. If it were empty, the checks of the
        // friction table below would have nothing to stand on.
        ASSERT_NE(calc.GetStartFrictionOutPutRec(), nullptr);
        PrintoutRecordingCanvas c;
        runBlock(c, wp, calc, *settings.data, 0);
        EXPECT_NE(c.firstText(QStringLiteral("TOTAL FRICTION DRAG FORCES (kN)")), nullptr);
        EXPECT_NE(c.firstText(QStringLiteral("Parallel to Ribs")), nullptr);
        EXPECT_NE(c.firstText(QStringLiteral("Perpendiculiar to Ribs")), nullptr);
        const Text* f = text(c, QStringLiteral("f"));
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->bold);
        EXPECT_NE(c.firstText(QStringLiteral("Monoslope roof pitch of 10.0")), nullptr);
        EXPECT_NE(c.firstText(QStringLiteral("Cladding of rib profile")), nullptr);
        EXPECT_NE(c.firstText(QStringLiteral("0.011")), nullptr);
    }
    {
        SCOPED_TRACE("free wall");
        TWindProcess wp;
        enclosed1989(wp, false);
        auto& d = wp.windInputData();
        d.InputRecord1989.NewBuildingType = _Free_Wall;
        d.depth = 10; // wall width
        d.wall_height = 2;
        TRazadoDozoCalcData calc;
        calculate1989(wp, calc, 0);
        PrintoutRecordingCanvas c;
        runBlock(c, wp, calc, *settings.data, 0);
        EXPECT_NE(c.firstText(QStringLiteral("NOTE : Extent indicates distance from free end of wall.")), nullptr);
        EXPECT_NE(c.firstText(QStringLiteral("PRESSURES ACTING ON WALL (kPA)")), nullptr);
        // A free wall has no pressure coefficient column and no zone labels such as "SW1" or "WW".
        EXPECT_EQ(c.firstText(QStringLiteral("  P'")), nullptr);
        EXPECT_EQ(c.firstText(QStringLiteral(" Cp")), nullptr);
        EXPECT_EQ(c.firstText(QStringLiteral("SW1")), nullptr);
        EXPECT_EQ(c.firstText(QStringLiteral("WW")), nullptr);
    }
}

// Prints a sheet for a building whose list of results is empty, and checks that the message, the
// heading and the label column still take their places.
TEST(WindSheet1989, NoRecordsPrintsNoResultsFoundAndTheLabelColumnAtTheHeadingRow)
{
    Settings settings;
    TWindProcess wp;
    enclosed1989(wp, true);
    TRazadoDozoCalcData calc;
    // The heights are determined because the sketch needs them, but no pressures are calculated,
    // and the output records are then disposed of.
    calc.DetermineHeights(wp);
    calc.DisposeOutPutRecData();
    PrintoutRecordingCanvas c;
    runBlock(c, wp, calc, *settings.data, 0);
    const Text* none = text(c, QStringLiteral("No results found"));
    const Text* heading = text(c, QStringLiteral("PRESSURES PERPENDICULAR TO SURFACE (kPa)"));
    const Text* ip = text(c, QStringLiteral("IP"));
    ASSERT_TRUE(none && heading && ip);
    // the empty header row at the heading's row, then "IP"
    EXPECT_EQ(ip->y, heading->y + heightAt(7));
    EXPECT_GT(ip->x, heading->x + widthAt(heading->text, 7));
    EXPECT_EQ(c.firstText(QStringLiteral("SW1")), nullptr);
}

// A 30 m deep 1989 building with frames at 6 m draws four frame lines; a
// free wall 2 m by 10 m in 1000 x 500 units gets the scale 100.
TEST(WindOutlines, FramesOfA1989SideViewAndTheScaleOfAFreeWall)
{
    Settings settings;
    TWindProcess wp;
    enclosed1989(wp, true, 30, 8, 3);
    wp.windInputData().InputRecord1989.Bay_spacing = 6;
    TRazadoDozoCalcData calc;
    calc.DetermineHeights(wp);
    // The scale goes in as UnfittedScale and is lowered until the building fits the box; a new fit
    // therefore starts from that value again.
    double s = UnfittedScale;
    PrintLocRec rect{0, 0, 3000, 1000, 0};
    CalculateScalingData(s, rect, SElev, wp);
    // The length gives 3000 / 30 = 100 units per metre, and the height gives 1000 over the maximum
    // height; the smaller one is used.
    EXPECT_DOUBLE_EQ(s, std::min(3000 / 30.0, 1000 / wp.GetMaxHeight()));
    PrintoutRecordingCanvas c;
    startFont(c);
    PrintLocRec outline;
    DrawNewBuilding(c, nullptr, outline, rect, rect, SElev, false, u'P', wp, calc, s, *settings.data);
    // The drawing writes the drawn size back into rect, so from here on it holds the building's
    // extent and not the space that was offered.
    EXPECT_EQ(rect.BotX, roundEven(30 * s));
    EXPECT_EQ(rect.BotY, roundEven(wp.GetMaxHeight() * s));
    int frames = 0;
    // The frames stand at 6, 12, 18 and 24 m. The ends at 0 and 30 m belong to the outline and are
    // not counted.
    for (int i = 1; i <= 4; ++i)
        frames += hasLine(c, {roundEven(rect.BotX / 30.0 * 6 * i), 0}, {roundEven(rect.BotX / 30.0 * 6 * i), rect.BotY}) ? 1 : 0;
    EXPECT_EQ(frames, 4);

    TWindProcess wall;
    enclosed1989(wall, false);
    wall.windInputData().InputRecord1989.NewBuildingType = _Free_Wall;
    wall.windInputData().depth = 10;
    wall.windInputData().wall_height = 2;
    // The length allows 1000 / 10 = 100 and the height 500 / 2 = 250, so the length decides and
    // the wall is drawn 200 units high.
    double ws = UnfittedScale;
    PrintLocRec box{0, 0, 1000, 500, 0};
    CalculateScalingData(ws, box, SElev, wall);
    EXPECT_DOUBLE_EQ(ws, 100);
    PrintoutRecordingCanvas w;
    DrawNewBuilding(w, nullptr, outline, box, box, SElev, false, u'P', wall, calc, ws, *settings.data);
    EXPECT_EQ(box.BotX, 1000);
    EXPECT_EQ(box.BotY, 200);
    ASSERT_EQ(w.rectangles.size(), 1);
    // A QRect built from two points includes both corners, so its corner is (1000, 200), although
    // width() would return 1001.
    EXPECT_EQ(w.rectangles.first(), QRect(QPoint(0, 0), QPoint(1000, 200)));

    // a raised floor of 0.6 m draws a band 0.35 m deep; none without it
    TWindProcess house;
    hip2002(house);
    double hs = UnfittedScale;
    PrintLocRec hb{0, 0, 2000, 1000, 0};
    CalculateScalingData(hs, hb, SElev, house);
    PrintoutRecordingCanvas flat;
    DrawNewBuilding(flat, nullptr, outline, hb, hb, SElev, false, u'P', house, calc, hs, *settings.data);
    EXPECT_TRUE(flat.polygons.isEmpty());
    auto& in = *house.GetInputRecord2002();
    in.ElevatedBuilding = true;
    in.ElevatedBuildingHeightAB = in.ElevatedBuildingHeightBC = in.ElevatedBuildingHeightCD = in.ElevatedBuildingHeightDA = 0.6;
    // Scale and box are both set anew, because the first fit lowered the one and the first drawing
    // overwrote the other.
    hs = UnfittedScale;
    hb = PrintLocRec{0, 0, 2000, 1000, 0};
    CalculateScalingData(hs, hb, SElev, house);
    PrintoutRecordingCanvas raised;
    DrawNewBuilding(raised, nullptr, outline, hb, hb, SElev, false, u'P', house, calc, hs, *settings.data);
    ASSERT_EQ(raised.polygons.size(), 1);
    // Points 0 and 7 of the outline lie on opposite edges of the band at the same end, so the
    // difference of their y is its depth.
    const QVector<QPoint>& band = raised.polygons.first();
    EXPECT_EQ(band.at(7).y() - band.at(0).y(), roundEven(0.35 * hs));

    // a double gable is drawn and fitted as a gable
    in.BuildingType = D_Gable;
    // A type that is not fitted would leave the scale at its starting value, so any lower value
    // shows that the fit took place.
    double ds = UnfittedScale;
    CalculateScalingData(ds, PrintLocRec{0, 0, 2000, 1000, 0}, SElev, house);
    EXPECT_LT(ds, UnfittedScale);
}

// A 1989 canopy prints the wall A block only, whatever directions were
// stored, and keeps that setting in the loaded input; an enclosed mark
// prints the directions it analyses, the mark heading once.
TEST(WindRun, ACanopyPrintsWallAOnlyAndAnEnclosedMarkItsAnalysedDirections)
{
    Settings settings;
    TClientData client;
    {
        TWindProcess wp;
        enclosed1989(wp, false);
        auto& d = wp.windInputData();
        d.InputRecord1989.NewBuildingType = _Canopy;
        d.depth = 2.4;
        d.bredth = 3;
        d.wall_height = 3;
        TRazadoDozoCalcData calc;
        // The run takes two canvases; what it prints is checked on the first one.
        PrintoutRecordingCanvas canvas;
        PrintoutRecordingCanvas trial;
        startFont(canvas);
        PrintLocRec loc{0, 0, 2400, 0, 0};
        EXPECT_TRUE(CalcWindPressures(canvas, trial, nullptr, loc, u'S', wp, calc, *settings.data, client, false, false,
                                      nullptr, 0, 0, settings.folder.path(), nullptr, nullptr, true));
        // Each wall block prints this heading once, so a count of one means that a single
        // direction was printed.
        EXPECT_EQ(canvas.textsWith(QStringLiteral("PRESSURES PERPENDICULAR")).size(), 1);
        // These flags are read after the run and show that the setting stays in the input.
        EXPECT_TRUE(wp.GetAnalysWindDir(0));
        EXPECT_FALSE(wp.GetAnalysWindDir(1) || wp.GetAnalysWindDir(2) || wp.GetAnalysWindDir(3));
        EXPECT_GT(loc.TopY, 0);
    }
    {
        TWindProcess wp;
        enclosed1989(wp, true);
        // The flags run from wall A to wall D, so B and D are analysed and no block for A may
        // appear.
        wp.windInputData().InputRecord1989.AnalysWindDir = {false, true, false, true};
        TRazadoDozoCalcData calc;
        PrintoutRecordingCanvas canvas;
        PrintoutRecordingCanvas trial;
        startFont(canvas);
        PrintLocRec loc{0, 0, 2400, 0, 0};
        EXPECT_TRUE(CalcWindPressures(canvas, trial, nullptr, loc, u'S', wp, calc, *settings.data, client, false, false,
                                      nullptr, 0, 0, settings.folder.path(), nullptr, nullptr, true));
        EXPECT_EQ(canvas.textsWith(QStringLiteral("Wind blowing on wall B")).size(), 1);
        EXPECT_EQ(canvas.textsWith(QStringLiteral("Wind blowing on wall D")).size(), 1);
        EXPECT_EQ(canvas.textsWith(QStringLiteral("Wind blowing on wall A")).size(), 0);
        // The mark joins the letter passed to the run, S, with the number 1. It must appear once
        // although two directions are printed.
        EXPECT_EQ(canvas.textsWith(QStringLiteral("Building Mark : S1")).size(), 1);
        // without a page the output starts one "W" in from the location
        const Text* mark = text(canvas, QStringLiteral("Building Mark : S1"));
        ASSERT_NE(mark, nullptr);
        // The location starts at 0, 0, so the place is the margin itself: one 8-point "W" width,
        // used for y as well as for x.
        EXPECT_EQ(mark->x, widthAt(QStringLiteral("W"), 8));
        EXPECT_EQ(mark->y, widthAt(QStringLiteral("W"), 8));
        EXPECT_EQ(mark->pointSize, 12);
        EXPECT_TRUE(mark->bold && mark->underline);
    }
}
