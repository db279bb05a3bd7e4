#include "core/print/TKELVRAPrinter.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/NewKelvraGraf.h"
#include "testsupport/ScriptedPrompts.h"

#include <QFile>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A printing system with a fixed list of printers and nothing to print on.
class FakePrinterSystem final : public TPrinterSystem {
public:
    FakePrinterSystem(std::vector<Entry> printers, QString defaultName)
        : m_printers(std::move(printers)), m_default(std::move(defaultName))
    {
    }
    std::vector<Entry> enumeratePrinters() override { return m_printers; }
    QString defaultPrinterName() override { return m_default; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString& device) override
    {
        for (const Entry& e : m_printers) {
            if (e.name == device)
                return std::make_unique<TDeviceMode>();
        }
        return nullptr;
    }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }

private:
    std::vector<Entry> m_printers;
    QString m_default;
};

// Printers whose documents go to one PDF file; it keeps the device asked for.
class PdfBackedPrinterSystem final : public TPrinterSystem {
public:
    PdfBackedPrinterSystem(QStringList names, QString defaultName, QString file)
        : m_names(std::move(names)), m_default(std::move(defaultName)), m_file(std::move(file))
    {
    }
    std::vector<Entry> enumeratePrinters() override
    {
        std::vector<Entry> entries;
        for (const QString& n : m_names)
            entries.push_back(Entry{n, QString()});
        return entries;
    }
    QString defaultPrinterName() override { return m_default; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString& device) override
    {
        if (!m_names.contains(device))
            return nullptr;
        auto mode = std::make_unique<TDeviceMode>();
        mode->dmCopies = 2; // told apart from the object's own defaults
        return mode;
    }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString& device, const QString&) override
    {
        opened.append(device);
        return std::make_unique<QPdfWriter>(m_file);
    }
    QStringList opened;

private:
    QStringList m_names;
    QString m_default;
    QString m_file;
};

std::unique_ptr<TKELVRAPrinter> printerWith(std::vector<TPrinterSystem::Entry> printers, QString defaultName)
{
    return std::make_unique<TKELVRAPrinter>(
        std::make_unique<FakePrinterSystem>(std::move(printers), std::move(defaultName)));
}

QString raised(const std::function<void()>& step)
{
    try {
        step();
    } catch (const EPrinter& e) {
        return e.message();
    }
    return QString();
}

// The page sizes pdfinfo reports, "595.28 x 841.89" for A4 portrait.
QStringList pageSizes(const QString& file, int pages)
{
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdfinfo.isEmpty())
        return {};
    QProcess p;
    p.start(pdfinfo, {"-f", "1", "-l", QString::number(pages), file});
    p.waitForFinished(30000);
    QStringList sizes;
    const QRegularExpression size("Page\\s+\\d+ size:\\s+([0-9.]+ x [0-9.]+)");
    auto it = size.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext())
        sizes.append(it.next().captured(1));
    return sizes;
}

class Printer : public ::testing::Test {
protected:
    void SetUp() override { ensureGuiApp(); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Printer, EnumerationDefaultAndIndex)
{
    auto printer = printerWith({{"Office", ""}, {"Plotter", ""}, {"Local", "LPT1:, COM1:"}}, "plotter");
    EXPECT_EQ(printer->GetPrinters(),
              QStringList({"Office", "Plotter", "Local on LPT1:", "Local on COM1:"}));
    EXPECT_EQ(printer->GetPrinterIndex(), 1); // the default, found without regard to case
    QString device, driver, port;
    TDeviceMode* mode = nullptr;
    ASSERT_TRUE(printer->GetPrinter(device, driver, port, &mode));
    EXPECT_EQ(device, "Plotter");
    EXPECT_NE(mode, nullptr);
    EXPECT_EQ(printer->Capabilities(), printerCapabilityBit(pcCopies) | printerCapabilityBit(pcOrientation) |
                                           printerCapabilityBit(pcCollation));

    printer->SetPrinterIndex(3);
    ASSERT_TRUE(printer->GetPrinter(device, driver, port, nullptr));
    EXPECT_EQ(device, "Local");
    EXPECT_EQ(port, "COM1:");
    printer->SetPrinterIndex(-1); // back to the system default
    EXPECT_EQ(printer->GetPrinterIndex(), 1);

    // a printer not in the list is appended under "device on port"
    printer->SetPrinter("Remote", "", "NET:", nullptr);
    EXPECT_EQ(printer->GetPrinters().last(), "Remote on NET:");
    EXPECT_EQ(printer->GetPrinterIndex(), 4);
    EXPECT_EQ(printer->Capabilities(), 0u); // the system knows no device mode for it
}

TEST_F(Printer, MachineWithoutPrinters)
{
    auto printer = printerWith({}, "");
    EXPECT_TRUE(printer->GetPrinters().isEmpty());
    printer->SetToDefaultPrinter();
    EXPECT_EQ(printer->GetPrinterIndex(), -1);
    QString device, driver, port;
    EXPECT_FALSE(printer->GetPrinter(device, driver, port, nullptr));
    EXPECT_EQ(printer->GetDevMode(), nullptr);
}

TEST_F(Printer, ErrorStates)
{
    using Make = std::function<std::unique_ptr<TKELVRAPrinter>()>;
    const Make none = [] { return printerWith({}, ""); };
    const Make two = [] { return printerWith({{"Office", ""}, {"Plotter", ""}}, "Office"); };
    const Make noDefault = [] { return printerWith({{"Office", ""}}, "Elsewhere"); };
    struct Case {
        const char* name;
        Make make;
        std::function<void(TKELVRAPrinter&)> step;
        QString message;
    };
    const Case cases[] = {
        {"index past the list", two, [](TKELVRAPrinter& p) { p.SetPrinterIndex(2); }, PrinterMessages::IndexOutOfRange},
        {"index below -1", two, [](TKELVRAPrinter& p) { p.SetPrinterIndex(-2); }, PrinterMessages::IndexOutOfRange},
        {"default not in the list", noDefault, [](TKELVRAPrinter& p) { p.GetPrinterIndex(); }, PrinterMessages::NoDefault},
        {"no default printer at all", [] { return printerWith({{"Office", ""}}, ""); },
         [](TKELVRAPrinter& p) { p.SetToDefaultPrinter(); }, PrinterMessages::NoDefault},
        {"end without a document", two, [](TKELVRAPrinter& p) { p.EndDoc(); }, PrinterMessages::NotPrinting},
        {"new page without a document", two, [](TKELVRAPrinter& p) { p.NewPage(); }, PrinterMessages::NotPrinting},
        {"abort without a document", two, [](TKELVRAPrinter& p) { p.Abort(); }, PrinterMessages::NotPrinting},
        {"orientation without a device mode", none, [](TKELVRAPrinter& p) { p.GetOrientation(); },
         PrinterMessages::NotSupported},
        {"copies without a device mode", none, [](TKELVRAPrinter& p) { p.SetCopies(2); }, PrinterMessages::NotSupported},
        {"document without a printer", none, [](TKELVRAPrinter& p) { p.BeginDoc(); }, PrinterMessages::NotValid},
        {"printer that cannot be opened", two, [](TKELVRAPrinter& p) { p.GetPrinterIndex(); p.BeginDoc(); },
         PrinterMessages::NotValid},
        {"page width of a printer that cannot be opened", two,
         [](TKELVRAPrinter& p) { p.GetPrinterIndex(); p.GetPageWidth(); }, PrinterMessages::NotValid},
        {"drawing outside a document", two,
         [](TKELVRAPrinter& p) { NewKelvraGraf::DrawLine(p.GetCanvas(), {0, 0}, {1, 1}, Qt::black, 1, Qt::SolidLine); },
         PrinterMessages::NotPrinting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto printer = c.make();
        EXPECT_EQ(raised([&] { c.step(*printer); }), c.message);
        // the object stays usable: no document was left open
        EXPECT_FALSE(printer->Printing());
        EXPECT_EQ(printer->PageNumber(), 0);
    }
}

TEST_F(Printer, RefusalsWhilePrinting)
{
    auto printer = printerWith({{"Office", ""}}, "Office");
    const QString file = dir.filePath("busy.pdf");
    printer->SetPDFFileName(file);
    printer->BeginDoc();
    ASSERT_TRUE(printer->Printing());
    struct Case { const char* name; std::function<void()> step; };
    const Case cases[] = {
        {"orientation", [&] { printer->SetOrientation(poLandscape); }},
        {"copies", [&] { printer->SetCopies(3); }},
        {"printer index", [&] { printer->SetPrinterIndex(0); }},
        {"printer", [&] { printer->SetPrinter("Office", "", "", nullptr); }},
        {"second document", [&] { printer->BeginDoc(); }},
        {"PDF file", [&] { printer->SetPDFFileName(QString()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(raised(c.step), PrinterMessages::Printing);
        EXPECT_TRUE(printer->Printing());
    }
    printer->EndDoc();
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(Printer, PaperAndOrientationPerPage)
{
    auto printer = printerWith({}, "");
    const QString file = dir.filePath("pages.pdf");
    printer->SetPDFFileName(file);
    printer->SetTitle("Schedule");
    EXPECT_EQ(printer->GetOrientation(), poPortrait);
    const int portraitWidth = printer->GetPageWidth();
    const int portraitHeight = printer->GetPageHeight();
    EXPECT_GT(portraitHeight, portraitWidth);

    TDeviceMode* mode = printer->GetDevMode();
    ASSERT_NE(mode, nullptr);
    TDeviceMode landscape = *mode;
    landscape.dmOrientation = TDeviceMode::DMORIENT_LANDSCAPE;
    TDeviceMode a3 = *mode;
    a3.dmPaper = QPageSize(QPageSize::A3);

    printer->BeginDoc();
    EXPECT_EQ(printer->PageNumber(), 1);
    NewKelvraGraf::ShowText(printer->GetCanvas(), 100, 100, "Page one");
    printer->NewPageDC(&landscape);
    EXPECT_EQ(printer->PageNumber(), 2);
    NewKelvraGraf::ShowText(printer->GetCanvas(), 100, 100, "Page two");
    printer->NewPageDC(&a3);
    NewKelvraGraf::ShowText(printer->GetCanvas(), 100, 100, "Page three");
    printer->EndDoc();
    EXPECT_FALSE(printer->Printing());
    EXPECT_EQ(printer->PageNumber(), 0);
    // the document's device mode is unchanged by the pages
    EXPECT_EQ(printer->GetOrientation(), poPortrait);
    EXPECT_EQ(printer->GetPageWidth(), portraitWidth);

    const QStringList sizes = pageSizes(file, 3);
    if (sizes.isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    EXPECT_EQ(sizes, QStringList({"595 x 842", "842 x 595", "842 x 1191"}));
}

TEST_F(Printer, BeginDocDCSetsTheFirstPage)
{
    auto printer = printerWith({}, "");
    const QString file = dir.filePath("landscape.pdf");
    printer->SetPDFFileName(file);
    TDeviceMode landscape;
    landscape.dmOrientation = TDeviceMode::DMORIENT_LANDSCAPE;
    printer->BeginDocDC(&landscape);
    EXPECT_GT(printer->GetPageWidth(), printer->GetPageHeight());
    printer->NewPage();
    printer->EndDoc();
    const QStringList sizes = pageSizes(file, 2);
    if (sizes.isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    EXPECT_EQ(sizes, QStringList({"842 x 595", "842 x 595"}));
}

TEST_F(Printer, AbortLeavesNoFileAndNoDocument)
{
    auto printer = printerWith({}, "");
    const QString file = dir.filePath("aborted.pdf");
    printer->SetPDFFileName(file);
    printer->BeginDoc();
    printer->NewPage();
    printer->Abort();
    EXPECT_FALSE(printer->Printing());
    EXPECT_FALSE(printer->Aborted());
    EXPECT_EQ(printer->PageNumber(), 0);
    EXPECT_FALSE(QFile::exists(file));
    // and the object prints again
    printer->BeginDoc();
    printer->EndDoc();
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(Printer, UnwritablePdfFileIsNotAValidPrinter)
{
    auto printer = printerWith({}, "");
    printer->SetPDFFileName(dir.filePath("missing folder/out.pdf"));
    EXPECT_EQ(raised([&] { printer->BeginDoc(); }), PrinterMessages::NotValid);
    EXPECT_FALSE(printer->Printing());
}

TEST_F(Printer, GuardShowsThePrinterMessage)
{
    ScriptedPrompts prompts;
    auto printer = printerWith({}, "");
    EXPECT_FALSE(PrintGuarded([&] { printer->EndDoc(); }));
    EXPECT_TRUE(PrintGuarded([] {}));
    EXPECT_EQ(prompts.texts(), QStringList({PrinterMessages::NotPrinting}));
}

TEST_F(Printer, ProgramWidePrinterCanBeReplaced)
{
    TKELVRAPrinter* first = KELVRAPrinter();
    EXPECT_EQ(KELVRAPrinter(), first);
    auto* mine = printerWith({}, "").release();
    TKELVRAPrinter* previous = SetKELVRAPrinter(mine);
    EXPECT_EQ(previous, first);
    EXPECT_EQ(KELVRAPrinter(), mine);
    EXPECT_EQ(SetKELVRAPrinter(previous), mine); // the caller owns what comes back
    delete mine;
    EXPECT_EQ(KELVRAPrinter(), first);
}

TEST_F(Printer, CanvasMeasuresBeforeTheDocument)
{
    auto none = printerWith({}, "");
    EXPECT_FALSE(none->GetCanvas().textExtent("H").isValid()); // the fixed widths then
    // round(8 / 8 * (96 / 300 * 24)) for the H of an 8-point font at 96 dpi
    EXPECT_EQ(NewKelvraGraf::GetMyTextWidth(none->GetCanvas(), "H"), 8);

    auto printer = printerWith({}, "");
    printer->SetPDFFileName(dir.filePath("measured.pdf"));
    KXCanvas& canvas = printer->GetCanvas();
    EXPECT_TRUE(canvas.textExtent("H").isValid());
    EXPECT_EQ(canvas.logicalDpiY(), 300);
    EXPECT_EQ(printer->State(), psHandleIC);
    EXPECT_FALSE(QFile::exists(dir.filePath("measured.pdf"))); // measuring writes nothing
}

TEST_F(Printer, SystemPrintersComeFromThePrintingSystem)
{
    TKELVRAPrinter printer; // over QPrinterInfo (CUPS)
    const QStringList names = QPrinterInfo::availablePrinterNames();
    // the PDF file printer follows the queues
    EXPECT_EQ(printer.GetPrinters(), names + QStringList{PrintToPDFPrinter});
    if (names.isEmpty()) {
        // a machine without printer queues prints to PDF files
        EXPECT_EQ(printer.GetPrinters().value(printer.GetPrinterIndex()), PrintToPDFPrinter);
        return;
    }
    const QString def = QPrinterInfo::defaultPrinterName();
    if (names.contains(def)) {
        EXPECT_EQ(printer.GetPrinters().at(printer.GetPrinterIndex()), def);
    }
}

TEST_F(Printer, FontsComeFromTheFontDatabase)
{
    auto printer = printerWith({}, "");
    printer->SetPDFFileName(dir.filePath("fonts.pdf"));
    EXPECT_TRUE(printer->GetFonts().contains("Liberation Sans"));
}

TEST_F(Printer, NoPrinterChosenMeansTheDefaultPrinter)
{
    const QStringList names{"Office", "Plotter"};
    struct Case {
        const char* name;
        std::function<void(TKELVRAPrinter&)> step;
    };
    const Case cases[] = {
        {"orientation", [](TKELVRAPrinter& p) { EXPECT_EQ(p.GetOrientation(), poPortrait); }},
        {"copies", [](TKELVRAPrinter& p) { EXPECT_EQ(p.GetCopies(), 2); }},
        {"setting the orientation",
         [](TKELVRAPrinter& p) {
             p.SetOrientation(poLandscape);
             EXPECT_EQ(p.GetOrientation(), poLandscape);
         }},
        {"page width", [](TKELVRAPrinter& p) { EXPECT_GT(p.GetPageWidth(), 0); }},
        {"document",
         [](TKELVRAPrinter& p) {
             p.BeginDoc();
             NewKelvraGraf::ShowText(p.GetCanvas(), 100, 100, "Default");
             p.EndDoc();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto system = std::make_unique<PdfBackedPrinterSystem>(names, "plotter", dir.filePath("default.pdf"));
        PdfBackedPrinterSystem* s = system.get();
        TKELVRAPrinter printer(std::move(system));
        EXPECT_EQ(raised([&] { c.step(printer); }), QString());
        EXPECT_EQ(printer.GetPrinters().at(printer.GetPrinterIndex()), "Plotter");
        for (const QString& device : s->opened)
            EXPECT_EQ(device, "Plotter");
    }
}

// The PDF file printer of the system's printing: each document goes to the
// file its chooser names, measuring writes no file, and a document without
// a file does not begin.
TEST_F(Printer, ThePdfFilePrinterWritesEachDocumentToTheFileChosen)
{
    TKELVRAPrinter printer;
    printer.SetPrinterIndex(int(printer.GetPrinters().indexOf(PrintToPDFPrinter)));
    EXPECT_THROW(printer.BeginDoc(), EPrinter) << "no chooser";
    EXPECT_FALSE(printer.Printing());
    QStringList titles;
    QString next = dir.filePath("first.pdf");
    printer.SetPDFFileChooser([&](const QString& title) {
        titles << title;
        return next;
    });
    printer.SetTitle(QStringLiteral("Plan"));
    EXPECT_GT(printer.GetPageWidth(), 2000); // A4 at 300 dpi, measured on no file
    EXPECT_TRUE(titles.isEmpty());
    printer.BeginDoc();
    printer.GetCanvas().textOut(100, 100, QStringLiteral("first page"));
    printer.EndDoc();
    EXPECT_EQ(titles, QStringList{QStringLiteral("Plan")});
    EXPECT_EQ(printer.DocumentFileName(), dir.filePath("first.pdf"));
    QFile first(dir.filePath("first.pdf"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_TRUE(first.readAll().startsWith("%PDF"));
    next.clear(); // cancelled
    try {
        printer.BeginDoc();
        ADD_FAILURE() << "a cancelled file begins no document";
    } catch (const EPrinter& e) {
        EXPECT_EQ(e.message(), PrinterMessages::NoPDFFile);
        EXPECT_TRUE(e.cancelled());
    }
    EXPECT_FALSE(printer.Printing());
    {
        // a cancelled file choice ends the print quietly
        ScriptedPrompts prompts;
        EXPECT_FALSE(PrintGuarded([&] { printer.BeginDoc(); }));
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
        EXPECT_FALSE(printer.Printing());
    }
}
