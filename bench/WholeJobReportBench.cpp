// The whole-job report of a three-level job printed into one PDF: the
// design marks' schedule and calculations, each level's bearer and joist
// plans, member and order schedules, the certification page and the three
// site issue plans, through the printouts the report dialog uses.
#include "bench/BenchGuiApp.h"
#include "bench/BenchThreeFloorJob.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/KXImageInput.h"
#include "launcher/report/JobReportPrintouts.h"
#include "launcher/report/WholeJobPrintRun.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"
#include "testsupport/ScriptedPrompts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QImage>
#include <QPagedPaintDevice>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class NoQueues final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

struct ThreeLevelJob {
    QTemporaryDir dir;
    QString path = dir.path() + u'/';
    TTakeoffData job;
    TLumoraSystemData settings{path, nullptr};
    TTakeoffSystemdata takeoffSettings;
    TLumoraClientdata client;

    ThreeLevelJob()
    {
        settings.PutLastFileName(path, QStringLiteral("J1"));
        client.PutJobName(QStringLiteral("Lot 12"));
        client.PutClientName(QStringLiteral("Acme Homes"));
        takeoffSettings.PutScreenColor(0xFFFFFF);
        takeoffSettings.PutArrowRatio(1.0);
        // 50 of each a level: walls, posts, floor beams and laid-out joist areas
        fillThreeFloorJob(job,
                          {BenchObject::ExternalWall, BenchObject::InternalWall, BenchObject::Post,
                           BenchObject::FloorBeam, BenchObject::JoistAreaWithJoists},
                          750);
        for (int f = 1; f <= 3; ++f)
            job.PutFloorPlan(f, true);
        // twenty design marks of all three categories
        for (int i = 0; i < 20; ++i) {
            TDesignData d;
            d.InitDesignRecord();
            d.PutMark(QStringLiteral("DM%1").arg(i + 1));
            d.PutStructuralCategory(1 + i % 3);
            d.SaveMark(path, QStringLiteral("J1"), path);
        }
        TakeoffOutputContext out =
            TakeoffOutputContext::forEdit(client.GetMaterialCodeType(), path, path, path, &client, &settings);
        out.TakeoffSystemData = &takeoffSettings;
        bool penetrations = false;
        job.PutStartMemberSchedule(TakeOffScheduleUnit::SetScheduleList(out, {}, job, penetrations, true));
    }
};

void BM_WholeJobReportToPdf(benchmark::State& state)
{
    ensureGuiApp<QApplication>();
    ThreeLevelJob j;
    TKXImageInput picture;
    QImage dummy(16, 16, QImage::Format_RGB32);
    KXPainterCanvas measuring(&dummy);
    PrintReportInputs in;
    in.PdfPrinter = true;
    in.LevelLabels = {QStringLiteral("1st Floor"), QStringLiteral("2nd Floor"), QStringLiteral("3rd Floor")};
    in.LevelFlags = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
    in.Designer = QStringLiteral("Dee");
    PrintReportItems& it = in.Items;
    it.QDMemberSchedule = it.QDMemberSummary = true;
    it.BearerPlan = it.FloorJoistPlan = it.TakeoffMemberSchedule = true;
    it.OrderCombined = it.OrderUnCosted = true;
    it.CertificationPage = true;
    it.SiteIssuePlans = true;
    qint64 bytes = 0;
    for (auto _ : state) {
        TKELVRAPrinter printer(std::make_unique<NoQueues>());
        const QString file = j.path + QStringLiteral("J1 Report.pdf");
        printer.SetPDFFileName(file);
        JobReportContext context;
        context.SystemPath = j.path;
        context.JobPath = j.path;
        context.JobName = QStringLiteral("J1");
        context.SystemData = &j.settings;
        context.ClientData = &j.client;
        context.TakeoffData = &j.job;
        context.TakeoffSettings = &j.takeoffSettings;
        context.Printer = &printer;
        context.MeasuringCanvas = &measuring;
        context.MemberPicture = &picture;
        // the job's timbers have no costs: printed without them
        ScriptedPrompts prompts(QList<TModalResult>(20, mrYes));
        JobReportPrintouts printouts(context);
        PrinterRunPages pages(printer);
        QStringList messages;
        WholeJobPrintRun::Hooks hooks;
        hooks.Message = [&](const QString& text) { messages << text; };
        const PrintRunOutcome outcome = PrintWholeJobReport(printouts, pages, measuring, in, hooks);
        if (outcome != PrintRunOutcome::Printed || !messages.isEmpty()) {
            const std::string why = (messages + prompts.texts()).join(u'|').toStdString();
            state.SkipWithError(why.c_str());
            break;
        }
        bytes = QFileInfo(file).size();
    }
    state.counters["PDF bytes"] = double(bytes);
    // the pages written, as the file's page objects count them
    QFile pdf(j.path + QStringLiteral("J1 Report.pdf"));
    if (pdf.open(QIODevice::ReadOnly))
        state.counters["pages"] = double(QString::fromLatin1(pdf.readAll())
                                             .count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}
BENCHMARK(BM_WholeJobReportToPdf)->Unit(benchmark::kSecond)->Iterations(3);

} // namespace
