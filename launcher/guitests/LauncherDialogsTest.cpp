/*
 * Drives the user picker and the start-up choice dialog as real widgets and checks what they leave
 * in the settings. Each test builds a LauncherFolder first, because its constructor sets up the
 * GUI application the widgets need, then the settings over that folder and the dialog over both.
 * ScriptedPrompts records the message texts and supplies scripted answers. The name entry box is
 * replaced through a static setter, so a test that swaps it puts the previous one back at its end.
 */
#include "launcher/guitests/LauncherFolder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>

using LumoraSelectUserDlg::TSelectUserDlg;
using MenuSelectionDlg::TSelectionDlg;

TEST(LumoraSelectUser, NoUsersThenAddOneAndPickIt)
{
    LauncherFolder program;
    TLumoraSystemData settings(program.folder.path(), nullptr);
    ScriptedPrompts prompts;
    // One reply is taken per press of Add, in this order: blanks only, then a name with blanks
    // around it. A third press would call takeFirst on an empty list.
    QStringList typed = {QStringLiteral("   "), QStringLiteral(" Ann ")};
    const auto previous = TSelectUserDlg::setInputBox([&typed](QWidget*, QString& Name) {
        Name = typed.takeFirst();
        return true;
    });
    TSelectUserDlg dialog(nullptr, settings);
    // Rows count from 0, with -1 for none chosen, while positions in the settings count from 1:
    // row 0 here is GetUserFromList(1) below.
    EXPECT_EQ(dialog.Selected(), -1);
    dialog.OkBtnClick();
    dialog.DeleteUserBtnClick();
    EXPECT_EQ(prompts.texts(), (QStringList{QStringLiteral("No user has been selected."),
                                            QStringLiteral("No user has been selected.")}));
    // Measured while the group has no rows, as the base for the growth check after the add.
    const int emptyHeight = dialog.RadioGroup1()->height();
    dialog.AddUserBtnClick();   // blanks only: refused
    EXPECT_TRUE(dialog.Names().isEmpty());
    dialog.AddUserBtnClick();
    // The name is kept as typed, outer blanks included; only an entry of nothing but blanks is
    // refused.
    EXPECT_EQ(dialog.Names(), QStringList{QStringLiteral(" Ann ")});
    EXPECT_EQ(dialog.Selected(), 0) << "the user added is the user chosen";
    // the group grows by at least the new row's height
    const QList<QRadioButton*> rows = dialog.RadioGroup1()->findChildren<QRadioButton*>();
    // Must stop the test on failure, since rows.first() below needs a row.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_GE(dialog.RadioGroup1()->height(),
              emptyHeight + std::max(dialog.fontMetrics().height() + 2, rows.first()->sizeHint().height()));
    dialog.OkBtnClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.GetUserFromList(1), QStringLiteral(" Ann "));
    EXPECT_EQ(settings.GetUserDetailsUserStr_(), QStringLiteral(" Ann "));
    TSelectUserDlg::setInputBox(previous);
}

// A user added beside others is chosen at once: OK makes them the current
// user, with the signature and number of their own position.
TEST(LumoraSelectUser, AUserAddedBesideOthersIsTheUserChosen)
{
    LauncherFolder program;
    TLumoraSystemData settings(program.folder.path(), nullptr);
    settings.PutUserInList(1, QStringLiteral("Ann"));
    settings.PutUserInList(2, QStringLiteral("Bob"));
    settings.PutUserDetailsUserStr(QStringLiteral("Ann"));
    ScriptedPrompts prompts;
    const auto previous = TSelectUserDlg::setInputBox([](QWidget*, QString& Name) {
        Name = QStringLiteral("Carol Designer");
        return true;
    });
    TSelectUserDlg dialog(nullptr, settings);
    // The dialog is not shown in this test, so the step that picks the current user's row is
    // called directly.
    dialog.FormShow();
    EXPECT_EQ(dialog.Selected(), 0);
    dialog.AddUserBtnClick();
    EXPECT_EQ(dialog.Names(), (QStringList{"Ann", "Bob", "Carol Designer"}));
    EXPECT_EQ(dialog.Selected(), 2);
    dialog.OkBtnClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.GetUserDetailsUserStr_(), QStringLiteral("Carol Designer"));
    EXPECT_EQ(settings.GetUserFromList(3), QStringLiteral("Carol Designer"));
    EXPECT_TRUE(prompts.texts().isEmpty());
    TSelectUserDlg::setInputBox(previous);
}

// Each user's row is shown whole inside the "Current User" group, one below
// the other, and the buttons stay below the group: the list is not squeezed
// into a row or two of overlapping names.
TEST(LumoraSelectUser, EveryUserRowIsWholeInsideTheGroup)
{
    // Runs from a single row up to ten, the most names the list takes.
    for (const int users : {1, 2, 3, 10}) {
        SCOPED_TRACE(users);
        LauncherFolder program;
        TLumoraSystemData settings(program.folder.path(), nullptr);
        for (int pos = 1; pos <= users; ++pos)
            settings.PutUserInList(pos, QStringLiteral("User %1").arg(pos));
        TSelectUserDlg dialog(nullptr, settings);
        dialog.show();
        // Row positions are read only after the pending layout events have run; before that they
        // need not be final.
        QApplication::processEvents();
        QGroupBox* group = dialog.RadioGroup1();
        const QList<QRadioButton*> rows = group->findChildren<QRadioButton*>();
        ASSERT_EQ(rows.size(), users);
        // Starts at -1 so that a first row at top 0 passes. QRect::bottom() is top + height - 1,
        // so a row covering 0 to 19 may be followed directly by one at 20. The check relies on the
        // rows being found from top to bottom.
        int previousBottom = -1;
        for (QRadioButton* row : rows) {
            SCOPED_TRACE(row->text().toStdString());
            const QRect r = row->geometry();
            EXPECT_TRUE(group->rect().contains(r)) << r.y() << " " << r.height() << " in " << group->height();
            EXPECT_GE(r.height(), row->sizeHint().height()) << "the row is squeezed";
            EXPECT_GT(r.top(), previousBottom) << "the row overlaps the one above";
            previousBottom = r.bottom();
        }
        EXPECT_GT(dialog.AddUserBtn()->geometry().top(), group->geometry().bottom());
        EXPECT_TRUE(dialog.rect().contains(dialog.AddUserBtn()->geometry()));
    }
}

TEST(LumoraSelectUser, DeleteAsksAndAddStopsAtTen)
{
    LauncherFolder program;
    TLumoraSystemData settings(program.folder.path(), nullptr);
    for (int pos = 1; pos <= 10; ++pos)
        settings.PutUserInList(pos, QStringLiteral("User %1").arg(pos));
    // Differs from the listed "User 3" in case only, and row 2 is still expected to be chosen.
    settings.PutUserDetailsUserStr(QStringLiteral("user 3"));
    // The answers are used in order: No leaves ten names, then Yes brings them down to nine.
    ScriptedPrompts prompts({mrNo, mrYes});
    TSelectUserDlg dialog(nullptr, settings);
    EXPECT_EQ(dialog.Selected(), 2);
    EXPECT_FALSE(dialog.AddUserBtn()->isEnabled()) << "the settings keep ten names";
    dialog.DeleteUserBtnClick();
    EXPECT_EQ(dialog.Names().size(), 10);
    dialog.DeleteUserBtnClick();
    EXPECT_EQ(dialog.Names().size(), 9);
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Do you wish to remove the user User 3 from the list?"));
    EXPECT_EQ(prompts.asked().last().buttons, mbYes | mbNo);
    EXPECT_TRUE(dialog.AddUserBtn()->isEnabled());
    // No neighbour takes over the choice after a removal.
    EXPECT_EQ(dialog.Selected(), -1);
}

TEST(LumoraSelection, LastJobOfferedOnlyWhenItsHeaderExists)
{
    LauncherFolder program;
    // Writes the settings file and the job header, so it has to come before the settings object
    // that is to find "House" as its last file.
    program.job();
    TLumoraSystemData settings(program.folder.path(), nullptr);
    {
        TSelectionDlg dialog(nullptr, &settings);
        EXPECT_TRUE(dialog.LastJobBtn()->isEnabled());
        EXPECT_EQ(dialog.LastJobBtn()->text(), QStringLiteral("Open Last Job (House.TCT)"));
        EXPECT_EQ(dialog.Result(), MenuSelectionDlg::LastJobOption);
        EXPECT_EQ(dialog.ExitProgramBtn()->y(), 73);
        dialog.OpenJobBtn()->setChecked(true);
        EXPECT_EQ(dialog.Result(), MenuSelectionDlg::OpenJobOption);
    }
    // Only the header goes; the settings still name "House", so the disabled button below follows
    // from the absent file. A new dialog is built to look again.
    QFile::remove(program.folder.file(QStringLiteral("Jobs/House.TCT")));
    TSelectionDlg dialog(nullptr, &settings);
    EXPECT_FALSE(dialog.LastJobBtn()->isEnabled());
    EXPECT_EQ(dialog.Result(), MenuSelectionDlg::NewJobOption);
    // Null settings are allowed and simply offer no last job.
    TSelectionDlg none(nullptr, nullptr);
    EXPECT_FALSE(none.LastJobBtn()->isEnabled());
}

TEST(LumoraSelection, ClosingWithoutAChoiceIsRefused)
{
    LauncherFolder program;
    ScriptedPrompts prompts;
    TSelectionDlg dialog(nullptr, nullptr);
    // An exclusive group does not let its checked button be unchecked, so this is switched off to
    // reach the state with no choice at all.
    dialog.findChild<QButtonGroup*>()->setExclusive(false);
    dialog.NewJobBtn()->setChecked(false);
    dialog.show();
    dialog.OkBtn()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Make a selection before continuing.")});
    // The same dialog goes on after the refusal: with a choice made, OK closes it.
    dialog.ExitProgramBtn()->setChecked(true);
    dialog.OkBtn()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Result(), MenuSelectionDlg::ExitProgramOption);
}
