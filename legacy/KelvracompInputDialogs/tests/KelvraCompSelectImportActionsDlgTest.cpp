/*
 * Runs the import dialogs for frame analysis results through SiblingDialogServices, the way other
 * dialogs reach them. A small result text is written to a test folder, and a lambda checks a
 * member, an action and load cases in the open dialog. The chosen values come back as one line of
 * load text, in the order of the load case list. The failing paths check what is left in the
 * caller's variables when false is returned.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompSelectImportActionsDlg.h"

#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/ModalScript.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;
using LegacyDialogs::DialogHost;

namespace {

// After its member number, an action line has six values for the start and six for the end. Member
// 1 under G therefore has axial 1 at the start and 11 at the end. Member 2 has a line under G
// only, which the test with no actions found relies on.
const QByteArray FrameText = "MEMBERS\n2\n"
                             "1 1 2 0 0 0 0 0 RAFTER 90x45 X\n"
                             "2 2 3 0 0 0 0 0 POST 90x90 X\n"
                             "LOADS\n3\n"
                             "1\nLOAD CASE\nG\n"
                             "2\nLOAD CASE\nQ\n"
                             "3\nLOAD CASE\nWU\n"
                             "RESULTS\n"
                             "G\nMEMBER ACTIONS\n1 1 0 0 0 0 0 11 0 0 0 0 0\n2 2 0 0 0 0 0 12 0 0 0 0 0\n"
                             "Q\nMEMBER ACTIONS\n1 3 0 0 0 0 0 13 0 0 0 0 0\n"
                             "WU\nMEMBER ACTIONS\n1 5 0 0 0 0 0 15 0 0 0 0 0\n";

// Changing the check state makes the list emit itemChanged, so the dialog reacts before this
// returns, as it would to a mouse click.
void check(QListWidget* list, int row)
{
    list->item(row)->setCheckState(Qt::Checked);
}

} // namespace

TEST(TSelectImportActionsDlg, OneMemberAndOneActionTheLoadCasesInListOrder)
{
    ensureGuiApp();
    ModalWatchdog watchdog(5000);
    ScriptedPrompts prompts;
    TestFolder folder;
    folder.write(QStringLiteral("FRAME.TXT"), FrameText);
    QString actions;
    QString label;
    whenModal<TSelectImportActionsDlg>([&label](TSelectImportActionsDlg* d) {
        ASSERT_EQ(d->ImportActionSelect->count(), 3);
        check(d->SelectMemberList, 1);
        check(d->SelectMemberList, 0);   // the second member unchecks the first
        EXPECT_EQ(d->SelectMemberList->item(1)->checkState(), Qt::Unchecked);
        check(d->ImportActionSelect, 0);
        check(d->SelectLoadCombinationList, 0);
        check(d->SelectLoadCombinationList, 2);
        // G and WU are checked and Q is not, so the label shows their start values 1 and 5 in list
        // order.
        EXPECT_EQ(d->ImportedLoadLabel->text(), QStringLiteral("1.0000 5.0000"));
        // WU moved to the top keeps its check
        d->SelectLoadCombinationList->setCurrentRow(2);
        // Two moves take WU from row 2 to row 0 and the third has no effect. The current row
        // travels with the item, otherwise the second click would move another load case.
        d->MoveUpBtn->click();
        d->MoveUpBtn->click();
        d->MoveUpBtn->click();   // at the top: nothing
        EXPECT_EQ(d->SelectLoadCombinationList->item(0)->text(), QStringLiteral("WU"));
        EXPECT_EQ(d->SelectLoadCombinationList->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(d->SelectLoadCombinationList->currentRow(), 0);
        d->GetActionFromBox->button(1)->click();      // End
        d->LoadsFactoredSelect->button(1)->click();   // No
        // Copied out while the dialog is alive, since the widget cannot be read after the modal
        // call. End values with WU first give 15 and then 11.
        label = d->ImportedLoadLabel->text();
        d->OkBtn->click();
    });
    EXPECT_TRUE(SiblingDialogServices::current().ShowSelectImportActionsDlg(
        DialogHost{}, folder.file(QStringLiteral("FRAME.TXT")), QStringLiteral("A"), 0, actions));
    // The values are the same as in the label. The text from the apostrophe on tells which action
    // and member they came from.
    EXPECT_EQ(actions, QStringLiteral("SF 15.0000 11.0000'Axial from memb. 1, M.Frame"));
    EXPECT_EQ(label, QStringLiteral("15.0000 11.0000"));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST(TSelectImportActionsDlg, MomentsOnlyForAMomentAndNoActionsFoundCloses)
{
    ensureGuiApp();
    ModalWatchdog watchdog(5000);
    ScriptedPrompts prompts;
    TestFolder folder;
    folder.write(QStringLiteral("FRAME.TXT"), FrameText);
    QString actions = QStringLiteral("kept");
    whenModal<TSelectImportActionsDlg>([](TSelectImportActionsDlg* d) {
        ASSERT_EQ(d->ImportActionSelect->count(), 2);
        EXPECT_EQ(d->ImportActionSelect->item(0)->text(), QStringLiteral("Moment - Y"));
        check(d->ImportActionSelect, 1);
        // The member is checked last on purpose: only when action, load case and member are all
        // chosen can the lookup run and come up empty.
        check(d->SelectLoadCombinationList, 1);   // Q: member 2 has no line
        check(d->SelectMemberList, 1);            // the refresh finds nothing and closes
    });
    EXPECT_FALSE(SiblingDialogServices::current().ShowSelectImportActionsDlg(
        DialogHost{}, folder.file(QStringLiteral("FRAME.TXT")), QStringLiteral("M"), 0, actions));
    // The caller's text must survive a dialog that closes without a result.
    EXPECT_EQ(actions, QStringLiteral("kept"));
}

TEST(TSelectImportFromDlg, ACancelledChoiceEmptiesTheFileName)
{
    ensureGuiApp();
    ModalWatchdog watchdog(5000);
    QString file = QStringLiteral("old.txt");
    int type = 3;
    // Hooked as a plain QDialog, so the window title is checked to make sure the right dialog was
    // caught.
    whenModal<QDialog>([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Select File Type To Import"));
        // OK opens the file dialog; cancelling it cancels the choice
        QTimer::singleShot(0, [] {
            if (QWidget* open = QApplication::activeModalWidget())
                open->close();
        });
        // The click blocks inside the file dialog, so the timer that closes it has to be queued
        // beforehand.
        d->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
    });
    EXPECT_FALSE(SiblingDialogServices::current().ShowSelectImportFromDlg(DialogHost{}, QStringLiteral("/tmp/"),
                                                                          file, type));
    // A cancel is not neutral for the caller: the old file name is wiped while the type keeps its
    // value of 3.
    EXPECT_TRUE(file.isEmpty());
    EXPECT_EQ(type, 3);
}
