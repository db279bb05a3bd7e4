// The manage-marks dialog's OK on a member file of 300 marks, each with
// its loads, shown in the reverse of the file's order, so that every mark
// moves: every move rewrites the file and reads the order back.
#include "BenchGuiApp.h"

#include "legacy/KelvracompInputDialogs/KelvraCompManageMarksDlg.h"

#include "model/member/KELVRAcompconstants.h"
#include "model/member/KelvraCompMemberDataTransfer.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace KelvracompInputDialogs;

namespace {

constexpr int Marks = 300;
const QString Job = QStringLiteral("JOB");

TBeamDetails mark(int n)
{
    TBeamDetails m;
    KELVRAcompconstants::InitBeamDetails(m);
    m.BM_Mark = QStringLiteral("M%1").arg(n, 3, 10, QLatin1Char('0'));
    m.LD_Mark = m.BM_Mark;
    m.CrossingStr = QStringLiteral("0");
    m.Description = QStringLiteral("Rafter %1, 600 centres").arg(n);
    m.BM_lengthXAxis = QStringLiteral("3600 1200");
    m.Spacing = 600;
    return m;
}

// The member file's bytes, written once by the member-file routines.
QByteArray memberFile()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1Char('/');
    for (int n = 1; n <= Marks; ++n) {
        TBeamDetails m = mark(n);
        KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, path, Job, {}, m);
    }
    QFile file(path + Job + QStringLiteral(".NBM"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The list turned round with the dialog's own moves.
void reverse(ManageMarkOrder& order)
{
    for (int i = 1; i < order.list().size(); ++i) {
        order.select(i);
        for (int k = 0; k < i; ++k)
            order.MoveMarkUp();
    }
}

void BM_ManageMarksOkEveryMarkMoved(benchmark::State& state)
{
    ensureGuiApp<QApplication>();
    const QByteArray bytes = memberFile();
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1Char('/');
    const QString file = path + Job + QStringLiteral(".NBM");
    for (auto _ : state) {
        state.PauseTiming();
        {
            QFile out(file);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
                state.SkipWithError("the member file could not be laid out");
                return;
            }
        }
        auto dialog = std::make_unique<TManageMarkDlg>(path, Job, LegacyDialogs::DialogHost{});
        if (dialog->Order.list().size() != Marks) {
            state.SkipWithError("the member file does not hold the marks");
            return;
        }
        reverse(dialog->Order);
        const QStringList shown = dialog->Order.list();
        state.ResumeTiming();
        dialog->OkBtnClick();
        state.PauseTiming();
        if (dialog->Order.fileOrder() != shown) {
            state.SkipWithError("the file does not hold the order shown");
            return;
        }
        dialog.reset();
        state.ResumeTiming();
    }
    state.counters["marks"] = Marks;
}
BENCHMARK(BM_ManageMarksOkEveryMarkMoved)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
