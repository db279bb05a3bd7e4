#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The suite's mail hand-over. No mail protocol is spoken here: a message
// is handed to the desktop's mail composer through the mail program of
// JobEmail (xdg-email), which shows it for the user to send. The result
// codes are those the suite's callers know from the older mail interface:
// 0 the message was handed over, 1 no mail program could be started.
namespace SendMail {

inline constexpr int SUCCESS_SUCCESS = 0;
inline constexpr int MAPI_USER_ABORT = 1;
inline constexpr int MAPI_E_FAILURE = 2;

// The text of a result code; "Unknown Error Code: " and the code for any
// code not in the table.
QString MapiErrorText(int Code);

} // namespace SendMail

// One message to one recipient with at most one attachment. The recipient
// name and the sender cannot be given to the desktop's composer (the user
// picks the sending account there); the attachment keeps its own name.
// ShowDialog is accepted for the callers' sake: the composer always shows.
int SendJobMapiMessage(const QString& RecipientName, const QString& RecipientAddress, const QString& SenderName,
                       const QString& SenderAddress, const QString& Subject, const QString& Body,
                       const QString& AttachmentPath, bool ShowDialog);

// The xdg-email arguments of SendJobMapiMessage.
QStringList JobMessageArguments(const QString& RecipientAddress, const QString& Subject, const QString& Body,
                                const QString& AttachmentPath);

// A message with any number of recipients and attachments. A recipient
// line beginning "CC:" is a copy recipient, "BCC:" a blind copy recipient
// (either prefix in any letter case; it is removed). Texts are handed over
// whole. Not available through the desktop's composer: the sender, the
// address book (resolveNames), read receipts and display names of the
// attachments (each keeps its file's name); they are kept but unused. No
// mail session is opened, so no logon can fail.
class TMAPIMail : public QObject {
    Q_OBJECT
public:
    explicit TMAPIMail(QObject* Owner = nullptr);

    QString subject;
    QString body;
    bool editDialog = true;
    bool resolveNames = false;
    bool requestReceipt = false;
    QString senderName;
    QString senderAddress;

    const QStringList& recipients() const { return m_recipients; }
    void setRecipients(const QStringList& List) { m_recipients = List; }
    const QStringList& attachments() const { return m_attachments; }
    void setAttachments(const QStringList& List) { m_attachments = List; }
    const QStringList& attachmentNames() const { return m_attachmentNames; }
    void setAttachmentNames(const QStringList& List) { m_attachmentNames = List; }

    // The result of the last send (0 = handed over).
    int LastError() const { return m_lastError; }

    // The xdg-email arguments of the message as it stands.
    QStringList Arguments() const;
    // True when the message was handed over.
    bool Send();

private:
    QStringList m_recipients;
    QStringList m_attachments;
    QStringList m_attachmentNames;
    int m_lastError = 0;
};
