#pragma once

#include "core/files/IniDocument.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The text of a fresh ini file (one written whole, from nothing), built in
// the order of its writes. A job save writes tens of thousands of keys into
// an empty file, nearly all of them new keys of the section written last;
// kept as lines of an IniDocument, each would be looked up, folded and
// indexed as for an edit of a file read from disk. Here a write is one
// entry appended to its section, found again through a hash of its folded
// name only when the same key comes back.
//
// The result is exactly what an empty IniDocument given the same calls
// holds: the same bytes from toBytes(), the same document from
// takeDocument(). Writes the simple form does not cover (odd names that
// would not read back as written, a deleted key, or two names whose hashes
// meet) hand the text built so far to an IniDocument, which takes every
// later call.
class FreshIniText {
public:
    FreshIniText();
    ~FreshIniText();
    FreshIniText(const FreshIniText&) = delete;
    FreshIniText& operator=(const FreshIniText&) = delete;

    void writeValue(QStringView section, QStringView key, QStringView value);
    // Removes the section with its keys; false when there was none.
    bool eraseSection(QStringView section);
    bool deleteKey(QStringView section, QStringView key);

    // The file's bytes: Windows-1252, every line ended by CR LF.
    QByteArray toBytes() const;
    // The document the same calls would have built; the text is empty after.
    IniDocument takeDocument();

private:
    // Names and values are kept one after another in large blocks of
    // characters, so that a batch of many keys frees a few blocks, not a
    // string per key.
    struct Section {
        const char16_t* name = nullptr;   // trimmed, as its header shows it
        int length = 0;
        int first = -1;      // its first entry, the others chained by `next`
        int last = -1;
        bool live = true;    // false once erased
    };
    struct Entry {
        const char16_t* text = nullptr;   // the key, "=", then the value as given
        int keyLength = 0;
        int valueLength = 0;
        int section = -1;
        int next = -1;
    };
    // Hashes of folded names to numbers (of sections or entries), open
    // addressing; a number stays once put, as nothing is ever taken out.
    class Index {
    public:
        // The number kept for `hash`, or a new place for it (set to -1).
        int& place(quint64 hash, bool& added);
        int find(quint64 hash) const;
        // Empty, keeping its room.
        void clear();

    private:
        void grow();
        std::vector<quint64> m_hashes;
        std::vector<int> m_numbers;   // -1: empty
        qsizetype m_count = 0;
    };

    char16_t* room(qsizetype length);
    const char16_t* store(const char16_t* text, qsizetype length);
    // "key=value" in one piece
    const char16_t* store(const char16_t* key, qsizetype keyLength, char16_t joint, const char16_t* value,
                          qsizetype valueLength);
    // The section of that name (found or added), or -1 when the write
    // needs the document's rules.
    int sectionFor(QStringView section);
    void toDocument();

    // The room of the last text, kept for the next one: a job save builds
    // a text of some megabytes, and memory used again needs no new pages.
    struct Spare;
    static Spare& spare();

    std::vector<std::unique_ptr<char16_t[]>> m_blocks;
    std::vector<std::unique_ptr<char16_t[]>> m_bigBlocks;     // each for one long text
    std::vector<std::unique_ptr<char16_t[]>> m_spareBlocks;   // whole blocks not yet used
    char16_t* m_free = nullptr;   // room left in the last block
    qsizetype m_room = 0;
    std::vector<Section> m_sections;
    std::vector<Entry> m_entries;
    Index m_sectionIndex;   // folded name -> section (the live one, or the last erased)
    Index m_keyIndex;       // section and folded key -> entry
    // the section the last write went to, under the name it was given
    QString m_lastName;
    int m_last = -1;
    std::optional<IniDocument> m_document;   // once the document's rules are needed
};
