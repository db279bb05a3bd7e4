#include "dialogs/SendMail.h"

#include "dialogs/JobEmail.h"

namespace SendMail {

QString MapiErrorText(int Code)
{
    switch (Code) {
    case 1: return QStringLiteral("User cancelled request");
    case 2: return QStringLiteral("General MAPI failure");
    case 3: return QStringLiteral("Logon failure");
    case 4: return QStringLiteral("Disk full");
    case 5: return QStringLiteral("Insufficient memory");
    case 6: return QStringLiteral("Access denied");
    case 8: return QStringLiteral("Too many sessions");
    case 9: return QStringLiteral("Too many files open");
    case 10: return QStringLiteral("Too many recipients");
    case 11: return QStringLiteral("Attachment not found");
    case 12: return QStringLiteral("Failed to open attachment");
    case 13: return QStringLiteral("Failed to write attachment");
    case 14: return QStringLiteral("Unknown recipient");
    case 15: return QStringLiteral("Invalid recipient type");
    case 16: return QStringLiteral("No messages");
    case 17: return QStringLiteral("Invalid message");
    case 18: return QStringLiteral("Text too large.");
    case 19: return QStringLiteral("Invalid session");
    case 20: return QStringLiteral("Type not supported");
    case 21: return QStringLiteral("Ambiguous recipient");
    case 22: return QStringLiteral("Message in use");
    case 23: return QStringLiteral("Network failure");
    case 24: return QStringLiteral("Invalid edit fields");
    case 25: return QStringLiteral("Invalid recipients");
    case 26: return QStringLiteral("Not supported");
    default: return QStringLiteral("Unknown Error Code: ") + QString::number(Code);
    }
}

namespace {

// the mail program's answer as a result code: it could not be started (or
// is not there) gives 1, any code it ended with is passed on
int handOver(const QStringList& Arguments)
{
    const int result = JobEmail::mailProgram()->run(Arguments);
    return result < 0 ? MAPI_USER_ABORT : result;
}

} // namespace

} // namespace SendMail

QStringList JobMessageArguments(const QString& RecipientAddress, const QString& Subject, const QString& Body,
                                const QString& AttachmentPath)
{
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), Subject, QStringLiteral("--body"),
                          Body};
    if (!AttachmentPath.isEmpty())
        arguments << QStringLiteral("--attach") << AttachmentPath;
    arguments << RecipientAddress;
    return arguments;
}

int SendJobMapiMessage(const QString& RecipientName, const QString& RecipientAddress, const QString& SenderName,
                       const QString& SenderAddress, const QString& Subject, const QString& Body,
                       const QString& AttachmentPath, bool ShowDialog)
{
    Q_UNUSED(RecipientName);
    Q_UNUSED(SenderName);
    Q_UNUSED(SenderAddress);
    Q_UNUSED(ShowDialog);
    return SendMail::handOver(JobMessageArguments(RecipientAddress, Subject, Body, AttachmentPath));
}

TMAPIMail::TMAPIMail(QObject* Owner)
    : QObject(Owner)
{
}

QStringList TMAPIMail::Arguments() const
{
    QStringList arguments{QStringLiteral("--utf8")};
    QStringList to;
    for (const QString& line : m_recipients) {
        if (line.startsWith(QStringLiteral("CC:"), Qt::CaseInsensitive))
            arguments << QStringLiteral("--cc") << line.mid(3).trimmed();
        else if (line.startsWith(QStringLiteral("BCC:"), Qt::CaseInsensitive))
            arguments << QStringLiteral("--bcc") << line.mid(4).trimmed();
        else
            to << line.trimmed();
    }
    arguments << QStringLiteral("--subject") << subject << QStringLiteral("--body") << body;
    for (const QString& path : m_attachments)
        arguments << QStringLiteral("--attach") << path;
    arguments << to;
    return arguments;
}

bool TMAPIMail::Send()
{
    m_lastError = SendMail::handOver(Arguments());
    return m_lastError == SendMail::SUCCESS_SUCCESS;
}
