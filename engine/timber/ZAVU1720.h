#pragma once

#include "core/load/CombinationTotals.h"
#include "core/load/Kelvraatyp.h"
#include "core/load/LoadEngineContext.h"
#include "core/load/LoadLists.h"

#include <QString>

#include <array>
#include <vector>

class TDynamicLoadData;

// AS1720 design of a timber member about one axis: basic stresses of a
// grade, the modification factors k1 to k21, beam stability (S1, S2, S3,
// rho, k12), load sharing (G42, G43, "pll"), and the strength, bearing and
// deflection checks at the calculation points of the load engine.
//
// Units: mm, kN, kNm, MPa. `AllowWS` and the basic record are used by
// position (0 = F_b .. 10 = F_l). Factor arrays keep the numbering of the
// standard: K_[n] is kn; K12_[LA_bend_], [LA_Xaxis_], [LA_Yaxis_] are k12
// for bending, about X and about Y.
namespace ZAVU1720 {

// Answering Ignore to a load-sharing warning silences the others for as
// long as the program keeps this object.
class LoadSharingWarnings {
public:
    bool suppressed() const { return m_suppressed; }
    void setSuppressed(bool s) { m_suppressed = s; }

private:
    bool m_suppressed = false;
};

// The stability values of the current moment region.
struct RegionValues {
    bool HasComplex = false;
    ComplexRec Complex;
    locrange LBtop = 0;
    locrange LBbot_ = 0;
    locrange Ltens = 0;
    locrange Lcomp = 0;
    locrange LX = 0;
    locrange LY = 0;
    double s1_Simple = 0.0;
    double s1_Complex = 0.0;
    double AdoptedS1 = 0.0;
    double s2 = 0.0;
    double s3 = 0.0;
    double rho = 0.0;
    double rhoC = 0.0;
};

// A support's bearing record of one axis.
struct SupportBearing {
    qint32 Length = 0;          // mm, 0: not checked
    qint32 Width = 0;
    qint32 Members = 1;
    qint32 Depth = 0;
    qint32 K7Length = 0;
    LCArray<double> Reaction;
    LCArray<double> EndAxial;   // compression at the member's ends (kN)
    LCArray<double> Stress;
    LCArray<double> Capacity;
    LCArray<double> Ratio;
    LCArray<double> K7;
    LCArray<double> KProduct;
    LCArray<qint32> RequiredLength;   // I-beams
    LCArray<bool> Failed;              // I-beams: above the largest capacity
    // the supporting member's pressures: under the end axial load and
    // under the reaction, applied and allowable (MPa)
    LCArray<double> SupportAxialStress;
    LCArray<double> SupportAxialAllow;
    LCArray<double> SupportReactStress;
    LCArray<double> SupportReactAllow;
    double SupportFp = 0.0;             // supporting member's F'p
    double SupportPhi = 0.0;
    bool CheckSupportCrushing = false;
};

// The factors of one combination, read from their texts once per member
// check rather than at every point.
struct CombinationCache {
    bool Valid = false;
    double K1 = 0.0;
    BLC_array Strength;   // factor per base case, strength set
    BLC_array Service;    // serviceability set
    BLC_array J2;         // creep factor at the member's moisture
    std::array<CombinationTotals::TCombinationFactors, 4> Totals;   // axial, shear, moment, deflection
    // the moment at every calculation point, worked out when first needed
    bool MomentsKnown = false;
    std::vector<double> Moments;
};

// State of one member calculation, owned by the caller.
struct TimberCalcContext {
    double LastMoment = 0.0;
    RegionValues Region;
    std::array<double, 8> DepthNorm{1, 1, 1, 1, 1, 1, 1, 1};
    std::array<double, 8> WidthNorm{1, 1, 1, 1, 1, 1, 1, 1};
    LoadSharingWarnings* Warnings = nullptr;   // not owned; none: warnings always asked
    std::vector<SupportBearing> Bearings;      // index = support number - 1
    // filled while CHECKTimberMember runs; empty otherwise
    std::vector<CombinationCache> Combinations;
    SupportBearing* bearing(int support);      // null outside the supports with a record
};

// What a check of one axis works on; nothing is owned.
struct TimberAxis {
    MaterialCodeTypeSet Mct = mct_Australia;
    QString DataPath;            // folder of the timber property file
    int SpanCondition = 5;
    TMemData* Mem = nullptr;
    TResData* Res = nullptr;
    ContSpanRec* Spans = nullptr;
    VariablesArray* Vars = nullptr;
    TDynamicLoadData* Loads = nullptr;
    WorkStressRec* Basic = nullptr;
    WorkStressRec* Capacity = nullptr;
    PointList* Points = nullptr;
    TimberCalcContext* Ctx = nullptr;
    LoadEngineContext* Engine = nullptr;   // reactions
    int EngineAxis = 1;                    // 1 X, 2 Y
    int BaseCases = 0;

    QString strengthType() const;          // "PS1" or "LS1"
    QString serviceType() const;           // "PS1" or "LS2"
};

inline double& wsAt(WorkStressRec& w, int position)
{
    switch (position) {
    case 0: return w.F_b;
    case 1: return w.F_t;
    case 2: return w.F_s;
    case 3: return w.F_c;
    case 4: return w.F_p;
    case 5: return w.F_sj;
    case 6: return w.Y_mod;
    case 7: return w.G_mod;
    case 8: return w._G47_;
    case 9: return w.Kbird_;
    default: return w.F_l;
    }
}

inline double wsAt(const WorkStressRec& w, int position)
{
    return wsAt(const_cast<WorkStressRec&>(w), position);
}

// Basic working stresses (or characteristic strengths) of a grade.
struct BasicStressParams {
    bool Halted = false;
    bool UseMultipliers = false;
    double MultE = 1.0;
    double MultFb = 1.0;
    double MultFc = 1.0;
    double MultFt = 1.0;
    WorkStressRec Basic;
    WorkStressRec Capacity;
    QString Moisture;
    QString Density;
    bool SoftWood = false;
    bool LimitState = false;
    bool UseUserFile = false;
    QString DataPath;
    bool InGrade = false;
    QString FifthPropertyGrade;
    double FifthProperty = 0.0;
    QString Species;
    double Width = 0.0;
    double Depth = 0.0;
    std::array<double, 8> DepthNorm{1, 1, 1, 1, 1, 1, 1, 1};
    std::array<double, 8> WidthNorm{1, 1, 1, 1, 1, 1, 1, 1};
};
void SetBasicWorkingStresses(MaterialCodeTypeSet Mct, int StructuralApplication, const QString& Grade,
                             BasicStressParams& P);

void SetK4(TMemData& Mem);
void SetK5(TMemData& Mem);
void SetK6(TMemData& Mem);
double SetK7(int BearingLength);
void SetK9(TMemData& Mem, const PointRec& Point, const ContSpanRec& Spans, const TResData& Res,
           const VariablesArray& Vars);
void SetK11(TMemData& Mem);
double SetK12(double rho, double S);
void SetK20andJ9(TMemData& Mem);
void SetK21(TMemData& Mem);
void SetAxialK12(PointRec& Point, const ContSpanRec& Spans, TMemData& Mem, bool& Halt);
double GetKfactorCombined(int Kase, StressType Action, double& Product, bool& Halt, const TDynamicLoadData& Loads,
                          TMemData& Mem, bool NotchInMiddleThird);
void SetLastMoment(TimberCalcContext& Ctx, double MomentAtPoint);
void SetAllowableTimberStresses(const TimberAxis& A, int Kase, bool& Halt, bool Search, double MomentAtPoint,
                                std::size_t PointIndex);
void SetLoadReductionFactors(const TimberAxis& A, TCalcLoadReduct& Record, bool& Halt);

// Stability.
void SetLateralRestraints(const TimberAxis& A, PointRec* Point, bool& Halt);
double SLENDERNESS(char Axis, const TMemData& Mem, bool& Halt, double Length);
bool CheckContinuousRest(bool LoadAtTensionFace, double Ltens, double Lcomp, double rho, double d, double b);
double InterPolateG25(double beta, bool SupportTorsion);
void SET_k12s(const TimberAxis& A, int Kase, bool& Halt, bool Centred, std::size_t PointIndex, double MomentAtPoint);

// Load sharing. Stiffness is the member's stiffness multiplier (birdsmouth).
double CalcG42(const TimberAxis& A, TCalcLoadReduct& Record, const TCurLoadRec& Load, double& Stiffness, bool& Halt);
double CalcG43(const TimberAxis& A, TCalcLoadReduct& Record, const TCurLoadRec& Load, double& Stiffness, bool& Halt);

// Checks.
int GetCurrentSpan(const ContSpanRec& Spans, double x);
double FaxialStress(const PointRec& P, const TMemData& Mem, double N);
double FshearStressB(const PointRec& P, const TMemData& Mem, double V);
double FbendStress(const PointRec& P, const TMemData& Mem, double M);
void CHECK_timb_STRESS(const TimberAxis& A, ActArray<double>& Actions, int K, bool ShearNearSupport, PointRec& P,
                       const QString& Name);
struct BearingResult {
    double Stress = 0.0;
    double Capacity = 0.0;
    double Ratio = 0.0;
    double K7 = 0.0;
    double KProduct = 0.0;
};
BearingResult CheckBearingStrength(const TimberAxis& A, int K, double Reaction, int K7Length, int Members,
                                   int BearingLength, int Width, bool& Halt);
void CheckBearingStresses(const TimberAxis& A, int First, int Last, CritRec& Crit, QString& FailedBearing, bool& Halt);
double calc_precamb(const TMemData& Mem, double x, double Span);
double Check_Deflection(const TimberAxis& A, int K, PointRec& P, bool& Halt, bool DivideByJ6, double SpanRatioLimit,
                        double AbsoluteLimit);
void Check_at_pt(const TimberAxis& A, int K, int OtherK, bool& Halt, const PointRec* OtherPoint,
                 const TDynamicLoadData* OtherLoads, CritRec& Crit, bool ShearNearSupport, const QString& Name,
                 std::size_t PointIndex, double SpanRatioLimit, double AbsoluteLimit, bool HasLimits);
void CHECKTimberMember(const TimberAxis& A, int Combination, bool& Halt, const THeadLabelArray& OtherLabels,
                       const THeadLabelArray& Labels, const TDynamicLoadData* OtherLoads, CritRec& Crit,
                       bool ShearNearSupport, const QString& MarkName, PointList* OtherPoints,
                       QString& FailedBearing, const QString& SkipList);
void CheckTimberBiAxial(const TimberAxis& X, const TimberAxis& Y, bool& Halt, const THeadLabelArray& LabelsX,
                        const THeadLabelArray& LabelsY, CritRec& CritY, CritRec& CritX);

} // namespace ZAVU1720
