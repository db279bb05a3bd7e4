#include "core/print/KXPdfDocument.h"
#include "drawing/forms/KXEditFormItem.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "drawing/forms/KelvraFrontEditBox.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void ensureApp()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "KelvraFrontPrintBench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

// Ten bordered templates of twenty text items each, printed into one PDF.
void PrintTenTemplatesToOnePdf(benchmark::State& state)
{
    ensureApp();
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    TKelvraFrontData data;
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

} // namespace
