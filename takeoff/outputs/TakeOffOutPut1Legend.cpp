// The legend of a printed plan page.
#include "takeoff/outputs/TakeOffOutPut1.h"

#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/NewKelvraGraf.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <cmath>

namespace TakeOffOutPut1 {

using NewKelvraGraf::DrawEllipse;
using NewKelvraGraf::DrawLine;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;

// Writes the title and then one row for each kind of sign asked for, working down from PrintLoc.
// PrintLoc is a reference, so the caller's cursor moves along with the rows. A row draws its
// sample at the cursor first and calls explain afterwards, and a new row must keep that order. The
// joist mid-point and waste outlet rows have no condition and are printed on each call.
void DisplayLegend(KXCanvas& Canvas, bool TopMount, bool FaceMount, bool ScheduleRef, bool MidSpanBlocking,
                   bool LoadBearingWalls, bool JoistPlan, bool NonLoadBearingWalls, PrintLocRec& PrintLoc,
                   const TBlockingScheduleArray& BlockingScheduleList, const TTakeoffSystemdata& TakeoffSystemdata,
                   const TTakeoffData& TakeoffData, int CurrFloor)
{
    const QPen savedPen = Canvas.pen();
    const QFont savedFont = Canvas.font();
    const int penWidth = Canvas.target() == KXCanvas::Target::Pdf ? 1 : 2;
    const QColor black(Qt::black);
    Canvas.setPen(QPen(black, penWidth));
    Canvas.setBrushStyle(Qt::SolidPattern);
    Canvas.setBrushColor(Qt::white);
    Canvas.setFontColor(black);
    const QColor wallColour = KXFontMap::toQColor(
        TakeoffUtilities::SetColor(TakeoffSystemdata.GetIntWallColor(), TakeoffSystemdata.GetScreenColor()));

    const int s = GetMyTextHeight(Canvas, QStringLiteral("H"));
    const int W = GetMyTextWidth(Canvas, QStringLiteral("W"));
    PrintLocRec& L = PrintLoc;

    // title, with the items starting on its line
    L.BotX = 0;
    const int titleY = L.TopY;
    QFont bold = Canvas.font();
    bold.setBold(true);
    Canvas.setFont(bold);
    GotoTxy(Canvas, L, QStringLiteral("LEGEND : "));
    // BotX is read after the title is written, and the items start one text height to the right of
    // it. TopY and BotY go back to the title's line so that the first row stands beside the title
    // and not below it.
    L.TopX = L.BotX + s;
    L.TopY = titleY;
    L.BotY = titleY;
    QFont normal = Canvas.font();
    normal.setBold(false);
    Canvas.setFont(normal);

    // Puts the text three text heights to the right of the sample and then restores TopX for the
    // next sample. With s = 20 and TopX = 100 the text starts at 160, clear of the widest sample,
    // which takes 2.5 text heights.
    auto explain = [&](const QString& text) {
        const int x = L.TopX;
        L.TopX = x + 3 * s;
        GotoTxy(Canvas, L, text);
        L.TopX = x;
    };
    // Colour and width come from the arguments but the style comes from the canvas pen, so a pen
    // style set before a call also applies here.
    auto line = [&](int x1, int y1, int x2, int y2, const QColor& colour, int width) {
        DrawLine(Canvas, QPoint(x1, y1), QPoint(x2, y2), colour, width, Canvas.pen().style());
    };
    const int X = L.TopX;
    auto circle = [&]() { DrawEllipse(Canvas, QPoint(X, L.TopY), QPoint(X + s, L.TopY + s), black, penWidth, Qt::SolidLine); };
    // How far the diagonals stay in from the corners of the box around the circle. For s = 20 this
    // is 10 * 0.414, rounded to 4; the circle crosses the diagonal about 2.9 in from the corner,
    // so the strokes end just inside it.
    const int l = static_cast<int>(std::lround((s / 2) * 0.414));
    auto firstDiagonal = [&]() { line(X + l, L.TopY + l, X + s - l, L.TopY + s - l, black, penWidth); };

    if (TopMount) {
        circle();
        firstDiagonal();
        line(X + l, L.TopY + s - l, X + s - l, L.TopY + l, black, penWidth);
        explain(QStringLiteral("Top mount hanging brackets"));
    }
    if (FaceMount) {
        circle();
        firstDiagonal();
        explain(QStringLiteral("Face hanging brackets"));
    }
    if (ScheduleRef) {
        circle();
        explain(QStringLiteral("Refer to member schedule"));
    }
    int number = 0;
    for (const TBlockingSchedule& b : BlockingScheduleList) {
        ++number;
        line(X, L.TopY + s / 2, X + s, L.TopY + s / 2, black, penWidth);
        // the number stands on the sample line on every output, the DXF
        // drawing included, so that a DXF legend can be read as well
        const QString n = QString::number(number);
        Canvas.textOut(X + s / 2 - GetMyTextWidth(Canvas, n) / 2, L.TopY + s / 2 - s / 2, n);
        // A Length of 0 leaves the size out: 90 with the material Pine gives "90mm Pine blocking",
        // 0 gives "Pine blocking".
        explain(b.Length != 0 ? QString::number(b.Length) + QStringLiteral("mm ") + b.Material + QStringLiteral(" blocking")
                              : b.Material + QStringLiteral(" blocking"));
    }
    if (MidSpanBlocking) {
        line(X, L.TopY + s / 2, X + s, L.TopY + s / 2, black, penWidth);
        explain(QStringLiteral("Mid span blocking"));
    }
    if (LoadBearingWalls) {
        // The hatch call takes no colour, so the pen carries the wall colour while the sample is
        // drawn and then goes back to black.
        Canvas.setPen(QPen(wallColour, penWidth));
        line(X, L.TopY, X + 2 * s, L.TopY, wallColour, penWidth);
        line(X, L.TopY + 2 * s / 3, X + 2 * s, L.TopY + 2 * s / 3, wallColour, penWidth);
        DrawWallXHHatch(Canvas, QPoint(X, L.TopY), QPoint(X + 2 * s, L.TopY), QPoint(X, L.TopY + 2 * s / 3),
                        QPoint(X + 2 * s, L.TopY + 2 * s / 3), 180);
        Canvas.setPen(QPen(black, penWidth));
        explain(QStringLiteral("Internal load bearing walls"));
    }
    if (NonLoadBearingWalls) {
        // The extra fifth of a text height parts this pair of lines from the load bearing sample
        // above it; without that row no gap is needed.
        if (LoadBearingWalls)
            L.TopY += s / 5;
        line(X, L.TopY, X + 2 * s, L.TopY, wallColour, 1);
        Canvas.setPen(QPen(black, penWidth, Qt::DotLine));
        line(X, L.TopY + 2 * s / 3, X + 2 * s, L.TopY + 2 * s / 3, wallColour, 1);
        explain(QStringLiteral("Internal non load bearing walls"));
    }
    if (JoistPlan) {
        // The arrow and its text move down together by a fifth of a text height. For s = 20 the
        // head closes at X + 40 and the shaft runs on to X + 50.
        const int h = L.TopY + s / 5;
        const int yc = h + s / 2;
        line(X, yc, X + static_cast<int>(std::lround(2.5 * s)), yc, black, 1);
        line(X + s / 2, h, X + 2 * s, yc, black, 1);
        line(X + s / 2, h + s, X + 2 * s, yc, black, penWidth);
        L.TopY = h;
        explain(QStringLiteral("Joist lay direction"));
    }
    {
        const int y = L.TopY;
        // TopY is lowered for the sample only, which puts the circle and its line at half the text
        // height, and is restored so that the text keeps to the top of the row.
        L.TopY += s / 2;
        DrawJoistReferenceCircle(QPoint(X + s, L.TopY), Canvas, TakeoffSystemdata, W);
        line(X, L.TopY, X + 2 * s, L.TopY, black, 1);
        L.TopY = y;
        explain(QStringLiteral("Mid-Point of the Joist"));
    }
    Canvas.setPen(QPen(Canvas.pen().color(), savedPen.width(), Canvas.pen().style()));
    if (TakeoffData.GetJoistData().GetSetoutPointSet(CurrFloor, 1)) {
        const int widthBefore = Canvas.pen().width();
        QPen p = Canvas.pen();
        p.setWidth(4);
        Canvas.setPen(p);
        const int d = 3 * s / 2;
        line(X + d, L.TopY + d, X, L.TopY, black, 1);
        line(X, L.TopY + d, X + d, L.TopY, black, 1);
        L.TopY += s / 4;
        explain(TakeoffData.GetFloorPlan(CurrFloor) ? QStringLiteral("Joist setout point")
                                                    : QStringLiteral("Rafter setout point"));
        p.setWidth(widthBefore);
        Canvas.setPen(p);
    }
    {
        const int y = L.TopY;
        GotoTxy(Canvas, L, QStringLiteral("WO"));
        L.TopY = y;
        L.BotY = y;
        explain(QStringLiteral("Waste Outlet"));
    }
    // DrawLines keeps drawing on this canvas after the legend, so it gets back the font and pen it
    // had set.
    Canvas.setFont(savedFont);
    Canvas.setPen(savedPen);
}

} // namespace TakeOffOutPut1
