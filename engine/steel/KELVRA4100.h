#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"
#include "core/load/CombinationTotals.h"
#include "core/load/Kelvraatyp.h"
#include "core/load/LoadEngineContext.h"
#include "core/load/LoadLists.h"
#include "core/load/RestraintSegments.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class TDynamicLoadData;

// Limit-state steel design: AS4100 for hot-rolled and general sections,
// AS/NZS 4600 for purlins, LiteSteel beams and TH sections. Capacities of a
// point for one combination (bending, shear, axial, combined actions), the
// ratios of every point and combination, web bearing under point loads and
// at the supports with the stiffeners it needs, and the biaxial check.
//
// Units: kN, kNm, mm, MPa. Every intermediate value is kept in the point's
// TSteelProperties4100 and TLSBaxialResultsRecord for the printout.
namespace KELVRA4100 {

// "AS4600" for PR, LSB and TH sections, else "AS4100"; set on every
// capacity call and ending every divide-by-zero message.
QString& SteelCodeName();
QString codeNameFor(SteelType type);

// What every combination of one run of a member check shares: where the
// points lie, in one block the restraint segments can be searched in, and
// the restraint segments of each point for either edge in compression
// (they move with the combination only when the battens go to the points
// of contraflexure).
struct TRunCache {
    std::vector<double> Positions; // |dist| of every point of the list, in order
    bool Ordered = false;          // the positions never fall
    // Where a segment's stations and inside points fall among the points.
    struct Stations {
        std::array<std::size_t, 5> At{}; // the first point at or after each station
        std::size_t InsideFrom = 0, InsideTo = 0; // the points strictly inside
    };
    struct Places {
        bool Known = false;
        TSegment First, Second;
        Stations FirstStations;
    };
    std::vector<std::array<Places, 2>> Segments; // per point: bottom, top edge in compression
    // The elastic buckling moment and slenderness reduction of the last
    // effective length met (the section is the same all run).
    struct Buckling {
        bool Known = false;
        double Le = 0.0, Ms = 0.0, Moa = 0.0, Os = 0.0;
    };
    Buckling LastBuckling;
    // The discrete restraint positions of the bottom and top edge, once read.
    std::array<std::optional<std::vector<locrange>>, 2> Discrete;
    // The effective modulus of the section, worked out at the first point.
    struct EffectiveModulus {
        bool Ready = false;
        double Ze = 0.0, lams = 0.0, lamef = 0.0, lamew = 0.0;
        qint32 PL1 = 0, YL1 = 0, Pl2 = 0, YL2 = 0, PL = 0, YL = 0;
    };
    EffectiveModulus Effective;
};
TRunCache makeRunCache(const PointList& Points);

// The moments of a segment from the combination's moments at the points
// (Positions as in TRunCache, in order): at its ends, quarter points and
// middle, interpolated between points, and the largest by magnitude.
TSegmentMoments SegmentMoments(const TSegment& Segment, const std::vector<double>& Positions,
                               const std::vector<double>& Moments);
// The same in two steps: where the stations fall, the same for every
// combination, then the moments of one combination.
TRunCache::Stations SegmentStations(const TSegment& Segment, const std::vector<double>& Positions);
TSegmentMoments SegmentMoments(const TSegment& Segment, const TRunCache::Stations& Stations,
                               const std::vector<double>& Positions, const std::vector<double>& Moments);

// What one combination needs at every point, worked out once: the factors
// of the four actions and the moment at every point (for the restraint
// segments). Built by Check4100Steel; SetAllowableStresses builds its own
// when given none.
struct TCombinationCache {
    int Combination = 0;
    CombinationTotals::TCombinationFactors Axial, Shear, Moment, Deflect;
    std::vector<double> Moments;   // per point of the list, in order
    // deflection factors of the serviceability design type, and which base
    // cases creep
    BLC_array DeflectFactor;
    BoundedArray<bool, 1, 80> DeflectLong;
    int BaseCaseCount = 0;
    // the restraint-segment input of the combination; the point fields are
    // set for each point
    mutable RestraintSegments::BattenInput Batten;
    mutable bool BattenReady = false;
    // The point under check when the caller walks Points in order (its
    // index there); past the end when unknown.
    mutable std::size_t PointIndex = std::size_t(-1);
    // What stays the same for every combination of the run; null when the
    // point is checked on its own.
    TRunCache* Run = nullptr;
};
TCombinationCache makeCombinationCache(int Combination, int BaseCaseCount, const TDynamicLoadData& LoadData,
                                       const TMemData& MemData, PointList& Points, bool& Halted);

// Clear web depth of the shear slenderness, by section and axis.
double ClearWebDepth(const TSteelData& SteelData, LoadAxis Axis);

// Effective section modulus of an AS4100 section (mm3, one section);
// fills lamef, lamew, lams and the plasticity and yield limits.
double CalcEffectiveSectionModulas(TSteelProperties4100& sp, const TSteelData& SteelData, bool& Halted,
                                   TKelvraApplication* Application = nullptr,
                                   const TKelvraScreen* Screen = nullptr);

// AS4100 column capacity (kN) of a strut of effective length Le.
double CalculateAllowableAxialCompression(double& lamn, double& alphaA, double& lam, double& eta, double& xi,
                                          double& alphaC, double kf, double Ns, double alphaB, double r,
                                          double fy, double Le, int n, SteelType Type, bool& Halted,
                                          TKelvraApplication* Application = nullptr,
                                          const TKelvraScreen* Screen = nullptr);
// AS/NZS 4600 column capacity (kN).
double CalculateAllowableAxialCompressionLSB(double& Foc, double& Lamc, double& fn, double Aeff, double r,
                                             double Fy, double Le, int n, SteelType Type, bool& Halted,
                                             TKelvraApplication* Application = nullptr,
                                             const TKelvraScreen* Screen = nullptr);
// AS/NZS 4600 tension capacity (kN).
double CalculateAllowableAxialTensionLSB(double& nt1, double& nt2, int n, double kt, double Aeff, double Anet,
                                         double Fy, double fu, SteelType Type, bool& Halted,
                                         TKelvraApplication* Application = nullptr,
                                         const TKelvraScreen* Screen = nullptr);
// Euler load pi^2 E I / Le^2 with E = 200000 MPa, in newtons.
double ElasticBuckingLoad(double I, double Le);

// Distortional buckling of the flange-lip element of a purlin (MPa).
double FuncFod(double a1, double a2, double a3, double E, double A);
double GetPRFod(const PointRec& Point, const TSteelData& SteelData);
// Lateral buckling moment of a purlin (kNm) over L.
double GetMoZC(const TSteelData& SteelData, double L);
void SolveLSBMomentCapacity(PointRec& Point, const TSteelData& SteelData, const TMemData& MemData);
void SolvePRMomentCapacity(PointRec& Point, TSteelData& SteelData, const TMemData& MemData);

// The capacities of one point for one combination into AllowWS[c]
// positions 1 (bending), 3 (axial) and 7 (shear), Point.Mb and the point's
// records. Points is the axis' list (the point lies in it).
void SetAllowableStresses(PointRec& Point, PointList& Points, const ContSpanRec& Spans, const TResData& Restraints,
                          int Combination, int BaseCaseCount, const TDynamicLoadData& LoadData,
                          const TMemData& MemData, TSteelData& SteelData, const VariablesArray& DesignValues,
                          const ActArray<double>& Actions, bool& Halted, TKelvraApplication* Application = nullptr,
                          const TKelvraScreen* Screen = nullptr, const TCombinationCache* Cache = nullptr);

// The ratios of one point for one combination.
void CheckSteelStresses(PointRec& Point, const ActArray<double>& Actions, const TSteelData& SteelData,
                        int Combination, const TMemData& MemData, const QString& BearingText,
                        const QString& SpanText, bool& Halted, TKelvraApplication* Application = nullptr,
                        const TKelvraScreen* Screen = nullptr);

// AS/NZS 4600 combined compression and bending; Other null: one axis.
void Check4600_Eqn351(PointRec& Point, PointRec* Other, int Combination, int OtherCombination, double Moment,
                      double MomentOther, const TMemData& MemData, LoadAxisArray& Result);

// AS/NZS 4600 web bearing capacity (N) of the section at the point; fills
// the point's own bearing record.
double CheckLSBSection(PointRec& Point, const TSteelData& SteelData, const TMemData& MemData, double BearingLength,
                       bool AtEnd);

// Web bearing under Load (kN) over BearingLength (mm) at Point, with the
// stiffeners an AS4100 web needs. StiffRec null: the point's own record.
// For a reaction the support's own record is checked as well (Ctx holds
// the reaction records). True on the cold-formed path when the ratio
// exceeds 1.
bool DetermineWebBucklingCapacity(const TMemData& MemData, const TSteelData& SteelData, bool IsReaction, bool AtEnd,
                                  int BearingLength, int Combination, int Support, PointRec& Point, double Load,
                                  double& Ratio, bool& Halted, TKelvraApplication* Application,
                                  const TKelvraScreen* Screen, TWebStiffnerRecord* StiffRec,
                                  LoadEngineContext* Ctx = nullptr);

// The bearing of every support for the combinations First..Last; keeps
// the largest ratio in Crit. Errors inside do not halt the calculation.
void CheckBearingStresses(int FirstCombination, int LastCombination, int BaseCaseCount, const ContSpanRec& Spans,
                          const TMemData& MemData, const TSteelData& SteelData, const TDynamicLoadData& LoadData,
                          const TResData& Restraints, CritRec& Crit, TKelvraApplication* Application,
                          const TKelvraScreen* Screen, PointList& Points, LoadEngineContext& Ctx);

// All checks of one point for one combination.
void CheckAtPoint(PointRec& Point, PointRec* OtherPoint, PointList& Points, const ContSpanRec& Spans,
                  const TResData& Restraints, int Combination, int OtherCombination, int BaseCaseCount,
                  const TDynamicLoadData& LoadData, const TDynamicLoadData* OtherLoadData, const TMemData& MemData,
                  TSteelData& SteelData, const QString& BearingText, const QString& SpanText, CritRec& Crit,
                  const VariablesArray& DesignValues, double MaxLimit, double RatioLimit, bool& Halted,
                  TKelvraApplication* Application = nullptr, const TKelvraScreen* Screen = nullptr,
                  const TCombinationCache* Cache = nullptr);

// One axis, every point and combination (Combination < 1: all), then the
// supports.
void Check4100Steel(PointList& Points, PointList* OtherPoints, const ContSpanRec& Spans, const TMemData& MemData,
                    const TResData& Restraints, int Combination, CritRec& Crit, TSteelData& SteelData,
                    const QString& BearingText, const QString& SpanText, const TDynamicLoadData& LoadData,
                    const TDynamicLoadData* OtherLoadData, const THeadLabelArray& Labels,
                    const THeadLabelArray& OtherLabels, const VariablesArray& DesignValues, bool& Halted,
                    LoadEngineContext& Ctx, TKelvraApplication* Application = nullptr,
                    const TKelvraScreen* Screen = nullptr);

// Biaxial bending of the two axes, run on the Y axis.
void Check4100SteelBiAxial(PointList* XPoints, PointList* YPoints, const TDynamicLoadData& XLoadData,
                           const TDynamicLoadData& YLoadData, const TMemData& MemData, const TSteelData& SteelData,
                           const THeadLabelArray& XLabels, const THeadLabelArray& YLabels, CritRec& XCrit,
                           CritRec& YCrit, bool& Halted, TKelvraApplication* Application = nullptr,
                           const TKelvraScreen* Screen = nullptr);

// Shared with the permissible-stress checks.
// Support positions along the pitched member from the span text.
const std::vector<locrange>& SupportPositions(const QString& SpanText, double Pitch);
// The bearing word (mm) of a text, 0 when missing.
int BearingWord(const QString& BearingText, int Word);
// The position of Label among Labels[1..Last], 0 when none.
int LabelPosition(const THeadLabelArray& Labels, LoadLabels Label, int Last = intlcLast);
// The combinations a member check runs, first to last: the one asked for, or
// every strength combination when it is 0 or less; never past the 15th.
void CombinationRange(int Combination, const TDynamicLoadData& LoadData, bool LimitState, int& First, int& Last);

} // namespace KELVRA4100
