/*
 * Turns a member's gravity and lateral load lists into the load record of its X or Y axis, in two
 * stages. The first fills the gravity and lateral records in the calculation data, or only
 * refreshes them when the member keeps its own. The second clears the record of the requested axis
 * and adds both to it through CopyData, one scaled by the cosine and the other by the sine of the
 * member's rotation. The stages hand over through the calculation data, so the first must have run
 * before the second. Combinations and base cases are counted from 1.
 */
#include "engine/loads/LoadTransfer.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "engine/loads/AxisLoadTransfer.h"
#include "engine/loads/BaseLoadCases.h"
#include "engine/loads/CombinationLabels.h"
#include "engine/loads/LoadMagnitudeText.h"
#include "engine/loads/LoadModelMarks.h"
#include "engine/loads/LoadTransferContext.h"
#include "engine/loads/ReferencedMembers.h"
#include "model/materials/KelvraCompSteel.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/member/TKelvracompData.h"

#include <cmath>
#include <vector>

using KelvraCompString::Real_to_str;
using KelvraCompString::Str_to_Real;

namespace LoadTransfer {

namespace {

QString twoDecimals(double value)
{
    return Real_to_str(value, 0, 2, 2);
}

const QString kLS2 = QStringLiteral("LS2");
const QString kTaper = QStringLiteral("TAPERLOAD ");

// Blanks the slots from the given one up to 15, the highest combination number. Callers pass the
// first unused number, so the entries below it stay.
void clearLabels(THeadLabelArray& labels, THeadLabelNumArray& nums, TNumKelvraLCBoolArray& flags, int from)
{
    for (int i = from; i <= 15; ++i) {
        labels[i] = NONE;
        nums[i] = 0;
        flags[i] = false;
    }
}

// Every word of a magnitude wrapped; the taper prefix stays in front.
QString rotated(const QString& mag, const QString& prefix, const QString& suffix)
{
    QString text = BaseLoadCases::MagnitudePart(mag);
    QString front;
    // The taper mark ends in a blank, so it would count as a word and be wrapped like a value. Cut
    // off first, "TAPERLOAD 2 5" with "(" and ")*Cos(a)" becomes "TAPERLOAD (2)*Cos(a)
    // (5)*Cos(a)".
    if (text.startsWith(kTaper)) {
        front = kTaper;
        text = text.mid(kTaper.size());
    }
    LoadMagnitudeText::InsertStringIntoMagnitude(text, prefix, suffix);
    return front + text;
}

// Timber is looked up by its record; every other material goes through the steel section name and
// counts as circular when its type mark is CHS. A circular section is not split by rotation: each
// axis takes its own list whole.
bool isSectionCircular(const LoadTransferContext& c)
{
    TKelvracompData& comp = *c.CompData;
    if (comp.Getmat() == u'T')
        return KelvraCompTimber::GetTimberRoundTimber(c.MaterialCodeType, c.DataBaseSystemPath,
                                                      comp.GetTimberRecord().Timber);
    return KelvraCompSteel::GetSteelTypeMark(c.DataBaseSystemPath, comp.GetSteelRecord().SectionName) == CHS;
}

void tooManyBaseCases(const LoadTransferContext& c)
{
    newkelvrawerr::KELVRAShowMessage(QStringLiteral("The loads of member ") + c.CompData->GetBM_Mark()
                                         + QStringLiteral(" need more than 80 base load cases.\n"
                                                          "Unable to complete the current task."),
                                     c.Host.application, c.Host.screen);
}

} // namespace

// Leaves the loads of the record alone and rewrites what depends on the member: K1, deflection
// limits, labels, applied flags and the J2 of every base case. The combination count comes from
// the record itself, so it has to be filled beforehand.
void CopyJ2_K1_Data(const LoadTransferContext& context, TDynamicLoadData& LoadData, THeadLabelArray& Labels,
                    THeadLabelNumArray& LabelNums, TNumKelvraLCBoolArray& LoadsApplied, const QString& J2Text)
{
    TKelvracompData& comp = *context.CompData;
    LoadData.ClearBaseCaseFrom();
    const int n = LoadData.GetNumOfCombinations(context.LimitState, false);
    if (n <= 0) {
        clearLabels(Labels, LabelNums, LoadsApplied, 1);
    } else {
        for (int LC = 1; LC <= n; ++LC) {
            LoadData.PutK1str(LC, twoDecimals(comp.GetAppliedK1Val(LC, context.LimitState)), context.DType1);
            LoadData.PutDefNum(LC, QString::number(LC), context.DType2);
            LoadData.PutDeflectionLim(
                1, LC, comp.GetUserDefinedDeflectionLimit(LC, context.DeflectionProfile, context.DataBaseSystemPath),
                comp.GetUserDefinedDeflectionRatio(LC, context.DeflectionProfile, context.DataBaseSystemPath),
                comp.GetUserDefinedCantDeflectionLimit(LC));
            LabelNums[LC] = LC;
            LoadsApplied[LC] = true;
            // Labels count up from DL, so combination 1 gets DL and combination 3 the label two
            // places after it. From 9 on the label is not set here, while the number and the flag
            // are.
            if (LC <= 8)
                Labels[LC] = static_cast<LoadLabels>(DL + LC - 1);
            AxisLoadTransfer::CopyUserDefinedToApplied(context, LC, LC);
        }
        if (n <= 14)
            clearLabels(Labels, LabelNums, LoadsApplied, n + 1);
    }
    // This also runs when the record has no combinations. A base case not marked for J2 gets "1",
    // which leaves a product unchanged, for both the strength and the serviceability value.
    for (int B = 1; B <= LoadData.GetNumOfBaseLoadCases(); ++B) {
        LoadData.PutBasePos(B, QStringLiteral("T"));
        const QString j2 = LoadData.GetApplyJ2(B) ? J2Text : QStringLiteral("1");
        LoadData.PutBasej2S(B, j2);
        LoadData.PutBasej2US(B, j2);
    }
}

// Appends the base cases of one source behind those already in Target and then brings in its
// combinations. Which of the two ways is used depends on whether Target held base cases on entry,
// not on which call came first: if the first source was empty, the second one supplies the
// combinations as the first would have.
bool CopyData(const LoadTransferContext& context, TDynamicLoadData& Target, const CopySource& From,
              const QString& Prefix, const QString& Suffix, THeadLabelArray& Labels, THeadLabelNumArray& LabelNums,
              TNumKelvraLCBoolArray& LoadsApplied, bool Sine, bool AxialOnly)
{
    const TDynamicLoadData& source = *From.Source;
    const int n = source.GetNumOfBaseLoadCases();
    if (n == 0)
        return true;
    const bool LS = context.LimitState;
    const QString& D1 = context.DType1;
    const int offset = Target.GetNumOfBaseLoadCases();
    // Gives the number in Target of each source base case, with 0 for one that is left out. With 3
    // base cases in Target and an axial-only copy of a source whose cases 2 and 4 are axial, 2
    // maps to 4, 4 maps to 5, and the rest stay 0.
    std::vector<int> map(static_cast<std::size_t>(n) + 1, 0);
    int count = offset;
    for (int B = 1; B <= n; ++B)
        if (!AxialOnly || source.GetBaseTyp(B) == QLatin1String("A"))
            map[static_cast<std::size_t>(B)] = ++count;
    if (count == offset)
        return true;
    // The limit is tested before the first write to Target, so a refused copy leaves it as it was.
    if (count > TDLD::MaxBaseCases)
        return false;
    const auto to = [&](int B) { return map[static_cast<std::size_t>(B)]; };
    // an axial load acts along the member: it takes no share of the other direction
    const auto factored = [&](int B) { return to(B) != 0 && !(Sine && source.GetBaseTyp(B) == QLatin1String("A")); };

    Target.PutNumOfBaseLoadCases(count);
    for (int B = 1; B <= n; ++B) {
        if (to(B) == 0)
            continue;
        const WykBaseCaseRec& b = source.DLD.BaseLoads[B];
        const QString typ = source.GetBaseTyp(B);
        // Turning the member about its own axis does not change a force along it, so an axial
        // magnitude is copied without the sine or cosine wrapping.
        const QString mag = typ == QLatin1String("A") ? source.GetBaseMag(B) : rotated(source.GetBaseMag(B), Prefix, Suffix);
        Target.PutBaseLoads(to(B), typ, mag, source.GetBaseLoc(B), source.GetBasePos(B), source.GetBaseJ2S(B),
                            b._j2US, source.GetBaseMagnitude(B), source.GetBaseCalculate(B));
        Target.PutBaseCaseFrom(source.GetBaseCaseFrom(1, B), 1, to(B));
        Target.PutBaseCaseFrom(source.GetBaseCaseFrom(2, B), 2, to(B));
    }
    // These settings belong to the whole record, not to a base case: when both sources have base
    // cases to copy, those of the later call remain.
    Target.PutUseLoopAsSpan(source.GetUseLoopAsSpan());
    Target.PutSpanLoopValue(source.GetSpanLoopValue());
    Target.PutSpanLCCases(source.GetSpanLCCases());
    Target.PutNumUpliftSpans(source.GetNumUpliftSpans());

    const int strength = source.GetNumOfCombinations(LS, false);
    // Target is still empty, so the source's combinations are taken over in their own order, up to
    // 15. Each round reads the count again to find the next number, which is why the count is
    // raised before the factors are written.
    if (offset == 0) {
        for (int k = 1; k <= strength; ++k) {
            const int c = Target.GetNumOfCombinations(LS, false) + 1;
            if (c > 15)
                break;
            Target.PutNumOfCombinedCases(static_cast<qint8>(c), D1);
            for (int B = 1; B <= n; ++B)
                if (factored(B))
                    Target.PutCFstr(c, to(B), source.GetCFstr(k, B, D1), D1);
            Target.PutK1str(c, source.GetK1str(k, D1), D1);
            Target.PutSFstr(c, D1, source.GetSFstr(k, D1));
            Target.PutDFstr(c, D1, source.GetDFstr(k, D1));
            Labels[c] = From.Labels[k];
            LabelNums[c] = From.LabelNums[k];
            LoadsApplied[c] = From.LoadsApplied[k];
        }
        // Serviceability combinations have a count of their own in the record, so they are copied
        // in a separate loop and not alongside the strength ones.
        if (LS) {
            const int service = source.GetNumOfCombinations(true, true);
            for (int k = 1; k <= service; ++k) {
                const int c = Target.GetNumOfCombinations(true, true) + 1;
                if (c > 15)
                    break;
                Target.PutNumOfCombinedCases(static_cast<qint8>(c), kLS2);
                for (int B = 1; B <= n; ++B)
                    if (factored(B))
                        Target.PutCFstr(c, to(B), source.GetCFstr(k, B, kLS2), kLS2);
                Target.PutDFstr(c, kLS2, source.GetDFstr(k, kLS2));
            }
        }
        for (int k = 1; k <= strength; ++k) {
            const int number = source.GetDefNumInt(k, context.DType2);
            // A deflection number of 0 means none and is stored as an empty text, not as "0".
            Target.PutDefNum(k, number == 0 ? QString() : QString::number(number), context.DType2);
            Target.PutDeflectionLim(1, k, Str_to_Real(source.GetDeflectMaxStr(1, k)),
                                    Str_to_Real(source.GetDeflectRatioStr(1, k)),
                                    Str_to_Real(source.GetAllowDeflectCantStr(1, k)));
        }
    } else {
        bool paired = false;
        for (int k = strength; k >= 1; --k) {
            // A combination in which this source applies no load is skipped: it neither adds a
            // number to Target nor overwrites the values already there.
            if (!From.LoadsApplied[k])
                continue;
            // A combination whose label the other source also has is merged into that one's
            // number; 0 means there is no partner. With 3 combinations in Target, a label found at
            // 2 is written into 2, while an unmatched one becomes 4. The number found is valid in
            // Target because the first source's combinations kept their numbers when copied.
            int c = CombinationLabels::GetYLCombNumber(From.Labels, From.OtherLabels, k);
            if (c == 0) {
                c = Target.GetNumOfCombinations(LS, false) + 1;
                // Goes on instead of stopping, since a combination still to come may have a
                // partner and need no new number.
                if (c > 15)
                    continue;
                Target.PutNumOfCombinedCases(static_cast<qint8>(c), D1);
                // the added combination is checked for serviceability too
                if (LS && Target.GetNumOfCombinations(true, true) < c)
                    Target.PutNumOfCombinedCases(static_cast<qint8>(c), kLS2);
            }
            paired = true;
            Labels[c] = From.Labels[k];
            LabelNums[c] = From.LabelNums[k];
            LoadsApplied[c] = From.LoadsApplied[k];
            for (int B = 1; B <= n; ++B) {
                if (!factored(B))
                    continue;
                Target.PutCFstr(c, to(B), source.GetCFstr(k, B, D1), D1);
                if (LS) {
                    Target.PutCFstr(c, to(B), source.GetCFstr(k, B, kLS2), kLS2);
                    Target.PutDFstr(c, kLS2, source.GetDFstr(k, kLS2));
                }
            }
            // In a merged combination K1 and the SF and DF texts are replaced by those of this
            // source; only the load factors of the two sources stand side by side, as their base
            // cases have different numbers.
            Target.PutK1str(c, source.GetK1str(k, D1), D1);
            Target.PutSFstr(c, D1, source.GetSFstr(k, D1));
            Target.PutDFstr(c, D1, source.GetDFstr(k, D1));
            Target.PutSysFactEQN(c, 1, source.GetSysFactEQN(k, 1));
            Target.PutSysFactEQN(c, 2, source.GetSysFactEQN(k, 2));
        }
        if (paired) {
            // a base case of combination 1 acts in every combination the
            // second source added, with its dead factor
            TKelvracompData& comp = *context.CompData;
            const int combinations = Target.GetNumOfCombinations(LS, false);
            // Looks at the base cases of both sources that have a factor in combination 1 and
            // fills in each combination where that factor is zero. Factors that are already
            // non-zero stay. It must run after the loop above, when all combinations and their
            // labels are in place, because the label selects the factor.
            const auto carry = [&](const QString& dtype, int design) {
                bool error = false;
                for (int B = 1; B <= count; ++B) {
                    if (Target.GetCF(1, B, dtype, error) == 0.0)
                        continue;
                    for (int LC = 1; LC <= combinations; ++LC)
                        if (Target.GetCF(LC, B, dtype, error) == 0.0)
                            Target.PutCF(LC, B, dtype,
                                         comp.GetAppliedLoadModFactors(design, static_cast<int>(Labels[LC]) + 1, 1));
                }
            };
            // The design argument follows the factor set being filled: 1 without limit states, 2
            // for limit-state strength and 3 for serviceability.
            carry(D1, LS ? 2 : 1);
            if (LS)
                carry(kLS2, 3);
        }
    }
    for (int f = 1; f <= 2; ++f)
        Target.PutNumofSystemFactors(f, source.GetNumofSystemFactors(f));
    for (int f = 1; f <= source.GetNumofSystemFactors(1); ++f) {
        Target.PutSysFactEQN(f, 1, source.GetSysFactEQN(f, 1));
        Target.PutSysFactEQN(f, 2, source.GetSysFactEQN(f, 2));
        for (StressType s : {Fbend, Ftens, Fshear, Fcomp, FcPerp, FjntShr})
            Target.PutSFcheck(f, s, source.GetSFcheck(f, s));
    }
    return true;
}

// Fills both records afresh from the member's lists, unless the member keeps its own. It returns
// nothing: a failure is shown to the user, and too many base cases leave both records cleared.
void TransferLoadstoGravityAndLateralDLDStructure(MaterialCodeTypeSet MaterialCodeType, bool LimitState,
                                                  TKelvracompData& CompData, TKelvraCompCalcData& CalcData,
                                                  const QString& DataBaseSystemPath, const QString& LastDataPath,
                                                  const QString& LastFileName, TKelvraApplication* Application,
                                                  const TKelvraScreen* Screen, int CurrentElement,
                                                  const QString& J2Text)
{
    // the load model lives for this call only, also when it ends on an error;
    // it is read only when a load names one of its marks
    bool usesModel = false;
    // The test on usesModel in the loop condition ends the search at the first hit in either list,
    // so a later load cannot set it back to false. At most 100 loads of a list are looked at.
    for (LoadAxis list : {LA_Xaxis_, LA_Yaxis_})
        for (int i = 1; i <= std::min(CompData.GetNumberOfLoads(list), 100) && !usesModel; ++i)
            usesModel = CompData.UsesVeroziZadiData(list, i);
    const std::unique_ptr<LoadModelMarks> model =
        usesModel ? LoadModelMarks::LoadFromFile(LastDataPath + LastFileName, DataBaseSystemPath) : nullptr;

    LoadTransferContext context;
    context.CompData = &CompData;
    context.MaterialCodeType = MaterialCodeType;
    context.SetDesignMethod(LimitState);
    // The context only borrows the model. The owning pointer is declared before it and therefore
    // outlives it, and the same scope holds the references object that the context points to.
    context.LoadModel = model.get();
    context.DataBaseSystemPath = DataBaseSystemPath;
    context.LastDataPath = LastDataPath;
    context.LastFileName = LastFileName;
    context.Host = {Application, Screen};
    context.CurrentElement = CurrentElement;
    if (CompData.Getmat() == u'T')
        context.DeflectionProfile = CompData.GetDeflectionProfile(KelvraCompTimber::GetTimberDeflectionProfile(
            MaterialCodeType, DataBaseSystemPath, CompData.GetTimberRecord().Timber));
    ReferencedMembers references(context);
    context.References = &references;

    for (int LC = 1; LC <= 15; ++LC)
        CompData.PutAppliedLoadCombHeading(LC, QString());
    TDynamicLoadData& gravity = *CalcData.GetGravityDynamicLoadData_();
    TDynamicLoadData& lateral = *CalcData.GetLateralDynamicLoadData_();

    // The member's own records must not be rebuilt from its lists, so this branch returns before
    // the transfer starts.
    if (CompData.GetUseKelvraDLDLoadStructure()) {
        CopyJ2_K1_Data(context, gravity, CalcData.GravityHeadingLabel, CalcData.GravityHeadingLabelNum,
                       CalcData.LoadsAppliedGravityAxis, J2Text);
        const int n = gravity.GetNumOfCombinations(LimitState, false);
        if (n <= 14)
            for (int LC = n + 1; LC <= 15; ++LC)
                CompData.PutAppliedLoadCombHeading(LC, QString());
        CopyJ2_K1_Data(context, lateral, CalcData.LateralHeadingLabel, CalcData.LateralHeadingLabelNum,
                       CalcData.LoadsAppliedLateralAxis, J2Text);
        return;
    }
    // Set before the transfer object is created from the context, so the pitch is there when the
    // magnitudes are written.
    context.PitchText = LoadMagnitudeText::MakePitchText(CompData.GetPitch());
    try {
        AxisLoadTransfer transfer(context);
        struct Direction {
            TDynamicLoadData& record;
            THeadLabelArray& labels;
            THeadLabelNumArray& nums;
            TNumKelvraLCBoolArray& flags;
            LoadAxis list;
        };
        const Direction directions[] = {
            {gravity, CalcData.GravityHeadingLabel, CalcData.GravityHeadingLabelNum, CalcData.LoadsAppliedGravityAxis,
             LA_Xaxis_},
            {lateral, CalcData.LateralHeadingLabel, CalcData.LateralHeadingLabelNum, CalcData.LoadsAppliedLateralAxis,
             LA_Yaxis_},
        };
        int axis = 1;
        // Gravity is transferred first as axis 1, then lateral as axis 2, both through the same
        // transfer object. The flags are reset before each run so that none is left from an
        // earlier calculation.
        for (const Direction& d : directions) {
            for (int i = 1; i <= 15; ++i)
                d.flags[i] = false;
            const TLoadArray loads = *CompData.GetLoadArray(d.list);
            transfer.TransferCurrentAxis(d.record, loads, 1, CompData.GetNumberOfLoads(d.list), d.labels, d.nums,
                                         d.flags, J2Text, axis++);
        }
    } catch (const TooManyBaseCases&) {
        // half the loads would size the member wrongly: nothing is left to design
        gravity.ClearData();
        lateral.ClearData();
        tooManyBaseCases(context);
    } catch (const std::exception&) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("An error has occured while transferring the gravity and "
                                                        "lateral loads.\nUnable to complete the current task."),
                                         Application, Screen);
    }
}

bool TransferLoadToKELVRAdld(MaterialCodeTypeSet MaterialCodeType, int Axis, bool LimitState, int CurrentElement,
                             const TKelvraScreen* Screen, TKelvraApplication* Application,
                             const QString& LastFileName, const QString& LastDataPath,
                             const QString& DataBaseSystemPath, TKelvraCompCalcData& CalcData,
                             TKelvracompData& CompData, const QString& J2Text)
{
    // Any failure here is seen only through the records: if they were cleared, the second stage
    // finds nothing to copy and returns false.
    TransferLoadstoGravityAndLateralDLDStructure(MaterialCodeType, LimitState, CompData, CalcData,
                                                 DataBaseSystemPath, LastDataPath, LastFileName, Application, Screen,
                                                 CurrentElement, J2Text);
    return ResolveLoadsOntoAxis(MaterialCodeType, Axis, LimitState, Screen, Application, DataBaseSystemPath, CalcData,
                                CompData);
}

// Rebuilds the axis record from scratch on each call, so repeating it does not add the loads
// twice. Its context has no load model, references or pitch text, because the magnitudes in the
// two records are already written out.
bool ResolveLoadsOntoAxis(MaterialCodeTypeSet MaterialCodeType, int Axis, bool LimitState,
                          const TKelvraScreen* Screen, TKelvraApplication* Application,
                          const QString& DataBaseSystemPath, TKelvraCompCalcData& CalcData,
                          TKelvracompData& CompData)
{
    LoadTransferContext context;
    context.CompData = &CompData;
    context.MaterialCodeType = MaterialCodeType;
    context.SetDesignMethod(LimitState);
    context.DataBaseSystemPath = DataBaseSystemPath;
    context.Host = {Application, Screen};

    const bool X = Axis == 1;
    TDynamicLoadData& target = X ? *CalcData.GetXDynamicLoadData() : *CalcData.GetYDynamicLoadData();
    THeadLabelArray& labels = X ? CalcData.XHeadingLabel : CalcData.YHeadingLabel;
    THeadLabelNumArray& nums = X ? CalcData.XHeadingLabelNum : CalcData.YHeadingLabelNum;
    TNumKelvraLCBoolArray& flags = X ? CalcData.LoadsAppliedXAxis : CalcData.LoadsAppliedYAxis;
    CopySource gravity{CalcData.GetGravityDynamicLoadData_().get(), CalcData.GravityHeadingLabel,
                       CalcData.LateralHeadingLabel, CalcData.GravityHeadingLabelNum, CalcData.LoadsAppliedGravityAxis};
    CopySource lateral{CalcData.GetLateralDynamicLoadData_().get(), CalcData.LateralHeadingLabel,
                       CalcData.GravityHeadingLabel, CalcData.LateralHeadingLabelNum, CalcData.LoadsAppliedLateralAxis};
    // Each axis takes its own list by the cosine and the other one by the sine: gravity and
    // lateral for X, lateral and gravity for Y.
    const CopySource& cosine = X ? gravity : lateral;
    const CopySource& sine = X ? lateral : gravity;
    for (int i = 1; i <= 15; ++i)
        flags[i] = false;
    target.ClearData();
    target.ClearBaseCaseFrom();

    const double a = CompData.GetMemberRotation();
    const int R = static_cast<int>(std::nearbyint(a)); // halves to the even neighbour
    const bool circular = isSectionCircular(context);
    const QString angle = Real_to_str(std::abs(a), 0, 1, 1);
    bool ok = true;
    // At a quarter turn the cosine is zero and the axis's own list adds no cross load. A circular
    // section still takes that list whole, at any angle.
    const bool cosinePart = KelvraCompMath::DCos(a) != 0.0 || circular;
    if (cosinePart) {
        // The rounded angle decides only whether the text is wrapped. At 0.4 degrees R is 0 and
        // the cosine part is copied as it stands, yet the sine part below is still added, since
        // that test uses the exact angle.
        const bool plain = R == 0 || R == 180 || R == 360 || circular;
        ok = CopyData(context, target, cosine, plain ? QString() : QStringLiteral("("),
                      plain ? QString() : QStringLiteral(")*Cos(") + Real_to_str(a, 0, 1, 1) + u')', labels, nums,
                      flags, false);
    }
    if (ok && KelvraCompMath::DSin(a) != 0.0 && !circular) {
        const bool plain = R == 90 || R == 270;
        // The angle is written without its sign, so the sign goes into the prefix. At 30 degrees a
        // lateral word w reaches X as "-1*(w)*Sin(30)" and a gravity word reaches Y as
        // "(w)*Sin(30)"; at -30 degrees the minus changes over to Y.
        const bool negative = (Axis == 2 && a < 0) || (Axis == 1 && a > 0);
        QString prefix, suffix;
        if (!plain) {
            prefix = negative ? QStringLiteral("-1*(") : QStringLiteral("(");
            suffix = QStringLiteral(")*Sin(") + angle + u')';
        }
        // With Sine set, the other direction's axial base cases are copied but get no load factors
        // from this source.
        ok = CopyData(context, target, sine, prefix, suffix, labels, nums, flags, true);
    }
    if (ok && !cosinePart) {
        // axial loads act along the member at every rotation
        ok = CopyData(context, target, cosine, QString(), QString(), labels, nums, flags, false, true);
    }
    // The second copy can be refused after the first has gone in. The record is emptied so that a
    // member is not designed for half its loads.
    if (!ok) {
        target.ClearData();
        target.ClearBaseCaseFrom();
        for (int i = 1; i <= 15; ++i)
            flags[i] = false;
        tooManyBaseCases(context);
        return false;
    }
    // An axis without loads also ends here with false, but without a message.
    return target.GetNumOfCombinations(LimitState, false) > 0;
}

} // namespace LoadTransfer
