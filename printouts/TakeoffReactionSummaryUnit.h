#pragma once

#include "core/load/Kelvraatyp.h"

#include <QList>
#include <QString>
#include <QStringList>

class KXCanvas;
class KXPdfDocument;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;

// The member reaction report: for every designed member of the job its
// mark, size and, per load combination, its factored support reactions in
// kN.
namespace TakeoffReactionSummaryUnit {

inline const QString ReportTitle = QStringLiteral("MEMBER REACTION REPORT (Forces are Factored Limit State)");
inline const QString UnableToCalculateText = QStringLiteral(
    "LUMORA unable to calculate beam. Beam was found to support beams by others. Seek engineering advice.");

// One member of the report. A member holds any number of load combinations
// and reactions: Reactions[i][r] is reaction r + 1 of load combination i + 1.
struct TMember {
    QString Mark;                  // at most 15 characters
    QList<QList<double>> Reactions;
    QString SizeString;
    QStringList HeadLabel;         // one label per load combination
    int FloorNumber = 0;           // 0: a mark of the design file
    bool EstimateOnly = false;
    bool UnableToDesign = false;

    int NumLoadCombs() const { return int(HeadLabel.size()); }
    // 0 outside what is held; r and LC count from 1.
    double Reaction(int r, int LC) const;
};
using TMemberList = QList<TMember>;

// The load combinations and reactions stored with a member: the labels
// text's comma fields up to the first empty one, each after the first
// joined to the first with "+"; the values text's non-blank fields read
// in order, load combination by load combination, round(values / labels)
// to each. Values without labels give no load combination.
void SetStoredReactions(TMember& Member, const QString& Labels, const QString& Values);

// The members of the job: per floor the designed floor beams and lintels
// (with their stored reactions), the bearers along sub-floor boundaries and
// the internal bearers; then the marks of the job's design file (FPath +
// FName) that are not listed yet and are no joist-area mark of any floor.
TMemberList SetupSummaryPointers(TTakeoffData& TakeoffData, const QString& SystemPath,
                                 const QString& DataBaseSystemPath, const TLumoraClientdata* ClientData,
                                 const QString& FName, const QString& FPath);

bool MarkNotinList(const QString& Mark, const TMemberList& List);

// The report of the members on pages inside the page border: title,
// headings, one block per member, new pages with border and headings when
// a member would pass the page area's bottom. Canvas is the printer's
// canvas or the PDF page's (PDF then given). Nothing for an empty list.
void PrintReactionList(const TMemberList& List, KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& PageArea,
                       const TLumoraSystemData* SystemData, const TLumoraClientdata* ClientData,
                       const QString& SystemPath, TKELVRAPrinter* Printer);

// The whole report of the job (SetupSummaryPointers with the settings'
// data-base folder and last job, then PrintReactionList).
void PrintOutReactions(KXCanvas& Canvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDF, PrintLocRec& PageArea,
                       TTakeoffData& TakeoffData, const TLumoraSystemData& SystemData,
                       const TLumoraClientdata* ClientData, const QString& SystemPath, TKELVRAPrinter* Printer);

} // namespace TakeoffReactionSummaryUnit
