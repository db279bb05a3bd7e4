#pragma once

#include "core/files/IniDocument.h"
#include "core/files/KXFont.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The suite's ini settings and job files. A private-profile ini file of
// our own (IniDocument): section and key names are case-insensitive and
// trimmed, the first section and key of a name win, and a write changes
// only its own line, keeping comments, order and every other line.
//
// Every call goes to the file on disk; parsed files are shared through
// IniFileCache, so repeated reads of an unchanged file parse it once. Each
// write saves the whole file through AtomicSave, so a failed write (a full
// disk included) leaves the old file whole.
// Writes return false and keep a message in lastError() when the file
// cannot be saved (or cannot be read, as a file that was not read is never
// written over). Many writes in a row can be gathered with beginUpdate()
// and endUpdate() into one save.
//
// Reads never fail: a blank section or key name ("" or blanks only), a
// missing key or a value that is not a number gives the default. As the
// private-profile read does, ReadString gives the default of a missing key
// without its trailing blanks (a blank name gives it as it is).
//
// Typed values, one text each:
//   real    the general form with up to 15 significant digits and "." as
//           the decimal separator whatever the locale: 2.5, 1E20, 1.5E-7
//   point   "X Y"                        120 -35
//   rect    "Left Top Right Bottom"      0 0 800 600  (Right = left + width)
//   font    "name,size,height,colour,styles", styles the numbers of bold
//           (0), italic (1), underline (2), strike-out (3), each after a
//           blank except a leading bold: "Arial,8,-11,0,0 2"
//   pen     "width,colour,style ordinal" 1,0,0
//   Boolean "1" / "0"; any non-zero integer reads as true
class IniBackgroundWriter;

class TKXIniFile {
public:
    // `fileName` goes through SuitePaths::resolve (stored backslash separators,
    // names found case-insensitively; a relative name is in the program
    // folder); FileName() gives the absolute path found.
    explicit TKXIniFile(const QString& fileName);
    // A reader over `document`, already read from `absolutePath` (as
    // FileName() gives it): reads touch no disk, so a caller that reads one
    // file many times in one task finds and checks it once. A write goes to
    // the file as usual, and later reads through this object see the file.
    TKXIniFile(const QString& absolutePath, std::shared_ptr<const IniDocument> document);
    ~TKXIniFile();
    TKXIniFile(const TKXIniFile&) = delete;
    TKXIniFile& operator=(const TKXIniFile&) = delete;

    const QString& FileName() const { return m_fileName; }
    const QString& lastError() const { return m_lastError; }

    QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const;
    bool WriteString(const QString& Section, const QString& Ident, const QString& Value);
    // decimal, or hexadecimal after "$" or "0x"; the default when missing,
    // not an integer or outside the 32-bit range
    int ReadInteger(const QString& Section, const QString& Ident, int Default) const;
    bool WriteInteger(const QString& Section, const QString& Ident, int Value);
    bool ReadBool(const QString& Section, const QString& Ident, bool Default) const;
    bool WriteBool(const QString& Section, const QString& Ident, bool Value);
    // a finite number with "." as the decimal separator and an optional
    // exponent; otherwise the default
    double ReadFloat(const QString& Section, const QString& Ident, double Default) const;
    bool WriteFloat(const QString& Section, const QString& Ident, double Value);
    double ReadReal(const QString& Section, const QString& Ident, double Default) const;
    bool WriteReal(const QString& Section, const QString& Ident, double Value);

    // The value's first two words, or those of DefaultText when a name is
    // blank or the value empty; a missing word reads as 0.
    QPoint ReadPoint(const QString& Section, const QString& Ident, const QString& DefaultText) const;
    bool WritePoint(const QString& Section, const QString& Ident, const QPoint& Value);
    QRect ReadRect(const QString& Section, const QString& Ident, const QRect& Default) const;
    bool WriteRect(const QString& Section, const QString& Ident, const QRect& Value);
    // Leave the font or pen as it was when the value is empty.
    void ReadFont(const QString& Section, const QString& Ident, KXFont& Font) const;
    bool WriteFont(const QString& Section, const QString& Ident, const KXFont& Font);
    void ReadPen(const QString& Section, const QString& Ident, KXPen& Pen) const;
    bool WritePen(const QString& Section, const QString& Ident, const KXPen& Pen);

    // The key names of the section in file order; cleared for a blank name.
    void ReadSection(const QString& Section, QStringList& Strings) const;
    // Section names in file order, each once.
    void ReadSections(QStringList& Strings) const;
    // "key=value" for each key of the section.
    void ReadSectionValues(const QString& Section, QStringList& Strings) const;
    // True when the section holds at least one key.
    bool SectionExists(const QString& Section) const;
    bool ValueExists(const QString& Section, const QString& Ident) const;
    // Removes every section of that name with its keys and comments.
    bool EraseSection(const QString& Section);
    bool DeleteKey(const QString& Section, const QString& Ident);
    // Every write is saved at once; nothing is left to flush.
    void UpdateFile() {}

    // Gathers the writes that follow into one save at endUpdate(). Reads
    // through this object see them at once. False when the file exists
    // and cannot be read. A batch still open when the object is destroyed
    // is saved then.
    bool beginUpdate();
    // As beginUpdate(), over an empty file: endUpdate() then writes what
    // was written since as the whole new file, whatever the file held.
    void beginFreshUpdate();
    bool endUpdate();
    // Drops the writes gathered since beginUpdate(); the file stays as it was.
    void cancelUpdate();

    // As beginFreshUpdate(), with the writes applied on a thread of their
    // own while the caller goes on (a read through this object first waits
    // for them). endUpdate() waits for that thread; endUpdateInBackground()
    // lets it save the file and waitForUpdate() gives the outcome, so that
    // the caller can save other files meanwhile.
    void beginFreshUpdateInBackground();
    // As beginUpdate(), with the writes applied on a thread of their own
    // (as above); false when the file exists and cannot be read.
    bool beginUpdateInBackground();
    void endUpdateInBackground();
    // True when there was nothing to wait for or the save succeeded.
    bool waitForUpdate();

    // The text WriteReal writes for `value`.
    static QString realText(double value);
    // Forgets every parsed ini file of the process.
    static void clearCache();

private:
    std::shared_ptr<const IniDocument> document() const;
    // Takes back the document from a background batch, as a batch in place.
    void settle() const;
    bool edit(const std::function<bool(IniDocument&)>& change);
    bool readValue(const QString& Section, const QString& Ident, QString* value) const;

    QString m_fileName;
    mutable QString m_lastError;
    mutable std::optional<IniDocument> m_pending;
    mutable std::unique_ptr<IniBackgroundWriter> m_background;
    // a background batch that saves: waitForUpdate() gives its outcome
    std::unique_ptr<IniBackgroundWriter> m_saving;
    std::shared_ptr<const IniDocument> m_held;
    bool m_fresh = false;
};
