#include "dialogs/JobEmail.h"

#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

class RecordingMail final : public JobEmail::MailProgram {
public:
    explicit RecordingMail(int result) : m_result(result) { m_previous = JobEmail::setMailProgram(this); }
    ~RecordingMail() override { JobEmail::setMailProgram(m_previous); }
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
        RecordingMail missing(-1);
        EXPECT_TRUE(JobEmail::EmailJob(settings)) << "nothing was sent, and the user was told";
        EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Error while trying to send email")}));
        EXPECT_EQ(prompts.asked().first().caption, QStringLiteral("Error"));
    }
    RecordingMail failing(3);
    EXPECT_FALSE(JobEmail::EmailJob(settings));
    EXPECT_EQ(prompts.asked().size(), 1);
}
