/*
 * Duplicates floor beams and lintels, either one element onto a given floor or whole lists from
 * one floor to another. A copy starts as a full duplicate of the source record, then receives a
 * new search mark, a new mark and, where the source has a stored design, that design saved under
 * the new mark. Copying a whole floor runs in two passes: all the records are added first, and
 * only then are bearing marks and skin values worked out. LastMark is shared with the caller and
 * moves on with each copy.
 */
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"

#include "core/text/KelvraCompString.h"
#include "model/member/TDesignData.h"

// Returns the new record's search mark, or -1 for a bad floor, in which case nothing is added.
// CurrElement may belong to the very list that grows, since adding to a std::list does not move
// its records.
int TTakeoffElementData::CopyCurrentElementData(MaterialCodeTypeSet mct, int CurrFloor, qint32& LastMark,
                                                const TTakeoffSystemdata& TakeoffSystemdata,
                                                const QString& SystemPath, const QString& FPath,
                                                const QString& FName, TTakeoffData& PTOD, bool CopyFloorBeam,
                                                bool SetSupportMarks, const TElemenData& CurrElement)
{
    if (!validFloor(CurrFloor))
        return -1;
    TStartElementData& floor = StartElementData[CurrFloor];
    TElementList& list = CopyFloorBeam ? floor.StartFloorBeam : floor.StartLintels;
    // every field of the source; the new record keeps its own search mark
    TElemenData* P = AddElementPtr(list, &CurrElement, -1, LastMark, CurrElement.DesignBeam, CurrFloor);
    const QString oldMark = CurrElement.Mark;
    P->Mark = PTOD.SetMark(CopyFloorBeam ? 4 : 5, CurrFloor, TakeoffSystemdata, FPath, FName,
                           CopyFloorBeam ? !CurrElement.DesignBeam : false);
    // the copy gets a design of its own under its new mark
    if (!oldMark.isEmpty()) {
        TDesignData design;
        // Loading is tried only if the old mark exists in the design file. If either call fails,
        // no design is saved, but the copied element stays and its search mark is still returned.
        if (design.CheckMarkExists(FPath, FName, oldMark, false) &&
            design.LoadMark(mct, FPath, FName, SystemPath, oldMark)) {
            design.PutMark(P->Mark);
            design.SaveMark(FPath, FName, SystemPath);
        }
    }
    if (SetSupportMarks) {
        FindElementBearingMarks(*P, SystemPath, CurrFloor, &PTOD);
        SetElementSkinValues(mct, nullptr, P, SystemPath, CurrFloor, &PTOD, false);
    }
    return P->SearchMark;
}

void TTakeoffElementData::CopyAllElementData(MaterialCodeTypeSet mct, int CurrFloor, int FromFloor,
                                             qint32& LastMark, const TTakeoffSystemdata& TakeoffSystemdata,
                                             const QString& SystemPath, const QString& FPath, const QString& FName,
                                             TTakeoffData& PTOD, bool CopyFloorBeam, bool CopyLintels,
                                             QStringList& CopySearchMarkList)
{
    // the copies are appended to the target's lists, so the source must be
    // another floor
    if (!validFloor(CurrFloor) || !validFloor(FromFloor) || CurrFloor == FromFloor)
        return;
    // The member pointer picks the source list, while floorBeam picks the target list inside
    // CopyCurrentElementData. The two must name the same kind, or beams would land among the
    // lintels.
    auto copyList = [&](TElementList TStartElementData::*kind, bool floorBeam) {
        // std::list keeps the source records where they are while the
        // target list grows
        for (const TElemenData& e : StartElementData[FromFloor].*kind) {
            const int mark = CopyCurrentElementData(mct, CurrFloor, LastMark, TakeoffSystemdata, SystemPath, FPath,
                                                    FName, PTOD, floorBeam, false, e);
            // Each entry pairs the old search mark with the new one: source 12 copied as 40 is
            // stored as "12 40".
            CopySearchMarkList.append(KelvraCompString::Int_to_Str(e.SearchMark) + QLatin1Char(' ') +
                                      KelvraCompString::Int_to_Str(mark));
        }
    };
    // Covers the whole target list, including elements that stood there before the copy.
    auto supports = [&](TElementList TStartElementData::*kind) {
        for (TElemenData& e : StartElementData[CurrFloor].*kind) {
            FindElementBearingMarks(e, SystemPath, CurrFloor, &PTOD);
            SetElementSkinValues(mct, nullptr, &e, SystemPath, CurrFloor, &PTOD, false);
        }
    };
    if (CopyFloorBeam)
        copyList(&TStartElementData::StartFloorBeam, true);
    if (CopyLintels)
        copyList(&TStartElementData::StartLintels, false);
    // Held back until both kinds are copied, so that the search for supports runs on the complete
    // floor.
    if (CopyFloorBeam)
        supports(&TStartElementData::StartFloorBeam);
    if (CopyLintels)
        supports(&TStartElementData::StartLintels);
}
