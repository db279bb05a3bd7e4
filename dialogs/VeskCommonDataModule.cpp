/*
 * Checks words against a dictionary and the user's learnt list, asks about those that fail, and
 * offers synonyms from a thesaurus. The constructor loads all three sources; spell then answers
 * both the asking checks and the live marking. A check runs from StartSequenceCheck through
 * CheckWinControl for its controls to StopSequenceCheck, which share the cancel flag and the
 * ignored words. Questions go through a replaceable decider and chooser, with a dialog and a menu
 * as defaults. Attached highlighters and click filters refer back to the module, so it must
 * outlive them.
 */
#include "dialogs/VeskCommonDataModule.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QTextCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextStream>
#include <QVBoxLayout>

#include <mythes.hxx>

namespace {

// The module that current() hands out; null selects the default one. It is not owned here.
TVeskCommonDataModuleUnit* installed = nullptr;

QString defaultUser()
{
    // Tries USER, then USERNAME; with neither set, the learnt words belong to "user_sp.adl".
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    return user.isEmpty() ? QStringLiteral("user") : user;
}

const QRegularExpression& wordPattern()
{
    // An apostrophe counts only between letters and a digit never does: "don't 90x45" gives
    // "don't" and "x". Being static, the pattern is built once for the checks and the highlighter.
    static const QRegularExpression words(QStringLiteral("[A-Za-z]+(?:'[A-Za-z]+)*"));
    return words;
}

// The check dialog: the word in question, suggestions to change it to.
class SpellCheckDialog final : public SpellCheckDecider {
public:
    SpellDecision decide(QWidget* Parent, const QString& Word, const QStringList& Suggestions,
                         QString& Replacement) override
    {
        QDialog dialog(Parent);
        dialog.setWindowTitle(QStringLiteral("Spelling"));
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("Not in dictionary: ") + Word, &dialog));
        // Proposes the first suggestion, or the word itself when there is none.
        auto* change = new QLineEdit(Suggestions.value(0, Word), &dialog);
        layout->addWidget(change);
        auto* list = new QListWidget(&dialog);
        list->addItems(Suggestions);
        layout->addWidget(list);
        QObject::connect(list, &QListWidget::currentTextChanged, change, &QLineEdit::setText);
        auto* buttons = new QDialogButtonBox(&dialog);
        SpellDecision decision = SpellDecision::Cancel;
        const auto add = [&](const QString& text, SpellDecision d) {
            // Buttons with the action role do not close the dialog, so each one stores its
            // decision and accepts. d is captured by value because it ends with this call, while
            // decision lives until exec has returned.
            QPushButton* b = buttons->addButton(text, QDialogButtonBox::ActionRole);
            QObject::connect(b, &QPushButton::clicked, &dialog, [&dialog, &decision, d] {
                decision = d;
                dialog.accept();
            });
        };
        add(QStringLiteral("Ignore"), SpellDecision::Ignore);
        add(QStringLiteral("Ignore All"), SpellDecision::IgnoreAll);
        add(QStringLiteral("Change"), SpellDecision::Change);
        add(QStringLiteral("Add"), SpellDecision::Learn);
        add(QStringLiteral("Cancel"), SpellDecision::Cancel);
        layout->addWidget(buttons);
        // Escape or closing the window rejects the dialog, which counts as Cancel.
        if (dialog.exec() != QDialog::Accepted)
            return SpellDecision::Cancel;
        // Filled whichever button was pressed; checkText uses it for Change only.
        Replacement = change->text();
        return decision;
    }
};

// Underlines the words that spell rejects. Qt calls highlightBlock again for a block whose text
// changes, and the document owns the highlighter as its parent.
class LiveSpelling final : public QSyntaxHighlighter {
public:
    LiveSpelling(QTextDocument* Document, const TVeskCommonDataModuleUnit& Module)
        : QSyntaxHighlighter(Document)
        , m_module(Module)
    {
    }

protected:
    void highlightBlock(const QString& Text) override
    {
        QTextCharFormat wrong;
        wrong.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        wrong.setUnderlineColor(Qt::red);
        for (auto it = wordPattern().globalMatch(Text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (!m_module.spell(m.captured()))
                setFormat(int(m.capturedStart()), int(m.capturedLength()), wrong);
        }
    }

private:
    const TVeskCommonDataModuleUnit& m_module;
};

// The synonyms in a menu at the pointer, one section per meaning.
class ThesaurusMenu final : public ThesaurusChooser {
public:
    bool choose(QWidget* Parent, const QString&, const QList<ThesaurusMeaning>& Meanings,
                QString& Replacement) override
    {
        QMenu menu(Parent);
        for (const ThesaurusMeaning& m : Meanings) {
            menu.addSection(m.definition);
            for (const QString& s : m.synonyms)
                menu.addAction(s);
        }
        // Null means the menu was closed without a choice.
        const QAction* picked = menu.exec(QCursor::pos());
        if (!picked)
            return false;
        Replacement = picked->text();
        return true;
    }
};

// Double clicks on a memo's words go to the thesaurus.
class ThesaurusClicks final : public QObject {
public:
    ThesaurusClicks(QPlainTextEdit* Memo, TVeskCommonDataModuleUnit& Module)
        : QObject(Memo)
        , m_memo(Memo)
        , m_module(Module)
    {
        // Mouse events of a QPlainTextEdit arrive at its viewport, not at the memo itself.
        Memo->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::MouseButtonDblClick || Watched != m_memo->viewport())
            return QObject::eventFilter(Watched, Event);
        const auto* click = static_cast<QMouseEvent*>(Event);
        // The click position is in viewport coordinates, as cursorForPosition expects. The cursor
        // is a separate one, so selecting the word with it does not change the memo's visible
        // selection.
        QTextCursor cursor = m_memo->cursorForPosition(click->position().toPoint());
        cursor.select(QTextCursor::WordUnderCursor);
        const QString word = cursor.selectedText();
        const QList<ThesaurusMeaning> found = m_module.meanings(word);
        // A word without meanings lets the event pass, so the double click selects the word as
        // usual.
        if (found.isEmpty())
            return QObject::eventFilter(Watched, Event);
        QString replacement;
        // The cursor still has the word selected, so the insertion replaces it.
        if (m_module.thesaurusChooser().choose(m_memo, word, found, replacement) && !replacement.isEmpty())
            cursor.insertText(replacement);
        // The event is consumed even when nothing was chosen, so the memo does not act on it as
        // well.
        return true;
    }

private:
    QPlainTextEdit* m_memo;
    TVeskCommonDataModuleUnit& m_module;
};

} // namespace

TVeskCommonDataModuleUnit::TVeskCommonDataModuleUnit(const QString& ProgramFolder, const QString& UserName)
{
    // the dictionaries beside the executable, wherever the program was started from
    const QString folder = ProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : ProgramFolder;
    m_dictionaryFolder = folder + QStringLiteral("/Dictionaries/");
    // the user name comes from the settings; a name that would lead out of
    // the program folder learns words for this session only
    const QString user = UserName.isEmpty() ? defaultUser() : UserName;
    QString refused;
    if (!SuitePaths::resolveInside(folder, user + QStringLiteral("_sp.adl"), &m_learntFile, &refused)) {
        // An empty path is the mark for learning in memory only: the reading below is skipped and
        // learn writes no file.
        m_learntFile.clear();
        newkelvrawerr::KELVRAShowMessage(refused);
    }
    m_spelling = std::make_unique<KXSpelling>(m_dictionaryFolder + QStringLiteral("en_US"));
    const QString idx = m_dictionaryFolder + QStringLiteral("th_en_US_v2.idx");
    const QString dat = m_dictionaryFolder + QStringLiteral("th_en_US_v2.dat");
    // Both files are needed; otherwise the pointer stays null and meanings returns an empty list.
    if (QFile::exists(idx) && QFile::exists(dat)) {
        m_thesaurus = std::make_unique<MyThes>(QFile::encodeName(idx).constData(), QFile::encodeName(dat).constData());
        // Words go in and texts come out as bytes in the thesaurus's own encoding. Anything not
        // reported as Latin-1 here is handled as UTF-8.
        const char* encoding = m_thesaurus->get_th_encoding();
        m_thesaurusLatin1 = encoding && QByteArray(encoding).toUpper().startsWith("ISO8859-1");
    }
    QFile learnt(m_learntFile);
    if (!m_learntFile.isEmpty() && learnt.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&learnt);
        while (!in.atEnd()) {
            const QString word = in.readLine().trimmed();
            // The set holds lower case words only; spell and learn lower their word before looking
            // it up.
            if (!word.isEmpty())
                m_learnt.insert(word.toLower());
        }
    }
}

TVeskCommonDataModuleUnit::~TVeskCommonDataModuleUnit()
{
    // Keeps current() from returning a destroyed module. The one installed before it is not put
    // back.
    if (installed == this)
        installed = nullptr;
}

TVeskCommonDataModuleUnit& TVeskCommonDataModuleUnit::current()
{
    // Looked at first, so the default module, with its file reading, is not built while another is
    // installed.
    if (installed)
        return *installed;
    static TVeskCommonDataModuleUnit module;
    return module;
}

TVeskCommonDataModuleUnit* TVeskCommonDataModuleUnit::install(TVeskCommonDataModuleUnit* Module)
{
    TVeskCommonDataModuleUnit* previous = installed;
    installed = Module;
    // Returned so that the caller can install it again later.
    return previous;
}

bool TVeskCommonDataModuleUnit::spell(const QString& Word) const
{
    // Learnt words match in any case, ignored ones only as written: after Ignore All on "Purlin",
    // "purlin" is still checked.
    if (m_learnt.contains(Word.toLower()) || m_ignoredAll.contains(Word))
        return true;
    // without a dictionary nothing is marked wrong
    return !isValid() || m_spelling->spell(Word);
}

QStringList TVeskCommonDataModuleUnit::suggest(const QString& Word) const
{
    return isValid() ? m_spelling->suggest(Word) : QStringList();
}

bool TVeskCommonDataModuleUnit::learn(const QString& Word)
{
    const QString word = Word.trimmed();
    // Nothing to store counts as success.
    if (word.isEmpty() || m_learnt.contains(word.toLower()))
        return true;
    // The word goes into a copy that replaces m_learnt only after the file is written, so a failed
    // save leaves the learnt words as they were.
    QSet<QString> words = m_learnt;
    words.insert(word.toLower());
    // QSet has no fixed order; sorting gives the file a stable one, one word per line.
    QStringList sorted(words.begin(), words.end());
    sorted.sort();
    QString error;
    if (m_learntFile.isEmpty()) {
        m_learnt = std::move(words);
        return true;
    }
    if (!AtomicSave::saveFile(m_learntFile, (sorted.join(u'\n') + u'\n').toUtf8(), &error)) {
        newkelvrawerr::KELVRAShowMessage(error);
        return false;
    }
    m_learnt = std::move(words);
    return true;
}

SpellCheckDecider& TVeskCommonDataModuleUnit::decider()
{
    // The dialog object holds no state between questions, so one serves all modules.
    static SpellCheckDialog dialog;
    return m_decider ? *m_decider : dialog;
}

void TVeskCommonDataModuleUnit::StartSequenceCheck()
{
    m_inSequence = true;
    // A cancel stays in force, even after the stop, until the next start clears it here.
    m_cancelled = false;
}

void TVeskCommonDataModuleUnit::StopSequenceCheck()
{
    // Tested before m_inSequence is reset, so a stop without a start reports nothing.
    if (m_inSequence && !m_cancelled && m_endMessage == EndMessage::UnlessCanceled)
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The spelling check is complete."));
    m_inSequence = false;
    // Ignore All lasts until the end of the sequence and covers all controls checked in it.
    m_ignoredAll.clear();
}

QString TVeskCommonDataModuleUnit::checkText(QWidget* Parent, QString Text, bool& Cancelled)
{
    Cancelled = false;
    qsizetype from = 0;
    while (true) {
        const QRegularExpressionMatch m = wordPattern().match(Text, from);
        if (!m.hasMatch())
            break;
        const QString word = m.captured();
        // Moves past the word before it is judged, so an ignored or learnt word is not met a
        // second time.
        from = m.capturedEnd();
        if (spell(word))
            continue;
        QString replacement;
        switch (decider().decide(Parent, word, suggest(word), replacement)) {
        case SpellDecision::Ignore:
            break;
        case SpellDecision::IgnoreAll:
            m_ignoredAll.insert(word);
            break;
        case SpellDecision::Learn:
            learn(word);
            break;
        case SpellDecision::Change:
            // Changing "recieve" to "get" in "a recieve b" resumes at 2 + 3 = 5, just behind the
            // new word. The replacement itself is not checked, and the old end offset no longer
            // fits the changed text.
            Text.replace(m.capturedStart(), m.capturedLength(), replacement);
            from = m.capturedStart() + replacement.size();
            break;
        case SpellDecision::Cancel:
            // Changes accepted before the cancel are already in Text and are kept.
            Cancelled = true;
            return Text;
        }
    }
    return Text;
}

bool TVeskCommonDataModuleUnit::CheckWinControl(QPlainTextEdit* Control)
{
    // After a cancel the remaining controls are passed over with false; a null control counts as
    // checked.
    if (!Control || m_cancelled)
        return !m_cancelled;
    bool cancelled = false;
    const QString checked = checkText(Control, Control->toPlainText(), cancelled);
    // setPlainText resets the undo history and the cursor, so an unchanged text is not written
    // back.
    if (checked != Control->toPlainText())
        Control->setPlainText(checked);
    m_cancelled = m_cancelled || cancelled;
    return !cancelled;
}

bool TVeskCommonDataModuleUnit::CheckWinControl(QLineEdit* Control)
{
    if (!Control || m_cancelled)
        return !m_cancelled;
    bool cancelled = false;
    const QString checked = checkText(Control, Control->text(), cancelled);
    // As for the memo, corrections made before a cancel are still written.
    if (checked != Control->text())
        Control->setText(checked);
    m_cancelled = m_cancelled || cancelled;
    return !cancelled;
}

bool TVeskCommonDataModuleUnit::CheckControl(QPlainTextEdit* Control)
{
    // Must be set until StopSequenceCheck has run, since that is where it is read.
    setEndMessage(EndMessage::UnlessCanceled);
    StartSequenceCheck();
    const bool done = CheckWinControl(Control);
    StopSequenceCheck();
    setEndMessage(EndMessage::Never);
    return done;
}

void TVeskCommonDataModuleUnit::attachLiveSpelling(QTextDocument* Document) const
{
    if (Document)
        new LiveSpelling(Document, *this);
}

QList<ThesaurusMeaning> TVeskCommonDataModuleUnit::meanings(const QString& Word) const
{
    QList<ThesaurusMeaning> out;
    const QString word = Word.trimmed().toLower();
    if (!m_thesaurus || word.isEmpty())
        return out;
    // The lookup compares bytes, so the key must be in the thesaurus's encoding.
    const QByteArray key = m_thesaurusLatin1 ? word.toLatin1() : word.toUtf8();
    const auto text = [this](const char* s) {
        return m_thesaurusLatin1 ? QString::fromLatin1(s) : QString::fromUtf8(s);
    };
    mentry* entries = nullptr;
    const int count = m_thesaurus->Lookup(key.constData(), int(key.size()), &entries);
    for (int i = 0; i < count; ++i) {
        ThesaurusMeaning m;
        m.definition = text(entries[i].defn);
        for (int k = 0; k < entries[i].count; ++k)
            m.synonyms.append(text(entries[i].psyns[k]));
        out.append(m);
    }
    // The texts have been copied into QStrings by now, so the library can free its entries.
    if (entries)
        m_thesaurus->CleanUpAfterLookup(&entries, count);
    return out;
}

ThesaurusChooser& TVeskCommonDataModuleUnit::thesaurusChooser()
{
    static ThesaurusMenu menu;
    return m_chooser ? *m_chooser : menu;
}

void TVeskCommonDataModuleUnit::attachThesaurus(QPlainTextEdit* Memo)
{
    // The memo owns the filter as its parent.
    if (Memo)
        new ThesaurusClicks(Memo, *this);
}
