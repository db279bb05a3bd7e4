#pragma once

#include "core/print/KXCanvas.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QString>

// A canvas that measures with the fixed character widths (at 8 points and
// 300 dpi a text is as wide as the sum of its characters' widths and 38
// high) and records what is drawn, with the font and pen of each call.
class PlanRecordingCanvas final : public KXCanvas {
public:
    struct Text {
        int x;
        int y;
        QString text;
        double angle;
        int pointSize;
        bool bold;
        QString family;
        QColor colour;
    };
    struct Line {
        QPoint from;
        QPoint to;
        QPen pen;
    };

    explicit PlanRecordingCanvas(Target target = Target::Device) : m_target(target) {}

    Target target() const override { return m_target; }
    int logicalDpiY() const override { return 300; }
    QSize textExtent(const QString&) const override { return QSize(); }
    void textOut(int x, int y, const QString& text) override { rotatedTextOut(x, y, 0.0, text); }
    void rotatedTextOut(int x, int y, double degrees, const QString& text) override
    {
        texts.append(Text{x, y, text, degrees, font().pointSize(), font().bold(), font().family(), fontColor()});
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

    // The texts that contain `part`.
    QList<Text> textsWith(const QString& part) const
    {
        QList<Text> found;
        for (const Text& t : texts)
            if (t.text.contains(part))
                found.append(t);
        return found;
    }
    QStringList allTexts() const
    {
        QStringList all;
        for (const Text& t : texts)
            all.append(t.text);
        return all;
    }

    // The texts of each line (same y, unrotated) joined in x order.
    QStringList textLines() const
    {
        QMap<int, QMap<int, QString>> rows;
        for (const Text& t : texts)
            rows[t.y][t.x] += t.text;
        QStringList out;
        for (const auto& row : rows) {
            QString line;
            for (const QString& piece : row)
                line += piece;
            out.append(line.trimmed());
        }
        return out;
    }

    QList<Text> texts;
    QList<Line> lines;
    QList<QRect> rectangles;
    QList<QRect> ellipses;
    QList<QRect> roundRects;
    QList<QVector<QPoint>> polygons;
    QList<QRect> pictures;
    int arcs = 0;

private:
    Target m_target;
};
