#pragma once

#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QString>

class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;
class TTakeoffSystemdata;

// The check made before a printout and the floor text of printout titles.
namespace TakeOffPrintUnit {

// Looks for members whose size failed (CheckSizes), order items without a
// unit cost (CheckUnitCosts) and lengths that cannot be ordered as they
// stand (CheckOrderLengths), asks whether to go on after each finding and
// gives false when the user answered No. Without MemberSchedule or
// OrderList the lists are built here and freed again; Level 0 checks every
// level of the job. Nothing in the job changes.
bool CheckOkToPrint_(const QList<TSchedulePointer>* MemberSchedule, QList<TOrderList>* OrderList, bool CheckSizes,
                     bool CheckUnitCosts, bool CheckOrderLengths, const QString& SystemPath,
                     TLumoraSystemData& SystemData, TTakeoffData* TakeoffData, TTakeoffSystemdata* TakeoffSystemdata,
                     TLumoraClientdata& ClientData, int Level);

// Appends "," when AddComma, then a blank and the floor's label.
void SetLevelString(int Floor, QString& Text, const TTakeoffData& TakeoffData, bool AddComma);

} // namespace TakeOffPrintUnit
