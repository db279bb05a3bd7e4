#pragma once

#include "core/files/SuitePaths.h"
#include "core/guitests/GuiTestApp.h"
#include "engine/mark/MasterMark.h"
#include "design/window/DesignMain.h"
#include "dialogs/SuiteProgramStarter.h"
#include "dialogs/TakeoffDialogServices.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "dialogs/TakeoffSettingsDialogServices.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/ShippedData.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <functional>
#include <memory>

// A program folder of the design program: the shipped reference data, and
// when asked the launcher's program, the link file and a job.
class DesignProgramFolder {
public:
    explicit DesignProgramFolder(bool UnderLauncher = false)
    {
        ensureGuiApp();
        copyShippedData(folder.path());
        QDir().mkpath(folder.path() + QStringLiteral("Jobs"));
        if (UnderLauncher)
            program(QStringLiteral("Lumora"));
        SuitePaths::setProgramFolder(folder.path());
        // the picture fields take the mark's spacing and first span, as a
        // stand-in for the design printouts' filling
        DesignMainFunctionUnit::printoutHooks().SetImageInputFromDesignData =
            [](QList<DesignMainFunctionUnit::PictureItemState>& Picture, TDesignData& Mark, TKelvracompData&, bool) {
                for (DesignMainFunctionUnit::PictureItemState& item : Picture) {
                    if (item.varName.compare(QLatin1String("SPC"), Qt::CaseInsensitive) == 0)
                        item.Value = Mark.GetSpacing();
                    if (item.varName.compare(QLatin1String("SPN1"), Qt::CaseInsensitive) == 0)
                        item.Value = Mark.GetSpanString().section(u' ', 0, 0).toDouble();
                }
            };
    }
    ~DesignProgramFolder()
    {
        DesignMainFunctionUnit::printoutHooks() = DesignMainFunctionUnit::DesignPrintoutHooks();
        SuitePaths::setProgramFolder(QString());
    }

    void program(const QString& Name, const QByteArray& Body = QByteArray())
    {
        folder.write(Name, "#!/bin/sh\ncd \"$(dirname \"$0\")\"\n" + Body);
        QFile::setPermissions(folder.file(Name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void link(int Number, const QString& Host)
    {
        folder.write(QStringLiteral("LumoraLink.Dta"),
                     QStringLiteral("[Program]\r\nNumber=%1\r\n[HostProgram]\r\nName=%2\r\n")
                         .arg(Number)
                         .arg(Host)
                         .toLatin1());
    }

    QString jobs() const { return folder.path() + QStringLiteral("Jobs/"); }

    // The job "House" made the last file, with the given marks of the
    // shipped floor joist model FJ1.
    void job(const QStringList& Marks)
    {
        TLumoraSystemData system(folder.path(), nullptr);
        system.PutLastFileName(jobs(), QStringLiteral("House"));
        system.Save(folder.path(), nullptr);
        TLumoraClientdata client;
        client.Init(false);
        client.PutJobName(QStringLiteral("Corner House"));
        client.PutReference(QStringLiteral("R-17"));
        client.Save(jobs(), QStringLiteral("House"), folder.path(), folder.path(), folder.path(), 0);
        for (const QString& name : Marks)
            mark(name);
    }

    void mark(const QString& Name, const QString& Model = QStringLiteral("FJ1"))
    {
        TDesignData D;
        TKelvracompData K;
        D.PutMark(Name);
        D.PutMasterMark(Model);
        DesignCalc::LoadMasterMark(mct_Australia, folder.path(), Model, K, true, D);
        TDesignRecord R = D.GetDesignDataRecord();
        const TTimberRecord& t = K.GetTimberRecord();
        R.Timber = t.Timber;
        R.Grade = t.Grade;
        R.Depth = t.Depth;
        R.Width = t.Width;
        R.NumberOf = t.NumberOf;
        R.Spacing = K.GetSpacing();
        R.Description = Name + QStringLiteral(" joists");
        R.BearingString = K.GetBearing();
        for (int i = 1; i <= 18; ++i)
            R.DimensionValues[i - 1] = K.GetVariableArrayvalue(i);
        D.PutDesignDataRecord(R);
        D.SaveMark(jobs(), QStringLiteral("House"), folder.path());
    }

    TestFolder folder;
};

// Records every program started.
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

// Notes the floor-dynamics form instead of showing it.
class RecordingSettingsDialogs final : public TakeoffSettingsDialogs {
public:
    RecordingSettingsDialogs() { m_previous = TakeoffSettingsDialogServices::install(this); }
    ~RecordingSettingsDialogs() override { TakeoffSettingsDialogServices::install(m_previous); }
    void ShowFloorDynamicInfo(int Item) override { shown.append(Item); }
    QList<int> shown;

private:
    TakeoffSettingsDialogs* m_previous = nullptr;
};

// Open and save dialogs answering with a file.
class ScriptedChooser final : public TakeoffFileChooser {
public:
    ScriptedChooser() { m_previous = TakeoffDialogServices::install(this); }
    ~ScriptedChooser() override { TakeoffDialogServices::install(m_previous); }
    QString OpenJobFile(const QString&) override { return open; }
    QString SaveJobFile(const QString&, const QString&) override { return save; }
    QString open, save;

private:
    TakeoffFileChooser* m_previous = nullptr;
};

inline bool waitFor(const std::function<bool()>& Done, int LimitMs = 8000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < LimitMs) {
        if (Done())
            return true;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return Done();
}

// The window shown and its start-up run (or its close after a failed check).
inline void startUp(DesignMain::TMainForm& Window)
{
    Window.show();
    waitFor([&] { return !Window.StartUpPending; });
    QApplication::processEvents();
}
