/*
 * Connects the print commands to the running main window by handing out references into the
 * window's session and passing status texts and file questions on to shared dialogs. The job and
 * settings are not copied, so the session must outlive the host. Asking for the printer also ties
 * the program-wide printer to this host through a callback, and the destructor undoes that tie.
 */
#include "takeoff/editor/TakeoffWindowPrintHost.h"

#include "core/print/TKELVRAPrinter.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "dialogs/PlatformPrinterDialog.h"
#include "dialogs/PrintoutFileChooser.h"
#include "dialogs/TVantreeStatusDlg.h"
#include "dialogs/TakeoffDialogServices.h"
#include "takeoff/editor/TakeoffJobSession.h"


TakeoffWindowPrintHost::TakeoffWindowPrintHost(QWidget* Window, TakeoffJobSession& Session, WindowCalls Calls)
    : m_window(Window)
    , m_session(Session)
    , m_calls(std::move(Calls))
{
    // QImage leaves its pixels uninitialised when built from a size, so they get a defined value
    // here.
    m_measureImage.fill(Qt::white);
}

TakeoffWindowPrintHost::~TakeoffWindowPrintHost()
{
    // The chooser captures this and would dangle in a printer that outlives the host. A host that
    // was never asked for its printer leaves the printer's chooser alone.
    if (m_chooserInstalled)
        KELVRAPrinter()->SetPDFFileChooser({});
}

QString TakeoffWindowPrintHost::systemPath() const { return m_session.SystemPath; }
TTakeoffData& TakeoffWindowPrintHost::job() { return m_session.TakeoffData; }
TLumoraSystemData& TakeoffWindowPrintHost::settings() { return *m_session.SystemData; }
TTakeoffSystemdata& TakeoffWindowPrintHost::takeoffSettings() { return m_session.TakeoffSettings; }
TLumoraClientdata& TakeoffWindowPrintHost::client() { return m_session.ClientData; }
TKELVRAPrinter& TakeoffWindowPrintHost::printer()
{
    TKELVRAPrinter& printer = *KELVRAPrinter();
    m_chooserInstalled = true;
    // A document printed to a PDF file (no printer queue, or the file
    // chosen in the print dialog) goes where the user says, beside the job
    // at first.
    printer.SetPDFFileChooser([this](const QString& title) { return ChoosePrintoutFile(settings(), title); });
    return printer;
}

void TakeoffWindowPrintHost::showStatus(const QString& caption) { ShowVantreesStatusDlg(m_window, caption, false); }
void TakeoffWindowPrintHost::statusLine(const QString& text) { WriteVantreesStatusDlgLabel(1, text); }
void TakeoffWindowPrintHost::freeStatus() { FreeVantreesStatusDlg(); }

// A missing chooser and an empty answer both become nullopt, so a returned name is never empty.
std::optional<QString> TakeoffWindowPrintHost::chooseDXFFile(const QString& folder, const QString& presetName)
{
    TakeoffFileChooser* chooser = TakeoffDialogServices::fileChooser();
    if (!chooser)
        return std::nullopt;
    const QString file = chooser->SaveDrawingFile(folder, presetName, QStringLiteral("*.DXF"));
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

std::optional<QString> QtPrinterDialogService::choosePrinter(const QString& current)
{
    return ChoosePlatformPrinter(m_window, current);
}
