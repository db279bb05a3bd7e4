/*
 * Exercises the rules behind the end bearing setup of joists, floor beams and internal bearers. A
 * test puts values into the job, builds the rules from a set of inputs, calls Open to load them,
 * then imitates the user by setting a field and calling its click or change handler. Handlers
 * update visibility and clear choices that no longer apply. Ok validates, may refuse with a prompt
 * and a control to focus, and otherwise writes the values to the record of the chosen member end.
 * Stored values therefore have to be in place before Open, and results are read back from the job
 * after Ok.
 */
#include "takeoff/dialogs/EndSupportRules.h"

#include "takeoff/dialogs/tests/EndSupportJobFixture.h"

#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

using R = EndSupportRules;

// The refusal reads the same for blocking at the support and at the overhang end, so a test tells
// the two apart by the focus returned.
const QString onlyIJoists = QStringLiteral("DOLVANE blocking can only be used with Timber I-Joists.");

} // namespace

TEST(EndSupportRules, CutToLengthBlockingIsOfferedOnlyForAListedSpacingOfTheMembersSize)
{
    EndSupportJob t;
    struct Case { int spacing; const char* size; bool offered; };
    // The fixture's file lists "240x45=450 600". The spacing 60 is part of the text "600" but is
    // not an entry, so spacings have to be compared as whole values. The size 190x45 has no entry
    // at all.
    const Case cases[] = {{600, "240x45", true}, {450, "240x45", true}, {500, "240x45", false},
                          {600, "190x45", false}, {60, "240x45", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        SCOPED_TRACE(c.size);
        EndSupportInputs in = t.joistInputs();
        in.JoistSpacing = c.spacing;
        in.Size = QString::fromLatin1(c.size);
        R r(in);
        r.Open();
        QStringList expected{QStringLiteral("Current Material"), QStringLiteral("Vesk Rim"),
                             QStringLiteral("LVL Block")};
        // The extra item goes in before "Other Material", which moves from index 3 to index 4.
        // Code that works with the index has to allow for that shift.
        if (c.offered)
            expected.append(QStringLiteral("Cut to Length Blocking"));
        expected.append(QStringLiteral("Other Material"));
        EXPECT_EQ(r.BlockingMaterialItems, expected);
        EXPECT_EQ(r.CutToLengthOffered(), c.offered);
    }
    // another state has no cut-to-length blocking
    t.p.j.session.ClientData.PutState(NSW);
    // Spacing and size are again 600 and 240x45, the pair offered above, so the state alone makes
    // the difference: the file's entry is keyed by timber, grade and VIC.
    R r(t.joistInputs());
    r.Open();
    EXPECT_FALSE(r.CutToLengthOffered());
}

TEST(EndSupportRules, AStoredBlockingChoiceOpensOnItsItemAndEachItemStoresItsCode)
{
    EndSupportJob t;
    // selection and specific are the stored code and timber name; item is the list index they
    // should open on.
    struct Open { int spacing; int selection; const char* specific; int item; };
    // The stored codes are 0 for the current material, 1 for a timber found by name, 2 for other
    // material and 3 for cut to length. Code 2 opens on item 4 at spacing 600 but on item 3 at
    // 500, where the list is shorter. A name that is no longer listed falls back to item 0.
    const Open opens[] = {
        {600, 0, "", 0}, {600, 1, "LVL Block", 2}, {600, 1, "Gone", 0}, {600, 2, "", 4}, {600, 3, "", 3},
        // without cut-to-length blocking a stored 3 opens on "Current Material"
        {500, 3, "", 0}, {500, 2, "", 3},
    };
    for (const Open& c : opens) {
        SCOPED_TRACE(testing::Message() << c.spacing << " " << c.selection << " " << c.specific);
        t.boundary().PutNewBlockingMaterialSelection(c.selection);
        t.boundary().PutSpecificBlocingMaterial(QString::fromLatin1(c.specific));
        EndSupportInputs in = t.joistInputs();
        in.JoistSpacing = c.spacing;
        R r(in);
        r.Open();
        EXPECT_EQ(r.BlockingMaterialEdit, c.item);
    }
    struct Store { int spacing; int item; int selection; const char* specific; };
    // Item 3 stores code 3 at spacing 600 but code 2 at 500, because the list position alone does
    // not identify the material.
    const Store stores[] = {
        {600, 0, 0, ""}, {600, 1, 1, "Vesk Rim"}, {600, 2, 1, "LVL Block"}, {600, 3, 3, ""}, {600, 4, 2, ""},
        {500, 3, 2, ""},
    };
    // No answers are scripted, since none of these choices should raise a question; the check
    // after the loop confirms it.
    ScriptedPrompts prompts;
    for (const Store& c : stores) {
        SCOPED_TRACE(testing::Message() << c.spacing << " item " << c.item);
        // An old name is put in first, so the empty results show that choosing an item other than
        // a listed timber clears it.
        t.boundary().PutSpecificBlocingMaterial(QStringLiteral("old"));
        EndSupportInputs in = t.joistInputs();
        in.JoistSpacing = c.spacing;
        // Item 1 is refused for solid timber joists, so the member has to be an I-joist for that
        // row to be stored.
        in.IJoist = true;
        R r(in);
        r.Open();
        r.BlockingMaterialEdit = c.item;
        r.BlockingMaterialEditClick();
        ASSERT_TRUE(r.Ok());
        EXPECT_EQ(t.boundary().GetNewBlockingMaterialSelection(), c.selection);
        EXPECT_EQ(t.boundary().GetSpecificBlocingMaterial(), QString::fromLatin1(c.specific));
    }
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(EndSupportRules, TheSingleSkinTestReadsTheProgramsWallTypesThenTheUsers)
{
    EndSupportJob t;
    // "UCAV" and "USKIN" exist in the user's file alone, so they are resolved only if that file is
    // consulted as well.
    t.p.j.folder.write(QStringLiteral("UserWallType.dta"),
                       "[Wall Types]\nUCAV=1\nUSKIN=1\n[UCAV]\nSingle Skin=0\n[USKIN]\nSingle Skin=1\n");
    // "BV" of the program's file sets no "Single Skin" in this job's file: it
    // reads as single skin; a cavity is only where a file says so
    t.p.j.folder.write(QStringLiteral("WallType.dta"),
                       "[Wall Types]\nBV=1\nFR=1\nNOKEY=1\n[BV]\nSingle Skin=0\n[FR]\nSingle Skin=1\n");
    const QString p = t.path();
    // Adds a wall of the given type on floor 1 and returns its mark. Callers pass different
    // heights so that the walls do not lie on top of one another.
    const auto wall = [&](const char* type, int y) {
        return t.job().AddExternalData(QPoint(0, y), QPoint(5000, y), 1, QString::fromLatin1(type), p, p, p,
                                       QStringLiteral("R"), false);
    };
    struct Case { int mark; bool singleSkin; };
    // A type counts as a cavity wall when its entry says "Single Skin=0". A type without that key,
    // a type in neither file and a bearing that is a beam rather than a wall all read as single
    // skin.
    const Case cases[] = {{t.p.singleSkin, true}, {t.p.cavity, false}, {wall("UCAV", 10000), false},
                          {wall("USKIN", 11000), true}, {wall("NOKEY", 12000), true},
                          {wall("NONE", 13000), true}, {t.beam, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        R r(t.inputs(t.beam, c.mark));
        r.Open();
        EXPECT_EQ(r.SingleSkin(), c.singleSkin);
        // the outside face is offered over a cavity wall only
        r.BearLengthSelect = R::FullBearing;
        r.BearLengthSelectClick();
        // The outside face choice belongs to the overhang controls, so an overhang on a full
        // bearing is switched on before its visibility is compared.
        r.Overhangedit = true;
        r.OverhangeditClick();
        EXPECT_TRUE(r.OHPanelVisible);
        EXPECT_EQ(r.OutSideFaceEditVisible, !c.singleSkin);
    }
}

TEST(EndSupportRules, TheBearingChoiceShowsItsControlsAndAHiddenOverhangIsUnchecked)
{
    EndSupportJob t;
    R r(t.joistInputs());
    r.Open();
    // Setting the field alone changes nothing else; the handler called after it recomputes what is
    // visible, so the two go together as they would in the dialog.
    r.BearLengthSelect = R::FullBearing;
    r.BearLengthSelectClick();
    r.Overhangedit = true;
    r.OverhangeditClick();
    r.OHDistEdit = 450;
    r.OHDistEditChange();
    EXPECT_TRUE(r.OverhangeditVisible);
    EXPECT_TRUE(r.BlockingPanelVisible);
    EXPECT_FALSE(r.ButtIntoPanelVisible);
    EXPECT_TRUE(r.EndOHBlockingPanelVisible) << "an overhang of a joist area offers its end blocking";
    r.EndOHBlockingSelect = true;
    r.EndOHBlockingSelectClick();

    // Leaving full bearing starts a chain: the overhang is unticked, and with it the end blocking
    // that depended on it. Without this, Ok could store choices the user can no longer see.
    r.BearLengthSelect = R::ButtsInto;
    r.BearLengthSelectClick();
    EXPECT_TRUE(r.ButtIntoPanelVisible);
    EXPECT_FALSE(r.BlockingPanelVisible);
    EXPECT_FALSE(r.OverhangeditVisible);
    EXPECT_FALSE(r.Overhangedit);
    EXPECT_FALSE(r.AddOverhang());
    EXPECT_FALSE(r.RafterCutIJoistSelectVisible);
    EXPECT_FALSE(r.EndOHBlockingPanelVisible);
    EXPECT_FALSE(r.EndOHBlockingSelect) << "the hidden overhang end blocking is cleared";

    // The overhang has to be ticked again because going back to full bearing does not restore it.
    // The next change then shows that a half bearing drops it too, while the rafter cut stays on
    // offer.
    r.BearLengthSelect = R::FullBearing;
    r.BearLengthSelectClick();
    r.Overhangedit = true;
    r.OverhangeditClick();
    r.BearLengthSelect = R::HalfBearOnto;
    r.BearLengthSelectClick();
    EXPECT_FALSE(r.Overhangedit);
    EXPECT_FALSE(r.OHPanelVisible);
    EXPECT_TRUE(r.RafterCutIJoistSelectVisible);
    EXPECT_FALSE(r.SpecificBearingLengthPanelVisible);
    r.BearLengthSelect = R::SpecificBearingLength;
    r.BearLengthSelectClick();
    EXPECT_TRUE(r.SpecificBearingLengthPanelVisible);
    EXPECT_EQ(r.BearingType(), R::SpecificBearingLength);
}

// Both orders are tried. The choice already present wins, and the one just clicked is unticked
// with a prompt.
TEST(EndSupportRules, RafterCutAndOverhangExcludeEachOther)
{
    EndSupportJob t;
    ScriptedPrompts prompts;
    EndSupportInputs in = t.joistInputs();
    in.IJoist = true;
    R r(in);
    r.Open();
    r.BearLengthSelect = R::FullBearing;
    r.BearLengthSelectClick();
    // The cut is made while no overhang is present, so it is accepted and turns on the web
    // reinforcement by itself.
    r.RafterCutIJoistSelect = true;
    r.RafterCutIJoistSelectClick();
    EXPECT_TRUE(r.WebReinforcementSelect) << "a rafter cut is reinforced";
    EXPECT_TRUE(r.RafterCutPanelVisible);
    r.Overhangedit = true;
    r.OverhangeditClick();
    EXPECT_FALSE(r.Overhangedit);
    EXPECT_FALSE(r.OHPanelVisible);
    // The cut is taken off first; otherwise the overhang would be refused again and the opposite
    // order could not be tested.
    r.RafterCutIJoistSelect = false;
    r.RafterCutIJoistSelectClick();
    r.Overhangedit = true;
    r.OverhangeditClick();
    r.RafterCutIJoistSelect = true;
    r.RafterCutIJoistSelectClick();
    EXPECT_FALSE(r.RafterCutIJoistSelect);
    EXPECT_EQ(prompts.texts(),
              QStringList({QStringLiteral("Overhangs can not be added when a rafter cut is at the end of an I-Joist"),
                           QStringLiteral("Rafter cuts can not be placed when an overhang is present")}));
}

TEST(EndSupportRules, TheCaptionsAndTheDolvaneRefusalNameTheOverhangOrTheCantilever)
{
    EndSupportJob t;
    struct Case { bool floorPlan; const char* add; const char* distance; const char* blocking; const char* end; };
    // The floor plan flag of the member's floor picks the wording: true speaks of cantilevers and
    // joists, false of overhangs and rafters.
    const Case cases[] = {
        {true, "Add Cantilever", "Cantilever distance", "Apply End Cantilever Blocking", "Cantilever"},
        {false, "Add Overhang", "Overhang distance", "Apply End Overhang Blocking", "Overhang"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.add);
        t.job().PutFloorPlan(1, c.floorPlan);
        EndSupportInputs in = t.joistInputs();
        // With a solid timber joist the refusal for non-I-joists could come up instead of the one
        // tested here.
        in.IJoist = true;
        R r(in);
        r.Open();
        EXPECT_EQ(r.Caption, QStringLiteral("End Bearing Setup"));
        EXPECT_EQ(r.OverhangeditCaption, QString::fromLatin1(c.add));
        EXPECT_EQ(r.OHDistLabel, QString::fromLatin1(c.distance));
        EXPECT_EQ(r.EndOHBlockingCaption, QString::fromLatin1(c.blocking));
        EXPECT_EQ(r.Label4, c.floorPlan ? QStringLiteral("Brackets for double joists")
                                        : QStringLiteral("Brackets for double rafters"));
        r.BearLengthSelect = R::FullBearing;
        r.BearLengthSelectClick();
        r.Overhangedit = true;
        r.OverhangeditClick();
        r.OHDistEdit = 300;
        r.OHDistEditChange();
        r.EndOHBlockingSelect = true;
        r.EndOHBlockingSelectClick();
        // Item 1 at the support clashes with the end blocking switched on just before, and it is
        // this combination that Ok refuses.
        r.BlockingMaterialEdit = 1;
        r.BlockingMaterialEditClick();
        // The first pass ends with this flag stored as true, so it is reset here; otherwise the
        // check after the refused Ok would read the earlier pass's value.
        t.boundary().PutJoistBoundaryAddOH(false);
        ScriptedPrompts prompts;
        R::Focus focus = R::Focus::None;
        // The refusal reports the control to return to and sets the list back to item 0, which is
        // why the second Ok succeeds without another edit.
        EXPECT_FALSE(r.Ok(&focus));
        EXPECT_EQ(prompts.texts(),
                  QStringList(QStringLiteral("DOLVANE blocking can not be used at the end support when blocking is "
                                             "applied to the %1 end.")
                                  .arg(QString::fromLatin1(c.end))));
        EXPECT_EQ(focus, R::Focus::BlockingMaterial);
        EXPECT_EQ(r.BlockingMaterialEdit, 0);
        EXPECT_FALSE(t.boundary().GetJoistBoundaryAddOH()) << "a refused OK stores nothing";
        // once the list is back on "Current Material", OK goes through
        EXPECT_TRUE(r.Ok());
        EXPECT_TRUE(t.boundary().GetJoistBoundaryAddOH());
        EXPECT_TRUE(t.boundary().GetJoistBoundaryApplyOHEndEndBlocking());
    }
}

// The two ends have separate material lists, so a solid timber joist is tried with the rim board
// at the support and then at the overhang end.
TEST(EndSupportRules, TheRimBoardIsRefusedForSolidTimberJoistsAtEitherEnd)
{
    EndSupportJob t;
    ScriptedPrompts prompts;
    {
        R r(t.joistInputs());
        r.Open();
        r.BlockingMaterialEdit = 1;
        r.BlockingMaterialEditClick();
        R::Focus focus = R::Focus::None;
        EXPECT_FALSE(r.Ok(&focus));
        EXPECT_EQ(focus, R::Focus::BlockingMaterial);
        EXPECT_EQ(r.BlockingMaterialEdit, 0);
        EXPECT_TRUE(r.Ok());
    }
    {
        // A new rules object starts with the support's list on an accepted item, so this refusal
        // can come only from the overhang end's list.
        R r(t.joistInputs());
        r.Open();
        r.BearLengthSelect = R::FullBearing;
        r.BearLengthSelectClick();
        r.Overhangedit = true;
        r.OverhangeditClick();
        r.OHDistEdit = 300;
        r.OHDistEditChange();
        r.EndOHBlockingSelect = true;
        r.EndOHBlockingSelectClick();
        r.EndOHBlockingMaterialEdit = 1;
        r.EndOHBlockingMaterialEditClick();
        R::Focus focus = R::Focus::None;
        EXPECT_FALSE(r.Ok(&focus));
        EXPECT_EQ(focus, R::Focus::EndOHBlockingMaterial);
        EXPECT_EQ(r.EndOHBlockingMaterialEdit, 0);
    }
    // Two entries for three calls of Ok: the retry after the reset asked nothing.
    EXPECT_EQ(prompts.texts(), QStringList({onlyIJoists, onlyIJoists}));
    // an I-joist takes the rim board at its end
    EndSupportInputs in = t.joistInputs();
    in.IJoist = true;
    R r(in);
    r.Open();
    // The click handler is left out here; Ok reads the list index itself when it stores the
    // material.
    r.BlockingMaterialEdit = 1;
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(t.boundary().GetSpecificBlocingMaterial(), QStringLiteral("Vesk Rim"));
}

TEST(EndSupportRules, WithoutBlockingTimbersItemOneIsNoRimBoard)
{
    // item 1 is then "Other Material": choosing it is no rim-board refusal
    EndSupportJob t;
    // The file is rewritten without timbers and without the cut to length sections, which leaves a
    // list of two items.
    t.p.j.folder.write(QStringLiteral("ZODURUDIV.IVA"), "[Blocking Timber]\n");
    ScriptedPrompts prompts;
    R r(t.joistInputs());
    r.Open();
    ASSERT_EQ(r.BlockingMaterialItems, QStringList({QStringLiteral("Current Material"),
                                                    QStringLiteral("Other Material")}));
    r.BlockingMaterialEdit = 1;
    // The same index 1 was refused for a solid timber joist in the test above, so the refusal has
    // to depend on a timber being listed there and not on the number.
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(t.boundary().GetNewBlockingMaterialSelection(), 2);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(EndSupportRules, OtherBlockingMaterialMustHaveBeenChosenWhenBlockingIsApplied)
{
    EndSupportJob t;
    // An empty material and a full bearing are stored before Open, so the dialog starts with the
    // blocking panel showing and nothing chosen.
    t.boundary().PutJoistBoundaryMaterial(QString());
    t.boundary().PutJoistBoundaryBearingDistance(R::FullBearing);
    ScriptedPrompts prompts;
    R r(t.joistInputs());
    r.Open();
    ASSERT_TRUE(r.BlockingPanelVisible);
    r.ApplyBlockingEdit = true;
    r.ApplyBlockingEditClick();
    // Item 4 is "Other Material" at the fixture's spacing of 600, where cut to length takes item
    // 3.
    r.BlockingMaterialEdit = 4;
    r.BlockingMaterialEditClick();
    EXPECT_TRUE(r.SelectBlockingMaterial1Visible);
    R::Focus focus = R::Focus::None;
    EXPECT_FALSE(r.Ok(&focus));
    EXPECT_EQ(focus, R::Focus::SelectBlockingMaterial);
    EXPECT_EQ(prompts.texts(), QStringList(QStringLiteral("You have not selected any material for the end blocking. "
                                                          "Please select the material to use as the end blocking.")));
    BlockingMaterialValues chosen;
    chosen.material = QStringLiteral("Radiata Pine");
    chosen.grade = QStringLiteral("MGP10");
    chosen.depth = QStringLiteral("240");
    chosen.width = QStringLiteral("35");
    chosen.treatmentClass = -1;
    // Supplying a material is the sole change between the refused Ok and the accepted one. The
    // same first argument is used to write and to read back.
    r.PutBlockingMaterial(false, chosen);
    EXPECT_EQ(r.BlockingMaterial(false), chosen);
    EXPECT_TRUE(r.Ok());
    EXPECT_TRUE(t.boundary().GetJoistBoundaryApplyEndBlocking());
    EXPECT_EQ(t.boundary().GetNewBlockingMaterialSelection(), 2);
}

TEST(EndSupportRules, ABracketByOthersNeedsANameAndTheDoubleOneToo)
{
    EndSupportJob t;
    t.boundary().PutJoistBoundaryBearingDistance(R::ButtsInto);
    // The doubled joist has to exist before Open, because the controls for the double bracket
    // depend on finding one at this support.
    t.addDoubledJoist();
    ScriptedPrompts prompts;
    R r(t.joistInputs());
    r.Open();
    ASSERT_TRUE(r.DoubleControlsVisible);
    r.HangingBracketRequiredSelect = true;
    r.HangingBracketRequiredSelectClick();
    r.SupplyBracketSelect = R::BracketByOthers;
    r.SupplyBracketSelectClick();
    ASSERT_TRUE(r.BracketsByOtherPanelVisible);
    // A name made of blanks counts as missing.
    r.BracketNameEdit = QStringLiteral("   ");
    R::Focus focus = R::Focus::None;
    EXPECT_FALSE(r.Ok(&focus));
    EXPECT_EQ(focus, R::Focus::BracketName);
    r.BracketNameEdit = QStringLiteral("JH by builder");
    // With the single bracket named, the check moves on to the double one. The names are therefore
    // tested in a fixed order, with one prompt per attempt.
    EXPECT_FALSE(r.Ok(&focus));
    EXPECT_EQ(focus, R::Focus::DoubleBracketName);
    EXPECT_EQ(prompts.texts(),
              QStringList({QStringLiteral("No bracket by other has been entered. Please enter a description into "
                                          "this field."),
                           QStringLiteral("No double bracket by other has been entered. Please enter a description "
                                          "into this field.")}));
    // The valid single name was not written either: a refusal at the second name leaves the whole
    // record as it was.
    EXPECT_TRUE(t.boundary().GetJoistBoundaryBracketByOther().isEmpty());
    r.DoubleBracketNameEdit = QStringLiteral("DJH by builder");
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(t.boundary().GetJoistBoundaryBracketByOther(), QStringLiteral("JH by builder"));
    EXPECT_EQ(t.boundary().GetJoistBoundaryDoubleBracketByOther(), QStringLiteral("DJH by builder"));
    EXPECT_FALSE(t.boundary().GetJoistBoundarySupplyBracket());
}

TEST(EndSupportRules, TheHangerIsStoredAtItsEndOfEveryMemberAndClearedWhenNotRequired)
{
    EndSupportJob t;
    // The order matters below: once Joist is ruled out, k <= BeamRight selects the beam ends, and
    // the values also serve as numbers in the bracket names.
    enum Kind { Joist, BeamLeft, BeamRight, BearerStart, BearerEnd };
    struct Hanger { QString name; int fixing; };
    // Reads the bracket from the place that belongs to the given member end. Going through
    // boundary(), beamRecord() or bearerRecord() on each call selects the right record again after
    // other calls have moved the selection.
    const auto hanger = [&t](Kind k) -> Hanger {
        switch (k) {
        case Joist:
            return {t.boundary().GetJoistBoundaryJoisthangerName_(),
                    t.boundary().GetJoistBoundaryJoistHangerFixingNumber()};
        case BeamLeft: return {t.beamRecord().HangLeft, t.beamRecord().HangLeftConnectionDetail_};
        case BeamRight: return {t.beamRecord().HangRight, t.beamRecord().HangRightConnectionDetail};
        case BearerStart: return {t.bearerRecord().StartBracketName, t.bearerRecord().StartBracketFixingDetail};
        case BearerEnd: return {t.bearerRecord().EndBracketName, t.bearerRecord().EndBracketFixingDetail};
        }
        return {};
    };
    const auto putHanger = [&t](Kind k, const QString& name) {
        switch (k) {
        case Joist:
            t.boundary().PutJoistBoundaryJoisthangerName_(name);
            t.boundary().PutJoistBoundaryJoistHangerFixingNumber(4);
            break;
        case BeamLeft: t.beamRecord().HangLeft = name; t.beamRecord().HangLeftConnectionDetail_ = 4; break;
        case BeamRight: t.beamRecord().HangRight = name; t.beamRecord().HangRightConnectionDetail = 4; break;
        case BearerStart:
            t.bearerRecord().StartBracketName = name;
            t.bearerRecord().StartBracketFixingDetail = 4;
            break;
        case BearerEnd: t.bearerRecord().EndBracketName = name; t.bearerRecord().EndBracketFixingDetail = 4; break;
        }
    };
    for (Kind k : {Joist, BeamLeft, BeamRight, BearerStart, BearerEnd}) {
        SCOPED_TRACE(int(k));
        // The places are refilled on every pass because the previous pass cleared one of them. The
        // names JH0 to JH4 differ, so a bracket read from or written to the wrong end shows up.
        for (Kind o : {Joist, BeamLeft, BeamRight, BearerStart, BearerEnd})
            putHanger(o, QStringLiteral("JH%1").arg(int(o)));
        EndSupportInputs in = k == Joist ? t.joistInputs()
                              : k <= BeamRight ? t.inputs(t.beam, t.p.cavity)
                                               : t.inputs(t.bearer, t.p.cavity);
        // Left is false for BeamRight and BearerEnd alone; the joist case runs with it true.
        in.Left = k != BeamRight && k != BearerEnd;
        R r(in);
        r.Open();
        EXPECT_TRUE(r.HangingBracketRequiredSelect);
        EXPECT_EQ(r.SelectedLabel, QStringLiteral("JH%1").arg(int(k)));
        EXPECT_EQ(r.HangerFixing(), 4);
        // Turning the bracket off hides its controls, but the stored name goes only when Ok runs.
        // In the pass for BeamLeft, for example, JH1 becomes empty while JH0, JH2, JH3 and JH4
        // remain.
        r.HangingBracketRequiredSelect = false;
        r.HangingBracketRequiredSelectClick();
        EXPECT_FALSE(r.SupplyBracketSelectVisible);
        EXPECT_FALSE(r.HangingBracketPanelVisible);
        ASSERT_TRUE(r.Ok());
        for (Kind o : {Joist, BeamLeft, BeamRight, BearerStart, BearerEnd})
            EXPECT_EQ(hanger(o).name, o == k ? QString() : QStringLiteral("JH%1").arg(int(o))) << int(o);
    }
}

TEST(EndSupportRules, EachEndOfABeamOrBearerTakesItsOwnValues)
{
    EndSupportJob t;
    // The beam and bearer have no bracket of their own yet, so the one last used in the job is
    // offered while the "required" box stays unticked.
    t.job().PutLastBeamBracket(QStringLiteral("LAST"));
    ScriptedPrompts prompts;
    // Both passes share one job, with the left end first, so the first pass can also check that
    // the right end has not been written.
    for (bool left : {true, false}) {
        SCOPED_TRACE(left);
        for (int member : {t.beam, t.bearer}) {
            R r([&] {
                EndSupportInputs in = t.inputs(member, t.p.cavity);
                in.Left = left;
                return in;
            }());
            r.Open();
            // The kind of member is found from its mark; the inputs do not state it.
            EXPECT_EQ(r.member(), member == t.beam ? R::FloorBeamOrLintel : R::InternalBearer);
            EXPECT_FALSE(r.BlockingPanelVisible);
            EXPECT_FALSE(r.HangingBracketRequiredSelect);
            EXPECT_EQ(r.SelectedLabel, QStringLiteral("LAST")) << "the last beam bracket is offered";
            r.BearLengthSelect = R::FullBearing;
            r.BearLengthSelectClick();
            r.Overhangedit = true;
            r.OverhangeditClick();
            r.OHDistEdit = 600;
            r.OHDistEditChange();
            // The support is the cavity wall, over which measuring to the outside face is on
            // offer.
            r.OutSideFaceEdit = true;
            r.OutSideFaceEditClick();
            r.ConnectionsByOthersSelect = true;
            r.ConnectionsByOthersSelectClick();
            // This type opens the free text field, whose content is stored as the description.
            r.ConnectionType = OtherDescription;
            r.ConnectionTypeClick();
            EXPECT_TRUE(r.OtherConnectionsEditVisible);
            r.OtherConnectionsEdit = QStringLiteral("bolted by the builder");
            // The specific length is stored although full bearing is selected, so it is kept for a
            // later change of bearing type.
            r.SpecificBearingLengthEdit = 90;
            ASSERT_TRUE(r.Ok());
        }
        const TElemenData& b = t.beamRecord();
        EXPECT_EQ(left ? b.FullBearingLeft : b.FullBearingRight, R::FullBearing);
        EXPECT_TRUE(left ? b.AddOverHangLeft : b.AddOverHangRight);
        EXPECT_EQ(left ? b.OHLengthLeft : b.OHLengthRight, 600);
        EXPECT_TRUE(left ? b.OHToOutSideFaceLeft : b.OHToOutSideFaceRight);
        EXPECT_EQ(left ? b.SpecificBearingLengthLeft : b.SpecificBearingLengthRight, 90);
        EXPECT_TRUE(left ? b.ConnectionsByOthersLeft : b.ConnectionsByOthersRight);
        EXPECT_EQ(left ? b.ConnectionsByOthersTypeLeft : b.ConnectionsByOthersTypeRight, OtherDescription);
        EXPECT_EQ(left ? b.ConnectionsByOthersDescriptionLeft : b.ConnectionsByOthersDescriptionRight,
                  QStringLiteral("bolted by the builder"));
        const TInternalBearerRecord& br = t.bearerRecord();
        EXPECT_EQ(left ? br.FullBearingStart : br.FullBearingEnd, R::FullBearing);
        EXPECT_EQ(left ? br.OHLengthStart : br.OHLengthEnd, 600);
        EXPECT_TRUE(left ? br.OHOutSideStart : br.OHOutSideEnd);
        EXPECT_EQ(left ? br.SpecificBearingLengthStart : br.SpecificBearingLengthEnd, 90);
        EXPECT_TRUE(left ? br.StartConnectionsByOthers : br.EndConnectionsByOthers);
        EXPECT_EQ(left ? br.StartConnectionsByOthersType : br.EndConnectionsByOthersType, OtherDescription);
        if (left) {
            // the right end is still as it was
            EXPECT_EQ(b.OHLengthRight, 0);
            EXPECT_FALSE(b.ConnectionsByOthersRight);
            EXPECT_EQ(br.OHLengthEnd, 0);
            EXPECT_FALSE(br.EndConnectionsByOthers);
        }
    }
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(EndSupportRules, AParallelSupportTakesItsBearingLengthInTheOverhangLength)
{
    EndSupportJob t;
    TElemenData& b = t.beamRecord();
    // The records are marked as parallel and given a half bearing before Open, to see how an older
    // setting of that kind is taken over.
    b.RightParallel = true;
    b.FullBearingRight = R::HalfBearOnto;
    b.OHLengthRight = 120;
    TInternalBearerRecord& br = t.bearerRecord();
    br.EndSupportParallel = true;
    br.FullBearingEnd = R::HalfBearOnto;
    br.OHLengthEnd = 120;
    for (int member : {t.beam, t.bearer}) {
        SCOPED_TRACE(member);
        EndSupportInputs in = t.inputs(member, t.p.cavity);
        in.Left = false;
        R r(in);
        r.Open();
        // A support running along the member uses the second panel in place of the usual bearing
        // choice.
        EXPECT_TRUE(r.Panel2Visible);
        EXPECT_FALSE(r.Panel1Visible);
        EXPECT_EQ(r.BearingType(), R::FullBearing) << "a half bearing along a support is a full one";
        EXPECT_TRUE(r.AddOverhang());
        // The length comes from the overhang field of the record, here 120. That is also why
        // AddOverhang reads true although the user ticked nothing.
        EXPECT_EQ(r.BearLengthEdit, 120);
        EXPECT_FALSE(r.ButtIntoEdit);
        r.BearLengthEdit = 150;
        r.BearLengthEditChange();
        ASSERT_TRUE(r.Ok());
    }
    // Ok writes the converted bearing type back, so the half bearing is replaced in the job and
    // not just on screen.
    EXPECT_EQ(t.beamRecord().FullBearingRight, R::FullBearing);
    EXPECT_EQ(t.beamRecord().OHLengthRight, 150);
    EXPECT_TRUE(t.beamRecord().AddOverHangRight);
    // the bearer keeps its bearing length along the support too
    EXPECT_EQ(t.bearerRecord().OHLengthEnd, 150);
}

TEST(EndSupportRules, TheSpecificBearingLengthRunsFrom35ToTheMaximumAtLeast35)
{
    EndSupportJob t;
    struct Case { int maximum; int stored; int max; int shown; };
    // A maximum below 35 is raised to 35, so 10 gives a range of one value and the stored 80 shows
    // as 35. With a maximum of 200 a stored 20 is raised to 35, and with 100 a stored 150 is cut
    // to 100.
    const Case cases[] = {{10, 80, 35, 35}, {35, 0, 35, 35}, {200, 80, 200, 80}, {200, 20, 200, 35},
                          {100, 150, 100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximum);
        // The length is stored before Open, which is where it is fitted into the range.
        t.boundary().PutJoistBoundarySpecificBearingLength(c.stored);
        EndSupportInputs in = t.joistInputs();
        in.MaximumBearingLength = c.maximum;
        R r(in);
        r.Open();
        EXPECT_EQ(r.SpecificBearingLengthMax(), c.max);
        EXPECT_EQ(r.SpecificBearingLengthEdit, c.shown);
    }
}

TEST(EndSupportRules, ADoubledJoistAtTheSupportOffersTheDoubleBracket)
{
    EndSupportJob t;
    t.job().PutLastJoistDoubleBracket(QStringLiteral("DJ-90"));
    t.boundary().PutJoistBoundaryBearingDistance(R::ButtsInto);
    {
        R r(t.joistInputs());
        r.Open();
        EXPECT_FALSE(r.DoubleControlsVisible);
    }
    // The object above saw no doubled joist, so a new one is opened after the joist is added.
    t.addDoubledJoist();
    t.boundary().PutJoistBoundaryJoisthangerName_(QStringLiteral("JH-45"));
    t.boundary().PutJoistBoundarySupplyBracket(true);
    R r(t.joistInputs());
    r.Open();
    EXPECT_TRUE(r.DoubleControlsVisible);
    EXPECT_TRUE(r.HangingBracketPanelVisible);
    EXPECT_EQ(r.SelectedLabel, QStringLiteral("JH-45"));
    // The boundary has no double bracket of its own, so the job's last one is filled in, and Ok
    // then stores it in the boundary.
    EXPECT_EQ(r.DoubleSelectedLabel, QStringLiteral("DJ-90")) << "the job's last double bracket";
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(t.boundary().GetJoistBoundaryDoubleJoistHangerName(), QStringLiteral("DJ-90"));
    EXPECT_TRUE(t.boundary().GetJoistBoundarySupplyBracket());
    // Ok also records the bracket as the job's last one, which later members are offered.
    EXPECT_EQ(t.job().GetLastJoistBracket(), QStringLiteral("JH-45"));

    // the placeholder is stored as no bracket
    t.job().PutLastJoistDoubleBracket(QString());
    // Both sources are emptied, since the Ok above saved "DJ-90" in the boundary and either one
    // would fill the label again.
    t.boundary().PutJoistBoundaryDoubleJoistHangerName(QString());
    R again(t.joistInputs());
    again.Open();
    // The label shows a text for the user, while the job keeps an empty name; storing the text
    // itself would make it look like a real bracket.
    EXPECT_EQ(again.DoubleSelectedLabel, QStringLiteral("not defined"));
    ASSERT_TRUE(again.Ok());
    EXPECT_TRUE(t.boundary().GetJoistBoundaryDoubleJoistHangerName().isEmpty());
    EXPECT_TRUE(t.job().GetLastJoistDoubleBracket().isEmpty());
}

TEST(EndSupportRules, AConstructionLineIsAFullBearingWithoutBearingChoice)
{
    EndSupportJob t;
    t.job().AddConstructionData(QPoint(0, 2000), QPoint(5000, 2000), 1);
    // LastMark is read straight after the line is added, because adding another element could
    // change it.
    const int line = t.job().LastMark;
    // This setting belongs to the area's boundary at the single-skin wall. The full bearing
    // expected below shows that it is not picked up for the construction line.
    t.boundary().PutJoistBoundaryBearingDistance(R::ButtsInto);
    R r(t.inputs(t.p.area, line));
    r.Open();
    // The area has no boundary record for this line, so there is nothing to load a bearing from or
    // to write one to.
    EXPECT_FALSE(r.BoundaryExists());
    EXPECT_FALSE(r.Panel1Visible);
    EXPECT_FALSE(r.Panel2Visible);
    EXPECT_FALSE(r.ButtIntoPanelVisible);
    // Although the choice of bearing is hidden, blocking and an overhang stay available, as they
    // do for a full bearing on a wall.
    EXPECT_TRUE(r.BlockingPanelVisible);
    EXPECT_EQ(r.BearingType(), R::FullBearing);
    EXPECT_TRUE(r.OverhangeditVisible);
    EXPECT_FALSE(r.Overhangedit);
    EXPECT_TRUE(r.Ok()) << "an area without a boundary there stores nothing";
}
