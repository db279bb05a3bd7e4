/*
 * Takes a member from its loads to its design results, be it a single member, a group of studs or
 * the element groups of an imported frame. CalculateMember loads the material and walks the
 * elements; for each one, Call resolves the loads onto the axes, applies them through
 * ApplyTheLoads and runs the timber or steel checks. The two axis flags steer the flow: a stage
 * that fails switches its axis off and later stages skip it. X is worked before Y, because the Y
 * design ends with a biaxial check that reads the X results. With several studs or groups the
 * governing one is calculated once more on its own, so the shared calculation data ends up holding
 * its records.
 */
#include "engine/driver/MemberCalculation.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/load/newkelvrapars.h"
#include "core/text/KelvraCompString.h"
#include "engine/driver/FrameDesignInfo.h"
#include "engine/driver/LoadApplication.h"
#include "engine/driver/MemberDataSetup.h"
#include "engine/loads/AxisLoadTransfer.h"
#include "engine/loads/LoadTransfer.h"
#include "engine/steel/KELVRA4100.h"
#include "engine/steel/KELVRAsdes.h"
#include "engine/timber/KelvraCompTimbIBeamModule.h"
#include "engine/timber/ZAVU1684.h"
#include "engine/timber/ZAVU1720.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace MemberCalculation {

namespace {

using KelvraCompString::Str_to_Int;

QStringList wordsOf(const QString& s) { return s.split(u' ', Qt::SkipEmptyParts); }

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
double roundEven(double v) { return std::nearbyint(v); }

// One call of CalculateMember: its arguments and the state its nested
// routines share.
struct Call {
    MaterialCodeTypeSet Mct = mct_Australia;
    bool Design = true;
    bool DesignInLimitState = false;
    bool LLDefOnly = false;
    bool CalcBearing = false;
    bool UseHalfLay = false;
    bool IncludeStaticResponse = false;
    bool ReportHolePositions = false;
    int LC = 0;
    // These three point at the caller's own flags, so an axis switched off in here is off for
    // CalculateMember at once.
    bool* XAxisOn = nullptr;
    bool* YAxisOn = nullptr;
    bool* Halted = nullptr;
    // Borrowed objects. CalculateMember sets Comp, Calc and Options for each call; SteelProp and
    // TimberProp can stay null when the member is of another material.
    TKelvracompData* Comp = nullptr;
    TSteelProp* SteelProp = nullptr;
    TTimberProp* TimberProp = nullptr;
    TKelvraCompCalcData* Calc = nullptr;
    QString DataBaseSystemPath;
    QString LastDataPath;
    QString LastFileName;
    TKelvraApplication* Application = nullptr;
    const TKelvraScreen* Screen = nullptr;
    const CalculateOptions* Options = nullptr;
    // the caller's gravity loads are in the gravity record
    bool GravityLoadsAdded = false;

    // Taken from the frame builder for each element, before the loads are applied.
    bool ReverseRestraints = false;
    bool FrameLoadsTapered = false;
    // Filled when the loads are applied about X and read later by the design, so it has to outlive
    // ApplyAboutCurrentAxis; the table for Y is a local there.
    KelvraCompTimbIBeamModule::THoleTable XHoles;
    bool XHolesSet = false;

    // Timber with a property object supplies its own text; everything else works with "2".
    QString J2() const
    {
        return Comp->Getmat() == u'T' && TimberProp ? TimberProp->GetJ2() : QStringLiteral("2");
    }

    // Manufactured timber is worked about X only and designed through CheckAgainstChart instead of
    // the general timber check.
    bool manufactured() const { return Comp->Getmat() == u'T' && TimberProp && TimberProp->GetManufactured(); }

    // Empties an axis for this lc. Fresh empty lists are stored in place of the old ones, so a
    // later reader finds nothing to work on rather than the points and loads of an earlier run.
    void dropAxis(int axis, int lc)
    {
        TKelvraCompCalcData& c = *Calc;
        if (axis == 1) {
            if (c.XDynamicLoadData)
                c.XDynamicLoadData->ClearData();
            c.PutXPNstartLoc_(lc, std::make_unique<PointList>());
            c.PutXPstartLoad_(lc, std::make_unique<TCurLoadList>());
        } else {
            if (c.YDynamicLoadData)
                c.YDynamicLoadData->ClearData();
            c.PutYPNStartLoc_(lc, std::make_unique<PointList>());
            c.PutYPstartLoad_(lc, std::make_unique<TCurLoadList>());
        }
        NewKelvraApld::DisposeReactionData(c.Engine, axis);
    }

    // Moves the axis records out of the calculation data, lets ApplyTheLoads replace them and
    // moves them back, whether it succeeded or not. Keep the way from the moves to the end free of
    // early returns, or the records would be lost.
    bool ApplyAboutCurrentAxis(int axis, int lc, const QString& SpanText)
    {
        TKelvraCompCalcData& c = *Calc;
        const bool x = axis == 1;
        std::unique_ptr<TMemData> mem = x ? std::move(c.XPMDta) : std::move(c.YPMDta);
        std::unique_ptr<TResData> res = x ? std::move(c.XPRestraintData) : std::move(c.YPRestraintData);
        // The spans are copied, not moved: when ApplyTheLoads returns without any, the stored
        // record is still in place and stays.
        std::unique_ptr<ContSpanRec> spans = std::make_unique<ContSpanRec>();
        if (const ContSpanRec* old = c.GetPcontSpans_(lc))
            *spans = *old;
        std::unique_ptr<TCalcLoadReduct> reduct = std::move(c.PloadReductFactors);
        // Worked on as copies and written back after the call, also when it gave false.
        VariablesArray vars = c.RazadoDozOesignVals;
        WorkStressRec basic = c.BasicWS;
        auto loads = std::make_unique<TCurLoadList>();
        auto points = std::make_unique<PointList>();
        auto notches = std::make_unique<NotchList>();
        TDynamicLoadData* thisData = x ? c.XDynamicLoadData.get() : c.YDynamicLoadData.get();
        TDynamicLoadData* otherData = x ? c.YDynamicLoadData.get() : c.XDynamicLoadData.get();
        if (thisData)
            thisData->PutCurrentAxis(x ? LA_Xaxis_ : LA_Yaxis_);

        LoadApplication::ApplyInput in;
        in.MaterialCodeType = Mct;
        in.CompData = Comp;
        in.SteelProp = SteelProp;
        in.TimberProp = TimberProp;
        in.Axis = axis;
        in.Design = Design;
        in.DesignInLimitState = DesignInLimitState;
        in.LLDefOnly = LLDefOnly;
        in.CalcBearing = CalcBearing;
        in.UseHalfLay = UseHalfLay;
        in.ReverseRestraints = ReverseRestraints;
        in.ImportFrame = Comp->GetImportFrame();
        in.FrameLoadsTapered = FrameLoadsTapered;
        in.DataBaseSystemPath = DataBaseSystemPath;
        in.SpanText = SpanText;
        in.Application = Application;
        in.Screen = Screen;
        LoadApplication::AxisRecords rec;
        rec.MemData = &mem;
        rec.ResData = &res;
        rec.ContSpans = &spans;
        rec.LoadReduct = &reduct;
        rec.DesignValues = &vars;
        rec.Loads = loads.get();
        rec.Notches = notches.get();
        rec.Points = points.get();
        rec.BasicWS = &basic;
        rec.ThisAxisLoadData = thisData;
        rec.OtherAxisLoadData = otherData;
        KelvraCompTimbIBeamModule::THoleTable yHoles;
        // Only the X table is kept for the design; the one for Y ends with this call.
        rec.HolePositions = x ? &XHoles : &yHoles;
        rec.Engine = &c.Engine;
        bool yHolesSet = false;
        bool result = LoadApplication::ApplyTheLoads(in, rec, x ? XHolesSet : yHolesSet, *Halted,
                                                     ReportHolePositions);
        if (result && Comp->Getmat() == u'C') {
            for (const TCurLoadRec& l : *loads) {
                // The whole type text has to be the single letter, in either case: "a" matches,
                // "AX" does not.
                if (l.Typ.toQString().left(3).compare(QLatin1String("A"), Qt::CaseInsensitive) == 0) {
                    newkelvrawerr::KELVRAShowMessage(
                        QStringLiteral("Axial loads are not permitted for concrete design.\n"
                                       "Remove all axial loads before analysing the member."),
                        Application, Screen);
                    // Clearing loads destroys the record the loop stands on, so the break below
                    // must follow without another turn.
                    points->clear();
                    loads->clear();
                    NewKelvraApld::DisposeReactionData(c.Engine, axis);
                    result = false;
                    break;
                }
            }
        }
        // Marks point and axial loads that stand at the far end of the member.
        if (result && spans && spans->NumSpans >= 1) {
            for (TCurLoadRec& l : *loads) {
                const QString type = l.Typ.toQString();
                if (type != u"P" && type != u"A")
                    continue;
                NewKelvraApld::LocationArray locs;
                bool err = false;
                bool parsed = true;
                // A copy goes to the parser, so the location text of the load keeps its wording.
                QString text = l.Loc;
                NewKelvraApld::AddLoadLocations(locs, 0, nullptr, err, false, false, type, *spans, vars, parsed,
                                                text);
                // Only the last position counts, and its sign is ignored: on a TotLength of 4000 a
                // load at 1000 and 4000 is marked, one at 1000 and 2000 is not.
                if (locs.Count >= 1 && std::abs(locs.Pos[static_cast<std::size_t>(locs.Count - 1)]) ==
                                           spans->TotLength)
                    l.AtEnd = true;
            }
        }
        c.PloadReductFactors = std::move(reduct);
        if (spans)
            c.PutPcontSpans_(lc, std::move(spans));
        c.RazadoDozOesignVals = vars;
        c.BasicWS = basic;
        // There is no member data when the span text was empty. The birdsmouth stiffness is taken
        // over on success only.
        if (mem) {
            mem->Axis = x ? LA_Xaxis_ : LA_Yaxis_;
            if (result)
                mem->BirdsMouthStiffness_ = basic._G47_;
        }
        if (x) {
            c.XPMDta = std::move(mem);
            c.XPRestraintData = std::move(res);
            c.PutXPstartLoad_(lc, std::move(loads));
            c.PutXPNstartLoc_(lc, std::move(points));
        } else {
            c.YPMDta = std::move(mem);
            c.YPRestraintData = std::move(res);
            c.PutYPstartLoad_(lc, std::move(loads));
            c.PutYPNStartLoc_(lc, std::move(points));
        }
        // There is one notch slot for each lc, not one for each axis, so when both axes are
        // applied it holds the notches of the Y pass.
        c.PutPNstartNotch_(lc, std::move(notches));
        return result;
    }

    // Resolves the loads of both axes before applying either, because ApplyTheLoads is given the
    // other axis's load data as well. An axis that is off, or whose loads fail to resolve, is
    // emptied by dropAxis.
    void ApplyLoadsToAxis(const QString& SpanText, int lc, int Element)
    {
        TKelvraCompCalcData& c = *Calc;
        const QString j2 = J2();
        if (Options && Options->AddGravityLoads) {
            // the records are made and the caller's loads added once; a
            // later pass of this call only resolves them again
            if (!GravityLoadsAdded) {
                LoadTransfer::TransferLoadstoGravityAndLateralDLDStructure(Mct, DesignInLimitState, *Comp, c,
                                                                           DataBaseSystemPath, LastDataPath,
                                                                           LastFileName, Application, Screen,
                                                                           Element, j2);
                TDynamicLoadData& gravity = *c.GetGravityDynamicLoadData_();
                // Counted before the caller's loads go in, so that the combinations they add can
                // be told apart from the member's own.
                const int before = gravity.GetNumOfCombinations(DesignInLimitState, false);
                Options->AddGravityLoads(gravity, *Comp);
                // a combination the caller added is applied like one of the
                // member's own
                const int after = std::min<int>(15, gravity.GetNumOfCombinations(DesignInLimitState, false));
                // With 3 combinations before and 5 after, 4 and 5 are marked as applied. Number 4
                // also gets the label DL + 3; from 9 on a combination has its number but no label
                // set here.
                for (int LC = std::max(1, before + 1); LC <= after; ++LC) {
                    c.LoadsAppliedGravityAxis[LC] = true;
                    c.GravityHeadingLabelNum[LC] = LC;
                    if (LC <= 8)
                        c.GravityHeadingLabel[LC] = static_cast<LoadLabels>(DL + LC - 1);
                }
                GravityLoadsAdded = true;
            }
            if (*XAxisOn)
                *XAxisOn = LoadTransfer::ResolveLoadsOntoAxis(Mct, 1, DesignInLimitState, Screen, Application,
                                                              DataBaseSystemPath, c, *Comp);
            // Tests the flag as it stands now, so it catches an axis that was off from the start
            // as well as one that has just failed.
            if (!*XAxisOn)
                dropAxis(1, lc);
            // Manufactured timber and concrete are worked about X alone, whatever the caller asked
            // for.
            if (manufactured() || Comp->Getmat() == u'C')
                *YAxisOn = false;
            else if (*YAxisOn)
                *YAxisOn = LoadTransfer::ResolveLoadsOntoAxis(Mct, 2, DesignInLimitState, Screen, Application,
                                                              DataBaseSystemPath, c, *Comp);
            if (!*YAxisOn)
                dropAxis(2, lc);
            // X goes first: the axial loads of the Y pass are added to the totals the X pass
            // stored on the member.
            if (*XAxisOn)
                *XAxisOn = ApplyAboutCurrentAxis(1, lc, SpanText);
            if (*YAxisOn)
                *YAxisOn = ApplyAboutCurrentAxis(2, lc, SpanText);
            return;
        }
        // Without gravity loads from the caller, each axis gets the member's own loads directly,
        // in the same order of steps as above.
        if (*XAxisOn)
            *XAxisOn = LoadTransfer::TransferLoadToKELVRAdld(Mct, 1, DesignInLimitState, Element, Screen, Application,
                                                             LastFileName, LastDataPath, DataBaseSystemPath, c,
                                                             *Comp, j2);
        if (!*XAxisOn)
            dropAxis(1, lc);
        if (manufactured() || Comp->Getmat() == u'C')
            *YAxisOn = false;
        else if (*YAxisOn)
            *YAxisOn = LoadTransfer::TransferLoadToKELVRAdld(Mct, 2, DesignInLimitState, Element, Screen, Application,
                                                             LastFileName, LastDataPath, DataBaseSystemPath, c,
                                                             *Comp, j2);
        if (!*YAxisOn)
            dropAxis(2, lc);
        if (*XAxisOn)
            *XAxisOn = ApplyAboutCurrentAxis(1, lc, SpanText);
        if (*YAxisOn)
            *YAxisOn = ApplyAboutCurrentAxis(2, lc, SpanText);
    }

    bool DesignTheMember(int axis, bool FirstPass, int lc, TSteelProp* steel);
    void DesignForCurrentCombination(int lc, bool FirstPass, TSteelProp* steel);
};

// Gathers what a timber check needs for one axis and lc. Apart from a few plain values it holds
// pointers, so mem, vars, basic, capacity and ctx must live as long as the returned record, and
// what a check writes through it lands in them.
ZAVU1720::TimberAxis timberAxis(Call& call, int axis, int lc, TMemData& mem, TResData* res, ContSpanRec* spans,
                                VariablesArray& vars, WorkStressRec& basic, WorkStressRec& capacity,
                                ZAVU1720::TimberCalcContext& ctx)
{
    TKelvraCompCalcData& c = *call.Calc;
    ZAVU1720::TimberAxis A;
    A.Mct = call.Mct;
    A.DataPath = call.DataBaseSystemPath;
    A.Mem = &mem;
    A.Res = res;
    A.Spans = spans;
    A.Vars = &vars;
    A.Loads = axis == 1 ? c.XDynamicLoadData.get() : c.YDynamicLoadData.get();
    A.Basic = &basic;
    A.Capacity = &capacity;
    A.Points = axis == 1 ? c.GetXPNstartLoc_(lc) : c.GetYPNStartLoc_(lc);
    A.Ctx = &ctx;
    A.Engine = &c.Engine;
    A.EngineAxis = axis;
    A.BaseCases = A.Loads ? A.Loads->GetNumOfBaseLoadCases() : 0;
    return A;
}

// The timber checks keep a support's bearing results only while they run:
// they are copied into the support's reaction record, combination by
// combination (every one when lc is 0), so the printed calculation reads
// what the check worked out.
void keepBearings(LoadEngineContext& Engine, int axis, int lc, const ZAVU1720::TimberCalcContext& ctx)
{
    // Bearings counts from 0 and the supports from 1, hence i + 1. A support without a reaction
    // record is passed over.
    for (std::size_t i = 0; i < ctx.Bearings.size(); ++i) {
        bool err = false;
        TReactionRec* r = NewKelvraApld::GetReactionPtr(Engine, static_cast<int>(i) + 1, false, false, err, axis);
        if (!r)
            continue;
        const ZAVU1720::SupportBearing& b = ctx.Bearings[i];
        r->BearLength = b.Length;
        r->BearWidth = b.Width;
        r->NumberOfMembers = b.Members;
        r->BearDepth = b.Depth;
        r->K7Length = b.K7Length;
        r->SupportingFp = b.SupportFp;
        r->SupportingPhi = b.SupportPhi;
        r->CheckSupportCrushing = b.CheckSupportCrushing;
        // An lc of 3 copies combination 3 alone, an lc of 0 copies 1 to 15, and an lc above 15
        // copies none.
        const int first = lc >= 1 ? lc : 1;
        const int last = lc >= 1 ? lc : 15;
        for (int K = first; K <= std::min(last, 15); ++K) {
            r->Reaction[K] = b.Reaction[K];
            r->BearingRatio[K] = b.Ratio[K];
            r->BearingStress[K] = b.Stress[K];
            r->AllowBearing[K] = b.Capacity[K];
            r->K7Comb[K] = b.K7[K];
            r->KProduct[K] = b.KProduct[K];
            r->EndAxialLoad[K] = b.EndAxial[K];
            r->SupportAxialStress[K] = b.SupportAxialStress[K];
            r->SupportAxialAllow[K] = b.SupportAxialAllow[K];
            r->SupportReactStress[K] = b.SupportReactStress[K];
            r->SupportReactAllow[K] = b.SupportReactAllow[K];
            r->RequiredLength[K] = b.RequiredLength[K];
            r->ExceedsMax[K] = b.Failed[K];
            // The single K7 ends as the last non-zero value copied, so a combination without one
            // does not wipe it.
            if (b.K7[K] != 0.0)
                r->K7 = b.K7[K];
        }
    }
}

// Designs one axis for one lc. False means there was nothing to design or a check halted;
// DesignForCurrentCombination answers it by emptying the axis.
bool Call::DesignTheMember(int axis, bool FirstPass, int lc, TSteelProp* steel)
{
    TKelvraCompCalcData& c = *Calc;
    const bool x = axis == 1;
    TMemData* mem = x ? c.XPMDta.get() : c.YPMDta.get();
    TDynamicLoadData* loads = x ? c.XDynamicLoadData.get() : c.YDynamicLoadData.get();
    TDynamicLoadData* otherLoads = x ? c.YDynamicLoadData.get() : c.XDynamicLoadData.get();
    PointList* points = x ? c.GetXPNstartLoc_(lc) : c.GetYPNStartLoc_(lc);
    PointList* otherPoints = x ? c.GetYPNStartLoc_(lc) : c.GetXPNstartLoc_(lc);
    TCurLoadList* loadList = x ? c.GetXPstartLoad_(lc) : c.GetYPstartLoad_(lc);
    ContSpanRec* spans = c.GetPcontSpans_(lc);
    TResData* res = x ? c.XPRestraintData.get() : c.YPRestraintData.get();
    if (!mem || !loads || !points || !spans || !res)
        return false;
    const bool useLS = mem->UseLS_;
    // An lc beyond the combinations of this axis is not designed. An lc of 0 stands for no
    // particular combination and passes this test.
    if (lc > 0 && loads->GetNumOfCombinations(useLS, false) < lc)
        return false;
    if (!loadList || loadList->empty())
        return false;
    std::unique_ptr<CritRec>& crit = x ? c.XTDes_CritResults : c.YTDes_CritResults;
    // A later pass hands the checks the record the first pass filled, instead of starting from a
    // blank one.
    if (FirstPass || !crit)
        crit = std::make_unique<CritRec>();
    const THeadLabelArray& labels = x ? c.XHeadingLabel : c.YHeadingLabel;
    const THeadLabelArray& otherLabels = x ? c.YHeadingLabel : c.XHeadingLabel;
    // The checks work on copies, so what they change in these stays inside this call. The timber
    // branch stores its new basic stresses and capacity factors itself, before its check runs.
    VariablesArray vars = c.RazadoDozOesignVals;
    WorkStressRec basic = c.BasicWS;
    WorkStressRec capacity = c.CapacityFactors;
    bool& halted = *Halted;

    // A round pole tapers, so the section modulus differs from point to point. Depth and width
    // serve as its two end diameters, the smaller one at distance 0. With 200 and 300 over 4000,
    // the point at 1000 has d = 225 and a modulus of d^3 * pi / 32, with 22 / 7 for pi.
    if (mem->RoundTimber && spans->TotLength > 0) {
        const double lo = std::min(mem->Depth_, mem->Width_);
        const double hi = std::max(mem->Depth_, mem->Width_);
        for (PointRec& p : *points) {
            const double d = lo + roundEven((hi - lo) / spans->TotLength * std::abs(p.dist));
            p.ROundZxx = d * d * d * (22.0 / 7.0) / 32.0;
        }
    }
    const QChar mat = Comp->Getmat();
    ZAVU1720::TimberCalcContext tctx;
    if (mat == u'T') {
        if (manufactured()) {
            ZAVU1720::TimberAxis A = timberAxis(*this, axis, lc, *mem, res, spans, vars, basic, capacity, tctx);
            KelvraCompTimbIBeamModule::CheckAgainstChart(A, halted, *TimberProp, *crit, XHoles, lc);
        } else {
            const TTimberRecord& tr = Comp->GetTimberRecord();
            ZAVU1720::BasicStressParams P;
            P.DataPath = DataBaseSystemPath;
            P.LimitState = useLS;
            P.SoftWood = mem->SoftWood_;
            P.InGrade = mem->UseInGrade_;
            P.Species = tr.Timber;
            // About Y the sides change places: the depth of the Y data is shared among the
            // laminations to get the width of one piece. A depth of 90 with 2 laminations gives
            // 45, by integer division.
            if (x) {
                P.Width = roundEven(mem->Width_);
                P.Depth = roundEven(mem->Depth_);
            } else {
                P.Width = static_cast<int>(roundEven(mem->Depth_)) / std::max(1, mem->NumVertLams_);
                P.Depth = roundEven(mem->Width_);
            }
            ZAVU1720::SetBasicWorkingStresses(Mct, std::max(1, mem->StructuralApplication), tr.Grade, P);
            // Without basic stresses there is nothing to check against, so the halt is passed on
            // and the axis fails.
            if (P.Halted) {
                halted = true;
                return false;
            }
            basic = P.Basic;
            capacity = P.Capacity;
            c.BasicWS = basic;
            c.CapacityFactors = capacity;
            ZAVU1720::TimberAxis A = timberAxis(*this, axis, lc, *mem, res, spans, vars, basic, capacity, tctx);
            QString failedBearing;
            ZAVU1720::CHECKTimberMember(A, lc, halted, otherLabels, labels, otherLoads, *crit, x && XHolesSet,
                                        QString(), otherPoints, failedBearing, QString());
        }
        // Has to run while tctx still exists, as the bearing results end with it.
        keepBearings(c.Engine, axis, lc, tctx);
        const QStringList f = wordsOf(Comp->GetNaturalFrequencyFactors());
        // The first word switches on the frequency check and the thirteenth the static response.
        // Either one is enough to call CheckMemberDynamics, which tests both again for itself.
        if (!halted && ((f.size() >= 1 && f.at(0) == u"1") || (f.size() >= 13 && f.at(12) == u"1")))
            CheckMemberDynamics(*spans, *mem, vars, *crit, *Comp, IncludeStaticResponse, halted);
        // The biaxial check needs the results of the X design, which ran just before. When that
        // failed, its points were emptied and the check is skipped.
        if (!x && !halted && c.XPMDta && c.GetXPNstartLoc_(lc) && !c.GetXPNstartLoc_(lc)->empty() &&
            c.XTDes_CritResults) {
            // X gets its own context and its own copies of the values, so the two axes do not
            // write into the same records during the joint check.
            ZAVU1720::TimberCalcContext xctx;
            VariablesArray xv = vars;
            WorkStressRec xb = basic, xc = capacity;
            ZAVU1720::TimberAxis X = timberAxis(*this, 1, lc, *c.XPMDta, c.XPRestraintData.get(), spans, xv, xb, xc,
                                                xctx);
            ZAVU1720::TimberAxis Y = timberAxis(*this, 2, lc, *mem, res, spans, vars, basic, capacity, tctx);
            ZAVU1720::CheckTimberBiAxial(X, Y, halted, c.XHeadingLabel, c.YHeadingLabel, *crit,
                                         *c.XTDes_CritResults);
        }
    } else if (mat == u'S') {
        std::unique_ptr<TSteelData>& sd = x ? c.XPSDta : c.YPSDta;
        // Made anew on each pass, so nothing is left from a section tried before.
        sd = std::make_unique<TSteelData>();
        if (!steel || !MemberDataSetup::SetSteelDataPointer(*sd, x ? LA_Xaxis_ : LA_Yaxis_, useLS, *Comp, steel, halted,
                                                            Application, Screen))
            return false;
        TSteelRecord& sr = Comp->GetSteelRecord();
        sd->SD_WebDepth = sr.WebDepth;
        sd->SD_WebThick = sr.WebThick;
        // A stiffener needs both web dimensions; with either at zero the setting on the steel
        // record has no effect.
        sd->SD_UseWebStiffner = sr.AlwaysUseWebStiffners && sr.WebDepth != 0 && sr.WebThick != 0;
        const QString spanText = Comp->GetBM_lengthXAxis();
        const QString bearing = Comp->GetBearing();
        if (useLS)
            KELVRA4100::Check4100Steel(*points, otherPoints, *spans, *mem, *res, lc, *crit, *sd, bearing, spanText,
                                       *loads, otherLoads, labels, otherLabels, vars, halted, c.Engine, Application,
                                       Screen);
        else
            KELVRAsdes::Check_Steel(*points, otherPoints, *spans, *mem, *res, lc, *crit, *sd, *loads, otherLoads, labels,
                                    otherLabels, spanText, bearing, halted, c.Engine);
        const QStringList f = wordsOf(Comp->GetNaturalFrequencyFactors());
        if (!halted && ((f.size() >= 1 && f.at(0) == u"1") || (f.size() >= 13 && f.at(12) == u"1")))
            CheckMemberDynamics(*spans, *mem, vars, *crit, *Comp, IncludeStaticResponse, halted);
        // Brings the stiffeners on the steel record into line with this check. A support that
        // needs none, or does not exist, gets zeros, which also clears what an earlier section
        // required.
        for (int support = 1; support <= 10; ++support) {
            bool err = false;
            const TReactionRec* r = NewKelvraApld::GetReactionPtr(c.Engine, support, false, false, err, axis);
            int depth = 0, thick = 0;
            if (r && r->WebStiffner.WebStiffnerNeeded) {
                depth = r->WebStiffner.WebStiffDepth;
                thick = r->WebStiffner.WebStifThick;
            }
            // Compared before the store below, since the flag is to tell whether the sizes moved.
            if (sr.WebStiffners[1][support] != depth || sr.WebStiffners[2][support] != thick)
                Comp->PutDesignInfoChanged(true);
            sr.WebStiffners[1][support] = depth;
            sr.WebStiffners[2][support] = thick;
        }
        // Collects the stiffeners under point loads, one entry for each size with the distances
        // behind it. Points at 1200 and 2400 that both need two stiffeners of 100 by 10 give "100
        // 10 2 1200 2400,".
        QStringList entries;
        if (useLS) {
            for (const PointRec& p : *points) {
                if (!p.CheckPointLoadBuckling || !p.SteelData4100 || !p.SteelData4100->WebStiffnerRecord.WebStiffnerNeeded)
                    continue;
                const TWebStiffnerRecord& w = p.SteelData4100->WebStiffnerRecord;
                bool added = false;
                // Depth and thickness decide whether a point joins an entry; the number of
                // stiffeners stays that of the first point.
                for (QString& e : entries) {
                    const QStringList ew = wordsOf(e);
                    if (ew.size() >= 2 && Str_to_Int(ew.at(0)) == w.WebStiffDepth &&
                        Str_to_Int(ew.at(1)) == w.WebStifThick) {
                        e += u' ' + QString::number(p.dist);
                        added = true;
                        break;
                    }
                }
                if (!added)
                    entries << QStringLiteral("%1 %2 %3 %4")
                                   .arg(w.WebStiffDepth)
                                   .arg(w.WebStifThick)
                                   .arg(w.NumWebStiff)
                                   .arg(p.dist);
            }
        }
        QString text;
        for (const QString& e : entries)
            text += e + u',';
        // In permissible stress design the list is empty, so a text left from limit state design
        // is cleared here and the change is flagged.
        if (text != sr.InternalWebStiffners) {
            sr.InternalWebStiffners = text;
            Comp->PutNonDesignInformationChanged(true);
        }
        // As for timber, the joint check waits for the Y pass and needs points and results from X;
        // it also asks for the X steel data and load data.
        if (!x && !halted && c.XPSDta && c.GetXPNstartLoc_(lc) && !c.GetXPNstartLoc_(lc)->empty() &&
            c.XTDes_CritResults && c.XDynamicLoadData) {
            if (useLS)
                KELVRA4100::Check4100SteelBiAxial(c.GetXPNstartLoc_(lc), points, *c.XDynamicLoadData, *loads, *mem,
                                                  *sd, c.XHeadingLabel, c.YHeadingLabel, *c.XTDes_CritResults,
                                                  *crit, halted, Application, Screen);
            else
                KELVRAsdes::CheckSteelBiAxial(c.GetXPNstartLoc_(lc), points, *c.XDynamicLoadData, *loads, *mem, *sd,
                                              c.XHeadingLabel, c.YHeadingLabel, *c.XTDes_CritResults, *crit, halted);
        }
    } else {
        // Other materials have no design check here. The false result makes the caller drop the
        // axis.
        return false;
    }
    return !halted;
}

// Designs X and then Y for one lc. An axis that fails loses its points, loads and reactions and
// its flag, so nothing half-checked is read later. A failure about X does not keep Y from being
// designed.
void Call::DesignForCurrentCombination(int lc, bool FirstPass, TSteelProp* steel)
{
    TKelvraCompCalcData& c = *Calc;
    if (c.XPMDta)
        c.XPMDta->Axis = LA_Xaxis_;
    if (c.YPMDta)
        c.YPMDta->Axis = LA_Yaxis_;
    if (*XAxisOn && !DesignTheMember(1, FirstPass, lc, steel)) {
        if (PointList* p = c.GetXPNstartLoc_(lc))
            LoadLists::DisposeLocData(*p);
        if (TCurLoadList* l = c.GetXPstartLoad_(lc))
            LoadLists::DisposeLoadData(*l);
        NewKelvraApld::DisposeReactionData(c.Engine, 1);
        *XAxisOn = false;
    }
    if (*YAxisOn && !DesignTheMember(2, FirstPass, lc, steel)) {
        if (PointList* p = c.GetYPNStartLoc_(lc))
            LoadLists::DisposeLocData(*p);
        if (TCurLoadList* l = c.GetYPstartLoad_(lc))
            LoadLists::DisposeLoadData(*l);
        NewKelvraApld::DisposeReactionData(c.Engine, 2);
        *YAxisOn = false;
    }
}

QString fixed2(double v) { return QString::number(v, 'f', 2); }

// The reactions and axial loads stored on a member, kept across a pass that
// must not change them.
class StoredReactions {
public:
    // Takes the snapshot on construction, including the changed flag, because storing new
    // reactions can raise that flag.
    explicit StoredReactions(const TKelvracompData& comp)
        : m_changed(comp.GetReactionChanged())
    {
        for (int LC = 1; LC <= 15; ++LC) {
            m_axial[LC][0] = comp.GetActualAxialLoad(LC);
            m_axial[LC][1] = comp.GetElasticAxialLoad(LC);
            for (int s = 1; s <= 10; ++s)
                for (int a = 0; a < 2; ++a) {
                    const LoadAxis axis = a == 0 ? LA_Xaxis_ : LA_Yaxis_;
                    m_reacts[s][LC][a][0] = comp.GetActualReacts(s, LC, axis);
                    m_reacts[s][LC][a][1] = comp.GetElasticReacts(s, LC, axis);
                }
        }
    }

    // Writes back every value of the snapshot, zeros included, so nothing stored in between
    // remains in these slots.
    void restore(TKelvracompData& comp) const
    {
        comp.PutReactionChanged(m_changed);
        for (int LC = 1; LC <= 15; ++LC) {
            comp.PutActualAxialLoad(LC, m_axial[LC][0]);
            comp.PutElasticAxialLoad(LC, m_axial[LC][1]);
            for (int s = 1; s <= 10; ++s)
                for (int a = 0; a < 2; ++a) {
                    const LoadAxis axis = a == 0 ? LA_Xaxis_ : LA_Yaxis_;
                    comp.PutActualReacts(s, LC, axis, m_reacts[s][LC][a][0]);
                    comp.PutElasticReacts(s, LC, axis, m_reacts[s][LC][a][1]);
                }
        }
    }

private:
    bool m_changed;
    // Combinations and supports count from 1, so index 0 goes unused: 16 rows for 15 combinations
    // and 11 for 10 supports. The last index is 0 for actual and 1 for elastic; in the array below
    // the one before it is 0 for X and 1 for Y.
    double m_axial[16][2] = {};
    double m_reacts[11][16][2][2] = {};
};

} // namespace

// Packs the result of one stud into a single number. It is the plain factor unless deflection
// governs; CalculateMember compares these entries to find the governing stud.
double StudStressEntry(const CritRec& Crit, double AllowStress)
{
    const double factor = Crit.CriticalValues.StressFactor_;
    if (Crit.CriticalActionType != Deflect)
        return factor;
    // Deflection governs and exceeds the limit: the entry turns negative, with the factor times
    // 1000 as its whole part and the deflection in the fraction. A factor of 1.25 with a
    // deflection of 14.5 gives -1250.0145.
    if (AllowStress < factor) {
        const double R = std::trunc(std::abs(factor * 1000.0));
        double F = Crit.CriticalValues.MaxDeflection / 1000.0;
        // Keeps the deflection from spilling into the whole part: 2500 gives 2.5 and then 0.25.
        while (F > 1.0)
            F /= 10.0;
        return -(R + F);
    }
    // Deflection governs within the limit, so the entry is the largest factor among the other
    // actions, or 0 if none is above zero.
    double best = 0.0;
    for (int a = Axial; a <= Hole; ++a) {
        if (a != Deflect)
            best = std::max(best, Crit.SV[a].StressFactor_);
    }
    return best;
}

// Counts the X loads whose case is just the letter M, in either case. CalculateMember takes the
// result as the number of studs to go through, and at most 100 loads are looked at.
int CountNumberOfMultipleLoads(TKelvracompData& CompData)
{
    int n = 0;
    for (int i = 1; i <= std::clamp(CompData.GetNumberOfLoads(LA_Xaxis_), 0, 100); ++i) {
        if (CompData.GetLoadArrayRec(LA_Xaxis_, i).LR_LCase.toQString().compare(QLatin1String("M"),
                                                                               Qt::CaseInsensitive) == 0)
            ++n;
    }
    return n;
}

// Finds the first point at the critical location, or null when there is no list or no match. The
// pointer leads into the list, so it holds only while the list is left unchanged.
const PointRec* SetCritLocPtr(const PointList* Points, const CritRec& CritResults)
{
    if (!Points)
        return nullptr;
    for (const PointRec& p : *Points) {
        // The comparison is exact, so the location has to be the very figure of a point's distance
        // and not one rounded or worked out anew.
        if (std::abs(p.dist) == CritResults.CriticalValues.location_)
            return &p;
    }
    return nullptr;
}

// Adds the static response and the frequency ratio to the results, each only if its word in the
// frequency factors is "1". Both use one governing span, found first.
void CheckMemberDynamics(const ContSpanRec& ContSpans, const TMemData& MemData, const VariablesArray& DesignValues,
                         CritRec& CritResults, TKelvracompData& CompData, bool PromoteStatic, bool& Halted)
{
    const int ns = std::clamp<int>(ContSpans.NumSpans, 0, 9);
    // A first span that is a cantilever is passed over for the second: -600 and 3600 give 3600,
    // and the member still counts as single because one of its two spans is negative.
    double span = ContSpans.Cont_span[1] > 0 ? ContSpans.Cont_span[1] : ContSpans.Cont_span[2];
    bool single = ns == 1 || (ns == 2 && (ContSpans.Cont_span[1] < 0 || ContSpans.Cont_span[2] < 0));
    // With several supported spans the longest one is used. Starting from 0 keeps cantilevers out:
    // 3000, 4200 and -900 give 4200.
    if (!single) {
        span = 0;
        for (int s = 1; s <= 9; ++s)
            span = std::max<double>(span, ContSpans.Cont_span[s]);
    }
    const bool euro = MemData.UseEuroCodeDynamicEquations;
    const QString formula = euro ? QStringLiteral("8.77/spn^1.1") : QStringLiteral("6.6/spn^1.1");
    // The span goes into a copy, so the caller's design values keep their own spn. A formula that
    // yields no result counts as 0.
    VariablesArray vars = DesignValues;
    vars[spn] = span;
    ParseResultRec parsed;
    const double formulaValue = newkelvrapars::expand(formula, vars, parsed, true) >= 1
                                    ? newkelvrapars::GetRealResult(1, parsed)
                                    : 0.0;
    const QStringList f = wordsOf(CompData.GetNaturalFrequencyFactors());
    // Index 12 is the thirteenth word; a shorter text leaves the static response as it was.
    if (f.size() >= 13 && f.at(12) == u"1") {
        ZAVU1684::StaticResponseInput in;
        in.Span = span;
        in.SingleSpan = single;
        in.CrossSpacing = MemData.CMSpace_;
        in.CrossWidth = MemData.CMWidth_;
        in.CrossThickness = MemData.CMDepth_;
        in.CrossE = MemData.CMYMod_;
        in.FormulaValue = formulaValue;
        in.FixedValue = euro ? 1.8 : 2.0;
        in.SpanLimit = euro ? 4200 : 9999;
        in.MemberSpacing = DesignValues[spc];
        in.I = MemData.Ixx_;
        in.E = MemData.YMod_;
        double deflection = 0.0;
        CritResults.SV[StaticDeflection].StressFactor_ = ZAVU1684::GetStaticLoadResponse(in, Halted, deflection);
    }
    if (!f.isEmpty() && f.at(0) == u"1") {
        double v = 0, t = 0, N = 0, f1 = 0;
        CritResults.SV[Dynamic].StressFactor_ = ZAVU1684::GetBeamDynamicsRatio(
            static_cast<int>(span), CompData.GetNaturalFrequencyFactors(), v, Halted, t, N, f1, MemData.CMDepth_,
            MemData.CMYMod_, DesignValues[spc], MemData.Ixx_, MemData.YMod_);
        // f1 is filled by the call above, so it can be read only afterwards.
        CritResults.SV[Dynamic].DesignValue = f1;
    }
    // Only the static response can take over as the governing action here, and only when the
    // caller asks for it and its factor is the larger one. The frequency ratio is recorded without
    // being compared.
    if (PromoteStatic && CritResults.SV[StaticDeflection].StressFactor_ > CritResults.CriticalValues.StressFactor_) {
        CritResults.CriticalValues.StressFactor_ = CritResults.SV[StaticDeflection].StressFactor_;
        CritResults.CriticalActionType = StaticDeflection;
    }
}

// Loads the material, settles which elements to go through, applies and designs each one, then
// calls itself once more for the governing stud or group. The axis flags are overwritten for each
// element and show the outcome of the last one calculated.
void CalculateMember(MaterialCodeTypeSet MaterialCodeType, bool Design, bool DesignInLimitState, bool LLDefOnly,
                     bool CalcBearing, bool UseHalfLay, bool IncludeStaticResponse, bool ReportHolePositions, int LC,
                     int CriticalStud, bool& XAxisOn, bool& YAxisOn, bool& Halted, TKelvracompData& CompData,
                     TSteelProp* SteelProp, TTimberProp* TimberProp, TKelvraCompCalcData& CalcData,
                     const QString& DataBaseSystemPath, const QString& LastDataPath, const QString& LastFileName,
                     const QString& FrameCriticalElements, TKelvraApplication* Application,
                     const TKelvraScreen* Screen, TSystemData* SystemData, const CalculateOptions& Options)
{
    // a size search calls this once per size: the reference files are
    // found and read once per call
    const KelvraCompTimber::TimberFileScope timberFile;
    // a load mark the job lacks is reported once, not once per axis
    const MissingMarkReports missingMarks;
    Call call;
    call.Mct = MaterialCodeType;
    call.Design = Design;
    call.DesignInLimitState = DesignInLimitState;
    call.LLDefOnly = LLDefOnly;
    call.CalcBearing = CalcBearing;
    call.UseHalfLay = UseHalfLay;
    call.IncludeStaticResponse = IncludeStaticResponse;
    call.ReportHolePositions = ReportHolePositions;
    call.LC = LC;
    call.XAxisOn = &XAxisOn;
    call.YAxisOn = &YAxisOn;
    call.Halted = &Halted;
    call.Comp = &CompData;
    call.Calc = &CalcData;
    call.DataBaseSystemPath = DataBaseSystemPath;
    call.LastDataPath = LastDataPath;
    call.LastFileName = LastFileName;
    call.Application = Application;
    call.Screen = Screen;
    call.Options = &Options;

    // material data; a steel member without a section object gets one
    // read from its steel record
    std::unique_ptr<TTimberProp> ownTimber;
    // Lives until this function returns, so the repeated call at the end can be given the same
    // object and does not make another.
    std::unique_ptr<TSteelProp> ownSteel;
    const QChar mat = CompData.Getmat();
    if (mat == u'T') {
        if (!TimberProp) {
            ownTimber = std::make_unique<TTimberProp>();
            TimberProp = ownTimber.get();
        }
        const TTimberRecord& t = CompData.GetTimberRecord();
        TimberProp->Load(MaterialCodeType, DataBaseSystemPath, t.Timber, t.Grade, t.Depth, t.Width, t.NumberOf,
                         DesignInLimitState);
    } else if (mat == u'S') {
        if (!SteelProp) {
            ownSteel = std::make_unique<TSteelProp>();
            SteelProp = ownSteel.get();
        }
        const TSteelRecord& s = CompData.GetSteelRecord();
        // the member's plates and added sections are part of its section
        SteelCompositeParts parts;
        // The steel record counts from 1 and the parts from 0, so [1][1] becomes [0][0].
        for (int f = 0; f < 6; ++f)
            for (int k = 0; k < 4; ++k)
                parts.AdditionalSect[std::size_t(f)][std::size_t(k)] = s.AdditionalSect[f + 1][k + 1];
        for (int k = 0; k < 4; ++k) {
            const SteelSect& a = s.AdditionalSteelSect[k + 1];
            parts.AdditionalSteelSect[std::size_t(k)] = {a.SectionName, a.SectSize, a.SectGrade, a.X, a.Y, a.Flip,
                                                         a.RotateXAxis};
        }
        SteelProp->Load(DataBaseSystemPath, s.SectionName, s.SectSize, s.SectGrade, s.NumberOf, true, &parts);
    }
    call.TimberProp = TimberProp;
    call.SteelProp = SteelProp;

    CalcData.PutXCritCaseNumber(0);
    CalcData.PutYCritCaseNumber(0);
    bool multiMode = false;
    double criticalValue = 0.0;
    int criticalElement = 0;
    // Has to happen before any element is applied: the Y pass adds to the stored axial loads, so
    // totals from an earlier calculation would otherwise be carried on when X is off.
    for (int k = 1; k <= 15; ++k) {
        CompData.PutActualAxialLoad(k, 0.0);
        CompData.PutElasticAxialLoad(k, 0.0);
    }

    const bool frame = CompData.GetImportFrame();
    const bool studs = CompData.GetDesignGroupOfStuds();
    const QStringList groups = CompData.GetFrameElementsToDesign().split(u',');
    // A plain member keeps this range and goes through the loop once.
    int first = 1;
    int last = 1;
    if (frame) {
        if (!FrameCriticalElements.isEmpty()) {
            // a group that is not in the list calculates nothing
            first = 1;
            last = 0;
            for (int i = 0; i < groups.size(); ++i) {
                if (groups.at(i) == FrameCriticalElements) {
                    first = last = i + 1;
                    break;
                }
            }
            // The range 1 to 0 skips the loop, which would otherwise have set the flags, so they
            // are switched off here.
            if (last == 0)
                XAxisOn = YAxisOn = false;
        } else {
            int count = 0;
            // Counts up to the first blank entry: "1 2,3,,5" gives two groups, and an empty text
            // gives none.
            while (count < groups.size() && !groups.at(count).trimmed().isEmpty())
                ++count;
            if (Design)
                CompData.PutFrameElementsStressValues(QString(), false);
            multiMode = count > 0;
            last = count;
        }
    } else if (studs) {
        // A given stud is calculated on its own. Without one, every stud is gone through and the
        // governing one is chosen at the end.
        if (CriticalStud >= 1) {
            first = last = CriticalStud;
        } else {
            last = CountNumberOfMultipleLoads(CompData);
            multiMode = true;
        }
    }

    const double allowStress = SystemData ? SystemData->GetAllow_stress() : 1.0;
    for (int element = first; element <= last; ++element) {
        bool designable = true;
        FrameDesignInfo::FrameGroupBuilder builder(CompData, Design);
        if (frame) {
            designable = builder.SetFrameDesignInfo(element, call.FrameLoadsTapered);
            call.ReverseRestraints = builder.ReverseRestraints();
        } else {
            call.FrameLoadsTapered = false;
        }
        if (designable) {
            // Switched on again for each element, since the one before may have switched them off.
            // Studs are worked about X only.
            XAxisOn = true;
            YAxisOn = !studs;
            call.ApplyLoadsToAxis(CompData.GetBM_lengthXAxis(), LC, element);
            const bool designing = Design && !CompData.GetAnalyseLoadsOnly();
            // The member's own combinations are designed before the loop
            // spans are applied: the loop replaces the axis records and the
            // engine's reactions, which the own design reads.
            if (designing)
                call.DesignForCurrentCombination(LC, true, SteelProp);
            const TDynamicLoadData* xd = CalcData.XDynamicLoadData.get();
            const bool loop = XAxisOn && xd && xd->GetUseLoopAsSpan();
            if (loop) {
                // Without a number of uplift spans, the loop value is repeated as often as the
                // member has spans of its own: three spans with a value of 2400 give "2400 2400
                // 2400".
                const int n = xd->GetNumUpliftSpans() >= 1 ? xd->GetNumUpliftSpans()
                                                            : static_cast<int>(wordsOf(CompData.GetBM_lengthXAxis()).size());
                QStringList words;
                for (int i = 0; i < n; ++i)
                    words << xd->GetSpanLoopValue();
                const QStringList cases = wordsOf(xd->GetSpanLCCases());
                // The loads are applied under the first listed case; with no list the lc of this
                // call serves.
                const int loopLC = cases.isEmpty() ? LC : Str_to_Int(cases.first());
                // other members take this one's reactions as loads: they
                // stay those of its own spans
                const StoredReactions own(CompData);
                call.ApplyLoadsToAxis(words.join(u' '), loopLC, 0);
                own.restore(CompData);
            }
            if (designing) {
                // Fetched afresh instead of reusing xd, because the loop pass has worked on the
                // same calculation data since. The X flag is tested again for the same reason.
                const TDynamicLoadData* xl = CalcData.XDynamicLoadData.get();
                if (XAxisOn && xl && xl->GetUseLoopAsSpan()) {
                    // FirstPass is false, so these cases go on with the results of the member's
                    // own combinations instead of replacing them.
                    for (const QString& k : wordsOf(xl->GetSpanLCCases()))
                        call.DesignForCurrentCombination(Str_to_Int(k), false, SteelProp);
                }
                if (multiMode && studs) {
                    TStudStressFactorArray& a = CompData.GetStudStressCriticalFactors();
                    // The array is indexed by the stud number and entry 0 stays unused, so stud 3
                    // needs a size of 4.
                    a.resize(static_cast<std::size_t>(element + 1));
                    const CritRec* crit = CalcData.GetXTDes_CritResults();
                    // A stud whose X design failed enters 0 and cannot become the governing one.
                    a[static_cast<std::size_t>(element)] = crit && XAxisOn ? StudStressEntry(*crit, allowStress) : 0.0;
                }
                if (multiMode && frame) {
                    if (const CritRec* crit = CalcData.GetXTDes_CritResults()) {
                        const double factor = crit->CriticalValues.StressFactor_;
                        const QString text = fixed2(factor);
                        CompData.PutFrameElementsStressValues(CompData.GetFrameElementsStressValues() + text + u',',
                                                              false);
                        QStringList& lines = CompData.GetFrameElementDesignStressFactors();
                        for (const QString& w : wordsOf(groups.value(element - 1))) {
                            bool ok = false;
                            const int n = w.toInt(&ok);
                            if (!ok || n < 0)
                                continue;
                            while (lines.size() <= n)
                                lines.append(QString());
                            lines[n] = text;
                        }
                        // The strict comparison keeps the first of equal groups. If no factor is
                        // above zero, criticalElement stays 0.
                        if (factor > criticalValue) {
                            criticalValue = factor;
                            criticalElement = element;
                        }
                    }
                }
            }
        } else if (multiMode) {
            // A group that cannot be designed still enters a 0, so the values keep the same
            // positions as the groups.
            CompData.PutFrameElementsStressValues(CompData.GetFrameElementsStressValues() + QStringLiteral("0,"),
                                                  false);
        }
        if (!Design && CompData.GetAnalyseLoadsOnly()) {
            const bool xLoads = CompData.GetNumberOfActiveLoads(LA_Xaxis_) >= 1;
            const bool yLoads = CompData.GetNumberOfActiveLoads(LA_Yaxis_) >= 1;
            // An axis without active loads does not count against the member as long as the other
            // axis has some: with loads about X only, the X flag alone decides. With no active
            // loads at all neither axis passes.
            const bool xPass = (xLoads && XAxisOn) || (!xLoads && yLoads);
            const bool yPass = (yLoads && YAxisOn) || (!yLoads && xLoads);
            CompData.PutCalculatedOk(xPass && yPass);
            CompData.PutCalculationQuerry(false);
        }
    }

    if (multiMode && Design) {
        if (studs) {
            const TStudStressFactorArray& a = CompData.GetStudStressCriticalFactors();
            int winner = 0;
            double best = 0.0;
            for (int i = 1; i <= last && i < static_cast<int>(a.size()); ++i) {
                // Negative entries are brought back to the scale of the plain factors: -1250.0145
                // reads as about 1.25, so it beats a stud at 1.1.
                const double v = a[static_cast<std::size_t>(i)] >= 0 ? a[static_cast<std::size_t>(i)]
                                                                      : std::abs(a[static_cast<std::size_t>(i)]) / 1000.0;
                if (v > best) {
                    best = v;
                    winner = i;
                }
            }
            // Stored before the repeated call, and 0 when no stud has an entry above zero.
            CompData.PutCriticalStud(winner);
            // no stud governs: calculating again would repeat this pass
            if (winner >= 1)
                CalculateMember(MaterialCodeType, Design, DesignInLimitState, LLDefOnly, CalcBearing, UseHalfLay,
                                IncludeStaticResponse, ReportHolePositions, LC, winner, XAxisOn, YAxisOn, Halted,
                                CompData, SteelProp, TimberProp, CalcData, DataBaseSystemPath, LastDataPath,
                                LastFileName, CompData.GetFrameCriticalElements(), Application, Screen, SystemData,
                                Options);
        } else if (frame) {
            // With criticalElement at 0 the index is -1, for which value() returns an empty
            // string, so an earlier critical group is cleared from the member.
            const QString critical = groups.value(criticalElement - 1);
            CompData.PutFrameCriticalElements(critical);
            // The repeated call names one group, so it runs outside the multiple mode and does not
            // repeat itself again. It is needed because the loop leaves the records of the last
            // group behind, not those of the governing one.
            if (criticalElement >= 1)
                CalculateMember(MaterialCodeType, Design, DesignInLimitState, LLDefOnly, CalcBearing, UseHalfLay,
                                IncludeStaticResponse, ReportHolePositions, LC, 0, XAxisOn, YAxisOn, Halted,
                                CompData, SteelProp, TimberProp, CalcData, DataBaseSystemPath, LastDataPath,
                                LastFileName, critical, Application, Screen, SystemData, Options);
        }
    }
}

} // namespace MemberCalculation
