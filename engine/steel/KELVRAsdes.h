#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/load/LoadEngineContext.h"
#include "core/load/LoadLists.h"

#include <QString>
#include <QStringView>

#include <array>

class TDynamicLoadData;

// Permissible-stress steel design to AS1250 (AS1538 for the shear of
// cold-formed purlins): allowable and actual stresses of a point for one
// combination, deflection ratios, the checks of a member axis over every
// point and combination, support bearing with web stiffeners, and the
// biaxial bending of the two axes. Messages end "in SDES.".
//
// Allowable stresses by position of AllowWS[c]: 0 Ft, 1 Fb, 2 fa (actual),
// 3 fco about X, 4 Fac about X, 5 Fac about Y, 6 Fv, 7 fv (actual); the
// equation code of each is kept in the point's TSteelProperties.
namespace KELVRAsdes {

// The printed text of each equation code.
inline constexpr std::array<QStringView, 16> SteelEqnText = {
    u"Eqn. 3.4.1(1) AS1538", u"Eqn. 3.4.1(2) AS1538", u"Eqn. 6.1.1 AS1250", u"Eqn. 5.2(2) AS1250",
    u"Cl. 7.1 AS1250", u"Eqn. 5.10.1 AS1250", u"Eqn. 5.10.2(1) AS1250", u"Eqn. 5.10.2(2) AS1250",
    u"Eqn. 5.4.3(1) AS1250", u"Eqn. 5.4.3(2) AS1250", u"Cl. 5.3 AS1250", u"Eqn. 5.3(1) AS1250",
    u"Eqn 8.3.1(b) AS1250", u"Eqn 8.3.1(a)(2) AS1250", u"Eqn 8.3.3 AS1250", u"Eqn 8.3.1(a)(1) AS1250"};

// The width of a web stiffener for a flange outstand of w: the largest of
// the stock widths 65, 75, 90 and 100 mm that w reaches, else 50 mm.
int outstandWidth(double w);

// Allowable axial compression stress Fac for slenderness LR; fco gets
// the elastic buckling stress.
double perm_axial_stress(const TSteelData& SteelData, double& fco, bool& Halted, double LR);

// Allowable bending stress with lateral buckling for slenderness LR.
double All_FB_steel(quint32& Code, PointRec& Point, const TSteelData& SteelData, double LR, double K1, double K2,
                    double D, double y, bool& Halted);

void CalculatePurlin(PointRec& Point, int Combination, const TResData& Restraints, const ContSpanRec& Spans,
                     const ActArray<double>& Actions, const TSteelData& SteelData, bool& Halted);

void Set_Allow_steel_stresses(int Combination, int BaseCaseCount, PointRec& Point, PointList& Points,
                              const TResData& Restraints, const ContSpanRec& Spans, const ActArray<double>& Actions,
                              const TMemData& MemData, TSteelData& SteelData, bool& Halted,
                              const TDynamicLoadData* LoadData);

void Check_steel_stress(const ActArray<double>& Actions, const TResData& Restraints, int Combination,
                        PointRec& Point, const TMemData& MemData, const TSteelData& SteelData,
                        const QString& SpanText, const QString& BearingText, bool& Halted);

// Deflection ratios of a point: row 2 of IntAct[Deflect] against the
// absolute limit, row 3 against the span ratio.
void Check_Steel_Deflection(int Combination, PointRec& Point, double MaxLimit, double RatioLimit,
                            const ContSpanRec& Spans, const TMemData& MemData, const TSteelData& SteelData,
                            const TDynamicLoadData& LoadData, bool& Halted);

// The same with the factors and creep flags of the combination's base
// cases read beforehand.
void deflectionRatios(int Combination, PointRec& Point, double MaxLimit, double RatioLimit, const ContSpanRec& Spans,
                      const TMemData& MemData, const BLC_array& Factors, const BoundedArray<bool, 1, 80>& LongTerm,
                      int BaseCaseCount);

// Keeps the deflection maxima of a point in Crit.
void saveDeflection(const PointRec& Point, int Combination, double MaxLimit, double RatioLimit, CritRec& Crit);

void CheckAtPoint(int Combination, int OtherCombination, int BaseCaseCount, double MaxLimit, double RatioLimit,
                  PointList& Points, PointRec& Point, PointRec* OtherPoint, const ContSpanRec& Spans,
                  const TResData& Restraints, const TMemData& MemData, CritRec& Crit, TSteelData& SteelData,
                  const TDynamicLoadData& LoadData, const TDynamicLoadData* OtherLoadData, const QString& SpanText,
                  const QString& BearingText, bool& Halted);

void CheckBearingStresses(int FirstCombination, int LastCombination, int BaseCaseCount, const ContSpanRec& Spans,
                          const TMemData& MemData, const TSteelData& SteelData, const TDynamicLoadData& LoadData,
                          const TResData& Restraints, CritRec& Crit, LoadEngineContext& Ctx);

void Check_Steel(PointList& Points, PointList* OtherPoints, const ContSpanRec& Spans, const TMemData& MemData,
                 const TResData& Restraints, int Combination, CritRec& Crit, TSteelData& SteelData,
                 const TDynamicLoadData& LoadData, const TDynamicLoadData* OtherLoadData,
                 const THeadLabelArray& Labels, const THeadLabelArray& OtherLabels, const QString& SpanText,
                 const QString& BearingText, bool& Halted, LoadEngineContext& Ctx);

void CheckSteelBiAxial(PointList* XPoints, PointList* YPoints, const TDynamicLoadData& XLoadData,
                       const TDynamicLoadData& YLoadData, const TMemData& MemData, const TSteelData& SteelData,
                       const THeadLabelArray& XLabels, const THeadLabelArray& YLabels, CritRec& XCrit,
                       CritRec& YCrit, bool& Halted);

} // namespace KELVRAsdes
