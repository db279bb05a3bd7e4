#include "core/files/FreshIniText.h"

#include "core/text/WinAnsi.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// A step takes in a whole 16-bit unit, not a byte. Every way of hashing a name has to do the same,
// or equal names would get different hashes.
constexpr quint64 HashStart = 14695981039346656037ULL;   // 64-bit FNV-1a
constexpr quint64 HashStep = 1099511628211ULL;
// That is 128 KiB, at two bytes a character.
constexpr qsizetype BlockSize = 64 * 1024;   // characters

bool asciiSpace(char16_t u)
{
    // what isProfileSpace() takes below 0x80
    return u == u' ' || (u >= 0x09 && u <= 0x0D) || u == 0x1A;
}

char16_t lower(char16_t u)
{
    // Only A to Z change, so Q (0x51) gives q (0x71). The result counts as folded for ASCII names
    // alone; the callers leave other names to profileFolded().
    return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
}

QStringView view(const char16_t* text, qsizetype length)
{
    return QStringView(text, length);
}

// The name trimmed as profileTrimmed() trims it, when the name is plain
// ASCII (nearly every name is); nullopt otherwise.
std::optional<QStringView> asciiTrimmed(QStringView name)
{
    const char16_t* p = name.utf16();
    char16_t any = 0;
    // The OR of all units reaches 0x80 exactly when one of them does, so a single test after the
    // loop answers for the whole name.
    for (qsizetype i = 0; i < name.size(); ++i)
        any |= p[i];
    if (any >= 0x80)
        return std::nullopt;
    qsizetype begin = 0;
    qsizetype end = name.size();
    // For a blank, "Key" and a tab, the bounds move from 0 and 5 to 1 and 4. A name of blanks
    // alone ends with begin == end and gives an empty view, which is not the same as nullopt.
    while (begin < end && asciiSpace(p[begin]))
        ++begin;
    while (end > begin && asciiSpace(p[end - 1]))
        --end;
    return name.sliced(begin, end - begin);
}

// The hash of profileFolded(name), without making it for an ASCII name.
quint64 foldedHash(QStringView name)
{
    const char16_t* p = name.utf16();
    const qsizetype n = name.size();
    // The three ways below must agree for names that fold alike: "KEY" takes the single pass,
    // "Key" with a blank before it is trimmed first, and a name with a character outside ASCII
    // goes through profileFolded().
    if (n > 0 && !asciiSpace(p[0]) && !asciiSpace(p[n - 1])) {
        // nothing to trim, as a rule: one pass
        quint64 h = HashStart;
        char16_t any = 0;
        for (qsizetype i = 0; i < n; ++i) {
            any |= p[i];
            h = (h ^ lower(p[i])) * HashStep;
        }
        // The pass folded as if the name were ASCII, so its hash counts only if that was true.
        // Otherwise it is dropped and the name is hashed again from its profileFolded() form.
        if (any < 0x80)
            return h;
    } else if (const std::optional<QStringView> t = asciiTrimmed(name)) {
        quint64 h = HashStart;
        for (const QChar c : *t)
            h = (h ^ lower(c.unicode())) * HashStep;
        return h;
    }
    const QString f = profileFolded(name.toString());
    quint64 h = HashStart;
    for (const QChar c : f)
        h = (h ^ c.unicode()) * HashStep;
    return h;
}

// profileFolded(a) == profileFolded(b)
bool sameFolded(QStringView a, QStringView b)
{
    const std::optional<QStringView> x = asciiTrimmed(a);
    const std::optional<QStringView> y = asciiTrimmed(b);
    // One name outside ASCII is enough to compare both in full, as its folded form might still
    // equal that of an ASCII name.
    if (!x || !y)
        return profileFolded(a.toString()) == profileFolded(b.toString());
    if (x->size() != y->size())
        return false;
    for (qsizetype i = 0; i < x->size(); ++i) {
        if (lower((*x)[i].unicode()) != lower((*y)[i].unicode()))
            return false;
    }
    return true;
}

// A key the simple form writes as it stands: its own trimmed form, not
// blank, no comment or section start, no "=" or line break inside. Its
// line then reads back as that key.
bool simpleKey(QStringView key)
{
    // The test for an empty key has to come first, as front() and back() need a character.
    if (key.isEmpty() || isProfileSpace(key.front()) || isProfileSpace(key.back()) || key.front() == u';'
        || key.front() == u'[')
        return false;
    for (const QChar c : key) {
        if (c == u'=' || c == u'\r' || c == u'\n')
            return false;
    }
    return true;
}

// A section name whose header reads back as that section.
bool simpleSection(QStringView section)
{
    // An opening bracket may stand in the name; a closing one or a line break would end the header
    // early. A blank name passes here and is refused in sectionFor().
    for (const QChar c : section) {
        if (c == u']' || c == u'\r' || c == u'\n')
            return false;
    }
    return true;
}

// The key of an entry in the index: its section and its folded name.
quint64 keyHash(int section, QStringView key)
{
    // Adding 1 keeps section 0 from giving a product of zero. The multiplier is odd, so different
    // section numbers give different products modulo 2^64, and one key in two sections never gets
    // the same hash. Different keys still can, which writeValue() checks.
    return foldedHash(key) ^ (quint64(quint32(section) + 1) * 0x9E3779B97F4A7C15ULL);
}

// Copies `n` characters as their bytes, line breaks as blanks (IniDocument
// writes a value's line breaks so); true when every one was ASCII. Bytes
// of a text that is not ASCII are to be written again.
bool putBytes(const char16_t* p, qsizetype n, char* d)
{
    qsizetype i = 0;
    bool ascii = true;
#ifdef __SSE2__
    // The bits that are clear in every ASCII unit.
    const __m128i high = _mm_set1_epi16(short(0xFF80));
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i blank = _mm_set1_epi8(' ');
    __m128i any = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        any = _mm_or_si128(any, units);
        // Packing saturates: a unit from 0x100 to 0x7FFF becomes 0xFF, and one from 0x8000 up,
        // negative when read as signed, becomes 0. Neither can pass for a line break, and `any`
        // has kept the original bits for the test below.
        __m128i bytes = _mm_packus_epi16(units, units);
        const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf));
        bytes = _mm_or_si128(_mm_andnot_si128(breaks, bytes), _mm_and_si128(breaks, blank));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), bytes);
    }
    // Of 13 characters the loop above takes 8, this step 4 and the plain loop below the last one.
    if (i + 4 <= n) {
        // four more, as the upper half of a pack is never stored
        const __m128i units = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + i));
        any = _mm_or_si128(any, units);
        __m128i bytes = _mm_packus_epi16(units, units);
        const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf));
        bytes = _mm_or_si128(_mm_andnot_si128(breaks, bytes), _mm_and_si128(breaks, blank));
        const int four = _mm_cvtsi128_si32(bytes);
        std::memcpy(d + i, &four, 4);
        i += 4;
    }
    // A lane without high bits compares equal and sets two bits of the mask, so 0xFFFF means that
    // no unit reached 0x80.
    ascii = _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(any, high), _mm_setzero_si128())) == 0xFFFF;
#endif
    char16_t rest = 0;
    for (; i < n; ++i) {
        const char16_t u = p[i];
        rest |= u;
        // The cast cuts a wider unit to its low byte, a filler that toBytes() writes over once it
        // gets false.
        d[i] = u == u'\r' || u == u'\n' ? ' ' : char(u);
    }
    return ascii && rest < 0x80;
}

} // namespace

// ---------------------------------------------------------------- index

int& FreshIniText::Index::place(quint64 hash, bool& added)
{
    // The table is never more than half full: the 513th number takes it from 1024 slots to 2048. A
    // free slot is what ends an unsuccessful search here and in find(), so a full table would be
    // searched for ever.
    if (2 * (m_count + 1) > qsizetype(m_numbers.size()))
        grow();
    const std::size_t mask = m_numbers.size() - 1;
    for (std::size_t i = std::size_t(hash ^ (hash >> 29)) & mask;; i = (i + 1) & mask) {
        if (m_numbers[i] < 0) {
            // The slot is counted but still holds -1, which reads as empty. The caller must put
            // its number in through the reference before the next place(), which may grow the
            // table and leave the reference dangling.
            m_hashes[i] = hash;
            ++m_count;
            added = true;
            return m_numbers[i];
        }
        if (m_hashes[i] == hash) {
            added = false;
            return m_numbers[i];
        }
    }
}

int FreshIniText::Index::find(quint64 hash) const
{
    if (m_numbers.empty())
        return -1;
    const std::size_t mask = m_numbers.size() - 1;
    // Start and step must stay the same as in place() and grow(), or numbers already put would not
    // be found.
    for (std::size_t i = std::size_t(hash ^ (hash >> 29)) & mask;; i = (i + 1) & mask) {
        if (m_numbers[i] < 0)
            return -1;
        if (m_hashes[i] == hash)
            return m_numbers[i];
    }
}

void FreshIniText::Index::clear()
{
    // The old hashes may stay, as a slot's hash is looked at only when its number is not negative.
    std::fill(m_numbers.begin(), m_numbers.end(), -1);
    m_count = 0;
}

void FreshIniText::Index::grow()
{
    std::vector<quint64> hashes = std::move(m_hashes);
    std::vector<int> numbers = std::move(m_numbers);
    // Starting at 1024 and doubling keeps the size a power of two, which the mask relies on.
    const std::size_t size = std::max<std::size_t>(1024, numbers.size() * 2);
    m_hashes.assign(size, 0);
    m_numbers.assign(size, -1);
    const std::size_t mask = size - 1;
    // The start slot depends on the mask, so the numbers are placed anew, not copied across. No
    // two kept hashes are equal, so looking for a free slot is enough.
    for (std::size_t j = 0; j < numbers.size(); ++j) {
        if (numbers[j] < 0)
            continue;
        std::size_t i = std::size_t(hashes[j] ^ (hashes[j] >> 29)) & mask;
        while (m_numbers[i] >= 0)
            i = (i + 1) & mask;
        m_hashes[i] = hashes[j];
        m_numbers[i] = numbers[j];
    }
}

// ---------------------------------------------------------------- text

struct FreshIniText::Spare {
    // Guards the fields below, as texts may be made and destroyed on different threads.
    std::mutex mutex;
    std::vector<std::unique_ptr<char16_t[]>> blocks;
    std::vector<Section> sections;
    std::vector<Entry> entries;
    Index sectionIndex;
    Index keyIndex;
};

FreshIniText::Spare& FreshIniText::spare()
{
    static Spare s;
    return s;
}

FreshIniText::FreshIniText()
{
    Spare& s = spare();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // The room is taken, not shared: a second text made while this one lives finds nothing
        // here and allocates its own.
        m_spareBlocks = std::move(s.blocks);
        m_sections = std::move(s.sections);
        m_entries = std::move(s.entries);
        m_sectionIndex = std::move(s.sectionIndex);
        m_keyIndex = std::move(s.keyIndex);
        s.blocks.clear();
        s.sections.clear();
        s.entries.clear();
        // A moved-from Index has lost its vectors but keeps its old m_count, so a new one takes
        // its place.
        s.sectionIndex = Index();
        s.keyIndex = Index();
    }
    m_sections.clear();
    m_entries.clear();
    m_entries.reserve(4096);
    // The indexes taken over still hold the last text's numbers, which would point into vectors
    // that are now empty.
    m_sectionIndex.clear();
    m_keyIndex.clear();
}

FreshIniText::~FreshIniText()
{
    // whole blocks only, and not without bound
    constexpr std::size_t MostBlocks = 64;
    // 64 blocks come to 8 MiB. Blocks beyond that, and those in m_bigBlocks, are freed with the
    // text.
    for (auto& b : m_blocks) {
        if (m_spareBlocks.size() >= MostBlocks)
            break;
        m_spareBlocks.push_back(std::move(b));
    }
    Spare& s = spare();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.entries.capacity() >= m_entries.capacity() && s.blocks.size() >= m_spareBlocks.size())
        return; // another text's room is kept already
    s.blocks = std::move(m_spareBlocks);
    s.sections = std::move(m_sections);
    s.entries = std::move(m_entries);
    s.sectionIndex = std::move(m_sectionIndex);
    s.keyIndex = std::move(m_keyIndex);
}

// The characters handed out stay where they are until the text is emptied or destroyed, as
// sections and entries point at them. A piece is never split: with 10 characters left and 30 asked
// for, the 10 stay unused and another block begins.
char16_t* FreshIniText::room(qsizetype length)
{
    if (length > m_room) {
        if (length > BlockSize) {
            // a text longer than a block gets a block of its own; the
            // current block keeps its room
            m_bigBlocks.push_back(std::unique_ptr<char16_t[]>(new char16_t[std::size_t(length)]));
            return m_bigBlocks.back().get();
        }
        if (!m_spareBlocks.empty()) {
            m_blocks.push_back(std::move(m_spareBlocks.back()));
            m_spareBlocks.pop_back();
        } else {
            m_blocks.push_back(std::unique_ptr<char16_t[]>(new char16_t[std::size_t(BlockSize)]));
        }
        m_free = m_blocks.back().get();
        m_room = BlockSize;
    }
    char16_t* at = m_free;
    m_free += length;
    m_room -= length;
    return at;
}

const char16_t* FreshIniText::store(const char16_t* text, qsizetype length)
{
    char16_t* at = room(length);
    if (length > 0)
        std::memcpy(at, text, std::size_t(length) * sizeof(char16_t));
    return at;
}

const char16_t* FreshIniText::store(const char16_t* key, qsizetype keyLength, char16_t joint,
                                    const char16_t* value, qsizetype valueLength)
{
    char16_t* at = room(keyLength + 1 + valueLength);
    if (keyLength > 0)
        std::memcpy(at, key, std::size_t(keyLength) * sizeof(char16_t));
    at[keyLength] = joint;
    if (valueLength > 0)
        std::memcpy(at + keyLength + 1, value, std::size_t(valueLength) * sizeof(char16_t));
    return at;
}

int FreshIniText::sectionFor(QStringView section)
{
    // The name is compared exactly as given, which saves trimming and hashing in a run of writes
    // to one section. Another spelling takes the longer way to the same number.
    if (m_last >= 0 && section == m_lastName)
        return m_last;
    if (!simpleSection(section))
        return -1;
    QString trimmed;
    QStringView name;
    if (const std::optional<QStringView> t = asciiTrimmed(section)) {
        name = *t;
    } else {
        trimmed = profileTrimmed(section.toString());
        name = trimmed;
    }
    if (name.isEmpty())
        return -1;
    bool added = false;
    int& place = m_sectionIndex.place(foldedHash(name), added);
    if (!added) {
        const Section& sec = m_sections[std::size_t(place)];
        if (!sameFolded(view(sec.name, sec.length), name))
            return -1; // another name with the same hash
        if (!sec.live)
            added = true; // erased: the name starts a new section at the end
    }
    if (added) {
        // For an erased section this turns the index slot to the new number. The old Section keeps
        // its place in the vector, since the numbers of the others depend on it.
        place = int(m_sections.size());
        Section sec;
        sec.name = store(name.utf16(), name.size());
        sec.length = int(name.size());
        m_sections.push_back(sec);
    }
    m_last = place;
    m_lastName.truncate(0); // keeps its room: sections change at every record
    m_lastName.append(section);
    return m_last;
}

void FreshIniText::writeValue(QStringView section, QStringView key, QStringView value)
{
    if (!m_document) {
        // The key is tested first, so that a key the simple form refuses does not add a section
        // here.
        const int s = simpleKey(key) ? sectionFor(section) : -1;
        if (s >= 0) {
            const char16_t* k = key.utf16();
            const char16_t* v = value.utf16();
            bool added = false;
            int& place = m_keyIndex.place(keyHash(s, key), added);
            if (added) {
                // a new key: its line follows the section's last one
                place = int(m_entries.size());
                Entry e;
                e.text = store(k, key.size(), u'=', v, value.size());
                e.keyLength = int(key.size());
                e.valueLength = int(value.size());
                e.section = s;
                m_entries.push_back(e);
                Section& sec = m_sections[std::size_t(s)];
                if (sec.last >= 0)
                    m_entries[std::size_t(sec.last)].next = place;
                else
                    sec.first = place;
                sec.last = place;
                return;
            }
            // The entry keeps its place and its first spelling: Name=1 followed by NAME=2 leaves
            // Name=2 on the line where Name=1 stood. The old characters stay unused in their
            // block.
            Entry& e = m_entries[std::size_t(place)];
            if (e.section == s && sameFolded(view(e.text, e.keyLength), key)) {
                // written again: the first line of the name takes the value
                e.text = store(e.text, e.keyLength, u'=', v, value.size());
                e.valueLength = int(value.size());
                return;
            }
        }
        toDocument();
    }
    m_document->writeValue(section.toString(), key.toString(), value.toString());
}

bool FreshIniText::eraseSection(QStringView section)
{
    if (m_document)
        return m_document->eraseSection(section.toString());
    const QString name = profileTrimmed(section.toString());
    const int s = name.isEmpty() ? -1 : m_sectionIndex.find(foldedHash(name));
    // every section of the text is found under the hash of its name
    if (s < 0)
        return false;
    Section& sec = m_sections[std::size_t(s)];
    // An erased section is still found by its hash, so erasing it a second time has to be refused
    // here.
    if (!sec.live || !sameFolded(view(sec.name, sec.length), name))
        return false;
    // its entries stay in the key index, under its number, which no later
    // section takes
    sec.live = false;
    // Otherwise the next write under that name would take the shortcut in sectionFor() and land in
    // the erased section.
    m_last = -1;
    m_lastName.clear();
    return true;
}

bool FreshIniText::deleteKey(QStringView section, QStringView key)
{
    // The chains run forward only and the index gives up no number, so removing a single key is
    // left to the document, even when there is no such key.
    toDocument();
    return m_document->deleteKey(section.toString(), key.toString());
}

QByteArray FreshIniText::toBytes() const
{
    if (m_document)
        return m_document->toBytes();
    // A header takes its name and 4 bytes more, an entry its key and value and 3 more: section A
    // with x=10 gives 5 + 6 = 11. One byte per character is exact for ASCII; encodeLine() corrects
    // the size for other lines.
    qsizetype size = 0;
    for (const Section& sec : m_sections) {
        if (!sec.live)
            continue;
        size += sec.length + 4;
        for (int e = sec.first; e >= 0; e = m_entries[std::size_t(e)].next)
            size += m_entries[std::size_t(e)].keyLength + m_entries[std::size_t(e)].valueLength + 3;
    }
    QByteArray out(size, Qt::Uninitialized);
    char* dst = out.data();
    qsizetype used = 0;
    // a line that is not plain ASCII is encoded whole, as IniDocument does
    auto encodeLine = [&](qsizetype start, const QString& line) {
        const QByteArray bytes = WinAnsi::fromUnicode(line);
        const qsizetype was = used - start;
        // Nothing behind this line is written yet, so only the end of the buffer has to move. It
        // may be reallocated by that, hence the new dst.
        if (bytes.size() != was) {
            size += bytes.size() - was;
            out.resize(size);
            dst = out.data();
        }
        std::memcpy(dst + start, bytes.constData(), std::size_t(bytes.size()));
        used = start + bytes.size();
    };
    for (const Section& sec : m_sections) {
        if (!sec.live)
            continue;
        const qsizetype start = used;
        dst[used++] = '[';
        const bool ascii = putBytes(sec.name, sec.length, dst + used);
        used += sec.length;
        dst[used++] = ']';
        if (!ascii)
            encodeLine(start, u'[' + view(sec.name, sec.length).toString() + u']');
        dst[used++] = '\r';
        dst[used++] = '\n';
        for (int i = sec.first; i >= 0; i = m_entries[std::size_t(i)].next) {
            const Entry& e = m_entries[std::size_t(i)];
            const qsizetype lineStart = used;
            // the key, "=" and the value lie in one piece
            const qsizetype length = e.keyLength + 1 + e.valueLength;
            const bool ascii = putBytes(e.text, length, dst + used);
            used += length;
            if (!ascii) {
                // This line is built from the stored value, not from the bytes putBytes() made, so
                // the line breaks have to be replaced again. The key has none, as simpleKey()
                // refused such keys.
                QString value = view(e.text + e.keyLength + 1, e.valueLength).toString();
                value.replace(u'\r', u' ').replace(u'\n', u' ');
                encodeLine(lineStart, view(e.text, e.keyLength).toString() + u'=' + value);
            }
            dst[used++] = '\r';
            dst[used++] = '\n';
        }
    }
    Q_ASSERT(used == out.size());
    return out;
}

void FreshIniText::toDocument()
{
    if (m_document)
        return;
    // every write so far was a simple one: the same writes, section by
    // section, build the same lines and the same index
    IniDocument doc;
    // A key written twice has one entry and is replayed once, with its last value. The document is
    // built aside, so an exception on the way leaves the entries as they were.
    for (const Section& sec : m_sections) {
        if (!sec.live)
            continue;
        const QString name = view(sec.name, sec.length).toString();
        for (int i = sec.first; i >= 0; i = m_entries[std::size_t(i)].next) {
            const Entry& e = m_entries[std::size_t(i)];
            doc.writeValue(name, view(e.text, e.keyLength).toString(),
                           view(e.text + e.keyLength + 1, e.valueLength).toString());
        }
    }
    m_sections.clear();
    m_entries.clear();
    m_blocks.clear();
    m_bigBlocks.clear();
    // The block behind m_free is gone; with no room left, a later write begins another one.
    m_free = nullptr;
    m_room = 0;
    m_sectionIndex = Index();
    m_keyIndex = Index();
    m_last = -1;
    m_lastName.clear();
    m_document = std::move(doc);
}

IniDocument FreshIniText::takeDocument()
{
    toDocument();
    IniDocument doc = std::move(*m_document);
    // With neither entries nor a document left, later writes take the simple form again.
    m_document.reset();
    return doc;
}
