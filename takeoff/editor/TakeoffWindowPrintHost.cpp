#include "takeoff/editor/TakeoffWindowPrintHost.h"

#include "core/print/TKELVRAPrinter.h"
#include "dialogs/TVantreeStatusDlg.h"
#include "dialogs/TakeoffDialogServices.h"
#include "takeoff/editor/TakeoffJobSession.h"

#include <QPrintDialog>
#include <QPrinter>

TakeoffWindowPrintHost::TakeoffWindowPrintHost(QWidget* Window, TakeoffJobSession& Session, WindowCalls Calls)
    : m_window(Window)
    , m_session(Session)
    , m_calls(std::move(Calls))
{
    m_measureImage.fill(Qt::white);
}

QString TakeoffWindowPrintHost::systemPath() const { return m_session.SystemPath; }
TTakeoffData& TakeoffWindowPrintHost::job() { return m_session.TakeoffData; }
TLumoraSystemData& TakeoffWindowPrintHost::settings() { return *m_session.SystemData; }
TTakeoffSystemdata& TakeoffWindowPrintHost::takeoffSettings() { return m_session.TakeoffSettings; }
TLumoraClientdata& TakeoffWindowPrintHost::client() { return m_session.ClientData; }
TKELVRAPrinter& TakeoffWindowPrintHost::printer() { return *KELVRAPrinter(); }

void TakeoffWindowPrintHost::showStatus(const QString& caption) { ShowVantreeStatusDlg(m_window, caption, false); }
void TakeoffWindowPrintHost::statusLine(const QString& text) { WriteVantreeStatusDlgLabel(1, text); }
void TakeoffWindowPrintHost::freeStatus() { FreeVantreeStatusDlg(); }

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
    QPrinter printer;
    if (!current.isEmpty())
        printer.setPrinterName(current);
    QPrintDialog dialog(&printer, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return printer.printerName();
}
