// Edits of the plan as a whole: the extents, deleting a floor-sheet area,
// mirroring and rotating a floor.

#include "model/takeoff/TTakeoffData.h"
#include "core/maths/KelvraCompMath.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int BoxStart = 99999999;

struct Box {
    int minX = BoxStart, minY = BoxStart;
    int maxX = -BoxStart, maxY = -BoxStart;
    void add(const QPoint& p)
    {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    // An edge nothing reached is 0.
    static int settled(int v) { return v == BoxStart || v == -BoxStart ? 0 : v; }
};

void addPointList(Box& box, const QStringList& points)
{
    for (int i = 0; i < points.size(); ++i) {
        QPoint p;
        TakeoffUtilities::GetPointfromList(points, i, p);
        box.add(p);
    }
}

// Every point entry of the list, moved in place.
template <typename Move>
void movePointList(QStringList& points, Move move)
{
    for (int i = 0; i < points.size(); ++i) {
        QPoint p;
        TakeoffUtilities::GetPointfromList(points, i, p);
        points[i] = TakeoffUtilities::PointToString(move(p));
    }
}

} // namespace

void TTakeoffData::RecalcExtents_(int FloorNo, bool IncludeText)
{
    Box box;
    Box text;
    const int first = FloorNo == 0 ? 1 : FloorNo;
    const int last = FloorNo == 0 ? NumberOfFloors : FloorNo;
    for (int f = first; f <= last && validFloor(f); ++f) {
        if (const TStartSubFloorData* sub = SubFloorData.floorLists(f)) {
            for (const auto& b : sub->StartExternalBoundary) {
                box.add(b.StartPlotPoint);
                box.add(b.EndPlotPoint);
            }
            for (const auto& b : sub->StartInternalBearerRecord) {
                box.add(b.StartPointCenter);
                box.add(b.EndPointCenter);
            }
        }
        for (const QList<TWallData>* walls :
             {&TakeoffWallData.GetStartExternalWall(f), &TakeoffWallData.GetStartInternalWall(f)})
            for (const TWallData& w : *walls) {
                box.add(w.StartActualCo_ord);
                box.add(w.EndActualCo_ord);
            }
        if (const QList<TConstructData>* lines = ConstructData.lines(f))
            for (const TConstructData& c : *lines) {
                box.add(c.StartActualCo_ord);
                box.add(c.EndActualCo_ord);
            }
        for (TElementList* list : {ElementData.GetFloorBeamstartPtr(f), ElementData.GetLintelsstartPtr(f)})
            if (list)
                for (const TElemenData& e : *list) {
                    box.add(e.StartActualCo_ord);
                    box.add(e.EndActualCo_ord);
                }
        const TStartData& floor = StartData[f];
        for (const TPosts& p : floor.StartPosts)
            box.add(p.ActualCo_ord);
        for (const TToilet& t : floor.StartToilets)
            box.add(t.ActualCo_ord);
        for (const TServiceData& s : floor.StartServiceData)
            addPointList(box, s.ActualCo_ord_CL);
        for (const TDimensionLine& d : floor.StartDimensionLine)
            box.add(d.TextLineActual);
        if (IncludeText && TextData.SetLeaderToStart(f)) {
            do {
                box.add(TextData.GetLeaderStartPoint());
                box.add(TextData.GetLeaderEndPoint());
                const TRect r = TextData.GetLeaderTextBoundingScreenRect();
                text.add(ConverttoActual(QPoint(r.Left, r.Top), true, false));
                text.add(ConverttoActual(QPoint(r.Right, r.Bottom), true, false));
            } while (TextData.SetNextLeader());
        }
    }
    TextMinX = Box::settled(text.minX);
    TextMinY = Box::settled(text.minY);
    TextMaxX = Box::settled(text.maxX);
    TextMaxY = Box::settled(text.maxY);
    OffSetFromTextX = 0;
    OffSetFromTextY = 0;
    PutExtentXY_(Box::settled(box.maxX), Box::settled(box.maxY), Box::settled(box.minX), Box::settled(box.minY));
}

bool TTakeoffData::DeleteFloorSheetArea(int CurrentFloor, int SMark)
{
    const bool deleted = TakeoffSheetingData.DisposeSheetingData_(CurrentFloor, SMark);
    if (SMark >= 0)
        DeleteMemberSchedulePointer(0, SMark);
    return deleted;
}

void TTakeoffData::MirrorImage(MaterialCodeTypeSet mct, int CurrFloor, int ClientDataOverrideMaximumStockLength,
                               bool AboutXXAxis, bool ClientDataUseMaximumStockLengths, const QString& SystemPath,
                               const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath)
{
    if (!validFloor(CurrFloor))
        return;
    const std::int64_t low = AboutXXAxis ? MinY : MinX;
    const std::int64_t high = AboutXXAxis ? ExtentY : ExtentX;
    const int line = int(low + (high - low) / 2);
    const auto mirror = [&](const QPoint& p) {
        QPoint r;
        TakeoffUtilities::MirrorCurrentPoint(p, line, AboutXXAxis, r);
        return r;
    };

    TStartData& floor = StartData[CurrFloor];
    for (TPosts& p : floor.StartPosts)
        p.ActualCo_ord = mirror(p.ActualCo_ord);
    for (TToilet& t : floor.StartToilets)
        t.ActualCo_ord = mirror(t.ActualCo_ord);
    for (TServiceData& s : floor.StartServiceData)
        movePointList(s.ActualCo_ord_CL, mirror);
    for (TDimensionLine& d : floor.StartDimensionLine) {
        d.StartActual = mirror(d.StartActual);
        d.EndActual = mirror(d.EndActual);
        d.TextLineActual = mirror(d.TextLineActual);
        movePointList(d.PointsActual, mirror);
    }
    for (TGirderTrussData& g : floor.startGirderTrussData) {
        g.ActualStartPoint = mirror(g.ActualStartPoint);
        g.ActualEndPoint = mirror(g.ActualEndPoint);
    }

    TakeoffWallData.MirrorWallImage(CurrFloor, line, AboutXXAxis, SystemPath, DataBaseSystemPath,
                                    OrigionalDataBaseSystemPath, this);
    ElementData.MirrorElementImage(mct, CurrFloor, line, AboutXXAxis, SystemPath, this);
    ConstructData.MirrorConstructImage(CurrFloor, line, AboutXXAxis);
    TextData.MirrorImage(CurrFloor, line, AboutXXAxis);
    SubFloorData.MirrorSubFloorImage(mct, CurrFloor, line, ClientDataOverrideMaximumStockLength, AboutXXAxis,
                                     ClientDataUseMaximumStockLengths, SystemPath, DataBaseSystemPath,
                                     OrigionalDataBaseSystemPath, this);
    JoistData.MirrorJoistsImage(CurrFloor, line, AboutXXAxis);
    TakeoffSheetingData.MirrorFloorSheets(CurrFloor, line, AboutXXAxis);
}

void TTakeoffData::RotateImage(MaterialCodeTypeSet mct, int CurrFloor, int RotateAngle,
                               int ClientDataOverrideMaximumStockLength, bool ClientDataUseMaximumStockLengths,
                               const QString& SystemPath, const QString& DataBaseSystemPath,
                               const QString& OrigionalDataBaseSystemPath)
{
    if (!validFloor(CurrFloor))
        return;
    const QPoint centre(MinX, MinY);
    const auto rotate = [&](QPoint p) {
        KelvraCompMath::RotatePoint(p, centre, RotateAngle);
        return p;
    };

    TStartData& floor = StartData[CurrFloor];
    for (TPosts& p : floor.StartPosts)
        p.ActualCo_ord = rotate(p.ActualCo_ord);
    for (TToilet& t : floor.StartToilets)
        t.ActualCo_ord = rotate(t.ActualCo_ord);
    for (TServiceData& s : floor.StartServiceData)
        movePointList(s.ActualCo_ord_CL, rotate);
    for (TDimensionLine& d : floor.StartDimensionLine) {
        d.StartActual = rotate(d.StartActual);
        d.EndActual = rotate(d.EndActual);
        d.TextLineActual = rotate(d.TextLineActual);
        movePointList(d.PointsActual, rotate);
        if (d.Alignment == THorizontial)
            d.Alignment = TVertical;
        else if (d.Alignment == TVertical)
            d.Alignment = THorizontial;
    }
    for (TGirderTrussData& g : floor.startGirderTrussData) {
        g.ActualStartPoint = rotate(g.ActualStartPoint);
        g.ActualEndPoint = rotate(g.ActualEndPoint);
    }

    TakeoffWallData.RotateImage(CurrFloor, RotateAngle, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath,
                                this, centre);
    ConstructData.RotateImage(CurrFloor, RotateAngle, centre);
    ElementData.RotateImage(mct, CurrFloor, RotateAngle, SystemPath, this, centre);
    TextData.RotateImage(CurrFloor, RotateAngle, centre);
    JoistData.RotateImage(CurrFloor, RotateAngle, centre);
    SubFloorData.RotateImage(mct, CurrFloor, RotateAngle, ClientDataOverrideMaximumStockLength,
                             ClientDataUseMaximumStockLengths, SystemPath, DataBaseSystemPath,
                             OrigionalDataBaseSystemPath, this, centre);
    TakeoffSheetingData.RotateFloorSheets(CurrFloor, RotateAngle, centre);
}
