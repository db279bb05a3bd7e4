/*
 * Checks the bytes a roof writes to its TRD file, the search and removal of override order
 * lengths, and what a failed save leaves on disk. The bytes are read back in sequence with
 * TKXReader, so the tests fix the order of the twenty blocks as well as their texts. One read too
 * many or too few shifts what follows, and atEnd shows that nothing is left over. The override
 * lengths are reached through one cursor in TRoofData, which searching, stepping and deleting move
 * or empty.
 */
#include "model/takeoff/TRoofData.h"

#include "core/files/AtomicSave.h"
#include "core/files/TKXReader.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

// The timber text of an empty timber record: eight fields.
const QString EmptyTimber = QStringLiteral("~~~~0~~0~0");

// Reads the twenty blocks of a roof file whose arrays are all empty and
// gives the single values in file order, as texts.
QStringList readEmptyRoofFile(const QByteArray& bytes)
{
    TKXReader r(bytes);
    QStringList values;
    // Reads a bare count and no records, which holds just as long as the array is empty; with a
    // count of 1 the record's texts would follow and shift the later reads.
    auto count = [&] { values << QString::number(r.ReadInteger()); };
    for (int a = 1; a <= 6; ++a)
        count();                                  // blocks 1-6
    values << r.ReadString();                     // 7
    for (int a = 7; a <= 9; ++a)
        count();                                  // blocks 8-10
    for (int t = 0; t < 9; ++t)
        values << r.ReadString();                 // 11
    values << r.ReadString();                     // 12
    for (int t = 0; t < 3; ++t)
        values << r.ReadString();                 // 13
    values << (r.ReadBoolean() ? "true" : "false");   // 14
    // This block is a count followed by that many texts, so its entries are read too and the list
    // need not be empty.
    const int overrides = r.ReadInteger();        // 15
    values << QString::number(overrides);
    for (int o = 0; o < overrides; ++o)
        values << r.ReadString();
    count();                                      // 16
    values << r.ReadString();                     // 17
    for (int a = 11; a <= 13; ++a)
        count();                                  // blocks 18-20
    EXPECT_TRUE(r.atEnd());
    return values;
}

} // namespace

TEST(TRoofData, AnEmptyObjectWritesAllTwentyBlocks)
{
    TestFolder folder;
    TRoofData roof;
    roof.PutTESSORorOrdanoOrderSent(true);
    roof.AddOverRideOrderLengthPtr("MGP10 90x45");   // an empty list: the material and one "~"
    ASSERT_TRUE(roof.Save(folder.path(), "JOB"));

    QStringList expected = {"0", "0", "0", "0", "0", "0", "", "0", "0", "0"};
    // Seven separators make the eight fields: the number, the LOSP flag and the treatment class
    // are 0, the other five are empty.
    for (int t = 0; t < 9; ++t)
        expected << EmptyTimber;
    expected << "0~0~0~0.00~~~~~~~~0";
    for (int t = 0; t < 3; ++t)
        expected << EmptyTimber;
    expected << "true" << "1" << "MGP10 90x45~" << "0" << "0.0~0.0~0~0~0.0~0" << "0" << "0" << "0";
    EXPECT_EQ(readEmptyRoofFile(folder.read("JOB.TRD")), expected);
    EXPECT_EQ(roof.GetOverRideOrderLengthPtr(), nullptr);   // the cursor is left empty
}

TEST(TRoofData, RecordsAreWrittenInTheirForms)
{
    TRoofData roof;
    TTimberPropertiesRecord pine;
    pine.Material = "Radiata Pine";
    pine.Grade = "MGP10";
    pine.Depth = "240";
    pine.Width = "45";
    pine.NumberOf = 2;
    pine.LOSPTreaded = true;
    pine.TreatmentClass = 1;
    TRoofRecord first;
    first.Integers = {1, 2, 3, 4, 5, 6, 7};
    first.Texts = {"R1", "a", "b", "c", "after"};
    first.Booleans = {true, false, true};
    first.Reals = {2.346};
    first.Timbers = {pine};
    first.Lists = {{"x", "y"}};
    // Index 0 is block 1, but index 11 below lands in block 19, because texts, timbers and single
    // values lie between the arrays.
    roof.RoofArrays[0] = {first};
    TRoofRecord twelfth;
    twelfth.Integers = {1, 2, 3, 4, 5, 6, 7, 8};
    twelfth.Timbers = {pine};
    roof.RoofArrays[11] = {twelfth};
    // 1.25 and 2.5 are exact ties in binary and go to the even digit, 1.2 and 2; 2.36 goes up to
    // 2.4 and 0.04 down to 0.0.
    roof.MoreValues.Reals = {1.25, 2.36, 2.5, 0.04};
    roof.MoreValues.Booleans = {true};
    // One integer of three is given; the missing ones are written as 0.
    roof.Values.Integers = {-1};

    TKXReader r(RoofDataClassUnit::RoofFileBytes(roof));
    ASSERT_EQ(r.ReadInteger(), 1);
    // i~t~i~i~i~i~T~i~i~b~b~b~r2~t~t~t, then a text and a text list
    EXPECT_EQ(r.ReadString(), "1~R1~2~3~4~5~Radiata Pine~MGP10~240~45~2~~1~1~6~7~1~0~1~2.35~a~b~c");
    EXPECT_EQ(r.ReadString(), "after");
    QStringList list;
    r.ReadStringList(list);
    EXPECT_EQ(list, QStringList({"x", "y"}));
    for (int a = 2; a <= 6; ++a)
        EXPECT_EQ(r.ReadInteger(), 0);
    EXPECT_EQ(r.ReadString(), "");
    for (int a = 7; a <= 9; ++a)
        EXPECT_EQ(r.ReadInteger(), 0);
    for (int t = 0; t < 9; ++t)
        EXPECT_EQ(r.ReadString(), EmptyTimber);
    EXPECT_EQ(r.ReadString(), "-1~0~0~0.00~~~~~~~~0");
    for (int t = 0; t < 3; ++t)
        r.ReadString();
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_EQ(r.ReadInteger(), 0);
    EXPECT_EQ(r.ReadInteger(), 0);
    // r1~r1~r0~b~r1~b, halves to even
    EXPECT_EQ(r.ReadString(), "1.2~2.4~2~1~0.0~0");
    EXPECT_EQ(r.ReadInteger(), 0);
    ASSERT_EQ(r.ReadInteger(), 1);
    EXPECT_EQ(r.ReadString(), "1~2~3~4~5~6~7~8");
    EXPECT_EQ(r.ReadString(), "Radiata Pine~MGP10~240~45~2~~1~1");
    // The list still holds x and y from the first record, so an empty result shows that reading
    // replaces the old content.
    r.ReadStringList(list);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(r.ReadInteger(), 0);
    EXPECT_TRUE(r.atEnd());
}

TEST(TRoofData, OverrideOrderLengthsMatchTheMaterialExactly)
{
    TRoofData roof;
    EXPECT_FALSE(roof.SetOverRideOrderLengthtoStart());
    // The second argument allows a new record when the material is not found; without it a miss
    // answers false and empties the cursor.
    EXPECT_TRUE(roof.SetOverRideOrderLengthPtr("MGP10", true));
    roof.PutGroupedOrderLength({"4.8", "5.4"});
    EXPECT_FALSE(roof.SetOverRideOrderLengthPtr("mgp10", false));
    EXPECT_EQ(roof.GetOverRideOrderLengthPtr(), nullptr);
    EXPECT_TRUE(roof.SetOverRideOrderLengthPtr("mgp10", true));   // a second record
    EXPECT_EQ(roof.overRideOrderLengths().size(), 2);

    ASSERT_TRUE(roof.SetOverRideOrderLengthtoStart());
    EXPECT_EQ(roof.GetOverRideMaterial(), "MGP10");
    ASSERT_NE(roof.GetGroupedOrderLength(), nullptr);
    EXPECT_EQ(*roof.GetGroupedOrderLength(), QStringList({"4.8", "5.4"}));
    EXPECT_TRUE(roof.SetNextOverRideOrderLength());
    EXPECT_EQ(roof.GetOverRideMaterial(), "mgp10");
    EXPECT_FALSE(roof.SetNextOverRideOrderLength());
    EXPECT_EQ(roof.GetOverRideMaterial(), "");

    roof.DeleteOverRideOrderLengthPtr("MGP10");
    ASSERT_EQ(roof.overRideOrderLengths().size(), 1);
    EXPECT_EQ(roof.overRideOrderLengths().at(0).Material, "mgp10");
    EXPECT_EQ(roof.GetOverRideOrderLengthPtr(), nullptr);
}

TEST(TRoofData, AFailedSaveKeepsTheOldFile)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    TRoofData roof;
    ASSERT_TRUE(roof.Save(folder.path(), "JOB"));
    const QByteArray before = folder.read("JOB.TRD");
    // Changes the data so that the new bytes would differ; otherwise the last comparison would
    // pass even if the file were overwritten.
    roof.PutTESSORorOrdanoOrderSent(true);
    AtomicSave::setWriteFunction([](int, const char*, long long) -> long long {
        errno = ENOSPC;
        return -1;
    });
    const bool saved = roof.Save(folder.path(), "JOB");
    // The write function is set for the whole process, so it is put back before the checks;
    // otherwise later saves would fail too.
    AtomicSave::setWriteFunction(nullptr);
    EXPECT_FALSE(saved);
    EXPECT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(folder.read("JOB.TRD"), before);
}
