// Edits of the plan as a whole: the extents, deleting a line or a
// floor-sheet area, mirroring and rotating a floor, and moving an object to
// another creation number.

#include "model/takeoff/TTakeoffData.h"
#include "core/controls/newkelvrawerr.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

// Starting value for the edges of an empty box: the minimums begin at plus this value and the
// maximums at minus it, so the first point added replaces all four. Adding (500, -20) first gives
// minX = maxX = 500 and minY = maxY = -20. This holds for coordinates that stay below it in size.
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

// Takes every text entry of the list as a point into the box. An empty list leaves the box as it
// was.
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
    // The moved point is written back as text under the same index, so the list keeps its length
    // and order and other code can go on reading it with GetPointfromList.
    for (int i = 0; i < points.size(); ++i) {
        QPoint p;
        TakeoffUtilities::GetPointfromList(points, i, p);
        points[i] = TakeoffUtilities::PointToString(move(p));
    }
}

// The points the job root keeps itself (posts, toilets, services, dimension
// lines and girder trusses of one floor), each moved in place.
template <typename Move>
void moveRootPoints(TStartData& floor, Move move)
{
    // Every stored point goes through move exactly once. Visiting one twice would mirror it back
    // to where it began or turn it by double the angle, so a new point field must be added here
    // once and not also in a caller.
    for (TPosts& p : floor.StartPosts)
        p.ActualCo_ord = move(p.ActualCo_ord);
    for (TToilet& t : floor.StartToilets)
        t.ActualCo_ord = move(t.ActualCo_ord);
    for (TServiceData& s : floor.StartServiceData)
        movePointList(s.ActualCo_ord_CL, move);
    // Both ends, the text position and the point list of a dimension line are held separately, so
    // all four have to move together or the line and its text would part.
    for (TDimensionLine& d : floor.StartDimensionLine) {
        d.StartActual = move(d.StartActual);
        d.EndActual = move(d.EndActual);
        d.TextLineActual = move(d.TextLineActual);
        movePointList(d.PointsActual, move);
    }
    for (TGirderTrussData& g : floor.startGirderTrussData) {
        g.ActualStartPoint = move(g.ActualStartPoint);
        g.ActualEndPoint = move(g.ActualEndPoint);
    }
}

} // namespace

// Measures the objects of one floor, or of the whole job when FloorNo is 0, and replaces the
// stored extents. There is one set of extents and not one per floor, so a call with a single floor
// number leaves them describing that floor alone.
void TTakeoffData::RecalcExtents_(int FloorNo, bool IncludeText)
{
    Box box;
    Box text;
    // With three floors, FloorNo 0 walks 1 to 3 and FloorNo 2 walks 2 to 2. Floors count from 1,
    // which is what leaves 0 free to mean the whole job. The loop ends at the first floor number
    // that is not valid.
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
        // Only the position of the text line counts for a dimension line; its two measured ends
        // are not added.
        for (const TDimensionLine& d : floor.StartDimensionLine)
            box.add(d.TextLineActual);
        // The leaders are walked with a cursor kept inside TextData, so this call moves that
        // cursor. SetLeaderToStart already stands on the first leader when it returns true, hence
        // the do-while.
        if (IncludeText && TextData.SetLeaderToStart(f)) {
            do {
                box.add(TextData.GetLeaderStartPoint());
                box.add(TextData.GetLeaderEndPoint());
                // The leader's own points widen the plan box, while its text rectangle goes to the
                // separate text box. The rectangle is in screen coordinates and must be converted
                // first. Since add takes minimum and maximum per axis, it does not matter which
                // converted corner ends up lower.
                const TRect r = TextData.GetLeaderTextBoundingScreenRect();
                text.add(ConverttoActual(QPoint(r.Left, r.Top), true, false));
                text.add(ConverttoActual(QPoint(r.Right, r.Bottom), true, false));
            } while (TextData.SetNextLeader());
        }
    }
    // Without IncludeText, or with no leaders, the text box is still empty and settled turns all
    // four text extents into 0. Earlier text extents are therefore not kept by a call that leaves
    // the text out.
    TextMinX = Box::settled(text.minX);
    TextMinY = Box::settled(text.minY);
    TextMaxX = Box::settled(text.maxX);
    TextMaxY = Box::settled(text.maxY);
    OffSetFromTextX = 0;
    OffSetFromTextY = 0;
    // The arguments run maximum X, maximum Y, minimum X, minimum Y. All four are plain integers,
    // so a swapped pair would compile without complaint.
    PutExtentXY_(Box::settled(box.maxX), Box::settled(box.maxY), Box::settled(box.minX), Box::settled(box.minY));
}

// Removes a floor-sheet area and its schedule entry. The entry is looked for by the second
// argument with 0 as the first, because entries of sheet areas carry search mark 0. It is removed
// even when no area was found, and the result reports on the area only. A negative mark leaves the
// schedule alone.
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
    // The mirror line lies halfway between the stored extents, on Y when mirroring about the X
    // axis and on X otherwise. The sum is done in 64 bits because high minus low can exceed an int
    // when the two have opposite signs. With low 1000 and high 5001 the half of 4001 is cut to
    // 2000, giving a line at 3000.
    const std::int64_t low = AboutXXAxis ? MinY : MinX;
    const std::int64_t high = AboutXXAxis ? ExtentY : ExtentX;
    const int line = int(low + (high - low) / 2);
    const auto mirror = [&](const QPoint& p) {
        QPoint r;
        TakeoffUtilities::MirrorCurrentPoint(p, line, AboutXXAxis, r);
        return r;
    };

    // The line was worked out once before anything moves and is handed to every container below,
    // so walls, elements, text and sheets are all reflected about the same place and stay in step
    // with the points moved here.
    moveRootPoints(StartData[CurrFloor], mirror);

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
    // The plan turns about the corner of its lowest stored X and Y and not about its middle. The
    // point is copied before the first move, and every container receives this same copy.
    const QPoint centre(MinX, MinY);
    // RotatePoint changes its argument in place, so the point is taken by value and the turned
    // copy returned, which gives the same calling form as the mirror lambda that moveRootPoints
    // also accepts.
    const auto rotate = [&](QPoint p) {
        KelvraCompMath::RotatePoint(p, centre, RotateAngle);
        return p;
    };

    TStartData& floor = StartData[CurrFloor];
    moveRootPoints(floor, rotate);
    for (TDimensionLine& d : floor.StartDimensionLine) {
        // The else matters: with two separate tests a horizontal line would be made vertical by
        // the first and turned straight back by the second. Lines of another alignment keep it.
        if (d.Alignment == THorizontial)
            d.Alignment = TVertical;
        else if (d.Alignment == TVertical)
            d.Alignment = THorizontial;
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

namespace {

// Removes the record of that search mark from a list; its end points go to
// the two points when the record has any.
template <typename List, typename Ends>
bool takeOut(List& list, int LineMark, QPoint& StartP, QPoint& EndP, Ends ends)
{
    // Only the first record with the mark is removed. When none matches, the list and both points
    // stay untouched, so the caller can go on to the next list.
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.SearchMark == LineMark; });
    if (it == list.end())
        return false;
    // The points must be read before the erase, since the iterator and its record are gone
    // afterwards. The callback exists because the record types name their points differently, and
    // for some kinds none are taken.
    ends(*it, StartP, EndP);
    list.erase(it);
    return true;
}

void removeDesignMark(const QString& Mark, const QString& FPath, const QString& FName)
{
    if (!Mark.isEmpty())
        TakeoffUtilities::VanrRemoveMark(Mark, FPath, FName);
}

} // namespace

// Refuses or asks first, then deletes, then repairs what depended on the line. The result is false
// for an invalid floor, a blocked line, a declined question or a mark that no list holds.
// ChangeExtents and ServiceDeleted are only ever set to true here, so the caller must clear them
// before the call.
bool TTakeoffData::DeleteLine(int LineMark, int CurrFloor, const QString& FPath, const QString& FName,
                              bool CheckForSupport, bool CheckIfFormsPartOfJoistBoundary, bool& ChangeExtents,
                              const QString& SystemPath, const QString& DataBaseSystemPath,
                              const QString& OrigionalDataBaseSystemPath, TLumoraClientdata* LumoraClientdata,
                              TLumoraSystemData* LumoraSystemData, bool& ServiceDeleted)
{
    if (!validFloor(CurrFloor))
        return false;

    if (CheckIfFormsPartOfJoistBoundary) {
        // The mark itself decides which check applies: a joist area is held by floor sheets lying
        // over it, any other line by the joist areas it bounds. A non-empty text names what blocks
        // the deletion, and nothing has been changed yet when the method returns.
        const bool joistArea = JoistData.SetJoistData(LineMark, CurrFloor);
        const QString marks = joistArea ? TakeoffSheetingData.ElementPartOfSheetingSupport(LineMark, CurrFloor)
                                        : JoistData.ElementPartOfJoistBoundary(LineMark, CurrFloor);
        if (!marks.isEmpty()) {
            if (joistArea) {
                newkelvrawerr::KELVRAShowMessage(QStringLiteral("The joists you are trying to delete has floor "
                                                                "sheets over them.\nDelete these floor sheets first."));
            } else {
                const QString kind = GetFloorPlan(CurrFloor) ? QStringLiteral("joist") : QStringLiteral("roof");
                newkelvrawerr::KELVRAShowMessage(
                    QStringLiteral("The element you are trying to delete forms part of a ") + kind +
                    QStringLiteral(" boundaries for ") + marks + QStringLiteral(".\nDelete ") + kind +
                    QLatin1Char(' ') + marks + QStringLiteral(" first."));
            }
            return false;
        }
    }

    QString supported;
    QString supportedMarks;
    // The first text is the list of marks worked on by markSupportedMembers, the second the one
    // shown to the user. With CheckForSupport off, neither the search nor the question takes
    // place.
    if (CheckForSupport && LineSupportsaStructuralelement(LineMark, CurrFloor, supported, supportedMarks)) {
        const QString question = QStringLiteral("The element you are deleting was found to support other elements.\n"
                                                "Deleting this element will require you to re-calculate the "
                                                "following marks ;\n") +
                                 supportedMarks +
                                 QStringLiteral("\nDo you wish to continue with deleting this element?");
        if (newkelvrawerr::KELVRAMessageDlg(question, mtWarning, mbYes | mbNo, 0) != mrYes)
            return false;
        markSupportedMembers(supported, CurrFloor, FPath, FName, DataBaseSystemPath, OrigionalDataBaseSystemPath,
                             SystemPath, LumoraClientdata, LumoraSystemData);
    }

    QPoint StartP(0, 0);
    QPoint EndP(0, 0);
    QString DeleteMark;
    bool deleted = false;
    const auto noEnds = [](const auto&, QPoint&, QPoint&) {};
    TStartData& floor = StartData[CurrFloor];
    TStartSubFloorData* sub = SubFloorData.floorLists(CurrFloor);
    // The containers are tried in turn and the short-circuit stops at the first one that held the
    // mark, so one call deletes from one container. Walls and construction lines give no design
    // mark, so nothing is removed from the design file for them.
    if (TakeoffWallData.DeleteWallLine(LineMark, CurrFloor, StartP, EndP)
        || ConstructData.DeleteConstructLine(LineMark, CurrFloor, StartP, EndP)) {
        deleted = true;
    } else if (JoistData.DeleteJoistArea(LineMark, CurrFloor, DeleteMark, nullptr, false)
               || ElementData.DeleteElementLine(LineMark, CurrFloor, DeleteMark, this, StartP, EndP, CheckForSupport)) {
        deleted = true;
        removeDesignMark(DeleteMark, FPath, FName);
    } else if (sub) {
        // the bearer's and the boundary's points count in the extents: take
        // them before the record goes
        for (const TInternalBearerRecord& b : sub->StartInternalBearerRecord)
            if (b.SearchMark == LineMark) {
                StartP = b.StartPointCenter;
                EndP = b.EndPointCenter;
            }
        // The bearers are tried first, and the external boundaries only when no bearer had this
        // mark.
        if (!SubFloorData.DeleteInternalBearerRecord(LineMark, CurrFloor, DeleteMark)) {
            for (const TSubExternalBoundary& b : sub->StartExternalBoundary)
                if (b.SearchMark == LineMark) {
                    StartP = b.StartPlotPoint;
                    EndP = b.EndPlotPoint;
                }
            deleted = SubFloorData.DeleteExternalBoundary(LineMark, CurrFloor, DeleteMark);
        } else {
            deleted = true;
        }
        if (deleted)
            removeDesignMark(DeleteMark, FPath, FName);
    }
    // From here on each attempt runs only while nothing has been deleted, so a later list is never
    // touched after an earlier one has given up its record.
    if (!deleted)
        deleted = DeleteGirderTrussData(LineMark, CurrFloor);
    if (!deleted)
        deleted = takeOut(floor.StartPosts, LineMark, StartP, EndP, [&](const TPosts& p, QPoint& s, QPoint& e) {
            // A post is a single point, so it stands for both ends in the edge test below. Its
            // design mark is read here because the record is erased right after.
            s = e = p.ActualCo_ord;
            removeDesignMark(p.Mark, FPath, FName);
        });
    if (!deleted)
        deleted = takeOut(floor.StartToilets, LineMark, StartP, EndP,
                          [](const TToilet& t, QPoint& s, QPoint& e) { s = e = t.ActualCo_ord; });
    if (!deleted) {
        deleted = takeOut(floor.StartServiceData, LineMark, StartP, EndP, noEnds);
        if (deleted)
            ServiceDeleted = true;
    }
    if (!deleted)
        deleted = takeOut(floor.StartDimensionLine, LineMark, StartP, EndP, noEnds);
    if (!deleted)
        return false;
    resetCursors();

    // Removing a point can shrink the extents only if it lay on one of the four edges. With MinX
    // 0, a wall from (0, 2000) to (0, 4000) touches the left edge and triggers the recalculation;
    // the same wall at X 3000, well inside, does not.
    const auto onEdge = [this](const QPoint& p) {
        return p.x() == MinX || p.x() == ExtentX || p.y() == MinY || p.y() == ExtentY;
    };
    if (onEdge(StartP) || onEdge(EndP)) {
        // All floors are measured again, because another floor may still reach the same edge. This
        // must follow the deletion, or the removed line would be counted once more.
        RecalcExtents_(0, true);
        ChangeExtents = true;
    }
    // Only the deleted member's own entries go: entries of no search mark
    // (brackets, hardware) belong to no line.
    if (LineMark != 0)
        StartMemberSchedule.removeIf([LineMark](const TSchedulePointer& e) { return e.SearchMark == LineMark; });
    return true;
}

// Flags each member named in Supported as no longer OK and rebuilds its schedule entry where there
// is one. Supported holds search marks separated by blanks. Without an outputs object the members
// are still flagged, but no entry is rebuilt.
void TTakeoffData::markSupportedMembers(const QString& Supported, int CurrFloor, const QString& FPath,
                                        const QString& FName, const QString& DataBaseSystemPath,
                                        const QString& OrigionalDataBaseSystemPath, const QString& SystemPath,
                                        TLumoraClientdata* LumoraClientdata, TLumoraSystemData* LumoraSystemData)
{
    TakeoffOutputs* outputs = takeoffOutputs();
    TakeoffOutputContext context = TakeoffOutputContext::forEdit(
        ElementMct, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, LumoraClientdata, LumoraSystemData);
    // Finds the first schedule entry of a mark, or null when the member has not been scheduled. It
    // is asked again for every member, so no pointer into the list is kept while entries are being
    // rebuilt.
    const auto entry = [this](int mark) -> TSchedulePointer* {
        for (TSchedulePointer& e : StartMemberSchedule)
            if (e.SearchMark == mark)
                return &e;
        return nullptr;
    };

    const QStringList words = Supported.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        const qint64 value = KelvraCompString::Str_to_Int(word);
        // The sign is dropped and only the number counts, so "-12" and "12" name the same member.
        // The work is done in 64 bits because the lowest int has no positive counterpart; it is
        // capped to the highest int instead.
        const int mark = int(std::min<qint64>(value < 0 ? -value : value, std::numeric_limits<int>::max()));
        // A mark does not tell which kind of member it belongs to, so floor beams, lintels and
        // then joist areas are all searched for it.
        for (const bool floorBeam : {true, false}) {
            TElementList* list = floorBeam ? ElementData.GetFloorBeamstartPtr(CurrFloor)
                                           : ElementData.GetLintelsstartPtr(CurrFloor);
            if (!list)
                continue;
            for (TElemenData& e : *list) {
                if (e.SearchMark != mark)
                    continue;
                e.MemberOK = false;
                TSchedulePointer* record = entry(mark);
                if (outputs && record) {
                    // cost profiles are looked up only when an entry is to be rebuilt
                    context.CostProfile = LumoraSystemData
                                              ? context.timberCostProfile(LumoraSystemData->GetLastFilePath(),
                                                                          LumoraSystemData->GetLastFileName())
                                              : QString();
                    if (floorBeam)
                        outputs->SetFloorBeamMemberSchedulePtr(context, *record, *this, CurrFloor, mark);
                    else
                        outputs->SetLintelMemberSchedulePtr(context, *record, *this, CurrFloor, mark);
                }
            }
        }
        if (TJoistAreaList* areas = JoistData.GetJoistAreaList(CurrFloor))
            for (TJoistData& a : *areas) {
                if (a.SearchMark != mark)
                    continue;
                a.MemberOK = false;
                TSchedulePointer* record = entry(mark);
                if (outputs && record) {
                    context.CostProfile = context.timberCostProfile(FPath, FName);
                    // The context is shared by all members of the loop, so this switch is set for
                    // the joist entry only and cleared afterwards; otherwise it would still be on
                    // for beams and lintels that follow.
                    context.SpecifyIBeamHoles = PenetrationFound;
                    outputs->SetFloorJoistMemberSchedulePtr(context, *record, *this, CurrFloor, mark);
                    context.SpecifyIBeamHoles = false;
                }
            }
    }
}

namespace {

// The renumbering rule: marks below NewLineMark stay, CurrentLineMark
// becomes NewLineMark, every other mark rises by one.
struct CreationNumberRule {
    qint32 Current;
    qint32 New;
    // With Current 9 and New 4, mark 3 stays, 4 becomes 5, 8 becomes 9, 9 becomes 4 and 10 becomes
    // 11. Different marks stay different. The highest int must not be passed in as a mark that
    // rises, which the caller checks beforehand.
    qint32 operator()(qint32 m) const
    {
        if (m < New)
            return m;
        return m == Current ? New : m + 1;
    }
};

// Every search mark of one floor that the job root renumbers itself (not
// the references to them); the walls, construction lines, floor beams,
// lintels and joist areas renumber their own.
template <typename Visit>
void eachOwnMark(TTakeoffData& job, TStartData& floor, int f, Visit visit)
{
    // The marks are handed over by reference, so the same walk serves both to read the highest
    // mark and to rewrite them. A record type added to the root needs a line here, or its marks
    // would keep their old numbers and could collide with raised ones.
    for (TPosts& p : floor.StartPosts)
        visit(p.SearchMark);
    for (TToilet& t : floor.StartToilets)
        visit(t.SearchMark);
    for (TServiceData& s : floor.StartServiceData)
        visit(s.SearchMark);
    for (TDimensionLine& d : floor.StartDimensionLine)
        visit(d.SearchMark);
    for (TGirderTrussData& g : floor.startGirderTrussData)
        visit(g.SearchMark);
    if (TStartSubFloorData* sub = job.GetSubFloorData().floorLists(f)) {
        for (TSubExternalBoundary& b : sub->StartExternalBoundary)
            visit(b.SearchMark);
        for (TInternalBearerRecord& b : sub->StartInternalBearerRecord)
            visit(b.SearchMark);
    }
    TTakeoffSheetingData& sheets = job.GetTakeoffSheetingData();
    // The sheet areas are reached through the cursor of the sheeting data, so this walk leaves
    // that cursor moved.
    for (bool a = sheets.SetSheetingAreaToStart(f); a; a = sheets.SetNextSheetingArea())
        visit(sheets.GetSheetingData()->SearchMark);
}

// A mark text of blank-separated numbers with each number (its sign kept)
// taken through the moves.
QString movedMarkText(const QString& text, const QHash<qint32, qint32>& moved)
{
    // Empty pieces are kept so that runs of blanks survive the join. With 7 moved to 8, the text
    // "12  -7" becomes "12  -8".
    QStringList words = text.split(QLatin1Char(' '));
    bool changed = false;
    for (QString& w : words) {
        if (w.isEmpty())
            continue;
        const int value = KelvraCompString::Str_to_Int(w);
        // The lookup goes by the number without its sign, and the sign is put back when writing.
        // The lowest int is left as it is, because negating it would overflow.
        const qint32 mark = value < 0 && value != std::numeric_limits<int>::min() ? -value : value;
        const auto it = moved.constFind(mark);
        if (it == moved.constEnd())
            continue;
        w = QString::number(value < 0 ? -*it : *it);
        changed = true;
    }
    return changed ? words.join(QLatin1Char(' ')) : text;
}

void moveMark(qint32& mark, const QHash<qint32, qint32>& moved)
{
    // A mark without a move is its own default and stays. The lookup is done once and not followed
    // on: with 4 to 5 and 5 to 6 in the table, a reference to 4 becomes 5 and not 6.
    mark = moved.value(mark, mark);
}

} // namespace

// Works in three passes: check that no mark would overflow, renumber the objects while collecting
// every move, then carry the references over. The references have to wait for the complete table,
// since they are translated from old numbers to new ones.
void TTakeoffData::ChangeCreationNumber(int CurrentLineMark, int NewLineMark)
{
    const CreationNumberRule rule{CurrentLineMark, NewLineMark};

    // the marks that rise must have room to
    qint32 highest = std::numeric_limits<qint32>::min();
    for (int f = 1; f <= NumberOfFloors; ++f) {
        eachOwnMark(*this, StartData[f], f, [&](qint32& m) { highest = std::max(highest, m); });
        highest = TakeoffWallData.GetLastSearchMark(highest, f);
        highest = ConstructData.GetLastSearchMark(highest, f);
        highest = ElementData.GetLastElementMark(highest, f);
        highest = JoistData.GetLastJoistMark(highest, f);
    }
    // A mark at the highest int cannot rise by one, so the whole change is dropped before anything
    // is written. If that mark is the one being moved it goes down to NewLineMark instead, and the
    // change may proceed.
    if (highest == std::numeric_limits<qint32>::max() && highest >= NewLineMark && highest != CurrentLineMark)
        return;

    QHash<qint32, qint32> moved;
    qint32 raised = LastMark;
    // Indexed by floor number, so entry 0 stays unused and one more than the number of floors is
    // needed.
    QList<QStringList> floorPairs(NumberOfFloors + 1);
    for (int f = 1; f <= NumberOfFloors; ++f) {
        QStringList& pairs = floorPairs[f];
        eachOwnMark(*this, StartData[f], f, [&](qint32& m) {
            if (m < NewLineMark)
                return;
            const qint32 to = rule(m);
            // Each pair is text of the form "old new", such as "7 8", and has to be noted before
            // the mark is overwritten. The containers below add to the same list, which is then
            // read back word by word.
            pairs.append(KelvraCompString::Int_to_Str(m) + QLatin1Char(' ') + KelvraCompString::Int_to_Str(to));
            m = to;
        });
        TakeoffWallData.ChangeWallCreationNumber(CurrentLineMark, NewLineMark, f, pairs);
        ConstructData.ChangeConstructCreationNumber(CurrentLineMark, NewLineMark, f, pairs);
        ElementData.ChangeElementCreationNumber(CurrentLineMark, NewLineMark, f, pairs);
        JoistData.ChangeJoistCreationNumber(CurrentLineMark, NewLineMark, f, pairs);
        for (const QString& pair : std::as_const(pairs)) {
            const qint32 from = KelvraCompString::Str_to_Int(KelvraCompString::ExtractWords(1, 1, pair));
            const qint32 to = KelvraCompString::Str_to_Int(KelvraCompString::ExtractWords(2, 1, pair));
            // A pair of equal numbers is no move and stays out of the table, but its number still
            // counts towards the last mark.
            if (from != to)
                moved.insert(from, to);
            raised = std::max(raised, to);
        }
    }
    if (moved.isEmpty())
        return;

    // the references follow
    for (int f = 1; f <= NumberOfFloors; ++f) {
        // These two get the pairs of their own floor. The translations after them use the table of
        // all floors, so they also follow a mark whose object lies on another floor.
        JoistData.CheckJoistBoundariesforNewSearchNumber(f, floorPairs.at(f));
        ElementData.CheckElementSupportsForNewSearchNumber(f, floorPairs.at(f));
        if (TJoistAreaList* areas = JoistData.GetJoistAreaList(f))
            for (TJoistData& a : *areas)
                for (TJoistPointData& p : a.StartJoistPointData)
                    p.SupportingMemberSearchMarks = movedMarkText(p.SupportingMemberSearchMarks, moved);
        for (TElementList* list : {ElementData.GetFloorBeamstartPtr(f), ElementData.GetLintelsstartPtr(f)})
            if (list)
                for (TElemenData& e : *list)
                    e.SupportingMemberSearchMarks = movedMarkText(e.SupportingMemberSearchMarks, moved);
        if (TStartSubFloorData* sub = SubFloorData.floorLists(f))
            for (TInternalBearerRecord& b : sub->StartInternalBearerRecord) {
                moveMark(b.StartBearMark, moved);
                moveMark(b.EndBearMark, moved);
            }
        for (bool a = TakeoffSheetingData.SetSheetingAreaToStart(f); a; a = TakeoffSheetingData.SetNextSheetingArea()) {
            TSheetingData* area = TakeoffSheetingData.GetSheetingData();
            area->JoistAreaMarks = movedMarkText(area->JoistAreaMarks, moved);
            for (TBoundaryConditions& c : area->BoundaryConditions)
                moveMark(c.ElementSearchMark, moved);
            for (TSheetingSupportList& s : area->StartSheetingSupportList)
                moveMark(s.ElementSearchMark, moved);
        }
    }
    // a schedule entry of search mark 0 belongs to no object
    for (TSchedulePointer& e : StartMemberSchedule) {
        // An entry is carried over by its search mark or, when that is 0, by its floor sheeting
        // mark, but not by both. The marks of sheet areas are in the same table because
        // eachOwnMark renumbers them too.
        if (e.SearchMark != 0)
            moveMark(e.SearchMark, moved);
        else if (e.FloorSheetingSearchMark != 0)
            moveMark(e.FloorSheetingSearchMark, moved);
    }
    // The last mark never falls here: it starts from its old value and takes the highest number
    // given out. With LastMark 10 and mark 9 moved to 4, mark 10 becomes 11 and so does LastMark.
    LastMark = raised;
}
