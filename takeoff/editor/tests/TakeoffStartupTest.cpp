#include "dialogs/SuiteProgramStarter.h"
#include "dialogs/SuiteProgramLink.h"

#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace TakeoffStartup;

namespace {

// The full set the check wants for these cases; a case leaves out one of them, so a message can be
// traced to that single gap.
const char* const ReferenceFiles[] = {
    "ZODURUDIV.IVA", "ZODODORE.NBM", "ZODODORENZ.NBM", "ZODODORE.DLD", "ZODODORENZ.DLD",
    "VANR TIMBER LIST.SYS", "VANRMODELLIST.SYS", "VANRMODELLISTNZ.SYS",
};

// Installs itself as the program starter while it lives and puts the former one back when it ends.
// Nested instances must therefore end in reverse order, which local variables do by themselves.
// The result given to the constructor is what startDetached() reports to its caller.
class RecordingStarter final : public ProgramStarter {
public:
    explicit RecordingStarter(bool result = true) : m_result(result) { m_previous = setProgramStarter(this); }
    ~RecordingStarter() override { setProgramStarter(m_previous); }
    bool startDetached(const QString& Program, const QString& WorkingFolder) override
    {
        started.append(Program);
        folders.append(WorkingFolder);
        return m_result;
    }
    QStringList started;
    QStringList folders;

private:
    bool m_result;
    ProgramStarter* m_previous = nullptr;
};

} // namespace

TEST(TakeoffStartup, LinkFileDecidesWhetherTheTakeoffMayRun)
{
    struct Case { const char* link; const char* message; bool otherRunning; };
    // Number=1 lets the takeoff run whatever the host is called, in any letter case. Number=2
    // blocks it, and so does a link file without a [Program] section. With no file at all the
    // other program also counts as running, but the message differs.
    const Case cases[] = {
        {nullptr, "This program must be run from the  program.", true},
        {"[Program]\nNumber=2\n[HostProgram]\nName=lumora.exe\n", "\"LUMORA\" is already running.", true},
        {"[Program]\nNumber=1\n[HostProgram]\nName=Veltrum.Exe\n", "", false},
        {"[Program]\nNumber=1\n[HostProgram]\nName=OTHER.EXE\n", "", false},
        {"[HostProgram]\nName=LUMORA.EXE\n", "\"LUMORA\" is already running.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link ? c.link : "no link file");
        TestFolder folder;
        if (c.link)
            folder.write(QStringLiteral("lumoralink.dta"), c.link);   // any letter case on disk
        const TProgramLink link = ReadProgramLink(folder.path());
        EXPECT_EQ(LinkCheckMessage(link), QString::fromLatin1(c.message));
        EXPECT_EQ(link.OtherProgramRunning, c.otherRunning);
    }
}

TEST(TakeoffStartup, ReferenceCheckNamesTheFirstFileOfTheFirstPairMissing)
{
    struct Case { const char* missing; const char* message; };
    // A pair is reported under its first name even when only the second is missing: without
    // ZODODORENZ.NBM the message names ZODODORE.NBM. The timber size file has a message of its own
    // that leaves the file name out.
    const Case cases[] = {
        {nullptr, ""},
        {"ZODURUDIV.IVA", "Timber size database file not found.\nRe-install \"LUMORA\"."},
        {"ZODODORENZ.NBM", "File not found : ZODODORE.NBM\nRe-install \"LUMORA\"."},
        {"ZODODORE.DLD", "File not found : ZODODORE.DLD\nRe-install \"LUMORA\"."},
        {"VANR TIMBER LIST.SYS", "File not found : VANR TIMBER LIST.SYS\nRe-install \"LUMORA\"."},
        {"VANRMODELLISTNZ.SYS", "File not found : VANRMODELLIST.SYS\nRe-install \"LUMORA\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing ? c.missing : "none missing");
        TestFolder folder;
        for (const char* name : ReferenceFiles)
            if (!c.missing || qstrcmp(name, c.missing) != 0)
                folder.write(QLatin1String(name), "x");
        EXPECT_EQ(CheckReferenceFiles(folder.path(), mct_Australia, QStringLiteral("\"LUMORA\"")),
                  QString::fromLatin1(c.message));
    }
}

TEST(TakeoffStartup, BuiltProgramFolderPassesTheReferenceCheck)
{
    // the shipped reference data is what the build lays into the program folder
    EXPECT_EQ(CheckReferenceFiles(QStringLiteral(LUMORA_SOURCE_DIR "/data/"), mct_Australia, QString()), QString());
}

TEST(TakeoffStartup, ProgramStartedAtCloseFollowsTheRequestThenTheHost)
{
    struct Case { const char* host; int number; bool design; bool details; const char* program; };
    // The design request wins over the details request, and both win over the host. Without a
    // request the host is started only if it is a known one, so OTHER.EXE gives an empty name.
    // Number 2 gives an empty name even when design was asked for.
    const Case cases[] = {
        {"LUMORA.EXE", 1, false, false, "LUMORA.EXE"},
        {"veltrum.exe", 1, false, false, "VELTRUM.EXE"},
        {"OTHER.EXE", 1, false, false, ""},
        {"OTHER.EXE", 1, true, false, "LUMORADESIGN.EXE"},
        {"LUMORA.EXE", 1, false, true, "LUMORASPANZA.EXE"},
        {"LUMORA.EXE", 1, true, true, "LUMORADESIGN.EXE"},
        {"LUMORA.EXE", 2, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        TProgramLink link;
        link.LinkFileExists = true;
        // Set by hand to what reading a link file gives: any number but 1 means the other program
        // is running.
        link.OtherProgramRunning = c.number != 1;
        link.HostProgramName = QLatin1String(c.host);
        EXPECT_EQ(ProgramToStart(link, c.design, c.details), QString::fromLatin1(c.program));
    }
}

TEST(SuiteProgramStarter, FindsTheExecutableWithoutRegardToCaseAndReportsAMissingOne)
{
    ScriptedPrompts prompts;
    TestFolder folder;
    folder.write(QStringLiteral("LumoraDesign"), "#!/bin/sh\n");
    // The execute permission is what separates this file from "Lumora" below, which exists but
    // must be refused.
    QFile::setPermissions(folder.file(QStringLiteral("LumoraDesign")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    folder.write(QStringLiteral("Lumora"), "not executable");

    RecordingStarter starter;
    // The name asked for differs from the file in letter case and in its .EXE ending, and the file
    // is still found; the starter gets the name as it is on disk.
    EXPECT_TRUE(SuiteProgramStarter::StartSuiteProgram(folder.path(), QStringLiteral("LUMORADESIGN.EXE")));
    EXPECT_EQ(starter.started, QStringList({folder.file(QStringLiteral("LumoraDesign"))}));
    EXPECT_EQ(starter.folders, QStringList({folder.path()}));
    EXPECT_TRUE(prompts.asked().isEmpty());

    // Three ways to fail: no such file, a file that is not executable, and a path that leaves the
    // folder although its last part would match. Each adds one message and starts nothing, so the
    // count of starts stays at 1.
    for (const char* missing : {"LUMORASPANZA.EXE", "LUMORA.EXE", "../LUMORADESIGN.EXE"}) {
        SCOPED_TRACE(missing);
        EXPECT_FALSE(SuiteProgramStarter::StartSuiteProgram(folder.path(), QLatin1String(missing)));
    }
    EXPECT_EQ(starter.started.size(), 1);
    EXPECT_EQ(prompts.texts().size(), 3);
    EXPECT_TRUE(prompts.texts().first().contains(QStringLiteral("LUMORASPANZA.EXE")));
}
