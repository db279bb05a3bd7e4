/*
 * Checks a load record held in memory: its dead-load sums and their text, the comma-separated UDL
 * form in both directions, the modified flag, and pasting and clearing. The record creates its own
 * dead loads and live-load cases, which are then reached by an index starting at 1. A change made
 * through a setter marks the record and also its parent. The last test covers the library of dead
 * loads, which hands out descriptions not yet in use.
 */
#include "model/loads/VeroziZadiData.h"

#include "model/loads/DeadLoadCollection.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Both loads are the same for any location, so roof and wall results differ only through the
// location.
struct GivenRoof {
    VeroziZadiDataClass data;
    GivenRoof(LoadLocationTypeSet location)
    {
        data.setLocation(location);
        data.setPitch(30);
        DeadLoadClass* along = data.CreateAndAddDeadLoad();
        along->setMagnitude(0.5);
        along->setModifyByPitch(true);
        data.CreateAndAddDeadLoad()->setMagnitude(0.2);
    }
};

// Passed to the sums as their formatter, so the caller decides on unit and decimals.
QString stress(double value)
{
    return QStringLiteral("%1kPa").arg(value, 0, 'f', 2);
}

} // namespace

TEST(NamedLoadSums, RoofDeadLoadsMeasuredAlongTheSlopeAreSpreadOverThePlan)
{
    GivenRoof roof(ll_Roof);
    // 0.5 / cos 30 is 0.57735, and with 0.2 the sum is 0.77735. That gives 0.58 and 0.20 for the
    // parts, 0.777 without the formatter and 0.78 with it.
    const double expected = 0.5 / std::cos(30 * Pi / 180) + 0.2;
    EXPECT_NEAR(roof.data.GetDeadLoadMagnitudeSum(), expected, 1e-12 * expected);
    EXPECT_EQ(roof.data.GetSumPitchDLString(stress), QStringLiteral("0.58kPa"));
    EXPECT_EQ(roof.data.GetSumPlanDLString(stress), QStringLiteral("0.20kPa"));
    EXPECT_EQ(roof.data.GetSumDLString(stress, false), QStringLiteral("0.777"));
    EXPECT_EQ(roof.data.GetSumDLString(stress, true), QStringLiteral("0.78kPa"));
    EXPECT_TRUE(roof.data.GetHasLoad());

    GivenRoof wall(ll_Wall);
    // Off the roof the pitch flag has no effect: 0.5 + 0.2 = 0.7, and neither partial text is
    // given.
    EXPECT_NEAR(wall.data.GetDeadLoadMagnitudeSum(), 0.7, 1e-12);
    EXPECT_EQ(wall.data.GetSumPitchDLString(stress), QString());
    EXPECT_EQ(wall.data.GetSumPlanDLString(stress), QString());

    VeroziZadiDataClass empty;
    EXPECT_EQ(empty.GetSumDLString(stress, true), QStringLiteral("0"));
}

TEST(NamedLoadUdl, FifteenCommaFieldsFromTheSumsAndTheLiveLoadCases)
{
    VeroziZadiDataClass none;
    none.setLiveLoad(QStringLiteral("   "));
    EXPECT_FALSE(none.GetHasLoad());
    EXPECT_EQ(none.GetUDLString(), QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"));

    VeroziZadiDataClass cases;
    cases.CreateAndAddDeadLoad()->setMagnitude(0.456);
    cases.setLiveLoad(QStringLiteral("1.5"));
    cases.CreateAndAddLiveLoad()->setMagnitude(QStringLiteral("0 1.5"));
    cases.CreateAndAddLiveLoad()->setMagnitude(QStringLiteral("Q"));
    // 0.456 is rounded to two decimals and the live load follows it. The cases start at the third
    // field: "0 1.5" yields 1.5, while "Q" is no number and yields 0.
    EXPECT_EQ(cases.GetUDLString(), QStringLiteral("0.46,1.5,1.5,0,0,0,0,0,0,0,0,0,0,0,0"));
    EXPECT_TRUE(cases.GetHasLiveLoadCase(1));
    EXPECT_FALSE(cases.GetHasLiveLoadCase(2));
    // Asking for a case that does not exist answers false.
    EXPECT_FALSE(cases.GetHasLiveLoadCase(3));
    EXPECT_TRUE(cases.HasLongMagnitude());

    VeroziZadiDataClass imported;
    imported.ImportDataFromUDLString(QStringLiteral("0.5,1.5,2"));
    ASSERT_EQ(imported.numberOfDeadLoads(), 1);
    EXPECT_EQ(imported.GetDeadLoad(1)->magnitude(), 0.5);
    EXPECT_EQ(imported.liveLoad(), QStringLiteral("1.5"));
    // Six cases are made although the text holds a value for just the first; the others stay
    // empty.
    ASSERT_EQ(imported.GetNumberOfLiveLoadCases(), 6);
    EXPECT_EQ(imported.GetLiveLoadCase(1)->magnitude(), QStringLiteral("2"));
    EXPECT_EQ(imported.GetLiveLoadCase(6)->magnitude(), QString());
}

TEST(NamedLoadSetters, OnlyChangesMarkTheLoadModified)
{
    ZMObjectClass owner;
    auto* data = new VeroziZadiDataClass(&owner);
    // Declared after the owner, so the record is destroyed first, while its parent still exists.
    std::unique_ptr<VeroziZadiDataClass> keep(data);
    data->setArea(10);
    EXPECT_TRUE(owner.modified());
    data->setModifiedFlag(false);
    owner.setModifiedFlag(false);
    // A difference of 5e-7 is too small to count as a change, and so is setting an empty mark to
    // empty.
    data->setArea(10 + 5e-7);
    data->setMark(QStringLiteral(""));
    EXPECT_FALSE(data->modified());
    data->setMark(QStringLiteral("R1234567890123456"));
    // Marks are cut to 15 characters; the text given has 17.
    EXPECT_EQ(data->mark(), QStringLiteral("R12345678901234"));
    EXPECT_TRUE(owner.modified());
}

TEST(NamedLoadCopies, PasteAddsCopiesAndClearKeepsDatesAndBlock)
{
    VeroziZadiDataClass source;
    source.setMark(QStringLiteral("R1"));
    source.setDateMarkCreated(100);
    source.setDefaultDataBlockName(QStringLiteral("Block"));
    DeadLoadClass* dl = source.CreateAndAddDeadLoad();
    dl->setDescription(QStringLiteral("Tiles"));
    dl->setLocation(ll_Wall);
    LiveLoadClass* ll = source.CreateAndAddLiveLoad();
    ll->setMagnitude(QStringLiteral("1.5"));
    ll->setApplyLocation(true);

    VeroziZadiDataClass target;
    // This load is there before the paste, so a count of 2 shows that pasting adds to the list.
    target.CreateAndAddDeadLoad();
    source.PastePropertiesTo(target);
    EXPECT_EQ(target.mark(), QStringLiteral("R1"));
    EXPECT_EQ(target.dateMarkCreated(), 100);
    EXPECT_EQ(target.GetDefaultDataBlockName(), QString());
    ASSERT_EQ(target.numberOfDeadLoads(), 2);
    EXPECT_EQ(target.GetDeadLoad(2)->description(), QStringLiteral("Tiles"));
    EXPECT_EQ(target.GetDeadLoad(2)->location(), ll_Wall);
    // The pasted load belongs to the target, so it is a copy and not the source's own object.
    EXPECT_EQ(target.GetDeadLoad(2)->parent(), &target);
    EXPECT_FALSE(target.GetLiveLoadCase(1)->applyLocation());

    source.ClearAllData();
    EXPECT_EQ(source.mark(), QString());
    EXPECT_EQ(source.numberOfDeadLoads(), 0);
    EXPECT_EQ(source.dateMarkCreated(), 100);
    EXPECT_EQ(source.GetDefaultDataBlockName(), QStringLiteral("Block"));
}

TEST(DeadLoadLibrary, UniqueDescriptionsAndCounts)
{
    DeadLoadCollectionClass library;
    DeadLoadClass* first = library.CreateAndAddDeadLoad();
    EXPECT_FALSE(library.modified());
    first->setDescription(QStringLiteral("Material 1"));
    DeadLoadClass* third = library.CreateAndAddDeadLoad();
    third->setDescription(QStringLiteral("Material 3"));
    third->setLocation(ll_Floor);
    // The lowest free number is taken, here the gap between 1 and 3.
    EXPECT_EQ(library.GetNextUniqueDescription(), QStringLiteral("Material 2"));
    EXPECT_TRUE(library.LoadDescriptionAlreadyExists(QStringLiteral("Material 3"), nullptr));
    // The load given as second argument is left out of the search, so a load does not clash with
    // its own description.
    EXPECT_FALSE(library.LoadDescriptionAlreadyExists(QStringLiteral("Material 3"), third));
    EXPECT_FALSE(library.LoadDescriptionAlreadyExists(QStringLiteral("material 3"), nullptr));
    EXPECT_EQ(library.GetNumberOfTypeDeadLoads(ll_Floor), 1);
    EXPECT_EQ(third->number(), 2);
}
