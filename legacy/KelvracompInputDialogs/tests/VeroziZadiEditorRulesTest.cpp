/*
 * Exercises the rules behind the load editor as free functions, with no window: claiming a load
 * variable for a row, placing a menu variable in a UDL box, captioning frame loads, and deciding
 * when a notch is available. The functions work on a plain member record or on arrays of boxes, so
 * each test builds its own and reads the stored result back. Refusals are checked through the
 * texts that ScriptedPrompts collects.
 */
#include "legacy/KelvracompInputDialogs/VeroziZadiEditorRules.h"

#include "model/member/TKelvracompData.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;

TEST(LoadEditorRules, TheSameLoadVariableInTwoRowsEmptiesTheSecond)
{
    TKelvracompData m;
    ScriptedPrompts prompts;
    EXPECT_TRUE(CheckLoadVarInUse(m, QStringLiteral("RDL"), 1));
    EXPECT_EQ(m.GetLoadVariableArrayCode(1), rdl);
    EXPECT_TRUE(CheckLoadVarInUse(m, QStringLiteral("SL2"), 2));
    EXPECT_EQ(m.GetLoadVariableArrayCode(2), sl2);
    EXPECT_TRUE(prompts.texts().isEmpty());
    // Row 2 held SL2, and the refusal does not leave it there: the row drops to Zspare11, the code
    // of an empty row.
    EXPECT_FALSE(CheckLoadVarInUse(m, QStringLiteral("RDL"), 2));
    EXPECT_EQ(m.GetLoadVariableArrayCode(2), Zspare11);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Variable RDL is already in use.\nSelect another variable")});
    // an unknown name changes nothing; "Clear" empties the row
    EXPECT_FALSE(CheckLoadVarInUse(m, QStringLiteral("XYZ"), 1));
    EXPECT_EQ(m.GetLoadVariableArrayCode(1), rdl);
    // Set away from the defaults, so that the checks after "Clear" show the whole row being reset
    // and not just its code.
    m.PutLoadVariableArrayDescription(1, QStringLiteral("Roof"));
    m.PutLoadVariableArrayUnits(1, kN);
    m.PutLoadVariableArrayvalue(1, 0.4);
    // "Clear" does its work and still returns false, so false does not mean that the row is
    // unchanged.
    EXPECT_FALSE(CheckLoadVarInUse(m, QStringLiteral("Clear"), 1));
    EXPECT_EQ(m.GetLoadVariableArrayCode(1), Zspare11);
    EXPECT_TRUE(m.GetLoadVariableArrayDescription(1).isEmpty());
    EXPECT_EQ(m.GetLoadVariableArrayUnits(1), kPa);
    EXPECT_EQ(m.GetLoadVariableArrayvalue(1), 0.0);

    const QStringList names = loadVariableNames();
    EXPECT_EQ(names.size(), 18);
    EXPECT_EQ(names.first(), QStringLiteral("RDL"));
    EXPECT_EQ(names.at(14), QStringLiteral("SL1"));
    EXPECT_EQ(names.last(), QStringLiteral("Clear"));
    // The 17 names before "Clear" all go into row 3, each replacing the one before, so none is
    // refused as a duplicate.
    for (const QString& name : names.mid(0, 17))
        EXPECT_TRUE(CheckLoadVarInUse(m, name, 3)) << name.toStdString();
    // Row 3 now holds the last name claimed. Rows 1 and 2 hold Zspare11, yet the empty code does
    // not count as in use.
    EXPECT_TRUE(loadVariableInUse(FPL));
    EXPECT_FALSE(loadVariableInUse(rll));
    EXPECT_FALSE(loadVariableInUse(Zspare11));
}

TEST(LoadEditorRules, MenuVariablesGoIntoAnyBoxButTheFirst)
{
    UDLBoxes one;
    UDLBoxes two;
    ScriptedPrompts prompts;
    // Boxes count from 1 and the arrays from 0: box 3 of the second set is two[2].
    EXPECT_TRUE(placeUDLVariable(udlBoxCode(2, 3), QStringLiteral("WIND"), one, two));
    EXPECT_EQ(two[2], QStringLiteral("WIND"));
    EXPECT_TRUE(placeUDLVariable(udlBoxCode(1, 10), QStringLiteral("RLL"), one, two));
    EXPECT_EQ(one[9], QStringLiteral("RLL"));
    // RLL already stands in the first set; a variable may be placed more than once here.
    EXPECT_TRUE(placeUDLVariable(udlBoxCode(2, 9), QStringLiteral("RLL"), one, two));
    EXPECT_EQ(two[8], QStringLiteral("RLL"));
    EXPECT_FALSE(placeUDLVariable(udlBoxCode(1, 1), QStringLiteral("RLL"), one, two));
    EXPECT_FALSE(placeUDLVariable(udlBoxCode(2, 1), QStringLiteral("WIND"), one, two));
    EXPECT_EQ(prompts.texts(), (QStringList{QStringLiteral("Unable to place RLL variable in current edit box."),
                                            QStringLiteral("Unable to place wind variable in current edit box.")}));
    EXPECT_TRUE(one[0].isEmpty());
    EXPECT_FALSE(placeUDLVariable(0, QStringLiteral("RLL"), one, two));   // no box noted
}

TEST(LoadEditorRules, FrameLoadsAndTheNotchButton)
{
    TKelvracompData m;
    m.PutUserDefinedLoadCombHeading(2, QStringLiteral("Live"));
    EXPECT_EQ(frameLCCaption(m, 2), QStringLiteral("Live : No loads selected"));
    // Every name is followed by a comma, the last one too. Splitting drops the empty piece after
    // it and keeps the blank inside "LL 2".
    m.PutFrameLoads(2, frameLoadsText({QStringLiteral("LL1"), QStringLiteral("LL 2")}));
    EXPECT_EQ(m.GetFrameLoads(2), QStringLiteral("LL1,LL 2,"));
    EXPECT_EQ(frameLCCaption(m, 2), QStringLiteral("Live consists of LL1,LL 2,"));
    EXPECT_EQ(frameLoadsOf(m, 2), (QStringList{QStringLiteral("LL1"), QStringLiteral("LL 2")}));
    EXPECT_TRUE(frameLoadsOf(m, 3).isEmpty());

    // A notch needs a non-zero first argument and a negative number somewhere in the text: -450 at
    // the front and -600 at the end both do.
    EXPECT_TRUE(notchAvailable(22.5, QStringLiteral("-450 3600")));
    EXPECT_TRUE(notchAvailable(22.5, QStringLiteral("3600 2400 -600")));
    EXPECT_FALSE(notchAvailable(22.5, QStringLiteral("3600 2400")));
    EXPECT_FALSE(notchAvailable(0, QStringLiteral("-450 3600")));
    EXPECT_FALSE(notchAvailable(22.5, QString()));
}
