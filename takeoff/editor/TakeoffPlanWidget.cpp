/*
 * Passes paint, pointer, wheel and key events to callbacks set by the owner, and leaves an input
 * event whose callback is empty to QWidget.
 */
#include "takeoff/editor/TakeoffPlanWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

TakeoffPlanWidget::TakeoffPlanWidget(QWidget* parent)
    : QWidget(parent)
{
    // Qt no longer clears the background before a paint, so the painter callback has to cover the
    // whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events would arrive only while a button is held down.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TakeoffPlanWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_painter)
        m_painter(painter);
}

namespace {

template <typename Handler, typename Event>
bool hand(const Handler& handler, Event* event)
{
    // A handler that has run counts as having taken the event; its own decision to ignore it is
    // kept in the event, not in this result.
    if (!handler)
        return false;
    handler(event);
    return true;
}

} // namespace

void TakeoffPlanWidget::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (!hand(m_handlers.Press, event))
        QWidget::mousePressEvent(event);
}

void TakeoffPlanWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!hand(m_handlers.Move, event))
        QWidget::mouseMoveEvent(event);
}

void TakeoffPlanWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!hand(m_handlers.Release, event))
        QWidget::mouseReleaseEvent(event);
}

void TakeoffPlanWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!hand(m_handlers.DoubleClick, event))
        QWidget::mouseDoubleClickEvent(event);
}

void TakeoffPlanWidget::keyPressEvent(QKeyEvent* event)
{
    if (!hand(m_handlers.KeyPress, event))
        QWidget::keyPressEvent(event);
}

void TakeoffPlanWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (!hand(m_handlers.KeyRelease, event))
        QWidget::keyReleaseEvent(event);
}

void TakeoffPlanWidget::wheelEvent(QWheelEvent* event)
{
    if (!hand(m_handlers.Wheel, event))
        QWidget::wheelEvent(event);
}

// After false, QWidget goes on to send Tab and Shift+Tab to keyPressEvent.
bool TakeoffPlanWidget::focusNextPrevChild(bool)
{
    // Tab belongs to the plan's typed input, not to the focus chain
    return false;
}
