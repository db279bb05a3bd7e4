/*
 * Holds the wall lines of a takeoff plan, one external and one internal list per floor, and
 * derives their skin, cavity and screen lines. Walls enter through AddWallPtr, whether drawn,
 * copied or read from a job file, and get a search mark and a wall number there.
 * SetExternalWallIntSkin and SetInternalWallIntSkin then rebuild a whole floor from the drawn
 * lines, so geometry changes such as mirroring and rotating finish by calling them. The cursors
 * ExternalLBWall and InternalLBWall hold a floor and an index; the Get and Put accessors work on
 * the wall that ext() or intl() returns and cope with null. Operations that remove walls or
 * replace the lists reset both cursors, so a caller must position them again.
 */
#include "model/takeoff/TTakeoffWallData.h"

#include "core/files/TKXIniFile.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffTextFields.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using KelvraCompString::Int_to_Str;

namespace {

// These two texts are part of the section names in job files as well as the kind shown for a snap
// point, so changing them would make walls already saved unfindable.
const QString kExternalWall = QStringLiteral("External Wall");
const QString kInternalWall = QStringLiteral("Internal Wall");

// Swaps the side of a wall. Whatever is not "L" becomes "L", so "C" or an empty orientation also
// ends up as "L".
QString turned(const QString& orientation)
{
    return orientation == QLatin1String("L") ? QStringLiteral("R") : QStringLiteral("L");
}

// The skin and cavity lines of a wall from its drawn line. A centred wall
// ("C") has its drawn line moved to its "L" face; it is then a wall of
// that face with its thickness on the "R" side and is kept so, as moving
// the line again at every computation would walk the wall across the plan.
void setSkins(TWallData& w, int intSkin, int cavity, int extSkin)
{
    TakeoffUtilities::SetSkinCo_ordinates(w.StartActualCo_ord, w.EndActualCo_ord, w.StartIntActual, w.EndIntActual,
                                          w.StartCavity1Actual, w.EndCavity1Actual, w.StartCavity2Actual,
                                          w.EndCavity2Actual, w.WallOrientation, intSkin, cavity, extSkin);
    if (w.WallOrientation == QLatin1String("C"))
        w.WallOrientation = QStringLiteral("R");
}

// The start of the internal skin line of a line at 100 mm on the given side.
QPoint probe(const QPoint& start, const QPoint& end, const QString& orientation)
{
    // The drawn points are copied first because SetSkinCo_ordinates can move the line it is given,
    // and a probe must leave the wall where it is.
    QPoint s = start, e = end, is, ie, c1s, c1e, c2s, c2e;
    TakeoffUtilities::SetSkinCo_ordinates(s, e, is, ie, c1s, c1e, c2s, c2e, orientation, 0, 0, 100);
    return is;
}

// The distance stays squared because callers only compare two of them. It is worked out in double
// since the squares outgrow an int: a difference of 50,000 already gives 2,500,000,000, above the
// int limit of 2,147,483,647.
double squaredDistance(const QPoint& a, const QPoint& b)
{
    const double dx = double(a.x()) - b.x(), dy = double(a.y()) - b.y();
    return dx * dx + dy * dy;
}

// The counter moved on by one; it stops at the largest value a mark can
// hold (a damaged file may carry it) rather than overflow.
int advance(int& counter)
{
    if (counter < std::numeric_limits<int>::max())
        ++counter;
    return counter;
}

// Without takeoff data there is no scale to convert with, so the result is the point (0, 0).
QPoint screenOf(const TTakeoffData* PTOD, const QPoint& p)
{
    return PTOD ? PTOD->ConverttoScreen(p, true) : QPoint();
}

// One shared empty list that lives as long as the program, so the const getters can return a
// reference even for a floor that does not exist.
const QList<TWallData>& emptyList()
{
    static const QList<TWallData> none;
    return none;
}

// Builds the start of a section name from the floor number and the wall kind; the wall's position
// in the list is added after it. The third external wall of floor 2 is thus in section "2External
// Wall3".
QString prefixOf(int floor, bool external)
{
    return Int_to_Str(floor) + (external ? kExternalWall : kInternalWall);
}

} // namespace

// Gives the one set of hooks shared by the whole program. The reference is writable, so functions
// assigned through it are seen by later calls, among them CopyAllWallData, which tests them before
// use.
WallSubFloorHooks& wallSubFloorHooks()
{
    static WallSubFloorHooks hooks;
    return hooks;
}

// ---------------------------------------------------------------- lists

QList<TWallData>* TTakeoffWallData::ExternalList(int CurrFloor)
{
    // Floors count from 1 and element 0 of StartWallData is a spare, hence the lower bound. The
    // pointer holds only until StartWallData is resized, and null means the floor does not exist.
    return (CurrFloor >= 1 && CurrFloor < StartWallData.size()) ? &StartWallData[CurrFloor].StartExternalLBWall
                                                                : nullptr;
}

QList<TWallData>* TTakeoffWallData::InternalList(int CurrFloor)
{
    return (CurrFloor >= 1 && CurrFloor < StartWallData.size()) ? &StartWallData[CurrFloor].StartInternalLBWall
                                                                : nullptr;
}

// The read-only counterpart of ExternalList: a floor out of range gives an empty list instead of
// null, so loops over it need no check of their own.
const QList<TWallData>& TTakeoffWallData::GetStartExternalWall(int CurrFloor) const
{
    return (CurrFloor >= 1 && CurrFloor < StartWallData.size()) ? StartWallData.at(CurrFloor).StartExternalLBWall
                                                                : emptyList();
}

const QList<TWallData>& TTakeoffWallData::GetStartInternalWall(int CurrFloor) const
{
    return (CurrFloor >= 1 && CurrFloor < StartWallData.size()) ? StartWallData.at(CurrFloor).StartInternalLBWall
                                                                : emptyList();
}

// Resolves a cursor to its wall, or null when the floor or the index is out of range; an index of
// -1 is the usual "no wall" state. The pointer is into the list and goes stale as soon as a wall
// is added or removed.
TWallData* TTakeoffWallData::at(bool external, const Cursor& c)
{
    QList<TWallData>* list = external ? ExternalList(c.Floor) : InternalList(c.Floor);
    return (list && c.Index >= 0 && c.Index < list->size()) ? &(*list)[c.Index] : nullptr;
}

const TWallData* TTakeoffWallData::at(bool external, const Cursor& c) const
{
    const QList<TWallData>& list = external ? GetStartExternalWall(c.Floor) : GetStartInternalWall(c.Floor);
    return (c.Index >= 0 && c.Index < list.size()) ? &list.at(c.Index) : nullptr;
}

// Puts the cursor on the first wall of the floor. With no walls the floor is still recorded but
// the index is -1, and the result is false.
bool TTakeoffWallData::toStart(bool external, Cursor& c, int floor)
{
    const QList<TWallData>& list = external ? GetStartExternalWall(floor) : GetStartInternalWall(floor);
    c.Floor = floor;
    c.Index = list.isEmpty() ? -1 : 0;
    return c.Index == 0;
}

bool TTakeoffWallData::toNext(bool external, Cursor& c)
{
    // A cursor that is not on a wall stays as it is. Without this check an index of -1 would step
    // to 0 and a finished walk would start again from the first wall.
    if (!at(external, c))
        return false;
    ++c.Index;
    if (!at(external, c)) {
        // Stepping past the last wall unsets the cursor, so the accessors see no wall after the
        // end of a walk.
        c.Index = -1;
        return false;
    }
    return true;
}

// Searches by mark and not by position, and the first wall with that mark wins. When none has it
// the cursor is left unset, not on its former wall.
bool TTakeoffWallData::toMark(bool external, Cursor& c, int mark, int floor)
{
    const QList<TWallData>& list = external ? GetStartExternalWall(floor) : GetStartInternalWall(floor);
    c.Floor = floor;
    c.Index = -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).SearchMark == mark) {
            c.Index = int(i);
            return true;
        }
    }
    return false;
}

// Resizes the floor lists after the number of floors has changed, keeping the floors that exist
// both before and after. Going from 2 floors to 3 gives keep = 2 and four elements, of which floor
// 3 is reset; going from 3 to 2 just drops floor 3. A previous count of zero or less keeps
// nothing.
void TTakeoffWallData::SetArraySizes(int LastNumberOfFloors, int NumberOfFloors)
{
    const int keep = LastNumberOfFloors <= 0 ? 0 : std::min(LastNumberOfFloors, NumberOfFloors);
    StartWallData.resize(std::max(0, NumberOfFloors) + 1);
    for (int f = keep + 1; f < StartWallData.size(); ++f)
        StartWallData[f] = TStartWallData();
    // Element 0 belongs to no floor and is kept empty. The cursors are reset below because their
    // floor may be gone.
    StartWallData[0] = TStartWallData();
    ExternalLBWall = Cursor();
    InternalLBWall = Cursor();
}

void TTakeoffWallData::CopyFromClass(const TTakeoffWallData& CopyFromWallData, int NumberOfFloors)
{
    // Copying onto itself has to stop here, as the loop below empties each target floor before it
    // reads the source floor.
    if (&CopyFromWallData == this)
        return;
    LastWallNumber = CopyFromWallData.LastWallNumber;
    StartWallData.resize(std::max(0, NumberOfFloors) + 1);
    // A floor the source does not have comes back from the getters as an empty list, so the target
    // may have more floors than the source.
    for (int f = 1; f <= NumberOfFloors; ++f) {
        StartWallData[f] = TStartWallData();
        CopyWallDataPointers(CopyFromWallData.GetStartExternalWall(f), StartWallData[f].StartExternalLBWall, f);
        CopyWallDataPointers(CopyFromWallData.GetStartInternalWall(f), StartWallData[f].StartInternalLBWall, f);
    }
    ExternalLBWall = Cursor();
    InternalLBWall = Cursor();
}

void TTakeoffWallData::CopyWallDataPointers(const QList<TWallData>& CopyStartPointer, QList<TWallData>& StartPtr,
                                            int /*CurrFloor*/)
{
    // An empty source empties the target, but a source with walls is appended to what the target
    // holds. CopyFromClass therefore resets the floor before it calls this.
    if (CopyStartPointer.isEmpty()) {
        StartPtr.clear();
        return;
    }
    const QList<TWallData> source = CopyStartPointer; // the source may be the target
    // AddWallPtr wants a mark counter, but the whole record is overwritten by the source wall
    // straight after, so whatever this counter reaches is thrown away. The call still raises
    // LastWallNumber to the highest number copied.
    int unusedMark = 0;
    for (const TWallData& w : source)
        *AddWallPtr(StartPtr, w.SearchMark, w.WallNumber, unusedMark, w.LoadBearing) = w;
}

// Empties both lists of a floor. The cursors are reset even when the floor does not exist or they
// stood on another floor, so a walk in progress elsewhere has to be started again.
void TTakeoffWallData::DisposeWallData(int CurrFloor)
{
    if (QList<TWallData>* list = ExternalList(CurrFloor))
        list->clear();
    if (QList<TWallData>* list = InternalList(CurrFloor))
        list->clear();
    ExternalLBWall = Cursor();
    InternalLBWall = Cursor();
}

// ---------------------------------------------------------------- adding

PWallData TTakeoffWallData::AddWallPtr(QList<TWallData>& StartPtr, int LMark, int LastWall, int& LastMark,
                                       bool ExternalWall)
{
    // Appends a wall and settles its identity. A negative LMark or LastWall means "give the next
    // one": with LastMark at 7 the wall gets mark 8 and LastMark becomes 8. The returned pointer
    // is into the list, so it must not be used after another wall is added.
    TWallData w;
    // A mark that is passed in is used as it stands and does not move LastMark. After reading
    // marks from a file, GetLastSearchMark is the way to find the highest one in use.
    if (LMark >= 0)
        w.SearchMark = LMark;
    else
        w.SearchMark = advance(LastMark);
    if (LastWall < 0) {
        w.WallNumber = advance(LastWallNumber);
    } else {
        w.WallNumber = LastWall;
        // An explicit number raises the counter but never lowers it: with the counter at 9, number
        // 4 leaves it at 9 and number 12 moves it to 12, so the next automatic number lies above
        // those passed in.
        LastWallNumber = std::max(LastWallNumber, LastWall);
    }
    w.LoadBearing = ExternalWall;
    w.ShowOutLineBelow = false;
    StartPtr.append(w);
    return &StartPtr.last();
}

int TTakeoffWallData::AddExternalData(const QPoint& StartP, const QPoint& EndP, int& LastMark, int CurrFloor,
                                      const QString& CurrWallType, const QString& SystemPath,
                                      const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                                      const QString& WallOrientation_, const TTakeoffData* PTOD, bool CheckIfClose)
{
    // Adds a drawn external wall and returns its mark, or -1 when the floor does not exist. The
    // new wall becomes the current external wall, which AddInternalData does not do for internal
    // ones.
    QList<TWallData>* list = ExternalList(CurrFloor);
    if (!list)
        return -1;
    TWallData* w = AddWallPtr(*list, -1, -1, LastMark, true);
    w->StartActualCo_ord = StartP;
    w->EndActualCo_ord = EndP;
    w->StartScreenCo_ord = screenOf(PTOD, StartP);
    w->EndScreenCo_ord = screenOf(PTOD, EndP);
    w->WallType = CurrWallType;
    w->WallOrientation = WallOrientation_;
    const int mark = w->SearchMark;
    ExternalLBWall = Cursor{CurrFloor, int(list->size()) - 1};
    // The whole floor is computed again, not just the new wall, because the new wall can share a
    // corner with earlier ones whose skin lines must then be joined to it. Passing true at the end
    // lets the wall take the top plate grade of its type.
    SetExternalWallIntSkin(CurrFloor, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD, false, true);
    if (CheckIfClose)
        closeOutline(CurrFloor, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD);
    return mark;
}

void TTakeoffWallData::closeOutline(int CurrFloor, const QString& SystemPath, const QString& DataBaseSystemPath,
                                    const QString& OrigionalDataBaseSystemPath, const TTakeoffData* PTOD)
{
    // Runs when the newest wall may have closed an outline, and turns the walls whose internal
    // skin lies outside it. The pointer is used unchecked, so the caller must already know that
    // the floor exists, as AddExternalData does.
    QList<TWallData>& list = *ExternalList(CurrFloor);
    const qsizetype last = list.size() - 1;
    if (last < 1)
        return;
    // Looks for the earliest wall that starts where the newest one ends. If wall 4 ends at the
    // start of wall 1, the outline is walls 1 to 4; if it ends at the start of wall 2, wall 1
    // stays out of it.
    qsizetype first = -1;
    for (qsizetype i = 0; i < last; ++i) {
        if (list.at(i).StartActualCo_ord == list.at(last).EndActualCo_ord) {
            first = i;
            break;
        }
    }
    if (first < 0)
        return;
    // The walls between must follow one another end to start in list order. A single break means
    // they do not form one closed line, and nothing is turned.
    for (qsizetype i = first + 1; i <= last; ++i)
        if (list.at(i).StartActualCo_ord != list.at(i - 1).EndActualCo_ord)
            return;
    QList<QPoint> polygon;
    for (qsizetype i = first; i <= last; ++i)
        polygon.append(list.at(i).StartActualCo_ord);
    for (qsizetype i = first; i <= last; ++i) {
        const TWallData& w = list.at(i);
        // The middle of the internal skin line tells which side the skin is on. The sum is taken
        // in 64 bits because two large coordinates could overflow an int before the halving.
        const QPoint mid(int((qint64(w.StartIntActual.x()) + w.EndIntActual.x()) / 2),
                         int((qint64(w.StartIntActual.y()) + w.EndIntActual.y()) / 2));
        if (TakeoffUtilities::PointInPolygon(polygon, mid))
            continue;
        // Only the side is changed here; the skin lines follow from the recomputation below. It
        // covers the floor, so the walls still to be tested have up-to-date corners. The reference
        // w stays valid because no wall is added or removed.
        list[i].WallOrientation = turned(w.WallOrientation);
        SetExternalWallIntSkin(CurrFloor, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD, false,
                               true);
    }
}

int TTakeoffWallData::AddInternalData(const QPoint& StartP, const QPoint& EndP, int& LastMark, int CurrFloor,
                                      const QString& Wall, const QString& SystemPath, const QString& DataBaseSystemPath,
                                      const QString& OrigionalDataBaseSystemPath, const QString& WallOrientation_,
                                      const TTakeoffData* PTOD)
{
    QList<TWallData>* list = InternalList(CurrFloor);
    if (!list)
        return -1;
    TWallData* w = AddWallPtr(*list, -1, -1, LastMark, false);
    w->StartActualCo_ord = StartP;
    w->EndActualCo_ord = EndP;
    w->WallType = Wall;
    w->StartScreenCo_ord = screenOf(PTOD, StartP);
    w->EndScreenCo_ord = screenOf(PTOD, EndP);
    w->WallOrientation = WallOrientation_;
    // The mark is read before the recomputation so that the result does not depend on the pointer
    // into the list any longer than needed.
    const int mark = w->SearchMark;
    SetInternalWallIntSkin(CurrFloor, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD, false, true);
    return mark;
}

int TTakeoffWallData::CopyWallData(int CurrFloor, int& LastMark, const TWallData& CurrWall, bool ExtWalls)
{
    QList<TWallData>* list = ExtWalls ? ExternalList(CurrFloor) : InternalList(CurrFloor);
    if (!list)
        return -1;
    const TWallData source = CurrWall; // the source may live in the list that grows
    TWallData* w = AddWallPtr(*list, -1, -1, LastMark, ExtWalls);
    // The new mark is saved before the record is overwritten and put back after it. Everything
    // else, including WallNumber, comes from the source wall.
    const int mark = w->SearchMark;
    *w = source;
    w->SearchMark = mark;
    return mark;
}

bool TTakeoffWallData::CopyAllWallData(MaterialCodeTypeSet mct, int CurrFloor, int FromFloor,
                                       int ClientDataOverrideMaximumStockLength, int& LastMark,
                                       const QString& SystemPath, const QString& DataBaseSystemPath,
                                       const QString& OrigionalDataBaseSystemPath, TTakeoffData* PTOD,
                                       bool CopyExternal, bool CopyInternal, bool ClientDataUseMaximumStockLengths,
                                       QStringList& CopySearchMarkList)
{
    // ExternalList and InternalList accept the same floors, so testing one of them covers both
    // kinds of wall. Nothing has been changed when this returns false.
    if (CurrFloor == FromFloor || !ExternalList(CurrFloor) || !ExternalList(FromFloor))
        return false;
    bool done = true;
    if (CopyExternal) {
        // Copies the walls of one floor to another. A normal floor gets plain copies through
        // CopyWallData, while a sub-floor plan hands each line to the hooks instead.
        const QList<TWallData> source = GetStartExternalWall(FromFloor);
        const bool subFloor = PTOD && PTOD->GetSubFloorPlan(CurrFloor);
        const WallSubFloorHooks& hooks = wallSubFloorHooks();
        // Both hooks are required before the first wall is passed on, so a sub-floor is never left
        // with lines added but not put in order. With no source walls the hooks are not needed and
        // the copy still counts as done.
        if (subFloor && !source.isEmpty() && !(hooks.AddSubExternalData && hooks.PlaceSubExternalIntoOrder)) {
            done = false; // no sub-floor model to take the boundary
        } else {
            for (const TWallData& w : source) {
                // Stays -1 in the mark list if the hook does not set it.
                int newMark = -1;
                if (subFloor)
                    hooks.AddSubExternalData(mct, w.StartActualCo_ord, w.EndActualCo_ord, LastMark, newMark,
                                             CurrFloor, ClientDataOverrideMaximumStockLength,
                                             ClientDataUseMaximumStockLengths, w.WallType, SystemPath,
                                             DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD);
                else
                    newMark = CopyWallData(CurrFloor, LastMark, w, true);
                // Each entry pairs the old mark with the new one, such as "5 12", so that a caller
                // can redirect what refers to the old mark. Internal walls are listed in the same
                // form.
                CopySearchMarkList.append(Int_to_Str(w.SearchMark) + u' ' + Int_to_Str(newMark));
            }
            if (subFloor && !source.isEmpty())
                hooks.PlaceSubExternalIntoOrder(mct, CurrFloor, ClientDataOverrideMaximumStockLength,
                                                ClientDataUseMaximumStockLengths, SystemPath, DataBaseSystemPath,
                                                OrigionalDataBaseSystemPath, PTOD);
        }
        // The last argument is false so that the copies keep the top plate grade of their source
        // instead of the default of their type.
        SetExternalWallIntSkin(CurrFloor, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD, false,
                               false);
    }
    if (CopyInternal) {
        const QList<TWallData> source = GetStartInternalWall(FromFloor);
        for (const TWallData& w : source) {
            const int newMark = CopyWallData(CurrFloor, LastMark, w, false);
            CopySearchMarkList.append(Int_to_Str(w.SearchMark) + u' ' + Int_to_Str(newMark));
        }
        SetInternalWallIntSkin(CurrFloor, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD, false,
                               false);
    }
    return done;
}

bool TTakeoffWallData::DeleteWallLine(int LineMark, int CurrFloor, QPoint& DeletedMarkStartCoord,
                                      QPoint& DeletedMarkEndCoord)
{
    // Marks are looked up among the external walls first, then among the internal ones, and only
    // the first match is removed. Its end points are handed back; they are left untouched when no
    // wall has the mark.
    for (QList<TWallData>* list : {ExternalList(CurrFloor), InternalList(CurrFloor)}) {
        if (!list)
            continue;
        for (qsizetype i = 0; i < list->size(); ++i) {
            if (list->at(i).SearchMark == LineMark) {
                DeletedMarkStartCoord = list->at(i).StartActualCo_ord;
                DeletedMarkEndCoord = list->at(i).EndActualCo_ord;
                // Walls behind the removed one move down by one index, so a cursor kept from
                // before could point at a different wall. Both are reset for that reason.
                list->removeAt(i);
                ExternalLBWall = Cursor();
                InternalLBWall = Cursor();
                return true;
            }
        }
    }
    return false;
}

// ---------------------------------------------------------------- cursors

bool TTakeoffWallData::SetExternalToStart(int CurrFloor) { return toStart(true, ExternalLBWall, CurrFloor); }
// The boolean passed to the shared cursor helpers picks the list and must go with the matching
// cursor: true with ExternalLBWall, false with InternalLBWall.
bool TTakeoffWallData::SetInternalToStart(int CurrFloor) { return toStart(false, InternalLBWall, CurrFloor); }
bool TTakeoffWallData::SetNextExternal() { return toNext(true, ExternalLBWall); }
bool TTakeoffWallData::SetNextInternal() { return toNext(false, InternalLBWall); }
bool TTakeoffWallData::SetExternalLBWall(int LineMark, int CurrFloor)
{
    return toMark(true, ExternalLBWall, LineMark, CurrFloor);
}
bool TTakeoffWallData::SetInternalLBWall(int LineMark, int CurrFloor)
{
    return toMark(false, InternalLBWall, LineMark, CurrFloor);
}
// May be null when no wall is current. Like other pointers into the lists it does not survive
// adding or deleting walls.
PWallData TTakeoffWallData::GetExternalWallPtr() { return ext(); }
PWallData TTakeoffWallData::GetInternalWallPtr() { return intl(); }

// ---------------------------------------------------------------- accessors

namespace {

// Copies two points picked by member pointer, which lets the external and internal getters share
// one body. With no current wall the caller's points keep their values, so they should be
// initialised beforehand.
void getPair(const TWallData* w, QPoint TWallData::*s, QPoint TWallData::*e, QPoint& StartP, QPoint& EndP)
{
    if (w) {
        StartP = w->*s;
        EndP = w->*e;
    }
}

// Stores the two points and nothing more: the skin and screen lines are not recomputed. A caller
// that moves the drawn line has to run the skin computation of the floor afterwards.
void putPair(TWallData* w, QPoint TWallData::*s, QPoint TWallData::*e, const QPoint& StartP, const QPoint& EndP)
{
    if (w) {
        w->*s = StartP;
        w->*e = EndP;
    }
}

// Without a current wall the text is "W0", the same as for a wall whose print number is 0.
QString numberText(const TWallData* w)
{
    return QStringLiteral("W") + Int_to_Str(w ? w->PrintWallNumber_ : 0);
}

} // namespace

void TTakeoffWallData::GetExternalActual(QPoint& StartP, QPoint& EndP) const
{
    getPair(ext(), &TWallData::StartActualCo_ord, &TWallData::EndActualCo_ord, StartP, EndP);
}
void TTakeoffWallData::PutExternalActual(const QPoint& StartP, const QPoint& EndP)
{
    putPair(ext(), &TWallData::StartActualCo_ord, &TWallData::EndActualCo_ord, StartP, EndP);
}
void TTakeoffWallData::GetExternalScreen(QPoint& StartP, QPoint& EndP) const
{
    getPair(ext(), &TWallData::StartScreenCo_ord, &TWallData::EndScreenCo_ord, StartP, EndP);
}
void TTakeoffWallData::GetExternalIntSkinActual(QPoint& StartP, QPoint& EndP) const
{
    getPair(ext(), &TWallData::StartIntActual, &TWallData::EndIntActual, StartP, EndP);
}
void TTakeoffWallData::PutExternalIntSkinActual(const QPoint& StartP, const QPoint& EndP)
{
    putPair(ext(), &TWallData::StartIntActual, &TWallData::EndIntActual, StartP, EndP);
}
void TTakeoffWallData::GetExternalInternalSkin(QPoint& StartP, QPoint& EndP) const
{
    getPair(ext(), &TWallData::StartIntScreen, &TWallData::EndIntScreen, StartP, EndP);
}
void TTakeoffWallData::GetExternalCavity1Actual(QPoint& StartP, QPoint& EndP) const
{
    getPair(ext(), &TWallData::StartCavity1Actual, &TWallData::EndCavity1Actual, StartP, EndP);
}
void TTakeoffWallData::PutExternalCavity1Actual(const QPoint& StartP, const QPoint& EndP)
{
    putPair(ext(), &TWallData::StartCavity1Actual, &TWallData::EndCavity1Actual, StartP, EndP);
}
void TTakeoffWallData::GetExternalCavity1Screen(QPoint& StartP, QPoint& EndP) const
{
    getPair(ext(), &TWallData::StartCavity1Screen, &TWallData::EndCavity1Screen, StartP, EndP);
}
void TTakeoffWallData::GetExternalCavity2Actual(QPoint& StartP, QPoint& EndP) const
{
    getPair(ext(), &TWallData::StartCavity2Actual, &TWallData::EndCavity2Actual, StartP, EndP);
}
void TTakeoffWallData::PutExternalCavity2Actual(const QPoint& StartP, const QPoint& EndP)
{
    putPair(ext(), &TWallData::StartCavity2Actual, &TWallData::EndCavity2Actual, StartP, EndP);
}
void TTakeoffWallData::GetExternalCavity2Screen(QPoint& StartP, QPoint& EndP) const
{
    getPair(ext(), &TWallData::StartCavity2Screen, &TWallData::EndCavity2Screen, StartP, EndP);
}
QString TTakeoffWallData::GetExternalWallType() const { return ext() ? ext()->WallType : QString(); }
void TTakeoffWallData::PutExternalWallType(const QString& S)
{
    if (TWallData* w = ext()) {
        w->WallType = S;
        // Both widths at zero mark the wall as not yet looked up, so the next
        // SetExternalWallIntSkin fetches the dimensions of the new type. Leaving either one set
        // would keep the old thickness.
        w->ExtSkin = 0;
        w->IntSkin = 0;
    }
}
QString TTakeoffWallData::GetExternalWallPosition() const { return ext() ? ext()->WallPosition : QString(); }
void TTakeoffWallData::PutExternalWallPosition(const QString& S)
{
    if (TWallData* w = ext())
        w->WallPosition = S;
}
QString TTakeoffWallData::GetExternalWallOrientation() const { return ext() ? ext()->WallOrientation : QString(); }
void TTakeoffWallData::PutExternalWallOrientation(const QString& S, const QString& SystemPath,
                                                  const QString& DataBaseSystemPath,
                                                  const QString& OrigionalDataBaseSystemPath, int CurrFloor,
                                                  const TTakeoffData* PTOD)
{
    TWallData* w = ext();
    // An unchanged side skips the recomputation of the floor. CurrFloor must be the floor of the
    // current wall, as that is the floor whose skins are rebuilt.
    if (!w || w->WallOrientation == S)
        return;
    w->WallOrientation = S;
    SetExternalWallIntSkin(CurrFloor, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD, false, false);
}
bool TTakeoffWallData::GetExternalWallLoadBearing() const { return ext() && ext()->LoadBearing; }
void TTakeoffWallData::PutExternalWallLoadBearing(bool S)
{
    if (TWallData* w = ext())
        w->LoadBearing = S;
}
bool TTakeoffWallData::GetExternalShowOutLineBelow() const { return ext() && ext()->ShowOutLineBelow; }
void TTakeoffWallData::PutExternalShowOutLineBelow(bool S)
{
    if (TWallData* w = ext())
        w->ShowOutLineBelow = S;
}
QString TTakeoffWallData::GetExternalWallTopPlateGrade() const { return ext() ? ext()->TopPlateGrade_ : QString(); }
void TTakeoffWallData::PutExternalWallTopPlateGrade(const QString& S)
{
    if (TWallData* w = ext())
        w->TopPlateGrade_ = S;
}
int TTakeoffWallData::GetExternalSearchMark() const { return ext() ? ext()->SearchMark : 0; }
int TTakeoffWallData::GetExternalWallnumber() const { return ext() ? ext()->PrintWallNumber_ : 0; }
QString TTakeoffWallData::GetExternalWallnumberStr() const { return numberText(ext()); }
void TTakeoffWallData::PutExternalPrintWallNumber(int S)
{
    if (TWallData* w = ext())
        w->PrintWallNumber_ = S;
}

void TTakeoffWallData::GetInternalActual(QPoint& StartP, QPoint& EndP) const
{
    getPair(intl(), &TWallData::StartActualCo_ord, &TWallData::EndActualCo_ord, StartP, EndP);
}
void TTakeoffWallData::PutInternalActual(const QPoint& StartP, const QPoint& EndP)
{
    putPair(intl(), &TWallData::StartActualCo_ord, &TWallData::EndActualCo_ord, StartP, EndP);
}
void TTakeoffWallData::GetInternalScreen(QPoint& StartP, QPoint& EndP) const
{
    getPair(intl(), &TWallData::StartScreenCo_ord, &TWallData::EndScreenCo_ord, StartP, EndP);
}
void TTakeoffWallData::GetInternalIntSkinActual(QPoint& StartP, QPoint& EndP) const
{
    getPair(intl(), &TWallData::StartIntActual, &TWallData::EndIntActual, StartP, EndP);
}
void TTakeoffWallData::PutInternalIntSkinActual(const QPoint& StartP, const QPoint& EndP)
{
    putPair(intl(), &TWallData::StartIntActual, &TWallData::EndIntActual, StartP, EndP);
}
void TTakeoffWallData::GetInternalIntSkinScreen(QPoint& StartP, QPoint& EndP) const
{
    getPair(intl(), &TWallData::StartIntScreen, &TWallData::EndIntScreen, StartP, EndP);
}
QString TTakeoffWallData::GetInternalWallType() const { return intl() ? intl()->WallType : QString(); }
void TTakeoffWallData::PutInternalWallType(const QString& S)
{
    if (TWallData* w = intl()) {
        w->WallType = S;
        // For an internal wall ExtSkin alone holds the thickness, so clearing it is enough to have
        // the new type looked up at the next computation.
        w->ExtSkin = 0;
    }
}
QString TTakeoffWallData::GetInternalWallPosition() const { return intl() ? intl()->WallPosition : QString(); }
void TTakeoffWallData::PutInternalWallPosition(const QString& S)
{
    if (TWallData* w = intl())
        w->WallPosition = S;
}
QString TTakeoffWallData::GetInternalWallOrientation() const
{
    return intl() ? intl()->WallOrientation : QString();
}
void TTakeoffWallData::PutInternalWallOrientation(const QString& S, const QString& SystemPath,
                                                  const QString& DataBaseSystemPath,
                                                  const QString& OrigionalDataBaseSystemPath, int CurrFloor,
                                                  const TTakeoffData* PTOD)
{
    if (TWallData* w = intl())
        w->WallOrientation = S;
    // Unlike the external version, this recomputes the floor even when the side is unchanged or no
    // wall is current.
    SetInternalWallIntSkin(CurrFloor, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD, false, false);
}
bool TTakeoffWallData::GetInternalWallLoadBearing() const { return intl() && intl()->LoadBearing; }
void TTakeoffWallData::PutInternalWallLoadBearing(bool S)
{
    if (TWallData* w = intl())
        w->LoadBearing = S;
}
bool TTakeoffWallData::GetInternalWallShowOutLineBelow() const { return intl() && intl()->ShowOutLineBelow; }
void TTakeoffWallData::PutInternalWallShowOutLineBelow(bool S)
{
    if (TWallData* w = intl())
        w->ShowOutLineBelow = S;
}
QString TTakeoffWallData::GetInternalWallTopPlateGrade() const
{
    return intl() ? intl()->TopPlateGrade_ : QString();
}
void TTakeoffWallData::PutInternalWallTopPlateGrade(const QString& S)
{
    if (TWallData* w = intl())
        w->TopPlateGrade_ = S;
}
int TTakeoffWallData::GetInternalSearchMark() const { return intl() ? intl()->SearchMark : 0; }
int TTakeoffWallData::GetInternalWallnumber() const { return intl() ? intl()->PrintWallNumber_ : 0; }
QString TTakeoffWallData::GetInternalWallnumberStr() const { return numberText(intl()); }
void TTakeoffWallData::PutInternalPrintWallNumber(int S)
{
    if (TWallData* w = intl())
        w->PrintWallNumber_ = S;
}

// ---------------------------------------------------------------- lists and queries

void TTakeoffWallData::GetExternalWallNumbers(QStringList& S)
{
    // Lists from the current wall to the end, not from the start of the floor, so
    // SetExternalToStart has to come first for a full list. Each entry has the form
    // "mark,type,grade", and the cursor is unset when the walk is over.
    for (const TWallData* w = ext(); w; w = toNext(true, ExternalLBWall) ? ext() : nullptr)
        S.append(Int_to_Str(w->SearchMark) + u',' + w->WallType + u',' + w->TopPlateGrade_);
}

void TTakeoffWallData::GetInternalWallNumbers(QStringList& S)
{
    // Walks on from the current wall like the external version, but walls that carry no load are
    // passed over.
    for (const TWallData* w = intl(); w; w = toNext(false, InternalLBWall) ? intl() : nullptr)
        if (w->LoadBearing)
            S.append(Int_to_Str(w->SearchMark) + u',' + w->WallType + u',' + w->TopPlateGrade_);
}

bool TTakeoffWallData::GetNonLoadBearingWallsExist(int CurrFloor) const
{
    const QList<TWallData>& list = GetStartInternalWall(CurrFloor);
    return std::any_of(list.cbegin(), list.cend(), [](const TWallData& w) { return !w.LoadBearing; });
}

// Returns the highest mark on the floor, or S if that is higher. Feeding the result of one floor
// into the call for the next gives the highest of several floors: S = 10 with marks 4 and 15 gives
// 15, and a following floor with nothing above 15 leaves it there.
int TTakeoffWallData::GetLastSearchMark(int S, int CurrFloor) const
{
    for (const TWallData& w : GetStartExternalWall(CurrFloor))
        S = std::max(S, int(w.SearchMark));
    for (const TWallData& w : GetStartInternalWall(CurrFloor))
        S = std::max(S, int(w.SearchMark));
    return S;
}

// ---------------------------------------------------------------- skins and screen points

void TTakeoffWallData::SetExternalWallIntSkin(int CurrFloor, const QString& SystemPath,
                                              const QString& DataBaseSystemPath,
                                              const QString& OrigionalDataBaseSystemPath, const TTakeoffData* PTOD,
                                              bool Showerror, bool DefaultTopPlateGrade)
{
    // Rebuilds the derived lines of the floor's external walls in three steps: fill in missing
    // widths, lay out each wall on its own, then join the corners. The order matters, as the
    // joining works on the skin lines the second step has just produced.
    QList<TWallData>* list = ExternalList(CurrFloor);
    if (!list)
        return;
    // Each type is looked up once per computation (a type that is missing
    // is so reported once, not once per wall).
    struct Dimensions {
        int ext = 0, cavity = 0, in = 0;
        QString grade;
    };
    QHash<QString, Dimensions> types;
    for (TWallData& w : *list) {
        // Widths are looked up only while both are zero, so widths read from a job file or copied
        // with a wall are kept even if the type has other dimensions by now. A type that yields
        // zero for both is asked for again at the next computation.
        if (w.ExtSkin == 0 && w.IntSkin == 0) {
            auto found = types.constFind(w.WallType);
            if (found == types.constEnd()) {
                Dimensions d;
                TakeoffUtilities::GetExtWallDimensions_(d.ext, d.cavity, d.in, SystemPath, DataBaseSystemPath,
                                                        OrigionalDataBaseSystemPath, w.WallType, Showerror, d.grade);
                found = types.insert(w.WallType, d);
            }
            w.ExtSkin = found->ext;
            w.Cavity = found->cavity;
            w.IntSkin = found->in;
            // The grade is replaced only for walls looked up in this pass; a wall that already has
            // its widths keeps its grade whatever the flag says.
            if (DefaultTopPlateGrade)
                w.TopPlateGrade_ = found->grade;
        }
        setSkins(w, w.IntSkin, w.Cavity, w.ExtSkin);
    }
    // Corner mitres: every pair sharing a drawn corner, met both ways round
    // in list order. Only walls with an end at one of A's ends can share a
    // corner with it, so those are the ones looked at; a point that more
    // than kMostWallsAtACorner walls end at is no corner of a plan (only a
    // damaged file makes one) and is not joined.
    constexpr qsizetype kMostWallsAtACorner = 64;
    // Maps each drawn end point to the walls that end there. It is built after the layout above
    // because a centred wall has its drawn line moved there, and corners are matched on exact
    // coordinates.
    QHash<QPoint, QList<int>> ends;
    ends.reserve(list->size() * 2);
    for (int i = 0; i < int(list->size()); ++i) {
        ends[list->at(i).StartActualCo_ord].append(i);
        // A wall of zero length is entered once, otherwise it would count twice towards the limit
        // of walls at a corner.
        if (list->at(i).EndActualCo_ord != list->at(i).StartActualCo_ord)
            ends[list->at(i).EndActualCo_ord].append(i);
    }
    QList<int> near;
    for (int a = 0; a < int(list->size()); ++a) {
        near.clear();
        for (const QPoint& p : {list->at(a).StartActualCo_ord, list->at(a).EndActualCo_ord}) {
            const QList<int> here = ends.value(p);
            if (here.size() <= kMostWallsAtACorner)
                near.append(here);
        }
        // The two end lists both contain wall a, and another wall too if it shares both ends.
        // Sorting and removing repeats brings each neighbour up once and in list order, which
        // matters because each join changes the skin lines that the next one reads.
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        for (const int b : std::as_const(near)) {
            if (a == b)
                continue;
            TWallData& A = (*list)[a];
            TWallData& B = (*list)[b];
            // Finds which end of each wall is at the shared corner. Start to start is the preset
            // case, hence the empty branch. If A runs from (0,0) to (5000,0) and B from (5000,0)
            // to (5000,3000), A's end meets B's start, so aAtStart becomes false. Two walls that
            // share both ends are joined at the first match only.
            bool aAtStart = true, bAtStart = true;
            if (A.StartActualCo_ord == B.StartActualCo_ord) {
            } else if (A.StartActualCo_ord == B.EndActualCo_ord) {
                bAtStart = false;
            } else if (A.EndActualCo_ord == B.EndActualCo_ord) {
                aAtStart = bAtStart = false;
            } else if (A.EndActualCo_ord == B.StartActualCo_ord) {
                aAtStart = false;
            } else {
                continue;
            }
            // Joins one pair of matching lines at the corner. The points at the corner are
            // references and receive the result, while the far ends are copies and only give the
            // direction. The drawn lines are not touched, so the end point map stays right
            // throughout the loop.
            auto join = [&](QPoint TWallData::*s, QPoint TWallData::*e) {
                QPoint& a1 = aAtStart ? A.*s : A.*e;
                const QPoint a2 = aAtStart ? A.*e : A.*s;
                QPoint& b1 = bAtStart ? B.*s : B.*e;
                const QPoint b2 = bAtStart ? B.*e : B.*s;
                TakeoffUtilities::ModifyIntSkinCo_Ordinates(a1, b1, a2, b2);
            };
            join(&TWallData::StartIntActual, &TWallData::EndIntActual);
            join(&TWallData::StartCavity1Actual, &TWallData::EndCavity1Actual);
            join(&TWallData::StartCavity2Actual, &TWallData::EndCavity2Actual);
        }
    }
    // Screen points are derived last, from the joined lines. Without takeoff data they keep their
    // former values.
    if (PTOD)
        CalcWallScreenCoordinates(PTOD->ConvertPointtoScreen(PTOD->GetMinX()),
                                  PTOD->ConvertPointtoScreen(PTOD->GetMinY()), CurrFloor, PTOD);
}

void TTakeoffWallData::SetInternalWallIntSkin(int CurrFloor, const QString& SystemPath,
                                              const QString& DataBaseSystemPath,
                                              const QString& OrigionalDataBaseSystemPath, const TTakeoffData* PTOD,
                                              bool Showerror, bool DefaultTopPlateGrade)
{
    // The internal counterpart, simpler in that a wall has one thickness and corners are not
    // joined.
    QList<TWallData>* list = InternalList(CurrFloor);
    if (!list)
        return;
    QHash<QString, std::pair<int, QString>> types;   // looked up once per computation
    for (TWallData& w : *list) {
        if (w.ExtSkin == 0) {
            auto found = types.constFind(w.WallType);
            if (found == types.constEnd()) {
                std::pair<int, QString> d;
                TakeoffUtilities::GetIntWallDimensions_(d.first, SystemPath, DataBaseSystemPath,
                                                        OrigionalDataBaseSystemPath, w.WallType, Showerror, d.second);
                found = types.insert(w.WallType, d);
            }
            w.ExtSkin = found->first;
            if (DefaultTopPlateGrade)
                w.TopPlateGrade_ = found->second;
        }
        // The thickness is kept in ExtSkin but passed as the internal skin, with no cavity or
        // outer skin. Code that reads an internal wall's width must therefore look at ExtSkin and
        // not at IntSkin.
        setSkins(w, w.ExtSkin, 0, 0);
    }
    if (PTOD)
        CalcWallScreenCoordinates(PTOD->ConvertPointtoScreen(PTOD->GetMinX()),
                                  PTOD->ConvertPointtoScreen(PTOD->GetMinY()), CurrFloor, PTOD);
}

void TTakeoffWallData::CalcWallScreenCoordinates(int OffSetX, int OffSetY, int CurrFloor, const TTakeoffData* PTOD)
{
    if (!PTOD)
        return;
    // Both kinds of wall are converted whichever one was recomputed, so the external and internal
    // lines of a floor share the same offsets.
    for (QList<TWallData>* list : {ExternalList(CurrFloor), InternalList(CurrFloor)}) {
        if (!list)
            continue;
        for (TWallData& w : *list) {
            // The drawn line must be converted first, because the skin conversion below is given
            // its screen points. The X offset is subtracted and the Y offset added: offsets of 20
            // and 30 move a converted point (100, 200) to (80, 230).
            w.StartScreenCo_ord = PTOD->ConverttoScreen(w.StartActualCo_ord, true) + QPoint(-OffSetX, OffSetY);
            w.EndScreenCo_ord = PTOD->ConverttoScreen(w.EndActualCo_ord, true) + QPoint(-OffSetX, OffSetY);
            auto skin = [&](const QPoint& as, const QPoint& ae, QPoint& ss, QPoint& se) {
                ss = PTOD->ConverttoScreen(as, true);
                se = PTOD->ConverttoScreen(ae, true);
                TakeoffUtilities::ConvertIntSkinToScreens(ss, se, w.StartScreenCo_ord, w.EndScreenCo_ord, OffSetX,
                                                          OffSetY);
            };
            skin(w.StartIntActual, w.EndIntActual, w.StartIntScreen, w.EndIntScreen);
            skin(w.StartCavity1Actual, w.EndCavity1Actual, w.StartCavity1Screen, w.EndCavity1Screen);
            skin(w.StartCavity2Actual, w.EndCavity2Actual, w.StartCavity2Screen, w.EndCavity2Screen);
        }
    }
}

// ---------------------------------------------------------------- search

bool TTakeoffWallData::SearchWallForPointMatch(int X, int Y, int OffsetDist, int CurrFloor, bool SnapInternalLines,
                                               bool SearchCavityLines, double& Dist, QPoint& CurrActualPoint,
                                               QPoint& CurrScreenPoint, QStringList* List)
{
    // Offers the end points of the floor's walls as snap points, external walls first and, within
    // a wall, cavity, skin and drawn line in that order. The result is true as soon as one point
    // matches; the choice between several is left to TakeSnapPoint, which works on Dist and the
    // current points.
    bool found = false;
    auto take = [&](const QPoint& s, const QPoint& a, int mark, const QString& kind, const char* line) {
        if (!TakeoffUtilities::Match(s, X, Y, OffsetDist))
            return;
        found = true;
        TakeoffUtilities::TakeSnapPoint(s, a, mark, kind, kind + u'-' + QLatin1String(line), X, Y, Dist,
                                        CurrActualPoint, CurrScreenPoint, List);
    };
    for (const bool external : {true, false}) {
        const QString& kind = external ? kExternalWall : kInternalWall;
        const char* drawn = external ? "external line" : "control line";
        const char* skinLine = external ? "internal line" : "non control line";
        for (const TWallData& w : external ? GetStartExternalWall(CurrFloor) : GetStartInternalWall(CurrFloor)) {
            if (SearchCavityLines) {
                // A cavity line whose two ends coincide has no extent and offers nothing to snap
                // to, so it is left out. The test uses plan coordinates because a short line can
                // shrink to a single point on the screen.
                if (w.StartCavity2Actual != w.EndCavity2Actual) {
                    take(w.StartCavity2Screen, w.StartCavity2Actual, w.SearchMark, kind, "outside face of internal skin");
                    take(w.EndCavity2Screen, w.EndCavity2Actual, w.SearchMark, kind, "outside face of internal skin");
                }
                if (w.StartCavity1Actual != w.EndCavity1Actual) {
                    take(w.StartCavity1Screen, w.StartCavity1Actual, w.SearchMark, kind, "inside face of external skin");
                    take(w.EndCavity1Screen, w.EndCavity1Actual, w.SearchMark, kind, "inside face of external skin");
                }
            }
            if (SnapInternalLines) {
                take(w.StartIntScreen, w.StartIntActual, w.SearchMark, kind, skinLine);
                take(w.EndIntScreen, w.EndIntActual, w.SearchMark, kind, skinLine);
            }
            take(w.StartScreenCo_ord, w.StartActualCo_ord, w.SearchMark, kind, drawn);
            take(w.EndScreenCo_ord, w.EndActualCo_ord, w.SearchMark, kind, drawn);
        }
    }
    return found;
}

bool TTakeoffWallData::SearchWallForLineMatch(int X, int Y, int CurrFloor, double& Dist, QPoint& StartP1,
                                              QPoint& StartP2, QPoint& EndP1, QPoint& EndP2, int& LineMark,
                                              bool& IntSkin)
{
    // Finds the line nearest to the given screen position. Dist is both input and output: the
    // caller sets the limit, and each better hit lowers it. Starting at 50, a skin line at 8 and
    // then the drawn line at 3 give Dist 3 and IntSkin false.
    bool found = false;
    for (const bool external : {true, false}) {
        for (const TWallData& w : external ? GetStartExternalWall(CurrFloor) : GetStartInternalWall(CurrFloor)) {
            for (const bool skin : {true, false}) {
                const QPoint& s1 = skin ? w.StartIntScreen : w.StartScreenCo_ord;
                const QPoint& e1 = skin ? w.EndIntScreen : w.EndScreenCo_ord;
                double d = 0.0;
                // The comparison is strict, so the first line found wins a tie; as the skin line
                // is tried before the drawn line, it wins at equal distance.
                if (!TakeoffUtilities::SearchCurrLine(X, Y, s1, e1, d, 10) || !(d < Dist))
                    continue;
                StartP1 = s1;
                EndP1 = e1;
                // The second pair of points is the opposite line of the same wall, so the caller
                // gets both faces whichever one was hit.
                StartP2 = skin ? w.StartScreenCo_ord : w.StartIntScreen;
                EndP2 = skin ? w.EndScreenCo_ord : w.EndIntScreen;
                LineMark = w.SearchMark;
                IntSkin = skin;
                Dist = d;
                found = true;
            }
        }
    }
    return found;
}

// ---------------------------------------------------------------- renumbering and geometry

void TTakeoffWallData::ChangeWallCreationNumber(int CurrentLineMark, int NewLineMark, int CurrentFloor,
                                                QStringList& NewMarks)
{
    // Gives one wall a lower mark and makes room for it. With current mark 7 and new mark 3, marks
    // 3 to 6 become 4 to 7, 7 becomes 3, and 8 becomes 9 as well. Marks below 3 stay, and so would
    // the chosen wall if its own mark were below the new one.
    for (QList<TWallData>* list : {InternalList(CurrentFloor), ExternalList(CurrentFloor)}) {
        if (!list)
            continue;
        for (TWallData& w : *list) {
            // The old mark is read once and each wall is visited once, so a wall that has just
            // moved up is not moved again. The pairs "old new" cover each wall that passed the
            // test above.
            const int m = w.SearchMark;
            if (m < NewLineMark)
                continue;
            int next = m;
            if (m == CurrentLineMark)
                next = NewLineMark;
            else
                advance(next);
            w.SearchMark = next;
            NewMarks.append(Int_to_Str(m) + u' ' + Int_to_Str(next));
        }
    }
}

void TTakeoffWallData::MirrorWallImage(int CurrFloor, int MirrorLine, bool AboutXXAxis, const QString& SystemPath,
                                       const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                                       const TTakeoffData* PTOD)
{
    // Mirrors the drawn lines of both kinds, corrects the sides and then rebuilds the skins. A
    // missing floor ends the method at once, as neither kind of wall can exist there.
    for (const bool external : {false, true}) {
        QList<TWallData>* list = external ? ExternalList(CurrFloor) : InternalList(CurrFloor);
        if (!list)
            return;
        for (TWallData& w : *list) {
            TakeoffUtilities::MirrorCurrentPoint(w.StartActualCo_ord, MirrorLine, AboutXXAxis, w.StartActualCo_ord);
            TakeoffUtilities::MirrorCurrentPoint(w.EndActualCo_ord, MirrorLine, AboutXXAxis, w.EndActualCo_ord);
            const QPoint& s = w.StartActualCo_ord;
            const QPoint& e = w.EndActualCo_ord;
            // A wall's side is swapped only in certain directions. With AboutXXAxis set, a wall
            // from (0,5) to (10,5) is turned but one from (0,5) to (10,8) is not. Otherwise any
            // wall whose ends differ in Y is turned and a horizontal one is not. A wall of zero
            // length is never turned.
            const bool turn = AboutXXAxis ? (s.y() == e.y() && s.x() != e.x()) : s.y() != e.y();
            if (turn)
                w.WallOrientation = turned(w.WallOrientation);
        }
        if (external)
            SetExternalWallIntSkin(CurrFloor, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD,
                                   false, false);
        else
            SetInternalWallIntSkin(CurrFloor, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD,
                                   false, false);
    }
}

void TTakeoffWallData::RotateImage(int CurrFloor, int RotateAngle, const QString& SystemPath,
                                   const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                                   const TTakeoffData* PTOD, const QPoint& RotateByPoint)
{
    for (const bool external : {false, true}) {
        QList<TWallData>* list = external ? ExternalList(CurrFloor) : InternalList(CurrFloor);
        if (!list)
            return;
        for (TWallData& w : *list) {
            // The probe must be taken before the line is rotated. It marks the side the skin is
            // on, travels through the same rotation, and then shows which orientation puts the
            // skin back on that side.
            QPoint P = probe(w.StartActualCo_ord, w.EndActualCo_ord, w.WallOrientation);
            // The wall's ends and its probe turn about the same point by the same angle, otherwise
            // the comparison below would mean nothing.
            KelvraCompMath::RotatePoint(w.StartActualCo_ord, RotateByPoint, RotateAngle);
            KelvraCompMath::RotatePoint(w.EndActualCo_ord, RotateByPoint, RotateAngle);
            KelvraCompMath::RotatePoint(P, RotateByPoint, RotateAngle);
            const QString& o = w.WallOrientation;
            if (o == QLatin1String("L") || o == QLatin1String("R")) {
                // The side whose probe lies nearer the rotated one: rounding
                // of the rotation must not turn a wall inside out.
                const QPoint qR = probe(w.StartActualCo_ord, w.EndActualCo_ord, QStringLiteral("R"));
                const QPoint qL = probe(w.StartActualCo_ord, w.EndActualCo_ord, QStringLiteral("L"));
                w.WallOrientation =
                    squaredDistance(qR, P) <= squaredDistance(qL, P) ? QStringLiteral("R") : QStringLiteral("L");
            } else if (probe(w.StartActualCo_ord, w.EndActualCo_ord, o) != P) {
                w.WallOrientation = turned(o);
            }
        }
        if (external)
            SetExternalWallIntSkin(CurrFloor, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD,
                                   false, false);
        else
            SetInternalWallIntSkin(CurrFloor, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD,
                                   false, false);
    }
}

// ---------------------------------------------------------------- job files

QString TTakeoffWallData::WallRecordText(const TWallData& w)
{
    // The order of the fields is the file format. The four coordinates form field 1, the type is
    // field 2, and so on to the top plate grade in field 12. readWallData fetches them by these
    // numbers, so the two must be changed together.
    return TakeoffTextFields::FieldWriter()
        .numbers({w.StartActualCo_ord.x(), w.StartActualCo_ord.y(), w.EndActualCo_ord.x(), w.EndActualCo_ord.y()})
        .text(w.WallType).text(w.WallPosition).text(w.WallOrientation).boolean(w.LoadBearing)
        .integer(w.SearchMark).integer(w.WallNumber).boolean(w.ShowOutLineBelow).integer(w.ExtSkin)
        .integer(w.Cavity).integer(w.IntSkin).text(w.TopPlateGrade_)
        .result();
}

void TTakeoffWallData::writeWallData(TKXIniFile& S, TKXWriter& Writer, const QList<TWallData>& list,
                                     const QString& prefix) const
{
    // The count goes first in the binary stream because the reader relies on it to know how many
    // records follow. The ini file has no count; there the sections are numbered from 1 and
    // reading stops at the first one missing.
    Writer.WriteInteger(qint32(list.size()));
    int n = 0;
    for (const TWallData& w : list) {
        const QString text = WallRecordText(w);
        S.WriteString(prefix + Int_to_Str(++n), QStringLiteral("Data"), text);
        Writer.WriteString(text);
    }
}

void TTakeoffWallData::Save(TKXIniFile& S, TKXWriter& Writer, int CurrFloor, bool SubFloorPlan) const
{
    // For a sub-floor plan no external list is written, not even a count of zero. Load skips it
    // under the same condition, and if the two disagreed the reader would take the external count
    // for the internal one.
    if (!SubFloorPlan)
        writeWallData(S, Writer, GetStartExternalWall(CurrFloor), prefixOf(CurrFloor, true));
    writeWallData(S, Writer, GetStartInternalWall(CurrFloor), prefixOf(CurrFloor, false));
}

void TTakeoffWallData::readWallData(const TKXIniFile& S, TKXReader* Reader, QList<TWallData>& list,
                                    const QString& prefixIn, bool external, int CurrFloor, int& LastMark,
                                    const TTakeoffData* PTOD)
{
    // Turns one record into a wall. Records are appended, so the list should be empty beforehand
    // if it is to hold just the file's walls. The load-bearing value given to AddWallPtr is a
    // placeholder that field 5 replaces.
    auto fromRecord = [&](const QString& text) {
        const TakeoffTextFields::FieldReader r(text);
        TWallData* w = AddWallPtr(list, r.integer(6), r.integer(7), LastMark, true);
        const QString line = r.raw(1);
        TakeoffUtilities::ConvertStringToPoint(KelvraCompString::ExtractWords(1, 1, line),
                                               KelvraCompString::ExtractWords(2, 1, line), w->StartActualCo_ord);
        TakeoffUtilities::ConvertStringToPoint(KelvraCompString::ExtractWords(3, 1, line),
                                               KelvraCompString::ExtractWords(4, 1, line), w->EndActualCo_ord);
        w->WallType = r.text(2);
        w->WallPosition = r.text(3);
        w->WallOrientation = r.text(4);
        w->LoadBearing = r.boolean(5);
        w->ShowOutLineBelow = r.boolean(8);
        w->ExtSkin = r.integer(9);
        w->Cavity = r.integer(10);
        w->IntSkin = r.integer(11);
        w->TopPlateGrade_ = r.text(12);
    };
    // A binary reader takes precedence and the ini file is then not consulted at all. A count of
    // zero or less reads nothing.
    if (Reader) {
        const qint32 count = Reader->ReadInteger();
        for (qint32 i = 0; i < count; ++i)
            fromRecord(Reader->ReadString());
        return;
    }
    QString prefix = prefixIn;
    const QString points = QStringLiteral("Points"), data = QStringLiteral("Data");
    // Two layouts are known: one record under "Data", or separate keys with the coordinates under
    // "Points". The first section is probed for both to see whether the floor has walls at all.
    QString v = S.ReadString(prefix + u'1', points, QString());
    if (v.isEmpty())
        v = S.ReadString(prefix + u'1', data, QString());
    // For floor 1 alone, section names without a floor number are accepted too, such as "External
    // Wall1" in place of "1External Wall1". They are tried only when the numbered name gave
    // nothing.
    if (v.isEmpty() && CurrFloor == 1) {
        prefix = external ? kExternalWall : kInternalWall;
        v = S.ReadString(prefix + u'1', points, QString());
    }
    if (v.isEmpty())
        return;
    // If the first section has both layouts, "Data" is used. The choice is made once for the whole
    // list, so the layouts cannot be mixed from wall to wall.
    if (!S.ReadString(prefix + u'1', data, QString()).isEmpty()) {
        for (int n = 1;; ++n) {
            const QString text = S.ReadString(prefix + Int_to_Str(n), data, QString());
            // Sections must be numbered without gaps: with walls 1, 2 and 4 present, reading ends
            // after wall 2.
            if (text.isEmpty())
                break;
            fromRecord(text);
        }
        return;
    }
    for (int n = 1;; ++n) {
        const QString section = prefix + Int_to_Str(n);
        const QString p = S.ReadString(section, points, QString());
        if (p.isEmpty())
            break;
        // A missing mark or number reads as -1, which makes AddWallPtr give out the next one.
        TWallData* w = AddWallPtr(list, S.ReadInteger(section, QStringLiteral("SearchMark"), -1),
                                  S.ReadInteger(section, QStringLiteral("WallNumber"), -1), LastMark, true);
        TakeoffUtilities::ConvertStringToPoint(KelvraCompString::ExtractWords(1, 1, p),
                                               KelvraCompString::ExtractWords(2, 1, p), w->StartActualCo_ord);
        TakeoffUtilities::ConvertStringToPoint(KelvraCompString::ExtractWords(3, 1, p),
                                               KelvraCompString::ExtractWords(4, 1, p), w->EndActualCo_ord);
        w->StartScreenCo_ord = screenOf(PTOD, w->StartActualCo_ord);
        w->EndScreenCo_ord = screenOf(PTOD, w->EndActualCo_ord);
        w->WallType = S.ReadString(section, QStringLiteral("WallType"), QString());
        // Keys absent from this layout get defaults: position "C", orientation "R" and
        // load-bearing. Skin widths and the top plate grade are not read from it.
        w->WallPosition = S.ReadString(section, QStringLiteral("WallPosition"), QStringLiteral("C"));
        w->WallOrientation = S.ReadString(section, QStringLiteral("WallOrientation"), QStringLiteral("R"));
        w->LoadBearing = S.ReadBool(section, QStringLiteral("LoadBearing"), true);
    }
}

void TTakeoffWallData::Load(const TKXIniFile& S, TKXReader* Reader, int& LastMark, int CurrFloor,
                            const QString& SystemPath, const QString& DataBaseSystemPath,
                            const QString& OrigionalDataBaseSystemPath, const TTakeoffData* PTOD, bool Showerror,
                            bool LoadDataOnly)
{
    QList<TWallData>* external = ExternalList(CurrFloor);
    QList<TWallData>* internal = InternalList(CurrFloor);
    if (!external || !internal)
        return;
    // The counter starts again from zero, and AddWallPtr raises it to the highest wall number met
    // while reading.
    LastWallNumber = 0;
    ExternalLBWall = Cursor();
    InternalLBWall = Cursor();
    // The external walls of a sub-floor plan are not in these records, as Save leaves them out, so
    // the list is emptied instead.
    if (PTOD && PTOD->GetSubFloorPlan(CurrFloor))
        external->clear();
    else
        readWallData(S, Reader, *external, prefixOf(CurrFloor, true), true, CurrFloor, LastMark, PTOD);
    // With LoadDataOnly the skin and screen lines are not computed, so they must be built by a
    // later skin computation before they are drawn or searched. The grade default is off so that
    // grades from the file are kept.
    if (!LoadDataOnly)
        SetExternalWallIntSkin(CurrFloor, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD, Showerror,
                               false);
    // The internal walls must be read after the external ones, since the binary stream holds them
    // in the order in which Save writes them.
    readWallData(S, Reader, *internal, prefixOf(CurrFloor, false), false, CurrFloor, LastMark, PTOD);
    if (!LoadDataOnly)
        SetInternalWallIntSkin(CurrFloor, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD, Showerror,
                               false);
}
