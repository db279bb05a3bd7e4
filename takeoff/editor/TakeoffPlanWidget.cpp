#include "takeoff/editor/TakeoffPlanWidget.h"

#include <QPainter>

TakeoffPlanWidget::TakeoffPlanWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TakeoffPlanWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_painter)
        m_painter(painter);
}
