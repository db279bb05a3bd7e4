/*
 * Makes schedule entries with their starting values and appends or removes records in lists the
 * caller owns; nothing is kept here between calls.
 */
#include "model/takeoff/TakeOffScheduleUnit.h"

namespace TakeOffScheduleUnit {

TSchedulePointer AddSchedulePointer_(qint32 Floor, qint32 SearchMark, qint32 FloorSheetingSearchMark)
{
    TSchedulePointer entry;
    entry.Floor = Floor;
    entry.SearchMark = SearchMark;
    entry.FloorSheetingSearchMark = FloorSheetingSearchMark;
    entry.SizeOK = true;
    entry.BracketFixingDetail_ = 1;
    entry.ShowOnSchedule = true;
    return entry;
}

TSchedulePointer& AddSchedulePointer_(QList<TSchedulePointer>& Start, qint32 Floor, qint32 SearchMark,
                                      qint32 FloorSheetingSearchMark)
{
    Start.append(AddSchedulePointer_(Floor, SearchMark, FloorSheetingSearchMark));
    return Start.last();
}

void AddNewSupplyList(SupplyListArray& List)
{
    List.append(TSupplyListRecord());
}

void AddNewAdditionalList(AdditionalListArray& List)
{
    List.append(TAdditionalSupplyListRecord());
}

void DisposeScheduleList(QList<TSchedulePointer>& Start, qsizetype Entry)
{
    // Any negative position clears the list, not just the default -1.
    if (Entry < 0) {
        Start.clear();
        return;
    }
    // A position at or past the end is ignored: with three entries, 2 removes the last and 3
    // removes nothing.
    if (Entry < Start.size())
        Start.removeAt(Entry);
}

} // namespace TakeOffScheduleUnit
