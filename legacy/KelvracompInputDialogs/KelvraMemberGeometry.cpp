/*
 * Checks a member's spans, restraint formulas and dimension variables, and turns variable codes
 * into the names and rows a dialog shows. The geometry check goes through spans or frame elements,
 * then restraints, then variable values, and ends at the first failure. Dimension variables occupy
 * two separate code ranges, which the list and the lookup walk in the same order, with Zspare11 as
 * the empty slot. No state is kept between calls, but the span test replaces the global prompt
 * handler while the span reader runs.
 */
#include "legacy/KelvracompInputDialogs/KelvraMemberGeometry.h"

#include "core/controls/PromptHandler.h"
#include "core/controls/newkelvrawerr.h"
#include "core/load/LoadEngineContext.h"
#include "core/load/LoadVariables.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/newkelvrapars.h"
#include "core/text/KelvraCompString.h"
#include "model/member/KELVRAcompconstants.h"

#include <cmath>

namespace KelvracompInputDialogs {

namespace {

// Shared by the list and chooseVariable, which recognises the entry by this exact text.
const QString kClear = QStringLiteral("Clear");

bool blankText(const QString& text)
{
    return KelvraCompString::Strip(u'A', u' ', text).isEmpty();
}

// Empty passes; otherwise the whole text must evaluate and no value of it
// may lie below 0 ("0" is one of the restraint dialog's own choices).
bool restraintValid(const QString& text, const VariablesArray& values)
{
    if (blankText(text))
        return true;
    // An error message fails the text even if some values were produced before it.
    ParseResultRec result;
    const int count = newkelvrapars::expand(text, values, result, false);
    if (count == 0 || !result.ParsErrMsg.isEmpty())
        return false;
    // Results are numbered from 1. Values 0 and 600 pass, while 600 and -1 fail at k = 2.
    for (int k = 1; k <= count; ++k) {
        if (newkelvrapars::GetRealResult(k, result) < 0.0)
            return false;
    }
    return true;
}

// Keeps the span reader's own error boxes from a check that shows no
// messages, for as long as it lives.
class QuietPrompts final : public PromptHandler
{
public:
    // Installs itself only when quiet and remembers the handler it displaced. Several of these
    // must end in reverse order of creation, as nested scopes do, or an outdated handler would be
    // put back.
    explicit QuietPrompts(bool quiet) : m_quiet(quiet)
    {
        if (m_quiet)
            m_previous = setPromptHandler(this);
    }
    ~QuietPrompts() override
    {
        if (m_quiet)
            setPromptHandler(m_previous);
    }
    // A copy would restore the previous handler a second time when destroyed.
    QuietPrompts(const QuietPrompts&) = delete;
    QuietPrompts& operator=(const QuietPrompts&) = delete;

    // Answers from the offered buttons without showing anything, so the reader carries on as if
    // the user had replied.
    TModalResult prompt(const PromptRequest& request) override { return defaultAnswer(request.buttons); }

private:
    bool m_quiet;
    PromptHandler* m_previous = nullptr;
};

} // namespace

// The ranges are not adjacent: codes 4 to 11 and 62 to 71 qualify, and a code between them, such
// as 30, does not.
bool isDimensionVariable(int code)
{
    return (code >= lw0 && code <= ls3) || (code >= lw4 && code <= ls8);
}

QStringList dimensionVariableNames()
{
    QStringList names;
    for (int code = lw0; code <= ls3; ++code)
        names << LoadVariableTable[code].Name.toQString();
    for (int code = lw4; code <= ls8; ++code)
        names << LoadVariableTable[code].Name.toQString();
    names << kClear;
    return names;
}

// The match is exact and case-sensitive.
Variables GetVariableCode(const QString& Name)
{
    for (int code = lw0; code <= ls3; ++code) {
        if (LoadVariableTable[code].Name.toQString() == Name)
            return static_cast<Variables>(code);
    }
    for (int code = lw4; code <= ls8; ++code) {
        if (LoadVariableTable[code].Name.toQString() == Name)
            return static_cast<Variables>(code);
    }
    return Zspare11;
}

// The test for an empty name lets several rows stay without a variable; otherwise two empty rows
// would clash.
bool CheckVarInUse(const QString& Name, const QString& Other1, const QString& Other2, const QString& Other3)
{
    return !Name.isEmpty() && (Name == Other1 || Name == Other2 || Name == Other3);
}

// For any other code the default row is returned, so the value and description passed in are
// dropped.
VariableRow SetVariableList(Variables Code, double Value, const QString& Description)
{
    VariableRow row;
    if (isDimensionVariable(Code)) {
        row.name = LoadVariableTable[Code].Name.toQString();
        row.description = Description;
        row.value = Value;
        row.enabled = true;
    }
    return row;
}

// Edits the row in place. Only "Clear" resets its description and value; moving from one variable
// to another keeps them.
QString chooseVariable(const QString& Name, const QString& Other1, const QString& Other2, const QString& Other3,
                       VariableRow& ChosenRow)
{
    if (Name == kClear) {
        ChosenRow = VariableRow{};
        return {};
    }
    ChosenRow.enabled = true;
    // On a clash only the name is emptied. The row stays enabled and keeps its description and
    // value.
    if (CheckVarInUse(Name, Other1, Other2, Other3)) {
        ChosenRow.name.clear();
        return QStringLiteral("Variable ") + Name + QStringLiteral(" is already in use.\nSelect another variable");
    }
    ChosenRow.name = Name;
    return {};
}

// The texts are compared literally, so an added space already counts as a change.
bool spanChangeMovesRestraints(const QString& SpanText, const QString& LastSpanText,
                               const TRestraintData& Restraints)
{
    return SpanText != LastSpanText && Restraints.SetRestraintatdescretelocations
        && Restraints.BottomResLocatetAtTopResOnly;
}

bool CheckGeometryData(bool ShowMessages, bool SkipSpans, bool SpanCheckOnly, bool FrameMember, const QString& Spans,
                       const QString& FrameElements, QString& TopRestraint, QString& BottomRestraint,
                       QString& XAxisRestraint, QString& YAxisRestraint, Variables VarCode1, Variables VarCode2,
                       Variables VarCode3, Variables VarCode4, double Value1, double Value2, double Value3,
                       double Value4, TKelvraApplication* Application, const TKelvraScreen* Screen)
{
    const auto fail = [&](const QString& text) {
        if (ShowMessages)
            newkelvrawerr::KELVRAShowMessage(text, Application, Screen);
        return false;
    };
    // Index k pairs a slot's code with its value, here and in the last test.
    const Variables codes[4] = {VarCode1, VarCode2, VarCode3, VarCode4};
    const double given[4] = {Value1, Value2, Value3, Value4};

    // These are the variable values the formulas are evaluated with. The two filled ranges start
    // at 1, so a formula dividing by one of those variables does not meet a zero unless the
    // member's own value, set next, is 0.
    VariablesArray values;
    values.fill(0.0);
    for (int code = spn; code <= larea; ++code)
        values[code] = 1.0;
    for (int code = lw4; code <= ls8; ++code)
        values[code] = 1.0;
    // Runs after the fills so the member's own values win. The contains test keeps a code outside
    // the array from being used as an index.
    for (int k = 0; k < 4; ++k) {
        if (codes[k] != Zspare11 && VariablesArray::contains(codes[k]))
            values[codes[k]] = given[k];
    }

    if (!SkipSpans) {
        if (FrameMember) {
            if (blankText(FrameElements)) {
                if (SpanCheckOnly)
                    return true;
                return fail(QStringLiteral("No elements from the frame have been selected to design.  Select one "
                                           "or more frame element to design."));
            }
        } else {
            if (SpanCheckOnly && blankText(Spans))
                return true;
            // Checked word by word before the span reader sees the text. A span of exactly 100000
            // passes; 100001 and -100001 are both refused.
            for (const QString& word : Spans.split(u' ', Qt::SkipEmptyParts)) {
                // a fraction past the limit is refused here too: the span
                // list would not take it
                if (std::abs(KelvraCompString::Str_to_Real(word)) > kMaxAllowableSpan) {
                    return fail(QStringLiteral("One of the spans is greater then the maximum allowable span of ")
                                + QString::number(kMaxAllowableSpan)
                                + QStringLiteral(".\nReduce this spans before continuing."));
                }
            }
            // The reader gets its own copy of the values, so the restraint formulas below are
            // evaluated with the array as set up above, whatever the reader does to its copy.
            LoadEngineContext engine;
            ContSpanRec spans;
            VariablesArray spanValues = values;
            bool error = false;
            {
                // The inner braces end this object right after the reader, which brings the
                // previous prompt handler back at once.
                const QuietPrompts quiet(!ShowMessages);
                NewKelvraApld::disect_spans(engine, Spans, spans, spanValues, error, 0.0, 1, false);
            }
            if (spans.NumSpans == 0)
                return fail(QStringLiteral("No span has been set.\nSet the spans before continuing."));
        }
        // Lies inside the span block, so SpanCheckOnly ends the check early only when SkipSpans is
        // false.
        if (SpanCheckOnly)
            return true;
    }

    QString* restraints[4] = {&TopRestraint, &BottomRestraint, &XAxisRestraint, &YAxisRestraint};
    const QString names[4] = {QStringLiteral("top restraint"), QStringLiteral("bottom restraint"),
                              QStringLiteral("X-axis restraint"), QStringLiteral("Y-axis restraint")};
    // Runs with SkipSpans too, since this is the part a check over the formulas alone needs.
    for (int k = 0; k < 4; ++k) {
        if (!restraintValid(*restraints[k], values)) {
            return fail(QStringLiteral("The ") + names[k]
                        + QStringLiteral(" is invalid or returns a zero or negative result."));
        }
    }

    // Comes last, so a bad restraint formula is reported before an unset variable. A slot holding
    // a dimension variable with value 0 fails, with 2400 it passes, and empty slots are passed
    // over.
    if (!SkipSpans) {
        for (int k = 0; k < 4; ++k) {
            if (isDimensionVariable(codes[k]) && given[k] == 0.0) {
                return fail(QStringLiteral("The variable ") + LoadVariableTable[codes[k]].Name.toQString()
                            + QStringLiteral(" has been selected but the value for this variable has not been set "
                                             "or it is an invalid integer."));
            }
        }
    }
    return true;
}

} // namespace KelvracompInputDialogs
