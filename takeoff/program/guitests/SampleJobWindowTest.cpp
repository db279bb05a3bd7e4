// The shipped sample job opened in the take-off window as the launcher
// leaves it, and left without a change: nothing asks to save it.

#include "takeoff/editor/TMainform.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

TEST(SampleJobWindow, AnUnchangedSampleJobIsLeftWithoutASaveQuestion)
{
    TakeoffProgramSetup::SetUp();
    TakeoffProgramFolder program;
    program.copyShippedData();
    QDir().mkpath(program.folder.path() + QStringLiteral("Jobs/"));
    const QDir sample(QStringLiteral(LUMORA_SOURCE_DIR "/data/Jobs/"));
    // entryList gives bare file names, so each is joined to the source folder for reading and to
    // the program's Jobs folder for writing.
    for (const QString& name : sample.entryList(QDir::Files))
        if (!name.endsWith(QLatin1String(".md")))
            QFile::copy(sample.filePath(name), program.folder.path() + QStringLiteral("Jobs/") + name);
    {
        // The last file name has to be on disk before the window is built, because the window
        // opens the job named there. The inner block ends the settings object first, so the window
        // reads the saved file on its own.
        TLumoraSystemData settings(program.folder.path(), nullptr);
        settings.PutLastFileName(program.folder.path() + QStringLiteral("Jobs/"), QStringLiteral("Sample House"));
        ASSERT_TRUE(settings.Save(program.folder.path(), nullptr));
    }
    program.link(1, "LUMORA.EXE");
    RecordingStarter starter;
    ScriptedPrompts prompts;
    TMainform window;
    window.resize(1280, 900);
    window.show();
    window.FormPaint();
    QApplication::processEvents();
    // Stops the test if another job, or none, was opened, since the checks below would then say
    // nothing about the sample.
    ASSERT_EQ(window.session().LastName(), QStringLiteral("Sample House"));
    EXPECT_FALSE(window.session().Modified()) << "opening the job changed nothing";
    // Leaves the job by way of the connection details button. With Modified false there is nothing
    // to save, so the question must not be among the prompts.
    window.ConnectionDetailsBtnClick();
    EXPECT_FALSE(prompts.texts().contains(QStringLiteral("Do you wish to save the current work file?")))
        << prompts.texts().join(u'|').toStdString();
}
