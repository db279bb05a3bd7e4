#include "dialogs/SuiteProgramLink.h"
#include "dialogs/WorkProgramFrameRules.h"

#include "core/files/TKXIniFile.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

void writeLink(const TestFolder& Folder, int Number, const QString& Host)
{
    TKXIniFile ini(Folder.file(QStringLiteral("LumoraLink.Dta")));
    ini.WriteInteger(QStringLiteral("Program"), QStringLiteral("Number"), Number);
    ini.WriteString(QStringLiteral("HostProgram"), QStringLiteral("Name"), Host);
}

} // namespace

TEST(WorkProgramLink, TheProgramsNumberAcceptedNumbersAndAlternativeFileDecide)
{
    using namespace TakeoffStartup;
    struct Case {
        const char* what;
        int number;   // 0: no link file
        const char* host;
        bool alternative;
        const char* message;
        const char* host_started;
    };
    // the I-joist details program: its own number 3, the takeoff's 1
    // accepted, "ConnectionLink.Dta" its alternative
    const Case cases[] = {
        {"neither file", 0, "", false, "This program must be run from the  program.", ""},
        {"its own number", 3, "Veltrum.exe", false, "", "VELTRUM.EXE"},
        {"an accepted number", 1, "LUMORA.EXE", false, "", "LUMORA.EXE"},
        {"another number", 4, "LUMORA.EXE", false, "\"LUMORA\" is already running.", ""},
        {"another number with the alternative", 4, "LUMORA.EXE", true, "", ""},
        {"the alternative alone", 0, "", true, "", ""},
        {"an unknown host", 3, "OTHER.EXE", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        if (c.number)
            writeLink(folder, c.number, QString::fromLatin1(c.host));
        if (c.alternative)
            folder.write(QStringLiteral("ConnectionLink.Dta"), "[x]\n");
        const TProgramLink link = ReadProgramLink(folder.path(), 3, {1}, QStringLiteral("ConnectionLink.Dta"));
        EXPECT_EQ(link.Number, c.number);
        EXPECT_EQ(LinkCheckMessage(link), QString::fromLatin1(c.message));
        EXPECT_EQ(HostToStart(link), QString::fromLatin1(c.host_started));
    }
    // the takeoff reads the file as it did: number 1, no alternative
    TestFolder folder;
    writeLink(folder, 2, QStringLiteral("LUMORA.EXE"));
    folder.write(QStringLiteral("ConnectionLink.Dta"), "[x]\n");
    const TProgramLink takeoff = ReadProgramLink(folder.path());
    EXPECT_TRUE(takeoff.OtherProgramRunning);
    EXPECT_FALSE(takeoff.AlternativeExists);
    EXPECT_EQ(LinkCheckMessage(takeoff), "\"LUMORA\" is already running.");
}

TEST(WorkProgramFrameRules, TheUserGuideTheLastJobAndTheFooterTexts)
{
    TestFolder folder;
    EXPECT_TRUE(WorkProgramFrameRules::FindHelpGuide(folder.path()).isEmpty());
    folder.write(QStringLiteral("lumora_userguide.PDF"), "%PDF-1.4\n");
    folder.write(QStringLiteral("Lumora_UserGuides.pdf"), "not it");
    EXPECT_EQ(WorkProgramFrameRules::FindHelpGuide(folder.path()), folder.file(QStringLiteral("lumora_userguide.PDF")));

    TLumoraSystemData settings(folder.path(), nullptr);
    EXPECT_FALSE(WorkProgramFrameRules::LastJobExists(settings));
    EXPECT_TRUE(WorkProgramFrameRules::FileLabelText(settings).isEmpty());
    settings.PutLastFileName(folder.path() + QStringLiteral("Jobs/"), QStringLiteral("SMITH"));
    EXPECT_FALSE(WorkProgramFrameRules::LastJobExists(settings)) << "no header file yet";
    folder.write(QStringLiteral("Jobs/SMITH.TCT"), "header");
    EXPECT_TRUE(WorkProgramFrameRules::LastJobExists(settings));
    EXPECT_EQ(WorkProgramFrameRules::FileLabelText(settings), folder.file(QStringLiteral("Jobs/SMITH.TCT")));

    TLumoraClientdata client;
    client.PutJobName(QStringLiteral("Smith house"));
    client.PutReference(QStringLiteral("R-12"));
    EXPECT_EQ(WorkProgramFrameRules::JobLabelText(client), "Job : Smith house");
    EXPECT_EQ(WorkProgramFrameRules::ReferenceLabelText(client), "Reference : R-12");
}
