#include "dialogs/ReactionRules.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileImage.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// A member file of 500 marks, each with reactions 1 and 2 passed on in
// combinations 1 and 2.
struct Job500 {
    QTemporaryDir dir;
    QString path = dir.path() + u'/';
    QString name = QStringLiteral("BENCH");

    Job500()
    {
        QList<QByteArray> records;
        for (int i = 0; i < 500; ++i) {
            TBeamDetails m;
            KELVRAcompconstants::InitBeamDetails(m);
            m.BM_Mark = QStringLiteral("M%1").arg(i);
            m.LD_Mark = m.BM_Mark;
            m.Description = QStringLiteral("member %1").arg(i);
            m.CrossingStr = QStringLiteral("0 0 0 0 ");
            for (int c = 1; c <= 2; ++c) {
                m.AppliedApplyLoadsToOtherMembers[c] = true;
                m.AppliedLoadCombHeading[c] = c == 1 ? QStringLiteral("Dead") : QStringLiteral("Live");
                for (int r = 1; r <= 2; ++r)
                    m.GravityElasticReacts[r][c] = 1.0 + i + r;
            }
            records.append(MemberFileWriting::encodeMark(m));
        }
        QFile file(path + name + QStringLiteral(".NBM"));
        file.open(QIODevice::WriteOnly);
        file.write(MemberFileWriting::header(500) + records.join());
    }
};

void FillReactionGridFrom500Marks(benchmark::State& state)
{
    Job500 job;
    TKelvraSystemData settings(job.path);
    settings.PutLastFileDetails(job.path, job.name);
    TKelvracompData member;
    member.PutBM_Mark(QStringLiteral("X1"));
    for (auto _ : state) {
        ReactionRules::ReactionGrid grid;
        grid.Fill(false, settings, member);
        if (grid.RowCount() != 500)
            state.SkipWithError("the marks were not listed");
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(FillReactionGridFrom500Marks)->Unit(benchmark::kMillisecond);

} // namespace
