#pragma once

// Small pieces the plan page, the service schedule and the schedule
// printouts share: the printer object and canvas state kept for a call,
// font steps, texts at a point and the floor's level text. Internal to the
// takeoff outputs.

#include "core/load/Kelvraatyp.h"
#include "core/print/KXCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/files/KXFont.h"
#include "core/print/KXPdfDocument.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"

#include <QFont>
#include <QPen>
#include <QString>

#include <algorithm>

namespace TakeOffPrintUnit::PrintWork {

// Installs a printer object as the program-wide one for a call and puts
// the previous one back; one made on first use during the call goes with it.
class PrinterInstalled {
public:
    explicit PrinterInstalled(TKELVRAPrinter* printer) : m_previous(SetKELVRAPrinter(printer)), m_printer(printer) {}
    ~PrinterInstalled()
    {
        TKELVRAPrinter* replaced = SetKELVRAPrinter(m_previous);
        if (replaced != m_printer)
            delete replaced;
    }
    PrinterInstalled(const PrinterInstalled&) = delete;
    PrinterInstalled& operator=(const PrinterInstalled&) = delete;

private:
    TKELVRAPrinter* m_previous;
    TKELVRAPrinter* m_printer;
};

// Keeps the canvas's font, pen and brush for the call.
class CanvasKept {
public:
    explicit CanvasKept(KXCanvas& canvas)
        : m_canvas(canvas), m_font(canvas.font()), m_pen(canvas.pen()), m_brushStyle(canvas.brushStyle())
    {
    }
    ~CanvasKept()
    {
        m_canvas.setFont(m_font);
        m_canvas.setPen(m_pen);
        m_canvas.setBrushStyle(m_brushStyle);
    }
    CanvasKept(const CanvasKept&) = delete;
    CanvasKept& operator=(const CanvasKept&) = delete;

private:
    KXCanvas& m_canvas;
    QFont m_font;
    QPen m_pen;
    Qt::BrushStyle m_brushStyle;
};

// A canvas that measures as another does and draws nothing: rows are laid
// out on it first to learn where they would end.
class TrialCanvas final : public KXCanvas {
public:
    explicit TrialCanvas(KXCanvas& like) : m_like(like)
    {
        setFont(like.font());
        setPen(like.pen());
    }
    Target target() const override { return m_like.target(); }
    int logicalDpiY() const override { return m_like.logicalDpiY(); }
    QSize textExtent(const QString& text) const override
    {
        const QFont saved = m_like.font();
        m_like.setFont(font());
        const QSize size = m_like.textExtent(text);
        m_like.setFont(saved);
        return size;
    }
    void textOut(int, int, const QString&) override {}
    void rotatedTextOut(int, int, double, const QString&) override {}
    void lineTo(int x, int y) override { m_penPos = QPoint(x, y); }
    void rectangle(int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void arc(int, int, int, int, int, int, int, int) override {}
    void roundRect(int, int, int, int, int, int) override {}
    void polygon(const QVector<QPoint>&) override {}
    void stretchDraw(const QRect&, const QImage&) override {}

private:
    KXCanvas& m_like;
};

inline void setBold(KXCanvas& canvas, bool bold)
{
    QFont f = canvas.font();
    f.setBold(bold);
    canvas.setFont(f);
}

inline void setStyle(KXCanvas& canvas, bool bold, bool underline, bool italic = false)
{
    QFont f = canvas.font();
    f.setBold(bold);
    f.setUnderline(underline);
    f.setItalic(italic);
    canvas.setFont(f);
}

// Grows (or with a negative step shrinks) the font: by points on paper and
// screen, by `dxfUnits` of height in a DXF drawing, whose fonts are sized
// in drawing units.
inline void growFont(KXCanvas& canvas, int points, int dxfUnits)
{
    QFont f = canvas.font();
    if (canvas.target() == KXCanvas::Target::Dxf && f.pixelSize() > 0)
        f.setPixelSize(std::max(1, f.pixelSize() + dxfUnits));
    else if (f.pointSize() > 0)
        f.setPointSize(std::max(1, f.pointSize() + points));
    else if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, f.pixelSize() + points * canvas.logicalDpiY() / 72));
    canvas.setFont(f);
}

inline int textHeightH(const KXCanvas& canvas)
{
    return NewKelvraGraf::GetMyTextHeight(canvas, QStringLiteral("H"));
}

inline int textWidth(const KXCanvas& canvas, const QString& text)
{
    return NewKelvraGraf::GetMyTextWidth(canvas, text);
}

inline int boldWidth(KXCanvas& canvas, const QString& text)
{
    const bool was = canvas.font().bold();
    setBold(canvas, true);
    const int w = textWidth(canvas, text);
    setBold(canvas, was);
    return w;
}

inline void line(KXCanvas& canvas, int x1, int y1, int x2, int y2, int width)
{
    NewKelvraGraf::DrawLine(canvas, QPoint(x1, y1), QPoint(x2, y2), Qt::black, width, Qt::SolidLine);
}

// The pen widths of the tables are dots of a 300 dpi page.
inline int dots(const KXCanvas& canvas, int n)
{
    return NewKelvraGraf::SetPixelValue(n, canvas.logicalDpiY());
}

// The title of a printout of one level: the title, "," and a blank, then
// the floor's label.
inline QString withLevel(const QString& title, int floor, const TTakeoffData* job)
{
    if (!job)
        return title;
    return title + QStringLiteral(", ") + job->GetFloorLabel(floor);
}

inline PrintLocRec at(int x, int y)
{
    PrintLocRec loc;
    loc.TopX = x;
    loc.TopY = y;
    loc.BotX = x;
    loc.BotY = y;
    return loc;
}

// Whether a printout goes to pages: the program-wide printer object is
// printing, or a PDF document is given.
inline bool printing(TKELVRAPrinter* printer, KXPdfDocument* pdf)
{
    if (pdf)
        return true;
    return printer && printer->Printing();
}

// Starts the next page: on the printer object when it is printing, else a
// new page of the PDF document (landscape or portrait) in the settings'
// font. The canvas keeps the font it had. False when there is neither.
inline bool newPrintedPage(TKELVRAPrinter* printer, KXPdfDocument* pdf, KXCanvas& canvas, bool landscape,
                           const TLumoraSystemData* settings)
{
    const QFont font = canvas.font();
    if (!pdf && printer && printer->Printing()) {
        try {
            printer->NewPage();
        } catch (const EPrinter&) {
            return false;
        }
    } else if (pdf) {
        KXFont pageFont;
        if (settings)
            settings->GetFontRec(pageFont);
        NewKelvraGraf::SetPDFNewPage(*pdf, landscape, pageFont);
    } else {
        return false;
    }
    canvas.setFont(font);
    return true;
}

} // namespace TakeOffPrintUnit::PrintWork
