#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"
#include "core/load/Kelvraatyp.h"
#include "legacy/KelvracompInputDialogs/KelvraSetLoads.h"

#include <QString>
#include <QStringList>

class TKelvracompData;

// The rules of the load editor of a member: the variables the right-click
// menu places into the default UDL boxes, the eight named load variables,
// and the frame load cases chosen per combination.
namespace KelvracompInputDialogs {

// The code of UDL box Box (1..10) of list List (1 or 2): 11..20 and 21..30.
int udlBoxCode(int List, int Box);
// Places Variable ("RLL" or "WIND") into the box of Code; the boxes of
// combination 1 refuse it with its message. False when nothing was placed.
bool placeUDLVariable(int Code, const QString& Variable, UDLBoxes& List1, UDLBoxes& List2,
                      TKelvraApplication* Application = nullptr, const TKelvraScreen* Screen = nullptr);

// The names of the load-variable list ("Clear" last), and of the units.
QStringList loadVariableNames();
QStringList loadUnitNames();
bool loadVariableInUse(Variables Code);
// "Clear" empties row Row (1..8); a known name is stored unless another
// row has it already (then the row is emptied, after the message). True
// when the row holds the variable.
bool CheckLoadVarInUse(TKelvracompData& CompData, const QString& Name, int Row,
                       TKelvraApplication* Application = nullptr, const TKelvraScreen* Screen = nullptr);

// The caption of frame load combination i (1..8).
QString frameLCCaption(const TKelvracompData& CompData, int LC);
// The frame load cases of combination i, up to the first empty field.
QStringList frameLoadsOf(const TKelvracompData& CompData, int LC);
// The ticked load cases as stored: each followed by ",".
QString frameLoadsText(const QStringList& Ticked);

// The notch button is offered for a pitched member with an overhang at an
// end (the first span, or else the last, negative).
bool notchAvailable(double Pitch, const QString& Spans);

} // namespace KelvracompInputDialogs
