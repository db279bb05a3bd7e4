/*
 * Saves tie-down marks to a job folder, loads them through TieDownJobReport and prints them to a
 * PDF whose text is then checked. One context is shared by loading and printing: the paths, job
 * name and data objects are enough for LoadAllMArks, while the canvases, printer and page offset
 * are filled in once the document has begun. The load checks come first, so they still run where
 * pdftotext is not installed.
 */
#include "launcher/report/TieDownJobReport.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/CompanionPrintouts.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/TestFolder.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// No queue can be found through this, which keeps the run independent of installed printers; the
// document is written to the PDF file set on the printer.
class NoPrinterQueues final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

const QString Job = QStringLiteral("REPORT JOB");

} // namespace

TEST(TieDownJobReport, AJobWithMarksIsPrintedAndOneWithoutHasNone)
{
    ensureGuiApp();
    TestFolder dir;
    TLumoraSystemData system(dir.path(), nullptr);
    system.PutLastFileName(dir.path(), Job);
    TLumoraClientdata client;
    CompanionPrintContext context;
    context.SystemPath = dir.path();
    context.JobPath = dir.path();
    context.JobName = Job;
    context.SystemData = &system;
    context.ClientData = &client;

    // Starts with text so that the isEmpty check proves the call cleared it.
    QString why = QStringLiteral("x");
    EXPECT_TRUE(TieDownJobReport::TieDownAvailable(why));
    EXPECT_TRUE(why.isEmpty());

    // no tie-down file, then one with the defaults alone: nothing to print
    EXPECT_FALSE(TieDownJobReport().LoadAllMArks(context));
    // Saving the defaults creates a file without marks, and LoadAllMArks must treat that like no
    // file at all.
    TTieDowndata data;
    data.PutDefaultWindSpeed(40.0);
    ASSERT_TRUE(data.Save(dir.path(), Job, dir.path(), &system, &client));
    EXPECT_FALSE(TieDownJobReport().LoadAllMArks(context));

    // Each pass resets the one data object and saves a single mark. Both marks are expected in the
    // report, so the second save must keep the first mark.
    for (const char* mark : {"ROOF_1", "FLOOR_2"}) {
        data.Init(false, nullptr, QString(), nullptr);
        data.PutMark(QString::fromLatin1(mark));
        data.PutTieDownLoc(TiedownConstants::Raft_to_wall);
        data.PutTieDownForce(1.75);
        ASSERT_TRUE(data.Save(dir.path(), Job, dir.path(), &system, &client));
    }
    TieDownJobReport report;
    ASSERT_TRUE(report.LoadAllMArks(context));
    // Set before the marks were added, so this shows that the job's default outlives Init and the
    // later saves.
    EXPECT_EQ(report.data().GetDefaultWindSpeed(), 40.0);

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is needed";
    NewKelvraGraf::ResetUnitState();
    TKELVRAPrinter printer(std::make_unique<NoPrinterQueues>());
    const QString pdf = dir.file(QStringLiteral("report.pdf"));
    printer.SetPDFFileName(pdf);
    printer.BeginDoc();
    QImage dummy(1, 1, QImage::Format_RGB32);
    // 11811 dots per metre times 0.0254 is 300 dots per inch, the resolution text is measured at.
    dummy.setDotsPerMeterX(11811);
    dummy.setDotsPerMeterY(11811);
    KXPainterCanvas measuring(&dummy);
    context.Canvas = &printer.GetCanvas();
    context.MeasuringCanvas = &measuring;
    context.Printer = &printer;
    // Added to the printer's own page number: page 1 with an offset of 4 prints as page 5.
    context.PageNumberOffset = 4;
    report.PrintAllTieDownMarks(context);
    printer.EndDoc();
    QProcess text;
    // The layout option keeps text that shares a printed line together, which the label and value
    // checks below rely on.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    const qsizetype floor = out.indexOf(QStringLiteral("FLOOR_2"));
    const qsizetype roof = out.indexOf(QStringLiteral("ROOF_1"));
    // Needed before the order check: indexOf gives -1 for missing text, and a found ROOF_1 would
    // be greater than that. FLOOR_2 was saved last but has to print first.
    EXPECT_GE(floor, 0) << out.toStdString();
    EXPECT_GT(roof, floor); // in the list's order
    // The force of 1.75 is shown with one decimal as 1.8, once for each of the two marks.
    EXPECT_EQ(out.count(QStringLiteral("Tiedown Force = 1.8 kN")), 2);
    EXPECT_TRUE(out.contains(QStringLiteral("Wind Speed = N2")));
    EXPECT_TRUE(out.contains(QStringLiteral("Page : 5"))) << "the run's page offset";
}
