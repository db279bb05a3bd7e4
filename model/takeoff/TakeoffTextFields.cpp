/*
 * Writes and reads the records whose fields are separated by "~". On the way out, FieldWriter
 * escapes free text and places the separators; on the way in, a field is cut out raw first and
 * decoded afterwards, so an escaped "~" never counts as a separator. The free functions scan the
 * record on each call, while FieldReader splits it once and gives the same answers for many
 * fields. Both ways share the helpers for numbers and points, which keeps their rules identical.
 */
#include "model/takeoff/TakeoffTextFields.h"

#include "core/text/IntegerText.h"
#include "core/text/KelvraCompString.h"

namespace TakeoffTextFields {

namespace {

const QString kTilde = QStringLiteral("&#126;");
const QString kAmpHash = QStringLiteral("&#38;");
const QString kCr = QStringLiteral("&#13;");
const QString kLf = QStringLiteral("&#10;");

// An "&" needs escaping only when "#" follows, so "A & B" stays as it is. The test of at + 1
// against n keeps the look-ahead inside the text.
bool needsEscape(const QChar* p, qsizetype at, qsizetype n)
{
    const QChar c = p[at];
    return c == u'~' || c == u'\r' || c == u'\n' || (c == u'&' && at + 1 < n && p[at + 1] == u'#');
}

// ".5" becomes "0.5"; "-.5" and an empty field come back unchanged, since only a leading point is
// looked for.
QString numberRule(const QString& field)
{
    return field.startsWith(u'.') ? QStringLiteral("0") + field : field;
}

QStringList split(const QString& record)
{
    return record.split(u'~');
}

// Field numbers start at 1 and list indexes at 0, hence n - 1. Numbers outside the list give an
// empty string instead of an index error.
QString pick(const QStringList& fields, int n)
{
    return (n >= 1 && n <= fields.size()) ? fields.at(n - 1) : QString();
}

// "120 -45" gives (120, -45), and a lone "120" gives (120, 0). The second part is trimmed again,
// so several spaces between the numbers do no harm.
QPoint toPoint(const QString& field)
{
    const QString f = field.trimmed();
    const qsizetype gap = f.indexOf(u' ');
    if (gap < 0)
        return QPoint(KelvraCompString::Str_to_Int(f), 0);
    return QPoint(KelvraCompString::Str_to_Int(f.left(gap)), KelvraCompString::Str_to_Int(f.mid(gap + 1).trimmed()));
}

} // namespace

QString EncodeText(const QString& text)
{
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    qsizetype at = 0;
    // Finds the first character to escape. Most of the work below is skipped when there is none,
    // and the text is returned without building a new one.
    while (at < n && !needsEscape(p, at, n))
        ++at;
    if (at == n)
        return text;
    QString out;
    out.reserve(text.size() + 16);
    // A literal "&#126;" is written as "&#38;#126;". Decoding turns "&#38;" back into "&" and
    // copies "#126;", so it does not become "~".
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'~')
            out += kTilde;
        else if (c == u'\r')
            out += kCr;
        else if (c == u'\n')
            out += kLf;
        else if (c == u'&' && i + 1 < text.size() && text.at(i + 1) == u'#')
            out += kAmpHash; // the "#" follows as it stands
        else
            out += c;
    }
    return out;
}

QString EncodeField(const QString& text)
{
    if (!text.contains(u'~') && !text.contains(QLatin1String("&#")))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'~')
            out += kTilde;
        else if (c == u'&' && i + 1 < text.size() && text.at(i + 1) == u'#')
            out += kAmpHash; // the "#" follows as it stands
        else
            out += c;
    }
    return out;
}

QString DecodeText(const QString& text)
{
    // The four escapes all begin with "&#", so a text without that pair has nothing to decode.
    if (!text.contains(QLatin1String("&#")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // After a match, i jumps past the whole escape and the decoded character is not looked at
        // again. Decoding in repeated replacements instead could turn a restored "&" and the
        // following "#126;" into a "~".
        if (QStringView(text).sliced(i).startsWith(kTilde)) {
            out += u'~';
            i += kTilde.size();
        } else if (QStringView(text).sliced(i).startsWith(kCr)) {
            out += u'\r';
            i += kCr.size();
        } else if (QStringView(text).sliced(i).startsWith(kLf)) {
            out += u'\n';
            i += kLf.size();
        } else if (QStringView(text).sliced(i).startsWith(kAmpHash)) {
            out += u'&';
            i += kAmpHash.size();
        } else {
            // An unknown sequence such as "&#200;" passes through here character by character,
            // unchanged.
            out += text.at(i++);
        }
    }
    return out;
}

QString RawField(const QString& record, int n)
{
    if (n < 1)
        return QString();
    // For field 3 of "a~b~c", start moves from 0 to 2 and then to 4, and the rest, "c", is
    // returned. Field 4 finds no further "~" and is empty.
    qsizetype start = 0;
    for (int field = 1; field < n; ++field) {
        const qsizetype at = record.indexOf(u'~', start);
        if (at < 0)
            return QString();
        start = at + 1;
    }
    const qsizetype end = record.indexOf(u'~', start);
    return end < 0 ? record.mid(start) : record.mid(start, end - start);
}

QString TextField(const QString& record, int n) { return DecodeText(RawField(record, n)); }
QString NumberField(const QString& record, int n) { return numberRule(RawField(record, n)); }
int IntField(const QString& record, int n) { return KelvraCompString::Str_to_Int(NumberField(record, n)); }
double RealField(const QString& record, int n) { return KelvraCompString::Str_to_Real(NumberField(record, n)); }
bool BoolField(const QString& record, int n) { return IntField(record, n) == 1; }
QPoint PointField(const QString& record, int n) { return toPoint(RawField(record, n)); }

FieldReader::FieldReader(const QString& record) : fields(split(record)) {}

QString FieldReader::raw(int n) const { return pick(fields, n); }
QString FieldReader::text(int n) const { return DecodeText(pick(fields, n)); }
QString FieldReader::number(int n) const { return numberRule(pick(fields, n)); }
int FieldReader::integer(int n) const { return KelvraCompString::Str_to_Int(number(n)); }
double FieldReader::real(int n) const { return KelvraCompString::Str_to_Real(number(n)); }
bool FieldReader::boolean(int n) const { return integer(n) == 1; }
QPoint FieldReader::point(int n) const { return toPoint(pick(fields, n)); }

void FieldWriter::put(QStringView s)
{
    out.append(s.utf16(), s.size());
}

void FieldWriter::putInteger(int v)
{
    const IntegerText digits(v);
    out.append(digits.data(), digits.size());
}

// Without trailing, the separator goes before each field but the first, giving "a~b". The first
// flag, not the length of out, decides this, so an empty first field still gets its separator:
// "~b".
void FieldWriter::beginField()
{
    if (first)
        first = false;
    else if (!trailing)
        put(u'~');
}

void FieldWriter::endField()
{
    if (trailing)
        put(u'~');
}

// Nothing is escaped here, so a "~" inside s would start a new field for the reader.
FieldWriter& FieldWriter::raw(const QString& s)
{
    beginField();
    put(s);
    endField();
    return *this;
}

FieldWriter& FieldWriter::text(const QString& s) { return raw(EncodeText(s)); }
FieldWriter& FieldWriter::integer(int v)
{
    beginField();
    putInteger(v);
    endField();
    return *this;
}
FieldWriter& FieldWriter::real(double v, int decimals)
{
    return raw(KelvraCompString::Real_to_str(v, 0.0, decimals, decimals));
}
FieldWriter& FieldWriter::boolean(bool v)
{
    beginField();
    put(v ? u'1' : u'0');
    endField();
    return *this;
}
FieldWriter& FieldWriter::point(const QPoint& p) { return numbers({p.x(), p.y()}); }
// The numbers are parted by spaces and count as one field, so {1, 2, 3} gives "1 2 3". An empty
// list still writes an empty field and keeps later ones in place.
FieldWriter& FieldWriter::numbers(std::initializer_list<int> values)
{
    beginField();
    bool firstNumber = true;
    for (const int v : values) {
        if (!firstNumber)
            put(u' ');
        putInteger(v);
        firstNumber = false;
    }
    endField();
    return *this;
}

QString FieldWriter::result() const
{
    // The string is a copy of the buffer, so the writer can take more fields afterwards.
    return QString(reinterpret_cast<const QChar*>(out.constData()), out.size());
}

} // namespace TakeoffTextFields
