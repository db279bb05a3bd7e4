#pragma once

#include "takeoff/a3/A3Sheet.h"

#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QString>
#include <QStringList>

class TRoofData;
class TTakeoffData;
class TTakeoffSystemdata;

// The blocks of a floor's Site Issue Plan as the takeoff outputs draw them:
// the member, cutting, bracket and penetration schedules, the joist spacing
// and load tables, the wall legend, the plan with its legend and heading.
class A3TakeoffBlockSource final : public A3BlockSource {
public:
    A3TakeoffBlockSource(const QString& programFolder, int floor, TTakeoffData& takeoff,
                         const TTakeoffSystemdata& takeoffSettings, TLumoraSystemData& suite, TLumoraClientdata& job,
                         const TA3PageLayoutRecord& layout, QList<TSchedulePointer>& memberSchedule,
                         QStringList& cuttingLines, const QList<TOrderList>* orderSchedule = nullptr,
                         const TRoofData* roof = nullptr);

    QSize DrawTable(TA3GraphicType kind, int part, KXCanvas& canvas) override;
    QSizeF PlanExtentMm() override;
    void DrawPlan(KXCanvas& canvas, QSize size) override;
    QSizeF MeasurePlanMm(KXCanvas& measure, QSize size) override;
    QSize DrawLegend(KXCanvas& canvas) override;
    QString Heading() override;
    bool RafterCutsToIJoists() override;

    // The search marks of the walls the wall legend lists, filled by DrawPlan.
    const QStringList& WallList() const { return m_walls; }

private:
    // The plan drawn into `size`: when fitted, scaled to leave `room` for
    // its texts; moved by `shift`.
    void drawPlanAt(KXCanvas& canvas, QSize size, const QMargins& room, QPoint shift);
    bool planToScale() const;

    QString m_folder;
    int m_floor;
    TTakeoffData& m_takeoff;
    const TTakeoffSystemdata& m_settings;
    TLumoraSystemData& m_suite;
    TLumoraClientdata& m_job;
    const TA3PageLayoutRecord& m_layout;
    QList<TSchedulePointer>& m_schedule;
    QStringList& m_cutting;
    const QList<TOrderList>* m_order;
    const TRoofData* m_roof;
    QStringList m_walls;
    // what the plan drawing reports of its symbols; the legend learns them
    // from the joist areas themselves
    bool m_loadBearing = false;
    bool m_scheduleRef = false;
    bool m_faceMount = false;
    bool m_topMount = false;
};
