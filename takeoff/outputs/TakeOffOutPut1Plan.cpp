// The floor plan: every element of one floor onto one output, labels last.
#include "takeoff/outputs/TakeOffOutPut1.h"

#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/NewKelvraGraf.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/outputs/TakeOffFloorSheetDrawing.h"
#include "takeoff/outputs/TakeOffJoistDrawing.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace TakeOffOutPut1 {

namespace {

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, whereas std::lround, used for
// the legend, takes 2.5 to 3.
int roundi(double value)
{
    return RealToInt::roundHalfEvenToInt(value);
}

// The point starts as (0, 0), which is therefore the result if the helper does not set it.
QPoint listPoint(const QStringList& list, int i)
{
    QPoint p;
    TakeoffUtilities::GetPointfromList(list, i, p);
    return p;
}

// Screen points have Y growing downwards; a text angle taken from them is
// measured on the flipped points so that the label runs along its line as
// drawn (counter-clockwise on the page).
QPoint flipped(QPoint p)
{
    // A screen line from (0, 0) to (10, 10) falls to the right; flipped it ends at (10, -10),
    // which gives the angle of -45 degrees that a reader sees.
    return QPoint(p.x(), -p.y());
}

QPoint middle(QPoint a, QPoint b)
{
    // Half the difference is added to a, and the integer division cuts towards zero. From 0 to 5
    // the result is 2, from 5 to 0 it is 3, so swapping the ends can shift the point by one.
    return QPoint(a.x() + (b.x() - a.x()) / 2, a.y() + (b.y() - a.y()) / 2);
}

QString letterOf(int i)
{
    // Index 0 gives A and 25 gives Z; 26 starts again at A.
    return QString(QChar(u'A' + (i % 26)));
}

// The pen and labels of one drawing.
class Plan {
public:
    // F is at least 1, so a factor of 0 or less cannot wipe out the widths multiplied by it. The
    // canvas and the settings are held by reference and must outlive the Plan.
    Plan(KXCanvas& canvas, const TTakeoffSystemdata& settings, int factor, bool onScreen, bool printInColour,
         bool outlineOnly)
        : C(canvas), S(settings), F(std::max(1, factor)), onScreen(onScreen), printInColour(printInColour),
          outlineOnly(outlineOnly), pdf(canvas.target() == KXCanvas::Target::Pdf),
          dxf(canvas.target() == KXCanvas::Target::Dxf), L(canvas, settings, factor, onScreen, printInColour)
    {
    }

    KXCanvas& C;
    const TTakeoffSystemdata& S;
    const int F;
    const bool onScreen;
    const bool printInColour;
    const bool outlineOnly;
    const bool pdf;
    const bool dxf;
    PlanLabels L;

    TColor colour(TColor c) const { return TakeoffUtilities::SetColor(c, S.GetScreenColor()); }
    TColor contrast() const { return colour(clBlack); }
    // Black on paper unless the settings print in colour.
    TColor kind(TColor c) const { return !onScreen && !printInColour ? clBlack : colour(c); }

    void pen(TColor c, int width, Qt::PenStyle style = Qt::SolidLine)
    {
        // This replaces the whole pen, so a style left by the previous element kind is gone unless
        // it is passed again. The width is kept at 1 or more because Qt treats a width of 0 as a
        // cosmetic pen that ignores scaling.
        C.setPen(QPen(KXFontMap::toQColor(c), std::max(1, width), style));
    }
    // The pen of an element kind by the output: on screen its thickness
    // setting times F, on paper the width given.
    void kindPen(TColor c, int thickness, bool timesF, int paperWidth, Qt::PenStyle style = Qt::SolidLine)
    {
        // With a thickness setting of 2 and F = 3 the screen width is 6, or 2 when timesF is
        // false. paperWidth is used as it comes, so callers multiply it by F themselves.
        pen(kind(c), onScreen ? (timesF ? thickness * F : thickness) : paperWidth, style);
    }
    void style(Qt::PenStyle s)
    {
        // Changes a copy of the current pen, so that colour and width survive; width() below does
        // the same for colour and style.
        QPen p = C.pen();
        p.setStyle(s);
        C.setPen(p);
    }
    void width(int w)
    {
        QPen p = C.pen();
        p.setWidth(std::max(1, w));
        C.setPen(p);
    }
    int width() const { return C.pen().width(); }
    // Lines go through L and not straight to the canvas, because L holds the PlanExtents that
    // DrawLines returns.
    void line(QPoint a, QPoint b, bool widen = true) { L.Line(a, b, widen); }
    // An inner line at half the pen's width (at least 1 when asked).
    void inner(QPoint a, QPoint b, bool atLeastOne, bool widen = true)
    {
        // Reads the current width, draws at half of it and puts it back, so calls can follow one
        // another without the pen getting thinner. A width of 5 gives 2; a width of 1 stays 1 with
        // either value of atLeastOne, since width() lifts 0 to 1.
        const int w = width();
        width(atLeastOne ? std::max(1, w / 2) : w / 2);
        line(a, b, widen);
        width(w);
    }
    TColor fontColour() const { return KXFontMap::fromQColor(C.fontColor()); }
    void label(const QString& text, int x, int y, int angle)
    {
        // The text is handed to L with the font colour of this moment and is written later by
        // DrawTextList, so a change of font colour must come before the call it is meant for.
        L.AddOutTextRec(text, x, y, fontColour(), angle, true, false, QPoint());
    }
    void labelAlong(const QString& text, QPoint a, QPoint b, QPoint inside, QPoint from, QPoint to, bool outside)
    {
        int x = 0;
        int y = 0;
        // DetermineTextAngle returns the angle and also fills x and y, so it has to run before the
        // label is queued.
        const int angle = L.DetermineTextAngle(a, b, inside, from, to, x, y, text, outside);
        label(text, x, y, angle);
    }
};

} // namespace

// Draws one floor in a fixed order and returns the extents gathered in P.L. Brackets and joists
// raise the legend flags as they are drawn, so the legend has to come after them, and the queued
// labels are written near the end, over the finished linework. The wall, element, joist and sheet
// data are read through cursors inside TakeoffData, which this function moves. OutlineOnly returns
// after the posts and waste outlets. PrintLoc is a copy, so the legend does not move the caller's
// cursor.
TRect DrawLines(KXCanvas& Canvas, const QStringList* WallNumberMarks, bool JoistPlan, bool SubFloorPlan,
                bool ServicePlan, bool OnScreen, bool OutlineOnly, bool JoistSizesOnScreen,
                bool ExternalBuildingDimensions, bool InternalBuildingDimensions, bool InternalSupports,
                bool MemberMarks, bool ShowLegend, bool FloorSheetPlan, bool SelectReactions, int CurrFloor,
                PrintLocRec PrintLoc, const TTakeoffSystemdata& TakeoffSystemdata,
                const TLumoraSystemData* SystemData, const QString& SystemPath, TTakeoffData& TakeoffData,
                TLumoraClientdata* ClientData, QList<TSelectReactionPtr>& ReactionList, int LineWidthFactor,
                bool& LoadBearingWallLegend, bool& ScheduleRefLegend, bool& FaceMountLegend, bool& TopMountLegend)
{
    // 1. a fresh start
    ReactionList.clear();
    // Without SystemData both database paths fall back to SystemPath, and printing in colour is
    // off.
    const QString DataBaseSystemPath = SystemData ? SystemData->GetDataBaseSystemPath(SystemPath, false) : SystemPath;
    const QString OrigionalDataBaseSystemPath =
        SystemData ? SystemData->GetDataBaseSystemPath(SystemPath, true) : SystemPath;
    const bool printInColour = SystemData && SystemData->GetPrintInColor();
    const MaterialCodeTypeSet mct = ClientData ? ClientData->GetMaterialCodeType() : mct_Australia;
    // the joist and floor sheet drawings read the job header; a plan drawn
    // without one (a trace bitmap) gives them an empty header
    TLumoraClientdata noHeader;
    TLumoraClientdata& client = ClientData ? *ClientData : noHeader;
    // The code below only ever raises these four flags, so they must be cleared here or a caller's
    // old values would show up in the legend.
    LoadBearingWallLegend = false;
    ScheduleRefLegend = false;
    FaceMountLegend = false;
    TopMountLegend = false;
    bool MidSpanBlockingLegend = false;
    bool BlockingLegend = false;
    // Handed to each joist area drawn in step 18 and read by the legend in step 19.
    TBlockingScheduleArray BlockingScheduleList;

    Plan P(Canvas, TakeoffSystemdata, LineWidthFactor, OnScreen, printInColour, OutlineOnly);
    const TTakeoffSystemdata& S = TakeoffSystemdata;
    const int F = P.F;
    const int H = P.L.H();
    PlanLabels& L = P.L;
    // P.label reads the font colour back from the canvas, so this sets the colour of the labels
    // queued below.
    Canvas.setFontColor(KXFontMap::toQColor(P.contrast()));
    const bool paper = !OnScreen;
    const bool marksOnSubFloorPage = paper && SubFloorPlan;

    // 2. external wall pen, also for the sub-floor boundaries and piers
    P.kindPen(S.GetExtWallColor(), roundi(S.GetExtWallThick()), true, 2 * F);

    TSubFloorDataClass& subFloor = TakeoffData.GetSubFloorData();
    // Can be null for a floor, in which case steps 3 to 6 are skipped.
    TStartSubFloorData* sub = subFloor.floorLists(CurrFloor);

    // 3. sub-floor boundaries
    if (sub) {
        for (const TSubExternalBoundary& b : sub->StartExternalBoundary) {
            P.line(b.StartPointScreen, b.EndPointScreen);
            P.inner(b.StartIntScreen, b.EndIntScreen, false);
            // Cavity ends that coincide mean that there is no cavity to draw. The test uses the
            // stored points, the lines use their screen counterparts.
            if (b.StartCavity1 != b.EndCavity1) {
                P.inner(b.StartCavity1Screen, b.EndCavity1Screen, false);
                P.inner(b.StartCavity2Screen, b.EndCavity2Screen, false);
            }
            if (ExternalBuildingDimensions && (OnScreen || (SubFloorPlan && !JoistPlan)))
                P.labelAlong(KelvraCompString::Int_to_Str(
                                 roundi(KelvraCompMath::FindDistanceBetweenPoints(b.StartPlotPoint, b.EndPlotPoint))),
                             b.StartPointScreen, b.EndPointScreen, b.StartIntScreen, b.ActualStartPoint,
                             b.ActualEndPoint, true);
        }
        // 4. piers
        const Qt::BrushStyle brush = Canvas.brushStyle();
        // Piers are filled with the pen's colour, which is still the external wall pen set in step
        // 2.
        Canvas.setBrushStyle(Qt::SolidPattern);
        Canvas.setBrushColor(Canvas.pen().color());
        for (const TPierData& pier : sub->StartPierData)
            NewKelvraGraf::DrawEllipse(Canvas, pier.ScreenRect1, pier.ScreenRect2, Canvas.pen().color(), P.width(),
                                       Canvas.pen().style());
        // The filling must not carry over to later shapes, so the brush is switched off; a DXF
        // drawing gets back the brush it had before the piers.
        if (!P.dxf)
            Canvas.setBrushStyle(Qt::NoBrush);
        else
            Canvas.setBrushStyle(brush);

        // 5. sub-floor beams
        if (SubFloorPlan) {
            Canvas.setBrushStyle(Qt::NoBrush);
            // The outline is dashed in the contrast colour at width F. Otherwise, with F = 1, a
            // beam on paper is 8 wide on a plain sub-floor page and 2 wide in a PDF or on a joist
            // or service plan.
            if (OutlineOnly)
                P.pen(P.contrast(), F, Qt::DashLine);
            else
                P.kindPen(S.GetBeamColor(), roundi(S.GetBeamThick()), true,
                          (JoistPlan || ServicePlan || P.pdf) ? 2 * F : 8 * F);
            for (const TIGBeamData& beam : sub->StartIGBeamData) {
                P.line(beam.BeamStartScreen, beam.BeamEndScreen);
                // A DXF drawing gets the beam marks even when MemberMarks is off.
                if (P.dxf || marksOnSubFloorPage || MemberMarks)
                    P.labelAlong(beam.Mark, beam.BeamStartScreen, beam.BeamEndScreen, beam.BeamInternalPoint,
                                 beam.BeamStart, beam.BeamEnd, true);
            }
        }

        // 6. bearers
        if (SubFloorPlan || JoistPlan) {
            auto bearerPen = [&](bool shownOnJoistPlan) {
                // A bearer is drawn wide on the plan it belongs to: one flagged for the joist plan
                // there, any other on the sub-floor plan. The PDF exception covers only the
                // sub-floor case, so with F = 1 a flagged bearer is 8 wide on a joist plan in a
                // PDF as well.
                const bool wide = (!P.pdf && SubFloorPlan && !shownOnJoistPlan) || (JoistPlan && shownOnJoistPlan);
                P.kindPen(shownOnJoistPlan ? S.GetJoistColor() : S.GetBeamColor(), roundi(S.GetBeamThick()), true,
                          wide ? 8 * F : 2 * F);
            };
            auto bearerShown = [&](bool shownOnJoistPlan) {
                // A sub-floor page leaves out the bearers flagged for the joist plan, while a
                // joist plan shows both kinds and so does the screen.
                return OnScreen || (SubFloorPlan && !shownOnJoistPlan) || JoistPlan;
            };
            auto bearerMarks = [&](bool shownOnJoistPlan) {
                return MemberMarks || marksOnSubFloorPage || (JoistPlan && shownOnJoistPlan);
            };
            // the segments of one bearer, each labelled from its stored
            // label position
            auto segments = [&](const QStringList& ls, const QStringList& le, const QStringList& rs,
                                const QStringList& re, const QString& mark, QList<TLabelPositionRecord>& labels,
                                bool marks, QPoint inside, QPoint from, QPoint to, bool alongBoundary) {
                // The four lists are walked side by side, so the shortest sets the count and a
                // list of uneven length is never read past its end.
                const int n = static_cast<int>(std::min({ls.size(), le.size(), rs.size(), re.size()}));
                for (int i = 0; i < n; ++i) {
                    const QPoint a = listPoint(ls, i);
                    const QPoint b = listPoint(le, i);
                    P.line(a, b);
                    // The left edge is drawn at full width and the right edge at half.
                    P.inner(listPoint(rs, i), listPoint(re, i), true);
                    if (!marks)
                        continue;
                    // The stored positions may be fewer than the segments, so default records are
                    // added until index i exists. The list belongs to the bearer record, so the
                    // added records stay in the takeoff data.
                    while (labels.size() <= i)
                        labels.append(TLabelPositionRecord());
                    // One segment keeps the plain mark; a bearer B1 in three segments is labelled
                    // B1-A, B1-B and B1-C.
                    const QString text = n == 1 ? mark : mark + u'-' + letterOf(i);
                    // Along a boundary the angle comes from the boundary's plot points, which are
                    // passed on unflipped. For an internal bearer it comes from the segment's own
                    // screen points, which need flipping first.
                    const QPoint angleFrom = alongBoundary ? from : a;
                    const QPoint angleTo = alongBoundary ? to : b;
                    L.AddStoredLabel(labels[i], text, a, b, alongBoundary ? inside : a, alongBoundary ? angleFrom : flipped(angleFrom),
                                     alongBoundary ? angleTo : flipped(angleTo), true, true, middle(a, b));
                }
                // The caller needs the count to know whether there is an end to put a bracket on.
                return n;
            };
            // Taken by non-const reference because segments may add to the label positions of the
            // record.
            for (TSubExternalBoundary& b : sub->StartExternalBoundary) {
                if (!b.PlaceBearerAlongBoundary || !bearerShown(b.ShowOnJoistPlan))
                    continue;
                bearerPen(b.ShowOnJoistPlan);
                segments(b.BearerLeftStartScreenList, b.BearerLeftEndScreenList, b.BearerRightStartScreenList,
                         b.BearerRightEndScreenList, b.Mark, b.LabelPositionRecord, bearerMarks(b.ShowOnJoistPlan),
                         b.BeamInternalPoint, b.StartPlotPoint, b.EndPlotPoint, true);
            }
            for (TInternalBearerRecord& b : sub->StartInternalBearerRecord) {
                if (!bearerShown(b.ShowOnJoistPlan))
                    continue;
                bearerPen(b.ShowOnJoistPlan);
                const int n = segments(b.BearerLeftStartScreenList, b.BearerLeftEndScreenList,
                                       b.BearerRightStartScreenList, b.BearerRightEndScreenList, b.Mark,
                                       b.LabelPositionRecord, bearerMarks(b.ShowOnJoistPlan), QPoint(), QPoint(),
                                       QPoint(), false);
                // With no segments neither index 0 nor index n - 1 exists, so the brackets below
                // must not be reached.
                if (n == 0)
                    continue;
                // A bracket sits midway between the left and right edges of the bearer.
                auto centre = [&](const QStringList& l, const QStringList& r, int i) {
                    return middle(listPoint(l, i), listPoint(r, i));
                };
                // A bracket is drawn only where the end has no full bearing, its connection is not
                // by others, and there is a bracket name or a by-others text to show. The first
                // point is the hung end, the second the far end of the same segment.
                if (b.FullBearingStart == 0 && !b.StartConnectionsByOthers &&
                    (!b.StartBracketName.isEmpty() || !b.StartBracketByOthers.isEmpty()))
                    DrawBracket(Canvas, centre(b.BearerLeftStartScreenList, b.BearerRightStartScreenList, 0),
                                centre(b.BearerLeftEndScreenList, b.BearerRightEndScreenList, 0), b.StartBracketName,
                                b.StartBracketByOthers, TopMountLegend, FaceMountLegend, ScheduleRefLegend, SystemPath,
                                S);
                if (b.FullBearingEnd == 0 && !b.EndConnectionsByOthers &&
                    (!b.EndBracketName.isEmpty() || !b.EndBracketsByOthers.isEmpty()))
                    DrawBracket(Canvas, centre(b.BearerLeftEndScreenList, b.BearerRightEndScreenList, n - 1),
                                centre(b.BearerLeftStartScreenList, b.BearerRightStartScreenList, n - 1),
                                b.EndBracketName, b.EndBracketsByOthers, TopMountLegend, FaceMountLegend,
                                ScheduleRefLegend, SystemPath, S);
            }
        }
    }

    // wall labels
    const TColor wallColourOutline = P.contrast();
    // A null list means that no wall is singled out.
    auto listed = [&](int mark) {
        return WallNumberMarks && WallNumberMarks->contains(KelvraCompString::Int_to_Str(mark));
    };
    // Queues the number and, if wanted, the length of one wall, both starting from one computed
    // position. It is called before the inner skin is drawn, and external decides which of the two
    // dimension switches applies.
    auto wallLabels = [&](bool external, int mark, bool loadBearing, const QString& number, QPoint a, QPoint b,
                          QPoint skinStart, QPoint from, QPoint to, double length) {
        const bool dimensions = external ? ExternalBuildingDimensions : InternalBuildingDimensions;
        const bool listedMark = listed(mark);
        bool runs = true;
        // With dimensions off there is usually nothing to write, so the position is worked out
        // only for a listed wall or for numbers shown on screen. A sub-floor page that is not a
        // joist plan always goes on, and the test below then decides about the number.
        if (!dimensions && (OnScreen || !SubFloorPlan || JoistPlan))
            runs = listedMark || (OnScreen && S.GetShowWallNumbersOnScreen());
        if (!runs)
            return;
        int x = 0;
        int y = 0;
        const int angle = L.DetermineTextAngle(a, b, skinStart, from, to, x, y, number, external);
        // On paper the setting brings out the numbers of external and load bearing walls; an
        // internal wall that bears no load is numbered there only if it is listed.
        const bool writeNumber = (S.GetShowWallNumbersOnScreen() && (external || loadBearing || OnScreen)) ||
                                 listedMark;
        if (writeNumber)
            P.label(number, x, y, angle);
        if (dimensions) {
            const int Wh = NewKelvraGraf::GetMyTextWidth(Canvas, QStringLiteral("H"));
            // The length would land on the number, so it moves to the side away from the inner
            // skin: one text height for a vertical or horizontal wall. A sloping wall moves two
            // thirds of a letter's width and height, so Wh = 9 and H = 12 give 6 across and 8 up
            // or down.
            if (a.x() == b.x()) {
                x += skinStart.x() < a.x() ? H : -H;
            } else if (a.y() == b.y()) {
                y += skinStart.y() < a.y() ? H : -H;
            } else {
                const int sx = a.x() < skinStart.x() ? -1 : 1;
                const int sy = a.y() < skinStart.y() ? -1 : 1;
                x += sx * 2 * Wh / 3;
                y += sy * 2 * H / 3;
            }
            P.label(KelvraCompString::Int_to_Str(roundi(length)), x, y, angle);
        }
    };

    TTakeoffWallData& walls = TakeoffData.GetTakeoffWallData();
    // 7. internal walls
    QHash<QString, int> wallThickness;
    if (OutlineOnly)
        P.pen(wallColourOutline, F);
    else
        P.kindPen(S.GetIntWallColor(), roundi(S.GetIntWallThick()), true, 2 * F);
    // The Get calls read the wall the cursor stands on, so nothing inside the loop may restart or
    // advance it.
    for (bool w = walls.SetInternalToStart(CurrFloor); w; w = walls.SetNextInternal()) {
        const bool loadBearing = walls.GetInternalWallLoadBearing();
        // The pen is set once before the loop, so each wall must choose its own style or it would
        // inherit that of the wall before.
        P.style(loadBearing ? Qt::SolidLine : Qt::DotLine);
        QPoint a, b, sa, sb, aa, ab;
        walls.GetInternalScreen(a, b);
        walls.GetInternalIntSkinScreen(sa, sb);
        walls.GetInternalActual(aa, ab);
        P.line(a, b);
        if (!OutlineOnly)
            wallLabels(false, walls.GetInternalSearchMark(), loadBearing, walls.GetInternalWallnumberStr(), a, b, sa,
                       aa, ab, KelvraCompMath::FindDistanceBetweenPoints(aa, ab));
        // The hatch and the inner skin are drawn while the pen is at half width. The full width
        // returns at the end of the pass, otherwise the pen would be halved again with each wall.
        const int full = P.width();
        P.width(std::max(1, full / 2));
        if (loadBearing && !OutlineOnly) {
            // the wall-type files are read once per type for the drawing
            const QString type = walls.GetInternalWallType();
            auto known = wallThickness.constFind(type);
            // A type whose thickness stays 0 is stored as well, so it is not looked up again, and
            // its walls get no hatch. known is set again from insert because the old iterator was
            // the end of the table.
            if (known == wallThickness.cend()) {
                int t = 0;
                QString grade;
                TakeoffUtilities::GetIntWallDimensions_(t, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath,
                                                        type, false, grade);
                known = wallThickness.insert(type, t);
            }
            const int thickness = *known;
            if (thickness > 0)
                DrawWallXHHatch(Canvas, a, b, sa, sb, thickness);
        }
        P.line(sa, sb);
        P.width(full);
    }
    // The top floor has nothing above it, and this keeps CurrFloor + 1 from being read there.
    const bool floorAbove = CurrFloor < TakeoffData.GetNumberOfFloors();
    // 8. internal walls of the floor above that show below
    if (!OutlineOnly && floorAbove) {
        // Uses colour() and not kind(), so these dashed lines are not turned black on paper when
        // colour printing is off.
        P.pen(P.colour(S.GetIntWallColor()), F, Qt::DashLine);
        // The same cursor now walks another floor, which is possible because the loop over the
        // current floor has finished.
        for (bool w = walls.SetInternalToStart(CurrFloor + 1); w; w = walls.SetNextInternal()) {
            if (!walls.GetInternalWallShowOutLineBelow())
                continue;
            QPoint a, b, sa, sb;
            walls.GetInternalScreen(a, b);
            walls.GetInternalIntSkinScreen(sa, sb);
            P.line(a, b);
            P.line(sa, sb);
        }
    }

    // 9. external walls
    if (OutlineOnly)
        P.pen(wallColourOutline, F);
    else
        P.kindPen(S.GetExtWallColor(), roundi(S.GetExtWallThick()), true, 2 * F);
    for (bool w = walls.SetExternalToStart(CurrFloor); w; w = walls.SetNextExternal()) {
        const bool loadBearing = walls.GetExternalWallLoadBearing();
        P.style(loadBearing ? Qt::SolidLine : Qt::DotLine);
        QPoint a, b, sa, sb, c1a, c1b, c2a, c2b, aa, ab;
        walls.GetExternalScreen(a, b);
        walls.GetExternalInternalSkin(sa, sb);
        walls.GetExternalCavity1Screen(c1a, c1b);
        walls.GetExternalCavity2Screen(c2a, c2b);
        walls.GetExternalActual(aa, ab);
        P.line(a, b);
        if (!OutlineOnly)
            wallLabels(true, walls.GetExternalSearchMark(), loadBearing, walls.GetExternalWallnumberStr(), a, b, sa,
                       flipped(a), flipped(b), KelvraCompMath::FindDistanceBetweenPoints(aa, ab));
        P.inner(sa, sb, false);
        // As with the sub-floor boundaries, coinciding ends mean that the wall has no cavity.
        if (c1a != c1b) {
            P.inner(c1a, c1b, false);
            P.inner(c2a, c2b, false, false);
        }
    }
    // 10. external walls of the floor above that show below
    if (!OutlineOnly && floorAbove) {
        P.pen(P.colour(S.GetExtWallColor()), F, Qt::DashLine);
        for (bool w = walls.SetExternalToStart(CurrFloor + 1); w; w = walls.SetNextExternal()) {
            if (!walls.GetExternalShowOutLineBelow())
                continue;
            QPoint a, b, sa, sb;
            walls.GetExternalScreen(a, b);
            walls.GetExternalInternalSkin(sa, sb);
            P.line(a, b);
            P.line(sa, sb);
        }
    }

    // May be null; the trusses, posts, waste outlets and services all check it before use.
    const TStartData* start = TakeoffData.GetStartData(CurrFloor);
    // 11. girder trusses
    if (!OutlineOnly && start) {
        P.pen(P.kind(0xFFFF00), F, Qt::DashDotLine);
        for (const TGirderTrussData& truss : start->startGirderTrussData) {
            P.line(truss.ScreenStartPoint, truss.ScreenEndPoint, false);
            // The angle is taken from the flipped screen points, so the label follows the truss as
            // drawn.
            P.labelAlong(truss.TrussLabel, truss.ScreenStartPoint, truss.ScreenEndPoint, QPoint(),
                         flipped(truss.ScreenStartPoint), flipped(truss.ScreenEndPoint), false);
        }
    }

    // 12. and 13. floor beams and lintels
    TTakeoffElementData& elements = TakeoffData.GetElementData();
    // Draws a bracket in one of two cases, both needing an end without full bearing. The first
    // wants a real hanger name, not blank and not one of the "not defined" spellings, on a
    // connection that is not by others. The second wants a by-others text and no supplied bracket,
    // so a blank name with such a text still gets a bracket.
    auto bracket = [&](QPoint end, QPoint other, const QString& hang, int fullBearing, bool byOthers, bool supply,
                       const QString& byOthersText) {
        QString bare = hang;
        bare.remove(u' ');
        if (!byOthers && hang != QStringLiteral("not~defined") && hang != QStringLiteral("not defined") &&
            fullBearing == 0 && !bare.isEmpty())
            DrawBracket(Canvas, end, other, hang, byOthersText, TopMountLegend, FaceMountLegend, ScheduleRefLegend,
                        SystemPath, S);
        else if (fullBearing == 0 && !supply && !byOthersText.isEmpty())
            DrawBracket(Canvas, end, other, hang, byOthersText, TopMountLegend, FaceMountLegend, ScheduleRefLegend,
                        SystemPath, S);
    };
    // Serves floor beams and lintels alike. The element must be the one its cursor stands on,
    // because the span calls below are not told which element they are for.
    auto element = [&](TElemenData& e, bool lintel) {
        const bool shown = TTakeoffElementData::GetElementShowOnJoistPlan(e);
        // On paper an element flagged for the joist plan stays off the sub-floor page. A flagged
        // beam also appears on a service plan, a flagged lintel does not; unflagged elements pass
        // on each plan.
        if (paper && shown && !(lintel ? JoistPlan : (JoistPlan || ServicePlan)))
            return;
        const TColor colour =
            shown ? S.GetJoistColor() : lintel ? S.GetLintelColor() : e.DesignBeam ? S.GetBeamColor() : S.GetBeamOthersColor();
        const int thickness = roundi(lintel ? S.GetLintelThick() : S.GetBeamThick());
        const bool wide = (shown && JoistPlan && !ServicePlan) || (!P.pdf && !JoistPlan && !ServicePlan);
        if (OutlineOnly)
            P.pen(P.kind(colour), F, Qt::DashLine);
        else
            P.kindPen(colour, thickness, false, wide ? 8 * F : 2 * F);
        QPoint a = e.StartScreenCo_ord_;
        QPoint b = e.EndScreenCo_ord;
        // A flagged element is drawn as one line midway between its two faces. The others keep
        // their outer line here and get the inner one further down.
        if (shown) {
            a = middle(e.StartScreenCo_ord_, e.StartIntScreen);
            b = middle(e.EndScreenCo_ord, e.EndIntScreen);
        }
        P.line(a, b);
        // The ends are swapped for the second call, so that the first point is in both cases the
        // end that hangs.
        bracket(a, b, e.HangLeft, e.FullBearingLeft, e.ConnectionsByOthersLeft, e.SupplyBracketLeft,
                e.BracketByOthersLeft);
        bracket(b, a, e.HangRight, e.FullBearingRight, e.ConnectionsByOthersRight, e.SupplyBracketRight,
                e.BracketByOthersRight);
        const bool marks = !OutlineOnly && (MemberMarks || marksOnSubFloorPage || (JoistPlan && shown));
        if (marks)
            L.AddStoredLabel(e.LabelPositionRecord, e.Mark, a, b, QPoint(), e.StartActualCo_ord, e.EndActualCo_ord,
                             false, true, middle(a, b));
        // Offers the reactions of a designed beam for selection. A floor beam is offered whether
        // or not it is flagged for the joist plan, a lintel only when it is not.
        auto reactions = [&]() {
            if (!SelectReactions || !e.DesignBeam || OutlineOnly)
                return;
            int minBearing = 0;
            const QString span = lintel ? elements.GetLintelsSpan(mct, CurrFloor, SystemPath, &TakeoffData, false,
                                                                  false, minBearing)
                                        : elements.GetFloorBeamSpan(mct, CurrFloor, SystemPath, &TakeoffData, false,
                                                                    false, minBearing);
            SetReactionSelections(ReactionList, e.SearchMark, e.Mark, a, b, span);
        };
        if (!lintel)
            reactions();
        if (!shown) {
            P.inner(e.StartIntScreen, e.EndIntScreen, true);
            if (lintel)
                reactions();
        }
    };
    // A null pointer from the cursor skips that entry, and the loop goes on.
    for (bool f = elements.SetFloorBeamToStart(CurrFloor); f; f = elements.SetNextFloorBeam())
        if (TElemenData* e = elements.GetFloorBeamPtr())
            element(*e, false);
    for (bool f = elements.SetLintelsToStart(CurrFloor); f; f = elements.SetNextLintels())
        if (TElemenData* e = elements.GetLintelsPtr())
            element(*e, true);

    // 14. and 15. posts and waste outlets
    const double scale = TakeoffData.GetScale();
    const int I = NewKelvraGraf::GetMyTextWidth(Canvas, QStringLiteral("I"));
    auto box = [&](QPoint centre, int depthMm, int widthMm) {
        const int D = roundi(depthMm * scale);
        const int W = roundi(widthMm * scale);
        const QPoint tl(centre.x() - D / 2, centre.y() - W / 2);
        const QPoint br(tl.x() + D, tl.y() + W);
        P.line(tl, QPoint(br.x(), tl.y()));
        P.line(QPoint(br.x(), tl.y()), br);
        P.line(br, QPoint(tl.x(), br.y()));
        P.line(QPoint(tl.x(), br.y()), tl);
        return QPoint(br.x() + I, br.y() + roundi(0.3 * H));
    };
    if (OutlineOnly)
        P.pen(P.contrast(), F, Qt::DashLine);
    else
        P.kindPen(S.GetPostColor(), roundi(S.GetPostThick()), true, 2 * F);
    if (start) {
        for (const TPosts& post : start->StartPosts) {
            const QPoint anchor = box(post.ScreenCo_ord, post.Depth, post.Width);
            // Post marks need their own setting besides the page conditions; the outlet labels
            // below depend on the page conditions alone.
            if (S.GetShowPostMark() && (marksOnSubFloorPage || MemberMarks))
                P.label(post.Mark, anchor.x(), anchor.y(), -45);
        }
        for (const TToilet& outlet : start->StartToilets) {
            // An outlet has no size of its own here and is drawn as a square of 120 mm at the
            // plan's scale.
            const QPoint anchor = box(outlet.ScreenCo_ord, 120, 120);
            if (marksOnSubFloorPage || MemberMarks)
                P.label(QStringLiteral("WO"), anchor.x(), anchor.y(), -45);
        }
    }
    // An outline ends here. Sub-floor beams and bearers may have queued marks in this mode too, so
    // the list is emptied, and the pen goes back to solid.
    if (OutlineOnly) {
        P.style(Qt::SolidLine);
        L.TextList.clear();
        return L.PlanExtents;
    }

    // 16. services
    if (ServicePlan && start) {
        for (const TServiceData& service : start->StartServiceData) {
            const bool pipe = service.ServiceType == 1;
            P.kindPen(pipe ? S.GetPWServiceColor() : S.GetDWServiceColor(),
                      roundi(pipe ? S.GetPWServiceThick() : S.GetDWServiceThick()), true, P.pdf ? 2 * F : 8 * F);
            // Joins the points in order; a list with fewer than two points draws nothing. The name
            // is written on paper only, along the first segment, so it appears once per line.
            auto polyline = [&](const QStringList& points, bool name) {
                for (int i = 0; i + 1 < points.size(); ++i) {
                    const QPoint a = listPoint(points, i);
                    const QPoint b = listPoint(points, i + 1);
                    P.line(a, b);
                    if (name && i == 0 && paper)
                        P.labelAlong(service.ServiceName, a, b, QPoint(), flipped(a), flipped(b), false);
                }
            };
            // Without side lines the centre line is drawn, unnamed. With them both sides are drawn
            // and the left one carries the name.
            if (service.ScreenLeft.isEmpty()) {
                polyline(service.ScreenCentreCo_ord, false);
            } else {
                polyline(service.ScreenLeft, true);
                polyline(service.ScreenRight, false);
            }
        }
    }

    // 17. construction lines
    if ((OnScreen || JoistPlan) && S.GetShowConstructionLines()) {
        P.pen(P.colour(S.GetConstructColor()), roundi(S.GetConstructThick()) * F);
        TTakeConstructData& construct = TakeoffData.GetConstructData();
        for (bool c = construct.SetConstructToStart(CurrFloor); c; c = construct.SetNextConstruct()) {
            const TConstructData* line = construct.GetConstructDataPtr();
            if (!line)
                continue;
            // A line not meant for the printed joist plan is not drawn, but its ends are still
            // passed to L.
            if (OnScreen || line->PrintOnJoistPlan)
                P.line(line->StartScreenCo_ord, line->EndScreenCo_ord);
            else
                L.UpDateResult(line->StartScreenCo_ord, line->EndScreenCo_ord);
        }
    }

    // 18. joist areas
    if (JoistPlan || ServicePlan) {
        P.kindPen(S.GetJoistColor(), roundi(S.GetJoistThick()), true, (ServicePlan || P.pdf) ? 2 * F : 8 * F);
        TTakeJoistData& joists = TakeoffData.GetJoistData();
        if (joists.SetJoistAreaToStart(CurrFloor)) {
            // The areas are collected before any is drawn, so the drawing calls can move the joist
            // cursor without upsetting the loop. The do loop fits because the cursor already
            // stands on the first area.
            QList<PJoistData> areas;
            do {
                areas << joists.GetJoistDataPtr();
            } while (joists.SetNextJoist());
            // The profile is looked up only when both the system data and a real job header exist;
            // otherwise it stays empty.
            const QString costProfile =
                SystemData && ClientData ? client.GetTimberCostProfileToUse(DataBaseSystemPath, OrigionalDataBaseSystemPath,
                                                              SystemData->GetLastFilePath(),
                                                              SystemData->GetLastFileName())
                           : QString();
            TJoistLegendFlags legend;
            // True for the first area alone, so the joist drawing can tell it from the rest.
            bool first = true;
            for (PJoistData area : areas) {
                TakeOffJoistDrawing::DrawCurrentJoists(
                    mct, true, &Canvas, CurrFloor, 0, S, SystemPath, DataBaseSystemPath, costProfile, TakeoffData,
                    legend, (!OnScreen && !ServicePlan) || MemberMarks, JoistSizesOnScreen, InternalSupports, OnScreen,
                    first, false, TakeoffData.GetPlanScale(), *area, client, BlockingScheduleList);
                first = false;
            }
            // The joist results are added to what the brackets raised earlier, so neither source
            // can clear the other. One raised flag is enough for the legend below; non load
            // bearing walls only add a row to a legend that is printed anyway.
            BlockingLegend = BlockingLegend || legend.Blocking;
            MidSpanBlockingLegend = MidSpanBlockingLegend || legend.MidSpanBlocking;
            TopMountLegend = TopMountLegend || legend.TopMount;
            FaceMountLegend = FaceMountLegend || legend.FaceMount;
            ScheduleRefLegend = ScheduleRefLegend || legend.ScheduleRef;
            LoadBearingWallLegend = LoadBearingWallLegend || legend.InternalSupport;
        }
    }

    // 19. legend
    if (ShowLegend && !OnScreen &&
        (LoadBearingWallLegend || BlockingLegend || TopMountLegend || ScheduleRefLegend || FaceMountLegend ||
         MidSpanBlockingLegend))
        DisplayLegend(Canvas, TopMountLegend, FaceMountLegend, ScheduleRefLegend, MidSpanBlockingLegend,
                      LoadBearingWallLegend, JoistPlan, walls.GetNonLoadBearingWallsExist(CurrFloor), PrintLoc,
                      BlockingScheduleList, S, TakeoffData, CurrFloor);

    // 20. floor sheets
    if (FloorSheetPlan) {
        TTakeoffSheetingData& sheets = TakeoffData.GetTakeoffSheetingData();
        // The marks are listed first because SetSheetingArea moves the cursor that the listing
        // loop walks. An area that cannot be selected again is skipped.
        QList<int> marks;
        for (bool s = sheets.SetSheetingAreaToStart(CurrFloor); s; s = sheets.SetNextSheetingArea())
            marks << sheets.GetSheetingSearchMark();
        for (int mark : marks) {
            if (sheets.SetSheetingArea(mark, CurrFloor))
                TakeOffFloorSheetDrawing::DrawCurrentFloorSheet(mct, Canvas, S, TakeoffData, CurrFloor, SystemPath,
                                                                false, OnScreen, printInColour, client,
                                                                DataBaseSystemPath, OrigionalDataBaseSystemPath);
        }
    }

    // 21. to 23. dimension lines, the labels, leader texts
    L.DrawDimensionLines(TakeoffData, CurrFloor, JoistPlan, SubFloorPlan);
    // Writes the labels queued since step 3, now that the elements, legend, floor sheets and
    // dimension lines are in place. A label queued after this call would not be written.
    L.DrawTextList();
    if (OnScreen || JoistPlan || SubFloorPlan)
        L.DrawLeaderTexts(TakeoffData, CurrFloor, SystemPath);
    return L.PlanExtents;
}

} // namespace TakeOffOutPut1
