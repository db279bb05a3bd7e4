#include "dialogs/JobEmail.h"

#include "core/controls/PromptHandler.h"
#include "core/files/SuitePaths.h"
#include "dialogs/SuiteProgramStarter.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QDir>
#include <QFileInfo>

namespace JobEmail {

namespace {

// The files a message would have carried, named so that the user can send
// them another way.
QString filesToSend(const QStringList& Arguments)
{
    QStringList files;
    for (int i = 0; i + 1 < Arguments.size(); ++i)
        if (Arguments.at(i) == QLatin1String("--attach"))
            files.append(QDir::toNativeSeparators(Arguments.at(i + 1)));
    if (files.isEmpty())
        return {};
    return QStringLiteral("\nThe files to send: ") + files.join(QStringLiteral(", ")) + QLatin1Char('.');
}

void reportNotHandedOver(const QString& Reason, const QStringList& Arguments)
{
    PromptRequest request;
    request.type = mtError;
    request.caption = QStringLiteral("Error");
    request.text = QStringLiteral("The message could not be handed over to a mail program (") + Reason
        + QStringLiteral(").") + filesToSend(Arguments);
    request.icon = PromptIcon::Error;
    showPrompt(request);
}

class XdgEmail final : public MailProgram {
public:
    int run(const QStringList& Arguments) override
    {
        // xdg-email may wait for the mail program it opens (a text browser
        // in a terminal never returns): it runs on its own and the program
        // stays responsive; an error it ends with is reported when it ends
        const bool started = SuiteProgramStarter::RunDesktopProgram(
            QStringLiteral("xdg-email"), Arguments,
            [Arguments](const QString& Reason) { reportNotHandedOver(Reason, Arguments); });
        return started ? 0 : -1;
    }
};

MailProgram* installed = nullptr;

QString valueOf(const QStringList& List, const QString& Name)
{
    const QString prefix = Name + QLatin1Char('=');
    for (const QString& item : List)
        if (item.startsWith(prefix))
            return item.mid(prefix.size());
    return {};
}

bool hasValue(const QStringList& List, const QString& Name)
{
    const QString prefix = Name + QLatin1Char('=');
    for (const QString& item : List)
        if (item.startsWith(prefix))
            return true;
    return false;
}

} // namespace

const QStringList& AttachmentSuffixes()
{
    static const QStringList suffixes = {
        QStringLiteral(".TCT"), QStringLiteral(".NVNR"), QStringLiteral(".VNR"), QStringLiteral(".NVN_"),
        QStringLiteral(".VN_"), QStringLiteral(".TCN"), QStringLiteral(".TOF"), QStringLiteral(".TO_"),
        QStringLiteral(".WPZ"), QStringLiteral(".TBD"), QStringLiteral(".TAD"), QStringLiteral(".TA3"),
        QStringLiteral(".TOFN"), QStringLiteral(".TO_N"), QStringLiteral(".TTD"), QStringLiteral(".ASV"),
        QStringLiteral(".TAM"), QStringLiteral(".ASVN"), QStringLiteral("Bracket Cost.DTA"),
        QStringLiteral("Cost.DTA"),
    };
    return suffixes;
}

void AddMailAttachment(const QString& Path, QStringList& List, int& Count)
{
    List.append(QStringLiteral("attachment") + QString::number(Count) + QLatin1Char('=') + Path);
    ++Count;
}

QStringList EmailJobList(const QString& Path, const QString& Name)
{
    QStringList list;
    list.append(QStringLiteral("to=") + JobEmailRecipient);
    list.append(QStringLiteral("subject=Emailing job ") + Name);
    list.append(QStringLiteral("body=Type your message here"));
    int count = 0;
    const QString folder = SuitePaths::fromStored(Path);
    for (const QString& suffix : AttachmentSuffixes()) {
        const QString file = SuitePaths::resolve(folder, Name + suffix);
        if (QFileInfo(file).isFile())
            AddMailAttachment(file, list, count);
    }
    return list;
}

QStringList MailProgramArguments(const QStringList& List)
{
    QStringList arguments{QStringLiteral("--utf8")};
    if (hasValue(List, QStringLiteral("subject")))
        arguments << QStringLiteral("--subject") << valueOf(List, QStringLiteral("subject"));
    if (hasValue(List, QStringLiteral("body")))
        arguments << QStringLiteral("--body") << valueOf(List, QStringLiteral("body"));
    for (int n = 0; hasValue(List, QStringLiteral("attachment") + QString::number(n)); ++n)
        arguments << QStringLiteral("--attach") << valueOf(List, QStringLiteral("attachment") + QString::number(n));
    const QString to = valueOf(List, QStringLiteral("to"));
    if (!to.isEmpty())
        arguments << to;
    return arguments;
}

MailProgram* mailProgram()
{
    static XdgEmail fallback;
    return installed ? installed : &fallback;
}

MailProgram* setMailProgram(MailProgram* program)
{
    MailProgram* previous = installed;
    installed = program;
    return previous;
}

int SendMapiMail(const QStringList& List)
{
    const int result = mailProgram()->run(MailProgramArguments(List));
    if (result < 0) {
        PromptRequest request;
        request.type = mtError;
        request.caption = QStringLiteral("Error");
        request.text = QStringLiteral("Error while trying to send email");
        request.icon = PromptIcon::Error;
        showPrompt(request);
        return 0;
    }
    return result;
}

bool EmailJob(const TLumoraSystemData& Settings)
{
    return SendMapiMail(EmailJobList(Settings.GetLastFilePath(), Settings.GetLastFileName())) == 0;
}

} // namespace JobEmail
