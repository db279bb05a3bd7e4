/*
 * Builds a two-floor job in memory, with a few files in the layout floor's folder, and runs the
 * schedule builder over it. The constructor lays out the joists, adds the members, saves the
 * hand-added items to disk and then fills the output context. That context keeps plain pointers to
 * the fixture's own settings, system and client data, so it is good only while the fixture lives.
 * schedule() hands the context and the job to the builder and returns its list.
 */
#pragma once

// A two-floor job holding every kind of scheduled member and every kind of
// item added by hand, for the schedule, order and printout tests.
//
// Floor 1: joist area J1 (laid out, 4000 x 3000, with end blocking of
// 2700 mm), floor beam B10, lintel L1 (its design failed), internal bearer
// B1 of three design spans, sheeting area 1 over J1 (12 sheets set by hand),
// an item to be supplied, an additional timber item T1, one without a
// label, a steel-beam packing item and a flooring item.
// Floor 2: floor beam B2, post P1, the bearer B3 along a sub-floor boundary
// (one span) and the IG lintels L5, L5 and L6.

#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "model/takeoff/TVantreeAdditionalData.h"
#include "model/takeoff/TakeoffSheetingDataClass.h"
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"
#include "takeoff/tests/JoistLayoutFixture.h"

namespace ScheduleJobFixture {

inline const QString JobName = QStringLiteral("SCHEDULE JOB");

// The job reference points into floor, and system is built from floor's folder, so floor has to
// stay the first member: members are initialised in the order they are declared. A copy would
// still refer to the first object's job and data, so hand the fixture on by reference.
struct ScheduleJob {
    LayoutFloor floor{Rectangle};
    TTakeoffData& job = floor.job;
    TLumoraSystemData system{floor.folder.path() + QLatin1Char('/'), nullptr};
    TTakeoffSystemdata settings;
    TLumoraClientdata client;
    TakeoffOutputContext context;

    ScheduleJob()
    {
        for (const char* name : {"Sheeting Material Data.DTA", "CONNECT DATA.SYS", "Nail and Screw Data.DTA"})
            floor.folder.write(QString::fromLatin1(name), shipped(QString::fromLatin1(name)));
        job.PutNumberOfFloors_(2);
        floor.layout();
        // Set after layout() so that the run cannot replace the 2700.
        floor.area->BlockingLength = 2700;

        addElement(floorBeams(1), 1, QStringLiteral("B10"), QPoint(0, 1000), QPoint(4000, 1000), true);
        addElement(floorBeams(2), 2, QStringLiteral("B2"), QPoint(0, 2000), QPoint(3600, 2000), true);
        PElementData lintel = addElement(lintels(1), 1, QStringLiteral("L1"), QPoint(0, 500), QPoint(1800, 500), false);
        lintel->DesignBeam = true;

        TInternalBearerRecord bearer = TSubFloorDataClass::newInternalBearer();
        // Raising LastMark and using the new value keeps this mark apart from those taken later
        // from the same counter.
        bearer.SearchMark = ++job.LastMark;
        bearer.Mark = QStringLiteral("B1");
        bearer.Material = QStringLiteral("Radiata Pine");
        bearer.Grade_ = QStringLiteral("MGP10");
        bearer.Depth = QStringLiteral("190");
        bearer.Width = QStringLiteral("45");
        bearer.NumberOf = 2;
        bearer.ActualPierSpacing = 1800;
        bearer.Notes = QStringLiteral("Own bearer note");
        // The first two entries are equal and the third differs, so repeated and single spans are
        // both present.
        bearer.DesignSpanStr = QStringList{QStringLiteral("1800 1800"), QStringLiteral("1800 1800"),
                                           QStringLiteral("1800 900")};
        job.GetSubFloorData().floorLists(1)->StartInternalBearerRecord.push_back(bearer);

        TSubExternalBoundary boundary = TSubFloorDataClass::newExternalBoundary();
        boundary.SearchMark = ++job.LastMark;
        boundary.Mark = QStringLiteral("B3");
        boundary.PlaceBearerAlongBoundary = true;
        boundary.Material = QStringLiteral("Radiata Pine");
        boundary.Grade_ = QStringLiteral("MGP10");
        boundary.Depth = QStringLiteral("190");
        boundary.Width = QStringLiteral("45");
        boundary.NumberOf = 1;
        boundary.ActualPierSpacing = 1500;
        boundary.DesignSpanStr1 = QStringList{QStringLiteral("1500 1500")};
        job.GetSubFloorData().floorLists(2)->StartExternalBoundary.push_back(boundary);
        // L6 stands between the two L5 lintels, so code that compared neighbours alone would not
        // bring the equal marks together. The second character picks the length: 2450 for L5, 3000
        // for L6.
        for (const char* mark : {"L5", "L6", "L5"}) {
            TIGBeamData ig;
            ig.Mark = QString::fromLatin1(mark);
            ig.BeamStart = QPoint(0, 0);
            ig.BeamEnd = QPoint(mark[1] == '5' ? 2450 : 3000, 0);
            job.GetSubFloorData().floorLists(2)->StartIGBeamData.push_back(ig);
        }

        TTakeoffSheetingData& sheeting = job.GetTakeoffSheetingData();
        PSheetingData sheets = sheeting.AddSheetingDataPtr(1, -1, job.LastMark);
        // The area's mark is kept as text with a blank behind it: a mark of 12 is stored as 12 and
        // one space.
        sheets->JoistAreaMarks = QString::number(floor.area->SearchMark) + QLatin1Char(' ');
        sheets->SheetingMaterial = QStringLiteral("Particleboard 19mm");
        sheets->ManualSetNumberOfSheets = true;
        sheets->ManualNumberOfSheets = 12;
        settings.PutDefaultSheetingCode(QStringLiteral("S"));

        job.AddPostsData(QPoint(100, 100), QStringLiteral("P1"), -1, 2, QStringLiteral("90x90 F7"), QString(), 90,
                         90);

        TVantreeAdditionalData items;
        items.AddPointer(QStringLiteral("Joist hanger nails"), QString(), QStringLiteral("NAIL1"), 3, 1, 4.5, 0.0,
                         false, true);
        items.AddPointer(QStringLiteral("Hidden item"), QString(), QString(), 1, 1, 1.0, 0.0, false, false);
        items.AddAdditionalTimberItems(QStringLiteral("Radiata Pine"), QStringLiteral("MGP10"), 90, 45, 4, 1, 3.6,
                                       QStringLiteral("T1"), false, false, true, false, 0, QString(),
                                       QStringLiteral("Trimmers"), Stock_Length, ct_Others);
        items.AddAdditionalTimberItems(QStringLiteral("Radiata Pine"), QStringLiteral("MGP10"), 90, 45, 2, 1, 2.4,
                                       QString(), false, false, true, false, 0, QString(),
                                       QStringLiteral("No label"), Stock_Length, ct_Others);
        items.AddSteelBeamPackingTimberItems(QStringLiteral("Packers 90x45"), QString(), QString(), 6, 1, 2.0, 1.2,
                                             false, true);
        items.AddFlooringItems(QStringLiteral("Flooring adhesive"), QString(), QString(), 2, 1, 15.0, 0.0, false,
                               true);
        // The items object is gone when the constructor ends, so the saved file is what carries
        // these entries on. The system data is given the same folder and job name as the file;
        // change one and the other has to follow.
        items.Save(floor.folder.path() + QLatin1Char('/'), JobName);
        system.PutLastFileName(floor.folder.path() + QLatin1Char('/'), JobName);

        context.SystemPath = context.DataBaseSystemPath = context.OrigionalDataBaseSystemPath = floor.folder.path();
        // Addresses, not copies: a test can alter settings, system or client after construction
        // and the context refers to the altered data.
        context.LumoraSystemData = &system;
        context.LumoraClientData = &client;
        context.TakeoffSystemData = &settings;
        context.ShowPostByOthers = true;
    }

    TElementList& floorBeams(int f) { return *job.GetElementData().GetFloorBeamstartPtr(f); }
    TElementList& lintels(int f) { return *job.GetElementData().GetLintelsstartPtr(f); }

    // Adds a designed member of one 190x45 piece. The floor f is passed separately from the list
    // and is not checked against it, so both have to mean the same floor. With ok false the member
    // stands as designed but failed, as L1 does.
    PElementData addElement(TElementList& list, int f, const QString& mark, QPoint start, QPoint end, bool ok)
    {
        PElementData e = job.GetElementData().AddElementPtr(list, nullptr, -1, job.LastMark, true, f);
        e->Mark = mark;
        e->EnteredStartPoint = e->StartActualCo_ord = start;
        e->EnteredEndPoint = e->EndActualCo_ord = end;
        e->Material = QStringLiteral("Radiata Pine");
        e->Grade = QStringLiteral("MGP10");
        e->Depth = QStringLiteral("190");
        e->Width = QStringLiteral("45");
        e->NumberOf_ = 1;
        e->DesignBeam = true;
        e->MemberOK = ok;
        return e;
    }

    // Calls the builder anew each time with the job as it then stands, so a test can change the
    // job first. The caller's flag is passed straight through.
    QList<TSchedulePointer> schedule(bool& HasPenetrations)
    {
        return TakeOffScheduleUnit::SetScheduleList(context, {}, job, HasPenetrations, true);
    }
};

} // namespace ScheduleJobFixture
