/*
 * Operates the program's real modal dialogs, opened from the menus or by the opening of a job, and
 * checks what they change in the session. A modal dialog blocks the code that opens it, so
 * whenModal queues the answer beforehand and the dialog's own event loop runs it. A flag shared
 * with the test tells whether the expected dialog came up, and has to be false before each use.
 * ProgramJobDialogs keeps the job dialogs installed while the window lives.
 */
#include "takeoff/editor/TMainform.h"

#include "dialogs/LumoraAboutDlg.h"
#include "dialogs/LumoraSystemDataDlg.h"
#include "dialogs/LumoraUserDetailsDlg.h"
#include "dialogs/TakeOffUpdatedTimberDlg.h"
#include "dialogs/TakeoffWindowJobDialogs.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "testsupport/WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers the next modal dialog of type D from a zero-delay timer.
template <typename D>
void whenModal(std::function<void(D*)> Answer, bool* Seen)
{
    // The timer cannot fire before an event loop runs, which is normally that of the dialog about
    // to open. Seen is written through a pointer at that moment, so the variable must still exist
    // then.
    QTimer::singleShot(0, [Answer = std::move(Answer), Seen] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        *Seen = dialog != nullptr;
        // A dialog of another type is closed, so that the test fails on Seen instead of waiting
        // for ever.
        if (dialog)
            Answer(dialog);
        else if (QWidget* other = QApplication::activeModalWidget())
            other->close();
    });
}

// Finds a control by its object name. The result is null for an unknown name and the callers use
// it directly, so the names must match those given in the dialogs.
template <typename W>
W* child(QWidget* dialog, const char* name)
{
    return dialog->findChild<W*>(QString::fromLatin1(name));
}

// The program's job dialogs installed for the life of a test.
struct ProgramJobDialogs {
    TakeoffWindowJobDialogs dialogs;
    // Initialised after dialogs, whose address it installs. The destructor puts the previous ones
    // back while dialogs still exists, since members are destroyed after its body.
    TakeoffJobDialogs* previous = TakeoffDialogServices::install(&dialogs);
    ~ProgramJobDialogs() { TakeoffDialogServices::install(previous); }
};

} // namespace

TEST(TMainformSystemDialogs, SystemValuesUserDetailsAndAboutThroughTheProgramsDialogs)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1);
    // Declared before the window, so it is destroyed after it.
    ProgramJobDialogs jobDialogs;
    ScriptedPrompts prompts;
    TMainform window;
    window.show();
    window.FormPaint();

    bool seen = false;
    // Queued before the trigger below, which does not return until the dialog is closed.
    whenModal<TLumoraSystemDataDlg>(
        [](TLumoraSystemDataDlg* d) {
            child<QCheckBox>(d, "AutoSaveSelect")->setChecked(true);
            child<QSpinBox>(d, "AutoSaveDelayEdit")->setValue(5);
            child<QPushButton>(d, "OkBtn")->click();
        },
        &seen);
    QAction* systemValues = windowAction(window, QStringLiteral("&System Values"));
    ASSERT_NE(systemValues, nullptr);
    systemValues->trigger();
    ASSERT_TRUE(seen);
    EXPECT_TRUE(window.session().SystemData->GetAutoSaveTakeoffData());
    EXPECT_EQ(window.session().SystemData->GetAutoSaveDelay(), 5);
    EXPECT_TRUE(window.autoSaveTimer().isActive());
    // The delay is entered in minutes and the timer counts milliseconds: 5 gives 300000.
    EXPECT_EQ(window.autoSaveTimer().interval(), 5 * 60 * 1000);

    // Without this reset the true left by the previous dialog would hide one that never opened.
    seen = false;
    whenModal<TUserDetailsDlg>(
        [](TUserDetailsDlg* d) {
            child<QLineEdit>(d, "RegNoEdit")->setText(QStringLiteral("R-1"));
            child<QPushButton>(d, "OkBtn")->click();
        },
        &seen);
    windowAction(window, QStringLiteral("&User Details"))->trigger();
    ASSERT_TRUE(seen);
    EXPECT_EQ(window.session().SystemData->GetUserDetailsRegNo(), QStringLiteral("R-1"));

    seen = false;
    QString version;
    whenModal<TAboutDlg>(
        [&version](TAboutDlg* d) {
            // The label is read while the dialog is open, and the text is kept for the check after
            // it has closed.
            version = d->VersionLabel()->text();
            d->accept();
        },
        &seen);
    windowAction(window, QStringLiteral("&About"))->trigger();
    ASSERT_TRUE(seen);
    EXPECT_EQ(version, QStringLiteral("Version : 14.04"));

    // The prompts span the whole test, so this covers all three commands.
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains(QStringLiteral("is not available yet"))) << text.toStdString();
}

TEST(TMainformSystemDialogs, AnUpdatedJoistTimberIsShownAndADeclinedSizeKeepsTheAreasSize)
{
    // declined, the size stays; accepted, the job takes the new depth
    for (const bool decline : {true, false}) {
        // Each pass builds its own program folder and job, so the size accepted or declined in one
        // cannot reach the other.
        SCOPED_TRACE(decline);
        TakeoffProgramFolder program;
        const QDir shipped(QStringLiteral(LUMORA_SOURCE_DIR "/data/"));
        for (const QString& f : shipped.entryList(QDir::Files))
            QFile::copy(shipped.absoluteFilePath(f), program.folder.file(f));
        // the supplier now makes the 240 deep joist 290 deep, the change optional
        program.folder.write("UpdateTimbers.DTA", "[Depth or Width]\nA=Radiata Pine~MGP10~Depth~240~290~0\n");
        program.link(1, "LUMORA.EXE");
        program.job(1, "", 0, true);
        // Both the old and the new depth are entered as sizes of this timber.
        for (const char* size : {"240x45", "290x45"})
            KelvraComp_LumoraTimberSize::PutSizeAvaliable(mct_Australia, program.folder.path(), "Radiata Pine", "MGP10",
                                                          size, false, 0, {true, true, true, true, true, true});
        const QString jobs = program.folder.path() + QStringLiteral("Jobs/");
        {
            // A designed member, J1, in the old size 240x45, saved under the job's name for the
            // update to find.
            TDesignData design;
            design.PutMark(QStringLiteral("J1"));
            design.PutTimber(QStringLiteral("Radiata Pine"));
            design.PutGrade(QStringLiteral("MGP10"));
            design.PutDepth(240);
            design.PutWidth(45);
            design.PutMemberOK(true);
            ASSERT_TRUE(design.SaveMark(jobs, QStringLiteral("House"), program.folder.path()));
            TLumoraClientdata header;
            bool error = false;
            // Loaded before the state is changed, so that saving keeps the rest of the header.
            ASSERT_TRUE(header.QuickLoad(jobs, QStringLiteral("House"), error));
            header.PutState(VIC);
            ASSERT_TRUE(header.Save(jobs, QStringLiteral("House"), program.folder.path(), program.folder.path(),
                                    program.folder.path(), 0));
        }
        // as the program sets itself up: the job model asks the job dialogs
        TakeoffProgramSetup::SetUp();
        ProgramJobDialogs jobDialogs;
        ScriptedPrompts prompts;
        bool seen = false;
        QStringList shown;
        // Queued before the window is built, because this dialog comes up while the job opens and
        // not from a menu command.
        whenModal<TUpdatedTimberDlg>(
            [&shown, decline](TUpdatedTimberDlg* d) {
                // Joins the first and third columns of each row, the mark and the new size. The
                // check below looks for "J1|290x45 MGP10 Radiata Pine " as a whole entry,
                // including its trailing space.
                for (int row = 0; row < d->AdvStringGrid1()->rowCount(); ++row)
                    shown << d->AdvStringGrid1()->item(row, 0)->text() + QLatin1Char('|')
                                 + d->AdvStringGrid1()->item(row, 2)->text();
                // the size is declined
                for (int row = 0; decline && row < d->AdvStringGrid1()->rowCount(); ++row)
                    d->AcceptBox(row, 2)->setCheckState(Qt::Unchecked);
                // The dialog is accepted in both passes; declining is done by the unchecked boxes
                // alone. In the accepting pass they are left as the dialog set them.
                d->accept();
            },
            &seen);
        TMainform window;
        window.show();
        window.FormPaint();
        ASSERT_TRUE(seen) << "the updated timbers are shown when the job opens";
        EXPECT_TRUE(shown.contains(QStringLiteral("J1|290x45 MGP10 Radiata Pine "))) << shown.join(u' ').toStdString();
        TTakeJoistData& joists = window.session().TakeoffData.GetJoistData();
        // Selects the joist area that GetJoistDataPtr then reads, so it has to succeed first.
        ASSERT_TRUE(joists.SetJoistAreaToStart(1));
        // Only the depth depends on the answer: 240 stays when declined and becomes 290 when
        // accepted, while the width is 45 either way.
        EXPECT_EQ(joists.GetJoistDataPtr()->Depth, decline ? QStringLiteral("240") : QStringLiteral("290"));
        EXPECT_EQ(joists.GetJoistDataPtr()->Width, QStringLiteral("45"));
        for (const QString& text : prompts.texts())
            EXPECT_FALSE(text.contains(QStringLiteral("is not available yet"))) << text.toStdString();
    }
}
