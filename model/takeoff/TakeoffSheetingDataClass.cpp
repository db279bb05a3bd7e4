/*
 * Keeps the sheeting areas of each floor with their settings, supports and laid boards, and saves
 * and loads their settings. A cursor of floor and index picks the area that the getters, setters,
 * support builder and layout work on, so an area has to be selected first; without one, getters
 * return defaults and setters do nothing. Supports come from the joists and edge beams of the
 * area's joist areas, and the layout places boards on them. Mirroring or rotating a floor flags
 * its supports and layouts for renewal. TDefaultSheetingData separately holds the board sizes,
 * looking in a program list before a user list.
 */
#include "model/takeoff/TakeoffSheetingDataClass.h"

#include "core/controls/PromptHandler.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffSheetLayout.h"
#include "model/takeoff/TakeoffTextFields.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QFile>

#include <algorithm>
#include <cmath>

using KelvraCompString::ExtractWords;
using KelvraCompString::Int_to_Str;
using KelvraCompString::Str_to_Int;
using namespace TakeoffTextFields;

namespace {

QString word(const QString& text, int n)
{
    return ExtractWords(n, 1, text);
}

// Save and Load both take the section name from here, so a change would leave areas saved earlier
// unread. Floor 2 gives "2Floor Sheet".
QString floorSection(int CurrFloor)
{
    return Int_to_Str(CurrFloor) + QStringLiteral("Floor Sheet");
}

// The blank-separated whole numbers of a mark list.
QStringList markWords(const QString& marks)
{
    // Mark lists are built with a blank after each mark; skipping empty parts keeps that last
    // blank from becoming a mark, so "3 7 " gives 3 and 7.
    return marks.split(u' ', Qt::SkipEmptyParts);
}

// The sum is made in 64 bits because two large coordinates could overflow an int. -5 and 2 give
// -3, halved to -1.
QPoint half(const QPoint& a, const QPoint& b)
{
    // each coordinate the sum halved with truncation toward zero
    return QPoint(int((qint64(a.x()) + b.x()) / 2), int((qint64(a.y()) + b.y()) / 2));
}

} // namespace

// ---------------------------------------------------------------- floors

void TTakeoffSheetingData::SetArraySizes(int LastNumberOfFloors, int NumberOfFloors)
{
    // Floors are numbered from 1 and used directly as indexes, so one slot more than the number of
    // floors is needed.
    const int size = std::max(NumberOfFloors, 0) + 1;
    // Floors present both before and after keep their areas: going from 5 floors to 3 keeps floors
    // 1 to 3 and drops the areas of 4 and 5.
    const int kept = LastNumberOfFloors > 0 ? std::min(LastNumberOfFloors, NumberOfFloors) : 0;
    QList<QList<TSheetingData>> lists(size);
    QList<bool> flags(size, false);
    for (int f = 1; f <= kept && f < StartSheetingData.size(); ++f) {
        lists[f] = std::move(StartSheetingData[f]);
        flags[f] = ResetSupportList.at(f);
    }
    StartSheetingData = std::move(lists);
    ResetSupportList = std::move(flags);
    // A cursor on a floor that is gone is cleared. On a kept floor it still points at the same
    // area, since the floor's list moves over as a whole.
    if (!validFloor(cursorFloor)) {
        cursorFloor = 0;
        cursorIndex = -1;
    }
}

void TTakeoffSheetingData::Free()
{
    // One slot is left in both lists, the same state as after SetArraySizes with no floors.
    StartSheetingData = {QList<TSheetingData>()};
    ResetSupportList = {false};
    cursorFloor = 0;
    cursorIndex = -1;
}

void TTakeoffSheetingData::CopyFromClass(const TTakeoffSheetingData& CopyFromTakeoffSheetingData, int NumberOfFloors)
{
    for (int f = 1; f <= NumberOfFloors; ++f) {
        // Floors missing on either side are skipped, so this object's arrays have to be sized
        // before the copy. Copied areas are added behind those already there and keep their search
        // marks.
        if (!validFloor(f) || !CopyFromTakeoffSheetingData.validFloor(f))
            continue;
        for (const TSheetingData& from : CopyFromTakeoffSheetingData.StartSheetingData.at(f)) {
            TSheetingData to;
            CopyPointer(from, to);
            StartSheetingData[f].append(to);
        }
        ResetSupportList[f] = CopyFromTakeoffSheetingData.ResetSupportList.at(f);
    }
}

void TTakeoffSheetingData::CopyPointer(const TSheetingData& FromPointer, TSheetingData& ToPointer)
{
    // value lists: the copy owns its own conditions, sheets and supports
    ToPointer = FromPointer;
}

void TTakeoffSheetingData::CopyFloorSheetsToFloor(int FromFloor, int ToFloor, int& LastMark,
                                                  const QStringList& CopySearchMarkList)
{
    if (!validFloor(FromFloor) || !validFloor(ToFloor))
        return;
    // A copy, because the loop appends to ToFloor. When both floors are the same, only the areas
    // present at the start are gone through.
    const QList<TSheetingData> from = StartSheetingData.at(FromFloor);
    for (const TSheetingData& old : from) {
        QString marks;
        // Each line of CopySearchMarkList holds an old mark and its new one: marks "3 7 " with the
        // lines "3 12" and "7 15" become "12 15 ". A joist area without a line is left out of the
        // new area.
        for (const QString& m : markWords(old.JoistAreaMarks)) {
            for (const QString& line : CopySearchMarkList) {
                if (word(line, 1) == m) {
                    marks += word(line, 2) + u' ';
                    break;
                }
            }
        }
        // -1 asks for a new search mark, which also raises LastMark. The supports and laid boards
        // are not taken over, only the settings below.
        TSheetingData* n = AddSheetingDataPtr(ToFloor, -1, LastMark);
        n->JoistAreaMarks = marks;
        n->SheetingMaterial = old.SheetingMaterial;
        n->UseOffCutsAlongNextRow = old.UseOffCutsAlongNextRow;
        n->MinimumSheetWidth = old.MinimumSheetWidth;
        n->SetoutPoint = old.SetoutPoint;
        n->SetoutPointDefined = old.SetoutPointDefined;
        n->CalculateLayout = old.CalculateLayout;
        n->ManualSetNumberOfSheets = old.ManualSetNumberOfSheets;
        n->ManualNumberOfSheets = old.ManualNumberOfSheets;
        n->BoundaryConditions = old.BoundaryConditions;
    }
}

bool TTakeoffSheetingData::DisposeSheetingData_(int CurrentFloor, int SMark)
{
    // The cursor is cleared before anything is removed, as its index could point at a different
    // area afterwards. The caller has to select an area again, even when nothing was removed.
    cursorFloor = 0;
    cursorIndex = -1;
    if (!validFloor(CurrentFloor))
        return false;
    QList<TSheetingData>& list = StartSheetingData[CurrentFloor];
    const qsizetype before = list.size();
    // A negative mark removes all areas of the floor. The result tells whether any area went.
    if (SMark < 0)
        list.clear();
    else
        list.removeIf([SMark](const TSheetingData& d) { return d.SearchMark == SMark; });
    return list.size() != before;
}

int TTakeoffSheetingData::GetLastSheetingMark(int LastMark, int CurrFloor) const
{
    if (!validFloor(CurrFloor))
        return LastMark;
    // Only ever raises LastMark, so passing the result on from floor to floor gives the highest
    // mark of them all.
    for (const TSheetingData& d : StartSheetingData.at(CurrFloor))
        LastMark = std::max(LastMark, int(d.SearchMark));
    return LastMark;
}

// ---------------------------------------------------------------- building

PSheetingData TTakeoffSheetingData::AddSheetingDataPtr(int CurrFloor, int Mark, int& LastMark)
{
    if (!validFloor(CurrFloor))
        return nullptr;
    // A negative Mark takes the next free number and raises LastMark; a given one is used as it is
    // and leaves LastMark alone, so after loading the highest mark has to be found with
    // GetLastSheetingMark. The cursor doesn't move. The returned pointer holds only until the
    // floor's list changes, because appending may move the areas.
    TSheetingData d;
    if (Mark < 0) {
        ++LastMark;
        d.SearchMark = LastMark;
    } else {
        d.SearchMark = Mark;
    }
    StartSheetingData[CurrFloor].append(d);
    return &StartSheetingData[CurrFloor].last();
}

int TTakeoffSheetingData::AddSheetingArea(const QStringList& List, int& LastMark, int CurrFloor)
{
    // Joins the joist area marks, one per entry, into the blank-separated form that markWords
    // splits again. The new area isn't made current; the returned mark can be passed to
    // SetSheetingArea for that. -1 means an unknown floor.
    TSheetingData* d = AddSheetingDataPtr(CurrFloor, -1, LastMark);
    if (!d)
        return -1;
    for (const QString& line : List)
        d->JoistAreaMarks += line + u' ';
    return d->SearchMark;
}

// ---------------------------------------------------------------- cursor

TSheetingData* TTakeoffSheetingData::cursor()
{
    // The position is checked at each use, so an index past the end of the list gives null instead
    // of a wrong element.
    if (!validFloor(cursorFloor) || cursorIndex < 0 || cursorIndex >= StartSheetingData.at(cursorFloor).size())
        return nullptr;
    return &StartSheetingData[cursorFloor][cursorIndex];
}

const TSheetingData* TTakeoffSheetingData::cursor() const
{
    if (!validFloor(cursorFloor) || cursorIndex < 0 || cursorIndex >= StartSheetingData.at(cursorFloor).size())
        return nullptr;
    return &StartSheetingData.at(cursorFloor).at(cursorIndex);
}

bool TTakeoffSheetingData::SetSheetingAreaToStart(int CurrFloor)
{
    // The position is set first and then judged by cursor(), so an empty or unknown floor ends
    // with no area selected. Together with SetNextSheetingArea this walks through a floor's areas.
    cursorFloor = CurrFloor;
    cursorIndex = 0;
    if (cursor())
        return true;
    cursorFloor = 0;
    cursorIndex = -1;
    return false;
}

bool TTakeoffSheetingData::SetNextSheetingArea()
{
    if (!cursor())
        return false;
    // Stepping past the last area clears the cursor, so further calls also return false until a
    // new start is made.
    ++cursorIndex;
    if (cursor())
        return true;
    cursorFloor = 0;
    cursorIndex = -1;
    return false;
}

bool TTakeoffSheetingData::SetSheetingArea(int SearchMark, int CurrFloor)
{
    // Cleared before the search, so a mark that isn't found leaves no area selected rather than
    // the previous one.
    cursorFloor = 0;
    cursorIndex = -1;
    if (!validFloor(CurrFloor))
        return false;
    const QList<TSheetingData>& list = StartSheetingData.at(CurrFloor);
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).SearchMark == SearchMark) {
            cursorFloor = CurrFloor;
            cursorIndex = int(i);
            return true;
        }
    }
    return false;
}

PSheetingData TTakeoffSheetingData::GetSheetingData()
{
    return cursor();
}

int TTakeoffSheetingData::GetSheetingAreaNumber(int CurrFloor) const
{
    // Counted from 1. 0 means that no area is selected or that the selected one is on another
    // floor.
    return cursor() && cursorFloor == CurrFloor ? cursorIndex + 1 : 0;
}

int TTakeoffSheetingData::GetSheetingSearchMark() const
{
    const TSheetingData* d = cursor();
    return d ? d->SearchMark : 0;
}

bool TTakeoffSheetingData::PointInSheetingArea(TTakeoffData& PTOD, int X, int Y, int CurrFloor, int& LineMark)
{
    // The cursor is cleared and not set to the area that is hit; the caller selects it with the
    // mark it receives.
    cursorFloor = 0;
    cursorIndex = -1;
    if (!validFloor(CurrFloor))
        return false;
    TTakeJoistData& joists = PTOD.GetJoistData();
    for (const TSheetingData& d : StartSheetingData.at(CurrFloor)) {
        for (const QString& m : markWords(d.JoistAreaMarks)) {
            // each joist area is tested alone
            if (!joists.SetJoistData(Str_to_Int(m), CurrFloor))
                continue;
            if (joists.SearchForJoistArea(X, Y, CurrFloor, LineMark, PTOD, true)) {
                // Replaces whatever the joist search may have put there: the caller gets the mark
                // of the sheeting area, not that of the joist area under the point.
                LineMark = d.SearchMark;
                return true;
            }
        }
    }
    return false;
}

const TJoistData* TTakeoffSheetingData::joistArea(const TTakeoffData& PTOD, int CurrFloor, int Mark)
{
    // Searches the floor's list itself instead of selecting an area in the joist data, so the
    // joist data's own selection stays untouched and a const job is enough.
    if (const TJoistAreaList* list = PTOD.GetJoistData().GetJoistAreaList(CurrFloor)) {
        for (const TJoistData& a : *list) {
            if (a.SearchMark == Mark)
                return &a;
        }
    }
    return nullptr;
}

QString TTakeoffSheetingData::ElementPartOfSheetingSupport(int LineMark, int CurrFloor) const
{
    // LineMark is the mark of a joist area. The answer is the mark of the sheeting area that
    // contains it, as text, and empty when there is none.
    const TSheetingData* d = joistAreaOwner(CurrFloor, LineMark);
    return d ? Int_to_Str(d->SearchMark) : QString();
}

const TSheetingData* TTakeoffSheetingData::joistAreaOwner(int CurrFloor, int Mark) const
{
    if (!validFloor(CurrFloor))
        return nullptr;
    // Compared as whole words, so mark 1 isn't found in a list that holds only 12. If two areas
    // name the same joist area, the first one is returned.
    const QString m = Int_to_Str(Mark);
    for (const TSheetingData& d : StartSheetingData.at(CurrFloor)) {
        if (markWords(d.JoistAreaMarks).contains(m))
            return &d;
    }
    return nullptr;
}

// ---------------------------------------------------------------- accessors

#define SHEETING_ACCESSORS(Getter, Putter, Type, Field, Empty)      \
    Type TTakeoffSheetingData::Getter() const                       \
    {                                                               \
        const TSheetingData* d = cursor();                          \
        return d ? d->Field : Empty;                                \
    }                                                               \
    void TTakeoffSheetingData::Putter(Type S)                       \
    {                                                               \
        if (TSheetingData* d = cursor())                            \
            d->Field = S;                                           \
    }

// Each line below makes one getter and one setter for a field of the selected area; the last
// argument is what the getter returns without a selection. Text and point fields are written out
// further down, as their setters take const references.
SHEETING_ACCESSORS(GetSheetingUseOffCutsAlongNextRow, PutSheetingUseOffCutsAlongNextRow, bool,
                   UseOffCutsAlongNextRow, false)
SHEETING_ACCESSORS(GetSheetingMinimumSheetWidth, PutSheetingMinimumSheetWidth, int, MinimumSheetWidth, 0)
SHEETING_ACCESSORS(GetSetoutPointDefined, PutSetoutPointDefined, bool, SetoutPointDefined, false)
SHEETING_ACCESSORS(GetSheetingCalculateLayout, PutSheetingCalculateLayout, bool, CalculateLayout, false)
SHEETING_ACCESSORS(GetManualSetNumberOfSheets, PutManualSetNumberOfSheets, bool, ManualSetNumberOfSheets, false)
SHEETING_ACCESSORS(GetManualNumberOfSheets, PutManualNumberOfSheets, int, ManualNumberOfSheets, 0)

#undef SHEETING_ACCESSORS

QString TTakeoffSheetingData::GetSheetingJoistAreaMarks() const
{
    const TSheetingData* d = cursor();
    return d ? d->JoistAreaMarks : QString();
}

void TTakeoffSheetingData::PutSheetingJoistAreaMarks(const QString& S)
{
    if (TSheetingData* d = cursor())
        d->JoistAreaMarks = S;
}

QString TTakeoffSheetingData::GetSheetingSheetingMaterial() const
{
    const TSheetingData* d = cursor();
    return d ? d->SheetingMaterial : QString();
}

void TTakeoffSheetingData::PutSheetingSheetingMaterial(const QString& S)
{
    if (TSheetingData* d = cursor())
        d->SheetingMaterial = S;
}

QPoint TTakeoffSheetingData::GetSheetingSetoutPoint() const
{
    const TSheetingData* d = cursor();
    return d ? d->SetoutPoint : QPoint();
}

void TTakeoffSheetingData::PutSheetingSetoutPoint(const QPoint& S)
{
    if (TSheetingData* d = cursor())
        d->SetoutPoint = S;
}

const TSheetingSupportChain* TTakeoffSheetingData::GetStartSheetingSupportList() const
{
    // The result points into the area itself: it is null without a selection and stops being valid
    // when the floor's areas are moved or removed. GetSheetingList below hands out a copy instead.
    const TSheetingData* d = cursor();
    return d ? &d->StartSheetingSupportList : nullptr;
}

TSheetingArray TTakeoffSheetingData::GetSheetingList() const
{
    const TSheetingData* d = cursor();
    return d ? d->SheetingList : TSheetingArray();
}

void TTakeoffSheetingData::PutSheetingList(const TSheetingArray& S)
{
    if (TSheetingData* d = cursor())
        d->SheetingList = S;
}

bool TTakeoffSheetingData::GetResetSupportList(int CurrFloor) const
{
    // An unknown floor reads as up to date, so no rebuild is asked for where there is nothing to
    // rebuild.
    return validFloor(CurrFloor) && ResetSupportList.at(CurrFloor);
}

void TTakeoffSheetingData::PutResetSupportList(int CurrFloor, bool S)
{
    if (validFloor(CurrFloor))
        ResetSupportList[CurrFloor] = S;
}

// ---------------------------------------------------------------- edge conditions

TBoundaryConditions& TTakeoffSheetingData::condition(TSheetingData& P, int SM)
{
    // An element without a record gets one with both settings true, so even a getter may add a
    // record, which Save then writes. The reference holds only until the next record is added.
    for (TBoundaryConditions& c : P.BoundaryConditions) {
        if (c.ElementSearchMark == SM)
            return c;
    }
    P.BoundaryConditions.append(TBoundaryConditions{SM, true, true});
    return P.BoundaryConditions.last();
}

bool TTakeoffSheetingData::GetBoundaryConditionsPlaceSheetingOn(int SM)
{
    TSheetingData* d = cursor();
    return d ? condition(*d, SM).PlaceSheetingOn : true;
}

bool TTakeoffSheetingData::GetBoundaryConditionsSheetCoverFullWidth(int SM)
{
    TSheetingData* d = cursor();
    return d ? condition(*d, SM).SheetCoverFullWidth : true;
}

void TTakeoffSheetingData::PutBoundaryConditionsPlaceSheetingOn(int SM, bool S)
{
    if (TSheetingData* d = cursor())
        condition(*d, SM).PlaceSheetingOn = S;
}

void TTakeoffSheetingData::PutBoundaryConditionsSheetCoverFullWidth(int SM, bool S)
{
    if (TSheetingData* d = cursor())
        condition(*d, SM).SheetCoverFullWidth = S;
}

// ---------------------------------------------------------------- supports

PSheetingSupportList TTakeoffSheetingData::AddSheetingSupportList(
    TSheetingSupportChain& Start, const QPoint& LStart, const QPoint& LEnd, const QPoint& RStart, const QPoint& REnd,
    const QPoint& LStartScreen, const QPoint& LEndScreen, const QPoint& RStartScreen, const QPoint& REndScreen,
    bool BoundaryElement, bool Include_, bool HalfBear_, bool IsParallelToJoists_, bool IsPerpendiculiar_,
    bool CanInclude_, int ElementSearchMark_, bool CheckIfElementExists)
{
    if (CheckIfElementExists) {
        // Joist areas that meet can name the same edge beam. A second support on the same four
        // points would count as a further bearing in the layout and let a board pass on too few
        // real supports. The points have to match in the same order; a duplicate returns null.
        for (const TSheetingSupportList& s : Start) {
            if (s.LeftStartActual == LStart && s.LeftEndActual == LEnd && s.RightStartActual == RStart &&
                s.RightEndActual == REnd)
                return nullptr;
        }
    }
    TSheetingSupportList s;
    s.LeftStartActual = LStart;
    s.LeftEndActual = LEnd;
    s.RightStartActual = RStart;
    s.RightEndActual = REnd;
    // The centre line is derived here from the two faces, so callers give only the faces: left 0
    // and right 45 give 22.
    s.CentreStartActual = half(LStart, RStart);
    s.CentreEndActual = half(LEnd, REnd);
    s.LeftStartScreen = LStartScreen;
    s.LeftEndScreen = LEndScreen;
    s.RightStartScreen = RStartScreen;
    s.RightEndScreen = REndScreen;
    s.CentreStartScreen = half(LStartScreen, RStartScreen);
    s.CentreEndScreen = half(LEndScreen, REndScreen);
    s.IsBoundary = BoundaryElement;
    s.Include = Include_;
    s.HalfBear = HalfBear_;
    s.IsParallelToJoists = IsParallelToJoists_;
    s.IsPerpendiculiar = IsPerpendiculiar_;
    s.CanInclude = CanInclude_;
    s.ElementSearchMark = ElementSearchMark_;
    s.ElementSupportingSheet = false;
    Start.append(s);
    // Holds only until the next support is appended to this list.
    return &Start.last();
}

void TTakeoffSheetingData::DisposeSheetingSupportList(TSheetingSupportChain& Start)
{
    Start.clear();
}

namespace TakeoffSheetingDataClass {

void supportDirection(double ElementAngle, double JoistAngle, bool& Parallel, bool& Perpendicular)
{
    // Perpendicular needs exactly 90 or 270 degrees of difference, while parallel allows 5 degrees
    // either way. Against joists at 0, an element at 90 is perpendicular, one at 86 is neither,
    // and one at 356 folds to 176 and is parallel.
    const double difference = std::fabs(ElementAngle - JoistAngle);
    Perpendicular = difference == 90.0 || difference == 270.0;
    // A direction is a line, not a vector: 178 degrees lies 2 degrees off 0.
    const double folded = std::fmod(difference, 180.0);
    Parallel = folded <= 5.0 || folded >= 175.0;
}

} // namespace TakeoffSheetingDataClass

void TTakeoffSheetingData::GenerateSheetingSupportList(TTakeoffData& PTOD, int CurrFloor, bool SetPointers)
{
    // Works on the selected area. With SetPointers the supports are built anew from the joists and
    // edges; without it the existing list stays and only the edge conditions are applied again.
    TSheetingData* area = cursor();
    if (!area)
        return;
    if (SetPointers) {
        DisposeSheetingSupportList(area->StartSheetingSupportList);
        TSheetingSupportChain& list = area->StartSheetingSupportList;
        TTakeoffElementData& elements = PTOD.GetElementData();
        for (const QString& m : markWords(area->JoistAreaMarks)) {
            const TJoistData* joists = joistArea(PTOD, CurrFloor, Str_to_Int(m));
            if (!joists)
                continue;
            for (const TJoistPointData& j : joists->StartJoistPointData) {
                // A joist marked as removed carries no boards, so it must not become a support.
                const bool removed = std::any_of(
                    joists->StartAdditionalJoistInfo.cbegin(), joists->StartAdditionalJoistInfo.cend(),
                    [&j](const TAdditionalJoistInfo& a) { return a.JoistNumber == j.JoistNumber && a.Remove; });
                if (removed)
                    continue;
                // A joist counts as a boundary when it has an element number above 0 for the
                // element it lies over. The element mark of -1 keeps the loop at the end from
                // looking for an edge condition, so joists stay included with full bearing.
                AddSheetingSupportList(list, j.StartActualLeftDisplayPoint, j.EndActualLeftDisplayPoint,
                                       j.StartActualRightDisplayPoint, j.EndActualRightDisplayPoint,
                                       j.StartActualLeftScreenPoint, j.EndActualLeftScreenPoint,
                                       j.StartActualRightScreenPoint, j.EndActualRightScreenPoint,
                                       j.AdditionalJoistOverElementNumber_ > 0, true, false, true, false, true, -1,
                                       true);
            }
            for (const TJoistBoundaryRecord& b : joists->StartJoistBoundaryRecord) {
                // The mark of an edge is sought among the floor beams first and then among the
                // lintels. An edge that is neither gives no support.
                const TElemenData* e = nullptr;
                if (elements.SetFloorBeam(b.SearchMark, CurrFloor))
                    e = elements.GetFloorBeamPtr();
                if (!e && elements.SetLintels(b.SearchMark, CurrFloor))
                    e = elements.GetLintelsPtr();
                if (!e)
                    continue;
                // AddBoundaryToList
                const double direction = KelvraCompMath::GetLineAngle(e->StartActualCo_ord, e->EndActualCo_ord, true);
                bool parallel = false, perpendicular = false;
                TakeoffSheetingDataClass::supportDirection(direction, joists->JoistAngle, parallel, perpendicular);
                // Edges start as included boundaries with full bearing. Only a bearing distance of
                // 0 sets CanInclude, and without it the edge conditions below don't change the
                // support.
                AddSheetingSupportList(list, e->StartActualCo_ord, e->EndActualCo_ord, e->StartIntActual,
                                       e->EndIntActual, e->StartScreenCo_ord_, e->EndScreenCo_ord, e->StartIntScreen,
                                       e->EndIntScreen, true, true, false, parallel, perpendicular,
                                       b.BearingDistance == 0, e->SearchMark, true);
            }
        }
    }
    // Runs on both paths, so a changed edge condition takes effect without a rebuild. Placing no
    // sheeting drops the edge from the layout; not covering the full width makes boards end on its
    // centre line.
    for (TSheetingSupportList& s : area->StartSheetingSupportList) {
        if (s.ElementSearchMark > 0 && s.CanInclude) {
            s.Include = condition(*area, s.ElementSearchMark).PlaceSheetingOn;
            s.HalfBear = !condition(*area, s.ElementSearchMark).SheetCoverFullWidth;
        }
    }
}

void TTakeoffSheetingData::LayoutFloorSheets(const QString& SystemPath, const QString& DataBaseSystemPath,
                                             const QString& OrigionalDataBaseSystemPath, TTakeoffData& PTOD,
                                             int CurrFloor)
{
    // The area laid is the selected one, while CurrFloor says where its joist areas are looked up,
    // so the selection has to be on that floor.
    TakeoffUtilities::LayoutCurrentFloorSheets(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, PTOD,
                                               CurrFloor);
}

void TTakeoffSheetingData::CalculateFloorSheetScreenCo_Ordinates(int OffSetX, int OffSetY, int CurrFloor,
                                                                 const TTakeoffData& PTOD)
{
    // -1 keeps the offset of the previous call. The offsets are stored even when the floor turns
    // out to be unknown.
    if (OffSetX != -1)
        CurrOffSetX = OffSetX;
    if (OffSetY != -1)
        CurrOffSetY = OffSetY;
    if (!validFloor(CurrFloor))
        return;
    auto screen = [&](const QPoint& p) {
        // The offset is taken off x but added to y.
        const QPoint s = PTOD.ConverttoScreen(p, true);
        return QPoint(s.x() - CurrOffSetX, s.y() + CurrOffSetY);
    };
    // Goes through all areas of the floor, not just the selected one, and rewrites only the screen
    // corners; the plan corners stay the reference.
    for (TSheetingData& d : StartSheetingData[CurrFloor]) {
        for (TLocatedSheetingMaterial& sheet : d.SheetingList) {
            const TSheetCo_Ordinates& a = sheet.ActualRect;
            sheet.ScreenRect = TSheetCo_Ordinates{screen(a.BotLeft), screen(a.BotRight), screen(a.TopLeft),
                                                  screen(a.TopRight), screen(a.SheetCenterPoint)};
        }
    }
}

int TTakeoffSheetingData::CountNumberOfSheets() const
{
    const TSheetingData* d = cursor();
    if (!d)
        return 0;
    int full = 0;
    int cuts = 0;
    for (const TLocatedSheetingMaterial& s : d->SheetingList) {
        if (s.IsFullSheet)
            ++full;
        else
            cuts = std::max(cuts, int(s.SheetCutNumber));
    }
    return full + cuts;
}

void TTakeoffSheetingData::MirrorFloorSheets(int CurrFloor, int MirrorLine, bool AboutXXAxis)
{
    if (!validFloor(CurrFloor))
        return;
    // The supports no longer match the mirrored floor, so they are flagged for a rebuild. Only the
    // set-out point is moved; the boards keep their old places until the layout is run again.
    ResetSupportList[CurrFloor] = true;
    for (TSheetingData& d : StartSheetingData[CurrFloor]) {
        QPoint p;
        TakeoffUtilities::MirrorCurrentPoint(d.SetoutPoint, MirrorLine, AboutXXAxis, p);
        d.SetoutPoint = p;
        d.CalculateLayout = true;
    }
}

void TTakeoffSheetingData::RotateFloorSheets(int CurrFloor, int RotateAngle, const QPoint& RotateByPoint)
{
    if (!validFloor(CurrFloor))
        return;
    // As with mirroring, only the set-out point turns, and it is changed in place. Supports and
    // boards have to be made again afterwards.
    ResetSupportList[CurrFloor] = true;
    for (TSheetingData& d : StartSheetingData[CurrFloor]) {
        KelvraCompMath::RotatePoint(d.SetoutPoint, RotateByPoint, RotateAngle);
        d.CalculateLayout = true;
    }
}

// ---------------------------------------------------------------- files

QString TTakeoffSheetingData::dataLine(const TSheetingData& P)
{
    // The order of these fields is the file format: Load reads them by position, 1 to 10, with the
    // point as one field. A field put in between would shift those after it for files already
    // saved.
    return FieldWriter()
        .integer(P.SearchMark)
        .text(P.JoistAreaMarks)
        .text(P.SheetingMaterial)
        .boolean(P.UseOffCutsAlongNextRow)
        .integer(P.MinimumSheetWidth)
        .point(P.SetoutPoint)
        .boolean(P.SetoutPointDefined)
        .boolean(P.CalculateLayout)
        .boolean(P.ManualSetNumberOfSheets)
        .integer(P.ManualNumberOfSheets)
        .result();
}

QString TTakeoffSheetingData::boundaryLine(const TSheetingData& P)
{
    // The count comes first, then one field per condition with the mark and two flags: element 12,
    // sheeted but not over its full width, gives "12 1 0".
    FieldWriter w(true);
    w.integer(int(P.BoundaryConditions.size()));
    for (const TBoundaryConditions& c : P.BoundaryConditions) {
        w.raw(Int_to_Str(c.ElementSearchMark) + u' ' + (c.PlaceSheetingOn ? u'1' : u'0') + u' ' +
              (c.SheetCoverFullWidth ? u'1' : u'0'));
    }
    return w.result();
}

void TTakeoffSheetingData::Save(TKXIniFile& S, TKXWriter& Writer, int CurrFloor) const
{
    const QList<TSheetingData> none;
    const QList<TSheetingData>& list = validFloor(CurrFloor) ? StartSheetingData.at(CurrFloor) : none;
    // Written ahead of the lines because the stream has no other sign of where the areas end. An
    // unknown or empty floor writes 0.
    Writer.WriteInteger(qint32(list.size()));
    const QString section = floorSection(CurrFloor);
    int n = 0;
    for (const TSheetingData& d : list) {
        ++n;
        const QString data = dataLine(d);
        const QString boundary = boundaryLine(d);
        // Each area goes both to the ini file and to the stream with the same two texts, so either
        // one can restore it. Supports and laid boards aren't among them.
        S.WriteString(section, QStringLiteral("Data") + Int_to_Str(n), data);
        S.WriteString(section, QStringLiteral("Boundary Data") + Int_to_Str(n), boundary);
        Writer.WriteString(data);
        Writer.WriteString(boundary);
    }
}

void TTakeoffSheetingData::Load(const TKXIniFile& S, TKXReader* Reader, int& LastMark, int CurrFloor)
{
    if (!validFloor(CurrFloor))
        return;
    auto add = [&](const QString& data, const QString& boundary) {
        const FieldReader fr(data);
        // Loaded areas are added behind those already on the floor. A stored mark is kept as it
        // is; a negative one gets a new number.
        TSheetingData* d = AddSheetingDataPtr(CurrFloor, fr.integer(1), LastMark);
        d->JoistAreaMarks = fr.text(2);
        d->SheetingMaterial = fr.text(3);
        d->UseOffCutsAlongNextRow = fr.boolean(4);
        d->MinimumSheetWidth = fr.integer(5);
        d->SetoutPoint = fr.point(6);
        d->SetoutPointDefined = fr.boolean(7);
        d->CalculateLayout = fr.boolean(8);
        d->ManualSetNumberOfSheets = fr.boolean(9);
        d->ManualNumberOfSheets = fr.integer(10);
        const FieldReader br(boundary);
        // a count larger than the conditions written reads only those there
        const int count = std::min(br.integer(1), br.count() - 1);
        for (int k = 1; k <= count; ++k) {
            // Field 1 is the count, so condition k is in field k + 1. An empty field ends the list
            // early.
            const QString c = br.raw(k + 1);
            if (c.isEmpty())
                break;
            d->BoundaryConditions.append(TBoundaryConditions{Str_to_Int(word(c, 1)), Str_to_Int(word(c, 2)) == 1,
                                                             Str_to_Int(word(c, 3)) == 1});
        }
        // The area just read becomes the selected one, so after loading the cursor stands on the
        // last area added.
        cursorFloor = CurrFloor;
        cursorIndex = int(StartSheetingData.at(CurrFloor).size()) - 1;
    };
    // When there is a stream it is the only source and the ini file isn't looked at.
    if (Reader) {
        const qint32 count = Reader->ReadInteger();
        for (qint32 i = 0; i < count; ++i) {
            const QString data = Reader->ReadString();
            // both lines are read, so an empty one keeps the stream in step
            const QString boundary = Reader->ReadString();
            if (!data.isEmpty())
                add(data, boundary);
        }
        return;
    }
    const QString section = floorSection(CurrFloor);
    // The ini file has no count, so the keys are read from 1 until a Data key is missing or empty.
    // A gap in the numbers would hide the areas after it.
    for (int n = 1;; ++n) {
        const QString data = S.ReadString(section, QStringLiteral("Data") + Int_to_Str(n), QString());
        if (data.isEmpty())
            break;
        add(data, S.ReadString(section, QStringLiteral("Boundary Data") + Int_to_Str(n), QString()));
    }
}

// ---------------------------------------------------------------- materials

namespace {

// This section lists the material names as keys; each material has a section under its own name
// with its sizes.
const QString MaterialSection = QStringLiteral("Sheeting Material");

QList<TSheetingMaterialRecord> readMaterials(const QString& path, bool withCodes)
{
    QList<TSheetingMaterialRecord> rows;
    const TKXIniFile ini(path);
    QStringList names;
    ini.ReadSection(MaterialSection, names);
    for (const QString& name : names) {
        TSheetingMaterialRecord r;
        r.Name = name;
        // A missing size reads as 0. A material without length or width can still be listed, but
        // the layout gives no boards for it.
        r.Length = ini.ReadInteger(name, QStringLiteral("Length"), 0);
        r.Width = ini.ReadInteger(name, QStringLiteral("Width"), 0);
        r.Depth = ini.ReadInteger(name, QStringLiteral("Depth"), 0);
        if (withCodes)
            r.ProductCode = ini.ReadString(name, QStringLiteral("Product Code"), QString());
        rows.append(r);
    }
    return rows;
}

bool writeMaterials(const QString& path, const QList<TSheetingMaterialRecord>& rows, bool withCodes)
{
    TKXIniFile ini(path);
    ini.beginFreshUpdate();
    // The names are written as keys without a value, because readMaterials finds the sections of
    // the materials through them.
    for (const TSheetingMaterialRecord& r : rows)
        ini.WriteString(MaterialSection, r.Name, QString());
    for (const TSheetingMaterialRecord& r : rows) {
        ini.WriteInteger(r.Name, QStringLiteral("Length"), r.Length);
        ini.WriteInteger(r.Name, QStringLiteral("Width"), r.Width);
        ini.WriteInteger(r.Name, QStringLiteral("Depth"), r.Depth);
        // The user list is written and read without codes, so a product code given to a user
        // material lasts only as long as this object's lists.
        if (withCodes)
            ini.WriteString(r.Name, QStringLiteral("Product Code"), r.ProductCode);
    }
    // Success is known only when the update ends. On failure the user sees the reason and the
    // caller gets false.
    if (ini.endUpdate())
        return true;
    PromptRequest request;
    request.type = mtError;
    request.text = QStringLiteral("The sheet materials could not be saved: ") + ini.lastError();
    request.buttons = mbOK;
    showPrompt(request);
    return false;
}

qsizetype findMaterial(const QList<TSheetingMaterialRecord>& rows, const QString& name)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Letter case doesn't matter, so names that differ only in case are the same material. The
        // first match counts.
        if (rows.at(i).Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

TDefaultSheetingData::TDefaultSheetingData(const QString& SystemPath, const QString& DataBaseSystemPath,
                                           const QString& OrigionalDataBaseSystemPath)
{
    using namespace TakeoffSheetingDataClass;
    ProgramSheetingMaterial = readMaterials(SuitePaths::resolve(SystemPath, ProgramFile), true);
    // Called ahead of reading the user file, which comes from the DataBaseSystemPath folder.
    KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(DataBaseSystemPath, OrigionalDataBaseSystemPath, UserFile);
    UserSheetingMaterial = readMaterials(SuitePaths::resolve(DataBaseSystemPath, UserFile), false);
}

bool TDefaultSheetingData::Free(const QString& SystemPath, const QString& DataBaseSystemPath,
                                const QString& OrigionalDataBaseSystemPath, bool Save)
{
    using namespace TakeoffSheetingDataClass;
    // Without Save the lists are simply dropped and the result is true.
    bool ok = true;
    if (Save) {
        const QString user = SuitePaths::resolve(OrigionalDataBaseSystemPath, UserFile);
        // The user list goes to the OrigionalDataBaseSystemPath folder first. The program list is
        // written even if that fails, since its call stands before the "&& ok".
        ok = writeMaterials(user, UserSheetingMaterial, false);
        ok = writeMaterials(SuitePaths::resolve(SystemPath, ProgramFile), ProgramSheetingMaterial, true) && ok;
        const QString copy = SuitePaths::resolve(DataBaseSystemPath, UserFile);
        // The copy, which is the file the constructor reads, is renewed only after both writes
        // succeeded, and not when both paths name the same file.
        if (ok && copy != user)
            ok = writeMaterials(copy, UserSheetingMaterial, false);
    }
    // The lists are emptied even after a failed save, so the caller can't try again with this
    // object.
    ProgramSheetingMaterial.clear();
    UserSheetingMaterial.clear();
    return ok;
}

void TDefaultSheetingData::GetAllSheetingMaterial(QStringList& List, bool GetUserList) const
{
    List.clear();
    for (const TSheetingMaterialRecord& r : ProgramSheetingMaterial)
        List.append(r.Name);
    if (!GetUserList)
        return;
    for (const TSheetingMaterialRecord& r : UserSheetingMaterial) {
        // A user material with the name of a program material is left out, because
        // GetSheetingMaterialData would answer with the program's sizes for it.
        if (findMaterial(ProgramSheetingMaterial, r.Name) < 0)
            List.append(r.Name);
    }
}

bool TDefaultSheetingData::GetSheetingMaterialData(const QString& Material, int& Length, int& Width, int& Depth,
                                                   QString& ProductCode_, bool& FromUserList) const
{
    qsizetype i = findMaterial(ProgramSheetingMaterial, Material);
    if (i >= 0) {
        const TSheetingMaterialRecord& r = ProgramSheetingMaterial.at(i);
        Length = r.Length;
        Width = r.Width;
        Depth = r.Depth;
        ProductCode_ = r.ProductCode;
        FromUserList = false;
        return true;
    }
    // Also stays true when the material is in neither list, so the flag says something only when
    // the method returns true. The product code is empty for a user material.
    FromUserList = true;
    ProductCode_.clear();
    i = findMaterial(UserSheetingMaterial, Material);
    if (i >= 0) {
        const TSheetingMaterialRecord& r = UserSheetingMaterial.at(i);
        Length = r.Length;
        Width = r.Width;
        Depth = r.Depth;
        return true;
    }
    Length = Width = Depth = 0;
    return false;
}

void TDefaultSheetingData::PutSheetingMaterialData(const QString& Material, int Length_, int Width, int Depth,
                                                   const QString& ProductCode_, bool AddToUserList)
{
    // Only the chosen list is searched. A material put in the user list under a program name is
    // stored, but lookups still find the program's one.
    QList<TSheetingMaterialRecord>& rows = AddToUserList ? UserSheetingMaterial : ProgramSheetingMaterial;
    const qsizetype i = findMaterial(rows, Material);
    TSheetingMaterialRecord r;
    // An existing record keeps its place and the spelling of its name; only its sizes and code
    // change. The change stays in memory until Free is called with Save.
    if (i >= 0)
        r = rows.at(i);
    else
        r.Name = Material;
    r.Length = Length_;
    r.Width = Width;
    r.Depth = Depth;
    r.ProductCode = ProductCode_;
    if (i >= 0)
        rows[i] = r;
    else
        rows.append(r);
}

void TDefaultSheetingData::RemoveMaterialFromList(const QString& Material)
{
    // One entry goes per call, from the program list if it is there. A user material of the same
    // name then stays and is found by later lookups.
    qsizetype i = findMaterial(ProgramSheetingMaterial, Material);
    if (i >= 0) {
        ProgramSheetingMaterial.removeAt(i);
        return;
    }
    i = findMaterial(UserSheetingMaterial, Material);
    if (i >= 0)
        UserSheetingMaterial.removeAt(i);
}
