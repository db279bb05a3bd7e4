/*
 * Collects the sender, recipient, subject and text of a message and hands them to the rules to
 * send with the job. Send first checks the fields, then tries to send, and closes the dialog only
 * when both succeed. The dialog holds the system data by reference, so that object must live until
 * the dialog is gone.
 */
#include "design/dialogs/TSendJobToVantreeDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "design/dialogs/SendJobToVantreeRules.h"
#include "dialogs/JobEmail.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using namespace SendJobToVantreeRules;

TSendJobToVantreeDlg::TSendJobToVantreeDlg(QWidget* Parent, const QString& SystemPath,
                                           const TLumoraSystemData& SystemData)
    : QDialog(Parent)
    , m_systemPath(SystemPath)
    , m_systemData(SystemData)
{
    setWindowTitle(QStringLiteral("Email job to Vantree"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    NameEdit = new QLineEdit(this);
    EmailFromEdit = new QLineEdit(this);
    EmailToEdit = new QLineEdit(this);
    SubjectEdit = new QLineEdit(this);
    MessageEdit = new QPlainTextEdit(this);
    MessageEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    form->addRow(QStringLiteral("Name"), NameEdit);
    form->addRow(QStringLiteral("From"), EmailFromEdit);
    form->addRow(QStringLiteral("To"), EmailToEdit);
    form->addRow(QStringLiteral("Subject"), SubjectEdit);
    form->addRow(QStringLiteral("Message"), MessageEdit);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    SendBtn = new QPushButton(QStringLiteral("Send"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(SendBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    // Name and sender start from the user's stored details and the recipient from a constant. All
    // three remain editable, and the send uses what the boxes hold at that moment.
    NameEdit->setText(SystemData.GetUserDetailsUserStr_());
    EmailFromEdit->setText(SystemData.GetEmailaddress_());
    EmailToEdit->setText(JobEmail::JobEmailRecipient);

    connect(SendBtn, &QPushButton::clicked, this, &TSendJobToVantreeDlg::SendBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TSendJobToVantreeDlg::SendBtnClick()
{
    MessageFields fields;
    fields.Name = NameEdit->text();
    fields.From = EmailFromEdit->text();
    fields.To = EmailToEdit->text();
    fields.Subject = SubjectEdit->text();
    // the paragraphs keep their line breaks
    fields.Message = MessageEdit->toPlainText();
    QString message;
    // Names the first field to put right, and fills in the message for it; Field::None means the
    // form can be sent.
    const Field empty = CheckFields(fields, &message);
    if (empty != Field::None) {
        newkelvrawerr::KELVRAShowMessage(message);
        // Indexed by the Field value, so the order here must follow that enum: a value of 1
        // focuses NameEdit, 5 MessageEdit. Slot 0 holds no widget and must not be reached. A new
        // field needs an entry here as well.
        QWidget* focus[] = {nullptr, NameEdit, EmailFromEdit, EmailToEdit, SubjectEdit, MessageEdit};
        focus[int(empty)]->setFocus();
        return;
    }
    // The user sees the general SendError text, while m_lastError is there for the details and is
    // read through lastError().
    if (!SendJob(m_systemData, fields, &m_lastError)) {
        // what was typed stays for another try
        newkelvrawerr::KELVRAShowMessage(SendError);
        return;
    }
    accept();
}

bool ShowSendJobToVantreeDlg(QWidget* Owner, const QString& SystemPath, const TLumoraSystemData& SystemData)
{
    auto dialog = std::make_unique<TSendJobToVantreeDlg>(Owner, SystemPath, SystemData);
    // True only after a send that succeeded, since accept() is called nowhere else here.
    return dialog->exec() == QDialog::Accepted;
}
