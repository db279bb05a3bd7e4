/*
 * Drives the material selection dialog through its real widgets and compares what it shows with
 * the member record it edits. Each case prepares the shared member, registers a script through
 * run, and lets the blocking show call hand control to that script while the dialog is open. The
 * script has to end by pressing OK, pressing Cancel or closing the window, because the checks on
 * the return value and the member come after the call. The dialog writes to the member while it is
 * still open, so several checks look at the member inside the script and again afterwards.
 */
#include "legacy/KelvracompInputDialogs/TKelvraSelectMemberDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "model/materials/KelvraCompSteel.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;
using LegacyDialogs::DialogHost;

namespace {

const QString kDataBase = QStringLiteral(LUMORA_SOURCE_DIR "/data/");

// findChild searches the whole widget tree below the parent by object name, so panels in between
// do not matter. EXPECT_NE records a missing or wrongly typed widget but does not stop, and the
// null pointer still goes back to a caller that dereferences it at once.
template <class W>
W* child(QWidget* parent, const char* name)
{
    W* w = parent->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Grade and size differ on purpose from what the dialog picks for a freshly chosen Radiata Pine
// (MGP10 and 70), so a check can tell stored values from defaults. Two pieces are needed for the
// connection button to be enabled.
void sawn(TKelvracompData& m)
{
    m.Putmat(QLatin1Char('T'));
    TTimberRecord& t = m.GetTimberRecord();
    t.Timber = QStringLiteral("Radiata Pine");
    t.Grade = QStringLiteral("MGP12");
    t.Depth = 140;
    t.Width = 45;
    t.NumberOf = 2;
    t.EMC = 15;
    t.StructuralApplication = 1;
}

// The three data members are constructed before the constructor body runs ensureGuiApp, so none of
// them may come to need a running application. Each case gets a fresh fixture and therefore an
// untouched member.
class SelectMemberTest : public ::testing::Test {
protected:
    SelectMemberTest() { ensureGuiApp(); }
    // The script must be registered before the show call, which does not return until the dialog
    // has closed. The result is true after an accepted OK and false after Cancel or the close box.
    bool run(std::function<void(TKelvraSelectMemberDlg*)> script, bool limitState = false)
    {
        whenModal<TKelvraSelectMemberDlg>(std::move(script));
        return ShowKelvraSelectMemberDlg(member, kDataBase, DialogHost{}, timber, steel, limitState);
    }
    TKelvracompData member;
    TTimberProp timber;
    TSteelProp steel;
};

} // namespace

TEST_F(SelectMemberTest, OpeningShowsTheStoredTimberAndRepairsTheBearing)
{
    ModalWatchdog watchdog(8000);
    sawn(member);
    member.PutBearing(QStringLiteral("0 0"));
    // Cleared last, so that the flag found set at the end can only come from the dialog.
    member.PutDesignInfoChanged(false);
    ScriptedPrompts prompts;
    EXPECT_TRUE(run([&](TKelvraSelectMemberDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Select Material To Design"));
        EXPECT_TRUE(child<QRadioButton>(d, "TimberItem")->isChecked());
        EXPECT_EQ(child<QComboBox>(d, "MaterialListSelect")->currentText(), QStringLiteral("Radiata Pine"));
        EXPECT_TRUE(child<QWidget>(d, "TimberPanel")->isVisible());
        EXPECT_FALSE(child<QWidget>(d, "SteelPanel")->isVisible());
        EXPECT_EQ(child<QComboBox>(d, "TimberDepthSelect")->currentText(), QStringLiteral("140"));
        EXPECT_EQ(child<QComboBox>(d, "TimberGradeSelect")->currentText(), QStringLiteral("MGP12"));
        // The bearing text holds the external length first and the internal length second. The
        // stored "0 0" comes up as 35 and 70.
        EXPECT_EQ(child<QSpinBox>(d, "ExternalBearLengthEdit")->value(), 35);
        EXPECT_EQ(child<QSpinBox>(d, "InternalBearLengthEdit")->value(), 70);
        EXPECT_EQ(member.GetBearing(), QStringLiteral("35 70"));   // stored at once
        EXPECT_TRUE(child<QPushButton>(d, "ConnectionBtn")->isEnabled());   // two pieces
        // With no support grade stored nothing is selected, yet the list still ends with an entry
        // for clearing the choice.
        EXPECT_EQ(child<QComboBox>(d, "SupportGradeSelect")->currentIndex(), -1);
        EXPECT_EQ(child<QComboBox>(d, "SupportGradeSelect")->itemText(
                      child<QComboBox>(d, "SupportGradeSelect")->count() - 1),
                  QStringLiteral("Clear"));
        // the section was drawn: something other than the white background
        const QImage& image = d->crossSection();
        // Counts the pixels that are not white. The threshold only has to tell a drawing from an
        // empty image, so it does not depend on exact line positions.
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += image.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_GT(inked, 100);
        image.save(QDir::tempPath() + QStringLiteral("/h95-sawn-section.png"));
        d->grab().save(QDir::tempPath() + QStringLiteral("/h95-material.png"));
        // another species: first size, its default grade
        auto* species = child<QComboBox>(d, "MaterialListSelect");
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // signal is sent by hand to make the dialog react.
        species->setCurrentIndex(species->findText(QStringLiteral("Seasoned Hardwood")));
        emit species->activated(species->currentIndex());
        EXPECT_EQ(child<QComboBox>(d, "TimberDepthSelect")->currentIndex(), 0);
        // Returning to the first species does not bring back the stored MGP12 and 140: a species
        // change starts again from the default grade MGP10 and the first depth, 70.
        species->setCurrentIndex(species->findText(QStringLiteral("Radiata Pine")));
        emit species->activated(species->currentIndex());
        EXPECT_EQ(child<QComboBox>(d, "TimberGradeSelect")->currentText(), QStringLiteral("MGP10"));
        EXPECT_EQ(child<QComboBox>(d, "TimberDepthSelect")->currentText(), QStringLiteral("70"));
        // No activated signal is sent here; the new depth still reaches the member, as the check
        // for 190 after OK shows.
        child<QComboBox>(d, "TimberDepthSelect")->setCurrentIndex(
            child<QComboBox>(d, "TimberDepthSelect")->findText(QStringLiteral("190")));
        child<QPushButton>(d, "OkBtn")->click();
    }));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(member.GetTimberRecord().Depth, 190);
    EXPECT_EQ(member.GetTimberRecord().Grade, QStringLiteral("MGP10"));
    EXPECT_EQ(member.GetBearing(), QStringLiteral("35 70"));
    EXPECT_TRUE(member.GetDesignInfoChanged());
}

// OK writes the member first and checks it afterwards, so a refused OK leaves the new material in
// place with the dialog still open. Cancel then has to restore the state from before opening,
// including what opening itself changed.
TEST_F(SelectMemberTest, CancelAfterAFailedOkLeavesTheMemberAsItWas)
{
    ModalWatchdog watchdog(8000);
    sawn(member);
    member.PutBearing(QStringLiteral("0 0"));
    member.PutNaturalFrequencyFactors(QStringLiteral("1"));   // dynamics asked, no spacing
    member.PutDesignInfoChanged(false);
    ScriptedPrompts prompts;
    EXPECT_FALSE(run([&](TKelvraSelectMemberDlg* d) {
        child<QRadioButton>(d, "SteelItem")->click();
        EXPECT_TRUE(child<QWidget>(d, "SteelPanel")->isVisible());
        child<QPushButton>(d, "OkBtn")->click();
        EXPECT_TRUE(d->isVisible());   // the check failed
        EXPECT_EQ(member.Getmat(), QLatin1Char('S'));   // what OK wrote before the check
        child<QPushButton>(d, "CancelBtn")->click();
    }));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral(
                                   "No member spacing has been entered. This is required when checking dynamics.")});
    EXPECT_EQ(member.Getmat(), QLatin1Char('T'));
    // Opening turns "0 0" into "35 70" straight away, so finding the old text proves that Cancel
    // undoes that repair as well.
    EXPECT_EQ(member.GetBearing(), QStringLiteral("0 0"));
    EXPECT_TRUE(member.GetSteelRecord().SectionName.isEmpty());
    EXPECT_FALSE(member.GetDesignInfoChanged());
}

TEST_F(SelectMemberTest, SteelShowsItsCostAndWebStiffenersBySectionType)
{
    ModalWatchdog watchdog(8000);
    // Size and grade are taken from the data files instead of being written here, so the case
    // survives changes to the tables. The ASSERTs guard the first() calls, which need a list that
    // is not empty.
    QStringList sizes;
    KelvraCompSteel::GetSteelSectionSizes(kDataBase, QStringLiteral("Universal Beams"), sizes);
    ASSERT_FALSE(sizes.isEmpty());
    QStringList grades;
    KelvraCompSteel::GetSteelSizeGrades(kDataBase, QStringLiteral("Universal Beams"), sizes.first(), grades);
    ASSERT_FALSE(grades.isEmpty());
    // Loaded separately from the same data, so the expected cost does not come from the dialog
    // under test.
    TSteelProp reference;
    ASSERT_TRUE(reference.Load(kDataBase, QStringLiteral("Universal Beams"), sizes.first(), grades.first(), 1, false));
    member.Putmat(QLatin1Char('S'));
    member.GetSteelRecord().SectionName = QStringLiteral("Universal Beams");
    member.GetSteelRecord().SectSize = sizes.first();
    member.GetSteelRecord().SectGrade = grades.first();
    member.GetSteelRecord().NumberOf = 1;
    member.GetSteelRecord().AlwaysUseWebStiffners = true;
    member.GetSteelRecord().WebDepth = 75;
    member.GetSteelRecord().WebThick = 10;
    member.PutBearing(QStringLiteral("100 150"));
    // Two spans of 4000 and 2000 make 6000, which is the 6.0 in the expected cost. A cost of 50
    // per unit would read "$300.00".
    member.PutBM_lengthXAxis(QStringLiteral("4000 2000"));
    EXPECT_TRUE(run([&](TKelvraSelectMemberDlg* d) {
        EXPECT_EQ(child<QComboBox>(d, "SteelSizesSelect")->currentText(), sizes.first());
        EXPECT_EQ(child<QSpinBox>(d, "SteelExternalBearingLengthEdit")->value(), 100);
        EXPECT_TRUE(child<QCheckBox>(d, "UseWebStiffners")->isChecked());
        EXPECT_EQ(child<QComboBox>(d, "WebDepthSelect")->currentText(), QStringLiteral("75"));
        const QString cost = child<QLabel>(d, "SteelCostLabel")->text();
        // A section without a cost must leave the label empty and not show a price of zero.
        if (reference.GetSD_Cost() != 0.0)
            EXPECT_EQ(cost, QStringLiteral("Section costs approx. $")
                                + QString::number(reference.GetSD_Cost() * 6.0, 'f', 2));
        else
            EXPECT_TRUE(cost.isEmpty());
        auto* section = child<QComboBox>(d, "MaterialListSelect");
        section->setCurrentIndex(section->findText(QStringLiteral("Square Hollow Sections")));
        emit section->activated(section->currentIndex());
        // Hiding the box is not enough: it must be unchecked too, or OK would store web stiffeners
        // for a section type that does not offer them.
        EXPECT_FALSE(child<QCheckBox>(d, "UseWebStiffners")->isVisible());
        EXPECT_FALSE(child<QCheckBox>(d, "UseWebStiffners")->isChecked());
        d->crossSection().save(QDir::tempPath() + QStringLiteral("/h95-steel-section.png"));
        child<QPushButton>(d, "OkBtn")->click();
    }));
    EXPECT_EQ(member.GetSteelRecord().SectionName, QStringLiteral("Square Hollow Sections"));
    EXPECT_FALSE(member.GetSteelRecord().AlwaysUseWebStiffners);
    // Lengths that are already set pass through opening, the section change and OK unaltered,
    // unlike the zeros in the first case.
    EXPECT_EQ(member.GetBearing(), QStringLiteral("100 150"));
}

// Concrete has no choice of its own checked here; the dialog falls back to timber for display
// only. Closing the window counts as Cancel, so the member must keep 'C' and not take over the
// displayed material.
TEST_F(SelectMemberTest, AConcreteMemberOpensOnTimberAndStaysConcreteOnCancel)
{
    ModalWatchdog watchdog(8000);
    member.Putmat(QLatin1Char('C'));
    EXPECT_FALSE(run([&](TKelvraSelectMemberDlg* d) {
        EXPECT_TRUE(child<QRadioButton>(d, "TimberItem")->isChecked());
        d->close();
    }));
    EXPECT_EQ(member.Getmat(), QLatin1Char('C'));
}
