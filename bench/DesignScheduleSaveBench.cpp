// The member schedule window's saves of a design job of 200 marks: the
// whole schedule as a DXF drawing, and as a 300 dpi JPEG picture.

#include "bench/BenchGuiApp.h"
#include "core/print/TKELVRAPrinter.h"
#include "design/dialogs/TDesignScheduleDlg.h"
#include "design/outputs/DesignOutPut1.h"
#include "dialogs/TakeoffDialogServices.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

QString shipped() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

// Answers the dialog's question for a file name without opening a window. It installs itself as
// the chooser when made and puts the former one back when destroyed, so choosers have to be
// destroyed in the reverse order of their making. Only SaveDrawingFile gives a name; the two job
// file questions get an empty answer.
class FixedChooser final : public TakeoffFileChooser {
public:
    explicit FixedChooser(QString File) : m_file(std::move(File)) { m_previous = TakeoffDialogServices::install(this); }
    ~FixedChooser() override { TakeoffDialogServices::install(m_previous); }
    QString OpenJobFile(const QString&) override { return {}; }
    QString SaveJobFile(const QString&, const QString&) override { return {}; }
    QString SaveDrawingFile(const QString&, const QString&, const QString&) override { return m_file; }

private:
    QString m_file;
    TakeoffFileChooser* m_previous = nullptr;
};

struct Job200 {
    TestFolder folder;
    // Initialised from folder, so folder must stay declared above it. That order also keeps the
    // folder in place until the other members are destroyed.
    TLumoraSystemData system{folder.path(), nullptr};
    TLumoraClientdata client;
    TKELVRAPrinter printer;

    Job200()
    {
        system.PutLastFileName(folder.path(), QStringLiteral("JOB"));
        client.PutJobName(QStringLiteral("JOB"));
        printer.SetPDFFileName(folder.file(QStringLiteral("unused.pdf")));
        const char* models[] = {"FJ1", "FJ2", "BR1", "BR2", "LN1", "RF1", "RF2"};
        // One TDesignData serves all marks, because each pass puts a complete new record into it
        // before saving.
        TDesignData D;
        for (int k = 1; k <= 200; ++k) {
            TDesignRecord R;
            R.Mark = QStringLiteral("B%1").arg(k);
            R.MasterMark = QString::fromLatin1(models[k % 7]);
            R.Description = QStringLiteral("Member %1").arg(k);
            R.SpanString = QStringLiteral("3600");
            R.Spacing = 450;
            R.Timber = QStringLiteral("Radiata Pine");
            R.Grade = QStringLiteral("MGP10");
            R.Depth = 190;
            R.Width = 45;
            // Odd marks get 2 members and even marks 1, so the schedule holds both single and
            // double members.
            R.NumberOf = 1 + k % 2;
            R.MemberCalculated = true;
            // Every fifth mark fails, which makes 40 of the 200.
            R.MemberOK = k % 5 != 0;
            R.RoundHole = QStringLiteral("50,1200");
            D.PutDesignDataRecord(R);
            D.SaveMark(folder.path(), QStringLiteral("JOB"), shipped());
        }
    }
};

// Button picks the save: "DXF" takes the drawing, and any other text takes the JPEG picture. Name
// is only the file's name, so its extension has to be chosen to suit.
void save(benchmark::State& state, const char* Button, const QString& Name)
{
    ensureGuiApp<QApplication>();
    DesignOutPut1::InstallForProgram();
    Job200 job;
    ScriptedPrompts prompts;
    const QString file = job.folder.file(Name);
    // Made before the dialog and so destroyed after it, which leaves the fixed file name in force
    // for every save the dialog makes.
    FixedChooser chooser(file);
    TDesignScheduleDlg dialog(shipped(), job.system, job.client, job.printer);
    // A fixed size gives the dialog the same layout in every run. FormShow is then called
    // directly, before the first save.
    dialog.resize(1000, 800);
    dialog.FormShow();
    for (auto _ : state) {
        if (QString(Button) == QLatin1String("DXF"))
            dialog.SaveAsDXFBtnClick();
        else
            dialog.SaveAsJPGBtnClick();
    }
    // The save methods return nothing that is looked at here, so success is read from the last
    // prompt. The check for an empty list comes first because last() needs at least one entry.
    if (prompts.texts().isEmpty() || !prompts.texts().last().startsWith(QStringLiteral("Schedule saved as ")))
        state.SkipWithError("the schedule was not saved");
    // Every pass writes the same file, so this is the size left by the last save.
    state.counters["bytes"] = double(QFileInfo(file).size());
}

void BM_SaveScheduleAsDXF200(benchmark::State& state)
{
    save(state, "DXF", QStringLiteral("S.DXF"));
}

void BM_SaveScheduleAsJPG200(benchmark::State& state)
{
    save(state, "JPG", QStringLiteral("S.JPG"));
}

} // namespace

BENCHMARK(BM_SaveScheduleAsDXF200)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveScheduleAsJPG200)->Unit(benchmark::kMillisecond)->Iterations(3);
