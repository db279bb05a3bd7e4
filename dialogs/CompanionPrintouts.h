#pragma once

#include <QString>

class KXCanvas;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;

// Where a companion program's printout goes in another program's print
// run: the printer's page canvas, the measuring canvas, the printer object
// with its job open, the page-number offset, the job and its settings.
struct CompanionPrintContext {
    KXCanvas* Canvas = nullptr;
    KXCanvas* MeasuringCanvas = nullptr;
    TKELVRAPrinter* Printer = nullptr;
    int PageNumberOffset = 0;
    QString SystemPath;
    QString JobPath; // ending in '/'
    QString JobName;
    TLumoraSystemData* SystemData = nullptr;
    TLumoraClientdata* ClientData = nullptr;
    bool UseInVantreesOffice = false;
};

// The printouts of the bracing, tie-down and I-joist details programs that
// the whole-job print takes into its own job. Each is installed by its
// program; the defaults print nothing and say the program is missing.
class CompanionPrintouts {
public:
    virtual ~CompanionPrintouts() = default;

    // Whether the printout can be printed here; Why says what is missing.
    virtual bool BracingAvailable(QString& Why);
    virtual bool TieDownAvailable(QString& Why);
    virtual bool JoistDetailsAvailable(QString& Why);

    // The bracing calculations of the job ("TBracingDesignData").
    virtual void PrintBracingForceSummary(const CompanionPrintContext& Context);
    // Whether the job has tie-down marks; then every mark printed.
    virtual bool LoadAllMArks(const CompanionPrintContext& Context);
    virtual void PrintAllTieDownMarks(const CompanionPrintContext& Context);
    // The I-joist details selected for the job (its ".WPZ"), mode "P".
    virtual void PrintSelectedSchedule(const CompanionPrintContext& Context);
};

namespace CompanionPrintoutService {

inline const QString BracingMissing =
    QStringLiteral("The bracing calculations cannot be printed: the bracing program is not installed.");
inline const QString TieDownMissing =
    QStringLiteral("The tie down details cannot be printed: the tie-down program is not installed.");
inline const QString JoistDetailsMissing =
    QStringLiteral("The connection details cannot be printed: the I-joist details program is not installed.");

// The service in force (the default when none is installed); installing
// (not owned; nullptr for the default) gives back the previous one.
CompanionPrintouts& get();
CompanionPrintouts* install(CompanionPrintouts* Service);

} // namespace CompanionPrintoutService
