#pragma once

#include "core/print/KXPainterCanvas.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QPaintDevice;
class QPainter;
class QPagedPaintDevice;
class TKELVRAPrinter;

enum TPrinterOrientation { poPortrait, poLandscape };
enum TPrinterState { psNoHandle, psHandleIC, psHandleDC };
enum TPrinterCapability { pcCopies, pcOrientation, pcCollation };
using TPrinterCapabilities = unsigned; // a set of TPrinterCapability bits
constexpr TPrinterCapabilities printerCapabilityBit(TPrinterCapability c) { return 1u << c; }

// The device mode of a printer: the page set-up a document or page is
// printed with. The field mask says which settings the driver supports.
struct TDeviceMode {
    static constexpr quint32 DM_ORIENTATION = 0x0001;
    static constexpr quint32 DM_PAPERSIZE = 0x0002;
    static constexpr quint32 DM_COPIES = 0x0100;
    static constexpr quint32 DM_COLLATE = 0x8000;
    static constexpr qint16 DMORIENT_PORTRAIT = 1;
    static constexpr qint16 DMORIENT_LANDSCAPE = 2;

    quint32 dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_COLLATE;
    qint16 dmOrientation = DMORIENT_PORTRAIT;
    QPageSize dmPaper = QPageSize(QPageSize::A4);
    qint16 dmCopies = 1;
    bool dmCollate = false;
};

// All printer errors; the message is one of the texts below.
class EPrinter : public std::exception {
public:
    explicit EPrinter(const QString& message, bool cancelled = false);
    const QString& message() const { return m_message; }
    // the user cancelled (the PDF file-name dialog): the command ends quietly
    bool cancelled() const { return m_cancelled; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
    bool m_cancelled = false;
};

namespace PrinterMessages {
inline const QString NotValid = QStringLiteral("Printer selected is not valid");
inline const QString NotPrinting = QStringLiteral("Printer is not currently printing");
inline const QString Printing = QStringLiteral("Printing in progress");
inline const QString NotSupported = QStringLiteral("Operation not supported on selected printer");
inline const QString IndexOutOfRange = QStringLiteral("Printer index out of range");
inline const QString NoDefault = QStringLiteral("There is no default printer currently selected");
inline const QString NoPDFFile = QStringLiteral("No file was chosen to print to");
} // namespace PrinterMessages

// The printer that writes PDF files, always listed by the system's printing
// (last, and the default when there is no printer queue): each document
// goes to a file the printer object's PDF file chooser names.
inline const QString PrintToPDFPrinter = QStringLiteral("Print to File (PDF)");

struct TPrinterDevice {
    QString Driver;
    QString Device;
    QString Port;

    bool IsEqual(const QString& driver, const QString& device, const QString& port) const;
};

// What the printer object asks of the system's printing: the installed
// printers, the default one, a driver's default device mode and a device
// to print on. The Qt implementation goes through QPrinterInfo (CUPS);
// tests put in a list of their own.
class TPrinterSystem {
public:
    struct Entry {
        QString name;
        QString ports; // ports of a local printer, "," separated; empty for named queues
    };
    virtual ~TPrinterSystem() = default;
    virtual std::vector<Entry> enumeratePrinters() = 0;
    virtual QString defaultPrinterName() = 0;
    // The driver's default device mode; nullptr when the printer is unknown.
    virtual std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString& device) = 0;
    // A device printing on `device`; nullptr when it cannot be opened.
    virtual std::unique_ptr<QPagedPaintDevice> openPrinter(const QString& device, const QString& title) = 0;
};

class QtPrinterSystem final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override;
    QString defaultPrinterName() override;
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString& device) override;
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString& device, const QString& title) override;
};

// The canvas of the printer: draws only while a document is open.
class TPrinterCanvas final : public KXPainterCanvas {
public:
    explicit TPrinterCanvas(TKELVRAPrinter& printer);

    // Measuring asks the printer for an information context first, as the
    // notes are measured before a document starts.
    QSize textExtent(const QString& text) const override;
    int logicalDpiY() const override;

protected:
    void beforeDrawing() override;

private:
    TKELVRAPrinter& m_printer;
};

// The suite's printer object, through which every printout goes. It keeps
// the installed printers, the selected one with its device mode, the canvas
// of the page and the document calls. A PDF file set with SetPDFFileName
// takes the document instead of the selected printer, with the same device
// mode. Failures raise EPrinter.
class TKELVRAPrinter {
public:
    TKELVRAPrinter();
    explicit TKELVRAPrinter(std::unique_ptr<TPrinterSystem> system);
    ~TKELVRAPrinter();
    TKELVRAPrinter(const TKELVRAPrinter&) = delete;
    TKELVRAPrinter& operator=(const TKELVRAPrinter&) = delete;

    bool Aborted() const { return FAborted; }
    KXCanvas& GetCanvas();
    TPrinterCapabilities Capabilities() const { return FCapabilities; }
    int GetCopies();
    void SetCopies(int copies);
    const QStringList& GetFonts();
    QPaintDevice* GetHandle();
    TPrinterOrientation GetOrientation();
    void SetOrientation(TPrinterOrientation orientation);
    int GetPageHeight();
    int GetPageWidth();
    int PageNumber() const { return FPageNumber; }
    int GetPrinterIndex();
    void SetPrinterIndex(int index);
    bool Printing() const { return FPrinting; }
    const QStringList& GetPrinters();
    QString Title() const { return FTitle; }
    void SetTitle(const QString& title) { FTitle = title; }
    TPrinterState State() const { return FState; }

    // The document goes to this PDF file when it is not empty.
    void SetPDFFileName(const QString& fileName);
    QString PDFFileName() const { return m_pdfFileName; }
    // Names the file of each document printed on PrintToPDFPrinter, from
    // the document's title; an empty name cancels the document. Without a
    // chooser such a document cannot begin.
    using PDFFileChooser = std::function<QString(const QString& title)>;
    void SetPDFFileChooser(PDFFileChooser chooser) { m_pdfChooser = std::move(chooser); }
    // The PDF file the open (or last) document went to: the one set with
    // SetPDFFileName or named for PrintToPDFPrinter; empty when a printer
    // queue took it.
    QString DocumentFileName() const { return m_documentFile; }

    void SetToDefaultPrinter();
    // False when no printer is selected (nothing to read).
    bool GetPrinter(QString& device, QString& driver, QString& port, TDeviceMode** mode);
    void SetPrinter(const QString& device, const QString& driver, const QString& port,
                    std::unique_ptr<TDeviceMode> mode);
    // The selected printer reset to its driver's default device mode, for the
    // caller to edit before BeginDocDC or NewPageDC; nullptr when there is none.
    TDeviceMode* GetDevMode();

    void BeginDoc();
    void BeginDocDC(const TDeviceMode* mode);
    void NewPage();
    void NewPageDC(const TDeviceMode* mode);
    void EndDoc();
    void Abort();
    void Refresh();

    void CheckPrinting(bool expected) const;
    // An information context for measuring; false when there is no valid
    // printer (the canvas then measures with the fixed character widths).
    bool ensureInformationContext() noexcept;

private:
    void SetState(TPrinterState state);
    void createContext(bool forDrawing, const TDeviceMode* mode);
    void releaseContext();
    void applyMode(QPagedPaintDevice& device, const TDeviceMode& mode);
    void beginDocument(const TDeviceMode* mode);
    void newPage(const TDeviceMode* mode);
    void processEvents();
    const TDeviceMode& modeOrFail();

    std::unique_ptr<TPrinterSystem> m_system;
    std::unique_ptr<TPrinterCanvas> FCanvas;
    std::unique_ptr<QStringList> FFonts;
    int FPageNumber = 0;
    std::unique_ptr<QStringList> FPrinters;
    std::vector<TPrinterDevice> m_devices; // one per entry of FPrinters
    int FPrinterIndex = -1;
    QString FTitle;
    bool FPrinting = false;
    bool FAborted = false;
    TPrinterCapabilities FCapabilities = 0;
    TPrinterState FState = psNoHandle;
    std::unique_ptr<QPagedPaintDevice> m_device; // the context
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<TDeviceMode> DeviceMode;
    QString m_pdfFileName;
    PDFFileChooser m_pdfChooser;
    QString m_documentFile;
    std::unique_ptr<QIODevice> m_measureBuffer; // what an information context of a PDF file writes into
};

// The program-wide printer object, created on first call.
TKELVRAPrinter* KELVRAPrinter();
// Replaces the program-wide object and gives back the previous one, which
// the caller then owns.
TKELVRAPrinter* SetKELVRAPrinter(TKELVRAPrinter* printer);

// Runs one printing step; an EPrinter it raises is shown to the user
// through the prompt handler and gives false; a cancelled file choice
// gives false without a word.
bool PrintGuarded(const std::function<void()>& step);
