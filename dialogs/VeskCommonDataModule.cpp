#include "dialogs/VeskCommonDataModule.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"

#include <QCoreApplication>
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

namespace {

TVeskCommonDataModuleUnit* installed = nullptr;

QString defaultUser()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    return user.isEmpty() ? QStringLiteral("user") : user;
}

const QRegularExpression& wordPattern()
{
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
        auto* change = new QLineEdit(Suggestions.value(0, Word), &dialog);
        layout->addWidget(change);
        auto* list = new QListWidget(&dialog);
        list->addItems(Suggestions);
        layout->addWidget(list);
        QObject::connect(list, &QListWidget::currentTextChanged, change, &QLineEdit::setText);
        auto* buttons = new QDialogButtonBox(&dialog);
        SpellDecision decision = SpellDecision::Cancel;
        const auto add = [&](const QString& text, SpellDecision d) {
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
        if (dialog.exec() != QDialog::Accepted)
            return SpellDecision::Cancel;
        Replacement = change->text();
        return decision;
    }
};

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

} // namespace

TVeskCommonDataModuleUnit::TVeskCommonDataModuleUnit(const QString& ProgramFolder, const QString& UserName)
{
    // the dictionaries beside the executable, wherever the program was started from
    const QString folder = ProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : ProgramFolder;
    m_dictionaryFolder = folder + QStringLiteral("/Dictionaries/");
    m_learntFile = folder + u'/' + (UserName.isEmpty() ? defaultUser() : UserName) + QStringLiteral("_sp.adl");
    m_spelling = std::make_unique<KXSpelling>(m_dictionaryFolder + QStringLiteral("en_US"));
    QFile learnt(m_learntFile);
    if (learnt.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&learnt);
        while (!in.atEnd()) {
            const QString word = in.readLine().trimmed();
            if (!word.isEmpty())
                m_learnt.insert(word.toLower());
        }
    }
}

TVeskCommonDataModuleUnit::~TVeskCommonDataModuleUnit()
{
    if (installed == this)
        installed = nullptr;
}

TVeskCommonDataModuleUnit& TVeskCommonDataModuleUnit::current()
{
    if (installed)
        return *installed;
    static TVeskCommonDataModuleUnit module;
    return module;
}

TVeskCommonDataModuleUnit* TVeskCommonDataModuleUnit::install(TVeskCommonDataModuleUnit* Module)
{
    TVeskCommonDataModuleUnit* previous = installed;
    installed = Module;
    return previous;
}

bool TVeskCommonDataModuleUnit::spell(const QString& Word) const
{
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
    if (word.isEmpty() || m_learnt.contains(word.toLower()))
        return true;
    QSet<QString> words = m_learnt;
    words.insert(word.toLower());
    QStringList sorted(words.begin(), words.end());
    sorted.sort();
    QString error;
    if (!AtomicSave::saveFile(m_learntFile, (sorted.join(u'\n') + u'\n').toUtf8(), &error)) {
        newkelvrawerr::KELVRAShowMessage(error);
        return false;
    }
    m_learnt = std::move(words);
    return true;
}

SpellCheckDecider& TVeskCommonDataModuleUnit::decider()
{
    static SpellCheckDialog dialog;
    return m_decider ? *m_decider : dialog;
}

void TVeskCommonDataModuleUnit::StartSequenceCheck()
{
    m_inSequence = true;
    m_cancelled = false;
}

void TVeskCommonDataModuleUnit::StopSequenceCheck()
{
    if (m_inSequence && !m_cancelled && m_endMessage == EndMessage::UnlessCanceled)
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The spelling check is complete."));
    m_inSequence = false;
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
            Text.replace(m.capturedStart(), m.capturedLength(), replacement);
            from = m.capturedStart() + replacement.size();
            break;
        case SpellDecision::Cancel:
            Cancelled = true;
            return Text;
        }
    }
    return Text;
}

bool TVeskCommonDataModuleUnit::CheckWinControl(QPlainTextEdit* Control)
{
    if (!Control || m_cancelled)
        return !m_cancelled;
    bool cancelled = false;
    const QString checked = checkText(Control, Control->toPlainText(), cancelled);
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
    if (checked != Control->text())
        Control->setText(checked);
    m_cancelled = m_cancelled || cancelled;
    return !cancelled;
}

bool TVeskCommonDataModuleUnit::CheckControl(QPlainTextEdit* Control)
{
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
