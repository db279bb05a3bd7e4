#pragma once

#include <QWidget>

#include <functional>

// The plan's paint box: hands every paint to its owner.
class TakeoffPlanWidget : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&)>;

    explicit TakeoffPlanWidget(QWidget* parent = nullptr);
    void setPainter(Painter painter) { m_painter = std::move(painter); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter m_painter;
};
