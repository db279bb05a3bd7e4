/*
 * Checks the rules behind the client data pages as plain functions on values, without a window.
 * Several tests run a table of cases through one function and compare the texts exactly, so a
 * changed wording fails as well as a changed rule. Rules that read or write files get temporary
 * folders in the place of the working, shared or program folder. The category tests first build a
 * job or save marks under an old category, then apply a new one and read everything back.
 */
#include "dialogs/ClientDataRules.h"
#include "model/member/TDesignData.h"

#include "core/load/KelvraProgramConstants.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"

#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ClientDataRules;

TEST(WindClassification, SpeedsGiveTheirClassTextByEquality)
{
    struct Case { bool cyclonic; MaterialCodeTypeSet code; double speed; const char* text; };
    // A speed has to equal a listed value; nothing is rounded to the nearest class. In Australia
    // 40 gives N2, but 40.5 and 45 give class 0. In New Zealand an unlisted speed gives the error
    // text instead, so 44 is High and 45 an error. The cyclonic flag picks another table: 50 is N3
    // without it and C1 with it. A speed of 0 means no wind condition in both countries.
    const Case cases[] = {
        {false, mct_Australia, 40, "Wind Classification N2"},
        {false, mct_Australia, 86, "Wind Classification N6"},
        {false, mct_Australia, 34, "Wind Classification N1"},
        {false, mct_Australia, 45, "Wind Classification N0"},
        {false, mct_Australia, 50, "Wind Classification N3"},
        {false, mct_Australia, 40.5, "Wind Classification N0"},
        {true, mct_Australia, 61, "Wind Classification C2"},
        {true, mct_Australia, 50, "Wind Classification C1"},
        {true, mct_Australia, 40, "Wind Classification C0"},
        {false, mct_Australia, 0, "No Wind Condition Defined"},
        {true, mct_NewZealand, 0, "No Wind Condition Defined"},
        {false, mct_NewZealand, 37, "Wind Classification Medium"},
        {false, mct_NewZealand, 44, "Wind Classification High"},
        {false, mct_NewZealand, 32.4, "Wind Classification Low"},
        {false, mct_NewZealand, 55, "Wind Classification Extra High"},
        {false, mct_NewZealand, 40, "Error determining wind speed"},
        {false, mct_NewZealand, 45, "Error determining wind speed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GetWindClassificationString(c.cyclonic, c.code, c.speed), QString::fromLatin1(c.text));
    }
    // The bare class numbers behind the texts. 86 is class 6 in the table above but 4 when
    // cyclonic, and 34, which is N1 there, has no cyclonic class and gives 0.
    EXPECT_EQ(GetWindClassFromSpeed(false, 74), 5);
    EXPECT_EQ(GetWindClassFromSpeed(true, 86), 4);
    EXPECT_EQ(GetWindClassFromSpeed(true, 34), 0);
}

TEST(NewJobDefaults, DeliveryIsTwoDaysAheadOnAWorkingDay)
{
    // 2026-12-17 is a Thursday
    const QDate thursday(2026, 12, 17);
    // Qt counts Monday as 1, so Thursday is 4. The expected dates below rest on this weekday.
    ASSERT_EQ(thursday.dayOfWeek(), 4);
    // Two calendar days are added first, then a weekend is skipped. Thursday the 17th gives
    // Saturday the 19th, which moves on to Monday the 21st.
    EXPECT_EQ(NewJobDeliveryDate(thursday), QDate(2026, 12, 21));                 // Monday
    // Friday the 18th gives Sunday the 20th and moves on by one day. Counting two working days
    // would have given Tuesday the 22nd.
    EXPECT_EQ(NewJobDeliveryDate(thursday.addDays(1)), QDate(2026, 12, 21));      // Friday -> Monday
    EXPECT_EQ(NewJobDeliveryDate(thursday.addDays(4)), QDate(2026, 12, 23));      // Monday -> Wednesday
    // Saturday the 19th plus two is already Monday, so nothing is moved.
    EXPECT_EQ(NewJobDeliveryDate(thursday.addDays(2)), QDate(2026, 12, 21));      // Saturday -> Monday
    EXPECT_EQ(NewJobDeliveryDate(thursday.addDays(-1)), QDate(2026, 12, 18));     // Wednesday -> Friday
}

TEST(NewJobFile, ReferenceProposesItsFileNameAndTakenNamesAreRefused)
{
    // The slash and the colon each become one space, while the hyphen in the next reference is
    // kept.
    EXPECT_EQ(ProposedJobFileName(QStringLiteral("A/B:C")), QStringLiteral("A B C.TCT"));
    EXPECT_EQ(ProposedJobFileName(QStringLiteral("R-9")), QStringLiteral("R-9.TCT"));

    TestFolder folder;
    EXPECT_FALSE(JobNameTaken(folder.path(), QStringLiteral("R-9")));
    // any file of the job's set takes the name, in any letter case
    folder.write(QStringLiteral("r-9cost.dta"), "x");
    // "r-9cost.dta" is, apart from letter case, the cost file that TimberCostProfileChoice names
    // for this job. A leftover of that kind is enough to refuse the name, even without a TCT file.
    EXPECT_TRUE(JobNameTaken(folder.path(), QStringLiteral("R-9")));
    EXPECT_FALSE(JobNameTaken(folder.path(), QStringLiteral("R-10")));
    folder.write(QStringLiteral("R-10.VNR"), "x");
    EXPECT_TRUE(JobNameTaken(folder.path(), QStringLiteral("R-10")));
    // a file that only starts with the name is another job's
    folder.write(QStringLiteral("R-11X.TCT"), "x");
    // A search for names starting with "R-11" would find "R-11X.TCT", so what follows the job name
    // has to be compared too.
    EXPECT_FALSE(JobNameTaken(folder.path(), QStringLiteral("R-11")));
    EXPECT_EQ(JobNameTakenMessage(QStringLiteral("R-9")),
              QStringLiteral("The job R-9 already exists in this folder. Choose another name for the new job."));
}

namespace {

// Entries that pass every check: an Australian job with its state,
// client and category.
TClientDataEntries passing()
{
    TClientDataEntries e;
    e.Reference = QStringLiteral("R-9");
    e.StateListShown = true;
    // Index 0 is a real choice, the first state in the list; -1 stands for none.
    e.StateIndex = 0;
    e.ClientName = QStringLiteral("Acme");
    e.JobAddress = QStringLiteral("1 Main St");
    e.ClientAddress = QStringLiteral("2 Side St");
    e.CategoryShown = true;
    // 0 means that no category is chosen, so the lowest value that passes is 1.
    e.Category = 1;
    return e;
}

} // namespace

TEST(ClientDataOk, EachCheckFailingAloneGivesItsMessagePageAndFocus)
{
    // If the starting entries failed by themselves, the cases below would report that failure
    // instead of their own.
    ASSERT_FALSE(CheckClientDataEntries(passing()).has_value());
    struct Case {
        int number;
        // Changes a fresh copy of passing() so that one check fails. No change carries over from
        // one case to the next.
        std::function<void(TClientDataEntries&)> spoil;
        const char* message;
        ClientDataPage page;
        const char* focus;
    };
    // The numbers follow the order in which the checks run. Text made of blanks counts as missing,
    // as cases 1, 3 and 6 show. Case 5 also fills in the amendment number, so that check 6 would
    // have nothing to report. Case 9 uses 0.5 and still gets the message about zero, so the test
    // is not a plain comparison with 0. Case 10 needs both of its flags, with the material left
    // empty.
    const Case cases[] = {
        {1, [](auto& e) { e.Reference = QStringLiteral("   "); }, "No reference has been entered.", ClientJobPage,
         "JobReferenceEdit"},
        {2, [](auto& e) { e.StateIndex = -1; }, "Select the state that this job is located.", NoPage, "StateSelect"},
        {3, [](auto& e) { e.ClientName = QStringLiteral(" "); }, "No company name has been entered.", ClientJobPage,
         "ClientNameEdit"},
        {4, [](auto& e) { e.DeliverToJobAddress = true; e.JobAddress.clear(); },
         "No job address has been entered.  This is required when Deliver order to job address has been selected.",
         ClientJobPage, "JobAddressEdit"},
        {5, [](auto& e) { e.Amendment = e.Preliminary = true; e.AmendmentNumber = QStringLiteral("A"); },
         "Preliminary Job and Amendment can not be selected at the same time.  Please select one or the other.",
         ClientJobPage, "PreliminaryJobSelect"},
        {6, [](auto& e) { e.Amendment = true; e.AmendmentNumber = QStringLiteral("  "); },
         "No amendment number/letter has been entered.  This is required if you have ticked the amendment box.",
         ClientJobPage, "AmendmentEdit"},
        {7, [](auto& e) { e.ClassificationShown = true; }, "You have not set the building classification", NoPage,
         "BuildingClassificationSelect"},
        {8, [](auto& e) { e.Category = 0; }, "Please select the Structural Category", ClientJobPage,
         "Category1Select"},
        {9, [](auto& e) { e.BlockingAtSpecificLengths = true; e.BlockingLength = 0.5; },
         "The length to supply blocking lengths to is set to zero", JoistSettingsPage, "SupplyRandomBlockingLengthValueEdit"},
        {10, [](auto& e) { e.JoistEndBlocking = e.JoistBlockingIsOtherMaterial = true; },
         "You have not selected the material to use for the joist end blocking. Please select this material.",
         JoistSettingsPage, "SelectJoistBlockingMaterial1"},
        {11, [](auto& e) { e.ClientAddress = QStringLiteral("A & B"); },
         "the character \"&\" was found in the client address. This character can not be used. Please remove this "
         "character and replace it.",
         ClientJobPage, "ClientAddressEdit"},
        {12, [](auto& e) { e.JobAddress = QStringLiteral("Lot 1 & 2"); },
         "the character \"&\" was found in the job address. This character can not be used. Please remove this "
         "character and replace it.",
         ClientJobPage, "JobAddressEdit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        TClientDataEntries e = passing();
        c.spoil(e);
        const auto failure = CheckClientDataEntries(e);
        // Ends the test if nothing failed, since the lines below read through the optional.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->Number, c.number);
        EXPECT_EQ(failure->Message, QString::fromLatin1(c.message));
        EXPECT_EQ(failure->Page, c.page);
        EXPECT_EQ(failure->Focus, QString::fromLatin1(c.focus));
    }
    // the joists sub-page goes with check 10
    TClientDataEntries e = passing();
    e.JoistEndBlocking = e.JoistBlockingIsOtherMaterial = true;
    EXPECT_EQ(CheckClientDataEntries(e)->SubPage, QStringLiteral("Joists"));
    // Naming a material is all it takes to pass, with both flags still set.
    e.JoistBlockingMaterial = QStringLiteral("LOSP");
    EXPECT_FALSE(CheckClientDataEntries(e).has_value());
    // the checks run in order: the first failing one speaks
    e = passing();
    // Checks 1 and 3 would both fail here, and just the first is reported.
    e.Reference.clear();
    e.ClientName.clear();
    EXPECT_EQ(CheckClientDataEntries(e)->Number, 1);
    // a hidden state list, classification or category group asks nothing
    e = passing();
    // The values left behind would fail checks 2 and 8 if their groups were shown. The
    // classification group needs no line, because passing() already leaves it hidden.
    e.StateListShown = false;
    e.StateIndex = -1;
    e.CategoryShown = false;
    e.Category = 0;
    EXPECT_FALSE(CheckClientDataEntries(e).has_value());
}

TEST(ClientDataOk, StoredFormsOfThePageValues)
{
    // Either the overall increase or the separate ones are kept, not both. From {8, 3, 4} with all
    // items chosen the 8 stays and the others become 0.
    const TCostIncreases all = StoredCostIncreases(true, {8, 3, 4});
    EXPECT_EQ(all.OverAll, 8);
    EXPECT_EQ(all.Timber, 0);
    EXPECT_EQ(all.Metal, 0);
    EXPECT_TRUE(ShowsAllItems(all));
    // The other way round the 8 is dropped and the 3 kept. ShowsAllItems() then recovers the
    // choice from the stored figures alone.
    const TCostIncreases parts = StoredCostIncreases(false, {8, 3, 0});
    EXPECT_EQ(parts.OverAll, 0);
    EXPECT_EQ(parts.Timber, 3);
    EXPECT_FALSE(ShowsAllItems(parts));

    // A row with a blank title is dropped even though it has a reference, and later rows move up:
    // "Eng" goes from the third place to the second. The list is filled with empty rows to its old
    // length of four.
    const QList<TSupportingDocument> docs = CompactSupportingDocuments(
        {{QStringLiteral("Plans"), QStringLiteral("P1"), QStringLiteral("1/1")}, {QStringLiteral("  "), QStringLiteral("x"), {}},
         {QStringLiteral("Eng"), QStringLiteral("E2"), {}}, {}});
    ASSERT_EQ(docs.size(), 4);
    EXPECT_EQ(docs[0].Title, QStringLiteral("Plans"));
    EXPECT_EQ(docs[1].Reference, QStringLiteral("E2"));
    EXPECT_EQ(docs[2], TSupportingDocument{});
    EXPECT_EQ(docs[3], TSupportingDocument{});

    // A half goes to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14. Rounding halves
    // upwards would turn 12.5 into 13.
    EXPECT_EQ(StoredFirstJoistDistance(12.5), 12);
    EXPECT_EQ(StoredFirstJoistDistance(13.5), 14);
    EXPECT_EQ(StoredFirstJoistDistance(13.4), 13);

    // With the list hidden the index is not used, so -1 does no harm and the result is VIC. The
    // structure type below works alike and gives 1 when hidden.
    EXPECT_EQ(StoredState(false, -1), VIC);
    EXPECT_EQ(StoredState(true, 3), SA);
    EXPECT_EQ(StoredStructureType(false, 0), 1);
    EXPECT_EQ(StoredStructureType(true, 3), 3);

    // Each note is closed by a tilde, the last one too. Reading back must not make an extra empty
    // note out of the text after the final tilde.
    EXPECT_EQ(BuildersNotesToStored({QStringLiteral("one"), QStringLiteral("two")}), QStringLiteral("one~two~"));
    EXPECT_EQ(BuildersNotesFromStored(QStringLiteral("one~two~")), QStringList({"one", "two"}));
    // Splitting an empty text would usually give one empty note; here the list has to be empty.
    EXPECT_TRUE(BuildersNotesFromStored(QString()).isEmpty());
}

TEST(LoadsRules, RegionCodesAndTheUpdateQuestion)
{
    EXPECT_EQ(SnowRegionCode(mct_Australia, SA), QStringLiteral("14"));
    EXPECT_EQ(SnowRegionCode(mct_Australia, WA), QStringLiteral("15"));
    EXPECT_EQ(SnowRegionCode(mct_Australia, QLD), QStringLiteral("13"));
    // ALL and VIC share the code 11, while SA, WA and QLD have their own.
    EXPECT_EQ(SnowRegionCode(mct_Australia, ALL), QStringLiteral("11"));
    EXPECT_EQ(SnowRegionCode(mct_Australia, VIC), QStringLiteral("11"));
    // The country is decided first: an Australian state passed along with New Zealand still gives
    // the New Zealand code.
    EXPECT_EQ(SnowRegionCode(mct_NewZealand, TAS), QStringLiteral("21"));
    // The unit sets the number of decimals: kPa values show one, so 2 is written as 2.0 in the
    // last case, while kg/m^2 values such as 20 show none.
    EXPECT_EQ(UpdateDefaultLoadQuestion(QStringLiteral("Floor Live Load"), 0.5, 1.5, QStringLiteral("kPa")),
              QStringLiteral("Do you wish to update the default Floor Live Load from 0.5kPa to 1.5kPa?"));
    EXPECT_EQ(UpdateDefaultLoadQuestion(QStringLiteral("Roof Dead Load"), 20, 25, QStringLiteral("kg/m^2")),
              QStringLiteral("Do you wish to update the default Roof Dead Load from 20kg/m^2 to 25kg/m^2?"));
    EXPECT_EQ(UpdateDefaultLoadQuestion(QStringLiteral("X"), 1.5, 2, QStringLiteral("kPa")),
              QStringLiteral("Do you wish to update the default X from 1.5kPa to 2.0kPa?"));
}

TEST(BracketCostProfiles, ListIsCopiedFromTheSharedFolderWithDefaultFirst)
{
    TestFolder working;
    TestFolder shared;
    const QString file = QStringLiteral("COST PROFILES/BRACKET COSTS/Bracket Cost Profiles.DTA");
    shared.write(file, "[Profiles]\nBuilder A=1\nBuilder B=1\n");
    // An entry already in the list shows that loading replaces the content and does not add to it.
    QStringList list{QStringLiteral("stale")};
    LoadBracketCostProfileList(working.path(), shared.path(), list);
    EXPECT_EQ(list, QStringList({"DEFAULT", "Builder A", "Builder B"}));
    EXPECT_TRUE(working.exists(file));
    // "DEFAULT" already first is not doubled; the working copy is read
    working.write(file, "[Profiles]\nDEFAULT=1\nC=1\n");
    // The shared file still names Builder A and Builder B. That they are gone from the list shows
    // that an existing working file is not copied over again.
    LoadBracketCostProfileList(working.path(), shared.path(), list);
    EXPECT_EQ(list, QStringList({"DEFAULT", "C"}));
    // no profile file anywhere: the default alone
    TestFolder empty;
    LoadBracketCostProfileList(empty.path(), empty.path(), list);
    EXPECT_EQ(list, QStringList({"DEFAULT"}));
}

TEST(CostProfiles, TheFirstTickedItemChoosesTheProfile)
{
    const QString job = QStringLiteral("R-9");
    // With nothing ticked there is no choice at all, so a caller has to test the result before
    // reading it.
    EXPECT_FALSE(TimberCostProfileChoice({}, job).has_value());
    EXPECT_FALSE(BracketCostProfileChoice({}, job).has_value());
    struct Case { bool timber; QStringList ticked; const char* profile; bool saved; };
    // Only the order of the ticked items differs between the first and third case, and so does the
    // profile. Timber profiles get "Cost" added to the name, so "Builder A" becomes "Builder
    // ACost.DTA", while the bracket profile "Builder B" becomes "Builder B.DTA". The entry for
    // costs saved with the file uses the job's name instead and sets the flag.
    const Case cases[] = {
        {true, {"Default", "Builder A"}, "ZIDUZAZU.DTA", false},
        {true, {"Cost saved with file"}, "R-9Cost.DTA", true},
        {true, {"Builder A", "Default"}, "Builder ACost.DTA", false},
        {false, {"Cost saved with file"}, "R-9Bracket Cost.DTA", true},
        {false, {"DEFAULT"}, "DEFAULT.DTA", false},
        {false, {"Builder B"}, "Builder B.DTA", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        const auto choice = c.timber ? TimberCostProfileChoice(c.ticked, job) : BracketCostProfileChoice(c.ticked, job);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->Profile, QString::fromLatin1(c.profile));
        EXPECT_EQ(choice->SavedWithFile, c.saved);
    }
    // The default profile is recognised in any mix of letter case. For other profiles the folder
    // before the backslash is cut off and the file name is shown whole, with its "Cost" and
    // extension.
    EXPECT_EQ(CostProfileLabel(QStringLiteral("zIduzazu.dta")), QStringLiteral("Default"));
    EXPECT_EQ(CostProfileLabel(QStringLiteral("COST PROFILES\\Builder ACost.DTA")), QStringLiteral("Builder ACost.DTA"));
}

TEST(StructuralCategory, EveryMemberOfEveryFloorTakesTheNewCategory)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    // floor beams and lintels on both floors, designed under category 1
    TTakeoffElementData& elements = job.GetElementData();
    qint32 last = 0;
    // One member of each kind goes on floor 1 and two on floor 2, which makes the 2 x (1 + 2) = 6
    // counted at the end. The unequal numbers show whether the walk goes past the first member of
    // a list.
    for (int floor : {1, 2})
        for (bool lintel : {false, true})
            for (int n = 0; n < floor; ++n) {
                TElementList* list = lintel ? elements.GetLintelsstartPtr(floor) : elements.GetFloorBeamstartPtr(floor);
                PElementData e = elements.AddElementPtr(*list, nullptr, -1, last, true, floor);
                ASSERT_TRUE(e);
                e->StructuralCategory = 1;
                // Set to true so that the later false can only come from the new category. The
                // joist areas below are prepared the same way.
                e->MemberOK = true;
            }
    TDefaultJoistData defaults;
    TTimberPropertiesRecord material;
    material.Material = QStringLiteral("Radiata Pine");
    // Four edges of a 4000 by 3000 rectangle. Each starts where the one before ends, and the last
    // returns to the start, so the outline is closed.
    const QStringList extents{"-1 0 0 4000 0 0", "-1 4000 0 4000 3000 0", "-1 4000 3000 0 3000 0", "-1 0 3000 0 0 0"};
    // Floor 2 is named twice to give it two areas, three in all.
    for (int floor : {1, 2, 2})
        job.AddNewJoistArea(floor, extents, defaults, material);
    TTakeJoistData& joists = job.GetJoistData();
    for (int floor : {1, 2}) {
        // This already places the cursor on the first area, so the loop handles it before moving
        // on; a plain while loop on SetNextJoist() would skip it.
        ASSERT_TRUE(joists.SetJoistAreaToStart(floor));
        do {
            joists.PutJoistStructuralCategory(1);
            joists.PutJoistOk(true);
        } while (joists.SetNextJoist());
    }
    TestFolder folder;
    // No design marks are saved in this folder, so the test concerns the job in memory. The next
    // test covers the saved ones.
    EXPECT_EQ(ApplyStructuralCategory(job, 2, mct_Australia, folder.path(), QStringLiteral("House"), folder.path()), 0);
    int areas = 0;
    for (int floor : {1, 2}) {
        ASSERT_TRUE(joists.SetJoistAreaToStart(floor));
        do {
            ++areas;
            EXPECT_EQ(joists.GetJoistStructuralCategory(), 2);
            EXPECT_FALSE(joists.GetJoistOk());
        } while (joists.SetNextJoist());
    }
    // Without the count, a walk that stopped early would pass unnoticed, as it would check just
    // the areas it reached.
    EXPECT_EQ(areas, 3);
    int beams = 0;
    for (int floor : {1, 2})
        for (bool lintel : {false, true}) {
            ASSERT_TRUE(lintel ? elements.SetLintelsToStart(floor) : elements.SetFloorBeamToStart(floor));
            do {
                const PElementData e = lintel ? elements.GetLintelsPtr() : elements.GetFloorBeamPtr();
                ++beams;
                EXPECT_EQ(e->StructuralCategory, 2) << floor << lintel;
                EXPECT_FALSE(e->MemberOK) << floor << lintel;
            } while (lintel ? elements.SetNextLintels() : elements.SetNextFloorBeam());
        }
    EXPECT_EQ(beams, 6);
}

TEST(StructuralCategory, TheCallersDesignDataHoldsNoMarkOfTheOldCategory)
{
    TestFolder folder;
    const QString job = QStringLiteral("House");
    for (const char* mark : {"B1", "J2"}) {
        // A new object for each mark, so nothing of B1 is carried into J2.
        TDesignData design;
        design.PutMark(QLatin1String(mark));
        design.PutStructuralCategory(1);
        design.PutMemberCalculated(true);
        ASSERT_TRUE(design.SaveMark(folder.path(), job, folder.path()));
    }
    // the design program has B1 open
    TDesignData callers;
    ASSERT_TRUE(callers.LoadMark(mct_Australia, folder.path(), job, folder.path(), QStringLiteral("B1")));
    TTakeoffData takeoff;
    // The last argument is the caller's own copy of B1, which still holds category 1. If just the
    // saved marks were changed, the next save of that copy would put the old category back.
    EXPECT_EQ(ApplyStructuralCategory(takeoff, 3, mct_Australia, folder.path(), job, folder.path(), &callers), 0);
    // J2 is changed in the same call, yet the caller's object has to stay on the mark it had open.
    EXPECT_EQ(callers.GetMark(), QStringLiteral("B1"));
    EXPECT_EQ(callers.GetStructuralCategory(), 3);
    EXPECT_FALSE(callers.GetMemberCalculated());
    // saving the open mark again keeps the new category
    ASSERT_TRUE(callers.SaveMark(folder.path(), job, folder.path()));
    // B1 has been written again by the caller since the change, J2 has not, so both ways to the
    // saved value are read back.
    for (const char* mark : {"B1", "J2"}) {
        TDesignData back;
        ASSERT_TRUE(back.LoadMark(mct_Australia, folder.path(), job, folder.path(), QLatin1String(mark)));
        EXPECT_EQ(back.GetStructuralCategory(), 3) << mark;
        EXPECT_FALSE(back.GetMemberCalculated()) << mark;
    }
}

TEST(DefaultWalls, TheShippedWallTypesFillBothListsAfterNone)
{
    // the shipped tables as the program folder and the shared data-base
    // folder; the working folder is empty, so the user's table is taken over
    TestFolder system, database;
    for (const char* f : {"WallType.dta", "UserWallType.dta"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(LUMORA_SOURCE_DIR "/data/") + QLatin1String(f),
                                system.file(QLatin1String(f))));
    // The last argument picks the list. Both calls read the same tables, but apart from "None" the
    // two results have no wall in common.
    EXPECT_EQ(DefaultWallChoices(system.path(), database.path(), system.path(), true),
              QStringList({"None", "Brick Veneer", "Timber Frame"}));
    EXPECT_EQ(DefaultWallChoices(system.path(), database.path(), system.path(), false),
              QStringList({"None", "Internal 90", "Internal 70", "Internal 70 Stud"}));
    // no wall tables at all: only "None" to choose
    TestFolder empty;
    EXPECT_EQ(DefaultWallChoices(empty.path(), empty.path(), empty.path(), true), QStringList({"None"}));
}
