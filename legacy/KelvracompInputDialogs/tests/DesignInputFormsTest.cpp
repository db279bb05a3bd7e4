/*
 * Drives the real dialogs through their widgets: a member is filled, a form is built from it,
 * boxes are changed, and the exit or OK handler is called directly before the widgets or the
 * member are read back. Qt needs an application object before any widget exists, so every test
 * begins with ensureGuiApp. Where a test looks at refusals, ScriptedPrompts is created ahead of
 * the OK call so that it can collect the messages. Data files come from a temporary folder or from
 * the source tree's data directory.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompBirdsmouthNotchDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompConnectiondlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompIBeamHoleDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompMemberActionTableDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompNaturalFrequencyCalcsDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompRestraintDialog.h"

#include "core/guitests/GuiTestApp.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QCheckBox>
#include <QFile>
#include <QCoreApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <tuple>

using namespace KelvracompInputDialogs;

TEST(DesignInputForms, RestraintFormRules)
{
    ensureGuiApp();
    TestFolder folder;
    TKelvraSystemData settings(folder.path() + u'/');
    TKelvracompData member;
    member.PutBM_lengthXAxis(QStringLiteral("3000 4500"));
    TRestraintData& r = member.GetRestraintsXAxis();
    r.SetRestraintatdescretelocations = true;
    r.TopLeftEndSpacing = 600;
    r.TopInternalSpacing = 900;
    r.TopRightEndSpacing = 600;
    r.BottomResLocatetAtTopResOnly = true;
    r.BottomAdditional = QStringLiteral("1500 ");
    TKelvraCompRestraintDlg d(nullptr, {}, folder.path() + u'/', member, settings);
    // The form has to be shown first, because Qt reports isVisible as false for every child of a
    // hidden window.
    d.show();
    EXPECT_TRUE(d.DiscreteLocationsPanel->isVisible());
    EXPECT_FALSE(d.ConstantCentersPanel->isVisible());
    // The spans of 3000 and 4500 add up to 7500. Taking 600 off each end leaves 6300, which is 7
    // spaces of 900 and so 8 restraints from 600 to 6900; with the two member ends that makes 10.
    // Item 2 is then 1500 (after 0 and 600), the location given in BottomAdditional.
    ASSERT_EQ(d.BottomRestraintLocationsSelect->count(), 10);
    EXPECT_EQ(d.BottomRestraintLocationsSelect->item(2)->checkState(), Qt::Checked);
    EXPECT_FALSE(d.BottomUniqueLocationsEdit->isEnabled());
    EXPECT_FALSE(d.TopUniqueLocationsEdit->isEnabled());
    // a changed spacing rebuilds the candidates
    d.TopInternalSpacingEdit->setValue(1050);   // E = 6300: n = 6
    // setValue moves no focus, so the exit handler is called by hand. Six spaces of 1050 give 7
    // restraints, or 9 candidates with the two ends.
    d.TopSpacingExit();
    EXPECT_EQ(d.BottomRestraintLocationsSelect->count(), 9);
    // the maker rule
    d.TopPurlinBridging->setChecked(true);
    EXPECT_TRUE(d.TopPurlinPanel->isVisible());
    d.TopNumberBridgingSelect->setValue(3);
    // Choosing this maker brings the bridging number down from 3 to 2 and shows the lapped spans
    // box. The number is set before the maker so that the correction can be seen.
    d.TopLocationProfileSelect->setCurrentText(QStringLiteral("LYSAGHT"));
    EXPECT_EQ(d.TopNumberBridgingSelect->value(), 2);
    EXPECT_TRUE(d.TopSpanslappedSelect->isVisible());
    // The check box swaps the edit box for the equation text, so only one of the two is visible.
    d.CheckBox1->setChecked(true);
    EXPECT_TRUE(d.G13XEqnStr->isVisible());
    EXPECT_FALSE(d.G13XAxisEdit->isVisible());
}

TEST(DesignInputForms, NotchFormShowsTheLargestPercentageWhenRefused)
{
    ensureGuiApp();
    TKelvracompData member;
    member.GetTimberRecord().FaciaDepth = QStringLiteral("190");
    member.GetTimberRecord().FaciaWidth = QStringLiteral("19");
    TBirdsmouthNotchDlg d(nullptr, {}, member, QStringLiteral(LUMORA_SOURCE_DIR "/data/"));
    EXPECT_GT(d.FaciaGradeCombo->count(), 0);
    // No notch is stored in the member, so the form opens on the percentage kind and 40 means 40%
    // of the depth, above the limit of 33%.
    d.NotchDepthEdit->setValue(40);
    ScriptedPrompts prompts;
    d.OKBtnClick();
    // The refusal puts the largest allowed value in the box and does not accept the dialog. A
    // result of 0 is QDialog::Rejected, which is also the value before the dialog has been
    // finished.
    EXPECT_EQ(d.NotchDepthEdit->value(), 33);
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(d.result(), 0);
    // the user's change of kind starts the value again
    d.NotchKinds[2]->setChecked(true);
    EXPECT_EQ(d.NotchDepthEdit->value(), 0);
    EXPECT_EQ(d.NotchLabel->text(), QStringLiteral("Length (mm)"));
}

TEST(DesignInputForms, HoleFormAddsAndPlaces)
{
    ensureGuiApp();
    TKelvracompData member;
    member.PutBM_lengthXAxis(QStringLiteral("4000"));
    TTimberProp prop;
    ASSERT_TRUE(prop.Load(mct_Australia, QStringLiteral(LUMORA_SOURCE_DIR "/data/"), QStringLiteral("I-Joist"),
                          QStringLiteral("240x45"), 240, 45, 1, true));
    TDefineIBeamHolesDlg d(nullptr, {}, member, prop);
    ASSERT_EQ(d.HoleGrid->columnCount(), 2);
    // Row 0 takes the hole size and row 1 its position along the member. Holes begin in column 1,
    // so a grid of two columns has room for one hole.
    d.HoleGrid->item(0, 1)->setText(QStringLiteral("50"));
    d.HoleGrid->item(1, 1)->setText(QStringLiteral("1200"));
    d.AddHoleBtnClick();
    ASSERT_EQ(d.HoleGrid->columnCount(), 3);
    d.HoleGrid->item(0, 2)->setText(QStringLiteral("60"));
    d.HoleGrid->item(1, 2)->setText(QStringLiteral("1400"));
    ScriptedPrompts prompts;
    d.OKBtnClick();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    // The holes are stored as one flat text of size and position pairs, with a comma after every
    // number, the last one included.
    EXPECT_EQ(member.GetTimberRecord().RoundHole, QStringLiteral("50,1200,60,1400,"));
}

TEST(DesignInputForms, DynamicsResetAndActionKey)
{
    ensureGuiApp();
    TKelvracompData member;
    // Thirteen items parted by blanks: the first switches the natural frequency check, the second
    // the impact velocity check and the last the static point load check. The ten between them are
    // numbers.
    member.PutNaturalFrequencyFactors(QStringLiteral("1 1 0.5 4 9.5 0.4 0.6 200 40 1.2 2.0 1.2 1"));
    TNaturalFrequencyCalcsDlg d(nullptr, member);
    d.Reset();
    EXPECT_TRUE(d.CheckNaturalFrequencySelect->isChecked());
    EXPECT_TRUE(d.ChackStaticPointLoadSelect->isChecked());
    EXPECT_FALSE(d.UsetocheckImpactVelocity->isChecked());
    d.OKbuttonClick();
    // Reset has switched the impact check off and put 0.3, 3 and 8.0 in place of 0.5, 4 and 9.5.
    // The static point load flag and the other numbers come back as they went in.
    EXPECT_EQ(member.GetNaturalFrequencyFactors(), QStringLiteral("1 0 0.3 3 8.0 0.4 0.6 200 40 1.2 2.0 1.2 1"));

    TMemberActionTableDlg key(nullptr);
    key.show();
    // Qt settles layouts and scroll bars while it handles events, so the events must be processed
    // before visibility is read, both here and after the resize.
    QCoreApplication::processEvents();
    EXPECT_FALSE(key.ScrollBox1->verticalScrollBar()->isVisible());
    key.resize(120, 120);
    QCoreApplication::processEvents();
    EXPECT_TRUE(key.ScrollBox1->verticalScrollBar()->isVisible() || key.ScrollBox1->horizontalScrollBar()->isVisible());
}

TEST(DesignInputForms, LaminationChoice)
{
    ensureGuiApp();
    TestFolder folder;
    const QString path = folder.path() + u'/';
    QFile file(path + QStringLiteral("LamFact.dta"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The [Type] section lists the names, and each name has a section of its own with its value
    // and note lines. The file is closed before the form is built, so that no text is still
    // waiting in the write buffer.
    file.write("[Type]\nNailed=1\nBolted=1\n[Nailed]\nValue=0.8\nNote1=Nails at 300,\nNote2=both faces\n"
               "[Bolted]\nValue=0.9\nNote1=M12 bolts\n");
    file.close();
    TKelvracompData member;
    member.GetTimberRecord().ConnectionName = QStringLiteral("Bolted");
    member.PutDesignInfoChanged(false);
    TConnectionsDlg d(nullptr, member, path);
    ASSERT_EQ(d.ConnectionSelect->count(), 2);
    EXPECT_EQ(d.ConnectionSelect->currentText(), QStringLiteral("Bolted"));
    EXPECT_EQ(d.LaminationValueEdit->text(), QStringLiteral("0.9"));
    EXPECT_FALSE(d.LaminationValueEdit->isEnabled());
    d.ConnectionSelect->setCurrentText(QStringLiteral("Nailed"));
    // The note lines are joined without a separator; the comma belongs to the first note.
    EXPECT_EQ(d.LaminationNotesEdit->text(), QStringLiteral("Nails at 300,both faces"));
    d.OKBtnClick();
    EXPECT_EQ(member.GetTimberRecord().ConnectionName, QStringLiteral("Nailed"));
    EXPECT_TRUE(member.GetDesignInfoChanged());

    // a type no longer in the file shows the first; unchanged OK flags nothing
    member.GetTimberRecord().ConnectionName = QStringLiteral("Glued");
    TConnectionsDlg other(nullptr, member, path);
    EXPECT_EQ(other.ConnectionSelect->currentIndex(), 0);
    member.PutDesignInfoChanged(false);
    // The name equals the one already held by the member, so storing it is no change.
    StoreConnection(member, QStringLiteral("Glued"));
    EXPECT_FALSE(member.GetDesignInfoChanged());
}

TEST(DesignInputForms, RestraintSourcesFromTheModelList)
{
    ensureGuiApp();
    TestFolder folder;
    const QString path = folder.path() + u'/';
    // two roof models and a floor model in the default-model file
    for (auto [mark, type, description] : {std::tuple{"RAFTER", "R", "rafter zeta"}, std::tuple{"PURL", "R", "Purlin alpha"},
                                          std::tuple{"JOIST", "F", "floor joist"}}) {
        TBeamDetails m;
        m.BM_Mark = mark;
        m.MemberTypeMark = type;
        m.Description = QString::fromLatin1(description);
        KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, path, QStringLiteral("KelvraCompModel.SYS"), {}, m);
    }
    TKelvraSystemData settings(path);
    TKelvracompData member;
    // The source letter matches the type letter of the saved models: R is listed as Roof and F as
    // Floor. The mark then selects one model in that list.
    member.SettopRestraintSource(u'R');
    member.SettopRestraintMark(QStringLiteral("RAFTER"));
    TKelvraCompRestraintDlg d(nullptr, {}, path, member, settings);
    EXPECT_TRUE(d.rbTopFromModel->isChecked());
    EXPECT_EQ(d.cbModelTypeT->currentText(), QStringLiteral("Roof"));
    // by description, letter case ignored
    ASSERT_EQ(d.cbModelMarksT->count(), 2);
    // The mark is kept as item data, so it has to be read from there. Purlin alpha comes before
    // rafter zeta although RAFTER was saved first.
    EXPECT_EQ(d.cbModelMarksT->itemData(0).toString(), QStringLiteral("PURL"));
    EXPECT_EQ(d.cbModelMarksT->currentData().toString(), QStringLiteral("RAFTER"));
    // another model chosen is stored with its letter
    d.cbModelMarksT->setCurrentIndex(0);
    // Cleared after the form is built, so that a flag found later can only have been set by OK.
    member.PutDesignInfoChanged(false);
    ScriptedPrompts prompts;
    d.OkBtnClick();
    EXPECT_EQ(d.result(), int(QDialog::Accepted)) << prompts.texts().join(u'|').toStdString();
    EXPECT_EQ(member.GettopRestraintMark(), QStringLiteral("PURL"));
    EXPECT_EQ(member.GettopRestraintSource(), u'R');
    EXPECT_TRUE(member.GetDesignInfoChanged());
    // Changing the type refills the list of marks with the models of that letter, which leaves
    // JOIST alone.
    d.cbModelTypeT->setCurrentText(QStringLiteral("Floor"));
    ASSERT_EQ(d.cbModelMarksT->count(), 1);
    EXPECT_EQ(d.cbModelMarksT->currentData().toString(), QStringLiteral("JOIST"));
}
