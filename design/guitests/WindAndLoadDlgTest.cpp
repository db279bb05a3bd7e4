/*
 * Runs the wind speed and load dialogs through their show functions and checks what reaches the
 * caller's variables: OK stores the choice, while Cancel or a refused list leaves them as they
 * were. Each script is registered before the show call that opens its window. In the longer tests
 * speed, cyclonic, magnitude and the recorded prompts carry over from one call to the next, so the
 * order of the blocks matters.
 */
#include "design/dialogs/TLoadMagnitudeSelectDlg.h"
#include "design/dialogs/TSelectWindSpeedDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TEST(SelectWindSpeedDlg, StoredN5OpensOnItsClassAndRegionsSwitchGroups)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    // 74 belongs to both N5 and C3, so the speed alone does not name a class. The cyclonic flag
    // tells the regions apart: false opens on N5 here, and choosing C3 below changes the flag but
    // not the number.
    double speed = 74;
    bool cyclonic = false;
    whenModal<TSelectWindSpeedDlg>([](TSelectWindSpeedDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Select Wind Speed"));
        EXPECT_TRUE(d->AustraliaPanel->isVisibleTo(d));
        EXPECT_FALSE(d->NZPanel->isVisibleTo(d));
        EXPECT_TRUE(d->RegionABWindSpeed->isVisibleTo(d));
        EXPECT_FALSE(d->RegionCDWindSpeed->isVisibleTo(d));
        EXPECT_EQ(d->RegionABGroup->checkedButton()->text(), QStringLiteral("N5"));
        d->OkBtn->click();
    });
    ASSERT_TRUE(ShowSelectWindSpeedDlg(nullptr, speed, cyclonic, mct_Australia));
    EXPECT_EQ(speed, 74) << "not cut down to N1's 34 m/s";
    EXPECT_FALSE(cyclonic);

    // The doubled ampersand is how Qt writes a literal & in a button's text, and the lookup needs
    // it in that form.
    whenModal<TSelectWindSpeedDlg>([](TSelectWindSpeedDlg* d) {
        // the user takes region C & D and the class C3
        TSelectWindSpeedDlg::item(d->RegionGroup, QStringLiteral("C && D"))->click();
        EXPECT_TRUE(d->RegionCDWindSpeed->isVisibleTo(d));
        EXPECT_FALSE(d->RegionABWindSpeed->isVisibleTo(d));
        TSelectWindSpeedDlg::item(d->RegionCDGroup, QStringLiteral("C3"))->click();
        d->OkBtn->click();
    });
    ASSERT_TRUE(ShowSelectWindSpeedDlg(nullptr, speed, cyclonic, mct_Australia));
    EXPECT_EQ(speed, 74);
    EXPECT_TRUE(cyclonic);

    // N2 is picked but then cancelled, so both variables must keep the values of the C3 choice.
    whenModal<TSelectWindSpeedDlg>([](TSelectWindSpeedDlg* d) {
        TSelectWindSpeedDlg::item(d->RegionGroup, QStringLiteral("A && B"))->click();
        TSelectWindSpeedDlg::item(d->RegionABGroup, QStringLiteral("N2"))->click();
        d->CancelBtn->click();
    });
    EXPECT_FALSE(ShowSelectWindSpeedDlg(nullptr, speed, cyclonic, mct_Australia));
    EXPECT_EQ(speed, 74);
    EXPECT_TRUE(cyclonic);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(SelectWindSpeedDlg, NewZealandRefusesOkUntilAConditionIsChosen)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    // 41 matches none of the New Zealand conditions, so no button is checked at the start and the
    // first OK is refused. Very High then gives 50, and cyclonic keeps the value it came in with.
    double speed = 41;
    bool cyclonic = true;
    whenModal<TSelectWindSpeedDlg>([](TSelectWindSpeedDlg* d) {
        EXPECT_TRUE(d->NZPanel->isVisibleTo(d));
        EXPECT_FALSE(d->AustraliaPanel->isVisibleTo(d));
        EXPECT_EQ(d->NZWindSpeedSelect->checkedButton(), nullptr);
        d->OkBtn->click();
        ASSERT_TRUE(d->isVisible());
        TSelectWindSpeedDlg::item(d->NZWindSpeedSelect, QStringLiteral("Very High"))->click();
        d->OkBtn->click();
    });
    ASSERT_TRUE(ShowSelectWindSpeedDlg(nullptr, speed, cyclonic, mct_NewZealand));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("You have not selected the wind condition")});
    EXPECT_EQ(speed, 50);
    EXPECT_TRUE(cyclonic);
}

namespace {

// Three cases in one file: a filled section whose third value is not a number, an empty section,
// and no section at all for the point load.
struct LoadsFile {
    TestFolder folder;
    LoadsFile()
    {
        folder.write(QStringLiteral("VANRLOAD.DTA"),
                     "[FLL]\nDwellings=1.5\nBalconies=2.0\nOdd one=x1\n[CDL]\n");
    }
};

} // namespace

TEST(LoadMagnitudeSelectDlg, LinesInFileOrderOkRefusedUntilALineIsChosen)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    LoadsFile file;
    double magnitude = 9;
    whenModal<TLoadMagnitudeSelectDlg>([](TLoadMagnitudeSelectDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Select Floor Live Load"));
        ASSERT_EQ(d->ListBox1->count(), 3);
        EXPECT_EQ(d->ListBox1->item(0)->text(), QStringLiteral("1.5, Dwellings"));
        EXPECT_EQ(d->ListBox1->item(2)->text(), QStringLiteral("x1, Odd one"));
        EXPECT_EQ(d->Label1->text(), QStringLiteral("No load selected"));
        // the focus makes the first line current, which picks nothing
        d->ListBox1->setFocus();
        // NoUpdate moves the current row without selecting it, so the first OK finds no load. The
        // plain setCurrentRow(1) below also selects, which fills the label and lets OK through.
        d->ListBox1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        d->OkBtn->click();
        ASSERT_TRUE(d->isVisible()) << "no load chosen";
        d->ListBox1->setCurrentRow(1);
        EXPECT_EQ(d->Label1->text(), QStringLiteral("2.0, Balconies"));
        d->OkBtn->click();
    });
    // The empty title makes the dialog use its own title for the load type; the point load call
    // below passes one that is shown as given.
    ASSERT_TRUE(ShowLoadMagnitudeSelectDlg(nullptr, file.folder.path(), QString(), magnitude, fll));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Select a load first.")});
    EXPECT_EQ(magnitude, 2.0);

    whenModal<TLoadMagnitudeSelectDlg>([](TLoadMagnitudeSelectDlg* d) {
        d->ListBox1->setCurrentRow(2);
        d->OkBtn->click();
    });
    ASSERT_TRUE(ShowLoadMagnitudeSelectDlg(nullptr, file.folder.path(), QString(), magnitude, fll));
    EXPECT_EQ(magnitude, 0.0) << "a value that is not a number";

    // This script only looks at the title and clicks nothing, since the dialog has to cancel by
    // itself. The scripted mrOk answers its message.
    whenModal<TLoadMagnitudeSelectDlg>([](TLoadMagnitudeSelectDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("A beam's point load"));
    });
    // the section of the point load is missing: the message, then Cancel
    magnitude = 3;
    prompts.script(mrOk);
    EXPECT_FALSE(ShowLoadMagnitudeSelectDlg(nullptr, file.folder.path(), QStringLiteral("A beam's point load"),
                                            magnitude, BPL));
    EXPECT_EQ(magnitude, 3);
    // The refusal from the first block is still recorded, hence last().
    EXPECT_EQ(prompts.texts().last(),
              QStringLiteral("No loads were found for current load type.\nTry to re-install the program or contact "
                             "Vantree Timber."));
}

TEST(LoadMagnitudeSelectDlg, EmptySectionSaysSoAndCancels)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    LoadsFile file;
    double magnitude = 0.15;
    // An empty section is treated like a missing one: one message, a false result, and the
    // magnitude left at 0.15.
    EXPECT_FALSE(ShowLoadMagnitudeSelectDlg(nullptr, file.folder.path(), QString(), magnitude, cdl));
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(magnitude, 0.15);
}
