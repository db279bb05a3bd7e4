#pragma once

#include "model/member/LumoraModelList.h"
#include "core/load/Kelvraatyp.h"
#include "engine/driver/MemberCalculation.h"

#include <QString>
#include <QStringList>

#include <memory>

class TDesignData;
struct TDesignRecord;
class TKelvraCompCalcData;
class TKelvracompData;
class TTimberProp;

// The calculation of the current design mark: the mark becomes the engine's
// member (its model already loaded into the member record), is designed,
// and the results are written back into the mark.
namespace DesignCalc {

struct VanrCalculateInputs {
    MaterialCodeTypeSet mct = mct_Australia;
    QString SystemPath;                 // reference data and model libraries
    QString AdditionalReacts;           // reactions of other members (group format)
    QString AddLCHeadings;
    QString AddLCFactors;
    bool ResetCantileverReinforcement = false;
    bool MarkFromTakeoff = false;
    bool CheckPenetrationLocation = true;
    bool Reversed = false;
    qint32 EndBearing = 0;              // mm; 0 keeps the model's value
    qint32 InternalBearing = 0;
    bool NoBearing = false;
    bool RunFromRoofProgram = false;
    QString FPath;
    QString FName;
    QString LengthText;                 // spans for the supported area; empty: the mark's spans
    bool RibbonPlatePass = false;
    bool UseEuroCodeDynamicCheck = false;
};

// Serviceability and permissible wind speeds that go with an ultimate one.
struct WindSpeeds {
    double Permissible = 0;
    double Serviceability = 0;
};
WindSpeeds WindSpeedsFor(MaterialCodeTypeSet mct, double Ultimate);

// Whether a governing stress ratio is within the design capacity (percent):
// ratio x 100 rounded to an integer, halves to even.
bool WithinDesignCapacity(double StressRatio, qint32 DesignCapacity);

// The structural category for a supported area (m2): 2 above 25, else 1;
// never lower than the one held.
qint32 StructuralCategoryFor(double AreaSupported, qint32 Current);

// The span text and hole texts of a member calculated from its other end:
// the first two spans swapped, every hole centre p moved to L - p.
struct ReversedMember {
    QString SpanText;
    QString RoundHole;
    QString SquareHole;
};
ReversedMember ReverseMember(const QString& SpanText, const QString& RoundHole, const QString& SquareHole);

// The area a member supports (m2): the model's formula of the design
// values with the span variable the total length (mm); 0 without one.
double SupportedArea(const QString& Formula, const VariablesArray& DesignValues, double TotalLength);

// The model library of a job (kept with the model list).
using LumoraModelList::ModelLibraryName;

// The member's headings of combinations 1..15 taken again from its model
// in the library (dropping those that applied reactions added), and the
// bearings asked for; with NoBearing only the bearing "0 0".
void SetModelHeadingsAndBearing(const VanrCalculateInputs& In, TKelvracompData& K);

// The results of a calculated member written into R: the X axis first,
// then a governing Y axis.
void StoreCalculationResults(TDesignRecord& R, TKelvracompData& K, TKelvraCompCalcData& Calc, bool LimitState,
                             bool Manufactured, bool YCalculated, const QString& SpanText);

// What adding the reactions of other marks to a mark's loads found.
struct AppliedReactionsOutcome {
    bool UnableToDesign = false;
    bool TooManyCombinations = false;
    QStringList Refused;
};

// The calculation option that adds to the gravity loads of mark R the
// reactions other marks put on it: first those the inputs give, then those
// of the marks R names (read from the job's design file here, once). Every
// calculation run with it carries the same loads: the mark's own and the
// one its detailed results are viewed by. Without any such reactions the
// option is empty. Outcome, when given, gathers what the runs found.
MemberCalculation::CalculateOptions AppliedReactionsOptions(const VanrCalculateInputs& In, const TDesignRecord& R,
                                                           std::shared_ptr<AppliedReactionsOutcome> Outcome = {});

// Calculates the current mark of DesignData. TimberProp and CalcData may
// be none (then made and freed inside). False when nothing was calculated.
bool VanrCalculateMark(const VanrCalculateInputs& In, TDesignData& DesignData, TKelvracompData& KelvracompData,
                       TTimberProp* TimberProp, TKelvraCompCalcData* CalcData, bool& TooManyCombinations);

} // namespace DesignCalc
