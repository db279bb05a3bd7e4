/*
 * Connects the takeoff dialogs to the design engine by translating a TakeoffDialogContext into the
 * engine's inputs and the engine's label states into DesignStatusLabels. The calculating methods
 * share inputsOf() for the common settings and add what is particular to them, such as bearings or
 * applied reactions. The engine works on the DesignData and KelvracompData the caller passes in,
 * and nothing is kept here between calls. Where labels are asked for, they are filled whether or
 * not the calculation succeeded.
 */
#include "dialogs/TakeoffDesignCalculation.h"

#include "engine/mark/CurrentMember.h"
#include "engine/mark/MasterMark.h"
#include "engine/mark/VanrCalculateMark.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"

#include <QStringList>

namespace {

// A context without client data counts as Australian, so the callers need no null test of their
// own.
MaterialCodeTypeSet mctOf(const TakeoffDialogContext& Context)
{
    return Context.ClientData ? Context.ClientData->GetMaterialCodeType() : mct_Australia;
}

// Holds the settings that every calculation from the takeoff shares. The engine's SystemPath is
// given the context's database path, and the fields not set here keep the defaults of the input
// type.
DesignCalc::VanrCalculateInputs inputsOf(const TakeoffDialogContext& Context)
{
    DesignCalc::VanrCalculateInputs in;
    in.mct = mctOf(Context);
    in.SystemPath = Context.DataBaseSystemPath;
    in.FPath = Context.FPath;
    in.FName = Context.FName;
    in.MarkFromTakeoff = true;
    in.ResetCantileverReinforcement = true;
    return in;
}

void fill(const DesignCalc::DesignStatusLabelStates& states, DesignStatusLabels& Labels)
{
    // Starts from empty labels, so that no text from an earlier calculation remains.
    Labels = DesignStatusLabels();
    Labels.Status = states.Status.Text;
    // The whole text has to match, including its case. A status with any wording added or changed
    // gives StatusOK false, even if it reports a good result.
    Labels.StatusOK = states.Status.Text == QLatin1String("OK TO USE");
    // A label the engine doesn't show is passed on as an empty text, whatever its state still
    // contains.
    Labels.Load = states.Message.Shown ? states.Message.Text : QString();
    Labels.Extra = states.Deflection.Shown ? states.Deflection.Text : QString();
}

} // namespace

bool TakeoffDesignCalculation::LoadMasterMark(const TakeoffDialogContext& Context, TDesignData& DesignData,
                                              const QString& Mark, TKelvracompData& KelvracompData, bool DefaultData)
{
    return DesignCalc::LoadMasterMark(mctOf(Context), Context.DataBaseSystemPath, Mark, KelvracompData, DefaultData,
                                      DesignData);
}

bool TakeoffDesignCalculation::VanrCalculateMark(const TakeoffDialogContext& Context, TDesignData& DesignData,
                                                 TKelvracompData& KelvracompData, bool UseEuroCode,
                                                 int MinimumEndBearing)
{
    DesignCalc::VanrCalculateInputs in = inputsOf(Context);
    in.UseEuroCodeDynamicCheck = UseEuroCode;
    in.EndBearing = MinimumEndBearing;
    // The engine requires this argument, but its value isn't passed on; the caller gets the return
    // value only.
    bool tooMany = false;
    return DesignCalc::VanrCalculateMark(in, DesignData, KelvracompData, nullptr, nullptr, tooMany);
}

bool TakeoffDesignCalculation::CalculateCurrentMember(const TakeoffDialogContext& Context, TDesignData& DesignData,
                                                      TKelvracompData& KelvracompData, DesignStatusLabels& Labels)
{
    DesignCalc::CurrentMemberInputs in;
    in.Calc = inputsOf(Context);
    in.SpanText = DesignData.GetSpanString();
    // The bearing text holds the end bearing first and the internal bearing second, parted by any
    // amount of white space: "90  45" gives 90 and 45. With "90" alone the second is missing and
    // becomes 0, and so does a part that isn't a plain whole number, such as "90mm".
    const QStringList bearing =
        DesignData.GetDesignDataRecord().BearingString.simplified().split(u' ', Qt::SkipEmptyParts);
    in.EndBearing = bearing.value(0).toInt();
    in.InternalBearing = bearing.value(1).toInt();
    DesignCalc::DesignStatusLabelStates states;
    DesignCalc::MemberReactions reactions;
    bool tooMany = false;
    const bool calculated =
        DesignCalc::CalculateCurrentMember(in, DesignData, KelvracompData, nullptr, states, reactions, tooMany);
    fill(states, Labels);
    return calculated;
}

// Differs from CalculateCurrentMember() in taking the bearings from In and not from the design
// record, in adding the reactions applied from elsewhere, and in handing back the member's own
// reactions.
bool TakeoffDesignCalculation::CalculateBeamSpanSet(const TakeoffDialogContext& Context, TDesignData& DesignData,
                                                    TKelvracompData& KelvracompData, const BeamSpanSetInputs& In,
                                                    DesignStatusLabels& Labels, BeamSpanSetResults& Out)
{
    DesignCalc::CurrentMemberInputs in;
    in.Calc = inputsOf(Context);
    // Loads, headings and factors belong together and are passed on as one set.
    // DetailedCalcsOptions() must pass the same three, or the detailed view would show other
    // reactions than those designed for.
    in.Calc.AdditionalReacts = In.AppliedLoads;
    in.Calc.AddLCHeadings = In.AppliedHeadings;
    in.Calc.AddLCFactors = In.AppliedFactors;
    in.Calc.UseEuroCodeDynamicCheck = In.UseEuroCode;
    in.SpanText = DesignData.GetSpanString();
    in.EndBearing = In.EndBearing;
    in.InternalBearing = In.InternalBearing;
    DesignCalc::DesignStatusLabelStates states;
    DesignCalc::MemberReactions reactions;
    bool tooMany = false;
    const bool calculated =
        DesignCalc::CalculateCurrentMember(in, DesignData, KelvracompData, In.CalcData, states, reactions, tooMany);
    fill(states, Labels);
    // Copied out whatever the result, so the caller should look at the return value before using
    // the reactions.
    Out.Reactions = reactions.ReactionsOut;
    Out.Headings = reactions.HeadingsOut;
    Out.Factors = reactions.FactorsOut;
    Out.TooManyCombinations = tooMany;
    return calculated;
}

MemberCalculation::CalculateOptions TakeoffDesignCalculation::DetailedCalcsOptions(const TakeoffDialogContext& Context,
                                                                                    const TDesignData& DesignData,
                                                                                    const BeamSpanSetInputs& In)
{
    // the inputs the span set was calculated with, so the view adds the
    // same reactions the design did
    DesignCalc::VanrCalculateInputs in = inputsOf(Context);
    in.AdditionalReacts = In.AppliedLoads;
    in.AddLCHeadings = In.AppliedHeadings;
    in.AddLCFactors = In.AppliedFactors;
    return DesignCalc::AppliedReactionsOptions(in, DesignData.GetDesignDataRecord());
}

void TakeoffDesignCalculation::SetDesignStatusLabels(const TDesignData& DesignData, DesignStatusLabels& Labels)
{
    // Without a calculated member there are no results to describe, so the TakeoffDesignServices
    // version sets the labels. The qualified name makes sure that version runs and not this one
    // again.
    if (!DesignData.GetMemberCalculated()) {
        TakeoffDesignServices::SetDesignStatusLabels(DesignData, Labels);
        return;
    }
    // without the member model every combination's deflection counts
    const TKelvracompData model;
    DesignCalc::DesignStatusLabelStates states;
    DesignCalc::SetDesignStatusLabels(DesignData, model, states);
    fill(states, Labels);
}

QString TakeoffDesignCalculation::GetMaxDeflectionString(const TDesignData& DesignData,
                                                        const TKelvracompData& KelvracompData)
{
    return DesignCalc::GetMaxDeflectionString(DesignData, KelvracompData, false);
}
