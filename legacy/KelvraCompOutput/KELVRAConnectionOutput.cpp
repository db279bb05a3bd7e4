/*
 * Prints a job's bolted end-plate connections, each as a scaled detail drawing followed by a table
 * of design ratios. PrintKELVRAConnectionData runs the calculation for a connection, lays the
 * whole block out once on a measuring canvas to find where it ends, starts a new page if needed,
 * then repeats the same calls on the real canvas. The drawing works in model millimetres with y
 * downwards and converts points to canvas units as it draws. The calculation has to come first
 * because the drawing's notes and the table read its results.
 */
#include "legacy/KelvraCompOutput/KELVRAConnectionOutput.h"

#include "core/files/KXFont.h"
#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/KelvraCompBorderUnit.h"
#include "legacy/KelvraCompOutput/KELVRAConnectCalculationUnit.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QFont>

#include <algorithm>
#include <cmath>

namespace KELVRAConnectionOutput {

using namespace KELVRAConnectDataClass;
using KelvraCompString::Int_to_Str;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;

namespace {

// Inside this namespace the name hides the C library's round, so unqualified calls give the int
// that QPoint and Int_to_Str are fed with.
int round(double v)
{
    return RealToInt::roundToInt(v);
}

// Changes a copy of the current font and sets it back, so family and size survive the switch.
void setBold(KXCanvas& c, bool on)
{
    QFont f = c.font();
    f.setBold(on);
    c.setFont(f);
}

QString num(double v)
{
    return KelvraCompString::Real_to_str(v, 10, 2, 1);
}

} // namespace

// Next multiple of 5 strictly above a non-negative x: 52 gives 55, and a value already on a
// multiple still moves up, so 50 gives 55 too. A 20 mm bolt (2.5 x 20 = 50) therefore gets a pitch
// of 55.
int IncValue(double x)
{
    return 5 * static_cast<int>(std::trunc(x / 5 + 1));
}

// The format changes at a magnitude of 10; 9.99 still takes the first form, 10 the second.
// ShowUBEndPlateResults reserves room for the result with a sample of the width of "00.00", so a
// wider format needs a wider sample there.
QString RatioText(double value)
{
    return std::abs(value) < 10 ? KelvraCompString::Real_to_str(value, 0, 2, 2)
                                : KelvraCompString::Real_to_str(value, 0, 1, 1);
}

// A ratio of exactly 1.0 passes. NaN and infinity fail, so a check that gave no usable number is
// not reported as OK. The leading blanks separate the verdict from the ratio and are part of the
// text DesignComment compares with.
QString VerdictText(double ratio)
{
    return std::isfinite(ratio) && ratio <= 1.0 ? QStringLiteral("  OK") : QStringLiteral("  FAIL");
}

// Draws one dimension: two extension lines, the dimension line, end ticks and the rounded value.
// Points are in model units relative to o, which is in canvas units; s converts between them.
// Orientation 'V' measures vertically, anything else horizontally. Sides 'U' and 'L' put the line
// at smaller coordinates, other sides at larger ones.
void DrawDim(KXCanvas& c, double s, QPointF o, QPointF p1, QPointF p2, QChar orientation, double value, int level,
             QChar side)
{
    // Character width in model units, so the spacing keeps its size on the canvas at any scale.
    // With a 6 unit wide digit and s = 0.5, ch is 12; level 1 then lies 4 x 12 + 12 = 60 model
    // units out, which is 30 on the canvas. Each further level adds four characters, which keeps
    // stacked dimensions apart.
    const double ch = GetMyTextWidth(c, QStringLiteral("5")) / s;
    const double dir = side == u'U' || side == u'L' ? -1 : 1;
    const double offset = dir * (4 * ch * level + ch);
    auto dev = [&](QPointF m) { return QPoint(round(o.x() + m.x() * s), round(o.y() + m.y() * s)); };
    auto line = [&](QPointF a, QPointF b) { NewKelvraGraf::DrawLine(c, dev(a), dev(b), Qt::black, 1, Qt::SolidLine); };
    const bool vertical = orientation == u'V';
    QPointF a, b;
    if (vertical) {
        // The offset starts from the outermost of the two points, so the dimension line clears
        // both even when they are not in line.
        const double x = (dir < 0 ? std::min(p1.x(), p2.x()) : std::max(p1.x(), p2.x())) + offset;
        a = QPointF(x, p1.y());
        b = QPointF(x, p2.y());
        // Extension lines leave a gap of one character at the measured point and run half a
        // character past the dimension line.
        line(QPointF(p1.x() + dir * ch, p1.y()), QPointF(x + dir * ch / 2, p1.y()));
        line(QPointF(p2.x() + dir * ch, p2.y()), QPointF(x + dir * ch / 2, p2.y()));
    } else {
        const double y = (dir < 0 ? std::min(p1.y(), p2.y()) : std::max(p1.y(), p2.y())) + offset;
        a = QPointF(p1.x(), y);
        b = QPointF(p2.x(), y);
        line(QPointF(p1.x(), p1.y() + dir * ch), QPointF(p1.x(), y + dir * ch / 2));
        line(QPointF(p2.x(), p2.y() + dir * ch), QPointF(p2.x(), y + dir * ch / 2));
    }
    line(a, b);
    // oblique ticks of half a character at both ends
    const double t = ch / 2;
    for (QPointF e : {a, b})
        line(QPointF(e.x() - t / 2, e.y() + t / 2), QPointF(e.x() + t / 2, e.y() - t / 2));
    const QString text = vertical ? Int_to_Str(round(value)) : u' ' + Int_to_Str(round(value)) + u' ';
    const QPoint mid = dev(QPointF((a.x() + b.x()) / 2, (a.y() + b.y()) / 2));
    const int w = GetMyTextWidth(c, text), h = GetMyTextHeight(c, text);
    if (vertical)
        NewKelvraGraf::ShowText(c, dir < 0 ? mid.x() - w - 2 : mid.x() + 2, mid.y() - h / 2, text);
    else
        NewKelvraGraf::ShowText(c, mid.x() - w / 2, dir < 0 ? mid.y() - h : mid.y(), text);
}

// Draws the end view of the plate on the right, the side view of column and rafter on the left and
// the notes between them. Connection is not const because the end plate's depth is worked out here
// and stored. Loc returns the extent used, which the caller needs to place the results below. With
// a DXFCanvas the drawing goes there instead of to Canvas.
void DrawUBEndPlateDetail(KXCanvas& Canvas, KXCanvas* DXFCanvas, const PrintLocRec& Rect,
                          TConnectionDataClass& Connection, const QString& DataFolder, bool Title, PrintLocRec& Loc)
{
    using KELVRAConnectCalculationUnit::SectionDataRec;
    using KELVRAConnectCalculationUnit::SetSteelPropEditBoxes;
    TUBEndPlateData& d = Connection.GetUBEndPlateData();
    KXCanvas& c = DXFCanvas ? *DXFCanvas : Canvas;
    SectionDataRec col, raf, hau;
    Loc = PrintLocRec();
    Loc.TopX = Rect.TopX;
    Loc.TopY = Rect.TopY;
    if (DXFCanvas || Title) {
        setBold(c, true);
        GotoTxy(c, Loc, Connection.GetNotes());
        setBold(c, false);
    }
    if (!SetSteelPropEditBoxes(DataFolder, d.ColumnSection, d.ColumnSize, d.ColumnGrade, col) ||
        !SetSteelPropEditBoxes(DataFolder, d.RafterSection, d.RafterSize, d.RafterGrade, raf))
        return; // nothing to draw; the results say why
    const int endDepth = d.HaunchRecord.EndDepth > 0 ? d.HaunchRecord.EndDepth : 0;
    // The return value is not tested: hau supplies just the flange thickness of the haunch's lower
    // line, while its outline comes from the haunch record.
    if (endDepth > 0)
        SetSteelPropEditBoxes(DataFolder, d.HaunchRecord.Section, d.HaunchRecord.Size, d.HaunchRecord.Grade, hau);
    const double theta = d.RafterAngle;
    // The floor of 0.1 bounds the divisions below for steep rafters: the depth at the plate is at
    // most ten times the section depth. For a 400 deep rafter at 10 degrees, Dv is 400 / 0.985 =
    // 406.
    const double cosT = std::max(0.1, std::abs(KelvraCompMath::DCos(theta)));
    const double tanT = KelvraCompMath::DSin(theta) / cosT;
    const double dc = col.depth, tfc = col.Flange_Thk, twc = col.Web_thk;
    const double D0 = raf.depth, tf = raf.Flange_Thk;
    const double Dv = D0 / cosT; // the rafter's depth at the plate
    const int Wr = Rect.BotX - Rect.TopX, Hr = Rect.BotY - Rect.TopY;
    // DXF output stays at full size, one unit per millimetre, in a nominal area of 8 column depths
    // by 3 plate-side depths. On other canvases the tighter of width and height sets the scale.
    // With dc = 300, Dv + endDepth = 600 and a 1200 x 720 area, the candidates are 0.5 and 0.4, so
    // s = 0.4 and the area is 3000 x 1800 in model units.
    double s = 1;
    double Wm = 8 * dc, Hm = 3 * (Dv + endDepth);
    if (!DXFCanvas) {
        s = std::min((Wr / 2.0) / (4 * dc), Hr / (3 * (Dv + endDepth)));
        // Written as a negation so that a NaN scale is turned away along with zero and negative
        // ones, before anything is divided by s.
        if (!(s > 0))
            return;
        Wm = Wr / s;
        Hm = Hr / s;
    }
    // Text height is in canvas units and has to be divided by s wherever it is added to model
    // coordinates. It is measured after the bold title has been switched off.
    const int th = GetMyTextHeight(c, QStringLiteral("H"));
    const QPointF origin(Rect.TopX, Rect.TopY);
    auto dev = [&](QPointF m) { return QPoint(round(origin.x() + m.x() * s), round(origin.y() + m.y() * s)); };
    auto Dline = [&](QPointF a, QPointF b, const QColor& colour, int width, Qt::PenStyle style) {
        NewKelvraGraf::DrawLine(c, dev(a), dev(b), colour, width, style);
    };
    auto DRect = [&](QPointF a, QPointF b, const QColor& colour) {
        NewKelvraGraf::DrawRect(c, dev(a), dev(b), colour, 1, Qt::SolidLine);
    };
    auto Dcircle = [&](QPointF centre, double dia, const QColor& colour) {
        NewKelvraGraf::DrawEllipse(c, dev(centre - QPointF(dia / 2, dia / 2)), dev(centre + QPointF(dia / 2, dia / 2)),
                                   colour, 1, Qt::SolidLine);
    };
    // The hole is drawn 2 mm larger than the bolt.
    auto DBoltHole = [&](QPointF centre, double dia) { Dcircle(centre, dia + 2, Qt::blue); };
    auto dim = [&](QPointF a, QPointF b, QChar o, double value, int level, QChar side) {
        DrawDim(c, s, origin, a, b, o, value, level, side);
    };

    // The views are centred on the quarter points of the width: xs is the column's axis, xe the
    // end plate's.
    const double xs = Wm / 4, xe = Wm * 3 / 4;
    const double textDrop = (Title ? 1 : -4) * th / s;
    // yc is the middle of the rafter at the plate. It sits half the haunch depth above the middle
    // of the area, so that rafter and haunch together are centred, then moves down one text line
    // under a title or up four lines without one.
    const double yc = Hm / 2 - endDepth / 2.0 + textDrop;
    const TBoltRecord& top = d.TopBoltRecord;
    const TBoltRecord& bot = d.BottomBoltRecord;
    const int topPitch = IncValue(2.5 * top.BoltDiameter);
    const int botPitch = IncValue(2.5 * bot.BoltDiameter);
    // Distance from yc to the plate's edges: half the rafter, the offset of the outer bolt row,
    // then one bolt pitch as edge distance; the haunch depth counts on the lower side.
    const double upper = Dv / 2 + top.BoltOffSet + topPitch;
    const double lower = Dv / 2 + bot.BoltOffSet + botPitch + endDepth;
    // Stored in the connection because the depth dimension and the weld note below read it. With
    // Dv = 400, offsets of 50, 20 mm bolts and no haunch, each side is 200 + 50 + 55 = 305 and the
    // depth becomes 615. The top edge is fixed by upper, so the rounding excess of 5 lengthens the
    // bottom.
    d.EndPlateRecord.Depth = IncValue(upper + lower);
    const double plateTop = yc - upper, plateBottom = plateTop + d.EndPlateRecord.Depth;
    const double yTopFlange = yc - Dv / 2, yBotFlange = yc + Dv / 2 + endDepth;
    const double bp = d.EndPlateRecord.Width, tp = d.EndPlateRecord.Thickness;

    // end view: the plate, its centre line and the gauge lines, the holes
    const QColor red(Qt::red);
    DRect(QPointF(xe - bp / 2, plateTop), QPointF(xe + bp / 2, plateBottom), Qt::black);
    Dline(QPointF(xe, plateTop - 10), QPointF(xe, plateBottom + 10), red, 1, Qt::DashDotLine);
    // Draws one bolt group and returns the y of its rows, outermost first, for the pitch
    // dimensions. Four bolts give two rows of two; five give two pairs and a single hole on the
    // centre line. No bolts give an empty list, which the dimension loops accept.
    auto holes = [&](const TBoltRecord& g, int pitch, bool atTop) {
        QList<double> rows;
        const int pairs = g.NumberOf / 2;
        const bool odd = g.NumberOf % 2 == 1 && g.NumberOf <= 5;
        const int count = pairs + (odd ? 1 : 0);
        for (int i = 0; i < count; ++i) {
            // the first row outside the flange, the others inside the beam
            const double y = atTop ? (i == 0 ? yTopFlange - g.BoltOffSet : yTopFlange + tf + g.BoltOffSet + (i - 1) * pitch)
                                   : (i == 0 ? yBotFlange + g.BoltOffSet : yBotFlange - tf - g.BoltOffSet - (i - 1) * pitch);
            rows << y;
            if (i < pairs) {
                DBoltHole(QPointF(xe - g.BoltGauge / 2.0, y), g.BoltDiameter);
                DBoltHole(QPointF(xe + g.BoltGauge / 2.0, y), g.BoltDiameter);
            } else {
                DBoltHole(QPointF(xe, y), g.BoltDiameter);
            }
        }
        // Each group's gauge lines stop at yc, so top and bottom groups with different gauges do
        // not run through each other.
        for (double x : {xe - g.BoltGauge / 2.0, xe + g.BoltGauge / 2.0})
            Dline(QPointF(x, atTop ? plateTop - 5 : yc), QPointF(x, atTop ? yc : plateBottom + 5), red, 1,
                  Qt::DashDotLine);
        return rows;
    };
    const QList<double> topRows = holes(top, topPitch, true);
    const QList<double> botRows = holes(bot, botPitch, false);
    // Gauge at level 1 and plate width at level 2 on the same side, so the two dimensions stack
    // instead of overlapping.
    dim(QPointF(xe - top.BoltGauge / 2.0, plateTop), QPointF(xe + top.BoltGauge / 2.0, plateTop), u'H', top.BoltGauge,
        1, u'U');
    dim(QPointF(xe - bp / 2, plateTop), QPointF(xe + bp / 2, plateTop), u'H', bp, 2, u'U');
    dim(QPointF(xe - bot.BoltGauge / 2.0, plateBottom), QPointF(xe + bot.BoltGauge / 2.0, plateBottom), u'H',
        bot.BoltGauge, 1, u'D');
    // Only rows from the second inwards are a pitch apart. The first two lie on either side of the
    // flange, twice the offset plus the flange thickness apart (50 + 12 + 50 = 112 for a 12 mm
    // flange), so that gap gets no pitch dimension.
    for (int i = 1; i < topRows.size(); ++i)
        if (i >= 2)
            dim(QPointF(xe + bp / 2, topRows[i - 1]), QPointF(xe + bp / 2, topRows[i]), u'V', topPitch, 1, u'R');
    // Bottom rows run upwards, so the later row is passed first to keep the points in
    // top-to-bottom order.
    for (int i = 2; i < botRows.size(); ++i)
        dim(QPointF(xe + bp / 2, botRows[i]), QPointF(xe + bp / 2, botRows[i - 1]), u'V', botPitch, 1, u'R');
    dim(QPointF(xe + bp / 2, plateTop), QPointF(xe + bp / 2, plateBottom), u'V', d.EndPlateRecord.Depth, 2, u'R');

    // side view: the column
    const double colTop = yTopFlange - d.ColumnTopExtension;
    // The column is cut off far enough down to show below both the end plate and the rafter's or
    // haunch's lower flange.
    const double colBottom = std::max(plateBottom + dc / 2, yBotFlange + dc);
    const double xl = xs - dc / 2, xr = xs + dc / 2;
    // Drop of the cropped column top across its depth: 5 degrees on a 300 column gives 26 mm. It
    // is added to the left face, since y grows downwards, and the right face keeps the full
    // height.
    const double crop = std::tan(d.ColumnCropAngle * 3.14159265358979323846 / 180) * dc;
    Dline(QPointF(xl, colTop + crop), QPointF(xl, colBottom), Qt::black, 1, Qt::SolidLine);
    Dline(QPointF(xl + tfc, colTop + crop), QPointF(xl + tfc, colBottom), Qt::black, 1, Qt::SolidLine);
    Dline(QPointF(xr, colTop), QPointF(xr, colBottom), Qt::black, 1, Qt::SolidLine);
    Dline(QPointF(xr - tfc, colTop), QPointF(xr - tfc, colBottom), Qt::black, 1, Qt::SolidLine);
    Dline(QPointF(xl, colTop + crop), QPointF(xr, colTop), Qt::black, 1, Qt::SolidLine);
    Dline(QPointF(xs, colTop - 10), QPointF(xs, colBottom + 10), red, 1, Qt::DashDotLine);
    Dline(QPointF(xs - twc / 2, colTop), QPointF(xs - twc / 2, colBottom), Qt::black, 1, Qt::DotLine);
    Dline(QPointF(xs + twc / 2, colTop), QPointF(xs + twc / 2, colBottom), Qt::black, 1, Qt::DotLine);
    // the end plate against the column face, the sloping rafter beyond it
    const double xp = xr + tp;
    DRect(QPointF(xr, plateTop), QPointF(xp, plateBottom), Qt::black);
    const double run = 1.5 * dc;
    // Height at x of a rafter line that starts at y0 on the plate. A positive angle makes the line
    // rise away from the column, hence the minus sign.
    auto rafterY = [&](double y0, double x) { return y0 - tanT * (x - xp); };
    for (double y0 : {yTopFlange, yTopFlange + tf, yc + Dv / 2 - tf, yc + Dv / 2})
        Dline(QPointF(xp, y0), QPointF(xp + run, rafterY(y0, xp + run)), Qt::black, 1, Qt::SolidLine);
    // welds of the rafter to the plate
    Dline(QPointF(xp + 1, yTopFlange), QPointF(xp + 1, yc + Dv / 2 + endDepth), Qt::blue, 2, Qt::SolidLine);
    if (endDepth > 0) {
        // Over its length the haunch's underside has to climb its own end depth plus the rafter's
        // rise, so that it meets the rafter's underside at the far end. With a level rafter, an
        // end depth of 200 and a length of 600 the slope is 18.4 degrees.
        const double slope = KelvraCompMath::DArcTan(tanT * d.HaunchRecord.Length + endDepth, d.HaunchRecord.Length);
        // The haunch is cut where the drawn rafter ends. In the case above with dc = 300, run is
        // 450, so the line stops at 450 and has climbed 150 of its 200.
        const double reach = std::min<double>(run, d.HaunchRecord.Length);
        const double yEnd = rafterY(yc + Dv / 2, xp) + endDepth;
        const double drop = std::tan(slope * 3.14159265358979323846 / 180) * reach;
        Dline(QPointF(xp, yEnd), QPointF(xp + reach, yEnd - drop), Qt::black, 1, Qt::SolidLine);
        Dline(QPointF(xp, yEnd - hau.Flange_Thk), QPointF(xp + reach, yEnd - drop - hau.Flange_Thk), Qt::black, 1,
              Qt::SolidLine);
        dim(QPointF(xp, yc + Dv / 2), QPointF(xp, yEnd), u'V', endDepth, 1, u'R');
    }
    // web stiffeners at the flange levels, doubler plates on the flange
    if (d.StiffenerRecord.PlateThickness != 0)
        for (double y : {yTopFlange + tf / 2, yBotFlange - tf / 2})
            DRect(QPointF(xl + tfc, y - d.StiffenerRecord.PlateThickness / 2.0),
                  QPointF(xr - tfc, y + d.StiffenerRecord.PlateThickness / 2.0), Qt::black);
    // Doublers lie against the inner face of the column flange that carries the end plate, centred
    // on the level of the rafter's flange.
    if (d.DoublePlateRecord.TopThickness != 0)
        DRect(QPointF(xr - tfc - d.DoublePlateRecord.TopThickness, yTopFlange - d.DoublePlateRecord.TopLength / 2.0),
              QPointF(xr - tfc, yTopFlange + d.DoublePlateRecord.TopLength / 2.0), Qt::black);
    if (d.DoublePlateRecord.BottomThickness != 0)
        DRect(QPointF(xr - tfc - d.DoublePlateRecord.BottomThickness,
                      yBotFlange - d.DoublePlateRecord.BottomLength / 2.0),
              QPointF(xr - tfc, yBotFlange + d.DoublePlateRecord.BottomLength / 2.0), Qt::black);

    // the notes between the two views, ending clear of the end view
    const TUBResultsRecord& res = d.UBResultsRecord;
    QStringList notes{d.RafterSize, d.ColumnSize};
    if (endDepth > 0) {
        notes << QStringLiteral("Haunch - Ex. ") + d.HaunchRecord.Size;
        notes << QStringLiteral("Length = ") + Int_to_Str(d.HaunchRecord.Length);
    }
    notes << QStringLiteral("Weld ") + Int_to_Str(d.EndPlateRecord.Depth) + u'x' + Int_to_Str(round(bp)) +
                 QStringLiteral(" MSF ") + Int_to_Str(round(tp)) + QStringLiteral(" thk end plate ");
    // The larger of the calculated web weld and the entered weld size is shown: 6 calculated and 8
    // entered gives 8. The calculation must have run before this.
    notes << u'(' + Int_to_Str(std::max(res.MinWebWeldsize, d.StiffenerRecord.WeldSize)) +
                 QStringLiteral(" mm FW All Round ") + d.StiffenerRecord.WeldGrade + u')';
    notes << QStringLiteral("Holes drilled (Top ") + Int_to_Str(top.NumberOf) + QStringLiteral("off x ") +
                 Int_to_Str(top.BoltDiameter) + QStringLiteral(" Dia; Bot ") + Int_to_Str(bot.NumberOf) +
                 QStringLiteral("off x ") + Int_to_Str(bot.BoltDiameter) + QStringLiteral(" Dia)");
    if (d.StiffenerRecord.PlateThickness > 0)
        notes << QStringLiteral("Web Stiffeners = ") + Int_to_Str(d.StiffenerRecord.PlateDepth) + u'x' +
                     Int_to_Str(d.StiffenerRecord.PlateThickness) + QStringLiteral(" mm thk");
    if (d.DoublePlateRecord.TopThickness != 0 || d.DoublePlateRecord.BottomThickness != 0) {
        QString t = QStringLiteral("Doubler (");
        if (d.DoublePlateRecord.TopThickness != 0)
            t += QStringLiteral("Top = ") + Int_to_Str(d.DoublePlateRecord.TopThickness) + QStringLiteral(" mm thk; ");
        if (d.DoublePlateRecord.BottomThickness != 0)
            t += QStringLiteral("Bot = ") + Int_to_Str(d.DoublePlateRecord.BottomThickness) + QStringLiteral(" mm thk");
        notes << t + u')';
    }
    int widest = 0;
    for (const QString& t : notes)
        widest = std::max(widest, GetMyTextWidth(c, t));
    // Three digit widths in model units, kept free between the notes and the end view.
    const double clear = 3 * GetMyTextWidth(c, QStringLiteral("5")) / s;
    PrintLocRec n;
    const QPoint at = dev(QPointF(xe - bp / 2 - top.BoltGauge / 2.0 - clear, yTopFlange - 2 * th / s));
    // The notes are placed so that the widest one ends at the limit set by at, but they never
    // start left of a point 10 mm past the end plate. When the two conflict the left limit wins,
    // and long notes extend further right.
    n.TopX = std::max(dev(QPointF(xp + 10, 0)).x(), at.x() - widest);
    n.TopY = at.y();
    for (const QString& t : notes)
        GotoTxy(c, n, t);
    // Taking in Rect.BotY means the results start below the reserved area even when the drawing is
    // shorter; a taller drawing pushes them down.
    Loc.BotY = std::max({Loc.BotY, n.TopY, dev(QPointF(0, colBottom)).y(), Rect.BotY});
    Loc.BotX = std::max({Loc.BotX, n.BotX, dev(QPointF(Wm, 0)).x()});
}

// Writes the applied loads, the column flange loads and the ratio of each check. R gives the top
// left corner and gets its bottom right corner set to enclose the text, so a caller that still
// needs its own limits must pass a copy. Loc is the writing position and ends below the last line.
bool ShowUBEndPlateResults(KXCanvas& Canvas, KXCanvas* DXFCanvas, PrintLocRec& R, PrintLocRec& Loc, bool TwoColumn,
                           const TConnectionDataClass& Connection)
{
    KXCanvas& c = DXFCanvas ? *DXFCanvas : Canvas;
    const TUBEndPlateData& d = Connection.GetUBEndPlateData();
    const TUBResultsRecord& res = d.UBResultsRecord;
    Loc = PrintLocRec();
    Loc.TopX = R.TopX + GetMyTextWidth(c, QStringLiteral("W"));
    Loc.TopY = R.TopY + GetMyTextHeight(c, QStringLiteral("W"));
    // Without a design the ratios mean nothing, so the reason alone is printed, in a box sized to
    // it.
    if (!res.Designed) {
        GotoTxy(c, Loc, res.Problem);
        R.BotX = Loc.BotX + GetMyTextWidth(c, QStringLiteral("W"));
        R.BotY = Loc.TopY + GetMyTextHeight(c, QStringLiteral("W"));
        return true;
    }
    GotoTxy(c, Loc, QStringLiteral("Applied Moment      = ") + num(d.AppliedMoment) + QStringLiteral(" kNm"),
            QStringLiteral("|="));
    GotoTxy(c, Loc, QStringLiteral("        Shear       = ") + num(d.AppliedShear) + QStringLiteral(" kN"),
            QStringLiteral("="));
    GotoTxy(c, Loc, QStringLiteral("        Axial       = ") + num(d.AppliedAxial) + QStringLiteral(" kN"),
            QStringLiteral("="));
    Loc.TopY += GetMyTextHeight(c, QStringLiteral("H")) / 2;
    Loc.BotY = Loc.TopY;
    GotoTxy(c, Loc, QStringLiteral("Column Flange Tension Load  =") + num(res.ColumnFlangeTensionLoad_NTF) +
                        QStringLiteral(" kN"), QStringLiteral("|="));
    GotoTxy(c, Loc, QStringLiteral("Column Flange Comp Load  =") + num(res.ColumnFlangeCompLoad_Nfc) +
                        QStringLiteral(" kN"), QStringLiteral("="));
    GotoTxy(c, Loc, QStringLiteral("Column Flange Shear Load  =") + num(res.ColumnFlangeShearLoad_Vvc) +
                        QStringLiteral(" kN"), QStringLiteral("="));
    Loc.TopY += GetMyTextHeight(c, QStringLiteral("H"));
    Loc.BotY = Loc.TopY;

    const QString plate = Int_to_Str(d.EndPlateRecord.Thickness) + QStringLiteral(" thk x ") +
                          Int_to_Str(d.EndPlateRecord.Width) + QStringLiteral(" width)");
    const QString flange = QStringLiteral("Flange Full penetration Butt Weld");
    const QString web = QStringLiteral("Min Web Weld Size = ") + Int_to_Str(res.MinWebWeldsize) + QStringLiteral("mm");
    const TBoltRecord& sb = res.ShearBoltRecord;
    const TBoltRecord& tb = res.TensionBoltRecord;
    const QString shear = QStringLiteral("Bolts in Shear at ") + res.ShearBoltLoc + QStringLiteral(" => ") +
                          Int_to_Str(sb.NumberOf) + QStringLiteral("off ") + Int_to_Str(sb.BoltDiameter) +
                          QStringLiteral(" Dia ") + sb.BoltGrade;
    const QString tension = QStringLiteral("Bolts in Tension at ") + res.TensionBoltLoc + QStringLiteral("  => ") +
                            Int_to_Str(tb.NumberOf) + QStringLiteral(" off ") + Int_to_Str(tb.BoltDiameter) +
                            QStringLiteral(" Dia ") + tb.BoltGrade;
    const QString flexure = QStringLiteral("End Plate Flexure (") + plate;
    const QString direct = QStringLiteral("End Plate Direct Shear (") + plate;
    const QString flangeTension = QStringLiteral("Column flange in tension");
    const QString stiff = Int_to_Str(d.StiffenerRecord.PlateDepth) + QStringLiteral(" x ") +
                          Int_to_Str(d.StiffenerRecord.PlateThickness) + u')';
    const QString overlap = QStringLiteral("Stress Regions overlap - apply stiffeners");
    const QString noOverlap = QStringLiteral("Stress Regions overlap - but ");
    const QString webTension = QStringLiteral("Web tension ");
    const QString doubler = QStringLiteral("Doubler Plate thickness of ") + Int_to_Str(d.DoublePlateRecord.TopThickness);
    // each column's ratios line up after the widest text of that column
    auto widestOf = [&](std::initializer_list<QString> texts) {
        int w = 0;
        for (const QString& t : texts)
            w = std::max(w, GetMyTextWidth(c, t));
        return GetMyTextWidth(c, QStringLiteral("W")) + w;
    };
    const int leftColumn = widestOf({flange, web, shear, tension, flexure});
    // The alternative wordings are all measured, not just those that will be printed, so the
    // ratios stay in the same position whichever way the checks turn out.
    const int rightColumn = widestOf({direct, flangeTension, QStringLiteral("Web stiffeners required"),
                                      QStringLiteral("Web Compression stiffeners required  (") + stiff,
                                      QStringLiteral("Web Compression stiffeners NOT required"), webTension + overlap,
                                      webTension + noOverlap, QStringLiteral("Doubler Plates NOT required"), doubler});
    int column = TwoColumn ? leftColumn : std::max(leftColumn, rightColumn);
    // Prints a check's text, then its ratio and coloured verdict on the same line; y is taken
    // before the text is written because that moves Loc down. A negative ratio means text only.
    // NaN and positive infinity print no figure but still get a red FAIL. The ratio position comes
    // from column, captured by reference, so changing that variable moves the later lines.
    auto DesignComment = [&](const QString& text, double ratio) {
        const int y = Loc.TopY;
        GotoTxy(c, Loc, text);
        if (ratio < 0)
            return;
        PrintLocRec r;
        r.TopX = Loc.TopX + column;
        r.TopY = y;
        QString shown = std::isfinite(ratio) ? QStringLiteral("(f/F = ") + RatioText(ratio) + u')' : QString();
        NewKelvraGraf::GotoTxy(c, r, shown);
        PrintLocRec v = r;
        v.TopX = r.BotX;
        v.TopY = y;
        v.BotY = 0;
        // Compares the full text including its blanks, so a new wording in VerdictText has to be
        // repeated here or passing checks turn red.
        c.setFontColor(VerdictText(ratio) == QLatin1String("  OK") ? Qt::green : Qt::red);
        NewKelvraGraf::GotoTxy(c, v, VerdictText(ratio));
        // Back to black, or the next check's text would take the verdict's colour.
        c.setFontColor(Qt::black);
        Loc.BotX = std::max({Loc.BotX, r.BotX, v.BotX});
    };
    const int firstCheck = Loc.TopY;
    DesignComment(flange, res.FlangeWeld);
    DesignComment(web, res.WebWeld);
    DesignComment(shear, res.BoltShear);
    DesignComment(tension, res.BoltTension);
    DesignComment(flexure, res.EndPlateFlexure);
    // Kept because the right-hand column restarts at firstCheck and may end higher than the left
    // one.
    int leftBottom = Loc.TopY;
    if (TwoColumn) {
        const int verdictWidth = GetMyTextWidth(c, QStringLiteral("(f/F = 00.00)  FAIL  "));
        // The right column starts at 2.2 flange-text widths from the left edge, or further out if
        // the left texts and verdicts need it. With a flange text of 200, a left column of 300, a
        // verdict of 130 and Loc.TopX 8 inside R, the choice is 440 against 438, so 440.
        Loc.TopX = std::max(R.TopX + round(2.2 * GetMyTextWidth(c, flange)), Loc.TopX + leftColumn + verdictWidth);
        column = rightColumn;
        Loc.TopY = firstCheck;
        Loc.BotY = 0;
    }
    DesignComment(direct, res.EndPlateShear);
    // Above 1 the line reports the need for stiffeners without a ratio, which the -1 suppresses;
    // at exactly 1 the ratio is still printed.
    if (res.ColumnWebTensionStiffener > 1)
        DesignComment(QStringLiteral("Web stiffeners required"), -1);
    else
        DesignComment(flangeTension, res.ColumnWebTensionStiffener);
    // The stiffener's size is added only when the ratio is below 1; otherwise the line names the
    // requirement and shows the ratio alone.
    if (res.ColumnWebCompStiffenerRequired)
        DesignComment(QStringLiteral("Web Compression stiffeners required") +
                          (res.ColumnWebCompStiffener < 1 ? QStringLiteral("  (") + stiff : QString()),
                      res.ColumnWebCompStiffener);
    else
        DesignComment(QStringLiteral("Web Compression stiffeners NOT required"), res.ColumnWebCompStiffener);
    DesignComment(webTension + (res.Webtension > 1 ? overlap : noOverlap), res.Webtension);
    DesignComment(res.DoublePlatesRequired ? doubler : QStringLiteral("Doubler Plates NOT required"),
                  res.StiffenedColTensionFlange);
    // Continue below the longer column. In single-column mode the current position is already the
    // lower one.
    Loc.TopY = std::max(Loc.TopY, leftBottom);
    Loc.BotY = Loc.TopY;
    R.BotX = Loc.BotX + GetMyTextWidth(c, QStringLiteral("W"));
    R.BotY = Loc.TopY + GetMyTextHeight(c, QStringLiteral("W"));
    return true;
}

// Prints the collection in order, breaking pages between connections and not inside one. Canvas is
// a reference to the caller's pointer because a new page may come with a new canvas; on return it
// points to the last page used. A null Canvas prints nothing.
void PrintKELVRAConnectionData(KXCanvas*& Canvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDF,
                               TKELVRAPrinter* Printer, const TKelvraSystemData& S, const TClientData& ClientData,
                               ConnectionDataCollectionClass& Collection, int PageOffset,
                               const QString& SettingsFolder, const QString& DataFolder)
{
    if (!Canvas)
        return;
    const bool printing = Printer && Printer->Printing();
    KXFont font;
    S.GetFontRec(font);
    Canvas->setFont(KXFontMap::toQFont(font));
    // The measuring canvas must use the same font, or the trial layout would end at a different
    // height from the real one.
    MeasureCanvas.setFont(Canvas->font());
    PrintLocRec R;
    int x0 = 0, yb = 0, h = 0;
    // Draws the border on the current canvas and takes the usable area from it into R. It must run
    // after Canvas has been switched, and it resets x0, yb and h for the new page.
    auto SetNewPage = [&]() {
        KXCanvas& out = *Canvas;
        int height = 0, width = 0;
        if (PDF) {
            // A4 portrait in canvas units: at 72 dpi, 297 mm gives 842 and 210 mm gives 595. On
            // screen height and width are passed as 0.
            height = round(out.logicalDpiY() * 297 / 25.4);
            width = round(out.logicalDpiY() * 210 / 25.4);
        } else if (printing) {
            height = Printer->GetPageHeight();
            width = Printer->GetPageWidth();
        }
        KelvraCompBorderUnit::PrintOutBorder(Printer, out, PDF, 0, 0, height, width, PageOffset, u'P', true, true,
                                             ClientData.GetRefNo().left(255), ClientData.GetJob(), SettingsFolder,
                                             S, true, R);
        x0 = R.TopX;
        yb = R.BotY;
        h = R.BotY - R.TopY;
    };
    SetNewPage();
    for (int i = 1; i <= Collection.GetNumberOfConnectionData(); ++i) {
        TConnectionDataClass& con = *Collection.GetConnectionData(i);
        // Must come before both passes, since the notes and the results table read what it leaves
        // in the connection.
        KELVRAConnectCalculationUnit::CalcUBEndPlateClick(con, DataFolder);
        // Lays out one connection, drawing then results, and returns the y one line below it. It
        // changes r, whose bottom corner ends up as the results box, so both passes work on a copy
        // of R.
        auto run = [&](KXCanvas& c, PrintLocRec& r) {
            const int w6 = (r.BotX - r.TopX) / 6;
            PrintLocRec draw = r;
            // The drawing gets five sixths of the width and a fifth of the frame's height: 200 in
            // a frame 1000 high.
            draw.BotX = r.BotX - w6;
            draw.BotY = r.TopY + h / 5;
            PrintLocRec loc;
            DrawUBEndPlateDetail(c, nullptr, draw, con, DataFolder, true, loc);
            r.TopY = loc.BotY;
            r.TopX = x0;
            ShowUBEndPlateResults(c, nullptr, r, loc, true, con);
            return loc.TopY + GetMyTextHeight(c, QStringLiteral("H"));
        };
        PrintLocRec trial = R;
        const int bottom = run(MeasureCanvas, trial);
        // A block may pass the frame's bottom by up to 200 canvas units before it is moved. The
        // test is made once per connection, so a block taller than a page is drawn on the new page
        // and does not cause endless page breaks.
        if (bottom > yb + 200) {
            if (PDF) {
                // Copied before Canvas is replaced, so the new page carries on with the font of
                // the old one.
                const QFont current = Canvas->font();
                Canvas = &NewKelvraGraf::SetPDFNewPage(*PDF, false, font);
                Canvas->setFont(current);
            } else if (printing) {
                Printer->NewPage();
                Canvas = &Printer->GetCanvas();
            } else {
                return; // the screen's one page
            }
            SetNewPage();
        }
        // Copied only now because SetNewPage may have replaced R since the trial.
        PrintLocRec real = R;
        const int end = run(*Canvas, real);
        // Just the top corner of R moves on; its bottom corner keeps the page's limits for the
        // next connection.
        R.TopY = end + GetMyTextHeight(*Canvas, QStringLiteral("H"));
        R.TopX = x0;
    }
}

} // namespace KELVRAConnectionOutput
