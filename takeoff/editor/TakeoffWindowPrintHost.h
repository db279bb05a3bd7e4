#pragma once

#include "core/print/KXPainterCanvas.h"
#include "takeoff/editor/TakeoffPrintCommands.h"

#include <QImage>

#include <functional>

class QWidget;
class TakeoffJobSession;

// The main window as the print commands see it: the job and settings of
// its session, a hidden measuring image, the program-wide printer, the
// status window and the window's plan view commands.
class TakeoffWindowPrintHost final : public TakeoffPrintHost {
public:
    // What the window does for the printouts.
    struct WindowCalls {
        std::function<int()> currentFloor;
        std::function<bool()> showActualLength;
        std::function<void()> restoreScreenScale;
        std::function<void(bool)> zoomToExtents;
        std::function<void()> repaintPlan;
        std::function<void()> closeSnapAssistant;
    };

    TakeoffWindowPrintHost(QWidget* Window, TakeoffJobSession& Session, WindowCalls Calls);
    // Takes its PDF file chooser back from the program-wide printer.
    ~TakeoffWindowPrintHost() override;

    QString systemPath() const override;
    TTakeoffData& job() override;
    TLumoraSystemData& settings() override;
    TTakeoffSystemdata& takeoffSettings() override;
    TLumoraClientdata& client() override;
    KXCanvas& measureCanvas() override { return m_measure; }
    TKELVRAPrinter& printer() override;
    int currentFloor() const override { return m_calls.currentFloor(); }
    bool showActualLength() const override { return m_calls.showActualLength && m_calls.showActualLength(); }
    void showStatus(const QString& caption) override;
    void statusLine(const QString& text) override;
    void freeStatus() override;
    void restoreScreenScale() override { m_calls.restoreScreenScale(); }
    void zoomToExtents(bool repaint) override { m_calls.zoomToExtents(repaint); }
    void repaintPlan() override { m_calls.repaintPlan(); }
    void closeSnapAssistant() override { m_calls.closeSnapAssistant(); }
    std::optional<QString> chooseDXFFile(const QString& folder, const QString& presetName) override;

private:
    QWidget* m_window;
    TakeoffJobSession& m_session;
    WindowCalls m_calls;
    bool m_chooserInstalled = false;
    QImage m_measureImage{8, 8, QImage::Format_RGB32};
    KXPainterCanvas m_measure{&m_measureImage};
};

// The system print dialog, opened over the window on the printer named.
class QtPrinterDialogService final : public PrinterDialogService {
public:
    explicit QtPrinterDialogService(QWidget* Window) : m_window(Window) {}
    std::optional<QString> choosePrinter(const QString& current) override;

private:
    QWidget* m_window;
};
