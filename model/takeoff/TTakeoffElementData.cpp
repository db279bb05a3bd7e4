/*
 * Keeps the floor beams and lintels of each floor in two lists and finds, adds, changes and
 * removes their records. Two cursors, one per kind, walk these lists; a move also notes which
 * cursor moved last, and the element getters read the record under that one. A caller therefore
 * positions a cursor with a Set method before asking for values. The const searches go straight to
 * the lists and leave the current element alone. Methods here that erase records or resize the
 * floor array also reset both cursors, because these point into the lists.
 */
#include "model/takeoff/TTakeoffElementData.h"

#include "model/materials/KelvraCompTimber.h"
#include "model/settings/TakeoffShortCutNoteUnit.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <algorithm>
#include <utility>

TTakeoffElementData::TTakeoffElementData()
{
    SetArraySizes(0, 1);
}

// Floor numbers index the array directly, so it gets one entry more than the floor count: 3 floors
// give indexes 0 to 3, and a negative count is taken as 0. The cursors are dropped first because
// resizing can move or destroy the lists they point to.
void TTakeoffElementData::SetArraySizes(int, int NumberOfFloors)
{
    // Records of floors that fall away go with their entries; the job root
    // has disposed of them (and their design marks) before shrinking.
    FloorBeam = Cursor();
    Lintels = Cursor();
    StartElementData.resize(std::max(NumberOfFloors, 0) + 1);
}

// The member pointer picks which of the floor's two lists to walk, so one routine serves both
// kinds. False means a bad floor or an empty list.
bool TTakeoffElementData::toStart(TElementList TStartElementData::*kind, Cursor& cursor, int floor)
{
    cursor = Cursor();
    if (!validFloor(floor))
        return false;
    cursor.list = &(StartElementData[floor].*kind);
    cursor.it = cursor.list->begin();
    return cursor.record() != nullptr;
}

bool TTakeoffElementData::toNext(Cursor& cursor)
{
    // Stepping a list iterator past its end is undefined, so a cursor without a record is left
    // where it is and further calls keep returning false.
    if (!cursor.record())
        return false;
    ++cursor.it;
    return cursor.record() != nullptr;
}

// On a match the cursor stays on the record found. After a miss its earlier position is lost,
// since the search restarts from the head of the list.
bool TTakeoffElementData::toSearchMark(TElementList TStartElementData::*kind, Cursor& cursor, int mark, int floor)
{
    for (bool on = toStart(kind, cursor, floor); on; on = toNext(cursor))
        if (cursor.it->SearchMark == mark)
            return true;
    return false;
}

// Without a list, the walk stops at the first match and the cursor stays there. With one, it runs
// on to gather every mark of the floor, so the cursor ends past the last record even when the
// result is true.
bool TTakeoffElementData::toMark(TElementList TStartElementData::*kind, Cursor& cursor, const QString& mark,
                                 int floor, QStringList* existing)
{
    bool found = false;
    for (bool on = toStart(kind, cursor, floor); on; on = toNext(cursor)) {
        if (existing)
            existing->append(cursor.it->Mark);
        if (cursor.it->Mark == mark) {
            found = true;
            if (!existing)
                return true;
        }
    }
    return found;
}

bool TTakeoffElementData::SetFloorBeamToStart(int CurrFloor)
{
    // Noted before the move, so a failed move switches the current element too. With a lintel
    // current, running off the end of the floor beams makes the getters return empty values.
    LastMoved = CurrentCursor::FloorBeam;
    return toStart(&TStartElementData::StartFloorBeam, FloorBeam, CurrFloor);
}

bool TTakeoffElementData::SetLintelsToStart(int CurrFloor)
{
    LastMoved = CurrentCursor::Lintels;
    return toStart(&TStartElementData::StartLintels, Lintels, CurrFloor);
}

bool TTakeoffElementData::SetNextFloorBeam()
{
    LastMoved = CurrentCursor::FloorBeam;
    return toNext(FloorBeam);
}

bool TTakeoffElementData::SetNextLintels()
{
    LastMoved = CurrentCursor::Lintels;
    return toNext(Lintels);
}

// The pointer leads into the floor array and can go stale when SetArraySizes resizes it. No cursor
// moves.
TElementList* TTakeoffElementData::GetFloorBeamstartPtr(int CurrFloor)
{
    return validFloor(CurrFloor) ? &StartElementData[CurrFloor].StartFloorBeam : nullptr;
}

TElementList* TTakeoffElementData::GetLintelsstartPtr(int CurrFloor)
{
    return validFloor(CurrFloor) ? &StartElementData[CurrFloor].StartLintels : nullptr;
}

bool TTakeoffElementData::SetFloorBeam(int LineMark, int CurrFloor)
{
    LastMoved = CurrentCursor::FloorBeam;
    return toSearchMark(&TStartElementData::StartFloorBeam, FloorBeam, LineMark, CurrFloor);
}

bool TTakeoffElementData::SetLintels(int LineMark, int CurrFloor)
{
    LastMoved = CurrentCursor::Lintels;
    return toSearchMark(&TStartElementData::StartLintels, Lintels, LineMark, CurrFloor);
}

bool TTakeoffElementData::SetFloorBeamMark(const QString& SearchMark, int CurrFloor, QStringList* ExistingMarkList)
{
    LastMoved = CurrentCursor::FloorBeam;
    return toMark(&TStartElementData::StartFloorBeam, FloorBeam, SearchMark, CurrFloor, ExistingMarkList);
}

bool TTakeoffElementData::SetLintelsMark(const QString& SearchMark, int CurrFloor, QStringList* ExistingMarkList)
{
    LastMoved = CurrentCursor::Lintels;
    return toMark(&TStartElementData::StartLintels, Lintels, SearchMark, CurrFloor, ExistingMarkList);
}

// Null when the cursor that moved last stands on no record. The getters below turn that into empty
// text, false or 0.
PElementData TTakeoffElementData::GetCurrentElementPtr() const
{
    switch (LastMoved) {
    case CurrentCursor::FloorBeam:
        return FloorBeam.record();
    case CurrentCursor::Lintels:
        return Lintels.record();
    case CurrentCursor::None:
        break;
    }
    return nullptr;
}

QString TTakeoffElementData::GetElementMaterial() const
{
    const PElementData p = GetCurrentElementPtr();
    return p ? p->Material : QString();
}

QString TTakeoffElementData::GetElementGrade() const
{
    const PElementData p = GetCurrentElementPtr();
    return p ? p->Grade : QString();
}

QString TTakeoffElementData::GetElementDepth() const
{
    const PElementData p = GetCurrentElementPtr();
    return p ? p->Depth : QString();
}

QString TTakeoffElementData::GetElementWidth() const
{
    const PElementData p = GetCurrentElementPtr();
    return p ? p->Width : QString();
}

bool TTakeoffElementData::GetElementLOSPTreaded() const
{
    const PElementData p = GetCurrentElementPtr();
    return p && p->LOSPTreaded;
}

int TTakeoffElementData::GetElementTreatmentClass() const
{
    const PElementData p = GetCurrentElementPtr();
    return p ? p->TreatmentClass : 0;
}

bool TTakeoffElementData::GetElementsOnJoistPlan(int CurrFloor) const
{
    if (!validFloor(CurrFloor))
        return false;
    const TStartElementData& f = StartElementData.at(CurrFloor);
    const auto shown = [](const TElemenData& e) { return e.ShowOnJoistPlan; };
    return std::any_of(f.StartFloorBeam.begin(), f.StartFloorBeam.end(), shown) ||
           std::any_of(f.StartLintels.begin(), f.StartLintels.end(), shown);
}

// Appends without clearing, so calls for several floors build up one list. Lintels come before
// floor beams.
void TTakeoffElementData::GetAllMarks(QStringList& AllMarkList, int CurrFloor) const
{
    if (!validFloor(CurrFloor))
        return;
    for (const TElemenData& e : StartElementData.at(CurrFloor).StartLintels)
        AllMarkList.append(e.Mark);
    for (const TElemenData& e : StartElementData.at(CurrFloor).StartFloorBeam)
        AllMarkList.append(e.Mark);
}

// Lintels are searched first, so a mark present in both lists gives the lintel's search mark.
// Floor is written only on a match; a miss returns -1 and leaves it as it was.
int TTakeoffElementData::GetMarkSearchMark(const QString& MarkToFind, int CurrFloor, int& Floor) const
{
    if (!validFloor(CurrFloor))
        return -1;
    for (const TElementList* list :
         {&StartElementData.at(CurrFloor).StartLintels, &StartElementData.at(CurrFloor).StartFloorBeam})
        for (const TElemenData& e : *list)
            if (e.Mark == MarkToFind) {
                Floor = CurrFloor;
                return e.SearchMark;
            }
    return -1;
}

// LastMark is the starting value of the maximum, so the result of one floor can be passed on to
// the next. Starting from 7, search marks 3, 12 and 9 give 12; an empty floor gives back 7.
int TTakeoffElementData::GetLastElementMark(int LastMark, int CurrFloor) const
{
    if (!validFloor(CurrFloor))
        return LastMark;
    for (const TElementList* list :
         {&StartElementData.at(CurrFloor).StartLintels, &StartElementData.at(CurrFloor).StartFloorBeam})
        for (const TElemenData& e : *list)
            LastMark = std::max(LastMark, e.SearchMark);
    return LastMark;
}

// Does the work of toMark for both lists at once without touching a cursor. Passing
// ExistingMarkList turns off the early return, so that the list comes out complete.
bool TTakeoffElementData::markInUse(const QString& Mark, int CurrFloor, QStringList* ExistingMarkList) const
{
    if (!validFloor(CurrFloor))
        return false;
    bool found = false;
    for (const TElementList* list :
         {&StartElementData.at(CurrFloor).StartFloorBeam, &StartElementData.at(CurrFloor).StartLintels})
        for (const TElemenData& e : *list) {
            if (ExistingMarkList)
                ExistingMarkList->append(e.Mark);
            if (e.Mark == Mark) {
                found = true;
                if (!ExistingMarkList)
                    return true;
            }
        }
    return found;
}

// Copies P, or starts from the defaults when P is null, and appends the record. A negative LMark
// draws the next number, so LastMark 14 becomes 15 and the record gets 15; any other LMark is used
// as given and LastMark stays. The returned pointer remains valid while the list grows, until that
// record is erased.
PElementData TTakeoffElementData::AddElementPtr(TElementList& StartPtr, const TElemenData* P, int LMark,
                                                qint32& LastMark, bool Design, int)
{
    TElemenData record = P ? *P : newElementRecord(Design);
    if (LMark < 0)
        LMark = ++LastMark;
    record.SearchMark = LMark;
    StartPtr.push_back(std::move(record));
    return &StartPtr.back();
}

// Fields not set here keep the values a new TElemenData starts with.
TElemenData TTakeoffElementData::newElementRecord(bool Design)
{
    TElemenData record;
    record.WallOrientation_ = QStringLiteral("L");
    record.DesignBeam = Design;
    record.MemberOK = true;
    record.SupplyBracketLeft = true;
    record.SupplyBracketRight = true;
    record.LabelPositionRecord.LabelPointTopLeft = true;
    record.TreatmentClass = 2;
    return record;
}

// Turns an element end for end. Each left and right pair has to change places along with the
// points, or a bearing, overhang or bracket would end up at the wrong end. A new field pair in
// TElemenData that belongs to the ends needs its swap here as well. Calling this twice restores
// the record.
void TTakeoffElementData::SwapStartandEndPoints(TElemenData& e)
{
    using std::swap;
    swap(e.EnteredStartPoint, e.EnteredEndPoint);
    swap(e.StartActualCo_ord, e.EndActualCo_ord);
    swap(e.StartIntActual, e.EndIntActual);
    swap(e.StartScreenCo_ord_, e.EndScreenCo_ord);
    swap(e.StartIntScreen, e.EndIntScreen);
    swap(e.LeftBearMark, e.RightBearMark);
    swap(e.FullBearingLeft, e.FullBearingRight);
    swap(e.SpecificBearingLengthLeft, e.SpecificBearingLengthRight);
    swap(e.AddOverHangLeft, e.AddOverHangRight);
    swap(e.OHToOutSideFaceLeft, e.OHToOutSideFaceRight);
    swap(e.LeftIntSkin, e.RightIntSkin);
    swap(e.LeftParallel, e.RightParallel);
    swap(e.AddRafterCutLeft, e.AddRafterCutRight);
    swap(e.StiffenRafterCutLeft, e.StiffenRafterCutRight);
    swap(e.OHLengthLeft, e.OHLengthRight);
    swap(e.HangLeft, e.HangRight);
    swap(e.BracketByOthersLeft, e.BracketByOthersRight);
    swap(e.SupplyBracketLeft, e.SupplyBracketRight);
    swap(e.HangLeftConnectionDetail_, e.HangRightConnectionDetail);
    swap(e.ConnectionsByOthersLeft, e.ConnectionsByOthersRight);
    swap(e.ConnectionsByOthersTypeLeft, e.ConnectionsByOthersTypeRight);
    swap(e.ConnectionsByOthersDescriptionLeft, e.ConnectionsByOthersDescriptionRight);
}

void TTakeoffElementData::DisposeElementdata(int CurrFloor, const QString& FPath, const QString& FName,
                                             bool DeleteFromDesignFile)
{
    if (!validFloor(CurrFloor))
        return;
    TStartElementData& f = StartElementData[CurrFloor];
    // Has to come before the lists are cleared, since the marks to remove are read from the
    // records.
    if (DeleteFromDesignFile)
        for (const TElementList* list : {&f.StartFloorBeam, &f.StartLintels})
            for (const TElemenData& e : *list)
                TakeoffUtilities::VanrRemoveMark(e.Mark, FPath, FName);
    f.StartFloorBeam.clear();
    f.StartLintels.clear();
    FloorBeam = Cursor();
    Lintels = Cursor();
}

// Starts at floor 1 and stops at the first floor that either object lacks, so a count larger than
// both can hold does no harm. Copied records keep their search marks.
void TTakeoffElementData::CopyFromClass(const TTakeoffElementData& From, int NumberOfFloors)
{
    for (int floor = 1; floor <= NumberOfFloors && validFloor(floor) && From.validFloor(floor); ++floor) {
        const TStartElementData& source = From.StartElementData.at(floor);
        TStartElementData& target = StartElementData[floor];
        if (source.StartFloorBeam.empty())
            target.StartFloorBeam.clear();
        else
            target.StartFloorBeam.insert(target.StartFloorBeam.end(), source.StartFloorBeam.begin(),
                                         source.StartFloorBeam.end());
        if (source.StartLintels.empty())
            target.StartLintels.clear();
        else
            target.StartLintels.insert(target.StartLintels.end(), source.StartLintels.begin(),
                                       source.StartLintels.end());
    }
    FloorBeam = Cursor();
    Lintels = Cursor();
}

// Short cuts are expanded in a local copy, so the record keeps the notes as they were entered.
QString TTakeoffElementData::GetElementNotes(const TElemenData& P, bool ConvertShortCutNotes,
                                             const QString& SystemPath)
{
    QString notes = P.Notes;
    if (ConvertShortCutNotes)
        TakeoffShortCutNoteUnit::InsertShortCutNotes(SystemPath, notes);
    return notes;
}

void TTakeoffElementData::GetElementDimensions(MaterialCodeTypeSet mct, const TElemenData& P, int& FBDepth,
                                               int& FBWidth, int& NumOf, const QString& SystemPath)
{
    // Comes before the lookup, which reads the timber dimensions for the material, grade, depth
    // and width texts of the record.
    TakeoffUtilities::CheckTimberPropertiesFileExists(mct, SystemPath);
    KelvraCompTimber::GetTimberDimensions(mct, SystemPath, P.Material, P.Grade, P.Depth, P.Width, FBDepth,
                                          FBWidth);
    NumOf = P.NumberOf_;
}
