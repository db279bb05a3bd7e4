/*
 * Holds the joist or rafter areas of each floor and adds, copies, renumbers, mirrors, saves, loads
 * and measures them. Many calls work on a cursor: SetJoistData, or SetJoistAreaToStart with
 * SetNextJoist, puts JoistData on an area, whose index fields then point into its own boundary,
 * support and additional joist lists. Many floor-wide calls drop that cursor, so it must be set
 * again after them. Search marks tie boundaries and supports to plan lines, and renumbering passes
 * "old new" pairs through one translation. Save writes areas as numbered text fields that the
 * loaders read back by position.
 */
#include "model/takeoff/TakeoffJoistDataClass.h"

#include "core/files/TKXIniFile.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "model/member/TDesignData.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/settings/TakeoffShortCutNoteUnit.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffWallData.h"
#include "model/takeoff/TakeoffTextFields.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <utility>

namespace TakeoffJoistDataClass {

QString GetJoistStr(bool FloorPlan, bool Capitalise)
{
    if (FloorPlan)
        return Capitalise ? QStringLiteral("Joist") : QStringLiteral("joist");
    return Capitalise ? QStringLiteral("Rafter") : QStringLiteral("rafter");
}

} // namespace TakeoffJoistDataClass

namespace {

constexpr TColor NewAreaLineColor = 255;   // pure red

// The sub-list cursors of an area are plain indexes with -1 for none, and this turns -1, or an
// index past the end, into nullptr. The pointer it gives is good only until the list next grows,
// shrinks or detaches.
template <typename T>
T* recordAt(QList<T>& list, qint32 index)
{
    return index >= 0 && index < list.size() ? &list[index] : nullptr;
}

// Puts the cursor on the list's first record; false (cursor -1) when the
// list is empty.
template <typename T>
bool cursorToStart(const QList<T>& list, qint32& cursor)
{
    cursor = list.isEmpty() ? -1 : 0;
    return cursor == 0;
}

// Moves the cursor to the next record; false (cursor -1) past the last.
template <typename T>
bool cursorToNext(const QList<T>& list, qint32& cursor)
{
    // Callers first make sure that the cursor is on a record, since from -1 the increment would
    // land on 0 and start the walk again. In a list of three the cursor runs 0, 1, 2 and then -1.
    if (++cursor >= list.size())
        cursor = -1;
    return cursor >= 0;
}

// The first record from `from` on that `match` takes, with the cursor put
// on it; nullptr and the cursor at -1 when none does.
template <typename T, typename Match>
T* seekRecord(QList<T>& list, qint32& cursor, const Match& match, qsizetype from = 0)
{
    // The search begins at `from` and does not wrap round, so records before it are not seen. With
    // matches at 1 and 4, a start at 0 stops on 1 and a start at 2 stops on 4.
    for (qsizetype i = from; i < list.size(); ++i)
        if (match(list.at(i))) {
            cursor = static_cast<qint32>(i);
            return &list[i];
        }
    cursor = -1;
    return nullptr;
}

// Matches a boundary on that line that is not ignored.
auto boundaryOf(int BearMark)
{
    // BearMark is captured by value because the returned lambda is used after this call has ended.
    return [BearMark](const TJoistBoundaryRecord& b) { return b.SearchMark == BearMark && !b.IgnoreBoundary; };
}

} // namespace

// A new object is ready for a one-floor job: SetArraySizes(0, 1) makes two slots, the spare one at
// index 0 and an empty floor 1.
TTakeJoistData::TTakeJoistData()
{
    SetArraySizes(0, 1);
}

// Drops the area cursor, both the record pointer and the list that its iterator walks. The two go
// together because SetNextJoist needs both. It can be const, and so can be called from read-only
// methods, since the cursor is not counted as part of the object's content.
void TTakeJoistData::clearCursor() const
{
    JoistData = nullptr;
    cursorList = nullptr;
}

// Resizes the per-floor lists, with floors counted from 1, so a job of N floors has N + 1 slots.
// Going from 3 floors to 5 gives size 6 and kept 3, and floors 4 and 5 are emptied. An old count
// of 0 keeps nothing, which resets every floor from 1 up.
void TTakeJoistData::SetArraySizes(int LastNumberOfFloors, int NumberOfFloors)
{
    const int size = std::max(NumberOfFloors, 0) + 1;
    // Floors above the old count start empty; floors that fall away have
    // been disposed of by the job root before it shrinks.
    const int kept = LastNumberOfFloors > 0 ? std::min(LastNumberOfFloors, NumberOfFloors) : 0;
    // The cursor points into a floor list, so it is dropped before the lists are resized.
    clearCursor();
    StartJoistData.resize(size);
    SetoutPoints.resize(size);
    for (int f = kept + 1; f < size; ++f) {
        // FirstJoistData is a bare pointer into a list, so it is cleared before the record it
        // points at goes.
        if (FirstJoistData && !StartJoistData[f].empty() && &StartJoistData[f].front() == FirstJoistData)
            FirstJoistData = nullptr;
        StartJoistData[f].clear();
        SetoutPoints[f] = TSetoutPointRecord();
    }
}

// Empties floors 1 to NumberOfFloors and then the records that belong to no floor.
// DisposeJoistData gets false here, so the design file keeps its marks.
void TTakeJoistData::Free(int NumberOfFloors)
{
    for (int f = 1; f <= NumberOfFloors; ++f)
        DisposeJoistData(f, QString(), QString(), false);
    WorkingRecords.clear();
}

// Empties an area's sub-lists and puts each cursor index back to -1, so that none points into a
// cleared list. The area's own values and its OverRideOrderLengths stay as they are.
void TTakeJoistData::cleanArea(TJoistData& area)
{
    area.StartJoistPointData.clear();
    area.JoistPointData = -1;
    area.StartAdditionalJoistInfo.clear();
    area.AdditionalJoistInfo = -1;
    area.StartJoistBoundaryRecord.clear();
    area.JoistBoundaryRecord = -1;
    area.StartInternalSupportRecord.clear();
    area.InternalSupportRecord = -1;
}

// Removes all areas of a floor and frees its setout slots, with the marks taken out of the design
// file as well when asked. The marks are read from the records, so that pass has to come before
// the list is cleared.
void TTakeJoistData::DisposeJoistData(int CurrFloor, const QString& FPath, const QString& FName,
                                      bool DeleteFromDesignFile)
{
    if (!validFloor(CurrFloor))
        return;
    TSetoutPointRecord& setout = SetoutPoints[CurrFloor];
    // Only the flags are cleared. The old coordinates stay in Points, so a slot must be judged by
    // PointSet and not by its point.
    std::fill(setout.PointSet.begin(), setout.PointSet.end(), false);
    TJoistAreaList& list = StartJoistData[CurrFloor];
    if (DeleteFromDesignFile)
        for (const TJoistData& a : list)
            TakeoffUtilities::VanrRemoveMark(a.Mark, FPath, FName);
    // The address is compared while the records still exist, because after list.clear() the
    // pointer would be left hanging.
    for (const TJoistData& a : list)
        if (&a == FirstJoistData)
            FirstJoistData = nullptr;
    list.clear();
    clearCursor();
}

// Appends the areas of another object to this one, floor by floor. Floors that already hold areas
// here keep them, so a true copy needs empty floors to start with. The setout points, in contrast,
// are replaced.
void TTakeJoistData::CopyFromClass(const TTakeJoistData& From, int NumberOfFloors)
{
    JoistXOffSet = From.JoistXOffSet;
    JoistYOffSet = From.JoistYOffSet;
    SetoutPoints.resize(std::max(NumberOfFloors, 0) + 1);
    // The area list only grows, so floors above NumberOfFloors keep their areas, while
    // SetoutPoints is set to exactly NumberOfFloors + 1 entries.
    if (static_cast<int>(StartJoistData.size()) < NumberOfFloors + 1)
        StartJoistData.resize(NumberOfFloors + 1);
    for (int f = 1; f <= NumberOfFloors && From.validFloor(f); ++f) {
        for (const TJoistData& source : From.StartJoistData.at(f)) {
            qint32 unused = 0;
            // With a source mark of 0 or more no new number is drawn, so `unused` is only there to
            // fill the argument. CopyJoistDataPointer then writes the source mark over it in any
            // case.
            TJoistData* target = AddJoistData(f, source.SearchMark, unused, nullptr, nullptr);
            CopyJoistDataPointer(source, *target);
        }
        SetoutPoints[f] = From.SetoutPoints.at(f);
    }
    clearCursor();
}

TJoistAreaList* TTakeJoistData::GetJoistAreaList(int CurrFloor)
{
    return validFloor(CurrFloor) ? &StartJoistData[CurrFloor] : nullptr;
}

const TJoistAreaList* TTakeJoistData::GetJoistAreaList(int CurrFloor) const
{
    return validFloor(CurrFloor) ? &StartJoistData.at(CurrFloor) : nullptr;
}

// Adds an area and returns a pointer to it. Values come from the defaults and material when given;
// without a material the size is 90 x 45, one member. The cursor is not moved, so a caller that
// goes on to add boundaries has to set it on this area first.
PJoistData TTakeJoistData::AddJoistData(int CurrFloor, int LMark, qint32& LineMark,
                                        const TDefaultJoistData* DefaultJoistData,
                                        const TTimberPropertiesRecord* DefaultMaterial)
{
    TJoistData a;
    a.MemberOK = true;
    if (DefaultJoistData) {
        a.Spacing = DefaultJoistData->DefaultSpacing;
        a.FirstJoistAtJoistSpacing = DefaultJoistData->DefaultFirstJoistAtJoistSpacing;
        a.FirstJoistOffSetDistance = DefaultJoistData->DefaultFirstJoistOffSetDistance;
        a.FirstJoistAlignment = DefaultJoistData->DefaultFirstJoistAlignment;
    }
    if (DefaultMaterial) {
        a.Material = DefaultMaterial->Material;
        a.Grade = DefaultMaterial->Grade;
        a.Depth = DefaultMaterial->Depth;
        a.Width = DefaultMaterial->Width;
        a.NumberOf = DefaultMaterial->NumberOf;
        a.GlueLamFinishGrade = DefaultMaterial->GlueLamFinishGrade;
        a.LOSPTreaded = DefaultMaterial->LOSPTreaded;
        a.TreatmentClass = DefaultMaterial->TreatmentClass;
        a.StructuralCategory = DefaultMaterial->StructuralCategory;
    } else {
        a.NumberOf = 1;
        a.Depth = QStringLiteral("90");
        a.Width = QStringLiteral("45");
        a.LOSPTreaded = false;
        a.TreatmentClass = 0;
        a.StructuralCategory = 1;
    }
    // A new area has never been laid out, so both flags ask for the work to be done.
    a.CalculateLayout_ = true;
    a.CalculateScreenPoints_ = true;
    a.JoistSetoutfromElementMark = -1;
    a.LineColor = NewAreaLineColor;
    a.LineThickness = 1;
    // A negative LMark asks for a new number: with LineMark at 41 the area gets 42 and LineMark
    // stays at 42 for the next one. Any other value is taken as it is and leaves LineMark alone,
    // which is how loading keeps saved marks.
    if (LMark < 0)
        a.SearchMark = ++LineMark;
    else
        a.SearchMark = LMark;
    // A floor number below 1, or one that is not valid, sends the record to WorkingRecords, where
    // floor searches such as SetJoistData do not find it.
    TJoistAreaList& list = CurrFloor >= 1 && validFloor(CurrFloor) ? StartJoistData[CurrFloor] : WorkingRecords;
    list.push_back(std::move(a));
    // The caller keeps this pointer while more areas are added, as CopyFloorJoistData does, so the
    // list type must not move its records when it grows.
    return &list.back();
}

// Deletes an area in one of two ways. With DeletePtr the record itself is cleaned and, unless
// DoNotDeletePtr is set, taken out of whichever list holds it; LineMark, CurrFloor and DeleteMark
// play no part. Without it the first area on the floor with LineMark goes, and DeleteMark gives
// its mark back.
bool TTakeJoistData::DeleteJoistArea(int LineMark, int CurrFloor, QString& DeleteMark, PJoistData DeletePtr,
                                     bool DoNotDeletePtr)
{
    // The cursor may be on the very area that goes, so it is dropped first on every path.
    clearCursor();
    if (DeletePtr) {
        cleanArea(*DeletePtr);
        if (DoNotDeletePtr)
            return true;
        // A freed record leaves whatever list holds it, so no floor keeps
        // a link to it.
        if (DeletePtr == FirstJoistData)
            FirstJoistData = nullptr;
        // The record is found by its address and not by its search mark, so another area with the
        // same mark cannot be hit. The return straight after erase matters as well, because the
        // iterator is no longer valid then.
        auto eraseFrom = [DeletePtr](TJoistAreaList& list) {
            for (auto it = list.begin(); it != list.end(); ++it)
                if (&*it == DeletePtr) {
                    list.erase(it);
                    return true;
                }
            return false;
        };
        // WorkingRecords is tried first and the floors only when it is not there. A record sits in
        // one list, so the search ends at the first hit.
        if (!eraseFrom(WorkingRecords))
            for (TJoistAreaList& list : StartJoistData)
                if (eraseFrom(list))
                    break;
        return true;
    }
    if (!validFloor(CurrFloor))
        return false;
    TJoistAreaList& list = StartJoistData[CurrFloor];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->SearchMark != LineMark)
            continue;
        // The mark is read before the erase, which destroys the record that holds it. It lets the
        // caller deal with the design data filed under that mark.
        DeleteMark = it->Mark;
        if (&*it == FirstJoistData)
            FirstJoistData = nullptr;
        list.erase(it);
        return true;
    }
    return false;
}

// Copies an area field by field. The plain values replace those in To, but the five lists at the
// end are appended, so To should be a fresh record unless adding to its entries is wanted. The
// sub-list cursor indexes of To are not touched. A new field of TJoistData that has to survive a
// copy must be added here by hand.
void TTakeJoistData::CopyJoistDataPointer(const TJoistData& From, TJoistData& To)
{
    To.Spacing = From.Spacing;
    To.SearchMark = From.SearchMark;
    To.JoistAngle = From.JoistAngle;
    To.LineColor = From.LineColor;
    To.LineThickness = From.LineThickness;
    To.SelectedSetoutPoint = From.SelectedSetoutPoint;
    To.MemberPitch_ = From.MemberPitch_;
    To.ModelMark = From.ModelMark;
    To.Mark = From.Mark;
    To.Description = From.Description;
    To.Notes = From.Notes;
    To.Material = From.Material;
    To.Depth = From.Depth;
    To.Width = From.Width;
    To.Grade = From.Grade;
    To.GlueLamFinishGrade = From.GlueLamFinishGrade;
    To.NumberOf = From.NumberOf;
    To.LOSPTreaded = From.LOSPTreaded;
    To.MemberOK = From.MemberOK;
    To.TreatmentClass = From.TreatmentClass;
    To.StructuralCategory = From.StructuralCategory;
    To.SetJoistFromSetoutPoint = From.SetJoistFromSetoutPoint;
    To.JoistSetoutfromElementMark = From.JoistSetoutfromElementMark;
    To.FirstJoistAtJoistSpacing = From.FirstJoistAtJoistSpacing;
    To.FirstJoistOffSetDistance = From.FirstJoistOffSetDistance;
    To.FirstJoistAlignment = From.FirstJoistAlignment;
    To.JoistSetoutPoint = From.JoistSetoutPoint;
    To.WebStiffenerStr = From.WebStiffenerStr;
    To.CantReinforcementStr = From.CantReinforcementStr;
    To.MidSpanBlockingString = From.MidSpanBlockingString;
    To.BlockingLength = From.BlockingLength;
    To.SpecificBlockingMaterialsLengths = From.SpecificBlockingMaterialsLengths;
    To.NewBlockingLengthOther = From.NewBlockingLengthOther;
    To.NewNumStandardBlockingLengthsOther = From.NewNumStandardBlockingLengthsOther;
    To.NumCutToLengthBlockingLengths_ = From.NumCutToLengthBlockingLengths_;
    To.CutToLengthBlockingMaterial_ = From.CutToLengthBlockingMaterial_;
    To.CutToLengthBlockingGrade = From.CutToLengthBlockingGrade;
    To.CutToLengthBlockingDepth = From.CutToLengthBlockingDepth;
    To.CutToLengthBlockingWidth = From.CutToLengthBlockingWidth;
    To.SizeLabelActualPoint = From.SizeLabelActualPoint;
    To.SizeLabelScrenPoint = From.SizeLabelScrenPoint;
    To.SizeLabelTWidth = From.SizeLabelTWidth;
    To.SizeLabelTHeight = From.SizeLabelTHeight;
    To.SizeSpecifiedByOthers = From.SizeSpecifiedByOthers;
    To.CalculateLayout_ = From.CalculateLayout_;
    To.CalculateScreenPoints_ = From.CalculateScreenPoints_;
    To.ShowSetoutLabel = From.ShowSetoutLabel;
    To.SetoutLabelPoint = From.SetoutLabelPoint;
    To.ReNumberOverRide_for_Mirroring = From.ReNumberOverRide_for_Mirroring;
    To.OverRideOrderLengths.append(From.OverRideOrderLengths);
    To.StartJoistBoundaryRecord.append(From.StartJoistBoundaryRecord);
    To.StartInternalSupportRecord.append(From.StartInternalSupportRecord);
    To.StartAdditionalJoistInfo.append(From.StartAdditionalJoistInfo);
    To.StartJoistPointData.append(From.StartJoistPointData);
}

// Puts the cursor on the first area of a floor. The old cursor is dropped even when this fails, so
// after false there is no current area.
bool TTakeJoistData::SetJoistAreaToStart(int CurrentFloor)
{
    clearCursor();
    if (!validFloor(CurrentFloor) || StartJoistData[CurrentFloor].empty())
        return false;
    cursorList = &StartJoistData[CurrentFloor];
    cursorIt = cursorList->begin();
    JoistData = &*cursorIt;
    return true;
}

// Steps to the next area and drops the cursor at the end, so a loop that runs out leaves JoistData
// null. The iterator must still be valid: the current area may not be erased between steps, which
// is why DeleteJoistArea clears the cursor.
bool TTakeJoistData::SetNextJoist()
{
    if (!JoistData || !cursorList) {
        clearCursor();
        return false;
    }
    ++cursorIt;
    if (cursorIt == cursorList->end()) {
        clearCursor();
        return false;
    }
    JoistData = &*cursorIt;
    return true;
}

// Makes the first area with this search mark the current one. A failed search leaves no current
// area, because the walk ends by dropping the cursor.
bool TTakeJoistData::SetJoistData(int LineMark, int CurrentFloor)
{
    for (bool on = SetJoistAreaToStart(CurrentFloor); on; on = SetNextJoist())
        if (JoistData->SearchMark == LineMark)
            return true;
    return false;
}

// Tells whether a mark is in use on the floor, without moving the cursor. With ExistingMarkList
// the walk goes on after a hit so that the list gets every mark of the floor; without it the first
// hit ends the search.
bool TTakeJoistData::SetJoistMark(const QString& SearchMark, int CurrFloor, QStringList* ExistingMarkList) const
{
    const TJoistAreaList* list = GetJoistAreaList(CurrFloor);
    if (!list)
        return false;
    bool found = false;
    for (const TJoistData& a : *list) {
        if (ExistingMarkList)
            ExistingMarkList->append(a.Mark);
        if (a.Mark == SearchMark) {
            found = true;
            if (!ExistingMarkList)
                return true;
        }
    }
    return found;
}

void TTakeJoistData::GetAllMarks(QStringList& AllMarkList, int CurrFloor) const
{
    clearCursor();
    if (const TJoistAreaList* list = GetJoistAreaList(CurrFloor))
        for (const TJoistData& a : *list)
            AllMarkList.append(a.Mark);
}

// Returns the search mark of the first area with this mark, or -1. Floor is written only on a hit,
// so on -1 it still holds what the caller put there.
int TTakeJoistData::GetMarkSearchMark(const QString& MarkToFind, int CurrFloor, int& Floor) const
{
    clearCursor();
    if (const TJoistAreaList* list = GetJoistAreaList(CurrFloor))
        for (const TJoistData& a : *list)
            if (a.Mark == MarkToFind) {
                Floor = CurrFloor;
                return a.SearchMark;
            }
    return -1;
}

// Folds the floor's highest search mark into LastMark. The result is at least LastMark, so calls
// for several floors can be chained to find the highest mark of all: 12 with marks 7, 15 and 9
// gives 15.
int TTakeJoistData::GetLastJoistMark(int LastMark, int CurrFloor) const
{
    clearCursor();
    if (const TJoistAreaList* list = GetJoistAreaList(CurrFloor))
        for (const TJoistData& a : *list)
            LastMark = std::max(LastMark, a.SearchMark);
    return LastMark;
}

// Stores the screen offset and marks the floor's areas as in need, or not, of new screen points.
// The offset is one value for the whole object and is kept even when the floor is not valid.
// SearchForJoistArea and FindClosestMidSpanBlocking add it to their screen points, so it has to
// match the view when they are called.
void TTakeJoistData::SetAllCalculateScreenPoints_(int ScreenOffSetX, int ScreenOffSetY, int CurrentFloor, bool S)
{
    // The x offset changes sign and the y offset does not: a screen offset of 200, 50 is stored as
    // -200, 50.
    JoistXOffSet = -ScreenOffSetX;
    JoistYOffSet = ScreenOffSetY;
    clearCursor();
    if (TJoistAreaList* list = GetJoistAreaList(CurrentFloor))
        for (TJoistData& a : *list)
            a.CalculateScreenPoints_ = S;
}

// Does for the layout flag what SetAllCalculateScreenPoints_ does for screen points, and stores
// the offset in the same way.
void TTakeJoistData::SetAllCalculateLayout(int ScreenOffSetX, int ScreenOffSetY, int CurrentFloor, bool S)
{
    JoistXOffSet = -ScreenOffSetX;
    JoistYOffSet = ScreenOffSetY;
    clearCursor();
    if (TJoistAreaList* list = GetJoistAreaList(CurrentFloor))
        for (TJoistData& a : *list)
            a.CalculateLayout_ = S;
}

// Appends a boundary to the current area and puts the boundary cursor on it. It returns nullptr
// without a current area. The pointer is into a QList, so it may go bad at the next boundary added
// and should be used up before that.
PJoistBoundaryRecord TTakeJoistData::AddJoistBoundaryRecord(const TDefaultJoistData* d, bool NoOverSupport,
                                                            bool IsSubFloor)
{
    if (!JoistData)
        return nullptr;
    TJoistBoundaryRecord b;
    b.UseDolvane = true;
    b.NumberofBlockingMaterial = 1;
    b.JoistHangerFixingNumber = 1;
    b.DoubleJoistHangerFixingNumber = 1;
    b.SupplyBracket = true;
    b.UseCurrentMaterial = true;
    if (d) {
        b.BearingDistance = d->DefaultBearingDistance;
        b.ApplyEndBlocking = d->DefaultApplyEndBlocking;
        b.NewBlockingMaterialSelection = d->NewDefaultBlockingMaterialSelection;
        // The choice decides which fields the default blocking goes to: 1 stores a named product
        // as one text, 2 stores material, depth, width, grade and treatment apart. Any other
        // choice stores no blocking material. joistSpans relies on this when it looks up a width
        // by product name for choice 1.
        if (b.NewBlockingMaterialSelection == 1) {
            b.SpecificBlocingMaterial = d->BlockingMaterial;
        } else if (b.NewBlockingMaterialSelection == 2) {
            b.JBMaterial_ = d->BlockingMaterial;
            b.JBDepth = d->BlockingDepth;
            b.JBWidth = d->BlockingWidth;
            b.JBGrade_ = d->BlockingGrade_;
            b.JBLOSPTreated = d->BlockingLOSPTreated;
            b.JBTreatmentClass = d->BlockingTreatmentClass;
        }
        b.JoisthangerName = d->DefaultJoisthangerName;
        // The default for running the joist over its support counts only when the caller does not
        // forbid it and the area is not part of the sub-floor.
        b.JoistOverSupport = NoOverSupport || IsSubFloor ? false : d->DefaultJoistOverSupport;
        b.NumberOf_ = d->DefaultJoistOverSupportNumberOf;
        b.AlignJoistFromOutSide = d->DefaultAlignJoistFromOutSide;
    }
    JoistData->StartJoistBoundaryRecord.append(std::move(b));
    JoistData->JoistBoundaryRecord = static_cast<qint32>(JoistData->StartJoistBoundaryRecord.size() - 1);
    return &JoistData->StartJoistBoundaryRecord.last();
}

// Appends a support to the area passed in, which the parameter makes explicit: inside this method
// JoistData means that area and not the cursor. The area's support cursor does not move, and the
// returned pointer holds only until the next support is added.
PInternalSupportRecord TTakeJoistData::AddInternalSupportRecord(const TDefaultJoistData* d, TJoistData& JoistData)
{
    TInternalSupportRecord s;
    if (d) {
        s.ApplyBlocking_ = d->DefaultApplyInternalBlocking;
        s.BlockingAt1800_ = d->DefaultBlockingAt1800;
        s.BlockingEvery2ndJoist = d->DefaultBlockingEvery2ndJoist;
    }
    JoistData.StartInternalSupportRecord.append(s);
    return &JoistData.StartInternalSupportRecord.last();
}

// Appends a record for one joist number to the current area and moves its cursor there. Without a
// current area nothing is added, so callers that go on to use last() must have set one.
void TTakeJoistData::AddAdditionalJoistInfo(int JoistNum)
{
    if (!JoistData)
        return;
    TAdditionalJoistInfo a;
    a.JoistNumber = JoistNum;
    JoistData->StartAdditionalJoistInfo.append(a);
    JoistData->AdditionalJoistInfo = static_cast<qint32>(JoistData->StartAdditionalJoistInfo.size() - 1);
}

// Appends a joist to the area passed in, not to the cursor area. Visibility and the extra hanger
// only mean something on an additional joist, so both are forced to false on an ordinary one
// whatever the caller passes.
PJoistPointData TTakeJoistData::AddJoistPointData(bool IsAdditionalJoist, bool IsAdditionalJoistVisible,
                                                  bool DrawAdditionalHanger_, int NumOf, TJoistData& JoistData)
{
    TJoistPointData p;
    p.AdditionalJoist = IsAdditionalJoist;
    p.AdditionalJoistVisible = IsAdditionalJoist && IsAdditionalJoistVisible;
    p.DrawAdditionalHanger = IsAdditionalJoist && DrawAdditionalHanger_;
    p.NumberOf = NumOf;
    JoistData.StartJoistPointData.append(std::move(p));
    return &JoistData.StartJoistPointData.last();
}

void TTakeJoistData::DisposeJoistPointData(TJoistData& JoistData)
{
    JoistData.StartJoistPointData.clear();
    JoistData.JoistPointData = -1;
}

// Drops the changes made to single joists. The order lengths go only when asked, as they are a
// list of their own, keyed by joist number text.
void TTakeJoistData::DisposeAdditionalJoistInfo(TJoistData& JoistData, bool AlsoDeleteOverRideOrderLengths)
{
    JoistData.StartAdditionalJoistInfo.clear();
    JoistData.AdditionalJoistInfo = -1;
    if (AlsoDeleteOverRideOrderLengths)
        JoistData.OverRideOrderLengths.clear();
}

QList<TJoistPointData>* TTakeJoistData::GetStartJoistPointData() const
{
    return JoistData ? &JoistData->StartJoistPointData : nullptr;
}

// Finds a joist by number in the area with this line mark. It leaves the area cursor on that area,
// even when the area has no such joist.
PJoistPointData TTakeJoistData::GetJoistPointDataPointer(int LineMark, int CurrentFloor, int JoistNumber)
{
    if (!SetJoistData(LineMark, CurrentFloor))
        return nullptr;
    for (TJoistPointData& p : JoistData->StartJoistPointData)
        if (p.JoistNumber == JoistNumber)
            return &p;
    return nullptr;
}

// The boundary under the cursor, or nullptr when there is no current area or its index is -1. The
// boundary walks use it as their test for being on a record.
TJoistBoundaryRecord* TTakeJoistData::boundary() const
{
    return JoistData ? recordAt(JoistData->StartJoistBoundaryRecord, JoistData->JoistBoundaryRecord) : nullptr;
}

PJoistBoundaryRecord TTakeJoistData::GetJoistBoundaryPtr() const
{
    return boundary();
}

TAdditionalJoistInfo* TTakeJoistData::additional() const
{
    return JoistData ? recordAt(JoistData->StartAdditionalJoistInfo, JoistData->AdditionalJoistInfo) : nullptr;
}

bool TTakeJoistData::SetJoistBoundaryToStart()
{
    if (!JoistData)
        return false;
    return cursorToStart(JoistData->StartJoistBoundaryRecord, JoistData->JoistBoundaryRecord);
}

// Gives the first boundary without moving the boundary cursor, unlike SetJoistBoundaryToStart.
PJoistBoundaryRecord TTakeJoistData::GetJoistBoundaryToStart() const
{
    return JoistData && !JoistData->StartJoistBoundaryRecord.isEmpty() ? &JoistData->StartJoistBoundaryRecord.first()
                                                                        : nullptr;
}

bool TTakeJoistData::SetNextJoistBoundary()
{
    if (!boundary())
        return false;
    return cursorToNext(JoistData->StartJoistBoundaryRecord, JoistData->JoistBoundaryRecord);
}

// Puts the boundary cursor on the boundary that lies on this plan line. An area can have several
// on one line; SetAnotherJoistBoundary reaches the later ones.
bool TTakeJoistData::SetJoistBoundary(int BearMark)
{
    if (!JoistData)
        return false;
    // A cursor already on this line stays where it is, so a boundary reached through
    // SetAnotherJoistBoundary is not lost to the first one on the line. This test does not look at
    // IgnoreBoundary, while the search below passes over ignored boundaries.
    if (const TJoistBoundaryRecord* b = boundary(); b && b->SearchMark == BearMark)
        return true;
    return seekRecord(JoistData->StartJoistBoundaryRecord, JoistData->JoistBoundaryRecord, boundaryOf(BearMark)) !=
           nullptr;
}

// Goes on to a later boundary on the same line that is not ignored. It needs a cursor that is
// already on a boundary, which SetJoistBoundary gives.
bool TTakeJoistData::SetAnotherJoistBoundary(int BearMark)
{
    if (!boundary())
        return false;
    // without another the cursor stays where it is
    qint32 found = -1;
    // The search runs on a cursor of its own, because seekRecord sets the one it is given to -1 on
    // a miss. From index 2 it looks at 3 and up.
    const qsizetype after = JoistData->JoistBoundaryRecord + 1;
    if (!seekRecord(JoistData->StartJoistBoundaryRecord, found, boundaryOf(BearMark), after))
        return false;
    JoistData->JoistBoundaryRecord = found;
    return true;
}

bool TTakeJoistData::SetAdditionalJoistToStart()
{
    if (!JoistData)
        return false;
    return cursorToStart(JoistData->StartAdditionalJoistInfo, JoistData->AdditionalJoistInfo);
}

bool TTakeJoistData::SetNextAdditionalJoist()
{
    if (!additional())
        return false;
    return cursorToNext(JoistData->StartAdditionalJoistInfo, JoistData->AdditionalJoistInfo);
}

// Moves the additional joist cursor to the record for this joist number. A miss sets the cursor to
// -1 and returns nullptr, so a walk with SetNextAdditionalJoist cannot go on after it.
PAdditionalJoistInfo TTakeJoistData::SetAdditionalJoistInfo(int JNumber)
{
    if (!JoistData)
        return nullptr;
    return seekRecord(JoistData->StartAdditionalJoistInfo, JoistData->AdditionalJoistInfo,
                      [JNumber](const TAdditionalJoistInfo& a) { return a.JoistNumber == JNumber; });
}

// Shared lookup behind the internal support questions and setters. It moves the support cursor as
// it searches and leaves it at -1 on a miss, which is why even the methods that only ask something
// are not const.
TInternalSupportRecord* TTakeJoistData::internalSupport(int SearchLineMark)
{
    if (!JoistData)
        return nullptr;
    return seekRecord(JoistData->StartInternalSupportRecord, JoistData->InternalSupportRecord,
                      [SearchLineMark](const TInternalSupportRecord& r) { return r.SearchMark == SearchLineMark; });
}

bool TTakeJoistData::IsLineInternalSupport(int SearchLineMark)
{
    return internalSupport(SearchLineMark) != nullptr;
}

// False can mean either that the support has no blocking or that the line is no internal support
// of this area; IsLineInternalSupport tells the two apart.
bool TTakeJoistData::GetApplyBlockingOverInternallSupport(int SearchLineMark)
{
    const TInternalSupportRecord* s = internalSupport(SearchLineMark);
    return s && s->ApplyBlocking_;
}

bool TTakeJoistData::GetBlockingAt1800OverInternallSupport(int SearchLineMark)
{
    const TInternalSupportRecord* s = internalSupport(SearchLineMark);
    return s && s->BlockingAt1800_;
}

bool TTakeJoistData::GetBlockingEvery2ndJoistOverInternallSupport(int SearchLineMark)
{
    const TInternalSupportRecord* s = internalSupport(SearchLineMark);
    return s && s->BlockingEvery2ndJoist;
}

// A line that is no internal support of the current area is passed over without a sign to the
// caller, and no record is made for it.
void TTakeJoistData::PutApplyBlockingOverInternallSupport(int SearchLineMark, bool S)
{
    if (TInternalSupportRecord* s = internalSupport(SearchLineMark))
        s->ApplyBlocking_ = S;
}

void TTakeJoistData::PutBlockingAt1800OverInternallSupport(int SearchLineMark, bool S)
{
    if (TInternalSupportRecord* s = internalSupport(SearchLineMark))
        s->BlockingAt1800_ = S;
}

void TTakeJoistData::PutBlockingEvery2ndJoistOverInternallSupport(int SearchLineMark, bool S)
{
    if (TInternalSupportRecord* s = internalSupport(SearchLineMark))
        s->BlockingEvery2ndJoist = S;
}

// Replaces the whole list, one line per joist in the form "number length", which is how
// GetOverRideOrderLength reads it.
void TTakeJoistData::PutOverRideOrderLengthsList(const QStringList& S)
{
    if (!JoistData)
        return;
    JoistData->OverRideOrderLengths.clear();
    JoistData->OverRideOrderLengths.append(S);
}

// Looks up the order length set for a joist. The number is compared as text: with the line "7
// 5400", asking for "7" gives 5400, while "07" finds nothing. The result is 0.0 when there is no
// line for it, so 0 stands for no length set.
double TTakeJoistData::GetOverRideOrderLength(const QString& JoistNum) const
{
    if (!JoistData)
        return 0.0;
    for (const QString& line : JoistData->OverRideOrderLengths)
        if (KelvraCompString::ExtractWords(1, 1, line) == JoistNum)
            return KelvraCompString::Str_to_Real(KelvraCompString::ExtractWords(2, 1, line));
    return 0.0;
}

// Gives the label of a joist: its letter when it is an additional joist, else the number as text.
// With joist 12 added under the letter A the answer for 12 is "A". A number that is not in the
// area comes back as plain text too.
QString TTakeJoistData::CheckJoistNumber(int Num) const
{
    if (JoistData)
        for (const TJoistPointData& p : JoistData->StartJoistPointData)
            if (p.JoistNumber == Num && p.AdditionalJoist)
                return QString(p.JoistLetter);
    return QString::number(Num);
}

// Sets the area's mark and names its boundaries after it, in list order: mark J3 with two
// boundaries gives J3EJ1 and J3EJ2. An empty mark returns early and leaves the boundary names as
// they were.
void TTakeJoistData::PutJoistMark(const QString& S)
{
    if (!JoistData)
        return;
    JoistData->Mark = S;
    if (S.isEmpty())
        return;
    int n = 0;
    // Ignored boundaries are counted as well, so a name follows the place in the list. Once
    // boundaries are added or removed the names are out of step until the mark is put again.
    for (TJoistBoundaryRecord& b : JoistData->StartJoistBoundaryRecord)
        b.BoundaryMark = S + QStringLiteral("EJ") + QString::number(++n);
}

QString TTakeJoistData::GetJoistNotes(bool ConvertShortCutNotes, const QString& SystemPath) const
{
    // The short cuts are expanded in a local copy, so the stored notes keep them and are saved as
    // they were typed.
    QString notes = area(&TJoistData::Notes);
    if (ConvertShortCutNotes)
        TakeoffShortCutNoteUnit::InsertShortCutNotes(SystemPath, notes);
    return notes;
}

// Stores a setout point in the first of the five slots that is free or already holds the same
// point, and returns the slot number from 1 to 5. When all are taken by other points, or the floor
// is not valid, it returns 0 and stores nothing.
int TTakeJoistData::PutSetoutPoint(int CurrFloor, const QPoint& S)
{
    if (!validFloor(CurrFloor))
        return 0;
    TSetoutPointRecord& r = SetoutPoints[CurrFloor];
    for (int i = 1; i <= 5; ++i)
        if (!r.PointSet[i] || r.Points[i] == S) {
            r.Points[i] = S;
            r.PointSet[i] = true;
            return i;
        }
    return 0;
}

// Frees the first slot whose point equals this one and returns its number, or 0 when there is
// none. The other slots keep their numbers, so areas that refer to a slot by number stay right.
int TTakeJoistData::DeleteSetoutPoint(int CurrFloor, const QPoint& Point)
{
    if (!validFloor(CurrFloor))
        return 0;
    TSetoutPointRecord& r = SetoutPoints[CurrFloor];
    for (int i = 1; i <= 5; ++i)
        if (r.Points[i] == Point) {
            r.PointSet[i] = false;
            return i;
        }
    return 0;
}

void TTakeJoistData::DeletAllSetoutpoints(int CurrentFloor)
{
    if (validFloor(CurrentFloor))
        std::fill(SetoutPoints[CurrentFloor].PointSet.begin(), SetoutPoints[CurrentFloor].PointSet.end(), false);
}

bool TTakeJoistData::GetSetoutPointSet(int CurrentFloor, int S) const
{
    return validFloor(CurrentFloor) && S >= 1 && S <= 5 && SetoutPoints.at(CurrentFloor).PointSet[S];
}

// A floor or slot out of range gives the point 0, 0, and a freed slot still gives its old
// coordinates. Ask GetSetoutPointSet first to know whether the answer means anything.
QPoint TTakeJoistData::GetSetoutPoint(int CurrentFloor, int S) const
{
    return validFloor(CurrentFloor) && S >= 1 && S <= 5 ? SetoutPoints.at(CurrentFloor).Points[S] : QPoint();
}

const TSetoutPointRecord* TTakeJoistData::GetSetoutPoints(int CurrentFloor) const
{
    return validFloor(CurrentFloor) ? &SetoutPoints.at(CurrentFloor) : nullptr;
}

// Job files.

namespace {

using TakeoffTextFields::FieldReader;
using TakeoffTextFields::FieldWriter;

const QString SetoutSection = QStringLiteral("Joist Setout Points");
const QString NewJoistSection = QStringLiteral("New Joist ");
const QString AllMarksSection = QStringLiteral("All Marks");
// Stands in when a section has no Data1. Read by position it says spacing 450, no marks, no setout
// element (-1), first joist at joist spacing (1), offset -1 and alignment 0; the fields after
// those are empty.
const QString Data1Default = QStringLiteral("450~0~0~0~~~-1~1~-1~0~~");

QString word(const QString& text, int n)
{
    return KelvraCompString::ExtractWords(n, 1, text);
}

int wordInt(const QString& text, int n)
{
    return KelvraCompString::Str_to_Int(word(text, n));
}

QPoint wordPoint(const QString& text)
{
    QPoint p;
    TakeoffUtilities::ConvertStringToPoint(word(text, 1), word(text, 2), p);
    return p;
}

} // namespace

// What one Load call hands down to its readers. The pointers are borrowed from the arguments of
// Load and are good only during that call. The material may be null, in which case AddJoistData
// falls back on its own size.
struct TTakeJoistData::LoadContext {
    MaterialCodeTypeSet mct = mct_Australia;
    const TKXIniFile* ini = nullptr;
    qint32* LastMark = nullptr;
    int floor = 0;
    QString SystemPath;
    QString FPath;
    QString FName;
    TDefaultJoistData defaults;
    const TTimberPropertiesRecord* material = nullptr;
    QString defaultBlockingMaterial;
    QStringList* marks = nullptr;
};

// One field per slot, each closed by a tilde, with an empty field for a free slot. Only slots 1
// and 3 set gives point, nothing, point, nothing, nothing, so the slot numbers survive a save and
// load.
QString TTakeJoistData::setoutText(const TSetoutPointRecord& points)
{
    QString s;
    for (int i = 1; i <= 5; ++i) {
        if (points.PointSet[i])
            s += TakeoffUtilities::PointToString(points.Points[i]);
        s += u'~';
    }
    return s;
}

// Packs an area's own values into one text. Fields are read back by position in applyData1, so the
// order here is the file format: a new value goes at the end, and a dropped one must leave an
// empty field behind.
QString TTakeJoistData::data1Text(const TJoistData& a)
{
    FieldWriter w;
    w.integer(a.Spacing).integer(a.SearchMark).real(a.JoistAngle).real(a.MemberPitch_);
    w.text(a.ModelMark).text(a.Mark).integer(a.JoistSetoutfromElementMark).boolean(a.FirstJoistAtJoistSpacing);
    w.integer(a.FirstJoistOffSetDistance).integer(a.FirstJoistAlignment).text(a.MidSpanBlockingString);
    // The empty raw field is number 13. Notes are written apart from this text, but loadCurrentIni
    // still looks in 13 when a section has no Notes, so the place has to stay.
    w.text(a.Description).raw(QString()).integer(a.SetJoistFromSetoutPoint).integer(a.SelectedSetoutPoint);
    w.boolean(a.MemberOK).boolean(a.ShowSetoutLabel).integer(a.SetoutLabelPoint.x()).integer(a.SetoutLabelPoint.y());
    w.integer(a.SizeLabelActualPoint.x()).integer(a.SizeLabelActualPoint.y());
    w.integer(a.SizeLabelScrenPoint.x()).integer(a.SizeLabelScrenPoint.y());
    w.integer(a.SizeLabelTWidth).integer(a.SizeLabelTHeight).text(a.WebStiffenerStr).text(a.CantReinforcementStr);
    // The timber is fields 29 to 36. applyData1 uses them only when the design file does not give
    // the timber for the mark, and StructuralCategory is not among them.
    w.boolean(a.SizeSpecifiedByOthers).text(a.Material).text(a.Depth).text(a.Width).text(a.Grade);
    w.text(a.GlueLamFinishGrade).integer(a.NumberOf).boolean(a.LOSPTreaded).integer(a.TreatmentClass);
    w.integer(a.MidSpanBlockingMaterialSelection).text(a.MidSpanBlockingMaterial).text(a.MidSpanBlockingDepth);
    w.text(a.MidSpanBlockingWidth).text(a.MidSpanBlockingGrade).boolean(a.MidSpanBlockingTreated);
    w.integer(a.MidSpanBlockingTreatmentClass).integer(a.LineColor).integer(a.LineThickness);
    return w.result();
}

// Packs one boundary into 59 fields, which applyBoundary reads back by position.
QString TTakeJoistData::boundaryText(const TJoistData& a, const TJoistBoundaryRecord& b)
{
    FieldWriter w;
    w.integer(b.SearchMark).point(b.StartExtent).point(b.EndExtent).boolean(b.ElementParallel);
    w.boolean(b.IgnoreBoundary).integer(b.BearingDistance).boolean(b.AddOH).integer(b.OHDistance);
    w.boolean(b.OHToOutSideFace_).boolean(b.ApplyEndBlocking).integer(b.BlockingMaterial_);
    // Fields 12 to 15 take the size of the area and not of the boundary. applyBoundary does not
    // read them, but they keep the later numbers in place.
    w.text(a.Material).text(a.Depth).text(a.Width).text(a.Grade);
    w.integer(b.NumberofBlockingMaterial).boolean(b.BlockingAt1800_).text(b.JoisthangerName);
    w.boolean(b.JoistOverSupport).text(b.BoundaryMark).text(b.BoundaryModelMark).integer(b.NumberOf_);
    w.integer(b.AlignJoistFromOutSide).boolean(b.BlockingEvery2ndJoist).integer(b.JoistHangerFixingNumber);
    w.text(b.GlueLamFinishGrade).integer(b.NewBlockingMaterialSelection).text(b.SpecificBlocingMaterial);
    w.boolean(b.AddRafterCut).boolean(b.StiffenRafterCut).text(b.DoubleJoistHangerName);
    // NumberOf_ is written for the second time here, as field 33; the first is field 22. The
    // loader takes it from 33.
    w.integer(b.DoubleJoistHangerFixingNumber).integer(b.NumberOf_).boolean(b.SupplyBracket);
    w.text(b.BracketByOther).text(b.DoubleBracketByOther).boolean(b.UseCurrentMaterial);
    // The empty field at the end of this line is number 42, a place that applyBoundary skips.
    w.text(b.JBMaterial_).text(b.JBDepth).text(b.JBWidth).text(b.JBGrade_).raw(QString());
    w.boolean(b.ApplyOHEndEndBlocking).integer(b.NewOHEndBlockingMaterialSelection);
    w.text(b.OHEndSpecificBlocingMaterial).text(b.OHEndJBMaterial).text(b.OHEndJBDepth).text(b.OHEndJBWidth);
    w.text(b.OHEndJBGrade_).boolean(b.JBLOSPTreated).integer(b.JBTreatmentClass).boolean(b.OHEndJBLOSPTreated);
    w.integer(b.OHEndJBTreatmentClass).boolean(b.ConnectionsByOthers).integer(b.ConnectionsByOthersType);
    w.text(b.ConnectionsByOthersDescription).integer(b.SpecificBearingLength).boolean(b.UseDolvane);
    w.text(b.WebReinforcementMaterial);
    return w.result();
}

QString TTakeJoistData::internalSupportText(const TInternalSupportRecord& s)
{
    FieldWriter w;
    w.integer(s.SearchMark).boolean(s.ApplyBlocking_).boolean(s.BlockingAt1800_).boolean(s.BlockingEvery2ndJoist);
    return w.result();
}

QString TTakeJoistData::additionalInfoText(const TAdditionalJoistInfo& a)
{
    FieldWriter w;
    w.integer(a.JoistNumber).integer(a.NumberOf).boolean(a.Remove).integer(a.OffsetX).integer(a.OffSetY);
    return w.result();
}

QString TTakeJoistData::overrideText(const QStringList& lines)
{
    FieldWriter w(true);
    for (const QString& line : lines)
        w.text(line);
    return w.result();
}

// Writes one floor to both outputs, the ini file and the stream, from the same texts. The ini
// finds things by key, but the stream is read strictly in order, so each write to Writer here has
// to match a read in loadStream, in the same sequence.
void TTakeJoistData::Save(TKXIniFile& S, TKXIniFile& AllMarksFile, TKXWriter& Writer, int CurrFloor) const
{
    clearCursor();
    if (!validFloor(CurrFloor))
        return;
    const QString F = QString::number(CurrFloor);
    const TSetoutPointRecord& setout = SetoutPoints.at(CurrFloor);
    for (int i = 1; i <= 5; ++i)
        if (setout.PointSet[i])
            S.WritePoint(SetoutSection, F + QString::number(i), setout.Points[i]);
    Writer.WriteString(setoutText(setout));
    const TJoistAreaList& list = StartJoistData.at(CurrFloor);
    Writer.WriteInteger(static_cast<qint32>(list.size()));
    int n = 0;
    for (const TJoistData& a : list) {
        // Adds the mark to the file of all marks as a key; its value of 0 carries nothing.
        if (!a.Mark.isEmpty())
            AllMarksFile.WriteInteger(AllMarksSection, a.Mark, 0);
        // Sections count from 1 without gaps, as in "2New Joist 3" for the third area of floor 2.
        // The ini loaders stop at the first number that is missing, so a gap would hide the areas
        // after it.
        const QString section = F + NewJoistSection + QString::number(++n);
        const QString data1 = data1Text(a);
        // Load chooses the reader by this number: anything above 1 is read from Data1, and 1 or
        // none is read key by key.
        S.WriteInteger(section, QStringLiteral("Data Version"), 2);
        S.WriteInteger(section, QStringLiteral("SearchMark"), a.SearchMark);
        S.WriteInteger(section, QStringLiteral("LineColor"), a.LineColor);
        S.WriteInteger(section, QStringLiteral("LineThickness"), a.LineThickness);
        S.WriteString(section, QStringLiteral("Data1"), data1);
        Writer.WriteString(data1);
        // The ini leaves empty notes out, but the stream must get a string in any case, since its
        // reader expects one between Data1 and the boundary count.
        if (!a.Notes.isEmpty())
            S.WriteString(section, QStringLiteral("Notes"), a.Notes);
        Writer.WriteString(a.Notes);
        // The stream needs a count before each list. The ini has none and marks the end by a key
        // that is not there.
        Writer.WriteInteger(static_cast<qint32>(a.StartJoistBoundaryRecord.size()));
        int k = 0;
        for (const TJoistBoundaryRecord& b : a.StartJoistBoundaryRecord) {
            const QString text = boundaryText(a, b);
            S.WriteString(section, QStringLiteral("Joist Boundary ") + QString::number(++k), text);
            Writer.WriteString(text);
        }
        Writer.WriteInteger(static_cast<qint32>(a.StartInternalSupportRecord.size()));
        k = 0;
        for (const TInternalSupportRecord& s : a.StartInternalSupportRecord) {
            const QString text = internalSupportText(s);
            S.WriteString(section, QStringLiteral("Internal Support ") + QString::number(++k), text);
            Writer.WriteString(text);
        }
        Writer.WriteInteger(static_cast<qint32>(a.StartAdditionalJoistInfo.size()));
        k = 0;
        for (const TAdditionalJoistInfo& x : a.StartAdditionalJoistInfo) {
            const QString text = additionalInfoText(x);
            S.WriteString(section, QStringLiteral("AdditionalJoistInfo ") + QString::number(++k), text);
            Writer.WriteString(text);
        }
        const QString overrides = overrideText(a.OverRideOrderLengths);
        S.WriteString(section, QStringLiteral("OverRideOrderLengths"), overrides);
        Writer.WriteString(overrides);
    }
}

// Adds an area for the loaders and makes it the current one, which AddJoistBoundaryRecord and
// AddAdditionalJoistInfo need. A mark of -1 draws a new number from LastMark.
PJoistData TTakeJoistData::newLoadedArea(const LoadContext& c, int mark)
{
    PJoistData a = AddJoistData(c.floor, mark, *c.LastMark, &c.defaults, c.material);
    // the loaded area is the cursor area while its sub-records are read
    SetJoistData(a->SearchMark, c.floor);
    // SetJoistData stops at the first area with this mark. If an earlier area has the same mark,
    // the walk goes on until the cursor is on the new record itself, so its boundaries do not end
    // up in the other area.
    while (JoistData && JoistData != a)
        SetNextJoist();
    return a;
}

// Fills an area from its Data1 text, with the field numbers of data1Text. It must run before the
// area's boundaries are read, since applyBoundary falls back on the area's treatment. SearchMark,
// field 2, is not set here because newLoadedArea has already settled it.
void TTakeJoistData::applyData1(const LoadContext& c, TJoistData& a, const QString& data1, const QString& notes)
{
    const FieldReader f(data1);
    a.Spacing = f.integer(1);
    a.JoistAngle = f.real(3);
    a.MemberPitch_ = f.real(4);
    a.ModelMark = f.text(5);
    a.Mark = f.text(6);
    a.JoistSetoutfromElementMark = f.integer(7);
    a.FirstJoistAtJoistSpacing = f.boolean(8);
    a.FirstJoistOffSetDistance = f.integer(9);
    a.FirstJoistAlignment = f.integer(10);
    a.MidSpanBlockingString = f.text(11);
    a.Description = f.text(12);
    a.Notes = notes;
    a.SetJoistFromSetoutPoint = f.integer(14);
    a.SelectedSetoutPoint = f.integer(15);
    // Files written before a field existed have no text there. An empty MemberOK therefore leaves
    // the true that AddJoistData set, where reading it as a boolean would not.
    if (!f.raw(16).isEmpty())
        a.MemberOK = f.boolean(16);
    if (!f.raw(17).isEmpty()) {
        a.ShowSetoutLabel = f.boolean(17);
        a.SetoutLabelPoint = QPoint(f.integer(18), f.integer(19));
    } else {
        a.ShowSetoutLabel = false;
    }
    a.SizeLabelActualPoint = QPoint(f.integer(20), f.integer(21));
    a.SizeLabelScrenPoint = QPoint(f.integer(22), f.integer(23));
    a.SizeLabelTWidth = f.integer(24);
    a.SizeLabelTHeight = f.integer(25);
    a.WebStiffenerStr = f.text(26);
    a.CantReinforcementStr = f.text(27);
    a.SizeSpecifiedByOthers = f.boolean(28);

    QString material, depth, width, grade, finish;
    int numberOf = 0, treatment = 0, category = 0, cantCount = 0;
    bool losp = false, cant = false, web = false, steel = false;
    // The design file comes first, since a member may have been designed again after the job was
    // saved. The results go to local variables, so a failed lookup leaves the area as it was and
    // the saved fields are used instead. An area without a mark cannot be looked up.
    if (!a.Mark.isEmpty() &&
        TakeoffUtilities::GetTimberFromDesignDataFile(c.mct, a.Mark, c.FPath, c.FName, c.SystemPath, material,
                                                      depth, width, grade, finish, numberOf, treatment, category,
                                                      losp, cant, web, steel, cantCount)) {
        a.Material = material;
        a.Depth = depth;
        a.Width = width;
        a.Grade = grade;
        a.GlueLamFinishGrade = finish;
        a.NumberOf = numberOf;
        a.LOSPTreaded = losp;
        a.TreatmentClass = static_cast<quint8>(treatment);
        a.StructuralCategory = static_cast<quint8>(category);
    } else {
        // These fields hold no structural category, so on this path the one from the default
        // material, or 1 without one, stays.
        a.Material = f.text(29);
        a.Depth = f.text(30);
        a.Width = f.text(31);
        a.Grade = f.text(32);
        a.GlueLamFinishGrade = f.text(33);
        a.NumberOf = f.integer(34);
        a.LOSPTreaded = f.boolean(35);
        a.TreatmentClass = static_cast<quint8>(f.integer(36));
    }
    // The mid-span blocking fields came in as a group, so field 37 decides for all seven. When it
    // is empty they are cleared and selection 0 is set.
    if (!f.raw(37).isEmpty()) {
        a.MidSpanBlockingMaterialSelection = f.integer(37);
        a.MidSpanBlockingMaterial = f.text(38);
        a.MidSpanBlockingDepth = f.text(39);
        a.MidSpanBlockingWidth = f.text(40);
        a.MidSpanBlockingGrade = f.text(41);
        a.MidSpanBlockingTreated = f.boolean(42);
        a.MidSpanBlockingTreatmentClass = f.integer(43);
    } else {
        a.MidSpanBlockingMaterialSelection = 0;
        a.MidSpanBlockingMaterial.clear();
        a.MidSpanBlockingDepth.clear();
        a.MidSpanBlockingWidth.clear();
        a.MidSpanBlockingGrade.clear();
        a.MidSpanBlockingTreated = false;
        a.MidSpanBlockingTreatmentClass = 0;
    }
    // Without a saved colour or thickness the values from AddJoistData stay, which are red and 1.
    if (!f.raw(44).isEmpty())
        a.LineColor = f.integer(44);
    if (!f.raw(45).isEmpty())
        a.LineThickness = f.integer(45);
    // Collects the marks of all loaded areas for the caller. Each loader adds one entry per area,
    // and an empty mark is added too.
    c.marks->append(a.Mark);
}

// The older single blocking code: 0 none, 3 sized blocking, anything else
// the job's default blocking material.
void TTakeJoistData::applyBlockingCode(const LoadContext& c, TJoistBoundaryRecord& b)
{
    // The text is cleared first so that only the last branch leaves a product name. A sized
    // blocking, code 3, becomes selection 2 and does not use the name.
    b.SpecificBlocingMaterial.clear();
    if (b.BlockingMaterial_ == 0) {
        b.NewBlockingMaterialSelection = 0;
    } else if (b.BlockingMaterial_ == 3) {
        b.NewBlockingMaterialSelection = 2;
    } else {
        b.NewBlockingMaterialSelection = 1;
        b.SpecificBlocingMaterial = c.defaultBlockingMaterial;
    }
}

// Adds a boundary to the current area from its text form, with the field numbers of boundaryText.
// The record starts from the job's defaults, so a group that is missing in an older file either
// keeps its default or is set by the branches below.
void TTakeJoistData::applyBoundary(const LoadContext& c, const QString& form)
{
    const FieldReader f(form);
    // The result is used without a test, so there must be a current area. newLoadedArea sees to
    // that.
    TJoistBoundaryRecord& b = *AddJoistBoundaryRecord(&c.defaults, false, false);
    b.SearchMark = f.integer(1);
    b.StartExtent = wordPoint(f.raw(2));
    b.EndExtent = wordPoint(f.raw(3));
    b.ElementParallel = f.boolean(4);
    b.IgnoreBoundary = f.boolean(5);
    b.BearingDistance = f.integer(6);
    b.AddOH = f.boolean(7);
    b.OHDistance = f.integer(8);
    b.OHToOutSideFace_ = f.boolean(9);
    b.ApplyEndBlocking = f.boolean(10);
    b.BlockingMaterial_ = f.integer(11);
    b.NumberofBlockingMaterial = f.integer(16);
    b.BlockingAt1800_ = f.boolean(17);
    b.JoisthangerName = f.text(18);
    b.JoistOverSupport = f.boolean(19);
    b.BoundaryMark = f.text(20);
    b.BoundaryModelMark = f.text(21);
    b.AlignJoistFromOutSide = static_cast<quint8>(f.integer(23));
    b.BlockingEvery2ndJoist = f.boolean(24);
    // A hanger has at least one fixing set: an empty or zero field becomes 1.
    b.JoistHangerFixingNumber = std::max(f.integer(25), 1);
    b.GlueLamFinishGrade = f.text(26);
    // Field 27 is filled by files that know the newer blocking choice. Without it the choice is
    // worked out from the older code in field 11, which is why BlockingMaterial_ is read before
    // this.
    if (!f.raw(27).isEmpty()) {
        b.NewBlockingMaterialSelection = f.integer(27);
        b.SpecificBlocingMaterial = f.text(28);
    } else {
        applyBlockingCode(c, b);
    }
    if (!f.raw(29).isEmpty()) {
        b.AddRafterCut = f.boolean(29);
        b.StiffenRafterCut = f.boolean(30);
        b.DoubleJoistHangerName = f.text(31);
        b.DoubleJoistHangerFixingNumber = std::max(f.integer(32), 1);
    } else {
        b.AddRafterCut = false;
        b.StiffenRafterCut = false;
        b.DoubleJoistHangerName.clear();
        b.DoubleJoistHangerFixingNumber = 1;
    }
    // Field 33 and not 22 is the one read, and at least one member is assumed, so a file that
    // lacks the field gives 1.
    b.NumberOf_ = std::max(1, f.integer(33));
    if (!f.raw(34).isEmpty()) {
        b.SupplyBracket = f.boolean(34);
        b.BracketByOther = f.text(35);
        b.DoubleBracketByOther = f.text(36);
    }
    // A missing field means that the boundary uses the current material, so empty has to be told
    // apart from a saved false.
    b.UseCurrentMaterial = f.raw(37).isEmpty() ? true : f.boolean(37);
    if (!f.raw(38).isEmpty()) {
        b.JBMaterial_ = f.text(38);
        b.JBDepth = f.text(39);
        b.JBWidth = f.text(40);
        b.JBGrade_ = f.text(41);
    }
    b.ApplyOHEndEndBlocking = f.boolean(43);
    b.NewOHEndBlockingMaterialSelection = f.integer(44);
    b.OHEndSpecificBlocingMaterial = f.text(45);
    b.OHEndJBMaterial = f.text(46);
    b.OHEndJBDepth = f.text(47);
    b.OHEndJBWidth = f.text(48);
    b.OHEndJBGrade_ = f.text(49);
    if (!f.raw(50).isEmpty()) {
        b.JBLOSPTreated = f.boolean(50);
        b.JBTreatmentClass = f.integer(51);
        b.OHEndJBLOSPTreated = f.boolean(52);
        b.OHEndJBTreatmentClass = f.integer(53);
    } else {
        // Files without the treatment fields take the treatment of the area itself, for the
        // support end and for the overhang end alike. The area's own values have been read by
        // then.
        b.JBLOSPTreated = b.OHEndJBLOSPTreated = JoistData->LOSPTreaded;
        b.JBTreatmentClass = b.OHEndJBTreatmentClass = JoistData->TreatmentClass;
    }
    b.ConnectionsByOthers = f.boolean(54);
    // The number is held to 0 to 2 before the cast, so a stray value in the file cannot give an
    // enum value outside that range: 7 becomes 2 and -1 becomes 0.
    b.ConnectionsByOthersType = static_cast<TConnectionsByOthers>(std::clamp(f.integer(55), 0, 2));
    b.ConnectionsByOthersDescription = f.text(56);
    b.SpecificBearingLength = f.integer(57);
    b.UseDolvane = f.boolean(58);
    b.WebReinforcementMaterial = f.text(59);
}

// Reads a floor from the stream in the order in which Save wrote it. Nothing in the stream names
// its parts, so a read left out or added here would shift all that follows.
void TTakeJoistData::loadStream(const LoadContext& c, TKXReader& r)
{
    TSetoutPointRecord& setout = SetoutPoints[c.floor];
    const FieldReader points(r.ReadString());
    for (int i = 1; i <= 5; ++i) {
        const QString p = points.raw(i);
        // An empty field is a free slot. The flag and the point are both set, so nothing from an
        // earlier state of the floor is left.
        setout.PointSet[i] = !p.isEmpty();
        setout.Points[i] = p.isEmpty() ? QPoint() : wordPoint(p);
    }
    const qint32 areas = r.ReadInteger();
    for (qint32 n = 0; n < areas; ++n) {
        const QString data1 = r.ReadString();
        const QString notes = r.ReadString();
        // The search mark is taken from field 2 before the rest, because the area is created with
        // it.
        PJoistData a = newLoadedArea(c, TakeoffTextFields::IntField(data1, 2));
        applyData1(c, *a, data1, notes);
        // Keeps the first area of floor 1 at hand. The pointer has to be cleared whenever that
        // record goes, as DisposeJoistData, DeleteJoistArea and SetArraySizes do.
        if (c.floor == 1 && n == 0)
            FirstJoistData = a;
        const qint32 boundaries = r.ReadInteger();
        for (qint32 k = 0; k < boundaries; ++k)
            applyBoundary(c, r.ReadString());
        const qint32 supports = r.ReadInteger();
        for (qint32 k = 0; k < supports; ++k) {
            const FieldReader f(r.ReadString());
            // The record starts with the default blocking choices, and then all four fields are
            // written over.
            TInternalSupportRecord& s = *AddInternalSupportRecord(&c.defaults, *a);
            s.SearchMark = f.integer(1);
            s.ApplyBlocking_ = f.boolean(2);
            s.BlockingAt1800_ = f.boolean(3);
            s.BlockingEvery2ndJoist = f.boolean(4);
        }
        const qint32 infos = r.ReadInteger();
        for (qint32 k = 0; k < infos; ++k) {
            const FieldReader f(r.ReadString());
            AddAdditionalJoistInfo(f.integer(1));
            // AddAdditionalJoistInfo returns nothing, so its record is picked up as the last in
            // the list. That holds because the cursor area and `a` are the same one here.
            TAdditionalJoistInfo& x = a->StartAdditionalJoistInfo.last();
            x.NumberOf = f.integer(2);
            x.Remove = f.boolean(3);
            x.OffsetX = f.integer(4);
            x.OffSetY = f.integer(5);
        }
        const FieldReader overrides(r.ReadString());
        // The list ends at the first empty field, so an empty line among the order lengths would
        // cut off those after it.
        for (int k = 1; k <= overrides.count() && !overrides.raw(k).isEmpty(); ++k)
            a->OverRideOrderLengths.append(overrides.text(k));
    }
}

// Reads the ini form that has the Data1 text. The walk over areas, and over each list within an
// area, counts from 1 and ends at the first key without a value.
void TTakeJoistData::loadCurrentIni(const LoadContext& c)
{
    const TKXIniFile& ini = *c.ini;
    const QString F = QString::number(c.floor);
    TSetoutPointRecord& setout = SetoutPoints[c.floor];
    for (int i = 1; i <= 5; ++i) {
        const QString key = F + QString::number(i);
        setout.PointSet[i] = ini.ValueExists(SetoutSection, key);
        setout.Points[i] = setout.PointSet[i] ? ini.ReadPoint(SetoutSection, key, QStringLiteral("0 0")) : QPoint();
    }
    for (int n = 1;; ++n) {
        const QString section = F + NewJoistSection + QString::number(n);
        // SearchMark is read as text here, so that a missing key can be told apart from a mark
        // that happens to be 0.
        if (ini.ReadString(section, QStringLiteral("SearchMark"), QString()).isEmpty())
            break;
        PJoistData a = newLoadedArea(c, ini.ReadInteger(section, QStringLiteral("SearchMark"), -1));
        const QString data1 = ini.ReadString(section, QStringLiteral("Data1"), Data1Default);
        QString notes = ini.ReadString(section, QStringLiteral("Notes"), QString());
        // An empty Notes key falls back on field 13 of Data1, where the notes may have been kept.
        // data1Text now leaves that field empty.
        if (notes.isEmpty())
            notes = TakeoffTextFields::TextField(data1, 13);
        applyData1(c, *a, data1, notes);
        for (int k = 1;; ++k) {
            const QString form = ini.ReadString(section, QStringLiteral("Joist Boundary ") + QString::number(k), {});
            if (form.isEmpty())
                break;
            applyBoundary(c, form);
        }
        for (int k = 1;; ++k) {
            const QString form = ini.ReadString(section, QStringLiteral("Internal Support ") + QString::number(k), {});
            if (form.isEmpty())
                break;
            const FieldReader f(form);
            TInternalSupportRecord& s = *AddInternalSupportRecord(&c.defaults, *a);
            s.SearchMark = f.integer(1);
            s.ApplyBlocking_ = f.boolean(2);
            s.BlockingAt1800_ = f.boolean(3);
            s.BlockingEvery2ndJoist = f.boolean(4);
        }
        for (int k = 1;; ++k) {
            const QString form =
                ini.ReadString(section, QStringLiteral("AdditionalJoistInfo ") + QString::number(k), {});
            if (form.isEmpty())
                break;
            const FieldReader f(form);
            AddAdditionalJoistInfo(f.integer(1));
            TAdditionalJoistInfo& x = a->StartAdditionalJoistInfo.last();
            x.NumberOf = f.integer(2);
            x.Remove = f.boolean(3);
            x.OffsetX = f.integer(4);
            x.OffSetY = f.integer(5);
        }
        const FieldReader overrides(ini.ReadString(section, QStringLiteral("OverRideOrderLengths"), QString()));
        for (int k = 1; k <= overrides.count() && !overrides.raw(k).isEmpty(); ++k)
            a->OverRideOrderLengths.append(overrides.text(k));
        // Runs once all boundaries are in, since it compares them with each other. It also puts
        // the boundary cursor back to -1.
        CheckForJoistBoundaryPointsTheSame();
    }
}

// Reads the ini form that has a key for each value, and for each boundary, support and additional
// joist a section of its own, such as "1New Joist 2 Joist Boundary 1". Here an area counts as
// present when its Mark is not empty. Values this form does not have are set to fixed ones.
void TTakeJoistData::loadPerKeyIni(const LoadContext& c)
{
    const TKXIniFile& ini = *c.ini;
    const QString F = QString::number(c.floor);
    for (int n = 1;; ++n) {
        const QString section = F + NewJoistSection + QString::number(n);
        if (ini.ReadString(section, QStringLiteral("Mark"), QString()).isEmpty())
            break;
        // the mark drawn or read here stays; the key is read once
        PJoistData a = newLoadedArea(c, ini.ReadInteger(section, QStringLiteral("SearchMark"), -1));
        auto text = [&](const QString& s, const char* key) { return ini.ReadString(s, QLatin1String(key), {}); };
        a->Spacing = ini.ReadInteger(section, QStringLiteral("Spacing"), 450);
        a->JoistAngle = ini.ReadReal(section, QStringLiteral("JoistAngle"), 0);
        a->SelectedSetoutPoint = ini.ReadInteger(section, QStringLiteral("SelectedSetoutPoint"), 0);
        a->MemberPitch_ = ini.ReadReal(section, QStringLiteral("MemberPitch"), 0);
        a->ModelMark = text(section, "ModelMark");
        a->Mark = text(section, "Mark");
        a->Description = text(section, "Description");
        a->Notes = text(section, "Notes");
        int numberOf = 0, treatment = 0, category = 0, cantCount = 0;
        bool losp = false, cant = false, web = false, steel = false;
        TakeoffUtilities::GetTimberFromDesignDataFile(c.mct, a->Mark, c.FPath, c.FName, c.SystemPath, a->Material,
                                                      a->Depth, a->Width, a->Grade, a->GlueLamFinishGrade,
                                                      numberOf, treatment, category, losp, cant, web, steel,
                                                      cantCount);
        // The count, treatment and category are taken over from the lookup without a test of its
        // result, so a mark that is not found leaves whatever the call put into these variables,
        // which start at 0 and false.
        a->NumberOf = numberOf;
        a->TreatmentClass = static_cast<quint8>(treatment);
        a->StructuralCategory = static_cast<quint8>(category);
        a->LOSPTreaded = losp;
        a->SetJoistFromSetoutPoint = ini.ReadInteger(section, QStringLiteral("SetJoistFromSetoutPoint"), -1);
        a->JoistSetoutfromElementMark = ini.ReadInteger(section, QStringLiteral("JoistSetoutfromElementMark"), -1);
        a->FirstJoistAtJoistSpacing = ini.ReadBool(section, QStringLiteral("FirstJoistAtJoistSpacing"), true);
        a->FirstJoistOffSetDistance = ini.ReadInteger(section, QStringLiteral("FirstJoistOffSetDistance"), -1);
        a->FirstJoistAlignment = ini.ReadInteger(section, QStringLiteral("FirstJoistAlignment"), 0);
        a->MidSpanBlockingString = text(section, "MidSpanBlockingString");
        c.marks->append(a->Mark);

        for (int k = 1;; ++k) {
            const QString bs = section + QStringLiteral(" Joist Boundary ") + QString::number(k);
            // The default of -1 stands for a section that is not there and ends the list, so a
            // boundary with mark -1 would end it too.
            if (ini.ReadInteger(bs, QStringLiteral("SearchMark"), -1) == -1)
                break;
            TJoistBoundaryRecord& b = *AddJoistBoundaryRecord(&c.defaults, false, false);
            b.SearchMark = ini.ReadInteger(bs, QStringLiteral("SearchMark"), 0);
            b.StartExtent = ini.ReadPoint(bs, QStringLiteral("StartExtent"), QStringLiteral("0 0"));
            b.EndExtent = ini.ReadPoint(bs, QStringLiteral("EndExtent"), QStringLiteral("0 0"));
            b.ElementParallel = ini.ReadBool(bs, QStringLiteral("ElementParallel"), false);
            b.IgnoreBoundary = ini.ReadBool(bs, QStringLiteral("IgnoreBoundary"), false);
            b.BearingDistance = ini.ReadInteger(bs, QStringLiteral("BearingDistance"), 0);
            b.AddOH = ini.ReadBool(bs, QStringLiteral("AddOH"), false);
            b.OHDistance = ini.ReadInteger(bs, QStringLiteral("OHDistance"), 0);
            b.OHToOutSideFace_ = ini.ReadBool(bs, QStringLiteral("OHToOutSideFace"), false);
            b.ApplyEndBlocking = ini.ReadBool(bs, QStringLiteral("ApplyEndBlocking"), false);
            b.BlockingMaterial_ = ini.ReadInteger(bs, QStringLiteral("BlockingMaterial"), 0);
            a->Material = text(bs, "Material");
            a->Depth = text(bs, "Depth");
            a->Width = text(bs, "Width");
            a->Grade = text(bs, "Grade");
            b.GlueLamFinishGrade = a->Grade;
            b.NumberofBlockingMaterial = ini.ReadInteger(bs, QStringLiteral("NumberofBlockingMaterial"), 1);
            b.BlockingAt1800_ = ini.ReadBool(bs, QStringLiteral("BlockingAt1800"), false);
            b.BlockingEvery2ndJoist = false;
            b.JoisthangerName = text(bs, "JoisthangerName");
            b.DoubleJoistHangerName = text(bs, "DoubleJoistHangerName");
            b.JoistHangerFixingNumber = 1;
            b.DoubleJoistHangerFixingNumber = 1;
            b.JoistOverSupport = ini.ReadBool(bs, QStringLiteral("JoistOverSupport"), false);
            b.UseCurrentMaterial = true;
            b.BoundaryMark = text(bs, "BoundaryMark");
            b.BoundaryModelMark = text(bs, "BoundaryModelMark");
            a->NumberOf = ini.ReadInteger(bs, QStringLiteral("NumberOf"), 0);
            b.AlignJoistFromOutSide = static_cast<quint8>(ini.ReadInteger(bs, QStringLiteral("AlignJoistFromOutSide"), 0));
            // at least one member over the support, as the current form reads it
            b.NumberOf_ = std::max(1, b.NumberOf_);
            // Has to follow the read of BlockingMaterial_, from which it works out the newer
            // choice. It writes over the choice that the defaults gave.
            applyBlockingCode(c, b);
        }
        CheckForJoistBoundaryPointsTheSame();
        // These sections follow the pattern of the boundary sections, with -1 again as the sign
        // for the end.
        for (int k = 1;; ++k) {
            const QString ss = section + QStringLiteral(" Internal Support ") + QString::number(k);
            const int mark = ini.ReadInteger(ss, QStringLiteral("SearchMark"), -1);
            if (mark == -1)
                break;
            TInternalSupportRecord& s = *AddInternalSupportRecord(&c.defaults, *a);
            s.SearchMark = mark;
            s.ApplyBlocking_ = ini.ReadBool(ss, QStringLiteral("ApplyBlocking"), false);
            s.BlockingAt1800_ = ini.ReadBool(ss, QStringLiteral("BlockingAt1800"), false);
            s.BlockingEvery2ndJoist = false;
        }
        for (int k = 1;; ++k) {
            const QString xs = section + QStringLiteral(" AdditionalJoistInfo ") + QString::number(k);
            const int number = ini.ReadInteger(xs, QStringLiteral("JoistNumber"), -1);
            if (number == -1)
                break;
            AddAdditionalJoistInfo(number);
            TAdditionalJoistInfo& x = a->StartAdditionalJoistInfo.last();
            x.NumberOf = ini.ReadInteger(xs, QStringLiteral("NumberOf"), -1);
            x.Remove = ini.ReadBool(xs, QStringLiteral("Remove"), false);
            x.OffsetX = ini.ReadInteger(xs, QStringLiteral("OffsetX"), -1);
            x.OffSetY = ini.ReadInteger(xs, QStringLiteral("OffSetY"), -1);
        }
    }
}

// Reads the oldest ini form: sections numbered from 1, in which lists are held as words separated
// by spaces and the corner points as one X and one Y line. In a job of a later form no such
// section is found and nothing is added.
void TTakeJoistData::loadOldestIni(const LoadContext& c)
{
    const TKXIniFile& ini = *c.ini;
    QString prefix = QString::number(c.floor) + QStringLiteral("Joist");
    // single-floor jobs of this generation had no floor number
    if (c.floor == 1 && ini.ReadString(prefix + u'1', QStringLiteral("X"), QString()).isEmpty())
        prefix = QStringLiteral("Joist");
    // Flags in this form are words of 1 or something else; only 1 counts as true.
    auto bit = [](const QString& text, int n) { return wordInt(text, n) == 1; };
    for (int n = 1;; ++n) {
        const QString section = prefix + QString::number(n);
        const QString xs = ini.ReadString(section, QStringLiteral("X"), QString());
        if (xs.isEmpty())
            break;
        const QString ys = ini.ReadString(section, QStringLiteral("Y"), QString());
        PJoistData a = newLoadedArea(c, ini.ReadInteger(section, QStringLiteral("SearchMark"), -1));
        auto text = [&](const char* key, const QString& def = QString()) {
            return ini.ReadString(section, QLatin1String(key), def);
        };
        a->Spacing = ini.ReadInteger(section, QStringLiteral("MaxSpacing"), 450);
        // This form knows two directions only: NS set gives 90 degrees, otherwise 0.
        a->JoistAngle = ini.ReadBool(section, QStringLiteral("NS"), false) ? 90.0 : 0.0;
        a->LineColor = ini.ReadInteger(section, QStringLiteral("LineColor"), 1);
        a->LineThickness = ini.ReadInteger(section, QStringLiteral("LineThickness"), 1);
        a->SelectedSetoutPoint = ini.ReadInteger(section, QStringLiteral("SelectedSetoutPoint"), 0);
        a->MemberPitch_ = ini.ReadReal(section, QStringLiteral("MemberPitch"), 0);
        a->ModelMark = text("ModelMark");
        a->Mark = text("Mark");
        a->Description = text("Description");
        a->Notes = text("Notes");
        a->Material = text("Material");
        a->Depth = text("Depth", QStringLiteral("90"));
        a->Width = text("Width", QStringLiteral("45"));
        a->Grade = text("Grade", QStringLiteral("F5"));
        a->GlueLamFinishGrade = text("GlueLamFinishGrade");
        a->NumberOf = ini.ReadInteger(section, QStringLiteral("NumberOf"), 1);
        c.marks->append(a->Mark);

        // Unlike the areas, the lists inside a section count from 0 here.
        for (int k = 0;; ++k) {
            const QString e = ini.ReadString(section, QStringLiteral("EndBear") + QString::number(k), QString());
            if (e.isEmpty())
                break;
            TJoistBoundaryRecord& b = *AddJoistBoundaryRecord(&c.defaults, false, false);
            b.SearchMark = wordInt(e, 1);
            b.BearingDistance = wordInt(e, 3);
            b.AddOH = bit(e, 4);
            // The overhang words count only when the overhang itself is switched on, so a leftover
            // distance in the file is dropped.
            b.OHDistance = b.AddOH ? wordInt(e, 6) : 0;
            b.OHToOutSideFace_ = b.AddOH && bit(e, 5);
            b.ApplyEndBlocking = bit(e, 7);
            b.BlockingMaterial_ = wordInt(e, 9);
            const QString hanger = word(e, 8);
            // The file marks a missing hanger by a fixed word, which becomes an empty name. Other
            // names have their space characters taken care of by StripSpaceCharacters.
            b.JoisthangerName =
                hanger == QLatin1String("not~defined") ? QString() : TakeoffUtilities::StripSpaceCharacters(hanger);
            b.NumberofBlockingMaterial = 1;
            b.BlockingAt1800_ = false;
            b.BlockingEvery2ndJoist = false;
            b.DoubleJoistHangerName.clear();
            b.JoistHangerFixingNumber = 1;
            b.DoubleJoistHangerFixingNumber = 1;
            b.NumberOf_ = std::max(1, b.NumberOf_);
            applyBlockingCode(c, b);
        }
        // X and Y hold the coordinates of all boundaries in one row, two points for each. X "0
        // 3600 3600 3600" with Y "0 0 0 2400" gives the first boundary 0,0 to 3600,0 and the
        // second 3600,0 to 3600,2400.
        const QStringList x = xs.split(u' ', Qt::SkipEmptyParts);
        const QStringList y = ys.split(u' ', Qt::SkipEmptyParts);
        const qsizetype count = std::min(x.size(), y.size());
        // The loop stops at the shorter of the two rows, at a point without a partner and at the
        // last boundary, so a damaged line leaves the remaining ends at their defaults and does
        // not read past a list.
        for (qsizetype k = 0; k + 1 < count && k / 2 < a->StartJoistBoundaryRecord.size(); k += 2) {
            TJoistBoundaryRecord& b = a->StartJoistBoundaryRecord[k / 2];
            TakeoffUtilities::ConvertStringToPoint(x.at(k), y.at(k), b.StartExtent);
            TakeoffUtilities::ConvertStringToPoint(x.at(k + 1), y.at(k + 1), b.EndExtent);
        }
        for (int k = 0;; ++k) {
            const QString p =
                ini.ReadString(section, QStringLiteral("ParallelSupportConditions") + QString::number(k), QString());
            if (p.isEmpty())
                break;
            // The conditions name their boundary by search mark and not by position. A mark that
            // the area does not have is passed over.
            if (SetJoistBoundary(wordInt(p, 1))) {
                TJoistBoundaryRecord& b = *boundary();
                b.JoistOverSupport = bit(p, 3);
                a->NumberOf = wordInt(p, 4);
                b.AlignJoistFromOutSide = static_cast<quint8>(wordInt(p, 5));
                b.UseCurrentMaterial = true;
            }
        }
        for (int k = 0;; ++k) {
            const QString p = ini.ReadString(section, QStringLiteral("InternalSupports") + QString::number(k), {});
            if (p.isEmpty())
                break;
            TInternalSupportRecord& s = *AddInternalSupportRecord(&c.defaults, *a);
            s.SearchMark = wordInt(p, 1);
            s.ApplyBlocking_ = bit(p, 2);
            s.BlockingAt1800_ = bit(p, 3);
            s.BlockingEvery2ndJoist = bit(p, 4);
        }
    }
}

// Adds the saved areas of one floor, from the stream when there is one and else from the ini file.
// Areas that are already on the floor stay, so the caller starts with an empty floor. LastMark
// moves on only for areas that were saved without a mark of their own.
void TTakeJoistData::Load(MaterialCodeTypeSet mct, const TKXIniFile& S, TKXReader* Reader, qint32& LastMark,
                          int CurrFloor, const QString& SystemPath, const QString& FPath, const QString& FName,
                          const TDefaultJoistData* DefaultJoistData, const TTimberPropertiesRecord* DefaultMaterial,
                          QStringList& TakeoffDataMarkList)
{
    if (!validFloor(CurrFloor))
        return;
    LoadContext c;
    c.mct = mct;
    c.ini = &S;
    c.LastMark = &LastMark;
    c.floor = CurrFloor;
    c.SystemPath = SystemPath;
    c.FPath = FPath;
    c.FName = FName;
    // Without defaults the context keeps a default-made record, so the readers can pass its
    // address on without a test for null.
    if (DefaultJoistData)
        c.defaults = *DefaultJoistData;
    c.material = DefaultMaterial;
    c.marks = &TakeoffDataMarkList;
    QStringList blocking;
    KelvraComp_LumoraTimberSize::GetAllSpecificBlockingMaterial(mct, SystemPath, blocking);
    // The first product in the list stands in for older blocking codes that name no product. With
    // an empty list the name stays empty.
    if (!blocking.isEmpty())
        c.defaultBlockingMaterial = blocking.first();
    if (Reader) {
        loadStream(c, *Reader);
    } else {
        // The oldest form has no version number, so it is simply tried first and finds nothing in
        // newer files. After that, the version in the first area's section chooses between the
        // other two; a missing version counts as 1.
        loadOldestIni(c);
        const QString first = QString::number(CurrFloor) + NewJoistSection + u'1';
        if (S.ReadInteger(first, QStringLiteral("Data Version"), 1) > 1)
            loadCurrentIni(c);
        else
            loadPerKeyIni(c);
    }
    // The readers leave the cursor on the last area they read, so it is dropped before the caller
    // goes on.
    clearCursor();
}

// Boundary clean-up.

namespace {

// P on the segment A-B, exactly.
bool onSegment(const QPoint& A, const QPoint& B, const QPoint& P)
{
    // The cross product is zero only when P is in line with A and B, and the range test then keeps
    // it between them. For A 0,0 and B 4000,0 the point 1000,0 gives 0 and passes, while 1000,5
    // gives 20000 and fails; 5000,0 gives 0 but is out of range. There is no tolerance.
    const qint64 cross = qint64(B.x() - A.x()) * (P.y() - A.y()) - qint64(B.y() - A.y()) * (P.x() - A.x());
    return cross == 0 && P.x() >= std::min(A.x(), B.x()) && P.x() <= std::max(A.x(), B.x()) &&
           P.y() >= std::min(A.y(), B.y()) && P.y() <= std::max(A.y(), B.y());
}

// Squared lengths are enough to tell which segment is longer, and they stay whole numbers, so
// there is no rounding to upset a comparison of equal ones.
qint64 squaredLength(const TJoistBoundaryRecord& b)
{
    const qint64 dx = qint64(b.EndExtent.x()) - b.StartExtent.x();
    const qint64 dy = qint64(b.EndExtent.y()) - b.StartExtent.y();
    return dx * dx + dy * dy;
}

// A straight segment lies on another when both its ends do. Two equal segments lie within each
// other, also when they run in opposite directions.
bool within(const TJoistBoundaryRecord& inner, const TJoistBoundaryRecord& outer)
{
    return onSegment(outer.StartExtent, outer.EndExtent, inner.StartExtent) &&
           onSegment(outer.StartExtent, outer.EndExtent, inner.EndExtent);
}

} // namespace

// Cleans up the current area's boundaries: those without length are removed, and of two on the
// same line where one covers the other, the shorter is marked as ignored. Ignored ones stay in the
// list, because they still belong to the outline of the area.
void TTakeJoistData::CheckForJoistBoundaryPointsTheSame()
{
    if (!JoistData)
        return;
    QList<TJoistBoundaryRecord>& list = JoistData->StartJoistBoundaryRecord;
    list.removeIf([](const TJoistBoundaryRecord& b) { return b.StartExtent == b.EndExtent; });
    // Removing records shifts the indexes after them, so the old cursor could point to another
    // boundary.
    JoistData->JoistBoundaryRecord = -1;
    for (qsizetype i = 0; i < list.size(); ++i)
        for (qsizetype j = i + 1; j < list.size(); ++j) {
            // Boundaries on different plan lines are left alone even when they cover each other,
            // since each stands for its own support.
            TJoistBoundaryRecord& B = list[i];
            TJoistBoundaryRecord& N = list[j];
            if (B.SearchMark != N.SearchMark)
                continue;
            // whichever lies on the other is the one ignored, the later of
            // two equal segments
            if (within(B, N)) {
                if (squaredLength(N) > squaredLength(B))
                    B.IgnoreBoundary = true;
                else
                    N.IgnoreBoundary = true;
            } else if (within(N, B)) {
                N.IgnoreBoundary = true;
            }
        }
}

// Area edits.

namespace {

// The second word of the first pair whose first word is Mark; Missing when
// no pair has it.
int translateMark(const QStringList& pairs, int Mark, int Missing)
{
    // The first matching pair wins. The test for an empty word keeps a blank line from counting as
    // a pair for mark 0.
    for (const QString& line : pairs)
        if (wordInt(line, 1) == Mark && !word(line, 1).isEmpty())
            return wordInt(line, 2);
    return Missing;
}

// The blocking rows with their plan-line words (0 or negative: minus a
// plan line's search mark) taken through the pairs; joist words stay.
QString translateBlockingRows(const QString& rows, const QStringList& pairs, bool dropUnknown)
{
    // Rows end with a comma, so the split gives an empty last piece. It has fewer than four words
    // and passes through, and the join puts the final comma back.
    QStringList list = rows.split(u',');
    for (QString& row : list) {
        QStringList words = row.split(u' ', Qt::SkipEmptyParts);
        if (words.size() < 4)
            continue;
        // Indexes 2 and 3 are the third and fourth word, the lines at which a row starts and ends.
        // With the pair "12 30" the row "4 1 -12 7 0" becomes "4 1 -30 7 0": the 7 is a joist
        // number and stays.
        for (int w = 2; w <= 3; ++w) {
            const int value = KelvraCompString::Str_to_Int(words.at(w));
            if (value > 0)
                continue;
            const int mark = -value;
            // An unknown mark is either dropped, and becomes 0, or kept. Copying to another floor
            // drops it, since the old line is not there; renumbering on the same floor keeps it,
            // since a mark without a pair has not changed.
            const int moved = translateMark(pairs, mark, dropUnknown ? -1 : mark);
            words[w] = QString::number(moved < 0 ? 0 : -moved);
        }
        row = words.join(u' ');
    }
    return list.join(u',');
}

} // namespace

// Creates an area with a new search mark and, from JoistExtents, its boundaries. The mark comes
// back both in LastMark and as the result. The new area stays current, so the caller can go on
// working on it.
int TTakeJoistData::AddJoistArea(int CurrFloor, const QStringList* JoistExtents, qint32& LastMark,
                                 const TDefaultJoistData* DefaultJoistData, bool IsSubFloor,
                                 const TTimberPropertiesRecord* DefaultMaterial)
{
    PJoistData a = AddJoistData(CurrFloor, -1, LastMark, DefaultJoistData, DefaultMaterial);
    SetJoistData(a->SearchMark, CurrFloor);
    // On a floor that is not valid the record goes to WorkingRecords and cannot become current.
    // The boundaries are then left out, as there is no current area to take them.
    if (JoistData != a)
        return LastMark;
    if (JoistExtents) {
        for (const QString& line : *JoistExtents) {
            TJoistBoundaryRecord& b =
                *AddJoistBoundaryRecord(DefaultJoistData, word(line, 6) == QLatin1String("1"), IsSubFloor);
            b.SearchMark = wordInt(line, 1);
            b.StartExtent = QPoint(wordInt(line, 2), wordInt(line, 3));
            b.EndExtent = QPoint(wordInt(line, 4), wordInt(line, 5));
        }
        CheckForJoistBoundaryPointsTheSame();
    }
    return LastMark;
}

// Finds the area under a screen point, either among all areas of the floor or only in the current
// one. On a hit LineMark gets its search mark and the cursor is dropped, so the caller has to set
// the area again through that mark. On a miss LineMark and the cursor stay as they were.
bool TTakeJoistData::SearchForJoistArea(int X, int Y, int CurrFloor, int& LineMark, const TTakeoffData& PTOD,
                                        bool SearchCurrentPrtOnly)
{
    auto test = [&](const TJoistData& a) {
        QList<QPoint> polygon;
        polygon.reserve(a.StartJoistBoundaryRecord.size() * 2 + 1);
        auto add = [&](const QPoint& actual) {
            const QPoint p = PTOD.ConverttoScreen(actual, true) + QPoint(JoistXOffSet, JoistYOffSet);
            // Neighbouring boundaries usually share a corner, which would come in twice. The test
            // drops a point that equals the one before it, after conversion to the screen.
            if (polygon.isEmpty() || polygon.last() != p)
                polygon.append(p);
        };
        for (const TJoistBoundaryRecord& b : a.StartJoistBoundaryRecord) {
            add(b.StartExtent);
            add(b.EndExtent);
        }
        // Closes the outline when its last point is not the first one again. The reserve above
        // allows for this extra point.
        if (!polygon.isEmpty() && polygon.first() != polygon.last())
            polygon.append(polygon.first());
        return TakeoffUtilities::PointInPolygon(polygon, QPoint(X, Y));
    };
    if (SearchCurrentPrtOnly) {
        if (!JoistData || !test(*JoistData))
            return false;
        LineMark = JoistData->SearchMark;
        clearCursor();
        return true;
    }
    if (const TJoistAreaList* list = GetJoistAreaList(CurrFloor))
        for (const TJoistData& a : *list)
            if (test(a)) {
                LineMark = a.SearchMark;
                clearCursor();
                return true;
            }
    return false;
}

// Copies the areas of one floor to another under new search marks and new member marks.
// CopySearchMarkList gets an "old new" line for each area; pairs that the caller has put there
// before, for walls or beams say, are used as well when the supports are translated. Nothing
// happens when both floors are the same.
void TTakeJoistData::CopyFloorJoistData(MaterialCodeTypeSet mct, int CurrFloor, int FromFloor, qint32& LastMark,
                                        QStringList& CopySearchMarkList, const TTakeoffData& PTOD,
                                        const TTakeoffSystemdata& TakeoffSystemdata, const QString& FPath,
                                        const QString& FName, const QString& SystemPath)
{
    if (!validFloor(CurrFloor) || !validFloor(FromFloor) || CurrFloor == FromFloor)
        return;
    SetoutPoints[CurrFloor] = SetoutPoints.at(FromFloor);
    // The areas copied are those there before the copy; the new ones are
    // appended to another floor, so the source list stays as it is.
    TJoistAreaList& source = StartJoistData[FromFloor];
    QList<TJoistData*> copies;
    for (const TJoistData& S : source) {
        TJoistData& T = *AddJoistData(CurrFloor, -1, LastMark, nullptr, nullptr);
        CopySearchMarkList.append(QString::number(S.SearchMark) + u' ' + QString::number(T.SearchMark));
        T.Spacing = S.Spacing;
        T.JoistAngle = S.JoistAngle;
        T.SelectedSetoutPoint = S.SelectedSetoutPoint;
        T.MemberPitch_ = S.MemberPitch_;
        T.ModelMark = S.ModelMark;
        // SetMark is asked for a mark while the new area, still without one, is already on the
        // floor. Marks of areas copied earlier in this loop are set by then.
        T.Mark = PTOD.SetMark(3, CurrFloor, TakeoffSystemdata, FPath, FName, false);
        // The copy has a mark of its own, so the design data of the original is stored again under
        // the new mark. Without this the copied area would have no design. An area without a mark,
        // or one that has not been designed, has nothing to copy.
        if (!S.Mark.isEmpty()) {
            TDesignData design;
            if (design.CheckMarkExists(FPath, FName, S.Mark, false) &&
                design.LoadMark(mct, FPath, FName, SystemPath, S.Mark)) {
                design.PutMark(T.Mark);
                design.SaveMark(FPath, FName, SystemPath);
            }
        }
        T.Description = S.Description;
        T.Notes = S.Notes;
        T.Material = S.Material;
        T.Depth = S.Depth;
        T.Width = S.Width;
        T.Grade = S.Grade;
        T.GlueLamFinishGrade = S.GlueLamFinishGrade;
        T.NumberOf = S.NumberOf;
        T.LOSPTreaded = S.LOSPTreaded;
        T.MemberOK = S.MemberOK;
        T.TreatmentClass = S.TreatmentClass;
        T.StructuralCategory = S.StructuralCategory;
        T.JoistSetoutfromElementMark = S.JoistSetoutfromElementMark;
        T.SetJoistFromSetoutPoint = S.SetJoistFromSetoutPoint;
        T.FirstJoistAtJoistSpacing = S.FirstJoistAtJoistSpacing;
        T.FirstJoistOffSetDistance = S.FirstJoistOffSetDistance;
        T.FirstJoistAlignment = S.FirstJoistAlignment;
        T.JoistSetoutPoint = S.JoistSetoutPoint;
        T.WebStiffenerStr = S.WebStiffenerStr;
        T.CantReinforcementStr = S.CantReinforcementStr;
        T.MidSpanBlockingString = S.MidSpanBlockingString;
        T.BlockingLength = S.BlockingLength;
        T.SpecificBlockingMaterialsLengths = S.SpecificBlockingMaterialsLengths;
        T.NewBlockingLengthOther = S.NewBlockingLengthOther;
        T.NewNumStandardBlockingLengthsOther = S.NewNumStandardBlockingLengthsOther;
        T.NumCutToLengthBlockingLengths_ = S.NumCutToLengthBlockingLengths_;
        T.CutToLengthBlockingMaterial_ = S.CutToLengthBlockingMaterial_;
        T.CutToLengthBlockingGrade = S.CutToLengthBlockingGrade;
        T.CutToLengthBlockingDepth = S.CutToLengthBlockingDepth;
        T.CutToLengthBlockingWidth = S.CutToLengthBlockingWidth;
        T.SizeLabelActualPoint = S.SizeLabelActualPoint;
        T.SizeLabelScrenPoint = S.SizeLabelScrenPoint;
        T.SizeLabelTWidth = S.SizeLabelTWidth;
        T.SizeLabelTHeight = S.SizeLabelTHeight;
        T.SizeSpecifiedByOthers = S.SizeSpecifiedByOthers;
        T.ShowSetoutLabel = S.ShowSetoutLabel;
        T.SetoutLabelPoint = S.SetoutLabelPoint;
        T.ReNumberOverRide_for_Mirroring = S.ReNumberOverRide_for_Mirroring;
        T.OverRideOrderLengths = S.OverRideOrderLengths;
        T.StartAdditionalJoistInfo = S.StartAdditionalJoistInfo;
        // The copied layout flags are not taken over: the joists themselves are not copied, so the
        // new area has to be laid out afresh.
        T.CalculateLayout_ = true;
        T.CalculateScreenPoints_ = true;
        // The loop variable is a copy on purpose, so clearing the worked-out values does not touch
        // the source. Span text, distance and joist count belong to the old layout.
        for (TJoistBoundaryRecord b : S.StartJoistBoundaryRecord) {
            b.GlueLamFinishGrade.clear();
            b.DesignSpanStr.clear();
            b.DistAlongBoundary_ = 0;
            b.JoistCnt_ = 0;
            T.StartJoistBoundaryRecord.append(std::move(b));
        }
        for (const TInternalSupportRecord& s : S.StartInternalSupportRecord)
            T.StartInternalSupportRecord.append(TInternalSupportRecord{s.SearchMark, s.ApplyBlocking_, false, false});
        // The pointers are kept until the second pass, while more areas are added to the same
        // list.
        copies.append(&T);
    }
    // Marks are translated once the whole list is known, so a support
    // copied after an area (another area, say) is found as well.
    for (TJoistData* T : copies) {
        // A boundary whose line was not copied gets -1, so it does not point to a line of the old
        // floor. With the pairs "12 30" and "14 31", marks 12, 14 and 20 become 30, 31 and -1.
        for (TJoistBoundaryRecord& b : T->StartJoistBoundaryRecord)
            b.SearchMark = translateMark(CopySearchMarkList, b.SearchMark, -1);
        for (TInternalSupportRecord& s : T->StartInternalSupportRecord)
            s.SearchMark = translateMark(CopySearchMarkList, s.SearchMark, -1);
        // A negative mark already means no setout element and is not looked up.
        if (T->JoistSetoutfromElementMark >= 0)
            T->JoistSetoutfromElementMark = translateMark(CopySearchMarkList, T->JoistSetoutfromElementMark, -1);
        T->MidSpanBlockingString = translateBlockingRows(T->MidSpanBlockingString, CopySearchMarkList, true);
    }
    clearCursor();
}

// Mirrors the setout points, labels and boundaries of a floor about a line. Search marks stay,
// since the plan lines keep theirs. The joists are not mirrored but laid out again, which is why
// the flags are set first.
void TTakeJoistData::MirrorJoistsImage(int CurrFloor, int MirrorLine, bool AboutXXAxis)
{
    if (!validFloor(CurrFloor))
        return;
    auto mirror = [&](QPoint& p) {
        // The mirrored point is worked out into a second variable, so the call does not read and
        // write the same point.
        QPoint result;
        TakeoffUtilities::MirrorCurrentPoint(p, MirrorLine, AboutXXAxis, result);
        p = result;
    };
    TSetoutPointRecord& setout = SetoutPoints[CurrFloor];
    for (int i = 1; i <= 5; ++i)
        if (setout.PointSet[i])
            mirror(setout.Points[i]);
    for (TJoistData& a : StartJoistData[CurrFloor]) {
        a.CalculateLayout_ = true;
        a.CalculateScreenPoints_ = true;
        if (a.SizeLabelActualPoint.x() != 0 && a.SizeLabelActualPoint.y() != 0)
            mirror(a.SizeLabelActualPoint);
        mirror(a.SetoutLabelPoint);
        a.StartPreMirroredJoists.clear();
        const long angle = std::lround(a.JoistAngle);
        // Tells whether the mirror turns round the order in which the joists are numbered: about
        // the XX axis that is so for joists at 0 or 180 degrees, otherwise for those at 90 or 270.
        // The angle is rounded first, so 89.7 counts as 90.
        const bool reverses = AboutXXAxis ? (angle == 0 || angle == 180) : (angle == 90 || angle == 270);
        // Order lengths are kept by joist number, so a reversed order would give them to the wrong
        // joists. The old joists are therefore stored from last to first, without those numbered
        // 0. This is left out when there are no order lengths to carry over.
        if (reverses && !a.OverRideOrderLengths.isEmpty() && !a.StartJoistPointData.isEmpty())
            for (auto it = a.StartJoistPointData.crbegin(); it != a.StartJoistPointData.crend(); ++it)
                if (it->JoistNumber != 0)
                    a.StartPreMirroredJoists.append(*it);
        for (TJoistBoundaryRecord& b : a.StartJoistBoundaryRecord) {
            mirror(b.StartExtent);
            mirror(b.EndExtent);
        }
    }
}

// Turns the areas of a floor about a point. Boundaries and the size label are turned in place, and
// the layout is asked for again.
void TTakeJoistData::RotateImage(int CurrFloor, int RotateAngle, const QPoint& RotateByPoint)
{
    if (!validFloor(CurrFloor))
        return;
    for (TJoistData& a : StartJoistData[CurrFloor]) {
        a.CalculateLayout_ = true;
        a.CalculateScreenPoints_ = true;
        // A joist has no direction, so its angle is brought back below 180: 90 turned by 90 gives
        // 180 and then 0, and 135 turned by 270 gives 405, then 45. From an angle of 0 to under
        // 180 and a turn of 0 to 360 the result stays in that range.
        a.JoistAngle += RotateAngle;
        if (a.JoistAngle >= 360)
            a.JoistAngle -= 360;
        if (a.JoistAngle >= 180)
            a.JoistAngle -= 180;
        if (a.SizeLabelActualPoint.x() != 0 || a.SizeLabelActualPoint.y() != 0)
            KelvraCompMath::RotatePoint(a.SizeLabelActualPoint, RotateByPoint, RotateAngle);
        for (TJoistBoundaryRecord& b : a.StartJoistBoundaryRecord) {
            KelvraCompMath::RotatePoint(b.StartExtent, RotateByPoint, RotateAngle);
            KelvraCompMath::RotatePoint(b.EndExtent, RotateByPoint, RotateAngle);
        }
    }
}

// Moves an area to an earlier place in the creation order and makes room by raising the marks from
// there on. With current 9 and new 5: 3 stays, 9 becomes 5, 5 becomes 6, 7 becomes 8 and 12
// becomes 13. The pairs go to NewMarks, unchanged marks included.
void TTakeJoistData::ChangeJoistCreationNumber(int CurrentLineMark, int NewLineMark, int CurrentFloor,
                                               QStringList& NewMarks)
{
    if (!validFloor(CurrentFloor))
        return;
    for (TJoistData& a : StartJoistData[CurrentFloor]) {
        const int m = a.SearchMark;
        if (m < NewLineMark)
            a.SearchMark = m;
        else if (m == CurrentLineMark)
            a.SearchMark = NewLineMark;
        else
            a.SearchMark = m + 1;
        // This method changes only the marks of the areas themselves.
        // CheckJoistBoundariesforNewSearchNumber has to be run with these pairs for the references
        // to follow.
        NewMarks.append(QString::number(m) + u' ' + QString::number(a.SearchMark));
    }
}

// Second half of a renumbering: takes each reference to a plan line through the "old new" pairs,
// in joists, boundaries, internal supports, setout elements and blocking rows. A mark without a
// pair stays. It must run once per set of pairs, since a second run would translate the new marks
// again.
void TTakeJoistData::CheckJoistBoundariesforNewSearchNumber(int CurrentFloor, const QStringList& NewMarkList)
{
    if (!validFloor(CurrentFloor))
        return;
    for (TJoistData& a : StartJoistData[CurrentFloor]) {
        for (TJoistPointData& p : a.StartJoistPointData) {
            p.StartBearMark = translateMark(NewMarkList, p.StartBearMark, p.StartBearMark);
            p.EndBearMark = translateMark(NewMarkList, p.EndBearMark, p.EndBearMark);
        }
        for (TJoistBoundaryRecord& b : a.StartJoistBoundaryRecord)
            b.SearchMark = translateMark(NewMarkList, b.SearchMark, b.SearchMark);
        for (TInternalSupportRecord& s : a.StartInternalSupportRecord)
            s.SearchMark = translateMark(NewMarkList, s.SearchMark, s.SearchMark);
        if (a.JoistSetoutfromElementMark >= 0)
            a.JoistSetoutfromElementMark =
                translateMark(NewMarkList, a.JoistSetoutfromElementMark, a.JoistSetoutfromElementMark);
        a.MidSpanBlockingString = translateBlockingRows(a.MidSpanBlockingString, NewMarkList, false);
    }
}

// Adds up the stored JoistArea of each area on the floor. The values are as recent as the last
// layout, as nothing is worked out here.
double TTakeJoistData::GetFloorJoistArea(int CurrFloor) const
{
    clearCursor();
    double total = 0.0;
    if (const TJoistAreaList* list = GetJoistAreaList(CurrFloor))
        for (const TJoistData& a : *list)
            total += a.JoistArea;
    return total;
}

// Mid-span blocking rows and joist picking.

void TTakeJoistData::PutMidSpanBlockingString_(const QString& S)
{
    // Adds a row to the current area with a comma after it, not between rows. The readers and
    // DeleteMidSpanBlockingString count on rows being in this form.
    if (JoistData)
        JoistData->MidSpanBlockingString += S + u',';
}

void TTakeJoistData::DeleteMidSpanBlockingString(int BlockingNumber)
{
    if (!JoistData)
        return;
    // Rows are counted from 1. Deleting 2 from "a,b,c," copies row 1, leaves out 2 and copies from
    // 3 on, which gives "a,c,". A number of 0 or less deletes nothing, and so does one past the
    // end.
    const QString rows = JoistData->MidSpanBlockingString;
    QString out;
    // the rows before it end at the first empty one as well, so no empty
    // row is made up past the end
    for (int n = 1; n < BlockingNumber; ++n) {
        const QString row = KelvraCompString::ExtractCommaWord(rows, n);
        if (row.isEmpty()) {
            JoistData->MidSpanBlockingString = out;
            return;
        }
        out += row + u',';
    }
    // a row past the end reads as empty, so this ends
    for (int n = std::max(BlockingNumber, 0) + 1;; ++n) {
        const QString row = KelvraCompString::ExtractCommaWord(rows, n);
        if (row.isEmpty())
            break;
        out += row + u',';
    }
    JoistData->MidSpanBlockingString = out;
}

// Finds the numbered joist nearest to a screen point in the area with this mark, and leaves that
// area current. It returns the joist number, or -1. Additional joists cannot be picked, since a
// blocking row refers to joists by number.
int TTakeJoistData::FindClosestJoist(int X, int Y, int SearchLineMark, int CurrentFloor, QPoint& StartP,
                                     QPoint& EndP, double& Dist)
{
    if (!SetJoistData(SearchLineMark, CurrentFloor))
        return -1;
    int found = -1;
    // The search starts from a large distance of its own, so what the caller had in Dist is lost.
    // StartP and EndP change only on a hit, and of two equally near joists the first stays.
    Dist = 99999.0;
    for (const TJoistPointData& p : JoistData->StartJoistPointData) {
        if (p.AdditionalJoist)
            continue;
        double d = 0.0;
        if (TakeoffUtilities::SearchCurrLine(X, Y, p.StartScreenPoint, p.EndScreenPoint, d, 10) && d < Dist) {
            Dist = d;
            StartP = p.StartScreenPoint;
            EndP = p.EndScreenPoint;
            found = p.JoistNumber;
        }
    }
    return found;
}

// Span texts.

QList<int> TTakeJoistData::ApplyEndBlockingWidths(QList<int> Spans, int LeftWidth, int RightWidth)
{
    // Shortens a span by a blocking width but keeps its sign, since a negative value marks a
    // different kind of length: 300 less 45 is 255 and -300 becomes -255. The sum is done in 64
    // bits and then held to the range of int.
    auto less = [](int s, int w) {
        const qint64 shorter = s < 0 ? -(-qint64(s) - w) : qint64(s) - w;
        return static_cast<int>(std::clamp<qint64>(shorter, INT_MIN, INT_MAX));
    };
    if (Spans.isEmpty())
        return Spans;
    // With a single span the first and the last are the same entry, so both widths come off it:
    // 1000 with 45 at each end gives 910.
    if (LeftWidth != 0)
        Spans.first() = less(Spans.first(), LeftWidth);
    if (RightWidth != 0)
        Spans.last() = less(Spans.last(), RightWidth);
    return Spans;
}

QList<int> TTakeJoistData::MergeShortSpans(QList<int> s, int MemberDepth)
{
    if (s.size() <= 1)
        return s;
    // A span counts as short up to twice the member depth, so at depth 200 the limit is 400.
    // Negative and zero entries are never merged from here.
    const qint64 limit = 2 * qint64(MemberDepth);
    // 0-based here; a neighbour past either end counts as 0
    auto at = [&s](qsizetype i) -> qint64 { return i >= 0 && i < s.size() ? s.at(i) : 0; };
    // Adds the entry after `first` to it and removes that entry. The total length does not change,
    // except when the sum has to be held to the range of int.
    auto merge = [&s](qsizetype first) {
        const qint64 sum = qint64(s.at(first)) + s.at(first + 1);
        s[first] = static_cast<int>(std::clamp<qint64>(sum, INT_MIN, INT_MAX));
        s.removeAt(first + 1);
    };
    qsizetype i = 0;
    while (i < s.size()) {
        const qint64 v = s.at(i);
        if (v > 0 && v <= limit && s.size() > 1) {
            const qint64 prev = at(i - 1), next = at(i + 1);
            // A short first span joins the next one when that is more than twice as long: at depth
            // 200, "300 4000" becomes "4300", while "300 500" stays because 600 is not below 500.
            if (i == 0 && 2 * v < next) {
                merge(i);
                // No step forward after a merge: the index now holds either the merged span or the
                // one after it, and that has not been looked at yet. Each merge removes an entry,
                // so the loop still ends.
                continue;
            }
            if (i == s.size() - 1 && 2 * v < prev) {
                merge(i - 1);
                continue;
            }
            // Between two spans the longer neighbour takes the short one, and on a tie the next
            // does. "4000 300 3000" gives "4300 3000" and "3000 300 4000" gives "3000 4300".
            if (i > 0 && next < prev && 2 * v < prev) {
                merge(i - 1);
                continue;
            }
            if (i + 1 < s.size() && 2 * v < next) {
                merge(i);
                continue;
            }
        }
        ++i;
    }
    return s;
}

void TTakeJoistData::CollateJoistSpans(const QList<JoistSpanEntry>& Entries, QStringList& List, QStringList& ListNum,
                                       QStringList* LeftBearList, QStringList* RightBearList,
                                       QStringList* SpanCoordinates)
{
    // Only these two lists are cleared. The bearing and coordinate lists are filled in step with
    // List and addressed by the same index, so the caller has to pass them in empty.
    List.clear();
    ListNum.clear();
    auto addWord = [](QStringList& lines, qsizetype l, int mark) {
        if (l >= lines.size())
            return;
        const QString m = QString::number(mark);
        // Compares whole words, so mark 1 is not taken as present because 12 is there.
        if (!lines.at(l).split(u' ', Qt::SkipEmptyParts).contains(m))
            lines[l] += u' ' + m;
    };
    for (const JoistSpanEntry& e : Entries) {
        // Joists with the same span text share one row, which keeps the number and the coordinates
        // of the first of them. Joists 1 and 3, both "3600 2400" on left supports 5 and 8, give
        // one row with number 1 and left supports "5 8".
        const qsizetype l = List.indexOf(e.Spans);
        if (l < 0) {
            List.append(e.Spans);
            ListNum.append(QString::number(e.JoistCount));
            // The right supports and the coordinates are only filled when the left list is given
            // too.
            if (LeftBearList) {
                LeftBearList->append(QString::number(e.LeftBearMark));
                if (RightBearList)
                    RightBearList->append(QString::number(e.RightBearMark));
                if (SpanCoordinates)
                    SpanCoordinates->append(e.Coordinates);
            }
        } else if (LeftBearList) {
            addWord(*LeftBearList, l, e.LeftBearMark);
            if (RightBearList)
                addWord(*RightBearList, l, e.RightBearMark);
        }
    }
}

// Boundaries and supports of an area.

void TTakeJoistData::GetJoistBoundaries(QStringList& List)
{
    List.clear();
    if (!JoistData || JoistData->StartJoistBoundaryRecord.isEmpty())
        return;
    // Gives the outline as the start of the first boundary and then the end of each, so four
    // boundaries give five points. It is a true outline only when each boundary starts where the
    // one before it ended.
    List.append(TakeoffUtilities::PointToString(JoistData->StartJoistBoundaryRecord.first().StartExtent));
    for (const TJoistBoundaryRecord& b : JoistData->StartJoistBoundaryRecord)
        List.append(TakeoffUtilities::PointToString(b.EndExtent));
}

void TTakeJoistData::GetJoistBearingList(QStringList& List)
{
    GetJoistBoundaryElements(List);
    // A second list is needed, because both helpers clear the list they are given.
    QStringList internal;
    GetJoistInternalElements(internal);
    List.append(internal);
}

void TTakeJoistData::GetJoistBoundaryElements(QStringList& List)
{
    List.clear();
    if (JoistData)
        for (const TJoistBoundaryRecord& b : JoistData->StartJoistBoundaryRecord)
            List.append(QString::number(b.SearchMark));
}

void TTakeJoistData::GetJoistInternalElements(QStringList& List)
{
    List.clear();
    if (JoistData)
        for (const TInternalSupportRecord& s : JoistData->StartInternalSupportRecord)
            List.append(QString::number(s.SearchMark));
}

// Walks the boundary cursor to the first boundary on this line, ignored ones included. On true the
// cursor stays there, and GetElementParallel counts on that when it reads boundary() next. On
// false the cursor is at -1.
bool TTakeJoistData::IsLinePartOfBoundary(int SearchLineMark)
{
    for (bool on = SetJoistBoundaryToStart(); on; on = SetNextJoistBoundary())
        if (boundary()->SearchMark == SearchLineMark)
            return true;
    return false;
}

bool TTakeJoistData::GetElementParallel(int SearchLineMark)
{
    return IsLinePartOfBoundary(SearchLineMark) && boundary()->ElementParallel;
}

// Gives the size of the box round the current area in X and Y and its lower corner in MinX and
// MinY. Corners at 1000,500 and 4600,2900 give 3600 by 2400 from 1000,500. Without any boundary
// the starting values remain, which shows as a negative size, -19999998.
void TTakeJoistData::GetJoistExtents(int& X, int& Y, int& MinX, int& MinY)
{
    MinX = MinY = 9999999;
    int maxX = -9999999, maxY = -9999999;
    if (JoistData)
        for (const TJoistBoundaryRecord& b : JoistData->StartJoistBoundaryRecord)
            for (const QPoint& p : {b.StartExtent, b.EndExtent}) {
                MinX = std::min(MinX, p.x());
                MinY = std::min(MinY, p.y());
                maxX = std::max(maxX, p.x());
                maxY = std::max(maxY, p.y());
            }
    X = maxX - MinX;
    Y = maxY - MinY;
}

// Lists the marks of all areas that have a boundary on this line, joined by commas. The break
// names an area once even when several of its boundaries lie on the line.
QString TTakeJoistData::ElementPartOfJoistBoundary(int LineMark, int CurrFloor)
{
    QStringList marks;
    clearCursor();
    if (const TJoistAreaList* list = GetJoistAreaList(CurrFloor))
        for (const TJoistData& a : *list)
            for (const TJoistBoundaryRecord& b : a.StartJoistBoundaryRecord)
                if (b.SearchMark == LineMark) {
                    marks.append(a.Mark);
                    break;
                }
    return marks.join(u',');
}

// Joist spans and mid-span blocking rows on the plan.

namespace {

// Reads a span text such as "3600 2400" into numbers; spanText is its reverse. Several spaces in a
// row do not give empty entries.
QList<int> spanValues(const QString& text)
{
    QList<int> out;
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    out.reserve(words.size());
    for (const QString& w : words)
        out.append(KelvraCompString::Str_to_Int(w));
    return out;
}

QString spanText(const QList<int>& spans)
{
    QStringList words;
    words.reserve(spans.size());
    for (int s : spans)
        words.append(QString::number(s));
    return words.join(u' ');
}

QString pointsText(const QPoint& a, const QPoint& b)
{
    return TakeoffUtilities::PointToString(a) + u' ' + TakeoffUtilities::PointToString(b);
}

// The spans of a member with none of the end conditions applied.
QString bareSpans(const TTakeoffData& PTOD, MaterialCodeTypeSet mct, TJoistPointData& R, int CurrFloor, int CurrMark,
                  const QString& SystemPath)
{
    // These two are only here because the call needs somewhere to write them. The supporting marks
    // are different: they go straight into the joist R.
    bool flip = false;
    int minBearing = 0;
    return PTOD.DetermineMemberSpan(mct, R.StartActualPoint, R.EndActualPoint, true, false, false, false, false,
                                    false, false, false, false, false, true, false, false, true, false, false,
                                    R.StartBearMark, R.EndBearMark, 0, 0, 0, 0, 0, CurrFloor, CurrMark, 0, SystemPath,
                                    nullptr, nullptr, nullptr, 0.0, flip, false, minBearing,
                                    R.SupportingMemberSearchMarks, 0, 0);
}

} // namespace

namespace {

// What a SpanScope remembers: the spans of a joist by the values they come
// from, a size's depth and width by its timber and size texts.
struct SizeKey {
    // The texts are compared as they are, not as sizes, so "90" and "90.0" would be worked out
    // apart. That costs time but does not give a wrong answer.
    int mct = 0;
    QString SystemPath, Material, Grade, Depth, Width;
    friend bool operator==(const SizeKey&, const SizeKey&) = default;
    friend size_t qHash(const SizeKey& k, size_t seed = 0)
    {
        return qHashMulti(seed, k.mct, k.SystemPath, k.Material, k.Grade, k.Depth, k.Width);
    }
};

// Every value the spans of a joist are worked from, beside the plan.
struct SpanKey {
    // The job is known by its address only, and its walls and beams are not part of the key. An
    // answer is therefore good only while the plan does not change, so no SpanScope may be open
    // across an edit of the plan.
    const TTakeoffData* job = nullptr;
    // qHash(SystemPath), worked once for all the joists of a call
    size_t pathHash = 0;
    // The number of entries must match the list built in joistSpans. A new argument of
    // DetermineMemberSpan that can change the answer has to be added there, or joists that differ
    // in it would share one result.
    std::array<int, 23> values{};
    double pitch = 0.0;
    // compared last: the keys of a search differ in their values
    QString SystemPath;
    friend bool operator==(const SpanKey&, const SpanKey&) = default;
    friend size_t qHash(const SpanKey& k, size_t seed = 0)
    {
        // The path goes in through pathHash, which saves hashing the same long text for each
        // joist. Equality still compares the path itself, so two paths with one hash are kept
        // apart.
        seed = qHashMulti(seed, k.job, k.pathHash, k.pitch);
        return qHashRange(k.values.begin(), k.values.end(), seed);
    }
};

// Results kept while a SpanScope is open. They save asking for the same spans, timber sizes and
// setout sides again and again, and go when the scope ends.
struct RememberedSpans {
    // One remembered call of DetermineMemberSpan with all that it gives back: the text and also
    // the flip, minimum bearing and supports. A repeated joist must get all of them, not just the
    // text.
    struct Spans {
        QString text;
        bool flip = false;
        int minBearing = 0;
        QString supports;
        // the joist's span text once its end blocking is taken off and its
        // short spans merged, with the blocking widths of its ends
        bool merged = false;
        int leftBlocking = 0;
        int rightBlocking = 0;
        QString result;
        qint64 total = 0;
    };
    QHash<SpanKey, Spans> spans;
    QHash<SizeKey, std::pair<int, int>> dimensions;
    // whether the setout joist has a joist to either side, by the setout
    // line and every joist's ends (DetermineJoistSetoutString)
    QHash<QList<int>, std::pair<bool, bool>> setoutSides;
};
// One store per thread, so no lock is needed, and a scope has to end on the thread on which it
// began. Null means that nothing is remembered, and the code then works out each answer.
thread_local RememberedSpans* rememberedSpans = nullptr;

// Stands for "not written" in the supports a span text gives back.
const QString NoSupports = QString(QChar(0xFFFF));

} // namespace

TTakeJoistData::SpanScope::SpanScope()
{
    // Only the outermost scope makes the store and owns it. An inner one finds it there and uses
    // it, so results are shared by all calls under the outer scope and are not thrown away when
    // the inner one ends.
    if (!rememberedSpans) {
        rememberedSpans = new RememberedSpans;
        m_owner = true;
    }
}

TTakeJoistData::SpanScope::~SpanScope()
{
    if (m_owner) {
        delete rememberedSpans;
        rememberedSpans = nullptr;
    }
}

// Gives the span text of the joist with the greatest total length in the current area, or of just
// one joist if that is passed in. The lists, when given, get the distinct span texts of all joists
// looked at. Without a current area it returns an empty text and does not touch the lists.
QString TTakeJoistData::GetJoistSpans(MaterialCodeTypeSet mct, const TTakeoffData& PTOD, QStringList* List,
                                      QStringList* ListNum, QStringList* LeftBearList, QStringList* RightBearList,
                                      QStringList* SpanCoordinates, int CurrFloor, const QString& SystemPath,
                                      const QString& DataBaseSystemPath, bool AddBearing, double Pitch,
                                      bool IgnoreRemovedJoists, bool ModifyLengthByPitch, bool DesignSpansOnly,
                                      PJoistPointData CheckJoistPointData)
{
    Q_UNUSED(DataBaseSystemPath);
    if (!JoistData)
        return {};
    QList<TJoistPointData*> joists;
    if (CheckJoistPointData) {
        // With a single joist the count in joistSpans starts with it, so the number it gets in
        // ListNum is 1, whatever its place in the area.
        joists << CheckJoistPointData;
    } else {
        joists.reserve(JoistData->StartJoistPointData.size());
        for (TJoistPointData& J : JoistData->StartJoistPointData)
            joists << &J;
    }
    return joistSpans(mct, PTOD, List, ListNum, LeftBearList, RightBearList, SpanCoordinates, CurrFloor, SystemPath,
                      AddBearing, Pitch, IgnoreRemovedJoists, ModifyLengthByPitch, DesignSpansOnly, joists, nullptr);
}

// Gives one text for each joist passed in, in the same order, so the result can be read by the
// index of Joists. An entry is empty where a joist has no spans, and without a current area all
// are.
QStringList TTakeJoistData::GetEachJoistSpans(MaterialCodeTypeSet mct, const TTakeoffData& PTOD,
                                              const QList<TJoistPointData*>& Joists, int CurrFloor,
                                              const QString& SystemPath, bool AddBearing, double Pitch,
                                              bool IgnoreRemovedJoists, bool ModifyLengthByPitch,
                                              bool DesignSpansOnly)
{
    QStringList each;
    if (!JoistData)
        return QStringList(Joists.size(), QString());
    joistSpans(mct, PTOD, nullptr, nullptr, nullptr, nullptr, nullptr, CurrFloor, SystemPath, AddBearing, Pitch,
               IgnoreRemovedJoists, ModifyLengthByPitch, DesignSpansOnly, Joists, &each);
    return each;
}

// Common work of GetJoistSpans and GetEachJoistSpans: finds the spans of each joist between its
// supports, takes off the end blocking, merges short spans and notes the longest. It needs a
// current area. It also moves that area's boundary cursor and may write the supporting marks of
// the joists, so it is more than a question.
QString TTakeJoistData::joistSpans(MaterialCodeTypeSet mct, const TTakeoffData& PTOD, QStringList* List,
                                   QStringList* ListNum, QStringList* LeftBearList, QStringList* RightBearList,
                                   QStringList* SpanCoordinates, int CurrFloor, const QString& SystemPath,
                                   bool AddBearing, double Pitch, bool IgnoreRemovedJoists, bool ModifyLengthByPitch,
                                   bool DesignSpansOnly, const QList<TJoistPointData*>& Joists, QStringList* Each)
{
    TJoistData& area = *JoistData;
    // a product of the timber database gives its own size, any other
    // material the area's depth and width
    int depth = 0, width = 0;
    const SizeKey sizeKey =
        rememberedSpans ? SizeKey{int(mct), SystemPath, area.Material, area.Grade, area.Depth, area.Width} : SizeKey{};
    // Without a scope `known` is a blank iterator that may not be compared with the end of a map,
    // so rememberedSpans is tested first.
    if (const auto known = rememberedSpans ? rememberedSpans->dimensions.constFind(sizeKey)
                                           : QHash<SizeKey, std::pair<int, int>>::const_iterator();
        rememberedSpans && known != rememberedSpans->dimensions.cend()) {
        depth = known->first;
        width = known->second;
    } else {
        KelvraCompTimber::GetTimberDimensions(mct, SystemPath, area.Material, area.Grade, area.Depth, area.Width,
                                              depth, width);
        if (rememberedSpans)
            rememberedSpans->dimensions.insert(sizeKey, {depth, width});
    }
    struct End {
        bool AddOH = false;
        bool ToOutsideFace = false;
        int Bearing = 0;
        int Overhang = 0;
        int SpecificBearing = 0;
        int BlockingWidth = 0;
    };
    // the blocking file is read once per material and call
    QHash<QString, int> blockingWidths;
    // Collects what the boundary at one joist end adds to the span. A mark without a boundary in
    // this area gives zeros and no overhang. It moves the boundary cursor as it looks.
    auto endAt = [&](int mark) {
        End e;
        if (!SetJoistBoundary(mark))
            return e;
        const TJoistBoundaryRecord& b = *boundary();
        e.AddOH = b.AddOH;
        e.ToOutsideFace = b.OHToOutSideFace_;
        e.Bearing = b.BearingDistance;
        e.Overhang = b.OHDistance;
        e.SpecificBearing = b.SpecificBearingLength;
        // Blocking takes up length only where the joist bears on the support, end blocking is
        // applied and a named product is chosen, because only then can a width be looked up by
        // name.
        if (b.BearingDistance != 0 && b.ApplyEndBlocking && b.NewBlockingMaterialSelection == 1) {
            auto it = blockingWidths.find(b.SpecificBlocingMaterial);
            if (it == blockingWidths.end())
                it = blockingWidths.insert(b.SpecificBlocingMaterial,
                                           KelvraComp_LumoraTimberSize::GetSpecificBlockingMaterialWidth(
                                               mct, SystemPath, b.SpecificBlocingMaterial));
            e.BlockingWidth = it.value();
        }
        return e;
    };
    auto removed = [&](int number) {
        for (const TAdditionalJoistInfo& x : area.StartAdditionalJoistInfo)
            if (x.JoistNumber == number)
                return x.Remove;
        return false;
    };

    const size_t pathHash = rememberedSpans ? qHash(SystemPath) : 0;
    QList<JoistSpanEntry> entries;
    QString best;
    qint64 bestTotal = 0;
    int n = 0;
    // a joist's own span text, empty where it has none
    auto visit = [&](TJoistPointData& J) -> QString {
        // Counted before the joist can be left out, so the number in the list is the joist's place
        // among those passed in and does not shift when one is removed.
        ++n;
        // An additional joist is measured only if it has a hanger of its own to draw.
        if (J.AdditionalJoist && !J.DrawAdditionalHanger)
            return {};
        if (IgnoreRemovedJoists && removed(J.JoistNumber))
            return {};
        const End left = endAt(J.StartBearMark);
        const End right = endAt(J.EndBearMark);
        bool flip = false;
        int minBearing = 0;
        // the supports are written only where the spans were found: "not
        // written" stands in them until then, so a remembered span gives back
        // the same
        QString supports = NoSupports;
        const auto work = [&]() {
            return PTOD.DetermineMemberSpan(
                mct, J.StartActualPoint, J.EndActualPoint, true, false, left.AddOH, right.AddOH, left.ToOutsideFace,
                right.ToOutsideFace, false, false, false, false, true, AddBearing, false, true, false,
                DesignSpansOnly, J.StartBearMark, J.EndBearMark, left.Bearing, right.Bearing, left.Overhang,
                right.Overhang, width / 2, CurrFloor, area.SearchMark, depth, SystemPath, nullptr, nullptr, nullptr,
                Pitch, flip, ModifyLengthByPitch, minBearing, supports, left.SpecificBearing, right.SpecificBearing);
        };
        QString text;
        RememberedSpans::Spans* known = nullptr;
        if (rememberedSpans) {
            // Everything passed to work() that can differ between joists has to be in here. The
            // last entry packs two flags into one number from 0 to 3: both set gives 2 + 1 = 3.
            const SpanKey key{&PTOD,
                              pathHash,
                              {int(mct), CurrFloor, area.SearchMark, J.StartActualPoint.x(), J.StartActualPoint.y(),
                               J.EndActualPoint.x(), J.EndActualPoint.y(), J.StartBearMark, J.EndBearMark,
                               left.AddOH, left.ToOutsideFace, left.Bearing, left.Overhang, left.SpecificBearing,
                               right.AddOH, right.ToOutsideFace, right.Bearing, right.Overhang,
                               right.SpecificBearing, width / 2, depth, AddBearing,
                               DesignSpansOnly * 2 + ModifyLengthByPitch},
                              Pitch,
                              SystemPath};
            auto found = rememberedSpans->spans.find(key);
            // Worked out and stored on the first meeting. From then on the stored values are read
            // back over the local ones, so a new and a remembered joist take the same path below.
            if (found == rememberedSpans->spans.end()) {
                text = work();
                RememberedSpans::Spans worked;
                worked.text = text;
                worked.flip = flip;
                worked.minBearing = minBearing;
                worked.supports = supports;
                found = rememberedSpans->spans.insert(key, worked);
            }
            known = &*found;
            text = known->text;
            flip = known->flip;
            minBearing = known->minBearing;
            supports = known->supports;
        } else {
            text = work();
        }
        // The marks are left as they are when the call wrote none; otherwise a joist without spans
        // would have them replaced by the placeholder.
        if (supports != NoSupports)
            J.SupportingMemberSearchMarks = supports;
        // the merged spans of a remembered joist are remembered with the
        // end blocking they were worked with (the depth is in the key)
        QString result;
        qint64 total = 0;
        // The blocking widths are not in the key, so they are compared here. When they differ, the
        // raw spans are still good and only the steps after them are done again.
        if (known && known->merged && known->leftBlocking == left.BlockingWidth
            && known->rightBlocking == right.BlockingWidth) {
            result = known->result;
            total = known->total;
        } else {
            QList<int> spans = ApplyEndBlockingWidths(spanValues(text), left.BlockingWidth, right.BlockingWidth);
            // Adds the lengths without their signs, so a negative entry counts with its size: 3600
            // and -450 give 4050. A total of 0 means that the joist has no spans.
            for (int s : spans)
                total += std::abs(qint64(s));
            if (total > 0)
                result = spanText(MergeShortSpans(spans, depth));
            if (known) {
                known->merged = true;
                known->leftBlocking = left.BlockingWidth;
                known->rightBlocking = right.BlockingWidth;
                known->result = result;
                known->total = total;
            }
        }
        if (total <= 0)
            return {};
        if (List) {
            JoistSpanEntry e{n, result, J.StartBearMark, J.EndBearMark,
                             pointsText(J.StartActualDisplayPoint, J.EndActualDisplayPoint)};
            // The spans of a flipped joist are told from its other end, so its supports and
            // coordinates are exchanged to match the text.
            if (flip) {
                std::swap(e.LeftBearMark, e.RightBearMark);
                e.Coordinates = pointsText(J.EndActualDisplayPoint, J.StartActualDisplayPoint);
            }
            entries.append(e);
        }
        // Strictly greater, so of joists with equal totals the first one gives the result.
        if (total > bestTotal) {
            bestTotal = total;
            best = result;
        }
        return result;
    };
    for (TJoistPointData* J : Joists) {
        const QString own = visit(*J);
        if (Each)
            Each->append(own);
    }
    if (List && ListNum)
        CollateJoistSpans(entries, *List, *ListNum, LeftBearList, RightBearList, SpanCoordinates);
    return best;
}

// Works out the line, or two lines, of one mid-span blocking row on the plan. A row is: joist
// number, span number, start line, end line and 1 for third points. It returns true only when the
// joist and both end lines were found.
bool TTakeJoistData::GetMidSpanBlockingStartAndEndPoints_(MaterialCodeTypeSet mct, int BlockingNumber, int CurrFloor,
                                                          const QString& SystemPath, const TTakeoffData& PTOD,
                                                          QPoint& StartP, QPoint& EndP, QPoint& StartP2,
                                                          QPoint& EndP2, bool& BlockingAtThirdPoints)
{
    if (!JoistData)
        return false;
    const QString row = KelvraCompString::ExtractCommaWord(JoistData->MidSpanBlockingString, BlockingNumber);
    if (row.isEmpty())
        return false;
    auto joist = [this](int number) -> TJoistPointData* {
        for (TJoistPointData& p : JoistData->StartJoistPointData)
            if (p.JoistNumber == number)
                return &p;
        return nullptr;
    };
    TJoistPointData* R = joist(wordInt(row, 1));
    if (!R)
        return false;
    BlockingAtThirdPoints = wordInt(row, 5) == 1;
    const QList<int> spans =
        spanValues(bareSpans(PTOD, mct, *R, CurrFloor, JoistData->SearchMark, SystemPath));
    const int spanNumber = wordInt(row, 2);
    qint64 offset = 0;
    // Adds the spans before the one with the blocking to get from the joist's start to that span.
    // With spans 3000 and 4200 and span 2, the offset is 3000 and the length 4200.
    for (int i = 1; i < spanNumber && i <= spans.size(); ++i)
        offset += spans.at(i - 1);
    // A span number that the joist no longer has gives length 0, which puts the row at the offset
    // reached and does not read past the list.
    const qint64 length = spanNumber >= 1 && spanNumber <= spans.size() ? spans.at(spanNumber - 1) : 0;
    const double A = KelvraCompMath::GetLineAngle(R->StartActualPoint, R->EndActualPoint, false);
    // A short step at right angles to the joist. It only gives the row its direction, so its
    // length of 100 does not matter once the ends are cut to their lines.
    const QPoint across(RealToInt::roundHalfEvenToInt(100 * KelvraCompMath::DCos(A - 90)),
                        RealToInt::roundHalfEvenToInt(100 * KelvraCompMath::DSin(A - 90)));
    auto rowAt = [&](qint64 o, QPoint& s, QPoint& e) {
        s = KelvraCompMath::StretchPoint(R->StartActualPoint, R->EndActualPoint, int(-o));
        e = s + across;
    };
    if (BlockingAtThirdPoints) {
        // Continuing the example, third points lie at 3000 + 1400 = 4400 and 5800, and the middle
        // at 3000 + 2100 = 5100. The division drops any remainder.
        offset += length / 3;
        rowAt(offset, StartP, EndP);
        offset += length / 3;
        rowAt(offset, StartP2, EndP2);
    } else {
        offset += length / 2;
        rowAt(offset, StartP, EndP);
    }
    // the line of a row end: a joist by number, or minus a plan line's mark
    auto lineOf = [&](int w, QPoint& a, QPoint& b) {
        // The sign tells the two kinds apart: 7 is joist number 7 and -12 is the plan line with
        // mark 12.
        if (w > 0) {
            const TJoistPointData* p = joist(w);
            if (!p)
                return false;
            a = p->StartActualPoint;
            b = p->EndActualPoint;
            return true;
        }
        return PTOD.GetLineMarkInternalActual(-w, CurrFloor, a, b);
    };
    QPoint s1, s2, e1, e2;
    if (!lineOf(wordInt(row, 3), s1, s2))
        return false;
    // The end line may be missing without an early return. The start is then still cut to its
    // line, and the false at the end tells the caller that the other end is not.
    const bool endFound = lineOf(wordInt(row, 4), e1, e2);
    auto clip = [&](QPoint& s, QPoint& e) {
        // Both cuts work on the row as it was at first, so the line is kept in a and b before s is
        // written over.
        const QPoint a = s, b = e;
        KelvraCompMath::FindLineIntersectPoint(a, b, s1, s2, s);
        if (endFound)
            KelvraCompMath::FindLineIntersectPoint(a, b, e1, e2, e);
    };
    clip(StartP, EndP);
    if (BlockingAtThirdPoints)
        clip(StartP2, EndP2);
    else {
        // A single row fills the second pair as well, so both pairs can be read whatever
        // BlockingAtThirdPoints says.
        StartP2 = StartP;
        EndP2 = EndP;
    }
    return endFound;
}

// Finds the blocking row nearest to a screen point in the area with this mark and returns its
// number, or -1.
int TTakeJoistData::FindClosestMidSpanBlocking(MaterialCodeTypeSet mct, int X, int Y, int SearchLineMark,
                                               int CurrentFloor, const QString& SystemPath,
                                               const TTakeoffData& PTOD, QPoint& StartP, QPoint& EndP, double& Dist)
{
    if (!SetJoistData(SearchLineMark, CurrentFloor))
        return -1;
    int found = -1;
    const QPoint shift(JoistXOffSet, JoistYOffSet);
    auto test = [&](const QPoint& a, const QPoint& b, int number) {
        const QPoint s = PTOD.ConverttoScreen(a, true) + shift;
        const QPoint e = PTOD.ConverttoScreen(b, true) + shift;
        double d = 0.0;
        // Dist is not set here first: a row has to be nearer than the value the caller passes in.
        // That lets a caller go on from an earlier search with the same Dist, and one that starts
        // afresh must pass a large value.
        if (TakeoffUtilities::SearchCurrLine(X, Y, s, e, d, 10) && d < Dist) {
            Dist = d;
            StartP = s;
            EndP = e;
            found = number;
        }
    };
    QPoint s, e, s2, e2;
    bool third = false;
    // Counts rows from 1 until one cannot be placed, which includes the number after the last row.
    for (int n = 1; GetMidSpanBlockingStartAndEndPoints_(mct, n, CurrentFloor, SystemPath, PTOD, s, e, s2, e2, third);
         ++n) {
        test(s, e, n);
        // the second row of an entry at third points can be picked as well
        if (third)
            test(s2, e2, n);
    }
    return found;
}

// Setout sentence.

TTakeJoistData::AdjacentJoists TTakeJoistData::FindClosestJoistLeftandRight(const TJoistData& area, const QPoint& A1,
                                                                            const QPoint& A2, const QPoint& B1,
                                                                            const QPoint& B2)
{
    // The value that stands for no distance. It has to be sorted out first, because as a negative
    // number it would otherwise pass for a joist far to one side.
    constexpr int NoDistance = -9999;
    AdjacentJoists r;
    for (const TJoistPointData& p : area.StartJoistPointData) {
        if (p.AdditionalJoist)
            continue;
        // measured from the face line to the joist
        const int a = TakeoffUtilities::FindPerpDistance(A1, A2, p.StartActualPoint, p.EndActualPoint);
        const int c = TakeoffUtilities::FindPerpDistance(B1, B2, p.StartActualPoint, p.EndActualPoint);
        if (a == NoDistance || c == NoDistance)
            continue;
        // A joist is on a side only if it is there as seen from both lines, so one between them,
        // or on either, counts for neither. Of distances -900, -450 and 450 to both lines, -450
        // becomes First and 450 becomes Second.
        if (a < 0 && c < 0) {
            if (!r.First || std::abs(a) < std::abs(r.FirstDistance)) {
                r.First = &p;
                r.FirstDistance = a;
            }
        } else if (a > 0 && c > 0) {
            if (!r.Second || std::abs(a) < std::abs(r.SecondDistance)) {
                r.Second = &p;
                r.SecondDistance = a;
            }
        }
    }
    // For any angle but 0 the sides are exchanged, so that First and Second keep the meaning the
    // setout sentence gives them. The signs turn as well, so a distance on the first side stays
    // negative and one on the second stays positive.
    if (area.JoistAngle != 0) {
        std::swap(r.First, r.Second);
        std::swap(r.FirstDistance, r.SecondDistance);
        r.FirstDistance = -r.FirstDistance;
        r.SecondDistance = -r.SecondDistance;
    }
    return r;
}

// Puts into words where the first joist of the current area is set out from. It needs a finished
// layout in which a joist is flagged as the setout joist, and otherwise returns a sentence that
// says so. Naming the support moves the wall and element cursors of the job.
QString TTakeJoistData::DetermineJoistSetoutString(TTakeoffData& PTOD, int CurrFloor)
{
    if (!JoistData)
        return {};
    const TJoistData& a = *JoistData;
    const bool floorPlan = PTOD.GetFloorPlan(CurrFloor);
    const QString W = TakeoffJoistDataClass::GetJoistStr(floorPlan, false);
    const bool anySetout = std::any_of(a.StartJoistPointData.cbegin(), a.StartJoistPointData.cend(),
                                       [](const TJoistPointData& p) { return p.SetoutJoist_; });
    if (!anySetout)
        return QStringLiteral("An error was found when determining the setout point of the ") + W +
               QStringLiteral("s.");
    // A second point 100 along the joist angle, which with the setout point makes the line the
    // sides are measured from.
    const QPoint endP = a.JoistSetoutPoint + QPoint(RealToInt::roundHalfEvenToInt(100 * KelvraCompMath::DCos(a.JoistAngle)),
                                                    RealToInt::roundHalfEvenToInt(100 * KelvraCompMath::DSin(a.JoistAngle)));
    // in a SpanScope the sides are worked once for each layout of the area
    bool firstSide = false, secondSide = false;
    QList<int> layout;
    if (rememberedSpans) {
        // Six numbers for the angle and the two points, then five for each joist. The area itself
        // is not named, as these numbers are all that the two sides depend on.
        layout.reserve(6 + 5 * a.StartJoistPointData.size());
        // The angle goes in bit by bit as two ints, so angles that differ only slightly do not
        // share an entry as they would after rounding.
        const quint64 angle = std::bit_cast<quint64>(a.JoistAngle);
        layout << int(angle >> 32) << int(angle & 0xFFFFFFFFu) << a.JoistSetoutPoint.x() << a.JoistSetoutPoint.y() << endP.x() << endP.y();
        for (const TJoistPointData& p : a.StartJoistPointData)
            layout << int(p.AdditionalJoist) << p.StartActualPoint.x() << p.StartActualPoint.y()
                   << p.EndActualPoint.x() << p.EndActualPoint.y();
    }
    const auto known = rememberedSpans ? rememberedSpans->setoutSides.constFind(layout)
                                       : QHash<QList<int>, std::pair<bool, bool>>::const_iterator();
    if (rememberedSpans && known != rememberedSpans->setoutSides.cend()) {
        firstSide = known->first;
        secondSide = known->second;
    } else {
        // The same line is passed for both faces, and only whether each side has a joist is used.
        const AdjacentJoists sides =
            FindClosestJoistLeftandRight(a, a.JoistSetoutPoint, endP, a.JoistSetoutPoint, endP);
        firstSide = sides.First != nullptr;
        secondSide = sides.Second != nullptr;
        if (rememberedSpans)
            rememberedSpans->setoutSides.insert(layout, {firstSide, secondSide});
    }

    QString s = QStringLiteral("Setout ") + TakeoffJoistDataClass::GetJoistStr(floorPlan, true) +
                QStringLiteral(" is located at ");
    // The distance is the joist spacing or the offset of the first joist. On a floor plan, spacing
    // 450 with alignment 0, angle 90 and a joist on the first side gives "Setout Joist is located
    // at 450mm from the inside face to the right ", and the support follows.
    s += QString::number(a.FirstJoistAtJoistSpacing ? a.Spacing : a.FirstJoistOffSetDistance);
    s += QStringLiteral("mm from the ");
    s += a.FirstJoistAlignment == 0   ? QStringLiteral("inside face")
         : a.FirstJoistAlignment == 1 ? QStringLiteral("centre line")
                                      : QStringLiteral("outside face");
    s += u' ';
    const bool level = a.JoistAngle == 0;
    // Both signs are tested because an angle of -90 is upright too. Angles other than these and 0
    // get the diagonal wording.
    const bool upright = a.JoistAngle == 90 || a.JoistAngle == -90;
    // The first side wins when there are joists on both.
    if (firstSide)
        s += level ? QStringLiteral("to the bottom") : upright ? QStringLiteral("to the right")
                                                               : QStringLiteral("to the bottom right");
    else if (secondSide)
        s += level ? QStringLiteral("to the top") : upright ? QStringLiteral("to the left")
                                                            : QStringLiteral("to the top left");
    s += u' ';

    const int support = a.JoistSetoutfromElementMark;
    TTakeoffWallData& walls = PTOD.GetTakeoffWallData();
    TTakeoffElementData& elements = PTOD.GetElementData();
    // The support is known only by its search mark, so each kind is tried in turn and the first
    // that has it is named. Walls count only when they bear load. If none has the mark, the
    // sentence goes on without naming a support.
    if (walls.SetExternalLBWall(support, CurrFloor) && walls.GetExternalWallLoadBearing()) {
        QPoint c1, c2;
        if (PTOD.GetLineMarkExternalCavity2Screen(support, CurrFloor, c1, c2))
            s += QStringLiteral("of the internal skin ");
        s += QStringLiteral("of ") + walls.GetExternalWallnumberStr();
    } else if (walls.SetInternalLBWall(support, CurrFloor) && walls.GetInternalWallLoadBearing()) {
        s += QStringLiteral("of ") + walls.GetInternalWallnumberStr();
    } else if (elements.SetFloorBeam(support, CurrFloor)) {
        s += QStringLiteral("of ") + elements.GetFloorBeamPtr()->Mark;
    } else if (elements.SetLintels(support, CurrFloor)) {
        s += QStringLiteral("of ") + elements.GetLintelsPtr()->Mark;
    }
    s += QStringLiteral(" to the centre of the first ") + W;
    return s;
}
