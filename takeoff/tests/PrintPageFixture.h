#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <QFile>

// The words of a written PDF with their places, page by page, read back
// with pdftotext's bounding boxes; no pages when pdftotext is missing.
struct PdfWord {
    double x = 0.0;
    double y = 0.0;
    QString text;
};
using PdfPage = QList<PdfWord>;

inline QList<PdfPage> pdfWords(const QString& file)
{
    QList<PdfPage> pages;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return pages;
    QProcess p;
    p.start(tool, {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return pages;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    auto it = tag.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            pages.append(PdfPage());
            continue;
        }
        if (pages.isEmpty())
            pages.append(PdfPage());
        QString word = m.captured(3);
        word.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        pages.last().append({m.captured(1).toDouble(), m.captured(2).toDouble(), word});
    }
    return pages;
}

// The page's words joined by blanks, in the order written.
inline QString pageText(const PdfPage& page)
{
    QStringList words;
    for (const PdfWord& w : page)
        words.append(w.text);
    return words.join(u' ');
}

// The first of `markers` the page's text contains; "" when it holds none.
inline QString firstMarker(const PdfPage& page, const QStringList& markers)
{
    const QString text = pageText(page);
    for (const QString& m : markers)
        if (text.contains(m))
            return m;
    return QString();
}

// The first word of the page that is `text`; null when none is.
inline const PdfWord* findWord(const PdfPage& page, const QString& text)
{
    for (const PdfWord& w : page)
        if (w.text == text)
            return &w;
    return nullptr;
}

// Keeps a written PDF for a look when LUMORA_KEEP_DRAWINGS names a folder.
inline void keepPdf(const QString& file, const QString& name)
{
    if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS"))
        QFile::copy(file, qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + u'/' + name);
}
