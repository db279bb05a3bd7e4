/*
 * Checks the rules behind the timber grade values editor against a copy of the shipped species
 * file. The fixture, which gtest builds anew for each test, puts that copy in a test folder, so
 * each test starts from the shipped contents. Most tests load a grade into a GradeValues, alter it
 * and pass it on to Modify, then compare the result with the texts read straight from the file.
 * Where a call asks a question, the answer has to be scripted before it.
 */
#include "legacy/KelvracompInputDialogs/TimberGradeValuesRules.h"

#include "model/materials/KelvraCompTimber.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs::TimberGradeValuesRules;
namespace T = KelvraCompTimber;

namespace {

constexpr MaterialCodeTypeSet Code = mct_Australia;

class TimberGradeValuesRulesTest : public ::testing::Test {
protected:
    TimberGradeValuesRulesTest()
    {
        // The macro is a string literal joined to the path at compile time. Opened without the
        // Text flag, so line endings reach the copy unchanged.
        QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/data/TimbProp.dta"));
        f.open(QIODevice::ReadOnly);
        folder.write(QStringLiteral("TimbProp.dta"), f.readAll());
    }
    // Gives the contents at the moment of the call, so results taken before and after a step show
    // whether it wrote.
    QByteArray file() const { return folder.read(QStringLiteral("TimbProp.dta")); }
    QString path() const { return folder.path(); }

    TestFolder folder;
    ScriptedPrompts prompts;
};

TEST_F(TimberGradeValuesRulesTest, LoadsTheWordsOfTheStoredTexts)
{
    const GradeValues f = Load(path(), QStringLiteral("Radiata Pine"), QStringLiteral("F8"));
    EXPECT_TRUE(f.AS1720);
    EXPECT_EQ(f.WorkingStress.FB, QStringLiteral("8.6"));
    EXPECT_EQ(f.WorkingStress.FP, QStringLiteral("3.2"));
    EXPECT_EQ(f.WorkingStress.SG, QStringLiteral("SD5"));
    EXPECT_EQ(f.E, QStringLiteral("9100"));
    EXPECT_EQ(f.G, QStringLiteral("610"));
    // softwood limit-state column, and the hardwood column of the plain table
    EXPECT_EQ(f.LimitStateSoftWood.FT, QStringLiteral("12"));
    EXPECT_EQ(f.LimitStateSoftWood.FP, QStringLiteral("7.0"));
    EXPECT_EQ(f.FTHW, QStringLiteral("13"));
    EXPECT_EQ(f.Chi[1][0], QStringLiteral("0.70"));
    EXPECT_EQ(f.Density, 550);
    EXPECT_EQ(f.Moisture, 12);

    // An ingrade grade has no hardwood column, so FBHW stays empty where F8 above filled FTHW with
    // 13.
    const GradeValues ig = Load(path(), QStringLiteral("Radiata Pine"), QStringLiteral("MGP12"));
    EXPECT_FALSE(ig.AS1720);
    EXPECT_EQ(ig.LimitStateSoftWood.FB, QStringLiteral("28"));
    EXPECT_TRUE(ig.FBHW.isEmpty());
    // The grade is passed in lower case: the test for an F grade does not depend on the capital.
    EXPECT_TRUE(IsAS1720Grade(QStringLiteral("f17")));
}

// After one save the stored texts are the editor's own: an unchanged
// "Modify" then asks nothing and leaves the file byte-identical.
TEST_F(TimberGradeValuesRulesTest, AnUnchangedModifyWritesNothing)
{
    // One AS1720 grade and one ingrade grade, because their properties are stored in different
    // texts.
    for (const char* grade : {"F8", "MGP10"}) {
        SCOPED_TRACE(grade);
        const QString g = QString::fromLatin1(grade);
        const QString pine = QStringLiteral("Radiata Pine");
        GradeValues v = Load(path(), pine, g);
        // the shipped factors carry 0.90 where the editor writes 0.8
        EXPECT_TRUE(Changed(path(), pine, g, v));
        // Answers the one question of the first Modify. Nothing is scripted for the second, which
        // must not ask.
        prompts.script(mrYes);
        ASSERT_TRUE(Modify(path(), pine, g, v));
        const QByteArray saved = file();
        // Loaded again so that the second Modify compares the file with its own saved words, not
        // with the shipped ones loaded earlier.
        v = Load(path(), pine, g);
        // The prompts add up over the whole test, so the count is compared with this one and not
        // with zero.
        const int asked = prompts.asked().size();
        EXPECT_FALSE(Modify(path(), pine, g, v));
        EXPECT_EQ(prompts.asked().size(), asked);
        EXPECT_EQ(file(), saved);
    }
    // Fifth, sixth and eighth of the nine words become 0.8, the others stay 0.70.
    EXPECT_EQ(T::ReadInGradeCapacityFactors(Code, path(), QStringLiteral("Radiata Pine"), 2),
              QStringLiteral("0.70 0.70 0.70 0.70 0.8 0.8 0.70 0.8 0.70"));
    EXPECT_EQ(T::ReadInGradeGradeProperties(Code, path(), QStringLiteral("Radiata Pine"), QStringLiteral("MGP10"),
                                            false),
              QStringLiteral("5.5 3 0.8 8 10000 670 4.1 1.7 SD6"));   // nine words written
}

TEST_F(TimberGradeValuesRulesTest, ADensityChangeAsksAndRewritesEveryText)
{
    const QString hw = QStringLiteral("Seasoned Hardwood");
    const QString g = QStringLiteral("F17");
    GradeValues v = Load(path(), hw, g);
    // Density is read back by species alone, without a grade, yet changing it is enough to make
    // Modify ask about F17.
    v.Density = 990;
    prompts.script(mrNo);
    EXPECT_FALSE(Modify(path(), hw, g, v));
    EXPECT_EQ(prompts.texts(),
              QStringList{"You have changed the properties for F17. Do you wish to save these changes?"});
    EXPECT_EQ(prompts.asked()[0].type, mtWarning);
    EXPECT_NE(T::GetTimberDensity(Code, path(), hw), 990);
    // v still holds the refused density of 990, so this save carries both changes.
    v.FBHW = QStringLiteral("43");
    prompts.script(mrYes);
    ASSERT_TRUE(Modify(path(), hw, g, v));
    EXPECT_EQ(T::GetTimberDensity(Code, path(), hw), 990);
    // nine words written; the read pads to eleven
    EXPECT_EQ(T::ReadFGradeProperties(Code, path(), g, false, false),
              QStringLiteral("17 10.2 1.45 13 14000 930 5.6 1.45 SD3 0 0"));
    // the hardwood text takes its F'b..F'c from the hardwood column and the
    // rest from the softwood column's group values
    EXPECT_EQ(T::ReadFGradeProperties(Code, path(), g, true, false),
              QStringLiteral("43 25 3.6 34 14000 930 14 3.6 SD3 0 0"));
    EXPECT_EQ(T::ReadFGradeCapacityFactors(Code, path(), hw, 1).count(QStringLiteral("0.8")), 3);
}

TEST_F(TimberGradeValuesRulesTest, StrengthGroupTable)
{
    GradeValues v = Load(path(), QStringLiteral("Radiata Pine"), QStringLiteral("MGP10"));
    // Works on v alone and writes nothing to the file. It sets the FP and FSJ values and the group
    // name in both the working stress and the limit state column.
    ApplyStrengthGroup(v, QStringLiteral("S3"));
    EXPECT_EQ(v.LimitStateSoftWood.FP, QStringLiteral("12"));
    EXPECT_EQ(v.LimitStateSoftWood.FSJ, QStringLiteral("5.0"));
    EXPECT_EQ(v.WorkingStress.FP, QStringLiteral("4.1"));
    EXPECT_EQ(v.WorkingStress.FSJ, QStringLiteral("1.7"));
    EXPECT_EQ(v.WorkingStress.SG, QStringLiteral("S3"));
    EXPECT_EQ(v.LimitStateSoftWood.SG, QStringLiteral("S3"));
    // "SD" is looked for before "S"
    ApplyStrengthGroup(v, QStringLiteral("SD3"));
    EXPECT_EQ(v.LimitStateSoftWood.FP, QStringLiteral("23"));
    EXPECT_EQ(v.WorkingStress.FSJ, QStringLiteral("2.95"));
    // beyond the table: nothing changes but the boxes' text
    for (const char* g : {"SD9", "S8", "X1"}) {
        // SD9 and S8 lie past the end of their rows and X1 has neither prefix, so the SD3 values
        // (23 and 2.95) survive all three rounds.
        const GradeValues before = v;
        ApplyStrengthGroup(v, QString::fromLatin1(g));
        EXPECT_EQ(v.WorkingStress.FP, before.WorkingStress.FP) << g;
        EXPECT_EQ(v.LimitStateSoftWood.FSJ, before.LimitStateSoftWood.FSJ) << g;
        EXPECT_EQ(v.WorkingStress.SG, QString::fromLatin1(g));
    }
    StrengthGroupValues s7;
    // S7 is found while S8 above is not. The return value tells whether the group exists, so the
    // values are used only after it is checked.
    ASSERT_TRUE(StrengthGroup(QStringLiteral("S7"), s7));
    EXPECT_EQ(s7.FSJWorkingStress, QStringLiteral("0.85"));
}

TEST_F(TimberGradeValuesRulesTest, NormalisationRowsAndAnEmptyCell)
{
    const QString pine = QStringLiteral("Radiata Pine");
    const QString g = QStringLiteral("MGP10");
    EXPECT_EQ(NormalisationCaption(pine, g, true), QStringLiteral("Depth Normalisation factors for MGP10 Radiata Pine"));
    EXPECT_EQ(NormalisationCaption(pine, g, false), QStringLiteral("Width Normalisation factors for MGP10 Radiata Pine"));
    // The blank after the last size makes no third row.
    QList<QStringList> rows = NormalisationRows(path(), pine, g, QStringLiteral("90 240 "), true);
    ASSERT_EQ(rows.size(), 2);
    // A row is the size followed by eight factors, hence nine cells.
    EXPECT_EQ(rows[1], (QStringList{"240", "0.86", "0.86", "1", "1", "1", "1", "1", "1"}));
    rows[1][2].clear();
    // An emptied cell counts as 1: 0.86, the empty cell and six 1s come out as 0.86 and seven 1s.
    // The size is left out, and a blank follows each word.
    EXPECT_EQ(FactorText(rows[1]), QStringLiteral("0.86 1 1 1 1 1 1 1 "));
    SaveNormalisationRows(path(), pine, g, rows, true);
    // The read gives the text back without the trailing blank of FactorText.
    EXPECT_EQ(T::GetDepthNormalisation(Code, path(), pine, g, QStringLiteral("240")),
              QStringLiteral("0.86 1 1 1 1 1 1 1"));
    // a width without factors reads as eight 1s
    EXPECT_EQ(NormalisationRows(path(), pine, g, QStringLiteral("45"), false)[0],
              (QStringList{"45", "1", "1", "1", "1", "1", "1", "1", "1"}));
    // no sizes: no rows, nothing written
    const QByteArray before = file();
    EXPECT_TRUE(NormalisationRows(path(), pine, g, QString(), true).isEmpty());
    SaveNormalisationRows(path(), pine, g, {}, true);
    EXPECT_EQ(file(), before);
}

} // namespace
