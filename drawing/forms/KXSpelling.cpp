/*
 * Checks text against a Hunspell dictionary and underlines the failures in a text document. The
 * highlighter passes each block to misspelt, which cuts it into words and asks spell about each
 * one.
 */
#include "drawing/forms/KXSpelling.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextCharFormat>

#include <hunspell/hunspell.hxx>

KXSpelling::KXSpelling(const QString& dictionaryBase)
{
    const QString aff = dictionaryBase + QStringLiteral(".aff"), dic = dictionaryBase + QStringLiteral(".dic");
    // Without both files m_hunspell stays null: spell then accepts every word, suggest returns an
    // empty list and nothing is underlined.
    if (QFile::exists(aff) && QFile::exists(dic))
        m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
}

// Defined here because unique_ptr needs the complete Hunspell type to delete it, and the header
// only declares it.
KXSpelling::~KXSpelling() = default;

bool KXSpelling::spell(const QString& word) const
{
    return !m_hunspell || m_hunspell->spell(word.toStdString());
}

QList<QPair<int, int>> KXSpelling::misspelt(const QString& text) const
{
    QList<QPair<int, int>> out;
    // words of letters and inner apostrophes; references "$(...)" are skipped
    static const QRegularExpression words(QStringLiteral("\\$\\([^)]*\\)|[A-Za-z]+(?:'[A-Za-z]+)*"));
    for (auto it = words.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The pattern tries the reference first, so its inner name is not taken as a word. In
        // "$(Job) isnt" the first match is skipped and "isnt", if rejected, is reported as start
        // 7, length 4.
        if (m.captured().startsWith(QLatin1Char('$')))
            continue;
        if (!spell(m.captured()))
            out.append({int(m.capturedStart()), int(m.capturedLength())});
    }
    return out;
}

QStringList KXSpelling::suggest(const QString& word) const
{
    QStringList out;
    if (m_hunspell)
        for (const std::string& s : m_hunspell->suggest(word.toStdString()))
            out << QString::fromStdString(s);
    return out;
}

// Only a reference to the spelling is held, so it must outlive the highlighter.
KXSpellHighlighter::KXSpellHighlighter(QTextDocument* document, const KXSpelling& spelling)
    : QSyntaxHighlighter(document), m_spelling(spelling)
{
}

void KXSpellHighlighter::highlightBlock(const QString& text)
{
    QTextCharFormat wrong;
    wrong.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    wrong.setUnderlineColor(Qt::red);
    for (const auto& [start, length] : m_spelling.misspelt(text))
        setFormat(start, length, wrong);
}
