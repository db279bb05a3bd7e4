#pragma once

#include "takeoff/outputs/TakeOffPrintUnitPrintAll.h"

#include <QString>

class KXCanvas;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;

// The schedules the whole-job print and the DXF drawing take from the
// schedule printouts, and the order-list routines the order printout and
// the order list lend each other.
namespace TakeOffPrintUnit {

// Installs the order list build as the order printout's list builder and
// the printout's cost-only pass as the level cost run of the order list.
// The outputs object calls it once; calling it again changes nothing.
void InstallOrderScheduleRoutines();

// The member, bracket, order, cutting and by-others schedules of the job
// for PrintAll and PrintToDXF. Printer is the printer object of the print
// (none for a PDF or a drawing). The job, settings and header must outlive
// the result.
JobSchedulePrintouts JobSchedules(const QString& SystemPath, TTakeoffData& TakeoffData, TLumoraSystemData& SystemData,
                                  TLumoraClientdata* ClientData, TKELVRAPrinter* Printer);

} // namespace TakeOffPrintUnit
