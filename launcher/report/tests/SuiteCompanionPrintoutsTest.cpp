/*
 * Drives the bracing section of the whole-job print from end to end: a job saved to a test folder
 * is printed to a PDF, and the text read back from it is compared with forces worked out from the
 * same data. BracingJob holds the folder, settings, printer and canvases for one run, and
 * Installed keeps the companion service in place for the length of a scope. Both tests write the
 * job file and install the service before they print. The second expects a damaged file to raise
 * an error and stay unchanged.
 */
#include "launcher/report/SuiteCompanionPrintouts.h"

#include "launcher/report/JobReportPrintouts.h"
#include "launcher/report/WholeJobPrintRun.h"
#include "programs/bracing/BracingDesignData.h"

#include "core/files/KXFont.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QProcess>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

void ensureApp()
{
    // QApplication keeps references to argc and argv for as long as it lives, so these have to be
    // static.
    static int argc = 1;
    static char name[] = "launcher_report_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

// Offers no queues or device modes, so a run doesn't depend on the machine's printers; the output
// goes to the PDF file named before BeginDoc.
class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// The service installed for the life of a test.
struct Installed {
    SuiteCompanionPrintouts service;
    // Declared after service, so the service is built before it is installed. The destructor body
    // runs before members are destroyed, so the earlier service is back in place while this one
    // still exists.
    CompanionPrintouts* previous = CompanionPrintoutService::install(&service);
    ~Installed() { CompanionPrintoutService::install(previous); }
};

struct BracingJob {
    TestFolder folder;
    TLumoraSystemData settings{folder.path(), nullptr};
    TLumoraClientdata client;
    TKELVRAPrinter printer{std::make_unique<NoPrinters>()};
    QImage image{8, 8, QImage::Format_RGB32};
    KXPainterCanvas measuring{&image};

    BracingJob() { ensureApp(); }

    // The whole-job print's bracing section of job J1.
    void print()
    {
        JobReportContext context;
        context.SystemPath = context.JobPath = folder.path();
        context.JobName = QStringLiteral("J1");
        context.SystemData = &settings;
        context.ClientData = &client;
        context.Printer = &printer;
        context.MeasuringCanvas = &measuring;
        JobReportPrintouts printouts(context);
        printer.SetPDFFileName(folder.file(QStringLiteral("report.pdf")));
        printer.BeginDoc();
        KXFont font;
        settings.GetFontRec(font);
        printer.GetCanvas().setFont(KXFontMap::toQFont(font));
        PrintRunPage page;
        page.Canvas = &printer.GetCanvas();
        page.MeasuringCanvas = &measuring;
        page.Printer = &printer;
        // On failure Abort takes the place of EndDoc, and the rethrow lets the test examine the
        // error.
        try {
            printouts.PrintBracingForceSummary(page);
        } catch (...) {
            printer.Abort();
            throw;
        }
        printer.EndDoc();
    }

    QString text()
    {
        QProcess p;
        // The dash sends the text to standard output. If pdftotext can't be started the result is
        // empty and the checks for headings fail.
        p.start(QStringLiteral("pdftotext"), {folder.file(QStringLiteral("report.pdf")), QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

} // namespace

TEST(SuiteCompanionPrintouts, TheWholeJobPrintTakesTheBracingOfTheJob)
{
    BracingJob job;
    TBracingDesignData data{TBracingDefaults()};
    data.PutUltimateWS(50);
    data.SetArraySize(2, -1, TBracingDefaults());
    data.buildingData(2)->NumFloors = 2;
    ASSERT_TRUE(data.Save(job.folder.path(), QStringLiteral("J1")));

    QString why;
    // Has to run before Installed. It also leaves text in why, so the later isEmpty check shows
    // that Available cleared it.
    EXPECT_FALSE(CompanionPrintoutService::get().BracingAvailable(why)) << "nothing installed";
    EXPECT_EQ(why, CompanionPrintoutService::BracingMissing);
    Installed installed;
    JobReportContext context;
    EXPECT_TRUE(JobReportPrintouts(context).Available(CompanionSection::Bracing, why));
    EXPECT_TRUE(why.isEmpty());

    job.print();
    const QString text = job.text();
    EXPECT_TRUE(text.contains(QStringLiteral("OVERALL FORCE SUMMARY"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("BUILDING/PART BUILDING 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("BUILDING/PART BUILDING 2")));
    // The forces are worked out here on the in-memory copy, so the expected figure follows the
    // calculation; it is matched with one decimal and no space before the unit.
    data.CalaculateForces(-1);
    EXPECT_TRUE(text.contains(QString::number(data.GetRackingForceSouth()[1], 'f', 1) + QStringLiteral("kN")));
}

TEST(SuiteCompanionPrintouts, ADamagedBracingJobIsReportedNotPrinted)
{
    BracingJob job;
    // The header declares two buildings but there is a section for the first alone, so the error
    // has to name building 2 of 2.
    job.folder.write(QStringLiteral("J1.TBD"), "[General Data]\nNumBuildings=2\n[1]\nDepth=9\n");
    Installed installed;
    try {
        job.print();
        FAIL() << "a damaged job printed";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("building 2 of 2"))) << e.what();
    }
    EXPECT_EQ(job.folder.read(QStringLiteral("J1.TBD")), QByteArray("[General Data]\nNumBuildings=2\n[1]\nDepth=9\n"));
}
