/*
 * Shows a borrowed image in a widget, reports double clicks and resizes through optional
 * callbacks, and opens a diagram form maximised over its host.
 */
#include "legacy/KelvraCompOutPutDialogs/KelvraCompDiagramPaintBox.h"

#include "legacy/common/LegacyDialogs.h"

#include <QMouseEvent>
#include <QScreen>
#include <QPainter>

namespace KelvraCompOutPutDialogs {

TDiagramPaintBox::TDiagramPaintBox(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent must fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TDiagramPaintBox::setBitmap(const QImage* Bitmap, bool SizeToBitmap)
{
    // Only the pointer is kept, so the image must outlive its use here; null leaves a white area.
    m_bitmap = Bitmap;
    m_sizeToBitmap = SizeToBitmap;
    // The size check avoids needless resizing, which would call onResize again.
    if (m_bitmap && m_sizeToBitmap && size() != m_bitmap->size())
        setFixedSize(m_bitmap->size());
    update();
}

void TDiagramPaintBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (m_bitmap && !m_bitmap->isNull())
        p.drawImage(0, 0, *m_bitmap);
}

void TDiagramPaintBox::mousePressEvent(QMouseEvent* event)
{
    m_down = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void TDiagramPaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_down = event->position().toPoint();
    if (onDoubleClick)
        onDoubleClick();
}

void TDiagramPaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (onResize)
        onResize();
}

void PlaceDiagramForm(QWidget& Form, const LegacyDialogs::DialogHost& Host)
{
    LegacyDialogs::placeOverHost(Form, Host);
    if (const QScreen* screen = Form.screen()) {
        // Applies once the form is restored: 1920 x 1040 available gives a minimum of 960 x 520.
        const QSize half = screen->availableGeometry().size() / 2;
        Form.setMinimumSize(half);
    }
    Form.setWindowState(Form.windowState() | Qt::WindowMaximized);
}

} // namespace KelvraCompOutPutDialogs
