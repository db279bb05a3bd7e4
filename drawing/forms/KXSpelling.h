#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QSyntaxHighlighter>

#include <memory>

class Hunspell;

// Spelling against Debian's American English dictionary (hunspell).
class KXSpelling {
public:
    static constexpr const char* DictionaryBase = "/usr/share/hunspell/en_US";

    explicit KXSpelling(const QString& dictionaryBase = QString::fromLatin1(DictionaryBase));
    ~KXSpelling();
    bool isValid() const { return m_hunspell != nullptr; }
    bool spell(const QString& word) const;
    // Start and length of every misspelt word of the text.
    QList<QPair<int, int>> misspelt(const QString& text) const;
    QStringList suggest(const QString& word) const;

private:
    std::unique_ptr<Hunspell> m_hunspell;
};

// Live spelling: misspelt words underlined in red as they are typed.
class KXSpellHighlighter : public QSyntaxHighlighter {
public:
    KXSpellHighlighter(QTextDocument* document, const KXSpelling& spelling);

protected:
    void highlightBlock(const QString& text) override;

private:
    const KXSpelling& m_spelling;
};
