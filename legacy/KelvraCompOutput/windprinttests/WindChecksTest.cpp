/*
 * Runs CheckAllData on wind marks and compares the messages and questions it raises, the value it
 * returns and the changes it leaves in the mark. ScriptedPrompts is never handed to the checks; it
 * records texts and supplies answers while it exists, so each test creates it before the call. The
 * first tests go through check() with one mark in memory. The last two write a job file, name it
 * in the settings and start CalcWindPressures, which shows what a failed check or an answered
 * question does to the whole printing run.
 */
#include "WindPrintFixture.h"

#include "core/files/AtomicSave.h"
#include "core/files/TKXWriter.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace WindPrintFixture;

namespace {

// The prompts argument is not read. Having it in the signature makes a caller create the recorder
// before CheckAllData can raise a message.
bool check(TWindProcess& wp, ScriptedPrompts& prompts)
{
    TRazadoDozoCalcData calc;
    (void)prompts;
    return CheckAllData(wp, calc, nullptr, nullptr);
}

} // namespace

// Each case breaks one thing in a 1989 building that passes as it stands, which the last case
// proves with no change at all. A message can therefore come only from the change made by its own
// case.
TEST(WindChecks, EachFailing1989TestShowsItsMessageWordForWord)
{
    struct Case {
        const char* name;
        std::function<void(TWindInputData&)> change;
        QStringList messages;
    };
    // The sizes are chosen around ratios. In "ratio above 5" the wall is 11 m on a 2 m plan, so
    // 5.5, and SimpleRatio5 comes alone, without SimpleRatio1. The free walls have a length over
    // height of 1 / 3, about 0.33, for the low message and 100 / 2 = 50 for the high one. Zero
    // pitches in the two ratio cases leave the wall as the full height.
    const QList<Case> cases = {
        {"no depth", [](TWindInputData& d) { d.depth = 0; }, {Messages::NoDepth}},
        {"no breadth", [](TWindInputData& d) { d.bredth = 0; }, {Messages::NoBreadth}},
        {"no wall height", [](TWindInputData& d) { d.wall_height = 0; }, {Messages::NoWallHeight}},
        {"no direction", [](TWindInputData& d) { d.InputRecord1989.AnalysWindDir = {false, false, false, false}; },
         {Messages::NoDirection}},
        // 16 m high, 40 x 30 m: the height message, then the area message
        {"tall and large", [](TWindInputData& d) { d.depth = 40; d.bredth = 30; d.wall_height = 16; },
         {Messages::SimpleHeight, Messages::SimpleArea}},
        {"steep", [](TWindInputData& d) { d.InputRecord1989.PitchSideC = 35; }, {Messages::SimplePitch}},
        {"steep skillion",
         [](TWindInputData& d) { d.InputRecord1989.Roof_type = QStringLiteral("Skillion"); d.InputRecord1989.PitchSkil = 31; },
         {Messages::SimplePitch}},
        // 9 m high on a 3 m wide plan: ratio 3
        {"ratio 3", [](TWindInputData& d) { d.bredth = 3; d.wall_height = 9; d.InputRecord1989.PitchSideA = 0; d.InputRecord1989.PitchSideC = 0; },
         {Messages::SimpleRatio1}},
        {"ratio above 5", [](TWindInputData& d) { d.bredth = 2; d.depth = 2; d.wall_height = 11; d.InputRecord1989.PitchSideA = 0; d.InputRecord1989.PitchSideC = 0; },
         {Messages::SimpleRatio5}},
        {"canopy higher than the eaves",
         [](TWindInputData& d) { d.InputRecord1989.NewBuildingType = _Canopy; d.depth = 3; d.bredth = 2; d.wall_height = 2.5; },
         {Messages::CanopyAboveEaves}},
        {"canopy without width",
         [](TWindInputData& d) { d.InputRecord1989.NewBuildingType = _Canopy; d.depth = 2; d.bredth = 0; d.wall_height = 2.5; },
         {Messages::CanopyWidth}},
        {"detailed free roof", [](TWindInputData& d) { d.InputRecord1989.NewBuildingType = _Free_Roof; d.InputRecord1989.DetailMthd = true; },
         {Messages::FreeRoofDetailed}},
        {"free wall without height", [](TWindInputData& d) { d.InputRecord1989.NewBuildingType = _Free_Wall; d.wall_height = 0; },
         {Messages::FreeWallHeight}},
        {"detailed free wall, many speeds",
         [](TWindInputData& d) { d.InputRecord1989.NewBuildingType = _Free_Wall; d.InputRecord1989.DetailMthd = true; d.InputRecord1989.UseMultipleWindSpeed = true; },
         {Messages::FreeWallSpeeds}},
        {"detailed free wall, short",
         [](TWindInputData& d) { d.InputRecord1989.NewBuildingType = _Free_Wall; d.InputRecord1989.DetailMthd = true; d.depth = 1; d.wall_height = 3; },
         {Messages::FreeWallRatioLow}},
        {"detailed free wall, long",
         [](TWindInputData& d) { d.InputRecord1989.NewBuildingType = _Free_Wall; d.InputRecord1989.DetailMthd = true; d.depth = 100; d.wall_height = 2; },
         {Messages::FreeWallRatioHigh}},
        {"a sound building", [](TWindInputData&) {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWindProcess wp;
        enclosed1989(wp, false, 12, 8, 3);
        // The change must follow enclosed1989, which sets sizes, pitches, method and directions
        // and would overwrite it: a PitchSideC of 35 would be back at 15.
        c.change(wp.windInputData());
        ScriptedPrompts prompts;
        // The check gives true exactly when the case expects no message. The list comparison below
        // also fixes the number and order of the messages.
        EXPECT_EQ(check(wp, prompts), c.messages.isEmpty());
        EXPECT_EQ(prompts.texts(), c.messages);
    }
    // the line feeds are single characters
    EXPECT_EQ(Messages::SimpleHeight.count(u'\n'), 2);
    EXPECT_FALSE(Messages::SimpleHeight.contains(QStringLiteral("\\n")));
}

// A question depends on the loaded condition together with the number of permeable walls. Under
// condition 1, no wall asks about sealing, one wall and four walls have questions of their own,
// and two walls ask nothing. Yes stores the new condition and lets the check pass; no makes it
// fail and leaves the condition alone.
TEST(WindChecks, The2002QuestionsChangeTheLoadedConditionOnlyOnYes)
{
    struct Case {
        const char* name;
        int condition;
        std::array<bool, 5> walls; // [1..4]
        QList<TModalResult> answers;
        QStringList asked;
        bool result;
        int conditionAfter;
    };
    const QList<Case> cases = {
        {"sealed? yes", 0, {false, false, false, false, false}, {mrYes}, {Messages::AskSealed}, true, 3},
        {"sealed? no", 0, {false, false, false, false, false}, {mrNo}, {Messages::AskSealed}, false, 0},
        {"walls 1 and 3 under 0", 0, {false, true, false, true, false}, {}, {}, true, 0},
        {"two walls under 1", 1, {false, true, true, false, false}, {}, {}, true, 1},
        {"none under 1", 1, {false, false, false, false, false}, {mrYes}, {Messages::AskSealed}, true, 3},
        {"one under 1, yes", 1, {false, false, true, false, false}, {mrYes}, {Messages::AskOneWall}, true, 0},
        {"one under 1, no", 1, {false, false, true, false, false}, {mrNo}, {Messages::AskOneWall}, false, 1},
        {"four under 1", 1, {false, true, true, true, true}, {mrYes}, {Messages::AskAllWalls}, true, 2},
        {"none under 4", 4, {false, false, false, false, false}, {}, {}, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWindProcess wp;
        hip2002(wp);
        auto& in = *wp.GetInputRecord2002();
        in.DominentOpeningCondition = c.condition;
        // Walls count from 1, so element 0 is left out. All four are written because hip2002
        // starts with wall A permeable, which would turn a "none" case into a "one" case.
        for (int i = 1; i <= 4; ++i)
            in.PermeableWalls[i] = c.walls[i];
        ScriptedPrompts prompts(c.answers);
        EXPECT_EQ(check(wp, prompts), c.result);
        EXPECT_EQ(prompts.texts(), c.asked);
        // Rules out a question beyond the answers the case supplies.
        EXPECT_EQ(prompts.unscripted(), 0);
        EXPECT_EQ(in.DominentOpeningCondition, c.conditionAfter);
        // Three cases ask nothing, and first() must not be called on an empty list.
        if (!c.asked.isEmpty()) {
            EXPECT_EQ(prompts.asked().first().type, mtInformation);
        }
    }
}

TEST(WindChecks, ThreeMessagesOf2002InOrderAndTheRoofTypesThatCannotBeAnalysed)
{
    {
        TWindProcess wp;
        hip2002(wp);
        wp.windInputData().depth = 0;
        auto& in = *wp.GetInputRecord2002();
        // With no permeable wall under the default condition the sealing question comes up, as in
        // the "sealed? yes" case above.
        in.PermeableWalls.fill(false);
        in.ARIStrength = 0;
        in.ARIServiceability = 0;
        ScriptedPrompts prompts({mrYes});
        EXPECT_FALSE(check(wp, prompts));
        // A missing depth does not end the checks: the question and the ARI message still follow.
        // The yes settles only the question, so the result stays false because of the other two.
        EXPECT_EQ(prompts.texts(), (QStringList{Messages::NoDepth, Messages::AskSealed, Messages::NoARI}));
    }
    // The roof types given to side B and side D, with the messages they lead to.
    struct Case {
        TBuildingType b;
        TBuildingType d;
        QStringList messages;
    };
    const QList<Case> cases = {
        {Canopy, Hip, {Messages::Canopy2002}},
        {Hip, Free_Roof, {Messages::FreeRoof2002}},
        {Free_Wall, Free_Wall, {Messages::FreeWall2002}}, // side D is not checked after B failed
        {D_Gable, Gable, {}},
    };
    for (const Case& c : cases) {
        TWindProcess wp;
        hip2002(wp);
        wp.GetInputRecord2002()->RoofTypeB = c.b;
        wp.GetInputRecord2002()->RoofTypeD = c.d;
        ScriptedPrompts prompts;
        EXPECT_EQ(check(wp, prompts), c.messages.isEmpty());
        EXPECT_EQ(prompts.texts(), c.messages);
    }
}

// Mark A1 is sound and stands first in the file, yet nothing of it may reach the canvas when A2
// fails.
TEST(WindChecks, AJobWhoseSecondMarkFailsPrintsNothingAndGivesFalse)
{
    Settings settings;
    TWindProcess first;
    enclosed1989(first, true);
    first.windInputData().Mark = QStringLiteral("A1");
    TWindProcess second;
    enclosed1989(second, true);
    second.windInputData().Mark = QStringLiteral("A2");
    // Must come after enclosed1989, which turns all four directions on.
    second.windInputData().InputRecord1989.AnalysWindDir = {false, false, false, false};
    QByteArray bytes;
    {
        TKXWriter writer(&bytes);
        writer.WriteInteger(3);
        // The number of records that follow, here A1 and A2. It has to agree with the WriteRecord
        // calls below.
        writer.WriteInteger(2);
        RazadodozoDataClass::WriteRecord(writer, first.GetWindInputData());
        RazadodozoDataClass::WriteRecord(writer, second.GetWindInputData());
    }
    settings.folder.write(QStringLiteral("JOB.WND"), bytes);
    // The run finds the file through these details: the folder and the job name without its .WND
    // ending.
    settings.data->PutLastFileDetails(settings.folder.path(), QStringLiteral("JOB"));

    PrintoutRecordingCanvas canvas;
    PrintoutRecordingCanvas trial;
    startFont(canvas);
    TWindProcess wp;
    TRazadoDozoCalcData calc;
    TClientData client;
    PrintLocRec loc{0, 0, 2000, 0, 0};
    ScriptedPrompts prompts;
    // The pair true, false asks for the printout and no result files; the results file tests pass
    // false, true for the opposite.
    EXPECT_FALSE(CalcWindPressures(canvas, trial, nullptr, loc, u'S', wp, calc, *settings.data, client, true, false,
                                   nullptr, 0, 0, settings.folder.path(), nullptr, nullptr, true));
    EXPECT_EQ(prompts.texts(), QStringList{Messages::NoDirection});
    EXPECT_TRUE(canvas.texts.isEmpty());
    EXPECT_TRUE(canvas.lines.isEmpty());
    // The print position is unmoved too, so a caller could go on from the same place.
    EXPECT_EQ(loc, (PrintLocRec{0, 0, 2000, 0, 0}));
}

// The condition a question changed holds for the mark's calculation and
// printout, though the run loads the mark again to print it.
TEST(WindChecks, TheAnsweredConditionHoldsWhenTheMarkIsPrinted)
{
    Settings settings;
    TWindProcess mark;
    hip2002(mark, QStringLiteral("Q1"));
    // Clears wall A, which hip2002 leaves permeable, so that the run has to ask about sealing.
    mark.GetInputRecord2002()->PermeableWalls.fill(false);
    QByteArray bytes;
    {
        TKXWriter writer(&bytes);
        writer.WriteInteger(3);
        writer.WriteInteger(1);
        RazadodozoDataClass::WriteRecord(writer, mark.GetWindInputData());
    }
    settings.folder.write(QStringLiteral("JOB.WND"), bytes);
    settings.data->PutLastFileDetails(settings.folder.path(), QStringLiteral("JOB"));
    PrintoutRecordingCanvas canvas;
    PrintoutRecordingCanvas trial;
    startFont(canvas);
    TWindProcess wp;
    TRazadoDozoCalcData calc;
    TClientData client;
    PrintLocRec loc{0, 0, 2400, 0, 0};
    // One answer for one question. Asking again when the mark is reloaded for printing would add a
    // second text and fail the comparison below.
    ScriptedPrompts prompts({mrYes});
    EXPECT_TRUE(CalcWindPressures(canvas, trial, nullptr, loc, u'S', wp, calc, *settings.data, client, true, false,
                                  nullptr, 0, 0, settings.folder.path(), nullptr, nullptr, true));
    EXPECT_EQ(prompts.texts(), QStringList{Messages::AskSealed});
    // The stored record has 0 here, so the 3 can come only from the answer.
    EXPECT_EQ(wp.GetInputRecord2002()->DominentOpeningCondition, 3);
    EXPECT_NE(canvas.firstText(QStringLiteral("Building effectively sealed")), nullptr);
    EXPECT_EQ(canvas.firstText(QStringLiteral("One wall permeable only")), nullptr);
    // the file keeps what the user stored
    TWindProcess stored;
    stored.Load(settings.folder.path(), QStringLiteral("JOB"), nullptr, QStringLiteral("Q1"));
    EXPECT_EQ(stored.GetInputRecord2002()->DominentOpeningCondition, 0);
    // and the calculation took the sealed building: the internal pressure
    // of a sealed building on every wall
    TWindProcess sealed;
    // Builds the same house with condition 3 set by hand and calculates it directly, with no
    // question and no file involved.
    hip2002(sealed, QStringLiteral("Q1"));
    sealed.GetInputRecord2002()->PermeableWalls.fill(false);
    sealed.GetInputRecord2002()->DominentOpeningCondition = 3;
    TRazadoDozoCalcData expected;
    expected.Calculate_AS1170_2_2002(sealed);
    // Result records count from 1, so this is wall A.
    EXPECT_EQ(calc.resultRecord2002(1).Cpi, expected.resultRecord2002(1).Cpi);
}
