#include "core/files/SuitePaths.h"
#include "core/load/TKelvraCompCalcData.h"
#include "engine/loads/LoadTransfer.h"
#include "model/member/KELVRAcompconstants.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/TKelvracompData.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TBeamLoads load(const QString& comb, const char* type, const char* variable, const QString& text)
{
    TBeamLoads l;
    l.LR_LCase = comb;
    l.LR_LType = QString::fromLatin1(type);
    l.LR_UDLVarible = QString::fromLatin1(variable);
    l.LR_Magnitude = text;
    l.LR_Locs = QStringLiteral("0 SPN");
    l.LR_UserUDL = QStringLiteral("1.0,1.5,WIND");
    l.LR_Calculate = true;
    return l;
}

// A member of 40 loads, 10 of them reactions of the 10 members of a job
// file of 30 marks.
struct Member40 {
    QTemporaryDir dir;
    QString path = dir.path() + u'/';
    TKelvracompData comp;

    Member40()
    {
        SuitePaths::setProgramFolder(path);
        for (int i = 0; i < 30; ++i) {
            auto m = KELVRAcompconstants::CreateBeamDetails();
            m->BM_Mark = QStringLiteral("B%1").arg(i);
            for (int c = 1; c <= 3; ++c) {
                m->AppliedApplyLoadsToOtherMembers[c] = true;
                m->AppliedLoadCombHeading[c] = c == 1 ? QStringLiteral("Dead") : QStringLiteral("Live");
                m->GravityElasticReacts[1][c] = 5.0 + i + c;
            }
            KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, path, QStringLiteral("JOB"), {}, *m);
        }
        comp.PutBM_Mark(QStringLiteral("J1"));
        // the data base's timber file, as installed
        QFile timber(path + QStringLiteral("TimbProp.dta"));
        timber.open(QIODevice::WriteOnly);
        timber.write("[HWD]\r\nRound Timber=0\r\nDeflection Profile=Standard\r\n");
        timber.close();
        comp.Putmat(u'T');
        TTimberRecord record;
        record.Timber = QStringLiteral("HWD");
        comp.PutTimberRecord(record);
        comp.PutMemberRotation(30);
        comp.PutPitch(22.5);
        comp.PutUserDefinedLoadCombHeading(1, QStringLiteral("Dead"));
        comp.PutUserDefinedLoadCombHeading(2, QStringLiteral("Live"));
        comp.PutUserDefinedLoadCombHeading(3, QStringLiteral("Wind"));
        int n = 0;
        for (int i = 0; i < 10; ++i)
            comp.PutXLoadArray(++n, load(QStringLiteral("A"), "P", "NONE", QStringLiteral("R>1B%1").arg(i * 3)));
        for (int i = 0; i < 10; ++i)
            comp.PutXLoadArray(++n, load(QStringLiteral("A"), "U", "NONE", QStringLiteral("%1.5").arg(i)));
        for (int i = 0; i < 10; ++i)
            comp.PutXLoadArray(++n, load(QString::number(1 + i % 3), "U", i % 2 ? "USER" : "NONE",
                                         QStringLiteral("0.%1*WIND").arg(i)));
        comp.PutNumberOfLoadsX(n, false);
        for (int i = 1; i <= 10; ++i)
            comp.PutYLoadArray(i, load(i % 2 ? QStringLiteral("A") : QStringLiteral("3"), i % 3 ? "U" : "P", "USER",
                                       QStringLiteral("0.%1").arg(i)));
        comp.PutNumberOfLoadsY(10, false);
    }
};

void BM_TransferBothAxes(benchmark::State& state)
{
    Member40 member;
    for (auto _ : state) {
        TKelvraCompCalcData calc;
        for (int axis : {1, 2})
            benchmark::DoNotOptimize(LoadTransfer::TransferLoadToKELVRAdld(
                mct_Australia, axis, true, 0, nullptr, nullptr, QStringLiteral("JOB"), member.path, member.path, calc,
                member.comp, QStringLiteral("2")));
    }
}
BENCHMARK(BM_TransferBothAxes)->Unit(benchmark::kMicrosecond);

} // namespace
