/*
 * Checks how the design window starts and which layout it takes, on a program folder made for the
 * test. Messages and program starts go to recorders that outlive the window, so that what was said
 * and started can be read after it is gone. A dialog that would hold the test is dismissed by a
 * timer set beforehand.
 */
#include "design/window/guitests/DesignProgramFolder.h"

#include "design/dialogs/TLoadMasterMarkDlg2.h"
#include "design/dialogs/TNewMarkDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

using DesignMain::TMainForm;

namespace {

// Closes the next modal dialog of type Dialog once it is open, noting it.
template <class Dialog>
void rejectModal(int& Seen)
{
    // The shot must be set before the call that opens the dialog, since a modal dialog holds its
    // caller until it closes. There is one try after 50 ms: another modal window found then is
    // closed without being counted. Seen is held by reference and must still be alive at that
    // moment.
    QTimer::singleShot(50, [&Seen] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            ++Seen;
            dialog->reject();
        } else if (QWidget* other = QApplication::activeModalWidget()) {
            other->close();
        }
    });
}

} // namespace

TEST(DesignMainStartUp, UnderTheLauncherTheLinkFileDecidesAndTheNextProgramStarts)
{
    struct Case {
        int number;   // -1: no link file
        const char* host;
        QStringList messages;
        QStringList started;
        bool runs;
    };
    // No link file, or the number 3, stops the start with a message. With the number 2 the host's
    // name picks the program started next; a name that is not known still lets the window run but
    // starts nothing.
    const Case cases[] = {
        {-1, "", {"This program must be run from the  program."}, {}, false},
        {3, "lumora.exe", {"\"LUMORA\" is already running."}, {}, false},
        {1, "LUMORA.EXE", {}, {"LumoraTakeoff"}, true},
        {2, "LUMORA.EXE", {}, {"Lumora"}, true},
        {2, "VELTRUM.EXE", {}, {"Veltrum"}, true},
        {2, "OTHER.EXE", {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + c.host);
        DesignProgramFolder program(true);
        for (const char* p : {"LumoraTakeoff", "Veltrum"})
            program.program(QLatin1String(p));
        program.job({QStringLiteral("J1")});
        if (c.number >= 0)
            program.link(c.number, QLatin1String(c.host));
        RecordingStarter starter;
        ScriptedPrompts prompts;
        {
            TMainForm window(1280);
            startUp(window);
            EXPECT_EQ(window.isVisible(), c.runs);
            if (c.runs) {
                EXPECT_EQ(window.Current().MarkEdit, QStringLiteral("J1"));
                EXPECT_FALSE(window.PrintMenu()->menuAction()->isVisible()) << "no printing under the launcher";
                EXPECT_EQ(window.JobLabel()->text(), QStringLiteral("Job : Corner House"));
                EXPECT_EQ(window.ReferenceLabel()->text(), QStringLiteral("Reference : R-17"));
                EXPECT_EQ(window.FileLabel()->text(), program.jobs() + QStringLiteral("House.TCT"));
                // Clearing the flag keeps the close from asking to save, which would add a text to
                // the messages compared below.
                window.DesignData.PutDataChanged(false);
                window.close();
            }
        }
        QStringList messages = prompts.texts();
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(starter.started, c.started);
        EXPECT_TRUE(program.folder.exists(QStringLiteral("Design.sys"))) << "the settings are saved at every close";
    }
}

TEST(DesignMainStartUp, StandaloneEachMissingReferenceFileIsReportedAndNothingStarts)
{
    // The file removed and the name reported are not always alike: for the two files ending in NZ
    // the message gives the name without these letters.
    const std::pair<const char*, const char*> cases[] = {
        {"ZODURUDIV.IVA", "Timber size database file not found.\nRe-install ."},
        {"ZODODORENZ.NBM", "File not found : ZODODORE.NBM\nRe-install ."},
        {"ZODODORE.DLD", "File not found : ZODODORE.DLD\nRe-install ."},
        {"VANR TIMBER LIST.SYS", "File not found : VANR TIMBER LIST.SYS\nRe-install ."},
        {"VANRMODELLISTNZ.SYS", "File not found : VANRMODELLIST.SYS\nRe-install ."},
    };
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file);
        DesignProgramFolder program;
        program.job({QStringLiteral("J1")});
        QFile::remove(program.folder.file(QLatin1String(file)));
        RecordingStarter starter;
        ScriptedPrompts prompts;
        {
            TMainForm window(1280);
            startUp(window);
            EXPECT_FALSE(window.isVisible());
        }
        // The count is taken after the window is gone, so a second message at its closing would
        // fail the test too.
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_EQ(prompts.asked().first().text, QLatin1String(message));
        EXPECT_EQ(prompts.asked().first().type, mtError);
        EXPECT_TRUE(starter.started.isEmpty());
    }
}

TEST(DesignMainStartUp, AJobWithoutMarksOpensTheNewMarkDialog)
{
    DesignProgramFolder program;
    program.job({});
    ScriptedPrompts prompts;
    int seen = 0;
    rejectModal<TLoadMasterMarkDlg2>(seen);
    TMainForm window(1280);
    startUp(window);
    waitFor([&] { return seen > 0; }, 3000);
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.DesignData.GetMasterMark().isEmpty());
    window.close();
}

TEST(DesignMainLayout, BelowAWidthOf1024TheSmallLayout)
{
    DesignProgramFolder program;
    for (int width : {1023, 1024}) {
        TMainForm window(width);
        const bool wide = width >= 1024;
        EXPECT_EQ(window.WideScreenPanelVisible, wide);
        EXPECT_EQ(window.size(), wide ? QSize(1120, 765) : QSize(797, 578));
        // The window is never shown here, so the test asks whether the panel would be visible if
        // the window were.
        EXPECT_EQ(window.SmallLayout().Panel->isVisibleTo(&window), !wide);
        EXPECT_EQ(window.WideLayout().Panel->isVisibleTo(&window), wide);
        EXPECT_TRUE(window.WideLayout().Pages->tabBar()->isHidden());
    }
}
