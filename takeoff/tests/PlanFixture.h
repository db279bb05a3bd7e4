/*
 * Builds one floor of a job in memory, wholly from the constructor, for tests that draw or print
 * the plan. The elements go in first as plan points in millimetres with y upwards; the job then
 * calculates its screen points, and the boundary, bearer and pier points are written by hand after
 * that. Hand-written points use the same scale and offsets as the job's own, so the two kinds line
 * up. The job and settings are public, so a test or a larger fixture can change them or add a
 * second floor afterwards.
 */
#pragma once

#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// A floor of 10 x 8 m with an element of every kind, in screen points of a
// plan at 0.15 pixels per mm with its origin at (100, 1300): brick veneer
// external walls, a load-bearing and a non-load-bearing internal wall, two
// floor beams (FB1 designed with a hanger the catalogue lacks, FB2 shown on
// the joist plan), two lintels (L1, and L2 shown on the joist plan), a post,
// a waste outlet, a service, a girder truss, a construction line, two
// dimension lines, a leader text, a sub-floor boundary with a bearer of
// three pieces along it, an internal bearer and a pier.
struct PlanFixture {
    // Subtracted in screen(), so -100 moves the plan 100 to the right. Both offsets are also
    // handed to CalcScreenCoordinate_, so a change here shifts hand-placed and calculated points
    // together.
    static constexpr int OffsetX = -100;
    static constexpr int OffsetY = 1300;

    QString systemPath;
    TTakeoffData job;
    TTakeoffSystemdata settings;

    explicit PlanFixture(const QString& folder) : systemPath(folder)
    {
        QDir().mkpath(folder);
        QFile types(folder + QStringLiteral("WallType.dta"));
        if (types.open(QIODevice::WriteOnly))
            types.write("[Wall Types]\nBV=1\nIW=1\n[BV]\nSingle Skin=0\nDouble External=110\nCavity=50\n"
                        "Double Internal=90\n[IW]\nInternal Thickness=90\n");
        // The screen colour and the five element colours below all differ. Colour is what tells
        // external from internal walls, since both have thickness 2.
        settings.PutScreenColor(0xFFFFFF);
        settings.PutArrowRatio(1.0);
        settings.PutShowWallNumbersOnScreen(true);
        settings.PutShowPostMark(true);
        settings.PutShowConstructionLines(true);
        settings.PutExtWallThick(2);
        settings.PutIntWallThick(2);
        settings.PutBeamThick(3);
        settings.PutLintelThick(3);
        settings.PutPostThick(1);
        settings.PutJoistThick(1);
        settings.PutDWServiceThick(2);
        settings.PutPWServiceThick(2);
        settings.PutConstructThick(1);
        settings.PutIntWallColor(0x0000FF);
        settings.PutExtWallColor(0x800000);
        settings.PutBeamColor(0x008000);
        settings.PutLintelColor(0x808000);
        settings.PutDWServiceColor(0xFF00FF);

        // This 0.15 has to stay equal to the factor written out in screen(), or the bearers and
        // pier would drift away from the walls.
        job.CacScale(0.15, 0.0, 0.0);
        job.PutNumberOfFloors_(1);
        job.PutFloorPlan(1, true);
        addWalls();
        addElements();
        addOthers();
        addSubFloor();
        // Comes after the add calls, so the job already holds its elements when it calculates
        // their screen points. placeBearers fills in records that addSubFloor pushed and so cannot
        // run before it.
        job.CalcScreenCoordinate_(mct_Australia, OffsetX, OffsetY, 1, systemPath);
        placeBearers();
    }

    // Scales, rounds, then shifts; y is negated because the plan counts upwards and the screen
    // downwards. The far corner (10000, 8000) becomes 1500 + 100 = 1600 across and -1200 + 1300 =
    // 100 down.
    QPoint screen(QPoint actual) const
    {
        return QPoint(qRound(actual.x() * 0.15) - OffsetX, -qRound(actual.y() * 0.15) + OffsetY);
    }

    // Adds a wall to floor 1 with a to b as its first line; inward is the full thickness as a
    // vector to the opposite line, so its sign depends on the side the wall stands on. Wall 102 at
    // x 10000 takes -270 and gets its inner line at x 9730.
    void wall(bool external, int mark, QPoint a, QPoint b, QPoint inward, bool loadBearing, const char* type)
    {
        TWallData w;
        w.SearchMark = mark;
        w.WallNumber = mark;
        w.PrintWallNumber_ = mark - 100;
        w.StartActualCo_ord = a;
        w.EndActualCo_ord = b;
        w.StartIntActual = a + inward;
        w.EndIntActual = b + inward;
        if (external) {
            // The cavity lines cut the thickness into thirds: an inward of 270 puts them 90 and
            // 180 from the outer line. Internal walls keep the record's defaults.
            w.StartCavity1Actual = a + inward / 3;
            w.EndCavity1Actual = b + inward / 3;
            w.StartCavity2Actual = a + 2 * inward / 3;
            w.EndCavity2Actual = b + 2 * inward / 3;
        }
        w.WallType = QLatin1String(type);
        w.LoadBearing = loadBearing;
        (external ? job.GetTakeoffWallData().ExternalList(1) : job.GetTakeoffWallData().InternalList(1))->append(w);
    }

    void addWalls()
    {
        wall(true, 101, {0, 0}, {10000, 0}, {0, 270}, true, "BV");
        wall(true, 102, {10000, 0}, {10000, 8000}, {-270, 0}, true, "BV");
        wall(true, 103, {10000, 8000}, {0, 8000}, {0, -270}, true, "BV");
        wall(true, 104, {0, 8000}, {0, 0}, {270, 0}, true, "BV");
        wall(false, 105, {5000, 280}, {5000, 7720}, {90, 0}, true, "IW");
        wall(false, 106, {270, 4000}, {5000, 4000}, {0, 90}, false, "IW");
    }

    // Returns a reference to the element AddElementPtr made, not a copy, so callers can go on to
    // set its bearings and hangers.
    TElemenData& element(bool lintel, const char* mark, QPoint a, QPoint b, bool design, bool shownOnJoistPlan)
    {
        TTakeoffElementData& e = job.GetElementData();
        TElementList* list = lintel ? e.GetLintelsstartPtr(1) : e.GetFloorBeamstartPtr(1);
        PElementData p = e.AddElementPtr(*list, nullptr, -1, job.LastMark, design, 1);
        p->Mark = QLatin1String(mark);
        p->StartActualCo_ord = a;
        p->EndActualCo_ord = b;
        // The second edge lies 90 mm to the right for an element running up the plan and 90 mm
        // higher for the others: FB1 at y 2000 has its other edge at y 2090.
        const QPoint across = a.x() == b.x() ? QPoint(90, 0) : QPoint(0, 90);
        p->StartIntActual = a + across;
        p->EndIntActual = b + across;
        p->DesignBeam = design;
        p->ShowOnJoistPlan = shownOnJoistPlan;
        return *p;
    }

    void addElements()
    {
        // The floor beams fit between wall faces: x 5090 is the far line of wall 105 (5000 + 90)
        // and x 9730 the inner line of wall 102 (10000 - 270). Moving either wall means moving
        // these ends.
        TElemenData& fb1 = element(false, "FB1", {5090, 2000}, {9730, 2000}, true, false);
        fb1.HangLeft = QStringLiteral("NOT A CATALOGUE HANGER");
        fb1.FullBearingLeft = 0;
        fb1.SupplyBracketLeft = true;
        fb1.FullBearingRight = 1;
        element(false, "FB2", {5090, 6000}, {9730, 6000}, true, true).FullBearingLeft = 1;
        element(true, "L1", {1500, 8000}, {3500, 8000}, false, false).FullBearingLeft = 1;
        element(true, "L2", {6500, 8000}, {8500, 8000}, true, true).FullBearingLeft = 1;
    }

    void addOthers()
    {
        job.AddPostsData({5000, 2000}, QStringLiteral("P1"), -1, 1, QStringLiteral("Post"), QString(), 90, 90);
        job.AddToiletsData({2500, 2000}, -1, 1);
        PServiceData service = job.AddServiceDataPtr(1, -1);
        service->ServiceName = QStringLiteral("DUCT1");
        service->ServiceWidth = 150;
        service->ServiceType = 0;
        service->ActualCo_ord_CL = {QStringLiteral("1000 6000"), QStringLiteral("4000 6000"),
                                    QStringLiteral("4000 7000")};
        job.AddGirderTruss({6000, 1000}, {9000, 1000}, 1, QStringLiteral("GT1"));
        job.GetConstructData().AddConstructData({500, 500}, {4500, 3500}, job.LastMark, 1, &job);
        job.AddDimensionLineData({0, 0}, {10000, 0}, {0, -900}, -1, 1, THorizontial, nullptr);
        const QStringList chain = {QStringLiteral("10000 0"), QStringLiteral("10000 2000"),
                                   QStringLiteral("10000 6000"), QStringLiteral("10000 8000")};
        // The point list stands in for the start and end, which stay empty. Its four points give
        // dimensions of 2000, 4000 and 2000, together the 8000 of the wall beside them.
        job.AddDimensionLineData({}, {}, {10900, 0}, -1, 1, TVertical, &chain);
        TTakeOffTextData& leaders = job.GetTextData();
        leaders.AddNewLeader({7000, 7000}, {8000, 7500}, 1, KXFont());
        // The Put calls name no leader, so one is selected first.
        leaders.SetLeaderToStart(1);
        leaders.PutLeaderText(QStringLiteral("REFER TO\\pENGINEER"));
        leaders.PutShowLeader(true);
    }

    void addSubFloor()
    {
        TStartSubFloorData* sub = job.GetSubFloorData().floorLists(1);
        TSubExternalBoundary b;
        b.SearchMark = 900;
        b.Mark = QStringLiteral("BB1");
        b.ActualStartPoint = {0, -600};
        b.ActualEndPoint = {10000, -600};
        b.StartPlotPoint = b.ActualStartPoint;
        b.EndPlotPoint = b.ActualEndPoint;
        b.StartInt = {0, -500};
        b.EndInt = {10000, -500};
        b.PlaceBearerAlongBoundary = true;
        b.ShowOnJoistPlan = false;
        // Stores a copy, so later changes have to go through the list, as placeBearers does.
        sub->StartExternalBoundary.push_back(b);
        TInternalBearerRecord bearer;
        bearer.SearchMark = 901;
        bearer.Mark = QStringLiteral("B2");
        sub->StartInternalBearerRecord.push_back(bearer);
        TPierData pier;
        pier.PierSearchMark = 902;
        sub->StartPierData.push_back(pier);
    }

    // The screen points the sub-floor keeps once its layout has run.
    void placeBearers()
    {
        TStartSubFloorData* sub = job.GetSubFloorData().floorLists(1);
        TSubExternalBoundary& b = sub->StartExternalBoundary.front();
        b.StartPointScreen = screen(b.ActualStartPoint);
        b.EndPointScreen = screen(b.ActualEndPoint);
        b.StartIntScreen = screen(b.StartInt);
        b.EndIntScreen = screen(b.EndInt);
        b.BeamInternalPoint = screen({5000, 0});
        // Pieces of 3200 with gaps of 200 run 0 to 3200, 3400 to 6600 and 6800 to 10000, so the
        // third ends level with the boundary. Each pass adds one entry to all four lists, which
        // keeps equal indexes on the same piece.
        for (int i = 0; i < 3; ++i) {
            const int x0 = i * 3400;
            const int x1 = x0 + 3200;
            b.BearerLeftStartScreenList << TakeoffUtilities::PointToString(screen({x0, -450}));
            b.BearerLeftEndScreenList << TakeoffUtilities::PointToString(screen({x1, -450}));
            b.BearerRightStartScreenList << TakeoffUtilities::PointToString(screen({x0, -350}));
            b.BearerRightEndScreenList << TakeoffUtilities::PointToString(screen({x1, -350}));
        }
        TInternalBearerRecord& bearer = sub->StartInternalBearerRecord.front();
        bearer.BearerLeftStartScreenList << TakeoffUtilities::PointToString(screen({2500, 300}));
        bearer.BearerLeftEndScreenList << TakeoffUtilities::PointToString(screen({2500, 3700}));
        bearer.BearerRightStartScreenList << TakeoffUtilities::PointToString(screen({2590, 300}));
        bearer.BearerRightEndScreenList << TakeoffUtilities::PointToString(screen({2590, 3700}));
        TPierData& pier = sub->StartPierData.front();
        // Plan y falls from 1050 to 850, so the first corner is the upper left one on screen. In
        // plan the pier reaches 50 mm past the bearer on both sides, 2450 to 2640 around 2500 to
        // 2590.
        pier.ScreenRect1 = screen({2450, 1050});
        pier.ScreenRect2 = screen({2640, 850});
    }
};
