#pragma once

#include "dialogs/TakeoffDialogServices.h"

// The design program's mark calculation as the takeoff's member dialogs
// use it: member models from the job's model library, marks calculated
// by the member engine, status texts of the result.
class TakeoffDesignCalculation : public TakeoffDesignServices {
public:
    bool LoadMasterMark(const TakeoffDialogContext& Context, TDesignData& DesignData, const QString& Mark,
                        TKelvracompData& KelvracompData, bool DefaultData) override;
    bool VanrCalculateMark(const TakeoffDialogContext& Context, TDesignData& DesignData,
                           TKelvracompData& KelvracompData, bool UseEuroCode, int MinimumEndBearing) override;
    // The plan member's spans are the mark's; its bearings the mark's
    // bearing text (end, internal).
    bool CalculateCurrentMember(const TakeoffDialogContext& Context, TDesignData& DesignData,
                                TKelvracompData& KelvracompData, DesignStatusLabels& Labels) override;
    bool CalculateBeamSpanSet(const TakeoffDialogContext& Context, TDesignData& DesignData,
                              TKelvracompData& KelvracompData, const BeamSpanSetInputs& In,
                              DesignStatusLabels& Labels, BeamSpanSetResults& Out) override;
    MemberCalculation::CalculateOptions DetailedCalcsOptions(const TakeoffDialogContext& Context,
                                                             const TDesignData& DesignData,
                                                             const BeamSpanSetInputs& In) override;
    void SetDesignStatusLabels(const TDesignData& DesignData, DesignStatusLabels& Labels) override;
    QString GetMaxDeflectionString(const TDesignData& DesignData, const TKelvracompData& KelvracompData) override;
};
