// The labels of a plan, its dimension lines and its leader texts, written in
// one pass after the lines so that text lies on top.
#include "takeoff/outputs/TakeOffOutPut1.h"

#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/NewKelvraGraf.h"
#include "core/text/KelvraCompString.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "model/settings/TakeoffShortCutNoteUnit.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace TakeOffOutPut1 {

namespace {

using KelvraCompMath::DCos;
using KelvraCompMath::DSin;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;

// Draws the text layer of a plan: dimension lines, plain and boxed labels, leader texts and
// arrows, and works out the points at which a member's reactions can be picked. PlanLabels draws
// dimension lines at once but queues their texts and the labels in TextList, so DrawTextList has
// to run after them to paint and empty the queue. DrawLeaderTexts prints its texts directly
// instead. DimensionText and Stagger carry the text and its offset turn into each dimension, and
// PlanExtents grows with the dimension lines and leader texts.
int roundi(double value)
{
    return RealToInt::roundHalfEvenToInt(value);
}

double distance(QPoint a, QPoint b)
{
    return KelvraCompMath::FindDistanceBetweenPoints(a, b);
}

// Reads a point stored as text, x as the first word and y as the second.
QPoint pointOfText(const QString& text)
{
    return QPoint(KelvraCompString::Str_to_Int(KelvraCompString::ExtractWords(1, 1, text)),
                  KelvraCompString::Str_to_Int(KelvraCompString::ExtractWords(2, 1, text)));
}

QColor colourOf(TColor c)
{
    return KXFontMap::toQColor(c);
}

// The printed width of a line: super- and subscript marks take no room.
int printedWidth(const KXCanvas& canvas, QString text)
{
    text.remove(NewKelvraGraf::SuperscriptMark);
    text.remove(NewKelvraGraf::SubscriptMark);
    return GetMyTextWidth(canvas, text);
}

// The text of a dimension stands off its line by one gap or two in turn, so
// that the texts of a chain never meet. A dimension line at or before the
// measured points (D <= Start) has its text on its outer side, a text height
// further out; a text wider than its dimension ends the turn.
void staggerDimensionText(bool& Stagger, int& D, int Start, int Length, int Wt, int Ht, int G)
{
    int s = 1;
    // With a gap of 10 and a text height of 10, a line at 200 measured from 100 puts its texts at
    // 210 and 220 in turn. A line at 50 first moves back by 12 and then puts them at 28 and 18.
    if (!(D > Start)) {
        D -= roundi(1.2 * Ht);
        s = -1;
    }
    if (Wt >= std::abs(Length)) {
        Stagger = false;
    } else if (Stagger) {
        D += 2 * s * G;
        Stagger = false;
    } else {
        D += s * G;
        Stagger = true;
    }
}

} // namespace

// Sizes the arrow head by the letter W in a font scaled by ArrowRatio, so the head follows the
// text size. With a W of 6 the base lies 12 from the tip and each barb 6 from the shaft. The
// caller's font is put back at the end, but on a device the pen stays in the brush colour.
void DrawLeaderAndArrow(KXCanvas& Canvas, double ArrowRatio, QPoint ArrowPoint, QPoint TailPoint, bool ShowLeader)
{
    const QFont saved = Canvas.font();
    QFont scaled = saved;
    // A font sized in pixels reports a negative point size, so 8 points stand in for it.
    const double points = saved.pointSizeF() > 0 ? saved.pointSizeF() : 8.0;
    // a ratio of 0 (settings never set) still gives a visible head
    scaled.setPointSize(std::max(1, roundi(points * ArrowRatio)));
    Canvas.setFont(scaled);
    if (ShowLeader) {
        const double a = KelvraCompMath::GetLineAngle(ArrowPoint, TailPoint, false);
        const int w = GetMyTextWidth(Canvas, QStringLiteral("W"));
        const QPoint B = ArrowPoint - QPoint(roundi(2 * w * DCos(a)), roundi(2 * w * DSin(a)));
        // the barbs stand square to the shaft on either side of its base
        const QPoint across(roundi(w * DCos(a + 90)), roundi(w * DSin(a + 90)));
        const QPoint barb1 = B + across;
        const QPoint barb2 = B - across;
        const QPen pen = Canvas.pen();
        // Targets other than a device get the head as an outline of separate lines. A device gets
        // a filled polygon, with the pen set to the brush colour so that shaft, outline and fill
        // match.
        if (Canvas.target() != KXCanvas::Target::Device) {
            for (const auto& [p, q] : {std::pair{TailPoint, ArrowPoint}, {ArrowPoint, barb1}, {barb1, barb2},
                                       {barb2, ArrowPoint}})
                NewKelvraGraf::DrawLine(Canvas, p, q, pen.color(), pen.width(), pen.style());
        } else {
            QPen filled = pen;
            filled.setColor(Canvas.brushColor());
            Canvas.setPen(filled);
            Canvas.moveTo(ArrowPoint.x(), ArrowPoint.y());
            Canvas.lineTo(TailPoint.x(), TailPoint.y());
            const Qt::BrushStyle brush = Canvas.brushStyle();
            Canvas.setBrushStyle(Qt::SolidPattern);
            Canvas.polygon({ArrowPoint, barb1, barb2});
            Canvas.setBrushStyle(brush);
        }
    }
    Canvas.setFont(saved);
}

// Places numbered pick points along Start-End in proportion to the spans listed in SpanText. A
// span of zero or less adds its length but drops the point at its outer end. "3000 4000" gives
// point 1 at the start, 2 at 3/7 of the line and 3 at the end, while "-500 3000" gives point 1 at
// 1/7 and 2 at the end.
void SetReactionSelections(QList<TSelectReactionPtr>& ReactionList, int SearchMark, const QString& Mark,
                           QPoint Start, QPoint End, const QString& SpanText)
{
    QList<int> spans;
    const int n = KelvraCompString::WordCnt(SpanText);
    for (int i = 1; i <= n; ++i)
        spans << KelvraCompString::Str_to_Int(KelvraCompString::ExtractWords(i, 1, SpanText));
    if (spans.isEmpty())
        return;
    // Summed as doubles, so that neither a long list nor the absolute value of an extreme number
    // can overflow an int.
    double total = 0.0;
    for (int s : spans)
        total += std::abs(static_cast<double>(s));
    auto add = [&](int number, QPoint p) {
        TSelectReactionPtr r;
        r.SearchMark = SearchMark;
        r.ReactNumber = number;
        r.Mark = Mark;
        r.ScreenPoint = p;
        r.SearchRect = TRect{p.x() - 10, p.y() - 10, p.x() + 10, p.y() + 10};
        ReactionList.append(r);
    };
    int number = 1;
    // A first span that is not positive has no point at its free start, so the numbering begins at
    // its inner end.
    if (spans.front() > 0)
        add(number++, Start);
    double A = 0.0;
    for (int i = 0; i < spans.size(); ++i) {
        // The length is added before the test below, so a skipped span still counts towards the
        // distance.
        A += std::abs(static_cast<double>(spans.at(i)));
        if (i > 0 && spans.at(i) <= 0)
            continue;
        // spans that add up to nothing have no length to divide: the point
        // stays at the start rather than at a division by zero
        const double t = total > 0.0 ? A / total : 0.0;
        add(number++, QPoint(Start.x() + roundi(t * (End.x() - Start.x())), Start.y() + roundi(t * (End.y() - Start.y()))));
    }
}

// The canvas and settings are kept by reference and must outlive this object. The height of "H" is
// measured once here, so the font set at construction fixes the gaps and tick sizes of the
// dimension lines even if the font changes later.
PlanLabels::PlanLabels(KXCanvas& Canvas, const TTakeoffSystemdata& TakeoffSystemdata, int LineWidthFactor,
                       bool OnScreen, bool PrintInColour)
    : m_canvas(Canvas), m_settings(TakeoffSystemdata), m_factor(std::max(1, LineWidthFactor)), m_onScreen(OnScreen),
      m_printInColour(PrintInColour)
{
    // The rectangle starts inside out, so the first point handed to UpDateResult sets its sides.
    PlanExtents = TRect{999999, 9999999, -9999999, -999999};
    m_H = GetMyTextHeight(Canvas, QStringLiteral("H"));
}

// Black as SetColor adapts it to the plan's background colour.
TColor PlanLabels::contrast() const
{
    return TakeoffUtilities::SetColor(clBlack, m_settings.GetScreenColor());
}

// Colours survive on screen and in colour prints; a print without colour turns them all black.
TColor PlanLabels::onPaper(TColor colour) const
{
    return !m_onScreen && !m_printInColour ? clBlack : colour;
}

void PlanLabels::UpDateResult(QPoint P, QPoint Q)
{
    for (const QPoint& p : {P, Q}) {
        PlanExtents.Left = std::min(PlanExtents.Left, p.x());
        PlanExtents.Top = std::min(PlanExtents.Top, p.y());
        PlanExtents.Right = std::max(PlanExtents.Right, p.x());
        PlanExtents.Bottom = std::max(PlanExtents.Bottom, p.y());
    }
}

// Draws with the current pen, so callers set colour and width first. With Widen false the plan
// extents stay as they are, which the boxes round labels use.
void PlanLabels::Line(QPoint P, QPoint Q, bool Widen)
{
    const QPen pen = m_canvas.pen();
    NewKelvraGraf::DrawLine(m_canvas, P, Q, pen.color(), pen.width(), pen.style());
    if (Widen)
        UpDateResult(P, Q);
}

// Only queues the text; measuring, moving and painting wait for DrawTextList. The colour is stored
// with the record because the canvas font colour may have changed by then.
void PlanLabels::AddOutTextRec(const QString& Text, int XPos, int YPos, TColor Color, int Angle, bool PointTopLeft,
                               bool DrawBoxAround, QPoint BeamMidPoint)
{
    TTextRec r;
    r.Text = Text;
    r.XPos = XPos;
    r.YPos = YPos;
    r.Color = Color;
    r.Angle = Angle;
    r.PointTopLeft = PointTopLeft;
    r.DrawBoxAround = DrawBoxAround;
    r.BeamMidPoint = BeamMidPoint;
    TextList.append(r);
}

// Returns the text's angle in degrees and its position in X and Y. Upright and level edges are
// handled first with exact angles of 90 and 0, and other edges take the slope of
// AngleFrom-AngleTo. Outside moves the text to the side of the edge away from Inside, judged by A
// alone.
int PlanLabels::DetermineTextAngle(QPoint A, QPoint B, QPoint Inside, QPoint AngleFrom, QPoint AngleTo, int& X,
                                   int& Y, const QString& Text, bool Outside)
{
    const int W = GetMyTextWidth(m_canvas, Text);
    const int Hh = GetMyTextHeight(m_canvas, Text.isEmpty() ? QStringLiteral("H") : Text);
    if (A.x() == B.x()) {
        // Text turned by 90 degrees runs upwards, so it starts half its width below the middle.
        // For an edge from (100,200) to (100,600) with a width of 80 and a height of 20, Y is 440
        // and X is 70.
        Y = std::min(A.y(), B.y()) + std::abs(A.y() - B.y()) / 2 + W / 2;
        X = Outside && A.x() > Inside.x() ? A.x() + roundi(0.5 * Hh) : A.x() - roundi(1.5 * Hh);
        return 90;
    }
    // The same edge laid level, from (200,100) to (600,100), gives X 360 and Y 70.
    if (A.y() == B.y()) {
        X = std::min(A.x(), B.x()) + std::abs(A.x() - B.x()) / 2 - W / 2;
        Y = Outside && A.y() > Inside.y() ? A.y() + roundi(0.5 * Hh) : A.y() - roundi(1.5 * Hh);
        return 0;
    }
    int angle = 0;
    // Equal x values would divide by zero, so the angle then stays 0.
    if (AngleFrom.x() != AngleTo.x())
        angle = roundi(std::atan(double(AngleFrom.y() - AngleTo.y()) / double(AngleFrom.x() - AngleTo.x())) * 180.0 /
                       M_PI);
    const int midX = std::min(A.x(), B.x()) + std::abs(A.x() - B.x()) / 2;
    const int midY = std::min(A.y(), B.y()) + std::abs(A.y() - B.y()) / 2;
    if (!Outside) {
        X = midX - W / 2;
        Y = midY - Hh / 2;
    } else {
        // Half the text's width and height are added in the direction leading away from Inside.
        const int sx = A.x() < Inside.x() ? -1 : 1;
        const int sy = A.y() < Inside.y() ? -1 : 1;
        X = midX + (sx * W) / 2;
        Y = midY + (sy * Hh) / 2;
    }
    return angle;
}

// Queues a label at its stored place, or at a computed place that is then written back to Label.
// The text takes the canvas font colour of the moment, so the caller sets that first.
void PlanLabels::AddStoredLabel(TLabelPositionRecord& Label, const QString& Text, QPoint A, QPoint B, QPoint Inside,
                                QPoint AngleFrom, QPoint AngleTo, bool Outside, bool Boxed, QPoint BeamMidPoint)
{
    int x = 0;
    int y = 0;
    // A zero in either coordinate of the actual point counts as not yet placed.
    const bool stored = Label.LabelActualPoint.x() != 0 && Label.LabelActualPoint.y() != 0;
    // Runs for stored labels too, since the angle is always taken afresh from the geometry; only
    // the computed position is discarded.
    const int angle = DetermineTextAngle(A, B, Inside, AngleFrom, AngleTo, x, y, Text, Outside);
    Label.LabelAngle = angle;
    bool topLeft = true;
    if (stored) {
        x = Label.LabelScrenPoint.x();
        y = Label.LabelScrenPoint.y();
        topLeft = Label.LabelPointTopLeft;
    } else {
        Label.LabelScrenPoint = QPoint(x, y);
    }
    AddOutTextRec(Text, x, y, KXFontMap::fromQColor(m_canvas.fontColor()), angle, topLeft, Boxed,
                  Boxed ? BeamMidPoint : QPoint());
    // The unrotated size is kept in the record for boxed labels only.
    if (Boxed) {
        Label.LabelTWidth = GetMyTextWidth(m_canvas, Text);
        Label.LabelTHeight = GetMyTextHeight(m_canvas, Text);
    }
}

// Draws one level dimension at the height of TextLine and queues DimensionText, which the caller
// must have set. Stagger carries over from the previous call, so that neighbours in a chain take
// turns. TakeoffData may be null, in which case no plot points are recorded.
void PlanLabels::DrawHorizontialDimensionLine(QPoint Start, QPoint Finish, QPoint TextLine, TTakeoffData* TakeoffData)
{
    const QPoint S = Start;
    const QPoint F = Finish;
    int D = TextLine.y();
    const int G = m_H;
    Line(QPoint(S.x(), D), S);
    Line(QPoint(S.x(), D), QPoint(F.x(), D));
    Line(F, QPoint(F.x(), D));
    if (TakeoffData)
        TakeoffData->PutDimensionLinePlotPoints(S, QPoint(S.x(), D), QPoint(F.x(), D), F);
    // The end lines run one text height past the dimension line, on the side away from the
    // measured point.
    const int over = S.y() < D ? D + G : D - G;
    Line(QPoint(S.x(), D), QPoint(S.x(), over));
    Line(QPoint(F.x(), D), QPoint(F.x(), over));
    // A slanting tick marks each end, reaching half a text height either way.
    for (int x : {S.x(), F.x()})
        Line(QPoint(x - G / 2, D + G / 2), QPoint(x + G / 2, D - G / 2));

    const int Wt = GetMyTextWidth(m_canvas, DimensionText);
    const int Ht = GetMyTextHeight(m_canvas, DimensionText.isEmpty() ? QStringLiteral("H") : DimensionText);
    // Centres the text whichever way the points run: from 100 to 500 with a text 60 wide, X is
    // 270.
    const int X = S.x() + (F.x() - S.x()) / 2 - Wt / 2;
    // D is moved only after the lines are drawn, so it shifts the text and not the dimension line.
    staggerDimensionText(Stagger, D, S.y(), F.x() - S.x(), Wt, Ht, G);
    AddOutTextRec(DimensionText, X, D, KXFontMap::fromQColor(m_canvas.fontColor()), 0, true, false, QPoint());
}

// The upright counterpart of DrawHorizontialDimensionLine, with x and y exchanged and the text
// turned by 90 degrees.
void PlanLabels::DrawVerticalDimensionLine(QPoint Start, QPoint Finish, QPoint TextLine, TTakeoffData* TakeoffData)
{
    const QPoint S = Start;
    const QPoint F = Finish;
    int D = TextLine.x();
    const int G = m_H;
    Line(QPoint(D, S.y()), S);
    Line(QPoint(D, S.y()), QPoint(D, F.y()));
    Line(F, QPoint(D, F.y()));
    if (TakeoffData)
        TakeoffData->PutDimensionLinePlotPoints(S, QPoint(D, S.y()), QPoint(D, F.y()), F);
    const int over = S.x() < D ? D + G : D - G;
    Line(QPoint(D, S.y()), QPoint(over, S.y()));
    Line(QPoint(D, F.y()), QPoint(over, F.y()));
    for (int y : {S.y(), F.y()})
        Line(QPoint(D - G / 2, y + G / 2), QPoint(D + G / 2, y - G / 2));

    const int Wt = GetMyTextWidth(m_canvas, DimensionText);
    const int Ht = GetMyTextHeight(m_canvas, DimensionText.isEmpty() ? QStringLiteral("H") : DimensionText);
    // The text runs upwards from this point, so half its width is added to the middle rather than
    // taken away.
    const int Y = S.y() + (F.y() - S.y()) / 2 + Wt / 2;
    staggerDimensionText(Stagger, D, S.x(), F.y() - S.y(), Wt, Ht, G);
    AddOutTextRec(DimensionText, D, Y, KXFontMap::fromQColor(m_canvas.fontColor()), 90, true, false, QPoint());
}

// Walks the floor's dimension lines with the cursor inside TakeoffData and draws each one shown on
// this kind of plan. Fewer than two screen points means a single dimension between start and end;
// otherwise the points form a chain. Texts show actual distances, while the drawing uses screen
// points.
void PlanLabels::DrawDimensionLines(TTakeoffData& TakeoffData, int CurrFloor, bool JoistPlan, bool SubFloorPlan)
{
    if (!TakeoffData.SetDimensionLineToStart(CurrFloor))
        return;
    const QColor colour = colourOf(contrast());
    m_canvas.setFontColor(colour);
    m_canvas.setPen(QPen(colour, m_factor, Qt::SolidLine));
    const int G = m_H;
    do {
        const bool shown = m_onScreen || (JoistPlan && TakeoffData.GetDimensionLineShowOnJoistPlan()) ||
                           (!JoistPlan && SubFloorPlan && TakeoffData.GetDimensionLineShowOnBeamPlan());
        // In a do-while loop, continue goes to the condition, so the cursor still moves on to the
        // next line.
        if (!shown)
            continue;
        const QPoint TL = TakeoffData.GetDimensionLineTextLineScreen();
        const TDimensionAlignment alignment = TakeoffData.GetDimensionLineAlignment();
        // Every dimension begins its turn afresh; only the parts of one chain alternate.
        Stagger = false;
        // Own copies, so that recording plot points during the loop cannot change the lists being
        // walked.
        const QStringList screen = *TakeoffData.GetDimensionLinePointsScreen();
        const QStringList actual = *TakeoffData.GetDimensionLinePointsActual();
        if (screen.size() < 2) {
            const QPoint SA = TakeoffData.GetDimensionLineStartActual();
            const QPoint EA = TakeoffData.GetDimensionLineEndActual();
            const QPoint SS = TakeoffData.GetDimensionLineStartScreen();
            const QPoint ES = TakeoffData.GetDimensionLineEndScreen();
            if (alignment == THorizontial) {
                DimensionText = KelvraCompString::Int_to_Str(std::abs(SA.x() - EA.x()));
                DrawHorizontialDimensionLine(SS, ES, TL, &TakeoffData);
            } else if (alignment == TVertical) {
                DimensionText = KelvraCompString::Int_to_Str(std::abs(SA.y() - EA.y()));
                DrawVerticalDimensionLine(SS, ES, TL, &TakeoffData);
            } else {
                DimensionText = KelvraCompString::Int_to_Str(roundi(distance(SA, EA)));
                double a = KelvraCompMath::GetLineAngle(SS, ES, false);
                if (a > 180.0)
                    a -= 360.0;
                const int ai = roundi(a);
                // A second point 500 units from TL along the measured direction fixes the
                // dimension line. Lines square to that direction through SS and ES then meet it at
                // P1 and P4.
                const QPoint Q = TL + QPoint(roundi(500 * DCos(ai)), roundi(500 * DSin(ai)));
                const int b = ai + 90;
                const QPoint across(roundi(500 * DCos(b)), roundi(500 * DSin(b)));
                // Set to the measured points first, so both hold a usable point before the
                // intersection is sought.
                QPoint P1 = SS;
                QPoint P4 = ES;
                KelvraCompMath::FindLineIntersectPoint(SS, SS + across, TL, Q, P1);
                KelvraCompMath::FindLineIntersectPoint(ES, ES + across, TL, Q, P4);
                Line(SS, P1);
                Line(P1, P4);
                Line(P4, ES);
                TakeoffData.PutDimensionLinePlotPoints(SS, P1, P4, ES);
                Line(P1, KelvraCompMath::StretchPoint(P1, SS, G));
                Line(P4, KelvraCompMath::StretchPoint(P4, ES, G));
                // The ticks stand at 45 degrees to the dimension line and are G long, half on each
                // side of it.
                const int c = ai + 45;
                const QPoint tick(roundi(G / 2.0 * DCos(c)), roundi(G / 2.0 * DSin(c)));
                Line(P1 - tick, P1 + tick);
                Line(P4 - tick, P4 + tick);
                int t = roundi(KelvraCompMath::GetLineAngle(SA, EA, false));
                // Half turns keep the text from standing on its head: 135 becomes -45 and -135
                // becomes 45.
                if (t <= -90) {
                    while (t <= -90)
                        t += 180;
                } else if (t > 90) {
                    while (t >= 90)
                        t -= 180;
                }
                AddOutTextRec(DimensionText, P1.x() + (P4.x() - P1.x()) / 2, P1.y() + (P4.y() - P1.y()) / 2,
                              KXFontMap::fromQColor(m_canvas.fontColor()), t, true, false, QPoint());
            }
        } else {
            // Screen and actual points are paired by index, so a longer list is read only as far
            // as the shorter one.
            const qsizetype n = std::min(screen.size(), actual.size());
            for (qsizetype i = 0; i + 1 < n; ++i) {
                const QPoint s1 = pointOfText(screen.at(i));
                const QPoint s2 = pointOfText(screen.at(i + 1));
                const QPoint a1 = pointOfText(actual.at(i));
                const QPoint a2 = pointOfText(actual.at(i + 1));
                if (alignment == THorizontial) {
                    DimensionText = KelvraCompString::Int_to_Str(std::abs(a1.x() - a2.x()));
                    DrawHorizontialDimensionLine(s1, s2, TL, &TakeoffData);
                } else if (alignment == TVertical) {
                    DimensionText = KelvraCompString::Int_to_Str(std::abs(a1.y() - a2.y()));
                    DrawVerticalDimensionLine(s1, s2, TL, &TakeoffData);
                } else {
                    DimensionText.clear();
                }
            }
            // Recorded after the parts, these plot points span the whole chain from its first to
            // its last paired point. The lower bound of 0 keeps the index valid when there are no
            // actual points.
            const QPoint P1 = pointOfText(screen.front());
            const QPoint P4 = pointOfText(screen.at(std::max<qsizetype>(0, n - 1)));
            if (alignment == THorizontial)
                TakeoffData.PutDimensionLinePlotPoints(P1, QPoint(P1.x(), TL.y()), QPoint(P4.x(), TL.y()), P4);
            else
                TakeoffData.PutDimensionLinePlotPoints(P1, QPoint(TL.x(), P1.y()), QPoint(TL.x(), P4.y()), P4);
        }
    } while (TakeoffData.SetNextDimensionLine());
}

// Paints the queue in two passes, first texts and boxes, then leaders, and empties it so that a
// second call repeats nothing. Records are changed on the way: positions may move to the top left
// corner, and the first pass notes which boxes need a leader.
void PlanLabels::DrawTextList()
{
    // Null for every other target, so the test on dxf below also picks the drawing path.
    TDXFCanvas* dxf = m_canvas.target() == KXCanvas::Target::Dxf ? dynamic_cast<TDXFCanvas*>(&m_canvas) : nullptr;
    const QColor plan = colourOf(m_settings.GetScreenColor());
    for (TTextRec& r : TextList) {
        m_canvas.setBrushStyle(Qt::SolidPattern);
        m_canvas.setBrushColor(plan);
        m_canvas.setFontColor(colourOf(r.Color));
        const int Ht = GetMyTextHeight(m_canvas, r.Text.isEmpty() ? QStringLiteral("H") : r.Text);
        // The point is the bottom left corner here, so it moves up by one text height along the
        // text's own axis. With a height of 20, angle 0 takes 20 from y and angle 90 takes 20 from
        // x.
        if (!r.PointTopLeft) {
            r.XPos -= roundi(Ht * DSin(r.Angle));
            r.YPos -= roundi(Ht * DCos(r.Angle));
        }
        if (dxf) {
            dxf->TextOut(r.XPos, r.YPos, r.Text, -m_canvas.fontPixelHeight(), Ht, r.Angle, QStringLiteral("STANDARD"));
            // A DXF text ends here and gets neither box nor leader.
            continue;
        }
        NewKelvraGraf::PrintRotatedText(m_canvas, r.Text, r.Angle, r.XPos, r.YPos);
        if (!r.DrawBoxAround)
            continue;
        const int Wt = GetMyTextWidth(m_canvas, r.Text);
        const int m = roundi(Ht / 8.0);
        const QPoint origin(r.XPos, r.YPos);
        // The corners are top left, top right, bottom left and bottom right, hence the order 0, 1,
        // 3, 2 of the lines below. The margin is an eighth of the text height, so 2 for a height
        // of 16.
        QPoint corners[4] = {QPoint(r.XPos - m, r.YPos - m), QPoint(r.XPos + Wt + m, r.YPos - m),
                             QPoint(r.XPos - m, r.YPos + Ht + m), QPoint(r.XPos + Wt + m, r.YPos + Ht + m)};
        // Turned about the text's origin, so that the box follows the rotated text.
        for (QPoint& c : corners)
            KelvraCompMath::RotatePoint(c, origin, r.Angle);
        m_canvas.setPen(QPen(colourOf(onPaper(contrast())), m_factor, Qt::SolidLine));
        Line(corners[0], corners[1], false);
        Line(corners[1], corners[3], false);
        Line(corners[3], corners[2], false);
        Line(corners[2], corners[0], false);
        const QPoint top = (corners[0] + corners[1]) / 2;
        const QPoint bottom = (corners[2] + corners[3]) / 2;
        // The leader leaves from the middle of whichever long side is nearer the beam.
        const QPoint start = distance(top, r.BeamMidPoint) < distance(bottom, r.BeamMidPoint) ? top : bottom;
        // A label within two text heights of the beam's mid-point gets no leader.
        if (distance(start, r.BeamMidPoint) > 2.0 * Ht) {
            r.ShowLeader = true;
            r.LeaderEP = start;
        }
    }
    // Arrow heads are filled with the brush, which held the plan colour during the first pass;
    // from here it takes the pen's colour.
    m_canvas.setBrushColor(m_canvas.pen().color());
    for (const TTextRec& r : TextList)
        if (r.ShowLeader)
            DrawLeaderAndArrow(m_canvas, m_settings.GetArrowRatio(), r.BeamMidPoint, r.LeaderEP, true);
    TextList.clear();
}

// Prints the floor's leader texts, each in its own font, and stores the rectangle every text
// covers back into its leader. Canvas font and font colour are put back afterwards, while the
// early return leaves them untouched.
void PlanLabels::DrawLeaderTexts(TTakeoffData& TakeoffData, int CurrFloor, const QString& SystemPath)
{
    TTakeOffTextData& leaders = TakeoffData.GetTextData();
    if (!leaders.SetLeaderToStart(CurrFloor))
        return;
    const QFont savedFont = m_canvas.font();
    const QColor savedColour = m_canvas.fontColor();
    const TColor plan = m_settings.GetScreenColor();
    do {
        KXFont font;
        leaders.GetFont(font);
        m_canvas.setFont(KXFontMap::toQFont(font));
        const TColor colour = TakeoffUtilities::SetColor(onPaper(font.color), plan);
        m_canvas.setFontColor(colourOf(colour));

        const QPoint A = leaders.GetLeaderStartScreenPoint();
        const QPoint T = leaders.GetLeaderEndScreenPoint();
        // The brush is switched twice: the arrow head needs the contrast colour as its fill, and
        // the text after it the plan colour.
        m_canvas.setBrushColor(colourOf(contrast()));
        DrawLeaderAndArrow(m_canvas, m_settings.GetArrowRatio(), A, T, leaders.GetShowLeader());
        m_canvas.setBrushColor(colourOf(plan));

        QString text = leaders.GetLeaderText_();
        // Notes are inserted before the split, so line marks inside them break the text as well.
        TakeoffShortCutNoteUnit::InsertShortCutNotes(SystemPath, text);
        const bool rightOfPoint = T.x() >= A.x();
        // A backslash followed by p or P starts a new line.
        const QStringList lines = text.split(QRegularExpression(QStringLiteral("\\\\[pP]")));
        const int Ht = GetMyTextHeight(m_canvas, text.isEmpty() ? QStringLiteral("H") : text);
        // Puts the middle of the first line level with the leader's tail.
        const int top = T.y() - Ht / 2;
        PrintLocRec loc;
        loc.TopY = top;
        loc.BotY = top;
        int left = T.x();
        int right = T.x();
        if (!text.isEmpty()) {
            for (const QString& line : lines) {
                const int w = printedWidth(m_canvas, line);
                loc.TopX = rightOfPoint ? T.x() : T.x() - w;
                loc.BotX = loc.TopX;
                // The loop sets only the x values; the move to the next line and the right edge
                // come back from GotoTxy through loc.
                NewKelvraGraf::GotoTxy(m_canvas, loc, line);
                left = std::min(left, loc.TopX);
                right = std::max(right, loc.BotX);
            }
        }
        // An empty text gives a box without size at the tail, which is still recorded and still
        // widens the extents.
        const TRect box{left, top, right, text.isEmpty() ? top : loc.TopY};
        UpDateResult(QPoint(box.Left, box.Top), QPoint(box.Right, box.Bottom));
        leaders.PutLeaderTextBoundingScreenRect(box);
    } while (leaders.SetNextLeader());
    m_canvas.setFont(savedFont);
    m_canvas.setFontColor(savedColour);
}

} // namespace TakeOffOutPut1
