#include "core/print/KXPdfDocument.h"

#include "core/files/AtomicSave.h"

#include <QFile>
#include <QMarginsF>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

KXPdfDocument::KXPdfDocument(const QString& fileName, int resolution)
    : m_fileName(fileName), m_writer(std::make_unique<QPdfWriter>(fileName)),
      m_canvas(nullptr, nullptr, KXCanvas::Target::Pdf)
{
    m_writer->setResolution(resolution);
    m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    m_writer->setCreator(QStringLiteral("Lumora"));
    m_canvas.setDevice(m_writer.get());
}

KXPdfDocument::~KXPdfDocument()
{
    close();
}

void KXPdfDocument::setTitle(const QString& title)
{
    m_writer->setTitle(title);
}

bool KXPdfDocument::newPage(const QPageSize& size, QPageLayout::Orientation orientation)
{
    if (m_failed || !m_writer)
        return false;
    const QPageLayout layout(size, orientation, QMarginsF());
    if (m_pages == 0) {
        m_writer->setPageLayout(layout);
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_writer.get())) {
            m_failed = true;
            m_painter.reset();
            return false;
        }
        m_canvas.setPainter(m_painter.get());
    } else {
        // a layout set while painting applies from the next page on
        m_writer->setPageLayout(layout);
        if (!m_writer->newPage()) {
            m_failed = true;
            return false;
        }
    }
    sendPenAgain(*m_painter);
    ++m_pages;
    QSizeF exact;
    if (m_exact) {
        exact = size.size(QPageSize::Point);
        if (size.definitionUnits() == QPageSize::Millimeter)
            exact = size.definitionSize() * (72.0 / 25.4);
        if (orientation == QPageLayout::Landscape)
            exact.transpose();
    }
    m_exactPoints.append(exact);
    return true;
}

QSize KXPdfDocument::pageSizePixels() const
{
    return m_writer ? m_writer->pageLayout().paintRectPixels(m_writer->resolution()).size() : QSize();
}

namespace {

// The media boxes of the finished file set to the exact sizes, page by page
// in the order the writer wrote them. The writer gives each number with six
// decimals, so a number of the same whole part keeps its length and every
// byte offset of the file stays valid; any other box is left alone.
bool exactMediaBoxes(QByteArray& pdf, const QList<QSizeF>& sizes)
{
    static const QByteArray key("/MediaBox [0 0 ");
    bool changed = false;
    qsizetype from = 0;
    for (const QSizeF& size : sizes) {
        const qsizetype at = pdf.indexOf(key, from);
        if (at < 0)
            break;
        const qsizetype start = at + key.size();
        const qsizetype end = pdf.indexOf(']', start);
        if (end < 0)
            break;
        from = end;
        if (size.isEmpty())
            continue;
        const QList<QByteArray> numbers = pdf.mid(start, end - start).trimmed().split(' ');
        if (numbers.size() != 2)
            continue;
        const QByteArray w = QByteArray::number(size.width(), 'f', 6);
        const QByteArray h = QByteArray::number(size.height(), 'f', 6);
        if (w.size() != numbers[0].size() || h.size() != numbers[1].size() ||
            std::abs(numbers[0].toDouble() - size.width()) >= 1 || std::abs(numbers[1].toDouble() - size.height()) >= 1)
            continue;
        pdf.replace(start, w.size(), w);
        pdf.replace(start + w.size() + 1, h.size(), h);
        changed = true;
    }
    return changed;
}

} // namespace

bool KXPdfDocument::close()
{
    if (m_painter) {
        m_canvas.setPainter(nullptr);
        if (!m_painter->end())
            m_failed = true;
        m_painter.reset();
        if (!m_failed && m_exact) {
            QFile file(m_fileName);
            if (!file.open(QIODevice::ReadOnly)) {
                m_failed = true;
            } else {
                QByteArray bytes = file.readAll();
                file.close();
                if (exactMediaBoxes(bytes, m_exactPoints) && !AtomicSave::saveFile(m_fileName, bytes))
                    m_failed = true;
            }
        }
    }
    return !m_failed;
}
