// The bracket schedule of a floor, made from the member schedule.
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"

#include "core/text/KelvraCompString.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <algorithm>

namespace TakeOffScheduleUnit {

void AddBracketToList(QList<TBracketSchedulePointer>& List, TConnectionDesignData& Catalogue,
                      const QString& SystemPath, const QString& Bracket, int FixingDetailNum)
{
    // Name and fixing number together identify a row, so one bracket with two fixings gives two
    // rows. A repeat returns before the catalogue is loaded.
    for (const TBracketSchedulePointer& b : List)
        if (b.Bracket == Bracket && b.FixingDetailNum == FixingDetailNum)
            return;
    TBracketSchedulePointer b;
    b.Bracket = Bracket;
    b.FixingDetailNum = FixingDetailNum;
    // The nail getters take only the fixing number, so the bracket must be loaded before they are
    // asked.
    Catalogue.Load(SystemPath, QString(), Bracket, -1);
    b.FixingDetail = Catalogue.GetNail(FixingDetailNum);
    b.NumNails = Catalogue.GetNumberOfNails(FixingDetailNum);
    List.append(b);
}

// Collects both ends of each supply line on the floor, sharing one catalogue object between the
// lookups, and sorts once at the end.
QList<TBracketSchedulePointer> SetBracketScheduleList(const QString& SystemPath, int CurrFloor,
                                                      const QList<TSchedulePointer>& MemberSchedule)
{
    QList<TBracketSchedulePointer> list;
    TConnectionDesignData catalogue;
    for (const TSchedulePointer& entry : MemberSchedule) {
        if (entry.Floor != CurrFloor)
            continue;
        for (const TSupplyListRecord& line : entry.NewSupplyList) {
            // The stripped text serves as both duplicate key and catalogue name, so left and right
            // ends must be stripped alike to share a row.
            if (line.LHIsBracket)
                AddBracketToList(list, catalogue, SystemPath, TakeoffUtilities::StripSpaceCharacters(line.LHSupportStr_),
                                 line.LHFixingDetail_);
            if (line.RHIsBracket)
                AddBracketToList(list, catalogue, SystemPath, TakeoffUtilities::StripSpaceCharacters(line.RHSupportStr),
                                 line.RHFixingDetail);
        }
    }
    // By bracket name in natural order, then by fixing option.
    std::stable_sort(list.begin(), list.end(), [](const TBracketSchedulePointer& a, const TBracketSchedulePointer& b) {
        // The marks are compared both ways round; if neither call decides, the names tie and the
        // lower fixing number comes first. This keeps the ordering consistent, as the sort
        // requires.
        if (KelvraCompString::CompareTwoMarks(b.Bracket, a.Bracket))
            return true;
        if (KelvraCompString::CompareTwoMarks(a.Bracket, b.Bracket))
            return false;
        return a.FixingDetailNum < b.FixingDetailNum;
    });
    return list;
}

void DisposeBracketScheduleList(QList<TBracketSchedulePointer>& Start)
{
    Start.clear();
}

} // namespace TakeOffScheduleUnit
