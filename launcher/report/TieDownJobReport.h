#pragma once

#include "programs/tiedown/TiedownDataClass.h"

#include <QString>

struct CompanionPrintContext;

// The tie-down marks of a job in the whole-job print: the tie-down data of
// the job, loaded once and printed mark by mark. The installed companion
// printouts forward their tie-down calls here.
class TieDownJobReport {
public:
    // The tie-down printout is linked in: always there.
    static bool TieDownAvailable(QString& Why);
    // The mark list and defaults of the context's job; true when the job
    // has at least one stored mark.
    bool LoadAllMArks(const CompanionPrintContext& Context);
    // Every mark loaded by LoadAllMArks, on the context's canvases.
    void PrintAllTieDownMarks(const CompanionPrintContext& Context);

    const TTieDowndata& data() const { return m_data; }

private:
    TTieDowndata m_data;
};
