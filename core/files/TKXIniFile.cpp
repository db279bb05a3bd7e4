#include "core/files/TKXIniFile.h"

#include "core/files/IniBackgroundWriter.h"
#include "core/files/IniFileCache.h"
#include "core/files/SuitePaths.h"
#include "core/text/IntegerText.h"
#include "core/text/KelvraCommonFormatFunctions.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

using KelvraCommonFormatFunctions::ExtractCommaWord;
using KelvraCommonFormatFunctions::ExtractWords;
using KelvraCommonFormatFunctions::Int_to_Str;
using KelvraCommonFormatFunctions::Str_to_Int;
using KelvraCommonFormatFunctions::WordCnt;

namespace {

// The file as the cache holds it; null, with the reason in `lastError`,
// when it cannot be read.
std::shared_ptr<const IniDocument> readFile(const QString& fileName, QString& lastError)
{
    std::shared_ptr<const IniDocument> doc;
    QString error;
    if (!IniFileCache::read(fileName, doc, &error)) {
        lastError = error;
        return nullptr;
    }
    return doc;
}

// Blank as the original's name check had it: every character a control
// character or a space.
bool isBlankName(const QString& name)
{
    for (const QChar c : name) {
        if (c.unicode() > 0x20)
            return false;
    }
    return true;
}

// Decimal, "$hex" or "0xhex" with an optional sign; hexadecimal may fill
// all 32 bits (FFFFFFFF is -1).
std::optional<int> parseInteger(const QString& text)
{
    QString t = profileTrimmed(text);
    bool negative = false;
    if (!t.isEmpty() && (t[0] == u'-' || t[0] == u'+')) {
        negative = t[0] == u'-';
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(u'$')) {
        base = 16;
        t.remove(0, 1);
    } else if (t.size() > 2 && t[0] == u'0' && (t[1] == u'x' || t[1] == u'X')) {
        base = 16;
        t.remove(0, 2);
    }
    if (t.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (base == 16 && u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (base == 16 && u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > 0xFFFFFFFFLL)
            return std::nullopt;
    }
    if (base == 16 && value > std::numeric_limits<int>::max())
        value -= 0x100000000LL;
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

// Sign, digits with at most one ".", an optional exponent; at least one
// digit before the exponent. Finite results only.
std::optional<double> parseFloat(const QString& text)
{
    const QString t = profileTrimmed(text);
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    int digits = 0;
    while (i < n && t[i] >= u'0' && t[i] <= u'9') {
        ++i;
        ++digits;
    }
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && t[i] >= u'0' && t[i] <= u'9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        int expDigits = 0;
        while (i < n && t[i] >= u'0' && t[i] <= u'9') {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    QString plain = t;
    if (plain.startsWith(u'+'))
        plain.remove(0, 1);
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Left Top Right Bottom to a rectangle keeping the four numbers: QRect's
// right() is one less than the stored Right.
QRect rectFromEdges(int left, int top, int right, int bottom)
{
    auto clampInt = [](qint64 v) { return int(std::clamp<qint64>(v, INT_MIN, INT_MAX)); };
    return QRect(QPoint(left, top), QPoint(clampInt(qint64(right) - 1), clampInt(qint64(bottom) - 1)));
}

int rightEdge(int lastInside)
{
    return lastInside == INT_MAX ? INT_MAX : lastInside + 1;
}

} // namespace

namespace {

// An absolute name is resolved from the root: the program folder is not
// needed for it.
QString resolvedIniPath(const QString& fileName)
{
    const bool absolute = fileName.startsWith(u'/') || fileName.startsWith(u'\\');
    const QString path = SuitePaths::resolve(absolute ? QString() : SuitePaths::programFolder(), fileName);
    return QDir::cleanPath(absolute ? path : QFileInfo(path).absoluteFilePath());
}

} // namespace

TKXIniFile::TKXIniFile(const QString& fileName)
    : m_fileName(resolvedIniPath(fileName))
{
}

TKXIniFile::TKXIniFile(const QString& absolutePath, std::shared_ptr<const IniDocument> document)
    : m_fileName(absolutePath)
    , m_held(std::move(document))
{
}

TKXIniFile::~TKXIniFile()
{
    if (m_pending || m_background)
        endUpdate();
    waitForUpdate();
}

void TKXIniFile::settle() const
{
    if (!m_background)
        return;
    m_pending = m_background->takeDocument();
    m_background.reset();
}

void TKXIniFile::clearCache()
{
    IniFileCache::clear();
}

std::shared_ptr<const IniDocument> TKXIniFile::document() const
{
    settle();
    if (m_pending)
        return std::shared_ptr<const IniDocument>(std::shared_ptr<const IniDocument>(), &*m_pending);
    if (m_held)
        return m_held;
    return IniFileCache::document(m_fileName);
}

bool TKXIniFile::edit(const std::function<bool(IniDocument&)>& change)
{
    settle();
    m_held.reset();
    if (m_pending) {
        change(*m_pending);
        return true;
    }
    QString error;
    if (!IniFileCache::update(m_fileName, change, &error)) {
        m_lastError = error;
        return false;
    }
    return true;
}

bool TKXIniFile::beginUpdate()
{
    settle();
    if (m_pending)
        return true;
    m_held.reset();
    const std::shared_ptr<const IniDocument> doc = readFile(m_fileName, m_lastError);
    if (!doc)
        return false;
    m_pending = *doc;
    return true;
}

void TKXIniFile::beginFreshUpdate()
{
    m_background.reset();
    m_held.reset();
    m_pending = IniDocument();
    m_fresh = true;
}

void TKXIniFile::cancelUpdate()
{
    if (m_background) {
        m_background->cancel();
        m_background.reset();
    }
    m_pending.reset();
    m_fresh = false;
}

void TKXIniFile::beginFreshUpdateInBackground()
{
    waitForUpdate();
    m_held.reset();
    m_pending.reset();
    m_fresh = true; // what settle() takes back is a fresh batch
    m_background = std::make_unique<IniBackgroundWriter>(m_fileName);
}

bool TKXIniFile::beginUpdateInBackground()
{
    settle();
    if (m_pending)
        return true; // a batch already open goes on in place
    waitForUpdate();
    m_held.reset();
    const std::shared_ptr<const IniDocument> doc = readFile(m_fileName, m_lastError);
    if (!doc)
        return false;
    m_fresh = false;
    m_background = std::make_unique<IniBackgroundWriter>(m_fileName, *doc);
    return true;
}

void TKXIniFile::endUpdateInBackground()
{
    if (!m_background) {
        endUpdate();
        return;
    }
    m_background->saveInBackground();
    m_saving = std::move(m_background);
    m_fresh = false;
}

bool TKXIniFile::waitForUpdate()
{
    if (!m_saving)
        return true;
    QString error;
    const bool saved = m_saving->wait(&error);
    m_saving.reset();
    if (!saved)
        m_lastError = error;
    return saved;
}

bool TKXIniFile::endUpdate()
{
    if (m_background) {
        endUpdateInBackground();
        return waitForUpdate();
    }
    if (!m_pending)
        return true;
    IniDocument pending = std::move(*m_pending);
    m_pending.reset();
    if (m_fresh) {
        m_fresh = false;
        QString error;
        if (!IniFileCache::replace(m_fileName, std::move(pending), &error)) {
            m_lastError = error;
            return false;
        }
        return true;
    }
    return edit([&pending](IniDocument& doc) {
        doc = std::move(pending);
        return true;
    });
}

bool TKXIniFile::readValue(const QString& Section, const QString& Ident, QString* value) const
{
    if (isBlankName(Section) || isBlankName(Ident))
        return false;
    return document()->readValue(Section, Ident, value);
}

QString TKXIniFile::ReadString(const QString& Section, const QString& Ident, const QString& Default) const
{
    if (isBlankName(Section) || isBlankName(Ident))
        return Default;
    QString value;
    if (readValue(Section, Ident, &value))
        return value;
    // the private-profile read hands back its default without trailing
    // blanks (but never shorter than one character)
    qsizetype end = Default.size();
    while (end > 1 && Default[end - 1] == u' ')
        --end;
    return Default.left(end);
}

bool TKXIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value)
{
    if (isBlankName(Section) || isBlankName(Ident)) {
        m_lastError = QStringLiteral("A value cannot be written to \"%1\" without a section and key name.").arg(m_fileName);
        return false;
    }
    // a batch writes straight into its document: a job save writes tens
    // of thousands of keys
    if (m_pending) {
        m_pending->writeValue(Section, Ident, Value);
        return true;
    }
    if (m_background) {
        m_background->writeValue(Section, Ident, Value);
        return true;
    }
    return edit([&](IniDocument& doc) {
        doc.writeValue(Section, Ident, Value);
        return true;
    });
}

int TKXIniFile::ReadInteger(const QString& Section, const QString& Ident, int Default) const
{
    QString value;
    if (!readValue(Section, Ident, &value))
        return Default;
    return parseInteger(value).value_or(Default);
}

bool TKXIniFile::WriteInteger(const QString& Section, const QString& Ident, int Value)
{
    if (m_background && !isBlankName(Section) && !isBlankName(Ident)) {
        // the digits go to the batch as they are: no string of their own
        m_background->writeValue(Section, Ident, IntegerText(Value).view());
        return true;
    }
    return WriteString(Section, Ident, QString::number(Value));
}

bool TKXIniFile::ReadBool(const QString& Section, const QString& Ident, bool Default) const
{
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

bool TKXIniFile::WriteBool(const QString& Section, const QString& Ident, bool Value)
{
    return WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

double TKXIniFile::ReadFloat(const QString& Section, const QString& Ident, double Default) const
{
    QString value;
    if (!readValue(Section, Ident, &value))
        return Default;
    return parseFloat(value).value_or(Default);
}

bool TKXIniFile::WriteFloat(const QString& Section, const QString& Ident, double Value)
{
    return WriteString(Section, Ident, realText(Value));
}

double TKXIniFile::ReadReal(const QString& Section, const QString& Ident, double Default) const
{
    return ReadFloat(Section, Ident, Default);
}

bool TKXIniFile::WriteReal(const QString& Section, const QString& Ident, double Value)
{
    return WriteFloat(Section, Ident, Value);
}

QString TKXIniFile::realText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");

    // 15 significant digits, locale-free: "d.dddddddddddddde+XX"
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string_view text(buf, res.ptr - buf);
    const bool negative = text.front() == '-';
    const std::size_t ePos = text.find('e');
    std::string digits;
    for (char c : text.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0))) {
        if (c != '.')
            digits += c;
    }
    int exponent = 0;
    std::from_chars(text.data() + ePos + (text[ePos + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // scientific from 10^15 up and below 0.0001, as the general format of
    // the original writes it (FloatToStr(0.00001) is "1E-5")
    std::string out = negative ? "-" : "";
    if (exponent >= 15 || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1)
            out += '.' + digits.substr(1);
        out += 'E' + std::to_string(exponent);
    } else if (exponent >= 0) {
        const std::size_t whole = std::size_t(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits + std::string(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole) + '.' + digits.substr(whole);
        }
    } else {
        out += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QPoint TKXIniFile::ReadPoint(const QString& Section, const QString& Ident, const QString& DefaultText) const
{
    QString value;
    if (!readValue(Section, Ident, &value) || value.isEmpty())
        value = DefaultText;
    return QPoint(Str_to_Int(ExtractWords(1, 1, value)), Str_to_Int(ExtractWords(2, 1, value)));
}

bool TKXIniFile::WritePoint(const QString& Section, const QString& Ident, const QPoint& Value)
{
    return WriteString(Section, Ident, Int_to_Str(Value.x()) + u' ' + Int_to_Str(Value.y()));
}

QRect TKXIniFile::ReadRect(const QString& Section, const QString& Ident, const QRect& Default) const
{
    QString value;
    if (!readValue(Section, Ident, &value) || value.isEmpty())
        return Default;
    return rectFromEdges(Str_to_Int(ExtractWords(1, 1, value)), Str_to_Int(ExtractWords(2, 1, value)),
                         Str_to_Int(ExtractWords(3, 1, value)), Str_to_Int(ExtractWords(4, 1, value)));
}

bool TKXIniFile::WriteRect(const QString& Section, const QString& Ident, const QRect& Value)
{
    return WriteString(Section, Ident,
                       Int_to_Str(Value.left()) + u' ' + Int_to_Str(Value.top()) + u' '
                           + Int_to_Str(rightEdge(Value.right())) + u' ' + Int_to_Str(rightEdge(Value.bottom())));
}

void TKXIniFile::ReadFont(const QString& Section, const QString& Ident, KXFont& Font) const
{
    QString value;
    if (!readValue(Section, Ident, &value) || value.isEmpty())
        return;
    Font.name = ExtractCommaWord(value, 1);
    Font.setSize(Str_to_Int(ExtractCommaWord(value, 2)));
    // set last, the height governs the size
    Font.setHeight(Str_to_Int(ExtractCommaWord(value, 3)));
    Font.color = Str_to_Int(ExtractCommaWord(value, 4));
    Font.style = 0;
    const QString styles = ExtractCommaWord(value, 5);
    const int words = WordCnt(styles);
    for (int i = 1; i <= words; ++i) {
        const int member = Str_to_Int(ExtractWords(i, 1, styles));
        if (member >= fsBold && member <= fsStrikeOut)
            Font.setStyle(static_cast<TFontStyle>(member), true);
    }
}

namespace {

// The decimal digits of `value` added to `text` without a string of their own.
void appendNumber(QString& text, int value)
{
    text += IntegerText(value).view();
}

} // namespace

bool TKXIniFile::WriteFont(const QString& Section, const QString& Ident, const KXFont& Font)
{
    // built in one string: a job writes a font for every leader text
    QString text;
    text.reserve(Font.name.size() + 48);
    text += Font.name;
    text += u',';
    appendNumber(text, Font.size());
    text += u',';
    appendNumber(text, Font.height);
    text += u',';
    appendNumber(text, Font.color);
    text += u',';
    if (Font.hasStyle(fsBold))
        text += u'0';
    if (Font.hasStyle(fsItalic))
        text += QLatin1String(" 1");
    if (Font.hasStyle(fsUnderline))
        text += QLatin1String(" 2");
    if (Font.hasStyle(fsStrikeOut))
        text += QLatin1String(" 3");
    return WriteString(Section, Ident, text);
}

void TKXIniFile::ReadPen(const QString& Section, const QString& Ident, KXPen& Pen) const
{
    QString value;
    if (!readValue(Section, Ident, &value) || value.isEmpty())
        return;
    Pen.width = Str_to_Int(ExtractCommaWord(value, 1));
    Pen.color = Str_to_Int(ExtractCommaWord(value, 2));
    const int style = Str_to_Int(ExtractCommaWord(value, 3));
    // an ordinal that names no pen style keeps the pen's own
    if (style >= psSolid && style <= psAlternate)
        Pen.style = static_cast<TPenStyle>(style);
}

bool TKXIniFile::WritePen(const QString& Section, const QString& Ident, const KXPen& Pen)
{
    return WriteString(Section, Ident,
                       Int_to_Str(Pen.width) + u',' + Int_to_Str(Pen.color) + u',' + Int_to_Str(Pen.style));
}

void TKXIniFile::ReadSection(const QString& Section, QStringList& Strings) const
{
    Strings.clear();
    if (isBlankName(Section))
        return;
    Strings = document()->keyNames(Section);
}

void TKXIniFile::ReadSections(QStringList& Strings) const
{
    Strings = document()->sectionNames();
}

void TKXIniFile::ReadSectionValues(const QString& Section, QStringList& Strings) const
{
    Strings.clear();
    if (isBlankName(Section))
        return;
    Strings = document()->sectionValues(Section);
}

bool TKXIniFile::SectionExists(const QString& Section) const
{
    QStringList keys;
    ReadSection(Section, keys);
    return !keys.isEmpty();
}

bool TKXIniFile::ValueExists(const QString& Section, const QString& Ident) const
{
    return readValue(Section, Ident, nullptr);
}

bool TKXIniFile::EraseSection(const QString& Section)
{
    if (m_background) {
        m_background->eraseSection(Section);
        return true;
    }
    return edit([&](IniDocument& doc) { return doc.eraseSection(Section); });
}

bool TKXIniFile::DeleteKey(const QString& Section, const QString& Ident)
{
    if (m_background) {
        m_background->deleteKey(Section, Ident);
        return true;
    }
    return edit([&](IniDocument& doc) { return doc.deleteKey(Section, Ident); });
}
