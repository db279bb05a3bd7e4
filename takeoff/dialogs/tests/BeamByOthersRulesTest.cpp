/*
 * Checks how choosing a timber narrows the grade, width, depth and treatment lists that are
 * offered for a beam by others. The choices depend on one another from timber to grade to width to
 * depth: a test sets the text of a box and then calls the matching change method, which rebuilds
 * the lists below it. What is offered depends on the state, the date and the sizes marked as
 * available in the data files. Each test works on its own copy of the reference data, so it can
 * change availability there.
 */
#include "takeoff/dialogs/BeamByOthersRules.h"

#include "core/text/TDateTime.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using BeamByOthersRules::TimberChain;
namespace TS = KelvraComp_LumoraTimberSize;

namespace {

// The shipped reference data as the program folder.
struct ShippedChain {
    // Declared first, so the folder exists before the chain that reads from it and is destroyed
    // after it.
    TestFolder folder;
    ScriptedPrompts prompts;
    TimberChain chain;
    ShippedChain()
    {
        const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
        // The files are copied because the tests below write availability into them; the data in
        // the source tree stays as it is.
        for (const QString& f : source.entryList(QDir::Files))
            QFile::copy(source.absoluteFilePath(f), folder.file(f));
        chain.SystemPath = folder.path();
        chain.State = VIC;
    }
    QString path() const { return folder.path(); }
    // Chooses the timber as the dialog would: the text first, then the change that refills the
    // lists.
    void open(const QString& Timber)
    {
        chain.VanrSelectTimber.text = Timber;
        chain.TimberChange();
    }
};

} // namespace

TEST(BeamByOthersTimberChain, GradesAreThoseOfTheStateOnSaleToday)
{
    ShippedChain d;
    d.open("Radiata Pine");
    const TimberChain& c = d.chain;
    EXPECT_TRUE(c.VanrLVLPanel.visible);
    EXPECT_FALSE(c.VanrIBeamPanel.visible);
    EXPECT_FALSE(c.FinishGradePanel.visible);
    // the shipped F grades other than F7 are not sold in VIC
    QStringList all;
    // This list ignores the state. It contains F5 and F17, which proves that the shorter list
    // offered comes from the filter and not from the data.
    KelvraCompTimber::GetTimberGradeList(mct_Australia, d.path(), "Radiata Pine", all);
    ASSERT_TRUE(all.contains("F5") && all.contains("F17"));
    EXPECT_EQ(c.VanrGradeEdit.items, (QStringList{"F7", "MGP10", "MGP12", "MGP15"}));
    EXPECT_EQ(c.VanrGradeEdit.text, KelvraCompTimber::GetDefaultTimberGrade(mct_Australia, d.path(), "Radiata Pine"));
    EXPECT_FALSE(c.VanrWidthEdit.items.isEmpty());
    EXPECT_EQ(c.VanrWidthEdit.text, c.VanrWidthEdit.items.value(0));

    // sold from next year, or only in NSW: not offered in VIC; a state
    // outside the six is offered nothing
    TS::PutTimberAvaliableFrom(mct_Australia, d.path(), "Radiata Pine", "MGP12",
                               DateTimeValue::fromDate(QDate::currentDate().addYears(1)));
    // One flag per state. The second is the one for NSW, as the lists below show: MGP15 goes from
    // VIC and comes back under NSW.
    TS::PutTimberAvaliable(mct_Australia, d.path(), "Radiata Pine", "MGP15", {false, true, false, false, false, false});
    // Availability is read while the lists are built, so the timber has to be chosen again before
    // the change shows.
    d.open("Radiata Pine");
    EXPECT_EQ(d.chain.VanrGradeEdit.items, (QStringList{"F7", "MGP10"}));
    d.chain.State = NSW;
    d.open("Radiata Pine");
    // MGP12 stays out here as well, because its date of next year has not been reached.
    EXPECT_EQ(d.chain.VanrGradeEdit.items, (QStringList{"F7", "MGP10", "MGP15"}));
    d.chain.State = 9;
    d.open("Radiata Pine");
    EXPECT_TRUE(d.chain.VanrGradeEdit.items.isEmpty());
    EXPECT_TRUE(d.chain.VanrGradeEdit.text.isEmpty());
    EXPECT_TRUE(d.prompts.asked().isEmpty());
}

TEST(BeamByOthersTimberChain, WidthsAndDepthsAreTheAvailableSizesAndKeepTheShownOne)
{
    ShippedChain d;
    d.open("Radiata Pine");
    TimberChain& c = d.chain;
    c.VanrGradeEdit.text = "MGP12";
    // Setting the text alone changes nothing; this call rebuilds the widths and depths for the
    // grade.
    c.GradeChange();
    ASSERT_TRUE(c.VanrWidthEdit.items.contains("45"));
    ASSERT_TRUE(c.VanrWidthEdit.items.contains("35"));
    c.VanrWidthEdit.text = "45";
    c.WidthChange();
    ASSERT_TRUE(c.VanrDepthEdit.items.contains("190"));
    ASSERT_TRUE(c.VanrDepthEdit.items.contains("90"));
    c.VanrDepthEdit.text = "90";

    // 190 x 45 no longer stocked: gone from the depths, the shown 90 stays
    TS::PutSizeAvaliable(mct_Australia, d.path(), "Radiata Pine", "MGP12", "190x45", false, 0, {});
    // Sizes are named depth first, so 190x45 is a depth of 190 in width 45. The rebuild keeps a
    // shown value that is still in its list.
    c.GradeChange();
    EXPECT_EQ(c.VanrWidthEdit.text, "45");
    EXPECT_FALSE(c.VanrDepthEdit.items.contains("190"));
    EXPECT_EQ(c.VanrDepthEdit.text, "90");

    // no depth of width 35 left: the width goes; the shown width 35 falls
    // back to the first
    QStringList depths;
    KelvraCompTimber::GetTimberDepthList(mct_Australia, d.path(), "Radiata Pine", depths);
    // A width is offered as long as one depth remains for it, so all its depths have to be
    // withdrawn before 35 disappears.
    for (const QString& depth : depths)
        TS::PutSizeAvaliable(mct_Australia, d.path(), "Radiata Pine", "MGP12", depth + "x35", false, 0, {});
    c.VanrWidthEdit.text = "35";
    c.GradeChange();
    EXPECT_FALSE(c.VanrWidthEdit.items.contains("35"));
    EXPECT_EQ(c.VanrWidthEdit.text, c.VanrWidthEdit.items.value(0));
    // still offered under another grade
    c.VanrGradeEdit.text = "MGP10";
    // Availability is stored per grade: the sizes withdrawn from MGP12 are still there for MGP10.
    c.GradeChange();
    EXPECT_TRUE(c.VanrWidthEdit.items.contains("35"));
}

TEST(BeamByOthersTimberChain, TreatmentAndManufacturedTimber)
{
    ShippedChain d;
    d.open("Radiata Pine");
    TimberChain& c = d.chain;
    ASSERT_FALSE(c.TreatmentclassSelect.items.isEmpty());
    c.LOSPTreatedEdit.checked = true;
    // With the text cleared, ticking the box has to pick a class itself, and it takes the first of
    // the list. Unticking empties the text again.
    c.TreatmentclassSelect.text.clear();
    c.TreatmentClick();
    EXPECT_TRUE(c.TreatmentclassSelect.enabled);
    EXPECT_EQ(c.TreatmentclassSelect.text, c.TreatmentclassSelect.items.value(0));
    c.LOSPTreatedEdit.checked = false;
    c.TreatmentClick();
    EXPECT_FALSE(c.TreatmentclassSelect.enabled);
    EXPECT_TRUE(c.TreatmentclassSelect.text.isEmpty());

    // a manufactured I-beam shows its codes only
    TS::PutSizeAvaliable(mct_Australia, d.path(), "I-Joist", "200x45", "200x45", false, 0,
                         {true, true, true, true, true, true});
    // The chain is the same object as before, so the panel shown for pine has to be hidden again
    // for the I-beam.
    d.open("I-Joist");
    EXPECT_TRUE(c.VanrIBeamPanel.visible);
    EXPECT_FALSE(c.VanrLVLPanel.visible);
    EXPECT_TRUE(c.VanrIBeamCodeEdit.items.contains("200x45"));
    EXPECT_EQ(c.VanrIBeamCodeEdit.text, c.VanrIBeamCodeEdit.items.value(0));
    // no timber: neither panel
    d.open(QString());
    EXPECT_FALSE(c.VanrIBeamPanel.visible || c.VanrLVLPanel.visible);
}

TEST(BeamByOthersTimberChain, TheClientsShorterStockLengthMakesABeamTooLong)
{
    ShippedChain d;
    d.open("Radiata Pine");
    TimberChain& c = d.chain;
    c.VanrGradeEdit.text = "MGP12";
    c.VanrWidthEdit.text = "45";
    c.VanrDepthEdit.text = "190";
    // 5000 is within the 6000 override and passes silently; 7000 exceeds it and raises a prompt.
    EXPECT_FALSE(c.TooLongForStock(5000, false, 6000));
    EXPECT_TRUE(d.prompts.asked().isEmpty());
    EXPECT_TRUE(c.TooLongForStock(7000, false, 6000));
    EXPECT_FALSE(d.prompts.asked().isEmpty()); // the lookup's own warning
    // using the stock lengths ignores the override
    EXPECT_FALSE(c.TooLongForStock(5000, true, 1000));
    // no timber chosen: nothing to check
    c.VanrSelectTimber.text.clear();
    // Even 100000 passes, since without a timber there is no stock length to compare with.
    EXPECT_FALSE(c.TooLongForStock(100000, false, 6000));
}
