// The building outlines of the wind printout: side view, end elevation
// and plan, drawn to a scale fitted to a rectangle.
#include "legacy/KelvraCompOutput/RazadoDozoResults.h"

#include "core/print/KXCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "legacy/KelvraCompOutput/RazadoDozoResultsHelpers.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <QVector>

#include <algorithm>
#include <cmath>

namespace RazadoDozoResults {

using namespace Razadodozoconstants;
using namespace RazadoDozoResultsHelpers;

namespace {

// Gives the largest scale at which size fits into room: 400 units for a depth of 20 give 20. A
// size of zero or less yields UnfittedScale, so it sets no limit when CalculateScalingData takes
// the smallest of the fits. If no dimension lowers the scale, DrawNewBuilding sees UnfittedScale
// and draws nothing, which is how a building without measurements is kept from dividing by zero
// here.
double fit(double room, double size)
{
    return size > 0 ? room / size : UnfittedScale;
}

// Tells whether the roof slopes at end B, or at end D when endB is false. A double gable counts
// too, as it also has a setback and a ridge that stops short of the edge.
bool hipEnd(const TWindProcess& wp, bool endB)
{
    // a 1989 building is drawn as a gable or a skillion
    if (!wp.GetDesignTo2002Code())
        return false;
    const TBuildingType t = endB ? wp.GetRoofTypeB() : wp.GetRoofTypeD();
    return t == Hip || t == D_Gable;
}

// The 1989 data has one roof type text for the whole building, so both ends answer alike; under
// the 2002 code the two ends may differ.
bool skillionEnd(const TWindProcess& wp, bool endB)
{
    if (!wp.GetDesignTo2002Code())
        return wp.GetRoofType().startsWith(u'S');
    return (endB ? wp.GetRoofTypeB() : wp.GetRoofTypeD()) == Skillon;
}

// The raised floor's posts, the hatched ground band and the ground line.
void drawRaisedFloor(KXCanvas& c, double s, int X0, int X1, int xL, int xR, int yF, int yGL, int yGR)
{
    // The ground may lie at different heights at the two ends, so each post has its own foot and
    // the ground line slopes between them.
    line(c, xL, yF, xL, yGL);
    line(c, xR - 1, yF, xR - 1, yGR);
    // The hatched band is 0.35 of a building unit thick, so it grows with the drawing: 7 at a
    // scale of 20.
    const int k = Round(0.35 * s);
    const QPen pen = c.pen();
    const Qt::BrushStyle brush = c.brushStyle();
    const QColor brushColour = c.brushColor();
    // The white pen hides the polygon's edge. That edge runs along the ground line, so the grey
    // lines have to be drawn after it.
    c.setPen(QPen(Qt::white, pen.width()));
    c.setBrushStyle(Qt::BDiagPattern);
    c.setBrushColor(Qt::black);
    // The points follow the ground from left to right and come back k lower, which closes the
    // band.
    c.polygon(QVector<QPoint>{{X0, yGL}, {xL, yGL}, {xR, yGR}, {X1, yGR}, {X1, yGR + k}, {xR, yGR + k}, {xL, yGL + k},
                              {X0, yGL + k}});
    c.setBrushStyle(brush);
    c.setBrushColor(brushColour);
    QPen grey = pen;
    grey.setColor(Qt::gray);
    c.setPen(grey);
    line(c, X0, yGL, xL, yGL);
    line(c, xL, yGL, xR, yGR);
    line(c, xR, yGR, X1, yGR);
    c.setPen(pen);
}

// The brush is switched off so that the rectangle doesn't fill over lines already drawn, then put
// back for the caller.
void rectangleOutline(KXCanvas& c, int x1, int y1, int x2, int y2)
{
    const Qt::BrushStyle brush = c.brushStyle();
    c.setBrushStyle(Qt::NoBrush);
    c.rectangle(x1, y1, x2, y2);
    c.setBrushStyle(brush);
}

void centredText(KXCanvas& c, KXPdfDocument* pdf, int X0, int X1, int y, const QString& text)
{
    ShowText(c, pdf, X0 + (X1 - X0) / 2 - textWidth(c, text) / 2, y, text);
}

// Draws from the top left corner of rect at a scale already fitted, and writes the bottom right
// corner back. An unknown shape returns early and leaves rect as it was.
void DrawSideViewNew(KXCanvas& c, KXPdfDocument* pdf, PrintLocRec& rect, bool withText, const TWindProcess& wp,
                     double s, const TKelvraSystemData& S)
{
    const int X0 = rect.TopX;
    const int Y0 = rect.TopY;
    int X1 = X0;
    int Y1 = Y0;
    switch (SideViewShape(wp)) {
    case Canopy:
        // A canopy is shown by two upright lines at its edges.
        X1 = X0 + Round(wp.GetCanopyWidth() * s);
        Y1 = Y0 + Round(wp.GetCanopyEavesHeight() * s);
        line(c, X0, Y1, X0, Y0);
        line(c, X1, Y1, X1, Y0);
        break;
    case Free_Roof: {
        // A free roof has a nominal size of 20 by 10, the same figures CalculateSideViewScale
        // divides by; change both together or the drawing leaves its box.
        X1 = X0 + Round(20 * s);
        Y1 = Y0 + Round(10 * s);
        const int W = std::abs(X1 - X0);
        const QString type = wp.GetFreeRoofType();
        if (type.startsWith(u'M')) {
            const int y2 = Y0 + Round(std::tan(wp.GetFreeRoofPitch() * M_PI / 180.0) * W / 2);
            line(c, X0, Y1, X0, Y0);
            line(c, X0, Y0, X1, y2);
            line(c, X1, y2, X1, Y1);
        } else {
            // The pitch isn't read for these two shapes. The drop is tan 30 degrees over a quarter
            // of the width, 58 for a width of 400, and goes to the eaves for a type starting with
            // P and to the middle for the others.
            const int y2 = Y0 + Round(std::tan(30 * M_PI / 180.0) * (W / 4));
            const int mid = X0 + (X1 - X0) / 2;
            if (type.startsWith(u'P')) {
                line(c, X0, Y1, X0, y2);
                line(c, X0, y2, mid, Y0);
                line(c, mid, Y0, X1, y2);
                line(c, X1, y2, X1, Y1);
            } else {
                line(c, X0, Y1, X0, Y0);
                line(c, X0, Y0, mid, y2);
                line(c, mid, y2, X1, Y0);
                line(c, X1, Y0, X1, Y1);
            }
        }
        break;
    }
    case Free_Wall:
        X1 = X0 + Round(wp.GetFreeWallWidth() * s);
        Y1 = Y0 + Round(wp.GetFreeWallHeight() * s);
        rectangleOutline(c, X0, Y0, X1, Y1);
        break;
    case Hip:
    case Gable:
    case Skillon: {
        // The outer size includes overhangs and cantilevers; xB and xD below are the wall faces
        // inside it.
        X1 = X0 + Round(wp.GetMaxDepth() * s);
        Y1 = Y0 + Round(wp.GetMaxHeight() * s);
        const int xB = X0 + Round((wp.GetOverhangB() + wp.GetCantileverB()) * s);
        const int xD = X1 - Round((wp.GetOverhangD() + wp.GetCantileverD()) * s);
        const double F = wp.GetMaxElevatedBuildingHeight();
        // Levels are built up from the lowest ground at Y1: the floor lies F above it, the eaves a
        // wall height above the floor. The ground at each corner is then measured down from the
        // floor.
        const int yF = Y1 - Round(F * s);
        const int yGB = yF + Round(wp.GetElevatedBuildingHeightBC() * s);
        const int yGD = yF + Round(wp.GetElevatedBuildingHeightCD() * s);
        const int yE = yF - Round(wp.GetWallHeight() * s);
        const double facia = wp.GetFaciaDepth();
        const double roofH = wp.GetRoofHeight();
        // These starting values describe an upright end. The first four outline points then fall
        // on X0 at the eaves and at Y0, so the same outline code draws a plain vertical edge
        // there.
        int eB = X0, sB = X0, rB = X0, ySB = yE, fB1 = yE, fB2 = yE;
        if (hipEnd(wp, true)) {
            eB = X0 + Round(wp.GetOverhangB() * s);
            // Setback and roof depth are measured from the eaves line eB, not from the outer edge
            // X0.
            sB = eB + Round(wp.GetCurrentRoofSetbackB() * s);
            ySB = yE - Round((wp.GetCurrentRoofSetbackBHeight() + facia) * s);
            rB = eB + Round(wp.GetCurrentRoofDepthB() * s);
            // fB1 is the lower edge of the facia at the tip of the overhang, and fB2 the upper
            // edge, one facia depth higher.
            fB1 = Y0 + Round((roofH + wp.GetOverhangBHeight()) * s);
            fB2 = Y0 + Round((roofH + wp.GetOverhangBHeight() - facia) * s);
        }
        int eD = X1, sD = X1, rD = X1, ySD = yE, fD1 = yE, fD2 = yE;
        if (hipEnd(wp, false)) {
            eD = X1 - Round(wp.GetOverhangD() * s);
            sD = eD - Round(wp.GetCurrentRoofSetbackD() * s);
            ySD = yE - Round((wp.GetCurrentRoofSetbackDHeight() + facia) * s);
            rD = eD - Round(wp.GetCurrentRoofDepthD() * s);
            fD1 = Y0 + Round((roofH + wp.GetOverhangDHeight()) * s);
            fD2 = Y0 + Round((roofH + wp.GetOverhangDHeight() - facia) * s);
        }
        if (F > 0)
            drawRaisedFloor(c, s, X0, X1, xB, xD, yF, yGB, yGD);
        // The larger y is the lower facia edge. Above it the walls are hidden behind the overhang
        // and dotted, below it they are solid.
        const int yL = std::max(fB1, fD1);
        line(c, xB, yE, xB, yL, Qt::DotLine);
        line(c, xD, yE, xD, yL, Qt::DotLine);
        line(c, xB, yL, xB, yF);
        line(c, xB, yF, xD, yF);
        line(c, xD, yF, xD, yL);
        // A skillion seen from the side shows its roof as a plain rectangle from the top down to
        // the eaves.
        if (skillionEnd(wp, true)) {
            rectangleOutline(c, X0, Y0, X1, yE + 1);
        } else {
            // Seven lines over the roof from the facia at end B to the facia at end D; the
            // underside is left open and closed by the dotted lines below.
            const QPoint outline[8] = {{X0, fB1}, {X0, fB2}, {sB, ySB}, {rB, Y0},
                                       {rD, Y0},  {sD, ySD}, {X1, fD2}, {X1, fD1}};
            for (int i = 0; i + 1 < 8; ++i)
                line(c, outline[i].x(), outline[i].y(), outline[i + 1].x(), outline[i + 1].y());
            line(c, X1, fD1, eD, yE, Qt::DotLine);
            line(c, eD, yE, eB, yE, Qt::DotLine);
            line(c, eB, yE, X0, fB1, Qt::DotLine);
            // When the facias end at different levels, the long eaves line is drawn at the lower
            // one and the facia at the other end is drawn down to meet it.
            if (fB1 > fD1) {
                line(c, X1, fB1, X1, fD2);
                line(c, X0, fB1, X1, fB1);
            } else {
                line(c, X0, fD1, X1, fD1);
                line(c, X0, fD1, X0, fB2);
            }
        }
        // Bay lines belong to the 1989 code; a spacing of zero turns them off.
        const double bay = wp.GetDesignTo2002Code() ? 0.0 : wp.GetBaySpacing();
        const double depth = wp.GetDepth();
        if (bay != 0 && depth > 0) {
            const int n = Trunc(depth / bay);
            // Stops one short so that the end wall isn't drawn again. Depth 20 with bays of 5
            // gives lines at 5, 10 and 15; depth 22 gives the same lines and a last bay of 7.
            for (int i = 1; i <= n - 1; ++i) {
                const int x = X0 + Round((X1 - X0) / depth * bay * i);
                line(c, x, Y0, x, Y1);
            }
        }
        if (withText)
            centredText(c, pdf, X0, X1, Y1 + heightH(c) / 3,
                        Kelvracompsystemdatadlg::GetDistanceString(S, wp.GetDepth()) + QStringLiteral("m"));
        break;
    }
    default:
        return;
    }
    rect.BotX = X1;
    rect.BotY = Y1;
}

// Looks along the building's depth, with wall A on the left and wall C on the right. Reads rect's
// top left corner and writes back its bottom right.
void DrawEndElevationNew(KXCanvas& c, KXPdfDocument* pdf, PrintLocRec& rect, bool withText, const TWindProcess& wp,
                         const TRazadoDozoCalcData& calc, double s, const TKelvraSystemData& S)
{
    const int X0 = rect.TopX;
    const int Y0 = rect.TopY;
    const int X1 = X0 + Round(wp.GetMaxWidth() * s);
    const int Y1 = Y0 + Round(wp.GetMaxHeight() * s);
    // Two steps in from the outer edge: first the overhang, then the cantilever. With 0.5 and 1 at
    // a scale of 20, xA is 10 and wA 30 from X0.
    const int xA = X0 + Round(wp.GetOverhangA() * s);
    const int xC = X1 - Round(wp.GetOverhangC() * s);
    const int wA = xA + Round(wp.GetCantileverA() * s);
    const int wC = xC - Round(wp.GetCantileverC() * s);
    // The ridge is measured from xA, so the two slopes may differ in width.
    const int xR = xA + Round(wp.GetRoofWidthA() * s);
    const double F = wp.GetMaxElevatedBuildingHeight();
    const int yF = Y1 - Round(F * s);
    const int yGA = yF + Round(wp.GetElevatedBuildingHeightAB() * s);
    const int yGC = yF + Round(wp.GetElevatedBuildingHeightBC() * s);
    const int yE = yF - Round(wp.GetWallHeight() * s);
    const double facia = wp.GetFaciaDepth();
    const double roofH = wp.GetRoofHeight();
    // The g values are the upper and the h values the lower edges of the facia. The skillion
    // branches replace the pair on their high side, which has to start at Y0.
    int gA = Y0 + Round((roofH + wp.GetOverhangAHeight() - facia) * s);
    int hA = Y0 + Round((roofH + wp.GetOverhangAHeight()) * s);
    int gC = Y0 + Round((roofH + wp.GetOverhangCHeight() - facia) * s);
    int hC = Y0 + Round((roofH + wp.GetOverhangCHeight()) * s);
    if (F > 0)
        drawRaisedFloor(c, s, X0, X1, wA, wC, yF, yGA, yGC);
    // This view asks end D, whereas the side view asks end B.
    const bool skillion = skillionEnd(wp, false);
    if (skillion) {
        rectangleOutline(c, wA, yE, wC + 1, yF);
    } else {
        const int yL = std::max(hA, hC);
        line(c, wA, yE, wA, yL, Qt::DotLine);
        line(c, wC, yE, wC, yL, Qt::DotLine);
        line(c, wA, yL, wA, yF);
        line(c, wA, yF, wC, yF);
        line(c, wC, yF, wC, yL);
    }
    // When floor and wall already reach the apex there is no roof to draw, and just the walls
    // remain.
    if (F + wp.GetWallHeight() != calc.GetApexHeight()) {
        // Pitched from wall 1, the roof rises towards C, so the facia there hangs from the top
        // edge and the wall line at xC goes up to meet the roof.
        if (skillion && wp.GetPitchSkilfromWall() == 1) {
            gC = Y0;
            hC = Y0 + Round(facia * s);
            const int h1 = Y0 + Round(wp.GetOverhangCHeight() * s);
            line(c, X0, hA, X0, gA);
            line(c, X0, gA, X1, gC);
            line(c, X1, gC, X1, hC);
            line(c, xC, h1, xC, yE);
            line(c, wA, yE, xA, yE);
            line(c, xC, yE, wC, yE);
            line(c, X0, hA, X1, hC);
        } else if (skillion) {
            // The mirror image of the branch above, with the high side at A.
            gA = Y0;
            hA = Y0 + Round(facia * s);
            const int h1 = Y0 + Round(wp.GetOverhangAHeight() * s);
            line(c, wA, yE, xA, yE);
            line(c, xA, yE, xA, h1);
            line(c, X0, hA, X0, gA);
            line(c, X0, gA, X1, gC);
            line(c, X1, gC, X1, hC);
            line(c, xC, yE, wC, yE);
            line(c, X1, hC, X0, hA);
        } else {
            line(c, X0, hA, X0, gA);
            line(c, X0, gA, xR, Y0);
            line(c, xR, Y0, X1, gC);
            line(c, X1, gC, X1, hC);
            line(c, X1, hC, xC, yE, Qt::DotLine);
            line(c, xC, yE, xA, yE, Qt::DotLine);
            line(c, xA, yE, X0, hA, Qt::DotLine);
            // The same rule as in the side view: the eaves line goes at the lower facia edge, and
            // the higher side is extended down to it.
            if (hC < hA) {
                line(c, X1, hA, X1, gC);
                line(c, X0, hA, X1, hA);
            } else {
                line(c, X0, hC, X1, hC);
                line(c, X0, hC, X0, gA);
            }
        }
    }
    if (withText)
        centredText(c, pdf, X0, X1, Y1 + heightH(c) / 3,
                    Kelvracompsystemdatadlg::GetDistanceString(S, wp.GetWidth()) + QStringLiteral("m"));
    rect.BotX = X1;
    rect.BotY = Y1;
}

// The plan has the depth across and the width down, with A at the top, C at the bottom, B on the
// left and D on the right. Outline receives the rectangle of the walls, rect the bottom right
// corner of the roof, and reference is read just to place the names of walls B and D.
void DrawPlanViewNew(KXCanvas& c, KXPdfDocument* pdf, PrintLocRec& outline, PrintLocRec& rect,
                     const PrintLocRec& reference, bool withText, QChar mode, const TWindProcess& wp, double s,
                     const TKelvraSystemData& S)
{
    const int X0 = rect.TopX;
    const int Y0 = rect.TopY;
    const int X1 = X0 + Round(wp.GetMaxDepth() * s);
    const int Y1 = Y0 + Round(wp.GetMaxWidth() * s);
    const int xB = X0 + Round((wp.GetCantileverB() + wp.GetOverhangB()) * s);
    const int xD = X1 - Round((wp.GetCantileverD() + wp.GetOverhangD()) * s);
    const int yA = Y0 + Round((wp.GetCantileverA() + wp.GetOverhangA()) * s);
    const int yC = Y1 - Round((wp.GetCantileverC() + wp.GetOverhangC()) * s);
    // The walls without overhang and cantilever, ready for a caller that wants to draw round them.
    outline = PrintLocRec{xB, yA, xD, yC, 0};
    const int yR = Y0 + Round((wp.GetRoofWidthA() + wp.GetOverhangA()) * s);
    // The ridge stops short of the edge at a hip or double gable and runs out to it at any other
    // end.
    const int xRB = hipEnd(wp, true) ? X0 + Round((wp.GetOverhangB() + wp.GetCurrentRoofDepthB()) * s) : X0;
    const int xRD = hipEnd(wp, false) ? X1 - Round((wp.GetOverhangD() + wp.GetCurrentRoofDepthD()) * s) : X1;
    // Both points start on the ridge, so the hip lines of an end meet there. A double gable moves
    // them apart and leaves a short upright gable between them.
    int yB1 = yR, yB2 = yR, yD1 = yR, yD2 = yR;
    // a double gable's setback runs in from the overhang of its own side
    if (wp.GetDesignTo2002Code() && wp.GetRoofTypeB() == D_Gable) {
        yB1 = Y0 + Round((wp.GetOverhangA() + wp.GetRoofSetbackBWidthA()) * s);
        yB2 = Y1 - Round((wp.GetOverhangC() + wp.GetRoofSetbackBWidthC()) * s);
    }
    if (wp.GetDesignTo2002Code() && wp.GetRoofTypeD() == D_Gable) {
        yD1 = Y0 + Round((wp.GetOverhangA() + wp.GetRoofSetbackDWidthA()) * s);
        yD2 = Y1 - Round((wp.GetOverhangC() + wp.GetRoofSetbackDWidthC()) * s);
    }
    const QPen pen = c.pen();
    const auto& in = wp.GetWindInputData().InputRecord2002;
    if (wp.GetDesignTo2002Code()) {
        QPen p = pen;
        // Blue unless the mode is P and colour printing is off.
        p.setColor((mode == u'P' && !S.GetPrintColor()) ? QColor(Qt::black) : QColor(Qt::blue));
        c.setPen(p);
        line(c, X0, Y0, X1 + 1, Y0, Qt::DotLine);
        line(c, X1 + 1, Y0, X1 + 1, Y1 + 1, Qt::DotLine);
        line(c, X1 + 1, Y1 + 1, X0, Y1 + 1, Qt::DotLine);
        line(c, X0, Y1 + 1, X0, Y0, Qt::DotLine);
        auto roofEnd = [](TBuildingType t) { return t == Hip || t == Gable || t == D_Gable; };
        // Either end having such a roof is enough to draw the ridge; without one, as with a
        // skillion at both ends, the dotted edge is the whole roof.
        if (roofEnd(in.RoofTypeB) || roofEnd(in.RoofTypeD)) {
            // These seven lines serve the three roof types. At a gable xRB equals X0, so its
            // sloping lines fall on the edge; at a hip the line from yB1 to yB2 has no length.
            line(c, X0, Y0, xRB, yB1, Qt::DotLine);
            line(c, xRB, yB1, xRB, yB2, Qt::DotLine);
            line(c, xRB, yB2, X0, Y1, Qt::DotLine);
            line(c, xRB, yR, xRD, yR, Qt::DotLine);
            line(c, X1, Y0, xRD, yD1, Qt::DotLine);
            line(c, xRD, yD1, xRD, yD2, Qt::DotLine);
            line(c, xRD, yD2, X1, Y1, Qt::DotLine);
        }
        c.setPen(pen);
    }
    const int condition = in.DominentOpeningCondition;
    // Condition 2 dashes the four walls, 3 and above draws them solid, and below 2 a wall is
    // dashed if it is marked permeable. Walls are counted from 1, A to D.
    auto wallStyle = [&](int wall) {
        if (condition < 3 && (in.PermeableWalls[wall] || condition == 2))
            return Qt::DashLine;
        return Qt::SolidLine;
    };
    line(c, xB, yA, xD, yA, wallStyle(1));
    line(c, xD, yA, xD, yC, wallStyle(4));
    line(c, xD, yC, xB, yC, wallStyle(3));
    line(c, xB, yC, xB, yA, wallStyle(2));
    const double bay = wp.GetDesignTo2002Code() ? 0.0 : wp.GetBaySpacing();
    // Bays are spread over the roof depth here, where the side view uses the building depth; the
    // rule for leaving out the last line is the same.
    const double roofDepth = wp.GetRoofDepth();
    if (bay != 0 && roofDepth > 0) {
        const int n = Trunc(roofDepth / bay);
        for (int i = 1; i <= n - 1; ++i) {
            const int x = X0 + Round((X1 - X0) / roofDepth * bay * i);
            line(c, x, Y0, x, Y1);
        }
    }
    if (withText) {
        const int W = widthW(c);
        const QString a = QStringLiteral("Wall A");
        centredText(c, pdf, X0, X1, Y0 + textHeight(c, a) / 2, a);
        const QString cc = QStringLiteral("Wall C");
        centredText(c, pdf, X0, X1, Y1 - Round(1.5 * textHeight(c, cc)), cc);
        const QString d = QStringLiteral("Wall D");
        const int yMid = Y0 + (Y1 - Y0) / 2;
        // The name goes outside the building if the room up to the reference's right edge takes it
        // and one W more, otherwise inside against the wall. Wall B below works the same way on
        // the left.
        if (reference.BotX - X1 >= textWidth(c, d + QStringLiteral("W")))
            ShowText(c, pdf, X1 + W / 2, yMid - textHeight(c, d) / 2, d);
        else
            ShowText(c, pdf, X1 - W - textWidth(c, d), yMid - textHeight(c, d) / 2, d);
        const QString b = QStringLiteral("Wall B");
        if (X0 - reference.TopX >= textWidth(c, b + QStringLiteral("W")))
            ShowText(c, pdf, X0 - textWidth(c, b), yMid - textHeight(c, b) / 2, b);
        else
            ShowText(c, pdf, X0 + W, yMid - textHeight(c, b) / 2, b);
    }
    // Written after the labels, because rect and reference may be the same record, as they are in
    // the building view, and the test for wall D needs the old right edge.
    rect.BotX = X1;
    rect.BotY = Y1;
}

} // namespace

// The one place where both design codes are brought to a common shape. The scaling and the drawing
// both ask it, so they can't disagree on which measurements apply.
TBuildingType SideViewShape(const TWindProcess& wp)
{
    if (wp.GetDesignTo2002Code()) {
        // a double gable is seen from the side as a gable
        return wp.GetBuildingType() == D_Gable ? Gable : wp.GetBuildingType();
    }
    // Under the 1989 code an enclosed building leaves the switch, and its roof type text then
    // decides between skillion and gable.
    switch (wp.GetNewBuildingType()) {
    case _Canopy: return Canopy;
    case _Free_Roof: return Free_Roof;
    case _Free_Wall: return Free_Wall;
    case _Enclosed: break;
    }
    return wp.GetRoofType().startsWith(u'S') ? Skillon : Gable;
}

namespace {

// The scales the three views fit into a box dx wide and dy high; each
// lowers Scale only.
void CalculateSideViewScale(double& Scale, double dx, double dy, const TWindProcess& wp)
{
    switch (SideViewShape(wp)) {
    case Hip:
    case Gable:
    case Skillon:
        // In a box of 400 by 100, a building 20 deep and 6 high could take 20 across but 16.7
        // down, so the scale becomes 16.7.
        Scale = std::min({Scale, fit(dx, wp.GetMaxDepth()), fit(dy, wp.GetMaxHeight())});
        break;
    case Canopy:
        Scale = std::min({Scale, fit(dx, wp.GetCanopyWidth()), fit(dy, wp.GetCanopyEavesHeight())});
        break;
    case Free_Roof:
        Scale = std::min({Scale, dx / 20, dy / 10});
        break;
    case Free_Wall:
        Scale = std::min({Scale, fit(dx, wp.GetFreeWallWidth()), fit(dy, wp.GetFreeWallHeight())});
        break;
    default:
        break;
    }
}

void CalculateEndElevationScale(double& Scale, double dx, double dy, const TWindProcess& wp)
{
    Scale = std::min({Scale, fit(dx, wp.GetMaxWidth()), fit(dy, wp.GetMaxHeight())});
}

void CalculatePlanViewScale(double& Scale, double dx, double dy, const TWindProcess& wp)
{
    // Width is compared with the box height, since the plan runs it downwards.
    Scale = std::min({Scale, fit(dx, wp.GetMaxDepth()), fit(dy, wp.GetMaxWidth())});
}

} // namespace

// Scale is read as well as written: start it at UnfittedScale. Calling this for several views in
// turn leaves the smallest scale, at which they all fit.
void CalculateScalingData(double& Scale, const PrintLocRec& Rect, TElev View, const TWindProcess& wp)
{
    const double dx = Rect.BotX - Rect.TopX;
    const double dy = Rect.BotY - Rect.TopY;
    switch (View) {
    case SElev:
        CalculateSideViewScale(Scale, dx, dy, wp);
        break;
    case EElev:
        CalculateEndElevationScale(Scale, dx, dy, wp);
        break;
    case PElev:
        CalculatePlanViewScale(Scale, dx, dy, wp);
        break;
    }
}

// Passes the call to the view's own drawing routine. Rect gives the top left corner and gets the
// drawn bottom right corner back; Outline is filled for the plan alone. On the early return, which
// a scale that is not a number also takes, both stay unchanged, so callers should set them
// beforehand.
void DrawNewBuilding(KXCanvas& Canvas, KXPdfDocument* PDFDocument, PrintLocRec& Outline, PrintLocRec& Rect,
                     const PrintLocRec& Reference, TElev View, bool WithText, QChar Mode,
                     const TWindProcess& WindProcess, const TRazadoDozoCalcData& WindCalcData, double Scale,
                     const TKelvraSystemData& SystemData)
{
    // an unfitted scale (nothing to fit the view to) draws nothing
    if (!(Scale < UnfittedScale) || !std::isfinite(Scale))
        return;
    switch (View) {
    case SElev:
        DrawSideViewNew(Canvas, PDFDocument, Rect, WithText, WindProcess, Scale, SystemData);
        break;
    case EElev:
        DrawEndElevationNew(Canvas, PDFDocument, Rect, WithText, WindProcess, WindCalcData, Scale, SystemData);
        break;
    case PElev:
        DrawPlanViewNew(Canvas, PDFDocument, Outline, Rect, Reference, WithText, Mode, WindProcess, Scale, SystemData);
        break;
    }
}

} // namespace RazadoDozoResults
