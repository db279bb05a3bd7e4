#include "core/load/newkelvrapars.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/LoadVariables.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace newkelvrapars {

namespace {

constexpr double kPi = 3.1415926535897932385;
constexpr double kDegree = kPi / 180.0;
const QString kMathsError = QStringLiteral("Maths Error --- ");

// Token classes of the word parser.
enum Token {
    TPlus = 0,
    TMinus = 1,
    TTimes = 2,
    TDivide = 3,
    TPower = 4,
    TColon = 5,
    TOpen = 6,
    TClose = 7,
    TNumber = 8,
    TCell = 9,
    TFunction = 10,
    TEnd = 11,
    TBad = 12,
    TVariable = 13,
};

enum class Function { Abs, Atan, Cos, Exp, Ln, Round, Sin, Sqrt, Sqr, Tan, Trunc };

struct FunctionName {
    const char* name;
    Function function;
};
// Tried in this order: SQRT before SQR.
constexpr FunctionName kFunctions[] = {
    {"ABS", Function::Abs},     {"ATAN", Function::Atan}, {"COS", Function::Cos},
    {"EXP", Function::Exp},     {"LN", Function::Ln},     {"ROUND", Function::Round},
    {"SIN", Function::Sin},     {"SQRT", Function::Sqrt}, {"SQR", Function::Sqr},
    {"TAN", Function::Tan},     {"TRUNC", Function::Trunc},
};

enum class Outcome { Success, CellRead, Syntax, Maths };

struct StackEntry {
    int state = 0;
    int token = TEnd;
    double value = 0.0;
    ResultUnit unit = ResultUnit::Plain;
    int variable = -1; // index into LoadVariableTable
    Function function = Function::Abs;
    int column = 0;
    int row = 0;
};

int gotoFromTable(int production, int state);

bool isLengthVariable(int index)
{
    return (index >= 0 && index <= 11) || (index >= 52 && index <= 71);
}

// A plain decimal ("-12", "4.25"): read without the locale machinery, which
// gives the same correctly rounded value for these at a fraction of the cost.
std::optional<double> plainDecimal(QStringView text)
{
    char buffer[32];
    const qsizetype n = text.size();
    if (n == 0 || n >= qsizetype(sizeof buffer))
        return std::nullopt;
    qsizetype i = 0;
    if (text[0] == u'-')
        buffer[i++] = '-';
    qsizetype digits = 0, point = -1;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ++digits;
        } else if (c == u'.' && point < 0 && digits > 0) {
            point = i;
        } else {
            return std::nullopt;
        }
        buffer[i] = static_cast<char>(c);
    }
    if (digits == 0 || point == n - 1)
        return std::nullopt;
    double v = 0.0;
    const auto [end, ec] = std::from_chars(buffer, buffer + n, v);
    if (ec != std::errc() || end != buffer + n || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> toNumber(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    if (const std::optional<double> v = plainDecimal(text))
        return v;
    const QChar first = text.at(0);
    // only plain decimal numbers; no "inf" or "nan"
    if (!(first.isDigit() || first == u'.' || first == u'+' || first == u'-'))
        return std::nullopt;
    // a word with anything but digits, points, signs and exponents is no
    // number in the C locale: a formula, read by the word parser
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'+' || c == u'-' || c == u'e' || c == u'E'))
            return std::nullopt;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Shift-reduce evaluation of one word.
class WordParser {
public:
    WordParser(QString word, const VariablesArray& variables, bool convert, bool repeating)
        : m_text(std::move(word).toUpper()), m_variables(variables), m_convert(convert), m_repeating(repeating)
    {
    }

    Outcome run(double& value, ResultUnit* unit = nullptr);
    const QString& message() const { return m_message; }

private:
    struct Lexeme {
        int token = TEnd;
        double value = 0.0;
        int variable = -1;
        Function function = Function::Abs;
        int column = 0;
        int row = 0;
    };

    Lexeme next();
    bool push(const StackEntry& entry);
    void mathsError(const QString& text)
    {
        if (m_message.isEmpty())
            m_message = kMathsError + text;
        m_maths = true;
    }
    void syntaxError(const QString& text) { m_message = kMathsError + text; }
    double variableValue(int index);
    double applyFunction(Function f, double x);
    bool reduce(int production);

public:
    static int gotoState(int production, int uncovered);

private:
    QString m_text;
    int m_pos = 0;
    const VariablesArray& m_variables;
    bool m_convert;
    bool m_repeating;
    std::array<StackEntry, kMaxStackDepth> m_stack{};
    int m_depth = 0;
    QString m_message;
    bool m_maths = false;
    bool m_cellRead = false;
    bool m_syntax = false;
};

WordParser::Lexeme WordParser::next()
{
    Lexeme lx;
    while (m_pos < m_text.size() && m_text.at(m_pos) == u' ')
        ++m_pos;
    if (m_pos >= m_text.size()) {
        lx.token = TEnd;
        return lx;
    }
    const QChar c = m_text.at(m_pos);
    if (c.isDigit() || c == u'.') {
        const int start = m_pos;
        const bool leadingPoint = c == u'.';
        ++m_pos;
        while (m_pos < m_text.size()) {
            const QChar d = m_text.at(m_pos);
            if (d.isDigit() || (d == u'.' && !leadingPoint))
                ++m_pos;
            else
                break;
        }
        if (m_pos < m_text.size() && m_text.at(m_pos) == u'E') {
            int p = m_pos + 1;
            if (p < m_text.size() && (m_text.at(p) == u'+' || m_text.at(p) == u'-'))
                ++p;
            int digits = 0;
            while (p < m_text.size() && m_text.at(p).isDigit() && digits < 40) {
                ++p;
                ++digits;
            }
            m_pos = p;
        }
        const QStringView written = QStringView(m_text).mid(start, m_pos - start);
        if (written == u".") {
            lx.token = TBad;
            return lx;
        }
        QString withZero;
        if (written.startsWith(u'.'))
            withZero = u'0' + written.toString();
        const QStringView number = withZero.isEmpty() ? written : QStringView(withZero);
        bool ok = false;
        const std::optional<double> plain = plainDecimal(number);
        const double v = plain ? *plain : QLocale::c().toDouble(number, &ok);
        ok = ok || plain.has_value();
        lx.token = TNumber;
        if (!ok || !std::isfinite(v))
            mathsError(QStringLiteral("Internal Conversion Error - "));
        else
            lx.value = v;
        return lx;
    }
    if (c.isLetter()) {
        const QStringView rest = QStringView(m_text).mid(m_pos);
        if (const std::optional<Variables> v = LoadVariables::findVariableAtStart(rest)) {
            lx.token = TVariable;
            lx.variable = *v;
            m_pos += LoadVariableTable[*v].Name.length();
            return lx;
        }
        for (const FunctionName& f : kFunctions) {
            const QLatin1StringView name(f.name);
            if (rest.startsWith(name)) {
                lx.token = TFunction;
                lx.function = f.function;
                m_pos += static_cast<int>(name.size());
                return lx;
            }
        }
        // a cell reference: one or two letters and a row of 1 to 80
        int p = m_pos;
        int letters = 0;
        int column = 0;
        while (p < m_text.size() && letters < 2 && m_text.at(p) >= u'A' && m_text.at(p) <= u'Z') {
            column = letters == 0 ? m_text.at(p).unicode() - u'A' + 1
                                  : 26 * column + (m_text.at(p).unicode() - u'A' + 1);
            ++p;
            ++letters;
        }
        int digits = 0;
        int row = 0;
        while (p < m_text.size() && m_text.at(p).isDigit() && digits < 40) {
            if (row <= 80)
                row = row * 10 + m_text.at(p).digitValue();
            ++p;
            ++digits;
        }
        if (letters > 0 && digits > 0 && row >= 1 && row <= 80) {
            lx.token = TCell;
            lx.column = column;
            lx.row = row;
            m_pos = p;
            return lx;
        }
        lx.token = TBad;
        return lx;
    }
    ++m_pos;
    switch (c.unicode()) {
    case u'(': lx.token = TOpen; break;
    case u')': lx.token = TClose; break;
    case u'*': lx.token = TTimes; break;
    case u'+': lx.token = TPlus; break;
    case u'-': lx.token = TMinus; break;
    case u'/': lx.token = TDivide; break;
    case u':': lx.token = TColon; break;
    case u'^': lx.token = TPower; break;
    default: lx.token = TBad; break;
    }
    return lx;
}

bool WordParser::push(const StackEntry& entry)
{
    if (m_depth >= kMaxStackDepth) {
        syntaxError(QStringLiteral("FORMULA TO COMPLEX - "));
        return false;
    }
    m_stack[static_cast<std::size_t>(m_depth++)] = entry;
    return true;
}

// The unit of a production's result from those of its operands: sums keep
// a common unit (a plain number joins the length it is added to), a length
// times or over a plain number stays a length, except that a length in
// metres times 1000 is one in millimetres and one in millimetres over 1000
// is one in metres; anything else is a plain number.
ResultUnit unitOf(int production, const StackEntry* top)
{
    using U = ResultUnit;
    switch (production) {
    case 1:
    case 2: {
        const U a = top[0].unit, b = top[2].unit;
        if (a == b || b == U::Plain)
            return a;
        return a == U::Plain ? b : U::Plain;
    }
    case 4: {
        const U a = top[0].unit, b = top[2].unit;
        if (a != U::Plain && b != U::Plain)
            return U::Plain;
        const U length = a != U::Plain ? a : b;
        const double factor = a != U::Plain ? top[2].value : top[0].value;
        if (length == U::Metres && factor == 1000.0)
            return U::Millimetres;
        return length;
    }
    case 5:
        if (top[2].unit != U::Plain)
            return U::Plain;
        if (top[0].unit == U::Millimetres && top[2].value == 1000.0)
            return U::Metres;
        return top[0].unit;
    case 7:
        return U::Plain;
    case 9:
        return top[1].unit;
    case 14:
        return top[1].unit;
    case 16:
        switch (top[0].function) {
        case Function::Abs:
        case Function::Round:
        case Function::Trunc:
            return top[2].unit;
        default:
            return U::Plain;
        }
    default:
        return top[0].unit;
    }
}

double WordParser::variableValue(int index)
{
    switch (index) {
    case 43: // PII
        return kPi;
    case 41: // G41
    case 42: // G45
    case 51: // WIND
        newkelvrawerr::DesignCheckWarn(nullptr, QStringLiteral("Value for ")
                                           + LoadVariableTable[index].Name.toQString().left(80)
                                           + QStringLiteral("  is = 0.0"));
        return 0.0;
    default:
        break;
    }
    const double v = m_variables[index];
    if (isLengthVariable(index) && m_convert && !m_repeating)
        return v / 1000.0;
    return v;
}

double WordParser::applyFunction(Function f, double x)
{
    switch (f) {
    case Function::Abs:
        return std::abs(x);
    case Function::Atan:
        return std::atan(x) / kDegree;
    case Function::Cos:
        return std::cos(x * kDegree);
    case Function::Sin:
        return std::sin(x * kDegree);
    case Function::Tan: {
        const double c = std::cos(x * kDegree);
        if (c == 0.0) {
            mathsError(QStringLiteral("Divide by 0.0 in "));
            return 0.0;
        }
        return std::sin(x * kDegree) / c;
    }
    case Function::Exp:
        if (x < -88.0 || x > 88.0) {
            mathsError(QStringLiteral("Intermediate OR final result out of range in "));
            return 0.0;
        }
        return std::exp(x);
    case Function::Ln:
        if (x <= 0.0) {
            mathsError(QStringLiteral("Natural LOG <= 0 in "));
            return 0.0;
        }
        return std::log(x);
    case Function::Round:
        if (std::abs(x) > 1.0e9) {
            mathsError(QStringLiteral("result exceeds Integer range in "));
            return 0.0;
        }
        return std::nearbyint(x);
    case Function::Trunc:
        if (std::abs(x) > 1.0e9) {
            mathsError(QStringLiteral("TRUNC result out of range in "));
            return 0.0;
        }
        return std::trunc(x);
    case Function::Sqrt:
        if (x < 0.0) {
            mathsError(QStringLiteral("can't SQRT a -ve number in "));
            return 0.0;
        }
        return std::sqrt(x);
    case Function::Sqr:
        if (std::abs(x) > 1.0e18) {
            mathsError(QStringLiteral("SQR result exceeds limit in "));
            return 0.0;
        }
        return x * x;
    }
    return 0.0;
}

// The state uncovered after popping a production gives the state of the
// new non-terminal; no match gives state 0.
int WordParser::gotoState(int production, int s)
{
    if (production <= 3) {
        if (s == 9)
            return 19;
        if (s == 20)
            return 28;
        return s == 0 ? 1 : 0;
    }
    if (production <= 6) {
        if (s == 0 || s == 9 || s == 20)
            return 2;
        if (s == 12)
            return 21;
        if (s == 13)
            return 22;
        return 0;
    }
    if (production <= 8) {
        if (s == 0 || s == 9 || s == 12 || s == 13 || s == 20)
            return 3;
        if (s == 14)
            return 23;
        if (s == 15)
            return 24;
        if (s == 16)
            return 25;
        return 0;
    }
    const bool operandStart = s == 0 || s == 9 || (s >= 12 && s <= 16) || s == 20;
    if (production <= 10)
        return operandStart ? 4 : 0;
    if (production <= 12) {
        if (s == 5)
            return 17;
        return operandStart ? 6 : 0;
    }
    return (operandStart || s == 5) ? 8 : 0;
}

bool WordParser::reduce(int production)
{
    static constexpr int kLength[17] = {0, 3, 3, 1, 3, 3, 1, 3, 1, 2, 1, 3, 1, 1, 3, 1, 4};
    const int n = kLength[production];
    const StackEntry* top = &m_stack[static_cast<std::size_t>(m_depth - n)];
    StackEntry result;
    result.unit = unitOf(production, top);
    switch (production) {
    case 1: result.value = top[0].value + top[2].value; break;
    case 2: result.value = top[0].value - top[2].value; break;
    case 4: result.value = top[0].value * top[2].value; break;
    case 5:
        if (top[2].value == 0.0) {
            mathsError(QStringLiteral("Divide by 0.0 in "));
            result.value = 0.0;
        } else {
            result.value = top[0].value / top[2].value;
        }
        break;
    case 7: {
        const double s = top[0].value;
        const double f = top[2].value;
        if (s <= 0.0) {
            mathsError(QStringLiteral("LN <= 0 in "));
            result.value = 0.0;
        } else {
            const double e = f * std::log(s);
            if (e < -88.0 || e > 88.0) {
                mathsError(QStringLiteral("result out of range in "));
                result.value = 0.0;
            } else {
                result.value = std::exp(e);
            }
        }
        break;
    }
    case 9: result.value = -top[1].value; break;
    case 11: {
        const StackEntry& a = top[0];
        const StackEntry& b = top[2];
        if (b.row < a.row || b.column < a.column || (a.row != b.row && a.column != b.column))
            syntaxError(QStringLiteral("Unrecognised OPERAND in "));
        // a range of cells never gives a value
        m_syntax = true;
        return false;
    }
    case 13:
        if (top[0].token == TCell) {
            m_cellRead = true;
            result.value = 0.0;
        } else {
            result.value = variableValue(top[0].variable);
            if (isLengthVariable(top[0].variable) && m_convert && !m_repeating)
                result.unit = ResultUnit::Metres;
        }
        break;
    case 14: result.value = top[1].value; break;
    case 16: result.value = applyFunction(top[0].function, top[2].value); break;
    default: // 3, 6, 8, 10, 12, 15: the value passes through
        result.value = top[0].value;
        break;
    }
    if (!std::isfinite(result.value)) {
        mathsError(QStringLiteral("result out of range in "));
        result.value = 0.0;
    }
    m_depth -= n;
    result.state = gotoFromTable(production, m_stack[static_cast<std::size_t>(m_depth - 1)].state);
    result.token = -1;
    return push(result);
}

// The action table of the word parser: for every state and token a shift
// (to a state), a reduce (by a production), accept or an error, built once
// from the grammar's rules; and the goto table of each production.
enum class Act : quint8 { Error, Shift, Reduce, Accept };

struct Action {
    Act act = Act::Error;
    quint8 arg = 0; // the state shifted to, or the production reduced by
};

constexpr int kStates = 30;
constexpr int kTokens = 14;
constexpr int kProductions = 17;

struct ParseTables {
    Action action[kStates][kTokens];
    quint8 next[kProductions][kStates]; // goto after a reduction
    const char* error[kStates] = {};
};

ParseTables buildTables()
{
    ParseTables t;
    auto shift = [&](int state, int token, int to) { t.action[state][token] = {Act::Shift, static_cast<quint8>(to)}; };
    auto reduceAll = [&](int state, int production) {
        for (int token = 0; token < kTokens; ++token)
            t.action[state][token] = {Act::Reduce, static_cast<quint8>(production)};
    };
    for (int state : {0, 9, 12, 13, 14, 15, 16, 20}) {
        shift(state, TNumber, 10);
        shift(state, TCell, 7);
        shift(state, TVariable, 7);
        shift(state, TFunction, 11);
        shift(state, TMinus, 5);
        shift(state, TOpen, 9);
        t.error[state] = "Unrecognised OPERAND or SYNTAX in ";
    }
    t.action[1][TEnd] = {Act::Accept, 0};
    shift(1, TPlus, 12);
    shift(1, TMinus, 13);
    t.error[1] = "SYNTAX ERROR  OR eol OR +,- EXPECTED in ";
    for (auto [state, production] : {std::pair{2, 3}, std::pair{21, 1}, std::pair{22, 2}}) {
        reduceAll(state, production);
        shift(state, TTimes, 14);
        shift(state, TDivide, 15);
    }
    reduceAll(3, 6);
    reduceAll(4, 8);
    shift(4, TPower, 16);
    shift(5, TNumber, 10);
    shift(5, TCell, 7);
    shift(5, TFunction, 11);
    shift(5, TOpen, 9);
    t.error[5] = "SYNTAX ERROR, number, function OR '(' not found in ";
    reduceAll(6, 10);
    reduceAll(7, 13);
    shift(7, TColon, 18);
    reduceAll(8, 12);
    reduceAll(10, 15);
    shift(11, TOpen, 20);
    t.error[11] = "SYNTAX ERROR, '('not found in ";
    reduceAll(17, 9);
    shift(18, TCell, 26);
    t.error[18] = "SYNTAX ERROR, unrecognised function in ";
    shift(19, TPlus, 12);
    shift(19, TMinus, 13);
    shift(19, TClose, 27);
    t.error[19] = "SYNTAX ERROR  or  +,-,) expected in ";
    for (auto [state, production] : {std::pair{23, 4}, std::pair{24, 5}, std::pair{25, 7}, std::pair{26, 11},
                                     std::pair{27, 14}, std::pair{29, 16}})
        reduceAll(state, production);
    shift(28, TPlus, 12);
    shift(28, TMinus, 13);
    shift(28, TClose, 29);
    t.error[28] = "SYNTAX ERROR or .,+,-,) expected in ";

    for (int production = 1; production < kProductions; ++production) {
        for (int state = 0; state < kStates; ++state)
            t.next[production][state] = static_cast<quint8>(WordParser::gotoState(production, state));
    }
    return t;
}

const ParseTables& tables()
{
    static const ParseTables t = buildTables();
    return t;
}

int gotoFromTable(int production, int state)
{
    return tables().next[production][state];
}

Outcome WordParser::run(double& value, ResultUnit* unit)
{
    const ParseTables& t = tables();
    value = 0.0;
    m_depth = 0;
    push(StackEntry{});
    Lexeme lx = next();
    for (;;) {
        const int state = m_stack[static_cast<std::size_t>(m_depth - 1)].state;
        const Action a = t.action[state][lx.token];
        switch (a.act) {
        case Act::Error:
            syntaxError(QLatin1String(t.error[state] ? t.error[state] : "Unrecognised OPERAND or SYNTAX in "));
            return Outcome::Syntax;
        case Act::Accept:
            value = m_stack[static_cast<std::size_t>(m_depth - 1)].value;
            if (unit)
                *unit = m_stack[static_cast<std::size_t>(m_depth - 1)].unit;
            if (m_maths) {
                value = 0.0;
                return Outcome::Maths;
            }
            return m_cellRead ? Outcome::CellRead : Outcome::Success;
        case Act::Shift: {
            StackEntry e;
            e.state = a.arg;
            e.token = lx.token;
            e.value = lx.value;
            e.variable = lx.variable;
            e.function = lx.function;
            e.column = lx.column;
            e.row = lx.row;
            if (!push(e))
                return Outcome::Syntax;
            lx = next();
            break;
        }
        case Act::Reduce:
            if (!reduce(a.arg))
                return Outcome::Syntax;
            break;
        }
    }
}

bool isSeparator(QChar c)
{
    return c.unicode() == 0 || c == u' ' || c == u',' || c == u';' || c == u'@' || c == u'\'';
}

} // namespace

double GetRealResult(int index, const ParseResultRec& result)
{
    if (index < 1 || index > kMaxResults)
        return 0.0;
    const QChar t = result.NumType.at(index - 1);
    if (t == u'R' || t == u'r')
        return result.RV[index];
    return static_cast<double>(result.IV[index]);
}

void GetSquareBracketString(QString& formula, QString& bracket)
{
    bracket.clear();
    if (!formula.contains(u'[') || formula.contains(QLatin1String("[>"))
        || formula.contains(QLatin1String("[<")))
        return;
    const qsizetype open = formula.indexOf(u'[');
    const qsizetype close = formula.indexOf(u']', open);
    if (close < 0)
        return;
    bracket = formula.mid(open, close - open + 1);
    formula.remove(open, close - open + 1);
}

void CheckDecimalPoints(QString& formula)
{
    for (qsizetype i = 0; i < formula.size(); ++i) {
        // only "0".."9" count as a digit before the point
        if (formula.at(i) == u'.' && (i == 0 || formula.at(i - 1) < u'0' || formula.at(i - 1) > u'9')) {
            formula.insert(i, u'0');
            ++i;
        }
    }
}

void CheckForMinorMaxVariables(const QString& formula, const VariablesArray& variables,
                               bool convert, QString& output)
{
    QString text = formula;
    // every pass removes one bracket group, so this ends
    for (;;) {
        const qsizetype open = text.indexOf(u'[');
        const qsizetype close = text.indexOf(u']');
        if (open < 0 || close < 0 || close < open)
            break;
        QString group = text.mid(open + 1, close - open - 1);
        if (group.trimmed().isEmpty() || (group.at(0) != u'<' && group.at(0) != u'>'))
            break;
        const bool wantMax = group.at(0) == u'>';
        int lead = 0;
        while (lead < group.size() && (group.at(lead) == u'<' || group.at(lead) == u'>'))
            ++lead;
        group = group.mid(lead).trimmed();
        QStringList candidates;
        const QStringList words = group.split(u' ', Qt::SkipEmptyParts);
        if (words.size() < 2) {
            QString list = group;
            if (list.startsWith(u','))
                list.remove(0, 1);
            for (const QString& field : list.split(u',')) {
                if (field.trimmed().isEmpty())
                    break;
                candidates.append(field.trimmed());
            }
        } else {
            candidates = words;
        }
        QString chosen;
        double best = 0.0;
        for (int i = 0; i < candidates.size(); ++i) {
            ParseResultRec r;
            const int n = expand(candidates.at(i), variables, r, convert);
            const double v = n > 0 ? GetRealResult(1, r) : 0.0;
            if (i == 0 || (wantMax && v > best) || (!wantMax && v < best)) {
                best = v;
                chosen = candidates.at(i);
            }
        }
        text.replace(open, close - open + 1, chosen);
    }
    output = text;
}

namespace {

int expandWords(const QString& formula, const VariablesArray& variables, ParseResultRec& result,
                bool convert, std::vector<ResultUnit>* units)
{
    if (units)
        units->clear();
    QString text;
    CheckForMinorMaxVariables(formula, variables, convert, text);
    QString bracket;
    GetSquareBracketString(text, bracket);
    const QString asGiven = text;

    result = ParseResultRec{};
    const qsizetype remark = text.indexOf(u'\'');
    if (remark >= 0)
        text.truncate(remark);

    int count = 0;
    int repeat = 1;
    bool repeating = false;
    qsizetype pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text.at(pos) == u' ')
            ++pos;
        if (pos >= text.size())
            break;
        qsizetype end = pos;
        while (end < text.size() && !isSeparator(text.at(end)))
            ++end;
        const QStringView word = QStringView(text).mid(pos, end - pos);
        const QChar separator = end < text.size() ? text.at(end) : QChar();
        pos = end < text.size() ? end + 1 : end;

        if (separator == u'@' && word.size() == 1) {
            if (!word.at(0).isDigit())
                return 0;
            repeat = word.at(0).digitValue();
            repeating = true;
            continue;
        }
        if (word.isEmpty())
            continue;

        double value = 0.0;
        ResultUnit unit = ResultUnit::Plain;
        if (const std::optional<double> number = toNumber(word)) {
            value = *number;
        } else {
            WordParser parser(word.toString(), variables, convert, repeating);
            const Outcome outcome = parser.run(value, &unit);
            if (outcome == Outcome::Syntax || outcome == Outcome::Maths) {
                result.ParsErrMsg = (parser.message().isEmpty()
                                         ? QStringLiteral("Variable Name Not Recognised ")
                                         : parser.message())
                    + asGiven;
                return 0;
            }
            if (outcome == Outcome::CellRead) {
                result.ParsErrMsg = QStringLiteral("Variable Name Not Recognised ") + asGiven;
                return 0;
            }
        }
        // whole numbers beyond the integer range stay real
        const bool real = (value != 0.0 && std::trunc(value) != value) || word.contains(u'.')
            || std::abs(value) > static_cast<double>(std::numeric_limits<qint32>::max());
        if (count + repeat > kMaxResults) {
            result.ParsErrMsg = kMathsError + QStringLiteral("more than 20 values in ") + asGiven;
            return 0;
        }
        for (int k = 0; k < repeat; ++k) {
            ++count;
            if (units)
                units->push_back(unit);
            if (real) {
                result.RV[count] = value;
                result.NumType.append(repeating ? u'r' : u'R');
            } else {
                result.IV[count] = static_cast<qint32>(std::trunc(value));
                result.NumType.append(repeating ? u'i' : u'I');
            }
        }
        repeat = 1;
        repeating = false;
    }
    return count;
}

} // namespace

int expand(const QString& formula, const VariablesArray& variables, ParseResultRec& result,
           bool convert)
{
    return expandWords(formula, variables, result, convert, nullptr);
}

int expand(const QString& formula, const VariablesArray& variables, ParseResultRec& result,
           bool convert, std::vector<ResultUnit>& units)
{
    const int count = expandWords(formula, variables, result, convert, &units);
    if (count == 0)
        units.clear();
    return count;
}

} // namespace newkelvrapars
