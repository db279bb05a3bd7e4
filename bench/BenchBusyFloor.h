/*
 * Puts a fixed load of objects on one floor of a job, with positions worked out from loop indexes
 * alone, so the same floor number gives the same plan. Walls and joists are built as records and
 * appended straight to the job's lists, while beams, lintels, posts and joist areas go through its
 * add functions. Walls, beams, lintels and joist areas share the running LastMark, so the order of
 * the loops decides their numbers. The floor count is left to the caller.
 */
#pragma once

#include "model/takeoff/TTakeoffData.h"

#include <QPoint>
#include <QString>

// A busy floor of a job, as the drawing benches use it: 200 walls, 100
// floor beams, 50 lintels and 50 posts on a grid, and two joist areas of
// 400 joists each. Marks carry the floor number.
inline void fillBusyFloor(TTakeoffData& job, int floor)
{
    job.PutFloorPlan(floor, true);
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    for (int i = 0; i < 200; ++i) {
        TWallData w;
        w.SearchMark = ++job.LastMark;
        w.PrintWallNumber_ = i + 1;
        // Twenty walls to a row: i = 45 is row 2, column 5, from (10000, 4000) to (11900, 4000),
        // which leaves 100 before the next wall.
        const int row = i / 20;
        const int col = i % 20;
        w.StartActualCo_ord = {col * 2000, row * 2000};
        w.EndActualCo_ord = {col * 2000 + 1900, row * 2000};
        w.StartIntActual = w.StartActualCo_ord + QPoint(0, 90);
        w.EndIntActual = w.EndActualCo_ord + QPoint(0, 90);
        // Every third wall, from the first on, carries no load: 67 of the 200.
        w.LoadBearing = i % 3 != 0;
        (i % 2 ? walls.ExternalList(floor) : walls.InternalList(floor))->append(w);
    }
    TTakeoffElementData& elements = job.GetElementData();
    for (int i = 0; i < 150; ++i) {
        // The index runs on from beams to lintels, so floor 1 has FB1000 to FB1099 and L1100 to
        // L1149.
        const bool lintel = i >= 100;
        TElementList* list = lintel ? elements.GetLintelsstartPtr(floor) : elements.GetFloorBeamstartPtr(floor);
        PElementData e = elements.AddElementPtr(*list, nullptr, -1, job.LastMark, true, floor);
        e->Mark = (lintel ? QStringLiteral("L") : QStringLiteral("FB")) + QString::number(floor * 1000 + i);
        const int x = (i % 20) * 2000 + 200;
        const int y = (i / 20) * 2000 + 1000;
        e->StartActualCo_ord = {x, y};
        e->EndActualCo_ord = {x + 1500, y + 300};
        e->StartIntActual = e->StartActualCo_ord + QPoint(0, 90);
        e->EndIntActual = e->EndActualCo_ord + QPoint(0, 90);
        e->FullBearingLeft = 1;
        e->FullBearingRight = 1;
    }
    for (int i = 0; i < 50; ++i)
        job.AddPostsData({(i % 10) * 4000 + 1000, (i / 10) * 4000 + 500},
                         QStringLiteral("P") + QString::number(floor * 100 + i), -1, floor, QString(), QString(), 90,
                         90);
    for (int a = 0; a < 2; ++a) {
        // The counter is copied out for the call and stored back, so the next object goes on from
        // the area's mark.
        qint32 mark = job.LastMark;
        PJoistData area = job.GetJoistData().AddJoistData(floor, -1, mark, nullptr, nullptr);
        job.LastMark = mark;
        area->Mark = QStringLiteral("J") + QString::number(floor * 10 + a);
        area->Spacing = 45;
        area->JoistAngle = 90;
        area->Material = QStringLiteral("Radiata Pine");
        area->Depth = QStringLiteral("190");
        area->Width = QStringLiteral("45");
        area->Grade = QStringLiteral("MGP10");
        area->NumberOf = 1;
        // The second area starts 10000 further down. Joists are 9000 long, so 1000 stays free
        // between the areas.
        const int y0 = a * 10000;
        for (int k = 0; k < 400; ++k) {
            const int x = 50 + 95 * k;
            TJoistPointData j;
            j.StartActualPoint = j.StartActualDisplayPoint = {x, y0};
            j.EndActualPoint = j.EndActualDisplayPoint = {x, y0 + 9000};
            // The edges lie 22 to the left and 23 to the right of the centre line, which adds up
            // to the width of 45.
            j.StartActualLeftDisplayPoint = {x - 22, y0};
            j.EndActualLeftDisplayPoint = {x - 22, y0 + 9000};
            j.StartActualRightDisplayPoint = {x + 23, y0};
            j.EndActualRightDisplayPoint = {x + 23, y0 + 9000};
            j.JoistNumber = k + 1;
            j.PrintoutJoistNumber = k + 1;
            area->StartJoistPointData.append(j);
        }
        area->CalculateScreenPoints_ = true;
    }
}
