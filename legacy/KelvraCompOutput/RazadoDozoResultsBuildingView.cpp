// The 2002 building view of one wind direction with its pressure zones.
#include "legacy/KelvraCompOutput/RazadoDozoResults.h"

#include "core/print/KXCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "legacy/KelvraCompOutput/RazadoDozoResultsHelpers.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <algorithm>
#include <cmath>

namespace RazadoDozoResults {

using namespace Razadodozoconstants;
using namespace RazadoDozoResultsHelpers;
using NewKelvraGraf::GotoTxy;
using RazadoDozoCalculateDataClass::T2002ResultRecord;
using RazadodozoDataClass::T2002InputRecord;

namespace {

// Draws the elevation for one wind direction and marks its pressure zones round it, walking a
// linked list of output records once from front to back. DrawBuildingView fills in the references
// and calls draw, which fits the box, draws the outline and then adds heights, wall markers,
// side-wall and underfloor zones, roof zones and internal pressure. That order has to match the
// list, because a zone group is drawn while the cursor r stands on its location. The helpers share
// r, the text position L, the scale s and the box corners, so draw must set these before calling
// them.
struct View {
    const TWindBlock& B;
    KXCanvas& c;
    TWindProcess& wp;
    TRazadoDozoCalcData& calc;
    const T2002InputRecord& in;
    const T2002ResultRecord& res;
    int Number;
    QString fontName;
    // The box round the building; X1 and Y1 start as the room on offer and become the drawn extent
    // once DrawNewBuilding has run.
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    double s = UnfittedScale;
    // Insets in canvas units from the left and right edge of the box to the walls, covering
    // overhang plus cantilever.
    int M = 0, N = 0;
    int W = 0;
    // How many text lines the current row of roof zones is lifted above its lowest place.
    int k = 0;
    int n = 0;
    // Where the next roof zone starts; v is the direction the zones run in, 1 to the right and -1
    // to the left.
    int x0 = 0;
    int v = 1;
    PrintLocRec L{};
    const TNewOutputRec* r = nullptr;

    int H() const { return heightH(c); }
    // True when the low side of a skillion is on the left, which swaps the two height dimensions.
    bool skillionFromA() const { return in.RoofTypeB == Skillon && in.PitchSkilfromWall == 1; }
    QString dist(double value) const
    {
        return Kelvracompsystemdatadlg::GetDistanceString(*B.SystemData, value) + QStringLiteral("m");
    }
    // Steps to the next record and past any LocalWallPressure ones, which this view doesn't draw.
    // Zones parted by such records therefore still count as neighbours. At the end of the list r
    // stays null and further calls do nothing.
    void advance()
    {
        if (r)
            r = r->next;
        while (r && r->location == LocalWallPressure)
            r = r->next;
    }
    // Reads through r unchecked, so r must be on a record.
    double strength(int k1) const { return r->pressure[LSStrength][k1]; }

    // Takes the position by value, so L stays where it was and a row of labels keeps its height.
    void smallShow(int x, int y, const QString& t)
    {
        setSize(c, fontSize(c) - 1);
        ShowText(c, B.PDFDocument, x, y, t);
        setSize(c, fontSize(c) + 1);
    }

    // Side is -1 for the left of the building and 1 for the right; with W = 10 the tick runs from
    // 15 to 5 units outside X.
    void ticksAt(int X, int Side, int y)
    {
        line(c, X + Side * Round(1.5 * W), y, X + Side * Round(0.5 * W), y);
    }

    // Centres the text between yTop and yBottom, clear of the ticks. On the left the text width is
    // taken off so that the text ends, rather than starts, 1.5 W from the wall.
    void writeHeight(int X, int Side, int yTop, int yBottom, double value)
    {
        const QString text = dist(value);
        reselectFont(c, fontName);
        L.TopX = X + Side * Round(1.5 * W);
        if (Side == -1)
            L.TopX -= textWidth(c, text);
        L.TopY = yTop + (yBottom - yTop) / 2 - textHeight(c, text) / 2;
        GotoTxy(c, L, text);
    }

    void DrawApexHeight(int X, int Side)
    {
        line(c, X + Side * W, Y0, X + Side * W, Y1);
        ticksAt(X, Side, Y0);
        ticksAt(X, Side, Y1);
        writeHeight(X, Side, Y0, Y1, calc.GetApexHeight());
    }

    // Dimensions the wall and, for a raised building, the height below the floor, by sharing the
    // box height out in proportion to the real heights.
    void DrawWallHeight(int X, int Side)
    {
        const double F = wp.GetMaxElevatedBuildingHeight();
        const double Hw = wp.GetWallHeight();
        const double T = Hw + F + wp.GetFaciaDepth() + wp.GetRoofHeight();
        const int D = Y1 - Y0;
        // With nothing added by facia and roof there is no eaves level to mark, and a zero total
        // would be a divisor below.
        if (Hw + F == T || T == 0) {
            emptyLine(c, L);
            return;
        }
        if (F > 0) {
            const int yF = Y1 - Round(D / T * F);
            line(c, X + Side * W, yF, X + Side * W, Y1);
            ticksAt(X, Side, yF);
            ticksAt(X, Side, Y1);
            writeHeight(X, Side, yF, Y1, F);
        }
        // With wall 3, floor 1, facia 0.2 and roof 1.8 the total is 6; in a box 300 high yE is 100
        // below the top and yG 50 above the bottom, leaving 150 for the wall.
        const int yE = Y0 + Round(D / T * (T - (Hw + F)));
        const int yG = Y1 - Round(D / T * F);
        line(c, X + Side * W, yE, X + Side * W, yG);
        ticksAt(X, Side, yE);
        ticksAt(X, Side, yG);
        writeHeight(X, Side, yE, yG, Hw);
    }

    // Draws the run of records that share one location as a chain of dimensions from x0 in
    // direction v, numbered from 1. It leaves r on the first record of another location, which is
    // how the caller finds the next group.
    void DrawCurrentRoofLabels(TBuildingLocation location, const QString& prefix)
    {
        const int h = H();
        line(c, x0, Y0 - Round(h * (k + 0.5)), x0, Y0 - Round(h * (k + 1.5)));
        L.TopY = Y0 - Round(h * (k + 2.5));
        n = 1;
        while (r && r->location == location) {
            const double p1 = r->pressure[LSStrength][1];
            const double p2 = r->pressure[LSStrength][2];
            // Both pressures at or below zero give 1, one positive and none negative gives 2,
            // mixed signs give 5: -0.9 and -0.5 give 1, 0.2 and 0.6 give 2, -0.4 and 0.3 give 5.
            int kind = 1;
            if (p1 > 0 || p2 > 0)
                kind = (p1 >= 0 && p2 >= 0) ? 2 : 5;
            int x1 = 0;
            // A negative extentto marks an open-ended zone, whose length comes from the building
            // instead. Otherwise a zone from 2 to 5 at s = 20 is 60 units long.
            if (r->extentto >= 0) {
                x1 = x0 + v * Round(std::abs(r->extentto - r->extentfrom) * s);
            } else if (location == CrossRoof) {
                x1 = x0 + v * Round((wp.GetWidth() + in.OverhangA + in.OverhangC + in.CantileverA + in.CantileverC) * s);
            } else if (Number == 2 || Number == 4) {
                // The same length that DrawRoofPressureLabels sets x0 in from the far edge, so an
                // open-ended DownRoof zone ends exactly on the edge of the box.
                x1 = x0 + v * Round((res.TotalHeight - wp.GetWallHeight()) * s);
            } else {
                x1 = in.RoofTypeB == Skillon ? x0 + v * (X1 - X0) : x0 + v * ((X1 - X0) / 2);
            }
            const int y = Y0 - h * (k + 1);
            line(c, x0, y, x1, y);
            line(c, x1, Y0 - Round(h * (k + 0.5)), x1, Y0 - Round(h * (k + 1.5)));
            const QString label = prefix + QString::number(n);
            // Half of x1 - x0 is negative when the zones run left, so one formula centres the
            // label both ways.
            L.TopX = x0 + (x1 - x0) / 2 - textWidth(c, label) / 2;
            smallShow(L.TopX, L.TopY, label);
            const int xc = L.TopX + textWidth(c, label) / 2;
            DrawArrow(c, xc, L.TopY - h / 2, xc, L.TopY - 2 * h, kind);
            ++n;
            // Zones are laid end to end: a gap between the extents of two records would not show.
            x0 = x1;
            advance();
        }
    }

    // Expects r on the first roof record, with UpRoof before DownRoof before CrossRoof; a group
    // out of that order is passed over. The UpRoof and DownRoof zones share a row, and CrossRoof
    // goes five lines higher if either was drawn.
    void DrawRoofPressureLabels()
    {
        if (Number == 1 || Number == 2) {
            x0 = X0 + M;
            v = 1;
        } else {
            x0 = X1 - N;
            v = -1;
        }
        k = 0;
        if (r && r->location == UpRoof) {
            DrawCurrentRoofLabels(UpRoof, QStringLiteral("WR"));
            if (!(r && r->location == DownRoof))
                k = 5;
        }
        if (r && r->location == DownRoof) {
            const double rise = res.TotalHeight - wp.GetWallHeight();
            // For the end walls the DownRoof zones start at a fixed distance from the far edge.
            // For walls 1 and 3 they carry on from the x0 at which the UpRoof zones stopped.
            if (Number == 2)
                x0 = X1 - Round(rise * s);
            else if (Number == 4)
                x0 = X0 + Round(rise * s);
            DrawCurrentRoofLabels(DownRoof, QStringLiteral("LR"));
            k = 5;
        }
        if (r && r->location == CrossRoof) {
            // No inset here, because the open-ended CrossRoof length already counts overhangs and
            // cantilevers.
            if (Number == 1 || Number == 2) {
                x0 = X0;
                v = 1;
            } else {
                x0 = X1;
                v = -1;
            }
            DrawCurrentRoofLabels(CrossRoof, QStringLiteral("CR"));
        }
    }

    // Loc gives the room on entry; on return TopY is the place below the drawing and BotY the
    // lowest point reached.
    void draw(PrintLocRec& Loc)
    {
        // 2. heading
        QString heading = QStringLiteral("Wind blowing on wall ") + QChar(u'A' + Number - 1);
        if (in.WallAOrientation == AnyDirection) {
            heading += (Number == 1 || Number == 3) ? QStringLiteral(", (Side Wall)") : QStringLiteral(", (End Wall)");
        } else {
            // An index outside 0 to 8 leaves the name blank instead of reading the table there.
            const int dir = res.CurrentDirections[1];
            heading += QStringLiteral(", (") +
                       (dir >= 0 && dir <= 8 ? QString::fromLatin1(DirectionTypeStr[dir]) : QString()) +
                       QStringLiteral(" Wall)");
        }
        setStyle(c, true);
        setSize(c, 10);
        emptyLine(c, Loc);
        GotoTxy(c, Loc, heading);

        // 3. the box
        setSize(c, 8);
        setRegular(c);
        const int w8 = widthW(c);
        const double apex = calc.GetApexHeight();
        // The margins hold the height texts, the wall markers and the wind arrow.
        X0 = Loc.TopX + 12 * w8;
        X1 = Loc.BotX - 12 * w8;
        // Leaves the band above the roof in which the roof zones are drawn later.
        Y0 = Loc.TopY + 9 * H();
        // The height follows from fitting the depth to the full width, also for walls 1 and 3,
        // whose box is then narrowed to the same scale. Depth 20, width 10 and apex 5 in 400 units
        // give a height of 100 and a width of 200.
        Y1 = Y0 + (wp.GetDepth() > 0 ? Round(apex * (X1 - X0) / wp.GetDepth()) : 0);
        if ((Number == 1 || Number == 3) && apex > 0)
            X1 = std::min(X1, X0 + Trunc(wp.GetWidth() * (Y1 - Y0) / apex));

        // 4. the outline
        PrintLocRec box{X0, Y0, X1, Y1, 0};
        // s still holds UnfittedScale here and is lowered to fit the box; if it stays there,
        // nothing is drawn and box keeps its corners.
        CalculateScalingData(s, box, B.View, wp);
        PrintLocRec outline;
        DrawNewBuilding(c, B.PDFDocument, outline, box, box, B.View, false, B.Mode, wp, calc, s, *B.SystemData);
        X1 = box.BotX;
        Y1 = box.BotY;

        // 5. to 7. left height and wall marker
        L = PrintLocRec{};
        // Nothing is read from this record. Two advance calls come before the side walls, so two
        // entries must stand ahead of the first SideWall record.
        r = res.StartOutputRec;
        W = widthW(c);
        if (skillionFromA())
            DrawWallHeight(X0, -1);
        else
            DrawApexHeight(X0, -1);
        {
            L.TopY = Y0 + (Y1 - Y0) / 2 - textHeight(c, QStringLiteral("WW")) / 2;
            L.BotY = 0;
            const bool windLeft = Number == 1 || Number == 2;
            const QString label = windLeft ? QStringLiteral("WW") : QStringLiteral("LW");
            // Three label widths and 2 W out leave room for the height text between marker and
            // wall.
            L.TopX = X0 - 2 * W - 3 * textWidth(c, label);
            const int y = L.TopY + textHeight(c, QStringLiteral("W")) / 2;
            DrawArrow(c, L.TopX - W, y, L.TopX - 3 * W, y, windLeft ? 4 : 3);
            gotoSmaller(c, L, label);
        }
        // 8. to 10. right height and wall marker
        advance();
        // the marker stands right of the height text, or right of the
        // building when there is no height to dimension
        L.TopX = X1 + Round(1.5 * W);
        if (skillionFromA())
            DrawApexHeight(X1, 1);
        else
            DrawWallHeight(X1, 1);
        // From here on labels and line heights are measured at size 7, while W keeps its size 8
        // value. The size is not put back on return.
        setSize(c, 7);
        {
            L.TopY = Y0 + (Y1 - Y0) / 2 - textHeight(c, QStringLiteral("WW")) / 2;
            L.BotY = 0;
            L.TopX += 3 * W;
            const int y = L.TopY + textHeight(c, QStringLiteral("W")) / 2;
            if (Number == 1 || Number == 2) {
                DrawArrow(c, L.TopX + textWidth(c, QStringLiteral("LWW")), y, L.TopX + textWidth(c, QStringLiteral("LWWWW")),
                          y, 4);
                gotoSmaller(c, L, QStringLiteral("LW"));
            } else {
                DrawArrow(c, L.TopX + textWidth(c, QStringLiteral("WWW")), y, L.TopX + textWidth(c, QStringLiteral("WWWWW")),
                          y, 3);
                gotoSmaller(c, L, QStringLiteral("WW"));
            }
        }

        // 11. end insets
        if (Number == 1 || Number == 3) {
            // Views of walls 1 and 3 run from A to C, the others from B to D.
            M = Round((in.CantileverA + in.OverhangA) * s);
            N = Round((in.CantileverC + in.OverhangC) * s);
        } else {
            M = Round((in.CantileverB + in.OverhangB) * s);
            N = Round((in.CantileverD + in.OverhangD) * s);
        }

        // 12. breadth
        int h = H();
        line(c, X0 + M, Y1 + h, X1 - N, Y1 + h);
        line(c, X0 + M, Y1 + Round(0.5 * h), X0 + M, Y1 + Round(1.5 * h));
        line(c, X1 - N, Y1 + Round(0.5 * h), X1 - N, Y1 + Round(1.5 * h));
        {
            const QString text = dist((Number == 1 || Number == 3) ? wp.GetWidth() : wp.GetDepth());
            L.TopY = Y1 + Round(1.5 * h);
            L.BotY = 0;
            L.TopX = X0 + M + (X1 - X0 - M - N) / 2 - textWidth(c, text) / 2;
            GotoTxy(c, L, text);
        }

        // 13. the first side-wall zone
        advance();
        // With no zones left the drawing ends at the breadth, without wind arrow or roof labels,
        // but Loc must still be moved on.
        if (!r) {
            Loc.TopY = L.TopY;
            Loc.BotY = std::max(Loc.BotY, L.BotY);
            return;
        }

        // 14. and 15. side walls
        line(c, X0 + M, Y1 + 3 * h, X1 - N, Y1 + 3 * h);
        line(c, X0 + M, Y1 + Round(2.5 * h), X0 + M, Y1 + Round(3.5 * h));
        line(c, X1 - N, Y1 + Round(2.5 * h), X1 - N, Y1 + Round(3.5 * h));
        const int S = X1 - X0 - M - N;
        const bool fromLeft = Number == 1 || Number == 2;
        const double along = (Number == 1 || Number == 3) ? wp.GetWidth() : wp.GetDepth();
        n = 1;
        // the zones are counted from the windward wall line
        int p = fromLeft ? X0 + M : X1 - N;
        L.TopX = p;
        L.TopY = Y1 + Round(3.5 * h);
        while (r && r->location == SideWall) {
            const QString label = QStringLiteral("SW") + QString::number(n);
            // Read before advance, which moves r on to the record that decides where this zone
            // ends.
            const int kind = strength(1) >= 0 ? 1 : 2;
            advance();
            // The last zone runs to the far wall; any other ends where the next one begins.
            int q = fromLeft ? X1 - N : X0 + M;
            if (r && r->location == SideWall) {
                // With 20 along the wall drawn 400 wide, a next zone from 5 ends this one 100 from
                // the windward wall.
                const int offset = along > 0 ? Round(r->extentfrom / along * S) : 0;
                q = fromLeft ? X0 + M + offset : X1 - N - offset;
            }
            line(c, q, Y1 + Round(2.5 * h), q, Y1 + Round(3.5 * h));
            if (fromLeft)
                L.TopX = L.TopX + (q - p) / 2 - textWidth(c, label) / 2;
            else
                L.TopX = L.TopX - (p - q) / 2 - textWidth(c, label) / 2;
            smallShow(L.TopX, L.TopY, label);
            const int xc = L.TopX + textWidth(c, label) / 2;
            DrawArrow(c, xc, L.TopY + h, xc, L.TopY + Round(2.5 * h), kind);
            ++n;
            p = q;
            L.TopX = q;
        }
        // 16. underside
        while (r && r->location == UnderFloor) {
            const int a = Y1 + Round(6.5 * h);
            const int b = Y1 + Round(7.5 * h);
            line(c, X0, a, X0, b);
            line(c, X1, a, X1, b);
            line(c, X0, a + (b - a) / 2, X1, a + (b - a) / 2);
            L.TopY = b;
            L.TopX = X0 + (X1 - X0) / 2 - textWidth(c, QStringLiteral("UF")) / 2;
            smallShow(L.TopX, L.TopY, QStringLiteral("UF"));
            const int xc = L.TopX + textWidth(c, QStringLiteral("UF")) / 2;
            DrawArrow(c, xc, L.TopY + h, xc, L.TopY + Round(2.5 * h), 5);
            advance();
        }
        // 17.
        emptyLine(c, L);
        emptyLine(c, L);
        // Taken now, because L next moves up to the wind arrow and the roof rows.
        Loc.TopY = L.TopY;

        // 18. the wind arrow
        if (fromLeft) {
            line(c, X0 - 8 * W, Y0, X0 - 3 * W, Y0);
            line(c, X0 - 3 * W, Y0, X0 - 5 * W, Y0 + Round(0.5 * h));
            line(c, X0 - 3 * W, Y0, X0 - 5 * W, Y0 - Round(0.5 * h));
            L.TopY = Y0 + Round(0.5 * h);
            L.TopX = X0 - 8 * W;
        } else {
            line(c, X1 + 8 * W, Y0, X1 + 3 * W, Y0);
            line(c, X1 + 3 * W, Y0, X1 + 5 * W, Y0 + Round(0.5 * h));
            line(c, X1 + 3 * W, Y0, X1 + 5 * W, Y0 - Round(0.5 * h));
            L.TopY = Y0 + Round(0.5 * h);
            L.TopX = X1 + 8 * W - textWidth(c, QStringLiteral("Wind"));
        }
        {
            // the arrow's label at its own height, whatever lies below
            const int keep = L.BotY;
            L.BotY = 0;
            GotoTxy(c, L, QStringLiteral("Wind"));
            // Keeps the lowest point reached, which the end of draw hands to Loc.
            L.BotY = std::max(L.BotY, keep);
        }

        // 19. roof zones
        DrawRoofPressureLabels();
        emptyLine(c, L);

        // 20. internal pressure
        if (r && r->location == Internal) {
            // A position of its own, so that a label inside the building leaves L alone.
            PrintLocRec I;
            const int R = Round(wp.GetRoofHeight() * s);
            I.TopX = X0 + M + (X1 - X0 - M - N) / 2 - textWidth(c, QStringLiteral("IP")) / 2;
            // Half a line below the middle of the wall part: Y0 = 100, Y1 = 300, R = 40 and h = 12
            // give 226, where the middle is 220.
            I.TopY = Y0 + R + (Y1 - Y0 - R) / 2 - h / 2 + h;
            // The sign turns the three arrows together; zero counts as outwards.
            const bool outwards = strength(1) >= 0;
            const int y = I.TopY + textHeight(c, QStringLiteral("IP")) / 2;
            DrawArrow(c, I.TopX - W, y, I.TopX - 3 * W, y, outwards ? 3 : 4);
            DrawArrow(c, I.TopX + textWidth(c, QStringLiteral("IPW")), y, I.TopX + textWidth(c, QStringLiteral("IPWWW")), y,
                      outwards ? 4 : 3);
            const int xc = I.TopX + textWidth(c, QStringLiteral("IP")) / 2;
            DrawArrow(c, xc, I.TopY - h / 2, xc, I.TopY - Round(1.5 * h), outwards ? 1 : 2);
            gotoSmaller(c, I, QStringLiteral("IP"));
        }
        // 21.
        Loc.BotY = std::max(Loc.BotY, L.BotY);
    }
};

} // namespace

// Needs the canvas, process, calculation data, 2002 input record and system data of B to be set,
// as they are dereferenced unchecked.
void DrawBuildingView(const TWindBlock& B, PrintLocRec& Loc, int Number)
{
    TWindProcess& wp = *B.WindProcess;
    // Keeps the wall letter within A to D and the result index within 1 to 4.
    const int number = std::clamp(Number, 1, 4);
    View view{B,
              *B.Canvas,
              wp,
              *B.WindCalcData,
              *wp.GetInputRecord2002(),
              B.WindCalcData->resultRecord2002(number),
              number,
              B.Canvas->font().family()};
    // The view holds references into B, so it lives just for this call.
    view.draw(Loc);
}

} // namespace RazadoDozoResults
