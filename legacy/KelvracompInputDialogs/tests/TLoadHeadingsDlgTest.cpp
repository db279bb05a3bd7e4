/*
 * Checks two heading dialogs: one edits named sets of load factors kept in an INI file, the other
 * assigns headings and their values to the load combinations of a member. The file connects them,
 * since a heading written there can be picked in a combination row and fills that row. Cases write
 * or read LoadHeadings.DTA in a temporary folder around the modal call, and the script registered
 * beforehand plays the user. A replacement for the K1 selection dialog must be installed before
 * use and the earlier one put back afterwards.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompDefineHeaddingsDlg.h"
#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"
#include "legacy/KelvracompInputDialogs/TLoadHeadingsDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "core/guitests/GuiTestApp.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;
using LegacyDialogs::DialogHost;

namespace {

// Finds a widget anywhere below the parent by type and object name. A miss is recorded and null is
// returned, so the line that uses the result fails next.
template <class W>
W* child(QWidget* parent, const QString& name)
{
    W* w = parent->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// Answers the K1 selection without opening a window. It returns the prepared choice with fixed
// values that differ from those of the named choice used below, which shows whether the caller
// takes the returned numbers or its own.
class K1Picker final : public SiblingDialogs {
public:
    bool ShowKelvraCompSelectK1ValueDlg(const DialogHost&, QString& Choice, double& K1PS, double& K1LS,
                                        const QStringList& Texts) override
    {
        // Keeps the offered texts so their number can be checked after the dialog has closed.
        offered = Texts;
        Choice = choice;
        K1PS = 2.0;   // what a user-defined answer would give
        K1LS = 1.2;
        return true;
    }
    QString choice;
    QStringList offered;
};

// Setting the text from code does not emit editingFinished, so the signal is sent by hand; it is
// what makes the dialog leave the old heading and take the new one. The combo box must be
// editable, because lineEdit() is null otherwise.
void typeHeading(QDialog* d, const QString& name)
{
    auto* heading = child<QComboBox>(d, QStringLiteral("HeadingEdit"));
    heading->setEditText(name);
    emit heading->lineEdit()->editingFinished();
}

} // namespace

// Leaving a heading checks and saves its values before another becomes current. A refused value or
// an unusable name therefore keeps the old heading, while an accepted new name starts from default
// values.
TEST(DefineHeadingsDialog, ANewNameStartsFromTheDefaultsAndIsSavedWhenLeft)
{
    ensureGuiApp();
    ModalWatchdog watchdog(5000);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    ScriptedPrompts prompts;
    K1Picker picker;
    // Installed before the dialog opens; the returned pointer is kept so that it can be put back.
    SiblingDialogs* previous = SiblingDialogServices::install(&picker);
    whenModal<TDefineHeadingsDlg>([&](TDefineHeadingsDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Define Load Headings"));
        EXPECT_FALSE(child<TKXNumEdit>(d, QStringLiteral("WSDLEdit"))->isEnabled());   // no heading yet
        typeHeading(d, QStringLiteral("Wind"));
        EXPECT_EQ(d->currentHeading(), QStringLiteral("Wind"));
        EXPECT_TRUE(child<TKXNumEdit>(d, QStringLiteral("WSDLEdit"))->isEnabled());
        EXPECT_EQ(child<TKXNumEdit>(d, QStringLiteral("LSStrengthDLEdit"))->text(), QStringLiteral("1.25"));
        EXPECT_EQ(child<TKXNumEdit>(d, QStringLiteral("K1LSEdit"))->text(), QStringLiteral("0.57"));
        // A named choice gives 1.75 and 1.15, not the 2.0 and 1.2 that the picker returns, so the
        // dialog supplies its own values for it.
        picker.choice = QStringLiteral("Wind gust");
        child<QPushButton>(d, QStringLiteral("K1SelectBtn"))->click();
        EXPECT_EQ(child<TKXNumEdit>(d, QStringLiteral("K1PSEdit"))->Value(), 1.75);
        EXPECT_EQ(child<TKXNumEdit>(d, QStringLiteral("K1LSEdit"))->Value(), 1.15);
        // Saved as a whole number: 359.6 is read back as 360 at the end.
        child<TKXNumEdit>(d, QStringLiteral("RatioEdit"))->setText(QStringLiteral("359.6"));
        // a refused value keeps the user on the heading
        child<TKXNumEdit>(d, QStringLiteral("LimitEdit"))->setText(QStringLiteral("0"));
        // The limit of 0 stops the change, and the box must show Wind again so that the visible
        // name matches the heading being edited.
        typeHeading(d, QStringLiteral("Snow"));
        EXPECT_EQ(d->currentHeading(), QStringLiteral("Wind"));
        EXPECT_EQ(child<QComboBox>(d, QStringLiteral("HeadingEdit"))->currentText(), QStringLiteral("Wind"));
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("An invalid deflection limit has been entered")});
        child<TKXNumEdit>(d, QStringLiteral("LimitEdit"))->setText(QStringLiteral("15"));
        // a name the file cannot keep does not become current
        typeHeading(d, QStringLiteral("Snow=Ice"));
        EXPECT_EQ(d->currentHeading(), QStringLiteral("Wind"));
        EXPECT_EQ(prompts.texts().last(), QStringLiteral("A heading may not hold =, [ or ]."));
        // With the limit at 15 this change succeeds and writes Wind to the file.
        typeHeading(d, QStringLiteral("Snow"));
        EXPECT_EQ(d->currentHeading(), QStringLiteral("Snow"));
        // Snow shows the default of 9 and not the 15 typed for Wind, so no value carries over
        // between headings.
        EXPECT_EQ(child<TKXNumEdit>(d, QStringLiteral("LimitEdit"))->text(), QStringLiteral("9"));
        EXPECT_GE(child<QComboBox>(d, QStringLiteral("HeadingEdit"))->findText(QStringLiteral("Wind")), 0);
        // the user defined choice takes the two values given back
        picker.choice = QStringLiteral("User Defined");
        // Only this choice uses the numbers handed back by the picker, hence 2.0.
        child<QPushButton>(d, QStringLiteral("K1SelectBtn"))->click();
        EXPECT_EQ(child<TKXNumEdit>(d, QStringLiteral("K1PSEdit"))->Value(), 2.0);
        child<QPushButton>(d, QStringLiteral("OkBtn"))->click();
    });
    EXPECT_TRUE(ShowDefineHeadingsDlg(DialogHost{}, folder, QStringLiteral("LoadHeadings.DTA")));
    // The picker is local to this case, so the services must stop pointing to it before it is
    // destroyed.
    SiblingDialogServices::install(previous);
    EXPECT_EQ(picker.offered.size(), 7);
    // Read through a separate settings object after the dialog has closed, so these checks see
    // what was stored and not what the widgets held.
    QSettings ini(folder + QStringLiteral("LoadHeadings.DTA"), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("Wind/Ratio")).toString(), QStringLiteral("360"));
    EXPECT_EQ(ini.value(QStringLiteral("Wind/Limit")).toString(), QStringLiteral("15"));
    EXPECT_EQ(ini.value(QStringLiteral("Wind/K1LS")).toString(), QStringLiteral("1.15"));
    EXPECT_EQ(ini.value(QStringLiteral("Snow/K1PS")).toString(), QStringLiteral("2"));
    // Each heading is listed as a key under Headings besides having a section of its own.
    EXPECT_TRUE(ini.contains(QStringLiteral("Headings/Snow")));
}

// Starts with a single heading, so deleting it leaves the dialog with nothing current. The value
// boxes and the delete button must then be disabled, as there is no heading for them to act on.
TEST(DefineHeadingsDialog, DeletingTheLastHeadingLeavesTheEditsDisabled)
{
    ensureGuiApp();
    ModalWatchdog watchdog(5000);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QFile f(folder + QStringLiteral("LoadHeadings.DTA"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The name is a key with an empty value in the Headings section, and the values stand in a
    // section with that name. WSDL is 0.9 so that a loaded value can be recognised.
    f.write("[Headings]\nWind=\n\n[Wind]\nWSDL=0.9\n");
    // Closing flushes the text to disk before the dialog reads it.
    f.close();
    ScriptedPrompts prompts({mrNo, mrYes});
    whenModal<TDefineHeadingsDlg>([&](TDefineHeadingsDlg* d) {
        EXPECT_EQ(d->currentHeading(), QStringLiteral("Wind"));
        EXPECT_EQ(child<TKXNumEdit>(d, QStringLiteral("WSDLEdit"))->text(), QStringLiteral("0.9"));
        child<QPushButton>(d, QStringLiteral("DeleteBtn"))->click();   // No
        EXPECT_EQ(d->currentHeading(), QStringLiteral("Wind"));
        child<QPushButton>(d, QStringLiteral("DeleteBtn"))->click();   // Yes
        EXPECT_TRUE(d->currentHeading().isEmpty());
        EXPECT_FALSE(child<TKXNumEdit>(d, QStringLiteral("WSDLEdit"))->isEnabled());
        EXPECT_FALSE(child<QPushButton>(d, QStringLiteral("DeleteBtn"))->isEnabled());
        // The deletion is not undone by Cancel: the call still returns true, and the heading is
        // gone from the file.
        child<QPushButton>(d, QStringLiteral("CancelBtn"))->click();
    });
    EXPECT_TRUE(ShowDefineHeadingsDlg(DialogHost{}, folder, QStringLiteral("LoadHeadings.DTA")));
    EXPECT_EQ(prompts.texts(), QStringList(2, QStringLiteral("Do you wish to delete Wind")));
    QSettings ini(folder + QStringLiteral("LoadHeadings.DTA"), QSettings::IniFormat);
    EXPECT_FALSE(ini.childGroups().contains(QStringLiteral("Wind")));
    // A deletion has to remove both the section and the key in the list, or the name would be
    // offered again without values.
    ini.beginGroup(QStringLiteral("Headings"));
    EXPECT_TRUE(ini.childKeys().isEmpty());
}

// Two combinations with the same heading make OK refuse and keep the dialog open. The following
// Cancel must leave both the heading and the stored K1 value untouched.
TEST(LoadHeadingsDialog, DuplicatesKeepItOpenAndCancelChangesNothing)
{
    ensureGuiApp();
    ModalWatchdog watchdog(5000);
    QTemporaryDir dir;
    TKelvracompData member;
    member.PutUserDefinedLoadCombHeading(1, QStringLiteral("DL"));
    member.PutUserDefinedLoadCombHeading(2, QStringLiteral("Wind"));
    member.PutUserDefinedK1Val(2, true, 0.3);
    ScriptedPrompts prompts;
    whenModal<TLoadHeadingsDlg>([&](TLoadHeadingsDlg* d) {
        EXPECT_EQ(child<QLineEdit>(d, QStringLiteral("LC1HeadingEdit"))->text(), QStringLiteral("DL"));
        EXPECT_EQ(child<QLabel>(d, QStringLiteral("Case2DLHeading"))->text(), QStringLiteral("DL +"));
        EXPECT_EQ(child<QLabel>(d, QStringLiteral("Label38"))->text(), QStringLiteral("Case 15"));
        // The box shows 0.57 although 0.3 is stored. The 0.3 is still in the member after Cancel,
        // so displaying a different value does not write it.
        EXPECT_EQ(child<TKXNumEdit>(d, QStringLiteral("LC2K1LS"))->Value(), 0.57);
        d->grab().save(QDir::tempPath() + QStringLiteral("/h95-load-combinations.png"));
        // Case 2 is already called Wind, so giving case 5 the same name creates the clash. The
        // message names the lower case first.
        child<QComboBox>(d, QStringLiteral("LC5HeadingEdit"))->setEditText(QStringLiteral("Wind"));
        child<QPushButton>(d, QStringLiteral("OkBtn"))->click();
        EXPECT_TRUE(d->isVisible());
        child<QPushButton>(d, QStringLiteral("CancelBtn"))->click();
    });
    EXPECT_FALSE(ShowLoadHeadingsDlg(member, DialogHost{}, true, true, dir.path() + QLatin1Char('/')));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("The heading for case 2 is the same as the heading for "
                                                          "case 5.\nChange these headings so each heading is unique.")});
    // The refused name was never stored; a combination without a heading of its own reports "LC5".
    EXPECT_EQ(member.GetUserDefinedLoadCombHeading(5, false), QStringLiteral("LC5"));
    EXPECT_DOUBLE_EQ(member.GetUserDefinedK1Val(2, true), 0.3);
}

// Picking a heading copies its values from the file into the row, and OK writes all rows from what
// the boxes show, not just the row that was changed.
TEST(LoadHeadingsDialog, APickedHeadingFillsTheRowAndOkWritesTheShownValues)
{
    ensureGuiApp();
    ModalWatchdog watchdog(5000);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QFile f(folder + QStringLiteral("LoadHeadings.DTA"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only some of the values are given, each different enough to recognise in the row and in the
    // member later.
    f.write("[Headings]\nRoof Live=\n\n[Roof Live]\nLSStrengthLL=1.5\nWSLL=1\nLimit=12\nRatio=250\nK1LS=0.94\n");
    f.close();
    TKelvracompData member;
    member.PutUserDefinedK1Val(3, true, 0.3);
    whenModal<TLoadHeadingsDlg>([&](TLoadHeadingsDlg* d) {
        auto* box = child<QComboBox>(d, QStringLiteral("LC4HeadingEdit"));
        ASSERT_EQ(box->findText(QStringLiteral("Roof Live")), 0);
        box->setCurrentIndex(0);
        // Changing the index does not stand for a user's choice, so the handler is called with the
        // row number to load the values.
        d->LCHeadingEditClick(4);
        EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(d, QStringLiteral("LC4DefLimit"))->value(), 12);
        EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(d, QStringLiteral("LC4DefRatio"))->value(), 250);
        EXPECT_EQ(child<TKXNumEdit>(d, QStringLiteral("LC4K1LS"))->Value(), 0.94);
        // factors hidden, but still written back
        EXPECT_FALSE(child<QTabWidget>(d, QStringLiteral("PageControl1"))->isVisible());
        child<QPushButton>(d, QStringLiteral("OkBtn"))->click();
    });
    EXPECT_TRUE(ShowLoadHeadingsDlg(member, DialogHost{}, false, true, folder));
    EXPECT_EQ(member.GetUserDefinedLoadCombHeading(4, false), QStringLiteral("Roof Live"));
    EXPECT_DOUBLE_EQ(member.GetUserDefinedDeflectionRatio(4, QString(), QString()), 250);
    EXPECT_DOUBLE_EQ(member.GetUserDefinedK1Val(4, true), 0.94);
    // Row 3 was never touched, yet its stored 0.3 gives way to the displayed 0.57 when OK is
    // pressed.
    EXPECT_DOUBLE_EQ(member.GetUserDefinedK1Val(3, true), 0.57);   // written as shown
    // The 1.5 comes from LSStrengthLL in the file and reaches the member although the tabs with
    // the factors were hidden.
    EXPECT_DOUBLE_EQ(member.GetUserDefinedLoadModFactors(2, 4, 2), 1.5);
}

// In reaction mode, data index n belongs to row n + 1, as row 1 is hidden. The ratio stored at
// index 3 appears in row 4, and the limit typed in row 2 is read back from index 1.
TEST(LoadHeadingsDialog, ReactionModeHidesRowOneAndRowsWithoutAHeading)
{
    ensureGuiApp();
    ModalWatchdog watchdog(5000);
    TKelvracompData member;
    member.PutUserDefinedLoadCombHeading(1, QStringLiteral("DL"));
    // Empties all fourteen headings first, so only the one set next has a visible row.
    for (int lc = 1; lc <= 14; ++lc)
        member.PutReactionsLoadCombHeading(lc, QString());
    member.PutReactionsLoadCombHeading(1, QStringLiteral("R DL"));
    member.PutReactionsDeflectionRatio(3, 420);
    whenModal<TLoadHeadingsDlg>([&](TLoadHeadingsDlg* d) {
        EXPECT_FALSE(child<QLineEdit>(d, QStringLiteral("LC1HeadingEdit"))->isVisible());
        EXPECT_FALSE(child<QPushButton>(d, QStringLiteral("HeadingsBtn"))->isVisible());
        EXPECT_TRUE(child<QComboBox>(d, QStringLiteral("LC2HeadingEdit"))->isVisible());
        // The heading is shown but locked, while the limit beside it can still be changed.
        EXPECT_FALSE(child<QComboBox>(d, QStringLiteral("LC2HeadingEdit"))->isEnabled());
        EXPECT_FALSE(child<QDoubleSpinBox>(d, QStringLiteral("LC4DefRatio"))->isVisible());
        // A hidden row still carries its value. OK writes it back, which is why it has to be
        // loaded: the 420 would otherwise be lost.
        EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(d, QStringLiteral("LC4DefRatio"))->value(), 420);
        child<QDoubleSpinBox>(d, QStringLiteral("LC2DefLimit"))->setValue(20);
        child<QPushButton>(d, QStringLiteral("OkBtn"))->click();
    });
    EXPECT_TRUE(ShowLoadHeadingsDlg(member, DialogHost{}, true, false, QString()));
    EXPECT_DOUBLE_EQ(member.GetReactionsDeflectionLimit(1, QString(), QString()), 20);
    EXPECT_DOUBLE_EQ(member.GetReactionsDeflectionRatio(3, QString(), QString()), 420);
    // The member's ordinary headings are separate from the reaction headings and must stay as they
    // were.
    EXPECT_EQ(member.GetUserDefinedLoadCombHeading(1, false), QStringLiteral("DL"));
}
