#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One ini file (Windows private-profile form) held as its lines, so that an
// edit changes only the lines it must and every other byte of the file
// stays as it was: comments, blank lines, spacing, line ends, the order of
// sections and keys, and sections that appear twice.
//
// Reading follows the private-profile rules: a line "[name]" starts a
// section (the name runs to the last "]" and is trimmed); a line
// "key=value" is a key (key and value trimmed; one pair of matching single
// or double quotes around the whole value is dropped); a line starting
// with ";" is a comment; any other non-blank line is a name without a
// value, which reads as missing and is not listed among the keys (a write
// or delete of that name still takes its line, as the private-profile
// functions do). Section and key names compare case-insensitively after
// trimming, and the first section and the first key of a name win. Lines
// before the first section belong to no section and are never read.
//
// Encoding: a file starting with a UTF-8 or UTF-16 byte-order mark is read
// and written back in that encoding with its mark; any other file is 8-bit
// Windows-1252 (what the private-profile functions of the original system
// wrote), and so is a new file. A character Windows-1252 cannot hold is
// written as "?". Lines end in LF or CR LF; in a file without any LF they
// end in CR alone. Lines the class writes end in CR LF, or in CR in such a
// file.
class IniDocument {
public:
    enum class Encoding { WinAnsi, Utf8, Utf16LE, Utf16BE };

    IniDocument() = default;
    static IniDocument fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;
    Encoding encoding() const { return m_encoding; }

    // Section names in file order, each name once (its first spelling).
    QStringList sectionNames() const;
    bool hasSection(const QString& section) const { return findSection(section) >= 0; }
    // The key names of the first section of that name, in file order.
    QStringList keyNames(const QString& section) const;
    // "key=value" for every key of the section, each value as readValue()
    // gives it for that name (a key given twice shows the first one's twice).
    QStringList sectionValues(const QString& section) const;
    // False when the section or key is missing.
    bool readValue(const QString& section, const QString& key, QString* value) const;

    // Sets the first key of that name in the first section of that name;
    // a missing key is added after the section's last key, a missing
    // section at the end of the file. Line breaks in `value` become blanks,
    // as they would otherwise start new lines of the file.
    void writeValue(const QString& section, const QString& key, const QString& value);
    // Removes every section of that name with all its lines. False when
    // there was none.
    bool eraseSection(const QString& section);
    // Removes the first key of that name of the first section of that name.
    bool deleteKey(const QString& section, const QString& key);

private:
    struct Line {
        QString text;
        QByteArray raw;      // the bytes as read, without the line end; unused once changed
        QByteArray ending;   // "\r\n", "\n", or empty for a last line without one
        bool changed = false;
    };
    struct Key {
        QString folded;
        int line = -1;
        bool hasValue = false;   // the line holds "="
    };
    struct Section {
        QString name;
        QString folded;
        int header = -1;
        int end = -1;        // one past the section's last line
        QList<Key> keys;
        QHash<QString, int> firstKey;   // folded name -> first key of it (long sections only)
    };

    void reindex();
    static void addKey(Section& s, Key key);
    int findSection(const QString& section) const;
    int findKey(const Section& s, const QString& key, bool withValue = false) const;
    int findFoldedKey(const Section& s, const QString& name, bool withValue) const;
    QString keyName(int line) const;
    QString valueOf(int line) const;
    QByteArray encode(const QString& text) const;
    void insertLine(int at, const QString& text);

    Encoding m_encoding = Encoding::WinAnsi;
    bool m_crOnly = false;   // a file whose lines end in CR alone
    QByteArray m_bom;
    QByteArray m_tail;       // the odd last byte of a damaged UTF-16 file
    QList<Line> m_lines;
    QList<Section> m_sections;
    QHash<QString, int> m_sectionIndex;   // folded name -> first section of it
    // The section the last write went to, under the name it was given;
    // only writes use it, so a shared document is never changed by a read.
    QString m_writeSectionName;
    int m_writeSection = -1;

    friend class QTypeInfo<Line>;
    friend class QTypeInfo<Key>;
    friend class QTypeInfo<Section>;
};

// Lines, keys and sections move as their bytes when their lists grow.
Q_DECLARE_TYPEINFO(IniDocument::Line, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(IniDocument::Key, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(IniDocument::Section, Q_RELOCATABLE_TYPE);

// Blank test and trimming of the private-profile functions: white space
// and the end-of-file character 0x1A.
bool isProfileSpace(QChar c);
QString profileTrimmed(const QString& text);
// The form section and key names are compared in: trimmed, case-folded.
QString profileFolded(const QString& name);
