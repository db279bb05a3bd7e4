/*
 * Paints one joist area as layers, from the white ground over walls, posts, services and supports
 * to the joists and the selection, so that later layers cover earlier ones. Paint first lets the
 * rules fit the area into the picture, which works out the screen points; the drawing methods then
 * only join those points. A paint is not free of side effects: the job's extents, the settings'
 * screen colour and the current joist record change on the way and are put back at the end. The
 * job must exist, while missing settings only leave out what needs their colours.
 */
#include "takeoff/dialogs/JoistAreaPicture.h"

#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/NewKelvraGraf.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/dialogs/JoistAreaPictureRules.h"
#include "takeoff/outputs/TakeOffJoistDrawing.h"

namespace {

void line(KXCanvas& Canvas, const QPoint& From, const QPoint& To)
{
    Canvas.moveTo(From.x(), From.y());
    Canvas.lineTo(To.x(), To.y());
}

void setPen(KXCanvas& Canvas, const QColor& Colour, int Width, Qt::PenStyle Style = Qt::SolidLine)
{
    QPen pen(Colour, Width);
    pen.setStyle(Style);
    Canvas.setPen(pen);
}

// Colour and style of the current pen stay as they are, so the thin inner line of a dashed wall is
// dashed as well.
void setWidth(KXCanvas& Canvas, int Width)
{
    QPen pen = Canvas.pen();
    pen.setWidth(Width);
    Canvas.setPen(pen);
}

// The outline of a W x H rectangle centred on Centre; its top left corner.
QPoint centredBox(KXCanvas& Canvas, const QPoint& Centre, int W, int H)
{
    // The halves are whole numbers: a width of 5 around x = 100 runs from 98 to 103, so an odd
    // size lies one pixel further to the right and down.
    const QPoint topLeft(Centre.x() - W / 2, Centre.y() - H / 2);
    // Without a brush the lines already drawn below the box stay visible. The canvas keeps this
    // brush style afterwards.
    Canvas.setBrushStyle(Qt::NoBrush);
    Canvas.rectangle(topLeft.x(), topLeft.y(), topLeft.x() + W, topLeft.y() + H);
    return topLeft;
}

// The first point only moves the pen, so a list of one point draws nothing, and neither does an
// empty one.
void polyline(KXCanvas& Canvas, const QStringList& Points)
{
    for (int i = 0; i < Points.size(); ++i) {
        QPoint p;
        TakeoffUtilities::GetPointfromList(Points, i, p);
        if (i == 0)
            Canvas.moveTo(p.x(), p.y());
        else
            Canvas.lineTo(p.x(), p.y());
    }
}

// Gives the first or the last point of the list; an empty list gives (0, 0), since the point is
// then never filled.
QPoint listPoint(const QStringList& Points, bool Last)
{
    QPoint p;
    if (!Points.isEmpty())
        TakeoffUtilities::GetPointfromList(Points, Last ? int(Points.size()) - 1 : 0, p);
    return p;
}

} // namespace

// The rules are kept by reference and have to outlive the picture. The settings pointer is taken
// once, here, while the job is looked up through the rules on every call.
JoistAreaPicture::JoistAreaPicture(JoistAreaPictureRules& Rules)
    : m_rules(Rules)
    , m_settings(Rules.context().TakeoffSettings)
{
}

// Dereferences without a test. Paint looks for the job beforehand; whoever calls one of the
// drawing methods directly has to see to it himself.
TTakeoffData& JoistAreaPicture::job() const
{
    return *m_rules.context().TakeoffData;
}

QColor JoistAreaPicture::colour(unsigned int Setting) const
{
    return KXFontMap::toQColor(TColor(Setting));
}

void JoistAreaPicture::Paint(KXCanvas& Canvas, QSize Picture)
{
    // Comes before the early return, so the hint is up to date even while painting is suspended.
    m_rules.UpdateModeHint();
    // The rules suspend painting while the bearing and along-wall dialogs are open. A repaint
    // behind such a dialog would otherwise change the extents and the current record of the job it
    // works on.
    if (m_rules.PaintingSuspended || !m_rules.context().TakeoffData)
        return;
    TTakeoffData& J = job();
    // The joist drawing below is handed these same settings, so for the length of the paint they
    // name white, the ground painted here. The old colour is kept for the end.
    const TColor screen = m_settings ? m_settings->GetScreenColor() : clWhite;
    if (m_settings)
        m_settings->PutScreenColor(clWhite);
    Canvas.setBrushStyle(Qt::SolidPattern);
    Canvas.setBrushColor(Qt::white);
    setPen(Canvas, Qt::white, 1);
    Canvas.rectangle(0, 0, Picture.width(), Picture.height());
    // PositionPicture overwrites the job's extents with the frame of this one area, so the four
    // values are kept here and put back below.
    const int keptX = J.GetExtentX(), keptY = J.GetExtentY(), keptMinX = J.GetMinX(), keptMinY = J.GetMinY();

    // False when the area is not found or has no boundary. The picture then stays white, but the
    // restoring lines after the block still run.
    if (m_rules.PositionPicture(Picture)) {
        const int floor = m_rules.floor();
        DrawFloorWalls(Canvas, floor, Qt::SolidLine);
        // The top floor has no walls above: on floor 2 of 2 the test fails, on floor 1 of 2 the
        // walls of floor 2 are drawn dashed.
        if (m_rules.ShowWallsAbove && floor < J.GetNumberOfFloors())
            DrawFloorWalls(Canvas, floor + 1, Qt::DashLine);
        if (m_rules.ShowPosts)
            DrawPosts(Canvas);
        DrawAreaServices(Canvas);
        DrawWasteOutlets(Canvas);

        TTakeJoistData& joists = J.GetJoistData();
        // The joist getters read the record that was set last, so the area is selected before its
        // element lists are fetched.
        m_rules.positionOnArea();
        QStringList boundary, internal;
        joists.GetJoistBoundaryElements(boundary);
        joists.GetJoistInternalElements(internal);
        for (const QString& mark : std::as_const(boundary))
            DrawBoundaryElement(Canvas, mark.toInt());
        // An internal entry may hold more after its mark, parted by a space, so only the first
        // part is converted: "17 1" gives element 17.
        for (const QString& entry : std::as_const(internal))
            DrawBoundaryElement(Canvas, entry.section(u' ', 0, 0).toInt());

        // DrawCurrentJoists is handed the current joist record, so this area has to be the one
        // selected at the call.
        m_rules.positionOnArea();
        if (m_settings && m_rules.context().ClientData) {
            setPen(Canvas, colour(m_settings->GetJoistColor()), 2);
            const TakeoffDialogContext& c = m_rules.context();
            TJoistLegendFlags legend;
            TBlockingScheduleArray unused;
            TakeOffJoistDrawing::DrawCurrentJoists(
                m_rules.mct(), true, &Canvas, floor, m_rules.GoverningJoist, *m_settings, c.SystemPath,
                c.DataBaseSystemPath, QString(), J, legend, true, false, true, true, true, false, J.GetPlanScale(),
                *joists.GetJoistDataPtr(), *c.ClientData, unused);
        }
        // Joist and blocking points are those kept by the last search and are not looked up again.
        // They are pixels of the scale of that time, which is why both zoom clicks clear the
        // selection. A selected joist goes before a selected blocking row.
        if (m_rules.SelectedJoist >= 0) {
            setPen(Canvas, Qt::black, 3);
            line(Canvas, m_rules.JoistStart, m_rules.JoistEnd);
        } else if (m_rules.SelectedBlocking > 0) {
            setPen(Canvas, Qt::black, 3);
            line(Canvas, m_rules.BlockingStart, m_rules.BlockingEnd);
        }
    }
    // From here on everything runs for both outcomes of PositionPicture; a return added inside the
    // block above would leave the job with the picture's extents.
    J.PutExtentXY_(keptX, keptY, keptMinX, keptMinY);
    if (m_settings)
        m_settings->PutScreenColor(screen);
    // Leaves the job on this area for whatever reads its joist data after the paint.
    m_rules.positionOnArea();
}

void JoistAreaPicture::DrawFloorWalls(KXCanvas& Canvas, int Floor, Qt::PenStyle Style)
{
    if (!m_settings)
        return;
    const TTakeoffWallData& walls = job().GetTakeoffWallData();
    const QColor external = colour(m_settings->GetExtWallColor());
    for (const TWallData& w : walls.GetStartExternalWall(Floor)) {
        setPen(Canvas, external, 2, Style);
        line(Canvas, w.StartScreenCo_ord, w.EndScreenCo_ord);
        setWidth(Canvas, 1);
        line(Canvas, w.StartIntScreen, w.EndIntScreen);
        // Equal end points of the first cavity line stand for a wall without a cavity. The second
        // line is not tested on its own but goes with the first.
        if (w.StartCavity1Screen != w.EndCavity1Screen) {
            line(Canvas, w.StartCavity1Screen, w.EndCavity1Screen);
            line(Canvas, w.StartCavity2Screen, w.EndCavity2Screen);
        }
    }
    const QColor internal = colour(m_settings->GetIntWallColor());
    for (const TWallData& w : walls.GetStartInternalWall(Floor)) {
        setPen(Canvas, internal, 2, Style);
        line(Canvas, w.StartScreenCo_ord, w.EndScreenCo_ord);
        setWidth(Canvas, 1);
        line(Canvas, w.StartIntScreen, w.EndIntScreen);
    }
}

void JoistAreaPicture::DrawPosts(KXCanvas& Canvas)
{
    const TStartData* lists = job().GetStartData(m_rules.floor());
    if (!m_settings || !lists)
        return;
    const double s = job().GetPlanScale();
    setPen(Canvas, colour(m_settings->GetPostColor()), 1);
    // Depth runs across the picture and width down it: at a scale of 0.1 a post with depth 90 and
    // width 190 becomes a box 9 wide and 19 high.
    for (const TPosts& p : lists->StartPosts)
        centredBox(Canvas, p.ScreenCo_ord, RealToInt::roundToInt(p.Depth * s), RealToInt::roundToInt(p.Width * s));
}

void JoistAreaPicture::DrawWasteOutlets(KXCanvas& Canvas)
{
    TTakeoffData& J = job();
    const TStartData* lists = J.GetStartData(m_rules.floor());
    if (!m_settings || !lists)
        return;
    const double s = J.GetPlanScale();
    // The size is one for the whole job, so it is worked out once before the loop; only the
    // position differs from outlet to outlet.
    const int w = RealToInt::roundToInt(J.GetToiletsDepth() * s);
    const int h = RealToInt::roundToInt(J.GetToiletsWidth() * s);
    setPen(Canvas, colour(m_settings->GetPostColor()), 1);
    Canvas.setFontColor(colour(m_settings->GetPostColor()));
    for (const TToilet& t : lists->StartToilets) {
        const QPoint topLeft = centredBox(Canvas, t.ScreenCo_ord, w, h);
        const int x = topLeft.x() + Canvas.textExtent(QStringLiteral("I")).width() + w;
        const int y = topLeft.y() + h + RealToInt::roundToInt(0.3 * Canvas.textExtent(QStringLiteral("W")).width());
        NewKelvraGraf::PrintRotatedText(Canvas, QStringLiteral("WO"), -45.0, x, y);
    }
}

void JoistAreaPicture::DrawAreaServices(KXCanvas& Canvas)
{
    TTakeoffData& J = job();
    if (!m_settings)
        return;
    for (const QString& mark : std::as_const(m_rules.Services)) {
        // This call also makes the service the current one, which the pointer below refers to. A
        // mark that is not on the floor is left out.
        if (!J.SetServiceData(mark.toInt(), m_rules.floor()))
            continue;
        const PServiceData s = J.GetServiceDataPtr();
        // The selection keeps services and lines in the same SelectedLine, so a service's mark is
        // compared with it directly.
        if (s->SearchMark == m_rules.SelectedLine)
            setPen(Canvas, Qt::black, 2);
        else
            setPen(Canvas,
                   colour(s->ServiceType == 1 ? m_settings->GetPWServiceColor() : m_settings->GetDWServiceColor()),
                   2);
        // A service with edge points is drawn as its two edges, where the left list decides for
        // both; otherwise its centre line is drawn.
        if (!s->ScreenLeft.isEmpty()) {
            polyline(Canvas, s->ScreenLeft);
            polyline(Canvas, s->ScreenRight);
        } else {
            polyline(Canvas, s->ScreenCentreCo_ord);
        }
    }
}

// A mark alone does not tell what kind of element it is, so each kind is asked in turn and the
// first that knows the mark draws it and ends the search. The order therefore decides if two kinds
// share a mark. An unknown mark draws nothing. The lookups move the current records of the job's
// element lists.
void JoistAreaPicture::DrawBoundaryElement(KXCanvas& Canvas, int Mark)
{
    if (!m_settings)
        return;
    TTakeoffData& J = job();
    const int floor = m_rules.floor();
    const bool selected = Mark == m_rules.SelectedLine;
    const int width = selected ? 4 : 2;
    auto pick = [&](unsigned int Setting) { return selected ? QColor(Qt::black) : colour(Setting); };
    // the first line at the chosen width, the second at 1 unless selected,
    // the cavity lines at 1
    auto draw = [&](const QColor& Colour, const QPoint& s1, const QPoint& e1, const QPoint& s2, const QPoint& e2,
                    const QPoint* c1 = nullptr, const QPoint* c2 = nullptr) {
        setPen(Canvas, Colour, width);
        line(Canvas, s1, e1);
        if (!selected)
            setWidth(Canvas, 1);
        line(Canvas, s2, e2);
        // c2 is read without a test of its own, so a caller passing c1 has to pass c2 as well.
        if (c1 && c1[0] != c1[1]) {
            setWidth(Canvas, 1);
            line(Canvas, c1[0], c1[1]);
            line(Canvas, c2[0], c2[1]);
        }
    };

    TSubFloorDataClass& sub = J.GetSubFloorData();
    if (sub.SetSubExternalBoundary(Mark, floor)) {
        const TSubExternalBoundary& b = *sub.GetSubExternalBoundaryPtr();
        const QPoint c1[] = {b.StartCavity1Screen, b.EndCavity1Screen};
        const QPoint c2[] = {b.StartCavity2Screen, b.EndCavity2Screen};
        draw(pick(m_settings->GetExtWallColor()), b.StartPointScreen, b.EndPointScreen, b.StartIntScreen,
             b.EndIntScreen, c1, c2);
        return;
    }
    if (sub.SetInternalBearerRecord(Mark, floor)) {
        const TInternalBearerRecord& b = *sub.GetInternalBearerRecordPtr();
        // A bearer keeps its screen points in lists. The first start point and the last end point
        // of a side give one line over the whole length.
        draw(pick(m_settings->GetBeamColor()), listPoint(b.BearerLeftStartScreenList, false),
             listPoint(b.BearerLeftEndScreenList, true), listPoint(b.BearerRightStartScreenList, false),
             listPoint(b.BearerRightEndScreenList, true));
        return;
    }
    TTakeoffElementData& elements = J.GetElementData();
    if (elements.SetFloorBeam(Mark, floor)) {
        const TElemenData& e = *elements.GetFloorBeamPtr();
        draw(pick(e.DesignBeam ? m_settings->GetBeamColor() : m_settings->GetBeamOthersColor()), e.StartScreenCo_ord_,
             e.EndScreenCo_ord, e.StartIntScreen, e.EndIntScreen);
        return;
    }
    if (elements.SetLintels(Mark, floor)) {
        const TElemenData& e = *elements.GetLintelsPtr();
        draw(pick(m_settings->GetLintelColor()), e.StartScreenCo_ord_, e.EndScreenCo_ord, e.StartIntScreen,
             e.EndIntScreen);
        return;
    }
    TTakeoffWallData& walls = J.GetTakeoffWallData();
    if (walls.SetExternalLBWall(Mark, floor)) {
        const TWallData& w = *walls.GetExternalWallPtr();
        const QPoint c1[] = {w.StartCavity1Screen, w.EndCavity1Screen};
        const QPoint c2[] = {w.StartCavity2Screen, w.EndCavity2Screen};
        draw(pick(m_settings->GetExtWallColor()), w.StartScreenCo_ord, w.EndScreenCo_ord, w.StartIntScreen,
             w.EndIntScreen, c1, c2);
        return;
    }
    if (walls.SetInternalLBWall(Mark, floor)) {
        const TWallData& w = *walls.GetInternalWallPtr();
        draw(pick(m_settings->GetIntWallColor()), w.StartScreenCo_ord, w.EndScreenCo_ord, w.StartIntScreen,
             w.EndIntScreen);
        return;
    }
    TTakeConstructData& construction = J.GetConstructData();
    if (construction.SetConstructData(Mark, floor)) {
        QPoint s, e;
        construction.GetConstructScreen(s, e);
        // A construction line has a single line and no inner side, so it does not go through draw.
        setPen(Canvas, pick(m_settings->GetConstructColor()), width);
        line(Canvas, s, e);
    }
}
