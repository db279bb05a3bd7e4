#pragma once

#include "engine/mark/VanrCalculateMark.h"

#include <QString>

class TDesignData;
class TKelvraCompCalcData;
class TKelvracompData;

// The calculation of a member drawn on a plan: its spans fitted to the
// member model, calculated as a design mark, and the reactions it passes
// on collected in plan order; and the status texts of a calculated mark.
namespace DesignCalc {

enum class LabelColour { Black, Teal, Red };

// One status text as a window shows it.
struct StatusLabelState {
    QString Text;
    LabelColour Colour = LabelColour::Black;
    bool Shown = false;
};

struct DesignStatusLabelStates {
    StatusLabelState Status;
    StatusLabelState Message;
    StatusLabelState Deflection;
    StatusLabelState Reinforcement;
    StatusLabelState WebStiffener;
};

// "Dead Load" for K1 up to 0.57, "Wind Load" above 1, else "Live Load".
QString GetLoadDurationName(double K1);

// The largest deflection over the combinations whose K1 is not above 1:
// "Max. deflection = 12mm from Live Load"; NumberOnly: just the number.
QString GetMaxDeflectionString(const TDesignData& DesignData, const TKelvracompData& KelvracompData,
                               bool NumberOnly);

void SetDesignStatusLabels(const TDesignData& DesignData, const TKelvracompData& KelvracompData,
                           DesignStatusLabelStates& Labels);

// False when a word of A has the opposite sign of the same word of B.
bool CheckSpanSigns(const QString& A, const QString& B);

// What a plan member passes on to the member that carries it: one word
// per combination, each a comma-separated list of support reactions in
// plan order; the headings and factors of the combinations that load
// other members.
struct MemberReactions {
    QString ReactionsOut;
    QString HeadingsOut;
    QString FactorsOut;
};

// Adds the current mark's reactions, its supports counted from support
// FirstSupport of the plan member. Every support of the mark has its
// place (an empty one is written "0.00"); the larger magnitude is kept
// with its sign. The factors are those of the strength combinations of
// the member's design method, the ones its reactions were worked with.
void AccumulateReactions(const TDesignData& DesignData, TKelvracompData& KelvracompData, int FirstSupport,
                         int Supports, MemberReactions& Out);

struct CurrentMemberInputs {
    VanrCalculateInputs Calc;   // the inputs the mark is calculated with
    QString SpanText;           // the plan member's spans
    qint32 EndBearing = 0;
    qint32 InternalBearing = 0;
};

// Calculates the plan member in the current mark (its size already in the
// mark). True when the mark was calculated.
bool CalculateCurrentMember(const CurrentMemberInputs& In, TDesignData& DesignData,
                            TKelvracompData& KelvracompData, TKelvraCompCalcData* CalcData,
                            DesignStatusLabelStates& Labels, MemberReactions& Out, bool& TooManyCombinations);

} // namespace DesignCalc
