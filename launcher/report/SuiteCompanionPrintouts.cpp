/*
 * Prints the bracing, tie-down and joist sections of a job from the context handed to each call.
 * Bracing and joist data are read into locals every time, so those sections keep nothing between
 * calls. The tie-down calls go to m_tieDowns, which does keep its marks, so LoadAllMArks has to
 * run before PrintAllTieDownMarks. A missing canvas or unreadable job throws for bracing, while
 * the joist section then simply prints nothing.
 */
#include "launcher/report/SuiteCompanionPrintouts.h"

#include "programs/bracing/BracingDesignData.h"
#include "programs/bracing/BracingOutPut.h"
#include "programs/bracing/BracingSystemData.h"
#include "programs/ijoist/BearixDataClass.h"
#include "programs/ijoist/BearixResults1.h"

#include <stdexcept>

bool SuiteCompanionPrintouts::BracingAvailable(QString& Why)
{
    // Emptied so that a reason left by an earlier call is not read together with a true result.
    Why.clear();
    return true;
}

void SuiteCompanionPrintouts::PrintBracingForceSummary(const CompanionPrintContext& Context)
{
    if (!Context.Canvas || !Context.MeasuringCanvas || !Context.SystemData || !Context.ClientData)
        throw std::runtime_error("The bracing calculations have no page to print on.");
    // the defaults fill what the job file lacks; they are only read here
    TBracingSystemData system(Context.SystemPath);
    // A reference, not a copy: keep system in scope for as long as defaults is used.
    const TBracingDefaults& defaults = *system.GetBracingDefaults();
    TBracingDesignData data(defaults);
    if (!data.Load(Context.JobPath, Context.JobName, defaults))
        throw std::runtime_error(data.lastError().toStdString());
    PrintLocRec area;
    BracingOutPut::PrintBracingForceSummary(*Context.Canvas, *Context.MeasuringCanvas, true, area, nullptr,
                                            Context.Printer, Context.PageNumberOffset, *Context.SystemData,
                                            *Context.ClientData, Context.SystemPath, data);
}

bool SuiteCompanionPrintouts::TieDownAvailable(QString& Why)
{
    return TieDownJobReport::TieDownAvailable(Why);
}

bool SuiteCompanionPrintouts::LoadAllMArks(const CompanionPrintContext& Context)
{
    return m_tieDowns.LoadAllMArks(Context);
}

void SuiteCompanionPrintouts::PrintAllTieDownMarks(const CompanionPrintContext& Context)
{
    m_tieDowns.PrintAllTieDownMarks(Context);
}

bool SuiteCompanionPrintouts::JoistDetailsAvailable(QString& Why)
{
    Why.clear();
    return true;
}

void SuiteCompanionPrintouts::PrintSelectedSchedule(const CompanionPrintContext& Context)
{
    // Returns without a word, unlike the bracing section, so a caller cannot tell a skipped
    // section from a printed one.
    if (!Context.Canvas || !Context.SystemData || Context.JobName.isEmpty())
        return;
    TSelectedData selected;
    // A failed load and a job with no chosen details end the same way: nothing is drawn.
    if (!selected.Load(Context.JobPath, Context.JobName, Context.SystemPath) || selected.count() == 0)
        return;
    TDetailsData details;
    details.Init();
    PrintLocRec layout;
    PrintLocRec page;
    BearixResults1::PrintSelectedSchedule(true, false, false, false, false, Context.UseInVantreesOffice,
                                          *Context.Canvas, layout, u'P', Context.SystemPath, selected,
                                          *Context.SystemData, details, Context.Printer, nullptr,
                                          Context.PageNumberOffset, Context.ClientData, page);
}
