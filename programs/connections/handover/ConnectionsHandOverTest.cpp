/*
 * Runs the built connection selector as a separate process and drives its windows with xdotool,
 * taking the place of the takeoff that calls it. The test lays out a program folder, starts the
 * selector through the hand-over object with the joist's values, clicks a picture and accepts the
 * dialog with Return. It then waits for the Finished signal and takes the answer out of the
 * folder. The helpers wait by polling while the Qt event loop keeps turning, because that loop
 * delivers the process state and the signal.
 */
#include "dialogs/SuiteProgramHandOver.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/BuiltProgramFolder.h"
#include "testsupport/TestFolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Polls Done until it holds or Limit milliseconds have passed. Events are processed between polls,
// so signals can arrive meanwhile; a plain sleep would hold them back. The last call after the
// loop means that even a Limit of 0 gives one real check.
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

// Returns the trimmed output of one xdotool run. A run that cannot start gives an empty string, so
// callers test the text and not an exit code.
QString xdotool(const QStringList& Arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(XDOTOOL_PROGRAM), Arguments);
    waitFor([&] { return tool.state() == QProcess::NotRunning; }, 20000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QString windowNamed(const QString& Name)
{
    QString id;
    waitFor([&] {
        // A search may print several ids, one a line; the first is taken. Before the window is
        // visible the output is empty and the search is repeated.
        id = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), Name})
                 .section(QLatin1Char('\n'), 0, 0);
        return !id.isEmpty();
    }, 20000);
    return id;
}

} // namespace

TEST(ConnectionsHandOver, TheCallerGetsTheBracketClickedAndAccepted)
{
    ensureGuiApp();
    TestFolder folder;
    // the program folder as the build lays it out, the selector in it
    ASSERT_TRUE(layOutAsTheBuild(folder.path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CONNECTIONS_PROGRAM), folder.file(QStringLiteral("LumoraConnections"))));
    QFile::setPermissions(folder.file(QStringLiteral("LumoraConnections")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // the takeoff's question: 2.4 kN down at the end of a 240 x 45 joist
    SuiteProgramHandOver handOver;
    bool answered = false;
    bool finished = false;
    // Connected before Start, so that an early end of the selector is not missed.
    QObject::connect(&handOver, &SuiteProgramHandOver::Finished, [&](bool Answered) {
        finished = true;
        answered = Answered;
    });
    const QString program = QStringLiteral("Program");
    ASSERT_TRUE(handOver.Start(folder.path(), QStringLiteral("LUMORACONNECTIONS.EXE"),
                               QString::fromLatin1(SuiteProgramHandOverRoutines::ConnectionsLinkFile),
                               {{program, QStringLiteral("TakeOff"), QStringLiteral("1")},
                                {program, QStringLiteral("ReactUp"), QStringLiteral("0.5")},
                                {program, QStringLiteral("ReactDown"), QStringLiteral("2.4")},
                                {program, QStringLiteral("TimberDepth"), QStringLiteral("240")},
                                {program, QStringLiteral("TimberWidth"), QStringLiteral("45")},
                                {program, QStringLiteral("LastFilePath"), folder.file(QStringLiteral("Jobs/"))},
                                {program, QStringLiteral("LastFileName"), QStringLiteral("Sample House")}},
                               QString::fromLatin1(SuiteProgramHandOverRoutines::ConnectionsAnswerFile)));

    const QString window = windowNamed(QStringLiteral("^Lumora Connections"));
    ASSERT_FALSE(window.isEmpty());
    // The condition never holds, so this is a pause of 1.5 s with events running: a visible window
    // need not have painted its page yet.
    waitFor([] { return false; }, 1500);
    // the first picture of the page: the hangers that fit the joist only
    const QString geometry = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    int x = 0, y = 0;
    for (const QString& line : geometry.split(u'\n')) {
        if (line.startsWith(QStringLiteral("X=")))
            x = line.mid(2).toInt();
        if (line.startsWith(QStringLiteral("Y=")))
            y = line.mid(2).toInt();
    }
    // The click needs screen coordinates: a window at (100, 50) is clicked at (220, 250).
    xdotool({QStringLiteral("mousemove"), QString::number(x + 120), QString::number(y + 200), QStringLiteral("click"),
             QStringLiteral("1")});
    const QString dialog = windowNamed(QStringLiteral("^Selected Connection"));
    ASSERT_FALSE(dialog.isEmpty()) << "the click opened no bracket";
    // The key goes to the focused window, so the focus must have arrived first; --sync waits for
    // it.
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialog});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});

    ASSERT_TRUE(waitFor([&] { return finished; }, 30000)) << "the selector did not hand back";
    EXPECT_TRUE(answered) << "the selector removed its link file itself";
    const std::optional<QStringList> answer =
        handOver.TakeIniAnswers(QStringLiteral("1"), {QStringLiteral("1"), QStringLiteral("2")});
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, QStringList({"JH 240/45", "1"}));
    EXPECT_FALSE(folder.exists(QStringLiteral("BracketsLink.Dta")));
    EXPECT_FALSE(folder.exists(QStringLiteral("SelectedConnect.dta"))) << "the caller took the answer";
}
