#pragma once

// The page helpers every takeoff printout shares: the printer object and
// canvas state kept for a call, the canvas of a trial layout, the next page
// of a run, font steps, texts at a point, pictures and the floor's level
// text. Internal to the takeoff outputs.

#include "core/load/Kelvraatyp.h"
#include "core/print/KXCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/files/KXFont.h"
#include "core/print/KXPdfDocument.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"

#include <QFont>
#include <QImage>
#include <QPen>
#include <QString>

#include <algorithm>

namespace TakeOffPrintUnitPages {

// Installs a printer object as the program-wide one for the life of the
// guard and puts the previous one back.
class PrinterInstalled {
public:
    explicit PrinterInstalled(TKELVRAPrinter* printer);
    ~PrinterInstalled();
    PrinterInstalled(const PrinterInstalled&) = delete;
    PrinterInstalled& operator=(const PrinterInstalled&) = delete;

private:
    TKELVRAPrinter* m_previous;
    TKELVRAPrinter* m_printer;
};

// A canvas that measures text exactly as `source` does, in its own font,
// and draws nothing: rows are laid out on it first to see where they end.
// A trial that wants to know what was written overrides the text calls.
class TrialCanvas : public KXCanvas {
public:
    explicit TrialCanvas(KXCanvas& source);

    Target target() const override { return m_source.target(); }
    int logicalDpiY() const override { return m_source.logicalDpiY(); }
    QSize textExtent(const QString& text) const override;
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
    KXCanvas& m_source;
};

// Starts the next page of a paged run: a landscape A4 page of the PDF
// document in the settings' font when there is one, else the next page of
// the program-wide printer while it prints. When neither can take a page
// the message `failure` is shown, a printer job in progress is aborted and
// false comes back: the run must stop there.
bool StartNextPage(KXPdfDocument* pdf, const TLumoraSystemData* settings, const QString& failure);

// ", " and the floor label of the level for a title (with comma), or " "
// and the label inside running text.
QString LevelText(int Floor, const TTakeoffData* TakeoffData, bool AddComma);

// The canvas's font with its point size changed by `grow` and the styles.
void SetFontStyle(KXCanvas& canvas, int grow, bool bold, bool underline = false, bool italic = false);

// A picture no larger than 8000 dots a side, so that a hostile file cannot
// make a page hold a huge one; a null image otherwise.
QImage boundedPicture(const QImage& picture);

// A metafile drawn through libwmf's converter; a null image when it is not
// installed, cannot read the file or draws a picture too large.
QImage metafilePicture(const QString& path);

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

inline void setBold(KXCanvas& canvas, bool bold)
{
    QFont f = canvas.font();
    f.setBold(bold);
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
// font. The canvas keeps the font it had. False when there is neither or
// the printer cannot start one.
inline bool newPrintedPage(TKELVRAPrinter* printer, KXPdfDocument* pdf, KXCanvas& canvas, bool landscape,
                           const TLumoraSystemData* settings)
{
    const QFont font = canvas.font();
    bool started = false;
    if (!pdf && printer && printer->Printing()) {
        try {
            printer->NewPage();
            started = true;
        } catch (const EPrinter&) {
        }
    } else if (pdf) {
        KXFont pageFont;
        if (settings)
            settings->GetFontRec(pageFont);
        NewKelvraGraf::SetPDFNewPage(*pdf, landscape, pageFont);
        started = true;
    }
    canvas.setFont(font);
    return started;
}

} // namespace TakeOffPrintUnitPages
