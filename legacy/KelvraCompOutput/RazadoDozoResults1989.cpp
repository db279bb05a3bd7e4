// The results sheet of a 1989 mark for one wind direction.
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
using RazadoDozoCalculateDataClass::TOutputRec;

namespace {

// Eight steps of 45 degrees clockwise, beginning at north-east and ending at north. heading()
// indexes it with the number FindWindDirectionNumber gives and adds no wall name when that number
// lies outside 0 to 7.
const char* const CompassWalls[8] = {" (North-East Wall)", " (East Wall)",  " (South-East Wall)",
                                     " (South Wall)",      " (South-West Wall)", " (West Wall)",
                                     " (North-West Wall)", " (North Wall)"};

// Walks the next pointers to the end of the list; a null start gives 0. zoneMarkers() asks for at
// least 3 before it follows two next pointers without testing them.
int recordCount(const TOutputRec* r)
{
    int n = 0;
    for (; r; r = r->next)
        ++n;
    return n;
}

// The sheet's shared state.
struct Sheet {
    // The sheet holds references to the block's objects and owns none of them, so it must not
    // outlive the call that builds it. The member order matters as well, because Show1989Details
    // fills the struct by position.
    const TWindBlock& B;
    KXCanvas& c;
    TWindProcess& wp;
    TRazadoDozoCalcData& calc;
    const TKelvraSystemData& S;
    int d;
    QString fontName;
    // Corners of the sketch in device units: X0, Y0 top left, X1, Y1 bottom right, with Y growing
    // downwards. box() sets them, and the dimension and zone methods measure from them, so they
    // mean nothing before box() has run.
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    int lowest = 0; // the lowest line written under the sketch

    bool enclosed() const { return wp.GetNewBuildingType() == _Enclosed; }
    // Winds on walls A and B are drawn coming from the left, those on C and D from the right. Zone
    // boundaries, markers and the wind arrow mirror themselves on this answer, so they must all
    // ask the same method.
    bool leftWind() const { return d == 0 || d == 1; }
    QString dist(double v) const { return Kelvracompsystemdatadlg::GetDistanceString(S, v) + QStringLiteral("m"); }

    void tickV(int x, int y1, int y2) { line(c, x, y1, x, y2); }

    // Writes one size below the current font and puts the size back, so callers can go on
    // measuring at their own size. Text placed with it has to be measured through smallWidth() or
    // centredLabel(), which use the same reduced size.
    void smallText(int x, int y, const QString& t)
    {
        setSize(c, fontSize(c) - 1);
        ShowText(c, B.PDFDocument, x, y, t);
        setSize(c, fontSize(c) + 1);
    }

    // Writes into the caller's own location, which moves its TopY down, so box() then starts under
    // the heading. Structures other than enclosed ones get no heading here. The letter follows
    // from d: d = 2 gives wall C.
    void heading()
    {
        if (!enclosed())
            return;
        QString text = QStringLiteral("Wind blowing on wall ") + QChar(u'A' + d) + QStringLiteral(" ");
        if (wp.GetUseMultipleWindSpeed()) {
            const int n = RazadoDozoCalculateDataClass::FindWindDirectionNumber(wp.GetWallOrientationLabel(),
                                                                                wp.GetWallOrientation(), d);
            if (n >= 0 && n < 8)
                text += QLatin1String(CompassWalls[n]);
        } else {
            text += (d == 0 || d == 2) ? QStringLiteral(" (Side Wall)") : QStringLiteral(" (End Wall)");
        }
        GotoTxy(c, B_loc(), text);
    }

    PrintLocRec* loc = nullptr;
    PrintLocRec& B_loc() { return *loc; }

    // Plans the sketch rectangle from the structure's proportions, limits its height, lets the
    // shared outline code draw into it and then takes over the extent really drawn.
    void box()
    {
        const PrintLocRec& L0 = *loc;
        const int H = heightH(c);
        // The sketch takes the stretch from 20% to 40% of the block's width. The product is formed
        // before the integer division to keep precision: a block from 0 to 1000 gives X0 = 200 and
        // X1 = 400.
        X0 = L0.TopX + (L0.BotX - L0.TopX) * 2 / 10;
        X1 = L0.TopX + (L0.BotX - L0.TopX) * 4 / 10;
        // Five line heights stay free above the sketch for the roof zones: their labels start 2.5
        // lines above Y0 and their arrows reach up to 4.5 lines above it.
        Y0 = L0.TopY + 5 * H;
        const double apex = calc.GetApexHeight();
        switch (wp.GetNewBuildingType()) {
        case _Enclosed: {
            // Device units per metre along the depth, so the depth must not be zero. With 200
            // units for 20 m the scale is 10, and an apex of 5 m gives a height of 50. For winds
            // on A and C the width is then brought to the same scale: 12 m becomes 120 units,
            // never more than the planned 200.
            const double s = (X1 - X0) / wp.GetDepth();
            Y1 = Y0 + Round(apex * s);
            if ((d == 0 || d == 2) && apex > 0)
                X1 = std::min(X1, X0 + Trunc(wp.GetWidth() * (Y1 - Y0) / apex));
            break;
        }
        case _Canopy:
            Y1 = Y0 + Round(wp.GetCanopyEavesHeight() * (X1 - X0) / wp.GetCanopyWidth());
            break;
        case _Free_Roof:
            // A free roof is sketched with a nominal shape of 8 by 4, half as high as it is wide,
            // and carries no dimensions.
            Y1 = Y0 + Round((X1 - X0) / 8.0 * 4);
            break;
        case _Free_Wall:
            Y1 = Y0 + Round(wp.GetFreeWallHeight() * (X1 - X0) / wp.GetFreeWallWidth());
            break;
        }
        // A sketch taller than 7 lines is cut to 5 so that it leaves room for the tables. A canopy
        // 4 m wide with eaves at 10 m would be 500 units high on 200; with H = 10 it becomes 50
        // high and 4 * 50 / 10 = 20 wide. A free wall keeps its planned width.
        if (Y1 - Y0 > 7 * H) {
            Y1 = Y0 + 5 * H;
            switch (wp.GetNewBuildingType()) {
            case _Enclosed:
                if (apex > 0)
                    X1 = X0 + Trunc(wp.GetWidth() * (Y1 - Y0) / apex);
                break;
            case _Canopy:
                X1 = std::min(X1, X0 + Trunc(wp.GetCanopyWidth() * (Y1 - Y0) / wp.GetCanopyEavesHeight()));
                break;
            case _Free_Roof:
                X1 = std::min(X1, X0 + Trunc((Y1 - Y0) / 4.0 * 8));
                break;
            case _Free_Wall:
                break;
            }
        }
        // The scale goes in as the unfitted value and is passed by reference, so the fitting can
        // replace it before the drawing uses it.
        double scale = UnfittedScale;
        PrintLocRec rect{X0, Y0, X1, Y1, 0};
        CalculateScalingData(scale, rect, B.View, wp);
        PrintLocRec outline;
        DrawNewBuilding(c, B.PDFDocument, outline, rect, rect, B.View, false, B.Mode, wp, calc, scale, S);
        // DrawNewBuilding leaves the drawn extent in rect. Taking it over makes the dimension
        // lines and zone ticks meet the outline instead of the planned box.
        X1 = rect.BotX;
        Y1 = rect.BotY;
        lowest = Y1;
    }

    // Dimensions the overall height left of the sketch and, for enclosed buildings, adds the
    // marker and arrow of the wall on that side.
    void leftDimension()
    {
        if (wp.GetNewBuildingType() == _Free_Roof)
            return;
        const int W = widthW(c);
        line(c, X0 - W, Y0, X0 - W, Y1);
        line(c, X0 - Round(1.5 * W), Y0, X0 - Round(0.5 * W), Y0);
        line(c, X0 - Round(1.5 * W), Y1, X0 - Round(0.5 * W), Y1);
        const QString text = dist(calc.GetApexHeight());
        reselectFont(c, fontName);
        PrintLocRec L;
        // Right-aligns the text so that it ends two widths left of the sketch, clear of the
        // dimension line, whose ticks reach out to 1.5 widths.
        L.TopX = X0 - 2 * W - textWidth(c, text);
        L.TopY = (Y1 - Y0) / 2 + Y0 - textHeight(c, text) / 2;
        GotoTxy(c, L, text);
        if (enclosed()) {
            const QString marker = leftWind() ? QStringLiteral("WW") : QStringLiteral("LW");
            setSize(c, fontSize(c) - 1);
            // L.TopY has already moved past the height text, so the marker lands on the line below
            // it. It is measured after the size change because it is written in the smaller size.
            L.TopX = X0 - 2 * W - textWidth(c, marker);
            const int y = L.TopY + textHeight(c, QStringLiteral("W")) / 2;
            // The arrow stands left of the marker. Kind 4 points right, at the windward wall; kind
            // 3 points left, away from the leeward wall, for suction.
            DrawArrow(c, L.TopX - 3 * W, y, L.TopX - W, y, leftWind() ? 4 : 3);
            GotoTxy(c, L, marker);
            setSize(c, fontSize(c) + 1);
        }
        // On a low building the text and marker can reach below the sketch. Keeping the maximum
        // stops the parameter section from being written over them.
        lowest = std::max(lowest, L.TopY);
    }

    // Dimensions the wall height right of the sketch where it differs from the total height. T is
    // the total height and Bh the lower one; the equal starting values of 4 mean that free roofs
    // and free walls get no line.
    void rightDimension()
    {
        const int W = widthW(c);
        double T = 4;
        double Bh = 4;
        switch (wp.GetNewBuildingType()) {
        case _Enclosed:
            T = calc.GetApexHeight();
            Bh = wp.GetWallHeight();
            break;
        case _Canopy:
            T = wp.GetCanopyEavesHeight();
            Bh = wp.GetCanopyHeight();
            break;
        default:
            break;
        }
        PrintLocRec L;
        L.TopX = X1 + 2 * W;
        if (T != Bh && T != 0) {
            // The dimension starts where the wall ends, below the roof rise. With a sketch 50
            // high, T = 5 and Bh = 3, the line starts at 50 / 5 * 2 = 20 units under Y0. The test
            // for T != 0 keeps this division valid.
            const int yTop = Y0 + Round((Y1 - Y0) / T * (T - Bh));
            line(c, X1 + W, yTop, X1 + W, Y1);
            line(c, X1 + Round(0.5 * W), yTop, X1 + Round(1.5 * W), yTop);
            line(c, X1 + Round(0.5 * W), Y1, X1 + Round(1.5 * W), Y1);
            const QString text = dist(Bh);
            reselectFont(c, fontName);
            L.TopY = (Y1 - Y0) / 2 + Y0 - textHeight(c, text) / 2;
            GotoTxy(c, L, text);
        } else {
            // With nothing to dimension, a blank line moves L down as the text would have done, so
            // the wall marker below still stands one row under the middle.
            L.TopY = (Y1 - Y0) / 2 + Y0 - heightH(c) / 2;
            emptyLine(c, L);
        }
        setSize(c, fontSize(c) - 1);
        if (enclosed()) {
            // Level with the middle of the marker. The arrow is right of the letters here, the
            // mirror image of the left side: away from the sketch for LW, towards it for WW.
            const int y = L.TopY + textHeight(c, QStringLiteral("W")) / 2;
            if (leftWind()) {
                DrawArrow(c, L.TopX + textWidth(c, QStringLiteral("LWW")), y, L.TopX + textWidth(c, QStringLiteral("LWWWW")),
                          y, 4);
                GotoTxy(c, L, QStringLiteral("LW"));
            } else {
                DrawArrow(c, L.TopX + textWidth(c, QStringLiteral("WWW")), y, L.TopX + textWidth(c, QStringLiteral("WWWWW")),
                          y, 3);
                GotoTxy(c, L, QStringLiteral("WW"));
            }
        }
        lowest = std::max(lowest, L.TopY);
    }

    // Dimensions the side the sketch shows along its base: for enclosed buildings the width under
    // winds on A and C, the depth under winds on B and D. A free roof returns early and leaves
    // lowest as it was.
    void bottomDimension()
    {
        double value = 0;
        switch (wp.GetNewBuildingType()) {
        case _Enclosed:
            value = (d == 0 || d == 2) ? wp.GetWidth() : wp.GetDepth();
            break;
        case _Canopy:
            value = wp.GetCanopyWidth();
            break;
        case _Free_Wall:
            value = wp.GetFreeWallWidth();
            break;
        case _Free_Roof:
            return;
        }
        const int H = heightH(c);
        line(c, X0, Y1 + H, X1, Y1 + H);
        tickV(X0, Y1 + Round(0.5 * H), Y1 + Round(1.5 * H));
        tickV(X1, Y1 + Round(0.5 * H), Y1 + Round(1.5 * H));
        const QString text = dist(value);
        PrintLocRec L;
        L.TopX = X0 + (X1 - X0) / 2 - textWidth(c, text) / 2;
        L.TopY = Y1 + Round(1.5 * H);
        GotoTxy(c, L, text);
        lowest = std::max(lowest, L.TopY);
    }

    // The boundary of a zone at `extent` metres along a run of `length`
    // device units from the wind's side.
    int along(double extent, double dimension, int length) const
    {
        // Zones are measured from the wind's side, so the offset is added to X0 or taken from X1.
        // An extent of 3 m in 12 m over 120 units gives 30: X0 + 30 for wind from the left, X1 -
        // 30 from the right. A zero dimension gives no offset instead of a division by zero.
        const int offset = dimension != 0 ? Round(extent / dimension * length) : 0;
        return leftWind() ? X0 + offset : X1 - offset;
    }
    int nearEdge() const { return leftWind() ? X0 : X1; }
    int farEdge() const { return leftWind() ? X1 : X0; }

    // Gives the left edge that centres the label between P and q, whichever is larger, since zones
    // run leftwards when the wind comes from the right. With P = 300, q = 240 and a label 10 wide
    // the result is 300 - 30 - 5 = 265.
    int centredLabel(int P, int q, const QString& label)
    {
        setSize(c, fontSize(c) - 1);
        const int w = textWidth(c, label);
        setSize(c, fontSize(c) + 1);
        return (q >= P ? P + (q - P) / 2 : P - (P - q) / 2) - w / 2;
    }
    int smallWidth(const QString& t)
    {
        setSize(c, fontSize(c) - 1);
        const int w = textWidth(c, t);
        setSize(c, fontSize(c) + 1);
        return w;
    }

    // Draws the zones around the sketch by moving one pointer through the record list: side walls,
    // windward roof, leeward roof, then the internal pressure. It depends on that order, because
    // each loop stops at the first record of another location and the next loop carries on from
    // there.
    void zoneMarkers()
    {
        const TOutputRec* start = calc.GetStartOutputRec();
        if (recordCount(start) < 3 || wp.GetNewBuildingType() == _Free_Wall)
            return;
        // The first two records are passed over; the count tested above makes both steps valid.
        const TOutputRec* r = start->next->next;
        const int H = heightH(c);
        const int W = widthW(c);
        const double dimension = (d == 0 || d == 2) ? wp.GetWidth() : wp.GetDepth();

        // side walls below the sketch
        line(c, X0, Y1 + 3 * H, X1, Y1 + 3 * H);
        tickV(X0, Y1 + Round(2.5 * H), Y1 + Round(3.5 * H));
        tickV(X1, Y1 + Round(2.5 * H), Y1 + Round(3.5 * H));
        const int row = Y1 + Round(3.5 * H);
        int P = nearEdge();
        int n = 1;
        // A record's extent is where its zone begins, so a zone ends at the extent of the next
        // side wall record, and the last one at the far edge. Extents 0, 5 and 10 on 20 m over 200
        // units, wind from the left, give SW1 to X0 + 50, SW2 to X0 + 100 and SW3 to X1.
        while (r && r->location == QStringLiteral("Side Wall")) {
            const QString label = QStringLiteral("SW") + QString::number(n);
            // These arrows stand below the sketch, so a head at the top points at the wall
            // (pressure) and a head at the bottom points away (suction). The sign comes from
            // pressure[1], the value printed under Vs.
            const int kind = r->pressure[1] >= 0 ? 1 : 2;
            r = r->next;
            const int q = (r && r->location == QStringLiteral("Side Wall")) ? along(r->extent, dimension, X1 - X0)
                                                                             : farEdge();
            tickV(q, Y1 + Round(2.5 * H), Y1 + Round(3.5 * H));
            const int x = centredLabel(P, q, label);
            smallText(x, row, label);
            const int xc = x + smallWidth(label) / 2;
            DrawArrow(c, xc, row + H, xc, row + Round(2.5 * H), kind);
            ++n;
            P = q;
        }
        PrintLocRec L;
        // Two lines are counted below the label row for the labels and the arrows under them, so
        // that the text sections start further down.
        L.TopY = row;
        emptyLine(c, L);
        emptyLine(c, L);
        lowest = std::max(lowest, L.TopY);

        // the wind arrow at the top of the sketch
        if (leftWind()) {
            line(c, X0 - 8 * W, Y0, X0 - 3 * W, Y0);
            line(c, X0 - 3 * W, Y0, X0 - 5 * W, Y0 + Round(0.5 * H));
            line(c, X0 - 3 * W, Y0, X0 - 5 * W, Y0 - Round(0.5 * H));
            ShowText(c, B.PDFDocument, X0 - 8 * W, Y0 + Round(0.5 * H), QStringLiteral("Wind"));
        } else {
            line(c, X1 + 8 * W, Y0, X1 + 3 * W, Y0);
            line(c, X1 + 3 * W, Y0, X1 + 5 * W, Y0 + Round(0.5 * H));
            line(c, X1 + 3 * W, Y0, X1 + 5 * W, Y0 - Round(0.5 * H));
            // The word is right-aligned on the arrow's tail, which keeps it as far from the sketch
            // as on the left side.
            ShowText(c, B.PDFDocument, X1 + 8 * W - textWidth(c, QStringLiteral("Wind")), Y0 + Round(0.5 * H),
                     QStringLiteral("Wind"));
        }

        // roof zones above the sketch
        line(c, X0, Y0 - H, X1, Y0 - H);
        tickV(X0, Y0 - Round(0.5 * H), Y0 - Round(1.5 * H));
        tickV(X1, Y0 - Round(0.5 * H), Y0 - Round(1.5 * H));
        const int roofRow = Y0 - Round(2.5 * H);
        // The length of one roof slope in device units; this local S hides the member S, the
        // system data, until the method ends. For winds on A and C a pitch of 10 or more splits
        // the roof in the middle: 200 units give slopes of 100. Otherwise the whole length is one
        // run.
        const int S = ((d == 0 || d == 2) && calc.GetPitch(true) >= 10) ? (X1 - X0) / 2 : X1 - X0;
        const int slopeEnd = leftWind() ? X0 + S : X1 - S;
        // Draws the tick at the zone's end, the label and the arrow above it. The start needs no
        // tick, as the sketch edge or the zone before has drawn it.
        auto roofZone = [&](int P0, int q, const QString& label, int kind) {
            tickV(q, Y0 - Round(0.5 * H), Y0 - Round(1.5 * H));
            const int x = centredLabel(P0, q, label);
            smallText(x, roofRow, label);
            const int xc = x + smallWidth(label) / 2;
            DrawArrow(c, xc, roofRow - H / 2, xc, roofRow - 2 * H, kind);
        };
        // The roof begins again at the wind's side, with its own numbering, after the side walls
        // have used up P and n.
        P = nearEdge();
        n = 1;
        while (r && r->location.contains(QStringLiteral("Windward Roof"))) {
            // A record without pressure draws nothing and takes no number. It must still be
            // stepped over, or the loop would not end.
            if (r->pressure[1] == 0) {
                r = r->next;
                continue;
            }
            // The reverse of the side walls: these arrows stand above the sketch, so pressure on
            // the roof has its head at the bottom.
            const int kind = r->pressure[1] >= 0 ? 2 : 1;
            // The record being drawn is kept, because r moves on to look at the next one, and the
            // last zone's end depends on the extent of both.
            const TOutputRec* previous = r;
            r = r->next;
            int q = 0;
            if (!r || !r->location.contains(QStringLiteral("Windward Roof"))) {
                if (previous->extent > 0) {
                    q = farEdge();
                } else {
                    // a set of zones that starts again covers the slope: it
                    // carries the number the label column gives it
                    q = slopeEnd;
                    P = nearEdge();
                    --n;
                }
            } else if (r->extent > 0) {
                q = along(r->extent, dimension, S);
            } else {
                // A following record with no extent starts a new set, so this zone runs to the end
                // of the slope.
                q = slopeEnd;
            }
            roofZone(P, q, QStringLiteral("WR") + QString::number(n), kind);
            ++n;
            P = q;
        }
        // Only the number restarts here; P stays where the windward zones ended, so the leeward
        // zones carry on from that point.
        n = 1;
        while (r && r->location.contains(QStringLiteral("Leeward Roof"))) {
            if (r->pressure[1] == 0) {
                r = r->next;
                continue;
            }
            const int kind = r->pressure[1] >= 0 ? 2 : 1;
            const QString label = QStringLiteral("LR") + QString::number(n);
            r = r->next;
            int q = 0;
            if (!r || !r->location.contains(QStringLiteral("Leeward Roof")))
                q = farEdge();
            else if (r->extent > 0)
                q = along(r->extent, dimension, S);
            else
                q = slopeEnd;
            roofZone(P, q, label, kind);
            ++n;
            P = q;
        }

        // internal pressure inside the sketch
        const int wIP = smallWidth(QStringLiteral("IP"));
        int ix = X0 + (X1 - X0) / 2 - wIP / 2;
        const int iy = (Y1 - Y0) / 2 + Y0 + H - H / 2;
        const double bay = wp.GetBaySpacing();
        // For winds on B and D the label moves left by two letter widths when the depth is a whole
        // number of bays: 20 m with 5 m bays gives 4 and moves it, 6 m bays give 3.33 and leave it
        // centred. A zero spacing skips the division.
        if ((d == 1 || d == 3) && bay != 0) {
            const double frames = wp.GetDepth() / bay;
            if (frames == std::floor(frames))
                ix -= textWidth(c, QStringLiteral("WW"));
        }
        smallText(ix, iy, QStringLiteral("IP"));
        // r is now the record after the roof zones, and its sign turns all three arrows: outwards
        // to the left, right and top when it is zero or positive, inwards when negative. If the
        // list has ended, the label stands without arrows.
        if (r) {
            const bool outwards = r->pressure[1] >= 0;
            setSize(c, fontSize(c) - 1);
            const int y = iy + textHeight(c, QStringLiteral("IP")) / 2;
            const int xc = ix + textWidth(c, QStringLiteral("IP")) / 2;
            const int a1 = ix + textWidth(c, QStringLiteral("IPW"));
            const int a2 = ix + textWidth(c, QStringLiteral("IPWWW"));
            setSize(c, fontSize(c) + 1);
            DrawArrow(c, ix - W, y, ix - 3 * W, y, outwards ? 3 : 4);
            DrawArrow(c, a1, y, a2, y, outwards ? 4 : 3);
            DrawArrow(c, xc, iy - H / 2, xc, iy - Round(1.5 * H), outwards ? 1 : 2);
        }
    }

    // The detailed and the simple method number their conditions separately, so the method has to
    // be tested first. An unknown code gives an empty text, which parameters() still passes on as
    // a line.
    QString conditionLine() const
    {
        if (wp.DetailMethod()) {
            switch (wp.GetIntConditionComplex()) {
            case 1: return QStringLiteral("One wall permeable only");
            case 2: return QStringLiteral("Two or three walls equally permeable");
            case 3: return QStringLiteral("All walls equally permeable/open");
            case 5: return QStringLiteral("Building effectively sealed");
            case 4: return QStringLiteral("Dominant opening on one wall");
            default: return QString();
            }
        }
        switch (wp.GetIntConditionSimple()) {
        case 1: return QStringLiteral("No dominant openings");
        case 2: return QStringLiteral("Dominant openings");
        default: return QString();
        }
    }

    // Gives the widest right edge written.
    int parameters(PrintLocRec& P)
    {
        const bool detailed = wp.DetailMethod();
        setStyle(c, true);
        GotoTxy(c, P, QStringLiteral("WIND LOAD PARAMETERS"));
        setRegular(c);
        // The first labelled line of a section is padded with blanks and passes "|:", the labelled
        // lines after it pass ":". A line added to the section should follow the same pattern.
        GotoTxy(c, P, QStringLiteral("                       Region : ") + wp.GetRegion(), QStringLiteral("|:"));
        const QString colon = QStringLiteral(":");
        if (detailed) {
            GotoTxy(c, P, QStringLiteral("Terrain Category : ") + fixed(calc.GetCurrCategory(), 2), colon);
            GotoTxy(c, P, QStringLiteral("Structure Importance : ") + wp.GetImportanceStr(), colon);
        } else {
            // Terrain 1 is open, and the exposure is then not mentioned; any other value is
            // printed as suburban, with a non-zero exposure as sheltered.
            const QString terrain = wp.GetTerrain() == 1
                                        ? QStringLiteral("Open")
                                        : QStringLiteral("Suburban, ") + (wp.GetExposure() != 0 ? QStringLiteral("Sheltered")
                                                                                               : QStringLiteral("Exposed"));
            GotoTxy(c, P, QStringLiteral("Terrain : ") + terrain, colon);
        }
        // The detailed method prints the factor held by the calculation, the simple method the one
        // entered in the input.
        GotoTxy(c, P,
                QStringLiteral("Topographic Factor : ") +
                    fixed(detailed ? calc.GetCurrTopogMult() : wp.GetTopogMult(), 2),
                colon);
        if (detailed)
            GotoTxy(c, P, QStringLiteral("Shielding Multiplier : ") + fixed(calc.GetCurrShielding(), 2), colon);
        emptyLine(c, P);
        setStyle(c, true);
        GotoTxy(c, P, QStringLiteral("STRUCTURE GEOMETRY"));
        setRegular(c);
        GotoTxy(c, P, QStringLiteral("       Building Type : ") + wp.GetBuildingTypeString(), QStringLiteral("|:"));
        switch (wp.GetNewBuildingType()) {
        case _Canopy:
            GotoTxy(c, P, QStringLiteral("Maximium canopy pitch of 5^o^"));
            break;
        case _Free_Roof:
            if (wp.GetFreeRoofType().startsWith(u'M'))
                GotoTxy(c, P, QStringLiteral("Monoslope roof pitch of ") + fixed(wp.GetFreeRoofPitch(), 1) +
                                  QStringLiteral("^o^"));
            GotoTxy(c, P, QStringLiteral("Plan Roof Area = ") + Kelvracompsystemdatadlg::GetAreaString(S, wp.GetFreeRoofArea()) +
                              QStringLiteral("m^2^"));
            GotoTxy(c, P, wp.GetFreeRoofCladding() == 0 ? QStringLiteral("Cladding of rib profile")
                                                        : QStringLiteral("Cladding of corrugation profile"));
            break;
        case _Free_Wall:
            break;
        case _Enclosed: {
            GotoTxy(c, P, QStringLiteral("Roof Type : ") + wp.GetRoofType(), colon);
            if (wp.GetPurlinSpacing() != 0)
                GotoTxy(c, P, QStringLiteral("Purlin Spacing : ") + dist(wp.GetPurlinSpacing()), colon);
            if (wp.GetBaySpacing() != 0)
                GotoTxy(c, P, QStringLiteral("Bay Spacing : ") + dist(wp.GetBaySpacing()), colon);
            // A roof type beginning with S has a single pitch and the wall it is measured from;
            // the others print a pitch for wall A and one for wall C.
            if (wp.GetRoofType().startsWith(u'S')) {
                GotoTxy(c, P,
                        QStringLiteral("Roof Pitch : ") + fixed(wp.GetPitchSkil(), 1) + QStringLiteral("^o^") +
                            (wp.GetPitchSkilfromWall() == 0 ? QStringLiteral(" from wall A") : QStringLiteral(" from wall C")),
                        colon);
            } else {
                GotoTxy(c, P, QStringLiteral("Pitch from wall A : ") + fixed(wp.GetPitchSideA(), 1) + QStringLiteral("^o^"),
                        colon);
                GotoTxy(c, P, QStringLiteral("Pitch from wall C : ") + fixed(wp.GetPitchSideC(), 1) + QStringLiteral("^o^"),
                        colon);
            }
            GotoTxy(c, P, conditionLine());
            if (wp.DetailMethod() && wp.GetIntConditionComplex() == 4) {
                static const char* const walls[5] = {"Wall A", "Wall B", "Wall C", "Wall D", "Roof"};
                // Index 4 stands for the roof, so the table has five entries. A value outside 0 to
                // 4 leaves the place blank instead of reading past the table.
                const int o = wp.GetWhereisOpening();
                QString text = QStringLiteral("Opening on ") + (o >= 0 && o <= 4 ? QLatin1String(walls[o]) : QLatin1String(""));
                const QString side = calc.GetOpen_side();
                if (side == QStringLiteral("Windward"))
                    text += QStringLiteral(", Windward wall");
                else if (side == QStringLiteral("Leeward"))
                    text += QStringLiteral(", Leeward wall");
                else if (side == QStringLiteral("Side"))
                    text += QStringLiteral(", Side wall");
                GotoTxy(c, P, text);
                // The ratio is printed just for an opening on the windward side; the stored number
                // is an index into the table, so 3 prints as 2.
                if (side == QStringLiteral("Windward")) {
                    static const char* const ratios[6] = {"0.5", "1", "1.5", "2", "3", "6"};
                    const int k = wp.GetOpenRatioInteger();
                    GotoTxy(c, P, QStringLiteral("Opening ratio : ") +
                                      (k >= 0 && k <= 5 ? QLatin1String(ratios[k]) : QLatin1String("")));
                }
            }
            break;
        }
        }
        // only the detailed calculation sets the factor: 0 is none applied
        const double reduction = calc.GetWindReductionFactor();
        if (reduction != 1 && reduction != 0)
            GotoTxy(c, P, QStringLiteral("Wind reduction of 0.95 used."));
        return P.BotX;
    }

    // One column of the pressure section from row R0 at `left`; gives its
    // bottom and widens `right`.
    template <typename Rows>
    int column(int left, int R0, int& right, Rows rows)
    {
        // Each column gets a location of its own, so its lines run down from R0 without moving the
        // section's location. The right edge is known once the rows are written, which is why
        // columns must be written from left to right.
        PrintLocRec L;
        L.TopX = left;
        L.TopY = R0;
        rows(L);
        right = std::max(right, L.BotX);
        return L.TopY;
    }

    // Writes the speed table of the detailed method, then the results table column by column. It
    // gives the lowest row reached and leaves the widest right edge in Q.BotX; Q.TopY does not
    // follow the results table.
    int pressures(PrintLocRec& Q)
    {
        const bool freeWall = wp.GetNewBuildingType() == _Free_Wall;
        const bool detailed = wp.DetailMethod();
        const int sectionTop = Q.TopY;
        setStyle(c, true);
        GotoTxy(c, Q, freeWall ? QStringLiteral("PRESSURES ACTING ON WALL (kPA)")
                               : QStringLiteral("PRESSURES PERPENDICULAR TO SURFACE (kPa)"));
        setRegular(c);
        if (freeWall)
            GotoTxy(c, Q, QStringLiteral("NOTE : Extent indicates distance from free end of wall."));
        emptyLine(c, Q);
        const TOutputRec* first = calc.GetStartOutputRec();
        int bottom = Q.TopY;
        int right = Q.BotX;
        const int H2 = 2 * textWidth(c, QStringLiteral("H"));
        const int W = widthW(c);
        if (!first)
            GotoTxy(c, Q, QStringLiteral("No results found"));
        if (first && detailed) {
            const int R0 = Q.TopY;
            // The speed table has a row for heights up to 3 m and a second one only when the
            // windward wall is higher. With 4.5 m the extra label reads "Qz net @ h<=4.5m". The
            // value columns test the same condition, so labels and values stay level.
            const double wwh = calc.GetWW_Height(d);
            int colRight = Q.TopX + 5 * W;
            bottom = std::max(bottom, column(Q.TopX + 5 * W, R0, colRight, [&](PrintLocRec& L) {
                emptyLine(c, L);
                GotoTxy(c, L, QStringLiteral("Basic Wind Vel (m/s)"));
                GotoTxy(c, L, QStringLiteral("Qz net @ h<=3.0m"));
                if (wwh > 3)
                    GotoTxy(c, L, QStringLiteral("Qz net @ h<=") + fixed(wwh, 1) + QStringLiteral("m"));
            }));
            static const char* const heads[3] = {"Vs", "Vp", "Vu"};
            for (int j = 1; j <= 3; ++j) {
                const int left = colRight + 2 * W;
                bottom = std::max(bottom, column(left, R0, colRight, [&](PrintLocRec& L) {
                    GotoTxy(c, L, QLatin1String(heads[j - 1]));
                    GotoTxy(c, L, fixed(calc.GetVel(j), 0));
                    GotoTxy(c, L, Kelvracompsystemdatadlg::GetPressureString(S, calc.GetQz_at_3m(j)));
                    if (wwh > 3)
                        GotoTxy(c, L, Kelvracompsystemdatadlg::GetPressureString(S, calc.GetQz(j)));
                }));
            }
            right = std::max(right, colRight);
            PrintLocRec E;
            E.TopX = Q.TopX;
            E.TopY = bottom;
            emptyLine(c, E);
            Q.TopY = E.TopY;
            Q.BotY = E.TopY;
        }
        const int R0 = Q.TopY;
        bottom = std::max(bottom, R0);
        // A right edge equal to the section's left means that no column has been written yet: the
        // first one starts flush, later ones follow after a gap of H2.
        int tableRight = Q.TopX;
        auto next = [&]() { return tableRight == Q.TopX ? Q.TopX : tableRight + H2; };
        const bool enclosedBuilding = enclosed();
        // every column writes the same rows: one per record with a
        // coefficient or a pressure, so that each row reads across
        auto shown = [](const TOutputRec* r) { return r->coefficient != 0 || r->pressure[1] != 0; };
        if (first) {
            // 1. zone names
            bottom = std::max(bottom, column(next(), R0, tableRight, [&](PrintLocRec& L) {
                emptyLine(c, L);
                QString previous;
                // The location is named once for a run of records that share it. The other shown
                // rows get an empty text rather than nothing, so that this column keeps its place
                // beside the values.
                for (const TOutputRec* r = first; r; r = r->next) {
                    if (shown(r))
                        GotoTxy(c, L, (r->location != previous && r->coefficient != 0) ? r->location : QString());
                    previous = r->location;
                }
            }));
            // Writes a heading and one number per shown record. The closing row depends on `last`:
            // a text is written as a row of its own, a null string leaves a blank line, and an
            // empty string that is not null adds nothing.
            auto valueColumn = [&](const QString& head, auto value, const QString& last) {
                bottom = std::max(bottom, column(next(), R0, tableRight, [&](PrintLocRec& L) {
                    setStyle(c, true);
                    GotoTxy(c, L, head);
                    setRegular(c);
                    bool firstRow = true;
                    // One object serves the whole column; the first row is marked with true and
                    // the later rows with false, so it must live outside the loop.
                    DecimalColumn points;
                    for (const TOutputRec* r = first; r; r = r->next) {
                        if (!shown(r))
                            continue;
                        if (firstRow) {
                            points.write(c, L, QStringLiteral("  ") + fixed(value(*r), 2), true);
                            firstRow = false;
                        } else {
                            points.write(c, L, fixed(value(*r), 2), false);
                        }
                    }
                    if (!last.isEmpty())
                        points.write(c, L, last, false);
                    else if (last.isNull())
                        emptyLine(c, L);
                }));
            };
            // 2. coefficients
            if (!(freeWall && !detailed))
                valueColumn(detailed ? QStringLiteral(" Cp") : QStringLiteral("  P'"),
                            [](const TOutputRec& r) { return r.coefficient; }, QString());
            // 3. extents
            const bool byDirection =
                wp.GetNewBuildingType() == _Canopy || wp.GetNewBuildingType() == _Free_Roof;
            bottom = std::max(bottom, column(next(), R0, tableRight, [&](PrintLocRec& L) {
                setStyle(c, true);
                GotoTxy(c, L, byDirection ? QStringLiteral("Direction") : QStringLiteral("Extent"));
                setRegular(c);
                for (const TOutputRec* r = first; r; r = r->next) {
                    if (shown(r)) {
                        QString text;
                        RazadoDozoCalculateDataClass::DS(true, r->extent, text);
                        GotoTxy(c, L, text);
                    }
                }
                // An enclosed building has one row more than its shown records. This "All" stands
                // level with the 0.0 of the pressure columns and the IP of the label column.
                if (enclosedBuilding)
                    GotoTxy(c, L, QStringLiteral("All"));
            }));
            // 4. wind angles
            if (freeWall && detailed) {
                // The angle is printed when it differs from that of the last shown record, and a
                // blank line keeps the row otherwise: 0, 0, 45 prints 0, a blank, then 45.
                bottom = std::max(bottom, column(next(), R0, tableRight, [&](PrintLocRec& L) {
                    setStyle(c, true);
                    GotoTxy(c, L, QStringLiteral("Wind Angle"));
                    setRegular(c);
                    const TOutputRec* previous = nullptr;
                    for (const TOutputRec* r = first; r; r = r->next) {
                        if (!shown(r))
                            continue;
                        if (!previous || r->windangle != previous->windangle)
                            GotoTxy(c, L, fixed(r->windangle, 0) + QStringLiteral("^o"));
                        else
                            emptyLine(c, L);
                        previous = r;
                    }
                }));
            }
            // 5. to 7. pressures
            static const char* const heads[3] = {"Vs", "Vp", "Vu"};
            // The pressures are read at 1 to 3 while the headings are indexed from 0, hence j - 1.
            for (int j = 1; j <= 3; ++j) {
                const QString last = enclosedBuilding ? QStringLiteral("0.0") : QStringLiteral("");
                valueColumn(QLatin1String(heads[j - 1]), [j](const TOutputRec& r) { return r.pressure[j]; }, last);
            }
        }
        // 8. zone labels
        // without records the column stands right of the section's texts
        const int labelsLeft = first ? next() : Q.BotX + H2;
        bottom = std::max(bottom, column(labelsLeft, first ? R0 : sectionTop, tableRight, [&](PrintLocRec& L) {
            emptyLine(c, L);
            int n = 0;
            for (const TOutputRec* r = first; r; r = r->next) {
                if (!shown(r))
                    continue;
                QString label;
                if (r->location == QStringLiteral("Windward Wall")) {
                    label = QStringLiteral("WW");
                } else if (r->location == QStringLiteral("Leeward Wall")) {
                    label = QStringLiteral("LW");
                } else if (r->location == QStringLiteral("Side Wall")) {
                    ++n;
                    label = QStringLiteral("SW") + QString::number(n);
                } else if (r->location.contains(QStringLiteral("Windward Roof")) && r->pressure[1] != 0) {
                    // n is shared by the side walls and the roofs, and a roof record without an
                    // extent sets it back. After SW3, extents 0, 2 and 0 give WR1, WR2 and WR1
                    // again, the last one opening a new set.
                    if (!(r->extent > 0))
                        n = 0;
                    label = QStringLiteral("WR") + QString::number(n + 1);
                    ++n;
                } else if (r->location.contains(QStringLiteral("Leeward Roof")) && r->pressure[1] != 0) {
                    if (!(r->extent > 0))
                        n = 0;
                    label = QStringLiteral("LR") + QString::number(n + 1);
                    ++n;
                } else if (r->location == QStringLiteral("Internal Pressure") && r->pressure[1] != 0) {
                    label = QStringLiteral("IP");
                }
                // Written even when no branch set a label, as a skipped line would shift the
                // labels below against their records.
                GotoTxy(c, L, label);
            }
            if (enclosedBuilding)
                GotoTxy(c, L, QStringLiteral("IP"));
        }));
        right = std::max(right, tableRight);
        Q.BotX = std::max(Q.BotX, right);
        return bottom;
    }

    // Without friction records the given top comes back unchanged and no space is used.
    int friction(int left, int top)
    {
        const TOutputRec* first = calc.GetStartFrictionOutPutRec();
        if (!first)
            return top;
        PrintLocRec F;
        F.TopX = left;
        F.TopY = top;
        emptyLine(c, F);
        emptyLine(c, F);
        setStyle(c, true);
        GotoTxy(c, F, QStringLiteral("TOTAL FRICTION DRAG FORCES (kN)"));
        setRegular(c);
        emptyLine(c, F);
        const int R0 = F.TopY;
        const QString w = wp.GetFreeRoofCladding() == 0 ? QStringLiteral("Ribs") : QStringLiteral("Corrugations");
        const int W = widthW(c);
        int right = left;
        // The two row names are fixed, while the value columns write one row per record. The list
        // therefore has to hold the parallel case first and the perpendicular one second.
        int bottom = column(left, R0, right, [&](PrintLocRec& L) {
            emptyLine(c, L);
            GotoTxy(c, L, QStringLiteral("Parallel to ") + w);
            GotoTxy(c, L, QStringLiteral("Perpendiculiar to ") + w);
        });
        // The left edge is passed by value, so it is settled from the old right edge before
        // column() widens `right` through the reference.
        bottom = std::max(bottom, column(right + 2 * W, R0, right, [&](PrintLocRec& L) {
            setStyle(c, true, true);
            GotoTxy(c, L, QStringLiteral("f"));
            setRegular(c);
            for (const TOutputRec* r = first; r; r = r->next)
                GotoTxy(c, L, fixed(r->coefficient, 3));
        }));
        static const char* const heads[3] = {"Fs", "Fp", "Fu"};
        for (int j = 1; j <= 3; ++j) {
            bottom = std::max(bottom, column(right + 2 * W, R0, right, [&](PrintLocRec& L) {
                setStyle(c, true);
                GotoTxy(c, L, QLatin1String(heads[j - 1]));
                setRegular(c);
                for (const TOutputRec* r = first; r; r = r->next)
                    GotoTxy(c, L, Kelvracompsystemdatadlg::GetPressureString(S, r->pressure[j]));
            }));
        }
        return bottom;
    }
};

} // namespace

// The steps depend on their order. The heading moves Location down, box() fixes the corners, and
// the dimension and zone methods draw around them while pushing `lowest` down. The parameters then
// start below `lowest` on the left, with the pressures beside them from the same row and the
// friction table under the pressures.
void Show1989Details(const TWindBlock& B, PrintLocRec& Location, int d, const QString& FontName)
{
    KXCanvas& c = *B.Canvas;
    Sheet sheet{B, c, *B.WindProcess, *B.WindCalcData, *B.SystemData, d, FontName};
    // The heading and box() both work through this pointer, so it has to be set before either is
    // called.
    sheet.loc = &Location;
    sheet.heading();
    setSize(c, 8);
    setRegular(c);
    sheet.box();
    sheet.leftDimension();
    sheet.rightDimension();
    sheet.bottomDimension();
    sheet.zoneMarkers();

    PrintLocRec P;
    P.TopX = Location.TopX;
    P.TopY = sheet.lowest;
    emptyLine(c, P);
    const int R0 = P.TopY;
    // Starting from 0 lets BotX end as the widest parameter line, which decides where the pressure
    // section begins.
    P.BotX = 0;
    const int widest = sheet.parameters(P);
    const int parametersBottom = P.TopY;

    PrintLocRec Q;
    Q.TopX = widest + 5 * widthW(c);
    Q.TopY = R0;
    const int pressuresBottom = sheet.pressures(Q);
    int bottom = std::max(parametersBottom, pressuresBottom);
    // The friction table starts under the pressures, not under the longer of the two sections, so
    // it can stand beside a long parameter list. The block's end is the lowest of the three.
    bottom = std::max(bottom, sheet.friction(Q.TopX, pressuresBottom));

    PrintLocRec E;
    E.TopX = Location.TopX;
    E.TopY = bottom;
    emptyLine(c, E);
    // The caller's location is left one blank line below the block, where the next direction can
    // start.
    Location.TopY = E.TopY;
    Location.BotY = E.TopY;
}

} // namespace RazadoDozoResults
