#pragma once

#include "core/print/KXCanvas.h"

#include <QString>

class KXPdfDocument;
class TKELVRAPrinter;
class TLumoraSystemData;
class TTakeoffData;

// What the schedule printouts share: the printer object installed for a
// printout, the canvas of a trial layout, the next page of a run and the
// floor label of a title.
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
class TrialCanvas final : public KXCanvas {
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

} // namespace TakeOffPrintUnitPages
