#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>

namespace KelvracompInputDialogs {

// The check the input dialogs make of a load formula: the parser run
// with every load variable valued 1. The variables the parser gives a
// fixed value with a warning (WIND, G41, G45) count as 1 too, silently,
// so that a formula naming them is judged as any other.
namespace LoadFormulaCheck {

// The number of results, 0 when the formula is refused.
int ExpandWithUnitVariables(const QString& Formula, ParseResultRec& Result);
bool Accepted(const QString& Formula);

} // namespace LoadFormulaCheck

} // namespace KelvracompInputDialogs
