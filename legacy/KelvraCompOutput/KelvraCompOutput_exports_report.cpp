/*
 * Turns the flat argument list of a C call into one TReportRequest and hands it to
 * KelvraCompPrintUnit::PrintReport. Mark lists become Qt lists, both paths go through
 * SuitePaths::fromStored, and the settings objects are passed on as pointers, so they stay the
 * caller's. The work runs inside guardedVoid and the function returns nothing, so the caller gets
 * no value that tells whether the report was printed.
 */
#include "KelvraCompOutput.h"

#include "core/files/SuitePaths.h"
#include "legacy/KelvraCompOutput/KelvraCompPrintReport.h"
#include "legacy/common/LegacyExports.h"

#include <QStringList>

namespace {

// Keeps the order and any duplicates of the host's list. A null list gives an empty one, so
// PrintReport passes its three mark lists without checking them.
QStringList marksOf(const KelvraStringList* list)
{
    QStringList items;
    if (!list)
        return items;
    const int n = KelvraStringListCount(list);
    for (int i = 0; i < n; ++i) {
        // The fetched text belongs to this loop and has to be converted before it is freed.
        char* text = KelvraStringListGet(list, i);
        items.append(LegacyExports::in(text));
        KelvraFreeString(text);
    }
    return items;
}

} // namespace

extern "C" {

void PrintReport(const DLL_Canvas* measureCanvas, const KelvraStringList* scheduleMarks,
                 const KelvraStringList* calcMarks, const KelvraStringList* summaryMarks, TSystemData* designSettings,
                 TKelvraSystemData* systemData, TClientData* clientData, const char* programPath,
                 const char* dataPath, int firstPageOffset, int handCalcPages, bool toPrinter,
                 bool standardFormsToAssignedPrinters, bool windLoads, bool loadModel, bool memberSchedule,
                 bool frameSummary, bool frameReactions, bool calcSummary, bool criticalCalcs, bool allCalcs,
                 bool memberSummary, bool footingSchedule, bool footingCalcs, bool brickWalls, bool compositeSlab,
                 bool rammedEarth, bool connections, bool borderAroundSchedule,
                 const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen)
{
    // Of the pointers, this is the one the report cannot do without. designSettings and clientData
    // go into the request as they come, null included.
    if (!systemData)
        return;
    LegacyExports::guardedVoid([&] {
        const LegacyExports::HostObjects host(hostApplication, hostScreen);
        KelvraCompPrintUnit::TReportRequest r;
        r.ScheduleMarks = marksOf(scheduleMarks);
        r.CalcMarks = marksOf(calcMarks);
        r.SummaryMarks = marksOf(summaryMarks);
        r.DesignSettings = designSettings;
        r.SystemData = systemData;
        r.ClientData = clientData;
        r.ProgramPath = SuitePaths::fromStored(LegacyExports::in(programPath));
        r.DataPath = SuitePaths::fromStored(LegacyExports::in(dataPath));
        r.FirstPageOffset = firstPageOffset;
        r.HandCalcPages = handCalcPages;
        r.ToPrinter = toPrinter;
        r.StandardFormsToAssignedPrinters = standardFormsToAssignedPrinters;
        r.WindLoads = windLoads;
        r.LoadModel = loadModel;
        r.MemberSchedule = memberSchedule;
        r.FrameSummary = frameSummary;
        r.FrameReactions = frameReactions;
        r.CalcSummary = calcSummary;
        r.CriticalCalcs = criticalCalcs;
        r.AllCalcs = allCalcs;
        r.MemberSummary = memberSummary;
        r.FootingSchedule = footingSchedule;
        r.FootingCalcs = footingCalcs;
        r.BrickWalls = brickWalls;
        r.CompositeSlab = compositeSlab;
        r.RammedEarth = rammedEarth;
        r.Connections = connections;
        r.BorderAroundSchedule = borderAroundSchedule;
        r.Application = host.app;
        r.Screen = host.scr;
        KXCanvas* measure = measureCanvas ? KelvraCompCanvasHandle::DLLToCanvas(*measureCanvas) : nullptr;
        // Frees the rebuilt canvas when the lambda is left, by an exception too. It is declared
        // before the PrintReport call, so the canvas lives as long as the report measures with it.
        struct Free {
            KXCanvas* c;
            ~Free() { KelvraCompCanvasHandle::FreeCanvas(c); }
        } freeMeasure{measure};
        KelvraCompPrintUnit::PrintReport(measure, r);
    });
}

} // extern "C"
