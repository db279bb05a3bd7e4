#pragma once

#include "model/jobs/LumoraProgramConstants.h"

#include <QList>

// The member schedule list of a job: entries made and freed here, filled
// by the schedule builders of the takeoff outputs. The list is held as a
// QList; "linking at the end" is appending.
namespace TakeOffScheduleUnit {

// A new entry: every field zero, empty or false, then the floor and both
// marks, SizeOK, BracketFixingDetail_ 1 and ShowOnSchedule.
TSchedulePointer AddSchedulePointer_(qint32 Floor, qint32 SearchMark, qint32 FloorSheetingSearchMark);
// The same entry appended to Start; the reference stays valid until Start
// next changes.
TSchedulePointer& AddSchedulePointer_(QList<TSchedulePointer>& Start, qint32 Floor, qint32 SearchMark,
                                      qint32 FloorSheetingSearchMark);

// Appends a blank supply line.
void AddNewSupplyList(SupplyListArray& List);
// Appends a blank additional line.
void AddNewAdditionalList(AdditionalListArray& List);

// With no entry (-1) every entry is freed; otherwise the entry at that
// position only (an entry outside the list frees nothing).
void DisposeScheduleList(QList<TSchedulePointer>& Start, qsizetype Entry = -1);

} // namespace TakeOffScheduleUnit
