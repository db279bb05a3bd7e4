/*
 * Builds schedule entries, gives them supply records and disposes of them by index or all at once,
 * checking the list after each step.
 */
#include "model/takeoff/TakeOffScheduleUnit.h"

#include <gtest/gtest.h>

using namespace TakeOffScheduleUnit;

TEST(TakeOffScheduleUnit, NewEntriesCarryTheirDefaultsAndJoinAtTheEnd)
{
    TSchedulePointer expected;
    expected.Floor = 2;
    expected.SearchMark = 12;
    expected.FloorSheetingSearchMark = 7;
    expected.SizeOK = true;
    expected.BracketFixingDetail_ = 1;
    expected.ShowOnSchedule = true;
    EXPECT_EQ(AddSchedulePointer_(2, 12, 7), expected);

    QList<TSchedulePointer> list;
    // The list form returns a reference to the entry it appended, so the mark set here lands in
    // the list, as the check of last() below shows.
    AddSchedulePointer_(list, 1, 5, 0).Mark = "B1";
    AddSchedulePointer_(list, 1, 6, 0).Mark = "B2";
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.last().Mark, "B2");

    AddNewSupplyList(list.first().NewSupplyList);
    AddNewSupplyList(list.first().NewSupplyList);
    EXPECT_EQ(list.first().NewSupplyList, SupplyListArray(2));

    DisposeScheduleList(list, 5);   // no such entry
    EXPECT_EQ(list.size(), 2);
    DisposeScheduleList(list, 0);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.first().Mark, "B2");
    DisposeScheduleList(list);
    EXPECT_TRUE(list.isEmpty());
}
