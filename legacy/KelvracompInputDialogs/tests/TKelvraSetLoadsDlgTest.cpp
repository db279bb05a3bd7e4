/*
 * Exercises the load entry dialog and the editor frame inside it, from the uniform load boxes and
 * the load grid to frame loads and load variables. The fixture supplies the member, settings,
 * calculation data and system folder, and run opens the dialog on them with a script that acts as
 * the user. Edits reach the member while the dialog is open, some at once and the uniform load
 * lists when they are left, so OK keeps them and Cancel has to put the earlier state back. The
 * last case uses the frame alone, which needs its data objects set before DoShow.
 */
#include "legacy/KelvracompInputDialogs/TKelvraSetLoadsDlg.h"

#include "legacy/KelvracompInputDialogs/f_VeroziZadiEditorFrame.h"
#include "legacy/KelvracompInputDialogs/TLoadHeadingsDlg.h"
#include "legacy/KelvracompInputDialogs/f_VeroziZadiGridEditorFrame.h"

#include "core/guitests/GuiTestApp.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;
using LegacyDialogs::DialogHost;

namespace {

// Looks through all descendants for the object name. A miss is reported with the name but does not
// end the case, so the caller then works with a null pointer.
template <class W>
W* child(QWidget* parent, const QString& name)
{
    W* w = parent->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// Members are initialised in the order of their declaration, not of the initialiser list, so dir
// must stay declared before system, which is built from its path. Destruction runs the other way,
// and the folder is removed after system has gone.
class SetLoadsTest : public ::testing::Test {
protected:
    SetLoadsTest() : system(dir.path() + QLatin1Char('/'))
    {
        ensureGuiApp();
        settings.SysData.ShowUDLListEditor = true;
        // Each list holds ten fields separated by commas, one for each load combination.
        // Combination 1 starts with 0.5 in the first list, which gives the boxes a value to fall
        // back to.
        member.PutDefaultUdl1(QStringLiteral("0.5,0,0,0,0,0,0,0,0,0"));
        member.PutDefaultUdl2(QStringLiteral("0,0,0,0,0,0,0,0,0,0"));
        member.PutUserDefinedLoadCombHeading(3, QStringLiteral("Wind"));
        // The calculation data owns these objects through its unique pointers. They must exist
        // before a case dereferences them, as the Cancel case does.
        calc.GetGravityDynamicLoadData_() = std::make_unique<TDynamicLoadData>();
        calc.GetLateralDynamicLoadData_() = std::make_unique<TDynamicLoadData>();
        // Reset after the preparation above, so a later change of the flag belongs to the dialog.
        member.PutDesignInfoChanged(false);
    }
    // Registers the script first, because the show call blocks until the script has closed the
    // dialog. It returns true for OK and false for Cancel.
    bool run(std::function<void(TKelvraSetLoadsDlg*)> script)
    {
        whenModal<TKelvraSetLoadsDlg>(std::move(script));
        return ShowKelvraSetLoadsDlg(member, DialogHost{}, false, settings, calc, system, QString());
    }

    QTemporaryDir dir;
    TKelvracompData member;
    TSystemData settings;
    TKelvraCompCalcData calc;
    TKelvraSystemData system;
};

} // namespace

// Follows one value from an edit box into the member. A box only changes the stored list when it
// is left through UDLExit, and leaving also checks the contents and can restore the stored text.
TEST_F(SetLoadsTest, UDLBoxesRefuseAFirstVariableAndTakeTheMenuVariables)
{
    ModalWatchdog watchdog(5000);
    ScriptedPrompts prompts;
    const bool ok = run([&](TKelvraSetLoadsDlg* d) {
        TFrameVeroziZadiEditor* frame = d->editor();
        EXPECT_EQ(child<QLabel>(frame, QStringLiteral("LC3Label"))->text(), QStringLiteral("Wind"));
        auto* first = child<QLineEdit>(frame, QStringLiteral("UDL1LC1"));
        EXPECT_EQ(first->text(), QStringLiteral("0.5"));
        // Setting text from code does not count as leaving the box, so UDLExit is called directly
        // with the list number. The lower case entry is reported back as RLL.
        first->setText(QStringLiteral("rll"));
        frame->UDLExit(1);
        EXPECT_EQ(prompts.texts(),
                  QStringList{QStringLiteral("The variable \"RLL\" can not be used as the first UDL number.")});
        EXPECT_EQ(first->text(), QStringLiteral("0.5"));   // the stored list put back
        // the menu places RLL and WIND, not into combination 1
        frame->UDLMouseDown(2, 3);
        // UDLMouseDown notes the list and the combination, and the menu action writes to the box
        // noted last. With (2, 3) the word WIND lands in UDL2LC3, the third field of the second
        // list.
        frame->PlaceWindVariable1Click();
        EXPECT_EQ(child<QLineEdit>(frame, QStringLiteral("UDL2LC3"))->text(), QStringLiteral("WIND"));
        EXPECT_EQ(member.GetDefaultUdl2(), QStringLiteral("0,0,0,0,0,0,0,0,0,0"));   // stored when left
        frame->UDLExit(2);
        EXPECT_EQ(member.GetDefaultUdl2(), QStringLiteral("0,0,WIND,0,0,0,0,0,0,0"));
        // Combination 1 is refused for the menu as well as for typing, so the first field keeps
        // its number.
        frame->UDLMouseDown(1, 1);
        frame->CalculateRoofLiveLoad1Click();
        EXPECT_EQ(prompts.texts().last(), QStringLiteral("Unable to place RLL variable in current edit box."));
        frame->UDLMouseDown(1, 10);   // combination 10 is noted too
        frame->CalculateRoofLiveLoad1Click();
        EXPECT_EQ(child<QLineEdit>(frame, QStringLiteral("UDL1LC10"))->text(), QStringLiteral("RLL"));
        frame->UDLExit(1);
        EXPECT_EQ(member.GetDefaultUdl1(), QStringLiteral("0.5,0,0,0,0,0,0,0,0,RLL"));
        // the grid's list offers both lists now
        EXPECT_TRUE(frame->FrameVeroziZadiGridEditorX->rules()->editorList(4).contains(QStringLiteral("UDL2")));
        // the heading labels follow the load combination dialog
        whenModal<TLoadHeadingsDlg>([](TLoadHeadingsDlg* h) {
            // This inner script runs in a second modal dialog on top of the first.
            h->findChild<QComboBox*>(QStringLiteral("LC2HeadingEdit"))->setEditText(QStringLiteral("Snow"));
            h->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
        });
        // Opens the heading dialog and blocks until the inner script has pressed OK, so that
        // script has to be registered before this call.
        frame->LoadCombinationClick();
        EXPECT_EQ(child<QLabel>(frame, QStringLiteral("LC2Label"))->text(), QStringLiteral("Snow"));
        // The heading is already in the member although the outer dialog is still open.
        EXPECT_EQ(member.GetUserDefinedLoadCombHeading(2, false), QStringLiteral("Snow"));
        d->grab().save(QDir::tempPath() + QStringLiteral("/h95-set-loads.png"));
        child<QPushButton>(d, QStringLiteral("OkBtn"))->click();
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(member.GetDefaultUdl1(), QStringLiteral("0.5,0,0,0,0,0,0,0,0,RLL"));
    EXPECT_TRUE(member.GetDesignInfoChanged());
}

TEST_F(SetLoadsTest, CancelPutsTheMemberAndItsLoadDataBack)
{
    ModalWatchdog watchdog(5000);
    // The answers are used in order: the first click on the check box gets No, the second gets
    // Yes.
    ScriptedPrompts prompts({mrNo, mrYes});
    // Two base load cases before opening, five set while open: only a restored copy can give two
    // again after Cancel.
    calc.GetGravityDynamicLoadData_()->PutNumOfBaseLoadCases(2);
    const bool ok = run([&](TKelvraSetLoadsDlg* d) {
        TFrameVeroziZadiEditor* frame = d->editor();
        auto* dle = child<QCheckBox>(frame, QStringLiteral("LoadDisplayEdit"));
        dle->click();   // answered No
        // A No has to turn the check box back as well as leave the member alone, or the display
        // and the data would disagree.
        EXPECT_FALSE(dle->isChecked());
        EXPECT_FALSE(member.GetUseKelvraDLDLoadStructure());
        dle->click();   // answered Yes
        EXPECT_TRUE(dle->isChecked());
        EXPECT_TRUE(member.GetUseKelvraDLDLoadStructure());
        TFrameVeroziZadiGridEditor* grid = frame->FrameVeroziZadiGridEditorX;
        // The first load takes the empty row that a new member already has, and the second adds
        // one, so two additions give a count of 2 and not 3. An ASSERT in a lambda leaves only the
        // lambda, so a failure here would skip the Cancel click.
        ASSERT_TRUE(grid->rules()->btnAddLoadClick(VeroziZadiGrid::AddKind::SelfWeight));
        ASSERT_TRUE(grid->rules()->btnAddLoadClick(VeroziZadiGrid::AddKind::Point));
        EXPECT_EQ(member.GetNumberOfLoads(LA_Xaxis_), 2);
        EXPECT_EQ(member.GetLoadArrayRec(LA_Xaxis_, 1).LR_Magnitude, QStringLiteral("SW"));
        calc.GetGravityDynamicLoadData_()->PutNumOfBaseLoadCases(5);   // as the load data dialog would
        child<QPushButton>(d, QStringLiteral("CancelBtn"))->click();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(prompts.texts().size(), 2);
    EXPECT_FALSE(member.GetUseKelvraDLDLoadStructure());
    EXPECT_EQ(member.GetNumberOfLoads(LA_Xaxis_), 1);   // a new member's one empty row
    EXPECT_TRUE(member.GetLoadArrayRec(LA_Xaxis_, 1).LR_Magnitude.isEmpty());
    // Row 2 lies beyond the restored count of 1. It is read anyway, to show that its contents were
    // cleared and not merely left out of the count.
    EXPECT_TRUE(member.GetLoadArrayRec(LA_Xaxis_, 2).LR_LType.toQString().isEmpty());
    EXPECT_EQ(calc.GetGravityDynamicLoadData_()->GetNumOfBaseLoadCases(), 2);
    EXPECT_FALSE(member.GetDesignInfoChanged());

    // the close box is a Cancel too
    run([&](TKelvraSetLoadsDlg* d) {
        // Goes through the grid's rules object directly, so the rows change without any buttons
        // being pressed.
        VeroziZadiGrid* rules = d->editor()->FrameVeroziZadiGridEditorX->rules();
        rules->btnAddLoadClick(VeroziZadiGrid::AddKind::Point);
        rules->btnAddLoadClick(VeroziZadiGrid::AddKind::Point);
        EXPECT_EQ(member.GetNumberOfLoads(LA_Xaxis_), 2);
        d->close();
    });
    EXPECT_EQ(member.GetNumberOfLoads(LA_Xaxis_), 1);
    EXPECT_TRUE(member.GetLoadArrayRec(LA_Xaxis_, 1).LR_LType.toQString().isEmpty());
}

// A member imported from a frame gets a list of named loads in place of the uniform load panel.
// The list shows one combination at a time, and the radio buttons choose which one the check marks
// belong to.
TEST_F(SetLoadsTest, AFrameMemberChoosesItsFrameLoadsPerCombination)
{
    ModalWatchdog watchdog(5000);
    member.PutImportFrame(true);
    member.GetFrameLoadsList() = QStringList{QStringLiteral("Dead"), QStringLiteral("Live"), QStringLiteral("Wind W")};
    // Names are stored with a comma after each one, including the last.
    member.PutFrameLoads(1, QStringLiteral("Dead,"));
    const bool ok = run([&](TKelvraSetLoadsDlg* d) {
        TFrameVeroziZadiEditor* frame = d->editor();
        EXPECT_TRUE(child<QWidget>(frame, QStringLiteral("FrameLoadPanel"))->isVisible());
        EXPECT_FALSE(child<QWidget>(frame, QStringLiteral("VEROZIZadiPanel"))->isVisible());
        auto* list = child<QListWidget>(frame, QStringLiteral("FrameLoadsOnFileList"));
        // Combination 1 is the one shown on opening, so its stored "Dead," appears as a check
        // mark.
        EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
        auto* third = child<QRadioButton>(frame, QStringLiteral("FrameLCLabel3"));
        // Changing the combination reloads the check marks. Combination 3 has no loads yet, so
        // Dead loses its mark without being removed from combination 1.
        third->click();
        EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
        EXPECT_EQ(child<QLabel>(frame, QStringLiteral("CurrentLoadLabel"))->text(),
                  QStringLiteral("Click onto the loads that consist of the Wind"));
        // Setting a check state from code has the same effect as a click, and each change is
        // stored immediately. Marking items 0 and 2 builds "Dead,Wind W," and updates the button
        // text too.
        list->item(0)->setCheckState(Qt::Checked);
        list->item(2)->setCheckState(Qt::Checked);
        EXPECT_EQ(member.GetFrameLoads(3), QStringLiteral("Dead,Wind W,"));
        EXPECT_EQ(third->text(), QStringLiteral("Wind consists of Dead,Wind W,"));
        EXPECT_EQ(child<QRadioButton>(frame, QStringLiteral("FrameLCLabel2"))->text(),
                  QStringLiteral("LC2 : No loads selected"));
        child<QPushButton>(d, QStringLiteral("OkBtn"))->click();
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(member.GetFrameLoads(3), QStringLiteral("Dead,Wind W,"));
    // The marks cleared and set while combination 3 was shown must not have leaked into
    // combination 1.
    EXPECT_EQ(member.GetFrameLoads(1), QStringLiteral("Dead,"));
}

// Works on the frame without its dialog, so there is no modal loop and the calls run straight
// through. The frame holds pointers to fixture objects, which outlive it because it is local to
// the body.
TEST_F(SetLoadsTest, TheLoadVariableRowsOfTheEditorRefuseAVariableTwice)
{
    TFrameVeroziZadiEditor frame;
    member.PutUseKelvraDLDLoadStructure(true);
    member.PutLoadVariableArrayCode(1, rdl);
    member.PutLoadVariableArrayDescription(1, QStringLiteral("Roof dead"));
    member.PutLoadVariableArrayvalue(1, 0.4);
    // All data objects are handed over before DoShow, which fills the rows from them.
    frame.setKelvraSystemData(&system);
    frame.setKelvracompData(&member);
    frame.setSystemData(&settings);
    frame.setKelvraCompCalcData(&calc);
    frame.setShowLumora(true);
    frame.show();
    frame.DoShow();
    EXPECT_TRUE(child<QWidget>(&frame, QStringLiteral("PanelLoadButtons"))->isVisible());
    EXPECT_FALSE(child<QWidget>(&frame, QStringLiteral("PanelLoadGrid"))->isVisible());
    EXPECT_TRUE(child<QWidget>(&frame, QStringLiteral("LumoraLoadPanel"))->isVisible());
    EXPECT_EQ(child<QComboBox>(&frame, QStringLiteral("LoadVarList1"))->currentText(), QStringLiteral("RDL"));
    EXPECT_EQ(child<QLineEdit>(&frame, QStringLiteral("LoadLabelEdit1"))->text(), QStringLiteral("Roof dead"));
    // A row without a variable has its label locked until a variable is chosen.
    EXPECT_FALSE(child<QLineEdit>(&frame, QStringLiteral("LoadLabelEdit2"))->isEnabled());
    ASSERT_NE(frame.findChild<QComboBox*>(QStringLiteral("LoadunitsEdit3")), nullptr);
    ScriptedPrompts prompts;
    auto* second = child<QComboBox>(&frame, QStringLiteral("LoadVarList2"));
    second->setCurrentIndex(second->findText(QStringLiteral("FLL")));
    // Stands in for the user's choice in row 2, since changing the index alone is not what the
    // case relies on.
    frame.LoadVarListClick(2);
    EXPECT_EQ(member.GetLoadVariableArrayCode(2), fll);
    EXPECT_TRUE(child<QLineEdit>(&frame, QStringLiteral("LoadLabelEdit2"))->isEnabled());
    // RDL already belongs to row 1. Row 2 does not return to its earlier FLL: it becomes empty,
    // with the unused code Zspare11, no selection and a locked label.
    second->setCurrentIndex(second->findText(QStringLiteral("RDL")));
    frame.LoadVarListClick(2);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Variable RDL is already in use.\nSelect another variable")});
    EXPECT_EQ(member.GetLoadVariableArrayCode(2), Zspare11);
    EXPECT_EQ(second->currentIndex(), -1);
    EXPECT_FALSE(child<QLineEdit>(&frame, QStringLiteral("LoadLabelEdit2"))->isEnabled());
    EXPECT_EQ(member.GetLoadVariableArrayCode(1), rdl);
}
