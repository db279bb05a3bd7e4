// The member report pages: the calculation summary of 50 two-span members
// to PDF, the critical calculation of 15 combinations to PDF, and a frame
// plane of 1,000 members drawn with its numbers.

#include "bench/BenchGuiApp.h"
#include "core/print/KXPainterCanvas.h"
#include "design/outputs/KelvraCompPDFUnit.h"
#include "engine/driver/tests/DriverMembers.h"
#include "legacy/KelvraCompOutput/KelvraCompPrintUnit.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct ReportJob {
    QTemporaryDir folder;
    std::unique_ptr<DriverMember> member;
    std::unique_ptr<TKelvraSystemData> settings;
    TSystemData design;
    TClientData client;

    explicit ReportJob(int combinations)
    {
        ensureGuiApp();
        KelvraCompPDFUnit::SetViewerOpener(nullptr);
        QStringList headings;
        for (int LC = 1; LC <= combinations; ++LC)
            headings << QStringLiteral("Case %1").arg(LC);
        member = std::make_unique<DriverMember>(
            "3000 3000", std::initializer_list<TBeamLoads>{beamLoad("A", "U", "2"), beamLoad("A", "P", "5", "1500")},
            300, 50, headings);
        static const char* const cases[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"};
        int n = 2;
        for (int LC = 2; LC <= combinations; ++LC) {
            member->comp.PutXLoadArray(++n, beamLoad(cases[LC - 2], "P", "1", "4500"));
            member->comp.PutNumberOfLoadsX(n, false);
        }
        member->jobFolder = folder.path() + u'/';
        settings = std::make_unique<TKelvraSystemData>(folder.path() + u'/');
        settings->PutLastFileDetails(folder.path() + u'/', QStringLiteral("JOB"));
    }

    KelvraCompPrintUnit::TPrintObjects objects()
    {
        KelvraCompPrintUnit::TPrintObjects o;
        o.MemberData = &member->comp;
        o.CalcData = &member->calc;
        o.TimberProp = &member->timber;
        o.DesignSettings = &design;
        o.SystemData = settings.get();
        o.ClientData = &client;
        o.DataPath = shippedData();
        // the line set-up file is written into the program folder
        o.ProgramPath = member->jobFolder;
        return o;
    }
};

void BM_CalcSummaryOf50MembersToPDF(benchmark::State& state)
{
    ReportJob job(2);
    for (int i = 1; i <= 50; ++i) {
        job.member->comp.PutBM_Mark(QStringLiteral("B%1").arg(i));
        job.member->comp.PutPrintComps(true);
        job.member->comp.SaveCurrentMark(mct_Australia, job.member->jobFolder, "JOB", nullptr, nullptr);
    }
    const QString file = KelvraCompPrintUnit::CalcSummaryPDFName(*job.settings);
    for (auto _ : state) {
        QFile::remove(file);
        QString failed;
        KelvraCompPrintUnit::PrintOutResultsToPDF(true, false, false, false, false, 0, job.objects(), 0, {}, failed,
                                                  true);
    }
}
BENCHMARK(BM_CalcSummaryOf50MembersToPDF)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_CriticalCalculationOf15CombinationsToPDF(benchmark::State& state)
{
    ReportJob job(15);
    job.member->calculate();
    const QString file = KelvraCompPrintUnit::CriticalCalcPDFName(*job.settings);
    for (auto _ : state) {
        QFile::remove(file);
        KelvraCompPrintUnit::PrintCalcsToPDF(1, 15, false, false, false, LA_Xaxis_, job.objects(), 0, -1, false,
                                             true);
    }
}
BENCHMARK(BM_CriticalCalculationOf15CombinationsToPDF)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DrawTrussOf1000MembersWithNumbers(benchmark::State& state)
{
    ensureGuiApp();
    // a plane grid truss: 501 joints along two chords, members between
    TKelvracompData member;
    QStringList& joints = member.GetFrameJointsList();
    QStringList& display = member.GetFrameDisplayCo_OrdinatesList();
    joints = {QString()};
    for (int j = 0; j < 250; ++j) {
        joints << QStringLiteral("%1 0 0").arg(j * 100) << QStringLiteral("%1 500 0").arg(j * 100);
    }
    display = {QString()};
    auto at = [](int joint) { return QPoint(20 + ((joint - 1) / 2) * 12, (joint % 2) ? 1400 : 1000); };
    for (int m = 0; display.size() <= 1000; ++m) {
        const int a = 1 + (m % 499);
        const int b = a + 1 + (m / 499);
        if (b >= joints.size())
            continue;
        const QPoint p = at(a), q = at(b);
        display << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(p.x()).arg(p.y()).arg(q.x()).arg(q.y()).arg(a).arg(b);
    }
    member.GetJointRestraints() = {QStringLiteral("1 1 1 1 0 0 0"), QStringLiteral("499 0 1 0 0 0 0")};
    QImage image(3200, 2400, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        KXPainterCanvas canvas(&image, &painter);
        KelvraCompPrintUnit::DrawTruss(canvas, nullptr, member, nullptr, nullptr, TRect{0, 0, 3200, 2400}, true, true,
                                       false, false, QString(), 0);
    }
}
BENCHMARK(BM_DrawTrussOf1000MembersWithNumbers)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
