/*
 * Checks the text and number rules behind the timber displays, mostly as tables of cases fed to
 * free functions: bearing notes, size texts, state flags, treatment choice and order lengths. The
 * treatment test also writes availability into a temporary folder and then fills the boxes from
 * it, and the last test saves a design mark and reads its timber back by mark and job.
 */
#include "model/takeoff/TakeoffUtilities.h"

#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/member/TDesignData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TakeoffUtilities;

TEST(TakeoffTimberTexts, BearingDescriptionsOfOneMemberEnd)
{
    struct Case {
        int full, overhang;
        const char* bracket;
        int type;
        bool byOthers, stiffen, rafterCut, outside, addOverhang, parallel, supply;
        const char* byOthersText;
        const char* expected;
    };
    // full is 2 for a full bearing, 1 for half and 0 for a hanger or butt joint. In these cases
    // the outside face and the "as per" words show when byOthers and outside are both set, and an
    // overhang of 0 is left out. parallel turns the overhang into a bearing length and replaces
    // the rest. A bracket of blanks counts as none, and without supply a hanger gives nothing
    // unless byOthersText has words for it.
    const Case cases[] = {
        {2, 50, "", 0, true, false, false, true, true, false, false, "",
         "Full bear onto to the outside face with a 50mm O/H as per engineering details"},
        {2, 0, "", 1, true, false, false, true, true, false, false, "",
         "Full bear onto to the outside face as per architectural details"},
        {2, 50, "", 0, false, false, false, false, false, false, false, "", "Full bear onto"},
        {1, 50, "", 0, false, false, false, true, true, false, false, "", "Half bear onto"},
        {1, 50, "", 0, false, true, true, false, false, false, false, "", "Half bear onto with reinforced rafter cut"},
        {2, 0, "", 0, false, false, true, false, false, false, false, "", "Full bear onto with rafter cut"},
        {2, 75, "", 0, true, false, false, false, false, true, false, "", "75mm bearing length"},
        {0, 0, "   ", 0, false, false, false, false, false, false, true, "", "Butts into"},
        {0, 0, "JH240", 0, false, false, false, false, false, false, true, "", "JH240"},
        {0, 0, "JH240", 0, false, false, false, false, false, false, false, "", ""},
        {0, 0, "JH240", 0, false, false, false, false, false, false, false, "Hanger by builder", "Hanger by builder"},
        {0, 0, "", 2, true, false, false, false, false, false, true, "", "Butts into bolted cleat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(GetBearingStr(c.full, c.overhang, QString::fromLatin1(c.bracket), QStringLiteral("bolted cleat"),
                                c.type, c.byOthers, c.stiffen, c.rafterCut, c.outside, c.addOverhang, c.parallel,
                                c.supply, QString::fromLatin1(c.byOthersText)),
                  QString::fromLatin1(c.expected));
    }
}

TEST(TakeoffTimberTexts, SizeTextsAndDisplayFormats)
{
    TestFolder dir;
    EXPECT_EQ(SetSizeStr(mct_Australia, "T", "240", "45", "G", dir.path(), 2), "2/240x45 G T");
    EXPECT_EQ(SetSizeStr(mct_Australia, "T", "240", "45", "G", dir.path(), 1), "240x45 G T");
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"<SIZE> <SPECIES>", "J240 I-Joist"},
        {"<DEPTH>x<WIDTH> <GRADE> <SPECIES> <SIZE>", "240x45 J240 I-Joist J240"},
        {"plain", "plain"},
        {"<SPECIES><SPECIES>", "I-JoistI-Joist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(fillDisplayFormat(QString::fromLatin1(c.format), "I-Joist", "240", "45", "J240"),
                  QString::fromLatin1(c.expected));
    }
    // a value holding a place-holder is put in once, not filled for ever
    EXPECT_EQ(fillDisplayFormat("<GRADE>/<GRADE>", "T", "1", "2", "<GRADE>"), "<GRADE>/<GRADE>");

    // With losp false the text is empty even for a valid class, and with it true a class outside 0
    // to 2 gives an empty text too.
    for (const auto& [losp, cls, text] : {std::tuple{true, 0, "H2 Treated"}, {true, 1, "H3 Treated"},
                                          {true, 2, "H2S Treated"}, {false, 1, ""}, {true, -1, ""}, {true, 3, ""}}) {
        SCOPED_TRACE(cls);
        EXPECT_EQ(GetLOSPString(losp, cls), QString::fromLatin1(text));
    }
}

// A job of every state (ALL) may have everything, whatever the flags say.
TEST(TakeoffTimberTexts, StateFiveReadsTheSixthFlagAndStateSixTheFifth)
{
    for (int flag = 0; flag < 6; ++flag) {
        std::array<bool, 6> flags{};
        flags[flag] = true;
        // Flags 0 to 3 belong to states 1 to 4, then the order swaps: flag 4 is for state 6 and
        // flag 5 for state 5. Plain indexing by state less one would mix up the last two.
        const int expectedState = flag < 4 ? flag + 1 : (flag == 4 ? 6 : 5);
        for (int state = 0; state <= 7; ++state) {
            SCOPED_TRACE(QStringLiteral("flag %1 state %2").arg(flag).arg(state).toStdString());
            EXPECT_EQ(StateAvaliable(flags, state), state == ALL || state == expectedState);
        }
    }
    EXPECT_TRUE(StateAvaliable({}, ALL));
    // A state outside the range is refused even with every flag set, so the number must be checked
    // before it is used as an index.
    EXPECT_FALSE(StateAvaliable({true, true, true, true, true, true}, 7));
    EXPECT_FALSE(StateAvaliable({true, true, true, true, true, true}, -1));
}

TEST(TakeoffTimberTexts, TreatmentSelection)
{
    // The match is exact as to case: "h3" is not H3 and gives 0, the number of H2, as an empty box
    // does.
    for (const auto& [text, number] : {std::pair{"H2", 0}, {"H3", 1}, {"H2S", 2}, {"Untreated", -1}, {"h3", 0},
                                       {"", 0}}) {
        SCOPED_TRACE(text);
        TimberSelection box;
        box.text = QString::fromLatin1(text);
        EXPECT_EQ(GetSelectedTreateMentNumber(box), number);
    }
    // Class 1 is not in the box and -1 is untreated, so both fall back to the first entry, H2S.
    for (const auto& [cls, text] : {std::pair{0, "H2"}, {1, "H2S"}, {2, "H2S"}, {-1, "H2S"}}) {
        SCOPED_TRACE(cls);
        TimberSelection box;
        box.items = {"H2S", "H2"};  // H3 not offered
        SetSelectedTreatement(box, cls);
        EXPECT_EQ(box.text, QString::fromLatin1(text));
    }

    using namespace KelvraComp_LumoraTimberSize;
    TestFolder dir;
    const QString p = dir.path();
    // Whether a timber takes a class and which states sell it are stored apart. H2 gets no state
    // flags here and is still offered in both states, so a class without flags counts as
    // available.
    PutH2Treatment(mct_Australia, p, "Pine", "MGP10", true);
    PutH3Treatment(mct_Australia, p, "Pine", "MGP10", true);
    // H3 only in state 1; untreated not in state 2
    PutTreatmentClassAvaliable(mct_Australia, p, "Pine", "MGP10", 1, {true, false, false, false, false, false});
    PutTreatmentClassAvaliable(mct_Australia, p, "Pine", "MGP10", -1, {true, false, true, true, true, true});
    struct Case {
        int state;
        QStringList items;
        bool losp, enabled;
    };
    // In state 1 the H3 in the box stays and untreated is allowed. In state 2 H3 is gone, the box
    // moves to H2, and treatment is forced: losp is checked and cannot be changed.
    for (const Case& c : {Case{1, {"H2", "H3"}, false, true}, Case{2, {"H2"}, true, false}}) {
        SCOPED_TRACE(c.state);
        TimberSelection losp, treatment;
        treatment.text = "H3";
        SetTreatementDisplay(mct_Australia, p, "Pine", "MGP10", losp, treatment, c.state);
        EXPECT_TRUE(losp.visible);
        EXPECT_EQ(treatment.items, c.items);
        EXPECT_EQ(treatment.text, c.items.contains("H3") ? "H3" : c.items.first());
        EXPECT_EQ(losp.checked, c.losp);
        EXPECT_EQ(losp.enabled, c.enabled);
    }
    TimberSelection losp, treatment;
    losp.checked = true;
    SetTreatementDisplay(mct_Australia, p, "Hardwood", "F17", losp, treatment, 1);
    EXPECT_FALSE(losp.visible);
    EXPECT_FALSE(treatment.visible);
    EXPECT_FALSE(losp.checked);
}

TEST(TakeoffTimberTexts, OrderLengthsByCutType)
{
    // stock in steps of 300 mm, with 10 mm to spare on the length asked for
    const auto stock = [](int x) { return static_cast<int>(std::ceil((x + 10) / 300.0)) * 300; };
    struct Case {
        int L, cutTo;
        bool useOrderLengths, shorter;
        int expected;
    };
    // cutTo 0 orders the stock length for L; with shorter set, stock(L - 150) is taken where it is
    // at least L, as for 4200. cutTo 1 tries stock(L - 10) in the same way, which saves a step at
    // 4195. cutTo 2 gives L itself and 3 gives 0, unless useOrderLengths is true; then both come
    // out as cutTo 1 does, 4195 giving 4200 and not 4500.
    const Case cases[] = {
        {4150, 0, false, false, 4200},
        {4200, 0, false, false, 4500},
        {4200, 0, false, true, 4200},   // stock for L - 150 is exactly L
        {4150, 0, false, true, 4200},
        {4195, 1, false, false, 4200},  // U = 4500, W = stock(4185) = 4200 > L
        {4190, 1, false, false, 4200},
        {4290, 1, false, false, 4500},  // U = W = 4500
        {4150, 2, false, false, 4150},
        {4150, 3, false, false, 0},
        {4195, 2, true, false, 4200},
        {4195, 3, true, false, 4200},
        {4150, 2, true, false, 4200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L);
        SCOPED_TRACE(c.cutTo);
        EXPECT_EQ(orderLengthByCutType(c.L, c.cutTo, c.useOrderLengths, c.shorter, stock), c.expected);
    }
}

TEST(TakeoffTimberTexts, TimberOfADesignedMark)
{
    ScriptedPrompts prompts;
    TestFolder dir;
    TDesignData design;
    design.InitDesignRecord();
    design.PutMark("B1");
    design.PutTimber("MGP12");
    design.PutGrade("MGP12");
    design.PutDepth(290);
    design.PutWidth(45);
    design.PutNumberOf(2);
    design.PutTreatmentclass(1);
    design.PutLOSPTreated(true);
    ASSERT_TRUE(design.SaveMark(dir.path(), "JOB", dir.path()));
    QString timber, depth, width, grade, finish;
    int pieces = 0, cls = 0, category = 0, cant = 0;
    // reinforce, web and steel start true, so false afterwards shows the call wrote them.
    bool losp = false, reinforce = true, web = true, steel = true;
    EXPECT_TRUE(GetTimberFromDesignDataFile(mct_Australia, "B1", dir.path(), "JOB", dir.path(), timber, depth, width,
                                            grade, finish, pieces, cls, category, losp, reinforce, web, steel, cant));
    EXPECT_EQ(QStringList({timber, depth, width, grade, finish}), QStringList({"MGP12", "290", "45", "MGP12", "C"}));
    EXPECT_EQ(pieces, 2);
    EXPECT_EQ(cls, 1);
    EXPECT_EQ(category, 1);
    EXPECT_TRUE(losp);
    EXPECT_FALSE(reinforce || web || steel);
    // B2 was never saved. The variables still carry B1's values, so the checks after this show
    // that a failed look-up clears the timber and sets one piece.
    EXPECT_FALSE(GetTimberFromDesignDataFile(mct_Australia, "B2", dir.path(), "JOB", dir.path(), timber, depth, width,
                                             grade, finish, pieces, cls, category, losp, reinforce, web, steel, cant));
    EXPECT_EQ(timber, "");
    EXPECT_EQ(pieces, 1);
}
