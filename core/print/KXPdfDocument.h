#pragma once

#include "core/print/KXPainterCanvas.h"

#include <QPageLayout>
#include <QPageSize>
#include <QList>
#include <QSizeF>
#include <QString>

#include <memory>

class QPdfWriter;
class QPainter;

// A PDF document written page by page through QPdfWriter, with the canvas
// of its current page. Pages are A4 portrait unless a page asks otherwise.
class KXPdfDocument {
public:
    static constexpr int DefaultResolution = 300;

    explicit KXPdfDocument(const QString& fileName, int resolution = DefaultResolution);
    ~KXPdfDocument();
    KXPdfDocument(const KXPdfDocument&) = delete;
    KXPdfDocument& operator=(const KXPdfDocument&) = delete;

    void setTitle(const QString& title);
    // Starts the next page (the first page on the first call) in the given
    // paper and orientation. False when the file cannot be written.
    bool newPage(const QPageSize& size = QPageSize(QPageSize::A4),
                 QPageLayout::Orientation orientation = QPageLayout::Portrait);
    int pageCount() const { return m_pages; }
    KXPainterCanvas& canvas() { return m_canvas; }
    // Page size of the current page in device units.
    QSize pageSizePixels() const;
    // QPdfWriter gives each page in whole points; with exact sizes on, the
    // pages started from now on get their paper's size to a hundredth of a
    // point (A3 landscape 1190.55 x 841.89) when the file is finished. Off
    // unless asked for, so that other printouts keep their pages.
    void setExactPageSizes(bool exact) { m_exact = exact; }
    // Finishes the file. False when it could not be written.
    bool close();
    QString fileName() const { return m_fileName; }

private:
    QString m_fileName;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    KXPainterCanvas m_canvas;
    int m_pages = 0;
    bool m_failed = false;
    bool m_exact = false;
    QList<QSizeF> m_exactPoints;   // per page; empty size: keep the writer's
};
