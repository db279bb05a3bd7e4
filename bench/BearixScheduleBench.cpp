// The I-joist details: 100 DXF details of a job scheduled into a PDF
// (target under 15 s), and one pointer move over the group picture from
// one hot spot to another (target under 16 ms; the picture is decoded once
// per group, not per move).
#include "programs/ijoist/BearixDataClass.h"
#include "programs/ijoist/BearixResults1.h"
#include "programs/ijoist/Bearixmain_.h"

#include "core/files/KXFont.h"
#include "core/print/KXFontMap.h"
#include "core/print/TKELVRAPrinter.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ShippedData.h"

#include <QApplication>
#include <QPagedPaintDevice>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Reports no printers, no default and no device, so the printers of the machine cannot affect the
// run. The PDF bench names an output file for the printer instead.
class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// Makes the application on the first call and returns the same one afterwards. QApplication keeps
// references to argc and argv for its whole life, so they are static. The platform is set before
// the object is made, since Qt reads it at that moment.
QApplication& app()
{
    static int argc = 1;
    static char name[] = "BearixScheduleBench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

// path is initialised from dir, so dir must stay above it. The closing slash lets file names be
// added directly.
struct Folder {
    QTemporaryDir dir;
    QString path = dir.path() + QStringLiteral("/");
    Folder() { copyShippedData(path); }
};

void BM_HundredDxfDetailsToPdf(benchmark::State& state)
{
    app();
    Folder f;
    // a floor group of 100 details, each its own DXF drawing
    TDetailsData group;
    group.Init();
    TSelectedData chosen;
    // Eight drawings are copied in turn under the names D0 to D99. As 100 = 12 x 8 + 4, the first
    // four are used 13 times and the rest 12 times.
    const QStringList sources = {"F1.DXF", "F2.DXF", "F3.DXF", "F8.DXF", "F26.DXF", "R1.DXF", "R2.DXF", "I1.DXF"};
    for (int i = 0; i < 100; ++i) {
        const QString name = QStringLiteral("D%1.DXF").arg(i);
        QFile::copy(f.path + "DXF/" + sources[i % sources.size()], f.path + "DXF/" + name);
        group.AddNewRectangleData(TRect{0, 0, 10, 10}, 440, 680, i + 1, i + 1, QStringLiteral("Detail %1").arg(i),
                                  name, QString());
        // The selection refers to the drawing by the same name as the group, so the two lists have
        // to be filled together.
        chosen.AddConnection(name, QString(), false, true, false, false);
    }
    group.Save(false, true, false, false, f.path);
    TLumoraSystemData settings(f.path, nullptr);
    settings.PutNumConnectCol(3);
    TLumoraClientdata client;
    TDetailsData details;
    details.Init();
    for (auto _ : state) {
        // A new printer in each pass writes the same PDF again. The file name is set before
        // BeginDoc, and EndDoc lies inside the loop, so finishing the file is timed too.
        TKELVRAPrinter printer(std::make_unique<NoPrinters>());
        printer.SetPDFFileName(f.path + QStringLiteral("schedule.pdf"));
        printer.BeginDoc();
        KXFont font;
        settings.GetFontRec(font);
        printer.GetCanvas().setFont(KXFontMap::toQFont(font));
        PrintLocRec layout, page;
        BearixResults1::PrintSelectedSchedule(true, false, false, false, false, false, printer.GetCanvas(), layout,
                                              u'P', f.path, chosen, settings, details, &printer, nullptr, 0, &client,
                                              page);
        printer.EndDoc();
    }
}
BENCHMARK(BM_HundredDxfDetailsToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HoverMove(benchmark::State& state)
{
    app();
    Folder f;
    // The link file and the saved settings must be on disk before the window is made, because the
    // window is given only the folder and the printer. Closing the file flushes what was written.
    QFile lf(f.path + QStringLiteral("LumoraLink.Dta"));
    lf.open(QIODevice::WriteOnly);
    lf.write("[Program]\nNumber=3\n[HostProgram]\nName=OTHER.EXE\n");
    lf.close();
    TKELVRAPrinter printer(std::make_unique<NoPrinters>());
    TLumoraSystemData settings(f.path, nullptr);
    settings.PutLastFileName(f.path + QStringLiteral("Jobs/"), QStringLiteral("Sample House"));
    settings.Save(f.path, nullptr);
    Bearixmain_::TMainForm window(f.path, &printer);
    window.show();
    // Waits for the first paint for at most 100 rounds of up to 10 ms each, about one second, so
    // that the first drawing of the window stays out of the timing.
    for (int i = 0; i < 100 && !window.firstPaintDone(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QList<QPoint> points;
    for (const TselectRect& r : window.hotSpots())
        points.append(QPoint((r.R.Left + r.R.Right) / 2, (r.R.Top + r.R.Bottom) / 2));
    // Two spots are needed for a move from one to another, and an empty list would make the modulo
    // in the loop divide by zero.
    if (points.size() < 2) {
        state.SkipWithError("no hot spots");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        window.DetailMouseMove(points[i++ % points.size()]);
        // Handles the events the move has posted, so that a repaint counts towards the measured
        // time.
        QApplication::processEvents();
    }
    window.close();
}
BENCHMARK(BM_HoverMove)->Unit(benchmark::kMillisecond);

} // namespace
