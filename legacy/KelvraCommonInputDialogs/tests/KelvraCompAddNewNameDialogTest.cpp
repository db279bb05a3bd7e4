// The new-name dialog shown as a host shows it, answered by a script.
#include "legacy/KelvraCommonInputDialogs/KelvraCompAddNewNameDialog.h"
#include "core/guitests/GuiTestApp.h"
#include "testsupport/ModalScript.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace KelvraCommonInputDialogs;

// Runs the new-name dialog twice, once ended with OK and once with Cancel, and checks the name
// handed back through the same variable that supplied the initial one. The script for each run is
// registered before the dialog is shown, since showing it blocks until a button is clicked.
TEST(AddNewNameDialog, OkGivesTheTrimmedTextAndCancelTheInitialName)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(5000);
    QString name = QStringLiteral("  Old ");
    whenModal<TFormAddNewName>([](TFormAddNewName* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Rename note"));
        EXPECT_EQ(f->LabelTitle->text(), QStringLiteral("New name"));
        // The initial name is shown with its spaces; trimming happens on the way out.
        EXPECT_EQ(f->EditNewName->text(), QStringLiteral("  Old "));
        EXPECT_FALSE(f->btnSpellCheck->isVisibleTo(f));
        f->EditNewName->setText(QStringLiteral("  Rafter note  "));
        f->OkBtn->click();
    });
    EXPECT_TRUE(ShowKelvraCompAddNewNameDlg({}, QStringLiteral("Rename note"), QStringLiteral("New name"), name,
                                            false, true));
    EXPECT_EQ(name, QStringLiteral("Rafter note"));

    name = QStringLiteral(" Kept ");
    whenModal<TFormAddNewName>([](TFormAddNewName* f) {
        EXPECT_TRUE(f->btnSpellCheck->isVisibleTo(f));
        f->EditNewName->setText(QStringLiteral("typed"));
        f->CancelBtn->click();
    });
    EXPECT_FALSE(ShowKelvraCompAddNewNameDlg({}, QStringLiteral("Add new note"), QStringLiteral("New note name"),
                                             name, true, false));
    // The typed text is dropped, yet the initial name still comes back trimmed, so the variable
    // changes on Cancel too.
    EXPECT_EQ(name, QStringLiteral("Kept"));
}
