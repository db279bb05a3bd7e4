/*
 * Starts the built details program as a separate process in a temporary folder, clicks its Exit
 * and checks that the launcher is started again. A shell script plays the launcher, and the file
 * it writes, launcher.txt, is the proof. The program is driven from outside with xdotool, so the
 * test needs a display it can send clicks to. Programs, settings and link file must all be in the
 * folder before the start, and the window must be found before its position can be read.
 */
#include "dialogs/SuiteProgramLink.h"
#include "dialogs/SuiteProgramStarter.h"

#include "core/guitests/GuiTestApp.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/BuiltProgramFolder.h"
#include "testsupport/TestFolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QThread>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Limit is in milliseconds and bounds the polling, not a single call of Done, which may itself
// block. The last call after the loop catches a condition that came true during the final sleep.
bool waitFor(const std::function<bool()>& Done, int Limit)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < Limit) {
        if (Done())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return Done();
}

// Blocks for up to 20 seconds. A tool that cannot be started gives an empty string, which
// windowNamed takes as "no window yet".
QString xdotool(const QStringList& Arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(XDOTOOL_PROGRAM), Arguments);
    tool.waitForFinished(20000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

// Name is a pattern, hence the "^" in the caller. With several matches the first line wins; after
// 20 seconds without one the result is empty.
QString windowNamed(const QString& Name)
{
    QString id;
    waitFor([&] {
        id = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), Name})
                 .section(QLatin1Char('\n'), 0, 0);
        return !id.isEmpty();
    }, 20000);
    return id;
}

} // namespace

// The launcher's "Connection Details" row writes the link file with the
// program's number 3 and starts "LUMORASPANZA.EXE"; its Exit starts the
// launcher again.
TEST(SpanzaFromTheLauncher, CloseStartsTheLauncher)
{
    ensureGuiApp();
    TestFolder folder;
    ASSERT_TRUE(layOutAsTheBuild(folder.path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SPANZA_PROGRAM), folder.file(QStringLiteral("LumoraSpanza"))));
    QFile::setPermissions(folder.file(QStringLiteral("LumoraSpanza")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // a launcher that notes it was started
    folder.write(QStringLiteral("Lumora"), "#!/bin/sh\ncd \"$(dirname \"$0\")\"\necho started > launcher.txt\n");
    // Without the execute bit the script could not be started as a program.
    QFile::setPermissions(folder.file(QStringLiteral("Lumora")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // the sample job is the last one, as the launcher leaves it
    {
        TLumoraSystemData settings(folder.path(), nullptr);
        settings.PutLastFileName(folder.file(QStringLiteral("Jobs/")), QStringLiteral("Sample House"));
        ASSERT_TRUE(settings.Save(folder.path(), nullptr));
    }
    folder.write(QStringLiteral("LumoraLink.Dta"), "[Program]\nNumber=3\n[HostProgram]\nName=LUMORA.EXE\n");

    ASSERT_TRUE(SuiteProgramStarter::StartSuiteProgram(folder.path(), TakeoffStartup::JoistDetailsProgram));
    const QString window = windowNamed(QStringLiteral("^Lumora Spanza Details"));
    ASSERT_FALSE(window.isEmpty());
    // The condition is never true, so this is a plain pause of 1.5 seconds with events still
    // processed.
    waitFor([] { return false; }, 1500);
    QPoint origin;
    for (const QString& line :
         xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}).split(u'\n')) {
        // With --shell the position comes as lines such as "X=120"; mid(2) leaves "120".
        if (line.startsWith(QStringLiteral("X=")))
            origin.setX(line.mid(2).toInt());
        if (line.startsWith(QStringLiteral("Y=")))
            origin.setY(line.mid(2).toInt());
    }
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                 folder.file(QStringLiteral("screen.png"))});
    if (!qEnvironmentVariableIsEmpty("SPANZA_SCREEN"))
        QFile::copy(folder.file(QStringLiteral("screen.png")), qEnvironmentVariable("SPANZA_SCREEN"));
    // Exit, the first toolbar button; nothing was changed
    xdotool({QStringLiteral("mousemove"), QString::number(origin.x() + 18), QString::number(origin.y() + 40),
             QStringLiteral("click"), QStringLiteral("1")});
    // The script runs in a process of its own, so its file is polled for. It changes to its own
    // folder first, so launcher.txt lands here whatever working directory it inherits.
    ASSERT_TRUE(waitFor([&] { return folder.exists(QStringLiteral("launcher.txt")); }, 30000))
        << "closing the details program did not start the launcher";
    EXPECT_TRUE(folder.exists(QStringLiteral("Bearix.sys")));
}
