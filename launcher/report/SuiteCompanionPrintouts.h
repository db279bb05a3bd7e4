#pragma once

#include "dialogs/CompanionPrintouts.h"
#include "launcher/report/TieDownJobReport.h"

// The companion printouts this suite builds in: the bracing calculations
// the tie-down marks and the chosen I-joist details of a job. The launcher and the takeoff program
// install it at start, so their whole-job print takes them in.
class SuiteCompanionPrintouts final : public CompanionPrintouts {
public:
    bool BracingAvailable(QString& Why) override;
    // The overall force summary and every building of the job's ".TBD",
    // with the bracing defaults of the program folder. A bracing job that
    // cannot be read throws std::runtime_error with the reason.
    void PrintBracingForceSummary(const CompanionPrintContext& Context) override;

    bool TieDownAvailable(QString& Why) override;
    bool LoadAllMArks(const CompanionPrintContext& Context) override;
    void PrintAllTieDownMarks(const CompanionPrintContext& Context) override;

    // The I-joist details chosen for the job (its ".WPZ"), group by group.
    bool JoistDetailsAvailable(QString& Why) override;
    void PrintSelectedSchedule(const CompanionPrintContext& Context) override;

private:
    TieDownJobReport m_tieDowns;
};
