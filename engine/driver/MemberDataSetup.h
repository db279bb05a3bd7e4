#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"
#include "core/load/Kelvraatyp.h"

#include <QString>
#include <QStringList>

class TKelvracompData;
class TSteelProp;
class TTimberProp;

// The calculation records of one axis made from the member and its
// section: the member data (section values about the axis, material flags,
// factor defaults, crossing member, facia), the design values that load
// formulas name, and the steel data. About Y the section is turned a
// quarter turn, so depth and width, the moments of inertia and the section
// moduli exchange.
namespace MemberDataSetup {

// A missing property object leaves the section fields zero.
void SetMemberDataPointer(MaterialCodeTypeSet MaterialCodeType, TMemData& MemData, LoadAxis Axis, bool UseLS,
                          bool LLDefOnly, bool CalcBearing, bool UseHalfLay, TKelvracompData& CompData,
                          TSteelProp* SteelProp, TTimberProp* TimberProp, const QString& DataBaseSystemPath,
                          VariablesArray& DesignValues);

// Lengths in mm, areas in m2, loads in kN and kN/m. PitchVariables gets a
// line "NAME value" for every design variable given in degrees.
void SetDesignVals(VariablesArray& DesignValues, TKelvracompData& CompData, TSteelProp* SteelProp,
                   QStringList& PitchVariables, const TMemData* MemData, TTimberProp* TimberProp);

// False without a section object, or when the section lacks a value the
// design needs (shown); Halted only for a section without a grade value.
bool SetSteelDataPointer(TSteelData& SteelData, LoadAxis Axis, bool UseLS, TKelvracompData& CompData,
                         TSteelProp* SteelProp, bool& Halted, TKelvraApplication* Application,
                         const TKelvraScreen* Screen);

} // namespace MemberDataSetup
