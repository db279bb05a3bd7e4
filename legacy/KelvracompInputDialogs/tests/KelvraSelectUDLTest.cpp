/*
 * Opens TSelectUDLDlg through SiblingDialogServices and answers it from a lambda while it is
 * modal, then checks the mark and the user list handed back. UDLDialog::show() registers the
 * answer first and then makes the call that blocks, so each answer has to close the dialog with
 * OK, Cancel or Enter. The choice and the user list go in and out through the same fixture fields,
 * and a second show() in a test starts from what the first one returned. One test also saves a
 * load model into the job folder to see its marks offered.
 */
#include "legacy/KelvracompInputDialogs/KelvraSelectUDL.h"

#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"

#include "core/guitests/GuiTestApp.h"
#include "model/loads/VeroziZadiData.h"
#include "model/loads/VeroziZadiModel.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;
using LegacyDialogs::DialogHost;

namespace {

// Everything a dialog call needs, built anew for each test. settings is a pointer so that its
// construction can wait until ensureGuiApp() has run in the constructor body.
struct UDLDialog {
    ModalWatchdog watchdog{5000};
    TestFolder folder;
    TKelvracompData member;
    std::unique_ptr<TKelvraSystemData> settings;
    ScriptedPrompts prompts;
    QString userUDL = QStringLiteral("1,2");
    QString choice = QStringLiteral("USER");

    UDLDialog()
    {
        ensureGuiApp();
        settings = std::make_unique<TKelvraSystemData>(folder.path());
        settings->SysData.SD.LastDataPath1 = folder.path();
        // No load model is saved under this name, so the grid has just its standard entries until
        // a test writes a job.
        settings->SysData.SD.LastFileName = QStringLiteral("NOLOADS");
    }
    bool show(std::function<void(TSelectUDLDlg*)> answer)
    {
        // Must come before the service call, which does not return until the dialog is closed.
        whenModal<TSelectUDLDlg>(std::move(answer));
        // through the library's service, as its load grid opens it
        return SiblingDialogServices::current().ShowSelectUDLDlg(DialogHost{}, QStringLiteral("0,0,0"),
                                                                 QStringLiteral("0.5,1.5"), userUDL, choice, member,
                                                                 *settings);
    }
};

// Column 1 holds the marks. item() returns null for a cell without an item, so every row of the
// grid has to have one there.
QStringList marks(const QTableWidget* grid)
{
    QStringList list;
    for (int r = 0; r < grid->rowCount(); ++r)
        list.append(grid->item(r, 1)->text());
    return list;
}

} // namespace

TEST(TSelectUDLDlg, TheUserListIsEditedAndReturned)
{
    UDLDialog f;
    EXPECT_TRUE(f.show([](TSelectUDLDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Select UDL"));
        const QStringList shown = marks(d->VariableGrid);
        ASSERT_GE(shown.size(), 3);
        EXPECT_EQ(shown.first(), QStringLiteral("NONE"));
        EXPECT_EQ(shown[1], QStringLiteral("UDL2"));   // list 1 holds no load
        EXPECT_EQ(shown.last(), QStringLiteral("USER"));
        // The incoming choice "USER" decides the selected row, which is the last.
        EXPECT_EQ(d->VariableGrid->currentRow(), shown.size() - 1);
        EXPECT_EQ(d->StringGridUDL->item(1, 1)->text(), QStringLiteral("2"));
        // refused: the value stays
        d->StringGridUDL->item(1, 1)->setText(QStringLiteral("rll"));
        EXPECT_EQ(d->StringGridUDL->item(1, 1)->text(), QStringLiteral("2"));
        // The leading blank is dropped when the value is accepted.
        d->StringGridUDL->item(2, 1)->setText(QStringLiteral(" 1.25"));
        EXPECT_EQ(d->StringGridUDL->item(2, 1)->text(), QStringLiteral("1.25"));
        // the menu item puts the variable without the check
        d->StringGridUDL->setCurrentCell(1, 1);
        // Called by hand because no real menu opens here. It sets which items are enabled for the
        // current cell, and trigger() does nothing on a disabled action.
        d->LoadCalculateMenuPopup();
        EXPECT_TRUE(d->MenuItemCalculateRoofLiveLoad->isEnabled());
        d->MenuItemCalculateRoofLiveLoad->trigger();
        EXPECT_EQ(d->StringGridUDL->item(1, 1)->text(), QStringLiteral("RLL"));
        // Column 2 does not take load values, so the wind item must be off there.
        d->StringGridUDL->setCurrentCell(1, 2);
        d->LoadCalculateMenuPopup();
        EXPECT_FALSE(d->MenuItemPlaceWindVariable->isEnabled());
        // Enter is OK
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(d, &enter);
    }));
    EXPECT_EQ(f.choice, QStringLiteral("USER"));
    // The list went in as "1,2". The first value comes back with two decimals, the second as the
    // variable put by the menu, the third as typed, and the untouched boxes as 0.
    EXPECT_EQ(f.userUDL, QStringLiteral("1.00,RLL,1.25,0,0,0,0,0"));
    // One message in all: the typed "rll" was refused, while the same variable from the menu was
    // not.
    EXPECT_EQ(f.prompts.texts(), QStringList{QStringLiteral("The UDL value must be single number.")});
}

TEST(TSelectUDLDlg, AnotherChoiceReturnsNoUserList)
{
    UDLDialog f;
    EXPECT_TRUE(f.show([](TSelectUDLDlg* d) {
        // Row 0 is NONE, which has no values to show, so the value grid is hidden.
        d->VariableGrid->setCurrentCell(0, 1);
        EXPECT_FALSE(d->StringGridUDL->isVisible());
        d->VariableGrid->setCurrentCell(1, 1);
        EXPECT_TRUE(d->StringGridUDL->isVisible());
        // The second default list, "0.5,1.5", is shown: the first value is brought to two
        // decimals, the second stays as given.
        EXPECT_EQ(d->StringGridUDL->item(0, 1)->text(), QStringLiteral("0.50"));
        EXPECT_EQ(d->StringGridUDL->item(1, 1)->text(), QStringLiteral("1.5"));
        // not editable
        EXPECT_FALSE(d->StringGridUDL->item(1, 1)->flags() & Qt::ItemIsEditable);
        d->OkBtn->click();
    }));
    EXPECT_EQ(f.choice, QStringLiteral("UDL2"));
    // The list went in as "1,2" and comes back empty, since the choice is not USER.
    EXPECT_EQ(f.userUDL, QString());

    // Cancel keeps both
    f.userUDL = QStringLiteral("kept");
    EXPECT_FALSE(f.show([](TSelectUDLDlg* d) {
        // The row is changed before Cancel, so an unchanged choice shows that the selection was
        // dropped.
        d->VariableGrid->setCurrentCell(0, 1);
        d->CancelBtn->click();
    }));
    EXPECT_EQ(f.choice, QStringLiteral("UDL2"));
    EXPECT_EQ(f.userUDL, QStringLiteral("kept"));
}

TEST(TSelectUDLDlg, TheJobsLoadMarksAreOfferedAndItsNameKeptInItsFolder)
{
    UDLDialog f;
    {
        VeroziZadiModel::registerObjectModelClasses();
        auto model = VeroziZadiModelClass::CreateVeroziZadiModel(nullptr, f.folder.path());
        VeroziZadiDataClass* roof = model->CreateAndAddLoadData();
        roof->setMark(QStringLiteral("R1"));
        roof->setDescription(QStringLiteral("Sheet roof"));
        roof->setLocation(ll_Wall);
        roof->CreateAndAddDeadLoad()->setMagnitude(0.4);
        QString error;
        // The dialog gets settings and not this model, so the marks can reach it only through the
        // saved job.
        ASSERT_TRUE(model->SaveToFile(f.folder.file(QStringLiteral("JOB")), nullptr, &error))
            << error.toStdString();
    }
    f.settings->SysData.SD.LastFileName = QStringLiteral("JOB");
    f.choice = QStringLiteral("R1");
    EXPECT_TRUE(f.show([](TSelectUDLDlg* d) {
        const QStringList shown = marks(d->VariableGrid);
        EXPECT_TRUE(shown.contains(QStringLiteral("R1"))) << shown.join(u',').toStdString();
        EXPECT_EQ(d->VariableGrid->item(d->VariableGrid->currentRow(), 1)->text(), QStringLiteral("R1"));
        // The dead load of 0.4 set above, in the first box with two decimals.
        EXPECT_EQ(d->StringGridUDL->item(0, 1)->text(), QStringLiteral("0.40"));
        d->OkBtn->click();
    }));
    EXPECT_EQ(f.choice, QStringLiteral("R1"));
    EXPECT_EQ(f.userUDL, QString());

    // a job name leading out of its folder is not followed, though the
    // load model lies there
    ASSERT_TRUE(QDir(f.folder.path()).mkdir(QStringLiteral("sub")));
    f.settings->SysData.SD.LastDataPath1 = f.folder.file(QStringLiteral("sub/"));
    // From "sub/" this name leads back to the folder where JOB really lies, so R1 would be listed
    // if the path were followed.
    f.settings->SysData.SD.LastFileName = QStringLiteral("../JOB");
    EXPECT_TRUE(f.show([](TSelectUDLDlg* d) {
        EXPECT_FALSE(marks(d->VariableGrid).contains(QStringLiteral("R1")));
        d->OkBtn->click();
    }));
    // The choice went in as R1. That mark is not offered now, so OK returns NONE.
    EXPECT_EQ(f.choice, QStringLiteral("NONE"));
}
