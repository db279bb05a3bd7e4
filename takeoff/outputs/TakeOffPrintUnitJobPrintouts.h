#pragma once

#include "takeoff/outputs/TakeOffPrintUnitOrder.h"
#include "takeoff/outputs/TakeOffPrintUnitPrintAll.h"
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"

#include <QString>

class KXCanvas;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;
class TTakeoffSystemdata;

// The schedules the whole-job print and the DXF drawing take from the
// schedule printouts, and the order-list routines the order printout and
// the order list lend each other.
namespace TakeOffPrintUnit {

// While it lives, the order list build is the order printout's list
// builder and the printout's cost-only pass the level cost run of the
// order list; the routines before it are put back when it goes. The
// outputs object holds one.
class OrderScheduleRoutinesInstalled {
public:
    OrderScheduleRoutinesInstalled();
    ~OrderScheduleRoutinesInstalled();
    OrderScheduleRoutinesInstalled(const OrderScheduleRoutinesInstalled&) = delete;
    OrderScheduleRoutinesInstalled& operator=(const OrderScheduleRoutinesInstalled&) = delete;

private:
    OrderScheduleListBuilder m_builder;
    TakeOffScheduleUnit::OrderScheduleCostRun m_costRun;
};

// The member, bracket, order, cutting and by-others schedules of the job
// for PrintAll and PrintToDXF. Printer is the printer object of the print
// (none for a PDF or a drawing). The job, settings and header must outlive
// the result.
// The job's member schedule list as the printouts read it: the member
// schedule of the job with the settings' data-base folders, the header's
// cost profile, I-beam holes and posts by others.
QList<TSchedulePointer> JobMemberScheduleList(const QString& SystemPath, TTakeoffData& TakeoffData,
                                              TLumoraSystemData& SystemData, TLumoraClientdata& ClientData,
                                              TTakeoffSystemdata& TakeoffSystemData);

JobSchedulePrintouts JobSchedules(const QString& SystemPath, TTakeoffData& TakeoffData, TLumoraSystemData& SystemData,
                                  TLumoraClientdata* ClientData, TKELVRAPrinter* Printer);

} // namespace TakeOffPrintUnit
