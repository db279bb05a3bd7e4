/*
 * Exercises the five item lists of a job and the .TAD file that holds them. Items are added in
 * code or read from fixtures, saved to a temporary folder and loaded again, and both the raw file
 * text and the resulting records are checked. Other tests cover the older file forms, the
 * operations on floors, the cursors, and saves that have to leave the existing file alone. A last
 * test feeds mutated files through several rounds of load and save and expects the text to settle.
 */
#include "model/takeoff/TVantreeAdditionalData.h"

#include "core/files/AtomicSave.h"
#include "core/files/TKXIniFile.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The path is built from the source folder given at compile time, so it does not depend on the
// working directory. It ends in a slash because callers append the file name directly.
QString fixtures()
{
    return QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/additionalitems/");
}

// Fixes all the values a test does not care about, so that callers vary only timber, floor and
// order length. The length is in metres: 4.876 reads back as 4876 in millimetres.
void addTimber(TVantreeAdditionalData& a, const char* timber, int floor, double length = 4.8)
{
    a.AddAdditionalTimberItems(timber, "MGP10", 90, 45, 6, floor, length, "Studs", true, false, true, true, 1,
                               "SN", "wall studs", Cut_To_Length, ct_SteelPacking);
}

// One item on each list for each floor given, described by its floor.
void fillFloors(TVantreeAdditionalData& a, std::initializer_list<int> floors)
{
    for (int f : floors) {
        // The description keeps the floor the item was made for. A copy onto another floor takes
        // the new floor number but still says F1, which tells it from the item it replaced.
        const QString d = QStringLiteral("F%1").arg(f);
        a.AddPointer(d, "n", "p", 1, f, 1.0, 0.0, false, true);
        // The flag before the last one picks the list: true sends the item to the by-others list,
        // false to the ordinary one.
        a.AddPointer(d, "n", "", 1, f, 1.0, 0.0, true, false);
        a.AddSteelBeamPackingTimberItems(d, "n", "p", 1, f, 1.0, 0.0, true, true);
        a.AddFlooringItems(d, "n", "p", 1, f, 1.0, 0.0, false, true);
        addTimber(a, qPrintable(d), f);
    }
}

// The floors of each list's items, in list order, lists joined by "|".
QString floorsOf(const TVantreeAdditionalData& a)
{
    QStringList parts;
    // The lists hold different item types that share a Floor field, hence the generic lambda. An
    // empty list still adds an empty part, so five empty lists give "||||" and a part's position
    // tells which list it is.
    auto add = [&](const auto& list) {
        QStringList f;
        for (const auto& item : list)
            f << QString::number(item.Floor);
        parts << f.join(u',');
    };
    add(a.aditionalData());
    add(a.aditionalByOthersData());
    add(a.additionalTimberItems());
    add(a.steelBeamPackingTimberItems());
    add(a.flooringItems());
    return parts.join(u'|');
}

} // namespace

TEST(TVantreeAdditionalData, SavesTheCurrentFormAndReadsItBack)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    TVantreeAdditionalData a;
    a.AddPointer("Nails ~ 75mm", "box of 500", "N75", 3, 1, 12.5, 4.876, false, true);
    a.AddPointer("Crane", "half day", "ignored", 1, 2, 450, 0, true, true);
    a.AddSteelBeamPackingTimberItems("Packers", "", "P1", 4, 2, 0.125, 1.2, true, false);
    addTimber(a, "Radiata Pine", 1, 5.4);
    ASSERT_TRUE(a.Save(folder.path(), "JOB"));

    const TKXIniFile ini(folder.file("JOB.TAD"));
    // Fields are separated by tildes, so a tilde inside a text is written as &#126; or every later
    // field would shift by one. The order is description, notes, floor, quantity, unit cost, order
    // length, product code and schedule flag, with reals at two decimals.
    EXPECT_EQ(ini.ReadString("AditionalData", "1", ""), "Nails &#126; 75mm~box of 500~1~3~12.50~4.88~N75~1");
    // A by-others item has six fields only. The product code "ignored" and the schedule flag given
    // above are not written.
    EXPECT_EQ(ini.ReadString("AditionalByOthersData", "1", ""), "Crane~half day~2~1~450.00~0.00");
    // 0.125 lies exactly between two values and is written as 0.12, while 4.876 above goes up to
    // 4.88.
    EXPECT_EQ(ini.ReadString("SteelBeamPackingTimberItems", "1", ""), "Packers~~2~4~0.12~1.20~P1~0");
    // The enumerations are written as numbers: the tenth field, 2, is Cut_To_Length and the last,
    // 1, is ct_SteelPacking. Reordering either enumeration would change the meaning of saved
    // files.
    EXPECT_EQ(ini.ReadString("AdditionalTimberItems", "1", ""),
              "Radiata Pine~MGP10~90~45~6~1~5.40~Studs~1~2~1~1~SN~wall studs~0~1~1");
    // A list without items leaves no section behind, and keys are numbered from 1 without gaps.
    EXPECT_FALSE(ini.SectionExists("FlooringItems"));
    EXPECT_FALSE(ini.ValueExists("AditionalData", "2"));

    TVantreeAdditionalData b;
    b.Load(folder.path(), "JOB", 2);
    ASSERT_EQ(b.aditionalData().size(), 1);
    const TAditionalData& d = b.aditionalData().at(0);
    EXPECT_EQ(d.Description, "Nails ~ 75mm");
    EXPECT_EQ(d.UnitCost, 12.5);
    EXPECT_EQ(d.OrderLength, 4.88);
    EXPECT_TRUE(d.ShowOnMemberschedule);
    ASSERT_EQ(b.aditionalByOthersData().size(), 1);
    // by-others items keep no product code and are not on the member schedule
    EXPECT_EQ(b.aditionalByOthersData().at(0).ProductCode, "");
    EXPECT_FALSE(b.aditionalByOthersData().at(0).ShowOnMemberschedule);
    EXPECT_EQ(b.steelBeamPackingTimberItems().at(0).UnitCost, 0.12);
    ASSERT_EQ(b.additionalTimberItems().size(), 1);
    // The whole record can be compared because its length of 5.4 survives the rounding to two
    // decimals.
    EXPECT_EQ(b.additionalTimberItems().at(0), a.additionalTimberItems().at(0));
    EXPECT_TRUE(b.flooringItems().isEmpty());
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(TVantreeAdditionalData, ReadsTheOlderForms)
{
    TVantreeAdditionalData a;
    // The last argument is the number of floors in the job.
    a.Load(fixtures(), "LISTFORM", 2);
    // "List" wins over the current form of the same list
    ASSERT_EQ(a.aditionalData().size(), 2);
    const TAditionalData& h = a.aditionalData().at(0);
    EXPECT_EQ(h.Description, "Joist hangers");
    EXPECT_EQ(h.ProductCode, "JH240-45");
    EXPECT_EQ(h.Quantity, 12);
    EXPECT_EQ(h.Floor, 2);
    EXPECT_EQ(h.UnitCost, 3.4);
    EXPECT_EQ(h.Notes, "galvanised");
    EXPECT_TRUE(h.ShowOnMemberschedule);
    const TAditionalData& n = a.aditionalData().at(1);
    EXPECT_EQ(n.Floor, 1);   // default floor
    EXPECT_EQ(n.OrderLength, 2.5);
    EXPECT_FALSE(n.ShowOnMemberschedule);

    ASSERT_EQ(a.aditionalByOthersData().size(), 2);
    EXPECT_EQ(a.aditionalByOthersData().at(0).UnitCost, 450.0);
    EXPECT_FALSE(a.aditionalByOthersData().at(0).ShowOnMemberschedule);
    // This older form can carry the schedule flag for a by-others item, which the current
    // six-field form cannot.
    EXPECT_TRUE(a.aditionalByOthersData().at(1).ShowOnMemberschedule);

    ASSERT_EQ(a.additionalTimberItems().size(), 2);
    const TAdditionalTimberItems& t = a.additionalTimberItems().at(0);
    EXPECT_EQ(t.Grade, "MGP10");
    EXPECT_EQ(t.Depth, 90);
    EXPECT_EQ(t.OrderLength, 4.8);
    EXPECT_TRUE(t.SendToSaw);
    EXPECT_EQ(t.CutTo, Cut_To_Length);
    EXPECT_EQ(t.CostType, ct_SteelPacking);
    EXPECT_EQ(t.Treatmentclass, 1);
    // values outside the enumerations read as their first values
    EXPECT_EQ(a.additionalTimberItems().at(1).CutTo, Stock_Length);
    EXPECT_EQ(a.additionalTimberItems().at(1).CostType, ct_Others);
    EXPECT_EQ(a.additionalTimberItems().at(1).Floor, 0);

    ASSERT_EQ(a.steelBeamPackingTimberItems().size(), 1);
    EXPECT_EQ(a.steelBeamPackingTimberItems().at(0).Floor, 2);
    ASSERT_EQ(a.flooringItems().size(), 1);
    EXPECT_EQ(a.flooringItems().at(0).UnitCost, 38.5);

    TVantreeAdditionalData numbered;
    numbered.Load(fixtures(), "NUMBERED", 1);
    ASSERT_EQ(numbered.aditionalData().size(), 2);
    EXPECT_EQ(numbered.aditionalData().at(0).ProductCode, "B12");
    EXPECT_EQ(numbered.aditionalData().at(1).Description, "Straps");
    EXPECT_EQ(numbered.aditionalData().at(1).Floor, 2);
    EXPECT_TRUE(numbered.aditionalData().at(1).ShowOnMemberschedule);

    // the per-floor form reads only the floors of the job
    TVantreeAdditionalData perFloor;
    perFloor.Load(fixtures(), "PERFLOOR", 2);
    ASSERT_EQ(perFloor.aditionalData().size(), 3);
    const TAditionalData& n2 = perFloor.aditionalData().at(1);
    EXPECT_EQ(n2.Description, "Nails");
    EXPECT_EQ(n2.Floor, 2);
    EXPECT_EQ(n2.Quantity, 6);
    EXPECT_FALSE(n2.ShowOnMemberschedule);
    EXPECT_EQ(perFloor.aditionalData().at(0).UnitCost, 7.5);
    EXPECT_EQ(perFloor.aditionalData().at(2).Notes, "box");
}

TEST(TVantreeAdditionalData, ACurrentFormTimberFieldOutsideItsRangeReadsAsTheFirstValue)
{
    TestFolder folder;
    // The tenth field is the cut and the seventeenth the cost type. Item 1 has "x" and 7 there,
    // neither of them a valid value, so both fall back to the first one. Item 2 has 1 and 2, which
    // are Next_100_mm_ and st_Flooring. The empty key 3 ends the list, so two items are read.
    folder.write("J.TAD", "[AdditionalTimberItems]\r\n"
                          "1=Pine~F7~90~45~1~1~3.00~L~0~x~0~0~~~0~0~7\r\n"
                          "2=Pine~F7~90~45~1~1~3.00~L~0~1~0~0~~~0~0~2\r\n"
                          "3=\r\n"
                          "4=Pine~after an empty key: never read\r\n");
    TVantreeAdditionalData a;
    a.Load(folder.path(), "J", 1);
    ASSERT_EQ(a.additionalTimberItems().size(), 2);
    EXPECT_EQ(a.additionalTimberItems().at(0).CutTo, Stock_Length);
    EXPECT_EQ(a.additionalTimberItems().at(0).CostType, ct_Others);
    EXPECT_EQ(a.additionalTimberItems().at(1).CutTo, Next_100_mm_);
    EXPECT_EQ(a.additionalTimberItems().at(1).CostType, st_Flooring);
}

TEST(TVantreeAdditionalData, FloorsAreRemovedAndCopiedInEveryList)
{
    struct Case { const char* name; void (*op)(TVantreeAdditionalData&); const char* floors; };
    // Each case starts with floors 1, 2 and 3 in every list. DisposeList takes 0 as all floors,
    // while DeleteFloorLevelData takes it as a floor number that no item has. A copy replaces the
    // target floor: copying 1 onto 3 leaves one item there, not two, and copying the empty floor 4
    // onto 2 clears floor 2. Copying a floor onto itself must not clear it first.
    const Case cases[] = {
        {"dispose floor 2", [](TVantreeAdditionalData& a) { a.DisposeList(2); }, "1,3|1,3|1,3|1,3|1,3"},
        {"dispose all", [](TVantreeAdditionalData& a) { a.DisposeList(0); }, "||||"},
        {"delete floor 3", [](TVantreeAdditionalData& a) { a.DeleteFloorLevelData(3); }, "1,2|1,2|1,2|1,2|1,2"},
        {"delete floor 0 removes nothing", [](TVantreeAdditionalData& a) { a.DeleteFloorLevelData(0); },
         "1,2,3|1,2,3|1,2,3|1,2,3|1,2,3"},
        {"copy 1 onto 3", [](TVantreeAdditionalData& a) { a.CopyDataToFloor(1, 3); },
         "1,2,3|1,2,3|1,2,3|1,2,3|1,2,3"},
        {"copy 1 onto itself keeps floor 1", [](TVantreeAdditionalData& a) { a.CopyDataToFloor(1, 1); },
         "1,2,3|1,2,3|1,2,3|1,2,3|1,2,3"},
        {"copy an empty floor", [](TVantreeAdditionalData& a) { a.CopyDataToFloor(4, 2); }, "1,3|1,3|1,3|1,3|1,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVantreeAdditionalData a;
        fillFloors(a, {1, 2, 3});
        c.op(a);
        EXPECT_EQ(floorsOf(a), QLatin1String(c.floors));
    }
    // a copy is appended with the source's values
    TVantreeAdditionalData a;
    fillFloors(a, {1, 2});
    a.CopyDataToFloor(1, 2);
    // Two items, not three: the item F2 was removed before the copy of F1 was appended.
    ASSERT_EQ(a.additionalTimberItems().size(), 2);
    EXPECT_EQ(a.additionalTimberItems().at(1).Timber, "F1");
    EXPECT_EQ(a.additionalTimberItems().at(1).Floor, 2);
    EXPECT_EQ(a.aditionalData().at(1).Description, "F1");
}

TEST(TVantreeAdditionalData, CursorsStopOnTheLastItem)
{
    TVantreeAdditionalData a;
    EXPECT_FALSE(a.SetToStart());
    EXPECT_EQ(a.GetDescription(), "");   // no item under the cursor
    a.AddPointer("A", "", "", 1, 1, 0, 4.8, false, true);
    a.AddPointer("B", "", "", 2, 1, 0, 5, false, true);
    ASSERT_TRUE(a.SetToStart());
    EXPECT_EQ(a.GetDescription(), "A");
    EXPECT_EQ(a.GetOrderLengthStr(), "4.8");
    ASSERT_TRUE(a.SetNextPointer());
    // At the end the call returns false and the cursor stays where it is, so the getters below
    // still read B.
    EXPECT_FALSE(a.SetNextPointer());
    EXPECT_EQ(a.GetDescription(), "B");
    EXPECT_EQ(a.GetQuantity(), 2);
    EXPECT_EQ(a.GetOrderLengthStr(), "5");

    addTimber(a, "Pine", 1, 4.876);
    EXPECT_EQ(a.GetAdditionalTimberItemsTimber(), "Pine");   // the cursor is on the new item
    EXPECT_EQ(a.GetAdditionalTimberItemsOrderLengthInMetersStr(), "4.876");
    EXPECT_EQ(a.GetAdditionalTimberItemsOrderLengthInMilliMetersStr(), "4876");
    // The setters act on the item under the cursor, here Pine. Adding Oak moves the cursor, so the
    // list is started again to read Pine's values back.
    a.PutAdditionalTimberItemSendToSaw(false);
    a.PutAdditionalTimberItemCutTo(Next_100_mm_);
    addTimber(a, "Oak", 1);
    ASSERT_TRUE(a.SetAdditionalTimberItemsToStart());
    EXPECT_FALSE(a.GetAdditionalTimberItemSendToSaw());
    EXPECT_EQ(a.GetAdditionalTimberItemCutTo(), Next_100_mm_);
    EXPECT_TRUE(a.SetAdditionalTimberItemNextPointer());
    EXPECT_FALSE(a.SetAdditionalTimberItemNextPointer());
    EXPECT_EQ(a.GetAdditionalTimberItemsTimber(), "Oak");
    // Each list has its own cursor. These two lists are empty, so they give false although other
    // lists have items.
    EXPECT_FALSE(a.SetFlooringItemsToStart());
    EXPECT_FALSE(a.SetByOthersNextPointer());
}

TEST(TVantreeAdditionalData, CountsDecimalPlaces)
{
    // The count follows the short decimal form of the number, not its binary value: 4.8 has no
    // exact binary form and still counts one place. The sign adds nothing, and 1e-10 must count
    // ten places although it is usually printed with an exponent.
    const std::pair<double, int> cases[] = {{5, 0}, {4.8, 1}, {4.876, 3}, {0.125, 3}, {-2.5, 1}, {0, 0}, {1e-10, 10}};
    for (const auto& [value, places] : cases)
        EXPECT_EQ(TakeoffAdditionalItemsDataClass::CountDecimalPlaces(value), places) << value;
}

TEST(TVantreeAdditionalData, AFailedSaveKeepsTheOldFile)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    TVantreeAdditionalData a;
    a.AddPointer("A", "", "", 1, 1, 0, 0, false, true);
    ASSERT_TRUE(a.Save(folder.path(), "JOB"));
    const QByteArray before = folder.read("JOB.TAD");
    a.AddPointer("B", "", "", 1, 1, 0, 0, false, true);
    // Stands in for the system write call and fails as a full disk does, with -1 and errno set.
    AtomicSave::setWriteFunction([](int, const char*, long long) -> long long {
        errno = ENOSPC;
        return -1;
    });
    const bool saved = a.Save(folder.path(), "JOB");
    // The replacement is shared by all saves, so it is taken away before the checks and cannot
    // affect later tests. The result is held in a variable for that reason.
    AtomicSave::setWriteFunction(nullptr);
    EXPECT_FALSE(saved);
    // The user is told once, and the file keeps its earlier bytes with item A alone.
    EXPECT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(folder.read("JOB.TAD"), before);
}

TEST(TVantreeAdditionalData, AFileThatCouldNotBeReadIsNotSavedOver)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    // a name that exists and cannot be read as a file
    ASSERT_TRUE(QDir(folder.path()).mkdir("JOB.TAD"));
    TVantreeAdditionalData a;
    a.Load(folder.path(), "JOB", 1);
    EXPECT_TRUE(a.aditionalData().isEmpty());
    a.AddPointer("A", "", "", 1, 1, 0, 0, false, true);
    // The failed load is remembered, so that a save cannot replace contents the user never saw.
    // Load and Save together ask one question.
    EXPECT_FALSE(a.Save(folder.path(), "JOB"));
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.asked().at(0).text.contains("could not be read"));
    EXPECT_TRUE(QFileInfo(folder.file("JOB.TAD")).isDir());
}

TEST(TVantreeAdditionalData, WhatAnyFileLoadsSavesAndLoadsTheSame)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    TVantreeAdditionalData seed;
    fillFloors(seed, {1, 2});
    // Awkward texts for the separator handling: a tilde next to its own written form, a leading
    // dot, and a tilde in the product code.
    seed.AddPointer("Nails ~ &#126; 75", ".5 box", "N~75", 3, 1, 12.5, 4.876, false, true);
    ASSERT_TRUE(seed.Save(folder.path(), "SEED"));
    QList<QByteArray> seeds{folder.read("SEED.TAD")};
    for (const char* name : {"LISTFORM.TAD", "NUMBERED.TAD", "PERFLOOR.TAD"}) {
        QFile f(fixtures() + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        seeds << f.readAll();
    }
    MutationFuzzer fuzzer(seeds);
    const int runs = MutationFuzzer::iterations(80);
    for (int i = 0; i < runs; ++i) {
        folder.write("JOB.TAD", fuzzer.next());
        TVantreeAdditionalData a;
        a.Load(folder.path(), "JOB", 3);
        ASSERT_TRUE(a.Save(folder.path(), "AGAIN")) << i;
        TVantreeAdditionalData b;
        b.Load(folder.path(), "AGAIN", 3);
        // the first save rounds reals to two decimals and numbers to what
        // the field reader takes; from then on the file stays as it is
        ASSERT_TRUE(b.Save(folder.path(), "THIRD")) << i;
        TVantreeAdditionalData c;
        c.Load(folder.path(), "THIRD", 3);
        ASSERT_TRUE(c.Save(folder.path(), "FOURTH")) << i;
        // The third and fourth files are compared, not the first two, because the mutated input is
        // put into the current form by the first save. Converting to std::string makes a failure
        // print as readable text.
        EXPECT_EQ(folder.read("FOURTH.TAD").toStdString(), folder.read("THIRD.TAD").toStdString()) << i;
        // No item may be lost on the way. One saved as an empty value would end its list on the
        // next load.
        EXPECT_EQ(b.additionalTimberItems().size(), a.additionalTimberItems().size()) << i;
        EXPECT_EQ(b.aditionalData().size(), a.aditionalData().size()) << i;
    }
}
