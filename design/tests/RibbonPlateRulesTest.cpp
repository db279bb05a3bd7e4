/*
 * Checks the choice of a ribbon plate timber against the shipped timber data. A mark with a timber
 * and a width goes into RibbonPlateRules, FormShow fills the lists, the test picks a grade as a
 * user would, and OkBtnClick writes the choice into the mark. The plate must be as wide as the
 * mark's own timber, so the tests take one width that is stocked and one that is not.
 */
#include "design/dialogs/RibbonPlateRules.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

struct Shipped {
    TestFolder folder;
    TLumoraClientdata client;
    Shipped()
    {
        const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
        // QDir::Files leaves out subfolders, so just the files directly in the data folder are
        // copied. Each test gets its own copy.
        for (const QString& f : source.entryList(QDir::Files))
            QFile::copy(source.absoluteFilePath(f), folder.file(f));
        client.PutState(VIC);
    }
};

TDesignData markOf(const QString& timber, int width, const QString& ribbonTimber = {})
{
    TDesignData mark;
    // The record is taken from the mark and put back, so the fields not set here keep their
    // starting values.
    TDesignRecord r = mark.GetDesignDataRecord();
    r.Timber = timber;
    r.Width = width;
    r.RibbonPlateTimber = ribbonTimber;
    // Differs from the widths 45 and 47 used by the tests, so a 45 or a 0 found later shows that
    // OkBtnClick wrote the field.
    r.RibbonPlateWidth = 35;
    mark.PutDesignDataRecord(r);
    return mark;
}

} // namespace

TEST(RibbonPlateRules, OnlyTheMarksWidthIsOfferedAndStored)
{
    Shipped data;
    ScriptedPrompts prompts;
    const QString p = data.folder.path();
    TNewLumoraTimberSize sizes(mct_Australia, p);
    sizes.LoadMark(mct_Australia, QStringLiteral("Standard"), p);
    TDesignData mark = markOf(QStringLiteral("Radiata Pine"), 45);
    RibbonPlateRules rules(mark, data.client, p, p, p, sizes);
    rules.FormShow();
    EXPECT_EQ(rules.VanrSelectTimber.text, QStringLiteral("Radiata Pine")) << "no ribbon timber yet: the mark's";
    EXPECT_TRUE(rules.VanrSolidPanel.visible);
    EXPECT_FALSE(rules.VanrIBeamPanel.visible);
    EXPECT_EQ(rules.VanrWidthEdit.items, QStringList{QStringLiteral("45")});
    EXPECT_EQ(rules.VanrWidthEdit.text, QStringLiteral("45"));
    ASSERT_FALSE(rules.VanrDepthEdit.items.isEmpty());
    // another grade keeps the one width
    ASSERT_GE(rules.VanrGradeEdit.items.size(), 1);
    // Setting the text stands for the user's choice; the click has to be called after it for the
    // rules to act on the new grade.
    rules.VanrGradeEdit.text = rules.VanrGradeEdit.items.last();
    rules.VanrGradeEditClick();
    EXPECT_EQ(rules.VanrWidthEdit.items, QStringList{QStringLiteral("45")});
    rules.OkBtnClick(mark);
    const TDesignRecord r = mark.GetDesignDataRecord();
    EXPECT_EQ(r.RibbonPlateTimber, QStringLiteral("Radiata Pine"));
    EXPECT_EQ(r.RibbonPlateWidth, 45);
    EXPECT_EQ(r.RibbonPlateGrade, rules.VanrGradeEdit.text);
    EXPECT_EQ(r.RibbonPlateDepth, rules.VanrDepthEdit.text.toInt());
    // toInt() gives 0 for a text that is no number, so without this check an empty depth would
    // pass the comparison above as 0 against 0.
    EXPECT_GT(r.RibbonPlateDepth, 0);
    EXPECT_TRUE(mark.GetDataChanged());
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(RibbonPlateRules, ATimberWithoutTheTopPlateWidthIsRefused)
{
    Shipped data;
    ScriptedPrompts prompts;
    const QString p = data.folder.path();
    TNewLumoraTimberSize sizes(mct_Australia, p);
    sizes.LoadMark(mct_Australia, QStringLiteral("Standard"), p);
    TDesignData mark = markOf(QStringLiteral("Radiata Pine"), 47);
    RibbonPlateRules rules(mark, data.client, p, p, p, sizes);
    rules.FormShow();
    // Ends the test here if there was no message, as first() must not be called on an empty list.
    ASSERT_FALSE(prompts.texts().isEmpty());
    EXPECT_EQ(prompts.texts().first(),
              QStringLiteral("There are no widths for Radiata Pine that math the top plate width of 47mm. Please "
                             "select another timber."));
    EXPECT_TRUE(rules.VanrWidthEdit.items.isEmpty());
    rules.OkBtnClick(mark);
    // The 35 that the mark came with is replaced, so no old width stays behind for a timber that
    // has none to offer.
    EXPECT_EQ(mark.GetDesignDataRecord().RibbonPlateWidth, 0) << "the design then refuses the plate";
}
