/*
 * Keeps, floor by floor, the lists of a sub-floor plan: boundary segments, internal bearers, piers
 * and beams. Methods reach a floor through floorLists(), which gives null for a floor that does
 * not exist, and the Set methods walk a list with one shared cursor per kind that must be dropped
 * before its record or list goes. Adding, ordering, mirroring and rotating change the drawn points
 * first and then hand the floor to layoutWholeFloor(), which derives the rest. Search marks come
 * from the caller's LastMark counter, except those of piers. Two static initialisers plug this
 * code into the wall data and the bracket schedule.
 */
#include "model/takeoff/TSubFloorDataClass.h"

#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffWallData.h"
#include "model/takeoff/TakeoffBracketEnds.h"
#include "model/takeoff/TakeoffSupportFamilies.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using KelvraCompString::Int_to_Str;

int SubFloorServices::FindClosestElementToPoint(const TTakeoffData* PTOD, int CurrFloor, int SearchMark,
                                                const QPoint& P1, const QPoint& P2, double Angle, bool IgnoreGreater,
                                                bool IgnoreConstructionLines, bool) const
{
    return PTOD ? TakeoffUtilities::FindClosestElementToPoint(*PTOD, CurrFloor, SearchMark, P1, P2, Angle,
                                                              IgnoreGreater, IgnoreConstructionLines)
                : -1;
}

// The result says whether a line with some length was found, not just whether the call was made.
// Without takeoff data Start and End keep what the caller had in them.
bool SubFloorServices::GetLineMarkExternalActual(const TTakeoffData* PTOD, int LineMark, int CurrFloor,
                                                 QPoint& Start, QPoint& End) const
{
    if (!PTOD)
        return false;
    // Both points start equal, so if the lookup leaves them alone they compare equal below and the
    // result is false.
    Start = End = QPoint(0, 0);
    PTOD->GetLineMarkExternalActual(LineMark, CurrFloor, Start, End);
    return Start != End;
}


namespace {

// Copied external walls become boundary segments of a sub-floor plan.
[[maybe_unused]] const bool wallHooksInstalled = [] {
    // Runs during static initialisation, before any caller can ask for a hook. The wall data thus
    // reaches the sub-floor data through function pointers.
    WallSubFloorHooks& hooks = wallSubFloorHooks();
    hooks.AddSubExternalData = [](MaterialCodeTypeSet mct, const QPoint& StartP, const QPoint& EndP, int& LastMark,
                                  int& NewMark, int CurrFloor, int ClientDataOverrideMaximumStockLength,
                                  bool ClientDataUseMaximumStockLengths, const QString& WallType,
                                  const QString& SystemPath, const QString& DataBaseSystemPath,
                                  const QString& OrigionalDataBaseSystemPath, TTakeoffData* PTOD) {
        // Set to -1 first because AddSubExternalData returns whether the outline closed, not
        // whether a segment was added. NewMark is written there once the segment exists, so it is
        // what tells success.
        NewMark = -1;
        if (PTOD)
            PTOD->GetSubFloorData().AddSubExternalData(mct, StartP, EndP, LastMark, NewMark, CurrFloor,
                                                       ClientDataOverrideMaximumStockLength,
                                                       ClientDataUseMaximumStockLengths, WallType, SystemPath,
                                                       DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD, true,
                                                       nullptr);
        return NewMark >= 0;
    };
    hooks.PlaceSubExternalIntoOrder = [](MaterialCodeTypeSet mct, int CurrFloor,
                                         int ClientDataOverrideMaximumStockLength,
                                         bool ClientDataUseMaximumStockLengths, const QString& SystemPath,
                                         const QString& DataBaseSystemPath,
                                         const QString& OrigionalDataBaseSystemPath, TTakeoffData* PTOD) {
        if (PTOD)
            PTOD->GetSubFloorData().PlaceSubExternalIntoOrder(mct, CurrFloor, ClientDataOverrideMaximumStockLength,
                                                             ClientDataUseMaximumStockLengths, SystemPath,
                                                             DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD);
    };
    return true;
}();

// One fallback object for all instances. Being a function-local static, it is built on first use
// and outlives the pointers kept to it.
const SubFloorServices& defaultServices()
{
    static const SubFloorServices none;
    return none;
}

} // namespace

// Starting from a last count of 0 builds fresh lists for the indexes 0 and 1, so floor 1 has a
// place from the start.
TSubFloorDataClass::TSubFloorDataClass() : Services(&defaultServices())
{
    SetArraySizes(0, 1);
}

// The object is not owned: it has to live as long as it is set here. Null brings the default back,
// so Services always has something to point at.
void TSubFloorDataClass::setServices(const SubFloorServices* services)
{
    Services = services ? services : &defaultServices();
}

// Needed whenever the lists themselves may move or go, since each cursor holds a list pointer and
// an iterator into it.
void TSubFloorDataClass::resetCursors()
{
    ExternalBoundary = {};
    InternalBearerRecord = {};
    PierData = {};
    IGBeamData = {};
}

// Lists are indexed by floor number, so one more entry than floors is kept: 3 floors give 4
// entries, 0 to 3. A negative count is taken as 0 and leaves the one entry.
void TSubFloorDataClass::SetArraySizes(int LastNumberOfFloors, int NumberOfFloors)
{
    resetCursors();
    const std::size_t size = static_cast<std::size_t>(std::max(NumberOfFloors, 0)) + 1;
    // A last count of 0 or less means a new job, so lists of every floor are thrown away, not just
    // the added ones.
    if (LastNumberOfFloors <= 0) {
        StartSubFloorData.clear();
        StartSubFloorData.resize(size);
        return;
    }
    // floors above the last count start empty; lower ones keep their lists
    const std::size_t keep = std::min<std::size_t>(static_cast<std::size_t>(LastNumberOfFloors) + 1, size);
    StartSubFloorData.resize(size);
    // Going from 2 floors to 4, keep is 3 and floors 3 and 4 are emptied; going from 4 to 2, keep
    // equals size and the loop does nothing. It matters where the vector already held more floors
    // than LastNumberOfFloors says, as their old records would stay otherwise.
    for (std::size_t f = keep; f < size; ++f)
        StartSubFloorData[f] = TStartSubFloorData();
}

// The one gate to a floor's lists. Callers test for null in place of checking the floor number
// themselves.
const TStartSubFloorData* TSubFloorDataClass::floorLists(int CurrFloor) const
{
    return validFloor(CurrFloor) ? &StartSubFloorData[static_cast<std::size_t>(CurrFloor)] : nullptr;
}

TStartSubFloorData* TSubFloorDataClass::floorLists(int CurrFloor)
{
    return validFloor(CurrFloor) ? &StartSubFloorData[static_cast<std::size_t>(CurrFloor)] : nullptr;
}

// Common to the four kinds of list; the member pointer picks which list of the floor to walk. The
// cursor is emptied first, so a floor that does not exist leaves no old position behind. An empty
// list gives false as well.
template <typename List>
bool TSubFloorDataClass::toStart(List TStartSubFloorData::*kind, Cursor<List>& cursor, int floor)
{
    cursor = Cursor<List>();
    TStartSubFloorData* lists = floorLists(floor);
    if (!lists)
        return false;
    cursor.list = &(lists->*kind);
    cursor.it = cursor.list->begin();
    return cursor.record() != nullptr;
}

template <typename List>
bool TSubFloorDataClass::toNext(Cursor<List>& cursor)
{
    // The test comes before the step because moving an iterator on from the end is undefined. A
    // cursor that has run out therefore stays where it is and keeps giving false.
    if (!cursor.record())
        return false;
    ++cursor.it;
    return cursor.record() != nullptr;
}

bool TSubFloorDataClass::SetSubExternalBoundaryToStart(int CurrFloor)
{
    return toStart(&TStartSubFloorData::StartExternalBoundary, ExternalBoundary, CurrFloor);
}

bool TSubFloorDataClass::SetNextSubExternalBoundary()
{
    return toNext(ExternalBoundary);
}

// Walks from the start of the floor and stops with the cursor on the first match, ready for the
// record to be read or replaced. A miss empties the cursor, so a caller that ignores the result
// does not change the wrong segment.
bool TSubFloorDataClass::SetSubExternalBoundary(int LineMark, int CurrFloor)
{
    for (bool on = SetSubExternalBoundaryToStart(CurrFloor); on; on = SetNextSubExternalBoundary())
        if (ExternalBoundary.it->SearchMark == LineMark)
            return true;
    ExternalBoundary = {};
    return false;
}

bool TSubFloorDataClass::SetSubExternalBoundarySearchMark(int SearchMark, int CurrFloor)
{
    return SetSubExternalBoundary(SearchMark, CurrFloor);
}

// Compares the text mark, not the numeric search mark. An empty text matches the first segment
// that has no mark yet.
bool TSubFloorDataClass::SetSubExternalBoundaryMark(const QString& SearchMark, int CurrFloor)
{
    for (bool on = SetSubExternalBoundaryToStart(CurrFloor); on; on = SetNextSubExternalBoundary())
        if (ExternalBoundary.it->Mark == SearchMark)
            return true;
    ExternalBoundary = {};
    return false;
}

// Replaces the whole record, its SearchMark and points included, so S should start out as a copy
// of the record under the cursor. Without one nothing happens.
void TSubFloorDataClass::PutSubExternalBoundaryRecord(const TSubExternalBoundary& S)
{
    if (PSubExternalBoundary p = GetSubExternalBoundaryPtr())
        *p = S;
}

bool TSubFloorDataClass::SetInternalBearerRecordToStart(int CurrFloor)
{
    return toStart(&TStartSubFloorData::StartInternalBearerRecord, InternalBearerRecord, CurrFloor);
}

bool TSubFloorDataClass::SetNextInternalBearerRecord()
{
    return toNext(InternalBearerRecord);
}

// Bearers have a cursor of their own, so this search leaves the boundary cursor where it was. As
// there, a miss empties it.
bool TSubFloorDataClass::SetInternalBearerRecord(int LineMark, int CurrFloor)
{
    for (bool on = SetInternalBearerRecordToStart(CurrFloor); on; on = SetNextInternalBearerRecord())
        if (InternalBearerRecord.it->SearchMark == LineMark)
            return true;
    InternalBearerRecord = {};
    return false;
}

bool TSubFloorDataClass::SetInternalBearerRecordSearchMark(int SearchMark, int CurrFloor)
{
    return SetInternalBearerRecord(SearchMark, CurrFloor);
}

// Text marks are compared exactly, letter case included, and the first bearer in list order wins.
bool TSubFloorDataClass::SetInternalBearerRecordMark(const QString& SearchMark, int CurrFloor)
{
    for (bool on = SetInternalBearerRecordToStart(CurrFloor); on; on = SetNextInternalBearerRecord())
        if (InternalBearerRecord.it->Mark == SearchMark)
            return true;
    InternalBearerRecord = {};
    return false;
}

void TSubFloorDataClass::PutInternalBearerRecord(const TInternalBearerRecord& S)
{
    if (PInternalBearerRecord p = GetInternalBearerRecordPtr())
        *p = S;
}

bool TSubFloorDataClass::SetPierDataToStart(int CurrFloor)
{
    return toStart(&TStartSubFloorData::StartPierData, PierData, CurrFloor);
}

bool TSubFloorDataClass::SetNextPierData()
{
    return toNext(PierData);
}

// Pier marks are numbered per floor by addPier, so the same number can exist on two floors and
// CurrFloor decides which one is meant.
bool TSubFloorDataClass::SetPierData(int SMArk, int CurrFloor)
{
    for (bool on = SetPierDataToStart(CurrFloor); on; on = SetNextPierData())
        if (PierData.it->PierSearchMark == SMArk)
            return true;
    PierData = {};
    return false;
}

// Beams are walked from start to end by the two methods here; they have no search by mark.
bool TSubFloorDataClass::SetIGBeamDataToStart(int CurrFloor)
{
    return toStart(&TStartSubFloorData::StartIGBeamData, IGBeamData, CurrFloor);
}

bool TSubFloorDataClass::SetNextIGBeamData()
{
    return toNext(IGBeamData);
}

// The values a segment has before anything is known about it. AddSubExternalData may replace the
// pier spacing with the client's default, and a copy takes over that of its source.
TSubExternalBoundary TSubFloorDataClass::newExternalBoundary()
{
    TSubExternalBoundary s;
    s.EquallySpacePiers = true;
    s.MaxPierSpacing = 1800;
    s.MemberOK = true;
    return s;
}

// The treatment class is set here, whereas a boundary segment gets its own in AddSubExternalData.
TInternalBearerRecord TSubFloorDataClass::newInternalBearer()
{
    TInternalBearerRecord b;
    b.MaxPierSpacing = 1800;
    b.MemberOK_ = true;
    b.TreatmentClass = 2;
    return b;
}

// A negative SearchMark asks for a new one: with LastMark at 7 the segment gets 8 and LastMark
// becomes 8. A mark that is given is used as it is and leaves LastMark alone. The floor is tested
// first, so a failed call uses up no number.
PSubExternalBoundary TSubFloorDataClass::appendExternal(int CurrFloor, int SearchMark, int& LastMark)
{
    TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return nullptr;
    TSubExternalBoundary s = newExternalBoundary();
    if (SearchMark < 0)
        SearchMark = ++LastMark;
    s.SearchMark = SearchMark;
    lists->StartExternalBoundary.push_back(std::move(s));
    return &lists->StartExternalBoundary.back();
}

// Draws on the same kind of counter as the segments. When callers pass one LastMark for both,
// boundary and bearer marks do not collide on a floor.
PInternalBearerRecord TSubFloorDataClass::appendInternal(int CurrFloor, int SearchMark, int& LastMark)
{
    TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return nullptr;
    TInternalBearerRecord b = newInternalBearer();
    if (SearchMark < 0)
        SearchMark = ++LastMark;
    b.SearchMark = SearchMark;
    lists->StartInternalBearerRecord.push_back(std::move(b));
    return &lists->StartInternalBearerRecord.back();
}

// Adding, ordering, mirroring and rotating all come through here, so they lay a floor out with the
// same fixed switches. A change to those arguments affects all four.
void TSubFloorDataClass::layoutWholeFloor(MaterialCodeTypeSet mct, int CurrFloor,
                                          int ClientDataOverrideMaximumStockLength,
                                          bool ClientDataUseMaximumStockLengths, const QString& SystemPath,
                                          const QString& DataBaseSystemPath,
                                          const QString& OrigionalDataBaseSystemPath, const TTakeoffData* PTOD)
{
    DetermineSubFloorLayOut(mct, CurrFloor, -1, ClientDataOverrideMaximumStockLength, true, true, true,
                            ClientDataUseMaximumStockLengths, SystemPath, DataBaseSystemPath,
                            OrigionalDataBaseSystemPath, PTOD, false);
}

// True means the new segment closes the outline, so false is the normal result for most segments
// as well as the result for a floor that does not exist. Test NewMark to learn whether something
// was added; it is left untouched when nothing was.
bool TSubFloorDataClass::AddSubExternalData(MaterialCodeTypeSet mct, const QPoint& StartP, const QPoint& EndP,
                                            int& LastMark, int& NewMark, int CurrFloor,
                                            int ClientDataOverrideMaximumStockLength,
                                            bool ClientDataUseMaximumStockLengths, const QString& CurrWallType,
                                            const QString& SystemPath, const QString& DataBaseSystemPath,
                                            const QString& OrigionalDataBaseSystemPath, TTakeoffData* PTOD,
                                            bool DefaultData, const TLumoraClientdata* LumoraClientData)
{
    PSubExternalBoundary s = appendExternal(CurrFloor, -1, LastMark);
    if (!s)
        return false;
    NewMark = s->SearchMark;
    s->ActualStartPoint = StartP;
    s->ActualEndPoint = EndP;
    // Without takeoff data there is no screen scale to convert with, and the screen points keep
    // their initial values.
    if (PTOD) {
        s->StartPointScreen = PTOD->ConverttoScreen(StartP, true);
        s->EndPointScreen = PTOD->ConverttoScreen(EndP, true);
    }
    s->WallType = CurrWallType;
    // Both the flag and the client data are needed. A copy passes false, as it takes these fields
    // from its source afterwards.
    if (DefaultData && LumoraClientData) {
        const TDefaultSubFloorData& d = LumoraClientData->ClientdataRecord.DefaultSubFloorData;
        s->ModelMark = d.DefaultExternalModel.toQString();
        s->MaxPierSpacing = d.DefaultExternalPierSpacing;
        s->UseIGPiers = d.DefaultExternalUseIGPier;
        s->IGWallBeam = d.DefaultExternalIGWallSystem;
        s->PlaceBearerAlongBoundary = d.DefaultExternalPlaceBearerAlongBoundary;
    }
    s->TreatmentClass = 2;
    // No null test is needed here, since appendExternal has already found this floor.
    const TSubExternalBoundaryList& list = floorLists(CurrFloor)->StartExternalBoundary;
    if (list.size() == 1) {
        // a lone first segment is not laid out: its faces lie along its drawn
        // line, as those of an open outline do, so that the extents and the
        // screen points taken from them are where it was drawn, not at 0,0
        s->StartPlotPoint = s->StartInt = s->StartControlPoint = s->StartCavity1 = s->StartCavity2 = StartP;
        s->EndPlotPoint = s->EndInt = s->EndControlPoint = s->EndCavity1 = s->EndCavity2 = EndP;
        return false;
    }
    // Worked out before the layout, from the points as drawn. With a first segment starting at 0,0
    // a new one ending at 0,0 gives true, while one ending at 0,1 leaves the outline open: the
    // match is exact.
    const bool closes = EndP == list.front().ActualStartPoint;
    layoutWholeFloor(mct, CurrFloor, ClientDataOverrideMaximumStockLength, ClientDataUseMaximumStockLengths,
                     SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD);
    return closes;
}

// Besides answering, this puts the cursor on the last segment of the floor. With no segments the
// answer is false and the cursor stays as it was. A single segment closes only if it ends where it
// starts.
bool TSubFloorDataClass::SubExternalBoundaryCloses(int CurrFloor)
{
    TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists || lists->StartExternalBoundary.empty())
        return false;
    TSubExternalBoundaryList& list = lists->StartExternalBoundary;
    ExternalBoundary.list = &list;
    ExternalBoundary.it = std::prev(list.end());
    return list.back().ActualEndPoint == list.front().ActualStartPoint;
}

// Sorts the segments into a chain in which each starts where the one before ends, turning segments
// round where needed. For 0,0 to 10,0, then 10,10 to 10,0, then 10,10 to 0,0, the second is turned
// to run from 10,0 to 10,10, the third then fits as it is, and the chain is back at 0,0, so the
// floor is laid out.
void TSubFloorDataClass::PlaceSubExternalIntoOrder(MaterialCodeTypeSet mct, int CurrFloor,
                                                   int ClientDataOverrideMaximumStockLength,
                                                   bool ClientDataUseMaximumStockLengths, const QString& SystemPath,
                                                   const QString& DataBaseSystemPath,
                                                   const QString& OrigionalDataBaseSystemPath, TTakeoffData* PTOD)
{
    TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists || lists->StartExternalBoundary.empty())
        return;
    // The neighbours of a segment change below, so a walk that is under way could not go on
    // sensibly from its old position.
    ExternalBoundary = {};
    TSubExternalBoundaryList& rest = lists->StartExternalBoundary;
    TSubExternalBoundaryList chain;
    // splice moves the nodes, their string lists with them
    chain.splice(chain.end(), rest, rest.begin());
    // Each pass moves one segment out of rest or ends the loop, so it stops after at most as many
    // passes as there are segments.
    for (;;) {
        const QPoint end = chain.back().ActualEndPoint;
        // Segments already running the right way are tried first; one is turned round only if no
        // start point fits.
        auto found = std::find_if(rest.begin(), rest.end(),
                                  [&](const TSubExternalBoundary& s) { return s.ActualStartPoint == end; });
        if (found == rest.end()) {
            found = std::find_if(rest.begin(), rest.end(),
                                 [&](const TSubExternalBoundary& s) { return s.ActualEndPoint == end; });
            if (found == rest.end())
                break;
            // Turning round swaps the two drawn points alone. The next pass then reads the chain's
            // new end from ActualEndPoint.
            std::swap(found->ActualStartPoint, found->ActualEndPoint);
        }
        chain.splice(chain.end(), rest, found);
    }
    // Has to be tested before the leftovers are put back: with segments that fit nowhere, the
    // floor is not one closed outline even if the chain itself returns to its start.
    const bool closed = rest.empty() && chain.back().ActualEndPoint == chain.front().ActualStartPoint;
    // Leftover segments go behind the chain in their old order, so none is lost.
    chain.splice(chain.end(), rest);
    rest.swap(chain);
    if (closed)
        layoutWholeFloor(mct, CurrFloor, ClientDataOverrideMaximumStockLength, ClientDataUseMaximumStockLengths,
                         SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD);
}

// Moves the cursor to the last segment and reports its mark even when the answer is false. On a
// floor without segments neither the cursor nor LastLineMark changes.
bool TSubFloorDataClass::SetSubExternalBoundaryLastInList(int LineMark, int CurrFloor, int& LastLineMark)
{
    TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists || lists->StartExternalBoundary.empty())
        return false;
    ExternalBoundary.list = &lists->StartExternalBoundary;
    ExternalBoundary.it = std::prev(lists->StartExternalBoundary.end());
    LastLineMark = ExternalBoundary.it->SearchMark;
    return LastLineMark == LineMark;
}

// Gives 0,0 for both points when the floor has no segments, which looks the same as an outline
// that really ends there. Check for segments first if the difference matters.
QPoint TSubFloorDataClass::GetSubExternalBoundaryLastPoint(int CurrFloor, QPoint& LastPointScreen) const
{
    const TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists || lists->StartExternalBoundary.empty()) {
        LastPointScreen = QPoint(0, 0);
        return QPoint(0, 0);
    }
    LastPointScreen = lists->StartExternalBoundary.back().EndPointScreen;
    return lists->StartExternalBoundary.back().ActualEndPoint;
}

// OffSet is added to the point, it is not the new position: 100,0 moved by 20,5 becomes 120,5. The
// adjoining segment that shares the point is not moved, and the floor is not laid out, so the
// derived points stay until the next layout.
void TSubFloorDataClass::SubExternalBoundaryModifyPoint(int CurrFloor, int LineMark, bool ModifyStartPoint,
                                                        const QPoint& OffSet)
{
    TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return;
    for (TSubExternalBoundary& s : lists->StartExternalBoundary)
        if (s.SearchMark == LineMark) {
            (ModifyStartPoint ? s.ActualStartPoint : s.ActualEndPoint) += OffSet;
            return;
        }
}

// Lists which segment ends meet at a plotted point. Where segment 3 ends and segment 4 starts the
// text is "3E 4S ", with a blank after each entry, the last included. The plotted points are
// compared, not the drawn ones.
QString TSubFloorDataClass::GetSubFloorPointLineMarks(int CurrFloor, const QPoint& Point) const
{
    QString result;
    const TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return result;
    for (const TSubExternalBoundary& s : lists->StartExternalBoundary) {
        if (s.StartPlotPoint == Point)
            result += Int_to_Str(s.SearchMark) + QStringLiteral("S ");
        if (s.EndPlotPoint == Point)
            result += Int_to_Str(s.SearchMark) + QStringLiteral("E ");
    }
    return result;
}

// Removes the segment from the list and hands back its mark, so the caller can deal with the
// design stored under it. The remaining segments are not laid out again. DeleteMark is written
// just when a segment was found.
bool TSubFloorDataClass::DeleteExternalBoundary(int LineMark, int CurrFloor, QString& DeleteMark)
{
    TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return false;
    TSubExternalBoundaryList& list = lists->StartExternalBoundary;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const TSubExternalBoundary& s) { return s.SearchMark == LineMark; });
    if (it == list.end())
        return false;
    // Must come before the erase, after which the cursor's iterator would dangle. Comparing
    // addresses leaves a cursor on another segment in place.
    if (ExternalBoundary.record() == &*it)
        ExternalBoundary = {};
    DeleteMark = it->Mark;
    list.erase(it);
    return true;
}

// The line as drawn is all that is stored; the left, right and centre points are not worked out
// here. Unlike adding a boundary segment, this starts no layout.
bool TSubFloorDataClass::AddInternalBearerRecord(const QPoint& StartP, const QPoint& EndP, int& LastMark,
                                                 int& LineMark, int CurrFloor)
{
    PInternalBearerRecord b = appendInternal(CurrFloor, -1, LastMark);
    if (!b)
        return false;
    b->StartControlPoint = StartP;
    b->EndControlPoint = EndP;
    LineMark = b->SearchMark;
    return true;
}

bool TSubFloorDataClass::DeleteInternalBearerRecord(int LineMark, int CurrFloor, QString& DeleteMark)
{
    TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return false;
    TInternalBearerList& list = lists->StartInternalBearerRecord;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const TInternalBearerRecord& b) { return b.SearchMark == LineMark; });
    if (it == list.end())
        return false;
    // Dropped before the erase for the same reason as with a boundary segment: the iterator dies
    // with its record.
    if (InternalBearerRecord.record() == &*it)
        InternalBearerRecord = {};
    DeleteMark = it->Mark;
    list.erase(it);
    return true;
}

// Appends without clearing, so marks of several floors can be gathered into one list. Boundary
// segments count just where a bearer lies along them, and marks are added even when empty.
void TSubFloorDataClass::GetAllMarks(QStringList& AllMarkList, int CurrFloor) const
{
    const TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return;
    for (const TSubExternalBoundary& s : lists->StartExternalBoundary)
        if (s.PlaceBearerAlongBoundary)
            AllMarkList.append(s.Mark);
    for (const TInternalBearerRecord& b : lists->StartInternalBearerRecord)
        AllMarkList.append(b.Mark);
}

// Boundary segments are searched before bearers, so a segment wins if both carry the mark. Floor
// is set on a hit and keeps its old value when the result is -1.
int TSubFloorDataClass::GetMarkSearchMark(const QString& MarkToFind, int CurrFloor, int& Floor) const
{
    const TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return -1;
    for (const TSubExternalBoundary& s : lists->StartExternalBoundary)
        if (s.Mark == MarkToFind) {
            Floor = CurrFloor;
            return s.SearchMark;
        }
    for (const TInternalBearerRecord& b : lists->StartInternalBearerRecord)
        if (b.Mark == MarkToFind) {
            Floor = CurrFloor;
            return b.SearchMark;
        }
    return -1;
}

// Answers whether a member of the floor has the mark and, if a list is given, gathers the marks
// met on the way. A boundary marked "B1" without a bearer is put in the list, yet asking for "B1"
// gives false.
bool TSubFloorDataClass::markInUse(const QString& Mark, int CurrFloor, QStringList* ExistingMarkList) const
{
    const TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return false;
    bool found = false;
    auto check = [&](const QString& mark, bool counts) {
        if (mark.isEmpty())
            return;
        if (ExistingMarkList)
            ExistingMarkList->append(mark);
        // The loops run to the end even after a hit, since the caller's list has to hold all the
        // marks; the earlier hit is carried along by the "found ||".
        found = found || (counts && mark == Mark);
    };
    // a boundary's mark names a member only where a bearer lies along it
    for (const TSubExternalBoundary& s : lists->StartExternalBoundary)
        check(s.Mark, s.PlaceBearerAlongBoundary);
    for (const TInternalBearerRecord& b : lists->StartInternalBearerRecord)
        check(b.Mark, true);
    return found;
}

// Copies the boundary into the general form for support lines, in list order. The result is a
// snapshot: later changes to the floor do not show in it, and changing it leaves the segments as
// they are.
QList<TSupportLines> TSubFloorDataClass::boundaryLines(int CurrFloor) const
{
    QList<TSupportLines> out;
    const TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return out;
    for (const TSubExternalBoundary& s : lists->StartExternalBoundary) {
        TSupportLines l;
        l.SearchMark = s.SearchMark;
        l.Start = s.StartPlotPoint;
        l.End = s.EndPlotPoint;
        l.IntStart = s.StartInt;
        l.IntEnd = s.EndInt;
        l.Cav1Start = s.StartCavity1;
        l.Cav1End = s.EndCavity1;
        l.Cav2Start = s.StartCavity2;
        l.Cav2End = s.EndCavity2;
        l.ControlStart = s.StartControlPoint;
        l.ControlEnd = s.EndControlPoint;
        l.ScreenStart = s.StartPointScreen;
        l.ScreenEnd = s.EndPointScreen;
        l.IntScreenStart = s.StartIntScreen;
        l.IntScreenEnd = s.EndIntScreen;
        l.Cav1ScreenStart = s.StartCavity1Screen;
        l.Cav1ScreenEnd = s.EndCavity1Screen;
        l.Cav2ScreenStart = s.StartCavity2Screen;
        l.Cav2ScreenEnd = s.EndCavity2Screen;
        l.ExtSkin = s.ExtSkin;
        l.Cavity = s.Cavity;
        l.IntSkin = s.IntSkin;
        l.Orientation = s.WallOrientation;
        l.PlaceBearerAlongBoundary = s.PlaceBearerAlongBoundary;
        l.Material = s.Material;
        l.Depth = s.Depth;
        l.Width = s.Width;
        l.Grade = s.Grade_;
        l.NumberOf = s.NumberOf;
        out.append(l);
    }
    return out;
}

// Fits bearers into the form used for walls: the left face becomes the outer line, the right face
// the inner line and the centre line the control line. The cavity and skin fields are not filled,
// as a bearer has none.
QList<TSupportLines> TSubFloorDataClass::bearerLines(int CurrFloor) const
{
    QList<TSupportLines> out;
    const TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return out;
    // Screen points are kept as lists of text. The start comes from the first entry of a start
    // list and the end from the last entry of an end list, so with 4 entries index 0 and index 3
    // are read.
    auto screenPoint = [](const QStringList& list, bool last) {
        QPoint p;
        TakeoffUtilities::GetPointfromList(list, last ? int(list.size()) - 1 : 0, p);
        return p;
    };
    for (const TInternalBearerRecord& b : lists->StartInternalBearerRecord) {
        TSupportLines l;
        l.SearchMark = b.SearchMark;
        l.Start = b.StartPointLeft;
        l.End = b.EndPointLeft;
        l.IntStart = b.StartPointRight;
        l.IntEnd = b.EndPointRight;
        l.ControlStart = b.StartPointCenter;
        l.ControlEnd = b.EndPointCenter;
        l.ScreenStart = screenPoint(b.BearerLeftStartScreenList, false);
        l.ScreenEnd = screenPoint(b.BearerLeftEndScreenList, true);
        l.IntScreenStart = screenPoint(b.BearerRightStartScreenList, false);
        l.IntScreenEnd = screenPoint(b.BearerRightEndScreenList, true);
        // Set outright, because an internal bearer is itself the timber, while a boundary segment
        // may be there without one.
        l.PlaceBearerAlongBoundary = true;
        l.Material = b.Material;
        l.Depth = b.Depth;
        l.Width = b.Width;
        l.Grade = b.Grade_;
        l.NumberOf = b.NumberOf;
        out.append(l);
    }
    return out;
}

// Keeps one pier per location. If "A" and then "B" are added at the same point, the one pier holds
// "A B" and both calls return its mark; the IGWallPier of the first call stays. Points must match
// exactly. The result is -1 for a floor that does not exist.
int TSubFloorDataClass::addPier(int CurrFloor, const QPoint& P, bool IGWallPier, const QString& Entry)
{
    TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return -1;
    // Starting at 0 makes 1 the first mark. With piers 1, 2 and 4 the next gets 5: gaps are not
    // filled, but once the highest pier is deleted its number is given out again.
    int largest = 0;
    for (TPierData& pier : lists->StartPierData) {
        if (pier.Location == P) {
            pier.SupportingReactionStr += u' ' + Entry;
            return pier.PierSearchMark;
        }
        // Reached for every pier when no location matches, so by the end of the loop it covers the
        // whole floor.
        largest = std::max(largest, pier.PierSearchMark);
    }
    TPierData pier;
    pier.Location = P;
    pier.IGWallPier = IGWallPier;
    pier.SupportingReactionStr = Entry;
    pier.PierSearchMark = largest + 1;
    lists->StartPierData.push_back(std::move(pier));
    return largest + 1;
}

bool TSubFloorDataClass::DisposePierDataNumber(int CurrFloor, int PierSearchMark)
{
    TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return false;
    TPierList& list = lists->StartPierData;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const TPierData& p) { return p.PierSearchMark == PierSearchMark; });
    if (it == list.end())
        return false;
    // A cursor on this pier is emptied while the record still exists; one on another pier keeps
    // its place.
    if (PierData.record() == &*it)
        PierData = {};
    list.erase(it);
    return true;
}

void TSubFloorDataClass::DisposePierData(int CurrFloor)
{
    if (TStartSubFloorData* lists = floorLists(CurrFloor)) {
        // The list is compared, not the record, because the cursor may be walking another floor,
        // whose position is still good.
        if (PierData.list == &lists->StartPierData)
            PierData = {};
        lists->StartPierData.clear();
    }
}

// Works as for the piers: a beam cursor on this floor is emptied before the list is cleared.
void TSubFloorDataClass::DisposeIGBeamData(int CurrFloor)
{
    if (TStartSubFloorData* lists = floorLists(CurrFloor)) {
        if (IGBeamData.list == &lists->StartIGBeamData)
            IGBeamData = {};
        lists->StartIGBeamData.clear();
    }
}

// The flags choose between boundary and bearers, but piers and beams go in either case, even with
// both flags false. The stored designs are touched just when DeleteFromDesignFile is set.
void TSubFloorDataClass::DisposeCurrentFloor(int CurrFloor, const QString& FPath, const QString& FName,
                                             bool DeleteFromDesignFile, bool DisposeExternal, bool DisposeInternal)
{
    TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return;
    QStringList freed;
    if (DisposeExternal) {
        // The marks are gathered before the clear, since they are still needed for the design file
        // once the records are gone.
        for (const TSubExternalBoundary& s : lists->StartExternalBoundary)
            freed.append(s.Mark);
        if (ExternalBoundary.list == &lists->StartExternalBoundary)
            ExternalBoundary = {};
        lists->StartExternalBoundary.clear();
    }
    if (DisposeInternal) {
        for (const TInternalBearerRecord& b : lists->StartInternalBearerRecord)
            freed.append(b.Mark);
        if (InternalBearerRecord.list == &lists->StartInternalBearerRecord)
            InternalBearerRecord = {};
        lists->StartInternalBearerRecord.clear();
    }
    DisposePierData(CurrFloor);
    DisposeIGBeamData(CurrFloor);
    // Comes last, when the floor no longer refers to the marks. Members without a mark have no
    // design to remove and are skipped.
    if (DeleteFromDesignFile)
        for (const QString& mark : std::as_const(freed))
            if (!mark.isEmpty())
                TakeoffUtilities::VanrRemoveMark(mark, FPath, FName);
}

// Appends to what each floor already holds, it does not replace it. Search marks and member marks
// come over unchanged, so a target with records of its own can end up with the same mark twice.
// Floors count from 1, and entry 0 is not copied.
void TSubFloorDataClass::CopyFromClass(const TSubFloorDataClass& CopyFromSubFloorData, int NumberOfFloors)
{
    for (int f = 1; f <= NumberOfFloors; ++f) {
        TStartSubFloorData* to = floorLists(f);
        const TStartSubFloorData* from = CopyFromSubFloorData.floorLists(f);
        // Floors that exist on one side only are passed over. The last test catches copying an
        // object to itself, which would double its lists.
        if (!to || !from || to == from)
            continue;
        to->StartExternalBoundary.insert(to->StartExternalBoundary.end(), from->StartExternalBoundary.begin(),
                                         from->StartExternalBoundary.end());
        to->StartInternalBearerRecord.insert(to->StartInternalBearerRecord.end(),
                                             from->StartInternalBearerRecord.begin(),
                                             from->StartInternalBearerRecord.end());
        to->StartPierData.insert(to->StartPierData.end(), from->StartPierData.begin(), from->StartPierData.end());
        to->StartIGBeamData.insert(to->StartIGBeamData.end(), from->StartIGBeamData.begin(),
                                   from->StartIGBeamData.end());
    }
}

namespace {

// Gives the copy a new member mark and its own copy of the design.
QString duplicateDesign(MaterialCodeTypeSet mct, const QString& OldMark, int CurrFloor, const QString& SystemPath,
                        const QString& FPath, const QString& FName, const TTakeoffData* PTOD,
                        const TTakeoffSystemdata& TakeoffSystemdata)
{
    // A new mark can only be asked from the takeoff data, so without it the copy stays unmarked.
    if (!PTOD)
        return QString();
    const QString mark = PTOD->SetMark(4, CurrFloor, TakeoffSystemdata, FPath, FName, false);
    TDesignData design;
    // The steps depend on their order: the old design is loaded, given the new mark in memory and
    // then saved, which stores it under the new one. If there is no old design or it does not
    // load, the new mark is still returned and simply has no design yet.
    if (!OldMark.isEmpty() && design.CheckMarkExists(FPath, FName, OldMark, false)
        && design.LoadMark(mct, FPath, FName, SystemPath, OldMark)) {
        design.PutMark(mark);
        design.SaveMark(FPath, FName, SystemPath);
    }
    return mark;
}

// A template because segments and bearers name these fields alike without sharing a base. Marks,
// points and pier settings are left out, as the copying methods treat them differently; a new
// timber field in both records has to be added here to survive a copy.
template <typename Rec>
void copyTimber(const Rec& from, Rec& to)
{
    to.ModelMark = from.ModelMark;
    to.Material = from.Material;
    to.Depth = from.Depth;
    to.Width = from.Width;
    to.Grade_ = from.Grade_;
    to.GlueLamFinishGrade = from.GlueLamFinishGrade;
    to.NumberOf = from.NumberOf;
    to.LOSPTreated = from.LOSPTreated;
    to.TreatmentClass = from.TreatmentClass;
    to.StructuralCategory = from.StructuralCategory;
    to.LocalMaximumOrderLengthSet = from.LocalMaximumOrderLengthSet;
    to.UseMaximumOrderLength_ = from.UseMaximumOrderLength_;
    to.OverRideOrderLength = from.OverRideOrderLength;
    to.UseOverRideOrderLength = from.UseOverRideOrderLength;
    to.Description = from.Description;
    to.Notes = from.Notes;
}

} // namespace

// Adds the segment through the normal route, so it gets its own search mark and is laid out with
// the floor, and then carries the settings over. Returns the new search mark, or -1 if the floor
// does not exist.
int TSubFloorDataClass::CopySubFloorExternalData(MaterialCodeTypeSet mct, int CurrFloor,
                                                 int ClientDataOverrideMaximumStockLength,
                                                 bool ClientDataUseMaximumStockLengths, int& LastMark,
                                                 const QString& SystemPath, const QString& DataBaseSystemPath,
                                                 const QString& OrigionalDataBaseSystemPath, const QString& FPath,
                                                 const QString& FName, TTakeoffData* PTOD,
                                                 const TTakeoffSystemdata& TakeoffSystemdata,
                                                 const TSubExternalBoundary& FromExternalBoundary)
{
    const TSubExternalBoundary from = FromExternalBoundary; // the source may move while the floor is laid out
    int newMark = -1;
    AddSubExternalData(mct, from.ActualStartPoint, from.ActualEndPoint, LastMark, newMark, CurrFloor,
                       ClientDataOverrideMaximumStockLength, ClientDataUseMaximumStockLengths, from.WallType,
                       SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD, false, nullptr);
    TStartSubFloorData* lists = floorLists(CurrFloor);
    // Tests the mark, because the result of AddSubExternalData tells of closing and is of no use
    // here.
    if (!lists || newMark < 0)
        return newMark;
    // New segments are appended, so the copy is the last in the list.
    TSubExternalBoundary& s = lists->StartExternalBoundary.back();
    s.IGWallBeam = from.IGWallBeam;
    s.UseIGPiers = from.UseIGPiers;
    s.ReverseStumpLayout = from.ReverseStumpLayout;
    s.ReverseIGBeam = from.ReverseIGBeam;
    s.IGIs2StoreyBuilding = from.IGIs2StoreyBuilding;
    s.MaxPierSpacing = from.MaxPierSpacing;
    s.PlaceBearerAlongBoundary = from.PlaceBearerAlongBoundary;
    s.ShowOnJoistPlan = from.ShowOnJoistPlan;
    s.EquallySpacePiers = from.EquallySpacePiers;
    s.MemberOK = from.MemberOK;
    s.WallOrientation = from.WallOrientation;
    // A segment without a bearer is no member, so it gets neither a mark nor a design and its
    // timber fields stay as they were made.
    if (s.PlaceBearerAlongBoundary) {
        s.Mark = duplicateDesign(mct, from.Mark, CurrFloor, SystemPath, FPath, FName, PTOD, TakeoffSystemdata);
        copyTimber(from, s);
        s.WallType = from.WallType;
        s.ExtSkin = from.ExtSkin;
        s.Cavity = from.Cavity;
        s.IntSkin = from.IntSkin;
    }
    return newMark;
}

// Unlike a boundary segment, the copy takes the worked-out points and screen lists from its source
// as they are, and no layout is started. Search mark and member mark are the copy's own. Returns
// -1 if the floor does not exist.
int TSubFloorDataClass::CopySubFloorBearerData(MaterialCodeTypeSet mct, int CurrFloor, int& LastMark,
                                               const QString& SystemPath, const QString& FPath, const QString& FName,
                                               TTakeoffData* PTOD, const TTakeoffSystemdata& TakeoffSystemdata,
                                               const TInternalBearerRecord& FromInternalBearerRecord)
{
    // Taken before the append, as the reference may point into the very list that is about to
    // grow.
    const TInternalBearerRecord from = FromInternalBearerRecord;
    PInternalBearerRecord b = appendInternal(CurrFloor, -1, LastMark);
    if (!b)
        return -1;
    b->StartControlPoint = from.StartControlPoint;
    b->EndControlPoint = from.EndControlPoint;
    b->StartPointLeft = from.StartPointLeft;
    b->StartPointRight = from.StartPointRight;
    b->StartPointCenter = from.StartPointCenter;
    b->EndPointLeft = from.EndPointLeft;
    b->EndPointRight = from.EndPointRight;
    b->EndPointCenter = from.EndPointCenter;
    b->MaxPierSpacing = from.MaxPierSpacing;
    b->UseIGPiers = from.UseIGPiers;
    b->ReverseStumpLayout = from.ReverseStumpLayout;
    b->MemberOK_ = from.MemberOK_;
    // The design is duplicated too, so changing the copy's design later leaves that of the source
    // alone.
    b->Mark = duplicateDesign(mct, from.Mark, CurrFloor, SystemPath, FPath, FName, PTOD, TakeoffSystemdata);
    copyTimber(from, *b);
    b->ShowOnJoistPlan = from.ShowOnJoistPlan;
    b->EquallySpacePiers = from.EquallySpacePiers;
    b->FullBearingStart = from.FullBearingStart;
    b->FullBearingEnd = from.FullBearingEnd;
    b->SpecificBearingLengthStart = from.SpecificBearingLengthStart;
    b->SpecificBearingLengthEnd = from.SpecificBearingLengthEnd;
    b->OHLengthStart = from.OHLengthStart;
    b->OHLengthEnd = from.OHLengthEnd;
    b->OHOutSideStart = from.OHOutSideStart;
    b->OHOutSideEnd = from.OHOutSideEnd;
    b->DrawnLineReferencePoint = from.DrawnLineReferencePoint;
    b->PlacePierAtStart = from.PlacePierAtStart;
    b->PlacePierAtEnd = from.PlacePierAtEnd;
    b->StartSupportParallel = from.StartSupportParallel;
    b->EndSupportParallel = from.EndSupportParallel;
    b->StartBracketName = from.StartBracketName;
    b->EndBracketName = from.EndBracketName;
    b->StartBracketFixingDetail = from.StartBracketFixingDetail;
    b->EndBracketFixingDetail = from.EndBracketFixingDetail;
    b->StartConnectionsByOthers = from.StartConnectionsByOthers;
    b->EndConnectionsByOthers = from.EndConnectionsByOthers;
    b->StartConnectionsByOthersType = from.StartConnectionsByOthersType;
    b->EndConnectionsByOthersType = from.EndConnectionsByOthersType;
    b->StartConnectionsByOthersDescription = from.StartConnectionsByOthersDescription;
    b->EndConnectionsByOthersDescription = from.EndConnectionsByOthersDescription;
    b->StartBracketByOthers = from.StartBracketByOthers;
    b->EndBracketsByOthers = from.EndBracketsByOthers;
    b->StartSupplyBracket = from.StartSupplyBracket;
    b->EndSupplyBracket = from.EndSupplyBracket;
    b->BearerLeftStartScreenList = from.BearerLeftStartScreenList;
    b->BearerLeftEndScreenList = from.BearerLeftEndScreenList;
    b->BearerRightStartScreenList = from.BearerRightStartScreenList;
    b->BearerRightEndScreenList = from.BearerRightEndScreenList;
    return b->SearchMark;
}

void TSubFloorDataClass::CopyAllSubFloorData(MaterialCodeTypeSet mct, int CurrFloor, int FromFloor,
                                             int ClientDataOverrideMaximumStockLength, int& LastMark,
                                             const QString& SystemPath, const QString& DataBaseSystemPath,
                                             const QString& OrigionalDataBaseSystemPath, const QString& FPath,
                                             const QString& FName, TTakeoffData* PTOD, bool CopyBoundary,
                                             bool CopyBearers, bool ClientDataUseMaximumStockLengths,
                                             QStringList& CopySearchMarkList,
                                             const TTakeoffSystemdata& TakeoffSystemdata)
{
    // Copying a floor onto itself is refused, as is a floor that does not exist;
    // CopySearchMarkList then gets no entries.
    if (FromFloor == CurrFloor || !floorLists(FromFloor) || !floorLists(CurrFloor))
        return;
    // copies of the source records: adding to another floor lays it out,
    // which never touches FromFloor, but the lists are walked by value to
    // stay clear of that
    const TStartSubFloorData source = *floorLists(FromFloor);
    // Each entry pairs the old search mark with the new one, as in "12 31", so the caller can
    // translate references from the source floor to the copy.
    auto note = [&](int oldMark, int newMark) {
        CopySearchMarkList.append(Int_to_Str(oldMark) + u' ' + Int_to_Str(newMark));
    };
    if (CopyBoundary) {
        // The kind of the target floor decides what a segment becomes: on a sub-floor plan a
        // boundary segment again, on other floors an external wall in the wall data.
        const bool subFloorPlan = PTOD && PTOD->GetSubFloorPlan(CurrFloor);
        for (const TSubExternalBoundary& s : source.StartExternalBoundary) {
            if (subFloorPlan) {
                note(s.SearchMark,
                     CopySubFloorExternalData(mct, CurrFloor, ClientDataOverrideMaximumStockLength,
                                              ClientDataUseMaximumStockLengths, LastMark, SystemPath,
                                              DataBaseSystemPath, OrigionalDataBaseSystemPath, FPath, FName, PTOD,
                                              TakeoffSystemdata, s));
                continue;
            }
            // Walls are kept by the takeoff data, so without it there is nowhere to put them and
            // no pair is noted.
            if (!PTOD)
                continue;
            const int newMark = PTOD->GetTakeoffWallData().AddExternalData(
                s.ActualStartPoint, s.ActualEndPoint, LastMark, CurrFloor, s.WallType, SystemPath, DataBaseSystemPath,
                OrigionalDataBaseSystemPath, s.WallOrientation, PTOD, false);
            // A negative mark means no wall was made, and a pair with it would lead the caller to
            // a line that does not exist.
            if (newMark >= 0)
                note(s.SearchMark, newMark);
        }
    }
    // Bearers are copied whatever kind of plan the target floor has. They draw on the same
    // LastMark as the segments above, so the new marks carry on from there.
    if (CopyBearers)
        for (const TInternalBearerRecord& b : source.StartInternalBearerRecord)
            note(b.SearchMark, CopySubFloorBearerData(mct, CurrFloor, LastMark, SystemPath, FPath, FName, PTOD,
                                                      TakeoffSystemdata, b));
}

// Moves the drawn points and the labels, nothing else. Plotted faces, screen points and piers are
// not touched, which is why both callers lay the floor out straight afterwards.
void TSubFloorDataClass::transformFloor(int CurrFloor, const std::function<void(QPoint&)>& move)
{
    TStartSubFloorData* lists = floorLists(CurrFloor);
    if (!lists)
        return;
    // The count comes from the screen list of the member's left face and is capped by the labels
    // there are: with 3 screen entries and 5 labels the first 3 move.
    auto labels = [&](QList<TLabelPositionRecord>& records, qsizetype n) {
        for (qsizetype i = 0; i < std::min(n, records.size()); ++i) {
            QPoint& p = records[i].LabelActualPoint;
            // A label with either coordinate at 0 stays where it is, so 0,0 is not turned into a
            // position that looks real.
            if (p.x() != 0 && p.y() != 0)
                move(p);
        }
    };
    for (TSubExternalBoundary& s : lists->StartExternalBoundary) {
        move(s.ActualStartPoint);
        move(s.ActualEndPoint);
        labels(s.LabelPositionRecord, s.BearerLeftStartScreenList.size());
    }
    for (TInternalBearerRecord& b : lists->StartInternalBearerRecord) {
        move(b.StartControlPoint);
        move(b.EndControlPoint);
        labels(b.LabelPositionRecord, b.BearerLeftStartScreenList.size());
    }
}

void TSubFloorDataClass::MirrorSubFloorImage(MaterialCodeTypeSet mct, int CurrFloor, int MirrorLine,
                                             int ClientDataOverrideMaximumStockLength, bool AboutXXAxis,
                                             bool ClientDataUseMaximumStockLengths, const QString& SystemPath,
                                             const QString& DataBaseSystemPath,
                                             const QString& OrigionalDataBaseSystemPath, TTakeoffData* PTOD)
{
    // The mirrored point goes to a separate variable first, so p is still whole while its mirror
    // image is worked out from it.
    transformFloor(CurrFloor, [&](QPoint& p) {
        QPoint r;
        TakeoffUtilities::MirrorCurrentPoint(p, MirrorLine, AboutXXAxis, r);
        p = r;
    });
    layoutWholeFloor(mct, CurrFloor, ClientDataOverrideMaximumStockLength, ClientDataUseMaximumStockLengths,
                     SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD);
}

void TSubFloorDataClass::RotateImage(MaterialCodeTypeSet mct, int CurrFloor, int RotateAngle,
                                     int ClientDataOverrideMaximumStockLength, bool ClientDataUseMaximumStockLengths,
                                     const QString& SystemPath, const QString& DataBaseSystemPath,
                                     const QString& OrigionalDataBaseSystemPath, TTakeoffData* PTOD,
                                     const QPoint& RotateByPoint)
{
    // Each point is turned in place about the same centre, so the outline keeps its shape and
    // shared corners, having equal coordinates, still meet.
    transformFloor(CurrFloor, [&](QPoint& p) { KelvraCompMath::RotatePoint(p, RotateByPoint, RotateAngle); });
    layoutWholeFloor(mct, CurrFloor, ClientDataOverrideMaximumStockLength, ClientDataUseMaximumStockLengths,
                     SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD);
}

// Cuts down and does not round: 4850 gives 48 tenths and "4.8", and 4899 gives the same.
QString TSubFloorDataClass::SetIGBeamLengthStr(int Length)
{
    // whole tenths of a metre, cut down, in integers: a real division
    // could land 4800 just under 4.8
    const int tenths = Length / 100;
    // The sign is written on its own because the whole part can lose it: -350 gives -3 tenths,
    // whose whole part is 0, and the text is still "-0.3". A length of -50 has 0 tenths and gives
    // "0.0".
    return (tenths < 0 ? QStringLiteral("-") : QString()) + Int_to_Str(std::abs(tenths / 10)) + u'.'
           + Int_to_Str(std::abs(tenths % 10));
}

// The bracket schedule takes the hanger ends of the internal bearers from
// here: start, then end, of each bearer of the floor in list order.
namespace {

// Adds two entries per bearer, so bearer k, counted from 0, has its start at 2k and its end at
// 2k+1 of what is added here. Ends already in the list stay. A floor without lists adds nothing
// and still counts as done.
bool listInternalBearerEnds(const TTakeoffData& TakeoffData, int CurrFloor,
                            QList<TakeoffBracketEnds::TBearerBracketEnd>& Ends)
{
    const TStartSubFloorData* lists = TakeoffData.GetSubFloorData().floorLists(CurrFloor);
    if (!lists)
        return true;
    for (const TInternalBearerRecord& b : lists->StartInternalBearerRecord) {
        Ends.append({b.StartBracketName, b.StartBracketFixingDetail, b.StartConnectionsByOthers, b.FullBearingStart});
        Ends.append({b.EndBracketName, b.EndBracketFixingDetail, b.EndConnectionsByOthers, b.FullBearingEnd});
    }
    return true;
}

// Hands the function over during static initialisation, so the bracket schedule can list these
// ends without depending on this class.
const bool bearerEndsInstalled = [] {
    TakeoffBracketEnds::setInternalBearerEnds(listInternalBearerEnds);
    return true;
}();

} // namespace
