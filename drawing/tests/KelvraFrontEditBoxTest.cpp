#include "drawing/forms/KelvraFrontEditBox.h"

#include "core/files/TKXWriter.h"
#include "drawing/forms/KXEditFormItem.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "drawing/forms/KXVar.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/FullDiskWriters.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

const QByteArray int8Zero("\x02\x00", 2);
const QByteArray isTrue(1, '\x09');
const QByteArray isFalse(1, '\x08');

QByteArray templateBytes(const KXEditFormBoxRules& box)
{
    QByteArray bytes;
    {
        TKXWriter writer(&bytes);
        box.Write(writer);
    }
    return bytes;
}

void addRect(KXEditFormBoxRules& box)
{
    box.ActiveLayer()->AddChild(new TKXEditFormRect);
}

int itemCount(const KXEditFormBoxRules& box)
{
    int n = 0;
    for (int i = 0; i < box.RootItem()->GetChildCount(); ++i)
        if (auto* g = dynamic_cast<TKXEditFormGroup*>(box.RootItem()->GetChild(i)))
            n += g->GetChildCount();
    return n;
}

} // namespace

TEST(KelvraFrontEditBox, LayoutFileIsHeaderTemplateAndBothBorderFlags)
{
    TestFolder folder;
    TKelvraFrontData data;
    TKelvraFrontEditBox host(folder.path(), &data);
    addRect(host.EditFormBox);
    host.SetDrawBorder(true);
    EXPECT_TRUE(host.Modified());
    const QString file = folder.file(QStringLiteral("Cover.PLF"));
    ASSERT_TRUE(host.SavePageLayout(file));
    EXPECT_EQ(folder.read(QStringLiteral("Cover.PLF")), int8Zero + templateBytes(host.EditFormBox) + isTrue + isFalse);

    TKelvraFrontEditBox back(folder.path(), &data);
    back.SetDrawVantreesBorder(true);
    ASSERT_TRUE(back.LoadPageLayout(file, QString()));
    EXPECT_TRUE(back.DrawBorder());
    EXPECT_FALSE(back.DrawVantreesBorder());
    EXPECT_EQ(itemCount(back.EditFormBox), 1);
    EXPECT_FALSE(back.GetTakeOffVariableExists());
}

TEST(KelvraFrontEditBox, OlderMissingNewerAndDamagedLayouts)
{
    TestFolder folder;
    TKelvraFrontData data;
    KXEditFormBoxRules sample;
    addRect(sample);
    const QByteArray body = templateBytes(sample);
    QByteArray newer;
    {
        TKXWriter w(&newer);
        w.WriteInteger(1000); // far beyond any version written so far
    }
    struct Case {
        const char* name;
        QByteArray bytes;  // empty: no file
        bool loaded;
        bool drawBorder;
        bool vantrees;
        int items;
        QString message;
    };
    const Case cases[] = {
        {"older, without the supplier flag", int8Zero + body + isTrue, true, true, false, 1, {}},
        {"both flags", int8Zero + body + isFalse + isTrue, true, false, true, 1, {}},
        // the flags stay as the previous layout left them
        {"missing", {}, false, true, true, 0, {}},
        {"newer version", int8Zero + newer + body, false, true, true, 0, KXEditFormBoxRules::NewerVersionMessage},
        {"cut inside the template", int8Zero + body.left(body.size() / 2), false, true, true, 0,
         QStringLiteral("There were errors while loading the file (")},
        {"cut before the border flag", int8Zero + body, false, true, true, 1,
         QStringLiteral("There were errors while loading the file (")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        TKelvraFrontEditBox host(folder.path(), &data);
        host.SetDrawBorder(true);
        host.SetDrawVantreesBorder(true);
        addRect(host.EditFormBox);
        addRect(host.EditFormBox);
        const QString file = folder.file(QStringLiteral("T.PLF"));
        QFile::remove(file);
        if (!c.bytes.isEmpty())
            folder.write(QStringLiteral("T.PLF"), c.bytes);
        EXPECT_EQ(host.LoadPageLayout(file, QString()), c.loaded);
        EXPECT_EQ(host.DrawBorder(), c.drawBorder);
        EXPECT_EQ(host.DrawVantreesBorder(), c.vantrees);
        EXPECT_EQ(itemCount(host.EditFormBox), c.items);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompts.asked().isEmpty());
        } else {
            ASSERT_EQ(prompts.asked().size(), 1);
            EXPECT_TRUE(prompts.asked().first().text.startsWith(c.message)) << prompts.asked().first().text.toStdString();
        }
    }
}

TEST(KelvraFrontEditBox, ALayoutThatCannotBeWrittenKeepsTheOldOne)
{
    using namespace FullDiskWriters;
    TKelvraFrontData data;
    auto save = [&](const TestFolder& f, bool border) {
        ScriptedPrompts prompts;
        TKelvraFrontEditBox host(f.path(), &data);
        addRect(host.EditFormBox);
        host.SetDrawBorder(border);
        const bool ok = host.SavePageLayout(f.file(QStringLiteral("Cover.PLF")));
        return Outcome{ok, lastPrompt(prompts)};
    };
    expectEachKeepsItsFile({{"page layout",
                             [&](const TestFolder& f) {
                                 EXPECT_TRUE(*save(f, false).saved);
                                 return QStringLiteral("Cover.PLF");
                             },
                             [&](const TestFolder& f) { return save(f, true); },
                             QStringLiteral("Cover.PLF")}});
}

TEST(KelvraFrontEditBox, BorderFlagsSetToTheirValueLeaveModifiedAlone)
{
    TKelvraFrontData data;
    TKelvraFrontEditBox host(QString(), &data);
    host.SetDrawBorder(false);
    host.SetDrawVantreesBorder(false);
    EXPECT_FALSE(host.Modified());
    host.SetDrawVantreesBorder(true);
    EXPECT_TRUE(host.Modified());
    host.SetModified(false);
    EXPECT_FALSE(host.Modified());
    EXPECT_FALSE(host.EditFormBox.GetModified());
}

TEST(KelvraFrontEditBox, VariablesFromClientJobUserAndCertifier)
{
    TestFolder folder;
    folder.write(QStringLiteral("KelvraFrontDataBase.dta"),
                 "[Certified By]\r\nA Jones=BE MIEAust~registered 1999\r\nB Smith=no tilde\r\n");
    TKelvraSystemData settings(folder.path());
    settings.PutCompany(QStringLiteral("Acme Framing"));
    settings.Putemail(QString());
    TClientData client;
    client.ClientRec.ClientCompanyName = QStringLiteral("Client Pty");
    client.ClientRec.BuildingSurveyorCompanyName = QStringLiteral("Survey Co");
    client.ClientRec.GeologistEmailAddress = QStringLiteral("rock@example.com");
    client.ClientRec.Job = QStringLiteral("House");
    client.ClientRec.JobCreated = 44228;  // 1/2/2021
    client.ClientRec.JobDueDate = 0;
    client.ClientRec.RefNo = QStringLiteral("J123");
    auto registration = [](const QString& name) { return name == QStringLiteral("A Jones") ? QStringLiteral("R77") : QString(); };
    TKelvraFrontEditBox::FillVariables(settings, client, folder.path(), QStringLiteral("A Jones"), registration);

    struct Case { const char* path; QString value; };
    const Case cases[] = {
        {"Client.Company Name", "Client Pty"},
        {"BuildingSurveyor.CompanyName", "Survey Co"},
        {"Geologist.Email", "rock@example.com"},
        {"Architect.Name", " "},
        {"User.Company", "Acme Framing"},
        {"User.Email", " "},
        {"Job.Name", "House"},
        {"Job.Date Created", "1/2/2021"},
        {"Job.Due Date", "Unknown"},
        {"ReferenceNumber", "J123"},
        {"CertifiedBy.Qualifications", "BE MIEAust"},
        {"CertifiedBy.RegistrationNumber", "R77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const TKXVar* v = KXVar::GlobalRootVar()->FindChildPath(QStringLiteral("FrontPageData.") + QString::fromLatin1(c.path));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Value().toString(), c.value);
    }
    EXPECT_EQ(KXVar::GlobalRootVar()->FindChildPath(QStringLiteral("FrontPageData.BuildingSurveyor.Company Name")), nullptr);

    TKelvraFrontEditBox::FillVariables(settings, client, folder.path(), QStringLiteral("B Smith"), {});
    EXPECT_EQ(KXVar::GlobalRootVar()->FindChildPath(QStringLiteral("FrontPageData.CertifiedBy.Qualifications"))->Value().toString(),
              QStringLiteral(" "));
    EXPECT_EQ(KXVar::GlobalRootVar()->FindChildPath(QStringLiteral("FrontPageData.CertifiedBy.RegistrationNumber"))->Value().toString(),
              QStringLiteral(" "));
}
