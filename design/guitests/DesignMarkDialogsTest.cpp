/*
 * Drives the crossing-member dialog and the delete-marks dialog through scripts that run while
 * each is modal, then checks what was stored in the mark or in the job's file. Marks for the
 * deletion tests are written to a temporary folder by saveMark and read back by marksOf, so the
 * result is judged by the file and not by the dialog's list.
 */
#include "design/dialogs/TDesignMarkDialogs.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/ModalScript.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/member/TDesignData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace {

const QString DataFolder = QStringLiteral(LUMORA_SOURCE_DIR "/data/");

void saveMark(const QString& folder, const QString& name, bool fromTakeoff)
{
    TDesignData design;
    design.PutMark(name);
    design.PutMarkFromTakeoff(fromTakeoff);
    // A failed ASSERT leaves only this helper, so a failed save is reported but the calling test
    // goes on.
    ASSERT_TRUE(design.SaveMark(folder, QStringLiteral("Job"), folder));
}

QStringList marksOf(const QString& folder)
{
    TDesignData design;
    QStringList marks;
    design.LoadAllMarks(folder, QStringLiteral("Job"), &marks, true);
    return marks;
}

} // namespace

TEST(DesignCrossingMemberDlg, ZerosShowAsOneAndChipboardDefaultsAreStored)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    TLumoraClientdata client;
    TDesignData mark;
    TDesignRecord r = mark.GetDesignDataRecord();
    // Zeros are what the dialog must show as 1, and the location starts at 1 so that the 3 stored
    // by the defaults is seen as a change.
    r.CrossDepth = 0;
    r.CrossWidth = 0;
    r.CrossSpacing = 0;
    r.CrossLocation = 1;
    r.CrossGrade = QStringLiteral("F17");
    mark.PutDesignDataRecord(r);
    QStringList grades;
    KelvraCompTimber::GetAS1720TimberGradeList(mct_Australia, DataFolder, grades);

    whenModal<TFormDesignCrossingMember>([grades](TFormDesignCrossingMember* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Crossing Members"));
        EXPECT_EQ(d->DepthEdit->value(), 1);
        EXPECT_EQ(d->WidthEdit->value(), 1);
        EXPECT_EQ(d->SpacingEdit->value(), 1);
        EXPECT_EQ(d->GradeEdit->currentText(), QStringLiteral("F17"));
        // Comparing sizes would also pass with two empty lists, which is why the test ends by
        // requiring that the grade list is not empty.
        EXPECT_EQ(d->GradeEdit->count(), grades.size());
        // isVisibleTo tells whether the field itself is hidden, whatever the state of the dialog
        // around it.
        EXPECT_FALSE(d->LocationEdit->isVisibleTo(d));
        d->CancelBtn->click();
    });
    EXPECT_FALSE(ShowDesignCrossingMemberDlg(nullptr, mark, DataFolder, client));
    EXPECT_EQ(mark.GetDesignDataRecord().CrossDepth, 0) << "Cancel stores nothing";

    whenModal<TFormDesignCrossingMember>([](TFormDesignCrossingMember* d) {
        d->DefaultsBtn->click();
        d->OkBtn->click();
    });
    ASSERT_TRUE(ShowDesignCrossingMemberDlg(nullptr, mark, DataFolder, client));
    r = mark.GetDesignDataRecord();
    EXPECT_EQ(r.CrossDepth, 19);
    EXPECT_EQ(r.CrossWidth, 100);
    EXPECT_EQ(r.CrossSpacing, 100);
    EXPECT_EQ(r.CrossGrade, QStringLiteral("3000"));
    EXPECT_EQ(r.CrossLocation, 3);
    EXPECT_TRUE(mark.GetDataChanged());
    EXPECT_FALSE(grades.isEmpty()) << "the shipped data base names AS1720 grades";
}

TEST(DeleteMarksDlg, TakeoffMarksAreNotOfferedAndStayInTheFile)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    TestFolder folder;
    TLumoraClientdata client;
    const QString p = folder.path();
    saveMark(p, QStringLiteral("B1"), false);
    saveMark(p, QStringLiteral("T1"), true);
    saveMark(p, QStringLiteral("B2"), false);
    saveMark(p, QStringLiteral("B3"), false);
    whenModal<TDeleteMarksDlg>([](TDeleteMarksDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Select marks to delete"));
        // Four marks are saved and T1 comes from the takeoff, so the rows are B1, B2 and B3;
        // checking rows 0 and 2 deletes B1 and B3.
        ASSERT_EQ(d->MarksList->count(), 3);
        EXPECT_EQ(d->MarksList->item(0)->text(), QStringLiteral("B1"));
        d->MarksList->item(0)->setCheckState(Qt::Checked);
        d->MarksList->item(2)->setCheckState(Qt::Checked);
        d->OkBtn->click();
    });
    ASSERT_TRUE(ShowDeleteMarksDlg(nullptr, p, QStringLiteral("Job"), client, p));
    // T1 was saved before B2 but is listed after it, so the expected order is not the order of
    // saving.
    EXPECT_EQ(marksOf(p), (QStringList{QStringLiteral("B2"), QStringLiteral("T1")}));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(DeleteMarksDlg, OnlyTakeoffMarksSaySoAndCancel)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    TestFolder folder;
    TLumoraClientdata client;
    const QString p = folder.path();
    saveMark(p, QStringLiteral("T1"), true);
    // No script is queued, because the call has to give its message and return false without a
    // dialog to answer.
    EXPECT_FALSE(ShowDeleteMarksDlg(nullptr, p, QStringLiteral("Job"), client, p));
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("All of the marks have been entered from the Takeoff Program.\nThese can only "
                                         "be deleted from the Takeoff Program.")});
    EXPECT_EQ(marksOf(p), QStringList{QStringLiteral("T1")});
    EXPECT_FALSE(ShowChangeTimberProfileDlg(p, p, nullptr, TLumoraSystemData(p, nullptr)));
}
