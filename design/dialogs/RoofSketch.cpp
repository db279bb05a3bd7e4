/*
 * A roof's cross-section is drawn to scale on an image from the calculator's settings, with wall
 * letters and red dimension lines. DrawRoofSketch first fits a Frame to the image, then passes
 * every point through it, so that drawing works in millimetres from the left eave's edge and the
 * wall tops. Outline and eaves come first, then the members of the roof type, then the under
 * purlins. The lengths are truncated to whole millimetres, and without a span only the white
 * background is left.
 */
#include "design/dialogs/RoofSketch.h"

#include "core/maths/RealToInt.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace RoofSketch {

using namespace RLWCalculateRules;

void DrawDimensionLine(QPainter& Painter, int X1, int X2, int Y, const QString& Caption, int W, int H)
{
    Painter.save();
    Painter.setPen(QPen(Qt::red, 1));
    Painter.drawLine(X1, Y, X2, Y);
    const int along = W / 2, side = H / 4;
    // Turns the arrowheads inward whichever end is further left. With W 12 and H 16 each stroke
    // runs 6 pixels along the line and 4 to the side.
    const int dir = X2 >= X1 ? 1 : -1;
    Painter.drawLine(X1, Y, X1 + dir * along, Y - side);
    Painter.drawLine(X1, Y, X1 + dir * along, Y + side);
    Painter.drawLine(X2, Y, X2 - dir * along, Y - side);
    Painter.drawLine(X2, Y, X2 - dir * along, Y + side);
    const QFontMetrics metrics(Painter.font());
    const int textWidth = metrics.horizontalAdvance(Caption);
    // drawText takes the baseline, so adding the ascent puts the top of the caption 5 pixels under
    // the line.
    Painter.drawText((X1 + X2) / 2 - textWidth / 2, Y + 5 + metrics.ascent(), Caption);
    Painter.restore();
}

namespace {

// Maps roof millimetres to pixels: k is the scale, y0 the row of the wall tops, W and H the font
// measures used as margins. Heights are subtracted because rows count downwards. With k 0.05, W 10
// and y0 200 the point (1000, 1000) lands at (70, 150).
struct Frame {
    double k = 0;
    int y0 = 0;
    int W = 0;
    int H = 0;
    int x(double u) const { return 2 * W + RealToInt::roundHalfEvenToInt(u * k); }
    int y(double v) const { return y0 - RealToInt::roundHalfEvenToInt(v * k); }
    QPoint at(double u, double v) const { return {x(u), y(v)}; }
};

void letterBelow(QPainter& p, const Frame& f, int x, const QString& letter)
{
    const QFontMetrics m(p.font());
    p.save();
    p.setPen(Qt::red);
    p.drawText(x - m.horizontalAdvance(letter) / 2, f.y0 + f.H + m.ascent(), letter);
    p.restore();
}

// a purlin hanging under the rafter at (u, v), the rafter rising towards
// the ridge in direction dir (+1 right, -1 left)
void underPurlin(QPainter& p, const Frame& f, double u, double v, double pitch, int dir)
{
    // The purlin is a rectangle half as deep as it is long: an "H" of 12 pixels gives 9 by 4.5.
    const double length = 0.75 * QFontMetrics(p.font()).horizontalAdvance(QStringLiteral("H"));
    const double depth = length / 2;
    const double ax = std::cos(pitch) * dir, ay = -std::sin(pitch);   // along the rafter on screen
    // At right angles to the rafter and, since ny is positive, pointing down the screen. At pitch
    // 0 it is (0, 1).
    const double nx = std::sin(pitch) * dir, ny = std::cos(pitch);    // below it
    const QPointF c(f.x(u), f.y(v));
    const QPointF a(ax * length / 2, ay * length / 2);
    const QPointF n(nx * depth, ny * depth);
    p.drawPolygon(QPolygonF({c - a, c + a, c + a + n, c - a + n}));
}

} // namespace

bool DrawRoofSketch(QImage& Image, const RLWSettings& Settings, const RLWPanels& Panels)
{
    Image.fill(Qt::white);
    const int P = RealToInt::truncToInt(Settings.RLWSpan);
    if (P == 0)
        return false;
    const bool skillion = Settings.RLWSelRoofType == NonCoupledRoof && Settings.RLWNonCouple == Skillion;
    const bool verandah = Settings.RLWSelRoofType == RoofCombination && Settings.RLWCombination == Verandah;
    const int Q = RealToInt::truncToInt(Settings.RLWLHEave);
    int R = RealToInt::truncToInt(Settings.RLWRHEave);
    // A zero width stays zero, so no piece of main roof is drawn for it.
    if (verandah && R != 0)
        R = 700;   // the main roof's width is not to scale
    const int T = P + Q + R;
    if (T == 0)
        return false;

    QPainter p(&Image);
    const QFontMetrics metrics(p.font());
    Frame f;
    f.W = metrics.horizontalAdvance(QStringLiteral("W"));
    f.H = metrics.height();
    const int width = Image.width(), height = Image.height();
    const double pitch = Settings.RLWPitch * std::numbers::pi / 180.0;
    const double t = std::tan(pitch);
    // Two letter widths stay free on each side: an image 400 wide with W 10 spreads T over 360
    // pixels.
    f.k = (width - 4.0 * f.W) / T;
    if (Settings.RLWPitch != 0) {
        // A single slope climbs over the whole width, a ridged roof over half of it. The smaller
        // of the two scales is kept so that a steep roof also fits in height.
        const double h = skillion || verandah ? t * T : t * T / 2.0;
        if (h != 0)
            f.k = std::min(f.k, (height - 4.0 * f.H) / h);
    }
    int e = 0;
    if (Settings.RLWPitch != 0)
        e = skillion || verandah ? RealToInt::roundHalfEvenToInt(t * T * f.k) - f.H
                                 : RealToInt::roundHalfEvenToInt(t * T / 2.0 * f.k);
    // Centres the roof's height e in the image and lifts it by one text height for the labels
    // below. Height 300, e 100 and H 16 put the wall tops at row 184.
    f.y0 = height - (height - e) / 2 - f.H;

    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    const int xA = f.x(Q), xB = f.x(T - R);
    p.drawLine(xA, f.y0, xA, f.y0 + f.H);
    p.drawLine(xB, f.y0, xB, f.y0 + f.H);
    letterBelow(p, f, xA, QStringLiteral("A"));
    letterBelow(p, f, xB, QStringLiteral("B"));
    DrawDimensionLine(p, xA, xB, f.y0 + 2 * f.H, QStringLiteral("Span"), f.W, f.H);
    // The eave carries the rafter's slope on below the wall top: 600 mm at 10 degrees ends about
    // 106 mm lower.
    p.drawLine(f.at(Q, 0), f.at(0, -t * Q));
    if (Q != 0)
        DrawDimensionLine(p, f.x(0), xA, f.y0 + 2 * f.H, QStringLiteral("LH Eave"), f.W, f.H);

    const double mid = Q + P / 2.0;
    if (skillion || verandah) {
        const double top = t * P;
        p.drawLine(f.at(Q, 0), f.at(Q + P, top));
        // Wall B has to reach up to the single slope, which then goes on rising past it.
        p.drawLine(f.at(Q + P, top), f.at(Q + P, 0));
        p.drawLine(f.at(Q + P, top), f.at(T, t * (P + R)));
        if (R != 0)
            DrawDimensionLine(p, xB, f.x(T), f.y0 + 2 * f.H,
                              verandah ? QStringLiteral("Main RLW") : QStringLiteral("RH Eave"), f.W, f.H);
    } else {
        const double ridge = t * P / 2.0;
        p.drawLine(f.at(Q, 0), f.at(mid, ridge));
        p.drawLine(f.at(mid, ridge), f.at(Q + P, 0));
        p.drawLine(f.at(Q + P, 0), f.at(T, -t * R));
        if (R != 0)
            DrawDimensionLine(p, xB, f.x(T), f.y0 + 2 * f.H, QStringLiteral("RH Eave"), f.W, f.H);
        // Closes the right half with a ceiling from wall B to the middle, a post up to the ridge
        // and a wall stub for C.
        const auto ceilingToRidge = [&] {
            p.drawLine(f.at(Q + P, 0), f.at(mid, 0));
            p.drawLine(f.at(mid, 0), f.at(mid, ridge));
            p.drawLine(f.x(mid), f.y0, f.x(mid), f.y0 + f.H);
        };
        switch (Settings.RLWSelRoofType) {
        case TrussRoof:
            p.drawLine(f.at(Q, 0), f.at(Q + P, 0));
            // The webs meet the ceiling at the thirds of the span and the rafters at its quarters.
            // A quarter in, the rafter is t * P / 4 high, so the web ends exactly on it.
            p.drawLine(f.at(mid, ridge), f.at(Q + P / 3.0, 0));
            p.drawLine(f.at(Q + P / 3.0, 0), f.at(Q + P / 4.0, t * P / 4.0));
            p.drawLine(f.at(mid, ridge), f.at(Q + 2.0 * P / 3.0, 0));
            p.drawLine(f.at(Q + 2.0 * P / 3.0, 0), f.at(Q + 3.0 * P / 4.0, t * P / 4.0));
            break;
        case NonCoupledRoof:
            // Only the cathedral kind gets here, as a skillion was drawn in the branch above. Its
            // middle wall runs from the ridge to below the wall tops.
            p.drawLine(f.x(mid), f.y(ridge), f.x(mid), f.y0 + f.H);
            break;
        case CoupledRoof:
            p.drawLine(f.at(Q, 0), f.at(Q + P, 0));
            break;
        case RoofCombination:
            ceilingToRidge();
            if (Settings.RLWCombination == CathedralTruss) {
                p.drawLine(f.at(mid, ridge), f.at(Q + 2.0 * P / 3.0, 0));
                p.drawLine(f.at(Q + 2.0 * P / 3.0, 0), f.at(Q + 3.0 * P / 4.0, t * P / 4.0));
            }
            break;
        default:
            break;
        }
        // Inside this branch the test picks the same roofs as IsThreeWall, verandah and skillion
        // being handled above.
        if ((Settings.RLWSelRoofType == NonCoupledRoof && Settings.RLWNonCouple == Cathedral)
            || Settings.RLWSelRoofType == RoofCombination)
            letterBelow(p, f, f.x(mid), QStringLiteral("C"));
    }

    if (Panels.CoupleRoofPanel) {
        const int N = Settings.RLWNoUnderPurlin;
        for (int i = 1; i <= N; ++i) {
            // Splits the half span into N + 1 equal parts: a span of 9000 with two purlins puts
            // them 1500 and 3000 from the wall.
            const int v = (i * P) / (2 * N + 2);
            underPurlin(p, f, Q + v, t * v, pitch, 1);
            // In a cathedral/truss roof the right half is a truss and gets no purlins, as in
            // CalcThreeWallRLW, where B ignores them.
            if (!(Settings.RLWSelRoofType == RoofCombination && Settings.RLWCombination == CathedralTruss))
                underPurlin(p, f, Q + P - v, t * v, pitch, -1);
        }
    }
    return true;
}

} // namespace RoofSketch
