#include "core/print/KXPdfDocument.h"

#include <QMarginsF>
#include <QPainter>
#include <QPdfWriter>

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
    return true;
}

QSize KXPdfDocument::pageSizePixels() const
{
    return m_writer ? m_writer->pageLayout().paintRectPixels(m_writer->resolution()).size() : QSize();
}

bool KXPdfDocument::close()
{
    if (m_painter) {
        m_canvas.setPainter(nullptr);
        if (!m_painter->end())
            m_failed = true;
        m_painter.reset();
    }
    return !m_failed;
}
