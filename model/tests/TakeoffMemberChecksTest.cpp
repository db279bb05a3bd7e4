/*
 * Runs the takeoff checks for rafter cuts, brackets and timber against small data files in a
 * temporary folder. A check answers with a bool, hands further results back through its reference
 * arguments and tells the user of a failure through a prompt, which ScriptedPrompts catches so
 * that its text can be compared. For the rafter cut and bracket checks true means that the member
 * passes; for CheckForUpdateTimber it means that a replacement was found and appended to the
 * records. Reactions are either passed in directly or taken from a TDesignData.
 */
#include "model/takeoff/TakeoffMemberChecks.h"

#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/materials/TakeOffUpdatedTimberClass.h"
#include "model/member/TDesignData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace TakeoffUtilities;

namespace {

// Reads a data file from the source tree. One that cannot be opened gives an empty array and no
// failure here, so a missing fixture shows up as failed expectations in the test that uses it.
QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A design has to be saved and looked up under the same job name, so the tests share this one.
const QString Job = QStringLiteral("JOB");

} // namespace

// The capacity is per piece and the limits are inclusive. With two pieces a plain cut carries 13
// and a reinforced one 25.4, so 14 passes only as reinforced and 26 fails either way.
TEST(TakeoffMemberChecks, RafterCutCarriesSixAndAHalfOrTwelvePointSevenKilonewtonsAPiece)
{
    TestFolder folder;
    struct Case { double reaction; bool reinforcedIn; bool passes; bool reinforcedOut; };
    // The reinforced flag goes in and comes out. It is raised when the reinforcement is what makes
    // the cut pass; a failing check leaves it as it was, false or true.
    const Case cases[] = {
        {13, false, true, false},    // 13 <= 2 x 6.5
        {-13, false, true, false},   // the magnitude counts
        {14, false, true, true},     // 14 <= 2 x 12.7 with a reinforced cut
        {25.4, false, true, true},
        {26, false, false, false},
        {14, true, true, true},
        {26, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reaction << (c.reinforcedIn ? " reinforced" : ""));
        ScriptedPrompts prompts;
        // The check writes to its flag, so it gets a copy and the case keeps its input.
        bool reinforced = c.reinforcedIn;
        EXPECT_EQ(CheckRafterCutBearingCapacity(mct_Australia, folder.path(), Job, folder.path(), "J1", false, 2,
                                                reinforced, c.reaction),
                  c.passes);
        EXPECT_EQ(reinforced, c.reinforcedOut);
        EXPECT_EQ(prompts.texts(), c.passes ? QStringList() : QStringList{RafterCutMessage});
    }
}

// A reaction of 0.0 makes the check take the figure from the design saved under the mark, unlike
// the test above, which passes its own. The bool after the mark chooses the support.
TEST(TakeoffMemberChecks, RafterCutTakesTheLargestDownwardReactionOfTheDesignMark)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    TDesignData d;
    d.PutMark("J1");
    d.PutReaction(2, 3, 9.0);    // right support
    d.PutReaction(2, 15, 14.0);
    d.PutReaction(1, 1, 30.0);   // left support
    ASSERT_TRUE(d.SaveMark(folder.path(), Job, folder.path()));
    bool reinforced = false;
    // At the right support the larger of 9 and 14 counts: 14 is above 2 x 6.5 but within 2 x 12.7,
    // so the cut passes as reinforced.
    EXPECT_TRUE(CheckRafterCutBearingCapacity(mct_Australia, folder.path(), Job, folder.path(), "J1", true, 2,
                                              reinforced, 0.0));
    EXPECT_TRUE(reinforced);
    // The flag is still true from the first call and would be taken as input by the second. At the
    // left support 30 is above 25.4, so no cut is enough.
    reinforced = false;
    EXPECT_FALSE(CheckRafterCutBearingCapacity(mct_Australia, folder.path(), Job, folder.path(), "J1", false, 2,
                                               reinforced, 0.0));
}

// The fit of the timber is tested as well as the capacity. The option number tells the outcomes
// apart: a bracket that does not fit leaves it at its old value, one that is too weak sets it to
// -1, and otherwise it is the option that carries the load.
TEST(TakeoffMemberChecks, BracketsFitTheTimberAndCarryTheReactions)
{
    TestFolder folder;
    folder.write("CONNECT DATA.SYS", fixture("connect_checks.sys"));
    const TDesignData none;
    const QString select = QStringLiteral("\nPlease select another bracket.");
    struct Case { const char* name; int depth, width; double down, up; bool passes; int option; QString message; };
    // Depths from 235 to 305 pass and one more or less either way does not. A size of 0 x 0 skips
    // the fit but not the capacity. A downward 10 with an uplift of -4 needs option 3, and a
    // downward 21 is more than the bracket offers.
    const Case cases[] = {
        {"235 deep is within the allowance", 235, 45, 1, 1, true, 1, {}},
        {"234 deep", 234, 45, 1, 1, false, 0, "The selected bracket HD 240 is deeper than the selected timber." + select},
        {"305 deep is within the allowance", 305, 45, 1, 1, true, 1, {}},
        {"306 deep", 306, 45, 1, 1, false, 0,
         "The timber is deeper than the allowable depth for the selected bracket HD 240." + select},
        {"wider than the widest fit", 240, 46, 1, 1, false, 0,
         "The selected bracket HD 240 is not wide enough for the selected timber." + select},
        {"narrower than the narrowest fit", 240, 34, 1, 1, false, 0,
         "The selected bracket HD 240 is too wide for the selected timber." + select},
        {"no size given", 0, 0, 1, 1, true, 1, {}},
        {"within option 3 but above option 2", 240, 45, 10, -4, true, 3, {}},
        {"above every option", 240, 45, 21, 0, false, -1,
         "The selected bracket HD 240 does not have enough capacity to support the member.\nPlease select another "
         "bracket with a greater capacity."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        int first = 0, second = 7;
        // Mind the order of the arguments: the result and the bracket name of the second end come
        // before those of the first, and width comes before depth. Here the second end has the
        // empty name.
        EXPECT_EQ(CheckBracketCapacity(true, true, none, c.down, c.up, second, first, 1, c.width, c.depth, "B1", "",
                                       "HD 240", folder.path(), folder.path()),
                  c.passes);
        EXPECT_EQ(first, c.option);
        EXPECT_EQ(second, 7);   // no bracket at that end: not checked
        EXPECT_EQ(prompts.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

// With both reactions passed as 0 the figures come from the design, where the first index is the
// end. The two ends share a bracket but are rated apart, 7 giving option 2 and 14 with an uplift
// of -5 giving option 3.
TEST(TakeoffMemberChecks, BracketReactionsComeFromEachEndOfTheDesign)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    folder.write("CONNECT DATA.SYS", fixture("connect_checks.sys"));
    TDesignData d;
    d.PutReaction(1, 2, 7.0);     // first end: option 2
    d.PutReaction(2, 4, 14.0);    // second end: option 3
    d.PutReaction(2, 5, -5.0);
    int first = 0, second = 0;
    EXPECT_TRUE(CheckBracketCapacity(true, true, d, 0, 0, second, first, 1, 45, 240, "B1", "HD 240", "HD 240",
                                     folder.path(), folder.path()));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 3);
    // a bracket without limits takes any timber; one not in the catalogue
    // has no limits and no capacity
    EXPECT_TRUE(CheckBracketCapacity(true, false, d, 1, 1, second, first, 1, 500, 900, "B1", "", "OPEN",
                                     folder.path(), folder.path()));
    EXPECT_FALSE(CheckBracketCapacity(false, true, d, 1, 1, second, first, 1, 45, 240, "B1", "MISSING", "HD 240",
                                      folder.path(), folder.path()));
    // The missing bracket stands at the second end, so that end gets the -1 of a bracket without
    // enough capacity.
    EXPECT_EQ(second, -1);
}

namespace {

// A copy of the shipped timber data with chosen sizes of MGP10 pine
// stocked in every state.
struct TimberData {
    TestFolder folder;
    TimberData()
    {
        // The tests write stock and treatments into the data, so they work on copies and the
        // shipped files stay as they are. Files directly in the folder are copied, subfolders are
        // not.
        const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data/"));
        for (const QString& f : source.entryList(QDir::Files))
            QFile::copy(source.absoluteFilePath(f), folder.file(f));
    }
    QString path() const { return folder.path(); }
    // Sizes are written depth first, as in "90x45". The six flags stand for the states, all true
    // here, so the state passed to a check does not matter for these sizes.
    void stock(const char* grade, std::initializer_list<const char*> sizes) const
    {
        for (const char* s : sizes)
            KelvraComp_LumoraTimberSize::PutSizeAvaliable(mct_Australia, path(), "Radiata Pine", grade, s, false, 0,
                                                          {true, true, true, true, true, true});
    }
};

// Shortens the call for Radiata Pine. It takes depth before width, as the sizes are written, while
// CheckForUpdateTimber wants width, depth, grade and then timber, so the arguments are turned
// round here.
bool check(const TimberData& data, TUpdatedTimberDataClass& lists, TUpDatedTimberRecordArray& records, int state,
           const char* grade, const char* depth, const char* width, bool losp = false, int cls = 0)
{
    return CheckForUpdateTimber(mct_Australia, lists, data.path(), records, state, cls, losp, width, depth, grade,
                                "Radiata Pine", data.path(), data.path());
}

} // namespace

// False means that the timber can stay. The records already hold an entry, which shows that the
// check neither adds to them nor touches what is there.
TEST(TakeoffMemberChecks, TimberAvailableAsItIsGivesNoRecord)
{
    TimberData data;
    data.stock("MGP10", {"90x45"});
    TUpdatedTimberDataClass lists(QString(), mct_Australia);
    TUpDatedTimberRecordArray records(1);
    records[0].MarkStr = "earlier";
    EXPECT_FALSE(check(data, lists, records, 1, "MGP10", "90", "45"));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.at(0).MarkStr, "earlier");
}

// A member counts as chosen only with a timber name and both dimensions. A blank name, a zero or
// an empty dimension ends the check without a record, before any replacement is looked for.
TEST(TakeoffMemberChecks, AMemberWithNoTimberOrSizeChosenIsOfferedNothing)
{
    TimberData data;
    data.stock("MGP10", {"90x45"});
    TUpdatedTimberDataClass lists(QString(), mct_Australia);
    // even a replacement list naming the blank timber offers nothing
    lists.GetTimberList() = QStringList{"~ALL"};
    lists.GetTimberListData() = QStringList{"Radiata Pine~MGP10~0~0"};
    TUpDatedTimberRecordArray records;
    struct Case {
        const char* timber;
        const char* grade;
        const char* depth;
        const char* width;
    };
    for (const Case& c : {Case{"", "", "0", "0"}, Case{" ", "F5", "0", "0"}, Case{"Radiata Pine", "MGP10", "0", "0"},
                          Case{"Radiata Pine", "MGP10", "90", "0"}, Case{"Radiata Pine", "MGP10", "", "45"}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3x%4").arg(c.timber, c.grade, c.depth, c.width).toStdString());
        EXPECT_FALSE(CheckForUpdateTimber(mct_Australia, lists, data.path(), records, 1, 0, false, c.width, c.depth,
                                          c.grade, c.timber, data.path(), data.path()));
    }
    EXPECT_TRUE(records.isEmpty());
    // a sized member the data lacks is still offered its nearest stocked size
    ASSERT_TRUE(check(data, lists, records, 1, "MGP10", "100", "45"));
    EXPECT_EQ(records.at(0).UpdatedTimber.Depth, "90");
}

// Three kinds of replacement are tried in turn: another timber or grade, another size for one
// exact size, and another depth for one depth. Records pile up over the calls, so each step reads
// the next index.
TEST(TakeoffMemberChecks, ReplacementListsGiveTheUpdatedTimber)
{
    TimberData data;
    data.stock("MGP10", {"90x45", "140x45"});
    data.stock("MGP12", {"140x45"});
    TUpdatedTimberDataClass lists(QString(), mct_Australia);
    // F5 is listed twice, first leading to MGP12 and then to MGP10. The trailing 1~1 of the second
    // entry comes out as ForceTimber and ForceGrade.
    lists.GetTimberList() = QStringList{"Radiata Pine~F5", "Radiata Pine~F5", "Oregon~ALL"};
    lists.GetTimberListData() = QStringList{"Radiata Pine~MGP12~0~0", "Radiata Pine~MGP10~1~1", "Radiata Pine~MGP10"};
    lists.GetDepthorWidthListData() = QStringList{"Radiata Pine~MGP12~Depth~150~140~1"};
    lists.GetSpecificSizeList() = QStringList{"Radiata Pine~MGP10~100~38"};
    lists.GetSpecificSizeData() = QStringList{"Radiata Pine~MGP10~90~45"};

    TUpDatedTimberRecordArray records;
    // the later timber entry wins
    ASSERT_TRUE(check(data, lists, records, 1, "F5", "90", "45"));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.at(0).CurrentTimber.Grade, "F5");
    EXPECT_EQ(records.at(0).UpdatedTimber.Grade, "MGP10");
    EXPECT_TRUE(records.at(0).ForceTimber);
    EXPECT_TRUE(records.at(0).ForceGrade);
    // The size 90x45 is kept, so only timber and grade are forced.
    EXPECT_FALSE(records.at(0).ForceSize);

    // a specific size
    ASSERT_TRUE(check(data, lists, records, 1, "MGP10", "100", "38"));
    EXPECT_EQ(records.at(1).UpdatedTimber.Depth, "90");
    EXPECT_EQ(records.at(1).UpdatedTimber.Width, "45");
    // ForceSize marks a size taken from a replacement list. One chosen merely as the nearest in
    // stock leaves it false, as the next test shows.
    EXPECT_TRUE(records.at(1).ForceSize);

    // a depth of its own
    ASSERT_TRUE(check(data, lists, records, 1, "MGP12", "150", "45"));
    // The entry reads Depth, 150, 140 and 1: the old depth, the new one and the force flag.
    // Forcing the depth also sets ForceSize but not ForceWidth.
    EXPECT_EQ(records.at(2).UpdatedTimber.Depth, "140");
    EXPECT_TRUE(records.at(2).ForceDepth);
    EXPECT_FALSE(records.at(2).ForceWidth);
    EXPECT_TRUE(records.at(2).ForceSize);
}

// The width is settled first and the depth then sought among the sizes stocked at that width. For
// 100x40, widths 35 and 45 are both 5 away and 45 is taken; at 45 the depth 90 is 10 away and 140
// is 40 away.
TEST(TakeoffMemberChecks, SizesOutOfStockGoToTheNearestStockedOnes)
{
    TimberData data;
    data.stock("MGP10", {"90x35", "90x45", "140x45"});
    TUpdatedTimberDataClass lists(QString(), mct_Australia);
    TUpDatedTimberRecordArray records;
    // width 40 lies as far from 35 as from 45: the larger; then no width
    // takes depth 100, and of the depths stocked at 45, 90 is the nearest
    ASSERT_TRUE(check(data, lists, records, 1, "MGP10", "100", "40"));
    EXPECT_EQ(records.at(0).UpdatedTimber.Width, "45");
    EXPECT_EQ(records.at(0).UpdatedTimber.Depth, "90");
    EXPECT_FALSE(records.at(0).ForceSize);
    // a width stocked at some depth and a depth stocked at some width are
    // each kept, though not stocked together
    EXPECT_FALSE(check(data, lists, records, 1, "MGP10", "140", "35"));
    EXPECT_EQ(records.size(), 1);
}

// Class 1 stands for H3 and -1 for untreated timber. The state picks the flag, counted from 0, so
// the same member can be fine in one state and need another treatment in the next.
TEST(TakeoffMemberChecks, TreatmentsFollowTheClientsState)
{
    TimberData data;
    data.stock("MGP10", {"90x45"});
    using KelvraComp_LumoraTimberSize::PutTreatmentClassAvaliable;
    // H3 everywhere but WA (state 5, the sixth flag); untreated nowhere
    PutTreatmentClassAvaliable(mct_Australia, data.path(), "Radiata Pine", "MGP10", 1,
                               {true, true, true, true, true, false});
    PutTreatmentClassAvaliable(mct_Australia, data.path(), "Radiata Pine", "MGP10", -1, {});
    TUpdatedTimberDataClass lists(QString(), mct_Australia);
    TUpDatedTimberRecordArray records;
    EXPECT_FALSE(check(data, lists, records, 6, "MGP10", "90", "45", true, 1));
    // 0x80 | 6 is 134, which has to give the same answer as 6.
    EXPECT_FALSE(check(data, lists, records, 0x80 | 6, "MGP10", "90", "45", true, 1));   // high bits ignored
    ASSERT_TRUE(check(data, lists, records, 5, "MGP10", "90", "45", true, 1));
    EXPECT_TRUE(records.at(0).UpdatedTimber.LOSPTreated);
    EXPECT_EQ(records.at(0).UpdatedTimber.TreatmentClass, 0);   // H2, the first other class on offer
    // With losp false the member is untreated, which no state offers, so treated timber is put in
    // its place.
    ASSERT_TRUE(check(data, lists, records, 1, "MGP10", "90", "45", false, 0));
    EXPECT_TRUE(records.at(1).UpdatedTimber.LOSPTreated);
    EXPECT_EQ(records.at(1).UpdatedTimber.TreatmentClass, 2);
}

// For a manufactured timber the size stands in the grade, and replacing it means another grade
// text. PutSizeAvaliable is therefore given the size twice, as grade and as size.
TEST(TakeoffMemberChecks, AManufacturedSizeOutOfStockTakesTheFirstStockedSize)
{
    TimberData data;
    TUpdatedTimberDataClass lists(QString(), mct_Australia);
    TUpDatedTimberRecordArray records;
    // Width and depth are 45 and 240 in every call. That 360x63 is accepted with them shows that
    // the grade text decides.
    auto ijoist = [&](const char* size) {
        return CheckForUpdateTimber(mct_Australia, lists, data.path(), records, 1, 0, false, "45", "240", size,
                                    "I-Joist", data.path(), data.path());
    };
    for (const char* size : {"300x63", "360x63"})
        KelvraComp_LumoraTimberSize::PutSizeAvaliable(mct_Australia, data.path(), "I-Joist", size, size, false, 0,
                                                      {true, true, true, true, true, true});
    // Empty flags leave these two sizes in the data but stocked in no state, so 240x45 is known
    // and still has to be replaced.
    for (const char* size : {"200x45", "240x45"})
        KelvraComp_LumoraTimberSize::PutSizeAvaliable(mct_Australia, data.path(), "I-Joist", size, size, false, 0,
                                                      {});
    EXPECT_FALSE(ijoist("360x63"));
    ASSERT_TRUE(ijoist("240x45"));
    EXPECT_EQ(records.at(0).CurrentTimber.Grade, "240x45");
    EXPECT_EQ(records.at(0).UpdatedTimber.Grade, "300x63");
}
