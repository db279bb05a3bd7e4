// Writes the sample job's header "Sample House.TCT" into the folder given,
// with the suite's own writer, so that a fresh program folder has a job to
// open. Used by scripts/data/make_sample_job.sh.
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: LumoraMakeSampleJob <folder>\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    QDir().mkpath(folder);
    TLumoraClientdata job;
    job.Init(false);
    job.PutJobName(QStringLiteral("Sample House"));
    job.PutReference(QStringLiteral("SAMPLE-1"));
    job.PutClientName(QStringLiteral("Sample Client"));
    job.PutJobAddress(QStringLiteral("1 Sample Street"));
    if (!job.Save(folder, QStringLiteral("Sample House"), folder, folder, folder, 0)) {
        std::fprintf(stderr, "%s\n", qPrintable(job.lastError()));
        return 1;
    }
    return 0;
}
