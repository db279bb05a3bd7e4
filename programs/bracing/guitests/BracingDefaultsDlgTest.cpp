/*
 * Tests the default data dialog through its widgets, which are found by object name. Each test
 * hands the dialog a TBracingDefaults, edits fields, then accepts or rejects and checks what has
 * reached the record.
 */
#include "programs/bracing/BracingDefaultsDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "testsupport/ScriptedPrompts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Widgets need a QApplication. It keeps references to argc and argv, hence the statics, and one
// instance serves all the tests of the process.
void ensureApp()
{
    static int argc = 1;
    static char name[] = "bracing_window_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

template <typename T>
T* child(QWidget& w, const char* Name)
{
    return w.findChild<T*>(QString::fromLatin1(Name));
}

// Setting the index from code does not emit activated, which Qt sends only for a user's choice, so
// it is emitted by hand.
void choose(QWidget& w, const char* Name, int Index)
{
    auto* box = child<QComboBox>(w, Name);
    box->setCurrentIndex(Index);
    emit box->activated(Index);
}

} // namespace

TEST(BracingDefaultsDlg, StoresEveryFieldOnOkAndNothingOnCancel)
{
    ensureApp();
    TBracingDefaults d;
    {
        TDefaultDataDlg dialog(d, mct_Australia);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Default Data"));
        EXPECT_TRUE(child<QLabel>(dialog, "WindLabel")->text().startsWith(QStringLiteral("Default  Wind Speed")));
        child<TKXNumEdit>(dialog, "DefaultWidthEdit")->setText(QStringLiteral("8.5"));
        child<TKXNumEdit>(dialog, "DefaultEndPitchBEdit")->setText(QStringLiteral("27.5"));
        // a gable keeps the hidden pitch edit's value
        choose(dialog, "DefaultEndTypeBBox", Flat);
        EXPECT_TRUE(child<TKXNumEdit>(dialog, "DefaultEndPitchBEdit")->isHidden());
        choose(dialog, "DefaultRoofTypeBox", Skillon);
        child<TKXNumEdit>(dialog, "DefaultSkillionPitchEdit")->setText(QStringLiteral("12"));
        dialog.findChildren<QRadioButton*>().at(1)->setChecked(true); // from wall C
        child<QSpinBox>(dialog, "DefaultLevelsSpin")->setValue(3);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(d.DefaultWidth, 8.5);
    EXPECT_EQ(d.DefaultEndTypeB, Flat);
    EXPECT_EQ(d.DefaultEndPitchB, 27.5);
    EXPECT_EQ(d.DefaultRoofType, Skillon);
    EXPECT_EQ(d.DefaultRoofPitchC, 12.0);
    // With the skillion falling from wall C, its 12 degrees are stored for C and the opposite wall
    // A gets 90.
    EXPECT_EQ(d.DefaultRoofPitchA, 90.0);
    EXPECT_EQ(d.DefaultNumFloors, 3);

    // The first dialog has changed d, so the cancelled one is compared with this copy: the width
    // must stay 8.5 and not become the 3 typed.
    const TBracingDefaults before = d;
    {
        TDefaultDataDlg dialog(d, mct_Australia);
        child<TKXNumEdit>(dialog, "DefaultWidthEdit")->setText(QStringLiteral("3"));
        dialog.reject();
    }
    EXPECT_EQ(d.DefaultWidth, before.DefaultWidth);
}

TEST(BracingDefaultsDlg, RefusesSizesOfZero)
{
    ensureApp();
    TBracingDefaults d;
    ScriptedPrompts prompts;
    TDefaultDataDlg dialog(d, mct_Australia);
    child<TKXNumEdit>(dialog, "DefaultFloorHeightEdit")->setText(QStringLiteral("0"));
    dialog.accept();
    // A refused accept leaves the dialog without the Accepted result, and the record keeps its
    // 2.4.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("The value must be greater than 0.")});
    EXPECT_EQ(d.DefaultFloorHeight, 2.4);
}
