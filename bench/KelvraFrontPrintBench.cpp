#include "bench/BenchGuiApp.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/TKELVRAPrinter.h"
#include "drawing/forms/KXEditFormItem.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "drawing/forms/KelvraFrontEditBox.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QPagedPaintDevice>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Ten bordered templates of twenty text items each.
void writeTenTemplates(const QString& folder, TKelvraFrontData& data)
{
    for (int t = 0; t < 10; ++t) {
        TKelvraFrontEditBox author(folder, &data);
        for (int i = 0; i < 20; ++i) {
            auto* text = new TKXEditFormText;
            text->Text = QStringList{QStringLiteral("Line %1 of the certification page").arg(i)};
            text->SetRect(40, 80 + 20 * i, 400, 16);
            text->UpdateTextNode();
            author.EditFormBox.ActiveLayer()->AddChild(text);
        }
        author.SetDrawBorder(true);
        const QString name = QStringLiteral("T%1").arg(t);
        author.SavePageLayout(folder + name + QStringLiteral(".PLF"));
        data.PutTemplatesToPrint(name);
    }
}

// A printing system without printers: the suite printer prints into its PDF file.
class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

void PrintTenTemplatesToOnePdf(benchmark::State& state)
{
    ensureGuiApp();
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    TKelvraFrontData data;
    writeTenTemplates(folder, data);
    TKelvraSystemData settings(folder);
    settings.PutPageNumbers(true);
    TClientData client;
    for (auto _ : state) {
        TKelvraFrontEditBox host(folder, folder, &settings, &data, &client);
        host.SetShowPageRef(true);
        KXPdfDocument doc(folder + QStringLiteral("front.pdf"), 72);
        benchmark::DoNotOptimize(host.PrintKelvraFrontSelectedPages(doc, true, false, 0, QString()));
    }
}
BENCHMARK(PrintTenTemplatesToOnePdf)->Unit(benchmark::kMillisecond);

// The same ten templates on the suite printer, whose document is a PDF file.
void PrintTenTemplatesOnTheSuitePrinter(benchmark::State& state)
{
    ensureGuiApp();
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    TKelvraFrontData data;
    writeTenTemplates(folder, data);
    TKelvraSystemData settings(folder);
    settings.PutPageNumbers(true);
    TClientData client;
    TKELVRAPrinter printer(std::make_unique<NoPrinters>());
    printer.SetPDFFileName(folder + QStringLiteral("suite.pdf"));
    for (auto _ : state) {
        TKelvraFrontEditBox host(folder, folder, &settings, &data, &client);
        host.SetShowPageRef(true);
        benchmark::DoNotOptimize(host.PrintKelvraFrontSelectedPages(printer, true, false, 0, QString()));
    }
}
BENCHMARK(PrintTenTemplatesOnTheSuitePrinter)->Unit(benchmark::kMillisecond);

} // namespace
