#include "core/text/KelvraCompString.h"

#include "core/maths/KelvraCompMath.h"
#include "core/text/RealText.h"
#include "core/text/TextConversionError.h"

#include <QDate>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

const QChar Blank = QLatin1Char(' ');

bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

QStringView trimBlanks(QStringView text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text[b] == Blank)
        ++b;
    while (e > b && text[e - 1] == Blank)
        --e;
    return text.sliced(b, e - b);
}

// Field n of a separated text; see ExtractCommaWord.
QString extractField(const QString& text, QStringView separator, int n, bool trimRest)
{
    if (separator.isEmpty() || !text.contains(separator))
        return n == 1 ? text : QString();
    QStringView rest(text);
    for (int k = 1; k < n; ++k) {
        const qsizetype at = rest.indexOf(separator);
        if (at < 0)
            return {};
        rest = rest.sliced(at + separator.size());
        if (trimRest)
            rest = trimBlanks(rest);
    }
    const qsizetype at = rest.indexOf(separator);
    const QStringView field = at < 0 ? rest : rest.first(at);
    if (!field.isEmpty() && field[0] == QLatin1Char('.'))
        return QLatin1Char('0') + field.toString();
    return field.toString();
}

// Strict reading of a sort value before ";": blanks around it, an optional
// sign, digits with "." and an exponent; anything else raises.
double strictReal(QStringView text)
{
    const QStringView t = trimBlanks(text);
    std::string bytes;
    bytes.reserve(static_cast<size_t>(t.size()));
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (!(isDigit(c) || u == '-' || u == '+' || u == '.' || u == 'e' || u == 'E'))
            throw TextConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
        bytes += static_cast<char>(u);
    }
    const char* begin = bytes.data();
    const char* end = begin + bytes.size();
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0.0;
    const auto res = std::from_chars(begin, end, value, std::chars_format::general);
    if (begin == end || res.ec != std::errc() || res.ptr != end)
        throw TextConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

// A mark name split once for sorting.
struct MarkKey
{
    int count = 0;
    std::array<QStringView, 10> runs;
    std::array<bool, 10> digits{};
};

MarkKey markKey(const QString& text)
{
    MarkKey key;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && key.count < 10) {
        const bool digits = isDigit(text[i]);
        qsizetype j = i + 1;
        while (j < n && isDigit(text[j]) == digits)
            ++j;
        key.runs[key.count] = QStringView(text).sliced(i, j - i);
        key.digits[key.count] = digits;
        ++key.count;
        i = j;
    }
    return key;
}

// Compares two runs of digits by value, any length: <0, 0, >0.
int compareDigitRuns(QStringView a, QStringView b)
{
    while (a.size() > 1 && a[0] == QLatin1Char('0'))
        a = a.sliced(1);
    while (b.size() > 1 && b[0] == QLatin1Char('0'))
        b = b.sliced(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// true when b sorts before a
bool sortsBefore(const MarkKey& a, const MarkKey& b)
{
    if (a.count == 0 || b.count == 0)
        return a.count == 0 && b.count != 0;
    for (int i = 0; i < 10; ++i) {
        const bool hasA = i < a.count;
        const bool hasB = i < b.count;
        if (hasA && !hasB)
            return true;
        if (!hasA)
            return false;
        int cmp = 0;
        if (b.digits[i]) {
            if (!a.digits[i])
                return true;
            cmp = compareDigitRuns(a.runs[i], b.runs[i]);
        } else {
            if (a.digits[i])
                return false;
            cmp = a.runs[i].compare(b.runs[i]);
        }
        if (cmp != 0)
            return cmp > 0;
    }
    return false;
}

void requireLength(const QStringList* parallel, qsizetype length)
{
    if (parallel && parallel->size() < length)
        throw std::out_of_range("a parallel list is shorter than the list it follows");
}

// list := list in the order of the indices
void applyOrder(QStringList& list, const std::vector<qsizetype>& order)
{
    QStringList sorted;
    sorted.reserve(list.size());
    for (const qsizetype i : order)
        sorted.append(list.at(i));
    for (qsizetype i = static_cast<qsizetype>(order.size()); i < list.size(); ++i)
        sorted.append(list.at(i));
    list = std::move(sorted);
}

// The reading of Str_to_Real once its blanks are trimmed, on 16-bit or
// 8-bit characters: [-]digits[.digits] with a "0" put before a leading ".",
// anything else 0.
template <typename View>
double realOfTrimmed(View t)
{
    if (t.isEmpty())
        return 0.0;
    auto code = [&](qsizetype i) -> unsigned {
        if constexpr (std::is_same_v<View, QStringView>)
            return t[i].unicode();
        else
            return static_cast<unsigned char>(t[i]);
    };

    // the characters as bytes, with room for a "0" put in; short texts stay on the stack
    char local[64];
    std::string heap;
    char* s = local;
    if (t.size() + 1 > qsizetype(sizeof local)) {
        heap.resize(static_cast<size_t>(t.size()) + 1);
        s = heap.data();
    }
    // "." and "-." get their "0"
    size_t n = 0;
    if (code(0) == '.')
        s[n++] = '0';
    bool hasDigit = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const unsigned u = code(i);
        if (u >= '0' && u <= '9')
            hasDigit = true;
        else if (u != '-' && u != '.')
            return 0.0;
        s[n++] = static_cast<char>(u);
        if (i == 0 && u == '-' && t.size() > 1 && code(1) == '.')
            s[n++] = '0';
    }
    if (!hasDigit)
        return 0.0;
    if (s[n - 1] == '.') // one trailing "." goes
        --n;

    // every leading character followed by a sign flips the sign: "--5" is 5
    double sign = 1.0;
    size_t first = 0;
    while (n - first >= 2 && s[first + 1] != '.' && !(s[first + 1] >= '0' && s[first + 1] <= '9')) {
        ++first;
        sign = -sign;
    }

    double value = 0.0;
    const char* begin = s + first;
    const char* end = s + n;
    const auto res = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (res.ec != std::errc() || res.ptr != end)
        return 0.0;
    return sign * value + 0.0; // no negative zero
}

} // namespace

namespace KelvraCompString {

double Str_to_Real(const QString& text)
{
    return realOfTrimmed(trimBlanks(text));
}

double Bytes_to_Real(QByteArrayView text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    return realOfTrimmed(text.sliced(b, e - b));
}

QString Real_to_str(double value, double threshold, int decimals1, int decimals2)
{
    return RealText::fixedText(value, threshold, decimals1, decimals2).value_or(QStringLiteral("0"));
}

int Str_to_Int(const QString& text)
{
    const double value = Str_to_Real(text);
    return value == std::trunc(value) ? KelvraCompMath::TruncReal(value) : KelvraCompMath::RoundReal(value);
}

QString Int_to_Str(int value)
{
    return QString::number(value);
}

QString GetBoolStr(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString Strip(QChar mode, QChar character, const QString& text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    switch (mode.toUpper().unicode()) {
    case 'A': {
        QString result = text;
        result.remove(character);
        return result;
    }
    case 'B':
    case 'L':
        while (b < e && text[b] == character)
            ++b;
        if (mode.toUpper() == QLatin1Char('L'))
            return text.sliced(b);
        [[fallthrough]];
    case 'R':
        while (e > b && text[e - 1] == character)
            --e;
        return text.sliced(b, e - b);
    default:
        return text;
    }
}

QString PadRight(const QString& text, int width, QChar fill)
{
    if (width <= text.size())
        return text;
    return QString(width - text.size(), fill) + text;
}

QString PadLeft(const QString& text, int width, QChar fill)
{
    if (width <= text.size())
        return text;
    return text + QString(width - text.size(), fill);
}

QString PadCenter(const QString& text, int width, QChar fill)
{
    const qsizetype d = width - text.size();
    if (d <= 0)
        return text;
    return QString(d / 2 + d % 2, fill) + text + QString(d / 2, fill);
}

int WordCnt(const QString& text)
{
    int count = 0;
    bool inBlank = true;
    for (const QChar c : text) {
        const bool blank = c == Blank;
        if (inBlank && !blank)
            ++count;
        inBlank = blank;
    }
    return count;
}

int WordCount(const QString& text, const QString& separator)
{
    if (separator.isEmpty())
        return 1;
    int count = 1;
    for (qsizetype at = text.indexOf(separator); at >= 0; at = text.indexOf(separator, at + 1))
        ++count;
    return count;
}

QString ExtractWords(int start, int count, const QString& text)
{
    if (start <= 0 || count <= 0)
        return {};
    const QChar* d = text.constData();
    qsizetype i = 0;
    qsizetype e = text.size();
    while (i < e && d[i] == Blank)
        ++i;
    while (e > i && d[e - 1] == Blank)
        --e;
    if (i == e)
        return {};

    // i stands on the first character of a word, and the trimmed text ends with one
    for (int word = 1; word < start; ++word) {
        while (i < e && d[i] != Blank)
            ++i;
        if (i == e)
            return {};
        while (d[i] == Blank)
            ++i;
    }
    const qsizetype from = i;
    const long long last = static_cast<long long>(start) + count - 1;
    for (long long word = start;; ++word) {
        while (i < e && d[i] != Blank)
            ++i;
        if (i == e)
            return text.sliced(from, e - from);
        qsizetype next = i;
        while (d[next] == Blank)
            ++next;
        if (word == last)
            return text.sliced(from, next - 1 - from); // all but the last blank of the run
        i = next;
    }
}

QString ExtractCommaWord(const QString& text, int n)
{
    return extractField(text, u",", n, false);
}

QString ExtractHyphenWord(const QString& text, int n)
{
    return extractField(text, u"~", n, false);
}

QString ExtractSeparatedWord(const QString& text, const QString& separator, int n)
{
    return extractField(text, separator, n, true);
}

QString ExtractSeparatedWords(const QString& text, const QString& separator, int start, int count)
{
    QStringView rest = trimBlanks(text);
    if (separator.isEmpty() || !rest.contains(separator))
        return (start == 1 && count == 1) ? rest.toString() : QString();
    QString result;
    const long long last = static_cast<long long>(start) + count - 1;
    for (long long field = 1; field <= last; ++field) {
        const qsizetype at = rest.indexOf(separator);
        if (at < 0) {
            if (field >= start)
                result += rest;
            break;
        }
        if (field >= start)
            result += rest.first(at + separator.size());
        rest = trimBlanks(rest.sliced(at + separator.size()));
    }
    return trimBlanks(result).toString();
}

void SplitMarkName(const QString& text, MarkRuns& runs)
{
    const MarkKey key = markKey(text);
    for (int i = 0; i < 10; ++i) {
        if (i < key.count) {
            runs[i].Value = key.runs[i].toString();
            runs[i].StringType = key.digits[i] ? 1 : 2;
        } else {
            runs[i] = SubString();
        }
    }
}

bool CompareTwoMarks(const QString& a, const QString& b)
{
    return sortsBefore(markKey(a), markKey(b));
}

void SetStringListInOrder(QStringList& list, QStringList* p1, QStringList* p2, QStringList* p3, QStringList* p4)
{
    QStringList* parallel[] = {p1, p2, p3, p4};
    for (const QStringList* p : parallel)
        requireLength(p, list.size());

    std::vector<MarkKey> keys;
    keys.reserve(static_cast<size_t>(list.size()));
    for (const QString& mark : std::as_const(list))
        keys.push_back(markKey(mark));
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // each entry moves in front of the first one it sorts before, so equal marks keep their order
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qsizetype x, qsizetype y) { return sortsBefore(keys[size_t(y)], keys[size_t(x)]); });

    applyOrder(list, order);
    for (QStringList* p : parallel) {
        if (p)
            applyOrder(*p, order);
    }
}

void SetStringListInOrderByDateTime(QStringList& list, QStringList& keys, QStringList* p1, QStringList* p2,
                                    QStringList* p3, QStringList* p4)
{
    std::vector<double> values;
    values.reserve(static_cast<size_t>(list.size()));
    for (const QString& entry : std::as_const(list)) {
        const qsizetype at = entry.indexOf(QLatin1Char(';'));
        values.push_back(at < 0 ? 0.0 : strictReal(QStringView(entry).first(at)));
    }
    std::vector<qsizetype> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&values](qsizetype x, qsizetype y) { return values[size_t(x)] > values[size_t(y)]; });
    QStringList sorted = list;
    applyOrder(sorted, order);

    // the key list and its parallel lists follow, worked on copies so that
    // a missing key leaves everything as it was
    QStringList newKeys = keys;
    QStringList* parallel[] = {p1, p2, p3, p4};
    QStringList copies[4];
    for (int k = 0; k < 4; ++k) {
        requireLength(parallel[k], keys.size());
        if (parallel[k])
            copies[k] = *parallel[k];
    }
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        const QString& entry = sorted.at(i);
        const qsizetype at = entry.indexOf(QLatin1Char(';'));
        const QStringView key = at < 0 ? QStringView(entry) : QStringView(entry).sliced(at + 1);
        qsizetype found = -1;
        for (qsizetype j = 0; j < newKeys.size(); ++j) {
            if (QStringView(newKeys.at(j)).compare(key, Qt::CaseInsensitive) == 0) {
                found = j;
                break;
            }
        }
        if (found < 0)
            throw std::out_of_range("a sort key is missing from the key list");
        if (i >= newKeys.size())
            throw std::out_of_range("the key list is shorter than the list");
        newKeys.move(found, i);
        for (int k = 0; k < 4; ++k) {
            if (parallel[k])
                copies[k].move(found, i);
        }
    }

    list = std::move(sorted);
    keys = std::move(newKeys);
    for (int k = 0; k < 4; ++k) {
        if (parallel[k])
            *parallel[k] = std::move(copies[k]);
    }
}

TDateTime Kelvrastrtodate(const QString& text)
{
    // day, month and year, each up to four digits, blanks allowed around them
    const QList<QStringView> parts = QStringView(text).split(QLatin1Char('/'));
    if (parts.size() != 3)
        return 0.0;
    int values[3] = {0, 0, 0};
    qsizetype lengths[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const QStringView part = trimBlanks(parts[i]);
        if (part.isEmpty() || part.size() > 4)
            return 0.0;
        for (const QChar c : part) {
            if (!isDigit(c))
                return 0.0;
            values[i] = values[i] * 10 + (c.unicode() - '0');
        }
        lengths[i] = part.size();
    }
    int year = values[2];
    if (lengths[2] <= 2) {
        // a two-digit year falls within the 100 years from 50 years before today
        const int windowStart = QDate::currentDate().year() - 50;
        year += windowStart / 100 * 100;
        if (year < windowStart)
            year += 100;
    }
    const QDate date(year, values[1], values[0]);
    return date.isValid() ? DateTimeValue::fromDate(date) : 0.0;
}

QString KelvraDateToStr(TDateTime value)
{
    const QDate date = DateTimeValue::toDate(value);
    if (!date.isValid())
        return {};
    return QString::asprintf("%02d/%02d/%04d", date.day(), date.month(), date.year());
}

bool SearchForStringInList(const QString& text, int caretPosition, const QStringList& items,
                           Completion& completion)
{
    if (text.isEmpty() || caretPosition != text.size())
        return false;
    for (const QString& item : items) {
        if (item.startsWith(text, Qt::CaseInsensitive)) {
            completion.text = item;
            completion.selectionStart = static_cast<int>(text.size());
            completion.selectionLength = static_cast<int>(item.size() - text.size());
            return true;
        }
    }
    return false;
}

void ExtractReactionOffsetStrings(const QString& text, QString& face, QString& position, QString& offset)
{
    static const QString faces[] = {QStringLiteral("Centroids"), QStringLiteral("Front"), QStringLiteral("Back")};
    static const QString positions[] = {QStringLiteral("Centroids"), QStringLiteral("Top flush"),
                                        QStringLiteral("Top bearing"), QStringLiteral("Bottom flush"),
                                        QStringLiteral("Bottom bearing")};
    face = faces[0];
    for (const QString& f : faces) {
        if (text.contains(f))
            face = f;
    }
    position = positions[0];
    for (const QString& p : positions) {
        if (text.contains(p))
            position = p;
    }
    const QString lead = face + Blank + position + Blank;
    const qsizetype at = text.indexOf(lead);
    offset = at < 0 ? QStringLiteral("0") : text.sliced(at + lead.size());
}

} // namespace KelvraCompString
