/*
 * Works through the choice of a blocking or support material without a window. The rules object is
 * opened with the values a job holds, its controls are read and changed as a user would, and ok()
 * turns them into the values to keep. Solid timber shows a panel with grade, width and depth, an
 * I-beam one with a single code. Each test has its own copy of the reference tables, so what it
 * writes there leaves the source data alone.
 */
#include "dialogs/BlockingMaterialRules.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The shipped reference data as program and database folders, a client in VIC.
struct ShippedData {
    TestFolder folder;
    ScriptedPrompts prompts;
    TLumoraClientdata client;
    ShippedData()
    {
        // LUMORA_SOURCE_DIR has to be defined by the build as a string literal, since it is joined
        // to "/data" at compile time. The loop below takes the files of that folder but not its
        // subfolders.
        const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
        for (const QString& f : source.entryList(QDir::Files))
            QFile::copy(source.absoluteFilePath(f), folder.file(f));
        client.PutState(VIC);
    }
    QString path() const { return folder.path(); }
    // One folder plays all three folder roles. "Standard" is the same list name that the I-joist
    // test loads and extends, so its change reaches the rules built here.
    BlockingMaterialRules rules(bool blocking = true) const
    {
        return BlockingMaterialRules(path(), QStringLiteral("Standard"), path(), path(), client, blocking);
    }
};

} // namespace

TEST(BlockingMaterialRules, UnlistedMaterialOpensOnTheFirstTimberAndOkReturnsIt)
{
    ShippedData data;
    BlockingMaterialRules rules = data.rules();
    EXPECT_EQ(rules.caption(), QStringLiteral("Blocking Material"));
    EXPECT_EQ(data.rules(false).caption(), QStringLiteral("Parallel Support Material"));
    rules.open({QStringLiteral("No Such Timber"), QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("2"),
                false, 0});
    ASSERT_FALSE(rules.VanrSelectTimber.items.isEmpty());
    QStringList sorted = rules.VanrSelectTimber.items;
    // The sort ignores letter case, so a list in plain character order, with capitals ahead of
    // small letters, could fail here.
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(rules.VanrSelectTimber.items, sorted);
    const QString first = rules.VanrSelectTimber.items.first();
    EXPECT_EQ(rules.VanrSelectTimber.text, first);
    const BlockingMaterialValues out = rules.ok();
    EXPECT_EQ(out.material, first);
    // Which timber comes first depends on the shipped tables, so the size checks run only if it is
    // one with grade, width and depth.
    if (rules.VanrLVLPanel.visible) {
        EXPECT_FALSE(rules.VanrIBeamPanel.visible);
        // value(0) gives an empty string for an empty list, where first() must not be called.
        EXPECT_EQ(out.grade, rules.VanrGradeEdit.items.value(0)) << "an unlisted grade opens on the first";
        EXPECT_TRUE(rules.VanrDepthEdit.items.contains(out.depth));
        EXPECT_TRUE(rules.VanrWidthEdit.items.contains(out.width));
    }
    // The unknown material is replaced by the first one without a message to the user.
    EXPECT_TRUE(data.prompts.asked().isEmpty());
}

TEST(BlockingMaterialRules, SolidTimberKeepsItsListedSize)
{
    ShippedData data;
    BlockingMaterialRules rules = data.rules();
    // The values are given as material, grade, depth, width: 190 is the depth and 45 the width, as
    // the checks after ok() show. Swapping the two would still compile, because both are strings.
    rules.open({QStringLiteral("Radiata Pine"), QStringLiteral("MGP12"), QStringLiteral("190"), QStringLiteral("45"),
                true, 1});
    ASSERT_EQ(rules.VanrSelectTimber.text, QStringLiteral("Radiata Pine"));
    ASSERT_TRUE(rules.VanrLVLPanel.visible);
    EXPECT_FALSE(rules.VanrIBeamPanel.visible);
    const BlockingMaterialValues out = rules.ok();
    EXPECT_EQ(out.grade, QStringLiteral("MGP12"));
    EXPECT_EQ(out.width, QStringLiteral("45"));
    EXPECT_EQ(out.depth, QStringLiteral("190"));
    // a width click keeps the width shown and lists its depths
    rules.VanrWidthEdit.text = QStringLiteral("35");
    rules.widthClick();
    EXPECT_EQ(rules.VanrWidthEdit.text, QStringLiteral("35"));
    EXPECT_FALSE(rules.VanrDepthEdit.items.isEmpty());
}

TEST(BlockingMaterialRules, IBeamReturnsItsCodeAsGradeWithoutSizes)
{
    ShippedData data;
    // the job's list stocks the I-joist: its shipped sizes and two more sold in VIC
    const QString ibeam = QStringLiteral("I-Joist");
    ASSERT_TRUE(KelvraCompTimber::GetTimberManufactured(mct_Australia, data.path(), ibeam));
    {
        using namespace KelvraComp_LumoraTimberSize;
        TNewLumoraTimberSize sizes(mct_Australia, data.path());
        // The list is loaded, extended and saved back in that order, so the I-joist joins the
        // timbers already in it. All table changes come before the rules are built, so the rules
        // find the finished tables.
        sizes.LoadMark(mct_Australia, QStringLiteral("Standard"), data.path());
        sizes.AddTimber(ibeam);
        sizes.SaveMark(mct_Australia, data.path(), true);
        PutTimberAvaliable(mct_Australia, data.path(), ibeam, QString(), {true, true, true, true, true, true});
        PutSizeAvaliable(mct_Australia, data.path(), ibeam, "200x45", "200x45", false, 0,
                         {true, true, true, true, true, true});
        PutSizeAvaliable(mct_Australia, data.path(), ibeam, "240x45", "240x45", false, 0,
                         {true, true, true, true, true, true});
    }

    BlockingMaterialRules rules = data.rules();
    // The depth 240 and width 45 do not select "240x45": the code is read from the grade, which is
    // empty here, so the first code is shown. ok() hands the code back the same way, as the grade,
    // and leaves both sizes empty.
    rules.open({ibeam, QString(), QStringLiteral("240"), QStringLiteral("45"), false, 0});
    ASSERT_EQ(rules.VanrSelectTimber.text, ibeam);
    ASSERT_TRUE(rules.VanrIBeamPanel.visible);
    EXPECT_FALSE(rules.VanrLVLPanel.visible);
    // The two sizes added above stand ahead of the shipped 300x63 and 360x63, in rising order.
    EXPECT_EQ(rules.VanrIBeamCodeEdit.items, (QStringList{"200x45", "240x45", "300x63", "360x63"}));
    EXPECT_EQ(rules.VanrIBeamCodeEdit.text, QStringLiteral("200x45")) << "no code given: the first";
    const QString code = QStringLiteral("240x45");
    rules.VanrIBeamCodeEdit.text = code;
    const BlockingMaterialValues out = rules.ok();
    EXPECT_EQ(out.material, ibeam);
    EXPECT_EQ(out.grade, code);
    EXPECT_TRUE(out.depth.isEmpty());
    EXPECT_TRUE(out.width.isEmpty());
}
