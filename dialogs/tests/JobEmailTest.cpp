#include "dialogs/JobEmail.h"
#include "dialogs/SuiteProgramStarter.h"

#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <signal.h>

#include <gtest/gtest.h>

namespace {

class RecordingMail final : public JobEmail::MailProgram {
public:
    // Installs itself on construction and keeps the program it replaced, which the destructor puts
    // back. Two recorders must therefore end in the reverse order of their creation, or a
    // destroyed one would stay installed.
    explicit RecordingMail(int result) : m_result(result) { m_previous = JobEmail::setMailProgram(this); }
    ~RecordingMail() override { JobEmail::setMailProgram(m_previous); }
    // Stores the arguments and starts nothing. The fixed result plays the outcome: 0 for success,
    // -1 for a program that could not be started, another value for its exit code.
    int run(const QStringList& Arguments) override
    {
        calls.append(Arguments);
        return m_result;
    }
    QList<QStringList> calls;

private:
    int m_result;
    JobEmail::MailProgram* m_previous = nullptr;
};

} // namespace

TEST(EmailJob, AttachesTheExistingFilesInOrderNumberedWithoutGaps)
{
    TestFolder folder;
    // The files are written in another order than the one expected back, so the result shows the
    // list's own order. A .WPZ file, which a job can also have, is absent here and uses up no
    // attachment number.
    for (const char* suffix : {".TOFN", ".TCT", ".TOF"})
        folder.write(QStringLiteral("Corner House") + QLatin1String(suffix), "x");
    const QStringList list = JobEmail::EmailJobList(folder.path(), QStringLiteral("Corner House"));
    const QString base = folder.path() + QStringLiteral("Corner House");
    EXPECT_EQ(list, QStringList({QStringLiteral("to=") + JobEmail::JobEmailRecipient,
                                 QStringLiteral("subject=Emailing job Corner House"),
                                 QStringLiteral("body=Type your message here"),
                                 QStringLiteral("attachment0=") + base + QStringLiteral(".TCT"),
                                 QStringLiteral("attachment1=") + base + QStringLiteral(".TOF"),
                                 QStringLiteral("attachment2=") + base + QStringLiteral(".TOFN")}));
}

TEST(EmailJob, HandsEveryValueToTheMailProgramAsItsOwnArgument)
{
    ScriptedPrompts prompts;
    TestFolder folder;
    // a name a shell would take apart; no shell sees it
    const QString name = QStringLiteral("Lot 5; rm -rf $HOME");
    folder.write(name + QStringLiteral(".TCT"), "x");
    TLumoraSystemData settings(folder.path(), nullptr);
    settings.PutLastFileName(folder.path(), name);

    RecordingMail mail(0);
    EXPECT_TRUE(JobEmail::EmailJob(settings));
    ASSERT_EQ(mail.calls.size(), 1);
    // Each option and each value is a separate list element, so the blanks, the semicolon and the
    // dollar sign in the name need no quoting. The recipient comes last, without an option in
    // front.
    EXPECT_EQ(mail.calls.first(),
              QStringList({QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("Emailing job ") + name,
                           QStringLiteral("--body"), QStringLiteral("Type your message here"),
                           QStringLiteral("--attach"), folder.path() + name + QStringLiteral(".TCT"),
                           JobEmail::JobEmailRecipient}));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(EmailJob, MissingMailProgramIsReportedOnceAndAFailedSendGivesFalse)
{
    ScriptedPrompts prompts;
    TestFolder folder;
    TLumoraSystemData settings(folder.path(), nullptr);
    {
        // The inner block ends this recorder before the next one is installed, so that each
        // restores the right predecessor.
        RecordingMail missing(-1);
        EXPECT_TRUE(JobEmail::EmailJob(settings)) << "nothing was sent, and the user was told";
        EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Error while trying to send email")}));
        EXPECT_EQ(prompts.asked().first().caption, QStringLiteral("Error"));
    }
    RecordingMail failing(3);
    EXPECT_FALSE(JobEmail::EmailJob(settings));
    // The count is still the 1 from the missing program: exit code 3 is passed on as false and
    // adds no message.
    EXPECT_EQ(prompts.asked().size(), 1);
}

namespace {

// A fake xdg-email (or another desktop program, Name) first on the PATH for
// the life of the object: the script Body runs in place of the real one.
class FakeXdgEmail {
public:
    explicit FakeXdgEmail(const char* Body, const QString& Name = QStringLiteral("xdg-email"))
    {
        // Process ends are delivered through Qt's event loop, which needs an application object.
        // It is made once and shared by later tests; argc and argv are static too because
        // QCoreApplication keeps referring to them for its whole life.
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "dialogs_rules_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
        bin.write(Name, QByteArray("#!/bin/sh\n") + Body);
        // Without the execute permission the PATH search would pass over the script.
        QFile::setPermissions(bin.file(Name),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_path = qgetenv("PATH");
        // The old PATH stays behind the new folder, so the script can still find commands such as
        // sleep.
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + m_path);
    }
    ~FakeXdgEmail() { qputenv("PATH", m_path); }
    // Lets the event loop run until Done or Milliseconds have passed.
    static bool waitFor(const std::function<bool()>& Done, int Milliseconds)
    {
        QElapsedTimer timer;
        timer.start();
        // Done is asked again after the loop, so a condition met in the last round still counts.
        // Waiting for something that must not happen uses up the full time.
        while (!Done() && timer.elapsed() < Milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return Done();
    }
    TestFolder bin;

private:
    QByteArray m_path;
};

} // namespace

TEST(EmailJob, MailProgramThatNeverReturnsLeavesTheProgramResponsive)
{
    ScriptedPrompts prompts;
    TestFolder folder;
    folder.write(QStringLiteral("House.TCT"), "x");
    TLumoraSystemData settings(folder.path(), nullptr);
    settings.PutLastFileName(folder.path(), QStringLiteral("House"));
    // it tells where it runs, then waits for ever (a text browser waiting
    // for its user)
    FakeXdgEmail fake("echo $$ > \"$0.pid\"\nexec sleep 600\n");

    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(JobEmail::EmailJob(settings));
    EXPECT_LT(timer.elapsed(), 5000) << "the call came back while the mail program runs";
    // In the script $0 is the path it was started by, so the pid file lies beside it in the fake's
    // folder.
    const QString pidFile = fake.bin.file(QStringLiteral("xdg-email.pid"));
    ASSERT_TRUE(FakeXdgEmail::waitFor([&] { return QFileInfo(pidFile).size() > 0; }, 10000))
        << "the mail program was started";
    EXPECT_TRUE(FakeXdgEmail::waitFor([&] { return !prompts.asked().isEmpty(); }, 300) == false)
        << "nothing to report while it runs";
    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // exec replaces the shell by sleep under the same process number, so the signal reaches the
    // sleeping program itself. Unreadable text would give 0, and kill with 0 signals the whole
    // process group, hence the check before it.
    const pid_t pid = pid_t(file.readAll().trimmed().toLongLong());
    ASSERT_GT(pid, 0);
    ::kill(pid, SIGTERM);
    // its end by a signal is the mail program's failure, told to the user
    EXPECT_TRUE(FakeXdgEmail::waitFor([&] { return !prompts.asked().isEmpty(); }, 10000));
}

TEST(EmailJob, MailProgramEndingWithAnErrorIsReportedWhenItEnds)
{
    ScriptedPrompts prompts;
    TestFolder folder;
    TLumoraSystemData settings(folder.path(), nullptr);
    settings.PutLastFileName(folder.path(), QStringLiteral("House"));
    FakeXdgEmail fake("exit 3\n");
    // Unlike the recorder's result 3, which gave false at once, a started script gives true, and
    // its exit code arrives later as a message.
    EXPECT_TRUE(JobEmail::EmailJob(settings)) << "handed over; the mail program answers later";
    ASSERT_TRUE(FakeXdgEmail::waitFor([&] { return !prompts.asked().isEmpty(); }, 10000));
    EXPECT_EQ(prompts.texts(),
              QStringList({QStringLiteral("The message could not be handed over to a mail program (xdg-email ended "
                                          "with code 3).")}));

    // the job's files are named, so that the user can send them another way
    folder.write(QStringLiteral("House.TCT"), "x");
    folder.write(QStringLiteral("House.WPZ"), "x");
    EXPECT_TRUE(JobEmail::EmailJob(settings));
    // Texts add up over the test, so the second message is awaited as a size of 2 and read at
    // index 1.
    ASSERT_TRUE(FakeXdgEmail::waitFor([&] { return prompts.texts().size() == 2; }, 10000));
    EXPECT_EQ(prompts.texts().at(1),
              QStringLiteral("The message could not be handed over to a mail program (xdg-email ended with code 3)."
                             "\nThe files to send: ")
                  + QDir::toNativeSeparators(folder.file(QStringLiteral("House.TCT"))) + QStringLiteral(", ")
                  + QDir::toNativeSeparators(folder.file(QStringLiteral("House.WPZ"))) + u'.');
}

TEST(OpenDocument, ADocumentTheDesktopCannotOpenIsToldByItsFileName)
{
    ScriptedPrompts prompts;
    TestFolder folder;
    const QString guide = folder.file(QStringLiteral("Lumora_UserGuide.pdf"));
    folder.write(QStringLiteral("Lumora_UserGuide.pdf"), "%PDF-1.4\n");
    const QString told = QStringLiteral("The desktop could not open the file \"") + QDir::toNativeSeparators(guide)
        + QStringLiteral("\". Open it with a program of your choice.");
    EXPECT_EQ(SuiteProgramStarter::DocumentNotOpenedMessage(guide), told);

    // xdg-open without a viewer for the kind ends with 3 after a while: told
    // then, the program staying responsive meanwhile
    {
        // The pause of 0.3 seconds keeps the script running while the next lines check that
        // nothing has been reported yet.
        FakeXdgEmail fake("sleep 0.3\nexit 3\n", QStringLiteral("xdg-open"));
        EXPECT_TRUE(SuiteProgramStarter::OpenDocument(guide));
        EXPECT_TRUE(prompts.asked().isEmpty());
        ASSERT_TRUE(FakeXdgEmail::waitFor([&] { return !prompts.asked().isEmpty(); }, 10000));
        EXPECT_EQ(prompts.texts(), QStringList{told});
    }
    // a viewer that opens it: nothing to tell
    {
        FakeXdgEmail fake("exit 0\n", QStringLiteral("xdg-open"));
        EXPECT_TRUE(SuiteProgramStarter::OpenDocument(guide));
        // The first message is still in the list, so a new one would make the size 2. The full
        // second is waited out, since a message could come late.
        EXPECT_FALSE(FakeXdgEmail::waitFor([&] { return prompts.texts().size() > 1; }, 1000));
    }
    // a starter that cannot hand it over at all: told at once
    class Refusing final : public ProgramStarter {
    public:
        bool startDetached(const QString&, const QString&) override { return false; }
        bool openDocument(const QString&) override { return false; }
    } refusing;
    // refusing is a local object, so the previous starter has to be back before the test ends. The
    // check in between is an EXPECT, which lets the test go on to that step even when it fails.
    ProgramStarter* previous = setProgramStarter(&refusing);
    EXPECT_FALSE(SuiteProgramStarter::OpenDocument(guide));
    setProgramStarter(previous);
    EXPECT_EQ(prompts.texts(), QStringList({told, told}));
}
