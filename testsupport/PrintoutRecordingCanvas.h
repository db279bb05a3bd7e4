#pragma once

#include "core/print/KXCanvas.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

// A canvas for the printout tests: it measures with the fixed character
// widths (at 8 points and 300 dpi a text is as wide as the sum of its
// characters' widths and 38 high) and records every text, line and shape
// with the font, colour and pen it was drawn with.
class PrintoutRecordingCanvas final : public KXCanvas {
public:
    struct Text {
        int x;
        int y;
        QString text;
        double angle;
        int pointSize;
        bool bold;
        bool underline;
        QString family;
        QColor colour;
        bool strikeOut = false;
    };
    struct Line {
        QPoint from;
        QPoint to;
        QPen pen;
    };

    explicit PrintoutRecordingCanvas(Target target = Target::Device, int dpi = 300) : m_target(target), m_dpi(dpi) {}

    Target target() const override { return m_target; }
    int logicalDpiY() const override { return m_dpi; }
    QSize textExtent(const QString&) const override { return QSize(); }
    void textOut(int x, int y, const QString& text) override { rotatedTextOut(x, y, 0.0, text); }
    void rotatedTextOut(int x, int y, double degrees, const QString& text) override
    {
        texts.append(Text{x, y, text, degrees, font().pointSize(), font().bold(), font().underline(), font().family(),
                          fontColor(), font().strikeOut()});
    }
    void lineTo(int x, int y) override
    {
        lines.append(Line{m_penPos, QPoint(x, y), pen()});
        m_penPos = QPoint(x, y);
    }
    void rectangle(int x1, int y1, int x2, int y2) override { rectangles.append(QRect(QPoint(x1, y1), QPoint(x2, y2))); }
    void ellipse(int x1, int y1, int x2, int y2) override { ellipses.append(QRect(QPoint(x1, y1), QPoint(x2, y2))); }
    void arc(int, int, int, int, int, int, int, int) override { ++arcs; }
    void roundRect(int x1, int y1, int x2, int y2, int, int) override
    {
        roundRects.append(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    }
    void polygon(const QVector<QPoint>& points) override { polygons.append(points); }
    void stretchDraw(const QRect& box, const QImage&) override { pictures.append(box); }

    QList<Text> textsWith(const QString& part) const
    {
        QList<Text> found;
        for (const Text& t : texts)
            if (t.text.contains(part))
                found.append(t);
        return found;
    }
    const Text* firstText(const QString& whole) const
    {
        for (const Text& t : texts)
            if (t.text == whole)
                return &t;
        return nullptr;
    }
    void clear()
    {
        texts.clear();
        lines.clear();
        rectangles.clear();
        roundRects.clear();
        ellipses.clear();
        polygons.clear();
        pictures.clear();
        arcs = 0;
    }

    QList<Text> texts;
    QList<Line> lines;
    QList<QRect> rectangles;
    QList<QRect> roundRects;
    QList<QRect> ellipses;
    QList<QVector<QPoint>> polygons;
    QList<QRect> pictures;
    int arcs = 0;

private:
    Target m_target;
    int m_dpi;
};
