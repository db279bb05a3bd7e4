#pragma once

#include "drawing/forms/KXSpelling.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class MyThes;
class QLineEdit;
class QPlainTextEdit;
class QTextDocument;
class QWidget;

// What the user decides for one misspelt word in a check.
enum class SpellDecision { Ignore, IgnoreAll, Change, Learn, Cancel };

// Asks the user about one misspelt word; the default shows the check
// dialog, tests install scripted answers.
class SpellCheckDecider {
public:
    virtual ~SpellCheckDecider() = default;
    // Replacement is filled for Change.
    virtual SpellDecision decide(QWidget* Parent, const QString& Word, const QStringList& Suggestions,
                                 QString& Replacement) = 0;
};

// One meaning of a word in the thesaurus, with its synonyms.
struct ThesaurusMeaning {
    QString definition;
    QStringList synonyms;
};

// Offers the synonyms of a word; the default is a menu at the pointer,
// tests install scripted choices.
class ThesaurusChooser {
public:
    virtual ~ThesaurusChooser() = default;
    // True with the word to put in place.
    virtual bool choose(QWidget* Parent, const QString& Word, const QList<ThesaurusMeaning>& Meanings,
                        QString& Replacement) = 0;
};

// The program's spell checker, shared by every dialog: the dictionaries in
// "Dictionaries/" beside the executable, the words the user has learnt in
// "<user>_sp.adl" in the program folder, checks of text controls in
// sequences, and live marking of misspelt words.
class TVeskCommonDataModuleUnit {
public:
    enum class EndMessage { Never, UnlessCanceled };

    // The folder is the program folder (the executable's); the user name
    // picks the learnt-words file.
    explicit TVeskCommonDataModuleUnit(const QString& ProgramFolder = QString(), const QString& UserName = QString());
    ~TVeskCommonDataModuleUnit();

    // The program's module, made on first use.
    static TVeskCommonDataModuleUnit& current();
    // Installs the program's module (not owned; nullptr for the default).
    static TVeskCommonDataModuleUnit* install(TVeskCommonDataModuleUnit* Module);

    QString DictionaryFolder() const { return m_dictionaryFolder; }
    QString LearntWordsFile() const { return m_learntFile; }
    bool isValid() const { return m_spelling && m_spelling->isValid(); }
    bool spell(const QString& Word) const;
    QStringList suggest(const QString& Word) const;
    // Adds the word to the user's learnt words and their file; false when
    // the file could not be written (the user is told).
    bool learn(const QString& Word);

    // A checking sequence: any number of controls checked between start
    // and stop; a cancel ends the sequence.
    void StartSequenceCheck();
    // Checks the text of a control, word by word, asking about each
    // misspelt one; false when the user cancelled.
    bool CheckWinControl(QPlainTextEdit* Control);
    bool CheckWinControl(QLineEdit* Control);
    void StopSequenceCheck();
    // Checks one control as a whole sequence, with the end of the check
    // reported unless cancelled, and the setting put back to never after.
    bool CheckControl(QPlainTextEdit* Control);
    EndMessage endMessage() const { return m_endMessage; }
    void setEndMessage(EndMessage Setting) { m_endMessage = Setting; }
    bool sequenceCancelled() const { return m_cancelled; }

    // Marks misspelt words of the document as they are typed.
    void attachLiveSpelling(QTextDocument* Document) const;

    // The thesaurus ("Dictionaries/th_en_US_v2"): the meanings of a word,
    // none when it is not listed or there is no thesaurus.
    bool hasThesaurus() const { return m_thesaurus != nullptr; }
    QList<ThesaurusMeaning> meanings(const QString& Word) const;
    // A double click on a word of the memo offers its synonyms and puts
    // the one chosen in its place. Only for memos whose double click does
    // nothing else.
    void attachThesaurus(QPlainTextEdit* Memo);
    // Not owned; nullptr for the menu.
    void setThesaurusChooser(ThesaurusChooser* Chooser) { m_chooser = Chooser; }
    ThesaurusChooser& thesaurusChooser();

    // Not owned; nullptr for the check dialog.
    void setDecider(SpellCheckDecider* Decider) { m_decider = Decider; }

private:
    QString checkText(QWidget* Parent, QString Text, bool& Cancelled);
    SpellCheckDecider& decider();

    QString m_dictionaryFolder;
    QString m_learntFile;
    std::unique_ptr<KXSpelling> m_spelling;
    QSet<QString> m_learnt;
    QSet<QString> m_ignoredAll;
    EndMessage m_endMessage = EndMessage::Never;
    bool m_cancelled = false;
    bool m_inSequence = false;
    SpellCheckDecider* m_decider = nullptr;
    std::unique_ptr<MyThes> m_thesaurus;
    bool m_thesaurusLatin1 = false;
    ThesaurusChooser* m_chooser = nullptr;
};
