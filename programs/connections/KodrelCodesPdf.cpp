/*
 * Draws the entries of the code check as a ruled three-column table and saves it as a PDF.
 * WriteCodeCheck clears the way for the file, lets CodeTable draw and then closes the document; it
 * succeeds only if both steps do. CodeTable measures all texts once before drawing, so the columns
 * stand at the same place on every page. After that a single vertical position, m_y, runs down the
 * page and is moved on by each drawing step.
 */
#include "programs/connections/KodrelCodesPdf.h"

#include "core/print/KXPdfDocument.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace KodrelCodesPdf {

namespace {

using KodrelCodesRules::TBracketRecord;

// Lays the table out in units of m_w, the width of a "W" in the regular font. Between steps m_y
// stands m_w / 4 below the last horizontal rule; heading() and each row leave it so, and close()
// relies on it. Document and entries are held by reference and must outlive the object.
class CodeTable {
public:
    CodeTable(KXPdfDocument& Pdf, const QList<TBracketRecord>& Entries) : m_pdf(Pdf), m_entries(Entries) {}

    bool write()
    {
        if (!m_pdf.newPage())
            return false;
        // The order matters from here: the font needs a page to be set on, m_w and m_bottom need
        // the font, measure() needs m_w, and heading() needs the widths and heading texts that
        // measure() stores.
        setRegular();
        m_w = canvas().textExtent(QStringLiteral("W")).width();
        m_bottom = m_pdf.pageSizePixels().height() - canvas().textExtent(QStringLiteral("H")).height();
        measure();
        m_y = m_w;
        heading();
        for (const TBracketRecord& e : m_entries) {
            const std::array<QString, 3> texts{e.Name, KodrelCodesRules::CodeText(e), KodrelCodesRules::BarCodeText(e)};
            const int height = rowHeight(texts);
            // A row that would reach the bottom limit goes whole to a new page, after the table on
            // the old one is closed. The row is then drawn without a second test, so even one
            // taller than a page cannot loop forever.
            if (m_y + height >= m_bottom) {
                close();
                if (!m_pdf.newPage())
                    return false;
                // Font, position and heading are set up afresh for each page; the column positions
                // are kept.
                setRegular();
                m_y = m_w;
                heading();
            }
            for (int c = 0; c < 3; ++c)
                canvas().textOut(m_x[c], m_y, texts[c]);
            m_y += height + m_w / 4;
            line(2);
            m_y += m_w / 4;
        }
        // Closes the last page's table. With no entries, this still frames the heading alone.
        close();
        return true;
    }

private:
    KXCanvas& canvas() { return m_pdf.canvas(); }

    void setRegular()
    {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(8);
        canvas().setFont(f);
    }
    void setHeading()
    {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(10);
        f.setBold(true);
        canvas().setFont(f);
    }

    int rowHeight(const std::array<QString, 3>& Texts)
    {
        int h = 0;
        // An empty text is measured as "H", so that a row keeps at least the height of a line.
        for (const QString& t : Texts)
            h = std::max(h, canvas().textExtent(t.isEmpty() ? QStringLiteral("H") : t).height());
        return h;
    }

    void measure()
    {
        static const std::array<QString, 3> headings{QStringLiteral("Bracket / Nail"), QStringLiteral("Product Code"),
                                                     QStringLiteral("Bar Code")};
        m_headings = headings;
        // Headings are measured in the bold font they are drawn with, the entries in the regular
        // one; each column takes the widest of both. The regular font is left set on return.
        setHeading();
        for (int c = 0; c < 3; ++c)
            m_width[c] = canvas().textExtent(headings[c]).width();
        m_headingHeight = canvas().textExtent(headings[0]).height();
        setRegular();
        for (const TBracketRecord& e : m_entries) {
            m_width[0] = std::max(m_width[0], canvas().textExtent(e.Name).width());
            m_width[1] = std::max(m_width[1], canvas().textExtent(KodrelCodesRules::CodeText(e)).width());
            m_width[2] = std::max(m_width[2], canvas().textExtent(KodrelCodesRules::BarCodeText(e)).width());
        }
        // Each column has m_w of space on both sides. With m_w 40 and widths 300, 200 and 250 the
        // texts start at 80, 460 and 740, and the frame runs from 40 to 1030.
        m_x[0] = 2 * m_w;
        m_x[1] = m_x[0] + m_width[0] + 2 * m_w;
        m_x[2] = m_x[1] + m_width[1] + 2 * m_w;
        m_left = m_x[0] - m_w;
        m_right = m_x[2] + m_width[2] + m_w;
    }

    void line(int Width)
    {
        canvas().setPen(QPen(Qt::black, Width));
        canvas().moveTo(m_left, m_y);
        canvas().lineTo(m_right, m_y);
    }

    void vertical(int X, int Width)
    {
        canvas().setPen(QPen(Qt::black, Width));
        canvas().moveTo(X, m_top);
        canvas().lineTo(X, m_y);
    }

    void heading()
    {
        // Remembered as the top end of the vertical rules, which close() can draw only when the
        // table's height on this page is known.
        m_top = m_y;
        line(4);
        m_y += m_w / 4;
        setHeading();
        for (int c = 0; c < 3; ++c)
            canvas().textOut(m_x[c], m_y, m_headings[c]);
        setRegular();
        m_y += m_headingHeight + m_w / 4;
        line(4);
        m_y += m_w / 4;
    }

    void close()
    {
        // Takes back the gap left after the last rule, so that the thick closing line falls
        // exactly on it and the verticals end there. A rule at 140 with m_w 40 left m_y at 150;
        // this returns it to 140.
        m_y -= m_w / 4;
        line(4);
        vertical(m_left, 4);
        // The inner rules run midway between columns: with the widths 300 and 200 and m_w 40 they
        // stand at 420 and 700.
        vertical(m_x[0] + m_width[0] + m_w, 2);
        vertical(m_x[1] + m_width[1] + m_w, 2);
        vertical(m_right, 4);
    }

    KXPdfDocument& m_pdf;
    const QList<TBracketRecord>& m_entries;
    std::array<QString, 3> m_headings;
    std::array<int, 3> m_width{};
    std::array<int, 3> m_x{};
    int m_w = 1;
    int m_left = 0;
    int m_right = 0;
    int m_top = 0;
    int m_y = 0;
    int m_bottom = 0;
    int m_headingHeight = 0;
};

} // namespace

bool WriteCodeCheck(const QString& FileName, const QList<TBracketRecord>& Entries, QString* Error)
{
    // A file that cannot be removed ends the call before any drawing, with a message of its own.
    if (QFile::exists(FileName) && !QFile::remove(FileName)) {
        if (Error)
            *Error = QStringLiteral("The file ") + FileName + QStringLiteral(" is in use and could not be replaced.");
        return false;
    }
    KXPdfDocument pdf(FileName);
    pdf.setTitle(KodrelCodesRules::CheckTitle);
    const bool drawn = CodeTable(pdf, Entries).write();
    // Called on its own line rather than inside the condition, so that the document is closed even
    // when drawing failed.
    const bool closed = pdf.close();
    if (!(drawn && closed)) {
        if (Error)
            *Error = QStringLiteral("The file ") + FileName + QStringLiteral(" could not be written.");
        return false;
    }
    return true;
}

} // namespace KodrelCodesPdf
