/*
 * Prints the design calculations, the member schedule and the reaction summary, and lets the user
 * pick the printer. Each print command hands RunPrintJob a title and a drawing body; RunPrintJob
 * opens the document, prepares the canvases, runs the body and then ends or aborts the document.
 * The bodies therefore only draw, and report by their return value or an exception whether the
 * document is to be kept. A second, off-screen canvas goes along with the printer's and is set to
 * the same resolution.
 */
#include "design/window/DesignPrintCommands.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/print/KXFontMap.h"
#include "core/print/TKELVRAPrinter.h"
#include "design/outputs/DesignOutPut1.h"
#include "design/outputs/DesignScheduleUnit.h"
#include "dialogs/PlatformPrinterDialog.h"
#include "drawing/canvas/PrinterSelectionAdapter.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "printouts/TakeoffReactionSummaryUnit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPaintDevice>

#include <cmath>
#include <exception>

// The canvas draws on a tiny 8 x 8 image that is never shown. A new QImage holds undefined pixels,
// hence the fill, and 96 dpi applies until a print job sets the printer's value.
DummyCanvas::DummyCanvas() : m_image(8, 8, QImage::Format_RGB32), m_canvas(&m_image)
{
    m_image.fill(Qt::white);
    SetPixelsPerInch(96);
}

void DummyCanvas::SetPixelsPerInch(int Dpi)
{
    m_dpi = Dpi > 0 ? Dpi : 96;
    // QImage keeps its resolution in dots per metre, and an inch is 0.0254 m: 96 dpi gives 3779.5,
    // rounded to 3780. Rounding rather than cutting off keeps the value read back closest to the
    // dpi asked for.
    const int dpm = static_cast<int>(std::lround(m_dpi / 0.0254));
    m_image.setDotsPerMeterX(dpm);
    m_image.setDotsPerMeterY(dpm);
}

namespace DesignPrintCommands {

namespace {

// The hourglass for the time of a command.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // Qt stacks override cursors, and each set needs exactly one restore; a copy would restore a
    // second time from its destructor.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QFont printFont(const TLumoraSystemData& SystemData)
{
    KXFont font;
    SystemData.GetFontRec(font);
    return KXFontMap::toQFont(font);
}

// Ends the open document; a failure here is reported once by the caller.
void endDocument(TKELVRAPrinter& Printer, bool Abort)
{
    // Nothing is open when BeginDoc failed or the document has already ended, so calling this
    // again does no harm.
    if (!Printer.Printing())
        return;
    if (Abort) {
        // An EPrinter from Abort is swallowed, so it cannot replace the failure that led to the
        // abort.
        try {
            Printer.Abort();
        } catch (const EPrinter&) {
        }
        return;
    }
    // Not caught here: an error from EndDoc reaches the handlers of RunPrintJob, which then abort
    // the document and report it.
    Printer.EndDoc();
}

// Holds the one chooser shared by SetPrinterChooser and SelectPrinter; it is created on first use
// and is empty until one is installed.
PrinterChooser& chooser()
{
    static PrinterChooser installed;
    return installed;
}

// The schedule of the job on the open document, from the top of its page.
bool drawSchedule(PrintJob& Job, KXCanvas& Canvas)
{
    const TLumoraSystemData& settings = Job.SystemData;
    // the column widths kept by the settings; -1 (or none kept): measured
    const auto width = [](int w) { return w > 0 ? w : -1; };
    int markWidth = width(settings.GetSchedMarkWidth());
    int sizeWidth = width(settings.GetSchedSizeWidth());
    int scheduleWidth = width(settings.GetSchedWidth());
    int pictureWidth = width(settings.GetSchedPictWidth());
    DesignScheduleUnit::TMembSchedList list =
        DesignScheduleUnit::SetUpScheduleList(Job.ClientData.GetMaterialCodeType(), Job.SystemPath, settings);
    PrintLocRec loc;
    PrintLocRec pageRect;
    int pages = 0;
    const bool drawn = DesignScheduleUnit::DrawSchedule(
        loc, u'P', Canvas, pageRect, true, &settings, &Job.ClientData, 0, Job.Printer.GetPageWidth(),
        Job.Printer.GetPageHeight(), Job.SystemPath, nullptr, &Job.Printer, list.get(), pages, pictureWidth,
        scheduleWidth, sizeWidth, markWidth, nullptr);
    // The result is kept in drawn first, so the list is disposed of whether the drawing returned
    // true or false.
    DesignScheduleUnit::DisposeScheduleData(list);
    return drawn;
}

// Starts no page of its own; a caller that has already drawn something must call NewPage first.
bool drawAllMarks(PrintJob& Job, KXCanvas& Canvas)
{
    return DesignOutPut1::PrintDesignMarksOfTakeoff(Canvas, Job.Dummy.Canvas(), false, &Job.TakeoffData,
                                                    Job.ClientData, Job.CheckPenetrationLocation, Job.Picture,
                                                    nullptr, &Job.Printer, Job.SystemData, Job.SystemPath);
}

} // namespace

// Returns true only when Body returned true and the document ended without an exception. A Body
// that returns false aborts the document without a message, while an exception aborts it and is
// shown, unless it is a cancelled EPrinter.
bool RunPrintJob(TKELVRAPrinter& Printer, const QString& Title, const TLumoraSystemData& SystemData,
                 DummyCanvas& Dummy, bool MeasureFont, const std::function<bool(KXCanvas& Canvas)>& Body)
{
    // Checked before anything is touched, so a document already under way keeps its title, canvas
    // and state.
    if (Printer.Printing()) {
        newkelvrawerr::KELVRAShowMessage(PrinterMessages::Printing);
        return false;
    }
    WaitCursor wait;
    QString failure;
    bool printed = false;
    try {
        Printer.SetTitle(Title);
        Printer.BeginDoc();
        KXCanvas& canvas = Printer.GetCanvas();
        const QFont font = printFont(SystemData);
        canvas.setFont(font);
        // Both canvases must agree on pixels per inch, or sizes taken from the dummy would not fit
        // the page; a printer canvas of 600 dpi sets the dummy to 600.
        Dummy.SetPixelsPerInch(canvas.logicalDpiY());
        // Only the commands that draw the schedule or the reaction summary ask for this; for the
        // others the dummy keeps the font it had.
        if (MeasureFont)
            Dummy.Canvas().setFont(font);
        canvas.setBrushStyle(Qt::NoBrush);
        printed = Body(canvas);
        // If ending the document throws, the return below is not reached and the job counts as
        // failed, even though Body succeeded.
        endDocument(Printer, !printed);
        return printed;
    } catch (const EPrinter& e) {
        // A cancelled job leaves failure empty, which is what suppresses the message further down.
        if (!e.cancelled())
            failure = e.message();
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    } catch (...) {
        failure = QStringLiteral("an unexpected error");
    }
    // Reached only after an exception, since the try block otherwise returns. The abort comes
    // before the message, so the document is not left open while the dialog waits for the user.
    endDocument(Printer, true);
    if (!failure.isEmpty())
        newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Printing stopped: ") + failure, mtError, mbOK, 0);
    return false;
}

bool PrintCurrentMark(PrintJob& Job)
{
    // Capturing Job by reference is enough, because RunPrintJob calls the body before it returns.
    return RunPrintJob(Job.Printer, QStringLiteral("Design Calculation"), Job.SystemData, Job.Dummy, false,
                       [&Job](KXCanvas& Canvas) {
                           PrintLocRec page;
                           return DesignOutPut1::PrintDesignMarkPage(
                               Canvas, &Job.Dummy.Canvas(), false, &Job.TakeoffData, Job.ClientData,
                               Job.CheckPenetrationLocation, page, Job.DesignData, Job.Model, Job.Picture, nullptr,
                               &Job.Printer, Job.SystemData, Job.SystemPath);
                       });
}

bool PrintAllMarks(PrintJob& Job)
{
    return RunPrintJob(Job.Printer, QStringLiteral("Design Calculations"), Job.SystemData, Job.Dummy, false,
                       [&Job](KXCanvas& Canvas) { return drawAllMarks(Job, Canvas); });
}

bool PrintSchedule(PrintJob& Job)
{
    return RunPrintJob(Job.Printer, QStringLiteral("Member Schedule"), Job.SystemData, Job.Dummy, true,
                       [&Job](KXCanvas& Canvas) { return drawSchedule(Job, Canvas); });
}

bool PrintScheduleAndMarks(PrintJob& Job)
{
    return RunPrintJob(Job.Printer, QStringLiteral("Member Schedule and Calculations"), Job.SystemData, Job.Dummy,
                       true, [&Job](KXCanvas& Canvas) {
                           // Returning false here skips the marks and makes RunPrintJob abort the
                           // whole document, schedule included.
                           if (!drawSchedule(Job, Canvas))
                               return false;
                           Job.Printer.NewPage();
                           // The schedule has drawn on this canvas since RunPrintJob cleared the
                           // brush, so it is cleared again before the marks.
                           Canvas.setBrushStyle(Qt::NoBrush);
                           return drawAllMarks(Job, Canvas);
                       });
}

bool PrintReactionSummary(PrintJob& Job)
{
    return RunPrintJob(Job.Printer, QStringLiteral("Reaction Summary"), Job.SystemData, Job.Dummy, true,
                       [&Job](KXCanvas& Canvas) {
                           // the summary of the job's design marks, as the
                           // results view prints it
                           TTakeoffData none;
                           // The empty takeoff stands in for a parameter the call requires; the
                           // job itself comes in through ClientData.
                           PrintLocRec position;
                           TakeoffReactionSummaryUnit::PrintOutReactions(
                               Canvas, Job.Dummy.Canvas(), nullptr, position, none, Job.SystemData,
                               &Job.ClientData, Job.SystemPath, &Job.Printer);
                           // The body has no failure result of its own, so only an exception
                           // aborts this document.
                           return true;
                       });
}

PrinterChooser SetPrinterChooser(PrinterChooser Chooser)
{
    // The old chooser is handed back so that the caller can put it in place again later;
    // installing an empty one brings back the platform's dialog.
    PrinterChooser previous = std::move(chooser());
    chooser() = std::move(Chooser);
    return previous;
}

bool SelectPrinter(QWidget* Parent, TKELVRAPrinter& Printer)
{
    PrinterSelectionAdapter printers(Printer);
    const QString current = printers.currentPrinterName();
    const std::optional<QString> chosen =
        chooser() ? chooser()(Parent, current) : ChoosePlatformPrinter(Parent, current);
    // No value means no choice was made, and the printer selected before stays as it was.
    if (!chosen)
        return false;
    printers.selectPrinter(*chosen);
    return true;
}

} // namespace DesignPrintCommands
