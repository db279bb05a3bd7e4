#pragma once

#include "core/guitests/GuiTestApp.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "dialogs/SuiteProgramStarter.h"
#include "dialogs/TakeoffDialogServices.h"
#include "takeoff/editor/TakeoffJobSession.h"
#include "takeoff/outputs/TakeOffJoistLayout.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>

// A program folder laid out as the launcher leaves it: the reference files,
// the link file, the executables the takeoff may start and, when asked, a
// last job in its Jobs folder.
class TakeoffProgramFolder {
public:
    static constexpr const char* ReferenceFiles[] = {
        "ZODURUDIV.IVA", "ZODODORE.NBM", "ZODODORENZ.NBM", "ZODODORE.DLD", "ZODODORENZ.DLD",
        "VANR TIMBER LIST.SYS", "VANRMODELLIST.SYS", "VANRMODELLISTNZ.SYS",
    };

    TakeoffProgramFolder()
    {
        ensureGuiApp();
        for (const char* name : ReferenceFiles)
            folder.write(QLatin1String(name), "\x02\x00");
        folder.write(QStringLiteral("WallType.dta"), "[Wall Types]\nBV=1\n[BV]\nSingle Skin=0\nDouble External=110\n"
                                                     "Cavity=50\nDouble Internal=90\n");
        for (const char* program : {"Lumora", "LumoraDesign", "LumoraSpanza"}) {
            folder.write(QLatin1String(program), "#!/bin/sh\n");
            QFile::setPermissions(folder.file(QLatin1String(program)),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    // The shipped reference data and member models in the program folder,
    // over the stand-ins of the reference files.
    void copyShippedData()
    {
        const QDir data(QStringLiteral(LUMORA_SOURCE_DIR "/data/"));
        for (const QString& name : data.entryList(QDir::Files)) {
            if (name.endsWith(QLatin1String(".md")))
                continue;
            QFile::remove(folder.path() + name);
            QFile::copy(data.filePath(name), folder.path() + name);
        }
    }

    void link(int number, const char* host)
    {
        folder.write(QStringLiteral("LumoraLink.Dta"),
                     QStringLiteral("[Program]\nNumber=%1\n[HostProgram]\nName=%2\n")
                         .arg(number)
                         .arg(QLatin1String(host))
                         .toLatin1());
    }

    // A job "House" in Jobs/ made current in the suite settings: its header
    // (naming the default external wall) and, with floors > 0, a model of
    // that many floors with a walled box and posts on each, and emptyFloors
    // floors above them with nothing drawn.
    // With joists, each walled floor also has a joist area J1 of 240 x 45
    // MGP10 at 450 centres inside its box, laid out, and a floor beam B1
    // across the middle. Without posts the walled floors hold their walls
    // alone.
    void job(int floors, const char* defaultWall = "", int emptyFloors = 0, bool joists = false, bool posts = true)
    {
        TakeoffJobSession maker(folder.path());
        const QString jobs = folder.path() + QStringLiteral("Jobs/");
        QDir().mkpath(jobs);
        maker.SystemData->PutLastFileName(jobs, QStringLiteral("House"));
        maker.ClientData.Init(false);
        maker.ClientData.PutJobName(QStringLiteral("Corner House"));
        maker.ClientData.PutReference(QStringLiteral("R-17"));
        maker.ClientData.PutDefaultExternalWall(QLatin1String(defaultWall));
        maker.ClientData.Save(jobs, QStringLiteral("House"), folder.path(), folder.path(), folder.path(), 0);
        if (floors > 0) {
            maker.StartNewModel();
            TTakeoffData& job = maker.TakeoffData;
            job.PutNumberOfFloors_(floors + emptyFloors);
            for (int f = 1; f <= floors + emptyFloors; ++f)
                job.PutFloorPlan(f, true);
            for (int f = 1; f <= floors; ++f) {
                const QPoint corners[] = {{0, 0}, {12000, 0}, {12000, 9000}, {0, 9000}};
                for (int i = 0; i < 4; ++i)
                    job.AddExternalData(corners[i], corners[(i + 1) % 4], f, QStringLiteral("BV"), folder.path(),
                                        folder.path(), folder.path(), QStringLiteral("L"), false);
                for (int p = 1; p <= (posts ? 3 : 0); ++p)
                    job.AddPostsData(QPoint(3000 * p, 4500), QStringLiteral("P%1%2").arg(f).arg(p), -1, f, QString(),
                                     QString(), 90, 90);
                if (joists)
                    addJoists(job, f);
            }
            job.Save(jobs + QStringLiteral("House"), folder.path(), false);
        }
        maker.SystemData->Save(folder.path(), nullptr);
    }

    void addJoists(TTakeoffData& job, int floor)
    {
        for (const char* name : {"TimbProp.dta", "ZODURUDIV.IVA", "ORDER LENGTHS.DTA"}) {
            QFile shipped(QStringLiteral(LUMORA_SOURCE_DIR "/data/") + QLatin1String(name));
            if (shipped.open(QIODevice::ReadOnly))
                folder.write(QLatin1String(name), shipped.readAll());
        }
        const QPoint corners[] = {{0, 0}, {12000, 0}, {12000, 9000}, {0, 9000}};
        QStringList extents;
        for (int i = 0; i < 4; ++i) {
            const QPoint s = corners[i];
            const QPoint e = corners[(i + 1) % 4];
            job.GetConstructData().AddConstructData(s, e, job.LastMark, floor, &job);
            extents << QStringLiteral("%1 %2 %3 %4 %5 0").arg(job.LastMark).arg(s.x()).arg(s.y()).arg(e.x()).arg(e.y());
        }
        TDefaultJoistData defaults;
        TTimberPropertiesRecord material;
        material.Material = "Radiata Pine";
        const int mark = job.AddNewJoistArea(floor, extents, defaults, material);
        TTakeJoistData& data = job.GetJoistData();
        if (!data.SetJoistData(mark, floor))
            return;
        PJoistData area = data.GetJoistDataPtr();
        area->Material = "Radiata Pine";
        area->Grade = "MGP10";
        area->Depth = "240";
        area->Width = "45";
        area->NumberOf = 1;
        area->Spacing = 450;
        area->JoistAngle = 90;
        area->FirstJoistOffSetDistance = 225;
        area->Mark = "J1";
        CalculateJoistLayOut(mct_Australia, job, floor, folder.path(), folder.path(), QString(), defaults, area);
        job.AddFloorBeamData(mct_Australia, QStringLiteral("B1"), QPoint(0, 4500), QPoint(12000, 4500), QString(),
                             QString(), QStringLiteral("Radiata Pine"), QStringLiteral("240"), QStringLiteral("45"),
                             QStringLiteral("MGP10"), QString(), QStringLiteral("L"), folder.path(), floor, -1, true,
                             false, TDefaultFloorBeamData());
    }

    QString jobFile(const char* suffix) const { return folder.path() + QStringLiteral("Jobs/House") + QLatin1String(suffix); }

    TestFolder folder;
};

// Records every program the window starts.
class RecordingStarter final : public ProgramStarter {
public:
    RecordingStarter() { m_previous = setProgramStarter(this); }
    ~RecordingStarter() override { setProgramStarter(m_previous); }
    bool startDetached(const QString& Program, const QString&) override
    {
        started.append(QFileInfo(Program).fileName());
        return true;
    }
    bool openDocument(const QString& File) override
    {
        documents.append(File);
        return true;
    }
    QStringList started;
    QStringList documents;

private:
    ProgramStarter* m_previous = nullptr;
};

// The job dialogs scripted: the client details dialog answers from a list
// and, on OK for a new job, makes "Fresh" in the program folder current.
class ScriptedJobDialogs final : public TakeoffJobDialogs {
public:
    explicit ScriptedJobDialogs(QList<bool> answers) : m_answers(std::move(answers))
    {
        m_previous = TakeoffDialogServices::install(this);
    }
    ~ScriptedJobDialogs() override { TakeoffDialogServices::install(m_previous); }
    bool ShowClientDataDlg(const TakeoffDialogContext& Context, bool NewJob) override
    {
        calls.append(NewJob);
        const bool ok = m_answers.isEmpty() ? false : m_answers.takeFirst();
        if (ok && NewJob)
            Context.SystemData->PutLastFileName(Context.SystemPath, QStringLiteral("Fresh"));
        return ok;
    }
    bool Available() const override { return true; }
    QList<bool> calls;

private:
    QList<bool> m_answers;
    TakeoffJobDialogs* m_previous = nullptr;
};

class RecordingElementDialogs final : public TakeoffElementDialogs {
public:
    RecordingElementDialogs() { m_previous = TakeoffDialogServices::install(this); }
    ~RecordingElementDialogs() override { TakeoffDialogServices::install(m_previous); }
    bool ShowNumberOfFloorsDlg(const TakeoffDialogContext&) override
    {
        ++numberOfFloors;
        return true;
    }
    int numberOfFloors = 0;

private:
    TakeoffElementDialogs* m_previous = nullptr;
};
