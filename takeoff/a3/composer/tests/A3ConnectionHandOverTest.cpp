/*
 * Runs the hand-over of connection details against small shell scripts that stand in for the real
 * program. Each script is written into a temporary job folder, and the hand-over then talks to it
 * through files there: a link file for the program and an answer file coming back. The answer's
 * names reach the composer through a signal, and a second signal marks the end of the wait. Since
 * these arrive while the test thread processes events, the tests poll with a time limit instead of
 * blocking.
 */
#include "takeoff/a3/composer/A3ConnectionHandOver.h"

#include "dialogs/SuiteProgramStarter.h"
#include "takeoff/a3/composer/tests/A3ComposerFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A stand-in for the I-joist details program: a shell script run in the
// program folder.
void writeProgram(const TestFolder& folder, const QByteArray& body)
{
    // The script first changes to its own folder, so the bodies can use bare file names whatever
    // directory it is started from.
    folder.write(QStringLiteral("LumoraSpanza"), "#!/bin/sh\ncd \"$(dirname \"$0\")\"\n" + body);
    // Without the execute permission the script could not be run as a program.
    QFile::setPermissions(folder.file(QStringLiteral("LumoraSpanza")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Polls until the condition holds or the limit in milliseconds has passed. Events are processed
// between checks, because timers and queued signals of this thread would otherwise never be
// delivered. The last check after the loop catches a condition that became true during the final
// pause.
bool waitFor(const std::function<bool()>& done, int limit)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < limit) {
        if (done())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return done();
}

// The composer's side of the hand-over as the window wires it.
struct HandOverRun {
    // The job must outlive this object. The lambdas capture this, so the object has to stay where
    // it was built. The composer is declared before the hand-over, so it is destroyed after it and
    // is still there for a late answer.
    explicit HandOverRun(ComposerJob& job) : composer(job.composer()), handOver(job.folder.path())
    {
        // The count grows over several starts of the same hand-over, and so does the count of
        // ends; a test that starts twice has to wait for the second end.
        QObject::connect(&handOver, &A3ConnectionHandOver::Answered,
                         [this](const QStringList& names) { added += composer->AddConnectionDetails(names); });
        QObject::connect(&handOver, &A3ConnectionHandOver::Ended, [this] { ++ended; });
    }
    std::unique_ptr<A3ComposerRules> composer;
    A3ConnectionHandOver handOver;
    int added = 0;
    int ended = 0;
};

// Puts itself in place as the program starter for its own lifetime and restores the previous one
// afterwards, so later tests are not affected. Every start it is asked for fails.
class RefusingStarter final : public ProgramStarter {
public:
    RefusingStarter() { m_previous = setProgramStarter(this); }
    ~RefusingStarter() override { setProgramStarter(m_previous); }
    bool startDetached(const QString&, const QString&) override { return false; }

private:
    ProgramStarter* m_previous = nullptr;
};

} // namespace

TEST(A3ConnectionHandOver, TheChosenDetailsAreAddedAndTheAnswerDeleted)
{
    ComposerJob job;
    // what the program finds when it starts, and leaves behind
    writeProgram(job.folder, "cp ConnectionLink.Dta seen.txt\n"
                             "printf '[Selected]\\r\\n1=F26.WMF\\r\\n2=F12.WMF\\r\\n' > SelectedConnection.DTA\n"
                             "rm -f ConnectionLink.Dta\n");
    // An answer left over from an earlier run; its name must not turn up among the details.
    job.folder.write(QStringLiteral("SelectedConnection.DTA"), "[Selected]\n1=OLD.WMF\n");
    HandOverRun run(job);
    ScriptedPrompts prompts;
    ASSERT_TRUE(run.handOver.Start());
    EXPECT_TRUE(run.handOver.Waiting());
    ASSERT_TRUE(waitFor([&] { return run.ended > 0; }, 8000));
    // The script copied the link file before deleting it, so the copy shows what the program was
    // given at its start.
    EXPECT_EQ(QSettings(job.folder.file(QStringLiteral("seen.txt")), QSettings::IniFormat).value("Program/TakeOff"),
              QVariant(QStringLiteral("1")));
    EXPECT_EQ(run.added, 2) << "the old answer was deleted before the start";
    const auto details = allOf(*run.composer, ConnDiagram);
    ASSERT_EQ(details.size(), 2);
    // The details follow the numbered keys of the answer, not the alphabet: key 1 holds F26 and
    // key 2 holds F12.
    EXPECT_EQ(details[0]->GraphicName, QStringLiteral("F26.WMF"));
    EXPECT_EQ(details[1]->GraphicName, QStringLiteral("F12.WMF"));
    EXPECT_TRUE(details[0]->AllowDelete);
    EXPECT_EQ(details[0]->PageNumber, 1);
    EXPECT_EQ(details[0]->DrawRect.Left, 300) << "the default place";
    EXPECT_FALSE(job.folder.exists(QStringLiteral("SelectedConnection.DTA")));
    EXPECT_FALSE(run.handOver.Waiting());
    EXPECT_TRUE(prompts.texts().isEmpty());

    // the same details again are not added twice
    ASSERT_TRUE(run.handOver.Start());
    ASSERT_TRUE(waitFor([&] { return run.ended > 1; }, 8000));
    EXPECT_EQ(allOf(*run.composer, ConnDiagram).size(), 2);
}

TEST(A3ConnectionHandOver, TheAnswerIsTakenOnlyOnceTheLinkFileIsGone)
{
    ComposerJob job;
    // the answer is in place a while before the program removes its link
    writeProgram(job.folder, "printf '[Selected]\\r\\n1=F26.WMF\\r\\n' > SelectedConnection.DTA\n"
                             "sleep 1\n"
                             "rm -f ConnectionLink.Dta\n"
                             "sleep 2\n");
    HandOverRun run(job);
    ScriptedPrompts prompts;
    ASSERT_TRUE(run.handOver.Start());
    ASSERT_TRUE(waitFor([&] { return job.folder.exists(QStringLiteral("SelectedConnection.DTA")); }, 8000));
    // The condition is never true, so this is a pause of half a second with events still running.
    // It must stay shorter than the script's one second sleep, or the link file could be gone
    // before the next check.
    waitFor([] { return false; }, 500);
    EXPECT_EQ(run.ended, 0) << "taken while the link file was still there";
    ASSERT_TRUE(waitFor([&] { return run.ended > 0; }, 8000));
    EXPECT_FALSE(job.folder.exists(QStringLiteral("ConnectionLink.Dta")));
    EXPECT_EQ(run.added, 1);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST(A3ConnectionHandOver, AnEmptyAnswerAddsNothingAndEndsTheWait)
{
    ComposerJob job;
    // Key 1 is present but has no value, so the valid name under key 2 is not reached either.
    writeProgram(job.folder, "printf '[Selected]\\r\\n1=\\r\\n2=F12.WMF\\r\\n' > SelectedConnection.DTA\n"
                             "rm -f ConnectionLink.Dta\n");
    HandOverRun run(job);
    ScriptedPrompts prompts;
    ASSERT_TRUE(run.handOver.Start());
    ASSERT_TRUE(waitFor([&] { return run.ended > 0; }, 8000));
    EXPECT_EQ(run.added, 0) << "the list ends at the first empty key";
    EXPECT_TRUE(allOf(*run.composer, ConnDiagram).isEmpty());
    EXPECT_FALSE(job.folder.exists(QStringLiteral("SelectedConnection.DTA")));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST(A3ConnectionHandOver, AProgramThatEndsWithoutAnAnswerEndsTheWait)
{
    ComposerJob job;
    // This script neither writes an answer nor removes the link file, so the end of the wait
    // cannot depend on those files changing.
    writeProgram(job.folder, "exit 0\n");
    HandOverRun run(job);
    ScriptedPrompts prompts;
    ASSERT_TRUE(run.handOver.Start());
    ASSERT_TRUE(waitFor([&] { return run.ended > 0; }, 8000));
    EXPECT_EQ(run.added, 0);
    EXPECT_FALSE(run.handOver.Waiting());
    EXPECT_FALSE(job.folder.exists(QStringLiteral("ConnectionLink.Dta"))) << "its link file is removed";
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST(A3ConnectionHandOver, AProgramThatIsMissingOrCannotStartIsReported)
{
    ComposerJob job;
    {
        // The folder holds no program yet. The block ends the life of these prompts before the
        // second set is created, so each case counts its own messages.
        ScriptedPrompts prompts;
        A3ConnectionHandOver handOver(job.folder.path());
        EXPECT_FALSE(handOver.Start());
        EXPECT_EQ(prompts.texts(), QStringList{SuiteProgramStarter::MissingProgramMessage(QStringLiteral("LUMORASPANZA.EXE"))});
        EXPECT_FALSE(handOver.Waiting());
    }
    writeProgram(job.folder, "exit 0\n");
    // The program file now exists, which gets past the missing-program case; the failure comes
    // from the starter instead.
    RefusingStarter refusing;
    ScriptedPrompts prompts;
    A3ConnectionHandOver handOver(job.folder.path());
    EXPECT_FALSE(handOver.Start());
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_FALSE(handOver.Waiting());
    // A failed start must not leave a link file behind.
    EXPECT_FALSE(job.folder.exists(QStringLiteral("ConnectionLink.Dta")));
}

TEST(A3ConnectionHandOver, ANameWithAPathInTheAnswerIsSkipped)
{
    ComposerJob job;
    // The backslashes are halved twice, by the C++ literal and by the shell's printf, so the file
    // receives ..\..\x.WMF.
    writeProgram(job.folder, "printf '[Selected]\\r\\n1=..\\\\..\\\\x.WMF\\r\\n2=F12.WMF\\r\\n' > SelectedConnection.DTA\n"
                             "rm -f ConnectionLink.Dta\n");
    HandOverRun run(job);
    ScriptedPrompts prompts;
    ASSERT_TRUE(run.handOver.Start());
    ASSERT_TRUE(waitFor([&] { return run.ended > 0; }, 8000));
    // One bad name costs only itself: F12.WMF is still added, and the message quotes the refused
    // name as it stood in the answer.
    EXPECT_EQ(run.added, 1);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts()[0], A3ComposerRules::NotPlainName.arg(QStringLiteral("..\\..\\x.WMF")));
}
