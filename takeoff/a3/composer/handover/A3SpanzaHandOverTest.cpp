/*
 * Drives the hand-over from the composer's side to the real details program and back, on a live
 * display. The test lays out a program folder, starts the hand-over, and lets a timer poll it
 * while xdotool finds windows, clicks and presses keys. The waits keep the event loop turning,
 * because the timer, and so the answer, depends on it. The accepted name must arrive through the
 * signal, and the two exchange files must be gone afterwards.
 */
#include "takeoff/a3/composer/A3ConnectionHandOver.h"

#include "testsupport/BuiltProgramFolder.h"
#include "testsupport/TestFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPoint>
#include <QThread>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Returns as soon as Done holds and tests it once more after Limit milliseconds. Events are
// processed between tests, so a condition that is never true makes a pause during which timers
// still fire.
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

QString xdotool(const QStringList& Arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(XDOTOOL_PROGRAM), Arguments);
    tool.waitForFinished(20000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QString windowNamed(const QString& Name)
{
    QString id;
    // Searches again for up to 20 seconds, since the window appears some time after its program
    // starts. Several matches come one to a line and the first is taken; the result is empty if
    // none appears.
    waitFor([&] {
        id = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), Name})
                 .section(QLatin1Char('\n'), 0, 0);
        return !id.isEmpty();
    }, 20000);
    return id;
}

QPoint windowOrigin(const QString& Window)
{
    QPoint at;
    // The shell form prints one NAME=value pair to a line. A coordinate that is not printed stays
    // 0.
    for (const QString& line :
         xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), Window}).split(u'\n')) {
        if (line.startsWith(QStringLiteral("X=")))
            at.setX(line.mid(2).toInt());
        if (line.startsWith(QStringLiteral("Y=")))
            at.setY(line.mid(2).toInt());
    }
    return at;
}

void click(QPoint At)
{
    xdotool({QStringLiteral("mousemove"), QString::number(At.x()), QString::number(At.y()), QStringLiteral("click"),
             QStringLiteral("1")});
}

} // namespace

TEST(A3SpanzaHandOver, TheComposerGetsTheDetailsAcceptedInTheRealProgram)
{
    int argc = 1;
    // QCoreApplication keeps references to argc and argv, so these locals are declared before it
    // and outlive it.
    char name[] = "a3_spanza_handover_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    TestFolder folder;
    ASSERT_TRUE(layOutAsTheBuild(folder.path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SPANZA_PROGRAM), folder.file(QStringLiteral("LumoraSpanza"))));
    QFile::setPermissions(folder.file(QStringLiteral("LumoraSpanza")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    A3ConnectionHandOver handOver(folder.path());
    QStringList names;
    bool answered = false;
    QObject::connect(&handOver, &A3ConnectionHandOver::Answered, [&](const QStringList& Names) {
        names = Names;
        answered = true;
    });
    ASSERT_TRUE(handOver.Start());
    QTimer timer;
    // The timer is declared after handOver and so destroyed before it, which means no timeout can
    // poll a dead object.
    QObject::connect(&timer, &QTimer::timeout, [&] { handOver.Poll(); });
    timer.start(200);

    const QString window = windowNamed(QStringLiteral("^Lumora Spanza Details"));
    ASSERT_FALSE(window.isEmpty());
    waitFor([] { return false; }, 1500);
    const QPoint origin = windowOrigin(window);
    // the first floor detail's tile (10,20 .. 170,220 of the picture), below
    // the menu bar and the toolbars
    click(origin + QPoint(90, 160));
    const QString dialog = windowNamed(QStringLiteral("^Detail number 1"));
    ASSERT_FALSE(dialog.isEmpty()) << "the click opened no detail";
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialog});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")}); // Accept has the focus
    waitFor([] { return false; }, 800);
    // Exit, the first toolbar button
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    click(origin + QPoint(18, 40));

    ASSERT_TRUE(waitFor([&] { return answered; }, 30000)) << "the details program did not hand back";
    EXPECT_EQ(names, QStringList{QStringLiteral("F1.DXF")});
    EXPECT_FALSE(folder.exists(QStringLiteral("ConnectionLink.Dta")));
    EXPECT_FALSE(folder.exists(QStringLiteral("SelectedConnection.DTA")));
}
