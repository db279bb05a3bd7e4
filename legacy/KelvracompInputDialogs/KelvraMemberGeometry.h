#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"
#include "core/load/Kelvraatyp.h"

#include <QString>
#include <QStringList>

struct TRestraintData;

// The rules of the member geometry dialog: the geometry check that the
// dialog runs on OK, the host before a design and the restraint dialog over
// its formulas alone, and the rows of dimension variables.
namespace KelvracompInputDialogs {

// The longest span (mm, either sign) a member may have.
inline constexpr int kMaxAllowableSpan = 100000;

// True when the geometry is complete and valid; stops at the first failure
// and shows its message only with ShowMessages. SkipSpans leaves out the
// span (or frame-element) and the variable tests; SpanCheckOnly ends after
// the span tests and lets a blank span (or element) text pass. A restraint
// text fails when it does not evaluate whole or gives a value below 0.
bool CheckGeometryData(bool ShowMessages, bool SkipSpans, bool SpanCheckOnly, bool FrameMember, const QString& Spans,
                       const QString& FrameElements, QString& TopRestraint, QString& BottomRestraint,
                       QString& XAxisRestraint, QString& YAxisRestraint, Variables VarCode1, Variables VarCode2,
                       Variables VarCode3, Variables VarCode4, double Value1, double Value2, double Value3,
                       double Value4, TKelvraApplication* Application = nullptr,
                       const TKelvraScreen* Screen = nullptr);

// A dimension variable: a width, length or spacing of a loaded area.
bool isDimensionVariable(int code);

// The names a variable list offers: codes 4 to 11, 62 to 71, then "Clear".
QStringList dimensionVariableNames();

// The code of the dimension variable of that name; Zspare11 (the empty
// slot) for any other text.
Variables GetVariableCode(const QString& Name);

// True when Name (not empty) is already shown by one of the other rows.
bool CheckVarInUse(const QString& Name, const QString& Other1, const QString& Other2, const QString& Other3);

// One row of the dimension variables as the dialog shows it.
struct VariableRow {
    QString name;          // the list's text, empty for no variable
    QString description;
    double value = 0.0;
    bool enabled = false;  // description and value can be edited
};

// The row of a member's variable slot: its name, description and value
// for a dimension variable, an empty disabled row for anything else.
VariableRow SetVariableList(Variables Code, double Value, const QString& Description);

// The message when choosing Name in a row while the other rows show the
// three others; empty when the choice stands. The row itself becomes
// ChosenRow: cleared for "Clear" or a variable in use, enabled otherwise.
QString chooseVariable(const QString& Name, const QString& Other1, const QString& Other2, const QString& Other3,
                       VariableRow& ChosenRow);

// True when leaving the span box with this text must warn that the bottom
// restraints placed at the top restraints move with the spans.
bool spanChangeMovesRestraints(const QString& SpanText, const QString& LastSpanText,
                               const TRestraintData& Restraints);

} // namespace KelvracompInputDialogs
