/*
 * Follows a job from the send dialog to the mail program: the fields are checked, the job's files
 * are packed into a zip, and a message with that zip attached is handed to xdg-email. A stub of
 * that name stands first on PATH and writes its arguments to a file, which the tests compare entry
 * by entry. The mail object and the packing rules are also run without the dialog. Archives are
 * read back with the zipinfo and unzip programs, so both must be installed.
 */
#include "design/dialogs/TSendJobToVantreeDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "design/dialogs/SendJobToVantreeRules.h"
#include "testsupport/ModalScript.h"
#include "dialogs/JobEmail.h"
#include "dialogs/SendMail.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QThread>

namespace {

// PATH points at a folder holding a stub xdg-email that writes each of
// its arguments on a line of args.txt (or at an empty folder: no mail
// program at all) for the life of the object.
class StubMailProgram {
public:
    // The old PATH is saved before the body changes it. PATH belongs to the whole process, so
    // objects of this class that overlap must be destroyed in the reverse order of their making.
    explicit StubMailProgram(bool Present)
        : m_oldPath(qgetenv("PATH"))
    {
        if (Present) {
            // The script collects the arguments in args.tmp and renames it once complete. Since
            // arguments() waits for args.txt to exist, it cannot read a half-written list.
            m_tools.write(QStringLiteral("xdg-email"),
                          "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.tmp\"\n"
                          "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n");
            QFile::setPermissions(m_tools.file(QStringLiteral("xdg-email")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // The script needs dirname and mv, and the tests need zipinfo and unzip, hence the system
        // folders after the stub's own. Standing first, the stub is found before an installed
        // xdg-email.
        qputenv("PATH", (m_tools.path() + QStringLiteral(":/usr/bin:/bin")).toLocal8Bit());
        // Here the system folders have to go as well, or an installed xdg-email would be found and
        // started.
        if (!Present)
            qputenv("PATH", m_tools.path().toLocal8Bit());
    }
    ~StubMailProgram() { qputenv("PATH", m_oldPath); }

    // the arguments of the call, once the stub has run
    QStringList arguments() const
    {
        // The stub is a process of its own and may finish after the send call has returned. The
        // loop keeps handling events while it waits and gives up after 10 seconds, so a stub that
        // was never called fails the comparison instead of hanging the test.
        QDeadlineTimer deadline(10000);
        while (!m_tools.exists(QStringLiteral("args.txt")) && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
        QString text = QString::fromUtf8(m_tools.read(QStringLiteral("args.txt")));
        // Each argument ends in a newline; dropping the last one keeps split from adding an empty
        // entry at the end. An argument that holds line breaks itself comes back as several
        // entries.
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        return text.split(QLatin1Char('\n'));
    }

private:
    TestFolder m_tools;
    QByteArray m_oldPath;
};

// A folder with one job called House, set as the last used file, and user details for the dialog
// to start from. folder must stay declared before settings, which is built from its path.
struct Job {
    TestFolder folder;
    TLumoraSystemData settings{folder.path(), nullptr};
    Job()
    {
        folder.write(QStringLiteral("House.TCT"), "header");
        // A body of 3000 equal bytes, compared in full after unpacking, shows that longer content
        // survives the packing.
        folder.write(QStringLiteral("House.NVNR"), QByteArray(3000, 'm'));
        folder.write(QStringLiteral("HouseCost.DTA"), "cost");
        folder.write(QStringLiteral("House.TOFN"), "takeoff");
        folder.write(QStringLiteral("House.ASVN"), "autosave");
        // This file and the old archive below must not turn up in the new zip. The plain text in
        // House.Zip also shows whether an archive has been written: it stays as it is if nothing
        // was packed.
        folder.write(QStringLiteral("Other.TCT"), "another job");
        folder.write(QStringLiteral("House.Zip"), "an old archive");
        settings.PutLastFileName(folder.path(), QStringLiteral("House"));
        settings.PutUserDetailsUserStr(QStringLiteral("Pat Builder"));
        settings.PutEmailaddress_(QStringLiteral("pat@example.com"));
    }
};

QStringList zipinfoNames(const QString& archive)
{
    QProcess zipinfo;
    // The option -1 prints bare file names, one on each line, in archive order. A file that is no
    // zip gives a non-zero exit code, so the old archive text would be noticed here.
    zipinfo.start(QStringLiteral("zipinfo"), {QStringLiteral("-1"), archive});
    zipinfo.waitForFinished();
    EXPECT_EQ(zipinfo.exitCode(), 0) << zipinfo.readAllStandardError().toStdString();
    return QString::fromUtf8(zipinfo.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TEST(SendJobToVantreeDlg, EmptyFieldsAreRefusedInOrderWithTheFocusOnTheField)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    Job job;
    StubMailProgram stub(true);
    whenModal<TSendJobToVantreeDlg>([](TSendJobToVantreeDlg* d) {
        d->activateWindow();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Email job to Vantree"));
        EXPECT_EQ(d->NameEdit->text(), QStringLiteral("Pat Builder"));
        EXPECT_EQ(d->EmailFromEdit->text(), QStringLiteral("pat@example.com"));
        EXPECT_EQ(d->EmailToEdit->text(), JobEmail::JobEmailRecipient);
        EXPECT_TRUE(d->SubjectEdit->text().isEmpty());
        d->NameEdit->clear();
        d->EmailFromEdit->clear();
        d->EmailToEdit->clear();
        // Each step pairs the field that should get the focus after a refused send with the action
        // that fills it. The next click then gets one field further. The message has nothing to
        // fill in, as the dialog is cancelled after the fifth refusal.
        const std::pair<QWidget*, std::function<void()>> steps[] = {
            {d->NameEdit, [d] { d->NameEdit->setText(QStringLiteral("Pat")); }},
            {d->EmailFromEdit, [d] { d->EmailFromEdit->setText(QStringLiteral("pat@example.com")); }},
            {d->EmailToEdit, [d] { d->EmailToEdit->setText(QStringLiteral("jobs@example.com")); }},
            {d->SubjectEdit, [d] { d->SubjectEdit->setText(QStringLiteral("House")); }},
            {d->MessageEdit, [] {}},
        };
        // Five clicks give five prompts. With all fields empty the name is refused first; once it
        // is filled, the second click stops at the sender's address, and so on.
        for (const auto& [focus, fill] : steps) {
            d->SendBtn->click();
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->focusWidget(), focus);
            fill();
        }
        d->CancelBtn->click();
    });
    EXPECT_FALSE(ShowSendJobToVantreeDlg(nullptr, job.folder.path(), job.settings));
    EXPECT_EQ(prompts.texts(),
              (QStringList{QStringLiteral("No name has been entered"),
                           QStringLiteral("No from email address has been entered"),
                           QStringLiteral("No to email address has been entered"),
                           QStringLiteral("No subjext has been entered"), QStringLiteral("No message has been entered")}));
    EXPECT_EQ(job.folder.read(QStringLiteral("House.Zip")), QByteArray("an old archive")) << "nothing was packed";
}

TEST(SendJobToVantreeDlg, SendPacksTheJobAndHandsTheMessageToXdgEmail)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    Job job;
    StubMailProgram stub(true);
    whenModal<TSendJobToVantreeDlg>([](TSendJobToVantreeDlg* d) {
        d->EmailToEdit->setText(QStringLiteral("jobs@example.com"));
        d->SubjectEdit->setText(QStringLiteral("House at Elm St"));
        d->MessageEdit->setPlainText(QStringLiteral("Hello,\n\nplease check the beams.\nPat"));
        d->SendBtn->click();
    });
    ASSERT_TRUE(ShowSendJobToVantreeDlg(nullptr, job.folder.path(), job.settings));
    EXPECT_TRUE(prompts.asked().isEmpty());
    const QString archive = job.folder.file(QStringLiteral("House.Zip"));
    // The comparison covers the order as well as the names. The autosave file is packed too, while
    // Other.TCT and the old House.Zip stay out.
    EXPECT_EQ(zipinfoNames(archive),
              (QStringList{QStringLiteral("House.TCT"), QStringLiteral("House.NVNR"), QStringLiteral("HouseCost.DTA"),
                           QStringLiteral("House.TOFN"), QStringLiteral("House.ASVN")}));
    QProcess unzip;
    // With -p, unzip writes just the file's bytes to standard output, so they can be compared
    // directly.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, QStringLiteral("House.NVNR")});
    unzip.waitForFinished();
    EXPECT_EQ(unzip.readAllStandardOutput(), QByteArray(3000, 'm'));
    // The body is one argument to xdg-email but covers four entries here, the empty one being its
    // blank line. The recipient comes last, after the options.
    EXPECT_EQ(stub.arguments(),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("House at Elm St"),
                           QStringLiteral("--body"), QStringLiteral("Hello,"), QString(),
                           QStringLiteral("please check the beams."), QStringLiteral("Pat"),
                           QStringLiteral("--attach"), archive, QStringLiteral("jobs@example.com")}))
        << "the body keeps its line breaks";
}

TEST(SendJobToVantreeDlg, NoMailProgramKeepsTheDialogOpenWithWhatWasTyped)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    Job job;
    StubMailProgram none(false);
    whenModal<TSendJobToVantreeDlg>([](TSendJobToVantreeDlg* d) {
        d->SubjectEdit->setText(QStringLiteral("House"));
        d->MessageEdit->setPlainText(QStringLiteral("Typed with care"));
        d->SendBtn->click();
        // A failed send must neither close the dialog nor clear the fields, so that the user can
        // try again. Cancel then makes the show call return false.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->MessageEdit->toPlainText(), QStringLiteral("Typed with care"));
        EXPECT_EQ(d->lastError(), QStringLiteral("User cancelled request"));
        d->CancelBtn->click();
    });
    EXPECT_FALSE(ShowSendJobToVantreeDlg(nullptr, job.folder.path(), job.settings));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Error sending current job to Vantree")});
    // Called directly, the send function returns the code itself: 1, whose text is the one the
    // dialog gave as its last error.
    EXPECT_EQ(SendJobMapiMessage(QString(), QStringLiteral("a@b"), QString(), QString(), QString(), QString(),
                                 QString(), false),
              1);
}

TEST(TMAPIMail, RecipientPrefixesAttachmentsAndWholeTexts)
{
    ensureGuiApp();
    StubMailProgram stub(true);
    TMAPIMail mail;
    EXPECT_TRUE(mail.editDialog);
    // At 600 characters the body would show any shortening on its way to the command line.
    const QString longBody = QString(600, QLatin1Char('b'));
    mail.subject = QStringLiteral("Subject");
    mail.body = longBody;
    // The prefixes count in upper, lower and mixed case, and a space after the colon is dropped.
    // Prefixed recipients become options in list order; the plain address moves to the end of the
    // call.
    mail.setRecipients({QStringLiteral("to@example.com"), QStringLiteral("cc:copy@example.com"),
                        QStringLiteral("BCC:hidden@example.com"), QStringLiteral("Cc: second@example.com")});
    mail.setAttachments({QStringLiteral("/tmp/one.zip"), QStringLiteral("/tmp/two.pdf")});
    ASSERT_TRUE(mail.Send());
    EXPECT_EQ(mail.LastError(), 0);
    EXPECT_EQ(stub.arguments(),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--cc"), QStringLiteral("copy@example.com"),
                           QStringLiteral("--bcc"), QStringLiteral("hidden@example.com"), QStringLiteral("--cc"),
                           QStringLiteral("second@example.com"), QStringLiteral("--subject"),
                           QStringLiteral("Subject"), QStringLiteral("--body"), longBody, QStringLiteral("--attach"),
                           QStringLiteral("/tmp/one.zip"), QStringLiteral("--attach"), QStringLiteral("/tmp/two.pdf"),
                           QStringLiteral("to@example.com")}));
}

TEST(TMAPIMail, NoMailProgramGivesCodeOneAndTheErrorTexts)
{
    ensureGuiApp();
    StubMailProgram none(false);
    TMAPIMail mail;
    mail.setRecipients({QStringLiteral("to@example.com")});
    EXPECT_FALSE(mail.Send());
    EXPECT_EQ(mail.LastError(), 1);
    struct Case {
        int code;
        const char* text;
    };
    // Codes 1 to 26 have a text of their own, except 7. That one, 0, negative codes and those from
    // 27 up fall back to a text that shows the number.
    const Case cases[] = {
        {1, "User cancelled request"}, {2, "General MAPI failure"},   {3, "Logon failure"},
        {4, "Disk full"},              {5, "Insufficient memory"},    {6, "Access denied"},
        {7, "Unknown Error Code: 7"},  {8, "Too many sessions"},      {9, "Too many files open"},
        {10, "Too many recipients"},   {11, "Attachment not found"},  {12, "Failed to open attachment"},
        {13, "Failed to write attachment"}, {14, "Unknown recipient"}, {15, "Invalid recipient type"},
        {16, "No messages"},           {17, "Invalid message"},       {18, "Text too large."},
        {19, "Invalid session"},       {20, "Type not supported"},    {21, "Ambiguous recipient"},
        {22, "Message in use"},        {23, "Network failure"},       {24, "Invalid edit fields"},
        {25, "Invalid recipients"},    {26, "Not supported"},         {0, "Unknown Error Code: 0"},
        {-3, "Unknown Error Code: -3"}, {27, "Unknown Error Code: 27"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendMail::MapiErrorText(c.code), QString::fromLatin1(c.text)) << c.code;
}

TEST(SendJobToVantreeRules, ArchiveIsWrittenAfreshOrNotAtAll)
{
    Job job;
    QString archive, error;
    ASSERT_TRUE(SendJobToVantreeRules::WriteJobArchive(job.folder.path(), QStringLiteral("House"), &archive, &error))
        << error.toStdString();
    // The five job files show that the old text in House.Zip was replaced, not added to.
    EXPECT_EQ(zipinfoNames(archive).size(), 5);
    // a job name that would leave the folder is refused, nothing written
    EXPECT_FALSE(SendJobToVantreeRules::WriteJobArchive(job.folder.path(), QStringLiteral("../House"), &archive,
                                                        &error));
    EXPECT_FALSE(error.isEmpty());
    // an unreadable job file stops the packing and leaves the old archive
    const QByteArray before = job.folder.read(QStringLiteral("House.Zip"));
    // Without read permission the file cannot be packed. A user such as root can open it all the
    // same, so the check below runs only if opening really fails.
    QFile::setPermissions(job.folder.file(QStringLiteral("House.TOFN")), QFile::WriteOwner);
    if (!QFile(job.folder.file(QStringLiteral("House.TOFN"))).open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(SendJobToVantreeRules::WriteJobArchive(job.folder.path(), QStringLiteral("House"), &archive,
                                                            &error));
        EXPECT_EQ(job.folder.read(QStringLiteral("House.Zip")), before);
    }
}
