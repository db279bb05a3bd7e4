/*
 * Fills a job with a large, repeatable set of objects for benches. The two overloads are told
 * apart by their arguments: with a list of kinds, each step adds one object of the next kind; with
 * the job alone, each step adds a construction line, a post, a service, a leader and a wall. Both
 * set the floor count and the scale before adding anything, then derive floor and place from the
 * loop index, with no random numbers. Several add calls are followed by a setter that acts on the
 * object just added, so these pairs must stay together.
 */
#pragma once

#include "model/takeoff/TTakeoffData.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <initializer_list>

// The kinds of object a bench job is filled with, taken in turn.
enum class BenchObject {
    ExternalWall,
    InternalWall,
    Post,
    ConstructionLine,
    Leader,
    Service,
    FloorBeam,
    Lintel,
    JoistArea,           // a bare area in Radiata Pine F5 190x45
    JoistAreaWithJoists, // four boundaries and twenty joists of 240x45
    SheetingArea,
};

// A three-floor job of `count` objects: the i-th is of the kind `kinds`
// names at i modulo their number, on floor 1 + i % 3, at a place spread
// over 20 m by 15 m. Members are in Radiata Pine F5 190x45 and sized.
inline void fillThreeFloorJob(TTakeoffData& job, std::initializer_list<BenchObject> kinds, int count = 2000)
{
    job.PutNumberOfFloors_(3);
    job.CacScale(800, 1200, 20);
    TTakeoffElementData& elements = job.GetElementData();
    TTakeJoistData& joists = job.GetJoistData();
    // Used as a divisor below, so kinds must not be empty when count is above 0.
    const int kindCount = static_cast<int>(kinds.size());
    for (int i = 0; i < count; ++i) {
        // Floors and kinds both follow i. If the number of kinds is a multiple of 3, each place in
        // the list always falls on the same floor: with three kinds, the first is only ever added
        // to floor 1.
        const int f = 1 + i % 3;
        // The steps 37 and 53 scatter the objects: i = 1000 gives x = 37000 % 20000 = 17000 and y
        // = 53000 % 15000 = 8000. As 37 shares no factor with 20000, x repeats only after 20000
        // objects.
        const int x = (i * 37) % 20000, y = (i * 53) % 15000;
        switch (kinds.begin()[i % kindCount]) {
        case BenchObject::ExternalWall:
            job.AddExternalData(QPoint(x, y), QPoint(x + 4000, y), f, QStringLiteral("Brick veneer"), QString(),
                                QString(), QString(), QStringLiteral("R"), false);
            break;
        case BenchObject::InternalWall:
            job.AddInternalData(QPoint(x, y), QPoint(x, y + 2400), f, QStringLiteral("Frame"), QString(), QString(),
                                QString(), QStringLiteral("L"));
            break;
        case BenchObject::Post:
            job.AddPostsData(QPoint(x, y), QStringLiteral("P%1").arg(i), -1, f, QStringLiteral("90x90 F7"),
                             QStringLiteral("galvanised stirrup"), 90, 90);
            break;
        case BenchObject::ConstructionLine:
            job.GetConstructData().AddConstructData(QPoint(x, y), QPoint(x + 3000, y), job.LastMark, f, &job);
            break;
        case BenchObject::Leader:
            job.GetTextData().AddNewLeader(QPoint(x, y), QPoint(x + 500, y + 500), f, KXFont());
            // Names no leader, so it has to follow directly on the call that adds one.
            job.GetTextData().PutLeaderText(QStringLiteral("Check bearing under post"));
            break;
        case BenchObject::Service:
            // A service is given as "x y" texts, one for each point. For i = 1 they are "37 53",
            // "2037 53" and "2037 1553", a run with one right-angled bend.
            job.AddNewServiceData(QStringList{QStringLiteral("%1 %2").arg(x).arg(y),
                                              QStringLiteral("%1 %2").arg(x + 2000).arg(y),
                                              QStringLiteral("%1 %2").arg(x + 2000).arg(y + 1500)},
                                  f);
            job.PutServiceServiceWidth(100);
            break;
        case BenchObject::FloorBeam:
        case BenchObject::Lintel: {
            // Both kinds share this branch and differ only in the list that receives the element.
            const bool beam = kinds.begin()[i % kindCount] == BenchObject::FloorBeam;
            TElementList& list = beam ? *elements.GetFloorBeamstartPtr(f) : *elements.GetLintelsstartPtr(f);
            PElementData e = elements.AddElementPtr(list, nullptr, -1, job.LastMark, true, f);
            e->Mark = QStringLiteral("B%1").arg(i);
            // The entered and the actual points are set alike, so the member lies exactly where it
            // was entered.
            e->EnteredStartPoint = e->StartActualCo_ord = QPoint(x, y);
            e->EnteredEndPoint = e->EndActualCo_ord = QPoint(x + 3600, y);
            e->Material = QStringLiteral("Radiata Pine");
            e->Grade = QStringLiteral("F5");
            e->Depth = QStringLiteral("190");
            e->Width = QStringLiteral("45");
            e->MemberOK = true;
            break;
        }
        case BenchObject::JoistArea: {
            PJoistData area = joists.AddJoistData(f, -1, job.LastMark, nullptr, nullptr);
            area->Mark = QStringLiteral("J%1").arg(i);
            area->Material = QStringLiteral("Radiata Pine");
            area->Grade = QStringLiteral("F5");
            area->Depth = QStringLiteral("190");
            area->Width = QStringLiteral("45");
            break;
        }
        case BenchObject::JoistAreaWithJoists: {
            const QString X0 = QString::number(x), X1 = QString::number(x + 4000);
            const QString Y0 = QString::number(y), Y1 = QString::number(y + 9000);
            // Each line holds a number, the start, the end and a closing 0. The four run from
            // corner to corner of a 4000 by 9000 rectangle, and the fourth ends where the first
            // began.
            const QStringList lines{"1 " + X0 + ' ' + Y0 + ' ' + X1 + ' ' + Y0 + " 0",
                                    "2 " + X1 + ' ' + Y0 + ' ' + X1 + ' ' + Y1 + " 0",
                                    "3 " + X1 + ' ' + Y1 + ' ' + X0 + ' ' + Y1 + " 0",
                                    "4 " + X0 + ' ' + Y1 + ' ' + X0 + ' ' + Y0 + " 0"};
            joists.AddJoistArea(f, &lines, job.LastMark, nullptr, false, nullptr);
            // Fetches the area that the call above has made, so nothing that selects or adds
            // another area may come between them.
            PJoistData area = joists.GetJoistDataPtr();
            area->Mark = QStringLiteral("J%1").arg(i);
            area->Depth = QStringLiteral("240");
            area->Width = QStringLiteral("45");
            for (int j = 0; j < 20; ++j) {
                PJoistPointData p = TTakeJoistData::AddJoistPointData(false, false, false, 1, *area);
                p->JoistNumber = j + 1;
                p->StartActualPoint = p->StartActualDisplayPoint = QPoint(x + 225 + 450 * j, y);
                p->EndActualPoint = p->EndActualDisplayPoint = QPoint(x + 225 + 450 * j, y + 9000);
            }
            break;
        }
        case BenchObject::SheetingArea:
            // The list is built from LastMark as it stands before the call, so the sheeting refers
            // to the latest mark already given out.
            job.GetTakeoffSheetingData().AddSheetingArea(QStringList{QString::number(job.LastMark)}, job.LastMark, f);
            break;
        }
    }
}

// A three-floor job with 2,000 each of walls, construction lines, posts,
// services and leader texts spread over its floors, as the job-file bench
// saves and loads it. Walls alternate external and internal; the external
// walls of a floor run as one chain of rooms 4 m wide, so their skins meet
// at shared corners.
inline void fillThreeFloorJob(TTakeoffData& job)
{
    job.PutNumberOfFloors_(3);
    job.CacScale(800, 1200, 20);
    for (int i = 0; i < 2000; ++i) {
        const int f = 1 + i % 3;
        const int x = (i * 37) % 20000, y = (i * 53) % 15000;
        job.GetConstructData().AddConstructData(QPoint(x, y), QPoint(x + 3000, y), job.LastMark, f, &job);
        job.AddPostsData(QPoint(x, y), QStringLiteral("P%1").arg(i), -1, f, QStringLiteral("90x90 F7"),
                         QStringLiteral("galvanised stirrup"), 90, 90);
        job.AddNewServiceData(QStringList{QStringLiteral("%1 %2").arg(x).arg(y),
                                          QStringLiteral("%1 %2").arg(x + 2000).arg(y),
                                          QStringLiteral("%1 %2").arg(x + 2000).arg(y + 1500)},
                              f);
        // Sets the width of the service just added, as PutLeaderText below does with the text of
        // the new leader.
        job.PutServiceServiceWidth(100);
        job.GetTextData().AddNewLeader(QPoint(x, y), QPoint(x + 500, y + 500), f, KXFont());
        job.GetTextData().PutLeaderText(QStringLiteral("Check bearing under post"));
        // Each floor gets every third i, so dividing by 3 numbers the steps within a floor. k / 2
        // counts widths of 4000 and k % 2 picks the direction: i = 6 gives k = 2 and a wall from
        // (4000, 0) to (4000, 3000), and i = 10 gives k = 3 and one from (4000, 0) to (8000, 0).
        const int k = i / 3;   // the wall's place on its floor
        if (i % 2 == 0)
            job.AddExternalData(QPoint(4000 * (k / 2), 0), QPoint(4000 * (k / 2 + k % 2), 3000 * (1 - k % 2)), f,
                                QStringLiteral("Brick veneer"), QString(), QString(), QString(), QStringLiteral("R"),
                                false);
        else
            job.AddInternalData(QPoint(x, y), QPoint(x, y + 2400), f, QStringLiteral("Frame"), QString(), QString(),
                                QString(), QStringLiteral("L"));
    }
}
