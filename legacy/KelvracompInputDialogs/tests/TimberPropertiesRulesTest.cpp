/*
 * Drives the timber properties editor without a window: tests set its controls, call its click and
 * exit handlers, then check the controls, the questions asked and the species file. The fixture
 * copies the shipped data files into a test folder, FakeDialogs records which further dialogs the
 * editor opens, and ScriptedPrompts supplies the answers. A test calls open() before show() or any
 * use of the editor. Because show() switches species as a user would, it first saves the one on
 * display, so a file snapshot meant to isolate a later save is taken after it.
 */
#include "legacy/KelvracompInputDialogs/TimberPropertiesRules.h"

#include "model/materials/KelvraCompTimber.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs::TimberPropertiesRules;
namespace T = KelvraCompTimber;

namespace {

constexpr MaterialCodeTypeSet Code = mct_Australia;

// Returns the raw bytes of a file in the source tree. The tests write to the copies made from it.
QByteArray shipped(const char* name)
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/data/") + QLatin1String(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// One request by the editor to open another dialog. Fields the dialog is not given stay empty, as
// grade and sizes do for "ibeam", and isDepth has a meaning only for "norm".
struct Call {
    QString what, species, grade, sizes;
    bool isDepth = false;
};

// Three of the dialogs just record the call and return true, as if the user had confirmed without
// changing anything. The import instead runs a function set by the test, which can change files
// while the dialog counts as open.
class FakeDialogs final : public TimberEditorDialogs {
public:
    bool ShowTimberGradeValuesDlg(const QString&, const QString& Species, const QString& Grade) override
    {
        calls.append({QStringLiteral("grade"), Species, Grade, {}, false});
        return true;
    }
    bool ShowNormilasitionFactordlg(const QString&, const QString& Species, const QString& Grade,
                                    const QString& Sizes, bool IsDepth) override
    {
        calls.append({QStringLiteral("norm"), Species, Grade, Sizes, IsDepth});
        return true;
    }
    bool ShowManufacturedIBeamDlg(const QString& Species, const QString&) override
    {
        calls.append({QStringLiteral("ibeam"), Species, {}, {}, false});
        return true;
    }
    bool ShowImportTimberMaterial(const QString& Path) override
    {
        // With no function set, the import behaves as cancelled.
        if (import)
            return import(Path);
        return false;
    }
    QList<Call> calls;
    // Gets the folder path, and its result becomes that of the dialog: true keeps what was
    // imported, false makes the editor restore the files.
    std::function<bool(const QString&)> import;
};

class TimberPropertiesRulesTest : public ::testing::Test {
protected:
    TimberPropertiesRulesTest()
    {
        folder.write(QStringLiteral("TimbProp.dta"), shipped("TimbProp.dta"));
        folder.write(QStringLiteral("Deflection Limit Profiles.DTA"), shipped("Deflection Limit Profiles.DTA"));
        // the first species shown (Glulam) is saved by every switch: its
        // factors are complete, so that no switch asks
        const QString glulam = QStringLiteral("Glulam");
        QStringList grades, depths, widths;
        T::GetTimberGradeList(Code, folder.path(), glulam, grades);
        T::GetTimberDepthList(Code, folder.path(), glulam, depths);
        T::GetTimberWidthList(Code, folder.path(), glulam, widths);
        // Factors are stored per grade and size, so each grade needs a text for each depth and
        // each width. One gap would make the save ask a question no test has scripted.
        for (const QString& g : grades) {
            for (const QString& d : depths)
                T::WriteDepthNormisationFactors(Code, folder.path(), glulam, g, d, DefaultNormalisationFactors);
            for (const QString& w : widths)
                T::WriteWidthNormisationFactors(Code, folder.path(), glulam, g, w, DefaultNormalisationFactors);
        }
    }
    TimberPropertiesEditor& open()
    {
        // A second call replaces the editor and ends the life of the one returned before. A test
        // that needs an extra species stores it first, so that the lists read in FormShow contain
        // it.
        editor = std::make_unique<TimberPropertiesEditor>(folder.path(), LegacyDialogs::DialogHost{}, dialogs);
        editor->FormShow();
        return *editor;
    }
    // shows Species as a choice of the list would (the shown one is saved)
    void show(const QString& Species)
    {
        // A refused save would leave the old species on display, so the check proves that the
        // switch took place. The function returns void because gtest's ASSERT macros need that.
        editor->SpeciesEditClick(Species);
        ASSERT_EQ(editor->CurrentSpecies(), Species);
    }
    QByteArray file() const { return folder.read(QStringLiteral("TimbProp.dta")); }

    TestFolder folder;
    FakeDialogs dialogs;
    ScriptedPrompts prompts;
    // Declared last and so destroyed first, while the folder and the dialogs handed to it still
    // exist.
    std::unique_ptr<TimberPropertiesEditor> editor;
};

TEST_F(TimberPropertiesRulesTest, SetDataShowsTheFirstSpeciesOfTheSortedList)
{
    TimberPropertiesEditor& e = open();
    EXPECT_EQ(e.SpeciesEdit.items,
              (QStringList{"Glulam", "Hardwood Pole", "I-Joist", "LVL", "NZ Radiata Pine", "Radiata Pine",
                           "Seasoned Hardwood"}));
    EXPECT_EQ(e.CurrentSpecies(), QStringLiteral("Glulam"));
    EXPECT_EQ(e.DeflectionProfileSelect.items, (QStringList{"Standard", "Floor Framing"}));
    // glue-laminated: lamination controls on, horizontal, grades from the database
    EXPECT_TRUE(e.GlueLamEdit.checked);
    EXPECT_TRUE(e.LamDirEdit.enabled);
    EXPECT_EQ(e.LamDirEdit.index, 1);
    EXPECT_TRUE(e.PreCamEdit.enabled);
    EXPECT_TRUE(e.GlueLamPanel.visible);
    EXPECT_FALSE(e.CompositeTimberSteelPanel.visible);
    EXPECT_EQ(e.GradeEdit.items, (QStringList{"GL8", "GL13", "GL18"}));
    // GL13 is the second entry of the grade list, so index and text have to agree.
    EXPECT_EQ(e.DefaultGradeEdit.index, 1);
    EXPECT_EQ(e.DefaultGradeEdit.text, QStringLiteral("GL13"));
    EXPECT_TRUE(e.DepthNFBtn.enabled);
    EXPECT_FALSE(e.SoftWoodEdit.enabled);   // AS1720 grades not used
    EXPECT_TRUE(e.SoftWoodEdit.checked);
    // Each size is followed by a blank, the last one too. The tests below type sizes in the same
    // form.
    EXPECT_EQ(e.DepthEdit.text, QStringLiteral("180 225 270 315 360 405 450 495 540 585 630 "));
    EXPECT_EQ(e.WidthEdit.text, QStringLiteral("65 85 135 "));
    // Merely showing a species must not ask anything.
    EXPECT_EQ(prompts.asked().size(), 0);
}

TEST_F(TimberPropertiesRulesTest, SetDisplayOfAManufacturedSpeciesStopsAfterTheJ2Values)
{
    open();
    show(QStringLiteral("I-Joist"));
    TimberPropertiesEditor& e = *editor;
    EXPECT_TRUE(e.Manufactured.checked);
    // the manufactured reaction unchecked both grade regimes under the guard
    EXPECT_FALSE(e.ApplyIngrade.checked);
    EXPECT_FALSE(e.ApplyAs1720.checked);
    EXPECT_FALSE(e.ApplyAs1720.enabled);
    // Manufactured and composite exclude each other: the box of the other kind is disabled here,
    // and the reverse is checked for Steel Flitch below.
    EXPECT_FALSE(e.CompositeSteelTimber.enabled);
    EXPECT_TRUE(e.Manufactured.enabled);
    // In the name template, a manufactured species offers one size button in place of those for
    // depth and grade.
    EXPECT_TRUE(e.SizeBtn.visible);
    EXPECT_FALSE(e.DepthBtn.visible);
    EXPECT_FALSE(e.GradeBtn.visible);
    EXPECT_TRUE(e.SpeciesBtn.visible);
    EXPECT_FALSE(e.DepthNFBtn.enabled);
    EXPECT_EQ(e.J2Edit1.text, QStringLiteral("2"));
    EXPECT_EQ(e.J2Edit2.text, QStringLiteral("2"));   // no second J2: the first
    // The steps after the J2 values do not run for this species, so sizes, grades and lamination
    // must have been cleared before. Otherwise the values of Glulam, shown first, would still be
    // on display.
    EXPECT_TRUE(e.DepthEdit.text.isEmpty());
    EXPECT_TRUE(e.GradeEdit.text.isEmpty());
    EXPECT_EQ(e.LamDirEdit.index, -1);
    EXPECT_FALSE(e.GlueLamEdit.checked);
    // "Properties" opens the I-beam editor of the shown species
    e.PropertiesBtnClick();
    ASSERT_EQ(dialogs.calls.size(), 1);
    EXPECT_EQ(dialogs.calls[0].what, QStringLiteral("ibeam"));
    EXPECT_EQ(dialogs.calls[0].species, QStringLiteral("I-Joist"));
}

TEST_F(TimberPropertiesRulesTest, SetDisplayOfRoundAndCompositeSpecies)
{
    // The values differ from each other so that each box can be traced to its argument: 36, 12 and
    // 200000 come back in the thickness, bar diameter and ESteelEdit boxes, and 2.5 as the second
    // J2. It has to be stored before open() reads the lists.
    T::StoreTimber(Code, folder.path(), QStringLiteral("Steel Flitch"), false, true, false, true, false, false,
                   false, QStringLiteral("2"), QStringLiteral("2.5"), QStringLiteral("0"), QStringLiteral("0"),
                   QStringLiteral("0"), QString(), QStringLiteral("190 240"), QStringLiteral("45"), 0, 0, 36, 12,
                   200000, 0);
    open();
    show(QStringLiteral("Hardwood Pole"));
    TimberPropertiesEditor& e = *editor;
    EXPECT_TRUE(e.RoundTimberEdit.checked);
    EXPECT_TRUE(e.RoundTimberSpeciesEdit.enabled);
    EXPECT_EQ(e.RoundTimberSpeciesEdit.index, 1);   // not radiata pine: "Eucalyptus"
    // A round species uses the depth and width boxes for its smallest and largest diameters, so
    // their labels change with it.
    EXPECT_EQ(e.DepthLabel.text, QStringLiteral("Minimum Diameters (mm)"));
    EXPECT_EQ(e.WidthLabel.text, QStringLiteral("Maximum Diameters (mm)"));
    EXPECT_EQ(e.DepthNFBtn.text, QStringLiteral("NF"));
    EXPECT_FALSE(e.GlueLamPanel.enabled);
    EXPECT_FALSE(e.DepthUnderSizeEdit.enabled);
    EXPECT_TRUE(e.SoftWoodEdit.enabled);
    EXPECT_FALSE(e.DepthNFBtn.enabled);
    EXPECT_FALSE(e.LamDirEdit.enabled);

    // Switching straight from the round species shows that its labels and check box are put back,
    // which a freshly opened editor could not show.
    show(QStringLiteral("Steel Flitch"));
    EXPECT_TRUE(e.CompositeSteelTimber.checked);
    EXPECT_FALSE(e.RoundTimberEdit.checked);
    EXPECT_EQ(e.DepthLabel.text, QStringLiteral("Depths (mm)"));   // the round reaction ran back
    EXPECT_EQ(e.WidthNFBtn.text, QStringLiteral("Width NF"));
    EXPECT_FALSE(e.Manufactured.enabled);
    EXPECT_TRUE(e.CompositeTimberSteelPanel.visible);
    EXPECT_FALSE(e.GlueLamPanel.visible);
    EXPECT_EQ(e.LamThickEdit.text, QStringLiteral("36"));
    EXPECT_EQ(e.SteelBarDiameterEdit.text, QStringLiteral("12"));
    EXPECT_EQ(e.ESteelEdit.text, QStringLiteral("200000"));
    EXPECT_EQ(e.J2Edit2.text, QStringLiteral("2.5"));
    // Stored as "190 240", shown with the blank that follows each size.
    EXPECT_EQ(e.DepthEdit.text, QStringLiteral("190 240 "));
}

TEST_F(TimberPropertiesRulesTest, TheGuardKeepsTheGradeReactionOutOfTheManufacturedReaction)
{
    TimberPropertiesEditor& e = open();
    show(QStringLiteral("Radiata Pine"));
    ASSERT_TRUE(e.ApplyAs1720.checked);
    e.GradeEdit.text = QStringLiteral("MGP12");
    e.SetChecked(e.Manufactured, true);   // the user's click
    EXPECT_FALSE(e.ApplyAs1720.checked);
    EXPECT_FALSE(e.ApplyIngrade.checked);
    // the grade reaction would have emptied the grade: it did not run
    EXPECT_EQ(e.GradeEdit.text, QStringLiteral("MGP12"));
    EXPECT_FALSE(e.GradeEdit.enabled);
    // The guard has to be down again once the reaction ends, or the clicks that follow would find
    // their own reactions held back.
    EXPECT_FALSE(e.Guard());
    // unchecking the grade regime by hand runs it and unchecks Manufactured
    e.SetChecked(e.Manufactured, false);
    // With the guard down, the same reaction now runs: it empties the grade, enables its box and
    // brings the depth button back.
    e.SetChecked(e.ApplyIngrade, true);
    EXPECT_TRUE(e.GradeEdit.text.isEmpty());
    EXPECT_TRUE(e.GradeEdit.enabled);
    EXPECT_TRUE(e.DepthBtn.visible);
}

TEST_F(TimberPropertiesRulesTest, MessagesWordForWord)
{
    TimberPropertiesEditor& e = open();
    show(QStringLiteral("Radiata Pine"));
    // Taken after show(), which has itself saved Glulam.
    const QByteArray before = file();

    // A small f is refused like a capital one. This is a plain message, so no answer is scripted
    // for it.
    e.GradeEdit.text = QStringLiteral("fx");
    e.GradeEditExit();
    // Meant for NEW1. The listed grade in between asks nothing and so does not use it up.
    prompts.script(mrNo);
    e.GradeEdit.text = QStringLiteral("mgp10");   // in the list, whatever the case
    e.GradeEditExit();
    e.GradeEdit.text = QStringLiteral("NEW1");
    e.GradeEditExit();
    EXPECT_TRUE(e.GradeEdit.text.isEmpty());
    prompts.script(mrYes);
    e.GradeEdit.text = QStringLiteral("NEW2");
    e.GradeEditExit();
    EXPECT_EQ(e.GradeEdit.text, QStringLiteral("NEW2"));
    // Yes keeps the typed grade in the box but does not yet add it to the list.
    EXPECT_FALSE(e.GradeEdit.items.contains(QStringLiteral("NEW2")));
    // Without the ingrade regime, a new grade is refused outright and its box emptied, with no
    // question asked.
    e.SetChecked(e.ApplyIngrade, false);
    e.GradeEdit.text = QStringLiteral("NEW3");
    e.GradeEditExit();
    EXPECT_TRUE(e.GradeEdit.text.isEmpty());
    e.PropertiesBtnClick();
    e.GradeEdit.text = QStringLiteral("f17");
    e.DepthNFBtnClick();
    e.GradeEdit.text.clear();
    e.WidthNFBtnClick();
    // Both grade regimes are now off, which is what makes the save stop.
    e.SetChecked(e.ApplyAs1720, false);
    EXPECT_FALSE(e.SaveData());
    // Switched on again so that the next save gets past the stress grade check and reaches the
    // sizes.
    e.SetChecked(e.ApplyAs1720, true);
    // Both 2.35 here and 2/45 below are refused as more than a single member.
    e.DepthEdit.text = QStringLiteral("90 2.35 ");
    EXPECT_FALSE(e.SaveData());
    // The depths are put right first because they are checked before the widths. Otherwise the
    // depth message would come again.
    e.DepthEdit.text = QStringLiteral("90 140 ");
    e.WidthEdit.text = QStringLiteral("35 2/45 ");
    EXPECT_FALSE(e.SaveData());

    EXPECT_EQ(prompts.texts(),
              (QStringList{
                  "The first letter of an ingrade descriptor can not be F\nEnter a new descriptor",
                  "The grade NEW1 has not been found\nDo you wish to set up properties for this grade",
                  "The grade NEW2 has not been found\nDo you wish to set up properties for this grade",
                  "The apply ingrade values has not been assigned.\nCurrent grade could not be added to the list",
                  "A grade must be selected first",
                  "No normalisation factors apply to AS 1720 grades",
                  "Select an ingrade value first",
                  "No stress grade has been assigned",
                  "Enter only single members into the depth range",
                  "Enter only single members into the width range",
              }));
    // Entry 0 is the message about "fx", so the first question with a choice is entry 1.
    EXPECT_EQ(prompts.asked()[1].buttons, mbYes | mbNo);
    EXPECT_EQ(prompts.asked()[1].type, mtWarning);
    EXPECT_EQ(file(), before);   // no refusal wrote anything
    EXPECT_TRUE(dialogs.calls.isEmpty());
}

TEST_F(TimberPropertiesRulesTest, ATemplatePlaceHolderGoesInAtTheCaretInFrontOfASelection)
{
    TimberPropertiesEditor& e = open();
    e.TimberDisplayEdit.text = QStringLiteral("<DEPTH><WIDTH> pine");
    // <DEPTH> has seven characters, so caret 7 lies between the two place holders. Inserting the
    // seven of <GRADE> moves it to 14.
    e.TimberDisplayCaret = 7;
    e.GradeBtnClick();
    EXPECT_EQ(e.TimberDisplayEdit.text, QStringLiteral("<DEPTH><GRADE><WIDTH> pine"));
    EXPECT_EQ(e.TimberDisplayCaret, 14);
    // "pine" selected behind the caret stays
    e.TimberDisplayCaret = 22;
    // Three place holders of seven characters and a blank put "pine" at 22. The nine characters of
    // <SPECIES> go in before it, the caret moves to 31, and the selection is dropped without
    // replacing its text.
    e.TimberDisplaySelection = 4;
    e.SpeciesBtnClick();
    EXPECT_EQ(e.TimberDisplayEdit.text, QStringLiteral("<DEPTH><GRADE><WIDTH> <SPECIES>pine"));
    EXPECT_EQ(e.TimberDisplayCaret, 31);
    EXPECT_EQ(e.TimberDisplaySelection, 0);
    e.TimberDisplayCaret = 0;
    e.SizeBtnClick();
    EXPECT_TRUE(e.TimberDisplayEdit.text.startsWith(QStringLiteral("<SIZE><DEPTH>")));
}

TEST_F(TimberPropertiesRulesTest, OnlyTheDepthsWithoutFactorsAreNamedAndDefaulted)
{
    const QString lvl = QStringLiteral("LVL");
    const QString grade = QStringLiteral("LVL13");
    // 140 gets factors of its own, so a save that defaulted all depths would show up as a changed
    // text below.
    T::WriteDepthNormisationFactors(Code, folder.path(), lvl, grade, QStringLiteral("140"),
                                    QStringLiteral("0.9 0.9 1 1 1 1 1 1"));
    // These are all 1 and still count as present. A size without factors also reads as 1s, so the
    // save cannot tell a gap from the values read.
    T::WriteWidthNormisationFactors(Code, folder.path(), lvl, grade, QStringLiteral("45"),
                                    QStringLiteral("1 1 1 1 1 1 1 1"));
    open();
    show(lvl);
    TimberPropertiesEditor& e = *editor;
    e.DepthEdit.text = QStringLiteral("90 140 190 ");
    e.WidthEdit.text = QStringLiteral("45 ");
    // No does not refuse the save: it writes 1s for the missing depths and goes on, hence the true
    // result.
    prompts.script(mrNo);
    ASSERT_TRUE(e.SaveData());
    // Each missing size is followed by a blank, which gives the two blanks before "for". 140 has
    // factors and is not named.
    ASSERT_EQ(prompts.texts(),
              QStringList{"No depth normalisation factors were found for 90 190  for grade LVL13\n"
                          "Do you wish to set these factors (Yes) or default them to 1 (No)"});
    EXPECT_EQ(prompts.asked()[0].buttons, mbYes | mbNo | mbCancel);
    EXPECT_EQ(T::GetDepthNormalisation(Code, folder.path(), lvl, grade, QStringLiteral("90")),
              DefaultNormalisationFactors);
    EXPECT_EQ(T::GetDepthNormalisation(Code, folder.path(), lvl, grade, QStringLiteral("190")),
              DefaultNormalisationFactors);
    EXPECT_EQ(T::GetDepthNormalisation(Code, folder.path(), lvl, grade, QStringLiteral("140")),
              QStringLiteral("0.9 0.9 1 1 1 1 1 1"));
    QStringList depths;
    T::GetTimberDepthList(Code, folder.path(), lvl, depths);
    EXPECT_EQ(depths, (QStringList{"90", "140", "190"}));

    // Yes opens the factors for the missing ones; Cancel ends the save
    e.DepthEdit.text = QStringLiteral("90 240 ");
    prompts.script(mrYes);
    EXPECT_TRUE(e.SaveData());
    // The earlier No opened no dialog, so this is the first call. The fake writes no factors, yet
    // the save still succeeds.
    ASSERT_EQ(dialogs.calls.size(), 1);
    EXPECT_EQ(dialogs.calls[0].sizes, QStringLiteral("240 "));
    EXPECT_TRUE(dialogs.calls[0].isDepth);
    const QByteArray before = file();
    e.DepthEdit.text = QStringLiteral("300 ");
    // Cancel leaves the file as it was, including the depth list, although 300 is already typed in
    // the box.
    prompts.script(mrCancel);
    EXPECT_FALSE(e.SaveData());
    EXPECT_EQ(file(), before);
}

// The species file as sections of keys (the order of sections is the
// writer's business).
QMap<QString, QMap<QString, QString>> parsed(const QByteArray& Bytes)
{
    QMap<QString, QMap<QString, QString>> out;
    QString section;
    // A section that appears twice is merged into one map, and a repeated key keeps its last
    // value. Lines without "=" or starting with it are passed over. "J2=2.4" has its "=" at 2,
    // which gives the key "J2" and the value "2.4".
    for (const QByteArray& raw : Bytes.split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            section = line.mid(1, line.size() - 2);
        else if (const int eq = line.indexOf(QLatin1Char('=')); eq > 0)
            out[section][line.left(eq)] = line.mid(eq + 1);
    }
    return out;
}

TEST_F(TimberPropertiesRulesTest, ChangingJ2WritesOnlyThatKey)
{
    open();
    show(QStringLiteral("Radiata Pine"));
    // Taken after show(), so that the save of Glulam made by the switch is not counted as a
    // change.
    const auto before = parsed(file());
    editor->J2Edit1.text = QStringLiteral("2.4");
    ASSERT_TRUE(editor->SaveData());
    auto after = parsed(file());
    EXPECT_EQ(after[QStringLiteral("Radiata Pine")][QStringLiteral("J2")], QStringLiteral("2.4"));
    // Puts the old value back in the parsed copy only. If the maps are then equal, no other key
    // was changed, added or lost.
    after[QStringLiteral("Radiata Pine")][QStringLiteral("J2")] = QStringLiteral("2");
    EXPECT_EQ(after, before);
    EXPECT_EQ(T::GetTimberJ2(Code, folder.path(), QStringLiteral("Radiata Pine"), 0, false, false),
              QStringLiteral("2.4"));

    // an independent ini reader sees the same file
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Only the cross-check below is skipped. The comparisons above have already run.
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QProcess reader;
    // strict=False accepts repeated sections and keys, and optionxform=str keeps the case of the
    // keys, which configparser would otherwise turn to lower case.
    reader.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import configparser,sys\n"
                                         "c=configparser.RawConfigParser(strict=False)\n"
                                         "c.optionxform=str\n"
                                         "c.read(sys.argv[1])\n"
                                         "print(c['Radiata Pine']['J2'], c['Radiata Pine']['PreCamber'],"
                                         " len(c['Radiata Pine Depth']), c.sections().count('Radiata Pine Depth'))"),
                          folder.file(QStringLiteral("TimbProp.dta"))});
    ASSERT_TRUE(reader.waitForFinished(30000));
    // In the order printed: J2, PreCamber, the number of keys in the depth section, and how often
    // that section is listed.
    EXPECT_EQ(reader.readAllStandardOutput().trimmed(), QByteArray("2.4 0 7 1"))
        << reader.readAllStandardError().toStdString();
}

TEST_F(TimberPropertiesRulesTest, ATypedSpeciesSavesTheShownOneAndShowsTheDefaults)
{
    TimberPropertiesEditor& e = open();
    show(QStringLiteral("Seasoned Hardwood"));
    // Setting the text alone does nothing. The search and the question come with the exit handler.
    e.SpeciesEdit.text = QStringLiteral("Spotted Gum");
    prompts.script(mrYes);
    e.SpeciesEditExit();
    EXPECT_EQ(prompts.texts(),
              QStringList{"Spotted Gum has not been found\nDo you wish to set up properties for this timber type"});
    EXPECT_EQ(e.CurrentSpecies(), QStringLiteral("Spotted Gum"));
    EXPECT_TRUE(e.SpeciesEdit.items.contains(QStringLiteral("Spotted Gum")));
    // what the database gives for a species it does not hold
    EXPECT_EQ(e.ApplyAs1720.checked, T::GetUseAS1720(Code, folder.path(), QStringLiteral("Spotted Gum")));
    EXPECT_EQ(e.ApplyIngrade.checked, T::GetUseInGrade(Code, folder.path(), QStringLiteral("Spotted Gum")));
    EXPECT_TRUE(e.DepthEdit.text.isEmpty());
    // not stored before its first save
    EXPECT_FALSE(T::GetTimberExists(Code, folder.path(), QStringLiteral("Spotted Gum")));
    // No keeps the shown species
    e.SpeciesEdit.text = QStringLiteral("Blackbutt");
    // The box is set back to Spotted Gum, which is found although it is not stored yet, because it
    // is the species on display.
    prompts.script(mrNo);
    e.SpeciesEditExit();
    EXPECT_EQ(e.SpeciesEdit.text, QStringLiteral("Spotted Gum"));
    // a refused save keeps the shown species on display
    e.DepthEdit.text = QStringLiteral("90 2.35 ");
    // The save that goes with the switch stops at 2.35, so LVL is never shown and the box returns
    // to the current species.
    e.SpeciesEditClick(QStringLiteral("LVL"));
    EXPECT_EQ(e.CurrentSpecies(), QStringLiteral("Spotted Gum"));
    EXPECT_EQ(e.SpeciesEdit.text, QStringLiteral("Spotted Gum"));
}

TEST_F(TimberPropertiesRulesTest, RemoveAsksAndDeletesTheSpeciesOfTheBox)
{
    TimberPropertiesEditor& e = open();
    // The box names LVL while Glulam is on display. Removal goes by the box, so Glulam stays the
    // current species.
    e.SpeciesEdit.text = QStringLiteral("LVL");
    prompts.script(mrYes);
    e.RemoveTimberBtnClick();
    EXPECT_EQ(prompts.texts(), QStringList{"Do you wish to remove LVL from the timber list?"});
    EXPECT_FALSE(e.SpeciesEdit.items.contains(QStringLiteral("LVL")));
    EXPECT_EQ(e.CurrentSpecies(), QStringLiteral("Glulam"));
}

// The import's back-up: Cancel puts the three files back exactly and
// removes one the import made; a stale copy in the shared temporary folder
// is never restored over the database.
TEST_F(TimberPropertiesRulesTest, CancelledImportRestoresTheFilesExactly)
{
    // The length is given outright: two control bytes, nine letters and \xff make 12. Bytes
    // outside plain text show that the back-up copies the file unchanged.
    folder.write(QStringLiteral("Timbprop.sys"), QByteArray("\x01\x02scrambled\xff", 12));
    const QByteArray prop = file();
    const QByteArray sys = folder.read(QStringLiteral("Timbprop.sys"));
    QFile stale(QDir::tempPath() + QStringLiteral("/TimbProp.dta"));
    // Created only if no such file is there, so a file that belongs to something else is neither
    // overwritten here nor removed below.
    const bool madeStale = !stale.exists() && stale.open(QIODevice::WriteOnly);
    if (madeStale) {
        stale.write("[Species List]\nStale=0\n");
        stale.close();
    }
    TimberPropertiesEditor& e = open();
    // Covers the three ways an import can touch the files: it changes the species file, deletes
    // one that existed and creates one that did not.
    dialogs.import = [&](const QString& Path) {
        T::StoreTimber(Code, Path, QStringLiteral("Imported"), true, false, false, false, false, false, false,
                       QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("0"), QStringLiteral("F8"), QStringLiteral("90"), QStringLiteral("45"), 0, 0,
                       0, 0, 0, 0);
        // The name is joined to Path without a separator, so the editor has to pass a path that
        // already ends in one.
        QFile::remove(Path + QStringLiteral("Timbprop.sys"));
        QFile made(Path + QStringLiteral("Timber.dta"));
        made.open(QIODevice::WriteOnly);
        made.write("made by the import");
        // The result of a cancelled dialog, which makes the editor undo all three changes.
        return false;
    };
    EXPECT_FALSE(e.btnImportMaterialClick());
    if (madeStale)
        QFile::remove(stale.fileName());
    EXPECT_EQ(file(), prop);
    EXPECT_EQ(folder.read(QStringLiteral("Timbprop.sys")), sys);
    EXPECT_FALSE(folder.exists(QStringLiteral("Timber.dta")));
    // The species file, the deflection profiles and Timbprop.sys. A back-up copy left in the
    // folder would make it four.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(prompts.texts().isEmpty());

    // OK keeps what was imported and reloads the lists
    dialogs.import = [&](const QString& Path) {
        // Stores the same species as the cancelled run, whose entry is gone since the file was
        // restored. It can appear in the list only through this second import.
        T::StoreTimber(Code, Path, QStringLiteral("Imported"), true, false, false, false, false, false, false,
                       QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("0"), QStringLiteral("F8"), QStringLiteral("90"), QStringLiteral("45"), 0, 0,
                       0, 0, 0, 0);
        return true;
    };
    EXPECT_TRUE(e.btnImportMaterialClick());
    EXPECT_TRUE(e.SpeciesEdit.items.contains(QStringLiteral("Imported")));
}

} // namespace
