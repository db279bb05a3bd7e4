/*
 * Moves load data into the dialog's grids and back, with the checks of OK in between.
 * SetUpLoadData copies everything shown into a DldEntries, which the dialog edits apart from the
 * load data. Accept runs FirstRefusal over the entries and calls WriteBack only when nothing is
 * refused, because WriteBack starts by clearing the load data. Blank base-case rows are closed up
 * on the way back, and the combination factors are renumbered in the same way so that they stay
 * with their base cases.
 */
#include "legacy/KelvracompInputDialogs/DldRules.h"

#include "legacy/KelvracompInputDialogs/LoadFormulaCheck.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/LoadVariables.h"
#include "core/load/TDynamicLoadData.h"
#include "core/text/KelvraCompString.h"
#include "model/member/TKelvracompData.h"

#include <cmath>

namespace KelvracompInputDialogs::DldRules {

namespace {

using KelvraCompString::Str_to_Real;
using KelvraCompString::WordCnt;

// Gives the stress type behind each index of StrengthLine::Apply. Loading and write-back both go
// through it, so its order must match the columns of the grid; otherwise a tick would show under
// the wrong stress.
constexpr std::array<StressType, 6> ApplyOrder{Fbend, Ftens, Fshear, Fcomp, FcPerp, FjntShr};

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// Looks at the whole cell in either case, including a comment after "'". A cell that passes is
// exempt from the formula check.
bool holdsReference(const QString& text)
{
    const QString upper = text.toUpper();
    return upper.contains(QLatin1String("R>")) || upper.contains(QLatin1String("A>"));
}

// The text without the comment that follows its first "'".
QString withoutComment(const QString& text)
{
    const qsizetype quote = text.indexOf(u'\'');
    return quote < 0 ? text : text.left(quote);
}

bool isCodeWord(const QString& word)
{
    return word == QLatin1String("AU") || word == QLatin1String("AF") || word == QLatin1String("SU")
        || word == QLatin1String("SF");
}

// A row of the base-case grid that becomes a base case.
bool isBaseCase(const BaseCaseRow& row)
{
    return !isBlank(row.Type) && !isBlank(row.Magnitude);
}

// Drops the one empty item that a closing "," produces: "A,B," splits into three parts and counts
// as 2. Empty items elsewhere still count.
int itemCount(const QString& line)
{
    QStringList items = line.split(u',');
    if (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
    return static_cast<int>(items.size());
}

// The row's Type is not looked at, so a bad magnitude is refused even in a row that would not
// become a base case. Blank cells and references pass unparsed. A text of several words that
// starts with AU, AF, SU or SF passes too, but such a word alone goes through the formula check.
QString magnitudeRefusal(int row, const QString& cell)
{
    if (holdsReference(cell) || isBlank(cell))
        return {};
    const QString text = withoutComment(cell.trimmed().toUpper());
    if (WordCnt(text) == 1) {
        if (!CheckEquation(text))
            return QStringLiteral("The equation entered for basecase ") + QString::number(row) + QStringLiteral(", ")
                + text + QStringLiteral(", is invalid.");
        return {};
    }
    if (isCodeWord(KelvraCompString::ExtractWords(1, 1, text.trimmed()).trimmed()))
        return {};
    if (!CheckEquation(text))
        return QStringLiteral("The equation entered for basecase ") + QString::number(row)
            + QStringLiteral(" is invalid or returns a zero result.");
    return {};
}

// Checks the line in the form WriteBack stores. The limit of 60 therefore includes the closing
// ",", which leaves 59 characters for the rest, blanks not counted. Ten items are allowed for five
// factors, two to a factor.
QString deflectionRefusal(int line, const QString& cell)
{
    if (isBlank(cell))
        return {};
    const QString text = NormalisedDeflectionLine(cell);
    if (itemCount(text) > 10)
        return QStringLiteral("Error : Only five deflection factors can be defined, see line ") + QString::number(line);
    if (text.size() > FactorLineLength)
        return QStringLiteral("Error: Only 60 characters can be entered for deflection factors, see line ")
            + QString::number(line);
    if (!CheckEquation(text))
        return QStringLiteral("Error found in an equation for deflection factors, Line ") + QString::number(line);
    return {};
}

// Numbers the base cases as WriteBack does, by counting only the rows that pass isBaseCase. With
// rows 1 and 3 filled and row 2 blank, the factor in column 3 is stored for base case 2. If the
// two ways of counting differed, factors would move to other loads.
void PutCombinationData(const DldEntries& entries, Method m, TDynamicLoadData& loads)
{
    const QString code = MethodCode(m);
    const MethodGrids& grids = entries.Methods[m];
    const int count = CombinationCount(grids);
    loads.PutNumOfCombinations(code, count);
    for (int c = 1; c <= count; ++c) {
        int baseCase = 0;
        for (int column = 1; column <= BaseCases; ++column) {
            if (!isBaseCase(entries.Rows[column - 1]))
                continue;
            ++baseCase;
            const double factor = Str_to_Real(grids.Factors[c][column]);
            if (factor != 0.0)
                loads.PutCF(c, baseCase, code, factor);
        }
    }
    // The system-factor texts are written for all 15 rows, even those beyond the combination
    // count.
    for (int c = 1; c <= Combinations; ++c) {
        loads.PutSFstr(c, code, grids.Strength[c - 1]);
        loads.PutDFstr(c, code, grids.Service[c - 1]);
    }
}

} // namespace

QString MethodCode(Method M)
{
    switch (M) {
    case WorkingStress:
        return QStringLiteral("PS1");
    case LimitStateStrength:
        return QStringLiteral("LS1");
    case LimitStateService:
        break;
    }
    return QStringLiteral("LS2");
}

// A factor of 2 gets no decimals and 1.5 gets two. WriteBack parses the cell text, so two decimals
// are all that a fractional factor keeps after OK.
QString FactorText(double Factor)
{
    const bool whole = Factor == std::trunc(Factor);
    return KelvraCompString::Real_to_str(Factor, 0.0, whole ? 0 : 2, whole ? 0 : 2);
}

DldEntries SetUpLoadData(const TDynamicLoadData& LoadData, bool ShowSpanLoop)
{
    DldEntries e;
    for (int i = 1; i <= BaseCases; ++i) {
        BaseCaseRow& row = e.Rows[i - 1];
        row.Type = LoadData.GetBaseTyp(i);
        row.Magnitude = LoadData.GetBaseMag(i).replace(u'~', u' ');
        const QString location = LoadData.GetBaseLoc(i);
        row.Location = location.trimmed().compare(QLatin1String("nil"), Qt::CaseInsensitive) == 0 ? QString() : location;
        row.J2 = LoadData.GetApplyJ2(i) ? QStringLiteral("Y") : QStringLiteral("N");
    }
    const int baseCases = LoadData.GetNumOfBaseLoadCases();
    for (Method m : {LimitStateStrength, LimitStateService, WorkingStress}) {
        const QString code = MethodCode(m);
        MethodGrids& grids = e.Methods[m];
        for (int b = 1; b <= BaseCases; ++b)
            grids.Factors[0][b] = QString::number(b);
        for (int c = 1; c <= Combinations; ++c)
            grids.Factors[c][0] = QString::number(c);
        // The two flags select the method: false, false for PS1; true, false for LS1; true, true
        // for LS2.
        const int count = LoadData.GetNumOfCombinations(m != WorkingStress, m == LimitStateService);
        for (int c = 1; c <= count; ++c) {
            for (int b = 1; b <= baseCases; ++b) {
                bool error = false;
                const double factor = LoadData.GetCF(c, b, code, error);
                if (factor != 0.0)
                    grids.Factors[c][b] = FactorText(factor);
            }
        }
        for (int r = 0; r < Combinations; ++r) {
            grids.Strength[r] = LoadData.GetSFstr(r + 1, code);
            grids.Service[r] = LoadData.GetDFstr(r + 1, code);
        }
    }
    // Kind 2 holds the deflection lines and kind 1 the strength lines, here and in WriteBack. The
    // min keeps the index within the 15 rows of the entries.
    const int deflectionLines = std::min(LoadData.GetNumofSystemFactors(2), FactorLines);
    for (int i = 1; i <= deflectionLines; ++i)
        e.DeflectionLines[i - 1] = LoadData.GetSysFactEQN(i, 2);
    const int strengthLines = std::min(LoadData.GetNumofSystemFactors(1), FactorLines);
    for (int i = 1; i <= strengthLines; ++i) {
        StrengthLine& line = e.StrengthLines[i - 1];
        line.Text = LoadData.GetSysFactEQN(i, 1);
        for (int k = 0; k < 6; ++k)
            line.Apply[k] = LoadData.GetSFcheck(i, ApplyOrder[k]);
    }
    e.ShowSpanLoop = ShowSpanLoop;
    // When the span loop is not shown, its fields keep their defaults and WriteBack does not write
    // them.
    if (ShowSpanLoop) {
        e.UseVariableAsSpan = LoadData.GetUseLoopAsSpan();
        e.LoopVariable = LoadData.GetSpanLoopValue();
        e.ApplyToCombinations = LoadData.GetSpanLCCases();
        e.NumUpliftSpans = LoadData.GetNumUpliftSpans();
    }
    return e;
}

// The range tests rely on lw0 to ls3 and lw4 to ls8 being unbroken runs in the enum, and the code
// is also the index into LoadVariableTable. Names come in slot order, and a variable held in two
// slots is listed twice.
QStringList DimensionVariables(const TKelvracompData& CompData)
{
    QStringList names;
    for (int slot = 1; slot <= 8; ++slot) {
        const Variables code = CompData.GetVariableArrayCode(slot);
        if ((code >= lw0 && code <= ls3) || (code >= lw4 && code <= ls8))
            names.append(LoadVariableTable[code].Name.toQString());
    }
    return names;
}

bool CheckEquation(const QString& Text)
{
    return LoadFormulaCheck::Accepted(Text);
}

// " l/360, d" becomes "L/360,D,", and a second pass changes nothing. A blank line would become
// ",", so the callers skip blank lines first.
QString NormalisedDeflectionLine(const QString& Line)
{
    QString text = Line;
    text.remove(u' ');
    text = text.toUpper();
    if (!text.endsWith(u','))
        text += u',';
    return text;
}

// All magnitudes are checked before the first deflection line, so Row alone does not tell which
// grid is meant; the message does. Row is left unchanged when nothing is refused. Strength lines
// are not checked.
QString FirstRefusal(const DldEntries& Entries, int* Row)
{
    for (int row = 1; row <= BaseCases; ++row) {
        const QString refusal = magnitudeRefusal(row, Entries.Rows[row - 1].Magnitude);
        if (!refusal.isEmpty()) {
            if (Row)
                *Row = row;
            return refusal;
        }
    }
    for (int line = 1; line <= FactorLines; ++line) {
        const QString refusal = deflectionRefusal(line, Entries.DeflectionLines[line - 1]);
        if (!refusal.isEmpty()) {
            if (Row)
                *Row = line;
            return refusal;
        }
    }
    return {};
}

bool Accept(const DldEntries& Entries, TDynamicLoadData& LoadData, const MessageHost& Host)
{
    const QString refusal = FirstRefusal(Entries);
    if (!refusal.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(refusal, Host.application, Host.screen);
        return false;
    }
    WriteBack(Entries, LoadData);
    return true;
}

// The break leaves only the column loop, so later rows are still searched. Factors in rows 1 and 4
// give 4, and the empty rows 2 and 3 are counted with them. A cell holding 0 does not count.
int CombinationCount(const MethodGrids& Grids)
{
    int count = 0;
    for (int c = 1; c <= Combinations; ++c) {
        for (int b = 1; b <= BaseCases; ++b) {
            if (!isBlank(Grids.Factors[c][b]) && Str_to_Real(Grids.Factors[c][b]) != 0.0) {
                count = c;
                break;
            }
        }
    }
    return count;
}

void WriteBack(const DldEntries& Entries, TDynamicLoadData& LoadData)
{
    LoadData.ClearData();
    if (Entries.ShowSpanLoop) {
        LoadData.PutUseLoopAsSpan(Entries.UseVariableAsSpan);
        LoadData.PutSpanLoopValue(Entries.LoopVariable);
        LoadData.PutSpanLCCases(Entries.ApplyToCombinations);
        LoadData.PutNumUpliftSpans(Entries.NumUpliftSpans);
    }
    // Base cases are numbered without gaps, unlike the factor lines below. After a save, a case
    // typed under a blank row has moved up.
    int baseCase = 0;
    for (const BaseCaseRow& row : Entries.Rows) {
        if (!isBaseCase(row))
            continue;
        ++baseCase;
        LoadData.PutBaseTyp(baseCase, row.Type.toUpper());
        LoadData.PutBaseMag(baseCase, row.Magnitude.toUpper());
        LoadData.PutBaseLoc(baseCase, row.Location.toUpper());
        LoadData.PutBaseApplyJ2(baseCase, row.J2.trimmed().toUpper() == QLatin1String("Y"));
        LoadData.PutBaseCalculate(baseCase, true);
    }
    LoadData.PutNumOfBaseLoadCases(baseCase);

    // Factor lines keep their row numbers, by which the combinations name
    // them; the count is the highest row used, so that a line after an
    // empty row is saved and shown again (the file keeps lines 1..count).
    int deflectionCount = 0;
    for (int n = 1; n <= FactorLines; ++n) {
        const QString& line = Entries.DeflectionLines[n - 1];
        if (isBlank(line))
            continue;
        deflectionCount = n;
        LoadData.PutSysFactEQN(n, 2, NormalisedDeflectionLine(line));
    }
    LoadData.PutNumofSystemFactors(2, deflectionCount);

    int strengthCount = 0;
    for (int n = 1; n <= FactorLines; ++n) {
        const StrengthLine& line = Entries.StrengthLines[n - 1];
        if (isBlank(line.Text))
            continue;
        strengthCount = n;
        // The strength text is stored as typed, while deflection lines are normalised first.
        LoadData.PutSysFactEQN(n, 1, line.Text);
        for (int k = 0; k < 6; ++k)
            LoadData.PutSFcheck(n, ApplyOrder[k], line.Apply[k]);
    }
    LoadData.PutNumofSystemFactors(1, strengthCount);

    for (Method m : {WorkingStress, LimitStateStrength, LimitStateService})
        PutCombinationData(Entries, m, LoadData);
}

// Limit state strength takes only column 0 and limit state service only column 1; working stress
// takes both.
bool CanSelectSystemFactor(Method M, int Column, const MessageHost& Host)
{
    if (M == LimitStateStrength && Column == 1) {
        newkelvrawerr::KELVRAShowMessage(ServiceColumnMessage, Host.application, Host.screen);
        return false;
    }
    if (M == LimitStateService && Column == 0) {
        newkelvrawerr::KELVRAShowMessage(StrengthColumnMessage, Host.application, Host.screen);
        return false;
    }
    return true;
}

QString ToggledJ2(const QString& Cell)
{
    return Cell == QLatin1String("Y") ? QStringLiteral("N") : QStringLiteral("Y");
}

} // namespace KelvracompInputDialogs::DldRules
