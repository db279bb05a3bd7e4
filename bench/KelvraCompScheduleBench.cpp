// The member schedule of the report printing library: the list of a job
// of 500 marks (the member file read once per call), and its drawing over
// PDF pages.

#include "BenchGuiApp.h"

#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "legacy/KelvraCompOutput/KelvraCompScheduleUnit.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/MemberFileImage.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace KelvraCompScheduleUnit;

namespace {

QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

TBeamDetails timberMark(const QString& mark, const QString& parent, int depth, int pieces)
{
    TKelvracompData m;
    m.PutBM_Mark(mark);
    m.PutLD_Mark(parent);
    m.Putmat(u'T');
    TTimberRecord t;
    t.Timber = QStringLiteral("Seasoned Hardwood");
    t.Grade = QStringLiteral("F17");
    t.Depth = depth;
    t.Width = 45;
    t.NumberOf = pieces;
    m.PutTimberRecord(t);
    m.PutBM_lengthXAxis(QStringLiteral("3600"));
    m.PutSpacing(450);
    m.PutDescription(QStringLiteral("Floor bearer ") + mark + QStringLiteral(" over the garage"));
    m.PutNotes(QStringLiteral("Provide full bearing at each support\r\nFix with two M12 bolts"));
    m.PutShow_f_F_inSchedule(true);
    m.PutMaxf_F(0.7);
    m.PutMaxf_FFrom(QStringLiteral("Moment"));
    m.PutMaxDeflection(8.2);
    m.PutMaxDeflectionFrom(QStringLiteral("G+Q"));
    return m.GetBeamDataRecord();
}

// A job of 500 marks: 400 plain marks and 50 parents of two options each.
struct Job {
    QTemporaryDir dir;
    QString folder;
    TKelvraSystemData settings;
    TSystemData design;
    TKelvracompData member;
    TTimberProp timber;
    TSteelProp steel;

    Job() : folder(dir.path() + u'/'), settings(folder)
    {
        settings.PutLastFileDetails(folder, QStringLiteral("JOB"));
        QList<QByteArray> records;
        for (int i = 1; i <= 400; ++i)
            records.append(MemberFileWriting::encodeMark(
                timberMark(QStringLiteral("B") + QString::number(i), QStringLiteral("B") + QString::number(i),
                           190 + 50 * (i % 4), 1 + i % 2)));
        for (int i = 1; i <= 50; ++i)
            for (int option = 1; option <= 2; ++option)
                records.append(MemberFileWriting::encodeMark(
                    timberMark(QStringLiteral("J%1-%2").arg(i).arg(option), QStringLiteral("J") + QString::number(i),
                               190 + 50 * option, 1)));
        QByteArray bytes = MemberFileWriting::header(static_cast<qint32>(records.size()));
        for (const QByteArray& r : records)
            bytes += r;
        if (!MemberFileWriting::replaceFile(folder + QStringLiteral("JOB.NBM"), bytes, MessageHost{}))
            throw std::runtime_error("the member file was not written");
    }

    TMembSched* build()
    {
        int count = 0;
        QString stop;
        TMembSched* list = SetUpScheduleList(false, member, timber, design, steel, shippedData(), {}, settings, count,
                                             nullptr, nullptr, stop);
        return list;
    }
};

Job& job()
{
    static Job j;
    return j;
}

int entryCount(const TMembSched* list)
{
    int n = 0;
    for (; list; list = list->Next)
        ++n;
    return n;
}

void BM_SetUpScheduleList500Marks(benchmark::State& state)
{
    Job& j = job();
    for (auto _ : state) {
        TMembSched* list = j.build();
        // the entries are counted, which keeps the call (DoNotOptimize on
        // the pointer miscompiles with this compiler and library)
        const int entries = entryCount(list);
        benchmark::DoNotOptimize(entries);
        if (entries != 450)
            state.SkipWithError("the list does not hold 450 entries");
        DisposeScheduleData(list);
    }
}
BENCHMARK(BM_SetUpScheduleList500Marks)->Unit(benchmark::kMillisecond);

void BM_DrawSchedule500EntriesToPdf(benchmark::State& state)
{
    ensureGuiApp();
    Job& j = job();
    // 500 entries: the 450 of the job and 50 more of the plain marks again
    TMembSched* list = j.build();
    int n = entryCount(list);
    for (const TMembSched* e = list; n < 500; e = e->Next, ++n) {
        TMembSched* copy = CreateMembSched(list);
        const TMembSizes* s = e->StartTimb;
        *copy = *e;
        copy->Next = nullptr;
        copy->StartTimb = copy->Timb = nullptr;
        CreateTimb(*copy);
        *copy->Timb = *s;
        copy->Timb->next = nullptr;
    }
    TClientData client;
    const QString file = j.folder + QStringLiteral("schedule.pdf");
    for (auto _ : state) {
        KXPdfDocument pdf(file);
        KXFont font;
        j.settings.GetFontRec(font);
        KXCanvas& page = NewKelvraGraf::SetPDFNewPage(pdf, false, font);
        const QSize size = pdf.pageSizePixels();
        PrintLocRec loc{0, 0, size.width(), size.height(), 0};
        TScheduleWidths widths;
        int offset = 0, pages = 0, right = 0, bottom = 0;
        bool printed = false;
        DrawSchedule(loc, u'P', &page, nullptr, nullptr, &pdf, widths, offset, pages, true, list, {}, right, bottom,
                     j.design, j.member, nullptr, j.folder, shippedData(), j.steel, j.timber, 1, client, 1, j.settings,
                     nullptr, nullptr, printed, true);
        if (!pdf.close() || !printed || pages < 10)
            state.SkipWithError("the schedule was not printed");
        state.counters["pages"] = pages;
    }
    DisposeScheduleData(list);
}
BENCHMARK(BM_DrawSchedule500EntriesToPdf)->Unit(benchmark::kMillisecond);

} // namespace
