/*
 * Checks the path of the joist, floor beam and bearer defaults from the stored record to the
 * controls and back. A Show function fills a plain controls struct, a test changes its fields as a
 * user would, an Apply function works out which panels are shown or enabled, and a Store function
 * writes the result into a record. The structs do not react by themselves, so Apply has to be
 * called after a change before the flags are read. The last test passes joist controls on to the
 * client data check.
 */
#include "dialogs/JoistSettingsRules.h"

#include "dialogs/ClientDataRules.h"

#include <gtest/gtest.h>

using namespace JoistSettingsRules;

namespace {

// The blocking list shows these names between fixed items: 0 is the current material, 1 and 2 are
// these two, 3 is other material and 4 is cut to length. The item numbers used in the tests depend
// on there being two names.
const QStringList kBlockingTimbers{QStringLiteral("LOSP Pine"), QStringLiteral("Hardwood")};

// The selection and the material name have to agree: item 2 is the second blocking timber,
// Hardwood. If they differed, storing the unchanged controls would not give this record back.
TDefaultJoistData storedJoists()
{
    TDefaultJoistData d;
    d.DefaultSpacing = 450;
    d.DefaultBearingDistance = HalfBearOnto;
    d.DefaultApplyEndBlocking = true;
    d.NewDefaultBlockingMaterialSelection = 2;   // "Hardwood"
    d.BlockingMaterial = QStringLiteral("Hardwood");
    d.DefaultJoistOverSupport = true;
    d.DefaultJoistOverSupportNumberOf = 2;
    d.DefaultAlignJoistFromOutSide = 1;
    d.DefaultApplyInternalBlocking = true;
    d.DefaultBlockingEvery2ndJoist = true;
    d.DefaultFirstJoistAtJoistSpacing = false;
    d.DefaultFirstJoistOffSetDistance = 40;
    d.DefaultFirstJoistAlignment = 2;
    d.DefaultJoisthangerName = QStringLiteral("JH-90");
    return d;
}

} // namespace

TEST(JoistSettings, TheSubPageShowsItsRecordAndStoresItBackWhole)
{
    const TDefaultJoistData stored = storedJoists();
    TJoistSettingsControls c = ShowJoistSettings(stored, kBlockingTimbers);
    EXPECT_EQ(c.BlockingMaterialItems, QStringList({"Current Material", "LOSP Pine", "Hardwood", "Other Material",
                                                    "Cut to Length Blocking"}));
    EXPECT_EQ(c.JoistBlockingMaterialEdit, 2);
    // Position 1 stands for every second joist and position 2 for blocking at 1800; the record
    // sets only the first.
    EXPECT_EQ(c.JoistInternalBlockingAt, 1);
    EXPECT_EQ(c.JoistSelectedLabel, QStringLiteral("JH-90"));
    EXPECT_TRUE(c.BlockingPanelShown);
    EXPECT_FALSE(c.SelectBlockingMaterialShown);
    EXPECT_FALSE(c.HangingBracketPanelShown) << "a bearing choice hides the hanging bracket";
    EXPECT_TRUE(c.PlaceJoistControlsEnabled);
    EXPECT_TRUE(c.InternalBlockingAtEnabled);
    EXPECT_TRUE(c.FirstJoistSpacingEnabled);
    // shown and stored unchanged gives the record again
    TDefaultJoistData back = stored;
    // The name is spoilt on purpose. The record can only come out equal if storing item 2 writes
    // Hardwood over it.
    back.BlockingMaterial = QStringLiteral("kept");
    StoreJoistSettings(c, kBlockingTimbers, back);
    TDefaultJoistData expected = stored;
    EXPECT_EQ(back, expected);

    // at 1800 wins over every second joist; both go with internal blocking
    TDefaultJoistData both = stored;
    both.DefaultBlockingAt1800 = true;
    EXPECT_EQ(ShowJoistSettings(both, kBlockingTimbers).JoistInternalBlockingAt, 2);
    // Position 2 is chosen while internal blocking is switched off, so both stored flags have to
    // come out false.
    c.JoistBlockingoverInternalsupportsEdit = false;
    c.JoistInternalBlockingAt = 2;
    // "not defined" stores no hanger; a stored selection past the list selects nothing
    c.JoistSelectedLabel = NotDefined;
    StoreJoistSettings(c, kBlockingTimbers, back);
    EXPECT_FALSE(back.DefaultBlockingAt1800);
    EXPECT_FALSE(back.DefaultBlockingEvery2ndJoist);
    EXPECT_TRUE(back.DefaultJoisthangerName.isEmpty());
    TDefaultJoistData beyond = stored;
    // With two timbers the last item is 4, so a stored 9 fits no item and is shown as -1.
    beyond.NewDefaultBlockingMaterialSelection = 9;
    beyond.DefaultJoisthangerName.clear();
    const TJoistSettingsControls none = ShowJoistSettings(beyond, kBlockingTimbers);
    EXPECT_EQ(none.JoistBlockingMaterialEdit, -1);
    EXPECT_EQ(none.JoistSelectedLabel, NotDefined);
}

TEST(JoistSettings, TheFirstJoistDistanceIsRoundedHalfToEven)
{
    struct Case { double typed; int stored; };
    // The control holds a fraction and the record a whole number. 12.5 and 13.5 lie exactly
    // between two numbers and go to the even one, 12 and 14, and -0.5 goes to 0; 12.49 and 600.6
    // are simply rounded to the nearest.
    const Case cases[] = {{12.5, 12}, {13.5, 14}, {12.49, 12}, {-0.5, 0}, {600.6, 601}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TJoistSettingsControls controls = ShowJoistSettings({}, {});
        controls.FirstJoistSpacingEdit = c.typed;
        TDefaultJoistData d;
        StoreJoistSettings(controls, {}, d);
        EXPECT_EQ(d.DefaultFirstJoistOffSetDistance, c.stored);
    }
}

TEST(JoistSettings, TheBlockingMaterialChosenDecidesTheStoredMaterial)
{
    struct Case { int item; const char* material; bool selectShown; };
    // a blocking timber is stored by name; the other items keep what the
    // blocking material dialog (or the job) gave
    const Case cases[] = {{0, "kept", false}, {1, "LOSP Pine", false}, {3, "kept", true}, {4, "kept", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        TJoistSettingsControls controls = ShowJoistSettings(storedJoists(), kBlockingTimbers);
        controls.JoistBlockingMaterialEdit = c.item;
        ApplyJoistSettingsRules(controls);
        EXPECT_EQ(controls.SelectBlockingMaterialShown, c.selectShown);
        TDefaultJoistData d;
        // The starting text shows whether storing touches the name: item 1 replaces it by LOSP
        // Pine, while items 0, 3 and 4 leave it alone. The item number is stored in each case.
        d.BlockingMaterial = QStringLiteral("kept");
        StoreJoistSettings(controls, kBlockingTimbers, d);
        EXPECT_EQ(d.BlockingMaterial, QLatin1String(c.material));
        EXPECT_EQ(d.NewDefaultBlockingMaterialSelection, c.item);
    }
    // the timbers of the material code stored at OK decide, not those at show
    TJoistSettingsControls controls = ShowJoistSettings(storedJoists(), kBlockingTimbers);
    controls.JoistBlockingMaterialEdit = 1;
    TDefaultJoistData d;
    // Item 1 was shown as LOSP Pine, but the list given at storing holds only NZ Blocking. The
    // stored material is empty: neither the name shown nor the one now in that place is taken.
    StoreJoistSettings(controls, {QStringLiteral("NZ Blocking")}, d);
    EXPECT_TRUE(d.BlockingMaterial.isEmpty());
}

TEST(JoistSettings, RulesFollowTheControls)
{
    TJoistSettingsControls c = ShowJoistSettings(storedJoists(), kBlockingTimbers);
    c.JoistBearLengthSelect = ButtsInto;
    c.PlaceJoist = false;
    c.JoistBlockingoverInternalsupportsEdit = false;
    c.HalfJoistEdit = true;
    // The four changes above take effect on the flags only here.
    ApplyJoistSettingsRules(c);
    EXPECT_FALSE(c.BlockingPanelShown);
    EXPECT_FALSE(c.PlaceJoistControlsEnabled);
    EXPECT_FALSE(c.InternalBlockingAtEnabled);
    EXPECT_FALSE(c.FirstJoistSpacingEnabled);
    // Only the bearing changes this time, so it alone brings the blocking panel back. Full
    // bearing, like half bearing, leaves the hanging bracket panel hidden.
    c.JoistBearLengthSelect = FullBearing;
    ApplyJoistSettingsRules(c);
    EXPECT_TRUE(c.BlockingPanelShown);
    EXPECT_FALSE(c.HangingBracketPanelShown);

    TDefaultFloorBeamData beam{FullBearing, QString()};
    TFloorBeamSettingsControls f = ShowFloorBeamSettings(beam);
    // An empty bracket name is shown as the "not defined" text, just as the joist page does with
    // an empty hanger name.
    EXPECT_EQ(f.FloorBeamHangingBracketLabel, NotDefined);
    EXPECT_FALSE(f.HangingBracketPanelShown);
    f.FloorBeamBearingSelect = HalfBearOnto;
    f.FloorBeamHangingBracketLabel = QStringLiteral("FBH-1");
    StoreFloorBeamSettings(f, beam);
    EXPECT_EQ(beam.DefaultBearingDistance, int(HalfBearOnto));
    EXPECT_EQ(beam.DefaultJoisthangerName, QStringLiteral("FBH-1"));
}

TEST(SubFloorSettings, TheBearerPageShowsItsModelsAndCutsThemTo100Characters)
{
    TDefaultSubFloorData d;
    d.DefaultExternalPlaceBearerAlongBoundary = false;
    d.DefaultExternalPierSpacing = 1800;
    d.DefaultInternalModel = QStringLiteral("Bearer 2 Span");
    TSubFloorSettingsControls c = ShowSubFloorSettings(d);
    EXPECT_FALSE(c.StumpPanelShown);
    EXPECT_EQ(ModelLabel(c.ExternalModel), NoModelSelected);
    EXPECT_EQ(ModelLabel(c.InternalModel), QStringLiteral("Bearer 2 Span"));
    c.ExternalPlaceBearerAlongBoundaryEdit = true;
    ApplySubFloorSettingsRules(c);
    EXPECT_TRUE(c.StumpPanelShown);
    // The controls accept 120 characters, and the cut to the first 100 happens on storing.
    c.ExternalModel = QString(120, QLatin1Char('M'));
    c.InternalPierSpacingEdit = 2400;
    c.InternalUseIGPiersSelect = true;
    c.ExternalIGWallBeamEdit = true;
    TDefaultSubFloorData stored;
    StoreSubFloorSettings(c, stored);
    EXPECT_EQ(stored.DefaultExternalModel.toQString(), QString(100, QLatin1Char('M')));
    EXPECT_EQ(stored.DefaultInternalModel.toQString(), QStringLiteral("Bearer 2 Span"));
    EXPECT_TRUE(stored.DefaultExternalPlaceBearerAlongBoundary);
    EXPECT_TRUE(stored.DefaultExternalIGWallSystem);
    // This spacing was never edited, so the 1800 has passed from the record through the controls
    // and back.
    EXPECT_EQ(stored.DefaultExternalPierSpacing, 1800);
    EXPECT_EQ(stored.DefaultInternalPierSpacing, 2400);
    EXPECT_TRUE(stored.DefaultInternalUseIGPier);
}

TEST(JoistSettings, EndBlockingOfOtherMaterialWithoutAMaterialFailsCheckTen)
{
    struct Case { bool apply; int item; const char* material; bool fails; };
    // The check fails only if end blocking is on, item 3 is chosen and the material is empty. The
    // first row meets all three; the next three rows each change one of them, and the last tries
    // the other fixed item.
    const Case cases[] = {
        {true, 3, "", true},            // other material, none chosen
        {true, 3, "Hardwood", false},   // chosen through the blocking material dialog
        {false, 3, "", false},          // no end blocking
        {true, 0, "", false},           // the joists' own material
        {true, 4, "", false},           // cut to length blocking
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        TDefaultJoistData job = storedJoists();
        job.BlockingMaterial = QLatin1String(c.material);
        TJoistSettingsControls controls = ShowJoistSettings(job, kBlockingTimbers);
        controls.JoistApplyBlockingEdit = c.apply;
        controls.JoistBlockingMaterialEdit = c.item;
        ClientDataRules::TClientDataEntries e;
        // The other entries are filled in so that no other check fails; otherwise the cases that
        // expect no failure would report one.
        e.Reference = QStringLiteral("R-1");
        e.StateIndex = 0;
        e.ClientName = QStringLiteral("Acme");
        e.Category = 1;
        FillEndBlockingCheck(controls, job, e);
        const auto failure = ClientDataRules::CheckClientDataEntries(e);
        // A wrong outcome stops here, so the details below are read only when a failure was
        // expected and has come.
        ASSERT_EQ(failure.has_value(), c.fails);
        if (failure) {
            EXPECT_EQ(failure->Number, 10);
            EXPECT_EQ(failure->Page, ClientDataRules::JoistSettingsPage);
            EXPECT_EQ(failure->SubPage, QStringLiteral("Joists"));
            EXPECT_EQ(failure->Focus, QStringLiteral("SelectJoistBlockingMaterial1"));
        }
    }
}
