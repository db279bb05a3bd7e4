/*
 * Builds a small job in memory, with material files in a test folder, for tests of the sheeting
 * dialogs. The constructor adds the joist area first, then its joists and beams, and last the
 * sheeting area, which names the joist area by its mark. Tests reach the sheeting record through
 * area() and hand context() to the code under test. The context holds pointers to the fixture's
 * own members, so the fixture must outlive it.
 */
#pragma once

#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffSheetingDataClass.h"
#include "dialogs/TakeoffDialogServices.h"
#include "testsupport/TestFolder.h"

// A floor of one joist area (mark 5), Length along X by Width along Y,
// joists along X at 450 centres between four boundary beams, and a
// sheeting area over it of "Board A" (3600 x 900 x 19). Two materials:
// "Board A" of the program, "Mine" of the user.
struct SheetingAreaFixture {
    TestFolder folder;
    TTakeoffData job;
    TTakeoffSystemdata settings;
    TLumoraClientdata client;
    int mark = 0;

    explicit SheetingAreaFixture(int Length = 7200, int Width = 3600, int ExtraBeams = 0)
    {
        // The material files, the job and the selection below are ready when the constructor
        // returns, so a test needs no further set-up.
        client.Init(false);
        folder.write(QStringLiteral("Sheeting Material Data.DTA"),
                     "[Sheeting Material]\nBoard A=\nBoard B=\n[Board A]\nLength=3600\nWidth=900\nDepth=19\n"
                     "Product Code=BA\n[Board B]\nLength=2400\nWidth=1200\nDepth=17\nProduct Code=\n");
        folder.write(QStringLiteral("User Sheeting Material Data.DTA"),
                     "[Sheeting Material]\nMine=\n[Mine]\nLength=2400\nWidth=600\nDepth=15\nProduct Code=\n");
        TJoistData& area = *job.GetJoistData().AddJoistData(1, 5, job.LastMark, nullptr, nullptr);
        area.Spacing = 450;
        // A joist falling on the far edge is left out, as the boundary beam lies there. With Width
        // 3600 k runs from 1 to 7, and the last joist is centred at 3150.
        for (int k = 1; k * 450 < Width; ++k) {
            TJoistPointData j;
            j.JoistNumber = k;
            // The two faces lie 22 below and 23 above the centre line, which gives a joist 45 wide
            // in whole numbers. The first joist runs from 428 to 473.
            j.StartActualLeftDisplayPoint = {0, k * 450 - 22};
            j.EndActualLeftDisplayPoint = {Length, k * 450 - 22};
            j.StartActualRightDisplayPoint = {0, k * 450 + 23};
            j.EndActualRightDisplayPoint = {Length, k * 450 + 23};
            area.StartJoistPointData.append(j);
        }
        int beamMark = 10;
        auto beam = [&](QPoint s, QPoint e, QPoint inward) {
            TElemenData b = TTakeoffElementData::newElementRecord(true);
            b.StartActualCo_ord = s;
            b.EndActualCo_ord = e;
            b.StartIntActual = s + inward;
            b.EndIntActual = e + inward;
            job.GetElementData().AddElementPtr(*job.GetElementData().GetFloorBeamstartPtr(1), &b, beamMark,
                                               job.LastMark, true, 1);
            TJoistBoundaryRecord r;
            // The increment comes after the beam was added, so the boundary record and its beam
            // carry the same mark. The four sides get 10 to 13.
            r.SearchMark = beamMark++;
            r.StartExtent = s;
            r.EndExtent = e;
            area.StartJoistBoundaryRecord.append(r);
        };
        beam({0, 0}, {Length, 0}, {0, 45});
        beam({Length, 0}, {Length, Width}, {-45, 0});
        beam({Length, Width}, {0, Width}, {0, -45});
        beam({0, Width}, {0, 0}, {45, 0});
        // beams across the joists inside the area, as further supports
        for (int i = 1; i <= ExtraBeams; ++i) {
            // Equal bays by integer division: with Length 7200 and two extra beams, x is 2400 and
            // 4800. These beams get no boundary record, so the joist area keeps its four sides.
            const int x = Length * i / (ExtraBeams + 1);
            TElemenData b = TTakeoffElementData::newElementRecord(true);
            b.StartActualCo_ord = {x, 0};
            b.EndActualCo_ord = {x, Width};
            b.StartIntActual = {x + 45, 0};
            b.EndIntActual = {x + 45, Width};
            job.GetElementData().AddElementPtr(*job.GetElementData().GetFloorBeamstartPtr(1), &b, beamMark++,
                                               job.LastMark, true, 1);
        }
        job.PutExtentXY_(Length + 1000, Width + 1000, -1000, -1000);
        job.CacScale(600, 800, 25);
        TTakeoffSheetingData& sheeting = job.GetTakeoffSheetingData();
        mark = sheeting.AddSheetingArea({QStringLiteral("5")}, job.LastMark, 1);
        sheeting.SetSheetingArea(mark, 1);
        sheeting.PutSheetingSheetingMaterial(QStringLiteral("Board A"));
    }
    TSheetingData& area()
    {
        // The sheeting data works on one selected area, so it is selected again here in case the
        // test has moved the selection.
        job.GetTakeoffSheetingData().SetSheetingArea(mark, 1);
        return *job.GetTakeoffSheetingData().GetSheetingData();
    }
    TakeoffDialogContext context()
    {
        TakeoffDialogContext c;
        c.SystemPath = folder.path();
        c.DataBaseSystemPath = folder.path();
        c.OrigionalDataBaseSystemPath = folder.path();
        c.TakeoffData = &job;
        c.TakeoffSettings = &settings;
        c.ClientData = &client;
        c.CurrentFloor = 1;
        return c;
    }
};
