// The footing section of a job's report to PDF: 50 footings, each loaded by
// 20 members with eccentric entries and uplift, over a member file of 500
// marks; every footing is designed while it is printed.
#include "BenchGuiApp.h"

#include "core/files/KXFont.h"
#include "core/files/TKXWriter.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "legacy/KelvraCompOutput/ZudoroVodiDataClass.h"
#include "legacy/KelvraCompOutput/ZudoroVodiOutPut.h"
#include "legacy/KelvraCompOutput/ZudoroVodiSystemDataClass.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/member/KELVRAcompconstants.h"
#include "model/member/MemberFileImage.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace ZudoroVodiDataClass;

// Holds a job folder on disk for as long as the struct lives. The members are initialised in the
// order they are declared, so dir must stay above folder, which is built from its path.
// QTemporaryDir deletes the folder when it is destroyed, so whatever reads or copies these files
// has to be done before the job goes out of scope.
struct FootingJob {
    QTemporaryDir dir;
    QString folder = dir.path() + QLatin1Char('/');
    const QString job = QStringLiteral("BENCH");

    FootingJob()
    {
        // The count in the header has to match the number of marks encoded by the loop below.
        QByteArray members = MemberFileWriting::header(500);
        for (int i = 1; i <= 500; ++i) {
            TBeamDetails m;
            KELVRAcompconstants::InitBeamDetails(m);
            m.BM_Mark = QStringLiteral("M%1").arg(i);
            m.LD_Mark = m.BM_Mark;
            m.CrossingStr = QStringLiteral("0 0 0 0 ");
            m.NaturalFrequencyFactors = QStringLiteral("0");
            for (int c = 1; c <= 15; ++c) {
                // The loads are made from i and c so that marks and load cases differ, yet each
                // run gets the same figures. The first reaction stays between 2 and 8. The second
                // is negative in every third case: mark 5 gets -(1 + 1) = -2 in case 3 and 3 + 9 %
                // 5 = 7 in case 4.
                m.GravityElasticReacts[1][c] = 2 + (i * c) % 7;
                m.GravityElasticReacts[2][c] = (c % 3 == 0) ? -(1 + i % 4) : 3 + (i + c) % 5;
                m.ElasticAxialLoad[c] = c % 4 == 0 ? 1.5 : -(4 + (i * c) % 9);
            }
            members += MemberFileWriting::encodeMark(m);
        }
        write(job + QStringLiteral(".NBM"), members);

        QByteArray footings;
        {
            // The writer lives in its own block, so it is destroyed before the bytes in footings
            // go to the file.
            TKXWriter w(&footings);
            w.SetEightBitStrings(true);
            w.WriteInteger(3);
            // This is the number of records that follow; change it together with the loop.
            w.WriteInteger(50);
            for (int f = 1; f <= 50; ++f) {
                TFootingRecord r;
                TFootingInputRecord& in = r.FootingInputRecord;
                in.Mark = QStringLiteral("F%1").arg(f);
                in.Description = QStringLiteral("Pad under grid line %1").arg(f);
                in.SoilBearingPressure = 150;
                in.FoundingDepth = 800;
                in.FootingDepth = 450;
                // Shapes 0, 1 and 2 take turns, and every even footing asks for the uplift check,
                // so both settings meet all three shapes.
                in.FootingShape = f % 3;
                in.MinimiumDiameter = 450;
                in.RectangleEdgeDistance1 = 600;
                in.MassOfConcrete = 24;
                in.IncludeWtFooting = true;
                in.CheckForUpLift = f % 2 == 0;
                in.SoilType = QStringLiteral("Sand");
                in.Notes = QStringLiteral("Found on natural ground below any fill.");
                for (int k = 1; k <= MarkCount; ++k) {
                    // The remainder plus 1 stays within 1 to 500, so each name exists in the
                    // member file. Footing 1 starts at (37 + 11) % 500 + 1 = M49 and goes on in
                    // steps of 11, which repeats no mark within a footing.
                    in.MarkToDesign[k].Mark = QStringLiteral("M%1").arg((f * 37 + k * 11) % 500 + 1);
                    in.MarkToDesign[k].Reaction = k % 3;
                }
                for (int k = 1; k <= 4; ++k) {
                    // Mark and reaction are copied from the same entry of MarkToDesign, so each
                    // eccentricity belongs to a member that loads this footing. The offsets run
                    // from 100 and -50 to 400 and -200.
                    in.EccentricityRecord[k].Mark = in.MarkToDesign[k].Mark;
                    in.EccentricityRecord[k].Reaction = static_cast<qint8>(in.MarkToDesign[k].Reaction);
                    in.EccentricityRecord[k].XOffSet = 100 * k;
                    in.EccentricityRecord[k].XFrom = 1;
                    in.EccentricityRecord[k].YOffSet = -50 * k;
                    in.EccentricityRecord[k].YFrom = 1;
                }
                WriteRecord(w, r);
            }
        }
        write(job + QStringLiteral(".FOT"), footings);
        // The section name has to equal the SoilType given to the footings above.
        write(QStringLiteral("SoilType.dta"), QByteArray("[Sand]\r\nSoil Mass=18\r\nFriction Angle=30\r\n"));
    }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(folder + name);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
};

void BM_FootingSectionToPdf(benchmark::State& state)
{
    ensureGuiApp();
    FootingJob job;
    TKelvraSystemData settings(job.folder);
    // The folder and job name are those under which the member and footing files were written, so
    // this comes before anything is printed.
    settings.PutLastFileDetails(job.folder, job.job);
    TClientData client;
    ZudoroVodiSystemDataClass::TFootingSystemDataClass foot;
    foot.Load(job.folder);
    KXFont font;
    settings.GetFontRec(font);
    int pages = 0;
    for (auto _ : state) {
        // Each pass writes to the same path, which leaves the last document there for the copy
        // after the loop.
        KXPdfDocument pdf(job.folder + QStringLiteral("footings.pdf"));
        KXCanvas& page = NewKelvraGraf::SetPDFNewPage(pdf, false, font);
        // The printing routine takes a second canvas for measuring; it belongs to a document of
        // its own, so it adds no page to the printed one.
        KXPdfDocument measureDoc(job.folder + QStringLiteral("measure.pdf"));
        KXCanvas& measure = NewKelvraGraf::SetPDFNewPage(measureDoc, false, font);
        const ZudoroVodiOutPut::TFootPrintTarget target{nullptr, &pdf, job.folder, 0};
        pages = ZudoroVodiOutPut::PrintAllFootResults(page, measure, target, job.folder, client, settings, foot);
        // Closing is inside the loop, so finishing both files counts in the time.
        pdf.close();
        measureDoc.close();
    }
    state.counters["pages"] = pages;
    // FOOTING_BENCH_PDF=<file> keeps the last document for a look
    const QByteArray keep = qgetenv("FOOTING_BENCH_PDF");
    // QFile::copy does not overwrite, hence the remove first.
    if (!keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(job.folder + QStringLiteral("footings.pdf"), QString::fromLocal8Bit(keep));
    }
}

} // namespace

BENCHMARK(BM_FootingSectionToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
