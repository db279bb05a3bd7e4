#include "dialogs/SuiteProgramHandOver.h"

#include "core/files/TKXIniFile.h"
#include "core/load/KelvraProgramConstants.h"
#include "testsupport/FullDisk.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <functional>

#include <gtest/gtest.h>

using namespace SuiteProgramHandOverRoutines;

namespace {

void ensureApplication()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "dialogs_rules_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }
}

// A stub program of the suite: a shell script run in the program folder.
void writeStub(const TestFolder& folder, const QString& name, const QByteArray& body)
{
    folder.write(name, "#!/bin/sh\ncd \"$(dirname \"$0\")\"\n" + body);
    QFile::setPermissions(folder.file(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Runs the event loop until Done or Limit ms; true when Done.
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

} // namespace

TEST(SnowCalculator, WritesTheRegionAndTakesTheNewAnswerOnly)
{
    ensureApplication();
    TestFolder folder;
    writeStub(folder, QStringLiteral("Nevasko"), "echo 2.35 > Nevasko.txt\n");
    struct Case { MaterialCodeTypeSet code; int state; const char* region; };
    const Case cases[] = {{mct_Australia, SA, "14"}, {mct_Australia, WA, "15"}, {mct_NewZealand, VIC, "21"},
                          {mct_Australia, ALL, "11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        // an answer of an earlier run is never taken
        folder.write(QStringLiteral("Nevasko.txt"), "9.99\n");
        ScriptedPrompts prompts;
        ASSERT_TRUE(StartSnowCalculator(folder.path(), c.code, c.state));
        EXPECT_EQ(folder.read(QStringLiteral("Countrycode.txt")).trimmed(), QByteArray(c.region));
        std::optional<double> answer;
        EXPECT_TRUE(waitFor([&] { return (answer = TakeSnowAnswer(folder.path())).has_value(); }, 5000));
        EXPECT_DOUBLE_EQ(answer.value_or(-1), 2.35);
        EXPECT_FALSE(folder.exists(QStringLiteral("Nevasko.txt")));
        EXPECT_TRUE(prompts.asked().isEmpty());
    }
    // an answer that is not a number gives 0
    folder.write(QStringLiteral("Nevasko.txt"), "x1\n");
    EXPECT_EQ(TakeSnowAnswer(folder.path()), std::optional<double>(0.0));
    EXPECT_FALSE(TakeSnowAnswer(folder.path()).has_value());
}

TEST(SnowCalculator, AMissingCalculatorSaysSo)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    EXPECT_FALSE(StartSnowCalculator(folder.path(), mct_Australia, VIC));
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Unable to locate Snow Load Calculator. Contact Vantree Timber.")}));
    EXPECT_FALSE(folder.exists(QStringLiteral("Countrycode.txt")));
}

TEST(SnowCalculator, ARegionFileThatCannotBeWrittenIsReportedAndStartsNothing)
{
    ensureApplication();
    TestFolder folder;
    // the stub would leave a mark of having run
    writeStub(folder, QStringLiteral("Nevasko"), "echo ran > started.txt\n");
    folder.write(QStringLiteral("Countrycode.txt"), "14\r\n");
    ScriptedPrompts prompts;
    {
        FullDisk disk;
        EXPECT_FALSE(StartSnowCalculator(folder.path(), mct_Australia, WA));
    }
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains(QStringLiteral("Countrycode.txt"))) << prompts.texts().first().toStdString();
    // the region of the run before is kept whole, and no calculator runs on it
    EXPECT_EQ(folder.read(QStringLiteral("Countrycode.txt")), QByteArray("14\r\n"));
    QThread::msleep(300);
    EXPECT_FALSE(folder.exists(QStringLiteral("started.txt")));
}

TEST(ConnectionSelector, AnAnsweringSelectorGivesItsBracketOnce)
{
    ensureApplication();
    TestFolder folder;
    // the link file holds other keys that stay
    folder.write(QStringLiteral("BracketsLink.Dta"), "[Other]\nKeep=yes\n");
    folder.write(QStringLiteral("SelectedConnect.dta"), "[1]\n1=OLD\n");
    writeStub(folder, QStringLiteral("LUMORACONNECTIONS"),
              "cp BracketsLink.Dta seen.txt\nprintf '[1]\\n1=JH-45\\n' > SelectedConnect.dta\nrm BracketsLink.Dta\n");
    SuiteProgramHandOver handOver;
    QList<bool> finished;
    QObject::connect(&handOver, &SuiteProgramHandOver::Finished, [&](bool answered) { finished.append(answered); });
    ASSERT_TRUE(StartConnectionSelector(handOver, folder.path(), QStringLiteral("LUMORACONNECTIONS.EXE")));
    EXPECT_TRUE(handOver.Running());
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }, 5000));
    EXPECT_EQ(finished, QList<bool>({true}));
    EXPECT_FALSE(handOver.Running());
    const TKXIniFile seen(folder.file(QStringLiteral("seen.txt")));
    EXPECT_EQ(seen.ReadString(QStringLiteral("Program"), QStringLiteral("TakeOff"), {}), QStringLiteral("1"));
    EXPECT_EQ(seen.ReadString(QStringLiteral("Program"), QStringLiteral("ReactUp"), {}), QStringLiteral("0"));
    EXPECT_EQ(seen.ReadString(QStringLiteral("Program"), QStringLiteral("ReactDown"), {}), QStringLiteral("0"));
    EXPECT_EQ(seen.ReadString(QStringLiteral("Other"), QStringLiteral("Keep"), {}), QStringLiteral("yes"));
    EXPECT_EQ(TakeConnectionAnswer(handOver), std::optional<QString>(QStringLiteral("JH-45")));
    EXPECT_FALSE(folder.exists(QStringLiteral("SelectedConnect.dta")));
    EXPECT_FALSE(TakeConnectionAnswer(handOver).has_value());
}

TEST(ConnectionSelector, ASelectorEndingWithItsLinkFileStillThereFinishesWithinTwoSeconds)
{
    ensureApplication();
    TestFolder folder;
    writeStub(folder, QStringLiteral("LUMORACONNECTIONS"), "sleep 0.2\nexit 0\n");
    SuiteProgramHandOver handOver;
    QList<bool> finished;
    QObject::connect(&handOver, &SuiteProgramHandOver::Finished, [&](bool answered) { finished.append(answered); });
    ASSERT_TRUE(StartConnectionSelector(handOver, folder.path(), QStringLiteral("LUMORACONNECTIONS.EXE")));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }, 2000));
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(finished, QList<bool>({false}));
    EXPECT_FALSE(folder.exists(QStringLiteral("BracketsLink.Dta")));
    EXPECT_FALSE(TakeConnectionAnswer(handOver).has_value());
}

TEST(ConnectionSelector, ASelectorThatCannotStartRemovesItsLinkFileSilently)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    SuiteProgramHandOver handOver;
    EXPECT_FALSE(StartConnectionSelector(handOver, folder.path(), QStringLiteral("LUMORACONNECTIONS.EXE")));
    EXPECT_FALSE(handOver.Running());
    EXPECT_FALSE(folder.exists(QStringLiteral("BracketsLink.Dta")));
    EXPECT_TRUE(prompts.asked().isEmpty());
}
