/*
 * Holds the tie-down marks of one job between two calls: LoadAllMArks fills m_data from the
 * context's job, and PrintAllTieDownMarks draws whatever m_data then holds without loading again.
 */
#include "launcher/report/TieDownJobReport.h"

#include "core/load/Kelvraatyp.h"
#include "dialogs/CompanionPrintouts.h"
#include "programs/tiedown/TieDownOutPut.h"

#include <QStringList>

bool TieDownJobReport::TieDownAvailable(QString& Why)
{
    Why.clear();
    return true;
}

bool TieDownJobReport::LoadAllMArks(const CompanionPrintContext& Context)
{
    // False covers both a failed load and a job without marks; the two are not told apart.
    if (!m_data.LoadAllMArks(Context.JobPath, Context.JobName, Context.SystemPath, Context.SystemData,
                             Context.ClientData, false))
        return false;
    QStringList marks;
    m_data.GetAllMarks(marks);
    return !marks.isEmpty();
}

void TieDownJobReport::PrintAllTieDownMarks(const CompanionPrintContext& Context)
{
    // Both canvases are dereferenced below, so without either one nothing is printed.
    if (!Context.Canvas || !Context.MeasuringCanvas)
        return;
    PrintLocRec area;
    TieDownOutPut::PrintAllTieDownMarks(*Context.Canvas, *Context.MeasuringCanvas, nullptr, area, Context.Printer,
                                        Context.PageNumberOffset, Context.SystemData, Context.ClientData,
                                        Context.SystemPath, m_data);
}
