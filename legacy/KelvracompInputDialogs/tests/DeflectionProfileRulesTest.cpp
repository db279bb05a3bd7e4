/*
 * Exercises the rules behind the profile picker, the deflection profile editor, the K1 duration
 * choice and the timber treatment choice without opening a dialog. The profile tests run on a
 * temporary folder: they change the public fields, call the handler that a click would call, and
 * read the results back from the member or through the profile functions. The K1 and treatment
 * tests need no file; they check which messages appear and when a member is marked as changed.
 */
#include "legacy/KelvracompInputDialogs/DeflectionProfileRules.h"
#include "legacy/KelvracompInputDialogs/TimberPickerRules.h"

#include "model/member/KelvraCompDeflectionProfiles.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs::DeflectionProfileRules;
using namespace KelvracompInputDialogs::TimberPickerRules;
namespace P = KelvraCompDeflectionProfiles;

namespace {

// Gives each test its own folder with a copy of the shipped profile file. The editor saves into
// the folder it is given, so working on the source data directly would change it for every later
// run.
class DeflectionProfileRulesTest : public ::testing::Test {
protected:
    DeflectionProfileRulesTest()
    {
        QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/data/Deflection Limit Profiles.DTA"));
        f.open(QIODevice::ReadOnly);
        folder.write(QStringLiteral("Deflection Limit Profiles.DTA"), f.readAll());
    }
    TestFolder folder;
};

TEST_F(DeflectionProfileRulesTest, PickerRowsChoicesAndTheMembersList)
{
    TKelvracompData member;
    // Each entry reads "timber profile,deflection profile", so the first one pairs timber profile
    // Floor Framing with deflection profile Standard. The picker rows do not follow the order of
    // this list: Standard comes out first below.
    member.GetAllDeflectionProfiles() = QStringList{"Floor Framing,Standard", "Retired,Floor Framing",
                                                    "Standard,Floor Framing"};
    PickerRows rows = LoadPicker(folder.path(), member.GetAllDeflectionProfiles());
    EXPECT_EQ(rows.TimberProfile, (QStringList{"Standard", "Floor Framing"}));
    EXPECT_EQ(rows.DeflectionProfile, (QStringList{"Floor Framing", "Standard"}));
    EXPECT_EQ(rows.Choices, (QStringList{"Standard", "Floor Framing", "Clear"}));
    EXPECT_FALSE(Choose(rows, 0, QStringLiteral("Typed in")));
    // Clear is offered as a choice but is held as an empty name, which is why the stored entry
    // ends up as "Floor Framing," with nothing after the comma.
    EXPECT_TRUE(Choose(rows, 1, ClearChoice));
    EXPECT_EQ(rows.DeflectionProfile[1], QString());
    ApplyToMember(rows, member);
    // the entry of the timber profile the database no longer holds is dropped
    EXPECT_EQ(member.GetAllDeflectionProfiles(), (QStringList{"Standard,Floor Framing", "Floor Framing,"}));
    EXPECT_TRUE(member.GetNonDesignInformationChanged());
}

TEST_F(DeflectionProfileRulesTest, SwitchingSavesTheShownProfileFirst)
{
    DeflectionProfileEditor e(folder.path());
    e.FormShow();
    ASSERT_EQ(e.CurrentProfile(), QStringLiteral("Floor Framing"));   // the sorted box's first
    EXPECT_TRUE(e.GridEnabled);
    EXPECT_EQ(e.Limits[0], QStringLiteral("12.0"));
    EXPECT_EQ(e.Limits[2], QStringLiteral("9.0"));
    e.Limits[2] = QStringLiteral("0");
    e.Ratios[5] = QStringLiteral("x");   // not a number: 0
    // The lines are joined with nothing between them, so the blank at the end of the first line is
    // what separates "to" from "AS" in the stored note.
    e.NotesLines = QStringList{QStringLiteral("Floors to "), QStringLiteral("AS 1684")};
    e.BoxText = QStringLiteral("Standard");
    // BoxText already names Standard here, while CurrentProfile still names Floor Framing. The
    // grid has to be saved under the old name before the new limits are loaded over it.
    e.ProfileListBoxClick();
    EXPECT_EQ(e.CurrentProfile(), QStringLiteral("Standard"));
    EXPECT_EQ(e.Ratios[0], QStringLiteral("300"));
    // The last argument picks the duration row: 0.94 reads row 2, 1.15 reads row 5 and, further
    // down, 0.57 reads row 0. Row 2 showed 9.0 at first, so reading 0 shows that the edit reached
    // the file.
    EXPECT_EQ(P::GetDeflectionProfileDeflectionLimit(folder.path(), QStringLiteral("Floor Framing"), 0.94), 0.0);
    EXPECT_EQ(P::GetDeflectionProfileDeflectionRatio(folder.path(), QStringLiteral("Floor Framing"), 1.15), 0.0);
    EXPECT_EQ(P::GetDeflectionProfileNotes(folder.path(), QStringLiteral("Floor Framing")),
              QStringLiteral("Floors to AS 1684"));
    // a new name: the one shown is saved, the new one is stored by its first save
    e.BoxText = QStringLiteral("Bridges");
    e.ProfileListBoxClick();
    EXPECT_EQ(e.CurrentProfile(), QStringLiteral("Bridges"));
    EXPECT_EQ(e.Limits[0], QStringLiteral("0.0"));
    e.Limits[0] = QStringLiteral("5");
    bool spelled = false;
    // OK is the first save of Bridges, so the profile is looked for in the file only after this
    // call. With true, the callback is run as well.
    e.OkBtnClick(true, [&] { spelled = true; });
    EXPECT_TRUE(spelled);
    QStringList profiles;
    P::GetAllDeflectionProfile(folder.path(), profiles);
    EXPECT_TRUE(profiles.contains(QStringLiteral("Bridges")));
    EXPECT_TRUE(e.Items.contains(QStringLiteral("Bridges")));
    EXPECT_EQ(P::GetDeflectionProfileDeflectionLimit(folder.path(), QStringLiteral("Bridges"), 0.57), 5.0);
    // an emptied box falls back on the current profile
    e.BoxText.clear();
    e.ProfileListBoxClick();
    EXPECT_EQ(e.BoxText, QStringLiteral("Bridges"));
}

// Does not use the fixture, so the folder starts without a profile file. With no current profile
// there is nothing to save, and OK must not leave a new file behind.
TEST(DeflectionProfileEditorEmpty, NoProfilesLeavesTheGridDisabled)
{
    TestFolder folder;
    DeflectionProfileEditor e(folder.path());
    e.FormShow();
    EXPECT_TRUE(e.Items.isEmpty());
    EXPECT_TRUE(e.BoxText.isEmpty());
    EXPECT_FALSE(e.GridEnabled);
    e.OkBtnClick(false, {});
    EXPECT_FALSE(folder.exists(QStringLiteral("Deflection Limit Profiles.DTA")));
}

// Seven durations. The choice adds UserDefined after them, which gives eight entries and puts the
// user's own factors at index 7.
const QStringList Durations{"Permanent, 50+ years", "Long Term, 5 months", "Medium Term, 5 days",
                            "Short Term, 5 hours", "Standard Test, 5 minutes", "Instantaneous, 5 seconds",
                            "Wind gust"};

TEST(K1ValueChoiceTest, OneCheckedEntryAndTheUserDefinedFactors)
{
    ScriptedPrompts prompts;
    K1ValueChoice c(Durations);
    ASSERT_EQ(c.Items.size(), 8);
    EXPECT_EQ(c.Items.last(), UserDefined);
    EXPECT_TRUE(c.OkBtnClick());
    EXPECT_EQ(c.Chosen(), QString());   // nothing checked: an empty name
    // The box is marked before the handler runs, and the handler then clears the other boxes.
    // After entries 1 and 3 are clicked, only 3 is left checked.
    c.Checked[1] = true;
    c.CheckListBox1Click(1);
    c.Checked[3] = true;
    c.CheckListBox1Click(3);
    EXPECT_EQ(c.Checked, (QList<bool>{false, false, false, true, false, false, false, false}));
    EXPECT_FALSE(c.FactorsVisible);
    c.Checked[7] = true;
    c.CheckListBox1Click(7);
    EXPECT_TRUE(c.FactorsVisible);
    EXPECT_EQ(c.Chosen(), UserDefined);
    // Both factors are zero, yet one refusal gives one message. Limit State is tested first, and
    // Working Stress is reached only after 0.8 is entered, so three OK calls give two messages.
    c.K1ValueLSEdit = QStringLiteral("0");
    c.K1ValueWSEdit = QStringLiteral("0");
    EXPECT_FALSE(c.OkBtnClick());
    c.K1ValueLSEdit = QStringLiteral("0.8");
    EXPECT_FALSE(c.OkBtnClick());
    c.K1ValueWSEdit = QStringLiteral("1.15");
    EXPECT_TRUE(c.OkBtnClick());
    EXPECT_EQ(prompts.texts(), (QStringList{"An invalid or zero K1 value for Limit State has been entered.",
                                            "An invalid or zero K1 value for Working Stress has been entered."}));
}

TEST(TreatmentChoiceTest, OnlyAChangeMarksTheMember)
{
    TKelvracompData member;
    member.GetBeamDataRecord().TimberRecord.Treated = true;
    member.GetBeamDataRecord().TimberRecord.TreatementClass = 1;
    TreatmentChoice c = TreatmentChoice::Load(member);
    EXPECT_TRUE(c.ClassEnabled);
    EXPECT_EQ(c.TreatmentCalssSelect, 1);
    c.Apply(member);
    EXPECT_FALSE(member.GetNonDesignInformationChanged());
    // Apply may raise this flag but must not lower it, or an unchanged treatment would wipe out a
    // change that was marked elsewhere.
    member.PutNonDesignInformationChanged(true);   // marked before: stays
    c.Apply(member);
    EXPECT_TRUE(member.GetNonDesignInformationChanged());
    member.PutNonDesignInformationChanged(false);
    c.TreatmentCalssSelect = 2;
    c.Apply(member);
    EXPECT_TRUE(member.GetNonDesignInformationChanged());
    EXPECT_EQ(member.GetBeamDataRecord().TimberRecord.TreatementClass, 2);
    // unchecked: the class box is disabled, its selection kept and stored
    c.TreatedSelectClick(false);
    EXPECT_FALSE(c.ClassEnabled);
    c.Apply(member);
    EXPECT_FALSE(member.GetBeamDataRecord().TimberRecord.Treated);
    EXPECT_EQ(member.GetBeamDataRecord().TimberRecord.TreatementClass, 2);
}

} // namespace
