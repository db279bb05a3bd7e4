#pragma once

#include <QString>
#include <QStringList>

// The short cut notes dialog without its window: the note library in the
// notes folder's "Shortcutnotes.dta", the note being edited and what OK
// hands back. Names are kept in upper case.
class ShortCutNoteRules {
public:
    ShortCutNoteRules(QString NotesFolder, QString CopyFolder, QString ThirdFolder);

    // All note names, in natural mark order.
    QStringList names() const;
    QString currentName() const { return m_current; }
    // Stores the memo under the current name, when both name and text hold
    // more than blanks; lines are joined without a separator. True when
    // something was written.
    bool saveCurrent(const QStringList& MemoLines);
    // Saves the current note (MemoLines), then makes Name (upper-cased)
    // current. Gives the stored text of the new note; Enabled tells whether
    // the memo may be edited (the name holds more than blanks).
    QString select(const QStringList& MemoLines, const QString& Name, bool& Enabled);
    void deleteCurrent();
    void clearCurrent() { m_current.clear(); }
    // What OK hands back: true only when the name and its stored note hold
    // more than blanks.
    bool result(const QString& Name) const;

private:
    QString m_notes;
    QString m_copy;
    QString m_third;
    QString m_current;
};
