#pragma once

#include "core/print/KXCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "drawing/dxf/TDXF.h"

#include <QImage>
#include <QPoint>
#include <QVector>

#include <memory>

class TDXFObj;
class TDXFBlockObj;
class TDXFPolyLineObj;
class TDXFCircleObj;
class QPaintDevice;

// A canvas whose drawing calls are recorded as DXF entities of a TDXF
// document it owns, optionally grouped into named blocks. A device point
// (X, Y) becomes the drawing point (X, -Y, 0); one device unit is one
// drawing unit. The caller saves the document (DXF().save) when done.
class TDXFCanvas final : public KXCanvas {
public:
    // `measureDevice` (borrowed) measures text; without one the canvas
    // measures at 96 pixels per inch.
    TDXFCanvas(int width, int height, QPaintDevice* measureDevice = nullptr);
    ~TDXFCanvas() override;

    TDXF& DXF() { return *m_dxf; }
    const TDXF& DXF() const { return *m_dxf; }

    static XYZRec ConvertXY(double X, double Y);
    static XYZRec FlipIt(const XYZRec& p);
    void SetProperties(TDXFObj& entity) const;

    // Draws the recorded drawing on the document's output (DXF().setCanvas).
    void Refresh() { m_dxf->draw(); }

    void BeginBlock(const QString& name);
    void EndBlock();
    bool inBlock() const { return m_inBlock; }
    TDXFBlockObj* currentBlock() const { return currBlock; }

    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);
    void PolyLine(const QVector<QPoint>& Points);
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void TextOut(int X, int Y, const QString& Text, int FontSize, int TextHeight, double TextAngle,
                 const QString& styleName);
    void RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3);
    void InsertBlockWithBounds(const PrintLocRec& bounds, const QString& NewBlockName, const QString& FromblockName,
                               double newAngle);

    // The canvas operations of the printing primitives.
    Target target() const override { return Target::Dxf; }
    int logicalDpiY() const override;
    QSize textExtent(const QString& text) const override;
    void textOut(int x, int y, const QString& text) override;
    void rotatedTextOut(int x, int y, double degrees, const QString& text) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    // A circle of radius (x2 - x1) / 2 centred in the rectangle.
    void ellipse(int x1, int y1, int x2, int y2) override;
    // A DXF drawing takes no arcs from the primitives.
    void arc(int, int, int, int, int, int, int, int) override {}
    void roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) override;
    // The outline as a closed polyline; a DXF drawing keeps no fills.
    void polygon(const QVector<QPoint>& points) override;

    TDXFPolyLineObj* currPolyLine = nullptr;
    TDXFCircleObj* currCircleObj = nullptr;

private:
    std::unique_ptr<TDXF> m_dxf;
    bool m_inBlock = false;
    TDXFBlockObj* currBlock = nullptr;
    QImage m_measureImage;
    QPaintDevice* m_measureDevice = nullptr;
};
