#pragma once

#include "core/print/KXPainterCanvas.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class KXCanvas;
class QFont;
class QWidget;
class TDesignData;
class TKELVRAPrinter;
class TKXImageInput;
class TKelvracompData;
class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;

// An invisible image whose canvas the printouts measure their texts on;
// before printing it takes the printer's pixels per inch.
class DummyCanvas {
public:
    DummyCanvas();
    DummyCanvas(const DummyCanvas&) = delete;
    DummyCanvas& operator=(const DummyCanvas&) = delete;

    KXCanvas& Canvas() { return m_canvas; }
    void SetPixelsPerInch(int Dpi);
    int PixelsPerInch() const { return m_dpi; }

private:
    QImage m_image;
    KXPainterCanvas m_canvas;
    int m_dpi = 96;
};

// The print and view commands of the design main window, each one print
// job on the printer object. Every command ends the job it began (aborted
// when nothing could be printed) and reports a failure to the user.
namespace DesignPrintCommands {

// What the commands print from: the window's objects.
struct PrintJob {
    QString SystemPath;
    TKELVRAPrinter& Printer;
    const TLumoraSystemData& SystemData;
    const TLumoraClientdata& ClientData;
    TDesignData& DesignData;
    TKelvracompData& Model;
    TTakeoffData& TakeoffData;
    TKXImageInput* Picture;          // the visible layout's member picture
    bool CheckPenetrationLocation;
    DummyCanvas& Dummy;
};

// Begins the printer's document, runs Body on its canvas (set to the
// settings' print font with a clear brush; the dummy canvas at the
// printer's resolution, with the print font when MeasureFont) and ends
// the document: finished when Body gives true, aborted otherwise. A
// printer failure or an error while printing is shown; false then, or
// when Body gave false (it has said why).
bool RunPrintJob(TKELVRAPrinter& Printer, const QString& Title, const TLumoraSystemData& SystemData,
                 DummyCanvas& Dummy, bool MeasureFont, const std::function<bool(KXCanvas& Canvas)>& Body);

// The current mark's calculation with its unsaved changes, on its page.
bool PrintCurrentMark(PrintJob& Job);
// The calculations of every mark of the job; the design data holds the
// last mark printed afterwards.
bool PrintAllMarks(PrintJob& Job);
// The member schedule of the job.
bool PrintSchedule(PrintJob& Job);
// The schedule, a new page, then the calculations of every mark, in one
// document.
bool PrintScheduleAndMarks(PrintJob& Job);
// The reaction summary of the job's marks.
bool PrintReactionSummary(PrintJob& Job);

// The platform's print dialog: the name of the printer chosen, none when
// cancelled. Tests put in a chooser of their own.
using PrinterChooser = std::function<std::optional<QString>(QWidget* Parent, const QString& Current)>;
// Installs a chooser (empty: the platform's dialog) and gives back the one
// it replaces.
PrinterChooser SetPrinterChooser(PrinterChooser Chooser);
// "Select Printer": the dialog opened on the printer object's printer; on
// OK the printer object takes the one chosen. True when one was chosen.
bool SelectPrinter(QWidget* Parent, TKELVRAPrinter& Printer);

} // namespace DesignPrintCommands
