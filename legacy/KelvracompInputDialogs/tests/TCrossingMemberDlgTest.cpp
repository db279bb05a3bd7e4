/*
 * Drives one dialog in its two uses, chosen by the last argument of ShowCrossingMemberDlg: false
 * for crossing members, true for facia details. The dialog tests queue a whenModal script that
 * works the controls by object name, then open the dialog and look at what the member holds once
 * it has closed. The script has to come first because the opening call waits for the dialog to
 * close.
 */
#include "legacy/KelvracompInputDialogs/TCrossingMemberDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;
using LegacyDialogs::DialogHost;

namespace {

const QString kDataBase = QStringLiteral(LUMORA_SOURCE_DIR "/data/");

// Finds a control by type and object name together, so one of another type counts as missing and
// is reported by name.
template <class W>
W* child(QWidget* parent, const char* name)
{
    W* w = parent->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

} // namespace

TEST(CrossingMemberDialog, TheGradeListIsTheDataBasesAS1720Grades)
{
    const QStringList grades = as1720TimberGrades(kDataBase);
    EXPECT_TRUE(grades.contains(QStringLiteral("F5")));
    EXPECT_TRUE(grades.contains(QStringLiteral("F14")));
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(as1720TimberGrades(QStringLiteral("/nonexistent/folder/")).isEmpty());
}

TEST(CrossingMemberDialog, TheCrossingUseOpensAtTheLowerBoundAndStoresLocationThree)
{
    ensureGuiApp();
    ModalWatchdog watchdog(5000);
    ScriptedPrompts prompts;
    TKelvracompData member;
    // Starts at 1 so that the 3 found at the end must have been written by OK. The location
    // control itself is hidden in this use.
    member.PutCrossLocation(1);
    whenModal<TCrossingMemberDlg>([&](TCrossingMemberDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Crossing Members"));
        EXPECT_EQ(child<QSpinBox>(d, "DepthEdit")->value(), 1);
        EXPECT_EQ(child<QSpinBox>(d, "WidthEdit")->value(), 1);
        EXPECT_EQ(child<QSpinBox>(d, "SpacingEdit")->value(), 1);
        EXPECT_TRUE(child<QSpinBox>(d, "SpacingEdit")->isVisible());
        EXPECT_FALSE(child<QSpinBox>(d, "LocationEdit")->isVisible());
        auto* grade = child<QComboBox>(d, "GradeEdit");
        EXPECT_GE(grade->findText(QStringLiteral("F8")), 0);
        // Defaults fills all four controls. Spacing and grade are changed afterwards, so the
        // stored 19 and 100 come from the button and the stored 450 and F8 from the later edits.
        child<QPushButton>(d, "Defaults")->click();
        EXPECT_EQ(child<QSpinBox>(d, "DepthEdit")->value(), 19);
        EXPECT_EQ(child<QSpinBox>(d, "WidthEdit")->value(), 100);
        EXPECT_EQ(child<QSpinBox>(d, "SpacingEdit")->value(), 100);
        EXPECT_EQ(grade->currentText(), QStringLiteral("3000"));
        child<QSpinBox>(d, "SpacingEdit")->setValue(450);
        grade->setEditText(QStringLiteral("F8"));
        child<QPushButton>(d, "OkBtn")->click();
    });
    EXPECT_TRUE(ShowCrossingMemberDlg(member, kDataBase, DialogHost{}, false));
    EXPECT_EQ(member.GetCrossDepth(), 19);
    EXPECT_EQ(member.GetCrossWidth(), 100);
    EXPECT_EQ(member.GetCrossSpacing(), 450);
    EXPECT_EQ(member.GetCrossLocation(), 3);
    EXPECT_EQ(member.GetCrossGrade(), QStringLiteral("F8"));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST(CrossingMemberDialog, TheFaciaUseSetsTheChangeFlagOnlyForAChange)
{
    ensureGuiApp();
    ModalWatchdog watchdog(5000);
    TKelvracompData member;
    // A reference into the member, so the checks below see what the dialog wrote without fetching
    // the record again.
    TTimberRecord& timber = member.GetTimberRecord();
    timber.FaciaDepth = QStringLiteral("240");
    timber.FaciaWidth = QStringLiteral("35");
    timber.FaciaGrade = QStringLiteral("F7");
    const auto run = [&](const QString& grade, bool ok) {
        whenModal<TCrossingMemberDlg>([&](TCrossingMemberDlg* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Facia Details"));
            EXPECT_FALSE(child<QSpinBox>(d, "SpacingEdit")->isVisible());
            EXPECT_EQ(child<QSpinBox>(d, "DepthEdit")->value(), 240);
            EXPECT_EQ(child<QSpinBox>(d, "WidthEdit")->value(), 35);
            child<QComboBox>(d, "GradeEdit")->setEditText(grade);
            child<QPushButton>(d, ok ? "OkBtn" : "CancelBtn")->click();
        });
        return ShowCrossingMemberDlg(member, kDataBase, DialogHost{}, true);
    };
    // The flag is not reset between the runs, so the one that changes the grade comes last. OK
    // with the same F7 returns true but sets no flag, and a cancelled F11 leaves both the grade
    // and the flag alone.
    EXPECT_TRUE(run(QStringLiteral("F7"), true));
    EXPECT_FALSE(member.GetDesignInfoChanged());
    EXPECT_FALSE(run(QStringLiteral("F11"), false));
    EXPECT_FALSE(member.GetDesignInfoChanged());
    EXPECT_EQ(timber.FaciaGrade, QStringLiteral("F7"));
    EXPECT_TRUE(run(QStringLiteral("F11"), true));
    EXPECT_TRUE(member.GetDesignInfoChanged());
    EXPECT_EQ(timber.FaciaGrade, QStringLiteral("F11"));
    EXPECT_EQ(timber.FaciaDepth, QStringLiteral("240"));
}
