/*
 * Declares a widget without drawing or input logic of its own: the owner supplies a painting
 * callback and a set of input callbacks, which the overridden event functions call.
 */
#pragma once

#include <QWidget>

#include <functional>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

// The plan's paint box: hands every paint, and the pointer, wheel and key
// events of the plan, to its owner.
class TakeoffPlanWidget : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&)>;
    using MouseHandler = std::function<void(QMouseEvent*)>;
    using KeyHandler = std::function<void(QKeyEvent*)>;
    using WheelHandler = std::function<void(QWheelEvent*)>;
    // Entries may stay empty; such an event takes the usual QWidget course.
    struct Handlers {
        MouseHandler Press;
        MouseHandler Move;
        MouseHandler Release;
        MouseHandler DoubleClick;
        KeyHandler KeyPress;
        KeyHandler KeyRelease;
        WheelHandler Wheel;
    };

    explicit TakeoffPlanWidget(QWidget* parent = nullptr);
    // Asks for no repaint, so a new painter shows at the next paint event.
    void setPainter(Painter painter) { m_painter = std::move(painter); }
    // Replaces the whole set: an entry left out of the new one becomes empty.
    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Whatever the callbacks capture has to live as long as they are set here.
    Painter m_painter;
    Handlers m_handlers;
};
