#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>

namespace LegacyDialogs {
struct DialogHost;
}

// The paint box of the diagram views: cleared to white, sized to the
// bitmap it shows and the bitmap copied in; it keeps the last mouse-down
// position and hands double clicks to its owner.
namespace KelvraCompOutPutDialogs {

class TDiagramPaintBox : public QWidget {
public:
    explicit TDiagramPaintBox(QWidget* parent = nullptr);

    // Shown as it is; the box takes the bitmap's size when SizeToBitmap.
    void setBitmap(const QImage* Bitmap, bool SizeToBitmap);
    QPoint lastMouseDown() const { return m_down; }

    std::function<void()> onDoubleClick;
    std::function<void()> onResize;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QImage* m_bitmap = nullptr;
    bool m_sizeToBitmap = false;
    QPoint m_down;
};

// Places a diagram form centred over the host's main window, maximised,
// and keeps it at least half the screen wide and high.
void PlaceDiagramForm(QWidget& Form, const LegacyDialogs::DialogHost& Host);

} // namespace KelvraCompOutPutDialogs
