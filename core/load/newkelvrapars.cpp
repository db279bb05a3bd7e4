#include "core/load/newkelvrapars.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/LoadVariables.h"
#include "core/load/SharedText.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <bit>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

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

// An entry of the evaluation stack, set in full when it is pushed.
struct StackEntry {
    double value;
    int token;
    int variable; // index into LoadVariableTable
    ResultUnit unit;
    Function function;
};

constexpr StackEntry kStackBottom{0.0, TEnd, -1, ResultUnit::Plain, Function::Abs};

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

// The compiled form of a word. Which shifts and reductions the parser makes
// depends on the word's text alone, never on the variables' values, so a
// word is parsed once into the sequence of its steps; evaluating it replays
// the steps over a stack of values. A fresh parse and a stored one replay
// the same steps, so both give the same values, units and messages.
enum class Step : quint8 {
    Shift,           // push the operand or operator read
    ConversionError, // a number the lexer could not convert
    Reduce,          // apply a production
    Accept,          // the word's value is on top
    Fail,            // a syntax error: message, or none to keep the message so far
};

struct Op {
    Step step = Step::Accept;
    quint8 production = 0;
    StackEntry entry = kStackBottom; // what a shift pushes, made when the word is parsed
    const char* message = nullptr;
};

// Takes the steps of a word as they are made: a list keeps them, an
// evaluator applies each at once.
class OpSink {
public:
    virtual void put(const Op& op) = 0;

protected:
    ~OpSink() = default;
};

class OpList final : public OpSink {
public:
    explicit OpList(std::vector<Op>& ops) : m_ops(ops) {}
    void put(const Op& op) override { m_ops.push_back(op); }

private:
    std::vector<Op>& m_ops;
};

// Parses one word into its steps, given to `sink` in order; the last step
// is Accept or Fail.
class WordCompiler {
public:
    WordCompiler(QStringView word, OpSink& sink)
        : m_text(word.toString().toUpper()), m_sink(sink)
    {
    }

    void run();

private:
    struct Lexeme {
        int token = TEnd;
        double value = 0.0;
        int variable = -1;
        Function function = Function::Abs;
        int column = 0;
        int row = 0;
    };
    struct Entry {
        int state = 0;
        int token = TEnd;
        int column = 0;
        int row = 0;
    };

    Lexeme next();
    bool reduce(int production);
    void fail(const char* message)
    {
        Op op;
        op.step = Step::Fail;
        op.message = message;
        m_sink.put(op);
    }

    QString m_text;
    int m_pos = 0;
    OpSink& m_sink;
    std::array<Entry, kMaxStackDepth> m_stack{};
    int m_depth = 0;
};

WordCompiler::Lexeme WordCompiler::next()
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
        if (!ok || !std::isfinite(v)) {
            Op op;
            op.step = Step::ConversionError;
            m_sink.put(op);
        } else {
            lx.value = v;
        }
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

constexpr int kProductionLength[17] = {0, 3, 3, 1, 3, 3, 1, 3, 1, 2, 1, 3, 1, 1, 3, 1, 4};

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

// Replays the steps of one word over the variables.
class WordEvaluator {
public:
    WordEvaluator(const VariablesArray& variables, bool convert, bool repeating)
        : m_variables(variables), m_convert(convert), m_repeating(repeating)
    {
    }

    // Starts a word; then step() applies its steps in order, true once the
    // word is done, with its outcome, value and unit.
    void start()
    {
        m_depth = 0;
        m_stack[static_cast<std::size_t>(m_depth++)] = kStackBottom;
    }
    // inlined into the loop of run(), where a word's steps are replayed
    template <bool Units = true>
    [[gnu::always_inline]] inline bool step(const Op& op);
    Outcome outcome() const { return m_outcome; }
    double value() const { return m_value; }
    ResultUnit unit() const { return m_unit; }

    // All the steps of a word at once; the unit only with Units.
    template <bool Units>
    Outcome run(const Op* op, double& value, ResultUnit& unit);
    const QString& message() const { return m_message; }
    // the word failed with the message of its last step, whatever came before
    bool fixedMessage() const { return m_fixedMessage; }
    const char* failMessage() const { return m_failMessage; }

private:
    // out of the way of the steps that make no message
    [[gnu::cold, gnu::noinline]] void mathsError(const char* text)
    {
        if (m_message.isEmpty())
            m_message = kMathsError + QLatin1StringView(text);
        m_maths = true;
    }
    double variableValue(int index);
    double applyFunction(Function f, double x);
    // with Units, the unit of each value as well (it changes no value)
    template <bool Units>
    void reduce(int production);

    const VariablesArray& m_variables;
    bool m_convert;
    bool m_repeating;
    // left unset: every entry is written before it is read
    std::array<StackEntry, kMaxStackDepth> m_stack;
    int m_depth = 0;
    QString m_message;
    bool m_maths = false;
    bool m_cellRead = false;
    bool m_fixedMessage = false;
    const char* m_failMessage = nullptr;
    Outcome m_outcome = Outcome::Success;
    double m_value = 0.0;
    ResultUnit m_unit = ResultUnit::Plain;
};

[[gnu::cold, gnu::noinline]] void warnOfVariable(int index)
{
    newkelvrawerr::DesignCheckWarn(nullptr, QStringLiteral("Value for ")
                                       + LoadVariableTable[index].Name.toQString().left(80)
                                       + QStringLiteral("  is = 0.0"));
}

double WordEvaluator::variableValue(int index)
{
    switch (index) {
    case 43: // PII
        return kPi;
    case 41: // G41
    case 42: // G45
    case 51: // WIND
        warnOfVariable(index);
        return 0.0;
    default:
        break;
    }
    const double v = m_variables[index];
    if (isLengthVariable(index) && m_convert && !m_repeating)
        return v / 1000.0;
    return v;
}

double WordEvaluator::applyFunction(Function f, double x)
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
            mathsError("Divide by 0.0 in ");
            return 0.0;
        }
        return std::sin(x * kDegree) / c;
    }
    case Function::Exp:
        if (x < -88.0 || x > 88.0) {
            mathsError("Intermediate OR final result out of range in ");
            return 0.0;
        }
        return std::exp(x);
    case Function::Ln:
        if (x <= 0.0) {
            mathsError("Natural LOG <= 0 in ");
            return 0.0;
        }
        return std::log(x);
    case Function::Round:
        if (std::abs(x) > 1.0e9) {
            mathsError("result exceeds Integer range in ");
            return 0.0;
        }
        return std::nearbyint(x);
    case Function::Trunc:
        if (std::abs(x) > 1.0e9) {
            mathsError("TRUNC result out of range in ");
            return 0.0;
        }
        return std::trunc(x);
    case Function::Sqrt:
        if (x < 0.0) {
            mathsError("can't SQRT a -ve number in ");
            return 0.0;
        }
        return std::sqrt(x);
    case Function::Sqr:
        if (std::abs(x) > 1.0e18) {
            mathsError("SQR result exceeds limit in ");
            return 0.0;
        }
        return x * x;
    }
    return 0.0;
}

// The state uncovered after popping a production gives the state of the
// new non-terminal; no match gives state 0.
int gotoState(int production, int s)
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

template <bool Units>
void WordEvaluator::reduce(int production)
{
    const int n = kProductionLength[production];
    const StackEntry* top = &m_stack[static_cast<std::size_t>(m_depth - n)];
    StackEntry result = kStackBottom;
    if constexpr (Units)
        result.unit = unitOf(production, top);
    switch (production) {
    case 1: result.value = top[0].value + top[2].value; break;
    case 2: result.value = top[0].value - top[2].value; break;
    case 4: result.value = top[0].value * top[2].value; break;
    case 5:
        if (top[2].value == 0.0) {
            mathsError("Divide by 0.0 in ");
            result.value = 0.0;
        } else {
            result.value = top[0].value / top[2].value;
        }
        break;
    case 7: {
        const double s = top[0].value;
        const double f = top[2].value;
        if (s <= 0.0) {
            mathsError("LN <= 0 in ");
            result.value = 0.0;
        } else {
            const double e = f * std::log(s);
            if (e < -88.0 || e > 88.0) {
                mathsError("result out of range in ");
                result.value = 0.0;
            } else {
                result.value = std::exp(e);
            }
        }
        break;
    }
    case 9: result.value = -top[1].value; break;
    case 13:
        if (top[0].token == TCell) {
            m_cellRead = true;
            result.value = 0.0;
        } else {
            result.value = variableValue(top[0].variable);
            if (Units && isLengthVariable(top[0].variable) && m_convert && !m_repeating)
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
        mathsError("result out of range in ");
        result.value = 0.0;
    }
    m_depth -= n;
    result.token = -1;
    m_stack[static_cast<std::size_t>(m_depth++)] = result;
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
            t.next[production][state] = static_cast<quint8>(gotoState(production, state));
    }
    return t;
}

const ParseTables& tables()
{
    static const ParseTables t = buildTables();
    return t;
}

bool WordCompiler::reduce(int production)
{
    const int n = kProductionLength[production];
    if (production == 11) {
        const Entry& a = m_stack[static_cast<std::size_t>(m_depth - n)];
        const Entry& b = m_stack[static_cast<std::size_t>(m_depth - n + 2)];
        // a range of cells never gives a value
        if (b.row < a.row || b.column < a.column || (a.row != b.row && a.column != b.column))
            fail("Unrecognised OPERAND in ");
        else
            fail(nullptr);
        return false;
    }
    // A production of one entry that passes its value and unit through
    // (3, 6, 8, 10, 12, 15) leaves the value stack as it was: the state
    // changes, but no step is needed. The entry it makes differs only in
    // being no operand read, which no later reduction of it asks.
    const bool passesThrough = production == 3 || production == 6 || production == 8 || production == 10
        || production == 12 || production == 15;
    if (!passesThrough) {
        Op op;
        op.step = Step::Reduce;
        op.production = static_cast<quint8>(production);
        m_sink.put(op);
    }
    m_depth -= n;
    // every production takes at least one entry, so the push has room
    Entry e;
    e.state = tables().next[production][m_stack[static_cast<std::size_t>(m_depth - 1)].state];
    e.token = -1;
    m_stack[static_cast<std::size_t>(m_depth++)] = e;
    return true;
}

void WordCompiler::run()
{
    const ParseTables& t = tables();
    m_depth = 0;
    m_stack[static_cast<std::size_t>(m_depth++)] = Entry{};
    Lexeme lx = next();
    for (;;) {
        const int state = m_stack[static_cast<std::size_t>(m_depth - 1)].state;
        const Action a = t.action[state][lx.token];
        switch (a.act) {
        case Act::Error:
            fail(t.error[state] ? t.error[state] : "Unrecognised OPERAND or SYNTAX in ");
            return;
        case Act::Accept: {
            Op op;
            op.step = Step::Accept;
            m_sink.put(op);
            return;
        }
        case Act::Shift: {
            if (m_depth >= kMaxStackDepth) {
                fail("FORMULA TO COMPLEX - ");
                return;
            }
            Op op;
            op.step = Step::Shift;
            op.entry = StackEntry{lx.value, lx.token, lx.variable, ResultUnit::Plain, lx.function};
            m_sink.put(op);
            Entry e;
            e.state = a.arg;
            e.token = lx.token;
            e.column = lx.column;
            e.row = lx.row;
            m_stack[static_cast<std::size_t>(m_depth++)] = e;
            lx = next();
            break;
        }
        case Act::Reduce:
            if (!reduce(a.arg))
                return;
            break;
        }
    }
}

template <bool Units>
bool WordEvaluator::step(const Op& op)
{
    switch (op.step) {
    case Step::Shift:
        m_stack[static_cast<std::size_t>(m_depth++)] = op.entry;
        return false;
    case Step::ConversionError:
        mathsError("Internal Conversion Error - ");
        return false;
    case Step::Reduce:
        reduce<Units>(op.production);
        return false;
    case Step::Fail:
        // the message of a fixed failure is made by the formula, once
        m_failMessage = op.message;
        m_fixedMessage = op.message != nullptr;
        m_outcome = Outcome::Syntax;
        return true;
    case Step::Accept:
        m_value = m_stack[static_cast<std::size_t>(m_depth - 1)].value;
        m_unit = m_stack[static_cast<std::size_t>(m_depth - 1)].unit;
        if (m_maths) {
            m_value = 0.0;
            m_outcome = Outcome::Maths;
        } else {
            m_outcome = m_cellRead ? Outcome::CellRead : Outcome::Success;
        }
        return true;
    }
    return true;
}

template <bool Units>
Outcome WordEvaluator::run(const Op* op, double& value, ResultUnit& unit)
{
    start();
    while (!step<Units>(*op))
        ++op;
    value = m_value;
    unit = m_unit;
    return m_outcome;
}

// Applies each step as the compiler makes it: a word evaluated without
// its steps being kept.
class Replay final : public OpSink {
public:
    explicit Replay(WordEvaluator& evaluator) : m_evaluator(evaluator) { m_evaluator.start(); }
    void put(const Op& op) override
    {
        if (!m_done)
            m_done = m_evaluator.step(op);
    }

private:
    WordEvaluator& m_evaluator;
    bool m_done = false;
};

bool isSeparator(QChar c)
{
    return c.unicode() == 0 || c == u' ' || c == u',' || c == u';' || c == u'@' || c == u'\'';
}

// A formula's words, compiled from its text after the "[<...]" / "[>...]"
// choice: what the word splitting, repeat counts, bracket group and remark
// give depends on the text alone.
struct FormulaWord {
    int repeat = 1;
    bool repeating = false;
    bool point = false;     // the word holds a "." and so gives reals
    bool overflows = false; // its results pass kMaxResults: the formula fails after its value
    bool constant = true;   // a plain number, in value
    double value = 0.0;
    std::size_t ops = 0;    // else its steps, from this index of Formula::ops
    QString failure;        // the formula's message when its steps end in a syntax error
};

// What an evaluation put into a ParseResultRec, in the room of the results
// it wrote: their type letters, their values and the message. Every other
// entry of a fresh evaluation's record is zero.
struct KeptResult {
    int written = 0;
    ParsNumType numType;
    QString message;
    // each result's value: its real, or its integer (exact in a double)
    std::array<double, kMaxResults> values{};

    void keep(const ParseResultRec& r)
    {
        numType = r.NumType;
        message = r.ParsErrMsg;
        written = r.NumType.length();
        for (int k = 1; k <= written; ++k) {
            const QChar t = r.NumType.at(k - 1);
            values[static_cast<std::size_t>(k - 1)]
                = t == u'R' || t == u'r' ? r.RV[k] : static_cast<double>(r.IV[k]);
        }
    }

    void put(ParseResultRec& r) const
    {
        r.IV.fill(0);
        r.RV.fill(0.0);
        for (int k = 1; k <= written; ++k) {
            const QChar t = numType.at(k - 1);
            const double v = values[static_cast<std::size_t>(k - 1)];
            if (t == u'R' || t == u'r')
                r.RV[k] = v;
            else
                r.IV[k] = static_cast<qint32>(v);
        }
        r.NumType = numType;
        // most formulas have no message: no call to share one
        if (message.isNull())
            r.ParsErrMsg.clear();
        else
            r.ParsErrMsg = message;
    }
};

// What a formula of plain numbers alone gives, whatever the variables.
struct FixedResult {
    int count = 0;
    std::size_t units = 0; // results written (all plain numbers), given or not
    KeptResult result;
};

// Variables a formula may read for its last evaluation to be kept.
constexpr int kMaxRead = 6;

// The last evaluation of a formula over the variables it reads: another
// over the same values (bit for bit), the same reading of lengths and the
// same rounding gives the same results and messages.
struct LastEvaluation {
    bool convert = false;
    int rounding = 0;
    std::array<std::uint64_t, kMaxRead> read{};
    KeptResult result;
    int count = 0;
};

// What an evaluation reads first comes first.
struct Formula {
    // when every word is a plain number: its evaluation, made once
    bool isFixed = false;
    // else, when its words read a few variables and none that warns when
    // read (a warning is given at every evaluation), those variables and
    // its last evaluation over them; a formula is used by one thread alone
    int reads = -1;
    FixedResult fixed;
    std::array<int, kMaxRead> read{};
    mutable std::unique_ptr<LastEvaluation> last;
    QString asGiven; // the text the messages quote
    std::vector<FormulaWord> words;
    std::vector<Op> ops;
    bool badRepeat = false; // after the words, a repeat count that is no digit ends the formula
};

int evaluateWords(const Formula& f, const VariablesArray& variables, ParseResultRec& result, bool convert,
                  std::vector<ResultUnit>* units);

// The text a formula's words are read from: the chosen text without its
// plain bracket group, up to a remark; `asGiven` is the text the messages
// quote (the remark still on).
QString wordText(const QString& chosen, QString& asGiven)
{
    QString text = chosen;
    QString bracket;
    GetSquareBracketString(text, bracket);
    asGiven = text;
    const qsizetype remark = text.indexOf(u'\'');
    if (remark >= 0)
        text.truncate(remark);
    return text;
}

// Calls visit(word, its text) for each word in turn, with its repeat
// count, its value when it is a plain number, and whether its results pass
// kMaxResults (the last word visited then), until visit gives false. True
// when the words end at a repeat count that is no digit.
template <typename Visit>
bool forEachWord(const QString& text, Visit visit)
{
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
                return true;
            repeat = word.at(0).digitValue();
            repeating = true;
            continue;
        }
        if (word.isEmpty())
            continue;

        FormulaWord w;
        w.repeat = repeat;
        w.repeating = repeating;
        w.point = word.contains(u'.');
        if (const std::optional<double> number = toNumber(word))
            w.value = *number;
        else
            w.constant = false;
        w.overflows = count + repeat > kMaxResults;
        if (!visit(w, word) || w.overflows)
            return false;
        count += repeat;
        repeat = 1;
        repeating = false;
    }
    return false;
}

Formula compileFormula(const QString& chosen)
{
    Formula f;
    const QString text = wordText(chosen, f.asGiven);
    f.badRepeat = forEachWord(text, [&f](FormulaWord& w, QStringView word) {
        bool fails = false;
        if (!w.constant) {
            w.ops = f.ops.size();
            OpList sink(f.ops);
            WordCompiler(word, sink).run();
            // a syntax error ends every evaluation here
            const Op& last = f.ops.back();
            fails = last.step == Step::Fail;
            if (fails && last.message)
                w.failure = kMathsError + QLatin1StringView(last.message) + f.asGiven;
        }
        f.words.push_back(w);
        return !fails;
    });
    if (std::all_of(f.words.begin(), f.words.end(), [](const FormulaWord& w) { return w.constant; })) {
        // no word reads a variable or can fail but by its count
        const VariablesArray none;
        std::vector<ResultUnit> units;
        ParseResultRec r;
        f.fixed.count = evaluateWords(f, none, r, false, &units);
        f.fixed.result.keep(r);
        f.fixed.units = units.size();
        f.isFixed = true;
        return f;
    }
    // the variables its words may read: every one shifted (a word that
    // fails may read fewer)
    int reads = 0;
    for (const Op& op : f.ops) {
        if (op.step != Step::Shift || op.entry.token != TVariable || op.entry.variable == 43) // PII: a constant
            continue;
        const int v = op.entry.variable;
        if (v == 41 || v == 42 || v == 51) // G41, G45, WIND warn
            return f;
        if (std::find(f.read.begin(), f.read.begin() + reads, v) != f.read.begin() + reads)
            continue;
        if (reads == kMaxRead)
            return f;
        f.read[static_cast<std::size_t>(reads++)] = v;
    }
    f.reads = reads;
    return f;
}

// Whether x has no fraction (as std::trunc(x) == x), without the library
// call: below 2^52 by a round trip through a 64-bit integer, and from there
// on every finite double is whole.
bool isWhole(double x)
{
    if (!(std::abs(x) < 4503599627370496.0))
        return !std::isnan(x);
    return static_cast<double>(static_cast<qint64>(x)) == x;
}

// Whether a word's value is a real result: it has a fraction, the word
// holds a point, or it is a whole number beyond the integer range.
bool givesReal(double value, bool point)
{
    return (value != 0.0 && !isWhole(value)) || point
        || std::abs(value) > static_cast<double>(std::numeric_limits<qint32>::max());
}

// Puts the message of a word that gave no value into the result: true
// then. A word that failed with its syntax message has it in `failure`
// when one was made.
[[gnu::noinline]] bool putFailure(Outcome outcome, const WordEvaluator& evaluator, const QString* failure,
                                  const QString& asGiven, ParseResultRec& result)
{
    switch (outcome) {
    case Outcome::Success:
        return false;
    case Outcome::Syntax:
    case Outcome::Maths:
        if (outcome == Outcome::Syntax && evaluator.fixedMessage()) {
            result.ParsErrMsg = failure ? *failure
                                        : kMathsError + QLatin1StringView(evaluator.failMessage()) + asGiven;
            return true;
        }
        result.ParsErrMsg = (evaluator.message().isEmpty() ? QStringLiteral("Variable Name Not Recognised ")
                                                           : evaluator.message())
            + asGiven;
        return true;
    case Outcome::CellRead:
        result.ParsErrMsg = QStringLiteral("Variable Name Not Recognised ") + asGiven;
        return true;
    }
    return true;
}

inline bool wordFailed(Outcome outcome, const WordEvaluator& evaluator, const QString* failure,
                       const QString& asGiven, ParseResultRec& result)
{
    return outcome != Outcome::Success && putFailure(outcome, evaluator, failure, asGiven, result);
}

// Puts a formula's results into a ParseResultRec as a fresh one would
// hold them: the values as they come, the type letters in one go when the
// formula is done (finish, on every way out).
class ResultWriter {
public:
    ResultWriter(ParseResultRec& result, std::vector<ResultUnit>* units) : m_result(result), m_units(units)
    {
        m_result.IV.fill(0);
        m_result.RV.fill(0.0);
        m_result.ParsErrMsg.clear();
    }

    // Adds the results of a word's value; false when they pass kMaxResults,
    // with the message put in.
    bool add(const FormulaWord& w, double value, ResultUnit unit, const QString& asGiven)
    {
        if (w.overflows) {
            overflow(asGiven);
            return false;
        }
        const bool real = givesReal(value, w.point);
        // not overflowing, the results stay within kMaxResults
        for (int k = 0; k < w.repeat; ++k) {
            ++m_count;
            if (m_units)
                m_units->push_back(unit);
            if (real) {
                m_result.RV[m_count] = value;
                m_letters[static_cast<std::size_t>(m_count - 1)] = w.repeating ? u'r' : u'R';
            } else {
                // a whole number in the integer range: the conversion is exact
                m_result.IV[m_count] = static_cast<qint32>(value);
                m_letters[static_cast<std::size_t>(m_count - 1)] = w.repeating ? u'i' : u'I';
            }
        }
        return true;
    }

    // Puts in the type letters; gives the number of results added.
    int finish()
    {
        m_result.NumType.assign(QStringView(m_letters.data(), m_count));
        return m_count;
    }

private:
    [[gnu::cold, gnu::noinline]] void overflow(const QString& asGiven)
    {
        m_result.ParsErrMsg = kMathsError + QStringLiteral("more than 20 values in ") + asGiven;
    }

    ParseResultRec& m_result;
    std::vector<ResultUnit>* m_units;
    std::array<char16_t, kMaxResults> m_letters;
    int m_count = 0;
};

// Evaluates the words of a formula one by one.
int evaluateWords(const Formula& f, const VariablesArray& variables, ParseResultRec& result, bool convert,
                  std::vector<ResultUnit>* units)
{
    ResultWriter out(result, units);
    for (const FormulaWord& w : f.words) {
        double value = w.value;
        ResultUnit unit = ResultUnit::Plain;
        if (!w.constant) {
            WordEvaluator evaluator(variables, convert, w.repeating);
            const Outcome outcome = units ? evaluator.run<true>(f.ops.data() + w.ops, value, unit)
                                          : evaluator.run<false>(f.ops.data() + w.ops, value, unit);
            if (wordFailed(outcome, evaluator, &w.failure, f.asGiven, result)) {
                out.finish();
                return 0;
            }
        }
        if (!out.add(w, value, unit, f.asGiven)) {
            out.finish();
            return 0;
        }
    }
    const int count = out.finish();
    return f.badRepeat ? 0 : count;
}

std::uint64_t bitsOf(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

int evaluateFormula(const Formula& f, const VariablesArray& variables, ParseResultRec& result,
                    bool convert, std::vector<ResultUnit>* units)
{
    if (f.isFixed) {
        f.fixed.result.put(result);
        if (units)
            units->assign(f.fixed.units, ResultUnit::Plain);
        return f.fixed.count;
    }
    if (f.reads < 0 || units)
        return evaluateWords(f, variables, result, convert, units);
    const int rounding = std::fegetround();
    LastEvaluation* last = f.last.get();
    if (last && last->convert == convert && last->rounding == rounding) {
        int k = 0;
        while (k < f.reads
               && bitsOf(variables[f.read[static_cast<std::size_t>(k)]]) == last->read[static_cast<std::size_t>(k)])
            ++k;
        if (k == f.reads) {
            last->result.put(result);
            return last->count;
        }
    }
    const int count = evaluateWords(f, variables, result, convert, nullptr);
    if (!last) {
        f.last = std::make_unique<LastEvaluation>();
        last = f.last.get();
    }
    last->convert = convert;
    last->rounding = rounding;
    for (int k = 0; k < f.reads; ++k)
        last->read[static_cast<std::size_t>(k)] = bitsOf(variables[f.read[static_cast<std::size_t>(k)]]);
    last->result.keep(result);
    last->count = count;
    return count;
}

// As compiling the text and evaluating it, each word evaluated as it is
// parsed and nothing kept: for texts too long to keep, in no more room
// than the text takes.
int expandAfresh(const QString& chosen, const VariablesArray& variables, ParseResultRec& result,
                 bool convert, std::vector<ResultUnit>* units)
{
    QString asGiven;
    const QString text = wordText(chosen, asGiven);
    ResultWriter out(result, units);
    bool stopped = false;
    const bool badRepeat = forEachWord(text, [&](FormulaWord& w, QStringView word) {
        double value = w.value;
        ResultUnit unit = ResultUnit::Plain;
        if (!w.constant) {
            WordEvaluator evaluator(variables, convert, w.repeating);
            Replay sink(evaluator);
            WordCompiler(word, sink).run();
            value = evaluator.value();
            unit = evaluator.unit();
            if (wordFailed(evaluator.outcome(), evaluator, nullptr, asGiven, result)) {
                stopped = true;
                return false;
            }
        }
        if (!out.add(w, value, unit, asGiven)) {
            stopped = true;
            return false;
        }
        return true;
    });
    const int count = out.finish();
    return stopped || badRepeat ? 0 : count;
}

// What the "[<...]" / "[>...]" choice compares of a candidate: its first
// result as a real, 0 when the formula gives none (as GetRealResult(1) of
// a full evaluation, its message not made).
double firstValueOf(const Formula& f, const VariablesArray& variables, bool convert)
{
    int count = 0;
    double first = 0.0;
    for (const FormulaWord& w : f.words) {
        double value = w.value;
        ResultUnit unit = ResultUnit::Plain;
        if (!w.constant) {
            WordEvaluator evaluator(variables, convert, w.repeating);
            if (evaluator.run<false>(f.ops.data() + w.ops, value, unit) != Outcome::Success)
                return 0.0;
        }
        const bool real = givesReal(value, w.point);
        if (w.overflows)
            return 0.0;
        if (count == 0 && w.repeat > 0)
            first = real ? value : static_cast<double>(static_cast<qint32>(value));
        count += w.repeat;
    }
    return f.badRepeat || count == 0 ? 0.0 : first;
}

// One pass of the "[<...]" / "[>...]" choice over a text: its first group
// and the candidates in it.
struct MinMaxPass {
    bool group = false; // false: no group left, the text is final
    bool wantMax = false;
    qsizetype open = 0;
    qsizetype close = 0;
    QStringList candidates;
    // the text with the group replaced by each candidate (by nothing when
    // there is none), kept while there are few, and whether each is final
    // (holds no "[")
    QStringList outputs;
    std::vector<bool> finalOutput;
    // each candidate compiled, when it holds no "[" (one that does is
    // expanded in full)
    std::vector<std::unique_ptr<const Formula>> compiled;
    // each final output compiled, for the formula that goes on to its words
    std::vector<std::unique_ptr<const Formula>> compiledOutputs;
};

// Texts longer than this are compiled afresh at every call. A kept text
// takes some bytes per character for its steps (a few kilobytes at this
// length), so the stores of a thread stay within a few megabytes whatever
// texts come.
constexpr qsizetype kMaxCachedLength = 128;

constexpr qsizetype kOutputsKept = 8;

MinMaxPass parseMinMaxPass(const QString& text)
{
    MinMaxPass pass;
    const qsizetype open = text.indexOf(u'[');
    const qsizetype close = text.indexOf(u']');
    if (open < 0 || close < 0 || close < open)
        return pass;
    QString group = text.mid(open + 1, close - open - 1);
    if (group.trimmed().isEmpty() || (group.at(0) != u'<' && group.at(0) != u'>'))
        return pass;
    pass.group = true;
    pass.open = open;
    pass.close = close;
    pass.wantMax = group.at(0) == u'>';
    int lead = 0;
    while (lead < group.size() && (group.at(lead) == u'<' || group.at(lead) == u'>'))
        ++lead;
    group = group.mid(lead).trimmed();
    const QStringList words = group.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2) {
        QString list = group;
        if (list.startsWith(u','))
            list.remove(0, 1);
        for (const QString& field : list.split(u',')) {
            if (field.trimmed().isEmpty())
                break;
            pass.candidates.append(field.trimmed());
        }
    } else {
        pass.candidates = words;
    }
    // worth making only for a pass that is kept
    if (pass.candidates.size() <= kOutputsKept && text.size() <= kMaxCachedLength) {
        if (pass.candidates.isEmpty())
            pass.outputs.append(QString(text).replace(open, close - open + 1, QString()));
        for (const QString& candidate : pass.candidates)
            pass.outputs.append(QString(text).replace(open, close - open + 1, candidate));
        for (const QString& output : pass.outputs) {
            const bool final = !output.contains(u'[');
            pass.finalOutput.push_back(final);
            pass.compiledOutputs.push_back(final ? std::make_unique<const Formula>(compileFormula(output)) : nullptr);
        }
    }
    // compiled only in a pass that is kept: a long one expands them afresh
    for (const QString& candidate : pass.candidates) {
        const bool compiled = text.size() <= kMaxCachedLength && !candidate.contains(u'[');
        pass.compiled.push_back(compiled ? std::make_unique<const Formula>(compileFormula(candidate)) : nullptr);
    }
    return pass;
}

// A hash of the code units, four at a time: the texts are short, and a
// collision costs only a comparison or a compilation. Also tells whether
// the text holds a "[" (a lane of the four equal to it).
std::size_t textHash(QStringView text, bool* bracket = nullptr)
{
    constexpr std::uint64_t kLanes = 0x0001000100010001ull;
    constexpr std::uint64_t kTops = 0x8000800080008000ull;
    constexpr std::uint64_t kOpens = kLanes * u'[';
    constexpr std::uint64_t kMultiplier = 0x9FB21C651E98DF25ull;
    const char16_t* p = text.utf16();
    qsizetype n = text.size();
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(n);
    std::uint64_t opens = 0;
    auto mix = [&](std::uint64_t units) {
        // a lane of units ^ kOpens is zero where the unit is "["
        const std::uint64_t y = units ^ kOpens;
        opens |= (y - kLanes) & ~y & kTops;
        h = (h ^ units) * kMultiplier;
    };
    for (; n >= 4; n -= 4, p += 4) {
        std::uint64_t units;
        std::memcpy(&units, p, sizeof units);
        mix(units);
    }
    // the last one to three units, zero above them (no zero lane is a "[")
    if (n > 0) {
        std::uint64_t units = p[0];
        if (n > 1)
            units |= static_cast<std::uint64_t>(p[1]) << 16;
        if (n > 2)
            units |= static_cast<std::uint64_t>(p[2]) << 32;
        mix(units);
    }
    if (bracket)
        *bracket = opens != 0;
    // the high bits down into the low ones, which alone the products of
    // the low units reach
    h ^= h >> 32;
    h *= kMultiplier;
    return h ^ (h >> 29);
}

// Whether a kept text is `text`. A kept text that holds its own data
// (not raw or static data) keeps it unchanged while it is kept, since a
// text that shares data copies it before it changes; so a text over the
// same units is the same text without comparing them.
bool sameText(const QString& kept, QStringView text)
{
    if (kept.size() != text.size())
        return false;
    const char16_t* a = reinterpret_cast<const char16_t*>(kept.constData());
    const char16_t* b = text.utf16();
    if (a == b && kept.data_ptr().isMutable())
        return true;
    // four units at a time: the texts are too short for a library call to pay
    qsizetype n = text.size();
    for (; n >= 4; n -= 4, a += 4, b += 4) {
        std::uint64_t x, y;
        std::memcpy(&x, a, sizeof x);
        std::memcpy(&y, b, sizeof y);
        if (x != y)
            return false;
    }
    for (; n > 0; --n, ++a, ++b) {
        if (*a != *b)
            return false;
    }
    return true;
}


// A per-thread store of compiled texts: a fixed number of sets of a few
// slots, the set chosen by the text's hash; a text that is not kept takes
// the slot of its set used longest ago, so the store never grows and a
// few texts falling on one set do not push each other out.
//
// A text asked for again is mostly the very text asked for before (a
// load's magnitude read at each analysis): a table of the texts last
// found, by the place of their data, gives the compiled text of each
// without reading its units. An entry holds its text, so the data stays
// where it is and unchanged; the entries of a compiled text go when its
// slot takes another.
//
// A compiled text is used through a Use, which holds the store: a text
// asked for while one is in use (a candidate of a "[>...]" group, or a
// message callback that evaluates a formula) that is not in its set is
// compiled apart and freed with its Use, so no slot changes under a
// compiled text being read.
template <typename Value, std::size_t Sets, std::size_t Ways>
class TextCache {
    // a compiled text and the store's clock when it was last used, side
    // by side, as both are read at each use; and the pairs of places that
    // were given it, while few
    struct Entry {
        quint64 used = 0;
        std::array<quint8, 6> pairs{};
        quint8 pairCount = 0; // past the room for them: any pair may hold it
        Value value;
    };

public:
    class Use {
    public:
        Use(TextCache& cache, const QString& text, Value (*compile)(const QString&))
            : Use(cache, text, &text, textHash(text), compile)
        {
        }
        // with the text's hash, when the caller has it; `whole` is the
        // text as a QString when the caller has one (it is kept without a
        // copy of its units), else null
        Use(TextCache& cache, QStringView text, const QString* whole, std::size_t hash,
            Value (*compile)(const QString&))
            : m_cache(cache)
        {
            if (text.size() <= kMaxCachedLength)
                m_value = m_cache.find(text, whole, hash);
            if (!m_value)
                make(text, whole, hash, compile);
            // counted once nothing can throw, so the destructor always runs
            ++m_cache.m_users;
        }
        // a value found by findKept
        Use(TextCache& cache, const Value* value) : m_cache(cache), m_value(value) { ++m_cache.m_users; }
        ~Use() { --m_cache.m_users; }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        const Value& operator*() const { return *m_value; }
        const Value* operator->() const { return m_value; }

    private:
        // compiles a text not kept: into the slot of its set used longest
        // ago, or apart while the store is in use
        [[gnu::noinline]] void make(QStringView text, const QString* whole, std::size_t hash,
                                    Value (*compile)(const QString&))
        {
            const QString key = whole ? *whole : text.toString();
            std::unique_ptr<Entry> entry(new Entry{0, {}, 0, compile(key)});
            if (text.size() > kMaxCachedLength || m_cache.m_users > 0) {
                m_own = std::move(entry);
                m_value = &m_own->value;
                return;
            }
            const std::size_t s = (hash >> 8) % Sets;
            Set& set = m_cache.m_sets[s];
            // an empty slot, else the one used longest ago
            std::size_t victim = 0;
            for (std::size_t w = 1; w < Ways && set.entry[victim]; ++w) {
                if (!set.entry[w] || set.entry[w]->used < set.entry[victim]->used)
                    victim = w;
            }
            if (set.entry[victim])
                m_cache.forget(set.entry[victim].get());
            set.hash[victim] = hash;
            set.text[victim] = key;
            set.entry[victim] = std::move(entry);
            set.entry[victim]->used = ++m_cache.m_clock;
            if (whole)
                m_cache.remember(*whole, set.entry[victim].get());
            m_value = &set.entry[victim]->value;
        }

        TextCache& m_cache;
        const Value* m_value = nullptr;
        std::unique_ptr<Entry> m_own;
    };

    // The value of `text` when it was found before and is still kept,
    // found without its hash; else null.
    const Value* findKept(const QString& text)
    {
        const Pair& pair = m_places[placeOf(text.constData())];
        for (const Place& place : pair.places) {
            if (sharesData(place.text, text)) {
                place.entry->used = ++m_clock;
                return &place.entry->value;
            }
        }
        return nullptr;
    }

private:
    // 256 pairs of places (a pair's index fits in a byte)
    static constexpr std::size_t kPairBits = 8;
    static std::size_t placeOf(const QChar* data)
    {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(data));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> (64 - kPairBits));
    }

    const Value* find(QStringView text, const QString* whole, std::size_t hash)
    {
        Set& set = m_sets[(hash >> 8) % Sets];
        for (std::size_t w = 0; w < Ways; ++w) {
            if (set.hash[w] == hash && set.entry[w] && sameText(set.text[w], text)) {
                set.entry[w]->used = ++m_clock;
                if (whole)
                    remember(*whole, set.entry[w].get());
                return &set.entry[w]->value;
            }
        }
        return nullptr;
    }

    // the text in hand, when it has data of its own, as one of `entry`:
    // the first of its pair, the one there before it going second unless
    // it was this text
    void remember(const QString& text, Entry* entry)
    {
        if (!text.data_ptr().isMutable() || text.size() > kMaxCachedLength)
            return;
        const std::size_t index = placeOf(text.constData());
        Pair& pair = m_places[index];
        if (!sharesData(pair.places[0].text, text))
            std::swap(pair.places[0], pair.places[1]);
        pair.places[0].text = text;
        pair.places[0].entry = entry;
        const auto given = entry->pairs.begin() + std::min<std::size_t>(entry->pairCount, entry->pairs.size());
        if (entry->pairCount > entry->pairs.size() || std::find(entry->pairs.begin(), given, index) != given)
            return;
        if (entry->pairCount < entry->pairs.size())
            entry->pairs[entry->pairCount] = static_cast<quint8>(index);
        ++entry->pairCount;
    }

    // every place of an entry about to go: in the pairs it was given, or
    // in every pair when it was given more
    void forget(const Entry* entry)
    {
        auto clear = [entry](Pair& pair) {
            for (Place& place : pair.places) {
                if (place.entry == entry)
                    place = Place{};
            }
        };
        if (entry->pairCount > entry->pairs.size()) {
            for (Pair& pair : m_places)
                clear(pair);
            return;
        }
        for (std::size_t k = 0; k < entry->pairCount; ++k)
            clear(m_places[entry->pairs[k]]);
    }

    struct Set {
        std::array<std::size_t, Ways> hash{};
        std::array<QString, Ways> text;
        std::array<std::unique_ptr<Entry>, Ways> entry;
    };
    // a text found, and its compiled text; a place holds a text exactly
    // while it holds an entry
    struct Place {
        QString text;
        Entry* entry = nullptr;
    };
    struct alignas(64) Pair {
        std::array<Place, 2> places;
    };
    std::array<Set, Sets> m_sets{};
    std::array<Pair, std::size_t{1} << kPairBits> m_places{};
    quint64 m_clock = 0;
    int m_users = 0;
};

// 512 formulas and 64 min/max passes a thread at most
using FormulaCache = TextCache<Formula, 64, 8>;
using MinMaxCache = TextCache<MinMaxPass, 8, 8>;

FormulaCache& formulaCache()
{
    thread_local FormulaCache cache;
    return cache;
}

MinMaxCache& minMaxCache()
{
    thread_local MinMaxCache cache;
    return cache;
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
    const qsizetype open = formula.indexOf(u'[');
    if (open < 0 || formula.contains(QLatin1String("[>")) || formula.contains(QLatin1String("[<")))
        return;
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

namespace {

// The "[<...]" / "[>...]" choice over `text`, pass by pass, in place. When
// the last pass kept the compiled form of the text it gave, `chosen` points
// at it, held by `pass`.
void chooseMinMax(QString& text, const VariablesArray& variables, bool convert,
                  std::optional<MinMaxCache::Use>& pass, const Formula*& chosenFormula)
{
    chosenFormula = nullptr;
    // every pass removes one bracket group, so this ends
    for (;;) {
        pass.emplace(minMaxCache(), text, parseMinMaxPass);
        const MinMaxPass& p = **pass;
        if (!p.group)
            return;
        qsizetype chosen = -1;
        double best = 0.0;
        for (qsizetype i = 0; i < p.candidates.size(); ++i) {
            double v = 0.0;
            if (const Formula* candidate = p.compiled[static_cast<std::size_t>(i)].get()) {
                v = firstValueOf(*candidate, variables, convert);
            } else {
                ParseResultRec r;
                const int n = expand(p.candidates.at(i), variables, r, convert);
                v = n > 0 ? GetRealResult(1, r) : 0.0;
            }
            if (i == 0 || (p.wantMax && v > best) || (!p.wantMax && v < best)) {
                best = v;
                chosen = i;
            }
        }
        if (!p.outputs.isEmpty()) {
            // with no candidate the one output is the text without the group
            const std::size_t k = static_cast<std::size_t>(chosen < 0 ? 0 : chosen);
            text = p.outputs.at(static_cast<qsizetype>(k));
            if (p.finalOutput[k]) {
                chosenFormula = p.compiledOutputs[k].get();
                return;
            }
        } else {
            // no candidate replaces the group by nothing
            text.replace(p.open, p.close - p.open + 1, chosen < 0 ? QString() : p.candidates.at(chosen));
        }
    }
}

bool holdsOpenBracket(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() == u'[')
            return true;
    }
    return false;
}

} // namespace

void CheckForMinorMaxVariables(const QString& formula, const VariablesArray& variables,
                               bool convert, QString& output)
{
    // a text without a group is its own output
    if (!holdsOpenBracket(formula)) {
        output = formula;
        return;
    }
    QString text = formula;
    std::optional<MinMaxCache::Use> pass;
    const Formula* chosen = nullptr;
    chooseMinMax(text, variables, convert, pass, chosen);
    output = text;
}

namespace {

// `whole` is the formula as a QString when the caller has one, else null.
int expandWords(QStringView formula, const QString* whole, const VariablesArray& variables,
                ParseResultRec& result, bool convert, std::vector<ResultUnit>* units)
{
    if (units)
        units->clear();
    if (whole) {
        // a text found before in the store of formulas: no "[<...]" /
        // "[>...]" choice is left in it (a text kept after the choice is
        // one the choice leaves as it is)
        FormulaCache& cache = formulaCache();
        if (const Formula* kept = cache.findKept(*whole)) {
            const FormulaCache::Use compiled(cache, kept);
            return evaluateFormula(*compiled, variables, result, convert, units);
        }
    }
    bool bracket = false;
    const std::size_t hash = textHash(formula, &bracket);
    if (!bracket && formula.size() <= kMaxCachedLength) {
        // no "[<...]" / "[>...]" choice: the text is used as it is
        const FormulaCache::Use compiled(formulaCache(), formula, whole, hash, compileFormula);
        return evaluateFormula(*compiled, variables, result, convert, units);
    }
    QString text = whole ? *whole : formula.toString();
    if (bracket) {
        std::optional<MinMaxCache::Use> pass;
        const Formula* chosen = nullptr;
        chooseMinMax(text, variables, convert, pass, chosen);
        if (chosen)
            return evaluateFormula(*chosen, variables, result, convert, units);
    }
    if (text.size() > kMaxCachedLength)
        return expandAfresh(text, variables, result, convert, units);
    const FormulaCache::Use compiled(formulaCache(), text, compileFormula);
    return evaluateFormula(*compiled, variables, result, convert, units);
}

} // namespace

int expand(const QString& formula, const VariablesArray& variables, ParseResultRec& result,
           bool convert)
{
    return expandWords(formula, &formula, variables, result, convert, nullptr);
}

int expand(QStringView formula, const VariablesArray& variables, ParseResultRec& result, bool convert)
{
    return expandWords(formula, nullptr, variables, result, convert, nullptr);
}

int expand(const QString& formula, const VariablesArray& variables, ParseResultRec& result,
           bool convert, std::vector<ResultUnit>& units)
{
    const int count = expandWords(formula, &formula, variables, result, convert, &units);
    if (count == 0)
        units.clear();
    return count;
}

} // namespace newkelvrapars
