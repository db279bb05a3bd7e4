#pragma once

#include <QString>
#include <QStringList>

class TLumoraSystemData;

// E-mailing the current job's files to the supplier. The message is
// collected as name=value pairs ("to", "subject", "body", "attachment0",
// "attachment1", ...) and handed to the desktop's mail program through
// xdg-email, which shows it for the user to complete and send.
namespace JobEmail {

// Where jobs are sent.
inline const QString JobEmailRecipient = QStringLiteral("jobs@vantree.example");

// The job's files that go with the message, in this order.
const QStringList& AttachmentSuffixes();

// Adds "attachment" + Count = Path and counts up.
void AddMailAttachment(const QString& Path, QStringList& List, int& Count);

// The message of the job Path + Name: recipient, subject, body and every
// existing file of the job.
QStringList EmailJobList(const QString& Path, const QString& Name);

// The xdg-email arguments of a message list, one argument per item (no
// shell ever sees them): subject, body, each attachment, the address.
QStringList MailProgramArguments(const QStringList& List);

// Runs the mail program; tests install one that records the call.
class MailProgram {
public:
    virtual ~MailProgram() = default;
    // The program's exit code, or 0 once xdg-email runs on its own (it
    // reports a later error itself); negative when it could not be run.
    virtual int run(const QStringList& Arguments) = 0;
};
MailProgram* mailProgram();
MailProgram* setMailProgram(MailProgram* program);

// Sends the message: 0 on success or when no mail program could be reached
// (after "Error while trying to send email"), else the mail program's code.
int SendMapiMail(const QStringList& List);

// Mails the settings' current job; false when the mail program reported an
// error.
bool EmailJob(const TLumoraSystemData& Settings);

} // namespace JobEmail
