#include "core/files/IniDocument.h"

#include "core/text/WinAnsi.h"

#include <QSet>

#include <algorithm>

bool isProfileSpace(QChar c)
{
    return c.isSpace() || c.unicode() == 0x1A;
}

QString profileTrimmed(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isProfileSpace(text[begin]))
        ++begin;
    while (end > begin && isProfileSpace(text[end - 1]))
        --end;
    return begin == 0 && end == text.size() ? text : text.mid(begin, end - begin);
}

namespace {

// The form names are compared in: trimmed and case-folded (ASCII names,
// nearly all of them, without Unicode tables).
QString folded(const QString& name)
{
    QString out = profileTrimmed(name);
    bool upper = false;
    for (const QChar c : std::as_const(out)) {
        if (c.unicode() >= 0x80)
            return out.toCaseFolded();
        upper = upper || (c.unicode() >= u'A' && c.unicode() <= u'Z');
    }
    if (!upper)
        return out; // already in its folded form: no copy
    char16_t* p = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (p[i] >= u'A' && p[i] <= u'Z')
            p[i] = char16_t(p[i] + 32);
    }
    return out;
}

} // namespace

QString profileFolded(const QString& name)
{
    return folded(name);
}

namespace {

// folded() for key names: the same few names recur in every section of a
// file, so each thread keeps the folded form of the names it has met and
// gives out shared copies of it instead of folding each anew.
QString foldedKey(const QString& name)
{
    constexpr qsizetype LongestKept = 48;
    constexpr qsizetype MostKept = 2048;
    if (name.size() > LongestKept)
        return folded(name);
    thread_local QHash<QString, QString> known;
    const auto it = known.constFind(name);
    if (it != known.constEnd())
        return *it;
    QString f = folded(name);
    if (f.constData() == name.constData())
        return f; // nothing to fold: no copy was made
    if (known.size() >= MostKept)
        known.clear();
    known.insert(name, f);
    return f;
}

// 8-bit text that is plain ASCII needs no code page.
QString decodeWinAnsi(const char* data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return WinAnsi::toUnicode(QByteArray(data, size));
    }
    return QString::fromLatin1(data, size);
}

QString decodeUtf16(const char* data, qsizetype size, bool littleEndian)
{
    QString out(size / 2, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i + 1 < size; i += 2) {
        const auto lo = static_cast<unsigned char>(data[littleEndian ? i : i + 1]);
        const auto hi = static_cast<unsigned char>(data[littleEndian ? i + 1 : i]);
        *dst++ = QChar(char16_t(lo | (hi << 8)));
    }
    return out;
}

} // namespace

IniDocument IniDocument::fromBytes(const QByteArray& bytes)
{
    IniDocument doc;
    qsizetype pos = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        doc.m_encoding = Encoding::Utf8;
        pos = 3;
    } else if (bytes.startsWith("\xFF\xFE")) {
        doc.m_encoding = Encoding::Utf16LE;
        pos = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        doc.m_encoding = Encoding::Utf16BE;
        pos = 2;
    }
    doc.m_bom = bytes.left(pos);

    const bool wide = doc.m_encoding == Encoding::Utf16LE || doc.m_encoding == Encoding::Utf16BE;
    const char* data = bytes.constData();
    // A damaged UTF-16 file of odd length ends in half a character, which
    // no line can hold: it is kept apart and written back last, so that
    // lines added after it stay on whole characters and stay readable.
    const qsizetype size = wide ? bytes.size() - (bytes.size() - pos) % 2 : bytes.size();
    doc.m_tail = bytes.mid(size);
    const bool little = doc.m_encoding == Encoding::Utf16LE;
    const qsizetype unit = wide ? 2 : 1;

    // The code unit at byte i (one byte, or two in UTF-16).
    auto unitAt = [&](qsizetype i) -> char16_t {
        if (!wide)
            return static_cast<unsigned char>(data[i]);
        const auto a = static_cast<unsigned char>(data[i]);
        const auto b = static_cast<unsigned char>(data[i + 1]);
        return little ? char16_t(a | (b << 8)) : char16_t(b | (a << 8));
    };

    // a file without a single LF (as old Macintosh editors wrote it) has
    // its lines ended by CR alone, which the private-profile functions read
    bool anyLf = false;
    bool anyCr = false;
    for (qsizetype i = pos; i + unit <= size && !anyLf; i += unit) {
        anyLf = unitAt(i) == u'\n';
        anyCr = anyCr || unitAt(i) == u'\r';
    }
    const char16_t lineEnd = anyLf ? u'\n' : u'\r';
    doc.m_crOnly = !anyLf && anyCr;

    while (pos < size) {
        qsizetype end = pos;
        while (end + unit <= size && unitAt(end) != lineEnd)
            end += unit;
        if (end + unit > size)
            end = size; // no line end
        qsizetype textEnd = end;
        Line line;
        if (end < size) {
            const bool cr = anyLf && textEnd - unit >= pos && unitAt(textEnd - unit) == u'\r';
            if (cr)
                textEnd -= unit;
            line.ending = bytes.mid(textEnd, end + unit - textEnd);
        }
        line.raw = bytes.mid(pos, textEnd - pos);
        switch (doc.m_encoding) {
        case Encoding::WinAnsi: line.text = decodeWinAnsi(data + pos, textEnd - pos); break;
        case Encoding::Utf8: line.text = QString::fromUtf8(data + pos, textEnd - pos); break;
        case Encoding::Utf16LE:
        case Encoding::Utf16BE: line.text = decodeUtf16(data + pos, textEnd - pos, little); break;
        }
        doc.m_lines.append(std::move(line));
        pos = end < size ? end + unit : size;
    }
    doc.reindex();
    return doc;
}

QByteArray IniDocument::encode(const QString& text) const
{
    switch (m_encoding) {
    case Encoding::WinAnsi: return WinAnsi::fromUnicode(text);
    case Encoding::Utf8: return text.toUtf8();
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        QByteArray out;
        out.reserve(text.size() * 2);
        for (const QChar c : text) {
            const char lo = char(c.unicode() & 0xFF);
            const char hi = char(c.unicode() >> 8);
            out.append(m_encoding == Encoding::Utf16LE ? lo : hi);
            out.append(m_encoding == Encoding::Utf16LE ? hi : lo);
        }
        return out;
    }
    }
    return {};
}

QByteArray IniDocument::toBytes() const
{
    qsizetype size = m_bom.size() + m_tail.size();
    for (const Line& line : m_lines)
        size += (line.changed ? line.text.size() : line.raw.size()) + line.ending.size();
    // every line but a changed one that is not plain ASCII goes straight
    // into the room reserved for it
    QByteArray out(size, Qt::Uninitialized);
    char* dst = out.data();
    qsizetype used = 0;
    auto put = [&](const char* data, qsizetype n) {
        std::copy_n(data, n, dst + used);
        used += n;
    };
    put(m_bom.constData(), m_bom.size());
    for (const Line& line : m_lines) {
        if (!line.changed) {
            put(line.raw.constData(), line.raw.size());
        } else {
            const QChar* p = line.text.constData();
            const qsizetype n = line.text.size();
            qsizetype i = 0;
            if (m_encoding == Encoding::WinAnsi) {
                // plain ASCII text is its own Windows-1252 bytes
                while (i < n && p[i].unicode() < 0x80)
                    ++i;
            }
            if (m_encoding == Encoding::WinAnsi && i == n) {
                char* d = dst + used;
                for (qsizetype j = 0; j < n; ++j)
                    d[j] = char(p[j].unicode());
                used += n;
            } else {
                // its bytes may be more than its characters
                const QByteArray bytes = encode(line.text);
                size += bytes.size() - n;
                out.resize(size);
                dst = out.data();
                put(bytes.constData(), bytes.size());
            }
        }
        put(line.ending.constData(), line.ending.size());
    }
    put(m_tail.constData(), m_tail.size());
    Q_ASSERT(used == out.size());
    return out;
}

void IniDocument::reindex()
{
    m_sections.clear();
    m_sectionIndex.clear();
    m_writeSection = -1;
    m_writeSectionName.clear();
    Section* current = nullptr;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString& text = m_lines[i].text;
        qsizetype p = 0;
        while (p < text.size() && isProfileSpace(text[p]))
            ++p;
        if (p == text.size() || text[p] == u';')
            continue;
        if (text[p] == u'[') {
            const qsizetype close = text.lastIndexOf(u']');
            if (close > p) {
                if (current)
                    current->end = i;
                Section s;
                s.name = profileTrimmed(text.mid(p + 1, close - p - 1));
                s.folded = folded(s.name);
                s.header = i;
                if (!m_sectionIndex.contains(s.folded)) // the first one wins
                    m_sectionIndex.insert(s.folded, int(m_sections.size()));
                m_sections.append(std::move(s));
                current = &m_sections.last();
                continue;
            }
        }
        if (current)
            addKey(*current, {foldedKey(keyName(i)), i, text.indexOf(u'=', p) >= 0});
    }
    if (current)
        current->end = int(m_lines.size());
}

void IniDocument::addKey(Section& s, Key key)
{
    // a short section is searched key by key; a long one gets its names
    // hashed (the first key of a name wins)
    constexpr int HashFrom = 16;
    s.keys.append(std::move(key));
    const int n = int(s.keys.size());
    if (n == HashFrom) {
        for (int i = 0; i < n; ++i) {
            if (!s.firstKey.contains(s.keys[i].folded))
                s.firstKey.insert(s.keys[i].folded, i);
        }
    } else if (n > HashFrom) {
        // one look-up: a name met before keeps its first key
        const qsizetype before = s.firstKey.size();
        int& first = s.firstKey[s.keys.last().folded];
        if (s.firstKey.size() != before)
            first = n - 1;
    }
}

QString IniDocument::keyName(int line) const
{
    const QString& text = m_lines[line].text;
    const qsizetype eq = text.indexOf(u'=');
    return profileTrimmed(eq < 0 ? text : text.left(eq));
}

QString IniDocument::valueOf(int line) const
{
    const QString& text = m_lines[line].text;
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0)
        return QString();
    QString value = profileTrimmed(text.mid(eq + 1));
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

int IniDocument::findSection(const QString& section) const
{
    return m_sectionIndex.value(folded(section), -1);
}

int IniDocument::findKey(const Section& s, const QString& key, bool withValue) const
{
    return findFoldedKey(s, foldedKey(key), withValue);
}

int IniDocument::findFoldedKey(const Section& s, const QString& name, bool withValue) const
{
    // the first key of the name, then (for a read) the first of it that has a value
    int first = 0;
    if (!s.firstKey.isEmpty()) {
        first = s.firstKey.value(name, -1);
        if (first < 0)
            return -1;
    }
    for (int i = first; i < s.keys.size(); ++i) {
        if (s.keys[i].folded == name && (s.keys[i].hasValue || !withValue))
            return i;
    }
    return -1;
}

QStringList IniDocument::sectionNames() const
{
    QStringList names;
    QSet<QString> seen;
    for (const Section& s : m_sections) {
        if (!seen.contains(s.folded)) {
            seen.insert(s.folded);
            names.append(s.name);
        }
    }
    return names;
}

QStringList IniDocument::keyNames(const QString& section) const
{
    QStringList names;
    const int s = findSection(section);
    if (s >= 0) {
        for (const Key& k : m_sections[s].keys) {
            if (k.hasValue)
                names.append(keyName(k.line));
        }
    }
    return names;
}

QStringList IniDocument::sectionValues(const QString& section) const
{
    QStringList lines;
    const int s = findSection(section);
    if (s >= 0) {
        const Section& sec = m_sections[s];
        for (const Key& k : sec.keys) {
            if (!k.hasValue)
                continue;
            const QString name = keyName(k.line);
            lines.append(name + u'=' + valueOf(sec.keys[findKey(sec, name, true)].line));
        }
    }
    return lines;
}

bool IniDocument::readValue(const QString& section, const QString& key, QString* value) const
{
    const int s = findSection(section);
    if (s < 0)
        return false;
    const int k = findKey(m_sections[s], key, true);
    if (k < 0)
        return false;
    if (value)
        *value = valueOf(m_sections[s].keys[k].line);
    return true;
}

void IniDocument::insertLine(int at, const QString& text)
{
    // the line before must end, or the new one would join it; a file of CR
    // line ends keeps them, as one LF would turn all its lines into one
    // literals: copying them into every line touches no reference count
    static const QByteArray crLf = QByteArrayLiteral("\r\n"), cr = QByteArrayLiteral("\r");
    const bool wide = m_encoding == Encoding::Utf16LE || m_encoding == Encoding::Utf16BE;
    const QByteArray ending = wide ? encode(m_crOnly ? QStringLiteral("\r") : QStringLiteral("\r\n"))
                                   : (m_crOnly ? cr : crLf);
    if (at > 0 && m_lines[at - 1].ending.isEmpty())
        m_lines[at - 1].ending = ending;
    Line line;
    line.text = text;
    line.changed = true;
    line.ending = ending;
    if (at == m_lines.size())
        m_lines.append(std::move(line));
    else
        m_lines.insert(at, std::move(line));
}

namespace {

// "key=value" in one piece.
QString keyLine(const QString& key, const QString& value)
{
    const QString k = profileTrimmed(key);
    QString line(k.size() + 1 + value.size(), Qt::Uninitialized);
    QChar* out = line.data();
    out = std::copy_n(k.constData(), k.size(), out);
    *out++ = u'=';
    std::copy_n(value.constData(), value.size(), out);
    return line;
}

} // namespace

// A key whose line the index reads back as that key: not blank, no
// comment or section start, no "=" or line break inside.
static bool plainKey(const QString& key)
{
    const QStringView k = QStringView(key).trimmed();
    if (k.isEmpty() || k.front() == u';' || k.front() == u'[')
        return false;
    for (const QChar c : k) {
        if (c == u'=' || c == u'\r' || c == u'\n')
            return false;
    }
    return true;
}

void IniDocument::writeValue(const QString& section, const QString& key, const QString& value)
{
    QString clean = value;
    for (const QChar c : value) {
        if (c == u'\r' || c == u'\n') {
            clean.replace(u'\r', u' ').replace(u'\n', u' ');
            break;
        }
    }
    // the section's folded name, once: a new section needs it again below
    QString sectionFolded;
    int s = -1;
    if (m_writeSection >= 0 && section == m_writeSectionName) {
        s = m_writeSection;
    } else {
        sectionFolded = folded(section);
        s = m_sectionIndex.value(sectionFolded, -1);
        if (s >= 0) {
            m_writeSection = s;
            m_writeSectionName = section;
        }
    }
    if (s >= 0) {
        const Section& sec = m_sections[s];
        const QString name = foldedKey(key);
        const int k = findFoldedKey(sec, name, false);
        if (k >= 0) {
            const int at = sec.keys[k].line;
            Line& line = m_lines[at];
            line.text = keyLine(keyName(at), clean);
            line.changed = true;
            m_sections[s].keys[k].hasValue = true;
            return; // otherwise the index is unchanged: same line, same key
        }
        const int after = sec.keys.isEmpty() ? sec.header : sec.keys.last().line;
        const bool atEnd = after + 1 == int(m_lines.size()) && plainKey(key);
        insertLine(after + 1, keyLine(key, clean));
        if (atEnd) {
            // a key added at the end of the file moves no other line: the
            // index grows by it alone, so a batch of new keys stays linear
            // (the line's key is the trimmed key, so its folded name is `name`)
            addKey(m_sections[s], {name, after + 1, true});
            m_sections[s].end = int(m_lines.size());
            return;
        }
    } else {
        const int end = int(m_lines.size());
        const QString name = profileTrimmed(section);
        insertLine(end, u'[' + name + u']');
        insertLine(end + 1, keyLine(key, clean));
        if (plainKey(key) && !section.contains(u']') && !section.contains(u'\r') && !section.contains(u'\n')) {
            Section sec;
            sec.name = name;
            sec.folded = std::move(sectionFolded); // folded(name): folding trims first
            sec.header = end;
            sec.end = end + 2;
            addKey(sec, {foldedKey(key), end + 1, true});
            // the name was looked up above and not found: it is new
            m_sectionIndex.insert(sec.folded, int(m_sections.size()));
            m_sections.append(std::move(sec));
            return;
        }
    }
    reindex();
}

bool IniDocument::eraseSection(const QString& section)
{
    const QString name = folded(section);
    bool erased = false;
    for (int i = int(m_sections.size()) - 1; i >= 0; --i) {
        const Section& s = m_sections[i];
        if (s.folded != name)
            continue;
        m_lines.remove(s.header, s.end - s.header);
        erased = true;
    }
    if (erased)
        reindex();
    return erased;
}

bool IniDocument::deleteKey(const QString& section, const QString& key)
{
    const int s = findSection(section);
    if (s < 0)
        return false;
    const int k = findKey(m_sections[s], key);
    if (k < 0)
        return false;
    const int at = m_sections[s].keys[k].line;
    // a last line without an end passes its (missing) end to the line before
    if (m_lines[at].ending.isEmpty() && at > 0)
        m_lines[at - 1].ending.clear();
    m_lines.remove(at);
    reindex();
    return true;
}
