/*
 * Prints documents on a Qt printer or into a PDF file through one shared canvas, and keeps track
 * of the printer chosen. The paint device is built only when needed: psNoHandle has none,
 * psHandleIC has a device for measuring, and psHandleDC also has an active painter. Changing the
 * printer, copies, orientation or PDF name drops the device, and the next query or document builds
 * a new one from DeviceMode. A document runs from BeginDoc through drawing and NewPage to EndDoc
 * or Abort; those settings throw EPrinter while it is open.
 */
#include "core/print/TKELVRAPrinter.h"

#include "core/controls/newkelvrawerr.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

// A cancelled exception stands for a stop the user chose, such as picking no PDF file;
// PrintGuarded then returns false without a message box.
EPrinter::EPrinter(const QString& message, bool cancelled)
    : m_message(message), m_what(message.toUtf8()), m_cancelled(cancelled)
{
}

// An entry stored without a port matches any port, but one stored with a port matches only that
// port. SetPrinter relies on this: {A, no port} matches a request for A on P1 and then takes P1 as
// its port, so a later request for A on P2 gets an entry of its own.
bool TPrinterDevice::IsEqual(const QString& driver, const QString& device, const QString& port) const
{
    Q_UNUSED(driver); // the driver is not compared
    return Device == device && (Port.isEmpty() || Port == port);
}

std::vector<TPrinterSystem::Entry> QtPrinterSystem::enumeratePrinters()
{
    std::vector<Entry> entries;
    // The PDF entry is skipped here and added last, so it appears exactly once and the list is
    // never empty.
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        if (name != PrintToPDFPrinter)
            entries.push_back(Entry{name, QString()});
    entries.push_back(Entry{PrintToPDFPrinter, QString()});
    return entries;
}

QString QtPrinterSystem::defaultPrinterName()
{
    QString name = QPrinterInfo::defaultPrinterName();
    // The default may come with driver and port behind commas; "Office,driver,port" is cut to
    // "Office" so that it can match a listed device name.
    const int comma = name.indexOf(u',');
    if (comma >= 0)
        name.truncate(comma);
    // without a printer queue, documents go to PDF files
    return name.isEmpty() ? PrintToPDFPrinter : name;
}

std::unique_ptr<TDeviceMode> QtPrinterSystem::defaultDeviceMode(const QString& device)
{
    if (device == PrintToPDFPrinter)
        return std::make_unique<TDeviceMode>();
    const QPrinterInfo info = QPrinterInfo::printerInfo(device);
    // An unknown queue gives null. SetPrinter then leaves DeviceMode empty, and reading or setting
    // copies or orientation throws NotSupported.
    if (info.isNull())
        return nullptr;
    auto mode = std::make_unique<TDeviceMode>();
    const QPageSize paper = info.defaultPageSize();
    if (paper.isValid())
        mode->dmPaper = paper;
    return mode;
}

std::unique_ptr<QPagedPaintDevice> QtPrinterSystem::openPrinter(const QString& device, const QString& title)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::NativeFormat);
    printer->setPrinterName(device);
    // The name is read back to make sure the job goes to the requested queue and no other. Null
    // makes createContext throw NotValid.
    if (!printer->isValid() || printer->printerName() != device)
        return nullptr;
    printer->setDocName(title);
    printer->setFullPage(false);
    return printer;
}

TPrinterCanvas::TPrinterCanvas(TKELVRAPrinter& printer) : m_printer(printer)
{
}

QSize TPrinterCanvas::textExtent(const QString& text) const
{
    // Text can be measured before a document is open, so a measuring device is made on demand.
    // While printing, the drawing device already exists and is used.
    m_printer.ensureInformationContext();
    return KXPainterCanvas::textExtent(text);
}

int TPrinterCanvas::logicalDpiY() const
{
    m_printer.ensureInformationContext();
    return KXPainterCanvas::logicalDpiY();
}

void TPrinterCanvas::beforeDrawing()
{
    m_printer.CheckPrinting(true);
}

TKELVRAPrinter::TKELVRAPrinter() : TKELVRAPrinter(std::make_unique<QtPrinterSystem>())
{
}

TKELVRAPrinter::TKELVRAPrinter(std::unique_ptr<TPrinterSystem> system) : m_system(std::move(system))
{
}

TKELVRAPrinter::~TKELVRAPrinter()
{
    // An open document is finished here, not aborted. The catch is needed because an exception
    // leaving a destructor would end the program.
    if (FPrinting) {
        try {
            EndDoc();
        } catch (const EPrinter&) {
            // the document is given up; nothing is left to report to
        }
    }
    FPrinting = false;
    releaseContext();
}

void TKELVRAPrinter::CheckPrinting(bool expected) const
{
    if (expected && !FPrinting)
        throw EPrinter(PrinterMessages::NotPrinting);
    if (!expected && FPrinting)
        throw EPrinter(PrinterMessages::Printing);
}

// The order matters: the canvas holds plain pointers and is detached first, the painter must end
// before its device goes, and the measuring buffer must outlive the PDF writer that points to it.
// FState is left alone, so callers set it themselves.
void TKELVRAPrinter::releaseContext()
{
    if (FCanvas) {
        FCanvas->setPainter(nullptr);
        FCanvas->setDevice(nullptr);
    }
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    m_device.reset();
    m_measureBuffer.reset();
}

void TKELVRAPrinter::applyMode(QPagedPaintDevice& device, const TDeviceMode& mode)
{
    const QPageLayout::Orientation orientation =
        mode.dmOrientation == TDeviceMode::DMORIENT_PORTRAIT ? QPageLayout::Portrait : QPageLayout::Landscape;
    QMarginsF margins = device.pageLayout().margins();
    // A PDF page gets zero margins, so its coordinates cover the whole sheet; a real printer keeps
    // the margins it reports.
    if (!dynamic_cast<QPrinter*>(&device))
        margins = QMarginsF();
    device.setPageLayout(QPageLayout(mode.dmPaper, orientation, margins));
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) {
        printer->setCopyCount(qMax<int>(1, mode.dmCopies));
        printer->setCollateCopies(mode.dmCollate);
    }
}

// Callers release the old context first. Device, painter and canvas links are stored only at the
// end, so a throw on the way leaves them empty. FState is the caller's to set.
void TKELVRAPrinter::createContext(bool forDrawing, const TDeviceMode* mode)
{
    // a printer object nobody has pointed at a printer prints on the default one
    if (m_pdfFileName.isEmpty() && FPrinterIndex == -1)
        GetPrinterIndex();
    std::unique_ptr<QPagedPaintDevice> device;
    if (forDrawing)
        m_documentFile = m_pdfFileName;
    // A preset PDF file name wins over whatever printer is selected; the PDF entry of the printer
    // list counts only without one.
    const bool pdfPrinter = m_pdfFileName.isEmpty() && FPrinterIndex >= 0 &&
                            FPrinterIndex < static_cast<int>(m_devices.size()) &&
                            m_devices[static_cast<size_t>(FPrinterIndex)].Device == PrintToPDFPrinter;
    if (!m_pdfFileName.isEmpty() || pdfPrinter) {
        std::unique_ptr<QPdfWriter> writer;
        if (!m_pdfFileName.isEmpty()) {
            writer = std::make_unique<QPdfWriter>(m_pdfFileName);
        } else if (!forDrawing) {
            // measuring needs a page but no file
            m_measureBuffer = std::make_unique<QBuffer>();
            writer = std::make_unique<QPdfWriter>(m_measureBuffer.get());
        } else {
            const QString file = m_pdfChooser ? m_pdfChooser(FTitle) : QString();
            // No chooser and a chooser left without a choice both give an empty name, and both
            // count as cancelled.
            if (file.isEmpty())
                throw EPrinter(PrinterMessages::NoPDFFile, true);
            m_documentFile = file;
            writer = std::make_unique<QPdfWriter>(file);
        }
        // At 300 dots per inch and without margins, a portrait A4 page is about 2480 dots wide
        // (210 / 25.4 * 300).
        writer->setResolution(300);
        writer->setTitle(FTitle);
        writer->setCreator(QStringLiteral("Lumora"));
        device = std::move(writer);
    } else {
        if (FPrinterIndex < 0 || FPrinterIndex >= static_cast<int>(m_devices.size()))
            throw EPrinter(PrinterMessages::NotValid);
        device = m_system->openPrinter(m_devices[static_cast<size_t>(FPrinterIndex)].Device, FTitle);
        if (!device)
            throw EPrinter(PrinterMessages::NotValid);
    }
    // A mode passed in serves this context only and is not stored; DeviceMode stays as it was. The
    // layout has to be set before the painter begins, because that starts the first page.
    const TDeviceMode* m = mode ? mode : DeviceMode.get();
    if (m)
        applyMode(*device, *m);
    if (forDrawing) {
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(device.get()))
            throw EPrinter(PrinterMessages::NotValid);
        sendPenAgain(*painter);
        m_painter = std::move(painter);
    }
    m_device = std::move(device);
    if (FCanvas) {
        FCanvas->setDevice(m_device.get());
        FCanvas->setPainter(m_painter.get());
    }
}

void TKELVRAPrinter::SetState(TPrinterState state)
{
    if (state == FState)
        return;
    switch (state) {
    case psNoHandle:
        // Dropping the context would end the painter of an open document, so this throws instead.
        CheckPrinting(false);
        releaseContext();
        break;
    case psHandleIC:
        if (FState == psHandleDC)
            return; // a full context serves
        releaseContext();
        createContext(false, nullptr);
        break;
    case psHandleDC:
        releaseContext();
        // Set before the new context is built, so that a failure leaves a state that matches the
        // empty members.
        FState = psNoHandle;
        createContext(true, nullptr);
        break;
    }
    FState = state;
}

KXCanvas& TKELVRAPrinter::GetCanvas()
{
    if (!FCanvas) {
        FCanvas = std::make_unique<TPrinterCanvas>(*this);
        FCanvas->setDevice(m_device.get());
        FCanvas->setPainter(m_painter.get());
    }
    return *FCanvas;
}

bool TKELVRAPrinter::ensureInformationContext() noexcept
{
    if (m_device)
        return true;
    try {
        SetState(psHandleIC);
    } catch (const EPrinter&) {
        return false;
    }
    return m_device != nullptr;
}

// The pointer belongs to this object and is good only until the context is next released, for
// instance by a printer change or EndDoc.
QPaintDevice* TKELVRAPrinter::GetHandle()
{
    SetState(psHandleIC);
    return m_device.get();
}

// The list is kept until SetPrinter or Refresh drops it, which also ends the reference given out
// here. Without a usable printer the call throws.
const QStringList& TKELVRAPrinter::GetFonts()
{
    if (!FFonts) {
        SetState(psHandleIC);
        auto fonts = std::make_unique<QStringList>(QFontDatabase::families());
        FFonts = std::move(fonts);
    }
    return *FFonts;
}

int TKELVRAPrinter::GetPageWidth()
{
    SetState(psHandleIC);
    return m_device->width();
}

int TKELVRAPrinter::GetPageHeight()
{
    SetState(psHandleIC);
    return m_device->height();
}

const TDeviceMode& TKELVRAPrinter::modeOrFail()
{
    // the device mode is the selected printer's, the default one when none is
    if (!DeviceMode && m_pdfFileName.isEmpty() && FPrinterIndex == -1)
        GetPrinterIndex();
    if (!DeviceMode)
        throw EPrinter(PrinterMessages::NotSupported);
    return *DeviceMode;
}

int TKELVRAPrinter::GetCopies()
{
    return modeOrFail().dmCopies;
}

void TKELVRAPrinter::SetCopies(int copies)
{
    CheckPrinting(false);
    // Called for its effect: afterwards DeviceMode is known to exist and can be written to.
    modeOrFail();
    // The bounds keep the value within 16 bits: 0 becomes 1 and 40000 becomes 32767, where a bare
    // cast would give -25536.
    DeviceMode->dmCopies = static_cast<qint16>(qBound(1, copies, 32767));
    SetState(psNoHandle);
}

TPrinterOrientation TKELVRAPrinter::GetOrientation()
{
    return modeOrFail().dmOrientation == TDeviceMode::DMORIENT_PORTRAIT ? poPortrait : poLandscape;
}

void TKELVRAPrinter::SetOrientation(TPrinterOrientation orientation)
{
    CheckPrinting(false);
    modeOrFail();
    DeviceMode->dmOrientation =
        orientation == poPortrait ? TDeviceMode::DMORIENT_PORTRAIT : TDeviceMode::DMORIENT_LANDSCAPE;
    SetState(psNoHandle);
}

const QStringList& TKELVRAPrinter::GetPrinters()
{
    // Names and m_devices run in parallel, so one index serves both. A device X with ports "P1,
    // P2" becomes "X on P1" and "X on P2", both opening X. Both lists are finished before either
    // is stored.
    if (!FPrinters) {
        auto names = std::make_unique<QStringList>();
        std::vector<TPrinterDevice> devices;
        for (const TPrinterSystem::Entry& e : m_system->enumeratePrinters()) {
            if (e.ports.isEmpty()) {
                names->append(e.name);
                devices.push_back(TPrinterDevice{QString(), e.name, QString()});
                continue;
            }
            // a local printer without named queues: one entry per port
            for (QString port : e.ports.split(u',', Qt::SkipEmptyParts)) {
                while (port.startsWith(u' '))
                    port.remove(0, 1);
                names->append(QStringLiteral("%1 on %2").arg(e.name, port));
                devices.push_back(TPrinterDevice{QString(), e.name, port});
            }
        }
        FPrinters = std::move(names);
        m_devices = std::move(devices);
    }
    return *FPrinters;
}

int TKELVRAPrinter::GetPrinterIndex()
{
    if (FPrinterIndex == -1)
        SetToDefaultPrinter();
    return FPrinterIndex;
}

void TKELVRAPrinter::SetPrinterIndex(int index)
{
    CheckPrinting(false);
    if (index == -1) {
        SetToDefaultPrinter();
        return;
    }
    // GetPrinters also fills m_devices, which is indexed below.
    if (index < -1 || index >= static_cast<int>(GetPrinters().size()))
        throw EPrinter(PrinterMessages::IndexOutOfRange);
    // Choosing the current printer again keeps its copies and orientation, whereas -1 selects the
    // default printer afresh with a new mode.
    if (index == FPrinterIndex)
        return;
    DeviceMode.reset();
    // A copy, because SetPrinter takes references and may change or grow m_devices while it still
    // uses them.
    const TPrinterDevice d = m_devices[static_cast<size_t>(index)];
    SetPrinter(d.Device, d.Driver, d.Port, nullptr);
}

// An empty list leaves the selection unchanged without an error, but a list lacking the default
// name throws NoDefault. Case is ignored, and of several ports the first entry is taken.
void TKELVRAPrinter::SetToDefaultPrinter()
{
    if (GetPrinters().isEmpty())
        return;
    const QString name = m_system->defaultPrinterName();
    if (!name.isEmpty()) {
        for (size_t i = 0; i < m_devices.size(); ++i) {
            if (m_devices[i].Device.compare(name, Qt::CaseInsensitive) == 0) {
                const TPrinterDevice d = m_devices[i];
                SetPrinter(d.Device, d.Driver, d.Port, nullptr);
                return;
            }
        }
    }
    throw EPrinter(PrinterMessages::NoDefault);
}

bool TKELVRAPrinter::GetPrinter(QString& device, QString& driver, QString& port, TDeviceMode** mode)
{
    const int index = GetPrinterIndex();
    if (index < 0 || index >= static_cast<int>(m_devices.size()))
        return false;
    const TPrinterDevice& d = m_devices[static_cast<size_t>(index)];
    device = d.Device;
    driver = d.Driver;
    port = d.Port;
    // The mode remains owned by this object; the pointer is invalid once another printer is
    // selected.
    if (mode)
        *mode = DeviceMode.get();
    return true;
}

// All printer selection ends here. The given mode is taken over, and null asks the system for the
// device's default. A device not in the list is added to it as "device on port", so FPrinterIndex
// always refers to an entry afterwards.
void TKELVRAPrinter::SetPrinter(const QString& device, const QString& driver, const QString& port,
                                std::unique_ptr<TDeviceMode> mode)
{
    CheckPrinting(false);
    DeviceMode = std::move(mode);
    FFonts.reset();
    SetState(psNoHandle);
    GetPrinters();
    int found = -1;
    for (size_t i = 0; i < m_devices.size(); ++i) {
        if (m_devices[i].IsEqual(driver, device, port)) {
            m_devices[i].Port = port;
            found = static_cast<int>(i);
            break;
        }
    }
    if (found < 0) {
        FPrinters->append(QStringLiteral("%1 on %2").arg(device, port));
        m_devices.push_back(TPrinterDevice{driver, device, port});
        found = static_cast<int>(m_devices.size()) - 1;
    }
    FPrinterIndex = found;
    if (!DeviceMode)
        DeviceMode = m_system->defaultDeviceMode(device);
    FCapabilities = 0;
    if (DeviceMode) {
        if (DeviceMode->dmFields & TDeviceMode::DM_ORIENTATION)
            FCapabilities |= printerCapabilityBit(pcOrientation);
        if (DeviceMode->dmFields & TDeviceMode::DM_COPIES)
            FCapabilities |= printerCapabilityBit(pcCopies);
        if (DeviceMode->dmFields & TDeviceMode::DM_COLLATE)
            FCapabilities |= printerCapabilityBit(pcCollation);
    }
}

TDeviceMode* TKELVRAPrinter::GetDevMode()
{
    QString device;
    QString driver;
    QString port;
    if (!GetPrinter(device, driver, port, nullptr)) {
        // no printer: a PDF file keeps its own device mode
        return m_pdfFileName.isEmpty() ? nullptr : DeviceMode.get();
    }
    // Selecting the printer again with no mode replaces DeviceMode by the default. Copies and
    // orientation set earlier are lost, and mode pointers given out before become invalid.
    SetPrinter(device, driver, port, nullptr);
    return DeviceMode.get();
}

void TKELVRAPrinter::SetPDFFileName(const QString& fileName)
{
    CheckPrinting(false);
    SetState(psNoHandle);
    m_pdfFileName = fileName;
    // A mode already taken from a printer is kept along with its capabilities. An empty file name
    // leads output back to the selected printer.
    if (!m_pdfFileName.isEmpty() && !DeviceMode) {
        DeviceMode = std::make_unique<TDeviceMode>();
        FCapabilities = printerCapabilityBit(pcCopies) | printerCapabilityBit(pcOrientation) |
                        printerCapabilityBit(pcCollation);
    }
}

void TKELVRAPrinter::beginDocument(const TDeviceMode* mode)
{
    CheckPrinting(false);
    // printing is set on only after the context exists, so a failure
    // leaves no document open
    releaseContext();
    FState = psNoHandle;
    createContext(true, mode);
    FState = psHandleDC;
    FPrinting = true;
    FAborted = false;
    // Starting the painter has already opened the first page, so no newPage call precedes it.
    FPageNumber = 1;
}

void TKELVRAPrinter::BeginDoc()
{
    beginDocument(nullptr);
}

void TKELVRAPrinter::BeginDocDC(const TDeviceMode* mode)
{
    beginDocument(mode);
}

void TKELVRAPrinter::newPage(const TDeviceMode* mode)
{
    CheckPrinting(true);
    // The layout must change before the page is started, since it applies to the page that
    // follows.
    if (mode)
        applyMode(*m_device, *mode);
    m_device->newPage();
    if (m_painter)
        sendPenAgain(*m_painter);
    // Counted before events run: Abort sets the number to 0, and counting afterwards would leave 1
    // with no document open. After such an Abort, the caller's next NewPage or EndDoc throws
    // NotPrinting.
    ++FPageNumber;
    // the abort check: a Cancel button may call Abort from here
    processEvents();
}

void TKELVRAPrinter::NewPage()
{
    newPage(nullptr);
}

void TKELVRAPrinter::NewPageDC(const TDeviceMode* mode)
{
    newPage(mode);
}

void TKELVRAPrinter::EndDoc()
{
    CheckPrinting(true);
    bool written = true;
    if (!FAborted && m_painter && m_painter->isActive())
        written = m_painter->end();
    // All state is reset before a failed write is reported, so a new document can be started after
    // the exception.
    FPrinting = false;
    FAborted = false;
    FPageNumber = 0;
    releaseContext();
    FState = psNoHandle;
    if (!written)
        throw EPrinter(PrinterMessages::NotValid);
}

void TKELVRAPrinter::Abort()
{
    CheckPrinting(true);
    if (auto* printer = dynamic_cast<QPrinter*>(m_device.get())) {
        printer->abort();
    } else if (m_painter && m_painter->isActive()) {
        // a PDF file is not left half written
        m_painter->end();
        QFile::remove(m_pdfFileName.isEmpty() ? m_documentFile : m_pdfFileName);
    }
    // Tells EndDoc to clean up without ending the painter as a finished document or reporting a
    // write error; EndDoc clears the flag again.
    FAborted = true;
    EndDoc();
}

// References from GetFonts and GetPrinters end here, and the next call reads the lists anew. The
// selected index and DeviceMode stay.
void TKELVRAPrinter::Refresh()
{
    FFonts.reset();
    FPrinters.reset();
}

void TKELVRAPrinter::processEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

namespace {

std::unique_ptr<TKELVRAPrinter>& programPrinter()
{
    static std::unique_ptr<TKELVRAPrinter> printer;
    return printer;
}

} // namespace

TKELVRAPrinter* KELVRAPrinter()
{
    if (!programPrinter())
        programPrinter() = std::make_unique<TKELVRAPrinter>();
    return programPrinter().get();
}

// Takes ownership of the new printer and hands the previous one to the caller, who must delete it.
// It is released first because reset would otherwise destroy it. After null, the next
// KELVRAPrinter call creates a new printer.
TKELVRAPrinter* SetKELVRAPrinter(TKELVRAPrinter* printer)
{
    TKELVRAPrinter* previous = programPrinter().release();
    programPrinter().reset(printer);
    return previous;
}

// False means the step stopped, whether by error or by cancelling. Exceptions other than EPrinter
// pass through to the caller.
bool PrintGuarded(const std::function<void()>& step)
{
    try {
        step();
    } catch (const EPrinter& e) {
        if (!e.cancelled())
            newkelvrawerr::KELVRAMessageDlg(e.message(), mtError, mbOK, 0);
        return false;
    }
    return true;
}
