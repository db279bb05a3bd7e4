#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/member/KELVRAcompconstants.h"

#include <QString>

class TKelvracompData;

// Where a member's edges are held against lateral buckling, about one
// axis: restraint spacings or explicit locations (mm from the member's
// left end, texts of blank-separated whole numbers), bearing lengths, the
// effective length factor G13 by span, and the factor G45 of a notched
// cantilever under a facia.
namespace Restraints {

// The spacing a formula gives, never more than the span (spn); the span
// when the formula cannot be evaluated.
int SolveRestraint(const QString& Formula, const VariablesArray& DesignValues);

// G13 from "about X~about Y", each part a number or the list
// "value,span limit,value[,span limit,value]".
double GetNewG13Value(const QString& Equations, bool FirstAxis, const VariablesArray& DesignValues);

// Purlin bridging rows at the fractions of each span that the bridging
// make gives; Spans: the span lengths (mm).
QString SetBridgingRestraints(const TPurlinBridgingRecord& Bridging, const QList<double>& Spans);

// Appends the location unless the text holds it already.
void AddLocationToStr(QString& Locations, int Location);

// Locations at the top and bottom spacing over every span and overhang.
void SolveConstantRestraintLocations(const TRestraintData& Input, const VariablesArray& DesignValues,
                                     QString& TopLocations, QString& BottomLocations);

// The restraint record of the axis; writes lrtop and lrBot.
void SetRestraintData(VariablesArray& DesignValues, TResData& ResData, LoadAxis Axis, TKelvracompData& CompData,
                      bool ReverseRestraints);

// g45 of a cantilever (CantileverLength mm) carrying a facia; FirstNotch
// may be none.
void CalculateG45(MaterialCodeTypeSet MaterialCodeType, VariablesArray& DesignValues, const PtNrec* FirstNotch,
                  TKelvracompData& CompData, const TMemData& MemData, const QString& DataBaseSystemPath, int Spacing,
                  int CantileverLength);

} // namespace Restraints
