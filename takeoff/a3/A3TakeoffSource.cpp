/*
 * Draws the blocks of one floor by handing the given canvas to the takeoff print routines and
 * turning the different ways they report their extent into one size per block. The routines work
 * on the shared takeoff object, so drawing also changes its extents, scale, screen coordinates and
 * joist cursor. Drawing the plan collects the wall marks that the wall legend later prints, so the
 * plan has to be drawn before that legend. The legend of symbols draws the joist areas on a
 * throwaway canvas first, to learn which symbols they use.
 */
#include "takeoff/a3/A3TakeoffSource.h"

#include "core/print/KXCanvas.h"
#include "takeoff/a3/A3Drawing.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/outputs/TakeOffJoistDrawing.h"
#include "takeoff/outputs/TakeOffOutPut1.h"
#include "printouts/TakeOffPrintUnit.h"
#include "takeoff/outputs/TakeOffPrintUnitOrder.h"
#include "takeoff/outputs/TakeOffPrintUnitPrintCheck.h"
#include "takeoff/outputs/TakeOffPrintUnitSchedule.h"
#include "takeoff/outputs/TakeOffPrintUnitSchedules2.h"
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"

#include <QMargins>

#include <algorithm>

// The folder name and floor number are copied; everything else is held by reference or pointer, so
// the takeoff, settings, job, layout and lists must outlive this object. The order schedule may be
// null, which changes how DrawTable restores the cutting list.
A3TakeoffBlockSource::A3TakeoffBlockSource(const QString& programFolder, int floor, TTakeoffData& takeoff,
                                           const TTakeoffSystemdata& takeoffSettings, TLumoraSystemData& suite,
                                           TLumoraClientdata& job, const TA3PageLayoutRecord& layout,
                                           QList<TSchedulePointer>& memberSchedule, QStringList& cuttingLines,
                                           const QList<TOrderList>* orderSchedule, const TRoofData* roof)
    : m_folder(programFolder), m_floor(floor), m_takeoff(takeoff), m_settings(takeoffSettings), m_suite(suite),
      m_job(job), m_layout(layout), m_schedule(memberSchedule), m_cutting(cuttingLines), m_order(orderSchedule),
      m_roof(roof)
{
}

// The area starts at zero in all its fields, so tables are laid out from the canvas origin and a
// field that a print routine moves can be read afterwards as an extent.
QSize A3TakeoffBlockSource::DrawTable(TA3GraphicType kind, int part, KXCanvas& canvas)
{
    const MaterialCodeTypeSet mct = m_job.GetMaterialCodeType();
    int height = 0;
    int width = 0;
    PrintLocRec area{0, 0, 0, 0, 0};
    switch (kind) {
    case Schedule1:
    // Both schedule kinds draw alike; `part` picks the half. The two flags passed from it are
    // false/true for 0, true/true for 1 and true/false for 2.
    case Schedule2: {
        TselectRectList rects;
        const bool lengths = m_layout.ShowLengths_Count_JoistNumber;
        if (!TakeOffPrintUnit::DisplaySchedule(canvas, nullptr, nullptr, height, width, m_floor,
                                               m_takeoff.GetNumberOfFloors(), m_schedule, false, false,
                                               m_layout.ShowSupport, m_layout.ShowNotes, true, lengths, false, lengths,
                                               lengths, part != 0, part != 2, 'S', 1, 0, nullptr, m_folder, &m_job,
                                               &m_suite, &m_takeoff, rects, area))
            return QSize();
        return QSize(width, height);
    }
    case CuttingSchedule: {
        if (m_cutting.isEmpty())
            return QSize();
        int maxY = 0;
        int maxX = 0;
        // the schedule takes the lines it prints off the list
        QStringList kept = m_cutting;
        // Printing removes lines from m_cutting itself, which is the caller's list. It has to be
        // filled again before returning, or the second drawing of the same block would find it
        // empty and give no size.
        TakeOffPrintUnit::ShowCuttingSchedule(canvas, nullptr, nullptr, nullptr, maxY, maxX, false, m_floor, 0, 0, 0,
                                              &m_takeoff, &m_suite, &m_job, m_cutting, 'S', area, m_folder);
        if (m_order) {
            // With an order schedule the lines are built afresh from it instead of being copied
            // back; clearing first keeps lines the drawing left behind from mixing with the new
            // ones.
            m_cutting.clear();
            TakeOffPrintUnit::SetOverRideCuttingList(m_floor, *m_order, &m_takeoff, m_cutting, m_roof);
        } else {
            m_cutting = kept;
        }
        return QSize(maxX, maxY);
    }
    case JoistSpacing: {
        area.BotX = 0;
        int bottom = 0;
        TakeOffPrintUnit::ShowJoistLegend(mct, canvas, area, m_takeoff, m_floor, m_folder, bottom);
        // `bottom` stays 0 when no row was drawn, which becomes the empty size. The width is taken
        // without its sign.
        return bottom > 0 ? QSize(std::abs(area.BotX), bottom) : QSize();
    }
    case LoadTable: {
        TakeOffPrintUnit::ShowLoadTable(canvas, mct, false, m_takeoff, area);
        // The routine moves area.TopY down as it prints. As it began at 0, its final value is the
        // table's height, and 0 means nothing was printed.
        return area.TopY > 0 ? QSize(area.BotX - area.TopX, area.TopY) : QSize();
    }
    case BracketSchedule: {
        QList<TBracketSchedulePointer> brackets = TakeOffScheduleUnit::SetBracketScheduleList(m_folder, m_floor, m_schedule);
        if (brackets.isEmpty())
            return QSize();
        TakeOffPrintUnit::ShowBracketSchedule(&canvas, canvas, nullptr, u'S', &m_suite, &m_takeoff, &m_job, nullptr,
                                              m_floor, 1, 0, m_folder, height, width, brackets);
        // The entries made by SetBracketScheduleList are released here, after the drawing that
        // reads them; a return added between the two calls would skip this.
        TakeOffScheduleUnit::DisposeBracketScheduleList(brackets);
        return QSize(width, height);
    }
    case PenetrationSchedule:
        if (!TakeOffPrintUnit::DisplayPenetrationSchedule(canvas, canvas, nullptr, height, width, m_floor, m_schedule,
                                                          true, u'S', 1, 0, nullptr, &m_job, &m_suite, &m_takeoff, area,
                                                          m_folder))
            return QSize();
        return QSize(width, height);
    case WallLegend: {
        // The marks come from the last drawing of the plan. Before any plan has been drawn the
        // list is empty, and so is the legend.
        if (m_walls.isEmpty())
            return QSize();
        PrintLocRec legend;
        TakeOffPrintUnit::ShowWallLegend(&canvas, &m_walls, area, m_takeoff, m_floor, legend);
        return QSize(legend.BotX - legend.TopX, legend.BotY - legend.TopY);
    }
    default:
        return QSize();
    }
}

QSizeF A3TakeoffBlockSource::PlanExtentMm()
{
    // The takeoff keeps one set of extents, so they are worked out for this floor before being
    // read. They cover the plan without the room its drawn texts take.
    m_takeoff.RecalcExtents_(m_floor, true);
    return QSizeF(m_takeoff.GetExtentX() - m_takeoff.GetMinX(), m_takeoff.GetExtentY() - m_takeoff.GetMinY());
}

QSizeF A3TakeoffBlockSource::MeasurePlanMm(KXCanvas& measure, QSize size)
{
    // The drawing has to come first: the text extents read below belong to texts placed at the
    // scale of `size`, and another size would give other values.
    DrawPlan(measure, size);
    // the leader texts as drawn at that scale widen the extents
    m_takeoff.RecalcExtents_(m_floor, true);
    double minX = m_takeoff.GetMinX();
    double minY = m_takeoff.GetMinY();
    double maxX = m_takeoff.GetExtentX();
    double maxY = m_takeoff.GetExtentY();
    const TTakeoffData& t = m_takeoff;
    // Four zeros mean that no text extents were recorded. Merging them anyway would pull the
    // origin in: a floor from 5000 to 12000 would measure 12000 wide instead of 7000.
    if (t.GetTextMinX() != 0 || t.GetTextMaxX() != 0 || t.GetTextMinY() != 0 || t.GetTextMaxY() != 0) {
        minX = std::min(minX, double(t.GetTextMinX()));
        minY = std::min(minY, double(t.GetTextMinY()));
        maxX = std::max(maxX, double(t.GetTextMaxX()));
        maxY = std::max(maxY, double(t.GetTextMaxY()));
    }
    return QSizeF(maxX - minX, maxY - minY);
}

void A3TakeoffBlockSource::DrawPlan(KXCanvas& canvas, QSize size)
{
    // The plan's own texts (dimension lines, marks, wall numbers) reach past
    // the extents of its lines. Drawings aside tell how far: a plan fitted to
    // its graphic is scaled to leave that room, and every plan is moved right
    // and down so that all of it lies within the graphic, clear of the sheet's
    // frame and of the heading below.
    const int dpi = std::max(1, canvas.logicalDpiY());
    // Draws the plan on a recording canvas that is then dropped, and returns the bounds of what
    // was drawn. The canvas takes the resolution and font of the real one, since both decide how
    // far the texts reach.
    const auto drawnAside = [&](const QMargins& room, QPoint shift) {
        A3DrawingCanvas aside(dpi);
        aside.setFont(canvas.font());
        drawPlanAt(aside, size, room, shift);
        return aside.bounds();
    };
    QMargins room;
    if (!planToScale()) {
        const QRect drawn = drawnAside(QMargins(), QPoint());
        // The room is whatever sticks out on each side. In a graphic of 800 by 600, a drawing from
        // (-30, -10) to pixel (849, 590) gives 30 left, 10 top, 50 right and 0 bottom; the 1 is
        // added because QRect's right and bottom are the last pixels inside.
        if (!drawn.isEmpty())
            room = QMargins(std::max(0, -drawn.left()), std::max(0, -drawn.top()),
                            std::max(0, drawn.right() + 1 - size.width()),
                            std::max(0, drawn.bottom() + 1 - size.height()));
    }
    // the drawing's top left corner goes to the graphic's
    const QRect drawn = drawnAside(room, QPoint());
    // Measured again because the room has changed the scale and so the bounds. A drawing that
    // starts at (-30, 12) is shifted by (30, -12).
    const QPoint shift = drawn.isEmpty() ? QPoint() : -drawn.topLeft();
    drawPlanAt(canvas, size, room, shift);
}

bool A3TakeoffBlockSource::planToScale() const
{
    // A layout without a stored plan rectangle has nothing to fit the plan into, so the plan scale
    // applies there even with the option off.
    return m_layout.ShowPlanToScale || m_layout.PlanRect.width() == 0 || m_layout.PlanRect.height() == 0;
}

void A3TakeoffBlockSource::drawPlanAt(KXCanvas& canvas, QSize size, const QMargins& room, QPoint shift)
{
    // The suite's colour setting is switched to the layout's for this drawing and put back on the
    // last line. A return added in between would leave the whole suite with the layout's choice.
    const bool colour = m_suite.GetPrintInColor();
    m_suite.PutPrintInColor(m_layout.PrintInColor);
    m_takeoff.RecalcExtents_(m_floor, true);
    // The room is taken off the size before the scale is found. The lower limit of 1 keeps the
    // scale usable when the texts need more room than the graphic has.
    m_takeoff.CacScale(std::max(1, size.height() - room.top() - room.bottom()),
                       std::max(1, size.width() - room.left() - room.right()), 0);
    // to scale the plan keeps its scale whatever room its texts take
    if (planToScale())
        m_takeoff.CacScale(canvas.logicalDpiY() / 25.4 / std::max(1, int(m_layout.PlanScale)), 0, 0);
    // The offsets bring the floor's least X and Y to the edge of the graphic. The shift is
    // subtracted for X but added for Y, as the two offsets act in opposite senses; a positive
    // shift moves the plan right and down.
    const int offsetX = m_takeoff.ConvertPointtoScreen(m_takeoff.GetMinX()) - shift.x();
    const int offsetY = m_takeoff.ConvertPointtoScreen(m_takeoff.GetMinY()) + shift.y();
    m_takeoff.CalcScreenCoordinate_(m_job.GetMaterialCodeType(), offsetX, offsetY, m_floor, m_folder);
    // the walls of the wall legend: the load-bearing walls a joist area of
    // the floor sets out from (external first), then every wall with a top
    // plate grade, each once
    m_walls.clear();
    QList<int> setout;
    if (const TJoistAreaList* areas = m_takeoff.GetJoistData().GetJoistAreaList(m_floor))
        for (const TJoistData& a : *areas)
            setout.append(a.JoistSetoutfromElementMark);
    TTakeoffWallData& walls = m_takeoff.GetTakeoffWallData();
    // Skips a mark already listed, so a wall that meets both conditions keeps the place the first
    // pass gave it. Clearing the list above matters because one DrawPlan call comes through here
    // two or three times.
    auto add = [&](int mark) {
        const QString text = QString::number(mark);
        if (!m_walls.contains(text))
            m_walls.append(text);
    };
    for (QList<TWallData>* list : {walls.ExternalList(m_floor), walls.InternalList(m_floor)})
        if (list)
            for (const TWallData& w : *list)
                if (w.LoadBearing && setout.contains(w.SearchMark))
                    add(w.SearchMark);
    for (QList<TWallData>* list : {walls.ExternalList(m_floor), walls.InternalList(m_floor)})
        if (list)
            for (const TWallData& w : *list)
                if (!w.TopPlateGrade_.isEmpty() && w.TopPlateGrade_.toUpper() != QStringLiteral("NONE"))
                    add(w.SearchMark);
    QList<TSelectReactionPtr> reactions;
    PrintLocRec loc{0, 0, size.width(), size.height(), 0};
    // The wall marks reach the drawing when the layout shows the wall legend; otherwise null is
    // passed, although m_walls has been filled all the same.
    TakeOffOutPut1::DrawLines(canvas, m_layout.ShowWallLegend ? &m_walls : nullptr, m_takeoff.GetFloorPlan(m_floor),
                              false, false, false, false, false, true, true, false, false, true, false, false,
                              m_floor, loc, m_settings, &m_suite, m_folder, m_takeoff, &m_job, reactions, 1,
                              m_loadBearing, m_scheduleRef, m_faceMount, m_topMount);
    m_suite.PutPrintInColor(colour);
}

QSize A3TakeoffBlockSource::DrawLegend(KXCanvas& canvas)
{
    // the symbols the floor's joist areas use, learnt by drawing each area
    // aside with its blocking schedule
    TJoistLegendFlags flags;
    TBlockingScheduleArray blocking;
    TTakeJoistData& joists = m_takeoff.GetJoistData();
    QList<int> areas;
    // The marks are collected before anything is drawn, because the drawing loop below moves the
    // same joist cursor that this walk depends on.
    if (joists.SetJoistAreaToStart(m_floor)) {
        do {
            areas.append(joists.GetJoistDataPtr()->SearchMark);
        } while (joists.SetNextJoist());
    }
    const QString database = m_suite.GetDataBaseSystemPath(m_folder, false);
    const QString costProfile =
        m_job.GetTimberCostProfileToUse(database, m_suite.GetDataBaseSystemPath(m_folder, true),
                                        m_suite.GetLastFilePath(), m_suite.GetLastFileName());
    A3DrawingCanvas aside(std::max(1, canvas.logicalDpiY()));
    aside.setFont(canvas.font());
    for (int mark : areas) {
        // the mid-span rows are found on the area under the joist cursor
        if (!joists.SetJoistData(mark, m_floor))
            continue;
        // The same flags and blocking schedule go into each call, so after the loop they stand for
        // all the areas together. The areas are drawn at the scale the takeoff holds at that
        // moment.
        TakeOffJoistDrawing::DrawCurrentJoists(m_job.GetMaterialCodeType(), true, &aside, m_floor, 0, m_settings,
                                               m_folder, database, costProfile, m_takeoff, flags, true, false, true,
                                               false, false, false, m_takeoff.GetPlanScale(),
                                               *joists.GetJoistDataPtr(), m_job, blocking);
    }
    // With none of these symbols in use the canvas is left untouched and the empty size tells the
    // sheet build that there is no legend.
    if (!flags.Blocking && !flags.MidSpanBlocking && !flags.TopMount && !flags.FaceMount && !flags.ScheduleRef &&
        !flags.InternalSupport)
        return QSize();
    PrintLocRec loc{0, 0, 0, 0, 0};
    TakeOffOutPut1::DisplayLegend(canvas, flags.TopMount, flags.FaceMount, flags.ScheduleRef, flags.MidSpanBlocking,
                                  flags.InternalSupport, m_takeoff.GetFloorPlan(m_floor),
                                  m_takeoff.GetTakeoffWallData().GetNonLoadBearingWallsExist(m_floor), loc, blocking,
                                  m_settings, m_takeoff, m_floor);
    // the legend reports only its height: its width is what it drew
    int width = loc.BotX - loc.TopX;
    int height = loc.TopY;
    // Bounds can be asked of a recording canvas; on any other kind the size rests on what the
    // location record reports.
    if (const auto* recorded = dynamic_cast<const A3DrawingCanvas*>(&canvas)) {
        const QRect drawn = recorded->bounds();
        width = std::max(width, drawn.right() + 1);
        height = std::max(height, drawn.bottom() + 1);
    }
    // At least one pixel each way, because an empty size would read as a plan without a legend.
    return QSize(std::max(1, width), std::max(1, height));
}

QString A3TakeoffBlockSource::Heading()
{
    // SetLevelString receives the text by name and completes it with the floor's label, so the
    // kind of plan has to be in it beforehand.
    QString text = m_takeoff.GetFloorPlan(m_floor) ? QStringLiteral("FLOOR JOIST PLAN") : QStringLiteral("RAFTER PLAN");
    TakeOffPrintUnit::SetLevelString(m_floor, text, m_takeoff, false);
    return text;
}

bool A3TakeoffBlockSource::RafterCutsToIJoists()
{
    return m_takeoff.RafterCutsToIJoistPresent(m_job.GetMaterialCodeType(), m_folder, m_floor);
}
