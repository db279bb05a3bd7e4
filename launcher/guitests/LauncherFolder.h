#pragma once

#include "core/guitests/GuiTestApp.h"
#include "dialogs/SuiteProgramStarter.h"
#include "dialogs/TakeoffDialogServices.h"
#include "launcher/LumoraSelectUserDlg.h"
#include "launcher/MenuMain.h"
#include "launcher/MenuSelectionDlg.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QTimer>

#include <functional>

// A program folder as an installation leaves it: the menu picture, the
// executables of the work programs and, when asked, a last job.
class LauncherFolder {
public:
    explicit LauncherFolder(bool Picture = true)
    {
        ensureGuiApp();
        if (Picture) {
            QImage image(480, 300, QImage::Format_RGB32);
            image.fill(QColor(30, 40, 70));
            image.save(folder.file(QStringLiteral("new software.jpg")), "JPG");
        }
    }

    void programs(std::initializer_list<const char*> Names)
    {
        for (const char* name : Names) {
            folder.write(QLatin1String(name), "#!/bin/sh\n");
            QFile::setPermissions(folder.file(QLatin1String(name)),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    // The job "House" in Jobs/, made the last file of the settings, and
    // the users Ann and Bob.
    void job()
    {
        const QString jobs = folder.path() + QStringLiteral("Jobs/");
        QDir().mkpath(jobs);
        TLumoraSystemData settings(folder.path(), nullptr);
        settings.PutLastFileName(jobs, QStringLiteral("House"));
        settings.PutUserInList(1, QStringLiteral("Ann"));
        settings.PutUserInList(2, QStringLiteral("Bob"));
        settings.PutUserRegNoInList(2, QStringLiteral("B-2"));
        TLumoraClientdata header;
        header.Init(false);
        header.PutJobName(QStringLiteral("Corner House"));
        header.PutReference(QStringLiteral("R-17"));
        ASSERT_TRUE(header.Save(jobs, QStringLiteral("House"), folder.path(), folder.path(), folder.path(), 0));
        ASSERT_TRUE(settings.Save(folder.path(), nullptr));
    }

    // A second job "Barn" in Jobs/, beside the last one.
    void secondJob()
    {
        const QString jobs = folder.path() + QStringLiteral("Jobs/");
        TLumoraClientdata barn;
        barn.Init(false);
        barn.PutJobName(QStringLiteral("Barn"));
        ASSERT_TRUE(barn.Save(jobs, QStringLiteral("Barn"), jobs, jobs, folder.path(), 0));
    }

    void link(int Number)
    {
        folder.write(QStringLiteral("LumoraLink.Dta"),
                     QStringLiteral("[Program]\nNumber=%1\n[HostProgram]\nName=LUMORA.EXE\n").arg(Number).toLatin1());
    }

    // "Number Name" of the link file, read by Python's configparser.
    QString linkByConfigParser() const
    {
        QProcess process;
        process.start(QStringLiteral("python3"),
                      {QStringLiteral("-c"),
                       QStringLiteral("import configparser,sys\nc=configparser.ConfigParser()\n"
                                      "c.read(sys.argv[1]+'LumoraLink.Dta')\n"
                                      "print(c['Program']['Number'], c['HostProgram']['Name'])\n"),
                       folder.path()});
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    TestFolder folder;
};

// Records each program started; starts fail when asked.
class RecordingStarter final : public ProgramStarter {
public:
    explicit RecordingStarter(bool Result = true) : m_result(Result) { m_previous = setProgramStarter(this); }
    ~RecordingStarter() override { setProgramStarter(m_previous); }
    bool startDetached(const QString& Program, const QString&) override
    {
        started.append(QFileInfo(Program).fileName());
        return m_result;
    }
    bool openDocument(const QString& File) override
    {
        documents.append(File);
        return true;
    }
    QStringList started;
    QStringList documents;

private:
    bool m_result;
    ProgramStarter* m_previous = nullptr;
};

// Ticks every millisecond, noting whether the window took commands.
class FastTicks final : public MenuMain::TTickSource {
public:
    explicit FastTicks(MenuMain::TMainForm& Window) : m_window(Window) { m_timer.setInterval(1); }
    void start(std::function<void()> Tick) override
    {
        m_timer.disconnect();
        QObject::connect(&m_timer, &QTimer::timeout, [this, Tick] {
            enabledDuringTicks.append(m_window.CommandsEnabled());
            Tick();
        });
        m_timer.start();
    }
    void stop() override { m_timer.stop(); }
    QList<bool> enabledDuringTicks;

private:
    MenuMain::TMainForm& m_window;
    QTimer m_timer;
};

// Answers the launcher's modal dialogs as they open: each step gets the
// dialog open at the time; the dialogs it met are recorded by class.
class ModalScript {
public:
    using Step = std::function<void(QWidget*)>;
    explicit ModalScript(QList<Step> Steps) : m_steps(std::move(Steps))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == m_last)
                return;
            m_last = modal;
            met.append(QString::fromLatin1(modal->metaObject()->className()));
            if (m_steps.isEmpty()) {
                // an unexpected dialog: close it so that the test ends
                if (auto* choice = qobject_cast<MenuSelectionDlg::TSelectionDlg*>(modal))
                    choice->ExitProgramBtn()->setChecked(true);
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                return;
            }
            m_steps.takeFirst()(modal);
        });
        m_timer.start();
    }
    QStringList met;

private:
    QList<Step> m_steps;
    QTimer m_timer;
    QPointer<QWidget> m_last;
};
