#pragma once

#include "takeoff/dialogs/EndSupportRules.h"
#include "takeoff/dialogs/tests/ParallelSupportJobFixture.h"

#include "model/takeoff/TSubFloorDataClass.h"
#include "model/takeoff/TTakeoffElementData.h"

// The parallel support job (a single-skin "FR" wall along y = 0, a cavity
// "BV" wall along y = 4000 and a joist area between them, joists 600 c/c)
// with a floor beam and an internal bearer, and reference data of two
// blocking timbers ("Vesk Rim" first) and cut-to-length blocking for
// Radiata Pine MGP10 240x45 at 450 and 600 c/c in Victoria.
struct EndSupportJob {
    ParallelSupportJob p;
    int beam = 0;
    int bearer = 0;

    EndSupportJob()
    {
        p.j.folder.write(QStringLiteral("ZODURUDIV.IVA"),
                         "[Blocking Timber]\nVesk Rim=\nLVL Block=\n"
                         "[Apply Cut To Length Blocking]\nRadiata PineMGP10VIC=1\n"
                         "[Apply Cut To Length BlockingRadiata PineMGP10VIC]\n240x45=450 600\n");
        p.j.session.ClientData.PutState(VIC);
        TTakeoffElementData& elements = job().GetElementData();
        beam = elements.AddElementPtr(*elements.GetFloorBeamstartPtr(1), nullptr, -1, job().LastMark, true, 1)
                   ->SearchMark;
        int mark = 0;
        job().GetSubFloorData().AddInternalBearerRecord(QPoint(0, 1000), QPoint(4000, 1000), job().LastMark, mark, 1);
        bearer = mark;
    }
    TTakeoffData& job() { return p.j.job; }
    TTakeJoistData& joists() { return p.joists(); }
    QString path() const { return p.j.folder.path(); }
    EndSupportInputs inputs(int Member, int Bearing)
    {
        EndSupportInputs in;
        in.MemberMark = Member;
        in.BearingMark = Bearing;
        in.MemberDepth = 240;
        in.MemberWidth = 45;
        in.SystemPath = in.DataBasePath = in.SharedDataBasePath = path();
        in.TimberListName = QStringLiteral("Standard");
        in.LastFilePath = p.j.jobFolder();
        in.LastFileName = QStringLiteral("House");
        in.Timber = QStringLiteral("Radiata Pine");
        in.Grade = QStringLiteral("MGP10");
        in.Size = QStringLiteral("240x45");
        in.JoistSpacing = 600;
        in.Job = &job();
        in.Client = &p.j.session.ClientData;
        in.MaximumBearingLength = 200;
        return in;
    }
    EndSupportInputs joistInputs() { return inputs(p.area, p.singleSkin); }
    // the area's first boundary at the single-skin wall
    TTakeJoistData& boundary()
    {
        joists().SetJoistData(p.area, 1);
        joists().SetJoistBoundaryToStart();
        joists().SetJoistBoundary(p.singleSkin);
        return joists();
    }
    TElemenData& beamRecord()
    {
        job().GetElementData().SetFloorBeam(beam, 1);
        return *job().GetElementData().GetFloorBeamPtr();
    }
    TInternalBearerRecord& bearerRecord()
    {
        job().GetSubFloorData().SetInternalBearerRecord(bearer, 1);
        return *job().GetSubFloorData().GetInternalBearerRecordPtr();
    }
    // a doubled joist of the area ending at the single-skin wall
    void addDoubledJoist()
    {
        joists().SetJoistData(p.area, 1);
        TJoistPointData* joist = TTakeJoistData::AddJoistPointData(false, false, false, 2,
                                                                   *joists().GetJoistDataPtr());
        joist->JoistNumber = 3;
        joist->EndBearMark = p.singleSkin;
    }
};
