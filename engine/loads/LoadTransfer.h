#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"
#include "core/load/Kelvraatyp.h"

#include <QString>

class TDynamicLoadData;
class TKelvraCompCalcData;
class TKelvracompData;
struct LoadTransferContext;

// The X and Y load records of a member: its gravity and lateral lists are
// transferred into the gravity and lateral records, which are then resolved
// onto the requested axis by the member's rotation about its own axis.
namespace LoadTransfer {

// Axis 1 builds the X record, 2 the Y record. True when the axis has a
// strength combination. J2Text: the timber's J2, "2" for other materials.
bool TransferLoadToKELVRAdld(MaterialCodeTypeSet MaterialCodeType, int Axis, bool LimitState, int CurrentElement,
                             const TKelvraScreen* Screen, TKelvraApplication* Application,
                             const QString& LastFileName, const QString& LastDataPath,
                             const QString& DataBaseSystemPath, TKelvraCompCalcData& CalcData,
                             TKelvracompData& CompData, const QString& J2Text);

// The second half of TransferLoadToKELVRAdld: the gravity and lateral
// records as they stand resolved onto Axis by the member's rotation.
bool ResolveLoadsOntoAxis(MaterialCodeTypeSet MaterialCodeType, int Axis, bool LimitState,
                          const TKelvraScreen* Screen, TKelvraApplication* Application,
                          const QString& DataBaseSystemPath, TKelvraCompCalcData& CalcData,
                          TKelvracompData& CompData);

// The gravity and lateral records of the calculation data from the
// member's two lists. The system settings and the load model live for one
// call, also when it ends on an error.
void TransferLoadstoGravityAndLateralDLDStructure(MaterialCodeTypeSet MaterialCodeType, bool LimitState,
                                                  TKelvracompData& CompData, TKelvraCompCalcData& CalcData,
                                                  const QString& DataBaseSystemPath, const QString& LastDataPath,
                                                  const QString& LastFileName, TKelvraApplication* Application,
                                                  const TKelvraScreen* Screen, int CurrentElement,
                                                  const QString& J2Text);

// A member that keeps its own load records: only their combination data
// is refreshed from the member.
void CopyJ2_K1_Data(const LoadTransferContext& context, TDynamicLoadData& LoadData, THeadLabelArray& Labels,
                    THeadLabelNumArray& LabelNums, TNumKelvraLCBoolArray& LoadsApplied, const QString& J2Text);

// One source record added to the axis record: every word of a magnitude
// wrapped in Prefix and Suffix; the first source gives its combinations,
// the second is paired with them by label. AxialOnly copies the axial base
// cases alone. False, with nothing added, when the axis record would hold
// more than 80 base cases.
struct CopySource {
    const TDynamicLoadData* Source = nullptr;
    THeadLabelArray Labels;
    THeadLabelArray OtherLabels;
    THeadLabelNumArray LabelNums;
    TNumKelvraLCBoolArray LoadsApplied;
};
bool CopyData(const LoadTransferContext& context, TDynamicLoadData& Target, const CopySource& Source,
              const QString& Prefix, const QString& Suffix, THeadLabelArray& Labels, THeadLabelNumArray& LabelNums,
              TNumKelvraLCBoolArray& LoadsApplied, bool Sine, bool AxialOnly = false);

} // namespace LoadTransfer
