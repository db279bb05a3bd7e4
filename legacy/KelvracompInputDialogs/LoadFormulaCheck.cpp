/*
 * Runs the load parser on a formula with its variables set to 1, so that the outcome depends on
 * the formula and not on a member's data.
 */
#include "legacy/KelvracompInputDialogs/LoadFormulaCheck.h"

#include "core/load/newkelvrapars.h"

#include <QRegularExpression>

namespace KelvracompInputDialogs::LoadFormulaCheck {

int ExpandWithUnitVariables(const QString& Formula, ParseResultRec& Result)
{
    static const QRegularExpression fixed(QStringLiteral("WIND|G41|G45"),
                                          QRegularExpression::CaseInsensitiveOption);
    // Works on a copy; the brackets keep the replaced name a separate operand, as in "2*WIND"
    // becoming "2*(1)".
    QString text = Formula;
    text.replace(fixed, QStringLiteral("(1)"));
    VariablesArray variables;
    for (int v = spn; v <= sl3; ++v)
        variables[v] = 1.0;
    return newkelvrapars::expand(text, variables, Result, false);
}

bool Accepted(const QString& Formula)
{
    ParseResultRec result;
    return ExpandWithUnitVariables(Formula, result) > 0;
}

} // namespace KelvracompInputDialogs::LoadFormulaCheck
