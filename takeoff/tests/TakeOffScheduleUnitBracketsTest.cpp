/*
 * Checks how the bracket ends of supply lines are collected into the bracket schedule of one
 * floor. hung() makes a line with a bracket at one end, both or neither, and names() reduces the
 * result to bracket/option texts so that order and duplicates show in one comparison.
 */
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"

#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/tests/JoistLayoutFixture.h"

#include <gtest/gtest.h>

using namespace TakeOffScheduleUnit;

namespace {

// A supply line hanging at the ends named (empty: bearing on a support).
TSupplyListRecord hung(const QString& left, int leftOption, const QString& right = QString(), int rightOption = 0)
{
    TSupplyListRecord line;
    line.LHIsBracket = !left.isEmpty();
    // The name is stored in the spaced form supply lines use, while the schedule is expected to
    // give it back with plain spaces, as in "JH 190/45".
    line.LHSupportStr_ = TakeoffUtilities::AddSpaceCharacters(left);
    line.LHFixingDetail_ = leftOption;
    line.RHIsBracket = !right.isEmpty();
    line.RHSupportStr = TakeoffUtilities::AddSpaceCharacters(right);
    line.RHFixingDetail = rightOption;
    return line;
}

QStringList names(const QList<TBracketSchedulePointer>& list)
{
    QStringList out;
    for (const TBracketSchedulePointer& b : list)
        out << b.Bracket + QLatin1Char('/') + QString::number(b.FixingDetailNum);
    return out;
}

} // namespace

TEST(ScheduleBrackets, OncePerBracketAndOptionInNaturalOrder)
{
    TestFolder folder;
    folder.write(QStringLiteral("CONNECT DATA.SYS"), shipped(QStringLiteral("CONNECT DATA.SYS")));
    TSchedulePointer joists = AddSchedulePointer_(1, 1, 0);
    // one bracket at 40 joist ends with the same option
    for (int i = 0; i < 20; ++i)
        joists.NewSupplyList << hung(QStringLiteral("JH 190/45"), 1, QStringLiteral("JH 190/45"), 1);
    TSchedulePointer beams = AddSchedulePointer_(1, 2, 0);
    // met first: HB10 before HB9, option 2 of the hanger before option 1
    beams.NewSupplyList << hung(QStringLiteral("HB10"), 1, QStringLiteral("HB9"), 1)
                        << hung(QStringLiteral("JH 190/45"), 2) << hung(QString(), 0, QStringLiteral("HB9"), 1);
    // This bracket is on floor 2 and must stay out of the list asked for floor 1.
    TSchedulePointer upstairs = AddSchedulePointer_(2, 3, 0);
    upstairs.NewSupplyList << hung(QStringLiteral("TMH 240/45"), 1);

    const QList<TBracketSchedulePointer> list =
        SetBracketScheduleList(folder.path(), 1, {beams, joists, upstairs});
    // Numbers inside names compare by value, so HB9 precedes HB10, which plain text order would
    // reverse. The hanger appears twice because its two options are fixed differently.
    EXPECT_EQ(names(list), QStringList({"HB9/1", "HB10/1", "JH 190/45/1", "JH 190/45/2"}));
    // The catalogue's fixing of each option; a bracket it does not hold has none.
    TConnectionDesignData catalogue;
    ASSERT_TRUE(catalogue.Load(folder.path(), QString(), QStringLiteral("JH 190/45"), -1));
    for (int option : {1, 2}) {
        // The hanger's options 1 and 2 stand at positions 2 and 3 of the sorted list, after the
        // two HB brackets.
        const TBracketSchedulePointer& b = list.at(1 + option);
        EXPECT_FALSE(b.FixingDetail.isEmpty());
        EXPECT_EQ(b.FixingDetail, catalogue.GetNail(option));
        EXPECT_EQ(b.NumNails, catalogue.GetNumberOfNails(option));
    }
    EXPECT_NE(list.at(2).FixingDetail, list.at(3).FixingDetail);
    EXPECT_TRUE(list.at(0).FixingDetail.isEmpty());
    EXPECT_EQ(list.at(0).NumNails, 0);

    QList<TBracketSchedulePointer> disposed = list;
    DisposeBracketScheduleList(disposed);
    EXPECT_TRUE(disposed.isEmpty());
}

// The list is empty for two separate reasons: the line on floor 1 bears on supports at both ends,
// and the only bracket belongs to floor 2.
TEST(ScheduleBrackets, AFloorWithoutBracketEndsHasNone)
{
    TSchedulePointer bearing = AddSchedulePointer_(1, 1, 0);
    bearing.NewSupplyList << hung(QString(), 0);
    TSchedulePointer other = AddSchedulePointer_(2, 2, 0);
    other.NewSupplyList << hung(QStringLiteral("HB9"), 1);
    EXPECT_TRUE(SetBracketScheduleList(QString(), 1, {bearing, other}).isEmpty());
    EXPECT_TRUE(SetBracketScheduleList(QString(), 1, {}).isEmpty());
}
